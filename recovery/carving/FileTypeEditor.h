#pragma once
// Edits of the file-type database HeaderFile64.cfg: a stored maximum size,
// the removal of a user-added type, a type added by hand or learned from
// sample files. Every change is written as a whole new file beside the old
// one and renamed over it, so a failed write leaves the old database as it
// was. After a change the lists are loaded anew and the working list and
// lookup rebuilt from the stored ticks, so the next deep scan carves with them.
//
// The installed database (HeaderFile64.cfg in GlobalApp::strAppDir) is not
// written: the first edit copies it to the per-user file
// (UseUserFileTypeDatabase) and edits that, which the program reads from
// then on (FileTypeDatabaseToRead at start-up). Any other database (tests,
// the probe) is edited where it is.
#include "recovery/carving/FileTypeRecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

class GlobalApp;

// ---- The per-user copy

// $XDG_DATA_HOME/ambergleam/HeaderFile64.cfg ($HOME/.local/share when the
// variable is unset or not absolute).
QString UserFileTypeDatabasePath();
// The file the program reads: the per-user copy once it exists, else the
// installed file.
QString FileTypeDatabaseToRead(const QString& installedPath);
// Before an edit: when app.strHeaderFilePath is not the per-user file yet,
// copies it there (a failure leaves app as it was) and points app at it.
bool UseUserFileTypeDatabase(GlobalApp& app, QString* error);

// ---- Writing

// Replaces the file at path with bytes: a new file in the same folder, every
// write, the flush to disk and the close checked, then renamed over path.
// On failure path is untouched and *error says why.
bool ReplaceFileTypeDatabase(const QString& path, const QByteArray& bytes, QString* error);
// Tests only: after this many more bytes, the writes of
// ReplaceFileTypeDatabase come up short. A negative value lifts the limit.
void SetFileTypeDatabaseWriteLimitForTests(int64_t bytes);

// The stored form of every record of app.pFileTypeList, in list order.
QByteArray StoredFileTypeList(const GlobalApp& app);

// Outcome of an edit: ok, or the text the user is shown.
struct FileTypeEditResult {
    bool ok = false;
    QString message;     // the refusal or the failure, empty on success
    uint16_t typeId = 0; // the type added (adds only)
    uint32_t sizeKB = 0; // the size stored (size edits only)
    bool cancelled = false; // adds only: the user kept a duplicate extension out
};

// Adds only: asked once every check has passed, when a type with the same
// extension is in the list already; false writes nothing.
using ConfirmDuplicateExtension = std::function<bool()>;

// ---- Selection

// Rebuilds app.pProductFileTypes from the selected flags and then the
// lookup: an extra signature of a type (listed flag 0) follows the nearest
// listed record before it; the selected records of the product's groups
// are copied in list order.
void RebuildSelectedTypeList(GlobalApp& app);
// Ticks or unticks a type (its listed records) and rebuilds the working
// list; false when no listed record has the id. Stored with the next
// rewrite of the database.
bool SetFileTypeSelected(GlobalApp& app, uint16_t typeId, bool selected);

// ---- Size edits and removal

// A size entry (digits; unitText "MB" multiplies by 1024) in KB, 0 when it is
// not a number; never overflows.
uint64_t FileTypeSizeInKB(const QString& sizeText, bool megabytes);
constexpr uint32_t kMaxFileTypeSizeKB = 2097152; // 2048 MB

// Stores a new maximum size for the type typeId and rewrites the database.
// Refuses an empty entry, a size outside 1 KB..2048 MB and an unknown type.
FileTypeEditResult StoreFileTypeMaxSize(GlobalApp& app, uint16_t typeId, const QString& sizeText, bool megabytes);

// Takes the user-added type typeId out of the database; the user-added types
// with higher ids move down by one. A built-in or unknown id is refused.
FileTypeEditResult RemoveUserFileType(GlobalApp& app, uint16_t typeId);

// ---- Adding types

// The id a new type gets: one above the highest in app.pFileTypeList, and at
// least the first user-type id; 0 when the highest is 65535 already.
uint16_t NextUserTypeId(const GlobalApp& app);
// The first record whose extension equals ext (ignoring case and the blanks
// around ext), or null.
const FileTypeRecord* FindFileTypeByExtension(const GlobalApp& app, const QString& ext);

// The header text of the manual form ("01 ff 0c"): whether it is valid, and
// its bytes (at most 8 pairs).
struct HeaderTextBytes {
    bool valid = false;
    QByteArray bytes;
};
HeaderTextBytes ParseHeaderText(const QString& text);

// The carver compares signatures within its 512-byte sector buffer.
constexpr uint32_t kCarveSignatureWindow = 512;

struct ManualFileType {
    QString name;
    QString extension;
    uint8_t group = 0; // FileTypeGroup code
    QString sizeText;
    bool megabytes = false;
    QString headerText;
    QString offsetText;
};
// Checks the form and appends the type; confirm answers the
// duplicate-extension question (none: the type is added).
FileTypeEditResult AddFileTypeByHand(GlobalApp& app, const ManualFileType& type,
                                     const ConfirmDuplicateExtension& confirm = {});

// ---- Learning from sample files

using SampleHead = std::array<uint8_t, 16>;
struct SampleHeads {
    QVector<SampleHead> heads; // one per sample that was read whole
    QStringList skipped;       // the samples not counted, with why
};
// The first 16 bytes of every sample; a sample that cannot be opened, is no
// regular file or is shorter than 16 bytes gives no head.
SampleHeads ReadSampleHeads(const QStringList& paths);

// Collecting samples.
constexpr qint64 kMinSampleFileSize = 256;
// What a batch refused, reported after it (in this order).
struct SampleFilterReport {
    bool mismatch = false;  // another extension than the samples'
    bool duplicate = false; // a sample held already
    bool tooSmall = false;  // under 256 bytes, or no regular file
    bool bundle = false;    // a folder shown as a file (never on Linux)
    QStringList Messages() const;
};
// Appends to samples the paths of the batch it accepts and returns them: a
// regular file of at least 256 bytes, not held yet, with the extension of
// the samples held (compared exactly) until one of the batch is accepted,
// then with that one's extension ignoring case.
QStringList FilterSampleFiles(QStringList& samples, const QStringList& batch, SampleFilterReport* report);

struct LearnedSignature {
    bool found = false;
    uint32_t offset = 0;
    uint32_t length = 0;
    QByteArray bytes;
};
// The first window (reference head in order, length 8 down to 3, offset
// upwards) not all zero that at least 70 % of the heads carry at the same
// offset, counting the reference and the heads after it.
LearnedSignature FindCommonSignature(const QVector<SampleHead>& heads);

constexpr int kMinSampleFiles = 10;

// Learns the signature of the samples (at least ten readable ones) and
// appends the type "EXT File" named after the first sample's extension.
FileTypeEditResult AddLearnedFileType(GlobalApp& app, const QStringList& samples, uint8_t group,
                                      const QString& sizeText, bool megabytes,
                                      const ConfirmDuplicateExtension& confirm = {});
