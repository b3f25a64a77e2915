// Where the main window and its floating windows go: the fit of the scale to
// the screen and the placement arithmetic, as tables of cases.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/ShellGeometry.h"
#include "recovery/ui/main/ShellSupport.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QtTest>

namespace tst_mainwindow_geometry {

using namespace ShellGeometry;

} // namespace tst_mainwindow_geometry
// Checks pure arithmetic without opening a window. Each table row gives a scale, a screen and a
// window frame and is compared with what ShellGeometry returns; the remaining cases do the same
// for ShellSupport's popup sizes, language codes and ticket address. A function ending in _data
// fills the table, and its namesake then runs once for each row. Only languageCodes touches shared
// state, the language flags in gApp, and it clears them when it ends. The metatype is declared
// outside the namespace because Qt requires that macro at global scope, and without it a vector of
// floats could not be a table column.
Q_DECLARE_METATYPE(std::vector<float>)
namespace tst_mainwindow_geometry {

class TestMainWindowGeometry : public QObject {
    Q_OBJECT
private slots:
    void fitScale_data()
    {
        // The steps column lists the scales tried after the starting one, ending with the scale
        // that is kept, so an empty list means the starting scale stays. The window column is only
        // read when there are steps.
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<std::vector<float>>("steps");
        QTest::addColumn<QSize>("window");
        QTest::newRow("1.0 never changes, even on a tiny screen") << 1.0f << QSize(640, 480) << std::vector<float>{}
                                                                  << QSize();
        // Sizes are cut to whole pixels: 1050 x 690 at 1.25 is 1312.5 x 862.5 and gives 1312 x
        // 862. At 1.75 the height of 1207 exceeds 1040. At 1.5 it is 1035, which fits alone but
        // not with the room kept below the window, so the search goes on to 1.25.
        QTest::newRow("2.0 on 1920x1040 stops at 1.25")
            << 2.0f << QSize(1920, 1040) << std::vector<float>{1.75f, 1.5f, 1.25f} << QSize(1312, 862);
        QTest::newRow("1.5 fits 2560x1400") << 1.5f << QSize(2560, 1400) << std::vector<float>{} << QSize();
        QTest::newRow("1.5 on 1920x1040: height with 135 below is too much")
            << 1.5f << QSize(1920, 1040) << std::vector<float>{1.25f} << QSize(1312, 862);
        QTest::newRow("1.25 fits 1920x1040") << 1.25f << QSize(1920, 1040) << std::vector<float>{} << QSize();
        QTest::newRow("1.25 on 1366x728 falls to 1.0")
            << 1.25f << QSize(1366, 728) << std::vector<float>{1.0f} << QSize(1050, 690);
        // The height of 862 would fit into 1200 easily. The width needs 1312 + 30 = 1342 and only
        // 1330 is there, so this row fails on the width rule alone.
        QTest::newRow("width decides: 1.25 on 1330x1200")
            << 1.25f << QSize(1330, 1200) << std::vector<float>{1.0f} << QSize(1050, 690);
        QTest::newRow("exactly fitting width: 1312+30") << 1.25f << QSize(1342, 975) << std::vector<float>{} << QSize();
        // An empty available area fits nothing, yet the search ends at 1.0 and does not go below
        // it.
        QTest::newRow("no screen: steps down to 1.0")
            << 1.5f << QSize(0, 0) << std::vector<float>{1.25f, 1.0f} << QSize(1050, 690);
    }
    void fitScale()
    {
        QFETCH(float, scale);
        QFETCH(QSize, available);
        QFETCH(std::vector<float>, steps);
        QFETCH(QSize, window);
        const std::vector<FitStep> got = FitScaleSteps(scale, QSize(1050, 690), available);
        // QCOMPARE leaves the function when it fails, so the loop below never reads past the end
        // of got.
        QCOMPARE(got.size(), steps.size());
        for (size_t i = 0; i < steps.size(); ++i)
            QCOMPARE(got[i].scale, steps[i]);
        if (!got.empty())
            QCOMPARE(got.back().window, window);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("dpi");
        QTest::addColumn<QPoint>("panel");     // start-up and window-state placement
        QTest::addColumn<QPoint>("bar");       // docked action bar (panel 180 wide, button 95)
        QTest::addColumn<QPoint>("resultBar"); // result page's bar at the window's x
        QTest::addColumn<int>("panelHeight");  // after a resize
        // At scale s the panel starts 10 + 40s + 28s below the window's top, and its height is the
        // window's height less 120s. The bars stand 70s above the bottom edge, or 90s when the
        // window is maximized. The bar's 47 is half of the 95 pixel round button in whole numbers.
        const QRect screen(0, 0, 1920, 1040);
        // x + (1050-180)/2 - 12 - 47 + 180 = x + 556; y + 690 - 70
        QTest::newRow("normal, 1.0") << QRect(100, 50, 1050, 690) << false << screen << 1.0f << true
                                     << QPoint(100, 50 + 10 + 40 + 28) << QPoint(656, 670) << QPoint(100 + 525 - 47, 670)
                                     << 570;
        QTest::newRow("maximized, 1.0: panel flush, bar 90 up")
            << QRect(0, 0, 1920, 1040) << true << screen << 1.0f << true << QPoint(0, 78)
            << QPoint((1920 - 180) / 2 - 12 - 47 + 180, 950) << QPoint(960 - 47, 950) << 920;
        // The window's top at 0 lies above the available area, which starts at 40. The positions
        // are therefore counted from 40: the panel at 40 + 78 = 118, the bars at 40 + 690 - 70 =
        // 660.
        QTest::newRow("taskbar on top, window at 0: clamped to 40")
            << QRect(100, 0, 1050, 690) << false << QRect(0, 40, 1920, 1000) << 1.0f << true << QPoint(100, 118)
            << QPoint(656, 660) << QPoint(578, 660) << 570;
        // With DPI resizing on and a scale other than 1.0 the top is not clamped, so the panel is
        // at 0 + 95. Here 70 x 1.25 is 87.5, and the two bars round it differently: the docked one
        // uses 88 and the result page's one 87.
        QTest::newRow("taskbar on top, DPI on at 1.25: window's own y")
            << QRect(100, 0, 1312, 862) << false << QRect(0, 40, 1920, 1000) << 1.25f << true
            << QPoint(100, 0 + 10 + 50 + 35) << QPoint(100 + (1312 - 180) / 2 - 12 - 47 + 180, 862 - 88)
            << QPoint(100 + 656 - 47, 862 - 87) << 862 - 862 + 712;
        QTest::newRow("taskbar on top, DPI off at 1.25: clamped")
            << QRect(100, 0, 1312, 862) << false << QRect(0, 40, 1920, 1000) << 1.25f << false
            << QPoint(100, 40 + 95) << QPoint(100 + 566 - 12 - 47 + 180, 40 + 862 - 88)
            << QPoint(100 + 656 - 47, 40 + 862 - 87) << 712;
        QTest::newRow("1.5 normal: bar H-105 below the top")
            << QRect(10, 20, 1575, 1035) << false << screen << 1.5f << true << QPoint(10, 20 + 10 + 60 + 42)
            << QPoint(10 + (1575 - 180) / 2 - 12 - 47 + 180, 20 + 1035 - 105) << QPoint(10 + 787 - 47, 20 + 930)
            << 1035 - 180;
        QTest::newRow("1.5 maximized: bar H-135")
            << QRect(0, 0, 1920, 1040) << true << screen << 1.5f << true << QPoint(0, 112)
            << QPoint((1920 - 180) / 2 - 12 - 47 + 180, 1040 - 135) << QPoint(960 - 47, 905) << 1040 - 180;
    }
    void placement()
    {
        QFETCH(QRect, frame);
        QFETCH(bool, maximized);
        QFETCH(QRect, available);
        QFETCH(float, scale);
        QFETCH(bool, dpi);
        WindowFacts f;
        f.frame = frame;
        f.maximized = maximized;
        f.available = available;
        f.scale = scale;
        f.resizeForDpi = dpi;
        f.panelWidth = 180;
        f.roundButtonWidth = 95;
        // QTEST compares the result with the column of that name in the current row, which is why
        // these four columns are not fetched above.
        QTEST(NavigationPanelPos(f, true), "panel");
        QTEST(ActionBarPos(f), "bar");
        QTEST(ResultActionBarPos(f, frame.x()), "resultBar");
        QTEST(ResizedPanelHeight(f), "panelHeight");
        // After a resize too the panel stands inside the window, at its left edge.
        QCOMPARE(ResizedPanelPos(f).x(), frame.x());
        // Dragging on other pages centres the bar right of the panel, as docking does.
        QCOMPARE(DragActionBarPos(f, frame.x()).x(), ActionBarPos(f).x());
    }

    void drag_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("dpi");
        QTest::addColumn<QPoint>("mouse");
        QTest::addColumn<QPoint>("expected");
        // The window follows the mouse less the point where it was grabbed, (100, 20): 500 - 100 =
        // 400 and 5 - 20 = -15. The negative top becomes 0 at scale 1.0 or with DPI resizing off,
        // the same condition under which the placement rows clamp.
        QTest::newRow("up past the top at 1.0 stops at 0") << 1.0f << true << QPoint(500, 5) << QPoint(400, 0);
        QTest::newRow("up past the top at 1.5 with DPI on goes on") << 1.5f << true << QPoint(500, 5) << QPoint(400, -15);
        QTest::newRow("up past the top at 1.5 with DPI off stops") << 1.5f << false << QPoint(500, 5) << QPoint(400, 0);
        QTest::newRow("ordinary move") << 1.0f << true << QPoint(700, 300) << QPoint(600, 280);
    }
    void drag()
    {
        QFETCH(float, scale);
        QFETCH(bool, dpi);
        QFETCH(QPoint, mouse);
        WindowFacts f;
        f.scale = scale;
        f.resizeForDpi = dpi;
        QTEST(DraggedWindowPos(f, mouse, QPoint(100, 20)), "expected");
    }

    void centre()
    {
        // The window is centred and then raised by 25: (1920 - 1050) / 2 = 435 and (1080 - 690) /
        // 2 - 25 = 170. The second case has odd remainders, 229 / 2 = 114 and 333 / 2 = 166, and a
        // screen that starts at x 1920, whose offset has to be added.
        QCOMPARE(CenteredPos(QRect(0, 0, 1920, 1080), QSize(1050, 690)), QPoint(435, 170));
        QCOMPARE(CenteredPos(QRect(1920, 0, 1280, 1024), QSize(1051, 691)), QPoint(1920 + 114, 166 - 25));
    }

    // The More Tools popup grows from the corner: full width after 10 ticks,
    // full height after 13 at scale 1.
    void moreToolsGrowth()
    {
        // Each tick adds 50 pixels both ways until a side reaches its limit. The width stops at
        // 500 with index 9; the height is 600 at index 11 and would be 650 at index 12 but is held
        // at 610. At 1.5 both limits grow by half and the number of ticks stays 13, so the step
        // grows with the scale.
        const std::vector<QSize> one = ShellSupport::MoreToolsGrowth(1.0f);
        QCOMPARE(one.size(), size_t(13));
        QCOMPARE(one[0], QSize(50, 50));
        QCOMPARE(one[9], QSize(500, 500));
        QCOMPARE(one[11], QSize(500, 600));
        QCOMPARE(one[12], QSize(500, 610));
        const std::vector<QSize> big = ShellSupport::MoreToolsGrowth(1.5f);
        QCOMPARE(big.back(), QSize(750, 915));
        QCOMPARE(big.size(), size_t(13));
    }

    void languageCodes_data()
    {
        QTest::addColumn<int>("language"); // index into the flags below, -1 English
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("help");
        // The two codes are separate sets and cannot be derived from each other: Japanese is JA
        // and jp, Dutch is DU and nl, Brazilian Portuguese is BR and pt.
        QTest::newRow("English") << -1 << "EN" << "en";
        QTest::newRow("German") << 0 << "DE" << "de";
        QTest::newRow("Japanese") << 4 << "JA" << "jp";
        QTest::newRow("Dutch") << 8 << "DU" << "nl";
        QTest::newRow("Brazilian Portuguese") << 9 << "BR" << "pt";
        QTest::newRow("Hindi") << 7 << "HI" << "hi";
    }
    void languageCodes()
    {
        QFETCH(int, language);
        uint8_t* flags[] = {&gApp.bLangDE, &gApp.bLangFR, &gApp.bLangIT, &gApp.bLangES, &gApp.bLangJA,
                            &gApp.bLangCN, &gApp.bLangKO, &gApp.bLangHI, &gApp.bLangDU, &gApp.bLangBR};
        // All ten flags are written for each row, so exactly one is set, or none for -1, whatever
        // the row before left behind.
        for (int i = 0; i < 10; ++i)
            *flags[i] = i == language;
        QTEST(ShellSupport::LanguageKeyPrefix(), "prefix");
        QTEST(ShellSupport::HelpLanguageCode(), "help");
        // The flags belong to the global gApp, and a language left set would carry over to later
        // cases.
        for (uint8_t* f : flags)
            *f = 0;
    }

    void ticketUrl()
    {
        using ShellSupport::SupportTicketUrl;
        // The type and the size stay unset on purpose of the comparison below: their keys still
        // appear, with empty values. The device name is given as a full path, and only its last
        // component may reach the address, so no folder names of the user are sent.
        ShellSupport::TicketFields f;
        f.os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
        f.scanType = QStringLiteral("Deep Scan");
        f.deviceName = QStringLiteral("/home/anna/private/disk.img");
        f.fileSystem = QStringLiteral("NTFS");
        const QUrl url = SupportTicketUrl(QStringLiteral("https://support.example.org/ticket"), f);
        // FullyDecoded turns the percent escapes back into characters, so the expected text can be
        // written with plain spaces.
        QCOMPARE(url.toString(QUrl::FullyDecoded),
                 QStringLiteral("https://support.example.org/ticket?os=Debian GNU/Linux 12 (bookworm)&scantype=Deep "
                                "Scan&devicetype=&devicename=disk.img&devicesize=&filesystem=NTFS"));
        // Other schemes and empty links give no address at all.
        QVERIFY(SupportTicketUrl(QStringLiteral("file:///etc/passwd"), f).isEmpty());
        QVERIFY(SupportTicketUrl(QStringLiteral("javascript:alert(1)"), f).isEmpty());
        QVERIFY(SupportTicketUrl(QString(), f).isEmpty());
        // Long names are cut at a character boundary within 31 bytes.
        QCOMPARE(ShellSupport::Utf8Prefix(QString::fromUtf8("\xc3\xa4\xc3\xa4\xc3\xa4"), 5).size(), 4);
        // One byte per letter fills the limit exactly. In the check before, five bytes would hold
        // two of the two-byte letters and half of the third, which is dropped whole, leaving 4.
        QCOMPARE(ShellSupport::Utf8Prefix(QString(40, QLatin1Char('x')), 31).size(), 31);
    }
};

} // namespace tst_mainwindow_geometry

// The macro supplies main and the application object. The .moc include after it is needed because
// a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_mainwindow_geometry::TestMainWindowGeometry)
#include "tst_mainwindow_geometry.moc"
