#pragma once
// Model, serial number and removable state of a physical disk. On this
// build they come from the device registry (sysfs), not from an inventory
// program.
#include <QByteArray>
#include <QString>
#include <cstdint>

struct DiskIdentity;

struct DiskDetails {
    char model[128];
    char serialNumber[128];
    uint8_t removable; // 1 removable or external (USB), else 0
};

// A new zeroed record filled for disk n, or null when the disk has no
// details (an image file, an unknown disk). Free with FreeDiskDetails.
DiskDetails* GetDiskDetails(uint32_t diskIndex);
void FreeDiskDetails(DiskDetails* details);

// "fast_disk 512g" -> "Fast Disk 512g": underscores become blanks and the
// first letter of each word is put in upper case.
QString CapitalizeWords(const QString& text);

// The ATA identify and SMART commands need a pass-through that this build
// does not use; the identity is refreshed with a fresh zero record and the
// SMART fields are filled from the smartctl report (UpdateSmartStatus).
// Returns 0 (no identify answer).
int ReadDriveIdentity(uint8_t driveNumber, DiskIdentity* identity);
