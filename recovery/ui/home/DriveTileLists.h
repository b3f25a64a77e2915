#pragma once
// The drive tiles of the pages that pick a disk or a volume (Recover From,
// Create Image, the evidence drive page): the lists' look, one tile per
// volume and per disk of the global drive list, the tiles' check marks,
// hover looks and disk-details menus.
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class CustomHardDriveButton;
class DriveInfoPopupMenu;
class DriveInfoWidgetAction;
class CustomListWidget;
class CustomVolumeButton;
class QAbstractButton;
class QWidget;

namespace drivetiles {

// The check mark of a volume or disk tile; null for any other widget.
QAbstractButton* TileMark(QWidget* tile);
// The node number a volume or disk tile keeps, as text; empty for any other widget.
QString TileId(QWidget* tile);
// The mark's picture from the theme's "Res" folder ("img_Unselect.png" ...).
void SetTileMarkIcon(QWidget* tile, const char* image);

template <class Tile> QList<Tile*> TilesOf(CustomListWidget* list);

// A wrapping, transparent icon list of one row's height, its item widgets
// exposed to assistive technology.
void SetupTileList(CustomListWidget* list);

// The mount points of "/" and of the home folder: a volume mounted there is
// the system drive.
bool IsSystemMount(const QString& mount);

// How a page's volume tiles differ: which mount point is the system drive
// (IsSystemMount by default), and how many tiles the page adds after the
// volumes (optical drives), counted in the list's height.
struct VolumeTileRules {
    std::function<bool(const QString& mount)> systemVolume;
    int tilesAfter = 0;
};
// Empties the list and makes one tile per volume the drive list shows, with
// its picture, name (also written into the node's name field), free space
// and usage bar; the list is sized for its rows. The caller connects them.
QList<CustomVolumeButton*> FillVolumeTileList(CustomListWidget* list, const VolumeTileRules& rules = {});
// The removable volumes among the volume tiles.
int RemovableVolumeCount();
// The same for the disks (kinds 0 and 4); a long name is cut as nameElide.
QList<CustomHardDriveButton*> FillDiskTileList(CustomListWidget* list, int nameElide);

// The disk's details menu behind a tile's info button: its one action
// (appended to actions, owned by owner) is written each time the menu is
// about to show; the caller connects the menu's OnAboutToShow.
DriveInfoPopupMenu* AttachDriveInfoMenu(CustomHardDriveButton* tile, uint32_t driveNumber, QWidget* owner,
                                        QList<DriveInfoWidgetAction*>& actions);

// The mouse over the tile of node id: its mark's hover picture and the SMART
// tool tip (texts in the page's translation context).
void ShowTileHover(CustomListWidget* volumes, CustomListWidget* disks, uint32_t id, const char* context);
// The mouse gone: the mark at rest.
void ShowTileRest(CustomListWidget* volumes, CustomListWidget* disks, uint32_t id);

} // namespace drivetiles

#include "recovery/ui/widgets/ResultViews.h"

template <class Tile> QList<Tile*> drivetiles::TilesOf(CustomListWidget* list)
{
    QList<Tile*> tiles;
    for (int i = 0; i < list->count(); ++i)
        if (auto* t = qobject_cast<Tile*>(list->itemWidget(list->item(i))))
            tiles << t;
    return tiles;
}
