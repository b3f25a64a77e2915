#pragma once
// Keyboard use of the main window and the two tool windows that float beside
// it (the navigation panel and the action bar). Tab and Shift+Tab walk the
// controls of all three as one window, in reading order: a ring of parts,
// each a widget whose Tab stops (in its window's focus chain) follow those of
// the part before. Return and Enter press the push button that has the focus
// in a window of the ring, as Space does. The button, combo box, list, field
// or slider that the keyboard moved to shows a frame in the theme's focus
// colour, lined inside in a contrast colour, until the mouse is pressed; a
// mouse user sees the pages as before.
#include <QList>

class QWidget;

namespace KeyboardFocus {

struct Rgb {
    unsigned char r, g, b;
};

// The focus frame's colour by theme code (GlobalApp::nThemeCode); an unknown
// theme draws none.
inline constexpr Rgb kFrameColour[] = {{0, 0, 0}, {0x00, 0x5F, 0xB8}, {0x4C, 0xC2, 0xFF}, {0xFF, 0xC8, 0x2E}};
// Its pen width in unscaled pixels.
inline constexpr int kFrameWidth = 2;
// The line drawn just inside it, of the colour that stands out most from
// the frame's (white or black), and its width in unscaled pixels.
inline constexpr Rgb kFrameInnerColour[] = {{0, 0, 0}, {0xFF, 0xFF, 0xFF}, {0, 0, 0}, {0, 0, 0}};
inline constexpr int kFrameInnerWidth = 1;

// Makes the ring: the parts in reading order. A part that is a window takes
// the stops of that window that no other part holds. Starts the focus frame
// and the Return press (once per process).
void SetRing(const QList<QWidget*>& parts);
// The Tab stops of the ring now, in the order Tab visits them: enabled,
// showing, with Tab focus, in a window that shows.
QList<QWidget*> Stops();
// One stop on from the focus widget of WINDOW (back when NEXT is false),
// into the next window of the ring where the stops of this one end. False
// when WINDOW is no window of the ring, or its focus lies on no stop: Qt's
// own step applies then.
bool Step(QWidget* window, bool next);
// Starts the focus frame and the Return press without a ring (dialogs of a
// window that has none); once per process.
void Install();
// The widget that shows the focus frame now; null when none shows.
QWidget* FramedWidget();

} // namespace KeyboardFocus
