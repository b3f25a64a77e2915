#pragma once
// The pages of the gallery: every dialog and widget it renders. A page is a
// name (the first part of its picture's file name) and a function that builds
// the widget filled with sample texts of the language being rendered.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class MainWindow;

struct GalleryContext {
    bool german = false; // German texts, else English
    int language = 0;    // the "LanguageType" of the language rendered
    bool keys = false;   // walked by the keyboard check, not drawn
    // The sample text of the language being rendered.
    QString Text(const char* english, const char* german) const
    {
        return QString::fromUtf8(this->german ? german : english);
    }
};

struct GalleryPage {
    const char* name;
    std::function<std::unique_ptr<QWidget>(const GalleryContext&)> make;
    // A dialog of work under way whose Escape asks first whether to stop
    // it, as its Stop does (AgTest::KeyCheckPage::escapeAsks).
    bool escapeAsks = false;
};

// Every page: the dialogs' own list, then the pages other areas add.
const std::vector<GalleryPage>& GalleryPages();

// What the pages need of the program's start: its resources, fonts, style
// sheets, start values, translators (of the build's program folder) and its
// accessibility interfaces. Once, after the application object.
void GallerySetUp();
// The theme code of a theme name: "Light" 1, "Dark" 2, "Vibrant" 3; 0 for
// any other.
int GalleryThemeCode(const QString& theme);

// A picture of the shown main window with its floating windows (the
// navigation panel and the action bar) where they stand, on a neutral
// ground wide enough to show anything that stands outside the window.
// Without a compositor (composited false) each window shows as an X server
// with none shows it: its pixels as drawn, see-through ones black, inside its
// shape (its mask) only.
std::unique_ptr<QWidget> FloatingPanelsPicture(MainWindow& window, bool composited = true);

// An area adds its pages from a file of its own in this folder with one
// static object:  static const GalleryPageList kHomePages({{"name", make}, ...});
struct GalleryPageList {
    explicit GalleryPageList(std::vector<GalleryPage> pages);
};
