/*
 * Reads a disk's MBR, the extended tables chained from it and a GPT behind a type-238 entry, and
 * turns the partitions into PartitionEntry records. Both listers run one recursive walk in
 * different modes; it keeps its position, bounds and visited tables in the global partitionWalk
 * and appends through AddEntry. ResetPartitionWalk has to run before each disk, and neither lister
 * clears the result lists. The full walk also fills unlistedPartitionList, which
 * PruneUnlistedPartitions later reduces against the drive list. The other functions test or decode
 * boot sectors, ext superblocks and MFT records.
 */
#include "recovery/disk/PartitionWalk.h"

#include "platform/Endian.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/VolumeProof.h"

#include <algorithm>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

PartitionWalkState partitionWalk;
std::vector<PartitionEntry> diskPartitionList;
std::vector<PartitionEntry> unlistedPartitionList;
uint64_t (*pfnFatScannerVolumeBytes)() = nullptr;

// Visited tables are remembered by sector number alone, without the drive, so sector 0 of a second
// disk would be refused as already read if the old state were kept.
void ResetPartitionWalk(uint64_t diskSectors)
{
    partitionWalk = PartitionWalkState();
    partitionWalk.diskSectors = diskSectors;
}

// Both guards serve the recursion in WalkTable: the visited list stops a chain that links back,
// and the depth limit bounds a long chain that never repeats. A disk size of 0 switches off the
// range test.
bool EnterPartitionTable(uint64_t sector)
{
    if (partitionWalk.depth >= kMaxExtendedDepth) return false;
    if (partitionWalk.diskSectors && sector >= partitionWalk.diskSectors) return false;
    auto& v = partitionWalk.visitedTables;
    if (std::find(v.begin(), v.end(), sector) != v.end()) return false;
    v.push_back(sector);
    return true;
}

// A factor of 0 counts as 1. The buffer gets its full size before the read, so callers must go by
// the result and not by the length of out.
bool ReadDiskBlocks(uint8_t drive, uint32_t factor, uint64_t block, uint32_t count, std::vector<uint8_t>& out)
{
    const uint32_t f = factor ? factor : 1;
    out.assign(size_t(f) * 512u * count, 0);
    // A start sector from a damaged GPT can be any 64-bit value; one above INT64_MAX would turn
    // negative in the cast below.
    if (block > uint64_t(INT64_MAX)) return false;
    return ReadWriteSectors(f, drive, int64_t(block), out.data(), uint32_t(out.size()), nullptr, 0) != 0;
}

bool HasNtfsSignature(const uint8_t* bs) { return memcmp(bs + 3, "NTFS", 4) == 0; }
bool HasExFatSignature(const uint8_t* bs) { return memcmp(bs + 3, "EXFAT", 5) == 0; }

bool HasFatSignature(const uint8_t* bs)
{
    // These short prefixes are accepted without the 55 AA mark; the type names further down count
    // only with it.
    if (memcmp(bs + 3, "MS", 2) == 0 || memcmp(bs + 3, "BSD", 3) == 0) return true;
    if (bs[510] != 0x55 || bs[511] != 0xAA) return false;
    return memcmp(bs + 54, "FAT12", 5) == 0 || memcmp(bs + 54, "FAT16", 5) == 0 ||
           memcmp(bs + 82, "FAT32", 5) == 0;
}

bool HasBitLockerSignature(const uint8_t* bs)
{
    if (bs[510] != 0x55 || bs[511] != 0xAA) return false;
    if (memcmp(bs + 3, "-FVE-FS-", 8) == 0) return true;
    if (memcmp(bs + 3, "MSWIN4.1", 8) != 0) return false;
    static const GuidBytes kBitLocker = GuidFromText("4967D63B-2E29-4AD8-8399-F6A339E3D001");
    static const GuidBytes kBitLockerUsedSpace = GuidFromText("92A84D3B-DD80-4D0E-9E4E-B1E3284EAED8");
    return GuidEquals(bs + 424, kBitLocker) || GuidEquals(bs + 424, kBitLockerUsedSpace);
}

bool HasExtMagic(const uint8_t* buffer, size_t len)
{
    // The superblock starts at byte 1024 and its magic 0xEF53 lies 56 bytes in, low byte first: 53
    // at 1080, EF at 1081.
    return len >= 1082 && buffer[1080] == 0x53 && buffer[1081] == 0xEF;
}

namespace {

// Adds an entry unless it starts past the end of the disk; an entry that
// runs past the end is clipped.
void AddEntry(std::vector<PartitionEntry>* copyTo, PartitionEntry e)
{
    if ((int)diskPartitionList.size() >= kMaxPartitionEntries) return;
    const uint64_t s = partitionWalk.diskSectors;
    if (s) {
        if (e.firstSector >= s) return;
        // Comparing with the space left, instead of adding start and count, avoids an overflow.
        // The start test has to come first, as it keeps this subtraction from wrapping.
        if (e.sectorCount > s - e.firstSector) {
            // endSector means something different in each table kind, and clipping must keep that
            // meaning. On a disk of 1000 sectors, an entry of 200 sectors at 900 shrinks to 100
            // and ends at 999 if it came from a GPT, at 1000 if from an MBR.
            const bool gptStyle = e.endSector + 1 == e.firstSector + e.sectorCount;
            e.sectorCount = s - e.firstSector;
            e.endSector = gptStyle ? s - 1 : s;
        }
    }
    diskPartitionList.push_back(e);
    if (copyTo) copyTo->push_back(e);
    ++partitionWalk.partitionCount;
}

// Classification of a partition by its first three blocks.
struct BootSignature {
    bool ntfs = false, fat = false, exfat = false, ext = false;
};

// Three blocks are read because the ext magic lies in the third 512-byte sector. After a failed
// read all flags stay false, as for a partition without a known signature. Several flags can be
// set at once, so the order of the callers' tests decides.
BootSignature ReadBootSignature(uint8_t drive, uint32_t factor, uint64_t first)
{
    BootSignature sig;
    std::vector<uint8_t> b;
    if (!ReadDiskBlocks(drive, factor, first, 3, b)) return sig;
    sig.ntfs = HasNtfsSignature(b.data());
    sig.fat = !sig.ntfs && HasFatSignature(b.data());
    sig.exfat = HasExFatSignature(b.data());
    sig.ext = HasExtMagic(b.data(), b.size());
    return sig;
}

// A partition that no boot-sector test names: ISO 9660 or UDF (a UDF disk
// keeps a partition table of one entry over its volume), or unknown.
uint8_t UnnamedPartitionCode(uint8_t drive, uint32_t factor, uint64_t first)
{
    VolumeProof proof;
    return ProveVolumeAt(drive, factor, first, &proof) && ProvesDiscFileSystem(proof) ? kPartitionCodeDisc
                                                                                       : kPartitionCodeUnknown;
}

// The bare-superblock check of a table that ends at a type-0 entry.
void CheckBareSuperblock(uint8_t drive, uint32_t factor, uint32_t sector, uint8_t code, bool linuxWalk)
{
    uint8_t sb[1024];
    if (!ReadExtSuperblock(drive, factor, sector, sb)) return;
    // ExtVolumeSizeInSectors does not look at the magic, so it is tested here first.
    if (LoadLE16(sb + 56) != 0xEF53) return;
    const uint64_t z512 = ExtVolumeSizeInSectors(sb);
    if (z512 == 0) return;
    const uint32_t f = factor ? factor : 1;
    // Entries count in the disk's own sectors, the superblock size in 512-byte ones: 2,097,152 of
    // those are 262,144 sectors of 4096 bytes (f = 8).
    const uint64_t z = z512 / f;
    if (z == 0) return;
    PartitionEntry e;
    e.firstSector = 0;
    e.sectorCount = z;
    e.endSector = z;
    e.partitionClass = linuxWalk ? 0 : 131;
    e.fileSystemCode = code;
    e.driveNumber = drive;
    e.sectorSizeFactor = f;
    AddEntry(linuxWalk ? nullptr : &unlistedPartitionList, e);
}

// LinuxOnly keeps partitions of a Linux type or with a proven ext magic and leaves
// unlistedPartitionList alone; All classifies what it accepts and copies it there.
enum class WalkMode { All, LinuxOnly };

void WalkGpt(uint8_t drive, uint32_t factor, WalkMode mode)
{
    const uint32_t f = factor ? factor : 1;
    std::vector<uint8_t> header;
    if (!ReadDiskBlocks(drive, f, 1, 1, header)) return;
    if (memcmp(header.data(), "EFI PART", 8) != 0) return;
    std::vector<uint8_t> block;
    // Entries are taken as 128 bytes long, so a 512-byte block holds 4 and a 4096-byte block holds
    // 32. A block of zeros ends the scan before the limit.
    for (uint64_t b = 2; b <= kLastGptEntryBlock; ++b) {
        if (!ReadDiskBlocks(drive, f, b, 1, block)) return;
        if (std::all_of(block.begin(), block.end(), [](uint8_t c) { return c == 0; })) return;
        for (uint32_t i = 0; i < f * 4; ++i) {
            const uint8_t* e = block.data() + size_t(i) * 128;
            const uint64_t first = LoadLE64(e + 32);
            const uint64_t last = LoadLE64(e + 40);
            if (last < first) continue; // damaged entry: no size
            PartitionEntry pe;
            pe.firstSector = first;
            // The last LBA is inclusive: 2048 to 4095 is 2048 sectors. An unused, zeroed slot gets
            // this far with a count of 1 and is dropped below because its type matches no GUID.
            pe.sectorCount = last - first + 1;
            pe.endSector = last;
            pe.driveNumber = drive;
            pe.sectorSizeFactor = f;
            if (mode == WalkMode::LinuxOnly) {
                bool take = false;
                if (GuidEquals(e, PartitionGuid::LinuxFileSystem)) {
                    take = true;
                } else if (GuidEquals(e, PartitionGuid::BasicData)) {
                    // The basic-data type does not tell the file system, so the content decides:
                    // the ext magic must be there and no NTFS, FAT or exFAT signature.
                    const BootSignature s = ReadBootSignature(drive, f, first);
                    take = !s.ntfs && !s.fat && !s.exfat && s.ext;
                }
                if (!take) continue;
                pe.fileSystemCode = kPartitionCodeLinux;
                AddEntry(nullptr, pe);
                continue;
            }
            if (GuidEquals(e, PartitionGuid::LinuxFileSystem)) {
                pe.partitionClass = 131;
                pe.fileSystemCode = 1;
            } else if (GuidEquals(e, PartitionGuid::EfiSystem) || GuidEquals(e, PartitionGuid::WindowsRecovery)) {
                pe.fileSystemCode = kPartitionCodeSystem;
            } else if (GuidEquals(e, PartitionGuid::Apfs)) {
                pe.partitionClass = 16;
                pe.fileSystemCode = 1;
            } else if (GuidEquals(e, PartitionGuid::HfsPlus)) {
                pe.partitionClass = 9;
                pe.fileSystemCode = 1;
            } else if (GuidEquals(e, PartitionGuid::LinuxRaid)) {
                pe.partitionClass = 253;
                pe.fileSystemCode = 1;
            } else if (GuidEquals(e, PartitionGuid::BasicData)) {
                const BootSignature s = ReadBootSignature(drive, f, first);
                pe.fileSystemCode = 1;
                if (s.ntfs)
                    pe.fileSystemCode = kPartitionCodeNtfs;
                else if (s.fat)
                    pe.fileSystemCode = kPartitionCodeFat;
                else if (s.exfat)
                    pe.fileSystemCode = kPartitionCodeExFat;
                else if (s.ext) {
                    // Class 131 with code 1 makes this the same as an entry with the Linux type
                    // GUID.
                    pe.partitionClass = 131;
                    pe.fileSystemCode = 1;
                } else
                    pe.fileSystemCode = UnnamedPartitionCode(drive, f, first);
            } else {
                // Other types, among them Microsoft reserved and two of the Apple ones, get no
                // entry.
                continue;
            }
            AddEntry(&unlistedPartitionList, pe);
        }
    }
}

// Walks one table and recurses into extended ones. Partition starts count from tableBase, the
// position of the current table; links between tables count from extendedStart, the start of the
// outer extended partition. With that at 1000, a partition at relative 63 starts at 1063; a link
// of 500 leads to the table at 1500, where relative 63 means 1563.
void WalkTable(uint8_t drive, uint32_t sector, uint32_t factor, uint8_t mediaType, WalkMode mode)
{
    const uint32_t f = factor ? factor : 1;
    if (!EnterPartitionTable(sector)) return;
    std::vector<uint8_t> blk;
    if (!ReadDiskBlocks(drive, f, sector, 1, blk)) return;
    const uint8_t code = mode == WalkMode::LinuxOnly ? kPartitionCodeLinux : 1;
    // Without the boot signature the block holds no partition table; a bare
    // ext volume may still start here.
    if (blk[510] != 0x55 || blk[511] != 0xAA) {
        if (sector == 0) CheckBareSuperblock(drive, f, sector, code, mode == WalkMode::LinuxOnly);
        return;
    }
    const size_t blockSize = blk.size();
    // In a 512-byte block these bounds give the four slots at 446, 462, 478 and 494.
    for (size_t o = 446; o < blockSize - 2 && o + 16 <= blockSize; o += 16) {
        const uint8_t* e = blk.data() + o;
        const uint8_t type = e[4];
        const uint32_t rel = LoadLE32(e + 8);
        const uint32_t cnt = LoadLE32(e + 12);
        if (type == 0) {
            // An ext volume leaves its first 1024 bytes to boot code, so a block with the 55 AA
            // mark and an empty slot can still belong to one. Slots after the empty one are not
            // read.
            CheckBareSuperblock(drive, f, sector, code, mode == WalkMode::LinuxOnly);
            return;
        }
        PartitionEntry pe;
        pe.firstSector = uint64_t(partitionWalk.tableBase) + rel;
        pe.sectorCount = cnt;
        pe.endSector = pe.firstSector + cnt;
        pe.driveNumber = drive;
        pe.sectorSizeFactor = f;
        switch (type) {
        case 5:
        case 15: {
            const uint32_t savedBase = partitionWalk.tableBase;
            const uint32_t savedExt = partitionWalk.extendedStart;
            uint64_t next;
            if (partitionWalk.extendedStart == 0) {
                if (rel == 0) break; // an extended entry at sector 0 would point back at this table
                partitionWalk.extendedStart = uint32_t(uint64_t(partitionWalk.tableBase) + rel);
                next = partitionWalk.extendedStart;
            } else {
                next = uint64_t(rel) + partitionWalk.extendedStart;
            }
            if (next > UINT32_MAX) {
                partitionWalk.extendedStart = savedExt;
                break;
            }
            // The inner call takes its base from the shared state, not from a parameter. It is put
            // back afterwards because the remaining slots of this table still count from the old
            // base.
            partitionWalk.tableBase = uint32_t(next);
            ++partitionWalk.depth;
            WalkTable(drive, uint32_t(next), f, mediaType, mode);
            --partitionWalk.depth;
            partitionWalk.tableBase = savedBase;
            break;
        }
        case 238:
            // The GPT header is read from block 1 of the disk, so a type-238 entry counts only in
            // the table at sector 0.
            if (sector == 0) WalkGpt(drive, f, mode);
            break;
        case 1: case 4:
            // FAT12 and small FAT16 entries: a FAT volume when the boot
            // sector says so; otherwise as every other type below.
            if (cnt != 0 && mode == WalkMode::All && ReadBootSignature(drive, f, pe.firstSector).fat) {
                pe.fileSystemCode = kPartitionCodeFat;
                AddEntry(&unlistedPartitionList, pe);
            } else if (cnt != 0 && mode == WalkMode::All && mediaType == kMediaFixed) {
                pe.fileSystemCode = 1;
                AddEntry(&unlistedPartitionList, pe);
            }
            break;
        case 6: case 7: case 11: case 12: case 14: case 66: case 134: case 135: {
            if (cnt == 0) break;
            const BootSignature s = ReadBootSignature(drive, f, pe.firstSector);
            if (mode == WalkMode::LinuxOnly) {
                if (!s.ntfs && !s.fat && !s.exfat && s.ext) {
                    pe.fileSystemCode = kPartitionCodeLinux;
                    AddEntry(nullptr, pe);
                }
                break;
            }
            if (s.ntfs)
                pe.fileSystemCode = kPartitionCodeNtfs;
            else if (s.fat)
                pe.fileSystemCode = kPartitionCodeFat;
            else if (s.exfat)
                pe.fileSystemCode = kPartitionCodeExFat;
            else if (s.ext) {
                pe.fileSystemCode = 1;
                pe.partitionClass = 131;
            } else {
                pe.fileSystemCode = UnnamedPartitionCode(drive, f, pe.firstSector);
            }
            AddEntry(&unlistedPartitionList, pe);
            break;
        }
        case 131:
            // Type 131 is accepted without reading the partition, so an ext volume with a damaged
            // superblock is still listed.
            if (cnt == 0) break;
            if (mode == WalkMode::LinuxOnly) {
                pe.fileSystemCode = kPartitionCodeLinux;
                AddEntry(nullptr, pe);
            } else {
                pe.partitionClass = 131;
                pe.fileSystemCode = 1;
                AddEntry(&unlistedPartitionList, pe);
            }
            break;
        case 175:
        case 253:
            if (cnt == 0 || mode == WalkMode::LinuxOnly) break;
            pe.partitionClass = type == 175 ? 9 : 253;
            pe.fileSystemCode = 1;
            AddEntry(&unlistedPartitionList, pe);
            break;
        default:
            if (cnt == 0 || mode == WalkMode::LinuxOnly) break;
            // Types without a case of their own are listed as unknown on fixed disks and left out
            // on other media.
            if (mediaType == kMediaFixed) {
                pe.fileSystemCode = 1;
                AddEntry(&unlistedPartitionList, pe);
            }
            break;
        }
    }
}

} // namespace

void ListMbrPartitions(uint8_t drive, uint32_t sector, uint32_t factor, uint8_t mediaType)
{
    WalkTable(drive, sector, factor, mediaType, WalkMode::All);
}

void ListLinuxPartitions(const DiskRecord& record, uint32_t sector)
{
    // The media type matters only in the full mode, so the value passed here has no effect.
    WalkTable(record.driveNumber, sector, record.sectorSizeFactor, kMediaFixed, WalkMode::LinuxOnly);
}

bool ReadExtSuperblock(uint8_t drive, uint32_t factor, uint64_t firstSector, uint8_t* superblock1024)
{
    // The superblock lies at byte 1024 of the volume: block 2 of 512-byte
    // sectors, inside block 0 of larger ones.
    const uint32_t f = factor ? factor : 1;
    const uint32_t unit = f * 512u;
    // With f = 1 this reads two blocks from block 2 at offset 0; with f = 8 it reads block 0 alone
    // and copies from offset 1024.
    const uint64_t blockInVolume = 1024u / unit;
    const uint32_t offsetInBlock = 1024u % unit;
    const uint32_t blocks = (offsetInBlock + 1024u + unit - 1) / unit;
    std::vector<uint8_t> b;
    if (!ReadDiskBlocks(drive, f, firstSector + blockInVolume, blocks, b)) return false;
    memcpy(superblock1024, b.data() + offsetInBlock, 1024);
    return true;
}

uint64_t ExtVolumeSizeInSectors(const uint8_t* sb)
{
    const uint32_t n = LoadLE32(sb + 24);
    if (n > 2) return 0; // block sizes of 1, 2 and 4 KiB
    // k is the number of 512-byte sectors in one file-system block. For n = 2 it is 8, so 262,144
    // blocks of 4 KiB give 2,097,152 sectors, or 1 GiB.
    const uint64_t k = uint64_t(2) << n;
    const uint64_t blocks = uint64_t(LoadLE32(sb + 4)) | (uint64_t(LoadLE32(sb + 336)) << 32);
    const uint32_t inodes = LoadLE32(sb + 0);
    const uint32_t blocksPerGroup = LoadLE32(sb + 32);
    const uint32_t inodesPerGroup = LoadLE32(sb + 40);
    if (blocks == 0 || inodes == 0 || inodes >= blocks) return 0;
    // A volume of one block group has more blocks (and inodes) per group
    // than in total; the bounds are those a group can have (8 x block size).
    const uint64_t maxPerGroup = uint64_t(8) * (uint64_t(1024) << n);
    // A group's bitmap is one block with a bit for each member, which makes the limit 32,768 for 4
    // KiB blocks.
    if (blocksPerGroup == 0 || blocksPerGroup > maxPerGroup) return 0;
    if (inodesPerGroup == 0 || inodesPerGroup > maxPerGroup || inodesPerGroup > inodes) return 0;
    // The block count has 64 bits, so a damaged one could wrap the product to a small, believable
    // size.
    if (blocks > UINT64_MAX / k) return 0;
    return k * blocks;
}

// Drops a partition that has a volume node with the same drive and first sector, one coded as
// system, and an NTFS volume labelled "System Reserved". A failed step in the label lookup falls
// through to push_back, so an unreadable partition is kept.
void PruneUnlistedPartitions(const DriveList& list)
{
    std::vector<PartitionEntry> kept;
    for (const PartitionEntry& p : unlistedPartitionList) {
        bool listed = false;
        for (DriveNode* n = list.head; n; n = n->next) {
            if (!IsDiskVolumeKind(KindOf(n)) || !n->record) continue;
            const VolumeRecord* v = VolumeOf(n);
            if (v->driveNumber == p.driveNumber && v->firstSector == p.firstSector) {
                listed = true;
                break;
            }
        }
        if (listed) continue;
        if (p.fileSystemCode == kPartitionCodeSystem) continue;
        if (p.fileSystemCode == kPartitionCodeNtfs) {
            std::vector<uint8_t> bs;
            if (ReadDiskBlocks(p.driveNumber, p.sectorSizeFactor, p.firstSector, 1, bs) && bs[510] == 0x55 &&
                bs[511] == 0xAA && HasNtfsSignature(bs.data())) {
                const uint64_t spc = bs[13];
                const uint64_t mftCluster = LoadLE64(bs.data() + 48);
                const uint32_t f = p.sectorSizeFactor ? p.sectorSizeFactor : 1;
                // The partition start was just read and so is at most INT64_MAX; this bound keeps
                // the product under 2^56, so the sum cannot wrap.
                if (spc && mftCluster < (uint64_t(1) << 48)) {
                    const uint64_t mft = p.firstSector + spc * mftCluster;
                    std::vector<uint8_t> rec(4096, 0);
                    if (mft <= uint64_t(INT64_MAX) &&
                        ReadWriteSectors(f, p.driveNumber, int64_t(mft), rec.data(), 4096, nullptr, 0)) {
                        uint16_t len = 0;
                        // The volume record is number 3 of the MFT, which at 1024 bytes a record
                        // puts it at 3072 of the 4096 bytes read.
                        const QByteArray label = ReadVolumeLabelFromMft(rec.data() + 3072, f, &len);
                        if (!label.isEmpty()) {
                            const QString text = QString::fromUtf16(
                                reinterpret_cast<const char16_t*>(label.constData()), len / 2);
                            if (text.compare(QLatin1String("System Reserved"), Qt::CaseInsensitive) == 0) continue;
                        }
                    }
                }
            }
        }
        kept.push_back(p);
    }
    unlistedPartitionList.swap(kept);
}

// Works on a copy, as the fix-up overwrites bytes of the record. It then steps through at most 29
// attributes to a volume name (type 0x60), checking offsets against the 1024 bytes because a
// damaged record can point anywhere. byteLength leaves out the added zero byte.
QByteArray ReadVolumeLabelFromMft(const uint8_t* record, uint32_t factor, uint16_t* byteLength)
{
    Q_UNUSED(factor);
    if (byteLength) *byteLength = 0;
    uint8_t r[1024];
    memcpy(r, record, sizeof r);
    int usa;
    // The fifth character is the low byte of the update-sequence array's offset: '*' is 42 and '0'
    // is 48.
    if (memcmp(r, "FILE*", 5) == 0)
        usa = 42;
    else if (memcmp(r, "FILE0", 5) == 0)
        usa = 48;
    else
        return QByteArray();
    // Update-sequence fix-up: the array's entries after the sequence number
    // hold the real last two bytes of each 512-byte half.
    memcpy(r + 510, r + usa + 2, 2);
    memcpy(r + 1022, r + usa + 4, 2);
    uint32_t off = LoadLE16(r + 20);
    for (int i = 0; i < 29; ++i) {
        if (off >= sizeof r) return QByteArray();
        if (r[off] == 0xFF) return QByteArray();
        // A 0x60 attribute with the value 2 at offset 89 is passed over, and the walk goes on to
        // the next attribute.
        if (r[off] == 0x60 && (off + 89 >= sizeof r || r[off + 89] != 2)) {
            if (off + 16 >= sizeof r) return QByteArray();
            const uint32_t len = r[off + 16];
            if (len == 0 || off + 24 + len > sizeof r) return QByteArray();
            QByteArray out(reinterpret_cast<const char*>(r + off + 24), int(len));
            out.append('\0');
            if (byteLength) *byteLength = uint16_t(len);
            return out;
        }
        if (off + 6 > sizeof r) return QByteArray();
        const uint32_t step = LoadLE16(r + off + 4);
        if (step == 0) return QByteArray(); // a zero length would never advance
        off += step;
    }
    return QByteArray();
}

// On false the structure may already be partly filled, so callers must not use it then.
bool GetFatGeometry(const uint8_t* bs, FatBootGeometry* g)
{
    if (!bs || !g) return false;
    *g = FatBootGeometry();
    g->fatType = 1;
    g->sectorsPerCluster = bs[13];
    switch (g->sectorsPerCluster) {
    case 1: case 2: case 4: case 8: case 16: case 32: case 64: case 128:
        break;
    default:
        return false;
    }
    // Signed reading makes 0x8000 and above negative, and widening then gives a huge unsigned
    // number: a FAT size of 0xFFFF becomes 4,294,967,295 and fails the 266-sector test.
    const int16_t spf16 = int16_t(LoadLE16(bs + 22));
    const int16_t reserved = int16_t(LoadLE16(bs + 14));
    const int16_t rootEntries = int16_t(LoadLE16(bs + 17));
    g->sectorsPerFat = uint32_t(int32_t(spf16));
    g->reservedSectors = uint32_t(int32_t(reserved));
    g->mediaDescriptor = bs[21];
    // Directory entries take 32 bytes, 16 to a 512-byte sector: 512 entries need 32 sectors.
    g->rootDirSectors = uint16_t(rootEntries / 16);
    g->rootCluster = 0;
    g->endOfChain = 0xFFF8;
    int type;
    // 32 or more reserved sectors mean FAT32; below that the FAT size decides. One reserved sector
    // with 9 per FAT gives FAT12, with 250 FAT16. The limit of 12 fits the largest FAT12: 4,086
    // entries of 12 bits take 6,129 bytes, just under 12 sectors.
    if (reserved < 32) {
        type = (spf16 >= 1 && spf16 <= 12) ? 0 : 1;
        // A scanner volume above 4 GiB overrides both small types.
        if (pfnFatScannerVolumeBytes && pfnFatScannerVolumeBytes() > (uint64_t(1) << 32)) type = 2;
    } else {
        type = 2;
    }
    if (type == 0) {
        g->fatType = 0;
        g->endOfChain = 0xFF8;
        return true;
    }
    if (type == 1) {
        g->fatType = 1;
        // Some 65,526 two-byte entries fill 256 sectors, so a much larger table cannot be FAT16.
        return g->sectorsPerFat < 266;
    }
    g->fatType = 2;
    g->rootDirSectors = 0;
    // FAT32 has its own 32-bit FAT size and no fixed root directory, so the values set from the
    // 16-bit fields are replaced.
    g->sectorsPerFat = LoadLE32(bs + 36);
    g->rootCluster = LoadLE32(bs + 44);
    g->endOfChain = 0x0FFFFFF8;
    // FAT32 needs at least 65,525 clusters: a FAT of more than 266 sectors
    // of 512 bytes. The bound holds for the FAT's bytes, so a FAT of fewer,
    // larger sectors (4 KiB) passes as well.
    uint32_t bytesPerSector = LoadLE16(bs + 11);
    if (bytesPerSector < 512 || bytesPerSector > 4096 || (bytesPerSector & (bytesPerSector - 1)))
        bytesPerSector = 512;
    // The bound is 136,192 bytes: with 4096-byte sectors, 34 per FAT pass and 33 do not. Data
    // clusters are numbered from 2, so a lower root cluster is refused.
    return uint64_t(g->sectorsPerFat) * bytesPerSector > 266u * 512u && g->rootCluster >= 2;
}
