#pragma once
// A subcommand of ambergleam-probe. Each cmd_*.cpp defines one command
// declared below; main() lists them and dispatches on the first argument.
#include <QStringList>

struct ProbeCommand {
    const char* name;
    const char* usage;                 // one line: arguments after the name
    int (*run)(const QStringList& args); // args after the name; returns the exit code
};

extern const ProbeCommand kProbeCarve;
extern const ProbeCommand kProbeDrives;
extern const ProbeCommand kProbeFindVolumes;
extern const ProbeCommand kProbeVmPartitions;
extern const ProbeCommand kProbeRead;
extern const ProbeCommand kProbeRecover;
extern const ProbeCommand kProbeScan;
extern const ProbeCommand kProbeSignatures;
extern const ProbeCommand kProbeUnlock;

// The password of an encrypted APFS volume (--password= of scan and
// recover; empty when none was given). Never printed.
extern QString g_probeApfsPassword;

// Output helpers: lines go to standard output as UTF-8 with '\n'.
void ProbeOut(const QString& line);
void ProbeErr(const QString& line);

// --save-scan of "scan" for the readers scanned outside cmd_scan.cpp: whether
// a scan is still to be saved, and the save of the scanner's scan of the
// volume at firstSector of the image (length bytes); apfsVolumeIndex: the
// scanned volume of an APFS container, else -1.
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/scanthreads/ScanInfoFile.h"
bool ProbeWantsSavedScan();
// The same for a reader whose source is a node of the program's drive list
// (a cloud image): the list and the node are saved as they stand.
struct DriveNode;
void ProbeSaveScanOfNode(scaninfo::ScanInfoSaveInput in, const DriveNode* list, const DriveNode* node);
void ProbeSaveScan(scaninfo::ScanInfoSaveInput in, uint64_t firstSector, uint64_t length, ScannerCode code,
                   int apfsVolumeIndex = -1);

// The file-type editor's commands (cmd_filetypes.cpp).
extern const ProbeCommand kProbeAddType;
extern const ProbeCommand kProbeLearnType;

// Imaging (cmd_imaging.cpp).
extern const ProbeCommand kProbeMakeImage;
extern const ProbeCommand kProbeImageVolumes;

// Forensic cases (cmd_case.cpp).
extern const ProbeCommand kProbeCase;
extern const ProbeCommand kProbeCaseDetails;
extern const ProbeCommand kProbeCaseVolumes;

// Forensic hashing (cmd_hash.cpp).
extern const ProbeCommand kProbeHash;

// The recovery program's update check and download (cmd_update.cpp).
extern const ProbeCommand kProbeUpdateCheck;
extern const ProbeCommand kProbeUpdateDownload;

// RAID reconstruction (cmd_raid.cpp).
extern const ProbeCommand kProbeRaidSearch;
extern const ProbeCommand kProbeRaidDump;
extern const ProbeCommand kProbeRaidDetect;
