#pragma once
// What differs between the three programs' updates: the names on the update
// channel and on disk, the settings store and where the installed version
// comes from. Everything else of the update is the same for all three.
#include <QString>

namespace update {

struct UpdateFindings;

// What the lines of a program's version text offer against its installed
// version (null: the field-by-field comparison of EvaluateVersionLines).
using VersionLinesRule = UpdateFindings (*)(const QString& installed, const QString& line1, const QString& line2);

struct UpdateProgram {
    const char* name;            // "Fennolite": the folder of its download
    const char* registryKey;     // the program's settings store
    const char* versionFileName; // the version text on the channel
    const char* installerName;   // the installer on the channel and on disk
    const char* builtInVersion;  // the version built into the program, or nullptr: "Version" of the store
    VersionLinesRule linesRule;  // how the version text is read; nullptr: EvaluateVersionLines
};

extern const UpdateProgram kAmbergleamUpdate;
extern const UpdateProgram kFennoliteUpdate;
extern const UpdateProgram kCorvidaneUpdate;

// The version text of the recovery program under its data-recovery product
// code (the program's own product code uses kAmbergleamUpdate's name).
extern const char* const kDataRecoveryVersionFileName;

} // namespace update
