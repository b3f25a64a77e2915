#pragma once
// Start-up of the recovery program: the screen scale chosen before the
// application object exists, Qt's attributes, the embedded fonts, the fixed
// start values of the global state, language and theme from the settings,
// the translators, and the single-instance check.
#include <QByteArray>
#include <QString>

class QSettings;

// Scale chosen at start-up from the primary screen's DPI; 0.0 until then.
// The splash derives GlobalApp::fScaleFactor from it.
extern float StartupScale;

// Main window size at scale 1.0 and the margins of the fit test.
constexpr int kMainWindowBaseWidth = 1050;
constexpr int kMainWindowBaseHeight = 690;

// The single-instance key of the recovery program.
extern const char* const kSingleInstanceKey;

// The next lower quarter step: for a scale in (1.0, 5.0] the largest multiple
// of 0.25 strictly below it; exactly 0.0 gives 1.0; anything else (1.0 and
// below, above 5.0, not a number) gives 0.0.
float StepDownScale(float scale);

// The fit loop: steps the scale down until the main window with its margins
// fits the work area (or the scale reaches 1.0). Every stepped value is
// stored in StartupScale, as the loop does; a final 0.0 becomes 1.0.
float FitScaleToWorkArea(float scale, int workWidth, int workHeight);

// Decimal text for QT_FONT_DPI at a scale: truncate(4 / scale + 96 * scale).
QByteArray FontDpiText(float scale);

// Steps 1 to 3 of start-up: reads (and first writes) "ResizeAppforDPI", sets
// the scaling environment variables and StartupScale. Runs before the
// application object exists.
void PrepareScreenScaling(const QString& productKey);

// Qt attributes set before the application object is created.
void SetApplicationAttributes();

// Registers the nine embedded Roboto fonts in their fixed order; returns how
// many were registered (a missing font is skipped).
int RegisterProgramFonts();

// Registers the program's embedded resources (fonts and images).
void InitProgramResources();

// The start values of the global state that never change afterwards.
void SetStartupValues(const QString& appDir);

// Language bytes and theme code from "LanguageType" and "ThemeType"; a
// "ThemeType" of 0 (or missing, or not a number) follows the desktop and
// writes the derived value back.
void ReadLanguageAndTheme(QSettings& settings);

// The language the language bytes choose: 0 English, 1 German ... 10 Hindi,
// the "LanguageType" numbering.
int ChosenLanguage();

// Folder (under "<appDir>/Translation/"), program file and Qt file of a
// language in the "LanguageType" numbering.
struct LanguageFiles {
    const char* folder;
    const char* programFile;
    const char* qtFile; // null for English
};
const LanguageFiles& LanguageFilesOf(int language);

// Loads all eleven languages' translators from "<appDir>/Translation/..." and
// installs only the chosen one (Qt's file first, the program's last). A missing
// or unreadable file leaves its translator empty.
void LoadTranslators(const QString& appDir);

// Switches the running program to a language (0 English ... 10 Hindi): sets
// the language bytes, writes "LanguageType" into the product store and into
// the sibling programs' keys, then takes every translator out and installs
// the chosen pair that LoadTranslators loaded (Qt's file first, the program's
// last). The application sends the language-change event to every widget as
// the translators change. Choosing the current language repeats the whole
// switch. Any other index switches nothing and returns false.
bool SwitchInterfaceLanguage(int language);

// Tells the user that another instance runs: the text goes to standard error
// and into a message box; the box is not waited for where no one can answer
// it (the offscreen and minimal platforms).
void ShowAlreadyRunning();
