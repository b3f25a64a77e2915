// What the ext deep scan finds in the blocks that the volume no longer uses,
// beside lost directories: MFT records of an older NTFS volume (handed to
// the NTFS reader), directory clusters of an older FAT volume (rebuilt
// below "FAT Folders"), and files that begin there by a known signature
// (carved into "Raw Data"). Their data are read back here for the preview,
// the saving engine and the hashing.
#include "recovery/fs/ext/LinuxFileSys.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/fs/shared/VolumeCarving.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"

#include <algorithm>
#include <cstring>
#include <mutex>

using namespace extfs;

namespace {

constexpr size_t kMaxNtfsRemainsRecords = 1u << 20;
constexpr uint64_t kCarveChunk = 8u << 20;      // unused blocks read at once for carving
constexpr size_t kReadPiece = 1u << 20;         // data handed to consume at once
constexpr uint32_t kDirectBlocks = 12;
constexpr uint32_t kIncompatExtents = 0x40;
// The foreign-base value that marks a record of NTFS remains.
constexpr uint64_t kNtfsRemainsBase = 0xFFFFFE;

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

} // namespace

void LinuxFileSys::ClearRemains()
{
    m_remains = RemainsStats();
    m_fatRemains.reset();
    m_ntfsRecordOffsets.clear();
    m_ntfsClusterBytes = 0;
    m_freeRuns.clear();
}

void LinuxFileSys::NoteFreeRun(uint64_t first, uint64_t end)
{
    if (first >= end)
        return;
    if (!m_freeRuns.empty() && m_freeRuns.back().second == first)
        m_freeRuns.back().second = end;
    else
        m_freeRuns.emplace_back(first, end);
}

void LinuxFileSys::NoteUnusedBlock(uint64_t block, const uint8_t* data)
{
    if (!m_fatRemains)
        m_fatRemains.reset(new FatRemainsSearch(m_source, m_volumeStart, 512, m_volumeBytes / 512));
    const uint32_t bs = m_sb.blockSize;
    const uint64_t first = m_origin + block * bs; // volume-relative byte of the block
    for (size_t off = 0; off + 512 <= bs;) {
        const uint8_t* p = data + off;
        if (IsNtfsRecordStart(p, bs - off)) {
            if (m_ntfsRecordOffsets.size() < kMaxNtfsRemainsRecords && off + 1024 <= bs)
                m_ntfsRecordOffsets.push_back(first + off);
            off += 1024;
            continue;
        }
        m_fatRemains->NoteSector((first + off) / 512, p, 512);
        off += 512;
    }
}

size_t LinuxFileSys::SearchFatFolders(FoundSink& sink)
{
    m_remains.fatCandidates = m_fatRemains ? uint32_t(m_fatRemains->Candidates().size()) : 0;
    if (!m_fatRemains || m_fatRemains->Candidates().empty() || gApp.bStopScan.load() || gApp.bScanAborted.load()
        || gApp.bStoppedForLowMemory.load())
        return 0;
    if (m_nextId == 0)
        IdForInode(0); // starts the running ids above the inodes
    emit ResetProgress();
    emit ProcessInfo(tr("Searching FAT files and folders"));
    m_fatRemains->GuessFatClusterSize();
    FatRemainsSearch::Options opt;
    opt.rootId = kScanRootId;
    opt.fatFoldersId = kFatFoldersId;
    opt.stop = [this] { return StopRequested(); };
    opt.progress = [this](uint32_t done, uint32_t total) {
        if (done == 0)
            emit SetMaxProgressValue(total);
        emit SetProgressValue(done);
    };
    return m_fatRemains->SearchWantedFatFolders(sink, &m_nextId, opt, ScanCategoryFilterOn(), FoundFsCode::Fat);
}

size_t LinuxFileSys::FileNtfsRemains(FoundSink& sink)
{
    m_remains.ntfsRecords = uint32_t(m_ntfsRecordOffsets.size());
    const PfnFileNtfsRemains handler = NtfsRemainsHandler();
    if (!handler || m_ntfsRecordOffsets.empty() || gApp.bStopScan.load() || gApp.bScanAborted.load()
        || gApp.bStoppedForLowMemory.load())
        return 0;
    if (m_nextId == 0)
        IdForInode(0);
    NtfsRemainsContext context;
    context.source = m_source;
    context.volumeStart = m_volumeStart;
    context.volumeBytes = m_volumeBytes;
    context.bytesPerSector = 512;
    context.nextOwnId = &m_nextId;
    context.rootId = kScanRootId;
    context.sink = &sink;
    context.ntfsClusterBytes = &m_ntfsClusterBytes;
    return handler(context, m_ntfsRecordOffsets);
}

bool LinuxFileSys::IsBlockPointerBlock(uint64_t block)
{
    if (!m_superOk || block >= m_sb.blocksCount)
        return false;
    std::vector<uint8_t> buf(m_sb.blockSize);
    if (!ReadBlock(block, buf.data()))
        return false;
    const size_t n = buf.size() / 4;
    if (Le32(buf.data()) == 0)
        return false;
    size_t i = 0;
    for (; i < n; ++i) {
        const uint32_t v = Le32(buf.data() + 4 * i);
        if (v == 0)
            break;
        if (v >= m_sb.blocksCount)
            return false;
    }
    for (; i < n; ++i)
        if (Le32(buf.data() + 4 * i) != 0)
            return false;
    return true;
}

std::vector<Extent> LinuxFileSys::CarvedRuns(uint64_t firstBlock, uint64_t size, uint32_t* pointerBlocks)
{
    if (pointerBlocks)
        *pointerBlocks = 0;
    std::vector<Extent> runs;
    if (!m_superOk || firstBlock >= m_sb.blocksCount || size == 0)
        return runs;
    const uint32_t bs = m_sb.blockSize;
    const uint64_t total = m_sb.blocksCount;
    const uint64_t need = (size + bs - 1) / bs;
    uint64_t have = 0;
    // Appends up to count blocks from physical, inside the volume.
    auto add = [&](uint64_t physical, uint64_t count) {
        if (physical >= total)
            return;
        count = std::min<uint64_t>({count, need - have, total - physical});
        if (count == 0)
            return;
        while (count > 0) {
            if (!runs.empty() && runs.back().physical + runs.back().count == physical
                && runs.back().count + count <= UINT32_MAX) {
                runs.back().count += uint32_t(count);
                have += count;
                return;
            }
            Extent e;
            e.logical = have;
            e.physical = physical;
            e.count = uint32_t(std::min<uint64_t>(count, UINT32_MAX));
            runs.push_back(e);
            have += e.count;
            physical += e.count;
            count -= e.count;
        }
    };
    auto skipPointer = [&](uint64_t& pos) {
        if (pointerBlocks)
            ++*pointerBlocks;
        ++pos;
    };
    std::vector<uint8_t> buf(bs);
    auto isZeroBlock = [&](uint64_t b) {
        return ReadBlock(b, buf.data()) && std::all_of(buf.begin(), buf.end(), [](uint8_t v) { return v == 0; });
    };
    // Follows the data blocks an indirect block names; false at a 0 entry.
    auto follow = [&](uint64_t block, uint64_t* last) {
        if (!ReadBlock(block, buf.data()))
            return false;
        const std::vector<uint8_t> ind = buf;
        for (uint32_t i = 0; i < bs / 4 && have < need; ++i) {
            const uint32_t v = Le32(ind.data() + 4 * i);
            if (v == 0 || v >= total)
                return false;
            add(v, 1);
            *last = v;
        }
        return true;
    };

    const bool blockMapped = !(m_sb.featureIncompat & kIncompatExtents); // ext2/3 allocation
    add(firstBlock, blockMapped ? kDirectBlocks : need);
    if (have >= need || !blockMapped || have < kDirectBlocks)
        return runs;
    // ext2/3 lay a file out as twelve data blocks, the indirect block, the
    // blocks it names, then the double-indirect block followed by one
    // indirect block before each group of the blocks it names. A deleted
    // file's pointer blocks are kept (their entries name its blocks) or
    // zeroed (kernel-like deletes); any other block there means the file
    // is not laid out so, and the rest is taken as it lies.
    const uint32_t perBlock = bs / 4;
    uint64_t pos = firstBlock + kDirectBlocks;
    if (IsBlockPointerBlock(pos)) {
        uint64_t last = pos;
        skipPointer(pos);
        if (!follow(pos - 1, &last) || have >= need)
            return runs;
        pos = last + 1;
    } else if (isZeroBlock(pos)) {
        skipPointer(pos);
        const uint64_t take = std::min<uint64_t>(perBlock, need - have);
        add(pos, take);
        pos += take;
        if (have >= need)
            return runs;
    } else {
        add(pos, need - have);
        return runs;
    }
    // The double-indirect block, then its indirect blocks.
    if (IsBlockPointerBlock(pos) || isZeroBlock(pos)) {
        skipPointer(pos);
        for (uint32_t leaf = 0; leaf < perBlock && have < need && pos < total; ++leaf) {
            if (IsBlockPointerBlock(pos)) {
                uint64_t last = pos;
                skipPointer(pos);
                if (!follow(pos - 1, &last))
                    return runs;
                pos = last + 1;
                continue;
            }
            if (!isZeroBlock(pos))
                break;
            skipPointer(pos);
            const uint64_t take = std::min<uint64_t>(perBlock, need - have);
            add(pos, take);
            pos += take;
        }
    }
    add(pos, need - have);
    return runs;
}

void LinuxFileSys::CarveUnusedBlocks()
{
    if (!gApp.pFileTypeList || !FoundListHead() || !m_superOk || m_freeRuns.empty() || gApp.bScanAborted.load()
        || gApp.bStoppedForLowMemory.load() || gApp.bStopScan.load())
        return;
    if (m_nextId == 0)
        IdForInode(0);
    const uint32_t bs = m_sb.blockSize;
    // Blocks that a listed deleted file or directory still maps are not
    // carved a second time.
    std::vector<std::pair<uint64_t, uint64_t>> listed;
    QSet<uint32_t> inodes;
    m_inodeOfId.forEach([&](uint32_t, uint32_t inode) {
        if (inode)
            inodes.insert(inode);
    });
    for (uint32_t d : m_walkedDirs)
        inodes.insert(d);
    for (uint32_t n : inodes) {
        Inode in;
        if (!ReadInode(n, &in) || !in.IsFreed())
            continue;
        for (const Extent& e : DataMap(in))
            listed.emplace_back(e.physical, e.physical + e.count);
    }
    std::sort(listed.begin(), listed.end());
    std::vector<std::pair<uint64_t, uint64_t>> merged;
    for (const auto& r : listed) {
        if (!merged.empty() && r.first <= merged.back().second)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    auto isListed = [&merged](uint64_t b) {
        auto it = std::upper_bound(merged.begin(), merged.end(), std::make_pair(b, UINT64_MAX));
        return it != merged.begin() && b < std::prev(it)->second;
    };

    emit ProcessInfo(tr("Searching files by their signatures..."));
    VolumeCarving carving(m_source, m_volumeStart, m_volumeBytes, CarvingReader::Ext, false);
    RawDataFiler filer(FoundFsCode::Ext, kScanRootId, &m_nextId);
    const uint64_t perChunk = std::max<uint64_t>(1, kCarveChunk / bs);
    std::vector<uint8_t> chunk;
    uint64_t next = 0;
    for (const auto& run : m_freeRuns) {
        for (uint64_t b = std::max(run.first, next); b < run.second;) {
            if (StopRequested())
                goto done;
            const uint64_t n = std::min<uint64_t>(perChunk, run.second - b);
            chunk.resize(size_t(n * bs));
            if (!ReadVolume(b * bs, chunk.data(), chunk.size())) {
                b += n;
                continue;
            }
            uint64_t i = 0;
            while (i < n) {
                const uint64_t blk = b + i;
                if (blk < next || isListed(blk)) {
                    ++i;
                    continue;
                }
                uint8_t skip = 0;
                uint64_t length = 0;
                const uint64_t at = m_origin + blk * bs;
                FoundFileRecord* stored = CarveCandidateSector(carving.carver, filer, chunk.data() + i * bs, 512,
                                                               at / 512, blk, &skip, &length);
                if (stored) {
                    // On a block-mapped volume the finder measured the span
                    // with the indirect blocks in it; the file holds only
                    // the data blocks.
                    uint32_t pointers = 0;
                    CarvedRuns(blk, length, &pointers);
                    const uint64_t span = (length + bs - 1) / bs;
                    if (pointers && uint64_t(pointers) * bs < length) {
                        std::lock_guard<std::decay_t<decltype(gApp.mtxFoundList)>> lock(gApp.mtxFoundList);
                        stored->nSize = int64_t(length - uint64_t(pointers) * bs);
                        m_remains.carvedIndirectBlocks += pointers;
                    }
                    if (m_filing)
                        m_filing->AddToTypeView(stored);
                    if (skip && length > 0) {
                        next = blk + span;
                        i = std::max<uint64_t>(i + 1, next - b);
                        continue;
                    }
                }
                ++i;
            }
            b += n;
            if (next > b)
                b = std::min<uint64_t>(next, run.second);
        }
    }
done:
    m_remains.carvedFiles = filer.nCarvedFiles;
}

bool LinuxFileSys::ReadByteRun(uint64_t offset, uint64_t length, const std::function<bool(const char*, size_t)>& consume,
                               bool* whole)
{
    std::vector<uint8_t> buf(size_t(std::min<uint64_t>(kReadPiece, std::max<uint64_t>(length, 1))));
    while (length > 0) {
        const size_t n = size_t(std::min<uint64_t>(buf.size(), length));
        if (!ReadVolume(offset, buf.data(), n)) {
            // Sector by sector, zeros where one stays unreadable.
            *whole = false;
            for (size_t s = 0; s < n; s += 512) {
                const size_t k = std::min<size_t>(512, n - s);
                ReadVolume(offset + s, buf.data() + s, k);
            }
        }
        if (!consume(reinterpret_cast<const char*>(buf.data()), n))
            return false;
        offset += n;
        length -= n;
    }
    return true;
}

bool LinuxFileSys::ReadRemainsData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume,
                                   bool* complete, bool* handled)
{
    *handled = false;
    const FoundEntry entry = FoundListIntake::FromRecord(rec);
    if (entry.IsFolder() || entry.size < 0)
        return false;
    if (entry.fsCode == FoundFsCode::Ntfs || (rec.qwForeignBase == kNtfsRemainsBase && rec.bForeignSectorsPerCluster == 0
                                              && entry.fsCode != FoundFsCode::Ext)) {
        // A file of an older NTFS volume: its MFT record lies at the
        // location (512-byte units); the NTFS reader follows its runs.
        *handled = true;
        const PfnReadNtfsRemainsFile reader = NtfsRemainsReader();
        if (!reader || !m_source || entry.location >= m_volumeBytes / 512)
            return false;
        NtfsRemainsContext context;
        context.source = m_source;
        context.volumeStart = m_volumeStart;
        context.volumeBytes = m_volumeBytes;
        context.bytesPerSector = 512;
        uint64_t fed = 0;
        std::lock_guard<std::mutex> lock(m_ntfsRemainsMutex);
        const bool ok = reader(context, entry.location * 512, m_ntfsClusterBytes, [&](const char* p, size_t n) {
            fed += n;
            return consume(p, n);
        });
        if (complete)
            *complete = ok && fed >= uint64_t(entry.size);
        return ok;
    }
    uint64_t sector = 0;
    if (FatRemainsSearch::FirstSectorOf(entry, &sector)) {
        // A file of an older FAT volume: one run from its first sector.
        *handled = true;
        const uint64_t size = uint64_t(entry.size);
        if (sector > m_volumeBytes / 512 || size > m_volumeBytes - sector * 512)
            return false;
        bool whole = true;
        // Volume-relative, while ReadVolume counts from the file system's origin.
        if (sector * 512 < m_origin)
            return false;
        if (!ReadByteRun(sector * 512 - m_origin, size, consume, &whole))
            return false;
        if (complete)
            *complete = whole;
        return true;
    }
    if (entry.fsCode == FoundFsCode::Ext && (entry.flags & kFoundBySignature)) {
        // A carved file: the blocks from its first one, as the volume
        // allocates them.
        *handled = true;
        if (!m_superOk)
            return false;
        const uint32_t bs = m_sb.blockSize;
        uint64_t left = uint64_t(entry.size);
        bool whole = true;
        for (const Extent& e : CarvedRuns(entry.location, left)) {
            const uint64_t n = std::min<uint64_t>(left, uint64_t(e.count) * bs);
            if (!ReadByteRun(e.physical * bs, n, consume, &whole))
                return false;
            left -= n;
        }
        if (left > 0)
            whole = false;
        if (complete)
            *complete = whole;
        return uint64_t(entry.size) > left || entry.size == 0;
    }
    return false;
}
