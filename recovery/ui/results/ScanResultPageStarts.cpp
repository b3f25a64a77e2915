// The scan starts of the result page and the scan summary they fill.
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/results/OpticalPageBuilder.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/ScanSummary.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/carving/SelectedExtensions.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/results/ScanStartRules.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStandardPaths>
#include <mutex>

using ScanStartRules::Start;

namespace {

QString ScanResultPageStartsTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

// A field of the summary block; nothing when the block does not exist.
template <size_t N>
void WriteField(char (ScanSummary::*field)[N], const QString& text)
{
    if (ScanSummary* summary = gApp.pScanSummary.get())
        WriteScanSummaryField(summary->*field, text);
}

void WriteScanType(const char* text)
{
    WriteField(&ScanSummary::scanType, QLatin1String(text));
}

void RecordSource(const ScanStartRules::SourceDescription& d)
{
    if (d.writeDeviceType)
        WriteField(&ScanSummary::deviceType, d.deviceType);
    if (d.writeDeviceName)
        WriteField(&ScanSummary::deviceName, d.deviceName);
    if (d.writeDeviceSize)
        WriteField(&ScanSummary::deviceSize, d.deviceSize);
}

ScanStartRules::ScanLocation CurrentLocation()
{
    ScanStartRules::ScanLocation where;
    where.location = gApp.nScanLocation;
    where.documentsPath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    where.desktopPath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    where.chosenFolder = gApp.strChosenFolder;
    return where;
}

} // namespace

void ScanResultPageWdgt::InitScanStarts()
{
    const std::pair<ScanWorkerKind, ScanWorker*> threads[] = {
        {ScanWorkerKind::Ntfs, &ntfsThread},   {ScanWorkerKind::Fat, &fatThread},
        {ScanWorkerKind::ExFat, &exfatThread}, {ScanWorkerKind::Ext, &extThread},
        {ScanWorkerKind::Hfs, &hfsThread},     {ScanWorkerKind::Apfs, &apfsThread},
        {ScanWorkerKind::Btrfs, &btrfsThread}, {ScanWorkerKind::Cloud, &cloudThread},
        {ScanWorkerKind::Optical, &cdDvdThread}};
    for (const auto& entry : threads) {
        auto& link = m_threadLinks[size_t(entry.first)];
        link = std::make_unique<ScanThreadLink>(entry.second);
        AttachWorker(entry.first, link.get());
    }
    connect(m_pDeepScanLink, &QPushButton::clicked, this, &ScanResultPageWdgt::OnDeepScan);
    // The optical scanner files its items through the page's optical tree builders.
    cdDvdThread.SetTreeBuilder(new OpticalPageBuilder(this));
}

ScanWorker* ScanResultPageWdgt::ScanThread(ScanWorkerKind kind)
{
    switch (kind) {
    case ScanWorkerKind::Ntfs: return &ntfsThread;
    case ScanWorkerKind::Fat: return &fatThread;
    case ScanWorkerKind::ExFat: return &exfatThread;
    case ScanWorkerKind::Ext: return &extThread;
    case ScanWorkerKind::Hfs: return &hfsThread;
    case ScanWorkerKind::Apfs: return &apfsThread;
    case ScanWorkerKind::Btrfs: return &btrfsThread;
    case ScanWorkerKind::Cloud: return &cloudThread;
    case ScanWorkerKind::Optical: return &cdDvdThread;
    case ScanWorkerKind::Count: break;
    }
    return nullptr;
}

void ScanResultPageWdgt::SetScanKind(bool deep)
{
    gApp.bScanKindQuick = deep ? 0 : 1;
    gApp.bScanKindDeep = deep ? 1 : 0;
}

void ScanResultPageWdgt::ApplyDataTypeChoice()
{
    SetScanCategoryFlags();
    BuildSelectedFileTypeList(gApp);
}

void ScanResultPageWdgt::ShowScanTitle(const QString& name, bool bareNameOnPage)
{
    m_strTitle = ScanResultPageStartsTr("Scanning") + QLatin1Char(' ') + name;
    ShowInLabel(m_pLocationLabel, bareNameOnPage ? name : m_strTitle);
    if (m_details)
        ShowInLabel(m_details->m_pDrivePathValueLabel, m_strTitle);
}

void ScanResultPageWdgt::SetDefaultViewMode()
{
    const DriveNode* node = gApp.pSelectedDrive;
    const int mode = ScanStartRules::DefaultViewMode(node, gApp.bOpticalDriveSelected != 0);
    gApp.nResultViewMode = uint32_t(mode);
    pFolderTree->setVisible(mode == 1);
    pTypeTree->setVisible(mode == 2);
    pDeletedTree->hide();
    pTagTree->hide();
    m_listButtons[0]->setEnabled(true);
    m_listButtons[1]->setEnabled(mode == 2);
    m_listButtons[2]->setEnabled(false);
    m_listButtons[3]->setEnabled(false);
}

bool ScanResultPageWdgt::StartVolumeThread(const DriveNode* node, bool deep, bool recordFileSystem)
{
    const VolumeRecord* volume = ScanStartRules::VolumeRecordOf(node);
    const ScanStartRules::ThreadChoice choice = ScanStartRules::ThreadForVolume(volume);
    if (choice.kind == ScanWorkerKind::Count || choice.kind == ScanWorkerKind::Cloud)
        return false;
    if (recordFileSystem && choice.fileSystem)
        WriteField(&ScanSummary::fileSystem, QLatin1String(choice.fileSystem));
    if (choice.kind == ScanWorkerKind::Apfs) {
        const bool apfsDeep = gApp.bScanKindDeep.load() != 0;
        if (volume->apfsEncrypted) {
            const QString password = m_strApfsPassword;
            apfsThread.StartScanWithText(password, apfsDeep);
        } else {
            apfsThread.StartScan(apfsDeep);
        }
        return true;
    }
    ScanThread(choice.kind)->StartScan(deep);
    return true;
}

// ---- Optical drives ------------------------------------------------------------------

// The drive record of the optical drive is not kept by this program yet:
// the optical starts name the drive alone and hand it to the optical thread,
// which reports what it can scan.
namespace {
QString OpticalSourceName()
{
    if (gApp.nScanLocation == 3)
        return gApp.strChosenFolder;
    return ScanResultPageStartsTr("Drive");
}
} // namespace

// ---- The five starts -----------------------------------------------------------------

void ScanResultPageWdgt::OnStartQuickScan()
{
    if (gApp.bOpticalDriveSelected) {
        const QString name = OpticalSourceName();
        if (gApp.nScanLocation != 3) {
            WriteScanType("DVD Scan");
            WriteField(&ScanSummary::deviceName, name);
        }
        ShowScanTitle(name, false);
        SetDefaultViewMode();
        RestartElapsedClock();
        SetScanKind(true);
        ApplyDataTypeChoice();
        cdDvdThread.StartScan(true);
        return;
    }
    const DriveNode* node = gApp.pSelectedDrive;
    if (!node)
        return;
    SetScanKind(false);
    WriteScanType("Quick Scan");
    const ScanStartRules::SourceDescription source = ScanStartRules::DescribeSource(node, Start::Quick, CurrentLocation());
    RecordSource(source);
    ShowScanTitle(source.name, false);
    SetDefaultViewMode();
    ApplyDataTypeChoice();
    RestartElapsedClock();
    StartVolumeThread(node, false, true);
}

void ScanResultPageWdgt::OnDeepScanStart()
{
    if (gApp.bOpticalDriveSelected) {
        const QString name = OpticalSourceName();
        ShowScanTitle(name, false);
        RestartElapsedClock();
        SetScanKind(true);
        ApplyDataTypeChoice();
        SetDefaultViewMode();
        WriteScanType("DVD Scan");
        WriteField(&ScanSummary::deviceName, m_strTitle);
        cdDvdThread.StartScan(true);
        return;
    }
    m_pDeepScanLink->setEnabled(false);
    SetScanKind(true);
    ApplyDataTypeChoice();
    const DriveNode* node = gApp.pSelectedDrive;
    if (!node)
        return;
    WriteScanType("Deep Scan");
    const ScanStartRules::SourceDescription source = ScanStartRules::DescribeSource(node, Start::DeepStart);
    RecordSource(source);
    ShowScanTitle(source.name, false);
    SetDefaultViewMode();
    RestartElapsedClock();
    StartVolumeThread(node, true, true);
}

void ScanResultPageWdgt::CleanScanResultsForDeepScan()
{
    ClearResultsWithProgress();
    std::lock_guard<std::mutex> lock(gApp.mtxDynamicExtensionId);
    gApp.hashDynamicExtensionId.clear();
}

void ScanResultPageWdgt::OnDeepScan()
{
    if (gApp.bOpticalDriveSelected)
        return;
    const DriveNode* node = gApp.pSelectedDrive;
    if (!node)
        return;
    // The quick scan's thread may still be at its end; a start on it now
    // would only stop it.
    const ScanStartRules::ThreadChoice choice = ScanStartRules::ThreadForVolume(ScanStartRules::VolumeRecordOf(node));
    if (ScanWorker* thread = ScanThread(choice.kind); thread && thread->JobActive())
        return;
    m_pDeepScanLink->setEnabled(false);
    m_pDeepScanGroup->hide();
    m_pDetailsGroup->hide();
    SetScanKind(true);
    WriteScanType("Deep Scan");
    CleanScanResultsForDeepScan();
    emit CleanListProgress(6);
    emit CleanListFinished();
    InitDeepRescanPage();
    ApplyDataTypeChoice();
    const ScanStartRules::SourceDescription source = ScanStartRules::DescribeSource(node, Start::Deep);
    RecordSource(source);
    ShowScanTitle(source.name, true);
    SetDefaultViewMode();
    // The time texts count from this start, whatever the file system.
    RestartElapsedClock();
    StartVolumeThread(node, true, true);
}

void ScanResultPageWdgt::OnHardDriveRawScan()
{
    m_pDeepScanLink->setEnabled(false);
    SetScanKind(true);
    const DriveNode* node = gApp.pSelectedDrive;
    if (!node)
        return;
    WriteScanType("RAW Scan");
    const ScanStartRules::SourceDescription source = ScanStartRules::DescribeSource(node, Start::Raw);
    RecordSource(source);
    ShowScanTitle(source.name, false);
    SetDefaultViewMode();
    ApplyDataTypeChoice();
    RestartElapsedClock();
    if (!ScanStartRules::RawScanStartsThread(node))
        return;
    fatThread.StartScan(true);
}

void ScanResultPageWdgt::OnScanStart(bool deep)
{
    const DriveNode* node = gApp.pSelectedDrive;
    if (!node)
        return;
    SetScanKind(deep);
    const ScanStartRules::SourceDescription source = ScanStartRules::DescribeSource(node, Start::Other);
    RecordSource(source);
    ShowScanTitle(source.name, false);
    SetDefaultViewMode();
    ApplyDataTypeChoice();
    const ScanStartRules::ThreadChoice choice = ScanStartRules::ThreadForVolume(ScanStartRules::VolumeRecordOf(node));
    if (choice.kind == ScanWorkerKind::Cloud) {
        SetScanKind(true);
        cloudThread.StartSearch();
        return;
    }
    StartVolumeThread(node, deep, false);
}
