#pragma once
// BitLocker keys for the probe's commands (cmd_unlock.cpp): "unlock" itself,
// and "scan" and "recover", which unlock the encrypted volumes of an image
// with the key given before they read them, as the program does after its
// key dialog.
#include <QString>

struct DriveList;

// Takes --password=P, --recovery-key=K or --bek=FILE; false for any other
// argument. A second key argument replaces the first.
bool ProbeTakeKeyArgument(const QString& argument);
bool ProbeKeyGiven();
// When the list shows no BitLocker volume, appends those of the image file
// itself (a bare volume image, which the disk list may show as a disk).
void ProbeAddImageBitLockerVolumes(DriveList& list, const QString& image);
// Unlocks every BitLocker volume of the list with the key given. False
// (with the reason on standard error) when one stays locked.
bool ProbeUnlockVolumes(DriveList& list, const QString& command);
