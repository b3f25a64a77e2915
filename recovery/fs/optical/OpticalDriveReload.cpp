// The reload of the optical-drive information (declared in CCDInfo.h): it
// stands above both the drive information and the disc scanner, since an
// information object the current scanner still reads through is kept alive.
#include "recovery/fs/optical/CCDInfo.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/fs/optical/CDFilesys.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace optical {

void RecreateOpticalDriveInfo()
{
    InstallOpticalDriveInfo(BuildOpticalDriveInfo());
}

QObject* BuildOpticalDriveInfo()
{
    auto* info = new CCDInfo;
    info->EnumerateOpticalDrives();
    return info;
}

namespace {
// Information objects replaced while the current scanner read through them.
std::vector<std::unique_ptr<CCDInfo>>& RetiredInfo()
{
    static std::vector<std::unique_ptr<CCDInfo>> retired;
    return retired;
}
} // namespace

void InstallOpticalDriveInfo(QObject* object)
{
    auto* info = qobject_cast<CCDInfo*>(object);
    if (!info) {
        delete object;
        return;
    }
    const CDFilesys* scanner = gApp.pCurrentFileSys.get();
    const CCDInfo* inUse = scanner ? scanner->Info() : nullptr;
    std::vector<std::unique_ptr<CCDInfo>>& retired = RetiredInfo();
    retired.erase(std::remove_if(retired.begin(), retired.end(), [inUse](const std::unique_ptr<CCDInfo>& r) { return r.get() != inUse; }),
                  retired.end());
    CCDInfo* old = gApp.pCDInfo.get();
    // The drive the user chose stays chosen when it is still there.
    if (old && old->ChosenDrive() && !info->ChosenDrive())
        for (const auto& d : info->Drives())
            if (d->sourcePath == old->ChosenDrive()->sourcePath) {
                info->ChooseDrive(d.get());
                break;
            }
    if (old && old == inUse) {
        // Let go without deleting: the scanner's drive record lives on.
        retired.emplace_back(old);
        gApp.pCDInfo.Release();
    }
    gApp.pCDInfo.Reset(info);
}

void RegisterOpticalDriveReload()
{
    pfnBuildOpticalDriveInfo = &BuildOpticalDriveInfo;
    pfnInstallOpticalDriveInfo = &InstallOpticalDriveInfo;
}

} // namespace optical
