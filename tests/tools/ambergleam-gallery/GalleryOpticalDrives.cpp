// The Recover From page with optical drives: a DVD drive holding a labelled
// disc and a CD drive holding a blank one (stand-ins in memory), after a
// disk's volume; and the same page with the DVD drive chosen.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/optical/CCDInfo.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <cstring>

namespace {

// Replaces the program's drive list with one disk and one volume on it. Both carry drive number
// 128, which ties the volume to its disk.
void InstallOneVolume()
{
    DriveList list;
    DiskRecord* d = NewDiskRecord();
    d->driveNumber = 128;
    d->sectorCount = 1000000;
    d->sectorSizeFactor = 1;
    SetText16(d->sizeText, sizeof d->sizeText, QStringLiteral("465.76 GB"));
    d->identity = NewDiskIdentity();
    std::strncpy(d->identity->model, "Samsung SSD 870 EVO 500GB", sizeof d->identity->model - 1);
    d->identity->smartAvailable = 1;
    d->identity->smartState = 2;
    AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, 128, d));
    VolumeRecord* v = NewVolumeRecord();
    SetText16(v->name, sizeof v->name, QStringLiteral("/"));
    SetText16(v->label, sizeof v->label, QStringLiteral("Local Disk"));
    SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
    v->driveNumber = 128;
    v->sectorSizeFactor = 1;
    // Sectors and bytes state the same size: 476000 * 2048 = 974848000 sectors of 512 bytes, which
    // is 499122176000 bytes, or 476000 << 20. The ull suffix matters, since the shift would
    // overflow a 32-bit int.
    v->sectorCount = 476000ull * 2048;
    v->sizeBytes = 476000ull << 20;
    v->smartPresent = 1;
    v->smartState = 2;
    v->family = 2;
    // Formatted from sizeBytes, so it has to come after that is set; the disk's size text above is
    // a fixed string instead.
    SetText16(v->sizeText, sizeof v->sizeText, gApp.FormatSize(v->sizeBytes));
    AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, list.nextNodeNumber++, v));
    // Cleared before the new list goes in, so that the selection cannot refer to a drive of the
    // list being replaced.
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(std::move(list));
}

// Two drives whose records describe media in memory.
void InstallOpticalDrives()
{
    auto* info = new CCDInfo;
    // gApp holds the object from here on; the plain pointer is kept only to add the media.
    gApp.pCDInfo.Reset(info);
    optical::MemoryDisc dvd(std::vector<uint8_t>(64 * 2048, 0));
    optical::OpticalDriveRecord* rec = info->AddMedium(dvd, QStringLiteral("/dev/sr0"));
    rec->deviceType = QStringLiteral("DVD");
    // Set by hand, because the medium in memory is just 64 * 2048 = 131072 zero bytes.
    rec->capacity = 4700000000ll;
    // back() on an empty list is undefined, so the label is set only if AddMedium produced a
    // session.
    if (!rec->sessions.empty())
        rec->sessions.back().volumeLabel = QStringLiteral("HOLIDAY_2019");
    optical::MemoryDisc blank(std::vector<uint8_t>(64 * 2048, 0));
    optical::OpticalDriveRecord* cd = info->AddMedium(blank, QStringLiteral("/dev/sr1"));
    cd->deviceType = QStringLiteral("CD-ROM");
    cd->capacity = 734003200ll;
    // A drive record without sessions is what makes this disc the blank one. Its capacity is 700 *
    // 1048576 bytes.
    cd->sessions.clear();
}

std::unique_ptr<QWidget> RecoverFromWithDrives(bool dvdChosen)
{
    // Both sets of drives are installed before the window is made, so that the page finds them
    // when it is built and when RefreshPage runs.
    InstallOneVolume();
    InstallOpticalDrives();
    auto window = GalleryWindowOnPage(ShellTables::kRecoverFrom);
    ShellPage* shell = window->Page(ShellTables::kRecoverFrom);
    shell->RunStep(QStringLiteral("ResetDeepScanSwitch"), QString());
    shell->RunStep(QStringLiteral("RefreshPage"), QString());
    if (dvdChosen)
        if (auto* page = shell->findChild<RecoverFromWdgt*>())
            for (CustomVolumeButton* tile : page->VolumeTiles())
                if (tile->IsOpticalDrive()) {
                    // The first optical tile is meant to be the DVD drive, which was added before
                    // the CD drive; leaving the loop keeps the second from being clicked too. If
                    // no such tile is found, the page is shown with nothing chosen.
                    tile->click();
                    break;
                }
    return window;
}

static const GalleryPageList kOpticalDrivesPages({
    {"HomeSources-RecoverFromOptical", [](const GalleryContext&) { return RecoverFromWithDrives(false); }},
    {"HomeSources-RecoverFromOpticalChosen", [](const GalleryContext&) { return RecoverFromWithDrives(true); }},
});

} // namespace
