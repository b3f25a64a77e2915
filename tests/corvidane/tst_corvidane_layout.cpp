// The video repair program's tables and small rules: the per-language
// rectangles at the scales the program uses (single precision, truncated),
// the size column, the accepted suffixes, the free names of saved copies,
// the player's arguments, the help address and the picture folders.
#include "platform/Settings.h"
#include "repair_common/widgets/Desktop.h"
#include "tests/support/TestSupport.h"
#include "video_repair/app/CorvidaneLayout.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/VideoDialogs.h"
#include "video_repair/app/VideoRepairWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_corvidane_layout {

using namespace corvidane;

namespace {

// Repeats the scaling on a table row as stored: each of x, y, width and height is multiplied and
// cut on its own, so a right edge can differ by a pixel from a scaled right edge. At 1.25 a stored
// 57, 42, 1, 16 gives 71.25, 52.5, 1.25, 20 and so QRect(71, 52, 1, 20).
QRect RectOf(const GeoTable& t, const char* widget, float s)
{
    for (const GeoRow& r : t)
        if (qstrcmp(r.widget, widget) == 0)
            return QRect(int(float(r.x) * s), int(float(r.y) * s), int(float(r.w) * s), int(float(r.h) * s));
    // A widget name the table lacks ends as a null rectangle, which equals none of the expected
    // ones, so a renamed row fails its comparison.
    return QRect();
}

} // namespace

// QtTest finds the private slots by name: init() runs ahead of each test, and a slot ending in
// _data fills the rows its namesake is run with.
class TestCorvidaneLayout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void mainWindowTables_data();
    void mainWindowTables();
    void dialogsAtTheirScales();
    void fileSizeText_data();
    void fileSizeText();
    void suffixesAndCopyNames();
    void playerAndHelp();
    void pictureFolders();
};

void TestCorvidaneLayout::init()
{
    // The settings root and the language flags are globals that tests here read or change, so they
    // are put back first. g_fDpiScale is not reset here; the tests that change it set it back to
    // 1.0 themselves.
    g_strSettingsRoot = QString::fromLatin1(kSettingsRoot);
    SetLanguageFlags(0);
}

void TestCorvidaneLayout::mainWindowTables_data()
{
    // The values streamed into a row must have exactly the column's type, hence 1.25f and the
    // float() around 110.0 / 96.0, which would otherwise be a double.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("EN separator at 1.25") << 0 << "SeperateLbl_1" << 1.25f << QRect(71, 52, 1, 20);
    QTest::newRow("EN add picture at 1.25") << 0 << "add_filebtn" << 1.25f << QRect(376, 262, 313, 313);
    QTest::newRow("EN Repair at 1.25") << 0 << "RepairBtn" << 1.25f << QRect(887, 681, 146, 40);
    QTest::newRow("DE save at 1.0") << 1 << "saveBtn" << 1.0f << QRect(620, 545, 210, 32);
    QTest::newRow("CN logo swapped") << 6 << "logolabl" << 1.0f << QRect(22, 5, 24, 24);
    QTest::newRow("KO title") << 7 << "label" << 1.0f << QRect(332, 1, 200, 25);
    QTest::newRow("DU select all") << 8 << "Select_All" << 1.0f << QRect(20, 145, 150, 30);
    // From 710, 545, 117, 32: 1242.5, 953.75, 204.75 and 56 are cut to whole pixels; rounding
    // would give 954 and 205.
    QTest::newRow("HI unchanged row") << 10 << "stopBtn" << 1.75f << QRect(1242, 953, 204, 56);
    // A code outside 0..10 gets the English table, as its English texts do.
    QTest::newRow("code 11 is English") << 11 << "label" << 1.0f << QRect(332, 1, 190, 25);
    QTest::newRow("code -1 is English") << -1 << "pushButton" << 1.0f << QRect(710, 550, 117, 32);
    // 850 x 600 at 110 / 96 is 973.96 x 687.5, so the cut shows here as well: rounding would give
    // 974 x 688.
    QTest::newRow("not a quarter step") << 0 << "AddFile_frame" << float(110.0 / 96.0) << QRect(0, 0, 973, 687);
}

void TestCorvidaneLayout::mainWindowTables()
{
    QFETCH(int, language);
    QFETCH(QString, widget);
    QFETCH(float, scale);
    QFETCH(QRect, rect);
    const GeoTable t = MainWindowGeometry(language);
    // One widget is compared per row, so the count is what notices a row lost or added elsewhere
    // in that language's table, including the table handed out for codes 11 and -1.
    QCOMPARE(int(t.size()), 64);
    QCOMPARE(RectOf(t, widget.toLatin1().constData(), scale), rect);
}

void TestCorvidaneLayout::dialogsAtTheirScales()
{
    // Placed for real: the dialogs' own sizes and a row of each.
    for (const float s : {1.0f, 1.25f}) {
        // Must be set before the dialogs are constructed: their sizes are checked straight
        // afterwards, with no call in between that lays them out again.
        g_fDpiScale = s;
        AdvancedRepairDlg advanced(nullptr, QString());
        SaveDlgClass save;
        CloseApplicationDlg exitDlg;
        StopDlg stop;
        if (s == 1.0f) {
            QCOMPARE(advanced.size(), QSize(510, 275));
            QCOMPARE(advanced.NextBtn->pos(), QPoint(310, 240));
            QCOMPARE(save.size(), QSize(494, 177));
            QCOMPARE(exitDlg.size(), QSize(494, 176));
        } else {
            // 510 x 275 at 1.25 is 637.5 x 343.75, cut to 637 x 343.
            QCOMPARE(advanced.size(), QSize(637, 343));
            QCOMPARE(advanced.NextBtn->geometry(), QRect(387, 300, 112, 32));
            QCOMPARE(save.size(), QSize(617, 221));
            QCOMPARE(save.LocBrowse_Btn->geometry(), QRect(475, 125, 126, 31));
            QCOMPARE(exitDlg.size(), QSize(617, 220));
            QCOMPARE(exitDlg.label_2->geometry(), QRect(127, 68, 350, 51));
            QCOMPARE(stop.size(), QSize(622, 217));
        }
        // The link lies under the text, inside the dialog, above the buttons.
        const QRect link = advanced.LearnMoreLink->geometry();
        QVERIFY(link.top() >= advanced.label->y());
        // QRect::bottom() is the last row inside the rectangle (top + height - 1), so the link may
        // touch the button's top edge but not overlap it.
        QVERIFY(link.bottom() < advanced.NextBtn->y());
    }
    g_fDpiScale = 1.0f;
    // French moves the source-location choice up and widens both.
    SetLanguageFlags(French);
    // Constructed while the French flags are set, so the constructor has to pick the French
    // rectangle. The same dialog is then switched to English below, which shows that
    // ApplyLanguageGeometry() also undoes the French one.
    SaveDlgClass french;
    QCOMPARE(french.defaultLoc->geometry(), QRect(90, 30, 401, 41));
    SetLanguageFlags(English);
    french.ApplyLanguageGeometry();
    QCOMPARE(french.defaultLoc->geometry(), QRect(90, 40, 281, 30));
}

void TestCorvidaneLayout::fileSizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0";
    QTest::newRow("1 MiB") << qint64(1048576) << "1";
    QTest::newRow("1.5 MiB") << qint64(1572864) << "1.5";
    // 5000000 / 1048576 is 4.768, which rounding would show as 4.77.
    QTest::newRow("cut, not rounded") << qint64(5000000) << "4.76";
    // Beyond the signed 32-bit range, and still given in MiB rather than in a larger unit.
    QTest::newRow("3 GiB") << qint64(3221225472) << "3072";
    // 50 bytes are about 0.00005 MiB. The two decimals stay, which tells a tiny file from an empty
    // one, shown as a plain "0".
    QTest::newRow("tiny") << qint64(50) << "0.00";
}

void TestCorvidaneLayout::fileSizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FormatFileSize(bytes), text);
}

void TestCorvidaneLayout::suffixesAndCopyNames()
{
    for (const char* s : {"mov", "MOV", "Mov", "mP4", "Avi", "WebM", "mts", "Ts", "dat", "3GP"})
        QVERIFY2(IsVideoSuffix(QString::fromLatin1(s)), s);
    // The whole suffix has to match: "mp4~" begins with an accepted one and is still refused, and
    // so is a name without a suffix.
    for (const char* s : {"", "txt", "mp3", "jpg", "mp4~"})
        QVERIFY2(!IsVideoSuffix(QString::fromLatin1(s)), s);
    QVERIFY(VideoFileFilter().contains(QStringLiteral("*.mov *.")));
    {
        // The program's dialog lists every letter case of a video's suffix.
        QTemporaryDir folder;
        const QStringList videos{"CLIP.MOV", "b.Mp4", "c.mts", "d.MKV"};
        for (const QString& name : videos + QStringList{"e.jpg", "f.txt"})
            QVERIFY(AgTest::WriteAll(folder.filePath(name), "x"));
        QStringList expected = videos;
        // The comparison depends on order. QStringList::sort() goes by character code, so the
        // capital of "CLIP.MOV" comes before "b.Mp4".
        expected.sort();
        QCOMPARE(AgTest::FileDialogListing(folder.path(), VideoFileFilter(), int(repair::kFileDialogOptions)),
                 expected);
    }

    QTemporaryDir dir;
    QCOMPARE(FreeCopyName(dir.path(), QStringLiteral("clip.mp4")), QStringLiteral("clip.mp4"));
    // The unnamed QFile creates an empty file and closes it at the end of the statement; an empty
    // file is enough to occupy the name.
    QFile(dir.filePath(QStringLiteral("clip.mp4"))).open(QIODevice::WriteOnly);
    // Numbering starts at 2, and the mark goes in front of the name, so the suffix stays last.
    QCOMPARE(FreeCopyName(dir.path(), QStringLiteral("clip.mp4")), QStringLiteral("Copy(2)_clip.mp4"));
    // A name already promised to an earlier file of the same save.
    QCOMPARE(FreeCopyName(dir.path(), QStringLiteral("clip.mp4"), {dir.filePath(QStringLiteral("Copy(2)_clip.mp4"))}),
             QStringLiteral("Copy(3)_clip.mp4"));
}

void TestCorvidaneLayout::playerAndHelp()
{
    // Only the copy's path is passed, after "--".
    QCOMPARE(PreviewPlayerArguments(QStringLiteral("/usr/bin/mpv"), QStringLiteral("-x.mp4")),
             QStringList({QStringLiteral("--really-quiet"), QStringLiteral("--"), QStringLiteral("-x.mp4")}));
    // The first three arguments are the player's own switches and are not compared. The path with
    // a space must remain a single argument.
    QCOMPARE(PreviewPlayerArguments(QStringLiteral("/usr/bin/ffplay"), QStringLiteral("/a b.mov")).mid(3),
             QStringList({QStringLiteral("--"), QStringLiteral("/a b.mov")}));

    auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
    settings->setValue(QStringLiteral("HelpSite"), QStringLiteral("https://help.example.org/"));
    // HelpPageUrl() is given only a topic and a language, so the site can reach it only through
    // the stored setting, which is written out before the call.
    platform::SyncSettings(*settings);
    QCOMPARE(HelpPageUrl(QStringLiteral("adding-files-for-repair"), German),
             QStringLiteral("https://help.example.org/help/veltran-corvidane-6-windows-standard-de-adding-files-for-"
                            "repair.html"));
    // A setting that is not https is not used; no language is English.
    settings->setValue(QStringLiteral("HelpSite"), QStringLiteral("file:///etc"));
    platform::SyncSettings(*settings);
    QVERIFY(HelpPageUrl(QStringLiteral("x"), 11).startsWith(QStringLiteral("https://")));
    QVERIFY(HelpPageUrl(QStringLiteral("x"), 11).endsWith(QStringLiteral("-en-x.html")));
    // Stored settings outlive this test, so the entry is taken out again.
    settings->remove(QStringLiteral("HelpSite"));
    platform::SyncSettings(*settings);
}

void TestCorvidaneLayout::pictureFolders()
{
    QCOMPARE(PictureFolder(1.0f), QStringLiteral("96-DPI"));
    // A scale between two steps takes the lower folder: 1.1 stays with 96-DPI and 1.4 with
    // 125-DPI.
    QCOMPARE(PictureFolder(1.1f), QStringLiteral("96-DPI"));
    QCOMPARE(PictureFolder(1.25f), QStringLiteral("125-DPI"));
    QCOMPARE(PictureFolder(1.4f), QStringLiteral("125-DPI"));
    QCOMPARE(PictureFolder(1.75f), QStringLiteral("144-DPI"));
    // Every picture a sheet names is among the resources, in each folder.
    g_fDpiScale = 1.75f;
    VideoRepairWindow w;
    QStringList missing;
    QList<QWidget*> all = w.findChildren<QWidget*>();
    for (QWidget* widget : all) {
        const QString sheet = widget->styleSheet();
        // A sheet can name several pictures, so the search resumes just after each "url(".
        for (int at = sheet.indexOf(QLatin1String("url(")); at >= 0;
             at = sheet.indexOf(QLatin1String("url("), at + 4)) {
            // The text between the brackets, taken as it stands. In "image:url(:/a.png)" the match
            // is at 6 and the bracket closes at 17, so 17 - 6 - 4 = 7 characters are taken from
            // position 10: ":/a.png".
            const QString url = sheet.mid(at + 4, sheet.indexOf(QLatin1Char(')'), at) - at - 4);
            // Existing is not enough: a file that does not decode as a picture gives a null
            // QImage. Failures are collected, so one run names them all.
            if (!QFileInfo::exists(url) || QImage(url).isNull())
                missing << widget->objectName() + QStringLiteral(": ") + url;
        }
    }
    // Set back before the check, because a failing QVERIFY2 returns from the function at once.
    g_fDpiScale = 1.0f;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

} // namespace tst_corvidane_layout

// The dialogs and the window need the application object this main creates. The .moc is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(tst_corvidane_layout::TestCorvidaneLayout)
#include "tst_corvidane_layout.moc"
