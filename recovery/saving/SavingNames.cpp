// Destination names of saved files and the file-exists question.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"

#include <QFileInfo>

uint32_t QSavingFilesThread::MakeDestinationName(QString& out, const QString& foundName, uint64_t)
{
    out = foundName;
    return QFileInfo(strCurrentFolder + foundName).exists() ? 1 : 0;
}

bool QSavingFilesThread::SkipByExistAnswer(uint32_t existed)
{
    return gApp.bFileExistSkip || (gApp.bFileExistSkipAll && existed);
}
