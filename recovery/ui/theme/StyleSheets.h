#pragma once
// The theme's style-sheet table and the page colours (StyleSheets.cpp).
// The table itself lives in the global state (GlobalApp::strStyleSheets);
// only the user interface fills and reads it: entries 0-75 are built here as
// the application object starts, 76-115 by ScrollBarStyleSheet once the scale
// is known.
#include <QString>

class GlobalApp;

namespace PageTheme {

// Entries 0-75 of app's table: the gradients and the flat backgrounds.
void InitStyleSheetTable(GlobalApp& app);
// The sheets of a page (1-28, 100 a dialog of its own) in the current theme
// (GlobalApp::nThemeCode): its border, its background and its scroll bars;
// empty where the theme has none.
QString GetPageBorderStyle(int pageId, bool alternate);
QString GetPageBackgroundStyle(int pageId);
QString GetPageScrollBarStyle(int pageId);
// The page whose colours the rainbow theme gives a dialog: the visible page
// of the main window, 1 while none is known; 0 in the other themes.
int CurrentPageId();

} // namespace PageTheme
