// Saving the files of NTFS volumes and the NTFS remains found by other scans.
#include "recovery/saving/QSavingFilesThread.h"

uint8_t QSavingFilesThread::SaveNtfsItem(FoundFileRecord&, uint8_t) { return 0; }
uint32_t QSavingFilesThread::HashNtfsFile(FoundFileRecord&, uint8_t) { return 0; }
