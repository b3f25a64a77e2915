#pragma once
// Plain stand-ins for the floating navigation panel and the floating action
// bar, frameless tool windows owned by the main window, until the home
// pages' own panel and bar take their place. They offer what the main window
// asks of them: options that report the page chosen, an action mode, a
// progress form and a collapsed form.
#include <QFrame>
#include <QColor>
#include <QHash>
#include <cstdint>

class QAbstractButton;
class QButtonGroup;
class QProgressBar;
class QPushButton;

class ShellNavigationPanel : public QFrame {
    Q_OBJECT
public:
    explicit ShellNavigationPanel(QWidget* parent);

    QAbstractButton* OptionButton(uint32_t page) const { return m_options.value(page); }
    void EnableOptions();
    void DisableOptions();
    bool OptionsEnabled() const { return m_enabled; }
    void SetBackgroundSheet(const QString& sheet);
    void ApplyTextPalette();

signals:
    void OptionChosen(uint32_t page);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QHash<uint32_t, QAbstractButton*> m_options;
    QButtonGroup* m_group = nullptr;
    bool m_enabled = true;
};

class ShellActionBar : public QFrame {
    Q_OBJECT
public:
    explicit ShellActionBar(QWidget* parent);

    QPushButton* RoundButton() const { return m_round; }
    QProgressBar* ProgressFrame() const { return m_progress; }

    // The colour behind the round button's corners: the window's below it.
    void SetBackdrop(const QColor& colour);
    void SetActionId(int mode); // on the round action button
    int ActionId() const { return m_actionId; }
    void SetMode(int mode);
    int GetMode() const { return m_mode; }
    void SetProgressMode(int kind, int page);
    int ProgressKind() const { return m_progressKind; }
    int ProgressPage() const { return m_progressPage; }
    // No action on the page: the bar and its button shrink to these sizes.
    void Collapse(const QSize& bar, const QSize& button);
    bool IsCollapsed() const { return m_collapsed; }

signals:
    void ActionClicked(int mode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Expand();
    void Retranslate();

    QPushButton* m_round = nullptr;
    QProgressBar* m_progress = nullptr;
    int m_actionId = 0;
    int m_mode = 0;
    int m_progressKind = 0;
    int m_progressPage = 0;
    bool m_collapsed = false;
};
