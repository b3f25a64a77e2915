// The About box (the system facts from os-release and uname, store texts,
// the support and licence links), the More Tools popup (tiles, closing
// animation, starting a sibling from the program's folder or reporting it
// missing) and the Deep Scan question, the deleted-list popup and the seek
// slider.
#include "tests/support/DialogLayoutChecks.h"
#include "platform/OsRelease.h"
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/ui/dialogs/AboutDlg.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/dialogs/MoreToolsWdgt.h"
#include "tests/app_ui/OffscreenLeaks.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/TestSupport.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <sys/utsname.h>
#include "tests/support/ProgramResources.h"

namespace tst_dialogs_about {

using namespace DialogGeometry;
using AgTest::Scaled;

// Records the addresses handed to the desktop instead of opening them.
class OpenRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses pile up here in the order they were opened. Tests compare the whole list, so an
    // extra, repeated or misplaced opening fails as well as a missing one. init() empties it
    // before each run of a test function.
    QList<QUrl> opened;
public slots:
    // setUrlHandler() finds this slot by the string "open" at run time, so it must stay an
    // invokable slot taking one QUrl under that name. A rename here still compiles but leaves the
    // handlers calling nothing.
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs the private slots in the order declared and pairs each function with the one of the
// same name ending in _data, whose rows it runs one by one. Helpers such as WriteStore stay
// outside the slots section, or they would be taken for tests. Fixtures and expectations meet in
// gApp, which the dialogs read and init() resets.
class TestDialogsAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void osReleaseFacts_data();
    void osReleaseFacts();
    void kernelFactsAreBounded();
    void aboutShowsTheFacts();
    void aboutSizesOfTheForm_data();
    void aboutSizesOfTheForm();
    void aboutStoreTexts_data();
    void aboutStoreTexts();
    void aboutLanguageChangeKeepsTexts();
    void aboutSystemNameWhole_data();
    void aboutSystemNameWhole();
    void aboutByKeys_data();
    void aboutByKeys();
    void licenceOfTheLanguage();

    void moreToolsTiles_data();
    void moreToolsTiles();
    void moreToolsGeometry_data();
    void moreToolsGeometry();
    void moreToolsColours_data();
    void moreToolsColours();
    void moreToolsShrinks_data();
    void moreToolsShrinks();
    void moreToolsStartsSibling_data();
    void moreToolsStartsSibling();
    void moreToolsKeys();
    void moreToolsByKeys_data();
    void moreToolsByKeys();
    void moreToolsLanguageChange();
    void moreToolsLastCloseWins();
    void moreToolsDocuments_data();
    void moreToolsDocuments();

    void deepScanAnswers_data();
    void deepScanAnswers();
    void fileMaskPlainPixels();
    void sliderSeeks_data();
    void sliderSeeks();

private:
    // Puts one value into the settings store of the test's own key. Call it before the dialog
    // under test is built, so the value is there when the dialog fills its texts.
    void WriteStore(const QString& key, const QVariant& value);
    // QDesktopServices keeps a pointer to this object from initTestCase() to cleanupTestCase(), so
    // it has to outlive every test and be unregistered before the test object goes.
    OpenRecorder m_recorder;
    // One folder, shared by the tests that don't make their own, stands for the program's folder.
    // A test that puts files here removes them again, because a later test would otherwise find
    // them. The folder is deleted with the test object.
    QTemporaryDir m_appDir;
};

void TestDialogsAbout::initTestCase()
{
    InitProgramResources();
    QVERIFY(m_appDir.isValid());
    // A key of the test's own keeps the settings written here apart from those of an installed
    // program. init() deletes the file behind exactly this key, so it must not name one that holds
    // real settings.
    gApp.strProductKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Veltran Test\\About Test");
    // openUrl() calls a registered handler instead of the desktop for that scheme. "file" is on
    // the list for the licence and password documents, and also so that a file address wrongly
    // passed on from the store would be recorded and fail the test.
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_recorder, "open");
}

void TestDialogsAbout::cleanupTestCase()
{
    // The handlers refer to m_recorder, a member of this object, so they are withdrawn while it
    // still exists.
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

// Runs before each test function and before each of its data rows. The tests change the scale,
// theme, product, folder and language in gApp freely and put nothing back, so a gApp field that a
// new test changes needs its default set here.
void TestDialogsAbout::init()
{
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 2;
    // This product shows two tiles in the More Tools popup. Tests that need the Drive Monitor tile
    // switch to kProductDataRecovery themselves.
    gApp.nProductCode = kProductZudevOrorudod;
    gApp.strAppDir = m_appDir.path();
    gApp.strSiblingExeNames = DefaultSiblingExeNames();
    SetLanguage(English);
    m_recorder.opened.clear();
    // Drops the values stored by the previous row, so a text left out by the next row really is
    // absent. The result is ignored because the file is often not there yet.
    QFile::remove(platform::RegistryKeyToIniPath(gApp.strProductKey));
}

void TestDialogsAbout::WriteStore(const QString& key, const QVariant& value)
{
    // The value is synced before returning so that a dialog opening the store by itself finds it.
    // A failing QVERIFY leaves only this helper: the test is marked failed, but its function goes
    // on.
    auto store = platform::OpenRegistryKey(gApp.strProductKey);
    store->setValue(key, value);
    QVERIFY(platform::SyncSettings(*store));
}

// ---- About: the system facts --------------------------------------------------------

void TestDialogsAbout::osReleaseFacts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    // The kernel release is the expected version even though VERSION_ID gives 12. The
    // distribution's own version number counts only when the kernel release is empty, as in the
    // Alpine row.
    QTest::newRow("Debian") << QByteArray("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                                          "VERSION_ID=\"12\"\nVERSION=\"12 (bookworm)\"\nID=debian\n")
                            << "6.1.0-18-amd64" << "Debian GNU/Linux 12 (bookworm)" << "6.1.0-18-amd64";
    // Blanks around the whole line are trimmed, the single quotes are removed, and comment and
    // empty lines are passed over without ending the parse.
    QTest::newRow("single quotes, comments, blanks")
        << QByteArray("# written by hand\n\n  PRETTY_NAME='Tiny OS 1.0'  \n") << "6.6.1" << "Tiny OS 1.0" << "6.6.1";
    QTest::newRow("escapes in double quotes")
        << QByteArray("PRETTY_NAME=\"Say \\\"hi\\\" \\\\ \\$HOME\"\n") << "6.6" << "Say \"hi\" \\ $HOME" << "6.6";
    QTest::newRow("no pretty name: name and version")
        << QByteArray("NAME=Fedora\nVERSION=\"39 (Workstation)\"\n") << "6.5" << "Fedora 39 (Workstation)" << "6.5";
    // A value without quotes is kept up to the end of the line, so the blank inside "Arch Linux"
    // doesn't cut it.
    QTest::newRow("no pretty name, no version: name")
        << QByteArray("NAME=Arch Linux\nID=arch\n") << "6.7" << "Arch Linux" << "6.7";
    // With no VERSION the name is completed from VERSION_ID. With no kernel release the same field
    // also serves as the version, so 3.19.1 is expected twice.
    QTest::newRow("name and version id") << QByteArray("NAME=Alpine\nVERSION_ID=3.19.1\n") << ""
                                         << "Alpine 3.19.1" << "3.19.1";
    // Empty input stands for a file that could not be read: the name falls back to "Linux" and the
    // version stays empty.
    QTest::newRow("missing file, no kernel") << QByteArray() << "" << "Linux" << "";
    // A malformed line is dropped as a whole instead of giving half a name, and parsing goes on
    // with the next line. NAME then supplies the result.
    QTest::newRow("unterminated quote is skipped")
        << QByteArray("PRETTY_NAME=\"Broken\nNAME=Kept\n") << "6.1" << "Kept" << "6.1";
    QTest::newRow("text after the closing quote is skipped")
        << QByteArray("PRETTY_NAME=\"A\" B\nNAME=Plain\n") << "6.1" << "Plain" << "6.1";
    // Keys are matched exactly: wrong case, a blank inside the key and an empty key are each
    // passed over, which leaves NAME.
    QTest::newRow("lower-case and odd keys are not the fields")
        << QByteArray("pretty_name=x\nPRETTY NAME=y\n=z\nNAME=Right\n") << "6.1" << "Right" << "6.1";
    QTest::newRow("control characters dropped")
        << QByteArray("PRETTY_NAME=\"Clean\x01\x07 OS\x1b\"\n") << "6.1" << "Clean OS" << "6.1";
    // The length is given because the literal starts with a zero byte; without it QByteArray would
    // stop there and the row would test empty input. None of the bytes forms a field, so the
    // fallback name is expected.
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe=\x80\n\x00\x00", 8) << "6.1" << "Linux" << "6.1";
    // The carriage return left before the line feed must not count as text after the closing
    // quote, which would make the parser skip the line.
    QTest::newRow("CRLF line ends") << QByteArray("PRETTY_NAME=\"Windows Lines\"\r\n") << "6.1" << "Windows Lines"
                                    << "6.1";
    QTest::newRow("last of two wins") << QByteArray("PRETTY_NAME=First\nPRETTY_NAME=Second\n") << "6.1" << "Second"
                                      << "6.1";
    // A field past the first 64 KiB is not read.
    QTest::newRow("only the first 64 KiB") << QByteArray(70000, '#') + QByteArray("\nPRETTY_NAME=Far\n") << "6.1"
                                           << "Linux" << "6.1";
}

void TestDialogsAbout::osReleaseFacts()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, kernel);
    QFETCH(QString, name);
    QFETCH(QString, version);
    platform::KernelFacts facts;
    facts.release = kernel;
    // Parsing and display are tested as one path: the text becomes an OsRelease, and the two
    // display functions then choose between its fields and the kernel facts.
    const platform::OsRelease release = platform::ParseOsRelease(text);
    QCOMPARE(platform::SystemDisplayName(release, facts), name);
    QCOMPARE(platform::SystemDisplayVersion(release, facts), version);
}

// A uname result whose fields fill their arrays without a terminator is read
// to the end of each field and no further.
void TestDialogsAbout::kernelFactsAreBounded()
{
    // Filling the whole struct first leaves no zero byte in any field, so a reader looking for a
    // terminator would run from one array into the next. The fields set below then cover the ended
    // and the full case.
    struct utsname facts;
    std::memset(&facts, 'A', sizeof facts);
    // Six bytes are the five letters and their terminator. The rest of the array still holds 'A',
    // so a result of exactly "Linux" shows that reading stops at the terminator.
    std::memcpy(facts.sysname, "Linux", 6);
    std::memset(facts.release, '7', sizeof facts.release);
    const platform::KernelFacts kernel = platform::KernelFactsFrom(facts);
    QCOMPARE(kernel.sysname, QStringLiteral("Linux"));
    // The field is full to its last byte, so its whole length is expected: 65 sevens where the
    // array has 65 bytes, as with glibc. The next field must not leak in.
    QCOMPARE(kernel.release, QString(int(sizeof facts.release), QLatin1Char('7')));
    // machine still holds the 'A' bytes of the first memset, again without a terminator, so its
    // length must equal the size of the array.
    QCOMPARE(kernel.machine.size(), int(sizeof facts.machine));
    // This machine's own facts: the kernel release is what the system says.
    const platform::KernelFacts own = platform::ReadKernelFacts();
    QVERIFY(!own.release.isEmpty());
    struct utsname real;
    // The expected value comes from a second, direct uname call, so the comparison holds on
    // whatever machine runs the test.
    QCOMPARE(uname(&real), 0);
    QCOMPARE(own.release, QString::fromUtf8(real.release));
}

void TestDialogsAbout::aboutShowsTheFacts()
{
    platform::OsRelease release = platform::ParseOsRelease("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n");
    platform::KernelFacts kernel;
    kernel.release = QStringLiteral("6.1.0-18-amd64");
    AboutDlg box(0, release, kernel);
    QCOMPARE(box.SystemName(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    QCOMPARE(box.VersionLabel->text(), QStringLiteral(": 6.1.0-18-amd64"));
    // A name wider than its label is cut with an ellipsis and told whole in the tool tip.
    QVERIFY(box.OSLabel->fontMetrics().horizontalAdvance(box.OSLabel->text()) <= box.OSLabel->width());
    // Whether the name fits depends on the fonts of the machine, so both outcomes are accepted:
    // the text whole, or cut with the character U+2026 at its end and the full name in the tool
    // tip.
    if (box.OSLabel->text() != QStringLiteral(": Debian GNU/Linux 12 (bookworm)")) {
        QVERIFY(box.OSLabel->text().endsWith(QChar(0x2026)));
        QCOMPARE(box.OSLabel->toolTip(), box.SystemName());
    }
    QCOMPARE(box.label_17->text(), QStringLiteral(": 12.3.0.2"));
    QCOMPARE(box.label_18->text(), QStringLiteral("Veltran Zudev Ororudod"));
    QCOMPARE(box.Title(), QStringLiteral("About"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Veltran Zudev Ororudod"));
    // Window types are values that share bits: Qt::Dialog includes the bit of Qt::Window. The type
    // is therefore masked out and compared as a whole, since testing the one bit would also accept
    // a dialog.
    QCOMPARE(box.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint),
             Qt::Window | Qt::FramelessWindowHint);

    // Without os-release and kernel facts the box still says something true.
    AboutDlg bare(0, platform::OsRelease(), platform::KernelFacts());
    // With both sources empty, the name has the fallback "Linux" from SystemDisplayName, while the
    // box itself must turn the empty version into "Unknown".
    QCOMPARE(bare.OSLabel->text(), QStringLiteral(": Linux"));
    QCOMPARE(bare.VersionLabel->text(), QStringLiteral(": Unknown"));

    // This machine's own facts reach the box.
    AboutDlg own(0);
    // This constructor gathers the facts itself. The expectation is built from the same read
    // functions, so it fits any system, and only the wiring between them and the box is tested.
    QCOMPARE(own.SystemName(), platform::SystemDisplayName(platform::ReadOsRelease(), platform::ReadKernelFacts()));
    QVERIFY(!own.SystemVersion().isEmpty());
}

// Sizes written out from the form, apart from the table's own numbers.
void TestDialogsAbout::aboutSizesOfTheForm_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("licenceWidth");
    QTest::addColumn<QRect>("close");
    QTest::addColumn<int>("supportWidth");
    QTest::newRow("English") << int(English) << 1.0f << QSize(526, 360) << 180 << QRect(210, 270, 90, 20) << 130;
    // Scaled values lose their fraction: 526 x 1.25 = 657.5 gives 657, the Close button's x of 210
    // gives 262.5 and so 262, and its width of 90 gives 112. Rounding up would miss each of these
    // by one pixel.
    QTest::newRow("English, 1.25") << int(English) << 1.25f << QSize(657, 450) << 225 << QRect(262, 337, 112, 25)
                                   << 162;
    QTest::newRow("German") << int(German) << 1.0f << QSize(526, 360) << 170 << QRect(210, 270, 103, 20) << 145;
    QTest::newRow("Spanish") << int(Spanish) << 1.0f << QSize(526, 360) << 150 << QRect(190, 270, 103, 20) << 200;
    // These follow from the unscaled Chinese layout: the licence button 150 x 1.5 = 225, Close at
    // x 190 x 1.5 = 285, and its width 103 x 1.5 = 154.5, cut to 154.
    QTest::newRow("Chinese, 1.5") << int(Chinese) << 1.5f << QSize(789, 540) << 225 << QRect(285, 405, 154, 30)
                                  << 144;
    QTest::newRow("Dutch") << int(Dutch) << 1.0f << QSize(526, 360) << 180 << QRect(210, 270, 96, 20) << 120;
    QTest::newRow("Hindi") << int(Hindi) << 1.0f << QSize(526, 360) << 180 << QRect(210, 270, 90, 20) << 130;
}

void TestDialogsAbout::aboutSizesOfTheForm()
{
    QFETCH(int, language);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    QFETCH(int, licenceWidth);
    QFETCH(QRect, close);
    QFETCH(int, supportWidth);
    // Language and scale are set before the box is built, because the sizes checked right after
    // construction already depend on both.
    SetLanguage(uint16_t(language));
    gApp.fScaleFactor = scale;
    AboutDlg box(0, platform::OsRelease(), platform::KernelFacts());
    QCOMPARE(box.size(), size);
    QCOMPARE(box.LicenseButton->width(), licenceWidth);
    QCOMPARE(box.CloseButton->geometry(), close);
    QCOMPARE(box.SupportBtn->width(), supportWidth);
    // The panel holds the copyright line whole.
    QVERIFY(box.label_12->geometry().right() < box.frame->width());
}

void TestDialogsAbout::aboutStoreTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("shownCopyright");
    QTest::addColumn<QString>("opened"); // empty: nothing opens
    QTest::newRow("English, store copyright, https")
        << int(English) << "Made by the test." << "https://support.example/en" << "Made by the test."
        << "https://support.example/en";
    QTest::newRow("German keys") << int(German) << "" << "http://support.example/de"
                                 << QString::fromUtf8("\u00A9 Veltran Data Recovery. All rights reserved.")
                                 << "http://support.example/de";
    QTest::newRow("empty link opens nothing") << int(English) << "" << "" << QString::fromUtf8(
                                                                               "\u00A9 Veltran Data Recovery. All rights reserved.")
                                              << "";
    // A store value naming a local program or file is never handed on.
    QTest::newRow("file address refused") << int(English) << "  " << "file:///usr/bin/xterm"
                                          << QString::fromUtf8("\u00A9 Veltran Data Recovery. All rights reserved.")
                                          << "";
    QTest::newRow("bare path refused") << int(Korean) << "" << "/usr/share/applications/x.desktop"
                                       << QString::fromUtf8("\u00A9 Veltran Data Recovery. All rights reserved.")
                                       << "";
}

void TestDialogsAbout::aboutStoreTexts()
{
    QFETCH(int, language);
    QFETCH(QString, copyright);
    QFETCH(QString, link);
    QFETCH(QString, shownCopyright);
    QFETCH(QString, opened);
    SetLanguage(uint16_t(language));
    // Read after SetLanguage(), because the code has to belong to the language of this row. It is
    // the group name in the store: "DE" gives the keys DE/SupportName and DE/SupportLink.
    const QString code = InterfaceLanguageCode();
    WriteStore(QStringLiteral("AboutCopyrightText"), copyright);
    WriteStore(code + QStringLiteral("/SupportName"), QStringLiteral("Support %1").arg(code));
    WriteStore(code + QStringLiteral("/SupportLink"), link);
    // The English key is not used for another language.
    if (code != QLatin1String("EN"))
        WriteStore(QStringLiteral("EN/SupportLink"), QStringLiteral("https://wrong.example/"));
    // Built only after all store values are written. For a language other than English the store
    // now also holds a wrong English address, which would show up in the recorder if the box used
    // it.
    AboutDlg box(0, platform::OsRelease(), platform::KernelFacts());
    QCOMPARE(box.label_12->text(), shownCopyright);
    QCOMPARE(box.SupportBtn->text(), QStringLiteral("Support %1").arg(code));
    QTest::mouseClick(box.SupportBtn, Qt::LeftButton);
    if (opened.isEmpty())
        QVERIFY(m_recorder.opened.isEmpty());
    else
        QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl(opened)});
}

// A language change in an open box keeps every text the construction filled.
void TestDialogsAbout::aboutLanguageChangeKeepsTexts()
{
    WriteStore(QStringLiteral("AboutCopyrightText"), QStringLiteral("Store line"));
    // Stored under DE while the box is built in English, so "Hilfe" can reach the button only if
    // the language change reads the store again for the new language.
    WriteStore(QStringLiteral("DE/SupportName"), QStringLiteral("Hilfe"));
    platform::KernelFacts kernel;
    kernel.release = QStringLiteral("6.1.0");
    AboutDlg box(0, platform::ParseOsRelease("NAME=Debian\n"), kernel);
    SetLanguage(German);
    QEvent change(QEvent::LanguageChange);
    // The event is sent straight to the box and handled before sendEvent() returns. No translator
    // is loaded; the box has to act on the event and the language flags alone.
    QApplication::sendEvent(&box, &change);
    QCOMPARE(box.label_12->text(), QStringLiteral("Store line"));
    QCOMPARE(box.label_18->text(), QStringLiteral("Veltran Zudev Ororudod"));
    QCOMPARE(box.label_17->text(), QStringLiteral(": 12.3.0.2"));
    QCOMPARE(box.OSLabel->text(), QStringLiteral(": Debian"));
    QCOMPARE(box.VersionLabel->text(), QStringLiteral(": 6.1.0"));
    QCOMPARE(box.SupportBtn->text(), QStringLiteral("Hilfe"));
    // 170 is the German width of this button against 180 in English, so the layout was applied
    // again and not just the texts.
    QCOMPARE(box.LicenseButton->width(), 170);
}

// A system name as long as Debian's shows whole in every language's layout,
// with no tool tip to read it from.
void TestDialogsAbout::aboutSystemNameWhole_data()
{
    QTest::addColumn<int>("language");
    // The rows carry the language bits as int, and the test casts them back to uint16_t for
    // SetLanguage().
    for (const auto& [name, language] :
         {std::pair<const char*, int>{"English", English}, {"Hindi", Hindi}, {"Japanese", Japanese},
          {"German", German}, {"Korean", Korean}, {"Dutch", Dutch}})
        QTest::newRow(name) << language;
}

void TestDialogsAbout::aboutSystemNameWhole()
{
    QFETCH(int, language);
    SetLanguage(uint16_t(language));
    platform::KernelFacts kernel;
    kernel.release = QStringLiteral("6.1.0-18-amd64");
    AboutDlg box(0, platform::ParseOsRelease("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"), kernel);
    // Stricter than aboutShowsTheFacts(), which accepts a cut name: here the label must hold the
    // full text in each listed layout, and its right edge must lie inside the panel.
    QCOMPARE(box.OSLabel->text(), QStringLiteral(": Debian GNU/Linux 12 (bookworm)"));
    QVERIFY(box.OSLabel->toolTip().isEmpty());
    QVERIFY(box.OSLabel->geometry().right() < box.frame->width());
}

// The box by the keyboard alone: Close has the focus when it opens, Tab
// walks the support link (named, where the store gives no name, "Support")
// and the two buttons and comes round, and Escape or Return on Close closes
// it. Without a web address no empty link takes a stop.
void TestDialogsAbout::aboutByKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("ring");
    QTest::addColumn<int>("closeKey");
    QTest::newRow("no name, Escape") << "" << "https://support.example/"
                                     << QStringList{"Support", "View User License", "Close"} << int(Qt::Key_Escape);
    QTest::newRow("store name, Return") << "Help desk" << "http://support.example/"
                                        << QStringList{"Help desk", "View User License", "Close"}
                                        << int(Qt::Key_Return);
    // The store gives a name but no address, so the support link must drop out of the Tab ring: a
    // name alone doesn't make it a stop.
    QTest::newRow("no address") << "Help desk" << "" << QStringList{"View User License", "Close"}
                                << int(Qt::Key_Escape);
    QTest::newRow("local file") << "" << "file:///usr/bin/xterm" << QStringList{"View User License", "Close"}
                                << int(Qt::Key_Escape);
}

void TestDialogsAbout::aboutByKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(QStringList, ring);
    QFETCH(int, closeKey);
    // An empty name is stored as an empty value, which the box must treat like a missing one and
    // show "Support".
    WriteStore(QStringLiteral("EN/SupportName"), name);
    WriteStore(QStringLiteral("EN/SupportLink"), link);
    AboutDlg box(0, platform::OsRelease(), platform::KernelFacts());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    box.activateWindow();
    // Qt reports no focus widget while none of the program's windows is active, so the focus
    // checks below have to wait for the activation.
    QTRY_VERIFY(box.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), box.CloseButton);
    const QList<QWidget*> stops = AgTest::TabRing();
    // The walk starts on Close, so the first name is the stop after it and Close itself comes last
    // when the ring is closed.
    QCOMPARE(AgTest::StopNames(stops), ring);
    // Each stop shows its caption: no empty box takes the focus.
    for (QWidget* stop : stops)
        QVERIFY2(stop->isVisible() && !stop->property("text").toString().isEmpty(), qPrintable(stop->objectName()));
    QCOMPARE(AgTest::TabRing(true).size(), ring.size());
    // The focus must be back on Close before the closing key is sent. Return acts on the focused
    // control, and on the support link it would open an address instead of closing the box.
    QCOMPARE(QApplication::focusWidget(), box.CloseButton);
    AgTest::PressKey(closeKey);
    QTRY_VERIFY(!box.isVisible());
    // Walking over the support link and closing the box must not open its address.
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestDialogsAbout::licenceOfTheLanguage()
{
    SetLanguage(French);
    // The box is built once, before any agreement exists. The files written later are still found,
    // so the lookup has to take place at each click and not in the constructor.
    AboutDlg box(0, platform::OsRelease(), platform::KernelFacts());
    const QString french = m_appDir.filePath(QStringLiteral("Eula_FR.pdf"));
    const QString english = m_appDir.filePath(QStringLiteral("Eula_EN.pdf"));
    // LicensePath() names the agreement of the current language even though no such file exists
    // yet. The fall back to English happens only when the button is pressed.
    QCOMPARE(AboutDlg::LicensePath(), french);
    // Missing: a message says so and nothing is opened.
    QString said;
    // Set up before the click, because a modal message holds the click until something closes it.
    // The callback notes the text first and then closes the message.
    AgTest::AnswerModals([&](QWidget* w) {
        said = w->findChild<QTextEdit*>()->toPlainText();
        w->close();
    });
    box.LicenseButton->click();
    AgTest::ClearModalAnswers();
    QVERIFY(said.contains(QLatin1String("licence agreement could not be found")));
    QVERIFY(m_recorder.opened.isEmpty());
    // Only the English agreement: that one opens, and the box stays.
    const auto writePdf = [](const QString& path) {
        // The QFile is local, so it is flushed and closed when the lambda returns and the file is
        // complete before the next click.
        QFile pdf(path);
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    };
    writePdf(english);
    box.LicenseButton->click();
    // The language's own agreement comes first.
    writePdf(french);
    box.LicenseButton->click();
    // The first entry comes from the click with only the English file present, the second from the
    // click with both. The extra parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    QCOMPARE(m_recorder.opened, (QList<QUrl>{QUrl::fromLocalFile(english), QUrl::fromLocalFile(french)}));
    // The folder is shared with the later tests, so both files are taken away again.
    QFile::remove(english);
    QFile::remove(french);

    // The build writes the agreements beside the program.
    for (const char* code : {"EN", "DE"}) {
        QFile built(AgTest::BinDir() + QStringLiteral("/Eula_%1.pdf").arg(QLatin1String(code)));
        QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
        QVERIFY(built.read(5) == "%PDF-");
    }
}

// ---- More Tools --------------------------------------------------------------------------

void TestDialogsAbout::moreToolsTiles_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QList<int>>("tools"); // shown, in place order
    // The position in the list is the slot: Photo Repair takes slot 0 and Video Repair slot 1. In
    // the next row Drive Monitor comes first and moves both on by one, so hidden tiles leave no
    // gaps.
    QTest::newRow("photo product") << int(kProductZudevOrorudod)
                                   << QList<int>{MoreToolsWdgt::kPhotoRepair, MoreToolsWdgt::kVideoRepair};
    QTest::newRow("data-recovery product")
        << int(kProductDataRecovery)
        << QList<int>{MoreToolsWdgt::kDriveMonitor, MoreToolsWdgt::kPhotoRepair, MoreToolsWdgt::kVideoRepair};
}

void TestDialogsAbout::moreToolsTiles()
{
    QFETCH(int, product);
    QFETCH(QList<int>, tools);
    gApp.nProductCode = uint8_t(product);
    MoreToolsWdgt popup;
    popup.show();
    QCOMPARE(popup.label->text(), QStringLiteral("More Tools"));
    QList<QGroupBox*> shown;
    // isVisibleTo() asks whether a tile would show with the popup, whatever the state of the
    // windows above it. Equal counts here and the contains() check below together prove that
    // exactly the listed tiles are shown.
    for (QGroupBox* box : popup.OptionsFrame->findChildren<QGroupBox*>())
        if (box->isVisibleTo(&popup))
            shown << box;
    QCOMPARE(shown.size(), tools.size());
    for (int i = 0; i < tools.size(); ++i) {
        QGroupBox* box = popup.TileBox(tools[i]);
        QVERIFY(shown.contains(box));
        // The raw slot coordinates can be compared because init() sets the scale to 1.0.
        QCOMPARE(box->pos(), QPoint(kMoreToolsSlots[i].x, kMoreToolsSlots[i].y));
    }
    QVERIFY(popup.CloseButton->isHidden());
    // Drive Monitor answers only under the data-recovery product.
    popup.OnDriveMonitor();
    // A running closing timer means the request was taken. Under the photo product the call must
    // have no effect, although the tile's handler was called directly.
    QCOMPARE(popup.ClosingTimer()->isActive(), product == kProductDataRecovery);
}

void TestDialogsAbout::moreToolsGeometry_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<float>("scale");
    // Each language row of the layout table is combined with three scales, so a row added to the
    // table is tested without a change here.
    for (size_t row = 0; row < kMoreToolsWdgt.rowCount; ++row)
        for (float scale : {1.0f, 1.25f, 1.5f})
            QTest::addRow("row %d x%.2f", int(row), double(scale)) << int(row) << scale;
}

void TestDialogsAbout::moreToolsGeometry()
{
    QFETCH(int, row);
    QFETCH(float, scale);
    const LanguageLayout& layout = kMoreToolsWdgt.rows[row];
    // The language is worked out from the table row and set before the popup is built, so that the
    // popup picks the very row it is compared with.
    const uint16_t language = AgTest::LanguageOf(layout);
    SetLanguage(language);
    gApp.fScaleFactor = scale;
    MoreToolsWdgt popup;
    for (size_t i = 0; i < layout.widgetCount; ++i) {
        const WidgetRect& r = layout.widgets[i];
        auto* widget = popup.findChild<QWidget*>(QLatin1String(r.objectName));
        QVERIFY2(widget, r.objectName);
        const QRect want(Scaled(r.x, scale), Scaled(r.y, scale), Scaled(r.w, scale), Scaled(r.h, scale));
        // For these widgets the table fixes only the size. A fixed size sets the minimum size, so
        // that is what can be compared; the position isn't taken from the table and is left
        // unchecked here.
        if (r.fit == Fit::FixedSizeOnly)
            QCOMPARE(widget->minimumSize(), want.size());
        else
            QCOMPARE(widget->geometry(), want);
    }
    // Written out from the form: the Drive Monitor text is taller in German.
    QCOMPARE(popup.TileLabel(MoreToolsWdgt::kDriveMonitor)->geometry(),
             language == German ? QRect(Scaled(18, scale), Scaled(21, scale), Scaled(110, scale), Scaled(81, scale))
                                : QRect(Scaled(18, scale), Scaled(31, scale), Scaled(110, scale), Scaled(61, scale)));
    // Under the default product Video Repair stands in slot 1, at (175, 110) before scaling. Under
    // the data-recovery product it moves to (340, 110), as moreToolsLanguageChange() expects.
    QCOMPARE(popup.TileBox(MoreToolsWdgt::kVideoRepair)->pos(), QPoint(Scaled(175, scale), Scaled(110, scale)));
}

void TestDialogsAbout::moreToolsColours_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("frame"); // empty: unchanged
    QTest::addColumn<QString>("tile");
    QTest::newRow("Dark") << 2 << 5 << "stop:0 #343434, stop:1 #141414" << "stop:0 #4A4A4A, stop:1 #202020";
    QTest::newRow("Light") << 1 << 23 << "stop:0 #F2F2F2, stop:1 #D9D9D9" << "stop:0 #F2F2F2, stop:1 #C4C4C4";
    QTest::newRow("Vibrant, page 1") << 3 << 1 << "stop:0 #614877, stop:1 #2F3262"
                                     << "stop:0 #6A5E8E, stop:1 #54507E";
    QTest::newRow("Vibrant, page 11") << 3 << 11 << "stop:0 #297070, stop:1 #2B3162"
                                      << "stop:0 #48788C, stop:1 #435E7F";
    QTest::newRow("Vibrant, page 28") << 3 << 28 << "stop:0 #1E659B, stop:1 #002947"
                                      << "stop:0 #2478B7, stop:1 #003B68";
    QTest::newRow("Vibrant, page 23") << 3 << 23 << "stop:0 #6E493F, stop:1 #2C4747"
                                      << "stop:0 #8A5C4E, stop:1 #324340";
    // Page 16 has no Vibrant colours. Empty strings tell the test to expect the style sheets as
    // they were, not empty ones.
    QTest::newRow("Vibrant, page without colours") << 3 << 16 << "" << "";
}

void TestDialogsAbout::moreToolsColours()
{
    QFETCH(int, theme);
    QFETCH(int, page);
    QFETCH(QString, frame);
    QFETCH(QString, tile);
    gApp.nThemeCode = uint8_t(theme);
    MoreToolsWdgt popup;
    // The marker is a harmless style comment that makes "left alone" visible: without it, a style
    // sheet cleared by mistake would look the same as an untouched one.
    popup.OptionsFrame->setStyleSheet(QStringLiteral("/* before */"));
    popup.SetBackgroundForPage(page);
    if (frame.isEmpty()) {
        QCOMPARE(popup.OptionsFrame->styleSheet(), QStringLiteral("/* before */"));
        return;
    }
    QVERIFY2(popup.OptionsFrame->styleSheet().contains(frame), qPrintable(popup.OptionsFrame->styleSheet()));
    for (int tool : {MoreToolsWdgt::kPhotoRepair, MoreToolsWdgt::kVideoRepair, MoreToolsWdgt::kRemoteImaging})
        QVERIFY(popup.TileBox(tool)->styleSheet().contains(tile));
}

// The popup shrinks into the main window's top-right corner in steps of
// 50 x scale pixels: 13 steps at 1.0 and at 1.5, then it closes.
void TestDialogsAbout::moreToolsShrinks_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("step");
    QTest::newRow("1.0") << 1.0f << 50;
    QTest::newRow("1.5") << 1.5f << 75;
}

void TestDialogsAbout::moreToolsShrinks()
{
    QFETCH(float, scale);
    QFETCH(int, step);
    gApp.fScaleFactor = scale;
    QWidget main;
    main.setGeometry(100, 80, 1200, 800);
    main.show();
    auto* popup = new MoreToolsWdgt(&main);
    // The popup gets its full size by hand at the row's scale: 500 x 610 at 1.0 and 750 x 915 at
    // 1.5.
    popup->setFixedSize(Scaled(500, scale), Scaled(610, scale));
    popup->show();
    popup->OnClose();
    QCOMPARE(popup->CurrentSize(), QSize(Scaled(500, scale), Scaled(610, scale)));
    QVERIFY(popup->ClosingTimer()->isActive());
    const int right = main.x() + main.width();
    // The popup's top edge stays 10 x scale pixels under that of the main window through all
    // steps: 80 + 10 = 90 at 1.0 and 95 at 1.5.
    const int top = int(float(main.y()) + 10.0f * scale);
    int steps = 0;
    // The limit of 100 turns a timer that never stops into a wrong step count instead of a hanging
    // test.
    while (popup->ClosingTimer()->isActive() && steps < 100) {
        // No event loop runs here, so the timer doesn't fire by itself. Calling its slot by hand
        // gives exactly one step at a time.
        popup->OnOptionsTimer();
        ++steps;
        // The last step hides the popup, so the formulas for a step in progress no longer apply to
        // it.
        if (!popup->ClosingTimer()->isActive())
            break;
        // The width runs out first: 500 - 10 x 50 = 0 after ten steps, while 110 of the height is
        // left. It has to stay at 0 from there on instead of going negative.
        const int width = qMax(0, Scaled(500, scale) - steps * step);
        QCOMPARE(popup->size(), QSize(width, Scaled(610, scale) - steps * step));
        // The right edge stays put while the popup shrinks. At 1.0 the main window ends at 1300,
        // so after three steps the width is 350 and x is 1300 - 350 - 10 = 940.
        QCOMPARE(popup->pos(), QPoint(int(float(right - width) - 10.0f * scale), top));
        if (steps == 10)
            QCOMPARE(popup->width(), 0);
    }
    // The height decides the count: 610 / 50 and 915 / 75 are both 12.2, so a little is left after
    // twelve steps and the thirteenth finishes.
    QCOMPARE(steps, 13);
    QVERIFY(popup->isHidden());
    QCOMPARE(popup->size(), QSize(0, 0));
    QCOMPARE(popup->PendingAction(), int(MoreToolsWdgt::kCloseOnly));
    QVERIFY(main.isVisible());
}

// A tile starts its program from the program's folder (a stand-in script in
// a private folder) and the recovery program hides its window and quits with
// 0; a program that is not there is reported and the program stays.
void TestDialogsAbout::moreToolsStartsSibling_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("tool");
    // The name is both the file written into the folder and the program expected to report itself.
    // An empty name leaves the folder without a program.
    QTest::addColumn<QString>("exeName"); // written as the stand-in; empty: none
    QTest::addColumn<bool>("starts");
    QTest::newRow("photo repair") << int(kProductZudevOrorudod) << int(MoreToolsWdgt::kPhotoRepair) << "Fennolite"
                                  << true;
    QTest::newRow("video repair") << int(kProductZudevOrorudod) << int(MoreToolsWdgt::kVideoRepair) << "Corvidane"
                                  << true;
    QTest::newRow("photo repair missing") << int(kProductZudevOrorudod) << int(MoreToolsWdgt::kPhotoRepair) << ""
                                          << false;
    // Only the other program is there: the wrong one never starts.
    QTest::newRow("video repair missing beside photo repair")
        << int(kProductZudevOrorudod) << int(MoreToolsWdgt::kVideoRepair) << "Fennolite" << false;
    // The disk-health monitor has no program on this system.
    QTest::newRow("drive monitor") << int(kProductDataRecovery) << int(MoreToolsWdgt::kDriveMonitor) << "" << false;
}

void TestDialogsAbout::moreToolsStartsSibling()
{
    QFETCH(int, product);
    QFETCH(int, tool);
    QFETCH(QString, exeName);
    QFETCH(bool, starts);
    gApp.nProductCode = uint8_t(product);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Replaces the shared folder, so each row sees only the program it wrote itself. init()
    // restores the shared one before the next test.
    gApp.strAppDir = folder.path();
    const QString mark = folder.filePath(QStringLiteral("started"));
    if (!exeName.isEmpty()) {
        QFile script(folder.filePath(exeName));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script notes its name, its argument count and its working folder. It writes to a
        // temporary name and renames it, so the test can't find the mark half written.
        script.write("#!/bin/sh\nprintf '%s|%s|%s' \"$(basename \"$0\")\" \"$#\" \"$(pwd)\" > started.tmp\n"
                     "mv started.tmp started\n");
        // Closed before it is started: the text must be on disk, and Linux refuses to execute a
        // file that is still open for writing.
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    QWidget main;
    main.setGeometry(100, 80, 1200, 800);
    main.show();
    auto* popup = new MoreToolsWdgt(&main);
    popup->show();
    QString said;
    // When the program is missing nothing ends the event loop, as the main program stays. The
    // callback therefore notes the message and leaves the loop with 5, a code distinct from the 0
    // of a successful start.
    AgTest::AnswerModals([&](QWidget* w) {
        said = w->findChild<QTextEdit*>()->toPlainText();
        w->close();
        QCoreApplication::exit(5);
    });
    // If neither a start nor a message ends the loop within 30 seconds, it ends with 9, so the
    // comparison of the code fails instead of the test hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(9); });
    guard.start(30000);
    // The click is queued so that it happens inside exec(). An exit requested before the loop runs
    // would be lost. Here the closing timer fires by itself, unlike in the tests that step it by
    // hand.
    QTimer::singleShot(0, popup, [popup, tool] { popup->TileButton(tool)->click(); });
    // The program's own loop: a started sibling ends it with 0.
    const int code = QCoreApplication::exec();
    AgTest::ClearModalAnswers();
    guard.stop();
    QVERIFY(popup->isHidden());
    if (starts) {
        QCOMPARE(code, 0);
        QVERIFY(main.isHidden());
        QVERIFY(said.isEmpty());
        // The sibling runs as a separate process and may finish after the loop has ended, so its
        // mark is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(mark), 20000);
        QFile file(mark);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Its own name, no arguments, the program's folder as working folder.
        QCOMPARE(QString::fromUtf8(file.readAll()),
                 exeName + QStringLiteral("|0|") + QDir(folder.path()).canonicalPath());
    } else {
        QCOMPARE(code, 5);
        QVERIFY(main.isVisible());
        QVERIFY2(said.contains(QLatin1String("could not be started")), qPrintable(said));
        // The message must name the tool that was asked for, which matters in the row where a
        // different program is present.
        QVERIFY(said.contains(popup->ToolName(tool)));
        QVERIFY(!QFile::exists(mark));
    }
}

// Keys reach the popup and are taken, but Space goes on unhandled.
void TestDialogsAbout::moreToolsKeys()
{
    MoreToolsWdgt popup;
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_A}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The events go straight to the popup, without a window or focus, so isAccepted() shows
        // what its own key handling decided.
        QApplication::sendEvent(&popup, &press);
        QVERIFY(press.isAccepted());
    }
    // An event sent this way starts out accepted, so the popup has to ignore Space explicitly for
    // this check to hold.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&popup, &space);
    QVERIFY(!space.isAccepted());
}

// The panel by the keyboard alone: its first tile's button has the focus
// when it opens, Tab walks the tiles' buttons (each named once, "Start Now"
// ones with what they start) and comes round, and Escape closes it and gives
// the keyboard back to the control under it. Where the window system leaves
// the focus in the window below, Tab there goes into the panel and Escape
// there closes it.
void TestDialogsAbout::moreToolsByKeys_data()
{
    QTest::addColumn<bool>("focusLeftBelow");
    QTest::newRow("panel has the focus") << false;
    QTest::newRow("focus left below") << true;
}

void TestDialogsAbout::moreToolsByKeys()
{
    QFETCH(bool, focusLeftBelow);
    gApp.nProductCode = kProductDataRecovery;
    QWidget main;
    main.setGeometry(0, 0, 600, 400);
    auto* opener = new QPushButton(QStringLiteral("More Tools"), &main);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.activateWindow();
    QTRY_VERIFY(main.isActiveWindow());
    // The opener gets the focus before the popup exists, so that there is a control to return the
    // keyboard to after Escape.
    opener->setFocus();
    auto* popup = new MoreToolsWdgt(&main);
    popup->setGeometry(100, 0, MoreToolsWdgt::kFullWidth, MoreToolsWdgt::kFullHeight);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QTRY_VERIFY(popup->isActiveWindow());
    // Under the data-recovery product Drive Monitor has slot 0 and is therefore the first tile.
    // The ring below starts from it and so lists it last.
    QCOMPARE(QApplication::focusWidget(), popup->TileButton(MoreToolsWdgt::kDriveMonitor));
    if (focusLeftBelow) {
        // Activating the lower window again imitates a window system that leaves the focus there.
        // The Tab is then sent to the opener, so the popup has to catch keys that arrive in its
        // parent window.
        main.activateWindow();
        QTRY_VERIFY(main.isActiveWindow());
        opener->setFocus();
        QTest::keyClick(opener, Qt::Key_Tab);
        QTRY_VERIFY(popup->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), popup->TileButton(MoreToolsWdgt::kDriveMonitor));
    }
    QCOMPARE(AgTest::StopNames(AgTest::TabRing()), QStringList({"Photo Repair", "Video Repair", "Drive Monitor"}));
    QCOMPARE(popup->TileButton(MoreToolsWdgt::kExtractorBackup)->accessibleName(),
             QStringLiteral("Start Now: Veltran Backup Extractor"));
    // The walk through the ring has left the focus in the panel, so the lower window is activated
    // once more before Escape is tried from there.
    if (focusLeftBelow) {
        main.activateWindow();
        QTRY_VERIFY(main.isActiveWindow());
        opener->setFocus();
    }
    AgTest::PressKey(Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), opener);
    // Escape must close without leaving the action of a tile behind, which would run at the end of
    // the animation.
    QCOMPARE(popup->PendingAction(), int(MoreToolsWdgt::kCloseOnly));
}

// A language change re-lays the tiles: German gives the Drive Monitor text
// its taller place, and back.
void TestDialogsAbout::moreToolsLanguageChange()
{
    gApp.nProductCode = kProductDataRecovery;
    MoreToolsWdgt popup;
    QLabel* monitor = popup.TileLabel(MoreToolsWdgt::kDriveMonitor);
    QCOMPARE(monitor->geometry(), QRect(18, 31, 110, 61));
    // Going to German and back shows that the taller place is undone as well as applied, on one
    // and the same popup.
    for (uint16_t language : {German, English}) {
        SetLanguage(language);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&popup, &change);
        QCOMPARE(monitor->geometry(), language == German ? QRect(18, 21, 110, 81) : QRect(18, 31, 110, 61));
        // (340, 110) is slot 2, where the data-recovery product puts this tile. Laying out for a
        // language must keep the slots chosen for the product.
        QCOMPARE(popup.TileBox(MoreToolsWdgt::kVideoRepair)->pos(), QPoint(340, 110));
    }
}

// A closing request while the popup is closing starts again from full size,
// and only the last request runs: here a close after a tile, so nothing
// starts although the program is there.
void TestDialogsAbout::moreToolsLastCloseWins()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    gApp.strAppDir = folder.path();
    // A program that can really be started is put in place, so a popup that still ran the earlier
    // tile request would hide the main window, which the last check would notice.
    QFile script(folder.filePath(QStringLiteral("Fennolite")));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\ntouch started\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QWidget main;
    main.setGeometry(100, 80, 1200, 800);
    main.show();
    auto* popup = new MoreToolsWdgt(&main);
    popup->show();
    popup->OnPhotoRepair();
    for (int i = 0; i < 5; ++i)
        popup->OnOptionsTimer();
    // Five steps of 50 pixels: 500 - 250 = 250 wide and 610 - 250 = 360 high. The close request
    // then arrives in the middle of the animation.
    QCOMPARE(popup->CurrentSize(), QSize(250, 360));
    popup->OnClose();
    QCOMPARE(popup->CurrentSize(), QSize(500, 610));
    QCOMPARE(popup->PendingAction(), int(MoreToolsWdgt::kCloseOnly));
    int steps = 0;
    while (popup->ClosingTimer()->isActive() && steps < 100) {
        popup->OnOptionsTimer();
        ++steps;
    }
    // The full 13 steps confirm the restart. Going on from 250 x 360 would have taken only 8.
    QCOMPARE(steps, 13);
    QVERIFY(popup->isHidden());
    // A started program hides the main window before the program quits.
    QVERIFY(main.isVisible());
}

// The two password tiles open their document from the program's folder and
// the program goes on; a missing document is reported.
void TestDialogsAbout::moreToolsDocuments_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("present");
    QTest::newRow("Windows password, present") << int(MoreToolsWdgt::kWindowsPassword) << "Windows_Password.pdf"
                                               << true;
    QTest::newRow("server password, present") << int(MoreToolsWdgt::kServerPassword) << "Server_Password.pdf"
                                              << true;
    QTest::newRow("server password, missing") << int(MoreToolsWdgt::kServerPassword) << "Server_Password.pdf"
                                              << false;
}

void TestDialogsAbout::moreToolsDocuments()
{
    QFETCH(int, tool);
    QFETCH(QString, document);
    QFETCH(bool, present);
    gApp.nProductCode = kProductDataRecovery;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    gApp.strAppDir = folder.path();
    if (present) {
        QFile pdf(folder.filePath(document));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4\n");
    }
    QWidget main;
    main.show();
    auto* popup = new MoreToolsWdgt(&main);
    popup->show();
    QString said;
    AgTest::AnswerModals([&](QWidget* w) {
        said = w->findChild<QTextEdit*>()->toPlainText();
        w->close();
    });
    // These two tiles are not among those shown for this product, but click() also works on a
    // hidden button, so the handler behind them is reached.
    popup->TileButton(tool)->click();
    // The steps are run by hand until the popup closes, and the document is opened or reported
    // missing as part of that. The modal answer must stay in place until the loop is done.
    while (popup->ClosingTimer()->isActive())
        popup->OnOptionsTimer();
    AgTest::ClearModalAnswers();
    // Opening a document differs from starting a sibling here: the main window must stay visible.
    QVERIFY(main.isVisible());
    if (present) {
        QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(folder.filePath(document))});
        QVERIFY(said.isEmpty());
    } else {
        QVERIFY(m_recorder.opened.isEmpty());
        QVERIFY2(said.contains(QLatin1String("could not be found")), qPrintable(said));
    }
}

// ---- Deep Scan question, deleted-list popup, seek slider -------------------------------------

void TestDialogsAbout::deepScanAnswers_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("yes");
    // Both buttons end the dialog with 1, so the result alone can't tell yes from no. Callers have
    // to pass it to AnsweredYes(), which also treats a window closed without an answer, result 0,
    // as no.
    QTest::newRow("yes") << "YesButton" << 1 << true;
    QTest::newRow("no") << "NoButton" << 1 << false;
    QTest::newRow("closed by the window system") << "" << 0 << false;
}

void TestDialogsAbout::deepScanAnswers()
{
    QFETCH(QString, click);
    QFETCH(int, result);
    QFETCH(bool, yes);
    DeepScanInfoDlg question(9);
    QCOMPARE(question.Title(), QStringLiteral("Deep Scan"));
    QVERIFY(question.label->text().contains(QLatin1String("Do you want to run 'Deep Scan' to list deleted data?")));
    // The type is compared as a whole value, since Qt::Tool shares its bits with other window
    // types.
    QCOMPARE(question.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint),
             Qt::Tool | Qt::FramelessWindowHint);
    QVERIFY(question.isModal() || question.windowModality() == Qt::ApplicationModal);
    // exec() doesn't return until the dialog is answered, so the answer is prepared before the
    // call. An empty button name stands for closing the window.
    AgTest::AnswerModals([&](QWidget* w) {
        QCOMPARE(w, &question);
        if (click.isEmpty())
            w->close();
        else
            QTest::mouseClick(w->findChild<QPushButton*>(click), Qt::LeftButton);
    });
    const int got = question.exec();
    AgTest::ClearModalAnswers();
    QCOMPARE(got, result);
    QCOMPARE(question.AnsweredYes(got), yes);
}

// The popup keeps its plain pixel size at every scale; stopping clears the
// message and the animation, also when none was started.
void TestDialogsAbout::fileMaskPlainPixels()
{
    // 400 x 151 is expected at each of the three scales, unlike the other dialogs here, whose
    // sizes follow gApp.fScaleFactor.
    for (float scale : {1.0f, 1.5f, 2.0f}) {
        gApp.fScaleFactor = scale;
        FileMask mask(9);
        QCOMPARE(mask.size(), QSize(400, 151));
        QCOMPARE(mask.progressBar->geometry(), QRect(90, 90, 270, 16));
        QCOMPARE(mask.Title(), QStringLiteral("Deleted List"));
        mask.SearchLabel->setText(QStringLiteral("Creating fresh list..."));
        // Stopping comes before any start, when there is no movie object yet. It still has to
        // clear the message and must not create a movie.
        mask.StopAnimation();
        QVERIFY(mask.SearchLabel->text().isEmpty());
        QVERIFY(!mask.Movie());
        mask.StartAnimation();
        // A valid movie means that its image data was found and can be decoded.
        QVERIFY(mask.Movie()->isValid());
        QCOMPARE(mask.Movie()->state(), QMovie::Running);
        mask.SearchLabel->setText(QStringLiteral("Filtering files..."));
        mask.StopAnimation();
        // After the stop the movie object still exists and can be asked for its state, but the
        // label no longer refers to it, so no frame stays on show.
        QCOMPARE(mask.Movie()->state(), QMovie::NotRunning);
        QVERIFY(mask.SearchLabel->text().isEmpty());
        QVERIFY(!mask.MovieLabel->movie());
    }
}

void TestDialogsAbout::sliderSeeks_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("x");
    // The slider is 300 pixels wide and covers 0 to 600, so each pixel is worth two: x = 75 gives
    // 150 and x = 299 gives 598.
    QTest::addColumn<int>("value"); // -1: nothing emitted
    QTest::newRow("left end") << int(Qt::Horizontal) << int(Qt::LeftButton) << 0 << 0;
    QTest::newRow("middle") << int(Qt::Horizontal) << int(Qt::LeftButton) << 150 << 300;
    QTest::newRow("quarter") << int(Qt::Horizontal) << int(Qt::LeftButton) << 75 << 150;
    QTest::newRow("near the right end") << int(Qt::Horizontal) << int(Qt::LeftButton) << 299 << 598;
    QTest::newRow("right button") << int(Qt::Horizontal) << int(Qt::RightButton) << 150 << -1;
    // A press on a vertical slider doesn't seek. Here x is used as the distance from the top.
    QTest::newRow("vertical") << int(Qt::Vertical) << int(Qt::LeftButton) << 5 << -1;
}

void TestDialogsAbout::sliderSeeks()
{
    QFETCH(int, orientation);
    QFETCH(int, button);
    QFETCH(int, x);
    QFETCH(int, value);
    MySlider slider;
    slider.setOrientation(Qt::Orientation(orientation));
    slider.setRange(0, 600);
    // 17 is none of the expected values, so the "left end" row can't pass just because the slider
    // already stood at 0.
    slider.setValue(17);
    if (orientation == Qt::Horizontal)
        slider.setFixedSize(300, 20);
    else
        slider.setFixedSize(20, 300);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy clicked(&slider, &MySlider::emitClicked);
    const QPoint at = orientation == Qt::Horizontal ? QPoint(x, 10) : QPoint(10, x);
    // Press and release are sent apart, because the handle must be found held down between them,
    // which lets a drag follow the jump.
    QTest::mousePress(&slider, Qt::MouseButton(button), Qt::NoModifier, at);
    if (value < 0) {
        QVERIFY(clicked.isEmpty());
    } else {
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toInt(), value);
        // The slider's own press handling leaves the jump where it is.
        QCOMPARE(slider.value(), value);
        QVERIFY(slider.isSliderDown());
    }
    QTest::mouseRelease(&slider, Qt::MouseButton(button), Qt::NoModifier, at);
    QCOMPARE(MySlider::ValueAt(150, 300, 0, 600), 300);
    // With a width of 0 there is no proportion to work out. The result must be the minimum, 5, and
    // not a division by zero.
    QCOMPARE(MySlider::ValueAt(10, 0, 5, 9), 5);
}

} // namespace tst_dialogs_about

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(tst_dialogs_about::TestDialogsAbout)
#include "tst_dialogs_about.moc"
