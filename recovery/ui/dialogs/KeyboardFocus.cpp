/*
 * One event filter on the application object watches key and mouse presses and, together with Qt's
 * focus changes, decides when a frame lies over the focused control. The ring's parts are held as
 * weak pointers and looked at afresh on each call, so the results follow widgets as they show,
 * hide or are destroyed. Stops joins the focus chains of the parts' windows into one list, and
 * Step moves one place in it. The shared state sits in one object made on first use, which needs
 * the QApplication to exist.
 */
#include "recovery/ui/dialogs/KeyboardFocus.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>
#include <iterator>

namespace KeyboardFocus {

namespace {

// The frame: a child of the framed widget, over all of it, that the mouse
// passes through.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* target) : QWidget(target)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target->rect());
        // No layout manages the frame, so it learns of the target's new size and new children
        // through this filter.
        target->installEventFilter(this);
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A child added later would be stacked above the frame and cover it, hence the second
        // raise.
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (watched == parentWidget() && event->type() == QEvent::ChildAdded)
            raise();
        return false;
    }

    void paintEvent(QPaintEvent*) override
    {
        const int theme = gApp.nThemeCode;
        // Index 0 is only a placeholder in the tables, so the codes 1 to 3 draw and others leave
        // the frame empty.
        if (theme <= 0 || size_t(theme) >= std::size(kFrameColour))
            return;
        const Rgb& c = kFrameColour[theme];
        const qreal width = qMax(1, ScaledPixels(kFrameWidth));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(c.r, c.g, c.b), width));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on its path. Moved in by half its width, a 2 pixel stroke covers 0 to
        // 2 and is not cut off at the edge.
        const qreal half = width / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), 3, 3);
        // A thin line of the contrast colour inside it: the frame shows on a
        // face of its own colour too (a blue button under the Light theme).
        const Rgb& inner = kFrameInnerColour[theme];
        const qreal thin = qMax(1, ScaledPixels(kFrameInnerWidth));
        painter.setPen(QPen(QColor(inner.r, inner.g, inner.b), thin));
        // With width 2 and thin 1 the inset is 2.5, so the inner line covers 2 to 3 and touches
        // the outer one.
        const qreal in = width + thin / 2;
        painter.drawRoundedRect(QRectF(rect()).adjusted(in, in, -in, -in), 2, 2);
    }
};

// The controls that show the frame when the keyboard brought the focus to
// them: buttons and choices, and the lists, fields, scrolled areas and
// sliders whose own face shows no focus under the themes' sheets.
bool TakesFrame(const QWidget* w)
{
    // A scroll bar is a QAbstractSlider too, so it has to be turned away before the casts below.
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractSlider*>(w);
}

class Keyboard : public QObject {
public:
    QList<QPointer<QWidget>> parts;
    QPointer<FocusFrame> frame;
    bool keyboardMode = false;

    Keyboard()
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Show(now); });
    }

    bool InRing(const QWidget* window) const
    {
        for (const QPointer<QWidget>& part : parts)
            if (part && part->window() == window)
                return true;
        return false;
    }

    // Deleting the frame clears its QPointer, so the second test then builds a new one on the new
    // widget. A frame already on the right widget is kept.
    void Show(QWidget* now)
    {
        const bool framed = keyboardMode && now && now->isVisible() && TakesFrame(now);
        if (frame && (!framed || frame->parentWidget() != now)) {
            frame->parentWidget()->removeEventFilter(frame);
            delete frame.data();
        }
        if (framed && !frame) {
            frame = new FocusFrame(now);
            frame->show();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // A modifier pressed alone does not start keyboard mode, so Ctrl held for a mouse
            // click brings up no frame.
            if (!keyboardMode && key->key() != Qt::Key_Shift && key->key() != Qt::Key_Control
                && key->key() != Qt::Key_Alt) {
                keyboardMode = true;
                Show(QApplication::focusWidget());
            }
            if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
                return false;
            // The application filter sees the key for other receivers too, so only its delivery to
            // the focused button counts.
            auto* button = qobject_cast<QAbstractButton*>(watched);
            if (!button || !button->hasFocus() || !button->isVisible() || !button->isEnabled()
                || !InRing(button->window()))
                return false;
            // A held key clicks once; its repeats are swallowed. The button is not used after
            // click, whose slots may destroy it.
            if (!key->isAutoRepeat())
                button->click();
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (keyboardMode) {
                keyboardMode = false;
                Show(nullptr);
            }
            return false;
        default: return false;
        }
    }
};

Keyboard* g_keyboard = nullptr;

Keyboard& Instance()
{
    if (!g_keyboard)
        g_keyboard = new Keyboard; // lives as long as the process
    return *g_keyboard;
}

bool IsStop(QWidget* w, const QWidget* window)
{
    // Strong and wheel focus contain the Tab bit, click focus does not. A widget with a focus
    // proxy is left out, since the proxy takes the focus.
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->window() == window
           && w->isVisible() && w->isEnabled();
}

// Whether W lies under one of the parts of its window other than the window.
bool UnderOtherPart(const QWidget* w, const QWidget* window)
{
    for (const QPointer<QWidget>& part : Instance().parts)
        if (part && part != window && part->window() == window && part->isAncestorOf(w))
            return true;
    return false;
}

} // namespace

void Install()
{
    Instance();
}

void SetRing(const QList<QWidget*>& parts)
{
    Keyboard& k = Instance();
    k.parts.clear();
    for (QWidget* part : parts)
        k.parts << part;
}

QList<QWidget*> Stops()
{
    QList<QWidget*> stops;
    for (const QPointer<QWidget>& part : Instance().parts) {
        if (!part || !part->isVisible())
            continue;
        QWidget* window = part->window();
        // The focus chain is circular, so the walk ends when it is back at the window.
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
            if (!IsStop(w, window))
                continue;
            // A window listed together with one of its panels leaves the panel's stops to the
            // panel, so none is counted twice.
            if (part == window ? !UnderOtherPart(w, window) : part->isAncestorOf(w))
                stops << w;
        }
    }
    return stops;
}

bool Step(QWidget* window, bool next)
{
    if (!g_keyboard || !window || !Instance().InRing(window))
        return false;
    const QList<QWidget*> stops = Stops();
    if (stops.isEmpty())
        return false;
    QWidget* current = window->focusWidget();
    int at = stops.indexOf(current);
    if (at < 0 && current && current != window)
        return false;
    if (at < 0) {
        // Nothing has the focus yet: from the window's first stop on (or its
        // last one back).
        for (int i = 0; i < stops.size(); ++i) {
            // Going back with 5 stops, i = 0 looks at index 4 first.
            const int index = next ? i : int(stops.size()) - 1 - i;
            if (stops[index]->window() == window) {
                at = index;
                break;
            }
        }
        if (at < 0)
            at = next ? 0 : int(stops.size()) - 1;
    } else {
        // Adding size - 1 steps back without a negative remainder: from 0 of 5, (0 + 4) % 5 = 4.
        at = (at + (next ? 1 : int(stops.size()) - 1)) % int(stops.size());
    }
    QWidget* target = stops[at];
    // The target may lie in another window of the ring, which must become active for the keys to
    // reach it.
    if (target->window() != window || !window->isActiveWindow())
        target->window()->activateWindow();
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QWidget* FramedWidget()
{
    return g_keyboard && g_keyboard->frame ? g_keyboard->frame->parentWidget() : nullptr;
}

} // namespace KeyboardFocus
