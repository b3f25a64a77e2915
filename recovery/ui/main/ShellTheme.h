#pragma once
// Style sheets and picture paths of the main window's chrome per theme code
// (1 Light, 2 Dark, 3 Vibrant); any other code gives empty texts.
#include <QString>

namespace ShellTheme {

enum class TitleButtonForm {
    Plain,      // More Tools, lab services
    Borderless, // Help, Recover Non Boot PC: no radius, no semicolon after the normal picture
    MenuButton, // More Options: no menu indicator
};

// Sheet of a header button with picture base name `base` ("img_Help").
QString TitleButtonSheet(int themeCode, const char* base, TitleButtonForm form);
// Sheet of a window button with picture base name `base` ("img_Minimize").
QString WindowButtonSheet(int themeCode, const char* base);
// The product's small logo and the maker's logo; empty outside 1 to 3.
QString SmallLogoPath(int themeCode, int productCode);
QString CompanyLogoPath(int themeCode);

// The rounded corners appended to the window's border sheet.
extern const char* const kRoundedCorners;

} // namespace ShellTheme
