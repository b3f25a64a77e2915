#pragma once
// The HTML file lists the program exports (a scan's file list, the hash
// lists): the start template copied as it is, a data section of script
// statements (one folder block a folder, in the folder tree's pre-order:
//   dirs[i++]=[
//   "PATH*0*KIND*CREATED*MODIFIED[*--*--]",
//   "NAME*SIZE*KIND*CREATED*MODIFIED[*HASH*HASH]",   (the last one followed by
//   ...                                              the folder's total size)
//   "CHILD*CHILD",
//   ];
// ) and the end template with its placeholders replaced. Every text that
// reaches the file is written as a JavaScript string (quotes, backslashes,
// '<', '>', '&', line breaks and control characters as \u escapes), so no
// name can end a string or the script; the templates show them as text.
// Every write is checked: a failure removes the file and says why.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace forensic {

struct HtmlFileEntry {
    QString name;
    int64_t size = 0;
    QString kind;        // "File", "Deleted File"
    QString created;     // date texts
    QString modified;
    QStringList hashes;  // hash lists only: one text a chosen algorithm ("--" when empty)
};

struct HtmlFolderEntry {
    QString pathText;    // backslash-separated; written with backslashes doubled
    QString kind;        // "Folder", "Deleted Folder"
    QString created;
    QString modified;
    bool ownRecord = true;           // false: the line has path and 0 only
    QVector<HtmlFileEntry> files;
    QVector<int> children;           // walk indexes of the sub-folders
};

struct HtmlListTexts {
    bool hashList = false;
    QList<int> algorithms;           // hash lists: the chosen list (columns 1 and 2 named by its first two)
    QString summary;
    QString supportLink;             // file list only
};

// The name filter of the file lists: white space simplified, then every
// character of the filtered set replaced by a blank.
QString FilterFileNameChars(const QString& name);
// The hash result page's filter: the same set (with U+FFFD), but a name
// that ends with a colon is only simplified.
QString CleanExportName(const QString& name);
// The text as the inside of a double-quoted JavaScript string.
QString JsStringText(const QString& text);

// The data section of the folders (given in their walk order).
QByteArray HtmlDataSection(const QVector<HtmlFolderEntry>& folders, bool hashList);
// The end template's text with its placeholders replaced.
QString HtmlEndPart(const QString& endTemplate, const HtmlListTexts& texts);

// Writes the list to outPath from the two template files. False with
// *error when a template cannot be read (nothing is written then), the file
// cannot be made or a write fails (the half-written file is removed).
struct WriteHtmlOptions {
    bool replaceExisting = true; // false: a file (or link) of that name is left as it is and reported
};
bool WriteHtmlFileList(const QString& outPath, const QString& startTemplatePath, const QString& endTemplatePath,
                       const QVector<HtmlFolderEntry>& folders, const HtmlListTexts& texts, QString* error,
                       const WriteHtmlOptions& options = WriteHtmlOptions());

// The hash result page's list: one file a hashed path with its digests.
struct HashedFile {
    QString path;          // as the worker gave it ("/" separators)
    QStringList digests;   // in the chosen order; empty for an unreadable file
};
// Folder tree of the hashed files (every folder on the way to a file, keyed
// by the path up to the file's last "/"), in pre-order, with the files of
// each folder, their sizes on disk now (0 when gone) and the "--" dates.
QVector<HtmlFolderEntry> HashResultFolders(const QVector<HashedFile>& files,
                                            int* fileCount, int64_t* totalBytes);

} // namespace forensic
