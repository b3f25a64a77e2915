// The Deep Scan switch: the slide, the byte it flips, and what leaves it alone.
// The slide is driven step by step through timercall(), the slot its timer
// calls every 10 ms.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace tst_widgets_switch {

namespace {

// The switch as the source pages set it up.
std::unique_ptr<DeepScanSwitch> MakeSwitch(int value)
{
    auto widget = std::make_unique<DeepScanSwitch>();
    widget->setRange(0, 100);
    widget->setOrientation(Qt::Horizontal);
    widget->setFixedSize(33, 19);
    // Set before the tests attach their spies, so this change is not among the recorded values.
    widget->setValue(value);
    // Puts the byte on the knob's side by hand, 1 for any value but 0, as a slide would have left
    // it.
    gApp.bDeepScan = value ? 1 : 0;
    widget->show();
    return widget;
}

QList<int> Values(const QSignalSpy& spy)
{
    QList<int> values;
    // One entry per emission; the first argument of valueChanged() is the new value.
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toInt();
    return values;
}

// Lists the values a slide passes, both ends included: Run(5, 20) gives 5, 10, 15, 20 and Run(15,
// 10) gives 15, 10. The distance must be a multiple of 5, since the loop ends only on exactly one
// step past the end.
QList<int> Run(int from, int to)
{
    QList<int> values;
    const int step = from < to ? 5 : -5;
    for (int v = from; v != to + step; v += step)
        values << v;
    return values;
}

} // namespace

class TestWidgetsSwitch : public QObject {
    Q_OBJECT
private slots:
    void slide_data();
    void slide();
    void otherInputLeavesTheKnob_data();
    void otherInputLeavesTheKnob();
    void keyboardFlipsLikeAClick();
    void pointingHandOnEnter();
};

void TestWidgetsSwitch::slide_data()
{
    // A script of left clicks ("c") and animation steps ("sN" = N steps),
    // then the value sequence, the byte after each click's slide ends and
    // the number of toggled() reports.
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("toggles");
    QTest::newRow("off to on") << 0 << QStringList{"c", "s20"} << Run(5, 100) << 1 << 1;
    // A full slide is 100 / 5 = 20 steps, and the value left at the start is not reported again.
    QTest::newRow("on to off") << 100 << QStringList{"c", "s20"} << Run(95, 0) << 0 << 1;
    QTest::newRow("turned back while rising at 45")
        << 0 << QStringList{"c", "s9", "c", "s9"} << (Run(5, 45) + Run(40, 0)) << 0 << 1;
    QTest::newRow("turned back while falling at 45")
        << 100 << QStringList{"c", "s11", "c", "s11"} << (Run(95, 45) + Run(50, 100)) << 1 << 1;
    QTest::newRow("turned back twice")
        << 0 << QStringList{"c", "s4", "c", "s2", "c", "s18"} << (Run(5, 20) + Run(15, 10) + Run(15, 100)) << 1
        << 1;
}

void TestWidgetsSwitch::slide()
{
    QFETCH(int, start);
    QFETCH(QStringList, script);
    QFETCH(QList<int>, values);
    QFETCH(int, byte);
    QFETCH(int, toggles);
    auto sw = MakeSwitch(start);
    // The spies are attached to a finished switch, so setting it up leaves no trace in them.
    QSignalSpy changed(sw.get(), &QSlider::valueChanged);
    QSignalSpy toggled(sw.get(), &DeepScanSwitch::toggled);
    QSignalSpy pressed(sw.get(), &DeepScanSwitch::SliderPressed);
    int clicks = 0;
    for (const QString& step : script) {
        if (step == QLatin1String("c")) {
            QTest::mouseClick(sw.get(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 9));
            ++clicks;
            // Holds for a click in mid-slide too: the timer runs on and only the direction
            // changes.
            QVERIFY(sw->AnimationTimer()->isActive());
            QCOMPARE(sw->AnimationTimer()->interval(), 10);
            continue;
        }
        // Drops the leading "s": "s20" gives 20.
        const int steps = step.mid(1).toInt();
        for (int i = 0; i < steps; ++i) {
            // The byte keeps the side the knob left until the slide ends.
            QCOMPARE(toggled.count(), 0);
            sw->timercall();
        }
    }
    // Clicks that turn a running slide back are reported as well, unlike toggled(), which comes
    // once per finished slide.
    QCOMPARE(pressed.count(), clicks);
    QCOMPARE(Values(changed), values);
    QCOMPARE(int(gApp.bDeepScan), byte);
    QCOMPARE(toggled.count(), toggles);
    // Nobody stops the timer here; the step that reaches the end must do it.
    QVERIFY(!sw->AnimationTimer()->isActive());
}

void TestWidgetsSwitch::otherInputLeavesTheKnob_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("right click") << "right";
    QTest::newRow("middle click") << "middle";
    QTest::newRow("drag with the left button") << "drag";
    QTest::newRow("wheel") << "wheel";
    QTest::newRow("arrow key") << "key";
    QTest::newRow("page key") << "page";
}

void TestWidgetsSwitch::otherInputLeavesTheKnob()
{
    QFETCH(QString, input);
    auto sw = MakeSwitch(0);
    QSignalSpy changed(sw.get(), &QSlider::valueChanged);
    QSignalSpy pressed(sw.get(), &DeepScanSwitch::SliderPressed);
    if (input == QLatin1String("right") || input == QLatin1String("middle")) {
        const Qt::MouseButton button = input == QLatin1String("right") ? Qt::RightButton : Qt::MiddleButton;
        // Built and sent by hand so that the accepted flag can be read afterwards. An event left
        // unaccepted is one that Qt offers to the parent widget.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(8, 9), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(sw.get(), &press);
        QVERIFY(!press.isAccepted());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(8, 9), button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(sw.get(), &release);
        QVERIFY(!release.isAccepted());
        QCOMPARE(pressed.count(), 0);
    } else if (input == QLatin1String("drag")) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 9), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(sw.get(), &press);
        // Ten moves from x = 4 to x = 31 with the left button held, enough to pull an ordinary
        // slider's knob along.
        for (int x = 4; x <= 33; x += 3) {
            QMouseEvent move(QEvent::MouseMove, QPointF(x, 9), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(sw.get(), &move);
        }
        // The press is reported at once, but no release follows, and the timer check below shows
        // that no slide has started.
        QCOMPARE(pressed.count(), 1);
    } else if (input == QLatin1String("wheel")) {
        // An angle delta of -120 is one notch of a common mouse wheel.
        QWheelEvent wheel(QPointF(8, 9), QPointF(8, 9), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(sw.get(), &wheel);
    } else {
        // Both keys would raise the value of a plain QSlider, so a value still at 0 shows that the
        // switch ignores them.
        QTest::keyClick(sw.get(), input == QLatin1String("key") ? Qt::Key_Right : Qt::Key_PageUp);
    }
    // Common to all inputs: knob, byte and timer are as they were, and no value was reported even
    // in passing.
    QCOMPARE(sw->value(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(int(gApp.bDeepScan), 0);
    QVERIFY(!sw->AnimationTimer()->isActive());
}

void TestWidgetsSwitch::keyboardFlipsLikeAClick()
{
    auto sw = MakeSwitch(100);
    QTest::keyClick(sw.get(), Qt::Key_Space);
    QVERIFY(sw->AnimationTimer()->isActive());
    // Twenty steps of 5 take the knob from 100 to 0, the same slide as after a click.
    for (int i = 0; i < 20; ++i)
        sw->timercall();
    QCOMPARE(sw->value(), 0);
    QCOMPARE(int(gApp.bDeepScan), 0);
    QVERIFY(!sw->AnimationTimer()->isActive());
}

void TestWidgetsSwitch::pointingHandOnEnter()
{
    auto sw = MakeSwitch(0);
    QEvent enter(QEvent::Enter);
    // Sent directly, so the check does not depend on where the real pointer is.
    QCoreApplication::sendEvent(sw.get(), &enter);
    QCOMPARE(sw->cursor().shape(), Qt::PointingHandCursor);
}

} // namespace tst_widgets_switch

QTEST_MAIN(tst_widgets_switch::TestWidgetsSwitch)
#include "tst_widgets_switch.moc"
