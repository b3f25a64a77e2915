/*
 * Fills and runs modal message boxes, raises the floating windows, and lets a worker thread put a
 * question to the user. The Show functions create a box on the stack, centre it, fill it and block
 * in exec() until it closes. The Fill functions do the text alone and can be used on a box the
 * caller runs. Widgets may be touched on the user-interface thread only, so a worker thread has to
 * go through AskOnUiThread, which carries a callback over and waits for its answer.
 */
#include "recovery/ui/dialogs/MessageShortcuts.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QThread>
#include <QRect>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include <condition_variable>
#include <mutex>

namespace {

// The format is passed with each inserted text, so the bold of a heading does not carry over into
// the body after it.
QTextCharFormat RobotoFormat(int points, bool bold)
{
    QTextCharFormat format;
    format.setFontFamily(QStringLiteral("Roboto"));
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// Has to run before any text goes in, since it clears the document. The left alignment is set on
// the first paragraph, and paragraphs that a cursor splits off from it inherit it.
void PrepareTextArea(MessageBoxBase& box, Qt::Alignment vertical)
{
    box.textEdit->clear();
    box.textEdit->setAlignment(Qt::AlignLeft);
    box.SetTextVerticalAlignment(vertical);
}

} // namespace

void ShowMediumMessageCompact(uint32_t iconKind, const QString& title, const QString& heading,
                              const QString& body, int spacing, const QRect& rect, QWidget* parent)
{
    ExtendedMediumMessageDlg box(PageTheme::CurrentPageId(), int(iconKind), parent);
    CenterWidgetInRect(&box, rect);
    PrepareTextArea(box, Qt::AlignTop);
    box.SetTitle(title);

    QTextCursor cursor(box.textEdit->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(heading, RobotoFormat(11, true));
    cursor.insertBlock();
    // With spacing 1 the body starts in the paragraph right after the heading; with 2 or more, one
    // empty paragraph lies between them. A spacing of 5 looks the same as 2.
    if (spacing > 1)
        cursor.insertBlock();
    cursor.insertText(body, RobotoFormat(10, false));
    box.exec();
}

// Replaces whatever text the box held, so it can be called again on the same box. It does not show
// the box.
void FillMediumMessage(ExtendedMediumMessageDlg& box, const QString& title, const QString& heading,
                       const QString& body)
{
    PrepareTextArea(box, Qt::AlignVCenter);
    box.SetTitle(title);

    QTextCursor cursor(box.textEdit->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertBlock();
    cursor.insertText(heading, RobotoFormat(11, true));
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(body, RobotoFormat(10, false));
}

void ShowMediumMessage(uint32_t iconKind, const QString& title, const QString& heading, const QString& body,
                       const QRect& rect, QWidget* parent)
{
    ExtendedMediumMessageDlg box(PageTheme::CurrentPageId(), int(iconKind), parent);
    CenterWidgetInRect(&box, rect);
    FillMediumMessage(box, title, heading, body);
    box.exec();
}

void FillSmallMessage(ExtendedSmallMessageDlg& box, const QString& title, const QString& text, int layout)
{
    box.SetTitle(title);
    PrepareTextArea(box, Qt::AlignVCenter);

    QTextCursor cursor(box.textEdit->document());
    cursor.movePosition(QTextCursor::Start);
    const QTextCharFormat format = RobotoFormat(10, false);
    // Layouts 2 and 100 start with an empty paragraph, for example, while 3 and 99 do not.
    if (layout == 100 || layout < 3)
        cursor.insertBlock();
    cursor.insertText(text, format);
    // Both buttons are set each time, so a box filled earlier with layout 100 loses its details
    // button when it is refilled with another layout.
    box.OkButton->setVisible(true);
    box.ViewDetailsButton->setVisible(layout == 100);
}

void ShowSmallMessage(uint32_t iconKind, const QString& title, const QString& text, int layout,
                      const QRect& rect, QWidget* parent)
{
    ExtendedSmallMessageDlg box(PageTheme::CurrentPageId(), int(iconKind), parent);
    CenterWidgetInRect(&box, rect);
    FillSmallMessage(box, title, text, layout);
    box.exec();
}

void RaiseOpenPopups()
{
    // The loop runs over a copy of the list, so a change to the shared list during the loop cannot
    // disturb it. Entries whose widget is gone, is no QWidget or is not visible are skipped.
    const QList<OpenPopupEntry> popups = gApp.lstOpenPopups;
    for (const OpenPopupEntry& entry : popups) {
        auto* widget = qobject_cast<QWidget*>(entry.widget.data());
        if (!widget || !widget->isVisible())
            continue;
        widget->setUpdatesEnabled(false);
        widget->raise();
        widget->setUpdatesEnabled(true);
    }
}

// While a worker waits here, the user-interface thread must keep handling events and must not
// itself wait for that worker, because the queued call is delivered by its event loop.
int AskOnUiThread(const std::function<void(int* answer)>& ask)
{
    int answer = -1;
    QCoreApplication* app = QCoreApplication::instance();
    // On the user-interface thread a wait would block the very event loop that has to deliver the
    // call, so the question is asked directly. The same is done when there is no application
    // object.
    if (!app || QThread::currentThread() == app->thread()) {
        ask(&answer);
        return answer;
    }
    // A queued call and a wait of our own rather than a blocking queued
    // connection: the same hand-over, but the call object is freed on the user
    // interface thread alone (a blocking call drops its last reference on the
    // asking thread) and the answer is passed under a lock.
    std::mutex lock;
    std::condition_variable answered;
    bool done = false;
    QMetaObject::invokeMethod(
        app,
        [&] {
            // The question runs without the lock and writes to a local of its own; the lock is
            // taken just to hand the result over.
            int given = -1;
            ask(&given);
            // Notifying while the lock is held keeps the waiting thread from returning, and so
            // destroying the mutex, the condition and the flag captured by reference, before
            // notify_one has finished.
            std::lock_guard<std::mutex> hold(lock);
            answer = given;
            done = true;
            answered.notify_one();
        },
        Qt::QueuedConnection);
    std::unique_lock<std::mutex> hold(lock);
    // The flag covers a spurious wake-up, and also a call that finished before this wait began.
    answered.wait(hold, [&done] { return done; });
    return answer;
}
