#include "recovery/disk/DeviceLoad.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/SmartStatus.h"
#include "recovery/disk/VolumeEnum.h"

QObject* (*pfnBuildOpticalDriveInfo)() = nullptr;
void (*pfnInstallOpticalDriveInfo)(QObject* info) = nullptr;

DriveList BuildDeviceLists(const DeviceLoadOptions& options)
{
    // Sources are re-opened: the registry may map other files or devices now.
    ResetSectorReaderCache();
    DriveList list;
    {
        CCreateDiskDriveList builder(list);
        builder.BuildDriveList();
    }
    {
        GetVol volumes;
        volumes.EnumerateVolumes(list);
    }
    if (options.smart) UpdateSmartStatus(list);
    return list;
}

void InstallDeviceLists(DriveList&& list)
{
    gApp.bRaidMode = 0;
    gApp.bVmMode = 0;
    gApp.bBitLockerMode = 0;
    gApp.bSourceIsFile = 0;
    InstallDriveList(std::move(list));
}

void LoadDeviceLists()
{
    InstallDriveListRelease();
    InstallDeviceLists(BuildDeviceLists());
}
