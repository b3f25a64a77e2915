#include "recovery/ui/imaging/ImageCreationWdgt.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/DiskImageFile.h"
#include "recovery/imaging/ImageSourceNode.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/home/BitLockerVolumeCheck.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"
#include "recovery/imaging/SegmentRange.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMovie>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidgetItem>

using namespace imagingui;

namespace {

enum Column {
    kName = 0,
    kId = 1,
    kSize = 2,
    kFileSystem = 3,
    kPath = 4
};

QLabel* NewLabel(QWidget* parent, const char* name, int height, int points)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (height > 0)
        label->setFixedHeight(Sc(height));
    label->setFont(Roboto(points));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QString KindCaption(uint8_t kind)
{
    switch (kind) {
    case 0: return ImageCreationWdgt::tr("Physical Disk:");
    case 5: return ImageCreationWdgt::tr("CD:");
    case 1:
    case 24:
    case 25:
    case 26:
    case 27: return ImageCreationWdgt::tr("Local Disk:");
    case 4: return ImageCreationWdgt::tr("Removable Disk:");
    default: return QString();
    }
}

QString VolumeFsName(const DriveNode* node)
{
    const VolumeRecord* v = VolumeOf(node);
    return Text16(v->fileSystemName, sizeof v->fileSystemName);
}

QString NodeSizeText(const DriveNode* node)
{
    const auto* n = reinterpret_cast<const uint8_t*>(node);
    return QString::fromLatin1(reinterpret_cast<const char*>(n + diskimage::kNodeSizeText),
                               int(qstrnlen(reinterpret_cast<const char*>(n + diskimage::kNodeSizeText), 31)));
}

} // namespace

ImageCreationWdgt::ImageCreationWdgt(QWidget* parent) : QMainWindow(parent)
{
    pageframe::Open(this, "ImageCreatedWidget");
    CreateWidgets();
    ApplyButtonStyle();
    ApplyPalette();
    ApplyTreeStyle();
    Retranslate();
    InitPage();

    connect(&m_createImageThread, &QCreateImageThread::CreateImageSectorRead, this,
            &ImageCreationWdgt::CreateImageSectorReadForDisk);
    connect(&m_createImageThread, &QCreateImageThread::OnCreateImageAbort, this,
            &ImageCreationWdgt::OnCreateImageAbortResult);
    connect(&m_createImageThread, &QCreateImageThread::OnCreateImageSuccess, this,
            &ImageCreationWdgt::OnCreateImageSuccessResult);
    connect(&m_createImageThread, &QCreateImageThread::OnCreateImageFailed, this,
            &ImageCreationWdgt::OnCreateImageFailedResult);
    connect(&m_createImageThread, &QCreateImageThread::CreateImageProgressValue, this,
            &ImageCreationWdgt::CreateImageProgValForDisk);
    connect(&m_createImageThread, &QCreateImageThread::MaximumCreateImageProgress, this,
            &ImageCreationWdgt::CreateImageMaxProgressForDisk);
    connect(&m_createImageThread, &QCreateImageThread::CreateImageDisplayLable, this,
            &ImageCreationWdgt::CreateImageDisplayLableForDisk);
    connect(m_pBackButton, &QPushButton::clicked, this, &ImageCreationWdgt::OnBackPage);
    connect(m_pBackButton, &MyButton::MousePressed, this, &ImageCreationWdgt::OnMousePressed);
    OnListPresses(m_pImageTree, m_pImageHeader, this, [this] { OnMousePressed(); });
    connect(m_pImageTree, &QTreeWidget::itemClicked, this, &ImageCreationWdgt::OnDriveSelection);
    connect(m_pDeepScanFrame, &ImageDeepScanFrame::MousePressed, this, &ImageCreationWdgt::OnMousePressed);
    setWindowFlags(Qt::FramelessWindowHint);
}

// The thread, the last member, stops a running job and joins it first.
ImageCreationWdgt::~ImageCreationWdgt() = default;

void ImageCreationWdgt::CreateWidgets()
{
    m_pBackButton = new MyButton(this);
    m_pBackButton->setObjectName(QStringLiteral("BackButton"));
    m_pBackButton->setFont(Roboto(9));
    m_pHeadingLabel = NewLabel(this, "HeadingLabel", 30, 16);
    m_pHeadingLabel->setAlignment(Qt::AlignCenter);
    m_pInfoLabel = NewLabel(this, "InfoLabel", 30, 10);
    m_pInfoLabel->setWordWrap(true);
    m_pAnimationLabel = m_face.NewAnimationLabel();
    m_pAnimation = new QMovie(this);
    m_pDiskCaptionLabel = NewLabel(this, "DiskCaptionLabel", 20, 10);
    m_pDiskNameLabel = NewLabel(this, "DiskNameLabel", 20, 10);
    m_pStartCaptionLabel = NewLabel(this, "StartCaptionLabel", 20, 10);
    m_pStartValueLabel = NewLabel(this, "StartValueLabel", 20, 10);
    m_pEndCaptionLabel = NewLabel(this, "EndCaptionLabel", 20, 10);
    m_pEndValueLabel = NewLabel(this, "EndValueLabel", 20, 10);
    m_pSectorReadLabel = NewLabel(this, "SectorReadLabel", 20, 10);
    m_pSavingAtLabel = NewLabel(this, "SavingAtLabel", 0, 10);
    m_pSavingAtLabel->setMinimumSize(Sc(730), Sc(40));
    m_pSavingAtLabel->setWordWrap(true);

    m_pImageTree = new MyTreeWidget(this);
    m_pImageTree->setObjectName(QStringLiteral("ImageTree"));
    m_pImageHeader = new CustomHeader(m_pImageTree);
    m_pImageTree->setHeader(m_pImageHeader);
    m_pImageTree->setColumnCount(5);
    m_pImageTree->setMinimumWidth(Sc(255));
    m_pImageTree->setUniformRowHeights(true);
    m_pImageTree->setTextElideMode(Qt::ElideRight);
    m_pImageTree->setFont(Roboto(10));
    m_pImageTree->setIconSize(QSize(Sc(26), Sc(26)));
    m_pImageTree->setColumnHidden(kId, true);
    m_pImageHeader->setStretchLastSection(true);
    m_pImageHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pImageHeader->setSectionsClickable(true);
    // The file-system column holds its heading in the font we ship.
    m_pImageHeader->resizeSection(kName, Sc(370));
    m_pImageHeader->resizeSection(kSize, Sc(90));
    m_pImageHeader->resizeSection(kFileSystem, Sc(130));
    m_pImageHeader->resizeSection(kPath, Sc(100));

    m_pDeepScanFrame = new ImageDeepScanFrame(this);

    auto* diskRow = new QGridLayout;
    diskRow->addWidget(m_pDiskCaptionLabel, 0, 0);
    diskRow->addWidget(m_pDiskNameLabel, 0, 1);
    diskRow->addWidget(m_pStartCaptionLabel, 1, 0);
    diskRow->addWidget(m_pStartValueLabel, 1, 1);
    diskRow->addWidget(m_pEndCaptionLabel, 2, 0);
    diskRow->addWidget(m_pEndValueLabel, 2, 1);
    diskRow->setColumnStretch(1, 1);

    auto* content = new QGridLayout;
    int row = 0;
    content->addWidget(m_pBackButton, row++, 0, Qt::AlignLeft);
    content->setRowMinimumHeight(row++, std::max(0, Sc(30) - Sc(25)));
    content->addWidget(m_pHeadingLabel, row++, 0);
    content->setRowMinimumHeight(row++, Sc(10));
    content->addWidget(m_pAnimationLabel, row++, 0, Qt::AlignHCenter);
    content->setRowMinimumHeight(row++, Sc(10));
    content->addLayout(diskRow, row++, 0);
    content->setRowMinimumHeight(row++, Sc(10));
    content->addWidget(m_pSectorReadLabel, row++, 0);
    content->setRowMinimumHeight(row++, Sc(10));
    content->addWidget(m_pSavingAtLabel, row++, 0);
    content->addWidget(m_pInfoLabel, row++, 0);
    content->setRowMinimumHeight(row++, Sc(10));
    content->addWidget(m_pImageTree, row, 0);
    content->setRowStretch(row++, 1);
    content->setRowMinimumHeight(row++, Sc(100));
    content->addWidget(m_pDeepScanFrame, row, 0);
    content->setRowMinimumHeight(row++, Sc(19));
    content->setRowMinimumHeight(row++, Sc(40));

    m_pSpacerLabel = pageframe::Frame(this, content, {diskRow}, {"centralwidget", true}).spacer;
}

void ImageCreationWdgt::SetBackButtonText()
{
    const QString pad = gApp.bLangDE   ? QStringLiteral("    ")
                        : gApp.bLangIT ? QStringLiteral("     ")
                                       : QStringLiteral("  ");
    m_pBackButton->setText(pad + tr("Back"));
    m_pBackButton->setToolTip(tr("Go back"));
    m_pBackButton->setAccessibleName(tr("Back"));
    // Wide enough for the word in the interface language.
    const int textWidth = m_pBackButton->fontMetrics().horizontalAdvance(m_pBackButton->text()) + Sc(12);
    m_pBackButton->setFixedSize(std::max(Sc(gApp.bLangIT ? 68 : 65), textWidth), Sc(25));
}

void ImageCreationWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pHeadingLabel->setText(gApp.bScanThreadRunning || m_createImageThread.isRunning() ? tr("Creating Image")
                                                                                        : tr("Recover From Image"));
    m_pInfoLabel->setText(tr("Select an image to scan and recover files."));
    m_pImageTree->setHeaderLabels({QStringLiteral("       ") + tr("Name"), QStringLiteral("ID"),
                                   QStringLiteral("    ") + tr("Size"), QStringLiteral("    ") + tr("File System"),
                                   QStringLiteral("    ") + tr("Path")});
    m_pImageTree->setAccessibleName(tr("Created image"));
    // What the hidden column holds, for assistive technology.
    m_pImageTree->headerItem()->setData(kId, Qt::AccessibleTextRole, tr("Source number"));
    m_pDiskCaptionLabel->setText(tr("Disk:"));
    m_pStartCaptionLabel->setText(tr("Start Sector:"));
    m_pEndCaptionLabel->setText(tr("End Sector:"));
    m_pAnimationLabel->setAccessibleName(tr("Imaging in progress"));
    m_pDeepScanFrame->Retranslate();
    SetBackButtonText();
}

void ImageCreationWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pHeadingLabel)
        Retranslate();
    QMainWindow::changeEvent(event);
}

// ---- Theme ------------------------------------------------------------------------------

void ImageCreationWdgt::ApplyButtonStyle()
{
    // The theme's secondary button face (its text white in every theme),
    // with the tool tip black on white.
    const QString sheet = DialogTheme::SecondaryButtonSheet();
    m_pBackButton->setStyleSheet(sheet.isEmpty()
                                     ? QString()
                                     : sheet
                                           + QStringLiteral("QPushButton{border-radius: 4px;}"
                                                            "QToolTip{color: #000000;background-color: #FFFFFF;}"));
}

void ImageCreationWdgt::ApplyPalette()
{
    const int theme = gApp.nThemeCode;
    const bool light = theme == 1;
    const bool known = theme >= 1 && theme <= 3;
    SetTextGrey(m_pHeadingLabel, !known ? 0 : light ? 19 : 255);
    for (QLabel* l : {m_pInfoLabel, m_pDiskCaptionLabel, m_pDiskNameLabel, m_pStartCaptionLabel, m_pStartValueLabel,
                      m_pEndCaptionLabel, m_pEndValueLabel, m_pSectorReadLabel, m_pSavingAtLabel})
        SetTextGrey(l, !known || light ? 0 : 255);
    m_pDeepScanFrame->ApplyCaptionColour();
}

void ImageCreationWdgt::ApplyTreeStyle()
{
    ApplyImageTreeStyle(m_pImageTree);
}

// ---- The job ----------------------------------------------------------------------------

void ImageCreationWdgt::InitPage()
{
    m_pImageTree->clear();
    m_pImageTree->hide();
    m_pInfoLabel->hide();
    m_pDeepScanFrame->Reset();
    m_pDeepScanFrame->hide();
}

void ImageCreationWdgt::ShowProgressWidgets(bool show)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_pAnimationLabel, m_pDiskCaptionLabel, m_pDiskNameLabel,
                                                      m_pStartCaptionLabel, m_pStartValueLabel, m_pEndCaptionLabel,
                                                      m_pEndValueLabel, m_pSectorReadLabel, m_pSavingAtLabel})
        w->setVisible(show);
}

void ImageCreationWdgt::StartImaging(const QString& path, const QString& firstSector, const QString& endSector)
{
    m_pHeadingLabel->setText(tr("Creating Image"));
    m_strImagePath = path;
    if (path.isEmpty())
        return;
    ShowRunningFace(path);
    emit ImagingRunning(true);
    m_createImageThread.SetImageRange(firstSector, endSector);
    m_createImageThread.StartCreateImage(path);
    AddImageToList(path);
}

void ImageCreationWdgt::ShowRunningFace(const QString& path)
{
    m_pHeadingLabel->setText(tr("Creating Image"));
    m_strImagePath = path;
    InitPage();
    m_pAnimation->stop();
    m_pAnimation->setFileName(Themed("Res", QStringLiteral("img_Scan.gif")));
    m_pAnimationLabel->setMovie(m_pAnimation);
    ShowProgressWidgets(true);
    m_pSectorReadLabel->clear();
    m_pSavingAtLabel->setText(tr("Saving image at: ") + path);
    if (m_pAnimation->isValid())
        m_pAnimation->start();
}

void ImageCreationWdgt::CreateImageDisplayLableForDisk(const QString& displayLable, qulonglong startSector,
                                                       qulonglong endSector, uint)
{
    const DriveNode* source = gApp.pSelectedDrive;
    m_pDiskCaptionLabel->setText(source ? KindCaption(source->kind) : QString());
    m_pDiskNameLabel->setText(QStringLiteral(" ") + displayLable);
    m_pStartValueLabel->setText(QStringLiteral(" ") + QString::number(startSector));
    m_pEndValueLabel->setText(QStringLiteral(" ") + QString::number(endSector));
}

void ImageCreationWdgt::CreateImageMaxProgressForDisk(quint32 dwValue)
{
    emit ProgressMaximum(dwValue);
    emit ProgressValue(0);
}

void ImageCreationWdgt::CreateImageProgValForDisk(quint32 dwValue)
{
    emit ProgressValue(dwValue);
}

void ImageCreationWdgt::CreateImageSectorReadForDisk(const QString& strSectorRead, const QString&)
{
    m_pSectorReadLabel->setText(strSectorRead);
}

void ImageCreationWdgt::OnStop()
{
    if (!isVisible() || !m_createImageThread.isRunning())
        return;
    const QString text =
        QStringLiteral("<p></p><p style=\"font-family:Roboto; font-size:11pt; font-weight:bold\">%1</p>"
                       "<p></p><p style=\"font-family:Roboto; font-size:10pt\">%2</p>")
            .arg(tr("Imaging process cannot be resumed from the current stage."),
                 tr("Do you wish to abort the imaging process?"));
    if (m_face.Ask(tr("Abort Imaging"), text) == 1)
        gApp.bStopScan = 1;
}

void ImageCreationWdgt::OnCreateImageSuccessResult()
{
    EndJob(Ending::Success, QString());
}

void ImageCreationWdgt::OnCreateImageAbortResult()
{
    EndJob(Ending::Aborted, QString());
}

void ImageCreationWdgt::OnCreateImageFailedResult(const QString& reason)
{
    EndJob(Ending::Failed, reason);
}

// A failed job (no file, a failed write, a full destination) ends with its
// reason instead of a success notice; what was written is still listed when
// the file holds a whole image.
void ImageCreationWdgt::EndJob(Ending ending, const QString& reason)
{
    // The thread sends its result as its last step: once it has returned,
    // Back, closing the window and the next job see the job ended.
    m_createImageThread.wait();
    m_pAnimation->stop();
    m_pHeadingLabel->setText(tr("Recover From Image"));
    m_pSavingAtLabel->setText(tr("Image saved at: ") + m_strImagePath);
    ShowProgressWidgets(false);
    m_pInfoLabel->show();
    m_pImageTree->show();
    emit ImagingRunning(false);
    if (ending != Ending::Failed || QFile::exists(m_strImagePath))
        ShowCreatedImage(m_strImagePath);

    if (ending == Ending::Failed) {
        m_face.NewEndNotice(tr("Imaging Failed"), reason.isEmpty() ? tr("The image could not be created.") : reason);
    } else {
        FillImageCreatedMessage(*m_face.NewEndNotice(QString(), QString()),
                                ending == Ending::Success ? ImagingOutcome::Finished : ImagingOutcome::Aborted);
    }
    m_face.ShowEndNotice();
}

void ImageCreationWdgt::OnBackPage()
{
    if (m_createImageThread.isRunning() || gApp.bScanThreadRunning)
        return;
    emit BackRequested();
}

void ImageCreationWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

bool ImageCreationWdgt::ConfirmExit()
{
    return m_face.ConfirmClose(m_createImageThread.isRunning(), false);
}

void ImageCreationWdgt::Notify(const QString& title, const QString& text)
{
    if (m_notify) {
        m_notify(title, text);
        return;
    }
    ShowSmallMessage(kMessageIconWarning, title, text, 1, CentreRect(this), this);
}

// ---- The created image ---------------------------------------------------------------------

void ImageCreationWdgt::AddImageToList(const QString& path)
{
    AddCreatedImage(path);
}

void ImageCreationWdgt::ShowCreatedImage(const QString& path)
{
    m_pDeepScanFrame->Reset();
    m_pDeepScanFrame->hide();
    ValidateImageFile(this, path);
    FillImageTree();
}

bool ImageCreationWdgt::ValidateImageFile(QWidget*, const QString& path)
{
    // The earlier image of this page and its volumes go first: the list never
    // holds two images, and a refused file leaves no old one selected.
    DriveList list{gApp.pDriveListHead, gApp.pDriveListLast, gApp.wNextDriveNodeNo};
    diskimage::ReplaceImageNodes(list, nullptr, &gApp.pSelectedDrive);
    gApp.pDriveListHead = list.head;
    gApp.pDriveListLast = list.last;
    if (path.isEmpty())
        return false;
    const diskimage::AcceptResult accepted = diskimage::AcceptImageFile(path, gApp.nProductCode);
    if (!accepted) {
        if (accepted.FailureKind() != diskimage::Rejection::EmptyPath)
            Notify(tr("Invalid Image"), accepted.Error());
        return false;
    }
    const diskimage::AcceptedImage& image = accepted.Value();
    DriveNode* node = diskimage::NewImageNode(image, gApp.wNextDriveNodeNo, true);
    if (!node) {
        Notify(tr("Invalid Image"), tr("Undefined Image Format"));
        return false;
    }
    ++gApp.wNextDriveNodeNo;
    list = DriveList{gApp.pDriveListHead, gApp.pDriveListLast, gApp.wNextDriveNodeNo};
    AppendDriveNode(list, node);
    gApp.pDriveListHead = list.head;
    gApp.pDriveListLast = list.last;
    if (node->kind == diskimage::kPhysicalDisk || node->kind == diskimage::kRemovableDisk)
        AddImageVolumeNodes(path, image.tail.SectorUnit());
    return true;
}

void ImageCreationWdgt::FillImageTree()
{
    m_pImageTree->clear();
    const DriveNode* image = nullptr;
    for (const DriveNode* n = gApp.pDriveListHead; n && !image; n = n->next)
        if (n->kind == 6 || n->kind == 7 || n->kind == 9)
            image = n;
    if (!image)
        return;
    const QString path = NodePath(image);
    const QString name = Text16(image->fileName, 128);
    const QSize hint(Sc(32), Sc(32));
    auto* row = new QTreeWidgetItem(m_pImageTree);
    row->setText(kName, name);
    row->setToolTip(kName, name);
    row->setText(kId, QString::number(image->nodeNumber));
    row->setText(kSize, QStringLiteral("   ") + NodeSizeText(image));
    row->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(kFileSystem, image->kind == 7 ? QStringLiteral("   ") + VolumeFsName(image) : QStringLiteral(" "));
    row->setText(kPath, QStringLiteral("   ") + path);
    row->setIcon(kName, QIcon(ImageRowIcon()));
    row->setSizeHint(kName, hint);

    QTreeWidgetItem* first = nullptr;
    if (image->kind != 7) {
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
            if (n->kind != 10 || !n->record || NodePath(n) != path)
                continue;
            VolumeRecord* v = VolumeOf(n);
            const QString volumeName = Text16(v->name, sizeof v->name);
            SetText16(n->fileName, 128, volumeName);
            n->fileNameLength = uint32_t(std::min(volumeName.size(), 63) * 2);
            auto* child = new QTreeWidgetItem(row);
            child->setText(kName, volumeName);
            child->setToolTip(kName, volumeName);
            child->setText(kId, QString::number(n->nodeNumber));
            child->setText(kSize, QStringLiteral("   ") + Text16(v->sizeText, sizeof v->sizeText));
            child->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
            child->setText(kFileSystem, QStringLiteral("   ") + VolumeFsName(n));
            child->setText(kPath, QStringLiteral("   ") + path);
            child->setIcon(kName, QIcon(VolumeRowIcon()));
            child->setSizeHint(kName, hint);
            if (!first)
                first = child;
        }
    }
    if (first)
        row->setExpanded(true);
    QTreeWidgetItem* pick = first ? first : row;
    m_pImageTree->setCurrentItem(pick);
    pick->setSelected(true);
    OnDriveSelection(pick, 0);
}

void ImageCreationWdgt::OnDriveSelection(QTreeWidgetItem* pItem, int)
{
    if (gApp.bScanThreadRunning || m_createImageThread.isRunning() || !pItem)
        return;
    const uint32_t number = pItem->text(kId).toUInt();
    m_strSelectedImagePath = pItem->text(kPath).trimmed();
    gApp.pSelectedDrive = nullptr;
    DriveNode* node = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n && !node; n = n->next)
        if (n->nodeNumber == number && (n->kind == 6 || n->kind == 7 || n->kind == 9 || n->kind == 10))
            node = n;
    if (!node)
        return;
    gApp.pSelectedDrive = node;
    m_pDeepScanFrame->Reset();
    if (node->kind != 10) {
        gApp.bSourceIsFile = 1;
        SetImageSectorRange();
        if (node->kind == 7) {
            m_pDeepScanFrame->ApplyCaptionColour();
            m_pDeepScanFrame->show();
        } else {
            m_pDeepScanFrame->hide();
        }
    } else {
        gApp.bSourceIsFile = 0;
        const VolumeRecord* v = VolumeOf(node);
        gApp.nSourceFirstSector = gApp.nSegmentFirstSector = int64_t(v->firstSector);
        gApp.nSourceLastSector = int64_t(v->lastSector);
        gApp.nSegmentLastSector = segment::LastSectorOf(gApp.nSourceFirstSector, gApp.nSourceLastSector);
        const bool raw = v->rawVolumeMarker == 16 && v->family == 2;
        m_pDeepScanFrame->ApplyCaptionColour();
        m_pDeepScanFrame->setVisible(!raw);
    }
    gApp.strSourceFilePath = NodePath(node);
}

void ImageCreationWdgt::SetImageSectorRange()
{
    if (!gApp.bSourceIsFile)
        return;
    QFile file(m_strSelectedImagePath);
    if (!m_strSelectedImagePath.endsWith(QLatin1String(".img")) || !file.open(QIODevice::ReadOnly)
        || file.size() < qint64(diskimage::kTailBytes) || !file.seek(file.size() - qint64(diskimage::kTailBytes)))
        return;
    const QByteArray tail = file.read(qint64(diskimage::kTailBytes));
    if (tail.size() != int(diskimage::kTailBytes))
        return;
    const diskimage::ImageTail parsed = diskimage::ParseTail(reinterpret_cast<const uint8_t*>(tail.constData()));
    gApp.nSourceFirstSector = gApp.nSegmentFirstSector = 0;
    gApp.nSourceLastSector = int64_t(parsed.sectorCount);
    gApp.nSegmentLastSector = segment::LastSectorOf(0, gApp.nSourceLastSector);
}

bool ImageCreationWdgt::ValidateBitLockerVolume()
{
    return ValidateImageBitLockerVolume(this);
}

#include "moc_ImageCreationWdgt.cpp"
