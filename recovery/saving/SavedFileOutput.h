#pragma once
// Where the bytes of one saved file go. Every item saver writes through this
// class, so the rules of the destination hold for all of them:
// - nothing is created outside the destination the user chose: the folder
//   being filled must resolve (links followed) to a folder inside it, and a
//   name must be one plain path component;
// - a link in the destination is never written through: the final name is
//   opened without following links, and an overwrite answer replaces the
//   link itself;
// - a write the destination refuses (disk full, device gone) stops the run
//   with its reason, and the partial file is removed, so no file stands in
//   the destination claiming to be whole when it is not;
// - a found file's copy never holds more than its source can hold
//   (QSavingFilesThread::SourceBytesFor the record it saves): what a saver
//   hands on past that is dropped, and the file is listed as incomplete. A
//   damaged record (a size of 0xFFFFF000 on a disc of 2 MB) cannot make a
//   copy larger than its source, whichever saver reads it.
// Three forms: a file in the current destination folder, an archive of its
// own (name + ".zip" holding one entry), or an entry of the open single
// archive "Recovered Data.zip" named by the folder path of the walk.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

class QIODevice;
class QuaZip;
class QuaZipFile;
class QSavingFilesThread;
struct FoundFileRecord;
namespace platform {
class WritableFile;
}

class SavedFileOutput {
public:
    // A found file's own copy counts as a saved file of the run
    // (QSavingFilesThread::nSavedFiles) when it closes whole; files written
    // beside it (embedded previews, hash logs) do not.
    enum class Kind { FoundFile, Companion };
    // The copy of a found file saved as rec (an audio track with its WAV
    // header): bound by what the job's source holds of it.
    SavedFileOutput(QSavingFilesThread& job, const FoundFileRecord& rec);
    // A file written beside a copy (embedded previews, hash logs).
    struct CompanionFile {};
    SavedFileOutput(QSavingFilesThread& job, CompanionFile);
    ~SavedFileOutput();
    SavedFileOutput(const SavedFileOutput&) = delete;
    SavedFileOutput& operator=(const SavedFileOutput&) = delete;

    // A file named destName in the job's current folder, created empty (an
    // existing file of that name is replaced: the caller asked first).
    bool OpenFile(const QString& destName);
    // A new file named destName in the job's current folder, made by an
    // exclusive create: false when anything (a file, a folder, a link of any
    // kind) has the name, or the folder refuses it. Nothing is removed or
    // replaced, so a saver that finds the name taken this way goes on with
    // the file-exists rules (QSavingFilesThread::MakeDestinationName) and
    // OpenFile, and ends with the name they give.
    bool OpenNewFile(const QString& destName);
    // destName + ".zip" in the job's current folder with one deflated entry
    // named destName.
    bool OpenOwnArchive(const QString& destName);
    // An entry of the job's open single archive: the walk's folder names
    // below the scan root joined by "/", then fileName. The folder's own
    // entry is added first (empty for a file of the top folder).
    bool OpenArchiveEntry(const QString& fileName);

    // Appends data. False when the destination refused it: the job has then
    // been told (QSavingFilesThread::DestinationFailed) and the output is
    // failed; later writes do nothing. The bytes of a found file's copy past
    // its bound are dropped (the write is true): Cut() tells.
    bool Write(const char* data, size_t len);
    bool Cut() const { return m_cut; }
    // Stamps the open folder-mode file with a modification time (also as
    // its access time) through its descriptor, after the last write; false
    // for the other forms and when the file cannot be stamped.
    bool StampTimes(int64_t modified);
    uint64_t Written() const { return m_written; }
    bool IsOpen() const;
    bool Failed() const { return m_failed; }
    // Path of the folder-mode file or of the own archive (empty for an
    // entry of the single archive).
    QString Path() const { return m_path; }

    // Ends the file. A failed output removes its file (or own archive); one
    // that did not fail is a saved file of the run. Every saver ends its
    // files here, so the run's count is the number of files written.
    void Close();
    // Ends a file that was cut short ("Abort Immediately"): what was written
    // stays, but it is not a saved file.
    void ClosePartial();
    // Removes what was written: the file is left out (read-error answer
    // "Ignore"). An entry of the single archive is closed empty.
    void Discard();

    // Entry name of fileName in the single archive for the job's folder path.
    static QString ArchiveEntryName(const QSavingFilesThread& job, const QString& fileName);
    // Whether folder (absolute) lies inside root, links resolved; both must exist.
    static bool FolderInside(const QString& root, const QString& folder);
    // A plain, non-empty path component: no separator, not "." or "..", no
    // control character.
    static bool IsPlainName(const QString& name);
    // A write device on a new file at path (never following a final link),
    // for an archive; null with *error set when it cannot be created.
    static std::unique_ptr<QIODevice> CreateDestinationDevice(const QString& path, QString* error);

private:
    bool Fail(const QString& reason);
    bool PrepareName(const QString& destName, QString* path);

    // Close's body; counted: whether a whole file counts as saved.
    void Finish(bool counted);

    QSavingFilesThread& m_job;
    Kind m_kind;
    enum class Form { None, File, OwnArchive, Entry } m_form = Form::None;
    std::unique_ptr<platform::WritableFile> m_file;
    std::unique_ptr<QIODevice> m_device;
    std::unique_ptr<QuaZip> m_ownArchive;
    std::unique_ptr<QuaZipFile> m_entry;
    QString m_path;
    // The name a cut copy is listed under (QSavingFilesThread::
    // lstIncompleteFiles), as the read-error question names it.
    QString m_listedPath;
    uint64_t m_written = 0;
    uint64_t m_bound = 0; // 0: none
    bool m_cut = false;
    bool m_failed = false;
};
