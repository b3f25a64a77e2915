// Finding and pressing controls as assistive technology does: by walking the
// accessible children from a window and calling their actions.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>

#include <functional>

namespace AgTest {

// Breadth first from ROOT: the first interface of ROLE whose name passes NAMED.
inline QAccessibleInterface* FindAccessible(QAccessibleInterface* root, QAccessible::Role role,
                                            const std::function<bool(const QString&)>& named)
{
    QList<QAccessibleInterface*> queue{root};
    while (!queue.isEmpty()) {
        QAccessibleInterface* at = queue.takeFirst();
        if (!at || !at->isValid())
            continue;
        if (at->role() == role && named(at->text(QAccessible::Name)))
            return at;
        for (int i = 0; i < at->childCount(); ++i)
            queue << at->child(i);
    }
    return nullptr;
}

inline QAccessibleInterface* NamedAccessible(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    return FindAccessible(root, role, [&name](const QString& n) { return n == name; });
}

inline QAccessibleInterface* AccessibleStarting(QAccessibleInterface* root, QAccessible::Role role,
                                                const QString& start)
{
    return FindAccessible(root, role, [&start](const QString& n) { return n.startsWith(start); });
}

// Calls ACTION of IFACE when it offers it; false when it does not.
inline bool DoAccessibleAction(QAccessibleInterface* iface, const QString& action)
{
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

} // namespace AgTest
