// The Recover From page's check of a BitLocker-encrypted volume before a
// scan (BitLockerVolumeCheck.h): the volume is read through the disk that
// holds it.
#include "recovery/ui/home/RecoverFromWdgt.h"

#include "recovery/ui/home/BitLockerVolumeCheck.h"

bool RecoverFromWdgt::ValidateBitLockerVolume(QWidget* parent)
{
    return RunBitLockerVolumeCheck(parent, BitLockerCheckSource::Drive, CentreRect());
}
