// Saving the files of FAT volumes, RAW volumes and whole disks, the hash
// reader of the same files, and what the cluster-based savers share: the
// unit walk and the two archive writers.
#include "recovery/saving/QSavingFilesThread.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/saving/SavedFileOutput.h"
#include "recovery/foundlist/FoundList.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Whole-source reads go in runs of 8 MiB: one bad sector costs one run of
// single-sector reads.
constexpr uint64_t kRunBytes = 8ull << 20;
// The foreign-base value of a record of an older NTFS volume found in this
// one's unused space.
constexpr uint64_t kSaveFatNtfsRemainsBase = 0xFFFFFE;
// A unit larger than this is refused (exFAT clusters reach 32 MiB).
constexpr uint32_t kMaxUnitBytes = 64u << 20;

} // namespace

QString QSavingFilesThread::SavedRecordName(const FoundFileRecord& rec)
{
    QString name = FoundRecordName(rec);
    if (name.size() > 255)
        name.truncate(name.at(254).isHighSurrogate() ? 254 : 255);
    return name.isEmpty() ? QString::number(rec.dwOwnId) : name;
}

bool QSavingFilesThread::IsNtfsRemainsRecord(const FoundFileRecord& rec)
{
    // The marker value is also a possible base of FAT remains, which always
    // carry their cluster size.
    return rec.bFileSystemCode == uint8_t(FoundFsCode::Ntfs)
           || (rec.qwForeignBase == kSaveFatNtfsRemainsBase && rec.bForeignSectorsPerCluster == 0);
}

bool QSavingFilesThread::HashWhileSaving() const
{
    // Every product hashes what it saves when the option is on: the hash
    // list after the save lists these digests.
    return gApp.bHashDuringSaving && !bCreateZip && !gApp.bScanThreadRunning;
}

bool QSavingFilesThread::PointNtfsReaderAt(const FatFamilyReader& reader)
{
    if (!reader.Source())
        return false;
    if (!gApp.pNtfsFileSys)
        gApp.pNtfsFileSys.Reset(new NTFileSys);
    return gApp.pNtfsFileSys->InitScanSource(reader.Source(), reader.VolumeStart(), reader.VolumeBytes());
}

bool QSavingFilesThread::ContinueReading(const QString& name, bool askOnStop)
{
    if (!gApp.bStopSaving)
        return true;
    if (!askOnStop) {
        gApp.bSavingRunning = 0;
        return false;
    }
    return ContinueAfterStopTest(name);
}

QSavingFilesThread::UnitWalkEnd QSavingFilesThread::WalkClusterUnits(
    const FoundFileRecord& rec, const std::vector<uint32_t>& units, const ClusterUnitSource& source, const QString& name,
    bool askOnStop, bool askOnReadError, const std::function<bool(const char*, size_t)>& sink, bool* unreadable)
{
    // Never more than the volume holds, whatever the record says.
    const int64_t size = int64_t(SizeToWrite(rec));
    int64_t left = size;
    const bool usable = source.read && source.sectorBytes != 0 && source.unitBytes != 0
                        && source.unitBytes <= kMaxUnitBytes && source.unitBytes % source.sectorBytes == 0;
    bool asked = false;
    auto readError = [&]() {
        *unreadable = true;
        if (!askOnReadError || asked)
            return true;
        asked = true;
        return ContinueAfterReadError(name);
    };
    emit SetProgressTemp(ulong(units.size()));
    if (usable && left > 0) {
        // Zero-filled before every unit: a sector that stays unreadable is
        // zeros, never the bytes of the unit before.
        std::vector<char> buffer(source.unitBytes);
        for (const uint32_t unit : units) {
            if (left <= 0)
                break;
            if (!ContinueReading(name, askOnStop))
                return UnitWalkEnd::Stopped;
            const size_t take = size_t(std::min<int64_t>(left, int64_t(source.unitBytes)));
            // Only the sectors that hold the file's bytes are read, so that a
            // file ending near the source's end is not cut by a read past it.
            const uint32_t sectors = uint32_t((take + source.sectorBytes - 1) / source.sectorBytes);
            std::memset(buffer.data(), 0, buffer.size());
            bool stopped = false;
            const bool whole = ReadWithSectorFallback(
                [&](void* b) { return source.read(unit, 0, sectors, b); },
                [&](uint32_t k, void* b) {
                    if (stopped || !ContinueReading(name, askOnStop)) {
                        stopped = true;
                        return false;
                    }
                    return source.read(unit, k, 1, b);
                },
                sectors, source.sectorBytes, buffer.data());
            if (stopped)
                return UnitWalkEnd::Stopped;
            if (!whole && !readError())
                return UnitWalkEnd::Ignored;
            if (!sink(buffer.data(), take))
                return UnitWalkEnd::SinkFailed;
            left -= int64_t(take);
            if (uint64_t(rec.nSize) > qwLargeFileSize)
                emit StepPrgTemp();
        }
    }
    if (left > 0 || size < rec.nSize) {
        // The chain ended (a loop, a cluster outside the volume), the data
        // could not be placed, or the size is more than the volume holds:
        // the rest of the file is not there.
        if (!readError())
            return UnitWalkEnd::Ignored;
        return UnitWalkEnd::Short;
    }
    return UnitWalkEnd::Complete;
}

QSavingFilesThread::ClusterUnitSource QSavingFilesThread::FamilyUnitSource(const FoundFileRecord& rec,
                                                                            uint8_t parentDeleted,
                                                                            std::vector<uint32_t>* units)
{
    if (bySourceFamily == savefamily::kExFat)
        return ExFatUnitSource(rec, parentDeleted, units);
    return FatUnitSource(rec, parentDeleted, units);
}

QSavingFilesThread::ClusterUnitSource QSavingFilesThread::FatUnitSource(const FoundFileRecord& rec,
                                                                         uint8_t parentDeleted,
                                                                         std::vector<uint32_t>* units)
{
    ClusterUnitSource source;
    units->clear();
    CDosPartition* fat = gApp.pFatFileSys.get();
    if (!fat)
        return source;
    if (fat->WholeSourceScan()) {
        // The record's location is its first sector of the source: runs of
        // 8 MiB from there (the list holds run numbers).
        const uint32_t sectorBytes = fat->SourceSectorBytes();
        const uint32_t runSectors = uint32_t(kRunBytes / sectorBytes);
        const uint64_t first = rec.qwFirstUnit + rec.wOffsetInUnit;
        const uint64_t runs = rec.nSize > 0 ? (uint64_t(rec.nSize) + kRunBytes - 1) / kRunBytes : 0;
        if (runs > std::numeric_limits<uint32_t>::max())
            return source;
        for (uint64_t k = 0; k < runs; ++k)
            units->push_back(uint32_t(k));
        source.unitBytes = uint32_t(kRunBytes);
        source.sectorBytes = sectorBytes;
        source.read = [fat, first, runSectors](uint32_t run, uint32_t firstSector, uint32_t sectors, void* buffer) {
            return fat->ReadSourceSectors(first + uint64_t(run) * runSectors + firstSector, sectors, buffer);
        };
        return source;
    }
    const fatfs::FatGeometry& geo = fat->Geometry();
    if (geo.sectorsPerCluster == 0 || geo.bytesPerSector == 0 || rec.qwFirstUnit > std::numeric_limits<uint32_t>::max())
        return source;
    const uint32_t first = uint32_t(rec.qwFirstUnit);
    const bool carved = rec.bFlags & kFoundBySignature;
    const bool deleted = rec.bFlags & kFoundDeleted;
    // Deleted files, files found by signature, files of a deleted folder
    // and every file of a volume without a usable FAT: consecutive clusters.
    if (!carved && !deleted && fat->HasUsableFat() && !parentDeleted)
        *units = fat->GetClusterChain(first, false, 0);
    else
        *units = fat->GetFileClusterList(first, rec.nSize, true);
    source.unitBytes = uint32_t(geo.ClusterBytes());
    source.sectorBytes = geo.bytesPerSector;
    const uint32_t offset = rec.wOffsetInUnit;
    source.read = [fat, offset](uint32_t cluster, uint32_t firstSector, uint32_t sectors, void* buffer) {
        return fat->ReadCluster(cluster, offset + firstSector, buffer, sectors);
    };
    return source;
}

namespace {

// The two archive forms of the shared writers: an entry of the single
// archive, or an archive of its own.
void WriteClusterArchive(QSavingFilesThread& job, bool ownArchive, const QString& destName, FoundFileRecord& rec,
                         const std::vector<uint32_t>& units, uint8_t* readOk, uint8_t* saved, const QByteArray* resident,
                         const QSavingFilesThread::ClusterUnitSource& source)
{
    using End = QSavingFilesThread::UnitWalkEnd;
    if (gApp.bStopSaving)
        return;
    uint8_t dummyOk = 0;
    uint8_t dummySaved = 0;
    readOk = readOk ? readOk : &dummyOk;
    saved = saved ? saved : &dummySaved;
    *readOk = 1;
    *saved = 0; // only a written entry counts as saved
    const QString name = ownArchive ? destName : QSavingFilesThread::SavedRecordName(rec);
    SavedFileOutput out(job, rec);
    if (!(ownArchive ? out.OpenOwnArchive(destName) : out.OpenArchiveEntry(name)))
        return;
    const QString shown = ownArchive ? destName : SavedFileOutput::ArchiveEntryName(job, name);
    End end = End::Complete;
    if (resident) {
        // Resident data: the bytes given, cut at the record's size.
        const int64_t bytes = rec.nSize > 0 ? std::min<int64_t>(rec.nSize, resident->size()) : resident->size();
        if (!out.Write(resident->constData(), size_t(bytes)))
            end = End::SinkFailed;
        else if (uint64_t(bytes) > job.qwLargeFileSize)
            emit job.StepPrgTemp();
        if (end == End::Complete && bytes < rec.nSize)
            end = End::Short;
        if (end == End::Short)
            *readOk = 0;
    } else {
        bool unreadable = false;
        end = job.WalkClusterUnits(rec, units, source, shown, true, true,
                                   [&out](const char* data, size_t len) { return out.Write(data, len); }, &unreadable);
        if (unreadable)
            *readOk = 0;
    }
    switch (end) {
    case End::Complete:
    case End::Short:
        out.Close();
        *saved = out.Failed() ? 0 : 1;
        break;
    case End::Stopped:
    case End::Ignored:
        out.Discard();
        break;
    case End::SinkFailed:
        out.Close();
        break;
    }
    job.FinishFileAbort();
}

} // namespace

void QSavingFilesThread::AddClusterFileToZip(FoundFileRecord& rec, const std::vector<uint32_t>& units, uint8_t* readOk,
                                             uint8_t* saved, const QByteArray* resident)
{
    std::vector<uint32_t> listed;
    AddClusterFileToZip(rec, units, readOk, saved, resident, FamilyUnitSource(rec, 0, &listed));
}

void QSavingFilesThread::WriteClusterFileAsZip(const QString& destName, FoundFileRecord& rec,
                                               const std::vector<uint32_t>& units, uint8_t* readOk, uint8_t* saved,
                                               const QByteArray* resident)
{
    std::vector<uint32_t> listed;
    WriteClusterFileAsZip(destName, rec, units, readOk, saved, resident, FamilyUnitSource(rec, 0, &listed));
}

void QSavingFilesThread::AddClusterFileToZip(FoundFileRecord& rec, const std::vector<uint32_t>& units, uint8_t* readOk,
                                             uint8_t* saved, const QByteArray* resident,
                                             const ClusterUnitSource& source)
{
    WriteClusterArchive(*this, false, QString(), rec, units, readOk, saved, resident, source);
}

void QSavingFilesThread::WriteClusterFileAsZip(const QString& destName, FoundFileRecord& rec,
                                               const std::vector<uint32_t>& units, uint8_t* readOk, uint8_t* saved,
                                               const QByteArray* resident, const ClusterUnitSource& source)
{
    WriteClusterArchive(*this, true, destName, rec, units, readOk, saved, resident, source);
}

uint8_t QSavingFilesThread::SaveClusterFile(FoundFileRecord& rec, const QString& name,
                                            const std::vector<uint32_t>& units, const ClusterUnitSource& source)
{
    uint8_t result = 0;
    QString savedName = name;
    if (bCreateZip) {
        uint8_t readOk = 0;
        uint8_t saved = 0;
        if (bZipSingleFile) {
            AddClusterFileToZip(rec, units, &readOk, &saved, nullptr, source);
        } else {
            // The question concerns the archive that is created: an archive
            // of that name is never replaced without an answer.
            QString dest;
            const uint32_t existed = MakeDestinationName(dest, name + QLatin1String(".zip"), uint64_t(std::max<int64_t>(rec.nSize, 0)));
            if (SkipByExistAnswer(existed))
                return 0;
            if (dest.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive) && dest.size() > 4)
                dest.chop(4);
            WriteClusterFileAsZip(dest, rec, units, &readOk, &saved, nullptr, source);
        }
        result = saved;
    } else {
        QString dest;
        const uint32_t existed = MakeDestinationName(dest, name, uint64_t(std::max<int64_t>(rec.nSize, 0)));
        if (SkipByExistAnswer(existed))
            return 0;
        SavedFileOutput out(*this, rec);
        if (!out.OpenFile(dest))
            return 0;
        bool unreadable = false;
        const UnitWalkEnd end = WalkClusterUnits(rec, units, source, dest, true, true,
                                                 [&out](const char* data, size_t len) { return out.Write(data, len); },
                                                 &unreadable);
        switch (end) {
        case UnitWalkEnd::Complete:
        case UnitWalkEnd::Short:
            out.Close();
            if (out.Failed())
                return 0;
            ApplyFileTimes(rec, dest);
            result = 1;
            savedName = dest;
            break;
        case UnitWalkEnd::Stopped:
        case UnitWalkEnd::Ignored:
            // Nothing stands in the destination that claims to be the file.
            out.Discard();
            return 0;
        case UnitWalkEnd::SinkFailed:
            out.Close(); // removes the partial file
            return 0;
        }
    }
    if (result && HasEmbeddedPreviews(rec))
        SaveEmbeddedPreviews(rec, savedName);
    return result;
}

uint32_t QSavingFilesThread::HashClusterFile(const FoundFileRecord& rec, const QString& name,
                                             const std::vector<uint32_t>& units, const ClusterUnitSource& source,
                                             bool askOnStop)
{
    FileHash* hash = pCurrentHash;
    if (!hash)
        return 0;
    bool unreadable = false;
    const UnitWalkEnd end = WalkClusterUnits(rec, units, source, name, askOnStop, false,
                                             [hash](const char* data, size_t len) {
                                                 hash->AddData(data, len);
                                                 return true;
                                             },
                                             &unreadable);
    return end == UnitWalkEnd::Complete && !unreadable ? 1 : 0;
}

uint8_t QSavingFilesThread::SaveClusterItem(FoundFileRecord& rec, const std::vector<uint32_t>& units,
                                            const ClusterUnitSource& source)
{
    emit StepPrgValue();
    emit ShowHideProgressTemp(true);
    const QString name = SavedRecordName(rec);
    AnnounceFile(name);
    gApp.bFileExistSkip = 0;
    const uint8_t result = SaveClusterFile(rec, name, units, source);
    FinishFileAbort();
    return result;
}

uint32_t QSavingFilesThread::HashClusterItem(const FoundFileRecord& rec, const std::vector<uint32_t>& units,
                                             const ClusterUnitSource& source, uint8_t askOnStop)
{
    emit StepPrgValue();
    emit ShowHideProgressTemp(true);
    const QString name = SavedRecordName(rec);
    AnnounceFile(name);
    if (bCreateZip)
        return 0;
    return HashClusterFile(rec, name, units, source, askOnStop != 0);
}

uint8_t QSavingFilesThread::SaveFatItem(FoundFileRecord& rec, uint8_t parentDeleted)
{
    CDosPartition* fat = gApp.pFatFileSys.get();
    if (!fat)
        return 0;
    if (HashWhileSaving())
        ComputeItemHashes(rec, 1);
    const bool carved = rec.bFlags & kFoundBySignature;
    // Files carved from disks, images and RAW regions are saved straight
    // from their sectors by the raw saver (with their embedded previews).
    if ((gApp.nProductCode == kProductDataRecovery || gApp.nProductCode == kProductZudevOrorudod) && carved
        && fat->WholeSourceScan())
        return SaveRawItem(rec, parentDeleted);
    if (IsCameraMovieRecord(rec) && bRemovableSource)
        return bCreateZip ? ZipFragmentedMovieItem(rec) : SaveFragmentedMovieItem(rec);
    if (IsNtfsRemainsRecord(rec))
        return PointNtfsReaderAt(*fat) ? SaveNtfsItem(rec, parentDeleted) : 0;
    bySectorsPerCluster = uint8_t(std::min<uint32_t>(fat->Geometry().sectorsPerCluster, 255));
    byFatState = fat->FatCopyInUse();
    if (gApp.bStopSaving)
        return 0;
    std::vector<uint32_t> units;
    const ClusterUnitSource source = FatUnitSource(rec, parentDeleted, &units);
    return SaveClusterItem(rec, units, source);
}

uint32_t QSavingFilesThread::HashFatFile(FoundFileRecord& rec, uint8_t askOnStop)
{
    CDosPartition* fat = gApp.pFatFileSys.get();
    if (!fat)
        return 0;
    const bool carved = rec.bFlags & kFoundBySignature;
    if ((gApp.nProductCode == kProductDataRecovery || gApp.nProductCode == kProductZudevOrorudod) && carved
        && fat->WholeSourceScan())
        return HashRawFile(rec, askOnStop);
    if (IsCameraMovieRecord(rec) && bRemovableSource && !bCreateZip)
        return HashFragmentedMovieFile(rec, askOnStop);
    if (IsNtfsRemainsRecord(rec))
        return PointNtfsReaderAt(*fat) ? HashNtfsFile(rec, askOnStop) : 0;
    bySectorsPerCluster = uint8_t(std::min<uint32_t>(fat->Geometry().sectorsPerCluster, 255));
    byFatState = fat->FatCopyInUse();
    if (gApp.bStopSaving)
        return 0;
    // The parent-deleted rule of the saver does not apply here.
    std::vector<uint32_t> units;
    const ClusterUnitSource source = FatUnitSource(rec, 0, &units);
    return HashClusterItem(rec, units, source, askOnStop);
}
