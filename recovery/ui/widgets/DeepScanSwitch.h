#pragma once
// The Deep Scan on/off switch: a slider whose knob the user cannot drag. A
// left click slides the knob to the other end, 5 every 10 ms, and at the end
// flips GlobalApp::bDeepScan (1 on, 0 off) and reports toggled(). The owning
// page gives it its range (0 to 100), size and pictures; its name for
// assistive technology is "Deep Scan".
#include <QSlider>
#include <QTimer>

class DeepScanSwitch : public QSlider {
    Q_OBJECT
public:
    explicit DeepScanSwitch(QWidget* parent = nullptr);

    // The animation timer, for the page and for tests that run the steps.
    QTimer* AnimationTimer() { return &m_timer; }

signals:
    void toggled();
    void SliderPressed();

public slots:
    // One step of the slide.
    void timercall();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Starts the slide towards the other end; a slide under way turns back.
    void StartSlide();

    QTimer m_timer;
};
