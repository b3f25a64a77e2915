// ambergleam-probe make-image SOURCE OUT.img [--volume=N] [--first=S --count=N] [--skip-bad]
//                             [--product-code=16|32]:
// maps SOURCE as disk 0, images it (the whole disk, its N-th volume in the
// drive list's order counting from 1, or a range of its sectors) with the
// imaging thread, and prints "sectors N bad B"; exit 1 with the reason on
// standard error when the job fails or the source cannot be found.
// ambergleam-probe image-volumes FILE.img: the volumes the Recover From
// Image page finds inside an image, one line each: "start sectors fs name"
// (sectors of the image's sector size; fs "-" when none is named).
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/CreateImageThread.h"
#include "recovery/imaging/ImageVolumeWalk.h"

namespace {

const char kMakeUsage[] =
    "usage: make-image SOURCE OUT.img [--volume=N] [--first=S --count=N] [--skip-bad] [--product-code=16|32]";

bool NumberOption(const QString& arg, const char* name, uint64_t* out)
{
    const QString prefix = QLatin1String(name);
    if (!arg.startsWith(prefix)) return false;
    bool ok = false;
    *out = arg.mid(prefix.size()).toULongLong(&ok);
    return ok;
}

int RunMakeImage(const QStringList& args)
{
    QStringList files;
    uint64_t volume = 0, first = 0, count = 0, code = 32;
    bool haveFirst = false, haveCount = false, skipBad = false;
    for (const QString& a : args) {
        if (NumberOption(a, "--volume=", &volume)) continue;
        if (NumberOption(a, "--first=", &first)) { haveFirst = true; continue; }
        if (NumberOption(a, "--count=", &count)) { haveCount = true; continue; }
        if (NumberOption(a, "--product-code=", &code)) continue;
        if (a == QLatin1String("--skip-bad")) { skipBad = true; continue; }
        if (a.startsWith(QLatin1String("--"))) {
            ProbeErr(QString::fromLatin1(kMakeUsage));
            return 2;
        }
        files << a;
    }
    if (files.size() != 2 || haveFirst != haveCount || (volume && haveFirst) || (code != 16 && code != 32)) {
        ProbeErr(QString::fromLatin1(kMakeUsage));
        return 2;
    }
    gApp.nProductCode = uint8_t(code);
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles({files[0]});
    registry.Refresh();
    DriveList list = BuildDeviceLists(DeviceLoadOptions());
    const DriveNode* source = nullptr;
    uint64_t volumesSeen = 0;
    for (const DriveNode* n = list.head; n; n = n->next) {
        if (!n->record) continue;
        if (IsDiskKind(n->kind) && DiskOf(n)->driveNumber == 128 && !volume) {
            source = n;
            break;
        }
        if (volume && !IsDiskKind(n->kind) && VolumeOf(n)->driveNumber == 128 && ++volumesSeen == volume) {
            source = n;
            break;
        }
    }
    if (!source) {
        ProbeErr(QStringLiteral("make-image: %1: no such %2").arg(files[0], volume ? QStringLiteral("volume") : QStringLiteral("disk")));
        FreeDriveList(list);
        return 1;
    }
    uint64_t end = 0;
    if (haveFirst) {
        end = first + count;
    } else if (IsDiskKind(source->kind)) {
        first = 0;
        end = DiskOf(source)->sectorCount;
    } else {
        first = VolumeOf(source)->firstSector;
        end = first + VolumeOf(source)->sectorCount;
    }
    QCreateImageThread thread;
    thread.SetSkipBadSectors(skipBad ? 1 : 0);
    thread.SetImageRange(QString::number(first), QString::number(end));
    thread.StartCreateImage(files[1], source);
    thread.wait();
    FreeDriveList(list);
    const QCreateImageThread::JobResult job = thread.LastJob();
    if (job.end == QCreateImageThread::End::Failed) {
        ProbeErr(QStringLiteral("make-image: %1").arg(job.failure));
        return 1;
    }
    ProbeOut(QStringLiteral("sectors %1 bad %2").arg(job.sectorsDone).arg(job.badSectors));
    return 0;
}

int RunImageVolumes(const QStringList& args)
{
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
        ProbeErr(QStringLiteral("usage: image-volumes FILE.img"));
        return 2;
    }
    ProbeOut(QStringLiteral("start sectors fs name"));
    for (const imagevol::ImageVolumeRow& r : imagevol::DetectVolumesInImage(args[0]))
        ProbeOut(QStringLiteral("%1 %2 %3 %4")
                     .arg(r.startSector)
                     .arg(r.sectorCount)
                     .arg(r.fileSystem.isEmpty() ? QStringLiteral("-") : r.fileSystem, r.name));
    return 0;
}

} // namespace

const ProbeCommand kProbeMakeImage{"make-image", "SOURCE OUT.img [--volume=N] [--first=S --count=N] [--skip-bad]",
                                   &RunMakeImage};
const ProbeCommand kProbeImageVolumes{"image-volumes", "FILE.img", &RunImageVolumes};
