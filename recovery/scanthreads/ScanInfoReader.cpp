#include "recovery/scanthreads/ScanInfoReader.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/fat/FatScanRestore.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FileSystemReader.h"
#include "recovery/fs/ntfs/NtfsScanRestore.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/foundlist/SignatureFolders.h"
#include "recovery/scanthreads/ReaderVolumeBytes.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace scaninfo {

namespace {

// Volumes beyond 2^48 sectors do not exist; the bound keeps byte offsets
// computed from saved values inside 64 bits.
constexpr uint64_t kMaxSectors = 1ull << 48;

QString ScanInfoTr(const char* text) { return QCoreApplication::translate("ScanInfoText", text); }

bool ScanInfoReaderDamaged(QString* error, const char* what)
{
    *error = ScanInfoTr("The scan file is damaged: %1").arg(ScanInfoTr(what));
    return false;
}

bool AllZero(const uint8_t* p, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (p[i])
            return false;
    return true;
}

uint32_t H32(const ParsedScanInfo& p, size_t off) { return LoadLE32(reinterpret_cast<const uint8_t*>(&p.header) + off); }
uint8_t H8(const ParsedScanInfo& p, size_t off) { return reinterpret_cast<const uint8_t*>(&p.header)[off]; }

bool ParseFileSystemPart(savedscan::PartReader& c, ParsedScanInfo& p, QString* error)
{
    const uint64_t chunk = uint64_t(p.sectorUnit) * 512;
    const uint32_t folders = LoadLE32(p.header.ntfsFolderRecordCount);
    const uint32_t joins = LoadLE32(p.header.movieJoinCount);
    switch (p.kind) {
    case WriterKind::Fat:
    case WriterKind::ExFat: {
        const uint32_t fatLength = H32(p, hdr::kFatLength);
        if (fatLength != 0 && H8(p, hdr::kFatCopyState) != 2 && !c.Skip(fatLength, chunk))
            return ScanInfoReaderDamaged(error, "the FAT copy is cut short.");
        const uint64_t map = H32(p, hdr::kClusterMapBytes);
        const uint64_t mapBytes = p.kind == WriterKind::ExFat ? (map + chunk - 1) / chunk * chunk : map;
        if (map != 0 && !c.Skip(1, mapBytes))
            return ScanInfoReaderDamaged(error, "the cluster map is cut short.");
        if (!c.Skip(folders, kNtfsFolderRecordBytes) || !c.Skip(joins, kMovieJoinRecordBytes))
            return ScanInfoReaderDamaged(error, "the folder records are cut short.");
        return true;
    }
    case WriterKind::Ntfs: {
        if (H8(p, hdr::kHasRunList) == 1) {
            const uint32_t runs = H32(p, hdr::kRunEntries);
            const uint32_t bytes = H32(p, hdr::kRunBytes);
            if (uint64_t(runs) * kMftRunEntryBytes != bytes || !c.Skip(1, bytes))
                return ScanInfoReaderDamaged(error, "the $MFT run list is cut short.");
        } else if (!c.Skip(folders, kNtfsFolderRecordBytes)) {
            return ScanInfoReaderDamaged(error, "the folder records are cut short.");
        }
        if (!c.Skip(joins, kMovieJoinRecordBytes))
            return ScanInfoReaderDamaged(error, "the folder records are cut short.");
        const uint32_t dataRecords = H32(p, hdr::kNtfsDataRecords);
        for (uint32_t i = 0; i < dataRecords; ++i) {
            const uint8_t* rec = c.Take(kNtfsDataRecordBytes);
            if (!rec || !c.Skip(1, LoadLE32(rec + 28)))
                return ScanInfoReaderDamaged(error, "the journal records are cut short.");
        }
        return true;
    }
    case WriterKind::Ext:
    case WriterKind::HfsPlus:
    case WriterKind::Apfs:
    case WriterKind::Btrfs: {
        const auto* h = reinterpret_cast<const uint8_t*>(&p.header);
        size_t bytes = 0;
        const bool fits = p.kind == WriterKind::Ext       ? LinuxFileSys::ScanInfoPartBytes(h, c.Here(), c.Left(), &bytes)
                        : p.kind == WriterKind::HfsPlus ? MacFileSys::ScanInfoPartBytes(h, c.Here(), c.Left(), &bytes)
                        : p.kind == WriterKind::Apfs    ? QAPFS::ScanInfoPartBytes(h, c.Here(), c.Left(), &bytes)
                                                        : BTRFS::ScanInfoPartBytes(h, c.Here(), c.Left(), &bytes);
        const uint8_t* part = fits ? c.Take(bytes) : nullptr;
        if (!part)
            return ScanInfoReaderDamaged(error, "the file-system part is cut short.");
        p.fsPart = QByteArray(reinterpret_cast<const char*>(part), int(bytes));
        return true;
    }
    case WriterKind::CloudImage: {
        size_t bytes = 0;
        const uint8_t* part = CloudFileSys::ScanInfoPartBytes(reinterpret_cast<const uint8_t*>(&p.header), c.Here(),
                                                              c.Left(), &bytes)
            ? c.Take(bytes) : nullptr;
        if (!part || bytes > size_t(INT32_MAX))
            return ScanInfoReaderDamaged(error, "the file-system part is cut short.");
        p.fsPart = QByteArray(reinterpret_cast<const char*>(part), int(bytes));
        return true;
    }
    default:
        return false;
    }
}

// Records are allocated at the size of the largest record kind, so that a
// node whose kind byte another part of the program reads differently never
// leads it past the allocation.
constexpr size_t kRecordAlloc = sizeof(VolumeRecord);
static_assert(sizeof(VolumeRecord) >= sizeof(DiskRecord), "");

DiskRecord* TakeDiskRecord(const uint8_t* raw)
{
    auto* d = static_cast<DiskRecord*>(calloc(1, kRecordAlloc));
    if (!d)
        return nullptr;
    std::memcpy(d, raw, sizeof(DiskRecord));
    ClearRecordPointers(d);
    return d;
}

// The identity is kept only where the drive list's release frees it (fixed
// and removable disks); its SMART details are not rebuilt.
void AttachIdentity(DriveNode* node, DiskRecord* d, const uint8_t* raw)
{
    if (!d || !(node->kind == 0 || node->kind == 4) || AllZero(raw, sizeof(DiskIdentity)))
        return;
    auto* id = static_cast<DiskIdentity*>(calloc(1, sizeof(DiskIdentity)));
    if (!id)
        return;
    std::memcpy(id, raw, sizeof(DiskIdentity));
    id->attributeList = nullptr;
    id->attributeCount = 0;
    d->identity = id;
}

VolumeRecord* TakeVolumeRecord(const uint8_t* raw)
{
    auto* v = static_cast<VolumeRecord*>(calloc(1, kRecordAlloc));
    if (!v)
        return nullptr;
    std::memcpy(v, raw, sizeof(VolumeRecord));
    ClearRecordPointers(v);
    std::memset(v->bitLockerContext, 0, sizeof v->bitLockerContext);
    v->valueCount = 0;
    return v;
}

DriveNode* TakeNode(const uint8_t* raw)
{
    auto* n = static_cast<DriveNode*>(calloc(1, sizeof(DriveNode)));
    if (!n)
        return nullptr;
    std::memcpy(n, raw, sizeof(DriveNode));
    ClearRecordPointers(n);
    n->pathLength = std::min<uint32_t>(n->pathLength, sizeof n->backingPath - 2);
    n->fileNameLength = std::min<uint32_t>(n->fileNameLength, sizeof n->fileName - 2);
    n->backingPath[259] = 0;
    n->fileName[207] = 0;
    return n;
}

bool IsDiskRecordKind(uint8_t kind)
{
    return kind == 0 || kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind == 9;
}

bool ParseDriveRecords(savedscan::PartReader& c, ParsedScanInfo* p, QString* error)
{
    const uint32_t count = LoadLE16(p->header.common.driveRecordCount);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* raw = c.Take(sizeof(DriveNode));
        if (!raw)
            return ScanInfoReaderDamaged(error, "the drive records are cut short.");
        DriveNode* node = TakeNode(raw);
        if (!node)
            return ScanInfoReaderDamaged(error, "out of memory.");
        AppendDriveNode(p->drives, node);
        const uint8_t kind = node->kind;
        if (IsDiskRecordKind(kind)) {
            const uint8_t* disk = c.Take(sizeof(DiskRecord));
            if (!disk)
                return ScanInfoReaderDamaged(error, "the drive records are cut short.");
            DiskRecord* d = kind == 8 ? nullptr : TakeDiskRecord(disk); // optical images have no record
            node->record = d;
            if (kind == 0 || kind == 6 || kind == 4 || kind == 9) {
                const uint8_t* id = c.Take(sizeof(DiskIdentity));
                if (!id)
                    return ScanInfoReaderDamaged(error, "the drive records are cut short.");
                AttachIdentity(node, d, id);
                if ((kind == 0 || kind == 6) && !AllZero(id, sizeof(DiskIdentity))
                    && !c.Skip(id[offsetof(DiskIdentity, attributeCount)], kDiskIdentityDetailBytes))
                    return ScanInfoReaderDamaged(error, "the drive records are cut short.");
            }
        } else {
            const uint8_t* vol = c.Take(sizeof(VolumeRecord));
            if (!vol)
                return ScanInfoReaderDamaged(error, "the drive records are cut short.");
            VolumeRecord* v = TakeVolumeRecord(vol);
            node->record = v;
            const uint32_t values = LoadLE32(vol + offsetof(VolumeRecord, valueCount));
            if (values > c.Left() / 4)
                return ScanInfoReaderDamaged(error, "the drive records are cut short.");
            const uint8_t* arr = c.Take(uint64_t(values) * 4);
            // The array is kept where the drive list's release frees it.
            if (v && values && (kind == 3 || kind == 19)) {
                auto* a = static_cast<uint32_t*>(calloc(values, sizeof(uint32_t)));
                if (a) {
                    for (uint32_t k = 0; k < values; ++k)
                        a[k] = LoadLE32(arr + 4 * k);
                    v->valueArray = a;
                    v->valueCount = values;
                }
            }
        }
    }
    return true;
}

bool ParseSelected(savedscan::PartReader& c, ParsedScanInfo* p, QString* error)
{
    const uint8_t* raw = c.Take(sizeof(DriveNode));
    if (!raw)
        return ScanInfoReaderDamaged(error, "the selected source is cut short.");
    DriveNode* node = TakeNode(raw);
    if (!node)
        return ScanInfoReaderDamaged(error, "out of memory.");
    p->selected = node;
    if (IsVolumeSource(node->kind)) {
        const uint8_t* vol = c.Take(sizeof(VolumeRecord));
        if (!vol)
            return ScanInfoReaderDamaged(error, "the selected source is cut short.");
        node->record = TakeVolumeRecord(vol); // its BitLocker flag stays: the load unlocks it again
    } else if (IsWholeDiskSource(node->kind)) {
        const uint8_t* disk = c.Take(sizeof(DiskRecord));
        const uint8_t* id = disk ? c.Take(sizeof(DiskIdentity)) : nullptr;
        if (!id)
            return ScanInfoReaderDamaged(error, "the selected source is cut short.");
        DiskRecord* d = TakeDiskRecord(disk);
        node->record = d;
        AttachIdentity(node, d, id);
    }
    return true;
}

bool ParseFoundRecords(savedscan::PartReader& c, ParsedScanInfo* p, QString* error)
{
    while (!c.AtEnd()) {
        const uint8_t* len = c.Take(1);
        const uint8_t* rec = len ? c.Take(sizeof(FoundFileRecord)) : nullptr;
        const uint8_t* name = rec ? c.Take(2ull * len[0]) : nullptr;
        if (!name)
            return ScanInfoReaderDamaged(error, "it ends inside a found record.");
        LoadedFoundEntry e;
        std::memcpy(&e.rec, rec, sizeof e.rec);
        e.rec.pNext = nullptr;
        e.rec.pLink = nullptr;
        e.rec.pName = nullptr;
        e.rec.pTreeItem = nullptr;
        e.rec.pExtraData = nullptr;
        e.rec.pFragments = nullptr;
        e.name.resize(len[0]);
        for (int i = 0; i < len[0]; ++i)
            e.name[i] = QChar(LoadLE16(name + 2 * i));
        if (const size_t n = HfsBlockBytes(e.rec)) {
            const uint8_t* b = c.Take(n);
            if (!b)
                return ScanInfoReaderDamaged(error, "it ends inside a found record.");
            if (!AllZero(b, n))
                e.hfsInfo = QByteArray(reinterpret_cast<const char*>(b), int(n));
        }
        if (const size_t n = FragmentBlockBytes(e.rec)) {
            const uint8_t* b = c.Take(n);
            if (!b)
                return ScanInfoReaderDamaged(error, "it ends inside a found record.");
            if (e.rec.bFragmentMode == 8 || !AllZero(b, n))
                e.fragments = QByteArray(reinterpret_cast<const char*>(b), int(n));
        }
        p->entries.push_back(std::move(e));
    }
    return true;
}

ScannerCode CodeOfKind(WriterKind kind)
{
    switch (kind) {
    case WriterKind::ExFat: return ScannerCode::ExFat;
    case WriterKind::Ntfs: return ScannerCode::Ntfs;
    case WriterKind::Ext: return ScannerCode::Ext;
    case WriterKind::HfsPlus: return ScannerCode::HfsPlus;
    case WriterKind::Apfs: return ScannerCode::Apfs;
    case WriterKind::Btrfs: return ScannerCode::Btrfs;
    case WriterKind::CloudImage: return ScannerCode::CloudImage;
    default: return ScannerCode::Fat;
    }
}

// The byte source the scanner of a loaded scan reads: its owner.
std::unique_ptr<ByteSource>& LoadedSource()
{
    static auto* source = new std::unique_ptr<ByteSource>;
    return *source;
}

template <typename T>
void KeepOnAppThread(T* object)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        object->moveToThread(app->thread());
}

void* CopyBlock(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    void* p = malloc(size_t(bytes.size()));
    if (p)
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
    return p;
}

QString SavedPath(const ScanInfoHeader& h)
{
    return SavedText16(h.common.sourcePath, 255);
}

} // namespace

ParsedScanInfo::~ParsedScanInfo()
{
    FreeDriveList(drives);
    FreeDriveNodes(selected);
}

bool ParseScanInfo(const uint8_t* data, size_t size, ParsedScanInfo* p, QString* error)
{
    savedscan::PartReader c(data, size);
    const uint8_t* head = c.Take(sizeof(ScanInfoHeader));
    const uint8_t* block = head ? c.Take(sizeof(ScanInfoSourceBlock)) : nullptr;
    if (!block) {
        *error = ScanInfoTr("The file is not a scan information file.");
        return false;
    }
    std::memcpy(&p->header, head, sizeof p->header);
    std::memcpy(&p->block, block, sizeof p->block);
    // Only the used parts are kept.
    std::memset(reinterpret_cast<uint8_t*>(&p->header) + kScanInfoHeaderUsedBytes, 0,
                kScanInfoHeaderBytes - kScanInfoHeaderUsedBytes);
    std::memset(reinterpret_cast<uint8_t*>(&p->block) + kScanInfoSourceBlockUsedBytes, 0,
                kScanInfoSourceBlockBytes - kScanInfoSourceBlockUsedBytes);
    if (p->header.fileType != kScanInfoFileType
        || std::memcmp(p->header.common.makerText, kScanInfoMakerText, sizeof kScanInfoMakerText) != 0) {
        *error = ScanInfoTr("The file is not a scan information file.");
        return false;
    }
    if (!IsSupportedWriterKind(p->header.writerKind)) {
        *error = ScanInfoTr("Loading a saved scan of this file system is not supported yet.");
        return false;
    }
    p->kind = WriterKind(p->header.writerKind);
    p->formatVariant2 = p->header.formatVariant == 2;
    p->entryCount = LoadLE32(p->header.common.entryCount);
    const uint32_t unit = LoadLE32(p->header.sectorUnit);
    p->sectorUnit = unit == 0 ? 1 : unit;
    if (p->sectorUnit > 8 || (p->sectorUnit & (p->sectorUnit - 1)))
        return ScanInfoReaderDamaged(error, "the sector size is not possible.");
    if (LoadLE64(reinterpret_cast<const uint8_t*>(&p->header) + 73) >= kMaxSectors
        || LoadLE64(reinterpret_cast<const uint8_t*>(&p->header) + 89) >= kMaxSectors)
        return ScanInfoReaderDamaged(error, "the volume position is not possible.");
    if (!ParseFileSystemPart(c, *p, error) || !ParseDriveRecords(c, p, error) || !ParseSelected(c, p, error)
        || !ParseFoundRecords(c, p, error))
        return false;
    return true;
}

void ReleaseLoadedScanSource()
{
    LoadedSource().reset();
}

ScanInfoLoadResult LoadScanInfo(ParsedScanInfo& p, const ScanInfoLoadOptions& options)
{
    ScanInfoLoadResult result;
    result.formatVariant2 = p.formatVariant2;
    // The restore routines may rewrite the drive number of a disk found
    // again under another number: they work on a copy of the header.
    ScanInfoHeader header = p.header;
    auto* raw = reinterpret_cast<uint8_t*>(&header);
    QString hint;
    ScanSourceEnvironment env = options.env;
    const auto notify = env.notifyMissing;
    env.notifyMissing = [&hint, notify](const QString& h) {
        hint = h;
        if (notify)
            notify(h);
    };
    // The restore routines start by clearing the found counters; a failed
    // restore must leave the results on show as they were.
    const uint32_t keepEntries = gApp.nFoundEntries.load(), keepFolders = gApp.nFoundFolders.load(),
                   keepFiles = gApp.nFoundFiles.load();
    const uint64_t keepBytes = gApp.nFoundBytes.load();
    auto putBackCounters = [&] {
        gApp.nFoundEntries = keepEntries;
        gApp.nFoundFolders = keepFolders;
        gApp.nFoundFiles = keepFiles;
        gApp.nFoundBytes = keepBytes;
    };
    // A restore that found its source (or was told not to look) but could
    // not open it leaves a scan that reads nothing: refused as missing.
    auto unreadable = [&] {
        putBackCounters();
        result.sourceUnavailable = true;
        const QString path = SavedPath(p.header);
        result.error = ScanInfoTr("The source of the saved scan could not be opened: %1").arg(path);
        if (options.env.notifyMissing)
            options.env.notifyMissing(path);
        return result;
    };
    auto missing = [&](const QString& restoreError) {
        putBackCounters();
        result.sourceUnavailable = restoreError.isEmpty();
        result.error = !restoreError.isEmpty() ? restoreError
            : hint.isEmpty() ? ScanInfoTr("The source of the saved scan was not found.")
                             : ScanInfoTr("The source of the saved scan was not found. Please attach %1.").arg(hint);
        return result;
    };

    // 1. The scanner of the kind, restored on the side.
    std::unique_ptr<CDosPartition> fat;
    std::unique_ptr<CexFAT> exfat;
    std::unique_ptr<NTFileSys> nt;
    std::unique_ptr<LinuxFileSys> ext;
    std::unique_ptr<MacFileSys> hfs;
    std::unique_ptr<QAPFS> apfs;
    std::unique_ptr<BTRFS> btrfs;
    std::unique_ptr<CloudFileSys> cloud;
    FileSystemReader* reader = nullptr;
    switch (p.kind) {
    case WriterKind::Fat:
        fat = std::make_unique<CDosPartition>();
        reader = fat.get();
        break;
    case WriterKind::ExFat:
        exfat = std::make_unique<CexFAT>();
        reader = exfat.get();
        break;
    case WriterKind::Ntfs:
        nt = std::make_unique<NTFileSys>();
        reader = nt.get();
        break;
    case WriterKind::Ext:
        ext = std::make_unique<LinuxFileSys>();
        reader = ext.get();
        break;
    case WriterKind::HfsPlus:
        hfs = std::make_unique<MacFileSys>();
        reader = hfs.get();
        break;
    case WriterKind::Apfs:
        apfs = std::make_unique<QAPFS>();
        // The diagnostic lines of the unlock name no password; they stay
        // out of a load's output.
        apfs->SetCryptoDiagnostics([](const QString&, bool) {});
        apfs->SetPassword(options.apfsPassword);
        reader = apfs.get();
        break;
    case WriterKind::Btrfs:
        btrfs = std::make_unique<BTRFS>();
        reader = btrfs.get();
        break;
    case WriterKind::CloudImage:
        cloud = std::make_unique<CloudFileSys>();
        break;
    default:
        result.error = ScanInfoTr("Loading a saved scan of this file system is not supported yet.");
        return result;
    }
    savedscan::RestoreInput in(env);
    in.part = reinterpret_cast<const uint8_t*>(p.fsPart.constData());
    in.partBytes = size_t(p.fsPart.size());
    if (ext || hfs || apfs || btrfs) {
        // These readers find their files' data again from the saved entries.
        if (p.selected && p.selected->record && IsVolumeSource(p.selected->kind))
            in.selectedVolume = VolumeOf(p.selected);
        in.entries.reserve(p.entries.size());
        for (const LoadedFoundEntry& e : p.entries) {
            savedscan::SavedEntry s;
            s.ownId = e.rec.dwOwnId;
            s.fsCode = e.rec.bFileSystemCode;
            s.folder = e.rec.bAttributes & kFoundAttrFolder;
            s.size = e.rec.nSize;
            s.hasTimes = e.rec.dwModifiedLow || e.rec.dwModifiedHigh || e.rec.dwCreatedLow || e.rec.dwCreatedHigh;
            s.hfsInfo = e.hfsInfo.size() == int(kHfsFileInfoBytes)
                            ? reinterpret_cast<const uint8_t*>(e.hfsInfo.constData())
                            : nullptr;
            in.entries.push_back(s);
        }
    }
    savedscan::RestoreResult restored =
        reader ? reader->RestoreScanInfo(raw, sizeof header, in) : cloud->RestoreScanInfo(raw, sizeof header, in);
    if (!restored) {
        switch (restored.FailureKind()) {
        case savedscan::RestoreFailure::Missing:
            return missing(QString());
        case savedscan::RestoreFailure::Unreadable:
            putBackCounters();
            result.sourceUnavailable = true;
            result.error = ScanInfoTr("The source of the saved scan could not be opened: %1").arg(restored.Error());
            return result;
        case savedscan::RestoreFailure::Refused:
            break;
        }
        return missing(restored.Error().isEmpty() ? ScanInfoTr("The saved scan could not be taken back.") : restored.Error());
    }
    // The source the loaded scanner reads (NTFS, and the readers that hand
    // it back rather than keep it).
    std::unique_ptr<ByteSource> ntSource = std::move(restored->source);
    switch (p.kind) {
    case WriterKind::Fat:
    case WriterKind::ExFat: {
        const bool hasSource = fat ? fat->HasSource() : exfat->HasSource();
        if (!hasSource && header.common.sourceNodeKind != uint8_t(DriveNodeKind::DiskRecordImage))
            return unreadable();
        break;
    }
    case WriterKind::Ntfs: {
        const ntfs::RestoredNtfsScan& r = nt->Restored();
        const uint8_t kind = header.common.sourceNodeKind;
        QString path;
        if (kind >= 6 && kind <= 10)
            path = r.imagePath;
        else if (header.common.virtualDiskType >= 1 && header.common.virtualDiskType <= 4)
            path = env.virtualDiskPath;
        else if (r.driveNumber >= 128 && env.devicePathOfDrive)
            path = env.devicePathOfDrive(r.driveNumber);
        DriveSourceWindow whole;
        whole.imagePath = path;
        QString why;
        ntSource = path.isEmpty() ? nullptr : OpenDriveByteSource(whole, &why);
        const uint64_t bps = uint64_t(r.sectorFactor >= 1 && r.sectorFactor <= 8 ? r.sectorFactor : 1) * 512;
        if (!ntSource || !nt->InitScanSource(ntSource.get(), r.volumeStart * bps, r.sectorCount * bps)) {
            putBackCounters();
            result.sourceUnavailable = true;
            result.error = ScanInfoTr("The source of the saved scan could not be opened: %1").arg(path.isEmpty() ? why : path);
            return result;
        }
        // The records the file data is read through are found again on
        // the volume (the file does not carry them).
        std::vector<NTFileSys::SavedEntry> saved;
        saved.reserve(p.entries.size());
        for (const LoadedFoundEntry& e : p.entries)
            saved.push_back({&e.rec, e.name});
        nt->RestoreRecordTables(saved);
        break;
    }
    case WriterKind::CloudImage: {
        // The listing is the saved found list; the image is read again for
        // its stream list, which the loaded files are read through.
        QString why;
        if (!cloud->RestoreStreams(raw, reinterpret_cast<const uint8_t*>(p.fsPart.constData()), size_t(p.fsPart.size()),
                                   &why)) {
            putBackCounters();
            result.error = why;
            return result;
        }
        break;
    }
    default:
        break;
    }

    // 2. The selected source: the node of the list that it names, else the
    // stored node itself joins the list.
    DriveNode* selected = nullptr;
    for (DriveNode* n = p.drives.head; n && p.selected; n = n->next)
        if (n->nodeNumber == p.selected->nodeNumber && n->kind == p.selected->kind) {
            selected = n;
            break;
        }
    if (p.selected && p.selected->record && IsVolumeSource(p.selected->kind)
        && VolumeOf(p.selected)->bitLockerFlag == 1) {
        QString why;
        DriveNode* targetNode = selected ? selected : p.selected;
        VolumeRecord* target = VolumeOf(targetNode);
        const bool unlocked = options.unlockBitLocker ? options.unlockBitLocker(target, &why)
                              : options.unlockBitLockerNode && options.unlockBitLockerNode(targetNode, &why);
        if (!target || !unlocked) {
            putBackCounters();
            result.error = why.isEmpty() ? ScanInfoTr("The BitLocker volume of the saved scan could not be unlocked.") : why;
            return result;
        }
    }
    if (!selected && p.selected) {
        AppendDriveNode(p.drives, p.selected);
        selected = p.selected;
    } else {
        FreeDriveNodes(p.selected);
    }
    p.selected = nullptr;

    // 3. Only now the program's state is replaced.
    FreeFoundList();
    gApp.pFatFileSys.Reset();
    gApp.pExFatFileSys.Reset();
    gApp.pNtfsFileSys.Reset();
    gApp.pLinuxFileSys.Reset();
    gApp.pApfsFileSys.Reset();
    gApp.pBtrfsFileSys.Reset();
    if (hfs)
        gApp.pMacFileSys.Reset();
    LoadedSource().reset();
    InstallDriveList(std::move(p.drives));
    gApp.pSelectedDrive = selected;
    if (fat) {
        KeepOnAppThread(fat.get());
        gApp.pFatFileSys.Reset(fat.release());
    }
    if (exfat) {
        KeepOnAppThread(exfat.get());
        gApp.pExFatFileSys.Reset(exfat.release());
    }
    if (nt) {
        KeepOnAppThread(nt.get());
        gApp.pNtfsFileSys.Reset(nt.release());
    }
    if (ext) {
        KeepOnAppThread(ext.get());
        gApp.pLinuxFileSys.Reset(ext.release());
    }
    if (hfs) {
        KeepOnAppThread(hfs.get());
        gApp.pMacFileSys.Reset(hfs.release());
    }
    if (apfs) {
        KeepOnAppThread(apfs.get());
        gApp.pApfsFileSys.Reset(apfs.release());
    }
    if (btrfs) {
        KeepOnAppThread(btrfs.get());
        gApp.pBtrfsFileSys.Reset(btrfs.release());
    }
    if (cloud) {
        KeepOnAppThread(cloud.get());
        EnsureForensicCloudParser()->AdoptStreams(cloud->SourcePath(), cloud->Streams());
        gApp.pCloudFileSys.Reset(cloud.release());
    }
    LoadedSource() = std::move(ntSource);

    // 4. The found list, through the record intake. Each file's size is
    // checked against the volume the reader found again.
    const ScannerCode code = CodeOfKind(p.kind);
    const uint64_t volumeBytes = ReaderVolumeBytes(uint8_t(p.kind));
    if (options.progressMaximum)
        options.progressMaximum(p.entryCount);
    bool rootMade = false;
    uint32_t counter = 1;
    for (LoadedFoundEntry& e : p.entries) {
        if (options.stopRequested && options.stopRequested())
            break;
        const bool folder = e.rec.bAttributes & kFoundAttrFolder;
        if (!rootMade) {
            // The first folder is the scan's root; records before it have
            // no place in the tree.
            if (!folder)
                continue;
            FoundFileRecord* root = ResultSink::Instance().CreateRootItem(code, e.name);
            if (!root)
                break;
            root->bCheckClassic = e.rec.bCheckClassic;
            root->bCheckFileList = e.rec.bCheckFileList;
            ResultSink::Instance().SetFolderTreeTop(root->dwOwnId);
            rootMade = true;
            ++result.filed;
            continue;
        }
        FoundFileRecord rec = e.rec;
        if (!folder && (rec.nSize < 0 || (volumeBytes && uint64_t(rec.nSize) > volumeBytes)))
            ++result.damagedSizes;
        rec.pExtraData = CopyBlock(e.hfsInfo);
        rec.pFragments = CopyBlock(e.fragments);
        FoundFileRecord* stored = BuildFileTypeTree(&rec, e.name, code, false);
        if (!stored) {
            free(rec.pExtraData);
            free(rec.pFragments);
            continue;
        }
        // The check state the user left is part of the saved scan.
        stored->bCheckClassic = e.rec.bCheckClassic;
        ++result.filed;
        if (counter % 100 == 0) {
            if (options.info)
                options.info(QString::number(counter) + QLatin1Char(' ') + ScanInfoTr("Entries Found"));
            if (options.progress)
                options.progress(counter);
        }
        ++counter;
    }
    ResultSink::Instance().Flush();
    result.loaded = true;
    return result;
}

ScanInfoLoadResult ReadScanInfoFile(const QString& path, const ScanInfoLoadOptions& options)
{
    ScanInfoLoadResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = ScanInfoTr("Error in Scan File") + QStringLiteral(": ") + file.errorString();
        return result;
    }
    const qint64 size = file.size();
    const uint8_t* data = size > 0 ? file.map(0, size) : nullptr;
    QByteArray copy;
    if (!data && size > 0) {
        copy = file.readAll();
        if (copy.size() != size) {
            result.error = ScanInfoTr("Error in Scan File") + QStringLiteral(": ") + file.errorString();
            return result;
        }
        data = reinterpret_cast<const uint8_t*>(copy.constData());
    }
    ParsedScanInfo parsed;
    if (!ParseScanInfo(data, size_t(std::max<qint64>(size, 0)), &parsed, &result.error))
        return result;
    return LoadScanInfo(parsed, options);
}

} // namespace scaninfo
