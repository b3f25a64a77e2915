/*
 * Reads the description of a scan's source from its saved header and opens that source again. The
 * header's common block becomes a SavedScanSource, the lookup decides whether it is present, and
 * the result selects the path to open. A failure at either the lookup or the opening ends the
 * restore with its own reason.
 */
#include "recovery/fs/shared/SavedScanRestore.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveByteSource.h"

#include <QCoreApplication>
#include <cstring>

namespace savedscan {

// These accessors check no bounds: the caller must own every byte from off to the end of the
// value. Values are little-endian and may lie at odd offsets, such as the sector unit at 21.
uint8_t Get8(const uint8_t* h, size_t off) { return h[off]; }
uint16_t Get16(const uint8_t* h, size_t off) { return platform::LoadLE16(h + off); }
uint32_t Get32(const uint8_t* h, size_t off) { return platform::LoadLE32(h + off); }
uint64_t Get64(const uint8_t* h, size_t off) { return platform::LoadLE64(h + off); }
void Put8(uint8_t* h, size_t off, uint8_t v) { h[off] = v; }
void Put16(uint8_t* h, size_t off, uint16_t v) { platform::StoreLE16(h + off, v); }
void Put32(uint8_t* h, size_t off, uint32_t v) { platform::StoreLE32(h + off, v); }
void Put64(uint8_t* h, size_t off, uint64_t v) { platform::StoreLE64(h + off, v); }

SavedScanSource SavedSourceOf(const uint8_t* h)
{
    CommonBlock block;
    // Copies 1,117 bytes from offset 72, so the header must hold at least 1,189.
    std::memcpy(&block, h + kCommonBlock, sizeof block);
    return SavedSourceOf(block);
}

SavedScanSource SavedSourceOf(const CommonBlock& b)
{
    SavedScanSource s;
    s.sourceKind = b.sourceNodeKind;
    s.noCheck = b.noCheck;
    s.virtualDiskType = b.virtualDiskType;
    s.imagePath = SavedText16(b.sourcePath, 255);
    s.model = SavedText8(b.diskModel, sizeof b.diskModel);
    s.serial = SavedText8(b.diskSerial, sizeof b.diskSerial);
    s.extra = SavedText8(b.diskFirmware, sizeof b.diskFirmware);
    s.sizeValue = platform::LoadLE32(b.diskValue);
    return s;
}

RestoreResult ReopenSavedSource(const uint8_t* header, const ScanSourceEnvironment& env, const ScanSourceRules& rules,
                                uint32_t* unit)
{
    const SavedScanSource saved = SavedSourceOf(header);
    // A saved zero is read as 1, meaning 512-byte sectors. The caller's unit is set before the
    // lookup, so it has a value even when the restore fails.
    const uint32_t savedUnit = Get32(header, kSectorUnit);
    *unit = savedUnit == 0 ? 1 : savedUnit;
    const ScanSourceLookup found = LookForScanSource(saved, env, rules);
    if (!found.present)
        return RestoreResult::Failure(RestoreFailure::Missing, found.hint);
    uint8_t drive = header[kDriveNumber];
    if (found.diskMatched) {
        drive = found.disk.driveNumber;
        // A found disk with 4,096-byte sectors gives unit 8; a size outside this range leaves the
        // saved unit in force.
        if (found.disk.sectorBytes >= 512 && found.disk.sectorBytes <= 4096)
            *unit = found.disk.sectorBytes / 512;
    }
    RestoredSource r;
    // Order decides: source kinds 6 to 10 use the saved path even when a virtual disk type is set.
    // A virtual disk takes its path from the environment instead.
    if (saved.sourceKind >= 6 && saved.sourceKind <= 10)
        r.path = saved.imagePath;
    else if (saved.virtualDiskType >= 1 && saved.virtualDiskType <= 4)
        r.path = env.virtualDiskPath;
    else if (drive >= 128 && env.devicePathOfDrive)
        r.path = env.devicePathOfDrive(drive);
    else
        r.path = saved.imagePath; // a source kept by its path alone
    QString why;
    // An empty path skips the opening and ends in the same Unreadable failure as an opening that
    // fails.
    if (!r.path.isEmpty()) {
        DriveSourceWindow whole;
        whole.imagePath = r.path;
        r.source = OpenDriveByteSource(whole, &why);
    }
    if (!r.source)
        return RestoreResult::Failure(RestoreFailure::Unreadable, r.path.isEmpty() ? why : r.path);
    // Moved because the byte source has a single owner, which is now the result.
    return RestoreResult(std::move(r));
}

} // namespace savedscan
