#pragma once
// The form of repairFinishDialog: its widgets as the form makes them (96-DPI
// rectangles; the dialog applies its language's geometry afterwards).
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QDialog;

namespace Ui {

struct repairFinishDialog {
    QLabel* repairedLabl = nullptr;
    QLabel* lower_barlabel = nullptr;
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_3 = nullptr;
    QPushButton* OkBtn = nullptr;

    void setupUi(QDialog* dialog);
    // The texts the form itself holds (looked up under the form's name).
    void retranslateUi(QDialog* dialog);
};

} // namespace Ui
