#include "recovery/fs/shared/RawDataCarving.h"

#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/TypeViewFiling.h"

#include "recovery/carving/CarveSectorReader.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/foundlist/SignatureFolders.h"
#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/app/GlobalApp.h"

#include <QCoreApplication>
#include <cstdlib>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>
#include <memory>
#include <vector>

static_assert(sizeof(RawFoundFileRecord) == sizeof(FoundFileRecord) + 16,
              "the hit record is the found-file record and two 64-bit values");
static_assert(offsetof(RawFoundFileRecord, ftDate) == offsetof(FoundFileRecord, dwCreatedLow),
              "carved date in the creation slot");
static_assert(offsetof(RawFoundFileRecord, dwVideoPiece) == offsetof(FoundFileRecord, dwVideoPieceKey),
              "video piece key");
static_assert(offsetof(RawFoundFileRecord, bCameraModel) == offsetof(FoundFileRecord, bReaderDetail),
              "camera model in the reader detail byte");
static_assert(offsetof(RawFoundFileRecord, bMovieFlags) == offsetof(FoundFileRecord, bReaderFlags),
              "movie flags in the reader flags byte");

RawDataFiler::RawDataFiler(FoundFsCode fsCode, uint32_t rootId, uint32_t* nextOwnId)
    : m_fsCode(fsCode), m_rootId(rootId), m_nextOwnId(nextOwnId)
{
}

void RawDataFiler::Clear()
{
    bRawDataMade = 0;
    nRawDataId = 0;
    nCarvedFiles = 0;
    m_typeFolders.clear();
}

uint32_t RawDataFiler::MakeFolder(uint32_t parentId, const QString& name)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.bFlags = kFoundBySignature;
    rec.dwOwnId = (*m_nextOwnId)++;
    rec.dwParentId = parentId;
    rec.bParentResolved = 1;
    rec.bFileSystemCode = uint8_t(m_fsCode);
    ResultSink::Instance().InsertFoundRecord(&rec, name);
    return rec.dwOwnId;
}

uint32_t RawDataFiler::MakeCategoryTypeFolder(const QString& name, const QString& label)
{
    const uint8_t code =
        CategoryCodeOfTypeCategory(uint32_t(GetCategoryOfExtension(QStringLiteral("x.") + label)));
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.bFlags = kFoundBySignature;
    rec.dwOwnId = (*m_nextOwnId)++;
    rec.dwParentId = SignatureCategoryId(code);
    rec.bCategoryCode = code;
    rec.bParentResolved = 1;
    rec.bFileSystemCode = uint8_t(m_fsCode);
    AddSignatureFolderItem(&rec, name);
    return rec.dwOwnId;
}

FoundFileRecord* RawDataFiler::AddRawDataFolder(const RawDataHit& hit)
{
    if (!bRawDataMade && !bByCategory) {
        bRawDataMade = 1;
        nRawDataId = MakeFolder(m_rootId, QCoreApplication::translate("RawDataFiler", "Raw Data"));
    }
    QString name = hit.label;
    uint32_t folderId = 0;
    for (uint32_t n = 0;; ++n) {
        if (n > 0)
            name = hit.label + QString::number(n);
        auto it = m_typeFolders.find(name);
        if (it == m_typeFolders.end()) {
            TypeFolder folder;
            folder.id = bByCategory ? MakeCategoryTypeFolder(name, hit.label) : MakeFolder(nRawDataId, name);
            m_typeFolders.insert(name, folder);
            folderId = folder.id;
            break;
        }
        if (it->files < kRawDataFolderFiles - 1) {
            ++it->files;
            folderId = it->id;
            break;
        }
    }

    FoundFileRecord rec{};
    rec.bFlags = kFoundBySignature;
    rec.bAttributes = kFoundAttrArchive;
    rec.qwFirstUnit = hit.location;
    rec.nSize = hit.size;
    rec.dwParentId = folderId;
    rec.dwOwnId = (*m_nextOwnId)++;
    rec.dwCreatedLow = hit.timeLow;
    rec.dwCreatedHigh = hit.timeHigh;
    rec.dwVideoPieceKey = hit.videoPiece;
    rec.bReaderDetail = hit.kindCode;
    if (hit.kindPresent)
        rec.bReaderFlags |= 0x40;
    rec.bParentResolved = 1;
    rec.bFileSystemCode = uint8_t(m_fsCode);
    if (hit.fragments[0] || hit.fragments[1] || hit.fragments[2] || hit.fragments[3]) {
        auto* block = static_cast<uint32_t*>(calloc(4, sizeof(uint32_t)));
        if (block) {
            std::memcpy(block, hit.fragments, sizeof(hit.fragments));
            rec.pFragments = block; // the found list owns it from here
            rec.bFragmentMode = 8;
        }
    }
    const QString fileName = hit.fileName.isEmpty() ? QString::number(hit.location) + QLatin1Char('.') + hit.label
                                                    : hit.fileName;
    FoundFileRecord* stored = AppendFoundFile(rec, fileName, true);
    if (!stored)
        free(rec.pFragments);
    return stored;
}

FoundFileRecord* CarveCandidateSector(SignatureCarver& carver, RawDataFiler& filer, const uint8_t* sector, uint32_t len,
                          uint64_t absoluteSector, uint64_t location, uint8_t* found, uint64_t* length,
                          int labelChars)
{
    // Written (and ended) by the dispatch on a hit only: not zeroed for
    // every unit.
    char16_t label[kFileTypeLabelChars];
    label[0] = 0;
    RawFoundFileRecord rec{};
    CarvedFragments fragments{};
    rec.pFragments = &fragments;
    if (!carver.DetectFileBySignature(sector, len, label, &rec, absoluteSector, 1, found))
        return nullptr;
    if (length)
        *length = uint64_t(rec.nSize);
    RawDataHit hit;
    int whole = 0;
    while (whole < kFileTypeLabelChars && whole < 255 && label[whole])
        ++whole;
    const QString wholeLabel = QString::fromUtf16(label, whole);
    hit.label = wholeLabel.left(std::max(1, labelChars));
    const QString nameLabel = labelChars > 8 ? wholeLabel : hit.label;
    hit.location = location;
    hit.size = rec.nSize;
    hit.timeLow = uint32_t(rec.ftDate);
    hit.timeHigh = uint32_t(rec.ftDate >> 32);
    hit.videoPiece = rec.dwVideoPiece;
    hit.fragments[0] = fragments.dwOffset0;
    hit.fragments[1] = fragments.dwLength0;
    hit.fragments[2] = fragments.dwOffset1;
    hit.fragments[3] = fragments.dwLength1;
    hit.kindCode = rec.bCameraModel;
    hit.kindPresent = (rec.bMovieFlags & kMovieModelKnown) ? 1 : 0;
    if (!gApp.strRawFoundName.isEmpty()) {
        QString name = gApp.strRawFoundName;
        // Names come from file contents: no path separators, no control characters.
        for (QChar& c : name) {
            if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':') || c.unicode() < 0x20
                || c.unicode() == 0x7F)
                c = QLatin1Char('-');
        }
        gApp.strRawFoundName = name;
        hit.fileName = name + QLatin1Char('.') + nameLabel;
    } else if (labelChars > 8) {
        hit.fileName = QString::number(location) + QLatin1Char('.') + nameLabel;
    }
    ++filer.nCarvedFiles;
    return filer.AddRawDataFolder(hit);
}

// ---------------------------------------------------------------------------
namespace {
// The reads of a whole-source pass, served from blocks of the source read
// once: the block being matched, and the blocks after it that the size
// finders read ahead while they measure a file. The hashing of a carved
// file then takes its bytes from the blocks already held, and the pass
// matches the blocks the finders read before it without reading them
// again. Blocks before the one being matched are let go; at most maxBlocks
// are held. A read that starts before the held blocks, reaches past the
// most that can be held, touches a block whose read failed, or uses
// another drive or unit size goes to the source as before, so read errors
// are met exactly where they would be without the blocks.
// Bytes of a held block; the block lives as long as a slice of it.
struct HeldSlice {
    std::shared_ptr<uint8_t[]> block;
    const uint8_t* data = nullptr;
    uint32_t bytes = 0;
};

class HeldBlocksReader final : public CarveSectorReader {
public:
    HeldBlocksReader(CarveSectorReader& source, uint8_t drive, uint32_t factor, uint32_t blockBytes,
                     uint32_t maxBlocks)
        : m_source(source), m_drive(drive), m_factor(factor), m_unitBytes(512u * factor),
          m_blockBytes(blockBytes), m_maxBlocks(qMax<uint32_t>(2, maxBlocks)), m_total(source.SourceBytes(drive))
    {
    }
    ~HeldBlocksReader() override { StopReadingAhead(); }

    bool ReadUnits(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes) override
    {
        if (drive == m_drive && factor == m_factor && bytes > 0 && unit <= UINT64_MAX / m_unitBytes) {
            const uint64_t at = unit * m_unitBytes;
            if (Hold(at, bytes)) {
                auto* out = static_cast<uint8_t*>(buffer);
                for (uint64_t pos = at, left = bytes; left > 0;) {
                    const Block& b = m_held[size_t(pos / m_blockBytes - m_first)];
                    const uint32_t skip = uint32_t(pos % m_blockBytes);
                    const uint32_t n = uint32_t(qMin<uint64_t>(left, m_blockBytes - skip));
                    std::memcpy(out, b.data.get() + skip, n);
                    out += n;
                    pos += n;
                    left -= n;
                }
                return true;
            }
        }
        return ReadSource(drive, factor, unit, buffer, bytes);
    }
    uint64_t SourceBytes(uint8_t drive) const override
    {
        return drive == m_drive ? m_total : m_source.SourceBytes(drive);
    }

    // A read of the source itself, never served from the blocks; one at a
    // time with the read ahead.
    bool ReadSource(uint8_t drive, uint32_t factor, uint64_t unit, void* buffer, uint32_t bytes)
    {
        std::lock_guard<std::mutex> lock(m_sourceMutex);
        return m_source.ReadUnits(drive, factor, unit, buffer, bytes);
    }

    // Ends the reading ahead (before the source is read otherwise).
    void StopReadingAhead()
    {
        {
            std::lock_guard<std::mutex> lock(m_aheadMutex);
            m_aheadStop = true;
            m_aheadChanged.notify_all();
        }
        if (m_ahead.joinable())
            m_ahead.join();
    }

    // The block `index` (source bytes from index x blockBytes), read when
    // it is not held; null when its read failed. Blocks before it are let
    // go. The pointer stays valid until a later block is asked for.
    const uint8_t* BlockAt(uint64_t index)
    {
        // A block that a file waiting for its hashing still holds is used
        // again once the hashing has let it go.
        for (size_t i = 0; i < m_lent.size();) {
            if (m_lent[i].use_count() == 1) {
                // The hashing's reads of the block happen before it is
                // filled again.
                std::atomic_thread_fence(std::memory_order_acquire);
                m_spare.push_back(std::move(m_lent[i]));
                m_lent[i] = std::move(m_lent.back());
                m_lent.pop_back();
            } else {
                ++i;
            }
        }
        while (!m_held.empty() && m_held.front().index < index) {
            if (m_held.front().data) {
                const bool free = m_held.front().data.use_count() == 1;
                std::atomic_thread_fence(std::memory_order_acquire);
                (free ? m_spare : m_lent).push_back(std::move(m_held.front().data));
            }
            m_held.pop_front();
        }
        if (m_held.empty())
            m_first = qMax(m_first, index);
        else
            m_first = m_held.front().index;
        // Past the end, or a failed read: the caller reads for itself.
        if (index < m_first || !Hold(index * m_blockBytes, 1)) {
            ReadAhead();
            return nullptr;
        }
        ReadAhead();
        return m_held[size_t(index - m_first)].data.get();
    }

    // Bytes [at, at + length) of the source as pieces of held blocks, in
    // order, appended to out (reading the blocks not yet held); false, with
    // nothing appended, when they cannot all be held.
    bool HeldSlices(uint64_t at, uint64_t length, std::vector<HeldSlice>& out)
    {
        if (length == 0 || length > uint64_t(m_maxBlocks) * m_blockBytes || !Hold(at, length))
            return false;
        for (uint64_t pos = at, left = length; left > 0;) {
            const Block& b = m_held[size_t(pos / m_blockBytes - m_first)];
            const uint32_t skip = uint32_t(pos % m_blockBytes);
            const uint32_t n = uint32_t(qMin<uint64_t>(left, m_blockBytes - skip));
            out.push_back(HeldSlice{b.data, b.data.get() + skip, n});
            pos += n;
            left -= n;
        }
        return true;
    }

private:
    struct Block {
        uint64_t index = 0;
        std::shared_ptr<uint8_t[]> data; // null: its read failed (not tried again)
    };

    // Makes the blocks that hold [at, at + length) held, reading the ones
    // after the last held block in order; false when the range lies before
    // the held blocks, reaches past the source's end or the most that can be
    // held, or the read of one of its blocks failed.
    bool Hold(uint64_t at, uint64_t length)
    {
        if (m_total == 0 || at >= m_total || length > m_total - at)
            return false;
        const uint64_t first = at / m_blockBytes;
        const uint64_t last = (at + length - 1) / m_blockBytes;
        if (first < m_first || last - m_first >= m_maxBlocks)
            return false;
        while (m_first + m_held.size() <= last) {
            const uint64_t index = m_first + m_held.size();
            std::shared_ptr<uint8_t[]> data;
            // The block over the source's end reads as zeros past it, as a
            // read of the source does.
            const uint64_t unit = index * (m_blockBytes / m_unitBytes);
            bool ok = false;
            if (!TakeReadAhead(index, &data, &ok)) {
                if (!data) {
                    if (!m_spare.empty()) {
                        data = std::move(m_spare.back());
                        m_spare.pop_back();
                    } else {
                        data.reset(new uint8_t[m_blockBytes]);
                    }
                }
                ok = ReadSource(m_drive, m_factor, unit, data.get(), m_blockBytes);
            }
            if (!ok) {
                m_spare.push_back(std::move(data));
                data = nullptr;
            }
            m_held.push_back(Block{index, std::move(data)});
        }
        for (uint64_t k = first; k <= last; ++k)
            if (!m_held[size_t(k - m_first)].data)
                return false;
        return true;
    }

    // The block after the held ones is read by a thread of its own while
    // the pass matches: asked for when the pass moves to a block, taken (or
    // waited for) when that block is needed, let go when another is.
    void ReadAhead()
    {
        const uint64_t index = m_first + m_held.size();
        if (index >= (m_total + m_blockBytes - 1) / m_blockBytes)
            return;
        std::lock_guard<std::mutex> lock(m_aheadMutex);
        if (m_aheadState != Ahead::Idle || m_aheadStop)
            return;
        if (!m_aheadData) {
            if (!m_spare.empty()) {
                m_aheadData = std::move(m_spare.back());
                m_spare.pop_back();
            } else {
                m_aheadData.reset(new uint8_t[m_blockBytes]);
            }
        }
        m_aheadIndex = index;
        m_aheadState = Ahead::Asked;
        if (!m_ahead.joinable())
            m_ahead = std::thread([this] { RunReadAhead(); });
        m_aheadChanged.notify_all();
    }

    // The read-ahead block `index`, when its read has begun: waits for the
    // read and hands over its buffer and result. Otherwise a read ahead not
    // begun or of another block is let go (its buffer handed over for the
    // caller's own read) and false returned.
    bool TakeReadAhead(uint64_t index, std::shared_ptr<uint8_t[]>* data, bool* ok)
    {
        std::unique_lock<std::mutex> lock(m_aheadMutex);
        if (m_aheadState == Ahead::Idle)
            return false;
        bool taken = false;
        if (m_aheadState == Ahead::Asked) {
            // Not begun (the thread may not have been given a processor
            // yet): the caller reads for itself instead of waiting.
            m_aheadState = Ahead::Idle;
        } else {
            m_aheadChanged.wait(lock, [&] { return m_aheadState == Ahead::Done; });
            m_aheadState = Ahead::Idle;
            taken = m_aheadIndex == index;
        }
        *data = std::move(m_aheadData);
        if (!taken)
            return false;
        *ok = m_aheadOk;
        return true;
    }

    void RunReadAhead()
    {
        std::unique_lock<std::mutex> lock(m_aheadMutex);
        for (;;) {
            m_aheadChanged.wait(lock, [&] { return m_aheadStop || m_aheadState == Ahead::Asked; });
            if (m_aheadState != Ahead::Asked)
                return; // stopped
            m_aheadState = Ahead::Reading;
            const uint64_t unit = m_aheadIndex * (m_blockBytes / m_unitBytes);
            uint8_t* into = m_aheadData.get();
            lock.unlock();
            const bool ok = ReadSource(m_drive, m_factor, unit, into, m_blockBytes);
            lock.lock();
            m_aheadOk = ok;
            m_aheadState = Ahead::Done;
            m_aheadChanged.notify_all();
        }
    }

    CarveSectorReader& m_source;
    const uint8_t m_drive;
    const uint32_t m_factor;
    const uint32_t m_unitBytes;
    const uint32_t m_blockBytes;
    const uint32_t m_maxBlocks;
    const uint64_t m_total;
    std::deque<Block> m_held; // blocks m_first, m_first + 1, ...
    uint64_t m_first = 0;
    std::vector<std::shared_ptr<uint8_t[]>> m_spare;
    std::vector<std::shared_ptr<uint8_t[]>> m_lent; // let go while still hashed

    std::mutex m_sourceMutex;
    enum class Ahead { Idle, Asked, Reading, Done };
    std::mutex m_aheadMutex;
    std::condition_variable m_aheadChanged;
    Ahead m_aheadState = Ahead::Idle;
    uint64_t m_aheadIndex = 0;
    std::shared_ptr<uint8_t[]> m_aheadData; // the read-ahead block's buffer
    bool m_aheadOk = false;
    bool m_aheadStop = false;
    std::thread m_ahead;
};

// Most of the source held at once for the reads ahead of the block being
// matched: files larger than this are hashed by reading them again.
constexpr uint64_t kMostHeldBytes = 16u << 20;

// Most bytes of blocks that carved files waiting for their hashing hold;
// beyond it the pass hashes the files it finds itself.
constexpr uint64_t kMostWaitingBytes = 16u << 20;

// The hashing of carved files beside the matching: the pass hands each file
// with the held bytes it is made of, a thread of its own makes the digests
// in the order the files came, and the pass stores them (the found-hash
// store is only written by the pass's thread).
class CarvedFileHashing {
public:
    struct File {
        FoundFileRecord rec; // who the digests belong to
        std::vector<HeldSlice> slices;
        std::vector<std::pair<int, QCryptographicHash::Algorithm>> codes;
        std::vector<std::pair<int, QByteArray>> digests; // made by the thread
        uint64_t bytes = 0; // of the blocks it holds
    };

    ~CarvedFileHashing() { Finish(); }

    void Add(File file)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
        if (m_waitingBytes >= kMostWaitingBytes) {
            // The hashing is behind (or not given a processor): the pass
            // hashes this file itself instead of waiting; its digests still
            // come after those of the files before it.
            lock.unlock();
            MakeDigests(file);
            file.bytes = 0;
            lock.lock();
        }
        m_waitingBytes += file.bytes;
        m_waiting.push_back(std::move(file));
        m_fileAdded.notify_one();
    }

    // Stores the digests made so far, in order; with wait, of every file
    // handed over.
    void StoreMade(bool wait)
    {
        std::deque<File> made;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (wait)
                m_spaceFreed.wait(lock, [&] { return m_waiting.empty() && !m_busy; });
            made.swap(m_made);
        }
        for (const File& f : made)
            for (const auto& d : f.digests)
                StoreFoundFileDigest(f.rec, d.first, d.second);
    }

    void Finish()
    {
        StoreMade(true);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ending = true;
            m_fileAdded.notify_one();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    // Once per file (a file the pass hashed itself has its digests and no
    // blocks any more).
    static void MakeDigests(File& f)
    {
        if (f.codes.empty())
            return;
        for (const auto& code : f.codes) {
            FileHash hash(code.second);
            for (const HeldSlice& s : f.slices)
                hash.AddData(reinterpret_cast<const char*>(s.data), s.bytes);
            const QByteArray text = hash.Result().toHex().toUpper();
            if (!text.isEmpty())
                f.digests.emplace_back(code.first, text);
        }
        f.slices.clear(); // the blocks go back
        f.codes.clear();
    }

    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_fileAdded.wait(lock, [&] { return m_ending || !m_waiting.empty(); });
            if (m_waiting.empty())
                return;
            File f = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_busy = true;
            lock.unlock();
            MakeDigests(f);
            lock.lock();
            m_busy = false;
            m_waitingBytes -= f.bytes;
            m_made.push_back(std::move(f));
            m_spaceFreed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_fileAdded;
    std::condition_variable m_spaceFreed;
    std::deque<File> m_waiting;
    std::deque<File> m_made;
    uint64_t m_waitingBytes = 0;
    bool m_busy = false;
    bool m_ending = false;
    std::thread m_thread;
};

bool HashRange(CarveSectorReader& reader, uint8_t drive, uint32_t factor, uint64_t byteOffset, uint64_t length,
               FileHash& hash);
} // namespace

// ---------------------------------------------------------------------------
uint32_t JoinRecordedVideoPieces(RawFileSys& rawFs, uint8_t driveNo, std::vector<FoundFileRecord*>* updated)
{
    if (!gApp.pVideoHeaderFirst)
        return 0;
    uint32_t joined = 0;
    rawFs.updateJoinedEntry = [&joined, updated](uint32_t pieceIndex, int64_t newLength) {
        const uint32_t ownId = gApp.hashIdOfPieceKey.value(pieceIndex, 0);
        if (ownId == 0)
            return false;
        for (FoundFileRecord* r : RecordsWithId(ownId)) {
            if (r->dwVideoPieceKey == pieceIndex) {
                std::lock_guard<std::decay_t<decltype(gApp.mtxFoundList)>> lock(gApp.mtxFoundList);
                r->nSize = newLength;
                ++joined;
                if (updated)
                    updated->push_back(r);
                return true;
            }
        }
        return false;
    };
    const uint8_t firstKind = gApp.pVideoHeaderFirst->bKind;
    const bool dataFirst = firstKind == kVideoDataFirstAt500 || firstKind == kVideoDataFirst;
    // The join runs even after a stop: it only completes what was found.
    if (dataFirst && gApp.lstVideoMoovPieces.first) {
        gApp.bStopScan = 0;
        rawFs.JoinVideoFragmentsWithMoov(driveNo);
    } else if (gApp.lstVideoDataPieces.first) {
        gApp.bStopScan = 0;
        rawFs.JoinVideoFragmentsWithData(driveNo);
    }
    rawFs.updateJoinedEntry = nullptr;
    return joined;
}

RawSourceCarveResult CarveRawSource(const RawSourceCarveOptions& o)
{
    RawSourceCarveResult result;
    if (!o.reader)
        return result;
    const uint32_t factor = o.sectorFactor ? o.sectorFactor : 1;
    const uint32_t U = 512u * factor;
    uint64_t units = o.sectorCount;
    if (units == 0)
        units = (o.reader->SourceBytes(o.driveNo) + U - 1) / U;

    RawFileSys rawFs;
    rawFs.SetSectorGeometry(factor);
    FreeAllVideoPieces();

    SignatureCarver carver(CarvingReader::Fat);
    carver.pRawFileSys = &rawFs;
    carver.bDriveNo = o.driveNo;
    carver.dwSectorFactor = factor;
    carver.qwVolumeSectors = units;
    carver.bSourceIsFile = 1;
    carver.bRemovableSource = o.removable ? 1 : 0;

    const uint32_t rootId = ScannerRootId(ScannerCode::Fat);
    if (!FoundListHead())
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, o.volumeName);
    ResultSink::Instance().SetFolderTreeTop(rootId);
    uint32_t nextOwnId = rootId + 1;
    RawDataFiler filer(ScannerFsCode(ScannerCode::Fat), rootId, &nextOwnId);
    filer.bByCategory = true;
    TypeViewFiler typeView(CarvingReader::Fat, uint8_t(ScannerFsCode(ScannerCode::Fat)));
    gApp.bSignatureRootMade = 0;

    const uint32_t blockUnits = qMax<uint32_t>(1, o.blockBytes / U);
    const uint64_t blockBytes = uint64_t(blockUnits) * U;
    // The finders' reads and the hashing of what they find come from the
    // blocks the pass reads, so the source is read about once.
    HeldBlocksReader held(*o.reader, o.driveNo, factor, uint32_t(blockBytes),
                          uint32_t(qMax<uint64_t>(2, kMostHeldBytes / blockBytes)));
    rawFs.SetSectorReader(&held);
    const uint8_t fsCode = uint8_t(ScannerFsCode(ScannerCode::Fat));
    const FoundFileDataHasher hashCarved = [&](const FoundFileRecord& rec, FileHash& hash) {
        for (const CarvedFilePiece& piece : CarvedFilePieces(rec, factor))
            if (!HashRange(held, o.driveNo, factor, piece.offset, piece.length, hash))
                return false;
        return true;
    };
    // A carved file is hashed beside the matching from the blocks it lies
    // in; one that cannot be held whole (larger than the blocks held, or
    // with a block that failed) is hashed here once the files before it are.
    CarvedFileHashing hashing;
    typeView.hashElsewhere = [&](const FoundFileRecord& rec) {
        CarvedFileHashing::File file;
        file.rec = rec;
        for (int code : gApp.lstHashAlgorithms) {
            QCryptographicHash::Algorithm algorithm;
            if (HashAlgorithmOfCode(code, &algorithm) && (rec.bFileSystemCode == 0 || rec.bFileSystemCode == fsCode))
                file.codes.emplace_back(code, algorithm);
        }
        if (file.codes.empty())
            return;
        bool whole = true;
        for (const CarvedFilePiece& piece : CarvedFilePieces(rec, factor))
            whole = whole && held.HeldSlices(piece.offset, piece.length, file.slices);
        // What the file keeps from being used again: whole blocks.
        file.bytes = uint64_t(file.slices.size()) * blockBytes;
        if (whole) {
            hashing.Add(std::move(file));
            return;
        }
        file.slices.clear();
        hashing.StoreMade(true);
        ComputeFileHashes(rec, fsCode, hashCarved);
    };
    std::vector<uint8_t> block; // a block that failed as a whole, read again unit by unit
    std::vector<uint8_t> unreadable; // per unit of a block that failed as a whole
    uint64_t next = 0; // first unit not covered by a file found with the skip mark
    // The failed-read alert and the low-memory check run at the first unit
    // and then every 256 sectors examined.
    bool skipAlerts = false;
    uint64_t sinceCheck = 0;
    const uint32_t badLimit = gApp.nBadSectorLimit ? gApp.nBadSectorLimit : 2000;
    auto checkPoint = [&]() {
        if (o.badSectorAlert && !skipAlerts && gApp.nBadSectorCount.load() >= badLimit) {
            int answer = -1;
            o.badSectorAlert(&answer);
            if (answer == 1)
                gApp.bStopScan.store(1);
            else if (answer == 2)
                skipAlerts = true; // no answer: asked again at the next check
        }
        if (o.lowMemory)
            o.lowMemory->Check();
        return !gApp.bStopScan.load() && !gApp.bStoppedForLowMemory.load();
    };
    bool going = checkPoint();
    for (uint64_t base = 0; going && base < units; base += blockUnits) {
        if (gApp.bStopScan.load(std::memory_order_relaxed))
            break;
        const uint32_t count = uint32_t(qMin<uint64_t>(blockUnits, units - base));
        if (next >= base + count)
            continue;
        // A read fills the whole block (zeros past the source's end). A block
        // that fails is read again unit by unit: only the units that cannot
        // be read are lost and counted, not the whole block.
        unreadable.clear();
        hashing.StoreMade(false);
        const uint8_t* data = held.BlockAt(base / blockUnits);
        if (!data && held.SourceBytes(o.driveNo) == 0) {
            // A source of unknown size is read block by block as it comes.
            block.assign(size_t(blockBytes), 0);
            if (held.ReadSource(o.driveNo, factor, base, block.data(), count * U))
                data = block.data();
        }
        if (!data) {
            block.assign(size_t(blockBytes), 0);
            data = block.data();
            unreadable.assign(count, 0);
            uint32_t bad = 0;
            for (uint32_t i = 0; i < count && !gApp.bStopScan.load(std::memory_order_relaxed); ++i) {
                if (base + i < next || held.ReadSource(o.driveNo, factor, base + i, block.data() + size_t(i) * U, U))
                    continue;
                unreadable[i] = 1;
                ++bad;
            }
            gApp.nBadSectorCount.fetch_add(bad, std::memory_order_relaxed);
            going = checkPoint();
        }
        for (uint32_t i = 0; i < count && going; ++i) {
            const uint64_t unit = base + i;
            if (unit < next || (!unreadable.empty() && unreadable[i]))
                continue;
            if (++sinceCheck >= 256u * factor) {
                sinceCheck = 0;
                going = checkPoint();
                if (!going)
                    break;
            }
            ++result.unitsExamined;
            const uint8_t* sector = data + size_t(i) * U;
            // Nearly every unit holds no signature: it is refused here, before
            // the dispatch (which a removable source's units all go through,
            // for the movie pieces).
            if (!o.removable && !SignatureMayStand(gApp, sector, U))
                continue;
            uint8_t skip = 0;
            uint64_t length = 0;
            const uint32_t before = filer.nCarvedFiles;
            FoundFileRecord* stored =
                CarveCandidateSector(carver, filer, sector, U, unit, unit, &skip, &length, 15);
            if (stored)
                typeView.AddFileToTypeView(stored, hashCarved);
            if (filer.nCarvedFiles != before && skip && length > 0)
                next = unit + (length + U - 1) / U;
        }
    }
    result.filesFound = filer.nCarvedFiles;
    hashing.Finish();

    // Movies found in pieces on a camera card.
    for (VideoHeaderPiece* h = gApp.pVideoHeaderFirst; h; h = h->pNext)
        ++result.headerPieces;
    for (VideoDataPiece* d = gApp.lstVideoDataPieces.first; d; d = d->pNext)
        ++result.dataPieces;
    for (VideoMoovPiece* m = gApp.lstVideoMoovPieces.first; m; m = m->pNext)
        ++result.indexPieces;
    // The join reads the pieces where they lie, behind the pass.
    held.StopReadingAhead();
    rawFs.SetSectorReader(o.reader);
    if (o.removable) {
        std::vector<FoundFileRecord*> joined;
        result.joinedMovies = JoinRecordedVideoPieces(rawFs, o.driveNo, &joined);
        // A movie hashed while it was carved was hashed as its header piece:
        // its digests are made again from the pieces it is now made of.
        for (FoundFileRecord* r : joined)
            if (ForgetFoundFileDigests(*r))
                ComputeFileHashes(*r, uint8_t(ScannerFsCode(ScannerCode::Fat)),
                                  [&](const FoundFileRecord& rec, FileHash& hash) {
                                      return HashCarvedFileData(*o.reader, o.driveNo, factor, rec, hash);
                                  });
    }
    ResultSink::Instance().Flush();
    return result;
}

// ---------------------------------------------------------------------------
namespace {
bool HashRange(CarveSectorReader& reader, uint8_t drive, uint32_t factor, uint64_t byteOffset, uint64_t length,
               FileHash& hash)
{
    const uint32_t U = 512u * factor;
    constexpr uint32_t kChunk = 4u << 20;
    // Sized by the piece (most carved files are far smaller than a chunk)
    // and left unzeroed: every read fills what is hashed.
    const size_t capacity = size_t(qMin<uint64_t>(length, kChunk)) + 2 * size_t(U);
    std::unique_ptr<char[]> buf(new char[capacity]);
    uint64_t pos = byteOffset;
    uint64_t left = length;
    const uint64_t total = reader.SourceBytes(drive);
    if (total && (byteOffset > total || length > total - byteOffset))
        return false;
    while (left > 0) {
        const uint64_t unit = pos / U;
        const uint32_t skip = uint32_t(pos % U);
        const uint64_t want = qMin<uint64_t>(left, kChunk);
        const uint32_t bytes = uint32_t(((skip + want + U - 1) / U) * U);
        if (!reader.ReadUnits(drive, factor, unit, buf.get(), bytes))
            return false;
        hash.AddData(buf.get() + skip, want);
        pos += want;
        left -= want;
    }
    return true;
}
} // namespace

std::vector<CarvedFilePiece> CarvedFilePieces(const FoundFileRecord& rec, uint32_t sectorFactor)
{
    std::vector<CarvedFilePiece> pieces;
    const uint64_t U = 512ull * (sectorFactor ? sectorFactor : 1);
    if (rec.nSize <= 0 || rec.qwFirstUnit > UINT64_MAX / U)
        return pieces;
    const uint64_t start = rec.qwFirstUnit * U;
    auto add = [&pieces](uint64_t offset, uint64_t length) {
        if (length > 0)
            pieces.push_back({offset, length});
    };
    // Unit numbers of a damaged or loaded header piece stay far below the
    // top of the 64-bit range before they are turned into bytes.
    auto bytesOf = [U](uint64_t unit, uint64_t* out) {
        if (unit > (UINT64_MAX / 4) / U)
            return false;
        *out = unit * U;
        return true;
    };
    const VideoHeaderPiece* h =
        rec.dwVideoPieceKey ? gApp.hashVideoHeaderByIndex.value(uint32_t(rec.dwVideoPieceKey), nullptr) : nullptr;
    uint64_t second = 0;
    uint64_t third = 0;
    if (h) {
        switch (h->bKind) {
        case kVideoIndexFirstJoined:
            if (h->qwDataPosition != 0 && bytesOf(h->qwDataPosition, &second)) {
                add(start, h->dwHeaderLength);
                add(second, h->dwMdatSize);
                return pieces;
            }
            break;
        case kVideoIndexFirstJoined500:
            if (h->qwDataPosition != 0 && bytesOf(h->qwDataPosition, &second)) {
                // The atom's type lies second offset bytes into its sector, its
                // size 4 bytes before; the piece starts on the sector that holds
                // the byte 131,568 bytes before the type.
                constexpr uint64_t kLead = 131568;
                const uint64_t type = second + h->dwDataMdatOffset;
                const uint64_t from = type >= kLead ? (type - kLead) / U * U : 0;
                const uint64_t end = type >= 4 ? type - 4 + h->dwMdatSize : 0;
                add(start, h->dwHeaderLength);
                if (end > from)
                    add(from, end - from);
                return pieces;
            }
            break;
        case kVideoDataFirst:
            if (h->qwMoovBlock != 0 && bytesOf(h->qwMoovBlock, &third)) {
                add(start, uint64_t(h->dwHeaderLength) + h->dwMdatSize);
                add(third, h->dwMoovLength);
                return pieces;
            }
            break;
        case kVideoDataFirstAt500:
            if (h->qwMoovBlock != 0 && bytesOf(h->qwMoovBlock, &third)) {
                // The header piece ends with the atom's 16-byte header; the
                // content runs up to the index atom.
                add(start, h->dwHeaderLength);
                if (h->dwMdatSize > 16 && third >= h->dwMdatSize - 16)
                    add(third - (h->dwMdatSize - 16), h->dwMdatSize - 16);
                add(third, h->dwMoovLength);
                return pieces;
            }
            break;
        default:
            break;
        }
    }
    add(start, uint64_t(rec.nSize));
    return pieces;
}

bool HashCarvedFileData(CarveSectorReader& reader, uint8_t driveNo, uint32_t sectorFactor,
                        const FoundFileRecord& rec, FileHash& hash)
{
    const uint32_t factor = sectorFactor ? sectorFactor : 1;
    for (const CarvedFilePiece& piece : CarvedFilePieces(rec, factor))
        if (!HashRange(reader, driveNo, factor, piece.offset, piece.length, hash))
            return false;
    return true;
}
