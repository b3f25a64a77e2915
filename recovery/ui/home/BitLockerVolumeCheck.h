#pragma once
// The check of a BitLocker-encrypted volume before a scan, shared by the
// pages that start one: a five-step progress dialog, the key dialog unless
// the volume carries a clear key, the unlock, the first decrypted sector and
// the file system found there written into the volume's record. On success
// the unlock context lies in the record and reads of the volume are
// decrypted; on failure or cancel nothing is left behind (no context, the
// decrypting route off). A failure shows "Failed Scan"; a cancelled or empty
// key entry ends silently.
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

// Where the check reads the selected volume.
enum class BitLockerCheckSource {
    Drive,     // the disk that holds it (Recover From page); the node becomes kind 1
    ImageFile, // the image file gApp.strSourceFilePath (the image pages); a volume
               // image (kind 7) starts at the file's first byte
};

// Runs the check on gApp.pSelectedDrive. centre is the rectangle the
// dialogs are centred on (the main window's geometry).
bool RunBitLockerVolumeCheck(QWidget* parent, BitLockerCheckSource where, const QRect& centre);

// The image pages' check (the imaging page and the Recover From Image page
// call it from their Scan handler): the same steps on the image file.
bool ValidateImageBitLockerVolume(QWidget* parent);
