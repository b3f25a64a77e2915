/*
 * Walks a singly linked drive list once, frees the nodes IsRemovedBy picks by kind or by the
 * marker in their record, and joins up the rest. The caller's head, last and selected pointers are
 * corrected in place, which lets RemoveGlobalDriveNodes run the same walk on gApp's own fields.
 */
#include "recovery/ui/main/DriveListCleanup.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

namespace {
bool IsLostPartition(uint8_t kind, bool onImagesOnly)
{
    if (kind == 13 || kind == 14)
        return true;
    return !onImagesOnly && (kind == 2 || kind == 3);
}
} // namespace

bool IsRemovedBy(DriveCleanup cleanup, const DriveNode* node)
{
    if (!node)
        return false;
    const uint8_t kind = node->kind;
    switch (cleanup) {
    case DriveCleanup::ImageFileDrives:
        return IsLostPartition(kind, true);
    case DriveCleanup::ImageAndVirtualDrives:
        return IsLostPartition(kind, false);
    case DriveCleanup::AddedDrives:
        return IsLostPartition(kind, false) || IsImageFileKind(static_cast<DriveNodeKind>(kind));
    case DriveCleanup::DrivesFoundInImages:
        if (IsLostPartition(kind, false))
            return true;
        // The marker tests below read through the record, so a node without one is kept before
        // they are reached.
        if (!node->record)
            return false;
        if (IsPhysicalDiskKind(static_cast<DriveNodeKind>(kind)))
            return DiskOf(node)->virtualDiskMarker == kVirtualDiskMarker;
        if (IsDiskVolumeKind(static_cast<DriveNodeKind>(kind)))
            return VolumeOf(node)->virtualDiskMarker == kVirtualVolumeMarker;
        return false;
    }
    return false;
}

size_t RemoveDriveNodes(DriveCleanup cleanup, DriveNode*& head, DriveNode*& last, DriveNode** selected)
{
    size_t removed = 0;
    DriveNode* previous = nullptr;
    DriveNode* node = head;
    // A damaged list could close on itself; the bound keeps the walk finite.
    for (size_t guard = 0; node && guard < (size_t(1) << 24); ++guard) {
        // Taken before the node can be freed, and before its own link is cleared.
        DriveNode* next = node->next;
        if (IsRemovedBy(cleanup, node)) {
            if (previous)
                previous->next = next;
            else
                head = next;
            if (selected && *selected == node)
                *selected = nullptr;
            // Cut off first, so that FreeDriveNodes is handed this node alone and not the ones
            // behind it.
            node->next = nullptr;
            FreeDriveNodes(node); // the record, and for kind 3 its value array, go with it
            ++removed;
        } else {
            previous = node;
        }
        node = next;
    }
    // With ImageAndVirtualDrives, a list of kinds 2, 1, 13 leaves head and last on the node of
    // kind 1 and returns 2.
    last = previous;
    return removed;
}

size_t RemoveGlobalDriveNodes(DriveCleanup cleanup)
{
    return RemoveDriveNodes(cleanup, gApp.pDriveListHead, gApp.pDriveListLast, &gApp.pSelectedDrive);
}
