// Gallery pages of the forensic hash pages: Forensic Settings with each of
// its four sections open, Create Hash with a few entries, the hash results
// while a run goes and when it is done, and the save-hash options dialog.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/forensic/ForensicCalculateHashWdgt.h"
#include "recovery/ui/forensic/ForensicHashResultWdgt.h"
#include "recovery/ui/forensic/ForensicHashSettingsWdgt.h"
#include "recovery/ui/forensic/HashSaveConfirmDlg.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

// Builds the widgets drawn as the forensic hash gallery pages and lists them by name at the end of
// the file. The window pages come from WindowShowing, which puts the product code on data recovery
// and opens a main window on the asked page; their builders find the page widget inside that
// window and drive it. Create Hash and the results share five files that HashSampleFiles writes to
// a temporary folder before their paths reach a page. The product code is not put back, so it
// stays changed for pages built later.
std::unique_ptr<MainWindow> WindowShowing(uint32_t id)
{
    {
        // The object lives only for this block, so its constructor and destructor have both run
        // before the window is built.
        ScrollBarStyleSheet sheets;
    }
    if (gApp.nProductCode != kProductDataRecovery)
        gApp.nProductCode = kProductDataRecovery;
    auto window = GalleryWindowOnPage(id);
    return window;
}

std::unique_ptr<QWidget> HashSettingsPage(int section)
{
    auto window = WindowShowing(ShellTables::kForensicHashSettings);
    ShellPage* shell = window->Page(ShellTables::kForensicHashSettings);
    shell->RunStep(QStringLiteral("LoadSettings"), QString());
    if (auto* page = shell->findChild<ForensicHashSettingsWdgt*>()) {
        // The table below passes 0 to 3, and the index is not checked here. The click runs the
        // button's own handlers, as a user's click would.
        page->ExpandButtons[size_t(section)]->click();
        if (section == 1) {
            page->CustomRadioButton->setChecked(true);
            page->PathLineEdit->setText(QStringLiteral("/home/examiner/cases/2026-0412/hash-lists"));
            // setChecked emits toggled but not clicked, so the path field and its button are shown
            // directly instead of relying on a click handler.
            page->PathLineEdit->show();
            page->SelectPathButton->show();
        }
    }
    return window;
}

QString SampleFolder()
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("ag-gallery-hash/case-0412"));
    // mkpath creates missing parents too, so the case folder itself exists after this call; a
    // folder left by an earlier run is no error.
    QDir().mkpath(folder + QStringLiteral("/photos"));
    return folder;
}

QStringList HashSampleFiles()
{
    const QString folder = SampleFolder();
    QStringList files;
    const char* names[] = {"photos/IMG_2041.JPG", "photos/IMG_2042.JPG", "ledger-2025.xlsx",
                           "notes on the second interview with the witness.docx", "archive.tar.gz"};
    int n = 0;
    for (const char* name : names) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        QFile f(path);
        ++n;
        // n was raised first, so the files differ in size and content: the first holds 1024 * 1 *
        // 37 = 37888 bytes of 'b', the fifth 189440 bytes of 'f'. A file that cannot be opened
        // still gets its path into the list.
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(1024 * n * 37, char('a' + n)));
        files << path;
    }
    return files;
}

std::unique_ptr<QWidget> CreateHashPage()
{
    auto window = WindowShowing(ShellTables::kForensicCalculateHash);
    if (auto* page = window->Page(ShellTables::kForensicCalculateHash)->findChild<ForensicCalculateHashWdgt*>()) {
        for (const QString& f : HashSampleFiles())
            page->AddPath(f);
        // The folder goes in as an entry of its own, next to the two pictures from it that were
        // added as files.
        page->AddPath(SampleFolder() + QStringLiteral("/photos"));
        page->FileList()->setCurrentItem(page->FileList()->topLevelItem(1));
    }
    return window;
}

std::unique_ptr<QWidget> HashResultPage(bool done)
{
    auto window = WindowShowing(ShellTables::kForensicHashResult);
    auto* page = window->Page(ShellTables::kForensicHashResult)->findChild<ForensicHashResultWdgt*>();
    if (!page)
        return window;
    // Set before any result is reported, so a notice raised through the notifier ends in this
    // empty function.
    page->SetNotifierForTests([](const QString&, const QString&, const QString&) {});
    const QStringList files = HashSampleFiles();
    page->MaxProgressForHash(quint32(files.size()));
    // Counts down once per file, so both hashes of a file carry the same id. The five files get
    // 0xFFFFFFFD to 0xFFFFFFF9, and the unreadable one after the loop gets 0xFFFFFFF8.
    quint32 id = 0xFFFFFFFD;
    for (const QString& f : files) {
        QFile in(f);
        // A file that cannot be opened is hashed as empty data and still gets its rows.
        const QByteArray data = in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
        page->AddingHashValueToItem(
            f, QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toUpper()), 2, 0,
            id);
        page->AddingHashValueToItem(
            f, QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toUpper()), 5, 1,
            id);
        --id;
    }
    page->HashFileUnreadable(SampleFolder() + QStringLiteral("/locked.pst"), QStringLiteral("Permission denied"), id);
    if (done)
        page->HashSuccessResult(false);
    else
        page->HashProgressInfo(files.last());
    return window;
}

std::unique_ptr<QWidget> SaveHashDialog(const GalleryContext& c)
{
    auto dialog = std::make_unique<HashSaveConfirmDlg>(21);
    dialog->ApplyTextPalette();
    dialog->ResetOptions();
    // Set after ResetOptions, so this path is shown whatever the reset leaves in the field.
    dialog->PathLineEdit->setText(c.Text("/home/examiner/cases/Veltran-Sat Dec 19 2026 10-30-05.htm",
                                         "/home/examiner/cases/Veltran-Sa. Dez. 19 2026 10-30-05.htm"));
    return dialog;
}

} // namespace

static const GalleryPageList kForensicHashPages({
    {"ForensicSettings-generate", [](const GalleryContext&) { return HashSettingsPage(0); }},
    {"ForensicSettings-savehash", [](const GalleryContext&) { return HashSettingsPage(1); }},
    {"ForensicSettings-tagging", [](const GalleryContext&) { return HashSettingsPage(2); }},
    {"ForensicSettings-report", [](const GalleryContext&) { return HashSettingsPage(3); }},
    {"ForensicCalculateHash", [](const GalleryContext&) { return CreateHashPage(); }},
    {"ForensicHashResult-running", [](const GalleryContext&) { return HashResultPage(false); }},
    {"ForensicHashResult-done", [](const GalleryContext&) { return HashResultPage(true); }},
    {"HashSaveConfirmDlg", [](const GalleryContext& c) { return SaveHashDialog(c); }},
});
