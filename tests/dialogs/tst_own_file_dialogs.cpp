// The file dialogs of the pages outside English: Qt's own dialog, not the
// platform's, in the theme's sheet, with the user's places on its side bar
// and opening on the Desktop, whichever page or dialog opens it.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/ui/casewizard/ForensicImageOptionsWdgt.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/filetypes/AddTypePages.h"
#include "recovery/ui/forensic/ForensicCalculateHashWdgt.h"
#include "recovery/ui/forensic/ForensicHashSettingsWdgt.h"
#include "recovery/ui/forensic/HashSaveConfirmDlg.h"
#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"
#include "recovery/ui/forensiccase/HashLookupPages.h"
#include "recovery/ui/home/ResumeRecoveryWdgt.h"
#include "recovery/ui/imaging/CreateImageWdgt.h"
#include "recovery/ui/imaging/RecoveryFromImage.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/VirtualMachineWindow.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "tests/support/DialogLayoutChecks.h"
#include "tests/support/ProgramResources.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/LanguageTexts.h"
#include "recovery/ui/startup/Startup.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTranslator>
#include <QTreeView>
#include <QAbstractButton>
#include <QUrl>
#include <QtTest>
#include <cstring>
#include <functional>

namespace tst_own_file_dialogs {

using namespace DialogGeometry;

namespace {

// What one opened dialog looked like.
struct Seen {
    // Stays false when the action shows no file dialog. The test checks it before the other
    // fields, because their defaults (AcceptOpen, AnyFile) are also valid answers and could pass
    // for a dialog that never came up.
    bool opened = false;
    bool nativeOff = false;
    QList<QUrl> sidebar;
    QString sheet;
    QString folder;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
};

// Runs `open`, which shows a file dialog modally, and records the dialog
// before cancelling it.
Seen Open(const std::function<void()>& open)
{
    Seen seen;
    // The answer must be in place before open() runs, because a modal dialog holds that call until
    // it is dismissed. The callback writes into the local `seen` by reference, so it is cleared
    // again before the function returns.
    AgTest::AnswerModals([&seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // A modal of another kind, such as a message box, is closed so that the page can go on.
        // Nothing is recorded for it.
        if (!dialog) {
            modal->close();
            return;
        }
        seen.opened = true;
        seen.nativeOff = dialog->testOption(QFileDialog::DontUseNativeDialog);
        seen.sidebar = dialog->sidebarUrls();
        seen.sheet = dialog->styleSheet();
        seen.folder = dialog->directory().absolutePath();
        seen.mode = dialog->acceptMode();
        seen.fileMode = dialog->fileMode();
        // Everything is read before this point. Rejecting makes the page see a cancelled choice,
        // which is why callers expect an empty path or a false result from it.
        dialog->reject();
    });
    open();
    AgTest::ClearModalAnswers();
    return seen;
}

} // namespace

// Qt Test runs initTestCase() once, then each test once per row of its _data() method, with
// cleanup() after every row. The rows may therefore change the language, theme and global pointers
// without undoing it themselves.
class TestOwnFileDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void ownDialogOutsideEnglish_data();
    void ownDialogOutsideEnglish();
    void hindiDialogTexts_data();
    void hindiDialogTexts();
    void byKeys_data();
    void byKeys();
    void datesAndTextsInTheLanguage_data();
    void datesAndTextsInTheLanguage();
};

void TestOwnFileDialogs::initTestCase()
{
    InitProgramResources();
    gApp.fScaleFactor = 1.0f;
    // The file-dialog entries of the style-sheet table, as the splash builds them.
    ScrollBarStyleSheet sheets;
    // The side bar and the opening folder are later compared with these three folders, so they
    // have to exist on a bare test account too. mkpath() also succeeds when the folder is already
    // there.
    const QDir home(QDir::homePath());
    for (const char* place : {"Desktop", "Downloads", "Documents"})
        QVERIFY(home.mkpath(QLatin1String(place)));
}

void TestOwnFileDialogs::cleanup()
{
    AgTest::ClearModalAnswers();
    SetLanguage(English);
    // ownDialogOutsideEnglish() points both globals at records on its own stack, which are gone
    // once it returns. They are reset here so that the next row doesn't follow a stale pointer,
    // even after a check that ended the test early.
    gApp.pSelectedDrive = nullptr;
    gApp.pFoundRoot = nullptr;
}

// Qt has no Hindi catalogue of its own: the program's gives the dialog's
// labels, buttons, tool tips and column names.
void TestOwnFileDialogs::hindiDialogTexts_data()
{
    // The enums travel as ints, which need no metatype declaration, and are cast back in the test.
    // The accept text keeps its "&" because a button's text() returns the mnemonic marker as well.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QString>("accept");
    QTest::newRow("save") << int(QFileDialog::AcceptSave) << int(QFileDialog::AnyFile)
                          << QString::fromUtf8("&सहेजें");
    QTest::newRow("open") << int(QFileDialog::AcceptOpen) << int(QFileDialog::ExistingFile)
                          << QString::fromUtf8("&खोलें");
    // This row has the same accept mode as "open" and differs only in file mode, yet it expects
    // another label: the button of a folder chooser says choose, not open.
    QTest::newRow("folder") << int(QFileDialog::AcceptOpen) << int(QFileDialog::Directory)
                            << QString::fromUtf8("&चुनें");
}

void TestOwnFileDialogs::hindiDialogTexts()
{
    QFETCH(int, mode);
    QFETCH(int, fileMode);
    QFETCH(QString, accept);
    // If a check returns early, the translator's destructor takes it out of the application, so a
    // failed row leaves no Hindi texts behind.
    QTranslator hindi;
    QVERIFY(hindi.load(AgTest::BinDir() + QStringLiteral("/Translation/HI/LANG_HI.qm")));
    // Installed before the dialog is built, so that the dialog takes its texts from this catalogue
    // as it creates its widgets.
    QCoreApplication::installTranslator(&hindi);
    SetLanguage(Hindi);
    QStringList texts;
    {
        // The dialog lives in its own block, so it is destroyed before the translator is removed.
        // Only the collected strings outlive it.
        QFileDialog dialog;
        OwnFileDialog::SetUp(&dialog);
        dialog.setAcceptMode(QFileDialog::AcceptMode(mode));
        dialog.setFileMode(QFileDialog::FileMode(fileMode));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                texts << label->text();
        // Icon-only buttons have no text, so their tool tip is collected instead. Hidden buttons
        // are skipped because the user never reads them.
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
            if (button->isVisible())
                texts << (button->text().isEmpty() ? button->toolTip() : button->text());
        const auto* view = dialog.findChild<QTreeView*>();
        QVERIFY(view);
        // The column names come from the model's header data, and columns the view hides are left
        // out.
        for (int c = 0; c < view->model()->columnCount(view->rootIndex()); ++c)
            if (!view->isColumnHidden(c))
                texts << view->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(texts.contains(accept), qPrintable(texts.join(QLatin1Char('|'))));
    }
    QCoreApplication::removeTranslator(&hindi);
    // A button with neither text nor tool tip adds an empty string, which says nothing about the
    // language. The pattern below needs two Latin letters in a row, so "Name" fails while a lone
    // shortcut letter passes.
    texts.removeAll(QString());
    // No English word is left ("Look in:", "Cancel", "Back", "Name", ...).
    for (const QString& text : texts)
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))), qPrintable(text));
}

void TestOwnFileDialogs::ownDialogOutsideEnglish_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("fileMode");
    // The page text is both part of the row's name and the key that ownDialogOutsideEnglish()
    // branches on. A new page needs an entry here and a branch there, or its rows end in "unknown
    // page". The modes are what the page's dialog is expected to have.
    const struct {
        const char* page;
        QFileDialog::AcceptMode mode;
        QFileDialog::FileMode fileMode;
    } pages[] = {
        {"image save", QFileDialog::AcceptSave, QFileDialog::AnyFile},
        {"virtual disk add", QFileDialog::AcceptOpen, QFileDialog::AnyFile},
        {"lost-partition save", QFileDialog::AcceptSave, QFileDialog::AnyFile},
        {"saved scan load", QFileDialog::AcceptOpen, QFileDialog::AnyFile},
        {"file list export", QFileDialog::AcceptSave, QFileDialog::AnyFile},
        {"case image add", QFileDialog::AcceptOpen, QFileDialog::AnyFile},
        {"case destination", QFileDialog::AcceptOpen, QFileDialog::Directory},
        {"verify by hash image", QFileDialog::AcceptOpen, QFileDialog::ExistingFile},
        {"find by hash folder", QFileDialog::AcceptOpen, QFileDialog::Directory},
        {"scan information save", QFileDialog::AcceptSave, QFileDialog::AnyFile},
        {"BitLocker key file", QFileDialog::AcceptOpen, QFileDialog::AnyFile},
        {"hash files add", QFileDialog::AcceptOpen, QFileDialog::ExistingFiles},
        {"hash folder add", QFileDialog::AcceptOpen, QFileDialog::Directory},
        {"hash list folder", QFileDialog::AcceptOpen, QFileDialog::Directory},
        {"hash list save", QFileDialog::AcceptSave, QFileDialog::AnyFile},
        {"sample files add", QFileDialog::AcceptOpen, QFileDialog::ExistingFiles},
        {"recover from image add", QFileDialog::AcceptOpen, QFileDialog::AnyFile},
    };
    // Each language is tied to one theme, so the 17 pages give 51 rows that cover all three
    // themes, not the 153 of a full cross.
    const struct {
        const char* name;
        Language language;
        int theme;
    } languages[] = {{"German", German, kDark}, {"Japanese", Japanese, kLight}, {"French", French, kVibrant}};
    for (const auto& p : pages)
        for (const auto& l : languages)
            QTest::addRow("%s, %s", p.page, l.name)
                << QString::fromLatin1(p.page) << int(l.language) << l.theme << int(p.mode) << int(p.fileMode);
}

// Each branch builds one page and calls its handler through Open(). The checks after the branches
// are shared, so every page is held to the same side bar, sheet and folder.
void TestOwnFileDialogs::ownDialogOutsideEnglish()
{
    QFETCH(QString, page);
    QFETCH(int, language);
    QFETCH(int, theme);
    QFETCH(int, mode);
    QFETCH(int, fileMode);
    // Language and theme are set before any page is constructed, so that the page and its dialog
    // are both made under them.
    SetLanguage(uint16_t(language));
    gApp.nThemeCode = uint8_t(theme);

    // A disk to image: a node of kind 0 with a name.
    DriveNode disk;
    // The node is on the stack, so it is zeroed first. Every field not set below then reads as 0,
    // the kind among them.
    std::memset(&disk, 0, sizeof disk);
    const QString diskName = QStringLiteral("Test Disk");
    std::memcpy(disk.fileName, diskName.utf16(), size_t(diskName.size()) * 2);
    // The length is in bytes, not characters: "Test Disk" has 9 UTF-16 units, which gives 18.
    disk.fileNameLength = uint32_t(diskName.size() * 2);
    FoundFileRecord root{};

    Seen seen;
    if (page == "image save") {
        CreateImageWdgt w;
        gApp.pSelectedDrive = &disk;
        // A QVERIFY inside a lambda returns from the lambda alone. A failure is still recorded
        // against the row, but Open() carries on and clears its callback.
        seen = Open([&] { QVERIFY(w.GetImageSavePath().isEmpty()); });
    } else if (page == "virtual disk add") {
        VirtualMachineWindow w;
        seen = Open([&] { w.OnAdd(); });
    } else if (page == "lost-partition save") {
        LostVolumeScanWdgt w;
        seen = Open([&] { QVERIFY(!w.SaveLostPartitionScanInfo()); });
    } else if (page == "saved scan load") {
        ResumeRecoveryWdgt w;
        seen = Open([&] { w.OnAdd(); });
    } else if (page == "file list export") {
        ScanResultPageWdgt w;
        gApp.pFoundRoot = &root;
        seen = Open([&] { w.OnSaveInHTMLWindow(); });
    } else if (page == "case image add") {
        ForensicLoadImageWdgt w;
        // The slot is called by its name through the meta-object. In the same thread this runs
        // directly, so the dialog comes and goes inside the call; a false result means no such
        // slot was found.
        seen = Open([&] { QVERIFY(QMetaObject::invokeMethod(&w, "OnAdd")); });
    } else if (page == "case destination") {
        ForensicImageOptionsWdgt w;
        seen = Open([&] { w.OnBrowseFolder(); });
    } else if (page == "verify by hash image") {
        VerifyImageByHashWdgt w;
        seen = Open([&] { w.OnBrowse(); });
    } else if (page == "find by hash folder") {
        FindFileByHashWdgt w;
        seen = Open([&] { w.OnBrowse(); });
    } else if (page == "scan information save") {
        ScanResultPageWdgt w;
        seen = Open([&] { w.OnSaveScanInfo(0); });
    } else if (page == "BitLocker key file") {
        BitlockerDlg w(9, nullptr);
        seen = Open([&] { w.SetBrowseStartUpKeyStatus(); });
    } else if (page == "hash files add") {
        ForensicCalculateHashWdgt w;
        seen = Open([&] { w.OnAddFiles(); });
    } else if (page == "hash folder add") {
        ForensicCalculateHashWdgt w;
        seen = Open([&] { w.OnAddFolders(); });
    } else if (page == "hash list folder") {
        ForensicHashSettingsWdgt w;
        seen = Open([&] { w.OnSelectPathForExportHTML(); });
    } else if (page == "hash list save") {
        HashSaveConfirmDlg w(21, nullptr);
        seen = Open([&] { w.OnBrowse(); });
    } else if (page == "sample files add") {
        AddHeaderAdvancedWdgtNew w;
        seen = Open([&] { w.OnAdd(); });
    } else if (page == "recover from image add") {
        RecoveryFromImage w;
        seen = Open([&] { w.OnAdd(); });
    } else {
        QFAIL("unknown page");
    }

    QVERIFY(seen.opened);
    QVERIFY(seen.nativeOff);
    QCOMPARE(int(seen.mode), mode);
    QCOMPARE(int(seen.fileMode), fileMode);
    const QDir home(QDir::homePath());
    // The order counts, since the lists are compared element by element: home, its three folders,
    // then the parent of home. For a home of /home/user the last entry is /home.
    const QList<QUrl> places{QUrl::fromLocalFile(home.absolutePath()), QUrl::fromLocalFile(home.filePath("Desktop")),
                             QUrl::fromLocalFile(home.filePath("Downloads")),
                             QUrl::fromLocalFile(home.filePath("Documents")),
                             QUrl::fromLocalFile(QFileInfo(home.absolutePath()).absolutePath())};
    QCOMPARE(seen.sidebar, places);
    // The sheet is recognised by the image folder it refers to. Vibrant, the theme of the French
    // rows, falls through to "Rainbow/".
    const char* folder = theme == kLight ? "Light/" : theme == kDark ? "Dark/" : "Rainbow/";
    QVERIFY2(seen.sheet.contains(QLatin1String(folder) + "img_down_arrow.png"), qPrintable(seen.sheet));
    QCOMPARE(seen.folder, home.filePath("Desktop"));
}

// The program's own dialog by the keyboard: Tab from the file name reaches
// the file type list too, whatever the name field holds; Return on a folder
// row opens that folder, and Return in a list with no row (an empty folder)
// presses Save or Choose, as Return in the name field does.
void TestOwnFileDialogs::byKeys_data()
{
    QTest::addColumn<bool>("folders");
    QTest::newRow("save, a name given") << false;
    QTest::newRow("folder chooser") << true;
}

// One walk serves both kinds of dialog: check the Tab stops, enter the only subfolder with Return,
// then press Return again where the list is empty and see what the dialog answers.
void TestOwnFileDialogs::byKeys()
{
    QFETCH(bool, folders);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir top(root.path());
    // Makes both levels at once. "inner" then holds exactly one row, "empty", and "empty" holds
    // none, which are the two cases of Return tested below.
    QVERIFY(top.mkpath(QStringLiteral("inner/empty")));
    QFileDialog dialog;
    if (folders) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QStringLiteral("(*.img)"));
    }
    OwnFileDialog::SetUp(&dialog);
    dialog.setDirectory(top.filePath(QStringLiteral("inner")));
    if (!folders)
        dialog.selectFile(QStringLiteral("disk.img"));
    dialog.show();
    dialog.activateWindow();
    // Key presses and focus need the active window, so being merely visible is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // These are the object names Qt gives the widgets of its own dialog. If one isn't found, the
    // check below stops the test before a null pointer is used.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* types = dialog.findChild<QWidget*>(QStringLiteral("fileTypeCombo"));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(name && types && view);
    name->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> ring = AgTest::TabRing();
    QVERIFY2(ring.contains(types), qPrintable(AgTest::StopNames(ring).join(QLatin1String(", "))));

    // Return on the folder's one row opens it.
    dialog.setViewMode(QFileDialog::Detail);
    // The file system model lists a folder in the background, so the row count is polled, not read
    // once.
    QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 1);
    view->setFocus(Qt::TabFocusReason);
    // Return acts on the current row, so the test waits for the list to have one after it gets the
    // focus.
    QTRY_VERIFY(view->currentIndex().isValid());
    AgTest::PressKey(Qt::Key_Return);
    const QString empty = top.filePath(QStringLiteral("inner/empty"));
    QTRY_COMPARE(dialog.directory().absolutePath(), empty);
    // Still being open shows that Return entered the folder and did not accept the dialog with
    // "empty" as the choice.
    QVERIFY(dialog.isVisible());

    // In the empty folder Return answers as the dialog's button does.
    view->setFocus(Qt::TabFocusReason);
    // Confirms that the list really has no current row, so the next Return cannot be opening
    // something.
    QVERIFY(!view->currentIndex().isValid());
    AgTest::PressKey(Qt::Key_Return);
    QTRY_VERIFY(!dialog.isVisible());
    // A cancelled dialog would be hidden as well; the result code tells the two apart.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The folder chooser returns the folder it stands in. The save dialog returns
    // inner/empty/disk.img: the name given while in "inner" survived the change of folder and is
    // resolved against the new one.
    QCOMPARE(dialog.selectedFiles(), QStringList{folders ? empty : QDir(empty).filePath(QStringLiteral("disk.img"))});
}

// After a switch of language on the General page the dialog's file list
// gives its dates in the language's own short form and its sizes in the
// language's units, and none of its texts is left in English (Qt's own
// catalogue of the language, or ours for Hindi).
void TestOwnFileDialogs::datesAndTextsInTheLanguage_data()
{
    // The number is the one SwitchInterfaceLanguage() takes, where 0 goes back to English.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("date");
    // The file has 1536 bytes, and 1536 / 1024 = 1.5, shown with two decimals. French differs in
    // both the decimal comma and the unit's name.
    QTest::addColumn<QString>("size");
    QTest::newRow("French") << 2 << "LANG_FR.ts" << "31/12/2026 22:17" << "1,50 Kio";
    QTest::newRow("Korean") << 7 << "LANG_KO.ts" << QString::fromUtf8("2026. 12. 31. 22:17") << "1.50 KiB";
    QTest::newRow("Hindi") << 10 << "*_HI.ts" << "31/12/2026 22:17" << "1.50 KiB";
}

void TestOwnFileDialogs::datesAndTextsInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, files);
    QFETCH(QString, date);
    QFETCH(QString, size);
    LoadTranslators(AgTest::BinDir());
    QVERIFY(SwitchInterfaceLanguage(language));
    // Set up right after the switch, so that any later check that returns early still puts the
    // interface back to English.
    auto english = qScopeGuard([] { SwitchInterfaceLanguage(0); });
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("photo.jpg"));
    // The time has 41 seconds, but the expected texts stop at 22:17, so a long date format would
    // fail the comparison.
    QVERIFY(AgTest::WriteDatedFile(file, 1536, QDateTime(QDate(2026, 12, 31), QTime(22, 17, 41))));
    const QSet<QString> sources = AgTest::EnglishSourcesOf({files}) + AgTest::QtDialogTextsTranslatedNow();
    QStringList row, left;
    // The dialog is inspected while it is still open, then closed, whatever kind of modal it is.
    // Without that close, OpenFileName() below would not return.
    AgTest::AnswerModals([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            row = AgTest::FileDialogRow(dialog, file);
            left = AgTest::EnglishLeft(dialog, sources);
        }
        modal->close();
    });
    OwnFileDialog::OpenFileName(QStringLiteral("x"), QString());
    // Checked before indexing: if no file dialog appeared, the row is still empty and row[3] would
    // be out of range. Column 1 is the size and column 3 the date.
    QCOMPARE(row.size(), 4);
    QCOMPARE(row[3], date);
    QCOMPARE(row[1], size);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(" | "))));
}

} // namespace tst_own_file_dialogs

// This macro creates the QApplication that widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source file, not in a header.
QTEST_MAIN(tst_own_file_dialogs::TestOwnFileDialogs)
#include "tst_own_file_dialogs.moc"
