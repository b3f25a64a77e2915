#pragma once
// The frame every page of the main window is hosted in: the page's own
// widget in place of the window page's caption, filling it; the action-bar
// checks the page installs, for as long as it lives; the window's named
// steps and theme steps onto the page's members; the way back; the exit
// prompt; and the action bar following a job the page runs (Stop, the round
// gauge, the navigation panel's options off until the job ends).
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/ShellPage.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

class CustomRecoveryOptionWidget;
class CustomScanWidget;
class MainWindow;

namespace hostedpage {

// The window a page is made in (its parents are in place when it is made);
// without one, the program's main window.
MainWindow* WindowOf(QWidget* page);
// That window's navigation panel; null without one.
CustomRecoveryOptionWidget* PanelOf(QWidget* page);

// A job's steps on the action bar's round gauge: its range from the start,
// then the steps done.
void StartGauge(QWidget* page, unsigned long maximum);
void MoveGauge(QWidget* page, unsigned long value);
// While a job runs: Stop shown and enabled, the result page's Stop and Pause
// hidden, the navigation panel's options off. At its end Stop, Pause and the
// gauge go and atEnd sets the bar the page leaves (a window with a bar only).
using JobEnd = std::function<void(MainWindow* window, CustomScanWidget* bar)>;
void FollowJob(QWidget* page, bool running, const JobEnd& atEnd);

// The close prompts of a tool page (see ToolPageExit), the question over
// promptParent (none when null); false: only the exit operation ends the
// program.
bool ConfirmToolPageExit(QWidget* page, QWidget* promptParent, const char* context);
// The action bar's Stop of the jobs on the other pages; null without a bar.
QPushButton* StopButtonOf(QWidget* page);

// The window flags a hosted page ends with: those of a plain child widget,
// or the ones the page gave itself (a main window that made itself a
// frameless child keeps its hint).
enum class PageFlags { PlainWidget, PagesOwn };

// The shell's own children give way to a new Page filling it.
template <class Page> Page* Host(ShellPage* shell, PageFlags flags)
{
    for (QWidget* child : shell->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->hide();
    auto* page = new Page(shell);
    if (flags == PageFlags::PlainWidget)
        page->setWindowFlags(Qt::Widget);
    delete shell->layout();
    auto* box = new QVBoxLayout(shell);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(page);
    return page;
}

// The widget a page shows only while the window is maximized: its spacer
// label, where it has one.
template <class Page> auto SpacerOf(Page* page, int) -> decltype(static_cast<QWidget*>(page->m_pSpacerLabel))
{
    return page->m_pSpacerLabel;
}
template <class Page> QWidget* SpacerOf(Page*, long)
{
    return nullptr;
}

} // namespace hostedpage

template <class Page> class HostedPage : public ShellPage {
public:
    using Member = void (Page::*)();

    HostedPage(uint32_t pageId, QWidget* parent,
               hostedpage::PageFlags flags = hostedpage::PageFlags::PlainWidget)
        : ShellPage(pageId, parent)
    {
        m_page = hostedpage::Host<Page>(this, flags);
        m_spacer = hostedpage::SpacerOf(m_page, 0);
    }
    ~HostedPage() override
    {
        for (const char* check : m_checks)
            PageChecks::Remove(check);
    }

    Page* HostedWidget() const { return m_page; }
    QWidget* MaximizeOnlyWidget() override { return m_spacer; }
    void ApplyPageTheme() override { Run(m_pageTheme); }
    void ApplyFullTheme() override { Run(m_fullTheme); }
    bool ConfirmExit() override { return m_confirmExit ? m_confirmExit() : true; }
    void RunStep(const QString& operation, const QString& argument) override
    {
        ShellPage::RunStep(operation, argument);
        for (const auto& step : m_steps)
            if (operation == QLatin1String(step.first))
                step.second(argument);
    }

protected:
    // The theme steps of the layout step and after a change of theme, in order.
    void SetTheme(std::initializer_list<Member> pageTheme, std::initializer_list<Member> fullTheme)
    {
        m_pageTheme = pageTheme;
        m_fullTheme = fullTheme;
    }
    void SetMaximizeOnly(QWidget* widget) { m_spacer = widget; }
    // A named step of the window: the page's member (what it returns is not
    // used), or what run does with the argument.
    template <class Owner, class Result> void AddStep(const char* operation, Result (Owner::*member)())
    {
        static_assert(std::is_base_of<Owner, Page>::value, "a member of the page");
        AddStep(operation, [page = m_page, member](const QString&) { (page->*member)(); });
    }
    void AddStep(const char* operation, std::function<void(const QString& argument)> run)
    {
        m_steps.emplace_back(operation, std::move(run));
    }
    // An action-bar check (a member or a function of the page), removed with
    // the page; false once the page is gone.
    void AddCheck(const char* check, std::function<bool(Page*)> run)
    {
        QPointer<Page> page = m_page;
        PageChecks::Install(check, [page, run] { return page && run(page); });
        m_checks.push_back(check);
    }
    // A signal of the page (its way back, a step done) that moves the
    // navigation panel.
    template <class Signal> void AddPanelMove(Signal back, void (CustomRecoveryOptionWidget::*move)())
    {
        connect(m_page, back, this, [this, move] {
            if (CustomRecoveryOptionWidget* panel = hostedpage::PanelOf(this))
                (panel->*move)();
        });
    }
    // The page's own exit prompt (true lets the program close).
    void SetExitPrompt(std::function<bool()> confirm) { m_confirmExit = std::move(confirm); }
    // The action bar follows the page's job: its running signal, the gauge's
    // range and steps, the bar's Stop onto the page's stop slot.
    template <class Running, class Maximum, class Value, class Stop>
    void FollowJob(Running running, Maximum maximum, Value value, Stop stop, hostedpage::JobEnd atEnd);

private:
    void Run(const std::vector<Member>& members)
    {
        for (Member member : members)
            (m_page->*member)();
    }

    Page* m_page = nullptr;
    QWidget* m_spacer = nullptr;
    std::vector<Member> m_pageTheme;
    std::vector<Member> m_fullTheme;
    std::vector<std::pair<const char*, std::function<void(const QString&)>>> m_steps;
    std::vector<const char*> m_checks;
    std::function<bool()> m_confirmExit;
};

template <class Page>
template <class Running, class Maximum, class Value, class Stop>
void HostedPage<Page>::FollowJob(Running running, Maximum maximum, Value value, Stop stop, hostedpage::JobEnd atEnd)
{
    connect(m_page, running, this, [this, atEnd](bool on) { hostedpage::FollowJob(this, on, atEnd); });
    connect(m_page, maximum, this, [this](unsigned long steps) { hostedpage::StartGauge(this, steps); });
    connect(m_page, value, this, [this](unsigned long steps) { hostedpage::MoveGauge(this, steps); });
    if (QPushButton* button = hostedpage::StopButtonOf(this))
        connect(button, &QPushButton::clicked, m_page, stop);
}
