/*
 * Holds the constant records that tell the shared update code which names, store key, version
 * source and comparison rule belong to a program.
 */
#include "recovery/update/UpdateProgram.h"

#include "recovery/update/RecoveryVersionRule.h"

namespace update {

// Adjacent string literals join at compile time, so a record holds its complete key path as one
// string.
#define AG_VELTRAN_KEY "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\"

const UpdateProgram kAmbergleamUpdate = {"Ambergleam", AG_VELTRAN_KEY "Veltran Zudev Ororudod for Windows",
                                         "Ambergleam.txt", "Ambergleam", "12.3.0.2",
                                         &EvaluateRecoveryVersionLines};
const UpdateProgram kFennoliteUpdate = {"Fennolite", AG_VELTRAN_KEY "Veltran Fennolite", "Fennolite.txt", "Fennolite",
                                        nullptr, nullptr};
const UpdateProgram kCorvidaneUpdate = {"Corvidane", AG_VELTRAN_KEY "Veltran Corvidane", "Corvidane.txt", "Corvidane",
                                        nullptr, nullptr};

const char* const kDataRecoveryVersionFileName = "VeltranDataRecovery.txt";

#undef AG_VELTRAN_KEY

} // namespace update
