#pragma once
// The members of the engine's state that the repair passes, the output-record
// list and the save flow use (the JPEG engine's own members are in
// photo_repair/jpeg/RepairEngineState.h). One record for the process; the
// passes use it on the repair thread, the save flow on the user-interface
// thread, never at the same time.
#include "photo_repair/jpeg/JpegRepair.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>

// Status of a source row of the repair list (column 4).
enum RepairRowStatus : int {
    kRowNotProcessed = 1, // untouched by the pass, or reached after a stop
    kRowInvalid = 2,      // the engines found the file unrepairable
    kRowNoOutput = 3,     // processed, no output produced
    kRowOutput = 4,       // an output row (a child of a source row)
    kRowRepaired = 5,     // a source row that received at least one output
    kRowSampleQueued = 6, // queued for the JPEG sample pass
    kRowSampleTried = 7,  // tried by the JPEG sample pass
    kRowEmpty = 8,        // the file is empty: nothing to repair, no sample helps
    kRowNotPhoto = 9,     // the file holds nothing of a photo of its type (text, noise): no sample helps
};

// One node of the output-record list.
struct OutputFileRecord {
    QString strOutputPath;
    QString strDisplayName;
    int nNumber = 0;
    uint16_t awValues[4] = {};
    OutputFileRecord* pNext = nullptr;
};

struct RepairPassState {
    // The passes.
    QString strSourceSuffix; // suffix of the file being repaired, case kept
    QString strWorkFolderName = QStringLiteral("RepairedFiles");
    QString strSampleFilePath;                    // the sample of a sample pass
    int nSampleRowId = 0;                         // row id of the file the HEIC sample pass repairs
    int nQueueFailedRows = 0;                     // 1 = the JPEG sample pass queues rows 2, 6 and 7 itself
    int nHelpAddingFiles = 0, nHelpRepairing = 0; // help topics the window's help reads
    uint32_t nInvalidFiles = 0;                   // files the JPEG repair found invalid
    uint16_t wOutputCount = 0;                    // outputs tried in the pass
    OutputFileRecord* pOutputRecHead = nullptr;
    OutputFileRecord* pOutputRecTail = nullptr;
    OutputFileRecord* pOutputRecNext = nullptr;

    // What the dispatcher hands back to the pass for the file just repaired.
    QString strOutputStem;           // output name stem, unique within the pass
    JpegRepairResult lastJpegResult; // the JPEG repair's outputs
    QString strLastReason;           // why the file gave no output

    // The save choices (set by the file-exists and folder-exists dialogs).
    int nOverwriteOnce = 0, nRenameOnce = 0, nSkipOnce = 0, nOverwriteAll = 0, nRenameAll = 0, nSkipAll = 0;
    int nFolderCancel = 0, nFolderRename = 0, nFolderOverwrite = 0;
    QString strRenameTo, strFolderRenameTo;
    QString strSaveBaseFolder, strSaveFolder, strSaveName;
    uint32_t nCopyCounter = 0;
};
RepairPassState& PassState();

// Releases every node of the output-record list.
void FreeOutputRecords();
