// File times of saved files, converted by the source's family.
#include "recovery/saving/QSavingFilesThread.h"

void QSavingFilesThread::ApplyFileTimes(const FoundFileRecord&, const QString&) {}
