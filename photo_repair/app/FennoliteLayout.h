#pragma once
// The photo repair program's layout data: the main window's geometry table
// per language, the two rules that choose a picture folder from the window
// scale, the main window's style sheets and the Add-file pictures, the start-up
// scale and the screen fit. All values are in 96-DPI pixels and are scaled by
// truncating v * s computed in single precision.
#include "repair_common/widgets/RepairScale.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>

namespace fennolite {

struct GeoRow {
    const char* widget;
    int x, y, w, h;
};

constexpr int kMainWidth = 850;
constexpr int kMainHeight = 600;
constexpr int kMainRowCount = 50;
using MainGeometry = std::array<GeoRow, kMainRowCount>;

// The table of a language code (EN, DE, FR, IT, ES, JA, CN, KO, DU, BR, HI);
// English for any other code.
MainGeometry MainWindowGeometry(const QString& languageCode);

inline int Scale(int v, float s)
{
    return static_cast<int>(static_cast<float>(v) * s);
}
inline QRect ScaleRect(const GeoRow& r, float s)
{
    return QRect(Scale(r.x, s), Scale(r.y, s), Scale(r.w, s), Scale(r.h, s));
}
inline QSize MainWindowSize(float s)
{
    return QSize(Scale(kMainWidth, s), Scale(kMainHeight, s));
}

// Picture folders: "96-DPI", "120-DPI", "144-DPI" or empty (no picture).
// The step rule serves the Add-file, languages and More Tools buttons; the
// range rule the main window's style sheets and the photo list's header.
QString StepRuleFolder(float s);
QString RangeRuleFolder(float s);

// The style sheet a main-window widget gets from a folder's set (empty for a
// widget without one or an empty folder). Twins on the results screen
// ("AbutBtn_2") name themselves after the "#".
QString MainWindowStyleSheet(const QString& widget, const QString& folder);
// The progress bar's sheet, the same at every scale.
QString ProgressBarStyleSheet();
// The results screen's Save and Stop buttons: green with light text, at
// every scale.
QString GreenButtonSheet();
// The Add-file button inside the empty photo list: its picture per language
// (German's files say "GR", Korean's lie in the Korean folders); empty when
// the step rule gives no folder.
QString AddFileButtonSheet(const QString& languageCode, float s);
// The picture a main-window label gets from a folder's set (separators,
// ribbons, title icons, the product picture); empty for any other label or
// an empty folder.
QString MainWindowPixmap(const QString& widget, const QString& folder);
// The widgets that get a sheet and those that get a pixmap from the set.
constexpr int kStyledWidgetCount = 21;
constexpr int kPixmapWidgetCount = 13;
extern const char* const kStyledWidgets[kStyledWidgetCount];
extern const char* const kPixmapWidgets[kPixmapWidgetCount];
// Makes the program's pictures (":/images/...") available; every window
// and dialog of the program calls it first, any number of times.
void InitPictures();
// Every resource name the sheets and pixmaps above can name (for the
// resource check).
QStringList MainWindowPictureNames();

// Start-up scale and screen fit: shared with the video repair program.
using repair::FitToScreenScale;
using repair::FontDpiText;
using repair::StartupScale;

// The photo list's size column: bytes in KiB, rounded to the nearest.
QString FormatSizeKB(qint64 bytes);

} // namespace fennolite
