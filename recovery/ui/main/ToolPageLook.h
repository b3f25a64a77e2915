#pragma once
// The look the tool pages share (the disk choice page of the lost-partition
// search and the two virtual-machine pages): sizes at the UI scale, the
// Roboto font, the themed Back button, label colours and the list sheet.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QPushButton;

namespace toolpage {

// A size in unscaled pixels at the UI scale factor, truncated.
int Px(int design);
QFont Roboto(int points, bool bold = false);
// The Back button: its text after the language's leading blanks, its size
// and font.
void SetBackButtonText(QPushButton* button, const QString& back);
// The Back button's sheet in the theme's colours; a checked button is drawn
// as hovered when checkedAsHover.
QString BackButtonSheet(bool checkedAsHover);
// A label's text colour in every colour group.
void SetLabelColour(QLabel* label, const QColor& colour);
// The page title's grey of the theme: 255 on Dark and Vibrant, 19 on Light.
QColor TitleGrey();
// The theme's sheet of lists and trees (sheets 99, 101 and 102 of the table);
// empty under an unknown theme.
QString ListSheet();

} // namespace toolpage
