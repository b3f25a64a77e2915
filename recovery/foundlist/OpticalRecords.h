#pragma once
// Found records of optical discs: the running ids that number the session,
// track and file-system root items of a disc, the description of the disc
// that its reader fills, and the list work behind the disc's tree items.
//
// Optical entries are ordinary found records. They are told apart by their
// own ids (1 the drive, 1-99 sessions, 100-199 tracks, 200-499 file-system
// roots, 500 and above entries of a file system) and by the file-system kind
// in the low four bits of byte 108.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QString>
#include <cstdint>

// Running ids, shared with the optical reader, which reads them to give its
// entries their parent ids. Only the user-interface thread writes them.
extern uint32_t nOpticalSessionId;
extern uint32_t nOpticalTrackId;
extern uint32_t nOpticalFolderId;

// Back to 1, 100 and 200: at the start of each disc.
void ResetOpticalRunningIds();

// What the page needs to know of the disc in the chosen drive; the optical
// reader fills it before it files the disc's top item.
struct OpticalDiscDescription {
    QString driveName;    // the drive's name in the optical-drive list
    QString volumeLabel;  // the disc's volume label as read
    bool mediumPresent = false;
    bool blankMedium = false;
};
OpticalDiscDescription& CurrentOpticalDisc();

// "<drive> Drive-<label>", with "Blank Media" in place of the label when the
// drive holds no medium or a blank one; without "-" when the label is empty.
QString OpticalDiscName(const OpticalDiscDescription& disc);

// File-system kinds of byte 108 (low four bits).
enum class OpticalFsKind : uint8_t { Boot = 0, Iso9660 = 1, Joliet = 2, Udf = 3, Hfs = 4, HfsPass = 5 };
inline uint8_t OpticalKindOf(const FoundFileRecord& rec) { return rec.bReaderFlags & 0x0F; }

// Resource path of the icon of an item made for rec (by its own id and, for
// file-system roots, its kind); empty when the item has none.
QString OpticalItemIconPath(const FoundFileRecord& rec);

// Text of an item from a reader's zero-terminated name: up to the first zero,
// at most 255 characters. Null gives an empty text.
QString OpticalNameText(const char16_t* name);

// The drive's root record (own id 1, parent 0, found by signature, checked in
// the Classic List) on an empty found list, entered in the three tables.
// Null when the list already has a root.
FoundFileRecord* MakeOpticalDriveRoot(const QString& name);

// Appends a copy of rec named name and enters it in the three tables.
// Null while the found list has no root.
FoundFileRecord* AppendOpticalRecord(const FoundFileRecord& rec, const QString& name);

// Refills an existing root as the disc's root (own id 1, parent 0, folder,
// found by signature, Classic List unchecked, file-system code 0) with a new
// name; the list links stay, the old name is freed. Null when there is no root.
FoundFileRecord* RefillOpticalRoot(const QString& name);

// After a lost-disc rebuild by the HFS pass: every HFS-pass entry from the
// fifth record on whose parent id is above 199 and names no record from the
// fifth record on is moved under folderId, with its table entries. Nothing
// happens on a list of fewer than five records. Returns the entries moved.
int RelinkHfsPassEntries(uint32_t folderId);
