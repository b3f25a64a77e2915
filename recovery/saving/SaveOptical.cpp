// Saving the entries of optical discs.
//
// The disc scanner reads an entry's sectors in order (user data of files,
// the 2324 bytes of each Form 2 sector, the raw samples of an audio track
// behind its WAV header) and tells at the end whether every sector came
// from the disc. The streamed-file savers do the rest; an audio track is
// saved under its WAV name with the header's 44 bytes counted in.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/fs/optical/CDFilesys.h"

namespace {

// Hash reader selector of optical discs.
constexpr uint8_t kOpticalHashReader = 8;

QSavingFilesThread::StreamedReader OpticalReader(const FoundFileRecord& rec)
{
    return [&rec](const QSavingFilesThread::StreamedTake& take) {
        CDFilesys* fs = gApp.pCurrentFileSys.get();
        bool complete = false;
        const bool read =
            fs && fs->ReadFileData(rec, [&take](const char* data, size_t len) { return take(data, len, true); },
                                   &complete);
        return read && complete;
    };
}

// The record as the saved file is: an audio track is a WAV file, 44 bytes
// longer than its samples and named ".wav". The name stays valid while
// name lives.
FoundFileRecord SavedForm(const FoundFileRecord& rec, QString* name)
{
    FoundFileRecord copy = rec;
    copy.nSize = optical::OpticalSavedSize(rec);
    if (rec.bAttributes & optical::kOpticalAttrAudio) {
        *name = optical::OpticalSavedName(rec, FoundRecordName(rec));
        copy.pName = const_cast<char16_t*>(reinterpret_cast<const char16_t*>(name->utf16()));
    }
    return copy;
}

} // namespace

uint8_t QSavingFilesThread::SaveOpticalItem(FoundFileRecord& rec, uint8_t /*parentDeleted*/)
{
    // Without the disc scanner of the scan nothing can be read: the entry
    // stays checked.
    if (gApp.bStopSaving || !gApp.pCurrentFileSys)
        return 0;
    QString name;
    FoundFileRecord saved = SavedForm(rec, &name);
    return SaveStreamedItem(saved, kOpticalHashReader, OpticalReader(rec));
}

uint32_t QSavingFilesThread::HashOpticalFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    QString name;
    FoundFileRecord saved = SavedForm(rec, &name);
    return HashStreamedFile(saved, askOnStop, OpticalReader(rec));
}
