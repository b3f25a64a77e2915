#include "recovery/ui/dialogs/WindowShape.h"

#include "platform/gui/Screen.h"

#include <QBitmap>
#include <QChildEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace WindowShape {

namespace {

std::optional<bool> g_forced;

const char kKeeperName[] = "WindowShapeKeeper";

// Shapes WINDOW by what its children draw; FORCE gives the shape to the
// window system again although the widget holds it already (a native
// window made anew, as a change of the window's flags makes it, starts
// without one).
void Fit(QWidget* window, bool force);

// Lives under the shaped window and refits it, once per turn of the event
// loop, after a change of the window's size or of a child's geometry or
// visibility (the action bar's modes show, hide and size its buttons), and
// after its native window was made anew.
class Keeper : public QObject {
public:
    explicit Keeper(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(kKeeperName));
        Watch(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                Watch(child);
            Later();
            break;
        case QEvent::WinIdChange:
            if (watched == m_window) {
                m_force = true;
                Later();
            }
            break;
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (watched != m_window || event->type() != QEvent::Move)
                Later();
            break;
        default: break;
        }
        return false;
    }

private:
    void Watch(QWidget* w)
    {
        w->installEventFilter(this);
        for (QObject* child : w->children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                if (!widget->isWindow())
                    Watch(widget);
    }

    void Later()
    {
        if (m_due)
            return;
        m_due = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_due = false;
                const bool force = m_force;
                m_force = false;
                if (m_window)
                    Fit(m_window, force);
            },
            Qt::QueuedConnection);
    }

    QPointer<QWidget> m_window;
    bool m_due = false;
    bool m_force = false;
};

void Fit(QWidget* window, bool force)
{
    // Only a window that shows: drawn before, it would be laid out before
    // its owner gives it its size (it is fitted when it shows).
    if (!IsShaped(window) || !window->isVisible() || window->size().isEmpty())
        return;
    // What the children draw on a see-through ground (the window's own
    // ground and its mask left out; the children's masks clip them): where
    // it is at least half opaque is the shape.
    QImage drawn(window->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    window->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    const QRegion shape(QBitmap::fromImage(drawn.createAlphaMask(Qt::ThresholdAlphaDither)));
    if (force)
        window->clearMask();
    if (shape.isEmpty())
        window->clearMask();
    else if (force || window->mask() != shape)
        window->setMask(shape);
}

} // namespace

bool SeeThrough()
{
    if (g_forced)
        return *g_forced;
    static const bool composited = QGuiApplication::platformName() != QLatin1String("xcb")
                                   || platform::CompositingManagerOnX11() != 0;
    return composited;
}

void SetSeeThroughForTests(std::optional<bool> seeThrough)
{
    g_forced = seeThrough;
}

void MakeSeeThrough(QWidget* window)
{
    if (SeeThrough()) {
        window->setAttribute(Qt::WA_TranslucentBackground);
        return;
    }
    window->setAttribute(Qt::WA_TranslucentBackground, false);
    if (!IsShaped(window))
        new Keeper(window);
    Refit(window);
}

bool IsShaped(const QWidget* window)
{
    return window->findChild<QObject*>(QLatin1String(kKeeperName), Qt::FindDirectChildrenOnly) != nullptr;
}

void Refit(QWidget* window)
{
    Fit(window, false);
}

} // namespace WindowShape
