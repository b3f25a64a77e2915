#pragma once
// The drive tiles of the pages that pick a disk or volume to copy (Create
// Image and the evidence drive page): the lists' look, one tile per volume
// and per disk of the global drive list, the tiles' check marks.
#include <QList>
#include <QString>
#include <cstdint>

class CustomHardDriveButton;
class CustomListWidget;
class CustomVolumeButton;
class QAbstractButton;
class QWidget;

namespace imagingui {

// The check mark of a volume or disk tile; null for any other widget.
QAbstractButton* TileMark(QWidget* tile);
// The mark's picture from the theme's "Res" folder ("img_Unselect.png" ...).
void SetTileMarkIcon(QWidget* tile, const char* image);

template <class Tile> QList<Tile*> TilesOf(CustomListWidget* list);

// A wrapping, transparent icon list of one row's height, its item widgets
// exposed to assistive technology.
void SetupTileList(CustomListWidget* list);

// The mount points of "/" and of the home folder: a volume mounted there is
// the system drive.
bool IsSystemMount(const QString& mount);

// Empties the list and makes one tile per volume the drive list shows, with
// its picture, name (also written into the node's name field), free space
// and usage bar; the list is sized for its rows. The caller connects them.
QList<CustomVolumeButton*> FillVolumeTileList(CustomListWidget* list);
// The same for the disks (kinds 0 and 4); a long name is cut as nameElide.
QList<CustomHardDriveButton*> FillDiskTileList(CustomListWidget* list, int nameElide);

// The mouse over the tile of node id: its mark's hover picture and the SMART
// tool tip (texts in the page's translation context).
void ShowTileHover(CustomListWidget* volumes, CustomListWidget* disks, uint32_t id, const char* context);
// The mouse gone: the mark at rest.
void ShowTileRest(CustomListWidget* volumes, CustomListWidget* disks, uint32_t id);

} // namespace imagingui

#include "recovery/ui/widgets/ResultViews.h"

template <class Tile> QList<Tile*> imagingui::TilesOf(CustomListWidget* list)
{
    QList<Tile*> tiles;
    for (int i = 0; i < list->count(); ++i)
        if (auto* t = qobject_cast<Tile*>(list->itemWidget(list->item(i))))
            tiles << t;
    return tiles;
}
