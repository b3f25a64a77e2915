// The saving thread's job: start operations, the run, and the question
// protocols that every item saver follows.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/CurrentSourceFamily.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/scanthreads/ReaderVolumeBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMutexLocker>
#include <quazip/quazip.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Installed once at start-up, read by each saving thread at the end of a run.
std::atomic<QSavingFilesThread::ForensicReportWriter> s_forensicReportWriter{nullptr};

} // namespace

void QSavingFilesThread::SetForensicReportWriter(ForensicReportWriter writer)
{
    s_forensicReportWriter.store(writer);
}

QSavingFilesThread::QSavingFilesThread(QObject* parent) : QThread(parent)
{
    qRegisterMetaType<SaveTreeUpdate>("SaveTreeUpdate");
    gApp.bStopSaving = 0;
}

QSavingFilesThread::~QSavingFilesThread()
{
    m_closing = 1;
    if (!isRunning())
        return;
    gApp.bStopSaving = 1;
    waitCondition.wakeAll();
    // The thread may wait in a blocking signal whose slot would run on this
    // very thread: drop the parent's pending calls so that the wait ends.
    // Questions asked after m_closing was set are not sent at all; the loop
    // covers one that was on its way while this started.
    QObject* owner = parent();
    while (!wait(20)) {
        if (owner && owner->thread() == QThread::currentThread())
            QCoreApplication::removePostedEvents(owner, QEvent::MetaCall);
    }
}

namespace {

// Sector size of a source in 512-byte units as a record states it: 1, 2, 4
// or 8; anything else (an unfilled or damaged record) counts as 1.
uint32_t SaneSectorFactor(uint32_t factor)
{
    return factor == 2 || factor == 4 || factor == 8 ? factor : 1;
}

} // namespace

void QSavingFilesThread::DeriveSourceData(const DriveNode* node, bool opticalDrive)
{
    const SourceFamily family = SourceFamilyOf(node, opticalDrive);
    bySourceFamily = family.optical ? savefamily::kOptical : family.code;
    dwSectorFactor = 1;
    bRemovableSource = 0;
    if (node && node->record && !family.optical) {
        if (IsVolumeSource(node->kind)) {
            const auto* volume = static_cast<const VolumeRecord*>(node->record);
            dwSectorFactor = SaneSectorFactor(volume->sectorSizeFactor);
            if (node->kind == 1 || node->kind == 7) {
                // The drive list writes the drive type in capitals ("REMOVABLE", "FIXED").
                // The packed record's text is not aligned: read it by bytes.
                const QString type = Text16(volume->driveTypeText, sizeof volume->driveTypeText);
                if (type.contains(QLatin1String("REMOVABLE")))
                    bRemovableSource = 1;
            }
        } else if (IsWholeDiskSource(node->kind)) {
            // Only disks carry a disk record; a removable disk read from a
            // file (kind 9) is read in 512-byte sectors, as its reader does.
            if (IsDiskKind(node->kind))
                dwSectorFactor = SaneSectorFactor(static_cast<const DiskRecord*>(node->record)->sectorSizeFactor);
        }
    }
    if (gApp.bSourceIsFile) {
        qwLargeFileSize = 1048576;
        dwProgressStep = 50;
    } else {
        qwLargeFileSize = 512000;
        dwProgressStep = 20;
    }
}

void QSavingFilesThread::StartSaving(const QString& destPath, uint8_t createZip, uint8_t zipSingleFile,
                                     uint8_t selectionIsAll, uint8_t recoveryOption, uint64_t callerValue,
                                     FoundFileRecord* foundList, uint32_t totalItems)
{
    if (isRunning()) {
        // A second start does not replace or disturb the running job.
        return;
    }
    bParentDeleted = 0;
    bHashOnly = 0;
    nSavedFiles = 0;
    lstIncompleteFiles.clear();
    strDestinationError.clear();
    setUnreadableHashes.clear();
    lstCaseDetails = gApp.lstCaseDetails;
    lstEvidenceDetails = gApp.lstEvidenceDetails;
    lstReportedFiles.clear();
    strReportPath.clear();
    strCheckedRoot.clear(); // each run checks its folders anew
    // A copy of its own: the job's thread never shares string data with the
    // caller, whose copy may go while the job starts.
    strDestPath = QString(destPath.constData(), destPath.size());
    bCreateZip = createZip;
    bZipSingleFile = zipSingleFile;
    bSelectionIsAll = selectionIsAll;
    byRecoveryOption = recoveryOption;
    qwCallerValue = callerValue;
    pFoundList = foundList;
    dwTotalItems = totalItems;
    gApp.bSaveTopLevel = 1;
    dwRootId = foundList ? foundList->dwOwnId : 0;
    DeriveSourceData(gApp.pSelectedDrive, gApp.bOpticalDriveSelected != 0);
    start(QThread::LowPriority);
}

void QSavingFilesThread::StartHashing()
{
    if (isRunning())
        return;
    bHashOnly = 1;
    bCreateZip = 0;
    setUnreadableHashes.clear();
    DeriveSourceData(gApp.pSelectedDrive, gApp.bOpticalDriveSelected != 0);
    start(QThread::LowPriority);
}

uint64_t QSavingFilesThread::SourceBytesFor(const FoundFileRecord& rec) const
{
    if (bySourceFamily == savefamily::kOptical && qwDiscSectors) {
        if (rec.bAttributes & optical::kOpticalAttrAudio)
            return qwDiscSectors * 2352 + 44;
        if (rec.bAttributes & optical::kOpticalAttrForm2)
            return qwDiscSectors * 2324;
        return qwDiscSectors * 2048;
    }
    return qwVolumeBytes;
}

uint64_t QSavingFilesThread::SizeToWrite(const FoundFileRecord& rec) const
{
    const uint64_t size = uint64_t(std::max<int64_t>(rec.nSize, 0));
    const uint64_t bound = SourceBytesFor(rec);
    return bound ? std::min(size, bound) : size;
}

void QSavingFilesThread::NoteIncompleteFile(const QString& path)
{
    // The file being saved is the last one listed when it was listed.
    if (lstIncompleteFiles.isEmpty() || lstIncompleteFiles.constLast() != path)
        lstIncompleteFiles.append(path);
}

void QSavingFilesThread::CopyReaderGeometry()
{
    qwVolumeBytes = ReaderVolumeBytes(bySourceFamily);
    qwDiscSectors = 0;
    switch (bySourceFamily) {
    case savefamily::kFat:
        if (CDosPartition* fat = gApp.pFatFileSys.get()) {
            bySectorsPerCluster = uint8_t(std::min<uint32_t>(fat->Geometry().sectorsPerCluster, 255));
            byFatState = fat->FatCopyInUse() < 2 ? fat->FatCopyInUse() : 2;
        }
        break;
    case savefamily::kExFat:
        if (CexFAT* exfat = gApp.pExFatFileSys.get()) {
            wClusterSectors = uint16_t(std::min<uint32_t>(exfat->Geometry().sectorsPerCluster, 0xFFFF));
            byFatState = exfat->HasUsableFat() ? 0 : 2;
        }
        break;
    case savefamily::kNtfs:
        if (NTFileSys* ntfs = gApp.pNtfsFileSys.get())
            wClusterSectors = uint16_t(std::min<uint32_t>(ntfs->Geometry().sectorsPerCluster, 0xFFFF));
        break;
    case savefamily::kOptical:
        // No file of a disc holds more than the disc: a raw sector's 2352
        // bytes for each of its sectors, and an audio track's WAV header.
        if (CDFilesys* disc = gApp.pCurrentFileSys.get())
            if (const uint64_t sectors = disc->MediumSectors()) {
                qwDiscSectors = sectors;
                qwVolumeBytes = sectors * 2352 + 44;
            }
        break;
    default:
        // The readers of the other families keep their geometry themselves.
        break;
    }
}

void QSavingFilesThread::run()
{
    QMutexLocker lock(&mutex);
    gApp.bSavingRunning = 1;
    gApp.bSavingFiles = 1;
    gApp.bStopSaving = 0;
    gApp.bFileExistSkip = gApp.bFileExistSkipAll = gApp.bFileExistRename = gApp.bFileExistRenameAll = 0;
    gApp.bFileExistOverwrite = gApp.bFileExistOverwriteAll = 0;
    nReadErrorChoice = kReadErrorContinue;
    nReadErrorForAll = 0;
    m_pendingAbortAfterFile = 0;
    CopyReaderGeometry();

    if (bHashOnly) {
        emit HashProcessStart();
        emit SetProgressMsg1(tr("Creating hash of selected files..."));
        HashSelectedFiles();
        // The marks go whether the run completed or was stopped; the
        // digests made so far stay in the store.
        UncheckAllAfterSave();
        emit HashProcessFinish(gApp.bStopSaving != 0);
    } else {
        emit ProcessStart();
        // An empty path would mean the process's current directory.
        const bool noDestination = strDestPath.trimmed().isEmpty();
        // Absolute, so that nothing depends on the process's current directory.
        strDestPath = QDir(strDestPath).absolutePath();
        if (!strDestPath.endsWith(QLatin1Char('/')))
            strDestPath += QLatin1Char('/');
        strCurrentFolder = strDestPath;
        emit SetProgressMsg1(tr("Saving Files..."));
        emit SetProgressRange(dwTotalItems);
        bool walked = false;
        if (noDestination) {
            DestinationFailed(tr("No destination folder was chosen."));
        } else if (!QDir().mkpath(strDestPath)) {
            DestinationFailed(tr("The destination folder \"%1\" cannot be created.")
                                  .arg(QDir::toNativeSeparators(strDestPath)));
        } else if (bCreateZip && bZipSingleFile) {
            walked = SaveIntoSingleArchive();
        } else {
            SaveCheckedItems(pFoundList, qwCallerValue, dwRootId, strDestPath, bParentDeleted);
            walked = true;
        }
        // A destination that could not be used, or an existing archive the
        // user kept, leaves the selection as it was, so that it can be saved
        // elsewhere.
        // The forensic modes document what the run saved, also when the
        // user stopped it: the stop request ended the saving, not the
        // report, which a new stop request ends early.
        const bool stopped = gApp.bStopSaving != 0;
        if (walked && strDestinationError.isEmpty() && (gApp.nProductMode == 6 || gApp.nProductMode == 7)) {
            gApp.bStopSaving = 0;
            // The report is work under way too: Stop asks again (a stop
            // answered in the walk left the run marked as ended).
            gApp.bSavingRunning = 1;
            if (const ForensicReportWriter writer = s_forensicReportWriter.load())
                writer(*this, dwRootId);
            if (stopped)
                gApp.bStopSaving = 1;
        }
        if (walked && strDestinationError.isEmpty())
            UncheckAllAfterSave();
        emit ProcessFinish(gApp.bStopSaving != 0);
    }
    gApp.bSavingRunning = 0;
    gApp.bStopSaving = 0;
    gApp.bSavingFiles = 0;
}

bool QSavingFilesThread::SaveIntoSingleArchive()
{
    strArchivePath.clear();
    strCurrentFolder = strDestPath;
    QString name;
    const uint32_t existed = MakeDestinationName(name, SingleArchiveName(), 0);
    const bool skip = SkipByExistAnswer(existed);
    // The answer concerned the archive; the entries inside ask nothing.
    gApp.bFileExistSkip = gApp.bFileExistSkipAll = gApp.bFileExistRename = gApp.bFileExistRenameAll = 0;
    gApp.bFileExistOverwrite = gApp.bFileExistOverwriteAll = 0;
    if (skip) {
        // The user kept the existing archive: nothing is saved.
        gApp.bStopSaving = 1;
        gApp.bSavingRunning = 0;
        return false;
    }
    strArchivePath = strDestPath + name;
    if (QFileInfo(strArchivePath).isSymLink())
        QFile::remove(strArchivePath); // replaced, never written through
    QString error;
    std::unique_ptr<QIODevice> device = SavedFileOutput::CreateDestinationDevice(strArchivePath, &error);
    if (!device) {
        DestinationFailed(tr("The archive \"%1\" cannot be created: %2")
                              .arg(QDir::toNativeSeparators(strArchivePath), error));
        return false;
    }
    auto archive = std::make_unique<QuaZip>(device.get());
    archive->setZip64Enabled(true);
    archive->setUtf8Enabled(true);
    if (!archive->open(QuaZip::mdCreate)) {
        archive.reset();
        device.reset();
        QFile::remove(strArchivePath);
        DestinationFailed(tr("The archive \"%1\" cannot be created.").arg(QDir::toNativeSeparators(strArchivePath)));
        return false;
    }
    pArchive = archive.get();
    m_archiveChecks.clear();
    const uint32_t savedBefore = nSavedFiles;
    SaveCheckedItems(pFoundList, qwCallerValue, dwRootId, strDestPath, bParentDeleted);
    FreeArchivePath();
    pArchive = nullptr;
    archive->close();
    const bool closed = archive->getZipError() == 0;
    archive.reset();
    device.reset();
    if (!closed) {
        // Without its directory the archive holds nothing readable: the
        // files put into it are not saved (nor counted) and stay checked.
        QFile::remove(strArchivePath);
        nSavedFiles = savedBefore;
        for (const ClearedCheck& c : m_archiveChecks)
            *c.byte = c.before;
        DestinationFailed(tr("The archive \"%1\" cannot be completed.").arg(QDir::toNativeSeparators(strArchivePath)));
    }
    m_archiveChecks.clear();
    return true;
}

bool QSavingFilesThread::ContinueAfterStopTest(const QString& fileName)
{
    if (!gApp.bStopSaving)
        return true;
    int answer = -1;
    if (!ClosingDown())
        emit AbortSaving(fileName, &answer);
    if (ClosingDown())
        answer = kAbortNow;
    if (answer == kAbortNow || answer < 0) {
        // No answer (nobody asked) stops as the stop request meant.
        gApp.bStopSaving = 1;
        gApp.bSavingRunning = 0;
        return false;
    }
    gApp.bStopSaving = 0;
    gApp.bSavingRunning = 1;
    if (answer == kAbortAfterFile)
        m_pendingAbortAfterFile = 1;
    return true;
}

void QSavingFilesThread::AnnounceFile(const QString& name)
{
    strCurrentFile = name;
    emit SetProgressMsg3(tr("File") + QLatin1String(": ") + name);
}

void QSavingFilesThread::FinishFileAbort()
{
    if (m_pendingAbortAfterFile.exchange(0)) {
        gApp.bStopSaving = 1;
        gApp.bSavingRunning = 0;
    }
}

bool QSavingFilesThread::ContinueAfterReadError(const QString& fileName)
{
    if (ClosingDown())
        return false;
    if (!nReadErrorForAll) {
        int choice = nReadErrorChoice;
        int forAll = nReadErrorForAll;
        emit ErrorInfoMsg(&choice, &forAll,
                          tr("Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?")
                              .arg(fileName));
        if (ClosingDown())
            return false;
        nReadErrorChoice = choice;
        nReadErrorForAll = forAll;
    }
    const bool keep = nReadErrorChoice == kReadErrorContinue || nReadErrorChoice == kReadErrorContinueAll;
    // A file met twice (its size, then its data) is listed once.
    if (keep)
        NoteIncompleteFile(strCurrentFolder + fileName);
    return keep;
}

void QSavingFilesThread::DestinationFailed(const QString& reason)
{
    if (strDestinationError.isEmpty()) {
        strDestinationError = reason;
        emit SaveDestinationError(reason);
    }
    gApp.bStopSaving = 1;
    gApp.bSavingRunning = 0;
}

bool QSavingFilesThread::ReadWithSectorFallback(const std::function<bool(void* buffer)>& read,
                                                const std::function<bool(uint32_t sector, void* buffer)>& readSector,
                                                uint32_t sectors, uint32_t sectorBytes, void* buffer)
{
    if (read(buffer))
        return true;
    bool all = true;
    auto* bytes = static_cast<uint8_t*>(buffer);
    for (uint32_t k = 0; k < sectors; ++k) {
        uint8_t* at = bytes + size_t(k) * sectorBytes;
        if (!readSector(k, at)) {
            std::memset(at, 0, sectorBytes);
            all = false;
        }
    }
    return all;
}

#include "moc_QSavingFilesThread.cpp"
