#include "recovery/images/VirtualDiskPartitions.h"

#include "platform/Endian.h"
#include "recovery/disk/raid/LdmDatabase.h"
#include "recovery/disk/raid/RaidArray.h"

#include <QCoreApplication>
#include <QUuid>
#include <algorithm>
#include <cstring>
#include <unordered_set>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace vmparts {

namespace {

constexpr size_t kProbeBytes = 4096;
constexpr uint32_t kLdmMetadataCode = 0x100; // not a partition: the disk is a dynamic disk

// A GUID as stored in a GPT entry: the first three fields little-endian.
QByteArray GuidBytes(const char* text)
{
    const QByteArray be = QUuid(QLatin1String(text)).toRfc4122();
    static const int order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    QByteArray b(16, '\0');
    for (int i = 0; i < 16; ++i)
        b[i] = be[order[i]];
    return b;
}

struct GptType {
    QByteArray guid;
    uint32_t code; // 0: not listed
};

const std::vector<GptType>& GptTypes()
{
    static const std::vector<GptType> types{
        {GuidBytes("EBD0A0A2-B9E5-4433-87C0-68B6B72699C7"), 7},    // basic data
        {GuidBytes("C12A7328-F81F-11D2-BA4B-00A0C93EC93B"), 0xEF}, // EFI system
        {GuidBytes("0FC63DAF-8483-4772-8E79-3D69D8477DE4"), 131},  // Linux file system
        {GuidBytes("4F68BCE3-E8CD-4DB1-96E7-FBCAF984B709"), 131},  // Linux x86-64 root
        {GuidBytes("933AC7E1-2EB4-4F13-B844-0E14E2AEF915"), 131},  // Linux home
        {GuidBytes("7C3457EF-0000-11AA-AA11-00306543ECAC"), 16},   // APFS
        {GuidBytes("48465300-0000-11AA-AA11-00306543ECAC"), 0xAF}, // HFS+
        // No file system of their own: not listed.
        {GuidBytes("E3C9E316-0B5C-4DB8-817D-F92DF00215AE"), 0}, // Microsoft reserved
        {GuidBytes("5808C8AA-7E8F-42E0-85D2-E1E90434CFB3"), kLdmMetadataCode},
        {GuidBytes("AF9B60A0-1431-4F62-BC68-3311714A69AD"), 0}, // LDM data
        {GuidBytes("0657FD6D-A4AB-43C4-84E5-0933C84B4F4F"), 0}, // Linux swap
        {GuidBytes("21686148-6449-6E6F-744E-656564454649"), 0}, // BIOS boot
    };
    return types;
}

bool ListedMbrType(uint8_t t)
{
    switch (t) {
    case 1:
    case 4:
    case 6:
    case 7:
    case 11:
    case 12:
    case 14:
    case 131:
    case 134:
    case 135:
    case 0xAF: return true;
    default: return false;
    }
}

bool IsExtended(uint8_t t)
{
    return t == 0x05 || t == 0x0F || t == 0x85;
}

class Walker {
public:
    Walker(ByteSource& disk, std::shared_ptr<ByteSource> shared, PartitionListing* out)
        : m_disk(disk), m_shared(std::move(shared)), m_out(out)
    {
        m_out->diskSectors = disk.Size() / 512;
    }

    bool Read(uint64_t sector, uint8_t* buf, size_t len)
    {
        std::memset(buf, 0, len);
        if (sector >= m_out->diskSectors)
            return false;
        const uint64_t byte = sector * 512;
        const size_t n = size_t(std::min<uint64_t>(len, m_disk.Size() - byte));
        return m_disk.ReadAt(byte, buf, n) == int64_t(n);
    }

    void Add(uint64_t start, uint64_t count, uint32_t code)
    {
        if (count == 0 || start >= m_out->diskSectors)
            return;
        count = std::min(count, m_out->diskSectors - start);
        PartitionRow row;
        row.start = start;
        row.sectors = count;
        row.typeCode = code;
        uint8_t head[kProbeBytes];
        Read(start, head, sizeof head);
        row.fileSystem = ClassifyPartition(code, head, sizeof head, &row.sectorsPerCluster);
        row.kind = row.fileSystem == QLatin1String("EXTx")   ? kRowLinux
                   : row.fileSystem == QLatin1String("APFS") ? kRowApfs
                                                             : kRowPartition;
        m_out->rows.push_back(row);
    }

    // A dynamic volume of several pieces: its rows start at its first piece
    // and its content is read from the joined pieces.
    void AddJoined(const std::vector<uint64_t>& starts, const std::shared_ptr<ByteSource>& volume)
    {
        const uint64_t sectors = volume->Size() / 512;
        if (starts.empty() || sectors == 0)
            return;
        PartitionRow row;
        row.start = starts.front();
        row.sectors = sectors;
        row.typeCode = 0x42;
        row.extentStarts = starts;
        row.volumeSource = volume;
        uint8_t head[kProbeBytes];
        volume->ReadZeroFilled(0, head, sizeof head);
        row.fileSystem = ClassifyPartition(row.typeCode, head, sizeof head, &row.sectorsPerCluster);
        row.kind = row.fileSystem == QLatin1String("EXTx")   ? kRowLinux
                   : row.fileSystem == QLatin1String("APFS") ? kRowApfs
                                                             : kRowPartition;
        m_out->rows.push_back(row);
    }

    void WalkMbr()
    {
        uint64_t sector = 0, extendedBase = 0;
        std::unordered_set<uint64_t> visited;
        // The MBR and at most kMaxExtendedTables extended boot records.
        while (visited.size() <= size_t(kMaxExtendedTables) && visited.insert(sector).second) {
            uint8_t s[512];
            if (!Read(sector, s, sizeof s) || s[510] != 0x55 || s[511] != 0xAA)
                return;
            bool linked = false;
            uint64_t next = 0;
            for (int i = 0; i < 4; ++i) {
                const uint8_t* e = s + 446 + 16 * i;
                const uint8_t type = e[4];
                const uint64_t first = LoadLE32(e + 8), count = LoadLE32(e + 12);
                if (count == 0)
                    continue;
                if (sector == 0 && type == 0x42) {
                    // A dynamic disk: its volumes come from the database;
                    // the rest of the table is not read.
                    WalkLdm();
                    return;
                }
                if (sector == 0 && (type == 0xEE || type == 0xEF)) {
                    m_out->gpt = true;
                    WalkGpt(first ? first : 1);
                    return;
                }
                if (IsExtended(type)) {
                    // The next table: the extended partition itself from the
                    // MBR, else the link's start within the first extended
                    // partition.
                    if (sector == 0) {
                        if (!extendedBase)
                            extendedBase = first;
                        next = first;
                    } else {
                        next = extendedBase + first;
                    }
                    linked = true;
                } else if (ListedMbrType(type)) {
                    Add(sector + first, count, type);
                }
            }
            if (!linked)
                return;
            sector = next;
        }
    }

    void WalkGpt(uint64_t headerSector)
    {
        uint8_t h[512];
        if (!Read(headerSector, h, sizeof h) || std::memcmp(h, "EFI PART", 8) != 0)
            return;
        const uint64_t entryLba = LoadLE64(h + 0x48);
        const uint32_t count = std::min(LoadLE32(h + 0x50), kMaxGptEntries);
        const uint32_t size = LoadLE32(h + 0x54);
        if (size < 128 || size > 512 || 512 % size)
            return;
        const uint32_t perSector = 512 / size;
        const uint64_t sectors = (uint64_t(count) + perSector - 1) / perSector;
        uint32_t seen = 0;
        bool ldm = false;
        for (uint64_t s = 0; s < sectors && seen < count; ++s) {
            uint8_t sec[512];
            if (entryLba > m_out->diskSectors || !Read(entryLba + s, sec, sizeof sec))
                return;
            for (uint32_t off = 0; off + size <= 512 && seen < count; off += size, ++seen) {
                const uint8_t* e = sec + off;
                static const uint8_t zero[16] = {};
                if (std::memcmp(e, zero, 16) == 0)
                    continue;
                const uint64_t first = LoadLE64(e + 0x20), last = LoadLE64(e + 0x28);
                if (first == 0 || last < first)
                    continue;
                uint32_t code = 1; // a type this program does not know: listed by its content
                const QByteArray type(reinterpret_cast<const char*>(e), 16);
                for (const GptType& t : GptTypes())
                    if (t.guid == type)
                        code = t.code;
                if (code == kLdmMetadataCode)
                    ldm = true;
                else if (code != 0)
                    Add(first, last - first + 1, code);
            }
        }
        if (ldm)
            WalkLdm();
    }

    // The volumes of a dynamic disk, from its database (found through the
    // private header, whose place the disk's own size and table give, and
    // bounded by the disk), in disk order. RAID-5 volumes are not listed:
    // no piece of one is a volume. A volume is held whole when every piece
    // of one of its components (a mirror has one per copy) lies on this
    // disk; it is one row. A component of one piece is read straight from
    // the disk; one of several pieces through the pieces joined, which
    // needs the disk as a shared source. Of a volume that needs other disks
    // too (a member of a spanned or striped set), a row begins only at a
    // piece on this disk whose first sector is a FAT, NTFS or exFAT boot
    // sector (the volume's start), and takes in the pieces on this disk
    // that follow it in the volume without a gap; the later pieces of a
    // volume that begins on another disk are no volumes and are not listed.
    void WalkLdm()
    {
        LdmPrivateHeader header;
        LdmDatabase db;
        QString why;
        if (!FindLdmPrivateHeader(m_disk, &header, &why) || !ReadLdmDatabase(m_disk, header, &db, &why))
            return;
        if (header.dataStart > m_out->diskSectors)
            return;
        uint64_t thisDisk = 0;
        bool known = false;
        for (const LdmObject& d : db.disks)
            if (d.diskGuid.compare(header.diskGuid, Qt::CaseInsensitive) == 0) {
                thisDisk = d.id;
                known = true;
            }
        if (!known)
            return;
        std::vector<LdmVolumeInfo> joined;
        if (m_shared) {
            std::vector<LdmDiskSource> self(1);
            self[0].source = m_shared;
            self[0].header = header;
            joined = BuildLdmVolumes(db, self);
        }
        const uint64_t room = m_out->diskSectors - header.dataStart;
        const auto here = [&](const LdmObject& p) {
            return p.diskId == thisDisk && p.start < room && p.size <= room - p.start;
        };
        // In volume order: by offset in the volume, then by index (stripes).
        const auto volumeOrder = [](const LdmObject* a, const LdmObject* b) {
            return a->volumeOffset != b->volumeOffset ? a->volumeOffset < b->volumeOffset : a->index < b->index;
        };
        const size_t firstRow = m_out->rows.size();
        std::unordered_set<uint64_t> listedStarts;
        for (size_t vi = 0; vi < db.volumes.size(); ++vi) {
            const LdmObject& v = db.volumes[vi];
            if (v.volumeType.compare(QLatin1String("gen"), Qt::CaseInsensitive) != 0)
                continue; // a RAID-5 volume
            bool listed = false;
            for (const LdmObject& c : db.components) {
                if (c.parentId != v.id || c.componentType == 3)
                    continue;
                std::vector<const LdmObject*> pieces;
                bool whole = true;
                for (const LdmObject& p : db.partitions) {
                    if (p.parentId != c.id)
                        continue;
                    whole = whole && here(p);
                    pieces.push_back(&p);
                }
                if (!whole || pieces.empty())
                    continue;
                if (pieces.size() == 1) {
                    Add(header.dataStart + pieces.front()->start, pieces.front()->size, 0x42);
                } else {
                    std::stable_sort(pieces.begin(), pieces.end(), volumeOrder);
                    std::vector<uint64_t> starts;
                    for (const LdmObject* p : pieces)
                        starts.push_back(header.dataStart + p->start);
                    const LdmVolumeInfo* info = vi < joined.size() && joined[vi].name == v.name ? &joined[vi] : nullptr;
                    if (info && info->source)
                        AddJoined(starts, info->source);
                }
                listedStarts.insert(header.dataStart + pieces.front()->start);
                listed = true;
                break; // one row per volume: the first copy held whole
            }
            if (listed)
                continue;
            for (const LdmObject& c : db.components) {
                if (c.parentId != v.id || c.componentType == 3)
                    continue;
                std::vector<const LdmObject*> pieces;
                for (const LdmObject& p : db.partitions)
                    if (p.parentId == c.id)
                        pieces.push_back(&p);
                std::stable_sort(pieces.begin(), pieces.end(), volumeOrder);
                for (size_t i = 0; i < pieces.size(); ++i) {
                    const uint64_t s = header.dataStart + pieces[i]->start;
                    if (!here(*pieces[i]) || listedStarts.count(s) || !IsVolumeStart(s))
                        continue;
                    // The pieces here that go on from it in the volume (a
                    // spanned volume's; stripes are never contiguous).
                    size_t end = i + 1;
                    while (c.componentType != 1 && end < pieces.size() && here(*pieces[end])
                           && pieces[end]->volumeOffset == pieces[end - 1]->volumeOffset + pieces[end - 1]->size)
                        ++end;
                    listedStarts.insert(s);
                    if (end == i + 1) {
                        Add(s, pieces[i]->size, 0x42);
                        continue;
                    }
                    AddPieces(header,
                              std::vector<const LdmObject*>(pieces.begin() + long(i), pieces.begin() + long(end)),
                              v.name);
                    i = end - 1;
                }
            }
        }
        std::stable_sort(m_out->rows.begin() + long(firstRow), m_out->rows.end(),
                         [](const PartitionRow& a, const PartitionRow& b) { return a.start < b.start; });
    }

    // Whether the sector holds a FAT, NTFS or exFAT boot sector.
    bool IsVolumeStart(uint64_t sector)
    {
        uint8_t head[512];
        if (!Read(sector, head, sizeof head))
            return false;
        uint32_t spc = 0;
        const QString fs = ClassifyPartition(0, head, sizeof head, &spc);
        return fs == QLatin1String("NTFS") || fs == QLatin1String("exFAT") || fs == QLatin1String("FAT")
               || fs == QLatin1String("FAT32");
    }

    // A row of consecutive pieces of a spanned volume on this disk, read
    // through the pieces joined (without a shared source it is not listed).
    void AddPieces(const LdmPrivateHeader& header, const std::vector<const LdmObject*>& pieces, const QString& name)
    {
        if (!m_shared)
            return;
        RaidGeometry g;
        g.level = RaidLevel::Linear;
        g.memberCount = uint32_t(pieces.size());
        std::vector<RaidMemberSource> members;
        std::vector<uint64_t> starts;
        for (const LdmObject* p : pieces) {
            members.push_back({m_shared, (header.dataStart + p->start) * 512, p->size * 512});
            starts.push_back(header.dataStart + p->start);
        }
        QString why;
        std::shared_ptr<ByteSource> source = RaidArraySource::Create(g, std::move(members), name, &why);
        if (source)
            AddJoined(starts, source);
    }

private:
    ByteSource& m_disk;
    std::shared_ptr<ByteSource> m_shared;
    PartitionListing* m_out;
};

} // namespace

QString PlatformName(uint32_t imageType)
{
    switch (imageType) {
    case 1: return QCoreApplication::translate("VirtualMachineDriveWindow", "VMware");
    case 2: return QCoreApplication::translate("VirtualMachineDriveWindow", "VirtualBox");
    case 3: return QCoreApplication::translate("VirtualMachineDriveWindow", "VirtualPC");
    case 4: return QCoreApplication::translate("VirtualMachineDriveWindow", "Hyper-V");
    default: return QString();
    }
}

QString ClassifyPartition(uint32_t code, const uint8_t* s, size_t len, uint32_t* spc)
{
    *spc = 0;
    if (len >= 512 && std::memcmp(s + 3, "NTFS    ", 8) == 0) {
        const uint8_t c = s[13];
        // Above 0x80 the byte is a negative shift of the cluster bytes.
        *spc = c <= 0x80 ? c : (256 - c <= 31 ? uint32_t((uint64_t(1) << (256 - c)) / 512) : 0);
        return QStringLiteral("NTFS");
    }
    if (len >= 512 && std::memcmp(s + 3, "EXFAT   ", 8) == 0) {
        // The cluster size is a shift (byte 109), not a quotient.
        *spc = s[109] <= 25 ? 1u << s[109] : 0;
        return QStringLiteral("exFAT");
    }
    if (len >= 512 && s[510] == 0x55 && s[511] == 0xAA) {
        if (std::memcmp(s + 82, "FAT32", 5) == 0) {
            *spc = s[13];
            return QStringLiteral("FAT32");
        }
        if (std::memcmp(s + 54, "FAT1", 4) == 0 || std::memcmp(s + 54, "FAT ", 4) == 0) {
            *spc = s[13];
            return QStringLiteral("FAT");
        }
    }
    if (len >= 40 && std::memcmp(s + 32, "NXSB", 4) == 0)
        return QStringLiteral("APFS");
    if (len >= 2048 && LoadLE16(s + 1024 + 56) == 0xEF53)
        return QStringLiteral("EXTx");
    if (len >= 1026 && (std::memcmp(s + 1024, "H+", 2) == 0 || std::memcmp(s + 1024, "HX", 2) == 0))
        return QStringLiteral("HFS+");
    switch (code) {
    case 131: return QStringLiteral("EXTx");
    case 16: return QStringLiteral("APFS");
    case 0xAF: return QStringLiteral("HFS+");
    case 1:
    case 4:
    case 6:
    case 14: return QStringLiteral("FAT");
    case 11:
    case 12: return QStringLiteral("FAT32");
    case 7:
    case 134:
    case 135: return QStringLiteral("NTFS");
    default: return QStringLiteral("--");
    }
}

namespace {

PartitionListing List(ByteSource& disk, std::shared_ptr<ByteSource> shared, uint32_t imageType)
{
    PartitionListing walked;
    Walker walker(disk, std::move(shared), &walked);
    walker.WalkMbr();
    const char* prefix = imageType == 1   ? "VMDK-Vol "
                         : imageType == 2 ? "VDI-Vol "
                         : imageType == 3 ? "VHD-Vol "
                                          : "VHDX-Vol ";
    // The names count every partition found; an APFS container gives one
    // row per volume with the volume's own name (the container stays one
    // row when its volumes cannot be read).
    PartitionListing out;
    out.diskSectors = walked.diskSectors;
    out.gpt = walked.gpt;
    for (size_t i = 0; i < walked.rows.size(); ++i) {
        PartitionRow& row = walked.rows[i];
        row.name = QLatin1String(prefix) + QString::number(i);
        std::vector<ApfsVolumeInfo> volumes;
        uint32_t ordinal = 0;
        if (row.kind == kRowApfs && pfnListApfsContainerInSource && row.start <= UINT64_MAX / 512
            && row.sectors <= UINT64_MAX / 512
            && pfnListApfsContainerInSource(&disk, row.start * 512, row.sectors * 512, &volumes, &ordinal)) {
            bool listed = false;
            for (const ApfsVolumeInfo& a : volumes) {
                // The volumes that hold the user's files: no role, data and backup.
                if (a.role != 0 && a.role != 0x40 && a.role != 0x180)
                    continue;
                PartitionRow v = row;
                v.apfsVolume = true;
                v.apfs = a;
                v.apfsContainerOrdinal = ordinal;
                v.name = a.name.isEmpty() ? QCoreApplication::translate("VirtualMachineDriveWindow", "Untitled")
                                          : a.name.left(31);
                out.rows.push_back(v);
                listed = true;
            }
            if (listed)
                continue;
        }
        out.rows.push_back(row);
    }
    return out;
}

} // namespace

PartitionListing ListVirtualDiskPartitions(ByteSource& disk, uint32_t imageType)
{
    return List(disk, nullptr, imageType);
}

PartitionListing ListVirtualDiskPartitions(const std::shared_ptr<ByteSource>& disk, uint32_t imageType)
{
    if (!disk)
        return PartitionListing();
    return List(*disk, disk, imageType);
}

} // namespace vmparts
