#pragma once
// "Case Details", the wizard's third page: case number, evidence number,
// examiner name, unique description and notes. "Next" checks that each is
// filled and stores them in the case record (the notes trimmed).
#include <QMainWindow>
#include <functional>

class MyButton;
class QFrame;
class QLabel;
class QLineEdit;
class QTextBrowser;

class ForensicFormWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicFormWdgt(QWidget* parent = nullptr);
    ~ForensicFormWdgt() override;

    bool ValidateCaseDetails();
    void ClearFields();

    void ApplyPalette();
    void ApplyLabelPalette();
    void ApplyLineEditStyle();
    void ApplyButtonStyle();

    // Seam: the warnings (heading, message); a message box by default.
    using Notifier = std::function<void(const QString& heading, const QString& message)>;
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    static constexpr int kNotesLimit = 256;

    QLineEdit* CaseNumberEdit() const { return m_pEdits[0]; }
    QLineEdit* EvidenceNumberEdit() const { return m_pEdits[1]; }
    QLineEdit* ExaminerNameEdit() const { return m_pEdits[2]; }
    QLineEdit* UniqueDescriptionEdit() const { return m_pEdits[3]; }
    QTextBrowser* NotesEdit() const { return m_pNotes; }
    MyButton* BackButton() const { return m_pBackButton; }
    QLabel* m_pSpacerLabel = nullptr;

signals:
    // Back to the options page; the fields and the record stay.
    void BackRequested();

private slots:
    void OnMousePressed();
    void OnBackPage();
    void OnNotesTextChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();
    void ApplyGeometry();
    void Warn(const QString& heading, const QString& message);

    QFrame* m_pFrame = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    MyButton* m_pBackButton = nullptr;
    QLabel* m_pIntroLabel = nullptr;
    QLabel* m_pLabels[5] = {};
    QLineEdit* m_pEdits[4] = {};
    QTextBrowser* m_pNotes = nullptr;
    Notifier m_notify;
};
