/*
 * Finds Apple volumes on physical disks by reading the partition structures directly. Each disk is
 * tried for an Apple partition map first, and only when that yields nothing for a GPT or MBR,
 * whose entries are collected as plain items and then turned into volume records. Results gather
 * in the object's pending list and are merged into the caller's list once the disks have been
 * read. The item list, the name counter and the partition walk state are globals shared by these
 * steps, so one enumeration must finish before another starts.
 */
#include "recovery/disk/VolumeEnum.h"

#include "platform/Endian.h"
#include "recovery/disk/ByteOrder.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/SectorReader.h"

#include <QCoreApplication>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE64;

bool (*pfnListApfsContainer)(uint32_t, uint8_t, uint64_t, const QString&, std::vector<ApfsVolumeInfo>*,
                             uint32_t*) = nullptr;
bool (*pfnListApfsContainerInSource)(ByteSource*, uint64_t, uint64_t, std::vector<ApfsVolumeInfo>*, uint32_t*) = nullptr;

// Writes only the container-specific fields; drive, position and size must already have been set,
// as NewAppleVolume does. Of volumeObjectId the low 32 bits are kept.
void SetApfsVolumeFields(VolumeRecord* v, const ApfsVolumeInfo& a, uint32_t containerOrdinal)
{
    SetText16(v->name, sizeof v->name,
              (a.name.isEmpty() ? QCoreApplication::translate("GetVol", "Untitled") : a.name).left(31));
    v->family = uint8_t(VolumeFamily::Apfs);
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("APFS"));
    v->partitionClass = 16;
    v->apfsFlag = 1;
    v->containerOrdinal = containerOrdinal;
    v->fileSystemIndex = a.fileSystemIndex;
    v->fileSystemIndexCopy = a.fileSystemIndex;
    v->volumeObjectId = uint32_t(a.volumeObjectId);
    v->objectMapId = a.objectMapId;
    v->rootTreeId = a.rootTreeId;
    v->allocatedBlockCount = a.allocatedBlockCount;
}
// Numbers the MBR items "Drive 1", "Drive 2" and so on, through nested tables as well; it goes
// back to 1 before each disk's MBR walk.
uint32_t driveNameCounter = 1;

namespace {

// Holds the items of one disk at a time: ReadDiskVolumes empties it on entry and again after
// turning the items into records.
std::vector<PendingPartition> pendingPartitions;

QString VolumeEnumTr(const char* text)
{
    return QCoreApplication::translate("GetVol", text);
}

// Compares up to the first NUL of text, so p must have that many readable bytes. Patterns with
// embedded zeros need memcmp with an explicit length.
bool StartsWith(const uint8_t* p, const char* text)
{
    return memcmp(p, text, strlen(text)) == 0;
}

// The GPT entry name: up to 32 UTF-16 units, as Latin-1, cut at the first NUL.
QString GptEntryName(const uint8_t* entry)
{
    QString s;
    for (int i = 0; i < 32; ++i) {
        const uint16_t c = LoadLE16(entry + 56 + 2 * i);
        if (c == 0) break;
        s.append(QChar(char16_t(c & 0xFF)));
    }
    return s;
}

bool IsAppleSecondHalf(const uint8_t* entry)
{
    return GuidSecondHalfEquals(entry, PartitionGuid::Apfs);
}

// Fills the fields common to the volumes found here. The last argument is stored as given: callers
// pass first + count for the Apple map and MBR, but the inclusive last LBA for GPT.
VolumeRecord* NewAppleVolume(const DriveNode* disk, uint64_t first, uint64_t count, uint64_t last)
{
    const DiskRecord* d = DiskOf(disk);
    VolumeRecord* v = NewVolumeRecord();
    SetText16(v->driveTypeText, sizeof v->driveTypeText,
              KindOf(disk) == DriveNodeKind::RemovableDisk ? QStringLiteral("REMOVABLE") : QStringLiteral("FIXED"));
    v->driveNumber = d->driveNumber;
    v->firstSector = first;
    v->sectorCount = count;
    v->lastSector = last;
    // Starts as the low 32 bits of the first sector; the Apple map walk zeroes it once it accepts
    // the file system.
    v->unverifiedStart = uint32_t(first);
    v->diskNodeNumber = disk->nodeNumber;
    const uint32_t f = d->sectorSizeFactor ? d->sectorSizeFactor : 1;
    v->sectorSizeFactor = f;
    // Widened before multiplying: 1000 sectors with factor 8 give 1000 * 8 * 512 = 4,096,000
    // bytes.
    v->sizeBytes = count * uint64_t(f) * 512u;
    SetText16(v->sizeText, sizeof v->sizeText, SizeText(v->sizeBytes).left(31));
    return v;
}

} // namespace

GetVol::~GetVol()
{
    ClearPending();
}

void GetVol::ClearPending()
{
    FreeDriveList(m_pending);
}

// Free blocks times block size from the HFS+ volume header, which sits at byte 1024, two 512-byte
// units in. For example, 1000 free blocks of 4096 bytes give 4,096,000. The result is 0 on a
// failed read or a missing signature too, so 0 does not prove a full volume.
uint64_t GetVol::ReadHfsFreeBytes(uint32_t factor, uint64_t start, uint8_t drive)
{
    std::vector<uint8_t> b;
    if (!ReadDiskBlocks(drive, factor, start + 2, 1, b)) return 0;
    if (!StartsWith(b.data(), "H+") && !StartsWith(b.data(), "HX")) return 0;
    return uint64_t(BigEndian32(b.data() + 48)) * BigEndian32(b.data() + 40);
}

// Collects HFS partitions from one table and recurses into extended ones. Positions depend on
// partitionWalk, so ResetPartitionWalk must run before the outermost call. True means that an item
// was added or an extended link was followed, even if nothing was found behind that link.
bool GetVol::ListMbrHfsPartitions(const DriveList& list, uint8_t drive, uint32_t sector, uint32_t factor)
{
    const uint32_t f = factor ? factor : 1;
    if (!EnterPartitionTable(sector)) return false;
    std::vector<uint8_t> b;
    if (!ReadDiskBlocks(drive, f, sector, 1, b)) return false;
    if (b[510] != 0x55 || b[511] != 0xAA) return false;
    bool added = false;
    for (size_t o = 446; o < b.size() - 2 && o + 16 <= b.size(); o += 16) {
        const uint8_t* e = b.data() + o;
        const uint8_t type = e[4];
        const uint32_t L = MbrEntryStartSector(e);
        const uint32_t count = platform::LoadLE32(e + 12);
        if (type == 5 || type == 15) {
            uint64_t next;
            // The first extended entry is relative to the current table and fixes extendedStart;
            // later links are relative to that start, not to their own table. With base 0, an
            // entry at 1000 leads to table 1000; a link of 500 there leads to 1500, and a
            // partition at 1 in that table starts at sector 1501.
            const uint32_t savedExt = partitionWalk.extendedStart;
            if (partitionWalk.extendedStart == 0) {
                // A zero start would lead back to the table being read.
                if (L == 0) break;
                next = uint64_t(partitionWalk.tableBase) + L;
                if (next > UINT32_MAX) continue;
                partitionWalk.extendedStart = uint32_t(next);
            } else {
                next = uint64_t(L) + partitionWalk.extendedStart;
            }
            // Table positions are 32-bit; a larger one would be cut by the cast and point at
            // another sector.
            if (next > UINT32_MAX) {
                partitionWalk.extendedStart = savedExt;
                continue;
            }
            const uint32_t savedBase = partitionWalk.tableBase;
            partitionWalk.tableBase = uint32_t(next);
            ++partitionWalk.depth;
            ListMbrHfsPartitions(list, drive, uint32_t(next), f);
            --partitionWalk.depth;
            // Later entries of this table are relative to its own base again.
            partitionWalk.tableBase = savedBase;
            added = true;
        } else if (type == 0xAF) {
            const uint64_t start = uint64_t(L) + partitionWalk.tableBase;
            // A disk size of 0 means unknown and switches off this check and the clipping below.
            if (partitionWalk.diskSectors && start >= partitionWalk.diskSectors) continue;
            bool listed = false;
            // An HFS volume already listed at this start keeps its record. If the listed volume
            // has another family, the item is collected and the merge overwrites that record.
            for (DriveNode* n = list.head; n; n = n->next) {
                if (KindOf(n) != DriveNodeKind::Volume || !n->record) continue;
                const VolumeRecord* v = VolumeOf(n);
                if (v->driveNumber == drive && v->firstSector == start &&
                    (v->family == uint8_t(VolumeFamily::HfsPlus) || v->family == uint8_t(VolumeFamily::Hfs))) {
                    listed = true;
                    break;
                }
            }
            if (listed) continue;
            PendingPartition p;
            p.firstSector = start;
            p.endSector = start + count;
            // With 10000 sectors on the disk, a partition at 9000 with count 2000 would end at
            // 11000 and is cut to 10000.
            if (partitionWalk.diskSectors && p.endSector > partitionWalk.diskSectors)
                p.endSector = partitionWalk.diskSectors;
            p.originKind = 3;
            p.name = QStringLiteral("Drive %1").arg(driveNameCounter++);
            pendingPartitions.push_back(p);
            added = true;
        }
    }
    return added;
}

// Appends to the pending list and only reads the given one, where the MBR walk looks for volumes
// already listed. The disk node must have a record.
void GetVol::ReadDiskVolumes(const DriveList& list, const DriveNode* disk)
{
    const DiskRecord* d = DiskOf(disk);
    const uint32_t f = d->sectorSizeFactor ? d->sectorSizeFactor : 1;
    const uint32_t U = f * 512u;
    const uint8_t drive = d->driveNumber;
    const uint64_t S = d->sectorCount;
    pendingPartitions.clear();

    // 1. Apple partition map: entries one unit apart, or two units apart
    // (2048-byte map blocks on 512-byte sectors... as written by hybrids).
    std::vector<uint8_t> b;
    uint64_t bound = 0;
    bool doubleStride = false;
    // The type text at byte 48 is tested in units 1 and 2. Finding the map's own entry only in
    // unit 2 tells that entries are two units apart.
    if (ReadDiskBlocks(drive, f, 1, 2, b)) {
        if (memcmp(b.data() + 48, "Apple_partition_map", 19) == 0) {
            bound = BigEndian32(b.data() + 4);
        } else if (memcmp(b.data() + U + 48, "Apple_partition_map", 19) == 0) {
            // The count is in entries but the walk goes by units: 5 entries give a bound of 10,
            // and units 0, 2, 4, 6, 8 and 10 are visited.
            bound = uint64_t(BigEndian32(b.data() + U + 4)) * 2;
            doubleStride = true;
        }
    }
    bound = std::min<uint64_t>(bound, doubleStride ? 2 * kMaxAppleMapEntries : kMaxAppleMapEntries);
    if (S) bound = std::min<uint64_t>(bound, S);

    // 2. The map walk.
    int taken = 0;
    int freeCounter = 0;
    static const char* const kTypes[] = {"Apple_HFS", "Apple_Free", "Apple_HFSX", "DOS_FAT_32", "Windows_NTFS"};
    // The bound is inclusive because entries begin after unit 0, which is normally passed over for
    // lack of "PM". A bound of 0 means no map was found.
    for (uint64_t blk = 0; bound && blk <= bound; blk += doubleStride ? 2 : 1) {
        // An unreadable entry is passed over without ending the walk.
        if (!ReadDiskBlocks(drive, f, blk, doubleStride ? 2 : 1, b)) continue;
        const uint8_t* e = b.data();
        if (!StartsWith(e, "PM")) continue;
        const char* type = nullptr;
        // This is a prefix match, so an Apple_HFSX entry already stops at Apple_HFS. The
        // difference has no effect below, where the variant comes from the volume's own signature.
        // Types outside the table, such as the map's own entry, are left out.
        for (const char* t : kTypes)
            if (memcmp(e + 48, t, strlen(t)) == 0) {
                type = t;
                break;
            }
        if (!type) continue;
        uint64_t first = BigEndian32(e + 8);
        uint64_t count = BigEndian32(e + 12);
        // Start and count are in two-unit blocks here: a start of 64 becomes sector 128.
        if (doubleStride) {
            first *= 2;
            count *= 2;
        }
        if (S && first >= S) continue;
        if (S && count > S - first) count = S - first;
        VolumeRecord* v = NewAppleVolume(disk, first, count, first + count);
        v->mapEntryCount = BigEndian32(e + 4);
        v->originKind = 1;
        const bool isFree = strcmp(type, "Apple_Free") == 0;
        if (isFree) {
            SetText16(v->name, sizeof v->name, VolumeEnumTr("FreeSpace") + QString::number(freeCounter++));
            v->freeSpaceFlag = 1;
        } else {
            SetText16(v->name, sizeof v->name, QString::fromLatin1(Text8(e + 16, 32)).left(31));
        }
        auto setFs = [v](VolumeFamily fam, const char* name) {
            v->family = uint8_t(fam);
            SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(name));
        };
        std::vector<uint8_t> h;
        if (strcmp(type, "DOS_FAT_32") == 0) {
            setFs(VolumeFamily::Fat, "FAT32");
            // FAT32 is accepted on the map's type alone, without reading the volume.
            v->unverifiedStart = 0;
        } else if (strcmp(type, "Windows_NTFS") == 0) {
            // This type does not separate NTFS from exFAT, so the boot sector decides. With
            // neither signature no family is set and unverifiedStart stays.
            if (ReadDiskBlocks(drive, f, first, 1, h)) {
                if (HasExFatSignature(h.data())) {
                    setFs(VolumeFamily::ExFat, "ExFAT");
                    v->unverifiedStart = 0;
                } else if (HasNtfsSignature(h.data())) {
                    setFs(VolumeFamily::Ntfs, "NTFS");
                    v->unverifiedStart = 0;
                }
            }
        } else if (!isFree && ReadDiskBlocks(drive, f, first + 2, 1, h)) {
            if (StartsWith(h.data(), "BD")) {
                // The swap works in place on 512 bytes, while the unit read may be larger.
                // Afterwards the big-endian fields are read with the little-endian loaders.
                uint8_t mdb[512];
                memcpy(mdb, h.data(), 512);
                SwapHfsMasterDirectoryBlock(mdb);
                if (LoadLE16(mdb + 124) != 0x482B) { // embedded "H+"
                    setFs(VolumeFamily::Hfs, "HFS");
                    v->firstSector += LoadLE16(mdb + 28);
                } else {
                    // The name field of a classic HFS block holds 27 bytes; a damaged length must
                    // not run into the fields after it.
                    const uint8_t nameLen = std::min<uint8_t>(mdb[36], 27);
                    v->family = uint8_t(VolumeFamily::HfsPlus);
                    SetText16(v->name, sizeof v->name,
                              QString::fromLatin1(Text8(mdb + 37, nameLen)));
                    const uint32_t allocSize = platform::LoadLE32(mdb + 20);
                    // Start of the HFS+ volume inside the wrapper: embedded start block in
                    // sectors, plus partition start, plus first allocation block. With block 10 of
                    // 4096 bytes, 512-byte units, a partition at 64 and allocation blocks from 16,
                    // that is 80 + 64 + 16 = 160, and the header is read at 162.
                    const uint32_t s = uint32_t(uint64_t(LoadLE16(mdb + 126)) * allocSize / U) + uint32_t(first) +
                                       LoadLE16(mdb + 28);
                    std::vector<uint8_t> hp;
                    // If the inner header cannot be read, the record keeps the start and size of
                    // the wrapper.
                    if (ReadDiskBlocks(drive, f, uint64_t(s) + 2, 1, hp)) {
                        uint8_t hdr[512];
                        memcpy(hdr, hp.data(), 512);
                        SwapHfsPlusHeader(hdr);
                        v->firstSector = uint64_t(int64_t(int32_t(s)));
                        // Blocks are converted to sectors: 1000 blocks of 4096 bytes on 512-byte
                        // units give 8 * 1000 = 8000.
                        const uint32_t bs = platform::LoadLE32(hdr + 40);
                        v->sectorCount = uint32_t((bs / U) * platform::LoadLE32(hdr + 44));
                    }
                    setFs(VolumeFamily::HfsPlus, "HFS+");
                }
            } else if (StartsWith(h.data(), "H+") || StartsWith(h.data(), "HX")) {
                setFs(VolumeFamily::HfsPlus, StartsWith(h.data(), "HX") ? "HFSX" : "HFS+");
                v->unverifiedStart = 0;
            } else if (v->unverifiedStart != 0) {
                // No known signature: the map's type is trusted and HFS+ assumed, while the
                // nonzero unverifiedStart records that no header confirmed it.
                setFs(VolumeFamily::HfsPlus, "HFS+");
            }
        }
        // Reached even when the volume's header could not be read, so a damaged volume still
        // appears, without a family set here.
        AppendDriveNode(m_pending, NewDriveNode(DriveNodeKind::AppleVolume, 0, v));
        ++taken;
    }
    // One accepted map entry, even free space, settles the scheme. On a hybrid disk the same
    // volumes would otherwise be collected again from the GPT or MBR.
    if (taken) return;

    // 4. GPT or MBR from the first units (no further than the disk).
    const uint32_t units = uint32_t(std::min<uint64_t>(kGptWindowUnits, S ? S : kGptWindowUnits));
    // Zero-filled because the read result is not checked: after a failed open or read, the
    // signature test below finds zeros and returns.
    std::vector<uint8_t> area(size_t(units) * U, 0);
    if (DriveHandle hd = OpenDriveHandle(drive)) {
        DriveHandleReadAt(hd, 0, area.data(), area.size());
        CloseDriveHandle(hd);
    }
    // Three units are the least that can hold the MBR, the GPT header and some entries. The 55 AA
    // mark is required for GPT too, whose first sector carries a protective MBR.
    if (area.size() < size_t(3) * U || area[510] != 0x55 || area[511] != 0xAA) return;
    auto mbrWalk = [&]() {
        // The walk state is global and still holds the previous disk's values until it is reset.
        ResetPartitionWalk(S);
        driveNameCounter = 1;
        ListMbrHfsPartitions(list, drive, 0, f);
    };
    // Validates and clips one GPT entry before collecting it. Reversed ranges and starts beyond a
    // known disk size are dropped.
    auto addGptItem = [&](const uint8_t* e, bool apfs) {
        PendingPartition p;
        p.firstSector = LoadLE64(e + 32);
        p.endSector = LoadLE64(e + 40);
        if (p.endSector < p.firstSector || (S && p.firstSector >= S)) return;
        // The end is inclusive here, so the limit is S - 1, unlike the MBR walk, which clips to
        // the sector count itself.
        if (S && p.endSector >= S) p.endSector = S - 1;
        p.originKind = 2;
        p.apfsContainerFlag = apfs ? 1 : 0;
        p.name = GptEntryName(e);
        if (!apfs) {
            std::vector<uint8_t> h;
            // The probe only chooses between the names HFSX and HFS+; a failed read does not drop
            // the entry.
            if (ReadDiskBlocks(drive, f, p.firstSector + 2, 1, h) && StartsWith(h.data(), "HX")) p.hfsxFlag = 1;
        }
        pendingPartitions.push_back(p);
    };
    if (memcmp(area.data() + U, "EFI PART", 8) != 0) {
        mbrWalk();
    } else {
        const uint8_t* first = area.data() + 2 * U;
        // Entries are taken as 128 bytes each from unit 2 on. With 64 units of 512 bytes that is
        // (32768 - 1024) / 128 = 248.
        const size_t entries = (area.size() - 2 * U) / 128;
        // The first entry's type chooses the walk: an EFI system or Apple container partition, an
        // HFS+ or Microsoft reserved one, or, for other types, the MBR.
        const bool appleFirst = GuidEquals(first, PartitionGuid::EfiSystem) ||
                                ((GuidFirstHalfEquals(first, PartitionGuid::ApfsIsc) ||
                                  GuidFirstHalfEquals(first, PartitionGuid::Apfs)) &&
                                 IsAppleSecondHalf(first));
        const bool plain = GuidFirstHalfEquals(first, PartitionGuid::HfsPlus) ||
                           GuidEquals(first, PartitionGuid::MicrosoftReserved);
        static const uint8_t zero16[16] = {};
        if (appleFirst) {
            // The loop below begins at entry 1, so a leading APFS container must be added here. A
            // leading EFI system partition is not listed.
            if (GuidFirstHalfEquals(first, PartitionGuid::Apfs)) addGptItem(first, true);
            for (size_t i = 1; i < entries; ++i) {
                const uint8_t* e = first + i * 128;
                // A zero type GUID normally ends the table, but if the entry's unique GUID starts
                // with nonzero bytes, only this entry is skipped.
                if (memcmp(e, zero16, 16) == 0) {
                    if (e[16] != 0 || e[17] != 0) continue;
                    break;
                }
                if (e[0] == 0 && e[1] == 0) break;
                const bool apfs = GuidFirstHalfEquals(e, PartitionGuid::Apfs);
                // The name begins with "Boo" in UTF-16LE, as in "Boot". Such partitions are left
                // out unless they are APFS containers.
                if (memcmp(e + 56, "B\0o\0o\0", 6) == 0 && !apfs) continue;
                if (GuidFirstHalfEquals(e, PartitionGuid::ApfsRecovery)) continue;
                if (GuidFirstHalfEquals(e, PartitionGuid::HfsPlus))
                    addGptItem(e, false);
                else if (apfs)
                    addGptItem(e, true);
            }
        } else if (plain) {
            // Starts at 0, since here the first entry may itself be an HFS+ volume.
            for (size_t i = 0; i < entries; ++i) {
                const uint8_t* e = first + i * 128;
                if (e[0] == 0 && e[1] == 0) break;
                if (GuidEquals(e, PartitionGuid::MicrosoftReserved)) continue;
                const bool apfs = GuidFirstHalfEquals(e, PartitionGuid::Apfs);
                if (memcmp(e + 56, "B\0o\0o\0", 6) == 0 && !apfs) continue;
                if (GuidFirstHalfEquals(e, PartitionGuid::HfsPlus))
                    addGptItem(e, false);
                else if (apfs)
                    addGptItem(e, true);
            }
        } else {
            // A hybrid MBR may still name HFS partitions. A purely protective one, with its single
            // entry of type 0xEE, adds nothing.
            mbrWalk();
        }
    }

    // 7. Items into pending volumes.
    for (const PendingPartition& p : pendingPartitions) {
        // A GPT end is the last LBA (inclusive), an MBR end is first + count.
        const uint64_t count = p.originKind == 2 ? p.endSector - p.firstSector + 1 : p.endSector - p.firstSector;
        // For a GPT range of 40 to 409639, count is 409600.
        if (p.apfsContainerFlag) {
            std::vector<ApfsVolumeInfo> vols;
            uint32_t ordinal = 0;
            // Without the APFS library, or when it cannot read the container
            // (a damaged superblock), the container is one volume, so that
            // it can still be chosen and scanned.
            if (!pfnListApfsContainer || !pfnListApfsContainer(f, drive, p.firstSector, QString(), &vols, &ordinal)) {
                // Drops whatever a failed call may have left. Counting the container in blocks of
                // U bytes makes the sector formula below return count unchanged.
                vols.clear();
                ApfsVolumeInfo whole;
                whole.name = p.name;
                whole.blockSize = U;
                whole.containerBlockCount = count;
                vols.push_back(whole);
            }
            for (const ApfsVolumeInfo& a : vols) {
                // The system's helper volumes are left out, whatever the case of their names.
                const QString n = a.name.toLower();
                if (n == QLatin1String("preboot") || n == QLatin1String("recovery") || n == QLatin1String("vm"))
                    continue;
                // Container size in sectors, shared by its volumes: 1000 blocks of 4096 bytes on
                // 512-byte units give 8000.
                const uint64_t sectors = uint64_t(a.blockSize) * a.containerBlockCount / U;
                VolumeRecord* v = NewAppleVolume(disk, p.firstSector, sectors, p.endSector);
                SetApfsVolumeFields(v, a, ordinal);
                SetText16(v->label, sizeof v->label, VolumeEnumTr("APFS Disk"));
                AppendDriveNode(m_pending, NewDriveNode(DriveNodeKind::ApfsVolume, 0, v));
            }
            continue;
        }
        VolumeRecord* v = NewAppleVolume(disk, p.firstSector, count, p.endSector);
        v->originKind = p.originKind;
        SetText16(v->name, sizeof v->name, (p.name.isEmpty() ? VolumeEnumTr("Untitled") : p.name).left(31));
        SetText16(v->label, sizeof v->label, VolumeEnumTr("MAC Disk"));
        v->family = uint8_t(VolumeFamily::HfsPlus);
        SetText16(v->fileSystemName, sizeof v->fileSystemName,
                  p.hfsxFlag ? QStringLiteral("HFSX") : QStringLiteral("HFS+"));
        v->freeBytes = ReadHfsFreeBytes(f, p.firstSector, drive);
        AppendDriveNode(m_pending, NewDriveNode(DriveNodeKind::AppleVolume, 0, v));
    }
    pendingPartitions.clear();
}

// Reads all disks first and changes the list afterwards, so the check for listed volumes in the
// MBR walk sees the list as the caller passed it.
void GetVol::EnumerateVolumes(DriveList& list)
{
    ClearPending();
    for (DriveNode* n = list.head; n; n = n->next)
        if (IsPhysicalDiskKind(KindOf(n)) && n->record) ReadDiskVolumes(list, n);
    for (DriveNode* p = m_pending.head; p; p = p->next) {
        // Taken before the search, so a rewritten node gives up its old number for a new one.
        p->nodeNumber = list.nextNodeNumber++;
        const VolumeRecord* pv = VolumeOf(p);
        DriveNode* match = nullptr;
        for (DriveNode* n = list.head; n; n = n->next) {
            // Only nodes still of kind Volume can match. Volumes of one APFS container share a
            // first sector: the first may take over a listed node, whose kind then changes, and
            // the next is appended instead of overwriting it.
            if (KindOf(n) != DriveNodeKind::Volume || !n->record) continue;
            const VolumeRecord* v = VolumeOf(n);
            if (v->driveNumber == pv->driveNumber && v->firstSector == pv->firstSector) {
                match = n;
                break;
            }
        }
        if (match) {
            match->kind = p->kind;
            match->nodeNumber = p->nodeNumber;
            // The whole record is replaced and nothing of the listed one survives. VolumeRecord
            // must stay trivially copyable for this and the copy below.
            memcpy(match->record, pv, sizeof(VolumeRecord));
        } else {
            // The list gets a record of its own, because the pending list is released at the end.
            VolumeRecord* copy = NewVolumeRecord();
            memcpy(copy, pv, sizeof(VolumeRecord));
            AppendDriveNode(list, NewDriveNode(static_cast<DriveNodeKind>(p->kind), p->nodeNumber, copy));
        }
    }
    ClearPending();
}

#include "moc_VolumeEnum.cpp"
