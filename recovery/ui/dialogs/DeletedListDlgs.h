#pragma once
// Three small widgets of the scan result page and the preview player:
//  - DeepScanInfoDlg asks whether a Deep Scan shall run, since the list of
//    deleted data exists only after one. exec() gives 1 for either button;
//    the checked YesButton means Yes.
//  - FileMask is the modal "please wait" popup (animation, message, progress
//    bar) shown while the page builds derived lists; the caller sets the
//    message and drives the bar. It keeps its plain pixel size at every
//    scale.
//  - MySlider is the player's seek slider: a left click on a horizontal
//    slider jumps to the clicked place and reports the value.
// No key closes the two dialogs.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QSlider>

class QMovie;
class QProgressBar;
class QPushButton;

class DeepScanInfoDlg : public FramelessDialog {
    Q_OBJECT
public:
    explicit DeepScanInfoDlg(int pageId, QWidget* parent = nullptr);

    // True when exec() returned 1 and YesButton is the button that ended it.
    bool AnsweredYes(int execResult) const;

    QLabel* PixmapLabel = nullptr;
    QLabel* label = nullptr;
    QPushButton* YesButton = nullptr;
    QPushButton* NoButton = nullptr;

protected:
    void RetranslateUi() override;
};

class FileMask : public FramelessDialog {
    Q_OBJECT
public:
    explicit FileMask(int pageId, QWidget* parent = nullptr);

    // The theme's scan animation in MovieLabel, started.
    void StartAnimation();
    // Stops the animation (if any) and clears the message and the animation.
    void StopAnimation();
    QMovie* Movie() const { return m_pMovie; }

    QLabel* MovieLabel = nullptr;
    QLabel* SearchLabel = nullptr;
    QProgressBar* progressBar = nullptr;

protected:
    void RetranslateUi() override;

private:
    QMovie* m_pMovie = nullptr;
};

class MySlider : public QSlider {
    Q_OBJECT
public:
    explicit MySlider(QWidget* parent = nullptr);

    // The value under x on a horizontal slider of this width and range:
    // minimum + (maximum - minimum) * (x / width), truncated toward zero and
    // kept within the range.
    static int ValueAt(int x, int width, int minimum, int maximum);

signals:
    void emitClicked(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
