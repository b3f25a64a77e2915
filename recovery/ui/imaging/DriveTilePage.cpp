/*
 * Shows the drive list as tiles and keeps the one chosen source in gApp, where other code can read
 * it. A click on a tile reaches OnButtonItemClicked, which unchecks the other tiles, finds the
 * node by its number and writes the source's extent and the segment. The segment dialog may then
 * narrow that segment, and CheckChosen closes the dialog before the choice is used. A drive
 * refresh runs through m_refreshThread: its first signal drops the choice and blocks clicks, its
 * second rebuilds the tiles. As gApp is shared, a hidden page leaves the choice alone during a
 * refresh.
 */
#include "recovery/ui/imaging/DriveTilePage.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/SegmentRange.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/home/DriveTileLists.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/imaging/SelectRegionDlg.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DriveInfoWidgetAction.h"
#include "recovery/ui/widgets/PageFrame.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>

using namespace drivetiles;
using namespace imagingui;
using namespace SourceTiles;

// ClearChoice comes last because it uses the segment button. It also empties the shared choice in
// gApp, so constructing a page drops a source chosen elsewhere.
DriveTilePage::DriveTilePage(const char* objectName, int scrollSheet, QWidget* parent)
    : QMainWindow(parent), m_scrollSheet(scrollSheet)
{
    pageframe::Open(this, objectName);
    m_pVolumeList = new CustomListWidget(this);
    m_pVolumeList->setObjectName(QStringLiteral("VolumeList"));
    m_pDiskList = new CustomListWidget(this);
    m_pDiskList->setObjectName(QStringLiteral("DiskList"));
    SetupTileList(m_pVolumeList);
    SetupTileList(m_pDiskList);
    m_pSegmentButton = new CustomAdvancedSettingsButton(this);
    m_pSegmentButton->setObjectName(QStringLiteral("SegmentButton"));
    m_pSegmentButton->m_pTextLabel->setFont(Roboto(10));
    // Made without a parent, so Qt does not delete it with the page; the destructor does.
    m_pSegmentDialog = new SelectRegionDlg();
    m_pSegmentDialog->CreateSpanSlider();
    m_pSegmentDialog->hide();
    connect(&m_refreshThread, &QThreadLoad::OnRefreshing, this, &DriveTilePage::OnDriveRefreshingStart);
    connect(&m_refreshThread, &QThreadLoad::OnLoading, this, &DriveTilePage::OnDriveRefreshingEnd);
    for (CustomListWidget* list : {m_pVolumeList, m_pDiskList}) {
        connect(list, &CustomListWidget::MousePressed, this, &DriveTilePage::OnMousePressed);
        for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
            bar->setContextMenuPolicy(Qt::NoContextMenu);
            connect(bar, &QScrollBar::sliderPressed, this, &DriveTilePage::OnMousePressed);
            connect(bar, &QScrollBar::valueChanged, this, &DriveTilePage::OnSliderMoved);
        }
    }
    connect(m_pSegmentButton, &LinkTileButton::MousePressed, this, &DriveTilePage::OnMousePressed);
    connect(m_pSegmentButton, &LinkTileButton::OnItemClicked, this, &DriveTilePage::OnAdvanceSettings);
    ClearChoice();
}

DriveTilePage::~DriveTilePage()
{
    delete m_pSegmentDialog;
}

QString DriveTilePage::Tr(const char* text) const
{
    // className() is looked up at run time, so the context is the derived page's name: for a
    // CreateImageWdgt the texts are sought under "CreateImageWdgt". The texts passed here
    // therefore need a translation in the context of each derived page.
    return QCoreApplication::translate(metaObject()->className(), text);
}

QLabel* DriveTilePage::NewLabel(const char* name, int height, int points)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setFixedHeight(Sc(height));
    label->setFont(Roboto(points));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

void DriveTilePage::SetContent(QGridLayout* content, std::initializer_list<QGridLayout*> grids)
{
    m_pSpacerLabel = pageframe::Frame(this, content, grids).spacer;
}

// Leaving the page takes the segment as it stands, in sectors.
void DriveTilePage::hideEvent(QHideEvent* event)
{
    CloseSegmentDialog();
    QMainWindow::hideEvent(event);
}

void DriveTilePage::ApplyScrollBarStyle()
{
    // Other theme codes get an empty sheet, which also removes the one left by an earlier theme.
    const QString sheet =
        gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3 ? PageTheme::GetPageScrollBarStyle(m_scrollSheet) : QString();
    for (CustomListWidget* list : {m_pVolumeList, m_pDiskList}) {
        list->verticalScrollBar()->setStyleSheet(sheet);
        list->horizontalScrollBar()->setStyleSheet(sheet);
    }
}

// ---- Tiles --------------------------------------------------------------------------------

void DriveTilePage::FillTiles()
{
    // The tiles are new on each fill, so connecting them here never doubles a connection.
    for (CustomVolumeButton* tile : FillVolumeTileList(m_pVolumeList)) {
        connect(tile->m_pCheckButton, &MyButton::MousePressed, this, &DriveTilePage::OnMousePressed);
        connect(tile, &CustomVolumeButton::OnItemClicked, this, &DriveTilePage::OnButtonItemClicked);
        connect(tile, &CustomVolumeButton::OnMouseEnter, this, &DriveTilePage::OnMouseEntered);
        connect(tile, &CustomVolumeButton::OnMouseLeave, this, &DriveTilePage::OnMouseLeaved);
    }
    m_pVolumeList->viewport()->update();
    // The old tiles went with their menus; their actions go now.
    qDeleteAll(m_lstDriveInfoActions);
    m_lstDriveInfoActions.clear();
    // Cutting in the middle keeps both the beginning and the end of a long disk name readable.
    for (CustomHardDriveButton* tile : FillDiskTileList(m_pDiskList, Qt::ElideMiddle)) {
        AddDriveInfoMenu(tile, tile->GetDriveNumber().toUInt());
        connect(tile, qOverload<>(&CustomHardDriveButton::MousePressed), this, &DriveTilePage::OnMousePressed);
        connect(tile, &CustomHardDriveButton::OnItemClicked, this, &DriveTilePage::OnButtonItemClicked);
        connect(tile, &CustomHardDriveButton::OnMouseEnter, this, &DriveTilePage::OnMouseEntered);
        connect(tile, &CustomHardDriveButton::OnMouseLeave, this, &DriveTilePage::OnMouseLeaved);
    }
    m_pDiskList->viewport()->update();
}

void DriveTilePage::AddDriveInfoMenu(CustomHardDriveButton* tile, uint32_t driveNumber)
{
    DriveInfoPopupMenu* menu = AttachDriveInfoMenu(tile, driveNumber, this, m_lstDriveInfoActions);
    connect(menu, qOverload<uint>(&DriveInfoPopupMenu::OnAboutToShow), this, &DriveTilePage::DriveInfoMenu);
}

// Runs as the popup is about to show, so the details come from the drive list as it is then, not
// as it was when the tile was made. The last call puts the tile's mark at rest; the number becomes
// text again because that slot takes a tile's id.
void DriveTilePage::DriveInfoMenu(unsigned int n)
{
    RaiseOpenPopups();
    // The tiles of a refresh under way stand for the list being replaced.
    if (!m_refreshing)
        ShowDriveDetails(m_lstDriveInfoActions, n, gApp.pDriveListHead);
    OnMouseLeaved(QString::number(n));
}

// Collected afresh from the list widget on each call, so the result never holds tiles from before
// a refill.
QList<CustomVolumeButton*> DriveTilePage::VolumeTiles() const
{
    return TilesOf<CustomVolumeButton>(m_pVolumeList);
}

QList<CustomHardDriveButton*> DriveTilePage::DiskTiles() const
{
    return TilesOf<CustomHardDriveButton>(m_pDiskList);
}

void DriveTilePage::OnMouseEntered(const QString& strSelectedDriveID)
{
    bool ok = false;
    // Text that is not a number converts to 0, which could be taken for a node's number; ok tells
    // the two apart.
    const uint32_t id = strSelectedDriveID.toUInt(&ok);
    if (ok && !m_refreshing)
        ShowTileHover(m_pVolumeList, m_pDiskList, id, metaObject()->className());
}

void DriveTilePage::OnMouseLeaved(const QString& strSelectedDriveID)
{
    ShowTileRest(m_pVolumeList, m_pDiskList, strSelectedDriveID.toUInt());
}

// ---- Choosing -----------------------------------------------------------------------------

void DriveTilePage::ClearChoice()
{
    gApp.pSelectedDrive = nullptr;
    m_pSegmentButton->setEnabled(false);
    m_pSegmentButton->m_pImageLabel->hide();
    m_pSegmentButton->m_pTextLabel->hide();
}

// The clicked tile's own checked state decides the outcome. If tile 7 is checked, the others are
// unchecked and node 7 becomes the source; if tile 7 is found unchecked, ClearChoice has already
// run and the page is left with no source and an empty segment button.
void DriveTilePage::OnButtonItemClicked(const QString& strID)
{
    // A refresh under way is rebuilding the list the tiles stand for.
    if (gApp.bScanThreadRunning || m_refreshing)
        return;
    // Makes the next opening of the segment dialog call SetSectorRange instead of showing the
    // range of the earlier source.
    gApp.bSegmentRangeStale = 1;
    gApp.bOpticalDriveSelected = 0;
    // A segment dialog still open belongs to the earlier choice.
    m_pSegmentDialog->hide();
    const uint32_t id = TileNodeId(strID);
    // Both kinds of tile are gathered under their common button type so that one loop can clear
    // them. The tile and its mark each hold a checked state, so both are reset along with the
    // picture.
    QList<QPushButton*> tiles;
    for (CustomVolumeButton* t : VolumeTiles())
        tiles << t;
    for (CustomHardDriveButton* t : DiskTiles())
        tiles << t;
    for (QPushButton* tile : tiles) {
        if (TileNodeId(TileId(tile)) == id)
            continue;
        tile->setChecked(false);
        if (QAbstractButton* mark = TileMark(tile))
            mark->setChecked(false);
        SetTileMarkIcon(tile, "img_Unselect.png");
    }
    // Must precede the lookup: if no checked tile or no node is found, this is the state that
    // remains.
    ClearChoice();

    DriveNode* source = nullptr;
    bool volume = false;
    for (CustomVolumeButton* tile : VolumeTiles()) {
        if (TileNodeId(tile->GetDriveId()) != id)
            continue;
        SetTileMarkIcon(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png");
        if (tile->isChecked())
            source = TileNode(id, true);
        // True only when the node was really found, so VolumeOf below is used on a volume and
        // DiskOf on a disk.
        volume = source != nullptr;
        break;
    }
    if (!source) {
        for (CustomHardDriveButton* tile : DiskTiles()) {
            if (TileNodeId(tile->GetDriveNumber()) != id)
                continue;
            SetTileMarkIcon(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png");
            if (tile->isChecked())
                source = TileNode(id, false);
            break;
        }
    }
    if (source) {
        gApp.pSelectedDrive = source;
        // The choice only reads the records: a volume of unknown family stays so.
        if (volume) {
            const VolumeRecord* v = VolumeOf(source);
            gApp.nSourceFirstSector = int64_t(v->firstSector);
            gApp.nSourceLastSector = int64_t(v->lastSector);
        } else {
            // For a disk of 1000 sectors the end stored is 1000, the count, not 999, the index of
            // its last sector. The segment's end goes through segment::LastSectorOf instead of
            // being copied.
            gApp.nSourceFirstSector = 0;
            gApp.nSourceLastSector = int64_t(DiskOf(source)->sectorCount);
        }
        // The segment starts out as the whole source, so a user who never opens the dialog gets
        // all of it.
        gApp.nSegmentFirstSector = gApp.nSourceFirstSector;
        gApp.nSegmentLastSector = segment::LastSectorOf(gApp.nSourceFirstSector, gApp.nSourceLastSector);
        m_pSegmentButton->setEnabled(true);
        m_pSegmentButton->m_pImageLabel->show();
        m_pSegmentButton->m_pTextLabel->show();
    }
    RaiseOpenPopups();
}

// The look is applied again at each opening, so a theme changed in between shows. The range is set
// only when the stale flag asks for it; otherwise a reopened dialog keeps the segment picked
// before.
void DriveTilePage::OnAdvanceSettings()
{
    if (!gApp.pSelectedDrive)
        return;
    CenterWidgetInRect(m_pSegmentDialog, CentreRect(this));
    m_pSegmentDialog->ApplyBackground();
    m_pSegmentDialog->ApplyTextPalette();
    m_pSegmentDialog->ApplyLabelPalette();
    m_pSegmentDialog->ApplyImages();
    m_pSegmentDialog->show();
    if (gApp.bSegmentRangeStale)
        m_pSegmentDialog->SetSectorRange();
}

// While the dialog is open the segment is counted in the dialog's units
// (coarser ones for large sources); closing it stores the segment in sectors.
void DriveTilePage::CloseSegmentDialog()
{
    // A dialog that is not open has no pending range to store, so calling this at any time is
    // harmless to the segment.
    if (m_pSegmentDialog && m_pSegmentDialog->isVisible())
        m_pSegmentDialog->close();
}

void DriveTilePage::OnMousePressed()
{
    RaiseOpenPopups();
}

void DriveTilePage::OnSliderMoved(int)
{
    RaiseOpenPopups();
}

// ---- Refresh and reset --------------------------------------------------------------------

void DriveTilePage::OnDriveRefresh()
{
    // A request that arrives while the thread runs is dropped, not queued, and a hidden page
    // starts no refresh.
    if (isVisible() && !m_refreshThread.isRunning())
        m_refreshThread.start(QThread::InheritPriority);
}

void DriveTilePage::OnDriveRefreshingStart()
{
    // Clearing the choice from a hidden page would wipe out one made on the page in view.
    if (!isVisible())
        return;
    // The tiles and the choice stand for the list about to be freed: the
    // choice goes now, not when the new list has come.
    m_refreshing = true;
    m_pSegmentDialog->hide();
    ClearChoice();
    // The old tiles stay on screen until the refresh ends, so their checks are cleared to match
    // the dropped choice.
    for (CustomVolumeButton* t : VolumeTiles())
        t->setChecked(false);
    for (CustomHardDriveButton* t : DiskTiles())
        t->setChecked(false);
    // The pointer is a QPointer: if the dialog is deleted during the refresh it becomes null, and
    // the end slot tests for that.
    m_pRefreshDialog = ShowRefreshWait(m_pRefreshDialog, this, CentreRect(this),
                                       Tr("Refreshing drive list, Please wait..."), Tr("Refreshing drive"));
}

void DriveTilePage::OnDriveRefreshingEnd()
{
    // Cleared before the visibility test, so a page hidden in the middle of a refresh does not go
    // on ignoring clicks.
    m_refreshing = false;
    if (!isVisible()) {
        if (m_pRefreshDialog)
            m_pRefreshDialog->hide();
        return;
    }
    // The choice is cleared again before the refill, so the new tiles start unchecked with no
    // source behind them.
    gApp.bRemovablePromptAnswered = 0;
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    FillTiles();
    if (m_pRefreshDialog) {
        m_pRefreshDialog->StopAnimation();
        m_pRefreshDialog->hide();
    }
}

// Leaves the tiles as they are; ReloadDrives is the call that rebuilds them. The extent is zeroed
// before SetSectorRange so that the dialog does not take up the earlier source's sectors.
void DriveTilePage::ResetSelection()
{
    gApp.bSourceIsFile = 0;
    m_pSegmentDialog->hide();
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    gApp.nSourceFirstSector = gApp.nSourceLastSector = 0;
    m_pSegmentDialog->SetSectorRange();
}

// Refills at once from the current drive list, with neither the refresh thread nor the wait
// dialog.
void DriveTilePage::ReloadDrives()
{
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    FillTiles();
}

// The file flag is cleared and the dialog closed even when the answer is false. The refusal text
// comes from the derived page, already translated.
bool DriveTilePage::CheckChosen(const QString& refusal)
{
    gApp.bSourceIsFile = 0;
    CloseSegmentDialog();
    if (gApp.pSelectedDrive)
        return true;
    Notify(QString(), refusal);
    return false;
}

void DriveTilePage::Notify(const QString& title, const QString& text)
{
    // A notifier that was set replaces the message box entirely, so nothing waits for the user.
    if (m_notify) {
        m_notify(title, text);
        return;
    }
    ShowSmallMessage(kMessageIconInformation, title, text, 1, CentreRect(this), this);
}

#include "moc_DriveTilePage.cpp"
