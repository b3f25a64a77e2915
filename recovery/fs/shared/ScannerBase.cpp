/*
 * Connects the scan-wide pause, stop and bad-read handling with a scanner's Qt signals, so that
 * shared code can put its questions to whoever listens.
 */
#include "recovery/fs/shared/ScannerBase.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/ScannerCommon.h"

ScannerBase::ScannerBase(QObject* parent) : QObject(parent)
{
    m_lowMemory.alert = [this](int* answer) { emit LowMemoryWarningAlert(answer); };
    m_lowMemory.continueWithLowMemory = [this] { emit ContinueWithLowMemory(); };
}

ScannerBase::~ScannerBase() = default;

bool ScannerBase::StopRequested() const
{
    return ScanStopRequested();
}

void ScannerBase::StartPhase(int number, int total, int code)
{
    emit PhaseStarted(tr("Phase %1 of %2").arg(number).arg(total), code);
}

void ScannerBase::NoteBadRead(uint32_t sectors)
{
    // The flag belongs to the scanner, so an answer to go on holds for its later calls.
    CountBadRead(sectors, &m_skipBadSectorAlerts, [this](int* answer) { emit BadSectorAlert(answer); });
}

void ScannerBase::AnnounceSwitchToDeepScan()
{
    // The modes are set before the signals, so a directly connected slot already sees deep scan.
    gApp.bQuickScanMode.store(0);
    gApp.bDeepScanMode.store(1);
    emit ShowSwitchToDeepScanMode(false);
    emit ShowSwitchToDeepScanModeClose();
}

#include "moc_ScannerBase.cpp"
