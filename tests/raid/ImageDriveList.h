#pragma once
// The drive list the program builds over image files mapped as disks 0, 1,
// ... (no SMART data read). The list is freed and the mapping undone when
// the holder goes.
#include "platform/DeviceRegistry.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"

#include <QStringList>

namespace raidtest {

class ImageDriveList {
public:
    explicit ImageDriveList(const QStringList& images)
    {
        auto& registry = platform::DeviceRegistry::Instance();
        registry.MapImageFiles(images);
        registry.Refresh();
        DeviceLoadOptions options;
        options.smart = false;
        list = BuildDeviceLists(options);
    }
    ~ImageDriveList()
    {
        FreeDriveList(list);
        auto& registry = platform::DeviceRegistry::Instance();
        registry.MapImageFiles({});
        registry.Refresh();
    }
    ImageDriveList(const ImageDriveList&) = delete;
    ImageDriveList& operator=(const ImageDriveList&) = delete;

    DriveList list;
};

} // namespace raidtest
