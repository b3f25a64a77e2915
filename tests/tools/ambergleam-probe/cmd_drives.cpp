// ambergleam-probe drives [IMAGE...]: the drive list as one header line and
// one tab-separated line per node (kind, disk, start, sectors, sector_size,
// fs, name). With IMAGEs they are mapped as disks 0, 1, ... and only they are
// listed; without, the machine's own devices. RAID sets, logical volumes
// and dynamic volumes assembled from the IMAGEs are listed as volumes; sets
// that could not be assembled are told on standard error with the reason.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "platform/DeviceRegistry.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/NasVolumes.h"

namespace {

QString Field(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t.isEmpty() ? QStringLiteral("-") : t;
}

int RunDrives(const QStringList& args)
{
    auto& registry = platform::DeviceRegistry::Instance();
    if (!args.isEmpty()) registry.MapImageFiles(args);
    registry.Refresh();
    DeviceLoadOptions options;
    DriveList list = BuildDeviceLists(options);
    ProbeOut(QStringLiteral("kind\tdisk\tstart\tsectors\tsector_size\tfs\tname"));
    for (DriveNode* n = list.head; n; n = n->next) {
        if (!n->record) continue;
        QString line;
        if (IsDiskKind(n->kind)) {
            const DiskRecord* d = DiskOf(n);
            const int disk = d->driveNumber >= 128 ? d->driveNumber - 128 : -1;
            platform::BlockDevice dev;
            registry.Disk(disk, &dev);
            line = QStringLiteral("%1\t%2\t0\t%3\t%4\t-\t%5")
                       .arg(n->kind)
                       .arg(disk)
                       .arg(d->sectorCount)
                       .arg(uint64_t(d->sectorSizeFactor) * 512u)
                       .arg(Field(dev.devicePath));
        } else {
            const VolumeRecord* v = VolumeOf(n);
            int disk = -1;
            if (v->driveNumber >= 128) {
                disk = v->driveNumber - 128;
            } else {
                LetteredVolume lv;
                if (LetteredVolumeAt(v->driveNumber, &lv)) disk = lv.diskNumber;
            }
            const uint32_t f = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
            line = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7")
                       .arg(n->kind)
                       .arg(disk)
                       .arg(v->firstSector)
                       .arg(v->sectorCount)
                       .arg(uint64_t(f) * 512u)
                       .arg(Field(Text16(v->fileSystemName, sizeof v->fileSystemName)))
                       .arg(Field(Text16(v->name, sizeof v->name)));
        }
        ProbeOut(line);
    }
    // Multi-disk sets that could not be assembled, with the reason.
    for (const QString& r : LastAssemblyRefusals()) ProbeErr(QStringLiteral("# refused: ") + r);
    FreeDriveList(list);
    return 0;
}

} // namespace

const ProbeCommand kProbeDrives{"drives", "[IMAGE[@SECTORSIZE]...]", &RunDrives};
