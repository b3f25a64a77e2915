#pragma once
// "This action will clear repair results. Do you want to go back to previous
// screen?" with Yes and No. Escape and closing the window answer No.
#include "photo_repair/app/FormBackDlg.h"
#include "photo_repair/app/MessageDialogs.h"

namespace fennolite {

// One table for every language.
const DialogGeometry& BackDialogGeometry();

class BackApplicationDlg : public FramelessMessageBase {
    Q_OBJECT
public:
    BackApplicationDlg(float scale, QWidget* parent);
    bool Ask(); // true for Yes
    Ui::BackDlg ui;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
};

} // namespace fennolite
