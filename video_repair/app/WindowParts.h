#pragma once
// What the parts of the main window (its files VideoRepairWindow.cpp,
// PageLooks.cpp, VideoList.cpp, RepairRun.cpp, ...) use alike: the repair
// list's columns and the small helpers of its captions and rows. Used by the
// window's own files only.
#include "repair_common/widgets/RepairWidgets.h"

#include <QString>

class QCheckBox;
class QFont;
class QHeaderView;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace corvidane {

// Columns of the repair list.
enum Col {
    kName = 0,
    kPath = 1,
    kSize = 2,
    kModified = 6,
    kCreated = 7,
    kStatus = 8,
    kAction = 9,
    kState = 10,   // "0" queued, "1" taken up or not repaired, "2" repaired
    kOutcome = 11, // "", "1" repaired, "0" not repaired
    kSource = 12,
    kQueue = 13 // "4" queued, "5" taken up, "-1" aborted
};

bool NonEmptyFile(const QString& path);
using repair::SetCheckedQuietly;
// The copy the engine writes for a video: its name, or for DAT the name up
// to its first dot with ".mov".
QString EngineCopyName(const QString& fileName);
// An engine's reason (English) in the language of the window: each of its
// phrases the reasons' catalogue knows, with the figures and names it holds.
QString TranslatedReason(const QString& reason);
// A caption longer in the language than its place: the font steps down
// (not below 8 points) until the words fit.
void FitFont(QWidget* w, const QString& text, int margin);
// A list's captions in the font of its rows. The header paints them on its
// viewport, which does not follow the header's font once the list has a
// style sheet: both get it.
void SetHeaderFont(QHeaderView* header, const QFont& font);
// A message with a reason of the engine in a word-wrapped label of fixed
// size: the reason is shortened (its whole words stay in the row) until the
// message fits.
QString FittedText(const QLabel* label, const QString& message, QString reason);
// Columns wider than their list would leave the last ones (the actions) out
// of sight behind a scroll bar: the given column gives up the excess, down
// to the width of its caption, so that the last column (which stretches)
// keeps at least lastWidth. Room for a vertical scroll bar is kept (the
// last column stretches over it while there is none).
void FitColumnsInList(QTreeWidget* list, int yielding, int lastWidth = 0);
// The style sheet of both lists at the window scale s.
QString ListSheet(float s);

} // namespace corvidane
