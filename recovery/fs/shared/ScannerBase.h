#pragma once
// What every volume scanner (FAT, exFAT, NTFS) has alike in its life cycle:
// the signals the result page listens to (progress and phase texts, the
// bad-sector and low-memory questions, the quick-to-deep switch notice),
// waiting out a pause and seeing a stop, the count of failed reads against
// the limit, and the low-memory check of the long loops. A scanner runs on a
// scan thread and never pumps events: the page that shows a notice holds it
// as long as it likes.
#include "recovery/fs/shared/LowMemoryCheck.h"

#include <QObject>
#include <QString>
#include <cstdint>

class ScannerBase : public QObject {
    Q_OBJECT
public:
    explicit ScannerBase(QObject* parent = nullptr);
    ~ScannerBase() override;

    // The low-memory check of the long loops; by default its questions go
    // out as the signals below.
    LowMemoryCheck& LowMemory() { return m_lowMemory; }

signals:
    void ProcessInfo(const QString& text);
    void SetMaxProgressValue(unsigned long value);
    void SetProgressValue(unsigned long value);
    void ResetProgress();
    // A new phase: its text ("Phase 2 of 7") and colour code.
    void PhaseStarted(const QString& text, int code);
    // Failed reads passed gApp.nBadSectorLimit: the handler (a direct
    // connection) writes 1 to stop the scan or 2 to go on without asking
    // again, before the emit returns.
    void BadSectorAlert(int* answer);
    // The low-memory check's questions (direct connections): the handler
    // writes 1 to stop or 2 to go on; the notice follows when the user goes
    // on while memory stays short.
    void LowMemoryWarningAlert(int* answer);
    void ContinueWithLowMemory();
    // A quick scan goes on as a deep scan (restored: the scan was taken back
    // from a scan-information file). The close follows at once; a page that
    // shows the notice keeps it up for a second on its own clock.
    void ShowSwitchToDeepScanMode(bool restored);
    void ShowSwitchToDeepScanModeClose();

protected:
    // Waits while the scan is paused (and not stopped); true when a stop was
    // asked for.
    bool StopRequested() const;
    // "Phase number of total" with its colour code.
    void StartPhase(int number, int total, int code);
    // Adds sectors to the failed-read count; past the limit asks once
    // through BadSectorAlert (see CountBadRead).
    void NoteBadRead(uint32_t sectors);
    // The quick scan turns into a deep scan: the scan modes say so and the
    // notice is sent (shown and closed).
    void AnnounceSwitchToDeepScan();

    LowMemoryCheck m_lowMemory;
    bool m_skipBadSectorAlerts = false; // the user chose to go on past the bad-read limit
};
