#pragma once
// The question the saving thread asks when the file it is about to write
// exists in the destination folder: it shows the name, proposes a free one
// ("Copy<n>_" before the name, under the saving engine's name rule) in an
// editable field and offers Rename, Rename All, Skip, Skip All, Overwrite and
// Overwrite All.
//
// The answer goes to the waiting thread, not through exec(): each button
// sets its own file-exists byte of GlobalApp to 1 and the other five to 0,
// and closes the dialog. The name to save under is written to the thread's
// string: the proposal at once, the typed name on Rename. Rename takes only
// a name that is free in the folder (Rename stays disabled otherwise), so an
// answer never overwrites a file the user did not choose to overwrite.
//
// The folder is the absolute folder that the thread is filling; the dialog
// never relies on the process's current directory. It has no parent widget;
// the caller centres it and runs it with exec(). No key closes it.
#include "recovery/ui/dialogs/FramelessDialog.h"

class ElidedLabel;
class QLineEdit;
class QPushButton;

// The six answers; each is one file-exists byte of GlobalApp.
enum class FileExistAnswer { Skip, SkipAll, Rename, RenameAll, Overwrite, OverwriteAll };
// Sets the answer's byte to 1 and the other five to 0.
void SetFileExistAnswer(FileExistAnswer answer);

class QFileExistDlg : public FramelessDialog {
    Q_OBJECT
public:
    QFileExistDlg(int pageId, QString* nameOut, const QString& fileName, const QString& folder);

    int CopyNumber() const { return m_nCopyNumber; }

    QLabel* FileNameLabel = nullptr;
    ElidedLabel* FileNameValueLabel = nullptr; // the name as the thread gave it, cut with an ellipsis
    QLabel* RenameToLabel = nullptr;
    QLineEdit* RenameToValueLabel = nullptr;
    QPushButton* RenameBtn = nullptr;
    QPushButton* RenAllBtn = nullptr;
    QPushButton* SkipBtn = nullptr;
    QPushButton* SkipAllBtn = nullptr;
    QPushButton* OverBtn = nullptr;
    QPushButton* OverAllBtn = nullptr;

public slots:
    void onRenameBtnClick();
    void onRenAllBtnClick();
    void onSkipBtnClick();
    void onSkipAllBtnClick();
    void onOverBtnClick();
    void onOverAllBtnClick();

protected:
    void RetranslateUi() override;

private:
    // "Copy<n>_<name>" under the name rule, cut to the name limit.
    QString Proposal() const;
    // Rename is offered only for a free name.
    void UpdateRenameButton();
    void Answer(FileExistAnswer answer);

    QString* m_pNameOut = nullptr;
    QString m_strFileName;
    QString m_strFolder;
    int m_nCopyNumber = 1;
};
