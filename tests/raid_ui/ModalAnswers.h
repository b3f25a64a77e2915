#pragma once
// Answers the modal windows of a test while it lives: every 5 ms it looks
// at the active modal window and hands each one, once, to the test's
// handler (which clicks a button or closes it). A window still on show
// after its answer is never answered twice, and windows the handler does
// not take (it returns false) are left alone: the RAID dialogs are
// application-modal windows that stay up.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class ModalAnswers : public QObject {
public:
    explicit ModalAnswers(std::function<bool(QWidget*)> handler) : m_handler(std::move(handler))
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswers::Look);
        m_timer.start(5);
    }

private:
    void Look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        for (const QPointer<QWidget>& w : m_answered)
            if (w == modal)
                return;
        if (m_handler(modal))
            m_answered << modal;
    }

    std::function<bool(QWidget*)> m_handler;
    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered;
};
