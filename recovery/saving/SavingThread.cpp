// The saving thread's job: start operations, the run, and the question
// protocols that every item saver follows.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/scan/CurrentSourceFamily.h"
#include "recovery/saving/SavedFileOutput.h"

#include <QDir>
#include <QMutexLocker>
#include <quazip/quazip.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

QSavingFilesThread::QSavingFilesThread(QObject* parent) : QThread(parent)
{
    gApp.bStopSaving = 0;
}

QSavingFilesThread::~QSavingFilesThread()
{
    if (isRunning()) {
        gApp.bStopSaving = 1;
        waitCondition.wakeAll();
        wait();
    }
}

void QSavingFilesThread::DeriveSourceData(const DriveNode* node, bool opticalDrive)
{
    const SourceFamily family = SourceFamilyOf(node, opticalDrive);
    bySourceFamily = family.optical ? savefamily::kOptical : family.code;
    dwSectorFactor = 1;
    bRemovableSource = 0;
    if (node && node->record && !family.optical) {
        if (IsVolumeSource(node->kind)) {
            const auto* volume = static_cast<const VolumeRecord*>(node->record);
            dwSectorFactor = volume->sectorSizeFactor ? volume->sectorSizeFactor : 1;
            if (node->kind == 1 || node->kind == 7) {
                // The record is packed: copy the text out before reading it.
                char16_t text[32];
                std::memcpy(text, reinterpret_cast<const char*>(volume) + offsetof(VolumeRecord, driveTypeText),
                            sizeof text);
                const QString type = QString::fromUtf16(text, int(std::find(text, text + 32, u'\0') - text));
                if (type.toUpper().contains(QLatin1String("REMOVABLE")))
                    bRemovableSource = 1;
            }
        } else if (IsWholeDiskSource(node->kind)) {
            const auto* disk = static_cast<const DiskRecord*>(node->record);
            dwSectorFactor = disk->sectorSizeFactor ? disk->sectorSizeFactor : 1;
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
    strDestPath = destPath;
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
    DeriveSourceData(gApp.pSelectedDrive, gApp.bOpticalDriveSelected != 0);
    start(QThread::LowPriority);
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

    if (bHashOnly) {
        emit HashProcessStart();
        emit SetProgressMsg1(tr("Creating hash of selected files..."));
        HashSelectedFiles();
        emit HashProcessFinish(gApp.bStopSaving != 0);
    } else {
        emit ProcessStart();
        if (!strDestPath.endsWith(QLatin1Char('/')))
            strDestPath += QLatin1Char('/');
        emit SetProgressMsg1(tr("Saving Files..."));
        emit SetProgressRange(dwTotalItems);
        SaveCheckedItems(pFoundList, qwCallerValue, dwRootId, strDestPath, bParentDeleted);
        UncheckAllAfterSave();
        emit ProcessFinish(gApp.bStopSaving != 0);
    }
    gApp.bSavingRunning = 0;
    gApp.bStopSaving = 0;
    gApp.bSavingFiles = 0;
}

bool QSavingFilesThread::ContinueAfterStopTest(const QString& fileName)
{
    if (!gApp.bStopSaving)
        return true;
    int answer = -1;
    emit AbortSaving(fileName, &answer);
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

void QSavingFilesThread::FinishFileAbort()
{
    if (m_pendingAbortAfterFile.exchange(0)) {
        gApp.bStopSaving = 1;
        gApp.bSavingRunning = 0;
    }
}

bool QSavingFilesThread::ContinueAfterReadError(const QString& fileName)
{
    if (!nReadErrorForAll) {
        int choice = nReadErrorChoice;
        int forAll = nReadErrorForAll;
        emit ErrorInfoMsg(&choice, &forAll,
                          tr("Some sectors of %1 cannot be read. Save the file with the unreadable parts left empty?")
                              .arg(fileName));
        nReadErrorChoice = choice;
        nReadErrorForAll = forAll;
    }
    const bool keep = nReadErrorChoice == kReadErrorContinue || nReadErrorChoice == kReadErrorContinueAll;
    if (keep)
        lstIncompleteFiles.append(strCurrentFolder + fileName);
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
