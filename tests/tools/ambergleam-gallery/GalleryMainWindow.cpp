// The main window with each of its pages in front, the chrome coloured for it.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <string>

namespace {

std::unique_ptr<QWidget> WindowWithPage(uint32_t id)
{
    // The gallery draws at its own scale, whatever the off-screen screen's size.
    MainWindow::SetFitToScreenEnabled(false);
    // No scan is drawn here: the window is built without the signature database.
    const QString headerFile = gApp.strHeaderFilePath;
    gApp.strHeaderFilePath.clear();
    auto window = std::make_unique<MainWindow>();
    gApp.strHeaderFilePath = headerFile;
    MainWindow::SetAnimationDuration(0);
    for (uint32_t other = 1; other <= ShellTables::kPageCount; ++other)
        window->Page(other)->setVisible(other == id);
    if (id == ShellTables::kLostVolumeScan)
        window->Page(id)->RunStep(QStringLiteral("SetPageId"), QStringLiteral("2"));
    if (id == ShellTables::kGeneral)
        window->Page(id)->RunStep(QStringLiteral("LoadSettings"), QString()); // as its arrival does
    window->ApplyChromeForPage(id);
    window->ApplyPageLayout(id);
    return window;
}

// A choice of pages with different chrome (the home page, a flow page, the
// settings, the result page, the shared partition list, RAID and forensic
// pages): the pages differ only in their caption and colour set, whose
// tables the tests check, and every picture of the whole window is large.
constexpr uint32_t kShownPages[] = {1, 2, 3, 5, 7, 9, 11, 15, 23};

std::vector<GalleryPage> Pages()
{
    static std::vector<std::string> names;
    std::vector<GalleryPage> pages;
    names.reserve(std::size(kShownPages));
    for (uint32_t shown : kShownPages) {
        const ShellTables::PageRow& row = *ShellTables::PageRowOf(shown);
        names.push_back("MainWindow-" + std::to_string(row.id < 10 ? 0 : row.id / 10) + std::to_string(row.id % 10) +
                        "-" + row.className);
        const uint32_t id = row.id;
        pages.push_back({names.back().c_str(), [id](const GalleryContext&) { return WindowWithPage(id); }});
    }
    return pages;
}

static const GalleryPageList kPages(Pages());

} // namespace
