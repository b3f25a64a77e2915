#include "recovery/ui/imaging/RecoveryFromImage.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/DateTime.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/DiskImageFile.h"
#include "recovery/imaging/ImageSourceNode.h"
#include "recovery/imaging/ImageVolumeWalk.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/home/BitLockerVolumeCheck.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"
#include "recovery/imaging/SegmentRange.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

using namespace imagingui;

namespace {

DriveList GlobalList()
{
    return DriveList{gApp.pDriveListHead, gApp.pDriveListLast, gApp.wNextDriveNodeNo};
}

void StoreGlobalList(const DriveList& list)
{
    gApp.pDriveListHead = list.head;
    gApp.pDriveListLast = list.last;
}

} // namespace

RecoveryFromImage::RecoveryFromImage(QWidget* parent) : QMainWindow(parent)
{
    pageframe::Open(this, "RecoveryFromImageWidget");
    CreateWidgets();
    Retranslate();
    ApplyTreeStyle();
    ApplyButtonStyle();
    ApplyPalette();
    connect(m_pAddButton, &QPushButton::clicked, this, &RecoveryFromImage::OnAdd);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &RecoveryFromImage::OnRemove);
    for (MyButton* b : {m_pAddButton, m_pRemoveButton})
        connect(b, &MyButton::MousePressed, this, &RecoveryFromImage::OnMousePressed);
    OnListPresses(m_pImageTree, m_pImageHeader, this, [this] { OnMousePressed(); });
    connect(m_pImageTree, &QTreeWidget::itemClicked, this, &RecoveryFromImage::OnImageClicked);
    // A row the keyboard moves to is chosen as a clicked one (a press of the
    // mouse is answered by the click that follows it): a volume image then
    // offers the Deep Scan switch, the next stop of Tab. The list keeps the
    // keyboard.
    connect(m_pImageTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now) {
        if (!now || !m_pImageTree->hasFocus() || QApplication::mouseButtons() != Qt::NoButton)
            return;
        OnImageClicked(now, 0);
        if (!m_pImageTree->hasFocus() && m_pImageTree->isEnabled())
            m_pImageTree->setFocus(Qt::OtherFocusReason);
    });
    connect(m_pDeepScanFrame, &ImageDeepScanFrame::MousePressed, this, &RecoveryFromImage::OnMousePressed);
    setWindowFlags(Qt::FramelessWindowHint);
}

RecoveryFromImage::~RecoveryFromImage() = default;

void RecoveryFromImage::CreateWidgets()
{
    m_pHeadingLabel = new QLabel(this);
    m_pHeadingLabel->setObjectName(QStringLiteral("HeadingLabel"));
    m_pHeadingLabel->setFixedHeight(Sc(30));
    m_pHeadingLabel->setFont(Roboto(16));
    m_pHeadingLabel->setAlignment(Qt::AlignCenter);
    m_pHeadingLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pInfoLabel = new QLabel(this);
    m_pInfoLabel->setObjectName(QStringLiteral("InfoLabel"));
    m_pInfoLabel->setMinimumHeight(Sc(30));
    m_pInfoLabel->setFont(Roboto(10));
    m_pInfoLabel->setWordWrap(true);
    m_pInfoLabel->setAttribute(Qt::WA_TranslucentBackground);

    m_pImageTree = new MyTreeWidget(this);
    m_pImageTree->setObjectName(QStringLiteral("ImageTree"));
    m_pImageHeader = new CustomHeader(m_pImageTree);
    m_pImageTree->setHeader(m_pImageHeader);
    m_pImageTree->setColumnCount(8);
    for (int c : {kStart, kKind, kPath, kFileSystem})
        m_pImageTree->setColumnHidden(c, true);
    m_pImageTree->setUniformRowHeights(true);
    m_pImageTree->setTextElideMode(Qt::ElideRight);
    m_pImageTree->setFont(Roboto(10));
    m_pImageTree->setIconSize(QSize(Sc(26), Sc(26)));
    m_pImageHeader->setStretchLastSection(true);
    m_pImageHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pImageHeader->resizeSection(kName, Sc(300));
    m_pImageHeader->resizeSection(kDate, Sc(170));
    m_pImageHeader->resizeSection(kSize, Sc(100));

    m_pAddButton = new MyButton(this);
    m_pAddButton->setObjectName(QStringLiteral("AddButton"));
    m_pRemoveButton = new MyButton(this);
    m_pRemoveButton->setObjectName(QStringLiteral("RemoveButton"));
    for (MyButton* b : {m_pAddButton, m_pRemoveButton})
        b->setFixedSize(Sc(25), Sc(25));
    m_pRemoveButton->setEnabled(false);
    m_pDeepScanFrame = new ImageDeepScanFrame(this);

    auto* heading = new QGridLayout;
    heading->addWidget(m_pHeadingLabel, 0, 0);
    heading->setColumnStretch(1, 1);
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_pAddButton, 0, 0);
    buttons->setColumnMinimumWidth(1, Sc(5));
    buttons->addWidget(m_pRemoveButton, 0, 2);
    buttons->setColumnStretch(3, 1);
    auto* content = new QGridLayout;
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(heading, 1, 0);
    content->setRowMinimumHeight(2, Sc(30));
    content->addWidget(m_pInfoLabel, 3, 0);
    content->addWidget(m_pImageTree, 4, 0);
    content->setRowStretch(4, 1);
    content->setColumnStretch(0, 1);
    content->setRowMinimumHeight(5, Sc(3));
    content->addLayout(buttons, 6, 0);
    content->setRowMinimumHeight(7, Sc(140));
    content->addWidget(m_pDeepScanFrame, 8, 0);
    content->setRowMinimumHeight(8, Sc(19));
    content->setRowMinimumHeight(9, Sc(40));
    m_pSpacerLabel = pageframe::Frame(this, content, {heading, buttons}).spacer;
}

void RecoveryFromImage::Retranslate()
{
    setWindowTitle(QString());
    m_pDeepScanFrame->Retranslate();
    m_pHeadingLabel->setText(tr("Recover From Image"));
    m_pAddButton->setToolTip(tr("Add image to the list"));
    m_pAddButton->setAccessibleName(tr("Add image to the list"));
    m_pRemoveButton->setToolTip(tr("Remove image from the list"));
    m_pRemoveButton->setAccessibleName(tr("Remove image from the list"));
    m_pInfoLabel->setText(tr("Select an image to scan and recover files."));
    const QString four = QStringLiteral("    ");
    m_pImageTree->setHeaderLabels({QStringLiteral("       ") + tr("Name"), QStringLiteral("ID"),
                                   four + tr("Date & Time"), QString(), QString(), QString(), four + tr("Size"),
                                   four + tr("Path")});
    m_pImageTree->setAccessibleName(tr("Images"));
    // What the hidden columns hold, for assistive technology.
    QTreeWidgetItem* header = m_pImageTree->headerItem();
    header->setData(kStart, Qt::AccessibleTextRole, tr("Start sector"));
    header->setData(kKind, Qt::AccessibleTextRole, tr("Image kind"));
    header->setData(kPath, Qt::AccessibleTextRole, tr("Image file"));
    header->setData(kFileSystem, Qt::AccessibleTextRole, tr("File system"));
}

void RecoveryFromImage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pHeadingLabel)
        Retranslate();
    QMainWindow::changeEvent(event);
}

// ---- Theme -----------------------------------------------------------------------------------

void RecoveryFromImage::ApplyTreeStyle()
{
    ApplyImageTreeStyle(m_pImageTree);
}

void RecoveryFromImage::ApplyButtonStyle()
{
    const QString folder = ThemeFolder();
    if (folder.isEmpty()) {
        m_pAddButton->setStyleSheet(QString());
        m_pRemoveButton->setStyleSheet(QString());
        return;
    }
    const QString suffix = gApp.nThemeCode == 1 ? QString() : QStringLiteral("_RR");
    auto sheet = [&](const char* name) {
        const QString base = QStringLiteral(":/images/Res/%1/img_").arg(folder);
        return QStringLiteral("QPushButton{background: transparent;border: none;border-radius: 0px;"
                              "border-image: url(%1);}"
                              "QPushButton:hover{border-image: url(%2);}"
                              "QPushButton:pressed{border-image: url(%2);}"
                              "QToolTip{color: #000000;background-color: #FFFFFF;border-radius: 0px;}")
            .arg(base + QLatin1String(name) + suffix + QStringLiteral(".png"),
                 base + QLatin1String(name) + QStringLiteral("Hover") + suffix + QStringLiteral(".png"));
    };
    m_pAddButton->setStyleSheet(sheet("Add"));
    m_pRemoveButton->setStyleSheet(sheet("Remove"));
}

void RecoveryFromImage::ApplyPalette()
{
    const int theme = gApp.nThemeCode;
    const bool known = theme >= 1 && theme <= 3;
    SetTextGrey(m_pHeadingLabel, !known ? 0 : theme == 1 ? 19 : 255);
    SetTextGrey(m_pInfoLabel, !known || theme == 1 ? 0 : 255);
    m_pDeepScanFrame->ApplyCaptionColour();
}

// ---- Deep Scan switch ----------------------------------------------------------------------------

void RecoveryFromImage::InitDeepScanSwitch()
{
    m_pDeepScanFrame->Reset();
}

void RecoveryFromImage::OnSetSliderImage()
{
    m_pDeepScanFrame->OnSetSliderImage();
}

void RecoveryFromImage::HideSliderImage()
{
    m_pDeepScanFrame->hide();
}

void RecoveryFromImage::ResetAndHideSwitch()
{
    m_pDeepScanFrame->Reset();
    m_pDeepScanFrame->hide();
}

void RecoveryFromImage::ResetAndShowSwitch()
{
    m_pDeepScanFrame->Reset();
    m_pDeepScanFrame->ApplyCaptionColour();
    m_pDeepScanFrame->show();
}

// ---- The list ---------------------------------------------------------------------------------------

void RecoveryFromImage::ReloadImageList()
{
    m_lstImagePaths.clear();
    LoadImageList();
}

bool RecoveryFromImage::HasImages() const
{
    return m_pImageTree->topLevelItemCount() > 0;
}

bool RecoveryFromImage::CheckImageListed()
{
    if (HasImages())
        return true;
    Notify(tr("Recover From Image"), tr("There is no image to scan. Add an image to the list first."));
    return false;
}

QTreeWidgetItem* RecoveryFromImage::AddImageRow(const QString& path)
{
    const diskimage::AcceptResult accepted = diskimage::AcceptImageFile(path, gApp.nProductCode);
    if (!accepted)
        return nullptr;
    const diskimage::ImageTail& tail = accepted->tail;
    int rowKind = 0;
    if (tail.kind == diskimage::kVolumeImage)
        rowKind = kVolumeImageRow;
    else if (tail.kind == diskimage::kPhysicalDisk || tail.kind == diskimage::kRemovableDisk)
        rowKind = kDiskImageRow;
    else
        return nullptr;
    const QFileInfo info(path);
    auto* row = new QTreeWidgetItem(m_pImageTree);
    row->setText(kName, info.fileName());
    row->setToolTip(kName, path);
    row->setIcon(kName, QIcon(ImageRowIcon()));
    row->setSizeHint(kName, QSize(Sc(32), Sc(32)));
    row->setText(kDate, QStringLiteral(" ") + StoredDateTextIn(tail.dateText.left(32), gApp.InterfaceLocale()));
    row->setText(kKind, QString::number(rowKind));
    row->setText(kPath, path);
    row->setText(kSize,
                 FormatSizeText(int64_t(std::min<uint64_t>(accepted->fileSize, INT64_MAX))) + QStringLiteral(" "));
    row->setTextAlignment(kSize, Qt::AlignCenter);
    row->setText(kFolderOrFsCode, QStringLiteral(" ") + QDir::toNativeSeparators(info.absolutePath()));
    return row;
}

void RecoveryFromImage::AddVolumeRows(QTreeWidgetItem* imageRow, const QString& path)
{
    const uint32_t unit = GetImageSectorUnit(path);
    for (const imagevol::ImageVolumeRow& r : imagevol::DetectVolumesInImage(path)) {
        auto* child = new QTreeWidgetItem(imageRow);
        child->setText(kName, r.name);
        child->setToolTip(kName, r.name);
        child->setIcon(kName, QIcon(VolumeRowIcon()));
        child->setSizeHint(kName, QSize(Sc(32), Sc(32)));
        child->setText(kStart, QString::number(r.startSector));
        child->setText(kKind, QString::number(kVolumeRow));
        child->setText(kPath, path);
        child->setText(kFileSystem, r.fileSystem);
        const uint64_t bytes = r.sectorCount * uint64_t(unit) * 512u;
        child->setText(kSize, VolumeSizeText(int64_t(std::min<uint64_t>(bytes, INT64_MAX))));
        child->setTextAlignment(kSize, Qt::AlignCenter);
        child->setText(kFolderOrFsCode, QString::number(r.fsCode));
        if (r.apfs) {
            child->setText(kApfsObject, QString::number(r.apfsObjectIdLow));
            child->setText(kApfsIndex, QString::number(r.apfsIndex));
        }
    }
    imageRow->setExpanded(imageRow->childCount() > 0);
}

void RecoveryFromImage::LoadImageList()
{
    m_pImageTree->clear();
    m_pImageTree->setIconSize(QSize(Sc(26), Sc(26)));
    bool first = true;
    for (const QString& path : CreatedImages()) {
        if (path.isEmpty() || m_lstImagePaths.contains(path) || !QFile::exists(path))
            continue;
        QTreeWidgetItem* row = AddImageRow(path);
        if (!row)
            continue;
        m_lstImagePaths << path;
        if (first) {
            first = false;
            m_pImageTree->setCurrentItem(row);
            OnImageClicked(row, 0);
        }
        if (row->text(kKind).toInt() == kDiskImageRow)
            AddVolumeRows(row, path);
    }
    if (first)
        ResetAndHideSwitch();
}

namespace {
QString DefaultChooser(QWidget* parent)
{
    if (!gApp.bLangDE && !gApp.bLangFR && !gApp.bLangIT && !gApp.bLangES && !gApp.bLangJA && !gApp.bLangKO
        && !gApp.bLangHI && !gApp.bLangCN && !gApp.bLangBR && !gApp.bLangDU)
        return QFileDialog::getOpenFileName(parent, RecoveryFromImage::tr("Open File"), QDir::homePath(), QString());
    return OwnFileDialog::OpenFileName(RecoveryFromImage::tr("Open File"), QString());
}
} // namespace

void RecoveryFromImage::OnAdd()
{
    const QString path = m_choose ? m_choose() : DefaultChooser(this);
    RaiseOpenPopups();
    if (path.isEmpty())
        return;
    for (QTreeWidgetItemIterator it(m_pImageTree); *it; ++it)
        if ((*it)->text(kPath) == path)
            return;
    m_pImageTree->setIconSize(QSize(Sc(26), Sc(26)));
    m_pImageTree->clearSelection();
    const QString notOurs =
        tr("It is not a valid image file.") + QLatin1Char('\n')
        + (gApp.nProductCode == kProductDataRecovery
               ? tr("Please select a valid image (*.img) file that is created by Veltran Data Recovery.")
               : tr("Please select a valid image (*.img) file that is created by Veltran Zudev Ororudod."));
    if (!path.endsWith(QLatin1String(".img"), Qt::CaseInsensitive)) {
        Notify(tr("Invalid Image"), notOurs);
        return;
    }
    // A file the list cannot take is told, with its reason: one that cannot
    // be read, and one this program did not make (a plain disk image has no
    // description of its source to list it by).
    QTreeWidgetItem* row = AddImageRow(path);
    if (!row) {
        const diskimage::AcceptResult accepted = diskimage::AcceptImageFile(path, gApp.nProductCode);
        Notify(tr("Invalid Image"), !accepted && accepted.FailureKind() == diskimage::Rejection::UndefinedFormat
                                        ? tr("Undefined Image Format")
                                        : notOurs);
        return;
    }
    m_pImageTree->setCurrentItem(row);
    row->setSelected(true);
    OnImageClicked(row, 0);
    if (row->text(kKind).toInt() == kDiskImageRow)
        AddVolumeRows(row, path);
}

void RecoveryFromImage::OnRemove()
{
    QTreeWidgetItem* selected = nullptr;
    for (QTreeWidgetItemIterator it(m_pImageTree); *it && !selected; ++it)
        if ((*it)->isSelected())
            selected = *it;
    if (selected) {
        // The source the row stood for goes with it.
        const QString path = selected->text(kPath);
        if (gApp.pSelectedDrive && NodePath(gApp.pSelectedDrive) == path)
            gApp.pSelectedDrive = nullptr;
        delete selected;
    }
    if (m_pImageTree->topLevelItemCount() > 0) {
        QTreeWidgetItem* next = nullptr;
        for (QTreeWidgetItemIterator it(m_pImageTree); *it && !next; ++it)
            if ((*it)->isSelected())
                next = *it;
        if (next)
            OnImageClicked(next, 0);
        else
            m_pRemoveButton->setEnabled(false);
    } else {
        ResetAndHideSwitch();
        m_pRemoveButton->setEnabled(false);
    }
}

void RecoveryFromImage::OnImageClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    m_strImagePath = item->text(kPath);
    m_nRowKind = item->text(kKind).toInt();
    if (m_nRowKind == kDiskImageRow)
        ResetAndHideSwitch();
    else if (m_nRowKind == kVolumeImageRow || m_nRowKind == kVolumeRow)
        ResetAndShowSwitch();

    if (m_nRowKind == kVolumeImageRow || m_nRowKind == kDiskImageRow) {
        ValidateImageFile(m_strImagePath);
        const DriveNode* node = gApp.pSelectedDrive;
        if (!node)
            return;
        SetImageSectorRange();
        if (node->kind != 6 && node->kind != 9 && node->record && VolumeOf(node)->rawVolumeMarker == 16)
            ResetAndHideSwitch();
        m_pRemoveButton->setEnabled(true);
    } else if (m_nRowKind == kVolumeRow) {
        m_pImageTree->setEnabled(false);
        SelectVolumeInImage(m_strImagePath, item->text(kStart).toLongLong(), item->text(kFolderOrFsCode).toUInt(),
                            item->text(kApfsObject).toUInt(), item->text(kApfsIndex).toUInt());
        if (const DriveNode* node = gApp.pSelectedDrive) {
            if (node->record && node->kind == 10) {
                const VolumeRecord* v = VolumeOf(node);
                gApp.nSourceFirstSector = gApp.nSegmentFirstSector = int64_t(v->firstSector);
                gApp.nSourceLastSector = int64_t(v->lastSector);
                gApp.nSegmentLastSector = segment::LastSectorOf(gApp.nSourceFirstSector, gApp.nSourceLastSector);
                if (v->rawVolumeMarker == 16)
                    ResetAndHideSwitch();
            }
        }
        m_pRemoveButton->setEnabled(false);
        m_pImageTree->setEnabled(true);
    }
}

bool RecoveryFromImage::ValidateImageFile(const QString& path)
{
    // Earlier image nodes go first (nothing runs in between): a refused file
    // leaves no earlier image selected, and the list holds one image at most.
    DriveList list = GlobalList();
    diskimage::ReplaceImageNodes(list, nullptr, &gApp.pSelectedDrive);
    StoreGlobalList(list);
    gApp.pSelectedDrive = nullptr;
    if (path.isEmpty())
        return false;
    const diskimage::AcceptResult accepted = diskimage::AcceptImageFile(path, gApp.nProductCode);
    if (!accepted) {
        // Another product's image is passed over silently.
        if (accepted.FailureKind() == diskimage::Rejection::UndefinedFormat)
            Notify(tr("Invalid Image"), tr("Undefined Image Format"));
        return false;
    }
    DriveNode* node = diskimage::NewImageNode(accepted.Value(), gApp.wNextDriveNodeNo, true);
    if (!node)
        return false;
    ++gApp.wNextDriveNodeNo;
    list = GlobalList();
    AppendDriveNode(list, node);
    StoreGlobalList(list);
    gApp.strSourceFilePath = NodePath(node);
    gApp.pSelectedDrive = node;
    return true;
}

void RecoveryFromImage::SelectVolumeInImage(const QString& path, int64_t startSector, uint32_t fsCode,
                                            uint32_t apfsObject, uint32_t apfsIndex)
{
    gApp.pSelectedDrive = nullptr;
    // The image's volumes are built again; the earlier ones of this image go
    // first, so the list never holds them twice.
    AddImageVolumeNodes(path, GetImageSectorUnit(path));
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (n->kind != 10 || !n->record || NodePath(n) != path)
            continue;
        VolumeRecord* v = VolumeOf(n);
        if (int64_t(v->firstSector) != startSector)
            continue;
        if (fsCode == imagevol::kFsApfs && (v->volumeObjectId != apfsObject || v->fileSystemIndexCopy != apfsIndex))
            continue;
        const QString name = Text16(v->name, sizeof v->name);
        SetText16(n->fileName, sizeof n->fileName, name);
        n->fileNameLength = uint32_t(name.size() * 2);
        gApp.pSelectedDrive = n;
        gApp.strSourceFilePath = NodePath(n);
        return;
    }
}

void RecoveryFromImage::SetImageSectorRange()
{
    QFile file(m_strImagePath);
    if (!m_strImagePath.endsWith(QLatin1String(".img")) || !file.open(QIODevice::ReadOnly)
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

uint32_t RecoveryFromImage::GetImageSectorUnit(const QString& path)
{
    return imagevol::ImageSectorUnit(path);
}

bool RecoveryFromImage::ValidateBitLockerVolume()
{
    return ValidateImageBitLockerVolume(this);
}

void RecoveryFromImage::OnMousePressed()
{
    RaiseOpenPopups();
}

void RecoveryFromImage::Notify(const QString& title, const QString& text)
{
    if (m_notify) {
        m_notify(title, text);
        return;
    }
    ShowSmallMessage(kMessageIconInformation, title, text, 1, CentreRect(this), this);
}

#include "moc_RecoveryFromImage.cpp"
