// The Recover From page inside the main window on a sample drive list (two
// disks with SMART states, three volumes, a memory card), with a volume
// chosen so that the Deep Scan switch shows, and the removable-media prompt.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/home/RemovableRecoveryDlg.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// Fills a drive list with three sample disks and four volumes and shows the Recover From page on
// it, with or without a volume chosen; the removable-media prompt is built apart from that list.
// AddDisk and AddVolume make the records and append them as nodes, and InstallSampleDrives hands
// the finished list to the program. RecoverFromWindow has to install the list before it runs the
// page's refresh step, and clicks a tile only after that. Volumes are tied to their disk by drive
// number alone.
DriveNode* AddDisk(DriveList& list, uint16_t number, bool removable, const char* model, const char* serial,
                   const char* size, uint8_t smart, uint8_t health)
{
    DiskRecord* d = NewDiskRecord();
    d->driveNumber = uint8_t(number);
    // The same count for every disk; the size text comes from the caller and is not derived from
    // it.
    d->sectorCount = 1000000;
    d->sectorSizeFactor = 1;
    SetText16(d->sizeText, sizeof d->sizeText, QString::fromLatin1(size));
    d->identity = NewDiskIdentity();
    // The copy stops one byte short of the field, so a model that is too long is cut and the last
    // byte keeps what NewDiskIdentity left there.
    std::strncpy(d->identity->model, model, sizeof d->identity->model - 1);
    std::strncpy(d->identity->serialNumber, serial, sizeof d->identity->serialNumber - 1);
    d->identity->smartAvailable = smart;
    d->identity->smartState = health;
    d->identity->temperature = 36;
    DriveNode* n = NewDriveNode(removable ? DriveNodeKind::RemovableDisk : DriveNodeKind::FixedDisk, number, d);
    AppendDriveNode(list, n);
    return n;
}

void AddVolume(DriveList& list, uint8_t disk, const char* name, const char* label, bool removable,
               uint64_t megabytes, uint8_t smart, uint8_t health, const char* fileSystem)
{
    VolumeRecord* v = NewVolumeRecord();
    SetText16(v->name, sizeof v->name, QString::fromUtf8(name));
    // The label in the language of the list's making, as the drive list gives it.
    SetText16(v->label, sizeof v->label, QCoreApplication::translate("CCreateDiskDriveList", label));
    SetText16(v->driveTypeText, sizeof v->driveTypeText,
              removable ? QStringLiteral("REMOVABLE") : QStringLiteral("FIXED"));
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(fileSystem));
    v->driveNumber = disk;
    v->sectorSizeFactor = 1;
    // 2000 megabytes become 4096000 sectors of 512 bytes here and 2097152000 bytes in the next
    // line; the size text is then made from the bytes.
    v->sectorCount = megabytes * 2048;
    v->sizeBytes = megabytes << 20;
    // Nothing is looked up from the disk, so the caller must repeat the SMART values it gave for
    // that disk, such as 1 and 3 for disk 129.
    v->smartPresent = smart;
    v->smartState = health;
    v->family = 2;
    SetText16(v->sizeText, sizeof v->sizeText, gApp.FormatSize(v->sizeBytes));
    AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, list.nextNodeNumber++, v));
}

void InstallSampleDrives()
{
    DriveList list;
    AddDisk(list, 128, false, "WDC WD20EZRZ-00Z5HB0", "WD-WCC4M1KZ7L2X", "1.81 TB", 1, 2);
    AddDisk(list, 129, false, "Samsung SSD 870 EVO 500GB", "S6PXNM0T312345", "465.76 GB", 1, 3);
    // The card has no serial number and reports no SMART data, so its volume below passes zeros as
    // well.
    AddDisk(list, 130, true, "Generic STORAGE DEVICE", "", "29.72 GB", 0, 0);
    AddVolume(list, 128, "/", "Local Disk", false, 1800000, 1, 2, "EXT4");
    AddVolume(list, 129, "/home/pictures-archive-of-the-family", "Local Disk", false, 476000, 1, 3, "NTFS");
    AddVolume(list, 129, "NTFS", "Local Disk", false, 2000, 1, 3, "NTFS");
    AddVolume(list, 130, "/media/card", "Local Disk", true, 30400, 0, 0, "FAT32");
    // The selection may point into the list being replaced, so it is cleared first.
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(std::move(list));
}

std::unique_ptr<QWidget> RecoverFromWindow(bool volumeChosen)
{
    InstallSampleDrives();
    auto window = GalleryWindowOnPage(ShellTables::kRecoverFrom);
    ShellPage* shell = window->Page(ShellTables::kRecoverFrom);
    shell->RunStep(QStringLiteral("ResetDeepScanSwitch"), QString());
    shell->RunStep(QStringLiteral("RefreshPage"), QString());
    if (volumeChosen)
        if (auto* page = shell->findChild<RecoverFromWdgt*>())
            if (CustomVolumeButton* tile = page->VolumeTiles().value(1))
                tile->click();
    return window;
}

std::unique_ptr<QWidget> RemovablePrompt(const GalleryContext&)
{
    auto prompt = std::make_unique<QRemovableRecovery>(2);
    // The label is translated in the same context as in AddVolume, so prompt and page name the
    // drive with the same words.
    prompt->SetDrive(QCoreApplication::translate("CCreateDiskDriveList", "Local Disk"), QStringLiteral("29.72 GB"),
                     QStringLiteral("FAT32"));
    return prompt;
}

static const GalleryPageList kHomeSourcesPages({
    {"HomeSources-RecoverFrom", [](const GalleryContext&) { return RecoverFromWindow(false); }},
    {"HomeSources-RecoverFromVolumeChosen", [](const GalleryContext&) { return RecoverFromWindow(true); }},
    {"HomeSources-RemovablePrompt", RemovablePrompt},
});

} // namespace
