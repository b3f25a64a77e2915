// The frameless dialogs: layout tables at the UI scale factors, dragging,
// keys that never close a box, answers from worker threads and the
// re-layout on a language change.
#include "tests/support/DialogLayoutChecks.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AboutDlg.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/dialogs/DialogGeometry.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/dialogs/LabServiceDlgs.h"
#include "recovery/ui/dialogs/LowMemoryDlgs.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProceedCancelDlgs.h"
#include "recovery/ui/dialogs/SaveMessageWdgt.h"
#include "tests/app_ui/OffscreenLeaks.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_dialogs_frameless {

using namespace DialogGeometry;
using AgTest::Scaled;

namespace {

// Builds the dialog whose class name a data row or layout table gives, and hands ownership to the
// caller. The dialogs take language and scale factor while they are constructed, so a caller sets
// both before calling. A dialog needs a branch here before a data row can name it.
std::unique_ptr<FramelessDialog> MakeDialog(const QString& name)
{
    if (name == QLatin1String("ExtendedMessageDlg"))
        return std::make_unique<ExtendedMessageDlg>(0, kMessageIconQuestion);
    if (name == QLatin1String("ExtendedMediumMessageDlg"))
        return std::make_unique<ExtendedMediumMessageDlg>(0, kMessageIconInformation);
    if (name == QLatin1String("ExtendedSmallMessageDlg"))
        return std::make_unique<ExtendedSmallMessageDlg>(0, kMessageIconWarning);
    // The null pointer means that no answer variable is supplied. lowMemoryAnswerToScanner, which
    // reads the answer, builds its own MemoryWarning with a real one.
    if (name == QLatin1String("MemoryWarning"))
        return std::make_unique<MemoryWarning>(9, nullptr);
    if (name == QLatin1String("MemoryWarnConfirm"))
        return std::make_unique<MemoryWarnConfirm>(9);
    if (name == QLatin1String("RawRecoveryMessage"))
        return std::make_unique<RawRecoveryMessage>(9);
    if (name == QLatin1String("FullVersionDlg"))
        return std::make_unique<FullVersionDlg>(9);
    if (name == QLatin1String("SwitchToDeepScanDialog"))
        return std::make_unique<SwitchToDeepScanDialog>();
    if (name == QLatin1String("ImageCreatedMessageDlg"))
        return std::make_unique<ImageCreatedMessageDlg>(0);
    if (name == QLatin1String("SaveMessageWdgt"))
        return std::make_unique<SaveMessageWdgt>(0);
    if (name == QLatin1String("AboutDlg"))
        return std::make_unique<AboutDlg>(0, platform::OsRelease(), platform::KernelFacts());
    if (name == QLatin1String("DeepScanInfoDlg"))
        return std::make_unique<DeepScanInfoDlg>(9);
    if (name == QLatin1String("FileMask"))
        return std::make_unique<FileMask>(9);
    if (name == QLatin1String("BitlockerDlg"))
        return std::make_unique<BitlockerDlg>(2, nullptr);
    if (name == QLatin1String("LabConsultDlg"))
        return std::make_unique<LabConsultDlg>(0);
    if (name == QLatin1String("LabConsultDlgQuenley"))
        return std::make_unique<LabConsultDlgQuenley>(0);
    if (name == QLatin1String("LabServiceDlg"))
        return std::make_unique<LabServiceDlg>(0);
    if (name == QLatin1String("LabConsultDlgForBadSectorData"))
        return std::make_unique<LabConsultDlgForBadSectorData>(9, nullptr);
    // An unknown name gives a null pointer instead of a failure here, so that the calling test can
    // fail with QVERIFY in its own row.
    return nullptr;
}

} // namespace


// Qt Test runs each private slot as a test, once per row that the slot of the same name ending in
// _data adds. The tests share global state (scale factor, theme, language) and change it freely;
// init() puts it back. Modal boxes are answered by a handler registered before exec(), because
// exec() does not return until the box closes.
class TestDialogsFrameless : public QObject {
    Q_OBJECT
private slots:
    // Qt calls this by its name before each test function, and again before each data row, so no
    // row inherits the settings of the one before it.
    void init();
    void geometryMatchesTable_data();
    void geometryMatchesTable();
    void sizesOfTheForms_data();
    void sizesOfTheForms();
    void patchedRows_data();
    void patchedRows();
    void dragMovesOnlyWithLeftButton();
    void keysPressTheirButton_data();
    void keysPressTheirButton();
    void noticesCloseByKeys_data();
    void noticesCloseByKeys();
    void answerButtonsInEveryLanguage_data();
    void answerButtonsInEveryLanguage();
    void questionBoxAnswersKeys_data();
    void questionBoxAnswersKeys();
    void workerQuestionAnswers_data();
    void workerQuestionAnswers();
    void lowMemoryAnswerToScanner_data();
    void lowMemoryAnswerToScanner();
    void proceedCancelLayouts_data();
    void proceedCancelLayouts();
    void proceedCancelAnswers_data();
    void proceedCancelAnswers();
    void languageChangeRelaysOut();
    void hitTestsAndCentring_data();
    void hitTestsAndCentring();
    void iconOfKind_data();
    void iconOfKind();
    void buttonStripOrder();
};

void TestDialogsFrameless::init()
{
    // Scale, theme and language are process-wide, and a dialog picks them up when it is built.
    // Tests that need other values set them after this and before they construct a dialog.
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 2;
    SetLanguage(English);
}

// Every dialog, every language row of its table, three scale factors.
void TestDialogsFrameless::geometryMatchesTable_data()
{
    // The helper has to add the columns table, row and scale, since the test below fetches them by
    // these names and types.
    AgTest::AddLayoutRows(kAllTables);
}

// Shows the dialog for one table row and compares it with that row's numbers. It uses the layout
// tables themselves as the expectation, so a wrong number in a table passes here; sizesOfTheForms
// holds separate numbers for that.
void TestDialogsFrameless::geometryMatchesTable()
{
    QFETCH(const DialogLayout*, table);
    QFETCH(int, row);
    QFETCH(float, scale);
    const LanguageLayout& layout = table->rows[row];
    // The factor expected in the comparison. For a table that is not scaled it stays 1.0 even when
    // the row runs at 1.5, so the dialog must then keep its plain sizes.
    const float applied = table->scaled ? scale : 1.0f; // some tables are plain pixels
    // Comes before MakeDialog, because the dialog is laid out for the language and scale in force
    // at its construction.
    AgTest::SelectLayoutRow(*table, layout, scale);
    // A failing check inside a helper returns from that helper alone, so the test has to ask for
    // the failure and stop itself.
    if (QTest::currentTestFailed())
        return;

    std::unique_ptr<FramelessDialog> dialog = MakeDialog(QLatin1String(table->dialog));
    QVERIFY(dialog);
    // Compares addresses, not contents: the dialog made from the table's name must use that very
    // table. A wrong branch in MakeDialog shows here, before any numbers are compared.
    QCOMPARE(dialog->GeometryTable(), table);
    dialog->show();
    // Waits until the window is really on screen, as layouts settle during showing and positions
    // read earlier could be provisional.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    AgTest::CheckLayoutRow(*dialog, layout, applied, AgTest::FitCheck::Forms);
}

// Sizes written out from the forms, independent of the table's own numbers.
void TestDialogsFrameless::sizesOfTheForms_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("buttonWidth");
    // Scaled sizes are cut to whole pixels, not rounded up: the English 470 x 203 at 1.5 gives 705
    // and 304.5, so the height is 304.
    QTest::newRow("general, English, 1.5") << "ExtendedMessageDlg" << int(English) << 1.5f << QSize(705, 304)
                                           << "ProceedButton" << 183;
    QTest::newRow("general, German") << "ExtendedMessageDlg" << int(German) << 1.0f << QSize(480, 220)
                                     << "ProceedButton" << 161;
    QTest::newRow("general, Japanese") << "ExtendedMessageDlg" << int(Japanese) << 1.0f << QSize(470, 203)
                                       << "ProceedButton" << 150;
    QTest::newRow("general, French, 1.25") << "ExtendedMessageDlg" << int(French) << 1.25f << QSize(600, 275)
                                           << "CancelButton" << 200;
    QTest::newRow("medium, Spanish") << "ExtendedMediumMessageDlg" << int(Spanish) << 1.0f << QSize(480, 220)
                                     << "OkButton" << 103;
    // 470 x 203 at 1.25 gives 587.5 and 253.75, hence 587 x 253 after the fractions are dropped.
    QTest::newRow("medium, Hindi, 1.25") << "ExtendedMediumMessageDlg" << int(Hindi) << 1.25f << QSize(587, 253)
                                         << "OkButton" << 128;
    QTest::newRow("small, German, 1.5") << "ExtendedSmallMessageDlg" << int(German) << 1.5f << QSize(603, 265)
                                        << "OkButton" << 154;
    QTest::newRow("low memory, English") << "MemoryWarning" << int(English) << 1.0f << QSize(465, 203)
                                         << "AbortImmediatelyBtn" << 105;
    // The dialog has the same size as in English, but its button is 165 wide instead of 105: the
    // language can change a button without changing the form.
    QTest::newRow("low memory, German") << "MemoryWarning" << int(German) << 1.0f << QSize(465, 203)
                                        << "AbortImmediatelyBtn" << 165;
    // 465 x 203 at 1.25 gives 581.25 and 253.75, cut to 581 x 253.
    QTest::newRow("low memory, Japanese, 1.25") << "MemoryWarning" << int(Japanese) << 1.25f << QSize(581, 253)
                                                << "AbortImmediatelyBtn" << 156;
    QTest::newRow("low memory follow-up, 1.25") << "MemoryWarnConfirm" << int(French) << 1.25f << QSize(581, 253)
                                                << "OkBtn" << 103;
}

// Builds the dialog and checks it without showing it, so the constructor alone must have done the
// layout. For the low-memory boxes it also checks the button bar, whose width is capped at 492: at
// scale 1.0 it is 465, while at 1.25 the scaled 581 gives way to 492.
void TestDialogsFrameless::sizesOfTheForms()
{
    QFETCH(QString, dialog);
    QFETCH(int, language);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    QFETCH(QString, button);
    QFETCH(int, buttonWidth);
    // Set before the dialog is made; changing either afterwards would leave the finished dialog at
    // its old size.
    SetLanguage(uint16_t(language));
    gApp.fScaleFactor = scale;
    std::unique_ptr<FramelessDialog> box = MakeDialog(dialog);
    QCOMPARE(box->size(), size);
    // Reads the minimum width, which the layout code sets itself. The box has not been shown, so
    // its layouts may not have given the button its actual width yet.
    QCOMPARE(box->findChild<QPushButton*>(button)->minimumWidth(), buttonWidth);
    // The prefix is shared by MemoryWarning and MemoryWarnConfirm, so both are expected as
    // ordinary windows.
    const bool window = dialog.startsWith(QLatin1String("MemoryWarn")) || dialog == QLatin1String("ImageCreatedMessageDlg");
    // Qt's window types overlap in their bits, and Qt::Tool contains the bit of Qt::Window.
    // Masking with the whole type field tells the two apart, where testing a single bit would
    // accept a tool window as a window.
    QCOMPARE(box->windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint),
             (window ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint);
    // The button bar of the low-memory questions stops at its form width.
    if (auto* bar = box->findChild<QFrame*>(QStringLiteral("frame")); bar && dialog.startsWith(QLatin1String("MemoryWarn")))
        QCOMPARE(bar->size(), QSize(qMin(492, Scaled(465, scale)), Scaled(32, scale)));
}

// A patched row changes only the numbers its changes give, of the widgets
// they name (a name is a whole name, not the start of a longer one listed
// before it); later changes win. A malformed change is refused.
void TestDialogsFrameless::patchedRows_data()
{
    QTest::addColumn<QStringList>("changes");
    // An empty list stands for a refused change; otherwise the three rectangles follow the order
    // of the widgets in patchedRows().
    QTest::addColumn<QList<QRect>>("rects"); // label_Msg, label, CloseButton; none: refused
    // These are the starting numbers of the row built in patchedRows(), and the two places must be
    // changed together. The twelve numbers all differ, so a value written to the wrong field
    // cannot pass by chance.
    const QRect message(5, 6, 7, 8), label(1, 2, 3, 4), close(9, 10, 11, 12);
    QTest::newRow("one number") << QStringList{"label w40"} << QList<QRect>{message, {1, 2, 40, 4}, close};
    QTest::newRow("the longer name") << QStringList{"label_Msg h80"} << QList<QRect>{{5, 6, 7, 80}, label, close};
    QTest::newRow("all four") << QStringList{"CloseButton x90 y91 w92 h93"}
                              << QList<QRect>{message, label, {90, 91, 92, 93}};
    // Several names may precede the numbers, and the numbers then apply to each of them: both y
    // values become 50 while x, width and height stay as they were.
    QTest::newRow("moving together") << QStringList{"label CloseButton y50"}
                                     << QList<QRect>{message, {1, 50, 3, 4}, {9, 50, 11, 12}};
    // Changes work on the row left by the previous one. The second sets x from 70 to 72, and the
    // width of 71 from the first remains.
    QTest::newRow("later wins") << QStringList{"label x70 w71", "label x72"}
                                << QList<QRect>{message, {72, 2, 71, 4}, close};
    // Extra spaces around and between the parts are skipped, and 0 is a number like any other: y
    // goes from 2 to 0 and is not taken as left out.
    QTest::newRow("spaces") << QStringList{"  label   y0  "} << QList<QRect>{message, {1, 0, 3, 4}, close};
    // In turn: an unknown name, a name without a number, a number without a name, a name after a
    // number, a number with a trailing letter, part of a longer name, wrong case, an unknown field
    // letter, and nothing at all.
    for (const char* bad : {"labels w4", "label", "w4", "label w4 CloseButton", "label w4x", "label_ w4", "Label w4",
                            "label z4", ""})
        QTest::addRow("refused: \"%s\"", bad) << QStringList{QLatin1String(bad)} << QList<QRect>{};
}

// Applies the changes one after another to a local row and compares all three widgets, so a change
// that spills over to a widget it does not name is caught too.
void TestDialogsFrameless::patchedRows()
{
    QFETCH(QStringList, changes);
    QFETCH(QList<QRect>, rects);
    // Each widget gets a different fit, so that the check at the end can tell whether a change
    // disturbed or mixed them up.
    PatchedRow<3> row{{{"label_Msg", 5, 6, 7, 8, Fit::Place},
                       {"label", 1, 2, 3, 4, Fit::PlaceAndFix},
                       {"CloseButton", 9, 10, 11, 12, Fit::FixedSizeOnly}}};
    bool refused = false;
    // ApplyChange reports a malformed change by throwing a string literal's type, const char*. The
    // first refusal ends the loop, and an exception of another type would not count as a refusal.
    try {
        // The temporary byte array from toLatin1() lives until the end of the full call
        // expression, so ApplyChange may read the pointer during the call but must not keep it.
        for (const QString& change : changes)
            ApplyChange(row, change.toLatin1().constData());
    } catch (const char*) {
        refused = true;
    }
    QCOMPARE(refused, rects.isEmpty());
    // A refused row has no expected rectangles, and going on would index an empty list.
    if (refused)
        return;
    // The fit of each widget must come through unchanged, as the changes can name only positions
    // and sizes.
    const Fit fits[] = {Fit::Place, Fit::PlaceAndFix, Fit::FixedSizeOnly};
    for (int i = 0; i < 3; ++i) {
        const WidgetRect& r = row.widgets[i];
        QCOMPARE(QRect(r.x, r.y, r.w, r.h), rects[i]);
        QCOMPARE(r.fit, fits[i]);
    }
}

// Feeds the box hand-made mouse events and watches both its position and the drag flag. The scale
// of 1.5 shows that dragging follows the mouse one to one and is not multiplied by the scale
// factor.
void TestDialogsFrameless::dragMovesOnlyWithLeftButton()
{
    gApp.fScaleFactor = 1.5f;
    ExtendedMediumMessageDlg box(0, kMessageIconInformation);
    box.move(100, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.pos();
    // The global position is worked out from where the box stands at the moment of sending. Local
    // points given after the box has moved therefore map to other places on the screen.
    auto send = [&box](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, local, box.mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    };
    // A right press starts nothing; moving with the right button held does not move.
    send(QEvent::MouseButtonPress, QPoint(20, 20), Qt::RightButton, Qt::RightButton);
    // The flag is asked of the class, not of the box: it is one state for all frameless dialogs. A
    // drag that was not ended would therefore still be reported in a later test.
    QVERIFY(!FramelessDialog::IsDragging());
    // Qt reports a move with no button as its cause and the held ones in the separate set, so the
    // dialog has to look at the held buttons here.
    send(QEvent::MouseMove, QPoint(60, 40), Qt::NoButton, Qt::RightButton);
    QCOMPARE(box.pos(), start);
    send(QEvent::MouseButtonRelease, QPoint(60, 40), Qt::RightButton, Qt::NoButton);
    // A left press anywhere on the dialog starts a drag that follows the mouse.
    send(QEvent::MouseButtonPress, QPoint(20, 20), Qt::LeftButton, Qt::LeftButton);
    QVERIFY(FramelessDialog::IsDragging());
    send(QEvent::MouseMove, QPoint(50, 45), Qt::NoButton, Qt::LeftButton);
    // The mouse went from local (20, 20) to (50, 45), which is 30 right and 25 down, and the box
    // must have moved by just that.
    QCOMPARE(box.pos(), start + QPoint(30, 25));
    send(QEvent::MouseButtonRelease, QPoint(50, 45), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!FramelessDialog::IsDragging());
    const QPoint after = box.pos();
    // Claims the left button is still held although the release has been handled. The box must
    // stay put, because a drag begins with a press and not with a move that has a button down.
    send(QEvent::MouseMove, QPoint(90, 90), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(box.pos(), after);
}

// The keys of the questions and offers, sent to the control that has the
// focus: Escape presses the button that leaves things as they are (Cancel,
// Close, No, or the one that goes on with the scan), Return in a field or on
// a check box the dialog's default button, and Return on a button that very
// button, also where it is no auto-default one. Exactly one button answers.
void TestDialogsFrameless::keysPressTheirButton_data()
{
    // The rows give the key's target separately from the expected button, since Escape and Return
    // on a field or check box must reach a button that does not have the focus.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("focus"); // the control that has the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");
    const int esc = Qt::Key_Escape, ret = Qt::Key_Return, enter = Qt::Key_Enter;
    QTest::newRow("password: Escape cancels") << "BitlockerDlg"
                                              << "PasswordLineEdit" << esc << "CancelButton";
    QTest::newRow("password: Return unlocks") << "BitlockerDlg"
                                              << "PasswordLineEdit" << ret << "OkButton";
    QTest::newRow("password: keypad Enter unlocks") << "BitlockerDlg"
                                                    << "PasswordLineEdit" << enter << "OkButton";
    QTest::newRow("password: Return on Cancel") << "BitlockerDlg"
                                                << "CancelButton" << ret << "CancelButton";
    QTest::newRow("password: Escape on OK") << "BitlockerDlg"
                                            << "OkButton" << esc << "CancelButton";
    // Here the harmless choice is to carry on, so Escape must not press the focused Abort button.
    QTest::newRow("low memory: Escape goes on") << "MemoryWarning"
                                                << "AbortImmediatelyBtn" << esc << "ContinueAnywayBtn";
    QTest::newRow("low memory: Return on Abort") << "MemoryWarning"
                                                 << "AbortImmediatelyBtn" << ret << "AbortImmediatelyBtn";
    QTest::newRow("low memory notice: Escape") << "MemoryWarnConfirm"
                                               << "OkBtn" << esc << "OkBtn";
    QTest::newRow("deep scan: Escape says No") << "DeepScanInfoDlg"
                                               << "YesButton" << esc << "NoButton";
    QTest::newRow("deep scan: Return on Yes") << "DeepScanInfoDlg"
                                              << "YesButton" << ret << "YesButton";
    QTest::newRow("consult: Escape on the check box") << "LabConsultDlg"
                                                      << "checkBox" << esc << "CloseButton";
    // A check box does nothing with Return itself, so the key goes on to the dialog and from there
    // to the default button.
    QTest::newRow("consult: Return on the check box") << "LabConsultDlg"
                                                      << "checkBox" << ret << "CloseButton";
    QTest::newRow("consult: Return on Learn More") << "LabConsultDlg"
                                                   << "LearnMoreButton" << ret << "LearnMoreButton";
    QTest::newRow("partner: Escape closes") << "LabConsultDlgQuenley"
                                            << "OutsideUSButton" << esc << "CloseButton";
    QTest::newRow("lab service: Escape cancels") << "LabServiceDlg"
                                                 << "GoToLabButton" << esc << "CancelButton";
    QTest::newRow("bad sectors: Escape goes on") << "LabConsultDlgForBadSectorData"
                                                 << "AbortBtn" << esc << "ContinueBtn";
    QTest::newRow("disk scan: Escape cancels") << "RawRecoveryMessage"
                                               << "ProceedButton" << esc << "CancelButton";
    QTest::newRow("disk scan: Return on Cancel") << "RawRecoveryMessage"
                                                 << "CancelButton" << ret << "CancelButton";
    QTest::newRow("preview: Escape on the check box cancels") << "FullVersionDlg"
                                                              << "MessageCheck" << esc << "CancelButton";
    QTest::newRow("preview: Return on Proceed") << "FullVersionDlg"
                                                << "ProceedButton" << ret << "ProceedButton";
}

// Replaces the effect of every button by a note of its name, gives one control the focus, sends
// one key and looks at the notes. The dialog is shown without exec(), so nothing has to close it.
void TestDialogsFrameless::keysPressTheirButton()
{
    QFETCH(QString, dialog);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, pressed);
    std::unique_ptr<FramelessDialog> box = MakeDialog(dialog);
    QVERIFY(box);
    // The buttons' own work (a link opened, a slot that asks again) is not
    // what is tested: each press is only written down.
    QStringList presses;
    // Dropping the connections of clicked keeps links from opening and the box from closing. It
    // must come before the recorder is connected, or the recorder would be removed as well.
    for (QAbstractButton* b : box->findChildren<QAbstractButton*>()) {
        b->disconnect(SIGNAL(clicked(bool)));
        connect(b, &QAbstractButton::clicked, box.get(), [&presses, b] { presses << b->objectName(); });
    }
    box->show();
    // A control gets the application's focus only in the active window; without this, setFocus()
    // would just be remembered for later.
    QApplication::setActiveWindow(box.get());
    auto* to = box->findChild<QWidget*>(focus);
    QVERIFY(to);
    // A hidden control cannot take the focus, and the wait below would then time out without
    // saying why.
    QVERIFY(to->isVisible());
    to->setFocus(Qt::TabFocusReason);
    // Activation and focus may arrive through the event loop, so this polls instead of checking
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), to);
    // A real keypad Enter carries the keypad modifier, and QDialog accepts Enter in just that form
    // or with no modifier at all. The other keys are sent plain.
    QTest::keyClick(to, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    // Compares the whole list, so no press, a second press, or a press of another button each
    // fail.
    QCOMPARE(presses, QStringList{pressed});
}

// The notices ("Scan Saved", "Imaging Successful", ...) by the keyboard: OK
// has the focus when one opens, the message takes no Tab stop, and Escape or
// Return presses OK, with the answer OK gives.
void TestDialogsFrameless::noticesCloseByKeys_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("closedWith");
    // The medium box ends with 1 and the other two with 0, so a caller cannot take the result of
    // exec() to mean the same for all notices.
    for (const auto& [name, result] : {std::pair<const char*, int>{"ExtendedMediumMessageDlg", 1},
                                       {"ExtendedSmallMessageDlg", 0}, {"ImageCreatedMessageDlg", 0}}) {
        QTest::addRow("%s, Escape", name) << name << int(Qt::Key_Escape) << result;
        QTest::addRow("%s, Return", name) << name << int(Qt::Key_Return) << result;
    }
}

// Opens the notice with exec() and works it from the modal handler: first the focus and the Tab
// order, then the key that should close it.
void TestDialogsFrameless::noticesCloseByKeys()
{
    QFETCH(QString, dialog);
    QFETCH(int, key);
    QFETCH(int, closedWith);
    std::unique_ptr<FramelessDialog> box = MakeDialog(dialog);
    auto* ok = box->findChild<QPushButton*>(QStringLiteral("OkButton"));
    QVERIFY(ok);
    bool answered = false;
    // Registered before exec(), which blocks until the box is closed. The handler captures this
    // function's variables by reference, so it must be cleared before they go.
    AgTest::AnswerModals([&](QWidget* w) {
        QCOMPARE(w, box.get());
        w->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        // Tab walks the buttons, never the message.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        // Going back with Shift and Backtab must land on OK again, so that the key sent last goes
        // to the button the notice opened with.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), ok);
        // Set after the last check: a failing check leaves the handler early, and the flag then
        // stays false and fails the test outside.
        answered = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    });
    const int result = box->exec();
    // Done before the checks below, since a failing one returns at once and would leave a handler
    // pointing at dead variables.
    AgTest::ClearModalAnswers();
    QVERIFY(answered);
    QCOMPARE(result, closedWith);
}

// The question box's Yes, No and Cancel read as the questions name them in
// each language (the Save Scan question: "Click Yes if ...").
void TestDialogsFrameless::answerButtonsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    // The code serves both as the row's name and as the folder and file name of its catalogue.
    for (const char* code : {"DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"})
        QTest::newRow(code) << QString::fromLatin1(code);
}

void TestDialogsFrameless::answerButtonsInEveryLanguage()
{
    QFETCH(QString, code);
    QTranslator catalogue;
    // Both places are filled with the same code, so the DE row loads /Translation/DE/LANG_DE.qm
    // below the binary folder. A missing catalogue fails the row.
    QVERIFY(catalogue.load(AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(code)));
    // Installed before the box is built, because the button texts are translated as the box is set
    // up.
    QCoreApplication::installTranslator(&catalogue);
    ExtendedMessageDlg box(0, kMessageIconQuestion);
    const QString question = QCoreApplication::translate(
        "ScanResultPageWdgt", "Click Yes if you wish to resume recovery at a later stage.");
    // Copies the texts while the catalogue is still installed. Removing a translator sends a
    // language change round, and the box answers such an event by resetting texts.
    const QString yes = box.YesButton->text(), no = box.NoButton->text(), cancel = box.CancelButton->text();
    QCoreApplication::removeTranslator(&catalogue);
    QVERIFY2(question.contains(yes), qPrintable(question + QStringLiteral(" / ") + yes));
    // Without this, an untranslated pair would pass, because the English question contains the
    // English word Yes.
    QVERIFY(yes != QLatin1String("Yes"));
    QVERIFY(cancel != QLatin1String("Cancel"));
    QVERIFY(!no.isEmpty() && no != yes);
}

// The question box answers the keys as Qt's own dialogs do: Escape gives
// Cancel where the box shows it, else No; Return gives the default button,
// and the focused button where one has the focus.
void TestDialogsFrameless::questionBoxAnswersKeys_data()
{
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("preferred"); // default button with the focus; empty: none
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("answer");
    const QStringList yesNoCancel{"YesButton", "NoButton", "CancelButton"};
    const QStringList yesNo{"YesButton", "NoButton"};
    QTest::newRow("Escape: Cancel") << yesNoCancel << "YesButton" << int(Qt::Key_Escape) << "CancelButton";
    QTest::newRow("Escape without Cancel: No") << yesNo << "YesButton" << int(Qt::Key_Escape) << "NoButton";
    QTest::newRow("Escape, Proceed and Cancel")
        << QStringList{"ProceedButton", "CancelButton"} << "" << int(Qt::Key_Escape) << "CancelButton";
    QTest::newRow("Return: the default Yes") << yesNoCancel << "YesButton" << int(Qt::Key_Return) << "YesButton";
    QTest::newRow("Enter: the default No") << yesNo << "NoButton" << int(Qt::Key_Enter) << "NoButton";
}

// Shows the chosen buttons, sends one key to the running box and reads the answer from which
// button is checked, the same way a caller reads it.
void TestDialogsFrameless::questionBoxAnswersKeys()
{
    QFETCH(QStringList, shown);
    QFETCH(QString, preferred);
    QFETCH(int, key);
    QFETCH(QString, answer);
    ExtendedMessageDlg box(0, kMessageIconQuestion);
    // Hiding or showing a child before the box opens is remembered, so exec() shows just the
    // chosen set. The object names equal the member names, which is what lets the rows name
    // buttons by text.
    for (QPushButton* b : {box.ProceedButton, box.YesButton, box.NoButton, box.CancelButton})
        b->setVisible(shown.contains(b->objectName()));
    if (!preferred.isEmpty()) {
        auto* b = box.findChild<QPushButton*>(preferred);
        // Default and focus are set together. Rows without a preferred button leave both as the
        // box itself arranges them.
        b->setDefault(true);
        b->setFocus();
    }
    bool answered = false;
    AgTest::AnswerModals([&](QWidget* w) {
        QCOMPARE(w, &box);
        // When nothing has the focus the key goes to the box itself, which must then find the
        // answering button on its own.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key(key));
        answered = true;
        if (box.isVisible())
            box.reject(); // no answer: the check below fails
    });
    const int result = box.exec();
    AgTest::ClearModalAnswers();
    QVERIFY(answered);
    // The box accepts for No and Cancel as well, so the result says only that a button answered,
    // not which.
    QCOMPARE(result, int(QDialog::Accepted));
    // Looks at the hidden buttons too: one button is checked and the other three are not.
    for (QPushButton* b : {box.ProceedButton, box.YesButton, box.NoButton, box.CancelButton})
        QCOMPARE(b->isChecked(), b->objectName() == answer);
}

// A worker thread asks through the general box and reads 1 (Yes), 2 (No) or
// -1 (closed without an answer).
void TestDialogsFrameless::workerQuestionAnswers_data()
{
    // An empty name means that the box is closed as a window, without a button.
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << "YesButton" << 1;
    QTest::newRow("no") << "NoButton" << 2;
    QTest::newRow("closed") << "" << -1;
}

// Plays a worker that needs an answer: the worker blocks in AskOnUiThread while this thread runs
// the event loop that builds and shows the box. The handler answers it, and the worker carries the
// number back.
void TestDialogsFrameless::workerQuestionAnswers()
{
    QFETCH(QString, click);
    QFETCH(int, answer);
    Qt::HANDLE askedOn = nullptr;
    AgTest::AnswerModals([&](QWidget* w) {
        auto* box = qobject_cast<ExtendedMessageDlg*>(w);
        QVERIFY(box);
        if (click.isEmpty())
            box->close();
        else
            box->findChild<QPushButton*>(click)->click();
    });
    // 0 is none of the three expected answers, so a result that was never written cannot pass for
    // one.
    int got = 0;
    QThread* worker = QThread::create([&] {
        got = AskOnUiThread([&](int* result) {
            askedOn = QThread::currentThreadId();
            // Built inside the call, and so on the user-interface thread, because Qt allows
            // widgets on no other.
            ExtendedMessageDlg box(0, kMessageIconQuestion);
            box.ProceedButton->hide();
            box.CancelButton->hide();
            // Leaves the result untouched when the box was closed, so the worker reads the -1 the
            // answer starts with.
            if (box.exec() != QDialog::Accepted)
                return;
            if (box.YesButton->isChecked())
                *result = 1;
            else if (box.NoButton->isChecked())
                *result = 2;
        });
    });
    QEventLoop loop;
    // Connected before the thread starts, so that even a very quick finish ends the loop.
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    // This thread has to process events here, since the worker's question is carried out on it.
    // Calling wait() straight away would deadlock: each thread would wait for the other.
    loop.exec();
    // The finished signal comes shortly before the thread has really ended, and deleting a QThread
    // that still runs aborts the program.
    worker->wait();
    delete worker;
    AgTest::ClearModalAnswers();
    // The question must have been put on this thread, not on the worker's own.
    QCOMPARE(askedOn, QThread::currentThreadId());
    QCOMPARE(got, answer);
}

// A scanner thread waits in a blocking queued call while the warning runs on
// the user-interface thread; its answer variable starts at -1 and is left
// there when the warning is closed without a button.
void TestDialogsFrameless::lowMemoryAnswerToScanner_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result"); // exec()
    QTest::newRow("abort scan") << "AbortImmediatelyBtn" << kLowMemoryAbortScan << int(QDialog::Accepted);
    // Continue and closing the window both end with Rejected. Only the answer variable tells them
    // apart, so the scanner has to go by it and not by the result of exec().
    QTest::newRow("continue") << "ContinueAnywayBtn" << kLowMemoryContinueScan << int(QDialog::Rejected);
    QTest::newRow("closed by the window system") << "" << -1 << int(QDialog::Rejected);
}

// Runs the same thread exchange as workerQuestionAnswers, but here the warning itself writes the
// answer through the pointer it is given.
void TestDialogsFrameless::lowMemoryAnswerToScanner()
{
    QFETCH(QString, click);
    QFETCH(int, answer);
    QFETCH(int, result);
    AgTest::AnswerModals([&](QWidget* w) {
        auto* warning = qobject_cast<MemoryWarning*>(w);
        QVERIFY(warning);
        QVERIFY(w->isModal());
        if (click.isEmpty())
            w->close();
        else
            warning->findChild<QPushButton*>(click)->click();
    });
    int got = 0;
    // A start value outside the expected results, so a warning that never ran is noticed.
    int execResult = -5;
    Qt::HANDLE askedOn = nullptr;
    QThread* scanner = QThread::create([&] {
        got = AskOnUiThread([&](int* choice) {
            askedOn = QThread::currentThreadId();
            // The pointer leads to the variable the waiting scanner reads. It stays valid
            // throughout, because the call does not return before the warning is done.
            MemoryWarning warning(9, choice);
            execResult = warning.exec();
            QVERIFY(warning.isHidden());
        });
    });
    QEventLoop loop;
    connect(scanner, &QThread::finished, &loop, &QEventLoop::quit);
    scanner->start();
    loop.exec();
    scanner->wait();
    delete scanner;
    AgTest::ClearModalAnswers();
    QCOMPARE(askedOn, QThread::currentThreadId());
    QCOMPARE(got, answer);
    QCOMPARE(execResult, result);
}

// Sizes and places written out from the forms for the two Proceed/Cancel questions.
void TestDialogsFrameless::proceedCancelLayouts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("proceedAt");
    QTest::addColumn<int>("titleWidth");
    QTest::newRow("disk, German") << "RawRecoveryMessage" << int(German) << 1.0f << QSize(550, 260)
                                  << QPoint(413, 220) << 540;
    QTest::newRow("disk, Chinese") << "RawRecoveryMessage" << int(Chinese) << 1.0f << QSize(540, 240)
                                   << QPoint(393, 200) << 540;
    // These are the German numbers times 1.25 with fractions dropped: 550 gives 687.5 and so 687,
    // 413 gives 516.25 and so 516, and the title's 540 gives 675.
    QTest::newRow("disk, Hindi, 1.25") << "RawRecoveryMessage" << int(Hindi) << 1.25f << QSize(687, 325)
                                       << QPoint(516, 275) << 675;
    // The sole row for the preview question; the indicator check in the test relies on its scale
    // of 1.5.
    QTest::newRow("preview, 1.5") << "FullVersionDlg" << int(Korean) << 1.5f << QSize(696, 330)
                                  << QPoint(510, 270) << 693;
}

void TestDialogsFrameless::proceedCancelLayouts()
{
    QFETCH(QString, dialog);
    QFETCH(int, language);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    QFETCH(QPoint, proceedAt);
    QFETCH(int, titleWidth);
    SetLanguage(uint16_t(language));
    gApp.fScaleFactor = scale;
    std::unique_ptr<FramelessDialog> box = MakeDialog(dialog);
    // Both questions are read through their common base, which holds the Proceed button and the
    // reading of the answer.
    auto* question = qobject_cast<ProceedCancelDlgBase*>(box.get());
    QVERIFY(question);
    QCOMPARE(box->size(), size);
    QCOMPARE(question->ProceedButton->pos(), proceedAt);
    QCOMPARE(box->m_pTitleLabel->width(), titleWidth);
    QCOMPARE(box->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint), Qt::Tool | Qt::FramelessWindowHint);
    // The expected 24px is written for the scale of 1.5, so a preview row at another scale would
    // need its own number here.
    if (auto* preview = qobject_cast<FullVersionDlg*>(box.get())) {
        // The indicator grows with the scale factor: 24 x 24 at 1.5.
        QVERIFY(preview->MessageCheck->styleSheet().startsWith(
            QStringLiteral("QCheckBox::indicator { width: 24px; height:24px;}")));
        QVERIFY(!preview->MessageCheck->isChecked());
    }
}

// Both questions report the button that closed them; the preview question
// also its check box. Closed any other way, exec() gives 0 and nothing proceeds.
void TestDialogsFrameless::proceedCancelAnswers_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("click");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("proceeded");
    QTest::newRow("disk, proceed") << "RawRecoveryMessage" << "ProceedButton" << false << 1 << true;
    // Cancel also ends with 1, as Proceed does. A caller that looked only at the result of exec()
    // would go ahead after a Cancel.
    QTest::newRow("disk, cancel") << "RawRecoveryMessage" << "CancelButton" << false << 1 << false;
    QTest::newRow("disk, closed") << "RawRecoveryMessage" << "" << false << 0 << false;
    QTest::newRow("preview, proceed, box ticked") << "FullVersionDlg" << "ProceedButton" << true << 1 << true;
    QTest::newRow("preview, proceed, box clear") << "FullVersionDlg" << "ProceedButton" << false << 1 << true;
    QTest::newRow("preview, cancel, box ticked") << "FullVersionDlg" << "CancelButton" << true << 1 << false;
    // A tick made before closing is still on the check box, although nothing proceeds.
    QTest::newRow("preview, closed, box ticked") << "FullVersionDlg" << "" << true << 0 << false;
}

// Clicks with the mouse inside the running box, then reads the answer as a caller would: the
// result of exec() goes into Proceeded(), which combines it with the button that was used.
void TestDialogsFrameless::proceedCancelAnswers()
{
    QFETCH(QString, dialog);
    QFETCH(QString, click);
    QFETCH(bool, tick);
    QFETCH(int, result);
    QFETCH(bool, proceeded);
    std::unique_ptr<FramelessDialog> box = MakeDialog(dialog);
    auto* question = qobject_cast<ProceedCancelDlgBase*>(box.get());
    QVERIFY(question);
    auto* preview = qobject_cast<FullVersionDlg*>(box.get());
    AgTest::AnswerModals([&](QWidget* w) {
        QCOMPARE(w, box.get());
        // Clicks near the left edge at half height, where the indicator is. The middle of a wide
        // check box may lie beyond its text and miss the clickable part.
        if (preview && tick)
            QTest::mouseClick(preview->MessageCheck, Qt::LeftButton, Qt::NoModifier,
                              QPoint(5, preview->MessageCheck->height() / 2));
        if (click.isEmpty())
            w->close();
        else
            QTest::mouseClick(w->findChild<QPushButton*>(click), Qt::LeftButton);
    });
    const int got = box->exec();
    AgTest::ClearModalAnswers();
    QCOMPARE(got, result);
    // Takes the result as well as the buttons into account: after closing, the result 0 alone must
    // be enough to say no.
    QCOMPARE(question->Proceeded(got), proceeded);
    if (!click.isEmpty())
        QVERIFY(box->findChild<QPushButton*>(click)->isChecked());
    if (preview)
        QCOMPARE(preview->MessageCheck->isChecked(), tick);
}

// A language change lays the open box out afresh and keeps the caller's title, but empties the
// message and the button text. A caller that keeps a box across the change has to fill these in
// again.
void TestDialogsFrameless::languageChangeRelaysOut()
{
    ExtendedMessageDlg box(0, kMessageIconWarning);
    box.SetTitle(QStringLiteral("Recover"));
    box.textEdit->setPlainText(QStringLiteral("Some caller text"));
    box.ProceedButton->setText(QStringLiteral("Recover"));
    QCOMPARE(box.size(), QSize(470, 203));
    // The language must be switched before the event is sent, because the box looks up the row of
    // the current language when it handles the event.
    SetLanguage(German);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&box, &change);
    // From the English 470 x 203 to the German row's 480 x 220, on the same box and without
    // building it again.
    QCOMPARE(box.size(), QSize(480, 220));
    QCOMPARE(box.ProceedButton->minimumWidth(), 161);
    QCOMPARE(box.m_pTitleText->text(), QStringLiteral("Recover"));
    QVERIFY(box.textEdit->toPlainText().isEmpty());
    QVERIFY(box.ProceedButton->text().isEmpty());
}

// Visible buttons sit together at the right end of the strip in the order
// Proceed, Yes, No, Cancel; hidden ones take no room.
void TestDialogsFrameless::buttonStripOrder()
{
    ExtendedMessageDlg box(0, kMessageIconQuestion);
    box.ProceedButton->hide();
    box.CancelButton->hide();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Carries out the pending layout at once; otherwise the positions read below could be those
    // from before the buttons were hidden or shown.
    box.frame->layout()->activate();
    // right() is the last pixel inside the button, so the extra 1 turns the difference into a true
    // gap. At most 40 pixels may remain to the right of No.
    QVERIFY(box.frame->width() - box.NoButton->geometry().right() - 1 <= 10 + 10 + 20);
    // The gap between neighbours is exactly 20 pixels, with no space left over for the hidden
    // buttons.
    QCOMPARE(box.NoButton->x() - box.YesButton->geometry().right() - 1, 20);
    box.ProceedButton->show();
    box.CancelButton->show();
    box.frame->layout()->activate();
    QVERIFY(box.ProceedButton->x() < box.YesButton->x());
    QVERIFY(box.YesButton->x() < box.NoButton->x());
    QVERIFY(box.NoButton->x() < box.CancelButton->x());
}

// Hit tests on a 470 x 203 dialog as laid out at the scale (705 x 304 at
// 1.5), and centring a 400-wide widget.
void TestDialogsFrameless::hitTestsAndCentring_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("test"); // 0 scaled widget, 1 widget, 2 dialog title bar
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    // The scaled test multiplies the widget's size once more, although the widget is already 705 x
    // 304. That gives 1057.5, cut to 1057, and 456, so the last pixel inside is (1056, 455).
    QTest::newRow("scaled, 1.5, far corner") << 1.5f << 0 << QPoint(1056, 455) << true;
    QTest::newRow("scaled, 1.5, past it") << 1.5f << 0 << QPoint(1057, 10) << false;
    // The plain test uses the widget's size as it is: columns 0 to 704 are inside a width of 705,
    // so 705 is already out.
    QTest::newRow("widget, 1.5, unscaled edge") << 1.5f << 1 << QPoint(705, 10) << false;
    QTest::newRow("widget, last pixel") << 1.0f << 1 << QPoint(469, 202) << true;
    // The title bar test does not depend on the widget's width: x = 799 counts as inside although
    // the widget is 470 wide.
    QTest::newRow("title bar, wider than the dialog") << 1.0f << 2 << QPoint(799, 29) << true;
    QTest::newRow("title bar, below it") << 1.0f << 2 << QPoint(10, 30) << false;
    // The limits grow with the scale: 800 x 30 at 1.25 gives 1000 and 37.5, cut to 37, so (999,
    // 36) is the last pixel inside.
    QTest::newRow("title bar, 1.25") << 1.25f << 2 << QPoint(999, 36) << true;
}

void TestDialogsFrameless::hitTestsAndCentring()
{
    QFETCH(float, scale);
    QFETCH(int, test);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    gApp.fScaleFactor = scale;
    QWidget widget;
    // At 1.5 this makes the widget 705 x 304, the size the rows above are worked out from.
    widget.resize(ScaledPixels(470), ScaledPixels(203));
    const bool got = test == 0 ? IsPointInScaledWidget(&widget, point)
                     : test == 1 ? IsPointInWidget(&widget, point)
                                 : IsPointInDialogTitleBar(&widget, point);
    QCOMPARE(got, inside);

    widget.resize(400, 100);
    // The widget is larger than the rectangle, so the offsets are negative or zero. Across, (301 -
    // 400) / 2 is -49 in whole numbers, and 100 - 49 gives 51; down, (99 - 100) / 2 is 0, which
    // leaves 50.
    CenterWidgetInRect(&widget, QRect(100, 50, 301, 99));
    QCOMPARE(widget.pos(), QPoint(51, 50));
}

void TestDialogsFrameless::iconOfKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("question") << 1 << "img_Question.png";
    QTest::newRow("information") << 2 << "img_Information.png";
    QTest::newRow("warning") << 3 << "img_Warning.png";
    // Kinds outside 1 to 3 fall back to the information picture, below the range as well as above
    // it.
    QTest::newRow("kind 0") << 0 << "img_Information.png";
    QTest::newRow("kind 7") << 7 << "img_Information.png";
}

void TestDialogsFrameless::iconOfKind()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    // The expected pictures are loaded from the program's resources, which have to be registered
    // before the first of them is read.
    InitProgramResources();
    for (int theme : {1, 2, 3}) {
        gApp.nThemeCode = uint8_t(theme);
        ExtendedMessageDlg box(0, kind);
        const QImage shown = box.PixmapLabel->pixmap(Qt::ReturnByValue).toImage();
        const QImage expected = QPixmap(DialogTheme::ImageFolder() + file).toImage();
        // A picture that failed to load would equal an empty label, so the expected one is checked
        // first.
        QVERIFY(!expected.isNull());
        // Compared as images, pixel by pixel, since pixmaps offer no comparison of contents.
        QCOMPARE(shown, expected);
    }
    // An unknown theme shows no picture.
    gApp.nThemeCode = 0;
    ExtendedMessageDlg box(0, kind);
    QVERIFY(box.PixmapLabel->pixmap(Qt::ReturnByValue).isNull());
}

} // namespace tst_dialogs_frameless

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(tst_dialogs_frameless::TestDialogsFrameless)
#include "tst_dialogs_frameless.moc"
