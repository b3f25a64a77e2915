// The Recover From page's check of a BitLocker-encrypted volume before a
// scan: header and metadata, the key dialog unless the volume carries a
// clear key, the unlock, the first decrypted sector, and the file system
// found there written into the volume's record. On success the unlock
// context lies in the record and the sector reader decrypts every read of
// the volume; on failure or cancel nothing is left behind (no context, the
// decrypting route off).
#include "recovery/ui/home/RecoverFromWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <vector>

namespace {

// A startup-key file holds one small dataset; anything far larger is not one.
constexpr qint64 kLargestKeyFile = 1 << 20;

// The file system named by a decrypted boot sector.
struct BootSectorKind {
    VolumeSubCode subCode;
    VolumeFamily family;
    const char* name;
};

BootSectorKind ClassifyBootSector(const uint8_t* s)
{
    if (std::memcmp(s + 3, "NTFS", 4) == 0)
        return {VolumeSubCode::Ntfs, VolumeFamily::Ntfs, "NTFS"};
    if (std::memcmp(s + 3, "MSDOS", 5) == 0 || std::memcmp(s + 3, "MSWIN", 5) == 0
        || std::memcmp(s + 82, "FAT32", 5) == 0)
        return {VolumeSubCode::Fat32, VolumeFamily::Fat, "FAT32"};
    if (std::memcmp(s + 3, "EXFAT", 5) == 0)
        return {VolumeSubCode::ExFat, VolumeFamily::ExFat, "exFAT"};
    // Not a file system the readers know: the raw scan takes it, rather
    // than the FAT reader reading garbage.
    return {VolumeSubCode::Raw, VolumeFamily::None, "RAW"};
}

} // namespace

bool RecoverFromWdgt::ValidateBitLockerVolume(QWidget* parent)
{
    DriveNode* node = gApp.pSelectedDrive;
    if (!node || !node->record || IsDiskKind(node->kind))
        return false;
    VolumeRecord* v = VolumeOf(node);
    const uint32_t factor = v->sectorSizeFactor ? v->sectorSizeFactor : 1;

    const int pageId = gApp.CurrentPageId();
    ProgressDlg progress(pageId, parent);
    CenterWidgetInRect(&progress, CentreRect());
    progress.progressBar->reset();
    progress.progressBar->setMaximum(5);
    progress.InfoLabel->setText(tr("Validating encrypted drive. Please wait..."));
    progress.SetTitle(tr("Recover Data"));
    progress.StartAnimation();
    progress.SetTextPalette();
    progress.show();

    // A context stored by an earlier check is released, not just cleared;
    // until this check succeeds no read is routed through decryption.
    gApp.bBitLockerMode = 0;
    FreeBitLockerContextBytes(v->bitLockerContext);
    std::memset(v->bitLockerContext, 0, sizeof v->bitLockerContext);
    BitLockerContext context;
    std::memset(&context, 0, sizeof context);

    BitLockerSource source;
    source.handle = OpenDriveHandle(v->driveNumber);
    source.volumeStart = BitLockerVolumeStart(v);
    source.sectorSizeFactor = factor;

    QString error; // the routines' own texts are not shown
    auto end = [&](bool showFailure) {
        FreeBitLockerContext(&context);
        std::memset(&context, 0, sizeof context);
        CloseDriveHandle(source.handle);
        source.handle = nullptr;
        progress.StopAnimation();
        progress.hide();
        if (showFailure)
            ShowMediumMessage(2, tr("Failed Scan"), tr("Failed to scan encrypted drive."),
                              tr("Failed to validate the structure of BitLocker encrypted drive. Either the drive "
                                 "structure is corrupted or the password is invalid."),
                              CentreRect(), parent);
        return false;
    };

    bool clearKey = false;
    if (!source.handle || !CheckBitLockerVolumeHeader(source, &context, &error))
        return end(true);
    progress.progressBar->setValue(1);
    if (!ReadBitLockerMetadata(source, &context, context.metadataOffset1, nullptr, 0, &context.metadata, &error,
                               &clearKey))
        return end(true);

    QString password, recovery;
    if (!clearKey) {
        BitlockerDlg dialog(pageId, parent);
        CenterWidgetInRect(&dialog, CentreRect());
        const int result = dialog.exec();
        if (result == 1 && dialog.OkButton->isChecked()) {
            if (dialog.PasswordRadioButton->isChecked()) {
                const QString text = dialog.PasswordLineEdit->text();
                dialog.PasswordLineEdit->clear();
                if (text.isEmpty())
                    return end(false);
                // A text of the recovery key's shape is tried as one and then
                // as a password, so no password is ever refused for its shape.
                password = text;
                if (LooksLikeRecoveryPassword(text))
                    recovery = text;
            } else if (dialog.StartupKeyRadioButton->isChecked()) {
                const QString path = dialog.StartUpKeyPathLineEdit->text();
                if (path.isEmpty())
                    return end(false);
                FreeBitLockerContext(&context);
                std::memset(&context, 0, sizeof context);
                QFile keyFile(path);
                if (keyFile.open(QIODevice::ReadOnly) && keyFile.size() <= kLargestKeyFile) {
                    const QByteArray content = keyFile.readAll();
                    keyFile.close();
                    const StartupKeyRecord* startupKey = nullptr;
                    if (!ReadBitLockerDataset(content, &context.startupKeyDataset, &startupKey, &error))
                        return end(true);
                }
                const StartupKeyRecord* startupKey =
                    context.startupKeyDataset && context.startupKeyDataset->startupKey.present
                        ? &context.startupKeyDataset->startupKey
                        : nullptr;
                if (!CheckBitLockerVolumeHeader(source, &context, &error)
                    || !ReadBitLockerMetadata(source, &context, context.metadataOffset1,
                                              startupKey ? startupKey->keyId : nullptr, startupKey ? 16 : 0,
                                              &context.metadata, &error, &clearKey))
                    return end(true);
            }
        } else if (result == 1 && dialog.CancelButton->isChecked()) {
            return end(false);
        }
    }

    progress.progressBar->setValue(2);
    if (!UnlockBitLockerKeys(&context, context.metadata, password.isEmpty() ? nullptr : &password,
                             recovery.isEmpty() ? nullptr : &recovery, &error))
        return end(true);
    progress.progressBar->setValue(3);
    if (!PrepareBitLockerVolume(source, &context, &error))
        return end(true);

    progress.progressBar->setValue(4);
    const uint64_t recordBytes = v->sectorCount * uint64_t(factor) * 512u;
    if (context.metadata && context.metadata->encryptedSize == context.volumeSize + context.bytesPerSector
        && context.volumeSize + context.bytesPerSector <= recordBytes)
        context.volumeSize += context.bytesPerSector;
    context.clearKeyPresent = clearKey ? 1 : 0;
    // The key file's dataset is of no use once the keys are out of it.
    delete context.startupKeyDataset;
    context.startupKeyDataset = nullptr;
    std::memcpy(v->bitLockerContext, &context, sizeof context);
    std::memset(&context, 0, sizeof context); // the record owns the buffers now
    CloseDriveHandle(source.handle);
    source.handle = nullptr;

    gApp.bBitLockerMode = 1;
    std::vector<uint8_t> sector(size_t(factor) * 512u, 0);
    if (!ReadWriteSectors(factor, v->driveNumber, int64_t(v->firstSector), sector.data(), uint32_t(sector.size()),
                          nullptr, 0)) {
        gApp.bBitLockerMode = 0;
        FreeBitLockerContextBytes(v->bitLockerContext);
        std::memset(v->bitLockerContext, 0, sizeof v->bitLockerContext);
        return end(true);
    }
    progress.progressBar->setValue(5);

    const BootSectorKind kind = ClassifyBootSector(sector.data());
    node->kind = 1;
    v->fileSystemSubCode = uint8_t(kind.subCode);
    v->family = uint8_t(kind.family);
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(kind.name));
    progress.StopAnimation();
    progress.hide();
    return true;
}
