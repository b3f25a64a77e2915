#pragma once
// The program's drop-down menus: PopupMenu (More Options of the title bar and
// the result page's menus, coloured per page under the Vibrant theme),
// CustomPopupMenu (the navigation panel's "More ..." menu beside the panel)
// and DriveInfoPopupMenu (a disk tile's details, filled by the page when it
// is about to show). The placement offsets are plain pixels.
#include <QMenu>
#include <QPointer>
#include <cstdint>

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    PopupMenu(QWidget* owner, int pageId, QWidget* parent = nullptr);

    // The sheet of the current theme in the colours of page pageId; pages
    // without colours of their own (20, 27, 28) and unknown themes keep the
    // sheet as it is. The main window calls it when its page changes.
    void ApplyPageColours(int pageId);

    // Page 11 (the shared scan-progress page) takes the colours of the page
    // its current task belongs to; installed by that page. Null: no task.
    static int (*pfnScanProgressTaskPageId)();

signals:
    void EventMenuShow(); // the menu opens or closes

public slots:
    void OnRaised();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> m_owner;
};

class CustomPopupMenu : public QMenu {
    Q_OBJECT
public:
    CustomPopupMenu(QWidget* owner, QWidget* parent = nullptr);

signals:
    void MenuHide();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> m_owner;
};

class DriveInfoPopupMenu : public QMenu {
    Q_OBJECT
public:
    DriveInfoPopupMenu(QWidget* owner, QWidget* parent = nullptr);

    void SetDriveNumber(uint32_t driveNumber) { m_driveNumber = driveNumber; }
    uint32_t DriveNumber() const { return m_driveNumber; }

signals:
    void OnAboutToShow(uint driveNumber);

public slots:
    void OnAboutToShow();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> m_owner;
    // The control that had the focus as the details opened (their button).
    QPointer<QWidget> m_opener;
    uint32_t m_driveNumber = 0;
};

// The right-click menu sheets of the result views (sub: the tag sub-menu's
// narrower items); empty under an unknown theme.
QString ResultMenuSheet(int theme, bool subMenu);
// PopupMenu's sheet for the theme and page; empty when the sheet is kept.
QString PopupMenuSheet(int theme, int pageId, bool mainWindowExists, int taskPageId);
