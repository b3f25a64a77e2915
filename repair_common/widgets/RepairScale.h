#pragma once
// The start-up scale of both repair programs, whose main windows are 850 x 600
// at 96 DPI: the scale from the screen, fitted into the work area, the font
// DPI that goes with it and the later fit into the available screen.
#include <QString>

namespace repair {

constexpr int kRepairWindowWidth = 850;
constexpr int kRepairWindowHeight = 600;

// dpi / 96, above 1.0 down to a quarter step, then stepped down a quarter at a
// time until an 850 x 600 window fits the work area; 0 ends as 1.0.
float StartupScale(double dpi, int workWidth, int workHeight);
// QT_FONT_DPI for a scale: the integer part of scale * 96.
QString FontDpiText(float scale);
// The screen fit at the end of the main window's construction: the scale
// stepped down until the window fits.
float FitToScreenScale(float scale, int availableWidth, int availableHeight);

// Before the application object exists: reads "ResizeAppforDPI" of the
// settings key (written as true when missing); false sets the toolkit's
// unscaled environment and gives 1.0, true sets QT_FONT_DPI for the scale
// of the primary screen and gives that scale.
float PrepareScreenScaling(const QString& settingsKey);

} // namespace repair
