#pragma once
// The save-hash options dialog of the hash result page: export the list with
// the hash values as an HTML file (a path typed or picked), and/or save the
// values of each file in a log beside it. It only collects the choices; the
// page checks the destination and writes. Proceed is enabled while at least
// one option is checked; Proceed and Cancel both accept (the opener asks
// which is checked). No key closes it; it is dragged by its title strip.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

class HashSaveConfirmDlg : public FramelessDialog {
    Q_OBJECT
public:
    HashSaveConfirmDlg(int pageId, QWidget* parent = nullptr);

    void ApplyTextPalette();
    // HTML export checked, logs unchecked, the path empty.
    void ResetOptions();
    // The proposed file name of the browser ("Veltran-" + date and time,
    // no colon).
    static QString ProposedFileName();

    // Tests answer the file browser (empty: cancelled).
    void SetBrowserForTests(std::function<QString()> browse) { m_browse = std::move(browse); }

    QFrame* CenterFrame = nullptr;
    QLabel* ImageLabel = nullptr;
    QFrame* HashSaveOptionsFrame = nullptr;
    QCheckBox* ExportHashCheckBox = nullptr;
    QLabel* ExportHashDescLabel = nullptr;
    QLineEdit* PathLineEdit = nullptr;
    QPushButton* BrowseButton = nullptr;
    QCheckBox* SaveHashInLogCheckBox = nullptr;
    QLabel* SaveHashInLogDescLabel = nullptr;
    QFrame* BottomFrame = nullptr;
    QPushButton* ProceedButton = nullptr;
    QPushButton* CancelButton = nullptr;

public slots:
    void OnBrowse();
    void OnExportHashCheck(bool);
    void OnSaveHashInLogCheck(bool);

protected:
    void RetranslateUi() override;

private:
    void ApplyEditStyles();

    std::function<QString()> m_browse;
};
