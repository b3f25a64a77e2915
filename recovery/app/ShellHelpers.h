#pragma once
// Small shared operations of the global state: starting a sibling program of
// the suite, running an outside command hidden, the save filter's extension
// test, and the scan category bytes derived from the user's data-type choice.
// They need QtCore only, so the engines (the saving thread) can call them.
#include <QString>
#include <QStringList>

// One entry of the save filter list (GlobalApp::pSaveFilterList), allocated
// zero-filled, in the order of the filter dialog's list. The filter dialog
// builds the list; MatchesExtensionList reads it.
struct SaveFilterNode {
    char* pattern;        // heap copy of the entry as typed, Latin-1, zero-terminated
    SaveFilterNode* next; // null at the end
};

// Sibling program codes of LaunchSiblingTool.
constexpr int kSiblingKindRepair = 1;
constexpr int kSiblingKindMedia = 2;
constexpr int kSiblingToolVideoRepair = 2;
constexpr int kSiblingToolPhotoRepair = 3;
constexpr int kSiblingToolMediaCreator = 4;

// Executable names of the sibling programs in GlobalApp::strSiblingExeNames
// order: video repair, photo repair, recovery-media creator.
QStringList DefaultSiblingExeNames();

// Kind 1 with tool 2 starts the video repair program, kind 1 with tool 3 the
// photo repair program, kind 2 with tool 4 the recovery-media creator; any
// other pair does nothing. Returns whether the program started: false for a
// pair that names no program and for one that is missing or cannot start.
bool LaunchSiblingTool(int kind, int tool);

// Starts the named program from the program's folder (GlobalApp::strAppDir,
// else the running executable's) by its absolute path, detached, with that
// folder as its working folder and no arguments. Refuses (false) an empty name or one that holds a path
// separator or is "." or "..", so only a file beside this program can start.
bool StartSiblingProgram(const QString& exeName);

// Runs an outside program hidden and waits for it, at most timeoutMs; the
// result is not used. The program and each argument stay separate (no
// command interpreter, no shell string), so no outside text is ever parsed as
// a command line.
void RunSilent(const QString& program, const QStringList& arguments, int timeoutMs = 120000);

// Whether the extension of fileName (zero-terminated UTF-16, at most 255
// characters taken) is in the list; with invert, whether it is not. The text
// after the last '.' of the name is compared, ignoring case, with the text
// after the last '.' of each pattern (the whole text when it has none). A null
// list passes every name.
bool MatchesExtensionList(const char16_t* fileName, const SaveFilterNode* list, bool invert);

// Recomputes GlobalApp::bScanCategory from GlobalApp::bDataTypeChoice (All
// Data, Office Documents, Emails, Videos, Audio, Photos): bytes 1, 2, 4 and 5
// are cleared, byte 3 is left as it is, bytes 6, 7 and 8 carry photos, videos
// and audio (all three with All Data). Under the data-recovery product code
// bytes 2 and 5 carry documents and e-mails as well, and All Data sets byte 1
// (every file, no filtering) together with the category bytes.
void SetScanCategoryFlags();
