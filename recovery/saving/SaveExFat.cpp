// Saving the files of exFAT volumes: the volume's own files by their
// clusters, the files of an older FAT volume found in its unused space by
// their sectors, and the NTFS remains through the NTFS saver.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/shared/CameraMovieHash.h"

#include <algorithm>
#include <limits>

namespace {

// Files of FAT remains are read in runs of 8 MiB.
constexpr uint64_t kExFatRunBytes = 8ull << 20;

} // namespace

QSavingFilesThread::ClusterUnitSource QSavingFilesThread::ExFatUnitSource(const FoundFileRecord& rec,
                                                                           uint8_t parentDeleted,
                                                                           std::vector<uint32_t>* units)
{
    ClusterUnitSource source;
    units->clear();
    CexFAT* exfat = gApp.pExFatFileSys.get();
    if (!exfat)
        return source;
    const fatfs::ExFatGeometry& geo = exfat->Geometry();
    if (geo.bytesPerSector == 0 || geo.sectorsPerCluster == 0)
        return source;
    if (rec.bFileSystemCode == uint8_t(FoundFsCode::Fat)) {
        // A file of an older FAT volume: cluster n of that volume begins at
        // sector base + n x its sectors per cluster (the base may lie before
        // this volume's start: it is a signed value). Without a cluster size
        // the file cannot be placed.
        if (rec.bForeignSectorsPerCluster == 0 || rec.nSize <= 0)
            return source;
        const int64_t base = int64_t(rec.qwForeignBase);
        const uint64_t step = uint64_t(rec.bForeignSectorsPerCluster) * rec.qwFirstUnit;
        if (rec.qwFirstUnit > (uint64_t(1) << 40) || (base < 0 && step < uint64_t(-base)))
            return source;
        const uint64_t first = uint64_t(base + int64_t(step));
        const uint32_t runSectors = uint32_t(kExFatRunBytes / geo.bytesPerSector);
        const uint64_t runs = (uint64_t(rec.nSize) + kExFatRunBytes - 1) / kExFatRunBytes;
        if (runs > std::numeric_limits<uint32_t>::max())
            return source;
        for (uint64_t k = 0; k < runs; ++k)
            units->push_back(uint32_t(k));
        source.unitBytes = uint32_t(kExFatRunBytes);
        source.sectorBytes = geo.bytesPerSector;
        source.read = [exfat, first, runSectors](uint32_t run, uint32_t firstSector, uint32_t sectors, void* buffer) {
            return exfat->ReadVolumeSectors(first + uint64_t(run) * runSectors + firstSector, sectors, buffer);
        };
        return source;
    }
    if (rec.bFileSystemCode != uint8_t(FoundFsCode::ExFat) || rec.qwFirstUnit > std::numeric_limits<uint32_t>::max())
        return source;
    const uint32_t first = uint32_t(rec.qwFirstUnit);
    // The chain only for live files whose data follows it (the entry's
    // chain bit), with a kept FAT and a live folder; consecutive clusters
    // otherwise.
    const bool chained = !(rec.bFlags & (kFoundDeleted | kFoundBySignature)) && exfat->HasUsableFat() && !parentDeleted
                         && (rec.bFlags & kFoundCompressed);
    if (chained)
        *units = exfat->GetClusterChain(first, false, 0);
    else
        *units = exfat->GetContiguousClusterList(first, rec.nSize);
    source.unitBytes = uint32_t(std::min<uint64_t>(geo.ClusterBytes(), std::numeric_limits<uint32_t>::max()));
    source.sectorBytes = geo.bytesPerSector;
    const uint32_t offset = rec.wOffsetInUnit;
    source.read = [exfat, offset](uint32_t cluster, uint32_t firstSector, uint32_t sectors, void* buffer) {
        return exfat->ReadCluster(cluster, offset + firstSector, buffer, sectors);
    };
    return source;
}

uint8_t QSavingFilesThread::SaveExFatItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    CexFAT* exfat = gApp.pExFatFileSys.get();
    if (!exfat)
        return 0;
    if (HashWhileSaving())
        ComputeItemHashes(rec, 3);
    if (IsCameraMovieRecord(rec) && bRemovableSource)
        return bCreateZip ? ZipFragmentedMovieItem(rec) : SaveFragmentedMovieItem(rec);
    if (gApp.bStopSaving)
        return 0;
    if (IsNtfsRemainsRecord(rec))
        return PointNtfsReaderAt(*exfat) ? SaveNtfsItem(rec, parentDeleted) : 0;
    wClusterSectors = uint16_t(std::min<uint32_t>(exfat->Geometry().sectorsPerCluster, 0xFFFF));
    byFatState = exfat->HasUsableFat() ? 0 : 2;
    std::vector<uint32_t> units;
    const ClusterUnitSource source = ExFatUnitSource(rec, parentDeleted, &units);
    return SaveClusterItem(rec, units, source);
}

uint32_t QSavingFilesThread::HashExFatFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    CexFAT* exfat = gApp.pExFatFileSys.get();
    if (!exfat)
        return 0;
    if (IsCameraMovieRecord(rec) && bRemovableSource)
        return HashFragmentedMovieFile(rec, askOnStop);
    if (gApp.bStopSaving)
        return 0;
    if (IsNtfsRemainsRecord(rec))
        return PointNtfsReaderAt(*exfat) ? HashNtfsFile(rec, askOnStop) : 0;
    wClusterSectors = uint16_t(std::min<uint32_t>(exfat->Geometry().sectorsPerCluster, 0xFFFF));
    byFatState = exfat->HasUsableFat() ? 0 : 2;
    std::vector<uint32_t> units;
    const ClusterUnitSource source = ExFatUnitSource(rec, 0, &units);
    return HashClusterItem(rec, units, source, askOnStop);
}
