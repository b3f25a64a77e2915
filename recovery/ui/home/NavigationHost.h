#pragma once
// What the navigation panel and the action bar need of the window that owns
// them: its page steps by name, the visibility of its pages and the checks
// that its pages run before a step. The main window implements it; tests use
// a recorder.
#include <QStringList>
#include <cstdint>
#include <functional>

class NavigationHost {
public:
    virtual ~NavigationHost() = default;

    // One of the window's page steps ("SelectRecoverFromPage",
    // "ShowScanResultPage", "ResumeSavedScan" with the path, ...); the
    // arguments are passed on in order.
    virtual void RunWindowStep(const char* step, const QStringList& arguments = {}) = 0;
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
