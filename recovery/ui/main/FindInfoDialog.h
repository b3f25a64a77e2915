#pragma once
// The folder question of the Find VM Image search (page 13): a small
// frameless dialog in which the user picks one folder with Select Folder;
// Find then starts the search there and Cancel does not. Both close the
// dialog with exec() returning 1; the caller tells them apart by which of
// the two checkable buttons is checked and reads the folder from
// PathLineEdit. Find stays disabled until a folder is picked (a cancelled
// pick disables it again, the field keeps the last folder).
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <functional>

class QLineEdit;
class QPushButton;

class FindInfoDialog : public FramelessDialog {
    Q_OBJECT
public:
    FindInfoDialog(int pageId, QWidget* parent = nullptr);
    ~FindInfoDialog() override;

    // How Select Folder asks for a folder (the folder dialogs unless
    // replaced, for tests): an empty answer is a cancelled pick.
    void SetFolderPicker(std::function<QString()> picker) { m_picker = std::move(picker); }

    QLabel* DetailsLabel = nullptr;
    QLabel* ImageLabel = nullptr;
    QLineEdit* PathLineEdit = nullptr;
    QPushButton* FindButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* BrowseButton = nullptr;

public slots:
    void OnBrowse();

protected:
    void RetranslateUi() override;

private:
    QString AskWithPlatformPicker();
    QString AskWithThemedDialog();
    void ApplyThemeStyles();

    std::function<QString()> m_picker;
};
