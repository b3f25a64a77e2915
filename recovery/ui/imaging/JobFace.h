#pragma once
// What the pages whose job runs in a thread share (the imaging progress
// page, the new case's last page): the running picture's label, the Yes/No
// questions with their seam for the tests, the window's close question and
// the end notice over the page.
#include <QPointer>
#include <QString>
#include <functional>

class ImageCreatedMessageDlg;
class QLabel;
class QWidget;

class JobFace {
public:
    // Answer 1 yes, 0 no, -1 closed.
    using Asker = std::function<int(const QString& title, const QString& text)>;

    // Texts in the page class's translation context.
    JobFace(QWidget* page, const char* context);

    // The picture of a running job, 350 x 140 at the UI scale.
    QLabel* NewAnimationLabel() const;

    void SetAsker(Asker ask) { m_ask = std::move(ask); }
    // A Yes/No question over the page (the seam's answer in tests).
    int Ask(const QString& title, const QString& html) const;
    // The window's close question: false while the job runs or when the
    // user keeps the program open. closingLine: an empty paragraph after it.
    bool ConfirmClose(bool running, bool closingLine) const;

    // A new end notice over the page (the earlier one goes), deleted when
    // closed; its text is title and text after an empty line.
    ImageCreatedMessageDlg* NewEndNotice(const QString& title, const QString& text);
    // Shows the notice centred over the window, modal, without waiting.
    void ShowEndNotice();
    ImageCreatedMessageDlg* EndNotice() const { return m_endNotice; }

private:
    QWidget* m_page;
    const char* m_context;
    Asker m_ask;
    QPointer<ImageCreatedMessageDlg> m_endNotice;
};
