// The result page's side of saving a scan into a scan-information file and
// of loading one back (ScanResultPageWdgt.h, the block of this file).
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/DateTime.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/carving/SelectedExtensions.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "recovery/scanthreads/ThreadForSavingScanInfo.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/results/ResultPageTables.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTextEdit>
#include <cstring>
#include <mutex>

namespace {

QString ScanResultPageScanInfoTr(const char* text) { return QCoreApplication::translate("ScanResultPageWdgt", text); }

QSettings UserStore()
{
    return QSettings(QStringLiteral("Veltran"), gApp.nProductCode == kProductDataRecovery
                                                    ? QStringLiteral("RuviDozuvadoRidu")
                                                    : QStringLiteral("DadovUzedezazOvav"));
}

bool EnglishInterface()
{
    return !(gApp.bLangDE || gApp.bLangFR || gApp.bLangIT || gApp.bLangES || gApp.bLangJA || gApp.bLangCN
             || gApp.bLangKO || gApp.bLangBR || gApp.bLangDU || gApp.bLangHI);
}

// The first sector of a partition, from the kernel's block-device table
// (-1 when unknown).
int64_t PartitionStartSector(const QString& device)
{
    const QString name = QFileInfo(device).fileName();
    QFile start(QStringLiteral("/sys/class/block/") + name + QStringLiteral("/start"));
    if (!start.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const qint64 value = start.readAll().trimmed().toLongLong(&ok);
    return ok ? value : -1;
}

// "/dev/sda1" is a partition of "/dev/sda", "/dev/nvme0n1p2" of "/dev/nvme0n1".
bool IsPartitionOf(const QString& device, const QString& disk)
{
    if (disk.isEmpty() || !device.startsWith(disk) || device.size() == disk.size())
        return false;
    QString rest = device.mid(disk.size());
    if (rest.startsWith(QLatin1Char('p')) && disk.at(disk.size() - 1).isDigit())
        rest.remove(0, 1);
    bool ok = false;
    rest.toUInt(&ok);
    return ok;
}

} // namespace

void ScanResultPageWdgt::ConnectScanInfo()
{
    m_pScanInfoThread = new ThreadForSavingScanInfo(this);
    ThreadForSavingScanInfo* t = m_pScanInfoThread;
    connect(this, &ScanResultPageWdgt::SaveScanInfo, this, &ScanResultPageWdgt::OnSaveScanInfo);
    connect(m_pSaveScanAction, &QAction::triggered, this, &ScanResultPageWdgt::OnSaveScanWindow);
    connect(t, &ThreadForSavingScanInfo::FileFoundForPID, this, &ScanResultPageWdgt::SetFileFoundForPID);
    connect(t, &ThreadForSavingScanInfo::SetExpandedTree, this, &ScanResultPageWdgt::OnExpandedTree);
    connect(t, &ThreadForSavingScanInfo::SetMaxProgressValue, this, &ScanResultPageWdgt::SetMaxProgress_NTFS);
    connect(t, &ThreadForSavingScanInfo::SetProgressValue, this, &ScanResultPageWdgt::SetSearchFoldersProgress_NTFS);
    connect(t, &ThreadForSavingScanInfo::ScanFileStatus, this, &ScanResultPageWdgt::OnScanFileStatus);
    connect(t, &ThreadForSavingScanInfo::AbortProcess, this, &ScanResultPageWdgt::OnAbortProcess_SaveScan);
    connect(t, &ThreadForSavingScanInfo::CompleteProcess, this, &ScanResultPageWdgt::OnCompleteProcess_SaveScan);
    connect(t, &ThreadForSavingScanInfo::ProcessInfo, this, &ScanResultPageWdgt::ProcessInfo);
    connect(t, &ThreadForSavingScanInfo::SetStatusMsg, this, &ScanResultPageWdgt::SetStatusMsg_NTFS);
    connect(t, &ThreadForSavingScanInfo::SaveScanMaxProgressValue, this,
            &ScanResultPageWdgt::OnSaveScanMaxProgressValue);
    connect(t, &ThreadForSavingScanInfo::SaveScanProgressValue, this, &ScanResultPageWdgt::OnSaveScanProgressValue);
    connect(t, &ThreadForSavingScanInfo::ShowRootChildItems, this, &ScanResultPageWdgt::ShowRootChild);
    connect(t, &ThreadForSavingScanInfo::HideMacFileSysWidget, this, &ScanResultPageWdgt::OnHideMacFileSysWidget);
}

void ScanResultPageWdgt::ScanInfoMessage(const QString& title, const QString& text)
{
    if (m_scanInfoNotifier) {
        m_scanInfoNotifier(title, text);
        return;
    }
    ShowSmallMessage(kMessageIconInformation, title, text, 0, window() ? window()->geometry() : geometry(), this);
}

// ---- Saving ---------------------------------------------------------------------------

void ScanResultPageWdgt::OnSaveScanWindow()
{
    if (gApp.bOpticalDriveSelected || m_resultsFromFile || m_scanInfoSaved)
        return;
    if (!HasFolderListings())
        return;
    emit SaveScanInfo(3);
}

QString ScanResultPageWdgt::DefaultScanFileName(const QDateTime& now, const QLocale& locale, uint8_t productCode)
{
    QString name = productCode == kProductDataRecovery ? ScanResultPageScanInfoTr("QVM Scan") : ScanResultPageScanInfoTr("QVN Scan");
    if (locale.language() == QLocale::Japanese) {
        QString stamp = locale.toString(now, QStringLiteral("yyyy MMM dd AP hh:mm:ss"));
        stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
        name += QStringLiteral(" , ") + stamp;
    } else {
        name += QStringLiteral(" ,") + TextDateIn(now, locale);
    }
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return name;
}

void ScanResultPageWdgt::OnSaveScanInfo(unsigned int actionCode)
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString proposed = QDir(desktop).filePath(
        DefaultScanFileName(QDateTime::currentDateTime(), gApp.InterfaceLocale(), gApp.nProductCode));
    QString path;
    if (m_saveChooser) {
        path = m_saveChooser(proposed);
    } else if (EnglishInterface()) {
        path = QFileDialog::getSaveFileName(this, ScanResultPageScanInfoTr("Save Scan Information"), proposed, QStringLiteral("(*.DAT)"));
    } else {
        path = OwnFileDialog::SaveFileName(ScanResultPageScanInfoTr("Save Scan Information"), proposed,
                                           QStringLiteral("(*.DAT)"));
    }
    RaiseOpenPopups();
    if (path.isEmpty() || !CheckSaveDestination(path, gApp.pSelectedDrive))
        return;
    // Any case of the extension counts: "x.dat" is not saved as "x.dat.DAT".
    if (!path.endsWith(QStringLiteral(".DAT"), Qt::CaseInsensitive))
        path += QStringLiteral(".DAT");
    AddToSavedScanList(path);
    if (!m_pScanInfoThread->Start(path, ThreadForSavingScanInfo::kModeSave, actionCode)) {
        // A job under way, or a source the writers do not take.
        ScanInfoMessage(ScanResultPageScanInfoTr("Save Scan Information"), ScanResultPageScanInfoTr("The scan information of this source cannot be saved."));
    }
}

bool ScanResultPageWdgt::DestinationOnScannedArea(const QString& destDevice, const QString& sourceDisk, bool wholeDisk,
                                                  uint64_t volumeStart,
                                                  const std::function<int64_t(const QString&)>& partitionStart)
{
    if (destDevice.isEmpty() || sourceDisk.isEmpty())
        return false;
    if (destDevice == sourceDisk)
        return true; // a file system on the whole disk
    if (!IsPartitionOf(destDevice, sourceDisk))
        return false;
    if (wholeDisk)
        return true;
    const int64_t start = partitionStart ? partitionStart(destDevice) : -1;
    // When the partition's place is unknown the save is refused: it may be
    // the scanned one.
    return start < 0 || uint64_t(start) == volumeStart;
}

bool ScanResultPageWdgt::CheckSaveDestination(const QString& path, const DriveNode* source)
{
    if (!source || !source->record)
        return true;
    uint8_t driveNumber = 0;
    bool wholeDisk = false;
    uint64_t volumeStart = 0;
    if (IsVolumeSource(source->kind)) {
        const VolumeRecord* v = VolumeOf(source);
        driveNumber = v->driveNumber;
        std::memcpy(&volumeStart, reinterpret_cast<const uint8_t*>(v) + offsetof(VolumeRecord, firstSector), 8);
    } else if (IsWholeDiskSource(source->kind)) {
        driveNumber = DiskOf(source)->driveNumber;
        wholeDisk = true;
    }
    const ScanSourceEnvironment env = DefaultScanSourceEnvironment();
    const QString disk = driveNumber >= 128 && env.devicePathOfDrive ? env.devicePathOfDrive(driveNumber) : QString();
    // The file system the file would land on (its folder exists already).
    const QStorageInfo target(QFileInfo(path).absolutePath());
    const QString device = QString::fromLocal8Bit(target.device());
    if (!DestinationOnScannedArea(device, disk, wholeDisk, volumeStart, PartitionStartSector))
        return true;
    ScanInfoMessage(ScanResultPageScanInfoTr("Invalid Destination"), ScanResultPageScanInfoTr("You can't save on the partition from which you are recovering data. "
                                                  "Select a different partition to proceed."));
    return false;
}

void ScanResultPageWdgt::AddToSavedScanList(const QString& path)
{
    QSettings store = UserStore();
    const int count = store.value(QStringLiteral("SaveScanInformationCount"), 0).toInt();
    const int size = store.value(QStringLiteral("SaveScanInformation/size"), 0).toInt();
    store.beginWriteArray(QStringLiteral("SaveScanInformation"));
    if (size <= 9) {
        store.setArrayIndex(size);
        store.setValue(QStringLiteral("SaveScanInformation"), path);
    } else {
        // A ring of the last ten saves.
        store.setArrayIndex(count % 10);
        store.setValue(QStringLiteral("SaveScanInformation"), path);
        store.setArrayIndex(9);
    }
    store.endArray();
    store.setValue(QStringLiteral("SaveScanInformationCount"), count + 1);
}

void ScanResultPageWdgt::OnSaveScanMaxProgressValue(unsigned long maximum)
{
    if (!m_pSaveProgressDlg)
        m_pSaveProgressDlg = new ProgressDlg(ResultPageTables::kPageId, this);
    if (QWidget* top = window())
        CenterWidgetInRect(m_pSaveProgressDlg, top->geometry());
    m_pSaveProgressDlg->progressBar->reset();
    m_pSaveProgressDlg->progressBar->show();
    m_pSaveProgressDlg->progressBar->setMaximum(int(std::min<unsigned long>(maximum, INT_MAX)));
    m_pSaveProgressDlg->InfoLabel->setText(ScanResultPageScanInfoTr("Saving scan information, Please wait..."));
    m_pSaveProgressDlg->SetTitle(ScanResultPageScanInfoTr("Save Scan Information"));
    m_pSaveProgressDlg->StartAnimation();
    m_pSaveProgressDlg->SetTextPalette();
    m_pSaveProgressDlg->setModal(true);
    m_pSaveProgressDlg->show();
}

void ScanResultPageWdgt::OnSaveScanProgressValue(unsigned long value)
{
    if (m_pSaveProgressDlg)
        m_pSaveProgressDlg->progressBar->setValue(int(std::min<unsigned long>(value, INT_MAX)));
}

void ScanResultPageWdgt::OnAbortProcess_SaveScan(unsigned int actionCode)
{
    if (m_pSaveProgressDlg) {
        m_pSaveProgressDlg->StopAnimation();
        m_pSaveProgressDlg->hide();
    }
    ScanInfoMessage(ScanResultPageScanInfoTr("Save Scan Aborted"), ScanResultPageScanInfoTr("Scan information saving aborted."));
    if (actionCode == 0) {
        // The close stays confirmed: the next close request exits at once.
        CleanScanResults();
        m_exitSaveState = 2;
    } else if (actionCode == 1) {
        LeavePage();
    }
}

void ScanResultPageWdgt::OnCompleteProcess_SaveScan(unsigned int actionCode)
{
    if (m_pSaveProgressDlg) {
        m_pSaveProgressDlg->StopAnimation();
        m_pSaveProgressDlg->hide();
    }
    // The writer's outcome decides the message: a failed write left no file.
    m_scanInfoSaved = m_pScanInfoThread->ScanInfoSaved();
    if (m_scanInfoSaved) {
        ScanInfoMessage(ScanResultPageScanInfoTr("Scan Saved"), ScanResultPageScanInfoTr("Scan information is saved successfully."));
    } else {
        // Its reason went to the status text (ScanFileStatus).
        ScanInfoMessage(ScanResultPageScanInfoTr("Save Scan Information"), ScanResultPageScanInfoTr("Scan information could not be saved."));
        // A failed save keeps the results on screen, whatever led to it.
        if (actionCode != 3)
            m_exitSaveState = 0;
        return;
    }
    if (actionCode == 1) {
        LeavePage();
    } else if (actionCode == 0) {
        CleanScanResults();
        m_exitSaveState = 2;
        ExitApplication();
    }
}

// ---- Loading --------------------------------------------------------------------------

void ScanResultPageWdgt::OnStartLoadScanInfo(const QString& path)
{
    gApp.bScanKindQuick = 0;
    gApp.bScanKindDeep = 1;
    m_resultsFromFile = true;
    BuildSelectedFileTypeList(gApp);
    // The saved scan's file names the source on the page and in the scan
    // details, elided to the label with the whole path as its tool tip.
    ShowInLabel(m_pLocationLabel, path);
    if (m_details)
        ShowInLabel(m_details->m_pDrivePathValueLabel, path);
    RestartElapsedClock();
    SetDefaultViewMode();
    m_pScanInfoThread->Start(path, ThreadForSavingScanInfo::kModeLoad, 0);
}

void ScanResultPageWdgt::OnStartLoadBitLockerScan(const QString& path, const QString& key, uint8_t keyKind)
{
    gApp.bScanKindQuick = 0;
    gApp.bScanKindDeep = 1;
    m_resultsFromFile = true;
    BuildSelectedFileTypeList(gApp);
    ShowInLabel(m_pLocationLabel, path);
    RestartElapsedClock();
    SetDefaultViewMode();
    // The load unlocks the saved volume again with this key (its thread
    // wipes it when the job ends).
    m_pScanInfoThread->StartBitLockerLoad(path, ThreadForSavingScanInfo::kModeLoad, key, keyKind, 0);
}
