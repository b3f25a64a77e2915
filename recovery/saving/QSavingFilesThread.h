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
#include "recovery/scan/FoundFileRecord.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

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
    // Asks a running job to stop, answers nothing itself (the page's slots
    // answer pending questions) and waits for the thread.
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
    uint32_t nSavedFiles = 0;
    QStringList lstIncompleteFiles;   // saved with unreadable parts written as zeros
    QString strDestinationError;      // why the destination refused (empty: it did not)

    // The abort protocol: call before each read unit with the name of the
    // file. Returns false when the saver must leave its read loop now
    // ("Abort Immediately"); true to go on. A "Save File && Abort" answer is
    // remembered and ends the run after the current file (FinishFileAbort).
    bool ContinueAfterStopTest(const QString& fileName);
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
    // ==== end of job ====

    // ==== walk (SavingWalk.cpp) ====
    uint8_t SaveCheckedItems(FoundFileRecord* folder, uint64_t callerValue, uint32_t folderId, const QString& folderName,
                             uint8_t parentDeleted);
    std::vector<FoundFileRecord*> CollectCheckedChildren(uint32_t parentId, uint8_t selectionIsAll, uint8_t folderFs);
    bool SaveItem(const std::vector<FoundFileRecord*>& children, uint8_t parentDeleted);
    void UncheckAllAfterSave();
    // The item saver of the job's family; 0 when the family has none.
    uint8_t DispatchItem(FoundFileRecord& rec, uint8_t parentDeleted);
    // ==== end of walk ====

    // ==== names and times (SavingNames.cpp, SavingTimes.cpp) ====
    // Destination name of a found file in strCurrentFolder; 0 when the name
    // is free (out holds it), 1 when it existed (out holds the name to write
    // to, or the caller skips by the answer bytes).
    uint32_t MakeDestinationName(QString& out, const QString& foundName, uint64_t size);
    // Whether the caller must skip the file after MakeDestinationName.
    static bool SkipByExistAnswer(uint32_t existed);
    void ApplyFileTimes(const FoundFileRecord& rec, const QString& destName);
    // ==== end of names and times ====

    // ==== hash pass (HashPass.cpp) ====
    void ComputeItemHashes(const FoundFileRecord& rec, uint8_t readerSelector);
    void HashSelectedFiles();
    void WriteHashLog(const FoundFileRecord& rec);
    // ==== end of hash pass ====

    // ==== FAT and shared archive writers (SaveFat.cpp, SaveArchives.cpp) ====
    uint8_t SaveFatItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashFatFile(FoundFileRecord& rec, uint8_t askOnStop);
    void AddClusterFileToZip(FoundFileRecord& rec, const std::vector<uint32_t>& units, uint8_t* readOk, uint8_t* saved,
                             const QByteArray* resident);
    void WriteClusterFileAsZip(const QString& destName, FoundFileRecord& rec, const std::vector<uint32_t>& units,
                               uint8_t* readOk, uint8_t* saved, const QByteArray* resident);
    // ==== end of FAT ====

    // ==== exFAT (SaveExFat.cpp) ====
    uint8_t SaveExFatItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashExFatFile(FoundFileRecord& rec, uint8_t askOnStop);
    // ==== end of exFAT ====

    // ==== NTFS (SaveNtfs.cpp, SaveNtfsJournal.cpp) ====
    uint8_t SaveNtfsItem(FoundFileRecord& rec, uint8_t parentDeleted);
    uint32_t HashNtfsFile(FoundFileRecord& rec, uint8_t askOnStop);
    uint8_t SaveNtfsJournalItem(FoundFileRecord& rec, uint8_t parentDeleted);
    // ==== end of NTFS ====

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
