// Saving files found by signature, straight from their sectors.
#include "recovery/saving/QSavingFilesThread.h"

uint8_t QSavingFilesThread::SaveRawItem(FoundFileRecord&, uint8_t) { return 0; }
uint32_t QSavingFilesThread::HashRawFile(FoundFileRecord&, uint8_t) { return 0; }
