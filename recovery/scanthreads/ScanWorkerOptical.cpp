// The scan thread of optical discs.
#include "recovery/scanthreads/ScanWorker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/OpticalRecords.h"

QCDDVDScanThread::QCDDVDScanThread(QObject* parent) : ScanWorker(parent) {}

QCDDVDScanThread::~QCDDVDScanThread()
{
    StopAndWait();
}

void QCDDVDScanThread::RunScan(bool, const DriveNode*)
{
    CCDInfo* info = gApp.pCDInfo.get();
    optical::OpticalDriveRecord* drive = info ? info->ChosenDrive() : nullptr;
    if (!drive) {
        emit OnFailedToScan();
        return;
    }
    // The scanner of the last job reads through the medium until now.
    gApp.pCurrentFileSys.Reset();
    QString error;
    m_medium = optical::OpenDiscMedium(drive->sourcePath, &error);
    if (!m_medium) {
        emit ShowProcessInfo(error);
        emit OnFailedToScan();
        return;
    }
    if (!m_builder && !m_listBuilder)
        m_listBuilder = std::make_unique<optical::FoundListOpticalBuilder>();
    auto* fs = new CDFilesys(info, m_medium.get(), m_builder ? m_builder : m_listBuilder.get());
    gApp.pCurrentFileSys.Reset(fs);
    // The scanner emits on this thread; the relays carry its signals queued
    // to the page.
    connect(fs, &CDFilesys::SetMaxProgressValue, this, &ScanWorker::SetProgressMaxValueForFile, Qt::DirectConnection);
    connect(fs, &CDFilesys::SetProgressValue, this, &ScanWorker::SetProgressValueForSearching, Qt::DirectConnection);
    connect(fs, &CDFilesys::ProcessInfo, this, &ScanWorker::ShowProcessInfo, Qt::DirectConnection);
    connect(fs, &CDFilesys::StopProcess, this, &ScanWorker::OnStopProcess, Qt::DirectConnection);
    // What the page names the disc's top item after.
    OpticalDiscDescription& disc = CurrentOpticalDisc();
    disc.driveName = drive->product.isEmpty() ? drive->sourcePath : drive->vendor + QLatin1Char(' ') + drive->product;
    disc.volumeLabel = drive->sessions.empty() ? QString() : drive->sessions.back().volumeLabel;
    disc.mediumPresent = drive->mediumPresent;
    disc.blankMedium = drive->sessions.empty() && !drive->noReadableMedium && drive->toc.empty();
    emit OnStopProcess(1);
    // A scan never writes to the source and waits on no drive for long:
    // every command has a limit of seconds.
    if (drive->noReadableMedium)
        fs->StartRawScan();
    else if (drive->discContent == 1)
        fs->ReadAudioTracks(0, 0, 0);
    else
        fs->ScanDisc();
    // The job's end is told by ScanWorker::run; the scanning flag is its.
    gApp.bScanThreadRunning.store(1);
}
