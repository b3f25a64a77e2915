#pragma once
// What the UDF and HFS readers of a disc need of the optical scanner: the
// session being scanned and its sectors, the drive record, the running
// entry ids and counts, and where the volume item and the entries go. The
// scanner hands one down (CDFilesys::FilingForVolumeReader); the readers
// know nothing else of it.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QString>
#include <cstdint>
#include <cstring>
#include <functional>

namespace optical {

class DiscSectors;
struct DiscSessionRecord;
struct OpticalDriveRecord;

// A found record with every field zero, the start of each record a disc
// reader files.
inline FoundFileRecord BlankRecord()
{
    FoundFileRecord r;
    std::memset(&r, 0, sizeof r);
    return r;
}

// Attribute bits of optical entries.
constexpr uint8_t kOpticalAttrFolder = 0x10;
constexpr uint8_t kOpticalAttrFile = 0x20;
constexpr uint8_t kOpticalAttrAudio = 0x40;
constexpr uint8_t kOpticalAttrForm2 = 0x80;

// Volume kinds in the low four bits of the optical flags byte.
enum VolumeKind : uint8_t { kKindBoot = 0, kKindIso = 1, kKindJoliet = 2, kKindUdf = 3, kKindHfs = 4, kKindRockRidge = 6 };

struct OpticalScanStats {
    uint32_t unreadableSectors = 0;   // sectors that could not be read
    uint32_t brokenDirectories = 0;   // directories that failed to read or the test
    uint32_t recordsSkipped = 0;      // malformed directory or path-table records
    uint32_t cyclesCut = 0;           // directories met a second time
    uint32_t lostDirectories = 0;     // directories found by the sector search
    uint32_t rootsRebuilt = 0;        // volumes rebuilt from a root found by the search
    uint64_t rawSectorsRead = 0;      // pairs of sectors of the raw pass, times 2
    uint32_t udfExtentsPastPartition = 0;  // UDF extents outside their partition, skipped
    uint32_t udfEntriesMissing = 0;        // UDF names whose file entry cannot be read
    uint32_t hfsExtentsPastVolume = 0;     // HFS extents outside the volume, skipped
    uint32_t historyRecordsSkipped = 0;    // session-history records that end the walk unread
};

// The scanner's state and filing as the volume readers reach it.
struct VolumeFiling {
    DiscSessionRecord* session = nullptr;  // the session being scanned (a copy)
    DiscSectors* sectors = nullptr;        // the medium, read in user-data sectors
    OpticalDriveRecord* drive = nullptr;   // the chosen drive's record
    OpticalScanStats* stats = nullptr;
    uint32_t* nextEntryId = nullptr;       // the next own id of an entry
    const uint32_t* volumeId = nullptr;    // own id of the current volume item
    bool* udfHistoryWalked = nullptr;      // the older UDF volumes are walked once per scan
    // Files the volume item (label, kind, location); returns its own id.
    std::function<uint32_t(const QString& label, uint8_t kind, uint32_t location)> addVolumeItem;
    // Files a folder or file under the volume.
    std::function<void(FoundFileRecord& rec, const QString& name)> addEntry;
};

} // namespace optical
