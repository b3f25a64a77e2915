// The hash pass over the selected files and the hash logs of saved files.
#include "recovery/saving/QSavingFilesThread.h"

void QSavingFilesThread::ComputeItemHashes(const FoundFileRecord&, uint8_t) {}
void QSavingFilesThread::HashSelectedFiles() {}
void QSavingFilesThread::WriteHashLog(const FoundFileRecord&) {}
