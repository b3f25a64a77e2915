#pragma once
// Two notices without a question:
//  - SwitchToDeepScanDialog: the animated popup the scan result page shows
//    while a scan changes over to Deep Scan. No buttons; it closes when the
//    deep scan starts, but never before it has been up for a second, so that
//    a switch announced and started at once can still be read.
//  - ImageCreatedMessageDlg: the result of disk imaging with one OK button,
//    which has the focus and which Escape and Return press.
// No key closes the popup.
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"

class QMovie;
class QTimer;

class SwitchToDeepScanDialog : public FramelessDialog {
    Q_OBJECT
public:
    // How long the popup stays up at least, in milliseconds.
    static constexpr int kMinimumShowMs = 1000;

    explicit SwitchToDeepScanDialog(QWidget* parent = nullptr);

    // The theme's scan animation in ProgressLabel, started.
    void StartAnimation();
    // Stops the animation and clears ProgressLabel; the message stays.
    void StopAnimation();

    QMovie* Movie() const { return m_pMovie; }
    QTimer* HoldTimer() const { return m_holdTimer; }

    QLabel* ProgressLabel = nullptr;
    QLabel* DetailsLabel = nullptr;

public slots:
    // Sets the message (true: the scan goes on as Deep Scan; false: the quick
    // scan found nothing), centres the popup in the rectangle (an empty one
    // leaves it where it is), shows it without a nested event loop and
    // starts the animation and the one-second hold.
    void OnSwitchToDeepScanMode(bool restored, const QRect& centreIn = QRect());
    // Stops the animation and closes the popup, or, while the hold runs,
    // when it ends.
    void OnSwitchToDeepScanModeClose();

protected:
    void RetranslateUi() override;

private:
    void OnHoldEnded();

    QMovie* m_pMovie = nullptr;
    QTimer* m_holdTimer = nullptr;
    bool m_closePending = false;
};

// The message area, the picture ("label") and the OK button that closes it.
class ImageCreatedMessageDlg : public MessageBoxBase {
    Q_OBJECT
public:
    explicit ImageCreatedMessageDlg(int pageId, QWidget* parent = nullptr);

    QLabel* label = nullptr; // the result picture
    QPushButton* OkButton = nullptr;

protected:
    void RetranslateUi() override;
    bool event(QEvent* event) override;
};

// The outcomes that ImageCreatedMessageDlg reports.
enum class ImagingOutcome { Finished, Aborted, CaseCreated };

// Fills the notice's title and its one line for an outcome.
void FillImageCreatedMessage(ImageCreatedMessageDlg& box, ImagingOutcome outcome);
