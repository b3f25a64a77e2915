#pragma once
// The case creation page, the wizard's last: starts the case thread on the
// case record and the chosen evidence, shows the case details, the evidence,
// the sector being read and the destination while the image is written,
// offers to stop, and ends with the case summary (the report's lines). Only
// a case that was read to its end and written whole says "Case created
// successfully."; a stopped one says so, a failed one gives its reason.
#include "recovery/forensic/ForensicCreateCase.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/imaging/JobFace.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class MyButton;
class QFrame;
class QLabel;
class QMovie;
class QTextBrowser;

class ForensicImagingWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicImagingWdgt(QWidget* parent = nullptr);
    ~ForensicImagingWdgt() override;

    void InitPage();
    // Starts the case of GlobalApp::pCaseRecord on GlobalApp::pSelectedDrive.
    void StartCaseCreation();
    // The page as a case begins (title, case details, the still picture),
    // without starting one.
    void ShowRunningFace();
    // The window's close question: false while the case runs or when the
    // user keeps the program open.
    bool ConfirmExit();
    void ApplyButtonStyle();
    void ApplyPalette();

    // Seams: the questions (answer 1 yes, 0 no, -1 closed) and the end
    // notice (title, text); boxes by default.
    using Asker = std::function<int(const QString& title, const QString& text)>;
    using Notifier = std::function<void(const QString& title, const QString& text)>;
    void SetAskerForTests(Asker ask) { m_face.SetAsker(std::move(ask)); }
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    // Parts for the window, tests and the gallery.
    ThreadForensicCreateCase& CaseThread() { return m_caseThread; }
    QLabel* TitleLabel() const { return m_pTitleTextLabel; }
    QTextBrowser* SummaryBrowser() const { return m_pTextBrowser; }
    QFrame* DetailsFrame() const { return m_pFrame; }
    QLabel* ValueLabel(const char* objectName) const;
    MyButton* BackButton() const { return m_pBackButton; }
    ImageCreatedMessageDlg* EndNotice() const { return m_face.EndNotice(); }
    QLabel* m_pSpacerLabel = nullptr;

signals:
    // The action bar follows the case: running (Stop shown) or ended, the
    // gauge's maximum and value.
    void CaseRunning(bool running);
    void ProgressMaximum(ulong maximum);
    void ProgressValue(ulong value);
    void BackRequested();

public slots:
    void TextWriteInBrowser(const QString& strInfo, const QString& strValue);
    void OnStop();
    void OnFinishImageCreate(bool bStopFlag);
    void OnCreateCaseProgressReset();
    void OnMaximumCreateCaseProgress(unsigned long max);
    void OnCreateCaseProgressValue(unsigned long value);
    void OnCreateCaseDisplayLable(const QString& name, long long first, long long end);
    void OnBadSectorValue();
    void OnCreateBadImageProgressValue();
    void OnCreateCaseSectorRead(const QString& text);
    void OnBackPage();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();
    void ApplyLanguageGeometry();
    void ShowSummary();
    void ShowStillImage();
    void ShowEndNotice(const QString& title, const QString& text);
    void SetElided(QLabel* label, const QString& text);

    QLabel* m_pTitleTextLabel = nullptr;
    MyButton* m_pBackButton = nullptr;
    QLabel* m_pAnimationLabel = nullptr;
    QMovie* m_pAnimation = nullptr;
    QFrame* m_pFrame = nullptr;
    QLabel* m_pCaseDetailsLabel = nullptr;
    QList<QLabel*> m_keyLabels;
    QList<QLabel*> m_valueLabels;
    QFrame* m_pTextBrowserFrame = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
    JobFace m_face{this, "ForensicImagingWdgt"};
    Notifier m_notify;
    ThreadForensicCreateCase m_caseThread; // last: joined first
};
