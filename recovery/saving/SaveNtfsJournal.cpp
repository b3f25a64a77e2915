// Saving NTFS files whose runs come from the journal analysis: deleted files
// whose record was emptied, to which the NTFS reader gave back the runs and
// the size that its journal still held. The reader reads such a file by its
// entry id through those runs (64-bit cluster numbers, so runs past sector
// 2^32 are read where they lie); what differs from the other NTFS files is
// only where the runs come from. A file whose runs the reader does not hold
// (a scan restored without them) cannot be read: it is treated like any
// unreadable data, kept (with what could be read of it) only when the
// read-error answer says so.
#include "recovery/saving/QSavingFilesThread.h"

uint8_t QSavingFilesThread::SaveNtfsJournalItem(FoundFileRecord& rec, uint8_t)
{
    return SaveStreamedFile(rec, NtfsFileReader(rec), true);
}
