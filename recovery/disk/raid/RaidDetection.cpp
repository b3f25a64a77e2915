/*
 * Turns a member list and RAID parameters into a virtual RAID, lists its partitions and puts the
 * matching nodes into the global drive list. Both public detection calls end in Detect, which
 * orders the members, looks for a dynamic-disk database on them and follows either that metadata
 * or the given parameters. The outcome stays in the shared RaidSet() state, from which
 * ListRaidVolumes builds a byte source, a disk node and the volume nodes. Detection therefore has
 * to come first, and the entries passed to ListRaidVolumes must belong to the set installed at
 * that time.
 */
#include "recovery/disk/raid/RaidDetection.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/AssembledSources.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/raid/RaidDynamicDisks.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("RaidDetection", text);
}

QString NoRaidText()
{
    return Tr("No RAID Partitions found based on given parameters.");
}

RaidDetection Stopped()
{
    RaidDetection d;
    d.why = Tr("Stopped.");
    return d;
}

// A sector count of 0 stands for failure, shown with the given reason or, without one, the general
// text. With any other count raidFound is true even when the partition list comes back empty.
RaidDetection ListAfterApply(uint64_t sectors, const QString& why)
{
    RaidDetection d;
    if (sectors == 0) {
        d.why = why.isEmpty() ? NoRaidText() : why;
        return d;
    }
    d.raidFound = true;
    d.partitions = ListRaidPartitions();
    return d;
}

// The members in the order of the parameter block, each with the start
// sector it is read from; false when the order is not the members' own.
bool OrderedMembers(const RaidSearchChoices& c, const RaidCandidate& k, std::vector<RaidMember>* out)
{
    std::vector<uint32_t> order = k.order, drives;
    for (const RaidMember& m : c.members)
        drives.push_back(m.drive);
    // An empty order means the members as they are listed.
    if (order.empty())
        order = drives;
    // Sorted copies are compared, so the order must name the same drives the same number of times:
    // 2, 0, 1 fits members 0, 1, 2, while 0, 0, 1 does not.
    std::vector<uint32_t> a = order, b = drives;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    if (a != b || order.empty() || order.size() > size_t(kRaidSearchMaxMembers))
        return false;
    out->clear();
    for (uint32_t d : order) {
        for (const RaidMember& e : c.members) {
            if (e.drive != d)
                continue;
            RaidMember m = e;
            // A candidate carries one start sector for the whole set. It replaces the members' own
            // start sectors only when these were part of the search.
            if (c.searchStartSectors)
                m.startSector = k.startSector;
            out->push_back(m);
            break;
        }
    }
    return true;
}

// The dynamic-disk road: the volumes of the members' database, one entry
// per volume, at the sum of the sizes of the volumes before it.
RaidDetection DetectFromMetadata(const RaidSearchChoices& c, const std::vector<RaidMember>& ordered,
                                 const std::vector<RaidDynamicMember>& members, uint32_t parityOrder)
{
    RaidDetection d;
    RaidDynamicSet set;
    QString why;
    // The shared RAID state is not touched until the set is built, so a failure here leaves the
    // installed RAID as it was.
    if (!BuildRaidDynamicSet(members, parityOrder, &set, &why)) {
        d.why = NoRaidText() + QLatin1Char('\n') + why;
        return d;
    }
    InstallRaidDynamicSet(set);
    RaidSetState& s = RaidSet();
    std::vector<uint32_t> order;
    for (const RaidMember& m : ordered)
        order.push_back(m.drive);
    s.strRaidDiskOrder = RaidMemberOrderText(c.level, order);
    gApp.bRaidMode = 1;
    d.raidFound = true;
    d.dynamicDisks = true;
    for (size_t i = 0; i < set.volumes.size(); ++i) {
        const RaidDynamicVolume& v = set.volumes[i];
        RaidPartitionEntry e;
        e.startSector = v.startSector;
        e.length = v.sectors;
        // This is the index SelectRaidDynamicVolume expects; it refers to the set installed above
        // and loses its meaning with the next one.
        e.volumeIndex = uint32_t(i);
        // A volume whose first sector cannot be read is still listed. Zeroing the sector keeps
        // partly read bytes out of the type check here and out of SetFileSystem later.
        if (!v.source->ReadExact(0, e.firstSector, sizeof e.firstSector))
            std::memset(e.firstSector, 0, sizeof e.firstSector);
        e.type = RaidTypeOfBootSector(e.firstSector);
        d.partitions.push_back(e);
    }
    return d;
}

// Stop is polled before anything changes, after the members are opened and after the parameters
// are applied; a step that has begun runs to its end. The mode flags are cleared early and stay
// cleared when a later step fails.
RaidDetection Detect(const RaidSearchChoices& c, const RaidCandidate& k, const std::atomic<bool>* stop)
{
    if (stop && stop->load())
        return Stopped();
    // Reads of the run go to the virtual RAID.
    gApp.bVmMode = 0;
    gApp.bBitLockerMode = 0;
    std::vector<RaidMember> ordered;
    if (!OrderedMembers(c, k, &ordered)) {
        RaidDetection d;
        d.why = Tr("The member order does not fit the disks.");
        return d;
    }
    const std::vector<RaidDynamicMember> members = OpenRaidDynamicMembers(ordered);
    if (stop && stop->load())
        return Stopped();
    // One member with a private header is enough to choose the metadata. If its database then
    // cannot be used, that is the result; the given parameters are not tried instead.
    if (AnyLdmPrivateHeader(members))
        return DetectFromMetadata(c, ordered, members, k.parityOrder);
    QString why;
    const uint64_t sectors = ApplyRaidParameters(c, k, &why);
    // The parameters have been applied by now, so a stop at this point only skips the listing.
    if (stop && stop->load())
        return Stopped();
    return ListAfterApply(sectors, why);
}

// The virtual disk of the set the sector reader serves now, as a byte
// source of its own: the block and its rows as they stand, so that a later
// search or build does not change what the listed volumes read.
class RaidSetSource final : public ByteSource {
public:
    RaidSetSource()
    {
        const RaidSetState& s = RaidSet();
        m_block = s.raidParams;
        // The set keeps its missing-member state beside the block, so it has to be carried into
        // the copy.
        m_block.missingState = s.nRaidMissingState;
        m_rows = s.vecRaidLayoutRows;
        // The limit keeps the product with 512 inside 64 bits. A larger count gives size 0, and
        // ReadAt then returns 0 for every offset.
        m_size = s.nRaidTotalSectors <= (UINT64_MAX >> 10) ? s.nRaidTotalSectors * 512u : 0;
    }
    uint64_t Size() const override { return m_size; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (offset >= m_size || len == 0)
            return 0;
        const size_t want = size_t(std::min<uint64_t>(len, m_size - offset));
        // The RAID is read in whole sectors, so the range is widened and the wanted bytes are cut
        // out afterwards. Offset 1000 with 100 bytes gives first 1 and last 3: two sectors are
        // read and the copy starts at byte 488 of them.
        const uint64_t first = offset / 512, last = (offset + want + 511) / 512;
        std::vector<uint8_t> sectors(size_t(last - first) * 512);
        if (!ReadRaidRows(m_block, m_rows, int64_t(first), sectors.data(), int64_t(sectors.size())))
            return -1;
        std::memcpy(buffer, sectors.data() + (offset - first * 512), want);
        return int64_t(want);
    }
    QString Name() const override { return Tr("Virtual RAID"); }

private:
    RaidExtent m_block{};
    std::vector<LayoutRow> m_rows;
    uint64_t m_size = 0;
};

// Unlinks and frees the RAID nodes while the other nodes keep their order. The step limit ends the
// walk if the links should form a ring.
void RemoveRaidNodes()
{
    DriveNode* kept = nullptr;
    DriveNode* n = gApp.pDriveListHead;
    size_t guard = 0;
    while (n && guard++ < (1u << 24)) {
        DriveNode* next = n->next;
        if (IsRaidDriveNode(n)) {
            if (kept)
                kept->next = next;
            else
                gApp.pDriveListHead = next;
            // The selection would otherwise point at freed memory.
            if (gApp.pSelectedDrive == n)
                gApp.pSelectedDrive = nullptr;
            // The node is cut off first, so that the call gets this one node and not the rest of
            // the list behind it.
            n->next = nullptr;
            FreeDriveNodes(n);
        } else {
            kept = n;
        }
        n = next;
    }
    // The last node kept is the new tail, or null when none is left; RaidDetectionAppendNode
    // relies on it.
    gApp.pDriveListLast = kept;
}

// Links a node in at the tail, and as the head too when the list is empty. Any old next link is
// dropped.
void RaidDetectionAppendNode(DriveNode* node)
{
    node->next = nullptr;
    if (gApp.pDriveListLast)
        gApp.pDriveListLast->next = node;
    else
        gApp.pDriveListHead = node;
    gApp.pDriveListLast = node;
}

// Compares the OEM name at byte 3 of a boot sector by prefix, so padding after the name does not
// matter.
bool OemIs(const uint8_t* s, const char* name)
{
    return std::memcmp(s + 3, name, std::strlen(name)) == 0;
}

// FAT32 keeps its root directory in a cluster chain, FAT12 and FAT16 in a fixed run of sectors. So
// just one of fatPreset3 and fatPreset5 is taken from the boot sector and the other is 0.
void SetFatGeometry(VolumeRecord* v, const uint8_t* bs, bool fat32)
{
    FatBootGeometry g;
    GetFatGeometry(bs, &g);
    v->fatPreset4 = g.sectorsPerCluster;
    v->fatPreset1 = g.sectorsPerFat;
    v->fatPreset2 = g.reservedSectors;
    v->fatPreset3 = fat32 ? 0 : g.rootDirSectors;
    v->fatPreset5 = fat32 ? g.rootCluster : 0;
}

// The file-system fields of a volume by its entry's type and boot sector.
void SetFileSystem(VolumeRecord* v, const RaidPartitionEntry& e)
{
    const uint8_t* bs = e.firstSector;
    // The entry's type decides for FAT, but exFAT shares type 0x07 with NTFS and is told apart by
    // its OEM name. Its test must stay ahead of the NTFS branch.
    const bool exfat = OemIs(bs, "EXFAT");
    auto name = [v](const char* text) {
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(text));
    };
    auto label = [v] { SetText16(v->label, sizeof v->label, QStringLiteral("RaidVol")); };
    switch (e.type) {
    case 0x01:
    case 0x04:
    case 0x06:
    case 0x0E:
        name("FAT");
        v->fileSystemSubCode = uint8_t(e.type == 0x01 ? VolumeSubCode::Fat12 : VolumeSubCode::Fat16);
        v->family = uint8_t(VolumeFamily::Fat);
        label();
        SetFatGeometry(v, bs, false);
        return;
    case 0x0B:
    case 0x0C:
        name("FAT32");
        v->fileSystemSubCode = uint8_t(VolumeSubCode::Fat32);
        v->family = uint8_t(VolumeFamily::Fat);
        label();
        SetFatGeometry(v, bs, true);
        return;
    default: break;
    }
    if (exfat) {
        name("exFAT");
        v->fileSystemSubCode = uint8_t(VolumeSubCode::ExFat);
        v->family = uint8_t(VolumeFamily::ExFat);
        label();
        // The cluster size as the boot sector's shift gives it (a count of
        // sectors that the byte field cannot hold is left 0).
        const uint8_t shift = bs[109];
        v->fatPreset4 = shift <= 7 ? uint8_t(1u << shift) : 0;
        // These are the FAT length, the FAT offset and the root directory's cluster, placed in the
        // same fields SetFatGeometry uses for FAT32.
        v->fatPreset1 = platform::LoadLE32(bs + 84);
        v->fatPreset2 = platform::LoadLE32(bs + 80);
        v->fatPreset3 = 0;
        v->fatPreset5 = platform::LoadLE32(bs + 96);
        return;
    }
    if (e.type == 0x07 || e.type == 0x42 || e.type == 0x86 || e.type == 0x87) {
        name("NTFS");
        v->fileSystemSubCode = uint8_t(VolumeSubCode::Ntfs);
        v->family = uint8_t(VolumeFamily::Ntfs);
        label();
        const uint16_t spc = bs[13];
        uint64_t mft = 0, mirror = 0;
        // The boot sector gives the two table positions in clusters, while the record holds
        // sectors from the volume start: cluster 786432 at 8 sectors per cluster gives 6291456. A
        // product beyond 64 bits is stored as 0.
        if (__builtin_mul_overflow(platform::LoadLE64(bs + 48), uint64_t(spc), &mft))
            mft = 0;
        if (__builtin_mul_overflow(platform::LoadLE64(bs + 56), uint64_t(spc), &mirror))
            mirror = 0;
        // The values go to fixed byte offsets that are not aligned for their types, hence the
        // memcpy. Changing the layout of VolumeRecord means changing these offsets as well.
        auto* raw = reinterpret_cast<uint8_t*>(v);
        std::memcpy(raw + 334, &mft, 8);
        std::memcpy(raw + 342, &mirror, 8);
        std::memcpy(raw + 350, &spc, 2);
        return;
    }
    // Any other type ends here, with no volume label and no geometry set.
    name("RAW");
    v->fileSystemSubCode = uint8_t(VolumeSubCode::Raw);
    v->family = uint8_t(VolumeFamily::Fat);
}

} // namespace

RaidDetection DetectRaidAutomatically(const RaidSearchChoices& c, const RaidCandidate& given,
                                      const std::atomic<bool>* stop)
{
    return Detect(c, given, stop);
}

// Repacks the result as a candidate and takes the same path as the automatic detection, with no
// stop flag, so it runs to its end.
RaidDetection EvaluateRaidResult(const RaidSearchChoices& c, const RaidSearchResult& r)
{
    RaidCandidate k;
    k.order = r.order;
    k.blockKb = r.blockKb;
    k.startSector = r.startSector;
    k.parityOrder = r.parityOrder;
    return Detect(c, k, nullptr);
}

// The old RAID nodes go first, so a nullptr return also means that the list holds none of them any
// more.
DriveNode* ListRaidVolumes(const std::vector<RaidPartitionEntry>& partitions, bool diskOnly)
{
    RemoveRaidNodes();
    const RaidSetState& s = RaidSet();
    const uint64_t total = s.nRaidTotalSectors;
    if (total == 0 || total > (UINT64_MAX >> 10))
        return nullptr;
    // A dynamic set already has a disk of its own; otherwise the block and rows are copied at this
    // moment.
    std::shared_ptr<ByteSource> disk = s.dynamicDisk ? s.dynamicDisk : std::make_shared<RaidSetSource>();
    const uint32_t sourceId = RegisterAssembledSource(disk);
    SetRaidDiskSourceId(sourceId);

    DiskRecord* d = NewDiskRecord();
    d->driveNumber = 255;
    d->sectorCount = total;
    d->sectorSizeFactor = 1;
    SectorsToSizeText(1, int64_t(total), d->sizeText);
    // The node number is chosen from the current list, so each node has to be appended before the
    // number of the next one is picked.
    DriveNode* diskNode = NewDriveNode(DriveNodeKind::RaidSetVolume16, UnusedNodeNumber(gApp.pDriveListHead), d);
    RaidDetectionAppendNode(diskNode);
    if (diskOnly)
        return diskNode;

    for (size_t n = 0; n < partitions.size(); ++n) {
        // The length is compared with the space left after the start, because start plus length
        // could wrap for a damaged entry.
        const RaidPartitionEntry& e = partitions[n];
        // A partition that does not lie on the virtual disk is not listed.
        if (e.length == 0 || e.startSector >= total || e.length > total - e.startSector)
            continue;
        VolumeRecord* v = NewVolumeRecord();
        // The number is the entry's index, so a skipped entry leaves a gap: Raid-Vol 0 may be
        // followed by Raid-Vol 2.
        SetText16(v->name, sizeof v->name, QStringLiteral("Raid-Vol %1").arg(n));
        SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
        v->driveNumber = 255;
        v->sectorSizeFactor = 1;
        v->firstSector = e.startSector;
        v->sectorCount = e.length;
        // The last sector is inclusive: start 2048 with length 1000 ends at 3047. The length test
        // above keeps this from going below the start.
        v->lastSector = e.startSector + e.length - 1;
        v->sizeBytes = e.length * 512u;
        SectorsToSizeText(1, int64_t(e.length), v->sizeText);
        v->assembledSourceId = sourceId;
        SetFileSystem(v, e);
        RaidDetectionAppendNode(NewDriveNode(DriveNodeKind::RaidSetVolume17, UnusedNodeNumber(gApp.pDriveListHead), v));
    }
    return diskNode;
}
