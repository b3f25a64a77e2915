#pragma once
// The frame of a page in the main window's page area: the page's content
// 260 pixels (at the UI scale) from the left edge and 40 from the right,
// after a spacer label that the window shows only while it is maximized, on
// a translucent background label that is the page's central widget.
#include <QList>

class QGridLayout;
class QLabel;
class QMainWindow;

namespace pageframe {

// The page's window before its content is made: named name unless it has a
// name already, 1050 x 553 and never smaller, without a title.
void Open(QMainWindow* page, const char* name);

struct Look {
    const char* backgroundName; // the background label's object name; none when null
    bool stretchContent;        // the content's column takes the spare width
};
inline constexpr Look kPlain{"BackgroundLabel", false};

struct Parts {
    QLabel* spacer;     // hidden
    QLabel* background; // the page's central widget
};

// Puts content in page's frame; the grids (content's own ones) lose their
// margins and spacing, as content and the frame's grid do.
Parts Frame(QMainWindow* page, QGridLayout* content, const QList<QGridLayout*>& grids = {},
            const Look& look = kPlain);

} // namespace pageframe
