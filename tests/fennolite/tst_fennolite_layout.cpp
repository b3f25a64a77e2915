// The photo repair program's layout data: geometry per language and scale,
// the picture-folder rules, the style sheets, the start-up scale.
#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/PhotoRepairState.h"

#include <QtTest>

namespace tst_fennolite_layout {

using namespace fennolite;

// Checks the layout functions as plain calls that take a language, a scale, a widget name or a
// folder and give back rectangles, folder names, sheet text and numbers, without building a
// window. Qt Test runs the function ending in _data to fill a table, then the function of the same
// name once per row, which fetches the columns by name and compares. The sheet texts are computed
// while their table is filled; the other cases call the tested code in the test body. Apart from
// one sheet row, the expected values are written out, so an intended change to a covered rectangle
// or sheet must be made here too.
class TestFennoliteLayout : public QObject {
    Q_OBJECT
private slots:
    void geometry_data();
    void geometry();
    void dpiRules_data();
    void dpiRules();
    void styleSheets_data();
    void styleSheets();
    void startupScale_data();
    void startupScale();
    void sizeText_data();
    void sizeText();
};

void TestFennoliteLayout::geometry_data()
{
    QTest::addColumn<QString>("language");
    // A column takes and returns exactly its own type, so the rows write 1.0f: a plain 1.0 is a
    // double and would not fit.
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("widget"); // "window" for the window's size
    QTest::addColumn<QRect>("rect");
    QTest::newRow("window 1.0") << "EN" << 1.0f << "window" << QRect(0, 0, 850, 600);
    // Sizes are cut to whole pixels, not rounded: 850 x 1.25 = 1062.5 gives 1062. Only the size of
    // a "window" row is compared; its 0, 0 corner is filler.
    QTest::newRow("window 1.25") << "EN" << 1.25f << "window" << QRect(0, 0, 1062, 750);
    QTest::newRow("window 1.75: 850 x 1.75 = 1487") << "EN" << 1.75f << "window" << QRect(0, 0, 1487, 1050);
    // Position and size are both scaled and cut down: 510 x 1.25 = 637.5 gives 637, and 101 x 1.25
    // = 126.25 gives 126. The pictures test demands the same 126 x 40 of the 120-DPI Add picture,
    // so the two must change together.
    QTest::newRow("EN AddFilesBtnN 1.25") << "EN" << 1.25f << "AddFilesBtnN" << QRect(18, 637, 126, 40);
    QTest::newRow("DE AddFilesBtnN") << "DE" << 1.0f << "AddFilesBtnN" << QRect(17, 510, 101, 32);
    QTest::newRow("DU SaveRepairBtn") << "DU" << 1.0f << "SaveRepairBtn" << QRect(610, 530, 220, 32);
    QTest::newRow("DE SaveRepairBtn") << "DE" << 1.0f << "SaveRepairBtn" << QRect(630, 530, 202, 32);
    QTest::newRow("KO label_4") << "KO" << 1.0f << "label_4" << QRect(320, 7, 201, 20);
    QTest::newRow("BR label_7") << "BR" << 1.0f << "label_7" << QRect(22, 100, 760, 38);
    QTest::newRow("JA same as EN elsewhere") << "JA" << 1.0f << "StartRepairFilesBtnN" << QRect(720, 530, 117, 32);
    // A code without its own table must fall back to the English one; an empty table would end in
    // the QFAIL of geometry().
    QTest::newRow("unknown: EN") << "XX" << 1.0f << "label_2" << QRect(45, 227, 55, 20);
    // A one-pixel line must survive scaling: 1 x 1.75 is cut to 1, neither 0 nor 2.
    QTest::newRow("separator at 1.75") << "EN" << 1.75f << "SeperateLbl" << QRect(99, 64, 1, 49);
    QTest::newRow("More Tools at 1.5") << "EN" << 1.5f << "MoreToolsBtn" << QRect(1200, 60, 30, 30);
}

// The language alone picks the table; ScaleRect then applies the scale to the row found. "window"
// stands for no widget, so MainWindowSize answers it before the search.
void TestFennoliteLayout::geometry()
{
    QFETCH(QString, language);
    QFETCH(float, scale);
    QFETCH(QString, widget);
    QFETCH(QRect, rect);
    if (widget == QLatin1String("window")) {
        QCOMPARE(MainWindowSize(scale), rect.size());
        return;
    }
    const MainGeometry table = MainWindowGeometry(language);
    for (const GeoRow& row : table)
        if (widget == QLatin1String(row.widget)) {
            QCOMPARE(ScaleRect(row, scale), rect);
            return;
        }
    // Without this, a misspelt or dropped widget would pass with nothing compared.
    QFAIL("no such row");
}

// Two rules turn a scale into a picture folder, an empty string meaning none. They agree at 1.0,
// 1.25, 1.5, 1.75 and 3.0 and differ at 1.1, 2.25 and 0.75, so one cannot stand in for the other.
void TestFennoliteLayout::dpiRules_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("range");
    QTest::newRow("1.0") << 1.0f << "96-DPI"
                         << "96-DPI";
    QTest::newRow("1.1") << 1.1f << ""
                         << "144-DPI";
    QTest::newRow("1.25") << 1.25f << "120-DPI"
                          << "120-DPI";
    QTest::newRow("1.5") << 1.5f << "144-DPI"
                         << "144-DPI";
    QTest::newRow("1.75") << 1.75f << "144-DPI"
                          << "144-DPI";
    QTest::newRow("2.25") << 2.25f << "144-DPI"
                          << "";
    QTest::newRow("3.0") << 3.0f << "144-DPI"
                         << "144-DPI";
    QTest::newRow("0.75") << 0.75f << ""
                          << "144-DPI";
}

void TestFennoliteLayout::dpiRules()
{
    QFETCH(float, scale);
    QFETCH(QString, step);
    QFETCH(QString, range);
    QCOMPARE(StepRuleFolder(scale), step);
    QCOMPARE(RangeRuleFolder(scale), range);
}

void TestFennoliteLayout::styleSheets_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");
    // Sheets are compared character by character, so spaces and the capital P of "Pressed" count.
    QTest::newRow("About twin names itself")
        << MainWindowStyleSheet(QStringLiteral("AbutBtn_2"), QStringLiteral("120-DPI"))
        << "QPushButton#AbutBtn_2{ image: url(:/images/120-DPI/info 1.bmp);border: none;}QPushButton#AbutBtn_2:hover{"
           "image: url(:/images/120-DPI/info 2.bmp);border: none;}QPushButton#AbutBtn_2:Pressed {image: "
           "url(:/images/120-DPI/info 2.bmp);border: none;}";
    QTest::newRow("Add at 120 DPI shows the Add picture")
        << MainWindowStyleSheet(QStringLiteral("AddFilesBtnN"), QStringLiteral("120-DPI"))
        << "QPushButton#AddFilesBtnN{image: url(:/images/120-DPI/add 1.png);border: none;}QPushButton#AddFilesBtnN:"
           "Pressed {image: url(:/images/120-DPI/add 2.png);border: none;}";
    // These selectors are bare QPushButton rules, so the sheet belongs on the button itself; on a
    // parent it would style every push button below it.
    QTest::newRow("144-DPI names no object")
        << MainWindowStyleSheet(QStringLiteral("CloseBtn_2"), QStringLiteral("144-DPI"))
        << "QPushButton:enabled {border-image: url(:/images/144-DPI/close_2.png);}QPushButton:hover { border-image: "
           "url(:/images/144-DPI/close.png);}QPushButton:Pressed { border-image: url(:/images/144-DPI/close_1.png);}";
    // Both sides come from the function, so this pins that the two sheets are equal, not their
    // wording.
    QTest::newRow("thumbnail box shares the check-box sheet")
        << MainWindowStyleSheet(QStringLiteral("ThumbChkbx"), QStringLiteral("96-DPI"))
        << MainWindowStyleSheet(QStringLiteral("checkBox1"), QStringLiteral("96-DPI"));
    QTest::newRow("no folder: no sheet") << MainWindowStyleSheet(QStringLiteral("HelpBtn"), QString()) << "";
    QTest::newRow("Add file EN 1.0") << AddFileButtonSheet(QStringLiteral("EN"), 1.0f)
                                     << "QPushButton:enabled {border-image: url(:/images/96-DPI/Add fileEN.png);}"
                                        "QPushButton:hover { border-image: url(:/images/96-DPI/Add file hotEN.png);}"
                                        "QPushButton:pressed {border-image: url(:/images/96-DPI/Add filepressEN.png)}";
    QTest::newRow("Add file KO 1.25") << AddFileButtonSheet(QStringLiteral("KO"), 1.25f)
                                      << "QPushButton:enabled {border-image: url(:/images/Korean/120-DPI/Add "
                                         "fileKO.png);}QPushButton:hover { border-image: url(:/images/Korean/120-DPI/"
                                         "Add file hotKO.png);}QPushButton:pressed {border-image: url(:/images/"
                                         "Korean/120-DPI/Add filepressKO.png)}";
    // The German pictures carry GR in their names though the language code is DE. The search
    // result becomes "yes" or "no" to fit the string columns.
    QTest::newRow("Add file DE says GR") << QString(
        AddFileButtonSheet(QStringLiteral("DE"), 1.75f).contains(QStringLiteral("144-DPI/Add fileGR.png")) ? "yes"
                                                                                                           : "no")
                                         << "yes";
    // 1.1 has no folder under the step rule, and the sheet is empty to match.
    QTest::newRow("Add file at 1.1: none") << AddFileButtonSheet(QStringLiteral("EN"), 1.1f) << "";
    QTest::newRow("no Cancel picture named anywhere")
        << QString(MainWindowPictureNames().filter(QStringLiteral("Cancel")).isEmpty() ? "none" : "some") << "none";
}

void TestFennoliteLayout::styleSheets()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    QCOMPARE(sheet, expected);
}

void TestFennoliteLayout::startupScale_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("fontDpi");
    QTest::addColumn<float>("fitted"); // the scale once the window has to fit the same area
    QTest::newRow("96 DPI") << 96.0 << 1920 << 1080 << 1.0f << "96" << 1.0f;
    // 1275 x 900 is exactly 850 x 600 at 1.5: a screen just as large as the window is room enough.
    QTest::newRow("144 DPI, room") << 144.0 << 1275 << 900 << 1.5f << "144" << 1.5f;
    // 1.5 would need a height of 900, more than 800, so the scale drops a step to 1.25, where 1062
    // x 750 fits.
    QTest::newRow("144 DPI, 1280 x 800") << 144.0 << 1280 << 800 << 1.25f << "120" << 1.25f;
    QTest::newRow("120 DPI") << 120.0 << 1366 << 768 << 1.25f << "120" << 1.25f;
    QTest::newRow("100 DPI of an X server") << 100.0 << 1920 << 1080 << 1.0f << "96" << 1.0f;
    // 130 / 96 = 1.354 goes down to the quarter step 1.25, and the font follows the step (1.25 x
    // 96 = 120), not the screen's 130.
    QTest::newRow("130 DPI") << 130.0 << 1920 << 1080 << 1.25f << "120" << 1.25f;
    // 168 DPI asks for 1.75, but even 1.25 needs 1062 x 750 on a 1024 x 700 screen, so 1.0 is
    // left.
    QTest::newRow("168 DPI small screen") << 168.0 << 1024 << 700 << 1.0f << "96" << 1.0f;
    QTest::newRow("72 DPI fits") << 72.0 << 1024 << 768 << 0.75f << "72" << 0.75f;
    // At 0.75 the window is still 637 pixels wide, more than 600, and the answer is 1.0 rather
    // than something smaller. 1.0 is thus the fallback even where 850 x 600 does not fit either.
    QTest::newRow("72 DPI does not fit") << 72.0 << 600 << 400 << 1.0f << "96" << 1.0f;
}

// The fit check gets the scale the DPI asks for, cut to quarters (168 DPI gives 1.75), so it has
// to do the shrinking itself. Below 96 DPI it gets the row's expected scale instead.
void TestFennoliteLayout::startupScale()
{
    QFETCH(double, dpi);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(float, scale);
    QFETCH(QString, fontDpi);
    QFETCH(float, fitted);
    QCOMPARE(StartupScale(dpi, width, height), scale);
    QCOMPARE(FontDpiText(scale), fontDpi);
    // The screen fit shrinks a window that is too large for its screen.
    QCOMPARE(FitToScreenScale(float(dpi / 96.0) >= 1.0f ? std::floor(float(dpi / 96.0) * 4.0f) / 4.0f : scale, width,
                              height),
             fitted);
}

void TestFennoliteLayout::sizeText_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << qint64(0) << "0";
    // 900 / 1024 = 0.88 must show as 1, and 1,000,000 / 1024 = 976.6 as 977; cutting the fraction
    // off would give 0 and 976.
    QTest::newRow("900") << qint64(900) << "1";
    QTest::newRow("1,000,000") << qint64(1000000) << "977";
    QTest::newRow("1,500,000") << qint64(1500000) << "1465";
    // The cast comes before the shift because 3 x 2^30 does not fit in a 32-bit int.
    QTest::newRow("3 GiB") << (qint64(3) << 30) << "3145728";
}

void TestFennoliteLayout::sizeText()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(FormatSizeKB(bytes), text);
}

} // namespace tst_fennolite_layout

// No GUI application is created, so a case added here must not build widgets or pixmaps.
QTEST_GUILESS_MAIN(tst_fennolite_layout::TestFennoliteLayout)
#include "tst_fennolite_layout.moc"
