#pragma once
// What the end-to-end tests share: the main window started as the program
// starts it (no animations, floating panels set up), the widget of one of
// its pages, and the texts of a message box.
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"

#include <QLabel>
#include <QStringList>
#include <QTextEdit>
#include <memory>

namespace e2etest {

inline std::unique_ptr<MainWindow> StartMainWindow()
{
    MainWindow::SetAnimationDuration(0);
    auto window = std::make_unique<MainWindow>();
    window->show();
    window->SetupFloatingPanels();
    window->FinishTransitions();
    return window;
}

// The page widget of type Page on the main window's page `id`.
template <typename Page>
Page* PageOf(const std::unique_ptr<MainWindow>& window, int id)
{
    ShellPage* shell = window ? window->Page(id) : nullptr;
    return shell ? shell->findChild<Page*>() : nullptr;
}

// The texts of a message box: its labels, then its text areas.
inline QStringList BoxTexts(const QWidget* box)
{
    QStringList texts;
    for (const QLabel* l : box->findChildren<QLabel*>())
        texts << l->text();
    for (const QTextEdit* e : box->findChildren<QTextEdit*>())
        texts << e->toPlainText();
    return texts;
}

} // namespace e2etest
