/*
 * Links a hosted page to the window around it: each helper finds the window from the page at the
 * time of the call, then reaches its action bar or navigation panel. A missing window, bar or
 * panel turns the gauge and job calls into no-ops and the lookups into null. For a job, FollowJob
 * switches the buttons while StartGauge and MoveGauge drive the gauge.
 */
#include "recovery/ui/main/HostedPage.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ToolPageExit.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"

namespace hostedpage {

MainWindow* WindowOf(QWidget* page)
{
    if (auto* window = qobject_cast<MainWindow*>(page->window()))
        return window;
    // Reached when the page's top-level widget is no MainWindow, for instance a page without a
    // parent. The global pointer may be null too, so callers test the result.
    return gApp.pMainWindow;
}

CustomRecoveryOptionWidget* PanelOf(QWidget* page)
{
    MainWindow* window = WindowOf(page);
    return window ? window->NavigationPanel() : nullptr;
}

namespace {

QRoundProgressBar* GaugeOf(QWidget* page)
{
    MainWindow* window = WindowOf(page);
    return window && window->ActionBar() ? window->ActionBar()->ProgressGauge() : nullptr;
}

} // namespace

void StartGauge(QWidget* page, unsigned long maximum)
{
    if (QRoundProgressBar* gauge = GaugeOf(page)) {
        gauge->setNullPosition(-90);
        gauge->setDecimals(0);
        gauge->setRange(0, double(maximum));
        gauge->setValue(0);
    }
}

// The value is the total done so far, not an increment: 30 after 20 shows 30, on the range
// StartGauge set.
void MoveGauge(QWidget* page, unsigned long value)
{
    if (QRoundProgressBar* gauge = GaugeOf(page))
        gauge->setValue(double(value));
}

void FollowJob(QWidget* page, bool running, const JobEnd& atEnd)
{
    MainWindow* window = WindowOf(page);
    if (!window || !window->ActionBar())
        return;
    CustomScanWidget* bar = window->ActionBar();
    if (running) {
        bar->StopButtonOnOther()->show();
        bar->StopButtonOnOther()->setEnabled(true);
        bar->StopButtonOnResult()->hide();
        bar->PauseButton()->hide();
        if (window->NavigationPanel())
            window->NavigationPanel()->DisableOptions();
        return;
    }
    bar->StopButtonOnOther()->hide();
    bar->StopButtonOnResult()->hide();
    bar->PauseButton()->hide();
    bar->ProgressFrame()->hide();
    // Calling an empty std::function throws, so a job without an end step has to be tested for
    // here.
    if (atEnd)
        atEnd(window, bar);
}

QPushButton* StopButtonOf(QWidget* page)
{
    MainWindow* window = WindowOf(page);
    CustomScanWidget* bar = window ? window->ActionBar() : nullptr;
    return bar ? bar->StopButtonOnOther() : nullptr;
}

bool ConfirmToolPageExit(QWidget* page, QWidget* promptParent, const char* context)
{
    ToolPageExit::Plan plan;
    plan.page = page;
    plan.promptParent = promptParent;
    plan.context = context;
    ToolPageExit::Confirm(plan);
    return false; // only the exit operation ends the program
}

} // namespace hostedpage
