#pragma once
// What assistive technology sees of a gallery page: every control a person
// can act on (one with an action other than taking the focus, or of a role
// that acts: buttons, check boxes, fields, lists, trees, tabs, sliders, menu
// items) has a name; so has every window and dialog. A gallery page is one
// state of a window: what it hides shows on another page, where it is walked.
// An item view exposes every column of its model: a column it hides has a
// name of its own for assistive technology (Qt::AccessibleTextRole) instead
// of its internal header, and a column it shows under a header has a name.
// The parts of a combo box (its field and popup list) are read as the combo
// box. A view whose items carry widgets (tiles) shows those widgets, which
// are walked: where it shows only its items, the tiles are out of reach.
#include <QStringList>

class QWidget;

// The faults of a shown page and of every window that lives in it (floating
// panels, popups, menus, dialogs parented to it), which its own tree leaves
// out; none when every control has its name.
QStringList UnnamedControlsOf(QWidget* page);
