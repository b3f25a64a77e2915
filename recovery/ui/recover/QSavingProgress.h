#pragma once
// The window in front of the result page while the saving thread saves the
// checked files (or, in hash mode, computes their hash values): the whole
// job's bar, the current file's bar, three message lines and Stop. The page
// drives the public widgets from the thread's signals and closes the dialog
// when the thread ends; the dialog lays itself out and asks, when Stop is
// pressed during a save, whether to abort. Yes sets GlobalApp::bStopSaving,
// which the thread polls; the abort itself is the thread's business. It is
// application-modal and shown with show(). No key closes it: Escape asks
// as Stop does.
#include "recovery/ui/dialogs/FramelessDialog.h"

class QProgressBar;
class QPushButton;
class QTextEdit;

class QSavingProgress : public FramelessDialog {
    Q_OBJECT
public:
    QSavingProgress(int pageId, bool hashMode, QWidget* parent = nullptr);

    bool HashMode() const { return m_bHashMode; }

    QProgressBar* prgBarMain = nullptr; // the whole job
    QProgressBar* prgBarTemp = nullptr; // the current file
    QTextEdit* prgMsg1 = nullptr;
    QTextEdit* prgMsg2 = nullptr;
    QTextEdit* prgMsg3 = nullptr;
    QPushButton* stopBtn = nullptr;

public slots:
    void OnStopSaving();

protected:
    void RetranslateUi() override;

private:
    bool m_bHashMode = false;
};
