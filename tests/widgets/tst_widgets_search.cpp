// The result search box: the text searched for, Enter that starts a search
// once per text, Find and Find Next, the shortcuts and the busy bytes that
// stop them, the clear button, the placeholder, the frame and the answers of
// the search object.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/TestSupport.h"

#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QSignalSpy>
#include "tests/app_ui/OffscreenLeaks.h"

#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_widgets_search {

namespace {

// Records the calls the box makes.
class RecordingSearch : public FoundItemSearch {
public:
    // An entry is the method's short name, a colon and the text, so comparing one list checks
    // which method ran, with what text and in what order: "first:.png" records FindFirst(".png").
    QStringList calls;
    void FindFirst(const QString& text) override { calls << QStringLiteral("first:") + text; }
    void FindNext(const QString& text) override { calls << QStringLiteral("next:") + text; }
};

} // namespace

// QtTest runs init() before and cleanup() after each test slot and each data row, so a row starts
// with a new window, a new box and an empty call list. A slot ending in _data supplies the rows
// for the slot whose name it extends.
class TestSearchBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchText_data();
    void searchText();
    void enterSearchesOncePerText();
    void findAndFindNextButtons();
    void shortcuts_data();
    void shortcuts();
    void buttonsByKeys();
    void shortcutKeysReachTheBox();
    void tabReachesTheField();
    void clearButtonRestoresFind();
    void searchObjectAnswers();
    void placeholderAndFrame();
    void themedPieces_data();
    void themedPieces();

private:
    // Owns the whole widget tree. The two raw pointers below point into it and are valid only from
    // init() to cleanup().
    std::unique_ptr<QWidget> m_window;
    CustomSearchWidget* m_box = nullptr;
    // Owned by the box after init() hands it over; kept here only to read the calls and emit its
    // signals.
    RecordingSearch* m_search = nullptr;
};

void TestSearchBox::init()
{
    InitProgramResources();
    // These are fields of a global object that outlives each test, so they are set again here;
    // tests compare the count with exact values such as 1u.
    gApp.nThemeCode = 3;
    gApp.nSearchCount = 0;
    m_window.reset(new QWidget);
    // The page's other controls: the window's focus starts there, not in the
    // box, which Tab reaches as well.
    auto* before = new QPushButton(m_window.get());
    // The button covers x 0 to 39 and the box starts at 50, so the two do not overlap and both fit
    // in the 300 pixel window.
    before->resize(40, 28);
    m_box = new CustomSearchWidget(m_window.get());
    m_box->resize(220, 28);
    m_box->move(50, 0);
    auto search = std::make_unique<RecordingSearch>();
    // Taken before the move below, which leaves the unique_ptr empty.
    m_search = search.get();
    m_box->SetSearchObject(std::move(search));
    m_window->resize(300, 60);
    m_window->show();
    // A failure here makes QtTest skip the test slot, so the tests can rely on a window that is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestSearchBox::cleanup()
{
    // Deletes the button and the box with the window, as they are its children.
    m_window.reset();
    // The busy bytes are cleared here and not at the end of the tests, because a failed comparison
    // returns from a test at once and would leave them set for the next row.
    gApp.bResultPageBusy = 0;
    gApp.bPreviewBusy = 0;
}

void TestSearchBox::searchText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("searched");
    // The rows fix one rule: a star is dropped only when it is the first character and a dot
    // follows it. So "*.*" loses one star and becomes ".*", while "*png" and "a*.png" stay as
    // typed.
    QTest::newRow("*.png") << "*.png" << ".png";
    QTest::newRow("plain name") << "holiday" << "holiday";
    QTest::newRow("only the leading star") << "*.*" << ".*";
    QTest::newRow("star without dot") << "*png" << "*png";
    QTest::newRow("dot first") << ".png" << ".png";
    QTest::newRow("star in the middle") << "a*.png" << "a*.png";
    QTest::newRow("just *.") << "*." << ".";
}

void TestSearchBox::searchText()
{
    QFETCH(QString, typed);
    QFETCH(QString, searched);
    m_box->LineEdit()->setText(typed);
    QCOMPARE(m_box->SearchText(), searched);
    // The shortened text must also be what the search object receives, not just what SearchText()
    // returns. The call list is new for this row, so it holds exactly one entry.
    m_box->OnFindText();
    QCOMPARE(m_search->calls, QStringList{QStringLiteral("first:") + searched});
}

void TestSearchBox::enterSearchesOncePerText()
{
    QTest::keyClicks(m_box->LineEdit(), QStringLiteral("*.png"));
    // The field still reads "*.png" here; only the text passed on loses its star.
    QTest::keyClick(m_box->LineEdit(), Qt::Key_Return);
    QCOMPARE(m_search->calls, QStringList{"first:.png"});
    QCOMPARE(gApp.nSearchCount, 1u);
    // Nothing was typed since the last Enter, so the call list must stay at one entry.
    QTest::keyClick(m_box->LineEdit(), Qt::Key_Return);
    QCOMPARE(m_search->calls.size(), 1);
    // A changed text starts again.
    QTest::keyClick(m_box->LineEdit(), Qt::Key_Backspace);
    // The edit itself takes the count back to 0, before Enter is pressed again.
    QCOMPARE(gApp.nSearchCount, 0u);
    QTest::keyClick(m_box->LineEdit(), Qt::Key_Return);
    // Backspace left "*.pn" in the field, hence ".pn" in the second call.
    QCOMPARE(m_search->calls, QStringList({"first:.png", "first:.pn"}));
    // An empty box starts nothing.
    m_box->LineEdit()->clear();
    // The list still has the two earlier entries, and the count stays 0 because no search began.
    QTest::keyClick(m_box->LineEdit(), Qt::Key_Return);
    QCOMPARE(m_search->calls.size(), 2);
    QCOMPARE(gApp.nSearchCount, 0u);
}

void TestSearchBox::findAndFindNextButtons()
{
    // isHidden() reads the widget's own hidden state and does not depend on its parents being on
    // screen, which isVisible() does.
    QVERIFY(!m_box->FindButton()->isHidden());
    QVERIFY(m_box->FindNextButton()->isHidden());
    m_box->LineEdit()->setText(QStringLiteral("report"));
    // Starting a search swaps the buttons: Find goes and Find Next takes over, so further clicks
    // continue the same search.
    QTest::mouseClick(m_box->FindButton(), Qt::LeftButton);
    QVERIFY(m_box->FindButton()->isHidden());
    QVERIFY(!m_box->FindNextButton()->isHidden());
    QTest::mouseClick(m_box->FindNextButton(), Qt::LeftButton);
    QTest::mouseClick(m_box->FindNextButton(), Qt::LeftButton);
    QCOMPARE(m_search->calls, QStringList({"first:report", "next:report", "next:report"}));
    QCOMPARE(gApp.nSearchCount, 1u); // Find Next leaves the count alone

    // While the list is being filled neither button searches.
    gApp.bResultPageBusy = 1;
    // The slots are called directly because Find is hidden at this point and could not be clicked.
    // The size stays at the three calls made above.
    m_box->OnFindText();
    m_box->OnFindNext();
    QCOMPARE(m_search->calls.size(), 3);
    // Typing restarts: Find shown again.
    gApp.bResultPageBusy = 0;
    // The text becomes "reports", a new search, so the swap made by the first click is undone.
    QTest::keyClicks(m_box->LineEdit(), QStringLiteral("s"));
    QVERIFY(!m_box->FindButton()->isHidden());
    QVERIFY(m_box->FindNextButton()->isHidden());
}

void TestSearchBox::shortcuts_data()
{
    QTest::addColumn<QString>("text");       // typed first
    QTest::addColumn<bool>("searchedFirst"); // Find pressed before the shortcut
    QTest::addColumn<bool>("previewBusy");
    QTest::addColumn<bool>("listBusy");
    QTest::addColumn<bool>("findNextRuns");  // Ctrl+G searches
    QTest::addColumn<bool>("findFocuses");   // Ctrl+F focuses the line edit
    // The only row where Ctrl+F takes the focus: it needs an empty field and an idle preview.
    // Ctrl+G needs an earlier search and both busy bytes at 0, which only "after a search" offers.
    QTest::newRow("before any search") << "" << false << false << false << false << true;
    QTest::newRow("text typed, no search") << "abc" << false << false << false << false << false;
    QTest::newRow("after a search") << "abc" << true << false << false << true << false;
    QTest::newRow("after a search, preview read") << "abc" << true << true << false << false << false;
    QTest::newRow("after a search, list filled") << "abc" << true << false << true << false << false;
    QTest::newRow("empty, preview read") << "" << false << true << false << false << false;
}

void TestSearchBox::shortcuts()
{
    QFETCH(QString, text);
    QFETCH(bool, searchedFirst);
    QFETCH(bool, previewBusy);
    QFETCH(bool, listBusy);
    QFETCH(bool, findNextRuns);
    QFETCH(bool, findFocuses);
    m_box->LineEdit()->setText(text);
    if (searchedFirst)
        m_box->OnFindText();
    // The Find above may already have added a call, so the shortcut is measured against this
    // baseline: with "abc" searched first, the list goes from one entry to two.
    const int callsBefore = m_search->calls.size();
    const uint countBefore = gApp.nSearchCount;
    // Set only after the first search, since OnFindText() does nothing while the result list is
    // busy.
    gApp.bPreviewBusy = previewBusy;
    gApp.bResultPageBusy = listBusy;

    m_box->OnFindNextUsingShortcut();
    QCOMPARE(m_search->calls.size(), callsBefore + (findNextRuns ? 1 : 0));
    if (findNextRuns) {
        QCOMPARE(m_search->calls.last(), QStringLiteral("next:") + text);
        // Unlike a click on Find Next, which leaves the count alone, the shortcut raises it by
        // one.
        QCOMPARE(gApp.nSearchCount, countBefore + 1);
    }

    // hasFocus() can be true only in the active window, so this comes before the focus shortcut.
    m_window->activateWindow();
    m_box->OnFindUsingShortcut();
    QCOMPARE(m_box->LineEdit()->hasFocus(), findFocuses);
    // Either the focus or a text hides the placeholder. It stays visible only in the row "empty,
    // preview read", where the shortcut is refused and there is no text.
    QCOMPARE(m_box->Placeholder()->isHidden(), findFocuses || !text.isEmpty());
    QCOMPARE(m_box->LineEdit()->text(), text);
    // The Find button works whatever the preview does.
    if (previewBusy && !listBusy && !text.isEmpty()) {
        // Reached by the row "after a search, preview read": the preview byte stops both shortcuts
        // but not OnFindText().
        m_box->OnFindText();
        QCOMPARE(m_search->calls.last(), QStringLiteral("first:") + text);
    }
}

// A keyboard user reaches the field by Tab from the page's other controls.
void TestSearchBox::tabReachesTheField()
{
    m_window->activateWindow();
    // Activation is asynchronous on some platforms, so this waits for it; setFocus() gives no
    // keyboard focus in an inactive window.
    QTRY_VERIFY(m_window->isActiveWindow());
    // The empty name matches any button. The search is limited to the window's direct children so
    // that buttons deeper inside the box are not considered.
    auto* before = m_window->findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(before);
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(m_box->LineEdit()->hasFocus());
}

// The box's buttons by the keyboard: Tab from the field walks Find and,
// once there is text, Clear; Space on Find searches and leaves the keyboard
// on Find Next, which searches on; Space on Clear empties the field and
// gives it the keyboard again.
void TestSearchBox::buttonsByKeys()
{
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    auto* before = m_window->findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(before);
    // Gives the button the name by which it appears in the list of Tab stops below.
    before->setText(QStringLiteral("before"));
    before->setFocus(Qt::TabFocusReason);
    AgTest::PressKey(Qt::Key_Tab);
    QTest::keyClicks(m_box->LineEdit(), QStringLiteral("report"));
    // The ring starts at the stop after the field and ends with the field itself, "Search". Find
    // Next is missing because it is hidden until a search has run.
    QCOMPARE(AgTest::StopNames(AgTest::TabRing()), QStringList({"Find", "Clear", "before", "Search"}));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_box->FindButton()));
    // The search hides Find while it holds the focus. The focus must move to Find Next, or the
    // second Space would not continue the search.
    AgTest::PressKey(Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_box->FindNextButton()));
    AgTest::PressKey(Qt::Key_Space);
    QCOMPARE(m_search->calls, QStringList({"first:report", "next:report"}));
    AgTest::PressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_box->ClearTextButton()));
    // Clear empties the field and so hides itself while focused; the field has to take the
    // keyboard over.
    AgTest::PressKey(Qt::Key_Space);
    QVERIFY(m_box->LineEdit()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(m_box->LineEdit()));
    QVERIFY(m_box->ClearTextButton()->isHidden());
}

void TestSearchBox::shortcutKeysReachTheBox()
{
    QCOMPARE(m_box->FindShortcut()->key(), QKeySequence(QStringLiteral("Ctrl+F")));
    QCOMPARE(m_box->FindNextShortcut()->key(), QKeySequence(QStringLiteral("Ctrl+G")));
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    // Sent to the window and not to the field, which shows that the shortcut works before the box
    // has the focus.
    QTest::keyClick(m_window.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(m_box->LineEdit()->hasFocus());
    QTest::keyClicks(m_box->LineEdit(), QStringLiteral("x"));
    QTest::keyClick(m_box->LineEdit(), Qt::Key_G, Qt::ControlModifier); // Find Next hidden: nothing
    QVERIFY(m_search->calls.isEmpty());
    // Enter shows Find Next, and from then on the same Ctrl+G that did nothing above searches on.
    QTest::keyClick(m_box->LineEdit(), Qt::Key_Return);
    QTest::keyClick(m_box->LineEdit(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(m_search->calls, QStringList({"first:x", "next:x"}));
}

void TestSearchBox::clearButtonRestoresFind()
{
    QVERIFY(m_box->ClearTextButton()->isHidden());
    QTest::keyClicks(m_box->LineEdit(), QStringLiteral("abc"));
    QVERIFY(!m_box->ClearTextButton()->isHidden());
    QVERIFY(m_box->Placeholder()->isHidden());
    // Search first, so that the click on Clear has both the text and the swapped buttons to undo.
    m_box->OnFindText();
    QVERIFY(m_box->FindButton()->isHidden());
    QTest::mouseClick(m_box->ClearTextButton(), Qt::LeftButton);
    QVERIFY(m_box->LineEdit()->text().isEmpty());
    QVERIFY(!m_box->FindButton()->isHidden());
    QVERIFY(m_box->FindNextButton()->isHidden());
    QVERIFY(m_box->ClearTextButton()->isHidden());
    QVERIFY(!m_box->Placeholder()->isHidden());
    QCOMPARE(gApp.nSearchCount, 0u);

    // The button's own slot follows a text on its own too.
    ClearButton button;
    // This button has no parent and no line edit, so its visibility can come only from the slot
    // calls here.
    button.textChanged(QStringLiteral("a"));
    QVERIFY(!button.isHidden());
    button.textChanged(QString());
    QVERIFY(button.isHidden());
    QCOMPARE(button.toolTip(), QStringLiteral("Clear"));
}

void TestSearchBox::searchObjectAnswers()
{
    m_box->LineEdit()->setText(QStringLiteral("abc"));
    // The box must swap its buttons on this signal alone, as no search was started through it.
    emit m_search->ShowFindNext();
    QVERIFY(m_box->FindButton()->isHidden());
    QVERIFY(!m_box->FindNextButton()->isHidden());
    emit m_search->ClearSearchBox();
    QVERIFY(m_box->LineEdit()->text().isEmpty());

    // A message of the search shows in the small message box titled "Find".
    QString title, text;
    bool okOnly = false;
    // Installed before the signal is emitted, because the dialog opens and is answered while the
    // signal is being delivered. The handler copies what it needs into the locals, which are
    // compared once the dialog is gone.
    AgTest::AnswerModals([&](QWidget* modal) {
        auto* box = qobject_cast<ExtendedSmallMessageDlg*>(modal);
        QVERIFY(box);
        title = box->Title();
        text = box->textEdit->toPlainText().trimmed();
        okOnly = !box->OkButton->isHidden() && box->ViewDetailsButton->isHidden();
        box->reject();
    });
    emit m_search->InfoSignal(QStringLiteral("No matching entries found."));
    // The handler refers to this function's locals, so it is removed before a failed comparison
    // can return.
    AgTest::ClearModalAnswers();
    QCOMPARE(title, QStringLiteral("Find"));
    QCOMPARE(text, QStringLiteral("No matching entries found."));
    QVERIFY(okOnly);
}

void TestSearchBox::placeholderAndFrame()
{
    // With ".png" included this matches only the normal frame, as img_SearchBoundryHover.png does
    // not contain it.
    QVERIFY(m_box->styleSheet().contains(QLatin1String("img_SearchBoundry.png")));
    QVERIFY(!m_box->Placeholder()->isHidden());
    QCOMPARE(m_box->Placeholder()->text(), QStringLiteral("Search"));
    // A press in the line edit: active frame, no placeholder.
    QTest::mousePress(m_box->LineEdit(), Qt::LeftButton);
    QVERIFY(m_box->styleSheet().contains(QLatin1String("img_SearchBoundryHover.png")));
    QVERIFY(m_box->Placeholder()->isHidden());
    QTest::mouseRelease(m_box->LineEdit(), Qt::LeftButton);
    // Moving over the empty line edit without focus: normal frame, placeholder.
    m_box->LineEdit()->clearFocus();
    // Built by hand with no button held and sent straight to the line edit, so the real pointer's
    // position does not matter.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_box->LineEdit(), &move);
    QVERIFY(!m_box->styleSheet().contains(QLatin1String("Hover")));
    QVERIFY(!m_box->Placeholder()->isHidden());
}

void TestSearchBox::themedPieces_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("placeholderColour");
    // The folder is not always named like the theme: code 3, "Vibrant", takes its images from
    // "Rainbow".
    QTest::newRow("Vibrant") << 3 << "Rainbow" << "#BFD5FF";
    QTest::newRow("Dark") << 2 << "Dark" << "#AAAAAA";
    QTest::newRow("Light") << 1 << "Light" << "#6C6C6C";
}

void TestSearchBox::themedPieces()
{
    QFETCH(int, theme);
    QFETCH(QString, folder);
    QFETCH(QString, placeholderColour);
    // Must be set before the local box is constructed; the box from init() was built under theme 3
    // and is not used here.
    gApp.nThemeCode = uint8_t(theme);
    CustomSearchWidget box;
    const QString res = QStringLiteral(":/images/Res/") + folder + QLatin1Char('/');
    // Compares the whole sheet, so even a changed space fails. The checked state shares the
    // pressed image.
    QCOMPARE(box.FindButton()->styleSheet(),
             QStringLiteral("QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: url(")
                 + res + "img_FindIcon.png);}QPushButton:hover { border-image: url(" + res
                 + "img_FindIconHover.png)}QPushButton:pressed { border-image: url(" + res
                 + "img_FindIconPressed.png);}QPushButton:checked { border-image: url(" + res
                 + "img_FindIconPressed.png);}QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}");
    QVERIFY(box.FindNextButton()->styleSheet().contains(res + "img_FindNextPressed.png"));
    QVERIFY(box.ClearTextButton()->styleSheet().contains(res + "img_ClearIconHover.png"));
    // All four states name the same image: the sheet does not change the frame on hover, and the
    // active frame comes from replacing the sheet, as placeholderAndFrame() checks.
    QCOMPARE(box.styleSheet(),
             "QLabel{background:transparent;border-image: url(" + res
                 + "img_SearchBoundry.png);border: 0px;border-radius:3px;}QLabel:hover { border-image: url(" + res
                 + "img_SearchBoundry.png)}QLabel:pressed { border-image: url(" + res
                 + "img_SearchBoundry.png);}QLabel:checked { border-image: url(" + res + "img_SearchBoundry.png);}");
    QCOMPARE(box.Placeholder()->text(), QStringLiteral("Search"));
    // Drawn in its colour, whatever the box's frame sheet says.
    box.resize(220, 28);
    box.show();
    // The palette is read only after the box is on screen, when style sheets have been applied to
    // its children.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.Placeholder()->palette().color(QPalette::Active, QPalette::WindowText), QColor(placeholderColour));
    // The cast gives the braced list a single element type.
    for (QPushButton* b : {box.FindButton(), box.FindNextButton(), static_cast<QPushButton*>(box.ClearTextButton())}) {
        QCOMPARE(b->size(), QSize(14, 14));
        QCOMPARE(b->focusPolicy(), Qt::TabFocus); // a click leaves the keyboard in the field
        // A QPixmap whose path cannot be loaded has width 0, so this proves the theme's image is
        // in the program's resources.
        QVERIFY(QPixmap(res + "img_FindIcon.png").width() > 0);
    }
    QCOMPARE(box.FindButton()->toolTip(), QStringLiteral("Find"));
    QCOMPARE(box.FindNextButton()->toolTip(), QStringLiteral("Find Next"));
    QCOMPARE(box.LineEdit()->font().pointSize(), 10);
    // The frame is drawn by the box's own sheet, so the line edit must not add a second one.
    QVERIFY(!box.LineEdit()->hasFrame());
}

} // namespace tst_widgets_search

QTEST_MAIN(tst_widgets_search::TestSearchBox)
#include "tst_widgets_search.moc"
