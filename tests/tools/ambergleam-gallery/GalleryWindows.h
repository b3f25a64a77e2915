#pragma once
// The main window of the gallery's pages that show it: built once here for
// every area, so that each page draws the window the same way.
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <memory>

// The main window on one page as the program shows it there: at the
// gallery's own scale (not fitted to the off-screen screen), built without
// the signature database (no scan is drawn), animations off. beforeChrome
// runs once the page is in front and before the window takes the page's
// chrome and layout, for what the page's arrival does first (a step such as
// SetPageId or LoadSettings).
std::unique_ptr<MainWindow> GalleryWindowOnPage(uint32_t pageId,
                                                const std::function<void(MainWindow&)>& beforeChrome = {});

class CustomHardDriveButton;

// A disk tile's details open over WINDOW (shown). For the keyboard check
// they open as the program opens them: a popup over the window, from the
// tile's info button, which has the focus. For the picture (an off-screen
// grab of the window holds no popup) they are drawn inside the window where
// the popup opens; fill writes what opening them writes (the page's
// DriveInfoMenu).
void ShowDriveDetailsOpen(QWidget* window, CustomHardDriveButton* tile, bool keys,
                          const std::function<void(uint)>& fill);

// The page widget of the given class inside the window's page id; null when
// the page holds none.
template <class Page> Page* GalleryPageOf(MainWindow* window, uint32_t id)
{
    return window->Page(id)->findChild<Page*>();
}
