#pragma once
// The program's "please wait" window: a title strip, the theme's scan
// animation, a one- or two-line message and an optional progress bar. No
// buttons and no key closes it. The caller centres it, sets the title
// (SetTitle or m_pTitleText) and the message (InfoLabel), resets the bar and
// hides it or sets its maximum, calls StartAnimation and show(); it ends the
// wait with StopAnimation and hide().
//
// Work on a worker thread reaches the dialog only through the On... slots
// below, which may be called or signalled from any thread: a call from
// another thread is queued to the dialog's own thread.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <cstdint>

class QMovie;
class QProgressBar;
class QRect;

class ProgressDlg : public FramelessDialog {
    Q_OBJECT
public:
    explicit ProgressDlg(int pageId, QWidget* parent = nullptr);

    // The theme's scan animation, a new movie each time (the previous one
    // is released); none under an unknown theme code.
    void StartAnimation();
    // Stops the animation, then clears the message and the animation label.
    void StopAnimation();
    // Message colour: grey 255 under Dark and Vibrant, else black.
    void SetTextPalette();
    // Recolours the face, title strip and texts for another page; the border
    // keeps the colour of the page the dialog was built for.
    void SetPageStyle(int pageId);

    QMovie* Movie() const { return m_pMovie; }

    QLabel* InfoLabel = nullptr;
    QLabel* MovieLabel = nullptr;
    QProgressBar* progressBar = nullptr;

public slots:
    // Steps of the wait; a total of 0 (nothing to do) shows a full bar.
    // Totals past the bar's int range are scaled down, with the values.
    void OnProgressRange(quint64 total);
    // Work done so far; past the total the bar stays full. Also right for a
    // maximum the caller set on the bar itself.
    void OnProgressValue(quint64 done);
    void OnProgressMessage(const QString& text);
    // Ends the wait: StopAnimation and hide.
    void OnWaitFinished();

protected:
    // The message and the animation label are emptied; the title stays.
    void RetranslateUi() override;

private:
    void SetInfoGrey(int grey);
    void ApplyFaceSheets(int pageId);

    QMovie* m_pMovie = nullptr;
    bool m_nothingToDo = false;
    int m_shift = 0; // bits a 64-bit count is shifted to fit the bar
};

// The wait of a page while its drive list is refreshed: a new dialog over
// the page's window in place of the earlier one (which goes when the event
// loop comes round), in the style of the page shown, centred in centre, with
// the page's message and title, no bar, animated and shown.
ProgressDlg* ShowRefreshWait(ProgressDlg* earlier, QWidget* page, const QRect& centre, const QString& message,
                             const QString& title);
