// The preview window: the sizes of its help links by language and scale,
// its placement over the main window, the title shown elided and widened
// when maximized, the close refused while a preview file is being read,
// and the Recover button.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/preview/PreviewWindowTables.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/widgets/PreviewLabel.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/KeyWalk.h"

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace tst_preview_window {

namespace {

// With all ten bytes at 0 the window comes up in English. The bytes are global, so one left set
// would change the language of the next test's window.
void ClearLanguages()
{
    // The list holds addresses, so the loop writes to the globals themselves and not to copies.
    for (uint8_t* b : {&gApp.bLangDE, &gApp.bLangFR, &gApp.bLangIT, &gApp.bLangES, &gApp.bLangJA, &gApp.bLangCN,
                       &gApp.bLangKO, &gApp.bLangBR, &gApp.bLangDU, &gApp.bLangHI})
        *b = 0;
}

} // namespace

// The tests share gApp, and language and scale are set before a window is built because the link
// sizes are chosen in its constructor. Each test makes its own window on the stack, which is gone
// before cleanup() runs.
class TestPreviewWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and again before each data row, so no row depends on the one
    // before it.
    void init()
    {
        ClearLanguages();
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 3;
        gApp.bPreviewBusy = 0;
    }
    // Also runs after a failed check, which returns from the test at once and would skip any reset
    // written at its end.
    void cleanup()
    {
        ClearLanguages();
        gApp.fScaleFactor = 1.0f;
        gApp.bPreviewBusy = 0;
    }

    void linkSizes_data()
    {
        QTest::addColumn<int>("language"); // index into the byte list below, -1 none
        QTest::addColumn<float>("scale");
        QTest::addColumn<QSize>("formats");
        QTest::addColumn<QSize>("knowMore");
        QTest::newRow("English 1.0") << -1 << 1.0f << QSize(172, 24) << QSize(75, 24);
        QTest::newRow("Dutch 1.0") << 8 << 1.0f << QSize(365, 24) << QSize(95, 24);
        QTest::newRow("Italian 1.0") << 2 << 1.0f << QSize(170, 24) << QSize(120, 24);
        // Sizes are cut down, not rounded: a width of 175 times 1.5 is 262.5 and gives 262. In the
        // next row 75 times 1.25 is 93.75 and gives 93.
        QTest::newRow("German 1.5") << 0 << 1.5f << QSize(262, 36) << QSize(150, 36);
        QTest::newRow("Japanese 1.25") << 4 << 1.25f << QSize(187, 30) << QSize(93, 30);
        QTest::newRow("Hindi 1.0") << 9 << 1.0f << QSize(280, 24) << QSize(90, 24);
    }
    void linkSizes()
    {
        QFETCH(int, language);
        QFETCH(float, scale);
        QFETCH(QSize, formats);
        QFETCH(QSize, knowMore);
        // The order must match the indexes in the data rows: 0 is bLangDE, 8 is bLangDU and 9 is
        // bLangHI. Moving an entry would test another language under the old row name.
        uint8_t* bytes[] = {&gApp.bLangDE, &gApp.bLangFR, &gApp.bLangIT, &gApp.bLangES, &gApp.bLangJA,
                            &gApp.bLangCN, &gApp.bLangKO, &gApp.bLangBR, &gApp.bLangDU, &gApp.bLangHI};
        // -1 stands for English and sets no byte; it must not reach the array as an index.
        if (language >= 0)
            *bytes[language] = 1;
        gApp.fScaleFactor = scale;
        QPreviewWindow window;
        QCOMPARE(window.pFormatsButton->size(), formats);
        QCOMPARE(window.pKnowMoreButton->size(), knowMore);
        // The window is never shown here, so isVisible() would be false for every child.
        // isHidden() tells whether the button itself was hidden.
        QVERIFY(window.pFormatsButton->isHidden());
        QVERIFY(window.pKnowMoreButton->isHidden());
        // A language change keeps the widths chosen at construction.
        ClearLanguages();
        // sendEvent() delivers at once and does not take ownership, so an event on the stack is
        // fine. The bytes are clear by now: a width chosen anew for the Dutch row would be 172
        // instead of 365.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&window, &change);
        QCOMPARE(window.pFormatsButton->size(), formats);
    }

    void startsHiddenExceptTheLabel()
    {
        QPreviewWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("PreviewWindow"));
        QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!window.pPreviewLabel->isHidden());
        // The element type is spelled out because the members are pointers to different widget
        // classes, from which no common type would be deduced.
        for (QWidget* w : std::initializer_list<QWidget*>{window.pTextView, window.pAuxLabel, window.pPdfFrame,
                                                          window.pArchiveTree, window.pPdfScrollArea})
            QVERIFY(w->isHidden());
        QCOMPARE(window.size(), QSize(650, 400));
    }

    void placeOnRect_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        // Half of the spare room goes on each side: 100 + (1000 - 650) / 2 = 275 and 50 + (700 -
        // 400) / 2 = 200.
        QTest::newRow("1.0 centred") << 1.0f << QRect(100, 50, 1000, 700) << QRect(275, 200, 650, 400);
        QTest::newRow("odd rest rounds down") << 1.0f << QRect(0, 0, 651, 401) << QRect(0, 0, 650, 400);
        // The window grows to 975 x 600 and is larger than the rectangle. The offset (800 - 975) /
        // 2 = -87.5 is cut toward zero to -87, so x is 10 - 87 = -77. The position is not held
        // inside the rectangle.
        QTest::newRow("1.5 in a small rect") << 1.5f << QRect(10, 10, 800, 500) << QRect(-77, -40, 975, 600);
    }
    void placeOnRect()
    {
        QFETCH(float, scale);
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        gApp.fScaleFactor = scale;
        QPreviewWindow window;
        window.resize(300, 200); // the user made it smaller
        window.PlaceOnRect(rect);
        // pos() includes a window frame and size() does not; they describe one rectangle here
        // because the window is frameless.
        QCOMPARE(QRect(window.pos(), window.size()), expected);
    }

    void titleElidedAndWidenedWhenMaximized()
    {
        QPreviewWindow window;
        // Both ends are recognisable and the middle is far too long, so the checks can tell that
        // the cut falls in the middle and the file extension stays readable.
        const QString title = QStringLiteral("begin-") + QString(300, QLatin1Char('m')) + QStringLiteral("-end.jpg");
        window.SetTitle(title);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The size has to differ from the 650 x 400 the window starts with, as setting the same
        // size again brings no resize event.
        window.resize(651, 400); // any resize refreshes the label
        QTRY_VERIFY(window.pTitleLabel->text() != title);
        const QString shortShown = window.pTitleLabel->text();
        QVERIFY(shortShown.startsWith(QStringLiteral("begin-")));
        QVERIFY(shortShown.endsWith(QStringLiteral("-end.jpg")));
        QVERIFY(shortShown.contains(QChar(0x2026)));
        // The expected width is counted from the normal width of 650, not from the 651 just asked
        // for: 458. Maximized, it is counted from the window's real width.
        QCOMPARE(window.pTitleLabel->width(), 650 - 192);

        window.OnMaximized();
        // The window system may maximize later than the call, so state and label width are polled.
        QTRY_VERIFY(window.isMaximized());
        QTRY_COMPARE(window.pTitleLabel->width(), window.width() - 192);
        // On a screen hardly wider than the normal window the longer label may not fit another
        // character, so the text is compared only when there is clearly more room.
        if (window.width() > 700)
            QVERIFY(window.pTitleLabel->text().size() > shortShown.size());

        // A double click on the title restores the normal size.
        window.OnDoubleClickedTitle();
        QTRY_VERIFY(!window.isMaximized());

        // A short title is shown whole.
        window.SetTitle(QStringLiteral("a.jpg"));
        window.resize(650, 400);
        QTRY_COMPARE(window.pTitleLabel->text(), QStringLiteral("a.jpg"));
    }

    void closeRefusedWhileBusy_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("busy, close button") << true << true;
        QTest::newRow("busy, close request") << true << false;
        QTest::newRow("idle, close button") << false << true;
        QTest::newRow("idle, close request") << false << false;
    }
    void closeRefusedWhileBusy()
    {
        QFETCH(bool, busy);
        QFETCH(bool, byButton);
        QPreviewWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        gApp.bPreviewBusy = busy ? 1 : 0;
        // The button and a plain close() enter by different ways, and both have to meet the same
        // refusal.
        if (byButton)
            window.pCloseButton->click();
        else
            window.close();
        // A refused close leaves the window up and an accepted one hides it, so visibility must
        // equal the busy flag.
        QCOMPARE(window.isVisible(), busy);
        gApp.bPreviewBusy = 0;
    }

    void recoverClosesAndAsksTheRecoverFlow()
    {
        QPreviewWindow window;
        // The spy has to be connected before the click, as it records only what is emitted
        // afterwards.
        QSignalSpy recover(&window, &QPreviewWindow::RecoverRequested);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.pRecoverButton->click();
        QCOMPARE(recover.count(), 1);
        QVERIFY(!window.isVisible());
    }

    // The window by the keyboard alone: Tab walks the title's buttons, the
    // help links and Recover; Return presses the focused one; Escape closes
    // the window (not while a file is read) and the keyboard goes back to
    // the row that opened it.
    void byKeys()
    {
        QWidget list;
        auto* row = new QPushButton(QStringLiteral("row"), &list);
        list.show();
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        // The row must hold the focus before the preview opens, since the last check expects the
        // keyboard to return to it.
        row->setFocus();
        QPreviewWindow window;
        QSignalSpy opened(&window, &QPreviewWindow::HelpAddressRequested);
        // Both links start hidden, and Tab skips hidden widgets, so they are shown to take part in
        // the walk.
        window.pFormatsButton->show();
        window.pKnowMoreButton->show();
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.pRecoverButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(AgTest::StopNames(AgTest::TabRing()),
                 QStringList({"Maximize", "Close", "List of files you can preview", "Know More", "Recover"}));
        // The loop has no limit of its own. It ends because the compare above has already shown
        // that Know More is a Tab stop.
        while (QApplication::focusWidget() != window.pKnowMoreButton)
            AgTest::PressKey(Qt::Key_Tab);
        AgTest::PressKey(Qt::Key_Return);
        QCOMPARE(opened.count(), 1);
        // The same key is pressed twice, first busy and then idle, so only the flag can account
        // for the different outcome.
        gApp.bPreviewBusy = 1;
        AgTest::PressKey(Qt::Key_Escape);
        QVERIFY(window.isVisible());
        gApp.bPreviewBusy = 0;
        AgTest::PressKey(Qt::Key_Escape);
        QVERIFY(!window.isVisible());
        // Activation returns to the first window through the window system, so the focus is
        // polled.
        QTRY_COMPARE(QApplication::focusWidget(), row);
    }

    // A document's pages and a text are shown in a pane that Tab stops at
    // (its arrows scroll it); a screen reader names it by the kind of
    // preview, as every other stop of the window is named.
    void contentPanesNamedByKeys_data()
    {
        QTest::addColumn<bool>("pages");
        QTest::addColumn<QString>("name");
        QTest::newRow("document pages") << true << "Document preview";
        QTest::newRow("text") << false << "Text preview";
    }
    void contentPanesNamedByKeys()
    {
        QFETCH(bool, pages);
        QFETCH(QString, name);
        QPreviewWindow window;
        window.SetTitle(QStringLiteral("report.pdf"));
        // The picture label is the one content widget shown from the start; it makes way for the
        // pane under test.
        window.pPreviewLabel->hide();
        if (pages) {
            // The parts of the page view are shown by hand and no document is loaded, so this
            // covers focus and names, not the drawing of pages.
            for (QWidget* part :
                 std::initializer_list<QWidget*>{window.pPdfFrame, window.pPdfPrevButton, window.pPdfNextButton,
                                                 window.pPdfPageLabel, window.pPdfImageLabel, window.pPdfScrollArea})
                part->show();
        } else {
            window.pTextView->setPlainText(QStringLiteral("notes"));
            window.pTextView->show();
        }
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.pRecoverButton->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> ring = AgTest::TabRing();
        QWidget* pane = pages ? static_cast<QWidget*>(window.pPdfScrollArea) : window.pTextView;
        QVERIFY2(ring.contains(pane), qPrintable(AgTest::StopNames(ring).join(QLatin1String(", "))));
        // A widget without an accessible interface yields an empty string, so it fails the check
        // below in the same way as one without a name.
        const auto spoken = [](QWidget* w) {
            QAccessibleInterface* at = QAccessible::queryAccessibleInterface(w);
            return at ? at->text(QAccessible::Name) : QString();
        };
        // Every stop is checked, not just the pane. The message gives the class, since a nameless
        // widget has no better label.
        for (QWidget* stop : ring)
            QVERIFY2(!spoken(stop).isEmpty(), stop->metaObject()->className());
        QCOMPARE(spoken(pane), name);
    }

    void helpLinksOpenTheFormatsPage()
    {
        gApp.bLangDU = 1;
        QPreviewWindow window;
        QSignalSpy opened(&window, &QPreviewWindow::HelpAddressRequested);
        // click() works on a hidden button as long as it is enabled, so neither the links nor the
        // window need showing.
        window.pFormatsButton->click();
        window.pKnowMoreButton->click();
        QCOMPARE(opened.count(), 2);
        for (const QList<QVariant>& call : opened)
            QCOMPARE(call.at(0).toString(), PreviewWindowTables::FormatsHelpAddress(
                                                PreviewWindowTables::LinkLanguage::Dutch));
        // The loop above compares with the program's own table and would agree with a wrong entry
        // there. The fixed "/nl/" ties the result to the Dutch page.
        QVERIFY(opened.at(0).at(0).toString().contains(QStringLiteral("/nl/")));
    }
};

} // namespace tst_preview_window

QTEST_MAIN(tst_preview_window::TestPreviewWindow)
#include "tst_preview_window.moc"
