#pragma once
// The HTML lists of a scan result: the file list (every folder of the result
// tree, from the scan root down, with the files found in it, checked or
// not) and the hash list written after a save (the same with each file's
// digests from the found-file hash store). Both walk the found records, not
// a view: the folder tree is the records' own parent links, so nothing the
// user does on the page while a list is written can free what the walk reads
// (the walk runs to its end without letting events through).
//
// A record belongs to a folder when its parent is that folder and it passes
// the folder-match rule of the source on its own (MatchesFolderItem), record
// by record. A folder (own id and file-system code) met twice, as damaged
// parent links make it, is listed once.
#include "recovery/forensic/HtmlFileList.h"
#include "recovery/foundlist/FoundList.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVector>
#include <cstdint>

struct FoundFileRecord;
class QSavingFilesThread;

namespace forensic {

struct FoundListScope {
    const FoundFileRecord* root = nullptr; // the scan root (the top folder of the result tree)
    SourceFamily family;                   // of the scanned source
    bool hashList = false;                 // with the digests
    // Files a save could not read to their end: their hash fields read
    // "unreadable" instead of a digest.
    const QSet<const FoundFileRecord*>* unreadable = nullptr;
};

// The folders below and with the root, in pre-order, with their files.
// fileCount and bytes: the files listed and their sizes.
QVector<HtmlFolderEntry> FoundListFolders(const FoundListScope& scope, int* fileCount = nullptr,
                                          int64_t* bytes = nullptr);

// How many non-empty digests the store holds for the files of the result
// tree, counting stops at 3.
int FoundHashCount(const FoundListScope& scope);

// The date text of a found record (created or modified): "MMM dd, yyyy
// hh:mm AP", or "--" when the record has no such date.
QString FoundRecordDateText(const FoundFileRecord& rec, uint8_t family, bool created);

// The default name of a list: "Veltran-", the date and the time ("Thu Dec
// 17 2026 09:15:33", the day and month named in the interface language),
// every colon made a hyphen.
QString DefaultListFileName(const QDateTime& now);

// The summary line of a scan result's lists.
QString FoundListSummary(uint32_t files, uint32_t folders, uint64_t bytes);

// Where the hash list of a save goes, from the user store: "SaveHashInHTML"
// (missing: no list; never a list in a product without forensic settings,
// ProductHasForensicSettings), "SaveHashInHTMLLocValue" 1 the saved tree's root
// folder, 2 "HTMLCustomLocPath". A custom location without a folder (or a
// relative one) is refused with a reason; any other location gives no list.
struct HashListPlace {
    bool wanted = false;
    QString folder;  // where the list goes when wanted and not refused
    QString refusal; // why no list is written although one was asked for
};
HashListPlace HashListPlaceAfterSave(const QString& rootPath);

// Writes the hash list of scope into folder under the default name with
// ".htm" (a name taken already gets " (N)" before the extension: no file is
// replaced). templateDir holds HashHeaderStartHTM and HashHeaderEndHTM.
struct HtmlListOutcome {
    bool written = false;
    QString path;
    QString error;
};
HtmlListOutcome WriteFoundHashList(const QString& folder, const FoundListScope& scope, const QString& startTemplate,
                                   const QString& endTemplate);

// Writes the file list of scope to outPath (the user chose it: an existing
// file is replaced), with the support link of the UI language.
HtmlListOutcome WriteFoundFileList(const QString& outPath, const FoundListScope& scope, const QString& startTemplate,
                                   const QString& endTemplate, const QString& supportLink);

// The hash list at the end of a save (the save finished, not into archives,
// no scan running): when the found files of the saved tree carry digests
// (FoundHashCount above 0) and place asks for a list, it is written; files
// the save could not read are listed as unreadable. rootPath: the saved
// tree's "#Root" folder.
struct SavedHashList {
    int count = 0;          // FoundHashCount of the saved tree
    bool attempted = false; // a list was asked for and had digests to show
    HtmlListOutcome outcome;
};
SavedHashList WriteHashListAfterSave(const QSavingFilesThread& saver, const HashListPlace& place,
                                     const QString& startTemplate, const QString& endTemplate);
// The "#Root" folder of a finished save.
QString SavedRootFolder(const QSavingFilesThread& saver);

} // namespace forensic
