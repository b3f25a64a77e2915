#pragma once
// The form of CloseApplicationDlg: its widgets as the form makes them (96-DPI
// rectangles; the dialog applies its language's geometry afterwards).
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QDialog;

namespace Ui {

struct CloseDlg {
    QFrame* frame = nullptr;
    QPushButton* NoBtn = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* YesBtn = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_3 = nullptr;

    void setupUi(QDialog* dialog);
    // The texts the form itself holds (looked up under the form's name).
    void retranslateUi(QDialog* dialog);
};

} // namespace Ui
