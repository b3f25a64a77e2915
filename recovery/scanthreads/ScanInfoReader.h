#pragma once
// Reading a scan-information file (ScanInfoFile.h) back into the program's
// scan state, in two steps:
//   1. ParseScanInfo checks the whole file and takes it apart in memory:
//      header, second block, the file-system part, the drive records, the
//      selected source and every found record. Every count, offset and
//      length is bounded by the file's size before it is used; records read
//      back keep no pointer from the file. A damaged file gives a clear
//      error and nothing else.
//   2. LoadScanInfo restores the scanner of the file's kind (it finds the
//      source again through the shared source lookup), and only when that
//      succeeded replaces the program's state: the drive list and the
//      selected source, and the found list, rebuilt through the record
//      intake as after a scan.
// So a damaged file, or one whose source is missing, loads nothing half-way.
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/scanthreads/ScanInfoFile.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

namespace scaninfo {

struct LoadedFoundEntry {
    FoundFileRecord rec;   // pointer fields zero
    QString name;
    QByteArray hfsInfo;    // 168 bytes when the entry carries the block
    QByteArray fragments;  // 16 bytes when the entry carries the block
};

// A file taken apart. Owns the drive records it read until LoadScanInfo
// takes them over.
struct ParsedScanInfo {
    ParsedScanInfo() = default;
    ~ParsedScanInfo();
    ParsedScanInfo(const ParsedScanInfo&) = delete;
    ParsedScanInfo& operator=(const ParsedScanInfo&) = delete;

    ScanInfoHeader header{};
    ScanInfoSourceBlock block{};
    WriterKind kind = WriterKind::None;
    uint32_t sectorUnit = 1;
    bool formatVariant2 = false;
    uint32_t entryCount = 0;      // header 105, the progress maximum
    DriveList drives;             // the drive records, in file order
    DriveNode* selected = nullptr; // the selected source (not in drives)
    std::vector<LoadedFoundEntry> entries;
    QByteArray fsPart;            // the file-system part (HFS+, APFS, ext, Btrfs)
};

// False (with a translated reason) for a file that is not a scan-information
// file, one of a kind this program does not read, or one that is damaged.
bool ParseScanInfo(const uint8_t* data, size_t size, ParsedScanInfo* out, QString* error);

struct ScanInfoLoadOptions {
    ScanSourceEnvironment env;     // where the source is looked for
    std::function<bool()> stopRequested;
    std::function<void(uint32_t)> progressMaximum;
    std::function<void(uint32_t)> progress;       // entries, every 100
    std::function<void(const QString&)> info;    // "<n> Entries Found"
    // Unlocks the saved BitLocker volume again (the page asks for the key);
    // without it such a scan is not loaded.
    std::function<bool(VolumeRecord* volume, QString* error)> unlockBitLocker;
    // The same with the restored node (its kind and backing file say where
    // the volume's bytes lie); used when unlockBitLocker is not set.
    std::function<bool(DriveNode* node, QString* error)> unlockBitLockerNode;
    // The password of a saved scan's encrypted APFS volume (asked again on
    // resume; never stored in the file). Used once and not kept.
    QString apfsPassword;
};

struct ScanInfoLoadResult {
    bool loaded = false;
    bool sourceUnavailable = false; // the scanner could not find the source again
    bool formatVariant2 = false;    // header byte 1 is 2
    QString error;
    uint32_t filed = 0;             // records in the found list (the root included)
    // Files whose saved size is negative or more than their volume holds:
    // damaged records. They stay listed as saved; saving one writes no more
    // than its data on the volume and reports it as damaged.
    uint32_t damagedSizes = 0;
};

// Restores and installs a parsed file (see above). The drive records of
// parsed are taken over on success. The previous results, drive list and
// scanners are replaced only on success.
ScanInfoLoadResult LoadScanInfo(ParsedScanInfo& parsed, const ScanInfoLoadOptions& options);

// Both steps on a file.
ScanInfoLoadResult ReadScanInfoFile(const QString& path, const ScanInfoLoadOptions& options);

// Drops what the last load attached besides the scanners (the byte source
// the NTFS, ext, HFS+, APFS or Btrfs scanner reads).
void ReleaseLoadedScanSource();

} // namespace scaninfo
