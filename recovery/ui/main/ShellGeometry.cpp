#include "recovery/ui/main/ShellGeometry.h"

#include "recovery/ui/startup/Startup.h"

namespace ShellGeometry {

namespace {
int ShellGeometryScaled(int value, float scale)
{
    return int(float(value) * scale);
}
} // namespace

bool ClampApplies(const WindowFacts& f)
{
    return !f.resizeForDpi || f.scale <= 1.0f;
}

int ClampedTop(const WindowFacts& f)
{
    return f.frame.y() < f.available.top() ? f.available.top() : f.frame.y();
}

int DpiClampedTop(const WindowFacts& f)
{
    return ClampApplies(f) ? ClampedTop(f) : f.frame.y();
}

int PanelTop(int top, float scale)
{
    return top + 10 + ShellGeometryScaled(kTitleStripHeight, scale) + ShellGeometryScaled(kHeaderStripHeight, scale);
}

QPoint NavigationPanelPos(const WindowFacts& f, bool dpiClamped)
{
    const int top = dpiClamped ? DpiClampedTop(f) : ClampedTop(f);
    return {f.frame.x(), PanelTop(top, f.scale)};
}

QPoint ActionBarPos(const WindowFacts& f)
{
    const int w = f.frame.width();
    const int n = f.panelWidth;
    const int x = f.frame.x() + ((w - n) / 2) - 12 - (f.roundButtonWidth / 2) + n;
    const double lift = (f.maximized ? 90.0 : 70.0) * double(f.scale);
    const int y = int(double(DpiClampedTop(f) + f.frame.height()) - lift);
    return {x, y};
}

int DragBottom(const WindowFacts& f)
{
    if (ClampApplies(f) && f.frame.y() < f.available.top())
        return f.available.top() + f.frame.height();
    return f.frame.y() + f.frame.height();
}

namespace {
int BarLift(const WindowFacts& f)
{
    return ShellGeometryScaled(f.maximized ? 90 : 70, f.scale);
}
} // namespace

QPoint ResultActionBarPos(const WindowFacts& f, int x)
{
    return {x + f.frame.width() / 2 - f.roundButtonWidth / 2, DragBottom(f) - BarLift(f)};
}

QPoint DragActionBarPos(const WindowFacts& f, int x)
{
    return {x + (f.frame.width() + f.panelWidth) / 2 - 12 - f.roundButtonWidth / 2, DragBottom(f) - BarLift(f)};
}

QPoint ScanDetailsPos(const WindowFacts& f, int x)
{
    return {x + ShellGeometryScaled(200, f.scale), DragBottom(f) - ShellGeometryScaled(200, f.scale)};
}

QPoint ResizedPanelPos(const WindowFacts& f)
{
    const int top = ClampApplies(f) ? ClampedTop(f) : f.frame.y();
    return {f.frame.x(), PanelTop(top, f.scale)};
}

int ResizedPanelHeight(const WindowFacts& f)
{
    return f.frame.height() - ShellGeometryScaled(690, f.scale) + ShellGeometryScaled(570, f.scale);
}

QPoint MoreToolsPos(const WindowFacts& f, int popupTargetWidth)
{
    return {f.frame.x() + f.frame.width() - popupTargetWidth - 10, f.frame.y() + 10};
}

QPoint DraggedWindowPos(const WindowFacts& f, QPoint globalMouse, QPoint pressOffset)
{
    QPoint pos = globalMouse - pressOffset;
    if (ClampApplies(f) && pos.y() < 0)
        pos.setY(0);
    return pos;
}

QPoint CenteredPos(const QRect& screen, const QSize& size)
{
    return {screen.left() + (screen.width() - size.width()) / 2,
            screen.top() + (screen.height() - size.height()) / 2 - 25};
}

std::vector<FitStep> FitScaleSteps(float scale, const QSize& minimum, const QSize& available)
{
    std::vector<FitStep> steps;
    if (scale == 1.0f)
        return steps;
    QSize window(ShellGeometryScaled(minimum.width(), scale), ShellGeometryScaled(minimum.height(), scale));
    // StepDownScale reaches 1.0 within a few steps from any value it accepts;
    // the bound only guards against a mistake.
    for (int guard = 0; guard < 64; ++guard) {
        const bool tooHigh = float(window.height()) + 90.0f * scale > float(available.height());
        const bool tooWide = window.width() + 30 > available.width();
        if (!tooHigh && !tooWide)
            break;
        scale = StepDownScale(scale);
        if (scale == 0.0f)
            scale = 1.0f;
        window = QSize(ShellGeometryScaled(minimum.width(), scale), ShellGeometryScaled(minimum.height(), scale));
        steps.push_back({scale, window});
        if (scale == 1.0f)
            break;
    }
    return steps;
}

} // namespace ShellGeometry
