// The About box of the repair programs: its naming rules, the support link,
// the per-language geometry and what the box shows.
#include "platform/OsRelease.h"
#include "platform/Settings.h"
#include "repair_common/about/AboutDlg.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace tst_repair_about {

using namespace repair;

namespace {
// The box gets this key as a constructor argument, and boxShowsSystemAndSupport writes its support
// values under the same key, which is how they reach the box.
const QString kKey = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\Veltran Fennolite");
}

// The slots share process-wide state: the window scale, the hook that opens links, the installed
// translator and the settings store. A new slot that changes one of them affects the slots that
// run after it.
class TestRepairAbout : public QObject {
    Q_OBJECT
private slots:
    void windowsName_data();
    void windowsName();
    void supportLink_data();
    void supportLink();
    void geometry_data();
    void geometry();
    void boxShowsSystemAndSupport();
    void licenseOpensOrTells();
    void sharedTextsTranslated_data();
    void sharedTextsTranslated();
};

void TestRepairAbout::windowsName_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    // Windows 11 still stores "Windows 10" as its product name, so the build number decides: 22000
    // turns the stored name into 11, while 19045 below leaves it at 10. Builds 22000 and 22621
    // have a release name; the other builds here show their number as the version.
    QTest::newRow("21H2") << "Windows 10 Pro" << 22000 << "Windows 11 Pro"
                          << "21H2";
    QTest::newRow("22H2, any case") << "WINDOWS 10 Home" << 22621 << "Windows 11 Home"
                                    << "22H2";
    QTest::newRow("other build") << "Windows 10 Pro" << 22631 << "Windows 11 Pro"
                                 << "22631";
    QTest::newRow("already 11: not doubled") << "Windows 11 Pro" << 22631 << "Windows 11 Pro"
                                             << "22631";
    // With no "Windows 10" to replace, the full prefix is put in front: "Pro" becomes "Windows 11
    // Pro".
    QTest::newRow("bare name") << "Pro" << 22000 << "Windows 11 Pro"
                               << "21H2";
    QTest::newRow("Windows 10 stays") << "Windows 10 Pro" << 19045 << "Windows 10 Pro"
                                      << "19045";
}

void TestRepairAbout::windowsName()
{
    QFETCH(QString, stored);
    QFETCH(int, build);
    QFETCH(QString, name);
    QFETCH(QString, version);
    QCOMPARE(WindowsProductDisplayName(stored, build, 10), name);
    QCOMPARE(WindowsDisplayVersion(build), version);
}

void TestRepairAbout::supportLink_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("html");
    // The link goes into an HTML attribute, so its "&" must come out as "&amp;"; the label's rich
    // text turns it back when the link is followed.
    QTest::newRow("https") << "Support"
                           << "https://support.example.com/a?b=1&c=2"
                           << "<a href=\"https://support.example.com/a?b=1&amp;c=2\">Support</a>";
    // The name is escaped too, so markup in it shows as text instead of formatting the label.
    QTest::newRow("markup in the name") << "<b>Help</b>"
                                        << "http://example.com/"
                                        << "<a href=\"http://example.com/\">&lt;b&gt;Help&lt;/b&gt;</a>";
    // A double quote would end the href attribute early, so no anchor is made and just the name is
    // returned.
    QTest::newRow("quote in the link: refused") << "S"
                                                << "https://example.com/\"onmouseover=x"
                                                << "S";
    // Of the schemes tried here, http and https get an anchor; file and javascript leave the bare
    // name, which cannot be clicked.
    QTest::newRow("file link: no anchor") << "S"
                                          << "file:///etc/passwd"
                                          << "S";
    QTest::newRow("custom scheme: no anchor") << "S"
                                              << "javascript:alert(1)"
                                              << "S";
    QTest::newRow("nothing") << ""
                             << ""
                             << "";
}

void TestRepairAbout::supportLink()
{
    QFETCH(QString, name);
    QFETCH(QString, link);
    QFETCH(QString, html);
    QCOMPARE(SupportLinkHtml(name, link), html);
}

void TestRepairAbout::geometry_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("EN OSLabel") << "EN" << 1.0f << "OSLabel" << QRect(115, 185, 266, 16);
    QTest::newRow("DE CloseButton") << "DE" << 1.0f << "CloseButton" << QRect(210, 281, 83, 26);
    QTest::newRow("CN SupportBtn") << "CN" << 1.0f << "SupportBtn" << QRect(24, 239, 160, 31);
    QTest::newRow("BR label_17") << "BR" << 1.0f << "label_17" << QRect(145, 115, 220, 18);
    QTest::newRow("FR label_16 kept inside the panel") << "FR" << 1.25f << "label_16" << QRect(30, 200, 451, 25);
    // The scaled values are cut, not rounded: a top of 281 gives 281 * 1.75 = 491.75, so 491, and
    // a height of 26 gives 45.5, so 45.
    QTest::newRow("unknown language: EN") << "XX" << 1.75f << "LicenseButton" << QRect(42, 491, 280, 45);
    // A height of 1 becomes 1.1 and is cut to 1, so the line stays visible.
    QTest::newRow("line keeps a pixel at 1.1") << "HI" << 1.1f << "line1" << QRect(165, 88, 220, 1);
}

void TestRepairAbout::geometry()
{
    QFETCH(QString, language);
    QFETCH(float, scale);
    QFETCH(QString, object);
    QFETCH(QRect, rect);
    // Set before the box is built, since the geometry is read straight after construction with no
    // further layout call.
    g_fWindowScale = scale;
    AboutDlg box({QStringLiteral("Veltran Fennolite"), QStringLiteral("8.0.0.0"), kKey}, language);
    QWidget* w = box.findChild<QWidget*>(object);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
    // The same cut applies to the whole box: at 1.1, 602 * 1.1 = 662.2 gives 662 and 368 * 1.1 =
    // 404.8 gives 404.
    QCOMPARE(box.size(), QSize(int(602 * scale), int(368 * scale)));
    // The scale is global, so it goes back to 1.0 for the boxes that later slots build.
    g_fWindowScale = 1.0f;
}

void TestRepairAbout::boxShowsSystemAndSupport()
{
    auto store = platform::OpenRegistryKey(kKey);
    store->setValue(QStringLiteral("DE/SupportName"), QStringLiteral("Hilfe & Kontakt"));
    store->setValue(QStringLiteral("DE/SupportLink"), QStringLiteral("https://support.example.com/de"));
    store->setValue(QStringLiteral("CopyrightText"), QStringLiteral("(c) Test"));
    // Written out before the box is built, so that the box finds the values when it reads the key.
    QVERIFY(platform::SyncSettings(*store));
    AboutDlg box({QStringLiteral("Veltran Fennolite"), QStringLiteral("8.0.0.0"), kKey}, QStringLiteral("DE"));
    const auto release = platform::ReadOsRelease();
    const auto kernel = platform::ReadKernelFacts();
    // The expected texts come from the same platform functions, so the test holds on any
    // distribution. Two empty strings would also compare equal, hence the separate check for an
    // empty label below.
    QCOMPARE(box.OSLabel->text(), platform::SystemDisplayName(release, kernel));
    QCOMPARE(box.VersionLabel->text(), platform::SystemDisplayVersion(release, kernel));
    QVERIFY(!box.OSLabel->text().isEmpty());
    QCOMPARE(box.SupportBtn->text(),
             QStringLiteral("<a href=\"https://support.example.com/de\">Hilfe &amp; Kontakt</a>"));
    QCOMPARE(box.label_12->text(), QStringLiteral("(c) Test"));
    // Screen readers announce a button by its accessible name; a failure here prints the object
    // name of the button that has none.
    for (QPushButton* b : box.findChildren<QPushButton*>())
        QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
    // English has no support values: nothing to click.
    box.SetLanguage(QStringLiteral("EN"));
    // The same box showed the German link a moment ago, so switching the language has to clear it,
    // not just skip setting a new one.
    QCOMPARE(box.SupportBtn->text(), QString());
}

// View User License opens the language's agreement, the English one where
// the language has none; where nothing opens it, the box says where it lies.
void TestRepairAbout::licenseOpensOrTells()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString english = folder.filePath("Eula_EN.pdf");
    const QString german = folder.filePath("Eula_DE.pdf");
    // A bare PDF header is enough, because the replaced hook records the link and no viewer ever
    // reads the file.
    QVERIFY(AgTest::WriteAll(english, "%PDF-1.4\n"));
    QVERIFY(AgTest::WriteAll(german, "%PDF-1.4\n"));
    QList<QUrl> opened;
    bool opens = true;
    const auto keep = repair::g_openForUser;
    // Captures by reference, so setting opens to false further down makes this same hook report
    // failure without installing another one.
    repair::g_openForUser = [&](const QUrl& url) {
        opened << url;
        return opens;
    };
    QStringList told;
    // Only DE and EN have a file here, so FR has to fall back to English. That gives three
    // openings in this order: German, English, English.
    for (const char* language : {"DE", "FR", "EN"}) {
        AboutDlg box({QStringLiteral("Veltran Fennolite"), QStringLiteral("8.0.0.0"), kKey}, language);
        // Set after construction, so the box must look for the agreement at the click, not while
        // it is being built.
        box.licenseFolder = folder.path();
        box.tellUser = [&told](const QString& text) { told << text; };
        box.LicenseButton->click();
    }
    QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(german), QUrl::fromLocalFile(english),
                                  QUrl::fromLocalFile(english)}));
    QVERIFY(told.isEmpty());

    // No viewer on the machine: the path to open by hand.
    opens = false;
    {
        // Italian has no agreement of its own, so the English one is tried, the hook returns
        // false, and the message must name the English path.
        AboutDlg box({QStringLiteral("Veltran Fennolite"), QStringLiteral("8.0.0.0"), kKey}, QStringLiteral("IT"));
        box.licenseFolder = folder.path();
        box.tellUser = [&told](const QString& text) { told << text; };
        box.LicenseButton->click();
    }
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(english), qPrintable(told[0]));

    // No agreement at all: said, nothing opened.
    QVERIFY(QFile::remove(english));
    // The failed Italian attempt was recorded too. Without clearing it, the list could not show
    // that nothing is opened when the file is missing.
    opened.clear();
    {
        AboutDlg box({QStringLiteral("Veltran Fennolite"), QStringLiteral("8.0.0.0"), kKey}, QStringLiteral("FR"));
        box.licenseFolder = folder.path();
        box.tellUser = [&told](const QString& text) { told << text; };
        box.LicenseButton->click();
    }
    repair::g_openForUser = keep;
    QVERIFY(opened.isEmpty());
    // One message from the Italian box and one from this French box; told is not cleared in
    // between.
    QCOMPARE(told.size(), 2);
    // The path is named even though the file is gone, so the user learns where the agreement was
    // expected.
    QVERIFY2(told[1].contains(english), qPrintable(told[1]));
}

// Both programs carry the shared windows' texts in their own catalogues:
// the About box and the update windows speak the chosen language.
void TestRepairAbout::sharedTextsTranslated_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("language");
    for (const char* folder : {"PhotoTranslation", "VideoTranslation"}) {
        // Two folders times ten languages make 20 rows. EN is left out because the source texts
        // are already English.
        for (const char* language : {"DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"})
            QTest::addRow("%s %s", folder, language) << QString::fromLatin1(folder) << QString::fromLatin1(language);
    }
}

void TestRepairAbout::sharedTextsTranslated()
{
    QFETCH(QString, folder);
    QFETCH(QString, language);
    QTranslator translator;
    // The language fills both places marked %2, for example PhotoTranslation/DE/LANG_DE.qm.
    const QString qm = AgTest::BinDir() + QStringLiteral("/%1/%2/LANG_%2.qm").arg(folder, language);
    QVERIFY2(translator.load(qm), qPrintable(qm));
    // Installed before the box is built, so that its texts are looked up in this catalogue.
    QCoreApplication::installTranslator(&translator);
    struct Text {
        const char* context;
        const char* source;
    };
    // Collects every text that is still English, so one failure names them all instead of stopping
    // at the first.
    QStringList english;
    // Context and source text together form the lookup key and must match the catalogue exactly,
    // including the leading space in " is available" and the trailing one in "Time Elapsed: ".
    for (const Text& t : {Text{"repair::QShowUpdate", "Update details"},
                          Text{"repair::QShowUpdate", " is available. Click Update to proceed further."},
                          Text{"repair::QDownloadApp", "Downloading Files"},
                          Text{"repair::QDownloadApp", "Time Elapsed: "},
                          Text{"repair::UpdateFlow", "No update available."},
                          Text{"repair::UpdateFlow", "The update check failed."}}) {
        // translate() returns the source text when it finds no entry, so an equal result counts as
        // missing. A translation spelled just like the English would be reported as well.
        if (QCoreApplication::translate(t.context, t.source) == QLatin1String(t.source))
            english << QLatin1String(t.context) + QStringLiteral(": ") + QLatin1String(t.source);
    }
    {
        AboutDlg box({QStringLiteral("Veltran Fennolite"), QStringLiteral("8.0.0.0"), kKey}, language);
        for (const char* name : {"label_20", "label_16"}) {
            auto* label = box.findChild<QLabel*>(QLatin1String(name));
            QVERIFY(label);
            if (label->text() == QLatin1String(name == QByteArray("label_20") ? "Product Information"
                                                                               : "System Information"))
                english << label->text();
        }
        if (box.LicenseButton->text() == QLatin1String("View User License"))
            english << box.LicenseButton->text();
        // Differing from English does not prove the right language was loaded, so one German text
        // is compared exactly.
        if (language == QLatin1String("DE"))
            QCOMPARE(box.findChild<QLabel*>(QStringLiteral("label_20"))->text(),
                     QStringLiteral("Produktinformationen"));
    }
    // Removed before the final check, which returns from the slot on failure, so the next row
    // starts without this language.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
}

} // namespace tst_repair_about

// These tests build real widgets, which need a QApplication; the variant without a GUI would not
// provide one.
QTEST_MAIN(tst_repair_about::TestRepairAbout)
#include "tst_repair_about.moc"
