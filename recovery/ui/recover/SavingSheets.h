#pragma once
// Theme pieces of the saving step's dialogs that the shared dialog theme
// (DialogTheme) does not give. Each is empty under an unknown theme code.
#include <QString>

class QRect;
class QWidget;

namespace SavingSheets {

// The flat face of the saving dialogs: the scan result page's colour under
// Vibrant (whatever page is shown), the dialog colours under Dark and Light.
QString FaceSheet();
// Grey level of texts on that face: 255 under Dark and Vibrant, else 0.
int TextGrey();
// Sets the WindowText colour of the active, inactive and disabled groups.
void SetTextGrey(QWidget* widget, int grey);
// A sheet that keeps the dialog's border rule off a label or a picture and
// gives its text the grey level.
QString PlainLabelSheet(int grey);

// A name or folder field: theme border and text colour; withToolTip adds the
// tool-tip colours.
QString FieldSheet(bool withToolTip);
// A push button drawn as an underlined link in the theme's link colour.
QString LinkSheet();
// Check box with the theme's indicator pictures (disabled ones included),
// its indicator 16 x scale pixels.
QString CheckBoxSheet();
// Radio button with the theme's indicator pictures, 14 x scale pixels, the
// text 10 x scale pixels from it.
QString RadioButtonSheet();
// A tab of the advanced settings: "Compression", "Recovery" or "Filter"
// pictures of the theme's tab folder.
QString TabButtonSheet(const char* picture, const char* textColour);
// The editable type combo and its drop-down list.
QString ComboSheet();
QString ComboListSheet();
// The list of filter entries (a light list in every theme).
QString FilterListSheet();
// The theme's sheet of the program's own file dialogs.
QString FileDialogSheet();

// The rectangle to centre a dialog in: the main window that holds the widget
// (its top-level window), else the widget's screen.
QRect MainWindowRect(const QWidget* widget);

} // namespace SavingSheets
