#pragma once
// The rules by which the result page's scan starts describe the chosen
// source (the header name and the scan summary's device fields), choose the
// scan thread of a volume's file system, and choose the result view. Pure
// functions of the drive node and the scan location, so that the starts and
// their tests share them.
#include "recovery/ui/results/ScanWorkerLink.h"

#include <QString>
#include <cstdint>

struct DriveNode;
struct VolumeRecord;

namespace ScanStartRules {

// Which of the page's starts asks.
enum class Start {
    Quick,     // OnStartQuickScan
    DeepStart, // OnDeepScanStart
    Deep,      // OnDeepScan (after a quick scan of the same source)
    Raw,       // OnHardDriveRawScan
    Other,     // OnScanStart (the other-source options)
};

// What a start writes. A field whose flag is off keeps the summary's
// previous content.
struct SourceDescription {
    QString name; // the source name of the header
    bool writeDeviceType = false;
    bool writeDeviceName = false;
    bool writeDeviceSize = false;
    QString deviceType;
    QString deviceName;
    QString deviceSize;
};

// Where a quick scan looks (GlobalApp::nScanLocation): 0 the whole source,
// 1 the documents folder, 2 the desktop, 3 the chosen folder.
struct ScanLocation {
    uint8_t location = 0;
    QString documentsPath;
    QString desktopPath;
    QString chosenFolder;
    QString Path() const;
};

SourceDescription DescribeSource(const DriveNode* node, Start start, const ScanLocation& where = {});

// The thread that scans a volume record's file system and the name the
// summary records; kind Count (and a null name) when no thread scans it.
struct ThreadChoice {
    ScanWorkerKind kind = ScanWorkerKind::Count;
    const char* fileSystem = nullptr;
};
ThreadChoice ThreadForVolume(const VolumeRecord* volume);
// The node's volume record, when its kind carries one (not the disk kinds).
const VolumeRecord* VolumeRecordOf(const DriveNode* node);

// The result view: 1 the folder tree (no source at all, whole disks and
// files, a lost FAT region), 2 the file-type tree (everything else, optical
// sources included).
int DefaultViewMode(const DriveNode* node, bool optical);

// Whether the raw scan starts a thread for the node's kind (0, 4, 6, 9).
bool RawScanStartsThread(const DriveNode* node);

} // namespace ScanStartRules
