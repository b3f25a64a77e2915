#include "recovery/ui/imaging/CreateImageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/ImageDestination.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/imaging/DriveTileLists.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/imaging/SelectRegionDlg.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DriveInfoWidgetAction.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/imaging/SegmentRange.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QProgressBar>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStorageInfo>

using namespace imagingui;
using namespace SourceTiles;


CreateImageWdgt::CreateImageWdgt(QWidget* parent) : QMainWindow(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CreateImageWidget"));
    resize(1050, 553);
    setMinimumSize(1050, 553);
    setWindowTitle(QString());
    CreateWidgets();
    ApplyPalette();
    ApplyScrollBarStyle();
    ApplyImages();
    m_pSegmentDlg = new SelectRegionDlg();
    m_pSegmentDlg->CreateSpanSlider();
    m_pSegmentDlg->hide();
    connect(&m_threadLoad, &QThreadLoad::OnRefreshing, this, &CreateImageWdgt::OnDriveRefreshingStart);
    connect(&m_threadLoad, &QThreadLoad::OnLoading, this, &CreateImageWdgt::OnDriveRefreshingEnd);
    for (CustomListWidget* list : {m_pVolumeList, m_pDiskList}) {
        connect(list, &CustomListWidget::MousePressed, this, &CreateImageWdgt::OnMousePressed);
        for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
            bar->setContextMenuPolicy(Qt::NoContextMenu);
            connect(bar, &QScrollBar::sliderPressed, this, &CreateImageWdgt::OnMousePressed);
            connect(bar, &QScrollBar::valueChanged, this, &CreateImageWdgt::OnSliderMoved);
        }
    }
    connect(m_pAdvancedButton, &LinkTileButton::MousePressed, this, &CreateImageWdgt::OnMousePressed);
    connect(m_pAdvancedButton, &LinkTileButton::OnItemClicked, this, &CreateImageWdgt::OnAdvanceSettings);
    Retranslate();
    ClearChoice();
    setWindowFlags(Qt::FramelessWindowHint);
}

CreateImageWdgt::~CreateImageWdgt()
{
    delete m_pSegmentDlg;
}

void CreateImageWdgt::CreateWidgets()
{
    auto label = [this](const char* name, int height, int points) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFixedHeight(Sc(height));
        l->setFont(Roboto(points));
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    m_pPageTitleLabel = label("PageTitleLabel", 30, 16);
    m_pPageTitleLabel->setAlignment(Qt::AlignCenter);
    m_pVolumesLabel = label("VolumesLabel", 24, 12);
    m_pDisksLabel = label("DisksLabel", 24, 12);
    m_pVolumeList = new CustomListWidget(this);
    m_pVolumeList->setObjectName(QStringLiteral("VolumeList"));
    m_pDiskList = new CustomListWidget(this);
    m_pDiskList->setObjectName(QStringLiteral("DiskList"));
    SetupTileList(m_pVolumeList);
    SetupTileList(m_pDiskList);
    m_pAdvancedButton = new CustomAdvancedSettingsButton(this);
    m_pAdvancedButton->setObjectName(QStringLiteral("SegmentButton"));
    m_pAdvancedButton->m_pTextLabel->setFont(Roboto(10));

    auto* title = new QGridLayout;
    title->addWidget(m_pPageTitleLabel, 0, 0);
    title->setColumnStretch(1, 1);
    auto* volumeHead = new QGridLayout;
    volumeHead->addWidget(m_pVolumesLabel, 0, 0, Qt::AlignLeft);
    volumeHead->setColumnStretch(1, 1);
    volumeHead->addWidget(m_pAdvancedButton, 0, 2, Qt::AlignRight);

    auto* content = new QGridLayout;
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(title, 1, 0);
    content->setRowMinimumHeight(2, Sc(30));
    content->addLayout(volumeHead, 3, 0);
    content->setRowMinimumHeight(4, Sc(10));
    content->addWidget(m_pVolumeList, 5, 0, Qt::AlignLeft);
    content->addWidget(m_pDisksLabel, 6, 0, Qt::AlignLeft);
    content->setRowMinimumHeight(7, Sc(10));
    content->addWidget(m_pDiskList, 8, 0, Qt::AlignLeft);
    content->setRowStretch(9, 1);
    content->setRowMinimumHeight(10, Sc(40));

    m_pSpacerLabel = new QLabel(this);
    m_pSpacerLabel->setFixedSize(Sc(30), Sc(1));
    m_pSpacerLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pSpacerLabel->hide();
    auto* outer = new QGridLayout;
    outer->setColumnMinimumWidth(0, Sc(260));
    outer->addWidget(m_pSpacerLabel, 0, 1);
    outer->addLayout(content, 0, 2);
    outer->setColumnMinimumWidth(3, Sc(40));
    for (QGridLayout* grid : {title, volumeHead, content, outer}) {
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
    }
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("BackgroundLabel"));
    background->setScaledContents(true);
    background->setAttribute(Qt::WA_TranslucentBackground);
    background->setLayout(outer);
    setCentralWidget(background);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CreateImageWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pPageTitleLabel->setText(tr("Create Image"));
    m_pDisksLabel->setText(tr("Physical Disks"));
    m_pVolumesLabel->setText(tr("Connected Drives"));
    m_pDiskList->setAccessibleName(m_pDisksLabel->text());
    m_pVolumeList->setAccessibleName(m_pVolumesLabel->text());
    m_pAdvancedButton->m_pTextLabel->setText(tr("Select Disk Segment"));
    m_pAdvancedButton->setAccessibleName(tr("Select Disk Segment"));
}

void CreateImageWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pPageTitleLabel)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void CreateImageWdgt::ApplyPalette()
{
    const int grey = gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : gApp.nThemeCode == 1 ? 19 : 0;
    for (QLabel* l : {m_pPageTitleLabel, m_pDisksLabel, m_pVolumesLabel, m_pAdvancedButton->m_pTextLabel})
        SetTextGrey(l, grey);
}

void CreateImageWdgt::ApplyImages()
{
    const QString picture = ThemedImage("Res", gApp.nThemeCode, QStringLiteral("img_AdvancedSettings.png"));
    m_pAdvancedButton->m_pImageLabel->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    FillVolumeTiles();
    FillDiskTiles();
}

void CreateImageWdgt::ApplyScrollBarStyle()
{
    const QString sheet =
        gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3 ? PageTheme::GetPageScrollBarStyle(5) : QString();
    for (CustomListWidget* list : {m_pVolumeList, m_pDiskList}) {
        list->verticalScrollBar()->setStyleSheet(sheet);
        list->horizontalScrollBar()->setStyleSheet(sheet);
    }
}

// ---- Tiles --------------------------------------------------------------------------------

void CreateImageWdgt::SetMarkIcon(QWidget* tile, const char* image) { SetTileMarkIcon(tile, image); }

void CreateImageWdgt::FillVolumeTiles()
{
    for (CustomVolumeButton* tile : FillVolumeTileList(m_pVolumeList)) {
        connect(tile->m_pCheckButton, &MyButton::MousePressed, this, &CreateImageWdgt::OnMousePressed);
        connect(tile, &CustomVolumeButton::OnItemClicked, this, &CreateImageWdgt::OnButtonItemClicked);
        connect(tile, &CustomVolumeButton::OnMouseEnter, this, &CreateImageWdgt::OnMouseEntered);
        connect(tile, &CustomVolumeButton::OnMouseLeave, this, &CreateImageWdgt::OnMouseLeaved);
    }
}

void CreateImageWdgt::FillDiskTiles()
{
    // The old tiles go with their menus; their actions go now.
    qDeleteAll(m_lstInfoActions);
    m_lstInfoActions.clear();
    for (CustomHardDriveButton* tile : FillDiskTileList(m_pDiskList, Qt::ElideRight)) {
        AddDriveInfoMenu(tile, tile->GetDriveNumber().toUInt());
        connect(tile, qOverload<>(&CustomHardDriveButton::MousePressed), this, &CreateImageWdgt::OnMousePressed);
        connect(tile, &CustomHardDriveButton::OnItemClicked, this, &CreateImageWdgt::OnButtonItemClicked);
        connect(tile, &CustomHardDriveButton::OnMouseEnter, this, &CreateImageWdgt::OnMouseEntered);
        connect(tile, &CustomHardDriveButton::OnMouseLeave, this, &CreateImageWdgt::OnMouseLeaved);
    }
}

// The tile's info button opens a menu whose one action shows the disk's
// details, written whenever the menu is about to show.
void CreateImageWdgt::AddDriveInfoMenu(CustomHardDriveButton* tile, uint32_t driveNumber)
{
    auto* action = new DriveInfoWidgetAction(0, this);
    action->SetDriveNumber(driveNumber);
    action->setDefaultWidget(action->createWidget(this));
    m_lstInfoActions.append(action);
    auto* menu = new DriveInfoPopupMenu(tile, tile);
    menu->setFont(Roboto(10));
    menu->SetDriveNumber(driveNumber);
    menu->addAction(action);
    tile->m_pInfoButton->setMenu(menu);
    tile->m_pInfoButton->setStyleSheet(tile->m_pInfoButton->styleSheet()
                                       + QStringLiteral("QPushButton::menu-indicator{image: none;width: 0px;}"));
    connect(menu, qOverload<uint>(&DriveInfoPopupMenu::OnAboutToShow), this, &CreateImageWdgt::DriveInfoMenu);
}

void CreateImageWdgt::DriveInfoMenu(unsigned int n)
{
    RaiseOpenPopups();
    // The tiles of a refresh under way stand for the list being replaced.
    if (!m_refreshing)
        ShowDriveDetails(m_lstInfoActions, n, gApp.pDriveListHead);
}

QList<CustomVolumeButton*> CreateImageWdgt::VolumeTiles() const
{
    return TilesOf<CustomVolumeButton>(m_pVolumeList);
}

QList<CustomHardDriveButton*> CreateImageWdgt::DiskTiles() const
{
    return TilesOf<CustomHardDriveButton>(m_pDiskList);
}

void CreateImageWdgt::OnMouseEntered(const QString& strSelectedDriveID)
{
    bool ok = false;
    const uint32_t id = strSelectedDriveID.toUInt(&ok);
    if (ok && !m_refreshing)
        ShowTileHover(m_pVolumeList, m_pDiskList, id, "CreateImageWdgt");
}

void CreateImageWdgt::OnMouseLeaved(const QString& strSelectedDriveID)
{
    ShowTileRest(m_pVolumeList, m_pDiskList, strSelectedDriveID.toUInt());
}

// ---- Choosing -------------------------------------------------------------------------------

void CreateImageWdgt::ClearChoice()
{
    gApp.pSelectedDrive = nullptr;
    m_pAdvancedButton->setEnabled(false);
    m_pAdvancedButton->m_pImageLabel->hide();
    m_pAdvancedButton->m_pTextLabel->hide();
}

void CreateImageWdgt::OnButtonItemClicked(const QString& strID)
{
    // A refresh under way is rebuilding the list the tiles stand for.
    if (gApp.bScanThreadRunning || m_refreshing)
        return;
    gApp.bSegmentRangeStale = 1;
    gApp.bOpticalDriveSelected = 0;
    const uint32_t id = TileNodeId(strID);
    QList<QPushButton*> tiles;
    for (CustomVolumeButton* t : VolumeTiles())
        tiles << t;
    for (CustomHardDriveButton* t : DiskTiles())
        tiles << t;
    for (QPushButton* tile : tiles) {
        const QString tileId = qobject_cast<CustomVolumeButton*>(tile)
                                   ? static_cast<CustomVolumeButton*>(tile)->GetDriveId()
                                   : static_cast<CustomHardDriveButton*>(tile)->GetDriveNumber();
        if (TileNodeId(tileId) == id)
            continue;
        tile->setChecked(false);
        if (QAbstractButton* mark = TileMark(tile))
            mark->setChecked(false);
        SetMarkIcon(tile, "img_Unselect.png");
    }
    ClearChoice();

    DriveNode* source = nullptr;
    bool volume = false;
    for (CustomVolumeButton* tile : VolumeTiles()) {
        if (!tile->isChecked() || tile->IsOpticalDrive() || TileNodeId(tile->GetDriveId()) != id)
            continue;
        SetMarkIcon(tile, "img_Select.png");
        if (id != 10000)
            source = TileNode(id, true);
        volume = source != nullptr;
        break;
    }
    if (!source) {
        bool found = false;
        for (CustomHardDriveButton* tile : DiskTiles()) {
            if (!tile->isChecked()) {
                SetMarkIcon(tile, "img_Unselect.png");
                continue;
            }
            if (found || TileNodeId(tile->GetDriveNumber()) != id)
                continue;
            found = true;
            SetMarkIcon(tile, "img_Select.png");
            source = TileNode(id, false);
        }
    }
    if (source) {
        gApp.pSelectedDrive = source;
        // The choice only reads the records: a volume of unknown family stays
        // so (the drive list is never changed by a click).
        if (volume) {
            const VolumeRecord* v = VolumeOf(source);
            gApp.nSourceFirstSector = int64_t(v->firstSector);
            gApp.nSourceLastSector = int64_t(v->lastSector);
        } else {
            gApp.nSourceFirstSector = 0;
            gApp.nSourceLastSector = int64_t(DiskOf(source)->sectorCount);
        }
        gApp.nSegmentFirstSector = gApp.nSourceFirstSector;
        gApp.nSegmentLastSector = segment::LastSectorOf(gApp.nSourceFirstSector, gApp.nSourceLastSector);
        m_pAdvancedButton->setEnabled(true);
        m_pAdvancedButton->m_pImageLabel->show();
        m_pAdvancedButton->m_pTextLabel->show();
    }
    RaiseOpenPopups();
}

void CreateImageWdgt::OnAdvanceSettings()
{
    if (!gApp.pSelectedDrive)
        return;
    CenterWidgetInRect(m_pSegmentDlg, CentreRect(this));
    m_pSegmentDlg->ApplyBackground();
    m_pSegmentDlg->ApplyTextPalette();
    m_pSegmentDlg->ApplyLabelPalette();
    m_pSegmentDlg->ApplyImages();
    m_pSegmentDlg->show();
    if (gApp.bSegmentRangeStale)
        m_pSegmentDlg->SetSectorRange();
}

void CreateImageWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

void CreateImageWdgt::OnSliderMoved(int)
{
    RaiseOpenPopups();
}

// ---- Refresh and reset ------------------------------------------------------------------------

void CreateImageWdgt::OnDriveRefresh()
{
    if (isVisible() && !m_threadLoad.isRunning())
        m_threadLoad.start(QThread::InheritPriority);
}

void CreateImageWdgt::OnDriveRefreshingStart()
{
    if (!isVisible())
        return;
    // The tiles and the choice stand for the list about to be freed.
    m_refreshing = true;
    ClearChoice();
    for (CustomVolumeButton* t : VolumeTiles())
        t->setChecked(false);
    for (CustomHardDriveButton* t : DiskTiles())
        t->setChecked(false);
    const int pageId = PageTheme::CurrentPageId();
    if (m_pRefreshDlg)
        m_pRefreshDlg->deleteLater();
    m_pRefreshDlg = new ProgressDlg(pageId, window());
    CenterWidgetInRect(m_pRefreshDlg, CentreRect(this));
    m_pRefreshDlg->SetPageStyle(pageId);
    m_pRefreshDlg->progressBar->reset();
    m_pRefreshDlg->progressBar->hide();
    m_pRefreshDlg->InfoLabel->setText(tr("Refreshing drive list, Please wait..."));
    m_pRefreshDlg->SetTitle(tr("Refreshing drive"));
    m_pRefreshDlg->StartAnimation();
    m_pRefreshDlg->SetTextPalette();
    m_pRefreshDlg->show();
}

void CreateImageWdgt::OnDriveRefreshingEnd()
{
    m_refreshing = false;
    if (!isVisible()) {
        if (m_pRefreshDlg)
            m_pRefreshDlg->hide();
        return;
    }
    gApp.bRemovablePromptAnswered = 0;
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    FillVolumeTiles();
    FillDiskTiles();
    if (m_pRefreshDlg) {
        m_pRefreshDlg->StopAnimation();
        m_pRefreshDlg->hide();
    }
}

void CreateImageWdgt::ResetSelection()
{
    gApp.bSourceIsFile = 0;
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    gApp.nSourceFirstSector = gApp.nSourceLastSector = 0;
    m_pSegmentDlg->SetSectorRange();
}

void CreateImageWdgt::ReloadDrives()
{
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    FillVolumeTiles();
    FillDiskTiles();
}

bool CreateImageWdgt::CheckSourceSelected()
{
    gApp.bSourceIsFile = 0;
    if (gApp.pSelectedDrive)
        return true;
    Notify(QString(), tr("Choose a source to create an image."));
    return false;
}

// ---- Destination -------------------------------------------------------------------------------

void CreateImageWdgt::Notify(const QString& title, const QString& text)
{
    if (m_notify) {
        m_notify(title, text);
        return;
    }
    ShowSmallMessage(kMessageIconInformation, title, text, 1, CentreRect(this), this);
}

QString CreateImageWdgt::GetImageSavePath()
{
    const DriveNode* source = gApp.pSelectedDrive;
    if (!source)
        return QString();
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        desktop = QDir::homePath();
    const QString proposed = desktop + QLatin1Char('/')
                             + diskimage::DefaultImageName(source, QDateTime::currentDateTime(), gApp.bLangJA != 0);
    QString chosen;
    if (m_choose)
        chosen = m_choose(proposed);
    else if (OwnFileDialog::PlatformDialogs())
        chosen =
            QFileDialog::getSaveFileName(this, tr("Creating Media Image to Save"), proposed, QStringLiteral("(*.img)"));
    else
        chosen = OwnFileDialog::SaveFileName(tr("Creating Media Image to Save"), proposed, QStringLiteral("(*.img)"));
    const QString path = diskimage::FinishImagePath(chosen);
    if (path.isEmpty())
        return QString();
    if (path.size() > diskimage::kMaxImagePathLength) {
        Notify(tr("Check File Path"), tr("Exceeded limit of file name or file location.") + QLatin1Char('\n')
                                          + tr("Please use short file name or file location to create image."));
        return QString();
    }
    const int64_t count = segment::EndOf(gApp.nSegmentLastSector) - gApp.nSegmentFirstSector;
    if (!CheckImageDestination(path, source, count > 0 ? uint64_t(count) : 0))
        return QString();
    return path;
}

bool CreateImageWdgt::CheckImageDestination(const QString& path, const DriveNode* source, uint64_t sectors)
{
    const diskimage::ImageDestinationCheck check = diskimage::CheckImageDestination(path, source, sectors);
    switch (check.verdict) {
    case DestinationVerdict::Accepted: return true;
    case DestinationVerdict::OnSource:
        Notify(
            tr("Invalid Destination"),
            source && IsDiskKind(source->kind)
                ? tr("You are trying to save the image on the disk being imaged. Select a different disk to proceed.")
                : tr("You are trying to save the image on the same partition. Select a different partition to "
                     "proceed."));
        return false;
    case DestinationVerdict::InsufficientSpace:
        Notify(tr("Insufficient Space"),
               tr("Insufficient space at selected destination path.") + QLatin1Char('\n') + tr("Required Space: ")
                   + gApp.FormatLargeSize(int64_t(std::min<uint64_t>(check.requiredBytes, INT64_MAX)))
                   + QStringLiteral(", ") + tr("Available Space: ")
                   + gApp.FormatLargeSize(int64_t(std::min<uint64_t>(check.availableBytes, INT64_MAX))));
        return false;
    case DestinationVerdict::Missing:
    case DestinationVerdict::NotWritable:
        Notify(tr("Invalid Destination"), tr("The selected folder cannot be written. Select a different folder."));
        return false;
    }
    return false;
}
