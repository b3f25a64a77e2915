/*
 * Builds the whole drive list: the constructor empties the target list and the shared work lists,
 * then BuildDriveList runs numbered steps that append disk nodes, volumes and lost areas. The
 * steps hand data on through shared state: the census in physicalDiskList, the walk results in
 * diskPartitionList and unlistedPartitionList, and the registered lettered volumes. Their order
 * matters, since later steps correct or prune what earlier ones appended and treat a node by its
 * kind alone. Because of these globals, two builds must not run at the same time.
 */
#include "recovery/disk/DriveListBuilder.h"

#include "platform/DeviceRegistry.h"
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DiskDetails.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/SmartStatus.h"
#include "recovery/disk/VolumeProof.h"

#include <QCoreApplication>
#include <QStorageInfo>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

// Number of the latest lost area, used both as its name and as its node number. BuildDriveList
// sets it back to 0, so the names begin at 1 in each build.
uint16_t lostAreaCounter = 0;

// The hooks live in a function-local static, so they exist from the first call on, even when that
// call comes from another file's start-up code. A hook may be null; the builder tests each one
// before calling it.
DriveListHooks& DriveListBuildHooks()
{
    static DriveListHooks hooks;
    return hooks;
}

QString SizeText(uint64_t bytes)
{
    // The unit is chosen from the exact byte count and the rounding comes later: 1536 gives "1.50
    // KB", and 1048575, one byte short of a megabyte, gives "1024.00 KB".
    const double b = double(bytes);
    if (bytes >= (uint64_t(1) << 30)) return QString::asprintf("%.2f GB", b / double(uint64_t(1) << 30));
    if (bytes >= (uint64_t(1) << 20)) return QString::asprintf("%.2f MB", b / double(uint64_t(1) << 20));
    return QString::asprintf("%.2f KB", b / 1024.0);
}

void SectorsToSizeText(uint32_t factor, int64_t count, char16_t* out32)
{
    // A count of zero or less gives "0.00 KB", and a factor of 0 counts as 1. The text is cut to
    // 31 characters, which leaves room for the terminator in the caller's 32 units (64 bytes).
    const uint64_t bytes = count > 0 ? uint64_t(factor ? factor : 1) * 512u * uint64_t(count) : 0;
    SetText16(out32, 64, SizeText(bytes).left(31));
}

// Asks the opened drive for its size first and falls back to the registry. The result counts in
// the disk's own sectors, rounded down: 4096000 bytes with factor 8 make 1000 sectors. It is 0
// when neither source knows the size.
uint64_t GetDriveSectorCount(const DiskRecord& disk)
{
    uint64_t size = 0;
    if (DriveHandle h = OpenDriveHandle(disk.driveNumber)) {
        size = DriveHandleSize(h);
        CloseDriveHandle(h);
    } else if (disk.driveNumber >= 128) {
        // A machine disk that may not be opened: its size from the registry.
        platform::BlockDevice dev;
        if (platform::DeviceRegistry::Instance().Disk(disk.driveNumber - 128, &dev) && !dev.isImageFile)
            size = dev.sizeBytes;
    }
    const uint32_t f = disk.sectorSizeFactor ? disk.sectorSizeFactor : 1;
    return size / (uint64_t(f) * 512u);
}

namespace {

QString DriveListBuilderTr(const char* text)
{
    return QCoreApplication::translate("CCreateDiskDriveList", text);
}

void SetVolumeSizeText(VolumeRecord* v, uint64_t bytes)
{
    SetText16(v->sizeText, sizeof v->sizeText, SizeText(bytes).left(31));
}

// Makes the node of one lost area, which the caller must append to a list. For gaps, last is first
// + count, so it names the sector after the area and not its final one.
DriveNode* MakeLostArea(uint8_t drive, uint32_t factor, uint64_t first, uint64_t count, uint64_t last,
                        uint8_t partitionClass)
{
    ++lostAreaCounter;
    VolumeRecord* v = NewVolumeRecord();
    SetText16(v->name, sizeof v->name, QString::number(lostAreaCounter));
    SetText16(v->label, sizeof v->label, DriveListBuilderTr("Lost Drive"));
    v->firstSector = first;
    v->sectorCount = count;
    v->lastSector = last;
    // No file system is known here: the area is RAW. It is searched as a
    // whole disk is, by the deep sector scan of the FAT worker (family FAT
    // with the lost-drive marker), which finds the remains of any volume.
    v->fileSystemSubCode = uint8_t(VolumeSubCode::Raw);
    v->family = uint8_t(VolumeFamily::Fat);
    v->rawVolumeMarker = 16;
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("RAW"));
    v->driveNumber = drive;
    v->partitionClass = partitionClass;
    v->sectorSizeFactor = factor ? factor : 1;
    v->fatPreset1 = 1;
    v->fatPreset2 = 1;
    v->fatPreset3 = 0;
    v->fatPreset4 = 1;
    v->fatPreset5 = 1;
    // Uses the factor as stored in the record, where 0 has already become 1; the raw parameter
    // could make the size 0.
    v->sizeBytes = uint64_t(v->sectorSizeFactor) * 512u * count;
    SetVolumeSizeText(v, v->sizeBytes);
    return NewDriveNode(DriveNodeKind::Volume, lostAreaCounter, v);
}

// Lost areas of one disk from the walk's partition list (gaps of at least
// kLostAreaMinimum sectors, and partitions whose file system is unknown).
// Every area lies inside the disk and overlaps no partition.
void AddLostAreas(DriveList& lost, uint8_t drive, uint32_t f, uint64_t S)
{
    // The list the partition walk has just filled for this disk; the next walk replaces it. The
    // gap arithmetic below relies on its entries being in order of first sector.
    const auto& parts = diskPartitionList;
    uint64_t T = 0;
    for (const PartitionEntry& e : parts) T += e.sectorCount;
    // Gaps are looked for only when the partitions together leave enough of the disk uncovered. T
    // > 0 also guarantees that the list is not empty, which parts.front() needs.
    if (T > 0 && T < S && S - T >= kLostAreaMinimum) {
        const uint64_t s0 = parts.front().firstSector;
        if (s0 >= kLostAreaMinimum)
            AppendDriveNode(lost, MakeLostArea(drive, f, 0, s0 - 1, s0 - 1, parts.front().partitionClass));
        for (size_t i = 0; i < parts.size(); ++i) {
            // The sector after this partition. With a partition of 1000000 sectors at 2048 and the
            // next one at 3000000, end is 1002048 and the gap holds 1997952 sectors.
            const uint64_t end = parts[i].firstSector + parts[i].sectorCount;
            if (i + 1 < parts.size()) {
                const uint64_t next = parts[i + 1].firstSector;
                // The test end < next must come before the subtraction: for overlapping partitions
                // the unsigned difference would wrap to a huge gap.
                if (end < next && next - end >= kLostAreaMinimum)
                    AppendDriveNode(lost, MakeLostArea(drive, f, end, next - end, next, parts[i].partitionClass));
            } else if (end < S && S - end >= kLostAreaMinimum) {
                AppendDriveNode(lost, MakeLostArea(drive, f, end, S - end, S, parts[i].partitionClass));
            }
        }
    }
    for (const PartitionEntry& e : parts) {
        // A bare ext volume (an entry at sector 0) is the Linux pass's.
        if (e.fileSystemCode != kPartitionCodeUnknown || (e.firstSector == 0 && e.partitionClass == 131))
            continue;
        // A BitLocker volume is listed as a volume of its own (step 12).
        std::vector<uint8_t> first;
        // A sector that cannot be read does not hide the partition: it is then listed as a lost
        // area like the others.
        if (ReadDiskBlocks(drive, f, e.firstSector, 1, first) && HasBitLockerSignature(first.data()))
            continue;
        AppendDriveNode(lost, MakeLostArea(drive, f, e.firstSector, e.sectorCount, e.endSector, e.partitionClass));
    }
}

// A disk without a partition table whose first sector begins a volume (a
// copy of one partition, a floppy, a superfloppy stick).
struct BareVolume {
    uint8_t drive = 0;
    // Sector size divided by 512; diskSectors counts in sectors of this size.
    uint32_t factor = 1;
    uint64_t diskSectors = 0;
    bool removable = false;
    // The proof is kept from step 2 to step 10, where it supplies the file system name, family,
    // sub-code and size without another read.
    VolumeProof proof;
};

// Linux names of file systems in the mount table, as the drive list names them.
QString FileSystemNameOf(const QString& fsType)
{
    // The comparison ignores case. fuseblk is the type the kernel reports for FUSE mounts on a
    // block device, ntfs-3g among them, so it is taken as NTFS. A type not named here passes
    // through, cut to 31 characters, and step 7 then probes the volume.
    const QString t = fsType.toLower();
    if (t == QLatin1String("vfat") || t == QLatin1String("msdos") || t == QLatin1String("fat")) return QStringLiteral("FAT");
    if (t == QLatin1String("ntfs") || t == QLatin1String("ntfs3") || t == QLatin1String("fuseblk")) return QStringLiteral("NTFS");
    if (t == QLatin1String("exfat")) return QStringLiteral("exFAT");
    if (t == QLatin1String("ext2") || t == QLatin1String("ext3") || t == QLatin1String("ext4")) return QStringLiteral("EXTx");
    if (t == QLatin1String("btrfs")) return QStringLiteral("BTRFS");
    if (t == QLatin1String("hfsplus")) return QStringLiteral("HFS+");
    return fsType.left(31);
}

// The comparison is exact, and plain "FAT" is not among the names: a FAT volume whose boot sector
// could not be read in step 5 keeps that name and is probed again in step 7.
bool IsKnownWindowsName(const QString& n)
{
    return n == QLatin1String("NTFS") || n == QLatin1String("FAT32") || n == QLatin1String("FAT12") ||
           n == QLatin1String("FAT16") || n == QLatin1String("exFAT");
}

// FAT12, FAT16 or FAT32 of a FAT boot sector.
QString FatNameOf(const uint8_t* bs, uint8_t* subCode)
{
    FatBootGeometry g;
    GetFatGeometry(bs, &g);
    *subCode = g.fatType;
    // Type 0 is FAT12, 1 is FAT16 and any other value is named FAT32. The callers preset their
    // sub-code to 2, so a boot sector that cannot be read also counts as FAT32.
    return g.fatType == 0 ? QStringLiteral("FAT12") : g.fatType == 1 ? QStringLiteral("FAT16") : QStringLiteral("FAT32");
}

// The pointer leads into physicalDiskList and is good only until the next census changes that
// list; null means the census did not take the disk.
const PhysicalDiskEntry* CensusEntry(int diskNumber)
{
    for (const PhysicalDiskEntry& e : physicalDiskList)
        if (e.driveIndex == diskNumber) return &e;
    return nullptr;
}

// The "lettered" volumes of this build: the kernel's partitions of the
// machine disks, and a whole machine disk that is mounted without a
// partition table.
QVector<LetteredVolume> CollectLetteredVolumes()
{
    // A volume's position in this vector is its letter index, and doubles as its drive number
    // below 128. The order must therefore not change once the vector has been registered in step
    // 1.
    QVector<LetteredVolume> out;
    auto& registry = platform::DeviceRegistry::Instance();
    QVector<platform::MountEntry> mounts;
    bool mountsRead = false;
    auto mountOf = [&](const QString& dev, LetteredVolume& lv) {
        // The mount table is read on the first lookup and kept for the others, so all volumes are
        // matched against the same state. The first entry for a device wins; without one, mount
        // point and type stay empty.
        if (!mountsRead) {
            mounts = platform::ReadMountTable();
            mountsRead = true;
        }
        for (const platform::MountEntry& m : mounts)
            if (m.source == dev) {
                lv.mountPoint = m.mountPoint;
                lv.fsType = m.fsType;
                return;
            }
    };
    for (const platform::BlockDevice& d : registry.Disks()) {
        if (d.isImageFile || d.diskNumber < 0 || d.diskNumber > kMaxDiskNumber) continue;
        const QVector<platform::BlockPartition> parts = registry.Partitions(d.diskNumber);
        if (parts.isEmpty()) {
            LetteredVolume lv;
            mountOf(d.devicePath, lv);
            // A whole disk without partitions is a volume here only while it is mounted; otherwise
            // step 2 has to prove what it holds.
            if (lv.mountPoint.isEmpty()) continue;
            lv.diskNumber = d.diskNumber;
            lv.sizeBytes = d.sizeBytes;
            lv.sectorSize = d.logicalSectorSize;
            lv.devicePath = d.devicePath;
            out.append(lv);
        }
        for (const platform::BlockPartition& p : parts) {
            LetteredVolume lv;
            lv.diskNumber = d.diskNumber;
            // The registry gives partition positions in 512-byte units whatever the disk's sector
            // size: a start of 2048 is byte 1048576 on a disk with 4096-byte sectors too.
            lv.startByte = p.startSector512 * 512u;
            lv.sizeBytes = p.sectors512 * 512u;
            lv.sectorSize = d.logicalSectorSize;
            lv.devicePath = p.devicePath;
            mountOf(p.devicePath, lv);
            out.append(lv);
        }
        if (out.size() >= 127) break;
    }
    return out;
}

// ext volumes are listed by the Linux pass (kind 24), as on a system that
// does not show them.
bool IsExtVolume(const LetteredVolume& lv)
{
    // Decides which pass lists a volume: true leaves it to step 8, false keeps it in step 5. Both
    // the disk's letters text and step 5 ask here, so that they agree.
    const PhysicalDiskEntry* disk = CensusEntry(lv.diskNumber);
    if (disk && !disk->readable) return false; // the Linux pass cannot read it
    // A type from the mount table settles the matter without a read; the superblock is looked at
    // only for volumes that are not mounted.
    if (!lv.fsType.isEmpty()) return FileSystemNameOf(lv.fsType) == QLatin1String("EXTx");
    uint8_t sb[1024];
    DriveHandle h = OpenDriveHandle(uint8_t(128 + lv.diskNumber));
    if (!h) return false;
    const bool ok = DriveHandleReadAt(h, lv.startByte + 1024, sb, sizeof sb) == int64_t(sizeof sb);
    CloseDriveHandle(h);
    // The ext superblock begins 1024 bytes into the volume and has its magic number 0xEF53 at byte
    // 56. A short read counts as not ext.
    return ok && LoadLE16(sb + 56) == 0xEF53;
}

// Leaves out the volumes and lost drives that start inside a stretch of a
// disk an assembled set is made of (its member partition, physical volume or
// dynamic-disk data area): the set's own volumes show what it holds.
void DropSetMemberNodes(DriveList& list, const std::vector<SetMemberArea>& areas)
{
    if (areas.empty()) return;
    auto inArea = [&](const VolumeRecord* v) {
        // Volumes of an assembled set count their sectors inside the set, and drive numbers below
        // 128 are letter indexes; neither can be compared with a byte position on a disk.
        if (v->assembledSourceId || v->driveNumber < 128) return false;
        const uint64_t unit = uint64_t(v->sectorSizeFactor ? v->sectorSizeFactor : 1) * 512u;
        if (v->firstSector > UINT64_MAX / unit) return false;
        const uint64_t at = v->firstSector * unit;
        for (const SetMemberArea& a : areas)
            if (a.diskNumber == v->driveNumber - 128 && at >= a.startByte && at - a.startByte < a.bytes) return true;
        return false;
    };
    DriveNode* previous = nullptr;
    for (DriveNode* n = list.head; n;) {
        // The successor is fetched now, because the node may be freed before the loop moves on.
        DriveNode* next = n->next;
        if (n->record && IsDiskVolumeKind(KindOf(n)) && inArea(VolumeOf(n))) {
            if (previous)
                previous->next = next;
            else
                list.head = next;
            // When the tail goes, last has to step back as well, or the next append would write to
            // a freed node.
            if (list.last == n) list.last = previous;
            // Cutting the link first keeps the nodes that follow out of the call that frees this
            // one.
            n->next = nullptr;
            FreeDriveNodes(n);
        } else {
            previous = n;
        }
        n = next;
    }
}

} // namespace

CCreateDiskDriveList::CCreateDiskDriveList(DriveList& list)
    : m_list(list)
{
    // Volumes are numbered from 257, above the disk nodes, which take 128 + disk number and so
    // reach 255 at most.
    m_list.nextNodeNumber = 257;
    FreeDriveList(m_list);
    diskPartitionList.clear();
    unlistedPartitionList.clear();
    smartEntryList.clear();
    if (DriveListBuildHooks().freeNasLists) DriveListBuildHooks().freeNasLists();
}

// Fills the list given to the constructor. It is meant for one run on a freshly constructed
// object, since the constructor does the clearing that this method relies on.
void CCreateDiskDriveList::BuildDriveList()
{
    DriveList& list = m_list;
    auto& hooks = DriveListBuildHooks();
    auto& registry = platform::DeviceRegistry::Instance();

    // 1. The volumes the system shows, and the census.
    const QVector<LetteredVolume> lettered = CollectLetteredVolumes();
    // Registered before any step reads by letter: step 5 reads a boot sector through drive number
    // i, and step 6 looks its volumes up by letter index.
    SetLetteredVolumes(lettered);
    lostAreaCounter = 0;
    uint8_t fixedCount = 0, externalCount = 0;
    DetectSynologyDisks(&fixedCount, &externalCount);

    // 2. Partitions and lost areas of every disk.
    DriveList lostAreas;
    std::vector<BareVolume> bareVolumes;
    uint8_t nasSeen = 0;
    for (const PhysicalDiskEntry& e : physicalDiskList) {
        const uint8_t drive = uint8_t(128 + e.driveIndex);
        const uint32_t f = e.bytesPerSector / 512 ? e.bytesPerSector / 512 : 1;
        const uint64_t S = e.sectorCount;
        if (!e.readable) continue;
        if (e.nasType >= 1 && e.nasType <= 3) {
            // One bit per layout found: a Synology disk (1) sets 2 and an Asustor disk (3) sets 8,
            // so both together give 10. Step 3 runs only if a bit is set.
            nasSeen |= uint8_t(1u << e.nasType);
            if (hooks.readNasMembers) hooks.readNasMembers(e);
        }
        uint64_t L = 0;
        // Sectors of this disk that the system already shows as volumes. Only a disk with none is
        // tested for a volume that starts at sector 0.
        for (const LetteredVolume& lv : lettered)
            if (lv.diskNumber == e.driveIndex) L += lv.sizeBytes / e.bytesPerSector;
        // A volume that starts at sector 0 and passes its file system's
        // checks is listed as it is: a boot sector there is no partition
        // table, whatever its code bytes hold; HFS+ and ISO 9660 only when
        // no partition table is found. A disk that holds neither (random
        // data, a wiped disk) shows no volume: it is searched as a whole disk.
        BareVolume bare;
        const bool proven = L == 0 && ProveVolumeAt(drive, f, 0, &bare.proof);
        ResetPartitionWalk(S);
        // Emptied for each disk: if the walk below is left out, AddLostAreas would otherwise work
        // on the previous disk's partitions.
        diskPartitionList.clear();
        if (!(proven && bare.proof.bootSectorAtStart)) ListMbrPartitions(drive, 0, f, e.mediaType);
        // Partitions found take precedence over a proof at sector 0: the continue drops the proof,
        // so the disk is not also listed as one bare volume.
        if (!diskPartitionList.empty()) {
            AddLostAreas(lostAreas, drive, f, S);
            continue;
        }
        if (proven) {
            bare.drive = drive;
            bare.factor = f;
            bare.diskSectors = S;
            bare.removable = e.mediaType != kMediaFixed;
            // Only noted here. The node is made in step 10, after the passes that take a Volume
            // node for a lettered one.
            bareVolumes.push_back(bare);
        } else if (e.mediaType != kMediaFixed && L < S && S - L >= kLostAreaMinimum) {
            // On removable media the rest behind the shown volumes becomes one lost area. With S =
            // 1000000 and L = 400000 it starts at 399999 and holds 600000 sectors.
            const uint64_t first = L < 2 ? 0 : L - 1;
            const uint64_t count = std::min<uint64_t>(S - L, S - first);
            AppendDriveNode(lostAreas, MakeLostArea(drive, f, first, count, first + count, 0));
        }
    }

    // 3. NAS arrays.
    if (nasSeen && hooks.buildNasLayout) hooks.buildNasLayout(nasSeen);

    // 4. Disk nodes.
    for (const PhysicalDiskEntry& e : physicalDiskList) {
        // Unreadable disks get a node too, as do NAS members; they are told apart by
        // nasMemberCode, which step 8 tests.
        DiskRecord* d = NewDiskRecord();
        d->nasMemberCode = e.nasType;
        d->driveNumber = uint8_t(128 + e.driveIndex);
        d->sectorSizeFactor = e.bytesPerSector / 512 ? e.bytesPerSector / 512 : 1;
        // Reads the drive number and the sector factor from the record, so both must be set before
        // this call.
        d->sectorCount = GetDriveSectorCount(*d);
        SectorsToSizeText(d->sectorSizeFactor, int64_t(d->sectorCount), d->sizeText);
        DriveNodeKind kind = static_cast<DriveNodeKind>(e.kind);
        std::unique_ptr<DiskDetails, void (*)(DiskDetails*)> details(GetDiskDetails(e.driveIndex), &FreeDiskDetails);
        if (kind == DriveNodeKind::FixedDisk) {
            d->identity = NewDiskIdentity();
            // Resets the identity, so it has to come before the model and serial number are copied
            // in below.
            ReadDriveIdentity(d->driveNumber, d->identity);
            if (details) kind = details->removable ? DriveNodeKind::RemovableDisk : DriveNodeKind::FixedDisk;
        } else if (details) {
            d->identity = NewDiskIdentity();
        }
        if (details && d->identity) {
            // The length is that of the identity's field, so the matching field of DiskDetails
            // must be at least as large.
            memcpy(d->identity->model, details->model, sizeof d->identity->model);
            memcpy(d->identity->serialNumber, details->serialNumber, sizeof d->identity->serialNumber);
        }
        QString letters = QStringLiteral("Drive: ");
        for (const LetteredVolume& lv : lettered)
            if (lv.diskNumber == e.driveIndex && !IsExtVolume(lv))
                letters += (lv.mountPoint.isEmpty() ? lv.devicePath : lv.mountPoint) + QLatin1Char(' ');
        SetText16(d->lettersText, sizeof d->lettersText, letters);
        AppendDriveNode(list, NewDriveNode(kind, uint16_t(128 + e.driveIndex), d));
    }

    // 5. Lettered volumes.
    for (int i = 0; i < lettered.size(); ++i) {
        const LetteredVolume& lv = lettered[i];
        const PhysicalDiskEntry* disk = CensusEntry(lv.diskNumber);
        // Partitions of NAS members are not shown one by one: the NAS hooks of steps 3 and 9 deal
        // with those disks.
        if (!disk || disk->nasType != 0) continue;
        if (IsExtVolume(lv)) continue;
        platform::BlockDevice dev;
        registry.Disk(lv.diskNumber, &dev);
        VolumeRecord* v = NewVolumeRecord();
        // The link back to the lettered entry: step 6 uses it to find the disk and the start of
        // the partition.
        v->letterIndex = uint8_t(i);
        SetText16(v->name, sizeof v->name, (lv.mountPoint.isEmpty() ? lv.devicePath : lv.mountPoint).left(31));
        SetText16(v->label, sizeof v->label, DriveListBuilderTr("Local Disk"));
        const bool removable = static_cast<DriveNodeKind>(disk->kind) == DriveNodeKind::RemovableDisk;
        SetText16(v->driveTypeText, sizeof v->driveTypeText,
                  removable ? QStringLiteral("REMOVABLE") : QStringLiteral("FIXED"));
        // A provisional number that names the lettered volume; step 6 replaces it with the number
        // of the physical disk.
        if (removable) v->driveNumber = uint8_t(i);
        const uint64_t total = lv.sizeBytes;
        if (total == 0) {
            // No node owns the record yet, so it has to be released here.
            free(v);
            continue;
        }
        uint64_t freeBytes = 0;
        if (!lv.mountPoint.isEmpty()) {
            QStorageInfo info(lv.mountPoint);
            if (info.isValid() && info.bytesAvailable() > 0) freeBytes = uint64_t(info.bytesFree());
        }
        v->sectorSizeFactor = lv.sectorSize >= 512 ? lv.sectorSize / 512 : 1;
        v->sizeBytes = total;
        v->freeBytes = freeBytes;
        const QString fsName = FileSystemNameOf(lv.fsType);
        SetText16(v->fileSystemName, sizeof v->fileSystemName, fsName);
        SetVolumeSizeText(v, total);
        v->sectorCount = total / (uint64_t(v->sectorSizeFactor) * 512u);
        // Provisional as well: the count is relative to the volume, and step 6 replaces it with
        // the position on the disk.
        v->lastSector = v->sectorCount;
        if (fsName == QLatin1String("exFAT")) {
            v->fileSystemSubCode = 3;
            v->family = uint8_t(VolumeFamily::ExFat);
        } else if (fsName == QLatin1String("NTFS")) {
            v->fileSystemSubCode = 7;
            v->family = uint8_t(VolumeFamily::Ntfs);
        } else if (fsName == QLatin1String("FAT")) {
            std::vector<uint8_t> bs;
            uint8_t sub = 2;
            // Drive number i stands for the volume itself, so sector 0 is its boot sector and not
            // the disk's. If the read fails, the name stays "FAT" and the sub-code 2.
            if (ReadDiskBlocks(uint8_t(i), v->sectorSizeFactor, 0, 1, bs)) {
                SetText16(v->fileSystemName, sizeof v->fileSystemName, FatNameOf(bs.data(), &sub));
            }
            v->fileSystemSubCode = sub;
            v->family = uint8_t(VolumeFamily::Fat);
        } else if (fsName == QLatin1String("EXTx")) {
            v->fileSystemSubCode = 131;
            v->family = uint8_t(VolumeFamily::Ext);
        } else if (fsName == QLatin1String("BTRFS")) {
            v->family = uint8_t(VolumeFamily::Btrfs);
        } else if (fsName == QLatin1String("HFS+")) {
            v->family = uint8_t(VolumeFamily::HfsPlus);
        }
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, list.nextNodeNumber++, v));
    }

    // 6. Extents and BitLocker.
    DetectVolumeEncryption();

    // 7. Lettered volumes whose file system the system did not name.
    for (DriveNode* n = list.head; n; n = n->next) {
        // The probe may append a second node while this loop runs, and the loop then reaches it.
        // That node was copied after its name became FAT32, so it is skipped as known and the loop
        // ends.
        if ((KindOf(n) != DriveNodeKind::Volume && KindOf(n) != DriveNodeKind::RawVolume) || !n->record) continue;
        const QString name = Text16(VolumeOf(n)->fileSystemName, sizeof VolumeOf(n)->fileSystemName);
        if (IsKnownWindowsName(name) || name == QLatin1String("BTRFS") || name == QLatin1String("HFS+") ||
            name == QLatin1String("EXTx"))
            continue;
        ProbeUnnamedVolume(list, n);
    }

    // 8. Linux partitions of ordinary disks.
    int linuxVolumeNumber = 0;
    for (DriveNode* n = list.head; n; n = n->next) {
        // The volumes appended below land in the list being walked; this test passes over them, as
        // they are not disks.
        if (!IsPhysicalDiskKind(KindOf(n)) || !n->record) continue;
        const DiskRecord* d = DiskOf(n);
        if (d->nasMemberCode != 0) continue;
        ResetPartitionWalk(d->sectorCount);
        diskPartitionList.clear();
        ListLinuxPartitions(*d, 0);
        // Works on a copy, so the loop does not depend on the shared list staying as the walk left
        // it.
        const std::vector<PartitionEntry> found = diskPartitionList;
        for (const PartitionEntry& e : found) {
            VolumeRecord* v = NewVolumeRecord();
            v->firstSector = e.firstSector;
            v->sectorCount = e.sectorCount;
            v->lastSector = e.endSector;
            v->fileSystemSubCode = e.fileSystemCode;
            v->driveNumber = d->driveNumber;
            v->sectorSizeFactor = d->sectorSizeFactor;
            v->family = uint8_t(VolumeFamily::Ext);
            v->sizeBytes = uint64_t(d->sectorSizeFactor) * 512u * e.sectorCount;
            SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("EXTx"));
            SetText16(v->driveTypeText, sizeof v->driveTypeText,
                      KindOf(n) == DriveNodeKind::RemovableDisk ? QStringLiteral("REMOVABLE") : QStringLiteral("FIXED"));
            SetText16(v->label, sizeof v->label, DriveListBuilderTr("Linux Disk"));
            // Counts named volumes too: when the first volume is shown as "/", an unnamed second
            // one becomes "Volume 2".
            ++linuxVolumeNumber;
            uint8_t sb[1024];
            QString name = QStringLiteral("Volume %1").arg(linuxVolumeNumber);
            if (ReadExtSuperblock(d->driveNumber, d->sectorSizeFactor, e.firstSector, sb)) {
                const uint32_t logBlock = LoadLE32(sb + 24);
                // The block size is 1024 shifted by this value: 2 gives 4096 bytes, and the limit
                // 6 gives 65536. A larger value is not believed, and freeBytes is then left unset.
                if (logBlock <= 6) {
                    // The free block count is split: the low half is at byte 12, the high half at
                    // 344. 1000000 free blocks of 4096 bytes give 4096000000 bytes; a product that
                    // would not fit in 64 bits is not stored.
                    const uint64_t freeBlocks = (uint64_t(LoadLE32(sb + 344)) << 32) | LoadLE32(sb + 12);
                    const uint64_t blockSize = uint64_t(1024) << logBlock;
                    if (freeBlocks <= UINT64_MAX / blockSize) v->freeBytes = freeBlocks * blockSize;
                }
                // The last mount path (byte 136) is preferred to the volume label (byte 120), and
                // either is used only if it begins with a slash. A label such as "data" therefore
                // leaves the name "Volume 1".
                if (sb[136] == '/')
                    name = QString::fromLatin1(Text8(sb + 136, 16));
                else if (sb[120] == '/')
                    name = QString::fromLatin1(Text8(sb + 120, 16));
            }
            SetText16(v->name, sizeof v->name, name);
            SetVolumeSizeText(v, v->sizeBytes);
            AppendDriveNode(list, NewDriveNode(DriveNodeKind::LinuxVolume, list.nextNodeNumber++, v));
        }
    }

    // 9. NAS logical volumes.
    // (Also without NAS disks: md, LVM2 and dynamic-disk sets of any disk.)
    std::vector<SetMemberArea> memberAreas;
    // Also called with nasSeen 0. It fills memberAreas, which step 13 needs to drop the nodes
    // lying on the members of a set.
    if (hooks.addNasVolumes) hooks.addNasVolumes(list, nasSeen, &memberAreas);
    gApp.bNasExtentMode1 = 0;
    gApp.bNasExtentMode2 = 0;
    gApp.bNasExtentMode3 = 0;

    // 10. The volumes of disks without a partition table (step 2), then the
    // lost areas.
    for (const BareVolume& b : bareVolumes) {
        const uint64_t unit = uint64_t(b.factor) * 512u;
        // The proven size is rounded up to whole sectors: 10000 bytes in 4096-byte sectors make 3.
        // Without a size the volume takes the whole disk, and a size larger than the disk is cut
        // to it.
        uint64_t count = b.proof.sizeBytes ? (b.proof.sizeBytes + unit - 1) / unit : b.diskSectors;
        if (b.diskSectors && count > b.diskSectors) count = b.diskSectors;
        VolumeRecord* v = NewVolumeRecord();
        v->firstSector = 0;
        v->sectorCount = count;
        v->lastSector = count;
        v->fileSystemSubCode = b.proof.subCode;
        v->family = uint8_t(b.proof.family);
        SetText16(v->fileSystemName, sizeof v->fileSystemName, b.proof.fileSystemName);
        SetText16(v->name, sizeof v->name, b.proof.fileSystemName);
        v->driveNumber = b.drive;
        v->sectorSizeFactor = b.factor;
        v->sizeBytes = unit * count;
        SetText16(v->driveTypeText, sizeof v->driveTypeText,
                  b.removable ? QStringLiteral("REMOVABLE") : QStringLiteral("FIXED"));
        SetText16(v->label, sizeof v->label, DriveListBuilderTr("Local Disk"));
        SetVolumeSizeText(v, v->sizeBytes);
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, list.nextNodeNumber++, v));
    }
    // The lost areas of step 2.
    while (DriveNode* a = lostAreas.head) {
        // The head moves on before the append, since the node then belongs to the other list and
        // its link is no longer this list's.
        lostAreas.head = a->next;
        AppendDriveNode(list, a);
    }
    lostAreas.last = nullptr;

    // 11. Partitions that already have a node, system partitions and the
    // "System Reserved" volume are dropped.
    PruneUnlistedPartitions(list);

    // 12. Partitions no node shows yet.
    DriveList unlistedLost;
    // Lost areas found here are gathered in a list of their own, so that they follow all the
    // volumes this loop appends.
    for (const PartitionEntry& e : unlistedPartitionList) {
        // A BitLocker volume is listed whatever its partition type says, so
        // that it can be chosen and unlocked.
        std::vector<uint8_t> first;
        const bool bitLocker = ReadDiskBlocks(e.driveNumber, e.sectorSizeFactor, e.firstSector, 1, first) &&
                               HasBitLockerSignature(first.data());
        // The proof is filled in only for partitions with the disc code; for the others the &&
        // below skips the read.
        VolumeProof proof;
        const bool disc = e.fileSystemCode == kPartitionCodeDisc &&
                          ProveVolumeAt(e.driveNumber, e.sectorSizeFactor, e.firstSector, &proof);
        // What passes this test becomes a volume. The rest, including a disc partition that proves
        // nothing, falls through to a lost area at the end of the loop.
        if (bitLocker || disc || e.fileSystemCode == kPartitionCodeFat || e.fileSystemCode == kPartitionCodeExFat ||
            e.fileSystemCode == kPartitionCodeNtfs) {
            VolumeRecord* v = NewVolumeRecord();
            v->firstSector = e.firstSector;
            v->sectorCount = e.sectorCount;
            v->lastSector = e.endSector;
            // Stays as set for exFAT and NTFS; the BitLocker, disc and FAT branches below put
            // their own value in its place.
            v->fileSystemSubCode = e.fileSystemCode;
            QString fs;
            // Tested first, so that the signature on the disk outranks the partition's type code:
            // a partition coded as NTFS with a BitLocker signature is not listed as plain NTFS.
            if (bitLocker) {
                // Its file system is known once it is unlocked.
                v->bitLockerFlag = 1;
                v->family = uint8_t(VolumeFamily::None);
                v->fileSystemSubCode = uint8_t(VolumeSubCode::Raw);
                fs = QStringLiteral("BitLocker");
            } else if (disc) {
                v->family = uint8_t(proof.family);
                v->fileSystemSubCode = proof.subCode;
                fs = proof.fileSystemName;
            } else if (e.fileSystemCode == kPartitionCodeFat) {
                v->family = uint8_t(VolumeFamily::Fat);
                std::vector<uint8_t> bs;
                uint8_t sub = 2;
                fs = QStringLiteral("FAT32");
                if (ReadDiskBlocks(e.driveNumber, e.sectorSizeFactor, e.firstSector, 1, bs))
                    fs = FatNameOf(bs.data(), &sub);
                v->fileSystemSubCode = sub;
            } else if (e.fileSystemCode == kPartitionCodeExFat) {
                v->family = uint8_t(VolumeFamily::ExFat);
                fs = QStringLiteral("exFAT");
            } else {
                v->family = uint8_t(VolumeFamily::Ntfs);
                fs = QStringLiteral("NTFS");
            }
            SetText16(v->fileSystemName, sizeof v->fileSystemName, fs);
            SetText16(v->name, sizeof v->name, fs);
            v->driveNumber = e.driveNumber;
            v->sectorSizeFactor = e.sectorSizeFactor;
            v->sizeBytes = uint64_t(e.sectorSizeFactor) * 512u * e.sectorCount;
            SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
            SetText16(v->label, sizeof v->label, DriveListBuilderTr("Local Disk"));
            SetVolumeSizeText(v, v->sizeBytes);
            AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, list.nextNodeNumber++, v));
            continue; // its space is the volume's: no lost drive over it
        }
        AppendDriveNode(unlistedLost, MakeLostArea(e.driveNumber, e.sectorSizeFactor, e.firstSector, e.sectorCount,
                                                   e.endSector, e.partitionClass));
    }
    while (DriveNode* a = unlistedLost.head) {
        unlistedLost.head = a->next;
        AppendDriveNode(list, a);
    }

    // 13.
    unlistedPartitionList.clear();
    // Runs last, because steps 5, 10 and 12 can all have appended nodes that start inside a set's
    // member area.
    DropSetMemberNodes(list, memberAreas);
}

namespace {
// 'F' FAT ("MSDOS", or a FAT boot sector that names its type), 'E' exFAT,
// 'N' NTFS, 0 none.
char BootKind(const std::vector<uint8_t>& b)
{
    if (b.size() < 512) return 0;
    const uint8_t* d = b.data();
    // "MSDOS" at byte 3 is enough by itself; the type names at 54 and 82 count only with the 55 AA
    // ending. "FAT1" covers both FAT12 and FAT16.
    if (memcmp(d + 3, "MSDOS", 5) == 0 ||
        (d[510] == 0x55 && d[511] == 0xAA && (memcmp(d + 54, "FAT1", 4) == 0 || memcmp(d + 82, "FAT32", 5) == 0)))
        return 'F';
    if (HasExFatSignature(b.data())) return 'E';
    if (HasNtfsSignature(b.data())) return 'N';
    return 0;
}
} // namespace

// Gives a volume a file system by looking at its sectors: first a disc file system, then on
// removable media a search for a boot sector, otherwise a look at the first sector. When nothing
// is recognised it settles on FAT32, so the name is not left open. On removable media it may move
// firstSector and append a second node, hence the list parameter. The drive number and start
// sector must be final, which step 6 sees to.
void ProbeUnnamedVolume(DriveList& list, DriveNode* node)
{
    VolumeRecord* v = VolumeOf(node);
    const uint32_t f = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
    auto setFs = [v](const char* name, VolumeFamily family) {
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(name));
        v->family = uint8_t(family);
    };
    auto apply = [&](char kind) {
        if (kind == 'F')
            setFs("FAT32", VolumeFamily::Fat);
        else if (kind == 'E')
            setFs("EXFAT", VolumeFamily::ExFat);
        else
            setFs("NTFS", VolumeFamily::Ntfs);
    };
    VolumeProof proof;
    if (ProveVolumeAt(v->driveNumber, f, v->firstSector, &proof) && ProvesDiscFileSystem(proof)) {
        SetText16(v->fileSystemName, sizeof v->fileSystemName, proof.fileSystemName);
        v->family = uint8_t(proof.family);
        return;
    }
    std::vector<uint8_t> b;
    if (Text16(v->driveTypeText, sizeof v->driveTypeText) == QLatin1String("REMOVABLE")) {
        // A volume without a known start is first tried at sector 2048, the usual place of a first
        // partition (1 MiB with 512-byte sectors).
        const uint64_t p = v->firstSector ? v->firstSector : 2048;
        if (ReadDiskBlocks(v->driveNumber, f, p, 1, b) && BootKind(b)) {
            apply(BootKind(b));
            v->firstSector = p;
            return;
        }
        // Then sectors 0 to 64 are tried in turn, and the first boot sector found becomes the
        // start. A sector that cannot be read ends the search, and the fallback below decides.
        for (uint64_t k = 0; k <= 64; ++k) {
            if (!ReadDiskBlocks(v->driveNumber, f, k, 1, b)) break;
            const char kind = BootKind(b);
            if (!kind) continue;
            apply(kind);
            v->firstSector = k;
            // FAT32 usually keeps a backup boot sector at sector 6, so a hit may be that backup.
            // With a hit at 38, sector 44 is read; if no FAT boot sector is there, a second volume
            // starting at 32 is listed. The test k >= 6 keeps k - 6 from wrapping.
            if (kind == 'F' && k >= 6 && k != 32 && k != 64) {
                // No backup boot sector six blocks on: the volume may really
                // start six blocks earlier. Both are listed.
                std::vector<uint8_t> backup;
                if (!ReadDiskBlocks(v->driveNumber, f, k + 6, 1, backup) || BootKind(backup) != 'F') {
                    VolumeRecord* copy = NewVolumeRecord();
                    memcpy(copy, v, sizeof(VolumeRecord));
                    // The memcpy also copied the record's pointers; they are cleared so that the
                    // two records do not share what they point to.
                    ClearRecordPointers(copy);
                    copy->bitLockerFlag = 0;
                    SetText16(copy->label, sizeof copy->label, DriveListBuilderTr("Untitled FAT"));
                    copy->firstSector = k - 6;
                    // The second node takes the number of the first one; nextNodeNumber is not
                    // advanced.
                    AppendDriveNode(list, NewDriveNode(KindOf(node), node->nodeNumber, copy));
                }
            }
            return;
        }
        const uint64_t last = v->sizeBytes / 512;
        if (last && ReadDiskBlocks(v->driveNumber, f, last - 1, 1, b) && HasNtfsSignature(b.data()))
            setFs("NTFS", VolumeFamily::Ntfs);
        else
            setFs("FAT32", VolumeFamily::Fat);
        return;
    }
    if (ReadDiskBlocks(v->driveNumber, f, v->firstSector, 1, b)) {
        if (HasNtfsSignature(b.data())) {
            setFs("NTFS", VolumeFamily::Ntfs);
            return;
        }
        if (HasExFatSignature(b.data())) {
            setFs("exFAT", VolumeFamily::ExFat);
            // Byte 72 of an exFAT boot sector holds the volume length in sectors: 1000000 sectors
            // with factor 1 give 512000000 bytes. A size that is already known is kept.
            if (v->sizeBytes == 0) v->sizeBytes = LoadLE64(b.data() + 72) * f * 512u;
            return;
        }
    }
    // Also reached when the first sector cannot be read.
    setFs("FAT32", VolumeFamily::Fat);
}

// Moves each lettered volume from its letter to its physical disk, setting drive number, first and
// last sector, and then reads the first sector for the BitLocker signature. Step 7 relies on these
// positions. It expects the list to hold only disks and lettered volumes, because it takes each
// Volume node's letterIndex at its word.
void CCreateDiskDriveList::DetectVolumeEncryption()
{
    for (DriveNode* n = m_list.head; n; n = n->next) {
        if ((KindOf(n) != DriveNodeKind::Volume && KindOf(n) != DriveNodeKind::RawVolume) || !n->record) continue;
        VolumeRecord* v = VolumeOf(n);
        LetteredVolume lv;
        if (!LetteredVolumeAt(v->letterIndex, &lv)) continue;
        const uint32_t f = v->sectorSizeFactor ? v->sectorSizeFactor : 1;
        const uint64_t s = uint64_t(f) * 512u;
        // One extent: the partition on its disk.
        v->spannedFlag = 0;
        // From bytes to the volume's own sectors: a start at byte 1048576 is sector 2048 with
        // 512-byte sectors.
        v->firstSector = lv.startByte / s;
        // The sector after the partition: 104857600 bytes from that start give 206848, so last
        // minus first is the count of 204800.
        const uint64_t end = (lv.startByte + lv.sizeBytes) / s;
        if (end) v->lastSector = end;
        // Must be set before the read below, since firstSector now counts from the start of the
        // disk and no longer from that of the volume.
        v->driveNumber = uint8_t(128 + lv.diskNumber);
        std::vector<uint8_t> b0;
        v->bitLockerFlag = 0;
        if (ReadDiskBlocks(v->driveNumber, f, v->firstSector, 1, b0) && HasBitLockerSignature(b0.data()))
            v->bitLockerFlag = 1;
        // A count of 0 is filled in from the extent, along with the size and its text. For a
        // BitLocker volume only the count is taken from the extent; its size stays as step 5 set
        // it.
        if (v->sectorCount == 0) {
            v->sectorCount = v->lastSector - v->firstSector;
            v->sizeBytes = v->sectorCount * s;
            SetVolumeSizeText(v, v->sizeBytes);
        } else if (v->bitLockerFlag == 1) {
            v->sectorCount = v->lastSector - v->firstSector;
        }
    }
}
