#pragma once
// The size editor in a row of the file-type tables: at rest a pencil button;
// opened by the page, a size field (whole numbers, at most 7 digits), a unit
// box (KB, MB) and Apply and Cancel buttons. It knows its group and row and
// reports every button with them; the page fills and reads the field and the
// unit and shows or hides the parts. Open, Return in the field applies and
// Escape cancels.
#include <QFrame>
#include <cstdint>

class MyButton;
class QComboBox;
class QLineEdit;

class EditSizeWidget : public QFrame {
    Q_OBJECT
public:
    explicit EditSizeWidget(QWidget* parent = nullptr);

    void SetGroupAndRow(char groupId, ushort row);
    char GroupId() const { return m_nGroupId; }
    ushort Row() const { return m_nRow; }

    MyButton* m_pEditButton = nullptr;
    // The open editor's parts are made when first asked for (a table has an
    // editor in most rows, and few are ever opened); they start hidden.
    QLineEdit* SizeField();
    QComboBox* UnitBox();
    MyButton* CancelButton();
    MyButton* ApplyButton();
    bool OpenPartsMade() const { return m_pSizeEdit != nullptr; }
    // At rest the pencil alone, open the field, the unit and the two buttons.
    void SetOpen(bool open);
    bool IsOpen() const;

signals:
    void MouseEnter();
    void MouseLeave();
    void MousePressed();
    // A press on the pencil, Apply or Cancel.
    void ButtonPressed();
    void OnItemClicked(char groupId, ushort row);
    void OnCancelClicked(char groupId, ushort row);
    void OnApplyClicked(char groupId, ushort row);

public slots:
    void OnEditSizeClicked();
    void OnCancelClicked();
    void OnApplyClicked();
    void OnComboItemChanged(int index);
    void OnComboSizeSelectionChanged();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeOpenParts();
    void ApplyTheme();
    void ApplyOpenPartsTheme(const QString& folder);
    // Ends the unit box's hover look.
    void LeaveUnitBox();

    QLineEdit* m_pSizeEdit = nullptr;
    QComboBox* m_pUnitBox = nullptr;
    MyButton* m_pCancelButton = nullptr;
    MyButton* m_pApplyButton = nullptr;
    ushort m_nRow = 0;
    char m_nGroupId = 0;
};
