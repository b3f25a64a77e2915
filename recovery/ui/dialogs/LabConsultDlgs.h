#pragma once
// The in-lab service offer that a scan shows when too many sectors of its
// source could not be read. It asks whether to go on:
//  - "Abort Scan" (AbortBtn) writes 1 through the answer pointer and closes;
//  - "Continue Scan" (ContinueBtn) writes 2 and closes;
//  - GoToLabButton opens the lab-service link of the interface language (the
//    product-key setting "<LANG>/LabServiceLink") when one is set; the dialog
//    stays open and the answer is left as it was.
// Closed any other way it writes nothing. No key closes it.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <functional>

class QPushButton;
class QUrl;

// Answers the offer writes through its pointer.
constexpr int kBadSectorAbortScan = 1;
constexpr int kBadSectorContinueScan = 2;

class LabConsultDlgForBadSectorData : public FramelessDialog {
    Q_OBJECT
public:
    LabConsultDlgForBadSectorData(int pageId, int* answer, QWidget* parent = nullptr);

    // How the link is opened: the desktop's URL handler unless replaced.
    void SetUrlOpener(std::function<bool(const QUrl&)> opener);
    // The link of the interface language, empty when none is set.
    static QString LabServiceLink();

    QFrame* frame = nullptr;
    QLabel* PixmapLabel = nullptr;
    QLabel* TopDescLabel = nullptr;
    QPushButton* GoToLabButton = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* AbortBtn = nullptr;

public slots:
    void OnAbort();
    void OnContinue();
    void OnGoToLab();

protected:
    void RetranslateUi() override;

private:
    QPushButton* MakeButton(const char* objectName);

    int* m_pAnswer = nullptr;
    std::function<bool(const QUrl&)> m_urlOpener;
};
