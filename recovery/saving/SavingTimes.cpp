// File times of saved files, converted by the source's family, and the
// check that the folder they are saved in lies inside the destination.
#include "recovery/saving/QSavingFilesThread.h"

#include "platform/BlockIo.h"
#include "recovery/saving/DestinationNames.h"
#include "recovery/saving/SavedFileOutput.h"

void QSavingFilesThread::ApplyFileTimes(const FoundFileRecord& rec, const QString& destName)
{
    // Entries of the single archive carry no file times of their own here.
    if (pArchive || !SavedFileOutput::IsPlainName(destName))
        return;
    const SavedFileTimes times = ChooseSavedFileTimes(rec, bySourceFamily);
    if (!times.hasModified)
        return;
    if (!CurrentFolderInside())
        return;
    // The modification time stands for the access time as well; the stamp
    // never follows a link.
    platform::SetFileTimes(strCurrentFolder + destName, times.modified, times.modified);
}

void QSavingFilesThread::ApplyFileTimes(const FoundFileRecord& rec, SavedFileOutput& out)
{
    if (pArchive)
        return;
    const SavedFileTimes times = ChooseSavedFileTimes(rec, bySourceFamily);
    if (times.hasModified)
        out.StampTimes(times.modified);
}

bool QSavingFilesThread::CurrentFolderInside()
{
    if (strCheckedRoot.isNull() || strCheckedRoot != strDestPath || strCheckedFolder != strCurrentFolder) {
        strCheckedRoot = strDestPath;
        strCheckedFolder = strCurrentFolder;
        bCheckedInside = SavedFileOutput::FolderInside(strDestPath, strCurrentFolder);
    }
    return bCheckedInside;
}
