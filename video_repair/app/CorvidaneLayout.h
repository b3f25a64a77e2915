#pragma once
// The video repair program's layout data: the per-language rectangles of the
// main window and of its dialogs, the list column widths, all in 96-DPI
// pixels, and their application (each value times the UI scale factor in
// single precision, truncated toward zero).
#include <QString>

#include <vector>

class QWidget;

namespace corvidane {

struct GeoRow {
    const char* widget;
    int x, y, w, h;
};
// A rectangle of one language that differs from the English table.
struct GeoPatch {
    int language;
    const char* widget;
    int x, y, w, h;
};
using GeoTable = std::vector<GeoRow>;

constexpr int kMainWidth = 850;
constexpr int kMainHeight = 600;

// The tables of a language (0..10; English for any other code).
GeoTable MainWindowGeometry(int language);
GeoTable AdvancedRepairGeometry(int language, float scale); // 510 x 275
GeoTable ReferenceFileGeometry(int language);               // 514 x 232
GeoTable ReferenceRepairedGeometry();                       // 498 x 174
GeoTable RepairFinishGeometry(int language);                // 498 x 174
GeoTable SaveDialogGeometry(int language);                  // 494 x 177
GeoTable StopDialogGeometry(int language);                  // 498 x 174
GeoTable CloseDialogGeometry(int language);                 // 494 x 176

// Column widths of the video list (sections 0, 1, 2, 7, 8) and of the
// repair list (sections 0, 1, 2, 6, 7, 8, 9).
struct VideoListWidths {
    int w[5];
};
struct RepairListWidths {
    int w[7];
};
VideoListWidths VideoListColumnWidths(int language);
RepairListWidths RepairListColumnWidths(int language);

// Places the children of root named in the table (setGeometry, setFixedSize,
// move of the scaled values) and fixes root at width x height scaled. A row
// whose widget does not exist is skipped.
void ApplyGeometry(QWidget* root, const GeoTable& table, int width, int height, float scale);

} // namespace corvidane
