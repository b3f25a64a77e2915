#pragma once
// The close prompts of the tool pages (the partition list 11, the
// virtual-machine image list 13, the virtual disk's partitions 14, the
// rebuilt RAID's partitions 16). When the main window is closed on one of
// them, the page asks whether the program is to close (the partition list
// first whether its found partitions are to be saved), may then offer the
// in-lab recovery service ("LabConsultation"), and ends the program with
// its exit operation. The window's close event itself is always ignored for
// these pages: only the exit operation ends the program.
#include <QString>
#include <functional>

class QWidget;

namespace ToolPageExit {

struct Plan {
    QWidget* page = nullptr;         // the page whose prompt this is
    QWidget* promptParent = nullptr; // the question's parent (the RAID page gives none)
    const char* context = "";        // the page class's translation context
    bool askClose = true;            // false: straight to the exit step (an empty image list)
    bool saveFirst = false;          // the save question instead of the close question
    std::function<bool()> save;      // the save of the save question; true when written
};

// What the prompts ended in.
enum class Outcome {
    StayOpen,
    Exited
};

// The guard, the question, the offer and the exit operation of a plan. The
// close event is to be ignored whatever the outcome.
Outcome Confirm(const Plan& plan);

// The exit operation: closes the page and every floating window of the open
// popup list, in list order, then ends the event loop with code 0.
void ExitApplication(QWidget* page);
// Tests replace the exit operation (null restores ExitApplication).
void SetExitOperation(std::function<void(QWidget* page)> exit);

// The close question's text under the product code ("" under another code).
QString CloseQuestion(const char* context);

} // namespace ToolPageExit
