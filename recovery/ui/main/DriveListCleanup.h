#pragma once
// The drive-list clean-ups of the main window: they drop the sources that a
// recovery flow added (image files, lost partitions, virtual disks) and keep
// the machine's own disks and volumes. The walk runs without pumping events,
// so nothing can rebuild or free the list under it.
#include <cstddef>
#include <cstdint>

struct DriveNode;

enum class DriveCleanup : uint8_t {
    ImageFileDrives,       // lost partitions found on image files (kinds 13, 14)
    ImageAndVirtualDrives, // lost partitions (kinds 2, 3, 13, 14)
    AddedDrives,           // lost partitions and image-file sources (2, 3, 6, 7, 9, 10, 13, 14)
    DrivesFoundInImages,   // lost partitions and the disks and volumes of virtual-disk files
};

// Whether a node goes in a clean-up.
bool IsRemovedBy(DriveCleanup cleanup, const DriveNode* node);

// Unlinks and frees the nodes the clean-up removes from the list head..last;
// head and last name the kept list afterwards (both null when nothing is
// kept). A selected node that goes is cleared. Returns the nodes removed.
size_t RemoveDriveNodes(DriveCleanup cleanup, DriveNode*& head, DriveNode*& last, DriveNode** selected);
// The same on the program's drive list.
size_t RemoveGlobalDriveNodes(DriveCleanup cleanup);
