#include "recovery/fs/shared/LowMemoryCheck.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "platform/SystemInfo.h"

namespace {
std::function<double()>& Probe()
{
    static std::function<double()> probe;
    return probe;
}

void SetRunning(bool running)
{
    // Stop first when stopping, so that a loop never sees "not running"
    // without the stop. Going on leaves the stop byte alone: a stop the user
    // confirmed while the question was up still ends the scan.
    if (running) {
        gApp.bScanThreadRunning.store(1);
    } else {
        gApp.bStopScan.store(1);
        gApp.bScanThreadRunning.store(0);
    }
}
} // namespace

double GetMemoryLoadPercent()
{
    if (Probe())
        return Probe()();
    const platform::MemoryStatus s = platform::QueryMemoryStatus();
    if (!s.ok || s.totalBytes == 0 || s.availableBytes > s.totalBytes)
        return 0;
    return double((s.totalBytes - s.availableBytes) * 100u / s.totalBytes);
}

void SetMemoryLoadProbe(std::function<double()> probe) { Probe() = std::move(probe); }

void LowMemoryCheck::Check()
{
    if (!gApp.bLowMemoryWarning || gApp.bLowMemoryAccepted.load())
        return;
    const double limit = gApp.nMemoryLoadLimit ? double(gApp.nMemoryLoadLimit) : 90.0;
    if (GetMemoryLoadPercent() < limit)
        return;
    if (alert)
        alert(&m_answer);
    if (m_answer == 2) {
        if (GetMemoryLoadPercent() >= limit) {
            if (continueWithLowMemory)
                continueWithLowMemory();
            SetRunning(true);
            gApp.bLowMemoryAccepted.store(1);
        } else {
            SetRunning(true);
            gApp.bLowMemoryAccepted.store(0);
        }
    } else if (m_answer == 1) {
        gApp.bStoppedForLowMemory.store(1);
        SetRunning(false);
    }
}

uint8_t GetSelectedSourceDisk()
{
    return GetSourceDiskOfNode(gApp.pSelectedDrive);
}

uint8_t GetSourceDiskOfNode(const DriveNode* node)
{
    if (gApp.bOpticalDriveSelected != 0 || !node)
        return 0;
    auto setFile = [&](uint32_t chars) {
        if (chars > 260)
            chars = 260;
        uint32_t n = 0;
        while (n < chars && node->backingPath[n])
            ++n;
        gApp.strSourceFilePath = QString::fromUtf16(node->backingPath, int(n));
        gApp.bSourceIsFile = 1;
        return uint8_t(0);
    };
    using K = DriveNodeKind;
    switch (KindOf(node)) {
    case K::FixedDisk:
    case K::RemovableDisk:
        return node->record ? static_cast<const DiskRecord*>(node->record)->driveNumber : 0;
    // Volumes, the Btrfs NAS volume among them: their volume record names
    // the drive.
    case K::Volume: case K::LostVolume2: case K::LostVolume3: case K::RaidSetVolume17: case K::LostVolume18:
    case K::LostVolume19: case K::LinuxVolume: case K::AppleVolume: case K::ApfsVolume: case K::BtrfsNasVolume:
        return node->record ? static_cast<const VolumeRecord*>(node->record)->driveNumber : 0;
    case K::DiskRecordImage:
        return node->record ? *static_cast<const uint8_t*>(node->record) : 0;
    case K::LostVolume13:
    case K::LostVolume14:
        return setFile(260);
    case K::ForensicDisk: case K::ForensicVolume: case K::OpticalImage: case K::RemovableDiskImage: case K::ImageVolume:
        return setFile(node->pathLength / 2);
    default:
        return 0;
    }
}
