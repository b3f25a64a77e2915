#pragma once
// The look the tool pages share (the disk choice page of the lost-partition
// search, the two virtual-machine pages and the online NAS page): sizes at
// the UI scale, the Roboto font, the themed Back button, label colours and
// the list sheet, and the parts of such a page: window, title, Back button
// and frame.
#include "recovery/ui/widgets/PageFrame.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QLabel;
class QMainWindow;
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

// A tool page's window: its object name (unless it has one), its design size
// (also its least), no title, its content from build, then frameless.
void SetUpWindow(QMainWindow* page, const QString& name, const std::function<void()>& build);
// The page title: Roboto 16 on a row of 30 units, centred, no background.
QLabel* NewTitleLabel();
// The Back button before its text and sheet: the name its sheets use, out
// of the focus chain, a pointing hand.
QPushButton* NewBackButton();
// The tool pages' frame (pageframe::Frame): the content column takes the
// spare width, on the background label "centralwidget".
inline constexpr pageframe::Look kFrame{"centralwidget", true};

} // namespace toolpage
