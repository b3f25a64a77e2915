#pragma once
// Holding the global drive list while it is in use.
//
// A reader that keeps walking the global drive list, or keeps using a node of
// it (the selected source of a scan or a preview), across a pass of the event
// loop or on another thread takes a DriveListHold first. When the drive list
// is refreshed meanwhile (InstallHeldDeviceLists), the new list is swapped in
// at once, but the list the hold was taken on stays allocated and unchanged
// until the last hold on it ends; only then are its nodes and records freed.
// Without holds the previous list is freed at the swap, as before.
//
// Take a hold on the user-interface thread (the thread that installs lists)
// and hand it, by copy, to a worker that needs the list; the last copy to go
// frees a list that was replaced meanwhile, on whichever thread it goes.
#include "recovery/disk/DriveRecords.h"

#include <memory>

struct HeldDriveList;

class DriveListHold {
public:
    DriveListHold();
    ~DriveListHold();
    DriveListHold(const DriveListHold&);
    DriveListHold& operator=(const DriveListHold&);
    DriveListHold(DriveListHold&&) noexcept;
    DriveListHold& operator=(DriveListHold&&) noexcept;

    // The list and the selected node as they were when the hold was taken;
    // valid for the life of the hold.
    DriveNode* Head() const { return m_head; }
    DriveNode* SelectedDrive() const { return m_selected; }

private:
    std::shared_ptr<HeldDriveList> m_list;
    DriveNode* m_head = nullptr;
    DriveNode* m_selected = nullptr;
};

// User-interface thread: clears the routing bytes and swaps in a list built
// by BuildDeviceLists (InstallDeviceLists). The previous list is freed now
// when no hold is on it, else when its last hold ends.
void InstallHeldDeviceLists(DriveList&& list);

// Lists replaced while held and not yet freed (for tests and diagnostics).
int HeldDriveListsPending();
