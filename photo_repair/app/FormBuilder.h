#pragma once
// The photo repair program's dialog forms are data: one row per widget, in
// creation order, with its class, object name, parent (the dialog or its
// `frame`), 96-DPI rectangle, font and settings. BuildForm makes the tree,
// raises the widgets in creation order and leaves the texts to the form's
// retranslateUi. The forms' "Segoe UI" families are the Roboto we ship, at
// the same size and weight.
#include <QFont>
#include <QSize>

class QDialog;

namespace fennolite {

enum class FormClass {
    Frame,
    Label,
    PushButton,
    CheckBox,
    TextEdit,
    LineEdit,
};

enum FormFlag : unsigned {
    kWordWrap = 1u << 0,
    kNoFrame = 1u << 1, // a label without its frame
    kReadOnly = 1u << 2,
    kUnderline = 1u << 3,
    kFlat = 1u << 4,
    kCheckable = 1u << 5,
    kSunken = 1u << 6,       // shadow Sunken instead of Plain
    kPointingHand = 1u << 7, // the pointing-hand cursor
    kOverwriteMode = 1u << 8,
    kNoAutoFill = 1u << 9,
    kInFrame = 1u << 10,    // a child of the form's `frame`, else of the dialog
    kPanelFrame = 1u << 11, // a StyledPanel frame on a text field
};

struct FormRow {
    FormClass cls;
    const char* name;
    int x, y, w, h;
    int points; // 0: the default size
    int weight; // QFont weight; 0: the default
    unsigned flags;
};

// The fonts of the forms and of every window of the program: Roboto at the
// form's size and weight (underlined for the results screen's links).
QFont FormFont(int points, int weight = QFont::Normal, bool underline = false);
// The program's default font (lists, headers, message boxes): Roboto at the
// platform's size. Text in a script Roboto lacks (Japanese, Chinese, Korean,
// Devanagari) falls back to the Noto fonts the program depends on.
void SetProgramFont();

// Builds the rows on dialog (named objectName when it has no name yet) and
// fixes its size.
void BuildForm(QDialog* dialog, const char* objectName, QSize size, const FormRow* rows, int count);

template <int N> void BuildForm(QDialog* dialog, const char* objectName, QSize size, const FormRow (&rows)[N])
{
    BuildForm(dialog, objectName, size, rows, N);
}

} // namespace fennolite
