#include "recovery/ui/forensiccase/ForensicDiskImageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/forensiccase/CasePageParts.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"
#include "recovery/imaging/SegmentRange.h"

#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

using namespace imagingui;

namespace {

QString PathOf(const DriveNode* n)
{
    return Text16(n->backingPath, std::min<size_t>(n->pathLength, sizeof n->backingPath));
}

QString FileNameOf(const DriveNode* n)
{
    return Text16(n->fileName, std::min<size_t>(n->fileNameLength, sizeof n->fileName));
}

QString SizeTextOf(const DriveNode* n)
{
    if (!n->record)
        return QString();
    if (IsDiskKind(n->kind))
        return Text16(DiskOf(n)->sizeText, sizeof DiskOf(n)->sizeText);
    const VolumeRecord* v = VolumeOf(n);
    const QString text = Text16(v->sizeText, sizeof v->sizeText);
    if (!text.isEmpty())
        return text;
    // Packed fields: copied out before use.
    const uint64_t sectors = v->sectorCount;
    const uint32_t factor = v->sectorSizeFactor ? uint32_t(v->sectorSizeFactor) : 1u;
    return SizeText(sectors * 512u * factor);
}

bool IsWholeImageDisk(const DriveNode* n)
{
    return KindOf(n) == DriveNodeKind::ForensicDisk || KindOf(n) == DriveNodeKind::RemovableDiskImage;
}

QIcon IconOfPath(const QString& path)
{
    const QFileInfo info(path);
    return info.suffix().isEmpty() ? QIcon() : QFileIconProvider().icon(info);
}

} // namespace

ForensicDiskImageWdgt::ForensicDiskImageWdgt(QWidget* parent) : QMainWindow(parent)
{
    pageframe::Open(this, "ForensicDiskImageWidget");
    m_pDeepScanFrame = casepage::MakeDeepScanFrame(this, [this] { OnSetSliderImage(); });
    m_pLostOption = new QRadioButton(this);
    m_pLostOption->setObjectName(QStringLiteral("LostPartitionOption"));
    m_pRawOption = new QRadioButton(this);
    m_pRawOption->setObjectName(QStringLiteral("RawRecoveryOption"));
    m_pDescriptionLabel = new QLabel(this);
    m_pDescriptionLabel->setObjectName(QStringLiteral("DescriptionLabel"));
    m_pDescriptionLabel->setWordWrap(true);
    for (QWidget* w : {static_cast<QWidget*>(m_pLostOption), static_cast<QWidget*>(m_pRawOption),
                       static_cast<QWidget*>(m_pDescriptionLabel)}) {
        w->setFont(Roboto(10));
        w->setAttribute(Qt::WA_TranslucentBackground);
    }
    m_pLostOption->setFixedSize(Sc(250), Sc(20));
    m_pRawOption->setFixedSize(Sc(251), Sc(20));
    connect(m_pLostOption, &QRadioButton::clicked, this, &ForensicDiskImageWdgt::OnSearchLostVolumeSelect);
    connect(m_pRawOption, &QRadioButton::clicked, this, &ForensicDiskImageWdgt::OnRawRecoverySelect);
    m_pRawOption->setChecked(true);
    ApplyRadioButtonStyle();
    BuildPage();
    Retranslate();
    ApplyPalette();
    setWindowFlags(Qt::FramelessWindowHint);
}

ForensicDiskImageWdgt::~ForensicDiskImageWdgt() = default;

void ForensicDiskImageWdgt::BuildPage()
{
    m_pBackButton = new MyButton(this);
    m_pBackButton->setObjectName(QStringLiteral("BackButton"));
    m_pBackButton->setFont(Roboto(9));
    ApplyBackButtonStyle();
    connect(m_pBackButton, &QPushButton::clicked, this, &ForensicDiskImageWdgt::OnBackPage);
    connect(m_pBackButton, &MyButton::MousePressed, this, [] { RaiseOpenPopups(); });

    m_heading = casepage::MakeHeading(this);

    const casepage::List list = casepage::MakeList(
        this, "SourceTree", 6, {{kName, 300}, {kSize, 100}, {kFileSystem, 100}, {kPath, 200}}, {kNodeNumber, kRowType});
    m_pSourceTree = list.tree;
    m_pTreeHeader = list.header;
    m_pTreeHeader->setSectionsClickable(true);
    auto raise = [] { RaiseOpenPopups(); };
    OnListPresses(m_pSourceTree, m_pTreeHeader, this, raise);
    connect(m_pTreeHeader, &QHeaderView::sectionDoubleClicked, this, raise);
    connect(m_pTreeHeader, &QHeaderView::sectionMoved, this, raise);
    connect(m_pSourceTree, &QTreeWidget::itemClicked, this, &ForensicDiskImageWdgt::OnItemClicked);

    auto* backGrid = new QGridLayout;
    backGrid->addWidget(m_pBackButton, 0, 0, Qt::AlignLeft);
    auto* titleGrid = new QGridLayout;
    titleGrid->addWidget(m_heading.title, 0, 0);
    titleGrid->setColumnStretch(1, 1);
    auto* optionFrame = new QFrame(this);
    optionFrame->setObjectName(QStringLiteral("OptionFrame"));
    optionFrame->setFixedSize(Sc(600), Sc(60));
    optionFrame->setAttribute(Qt::WA_TranslucentBackground);
    auto* radioGrid = new QGridLayout;
    radioGrid->addWidget(m_pLostOption, 0, 0);
    radioGrid->setColumnMinimumWidth(1, Sc(5));
    radioGrid->addWidget(m_pRawOption, 0, 2);
    radioGrid->setColumnStretch(3, 1);
    auto* descriptionGrid = new QGridLayout;
    descriptionGrid->addWidget(m_pDescriptionLabel, 0, 0);
    descriptionGrid->setColumnStretch(0, 1);
    auto* optionBox = new QVBoxLayout(optionFrame);
    optionBox->addLayout(radioGrid);
    optionBox->addLayout(descriptionGrid);
    optionBox->setContentsMargins(0, 0, 0, 0);
    optionBox->setSpacing(0);

    auto* content = new QGridLayout;
    content->setColumnStretch(0, 1);
    content->addLayout(backGrid, 0, 0);
    content->setRowMinimumHeight(1, std::max(0, Sc(30) - Sc(25)));
    content->addLayout(titleGrid, 2, 0);
    content->setRowMinimumHeight(3, Sc(20));
    content->addWidget(m_heading.subtitle, 4, 0);
    content->setRowMinimumHeight(5, Sc(10));
    content->addWidget(m_pSourceTree, 6, 0);
    content->setRowStretch(6, 1);
    content->setRowMinimumHeight(7, Sc(20));
    content->addWidget(optionFrame, 8, 0);
    content->setRowMinimumHeight(9, Sc(40));
    content->addWidget(m_pDeepScanFrame, 10, 0);
    content->setRowMinimumHeight(10, Sc(19));
    content->setRowMinimumHeight(11, Sc(40));

    m_pSpacerLabel = pageframe::Frame(this, content, {backGrid, titleGrid, radioGrid, descriptionGrid}).spacer;
    m_pLostOption->hide();
    m_pRawOption->hide();
    m_pDescriptionLabel->hide();
    m_pDeepScanFrame->TrackLabel()->hide();
    m_pDeepScanFrame->Caption()->hide();
}

void ForensicDiskImageWdgt::SetBackButtonText()
{
    const int blanks = gApp.bLangDE ? 4 : gApp.bLangIT ? 5 : 2;
    m_pBackButton->setText(QString(blanks, QLatin1Char(' ')) + tr("Back"));
    m_pBackButton->setFixedSize(Sc(gApp.bLangIT ? 68 : 65), Sc(25));
}

void ForensicDiskImageWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pBackButton->setToolTip(tr("Go back"));
    m_pBackButton->setAccessibleName(tr("Back"));
    m_heading.title->setText(tr("Select Source"));
    m_heading.subtitle->setText(tr("Select a disk or volume from the list below to recover data."));
    m_pLostOption->setText(tr("Scan for lost partitions"));
    m_pRawOption->setText(tr("Raw Recovery on disk image"));
    if (m_pLostOption->isChecked())
        m_pDescriptionLabel->setText(tr("Search and list all the lost or deleted volumes in the disk image."));
    else if (m_pRawOption->isChecked())
        m_pDescriptionLabel->setText(tr("Perform a file signature based scan on all the sectors of disk image."));
    m_pDeepScanFrame->Retranslate();
    SetBackButtonText();
    m_pSourceTree->setAccessibleName(tr("Sources"));
    m_pSourceTree->setHeaderLabels({QStringLiteral("       ") + tr("Name"), QStringLiteral("File ID"),
                                    QStringLiteral(" ") + tr("Size"), QStringLiteral(" ") + tr("File System"),
                                    QStringLiteral(" ") + tr("Path"), QStringLiteral("ImageType")});
    QTreeWidgetItem* header = m_pSourceTree->headerItem();
    // What the hidden columns hold, for assistive technology.
    header->setData(kNodeNumber, Qt::AccessibleTextRole, tr("Source number"));
    header->setData(kRowType, Qt::AccessibleTextRole, tr("Source kind"));
    casepage::StyleHeaderRow(m_pSourceTree, 6);
}

void ForensicDiskImageWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_heading.title)
        Retranslate();
    QMainWindow::changeEvent(event);
}

// ---- Theme ------------------------------------------------------------------------------------

void ForensicDiskImageWdgt::ApplyPalette()
{
    casepage::ApplyHeadingPalette(m_heading);
    SetTextGrey(m_pDescriptionLabel, gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? 223 : 0);
    m_pDeepScanFrame->ApplyCaptionColour();
}

void ForensicDiskImageWdgt::ApplyTreeStyle()
{
    ApplyImageTreeStyle(m_pSourceTree);
}

void ForensicDiskImageWdgt::ApplyRadioButtonStyle()
{
    const QString folder = ThemeFolder();
    if (folder.isEmpty()) {
        m_pLostOption->setStyleSheet(QString());
        m_pRawOption->setStyleSheet(QString());
        return;
    }
    const QString base = QStringLiteral(":/images/Res/%1/").arg(folder);
    const QString sheet =
        QStringLiteral("QRadioButton::indicator{ width: ") + QString::number(Sc(14)) + QStringLiteral("px; height:")
        + QString::number(Sc(14))
        + QStringLiteral("px;}QRadioButton{background-color: transparent; border: 0px;spacing: ")
        + QString::number(Sc(10))
        + (gApp.nThemeCode == 1 ? QStringLiteral("px;color:#000000;border-radius: 1px;}")
                                : QStringLiteral("px;color:#FFFFFF;border-radius: 1px;}"))
        + QStringLiteral("QRadioButton::indicator:checked {image: url(%1img_RadioButtonOn.png);}"
                         "QRadioButton::indicator:unchecked {image: url(%1img_RadioButtonOff.png);}"
                         "QRadioButton::indicator:indeterminate {image: url(%1img_RadioButtonOff.png);}")
              .arg(base);
    m_pLostOption->setStyleSheet(sheet);
    m_pRawOption->setStyleSheet(sheet);
}

void ForensicDiskImageWdgt::ApplyBackButtonStyle()
{
    const char* text = gApp.nThemeCode == 1 ? "#000000" : "#FFFFFF";
    const char* edge = gApp.nThemeCode == 1 ? "#5B6B82" : "#FFFFFF";
    const char* hover = gApp.nThemeCode == 3 ? "#00D7FF" : gApp.nThemeCode == 2 ? "#67C2FF" : "#026FF3";
    m_pBackButton->setStyleSheet(QStringLiteral("QPushButton{background-color: transparent; color:%1; border:1px solid "
                                                "%2;border-radius: 4px;}QPushButton:hover{color:%3; border-color:%3;}"
                                                "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")
                                     .arg(QLatin1String(text), QLatin1String(edge), QLatin1String(hover)));
}

void ForensicDiskImageWdgt::SetDeepScanSliderStyle(int look)
{
    casepage::ShowDeepScanSide(m_pDeepScanFrame, look);
}

// ---- Switch and options -------------------------------------------------------------------------

void ForensicDiskImageWdgt::OnSetSliderImage()
{
    m_pDeepScanFrame->OnSetSliderImage();
    m_pDeepScanFrame->ApplyCaptionColour();
}

void ForensicDiskImageWdgt::SwitchOnAndHide()
{
    m_pDeepScanFrame->Switch()->setValue(100);
    gApp.bDeepScan = 1;
    OnSetSliderImage();
    m_pDeepScanFrame->TrackLabel()->hide();
    m_pDeepScanFrame->Caption()->hide();
}

void ForensicDiskImageWdgt::SwitchOnAndShow()
{
    m_pDeepScanFrame->Switch()->setValue(100);
    gApp.bDeepScan = 1;
    OnSetSliderImage();
    m_pDeepScanFrame->TrackLabel()->show();
    m_pDeepScanFrame->Caption()->show();
}

void ForensicDiskImageWdgt::OnSearchLostVolumeSelect()
{
    m_pLostOption->setChecked(true);
    m_pRawOption->setChecked(false);
    m_pDescriptionLabel->setText(tr("Search and list all the lost or deleted volumes in the disk image."));
}

void ForensicDiskImageWdgt::OnRawRecoverySelect()
{
    m_pRawOption->setChecked(true);
    m_pLostOption->setChecked(false);
    m_pDescriptionLabel->setText(tr("Perform a file signature based scan on all the sectors of disk image."));
}

bool ForensicDiskImageWdgt::LostPartitionScanChosen() const
{
    return m_pLostOption->isChecked();
}

bool ForensicDiskImageWdgt::RawRecoveryChosen() const
{
    return m_pRawOption->isChecked();
}

// ---- The tree -----------------------------------------------------------------------------------

void ForensicDiskImageWdgt::RefreshPage()
{
    SwitchOnAndHide();
    RefreshDriveTree();
}

void ForensicDiskImageWdgt::RefreshDriveTree()
{
    m_pSourceTree->clear();
    m_pSourceTree->setIconSize(QSize(Sc(26), Sc(26)));
    // What the tree does not list is no source of this page.
    gApp.pSelectedDrive = nullptr;
    auto styleRow = [](QTreeWidgetItem* row) {
        row->setSizeHint(kName, QSize(Sc(32), Sc(32)));
        for (int c : {kName, kSize, kFileSystem, kPath})
            row->setFont(c, Roboto(10));
        for (int c : {kSize, kFileSystem, kPath})
            row->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    };
    DriveNode* image = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n && !image; n = n->next)
        if (IsWholeImageDisk(n) || KindOf(n) == DriveNodeKind::ForensicVolume)
            image = n;
    if (!image)
        return;
    const QString three = QStringLiteral("   ");
    const QString path = PathOf(image);
    auto* top = new QTreeWidgetItem(m_pSourceTree);
    top->setText(kName, FileNameOf(image));
    top->setText(kNodeNumber, QString::number(image->nodeNumber));
    top->setText(kSize, three + SizeTextOf(image));
    top->setText(kPath, three + path);
    top->setIcon(kName, IconOfPath(path));
    styleRow(top);
    if (KindOf(image) == DriveNodeKind::ForensicVolume) {
        top->setText(kFileSystem, three
                                      + (image->record ? Text16(VolumeOf(image)->fileSystemName,
                                                                sizeof VolumeOf(image)->fileSystemName)
                                                       : QString()));
        top->setText(kRowType, QString::number(kVolumeImageRow));
        top->setSelected(true);
        m_pSourceTree->setCurrentItem(top);
        OnItemClicked(top, 0);
        return;
    }
    top->setToolTip(kName, FileNameOf(image));
    top->setText(kFileSystem, QStringLiteral(" "));
    top->setText(kRowType, QString::number(kDiskImageRow));
    QTreeWidgetItem* firstChild = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (KindOf(n) != DriveNodeKind::ImageVolume || !n->record || PathOf(n).compare(path, Qt::CaseSensitive) != 0)
            continue;
        VolumeRecord* v = VolumeOf(n);
        // The volume's own name, in full Unicode (never squeezed through a
        // code page).
        const QString name = Text16(v->name, sizeof v->name);
        SetText16(n->fileName, sizeof n->fileName, name);
        n->fileNameLength = uint32_t(std::min<size_t>(size_t(name.size()) * 2, sizeof n->fileName - 2));
        auto* child = new QTreeWidgetItem(top);
        child->setText(kName, name.left(32));
        child->setToolTip(kName, name);
        child->setText(kNodeNumber, QString::number(n->nodeNumber));
        child->setText(kSize, three + SizeTextOf(n));
        child->setText(kFileSystem, three + Text16(v->fileSystemName, sizeof v->fileSystemName));
        child->setText(kPath, three + path);
        child->setText(kRowType, QString::number(kVolumeInImageRow));
        child->setIcon(kName, QIcon(gApp.nThemeCode == 3 ? QStringLiteral(":/images/Res/Rainbow/img_ForensicVolume.png")
                                                         : Themed("Res", QStringLiteral("img_Drive.png"))));
        styleRow(child);
        if (!firstChild)
            firstChild = child;
    }
    if (firstChild) {
        top->setExpanded(true);
        firstChild->setSelected(true);
        m_pSourceTree->setCurrentItem(firstChild);
        OnItemClicked(firstChild, 0);
    } else {
        top->setSelected(true);
        m_pSourceTree->setCurrentItem(top);
        OnItemClicked(top, 0);
    }
}

void ForensicDiskImageWdgt::OnItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    const uint32_t number = item->text(kNodeNumber).toUInt();
    const int type = item->text(kRowType).toInt();
    auto find = [number](std::initializer_list<DriveNodeKind> kinds) -> DriveNode* {
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            if (n->nodeNumber == number)
                for (DriveNodeKind k : kinds)
                    if (KindOf(n) == k)
                        return n;
        return nullptr;
    };
    DriveNode* node = nullptr;
    if (type == kDiskImageRow) {
        SwitchOnAndHide();
        OnRawRecoverySelect();
        m_pLostOption->show();
        m_pRawOption->show();
        m_pDescriptionLabel->show();
        node = find({DriveNodeKind::ForensicDisk, DriveNodeKind::RemovableDiskImage});
        if (node && node->record) {
            const int64_t sectors = int64_t(DiskOf(node)->sectorCount);
            gApp.nSourceFirstSector = gApp.nSegmentFirstSector = 0;
            gApp.nSourceLastSector = sectors;
            gApp.nSegmentLastSector = segment::LastSectorOf(0, sectors);
        }
    } else if (type == kVolumeImageRow || type == kVolumeInImageRow) {
        SwitchOnAndShow();
        m_pLostOption->hide();
        m_pRawOption->hide();
        m_pDescriptionLabel->hide();
        node = find({type == kVolumeImageRow ? DriveNodeKind::ForensicVolume : DriveNodeKind::ImageVolume});
        if (node && node->record) {
            const VolumeRecord* v = VolumeOf(node);
            gApp.nSourceFirstSector = gApp.nSegmentFirstSector = int64_t(v->firstSector);
            gApp.nSourceLastSector = int64_t(v->lastSector);
            gApp.nSegmentLastSector = segment::LastSectorOf(gApp.nSourceFirstSector, gApp.nSourceLastSector);
            // An unallocated region is always scanned deeply.
            if (v->rawVolumeMarker == 16 && v->family == 2)
                SwitchOnAndHide();
        }
    } else {
        return;
    }
    if (!node)
        return;
    gApp.strSourceFilePath = PathOf(node);
    gApp.pSelectedDrive = node;
}

void ForensicDiskImageWdgt::OnItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    const int type = item->text(kRowType).toInt();
    if (type == kVolumeImageRow || type == kDiskImageRow || type == kVolumeInImageRow)
        OnItemClicked(item, column);
}

void ForensicDiskImageWdgt::ReselectSource()
{
    gApp.pSelectedDrive = nullptr;
    for (QTreeWidgetItemIterator it(m_pSourceTree); *it; ++it) {
        if ((*it)->isSelected()) {
            OnItemClicked(*it, 0);
            return;
        }
    }
}

bool ForensicDiskImageWdgt::CheckSourceSelected()
{
    if (gApp.pSelectedDrive)
        return true;
    const QString text = tr("Choose a source to search for volumes.");
    if (m_notify)
        m_notify(text);
    else
        ShowSmallMessage(kMessageIconInformation, QString(), text, 1, CentreRect(this), this);
    return false;
}

void ForensicDiskImageWdgt::OnBackPage()
{
    // The image's nodes leave the list; no source stays selected, so nothing
    // can scan a freed node.
    DriveNode* prev = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n;) {
        DriveNode* next = n->next;
        if (IsImageFileKind(KindOf(n))) {
            if (prev)
                prev->next = next;
            else
                gApp.pDriveListHead = next;
            n->next = nullptr;
            if (gApp.pSelectedDrive == n)
                gApp.pSelectedDrive = nullptr;
            FreeDriveNodes(n);
        } else {
            prev = n;
        }
        n = next;
    }
    gApp.pDriveListLast = prev;
    gApp.pSelectedDrive = nullptr;
    m_pSourceTree->clear();
    emit BackRequested();
}

#include "moc_ForensicDiskImageWdgt.cpp"
