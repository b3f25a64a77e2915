#pragma once
// "Do you want to stop the current process?" with the warning that the
// process cannot be resumed, Yes (OkBtn_2) and No (OkBtn). Escape and
// closing the window answer No: the repair goes on.
#include "photo_repair/app/FormStopDialog.h"
#include "photo_repair/app/MessageDialogs.h"

namespace fennolite {

// English's table; German, French and Italian give the question more room.
DialogGeometry StopDialogGeometry(const QString& languageCode);

class StopDlg : public FramelessMessageBase {
    Q_OBJECT
public:
    StopDlg(float scale, const QString& languageCode, QWidget* parent);
    bool Ask(); // true for Yes: stop
    Ui::StopDialog ui;

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetTexts();
    QString m_languageCode;
};

} // namespace fennolite
