/*
 * Works out the screen's DPI and work area, whether a compositing manager runs and whether the
 * desktop wants a light theme, without using an application object, and hands web addresses and
 * folders to the desktop. The screen query tries the AMBERGLEAM_SCREEN override first, then the X
 * display, and otherwise returns the struct's defaults with ok false. Both X11 queries open a
 * connection of their own and swap Xlib's process-wide error handler while they use it, so the
 * order of their closing steps matters.
 */
#include "platform/gui/Screen.h"

#include "platform/Process.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <cstdlib>

#ifdef AG_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform {

namespace {

constexpr int kMaxPixels = 100000;

#ifdef AG_HAVE_X11
// Xlib's default handler ends the process on a protocol error; during this
// query an error only means the answer is unknown.
int IgnoreXError(Display*, XErrorEvent*)
{
    // Xlib ignores this value; returning at all is what lets the query go on.
    return 0;
}

// Writes *out only after the last check, so a false result leaves it untouched.
bool QueryX11(PrimaryScreenInfo* out)
{
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return false;
    // The handler belongs to the whole process, so no path may return between here and the line
    // that puts the previous one back.
    const auto previousHandler = XSetErrorHandler(IgnoreXError);
    const int screen = DefaultScreen(dpy);
    const int width = DisplayWidth(dpy, screen);
    const int height = DisplayHeight(dpy, screen);
    const int widthMm = DisplayWidthMM(dpy, screen);

    double dpi = 0.0;
    // The user's Xft.dpi setting wins over the physical size, which is used only when this gives
    // no usable number.
    if (const char* xft = XGetDefault(dpy, "Xft", "dpi")) {
        char* end = nullptr;
        const double v = std::strtod(xft, &end);
        if (end != xft && std::isfinite(v) && v >= 1.0 && v <= 2000.0)
            dpi = v;
    }
    if (dpi <= 0.0 && widthMm > 0 && width > 0) {
        // 25.4 mm make an inch: 1920 pixels over 508 mm give 96 DPI.
        const double v = std::round(25.4 * width / widthMm);
        if (v >= 1.0 && v <= 2000.0)
            dpi = v;
    }
    if (dpi <= 0.0)
        dpi = 96.0;

    int workW = width;
    int workH = height;
    // True asks for an existing atom only; None then means that nobody has set a work area, and
    // the full screen size stands.
    const Atom workArea = XInternAtom(dpy, "_NET_WORKAREA", True);
    if (workArea != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // Four items from offset 0 are the first desktop's x, y, width and height; later desktops
        // are not read.
        const int rc = XGetWindowProperty(dpy, RootWindow(dpy, screen), workArea, 0, 4, False, XA_CARDINAL,
                                          &type, &format, &count, &after, &data);
        if (rc == Success && data && type == XA_CARDINAL && format == 32 && count >= 4) {
            // Format-32 properties come back as an array of long.
            const long* v = reinterpret_cast<const long*>(data);
            // The range is checked while the values are still long, before they are narrowed to
            // int.
            if (v[2] > 0 && v[3] > 0 && v[2] <= kMaxPixels && v[3] <= kMaxPixels) {
                workW = int(v[2]);
                workH = int(v[3]);
            }
        }
        // Xlib allocated the data, so it is freed even when the checks above turned it down.
        if (data)
            XFree(data);
    }
    // Errors arrive asynchronously: the sync brings in the outstanding ones while IgnoreXError is
    // still installed.
    XSync(dpy, False);
    XCloseDisplay(dpy);
    XSetErrorHandler(previousHandler);
    if (workW <= 0 || workH <= 0)
        return false;
    out->ok = true;
    out->dpiX = dpi;
    out->workWidth = workW;
    out->workHeight = workH;
    return true;
}
#endif

} // namespace

// Spaces around a part are allowed and the DPI may have a fraction, so "120.5, 1366, 728" passes,
// while "96,1920" fails with two parts.
bool ParseScreenOverride(const QString& text, PrimaryScreenInfo* out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    bool okDpi = false, okW = false, okH = false;
    const double dpi = parts[0].trimmed().toDouble(&okDpi);
    const int w = parts[1].trimmed().toInt(&okW);
    const int h = parts[2].trimmed().toInt(&okH);
    if (!okDpi || !okW || !okH || !std::isfinite(dpi) || dpi < 1.0 || dpi > 2000.0 || w <= 0 || h <= 0
        || w > kMaxPixels || h > kMaxPixels)
        return false;
    // With a null out the call only checks the text.
    if (out) {
        out->ok = true;
        out->dpiX = dpi;
        out->workWidth = w;
        out->workHeight = h;
    }
    return true;
}

int CompositingManagerOnX11()
{
#ifdef AG_HAVE_X11
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return -1;
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy)
        return -1;
    const auto previousHandler = XSetErrorHandler(IgnoreXError);
    // The selection a compositing manager owns for the screen it composites
    // (the desktops' own rule, which Qt's X11 support asks too).
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(dpy));
    const Atom atom = XInternAtom(dpy, selection.constData(), False);
    // A selection without an owner gives None, which ends as 0 here, not as the -1 for a missing
    // display.
    const bool running = atom != None && XGetSelectionOwner(dpy, atom) != None;
    XSync(dpy, False);
    XCloseDisplay(dpy);
    XSetErrorHandler(previousHandler);
    return running ? 1 : 0;
#else
    return -1;
#endif
}

// An override that does not parse is passed over, and the display is asked as if it were not set.
PrimaryScreenInfo QueryPrimaryScreenBeforeApp()
{
    PrimaryScreenInfo info;
    const QString forced = qEnvironmentVariable("AMBERGLEAM_SCREEN");
    if (!forced.isEmpty() && ParseScreenOverride(forced, &info))
        return info;
#ifdef AG_HAVE_X11
    if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
        PrimaryScreenInfo x;
        if (QueryX11(&x))
            return x;
    }
#endif
    return PrimaryScreenInfo();
}

int DesktopPrefersLightTheme()
{
    const QString gtkTheme = qEnvironmentVariable("GTK_THEME");
    // A theme such as "Adwaita:dark" settles the answer before any process is started.
    if (gtkTheme.endsWith(QLatin1String(":dark"), Qt::CaseInsensitive))
        return 0;
    const QString gsettings = FindProgram(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return -1;
    const ProcessResult r = RunProcess(gsettings,
        { QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme") }, 2000);
    if (!r.started || r.timedOut || r.crashed || r.exitCode != 0)
        return -1;
    // gsettings prints a string in single quotes, so 'prefer-dark' has to lose them before the
    // comparisons.
    QByteArray value = r.stdOut.trimmed();
    if (value.size() >= 2 && value.startsWith('\'') && value.endsWith('\''))
        value = value.mid(1, value.size() - 2);
    if (value == "prefer-dark")
        return 0;
    // "default" states no preference and counts as light; other values fall through to -1.
    if (value == "prefer-light" || value == "default")
        return 1;
    return -1;
}

bool OpenWebAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return false;
    return QDesktopServices::openUrl(url);
}

bool OpenLocalFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // A file or a missing path is refused, so this cannot launch a document's program; the path is
    // made absolute for the file URL.
    const QFileInfo fi(path);
    if (!fi.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fi.absoluteFilePath()));
}

} // namespace platform
