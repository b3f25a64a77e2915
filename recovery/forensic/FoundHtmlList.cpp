/*
 * Turns the scan's found records into an HTML file list, with or without hash fields. A
 * depth-first walk from the scope's root flattens the folder tree into a vector whose entries
 * point to their children by index, and WriteList passes that vector with the summary texts to
 * WriteHtmlFileList. After a save, the caller first gets a HashListPlace from the user settings,
 * then hands it with the saver to WriteHashListAfterSave, which counts hashes before deciding
 * whether to write. Language, product code and found totals come from the shared gApp.
 */
#include "recovery/forensic/FoundHtmlList.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ProductForensics.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/saving/QSavingFilesThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <memory>

namespace forensic {

namespace {

QString FoundHtmlListTr(const char* text)
{
    // The context string is part of the lookup key: under another one the translations are not
    // found and the source text comes back.
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

const QString kUnreadable = QStringLiteral("unreadable");

bool IsFolderRecord(const FoundFileRecord& r)
{
    return (r.bAttributes & kFoundAttrFolder) != 0;
}

// The records filed under the folder that belong to it.
QVector<const FoundFileRecord*> ChildrenOf(const FoundFileRecord& folder, const SourceFamily& family)
{
    // RecordsInFolder is looked up by id alone, so its result is filtered: null entries, the
    // folder itself, records with another parent and records whose own and parent ids are both 0
    // are dropped. MatchesFolderItem then compares file-system codes, since the same id can occur
    // in more than one file system.
    QVector<const FoundFileRecord*> out;
    for (const FoundFileRecord* r : RecordsInFolder(folder.dwOwnId)) {
        if (!r || r == &folder || r->dwParentId != folder.dwOwnId || (r->dwOwnId == 0 && r->dwParentId == 0))
            continue;
        if (MatchesFolderItem(r->bFileSystemCode, folder.dwOwnId, folder.bFileSystemCode, family))
            out.append(r);
    }
    return out;
}

// A name as one field: the list's filter, and never a field separator.
QString RootText(const FoundFileRecord& root)
{
    // The backslash joins path levels in Visit, so one inside the root's name would read as an
    // extra level. Each replacement is one character for one, so the 255 limit still holds
    // afterwards.
    QString name = FoundRecordName(root).left(255);
    name.replace(QLatin1Char('*'), QLatin1Char(' '));
    name.replace(QLatin1Char('\\'), QLatin1Char(' '));
    return name;
}

// Gives the hash fields of one file in the order of its digest chain. An unreadable file gets the
// marker twice, whatever digests it has; a digest without text becomes "--", so later digests keep
// their position.
QStringList HashFieldsOf(const FoundFileRecord& rec, const FoundListScope& scope)
{
    if (scope.unreadable && scope.unreadable->contains(&rec))
        return {kUnreadable, kUnreadable};
    QStringList fields;
    if (const FoundHashRecord* entry = FoundFileHashRecord(rec))
        for (const FoundHashEntry* d = entry->pFirstDigest; d; d = d->pNext)
            fields << (d->pszText && *d->pszText ? QString::fromLatin1(d->pszText) : QStringLiteral("--"));
    return fields; // empty: the list writes "--" twice
}

uint64_t KeyOf(const FoundFileRecord& r)
{
    // The low 8 bits hold the file-system code and the id sits above them, so equal ids from two
    // file systems stay apart: id 5 with code 3 gives 5 * 256 + 3 = 1283. The cast comes before
    // the shift so that the id's top bits are not lost.
    return (uint64_t(r.dwOwnId) << 8) | r.bFileSystemCode;
}

// State of one walk. The scope is held by reference and must outlive it; files and bytes add up
// over all visited folders.
struct FoundHtmlListWalk {
    const FoundListScope& scope;
    QVector<HtmlFolderEntry> folders;
    QSet<uint64_t> seen; // folders listed, by own id and file-system code
    int files = 0;
    int64_t bytes = 0;

    // Lists one folder and, recursively, its subfolders, and returns the folder's index in the
    // vector. A parent precedes its descendants: root 0 with subfolders A and B, where A holds C,
    // gives A 1, C 2, B 3.
    int Visit(const FoundFileRecord& folder, const QString& pathText)
    {
        const int index = folders.size();
        // Marked before descending, so that records whose parent links form a loop cannot recurse
        // forever.
        seen.insert(KeyOf(folder));
        HtmlFolderEntry entry;
        entry.pathText = pathText;
        entry.kind = (folder.bFlags & kFoundDeleted) ? FoundHtmlListTr("Deleted Folder") : FoundHtmlListTr("Folder");
        entry.created = FoundRecordDateText(folder, scope.family.code, true);
        entry.modified = FoundRecordDateText(folder, scope.family.code, false);
        const QVector<const FoundFileRecord*> children = ChildrenOf(folder, scope.family);
        for (const FoundFileRecord* r : children) {
            if (IsFolderRecord(*r))
                continue;
            HtmlFileEntry f;
            f.name = FilterFileNameChars(FoundRecordName(*r).left(255));
            // A negative size counts as 0, so it cannot lower the byte total.
            f.size = std::max<int64_t>(r->nSize, 0);
            f.kind = (r->bFlags & kFoundDeleted) ? FoundHtmlListTr("Deleted File") : FoundHtmlListTr("File");
            f.created = FoundRecordDateText(*r, scope.family.code, true);
            f.modified = FoundRecordDateText(*r, scope.family.code, false);
            if (scope.hashList)
                f.hashes = HashFieldsOf(*r, scope);
            ++files;
            bytes += f.size;
            entry.files.append(f);
        }
        // Must come before the recursion: index was taken from the vector's size, and a child
        // appended first would occupy that slot.
        folders.append(entry);
        for (const FoundFileRecord* r : children) {
            if (!IsFolderRecord(*r) || seen.contains(KeyOf(*r)))
                continue;
            const QString child = pathText + QLatin1Char('\\') + FilterFileNameChars(FoundRecordName(*r).left(255));
            // The recursion appends to the vector and may move its storage, so the parent is
            // looked up again by index afterwards and no reference to it is kept across the call.
            const int at = Visit(*r, child);
            folders[index].children.append(at);
        }
        return index;
    }
};

} // namespace

QString FoundRecordDateText(const FoundFileRecord& rec, uint8_t family, bool created)
{
    QDateTime c, m;
    SavingFileDates(rec, family, &c, &m);
    const QDateTime& value = created ? c : m;
    if (!value.isValid())
        return QStringLiteral("--");
    // The Korean and Japanese form puts the year first and the AM/PM mark before the hour: 14:07
    // ends in "PM 02:07" there and in "02:07 PM" otherwise. Families 9 and 10 keep the other form
    // in every language.
    const bool eastAsian = (gApp.bLangKO || gApp.bLangJA) && family != 9 && family != 10;
    return value.toString(eastAsian ? QStringLiteral("yyyy.MMM.dd AP hh:mm") : QStringLiteral("MMM dd, yyyy hh:mm AP"));
}

// A null root gives an empty list and zero totals. Either output pointer may be null.
QVector<HtmlFolderEntry> FoundListFolders(const FoundListScope& scope, int* fileCount, int64_t* bytes)
{
    FoundHtmlListWalk walk{scope, {}, {}, 0, 0};
    if (scope.root)
        walk.Visit(*scope.root, RootText(*scope.root));
    if (fileCount)
        *fileCount = walk.files;
    if (bytes)
        *bytes = walk.bytes;
    return walk.folders;
}

// Counts real digests, stopping at 3, so a result of 3 means three or more. The unreadable set is
// cleared on the copy because its marker texts would otherwise count as digests; "--" is skipped
// too.
int FoundHashCount(const FoundListScope& scope)
{
    FoundListScope hashed = scope;
    hashed.hashList = true;
    hashed.unreadable = nullptr;
    int count = 0;
    for (const HtmlFolderEntry& folder : FoundListFolders(hashed))
        for (const HtmlFileEntry& f : folder.files)
            for (const QString& h : f.hashes)
                if (h != QLatin1String("--") && ++count >= 3)
                    return 3;
    return count;
}

QString DefaultListFileName(const QDateTime& now)
{
    QString name = FoundHtmlListTr("Veltran-") + TextDateIn(now, gApp.InterfaceLocale());
    // The time's colons are not allowed in Windows file names.
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    // A translation cannot make the name a path.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return name;
}

QString FoundListSummary(uint32_t files, uint32_t folders, uint64_t bytes)
{
    const QString size = SizeOfDrive(qlonglong(bytes));
    if (gApp.bLangKO)
        return FoundHtmlListTr("Found file") + QLatin1Char(' ') + QString::number(files) + QStringLiteral(", ") + FoundHtmlListTr("folder")
               + QLatin1Char(' ') + QString::number(folders) + QStringLiteral(", ") + FoundHtmlListTr("capacity") + QLatin1Char(' ')
               + size;
    return QString::number(files) + QLatin1Char(' ') + FoundHtmlListTr("files found in") + QLatin1Char(' ')
           + QString::number(folders) + QLatin1Char(' ') + FoundHtmlListTr("folders") + QStringLiteral(". \n") + size
           + QLatin1Char(' ') + FoundHtmlListTr("of data recoverable.");
}

// Reads where the hash list goes. With wanted false no list is asked for; wanted with a refusal
// text means the user asked for one but the folder cannot be used. Location 1 is the saved root
// and 2 the custom path; a missing or non-numeric value leaves wanted false.
HashListPlace HashListPlaceAfterSave(const QString& rootPath)
{
    HashListPlace place;
    // A product without forensic settings writes no list, whatever the
    // store holds from an earlier run.
    if (!ProductHasForensicSettings(gApp.nProductCode))
        return place;
    const std::unique_ptr<QSettings> store = OpenGeneralStore(SettingsStore::User);
    if (!store->value(QStringLiteral("SaveHashInHTML"), false).toBool())
        return place;
    bool ok = false;
    const int location = store->value(QStringLiteral("SaveHashInHTMLLocValue")).toString().toInt(&ok, 10);
    if (!ok || (location != 1 && location != 2))
        return place;
    place.wanted = true;
    if (location == 1) {
        place.folder = rootPath;
        return place;
    }
    const QString custom = store->value(QStringLiteral("HTMLCustomLocPath")).toString();
    // A relative path would depend on the process's current directory, so it is refused like an
    // empty one.
    if (custom.isEmpty() || !QDir::isAbsolutePath(custom))
        place.refusal = FoundHtmlListTr("No folder is set for the HTML hash list.");
    else
        place.folder = custom;
    return place;
}

namespace {

HtmlListOutcome WriteList(const QString& path, const FoundListScope& scope, const QString& startTemplate,
                          const QString& endTemplate, const QString& supportLink, bool replace)
{
    HtmlListOutcome out;
    out.path = path;
    int files = 0;
    int64_t bytes = 0;
    const QVector<HtmlFolderEntry> folders = FoundListFolders(scope, &files, &bytes);
    HtmlListTexts texts;
    texts.hashList = scope.hashList;
    texts.algorithms = gApp.lstHashAlgorithms;
    texts.supportLink = supportLink;
    // The folder count comes from this walk and includes the root, while the file count and size
    // are the global found totals.
    texts.summary = FoundListSummary(gApp.nFoundFiles.load(), uint32_t(folders.size()), gApp.nFoundBytes.load());
    WriteHtmlOptions options;
    options.replaceExisting = replace;
    out.written = WriteHtmlFileList(path, startTemplate, endTemplate, folders, texts, &out.error, options);
    return out;
}

} // namespace

HtmlListOutcome WriteFoundHashList(const QString& folder, const FoundListScope& scope, const QString& startTemplate,
                                   const QString& endTemplate)
{
    const QString base = DefaultListFileName(QDateTime::currentDateTime());
    QString path = QDir(folder).filePath(base + QStringLiteral(".htm"));
    // Tries "name.htm", then "name (1).htm", "name (2).htm" and so on. The link test is needed
    // because exists() follows links and reports false for one whose target is gone.
    for (int n = 1; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = QDir(folder).filePath(base + QStringLiteral(" (%1).htm").arg(n));
    return WriteList(path, scope, startTemplate, endTemplate, QString(), false);
}

HtmlListOutcome WriteFoundFileList(const QString& outPath, const FoundListScope& scope, const QString& startTemplate,
                                   const QString& endTemplate, const QString& supportLink)
{
    // Works on a copy, so the caller's scope keeps its own hash setting.
    FoundListScope plain = scope;
    plain.hashList = false;
    return WriteList(outPath, plain, startTemplate, endTemplate, supportLink, true);
}

QString SavedRootFolder(const QSavingFilesThread& saver)
{
    if (!saver.strRootFolderPath.isEmpty())
        return QDir::cleanPath(saver.strRootFolderPath);
    return QDir::cleanPath(saver.strDestPath + QLatin1Char('/') + FoundHtmlListTr("#Root"));
}

// Three results can be told apart: attempted false means nothing was due, attempted with an error
// means refused or failed, and otherwise outcome holds the written path. Zip saves, a running scan
// and a missing found list end it before anything is counted.
SavedHashList WriteHashListAfterSave(const QSavingFilesThread& saver, const HashListPlace& place,
                                     const QString& startTemplate, const QString& endTemplate)
{
    SavedHashList result;
    if (saver.bCreateZip || gApp.bScanThreadRunning || !saver.pFoundList)
        return result;
    FoundListScope scope;
    scope.root = saver.pFoundList;
    scope.family.code = saver.bySourceFamily;
    scope.family.optical = saver.bySourceFamily == SourceFamily::kOpticalCode;
    scope.hashList = true;
    // Points into the saver, which must stay alive and unchanged until the list is written.
    scope.unreadable = &saver.setUnreadableHashes;
    // Counted before place.wanted is tested, so the caller learns that hashes exist even when no
    // list is requested.
    result.count = FoundHashCount(scope);
    // A save whose every file was unreadable still says so in its list.
    if ((result.count == 0 && saver.setUnreadableHashes.isEmpty()) || !place.wanted)
        return result;
    result.attempted = true;
    if (!place.refusal.isEmpty()) {
        result.outcome.error = place.refusal;
        return result;
    }
    result.outcome = WriteFoundHashList(place.folder, scope, startTemplate, endTemplate);
    return result;
}

} // namespace forensic
