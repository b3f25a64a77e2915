#pragma once
// Drive-list nodes of the program's own images: the node of an accepted
// image file (its records restored from the description blocks and the
// tail), and the swap that keeps at most one image source in the list.
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/DiskImageFile.h"

namespace diskimage {

// Node offsets of the texts an image node keeps inside its name field.
constexpr size_t kNodeDateText = 796;   // 64 bytes, UTF-16
constexpr size_t kNodeSizeText = 924;   // 32 bytes, 8-bit
constexpr size_t kNodeDateLength = 964; // u32, bytes

// A new node (zero-filled, C allocator, freed with the list) for an
// accepted image: kind = the tail's kind, its DiskRecord with identity (6, 9)
// or VolumeRecord (7) from the blocks, the tail's saved values put back, the
// sector unit from the tail; the disk's sector count is the tail's when
// diskSectorsFromTail is set. Path, display name (the file name), date and
// size texts filled. Null for kinds without records other than 8, and for
// a path longer than the node can hold (259 units).
DriveNode* NewImageNode(const AcceptedImage& image, uint16_t nodeNumber, bool diskSectorsFromTail);

// Unlinks and frees every node of an image kind (6, 7, 9, 10) and appends
// node (when given). A selection that pointed at a freed node is cleared.
void ReplaceImageNodes(DriveList& list, DriveNode* node, DriveNode** selected);

// The image's date text as its node keeps it.
QString NodeDateText(const DriveNode* node);

} // namespace diskimage
