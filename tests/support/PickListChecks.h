#pragma once
// The check of the combo boxes one only picks from (MakePickListCombo) as a
// user drives them in a shown, active window: a press on the text opens the
// list, a row picked in it closes it, a press on the arrow
// opens it too, the box takes the focus by Tab and opens by F4, and Escape
// closes the list leaving no popup that would take the next clicks.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

// What went wrong, empty when the box behaves.
inline QString PickListComboFault(QComboBox* box)
{
    QAbstractItemView* view = box->view();
    if (box->count() < 2)
        return QStringLiteral("fewer than two rows");
    // Clicks go to the window as the window system gives them: an open
    // popup takes the release of the press that opened it.
    QWidget* top = box->window();
    QWindow* window = top->windowHandle();
    const auto click = [&](const QPoint& at) {
        const QPoint inWindow = window->mapFromGlobal(box->mapToGlobal(at));
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow);
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow);
    };
    QSignalSpy activated(box, qOverload<int>(&QComboBox::activated));
    click(box->rect().center());
    if (!view->isVisible())
        return QStringLiteral("a press on the text opens no list");
    // A row picked (by the keys: the list ignores a release that comes
    // sooner than a double click could after it opened).
    const int row = box->currentIndex() + 1 < box->count() ? box->currentIndex() + 1 : box->currentIndex() - 1;
    QTest::keyClick(view, row > box->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    if (view->isVisible())
        return QStringLiteral("picking a row leaves the list open");
    if (box->currentIndex() != row || activated.count() != 1)
        return QStringLiteral("picking row %1 picks row %2").arg(row).arg(box->currentIndex());
    click(QPoint(box->width() - 3, box->height() / 2));
    if (!view->isVisible())
        return QStringLiteral("a press on the arrow opens no list");
    QTest::keyClick(view, Qt::Key_Escape);
    if (view->isVisible() || QApplication::activePopupWidget())
        return QStringLiteral("Escape leaves a popup open");
    if (!(box->focusPolicy() & Qt::TabFocus))
        return QStringLiteral("no keyboard focus");
    box->setFocus(Qt::TabFocusReason);
    if (!box->hasFocus())
        return QStringLiteral("the focus does not stay");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    if (!view->isVisible())
        return QStringLiteral("F4 opens no list");
    QTest::keyClick(view, Qt::Key_Escape);
    if (view->isVisible() || QApplication::activePopupWidget())
        return QStringLiteral("Escape leaves a popup open");
    return QString();
}
