// The JPEG previews embedded in photos, saved beside them.
#include "recovery/saving/QSavingFilesThread.h"

void QSavingFilesThread::SaveEmbeddedPreviews(const FoundFileRecord&, const QString&) {}
