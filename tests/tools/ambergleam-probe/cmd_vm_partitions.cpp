// ambergleam-probe vm-partitions VMIMAGE: opens a virtual-machine disk
// (VMDK, VDI, VHD, VHDX) read-only and prints the rows of its partitions,
// a header line, the disk row, then one line per partition:
//   kind start sectors fs name
// (kind the drive-list kind of the row, 0 for the disk; start and sectors
// in 512-byte sectors of the virtual disk; a dynamic volume of several
// pieces starts at its first piece; an APFS volume has the container's).
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "recovery/disk/SourceContainer.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/VirtualDiskPartitions.h"

#include <QFileInfo>

namespace {

uint32_t ImageTypeOf(const QString& path)
{
    const QString ext = QFileInfo(path).suffix().toLower();
    return ext == QLatin1String("vmdk")   ? 1
           : ext == QLatin1String("vdi")  ? 2
           : ext == QLatin1String("vhd")  ? 3
           : ext == QLatin1String("vhdx") ? 4
                                          : 0;
}

int RunVmPartitions(const QStringList& args)
{
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
        ProbeErr(QStringLiteral("usage: vm-partitions VMIMAGE"));
        return 2;
    }
    const QString path = args[0];
    const uint32_t type = ImageTypeOf(path);
    if (!type) {
        ProbeErr(QStringLiteral("vm-partitions: %1: not a .vmdk, .vdi, .vhd or .vhdx file").arg(path));
        return 1;
    }
    bool recognised = false;
    QString error;
    std::shared_ptr<ByteSource> disk = images::OpenImageContainer(path, &recognised, &error);
    if (!disk) {
        ProbeErr(QStringLiteral("vm-partitions: %1: %2")
                     .arg(path, recognised ? error : QStringLiteral("not a virtual disk")));
        return 1;
    }
    const vmparts::PartitionListing list = vmparts::ListVirtualDiskPartitions(disk, type);
    ProbeOut(QStringLiteral("kind start sectors fs name"));
    ProbeOut(QStringLiteral("0 0 %1 -- %2").arg(list.diskSectors).arg(vmparts::PlatformName(type)));
    for (const vmparts::PartitionRow& r : list.rows)
        ProbeOut(QStringLiteral("%1 %2 %3 %4 %5").arg(r.kind).arg(r.start).arg(r.sectors).arg(r.fileSystem, r.name));
    return 0;
}

} // namespace

const ProbeCommand kProbeVmPartitions{
    "vm-partitions", "VMIMAGE  partitions of a virtual-machine disk (kind start sectors fs name)", RunVmPartitions};
