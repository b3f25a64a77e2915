#pragma once
// What the navigation panel and the action bar need of the window that owns
// them: its page steps by name, the visibility of its pages and the checks
// that its pages run before a step. The main window implements it; tests use
// a recorder.
#include "recovery/ui/home/NavigationTables.h"

#include <QStringList>
#include <cstdint>
#include <functional>

// The main window's own steps: those that take arguments or decide by the
// window's state, so that no navigation operation of the shell table
// (recovery/ui/main/ShellTables.h) covers them. Tables and pages name them by
// the names of kWindowSteps; every other step name is a navigation operation.
enum class WindowStep : uint8_t {
    ShowScanResultPage,
    SwitchToScanResultPageAndScan,
    ResumeSavedScan,            // the saved scan's path
    ResumeSavedScanWithOptions, // path, key, key kind
    KeepResultPageForMissingSource,
    SwitchToLostVolumeScanPage,                 // the origin page
    SwitchToVirtualMachineDrivePage,            // the origin page
    NextToLostVolumeScanPageFromResumeRecovery, // the saved scan's path
    NextToImageCreationPage,
    RecoverFromResultPage,
};

struct WindowStepName {
    WindowStep step;
    const char* name;
};

constexpr WindowStepName kWindowSteps[] = {
    {WindowStep::ShowScanResultPage, "ShowScanResultPage"},
    {WindowStep::SwitchToScanResultPageAndScan, "SwitchToScanResultPageAndScan"},
    {WindowStep::ResumeSavedScan, "ResumeSavedScan"},
    {WindowStep::ResumeSavedScanWithOptions, "ResumeSavedScanWithOptions"},
    {WindowStep::KeepResultPageForMissingSource, "KeepResultPageForMissingSource"},
    {WindowStep::SwitchToLostVolumeScanPage, "SwitchToLostVolumeScanPage"},
    {WindowStep::SwitchToVirtualMachineDrivePage, "SwitchToVirtualMachineDrivePage"},
    {WindowStep::NextToLostVolumeScanPageFromResumeRecovery, "NextToLostVolumeScanPageFromResumeRecovery"},
    {WindowStep::NextToImageCreationPage, "NextToImageCreationPage"},
    {WindowStep::RecoverFromResultPage, "RecoverFromResultPage"},
};

// The name of a window step, as the tables write it.
constexpr const char* WindowStepNameOf(WindowStep step)
{
    for (const WindowStepName& entry : kWindowSteps)
        if (entry.step == step)
            return entry.name;
    return "";
}

// The window step of a name; false when the name is no window step.
constexpr bool FindWindowStep(const char* name, WindowStep* step)
{
    for (const WindowStepName& entry : kWindowSteps) {
        if (NavTables::SameName(entry.name, name)) {
            *step = entry.step;
            return true;
        }
    }
    return false;
}

class NavigationHost {
public:
    virtual ~NavigationHost() = default;

    // One of the window's page steps by its name: a navigation operation
    // ("SelectRecoverFromPage", ...) or a WindowStep ("ShowScanResultPage",
    // "ResumeSavedScan" with the path, ...); the arguments are passed on in
    // order.
    virtual void RunWindowStep(const char* step, const QStringList& arguments = {}) = 0;
    void RunWindowStep(WindowStep step, const QStringList& arguments = {})
    {
        RunWindowStep(WindowStepNameOf(step), arguments);
    }
    // A page's operation that is no page step ("ResumeRecoveryWdgt::OnContinue").
    virtual void RunPageStep(const char* step) = 0;
    // A page's check before a step ("RecoverFromWdgt::CheckSourceSelected");
    // the check tells the user itself why it fails.
    virtual bool RunPageCheck(const char* check) = 0;
    virtual bool PageVisible(uint32_t page) const = 0;
};

// The checks that the pages register for the window's RunPageCheck; a page
// whose check is not registered has nothing to refuse.
namespace PageChecks {
void Install(const char* check, std::function<bool()> run);
void Remove(const char* check);
bool Run(const char* check);
bool IsInstalled(const char* check);
} // namespace PageChecks
