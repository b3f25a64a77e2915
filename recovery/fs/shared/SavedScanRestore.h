#pragma once
// What the HFS+, APFS, ext and Btrfs readers share when a saved scan is
// taken back: the fields of the scan-information header record that every
// reader reads at the same place, the input the loader hands a reader's
// restore (its file-system part, the saved source node, the saved found
// entries) and the outcome it hands back (with the source opened again,
// whole, which the loader keeps alive while the scan is on show).
//
// Everything here comes from a file: a reader bounds every count and
// length by the bytes it was given.
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/ScanSourcePresence.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct VolumeRecord;

namespace savedscan {

// Header record offsets read by every reader.
constexpr size_t kRecordBytes = 2033;
constexpr size_t kDriveNumber = 2;
constexpr size_t kSectorUnit = 21;     // u32: bytes per sector / 512
constexpr size_t kFolderRecords = 61;  // u32: NTFS folder records in the part
constexpr size_t kSourceIsFile = 72;
constexpr size_t kVolumeStart = 73;    // u64 sector
constexpr size_t kLastSector = 81;     // u64
constexpr size_t kSectorCount = 89;    // u64
constexpr size_t kSourcePath = 368;    // UTF-16[520]
constexpr size_t kDiskModel = 888;
constexpr size_t kDiskSerial = 1016;
constexpr size_t kDiskExtra = 1144;
constexpr size_t kDiskValue = 1153;
constexpr size_t kSourceKind = 1157;
constexpr size_t kNasExtents = 1166;   // u32 (ext, Btrfs)
constexpr size_t kNasSelector = 1178;  // u8 (ext, Btrfs)
constexpr size_t kNoCheck = 1183;
constexpr size_t kVirtualDisk = 1188;
constexpr size_t kScanMode = 1267;     // 1 quick, 2 deep

constexpr size_t kNtfsFolderRecordBytes = 30;
constexpr size_t kNasExtentBytes = 5249;

uint8_t Get8(const uint8_t* h, size_t off);
uint16_t Get16(const uint8_t* h, size_t off);
uint32_t Get32(const uint8_t* h, size_t off);
uint64_t Get64(const uint8_t* h, size_t off);
void Put8(uint8_t* h, size_t off, uint8_t v);
void Put16(uint8_t* h, size_t off, uint16_t v);
void Put32(uint8_t* h, size_t off, uint32_t v);
void Put64(uint8_t* h, size_t off, uint64_t v);

// One saved found entry, as the reader's tables need it.
struct SavedEntry {
    uint32_t ownId = 0;
    uint8_t fsCode = 0;
    bool folder = false;
    int64_t size = 0;
    bool hasTimes = false;            // any of its four time values is set
    const uint8_t* hfsInfo = nullptr; // the entry's 168-byte block (HFS+), else null
};

struct RestoreInput {
    ScanSourceEnvironment env;
    const uint8_t* part = nullptr;   // the file-system part of the file
    size_t partBytes = 0;
    const VolumeRecord* selectedVolume = nullptr; // the saved source, when a volume
    std::vector<SavedEntry> entries;
};

struct RestoreResult {
    enum Outcome { Restored, Missing, Unreadable, Refused };
    Outcome outcome = Refused;
    QString error;                   // Refused: why; Missing: the hint
    QString path;                    // the file or device read again
    std::unique_ptr<ByteSource> source;
};

// The saved source of a header record.
SavedScanSource SavedSourceOf(const uint8_t* header);

// Looks for the saved source (ScanSourcePresence.h) and opens it again,
// whole: the image file, the opened virtual disk, or the device of the disk
// found again (under its number now). Missing: the hint was told; the
// result carries it. *unit gets the sector-size unit to read with (the
// saved one, or the found disk's). Restored: source is open.
RestoreResult ReopenSavedSource(const uint8_t* header, const ScanSourceEnvironment& env, const ScanSourceRules& rules,
                                uint32_t* unit);

// Bounded reads through a file-system part.
class PartReader {
public:
    PartReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    size_t Left() const { return m_size - m_pos; }
    const uint8_t* Take(uint64_t n)
    {
        if (n > Left())
            return nullptr;
        const uint8_t* p = m_data + m_pos;
        m_pos += size_t(n);
        return p;
    }
    bool Skip(uint64_t count, uint64_t size)
    {
        if (size != 0 && count > Left() / size)
            return false;
        return Take(count * size) != nullptr;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace savedscan
