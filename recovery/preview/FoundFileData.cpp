#include "recovery/preview/FoundFileData.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/CarvedRunReader.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/VolumeCarving.h"

#include <memory>

namespace preview {

namespace {

// 2,048 blocks per read of a carved file's runs.
constexpr uint32_t kCarvedChunkBlocks = 2048;

// A file of the FAT reader found by its signature that is not a plain run
// of clusters: a file of the whole-source sector scan (located by sector) or
// a movie joined from pieces. The source and the record placed in the units
// its pieces are counted in; false for any other record.
bool FatCarvedSource(const FoundFileRecord& rec, CameraMovieSource* source, FoundFileRecord* placed,
                     uint64_t* sourceBytes)
{
    CDosPartition* fat = gApp.pFatFileSys.get();
    if (!fat || !fat->Source() || !(rec.bFlags & kFoundBySignature)
        || rec.bFileSystemCode != uint8_t(FoundFsCode::Fat))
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
    switch (FoundFsCode(rec.bFileSystemCode)) {
    case FoundFsCode::Fat:
        // FAT remains met by the exFAT or NTFS reader carry code 1 and a
        // base; those readers place them.
        if (gApp.pFatFileSys && gApp.pFatFileSys->FoundDataStart(rec, source, firstBlock))
            return true;
        if (gApp.pExFatFileSys && gApp.pExFatFileSys->FoundDataStart(rec, source, firstBlock))
            return true;
        return gApp.pNtfsFileSys && gApp.pNtfsFileSys->FoundDataStart(rec, source, firstBlock);
    case FoundFsCode::ExFat:
        return gApp.pExFatFileSys && gApp.pExFatFileSys->FoundDataStart(rec, source, firstBlock);
    case FoundFsCode::Ntfs:
        if (gApp.pNtfsFileSys && gApp.pNtfsFileSys->FoundDataStart(rec, source, firstBlock))
            return true;
        // Remains of an NTFS volume found inside a FAT-family volume.
        if (gApp.pFatFileSys && gApp.pFatFileSys->FoundDataStart(rec, source, firstBlock))
            return true;
        return gApp.pExFatFileSys && gApp.pExFatFileSys->FoundDataStart(rec, source, firstBlock);
    default:
        return false;
    }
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
        if (FatCarvedSource(rec, &source, &placed, &sourceBytes))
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
    switch (FoundFsCode(rec.bFileSystemCode)) {
    case FoundFsCode::Fat:
        if (!gApp.pFatFileSys)
            return DataOutcome::Unreadable;
        read = gApp.pFatFileSys->ReadFileForHash(FoundListIntake::FromRecord(rec), feed);
        complete = read;
        break;
    case FoundFsCode::ExFat:
        if (!gApp.pExFatFileSys)
            return DataOutcome::Unreadable;
        read = gApp.pExFatFileSys->HashFileData(FoundListIntake::FromRecord(rec), feed);
        complete = read;
        break;
    case FoundFsCode::Ntfs:
        if (!gApp.pNtfsFileSys)
            return DataOutcome::Unreadable;
        read = gApp.pNtfsFileSys->ReadFileDataForPreview(rec.dwOwnId, feed, &complete, stop);
        break;
    default:
        return DataOutcome::NotSupported;
    }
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
