#include "recovery/ui/home/RecoverFromWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/HomeLooks.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/optical/CCDInfo.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/home/BitLockerVolumeCheck.h"
#include "recovery/ui/home/DriveTileLists.h"
#include "recovery/ui/home/RemovableRecoveryDlg.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/DriveInfoWidgetAction.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/PageFrame.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QProgressBar>
#include <QScrollBar>
#include <QTimer>
#include <cstring>

using namespace drivetiles;
using namespace SourceTiles;

using namespace HomeLooks;

namespace {

void SetupList(CustomListWidget* list)
{
    list->setViewMode(QListView::IconMode);
    list->setSpacing(0);
    list->setAutoFillBackground(true);
    list->setFrameShape(QFrame::NoFrame);
    list->setFrameShadow(QFrame::Plain);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setFocusPolicy(Qt::NoFocus);
    list->setStyleSheet(QStringLiteral("border: 0px;background-color: transparent;"));
    list->setSelectionRectVisible(true);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setWrapping(true);
    list->setContentsMargins(0, 0, 0, 0);
    list->setMinimumWidth(Sc(762));
    list->setAttribute(Qt::WA_TranslucentBackground);
}

// Heading, gap row and list: the grids of one tile section.
void MakeSection(QLabel* heading, CustomListWidget* list, QGridLayout* section)
{
    heading->setFixedHeight(Sc(24));
    heading->setFont(Roboto(12));
    heading->setAlignment(Qt::AlignCenter);
    heading->setAttribute(Qt::WA_TranslucentBackground);
    SetupList(list);
    auto* inner = new QGridLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addWidget(list, 0, 0);
    inner->setColumnMinimumWidth(0, Sc(762));
    inner->setColumnStretch(0, 1);
    inner->setRowStretch(0, 1);
    auto* head = new QGridLayout;
    head->setContentsMargins(0, 0, 0, 0);
    head->setSpacing(0);
    head->addWidget(heading, 0, 0, Qt::AlignLeft);
    head->setRowMinimumHeight(1, Sc(10));
    head->addLayout(inner, 2, 0, Qt::AlignLeft);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);
    section->addLayout(head, 0, 0);
    section->setColumnStretch(0, 1);
}

const char* ThemeFolderName()
{
    switch (gApp.nThemeCode) {
    case 3: return "Rainbow";
    case 2: return "Dark";
    case 1: return "Light";
    default: return nullptr;
    }
}

} // namespace

RecoverFromWdgt::RecoverFromWdgt(QWidget* parent) : QMainWindow(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RecoverFromWidget"));
    resize(1050, 553);
    setMinimumSize(1050, 553);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    setWindowTitle(QString());
    InitPage();
    setWindowFlags(Qt::FramelessWindowHint);
}

RecoverFromWdgt::~RecoverFromWdgt() = default;

void RecoverFromWdgt::InitPage()
{
    CreateConnectedDrivesSection();
    CreatePhysicalDisksSection();
    SetTextPalette();
    SetScrollBarStyle();
    CreateDeepScanSwitch();
    CreatePageLayout();
    ConnectPageSignals();
}

void RecoverFromWdgt::CreateConnectedDrivesSection()
{
    m_pRecoverFromLabel = new QLabel;
    m_pRecoverFromLabel->setFixedHeight(Sc(30));
    m_pRecoverFromLabel->setText(tr("Recover From"));
    m_pRecoverFromLabel->setFont(Roboto(16));
    m_pRecoverFromLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pRecoverFromLabel->setAlignment(Qt::AlignCenter);
    m_pConnectedDrivesLabel = new QLabel(tr("Connected Drives"));
    m_pVolumeList = new CustomListWidget(this);
    m_pVolumeList->setObjectName(QStringLiteral("VolumeList"));
    ExposeItemWidgets(m_pVolumeList); // its items are the volume tiles
    m_pVolumeList->setAccessibleName(m_pConnectedDrivesLabel->text());
    m_pConnectedSection = new QGridLayout;
    MakeSection(m_pConnectedDrivesLabel, m_pVolumeList, m_pConnectedSection);
}

void RecoverFromWdgt::CreatePhysicalDisksSection()
{
    m_pPhysicalDisksLabel = new QLabel(tr("Physical Disks"));
    m_pDiskList = new CustomListWidget(this);
    m_pDiskList->setObjectName(QStringLiteral("DiskList"));
    ExposeItemWidgets(m_pDiskList); // its items are the disk tiles
    m_pDiskList->setAccessibleName(m_pPhysicalDisksLabel->text());
    m_pDisksSection = new QGridLayout;
    MakeSection(m_pPhysicalDisksLabel, m_pDiskList, m_pDisksSection);
}

void RecoverFromWdgt::CreateDeepScanSwitch()
{
    m_pSliderImageLabel = new QLabel(this);
    m_pSliderImageLabel->setObjectName(QStringLiteral("DeepScanTrack"));
    m_pSliderImageLabel->setFixedSize(Sc(33), Sc(19));
    m_pSliderImageLabel->setScaledContents(true);
    m_pSliderImageLabel->setAttribute(Qt::WA_TranslucentBackground);

    m_pDeepScanLabel = new QLabel(tr("Deep Scan"), this);
    m_pDeepScanLabel->setObjectName(QStringLiteral("DeepScanText"));
    m_pDeepScanLabel->setFont(Roboto(10));
    m_pDeepScanLabel->setAttribute(Qt::WA_TranslucentBackground);
    SetSliderLabelPalette();
    ApplyDeepScanLabelSize();
    m_pDeepScanLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_pSlider = new DeepScanSwitch(m_pSliderImageLabel);
    m_pSlider->setRange(0, 100);
    m_pSlider->setOrientation(Qt::Horizontal);
    m_pSlider->setFixedSize(Sc(33), Sc(19));
    m_pSlider->setAttribute(Qt::WA_TranslucentBackground);
    m_pSlider->setValue(100);
    gApp.bDeepScan = 1;
    OnSetSliderImage();

    connect(m_pSlider, &DeepScanSwitch::SliderPressed, this, qOverload<>(&RecoverFromWdgt::OnMousePressed));
    connect(m_pSlider, &DeepScanSwitch::toggled, this, &RecoverFromWdgt::OnSetSliderImage);

    m_pSliderFrame = new QFrame(this);
    m_pSliderFrame->setObjectName(QStringLiteral("DeepScanFrame"));
    m_pSliderFrame->setFixedSize(Sc(300), Sc(19));
    m_pSliderFrame->setAttribute(Qt::WA_TranslucentBackground);
    auto* grid = new QGridLayout(m_pSliderFrame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, Sc(7));
    grid->addWidget(m_pSliderImageLabel, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnMinimumWidth(2, Sc(12));
    grid->addWidget(m_pDeepScanLabel, 0, 3, Qt::AlignLeft | Qt::AlignVCenter);
    grid->setColumnStretch(4, 1);
}

void RecoverFromWdgt::ApplyDeepScanLabelSize()
{
    const int h = Sc(19);
    m_pDeepScanLabel->setMinimumWidth(0);
    m_pDeepScanLabel->setMaximumWidth(QWIDGETSIZE_MAX);
    if (gApp.bLangDE)
        m_pDeepScanLabel->setFixedSize(Sc(160), h);
    else if (gApp.bLangFR)
        m_pDeepScanLabel->setFixedSize(Sc(220), h);
    else if (gApp.bLangES)
        m_pDeepScanLabel->setFixedSize(Sc(210), h);
    else if (gApp.bLangIT)
        m_pDeepScanLabel->setFixedHeight(h);
    else
        m_pDeepScanLabel->setFixedSize(Sc(120), h);
}

void RecoverFromWdgt::CreatePageLayout()
{
    auto* title = new QGridLayout;
    title->addWidget(m_pRecoverFromLabel, 0, 0);
    title->setColumnStretch(1, 1);

    auto* content = new QGridLayout;
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(title, 1, 0);
    content->setRowMinimumHeight(2, Sc(30));
    content->addLayout(m_pConnectedSection, 3, 0);
    content->addLayout(m_pDisksSection, 4, 0);
    content->setRowStretch(5, 1);
    content->addWidget(m_pSliderFrame, 6, 0);
    content->setRowMinimumHeight(6, Sc(19));
    content->setRowMinimumHeight(7, Sc(40));

    const pageframe::Parts parts = pageframe::Frame(this, content, {title}, {nullptr, false});
    m_pSpacerLabel = parts.spacer;
    m_pBackgroundLabel = parts.background;
}

void RecoverFromWdgt::ConnectPageSignals()
{
    connect(&m_threadLoad, &QThreadLoad::OnRefreshing, this, &RecoverFromWdgt::OnDriveRefreshingStart);
    connect(&m_threadLoad, &QThreadLoad::OnLoading, this, &RecoverFromWdgt::OnDriveRefreshingEnd);
    for (CustomListWidget* list : {m_pVolumeList, m_pDiskList}) {
        connect(list, &CustomListWidget::MousePressed, this, qOverload<>(&RecoverFromWdgt::OnMousePressed));
        for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
            bar->setContextMenuPolicy(Qt::NoContextMenu);
            connect(bar, &QScrollBar::sliderPressed, this, qOverload<>(&RecoverFromWdgt::OnMousePressed));
            connect(bar, &QScrollBar::valueChanged, this, &RecoverFromWdgt::OnSliderMoved);
        }
    }
}

// ---- Tiles ---------------------------------------------------------------------------

void RecoverFromWdgt::FillVolumeTiles()
{
    CCDInfo* info = gApp.pCDInfo.get();
    VolumeTileRules rules;
    // On this system the mount point stands where a drive letter would.
    const QString desktopMount = DesktopMountPoint();
    rules.systemVolume = [desktopMount](const QString& mount) {
        return !desktopMount.isEmpty() && mount == desktopMount;
    };
    if (info)
        for (const auto& rec : info->Drives())
            rules.tilesAfter += rec->mediumPresent ? 1 : 0;
    for (CustomVolumeButton* tile : FillVolumeTileList(m_pVolumeList, rules))
        ConnectVolumeTile(tile);
    nRemovableVolumeCount += uint32_t(RemovableVolumeCount());
    const QSize cell(TileCellWidth(gApp.fScaleFactor), TileCellHeight(gApp.fScaleFactor));
    FillOpticalTiles(Roboto(10), Roboto(gApp.bLangHI ? 8 : 9), cell);
    m_pVolumeList->viewport()->update();
}

void RecoverFromWdgt::ConnectVolumeTile(CustomVolumeButton* tile)
{
    connect(tile->m_pCheckButton, &MyButton::MousePressed, this, qOverload<>(&RecoverFromWdgt::OnMousePressed));
    connect(tile, qOverload<QString>(&CustomVolumeButton::MousePressed), this,
            qOverload<const QString&>(&RecoverFromWdgt::OnMousePressed));
    connect(tile, &CustomVolumeButton::OnItemClicked, this, &RecoverFromWdgt::OnButtonItemClicked);
    connect(tile, &CustomVolumeButton::OnMouseEnter, this, &RecoverFromWdgt::OnMouseEntered);
    connect(tile, &CustomVolumeButton::OnMouseLeave, this, &RecoverFromWdgt::OnMouseLeaved);
}

void RecoverFromWdgt::FillOpticalTiles(const QFont& nameFont, const QFont& sizeFont, const QSize& cell)
{
    CCDInfo* info = gApp.pCDInfo.get();
    if (!info)
        return;
    nOpticalDriveCount = uint32_t(info->Drives().size());
    for (const auto& rec : info->Drives()) {
        if (!rec->mediumPresent)
            continue;
        // "DVD Drive (sr0) LABEL": the device node (or the image standing for
        // the drive) where a drive letter would be.
        const QString label = rec->sessions.empty() ? QString() : rec->sessions.back().volumeLabel.trimmed();
        const bool blank = rec->noReadableMedium || rec->sessions.empty();
        const QString name = (rec->deviceType.isEmpty() ? QStringLiteral("DVD") : rec->deviceType) + QLatin1Char(' ') + tr("Drive") +
                             QStringLiteral(" (%1) ").arg(QFileInfo(rec->sourcePath).fileName()) + (blank ? tr("Blank Media") : label);
        auto* item = new QListWidgetItem(m_pVolumeList);
        auto* tile = new CustomVolumeButton(0, m_pVolumeList);
        m_pVolumeList->setItemWidget(item, tile);
        m_pVolumeList->setSpacing(0);
        m_pVolumeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tile->setCheckable(true);
        tile->setChecked(false);
        tile->SetDriveId(QString::number(rec->driveIndex));
        tile->SetOpticalDrive(1);
        const uint64_t size = uint64_t(std::max<int64_t>(rec->capacity, 0));
        tile->SetOpticalDriveData(size);
        tile->setAccessibleName(name);
        SetTileMarkIcon(tile, "img_Unselect.png");
        const QString image = ThemedImage("Res", gApp.nThemeCode, QStringLiteral("img_DriveLayout_DVD.png"));
        if (!image.isEmpty())
            tile->m_pIconLabel->setPixmap(QPixmap(image));
        tile->m_pNameLabel->setFont(nameFont);
        tile->m_pNameLabel->SetFullText(name);
        tile->m_pNameLabel->setToolTip(name);
        tile->m_pDetailLabel->setFont(sizeFont);
        // Half the medium counts as free: the bar shows it half full.
        const uint64_t half = size / 2;
        tile->m_pDetailLabel->setText(SizeText(half, size));
        const uint64_t percent = size ? (size - half) * 100 / size : 0;
        tile->m_pGapLabel->setAutoFillBackground(true);
        tile->m_pGapLabel->setStyleSheet(UsageBarSheet(float(percent) / 100.0f, gApp.nThemeCode));
        m_pVolumeList->setGridSize(cell);
        item->setSizeHint(cell);
        ConnectVolumeTile(tile);
    }
}

void RecoverFromWdgt::FillDiskTiles()
{
    // The old tiles go with their menus; their actions go now.
    qDeleteAll(m_driveInfoActions);
    m_driveInfoActions.clear();
    for (CustomHardDriveButton* tile : FillDiskTileList(m_pDiskList, 0)) {
        DriveInfoPopupMenu* menu =
            AttachDriveInfoMenu(tile, tile->GetDriveNumber().toUInt(), this, m_driveInfoActions);
        connect(menu, qOverload<uint>(&DriveInfoPopupMenu::OnAboutToShow), this, &RecoverFromWdgt::DriveInfoMenu);
        connect(tile, qOverload<>(&CustomHardDriveButton::MousePressed), this,
                qOverload<>(&RecoverFromWdgt::OnMousePressed));
        connect(tile, &CustomHardDriveButton::OnItemClicked, this, &RecoverFromWdgt::OnButtonItemClicked);
        connect(tile, &CustomHardDriveButton::OnMouseEnter, this, &RecoverFromWdgt::OnMouseEntered);
        connect(tile, &CustomHardDriveButton::OnMouseLeave, this, &RecoverFromWdgt::OnMouseLeaved);
        connect(tile, qOverload<QString>(&CustomHardDriveButton::MousePressed), this,
                qOverload<const QString&>(&RecoverFromWdgt::OnMousePressed));
    }
    m_pDiskList->viewport()->update();
}

QList<CustomVolumeButton*> RecoverFromWdgt::VolumeTiles() const
{
    return TilesOf<CustomVolumeButton>(m_pVolumeList);
}

QList<CustomHardDriveButton*> RecoverFromWdgt::DiskTiles() const
{
    return TilesOf<CustomHardDriveButton>(m_pDiskList);
}

void RecoverFromWdgt::RefreshPage()
{
    // Entering the page again after a scan started from the removable-media
    // prompt, which hid the page.
    if (isHidden())
        show();
    nRemovableVolumeCount = 0;
    gApp.pSelectedDrive = nullptr;
    FillVolumeTiles();
    FillDiskTiles();
}

// ---- Refresh ---------------------------------------------------------------------------

QRect RecoverFromWdgt::CentreRect() const
{
    if (m_centre)
        return m_centre();
    return window()->geometry();
}

// The check of a BitLocker-encrypted volume before a scan
// (BitLockerVolumeCheck.h): the volume is read through the disk that holds it.
bool RecoverFromWdgt::ValidateBitLockerVolume(QWidget* parent)
{
    return RunBitLockerVolumeCheck(parent, BitLockerCheckSource::Drive, CentreRect());
}

void RecoverFromWdgt::OnDriveRefresh()
{
    if (isVisible() && !m_threadLoad.isRunning())
        m_threadLoad.start(QThread::InheritPriority);
}

void RecoverFromWdgt::OnDriveRefreshingStart()
{
    if (!isVisible())
        return;
    m_pRefreshDlg = ShowRefreshWait(m_pRefreshDlg, this, CentreRect(), tr("Refreshing drive list, Please wait..."),
                                    tr("Refreshing drive"));
}

void RecoverFromWdgt::OnDriveRefreshingEnd()
{
    if (!isVisible()) {
        if (m_pRefreshDlg)
            m_pRefreshDlg->OnWaitFinished();
        return;
    }
    HideDeepScanSlider();
    RefreshPage();
    if (m_pRefreshDlg) {
        m_pRefreshDlg->StopAnimation();
        m_pRefreshDlg->hide();
    }
    gApp.bRemovablePromptAnswered = 0;
    if (gApp.nProductCode == kProductZudevOrorudod)
        OfferRemovableRecovery();
}

// ---- Choosing the source ---------------------------------------------------------------

namespace {

// An optical drive's tile: the drive record of that index and medium size
// becomes the chosen drive; the disc readers of the last scan go.
bool ChooseOpticalDrive(const QString& id, uint64_t mediumSize)
{
    CCDInfo* info = gApp.pCDInfo.get();
    if (!info)
        return false;
    const int index = id.trimmed().toInt();
    for (const auto& rec : info->Drives()) {
        if (rec->driveIndex != index || uint64_t(std::max<int64_t>(rec->capacity, 0)) != mediumSize)
            continue;
        gApp.bOpticalDriveSelected = 1;
        info->ChooseDrive(rec.get());
        if (CDFilesys* fs = gApp.pCurrentFileSys.get())
            fs->ReleaseDiscData();
        gApp.pCurrentFileSys.Reset();
        gApp.pUdfFileSys.Reset();
        gApp.pHfsDiscFileSys.Reset();
        return true;
    }
    return false;
}

} // namespace

void RecoverFromWdgt::OnButtonItemClicked(const QString& strID)
{
    if (gApp.bScanThreadRunning)
        return;
    gApp.bOpticalDriveSelected = 0;
    const uint32_t id = TileNodeId(strID);
    const QList<CustomVolumeButton*> volumes = VolumeTiles();
    const QList<CustomHardDriveButton*> disks = DiskTiles();
    QList<QPushButton*> allTiles;
    for (CustomVolumeButton* tile : volumes)
        allTiles << tile;
    for (CustomHardDriveButton* tile : disks)
        allTiles << tile;
    for (QPushButton* tile : allTiles) {
        if (TileNodeId(TileId(tile)) == id)
            continue;
        tile->setChecked(false);
        if (QAbstractButton* mark = TileMark(tile))
            mark->setChecked(false);
        SetTileMarkIcon(tile, "img_Unselect.png");
    }
    HideDeepScanSlider();
    gApp.pSelectedDrive = nullptr;

    bool decided = false;
    for (CustomVolumeButton* tile : volumes) {
        if (!tile->isChecked()) {
            SetTileMarkIcon(tile, "img_Unselect.png");
            continue;
        }
        if (TileNodeId(tile->GetDriveId()) != id)
            continue;
        SetTileMarkIcon(tile, "img_Select.png");
        if (tile->IsOpticalDrive()) {
            decided = ChooseOpticalDrive(tile->GetDriveId(), tile->GetOpticalDriveData());
            break;
        }
        DriveNode* node = TileNode(id, true);
        if (!node)
            break;
        gApp.pSelectedDrive = node;
        const VolumeRecord* v = VolumeOf(node);
        // A volume of unknown file system stays unknown: the scan start sends
        // it to the deep scan rather than reading it as FAT.
        if (v->rawVolumeMarker == 16 && v->family == uint8_t(VolumeFamily::Fat))
            HideDeepScanSlider();
        else
            ShowDeepScanSlider();
        decided = true;
        break;
    }
    if (!decided) {
        gApp.pSelectedDrive = nullptr;
        bool found = false;
        for (CustomHardDriveButton* tile : disks) {
            if (!tile->isChecked()) {
                SetTileMarkIcon(tile, "img_Unselect.png");
                continue;
            }
            if (found || TileNodeId(tile->GetDriveNumber()) != id)
                continue;
            found = true;
            SetTileMarkIcon(tile, "img_Select.png");
            if (DriveNode* node = TileNode(id, false))
                gApp.pSelectedDrive = node;
        }
    }
    RaiseOpenPopups();
}

void RecoverFromWdgt::OnMouseEntered(const QString& strSelectedDriveID)
{
    ShowTileHover(m_pVolumeList, m_pDiskList, TileNodeId(strSelectedDriveID), "RecoverFromWdgt");
}

void RecoverFromWdgt::OnMouseLeaved(const QString& strSelectedDriveID)
{
    ShowTileRest(m_pVolumeList, m_pDiskList, TileNodeId(strSelectedDriveID));
}

void RecoverFromWdgt::OnMousePressed(const QString& strSelectedDriveID)
{
    OnMouseLeaved(strSelectedDriveID);
    RaiseOpenPopups();
}

void RecoverFromWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

void RecoverFromWdgt::OnSliderMoved(int)
{
    RaiseOpenPopups();
}

void RecoverFromWdgt::OnDrivesFocous()
{
    gApp.pSelectedDrive = nullptr;
}

void RecoverFromWdgt::DriveInfoMenu(unsigned int n)
{
    RaiseOpenPopups();
    ShowDriveDetails(m_driveInfoActions, n, gApp.pDriveListHead);
    // Whether or not there was anything to show, the tile whose popup opens
    // loses its hover look.
    OnMouseLeaved(QString::number(n));
    for (CustomHardDriveButton* tile : DiskTiles())
        if (TileNodeId(tile->GetDriveNumber()) == n) {
            tile->m_pFrameLabel->clear();
            break;
        }
}

bool RecoverFromWdgt::CheckSourceSelected()
{
    gApp.bSourceIsFile = 0;
    if (m_clearLocation)
        m_clearLocation();
    gApp.nScanLocation = 0;
    if (!gApp.bOpticalDriveSelected && !gApp.pSelectedDrive) {
        ShowSmallMessage(2, QString(), tr("Choose a source to scan for data."), 1, CentreRect(), window());
        return false;
    }
    // An encrypted volume is unlocked first; its check decides.
    const DriveNode* node = gApp.pSelectedDrive;
    if (!gApp.bOpticalDriveSelected && node && node->record && !IsDiskKind(node->kind)
        && (node->kind == 1 || node->kind == 7 || node->kind == 10) && VolumeOf(node)->bitLockerFlag == 1)
        return ValidateBitLockerVolume(this);
    return true;
}

bool RecoverFromWdgt::StartScan()
{
    // A drive-list refresh that is still reading the disks ends first: its
    // reads go through the routing that the scan's start sets.
    if (m_threadLoad.isRunning())
        m_threadLoad.wait();
    if (!CheckSourceSelected())
        return false;
    if (m_scanStarter)
        m_scanStarter();
    return true;
}

void RecoverFromWdgt::OnStartScanClicked()
{
    hide();
    // A refused check leaves the page where it was instead of no page at all.
    if (!StartScan())
        show();
}

// ---- Deep Scan switch ------------------------------------------------------------------

void RecoverFromWdgt::OnSetSliderImage()
{
    const bool on = m_pSlider->value() >= 50;
    m_pDeepScanLabel->setText(tr("Deep Scan"));
    if (const char* folder = ThemeFolderName()) {
        const QString base = QStringLiteral(":/images/Res/%1/").arg(QLatin1String(folder));
        // The pictures named ...Off show the switched-on look.
        const QString handle = base + (on ? QStringLiteral("img_SliderOff.png") : QStringLiteral("img_SliderOn.png"));
        m_pSliderImageLabel->setPixmap(
            QPixmap(base + (on ? QStringLiteral("img_SliderOffBackground.png") : QStringLiteral("img_SliderOnBackground.png"))));
        const QString n = QString::number(double(19.0f * gApp.fScaleFactor), 'g', 6);
        m_pSlider->setStyleSheet(QStringLiteral("QSlider{background-color: transparent; border: 0px}")
                                 + QStringLiteral("QSlider::groove:horizontal {border: 1px;height: ") + n
                                 + QStringLiteral("px;}") + QStringLiteral("QSlider::handle:horizontal {image: url(")
                                 + handle + QStringLiteral(");width: ") + n + QStringLiteral("px; height:") + n
                                 + QStringLiteral("px; margin: -5px 0;border-radius: 0px;}"));
    }
    m_pSlider->setValue(on ? 100 : 0);
    gApp.bDeepScan = on ? 1 : 0;
}

void RecoverFromWdgt::ResetDeepScanSwitch()
{
    gApp.bDeepScan = 1;
    m_pSlider->setValue(100);
}

void RecoverFromWdgt::HideDeepScanSlider()
{
    if (gApp.nProductCode != 16 && gApp.nProductCode != kProductZudevOrorudod)
        return;
    m_pSliderImageLabel->hide();
    m_pDeepScanLabel->hide();
}

void RecoverFromWdgt::ShowDeepScanSlider()
{
    if (gApp.nProductCode != 16 && gApp.nProductCode != kProductZudevOrorudod)
        return;
    SetSliderLabelPalette();
    m_pSliderImageLabel->show();
    m_pDeepScanLabel->show();
}

void RecoverFromWdgt::EnterPage()
{
    ResetDeepScanSwitch();
    OnSetSliderImage();
    HideDeepScanSlider();
}

// ---- Removable-media prompt ------------------------------------------------------------

void RecoverFromWdgt::CheckRemovableMedia()
{
    if (gApp.nProductCode == kProductZudevOrorudod && gApp.bRemovablePromptAnswered == 0)
        OfferRemovableRecovery();
}

void RecoverFromWdgt::OfferRemovableRecovery()
{
    if (nRemovableVolumeCount != 1)
        return;
    gApp.bSourceIsFile = 0;
    DriveNode* found = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n && !found; n = n->next) {
        if (n->kind != 1 || !n->record)
            continue;
        const VolumeRecord* v = VolumeOf(n);
        if (Text16(v->driveTypeText, sizeof v->driveTypeText).left(32).contains(QLatin1String("REMOVABLE"), Qt::CaseInsensitive))
            found = n;
    }
    if (!found)
        return;
    gApp.pSelectedDrive = found;
    const VolumeRecord* v = VolumeOf(found);
    const int pageId = PageTheme::CurrentPageId();
    QRemovableRecovery prompt(pageId, this);
    prompt.SetDrive(ShownVolumeLabel(Text16(v->label, sizeof v->label)), Text16(v->sizeText, sizeof v->sizeText),
                    Text16(v->fileSystemName, sizeof v->fileSystemName).left(32));
    const QRect centre = CentreRect();
    prompt.move(centre.x() + (centre.width() - prompt.width()) / 2, centre.y() + (centre.height() - prompt.height()) / 2);
    // Scan Now starts the scan once the prompt's modal loop has ended, not
    // inside it.
    bool startScan = false;
    connect(&prompt, &QRemovableRecovery::StartRecovery, this, [&startScan] { startScan = true; });
    connect(&prompt, &QRemovableRecovery::ShowAllDrives, this, &RecoverFromWdgt::OnDrivesFocous);
    if (m_promptRunner)
        m_promptRunner(prompt);
    else
        prompt.exec();
    if (startScan)
        OnStartScanClicked();
}

// ---- Theme and language ----------------------------------------------------------------

void RecoverFromWdgt::SetTextPalette()
{
    const int grey = gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : gApp.nThemeCode == 1 ? 19 : 0;
    for (QLabel* label : {m_pRecoverFromLabel, m_pConnectedDrivesLabel, m_pPhysicalDisksLabel})
        if (label)
            SetGrey(label, grey);
}

void RecoverFromWdgt::SetScrollBarStyle()
{
    const QString sheet =
        gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3 ? PageTheme::GetPageScrollBarStyle(2) : QString();
    for (CustomListWidget* list : {m_pVolumeList, m_pDiskList})
        if (list) {
            list->verticalScrollBar()->setStyleSheet(sheet);
            list->horizontalScrollBar()->setStyleSheet(sheet);
        }
}

void RecoverFromWdgt::SetSliderLabelPalette()
{
    const int grey = gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : gApp.nThemeCode == 1 ? 80 : 0;
    if (m_pDeepScanLabel)
        SetGrey(m_pDeepScanLabel, grey);
}

void RecoverFromWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pRecoverFromLabel) {
        setWindowTitle(QString());
        m_pRecoverFromLabel->setText(tr("Recover From"));
        m_pConnectedDrivesLabel->setText(tr("Connected Drives"));
        m_pPhysicalDisksLabel->setText(tr("Physical Disks"));
        m_pVolumeList->setAccessibleName(m_pConnectedDrivesLabel->text());
        m_pDiskList->setAccessibleName(m_pPhysicalDisksLabel->text());
        m_pDeepScanLabel->setText(tr("Deep Scan"));
        ApplyDeepScanLabelSize();
    }
    QMainWindow::changeEvent(event);
}

#include "moc_RecoverFromWdgt.cpp"
