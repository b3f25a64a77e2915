#pragma once
// The photo repair program's small frameless dialogs: the Exit confirmation
// and the general message box (also the "Already added files" notice and
// "No update available."), each built from its form and laid out from its
// geometry table. The Back and Stop confirmations have files of their own.
#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/FormCloseDlg.h"
#include "photo_repair/app/FormRepairFinishDialog.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
class QTextEdit;

namespace fennolite {

// A dialog's table: the window size and its rows, per language where they differ.
struct DialogGeometry {
    int width, height;
    std::array<GeoRow, 10> rows; // unused rows have no widget name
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
    // Applies the rows (kept inside the window) and the window size.
    void ApplyGeometry(const DialogGeometry& table);
    void ApplyRows(int width, int height, const GeoRow* rows, size_t count);
    void mousePressEvent(QMouseEvent* event) override;
    // A picture sheet written for 96 DPI, set in the folder of the window
    // scale (96, 120 or 144-DPI by the step rule); between the steps the
    // widget keeps what it has.
    void SetDpiSheet(QWidget* w, const char* sheet96) const;
    // The look the dialogs share: the light frame and icon, the white title
    // strip with its bold centred title, the white band behind the buttons.
    void StyleChrome(QWidget* frame, QWidget* icon, QLabel* title, QWidget* band) const;
    // A button with its (translated) text over its picture; light text on
    // the green faces.
    static void SetButtonText(QPushButton* b, const QString& text, bool onGreen);
    // A button's face: the green one (the Yes picture) or the light one (the
    // No pictures), its text bold, light on green.
    void SetButtonFace(QPushButton* b, bool green) const;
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
    Ui::CloseDlg ui;
    QPushButton* YesBtn = nullptr;
    QPushButton* NoBtn = nullptr;
    QLabel* label_2 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
};

class repairFinishDialog : public FramelessMessageBase {
    Q_OBJECT
public:
    repairFinishDialog(float scale, const QString& languageCode, QWidget* parent);
    void ShowMessage(const QString& title, const QString& text);
    // The information picture in place of the completion mark.
    void UseInformationIcon();
    // The warning picture: something the user asked for did not happen.
    void UseFailureIcon();
    Ui::repairFinishDialog ui;
    QPushButton* OkBtn = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* repairedLabl = nullptr;
    // A message longer than the label's room is shown here instead, in the
    // same place, and scrolls.
    QTextEdit* longMessage = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void PlaceLongMessage();
    QString m_languageCode;
};

} // namespace fennolite
