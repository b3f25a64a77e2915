#pragma once
// What the Load Case page and the disk image page share: the heading with
// the line under it, the image list with its header, and the Deep Scan
// switch with its caption.
#include <functional>
#include <initializer_list>
#include <utility>

class CustomHeader;
class ImageDeepScanFrame;
class MyTreeWidget;
class QLabel;
class QTreeWidget;
class QWidget;

namespace casepage {

// The page's title (16 points, centred, letting clicks through) and the
// line under it (10 points, wrapped, 30 high), named TitleLabel and
// SubtitleLabel.
struct Heading {
    QLabel* title = nullptr;
    QLabel* subtitle = nullptr;
};
Heading MakeHeading(QWidget* page);
// Their text colours in the theme.
void ApplyHeadingPalette(const Heading& heading);

// A list of that many columns without a frame, its rows of one height in the
// theme's tree sheet, scroll bars as needed, 9 points and elided in the
// middle, the last column stretched; widths are (column, width) before the
// scale, hidden the columns nobody sees. The page tracks the mouse.
struct List {
    MyTreeWidget* tree = nullptr;
    CustomHeader* header = nullptr;
};
List MakeList(QWidget* page, const char* name, int columns, std::initializer_list<std::pair<int, int>> widths,
              std::initializer_list<int> hidden);
// The header row: every column in 10 points, white, left aligned.
void StyleHeaderRow(QTreeWidget* tree, int columns);

// The Deep Scan switch of the page, drawn on; toggled runs when the user
// flips it, and a press on the frame brings the open pop-ups up.
ImageDeepScanFrame* MakeDeepScanFrame(QWidget* page, std::function<void()> toggled);
// The switch on its side (look 0: on, anything else: off) with that side's
// pictures and caption colour.
void ShowDeepScanSide(ImageDeepScanFrame* frame, int look);

} // namespace casepage
