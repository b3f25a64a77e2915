#include "recovery/scanthreads/ScanInfoBitLocker.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/crypto/BitLockerRecordUnlock.h"

#include <QCoreApplication>

namespace scaninfo {

bool ReadScanInfoBootData(DriveNode* node, const QString& keyText, uint8_t keyKind, QString* error)
{
    BitLockerCredential credential;
    QString why;
    if (keyKind == 1) {
        // A key file that cannot be read leaves no key: only a clear key
        // opens the volume then.
        if (!keyText.isEmpty())
            ReadStartupKeyFile(keyText, &credential.startupKeyFile, &why);
    } else {
        credential = CredentialFromKeyText(keyText);
    }
    // A volume read through its disk is a lettered volume from now on; one
    // read through its image file keeps its kind, so it is still read there.
    const bool throughDisk = node && Text16(node->backingPath, sizeof node->backingPath).isEmpty();
    const bool ok = UnlockBitLockerVolume(node, credential, throughDisk, &why);
    for (QChar& c : credential.password)
        c = QChar(0);
    for (QChar& c : credential.recoveryPassword)
        c = QChar(0);
    credential.startupKeyFile.fill('\0');
    if (!ok) {
        if (error)
            *error = QCoreApplication::translate(
                "ThreadForSavingScanInfo",
                "The BitLocker volume of the saved scan could not be unlocked: the password or key does not open it, "
                "or the volume is damaged.");
        return false;
    }
    gApp.bBitLockerMode = 1;
    return true;
}

} // namespace scaninfo
