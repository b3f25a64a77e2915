#include "recovery/ui/home/BitLockerVolumeCheck.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/crypto/BitLockerRecordUnlock.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <cstring>

namespace {

QString BitLockerTr(const char* text)
{
    return QCoreApplication::translate("RecoverFromWdgt", text);
}

} // namespace

bool RunBitLockerVolumeCheck(QWidget* parent, BitLockerCheckSource where, const QRect& centre)
{
    DriveNode* node = gApp.pSelectedDrive;
    if (!node || !node->record || IsDiskKind(node->kind))
        return false;
    VolumeRecord* v = VolumeOf(node);
    const uint32_t factor = v->sectorSizeFactor ? v->sectorSizeFactor : 1;

    const int pageId = PageTheme::CurrentPageId();
    ProgressDlg progress(pageId, parent);
    CenterWidgetInRect(&progress, centre);
    progress.progressBar->reset();
    progress.progressBar->setMaximum(5);
    progress.InfoLabel->setText(BitLockerTr("Validating encrypted drive. Please wait..."));
    progress.SetTitle(BitLockerTr("Recover Data"));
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
    source.sectorSizeFactor = factor;
    if (where == BitLockerCheckSource::ImageFile) {
        // A volume image is its file from the first byte.
        if (node->kind == 7)
            v->firstSector = 0;
        source.handle = OpenFileHandle(gApp.strSourceFilePath);
        source.volumeStart = v->firstSector * uint64_t(factor) * 512u;
    } else {
        source.handle = OpenDriveHandle(v->driveNumber);
        source.volumeStart = BitLockerVolumeStart(v);
    }

    QString error; // the routines' own texts are not shown
    auto end = [&](bool showFailure) {
        FreeBitLockerContext(&context);
        std::memset(&context, 0, sizeof context);
        CloseDriveHandle(source.handle);
        source.handle = nullptr;
        progress.StopAnimation();
        progress.hide();
        if (showFailure)
            ShowMediumMessage(2, BitLockerTr("Failed Scan"), BitLockerTr("Failed to scan encrypted drive."),
                              BitLockerTr("Failed to validate the structure of BitLocker encrypted drive. Either the drive "
                                 "structure is corrupted or the password is invalid."),
                              centre, parent);
        return false;
    };

    bool clearKey = false;
    if (!source.handle || !CheckBitLockerVolumeHeader(source, &context, &error))
        return end(true);
    progress.progressBar->setValue(1);
    if (!ReadBitLockerMetadata(source, &context, context.metadataOffset1, nullptr, 0, &context.metadata, &error,
                               &clearKey))
        return end(true);

    BitLockerCredential credential;
    if (!clearKey) {
        BitlockerDlg dialog(pageId, parent);
        CenterWidgetInRect(&dialog, centre);
        const int result = dialog.exec();
        if (result == 1 && dialog.OkButton->isChecked()) {
            if (dialog.PasswordRadioButton->isChecked()) {
                const QString text = dialog.PasswordLineEdit->text();
                dialog.PasswordLineEdit->clear();
                if (text.isEmpty())
                    return end(false);
                credential = CredentialFromKeyText(text);
            } else if (dialog.StartupKeyRadioButton->isChecked()) {
                const QString path = dialog.StartUpKeyPathLineEdit->text();
                if (path.isEmpty())
                    return end(false);
                FreeBitLockerContext(&context);
                std::memset(&context, 0, sizeof context);
                // A key file that cannot be opened is gone on without; the
                // unlock then finds no key and fails.
                QByteArray content;
                if (ReadStartupKeyFile(path, &content, nullptr)) {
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
    const QString* password = credential.password.isEmpty() ? nullptr : &credential.password;
    const QString* recovery = credential.recoveryPassword.isEmpty() ? nullptr : &credential.recoveryPassword;
    if (!UnlockBitLockerKeys(&context, context.metadata, password, recovery, &error))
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
    // Into the record; the first sector read back decrypted names the file
    // system.
    if (!StoreUnlockedBitLockerVolume(node, source.handle, source.volumeStart, &context,
                                      where == BitLockerCheckSource::Drive, &error))
        return end(true);
    progress.progressBar->setValue(5);
    CloseDriveHandle(source.handle);
    source.handle = nullptr;
    gApp.bBitLockerMode = 1;
    progress.StopAnimation();
    progress.hide();
    return true;
}

bool ValidateImageBitLockerVolume(QWidget* parent)
{
    const QWidget* top = parent ? parent->window() : nullptr;
    return RunBitLockerVolumeCheck(parent, BitLockerCheckSource::ImageFile, top ? top->geometry() : QRect());
}
