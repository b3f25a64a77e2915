#pragma once
// The question the saving thread asks when the user has asked to stop while a
// file is only partly written: "Continue Saving" (0), "Save File && Abort"
// (1) or "Abort Immediately" (2), written through the thread's int (the
// kAbort... answers of the saving thread). Closed without a button the int
// keeps what the thread put there. It has no parent widget; the caller
// centres it and runs it with exec(). No key closes it.
#include "recovery/ui/dialogs/FramelessDialog.h"

class QPushButton;

class QAbortSaving : public FramelessDialog {
    Q_OBJECT
public:
    QAbortSaving(int pageId, const QString& fileName, int* answer);

    QLabel* labelAbortMsg = nullptr;
    QPushButton* continueSaveBtn = nullptr;
    QPushButton* saveAbortBtn = nullptr;
    QPushButton* AbortNowBtn = nullptr;

public slots:
    void oncontinueSaveBtnClick();
    void onsaveAbortBtnClick();
    void onAbortNowBtnClick();

protected:
    void RetranslateUi() override;

private:
    void Answer(int code);

    QString m_strFileName;
    int* m_pAnswer = nullptr;
};
