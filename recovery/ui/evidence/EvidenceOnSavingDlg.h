#pragma once
// The evidence details asked for before the first save of a source: case
// number, evidence number, examiner name, a unique description and notes.
// Three buttons, each accepting the dialog (the opener tells them apart by
// their checked state): "Save & Continue" stores the five pairs and saves,
// "Skip & Continue" saves without them, "Cancel" saves nothing. "Don't show
// this message again" writes "EvidenceOnSaving" of the product store the
// moment it is clicked. No key closes the dialog; it is dragged anywhere.
//
// The five pairs go into GlobalApp::lstCaseDetails, which the forensic
// report prints under "Evidence Overview" ("NA" rows when it is empty); the
// saving thread takes a copy when a save starts.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextBrowser;

class EvidenceOnSavingDlg : public FramelessDialog {
    Q_OBJECT
public:
    static constexpr int kFieldLimit = 64;
    static constexpr int kNotesLimit = 256;

    EvidenceOnSavingDlg(int pageId, QWidget* parent);

    // Reads "EvidenceOnSaving" again (the box is checked when it is false or
    // missing) and empties the five fields.
    void ResetFields();
    // The first empty field in the order case number, evidence number,
    // examiner name, unique description, notes (texts not trimmed), as its
    // warning's heading and body; false when all five hold text.
    bool FirstEmptyField(QString* heading, QString* body) const;
    // Empties GlobalApp::lstCaseDetails and appends the five pairs (notes
    // trimmed).
    void StoreEvidenceDetails() const;
    // "EvidenceOnSaving" = the box unchecked.
    void SaveDoNotShow() const;

    QLabel* PixmapLabel = nullptr;
    QLabel* EnterCaseDetailsLabel = nullptr;
    QLabel* CaseNumberLabel = nullptr;
    QLineEdit* CaseNumberLineEdit = nullptr;
    QLabel* EvidenceNumberLabel = nullptr;
    QLineEdit* EvidenceNumberLineEdit = nullptr;
    QLabel* ExaminerNameLabel = nullptr;
    QLineEdit* ExaminerNameLineEdit = nullptr;
    QLabel* UDLabel = nullptr;
    QLineEdit* UDLineEdit = nullptr;
    QLabel* NotesLabel = nullptr;
    QTextBrowser* NotesLineEdit = nullptr;
    QCheckBox* DontShowCheckBox = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* SkipContinueButton = nullptr;
    QPushButton* SaveContinueButton = nullptr;

public slots:
    void OnDontShowMessage(bool);
    void OnNotesTextChanged();

protected:
    void RetranslateUi() override;

private:
    void ApplyStyles();
};

// "EvidenceOnSaving" of the product store; a missing value reads false.
bool EvidenceOnSavingSetting();

namespace evidence {

// Runs the dialog (exec by default) and returns its result.
using DialogRunner = std::function<int(EvidenceOnSavingDlg*)>;
// Shows the warning of an empty field.
using Warner = std::function<void(const QString& heading, const QString& body)>;

// The question before a save, once per source: true when the save may
// start. Asks nothing in a product without forensic settings (the photo
// product, ProductHasForensicSettings), when details are known
// (GlobalApp::lstCaseDetails not empty) or "EvidenceOnSaving" is false or
// missing. Save & Continue with a
// field empty warns about the first one and starts nothing; Cancel, or a
// dialog closed otherwise, starts nothing.
bool AskBeforeSave(QWidget* page, const DialogRunner& run = DialogRunner(), const Warner& warn = Warner());

} // namespace evidence
