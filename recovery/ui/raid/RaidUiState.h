#pragma once
// What the RAID dialogs and the RAID partition page share: the choices of
// the last build, the results of the last run (they outlive the run dialog,
// so that the page can show them again), the partitions of the virtual disk
// and the steps the main window gives the pages (which page comes next).
// User-interface thread only.
#include "recovery/disk/raid/RaidSearch.h"

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

struct RaidUiState {
    RaidSearchChoices choices;                  // of the last build
    RaidCandidate given;                        // the parameters of an automatic run (the first choices)
    QString orderText;                          // the member order as entered, "2-M-0"
    QString parityText;                         // the parity order's name of the given parameters
    std::vector<RaidSearchResult> results;      // of the last search, best first
    std::vector<RaidPartitionEntry> partitions; // of the virtual disk last listed
    bool resultsAvailable = false;              // a run has shown a result list or a detected RAID
    bool driveListed = false;                   // a virtual RAID was listed and the page has not refilled since

    // Steps of the main window (unset: nothing happens).
    std::function<void()> showRecoveryPage; // to page 16, or its refresh when it is on show
    std::function<void()> backToMainPage;   // page 16's Back
    std::function<QRect()> mainWindowRect;  // where the dialogs are centred
};

RaidUiState& RaidUi();
// The main window's frame (the primary screen's free area while none is known).
QRect RaidMainRect();

// "RAID 0", "RAID 5", "RAID 6"; empty for another level.
QString RaidLevelText(int level);
// The parity order's name as the result lists show it ("No Parity" for RAID 0).
QString RaidParityColumnText(int level, uint32_t parityOrder);

// Rebuilds the drive list from the system behind a progress dialog (the
// build on a worker, the swap on this thread) and leaves the RAID, virtual
// disk, BitLocker and image-file read modes: the virtual RAID nodes go.
void RefreshRaidDriveList(QWidget* parent);
// The list build of RefreshRaidDriveList; tests may replace it (null
// restores the system's).
void SetRaidDriveListBuilder(std::function<void()> rebuild);
