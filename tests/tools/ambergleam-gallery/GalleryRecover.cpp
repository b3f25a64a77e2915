// Gallery pages of the saving step: the progress dialog (save and hash), the
// file-exists, abort and reading-error questions, the save destination
// dialog and the three pages of the advanced saving settings.
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/recover/QAbortSaving.h"
#include "recovery/ui/recover/QFileExistDlg.h"
#include "recovery/ui/recover/QInfoDlg.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/recover/QSavingProgress.h"
#include "recovery/ui/recover/SaveFilterList.h"
#include "recovery/ui/recover/SavingSettingsWindow.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// The save runs for the life of the progress dialog, as the saving thread
// has it while the dialog shows: its Stop (and Escape) asks whether to stop.
class SaveRunning : public QObject {
public:
    explicit SaveRunning(QObject* owner) : QObject(owner), m_before(gApp.bSavingRunning) { gApp.bSavingRunning = 1; }
    ~SaveRunning() override { gApp.bSavingRunning = m_before; }

private:
    uint8_t m_before;
};

std::unique_ptr<QWidget> SavingProgress(const GalleryContext& c, bool hash)
{
    auto dialog = std::make_unique<QSavingProgress>(9, hash);
    new SaveRunning(dialog.get());
    dialog->prgBarMain->setRange(0, 1284);
    dialog->prgBarMain->setValue(517);
    dialog->prgBarTemp->setRange(0, 100);
    dialog->prgBarTemp->setValue(64);
    dialog->prgMsg1->setText(hash ? c.Text("Creating hash of selected files...", "Hashwerte der gewählten Dateien...")
                                  : c.Text("Saving Files...", "Dateien werden gespeichert..."));
    dialog->prgMsg2->setText(c.Text("Saving: /Photos/2024/Summer/IMG_20240712_183455.jpg",
                                    "Speichern: /Photos/2024/Summer/IMG_20240712_183455.jpg"));
    dialog->prgMsg3->setText(c.Text("517 of 1284 files", "517 von 1284 Dateien"));
    return dialog;
}

// The progress dialog while the forensic report is written after a save in
// the forensic modes: its title and lines as the result page sets them.
std::unique_ptr<QWidget> ReportProgress(const GalleryContext& c)
{
    auto dialog = std::make_unique<QSavingProgress>(9, false);
    new SaveRunning(dialog.get());
    dialog->SetTitle(c.Text("Forensic Report", "Forensischer Bericht"));
    dialog->prgBarMain->setRange(0, 1284);
    dialog->prgBarMain->setValue(1284);
    dialog->prgBarTemp->setRange(0, 1284);
    dialog->prgBarTemp->setValue(312);
    dialog->prgMsg1->setText(c.Text("Saving Forensic Report...", "Forensischer Bericht wird gespeichert..."));
    dialog->prgMsg2->setText(
        c.Text("Folder: /media/backup/Recovered Photos/#Root/", "Ordner: /media/backup/Recovered Photos/#Root/"));
    dialog->prgMsg3->setText(c.Text("Getting file details...", "Dateidetails werden gelesen..."));
    return dialog;
}

std::unique_ptr<QWidget> FileExists(const GalleryContext&)
{
    static QString name;
    return std::make_unique<QFileExistDlg>(9, &name, QStringLiteral("IMG_20240712_183455.jpg"), QString());
}

std::unique_ptr<QWidget> AbortSaving(const GalleryContext&)
{
    static int answer = -1;
    return std::make_unique<QAbortSaving>(9, QStringLiteral("VID_20240712_190102.mp4"), &answer);
}

std::unique_ptr<QWidget> ReadingError(const GalleryContext& c)
{
    static int reply = 10, forAll = 0;
    auto dialog = std::make_unique<QInfoDlg>(
        9, &reply, &forAll,
        c.Text("Some sectors of IMG_0042.CR2 cannot be read. Save the file with the unreadable parts left empty?",
               "Einige Sektoren von IMG_0042.CR2 sind nicht lesbar. Die Datei mit leeren unlesbaren Teilen "
               "speichern?"));
    dialog->CheckForAll->setChecked(true);
    return dialog;
}

// chosen: a folder picked, Save enabled; else the dialog as it opens, Save
// disabled.
std::unique_ptr<QWidget> Destination(const GalleryContext&, bool chosen)
{
    auto dialog = std::make_unique<QSavingMainWindow>(9);
    if (chosen) {
        dialog->DestinationLineEdit->setText(QStringLiteral("/media/backup/Recovered Photos"));
        dialog->StartRecoveryButton->setEnabled(true);
    }
    return dialog;
}

enum class SettingsPage {
    Compression,
    Recovery,
    Filter
};

std::unique_ptr<QWidget> Settings(const GalleryContext&, SettingsPage page)
{
    // A saved filter and archive choice, as a second visit shows them.
    gApp.bCreateZip = 1;
    gApp.bZipSingleFile = 1;
    gApp.nRecoveryOption = 0;
    FreeSaveFilterList(gApp.pSaveFilterList);
    gApp.pSaveFilterList = BuildSaveFilterList({"*.jpg", "*.png", "*.cr2", "*.nef", "*.mov", "*.mp4", "*.gif"});
    gApp.bSaveExtensionsExclude = 1;
    auto dialog = std::make_unique<SavingSettingsWindow>(9);
    dialog->LoadZipOptions();
    dialog->LoadRecoveryOption();
    dialog->LoadFilterState();
    FreeSaveFilterList(gApp.pSaveFilterList);
    gApp.bCreateZip = gApp.bZipSingleFile = 0;
    gApp.nRecoveryOption = 1;
    switch (page) {
    case SettingsPage::Compression: break;
    case SettingsPage::Recovery: dialog->OnRecoveryTabClicked(); break;
    case SettingsPage::Filter:
        dialog->OnAddFilterTabClicked();
        dialog->listWidget->setCurrentRow(2);
        break;
    }
    return dialog;
}

// The message Save answers with when the destination will not do: no folder
// chosen, or one that cannot be written to (its real texts, as translated).
std::unique_ptr<QWidget> DestinationMissing(bool chosen)
{
    auto box = std::make_unique<ExtendedSmallMessageDlg>(0, kMessageIconInformation);
    const char* text = chosen ? "The destination is not a folder that can be written to. Choose a different folder."
                              : "No destination folder is chosen. Choose a folder or type its path.";
    FillSmallMessage(*box, QCoreApplication::translate("QSavingMainWindow", "Invalid Destination"),
                     QCoreApplication::translate("QSavingMainWindow", text), 1);
    return box;
}

static const GalleryPageList kRecoverPages({
    {"saving-progress", [](const GalleryContext& c) { return SavingProgress(c, false); }, true},
    {"saving-progress-hash", [](const GalleryContext& c) { return SavingProgress(c, true); }, true},
    {"saving-progress-report", [](const GalleryContext& c) { return ReportProgress(c); }, true},
    {"file-exists", [](const GalleryContext& c) { return FileExists(c); }},
    {"abort-saving", [](const GalleryContext& c) { return AbortSaving(c); }},
    {"reading-error", [](const GalleryContext& c) { return ReadingError(c); }},
    {"save-destination", [](const GalleryContext& c) { return Destination(c, true); }},
    {"save-destination-none-chosen", [](const GalleryContext& c) { return Destination(c, false); }},
    {"save-destination-missing", [](const GalleryContext&) { return DestinationMissing(false); }},
    {"save-destination-unwritable", [](const GalleryContext&) { return DestinationMissing(true); }},
    {"saving-settings-compression", [](const GalleryContext& c) { return Settings(c, SettingsPage::Compression); }},
    {"saving-settings-recovery", [](const GalleryContext& c) { return Settings(c, SettingsPage::Recovery); }},
    {"saving-settings-filter", [](const GalleryContext& c) { return Settings(c, SettingsPage::Filter); }},
});

} // namespace
