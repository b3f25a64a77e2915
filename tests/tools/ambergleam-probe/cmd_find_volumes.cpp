// ambergleam-probe find-volumes IMAGE [--advanced] [--sector-size=N] [--save=FILE]:
// runs the lost-volume search headless over a disk image and prints a
// header line, then one line per volume found, in the order found:
//   start sectors fs name
// (start and sectors in 512-byte sectors; fs the file-system name the
// search gives the volume; name the found volume's name). --save also
// writes the found volumes into a lost-partition file (the image as its
// source).
// ambergleam-probe find-volumes --load=FILE: reads a lost-partition file
// and prints its partitions in the same lines; a damaged file prints its
// reason and exits with 1.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/images/VirtualMachineRecovery.h"
#include "recovery/scanthreads/LostPartitionFile.h"
#include "recovery/scanthreads/LostVolumeSearch.h"

#include <QFileInfo>
#include <atomic>

namespace {

// Covers both forms, since it is also printed when --load is mixed with the options of a search.
const char kUsage[] = "usage: find-volumes IMAGE [--advanced] [--sector-size=N] [--save=FILE] | find-volumes --load=FILE";

// Shared by the search and the loader so that both print the same columns. A record counts in its
// own sectors, and the factor turns them into 512-byte ones: start 256 with factor 8 prints 2048.
QString VolumeLine(const DriveNode* node, const QString& name)
{
    const VolumeRecord* v = VolumeOf(node);
    // A factor of 0 is taken as 1; otherwise start and length would both print as 0. The 64-bit
    // type keeps the products below in 64 bits.
    const uint64_t unit = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
    const uint64_t start = v->firstSector, count = v->sectorCount;
    // The file-system name and the volume name go into one arg() call, which fills both places in
    // a single pass, so a "%4" inside the first is not taken for a place to fill.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(start * unit)
        .arg(count * unit)
        .arg(Text16(v->fileSystemName, sizeof v->fileSystemName), name);
}

// Prints each volume as soon as the search reports it and keeps its node, in the same order, for a
// later save.
class PrintingObserver final : public lostvol::LostVolumeObserver {
public:
    void VolumeFound(DriveNode* node, const QString& name) override
    {
        ProbeOut(VolumeLine(node, name));
        AppendDriveNode(list, node);
    }
    // Holds the nodes until RunFindVolumes frees them; for a save, the image's own node is put in
    // front.
    DriveList list;
};

// Handed to the lost-partition reader as its way to reopen a virtual disk. Types 1, 2 and 3 are
// VMDK, VDI and VHD; any other value is tried as VHDX.
bool ReopenVirtualDisk(uint8_t type, const QString& path, QString* error)
{
    // Checked first so that a missing file gets its own reason instead of the "not readable" one;
    // a folder is refused here too.
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("the file is not there");
        return false;
    }
    // All the opens below go through the one global gVirtualMachineRecovery, so the shared reader
    // is closed before the next disk is opened.
    VirtualMachineRecovery::CloseSharedReader();
    const bool ok = type == 1 ? gVirtualMachineRecovery.OpenVmdk(path) != 0
                  : type == 2 ? gVirtualMachineRecovery.OpenVdi(path) != 0
                  : type == 3 ? gVirtualMachineRecovery.OpenVhd(path) != 0
                              : gVirtualMachineRecovery.OpenVhdx(path);
    if (!ok)
        *error = QStringLiteral("it is not a readable virtual disk");
    return ok;
}

int LoadAndPrint(const QString& file)
{
    lostpart::LostPartitionLoadOptions options;
    options.reopenVirtualDisk = ReopenVirtualDisk;
    lostpart::LoadedLostPartitions loaded;
    QString error;
    // The header line is printed only after the read succeeds, so a damaged file leaves standard
    // output empty.
    if (!lostpart::ReadLostPartitionFile(file, options, &loaded, &error)) {
        ProbeErr(QStringLiteral("find-volumes: %1: %2").arg(file, error));
        return 1;
    }
    ProbeOut(QStringLiteral("start sectors fs name"));
    // There is no observer here to pass a name along, so it is taken from the volume record.
    for (const DriveNode* n = loaded.nodes.head; n; n = n->next)
        ProbeOut(VolumeLine(n, Text16(VolumeOf(n)->name, sizeof VolumeOf(n)->name)));
    return 0;
}

int RunFindVolumes(const QStringList& args)
{
    QString image, saveTo, loadFrom;
    bool advanced = false;
    // The sector size in units of 512 bytes: --sector-size=4096 gives 8. Text that is no number,
    // or a size below 512, gives 0 and is refused after the loop.
    uint32_t factor = 1;
    for (const QString& a : args) {
        if (a == QLatin1String("--advanced"))
            advanced = true;
        else if (a.startsWith(QLatin1String("--sector-size=")))
            factor = a.mid(14).toUInt() / 512;
        else if (a.startsWith(QLatin1String("--save=")))
            saveTo = a.mid(7);
        else if (a.startsWith(QLatin1String("--load=")))
            loadFrom = a.mid(7);
        else if (a.startsWith(QLatin1String("--")) || !image.isEmpty()) {
            ProbeErr(QString::fromLatin1(kUsage));
            return 2;
        } else
            image = a;
    }
    // Loading is a form of its own: an image, --save or --advanced beside it is a usage error.
    if (!loadFrom.isEmpty()) {
        if (!image.isEmpty() || !saveTo.isEmpty() || advanced) {
            ProbeErr(QString::fromLatin1(kUsage));
            return 2;
        }
        return LoadAndPrint(loadFrom);
    }
    // The upper limit of 8 stands for 4096-byte sectors.
    if (image.isEmpty() || factor == 0 || factor > 8) {
        ProbeErr(QString::fromLatin1(kUsage));
        return 2;
    }
    QString error;
    lostvol::SearchSetup setup;
    setup.source = SharedFileSource(image, &error);
    if (!setup.source) {
        ProbeErr(QStringLiteral("find-volumes: %1: %2").arg(image, error));
        return 1;
    }
    setup.sourceIsFile = true;
    setup.sourcePath = image;
    setup.sectorFactor = factor;
    PrintingObserver observer;
    // Nothing here sets this flag, so the search is never asked to stop. The search holds pointers
    // to the flag and the observer, so both are declared before it and outlive it.
    std::atomic<uint8_t> stop{0};
    lostvol::LostVolumeSearch search(setup, &observer, &stop);
    // Printed before the search starts, because the observer writes its lines while the search
    // runs.
    ProbeOut(QStringLiteral("start sectors fs name"));
    if (advanced)
        search.SearchAdvanced();
    else
        search.SearchStandard();
    // A failed save only changes the exit code; the run still goes on to free the list.
    int rc = 0;
    if (!saveTo.isEmpty()) {
        // The image as the drive list's source node, ahead of its volumes.
        DiskRecord* d = NewDiskRecord();
        // Disks are numbered from 128 up, so this is disk 0.
        d->driveNumber = 128;
        d->sectorSizeFactor = factor;
        // Counted in the image's own sectors, with a partial one at the end dropped: 1050000 bytes
        // give 2050 sectors at factor 1 and 256 at factor 8.
        d->sectorCount = setup.source->Size() / (512ull * factor);
        SectorsToSizeText(factor, int64_t(d->sectorCount), d->sizeText);
        DriveNode* src = NewDriveNode(DriveNodeKind::RemovableDiskImage, 128, d);
        SetBackingPath(src, image);
        // Linked in front of the volumes. If the search found none, the new node is also the last
        // one, and the list's end has to be set to match.
        src->next = observer.list.head;
        observer.list.head = src;
        if (!observer.list.last)
            observer.list.last = src;
        lostpart::LostPartitionSaveInput in;
        in.driveList = observer.list.head;
        const lostpart::LostPartitionSaveResult r = lostpart::WriteLostPartitionFile(in, saveTo);
        if (!r.saved) {
            ProbeErr(QStringLiteral("find-volumes: %1: %2").arg(saveTo, r.error));
            rc = 1;
        }
    }
    // Frees the image's node along with the volumes. It must follow the write, as in.driveList
    // points into this list.
    FreeDriveList(observer.list);
    return rc;
}

} // namespace

const ProbeCommand kProbeFindVolumes{
    "find-volumes",
    "IMAGE [--advanced] [--sector-size=N] [--save=FILE] | --load=FILE  volumes found by the lost-volume search, or "
    "saved in a lost-partition file (start sectors fs name)",
    RunFindVolumes};
