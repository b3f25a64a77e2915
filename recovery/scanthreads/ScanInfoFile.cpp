/*
 * Writes the result of a finished scan to one file that can later be listed and resumed.
 * WriteScanInfoFile drives everything: it builds the header and source block in memory, then
 * writes them, the file-system part, the drive list, the selected source and finally one entry per
 * stored found record. The parts follow one another without separators, so the counts, kinds and
 * sizes in earlier bytes must match exactly what the later code writes. Pointers are cleared in
 * copies, never in the live lists. Output goes through a QSaveFile, so a failed or stopped save
 * does not replace an existing file.
 */
#include "recovery/scanthreads/ScanInfoFile.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/fat/FatScanRestore.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ntfs/NtfsScanRestore.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"

#include <QDateTime>
#include <algorithm>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstring>
#include <vector>

using platform::StoreLE16;
using platform::StoreLE32;
using platform::StoreLE64;

namespace scaninfo {

// BuildHeader picks the title by product code, 16 for this one and 32 for the next, and leaves the
// title field zero for any other code.
const char kScanInfoTitleData[46] = "Veltran Halvorn - Best Data Recovery Software";
const char kScanInfoTitlePhoto[46] = "Veltran Halvorn - Best Phto Recovery Software";
const char kScanInfoMakerText[37] = "Veltran Halvorn scan information 1.0";
// The array sizes include the closing NUL, so 45 characters need 46 bytes. A changed text must
// keep its length or the build stops here.
static_assert(sizeof(kScanInfoTitleData) == 46 && sizeof(kScanInfoTitlePhoto) == 46, "titles are 45 characters");
static_assert(sizeof(kScanInfoMakerText) == 37, "the maker line is 36 characters");

// Takes the raw byte, so a value outside the enumeration is simply refused. BuildHeader calls this
// before it looks at any reader pointer. A new kind must be added here as well as in BuildHeader's
// switch and in WriteFileSystemPart.
bool IsSupportedWriterKind(uint8_t kind)
{
    switch (WriterKind(kind)) {
    case WriterKind::Fat:
    case WriterKind::ExFat:
    case WriterKind::Ntfs:
    case WriterKind::Ext:
    case WriterKind::HfsPlus:
    case WriterKind::Apfs:
    case WriterKind::Btrfs:
    case WriterKind::CloudImage:
        return true;
    default:
        return false;
    }
}

uint32_t ScanInfoVersionNumber()
{
    // The program's version text (the About box shows the same).
    const char* text = "12.3.0.2";
    uint32_t n = 0;
    for (const char* p = text; *p; ++p)
        if (*p >= '0' && *p <= '9')
            n = n * 10 + uint32_t(*p - '0');
    return n;
}

namespace {

// Copies a text into a fixed field and zeroes the rest, so no stale bytes reach the file. At most
// fieldBytes - 1 bytes are taken, which keeps a closing NUL even for a text that is too long.
// fieldBytes must not be 0, because the subtraction would wrap.
void ScanInfoFilePutText8(char* field, size_t fieldBytes, const char* text)
{
    std::memset(field, 0, fieldBytes);
    const size_t n = std::min(std::strlen(text), fieldBytes - 1);
    std::memcpy(field, text, n);
}

// UTF-16LE of at most maxChars characters, rest zero (no terminator needed
// when full).
void ScanInfoFilePutText16(uint8_t* field, size_t fieldBytes, const QString& text, int maxChars)
{
    std::memset(field, 0, fieldBytes);
    // The smallest of text length, caller's limit and field capacity wins. The count is in UTF-16
    // units, so a character stored as a surrogate pair uses two of them.
    const int n = std::min({text.size(), maxChars, int(fieldBytes / 2)});
    for (int i = 0; i < n; ++i)
        StoreLE16(field + 2 * i, text.at(i).unicode());
}

// The node kinds whose source label BuildSourceBlock makes from the volume's label and name. Kinds
// missing here go on to the later branches there and may end with an empty label.
bool IsVolumeLabelKind(uint8_t kind)
{
    switch (kind) {
    case 1: case 2: case 3: case 13: case 14: case 17: case 18: case 19:
    case 24: case 25: case 26: case 27:
        return true;
    default:
        return false;
    }
}

// The kind decides whether the record is read as a volume or as a disk, so it has to be tested
// before the record is touched. A result of 0 also stands for no source, no record or another
// kind.
uint8_t SourceDriveNumber(const DriveNode* node)
{
    if (!node || !node->record)
        return 0;
    if (IsVolumeSource(node->kind))
        return VolumeOf(node)->driveNumber;
    if (IsWholeDiskSource(node->kind) || IsDiskKind(node->kind))
        return DiskOf(node)->driveNumber;
    return 0;
}

// Model, serial, firmware and the 32-bit size of the disk that holds the
// source: the last node of the list whose disk record carries the source's
// drive number.
void FillDiskIdentity(const ScanInfoSaveInput& in, ScanInfoHeader* h)
{
    // The disk's model, serial and firmware texts (bytes 888-1152).
    savedscan::CommonBlock& c = h->common;
    // The span from the model field up to, but not including, diskValue. One memset over it clears
    // model, serial and firmware together and leaves the size value alone.
    const size_t texts = offsetof(savedscan::CommonBlock, diskValue) - offsetof(savedscan::CommonBlock, diskModel);
    std::memset(c.diskModel, 0, texts);
    // The loop does not stop at the first match, so a later matching node overwrites what an
    // earlier one wrote. Only kinds 0, 4 and 5 are considered.
    for (const DriveNode* n = in.driveList; n; n = n->next) {
        if (!n->record || !(n->kind == 0 || n->kind == 4 || n->kind == 5))
            continue;
        const DiskRecord* d = DiskOf(n);
        // Relies on h->driveNumber, which BuildHeader must have set before it calls this method.
        if (d->driveNumber != h->driveNumber)
            continue;
        const DiskIdentity* id = d->identity;
        // A kind 0 node without an identity changes nothing, so values from an earlier match stay
        // in place.
        if (n->kind == 0 && id) {
            std::memset(c.diskModel, 0, texts);
            ScanInfoFilePutText8(c.diskModel, sizeof c.diskModel, Text8(id->model, sizeof id->model).constData());
            ScanInfoFilePutText8(c.diskSerial, sizeof c.diskSerial, Text8(id->serialNumber, sizeof id->serialNumber).constData());
            ScanInfoFilePutText8(c.diskFirmware, sizeof c.diskFirmware,
                     Text8(id->firmwareRevision, sizeof id->firmwareRevision).constData());
            uint32_t value;
            std::memcpy(&value, reinterpret_cast<const uint8_t*>(id) + offsetof(DiskIdentity, addressableSectors), 4);
            StoreLE32(c.diskValue, value);
        } else if (n->kind == 4) {
            if (id) {
                ScanInfoFilePutText8(c.diskModel, sizeof c.diskModel, Text8(id->model, sizeof id->model).constData());
                ScanInfoFilePutText8(c.diskSerial, sizeof c.diskSerial, Text8(id->serialNumber, sizeof id->serialNumber).constData());
            }
            uint64_t count;
            std::memcpy(&count, reinterpret_cast<const uint8_t*>(d) + offsetof(DiskRecord, sectorCount), 8);
            // Only the low 32 bits are kept: 5,000,000,000 sectors are stored as 705,032,704. Code
            // that compares this value must cut its own count the same way.
            StoreLE32(c.diskValue, uint32_t(count));
        } else if (n->kind == 5) {
            uint64_t count;
            std::memcpy(&count, reinterpret_cast<const uint8_t*>(d) + offsetof(DiskRecord, sectorCount), 8);
            StoreLE32(c.diskValue, uint32_t(count));
        }
    }
}

// The Put helpers write at a byte offset from the start of the header, without a bounds check.
// They let each file system lay its own fields over the same header; the wider ones store
// little-endian whatever the host's byte order.
void Put8(ScanInfoHeader* h, size_t off, uint8_t v) { reinterpret_cast<uint8_t*>(h)[off] = v; }
void Put16(ScanInfoHeader* h, size_t off, uint16_t v) { StoreLE16(reinterpret_cast<uint8_t*>(h) + off, v); }
void Put32(ScanInfoHeader* h, size_t off, uint32_t v) { StoreLE32(reinterpret_cast<uint8_t*>(h) + off, v); }
void Put64(ScanInfoHeader* h, size_t off, uint64_t v) { StoreLE64(reinterpret_cast<uint8_t*>(h) + off, v); }

// Stores the start, last and total sectors of the volume in units of the scan's sector size. The
// last sector is inclusive: start 2048 with 1000 sectors gives 3047. A count of 0 would give start
// - 1, so the start itself is stored instead.
void PutGeometry(ScanInfoHeader* h, const ScanInfoSaveInput& in, uint64_t sectorCount)
{
    h->common.sourceIsFile = in.sourceIsFile ? 1 : 0;
    StoreLE64(h->common.volumeStart, in.volumeStartSector);
    StoreLE64(h->common.lastSector, sectorCount ? in.volumeStartSector + sectorCount - 1 : in.volumeStartSector);
    StoreLE64(h->common.sectorCount, sectorCount);
}

// The FAT reader's fields (fatfs::FatScanHeader). The restore computes the
// data area as reserved + 2 FATs + root directory; a geometry found by the
// deep scan without that layout stores its data start through the
// reserved-sector field, with no FAT to read.
bool FillFatFields(CDosPartition& fat, const ScanInfoSaveInput& in, ScanInfoHeader* h)
{
    using fatfs::FatScanHeader;
    const fatfs::FatGeometry& g = fat.Geometry();
    uint8_t copy = fat.FatCopyInUse();
    uint32_t fatSectors = g.fatSectors;
    uint64_t reserved = g.reservedSectors;
    // Widened to 64 bits before adding, so large FAT sizes cannot overflow the sum.
    const uint64_t formula = uint64_t(g.reservedSectors) + 2ull * g.fatSectors + g.rootDirSectors;
    // With 32 reserved sectors, FATs of 1000 and no root area the formula gives 2032. If the data
    // really starts at 2048, the FAT length becomes 0 and the reserved count 2048, so the same
    // formula gives 2048 on restore. Without a cluster size there is no layout to compare, and the
    // test is skipped.
    if (g.sectorsPerCluster != 0 && formula != g.dataStart) {
        copy = 2;
        fatSectors = 0;
        // A fixed root area is taken off because the restore adds it again: data start 600 with 32
        // root sectors stores 568. The comparison keeps the unsigned subtraction from wrapping.
        reserved = g.dataStart >= g.rootDirSectors ? g.dataStart - g.rootDirSectors : 0;
    }
    Put8(h, 3, 0);
    Put32(h, offsetof(FatScanHeader, fatSectors), fatSectors);
    Put32(h, offsetof(FatScanHeader, rootCluster), g.kind == FatKind::Fat32 ? g.rootCluster : 0);
    Put32(h, offsetof(FatScanHeader, usedClusterMapSize), 0); // the restore rebuilds the map from the FAT
    Put8(h, offsetof(FatScanHeader, sectorsPerCluster), uint8_t(g.sectorsPerCluster));
    Put8(h, offsetof(FatScanHeader, fatType), uint8_t(g.kind));
    // Copy state 2 means that no FAT follows in the file; WriteFileSystemPart tests this same
    // byte. It is forced when the cluster size is unknown.
    Put8(h, offsetof(FatScanHeader, fatCopyInUse), g.sectorsPerCluster ? copy : 2);
    Put32(h, offsetof(FatScanHeader, reservedSectors), uint32_t(std::min<uint64_t>(reserved, UINT32_MAX)));
    Put32(h, offsetof(FatScanHeader, rootDirSectors), g.rootDirSectors);
    Put16(h, offsetof(FatScanHeader, ntfsClusterSize), 0);
    const uint64_t bps = uint64_t(in.sectorUnit) * 512;
    // Without a cluster size the volume's byte length is divided by the sector size, so 1 GiB with
    // a unit of 8 (4096 bytes) gives 262,144 sectors. The divisor needs a unit other than 0, which
    // BuildHeader ensures by passing its corrected copy of the input.
    const uint64_t sectors = g.sectorsPerCluster ? g.totalSectors : fat.VolumeBytes() / bps;
    PutGeometry(h, in, sectors);
    return true;
}

bool FillExFatFields(CexFAT& ex, const ScanInfoSaveInput& in, ScanInfoHeader* h)
{
    using fatfs::ExFatScanHeader;
    const fatfs::ExFatGeometry& g = ex.Geometry();
    // 2 means no usable FAT, so none is written. 1 selects the second FAT, and only when there are
    // two and bit 0 of the volume flags marks it active; every other case uses the first.
    const uint8_t copy = !ex.HasUsableFat() ? 2 : (g.numberOfFats == 2 && (g.volumeFlags & 1)) ? 1 : 0;
    Put8(h, 3, 0);
    Put32(h, offsetof(ExFatScanHeader, fatLength), g.fatLength);
    Put32(h, offsetof(ExFatScanHeader, rootCluster), g.rootCluster);
    Put32(h, offsetof(ExFatScanHeader, savedValue), 0); // no cluster map follows
    Put32(h, offsetof(ExFatScanHeader, heapOffset), g.clusterHeapOffset);
    Put8(h, offsetof(ExFatScanHeader, fatRemainsSpc), 0);
    Put8(h, offsetof(ExFatScanHeader, fsSubCode), 3);
    Put8(h, offsetof(ExFatScanHeader, fatCopyInUse), copy);
    Put32(h, offsetof(ExFatScanHeader, fatOffset), g.fatOffset);
    Put16(h, offsetof(ExFatScanHeader, sectorsPerCluster), uint16_t(g.sectorsPerCluster));
    PutGeometry(h, in, g.volumeLength);
    Put32(h, savedscan::kExFatClusterCount, g.clusterCount);
    Put16(h, offsetof(ExFatScanHeader, ntfsClusterSectors), 0);
    return true;
}

bool FillNtfsFields(NTFileSys& nt, const ScanInfoSaveInput& in, ScanInfoHeader* h)
{
    using ntfs::NtfsScanHeader;
    const ntfs::NtfsGeometry& g = nt.Geometry();
    // The MFT run list can exist without a known geometry. In that case the positions, cluster
    // size and sector total are stored as 0 while the runs are still counted and written.
    const bool known = nt.GeometryKnown() && g.sectorsPerCluster != 0;
    const size_t runs = nt.MftRunTable().size();
    // Nonzero only when a sector holds more than one file record: 4096-byte sectors with 1024-byte
    // records give 4, while 512-byte sectors give 0.
    Put8(h, offsetof(NtfsScanHeader, recordsPerSector),
         known && g.recordBytes && g.bytesPerSector > g.recordBytes ? uint8_t(g.bytesPerSector / g.recordBytes) : 0);
    Put8(h, offsetof(NtfsScanHeader, fatSectorsPerCluster), 0);
    Put8(h, hdr::kFsSubCode, 7);
    // The boot sector counts these positions in clusters and the header wants sectors: cluster
    // 786,432 at 8 sectors per cluster becomes 6,291,456.
    Put64(h, offsetof(NtfsScanHeader, mftStart), known ? g.mftCluster * g.sectorsPerCluster : 0);
    Put64(h, offsetof(NtfsScanHeader, mftMirrStart), known ? g.mftMirrCluster * g.sectorsPerCluster : 0);
    Put32(h, offsetof(NtfsScanHeader, runCount), uint32_t(runs));
    // Must equal the bytes WriteFileSystemPart writes for the runs. Both walk the same table, so
    // it must not change between building the header and writing that part.
    Put32(h, offsetof(NtfsScanHeader, runTableBytes), uint32_t(runs * kMftRunEntryBytes));
    Put32(h, offsetof(NtfsScanHeader, firstLocatedRecord), 0);
    Put16(h, offsetof(NtfsScanHeader, sectorsPerCluster), known ? uint16_t(g.sectorsPerCluster) : 0);
    Put8(h, hdr::kHasRunList, runs ? 1 : 0);
    PutGeometry(h, in, known ? g.totalSectors : 0);
    return true;
}

// The file-system part (FAT or exFAT: the FAT copy in use; NTFS: the
// decoded $MFT run list). Counts of the records this program does not keep
// (NTFS folder records, movie joins, NTFS data records) are 0.
bool WriteFileSystemPart(const ScanInfoSaveInput& in, const ScanInfoHeader& h, QIODevice& out, QString* error)
{
    const auto* raw = reinterpret_cast<const uint8_t*>(&h);
    const uint32_t unit = in.sectorUnit;
    if (in.kind == WriterKind::Fat || in.kind == WriterKind::ExFat) {
        // Length, copy state and position are read back from the finished header, not from the
        // reader, so the written bytes agree with the fields that describe them, including the
        // adjustments made by FillFatFields.
        const uint32_t fatLength = platform::LoadLE32(raw + hdr::kFatLength);
        const uint8_t copy = raw[hdr::kFatCopyState];
        if (fatLength == 0 || copy == 2)
            return true;
        std::vector<uint8_t> chunk(size_t(unit) * 512);
        uint64_t first = 0;
        if (in.kind == WriterKind::Fat) {
            // The second copy starts one FAT length after the first: 32 reserved sectors and a FAT
            // of 1000 put copy 1 at sector 1032.
            first = uint64_t(platform::LoadLE32(raw + offsetof(fatfs::FatScanHeader, reservedSectors))) + uint64_t(copy) * fatLength;
        } else {
            first = uint64_t(platform::LoadLE32(raw + offsetof(fatfs::ExFatScanHeader, fatOffset))) + uint64_t(copy) * fatLength;
        }
        for (uint32_t i = 0; i < fatLength; ++i) {
            const bool read = in.kind == WriterKind::Fat ? in.fat->ReadVolumeSectors(first + i, 1, chunk.data())
                                                         : in.exfat->ReadVolumeSectors(first + i, 1, chunk.data());
            // The sector is written as zeros, not skipped. Skipping it would shift the rest of the
            // FAT and every part that follows in the file.
            if (!read)
                std::fill(chunk.begin(), chunk.end(), 0); // an unreadable sector of the copy
            if (out.write(reinterpret_cast<const char*>(chunk.data()), qint64(chunk.size())) != qint64(chunk.size())) {
                *error = out.errorString();
                return false;
            }
        }
        return true;
    }
    switch (in.kind) {
    case WriterKind::CloudImage:
        if (!in.cloud->WriteScanInfoPart(out)) {
            *error = out.errorString();
            return false;
        }
        return true;
    case WriterKind::Ext:
        if (!in.ext->WriteScanInfoPart(out, unit)) {
            *error = out.errorString();
            return false;
        }
        return true;
    case WriterKind::HfsPlus:
    case WriterKind::Apfs:
    case WriterKind::Btrfs: {
        const bool written = in.kind == WriterKind::HfsPlus ? in.hfs->WriteScanInfoPart(out, reinterpret_cast<const uint8_t*>(&h))
                           : in.kind == WriterKind::Apfs    ? in.apfs->WriteScanInfoPart(out)
                                                            : in.btrfs->WriteScanInfoPart(out);
        if (!written)
            *error = out.errorString();
        return written;
    }
    default:
        break;
    }
    if (in.kind == WriterKind::Ntfs) {
        for (const ntfs::RunEntry& r : in.ntfs->MftRunTable()) {
            uint8_t e[kMftRunEntryBytes] = {};
            // One entry is the start cluster in the first 8 bytes and the cluster count in the
            // next 8, both little-endian, in run order.
            StoreLE64(e, uint64_t(r.lcn));
            StoreLE64(e + 8, r.length);
            if (out.write(reinterpret_cast<const char*>(e), sizeof e) != qint64(sizeof e)) {
                *error = out.errorString();
                return false;
            }
        }
    }
    return true;
}

// A write that takes fewer bytes than asked counts as a failure, not only one that returns an
// error.
bool ScanInfoFileWriteBytes(QIODevice& out, const void* p, size_t n)
{
    return out.write(static_cast<const char*>(p), qint64(n)) == qint64(n);
}

// Fills the place of data that is absent, in pieces of at most 1024 bytes: 2500 bytes go out as
// 1024, 1024 and 452. Zero bytes succeed without a write.
bool WriteZeros(QIODevice& out, size_t n)
{
    static const char zeros[1024] = {};
    while (n > 0) {
        const size_t k = std::min(n, sizeof zeros);
        if (!ScanInfoFileWriteBytes(out, zeros, k))
            return false;
        n -= k;
    }
    return true;
}

// A stored node: its links zero.
bool WriteNode(QIODevice& out, const DriveNode* n)
{
    // The pointers are cleared in a local copy, because the live node is still linked into the
    // drive list that the callers are walking.
    DriveNode copy;
    std::memcpy(&copy, n, sizeof copy);
    ClearRecordPointers(&copy);
    return ScanInfoFileWriteBytes(out, &copy, sizeof copy);
}

bool WriteDiskRecord(QIODevice& out, const DriveNode* n)
{
    // A missing record still takes its full size as zeros, since the node's kind alone tells how
    // many bytes follow.
    if (!n->record)
        return WriteZeros(out, sizeof(DiskRecord));
    DiskRecord copy;
    std::memcpy(&copy, n->record, sizeof copy);
    ClearRecordPointers(&copy);
    return ScanInfoFileWriteBytes(out, &copy, sizeof copy);
}

bool WriteIdentity(QIODevice& out, const DriveNode* n)
{
    const DiskIdentity* id = n->record ? DiskOf(n)->identity : nullptr;
    if (!id)
        return WriteZeros(out, sizeof(DiskIdentity));
    DiskIdentity copy;
    std::memcpy(&copy, id, sizeof copy);
    // A pointer means nothing in another run of the program. The attribute count beside it is
    // kept, and WriteDriveRecords relies on that count.
    copy.attributeList = nullptr;
    return ScanInfoFileWriteBytes(out, &copy, sizeof copy);
}

// The unlock data of a BitLocker volume (bytes 557-708) never reaches the
// file; nor do pointers.
bool WriteVolumeRecord(QIODevice& out, const DriveNode* n, bool withValues)
{
    VolumeRecord copy;
    if (n->record)
        std::memcpy(&copy, n->record, sizeof copy);
    else
        std::memset(&copy, 0, sizeof copy);
    // Taken from the live record, because the next call clears the pointers in the copy.
    const uint32_t* values = n->record ? VolumeOf(n)->valueArray : nullptr;
    ClearRecordPointers(&copy);
    std::memset(copy.bitLockerContext, 0, sizeof copy.bitLockerContext);
    // Without an array the count must be 0, or the file would promise values that do not follow.
    if (!values)
        copy.valueCount = 0;
    if (!ScanInfoFileWriteBytes(out, &copy, sizeof copy))
        return false;
    // The values come right after the record, 4 bytes each, so a count of 3 adds 12 bytes.
    // WriteSelectedSource passes withValues as false, and its record ends after the fixed part.
    if (withValues && copy.valueCount)
        for (uint32_t i = 0; i < copy.valueCount; ++i) {
            uint8_t le[4];
            StoreLE32(le, values[i]);
            if (!ScanInfoFileWriteBytes(out, le, 4))
                return false;
        }
    return true;
}

// Writes the nodes in list order, each followed by records whose number and size depend on its
// kind. Reading it back needs the same grouping of kinds, so a kind moved to another case changes
// the format. Kinds not named here are written as volumes.
bool WriteDriveRecords(const ScanInfoSaveInput& in, QIODevice& out)
{
    for (const DriveNode* n = in.driveList; n; n = n->next) {
        if (!WriteNode(out, n))
            return false;
        switch (n->kind) {
        case 0: case 6:
            if (!WriteDiskRecord(out, n) || !WriteIdentity(out, n))
                return false;
            // The SMART detail records are not kept: the count byte of the
            // stored identity says how many follow, so they follow as zeros.
            if (n->record && DiskOf(n)->identity
                && !WriteZeros(out, size_t(DiskOf(n)->identity->attributeCount) * kDiskIdentityDetailBytes))
                return false;
            break;
        case 4: case 9:
            if (!WriteDiskRecord(out, n) || !WriteIdentity(out, n))
                return false;
            break;
        case 5: case 8:
            if (!WriteDiskRecord(out, n))
                return false;
            break;
        default:
            if (!WriteVolumeRecord(out, n, true))
                return false;
            break;
        }
    }
    return true;
}

bool WriteSelectedSource(const ScanInfoSaveInput& in, QIODevice& out)
{
    const DriveNode* n = in.selected;
    if (!n) {
        // With no selected source a zeroed node takes its place, so this part has at least a node
        // in it.
        DriveNode empty;
        std::memset(&empty, 0, sizeof empty);
        empty.kind = 20; // a node without a record
        return ScanInfoFileWriteBytes(out, &empty, sizeof empty);
    }
    if (!WriteNode(out, n))
        return false;
    if (IsVolumeSource(n->kind))
        return WriteVolumeRecord(out, n, false);
    if (IsWholeDiskSource(n->kind))
        return WriteDiskRecord(out, n) && WriteIdentity(out, n);
    // For a kind that is neither a volume nor a whole disk the node stands alone.
    return true;
}

uint32_t NodeCount(const DriveNode* head)
{
    uint32_t n = 0;
    for (; head; head = head->next)
        ++n;
    return n;
}

} // namespace

// Month and day are not padded, so March appears as 3 and not 03, while the time has two digits
// for each part. The short day name follows the system's language. The text is cut to the 32
// characters that BuildSourceBlock stores, and it is meant for display, not for parsing.
QString ScanInfoDateText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    return QStringLiteral("%1-%2-%3 %4 %5")
        .arg(d.year())
        .arg(d.month())
        .arg(d.day())
        .arg(QLocale::system().dayName(d.dayOfWeek(), QLocale::ShortFormat), now.time().toString(QStringLiteral("hh:mm:ss")))
        .left(32);
}

// Fills the second block: date text, source label, file type and the two BitLocker flags. The
// label comes from the first branch that matches, so a scan location wins over a virtual disk, and
// that over the selected node. If none matches, the label stays empty.
void BuildSourceBlock(const ScanInfoSaveInput& in, const QString& dateText, ScanInfoSourceBlock* out)
{
    std::memset(out, 0, sizeof *out);
    ScanInfoFilePutText16(out->dateText, sizeof out->dateText, dateText, 32);
    QString label;
    const DriveNode* n = in.selected;
    if (in.scanLocation == 2) {
        label = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    } else if (in.scanLocation == 1) {
        label = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    } else if (in.scanLocation == 3) {
        label = in.chosenFolder;
    } else if (in.virtualDiskType >= 1 && in.virtualDiskType <= 4) {
        label = in.virtualDiskPath;
    } else if (n && n->record && IsVolumeLabelKind(n->kind)) {
        const VolumeRecord* v = VolumeOf(n);
        QString name = Text16(reinterpret_cast<const uint8_t*>(v) + offsetof(VolumeRecord, name), sizeof v->name);
        name.remove(QLatin1Char('\\'));
        label = Text16(reinterpret_cast<const uint8_t*>(v) + offsetof(VolumeRecord, label), sizeof v->label)
            + QStringLiteral(" (") + name + QLatin1Char(')');
    } else if (in.kind == WriterKind::Fat && (in.productCode == 16 || in.productCode == 32) && n && n->record
               && (n->kind == 0 || n->kind == 4)) {
        const DiskIdentity* id = DiskOf(n)->identity;
        const QString model = id ? QString::fromLatin1(Text8(id->model, sizeof id->model)) : QString();
        QString serial = id ? QString::fromLatin1(Text8(id->serialNumber, sizeof id->serialNumber)) : QString();
        // A disk without a serial, or without any identity, gets the translated placeholder. With
        // the model missing as well, the label is only that text in brackets.
        if (serial.isEmpty())
            serial = ScanInfoText::tr("Untitled Disk");
        label = model.isEmpty() ? QStringLiteral("(") + serial + QLatin1Char(')')
                                : model + QStringLiteral(" (") + serial + QLatin1Char(')');
    } else if (in.kind == WriterKind::Fat && n && (n->kind == 6 || n->kind == 9)) {
        label = Text16(reinterpret_cast<const uint8_t*>(n) + offsetof(DriveNode, backingPath), sizeof n->backingPath);
    }
    ScanInfoFilePutText16(out->sourceLabel, sizeof out->sourceLabel, label, 260);
    out->fileType = kScanInfoFileType;
    if (n && n->record && (n->kind == 1 || n->kind == 7 || n->kind == 10)) {
        const VolumeRecord* v = VolumeOf(n);
        out->bitLockerSource = v->bitLockerFlag == 1 ? 1 : 0;
        // This byte lies in the unlock data that WriteVolumeRecord zeroes in the stored record, so
        // it is reduced to a 0 or 1 here, from the live record.
        out->bitLockerClearKey = reinterpret_cast<const uint8_t*>(v)[693] == 1 ? 1 : 0;
    }
}

// Fills the zeroed header in two steps: first the fields common to all kinds, then those of the
// one file system. On an unsupported kind or a missing reader it returns false with a message in
// error. The caller writes nothing until it has returned true, so a refusal leaves no file behind.
bool BuildHeader(const ScanInfoSaveInput& in, ScanInfoHeader* h, QString* error)
{
    std::memset(h, 0, sizeof *h);
    if (!IsSupportedWriterKind(uint8_t(in.kind))) {
        *error = ScanInfoText::tr("Saving the scan of this file system is not supported yet.");
        return false;
    }
    // Each kind needs its own reader object. The switch below dereferences that pointer without
    // another test.
    if ((in.kind == WriterKind::Fat && !in.fat) || (in.kind == WriterKind::ExFat && !in.exfat)
        || (in.kind == WriterKind::Ntfs && !in.ntfs) || (in.kind == WriterKind::Ext && !in.ext)
        || (in.kind == WriterKind::HfsPlus && !in.hfs) || (in.kind == WriterKind::Apfs && !in.apfs)
        || (in.kind == WriterKind::Btrfs && !in.btrfs) || (in.kind == WriterKind::CloudImage && !in.cloud)) {
        *error = ScanInfoText::tr("There is no scan to save.");
        return false;
    }
    // A unit of 0 is taken as 1, that is 512-byte sectors. The divisions further down depend on
    // it.
    const uint32_t unit = in.sectorUnit == 0 ? 1 : in.sectorUnit;
    h->writerKind = uint8_t(in.kind);
    h->formatVariant = kScanInfoFormatVariant;
    h->driveNumber = SourceDriveNumber(in.selected);
    StoreLE32(h->sectorUnit, unit);
    StoreLE64(h->common.foundBytes, in.foundBytes);
    StoreLE32(h->common.entryCount, in.entryCount);
    // The field has 16 bits, so the count is capped at 65,535 instead of wrapping to a small
    // number.
    StoreLE16(h->common.driveRecordCount, uint16_t(std::min<uint32_t>(NodeCount(in.driveList), 0xFFFF)));
    if (in.productCode == 16)
        ScanInfoFilePutText8(h->common.title, sizeof h->common.title, kScanInfoTitleData);
    else if (in.productCode == 32)
        ScanInfoFilePutText8(h->common.title, sizeof h->common.title, kScanInfoTitlePhoto);
    ScanInfoFilePutText8(h->common.makerText, sizeof h->common.makerText, kScanInfoMakerText);
    ScanInfoFilePutText16(h->common.sourcePath, sizeof h->common.sourcePath, in.sourcePath, 255);
    // Must come after driveNumber is set and before the exFAT case below, which tests the
    // diskValue it fills in.
    FillDiskIdentity(in, h);
    // With nothing selected this is 0, the same value as a node of kind 0.
    const uint8_t kind = in.selected ? in.selected->kind : 0;
    h->common.sourceNodeKind = kind;
    h->common.noCheck = (kind == 7 || kind == 9 || kind == 13 || kind == 14) ? 1 : 0;
    h->common.virtualDiskType = in.virtualDiskType <= 4 ? in.virtualDiskType : 0;
    if (in.productCode == 16)
        StoreLE32(h->versionData, ScanInfoVersionNumber());
    else if (in.productCode == 32)
        StoreLE32(h->versionPhoto, ScanInfoVersionNumber());
    h->fileType = kScanInfoFileType;

    // A copy carries the corrected unit to the fill methods, since the caller's input is const.
    ScanInfoSaveInput fixed = in;
    fixed.sectorUnit = unit;
    switch (in.kind) {
    case WriterKind::Fat:
        return FillFatFields(*in.fat, fixed, h);
    case WriterKind::ExFat:
        if (!FillExFatFields(*in.exfat, fixed, h))
            return false;
        // A volume whose disk gave no size: the volume's own sector count.
        if (platform::LoadLE32(h->common.diskValue) == 0 && in.selected && in.selected->record
            && IsVolumeSource(in.selected->kind)) {
            const VolumeRecord* v = VolumeOf(in.selected);
            if (v->letterIndex == v->driveNumber) {
                uint64_t count;
                std::memcpy(&count, reinterpret_cast<const uint8_t*>(v) + offsetof(VolumeRecord, sectorCount), 8);
                StoreLE32(h->common.diskValue, uint32_t(count));
                h->common.noCheck = 1;
            }
        }
        return true;
    case WriterKind::Ntfs:
        return FillNtfsFields(*in.ntfs, fixed, h);
    case WriterKind::Ext: {
        auto* raw = reinterpret_cast<uint8_t*>(h);
        const uint64_t bps = uint64_t(unit) * 512;
        // The reader gives its start in bytes, relative to the searched volume. With 512-byte
        // sectors a start of 1,048,576 adds 2048 sectors to the volume's own start.
        fixed.volumeStartSector = in.volumeStartSector + in.ext->VolumeStart() / bps;
        PutGeometry(h, fixed, in.ext->VolumeBytes() / bps);
        // Runs after PutGeometry, so where both write the same bytes the reader's values remain.
        in.ext->FillScanInfoHeader(raw);
        return true;
    }
    case WriterKind::HfsPlus:
    case WriterKind::Apfs:
    case WriterKind::Btrfs: {
        auto* raw = reinterpret_cast<uint8_t*>(h);
        // These three kinds do not go through PutGeometry, so the flag is set here. The start
        // sector is handed to the reader, which fills in its own fields.
        h->common.sourceIsFile = in.sourceIsFile ? 1 : 0;
        Put8(h, 1267, in.deepScan ? 2 : 1);
        if (in.kind == WriterKind::HfsPlus)
            in.hfs->FillScanInfoHeader(raw, in.volumeStartSector, unit);
        else if (in.kind == WriterKind::Apfs)
            in.apfs->FillScanInfoHeader(raw, in.volumeStartSector);
        else
            in.btrfs->FillScanInfoHeader(raw, in.volumeStartSector, unit);
        return true;
    }
    case WriterKind::CloudImage:
        in.cloud->FillScanInfoHeader(reinterpret_cast<uint8_t*>(h), in.deepScan);
        return true;
    default:
        return false;
    }
}

// Files are always stored, but a folder only when its dwTypeFolderId is 0. Skipped folders are not
// counted in recordsWritten either.
bool IsStoredFoundRecord(const FoundFileRecord& rec)
{
    if (rec.bAttributes & kFoundAttrFolder)
        return rec.dwTypeFolderId == 0;
    return true;
}

// Size of the fork block that follows a record, or 0 for none. Like FragmentBlockBytes it depends
// only on fields stored in the record itself, so the same test can be made on the stored copy when
// reading.
size_t HfsBlockBytes(const FoundFileRecord& rec)
{
    if (rec.bAttributes & kFoundAttrFolder)
        return 0;
    return rec.bFileSystemCode == uint8_t(FoundFsCode::HfsPlus) ? kHfsFileInfoBytes : 0;
}

size_t FragmentBlockBytes(const FoundFileRecord& rec)
{
    if (rec.bAttributes & kFoundAttrFolder)
        return 0;
    // Any one condition is enough: mode 8, a deleted file, or a file from FAT or NTFS. A record
    // that qualifies but has no fragment data still gets a block, filled with zeros.
    const bool fragments = rec.bFragmentMode == 8 || (rec.bFlags & kFoundDeleted)
        || rec.bFileSystemCode == uint8_t(FoundFsCode::Fat) || rec.bFileSystemCode == uint8_t(FoundFsCode::Ntfs);
    return fragments ? kFragmentBlockBytes : 0;
}

// One entry is a length byte, the record with its pointers cleared, the name in UTF-16LE, then the
// HFS+ block and the fragment block where they apply. The order is part of the format. The two
// blocks are sized from rec, and their data is taken from it before anything is lost, since only
// the copy has its pointers cleared.
bool WriteFoundRecordEntry(QIODevice& out, const FoundFileRecord& rec, const QString& name, const uint8_t* hfsBlock)
{
    const int chars = std::min(name.size(), kMaxStoredNameChars);
    // The length must fit one byte, so kMaxStoredNameChars may not exceed 255. Longer names are
    // cut at the limit.
    const uint8_t len = uint8_t(chars);
    FoundFileRecord copy;
    std::memcpy(&copy, &rec, sizeof copy);
    copy.pNext = nullptr;
    copy.pLink = nullptr;
    copy.pName = nullptr;
    copy.pTreeItem = nullptr;
    copy.pExtraData = nullptr;
    copy.pFragments = nullptr;
    // A name of 10 characters gives 1 + the record size + 20 bytes. An empty name is valid and
    // adds nothing after the record.
    std::vector<uint8_t> buf(1 + sizeof copy + 2 * size_t(chars));
    buf[0] = len;
    std::memcpy(buf.data() + 1, &copy, sizeof copy);
    for (int i = 0; i < chars; ++i)
        StoreLE16(buf.data() + 1 + sizeof copy + 2 * i, name.at(i).unicode());
    if (!ScanInfoFileWriteBytes(out, buf.data(), buf.size()))
        return false;
    if (const size_t n = HfsBlockBytes(rec)) {
        // The caller's block comes first, then the record's own extra data, then zeros. The size
        // is the same in all three cases.
        const void* block = hfsBlock ? hfsBlock : rec.pExtraData;
        if (block ? !ScanInfoFileWriteBytes(out, block, n) : !WriteZeros(out, n))
            return false;
    }
    if (const size_t n = FragmentBlockBytes(rec)) {
        if (rec.pFragments ? !ScanInfoFileWriteBytes(out, rec.pFragments, n) : !WriteZeros(out, n))
            return false;
    }
    return true;
}

// Saves the scan under path and reports the outcome, the error text and the number of records
// written. The header is built before the file is opened, so a scan that cannot be saved never
// touches the disk. It walks the global found list, which must not change during the call.
SaveResult WriteScanInfoFile(const ScanInfoSaveInput& in, const QString& path)
{
    SaveResult result;
    ScanInfoHeader header;
    if (!BuildHeader(in, &header, &result.error))
        return result;
    ScanInfoSourceBlock block;
    BuildSourceBlock(in, ScanInfoDateText(), &block);

    // Written beside the chosen name and renamed over it at the end.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = ScanInfoText::tr("Invalid Handle") + QStringLiteral(": ") + file.errorString();
        return result;
    }
    // Every failure after the open goes through here. cancelWriting makes sure that a later commit
    // cannot replace the target, and the reason is put into the message shown to the user.
    auto fail = [&](const QString& why) {
        file.cancelWriting();
        result.outcome = SaveOutcome::Failed;
        result.error = ScanInfoText::tr("The scan information could not be written: %1").arg(why);
        return result;
    };
    if (!ScanInfoFileWriteBytes(file, &header, sizeof header) || !ScanInfoFileWriteBytes(file, &block, sizeof block))
        return fail(file.errorString());
    QString why;
    // This part reports its reason through why, because the text is captured at the write that
    // failed. The other parts only return false, and the file is asked for its error.
    if (!WriteFileSystemPart(in, header, file, &why))
        return fail(why);
    if (!WriteDriveRecords(in, file) || !WriteSelectedSource(in, file))
        return fail(file.errorString());

    // Starts at 1 and so runs one ahead of recordsWritten. Progress is called at 2, 50, 100 and so
    // on, which is after the 1st, 49th and 99th stored record.
    uint32_t counter = 1;
    for (const FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        // Asked for every record in the list, including those skipped below, so a long run of
        // skipped folders does not delay a stop. The callback may be empty.
        if (in.stopRequested && in.stopRequested()) {
            file.cancelWriting();
            result.outcome = SaveOutcome::Stopped;
            return result;
        }
        if (!IsStoredFoundRecord(*rec))
            continue;
        // Every record with its own name (the copy in the list); an HFS+
        // file with the block of its forks.
        uint8_t hfsBlock[kHfsFileInfoBytes];
        // The buffer is filled only when the reader has a block for this id. Otherwise it holds no
        // valid data, and nullptr is passed so that WriteFoundRecordEntry falls back to the
        // record's own data or zeros.
        const bool withForks = in.hfs && HfsBlockBytes(*rec) && in.hfs->ScanInfoFileBlock(rec->dwOwnId, hfsBlock);
        if (!WriteFoundRecordEntry(file, *rec, FoundRecordName(*rec), withForks ? hfsBlock : nullptr))
            return fail(file.errorString());
        ++result.recordsWritten;
        ++counter;
        if (in.progress && (counter == 2 || counter % 50 == 0))
            in.progress(counter);
    }
    // The last buffered bytes are written here, where a disk that takes
    // only part of them is told: the commit's own flush does not say so.
    if (!file.flush())
        return fail(file.errorString());
    // Only here does the new file take the chosen name. Until then an existing file of that name
    // keeps its old content, and Saved is set only after this has succeeded.
    if (!file.commit())
        return fail(file.errorString());
    result.outcome = SaveOutcome::Saved;
    return result;
}

} // namespace scaninfo
