// ambergleam-probe scan IMAGE [--deep] [--folder=PATH]: scans the volume of an
// image, or each volume of a disk image (MBR or GPT), with the reader of its
// file system and prints the found-list dump of each
// (recovery/scan/FoundListDump.h: volume, path, size, deleted, sha256 of the
// data a save would write); a line of counts per volume goes to standard
// error.
//
// Readers are picked from the table below by what the first sector of a
// volume shows; a reader added later needs one detection function and one
// scan function in that table.
#include "tests/tools/ambergleam-probe/ProbeCommand.h"

#include "platform/Endian.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/fat/ExFatOnDisk.h"
#include "recovery/fs/fat/FatOnDisk.h"
#include "recovery/fs/fat/FatSource.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/scan/FoundList.h"
#include "recovery/scan/ResultSink.h"
#include "tests/tools/ambergleam-probe/ProbeFoundDump.h"
#include "recovery/fs/ntfs/NTFileSys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using fatfs::FatSource;

struct VolumeSlot {
    uint64_t start = 0; // bytes
    uint64_t length = 0;
};

struct ScanReport {
    size_t filed = 0;
    fatfs::FatScanStats stats;
    int dumpResult = 1;
};

// --folder=PATH: only that folder of the volume and what lies below it.
QString g_chosenFolder;

// Runs a scanner into the found list (emptied first) and writes the dump;
// the scanner stays alive for the dump, which reads every file through it.
template <typename Scanner, typename ReadFn>
ScanReport ScanAndDump(Scanner& scanner, ScannerCode code, FatSource& source, const VolumeSlot& slot, bool deep, ReadFn read)
{
    ScanReport r;
    FreeFoundList();
    if (!scanner.InitScanSource(&source, slot.start, slot.length))
        return r;
    FoundListIntake intake(code, QStringLiteral("Volume at sector %1").arg(slot.start / 512));
    r.filed = !g_chosenFolder.isEmpty() ? scanner.ScanSpecificFolder(g_chosenFolder, intake)
              : deep                   ? scanner.StartDeepScan(intake)
                                       : scanner.StartQuickScan(intake);
    ResultSink::Instance().Flush();
    const FoundDataReader reader = [&](const FoundFileRecord& rec, QCryptographicHash& hash) {
        return read(rec, [&](const char* p, size_t n) {
            hash.addData(p, int(n));
            return true;
        });
    };
    r.dumpResult = ProbeWriteFoundDump(slot.start / 512, reader);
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

ScanReport ScanFat(FatSource& source, const VolumeSlot& slot, bool deep)
{
    CDosPartition scanner;
    ScanReport r = ScanAndDump(scanner, ScannerCode::Fat, source, slot, deep, [&](const FoundFileRecord& rec, const Consume& f) {
        return scanner.ReadFileForHash(FoundListIntake::FromRecord(rec), f);
    });
    r.stats = scanner.Stats();
    return r;
}

ScanReport ScanExFat(FatSource& source, const VolumeSlot& slot, bool deep)
{
    CexFAT scanner;
    ScanReport r = ScanAndDump(scanner, ScannerCode::ExFat, source, slot, deep, [&](const FoundFileRecord& rec, const Consume& f) {
        return scanner.HashFileData(FoundListIntake::FromRecord(rec), f);
    });
    r.stats = scanner.Stats();
    return r;
}

bool DetectNtfs(const uint8_t* sector) { return std::memcmp(sector + 3, "NTFS    ", 8) == 0; }

// Whether MFT records ("FILE0") lie on sector boundaries in the first 64 MiB
// of a volume: an NTFS volume whose two boot sectors are gone.
bool HasMftRecordsNearStart(FatSource& source, const VolumeSlot& slot)
{
    constexpr uint64_t kLook = 64u << 20, kChunk = 1u << 20;
    std::vector<uint8_t> buf(kChunk);
    const uint64_t end = std::min<uint64_t>(slot.length, kLook);
    for (uint64_t at = 0; at < end; at += kChunk) {
        const size_t n = size_t(std::min<uint64_t>(kChunk, end - at));
        if (!source.ReadAt(slot.start + at, buf.data(), n))
            continue;
        for (size_t off = 0; off + 5 <= n; off += 512)
            if (std::memcmp(buf.data() + off, "FILE0", 5) == 0)
                return true;
    }
    return false;
}

ScanReport ScanNtfs(FatSource& source, const VolumeSlot& slot, bool deep)
{
    NTFileSys scanner;
    ScanReport r = ScanAndDump(scanner, ScannerCode::Ntfs, source, slot, deep, [&](const FoundFileRecord& rec, const Consume& f) {
        return scanner.ReadFileData(rec.dwOwnId, f);
    });
    const ntfs::NtfsScanStats& st = scanner.Stats();
    r.stats.skippedEntries = st.recordsSkipped;
    r.stats.readErrors = st.readErrors;
    r.stats.chainsCut = st.runListsCut;
    return r;
}

struct VolumeScanner {
    const char* fileSystem;
    bool (*detect)(const uint8_t* firstSector);
    ScanReport (*scan)(FatSource& source, const VolumeSlot& slot, bool deep);
};

const VolumeScanner kScanners[] = {
    {"exFAT", DetectExFat, ScanExFat},
    {"FAT", DetectFat, ScanFat},
    {"NTFS", DetectNtfs, ScanNtfs},
};

// Partitions of an MBR or GPT disk image; empty when the image is a volume.
std::vector<VolumeSlot> Partitions(FatSource& source)
{
    std::vector<VolumeSlot> volumes;
    uint8_t mbr[512];
    if (!source.ReadAt(0, mbr, 512) || mbr[510] != 0x55 || mbr[511] != 0xAA)
        return volumes;
    if (DetectFat(mbr) || DetectExFat(mbr) || std::memcmp(mbr + 3, "NTFS    ", 8) == 0)
        return volumes;
    const uint64_t size = source.Size();
    if (mbr[446 + 4] == 0xEE) {
        uint8_t hdr[512];
        if (!source.ReadAt(512, hdr, 512) || std::memcmp(hdr, "EFI PART", 8) != 0)
            return volumes;
        const uint64_t entriesLba = platform::LoadLE64(hdr + 72);
        const uint32_t count = std::min<uint32_t>(platform::LoadLE32(hdr + 80), 256);
        const uint32_t entrySize = platform::LoadLE32(hdr + 84);
        if (entrySize < 128 || entrySize > 1024)
            return volumes;
        std::vector<uint8_t> entry(entrySize);
        for (uint32_t i = 0; i < count; ++i) {
            if (!source.ReadAt(entriesLba * 512 + uint64_t(i) * entrySize, entry.data(), entrySize))
                break;
            const uint64_t first = platform::LoadLE64(entry.data() + 32);
            const uint64_t last = platform::LoadLE64(entry.data() + 40);
            bool empty = true;
            for (int k = 0; k < 16; ++k)
                empty = empty && entry[size_t(k)] == 0;
            if (!empty && first && last >= first && first * 512 < size)
                volumes.push_back(VolumeSlot{first * 512, (last - first + 1) * 512});
        }
        return volumes;
    }
    for (int i = 0; i < 4; ++i) {
        const uint8_t* e = mbr + 446 + 16 * i;
        const uint64_t first = platform::LoadLE32(e + 8);
        const uint64_t count = platform::LoadLE32(e + 12);
        if (e[4] != 0 && e[4] != 0x05 && e[4] != 0x0F && first && count && first * 512 < size)
            volumes.push_back(VolumeSlot{first * 512, count * 512});
    }
    return volumes;
}

int RunScan(const QStringList& args)
{
    QString path;
    bool deep = false;
    for (const QString& a : args) {
        if (a == QLatin1String("--deep"))
            deep = true;
        else if (a.startsWith(QLatin1String("--folder=")))
            g_chosenFolder = a.mid(9);
        else if (path.isEmpty())
            path = a;
        else
            return 2;
    }
    if (path.isEmpty()) {
        ProbeErr(QStringLiteral("usage: scan IMAGE [--deep] [--folder=PATH]"));
        return 2;
    }
    fatfs::FileFatSource source;
    if (!source.Open(path)) {
        ProbeErr(QStringLiteral("scan: cannot open %1: %2").arg(path, source.ErrorString()));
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
    std::vector<VolumeSlot> volumes = Partitions(source);
    const bool disk = !volumes.empty();
    if (!disk)
        volumes.push_back(VolumeSlot{0, source.Size()});
    int scanned = 0;
    for (size_t v = 0; v < volumes.size(); ++v) {
        uint8_t sector[512];
        source.ReadAt(volumes[v].start, sector, 512);
        const VolumeScanner* chosen = nullptr;
        for (const VolumeScanner& s : kScanners)
            if (s.detect(sector)) {
                chosen = &s;
                break;
            }
        // exFAT keeps a backup boot region 12 sectors on.
        uint8_t backup[512];
        if (!chosen && source.ReadAt(volumes[v].start + 12 * 512, backup, 512) && DetectExFat(backup))
            chosen = &kScanners[0];
        // NTFS keeps its backup boot sector in the volume's last sector.
        if (!chosen && volumes[v].length >= 1024
            && source.ReadAt(volumes[v].start + volumes[v].length - 512, backup, 512) && DetectNtfs(backup))
            chosen = &kScanners[2];
        // Both NTFS boot sectors gone: a deep scan finds the MFT records
        // that lie near the start.
        if (!chosen && deep && HasMftRecordsNearStart(source, volumes[v]))
            chosen = &kScanners[2];
        // A volume whose boot sector is gone: the FAT reader's quick scan
        // turns into its deep scan, which looks for directory remains.
        if (!chosen)
            chosen = &kScanners[1];
        const QString where = QStringLiteral("volume %1 at %2").arg(v).arg(volumes[v].start);
        ProbeErr(QStringLiteral("# %1: %2%3").arg(where, QLatin1String(chosen->fileSystem), deep ? QStringLiteral(" deep") : QString()));
        const ScanReport r = chosen->scan(source, volumes[v], deep);
        ProbeErr(QStringLiteral("# entries %1 skipped %2 badchecksums %3 readerrors %4 chainscut %5")
                     .arg(r.filed).arg(r.stats.skippedEntries).arg(r.stats.badChecksums)
                     .arg(r.stats.readErrors).arg(r.stats.chainsCut));
        if (r.dumpResult != 0)
            return 1;
        ++scanned;
    }
    FreeFoundList();
    if (typesLoaded)
        FreeFileTypeLists();
    return scanned ? 0 : 1;
}

const ProbeCommandRegistrar kScanRegistrar({"scan", "IMAGE [--deep]  found list of the volume(s) of an image", RunScan});

} // namespace
