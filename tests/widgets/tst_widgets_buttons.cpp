// The buttons that report the mouse and the drop label.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

namespace tst_widgets_buttons {

} // namespace tst_widgets_buttons
// The macro specialises a Qt template, so it has to stand at global scope; that is why the
// namespace closes above it and opens again below. The type is spelled out because the
// ButtonFactory alias comes later. Without it addColumn<ButtonFactory>() and QFETCH would not
// compile.
Q_DECLARE_METATYPE(std::function<MouseReportingButton*()>)
namespace tst_widgets_buttons {

namespace {

using ButtonFactory = std::function<MouseReportingButton*()>;

// Lets a table row name a button class without building one: the widget is created when the test
// calls the factory, after it has set the scale. The caller owns the result.
template <class T>
ButtonFactory Make()
{
    return [] { return new T; };
}

// Delivers a drop as the window system would: enter, then drop, both
// proposing the copy action.
struct DropResult {
    bool enterAccepted = false;
    bool dropAccepted = false;
};
// The enter has to come first, because QApplication passes a drop on to the widget that accepted
// the drag. The events keep only a pointer to the data, which must outlive both calls.
DropResult Drop(MyLabel& label, const QMimeData& data)
{
    DropResult result;
    const QPoint at(2, 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &enter);
    result.enterAccepted = enter.isAccepted();
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &drop);
    result.dropAccepted = drop.isAccepted();
    return result;
}

} // namespace

// Qt Test pairs a test with its rows by name, mouseReports with mouseReports_data, so the two must
// be renamed together.
class TestWidgetsButtons : public QObject {
    Q_OBJECT
private slots:
    // Runs before each row, so a scale left in the global by iconSizeFollowsScale cannot reach the
    // next one, even if that row failed halfway.
    void init() { gApp.fScaleFactor = 1.0f; }
    void mouseReports_data();
    void mouseReports();
    void iconSizeFollowsScale_data();
    void iconSizeFollowsScale();
    void dropHandsOnPaths_data();
    void dropHandsOnPaths();
    void labelMouseReports();
};

void TestWidgetsButtons::mouseReports_data()
{
    QTest::addColumn<ButtonFactory>("make");
    QTest::newRow("CloseTitleButton") << Make<CloseTitleButton>();
    QTest::newRow("MaximizeButton") << Make<MaximizeButton>();
    QTest::newRow("MinimizeButton") << Make<MinimizeButton>();
    QTest::newRow("MyButton") << Make<MyButton>();
    QTest::newRow("MyOverrideButton") << Make<MyOverrideButton>();
}

void TestWidgetsButtons::mouseReports()
{
    QFETCH(ButtonFactory, make);
    // A failing QVERIFY or QCOMPARE returns from the function at once; the smart pointer frees the
    // button on that path too.
    std::unique_ptr<MouseReportingButton> button(make());
    QVERIFY(button->hasMouseTracking());
    QVERIFY(button->isFlat());
    QCOMPARE(button->styleSheet(), QStringLiteral("QPushButton:pressed{border:none;}"));
    button->resize(40, 20);
    button->show();

    QSignalSpy enter(button.get(), &MouseReportingButton::MouseEnter);
    QSignalSpy leave(button.get(), &MouseReportingButton::MouseLeave);
    QSignalSpy clicked(button.get(), &QPushButton::clicked);
    QEvent enterEvent(QEvent::Enter), leaveEvent(QEvent::Leave);
    QCoreApplication::sendEvent(button.get(), &enterEvent);
    QCoreApplication::sendEvent(button.get(), &leaveEvent);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);

    // The report comes after the push button has gone down, and the click
    // still follows on release.
    int pressedReports = 0;
    bool downWhenReported = false;
    // The lambda runs inside the emit, so isDown() is read at the moment of the report and not
    // after the press has been handled.
    connect(button.get(), &MouseReportingButton::MousePressed, this, [&] {
        ++pressedReports;
        downWhenReported = button->isDown();
    });
    QTest::mousePress(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(pressedReports, 1);
    QVERIFY(downWhenReported);
    QCOMPARE(clicked.count(), 0);
    // The release must fall inside the button to count as a click; (5, 5) lies well within 40 x
    // 20.
    QTest::mouseRelease(button.get(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pressedReports, 1);
}

void TestWidgetsButtons::iconSizeFollowsScale_data()
{
    QTest::addColumn<ButtonFactory>("make");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("icon"); // empty: the push button's own default is kept
    // The title buttons scale a side of 12: 12 x 1.5 = 18, 12 x 1.25 = 15, 12 x 1.75 = 21. The
    // products are whole, so the rows say nothing about rounding.
    QTest::newRow("close 1.0") << Make<CloseTitleButton>() << 1.0f << QSize(12, 12);
    QTest::newRow("close 1.5") << Make<CloseTitleButton>() << 1.5f << QSize(18, 18);
    QTest::newRow("maximize 1.25") << Make<MaximizeButton>() << 1.25f << QSize(15, 15);
    QTest::newRow("minimize 1.75") << Make<MinimizeButton>() << 1.75f << QSize(21, 21);
    QTest::newRow("MyButton 1.5") << Make<MyButton>() << 1.5f << QSize();
    QTest::newRow("MyOverrideButton 1.5") << Make<MyOverrideButton>() << 1.5f << QSize();
}

void TestWidgetsButtons::iconSizeFollowsScale()
{
    QFETCH(ButtonFactory, make);
    QFETCH(float, scale);
    QFETCH(QSize, icon);
    // Must precede make(), since the icon size is read straight after construction.
    gApp.fScaleFactor = scale;
    std::unique_ptr<MouseReportingButton> button(make());
    // A default QSize is -1 x -1 and so counts as empty. The default icon size depends on the
    // style, hence the comparison with a fresh push button instead of a number.
    if (icon.isEmpty())
        QCOMPARE(button->iconSize(), QPushButton().iconSize());
    else
        QCOMPARE(button->iconSize(), icon);
}

void TestWidgetsButtons::dropHandsOnPaths_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected"); // empty: no list handed on, drop refused

    QList<QUrl> forty;
    QStringList firstThirtyTwo;
    for (int i = 0; i < 40; ++i) {
        // Pads the number to four digits, so i = 7 gives IMG_0007.JPG and the last path expected
        // is IMG_0031.JPG.
        const QString path = QStringLiteral("/media/card/DCIM/IMG_%1.JPG").arg(i, 4, 10, QLatin1Char('0'));
        forty << QUrl::fromLocalFile(path);
        if (i < 32)
            firstThirtyTwo << path;
    }
    QTest::newRow("40 files give the first 32") << forty << QString() << firstThirtyTwo;
    QList<QUrl> thirtyTwo = forty.mid(0, 32);
    QTest::newRow("exactly 32") << thirtyTwo << QString() << firstThirtyTwo;
    // A URL that is not a local file has no local path, so an empty string stands at index 1 and
    // the list still has three entries.
    QTest::newRow("a web address keeps its place")
        << QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf")), QUrl(QStringLiteral("https://example.org/b")),
                       QUrl::fromLocalFile(QStringLiteral("/tmp/c d.txt"))}
        << QString() << QStringList{QStringLiteral("/tmp/a.pdf"), QString(), QStringLiteral("/tmp/c d.txt")};
    QTest::newRow("text without URLs") << QList<QUrl>() << QStringLiteral("/tmp/a.pdf") << QStringList();
}

void TestWidgetsButtons::dropHandsOnPaths()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    MyLabel label;
    QVERIFY(label.acceptDrops());
    label.resize(100, 40);
    label.show();
    QSignalSpy dropped(&label, &MyLabel::DroppedList);
    QSignalSpy enter(&label, &MyLabel::MouseEnter);

    QMimeData data;
    // An empty list is not set at all, so the data carries no URL format and the text row really
    // offers text alone.
    if (!urls.isEmpty())
        data.setUrls(urls);
    if (!text.isEmpty())
        data.setText(text);
    const DropResult result = Drop(label, data);

    QVERIFY(result.enterAccepted); // the cursor shows that a drop is possible
    // Drop() sends no plain enter event, so this single report comes from the drag enter.
    QCOMPARE(enter.count(), 1);
    if (expected.isEmpty()) {
        QCOMPARE(dropped.count(), 0);
        QVERIFY(!result.dropAccepted);
    } else {
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.at(0).at(0).toStringList(), expected);
        QVERIFY(result.dropAccepted);
    }
}

void TestWidgetsButtons::labelMouseReports()
{
    MyLabel label;
    QVERIFY(label.hasMouseTracking());
    label.resize(100, 40);
    label.show();
    QStringList order;
    connect(&label, &MyLabel::MouseEnter, this, [&] { order << QStringLiteral("enter"); });
    connect(&label, &MyLabel::MouseLeave, this, [&] { order << QStringLiteral("leave"); });
    connect(&label, &MyLabel::MousePressed, this, [&] { order << QStringLiteral("press"); });
    connect(&label, &MyLabel::MouseReleased, this, [&] { order << QStringLiteral("release"); });
    QEvent enterEvent(QEvent::Enter), leaveEvent(QEvent::Leave);
    QCoreApplication::sendEvent(&label, &enterEvent);
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QCoreApplication::sendEvent(&label, &leaveEvent);
    // A drag that leaves again reports the leave and is accepted. The
    // application hands a drag leave only to the widget of a running drag,
    // so it goes to the label's own event handling here.
    QDragLeaveEvent dragLeave;
    // Events start out accepted; without this the check below would pass even if the label did
    // nothing.
    dragLeave.ignore();
    // event() is public in QObject but protected in QWidget. The call is virtual, so the label's
    // own handling still runs.
    static_cast<QObject&>(label).event(&dragLeave);
    QVERIFY(dragLeave.isAccepted());
    // The first leave comes from the plain leave event, the second from the drag leave.
    QCOMPARE(order, (QStringList{"enter", "press", "release", "leave", "leave"}));
}

} // namespace tst_widgets_buttons

// The moc output included below holds the meta-object of a class declared in this .cpp, so it has
// to follow the class.
QTEST_MAIN(tst_widgets_buttons::TestWidgetsButtons)
#include "tst_widgets_buttons.moc"
