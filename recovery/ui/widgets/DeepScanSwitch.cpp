#include "recovery/ui/widgets/DeepScanSwitch.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/ControlTables.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

DeepScanSwitch::DeepScanSwitch(QWidget* parent) : QSlider(parent)
{
    setAccessibleName(tr("Deep Scan"));
    connect(&m_timer, &QTimer::timeout, this, &DeepScanSwitch::timercall);
}

void DeepScanSwitch::mousePressEvent(QMouseEvent* event)
{
    // The slider's own press handling never runs, so the knob cannot be
    // dragged or paged.
    if (event->buttons() & Qt::LeftButton) {
        emit SliderPressed();
        event->accept();
    } else {
        event->ignore();
    }
}

void DeepScanSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    StartSlide();
}

void DeepScanSwitch::StartSlide()
{
    // At rest the byte follows the knob's side, so the slide goes to the
    // other end. During a slide the byte still holds the side the knob left,
    // and flipping it turns the knob back, whichever way it was moving.
    if (m_timer.isActive())
        gApp.bDeepScan = gApp.bDeepScan ? 0 : 1;
    else
        gApp.bDeepScan = value() != minimum() ? 1 : 0;
    m_timer.start(ControlTables::kSwitchIntervalMs);
}

void DeepScanSwitch::timercall()
{
    if (gApp.bDeepScan == 0) {
        setValue(value() + ControlTables::kSwitchStep);
        if (value() >= maximum()) {
            gApp.bDeepScan = 1;
            m_timer.stop();
            emit toggled();
        }
    } else if (gApp.bDeepScan == 1) {
        setValue(value() - ControlTables::kSwitchStep);
        if (value() <= minimum()) {
            gApp.bDeepScan = 0;
            m_timer.stop();
            emit toggled();
        }
    }
}

void DeepScanSwitch::enterEvent(QEvent* event)
{
    QSlider::enterEvent(event);
    setCursor(Qt::PointingHandCursor);
}

void DeepScanSwitch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Deep Scan"));
    QSlider::changeEvent(event);
}

void DeepScanSwitch::keyPressEvent(QKeyEvent* event)
{
    // From the keyboard the switch flips like a click; keys never move the
    // knob without the byte.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                                   event->key() == Qt::Key_Enter)) {
        event->accept();
        StartSlide();
        return;
    }
    event->ignore();
}

void DeepScanSwitch::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

#include "moc_DeepScanSwitch.cpp"
