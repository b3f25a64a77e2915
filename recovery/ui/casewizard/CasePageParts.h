#pragma once
// What the new-case wizard's pages share: the back button's text, size and
// face, the theme's sheets of line edits, lists and the text boxes, and the
// small warning box the checks show, and the page title.
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

namespace casewizard {

// Blanks and "Back" (four blanks in German, five in Italian, else two), the
// tool tip "Go back", Roboto 9, 65 x 25 (68 x 25 in Italian) scaled, wider
// when the word needs it.
void SetBackButtonText(QPushButton* button, const char* context);
// The back button's face in the theme, its tool tip black on white.
QString BackButtonSheet();
// Line edits and the notes box: transparent, the theme's border and text,
// a white context menu.
QString LineEditSheet(const char* widget);
// The theme's lists (closed: transparent with the theme's border and text;
// open: black on white with the selection in RGB 1, 169, 255).
QString ComboBoxSheet();
// Label text colour: black in Light, RGB 223, 223, 223 in Dark and Vibrant.
void SetLabelColour(QLabel* label);
// Title colour: RGB 19, 19, 19 in Light, white in Dark and Vibrant.
void SetTitleColour(QLabel* label);
// A check's warning box (warning icon, heading, message) over the window.
void ShowCheckWarning(const QString& heading, const QString& message, QWidget* parent);
// Where a page's check warnings go instead of the box (tests listen there).
using Notifier = std::function<void(const QString& heading, const QString& message)>;
// The warning to notify when it is set, else the warning box over parent.
void Warn(const Notifier& notify, const QString& heading, const QString& message, QWidget* parent);
// The page title "TitleLabel": Roboto 16, centred on a row of 30 scaled
// pixels, no background, clicks through to the page.
QLabel* NewTitleLabel(QWidget* parent);

} // namespace casewizard
