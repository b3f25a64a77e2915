// The main window with each of its pages in front, the chrome coloured for it.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/dialogs/WindowShape.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <string>

std::unique_ptr<MainWindow> GalleryWindowOnPage(uint32_t pageId, const std::function<void(MainWindow&)>& beforeChrome)
{
    // The gallery draws at its own scale, whatever the off-screen screen's size.
    MainWindow::SetFitToScreenEnabled(false);
    // No scan is drawn here: the window is built without the signature database.
    const QString headerFile = gApp.strHeaderFilePath;
    gApp.strHeaderFilePath.clear();
    auto window = std::make_unique<MainWindow>();
    gApp.strHeaderFilePath = headerFile;
    MainWindow::SetAnimationDuration(0);
    window->ShowOnlyPage(pageId);
    if (beforeChrome)
        beforeChrome(*window);
    window->ApplyChromeForPage(pageId);
    window->ApplyPageLayout(pageId);
    return window;
}

namespace {

std::unique_ptr<QWidget> WindowWithPage(uint32_t id)
{
    return GalleryWindowOnPage(id, [id](MainWindow& window) {
        if (id == ShellTables::kLostVolumeScan)
            window.Page(id)->RunStep(QStringLiteral("SetPageId"), QStringLiteral("2"));
        if (id == ShellTables::kGeneral)
            window.Page(id)->RunStep(QStringLiteral("LoadSettings"), QString()); // as its arrival does
    });
}

// The window on a page with its floating windows where they stand:
// the navigation panel and the action bar are windows of their own, so the
// picture is put together from the three, on a neutral ground wide enough
// to show anything that stands outside the main window.
std::unique_ptr<QWidget> WindowWithFloatingPanels(const char* navigation, bool composited = true)
{
    // Without a compositor the floating windows are made for an X server
    // that shows no see-through parts.
    if (!composited)
        WindowShape::SetSeeThroughForTests(false);
    std::unique_ptr<QWidget> window = WindowWithPage(1);
    WindowShape::SetSeeThroughForTests(std::nullopt);
    auto* main = static_cast<MainWindow*>(window.get());
    main->move(100, 100);
    main->show();
    main->SetupFloatingPanels();
    main->FinishTransitions();
    if (navigation) {
        main->Navigate(navigation);
        main->FinishTransitions();
    }
    return FloatingPanelsPicture(*main, composited);
}

} // namespace

std::unique_ptr<QWidget> FloatingPanelsPicture(MainWindow& window, bool composited)
{
    MainWindow* main = &window;
    QApplication::processEvents();
    const QList<QWidget*> parts{main, main->NavigationPanel(), main->ActionBar()};
    QRect all;
    for (QWidget* w : parts)
        all |= w->frameGeometry();
    all.adjust(-20, -20, 20, 20);
    QPixmap picture(all.size());
    picture.fill(QColor(128, 128, 128));
    QPainter painter(&picture);
    for (QWidget* w : parts) {
        const QPoint at = w->frameGeometry().topLeft() - all.topLeft();
        if (composited) {
            painter.drawPixmap(at, w->grab());
            continue;
        }
        // The window's bytes as the screen takes them, alpha ignored.
        const QImage drawn = w->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = QImage(drawn.constBits(), drawn.width(), drawn.height(), drawn.bytesPerLine(),
                                    QImage::Format_RGB32)
                                 .copy();
        painter.save();
        painter.setClipRegion((w->mask().isEmpty() ? QRegion(w->rect()) : w->mask()).translated(at));
        painter.drawImage(at, shown);
        painter.restore();
    }
    painter.end();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

namespace {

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

static const GalleryPageList kMainWindowPages(Pages());
static const GalleryPageList kPanelPages({
    {"MainWindow-01-with-floating-panels", [](const GalleryContext&) { return WindowWithFloatingPanels(nullptr); }},
    {"MainWindow-02-with-floating-panels",
     [](const GalleryContext&) { return WindowWithFloatingPanels("SelectRecoverFromPage"); }},
    // The same on an X display without a compositor (a plain X server, a
    // remote desktop): the round button and the panel's corners shaped.
    {"MainWindow-01-without-compositor", [](const GalleryContext&) { return WindowWithFloatingPanels(nullptr, false); }},
    {"MainWindow-02-without-compositor",
     [](const GalleryContext&) { return WindowWithFloatingPanels("SelectRecoverFromPage", false); }},
});

} // namespace
