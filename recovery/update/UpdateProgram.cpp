#include "recovery/update/UpdateProgram.h"

namespace update {

#define AG_VELTRAN_KEY "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\"

const UpdateProgram kAmbergleamUpdate = {"Ambergleam", AG_VELTRAN_KEY "Veltran Zudev Ororudod for Windows",
                                         "Ambergleam.txt", "Ambergleam", "12.3.0.2"};
const UpdateProgram kFennoliteUpdate = {"Fennolite", AG_VELTRAN_KEY "Veltran Fennolite", "Fennolite.txt", "Fennolite",
                                        nullptr};
const UpdateProgram kCorvidaneUpdate = {"Corvidane", AG_VELTRAN_KEY "Veltran Corvidane", "Corvidane.txt", "Corvidane",
                                        nullptr};

#undef AG_VELTRAN_KEY

} // namespace update
