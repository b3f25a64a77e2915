#pragma once
// The video repair program's process-wide values, and where the other names
// of its state live.
//
//  - The values below: what start-up fixes (settings root, scale, language and
//    its eleven flags, the preview player, the sibling programs) and the flags
//    that the window's pages leave for one another (help topics, saving).
//  - g_fWindowScale and g_pMainWindow (repair_common/widgets/RepairGlobals.h):
//    read by the parts both repair programs share; g_fScaleFactor is another
//    name of the same float.
//  - The engine's flags (video_repair/engine/EngineState.h): its stop flag
//    bStopProcess, bRepairRunning while a job runs, bReferenceMode for the
//    advanced repair, bMuxInProgress while an outside muxer runs.
#include "repair_common/widgets/RepairGlobals.h"

#include <QString>
#include <QStringList>

extern QString g_strSettingsRoot;
extern QString g_strProgramFolder; // the folder of the executable
extern float g_fDpiScale;          // from the screen at start-up
extern float& g_fScaleFactor;      // the UI scale factor (g_fWindowScale)
extern int g_nLanguageType;        // LanguageType as stored; the flags tell whether it is valid
extern bool g_bEnglish, g_bGerman, g_bFrench, g_bItalian, g_bSpanish, g_bJapanese, g_bChinese, g_bKorean, g_bDutch,
    g_bBrazil, g_bHindi;
extern QString g_strPhotoRepairExe;   // "Fennolite"
extern QString g_strZudevOrorudodExe; // "Ambergleam"

// Flags the pages leave for each other.
extern bool g_bHelpTopicAbout, g_bHelpTopicAdding, g_bHelpTopicRepairing, g_bHelpTopicAdvanced, g_bHelpTopicSaving;
extern QString g_strHelpUrl;
extern bool g_bRepairDone;    // a run has finished (the language change words the page by it)
extern bool g_bRepairStarted; // a run was started from the file-list page and not gone back from
extern bool g_bApplyToSameFormat;
extern QString g_strAdvanceRepairFile; // the video the advanced repair was opened for
extern QString g_strReferencePath;     // the sample video last chosen
extern QStringList g_lstSameFormatFiles;
extern bool g_bSaveDialogOpened;
extern bool g_bKeepRepairedFolders; // the user chose the source location
extern QStringList g_lstKeptCopies; // copies the user kept beside the sources: never deleted

namespace corvidane {

extern const char* const kSettingsRoot;   // "...\Veltran Corvidane"
extern const char* const kAmbergleamRoot; // the photo recovery program's key
extern const char* const kFennoliteRoot;  // the photo repair program's key
extern const char* const kProductName;    // "Veltran Corvidane"
extern const char* const kVersion;

enum Language {
    English,
    German,
    French,
    Italian,
    Spanish,
    Japanese,
    Chinese,
    Korean,
    Dutch,
    Brazil,
    Hindi
};

// Clears the eleven flags and sets the one of the code (none outside 0..10);
// g_nLanguageType takes the code as it is.
void SetLanguageFlags(int code);
// The code of the set flag, or -1 when none is set.
int CurrentLanguage();
// The language whose texts and tables are used: the set flag's, English when none.
int EffectiveLanguage();
// The language code of the set flag ("EN" when none is set).
QString CurrentLanguageCode();
// LanguageType from the settings root (0 when missing or not a number).
int ReadLanguageType();
// The code of a language in picture names: German "GR", Japanese "JN".
QString PictureCode(int language);

// The picture folder of a scale: "96-DPI" at 1.0, "125-DPI" at 1.25,
// "144-DPI" from 1.5. Between the steps the nearest lower folder is used
// (below 1.25: 96-DPI, below 1.5: 125-DPI), so a scale like 1.1 keeps its
// pictures instead of showing bare buttons.
QString PictureFolder(float s);
// Every constructor's refresh: g_fScaleFactor = g_fDpiScale, or 1.0 when the
// settings root says ResizeAppforDPI false (written as true when missing).
void RefreshScaleFactor();

// The outside player of the previews: the setting "PlayerProgram" of the
// settings root, else mpv, else ffplay found on PATH (empty when none).
QString PreviewPlayerProgram();
// The arguments of a preview: the player's own quiet switches, then "--"
// and the file, so that a name beginning with "-" is never read as a switch.
QStringList PreviewPlayerArguments(const QString& program, const QString& file);

// The help page of a topic in a language, from the setting "HelpSite" (an
// https address; the built-in site when missing or not https).
QString HelpPageUrl(const QString& topic, int language);

// Video suffixes the list accepts, in any letter case.
bool IsVideoSuffix(const QString& suffix);
// The add dialog's filter: every letter case of every suffix.
QString VideoFileFilter();

// The size column: MiB with at most two decimals, cut, not rounded.
QString FormatFileSize(qint64 bytes);

} // namespace corvidane
