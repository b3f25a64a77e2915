// Walking a window by the keyboard as its user does: key presses (Qt Test key
// events) delivered where the focus is, and the controls the focus visits.
#pragma once

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace AgTest {

// The widget a key press reaches now: the focus widget, else the active window.
inline QWidget* KeyTarget()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : QApplication::activeWindow();
}

// One key press where the focus is.
inline void PressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* target = KeyTarget())
        QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The name a test reads for a focused control: its accessible name, else its
// text, else its object name.
inline QString StopName(const QWidget* w)
{
    if (!w)
        return QString();
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    const QVariant text = w->property("text");
    if (text.isValid() && !text.toString().isEmpty())
        return text.toString();
    return w->objectName();
}

// Presses KEY (Tab, or Shift+Tab with BACK) until the focus comes back to
// where the first press took it, at most LIMIT times; the stops in the order
// visited; the focus is then on the first of them again. A ring that never
// closes (a trap) gives LIMIT stops.
inline QList<QWidget*> TabRing(bool back = false, int limit = 60)
{
    QList<QWidget*> stops;
    for (int i = 0; i < limit; ++i) {
        PressKey(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        if (!stops.isEmpty() && now == stops.first())
            break;
        stops << now;
    }
    return stops;
}

inline QStringList StopNames(const QList<QWidget*>& stops)
{
    QStringList names;
    for (const QWidget* w : stops)
        names << StopName(w);
    return names;
}

// Shift+Tab from each stop of RING (as TabRing gives it) goes back to the
// stop before it, round the ring; empty when it does, else where it went
// instead.
inline QString BacktabRetraces(const QList<QWidget*>& ring)
{
    for (int i = 0; i < ring.size(); ++i) {
        QWidget* from = ring.at(i);
        QWidget* before = ring.at((i + ring.size() - 1) % ring.size());
        from->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* now = QApplication::focusWidget();
        if (now != before)
            return QStringLiteral("Shift+Tab from %1 goes to %2, not to %3")
                .arg(StopName(from), now ? StopName(now) : QStringLiteral("nothing"), StopName(before));
    }
    return QString();
}

} // namespace AgTest
