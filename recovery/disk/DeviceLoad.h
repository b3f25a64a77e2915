#pragma once
// One device load: the sequence that the splash window's loading thread and
// the pages' reload threads run to rebuild the drive list: the census, the
// partition walks, the NAS passes, the disk and volume nodes, the volume
// enumeration and the SMART pass. The optical drives are re-read by the
// caller afterwards (its optical hook).
//
// The new list is built off to the side (BuildDeviceLists, on a worker
// thread) and swapped in whole on the UI thread (InstallDeviceLists), so no
// reader ever walks a list that is being freed.
#include "recovery/disk/DriveRecords.h"

class QObject;

// The caller's optical hook: the optical-drive code installs both at
// start-up (null while it is not part of the program). Build runs on the
// loading thread and returns new optical-drive information (the drives and
// their media read, nothing global touched; a QObject so that a caller that
// does not install it can free it); Install takes it on the UI thread and
// makes it the program's.
extern QObject* (*pfnBuildOpticalDriveInfo)();
extern void (*pfnInstallOpticalDriveInfo)(QObject* info);

struct DeviceLoadOptions {
    bool smart = true; // run the SMART pass (smartctl per machine disk)
};

// Worker thread: builds and returns a new list. Touches no member of gApp
// except through the sector reader's reads.
DriveList BuildDeviceLists(const DeviceLoadOptions& options = DeviceLoadOptions());
// UI thread: clears the routing bytes, frees the old list and installs the
// new one (head, last node, node counter).
void InstallDeviceLists(DriveList&& list);
// Both in one, for callers without a separate UI thread (tests, the probe).
void LoadDeviceLists();
