#pragma once
// How assistive technology (and UI tests driving it) sees the program's push
// buttons and lists of tiles, where Qt's own view of them is wrong for this
// program.
//
// Many of our push buttons are checkable for reasons of their own: the answer
// buttons of a dialog keep the answer in their check state (the caller asks
// which one is checked after exec()), and tiles and navigation options show
// by it that they are chosen. Qt reports every checkable push button as a
// check box whose Toggle action flips the state without a click, so the page
// that listens to clicked() never learns of it. With InstallAccessibleControls()
// every push button reports itself as a push button whose Press action clicks
// it, as the mouse does:
//  - a plain or checkable button: "push button"; a checkable one also has the
//    checkable and (when chosen) checked states;
//  - an answer button (MakeAnswerButton): "push button" without check states;
//  - a check mark (MarkCheckMark, the small tick of a tile): "check box" whose
//    Toggle action clicks it;
//  - a button with a menu: its own menu action, as Qt has it, and the menu
//    as its child while the menu shows.
// Names: the accessible name, else the button's text without '&', else (a
// tile) the texts of the labels it is made of, joined by ", "; a check mark
// without a name of its own reads "Select <name of the tile it sits on>".
//
// An item view whose items are widgets (tiles placed with setItemWidget) is
// shown, once marked with ExposeItemWidgets, as a list of those widgets: Qt's
// own view of an item view offers only its items (here without text) and
// leaves the widgets on them out of reach.
//
// The program installs this once at start, before its first window; tests
// that look at these controls install it as well. Installing twice is
// harmless.
class QAbstractButton;
class QAbstractItemView;
class QPushButton;

void InstallAccessibleControls();

// Makes a push button an answer button: checkable, its check state recording
// that the dialog ended with it, which assistive technology is not told.
void MakeAnswerButton(QPushButton* button);

// Makes a checkable push button report itself as a check box.
void MarkCheckMark(QAbstractButton* button);

// Shows assistive technology the widgets on the view's items instead of the
// items; once, before the view is first shown.
void ExposeItemWidgets(QAbstractItemView* view);
