#pragma once
// The reading-error question of the saving thread: some sectors of a file
// stay unreadable. Continue saves the file anyway, Ignore leaves it out;
// with "Do this for all files" the answer holds for every later file of the
// save. The answer goes through the thread's two ints:
//   Continue  10 / for-all 0, checked 11 / 1
//   Ignore    20 / for-all 0, checked 21 / 1
// (the kReadError... answers of the saving thread). Closed without a button
// the ints keep what the thread put there. It has no parent widget; the
// caller centres it and runs it with exec(). No key closes it.
#include "recovery/ui/dialogs/FramelessDialog.h"

class QCheckBox;
class QPushButton;

class QInfoDlg : public FramelessDialog {
    Q_OBJECT
public:
    QInfoDlg(int pageId, int* reply, int* forAll, const QString& message);

    QLabel* label = nullptr; // the information picture
    QLabel* label_Msg = nullptr;
    QCheckBox* CheckForAll = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* IgnoreBtn = nullptr;

public slots:
    void onContinueBtnClick();
    void onIgnoreBtnClick();

protected:
    void RetranslateUi() override;

private:
    void Answer(int reply, int replyForAll);

    QString m_strMessage;
    int* m_pReply = nullptr;
    int* m_pForAll = nullptr;
};
