// Gallery pages of the BitLocker key dialog: password mode with a masked
// entry, the entry shown, and key-file mode with a chosen path.
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

std::unique_ptr<QWidget> KeyDialog(bool shown, bool keyFile)
{
    auto dialog = std::make_unique<BitlockerDlg>(2, nullptr);
    dialog->PasswordLineEdit->setText(QStringLiteral("correct horse battery"));
    if (shown) {
        dialog->ShowPasswordButton->setChecked(true);
        dialog->SetPasswordLineEditStatus();
    }
    if (keyFile) {
        dialog->StartupKeyRadioButton->setChecked(true);
        dialog->SetStartUpKeyRadioButtonClicked();
        dialog->StartUpKeyPathLineEdit->setText(
            QStringLiteral("/media/usb/4381F759-C4F8-4DE0-BB61-FC33A831BDA5.BEK"));
    }
    return dialog;
}

} // namespace

static const GalleryPageList kBitLockerPages({
    {"BitlockerDlg", [](const GalleryContext&) { return KeyDialog(false, false); }},
    {"BitlockerDlg-shown", [](const GalleryContext&) { return KeyDialog(true, false); }},
    {"BitlockerDlg-keyfile", [](const GalleryContext&) { return KeyDialog(false, true); }},
    // The same dialog asking the password of a saved encrypted APFS scan.
    {"BitlockerDlg-apfs", [](const GalleryContext&) {
         auto dialog = KeyDialog(false, false);
         static_cast<BitlockerDlg*>(dialog.get())->SetPasswordOnly(
             QCoreApplication::translate("ResumeRecoveryWdgt", "Enter APFS Volume Password"));
         return dialog;
     }},
});
