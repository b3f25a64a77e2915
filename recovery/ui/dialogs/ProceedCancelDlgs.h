#pragma once
// Proceed/Cancel questions asked before a slow step. Both buttons are
// checkable and accept the dialog: after exec() returned 1 the caller asks
// which button is checked. No key closes them.
//  - RawRecoveryMessage: before a physical disk is scanned by signatures.
//  - FullVersionDlg: before a large file is previewed, with "Do not show
//    this message again".
#include "recovery/ui/dialogs/FramelessDialog.h"

class QCheckBox;
class QPushButton;

class ProceedCancelDlgBase : public FramelessDialog {
    Q_OBJECT
public:
    QPushButton* ProceedButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* PixmapLabel = nullptr;
    QLabel* label = nullptr;

    // True when the dialog ended with "Proceed" (exec() returned 1).
    bool Proceeded(int execResult) const;

protected:
    ProceedCancelDlgBase(const char* formName, int pageId, const DialogGeometry::DialogLayout* geometry,
                         QWidget* parent);
    // Text colour of the message, button sheets, the information picture.
    void ApplyThemeToForm();
};

class RawRecoveryMessage : public ProceedCancelDlgBase {
    Q_OBJECT
public:
    RawRecoveryMessage(int pageId, QWidget* parent = nullptr);

protected:
    void RetranslateUi() override;
};

class FullVersionDlg : public ProceedCancelDlgBase {
    Q_OBJECT
public:
    FullVersionDlg(int pageId, QWidget* parent = nullptr);

    QCheckBox* MessageCheck = nullptr;

    // The check box sheet: the indicator 16 pixels times the UI scale factor,
    // then the theme's pictures and text colour.
    static QString CheckBoxSheet();

protected:
    void RetranslateUi() override;
};
