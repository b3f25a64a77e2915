// Start-up decisions: the screen scale and its fit loop, the scaling
// environment, language and theme from the settings, and the translators.
#include "platform/Settings.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/startup/Startup.h"
#include "tests/app_ui/OffscreenLeaks.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <limits>

namespace tst_app_startup {

namespace {

// Written out in full here, so that initTestCase() can check the key that SetStartupValues()
// produces against an independent copy.
const QString kProductKey = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\"
    "Veltran Zudev Ororudod for Windows");

// Goes through all the slots without asking which are installed. Removing a translator that is not
// installed has no effect beyond a false result.
void RemoveAllTranslators()
{
    for (QTranslator& t : gApp.translators)
        QCoreApplication::removeTranslator(&t);
}

// The translators live in gApp and outlast each test, so a language left by one row would answer
// in the next. They are taken out of the application before their contents are dropped.
void ClearTranslators()
{
    RemoveAllTranslators();
    for (QTranslator& t : gApp.translators)
        t.load(QString()); // unloads
}

} // namespace

// The tests share gApp, StartupScale, the settings store and the process environment. Each one
// sets the values it depends on, and those that change the environment or the program folder put
// them back for the tests that follow.
class TestAppStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void stepDownScale_data();
    void stepDownScale();
    void fitLoop_data();
    void fitLoop();
    void scalingEnvironment();

    void startupValues();
    void theme_data();
    void theme();
    void language_data();
    void language();

    void translators_data();
    void translators();
    void translatorFilesMissingOrDamaged();
    void switchLanguage_data();
    void switchLanguage();
};

void TestAppStartup::initTestCase()
{
    SetStartupValues(QCoreApplication::applicationDirPath());
    QCOMPARE(gApp.strProductKey, kProductKey);
}

void TestAppStartup::stepDownScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("expected");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("zero gives one") << 0.0f << 1.0f;
    QTest::newRow("one") << 1.0f << 0.0f;
    QTest::newRow("below one") << 0.75f << 0.0f;
    QTest::newRow("negative") << -1.5f << 0.0f;
    QTest::newRow("just above one") << 1.01f << 1.0f;
    // A scale that is itself a step moves to the one before it, otherwise the fit loop would stay
    // at 1.25 for good.
    QTest::newRow("1.25 exactly") << 1.25f << 1.0f;
    QTest::newRow("1.3") << 1.3f << 1.25f;
    QTest::newRow("1.5 exactly") << 1.5f << 1.25f;
    QTest::newRow("1.6") << 1.6f << 1.5f;
    QTest::newRow("2.0") << 2.0f << 1.75f;
    QTest::newRow("4.8") << 4.8f << 4.75f;
    QTest::newRow("5.0 exactly") << 5.0f << 4.75f;
    QTest::newRow("above five") << 5.01f << 0.0f;
    QTest::newRow("not a number") << nan << 0.0f;
    QTest::newRow("infinity") << inf << 0.0f;
}

void TestAppStartup::stepDownScale()
{
    QFETCH(float, scale);
    QFETCH(float, expected);
    // The steps are multiples of 0.25, which a float holds exactly, so rounding plays no part in
    // the comparison.
    QCOMPARE(StepDownScale(scale), expected);
}

// Each row starts from dpi / 96 and steps down until the window fits the work area. For 192 dpi on
// 1920x1200 that is 2.0, then 1.75, then 1.5. The font value is not simply 96 times the scale:
// 1.25 gives 123, not 120.
void TestAppStartup::fitLoop_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("workWidth");
    QTest::addColumn<int>("workHeight");
    QTest::addColumn<float>("expectedScale");
    QTest::addColumn<QByteArray>("fontDpi");
    QTest::newRow("144 dpi on 1366x728 steps to 1.0") << 144.0 << 1366 << 728 << 1.0f << QByteArray("100");
    QTest::newRow("120 dpi on 1920x1040 fits") << 120.0 << 1920 << 1040 << 1.25f << QByteArray("123");
    QTest::newRow("144 dpi on 1920x1200 fits") << 144.0 << 1920 << 1200 << 1.5f << QByteArray("146");
    QTest::newRow("192 dpi on 2560x1600 fits") << 192.0 << 2560 << 1600 << 2.0f << QByteArray("194");
    QTest::newRow("192 dpi on 1920x1200 steps twice") << 192.0 << 1920 << 1200 << 1.5f << QByteArray("146");
    // The same width with 1200 rows keeps 1.5, so it is the height alone that forces the step to
    // 1.25 here.
    QTest::newRow("144 dpi on 1920x1080: height does not fit") << 144.0 << 1920 << 1080 << 1.25f << QByteArray("123");
    QTest::newRow("72 dpi that fits keeps 0.75") << 72.0 << 1920 << 1040 << 0.75f << QByteArray("77");
    // There is no step below 0.75, so a scale that does not fit ends at 1.0, larger than it began.
    QTest::newRow("72 dpi that does not fit becomes 1.0") << 72.0 << 700 << 500 << 1.0f << QByteArray("100");
    // A work area of 100x100 cannot hold the window, yet 1.0 is the floor and is kept.
    QTest::newRow("96 dpi never steps") << 96.0 << 100 << 100 << 1.0f << QByteArray("100");
    QTest::newRow("unknown work area") << 144.0 << 0 << 0 << 1.0f << QByteArray("100");
    // 9600 / 96 is 100, far above the highest step, so the result falls back to 1.0.
    QTest::newRow("absurd dpi") << 9600.0 << 1920 << 1080 << 1.0f << QByteArray("100");
}

void TestAppStartup::fitLoop()
{
    QFETCH(double, dpi);
    QFETCH(int, workWidth);
    QFETCH(int, workHeight);
    QFETCH(float, expectedScale);
    QFETCH(QByteArray, fontDpi);
    // 144 dpi gives 1.5, for example. The global is set as well, in the way start-up leaves it
    // before fitting.
    StartupScale = float(dpi / 96.0);
    const float scale = FitScaleToWorkArea(StartupScale, workWidth, workHeight);
    QCOMPARE(scale, expectedScale);
    QCOMPARE(FontDpiText(scale), fontDpi);
}

// The whole scaling step against the screen override, both ways of the
// "ResizeAppforDPI" switch, and the switch's first write.
void TestAppStartup::scalingEnvironment()
{
    auto settings = platform::OpenRegistryKey(kProductKey);
    // The switch has to be missing for the first call, which must then scale and write the switch
    // as true.
    settings->remove(QStringLiteral("ResizeAppforDPI"));
    platform::SyncSettings(*settings);

    // The override holds dpi, work width and work height. These numbers repeat the first row of
    // fitLoop_data(), so 1.0 and "100" are expected again.
    qputenv("AMBERGLEAM_SCREEN", "144,1366,728");
    // Cleared so that the value read below can only come from the call.
    qunsetenv("QT_FONT_DPI");
    StartupScale = 0.0f;
    PrepareScreenScaling(kProductKey);
    QCOMPARE(StartupScale, 1.0f);
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("100"));
    // Opened anew so that the check reads what the call stored, not what the older handle
    // remembers.
    settings = platform::OpenRegistryKey(kProductKey);
    QVERIFY(settings->contains(QStringLiteral("ResizeAppforDPI")));
    QCOMPARE(settings->value(QStringLiteral("ResizeAppforDPI")).toBool(), true);

    qputenv("AMBERGLEAM_SCREEN", "120,1920,1040");
    PrepareScreenScaling(kProductKey);
    QCOMPARE(StartupScale, 1.25f);
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("123"));

    settings->setValue(QStringLiteral("ResizeAppforDPI"), false);
    platform::SyncSettings(*settings);
    // With the switch off the scale must stay untouched. The 0 left here is the value that the
    // splash later turns into 1.0.
    StartupScale = 0.0f;
    // Both variables are cleared first, to show that this branch sets them itself: a fixed factor
    // of 1 and no automatic scaling.
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    PrepareScreenScaling(kProductKey);
    QCOMPARE(StartupScale, 0.0f);
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1"));
    QCOMPARE(qgetenv("QT_AUTO_SCREEN_SCALE_FACTOR"), QByteArray("0"));
    QCOMPARE(qgetenv("QT_FONT_DPI"), QByteArray("102"));

    // Puts back the switch and drops the override, since the store and the environment outlive
    // this test.
    settings->setValue(QStringLiteral("ResizeAppforDPI"), true);
    platform::SyncSettings(*settings);
    qunsetenv("AMBERGLEAM_SCREEN");
}

void TestAppStartup::startupValues()
{
    // The data files are looked for in the folder given.
    SetStartupValues(QStringLiteral("/opt/ag"));
    QCOMPARE(gApp.strAppDir, QStringLiteral("/opt/ag"));
    QCOMPARE(gApp.strHeaderFilePath, QStringLiteral("/opt/ag/HeaderFile64.cfg"));
    QCOMPARE(gApp.strReportTemplatePaths[3], QStringLiteral("/opt/ag/HashHeaderEndHTM"));
    // Once the user has edited the file types, their own copy is read.
    QTemporaryDir xdg;
    QVERIFY(xdg.isValid());
    // Points the user's data folder at an empty temporary one, so a real edited copy on the
    // machine cannot affect the result. It has to be set before SetStartupValues() looks there.
    qputenv("XDG_DATA_HOME", xdg.path().toUtf8());
    QVERIFY(QDir().mkpath(xdg.path() + QStringLiteral("/ambergleam")));
    QFile copy(xdg.path() + QStringLiteral("/ambergleam/HeaderFile64.cfg"));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    // The file stays empty: its presence alone is enough for the path to change.
    copy.close();
    SetStartupValues(QStringLiteral("/opt/ag"));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(gApp.strHeaderFilePath, copy.fileName());
    // Other tests read the same global paths, so the real program folder is put back.
    SetStartupValues(QCoreApplication::applicationDirPath());
}

// The stored numbers and the internal codes run in opposite order: 1, 2 and 3 become 3, 2 and 1.
// startCode is the code held before the call, which shows whether an unknown number leaves it
// alone: -1 with a code of 2 stays 2.
void TestAppStartup::theme_data()
{
    QTest::addColumn<QVariant>("themeType"); // invalid: missing
    QTest::addColumn<int>("startCode");
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<QVariant>("writtenBack"); // invalid: not written
    QTest::newRow("vibrant") << QVariant(1) << 0 << 3 << QVariant();
    QTest::newRow("dark") << QVariant(2) << 0 << 2 << QVariant();
    QTest::newRow("light") << QVariant(3) << 0 << 1 << QVariant();
    QTest::newRow("7 leaves the code") << QVariant(7) << 0 << 0 << QVariant();
    QTest::newRow("-1 leaves the code") << QVariant(-1) << 2 << 2 << QVariant();
    // The desktop is told to prefer dark (GTK_THEME), so "follow the desktop" is Dark.
    QTest::newRow("missing follows desktop") << QVariant() << 0 << 2 << QVariant(2);
    // Zero is treated like a missing value, and the theme found is stored as 2, so the next start
    // reads a definite choice.
    QTest::newRow("zero follows desktop") << QVariant(0) << 0 << 2 << QVariant(2);
    // Text that is not a number converts to 0 and so takes the same path.
    QTest::newRow("junk reads as zero") << QVariant(QStringLiteral("bright")) << 0 << 2 << QVariant(2);
}

void TestAppStartup::theme()
{
    QFETCH(QVariant, themeType);
    QFETCH(int, startCode);
    QFETCH(int, expectedCode);
    QFETCH(QVariant, writtenBack);
    // Set before the call, because the rows that follow the desktop depend on it.
    qputenv("GTK_THEME", "Adwaita:dark");
    auto settings = platform::OpenRegistryKey(kProductKey);
    settings->remove(QStringLiteral("ThemeType"));
    if (themeType.isValid())
        settings->setValue(QStringLiteral("ThemeType"), themeType);
    gApp.nThemeCode = uint8_t(startCode);

    ReadLanguageAndTheme(*settings);
    QCOMPARE(int(gApp.nThemeCode), expectedCode);
    // A second handle shows what is really in the store. A row with a valid theme and no written
    // value expects the original setting to be unchanged, including 7 and -1.
    auto reread = platform::OpenRegistryKey(kProductKey);
    if (writtenBack.isValid())
        QCOMPARE(reread->value(QStringLiteral("ThemeType")).toInt(), writtenBack.toInt());
    else if (themeType.isValid())
        QCOMPARE(reread->value(QStringLiteral("ThemeType")), themeType);
    qunsetenv("GTK_THEME");
}

// Indexes 0 to 10 are languages. The numbers on either side, -1 and 11, and text that is no number
// all fall back to 0, English.
void TestAppStartup::language_data()
{
    QTest::addColumn<QVariant>("languageType");
    QTest::addColumn<int>("expectedLanguage");
    QTest::newRow("missing") << QVariant() << 0;
    QTest::newRow("English") << QVariant(0) << 0;
    QTest::newRow("German") << QVariant(1) << 1;
    QTest::newRow("French") << QVariant(2) << 2;
    QTest::newRow("Dutch") << QVariant(8) << 8;
    QTest::newRow("Brazilian Portuguese") << QVariant(9) << 9;
    QTest::newRow("Hindi") << QVariant(10) << 10;
    QTest::newRow("11") << QVariant(11) << 0;
    QTest::newRow("-1") << QVariant(-1) << 0;
    QTest::newRow("junk") << QVariant(QStringLiteral("deutsch")) << 0;
}

void TestAppStartup::language()
{
    QFETCH(QVariant, languageType);
    QFETCH(int, expectedLanguage);
    auto settings = platform::OpenRegistryKey(kProductKey);
    // A fixed theme keeps the desktop's preference out of this test, since the call reads both
    // settings.
    settings->setValue(QStringLiteral("ThemeType"), 2);
    settings->remove(QStringLiteral("LanguageType"));
    if (languageType.isValid())
        settings->setValue(QStringLiteral("LanguageType"), languageType);
    // A byte left from an earlier choice must be cleared.
    gApp.bLangHI = 1;
    // Both are cleared so that the checks at the end prove that the call fills them in.
    gApp.bLanguageOffered.fill(0);
    gApp.bLanguageListShown = 0;

    ReadLanguageAndTheme(*settings);
    QCOMPARE(ChosenLanguage(), expectedLanguage);
    const int setBytes = gApp.bLangDE + gApp.bLangFR + gApp.bLangIT + gApp.bLangES + gApp.bLangJA + gApp.bLangCN
                         + gApp.bLangKO + gApp.bLangDU + gApp.bLangBR + gApp.bLangHI;
    // English has no byte of its own: it is the state in which all ten are 0. Any other language
    // sets exactly one, so a leftover Hindi byte would make the sum 2.
    QCOMPARE(setBytes, expectedLanguage == 0 ? 0 : 1);
    for (uint8_t offered : gApp.bLanguageOffered)
        QCOMPARE(int(offered), 1);
    QCOMPARE(int(gApp.bLanguageListShown), 1);
}

// The text columns hold what translate() should return. An empty Qt text marks a language for
// which Qt's own translation is not compared.
void TestAppStartup::translators_data()
{
    QTest::addColumn<int>("languageType");
    QTest::addColumn<QString>("runningText"); // the refusal text once installed
    QTest::addColumn<QString>("qtCancelText");    // Qt's own "Cancel" of context QPlatformTheme
    QTest::newRow("English") << 0 << QStringLiteral("Veltran Zudev Ororudod is already running.")
                             << QStringLiteral("OK");
    QTest::newRow("German") << 1 << QStringLiteral("Veltran Zudev Ororudod wird bereits ausgeführt.")
                            << QStringLiteral("Abbrechen");
    QTest::newRow("French") << 2 << QStringLiteral("Veltran Zudev Ororudod est déjà en cours d’exécution.")
                            << QStringLiteral("Annuler");
    QTest::newRow("Japanese") << 5 << QStringLiteral("Veltran Zudev Ororudod はすでに実行中です。")
                              << QString();
    QTest::newRow("Hindi, no Qt file") << 10 << QStringLiteral("Veltran Zudev Ororudod पहले से चल रहा है।")
                                       << QString();
}

// Real .qm files of the build: all eleven languages load, only the chosen one
// is installed, Qt's file before the program's.
void TestAppStartup::translators()
{
    QFETCH(int, languageType);
    QFETCH(QString, runningText);
    QFETCH(QString, qtCancelText);
    const QString binDir = AgTest::BinDir();
    // Stops early, and names the folder, when the build has not produced the translation files.
    QVERIFY2(QFile::exists(binDir + "/Translation/DE/LANG_DE.qm"), qPrintable(binDir));

    // Without this a translator installed by the previous row could still answer.
    ClearTranslators();
    auto settings = platform::OpenRegistryKey(kProductKey);
    settings->setValue(QStringLiteral("ThemeType"), 2);
    settings->setValue(QStringLiteral("LanguageType"), languageType);
    // Has to run before LoadTranslators(), which installs the files of the language chosen here.
    ReadLanguageAndTheme(*settings);
    LoadTranslators(binDir);

    // For English the expected text equals the source text.
    QCOMPARE(QCoreApplication::translate("QObject", "Veltran Zudev Ororudod is already running."), runningText);
    if (languageType == 1 || languageType == 2)
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancelText);
    else if (languageType == 0)
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

    // Every program file is loaded, whichever language was chosen.
    for (int language = 0; language < kLanguageCount; ++language) {
        const QString expected = QDir(binDir).filePath(QStringLiteral("Translation/%1/%2.qm")
                                                           .arg(QLatin1String(LanguageFilesOf(language).folder),
                                                                QLatin1String(LanguageFilesOf(language).programFile)));
        // Both paths are cleaned, so a doubled slash or a dot in one of them does not count as a
        // difference.
        QCOMPARE(QDir::cleanPath(gApp.translators[2 * language + 1].filePath()), QDir::cleanPath(expected));
    }
    // Qt's files where the system has them (not for English; none for Hindi).
    QVERIFY(gApp.translators[0].filePath().isEmpty());
    QVERIFY(!gApp.translators[2 * 1].filePath().isEmpty());
    QVERIFY(!gApp.translators[2 * 6].filePath().isEmpty()); // qt_zh_CN
    QVERIFY(!gApp.translators[2 * 9].filePath().isEmpty()); // qt_pt for Brazilian Portuguese
    QVERIFY(gApp.translators[2 * 10].filePath().isEmpty());
    ClearTranslators();
}

// A translation file that cannot be used must leave the program running with its English source
// texts, whether the file is damaged or its whole folder is missing.
void TestAppStartup::translatorFilesMissingOrDamaged()
{
    QTemporaryDir appDir;
    QVERIFY(appDir.isValid());
    // German: a damaged program file; French: no folder at all.
    QDir(appDir.path()).mkpath(QStringLiteral("Translation/DE"));
    QFile damaged(appDir.path() + "/Translation/DE/LANG_DE.qm");
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The length counts four escaped bytes and the seven letters of the word. The escape ends
    // before the g because that is not a hexadecimal digit.
    damaged.write(QByteArray("\x3c\xb8\x64\x18garbage", 11));
    damaged.close();
    // Qt's German file is put beside the damaged one, so only the program's own file is at fault
    // in that folder.
    QFile::copy(AgTest::BinDir() + "/Translation/DE/qt_de.qm", appDir.path() + "/Translation/DE/qt_de.qm");

    ClearTranslators();
    auto settings = platform::OpenRegistryKey(kProductKey);
    settings->setValue(QStringLiteral("ThemeType"), 2);
    for (int languageType : {1, 2}) {
        settings->setValue(QStringLiteral("LanguageType"), languageType);
        ReadLanguageAndTheme(*settings);
        LoadTranslators(appDir.path());
        QCOMPARE(QCoreApplication::translate("QObject", "Veltran Zudev Ororudod is already running."),
                 QStringLiteral("Veltran Zudev Ororudod is already running."));
        // The program's slot, 3 for German and 5 for French, must hold nothing after the failed
        // load.
        QVERIFY(gApp.translators[2 * languageType + 1].isEmpty());
        // Clears the slots between the two languages, so the second cannot pass or fail because of
        // the first.
        ClearTranslators();
    }
}

void TestAppStartup::switchLanguage_data()
{
    QTest::addColumn<int>("startLanguage");
    QTest::addColumn<QList<int>>("switches"); // in order; the last one holds
    QTest::addColumn<QString>("runningText");
    QTest::addColumn<QString>("qtCancelText");
    const QString english = QStringLiteral("Veltran Zudev Ororudod is already running.");
    const QString german = QStringLiteral("Veltran Zudev Ororudod wird bereits ausgeführt.");
    QTest::newRow("German to English") << 1 << QList<int>{0} << english << QStringLiteral("Cancel");
    QTest::newRow("English to German") << 0 << QList<int>{1} << german << QStringLiteral("Abbrechen");
    // Going back to a language shows that its translators can still be used after they have been
    // taken out.
    QTest::newRow("German to English and back") << 1 << QList<int>{0, 1} << german << QStringLiteral("Abbrechen");
    // Choosing the active language repeats the whole switch.
    QTest::newRow("German again, then English") << 1 << QList<int>{1, 1, 0} << english << QStringLiteral("Cancel");
    QTest::newRow("French to German") << 2 << QList<int>{1} << german << QStringLiteral("Abbrechen");
}

// Start-up loads the translators, then the settings page switches: the
// product store and both sibling keys hold the new language, and only its
// translators answer. Widgets are told by the language-change event.
void TestAppStartup::switchLanguage()
{
    QFETCH(int, startLanguage);
    QFETCH(QList<int>, switches);
    QFETCH(QString, runningText);
    QFETCH(QString, qtCancelText);
    const QString binDir = AgTest::BinDir();

    ClearTranslators();
    {
        // The handle lives only in this block, so its values are written out before the switches
        // open the same key.
        auto settings = platform::OpenRegistryKey(kProductKey);
        settings->setValue(QStringLiteral("ThemeType"), 2);
        settings->setValue(QStringLiteral("LanguageType"), startLanguage);
        ReadLanguageAndTheme(*settings);
    }
    // No row ends with 7, so finding the chosen language here later proves that the switch wrote
    // to the sibling keys as well.
    for (const char* sibling : kSiblingLanguageKeys)
        platform::OpenRegistryKey(QString::fromLatin1(sibling))->setValue(QStringLiteral("LanguageType"), 7);
    LoadTranslators(binDir);

    QWidget widget;
    int languageChanges = 0;
    // Counts the events without consuming them, since returning false lets the widget handle each
    // one. It points at languageChanges, which is declared first and so outlives it.
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::LanguageChange)
                ++*count;
            return false;
        }
    } counter(&languageChanges);
    // Installed after the start-up load and before the first switch, so that the events of the
    // switches are seen.
    widget.installEventFilter(&counter);

    // Every switch has to report success, but the state is checked only after the last one.
    for (int language : switches)
        QVERIFY(SwitchInterfaceLanguage(language));
    const int chosen = switches.last();

    QCOMPARE(ChosenLanguage(), chosen);
    QCOMPARE(platform::OpenRegistryKey(kProductKey)->value(QStringLiteral("LanguageType")).toInt(), chosen);
    for (const char* sibling : kSiblingLanguageKeys)
        QCOMPARE(platform::OpenRegistryKey(QString::fromLatin1(sibling))->value(QStringLiteral("LanguageType")).toInt(),
                 chosen);
    QCOMPARE(QCoreApplication::translate("QObject", "Veltran Zudev Ororudod is already running."), runningText);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtCancelText);
    QCoreApplication::processEvents(); // the widgets' event is posted
    QVERIFY(languageChanges > 0);

    // An index outside the table switches nothing.
    QVERIFY(!SwitchInterfaceLanguage(11));
    QVERIFY(!SwitchInterfaceLanguage(-1));
    QCOMPARE(ChosenLanguage(), chosen);
    QCOMPARE(QCoreApplication::translate("QObject", "Veltran Zudev Ororudod is already running."), runningText);
    QCOMPARE(platform::OpenRegistryKey(kProductKey)->value(QStringLiteral("LanguageType")).toInt(), chosen);
    ClearTranslators();
}

} // namespace tst_app_startup

// Creates a QApplication, which the QWidget in switchLanguage() needs.
QTEST_MAIN(tst_app_startup::TestAppStartup)
#include "tst_app_startup.moc"
