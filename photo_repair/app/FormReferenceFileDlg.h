#pragma once
// The form of ReferenceFileDlg: its widgets as the form makes them (96-DPI
// rectangles; the dialog applies its language's geometry afterwards).
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class QDialog;

namespace Ui {

struct ReferenceFileDlg {
    QLabel* String_label = nullptr;
    QPushButton* RefBrowse_Btn = nullptr;
    QPushButton* RefRepairBtn = nullptr;
    QPushButton* cancle = nullptr;
    QLabel* label = nullptr;
    QFrame* frame = nullptr;
    QLabel* label_3 = nullptr;
    QTextEdit* RefPath_Edit = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_4 = nullptr;
    QCheckBox* refe_CheckBox = nullptr;
    QLabel* label_2 = nullptr;

    void setupUi(QDialog* dialog);
    // The texts the form itself holds (looked up under the form's name).
    void retranslateUi(QDialog* dialog);
};

} // namespace Ui
