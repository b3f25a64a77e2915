// What the HFS+ deep search finds in free blocks besides catalog nodes:
// directory clusters of an older FAT volume, MFT records of an older NTFS
// volume (both rebuilt into folders after the catalog's entries are filed)
// and files recognised by their signature (filed into "Raw Data" at once).
// Each such file is remembered with where its bytes lie, so that the
// scanner can read it back like a catalog file.
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/hfs/HfsCarving.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/FoundList.h"

#include <algorithm>
#include <cstring>

namespace {

// Ids of what is found outside the catalog (above the catalog's usual ids,
// below "Lost Folders").
constexpr uint32_t kExtraIdFirst = 0x70000000;
constexpr uint32_t kExtraIdLimit = 0x7FFFFF00;
constexpr size_t kMaxNtfsRecords = 1u << 20;
constexpr size_t kRemainsReadChunk = 1u << 20;

bool FirstBytesZero(const uint8_t* p)
{
    for (int i = 0; i < 16; ++i)
        if (p[i])
            return false;
    return true;
}

// Passes every entry on and tells the files to note.
class NotingSink : public FoundSink {
public:
    NotingSink(FoundSink& inner, std::function<void(const FoundEntry&)> note) : m_inner(inner), m_note(std::move(note)) {}
    void InsertFoundRecord(const FoundEntry& e) override
    {
        if (!e.IsFolder())
            m_note(e);
        m_inner.InsertFoundRecord(e);
    }
    FoundFileHooks* FileHooks() override { return m_inner.FileHooks(); }

private:
    FoundSink& m_inner;
    std::function<void(const FoundEntry&)> m_note;
};

} // namespace

void MacFileSys::BeginRemainsSearch(bool carve)
{
    m_fatRemains.reset(new FatRemainsSearch(m_source, m_volumeStart, 512, m_volumeBytes / 512));
    m_ntfsRecordOffsets.clear();
    m_carving.reset();
    if (m_nextExtraId < kExtraIdFirst)
        m_nextExtraId = kExtraIdFirst;
    // Carved files join the program's found list below the scan's root;
    // without the file-type database there is nothing to carve.
    if (carve && gApp.pFileTypeList && FoundListHead())
        m_carving.reset(new HfsCarving(m_source, m_volumeStart, m_volumeBytes, &m_nextExtraId));
}

uint64_t MacFileSys::SearchFreeSector(const uint8_t* p, size_t avail, uint64_t at)
{
    if (avail < 512)
        return 0;
    if (IsNtfsRecordStart(p, avail)) {
        // A 1024-byte record: its second sector is part of it.
        if (m_ntfsRecordOffsets.size() < kMaxNtfsRecords && at + 1024 <= m_volumeBytes) {
            m_ntfsRecordOffsets.push_back(at);
            ++m_stats.ntfsRecords;
        }
        return 512;
    }
    if (m_fatRemains && IsFatRemainsCandidate(p, 512)) {
        m_fatRemains->NoteSector(at / 512, p, 512);
        ++m_stats.fatDirectories;
        return 0;
    }
    if (!m_carving || at < m_carving->skipUntil || m_nextExtraId >= kExtraIdLimit || FirstBytesZero(p))
        return 0;
    HfsCarving& c = *m_carving;
    uint8_t skip = 0;
    uint64_t length = 0;
    FoundFileRecord* stored = CarveCandidateSector(c.volume.carver, c.filer, p, 512, at / 512, at / 512, &skip, &length);
    if (!stored || length == 0 || length > m_volumeBytes - at)
        return 0;
    m_extraFiles.insert(stored->dwOwnId, ExtraFile{ExtraKind::Carved, at, length});
    ++m_stats.carvedFiles;
    if (m_filing)
        m_filing->AddToTypeView(stored);
    // The sectors of a file whose length the finder knows hold no other
    // file's start.
    if (skip && length > 512)
        c.skipUntil = at + ((length + 511) & ~uint64_t(511));
    return 0;
}

size_t MacFileSys::FileRemains(FoundSink& sink)
{
    m_carving.reset();
    if (gApp.bStopScan.load() || gApp.bScanAborted.load() || gApp.bStoppedForLowMemory.load() || !m_source)
        return 0;
    NotingSink noting(sink, [this](const FoundEntry& e) {
        uint64_t sector = 0;
        if (e.fsCode == FoundFsCode::Ntfs)
            m_extraFiles.insert(e.ownId, ExtraFile{ExtraKind::NtfsRemains, e.location * 512, uint64_t(std::max<int64_t>(e.size, 0))});
        else if (FatRemainsSearch::FirstSectorOf(e, &sector))
            m_extraFiles.insert(e.ownId, ExtraFile{ExtraKind::FatRemains, sector * 512, uint64_t(std::max<int64_t>(e.size, 0))});
    });
    size_t filed = 0;
    if (m_fatRemains && !m_fatRemains->Candidates().empty()) {
        m_fatRemains->GuessFatClusterSize();
        emit ProcessInfo(tr("Searching FAT files and folders"));
        FatRemainsSearch::Options opt;
        opt.rootId = kScanRootId;
        opt.fatFoldersId = kFatFoldersId;
        opt.stop = [this] { return StopRequested(); };
        opt.progress = [this](uint32_t done, uint32_t total) {
            if (done == 0)
                emit SetMaxProgressValue(total);
            emit SetProgressValue(done);
        };
        filed += m_fatRemains->SearchWantedFatFolders(noting, &m_nextExtraId, opt, ScanCategoryFilterOn(), FoundFsCode::Fat);
    }
    const PfnFileNtfsRemains handler = NtfsRemainsHandler();
    if (handler && !m_ntfsRecordOffsets.empty() && !gApp.bStopScan.load()) {
        NtfsRemainsContext context;
        context.source = m_source;
        context.volumeStart = m_volumeStart;
        context.volumeBytes = m_volumeBytes;
        context.bytesPerSector = 512;
        context.nextOwnId = &m_nextExtraId;
        context.rootId = kScanRootId;
        context.sink = &noting;
        context.ntfsClusterBytes = &m_ntfsClusterBytes;
        filed += handler(context, m_ntfsRecordOffsets);
    }
    return filed;
}

bool MacFileSys::ReadExtraFile(const ExtraFile& f, const CheckedConsume& consume, bool* complete)
{
    if (f.kind == ExtraKind::NtfsRemains) {
        const PfnReadNtfsRemainsFile reader = NtfsRemainsReader();
        bool stopped = false;
        bool ok = false;
        if (reader && m_source) {
            NtfsRemainsContext context;
            context.source = m_source;
            context.volumeStart = m_volumeStart;
            context.volumeBytes = m_volumeBytes;
            context.bytesPerSector = 512;
            ok = reader(context, f.offset, m_ntfsClusterBytes, [&](const char* p, size_t n) {
                if (consume(p, n, true))
                    return true;
                stopped = true;
                return false;
            });
        }
        if (complete)
            *complete = ok;
        return !stopped && (ok || reader != nullptr);
    }
    // A carved file or a file of FAT remains: one run from its first sector,
    // cut at the volume's end.
    bool ok = true;
    const uint64_t inside = f.offset < m_volumeBytes ? std::min(f.length, m_volumeBytes - f.offset) : 0;
    if (inside < f.length)
        ok = false;
    std::vector<char> buf;
    for (uint64_t done = 0; done < inside;) {
        if (StopRequested())
            return false;
        const size_t n = size_t(std::min<uint64_t>(kRemainsReadChunk, inside - done));
        buf.resize(n);
        const bool read = ReadVolumeBytes(f.offset + done, buf.data(), n);
        if (!read) {
            std::memset(buf.data(), 0, n);
            ok = false;
        }
        if (!consume(buf.data(), n, read))
            return false;
        done += n;
    }
    if (complete)
        *complete = ok;
    return true;
}

bool MacFileSys::ReadFileDataChecked(uint32_t ownId, const CheckedConsume& consume, bool* complete)
{
    if (!m_files.contains(ownId)) {
        const auto extra = m_extraFiles.constFind(ownId);
        if (extra == m_extraFiles.constEnd())
            return false;
        return ReadExtraFile(*extra, consume, complete);
    }
    return ReadFileData(ownId, [&consume](const char* p, size_t n) { return consume(p, n, true); }, complete);
}
