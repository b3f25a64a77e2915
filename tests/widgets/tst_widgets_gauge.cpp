// The round progress gauge: its range and value rules, its text, where it
// draws, and that its refresh of the other progress views ends.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

namespace tst_widgets_gauge {

namespace {

// Counts the paint events that a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// A gauge that tells what its steps were given.
class ProbeGauge : public QRoundProgressBar {
public:
    using QRoundProgressBar::QRoundProgressBar;
    using QRoundProgressBar::textForValue;
    double arcLength = -1;
    QRectF innerRect;
    double innerDiameter = -1;

protected:
    void paintValue(QPainter& painter, const QRectF& baseRect, double value, double arc) override
    {
        arcLength = arc;
        QRoundProgressBar::paintValue(painter, baseRect, value, arc);
    }
    void paintText(QPainter& painter, const QRectF& inner, double diameter, double value) override
    {
        innerRect = inner;
        innerDiameter = diameter;
        QRoundProgressBar::paintText(painter, inner, diameter, value);
    }
};

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Pixels of the arc's green gradient (progress colour 2) in one half of the image.
int GreenPixels(const QImage& image, bool rightHalf)
{
    int count = 0;
    const int from = rightHalf ? image.width() / 2 + 2 : 0;
    const int to = rightHalf ? image.width() : image.width() / 2 - 6; // clear of the round cap at 12 o'clock
    for (int y = 0; y < image.height(); ++y)
        for (int x = from; x < to; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > c.red() + 40 && c.green() > c.blue() + 40)
                ++count;
        }
    return count;
}

void ProcessRepaints()
{
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

class TestWidgetsGauge : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { QRoundProgressBar::SetRefreshProvider(nullptr); }
    void rangeRules_data();
    void rangeRules();
    void textForValue_data();
    void textForValue();
    void arcLength_data();
    void arcLength();
    void arcOnlyAboveMinimum();
    void innerRect();
    void sizeHints();
    void sameValueDoesNotRepaint();
    void refreshEndsAfterOnePaint();
};

void TestWidgetsGauge::init()
{
    gApp.nThemeCode = 2;
    gApp.nProgressColour = 2;
    gApp.fScaleFactor = 1.0f;
}

void TestWidgetsGauge::rangeRules_data()
{
    // steps: "r a b" setRange, "n a" setMinimum, "x a" setMaximum, "v a" setValue
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::newRow("defaults") << QStringList{} << 0.0 << 100.0 << 0.0;
    QTest::newRow("above the maximum") << QStringList{"v 150"} << 0.0 << 100.0 << 100.0;
    QTest::newRow("below the minimum") << QStringList{"v -3"} << 0.0 << 100.0 << 0.0;
    QTest::newRow("range given upside down") << QStringList{"r 100 0"} << 0.0 << 100.0 << 0.0;
    QTest::newRow("new range clamps the value") << QStringList{"v 80", "r 10 50"} << 10.0 << 50.0 << 50.0;
    QTest::newRow("minimum above the maximum") << QStringList{"v 60", "n 150"} << 100.0 << 150.0 << 100.0;
    QTest::newRow("maximum below the minimum") << QStringList{"v 60", "x -5"} << -5.0 << 0.0 << 0.0;
    QTest::newRow("maximum lowered") << QStringList{"v 60", "x 40"} << 0.0 << 40.0 << 40.0;
    QTest::newRow("minimum raised") << QStringList{"v 10", "n 25"} << 25.0 << 100.0 << 25.0;
}

void TestWidgetsGauge::rangeRules()
{
    QFETCH(QStringList, steps);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QRoundProgressBar gauge;
    for (const QString& step : steps) {
        const QStringList p = step.split(QLatin1Char(' '));
        if (p[0] == QLatin1String("r"))
            gauge.setRange(p[1].toDouble(), p[2].toDouble());
        else if (p[0] == QLatin1String("n"))
            gauge.setMinimum(p[1].toDouble());
        else if (p[0] == QLatin1String("x"))
            gauge.setMaximum(p[1].toDouble());
        else
            gauge.setValue(p[1].toDouble());
    }
    QCOMPARE(gauge.minimum(), minimum);
    QCOMPARE(gauge.maximum(), maximum);
    QCOMPARE(gauge.value(), value);
}

void TestWidgetsGauge::textForValue_data()
{
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("fixed notation rounds") << 0 << 0.0 << 100.0 << 41.6 << "42%";
    QTest::newRow("one decimal by default") << -1 << 0.0 << 100.0 << 41.6 << "41.6%";
    QTest::newRow("two decimals") << 2 << 0.0 << 100.0 << 7.0 << "7.00%";
    QTest::newRow("share of a range") << 0 << 50.0 << 150.0 << 100.0 << "50%";
    QTest::newRow("empty range") << 0 << 40.0 << 40.0 << 40.0 << "0%";
    QTest::newRow("empty range, decimals") << 1 << 0.0 << 0.0 << 0.0 << "0%";
    QTest::newRow("full") << 0 << 0.0 << 100.0 << 100.0 << "100%";
}

void TestWidgetsGauge::textForValue()
{
    QFETCH(int, decimals);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(QString, text);
    ProbeGauge gauge;
    gauge.setDecimals(decimals); // a negative count is ignored
    gauge.setRange(minimum, maximum);
    gauge.setValue(value);
    QCOMPARE(gauge.textForValue(gauge.value()), text);
}

void TestWidgetsGauge::arcLength_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("degrees");
    QTest::newRow("quarter") << 0.0 << 100.0 << 25.0 << 90.0;
    QTest::newRow("full") << 0.0 << 100.0 << 100.0 << 360.0;
    QTest::newRow("range from 50") << 50.0 << 150.0 << 100.0 << 180.0;
    QTest::newRow("range from 50, full") << 50.0 << 150.0 << 150.0 << 360.0;
    QTest::newRow("empty range") << 30.0 << 30.0 << 30.0 << 0.0;
}

void TestWidgetsGauge::arcLength()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(double, degrees);
    ProbeGauge gauge;
    gauge.resize(95, 95);
    gauge.setBarStyle(QRoundProgressBar::StyleLine);
    gauge.setRange(minimum, maximum);
    gauge.setValue(value);
    Render(gauge);
    QCOMPARE(gauge.arcLength, degrees);
}

void TestWidgetsGauge::arcOnlyAboveMinimum()
{
    // The arc starts at 12 o'clock and runs clockwise: a third of the range
    // lies in the right half only; at the minimum there is only the grey ring.
    QRoundProgressBar gauge;
    gauge.resize(95, 95);
    gauge.setBarStyle(QRoundProgressBar::StyleLine);
    gauge.setOutlinePenWidth(14);
    gauge.setDecimals(0);
    gauge.setValue(0);
    QImage image = Render(gauge);
    QCOMPARE(GreenPixels(image, true), 0);
    QCOMPARE(GreenPixels(image, false), 0);
    gauge.setValue(33);
    image = Render(gauge);
    QVERIFY(GreenPixels(image, true) > 50);
    QCOMPARE(GreenPixels(image, false), 0);
    // Only the line style draws ring and arc.
    gauge.setBarStyle(QRoundProgressBar::StyleDonut);
    image = Render(gauge);
    QCOMPARE(GreenPixels(image, true), 0);
}

void TestWidgetsGauge::innerRect()
{
    ProbeGauge gauge;
    gauge.resize(120, 95); // the smaller side sets the drawing
    gauge.setOutlinePenWidth(14);
    Render(gauge);
    QCOMPARE(gauge.innerDiameter, 0.0); // not the line style: an empty rectangle at the centre
    QCOMPARE(gauge.innerRect, QRectF(47.5, 47.5, 0, 0));
    gauge.setBarStyle(QRoundProgressBar::StyleLine);
    Render(gauge);
    QCOMPARE(gauge.innerDiameter, 81.0);
    QCOMPARE(gauge.innerRect, QRectF(7, 7, 81, 81));
}

void TestWidgetsGauge::sizeHints()
{
    QRoundProgressBar gauge;
    QCOMPARE(gauge.minimumSizeHint(), QSize(32, 32));
    QVERIFY(gauge.hasHeightForWidth());
    QCOMPARE(gauge.heightForWidth(77), 77);
}

void TestWidgetsGauge::sameValueDoesNotRepaint()
{
    QRoundProgressBar gauge;
    gauge.resize(95, 95);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    ProcessRepaints();
    PaintCounter paints(&gauge);
    gauge.setValue(40);
    ProcessRepaints();
    QCOMPARE(paints.count, 1);
    gauge.setValue(40);
    ProcessRepaints();
    QCOMPARE(paints.count, 1);
    // The unclamped value is compared: 150 again repaints, 100 (what is
    // stored) does not.
    gauge.setValue(150);
    ProcessRepaints();
    gauge.setValue(150);
    ProcessRepaints();
    QCOMPARE(paints.count, 3);
    gauge.setValue(100);
    ProcessRepaints();
    QCOMPARE(paints.count, 3);
}

void TestWidgetsGauge::refreshEndsAfterOnePaint()
{
    // The action bar: a frame holding the gauge over the round button, and a
    // pause button beside it. The main window is a window of its own with a
    // progress list. After every paint the gauge asks all of them to repaint.
    QWidget bar;
    bar.resize(200, 100);
    auto* frame = new QWidget(&bar);
    frame->setGeometry(0, 0, 95, 95);
    auto* gauge = new QRoundProgressBar(frame);
    gauge->setGeometry(0, 0, 95, 95);
    gauge->setBarStyle(QRoundProgressBar::StyleLine);
    auto* roundButton = new QPushButton(&bar);
    roundButton->setGeometry(0, 0, 95, 95);
    roundButton->lower();
    auto* pause = new QPushButton(QStringLiteral("Pause"), &bar);
    pause->setGeometry(110, 30, 80, 30);

    QWidget mainWindow;
    mainWindow.resize(300, 200);
    auto* list = new QTreeView(&mainWindow);
    QStandardItemModel model(3, 2);
    list->setModel(&model);
    list->setGeometry(0, 0, 300, 200);

    QRoundProgressBar::SetRefreshProvider([&]() -> QList<QWidget*> {
        return {&mainWindow, frame, roundButton, pause, list, gauge};
    });
    bar.show();
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    ProcessRepaints();

    PaintCounter gaugePaints(gauge), pausePaints(pause), listPaints(list->viewport()), windowPaints(&mainWindow);
    gauge->setValue(37);
    ProcessRepaints();
    QCOMPARE(gaugePaints.count, 1);
    QVERIFY(pausePaints.count >= 1);
    QVERIFY(listPaints.count >= 1);
    QVERIFY(windowPaints.count >= 1);
    // Nothing keeps repainting once the events are done.
    const int pause1 = pausePaints.count, list1 = listPaints.count;
    ProcessRepaints();
    QCOMPARE(gaugePaints.count, 1);
    QCOMPARE(pausePaints.count, pause1);
    QCOMPARE(listPaints.count, list1);
}

} // namespace tst_widgets_gauge

QTEST_MAIN(tst_widgets_gauge::TestWidgetsGauge)
#include "tst_widgets_gauge.moc"
