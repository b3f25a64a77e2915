/*
 * Finds partitions on an open virtual disk by two routes and appends them to the list in gApp.
 * ReadGptPartitions lists recognised GPT partitions directly; when it meets LDM metadata it only
 * records where the private header and the VMDB are. ReadLdmDatabase then loads the records from
 * there, and BuildPartitionList joins them into volume extents and adds list nodes. The calls must
 * come in that order, since each uses the member fields the previous one filled. A partition is
 * listed only when its first sector is recognised.
 */
#include "recovery/images/DynamicDiskIO.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/images/VirtualMachineRecovery.h"
#include "recovery/disk/raid/LdmDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Bound in sectors for the linear signature searches: 262145 sectors, just over 128 MiB.
constexpr uint64_t kMaxSearchSectors = 0x40001;
constexpr uint32_t kMaxGptEntries = 1024;
constexpr uint64_t kMaxDatabaseSectors = 1u << 16;
const uint8_t kApfsTypePrefix[8] = {0xEF, 0x57, 0x34, 0x7C, 0x00, 0x00, 0xAA, 0x11};

// An object id as the records compare it: the stored number, big-endian.
DynamicDiskIO::LdmId Id(uint64_t number)
{
    QByteArray id(8, '\0');
    platform::StoreBE64(id.data(), number);
    return id;
}

// Returns the kind code stored in a list node, or 0 when the sector is not recognised, which makes
// the callers leave the partition out. The FAT, exFAT and NTFS marks are compared at byte 3, the
// OEM name of a boot sector; the APFS mark is at byte 32 and is tested only for GPT partitions.
uint32_t ClassifyFirstSector(const uint8_t* s, bool apfs)
{
    if (std::memcmp(s + 3, "MSWIN", 5) == 0) return 6;
    if (std::memcmp(s + 3, "MSDOS", 5) == 0) return 12;
    if (std::memcmp(s + 3, "EXFAT", 5) == 0 || std::memcmp(s + 3, "NTFS", 4) == 0) return 7;
    if (apfs && std::memcmp(s + 32, "NXSB", 4) == 0) return 16;
    return 0;
}

} // namespace

void FreeVirtualPartitionList()
{
    // The successor is read before the node is freed. Nodes come from calloc in AppendNode, so
    // free is the matching release.
    for (VirtualPartitionNode* n = gApp.pVirtualPartitionHead; n;) {
        VirtualPartitionNode* next = n->next;
        std::free(n);
        n = next;
    }
    gApp.pVirtualPartitionHead = gApp.pVirtualPartitionTail = nullptr;
}

DynamicDiskIO::DynamicDiskIO() : QObject(nullptr)
{
    m_diskSectors = VirtualMachineRecovery::OpenDiskSize() / 512;
}

DynamicDiskIO::~DynamicDiskIO() = default;

bool DynamicDiskIO::ReadSector(uint64_t sector, uint8_t* out)
{
    // Some callers ignore the result; with the buffer cleared, a rejected sector number leaves
    // zeros, which ClassifyFirstSector reports as 0.
    std::memset(out, 0, 512);
    if (sector > uint64_t(INT64_MAX)) return false;
    return ReadWriteSectors512(1, int64_t(sector), out, 512, nullptr, 0) != 0;
}

// Searches read upwards at most 0x40001 sectors and never past the disk end.
uint64_t DynamicDiskIO::SearchLimit(uint64_t from) const
{
    // A disk size of 0 means it is not known, and then only the search bound limits the range.
    const uint64_t end = m_diskSectors ? m_diskSectors : from + kMaxSearchSectors;
    return std::min(end, from + kMaxSearchSectors);
}

void DynamicDiskIO::AppendNode(uint64_t start, uint64_t count, const uint8_t* first, uint32_t kind)
{
    // calloc leaves next and the unused extentStarts at zero, so only the known fields are filled.
    // When memory runs out the list stays as it was.
    auto* node = static_cast<VirtualPartitionNode*>(std::calloc(1, sizeof(VirtualPartitionNode)));
    if (!node) return;
    node->startSector = start;
    node->sectorCount = count;
    node->extentStarts[0] = start;
    std::memcpy(node->firstSector, first, 512);
    node->kind = kind;
    if (gApp.pVirtualPartitionTail) gApp.pVirtualPartitionTail->next = node;
    else gApp.pVirtualPartitionHead = node;
    gApp.pVirtualPartitionTail = node;
}

void DynamicDiskIO::AddGptPartition(uint64_t first, uint64_t last)
{
    uint8_t s[512];
    ReadSector(first, s);
    const uint32_t kind = ClassifyFirstSector(s, true);
    // GPT bounds are inclusive: first 2048 and last 4095 give 2048 sectors. An entry whose last
    // lies before its first is dropped, as the subtraction would wrap.
    if (kind && last >= first) AppendNode(first, last - first + 1, s, kind);
}

void DynamicDiskIO::ReadGptPartitions(uint32_t headerSector)
{
    uint8_t h[512];
    if (!ReadSector(headerSector, h)) return;
    const uint64_t entryLba = platform::LoadLE64(h + 0x48);
    // The count comes from the disk, so it is capped before it sets the length of the loop.
    const uint32_t count = std::min(platform::LoadLE32(h + 0x50), kMaxGptEntries);
    const uint32_t size = platform::LoadLE32(h + 0x54);
    // Entries of 128 to 512 bytes that divide the sector; anything else (a
    // size of 0 among them) lists nothing.
    if (size < 128 || size > 512 || 512 % size) return;
    const uint32_t perSector = 512 / size;
    // Rounded up to whole sectors: 128 entries of 128 bytes are 4 per sector and take 32 sectors.
    const uint64_t sectors = (count + perSector - 1) / perSector;
    for (uint64_t s = 0; s < sectors; ++s) {
        uint8_t sec[512];
        if (!ReadSector(entryLba + s, sec)) break;
        for (uint32_t off = 0; off + size <= 512; off += size) {
            const uint8_t* e = sec + off;
            const uint64_t first = platform::LoadLE64(e + 0x20);
            const uint64_t last = platform::LoadLE64(e + 0x28);
            if (first == 0) continue;
            char16_t nameField[36];
            // The name is copied out to give it char16_t alignment. Its 72 bytes end at byte 128,
            // so they fit even the smallest accepted entry, and a name of the full 36 characters
            // has no terminator, hence the bounded count below.
            std::memcpy(nameField, e + 0x38, sizeof nameField);
            int n = 0;
            while (n < 36 && nameField[n]) ++n;
            const QString name = QString::fromUtf16(nameField, n);
            if (name == QLatin1String("Basic data partition") || std::memcmp(e, kApfsTypePrefix, 8) == 0) {
                AddGptPartition(first, last);
            } else if (name == QLatin1String("LDM metadata partition")) {
                gApp.bVirtualDynamicDisk = 1;
                // The VMDB is searched from the start of the metadata partition, and only if a
                // private header was found, since the extents need its data area start.
                if (ReadPrivateHeader(1890)) FindVmdb(first);
            }
        }
    }
}

// Tries the given sector first and then scans upwards from sector 0. The fields are cleared
// beforehand, so a failed search returns 0 and leaves no values of an earlier disk.
int DynamicDiskIO::ReadPrivateHeader(uint64_t sector)
{
    dataAreaStart = databaseStart = databaseBytes = 0;
    diskGuid.clear();
    uint8_t s[512];
    bool found = ReadSector(sector, s) && std::memcmp(s, "PRIVHEAD", 8) == 0;
    for (uint64_t i = 0, end = SearchLimit(0); !found && i < end; ++i)
        found = ReadSector(i, s) && std::memcmp(s, "PRIVHEAD", 8) == 0;
    if (!found) return 0;
    // The id text may fill its 64 bytes without a terminator, so its length is bounded.
    diskGuid = QString::fromLatin1(reinterpret_cast<const char*>(s + 0x30), int(qstrnlen(reinterpret_cast<const char*>(s + 0x30), 64)));
    // The fields are 8-byte big-endian sector numbers of which the low 32 bits are kept; the
    // database size is turned from sectors into bytes.
    dataAreaStart = platform::LoadBE64(s + 0x11B) & 0xFFFFFFFFu;
    databaseStart = platform::LoadBE64(s + 0x12B) & 0xFFFFFFFFu;
    databaseBytes = (platform::LoadBE64(s + 0x133) & 0xFFFFFFFFu) * 512;
    return 1;
}

void DynamicDiskIO::FindVmdb(uint64_t firstSector)
{
    bVmdbFound = 0;
    if (firstSector == 0) return;
    uint8_t s[512];
    for (uint64_t i = firstSector, end = SearchLimit(firstSector); i < end; ++i) {
        if (ReadSector(i, s) && std::memcmp(s, "VMDB", 4) == 0) {
            bVmdbFound = 1;
            // The records are taken to start one sector after the VMDB; ReadLdmDatabase subtracts
            // the 1 again to get back to the VMDB itself. On a miss vblkStart keeps its old value,
            // so bVmdbFound must be tested first.
            vblkStart = i + 1;
            return;
        }
    }
}

bool DynamicDiskIO::ParseVblk(const uint8_t* b)
{
    if (std::memcmp(b, "VBLK", 4) != 0) return false;
    // The low four bits hold the record type, the high four are ignored here.
    const uint8_t type = b[0x13] & 0x0F;
    if (type < LdmObject::Volume || type > LdmObject::Disk) return true; // other record types are passed over
    LdmObject o;
    if (!ParseLdmRecord(b, 128, &o)) return false;
    AddRecord(o);
    return true;
}

void DynamicDiskIO::AddRecord(const LdmObject& o)
{
    switch (o.type) {
    case LdmObject::Component: components.push_back({Id(o.id), Id(o.parentId)}); break;
    case LdmObject::Partition:
        partitions.push_back({Id(o.id), Id(o.parentId), Id(o.diskId), uint32_t(o.start), uint32_t(o.size)});
        break;
    // The disk number is what follows the first four characters of the name: "Disk3" gives 3, and
    // a rest that is no number gives 0.
    case LdmObject::Disk: disks.push_back({Id(o.id), o.name.mid(4).toUInt(), o.diskGuid}); break;
    case LdmObject::Volume: volumes.push_back({Id(o.id), o.name, o.volumeType}); break;
    default: break;
    }
}

void DynamicDiskIO::ReadLdmDatabase()
{
    disks.clear();
    partitions.clear();
    components.clear();
    volumes.clear();
    if (!bVmdbFound || vblkStart == 0) return;
    // The VMDB sector and the records after it, to the end of the database
    // the private header names (held to the search and size bounds).
    const uint64_t vmdb = vblkStart - 1;
    uint64_t end = std::min(SearchLimit(vmdb), vmdb + kMaxDatabaseSectors);
    // The header's end is used only if it lies past the VMDB. With databaseStart 1000 and 2048
    // sectors, reading stops at sector 3048 at the latest.
    if (databaseBytes && databaseStart + databaseBytes / 512 > vmdb)
        end = std::min(end, databaseStart + databaseBytes / 512);
    std::vector<uint8_t> area;
    for (uint64_t s = vmdb; s < end && area.size() < kLdmMaxDatabaseBytes; ++s) {
        uint8_t sec[512];
        if (!ReadSector(s, sec)) break;
        area.insert(area.end(), sec, sec + 512);
    }
    LdmDatabase db;
    if (!ParseLdmDatabaseArea(area.data(), area.size(), &db, nullptr)) return;
    for (const auto* list : {&db.disks, &db.partitions, &db.components, &db.volumes})
        for (const LdmObject& o : *list) AddRecord(o);
}

// Joins the records by id from volume to component to partition to disk, and keeps the extents on
// this disk.
void DynamicDiskIO::BuildPartitionList()
{
    volumeExtents.clear();
    for (const LdmVolumeRecord& v : volumes) {
        if (v.volumeType.toLower() != QLatin1String("gen")) continue; // RAID-5 volumes are not taken
        std::vector<Extent> extents;
        for (const LdmComponentRecord& c : components) {
            if (c.parentVolume != v.id) continue;
            for (const LdmPartitionRecord& p : partitions) {
                if (p.parentComponent != c.id) continue;
                // The database describes the whole disk group; only extents on
                // this disk (the one whose private header was read) lie in
                // the image.
                for (const LdmDiskRecord& d : disks)
                    if (d.id == p.diskId && (diskGuid.isEmpty() || d.guid.isEmpty() || d.guid.compare(diskGuid, Qt::CaseInsensitive) == 0))
                        extents.push_back({d.id, p.start, p.size});
            }
        }
        // A volume without an extent on this disk adds an empty entry, for which
        // AddDynamicVolumeNodes creates no node.
        volumeExtents.push_back(extents);
    }
    AddDynamicVolumeNodes();
}

void DynamicDiskIO::AddDynamicVolumeNodes()
{
    m_listedStarts.clear();
    for (const std::vector<Extent>& extents : volumeExtents) {
        VirtualPartitionNode* node = nullptr;
        LdmId volumeDisk;
        uint32_t used = 0;
        for (size_t i = 0; i < extents.size(); ++i) {
            // Extent starts count from the data area: with dataAreaStart 63, an extent at 2048
            // begins at disk sector 2111.
            const uint64_t s = extents[i].start + dataAreaStart;
            uint8_t sec[512];
            ReadSector(s, sec);
            if (i == 0) {
                const uint32_t kind = ClassifyFirstSector(sec, false);
                volumeDisk = extents[i].diskId;
                // The first extent decides for the whole volume. If its sector is not recognised,
                // or its start is already listed through another volume or component, node stays
                // null and the later extents are skipped too.
                if (kind && std::find(m_listedStarts.begin(), m_listedStarts.end(), s) == m_listedStarts.end()) {
                    AppendNode(s, extents[i].count, sec, kind);
                    node = gApp.pVirtualPartitionTail;
                    used = 1;
                    m_listedStarts.push_back(s);
                }
            } else if (node && extents[i].diskId == volumeDisk && used < 260) {
                // Later extents of a spanned volume on the same disk.
                node->extentStarts[used++] = s;
                // The node's count is the sum over its extents, so 1000 and 500 sectors give 1500;
                // extentStarts keeps the starts but not the single lengths.
                node->sectorCount += extents[i].count;
            }
        }
    }
}

#include "moc_DynamicDiskIO.cpp"
