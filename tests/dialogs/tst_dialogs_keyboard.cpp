// The keyboard ring of the main window and its two tool windows: Tab and
// Shift+Tab walk their stops as one window in the ring's reading order
// (hidden and disabled controls left out), Return presses the focused push
// button of a ring window and of no other, and the focus frame shows in each
// theme's colour once a key moved the focus (on a face of that colour too),
// until the mouse is pressed.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

namespace tst_dialogs_keyboard {

// A top-level window of the ring, as the main window and the tool windows
// take part in it.
class RingWindow : public QWidget {
public:
    explicit RingWindow(const QPoint& at) { setGeometry(QRect(at, QSize(200, 120))); }

protected:
    bool focusNextPrevChild(bool next) override
    {
        return KeyboardFocus::Step(this, next) || QWidget::focusNextPrevChild(next);
    }
};

QPushButton* Button(QWidget* parent, const char* name, int x)
{
    auto* b = new QPushButton(QString::fromLatin1(name), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(x, 40, 40, 30);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

class TestDialogsKeyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabWalksTheRingInReadingOrder();
    void returnPressesTheFocusedButton();
    void frameShowsAfterKeys_data();
    void frameShowsAfterKeys();
    void frameMarksListsAndFields();
    void frameMarksListsAndSwitches();

private:
    QStringList Names() const;
    void TabTo(const char* name, bool next = true);

    std::unique_ptr<RingWindow> m_main, m_panel, m_bar;
    QWidget* m_head = nullptr;
};

void TestDialogsKeyboard::init()
{
    gApp.nThemeCode = 1;
    gApp.fScaleFactor = 1.0f;
    m_main = std::make_unique<RingWindow>(QPoint(0, 0));
    m_panel = std::make_unique<RingWindow>(QPoint(0, 200));
    m_bar = std::make_unique<RingWindow>(QPoint(300, 200));
    // The main window's page is made before its header, as the program makes
    // them: the ring, not the order of making, sets the order.
    Button(m_main.get(), "page1", 0);
    Button(m_main.get(), "page2", 50);
    Button(m_main.get(), "pageHidden", 100)->hide();
    m_head = new QWidget(m_main.get());
    m_head->setGeometry(0, 0, 200, 35);
    Button(m_head, "minimize", 0)->move(0, 0);
    Button(m_head, "close", 50)->move(50, 0);
    Button(m_panel.get(), "option1", 0);
    Button(m_panel.get(), "option2", 50)->setEnabled(false);
    Button(m_panel.get(), "option3", 100);
    Button(m_bar.get(), "round", 0);
    KeyboardFocus::SetRing({m_head, m_panel.get(), m_main.get(), m_bar.get()});
    for (QWidget* w : {m_main.get(), m_panel.get(), m_bar.get()}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    m_main->activateWindow();
    QTRY_VERIFY(m_main->isActiveWindow());
    // A mouse press: no key has moved the focus yet.
    QTest::mouseClick(m_main.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
}

void TestDialogsKeyboard::cleanup()
{
    KeyboardFocus::SetRing({});
    m_bar.reset();
    m_panel.reset();
    m_main.reset();
}

QStringList TestDialogsKeyboard::Names() const
{
    QStringList names;
    for (QWidget* w : KeyboardFocus::Stops())
        names << w->objectName();
    return names;
}

// One Tab (or Shift+Tab) where the focus is; the focus arrives at NAME.
void TestDialogsKeyboard::TabTo(const char* name, bool next)
{
    QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(from);
    QTest::keyClick(from, Qt::Key_Tab, next ? Qt::NoModifier : Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                 QLatin1String(name));
}

void TestDialogsKeyboard::tabWalksTheRingInReadingOrder()
{
    QCOMPARE(Names(), QStringList({"minimize", "close", "option1", "option3", "page1", "page2", "round"}));
    // The activated window starts at its first control.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("page1"));
    for (const char* name : {"page2", "round", "minimize", "close", "option1", "option3", "page1"})
        TabTo(name);
    for (const char* name : {"option3", "option1", "close", "minimize", "round"})
        TabTo(name, false);
    QCOMPARE(QApplication::activeWindow(), m_bar.get());
}

void TestDialogsKeyboard::returnPressesTheFocusedButton()
{
    for (const char* name : {"page2", "round", "minimize", "close"})
        TabTo(name);
    auto* close = m_main->findChild<QPushButton*>(QStringLiteral("close"));
    QSignalSpy clicked(close, &QPushButton::clicked);
    QTest::keyClick(close, Qt::Key_Return);
    QTest::keyClick(close, Qt::Key_Enter);
    QCOMPARE(clicked.count(), 2);
    // A window outside the ring keeps Qt's own answer: Return presses no
    // plain push button.
    QWidget other;
    QPushButton* alone = Button(&other, "alone", 0);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    alone->setFocus();
    QSignalSpy pressed(alone, &QPushButton::clicked);
    QTest::keyClick(alone, Qt::Key_Return);
    QCOMPARE(pressed.count(), 0);
}

void TestDialogsKeyboard::frameShowsAfterKeys_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("Light") << 1;
    QTest::newRow("Dark") << 2;
    QTest::newRow("Vibrant") << 3;
}

void TestDialogsKeyboard::frameShowsAfterKeys()
{
    QFETCH(int, theme);
    gApp.nThemeCode = uint8_t(theme);
    auto* page1 = m_main->findChild<QPushButton*>(QStringLiteral("page1"));
    // A button that the program focuses without a key shows no frame.
    page1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), page1);
    QCOMPARE(KeyboardFocus::FramedWidget(), nullptr);
    // The next button's face is of the frame's own colour (as the Light
    // theme's blue buttons nearly are): the frame must show on it too.
    auto* page2 = m_main->findChild<QPushButton*>(QStringLiteral("page2"));
    const KeyboardFocus::Rgb& c = KeyboardFocus::kFrameColour[theme];
    page2->setStyleSheet(
        QStringLiteral("QPushButton{background-color:rgb(%1,%2,%3);border:none;}").arg(c.r).arg(c.g).arg(c.b));
    const QImage plain = page2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    TabTo("page2");
    QCOMPARE(KeyboardFocus::FramedWidget(), page2);
    const QImage shot = page2->grab().toImage();
    QCOMPARE(shot.pixelColor(shot.width() / 2, 0), QColor(c.r, c.g, c.b));
    QCOMPARE(shot.pixelColor(0, shot.height() / 2), QColor(c.r, c.g, c.b));
    // Pixels changed by a quarter of the range or more, all round the face.
    const QImage framed = shot.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(framed.size(), plain.size());
    int changed = 0;
    for (int y = 0; y < framed.height(); ++y)
        for (int x = 0; x < framed.width(); ++x) {
            const QRgb a = plain.pixel(x, y), b = framed.pixel(x, y);
            changed +=
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))})
                >= 64;
        }
    QVERIFY2(changed >= framed.width() + framed.height(), qPrintable(QString::number(changed)));
    // The frame follows the focus into another window of the ring.
    TabTo("round");
    QCOMPARE(KeyboardFocus::FramedWidget(), m_bar->findChild<QPushButton*>(QStringLiteral("round")));
    // A mouse press ends it; the next key brings it back.
    QTest::mousePress(m_bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 100));
    QCOMPARE(KeyboardFocus::FramedWidget(), nullptr);
    TabTo("minimize");
    QCOMPARE(KeyboardFocus::FramedWidget(), m_head->findChild<QPushButton*>(QStringLiteral("minimize")));
}

// The lists, fields and sliders of a dialog take the frame too when Tab
// brings the focus to them (their sheets draw no focus of their own); the
// frame's colour shows on the control's edge.
void TestDialogsKeyboard::frameMarksListsAndFields()
{
    QWidget dialog;
    dialog.setGeometry(400, 0, 300, 400);
    auto* tree = new QTreeWidget(&dialog);
    tree->setObjectName(QStringLiteral("tree"));
    tree->setGeometry(10, 10, 200, 80);
    auto* field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("field"));
    field->setGeometry(10, 100, 200, 30);
    auto* notes = new QTextEdit(&dialog);
    notes->setObjectName(QStringLiteral("notes"));
    notes->setTabChangesFocus(true);
    notes->setGeometry(10, 140, 200, 60);
    auto* spin = new QSpinBox(&dialog);
    spin->setObjectName(QStringLiteral("spin"));
    spin->setGeometry(10, 210, 100, 30);
    auto* slider = new QSlider(Qt::Horizontal, &dialog);
    slider->setObjectName(QStringLiteral("slider"));
    slider->setGeometry(10, 250, 200, 30);
    slider->setFocusPolicy(Qt::StrongFocus);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QTRY_VERIFY(dialog.isActiveWindow());
    tree->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), tree);
    // Set by the program, not by a key: no frame (the mouse press of init).
    QCOMPARE(KeyboardFocus::FramedWidget(), nullptr);
    const KeyboardFocus::Rgb& c = KeyboardFocus::kFrameColour[1];
    for (const char* name : {"field", "notes", "spin", "slider", "tree"}) {
        TabTo(name);
        QWidget* at = QApplication::focusWidget();
        QCOMPARE(KeyboardFocus::FramedWidget(), at);
        const QImage shot = at->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() / 2, 0), QColor(c.r, c.g, c.b));
    }
}

void TestDialogsKeyboard::frameMarksListsAndSwitches()
{
    // A list or tree whose rows the arrows walk, and a switch drawn as a
    // slider, a field one types lines in and a text only read (its page is
    // scrolled by the keys) show the frame as a button does once a key was
    // pressed; a scroll bar given the focus does not.
    auto* tree = new QTreeWidget(m_main.get());
    new QTreeWidgetItem(tree, QStringList{QStringLiteral("row")});
    auto* list = new QListWidget(m_main.get());
    auto* slider = new QSlider(Qt::Horizontal, m_main.get());
    auto* notes = new QTextEdit(m_main.get());
    auto* shown = new QTextEdit(m_main.get());
    shown->setReadOnly(true);
    auto* bar = new QScrollBar(Qt::Horizontal, m_main.get());
    bar->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* w : std::initializer_list<QWidget*>{tree, list, slider, notes, shown, bar}) {
        w->setGeometry(0, 40, 150, 60);
        w->show();
    }
    TabTo("page2");
    for (QWidget* w : std::initializer_list<QWidget*>{tree, list, slider, notes, shown}) {
        w->raise();
        w->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w);
        QCOMPARE(KeyboardFocus::FramedWidget(), w);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{bar}) {
        w->raise();
        w->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), w);
        QCOMPARE(KeyboardFocus::FramedWidget(), nullptr);
    }
}

} // namespace tst_dialogs_keyboard

QTEST_MAIN(tst_dialogs_keyboard::TestDialogsKeyboard)
#include "tst_dialogs_keyboard.moc"
