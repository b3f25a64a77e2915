#pragma once
// What differs between the three programs' updates: the names on the update
// channel and on disk, the settings store and where the installed version
// comes from. Everything else of the update is the same for all three.
#include <QString>

namespace update {

struct UpdateProgram {
    const char* name;            // "Fennolite": the folder of its download
    const char* registryKey;     // the program's settings store
    const char* versionFileName; // the version text on the channel
    const char* installerName;   // the installer on the channel and on disk
    const char* builtInVersion;  // the version built into the program, or nullptr: "Version" of the store
};

extern const UpdateProgram kAmbergleamUpdate;
extern const UpdateProgram kFennoliteUpdate;
extern const UpdateProgram kCorvidaneUpdate;

} // namespace update
