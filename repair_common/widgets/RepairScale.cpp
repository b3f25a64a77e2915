/*
 * Turns the primary screen's DPI and work area into the window scale before the application object
 * exists, and offers a later fit against the available screen. PrepareScreenScaling reads the
 * setting, asks StartupScale for the scale and puts the matching font DPI into the environment,
 * which Qt reads at start-up. Both fits descend through StepDownScale and turn its 0 into 1.0.
 */
#include "repair_common/widgets/RepairScale.h"

#include "platform/Settings.h"
#include "platform/gui/Screen.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QSettings>

#include <cmath>

namespace repair {

float StartupScale(double dpi, int workWidth, int workHeight)
{
    float scale = static_cast<float>(dpi / 96.0);
    // X servers report any DPI (a 100-DPI screen would give 1.0417, for which
    // no picture set exists): above 1.0 the scale goes down to a quarter step.
    if (scale > 1.0f)
        scale = std::floor(scale * 4.0f) / 4.0f;
    // On a 144-DPI screen with a 1366 x 728 work area the scale starts at 1.5 (900 high), drops to
    // 1.25 (750 high) and ends at 1.0, which is taken without a further check.
    if (scale != 1.0f) {
        for (int guard = 0; guard < 64; ++guard) {
            const bool tooHigh =
                static_cast<unsigned>(Scaled(kRepairWindowHeight, scale)) > static_cast<unsigned>(workHeight);
            const bool tooWide =
                static_cast<unsigned>(Scaled(kRepairWindowWidth, scale)) > static_cast<unsigned>(workWidth);
            if (!tooHigh && !tooWide)
                break;
            scale = StepDownScale(scale);
            if (scale == 1.0f || scale == 0.0f)
                break;
        }
    }
    return scale == 0.0f ? 1.0f : scale;
}

QString FontDpiText(float scale)
{
    return QString::number(static_cast<int>(scale * 96.0f));
}

float FitToScreenScale(float scale, int availableWidth, int availableHeight)
{
    // Each step is strictly lower and 0 becomes 1.0, so the loop ends; a scale of 1.0 or less
    // comes back unchanged.
    while (scale > 1.0f
           && (Scaled(kRepairWindowWidth, scale) > availableWidth
               || Scaled(kRepairWindowHeight, scale) > availableHeight)) {
        const float lower = StepDownScale(scale);
        scale = lower == 0.0f ? 1.0f : lower;
    }
    return scale;
}

float PrepareScreenScaling(const QString& settingsKey)
{
    auto settings = platform::OpenRegistryKey(settingsKey);
    if (!settings->contains(QStringLiteral("ResizeAppforDPI"))) {
        settings->setValue(QStringLiteral("ResizeAppforDPI"), true);
        platform::SyncSettings(*settings);
    }
    if (!settings->value(QStringLiteral("ResizeAppforDPI"), true).toBool()) {
        qputenv("QT_SCALE_FACTOR", "1");
        qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
        qputenv("QT_FONT_DPI", "102");
        return 1.0f;
    }
    const platform::PrimaryScreenInfo screen = platform::QueryPrimaryScreenBeforeApp();
    // Without a usable screen answer the DPI counts as 96, so the scale is 1.0 and the work area
    // is not looked at.
    const double dpi = screen.ok && screen.dpiX > 0.0 ? screen.dpiX : 96.0;
    const float scale =
        StartupScale(dpi, screen.ok ? screen.workWidth : 100000, screen.ok ? screen.workHeight : 100000);
    qputenv("QT_FONT_DPI", FontDpiText(scale).toLatin1());
    return scale;
}

} // namespace repair
