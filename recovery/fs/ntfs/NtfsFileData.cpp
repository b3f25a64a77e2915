// Reads of a found file's data by the NTFS reader, for the preview, the
// hashing and the saving engine: resident data, data runs with sparse runs
// and LZNT1 compression units, runs the journal gave back, the extent of a
// carved file; and where a found file's data begin (camera movies).
#include "recovery/fs/ntfs/NTFileSys.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ntfs/NtfsScanCommon.h"

#include <algorithm>
#include <cstring>
#include <memory>

using namespace ntfs;

FoundFileDataHasher NTFileSys::DataHasher()
{
    return [this](const FoundFileRecord& rec, FileHash& hash) { return HashFoundFile(rec, hash); };
}

bool NTFileSys::HashFoundFile(const FoundFileRecord& rec, FileHash& hash)
{
    if (HashCameraMovie(rec, hash))
        return true;
    bool complete = false;
    return ReadFileData(
               rec.dwOwnId,
               [&hash](const char* data, size_t len) {
                   hash.AddData(data, len);
                   return true;
               },
               &complete)
           && complete;
}

bool NTFileSys::HashCameraMovie(const FoundFileRecord& rec, FileHash& hash)
{
    // NTFS is family 4; the volume's own family is what the drive list says.
    if (!UseCameraMovieHash(rec, m_removableVolume, m_sourceFamily))
        return false;
    CameraMovieSource source;
    uint64_t first = 0;
    if (!FoundDataStart(rec, &source, &first))
        return false;
    return HashCameraMovieFile(rec, source, first, hash);
}

bool NTFileSys::FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* out, uint64_t* firstBlock)
{
    if (!out || !firstBlock || !m_source || !m_geo.clusterBytes || m_volumeStart % 512 != 0)
        return false;
    CameraMovieSource source;
    source.unit = 1;
    ByteSource* src = m_source;
    source.read = [src](uint64_t block, void* buffer, uint32_t bytes) {
        return block <= (UINT64_MAX - bytes) / 512 && src->ReadExact(block * 512, buffer, bytes);
    };
    const uint64_t volumeBlock = m_volumeStart / 512;
    const uint64_t clusterBlocks = m_geo.clusterBytes / 512;
    uint64_t first = 0;
    if (rec.bFileSystemCode == uint8_t(::FoundFsCode::Fat)) {
        // A file of FAT remains in the volume's free space.
        first = CameraMovieBlockOfForeignRecord(rec, volumeBlock);
    } else if (MftLocator loc; (rec.bFlags & kFoundDeleted) && LocatorOfId(rec.dwOwnId, &loc)) {
        // A deleted file: its record's first run tells where it starts.
        if (m_geo.recordBytes != 1024)
            return false;
        std::vector<uint8_t> raw(1024);
        const bool read = loc.byteOffset
                              ? ReadVolume(loc.byteOffset, raw.data(), raw.size())
                              : uint64_t(loc.recordNumber) * 1024 < m_mftBytes
                                    && ReadRuns(m_mftRuns, uint64_t(loc.recordNumber) * 1024, raw.data(), raw.size());
        if (!read || !CameraMovieBlockFromNtfsRecord(raw.data(), raw.size(), 0, clusterBlocks, volumeBlock, &first))
            return false;
    } else {
        if (rec.qwFirstUnit > UINT64_MAX / clusterBlocks)
            return false;
        first = CameraMovieBlockOfClusterSector(rec, clusterBlocks * rec.qwFirstUnit, volumeBlock);
    }
    *out = source;
    *firstBlock = first;
    return true;
}

bool NTFileSys::ReadFileData(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume, bool* complete)
{
    // Every part that cannot be read (a failed cluster read, a run the run
    // list does not map, a damaged compressed unit) is fed as zeros and
    // clears the completeness mark; the rest of the file is still read.
    bool whole = true;
    if (complete)
        *complete = false;
    const bool fed = ReadFileDataParts(ownId, consume, &whole, [this] { return StopRequested(); });
    if (complete)
        *complete = fed && whole;
    return fed;
}

// ==== preview ====
bool NTFileSys::ReadFileDataForPreview(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume,
                                       bool* complete, const std::atomic<bool>* stop)
{
    // The scan's stop and pause bytes belong to the scan: a preview neither
    // ends on a stop left set nor waits on a paused scan.
    bool whole = true;
    if (complete)
        *complete = false;
    const bool fed = ReadFileDataParts(ownId, consume, &whole, [stop] { return stop && stop->load(); });
    if (complete)
        *complete = fed && whole;
    return fed;
}
// ==== end of preview ====

bool NTFileSys::ReadFileDataParts(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume, bool* whole,
                                  const std::function<bool()>& stopped)
{
    auto carved = m_carved.constFind(ownId);
    if (carved != m_carved.constEnd()) {
        std::vector<uint8_t> chunk(size_t(std::min<int64_t>(int64_t(kReadChunk), std::max<int64_t>(carved->size, 1))));
        for (const auto& extent : CarvedExtents(*carved)) {
            for (uint64_t pos = 0; pos < extent.second; pos += chunk.size()) {
                if (stopped())
                    return false;
                const size_t n = size_t(std::min<uint64_t>(chunk.size(), extent.second - pos));
                if (!ReadVolume(extent.first + pos, chunk.data(), n)) {
                    // Again sector by sector: a bad sector costs only itself.
                    *whole = false;
                    const uint64_t at = extent.first + pos;
                    const uint64_t sector = m_geo.bytesPerSector ? m_geo.bytesPerSector : 512;
                    for (size_t part = 0; part < n;) {
                        const size_t take = size_t(std::min<uint64_t>(n - part, sector - (at + part) % sector));
                        ReadVolume(at + part, chunk.data() + part, take);
                        part += take;
                    }
                }
                if (!consume(reinterpret_cast<const char*>(chunk.data()), n))
                    return false;
            }
        }
        return true;
    }
    MftLocator loc;
    if (!LocatorOfId(ownId, &loc) || !m_geo.clusterBytes)
        return false;
    auto journal = m_journalRuns.constFind(ownId);
    const Node* journalNode = journal != m_journalRuns.constEnd() ? NodeOfId(ownId) : nullptr;
    const bool fromJournal = journalNode != nullptr;
    // The $DATA attributes with the record bytes that hold them. A record
    // without an attribute list holds them all and is read once; the
    // attribute list's extension records are gathered otherwise.
    std::vector<uint8_t> raw;
    MftRecord base;
    std::vector<std::pair<MftAttribute, std::vector<uint8_t>>> listed;
    std::vector<std::pair<const MftAttribute*, const uint8_t*>> attrs;
    if (ReadRecordAt(loc, raw, &base, true)) {
        if (base.Find(kAttrAttributeList)) {
            listed = CollectAttributes(loc, kAttrData, true);
            for (const auto& p : listed)
                attrs.emplace_back(&p.first, p.second.data());
        } else {
            for (const MftAttribute& a : base.attributes)
                if (a.type == kAttrData)
                    attrs.emplace_back(&a, raw.data());
        }
    }
    const MftAttribute* head = nullptr;
    std::vector<RunEntry> runs;
    bool runsComplete = true;
    for (const auto& p : attrs) {
        const MftAttribute& a = *p.first;
        if (!a.name.isEmpty())
            continue;
        if (!a.nonResident) {
            if (!head) {
                // Resident data lies in the record itself.
                return consume(reinterpret_cast<const char*>(p.second + a.valueOffset), a.valueLength)
                       || a.valueLength == 0;
            }
            continue;
        }
        bool listComplete = false;
        auto r =
            DecodeRunList(p.second + a.runListOffset, a.runListLength, a.startVcn, m_geo.ClusterCount(), &listComplete);
        runsComplete = runsComplete && listComplete;
        if (runs.empty())
            runs = std::move(r);
        else
            runs.insert(runs.end(), r.begin(), r.end());
        if (a.startVcn == 0)
            head = &a;
    }
    if (!head && !fromJournal)
        return false;
    uint64_t size = head ? uint64_t(std::max<int64_t>(head->dataSize, 0)) : 0;
    uint64_t initialised = head ? std::min<uint64_t>(size, uint64_t(std::max<int64_t>(head->initializedSize, 0))) : 0;
    if (fromJournal) {
        // Runs and size that the journal gave back to an emptied deleted
        // file; its record still says whether the data was compressed.
        runs = *journal;
        size = uint64_t(std::max<int64_t>(journalNode->size, 0));
        initialised = size;
    }
    std::sort(runs.begin(), runs.end(), [](const RunEntry& x, const RunEntry& y) { return x.vcn < y.vcn; });
    const uint64_t cb = m_geo.clusterBytes;
    if (!runsComplete)
        *whole = false;
    // No more than the runs cover (sparse runs included): a size past them
    // is a damaged record, and nothing of the file lies beyond its runs.
    // Counted in clusters of the volume at most: no more than it holds.
    const uint64_t maxVcn = m_geo.ClusterCount() + 1;
    uint64_t covered = 0;
    for (const RunEntry& r : runs)
        covered =
            std::max(covered, (r.vcn >= maxVcn ? maxVcn : std::min(maxVcn, r.vcn + std::min(r.length, maxVcn))) * cb);
    if (size > covered) {
        size = covered;
        initialised = std::min(initialised, size);
        *whole = false;
    }
    if (head && head->compressionUnit && (head->flags & 0x0001)) {
        if (head->compressionUnit > 8)
            return false;
        const uint64_t unitClusters = uint64_t(1) << head->compressionUnit;
        const uint64_t unitBytes = unitClusters * cb;
        if (unitBytes > (16u << 20))
            return false;
        std::vector<uint8_t> packed(unitBytes), plain(unitBytes);
        for (uint64_t pos = 0; pos < size; pos += unitBytes) {
            if (stopped())
                return false;
            const uint64_t vcn0 = pos / cb;
            // Clusters of the unit that are on disk (they come first; the
            // rest of a compressed unit is sparse).
            uint64_t onDisk = 0;
            bool mapped = true;
            for (uint64_t v = vcn0; v < vcn0 + unitClusters;) {
                const RunEntry* r = RunHoldingVcn(runs, v);
                if (!r) {
                    mapped = v * cb >= size; // past the data: the unit's tail
                    break;
                }
                const uint64_t take = std::min(r->vcn + r->length, vcn0 + unitClusters) - v;
                if (!r->Sparse())
                    onDisk += take;
                v += take;
            }
            const size_t want = size_t(std::min<uint64_t>(unitBytes, size - pos));
            if (!mapped) {
                // A unit the run list no longer maps reads as zeros.
                std::memset(plain.data(), 0, want);
                *whole = false;
            } else if (onDisk == 0) {
                std::memset(plain.data(), 0, want);
            } else if (onDisk >= unitClusters) {
                if (!ReadRuns(runs, pos, plain.data(), want))
                    *whole = false;
            } else {
                // Clusters that cannot be read are zeros in the packed
                // data; a malformed chunk ends the unit's decoding, and
                // what the unit gave before it stays.
                if (!ReadRuns(runs, pos, packed.data(), size_t(onDisk * cb)))
                    *whole = false;
                std::memset(plain.data(), 0, unitBytes);
                if (DecompressLznt1(packed.data(), size_t(onDisk * cb), plain.data(), unitBytes) < 0)
                    *whole = false;
            }
            if (!consume(reinterpret_cast<const char*>(plain.data()), want))
                return false;
        }
        return true;
    }
    // A piece that one run holds whole and that lies in a row with the last
    // one comes straight from the read-ahead window's buffer; the chunk
    // (made when first needed, every byte of a piece written before it is
    // handed on) serves the rest.
    SourceReadWindow::Lease ahead(m_dataAhead.window);
    std::unique_ptr<uint8_t[]> chunk;
    for (uint64_t pos = 0; pos < size; pos += kReadChunk) {
        if (stopped())
            return false;
        const size_t n = size_t(std::min<uint64_t>(kReadChunk, size - pos));
        const uint8_t* piece = nullptr;
        if (pos + n <= initialised) {
            const RunEntry* r = RunHoldingVcn(runs, pos / cb);
            if (r && !r->Sparse() && pos + n <= (r->vcn + r->length) * cb)
                piece = AheadAt(m_dataAhead, ahead, uint64_t(r->lcn) * cb + (pos - r->vcn * cb), n);
        }
        if (!piece) {
            if (!chunk)
                chunk.reset(new uint8_t[size_t(std::min<uint64_t>(kReadChunk, size))]);
            if (pos >= initialised) {
                std::memset(chunk.get(), 0, n);
            } else {
                if (!ReadRuns(runs, pos, chunk.get(), n))
                    *whole = false;
                if (pos + n > initialised)
                    std::memset(chunk.get() + (initialised - pos), 0, size_t(pos + n - initialised));
            }
            piece = chunk.get();
        }
        if (!consume(reinterpret_cast<const char*>(piece), n))
            return false;
    }
    return true;
}

bool NTFileSys::ComputeFileHash(uint32_t ownId, QCryptographicHash::Algorithm algorithm, QByteArray* digest)
{
    FileHash hash(algorithm);
    bool complete = false;
    const bool ok = ReadFileData(
                        ownId,
                        [&](const char* data, size_t len) {
                            hash.AddData(data, len);
                            return true;
                        },
                        &complete)
                    && complete;
    // A digest of incomplete data is never kept or handed out.
    if (!ok)
        return false;
    const QByteArray d = hash.Result();
    m_hashes.insert((quint64(ownId) << 8) | quint64(algorithm), d);
    if (digest)
        *digest = d;
    return true;
}

QByteArray NTFileSys::StoredHash(uint32_t ownId, QCryptographicHash::Algorithm algorithm) const
{
    return m_hashes.value((quint64(ownId) << 8) | quint64(algorithm));
}

// ==== saving engine ====
bool NTFileSys::ReadFoundFileChecked(const FoundFileRecord& rec, const CheckedDataConsumer& consume, bool* complete,
                                     const StopTest& stopped)
{
    // ReadFileDataParts clears whole before it hands on the piece that holds
    // the first zeros of something unreadable.
    bool whole = true;
    if (complete)
        *complete = false;
    const bool fed = ReadFileDataParts(
        rec.dwOwnId, [&](const char* data, size_t len) { return consume(data, len, whole); }, &whole,
        [&stopped] { return stopped && stopped(); });
    if (complete)
        *complete = fed && whole;
    return fed;
}
// ==== end of saving engine ====
