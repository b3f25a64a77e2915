#pragma once
// The saving thread: writes the files that the user checked in the result
// views to the chosen destination (a folder tree below "#Root", the one
// archive "Recovered Data.zip", or one archive per file), and runs the
// hash-only pass over the same selection.
//
// The job is the set of members below, written by StartSaving/StartHashing
// on the user-interface thread while the thread is idle and read by run and
// the item savers. Questions to the user (file exists, abort, unreadable
// data) and tree updates are signals that the page connects with
// Qt::BlockingQueuedConnection: the thread waits until the slot wrote the
// answer. With no receiver connected (tests, the probe without answers) the
// answer variables keep their initial values, which mean "go on".
//
// Paths: the thread never changes the process's current directory; the walk
// keeps the absolute folder being filled in strCurrentFolder and every file
// is created through SavedFileOutput, which refuses paths outside the
// destination and never follows a link.
//
// The class is split by area; each area has its own source file and its own
// block below.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

class QDateTime;
class QuaZip;
class FileHash;
struct CameraMovieSource;
struct DriveNode;

// Source family of a saving job: chooses the item saver. The numbers of the
// volume record's family byte, with 5 for optical discs.
namespace savefamily {
constexpr uint8_t kFat = 2;     // also RAW volumes, lost drives, disks and disk images
constexpr uint8_t kExFat = 3;
constexpr uint8_t kNtfs = 4;
constexpr uint8_t kOptical = 5;
constexpr uint8_t kExt = 6;
constexpr uint8_t kHfsPlus = 7;
constexpr uint8_t kHfs = 8;
constexpr uint8_t kApfs = 9;
constexpr uint8_t kBtrfs = 10;
constexpr uint8_t kCloud = 11;
} // namespace savefamily

// Abort question answers (AbortSaving): "Continue Saving", "Save File &&
// Abort", "Abort Immediately".
constexpr int kAbortContinue = 0;
constexpr int kAbortAfterFile = 1;
constexpr int kAbortNow = 2;

// Read-error question answers (ErrorInfoMsg), with "Do this for all files"
// in the second int: Continue 10/11 (save the file, unreadable parts as
// zeros), Ignore 20/21 (leave the file out).
constexpr int kReadErrorContinue = 10;
constexpr int kReadErrorContinueAll = 11;
constexpr int kReadErrorIgnore = 20;
constexpr int kReadErrorIgnoreAll = 21;

// One folder level of the single archive's entry names.
struct SavePathNode {
    SavePathNode* pNext;
    SavePathNode* pPrev;
    char16_t* pName; // zero-terminated copy
};

// Tree update sent when a saved file or folder is to be unchecked.
struct SaveTreeUpdate {
    QString name;
    uint32_t ownId = 0;
    uint64_t callerValue = 0;
};

class SavedFileOutput;

class QSavingFilesThread : public QThread {
    Q_OBJECT
public:
    explicit QSavingFilesThread(QObject* parent = nullptr);
    // Asks a running job to stop and waits for the thread. The receivers of
    // the blocking signals are the parent's (the page's) slots: while the
    // thread still runs, the parent's pending calls are dropped when the
    // parent lives on the destroying thread, so that a question the thread
    // waits on ends unanswered instead of waiting for a page that is going
    // away. Unanswered and later questions then mean stop: "Abort
    // Immediately", skip the file, leave out unreadable data.
    ~QSavingFilesThread() override;

    // ==== job: start operations and run (SavingThread.cpp) ====
    void StartSaving(const QString& destPath, uint8_t createZip, uint8_t zipSingleFile, uint8_t selectionIsAll,
                     uint8_t recoveryOption, uint64_t callerValue, FoundFileRecord* foundList, uint32_t totalItems);
    void StartHashing();
    // Source data of the job from a drive-list node (the selected source).
    void DeriveSourceData(const DriveNode* node, bool opticalDrive);

    // The saving job.
    QString strDestPath;
    uint8_t bCreateZip = 0;
    uint8_t bZipSingleFile = 0;
    uint8_t bSelectionIsAll = 0;
    uint8_t bParentDeleted = 0;
    uint8_t bHashOnly = 0;
    uint8_t bySourceFamily = 0;
    uint8_t byRecoveryOption = 1;
    uint8_t byFatState = 0;
    uint8_t bySectorsPerCluster = 0;
    uint8_t bySectorsPerRead = 0;
    int nReadErrorChoice = kReadErrorContinue;
    int nReadErrorForAll = 0;
    QString strArchivePath;
    QString strCurrentFolder; // absolute, ends in "/"
    QString strCurrentFile;
    uint32_t dwRootId = 0;
    uint32_t dwProgressStep = 20;
    uint32_t dwTotalItems = 0;
    uint32_t dwExtSectorsPerBlock = 0;
    uint16_t wClusterSectors = 0;
    uint64_t qwCallerValue = 0;
    FoundFileRecord* pFoundList = nullptr;
    QuaZip* pArchive = nullptr;
    SavePathNode* pPathHead = nullptr;
    SavePathNode* pPathTail = nullptr;
    uint64_t qwLargeFileSize = 512000;
    uint8_t bRemovableSource = 0;
    uint32_t dwSectorFactor = 1;
    QMutex mutex;
    QWaitCondition waitCondition;
    FileHash* pCurrentHash = nullptr;
    QString strRootFolderPath;

    // Outcome of the last run, for the finish message and the probe.
    uint32_t nSavedFiles = 0;         // found files written (counted where their output closes whole)
    QStringList lstIncompleteFiles;   // saved with unreadable parts written as zeros
    QString strDestinationError;      // why the destination refused (empty: it did not)
    // Files whose digest could not be made (a reader that could not read
    // them to their end): the hash list shows them as unreadable, never with
    // a digest. Filled by the thread, read once it has finished.
    QSet<const FoundFileRecord*> setUnreadableHashes;
    // The case details (evidence dialog) and the evidence source's details
    // as they were when the job started: the report reads these copies, so
    // the user-interface thread may change its lists while the thread works.
    QList<QPair<QString, QString>> lstCaseDetails;
    QList<QPair<QString, QString>> lstEvidenceDetails;

    // The abort protocol: call before each read unit with the name of the
    // file. Returns false when the saver must leave its read loop now
    // ("Abort Immediately"); true to go on. A "Save File && Abort" answer is
    // remembered and ends the run after the current file (FinishFileAbort).
    bool ContinueAfterStopTest(const QString& fileName);
    // A saver starts a file: its name becomes the current file and the
    // progress dialog's file line.
    void AnnounceFile(const QString& name);
    // After each file: applies a pending "Save File && Abort".
    void FinishFileAbort();
    // A part of fileName stayed unreadable after the sector-by-sector
    // reread: asks the read-error question (a saver asks at most once per
    // file; a "for all" answer is not asked again in the run). True: save
    // the file with zeros in place of what could not be read (it is listed
    // in lstIncompleteFiles); false: leave it out.
    bool ContinueAfterReadError(const QString& fileName);
    // The destination refused a write (disk full, gone): stops the run with
    // the reason; the file being written is removed by its output.
    void DestinationFailed(const QString& reason);
    // Reads count units through read; a unit that fails is read again one
    // sector at a time through readSector (sectorBytes each), leaving zeros
    // where a sector stays unreadable. False when a sector stayed unreadable.
    static bool ReadWithSectorFallback(const std::function<bool(void* buffer)>& read,
                                       const std::function<bool(uint32_t sector, void* buffer)>& readSector,
                                       uint32_t sectors, uint32_t sectorBytes, void* buffer);
    // The reader geometry of the job's family, copied at run start, with
    // the bytes of its volume.
    void CopyReaderGeometry();
    // The bytes of the job's volume (ReaderVolumeBytes; for a disc its raw
    // capacity and a WAV header; 0 when not known).
    uint64_t qwVolumeBytes = 0;
    // The sectors of the job's disc (optical family; 0 when not known).
    uint64_t qwDiscSectors = 0;
    // The most bytes the job's source can hold of one file saved as rec:
    // the bytes of the volume; on a disc the user data of all its sectors
    // (2048 bytes each; 2324 for a Form 2 entry; 2352 for an audio track,
    // with its WAV header). 0 when not known (cloud images, whose streams
    // may expand beyond the image). Every found file's copy is cut there
    // by its output (SavedFileOutput), whichever saver writes it.
    uint64_t SourceBytesFor(const FoundFileRecord& rec) const;
    // How many bytes of rec a saver or hash reader takes at most: its size,
    // and never more than the source holds (SourceBytesFor). Every read loop
    // over a file's data stops there; a file whose size says more is
    // damaged (its record, not its data): the loop treats the rest as
    // unreadable, so it is reported, and writes no zeros for it.
    uint64_t SizeToWrite(const FoundFileRecord& rec) const;
    // Lists path among the files saved with parts missing (a file noted
    // twice in a row is listed once).
    void NoteIncompleteFile(const QString& path);
    // True once the object is being destroyed: questions are not asked any
    // more and their answers mean stop.
    bool ClosingDown() const { return m_closing.load() != 0; }
    // Name of the single archive.
    static QString SingleArchiveName() { return QStringLiteral("Recovered Data.zip"); }

private:
    // The single-archive form of a save: creates the archive in the
    // destination (an existing one is replaced only by the file-exists
    // answer), walks into it and closes it. False when the walk did not run.
    bool SaveIntoSingleArchive();
    std::atomic<int> m_closing{0};

public:
    // ==== end of job ====

    // ==== walk (SavingWalk.cpp) ====
    uint8_t SaveCheckedItems(FoundFileRecord* folder, uint64_t callerValue, uint32_t folderId, const QString& folderName,
                             uint8_t parentDeleted);
    std::vector<FoundFileRecord*> CollectCheckedChildren(uint32_t parentId, uint8_t selectionIsAll, uint8_t folderFs);
    bool SaveItem(const std::vector<FoundFileRecord*>& children, uint8_t parentDeleted);
    void UncheckAllAfterSave();
    // The item saver of the job's family; 0 when the family has none.
    uint8_t DispatchItem(FoundFileRecord& rec, uint8_t parentDeleted);
    // When set, DispatchItem calls this instead of the family's saver (tests
    // of the walk).
    std::function<uint8_t(FoundFileRecord& rec, uint8_t parentDeleted)> itemSaverOverride;
    // Folder levels the walk enters at most (damaged folder trees can nest
    // without end or loop).
    static constexpr int kMaxWalkDepth = 512;
    // Makes (or takes, when it is a real folder already) the folder name in
    // the absolute folder parent, inside the destination. A name that is a
    // link, a file or anything but a folder there is never entered: the
    // folder gets the first free alternative name + "-1", "-2", .... Returns
    // the folder's absolute path ending in "/", empty when none could be made.
    QString EnterDestinationFolder(const QString& parent, const QString& name);

private:
    void PushArchiveFolder(const QString& name);
    void PopArchiveFolder();
    void FreeArchivePath();
    // The tree updates (blocking signals), skipped once the object closes.
    void SendListUpdate(const QString& name, uint32_t id, uint64_t callerValue, int state);
    void SendDirUpdate(uint32_t folderId, int entering, uint8_t fsCode);
    bool IsCheckedTreeId(uint32_t id) const;
    bool TakenInView(const FoundFileRecord& rec, uint32_t parentId, uint8_t selectionIsAll, uint8_t folderFs) const;
    std::vector<uint32_t> m_walkIds; // folder ids from the top to the folder being saved
    // Check bytes that the walk cleared for files put into the single
    // archive, with their values before: an archive that cannot be completed
    // holds none of them, so they are set back.
    struct ClearedCheck {
        FoundFileRecord* rec;
        uint8_t* byte;
        uint8_t before;
    };
    std::vector<ClearedCheck> m_archiveChecks;

public:
    // ==== end of walk ====

    // ==== names and times (SavingNames.cpp, SavingTimes.cpp) ====
    // Destination name of a found file in strCurrentFolder; 0 when the name
    // is free (out holds it), 1 when it existed (out holds the name to write
    // to, or the caller skips by the answer bytes). The found name is made
    // safe first (SafeDestinationName, DestinationNames.h); an existing name
    // asks the file-exists question unless an "All" answer holds, and a typed
    // "Rename" name is made safe and tested the same way. A question nobody
    // answers keeps both files (the first free "CopyN_" name); one asked
    // while the object closes skips the file.
    uint32_t MakeDestinationName(QString& out, const QString& foundName, uint64_t size);
    // Whether the caller must skip the file after MakeDestinationName.
    static bool SkipByExistAnswer(uint32_t existed);
    // Stamps the saved file destName of strCurrentFolder with the record's
    // modification time (also as its access time; Linux keeps no settable
    // creation time). Nothing happens when the record holds no time or the
    // file is not there.
    void ApplyFileTimes(const FoundFileRecord& rec, const QString& destName);
    // The same stamp through the saved file's open descriptor (out open in
    // folder mode, its last byte written): no second look at the path.
    void ApplyFileTimes(const FoundFileRecord& rec, SavedFileOutput& out);
    // Whether name (one component) is taken in strCurrentFolder: anything of
    // that name, a dangling link too; in per-file archive mode also the
    // name + ".zip".
    bool DestinationNameTaken(const QString& name) const;
    // Whether the entry of that name in strCurrentFolder may be written over:
    // a regular file or a link (replaced, never followed), not a folder, a
    // pipe or a device.
    bool DestinationNameReplaceable(const QString& name) const;
    // Renames the file-exists question gets at most for one file before the
    // file is skipped, and names "Rename All" tries.
    static constexpr int kMaxRenameAsks = 100;
    static constexpr uint32_t kMaxCopyNumber = 100000;
    // ==== end of names and times ====

    // ==== hash pass (HashPass.cpp) ====
    // Digests go to the found-hash store of the global state
    // (gApp.pFoundHashFirst / hashFoundHashOfId, FoundFileHashes.h): its
    // FoundHashRecord is the digest entry of a found file and FoundHashEntry
    // one digest node of it.
    //
    // Hash reader selectors: 1 FAT, 2 NTFS, 3 exFAT, 4 ext, 5 HFS+ (also HFS
    // standard), 6 APFS, 7 Btrfs, 8 optical, 9 logical image.
    //
    // A hash reader (HashFatFile and its siblings) feeds the file's bytes into
    // pCurrentHash and returns nonzero when it read the file to its end. With
    // ask-on-stop 1 a stop request asks the abort question
    // (ContinueAfterStopTest); with 0 it ends the file at once. A digest is
    // stored only for a read that ran to the end: a reader that returned 0,
    // or a read that a stop cut short (the stop byte still set after it),
    // leaves no digest, so a partial digest never stands for the file.
    //
    // Forensic hashing of one file just before it is saved: every chosen
    // algorithm that the file has no digest of yet, read through the reader
    // of the selector with ask-on-stop 1.
    void ComputeItemHashes(FoundFileRecord& rec, uint8_t readerSelector);
    // The hash-only run: every file checked in the current view, through
    // the reader of the job's source family with ask-on-stop 0.
    void HashSelectedFiles();
    // The text log beside a saved file (folder mode): its name with ".cfg"
    // added, UTF-8, with the origin path, name, size, dates and digests.
    void WriteHashLog(const FoundFileRecord& rec);
    // Reader selector of a source family (bySourceFamily); 0 for none.
    static uint8_t HashReaderOfFamily(uint8_t family);
    // Runs the hash reader of selector over rec; 0 when the selector has no
    // reader.
    uint32_t RunHashReader(FoundFileRecord& rec, uint8_t readerSelector, uint8_t askOnStop);
    // Hashes rec with every chosen algorithm it has no digest of yet.
    void HashWithChosenAlgorithms(FoundFileRecord& rec, uint8_t readerSelector, uint8_t askOnStop);
    // "File Path: " of the log: the source's name, the folders of the saved
    // file below "#Root", then the file's name.
    QString HashLogOriginPath(const QString& fileName) const;
    // Stands in for the hash readers when set (tests): called with the
    // selector that chose the reader, otherwise as a reader is, and feeds
    // pCurrentHash.
    std::function<uint32_t(FoundFileRecord& rec, uint8_t readerSelector, uint8_t askOnStop)> hashReaderStandIn;
    // ==== end of hash pass ====

    // ==== FAT and shared archive writers (SaveFat.cpp, SaveArchives.cpp) ====
    // The item saver of FAT volumes, RAW volumes, lost drives, disks and
    // disk images. Nonzero when the item counts as saved: the whole file
    // was written, or written with zeros where it could not be read after
    // the read-error answer "Continue". A skip answer, an "Ignore" answer,
    // "Abort Immediately" (the partial file is removed) and a destination
    // that refuses the file leave it unsaved.
    uint8_t SaveFatItem(FoundFileRecord& rec, uint8_t parentDeleted);
    // Feeds the file's bytes into pCurrentHash. Nonzero only when every byte
    // of the file was read and fed: a stop, an unreadable sector or a chain
    // that ends before the size give 0, so that no digest of a part is kept.
    uint32_t HashFatFile(FoundFileRecord& rec, uint8_t askOnStop);

    // Where the shared writers read a file's units from: unitBytes per unit
    // of the list (a whole number of sectors of sectorBytes); read fills
    // buffer with `sectors` sectors of unit `unit`, from its sector
    // `firstSector` on, and is false when they could not be read. Each
    // family gives its own (FamilyUnitSource serves FAT and exFAT; NTFS
    // cluster runs and optical discs pass theirs).
    struct ClusterUnitSource {
        uint32_t unitBytes = 0;
        uint32_t sectorBytes = 512;
        std::function<bool(uint32_t unit, uint32_t firstSector, uint32_t sectors, void* buffer)> read;
    };
    // The unit source of the job's family for rec, with the list of units to
    // read (in file order) in *units. Empty units when the file's data cannot
    // be placed.
    ClusterUnitSource FamilyUnitSource(const FoundFileRecord& rec, uint8_t parentDeleted, std::vector<uint32_t>* units);
    // FAT volumes: clusters along the chain (live files in a live folder
    // with a usable FAT) or consecutive from the first cluster. Sources
    // scanned sector by sector (disks, images, RAW volumes): the file's
    // sectors from its first one, in runs of 8 MiB.
    ClusterUnitSource FatUnitSource(const FoundFileRecord& rec, uint8_t parentDeleted, std::vector<uint32_t>* units);

    // The shared archive writers: an entry of the single archive pArchive
    // (named by the walk's folder path) or an archive of its own, destName +
    // ".zip" in strCurrentFolder holding the entry destName. *readOk is 0
    // when part of the file could not be read (or the list ended before the
    // size); *saved is 1 only when the entry was written and closed whole
    // (or with zeros after "Continue"). Resident data, when given, is written
    // instead of units, cut at the record's size and never beyond the bytes
    // given; the record is not changed. The forms without a source read
    // through the job's family (FAT, exFAT).
    void AddClusterFileToZip(FoundFileRecord& rec, const std::vector<uint32_t>& units, uint8_t* readOk, uint8_t* saved,
                             const QByteArray* resident);
    void WriteClusterFileAsZip(const QString& destName, FoundFileRecord& rec, const std::vector<uint32_t>& units,
                               uint8_t* readOk, uint8_t* saved, const QByteArray* resident);
    void AddClusterFileToZip(FoundFileRecord& rec, const std::vector<uint32_t>& units, uint8_t* readOk, uint8_t* saved,
                             const QByteArray* resident, const ClusterUnitSource& source);
    void WriteClusterFileAsZip(const QString& destName, FoundFileRecord& rec, const std::vector<uint32_t>& units,
                               uint8_t* readOk, uint8_t* saved, const QByteArray* resident,
                               const ClusterUnitSource& source);

    // How a walk over a file's units ended.
    enum class UnitWalkEnd {
        Complete,   // every byte of the size was handed on
        Short,      // the units ended before the size (and "Continue" was answered)
        Stopped,    // "Abort Immediately", or a stop without the question
        Ignored,    // the read-error answer "Ignore"
        SinkFailed, // the destination refused a write
    };
    // Reads the units in order and hands min(left, unit) bytes of each to
    // sink. A unit that fails is read again sector by sector; what stays
    // unreadable is zeros (*unreadable set). The stop test comes before
    // every unit and every single-sector reread: with askOnStop it asks the
    // abort question, else it stops at once. With askOnReadError the
    // read-error question comes at the first unreadable sector (or when the
    // units end before the size).
    UnitWalkEnd WalkClusterUnits(const FoundFileRecord& rec, const std::vector<uint32_t>& units,
                                 const ClusterUnitSource& source, const QString& name, bool askOnStop,
                                 bool askOnReadError, const std::function<bool(const char*, size_t)>& sink,
                                 bool* unreadable);
    // The stop test of the read loops (see WalkClusterUnits).
    bool ContinueReading(const QString& name, bool askOnStop);
    // Writes a file of the job's current folder, an own archive or an entry
    // of the single archive from the units: the common tail of the cluster
    // savers (steps of naming, writing, times and embedded previews).
    uint8_t SaveClusterFile(FoundFileRecord& rec, const QString& name, const std::vector<uint32_t>& units,
                            const ClusterUnitSource& source);
    // Feeds the units into pCurrentHash (the hash readers' common tail).
    uint32_t HashClusterFile(const FoundFileRecord& rec, const QString& name, const std::vector<uint32_t>& units,
                             const ClusterUnitSource& source, bool askOnStop);
    // The common end of the FAT and exFAT item savers and hash readers: the
    // progress step, the file's name announced, then SaveClusterFile (or
    // HashClusterFile; nothing is hashed into an archive).
    uint8_t SaveClusterItem(FoundFileRecord& rec, const std::vector<uint32_t>& units, const ClusterUnitSource& source);
    uint32_t HashClusterItem(const FoundFileRecord& rec, const std::vector<uint32_t>& units,
                             const ClusterUnitSource& source, uint8_t askOnStop);
    // The name a cluster saver gives a record (at most 255 characters; the
    // own id for a record without a name).
    static QString SavedRecordName(const FoundFileRecord& rec);
    // Whether a preview list names an embedded picture (first offset, first
    // length or second offset not zero).
    static bool HasEmbeddedPreviews(const FoundFileRecord& rec);
    // A record of an older NTFS volume found in a FAT or exFAT volume's
    // unused space (saved through the NTFS saver).
    static bool IsNtfsRemainsRecord(const FoundFileRecord& rec);
    // Whether the forensic hashing runs while saving (product modes 6 and
    // 7, "HashDuringSaving", folder mode, no scan running).
    bool HashWhileSaving() const;
    // Points the NTFS reader at a FAT or exFAT reader's source before an
    // NTFS record found in its unused space is saved or hashed; false when
    // there is no source.
    static bool PointNtfsReaderAt(const class FatFamilyReader& reader);
    // ==== end of FAT ====

    // ==== exFAT (SaveExFat.cpp) ====
    // The item saver and hash reader of exFAT volumes, with the results of
    // SaveFatItem and HashFatFile.
    uint8_t SaveExFatItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashExFatFile(FoundFileRecord& rec, uint8_t askOnStop);
    // exFAT files: clusters along the FAT chain (live files whose data
    // follows it, with a kept FAT and a live folder) or consecutive from the
    // first cluster. Files of an older FAT volume found in unused space:
    // their sectors in a row, read in runs of 8 MiB.
    ClusterUnitSource ExFatUnitSource(const FoundFileRecord& rec, uint8_t parentDeleted, std::vector<uint32_t>* units);
    // ==== end of exFAT ====

    // ==== HFS+, HFSX and HFS (SaveHfs.cpp) ====
    // The item saver and hash reader of HFS+, HFSX and classic HFS volumes
    // (families 7 and 8), with the results of SaveFatItem and HashFatFile.
    // A file is its data fork; a file whose data fork is empty is its
    // resource fork. Extents past the eighth (third on HFS) come from the
    // reader's extents-overflow tree in every view.
    uint8_t SaveHfsItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashHfsFile(FoundFileRecord& rec, uint8_t askOnStop);
    // The allocation blocks of the fork a save writes, read through
    // gApp.pMacFileSys; *forkBytes is the fork's length.
    ClusterUnitSource HfsUnitSource(const FoundFileRecord& rec, std::vector<uint32_t>* units, int64_t* forkBytes);
    // ==== end of HFS ====

    // ==== streamed files (SaveStreamed.cpp) ====
    // The savers of readers that feed a file's bytes in order (NTFS, ext,
    // Btrfs, APFS and others). A StreamedReader passes each run of bytes to
    // take with whether it was read well (zeros stand for what was not) and
    // answers whether the file came whole; take answers false to end the
    // read.
    using StreamedTake = std::function<bool(const char* data, size_t len, bool readWell)>;
    using StreamedReader = std::function<bool(const StreamedTake& take)>;
    // How a walk over a file's data ended.
    enum class StreamedWalkEnd : uint8_t {
        Whole,      // every byte read and handed on
        Damaged,    // unreadable parts handed on as zeros, kept at the read-error answer
        Refused,    // the read-error answer left the file out
        Stopped,    // "Abort Immediately", or a stop in a run that asks nothing
        SinkFailed, // the destination refused a write
    };
    // Reads the file's bytes in order into sink through read, at most
    // SizeToWrite of them: a stop test before each run (askOnStop), the
    // read-error question at the first damage (askOnReadError). Zeros stand
    // only where the reader gives them (unreadable parts of its runs); a
    // file the reader gives less of than its size, or whose size is more
    // than the volume holds, ends with what was read and is damaged.
    StreamedWalkEnd WalkStreamedFileData(FoundFileRecord& rec, const QString& name, const StreamedReader& read,
                                         const std::function<bool(const char*, size_t)>& sink, bool askOnStop,
                                         bool askOnReadError);
    // Saves the file into the folder, its own archive or the single archive
    // (hashing it first when the forensic setting asks). 1: saved, or
    // skipped at the file-exists question; 0: not saved.
    uint8_t SaveStreamedItem(FoundFileRecord& rec, uint8_t hashReader, const StreamedReader& read);
    // SaveStreamedItem after the hashing. With archiveAsNtfs the archive
    // forms keep the NTFS saver's own rules: no archive is opened once a
    // stop was asked, and the questions about a file of an archive of its
    // own name it by its destination name.
    uint8_t SaveStreamedFile(FoundFileRecord& rec, const StreamedReader& read, bool archiveAsNtfs);
    // Feeds the file's bytes into pCurrentHash; 1 only when every byte was read.
    uint32_t HashStreamedFile(FoundFileRecord& rec, uint8_t askOnStop, const StreamedReader& read);
    // ==== end of streamed files ====

    // ==== NTFS (SaveNtfs.cpp, SaveNtfsJournal.cpp) ====
    // Item saver of NTFS sources and of the NTFS remains that FAT and exFAT
    // deep scans found. 1: saved, or skipped at the file-exists question
    // (the item counts as handled); 0: not saved.
    uint8_t SaveNtfsItem(FoundFileRecord& rec, uint8_t parentDeleted);
    // Feeds the file's bytes into pCurrentHash; 1 only when every byte was
    // read (no digest of a partial or damaged read is made).
    uint32_t HashNtfsFile(FoundFileRecord& rec, uint8_t askOnStop);
    // Files whose runs and size the journal gave back (bReserved101 set).
    uint8_t SaveNtfsJournalItem(FoundFileRecord& rec, uint8_t parentDeleted);
    // The file's bytes for the streamed-file savers: through the NTFS reader
    // (what it could not read inside the file's runs goes on as zeros,
    // nothing goes on past them), or through the host reader for NTFS
    // remains.
    StreamedReader NtfsFileReader(const FoundFileRecord& rec) const;
    // ==== end of NTFS ====

    // ==== ext, Btrfs, APFS (SaveExt.cpp, SaveBtrfs.cpp, SaveApfs.cpp) ====
    // Item savers and hash readers of these families: the file's bytes from
    // the reader of the scan (gApp.pLinuxFileSys, pBtrfsFileSys,
    // pApfsFileSys) through the streamed-file savers. A file the reader does
    // not hold is not saved and stays checked.
    uint8_t SaveExtItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashExtFile(FoundFileRecord& rec, uint8_t askOnStop);
    uint8_t SaveBtrfsItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashBtrfsFile(FoundFileRecord& rec, uint8_t askOnStop);
    uint8_t SaveApfsItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashApfsFile(FoundFileRecord& rec, uint8_t askOnStop);
    // ==== end of ext, Btrfs, APFS ====

    // ==== optical discs (SaveOptical.cpp) ====
    // Item saver and hash reader of optical discs: the entry's bytes from
    // the disc scanner (gApp.pCurrentFileSys) through the streamed-file
    // savers. An audio track is saved as a WAV file (".wav" is added to its
    // name), a Mode 2 Form 2 track with all 2324 bytes of each sector.
    uint8_t SaveOpticalItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashOpticalFile(FoundFileRecord& rec, uint8_t askOnStop);
    // ==== end of optical discs ====

    // ==== cloud images (SaveCloud.cpp) ====
    // Item saver and hash reader of cloud (logical) images: a file's stream
    // from the loaded image (chunks expanded, whole members inflated)
    // through the streamed-file savers; a chunk that cannot be read or
    // expanded stands as zeros and marks the file as not read well.
    uint8_t SaveCloudItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashCloudFile(FoundFileRecord& rec, uint8_t askOnStop);
    // ==== end of cloud images ====

    // ==== raw, fragmented movies, embedded previews (SaveRaw.cpp, SaveFragmentedMovie.cpp,
    //      SaveEmbeddedPreviews.cpp) ====
    // A file found by its signature on a source without a file system: its
    // first unit is a sector of the source (the scan's whole source), a
    // joined movie is copied from its pieces. Result 1 when the file was
    // saved whole (or with unreadable parts as zeros, see
    // ContinueAfterReadError); 0 when it was skipped, left out, stopped or
    // refused (a partial output is removed). Embedded previews are written
    // also for a file that the file-exists answer skipped.
    uint8_t SaveRawItem(FoundFileRecord& rec, uint8_t parentDeleted);
    // The archive forms of SaveRawItem: an entry of the single archive, or
    // an archive of its own named destName + ".zip". *opened is set once the
    // entry is open, *saved once the data went in (unreadable parts as zeros
    // when the read-error answer kept the file).
    void AddRawFileToZip(FoundFileRecord& rec, uint8_t* opened, uint8_t* saved);
    void WriteRawFileAsZip(const QString& destName, FoundFileRecord& rec, uint8_t* opened, uint8_t* saved);
    // The same bytes into pCurrentHash (folder mode only). askOnStop 0: a stop
    // request ends the walk without a question. 1 when every byte was fed
    // (unreadable sectors as zeros), 0 in archive mode, without a source or
    // hash, or when stopped.
    uint32_t HashRawFile(FoundFileRecord& rec, uint8_t askOnStop);
    // A camera movie of a removable source whose media data lie apart from
    // its header: the header atoms, then the media-data atom (and a "skip"
    // atom right after it) found from the header's values; the record's own
    // run when the media data are not there. The first data sector comes
    // from the reader of the job's family. Results as SaveRawItem; 0 also
    // when the first block cannot be read (nothing is created).
    uint8_t SaveFragmentedMovieItem(FoundFileRecord& rec);
    uint8_t ZipFragmentedMovieItem(FoundFileRecord& rec);
    uint32_t HashFragmentedMovieFile(FoundFileRecord& rec, uint8_t askOnStop);
    // The JPEG previews listed in rec's preview list, written beside the
    // saved photo as <name>-T1.jpg and <name>-T2.jpg (a free name is found
    // when one exists). Previews outside the file are left out.
    void SaveEmbeddedPreviews(const FoundFileRecord& rec, const QString& savedName);
    // Writes length bytes starting offset bytes into block startBlock of
    // source as previewName (folder file, own archive or single-archive
    // entry by the job's mode); nameTail (the photo name's last four
    // characters) selects the byte fixes of ERF and MRW previews. Returns
    // the name written in the current folder (the archive's in own-archive
    // mode, the entry's in the single archive); empty when nothing was
    // written.
    QString WriteEmbeddedPreview(const CameraMovieSource& source, uint64_t startBlock, uint32_t length,
                                 uint32_t offset, const QString& previewName, const QString& nameTail);
    // The reader of the job's family: where rec's data begin.
    bool FoundDataStartOfJob(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock);
    // The source of raw files (the FAT reader's whole source) in units of
    // dwSectorFactor sectors, and its length in bytes.
    bool RawSourceOfJob(CameraMovieSource* source, uint64_t* sourceBytes);
    void SaveEmbeddedPreviewsFrom(const FoundFileRecord& rec, const QString& name, const CameraMovieSource& source,
                                  uint64_t firstBlock);
    // ==== end of raw ====

    // ==== forensic report (recovery/report) ====
    // In the forensic product modes (6 and 7) a save ends with a PDF report,
    // "Forensic Report.pdf" in the folder "#Forensic Report" of the
    // destination: the case and evidence details, the report information,
    // and one record block per file that the run saved, under the category
    // headings of the file types. The digests of a block are those of the
    // saved copy (read back from the destination), so that they equal what
    // any checksum tool gives for it; a file saved into an archive shows the
    // digests that the forensic hashing stored for it. The report is made
    // through the destination rules (inside the destination, no link
    // followed) and never replaces an earlier report.
    //
    // The report is painted (QtGui) by the library above the saving engine,
    // recovery/report, which the program installs at start-up; without a
    // writer a save writes no report. The writer runs on the saving thread.
    using ForensicReportWriter = void (*)(QSavingFilesThread& saver, uint32_t rootId);
    static void SetForensicReportWriter(ForensicReportWriter writer);
    // One file of the run, in the order it was saved: the record and the
    // path of its saved copy (empty when it went into an archive), with the
    // origin path of the hash log ("File Location").
    struct ReportedFile {
        FoundFileRecord* rec = nullptr;
        QString savedPath;
        QString location;
    };
    std::vector<ReportedFile> lstReportedFiles;
    // Whether strCurrentFolder lies inside strDestPath (SavedFileOutput::
    // FolderInside), asked for every saved file: the answer is kept until
    // either path changes, that is until the walk enters another folder.
    bool CurrentFolderInside();
    QString strCheckedRoot;
    QString strCheckedFolder;
    bool bCheckedInside = false;
    // The destination path that MakeDestinationName has just found free (the
    // own archive's ".zip" in that mode): SavedFileOutput creates it without
    // a second look. A link made there meanwhile is never followed: the
    // creation fails on it, and the link itself is then replaced.
    QString strFreeDestPath;
    // Set by SavedFileOutput when a folder-mode file closes whole: the first
    // one after the walk cleared it is the saved copy of the item.
    QString strLastSavedCopy;
    // The walk: an item counts as saved; remembers it for the report.
    void NoteReportedFile(FoundFileRecord& rec);
    // Path of the last report written (empty when none was).
    QString strReportPath;
    // ==== end of forensic report ====

signals:
    void ProcessStart();
    void HashProcessStart();
    void HashProcessFinish(bool aborted);
    void ProcessFinish(bool aborted);
    void OnUncheckAllSelectedItem(ulong count);
    void StepPrgTempVal(ulong n);
    void SavingProgress(ulong value);
    void StepPrgValue();
    void StepPrgTempCurrVal(ulong value);
    void SetProgressRange(ulong n);
    void SetProgressMsg1(const QString& text);
    void SetProgressMsg2(const QString& text);
    void SetProgressMsg3(const QString& text);
    void StepPrgTemp();
    void SetProgressTemp(ulong n);
    void ShowHideProgressTemp(bool show);
    void CheckUncheckListAfterSave(const SaveTreeUpdate& entry, int state);
    void CheckUncheckDirAfterSave(ulong folderId, int entering, uchar fsCode);
    // out receives the typed name of a "Rename" answer.
    void FileExistAction(QString* out, const QString& name);
    void AbortSaving(const QString& fileName, int* answer);
    void ErrorInfoMsg(int* choice, int* forAll, const QString& text);
    void OnReportSaveInit(ulong n);
    // The destination refused a write; the run stops after this.
    void SaveDestinationError(const QString& text);

protected:
    void run() override;

private:
    std::atomic<int> m_pendingAbortAfterFile{0};
};

// Shared by the hash logs (HashPass.cpp) and the forensic report: the name
// of the selected source as its scan root shows it, and the creation and
// modification dates of a found record converted by the reader family.
QString SavingSourceName(const DriveNode* node);
void SavingFileDates(const FoundFileRecord& rec, uint8_t family, QDateTime* created, QDateTime* modified);
