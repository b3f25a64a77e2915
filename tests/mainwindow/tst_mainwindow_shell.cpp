// The main window offscreen: its page table, its size at the UI scale
// factors, the navigation operations and the page transitions (exactly one
// page visible after any sequence) and the chrome per theme.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/main/ShellSupport.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/ActionBarTables.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/dialogs/OptionButtons.h"
#include "recovery/ui/main/ShellTheme.h"
#include "recovery/ui/dialogs/MoreToolsWdgt.h"
#include "recovery/ui/dialogs/RL_HelpDialog.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"
#include "recovery/ui/startup/Startup.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QAbstractButton>
#include <cstdlib>
#include <QMouseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace tst_mainwindow_shell {

using namespace ShellTables;

namespace {

// Drives a real MainWindow through its named navigation operations and checks page ids,
// visibility, action bar, panel and colours afterwards. Most cases share the one window made in
// initTestCase and move it with Run, which sets the page-change guard, navigates and ends the
// animations, so that checks can follow without waiting. Qt Test runs the cases in the order they
// are declared, and a case begins by navigating to the page it needs. The global gApp is shared by
// all of them: theme, scale, guard, selected drive and main window pointer have to be put back by
// the case that changes them. Cases that need a fresh window build a second one.
int VisibleCount(MainWindow& w)
{
    // Page() makes a page that does not exist yet, so the first count on a window makes all its
    // pages; pagesMadeWhenFirstNeeded uses ExistingPage for that reason. isHidden reads the page's
    // own flag, so the count does not depend on the window being shown.
    int n = 0;
    for (uint32_t id = 1; id <= kPageCount; ++id)
        if (!w.Page(id)->isHidden())
            ++n;
    return n;
}

// Searches the window's whole object tree and returns the first animation that is running, or
// null. A transition runs the leaving page's animation and then the arriving page's, so the result
// tells which half is under way.
QPropertyAnimation* RunningAnimation(MainWindow& w)
{
    for (QPropertyAnimation* a : w.findChildren<QPropertyAnimation*>())
        if (a->state() == QAbstractAnimation::Running)
            return a;
    return nullptr;
}

// A partition list whose work is under way and whose user keeps it.
class KeptPartitionPage final : public ShellPage {
public:
    explicit KeptPartitionPage(QWidget* parent) : ShellPage(kLostVolumeScan, parent) {}
    // Refusing here makes MainWindow::close fail while this page is shown; closeRoad relies on it.
    bool ConfirmExit() override { return false; }
};

} // namespace

class TestMainWindowShell : public QObject {
    Q_OBJECT
    std::unique_ptr<MainWindow> m_window;

    // Runs an operation as the navigation panel does (guard set first) and
    // lets its animations end.
    void Run(const char* op)
    {
        // The panel sets the guard before Select, NextTo and BackTo operations, and the end of the
        // transition clears it. SwitchTo operations change the page at once and run without it, so
        // setting it here would test a state the panel does not create.
        if (strncmp(op, "SwitchTo", 8) != 0)
            gApp.bPageSwitching = 1;
        // Navigate returns false for a name it does not know, so a misspelt operation fails here
        // under its own name.
        QVERIFY2(m_window->Navigate(op), op);
        m_window->FinishTransitions();
    }

private slots:
    void initTestCase()
    {
        // The style sheets, theme 3 (Vibrant) and the scale are in place before the window is
        // built, since the constructor works from gApp and may even lower the scale, as windowSize
        // shows.
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        // The floating panels are set up after the window is shown, and FinishTransitions then
        // ends whatever is still moving. Every second window below that is shown repeats this
        // order.
        m_window->SetupFloatingPanels();
        m_window->FinishTransitions();
    }
    void cleanupTestCase()
    {
        m_window.reset();
    }

    void pageTable()
    {
        MainWindow& w = *m_window;
        // Constructing a window makes it the program's main window. Cases that build another one
        // therefore save this pointer and restore it.
        QCOMPARE(gApp.pMainWindow, &w);
        auto* grid = qobject_cast<QGridLayout*>(w.ContentFrame()->layout());
        QVERIFY(grid);
        // A sample of the table, chosen where the grid column does not follow the id: page 3 is in
        // column 10 and page 11 in column 7. All pages share row 0.
        const struct {
            uint32_t id;
            const char* cls;
            int column;
        } expected[] = {{1, "WhatToRecoverWdgt", 0},      {3, "CreateRecoveryDriveWdgt", 10},
                        {9, "ScanResultPageWdgt", 27},     {11, "LostVolumeScanWdgt", 7},
                        {17, "ForensicHashSettingsWdgt", 16}, {20, "OnlineNASRecoveryWdgt", 20},
                        {28, "VerifyImageByHashWdgt", 26}};
        for (const auto& e : expected) {
            ShellPage* page = w.Page(e.id);
            QVERIFY(page);
            QCOMPARE(page->PageId(), e.id);
            QCOMPARE(page->objectName(), QLatin1String(e.cls));
            // The values start at -1, so a page that is not in the grid cannot pass for one in row
            // 0.
            int row = -1, column = -1, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(page), &row, &column, &rs, &cs);
            QCOMPARE(row, 0);
            QCOMPARE(column, e.column);
        }
        // Every page is a class of its own, and the columns are all different.
        QSet<QByteArray> classes;
        QSet<int> columns;
        // typeid on the dereferenced pointer gives the class the page was made as, not ShellPage.
        // A set drops duplicates, so two pages of one class, or two in one column, would leave it
        // smaller than the page count.
        for (const PageRow& r : kPages) {
            classes.insert(typeid(*w.Page(r.id)).name());
            columns.insert(r.column);
        }
        QCOMPARE(classes.size(), int(kPageCount));
        QCOMPARE(columns.size(), int(kPageCount));
        // Ids run from 1 to 28; the numbers on either side give null.
        QVERIFY(!w.Page(0) && !w.Page(29));
    }

    void windowSize_data()
    {
        QTest::addColumn<float>("scale");
        QTest::newRow("1.0") << 1.0f;
        QTest::newRow("1.25") << 1.25f;
        QTest::newRow("1.5") << 1.5f;
    }
    void windowSize()
    {
        QFETCH(float, scale);
        const float saved = gApp.fScaleFactor;
        MainWindow* savedWindow = gApp.pMainWindow;
        gApp.fScaleFactor = scale;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // The expected scale is worked out from the screen the test runs on, so the case holds on
        // a small screen too. If 1.5 fits, the window is 1575 x 1035; if not, the last step is the
        // scale expected.
        const auto steps = ShellGeometry::FitScaleSteps(scale, QSize(1050, 690), area.size());
        const float expectedScale = steps.empty() ? scale : steps.back().scale;
        {
            // The inner scope destroys this window before the globals are restored. Its
            // destruction gives up the place of main window, which would undo a restore made
            // earlier.
            MainWindow w;
            QCOMPARE(gApp.fScaleFactor, expectedScale);
            QCOMPARE(w.size(), QSize(int(1050 * expectedScale), int(690 * expectedScale)));
            QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
            // Lengths are cut, not rounded: at 1.25 the strips are 50 and 35 high, and a button of
            // 31.25 becomes 31.
            QCOMPARE(w.TitleStrip()->height(), int(40 * expectedScale));
            QCOMPARE(w.HeaderStrip()->height(), int(28 * expectedScale));
            QCOMPARE(w.HeaderButton("HelpButton")->size(), QSize(int(25 * expectedScale), int(25 * expectedScale)));
            QVERIFY(w.HeaderButton("LabServicesButton")->isHidden()); // LabService unset
            QCOMPARE(w.VisiblePageId(), 1u);
        }
        gApp.fScaleFactor = saved;
        gApp.pMainWindow = savedWindow;
        // The hook asks whichever window gApp names at the time of the call, so it serves the
        // shared window again after the pointer is back.
        gApp.pfnVisiblePageId = [] { return int(gApp.pMainWindow->VisiblePageId()); };
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<uint>("target");
        QTest::addColumn<int>("mode");     // -1: none given
        QTest::addColumn<int>("progress"); // progress kind, 0: none
        QTest::addColumn<bool>("collapsed");
        QTest::addColumn<bool>("flowStart");
        QTest::addColumn<QString>("header"); // Vibrant header colour of the set used
        QTest::addColumn<int>("panel");      // 0 unchanged, 1 enabled, 2 disabled
        // A row reads like this: SelectCreateImagePage leads to page 5 with bar mode 3, no
        // progress, the bar not collapsed, page 5 as the new start of the flow, header #819879 and
        // the panel unchanged. Page 11 appears with seven header colours because it has no set of
        // its own and takes the one of the flow it was reached from. Only the resumed scan gives
        // it a mode, 11; the other ways to it show progress.
        const struct {
            const char* op;
            uint target;
            int mode, progress;
            bool collapsed, flow;
            const char* header;
            int panel;
        } rows[] = {
            {"SelectWhatToRecoverPage", 1, 1, 0, false, false, "#86729D", 0},
            {"SelectRecoverFromPage", 2, 2, 0, false, true, "#499F9C", 0},
            {"SelectCreateRecoveryDrivePage", 3, -1, 0, true, false, "#228FA2", 0},
            {"SelectResumeRecoveryPage", 4, 8, 0, false, true, "#AC678A", 0},
            {"SelectCreateImagePage", 5, 3, 0, false, true, "#819879", 0},
            {"SelectRecoveryFromImagePage", 6, 7, 0, false, true, "#9071BC", 0},
            {"SelectGeneralPage", 7, -1, 0, true, false, "#6481AE", 0},
            {"SelectRawFileFormatsPage", 8, -1, 0, true, false, "#B7706C", 0},
            {"SelectVirtualMachinePage", 13, 12, 0, false, true, "#657949", 0},
            {"SelectRAIDMainPage", 15, 18, 0, false, true, "#1F679B", 0},
            {"SelectForensicHashSettingsPage", 17, -1, 0, true, false, "#4B8B87", 0},
            {"SelectForensicCalculateHashPage", 18, 22, 0, false, false, "#9390C5", 0},
            {"SelectForensicLoadImagePage", 19, 20, 0, false, true, "#87AE7E", 0},
            {"SelectOnlineNASRecoveryPage", 20, -1, 0, true, false, "#B7706C", 0},
            {"SelectForensicDriveListPage", 23, 28, 0, false, true, "#553932", 0},
            {"SelectForensicDriveListPageAtStart", 23, 28, 0, false, true, "#553932", 0},
            {"SelectFindFileByHashPage", 27, 32, 0, false, false, "#9390C5", 0},
            {"SelectVerifyImageByHashPage", 28, 33, 0, false, false, "#9390C5", 0},
            {"NextToLostVolumeSearchPage", 10, 5, 0, false, false, "#499F9C", 0},
            {"NextToLostVolumeScanPage", 11, -1, 16, false, false, "#499F9C", 0},
            {"NextToLostVolumeScanPageFromRecoveryFromImage", 11, -1, 16, false, false, "#9071BC", 0},
            {"NextToLostVolumeScanPageFromResumeRecovery", 11, 11, 0, false, false, "#AC678A", 0},
            {"NextToLostVolumeScanPageFromImageCreation", 11, -1, 16, false, false, "#819879", 0},
            {"NextToLostVolumeScanPageFromVirtualMachineDrive", 11, -1, 16, false, false, "#657949", 0},
            {"NextToLostVolumeScanPageFromRAIDRecovery", 11, -1, 16, false, false, "#1F679B", 0},
            {"NextToLostVolumeScanPageFromForensicDiskImage", 11, -1, 27, false, false, "#87AE7E", 0},
            {"NextToVirtualMachineDrivePage", 14, 13, 0, false, false, "#657949", 0},
            {"NextToRAIDRecoveryPage", 16, 19, 0, false, false, "#1F679B", 0},
            {"NextToForensicHashResultPage", 21, -1, 24, false, false, "#9390C5", 0},
            {"NextToForensicDiskImagePage", 22, 25, 0, false, false, "#87AE7E", 0},
            {"NextToForensicFormPage", 24, 30, 0, false, false, "#553932", 0},
            {"NextToForensicImageOptionsPage", 25, 29, 0, false, false, "#553932", 2},
            {"NextToForensicImagingPage", 26, -1, 31, false, false, "#553932", 0},
            // Backward slides end by giving the arriving page's mode.
            {"BackToRecoverFromPage", 2, 2, 0, false, false, "#499F9C", 0},
            {"BackToResumeRecoveryPage", 4, 8, 0, false, false, "#AC678A", 0},
            {"BackToCreateImagePage", 5, 3, 0, false, false, "#819879", 1},
            {"BackToRecoveryFromImagePage", 6, 7, 0, false, false, "#9071BC", 1},
            {"BackToLostVolumeSearchPage", 10, 5, 0, false, false, "#499F9C", 1},
            {"BackToImageCreationPage", 12, 10, 0, false, false, "#819879", 1},
            {"BackToVirtualMachinePage", 13, 12, 0, false, false, "#657949", 1},
            {"BackToVirtualMachineDrivePage", 14, 13, 0, false, false, "#657949", 0},
            {"BackToRAIDMainPage", 15, 18, 0, false, false, "#1F679B", 1},
            {"BackToRAIDRecoveryPage", 16, 19, 0, false, false, "#1F679B", 0},
            {"BackToForensicCalculateHashPage", 18, 22, 0, false, false, "#9390C5", 1},
            {"BackToForensicLoadImagePage", 19, 20, 0, false, false, "#87AE7E", 1},
            {"BackToForensicDiskImagePage", 22, 25, 0, false, false, "#87AE7E", 0},
            {"BackToForensicDriveListPage", 23, 28, 0, false, true, "#553932", 1},
            {"BackToForensicImageOptionsPage", 25, 29, 0, false, false, "#553932", 0},
            {"SwitchToRecoverFromPage", 2, 2, 0, false, false, "#499F9C", 0},
            {"SwitchToResumeRecoveryPage", 4, 8, 0, false, false, "#AC678A", 0},
            {"SwitchToRecoveryFromImagePage", 6, 7, 0, false, false, "#9071BC", 0},
            {"SwitchToImageCreationPage", 12, 10, 0, false, false, "#819879", 0},
            {"SwitchToRAIDRecoveryPage", 16, 19, 0, false, false, "#1F679B", 0},
            {"SwitchToForensicLoadImagePage", 19, 20, 0, false, false, "#87AE7E", 0},
            {"SwitchToForensicDiskImagePage", 22, 25, 0, false, false, "#87AE7E", 0},
        };
        for (const auto& r : rows)
            QTest::newRow(r.op) << QString::fromLatin1(r.op) << r.target << r.mode << r.progress << r.collapsed
                                << r.flow << QString::fromLatin1(r.header) << r.panel;
        // Every operation has a row; NextToImageCreationPage asks for the
        // image's path first and is driven through that in pageWork.
        QCOMPARE(int(std::size(rows)) + 1, int(std::size(kNavOps)));
    }
    void navigation()
    {
        QFETCH(QString, op);
        QFETCH(uint, target);
        QFETCH(int, mode);
        QFETCH(int, progress);
        QFETCH(bool, collapsed);
        QFETCH(bool, flowStart);
        QFETCH(QString, header);
        QFETCH(int, panel);
        MainWindow& w = *m_window;
        CustomScanWidget* bar = w.ActionBar();
        // Start from a page with a mode of its own, the panel disabled so that
        // re-enabling shows.
        Run("SwitchToRecoverFromPage");
        w.NavigationPanel()->DisableOptions();
        // Read after the switch to page 2, which leaves the start of the flow alone. Rows without
        // a new start must end with exactly this value, whatever an earlier row set.
        const uint32_t flowBefore = w.FlowStartPageId();
        Run(op.toLatin1().constData());

        // After a finished transition the previous id has caught up with the current one, so both
        // name the target. During the animation they may differ.
        QCOMPARE(w.CurrentPageId(), uint32_t(target));
        QCOMPARE(w.PreviousPageId(), uint32_t(target));
        QCOMPARE(w.VisiblePageId(), uint32_t(target));
        QCOMPARE(VisibleCount(w), 1);
        QCOMPARE(gApp.bPageSwitching, uint8_t(0));
        QCOMPARE(w.FlowStartPageId(), flowStart ? uint32_t(target) : flowBefore);
        QCOMPARE(bar->IsCollapsed(), collapsed);
        if (mode >= 0) {
            QCOMPARE(int(bar->GetMode()), mode);
            QCOMPARE(int(bar->ActionId()), mode);
            // The round button shows where the mode offers an action (not on
            // the find and verify by hash pages, modes 32 and 33).
            QCOMPARE(bar->RoundButton()->isHidden(), BarTables::ModeOf(uint32_t(mode)) == nullptr);
        }
        // Progress takes the place of the round button: its frame shows and the button is hidden.
        if (progress) {
            QCOMPARE(int(bar->ProgressKind()), progress);
            QVERIFY(!bar->ProgressFrame()->isHidden());
            QVERIFY(bar->RoundButton()->isHidden());
        }
        // A collapsed bar is shrunk to at most one pixel each way, so the size is checked and not
        // a hidden flag.
        if (collapsed)
            QVERIFY(bar->width() <= 1 && bar->height() <= 1);
        QVERIFY2(w.HeaderStrip()->styleSheet().contains(header), qPrintable(w.HeaderStrip()->styleSheet()));
        // The panel was disabled before the operation, so "unchanged" (0) and "disabled" (2) both
        // end disabled. Only rows with 1, all of them backward slides, must enable it again.
        QCOMPARE(w.NavigationPanel()->OptionsEnabled(), panel == 1);
        // Puts the panel back for the next row, since most operations leave it as it was.
        w.NavigationPanel()->EnableOptions();
        if (Has(kPagesWithOption, target) && op.startsWith(QLatin1String("Select")))
            QVERIFY(w.NavigationPanel()->OptionButton(target)->isChecked());
    }

    // A page reached without a click on the panel shows its own option alone:
    // the option of the page left behind is no longer framed.
    void reachedPageShowsOneOption()
    {
        MainWindow& w = *m_window;
        CustomRecoveryOptionWidget* panel = w.NavigationPanel();
        // Returns the indexes of all checked options. Comparing the whole list, and not asking
        // about one option, is what catches a second option that stayed framed.
        const auto checked = [panel] {
            QList<int> on;
            for (int i = 0; i < NavTables::kOptionCount; ++i)
                if (panel->Option(i)->isChecked())
                    on << i;
            return on;
        };
        struct Step {
            const char* clicked; // the option clicked first, or a navigation
            const char* op;      // then this operation, run by the window
            uint32_t page;
            int option;
        };
        // The second step clicks nothing and goes on from page 6, where the first one ended. Steps
        // that reach page 11 expect the option of the flow they came through, because page 11 has
        // no option of its own.
        const Step steps[] = {
            {"CreateImage", "SelectRecoveryFromImagePage", 6, NavTables::kRecoverFromImage},
            {nullptr, "NextToLostVolumeScanPageFromRecoveryFromImage", 11, NavTables::kRecoverFromImage},
            {"CreateImage", "NextToLostVolumeScanPageFromImageCreation", 11, NavTables::kCreateImage},
            {"WhatToRecover", "SelectRecoverFromPage", 2, NavTables::kRecoverFrom},
            {"ResumeRecovery", "SelectCreateImagePage", 5, NavTables::kCreateImage},
        };
        for (const Step& step : steps) {
            if (step.clicked) {
                int option = -1;
                // Finds the option by the name of its picture. Some entries may have no name, so
                // the pointer is tested before strcmp reads it.
                for (int i = 0; i < NavTables::kPlainOptionCount; ++i)
                    if (NavTables::kOptions[i].imageBase && !strcmp(NavTables::kOptions[i].imageBase, step.clicked))
                        option = i;
                QVERIFY(option >= 0);
                // The panel ignores clicks while the guard is set and may have been disabled by an
                // earlier case, so both are cleared before the click.
                gApp.bPageSwitching = 0;
                panel->EnableOptions();
                panel->Option(option)->click();
                w.FinishTransitions();
                // The click alone must already leave one option checked; otherwise the check after
                // the operation could blame the wrong step.
                QCOMPARE(checked(), QList<int>{option});
            }
            Run(step.op);
            QCOMPARE(w.CurrentPageId(), step.page);
            QCOMPARE(gApp.bPageSwitching, uint8_t(0));
            QVERIFY2(checked() == QList<int>{step.option}, step.op);
        }
        panel->EnableOptions();
        Run("SelectWhatToRecoverPage");
        gApp.bPageSwitching = 0;
    }

    // The work that arriving pages start, and what the operations ask of them.
    void pageWork()
    {
        MainWindow& w = *m_window;
        // Pages keep a list of the steps they ran. It is emptied for all of them because earlier
        // cases used the same pages, and a step found later must come from this case.
        for (uint32_t id = 1; id <= kPageCount; ++id)
            w.Page(id)->ClearStepsRun();
        Run("SelectRecoverFromPage");
        Run("NextToLostVolumeSearchPage");
        Run("NextToLostVolumeScanPage");
        // The page records which page it was reached from. Placing the panels and choosing a mode
        // both go by this number.
        QCOMPARE(w.Page(11)->SourcePageId(), 10u);
        QVERIFY(w.Page(11)->StepsRun().contains(QStringLiteral("StartSearch")));
        QVERIFY(w.Page(2)->StepsRun().contains(QStringLiteral("CheckRemovableMedia")));
        QVERIFY(w.OwnStepsRun().contains(QStringLiteral("RemoveAddedDrives")));

        // A resumed lost-partition scan is loaded, not searched again.
        w.Page(11)->ClearStepsRun();
        Run("SelectResumeRecoveryPage");
        // This operation takes a path, so it is called directly and not by name through Run. The
        // guard is set by hand for the same reason.
        gApp.bPageSwitching = 1;
        w.NextToLostVolumeScanPageFromResumeRecovery(QStringLiteral("/tmp/scan.lps"));
        w.FinishTransitions();
        QCOMPARE(w.Page(11)->SourcePageId(), 4u);
        QVERIFY(!w.Page(11)->StepsRun().contains(QStringLiteral("StartSearch")));
        QVERIFY(w.Page(11)->StepsRun().contains(QStringLiteral("LoadLostPartitionScanFile=/tmp/scan.lps")));

        // Placing the panels while page 11 shows takes the mode of its source.
        gApp.bScanThreadRunning = 0;
        // The source is page 4, whose mode is 8. Placement uses that mode and not the 11 that a
        // finished resumed scan has under Vibrant.
        w.PlaceFloatingPanels();
        QCOMPARE(int(w.ActionBar()->GetMode()), 8);
        // ...but not while its scan runs.
        Run("SwitchToRecoverFromPage");
        w.SwitchToLostVolumeScanPage(5);
        // No page in these tables has mode 99, so any mode set during the placement would
        // overwrite it visibly. With the scan thread flag set, the bar belongs to the scan and
        // must stay as it is.
        w.ActionBar()->SetMode(99);
        gApp.bScanThreadRunning = 1;
        w.PlaceFloatingPanels();
        QCOMPARE(int(w.ActionBar()->GetMode()), 99);
        gApp.bScanThreadRunning = 0;

        // Cancelling the image's save dialog changes nothing and frees the panel.
        Run("SelectCreateImagePage");
        // A cancelled dialog starts no transition, so no animation end can clear the guard. The
        // operation has to clear it itself, or the panel would go on ignoring clicks.
        gApp.bPageSwitching = 1;
        w.NextToImageCreationPage();
        w.FinishTransitions();
        QCOMPARE(w.VisiblePageId(), 5u);
        QCOMPARE(int(w.ActionBar()->GetMode()), 3);
        QCOMPARE(gApp.bPageSwitching, uint8_t(0));
    }

    void switchByOrigin_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<uint>("origin");
        QTest::addColumn<int>("mode");
        // Vibrant has modes of its own for the partition list: from page 4 it is 11 where Light
        // and Dark use 8, and from page 5 it is 10 where Dark uses 7. Page 8 is no origin of a
        // partition list, so the mode 2 of the page shown before stays.
        QTest::newRow("Resume Recovery, Vibrant") << 3 << 4u << 11;
        QTest::newRow("Resume Recovery, Light") << 1 << 4u << 8;
        QTest::newRow("Resume Recovery, Dark") << 2 << 4u << 8;
        QTest::newRow("Create Image, Vibrant") << 3 << 5u << 10;
        QTest::newRow("Create Image, Dark") << 2 << 5u << 7;
        QTest::newRow("RAID, Vibrant") << 3 << 15u << 19;
        QTest::newRow("unknown origin keeps the mode") << 3 << 8u << 2;
    }
    void switchByOrigin()
    {
        QFETCH(int, theme);
        QFETCH(uint, origin);
        QFETCH(int, mode);
        MainWindow& w = *m_window;
        gApp.nThemeCode = uint8_t(theme);
        // Gives the bar mode 2 first, which makes the row that keeps the mode checkable.
        Run("SwitchToRecoverFromPage");
        w.SwitchToLostVolumeScanPage(origin);
        // Restored before the comparisons, because a failing QCOMPARE leaves the function and the
        // next cases expect Vibrant.
        gApp.nThemeCode = 3;
        QCOMPARE(int(w.ActionBar()->GetMode()), mode);
        QCOMPARE(w.VisiblePageId(), 11u);
        QCOMPARE(VisibleCount(w), 1);
    }

    void reselect()
    {
        MainWindow& w = *m_window;
        // With 180 ms a transition just started would still be running at the next line, so a null
        // from RunningAnimation proves that none was started.
        MainWindow::SetAnimationDuration(180);
        // Page 1 chosen again: shown at once, no animation, guard cleared.
        Run("SelectWhatToRecoverPage");
        // Navigate is called directly here. Run would finish the transitions and so hide an
        // animation that should not have begun.
        gApp.bPageSwitching = 1;
        w.Navigate("SelectWhatToRecoverPage");
        QVERIFY(!RunningAnimation(w));
        QCOMPARE(gApp.bPageSwitching, uint8_t(0));
        QCOMPARE(w.VisiblePageId(), 1u);
        // Page 7 chosen again: stays, guard cleared, option checked.
        Run("SelectGeneralPage");
        // Choosing the shown page again must clear the guard although nothing moves, or the panel
        // would stay blocked.
        gApp.bPageSwitching = 1;
        w.Navigate("SelectGeneralPage");
        QVERIFY(!RunningAnimation(w));
        QCOMPARE(gApp.bPageSwitching, uint8_t(0));
        QVERIFY(w.NavigationPanel()->OptionButton(7)->isChecked());
        MainWindow::SetAnimationDuration(180);
    }

    void animations_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("op");
        QTest::addColumn<uint>("leaving");
        // The positions are written as formulas in w and h because the size of the page is only
        // known once the window stands. The leaving page travels half its size while the arriving
        // one starts a full size away.
        QTest::addColumn<QString>("leaveEnd");    // in halves/wholes of w and h
        QTest::addColumn<QString>("arriveStart");
        QTest::newRow("larger id comes up from below") << "SelectWhatToRecoverPage" << "SelectCreateImagePage" << 1u
                                                       << "0,-h/2" << "0,h";
        QTest::newRow("smaller id comes down from above") << "SelectCreateImagePage" << "SelectWhatToRecoverPage" << 5u
                                                          << "0,h" << "0,-h/2";
        // Unlike the other pages in reselect, page 2 plays the whole transition when chosen again,
        // leaving and arriving as the same widget.
        QTest::newRow("Recover From again leaves and arrives") << "SelectRecoverFromPage" << "SelectRecoverFromPage"
                                                               << 2u << "0,-h/2" << "0,h";
        QTest::newRow("forward") << "NextToLostVolumeSearchPage" << "NextToLostVolumeScanPage" << 10u << "-w/2,0"
                                 << "w,0";
        QTest::newRow("backward") << "NextToLostVolumeScanPage" << "BackToLostVolumeSearchPage" << 11u << "w/2,0"
                                  << "-w,0";
    }
    void animations()
    {
        QFETCH(QString, setup);
        QFETCH(QString, op);
        QFETCH(uint, leaving);
        QFETCH(QString, leaveEnd);
        QFETCH(QString, arriveStart);
        MainWindow& w = *m_window;
        Run(setup.toLatin1().constData());
        MainWindow::SetAnimationDuration(180);
        // The size is taken after the setup operation and before the animated one, while the page
        // rests at its full size.
        const int pw = w.Page(leaving)->width();
        const int ph = w.Page(leaving)->height();
        // Turns text such as "0,-h/2" into a point. The minus sign is taken off first and applied
        // last, so with a height of 401 the value is 401 / 2 = 200, then -200.
        auto point = [&](const QString& text) {
            const QStringList parts = text.split(QLatin1Char(','));
            auto value = [&](const QString& t) {
                const bool neg = t.startsWith(QLatin1Char('-'));
                const QString u = neg ? t.mid(1) : t;
                int v = u == QLatin1String("0")     ? 0
                        : u == QLatin1String("w")   ? pw
                        : u == QLatin1String("h")   ? ph
                        : u == QLatin1String("w/2") ? pw / 2
                                                    : ph / 2;
                return neg ? -v : v;
            };
            return QPoint(value(parts[0]), value(parts[1]));
        };
        // The guard is set and Navigate called by hand, since Run would finish both animations
        // before they could be looked at.
        gApp.bPageSwitching = 1;
        w.Navigate(op.toLatin1().constData());
        QPropertyAnimation* first = RunningAnimation(w);
        QVERIFY(first);
        QCOMPARE(first->targetObject(), static_cast<QObject*>(w.Page(leaving)));
        QCOMPARE(first->duration(), 180);
        QCOMPARE(first->easingCurve().type(), QEasingCurve::Linear);
        QCOMPARE(first->endValue().toPoint(), point(leaveEnd));
        QCOMPARE(gApp.bPageSwitching, uint8_t(1)); // still under way
        // Jumping to the end finishes the first animation, and its end starts the second at once,
        // without waiting for real time to pass.
        first->setCurrentTime(first->totalDuration());
        QPropertyAnimation* second = RunningAnimation(w);
        QVERIFY(second);
        // The current id already names the arriving page while the animation runs, so it finds the
        // target of the second half.
        QCOMPARE(second->targetObject(), static_cast<QObject*>(w.Page(w.CurrentPageId())));
        QCOMPARE(second->startValue().toPoint(), point(arriveStart));
        w.FinishTransitions();
        QCOMPARE(VisibleCount(w), 1);
        QCOMPARE(gApp.bPageSwitching, uint8_t(0));
    }

    // Any sequence of operations, also ones that interrupt a running
    // transition or start from pages outside a transition's lists, ends with
    // exactly one page visible, the one the ids name.
    void anySequence()
    {
        MainWindow& w = *m_window;
        // The fixed seed makes every run play the same sequence, so a failure can be repeated.
        QRandomGenerator random(20261217);
        MainWindow::SetAnimationDuration(180);
        for (int i = 0; i < 250; ++i) {
            const NavOp& op = kNavOps[random.bounded(int(std::size(kNavOps)))];
            // All the random numbers of a round are drawn before anything is decided, so the
            // sequence does not shift with the branch taken. A round in three is interrupted, and
            // one in ten goes to the partition list from one of its seven origins.
            const bool interrupt = random.bounded(3) == 0;
            const bool partitionSwitch = random.bounded(10) == 0;
            // Follows the rule of Run: switches set no guard, and neither does the direct way to
            // the partition list.
            const bool guarded = op.transition != Transition::Switch && !partitionSwitch;
            if (guarded)
                gApp.bPageSwitching = 1;
            if (partitionSwitch)
                w.SwitchToLostVolumeScanPage(kLostVolumeScanOrigins[random.bounded(7)].origin);
            else
                w.Navigate(op.name);
            if (interrupt)
                continue; // the next operation starts while this one animates
            w.FinishTransitions();
            QVERIFY2(VisibleCount(w) == 1, op.name);
            QCOMPARE(w.VisiblePageId(), w.CurrentPageId());
            QCOMPARE(w.PreviousPageId(), w.CurrentPageId());
            // Only rounds that set the guard themselves check it. A switch does not promise to
            // clear what an interrupted round left.
            if (guarded)
                QCOMPARE(gApp.bPageSwitching, uint8_t(0));
        }
        // The last round may have been an interrupted one, so its animation is ended before the
        // final count.
        w.FinishTransitions();
        QCOMPARE(VisibleCount(w), 1);
    }

    void chrome_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("header");
        // One number serves for red, green and blue of the title text: black on Light, nearly
        // white on Dark, white on Vibrant.
        QTest::addColumn<int>("grey");
        QTest::newRow("Light") << 1 << "#FFFFFF" << "#F7F7F7" << 0;
        QTest::newRow("Dark") << 2 << "#2A2A2A" << "#363535" << 239;
        QTest::newRow("Vibrant gives the General set") << 3 << "#3B4172" << "#6481AE" << 255;
    }
    // Changing the theme re-themes the running window.
    void chrome()
    {
        QFETCH(int, theme);
        QFETCH(QString, frame);
        QFETCH(QString, header);
        QFETCH(int, grey);
        MainWindow& w = *m_window;
        // Under Vibrant the colours depend on the page shown, and the third row expects those of
        // the General page. Light and Dark use one set for all pages.
        Run("SelectGeneralPage");
        gApp.nThemeCode = uint8_t(theme);
        emit gApp.ThemeChanged(); // as the settings page announces a new theme
        // The frame's gradient is drawn beneath everything in the frame, over
        // its whole area, and ends in the set's colour at the bottom.
        QWidget* backdrop = w.FrameBackdrop();
        QVERIFY(backdrop->styleSheet().contains(frame));
        QCOMPARE(backdrop->geometry(), w.WindowFrame()->rect());
        // Index 0 among the children means lowest in the stack, so everything else in the frame is
        // painted over the backdrop.
        QCOMPARE(w.WindowFrame()->children().indexOf(backdrop), 0);
        // Rendering the widget proves that the gradient is really painted, which the sheet's text
        // alone does not. The tolerance of 3 allows for the last pixel row lying just short of the
        // gradient's end.
        const QImage drawn = backdrop->grab().toImage();
        const QColor bottom = drawn.pixelColor(drawn.width() / 2, drawn.height() - 1), want(frame);
        QVERIFY2(std::abs(bottom.red() - want.red()) <= 3 && std::abs(bottom.green() - want.green()) <= 3
                     && std::abs(bottom.blue() - want.blue()) <= 3,
                 qPrintable(bottom.name()));
        QVERIFY(w.HeaderStrip()->styleSheet().contains(header));
        QCOMPARE(w.TitleText()->palette().color(QPalette::WindowText), QColor(grey, grey, grey));
        // The title bar's pictures call theme 3 Vibrant, while the pictures under Res use the
        // folder name from ResFolder, so the two paths are built separately.
        const char* folder = theme == 1 ? "Light" : theme == 2 ? "Dark" : "Vibrant";
        QVERIFY(w.MaximizeButton()->styleSheet().contains(
            QStringLiteral(":/images/TitleBar/%1/img_Maximize.png").arg(QLatin1String(folder))));
        // The pictures the sheets name are in the program's resources.
        QVERIFY(QFile::exists(QStringLiteral(":/images/TitleBar/%1/img_MaximizeHover.png").arg(QLatin1String(folder))));
        QVERIFY(QFile::exists(ShellTheme::SmallLogoPath(theme, kProductZudevOrorudod)));
        QVERIFY(QFile::exists(ShellTheme::CompanyLogoPath(theme)));
        // Five pictures in four states each: a sheet that names a file that is not there would
        // show an empty button without any error.
        for (const char* base : {"img_MoreOptions", "img_MenuOptions", "img_LabServiceIcon", "img_Help",
                                 "img_CreateRecoveryDrive"})
            for (const char* end : {"", "Hover", "Pressed", "Disabled"})
                QVERIFY2(QFile::exists(QStringLiteral(":/images/Res/%1/%2%3.png")
                                           .arg(QLatin1String(ResFolder(theme)), QLatin1String(base),
                                                QLatin1String(end))),
                         base);
        // Changing the code alone repaints nothing. ApplyTheme brings the shared window back to
        // Vibrant for the next cases.
        gApp.nThemeCode = 3;
        w.ApplyTheme();
    }

    // After a change of language every text the window and its floating
    // windows give assistive technology is in the new one on each page of
    // the panel: the title bar's buttons too.
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("maximize");
        QTest::newRow("French") << 2 << QStringLiteral("Agrandir");
        QTest::newRow("Korean") << 7 << QString::fromUtf8("최대화");
        QTest::newRow("Hindi") << 10 << QString::fromUtf8("बड़ा करें");
    }
    void textsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, maximize);
        LoadTranslators(AgTest::BinDir());
        // Collects the English source texts of the language's translation file. Any of them still
        // found on a widget after the switch was not translated again.
        const QSet<QString> english = AgTest::EnglishSourcesOf(
            {QStringLiteral("LANG_%1.ts").arg(QLatin1String(LanguageFilesOf(language).folder))});
        // Guards the search below: with an empty set nothing could be found left over, and the
        // case would pass without checking anything.
        QVERIFY(english.contains(QStringLiteral("Maximize")));
        Run("SelectWhatToRecoverPage");
        QVERIFY(SwitchInterfaceLanguage(language)); // as the General page switches
        // Runs on every way out, including a failed check, so the shared window is English again.
        // The events are handled before navigating because the language change reaches the widgets
        // as posted events.
        auto back = qScopeGuard([this] {
            SwitchInterfaceLanguage(0);
            QCoreApplication::processEvents();
            Run("SelectWhatToRecoverPage");
        });
        QCoreApplication::processEvents(); // the language-change events are posted
        // Checks the name a screen reader is given, as the button itself shows only a picture.
        QCOMPARE(QAccessible::queryAccessibleInterface(m_window->MaximizeButton())->text(QAccessible::Name), maximize);
        for (const char* op : {"SelectWhatToRecoverPage", "SelectRecoverFromPage", "SelectResumeRecoveryPage",
                               "SelectCreateImagePage", "SelectRecoveryFromImagePage", "SelectGeneralPage"}) {
            Run(op);
            // Collected over all top-level windows of a page, so that one failure lists every text
            // left in English and not just the first.
            QStringList left;
            // The window and its floating panels (a box another case left
            // open is none of the page's).
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && !qobject_cast<QDialog*>(top))
                    left << AgTest::EnglishLeft(top, english);
            QVERIFY2(left.isEmpty(), qPrintable(QString::fromLatin1(op) + QStringLiteral(": ") + left.join(QStringLiteral(" | "))));
        }
    }

    // The chrome colour sets name the style-sheet entries of their colours.
    void colourSets()
    {
        // A set holds colours and the indexes of the style sheets that use them, two lists that
        // have to agree. The frame runs from a to b, the strip ends in a and the header ends in c.
        // An index that is off by one would show up as a sheet with foreign colours.
        auto check = [](const ChromeSet& set) {
            const QString frame = gApp.strStyleSheets[size_t(set.frameEntry)];
            QVERIFY2(frame.contains(QLatin1String("stop:0 ") + QLatin1String(set.a)) &&
                         frame.contains(QLatin1String("stop:1 ") + QLatin1String(set.b)),
                     set.a);
            QVERIFY(gApp.strStyleSheets[size_t(set.stripEntry)].contains(QLatin1String("stop:1 ") + QLatin1String(set.a)));
            QVERIFY(gApp.strStyleSheets[size_t(set.headerEntry)].contains(QLatin1String("stop:1 ") + QLatin1String(set.c)));
        };
        for (const ChromeSet& set : kVibrantChrome)
            check(set);
        check(kLightChrome);
        check(kDarkChrome);
        check(kResultPageChrome);
        // Every page but the partition list has a set of its own.
        for (uint32_t id = 1; id <= kPageCount; ++id)
            QCOMPARE(VibrantChromeOf(id) != nullptr, id != kLostVolumeScan);
    }

    void sheets()
    {
        // Compares the complete text, because the order of the rules matters to Qt and all four
        // states must name their own picture.
        QCOMPARE(ShellTheme::TitleButtonSheet(3, "img_MoreOptions", ShellTheme::TitleButtonForm::Plain),
                 QStringLiteral(
                     "QPushButton{background-color: transparent; border: 0px}QPushButton{border-image: "
                     "url(:/images/Res/Rainbow/img_MoreOptions.png);}QPushButton:hover { border-image: "
                     "url(:/images/Res/Rainbow/img_MoreOptionsHover.png)}QPushButton:pressed { border-image: "
                     "url(:/images/Res/Rainbow/img_MoreOptionsPressed.png);}QPushButton:disabled { border-image: "
                     "url(:/images/Res/Rainbow/img_MoreOptionsDisabled.png);}QToolTip{color: "
                     "#000000;background-color:#FFFFFF;border-radius: 0px;}"));
        QCOMPARE(ShellTheme::WindowButtonSheet(3, "img_Minimize"),
                 QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 0px;}"
                                "QPushButton{border-image: url(:/images/TitleBar/Vibrant/img_Minimize.png)}"
                                "QPushButton:hover { border-image: url(:/images/TitleBar/Vibrant/img_MinimizeHover.png)}"
                                "QPushButton:pressed { border-image: "
                                "url(:/images/TitleBar/Vibrant/img_MinimizePressed.png);}"));
        // The borderless and menu forms are only checked where they differ: the first in its
        // opening rule, the second in a closing rule that removes the menu arrow.
        const QString help = ShellTheme::TitleButtonSheet(2, "img_Help", ShellTheme::TitleButtonForm::Borderless);
        QVERIFY(help.startsWith(QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius:0px;}"
                                               "QPushButton{border-image: url(:/images/Res/Dark/img_Help.png)}")));
        QVERIFY(ShellTheme::TitleButtonSheet(1, "img_MenuOptions", ShellTheme::TitleButtonForm::MenuButton)
                    .endsWith(QStringLiteral("QPushButton::menu-indicator{image:none;}")));
        // The themes are 1, 2 and 3. Codes on both sides of that range and the largest byte give
        // empty text, not a path into a folder that does not exist.
        for (int code : {0, 4, 255}) {
            QVERIFY(ShellTheme::TitleButtonSheet(code, "img_Help", ShellTheme::TitleButtonForm::Plain).isEmpty());
            QVERIFY(ShellTheme::WindowButtonSheet(code, "img_Close").isEmpty());
            QVERIFY(ShellTheme::SmallLogoPath(code, 32).isEmpty());
        }
    }

    // Placing the panels on the result page hides the navigation panel; the
    // docked bar follows the window's geometry.
    void floatingPanels()
    {
        MainWindow& w = *m_window;
        Run("SelectWhatToRecoverPage");
        w.PlaceFloatingPanels();
        // The expected place is computed from the window's own facts at this moment, so the case
        // holds wherever the window stands. The arithmetic itself is checked by the geometry
        // tables.
        QCOMPARE(w.ActionBar()->pos(), ShellGeometry::ActionBarPos(w.Facts()));
        QCOMPARE(int(w.ActionBar()->GetMode()), 1);
        w.ApplyWindowStateToPages();
        QCOMPARE(w.NavigationPanel()->pos(), ShellGeometry::NavigationPanelPos(w.Facts(), true));
        QVERIFY(!w.NavigationPanel()->isHidden());
        // The result page: no page operation shows it yet, so it is shown by hand.
        w.Page(1)->hide();
        w.Page(kScanResult)->show();
        w.PlaceFloatingPanels();
        QVERIFY(w.NavigationPanel()->isHidden());
        // Mode 4 belongs to the result page, and its bar is centred on the whole window since no
        // panel takes room at the left.
        QCOMPARE(int(w.ActionBar()->GetMode()), 4);
        QCOMPARE(w.ActionBar()->pos(), ShellGeometry::ResultActionBarPos(w.Facts(), w.Facts().frame.x()));
        Run("SwitchToRecoverFromPage");
        QCOMPARE(VisibleCount(w), 1); // the switch hid the result page
    }

    // More Tools opens only on the pages the navigation panel leads to and
    // grows to its full size at the window's top-right corner.
    void moreTools()
    {
        MainWindow& w = *m_window;
        MoreToolsWdgt* popup = w.MoreToolsPopup();
        Run("SelectRecoverFromPage");
        Run("NextToLostVolumeSearchPage");
        Run("NextToLostVolumeScanPage");
        // Page 11 has no option on the panel, so the request must be ignored there.
        w.OnMoreToolsOption();
        QVERIFY(!popup->isVisible());
        Run("SelectWhatToRecoverPage");
        w.OnMoreToolsOption();
        QVERIFY(popup->isVisible());
        // Calls the growth step by hand as the timer would. Thirteen calls are the whole sequence
        // at scale 1.0, which ends at 500 x 610.
        for (int tick = 0; tick < 13; ++tick)
            w.ShowMoreToolsOptions();
        QCOMPARE(popup->size(), QSize(500, 610));
        // The popup's right edge stays 10 pixels inside the window's right edge and its top 10
        // below the window's top.
        QCOMPARE(popup->pos(), QPoint(w.x() + w.width() - 500 - 10, w.y() + 10));
        Run("SelectGeneralPage"); // a page change closes it (it shrinks back by itself)
        QVERIFY(popup->ClosingTimer()->isActive());
        QCOMPARE(popup->PendingAction(), int(MoreToolsWdgt::kCloseOnly));
        // Hidden directly, so that the next case does not start while the popup is still
        // shrinking.
        popup->hide();
    }

    // Help opens the manual of the interface language that lies beside the
    // program in the program's own viewer, on its first page.
    void help()
    {
        // The manual is looked up beside the program, so the program folder is pointed at the
        // test's own for the length of the call.
        gApp.strAppDir = AgTest::BinDir();
        QString document;
        unsigned page = 0, pages = 0;
        // OpenMainHelp waits until its dialog is closed, so the answer has to be installed first.
        // It copies what the checks need and then closes the viewer, after which the viewer is not
        // touched again.
        AgTest::AnswerModals([&](QWidget* modal) {
            auto* viewer = qobject_cast<RL_HelpDialog*>(modal);
            QVERIFY(viewer);
            document = viewer->DocumentPath();
            page = viewer->CurrentPage();
            pages = viewer->PageCount();
            viewer->CloseButton->click();
        });
        m_window->OpenMainHelp();
        // The answer refers to local variables of this case, so it must be gone before they are.
        AgTest::ClearModalAnswers();
        gApp.strAppDir.clear();
        QCOMPARE(document, AgTest::BinDir() + QStringLiteral("/RL_HelpPro_EN.pdf"));
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QCOMPARE(page, 1u);
    }

    // The gauge's repaint request reaches the program's main window, its
    // current page and its action bar; nothing once that window is gone.
    void gaugeRefreshTargets()
    {
        Run("SelectWhatToRecoverPage");
        gApp.pMainWindow = m_window.get();
        // The order counts: the window first, then the page shown, then the action bar.
        const QList<QWidget*> targets = QRoundProgressBar::RefreshTargets();
        QCOMPARE(targets.size(), 3);
        QCOMPARE(targets.at(0), static_cast<QWidget*>(m_window.get()));
        QVERIFY(!targets.at(1)->isHidden());
        QCOMPARE(targets.at(1), static_cast<QWidget*>(m_window->Page(kWhatToRecover)));
        QCOMPARE(targets.at(2), static_cast<QWidget*>(m_window->ActionBar()));
        {
            MainWindow other; // the newest window is the program's main window
            QCOMPARE(QRoundProgressBar::RefreshTargets().value(0), static_cast<QWidget*>(&other));
        }
        // When the newest window is destroyed nothing takes its place. The list is empty, although
        // the shared window still exists, until the pointer is set by hand.
        QVERIFY(QRoundProgressBar::RefreshTargets().isEmpty());
        gApp.pMainWindow = m_window.get();
    }

    void scanChoice_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("lostDrive");
        QTest::addColumn<bool>("deep");
        QTest::addColumn<bool>("optical");
        QTest::addColumn<int>("scan"); // ShellSupport::ScanStart
        using S = ShellSupport::ScanStart;
        // Whole disks and files are scanned RAW whatever the switch says, as the second row shows
        // with the switch off. Volumes follow the switch, and a Lost Drive is always scanned deep.
        // For kind 8 the optical flag decides: a drive is scanned quick, an image not at all.
        QTest::newRow("disk, switch on: RAW") << 0 << false << true << false << int(S::Raw);
        QTest::newRow("disk image: RAW") << 6 << false << false << false << int(S::Raw);
        QTest::newRow("other file: RAW") << 9 << false << true << false << int(S::Raw);
        QTest::newRow("volume, switch off: quick") << 1 << false << false << false << int(S::Quick);
        QTest::newRow("volume, switch on: deep") << 24 << false << true << false << int(S::Deep);
        QTest::newRow("Lost Drive, switch off: deep") << 1 << true << false << false << int(S::Deep);
        QTest::newRow("optical drive, switch off: quick") << 8 << false << false << true << int(S::Quick);
        QTest::newRow("optical image: nothing") << 8 << false << true << false << int(S::None);
        QTest::newRow("RAID set 16: nothing") << 16 << false << true << false << int(S::None);
    }
    void scanChoice()
    {
        QFETCH(int, kind);
        QFETCH(bool, lostDrive);
        QFETCH(bool, deep);
        QFETCH(bool, optical);
        QFETCH(int, scan);
        // Each kind needs the record that belongs to it, a disk record or a volume record. Kind 8
        // is the exception and goes in with no record at all, so ChooseScan must not read one for
        // it.
        void* record = nullptr;
        if (IsDiskKind(uint8_t(kind))) {
            record = NewDiskRecord();
        } else if (kind != 8) {
            VolumeRecord* v = NewVolumeRecord();
            if (lostDrive) {
                // These two values together are what makes the volume count as a Lost Drive.
                v->family = 2;
                v->rawVolumeMarker = 16;
            }
            record = v;
        }
        DriveNode* node = NewDriveNode(static_cast<DriveNodeKind>(kind), 1, record);
        QCOMPARE(int(ShellSupport::ChooseScan(node, deep, optical)), scan);
        FreeDriveNodes(node);
    }

    // Every scan gets a new result page; going back returns to the page the
    // scan was started from, with the panel and the header strip again.
    void resultPage()
    {
        MainWindow& w = *m_window;
        Run("SelectRecoverFromPage");
        DriveNode* disk = NewDriveNode(DriveNodeKind::FixedDisk, 1, NewDiskRecord());
        // ShowScanResultPage chooses the scan from the selected drive, so it is set first. A fixed
        // disk leads to the RAW scan that is checked below.
        gApp.pSelectedDrive = disk;
        w.ShowScanResultPage();
        // A QPointer turns null when its page is deleted, which allows the check for the deletion
        // further down without reading a dead object.
        QPointer<ShellPage> first = w.Page(kScanResult);
        QCOMPARE(w.VisiblePageId(), uint32_t(kScanResult));
        QCOMPARE(VisibleCount(w), 1);
        QVERIFY(first->StepsRun().contains(QStringLiteral("OnHardDriveRawScan")));
        QVERIFY(w.NavigationPanel()->isHidden());
        QVERIFY(w.HeaderStrip()->isHidden());
        QCOMPARE(int(w.ActionBar()->ProgressKind()), 15);
        QVERIFY(w.TitleStrip()->styleSheet().contains(QStringLiteral("#6D8DBD")));
        // The previous id stays at page 2 while the result page shows. It is the page that going
        // back returns to.
        QCOMPARE(w.PreviousPageId(), 2u);

        w.ShowScanResultPage();
        ShellPage* second = w.Page(kScanResult);
        QVERIFY(second != first.data());
        QCOMPARE(VisibleCount(w), 1);
        emit first->GoBack(); // the old page no longer reaches the window
        QCOMPARE(w.VisiblePageId(), uint32_t(kScanResult));
        // Deletion was only requested for later. Delivering these events by hand carries it out
        // here, without running an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());

        // Going back undoes all that showing the result page did: the panel and the header strip
        // return, and the panel marks option 2 again.
        emit second->GoBack();
        QCOMPARE(w.VisiblePageId(), 2u);
        QCOMPARE(VisibleCount(w), 1);
        QVERIFY(!w.NavigationPanel()->isHidden());
        QVERIFY(!w.HeaderStrip()->isHidden());
        QVERIFY(w.NavigationPanel()->OptionButton(2)->isChecked());

        // From the partition list the flow's start page decides the bar.
        Run("SelectResumeRecoveryPage");
        gApp.bPageSwitching = 1;
        w.NextToLostVolumeScanPageFromResumeRecovery(QString());
        w.FinishTransitions();
        w.ShowScanResultPage();
        emit w.Page(kScanResult)->GoBack();
        QCOMPARE(w.VisiblePageId(), uint32_t(kLostVolumeScan));
        // The flow began at page 4, so the bar gets the same mode as a switch to the partition
        // list from that page.
        QCOMPARE(int(w.ActionBar()->GetMode()), 11); // resumed flow under Vibrant
        // The pointer is cleared before the node is freed, so that nothing reached through gApp
        // can read freed memory.
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(disk);
    }

    // The options menu takes the colours of the page shown.
    void optionsMenuColours()
    {
        MainWindow& w = *m_window;
        Run("SelectWhatToRecoverPage");
        // The sheet of the first page must not be empty, or the later comparisons could hold
        // between two empty texts.
        const QString home = w.OptionsMenu()->styleSheet();
        QVERIFY(!home.isEmpty());
        Run("SelectCreateImagePage");
        QVERIFY(w.OptionsMenu()->styleSheet() != home);
        Run("SelectWhatToRecoverPage");
        QCOMPARE(w.OptionsMenu()->styleSheet(), home);
    }

    // Dragging upwards past the top edge at scale 1.0 keeps the window's top
    // at 0, the panel 30 pixels left of it and 10 below the header strip.
    void dragPastTop()
    {
        MainWindow& w = *m_window;
        Run("SelectWhatToRecoverPage");
        w.move(200, 100);
        // The press point is worked out from the window's frame, so the distance between mouse and
        // window corner is known: (300, 15). The mouse then moves by (40, -300), which would put
        // the corner at (240, -200), and the top is held at 0.
        const QPoint pressGlobal = w.frameGeometry().topLeft() + QPoint(300, 15);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 15), QPointF(pressGlobal), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &press);
        const QPoint target = pressGlobal + QPoint(40, -300);
        // In a move event no button changes, so the button is NoButton, while the left one is
        // listed as held down. The window needs that to tell dragging from mere movement.
        QMouseEvent move(QEvent::MouseMove, QPointF(w.mapFromGlobal(target)), QPointF(target), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &move);
        QCOMPARE(w.frameGeometry().topLeft(), QPoint(240, 0));
        // The panel keeps below the top of the available area even where the window itself is at
        // 0, so the expected place starts from the larger of the two.
        const int top = std::max(0, QGuiApplication::screens().first()->availableGeometry().top());
        QCOMPARE(w.NavigationPanel()->pos(), QPoint(240, top + 10 + 40 + 28)); // at the window's left edge
        QCOMPARE(w.ActionBar()->pos().x(), ShellGeometry::DragActionBarPos(w.Facts(), 240).x());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(340, 15), QPointF(target), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &release);
        // Releasing the button must not move the window again.
        QCOMPARE(w.frameGeometry().top(), 0);
    }

    void keys()
    {
        MainWindow& w = *m_window;
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        // The accepted flag shows what the window did with the key: the space is passed on, a
        // letter is taken.
        QCoreApplication::sendEvent(&w, &space);
        QVERIFY(!space.isAccepted());
        QCoreApplication::sendEvent(&w, &letter);
        QVERIFY(letter.isAccepted());
    }

    // The title strip's double click toggles the state like the maximize
    // button; the page's maximize-only widget and the panel follow.
    void maximize()
    {
        MainWindow& w = *m_window;
        Run("SelectWhatToRecoverPage");
        QWidget* onlyMaximized = w.Page(1)->MaximizeOnlyWidget();
        QVERIFY(!w.isMaximized());
        // The signal is emitted on the strip itself, which also proves that it is connected to the
        // window.
        emit qobject_cast<MyTitleLabel*>(w.TitleStrip())->MouseDoubleClicked();
        QVERIFY(w.isMaximized());
        QVERIFY(!onlyMaximized->isHidden());
        QCOMPARE(w.NavigationPanel()->x(), w.frameGeometry().x());
        // The same call maximizes and restores, depending on the present state, so from here it
        // leads back.
        w.OnMaximized();
        QVERIFY(!w.isMaximized());
        QVERIFY(onlyMaximized->isHidden());
        // Restored, the panel stays inside the window, at its left edge.
        QCOMPARE(w.NavigationPanel()->x(), w.frameGeometry().x());
    }

    // Every page has a widget that only a maximized window shows, inside the
    // page (maximize and restore use it unchecked), and what the page shows
    // is a child of it, never a window of its own.
    void everyPageIsHosted()
    {
        MainWindow& w = *m_window;
        for (uint32_t id = 1; id <= kPageCount; ++id) {
            ShellPage* page = w.Page(id);
            const QByteArray what = page->objectName().toLatin1();
            QWidget* onlyMaximized = page->MaximizeOnlyWidget();
            QVERIFY2(onlyMaximized && page->isAncestorOf(onlyMaximized), what);
            // The widget must be hidden exactly when the window is not maximized. The result page
            // is left out of this rule because it is replaced for every scan.
            QVERIFY2(onlyMaximized->isHidden() == !w.isMaximized() || id == kScanResult, what);
            // Only direct children are looked at. A visible child that is a window would float
            // outside the page and stay behind when the page is hidden.
            for (QWidget* child : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                QVERIFY2(child->isHidden() || !child->isWindow(), what + ' ' + child->metaObject()->className());
        }
    }

    // Every scan gets a new result page; the old one goes when the event
    // loop comes round, and until then it takes none of the found records
    // (a record keeps the tree item of the page that took it: the shown
    // page's tree stayed without the folders and counted none of them).
    void newResultPageAloneTakesTheRecords()
    {
        MainWindow& w = *m_window;
        w.RecreateResultPage();
        // Held through a QPointer because the next call gives this page up and the event loop then
        // deletes it.
        const QPointer<ScanResultPageWdgt> old = w.Page(kScanResult)->findChild<ScanResultPageWdgt*>();
        w.RecreateResultPage();
        ScanResultPageWdgt* page = w.Page(kScanResult)->findChild<ScanResultPageWdgt*>();
        QVERIFY(old && page && old != page);
        // The found list is global, so records of other cases are removed first and those of this
        // one on every way out. The comparison of counts below depends on starting from none.
        FreeFoundList();
        auto clean = qScopeGuard([] { FreeFoundList(); });
        FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
        QVERIFY(root);
        // The folder below names the root as its parent. The sink has to know this top before the
        // folder arrives.
        ResultSink::Instance().SetFolderTreeTop(root->dwOwnId);
        FoundFileRecord folder{};
        folder.bAttributes = kFoundAttrFolder;
        folder.dwOwnId = 10;
        folder.dwParentId = root->dwOwnId;
        // Ids are only unique within one file system code. Root and folder share the code, and the
        // lookup below needs both numbers.
        folder.bFileSystemCode = root->bFileSystemCode;
        QVERIFY(ResultSink::Instance().InsertFoundRecord(&folder, QStringLiteral("DCIM")));
        ResultSink::Instance().Flush();
        // Waits with the event loop running until the page has taken up the records, since it
        // shows them later than they are flushed.
        QTRY_COMPARE(page->RecordsShown(), FoundRecordCount());
        QTreeWidgetItem* item = page->FolderTreeItem(10, root->bFileSystemCode);
        QVERIFY(item);
        // A record keeps only one tree item, so an item in another tree would mean that the old
        // page had taken the record first.
        QCOMPARE(item->treeWidget(), static_cast<QTreeWidget*>(page->pFolderTree));
        // The root counts as a folder too: CARD and DCIM make 2.
        QCOMPARE(page->FolderTreeFolderCount(), 2u);
        QTRY_VERIFY(!old);
        w.Page(kScanResult)->hide();
    }

    // The window never closes while work is under way.
    void closeRoad()
    {
        MainWindow* saved = gApp.pMainWindow;
        // The factory is set before the window exists, so that its partition list is made as the
        // page that refuses to close.
        SetPageFactory(kLostVolumeScan, [](QWidget* parent) -> ShellPage* { return new KeptPartitionPage(parent); });
        {
            MainWindow w;
            w.show();
            w.SetupFloatingPanels();
            w.FinishTransitions();
            // The running scan alone must stop the closing, whatever page is shown. The action bar
            // is checked as well, because a refused close may not hide the floating windows first.
            gApp.bScanThreadRunning = 1;
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
            QVERIFY(w.ActionBar()->isVisible());
            gApp.bScanThreadRunning = 0;
            // With the scan flag cleared, only the page's answer is left to keep the window open.
            w.SwitchToLostVolumeScanPage(2);
            QVERIFY(!w.close()); // the page's confirmation kept it
            QVERIFY(w.isVisible());
            // Only the page shown is asked, so after leaving the partition list the close goes
            // through.
            w.Navigate("SwitchToRecoverFromPage");
            QVERIFY(w.close());
            QVERIFY(!w.isVisible());
            // The bar and the panel are windows of their own and do not vanish with the main
            // window by themselves.
            QVERIFY(!w.ActionBar()->isVisible());
            QVERIFY(!w.NavigationPanel()->isVisible());
        }
        // Null takes the test's factory away, so later windows make the program's own page again.
        SetPageFactory(kLostVolumeScan, nullptr);
        gApp.pMainWindow = saved;
        gApp.pfnVisiblePageId = [] { return int(gApp.pMainWindow->VisiblePageId()); };
    }

    void minimizeHidesFloatingWindows()
    {
        MainWindow& w = *m_window;
        Run("SelectWhatToRecoverPage");
        w.PlaceFloatingPanels();
        QVERIFY(w.ActionBar()->isVisible());
        // Called directly, because offscreen there is no window manager to minimize the window and
        // send the event.
        w.OnMinimized();
        QVERIFY(!w.ActionBar()->isVisible());
        QVERIFY(!w.NavigationPanel()->isVisible());
        w.showNormal();
    }

    // The navigation panel and the action bar drive the window: an option
    // click under Vibrant colours the panel's frame and runs the page's
    // select operation; a click during a page change changes nothing; the
    // bar's Next on page 1 leads to page 2 through the panel; returning from
    // the result page marks the option of the page before it.
    void panelAndBarDriveTheWindow()
    {
        MainWindow& w = *m_window;
        gApp.nThemeCode = 3;
        Run("SelectWhatToRecoverPage");
        gApp.bPageSwitching = 0;
        CustomRecoveryOptionWidget* panel = w.NavigationPanel();
        // The click sets the guard at once and the end of the transition clears it, so the value
        // is checked on both sides of FinishTransitions.
        panel->Option(NavTables::kRecoverFrom)->click();
        QCOMPARE(gApp.bPageSwitching, uint8_t(1));
        w.FinishTransitions();
        QCOMPARE(w.CurrentPageId(), 2u);
        QCOMPARE(w.VisiblePageId(), 2u);
        QCOMPARE(gApp.bPageSwitching, uint8_t(0));
        QCOMPARE(int(w.ActionBar()->GetMode()), 2);
        QVERIFY(panel->OptionsFrame()->styleSheet().contains(QLatin1String("stop:0 #5EB9B1, stop:1 #4D5F83")));

        // The guard is set by hand to act as a page change under way. A click normally checks its
        // option, so besides the page both options are looked at: the ignored click must leave no
        // mark.
        gApp.bPageSwitching = 1;
        panel->Option(NavTables::kGeneral)->click();
        w.FinishTransitions();
        QCOMPARE(w.CurrentPageId(), 2u);
        QVERIFY(!panel->Option(NavTables::kGeneral)->isChecked());
        QVERIFY(panel->Option(NavTables::kRecoverFrom)->isChecked());
        gApp.bPageSwitching = 0;

        Run("SelectWhatToRecoverPage");
        gApp.bPageSwitching = 0;
        // In mode 1 the round button is Next. It has to go through the panel, or option 2 would
        // stay unmarked.
        w.ActionBar()->RoundButton()->click();
        w.FinishTransitions();
        QCOMPARE(w.CurrentPageId(), 2u);
        QVERIFY(panel->Option(NavTables::kRecoverFrom)->isChecked());

        // The result page belongs to no option, so all of them are unchecked. Going back must then
        // find the right one from the page id.
        panel->ShowScanResultPage();
        QCOMPARE(w.CurrentPageId(), 9u);
        QVERIFY(panel->isHidden());
        for (int i = 0; i < NavTables::kOptionCount; ++i)
            QVERIFY(!panel->Option(i)->isChecked());
        w.OnThisPage();
        w.FinishTransitions();
        QCOMPARE(w.CurrentPageId(), 2u);
        QVERIFY(panel->Option(NavTables::kRecoverFrom)->isChecked());
        QVERIFY(!panel->isHidden());
        gApp.bPageSwitching = 0;
    }

    // Only the start, General and hash settings pages are made with the
    // window. Asking whether a page shows, the chrome, the panels and a theme
    // change make none; a page is made once, when an operation brings it in
    // (steps that only ready another page leave that one unmade), stays
    // hidden until it is shown and takes the theme of the moment.
    void pagesMadeWhenFirstNeeded()
    {
        struct CountingPage : ShellPage {
            using ShellPage::ShellPage;
            // Counts the calls and notes the theme in force at each, then does the normal work, so
            // that the page still behaves like any other.
            void ApplyFullTheme() override
            {
                ++fullThemes;
                lastTheme = gApp.nThemeCode;
                ShellPage::ApplyFullTheme();
            }
            int fullThemes = 0;
            int lastTheme = -1;
        };
        const std::pair<uint32_t, PageFactory> standIns[] = {
            {kCreateRecoveryDrive, [](QWidget* p) -> ShellPage* { return new CountingPage(kCreateRecoveryDrive, p); }},
            {kLostVolumeSearch, [](QWidget* p) -> ShellPage* { return new CountingPage(kLostVolumeSearch, p); }},
            {kLostVolumeScan, [](QWidget* p) -> ShellPage* { return new CountingPage(kLostVolumeScan, p); }},
            {kOnlineNasRecovery, [](QWidget* p) -> ShellPage* { return new CountingPage(kOnlineNasRecovery, p); }},
            {kForensicHashResult, [](QWidget* p) -> ShellPage* { return new CountingPage(kForensicHashResult, p); }},
        };
        MainWindow* saved = gApp.pMainWindow;
        const uint8_t theme = gApp.nThemeCode;
        // Declared before the window, so it runs after the window is destroyed. The pointer it
        // restores is then not cleared again by that destruction.
        auto restore = qScopeGuard([&] {
            for (const auto& s : standIns)
                SetPageFactory(s.first, nullptr);
            gApp.nThemeCode = theme;
            gApp.pMainWindow = saved;
            gApp.pfnVisiblePageId = [] { return int(gApp.pMainWindow->VisiblePageId()); };
        });
        for (const auto& s : standIns)
            SetPageFactory(s.first, s.second);
        gApp.nThemeCode = 3;
        MainWindow w;
        // Lists the ids of the pages that exist, or of those that show, in rising order.
        // ExistingPage only looks and makes nothing; Page would make the very pages whose absence
        // is checked.
        auto pages = [&w](bool shownOnly) {
            QList<uint32_t> ids;
            for (uint32_t id = 1; id <= kPageCount; ++id)
                if (ShellPage* p = w.ExistingPage(id); p && (!shownOnly || !p->isHidden()))
                    ids << id;
            return ids;
        };
        // Does for this window what Run does for the shared one, and returns whether the name was
        // known.
        auto go = [&w](const char* op) {
            gApp.bPageSwitching = 1;
            const bool known = w.Navigate(op);
            w.FinishTransitions();
            return known;
        };
        const QList<uint32_t> withWindow{kWhatToRecover, kGeneral, kForensicHashSettings};
        QCOMPARE(pages(false), withWindow);
        w.show();
        w.SetupFloatingPanels();
        w.FinishTransitions();
        // Asks about every id and colours the chrome for each, the two calls most likely to make a
        // page by accident.
        for (uint32_t id = 1; id <= kPageCount; ++id) {
            QCOMPARE(w.PageVisible(id), id == kWhatToRecover);
            w.ApplyChromeForPage(id);
        }
        // Without a partition list the question has to be answered with 0 and must not make the
        // list to find out.
        QCOMPARE(PopupMenu::pfnScanProgressTaskPageId(), 0);
        w.ApplyWindowStateToPages();
        w.RecoverFromResultPage();
        // Changed before the page is made, which lets the check on lastTheme tell the theme of the
        // moment from the one the window began with.
        gApp.nThemeCode = 1;
        w.ApplyTheme();
        QCOMPARE(pages(false), withWindow);

        QVERIFY(go("SelectCreateRecoveryDrivePage"));
        // A class local to a function cannot carry Q_OBJECT, so dynamic_cast is used in place of
        // qobject_cast.
        auto* drives = dynamic_cast<CountingPage*>(w.ExistingPage(kCreateRecoveryDrive));
        QVERIFY(drives);
        QCOMPARE(pages(true), QList<uint32_t>{kCreateRecoveryDrive});
        QCOMPARE(drives->fullThemes, 1);
        QCOMPARE(drives->lastTheme, 1);
        QVERIFY(go("SelectGeneralPage"));
        QVERIFY(go("SelectCreateRecoveryDrivePage"));
        // The same object comes back and its count stays 1: a second visit neither makes nor
        // themes the page again.
        QCOMPARE(w.ExistingPage(kCreateRecoveryDrive), drives);
        QCOMPARE(drives->fullThemes, 1);
        // Added to the grid of the shown window, a page made while another
        // shows would show once the events are handled.
        auto* nas = dynamic_cast<CountingPage*>(w.Page(kOnlineNasRecovery));
        QVERIFY(nas);
        QCoreApplication::processEvents();
        QCOMPARE(pages(true), QList<uint32_t>{kCreateRecoveryDrive});
        gApp.nThemeCode = 2;
        w.ApplyTheme();
        // The page already had its theme once when it was made, so the change brings the count to
        // 2.
        QCOMPARE(drives->fullThemes, 2);
        QCOMPARE(drives->lastTheme, 2);
        QCOMPARE(nas->fullThemes, 0); // the theme steps leave this page out
        w.ShowOnlyPage(kOnlineNasRecovery);
        QCOMPARE(pages(true), QList<uint32_t>{kOnlineNasRecovery});

        QVERIFY(go("NextToForensicHashResultPage")); // readies the partition list
        QVERIFY(w.ExistingPage(kForensicHashResult));
        QVERIFY(go("BackToLostVolumeSearchPage")); // empties it
        // Both operations touched the partition list's state on the way. Neither may make it just
        // to prepare or empty something that does not exist.
        QVERIFY(!w.ExistingPage(kLostVolumeScan));
        QCOMPARE(PopupMenu::pfnScanProgressTaskPageId(), 0);
        QVERIFY(go("NextToLostVolumeScanPage")); // its steps come before its layout
        ShellPage* partitions = w.ExistingPage(kLostVolumeScan);
        QVERIFY(partitions);
        // The source is handed to the page while it is being brought in, so it has to be there
        // although the page was made only in this step.
        QCOMPARE(partitions->SourcePageId(), 10u);
        QVERIFY(partitions->StepsRun().contains(QStringLiteral("StartSearch")));
        QCOMPARE(pages(true), QList<uint32_t>{kLostVolumeScan});
        QCOMPARE(PopupMenu::pfnScanProgressTaskPageId(), 10);
    }

    // A new window starts with the quick scan chosen; pages made later leave
    // the choice as it is (made, the Load Case page would choose the deep
    // scan, the Recover From Image page the quick one). The Scan click of a
    // partition page asks whether the partition list shows: made by that
    // question, the list would turn a chosen deep scan into a quick one.
    void scanClickKeepsTheScanChoice_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<uint>("page");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("deep");
        // Both values of the switch are tried for both pages, because a list made by accident
        // would only change the deep choice. The quick rows would pass even then.
        QTest::newRow("RAID partitions, deep") << "NextToRAIDRecoveryPage" << uint(kRaidRecovery) << 19 << true;
        QTest::newRow("RAID partitions, quick") << "NextToRAIDRecoveryPage" << uint(kRaidRecovery) << 19 << false;
        QTest::newRow("image made, deep") << "SwitchToImageCreationPage" << uint(kImageCreation) << 10 << true;
        QTest::newRow("image made, quick") << "SwitchToImageCreationPage" << uint(kImageCreation) << 10 << false;
    }
    void scanClickKeepsTheScanChoice()
    {
        QFETCH(QString, op);
        QFETCH(uint, page);
        QFETCH(int, mode);
        QFETCH(bool, deep);
        // Stand-ins read no RAID set, make no image and run no scan; the
        // partition list is the program's own.
        SetPageFactory(kRaidRecovery, [](QWidget* p) -> ShellPage* { return new ShellPage(kRaidRecovery, p); });
        SetPageFactory(kImageCreation, [](QWidget* p) -> ShellPage* { return new ShellPage(kImageCreation, p); });
        SetPageFactory(kScanResult, [](QWidget* p) -> ShellPage* { return new ShellPage(kScanResult, p); });
        // An ordinary volume follows the deep-scan switch, so the step run on the result page
        // shows which choice arrived.
        DriveNode* volume = NewDriveNode(DriveNodeKind::Volume, 1, NewVolumeRecord());
        MainWindow* saved = gApp.pMainWindow;
        const uint8_t sourceIsFile = gApp.bSourceIsFile;
        // The selected drive and the volume must outlast the window. This guard is declared before
        // it and so frees them only after the window is gone.
        auto restore = qScopeGuard([&] {
            gApp.pSelectedDrive = nullptr;
            FreeDriveNodes(volume);
            for (uint32_t id : {kRaidRecovery, kImageCreation, kScanResult})
                SetPageFactory(id, nullptr);
            gApp.bDeepScan = 0;
            gApp.bSourceIsFile = sourceIsFile;
            gApp.pMainWindow = saved;
            gApp.pfnVisiblePageId = [] { return int(gApp.pMainWindow->VisiblePageId()); };
        });
        // Set to deep beforehand, so the 0 checked after the construction comes from the new
        // window and not from an earlier case.
        gApp.bDeepScan = 1;
        MainWindow w;
        QCOMPARE(gApp.bDeepScan, uint8_t(0));
        w.show();
        w.SetupFloatingPanels();
        w.FinishTransitions();
        gApp.bPageSwitching = 1;
        QVERIFY(w.Navigate(op.toLatin1().constData()));
        w.FinishTransitions();
        QCOMPARE(w.VisiblePageId(), uint32_t(page));
        QCOMPARE(int(w.ActionBar()->GetMode()), mode);
        gApp.pSelectedDrive = volume;
        gApp.bDeepScan = deep ? 1 : 0; // the page's deep-scan switch
        // Making either page could set the choice by itself, so it is compared after each one and
        // not only at the end.
        for (uint32_t other : {kForensicLoadImage, kRecoveryFromImage}) {
            QVERIFY(w.Page(other));
            QCOMPARE(gApp.bDeepScan, uint8_t(deep ? 1 : 0));
        }
        // The guard must be clear, or the click could be taken for one made during a page change.
        gApp.bPageSwitching = 0;
        w.ActionBar()->RoundButton()->click();
        QCOMPARE(gApp.bDeepScan, uint8_t(deep ? 1 : 0));
        QCOMPARE(w.VisiblePageId(), uint32_t(kScanResult));
        // The result page lists the steps it was told to run, which shows the scan that was asked
        // for and not merely the state of the flag.
        const QStringList steps = w.Page(kScanResult)->StepsRun();
        QVERIFY2(steps.contains(deep ? QStringLiteral("OnDeepScanStart") : QStringLiteral("OnStartQuickScan")),
                 qPrintable(steps.join(QLatin1Char(' '))));
        QVERIFY(!w.ExistingPage(kLostVolumeScan));
    }
};

} // namespace tst_mainwindow_shell

// Supplies main and the application object that all these widgets need. The .moc include follows
// because the test class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_mainwindow_shell::TestMainWindowShell)
#include "tst_mainwindow_shell.moc"
