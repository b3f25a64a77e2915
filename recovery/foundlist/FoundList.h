#pragma once
// The found list: every record a scan produces, linked in the order found,
// with its tables (FoundIndex): records by own id, records listed under a
// folder id, and the parent id each record is entered under. One worker
// appends while the user-interface thread reads: appends and table lookups
// take gApp.mtxFoundList; the list itself can be walked without the lock
// from FoundListHead() through NextFoundRecord(), because a record is
// complete before its link is published.
//
// Folders go through the record intake (ResultSink); files are appended by
// the scanners' adders through AppendFoundFile, by the same rule.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QList>
#include <QString>
#include <QVector>
#include <cstdint>

// Root of the current results, read under the lock; null while empty.
FoundFileRecord* FoundListHead();
// The record after rec (acquire load of the published link), or null.
FoundFileRecord* NextFoundRecord(const FoundFileRecord* rec);

// The name copy of a record as a string (empty when it has none), whole or
// its first maxUnits UTF-16 units. Read a record's name through these, not
// through pName: the found list keeps a name of characters below U+0100 one
// byte a character (Latin-1), marked by the low bit of pName; other names,
// and those of records made elsewhere, are UTF-16.
QString FoundRecordName(const FoundFileRecord& rec);
QString FoundRecordName(const FoundFileRecord& rec, int maxUnits);
// Copies the first `max` UTF-16 units (at most) of the record's name to out,
// without a terminator, and returns how many it copied: no heap copy, for
// walks over many records.
int CopyFoundRecordName(const FoundFileRecord& rec, char16_t* out, int max);

// File adder: appends a copy of rec with its name to the found list,
// counts it as a file (entries, files and bytes) and enters it by its own
// id; with parentKnown also lists it under its parent and enters that as its
// parent id. An empty name becomes the own id in decimal.
// Returns the stored copy; null while the found list has no root.
FoundFileRecord* AppendFoundFile(const FoundFileRecord& rec, const QString& name, bool parentKnown = true);

// Makes room in the record order and the id tables for `records` more
// records (each with its parent and a type folder), for a scanner about to
// file that many at once: the tables then grow once instead of doubling
// over and over while the records go in.
void ReserveFoundRecords(size_t records);

// Lists rec, already in the list, under a folder as well (the file-type
// tree lists records under their type folders this way).
void ListRecordUnderFolder(FoundFileRecord* rec, uint32_t folderId);

// Enters rec, already in the list, among the records of a file-type folder:
// the File List shows them as the folder's rows. The type view's filing
// enters every file it files so.
void EnterTypeFolderRecord(FoundFileRecord* rec, uint32_t typeFolderId);
// The records entered for a file-type folder, newest first (a snapshot), and
// the entries of all type folders.
QVector<FoundFileRecord*> TypeFolderRecords(uint32_t typeFolderId);
uint32_t TypeFolderRecordCount();

// Sets the parent of a record appended without it, once a scanner has
// resolved it: the parent id entered for the record (replacing an earlier
// one) and a listing of the record under it.
void SetRecordParent(FoundFileRecord* rec, uint32_t parentId);

// Own id entered for a video piece key (0 when none), under the lock.
uint32_t OwnIdOfVideoPiece(uint32_t pieceKey);

// Every record stored under an own id, newest first (a snapshot).
QVector<FoundFileRecord*> RecordsWithId(uint32_t ownId);
// Every record listed under a folder id, newest first (a snapshot).
QVector<FoundFileRecord*> RecordsInFolder(uint32_t folderId);
// Every record entered by its own id, once each, oldest first (a snapshot).
QVector<FoundFileRecord*> AllRecordsById();
// Every own id entered, once each, in the order first entered.
QList<uint32_t> DistinctOwnIds();
// Every record listed under some folder, once each, oldest first.
QVector<FoundFileRecord*> ListedRecords();
// Listings under folders (a record listed under two folders counts twice),
// and whether there is any.
uint32_t FolderListingCount();
bool HasFolderListings();

// Source family of the chosen source (2 FAT/disk, 3 exFAT, 4 NTFS, 6 ext,
// 7 HFS+, 8 HFS, 9 APFS, 10 Btrfs, 11 cloud image, 5 optical, 0 none),
// computed by the caller from the selected drive node.
struct SourceFamily {
    // code: a VolumeFamily value (disks, whole-disk images and RAW volumes
    // count as VolumeFamily::Fat), kOpticalCode for an optical drive, 0 for
    // no source.
    static constexpr uint8_t kOpticalCode = 5;
    uint8_t code = 0;
    bool optical = false;
};

// The one folder-match rule: a record with file-system code recordFs
// belongs to the folder with id folderId (fs code folderFs) of this source.
bool MatchesFolderItem(uint8_t recordFs, uint32_t folderId, uint8_t folderFs, const SourceFamily& family);

// Newest parent id entered for ownId (of the newest record with one); 0 when
// none. GetDirParentId gives 0 as well when the list mode
// (gApp.nResultViewMode) is outside 1 to 4.
uint32_t ParentIdOf(uint32_t ownId);
uint32_t GetDirParentId(uint32_t ownId);

// Id of the folder that lists the record with ownId whose attribute byte
// shares a bit with attrMask and that passes the folder-match rule for
// fsCode: its parent id, or in the File List its type-folder id; 0 when
// none matches or the list mode is outside 1 to 4.
uint32_t GetDirRecordOfItem(uint32_t ownId, uint8_t attrMask, uint8_t fsCode, const SourceFamily& family);

// Frees every record with its name, extra data and fragment block, empties
// the tables and the counters. Only while no scan appends and no reader walks
// (the results are cleared before the next scan). Installed as
// gApp.pfnFreeFoundList.
void FreeFoundList();

// Number of records appended since the results were last cleared, and the
// record with a given append sequence number (null when out of range). The
// user-interface thread builds its items from these, in this order.
uint32_t FoundRecordCount();
FoundFileRecord* FoundRecordAt(uint32_t seq);

class FoundIndex;
namespace found_list_detail {
// The found list's tables; the caller holds gApp.mtxFoundList.
FoundIndex& Index();
// Used by the record intake; the caller holds gApp.mtxFoundList.
FoundFileRecord* LinkCopyLocked(const FoundFileRecord& rec, const QString& name, bool idAsEmptyName);
FoundFileRecord* MakeRootLocked(uint32_t ownId, uint32_t parentId, uint8_t fsCode, const QString* name);
void InstallCleanup();
} // namespace found_list_detail

#include <QSet>
namespace found_list_detail {
// State of the record intake that lives and dies with the results; guarded
// by gApp.mtxFoundList.
struct IntakeState {
    bool hasTopItem = false;
    uint32_t topItemId = 0;                      // own id shown by the folder tree's top item
    QSet<const FoundFileRecord*> foldersWithItem; // folders that the tree shows
    uint32_t notifiedCount = 0;                  // records announced to the page so far
    uint32_t recordsSinceExpand = 0;
};
IntakeState& Intake();
uint32_t RecordCountLocked();
} // namespace found_list_detail
