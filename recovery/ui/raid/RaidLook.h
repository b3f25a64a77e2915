#pragma once
// Look elements the RAID pages and dialogs share: sizes at the UI scale, the
// Roboto font, the theme's folder names, the title bar with its close
// button, and the sheets of lists and buttons.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace raidlook {

int Px(int design); // design pixels at the UI scale factor, truncated
QFont Roboto(int points, int weight = -1);
// "Rainbow", "Dark", "Light" by theme (Vibrant, Dark, Light); empty otherwise.
QString ThemeFolder();
// "Vibrant", "Dark", "Light": the title bar's folder; empty otherwise.
QString TitleBarFolder();
// A label's text colour in every colour group.
void SetTextColour(QWidget* widget, const QColor& colour);
// The theme's sheet of lists and trees; empty under an unknown theme.
QString ListSheet();
// Transparent picture button of an image folder under ":/images/": normal,
// hover (and pressed, checked) skins, text colour (empty: none).
QString SkinSheet(const QString& area, const QString& normal, const QString& hover, const QString& text);
// The theme's active (main action) and back-page (secondary) button sheets.
QString ActiveButtonSheet();
QString BackPageButtonSheet();
// The title bar on strip: a centred title label and, right, a close button;
// returns the close button. titleGrey is the title's grey level.
QPushButton* MakeTitleBar(QLabel* strip, QLabel** title, const QString& text);
// The list palette of the RAID dialogs (highlight, base, alternate base by theme).
void ApplyListPalette(QTreeWidget* tree);

} // namespace raidlook
