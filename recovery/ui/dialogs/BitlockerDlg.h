#pragma once
// The key dialog of a BitLocker-encrypted source: a password or recovery key
// typed into one field, or the path of a startup-key (.BEK) file. It collects
// one entry and reports which button closed it (both OK and Cancel accept
// the dialog and stay checked); telling a recovery key from a password,
// reading the key file and unlocking are the caller's.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <functional>

class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class BitlockerDlg : public FramelessDialog {
    Q_OBJECT
public:
    BitlockerDlg(int pageId, QWidget* parent);

    QFrame* CenterFrame = nullptr;
    QLabel* ImageLabel = nullptr;
    QFrame* PasswordFrame = nullptr;
    QLineEdit* PasswordLineEdit = nullptr;
    QPushButton* ShowPasswordButton = nullptr;
    QLineEdit* StartUpKeyPathLineEdit = nullptr;
    QPushButton* BrowseStartUpKeyButton = nullptr;
    QRadioButton* PasswordRadioButton = nullptr;
    QRadioButton* StartupKeyRadioButton = nullptr;
    QFrame* BottomFrame = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

    // Asks for the key file; the file dialog unless replaced (tests answer
    // it in place). An empty answer means the user cancelled.
    void SetFileChooser(std::function<QString()> chooser) { m_chooser = std::move(chooser); }

    // The key-file browser of the interface languages other than English
    // (Qt's own dialog, not the platform's), for the tests.
    static void ConfigureKeyFileDialog(QFileDialog* dialog);

    // Asks for a password only (the password of an encrypted APFS volume):
    // the key-file choice is hidden and prompt names the entry.
    void SetPasswordOnly(const QString& prompt);
    bool PasswordOnly() const { return !m_passwordPrompt.isEmpty(); }

    // The style sheets, for the tests and the gallery.
    QString LineEditSheet() const;
    QString RadioButtonSheet() const;

public slots:
    void SetPasswordLineEditStatus();
    void SetPasswordRadioButtonClicked();
    void SetStartUpKeyRadioButtonClicked();
    void SetBrowseStartUpKeyStatus();

protected:
    void RetranslateUi() override;

private:
    void InitControls();
    void SetLineEditStyle();
    void SetRadioButtonStyle();

    std::function<QString()> m_chooser;
    QString m_passwordPrompt; // password-only mode: the entry's text
};
