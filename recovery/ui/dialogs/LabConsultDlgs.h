#pragma once
// The lab-service offers: the consultation when the program is closed
// (LabConsultDlg), when a scan result is given up (LabConsultDlgForData), and
// when a scan meets too many unreadable sectors (LabConsultDlgForBadSectorData),
// each with its partner edition (…Quenley), built instead when
// GlobalApp::bPartnerBuild is set. All stand on LabDialogFrame.
//
// The bad-sector offer answers through its pointer: "Abort Scan" writes 1,
// "Continue Scan" 2, and either closes the dialog; closed any other way it
// writes nothing. The lab and web-form buttons leave dialog and answer alone.
#include "recovery/ui/dialogs/LabDialogFrame.h"

class QCheckBox;
class QPushButton;
class QTextEdit;

// Answers the bad-sector offer writes through its pointer.
constexpr int kBadSectorAbortScan = 1;
constexpr int kBadSectorContinueScan = 2;

// The widgets and link slots of the partner editions.
class LabPartnerDialog : public LabDialogFrame {
    Q_OBJECT
public:
    QLabel* PixmapLabel = nullptr;
    QLabel* TopDescLabel = nullptr;
    QLabel* FreeConsultNoLabel = nullptr;
    QLabel* LeftWebRequestLabel = nullptr;
    QPushButton* WebRequestFormBtn = nullptr;
    QLabel* RightWebRequestLabel = nullptr;
    QLabel* CallUsNoLabel = nullptr;
    QPushButton* OutsideUSButton = nullptr;
    QPushButton* CloseButton = nullptr; // none in the bad-sector edition

public slots:
    void GoToOutsideUSLink();
    void OnWebRequestForm();

protected:
    LabPartnerDialog(int pageId, const DialogGeometry::DialogLayout* table, bool withClose, QWidget* parent);
    // Puts the partner texts on the common widgets; description in rich text.
    void RetranslatePartner(const QString& description);
    void ReadLanguageValues() override;
    // The end of a partner dialog's set-up: the texts and layout of the
    // interface language, a tool window under the lab title (30 x scale
    // high, or 30 pixels), `faceSheet` on the face and the title strip, the
    // sheets, colours and connections of the common widgets, and the frame.
    void FinishPartner(bool scaledTitle, const QString& faceSheet);
    const char* m_webFormKey = "WebRequestFormLink";
};

// ---- At the program's end -------------------------------------------------------

class LabConsultDlg : public LabDialogFrame {
    Q_OBJECT
public:
    LabConsultDlg(int pageId, QWidget* parent = nullptr);

    QPushButton* LearnMoreButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QCheckBox* checkBox = nullptr;
    QTextEdit* textEdit = nullptr;
    QLabel* PixmapLabel = nullptr;

public slots:
    void OnLearnMore();

protected:
    LabConsultDlg(int pageId, const DialogGeometry::DialogLayout* table, int vibrantPageId, bool scaledTitle,
                  QWidget* parent);
    void RetranslateForm() override;
};

class LabConsultDlgQuenley : public LabPartnerDialog {
    Q_OBJECT
public:
    LabConsultDlgQuenley(int pageId, QWidget* parent = nullptr);

protected:
    void RetranslateForm() override;
};

// ---- On giving up a scan result ---------------------------------------------------

// LabConsultDlg with the English layout in Hindi, a fixed 30-pixel title
// text and the scan result page's colours under Vibrant.
class LabConsultDlgForData : public LabConsultDlg {
    Q_OBJECT
public:
    LabConsultDlgForData(int pageId, QWidget* parent = nullptr);
};

class LabConsultDlgForDataQuenley : public LabPartnerDialog {
    Q_OBJECT
public:
    LabConsultDlgForDataQuenley(int pageId, QWidget* parent = nullptr);

protected:
    void RetranslateForm() override;
};

// ---- Too many unreadable sectors --------------------------------------------------

class LabConsultDlgForBadSectorData : public LabDialogFrame {
    Q_OBJECT
public:
    LabConsultDlgForBadSectorData(int pageId, int* answer, QWidget* parent = nullptr);

    QLabel* LabBigPixmapLabel = nullptr;
    QLabel* TopDescLabel = nullptr;
    QPushButton* GoToLabButton = nullptr;
    QLabel* OrLabel = nullptr;
    QLabel* PhoneLabel = nullptr;
    QLabel* PhoneNoLabel = nullptr;
    QLabel* LineLabel = nullptr;
    QLabel* RiskLabel = nullptr;
    QPushButton* ContinueBtn = nullptr;
    QPushButton* AbortBtn = nullptr;

public slots:
    void onContinueScanBtnClick();
    void onAbortImmediatlyBtnClick();
    void OnGotoLabButton();

protected:
    void RetranslateForm() override;
    void ReadLanguageValues() override;

private:
    int* m_pScanChoice = nullptr;
};

class LabConsultDlgForBadSectorDataQuenley : public LabPartnerDialog {
    Q_OBJECT
public:
    LabConsultDlgForBadSectorDataQuenley(int pageId, int* answer, QWidget* parent = nullptr);

    QPushButton* AbortBtn = nullptr;
    QPushButton* ContinueBtn = nullptr;

public slots:
    void onContinueScanBtnClick();
    void onAbortImmediatlyBtnClick();

protected:
    void RetranslateForm() override;

private:
    int* m_pScanChoice = nullptr;
};

// The bad-sector offer of the build (the partner edition when asked for).
LabDialogFrame* MakeBadSectorOffer(int pageId, int* answer, QWidget* parent);

// ---- The openers' flows -------------------------------------------------------------

// At the program's end: with "LabConsultation" on, the offer runs modally
// over the window. Returns true when the program is to end: the switch off,
// or the offer left with Close (its check box then switches the offer off for
// later ends, its absence keeps it on). Closed any other way: false, nothing written.
bool OfferLabConsultationOnExit(QWidget* window);

// The same on giving up a scan result, with "LabConsultationForData".
bool OfferLabConsultationForData(QWidget* page);

// The offer text the flows write into the text box.
void WriteExitOfferText(QTextEdit* edit);
void WriteDataOfferText(QTextEdit* edit);
