#pragma once
// The photo repair program's small frameless dialogs: the Exit confirmation
// and the general message box (also the "Already added files" notice and
// "No update available."), each laid out from its geometry table.
#include "photo_repair/app/FennoliteLayout.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace fennolite {

// A dialog's table: the window size and its rows, per language where they differ.
struct DialogGeometry {
    int width, height;
    std::array<GeoRow, 8> rows;
};
// The Exit confirmation: one table for every language.
const DialogGeometry& CloseDialogGeometry();
// The message box: its English table, Dutch, Portuguese and Hindi their own
// sizes, the others a wider message.
DialogGeometry MessageDialogGeometry(const QString& languageCode);

class FramelessMessageBase : public QDialog {
    Q_OBJECT
protected:
    FramelessMessageBase(float scale, QWidget* parent);
    // Applies the rows (widths kept inside the window) and the window size.
    void ApplyGeometry(const DialogGeometry& table);
    void mousePressEvent(QMouseEvent* event) override;
    float m_scale;
    int m_stripWidth = 490;
};

// "Are you sure you want to exit?" with Yes and No. Escape and closing the
// window answer No: only the Yes button of this very question says Yes.
class CloseApplicationDlg : public FramelessMessageBase {
    Q_OBJECT
public:
    CloseApplicationDlg(float scale, QWidget* parent);
    bool Ask(); // true for Yes
    QPushButton* YesBtn = nullptr;
    QPushButton* NoBtn = nullptr;
    QLabel* label_2 = nullptr;
};

class repairFinishDialog : public FramelessMessageBase {
    Q_OBJECT
public:
    repairFinishDialog(float scale, const QString& languageCode, QWidget* parent);
    void ShowMessage(const QString& title, const QString& text);
    QPushButton* OkBtn = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* repairedLabl = nullptr;
};

} // namespace fennolite
