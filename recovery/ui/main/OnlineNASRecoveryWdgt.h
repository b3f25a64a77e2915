#pragma once
// Main-window page 20, Recover NAS Online: a heading only. The volumes of
// network storage disks are found by the drive-list builder and offered
// among the ordinary sources; nothing of that passes through this page.
#include <QMainWindow>

class QLabel;

class OnlineNASRecoveryWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit OnlineNASRecoveryWdgt(QWidget* parent = nullptr);

    // The heading's colour for the theme (the window's layout step).
    void ApplyPalette();

    QLabel* m_pHeadingLabel = nullptr;
    // Shown only in the window's maximized layout.
    QLabel* m_pSpacerLabel = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildPage();
};
