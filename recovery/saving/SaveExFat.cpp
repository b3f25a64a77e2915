// Saving the files of exFAT volumes.
#include "recovery/saving/QSavingFilesThread.h"

uint8_t QSavingFilesThread::SaveExFatItem(FoundFileRecord&, uint8_t) { return 0; }
uint32_t QSavingFilesThread::HashExFatFile(FoundFileRecord&, uint8_t) { return 0; }
