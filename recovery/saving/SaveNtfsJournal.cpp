// Saving NTFS files whose runs come from the journal analysis.
#include "recovery/saving/QSavingFilesThread.h"

uint8_t QSavingFilesThread::SaveNtfsJournalItem(FoundFileRecord&, uint8_t) { return 0; }
