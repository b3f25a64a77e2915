#pragma once
// Marks of the two lists that the result page derives from the found list:
// the Deleted List (the folders that hold deleted or carved files) and the
// tag list (the folders that hold files with chosen tags). A build marks the
// chosen file records and their folders in the records' own bytes (the
// list's flag and check code), counts the files and notes each file's folder
// in gApp.hashDeletedParents and every marked id in gApp.hashMarkedIds. The
// page then shows the marked folders with all their ancestors.
//
// User-interface thread only: the records' list bytes and the two working
// sets have no other writer. The id tables are read as snapshots taken under
// gApp.mtxFoundList, so the progress callback may let the event loop run.
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"

#include <QList>
#include <QSet>
#include <QVector>
#include <cstdint>
#include <functional>

// The list whose marks are meant; the value is the list mode that shows it.
enum class MarkedList : uint8_t { Deleted = 3, Tagged = 4 };

// The list's membership flag (byte 96 or 98) and check code (95 or 100).
uint8_t& ListFlagOf(FoundFileRecord& rec, MarkedList list);
uint8_t& ListCheckOf(FoundFileRecord& rec, MarkedList list);

// A file record counts for the Deleted List when it is deleted or was found
// by its signature.
bool CountsAsDeleted(const FoundFileRecord& rec);

struct ListMarkTotals {
    uint32_t files = 0;
    uint64_t bytes = 0;
};

// Marks the file records that `selected` accepts (folders are never asked)
// and the folders that hold them, walking the distinct own ids of the
// results. Each accepted record is marked and counted once (a live record
// that shares its id with a deleted one stays unmarked). `beforeFirst` runs
// once, before the first accepted record (it takes the previous build's marks
// off); `progress(index, idCount)` runs at the first 20 ids and every 50th
// when an accepted record is met there. Empties hashDeletedParents first.
ListMarkTotals MarkListRecords(MarkedList list, const std::function<bool(const FoundFileRecord&)>& selected,
                               const std::function<void()>& beforeFirst,
                               const std::function<void(int index, int count)>& progress);

// Takes the marks of the previous build off: every record under the given
// folder ids and under the keys of hashMarkedIds loses the list's flag; a
// record that had it gets check code 3, and its marked-in byte is cleared
// when it names this list. Empties hashMarkedIds. Tag numbers stay.
void ResetListMarks(MarkedList list, const QList<uint32_t>& markedFolderIds);

// The folder records that lead to a marked file: the folders named in
// hashDeletedParents and all their ancestors, found through the parents'
// own ids (a folder of the same file-system code first). A parent chain
// that loops ends where it meets a folder already taken.
QSet<const FoundFileRecord*> FoldersLeadingToMarks();

// Sets the list's flag of the record with ownId in the folder index: among
// the records listed under the folder that GetDirRecordOfItem names for it,
// the first with that own id and the low byte of fsCode. False when there is
// none.
bool SetListMarkOnRecord(MarkedList list, uint32_t ownId, uint8_t flag, uint8_t attribute, uint32_t fsCode,
                         const SourceFamily& family);

// Writes a tag number into the file records with ownId that the list mode
// shows: mode 1 those of file-system code fsCode, 2 every one, 3 and 4 those
// of fsCode that belong to the Deleted List or the tag list; other modes
// none. Folders are never tagged. Returns how many records got the tag.
int TagRecordsOfItem(uint32_t ownId, uint32_t fsCode, uint8_t tag, uint32_t listMode);

// The records of a folder of a derived list, as its details rows show them:
// listed under folderId, in the list, with folderId as their parent and
// passing the folder-match rule; each once, in found order.
QVector<FoundFileRecord*> ListedRecordsOfFolder(MarkedList list, uint32_t folderId, uint32_t fsCode,
                                                const SourceFamily& family);

// The folder record that stands for the parent of `child`: one with the
// parent's own id and the child's file-system code, else any folder with
// that id (a foreign-structure folder hangs under the scan's root); null at
// the top.
FoundFileRecord* ParentFolderOf(const FoundFileRecord& child);
