// The colour, sheet and size tables of the shared buttons, tiles, gauge and
// size editor, checked through the widgets that use them: each row names a
// theme (and mode, value or language) and what the widget must then show.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/widgets/EditSizeWidget.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

namespace tst_widgets_control_tables {

namespace {

// A gauge that keeps the pens and font its drawing steps used.
class ProbeGauge : public QRoundProgressBar {
public:
    // The outline width of 14 lies outside the 3 to 8 that gaugeLineWidth expects, so a width
    // passed through unchanged would show up there.
    ProbeGauge()
    {
        resize(95, 95);
        setBarStyle(StyleLine);
        setOutlinePenWidth(14);
        setDecimals(0);
    }
    // These hold what the latest Paint() recorded and are default-constructed before the first
    // one.
    QPen ringPen, arcPen, textPen;
    QFont textFont;

    // render() paints synchronously and needs no visible window, so the recorded pens are ready
    // when this returns. The image is never filled or looked at; it only gives the painter a
    // target.
    void Paint()
    {
        QImage image(size(), QImage::Format_ARGB32);
        render(&image);
    }

protected:
    // The three overrides run the real step first and then read the painter, so they record the
    // pen that step left behind. This works only while the base steps leave their pen set; if one
    // restored the painter before returning, the pen from before the step would be recorded.
    void paintBase(QPainter& painter, const QRectF& rect) override
    {
        QRoundProgressBar::paintBase(painter, rect);
        ringPen = painter.pen();
    }
    void paintValue(QPainter& painter, const QRectF& rect, double value, double arc) override
    {
        QRoundProgressBar::paintValue(painter, rect, value, arc);
        arcPen = painter.pen();
    }
    void paintText(QPainter& painter, const QRectF& rect, double diameter, double value) override
    {
        QRoundProgressBar::paintText(painter, rect, diameter, value);
        textPen = painter.pen();
        textFont = painter.font();
    }
};

// Tests recognise it by isValid(), which is false for a default-constructed QColor.
const QColor kPainterPen; // no colour set: the painter's own pen is kept

// Every code other than 1 and 2 gives Rainbow, 0 included. The sheet rows for theme 0 are marked
// exact and so do not come through here.
QString Folder(int theme)
{
    return theme == 1 ? QStringLiteral("Light") : theme == 2 ? QStringLiteral("Dark") : QStringLiteral("Rainbow");
}

// A sheet written in the Dark theme's words, for another theme's folder.
QString ForTheme(QString darkSheet, int theme)
{
    // The sheet is taken by value, so the replacement changes a copy and the row's text stays as
    // it was. For theme 1, ":/images/Res/Dark/img_Info.png" becomes
    // ":/images/Res/Light/img_Info.png"; for theme 2 the text comes out unchanged.
    return darkSheet.replace(QLatin1String("/Res/Dark/"), QStringLiteral("/Res/%1/").arg(Folder(theme)));
}

// The tooltip rule that ends the tile, pencil, cancel and apply sheets. It has no folder in it, so
// it reads the same for the three themes.
const char* kTip = "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}";

} // namespace

// The tests share one pattern: put the theme and other settings into the global gApp, build the
// widget, then read what it shows. The settings have to be in place before the widget is built or
// painted.
class TestWidgetsControlTables : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once, ahead of the data functions. sheets_data copies entries 110 to 112
    // of gApp.strStyleSheets into its rows, so the list sheets have to be built by then.
    void initTestCase()
    {
        gApp.fScaleFactor = 1.0f;
        ScrollBarStyleSheet builder; // the shared list sheets
    }
    // Runs before each row and undoes what the previous one left in gApp. The theme code is not
    // reset, so a test has to set its own, as all six here do.
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nProgressColour = 2;
        gApp.bLangES = gApp.bLangIT = gApp.bLangDE = 0;
        gApp.bRestoredSource = gApp.bResultRootShown = 0;
    }
    void gaugeColours_data();
    void gaugeColours();
    void gaugeArcGradient_data();
    void gaugeArcGradient();
    void gaugeLineWidth_data();
    void gaugeLineWidth();
    void gaugeTextSize_data();
    void gaugeTextSize();
    void tileTextColour_data();
    void tileTextColour();
    void sheets_data();
    void sheets();
};

// In theme 3 the colours depend on the mode, and mode 31 is the row where ring and text differ. In
// themes 1 and 2 the mode makes no difference: Dark gives the same grey for 14 and 99, Light the
// same pair for 31 and 0.
void TestWidgetsControlTables::gaugeColours_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("ring");
    QTest::addColumn<QColor>("text");
    QTest::newRow("Vibrant 14") << 3 << 14 << QColor(222, 243, 255) << QColor(222, 243, 255);
    QTest::newRow("Vibrant 15") << 3 << 15 << QColor(200, 216, 255) << QColor(200, 216, 255);
    QTest::newRow("Vibrant 16") << 3 << 16 << QColor(209, 249, 252) << QColor(209, 249, 252);
    QTest::newRow("Vibrant 17") << 3 << 17 << QColor(192, 217, 154) << QColor(192, 217, 154);
    QTest::newRow("Vibrant 24") << 3 << 24 << QColor(62, 92, 155) << QColor(62, 92, 155);
    QTest::newRow("Vibrant 27") << 3 << 27 << QColor(188, 216, 190) << QColor(188, 216, 190);
    QTest::newRow("Vibrant 31") << 3 << 31 << QColor(188, 216, 190) << QColor(186, 255, 255);
    QTest::newRow("Vibrant, mode without colours") << 3 << 20 << kPainterPen << kPainterPen;
    QTest::newRow("Dark 14") << 2 << 14 << QColor(181, 181, 181) << QColor(181, 181, 181);
    QTest::newRow("Dark, any mode") << 2 << 99 << QColor(181, 181, 181) << QColor(181, 181, 181);
    QTest::newRow("Light 31") << 1 << 31 << QColor(100, 100, 100) << QColor(0, 0, 0);
    QTest::newRow("Light 0") << 1 << 0 << QColor(100, 100, 100) << QColor(0, 0, 0);
    QTest::newRow("unknown theme") << 0 << 14 << kPainterPen << kPainterPen;
}

void TestWidgetsControlTables::gaugeColours()
{
    QFETCH(int, theme);
    QFETCH(int, mode);
    QFETCH(QColor, ring);
    QFETCH(QColor, text);
    // Set before the gauge exists, so that construction, SetColorMode() and painting see the same
    // theme.
    gApp.nThemeCode = uint8_t(theme);
    ProbeGauge gauge;
    gauge.SetColorMode(mode);
    gauge.setValue(37);
    gauge.Paint();
    // A fresh painter's pen is black.
    QCOMPARE(gauge.ringPen.color(), ring.isValid() ? ring : QColor(Qt::black));
    QCOMPARE(gauge.ringPen.capStyle(), Qt::RoundCap);
    QCOMPARE(gauge.ringPen.joinStyle(), Qt::BevelJoin);
    // Whole pens are compared here, brush and width included, because a colour alone would not
    // prove that the pen was left untouched.
    if (!text.isValid())
        QCOMPARE(gauge.textPen, gauge.arcPen); // the text keeps the pen the arc left
    else
        QCOMPARE(gauge.textPen.color(), text);
}

// Codes 0 and 7 sit just outside the range 1 to 6 on either side and expect no gradient.
void TestWidgetsControlTables::gaugeArcGradient_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("stops"); // empty: the arc keeps the ring's pen
    QTest::newRow("1") << 1 << QStringList{"#FFBF6B", "#FD9711", "#FD9308"};
    QTest::newRow("2") << 2 << QStringList{"#9DFF5A", "#7AE630", "#60BB22"};
    QTest::newRow("3") << 3 << QStringList{"#FFC2C2", "#F39798", "#FF8082"};
    QTest::newRow("4") << 4 << QStringList{"#6BDCFF", "#0CC4FF", "#0099FF"};
    QTest::newRow("5") << 5 << QStringList{"#FFE87E", "#FFDF4D", "#F7CB00"};
    QTest::newRow("6") << 6 << QStringList{"#00C590", "#03F2B2", "#00C590"};
    QTest::newRow("0") << 0 << QStringList{};
    QTest::newRow("7") << 7 << QStringList{};
}

void TestWidgetsControlTables::gaugeArcGradient()
{
    QFETCH(int, code);
    QFETCH(QStringList, stops);
    gApp.nThemeCode = 2;
    gApp.nProgressColour = uint32_t(code);
    ProbeGauge gauge;
    gauge.setValue(60);
    gauge.Paint();
    if (stops.isEmpty()) {
        // Equal pens mean that the arc step changed nothing on the painter after the ring was
        // drawn.
        QCOMPARE(gauge.arcPen, gauge.ringPen);
        return;
    }
    // brush() returns a copy, but the copy shares its data with gauge.arcPen, and that keeps the
    // gradient alive. Do not paint again before the last use of this pointer, since a new pen
    // would replace that data.
    const QGradient* gradient = gauge.arcPen.brush().gradient();
    QVERIFY(gradient);
    QCOMPARE(gradient->type(), QGradient::LinearGradient);
    // The cast is valid only because the type was checked on the line before.
    const auto* linear = static_cast<const QLinearGradient*>(gradient);
    // Top to bottom of the drawing square (93 x 93 inside the 95 gauge).
    QCOMPARE(linear->start(), QPointF(46.5, 0));
    // Both points have x = 46.5, half of 93, so the colour changes with height only.
    QCOMPARE(linear->finalStop(), QPointF(46.5, 93));
    const QGradientStops got = gradient->stops();
    QCOMPARE(got.size(), 3);
    const double at[] = {0, 0.5, 1};
    // QGradient keeps its stops ordered by position, so index i can be matched directly with the
    // expected colours.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(got[i].first, at[i]);
        QCOMPARE(got[i].second, QColor(stops[i]));
    }
    QCOMPARE(gauge.arcPen.capStyle(), Qt::RoundCap);
}

void TestWidgetsControlTables::gaugeLineWidth_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("width");
    // The rows sit on the edges of the steps: below 10 gives 3, from 10 gives 4, from 15 gives 5,
    // from 20 gives 6, from 30 gives 7, and from 35 on 8. A limit belongs to the wider step, so
    // 14.99 still gives 4 and 15 gives 5.
    const struct {
        double value;
        int width;
    } rows[] = {{0, 3}, {9.9, 3}, {10, 4}, {12, 4}, {14.99, 4}, {15, 5}, {19, 5}, {20, 6}, {29, 6},
                {30, 7}, {34, 7}, {35, 8}, {37, 8}, {100, 8}};
    for (const auto& r : rows)
        QTest::addRow("%g of 0-100", r.value) << 0.0 << 100.0 << r.value << r.width;
    QTest::newRow("half of 50-150") << 50.0 << 150.0 << 100.0 << 8;
    // The width follows the share of the range, not the raw value: (60 - 50) / (150 - 50) is 10
    // percent, so 4. Taken as a plain 60 it would give 8.
    QTest::newRow("a tenth of 50-150") << 50.0 << 150.0 << 60.0 << 4;
    // Minimum and maximum are equal, so a share would mean dividing by zero; the thinnest line is
    // expected instead.
    QTest::newRow("empty range") << 20.0 << 20.0 << 20.0 << 3;
}

void TestWidgetsControlTables::gaugeLineWidth()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(int, width);
    gApp.nThemeCode = 2;
    gApp.fScaleFactor = 1.5f; // plain pixels: the scale does not change them
    ProbeGauge gauge;
    gauge.setRange(minimum, maximum);
    gauge.setValue(value);
    gauge.Paint();
    QCOMPARE(gauge.ringPen.widthF(), double(width));
    // Rows whose value equals the minimum, 0 of 0-100 and the empty range, check the ring alone.
    if (value > minimum)
        QCOMPARE(gauge.arcPen.widthF(), double(width));
}

// Both flags together shrink the text, from 15 to 13 in Spanish and from 13 to 10 in Italian. One
// flag alone does not: Spanish is tried with the first, Italian with the second. German keeps 14
// even with both set, the same size as English.
void TestWidgetsControlTables::gaugeTextSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("points");
    QTest::newRow("Spanish") << "ES" << false << false << 15;
    QTest::newRow("Spanish, restored only") << "ES" << true << false << 15;
    QTest::newRow("Spanish, restored and shown") << "ES" << true << true << 13;
    QTest::newRow("Italian") << "IT" << false << true << 13;
    QTest::newRow("Italian, restored and shown") << "IT" << true << true << 10;
    QTest::newRow("German") << "DE" << true << true << 14;
    QTest::newRow("English") << "EN" << false << false << 14;
}

void TestWidgetsControlTables::gaugeTextSize()
{
    QFETCH(QString, language);
    QFETCH(bool, restored);
    QFETCH(bool, shown);
    QFETCH(int, points);
    gApp.nThemeCode = 3;
    // Each flag is assigned from a comparison, so at most one is set; "EN" matches none and leaves
    // all three off.
    gApp.bLangES = language == QLatin1String("ES");
    gApp.bLangIT = language == QLatin1String("IT");
    gApp.bLangDE = language == QLatin1String("DE");
    gApp.bRestoredSource = restored;
    gApp.bResultRootShown = shown;
    ProbeGauge gauge;
    gauge.setValue(5);
    gauge.Paint();
    QCOMPARE(gauge.textFont.family(), QStringLiteral("Roboto"));
    // pointSize() returns -1 for a font sized in pixels, so this also requires the size to be
    // given in points.
    QCOMPARE(gauge.textFont.pointSize(), points);
}

void TestWidgetsControlTables::tileTextColour_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("colour"); // invalid: the palette is left alone
    QTest::newRow("Light") << 1 << QColor(Qt::black);
    QTest::newRow("Dark") << 2 << QColor(Qt::white);
    QTest::newRow("Vibrant") << 3 << QColor(Qt::white);
    QTest::newRow("unknown theme") << 0 << QColor();
}

void TestWidgetsControlTables::tileTextColour()
{
    QFETCH(int, theme);
    QFETCH(QColor, colour);
    // Has to come before the tiles are built, because their palettes are read with no further call
    // in between.
    gApp.nThemeCode = uint8_t(theme);
    CustomHardDriveButton disk;
    // The two volume buttons differ in their constructor argument, and different labels are read
    // from them: the detail label from the first, title and subtitle from the second.
    CustomVolumeButton volume(0), caption(1);
    CustomWhatToRecoverButton type;
    CustomAdvancedSettingsButton advanced;
    CustomVMFindButton find;
    // The list only borrows the labels; they are usable as long as the tiles above are alive.
    const QList<QLabel*> labels = {disk.m_pDetailLabel, volume.m_pDetailLabel, caption.m_pTitleLabel,
                                   caption.m_pSubtitleLabel, type.m_pTextLabel, advanced.m_pTextLabel,
                                   find.m_pTextLabel};
    for (QLabel* label : labels) {
        const QPalette palette = label->palette();
        // A palette stores its colours separately per group, so a colour set for Active alone
        // would pass a simple check and still show wrongly on a disabled tile.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            // With an unknown theme the expected colour comes from a fresh label in the same
            // group, since the default depends on the style and may differ between groups.
            const QColor expected = colour.isValid() ? colour : QLabel().palette().color(group, QPalette::WindowText);
            QCOMPARE(palette.color(group, QPalette::WindowText), expected);
            if (colour.isValid())
                QCOMPARE(palette.color(group, QPalette::ButtonText), colour);
        }
    }
    // The disk's name label is not in the list above; it has to agree with the disk's detail
    // label, labels[0], whatever the theme.
    QCOMPARE(disk.m_pNameLabel->palette().color(QPalette::WindowText), labels[0]->palette().color(QPalette::WindowText));
}

// Sheets are compared character by character. The uneven spaces and missing semicolons in the
// texts below are part of what is expected, so tidying them here breaks the rows.
void TestWidgetsControlTables::sheets_data()
{
    // part, theme, scale, expected sheet written for the Dark theme (the
    // folder follows the theme), or an exact text when "exact" is set.
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("theme");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("exact");

    const QString info = QStringLiteral(
        "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: "
        "url(:/images/Res/Dark/img_Info.png);}QPushButton:hover { border-image: "
        "url(:/images/Res/Dark/img_Info.png)}QPushButton:pressed { border-image: "
        "url(:/images/Res/Dark/img_Info.png);}QPushButton:checked { border-image: url(:/images/Res/Dark/img_Info.png);}");
    // The tooltip rule is left off here because the unknown theme expects this text bare, while
    // the three known themes expect it with kTip added.
    const QString tile = QStringLiteral("QPushButton{background-color: transparent; border: 0px}");
    const QString edit = QStringLiteral(
        "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: "
        "url(:/images/Res/Dark/img_EditSize.png)}QPushButton:hover { border-image: "
        "url(:/images/Res/Dark/img_EditSizeHover.png);}QPushButton:checked { border-image: "
        "url(:/images/Res/Dark/img_EditSize.png);}") + QLatin1String(kTip);
    const QString cancel = QStringLiteral(
        "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: "
        "url(:/images/Res/Dark/img_EditCancel.png)}QPushButton:hover { border-image: "
        "url(:/images/Res/Dark/img_EditCancelHover.png);}QPushButton:checked { border-image: "
        "url(:/images/Res/Dark/img_EditCancelHover.png);}") + QLatin1String(kTip);
    // Needs its own text because its hover rule is written differently, without the space before
    // the brace or the closing semicolon. Changing the folder name in the Dark sheet would not
    // produce it, so its row is exact.
    const QString cancelVibrant = QStringLiteral(
        "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: "
        "url(:/images/Res/Rainbow/img_EditCancel.png)}QPushButton:hover{border-image: "
        "url(:/images/Res/Rainbow/img_EditCancelHover.png)}QPushButton:checked { border-image: "
        "url(:/images/Res/Rainbow/img_EditCancelHover.png);}") + QLatin1String(kTip);
    const QString apply = QStringLiteral(
        "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: "
        "url(:/images/Res/Dark/img_EditApply.png)}QPushButton:hover { border-image: "
        "url(:/images/Res/Dark/img_EditApplyHover.png);}QPushButton:checked { border-image: "
        "url(:/images/Res/Dark/img_EditApplyHover.png);}") + QLatin1String(kTip);
    // Names no image folder, so the same text holds for the three themes and its rows are exact.
    const QString field = QStringLiteral(
        "QLineEdit{background-color: transparent;}QLineEdit{ border:1px solid #2C2C2C;border-radius: "
        "2px;color:#000000}QMenu {background-color:#FFFFFF;color:#000000;}QMenu::item:disabled{background-color:#FFFFFF;"
        "color:#808080;}");
    // One arg() call replaces every %1, so unit("25") fills width and height in both the normal
    // and the hover rule.
    auto unit = [](const char* n) {
        return QStringLiteral(
                   "QComboBox{background-color:transparent;color:#000000;}QComboBox::item{background-color:#FFFFFF;"
                   "color:#000000;}QComboBox {border: 1px solid #2C2C2C;border-radius: 2px;}QComboBox::drop-down "
                   "{subcontrol-origin: padding;subcontrol-position: top right;image: "
                   "url(:/images/Res/Dark/img_EditCombo.png);width: %1px;height: %1px;border-top-right-radius: "
                   "2px;border-bottom-right-radius: 2px;}QComboBox::drop-down:hover {subcontrol-origin: "
                   "padding;subcontrol-position: top right;image: url(:/images/Res/Dark/img_EditComboHover.png);width: "
                   "%1px;height: %1px;border-top-right-radius: 2px;border-bottom-right-radius: 2px;}")
            .arg(QLatin1String(n));
    };
    const QString list = QStringLiteral("QListView{border-radius:2px;color:black;selection-background-color: "
                                        "rgb(1,169,255);background-color: white;margin: 0px;}");
    // Differs from the sheet above only in the border rule at the front, and is used for theme 1
    // alone.
    const QString listLight = QStringLiteral("QListView{border: 1px solid #444444;border-radius:2px;color:black;"
                                             "selection-background-color: rgb(1,169,255);background-color: "
                                             "white;margin: 0px;}");

    for (int theme : {1, 2, 3}) {
        // Kept in a variable so that the pointer from constData() stays valid through all the
        // addRow() calls of this pass.
        const QByteArray t = Folder(theme).toLatin1();
        QTest::addRow("info button, %s", t.constData()) << "info" << theme << 1.0f << info << false;
        QTest::addRow("tile, %s", t.constData()) << "tile" << theme << 1.0f << tile + QLatin1String(kTip) << true;
        QTest::addRow("pencil, %s", t.constData()) << "edit" << theme << 1.0f << edit << false;
        if (theme == 3)
            QTest::addRow("cancel, %s", t.constData()) << "cancel" << theme << 1.0f << cancelVibrant << true;
        else
            QTest::addRow("cancel, %s", t.constData()) << "cancel" << theme << 1.0f << cancel << false;
        QTest::addRow("apply, %s", t.constData()) << "apply" << theme << 1.0f << apply << false;
        QTest::addRow("size field, %s", t.constData()) << "field" << theme << 1.0f << field << true;
        QTest::addRow("unit box, %s", t.constData()) << "unit" << theme << 1.0f << unit("20") << false;
        // The expected text is the local list sheet followed by a shared one: entry 112 for theme
        // 1, 111 for theme 2 and 110 for theme 3.
        QTest::addRow("unit list, %s", t.constData())
            << "list" << theme << 1.0f
            << (theme == 1 ? listLight + gApp.strStyleSheets[112]
                           : list + gApp.strStyleSheets[theme == 2 ? 111 : 110])
            << true;
    }
    // The arrow's side is 20 times the scale: 20 x 1.25 = 25, 20 x 1.1 = 22, 20 x 1.75 = 35.
    QTest::newRow("unit box at 1.25") << "unit" << 2 << 1.25f << unit("25") << false;
    QTest::newRow("unit box at 1.1") << "unit" << 2 << 1.1f << unit("22") << false;
    QTest::newRow("unit box at 1.75") << "unit" << 3 << 1.75f << unit("35") << false;
    // For a theme code outside 1 to 3 these parts are expected to have no sheet at all.
    for (const char* part : {"info", "edit", "cancel", "apply", "field", "unit"})
        QTest::addRow("%s, unknown theme", part) << QString::fromLatin1(part) << 0 << 1.0f << QString() << true;
    QTest::newRow("tile, unknown theme") << "tile" << 0 << 1.0f << tile << true;
}

void TestWidgetsControlTables::sheets()
{
    QFETCH(QString, part);
    QFETCH(int, theme);
    QFETCH(float, scale);
    QFETCH(QString, expected);
    QFETCH(bool, exact);
    // Theme and scale go in before the widgets are built, as the sheets are read right after
    // construction.
    gApp.nThemeCode = uint8_t(theme);
    gApp.fScaleFactor = scale;
    // A sheet written with the Dark folder is turned into the row's theme; an exact one is
    // compared as it stands.
    if (!exact)
        expected = ForTheme(expected, theme);
    CustomHardDriveButton disk;
    EditSizeWidget editor;
    // The chain ends in a plain else, which serves "list". A new part name needs its own branch,
    // or it would silently read the unit list's sheet.
    QString sheet;
    if (part == QLatin1String("info"))
        sheet = disk.m_pInfoButton->styleSheet();
    else if (part == QLatin1String("tile"))
        sheet = disk.styleSheet();
    else if (part == QLatin1String("edit"))
        sheet = editor.m_pEditButton->styleSheet();
    else if (part == QLatin1String("cancel"))
        sheet = editor.CancelButton()->styleSheet();
    else if (part == QLatin1String("apply"))
        sheet = editor.ApplyButton()->styleSheet();
    else if (part == QLatin1String("field"))
        sheet = editor.SizeField()->styleSheet();
    else if (part == QLatin1String("unit"))
        sheet = editor.UnitBox()->styleSheet();
    else
        sheet = editor.UnitBox()->view()->styleSheet();
    QCOMPARE(sheet, expected);
}

} // namespace tst_widgets_control_tables

// Supplies main() and the application object, which has to exist before a widget can be created.
QTEST_MAIN(tst_widgets_control_tables::TestWidgetsControlTables)
#include "tst_widgets_control_tables.moc"
