// The scan completed summary with the navigation option buttons, the
// progress dialog and the scan details popup: layout tables at the UI scale
// factors, texts and colours per theme, keys that close nothing, a worker
// thread driving the progress dialog, and the sound handling of empty and
// very large scans.
#include "recovery/ui/theme/StyleSheets.h"
#include "tests/support/DialogLayoutChecks.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/DialogGeometry.h"
#include "recovery/ui/dialogs/MsgInfoDlg.h"
#include "recovery/ui/dialogs/OptionButtons.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QApplication>
#include <algorithm>
#include <functional>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_dialogs_scaninfo {

using namespace DialogGeometry;
using AgTest::Scaled;

namespace {

// Makes a window from its class name, as the layout tables and the data rows give it, with page id
// 9 where a page is asked for. A name not listed here gives a null pointer, which
// geometryMatchesTable checks before it goes on.
std::unique_ptr<QWidget> MakeWidget(const QString& name)
{
    if (name == QLatin1String("MsgInfoDlg"))
        return std::make_unique<MsgInfoDlg>(9);
    if (name == QLatin1String("ProgressDlg"))
        return std::make_unique<ProgressDlg>(9);
    if (name == QLatin1String("ScanDetailsWdgt"))
        return std::make_unique<ScanDetailsWdgt>();
    if (name == QLatin1String("CustomOptionButton"))
        return std::make_unique<CustomOptionButton>();
    if (name == QLatin1String("OtherMenuButton"))
        return std::make_unique<OtherMenuButton>();
    if (name == QLatin1String("MenuItemsButton"))
        return std::make_unique<MenuItemsButton>();
    return nullptr;
}

// The Active group is named outright, so the result does not depend on whether the window is the
// active one when the test looks.
QColor TextColour(const QWidget* w)
{
    return w->palette().color(QPalette::Active, QPalette::WindowText);
}

QColor Grey(int level)
{
    return QColor(level, level, level);
}

// Sends the event straight to the widget, past the window system. The held argument is the state
// after the event: it contains the button for a press and is empty for the release of the last
// one.
void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPoint at(w->width() / 2, w->height() / 2);
    QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Records double clicks that reach it from a child.
class PanelStandIn : public QWidget {
public:
    int doubleClicks = 0;

protected:
    // Counts the event and does not pass it on. A child gets a double click here by ignoring it or
    // by calling on the base class, which does so.
    void mouseDoubleClickEvent(QMouseEvent*) override { ++doubleClicks; }
};

// What a scan worker has for the progress dialog.
class WaitReporter : public QObject {
    Q_OBJECT
signals:
    // These signals are emitted from a worker thread while the dialog lives on the test's thread,
    // so their arguments are copied into queued events and need registered types.
    void Range(quint64 total);
    void Step(quint64 done);
    void Message(const QString& text);
    void Finished();
};

} // namespace

} // namespace tst_dialogs_scaninfo
// The macro specialises a template of Qt and has to stand at global scope, which is why the
// namespace is closed before it and opened again after. Without it the figures could not be a test
// data column.
Q_DECLARE_METATYPE(ScanCompletedFigures)
namespace tst_dialogs_scaninfo {

// The tests go from layout to option buttons, summary, progress dialog and details popup. They
// share nothing but the global scale, theme and language, which init sets back; a test that wants
// others sets them before it makes its window.
class TestDialogsScanInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void geometryMatchesTable_data();
    void geometryMatchesTable();
    void sizesFromTheForms_data();
    void sizesFromTheForms();

    void optionButtonsReport_data();
    void optionButtonsReport();
    void doubleClickReachesThePanel();
    void optionCaptionColours_data();
    void optionCaptionColours();
    void optionContentsStayInside_data();
    void optionContentsStayInside();

    void summaryTexts_data();
    void summaryTexts();
    void summaryOfAnEmptyScanIsNotShown();
    void summaryShowsAndDeletesItself();
    void summaryThemes_data();
    void summaryThemes();
    void summaryLanguageChange();

    void keysCloseNothing_data();
    void keysCloseNothing();
    void summaryClosesByKeys();

    void progressAnimation();
    void progressUnknownTheme();
    void refreshWaitReplacesTheEarlierOne();
    void progressLanguageChange();
    void progressPageStyle();
    void progressTextPalette();
    void progressBarValues_data();
    void progressBarValues();
    void workerDrivesProgress();

    void detailsThemes_data();
    void detailsThemes();
    void detailsLanguageChangeEmptiesTheLines();
    void detailsKeysAndClose();
    void detailsLongLineIsElided();
    void detailsPlacedOnTheMainWindow_data();
    void detailsPlacedOnTheMainWindow();
};

void TestDialogsScanInfo::initTestCase()
{
    InitProgramResources();
    // Registered under this very name because queued signals look up their argument types by name.
    // Without it, a queued call carrying a quint64 might be dropped with a warning.
    qRegisterMetaType<quint64>("quint64");
}

// Runs before each data row as well as each test, so a row at scale 1.5 or in Dutch leaves nothing
// behind for the next.
void TestDialogsScanInfo::init()
{
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 2;
    SetLanguage(English);
}

// Every table of the three windows, every language row, three scale factors.
void TestDialogsScanInfo::geometryMatchesTable_data()
{
    // The helper adds the columns table, row and scale that geometryMatchesTable fetches, so a new
    // table or language row is tested with no change here.
    AgTest::AddLayoutRows(kScanInfoTables);
}

void TestDialogsScanInfo::geometryMatchesTable()
{
    QFETCH(const DialogLayout*, table);
    QFETCH(int, row);
    QFETCH(float, scale);
    const LanguageLayout& layout = table->rows[row];
    // Language and scale are selected before the window is made, so that it is laid out by the row
    // under test from the start.
    AgTest::SelectLayoutRow(*table, layout, scale);
    // A failed check inside a helper leaves just the helper, so the test has to ask for the
    // failure and stop by itself.
    if (QTest::currentTestFailed())
        return;

    std::unique_ptr<QWidget> window = MakeWidget(QLatin1String(table->dialog));
    QVERIFY(window);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    AgTest::CheckLayoutRow(*window, layout, scale);
    if (QTest::currentTestFailed())
        return;
    // The details popup also publishes its rectangles as an array. It must be in the order of the
    // table's widgets: entry i is compared with the child that the table names at i.
    if (auto* details = qobject_cast<ScanDetailsWdgt*>(window.get()))
        for (size_t i = 0; i < ScanDetailsWdgt::kRectCount; ++i)
            QCOMPARE(details->GeometryRects()[i], details->findChild<QWidget*>(QLatin1String(
                                                                    layout.widgets[i].objectName))->geometry());
}

// Sizes and places written out from the forms, apart from the table's numbers.
void TestDialogsScanInfo::sizesFromTheForms_data()
{
    // These rows guard against an error in the table itself, which geometryMatchesTable would not
    // notice because it compares the window with that same table.
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QRect>("childRect");
    // Dutch and German share the window size but not the hint's place: the Dutch hint is 57 high
    // from 130, the German one 37 high from 142.
    QTest::newRow("summary, Dutch hint") << "MsgInfoDlg" << int(Dutch) << 1.0f << QSize(558, 241)
                                         << "DeepScanInfoLabel" << QRect(90, 130, 456, 57);
    QTest::newRow("summary, German hint") << "MsgInfoDlg" << int(German) << 1.0f << QSize(558, 241)
                                          << "DeepScanInfoLabel" << QRect(90, 142, 456, 37);
    // Scaled numbers are cut, not rounded: 558 x 1.25 is 697.5 and gives 697, 241 x 1.25 is 301.25
    // and gives 301.
    QTest::newRow("summary, OK at 1.25") << "MsgInfoDlg" << int(English) << 1.25f << QSize(697, 301)
                                         << "CloseButton" << QRect(585, 242, 100, 31);
    QTest::newRow("progress, Dutch at 1.5") << "ProgressDlg" << int(Dutch) << 1.5f << QSize(600, 240)
                                            << "InfoLabel" << QRect(117, 93, 397, 64);
    QTest::newRow("progress, Italian bar") << "ProgressDlg" << int(Italian) << 1.0f << QSize(400, 160)
                                           << "progressBar" << QRect(80, 100, 299, 14);
    // At 1.5 the popup's 382 x 100 become 573 x 150, both without a remainder.
    QTest::newRow("details at 1.5") << "ScanDetailsWdgt" << int(English) << 1.5f << QSize(573, 150)
                                    << "CloseButton" << QRect(544, 9, 21, 21);
    // In this language the face is 96 high inside a popup of 100, so the lowest four rows are
    // outside the frame.
    QTest::newRow("details, Brazilian face") << "ScanDetailsWdgt" << int(BrazilianPortuguese) << 1.0f
                                             << QSize(382, 100) << "OptionsFrame" << QRect(0, 0, 382, 96);
    // A child at -1, -1 is one whose place the layout decides; the test then compares its size and
    // leaves the position alone.
    QTest::newRow("option at 1.25") << "CustomOptionButton" << int(English) << 1.25f << QSize(280, 32)
                                    << "m_pIconLabel" << QRect(-1, -1, 30, 30);
    QTest::newRow("More ... at 1.5") << "OtherMenuButton" << int(English) << 1.5f << QSize(336, 39)
                                     << "m_pIconLabel" << QRect(-1, -1, 36, 36);
    QTest::newRow("popup entry at 1.5") << "MenuItemsButton" << int(German) << 1.5f << QSize(219, 96)
                                        << "m_pTextLabel" << QRect(-1, -1, 210, 37);
}

void TestDialogsScanInfo::sizesFromTheForms()
{
    QFETCH(QString, window);
    QFETCH(int, language);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    QFETCH(QString, child);
    QFETCH(QRect, childRect);
    // Language and scale come first, since the window takes its geometry from them.
    SetLanguage(uint16_t(language));
    gApp.fScaleFactor = scale;
    std::unique_ptr<QWidget> w = MakeWidget(window);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(w->size(), size);
    auto* c = w->findChild<QWidget*>(child);
    QVERIFY(c);
    if (childRect.topLeft() == QPoint(-1, -1)) // placed by a layout: only the size is fixed
        QCOMPARE(c->size(), childRect.size());
    else
        QCOMPARE(c->geometry(), childRect);
}

// Clicks check and uncheck the buttons and report; hover reports; a popup
// entry reports its option id whatever its place in the popup.
void TestDialogsScanInfo::optionButtonsReport_data()
{
    // Id and slot differ in the popup entry rows (20 in slot 3, 10 in slot 1), so a button that
    // reported its slot would be found out. The zeros of the first two rows are not used.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("optionId");
    QTest::addColumn<int>("slotIndex");
    QTest::newRow("navigation option") << "CustomOptionButton" << 0 << 0;
    QTest::newRow("More ...") << "OtherMenuButton" << 0 << 0;
    QTest::newRow("popup entry 20 in slot 3") << "MenuItemsButton" << 20 << 3;
    QTest::newRow("popup entry 10 in slot 1") << "MenuItemsButton" << 10 << 1;
}

void TestDialogsScanInfo::optionButtonsReport()
{
    QFETCH(QString, button);
    QFETCH(int, optionId);
    QFETCH(int, slotIndex);
    std::unique_ptr<QWidget> w = MakeWidget(button);
    auto* b = qobject_cast<QPushButton*>(w.get());
    QVERIFY(b);
    QVERIFY(b->isFlat());
    QVERIFY(b->isCheckable());
    QVERIFY(!b->isChecked());
    // Null for the other two kinds; from here on this decides whether an id is set and which
    // signal signatures are watched.
    auto* entry = qobject_cast<MenuItemsButton*>(b);
    if (entry) {
        entry->SetOptionId(unsigned(optionId));
        entry->SetSlotIndex(unsigned(slotIndex));
        // With mouse tracking the entry hears of moves while no button is held.
        QVERIFY(entry->hasMouseTracking());
    }
    const bool withId = entry != nullptr;
    // The signals of the popup entry carry an id and those of the other buttons carry nothing. As
    // the kind is known only at run time, they are chosen by signature text and not by a pointer
    // to member.
    const char* clicked = withId ? SIGNAL(OnItemClicked(unsigned int)) : SIGNAL(OnItemClicked());
    const char* entered = withId ? SIGNAL(OnMouseEnter(unsigned int)) : SIGNAL(OnMouseEnter());
    const char* left = withId ? SIGNAL(OnMouseLeave(unsigned int)) : SIGNAL(OnMouseLeave());
    QSignalSpy clicks(b, clicked), enters(b, entered), leaves(b, left);
    b->show();
    QVERIFY(QTest::qWaitForWindowExposed(b));

    // Each click both toggles the button and reports, so two clicks give two reports and leave it
    // unchecked.
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(!b->isChecked());
    QCOMPARE(clicks.count(), 2);
    // Enter and leave are sent by hand, so the hover reports do not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(b, &enter);
    QApplication::sendEvent(b, &leave);
    QCOMPARE(enters.count(), 1);
    QCOMPARE(leaves.count(), 1);
    if (withId) {
        // The first report of each spy must carry the option id; the click, enter and leave
        // signals are held to the same rule.
        for (const QSignalSpy* spy : {&clicks, &enters, &leaves})
            QCOMPARE(spy->first().first().toUInt(), unsigned(optionId));
    }
    // The caption names the button for assistive technology.
    auto* base = qobject_cast<OptionButtonBase*>(b);
    // One call has to set both the visible caption and the accessible name, so that the two cannot
    // drift apart.
    base->SetCaption(QStringLiteral("Recover Photos"));
    QCOMPARE(base->m_pTextLabel->text(), QStringLiteral("Recover Photos"));
    QCOMPARE(b->accessibleName(), QStringLiteral("Recover Photos"));
}

// Each click of the pair reports, and the double click also reaches the panel.
void TestDialogsScanInfo::doubleClickReachesThePanel()
{
    PanelStandIn panel;
    // The panel is the parent and so owns the option; it also makes the panel the next receiver of
    // mouse events that the option ignores.
    auto* option = new CustomOptionButton(&panel);
    QSignalSpy clicks(option, SIGNAL(OnItemClicked()));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // This is the order in which Qt delivers a double click: the second press arrives as a double
    // click event, with its own release after it.
    SendMouse(option, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    SendMouse(option, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    SendMouse(option, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    SendMouse(option, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    // The double click event has to act as a press too; otherwise the second release would report
    // nothing and the count would be 1. Two toggles also explain why the option ends unchecked.
    QCOMPARE(clicks.count(), 2);
    QCOMPARE(panel.doubleClicks, 1);
    QVERIFY(!option->isChecked());
}

// Theme 7 stands for a code that is not known and must give black, not the colour of some other
// theme.
void TestDialogsScanInfo::optionCaptionColours_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("grey");
    QTest::newRow("Light") << 1 << 67;
    QTest::newRow("Dark") << 2 << 255;
    QTest::newRow("Vibrant") << 3 << 255;
    QTest::newRow("unknown theme") << 7 << 0;
}

void TestDialogsScanInfo::optionCaptionColours()
{
    QFETCH(int, theme);
    QFETCH(int, grey);
    gApp.nThemeCode = uint8_t(theme);
    MenuItemsButton entry;
    // The three groups are compared one by one so that the caption keeps its colour in an inactive
    // window and on a disabled button, where Qt would otherwise pick a paler one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(entry.m_pTextLabel->palette().color(group, QPalette::WindowText), Grey(grey));
        QCOMPARE(entry.m_pTextLabel->palette().color(group, QPalette::ButtonText), Grey(grey));
    }
    QCOMPARE(entry.m_pTextLabel->font().pointSize(), 9);
    // The tool tip rule has to be the end of the sheet. It gives tips black text on white,
    // whatever colours the button itself has.
    QVERIFY(entry.styleSheet().endsWith(
        QLatin1String("QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")));
    // "More ..." takes the colour of a theme set later when asked to.
    gApp.nThemeCode = 2;
    // Built under Dark, so it starts at 255 whatever the row. The Light and unknown rows then show
    // the change, to 67 and to 0; in the other two rows the colour is the same before and after.
    OtherMenuButton more;
    QCOMPARE(TextColour(more.m_pTextLabel), Grey(255));
    gApp.nThemeCode = uint8_t(theme);
    more.SetTextPalette();
    QCOMPARE(TextColour(more.m_pTextLabel), Grey(grey));
}

// The caption starts 5 x s after the picture and takes the rest of the
// option; the popup entry's picture and caption lie inside its 64 pixels.
void TestDialogsScanInfo::optionContentsStayInside_data()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("1.0") << 1.0f;
    QTest::newRow("1.25") << 1.25f;
    QTest::newRow("1.5") << 1.5f;
}

void TestDialogsScanInfo::optionContentsStayInside()
{
    QFETCH(float, scale);
    gApp.fScaleFactor = scale;
    CustomOptionButton option;
    option.show();
    QVERIFY(QTest::qWaitForWindowExposed(&option));
    // The layout is made to place its children now, so that the rectangles read next are final and
    // do not wait for a pending layout pass.
    option.layout()->activate();
    const QRect picture = option.m_pIconLabel->geometry();
    const QRect caption = option.m_pTextLabel->geometry();
    // At scale 1.0 the picture starts at x = 10, twice the spacing of 5, and the caption follows 5
    // pixels after the picture's last column.
    QCOMPARE(picture.x(), 2 * Scaled(5, scale));
    QCOMPARE(caption.x() - picture.right() - 1, Scaled(5, scale));
    // QRect's right is the last column inside, which accounts for the 1 taken off here and in the
    // line before.
    QCOMPARE(caption.right(), option.width() - Scaled(5, scale) - 1);
    QVERIFY(option.rect().contains(picture));

    MenuItemsButton entry;
    entry.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entry));
    entry.layout()->activate();
    const QRect icon = entry.m_pIconLabel->geometry();
    const QRect text = entry.m_pTextLabel->geometry();
    QVERIFY(entry.rect().contains(icon));
    QVERIFY2(entry.rect().contains(text), qPrintable(QStringLiteral("caption at %1,%2 %3x%4")
                                                         .arg(text.x()).arg(text.y()).arg(text.width())
                                                         .arg(text.height())));
    // Picture above caption, with no shared row: bottom is the picture's last row and top the
    // caption's first.
    QVERIFY(icon.bottom() < text.top());
    // One pixel of play is allowed because centres are whole numbers: an item of even width in an
    // entry of odd width cannot sit exactly in the middle.
    QVERIFY(qAbs(icon.center().x() - entry.width() / 2) <= 1);
    QVERIFY(qAbs(text.center().x() - entry.width() / 2) <= 1);
}

// The figures are files, folders, bytes and the kind of scan, in that order. The kind alone picks
// the hint; the found line is built the same way for each of them.
void TestDialogsScanInfo::summaryTexts_data()
{
    QTest::addColumn<ScanCompletedFigures>("figures");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("hint");
    using Kind = ScanCompletedFigures::Kind;
    // 1342177280 bytes are 1.25 x 2^30, hence 1.25 GB; the 1536 bytes of the next row are 1.5 x
    // 1024, hence 1.5 KB.
    QTest::newRow("quick scan")
        << ScanCompletedFigures{120, 7, 1342177280ull, Kind::Quick}
        << "120 files found in 7 folders. 1.25 GB of Data Recoverable."
        << "In case you do not find what you are looking for, please click on 'Deep Scan' at the bottom of the "
           "results window for better results.";
    QTest::newRow("deep scan") << ScanCompletedFigures{3, 1, 1536, Kind::Deep}
                               << "3 files found in 1 folders. 1.5 KB of Data Recoverable."
                               << "Click 'OK' to view all the data found in the Deep Scan.";
    // Loaded results have no hint, so the bulb beside it has to go as well. A size of 0 is still
    // written with a unit, as 0 KB.
    QTest::newRow("loaded results, folders only") << ScanCompletedFigures{0, 4, 0, Kind::Loaded}
                                                  << "0 files found in 4 folders. 0 KB of Data Recoverable."
                                                  << "";
    // Past the signed range the size reads as the largest it can show, never negative.
    QTest::newRow("count past the signed range")
        << ScanCompletedFigures{4294967295u, 4294967295u, ~0ull, Kind::Deep}
        << "4294967295 files found in 4294967295 folders. 8388608 TB of Data Recoverable."
        << "Click 'OK' to view all the data found in the Deep Scan.";
}

void TestDialogsScanInfo::summaryTexts()
{
    QFETCH(ScanCompletedFigures, figures);
    QFETCH(QString, found);
    QFETCH(QString, hint);
    MsgInfoDlg box(9);
    // Headline and title are there straight after construction; FillScanSummary has the found line
    // and the hint to fill.
    QCOMPARE(box.ScanCompleteLabel->text(), QStringLiteral("Scanning Completed Successfully!"));
    QCOMPARE(box.Title(), QStringLiteral("Scan Completed"));
    FillScanSummary(box, figures);
    // Shown before the checks because isVisible is false for a child whose window is hidden.
    // Without this the rows with a hint would fail.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.DataFoundLabel->text(), found);
    QCOMPARE(box.DeepScanInfoLabel->text(), hint);
    QCOMPARE(box.DeepScanInfoLabel->isVisible(), !hint.isEmpty());
    QCOMPARE(box.BulbLabel->isVisible(), !hint.isEmpty());
    QVERIFY(box.DeepScanInfoLabel->font().italic());
}

// No file and no folder: the caller's "No Data Found" notice, not a summary
// of nothing.
void TestDialogsScanInfo::summaryOfAnEmptyScanIsNotShown()
{
    QWidget page;
    // A null result is the caller's sign that no summary was opened. The second check makes sure
    // that no hidden dialog was left on the page either.
    QVERIFY(!ShowScanSummary(9, ScanCompletedFigures{0, 0, 0, ScanCompletedFigures::Kind::Deep}, QRect(), &page));
    QVERIFY(page.findChildren<MsgInfoDlg*>().isEmpty());
}

// Shown without waiting, centred and modal; OK closes it and it goes away,
// so a page that runs many scans keeps no hidden summaries.
void TestDialogsScanInfo::summaryShowsAndDeletesItself()
{
    QWidget page;
    // A QPointer turns null when its object is deleted, which lets the test watch the dialog go
    // away without touching freed memory.
    QPointer<MsgInfoDlg> box =
        ShowScanSummary(9, ScanCompletedFigures{5, 2, 4096, ScanCompletedFigures::Kind::Quick},
                        QRect(100, 50, 1200, 800), &page);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    // For this rectangle that is x = 100 + 321 = 421 and y = 50 + 279 = 329, the half pixel of 559
    // / 2 being dropped.
    QCOMPARE(box->pos(), QPoint(100 + (1200 - 558) / 2, 50 + (800 - 241) / 2));
    QCOMPARE(box->parentWidget(), &page);
    // OK has the focus and is the default button.
    QCOMPARE(box->focusWidget(), box->CloseButton);
    QVERIFY(box->CloseButton->isDefault());
    box->CloseButton->click();
    // Either answer will do here: closed and waiting for its deletion, or gone already.
    QVERIFY(!box || !box->isVisible());
    // Deferred deletions wait for an event loop to come round, and this test runs none. Sending
    // that event type by hand carries them out; the null receiver means the events of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(box.isNull());
}

// Texts in the title grey; under Vibrant the scan result page's face
// whatever page opened it, with that page's border.
void TestDialogsScanInfo::summaryThemes_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<int>("grey");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("border");
    QTest::newRow("Light") << 1 << 60 << "#F6F7F9" << "#D1D7E1";
    QTest::newRow("Dark") << 2 << 255 << "#3A3A3A" << "#505050";
    // This row is the telling one. The box is made for page 1, yet its face must be the scan
    // result page's #596B9F, while the border is still that of page 1.
    QTest::newRow("Vibrant from What To Recover") << 3 << 255 << "#596B9F" << "#9494BC";
}

void TestDialogsScanInfo::summaryThemes()
{
    QFETCH(int, theme);
    QFETCH(int, grey);
    QFETCH(QString, face);
    QFETCH(QString, border);
    gApp.nThemeCode = uint8_t(theme);
    // Page id 1 is used for each theme, so that the Vibrant row can tell the page's own face from
    // the result page's.
    MsgInfoDlg box(1);
    for (QLabel* label : {box.ScanCompleteLabel, box.DataFoundLabel, box.DeepScanInfoLabel, box.m_pTitleText})
        QCOMPARE(TextColour(label), Grey(grey));
    QVERIFY(box.m_pBackgroundFrame->styleSheet().contains(face));
    QVERIFY(box.m_pTitleLabel->styleSheet().contains(face));
    // The border is expected at the very start of the sheet, so a rule put in front of it would
    // fail this check.
    QVERIFY(box.styleSheet().startsWith(QStringLiteral("border:1px solid ") + border));
    QCOMPARE(box.m_pTitleText->height(), 30);
    QVERIFY(box.CloseButton->styleSheet().contains(DialogTheme::ImageFolder() + "img_ActiveButton.png"));
    for (QLabel* picture : {box.ImageLabel, box.BulbLabel}) {
        const QImage image = picture->pixmap(Qt::ReturnByValue).toImage();
        QVERIFY(!image.isNull());
        // A centre that differs from the corner shows that something is drawn; a picture of one
        // flat colour would pass the null check but not this one.
        QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != image.pixel(0, 0));
    }
    QCOMPARE(QImage(DialogTheme::ImageFolder() + "img_Bulb.png").isNull(), false);
}

// The headline and title are set again and the hint takes the new
// language's rectangle; the caller's lines stay.
void TestDialogsScanInfo::summaryLanguageChange()
{
    MsgInfoDlg box(9);
    FillScanSummary(box, ScanCompletedFigures{2, 1, 2048, ScanCompletedFigures::Kind::Quick});
    const QString found = box.DataFoundLabel->text();
    // The language is switched before the event is sent, because the event itself carries no
    // language: the dialog has to look up the current one while it handles it.
    SetLanguage(French);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&box, &change);
    QCOMPARE(box.DeepScanInfoLabel->geometry(), QRect(90, 130, 456, 57));
    // The found line is made from figures that the dialog was handed once, so a language change
    // must leave it standing; emptied, it would not come back.
    QCOMPARE(box.DataFoundLabel->text(), found);
    QVERIFY(!box.DeepScanInfoLabel->text().isEmpty());
    QCOMPARE(box.ScanCompleteLabel->text(), QStringLiteral("Scanning Completed Successfully!"));
    QCOMPARE(box.m_pTitleText->text(), QStringLiteral("Scan Completed"));
}

// Shown without exec() (summary, progress) or run by exec(): no key ends them.
void TestDialogsScanInfo::keysCloseNothing_data()
{
    // The two windows take different paths below: the progress dialog is a QDialog, which by
    // default closes on Escape, and the details popup is a plain window.
    QTest::addColumn<QString>("window");
    QTest::newRow("progress") << "ProgressDlg";
    QTest::newRow("scan details") << "ScanDetailsWdgt";
}

void TestDialogsScanInfo::keysCloseNothing()
{
    QFETCH(QString, window);
    std::unique_ptr<QWidget> w = MakeWidget(window);
    if (auto* dialog = qobject_cast<QDialog*>(w.get())) {
        // The finished signal is watched besides the visibility, so a dialog that ended and was
        // shown again would still be caught.
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_O})
            QTest::keyClick(dialog, Qt::Key(key));
        QVERIFY(dialog->isVisible());
        QCOMPARE(finished.count(), 0);
    } else {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_F4})
            QTest::keyClick(w.get(), Qt::Key(key));
        QVERIFY(w->isVisible());
    }
}

// The modal summary does not hold a keyboard user: Return (OK has the
// focus) and Escape close it; another key leaves it open.
void TestDialogsScanInfo::summaryClosesByKeys()
{
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
        QWidget page;
        QPointer<MsgInfoDlg> box = ShowScanSummary(
            9, ScanCompletedFigures{5, 2, 4096, ScanCompletedFigures::Kind::Quick}, QRect(100, 50, 1200, 800), &page);
        QVERIFY(box);
        // The keys are sent once the dialog is exposed, when the focus has been given out.
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QTest::keyClick(box, Qt::Key_O);
        QVERIFY(box->isVisible());
        // The key goes to the focused widget, OK, as it would from a real keyboard. From there an
        // unhandled Escape travels up to the dialog.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box.data(), Qt::Key(key));
        // The dialog deletes itself after closing, so the pointer is tested before the visibility
        // is asked for.
        QVERIFY2(!box || !box->isVisible(), qPrintable(QKeySequence(key).toString()));
    }
}

// A second start replaces the movie (the first is released at once), a stop
// halts the newest and empties the labels; a stop without a start only
// empties them.
void TestDialogsScanInfo::progressAnimation()
{
    for (int theme : {1, 2, 3}) {
        gApp.nThemeCode = uint8_t(theme);
        ProgressDlg wait(9);
        QCOMPARE(wait.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint),
                 Qt::Window | Qt::FramelessWindowHint);
        // The wait blocks input to the other windows of the program, and with no button on it the
        // code that opened it has to take it down.
        QCOMPARE(wait.windowModality(), Qt::ApplicationModal);
        QVERIFY(wait.findChildren<QPushButton*>().isEmpty());
        QVERIFY(!wait.isVisible());
        wait.InfoLabel->setText(QStringLiteral("Refreshing drive list, Please wait..."));
        // A stop that comes before any start must cope with there being no movie yet; it still
        // clears the message.
        wait.StopAnimation();
        QVERIFY(wait.InfoLabel->text().isEmpty());
        QVERIFY(!wait.Movie());

        wait.StartAnimation();
        // Held in a QPointer, since the next start deletes it and a raw pointer would then dangle.
        QPointer<QMovie> first = wait.Movie();
        QVERIFY(first);
        QVERIFY(first->isValid());
        QCOMPARE(first->fileName(), DialogTheme::ImageFolder() + "img_Scan.gif");
        wait.StartAnimation();
        // Null right after the second start, with no event loop in between: the old movie is
        // deleted directly and not by a deferred call.
        QVERIFY(first.isNull());
        QMovie* second = wait.Movie();
        QCOMPARE(wait.MovieLabel->movie(), second);
        QCOMPARE(second->state(), QMovie::Running);
        QVERIFY(wait.MovieLabel->hasScaledContents());
        wait.InfoLabel->setText(QStringLiteral("Cleaning temporary list, Please wait..."));
        wait.StopAnimation();
        // The movie is halted but not deleted by the stop, so its state can still be read; the
        // label no longer shows it.
        QCOMPARE(second->state(), QMovie::NotRunning);
        QVERIFY(!wait.MovieLabel->movie());
        QVERIFY(wait.InfoLabel->text().isEmpty());
    }
}

// A page's drive-list refresh: the wait opens over the page's window,
// centred where the page asks, with the page's texts and no bar; a second
// refresh replaces the first wait, which goes when the loop comes round.
void TestDialogsScanInfo::refreshWaitReplacesTheEarlierOne()
{
    gApp.nThemeCode = 2;
    QWidget window;
    window.setGeometry(100, 100, 900, 600);
    // The page is a child, so the test can tell the two apart: the wait must belong to the page's
    // window and not to the page.
    auto* page = new QWidget(&window);
    window.show();
    const QRect centre(200, 150, 700, 500);
    QPointer<ProgressDlg> first =
        ShowRefreshWait(nullptr, page, centre, QStringLiteral("Refreshing drive list, Please wait..."),
                        QStringLiteral("Refreshing drive"));
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), &window);
    QVERIFY(first->isVisible());
    // Centres are compared, which makes the check independent of the dialog's size: for this
    // rectangle the centre is 549, 399.
    QCOMPARE(first->geometry().center(), centre.center());
    QCOMPARE(first->InfoLabel->text(), QStringLiteral("Refreshing drive list, Please wait..."));
    QCOMPARE(first->m_pTitleText->text(), QStringLiteral("Refreshing drive"));
    // The work of a drive-list refresh is not counted, so the bar is hidden outright and not left
    // at zero.
    QVERIFY(first->progressBar->isHidden());
    QVERIFY(first->Movie() && first->Movie()->state() == QMovie::Running);
    QCOMPARE(TextColour(first->InfoLabel), Grey(255));

    // The earlier wait is handed in and the new one returned, so a caller keeps a single pointer
    // and passes it on at each refresh.
    QPointer<ProgressDlg> second = ShowRefreshWait(first, page, centre, QStringLiteral("again"), QStringLiteral("t"));
    QVERIFY(second && second != first);
    QVERIFY(first); // still there until the event loop comes round
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());
    QVERIFY(second && second->isVisible());
    QCOMPARE(second->InfoLabel->text(), QStringLiteral("again"));
    // Deleted here while its parent window still exists; deleting a child takes it off the
    // parent's list, so the window will not delete it twice.
    delete second;
}

// A theme code outside 1 to 3: no picture, no face sheet, black text.
void TestDialogsScanInfo::progressUnknownTheme()
{
    gApp.nThemeCode = 0;
    ProgressDlg wait(9);
    wait.StartAnimation();
    // The movie object is made even without a picture, so code that asks for its state needs no
    // special case for an unknown theme.
    QVERIFY(wait.Movie());
    QVERIFY(!wait.Movie()->isValid());
    QVERIFY(wait.m_pBackgroundFrame->styleSheet().isEmpty());
    QCOMPARE(TextColour(wait.InfoLabel), Grey(0));
    QCOMPARE(TextColour(wait.m_pTitleText), Grey(0));
}

// The message and the animation go, the title stays, the new language's
// row is applied.
void TestDialogsScanInfo::progressLanguageChange()
{
    ProgressDlg wait(9);
    wait.m_pTitleText->setText(QStringLiteral("Switching View"));
    wait.InfoLabel->setText(QStringLiteral("Switching to Tree View. Please wait..."));
    wait.StartAnimation();
    // Set before the event, as the handler takes the row of the language that is current at that
    // moment.
    SetLanguage(Dutch);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&wait, &change);
    QVERIFY(wait.InfoLabel->text().isEmpty());
    QVERIFY(!wait.MovieLabel->movie());
    QCOMPARE(wait.m_pTitleText->text(), QStringLiteral("Switching View"));
    // The Dutch row at scale 1. The 1.5 row of sizesFromTheForms holds the same rectangle scaled
    // and cut: 78 gives 117, 62 gives 93, 265 gives 397 and 43 gives 64.
    QCOMPARE(wait.InfoLabel->geometry(), QRect(78, 62, 265, 43));
    // A second change keeps it too.
    SetLanguage(German);
    // The same event object may be sent again because sendEvent, unlike postEvent, does not take
    // it over.
    QApplication::sendEvent(&wait, &change);
    QCOMPARE(wait.m_pTitleText->text(), QStringLiteral("Switching View"));
    // The German bar is 305 wide against 299 in Italian, so a row left over from another language
    // can show here.
    QCOMPARE(wait.progressBar->geometry(), QRect(80, 100, 305, 14));
}

// Reused on another page: face and texts follow the page (and a theme
// changed meanwhile), the border keeps the page it was built for.
void TestDialogsScanInfo::progressPageStyle()
{
    gApp.nThemeCode = 3;
    ProgressDlg wait(1);
    // Under Vibrant the progress dialog wears the face of the page it was made for, unlike the
    // summary, which takes the result page's.
    QCOMPARE(wait.m_pBackgroundFrame->styleSheet(), PageTheme::GetPageBackgroundStyle(1));
    QVERIFY(!wait.m_pBackgroundFrame->styleSheet().isEmpty());
    const QString border = wait.styleSheet();
    QVERIFY(border.startsWith(QLatin1String("border:1px solid #9494BC;")));
    // The theme is changed first and has no effect on the open dialog by itself; SetPageStyle then
    // reads both the page id and the current theme.
    gApp.nThemeCode = 2;
    wait.SetPageStyle(9);
    QCOMPARE(wait.PageId(), 9);
    QVERIFY(wait.m_pBackgroundFrame->styleSheet().contains(QLatin1String("#3A3A3A")));
    QVERIFY(wait.m_pTitleLabel->styleSheet().contains(QLatin1String("#3A3A3A")));
    // The outer sheet still has the Vibrant border of page 1 although face and texts are now Dark:
    // SetPageStyle leaves it alone.
    QCOMPARE(wait.styleSheet(), border);
    QCOMPARE(TextColour(wait.m_pTitleText), Grey(255));
    QCOMPARE(TextColour(wait.InfoLabel), Grey(255));
}

// The message is grey 60 under Light after construction and after a page
// change, black after SetTextPalette.
void TestDialogsScanInfo::progressTextPalette()
{
    gApp.nThemeCode = 1;
    ProgressDlg wait(2);
    QCOMPARE(TextColour(wait.InfoLabel), Grey(60));
    // SetTextPalette and SetPageStyle disagree under Light, so their order matters: the one called
    // last decides between black and grey 60.
    wait.SetTextPalette();
    QCOMPARE(TextColour(wait.InfoLabel), Grey(0));
    wait.SetPageStyle(3);
    QCOMPARE(TextColour(wait.InfoLabel), Grey(60));
    QCOMPARE(TextColour(wait.m_pTitleText), Grey(60));
    QVERIFY(wait.m_pBackgroundFrame->styleSheet().contains(QLatin1String("#F6F7F9")));
}

// Counts of work as the bar shows them: nothing to do is a full bar (not
// Qt's endless busy bar), work past the total stays full, 64-bit totals
// keep their proportion.
void TestDialogsScanInfo::progressBarValues_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("done");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // A bar whose minimum and maximum are both 0 is Qt's busy bar. A total of 0 is therefore shown
    // as 1 of 1.
    QTest::newRow("empty list") << quint64(0) << quint64(0) << 1 << 1;
    QTest::newRow("three of ten") << quint64(10) << quint64(3) << 10 << 3;
    QTest::newRow("past the total") << quint64(10) << quint64(15) << 10 << 10;
    // The largest total that fits an int goes through unscaled, so the last step before the end is
    // still visible as one unit.
    QTest::newRow("int range") << quint64(2147483647) << quint64(2147483646) << 2147483647 << 2147483646;
    // 2^40 is too large for the bar's int range. Divided by 2^10 it becomes 2^30, the done half
    // becomes 2^29, and the ratio is kept; dividing by 2^9 would give 2^31, one too many.
    QTest::newRow("2^40 sectors, half read") << (quint64(1) << 40) << (quint64(1) << 39) << (1 << 30) << (1 << 29);
    // 2^64 - 1 shifted right by 33 bits is 2^31 - 1, so even the largest count fills the bar
    // exactly and does not wrap to a negative value.
    QTest::newRow("largest count, all done") << ~quint64(0) << ~quint64(0) << 2147483647 << 2147483647;
}

void TestDialogsScanInfo::progressBarValues()
{
    QFETCH(quint64, total);
    QFETCH(quint64, done);
    QFETCH(int, maximum);
    QFETCH(int, value);
    ProgressDlg wait(9);
    wait.progressBar->reset();
    // The range comes before the value, since a count of work can be scaled and clamped only once
    // its total is known.
    wait.OnProgressRange(total);
    QCOMPARE(wait.progressBar->minimum(), 0);
    wait.OnProgressValue(done);
    QCOMPARE(wait.progressBar->maximum(), maximum);
    QCOMPARE(wait.progressBar->value(), value);
    // A caller that set the bar's maximum itself gets the same clamping.
    ProgressDlg direct(9);
    // OnProgressRange is not called here, so the clamping has to go by the bar's own maximum: 250
    // becomes 100. Qt itself would ignore a value outside the range and leave the bar where it
    // was.
    direct.progressBar->setMaximum(100);
    direct.OnProgressValue(250);
    QCOMPARE(direct.progressBar->value(), 100);
}

// A worker drives the wait through signals and direct calls; the dialog is
// touched only on its own thread, in the order the worker reported, and
// the end hides it.
void TestDialogsScanInfo::workerDrivesProgress()
{
    ProgressDlg wait(9);
    wait.SetTitle(QStringLiteral("Updating list"));
    wait.progressBar->reset();
    wait.StartAnimation();
    wait.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wait));

    QList<QThread*> valueThreads;
    QList<int> values;
    // The values are noted as the bar changes, which gives the test the order in which the steps
    // really arrived, not just the last of them.
    connect(wait.progressBar, &QProgressBar::valueChanged, this, [&](int v) {
        valueThreads << QThread::currentThread();
        values << v;
    });
    WaitReporter reporter;
    // These are automatic connections: Qt compares the emitting thread with the dialog's at each
    // emit and queues the call when they differ. Emitted from the worker, the slots still run on
    // this thread.
    connect(&reporter, &WaitReporter::Range, &wait, &ProgressDlg::OnProgressRange);
    connect(&reporter, &WaitReporter::Step, &wait, &ProgressDlg::OnProgressValue);
    connect(&reporter, &WaitReporter::Message, &wait, &ProgressDlg::OnProgressMessage);
    connect(&reporter, &WaitReporter::Finished, &wait, &ProgressDlg::OnWaitFinished);

    constexpr quint64 kItems = 500;
    // Runs work on a worker thread and returns when it has ended and every
    // call it queued has run.
    const auto runOnWorker = [](const std::function<void()>& work) {
        QThread* worker = QThread::create(work);
        QEventLoop loop;
        // Connected before the start, so that even a worker that ends at once cannot slip its
        // finished signal past the loop. The quit is queued to this thread and waits there until
        // exec runs.
        QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        loop.exec();
        // The finished signal comes from the thread shortly before it has really ended, and
        // deleting a QThread that still runs is fatal, so it is joined first.
        worker->wait();
        delete worker;
        // Picks up calls that the worker queued and the loop had not yet run when it quit.
        QCoreApplication::processEvents();
    };
    runOnWorker([&] {
        emit reporter.Range(kItems);
        emit reporter.Message(QStringLiteral("Updating list, Please wait..."));
        for (quint64 i = 1; i <= kItems; ++i) {
            // Odd steps go by signal and even ones by direct call. Both ways must end in the same
            // queue: a direct call that ran at once would overtake the signals before it, and the
            // values would no longer be in order.
            if (i % 2)
                emit reporter.Step(i);
            else
                wait.OnProgressValue(i); // a direct call from the worker is queued too
        }
    });
    QVERIFY(!values.isEmpty());
    for (QThread* t : valueThreads)
        QCOMPARE(t, QThread::currentThread());
    // Sorted values and a last one of 500 together show that no step was applied late, over a
    // newer one.
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QCOMPARE(values.last(), int(kItems));
    QCOMPARE(wait.progressBar->maximum(), int(kItems));
    QCOMPARE(wait.InfoLabel->text(), QStringLiteral("Updating list, Please wait..."));
    QVERIFY(wait.isVisible());

    // The end is reported in a second run, so that the state after the work and before the finish
    // could be looked at above.
    runOnWorker([&] { emit reporter.Finished(); });
    QVERIFY(wait.isHidden());
    QVERIFY(wait.InfoLabel->text().isEmpty());
    // The movie is stopped but still there, and the title stays as the caller set it; the finish
    // clears the message alone.
    QCOMPARE(wait.Movie()->state(), QMovie::NotRunning);
    QCOMPARE(wait.m_pTitleText->text(), QStringLiteral("Updating list"));
}

// Dark has a dimmer text here, 171 and not the 255 of the other dialogs. The Vibrant pictures lie
// in a folder called Rainbow.
void TestDialogsScanInfo::detailsThemes_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("face");
    QTest::newRow("Light") << 1 << QColor(0, 0, 0) << ":/images/Res/Light/" << "#DCD6D6";
    QTest::newRow("Dark") << 2 << QColor(171, 171, 171) << ":/images/Res/Dark/" << "#404345";
    QTest::newRow("Vibrant") << 3 << QColor(255, 255, 255) << ":/images/Res/Rainbow/" << "#596B9F";
}

void TestDialogsScanInfo::detailsThemes()
{
    QFETCH(int, theme);
    QFETCH(QColor, text);
    QFETCH(QString, folder);
    QFETCH(QString, face);
    gApp.nThemeCode = uint8_t(theme);
    ScanDetailsWdgt popup;
    // The type must be exactly Qt::Tool, which keeps the popup above its main window without an
    // entry of its own in the taskbar.
    QCOMPARE(popup.windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
             Qt::Tool | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    QVERIFY(popup.isHidden());
    for (QLabel* line : {popup.m_pDrivePathValueLabel, popup.m_pRightScanningStepText, popup.m_pFileFoundValueLabel,
                         popup.m_pReadingSectorValueLabel}) {
        QCOMPARE(TextColour(line), text);
        // The disabled colour is fixed to the same value, so the lines do not turn pale if the
        // popup is disabled.
        QCOMPARE(line->palette().color(QPalette::Disabled, QPalette::WindowText), text);
        QVERIFY(line->text().isEmpty());
        QCOMPARE(line->font().pointSize(), 9);
    }
    QVERIFY(popup.CloseButton->styleSheet().contains(folder + "img_CloseDetails.png"));
    QVERIFY(popup.CloseButton->styleSheet().contains(folder + "img_CloseDetailsHover.png"));
    // The sheet only names its pictures and a wrong path there would fail silently, so both files
    // are loaded here to prove that they exist.
    QVERIFY(!QImage(folder + "img_CloseDetails.png").isNull());
    QVERIFY(!QImage(folder + "img_CloseDetailsHover.png").isNull());
    QVERIFY(!popup.CloseButton->accessibleName().isEmpty());

    // A new popup has no face of its own; it stays without one until a page asks for it.
    QVERIFY(popup.OptionsFrame->styleSheet().isEmpty());
    // Page 1 is tried under Vibrant and must change nothing; page 5 is tried under the other
    // themes and must already colour the frame.
    popup.SetBackgroundForPage(theme == 3 ? 1 : 5); // Vibrant: only the result page colours it
    QCOMPARE(popup.OptionsFrame->styleSheet().isEmpty(), theme == 3);
    popup.SetBackgroundForPage(9);
    QVERIFY(popup.OptionsFrame->styleSheet().contains(face));
    const QString shown = popup.OptionsFrame->styleSheet();
    // A later call for another page keeps the sheet. Under Vibrant this means that page 4 is
    // passed over and does not clear the face set for page 9.
    popup.SetBackgroundForPage(4);
    QCOMPARE(popup.OptionsFrame->styleSheet(), shown);
}

void TestDialogsScanInfo::detailsLanguageChangeEmptiesTheLines()
{
    ScanDetailsWdgt popup;
    // The lines are set through the static helper, which takes the label, and not by setText, so
    // that they are fitted to the label's width.
    ScanDetailsWdgt::SetLineText(popup.m_pRightScanningStepText, QStringLiteral("Phase 1 of 1"));
    ScanDetailsWdgt::SetLineText(popup.m_pFileFoundValueLabel, QStringLiteral("Total 2 MB in 3 Files"));
    popup.show();
    SetLanguage(BrazilianPortuguese);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&popup, &change);
    QVERIFY(popup.m_pRightScanningStepText->text().isEmpty());
    QVERIFY(popup.m_pFileFoundValueLabel->text().isEmpty());
    // 96 is the face height of the Brazilian row, which shows that the new language's row was
    // applied while the popup was open.
    QCOMPARE(popup.OptionsFrame->height(), 96);
    QVERIFY(popup.isVisible());
}

// Space goes on to the main window; other keys stop here and close nothing.
// The close button hides the popup; it can be shown again.
void TestDialogsScanInfo::detailsKeysAndClose()
{
    ScanDetailsWdgt popup;
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&popup, &space);
    // A key event starts out as accepted, so an unaccepted one proves that the popup ignored the
    // key on purpose, leaving it to the next receiver.
    QVERIFY(!space.isAccepted());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&popup, &escape);
    QVERIFY(escape.isAccepted());
    QVERIFY(popup.isVisible());
    // The button hides the popup and does not destroy it, so the same object can be placed and
    // shown again.
    QTest::mouseClick(popup.CloseButton, Qt::LeftButton);
    QVERIFY(popup.isHidden());
    ShowScanDetails(popup, QRect(0, 0, 1000, 700));
    QVERIFY(popup.isVisible());
}

void TestDialogsScanInfo::detailsLongLineIsElided()
{
    ScanDetailsWdgt popup;
    // Two hundred letters are far wider than the line, so the text has to be cut whatever font the
    // test runs with.
    const QString path = QStringLiteral("WDC WD40EFRX-68N32N0 (3.64 TB) ") + QString(200, QLatin1Char('x'));
    ScanDetailsWdgt::SetLineText(popup.m_pDrivePathValueLabel, path);
    QVERIFY(popup.m_pDrivePathValueLabel->text().endsWith(QChar(0x2026)));
    // The tool tip has the whole text, so what the ellipsis hides can still be read.
    QCOMPARE(popup.m_pDrivePathValueLabel->toolTip(), path);
    QVERIFY(popup.m_pDrivePathValueLabel->fontMetrics().horizontalAdvance(popup.m_pDrivePathValueLabel->text()) <=
            popup.m_pDrivePathValueLabel->width());
    // A short text after a long one must also clear the tool tip, or the old path would still pop
    // up over the new line.
    ScanDetailsWdgt::SetLineText(popup.m_pDrivePathValueLabel, QStringLiteral("E: (2 GB)"));
    QCOMPARE(popup.m_pDrivePathValueLabel->text(), QStringLiteral("E: (2 GB)"));
    QVERIFY(popup.m_pDrivePathValueLabel->toolTip().isEmpty());
}

// The popup stands 200 x s right of the window's left edge and 200 x s above its bottom edge. At
// 1.25 that is 101 + 250 = 351 across and 33 + 601 - 250 = 384 down.
void TestDialogsScanInfo::detailsPlacedOnTheMainWindow_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("1.0") << 1.0f << QRect(100, 50, 1000, 700) << QPoint(300, 550);
    QTest::newRow("1.25") << 1.25f << QRect(101, 33, 900, 601) << QPoint(351, 384);
    // The place is not clamped to the window: 250 - 300 puts the top at -50, above the window's
    // own top edge.
    QTest::newRow("1.5, small window") << 1.5f << QRect(0, 0, 640, 250) << QPoint(300, -50);
}

void TestDialogsScanInfo::detailsPlacedOnTheMainWindow()
{
    QFETCH(float, scale);
    QFETCH(QRect, mainWindow);
    QFETCH(QPoint, at);
    gApp.fScaleFactor = scale;
    gApp.nThemeCode = 3;
    ScanDetailsWdgt popup;
    ShowScanDetails(popup, mainWindow);
    QCOMPARE(popup.pos(), at);
    // The test itself sets no page, so the result page's colour shows that ShowScanDetails gives
    // the popup its face as well as its place.
    QVERIFY(popup.OptionsFrame->styleSheet().contains(QLatin1String("#596B9F")));
}

} // namespace tst_dialogs_scaninfo

QTEST_MAIN(tst_dialogs_scaninfo::TestDialogsScanInfo)
#include "tst_dialogs_scaninfo.moc"
