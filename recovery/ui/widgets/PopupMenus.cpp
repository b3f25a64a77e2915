/*
 * Picks menu style sheets from the theme and page, and corrects where the menus appear. An empty
 * sheet text means "keep the present sheet", which ApplyPageColours honours. The showEvent
 * overrides let QMenu handle the event first and then shift the menu from the position it has.
 * Owners are held in QPointer, so a deleted owner reads as null.
 */
#include "recovery/ui/widgets/PopupMenus.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/MenuTables.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

using namespace MenuTables;

int (*PopupMenu::pfnScanProgressTaskPageId)() = nullptr;

QString ResultMenuSheet(int theme, bool subMenu)
{
    const ResultMenuColours* c = ResultMenuColoursFor(theme);
    if (!c)
        return QString();
    // The values go into one arg call, so they are put in together and a value is not searched for
    // further place markers.
    return QString::fromLatin1(kResultMenuTemplate)
        .arg(QLatin1String(c->background), QLatin1String(c->text), QLatin1String(c->border),
             QLatin1String(c->spacing), QLatin1String(c->selected), QLatin1String(c->disabledBackground),
             QLatin1String(subMenu ? kSubItemPadding : kItemPadding));
}

QString PopupMenuSheet(int theme, int pageId, bool mainWindowExists, int taskPageId)
{
    for (const PlainPopupColours& c : kPlainPopupColours)
        if (c.theme == theme)
            return QString::fromLatin1(kPopupPlainTemplate)
                .arg(QLatin1String(c.background), QLatin1String(c.text));
    if (theme != 3)
        return QString();
    // Page 11 with task 6 gives #796FAB; with a task that has no row, such as 0, it gives #4D859B.
    const char* background = mainWindowExists ? PageMenuBackground(pageId, taskPageId) : kDefaultMenuBackground;
    if (!background)
        return QString();
    // The family follows from the background text, not the page: page 17 gives #347A76 and so the
    // teal text #BEE6E4, while #796FAB matches no family and takes the standard one.
    const MenuFamily& family = FamilyOf(background);
    return QString::fromLatin1(kPopupVibrantTemplate)
        .arg(QLatin1String(background), QLatin1String(family.text), QLatin1String(family.border),
             QLatin1String(family.disabledText));
}

// ---- PopupMenu ------------------------------------------------------------

PopupMenu::PopupMenu(QWidget* owner, int pageId, QWidget* parent) : QMenu(parent), m_owner(owner)
{
    setMouseTracking(true);
    ApplyPageColours(pageId);
    connect(this, &QMenu::aboutToShow, this, &PopupMenu::OnRaised);
    connect(this, &QMenu::aboutToHide, this, &PopupMenu::OnRaised);
}

void PopupMenu::ApplyPageColours(int pageId)
{
    // The hook is asked for page 11 only; without one the task is 0.
    const int task = pageId == kScanProgressPage && pfnScanProgressTaskPageId ? pfnScanProgressTaskPageId() : 0;
    const QString sheet = PopupMenuSheet(gApp.nThemeCode, pageId, gApp.pMainWindow != nullptr, task);
    // Setting an empty text would remove the present sheet, so it is skipped.
    if (!sheet.isEmpty())
        setStyleSheet(sheet);
}

void PopupMenu::OnRaised()
{
    emit EventMenuShow();
}

void PopupMenu::showEvent(QShowEvent* event)
{
    QMenu::showEvent(event);
    move(x() - 5, y() + 10);
}

// ---- CustomPopupMenu ----------------------------------------------------------

namespace {
void MakeTransparentPopup(QMenu* menu)
{
    menu->setMouseTracking(true);
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint);
    menu->setStyleSheet(QStringLiteral("background:transparent;"));
    menu->setAttribute(Qt::WA_TranslucentBackground);
}
} // namespace

CustomPopupMenu::CustomPopupMenu(QWidget* owner, QWidget* parent) : QMenu(parent), m_owner(owner)
{
    MakeTransparentPopup(this);
}

void CustomPopupMenu::showEvent(QShowEvent* event)
{
    QMenu::showEvent(event);
    const int ownerHeight = m_owner ? m_owner->height() : 0;
    // With y at 300 and an owner 40 high the menu moves to 280; without an owner it would move to
    // 320.
    move(x(), y() - ownerHeight + 20);
}

void CustomPopupMenu::hideEvent(QHideEvent* event)
{
    QMenu::hideEvent(event);
    event->accept();
    emit MenuHide();
}

// ---- DriveInfoPopupMenu -------------------------------------------------------

DriveInfoPopupMenu::DriveInfoPopupMenu(QWidget* owner, QWidget* parent) : QMenu(parent), m_owner(owner)
{
    MakeTransparentPopup(this);
    // Named as the details it shows, for assistive technology.
    setAccessibleName(QCoreApplication::translate("DriveInfoWidgetAction", "Drive details"));
    // The slot shares its name with the signal that carries the drive number; qOverload picks the
    // one without arguments.
    connect(this, &QMenu::aboutToShow, this, qOverload<>(&DriveInfoPopupMenu::OnAboutToShow));
}

void DriveInfoPopupMenu::OnAboutToShow()
{
    QWidget* focus = QApplication::focusWidget();
    // Runs before the menu is on screen. A focus widget inside the menu does not count as the
    // opener, since keyPressEvent hands Tab back to this widget after closing.
    m_opener = focus && focus != this && !isAncestorOf(focus) ? focus : nullptr;
    emit OnAboutToShow(m_driveNumber);
}

void DriveInfoPopupMenu::showEvent(QShowEvent* event)
{
    QMenu::showEvent(event);
    const int ownerHeight = m_owner ? m_owner->height() : 0;
    // From (600, 400) with an owner 60 high the menu goes to (350, 428).
    move(x() - 250, y() - 32 + ownerHeight);
}

void DriveInfoPopupMenu::hideEvent(QHideEvent* event)
{
    // Accepted; nothing else (the base would also emit aboutToHide, which the
    // page does not use for this menu).
    QMenu::hideEvent(event);
    event->accept();
}

void DriveInfoPopupMenu::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        QMenu::keyPressEvent(event);
        return;
    }
    // The details hold nothing to act on: Tab and Shift+Tab close them and
    // go on from the control that opened them (a menu would keep the keys
    // and do nothing with them).
    event->accept();
    // Going back may arrive as Backtab or as Tab with Shift held; both are sent on as Backtab with
    // Shift.
    const bool back = key == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
    // The menu closes before the key is passed on, so the key moves the focus in the page and not
    // in an open popup.
    hide();
    QWidget* from = m_opener && m_opener->isVisible() ? m_opener.data() : nullptr;
    // If the opener is gone or hidden, the owner's window gets the key instead.
    if (!from && m_owner)
        from = m_owner->window();
    if (!from)
        return;
    QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(from, &tab);
}

#include "moc_PopupMenus.cpp"
