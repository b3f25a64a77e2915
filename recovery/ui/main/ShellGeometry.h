#pragma once
// Where the main window and its floating windows go: pure functions of the
// window's geometry, the first screen's available area, the UI scale factor
// and the DPI setting, so that the arithmetic is tested without a display.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace ShellGeometry {

// Heights of the title and header strips before scaling.
constexpr int kTitleStripHeight = 40;
constexpr int kHeaderStripHeight = 28;

struct WindowFacts {
    QRect frame;             // the window's frame position and size
    bool maximized = false;
    QRect available;         // the first screen's available area (empty when none)
    float scale = 1.0f;      // the UI scale factor
    bool resizeForDpi = true; // the "ResizeAppforDPI" setting
    int panelWidth = 0;      // the navigation panel's width
    int roundButtonWidth = 0; // the action bar's round action button's width
};

// Whether a window above the screen's available top is treated as if it
// stood at that top: the setting is off or the scale is not above 1.
bool ClampApplies(const WindowFacts& f);
// The window's top, or the available top when the window lies above it.
int ClampedTop(const WindowFacts& f);
// The clamped top under the clamp rule, else the window's own top.
int DpiClampedTop(const WindowFacts& f);
// A top plus 10 and the scaled heights of the two strips.
int PanelTop(int top, float scale);

// The navigation panel: flush with the window's left edge, maximized or not
// (it never stands outside the window). `dpiClamped` chooses the DPI-clamped
// top (start-up, window state) instead of the clamped top (return from the
// result page).
QPoint NavigationPanelPos(const WindowFacts& f, bool dpiClamped);
// The action bar docked under the area right of the navigation panel.
QPoint ActionBarPos(const WindowFacts& f);
// The bottom edge used while dragging and on the result page.
int DragBottom(const WindowFacts& f);
// The action bar of the result page, centred on the window with left edge x.
QPoint ResultActionBarPos(const WindowFacts& f, int x);
// The action bar while the window with left edge x is dragged on a page
// other than the result page.
QPoint DragActionBarPos(const WindowFacts& f, int x);
// The scan-details popup beside the result page's action bar.
QPoint ScanDetailsPos(const WindowFacts& f, int x);
// The navigation panel after a resize: position and height.
QPoint ResizedPanelPos(const WindowFacts& f);
int ResizedPanelHeight(const WindowFacts& f);
// The More Tools popup at the window's top right corner.
QPoint MoreToolsPos(const WindowFacts& f, int popupTargetWidth);

// The window's new position while dragged: the global mouse position minus
// the press offset; its top never goes above 0 under the clamp rule.
QPoint DraggedWindowPos(const WindowFacts& f, QPoint globalMouse, QPoint pressOffset);

// Centres a size on a screen rectangle, 25 pixels above the middle.
QPoint CenteredPos(const QRect& screen, const QSize& size);

// The scale steps of fitting the window to the available area: the scale
// goes down a quarter at a time while the window (minimum size times the
// scale) with 90 x scale below it and 30 beside it does not fit; it stops at
// 1.0. A scale of exactly 1.0 never changes.
struct FitStep {
    float scale;
    QSize window;
};
std::vector<FitStep> FitScaleSteps(float scale, const QSize& minimum, const QSize& available);

} // namespace ShellGeometry
