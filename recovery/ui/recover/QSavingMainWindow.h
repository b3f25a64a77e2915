#pragma once
// The save destination dialog of every recovery: it asks for the folder to
// save into and offers the advanced saving settings ("More Options").
//
// The recover flow builds one for a recovery, centres it and runs it with
// exec(). Save (also by Return) accepts once a folder has been chosen, or
// typed that can be written to; without one it says what is missing and the
// dialog stays. Cancel or Escape rejects. After an accepted run
// StartRecoveryButton is checked and DestinationLineEdit holds the folder.
// The dialog does not check the folder's space or volume: the recover flow
// does.
//
// Browse asks with the platform's folder picker under the English interface
// and with the program's own themed folder dialog under any other language.
// It is a frameless tool window above its parent.
#include "recovery/ui/dialogs/FramelessDialog.h"

class QLineEdit;
class QPushButton;
class QUrl;

class QSavingMainWindow : public FramelessDialog {
    Q_OBJECT
public:
    explicit QSavingMainWindow(int pageId, QWidget* parent = nullptr);

    QLabel* ImageLabel = nullptr;
    QLabel* DestinationLabel = nullptr;
    QLineEdit* DestinationLineEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QPushButton* AdvancedSettingsButton = nullptr;
    QPushButton* StartRecoveryButton = nullptr;
    QPushButton* CloseButton = nullptr;

    // The places the themed folder dialog lists on its side: Home, Desktop,
    // Downloads and Documents (those that exist), then the folder of the
    // users' homes.
    static QList<QUrl> FolderSidebar();

public slots:
    void OnBrowsePath();
    // A typed destination is shown in full as the field's tool tip.
    void OnDestinationTyped(const QString& text);
    // Save: accepts with a folder that can be written to; else says what is
    // missing in a message over the dialog and gives the field the focus.
    void OnSave();
    // Opens the advanced saving settings (loaded from the saving options,
    // centred on the main window) and returns at once; they are
    // application-modal and stay a hidden child of this dialog when closed.
    void OnAdvanceSettings();

protected:
    void RetranslateUi() override;

private:
    QString AskWithPlatformPicker();
    QString AskWithThemedDialog();
};
