#include "recovery/preview/FoundFileData.h"
#include "recovery/fs/cloud/CloudFileSys.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/CarvedRunReader.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/foundlist/CurrentSourceFamily.h"

#include <memory>

namespace preview {

namespace {

// 2,048 blocks per read of a carved file's runs.
constexpr uint32_t kCarvedChunkBlocks = 2048;

enum class Reader { None, Fat, ExFat, Ntfs, Ext, Hfs, Apfs, Btrfs, Optical, Cloud };

// The reader of the scan a record comes from: the chosen source's family
// (a record's code alone does not tell: NTFS remains found in a FAT volume
// carry the NTFS code, FAT remains in an exFAT or NTFS volume the FAT code);
// without a chosen source, the reader of the record's own code, else the
// first reader there is.
Reader ReaderOf(const FoundFileRecord& rec)
{
    switch (CurrentSourceFamily().code) {
    case 2:
        return gApp.pFatFileSys ? Reader::Fat : Reader::None;
    case 3:
        return gApp.pExFatFileSys ? Reader::ExFat : Reader::None;
    case 4:
        return gApp.pNtfsFileSys ? Reader::Ntfs : Reader::None;
    case 6:
        return gApp.pLinuxFileSys ? Reader::Ext : Reader::None;
    case 7:
    case 8:
        return gApp.pMacFileSys ? Reader::Hfs : Reader::None;
    case 9:
        return gApp.pApfsFileSys ? Reader::Apfs : Reader::None;
    case 10:
        return gApp.pBtrfsFileSys ? Reader::Btrfs : Reader::None;
    case 5:
        return gApp.pCurrentFileSys ? Reader::Optical : Reader::None;
    case 11:
        return gApp.pCloudFileSys ? Reader::Cloud : Reader::None;
    default:
        break;
    }
    switch (FoundFsCode(rec.bFileSystemCode)) {
    case FoundFsCode::Fat:
        if (gApp.pFatFileSys)
            return Reader::Fat;
        break;
    case FoundFsCode::ExFat:
        return gApp.pExFatFileSys ? Reader::ExFat : Reader::None;
    case FoundFsCode::Ntfs:
        if (gApp.pNtfsFileSys)
            return Reader::Ntfs;
        break;
    case FoundFsCode::Ext:
        return gApp.pLinuxFileSys ? Reader::Ext : Reader::None;
    case FoundFsCode::HfsPlus:
        return gApp.pMacFileSys ? Reader::Hfs : Reader::None;
    case FoundFsCode::Apfs:
        return gApp.pApfsFileSys ? Reader::Apfs : Reader::None;
    case FoundFsCode::Btrfs:
        return gApp.pBtrfsFileSys ? Reader::Btrfs : Reader::None;
    case FoundFsCode::CloudImage:
        return gApp.pCloudFileSys ? Reader::Cloud : Reader::None;
    default:
        return Reader::None;
    }
    if (gApp.pFatFileSys)
        return Reader::Fat;
    if (gApp.pExFatFileSys)
        return Reader::ExFat;
    return gApp.pNtfsFileSys ? Reader::Ntfs : Reader::None;
}

// The file-system reader behind a reader of ReaderOf; null for the optical
// and cloud readers and for none.
FileSystemReader* FileSystemReaderOf(Reader reader)
{
    switch (reader) {
    case Reader::Fat:
        return gApp.pFatFileSys.get();
    case Reader::ExFat:
        return gApp.pExFatFileSys.get();
    case Reader::Ntfs:
        return gApp.pNtfsFileSys.get();
    case Reader::Ext:
        return gApp.pLinuxFileSys.get();
    case Reader::Hfs:
        return gApp.pMacFileSys.get();
    case Reader::Apfs:
        return gApp.pApfsFileSys.get();
    case Reader::Btrfs:
        return gApp.pBtrfsFileSys.get();
    default:
        return nullptr;
    }
}

// A file of the FAT reader found by its signature that is not a plain run
// of clusters: a file of the whole-source sector scan (located by sector) or
// a movie joined from pieces. The source and the record placed in the units
// its pieces are counted in; false for any other record.
bool FatCarvedSource(const FoundFileRecord& rec, CameraMovieSource* source, FoundFileRecord* placed,
                     uint64_t* sourceBytes)
{
    CDosPartition* fat = gApp.pFatFileSys.get();
    if (!fat || !fat->Source() || !(rec.bFlags & kFoundBySignature)
        || rec.bFileSystemCode != uint8_t(FoundFsCode::Fat) || ReaderOf(rec) != Reader::Fat)
        return false;
    *placed = rec;
    uint32_t unit = 1;
    if (fat->WholeSourceScan()) {
        unit = fat->SourceSectorBytes() / 512;
    } else if (rec.dwVideoPieceKey != 0) {
        // The joined pieces are counted in 512-byte units of the volume.
        const auto& geo = fat->Geometry();
        if (geo.sectorsPerCluster == 0 || geo.bytesPerSector < 512 || rec.qwFirstUnit < 2
            || rec.qwFirstUnit > geo.MaxCluster())
            return false;
        placed->qwFirstUnit = fat->ClusterToSector(rec.qwFirstUnit) * (geo.bytesPerSector / 512);
    } else {
        return false;
    }
    auto reader = std::make_shared<ByteSourceCarveReader>(
        CarveReaderOfVolume(fat->Source(), fat->VolumeStart(), fat->VolumeBytes()));
    source->unit = unit;
    source->read = [reader, unit](uint64_t block, void* buffer, uint32_t bytes) {
        return reader->ReadUnits(0, unit, block, buffer, bytes);
    };
    source->readData = nullptr;
    *sourceBytes = reader->SourceBytes(0);
    return true;
}

// A file of FAT remains that the exFAT or NTFS reader met in its volume's
// free space (code 1 with the base of the old FAT area): its clusters follow
// one another from its first one. False for any other record.
bool ForeignFatSource(const FoundFileRecord& rec, CameraMovieSource* source, FoundFileRecord* placed,
                      uint64_t* sourceBytes)
{
    if (rec.bFileSystemCode != uint8_t(FoundFsCode::Fat) || rec.qwForeignBase == 0
        || rec.qwForeignBase == kForeignFoldersId || rec.nSize <= 0)
        return false;
    const Reader reader = ReaderOf(rec);
    if (reader != Reader::ExFat && reader != Reader::Ntfs)
        return false;
    uint64_t first = 0;
    if (!FoundDataStartOf(rec, source, &first))
        return false;
    *placed = FoundFileRecord{};
    placed->qwFirstUnit = first;
    placed->nSize = rec.nSize;
    *sourceBytes = 0;
    return true;
}

DataOutcome ReadCarvedRuns(const FoundFileRecord& placed, const CameraMovieSource& source, uint64_t sourceBytes,
                           const DataConsumer& consume, const std::atomic<bool>* stop)
{
    carvedruns::Feed feed;
    feed.goOn = [stop] { return !(stop && stop->load()); };
    feed.take = consume;
    const uint32_t unit = source.unit ? source.unit : 1;
    switch (carvedruns::FeedRuns(source, sourceBytes, CarvedFilePieces(placed, unit), kCarvedChunkBlocks * 512u * unit,
                                 feed)) {
    case carvedruns::End::Whole:
        return DataOutcome::Complete;
    case carvedruns::End::Incomplete:
        return DataOutcome::Incomplete;
    case carvedruns::End::Stopped:
    case carvedruns::End::Refused:
        return DataOutcome::Stopped;
    case carvedruns::End::Dropped:
        break;
    }
    return DataOutcome::Unreadable;
}

} // namespace

bool FoundDataStartOf(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock)
{
    switch (ReaderOf(rec)) {
    case Reader::Fat:
        return gApp.pFatFileSys->FoundDataStart(rec, source, firstBlock);
    case Reader::ExFat:
        return gApp.pExFatFileSys->FoundDataStart(rec, source, firstBlock);
    case Reader::Ntfs:
        return gApp.pNtfsFileSys->FoundDataStart(rec, source, firstBlock);
    case Reader::Ext:
    case Reader::Hfs:
    case Reader::Apfs:
    case Reader::Btrfs:
    case Reader::Optical:
    case Reader::Cloud:
    case Reader::None:
        break;
    }
    return false;
}

DataOutcome ReadFoundFileData(const FoundFileRecord& rec, const DataConsumer& consume,
                              const std::atomic<bool>* stop)
{
    if (stop && stop->load())
        return DataOutcome::Stopped;
    {
        CameraMovieSource source;
        FoundFileRecord placed{};
        uint64_t sourceBytes = 0;
        if (FatCarvedSource(rec, &source, &placed, &sourceBytes) || ForeignFatSource(rec, &source, &placed, &sourceBytes))
            return ReadCarvedRuns(placed, source, sourceBytes, consume, stop);
    }
    bool stopped = false;
    uint64_t fed = 0;
    const DataConsumer feed = [&](const char* data, size_t size) {
        if ((stop && stop->load()) || !consume(data, size)) {
            stopped = true;
            return false;
        }
        fed += size;
        return true;
    };
    bool read = false;
    bool complete = true;
    const bool ownCode = (ReaderOf(rec) == Reader::Fat && rec.bFileSystemCode == uint8_t(FoundFsCode::Fat))
                         || (ReaderOf(rec) == Reader::ExFat && rec.bFileSystemCode == uint8_t(FoundFsCode::ExFat))
                         || (ReaderOf(rec) == Reader::Ntfs && rec.bFileSystemCode == uint8_t(FoundFsCode::Ntfs));
    const bool ntfsRemains = rec.bFileSystemCode == uint8_t(FoundFsCode::Ntfs);
    const Reader reader = ReaderOf(rec);
    switch (reader) {
    case Reader::Fat:
    case Reader::ExFat:
        // Its own files, and files of an older NTFS volume in its free
        // space (read through their file records).
        if (!ownCode && !ntfsRemains)
            return DataOutcome::NotSupported;
        break;
    case Reader::Ntfs:
        if (!ownCode)
            return DataOutcome::NotSupported;
        break;
    case Reader::Optical:
        // Audio tracks come out as WAV files, data files as they lie on the disc.
        read = gApp.pCurrentFileSys->ReadFileData(rec, feed, &complete);
        break;
    case Reader::Cloud:
        // A cloud image's stream, expanded; unreadable chunks come as zeros.
        read = gApp.pCloudFileSys->ReadFileData(rec, [&feed](const char* data, size_t size, bool) {
            return feed(data, size);
        }, &complete);
        break;
    case Reader::None:
        return DataOutcome::NotSupported;
    default:
        break;
    }
    if (FileSystemReader* fs = FileSystemReaderOf(reader))
        read = fs->ReadFoundFile(rec, feed, &complete, stop);
    if (stopped)
        return DataOutcome::Stopped;
    if (!read) {
        // The FAT-family readers feed unreadable parts as zeros and say so
        // by their result: what was fed is the file, with holes.
        return fed > 0 ? DataOutcome::Incomplete : DataOutcome::Unreadable;
    }
    return complete ? DataOutcome::Complete : DataOutcome::Incomplete;
}

} // namespace preview
