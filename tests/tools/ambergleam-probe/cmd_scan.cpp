// ambergleam-probe scan IMAGE... [--deep] [--folder=PATH] [--save-scan=FILE]:
// scans the volume of an image, or each volume of a disk image, with the
// reader of its file system and prints the found-list dump of each
// (recovery/foundlist/FoundListDump.h: volume, path, size, deleted, sha256 of the
// data a save would write); a line of counts per volume goes to standard
// error. --save-scan writes the scan of the first volume into a
// scan-information file, as the program saves a scan of that volume opened
// from its image file.
//
// The image is opened as the program opens it: mapped as a disk, read
// through its container (raw, split raw, E01, AFF, VMDK, VDI, VHD, VHDX),
// its volumes taken from the drive list, each read through the byte source
// of its node. Several IMAGEs are mapped as disks 0, 1, ... together: the
// RAID sets, logical volumes and dynamic volumes assembled from them are
// scanned (the first IMAGE alone names a saved scan's source). With
// --password, --recovery-key or --bek the BitLocker volumes are unlocked
// first and their decrypted bytes scanned.
//
// Readers are picked from the table below by what the first sector of a
// volume shows; a reader added later needs one detection function and one
// scan function in that table.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"
#include "tests/tools/ambergleam-probe/ProbeBitLocker.h"

#include "platform/DeviceRegistry.h"
#include "platform/SystemInfo.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/fat/ExFatOnDisk.h"
#include "recovery/fs/fat/FatOnDisk.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/tools/ambergleam-probe/ProbeFoundDump.h"
#include "tests/tools/ambergleam-probe/ProbeBtrfs.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/scanthreads/ScanInfoFile.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "tests/tools/ambergleam-probe/ProbeExt.h"
#include "tests/tools/ambergleam-probe/ProbeOptical.h"
#include "tests/tools/ambergleam-probe/ProbeCloud.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct VolumeSlot {
    uint64_t start = 0; // bytes, inside the volume's byte source (always 0)
    uint64_t length = 0;
    uint64_t firstSector = 0; // of the volume on its disk, 512-byte units
    uint8_t bitLocker = 0;    // an unlocked BitLocker volume (read decrypted)
    uint8_t clearKey = 0;     // which carries a clear key
};

struct ScanReport {
    bool accepted = false; // the reader took the volume
    size_t filed = 0;
    fatfs::FatScanStats stats;
    int dumpResult = 1;
};

// --folder=PATH: only that folder of the volume and what lies below it.
QString g_chosenFolder;
// --save-scan=FILE, the image, and whether the scan was saved (or failed to).
QString g_saveScanPath;
QString g_imagePath;
bool g_saveDone = false;
bool g_saveFailed = false;

void PutSaveScanner(CDosPartition& s, scaninfo::ScanInfoSaveInput* in) { in->kind = scaninfo::WriterKind::Fat; in->fat = &s; }
void PutSaveScanner(CexFAT& s, scaninfo::ScanInfoSaveInput* in) { in->kind = scaninfo::WriterKind::ExFat; in->exfat = &s; }
void PutSaveScanner(NTFileSys& s, scaninfo::ScanInfoSaveInput* in) { in->kind = scaninfo::WriterKind::Ntfs; in->ntfs = &s; }
void PutSaveScanner(LinuxFileSys& s, scaninfo::ScanInfoSaveInput* in) { in->kind = scaninfo::WriterKind::Ext; in->ext = &s; }
bool g_deepScan = false;

// Writes the scan file the --save-scan option names and reports the outcome.
void WriteProbeScanFile(scaninfo::ScanInfoSaveInput& in)
{
    in.sourcePath = QFileInfo(g_imagePath).absoluteFilePath();
    in.sourceIsFile = true;
    in.foundBytes = gApp.nFoundBytes.load();
    in.entryCount = gApp.nFoundEntries.load();
    const scaninfo::SaveResult r = scaninfo::WriteScanInfoFile(in, g_saveScanPath);
    if (r.outcome != scaninfo::SaveOutcome::Saved) {
        ProbeErr(QStringLiteral("scan: the scan could not be saved: %1").arg(r.error));
        g_saveFailed = true;
    } else {
        ProbeErr(QStringLiteral("# saved %1 records into %2").arg(r.recordsWritten).arg(g_saveScanPath));
    }
}

// The scan of the volume at slot, saved as a scan of the volume opened from
// the image file: one file-backed volume node (a volume of an image, or the
// image itself when it is the volume) in a drive list of its own. volume
// (when given) completes the node's record (an APFS volume's index).
void SaveScanInput(scaninfo::ScanInfoSaveInput in, const VolumeSlot& slot, uint8_t family,
                   const std::function<void(VolumeRecord*)>& volume = nullptr)
{
    g_saveDone = true;
    DriveList list;
    VolumeRecord* v = NewVolumeRecord();
    const DriveNodeKind kind = slot.firstSector ? DriveNodeKind::ImageVolume : DriveNodeKind::ForensicVolume;
    DriveNode* node = NewDriveNode(kind, 257, v);
    AppendDriveNode(list, node);
    SetBackingPath(node, QFileInfo(g_imagePath).absoluteFilePath());
    v->firstSector = slot.firstSector;
    v->sectorCount = slot.length / 512;
    v->lastSector = slot.firstSector + v->sectorCount - 1;
    v->family = family;
    v->sectorSizeFactor = 1;
    // A BitLocker volume is saved as one: its key is asked again on resume
    // (the unlock context itself never reaches the file).
    v->bitLockerFlag = slot.bitLocker;
    v->bitLockerContext[offsetof(BitLockerContext, clearKeyPresent)] = slot.clearKey;
    if (volume)
        volume(v);
    in.deepScan = g_deepScan;
    in.driveList = list.head;
    in.selected = node;
    in.volumeStartSector = slot.firstSector;
    WriteProbeScanFile(in);
    FreeDriveList(list);
}

template <typename Scanner>
void SaveScan(Scanner& scanner, const VolumeSlot& slot, uint8_t family)
{
    scaninfo::ScanInfoSaveInput in;
    PutSaveScanner(scanner, &in);
    SaveScanInput(in, slot, family);
}

uint8_t FamilyOf(ScannerCode code)
{
    switch (code) {
    case ScannerCode::ExFat: return uint8_t(VolumeFamily::ExFat);
    case ScannerCode::Ntfs: return uint8_t(VolumeFamily::Ntfs);
    case ScannerCode::Ext: return uint8_t(VolumeFamily::Ext);
    case ScannerCode::HfsPlus: return uint8_t(VolumeFamily::HfsPlus);
    case ScannerCode::Apfs: return uint8_t(VolumeFamily::Apfs);
    case ScannerCode::Btrfs: return uint8_t(VolumeFamily::Btrfs);
    default: return uint8_t(VolumeFamily::Fat);
    }
}

// Whether the dump may read a scanner's found files from several threads at
// once: only the readers made for it say so.
template <typename Scanner>
bool ReadsFromSeveralThreads(const Scanner&)
{
    return false;
}
bool ReadsFromSeveralThreads(const LinuxFileSys& scanner) { return scanner.ReadsFromSeveralThreads(); }

// The digests a scanner makes while it scans, for the readers that can:
// started before the scan, taken by the dump after it.
template <typename Scanner>
void StartScanDigests(Scanner&)
{
}
void StartScanDigests(LinuxFileSys& scanner)
{
    // The walk keeps one processor busy; the others digest.
    scanner.DigestFilesDuringScan(std::min(platform::UsableProcessors() - 1, 8));
}
template <typename Scanner>
FoundDigestOf FinishScanDigests(Scanner&)
{
    return nullptr;
}
FoundDigestOf FinishScanDigests(LinuxFileSys& scanner)
{
    scanner.FinishScanDigests();
    return [&scanner](const FoundFileRecord& rec) { return scanner.ScanDigestOf(rec); };
}
template <typename Scanner>
void EndScanDigests(Scanner&)
{
}
void EndScanDigests(LinuxFileSys& scanner) { scanner.EndScanDigests(); }

// Runs a scanner into the found list (emptied first) and writes the dump;
// the scanner stays alive for the dump, which reads every file through it.
template <typename Scanner, typename ReadFn>
ScanReport ScanAndDump(Scanner& scanner, ScannerCode code, ByteSource& source, const VolumeSlot& slot, bool deep, ReadFn read)
{
    ScanReport r;
    FreeFoundList();
    if (!scanner.InitScanSource(&source, slot.start, slot.length))
        return r;
    r.accepted = true;
    FoundListIntake intake(code, QStringLiteral("Volume at sector %1").arg(slot.firstSector));
    StartScanDigests(scanner);
    r.filed = !g_chosenFolder.isEmpty() ? scanner.ScanSpecificFolder(g_chosenFolder, intake)
              : deep                   ? scanner.StartDeepScan(intake)
                                       : scanner.StartQuickScan(intake);
    ResultSink::Instance().Flush();
    const FoundDigestOf digestOf = FinishScanDigests(scanner);
    if (!g_saveScanPath.isEmpty() && !g_saveDone)
        SaveScan(scanner, slot, FamilyOf(code));
    const FoundDataReader reader = [&](const FoundFileRecord& rec, FileHash& hash) {
        return read(rec, [&](const char* p, size_t n) {
            hash.AddData(p, n);
            return true;
        });
    };
    r.dumpResult = ProbeWriteFoundDump(slot.firstSector, reader, ReadsFromSeveralThreads(scanner), digestOf);
    EndScanDigests(scanner); // before the counts are read
    return r;
}

bool DetectFat(const uint8_t* sector)
{
    fatfs::FatGeometry g;
    return std::memcmp(sector + 3, "EXFAT   ", 8) != 0 && std::memcmp(sector + 3, "NTFS    ", 8) != 0
        && fatfs::ParseFatBootSector(sector, 512, 0, &g) == fatfs::BootVerdict::Plausible;
}

bool DetectExFat(const uint8_t* sector) { return std::memcmp(sector + 3, "EXFAT   ", 8) == 0; }

using Consume = std::function<bool(const char*, size_t)>;

ScanReport ScanFat(ByteSource& source, const VolumeSlot& slot, bool deep)
{
    CDosPartition scanner;
    ScanReport r =
        ScanAndDump(scanner, ScannerCode::Fat, source, slot, deep, [&](const FoundFileRecord& rec, const Consume& f) {
            return scanner.ReadFoundEntry(FoundListIntake::FromRecord(rec), f);
        });
    r.stats = scanner.Stats();
    return r;
}

ScanReport ScanExFat(ByteSource& source, const VolumeSlot& slot, bool deep)
{
    CexFAT scanner;
    ScanReport r =
        ScanAndDump(scanner, ScannerCode::ExFat, source, slot, deep, [&](const FoundFileRecord& rec, const Consume& f) {
            return scanner.ReadFoundEntry(FoundListIntake::FromRecord(rec), f);
        });
    r.stats = scanner.Stats();
    return r;
}

bool DetectNtfs(const uint8_t* sector) { return std::memcmp(sector + 3, "NTFS    ", 8) == 0; }

// Whether MFT records ("FILE0") lie on sector boundaries in the first 64 MiB
// of a volume: an NTFS volume whose two boot sectors are gone.
bool HasMftRecordsNearStart(ByteSource& source, const VolumeSlot& slot)
{
    constexpr uint64_t kLook = 64u << 20, kChunk = 1u << 20;
    std::vector<uint8_t> buf(kChunk);
    const uint64_t end = std::min<uint64_t>(slot.length, kLook);
    for (uint64_t at = 0; at < end; at += kChunk) {
        const size_t n = size_t(std::min<uint64_t>(kChunk, end - at));
        if (!source.ReadExact(slot.start + at, buf.data(), n))
            continue;
        for (size_t off = 0; off + 5 <= n; off += 512)
            if (std::memcmp(buf.data() + off, "FILE0", 5) == 0)
                return true;
    }
    return false;
}

ScanReport ScanNtfs(ByteSource& source, const VolumeSlot& slot, bool deep)
{
    NTFileSys scanner;
    ScanReport r = ScanAndDump(scanner, ScannerCode::Ntfs, source, slot, deep, [&](const FoundFileRecord& rec, const Consume& f) {
        // A file read only in part (the rest fed as zeros) has no digest.
        bool complete = false;
        return scanner.ReadFileData(rec.dwOwnId, f, &complete) && complete;
    });
    const ntfs::NtfsScanStats& st = scanner.Stats();
    r.stats.skippedEntries = st.recordsSkipped;
    r.stats.readErrors = st.readErrors;
    r.stats.chainsCut = st.runListsCut;
    return r;
}

// ---- ext2/3/4 (recognised in cmd_scan_ext.cpp) ----
bool DetectExtNever(const uint8_t*) { return false; } // the superblock lies past the first sector

ScanReport ScanExt(ByteSource& source, const VolumeSlot& slot, bool deep)
{
    LinuxFileSys scanner;
    ScanReport r = ScanAndDump(scanner, ScannerCode::Ext, source, slot, deep, [&](const FoundFileRecord& rec, const Consume& f) {
        // A file read only in part (a deleted file whose map is gone) has no digest.
        bool complete = false;
        return scanner.ReadFileData(rec, f, &complete) && complete;
    });
    const extfs::ExtScanStats& st = scanner.Stats();
    r.accepted = r.accepted && scanner.Super().blockSize != 0;
    r.stats.skippedEntries = st.badDirRecords + st.unreadableInodes;
    r.stats.readErrors = st.readErrors;
    r.stats.chainsCut = st.damagedMaps + st.loopsCut;
    return r;
}
// ---- end of ext2/3/4 ----
} // namespace
// APFS containers (cmd_scan_apfs.cpp): every volume of the container.
bool ProbeDetectApfs(const uint8_t* sector);
int ProbeScanApfs(ByteSource& source, uint64_t firstSector, uint64_t length, bool deep, size_t* filed);
bool ProbeIsApfsByCheckpoint(ByteSource& source, uint64_t start, uint64_t length);
namespace {
bool DetectApfs(const uint8_t* sector) { return ProbeDetectApfs(sector); }
ScanReport ScanApfs(ByteSource& source, const VolumeSlot& slot, bool deep)
{
    ScanReport r;
    // A container that cannot be read is refused, not dumped empty.
    const int rc = ProbeScanApfs(source, slot.firstSector, slot.length, deep, &r.filed);
    r.accepted = rc >= 0;
    r.dumpResult = rc;
    return r;
}

struct VolumeScanner {
    const char* fileSystem;
    bool (*detect)(const uint8_t* firstSector);
    ScanReport (*scan)(ByteSource& source, const VolumeSlot& slot, bool deep);
};

// ---- HFS+, HFSX and HFS (cmd_scan_hfs.cpp): told by the header at byte 1024 ----
} // namespace
bool ProbeIsHfsVolume(ByteSource& source, uint64_t start, uint64_t length);
int ProbeScanHfsVolume(ByteSource& source, uint64_t start, uint64_t length, uint64_t firstSector, bool deep,
                       bool* accepted, size_t* filed);
namespace {
ScanReport ScanHfs(ByteSource& source, const VolumeSlot& slot, bool deep)
{
    ScanReport r;
    r.dumpResult = ProbeScanHfsVolume(source, slot.start, slot.length, slot.firstSector, deep, &r.accepted, &r.filed);
    return r;
}
const VolumeScanner kHfsScanner{"HFS", nullptr, ScanHfs};
// ---- end of HFS ----

const VolumeScanner kScanners[] = {
    {"exFAT", DetectExFat, ScanExFat},
    {"FAT", DetectFat, ScanFat},
    {"NTFS", DetectNtfs, ScanNtfs},
    {"ext", DetectExtNever, ScanExt},
    {"APFS", DetectApfs, ScanApfs},
};

// The reader that the volume's boot sectors name: the first sector, the
// exFAT backup boot region 12 sectors on, the NTFS backup boot sector in the
// volume's last sector. Null when none does.
const VolumeScanner* ReaderOfBootSectors(ByteSource& source, const VolumeSlot& slot)
{
    uint8_t sector[512];
    if (source.ReadExact(slot.start, sector, 512))
        for (const VolumeScanner& s : kScanners)
            if (s.detect(sector))
                return &s;
    if (ProbeIsHfsVolume(source, slot.start, slot.length))
        return &kHfsScanner;
    uint8_t backup[512];
    if (source.ReadExact(slot.start + 12 * 512, backup, 512) && DetectExFat(backup))
        return &kScanners[0];
    if (slot.length >= 1024 && source.ReadExact(slot.start + slot.length - 512, backup, 512) && DetectNtfs(backup))
        return &kScanners[2];
    if (ProbeIsExtVolume(source, slot.start, slot.length))
        return &kScanners[3];
    if (ProbeIsApfsByCheckpoint(source, slot.start, slot.length))
        return &kScanners[4];
    return nullptr;
}

struct OpenVolume {
    std::unique_ptr<ByteSource> bytes;
    VolumeSlot slot;
};

// The volumes of the image as the drive list shows them: one per distinct
// window of a volume node that a reader's boot sector names. An image whose
// own first sector is a volume's boot sector, or whose list names no such
// volume, is one volume (a copy of one partition, perhaps with its boot
// sector gone).
std::vector<OpenVolume> ImageVolumes(const QStringList& paths, QString* error, bool* volumeFailed)
{
    std::vector<OpenVolume> volumes;
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(paths);
    const QString path = paths.value(0);
    registry.Refresh();
    DeviceLoadOptions options;
    options.smart = false;
    DriveList list = BuildDeviceLists(options);
    // With a key given, the BitLocker volumes are unlocked first and read
    // decrypted (ProbeBitLocker.h).
    if (ProbeKeyGiven()) {
        ProbeAddImageBitLockerVolumes(list, path);
        if (!ProbeUnlockVolumes(list, QStringLiteral("scan")))
            *volumeFailed = true;
    }
    const DriveNode* diskNode = nullptr;
    bool bareVolume = false;
    for (const DriveNode* n = list.head; n; n = n->next) {
        if (!n->record)
            continue;
        if (IsDiskKind(n->kind)) {
            if (!diskNode)
                diskNode = n;
            continue;
        }
        if (ProbeKeyGiven() && VolumeOf(n)->bitLockerFlag == 1) {
            DriveSourceWindow window;
            QString why;
            OpenVolume v;
            if (DescribeDriveSource(n, &window) && StoredBitLockerContext(VolumeOf(n)).fvek)
                v.bytes = OpenDriveByteSource(n, &why);
            if (v.bytes) {
                v.slot = VolumeSlot{0, v.bytes->Size(), window.start / 512};
                v.slot.bitLocker = 1;
                v.slot.clearKey = StoredBitLockerContext(VolumeOf(n)).clearKeyPresent;
                volumes.push_back(std::move(v));
            }
            continue; // a volume that stays locked has been told about
        }
        DriveSourceWindow window;
        if (!DescribeDriveSource(n, &window))
            continue;
        bool seen = false;
        for (const OpenVolume& v : volumes)
            seen = seen || (v.slot.firstSector * 512 == window.start && v.slot.length == window.length);
        if (seen)
            continue;
        QString why;
        OpenVolume v;
        v.bytes = OpenDriveByteSource(window, &why);
        if (!v.bytes) {
            ProbeErr(QStringLiteral("scan: volume at byte %1: %2").arg(window.start).arg(why));
            *volumeFailed = true;
            continue;
        }
        v.slot = VolumeSlot{0, v.bytes->Size(), window.start / 512};
        if (window.assembledId) {
            // A RAID set, logical volume or dynamic volume of the images:
            // scanned when a reader knows its file system.
            if (ReaderOfBootSectors(*v.bytes, v.slot) || ProbeIsBtrfsVolume(*v.bytes, 0, v.slot.length))
                volumes.push_back(std::move(v));
            continue;
        }
        if (window.start == 0)
            bareVolume = bareVolume || ReaderOfBootSectors(*v.bytes, v.slot);
        else if (ReaderOfBootSectors(*v.bytes, v.slot))
            volumes.push_back(std::move(v));
    }
    if (bareVolume || volumes.empty()) {
        volumes.clear();
        OpenVolume whole;
        whole.bytes = diskNode ? OpenDriveByteSource(diskNode, error) : nullptr;
        // Not listed: the container says why (a damaged or missing file).
        if (!diskNode && error && SharedFileSource(path, error))
            *error = QStringLiteral("the image is not listed as a disk");
        if (whole.bytes) {
            whole.slot = VolumeSlot{0, whole.bytes->Size(), 0};
            volumes.push_back(std::move(whole));
        }
    }
    FreeDriveList(list);
    return volumes;
}

int RunScan(const QStringList& args)
{
    QStringList paths;
    bool deep = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--deep"))
            deep = g_deepScan = true;
        else if (a.startsWith(QLatin1String("--folder=")))
            g_chosenFolder = a.mid(9);
        else if (a.startsWith(QLatin1String("--save-scan=")))
            g_saveScanPath = a.mid(12);
        else if (ProbeTakeKeyArgument(a))
            continue;
        else if (a.startsWith(QLatin1String("--")))
            return 2;
        else
            paths << a;
    }
    if (paths.isEmpty()) {
        ProbeErr(QStringLiteral("usage: scan IMAGE... [--deep] [--folder=PATH] [--save-scan=FILE] [--password=P|--recovery-key=K|--bek=FILE]"));
        return 2;
    }
    const QString path = paths.first();
    g_imagePath = path;
    // Optical discs (an ISO, a cue sheet, a drive): cmd_scan_optical.cpp.
    if (ProbeIsOpticalSource(path))
        return ProbeScanOptical(path, deep);
    // Cloud (logical) images: cmd_scan_cloud.cpp.
    if (ProbeIsCloudImage(path))
        return std::max(ProbeScanCloud(path), g_saveFailed ? 1 : 0);
    QString error;
    bool failed = false; // a volume could not be opened or scanned
    std::vector<OpenVolume> volumes = ImageVolumes(paths, &error, &failed);
    if (volumes.empty()) {
        ProbeErr(QStringLiteral("scan: cannot open %1: %2").arg(path, error));
        return 1;
    }
    // A deep scan carves free clusters when the file-type database lies
    // beside the executables.
    bool typesLoaded = false;
    if (deep) {
        const QString bin = QString::fromLocal8Bit(qgetenv("AG_BIN_DIR"));
        const QString db = QDir::cleanPath((bin.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin") : bin)
                                           + QStringLiteral("/HeaderFile64.cfg"));
        if (QFile::exists(db)) {
            gApp.nProductCode = kProductDataRecovery;
            gApp.strHeaderFilePath = db;
            FileTypeLoadReport report;
            LoadFileTypeSignatures(gApp, &report);
            typesLoaded = report.opened;
        }
    }
    int scanned = 0;
    for (size_t v = 0; v < volumes.size(); ++v) {
        ByteSource& source = *volumes[v].bytes;
        const VolumeSlot& slot = volumes[v].slot;
        // Btrfs keeps its superblock at 64 KiB: its reader (cmd_scan_btrfs.cpp)
        // takes the volume when a superblock copy is valid.
        if (ProbeIsBtrfsVolume(source, slot.start, slot.length)) {
            ProbeErr(QStringLiteral("# volume %1 at %2: Btrfs%3").arg(v).arg(slot.firstSector * 512).arg(deep ? QStringLiteral(" deep") : QString()));
            if (ProbeScanBtrfs(source, slot.start, slot.length, slot.firstSector, deep) != 0)
                failed = true;
            else
                ++scanned;
            continue;
        }
        const VolumeScanner* chosen = ReaderOfBootSectors(source, slot);
        // Both NTFS boot sectors gone: a deep scan finds the MFT records
        // that lie near the start.
        if (!chosen && deep && HasMftRecordsNearStart(source, slot))
            chosen = &kScanners[2];
        // Every Btrfs superblock copy gone: its leaves, bearing one
        // file-system id, still tell the volume (its scan goes deep).
        btrfs::TreeBlockSurvey survey;
        if (!chosen && BTRFS::SurveyTreeBlocks(source, slot.start, slot.length, &survey)) {
            ProbeErr(QStringLiteral("# volume %1 at %2: Btrfs deep (tree blocks)").arg(v).arg(slot.firstSector * 512));
            if (ProbeScanBtrfs(source, slot.start, slot.length, slot.firstSector, deep) != 0)
                failed = true;
            else
                ++scanned;
            continue;
        }
        // A volume whose boot sector is gone: the FAT reader's quick scan
        // turns into its deep scan, which looks for directory remains.
        if (!chosen)
            chosen = &kScanners[1];
        const QString where = QStringLiteral("volume %1 at %2").arg(v).arg(slot.firstSector * 512);
        ProbeErr(QStringLiteral("# %1: %2%3").arg(where, QLatin1String(chosen->fileSystem), deep ? QStringLiteral(" deep") : QString()));
        const ScanReport r = chosen->scan(source, slot, deep);
        // A volume that fails is told and the others are still scanned; the
        // exit status says whether any failed.
        if (!r.accepted) {
            ProbeErr(QStringLiteral("scan: %1: the %2 reader refused the volume (%3 bytes); skipped")
                         .arg(where, QLatin1String(chosen->fileSystem))
                         .arg(slot.length));
            failed = true;
            continue;
        }
        ProbeErr(QStringLiteral("# entries %1 skipped %2 badchecksums %3 readerrors %4 chainscut %5")
                     .arg(r.filed).arg(r.stats.skippedEntries).arg(r.stats.badChecksums)
                     .arg(r.stats.readErrors).arg(r.stats.chainsCut));
        if (r.dumpResult != 0) {
            ProbeErr(QStringLiteral("scan: %1: the found list could not be written").arg(where));
            failed = true;
            continue;
        }
        ++scanned;
    }
    FreeFoundList();
    if (typesLoaded)
        FreeFileTypeLists();
    return failed || g_saveFailed || scanned == 0 ? 1 : 0;
}

} // namespace

// The readers scanned outside this file (HFS, APFS, Btrfs) save their scan
// here when --save-scan asks for it: the first volume scanned only.
bool ProbeWantsSavedScan() { return !g_saveScanPath.isEmpty() && !g_saveDone; }

void ProbeSaveScan(scaninfo::ScanInfoSaveInput in, uint64_t firstSector, uint64_t length, ScannerCode code,
                   int apfsVolumeIndex)
{
    VolumeSlot slot{0, length, firstSector};
    SaveScanInput(in, slot, FamilyOf(code), [apfsVolumeIndex](VolumeRecord* v) {
        if (apfsVolumeIndex >= 0) {
            v->apfsFlag = 1;
            v->fileSystemIndex = decltype(v->fileSystemIndex)(apfsVolumeIndex);
        }
    });
}

void ProbeSaveScanOfNode(scaninfo::ScanInfoSaveInput in, const DriveNode* list, const DriveNode* node)
{
    g_saveDone = true;
    in.deepScan = true;
    in.driveList = list;
    in.selected = node;
    WriteProbeScanFile(in);
}

const ProbeCommand kProbeScan{"scan", "IMAGE... [--deep] [--save-scan=FILE] [--password=P|--recovery-key=K|--bek=FILE]  found list of the volume(s) of an image, or of the sets assembled from several", RunScan};
