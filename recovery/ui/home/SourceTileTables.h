#pragma once
// What a source tile of the Recover From page shows, decided from the drive
// list's records alone: the tile name, the size text, the picture by kind and
// drive health, the usage bar's sheet and the list heights. Kept apart from
// the page so that every rule is one table or one function.
#include <QString>
#include <cstdint>


struct DriveNode;

namespace SourceTiles {

// Colour of a tile picture, from the SMART data of the volume's disk.
enum class Health { Blue, Green, Red, None };
// SMART known 0: blue; known 1 with code 2 green, code 3 red; else no picture.
Health HealthOf(uint8_t smartKnown, uint8_t healthCode);

struct VolumeLook {
    bool removable = false;
    bool bitLocker = false;
    bool systemVolume = false;
    bool lostDrive = false; // lost-drive marker 16
    Health health = Health::Blue;
};
// File name in ":/images/Drive/<theme>/"; empty: no picture.
QString VolumeImageName(const VolumeLook& look);
QString DiskImageName(bool external, Health health);
// ":/images/<root>/<theme folder>/<file>"; empty under a theme outside 1 to 3
// or for an empty file name.
QString ThemedImage(const char* root, int themeCode, const QString& file);

// Nodes that get a volume tile: kind 1 (not a lost drive of partition kind
// 16, 9, 131 or 253) and kinds 24 to 27.
bool HasVolumeTile(const DriveNode* node);
bool HasDiskTile(const DriveNode* node);
// 70 for up to two tiles (one row), else 134 (two rows; more scroll).
int ListHeight(int tileCount);

// A volume's stored label as it shows: the drive list's own words ("Local
// Disk", "Lost Drive"), stored in the language the list was built in, in
// the interface language of now; any other label as it is.
QString ShownVolumeLabel(const QString& stored);
// "Local Disk (/media/card)", or "Lost Drive 3" for a lost drive, with the
// label as ShownVolumeLabel shows it.
QString VolumeTileName(const QString& storedLabel, const QString& name, bool lostDrive);
// "<model> (<serial>)", with the stand-ins for empty texts.
QString DiskTileName(const QByteArray& model, const QByteArray& serial);


// Word order by interface language: Japanese "Free space : F/T", Korean
// "T of F available", else "F free of T"; free 0 shows T alone.
QString SizeText(uint64_t freeBytes, uint64_t totalBytes);

// The usage bar: the theme's filled colour up to the used share, the rest
// colour after it.
QString UsageBarSheet(float share, int themeCode);
float UsedShare(uint64_t freeBytes, uint64_t totalBytes);

// Free bytes of a mounted file system (statvfs of its mount point); 0 when
// the name is no mount point of this process or the query fails.
uint64_t MountFreeBytes(const QString& mountPoint);
// The mount point that holds the user's Desktop folder ("/" at worst).
QString DesktopMountPoint();

// Tile grid cell at a scale: (48 + 293 + 30) x (57 + 10) scaled, each sum
// truncated once (371 x 67 at scale 1).
int TileCellWidth(float scale);
int TileCellHeight(float scale);

// A tile's id text as a node number (0 when it is none).
uint32_t TileNodeId(const QString& text);
// The node a tile stands for: the volume (kinds 1, 24 to 27) or the disk
// (kinds 0, 4) with that number; null when there is none.
DriveNode* TileNode(uint32_t id, bool volume);
// The name a tile shows, into the node's name field (207 units and the
// terminator: the field is stored whole in scan files).
void WriteTileDisplayName(DriveNode* node, const QString& name);

} // namespace SourceTiles
