#include "recovery/ui/dialogs/AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

const char kKindProperty[] = "accessibleButtonKind";

enum class Kind { Push = 0, Answer = 1, CheckMark = 2, ItemWidgets = 3 };

Kind KindOf(const QObject* button)
{
    return Kind(button->property(kKindProperty).toInt());
}

// A text without its mnemonic marks: "&Save" reads "Save", "&&" reads "&".
QString WithoutMnemonics(QString text)
{
    for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char('&'))
            text.remove(i, 1); // the character after it stays and is skipped
    return text;
}

// The texts of the labels a composite button (a tile) is made of, in their
// order, as assistive technology reads each label; labels hidden in the
// button and those of another button inside it are left out.
QString NameFromLabels(const QAbstractButton* button)
{
    QStringList texts;
    for (QLabel* label : button->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(button))
            continue;
        const QWidget* owner = label->parentWidget();
        while (owner != button && !qobject_cast<const QAbstractButton*>(owner))
            owner = owner->parentWidget();
        if (owner != button)
            continue;
        const QString text = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).simplified();
        if (!text.isEmpty())
            texts << text;
    }
    return texts.join(QStringLiteral(", "));
}

// The push button a check mark sits on, if any.
QAbstractButton* ButtonUnder(const QWidget* checkMark)
{
    for (QWidget* w = checkMark->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button;
    return nullptr;
}

class PushButtonInterface : public QAccessibleWidget {
public:
    explicit PushButtonInterface(QPushButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    QAccessible::Role role() const override
    {
        if (Button()->menu())
            return QAccessible::ButtonMenu;
        if (Button()->isCheckable() && KindOf(Button()) == Kind::CheckMark)
            return QAccessible::CheckBox;
        return QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QPushButton* button = Button();
        if (button->isCheckable() && KindOf(button) != Kind::Answer) {
            state.checkable = true;
            state.checked = button->isChecked();
        }
        state.pressed = button->isDown();
        state.defaultButton = button->isDefault();
        state.hasPopup = button->menu() != nullptr;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            QString name = widget()->accessibleName();
            if (name.isEmpty())
                name = WithoutMnemonics(Button()->text());
            if (name.isEmpty() && KindOf(Button()) == Kind::CheckMark) {
                if (QAbstractButton* tile = ButtonUnder(Button())) {
                    const QString tileName = QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name);
                    if (!tileName.isEmpty())
                        name = QCoreApplication::translate("AccessibleControls", "Select %1").arg(tileName);
                }
            } else if (name.isEmpty()) {
                name = NameFromLabels(Button());
            }
            if (!name.isEmpty())
                return name;
        }
        return QAccessibleWidget::text(t);
    }

    // The menu of a menu button, while it shows, is its last child: Qt
    // leaves popups out of the application's windows, so that its items
    // were nowhere to be found from the window they open in.
    int childCount() const override { return QAccessibleWidget::childCount() + (ShownMenu() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        QMenu* menu = ShownMenu();
        if (menu && index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(menu);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        QMenu* menu = ShownMenu();
        if (menu && child && child->object() == menu)
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled()) {
            if (Button()->menu())
                names << showMenuAction();
            else
                names << (role() == QAccessible::CheckBox ? toggleAction() : pressAction());
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        QPushButton* button = Button();
        if (!button->isEnabled())
            return;
        if (action == showMenuAction() && button->menu()) {
            button->showMenu();
        } else if (action == pressAction() || action == toggleAction()) {
            // A click as the mouse makes it (the check state flips and
            // clicked() reaches the page), from the event loop, so that the
            // caller is answered before a dialog the click opens runs.
            QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if ((action == pressAction() || action == toggleAction()) && !Button()->shortcut().isEmpty())
            return {Button()->shortcut().toString()};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }
    QMenu* ShownMenu() const
    {
        QMenu* menu = Button()->menu();
        return menu && menu->isVisible() ? menu : nullptr;
    }
};

QAccessibleInterface* ControlsFactory(const QString&, QObject* object)
{
    // Asked before Qt's own factory, with the most derived class first.
    if (auto* button = qobject_cast<QPushButton*>(object))
        return new PushButtonInterface(button);
    // A list of tiles: the widget tree under it (its viewport and the tiles).
    if (auto* view = qobject_cast<QAbstractItemView*>(object))
        if (KindOf(view) == Kind::ItemWidgets)
            return new QAccessibleWidget(view, QAccessible::List);
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ControlsFactory);
}

void MakeAnswerButton(QPushButton* button)
{
    button->setCheckable(true);
    button->setProperty(kKindProperty, int(Kind::Answer));
}

void MarkCheckMark(QAbstractButton* button)
{
    button->setProperty(kKindProperty, int(Kind::CheckMark));
}

void ExposeItemWidgets(QAbstractItemView* view)
{
    view->setProperty(kKindProperty, int(Kind::ItemWidgets));
    // With assistive technology listening, the view's construction already
    // asked for (and kept) Qt's interface of an item view: drop it, so that
    // the next question gets the list of widgets.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(view)));
}
