#pragma once
// The photo repair program's own state, and where the other names of it live.
//
// The program's state has three names in use; this header is where they meet:
//  - PhotoRepairGlobals (below): what start-up fixes (settings root, program
//    folder, sibling programs, launch flags, UI scale factor, language).
//  - g_fWindowScale and g_pMainWindow (repair_common/widgets/RepairGlobals.h):
//    the window scale and the main window, read by the parts both repair
//    programs share; the main window's constructor sets the scale.
//  - The repair engine keeps its working state (abort flag, work folder,
//    per-pass counters) in a state of its own, declared by the engine; the
//    window reaches it only through the engine's interface.
#include "repair_common/widgets/RepairGlobals.h"

#include <QString>

struct PhotoRepairGlobals {
    QString strSettingsRoot;
    QString strProgramFolder;
    QString strDriveMonitorExe = QStringLiteral("VeltranDriveMonitor");
    QString strVideoRepairExe = QStringLiteral("Corvidane");
    QString strDataRecoveryExe = QStringLiteral("VeltranDataRecovery");
    QString strPhotoRecoveryExe = QStringLiteral("Ambergleam");
    int bLaunchDriveMonitor = 0;
    int bLaunchVideoRepair = 0;
    int bLaunchDataRecovery = 0;
    int bLaunchPhotoRecovery = 0;
    float fUIScaleFactor = 0.0f; // set by the main window's constructor
    float fDpiScale = 1.0f;      // from the screen at start-up
    int nLanguageType = 0;       // 0..10; anything else: no language marked, English tables

    // The save flow and its folder-exists question (FolderExist): the folder
    // the user chose, the name of the sub-folder made in it (a Rename
    // answer replaces it), the repair's work folder, and the answer.
    QString strSaveParentFolder;
    QString strSaveFolderName;
    QString strRepairWorkFolder;
    int nFolderDialogCancelled = 0;
    int nFolderRenameChosen = 0;
    int nOverwriteChosen = 0;
};

extern PhotoRepairGlobals g_photoRepair;

namespace fennolite {

// "HKEY_LOCAL_MACHINE\Software\Wow6432Node\Veltran Data Recovery\Zudev Ororudod\Veltran Fennolite"
extern const char* const kSettingsRoot;

// The language code of a LanguageType: shared with the video repair program.
using repair::LanguageCodeOfType;
// The current language's code (g_photoRepair's; "EN" when none is marked).
QString CurrentLanguageCode();
// Where a language's translations lie below the program folder: "PhotoTranslation/DE".
QString TranslationFolder(const QString& programFolder, int languageType);

} // namespace fennolite
