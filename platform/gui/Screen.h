#pragma once
// Screen facts that start-up needs before the application object exists, and
// the desktop's light/dark preference. For tests, AMBERGLEAM_SCREEN="DPI,WIDTH,HEIGHT"
// overrides the query (e.g. "144,1366,728").
#include <QString>
#include <QUrl>

namespace platform {

struct PrimaryScreenInfo {
    bool ok = false;
    double dpiX = 96.0;    // horizontal logical DPI
    int workWidth = 0;     // work area of the primary screen, in pixels
    int workHeight = 0;
};
PrimaryScreenInfo QueryPrimaryScreenBeforeApp();
// Parses an AMBERGLEAM_SCREEN value; false (and *out untouched) when it is not
// three numbers with a DPI in 1..2000 and a work area of 1..100000 pixels.
bool ParseScreenOverride(const QString& text, PrimaryScreenInfo* out);

// Whether a compositing manager runs on the X display that DISPLAY names
// (the owner of its screen's _NET_WM_CM_S<n> selection): 1 when one runs, 0
// when none does, -1 when there is no X display to ask. Without one, the
// see-through parts of a translucent window show black.
int CompositingManagerOnX11();

// Stand-in for the Windows "AppsUseLightTheme" value: 1 when the desktop asks
// for a light theme, 0 for dark, -1 when unknown (the caller reads it as 0).
int DesktopPrefersLightTheme();

// Opens an http or https address in the user's browser; any other scheme is refused.
bool OpenWebAddress(const QUrl& url);
// Opens a local folder in the file manager.
bool OpenLocalFolder(const QString& path);

} // namespace platform
