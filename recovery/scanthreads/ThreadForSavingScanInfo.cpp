#include "recovery/scanthreads/ThreadForSavingScanInfo.h"

#include "recovery/fs/cloud/CloudFileSys.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/scanthreads/ScanInfoBitLocker.h"
#include "recovery/scanthreads/ScanInfoReader.h"

#include <QMutexLocker>
#include <cstring>

using scaninfo::WriterKind;

ThreadForSavingScanInfo::ThreadForSavingScanInfo(QObject* parent)
    : QThread(parent)
{
    gApp.bStopScan = 0;
}

ThreadForSavingScanInfo::~ThreadForSavingScanInfo()
{
    {
        QMutexLocker lock(&m_state);
        if (m_busy)
            gApp.bStopScan = 1;
    }
    wait();
    WipeKey();
}

bool ThreadForSavingScanInfo::WriterKindOf(const DriveNode* node, uint8_t productCode, WriterKind* kind, uint32_t* unit)
{
    if (!node || !node->record)
        return false;
    if (IsVolumeSource(node->kind)) {
        const VolumeRecord* v = VolumeOf(node);
        *kind = v->fileSystemSubCode == uint8_t(VolumeSubCode::Raw) ? WriterKind::Fat : WriterKind(v->family);
        // The HFS+ writer serves classic HFS volumes too.
        if (v->family == uint8_t(VolumeFamily::Hfs))
            *kind = WriterKind::HfsPlus;
        uint32_t factor;
        std::memcpy(&factor, reinterpret_cast<const uint8_t*>(v) + offsetof(VolumeRecord, sectorSizeFactor), 4);
        *unit = factor;
    } else if (IsWholeDiskSource(node->kind) && (productCode == 16 || productCode == 32)) {
        *kind = WriterKind::Fat;
        uint32_t factor;
        std::memcpy(&factor, reinterpret_cast<const uint8_t*>(DiskOf(node)) + offsetof(DiskRecord, sectorSizeFactor), 4);
        *unit = factor;
    } else {
        return false;
    }
    if (*unit == 0)
        *unit = 1;
    return true;
}

bool ThreadForSavingScanInfo::Start(const QString& path, uint8_t mode, uint32_t actionCode)
{
    return StartJob(path, mode, actionCode, nullptr, 0);
}

bool ThreadForSavingScanInfo::StartBitLockerLoad(const QString& path, uint8_t mode, const QString& keyText, uint8_t keyKind,
                                                 uint32_t actionCode)
{
    return StartJob(path, mode, actionCode, &keyText, keyKind);
}

bool ThreadForSavingScanInfo::StartJob(const QString& path, uint8_t mode, uint32_t actionCode, const QString* keyText,
                                       uint8_t keyKind)
{
    QMutexLocker lock(&m_state);
    if (m_busy) {
        // The running job stops at its next check and clears the byte when
        // it ends; this job is not run.
        gApp.bStopScan = 1;
        return false;
    }
    WriterKind kind = m_kind;
    uint32_t unit = m_sectorUnit;
    if (mode != kModeLoad && !WriterKindOf(gApp.pSelectedDrive, gApp.nProductCode, &kind, &unit))
        return false;
    m_mode = mode;
    m_actionCode = actionCode;
    int end = path.indexOf(QChar(0));
    m_path = path.left(std::min(end < 0 ? path.size() : end, 255));
    if (keyText) {
        // A copy of the characters, not a share of the caller's string:
        // WipeKey on the job's thread then wipes and frees the buffer the job
        // read, and never drops the last share of a string this thread holds.
        m_keyText = QString(keyText->constData(), keyText->size());
        m_keyKind = keyKind;
    }
    m_kind = kind;
    m_sectorUnit = unit == 0 ? 1 : unit;
    m_busy = true;
    // The previous job has left run(); its thread is only ending.
    if (isRunning())
        wait();
    start(QThread::LowPriority);
    return true;
}

bool ThreadForSavingScanInfo::HoldsKey() const
{
    QMutexLocker lock(&m_state);
    return !m_keyText.isEmpty();
}

void ThreadForSavingScanInfo::WipeKey()
{
    QMutexLocker lock(&m_state);
    for (QChar& c : m_keyText) // the characters themselves, not only the handle
        c = QChar(0);
    m_keyText.clear();
    m_keyKind = 0;
}

void ThreadForSavingScanInfo::run()
{
    gApp.bScanThreadRunning = 1;
    if (m_mode != kModeLoad)
        RunSave();
    else
        RunLoad();
    WipeKey();
    QMutexLocker lock(&m_state);
    gApp.bScanThreadRunning = 0;
    gApp.bStopScan = 0;
    m_busy = false;
}

void ThreadForSavingScanInfo::RunSave()
{
    emit SaveScanMaxProgressValue(gApp.nFoundEntries.load());
    gApp.nEntryCounter = 1;
    emit SaveScanProgressValue(1);

    scaninfo::ScanInfoSaveInput in;
    const DriveNode* node = gApp.pSelectedDrive;
    in.kind = m_kind;
    in.driveList = gApp.pDriveListHead;
    in.selected = node;
    in.sectorUnit = m_sectorUnit;
    in.productCode = gApp.nProductCode;
    in.scanLocation = gApp.nScanLocation;
    in.chosenFolder = gApp.strChosenFolder;
    in.virtualDiskType = gApp.bVmMode ? uint8_t(gApp.nVmImageType) : 0;
    in.virtualDiskPath = gApp.strVmImagePath;
    in.fat = gApp.pFatFileSys.get();
    in.exfat = gApp.pExFatFileSys.get();
    in.ntfs = gApp.pNtfsFileSys.get();
    in.ext = gApp.pLinuxFileSys.get();
    in.hfs = gApp.pMacFileSys.get();
    in.apfs = gApp.pApfsFileSys.get();
    in.btrfs = gApp.pBtrfsFileSys.get();
    in.cloud = gApp.pCloudFileSys.get();
    in.deepScan = gApp.bScanKindDeep != 0;
    in.foundBytes = gApp.nFoundBytes.load();
    in.entryCount = gApp.nFoundEntries.load();
    if (node && node->record && IsVolumeSource(node->kind)) {
        uint64_t first;
        std::memcpy(&first, reinterpret_cast<const uint8_t*>(VolumeOf(node)) + offsetof(VolumeRecord, firstSector), 8);
        in.volumeStartSector = first;
    }
    if (node) {
        in.sourceIsFile = IsImageFileKind(KindOf(node));
        in.sourcePath = Text16(reinterpret_cast<const uint8_t*>(node) + offsetof(DriveNode, backingPath), sizeof node->backingPath);
    }
    if (in.sourcePath.isEmpty()) {
        if (m_kind == WriterKind::Fat && in.fat)
            in.sourcePath = in.fat->DriveSetup().path;
        else if (m_kind == WriterKind::ExFat && in.exfat)
            in.sourcePath = in.exfat->DriveSetup().path;
    }
    in.stopRequested = [] { return gApp.bStopScan.load() != 0; };
    in.progress = [this](uint32_t n) {
        gApp.nEntryCounter = n;
        emit SaveScanProgressValue(n);
    };
    const scaninfo::SaveResult r = scaninfo::WriteScanInfoFile(in, m_path);
    if (r.outcome != scaninfo::SaveOutcome::Stopped) {
        // A failed write leaves no file and says why; the current result is
        // then not in a file.
        m_saved = r.outcome == scaninfo::SaveOutcome::Saved;
        if (!m_saved)
            emit ScanFileStatus(r.error);
    }
    if (gApp.bStopScan.load())
        emit AbortProcess(m_actionCode);
    else
        emit CompleteProcess(m_actionCode);
}

void ThreadForSavingScanInfo::RunLoad()
{
    scaninfo::ScanInfoLoadOptions options;
    options.env = m_env ? *m_env : DefaultScanSourceEnvironment();
    options.stopRequested = [] { return gApp.bStopScan.load() != 0; };
    options.progressMaximum = [this](uint32_t n) {
        emit SetMaxProgressValue(n);
        gApp.nEntryCounter = 1;
        emit SetProgressValue(1);
    };
    options.progress = [this](uint32_t n) {
        gApp.nEntryCounter = n;
        emit SetProgressValue(n);
        emit SetStatusMsg(false);
    };
    options.info = [this](const QString& text) { emit ProcessInfo(text); };
    const QString key = m_keyText;
    const uint8_t keyKind = m_keyKind;
    if (m_unlock)
        options.unlockBitLocker = [this, key, keyKind](VolumeRecord* v, QString* error) {
            return m_unlock(v, key, keyKind, error);
        };
    else
        options.unlockBitLockerNode = [key, keyKind](DriveNode* node, QString* error) {
            return scaninfo::ReadScanInfoBootData(node, key, keyKind, error);
        };

    // The key of the load also opens a saved encrypted APFS volume.
    if (keyKind == 0)
        options.apfsPassword = key;

    m_loadFailed = false;
    m_sourceUnavailable = false;
    const scaninfo::ScanInfoLoadResult r = scaninfo::ReadScanInfoFile(m_path, options);
    m_loaded = r.loaded;
    m_loadFailed = !r.loaded;
    m_sourceUnavailable = r.sourceUnavailable;
    m_formatVariant2 = r.formatVariant2;
    if (r.loaded) {
        m_saved = true; // a loaded scan is not offered for saving again
        gApp.bScanLoadedFromFile = 1;
        emit FileFoundForPID();
        emit ProcessInfo(QString());
    } else {
        emit ScanFileStatus(r.error);
    }
    emit HideMacFileSysWidget(
        gApp.FormatTotalFilesText(gApp.nFoundBytes.load(), gApp.nFoundFiles.load(), gApp.nFoundFolders.load()));
    emit SetExpandedTree();
    emit ShowRootChildItems(gApp.bStopScan.load() == 0);
}

#include "moc_ThreadForSavingScanInfo.cpp"
