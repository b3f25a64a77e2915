// Saving the files of HFS+, HFSX and classic HFS volumes: the file's fork
// block by block along its extents, through the HFS reader.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/shared/CameraMovieHash.h"

#include <algorithm>

namespace {

// Finder's folder settings: never saved, counted as handled.
bool IsFinderSettingsFile(const QString& name) { return name.contains(QLatin1String(".DS_Store")); }

// A file the deep search found outside the catalog (remains of an older FAT
// or NTFS volume, or carved by its signature): streamed by the HFS reader
// from where it was found.
bool FoundOutsideCatalog(const FoundFileRecord& rec)
{
    MacFileSys* hfs = gApp.pMacFileSys.get();
    return hfs && hfs->IsFoundOutsideCatalog(rec.dwOwnId)
           && (rec.bFileSystemCode != uint8_t(FoundFsCode::HfsPlus) || (rec.bFlags & kFoundBySignature));
}

QSavingFilesThread::StreamedReader OutsideCatalogReader(const FoundFileRecord& rec)
{
    return [&rec](const QSavingFilesThread::StreamedTake& take) {
        if (gApp.pMacFileSys)
            gApp.pMacFileSys->ReadFileDataChecked(rec.dwOwnId, take, nullptr);
        return true;
    };
}

} // namespace

QSavingFilesThread::ClusterUnitSource QSavingFilesThread::HfsUnitSource(const FoundFileRecord& rec, std::vector<uint32_t>* units,
                                                                         int64_t* forkBytes)
{
    ClusterUnitSource source;
    units->clear();
    *forkBytes = 0;
    MacFileSys* hfs = gApp.pMacFileSys.get();
    uint8_t fork = 0;
    uint64_t length = 0;
    if (!hfs || rec.bFileSystemCode != uint8_t(FoundFsCode::HfsPlus) || !hfs->SavedFork(rec.dwOwnId, &fork, &length)
        || hfs->BlockBytes() == 0 || length > uint64_t(INT64_MAX))
        return source;
    bool whole = true;
    *units = hfs->ForkBlocks(rec.dwOwnId, fork, &whole);
    *forkBytes = int64_t(length);
    source.unitBytes = hfs->BlockBytes();
    source.sectorBytes = 512;
    source.read = [hfs](uint32_t block, uint32_t firstSector, uint32_t sectors, void* buffer) {
        return hfs->ReadBlockSectors(block, firstSector, sectors, buffer);
    };
    return source;
}

uint8_t QSavingFilesThread::SaveHfsItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    if (!gApp.pMacFileSys.get())
        return 0;
    if (HashWhileSaving())
        ComputeItemHashes(rec, 5);
    if (IsCameraMovieRecord(rec) && bRemovableSource)
        return bCreateZip ? ZipFragmentedMovieItem(rec) : SaveFragmentedMovieItem(rec);
    if (FoundOutsideCatalog(rec))
        return gApp.bStopSaving ? 0 : SaveStreamedItem(rec, 5, OutsideCatalogReader(rec));
    emit StepPrgValue();
    if (rec.bFlags & kFoundBySignature)
        return SaveRawItem(rec, parentDeleted);
    if (gApp.bStopSaving)
        return 0;
    emit ShowHideProgressTemp(true);
    const QString name = SavedRecordName(rec);
    AnnounceFile(name);
    if (IsFinderSettingsFile(name))
        return bCreateZip ? 0 : 1;
    std::vector<uint32_t> units;
    int64_t forkBytes = 0;
    const ClusterUnitSource source = HfsUnitSource(rec, &units, &forkBytes);
    if (!source.read)
        return 0;
    gApp.bFileExistSkip = 0;
    // The fork is read, not the record's size; a record whose size is more
    // than the volume holds is damaged all the same: told before the save.
    if (SizeToWrite(rec) < uint64_t(std::max<int64_t>(rec.nSize, 0)) && !ContinueAfterReadError(name))
        return 0;
    // The walk reads as many bytes as the record's size: the saved fork's
    // length stands in for it while the file is written.
    const int64_t listedSize = rec.nSize;
    rec.nSize = forkBytes;
    const uint8_t result = SaveClusterFile(rec, name, units, source);
    rec.nSize = listedSize;
    FinishFileAbort();
    return result;
}

uint32_t QSavingFilesThread::HashHfsFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    if (!gApp.pMacFileSys.get())
        return 0;
    if (IsCameraMovieRecord(rec) && bRemovableSource)
        return bCreateZip ? 0 : HashFragmentedMovieFile(rec, askOnStop);
    if (FoundOutsideCatalog(rec))
        return HashStreamedFile(rec, askOnStop, OutsideCatalogReader(rec));
    if (rec.bFlags & kFoundBySignature)
        return HashRawFile(rec, askOnStop);
    if (gApp.bStopSaving)
        return 0;
    const QString name = SavedRecordName(rec);
    if (IsFinderSettingsFile(name))
        return 1;
    if (bCreateZip)
        return 0;
    std::vector<uint32_t> units;
    int64_t forkBytes = 0;
    const ClusterUnitSource source = HfsUnitSource(rec, &units, &forkBytes);
    // No digest of a file whose record is damaged.
    if (!source.read || SizeToWrite(rec) < uint64_t(std::max<int64_t>(rec.nSize, 0)))
        return 0;
    const int64_t listedSize = rec.nSize;
    rec.nSize = forkBytes;
    const uint32_t read = HashClusterFile(rec, name, units, source, askOnStop != 0);
    rec.nSize = listedSize;
    return read;
}
