#pragma once
// The results screen of the main window (the form's frame2): the toolbar,
// the repair list with its select-all and show-thumbnail boxes, the preview
// area, the progress line and the Stop and Save buttons. Built by code on
// the main window, laid out from the main window's per-language table.
#include <QList>
#include <QObject>

class QCheckBox;
class QFrame;
class QGraphicsView;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;

namespace repair {
class MyTreeWidget;
}

namespace fennolite {

class RepairPage : public QObject {
    Q_OBJECT
public:
    RepairPage(QWidget* window, float scale);

    // The main window's table of the current language, applied to this page.
    void ApplyLanguageGeometry();
    // The texts that stay the same through a pass (buttons, captions,
    // headers, tool tips and accessible names).
    void Retranslate();
    // The toolbar's items in the order the slide shows them.
    QList<QWidget*> ToolbarItems() const;
    float Scale() const { return m_scale; }

    QFrame* frame2 = nullptr;
    QPushButton* BackBtn = nullptr;
    QPushButton* MenuBtn_2 = nullptr;
    QPushButton* AbutBtn_2 = nullptr;
    QPushButton* HelpBtn_2 = nullptr;
    QPushButton* UpdateBtn_2 = nullptr;
    QPushButton* MinimiseBtn_2 = nullptr;
    QPushButton* CloseBtn_2 = nullptr;
    QPushButton* LanguageBtn_2 = nullptr;
    QPushButton* SaveRepairBtn = nullptr;
    QPushButton* StopRepairProcessBtn = nullptr;
    QCheckBox* checkBox1_2 = nullptr;
    QCheckBox* ThumbChkbx = nullptr;
    QGraphicsView* graphicsView = nullptr;
    QProgressBar* progressBar = nullptr;
    QLabel* SeperateLbl_2 = nullptr;
    QLabel* SeperateLbl_6 = nullptr;
    QLabel* SeperateLbl_7 = nullptr;
    QLabel* SeperateLbl_8 = nullptr;
    QLabel* Preview_Label = nullptr;
    QLabel* Percnt_Label = nullptr;
    QLabel* label_RepairFileName = nullptr;
    QLabel* label = nullptr;   // status line
    QLabel* label_7 = nullptr; // hint line
    QLabel* ShowLabl = nullptr;
    QLabel* SelectAll_labl = nullptr;
    QLabel* label_4 = nullptr; // product name in the title strip
    QLabel* label_6 = nullptr; // title icon
    QLabel* topBar_2 = nullptr;
    repair::MyTreeWidget* repairList = nullptr;

private:
    float m_scale;
};

} // namespace fennolite
