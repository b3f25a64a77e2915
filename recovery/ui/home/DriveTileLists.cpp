/*
 * Turns the global drive list into checkable tiles, one list widget for volumes and one for disks,
 * and changes their marks as the mouse comes and goes. The fill functions walk
 * gApp.pDriveListHead, write each tile's name back into its node and stamp the tile with the node
 * number as text. The hover and rest functions find the tile again by that number, and hover also
 * looks up the node for its SMART data. Theme and scale are read from gApp when a tile is filled,
 * so a later change needs a refill to reach the whole tile.
 */
#include "recovery/ui/home/DriveTileLists.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/home/HomeLooks.h"
#include "recovery/ui/widgets/DriveInfoWidgetAction.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QStorageInfo>

using namespace HomeLooks;
using namespace SourceTiles;

namespace drivetiles {

// A null tile gives null too, as qobject_cast accepts one, so the result of a failed widget lookup
// can be passed in directly.
QAbstractButton* TileMark(QWidget* tile)
{
    if (auto* v = qobject_cast<CustomVolumeButton*>(tile))
        return v->m_pCheckButton;
    if (auto* d = qobject_cast<CustomHardDriveButton*>(tile))
        return d->m_pCheckButton;
    return nullptr;
}

QString TileId(QWidget* tile)
{
    if (auto* v = qobject_cast<CustomVolumeButton*>(tile))
        return v->GetDriveId();
    if (auto* d = qobject_cast<CustomHardDriveButton*>(tile))
        return d->GetDriveNumber();
    return QString();
}

// The mark keeps its present icon when the theme yields no path for the picture, so a missing
// image does not blank it.
void SetTileMarkIcon(QWidget* tile, const char* image)
{
    QAbstractButton* mark = TileMark(tile);
    const QString path = ThemedImage("Res", gApp.nThemeCode, QLatin1String(image));
    if (mark && !path.isEmpty())
        mark->setIcon(QIcon(path));
}

void SetupTileList(CustomListWidget* list)
{
    list->setViewMode(QListView::IconMode);
    list->setSpacing(0);
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy(Qt::NoFocus);
    list->setStyleSheet(QStringLiteral("border: 0px;background-color: transparent;"));
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setWrapping(true);
    list->setMinimumWidth(Sc(762));
    list->setAttribute(Qt::WA_TranslucentBackground);
    // Height for zero tiles, which holds only until a fill function sets the height for its own
    // count.
    list->setFixedHeight(Sc(ListHeight(0)));
    ExposeItemWidgets(list);
}

bool IsSystemMount(const QString& mount)
{
    // A volume without a mount point is never the system drive; leaving here also keeps it from
    // matching a root path that came back empty.
    if (mount.isEmpty())
        return false;
    // Both mount points are read once, at the first call with a non-empty mount, and kept for the
    // life of the process.
    static const QString root = QStorageInfo::root().rootPath();
    static const QString home = QStorageInfo(QDir::homePath()).rootPath();
    return mount == root || mount == home;
}

namespace {

// Looks for the word anywhere in the type text and ignores case, so "Removable disk" counts as
// well as "REMOVABLE".
bool RemovableVolume(const VolumeRecord* v)
{
    return Text16(v->driveTypeText, sizeof v->driveTypeText).contains(QLatin1String("REMOVABLE"), Qt::CaseInsensitive);
}

} // namespace

// Walks the drive list rather than the tiles, so it works before any list is filled. It applies
// the same two tests as FillVolumeTileList, which keeps the count equal to the tiles drawn as
// removable.
int RemovableVolumeCount()
{
    int count = 0;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (HasVolumeTile(n) && RemovableVolume(VolumeOf(n)))
            ++count;
    return count;
}

// Walks the drive list twice, first to size the widget and then to make the tiles; both passes
// must use the same HasVolumeTile test or the height will not fit the rows. Clearing the list
// destroys the tiles of an earlier fill, so callers must drop the pointers they got from it.
QList<CustomVolumeButton*> FillVolumeTileList(CustomListWidget* list, const VolumeTileRules& rules)
{
    list->clear();
    // With tilesAfter 2 and three volumes the height is set for five tiles, while only three are
    // made and returned here; the caller adds the other two.
    int count = rules.tilesAfter;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (HasVolumeTile(n))
            ++count;
    list->setFixedHeight(Sc(ListHeight(count)));
    const QSize cell(TileCellWidth(gApp.fScaleFactor), TileCellHeight(gApp.fScaleFactor));
    QList<CustomVolumeButton*> tiles;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (!HasVolumeTile(n))
            continue;
        VolumeRecord* v = VolumeOf(n);
        const QString name = Text16(v->name, sizeof v->name);
        const QString label = Text16(v->label, sizeof v->label);
        VolumeLook look;
        look.removable = RemovableVolume(v);
        // The page's rule gets the bare mount point, not the composed tile name; an empty
        // std::function falls back to IsSystemMount.
        look.systemVolume = rules.systemVolume ? rules.systemVolume(name) : IsSystemMount(name);
        look.lostDrive = v->rawVolumeMarker == 16;
        look.bitLocker = v->bitLockerFlag == 1;
        look.health = HealthOf(v->smartPresent, v->smartState);
        const QString tileName = VolumeTileName(label, name, look.lostDrive);
        // The node's name field takes what fits of it (the engine and the
        // reports show it as the source's name).
        WriteTileDisplayName(n, tileName);

        // Constructing the item with the list appends it at once, which setItemWidget needs, since
        // it places the widget by the item's position in the list.
        auto* item = new QListWidgetItem(list);
        auto* tile = new CustomVolumeButton(0, list);
        list->setItemWidget(item, tile);
        tile->setCheckable(true);
        // Must stay the plain decimal node number: ShowTileHover and ShowTileRest convert it back
        // with toUInt to find this tile.
        tile->SetDriveId(QString::number(n->nodeNumber));
        tile->SetOpticalDrive(0);
        tile->setAccessibleName(tileName);
        SetTileMarkIcon(tile, "img_Unselect.png");
        // From kind 24 on the record's own free space is used; for lower kinds it is asked of the
        // mount point.
        const uint64_t freeBytes = n->kind >= 24 ? v->freeBytes : MountFreeBytes(name);
        // Size in bytes, with a factor of 0 counted as 1. For example, 2,000,000 sectors with
        // factor 8 give 2,000,000 * 8 * 512 = 8,192,000,000 bytes, beyond 32 bits, hence the
        // uint64_t.
        const uint64_t total = v->sectorCount * uint64_t(v->sectorSizeFactor ? v->sectorSizeFactor : 1) * 512u;
        const QString image = ThemedImage("Drive", gApp.nThemeCode, VolumeImageName(look));
        if (!image.isEmpty())
            tile->m_pIconLabel->setPixmap(QPixmap(image));
        tile->m_pNameLabel->setFont(Roboto(10));
        // Names are cut to the tile's width as it is painted, the bracketed
        // place (a mount point, which tells two volumes of one kind apart)
        // kept whole where it leaves room, else cut in the middle so that its
        // end shows; the whole name is the tool tip.
        tile->m_pNameLabel->SetKeepBracketedEnd(true);
        tile->m_pNameLabel->SetFullText(tileName);
        tile->m_pNameLabel->setToolTip(tileName);
        tile->m_pDetailLabel->setFont(Roboto(gApp.bLangHI ? 8 : 9));
        tile->m_pDetailLabel->setText(SizeText(freeBytes, total));
        tile->m_pGapLabel->setAutoFillBackground(true);
        tile->m_pGapLabel->setStyleSheet(UsageBarSheet(UsedShare(freeBytes, total), gApp.nThemeCode));
        // Grid cell and size hint are the same, so tiles sit edge to edge; the grid is set inside
        // the loop and stays as it was when there are no volumes.
        list->setGridSize(cell);
        item->setSizeHint(cell);
        tiles << tile;
    }
    return tiles;
}

// Follows the same two passes as the volume list, with HasDiskTile as the shared test and no extra
// tiles in the count. A disk may have no identity record: it still gets a tile, named from an
// empty model and serial and shown with Health::Blue.
QList<CustomHardDriveButton*> FillDiskTileList(CustomListWidget* list, int nameElide)
{
    list->clear();
    int count = 0;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (HasDiskTile(n))
            ++count;
    list->setFixedHeight(Sc(ListHeight(count)));
    const QSize cell(TileCellWidth(gApp.fScaleFactor), TileCellHeight(gApp.fScaleFactor));
    QList<CustomHardDriveButton*> tiles;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (!HasDiskTile(n))
            continue;
        const DiskRecord* d = DiskOf(n);
        const DiskIdentity* identity = d->identity;
        // Trimming comes first so that a serial made only of spaces counts as absent, both in the
        // name and in the choice of which part of it is kept whole.
        const QByteArray serial =
            identity ? Text8(identity->serialNumber, sizeof identity->serialNumber).trimmed() : QByteArray();
        const QString tileName =
            DiskTileName(identity ? Text8(identity->model, sizeof identity->model).trimmed() : QByteArray(), serial);
        WriteTileDisplayName(n, tileName);
        auto* item = new QListWidgetItem(list);
        auto* tile = new CustomHardDriveButton(list);
        list->setItemWidget(item, tile);
        tile->setCheckable(true);
        tile->SetDriveNumber(QString::number(n->nodeNumber));
        tile->setAccessibleName(tileName);
        SetTileMarkIcon(tile, "img_Unselect.png");
        const Health health = identity ? HealthOf(identity->smartAvailable, identity->smartState) : Health::Blue;
        const QString image = ThemedImage("Drive", gApp.nThemeCode, DiskImageName(n->kind == 4, health));
        if (!image.isEmpty())
            tile->m_pIconLabel->setPixmap(QPixmap(image));
        tile->m_pNameLabel->setFont(Roboto(10));
        // Cut as it is painted: a serial stays whole; the stand-in of a disk
        // without one gives way to the model.
        tile->m_pNameLabel->SetKeepBracketedEnd(!serial.isEmpty());
        tile->m_pNameLabel->SetFullText(tileName);
        Q_UNUSED(nameElide);
        tile->m_pNameLabel->setToolTip(tileName);
        tile->m_pDetailLabel->setFont(Roboto(9));
        tile->m_pDetailLabel->setText(Text16(d->sizeText, sizeof d->sizeText));
        list->setGridSize(cell);
        item->setSizeHint(cell);
        tiles << tile;
    }
    return tiles;
}

// The button's accessible name and style sheet are read during the call, so both have to be set
// beforehand. Entries are only ever appended to actions; a caller that refills its tiles has to
// remove the old ones itself.
DriveInfoPopupMenu* AttachDriveInfoMenu(CustomHardDriveButton* tile, uint32_t driveNumber, QWidget* owner,
                                        QList<DriveInfoWidgetAction*>& actions)
{
    auto* action = new DriveInfoWidgetAction(0, owner);
    // Action and menu carry the same number, so the action that belongs to a menu can be found in
    // actions.
    action->SetDriveNumber(driveNumber);
    // setDefaultWidget passes ownership of the widget to the action, so it must not be deleted
    // separately.
    action->setDefaultWidget(action->createWidget(owner));
    actions.append(action);
    auto* menu = new DriveInfoPopupMenu(tile, tile);
    menu->setFont(Roboto(10));
    menu->SetDriveNumber(driveNumber);
    menu->addAction(action);
    // A screen reader names the popup as the button that opens it.
    menu->setAccessibleName(tile->m_pInfoButton->accessibleName());
    tile->m_pInfoButton->setMenu(menu);
    // The button's picture is the whole button: no menu arrow over it.
    tile->m_pInfoButton->setStyleSheet(tile->m_pInfoButton->styleSheet()
                                       + QStringLiteral("QPushButton::menu-indicator{image: none;width: 0px;}"));
    return menu;
}

// Volumes are searched before disks, and the first tile with the id normally ends the search.
// Neither list may be null, since TilesOf reads its count directly.
void ShowTileHover(CustomListWidget* volumes, CustomListWidget* disks, uint32_t id, const char* context)
{
    for (CustomVolumeButton* tile : TilesOf<CustomVolumeButton>(volumes)) {
        if (tile->GetDriveId().toUInt() != id)
            continue;
        SetTileMarkIcon(tile, tile->isChecked() ? "img_SelectHover.png" : "img_UnselectHover.png");
        // Optical tiles and id 10000 get the hover mark but leave before the SMART lookup, so
        // their tool tip is untouched.
        if (tile->IsOpticalDrive() || id == 10000)
            return;
        if (const DriveNode* node = TileNode(id, true)) {
            const VolumeRecord* v = VolumeOf(node);
            // Starts false so that the tile keeps its earlier tool tip unless SmartHealthToolTip
            // reports that there is a text to show.
            bool set = false;
            const QString tip = SmartHealthToolTip(context, v->smartPresent, v->temperature, v->smartState, &set);
            if (set)
                tile->setToolTip(tip);
            return;
        }
        // A volume tile whose node is not found does not end the function: the disks are still
        // searched for the same id.
        break;
    }
    for (CustomHardDriveButton* tile : TilesOf<CustomHardDriveButton>(disks)) {
        if (tile->GetDriveNumber().toUInt() != id)
            continue;
        SetTileMarkIcon(tile, tile->isChecked() ? "img_SelectHover.png" : "img_UnselectHover.png");
        if (const DriveNode* node = TileNode(id, false)) {
            const DiskIdentity* identity = DiskOf(node)->identity;
            // Starts true, unlike for volumes, because a disk without identity skips
            // SmartHealthToolTip and its "Not Supported" text must still be applied.
            bool set = true;
            const QString tip = identity ? SmartHealthToolTip(context, identity->smartAvailable, identity->temperature,
                                                              identity->smartState, &set)
                                         : QCoreApplication::translate(context, "SMART: Not Supported");
            if (set)
                tile->setToolTip(tip);
        }
        return;
    }
}

// Undoes only the mark's picture; a tool tip set by ShowTileHover stays. The check state is read
// afresh, so a tile clicked while hovered comes to rest with the right mark.
void ShowTileRest(CustomListWidget* volumes, CustomListWidget* disks, uint32_t id)
{
    for (CustomVolumeButton* tile : TilesOf<CustomVolumeButton>(volumes))
        if (tile->GetDriveId().toUInt() == id) {
            SetTileMarkIcon(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png");
            return;
        }
    for (CustomHardDriveButton* tile : TilesOf<CustomHardDriveButton>(disks))
        if (tile->GetDriveNumber().toUInt() == id) {
            SetTileMarkIcon(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png");
            return;
        }
}

} // namespace drivetiles
