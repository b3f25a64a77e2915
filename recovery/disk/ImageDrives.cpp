/*
 * Turns a disk image file into drive-list nodes, so that the volumes inside the image can be
 * scanned like those of a real disk. A walk from sector 0 first tests whether the image is itself
 * one volume, and otherwise follows its MBR entries, extended tables and GPT entries. The position
 * of that walk lives in the shared partitionWalk, so it has to be reset at sector 0 before nested
 * tables are read. Two other entry points add the raw area of an image as one volume, and list the
 * APFS containers found through a GPT. They all build a zero-filled VolumeRecord, fill in its file
 * system and hand it to the list inside a new node.
 */
#include "recovery/disk/ImageDrives.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteOrder.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/VolumeEnum.h"
#include "recovery/disk/VolumeProof.h"

#include <algorithm>
#include <cstring>
#include <vector>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

// Number used in the "IMG_Volume n" names. It goes back to 0 when a walk starts at sector 0, so
// the first volume of such a walk is number 1.
uint16_t imageVolumeCounter = 0;
// Number of the image node appended last. It is worked out afresh from the list's tail at each
// append, so a value left from another list does no harm.
uint16_t nextImageNodeNumber = 0;

namespace {

// Reads whole units of f * 512 bytes, with sector counted in those units too. The buffer starts
// zeroed and the result of the read is not passed on, so callers have to judge the bytes by their
// signatures.
std::vector<uint8_t> ReadUnits(uint32_t f, const QString& path, uint64_t sector, uint32_t units)
{
    std::vector<uint8_t> b(size_t(f) * 512u * units, 0);
    ReadImageFileAt(f, path, sector, b.data(), uint32_t(b.size()));
    return b;
}

// Size of the file in whole units, with a partial unit at the end dropped: 1,000,000 bytes with f
// = 1 give 1953. A file that cannot be opened gives 0, the same as an empty one.
uint64_t ImageUnits(uint32_t f, const QString& path)
{
    DriveHandle h = OpenFileHandle(path);
    if (!h) return 0;
    const uint64_t size = DriveHandleSize(h);
    CloseDriveHandle(h);
    return size / (uint64_t(f) * 512u);
}

// Puts a finished record into the list, which from then on frees it together with the node. The
// node number is one above that of the last node, or 0 in an empty list: after a tail numbered 257
// the new node gets 258.
DriveNode* AppendImageNode(DriveList& list, const QString& path, VolumeRecord* v, DriveNodeKind kind)
{
    nextImageNodeNumber = uint16_t(list.last ? list.last->nodeNumber + 1 : 0);
    DriveNode* n = NewDriveNode(kind, nextImageNodeNumber, v);
    SetBackingPath(n, path);
    AppendDriveNode(list, n);
    return n;
}

// Fills the fields that image volumes have in common; file system, name and node are left to the
// caller. Sectors are units of f * 512 bytes, so 1000 sectors with f = 8 give sizeBytes 4,096,000.
// The caller holds the record until AppendImageNode takes it.
VolumeRecord* NewImageVolume(uint32_t f, uint64_t first, uint64_t count, uint64_t last)
{
    VolumeRecord* v = NewVolumeRecord();
    v->firstSector = first;
    v->sectorCount = count;
    v->lastSector = last;
    v->sectorSizeFactor = f;
    v->sizeBytes = count * uint64_t(f) * 512u;
    SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED_IMG"));
    SetText16(v->label, sizeof v->label, QStringLiteral("Local DiskImage"));
    SetText16(v->sizeText, sizeof v->sizeText, SizeText(v->sizeBytes).left(31));
    return v;
}

// Sets the family and its display name but not fileSystemSubCode, which callers set separately.
void SetFs(VolumeRecord* v, VolumeFamily family, const QString& name)
{
    v->family = uint8_t(family);
    SetText16(v->fileSystemName, sizeof v->fileSystemName, name);
}

// Raises the counter before using it. Call it once for each listed volume, or the numbers will
// have gaps.
void NameNext(VolumeRecord* v)
{
    ++imageVolumeCounter;
    SetText16(v->name, sizeof v->name, QStringLiteral("IMG_Volume %1").arg(imageVolumeCounter));
}

// Expects the first sector of the volume, not of the image. It raises the flag on a match and
// otherwise leaves the record alone, so it can run before the file system is decided.
void BitLockerTest(VolumeRecord* v, const uint8_t* b0)
{
    if (HasBitLockerSignature(b0)) v->bitLockerFlag = 1;
}

// "MS" boot sector: FAT16 below 32 reserved sectors, else FAT32.
void SetFatByReserved(VolumeRecord* v, const uint8_t* bs)
{
    // The reserved-sector count is the 16-bit field at byte 14 of a FAT boot sector. A count of 1
    // gives "FAT" with sub-code 1, a count of 32 gives "FAT32" with sub-code 2.
    if (LoadLE16(bs + 14) < 32) {
        v->fileSystemSubCode = 1;
        SetFs(v, VolumeFamily::Fat, "FAT");
    } else {
        v->fileSystemSubCode = 2;
        SetFs(v, VolumeFamily::Fat, "FAT32");
    }
}

// A bare volume image (no partition table): the one volume whose boot sector
// passes its file system's checks (the same proof as the drive list of a
// disk), a BitLocker volume, or false.
bool AddBareVolume(DriveList& list, uint32_t f, const QString& path, const std::vector<uint8_t>& b)
{
    const uint8_t* bs = b.data();
    const uint64_t units = ImageUnits(f, path);
    VolumeRecord* v = nullptr;
    VolumeProof proof;
    if (ProveImageVolume(path, f, 0, &proof)) {
        const uint64_t unit = uint64_t(f) * 512u;
        // Rounds the proved size up to whole units, so that a partly used last unit still belongs
        // to the volume: 10,000 bytes in units of 4096 become 3. A proof without a size falls back
        // to the whole image.
        uint64_t count = proof.sizeBytes ? (proof.sizeBytes + unit - 1) / unit : units;
        // A truncated image can hold less than its file system claims, so the count is held to the
        // file. With units 0 the file size is unknown and the claim stands.
        if (units && count > units) count = units;
        v = NewImageVolume(f, 0, count, count);
        v->fileSystemSubCode = proof.subCode;
        SetText16(v->fileSystemName, sizeof v->fileSystemName, proof.fileSystemName);
        v->family = uint8_t(proof.family);
    } else if (bs[510] == 0x55 && bs[511] == 0xAA &&
               (memcmp(bs + 3, "-FVE-FS-", 8) == 0 || memcmp(bs + 3, "MSWIN4.1", 8) == 0)) {
        // An encrypted volume: no file system to prove.
        v = NewImageVolume(f, 0, units, units);
        // With no proved size to go by, the volume spans the whole image. It is listed as FAT32,
        // and BitLockerTest below marks it if the BitLocker signature is there.
        v->fileSystemSubCode = 2;
        SetFs(v, VolumeFamily::Fat, "FAT32");
    } else {
        return false;
    }
    BitLockerTest(v, bs);
    gApp.nImageVolumeSectors += v->sectorCount;
    NameNext(v);
    AppendImageNode(list, path, v, DriveNodeKind::ImageVolume);
    return true;
}

// Reads one partition table and appends the volumes it describes, calling itself for extended
// tables. It returns whether this table or one below it added a volume. bareDecided is shared by
// the whole recursion, so the test for a bare volume runs at most once in a walk.
bool WalkImageTable(DriveList& list, uint32_t f, const QString& path, uint32_t sector, bool* bareDecided, bool appleHfs)
{
    // A table that EnterPartitionTable refuses adds nothing, and the caller goes on with its next
    // entry.
    if (!EnterPartitionTable(sector)) return false;
    const std::vector<uint8_t> b = ReadUnits(f, path, sector, 1);
    bool added = false;
    const size_t unit = b.size();
    // With 512-byte units the offsets are 446, 462, 478 and 494; the loop stops at 510, where the
    // signature begins.
    for (size_t o = 446; o < unit - 2 && o + 16 <= unit; o += 16) {
        const uint8_t* e = b.data() + o;
        const uint8_t t = e[4];
        // Start sectors in an entry are relative to the table that holds it. tableBase is that
        // table's own sector, so an entry with start 63 in a table at 1500 begins at 1563.
        const uint64_t L = uint64_t(LoadLE32(e + 8)) + partitionWalk.tableBase;
        const uint64_t C = LoadLE32(e + 12);
        const uint64_t S = partitionWalk.diskSectors;
        const bool table = b[510] == 0x55 && b[511] == 0xAA;
        // An empty entry, or one that starts past the end of the image.
        if (table && t != 0 && t != 5 && t != 15 && t != 238 && (C == 0 || (S && L >= S))) continue;
        // Cuts a partition that runs past the end of the image: with S = 10000, a start of 9000
        // and a length of 2000 the count becomes 1000. When S is 0 the size is unknown and the
        // length is kept.
        const uint64_t count = (S && L < S && C > S - L) ? S - L : C;
        switch (t) {
        case 1: case 4: case 6: case 11: case 12: case 14: case 131: case 175: {
            if (b[510] != 0x55 || b[511] != 0xAA) goto bare;
            VolumeRecord* v = NewImageVolume(f, L, count, L + count);
            v->fileSystemSubCode = t == 1 ? 0 : (t == 4 || t == 6) ? 1 : (t == 131) ? 131 : t == 175 ? 0 : 2;
            gApp.nImageVolumeSectors += count;
            // The counter moves on even if a Linux path replaces the name below, so NameNext is
            // not used here and later volumes keep their place in the numbering.
            ++imageVolumeCounter;
            QString name = QStringLiteral("IMG_Volume %1").arg(imageVolumeCounter);
            if (t != 131) {
                const std::vector<uint8_t> bs = ReadUnits(f, path, L, 1);
                BitLockerTest(v, bs.data());
            } else {
                uint8_t sb[1024];
                if (DriveHandle h = OpenFileHandle(path)) {
                    // The ext superblock starts 1024 bytes into the volume. Its last mount path is
                    // at byte 136 and its volume name at byte 120; the first of them that begins
                    // with '/' becomes the name, taken from 16 bytes at most. On a short read the
                    // "IMG_Volume n" name stays.
                    if (DriveHandleReadAt(h, L * f * 512u + 1024u, sb, sizeof sb) == int64_t(sizeof sb)) {
                        if (sb[136] == '/')
                            name = QString::fromLatin1(Text8(sb + 136, 16));
                        else if (sb[120] == '/')
                            name = QString::fromLatin1(Text8(sb + 120, 16));
                    }
                    CloseDriveHandle(h);
                }
            }
            SetText16(v->name, sizeof v->name, name);
            if (t == 131)
                SetFs(v, VolumeFamily::Ext, "EXTx");
            else if (t == 175)
                SetFs(v, VolumeFamily::HfsPlus, "HFS+");
            else if (t == 11)
                SetFs(v, VolumeFamily::Fat, "FAT32");
            else
                SetFs(v, VolumeFamily::Fat, "FAT");
            AppendImageNode(list, path, v, DriveNodeKind::ImageVolume);
            added = true;
            break;
        }
        case 5:
        case 15: {
            if (b[510] != 0x55 || b[511] != 0xAA) goto bare;
            const uint32_t rel = LoadLE32(e + 8);
            uint64_t next;
            // The first extended entry sets the base for the whole chain, and links inside the
            // chain count from that base, not from the table that holds them. If the first points
            // to 1000 and the table there has a link of 500, the next table is at 1500.
            if (partitionWalk.extendedStart == 0) {
                // An offset of 0 would lead straight back to the table being read.
                if (rel == 0) break;
                next = uint64_t(partitionWalk.tableBase) + rel;
                if (next > UINT32_MAX) break;
                partitionWalk.extendedStart = uint32_t(next);
            } else {
                next = uint64_t(rel) + partitionWalk.extendedStart;
            }
            // The walk keeps table positions in 32 bits, so a larger one is dropped before the
            // cast could wrap it to a wrong sector.
            if (next > UINT32_MAX) break;
            const uint32_t saved = partitionWalk.tableBase;
            // The base has to move before the recursive call, because the nested table adds it to
            // its entries. It is put back afterwards for the remaining entries of this table.
            partitionWalk.tableBase = uint32_t(next);
            ++partitionWalk.depth;
            added |= WalkImageTable(list, f, path, uint32_t(next), bareDecided, appleHfs);
            --partitionWalk.depth;
            partitionWalk.tableBase = saved;
            break;
        }
        case 7: case 66: case 134: case 135: {
            if (b[510] != 0x55 || b[511] != 0xAA) goto bare;
            VolumeRecord* v = NewImageVolume(f, L, count, L + count);
            // Starts from the partition type and lets the boot sector correct it. Type 7 is shared
            // by NTFS and exFAT, so the type alone does not settle the file system.
            v->fileSystemSubCode = t;
            gApp.nImageVolumeSectors += count;
            const std::vector<uint8_t> bs = ReadUnits(f, path, L, 1);
            BitLockerTest(v, bs.data());
            if (HasNtfsSignature(bs.data())) {
                v->family = uint8_t(VolumeFamily::Ntfs);
                // Byte 40 of an NTFS boot sector holds the volume's own sector count, which sets
                // lastSector here; sectorCount stays as the table gave it.
                v->lastSector = L + LoadLE64(bs.data() + 40);
            } else if (memcmp(bs.data() + 3, "MS", 2) == 0) {
                v->fileSystemSubCode = LoadLE16(bs.data() + 14) < 32 ? 1 : 2;
            } else if (HasExFatSignature(bs.data())) {
                v->fileSystemSubCode = 3;
            }
            const uint8_t sc = v->fileSystemSubCode;
            VolumeProof proof;
            // A proved disc file system wins over the partition type. Otherwise the sub-code picks
            // the name: type 7 with an "MS" boot sector and 32 reserved sectors has become 2 and
            // is listed as FAT32, while an unrecognised boot sector leaves 7 and is listed as
            // NTFS.
            if (!HasNtfsSignature(bs.data()) && ProveImageVolume(path, f, L, &proof) && ProvesDiscFileSystem(proof))
                SetFs(v, proof.family, proof.fileSystemName);
            else if (sc == 7 || sc == 66 || sc == 134 || sc == 135)
                SetFs(v, VolumeFamily::Ntfs, "NTFS");
            else if (sc == 3)
                SetFs(v, VolumeFamily::ExFat, "exFAT");
            else if (sc == 2)
                SetFs(v, VolumeFamily::Fat, "FAT32");
            else
                SetFs(v, VolumeFamily::Fat, "FAT");
            NameNext(v);
            AppendImageNode(list, path, v, DriveNodeKind::ImageVolume);
            added = true;
            break;
        }
        case 238: {
            // A protective entry counts only in the table at sector 0, since the GPT header is
            // looked for at sector 1 of the image.
            if (sector != 0 || b[510] != 0x55 || b[511] != 0xAA) break;
            const std::vector<uint8_t> hdr = ReadUnits(f, path, 1, 1);
            if (memcmp(hdr.data(), "EFI PART", 8) != 0) break;
            for (uint64_t u = 2; u <= kLastGptEntryBlock; ++u) {
                const std::vector<uint8_t> blk = ReadUnits(f, path, u, 1);
                // Entries are packed from the start of the array, so a unit of zeros is taken as
                // its end. kLastGptEntryBlock bounds the loop when no such unit comes.
                if (std::all_of(blk.begin(), blk.end(), [](uint8_t c) { return c == 0; })) break;
                // An entry takes 128 bytes, which makes 4 for each 512 bytes: 4 in a unit with f =
                // 1, 32 with f = 8.
                for (uint32_t i = 0; i < 4 * f; ++i) {
                    const uint8_t* ge = blk.data() + size_t(i) * 128;
                    const uint64_t first = LoadLE64(ge + 32);
                    const uint64_t last = LoadLE64(ge + 40);
                    // An unused entry has first and last both 0 and passes this test; the type
                    // check further down drops it.
                    if (last < first || (S && first >= S)) continue;
                    const uint64_t lastClipped = (S && last >= S) ? S - 1 : last;
                    const bool linux = GuidEquals(ge, PartitionGuid::LinuxFileSystem);
                    const bool basic = GuidEquals(ge, PartitionGuid::BasicData);
                    const bool hfs = appleHfs && GuidEquals(ge, PartitionGuid::HfsPlus);
                    if (!linux && !basic && !hfs) continue;
                    // The last sector of a GPT entry is inclusive, hence the + 1. With S = 10000,
                    // an entry from 2048 to 12000 is cut to 9999 and has 7952 sectors.
                    VolumeRecord* v = NewImageVolume(f, first, lastClipped - first + 1, lastClipped);
                    if (linux) {
                        v->fileSystemSubCode = 131;
                        SetFs(v, VolumeFamily::Ext, "EXTx");
                    } else if (hfs) {
                        // The volume header, 1024 bytes in; without one the
                        // volume is listed with no file system.
                        const std::vector<uint8_t> h = ReadUnits(f, path, first, f == 1 ? 3 : 1);
                        if (memcmp(h.data() + 1024, "H+", 2) == 0 || memcmp(h.data() + 1024, "HX", 2) == 0) {
                            v->fileSystemSubCode = uint8_t(VolumeSubCode::HfsPlusClass);
                            SetFs(v, VolumeFamily::HfsPlus, "HFS+");
                        }
                    } else {
                        // Three units, because the ext magic lies at byte 1080 and would be missed
                        // in a single 512-byte sector. The basic-data type does not name a file
                        // system, so the contents decide, and FAT32 is the answer when no test
                        // matches.
                        const std::vector<uint8_t> bs = ReadUnits(f, path, first, 3);
                        BitLockerTest(v, bs.data());
                        if (HasNtfsSignature(bs.data())) {
                            v->fileSystemSubCode = 7;
                            SetFs(v, VolumeFamily::Ntfs, "NTFS");
                        } else if (HasExFatSignature(bs.data())) {
                            v->fileSystemSubCode = 3;
                            SetFs(v, VolumeFamily::ExFat, "exFAT");
                        } else if (memcmp(bs.data() + 3, "MS", 2) == 0) {
                            SetFatByReserved(v, bs.data());
                        } else if (HasExtMagic(bs.data(), bs.size())) {
                            v->fileSystemSubCode = 131;
                            SetFs(v, VolumeFamily::Ext, "EXTx");
                        } else if (VolumeProof proof; ProveImageVolume(path, f, first, &proof) && ProvesDiscFileSystem(proof)) {
                            SetFs(v, proof.family, proof.fileSystemName);
                        } else {
                            v->fileSystemSubCode = 2;
                            SetFs(v, VolumeFamily::Fat, "FAT32");
                        }
                    }
                    gApp.nImageVolumeSectors += v->sectorCount;
                    NameNext(v);
                    AppendImageNode(list, path, v, DriveNodeKind::ImageVolume);
                    // Also keeps the empty entries after a protective one from starting the
                    // bare-volume test, which would otherwise run on the GPT disk's first sector.
                    added = true;
                }
            }
            break;
        }
        default:
        bare:
            // A table whose entries listed a volume is no bare volume's
            // sector (a UDF disk's table of one entry over its volume).
            if (sector != 0 || *bareDecided || added) break;
            *bareDecided = true;
            // Success ends the walk, because the other entries of this sector are then boot code
            // or data of the volume and not partitions.
            if (AddBareVolume(list, f, path, b)) return true;
            break;
        }
    }
    return added;
}

} // namespace

// Lists the volumes of an image and returns whether one was added; a file that cannot be opened
// gives false. A factor of 0 is taken as 1. Sector 0 starts a new walk, while another sector
// continues with the walk state and name counter as they stand.
bool AddImageFileVolumes(DriveList& list, uint32_t factor, const QString& imagePath, uint32_t sector, bool appleHfs)
{
    const uint32_t f = factor ? factor : 1;
    DriveHandle h = OpenFileHandle(imagePath);
    if (!h) return false;
    const uint64_t units = DriveHandleSize(h) / (uint64_t(f) * 512u);
    CloseDriveHandle(h);
    bool bareDecided = false;
    if (sector == 0) {
        imageVolumeCounter = 0;
        // Gives the walk the image size, against which entries are later checked and cut. It also
        // has to come before the first table, or positions from an earlier image would be added to
        // this one's.
        ResetPartitionWalk(units);
        // A boot sector that passes its reader's checks is a volume, not a
        // partition table.
        VolumeProof proof;
        // A FAT or NTFS boot sector ends in the same 55 AA as a partition table, so without this
        // test its boot code from byte 446 on could be read as entries.
        if (ProveImageVolume(imagePath, f, 0, &proof) && proof.bootSectorAtStart) {
            std::vector<uint8_t> b(size_t(f) * 512u, 0);
            ReadImageFileAt(f, imagePath, 0, b.data(), uint32_t(b.size()));
            return AddBareVolume(list, f, imagePath, b);
        }
        // A BitLocker volume header is no partition table either: its boot
        // code would be read as four entries that lie past the image's end.
        std::vector<uint8_t> b(size_t(f) * 512u, 0);
        if (ReadImageFileAt(f, imagePath, 0, b.data(), uint32_t(b.size())) && b[510] == 0x55 && b[511] == 0xAA
            && memcmp(b.data() + 3, "-FVE-FS-", 8) == 0)
            return AddBareVolume(list, f, imagePath, b);
    }
    return WalkImageTable(list, f, imagePath, sector, &bareDecided, appleHfs);
}

// Adds the image's raw area as one volume without looking at its contents. The node is appended
// even if the file cannot be opened or has 32 units or fewer; its size is then 0.
void AddImageFileDrive(DriveList& list, const QString& imagePath, uint32_t factor)
{
    const uint32_t f = factor ? factor : 1;
    const uint64_t total = ImageUnits(f, imagePath);
    // The raw area starts at sector 32 and ends with the file.
    const uint64_t count = total > 32 ? total - 32 : 0;
    // An image of 1000 units gives 968 sectors, from 32 up to a lastSector of 1000.
    VolumeRecord* v = NewImageVolume(f, 32, count, total);
    SetText16(v->name, sizeof v->name, QStringLiteral("IMG_RAWVolume 1"));
    v->fileSystemSubCode = 2;
    SetFs(v, VolumeFamily::Fat, "FAT32");
    v->rawVolumeMarker = 16;
    v->fatPreset1 = 1;
    v->fatPreset2 = 1;
    v->fatPreset3 = 0;
    v->fatPreset4 = 1;
    v->fatPreset5 = 1;
    AppendImageNode(list, imagePath, v, DriveNodeKind::ImageVolume);
}

// Lists the APFS volumes of an image, returning 1 if at least one was added and 0 otherwise. A 0
// from the Apple map test comes before anything is appended, so the caller gets its list back
// unchanged.
uint32_t GetVol::ReadImageApplePartitionMap(DriveList& list, uint32_t factor, const QString& imagePath)
{
    const uint32_t f = factor ? factor : 1;
    const uint32_t U = f * 512u;
    const uint64_t total = ImageUnits(f, imagePath);
    // The GPT header is in unit 1 and the first entry in unit 2, so a smaller file has neither to
    // read.
    if (total < 3) return 0;
    // 1. An Apple map with HFS or Windows entries: the image is added whole.
    std::vector<uint8_t> two = ReadUnits(f, imagePath, 0, 2);
    uint64_t bound = 0;
    bool single = false;
    if (memcmp(two.data() + 48, "Apple_partition_map", 19) == 0) {
        single = true;
        bound = BigEndian32(two.data() + 4);
    } else if (memcmp(two.data() + U + 48, "Apple_partition_map", 19) == 0) {
        bound = uint64_t(BigEndian32(two.data() + U + 4)) * 2;
    }
    // The entry count comes from the image and may be damaged, so it is held to
    // kMaxAppleMapEntries and to the file size. Without a map, bound is 0 and the loop does not
    // run.
    bound = std::min<uint64_t>(std::min<uint64_t>(bound, 2 * kMaxAppleMapEntries), total);
    for (uint64_t blk = 0; bound && blk <= bound; blk += single ? 1 : 2) {
        const std::vector<uint8_t> e = ReadUnits(f, imagePath, blk, 1);
        if (memcmp(e.data(), "PM", 2) != 0) continue;
        // The comparison leaves out the terminator and so matches prefixes: "Apple_HFS" also
        // accepts "Apple_HFSX".
        for (const char* t : {"Apple_HFS", "Apple_Free", "Apple_HFSX", "DOS_FAT_32", "Windows_NTFS"})
            if (memcmp(e.data() + 48, t, strlen(t)) == 0) return 0;
    }
    // 2. A GPT in the first units.
    const uint32_t units = uint32_t(std::min<uint64_t>(kGptWindowUnits, total));
    const std::vector<uint8_t> area = ReadUnits(f, imagePath, 0, units);
    if (area[510] != 0x55 || area[511] != 0xAA || memcmp(area.data() + U, "EFI PART", 8) != 0) return 0;
    const uint8_t* first = area.data() + 2 * U;
    const bool efi = GuidEquals(first, PartitionGuid::EfiSystem);
    const bool isc = GuidEquals(first, PartitionGuid::ApfsIsc);
    const bool apfsFirst = GuidEquals(first, PartitionGuid::Apfs);
    // The first entry decides whether the image is handled here. An EFI or ISC partition only
    // qualifies it; an APFS one is also listed itself.
    if (!efi && !isc && !apfsFirst) return 0;
    uint32_t result = 0;
    // Adds the volumes of one container entry, cutting its end to the last unit of the file. An
    // entry that is reversed or starts past the end is ignored.
    auto listContainer = [&](const uint8_t* e) {
        const uint64_t s = LoadLE64(e + 32);
        const uint64_t last = LoadLE64(e + 40);
        if (last < s || s >= total) return;
        const uint64_t end = std::min<uint64_t>(last, total - 1);
        std::vector<ApfsVolumeInfo> vols;
        uint32_t ordinal = 0;
        // A container the APFS library cannot read (or no library) is one volume.
        if (!pfnListApfsContainer || !pfnListApfsContainer(f, 0, s, imagePath, &vols, &ordinal)) {
            vols.clear();
            ApfsVolumeInfo whole;
            // The partition name in a GPT entry is UTF-16 from byte 56 and may fill its field
            // without a terminator, so the loop is bounded as well as stopping at 0.
            for (int i = 0; i < 32; ++i) {
                const uint16_t c = LoadLE16(e + 56 + 2 * i);
                if (!c) break;
                whole.name.append(QChar(char16_t(c)));
            }
            // Using the image's own unit as block size makes the conversion below return exactly
            // the length of the partition.
            whole.blockSize = U;
            whole.containerBlockCount = end - s + 1;
            vols.push_back(whole);
        }
        for (const ApfsVolumeInfo& a : vols) {
            if (!(a.role == 0 || a.role == 64 || a.role == 384)) continue;
            // Converts container blocks to units: 1000 blocks of 4096 bytes are 8000 units of 512.
            // APFS volumes share the space of their container, so its volumes are listed with the
            // same start and size.
            const uint64_t count = uint64_t(a.blockSize) * a.containerBlockCount / U;
            VolumeRecord* v = NewImageVolume(f, s, count, end);
            SetApfsVolumeFields(v, a, ordinal);
            SetText16(v->label, sizeof v->label, QStringLiteral("APFS Disk Image"));
            AppendImageNode(list, imagePath, v, DriveNodeKind::ImageVolume);
            result = 1;
        }
    };
    if (apfsFirst) listContainer(first);
    // Entries that fit after the boot sector and the header: 32 units of 512 bytes would hold 128.
    const size_t entries = (area.size() - 2 * U) / 128;
    static const uint8_t zero16[16] = {};
    // Starts at 1 because entry 0 was dealt with above, and listing it again would duplicate its
    // volumes.
    for (size_t i = 1; i < entries; ++i) {
        const uint8_t* e = first + i * 128;
        if (memcmp(e, zero16, 16) == 0) {
            // A zero type means an unused entry. If the start of its unique id is zero too, the
            // list is taken to end here; otherwise the entry is a gap and the search goes on.
            if (LoadLE32(e + 16) == 0) break;
            continue;
        }
        if (e[0] == 0 && e[1] == 0) break;
        const uint64_t s = LoadLE64(e + 32), l = LoadLE64(e + 40);
        if (l > s) gApp.nImageVolumeSectors += l - s;
        if (GuidFirstHalfEquals(e, PartitionGuid::Apfs)) listContainer(e);
    }
    return result;
}
