#pragma once
// The connections from the scan threads to the result page, as data: per
// row the thread's signal (with the name the HFS+, APFS and Btrfs threads
// use, where it differs), the page's slot, the threads that carry it and
// whether the worker waits for the slot (blocking: the slot answers through
// a pointer argument or shows a question).
#include "recovery/ui/results/ScanWorkerLink.h"

#include <array>
#include <cstdint>

namespace ResultPageWiring {

constexpr uint16_t Bit(ScanWorkerKind kind)
{
    return uint16_t(1u << unsigned(kind));
}
constexpr uint16_t kAllThreads = 0x1FF;
constexpr uint16_t kFileSystemThreads = 0x7F; // NTFS to Btrfs
constexpr uint16_t kMacFamily = Bit(ScanWorkerKind::Hfs) | Bit(ScanWorkerKind::Apfs) | Bit(ScanWorkerKind::Btrfs);

struct WorkerConnection {
    const char* signal;      // normalized signature
    const char* macSignal;   // on HFS+, APFS and Btrfs; null: the same
    const char* slot;        // normalized signature of the page's slot
    uint16_t threads;        // Bit(kind) of the threads that carry the row
    bool blocking;
};

constexpr std::array<WorkerConnection, 25> kWorkerConnections{{
    {"HideMacFileSysWidget(QString)", nullptr, "OnHideMacFileSysWidget(QString)", kAllThreads, false},
    {"SetProgressValueForSearching(ulong)", "SetProgress(ulong)", "SetSearchFoldersProgress_NTFS(ulong)",
     kAllThreads, false},
    {"SetProgressMaxValueForFile(ulong)", "SetMaxProgress(ulong)", "SetMaxProgress_NTFS(ulong)", kAllThreads,
     false},
    {"ShowProcessInfo(QString)", "ProcessInfo(QString)", "ProcessInfo(QString)", kAllThreads, false},
    {"SetExpandedTree()", nullptr, "OnExpandedTree()", kAllThreads, false},
    {"OnSetStatusMsg(bool)", nullptr, "SetStatusMsg_NTFS(bool)", kAllThreads, false},
    {"ShowRootChildItems(bool)", nullptr, "ShowRootChild(bool)", kAllThreads, false},
    {"OnStopProcess(int)", nullptr, "StopProcessNTFS(int)", uint16_t(kAllThreads & ~Bit(ScanWorkerKind::Cloud)),
     false},
    {"OnResetProgress()", nullptr, "ResetProgress()", kFileSystemThreads, false},
    // The phase text and gauge colour travel with the signal (read on the UI
    // thread), ahead of the reset or maximum that shows them.
    {"PhaseStarted(QString,int)", nullptr, "OnPhaseStarted(QString,int)", kFileSystemThreads, false},
    {"PhaseMsgEnd()", nullptr, "OnPhaseMsgEnd()", kFileSystemThreads, false},
    {"PhaseMsgStart(uint)", nullptr, "OnPhaseMsgStart(uint)",
     Bit(ScanWorkerKind::Ntfs) | Bit(ScanWorkerKind::Fat) | Bit(ScanWorkerKind::ExFat) | Bit(ScanWorkerKind::Ext),
     false},
    {"OnBadSectorAlert(int*)", nullptr, "BadSectorAlert(int*)",
     uint16_t(kFileSystemThreads & ~Bit(ScanWorkerKind::Apfs)), true},
    {"OnLowMemoryWarningAlert(int*)", nullptr, "LowMemoryWarningAlert(int*)",
     uint16_t(kFileSystemThreads | Bit(ScanWorkerKind::Cloud)), true},
    // A notice whose answer nobody reads: the thread does not wait for it
    // (a thread that relays it on the user-interface thread could not).
    {"OnContinueWithLowMemory()", nullptr, "ContinueWithLowMemory()",
     uint16_t(kFileSystemThreads | Bit(ScanWorkerKind::Cloud)), false},
    // The same questions from threads that wait on their own condition: the
    // page answers through PageScanWorker::AnswerQuestion.
    {"OnBadSectorAlert(quint64)", nullptr, "BadSectorQuestion(quint64)",
     uint16_t(kFileSystemThreads & ~Bit(ScanWorkerKind::Apfs)), false},
    {"OnLowMemoryWarningAlert(quint64)", nullptr, "LowMemoryQuestion(quint64)",
     uint16_t(kFileSystemThreads | Bit(ScanWorkerKind::Cloud)), false},
    // A quick scan that goes on as a deep scan, relayed by its thread.
    {"ShowSwitchToDeepScanMode(bool)", nullptr, "OnSwitchToDeepScanMode(bool)", kFileSystemThreads, false},
    {"ShowSwitchToDeepScanModeClose()", nullptr, "OnSwitchToDeepScanModeClose()", kFileSystemThreads, false},
    {"OnNTFSRunningPreview(void*,QString)", nullptr, "NTFSRunningPreview(void*,QString)", Bit(ScanWorkerKind::Ntfs),
     false},
    {"OnFATRunningPreview(void*,QString)", nullptr, "FATRunningPreview(void*,QString)", Bit(ScanWorkerKind::Fat),
     false},
    {"OnExFATRunningPreview(void*,QString)", nullptr, "ExFATRunningPreview(void*,QString)",
     Bit(ScanWorkerKind::ExFat), false},
    {"OnAPFSRunningPreview(void*,QString)", "OnAPFSRunningPreview(void*,QString)",
     "APFSRunningPreview(void*,QString)", Bit(ScanWorkerKind::Apfs), false},
    {"HFS_PLUSRunningPreview(void*,QString)", "HFS_PLUSRunningPreview(void*,QString)",
     "OnHFS_PLUSRunningPreview(void*,QString)", Bit(ScanWorkerKind::Hfs), false},
    {"OnFileFoundForPID()", nullptr, "SetFileFoundForPID()", Bit(ScanWorkerKind::Fat), false},
}};

// Rows of the APFS thread alone.
constexpr std::array<WorkerConnection, 2> kApfsConnections{{
    {"OnFailedToScan()", nullptr, "FailedToScan()", Bit(ScanWorkerKind::Apfs), false},
    {"APFSExpandedTree()", nullptr, "OnAPFSExpandedTree()", Bit(ScanWorkerKind::Apfs), false},
}};

// The signal a thread of a kind carries for a row.
constexpr const char* SignalOf(const WorkerConnection& row, ScanWorkerKind kind)
{
    return (row.macSignal && (Bit(kind) & kMacFamily)) ? row.macSignal : row.signal;
}

// The resume order: the first running thread of this list is woken.
constexpr std::array<ScanWorkerKind, 7> kResumeOrder{{ScanWorkerKind::Btrfs, ScanWorkerKind::Apfs,
                                                      ScanWorkerKind::Hfs, ScanWorkerKind::Ntfs,
                                                      ScanWorkerKind::ExFat, ScanWorkerKind::Fat,
                                                      ScanWorkerKind::Ext}};

} // namespace ResultPageWiring
