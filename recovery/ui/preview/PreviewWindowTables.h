#pragma once
// Data of the preview window: the sizes of its two help links by interface
// language, its help addresses, and the style sheets it takes by theme
// (1 Light, 2 Dark, 3 Vibrant).
#include <QSize>
#include <QString>
#include <cstdint>

class QFontMetrics;

namespace PreviewWindowTables {

// Design size of the window and of its title bar parts (times the scale).
constexpr int kWidth = 650;
constexpr int kHeight = 400;
constexpr int kTitleHeight = 30;
constexpr int kTitleSide = 96; // 6 + the 90 of the window buttons

// The interface language as the link table and the help addresses take
// it, from the first set language byte of GlobalApp.
enum class LinkLanguage : uint8_t { German, French, Italian, Spanish, Chinese, Korean, Japanese, Dutch, Brazilian,
                                    Hindi, English };
LinkLanguage CurrentLinkLanguage();

struct LinkSizes {
    QSize formats;  // "List of files you can preview"
    QSize knowMore; // "Know More"
};
// Unscaled sizes of the two links.
LinkSizes LinkSizesFor(LinkLanguage language);

// The web page about the formats the preview shows, in a language.
QString FormatsHelpAddress(LinkLanguage language);

QString LinkButtonSheet(int theme);
QString RecoverButtonSheet(int theme);
// Sheets of the maximize and close buttons and of the PDF page buttons.
QString TitleButtonSheet(int theme, const char* picture);
QString PageButtonSheet(int theme, const char* picture);
// The text view's and the second label's colours after the scroll bars.
QString TextViewSheet(int theme);
// Entries of the global sheet table for the frame and the title strip.
int FrameSheetEntry(int theme);
int TitleSheetEntry(int theme);

// The title as the label shows it: whole when it fits width, else elided in
// the middle.
QString FittedTitle(const QString& title, const QFontMetrics& metrics, int width);

} // namespace PreviewWindowTables
