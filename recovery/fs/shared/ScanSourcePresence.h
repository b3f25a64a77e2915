#pragma once
// Whether the source of a saved scan is there again when the scan is
// loaded: an image file, the opened virtual-machine disk, or a physical
// disk recognised by its model, serial number and size (connected again,
// possibly under another disk number). The readers' restore routines take
// the saved identity from the header record of the scan-information file
// and ask here; when the source is missing the user is told which one to
// attach ("Disk Model (SERIAL)" or the image file's path).
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// A physical disk present now, as the disk enumeration gives it.
struct ScanSourceDisk {
    uint8_t driveNumber = 0;     // disk number + 128
    uint8_t kind = 0;            // 0 fixed, 4 removable, 5 other
    uint32_t sectorBytes = 512;
    uint64_t sectorCount = 0;
    bool hasIdentity = false;    // model and serial known (the disk's details)
    QByteArray model, serial, extra; // identity texts; extra is the firmware revision
    uint32_t sizeValue = 0;      // the identity's 32-bit sector count
};

struct ScanSourceEnvironment {
    std::function<std::vector<ScanSourceDisk>()> listDisks;
    std::function<bool(const QString& path)> fileExists;
    QString virtualDiskPath;                                // the opened virtual-machine disk
    std::function<void(const QString& hint)> notifyMissing; // the resume page's hint
    // The device (or image file) behind a drive number of 128 and above;
    // empty when there is none. Used by readers that reopen their source.
    std::function<QString(uint8_t driveNumber)> devicePathOfDrive;
};

// The saved source, as the header record describes it.
struct SavedScanSource {
    uint8_t sourceKind = 0;      // drive-list kind of the saved source
    uint8_t noCheck = 0;         // non-zero: present without a check
    uint8_t virtualDiskType = 0; // 1 to 4: the source was a virtual-machine disk
    QString imagePath;           // kinds 6 to 10
    QByteArray model, serial, extra;
    uint32_t sizeValue = 0;
};

// Where the readers' rules differ.
struct ScanSourceRules {
    // The no-check byte counts before the image and virtual-disk tests
    // (FAT); otherwise after them (NTFS, exFAT).
    bool noCheckFirst = false;
    // Disks of kind 5 match by their sector count alone (NTFS, exFAT).
    bool matchOtherDisksByCount = true;
    // Disks whose details are unknown are passed over (exFAT).
    bool skipDisksWithoutIdentity = false;
    // Translation context of "Untitled Disk".
    const char* trContext = "ScanSource";
};

struct ScanSourceLookup {
    bool present = false;
    bool diskMatched = false;    // a physical disk was recognised (disk below)
    ScanSourceDisk disk;
    QString hint;                // what the user was told when not present
};

// Looks for the saved source by its kind: kind 5 (or the no-check byte) is
// present at once, kinds 6 to 10 when the image file exists, a virtual-disk
// type 1 to 4 when the opened virtual disk exists, otherwise a physical disk
// of the current list: a fixed disk (kind 0) with the same model, serial,
// firmware texts and 32-bit size; a removable disk (kind 4) with that size
// and, when its details are known, the same model and serial; with the
// rules' leave, any other disk with that size. The first match in list
// order counts. When nothing is found env.notifyMissing gets the hint.
ScanSourceLookup LookForScanSource(const SavedScanSource& saved, const ScanSourceEnvironment& env,
                                   const ScanSourceRules& rules);

// The hint for a missing disk: model, " (" ("(" without a model), the serial
// or "Untitled Disk", ")".
QString MissingDiskHint(const QByteArray& model, const QByteArray& serial, const char* trContext);

// A zero-terminated 8-bit text of at most max bytes.
QByteArray SavedText8(const char* p, size_t max);
// A zero-terminated UTF-16 text of at most maxChars characters, stored
// little-endian in the header record.
QString SavedText16(const uint8_t* p, size_t maxChars);

// The machine's physical disks from the device registry with their details
// (model, serial, removable), the opened virtual-machine disk
// (gApp.strVmImagePath), file tests of the file system and the hint through
// the handler below.
ScanSourceEnvironment DefaultScanSourceEnvironment();
std::vector<ScanSourceDisk> ListPresentDisks();

// The resume page installs the receiver of the missing-source hint that the
// default environment sends; empty to drop it.
void SetScanSourceHintHandler(std::function<void(const QString& hint)> handler);
