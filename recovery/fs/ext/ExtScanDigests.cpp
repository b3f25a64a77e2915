/*
 * Makes SHA-256 digests of listed ext files on worker threads while the scan goes on, and hands
 * them out as hex text. Add gathers files in an open batch, HandOut queues it, and a worker
 * digests it with no lock held. Finish queues the last batch and builds the index by own id that
 * Of searches, so Of finds nothing before it. The mutex guards the queue and the batch states. The
 * LinuxFileSys methods at the end start, feed, finish, query and drop the whole.
 */
#include "recovery/fs/ext/ExtScanDigests.h"

#include "recovery/app/FileHash.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <algorithm>
#include <cstring>

using namespace extfs;

namespace {

// A batch is handed to a worker when it holds this many files or bytes of
// blocks.
constexpr size_t kBatchFiles = 256;
constexpr uint64_t kBatchBytes = uint64_t(512) << 10;
// Pieces of a batch's files are read together when the bytes between them
// are at most this many (they are read and left unused), in runs of at
// most kRunBytes, at most kBatchReadBytes in all (the rest is read file by
// file as before).
constexpr uint64_t kJoinGap = 16u << 10;
constexpr uint64_t kRunBytes = uint64_t(1) << 20;
constexpr uint64_t kBatchReadBytes = uint64_t(2) << 20;

// Half-open range [start, end) in the source's own offsets, as SourceOffset gives them.
struct Span {
    uint64_t start;
    uint64_t end;
};

} // namespace

LinuxFileSys::ScanDigests::ScanDigests(LinuxFileSys& fs, int workers) : m_fs(fs), m_open(std::make_unique<Batch>())
{
    for (int i = 0; i < workers; ++i)
        m_threads.emplace_back([this] { Work(); });
}

LinuxFileSys::ScanDigests::~ScanDigests()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Workers return only once the queue is empty, so clearing it drops the batches nobody has
        // begun. A batch already taken is still digested to its end before join returns.
        m_queue.clear();
        m_ending = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

void LinuxFileSys::ScanDigests::Add(uint32_t ownId, uint32_t inode, int64_t size)
{
    if (m_finished)
        return;
    File f;
    f.ownId = ownId;
    f.inode = inode;
    f.size = size;
    m_open->files.push_back(std::move(f));
    // Sizes count in whole blocks: 5000 bytes in blocks of 4096 count as 8192. A negative size
    // counts as 0, and the 1 keeps the division valid without a block size.
    const uint64_t bs = m_fs.m_sb.blockSize ? m_fs.m_sb.blockSize : 1;
    m_open->bytes += (uint64_t(std::max<int64_t>(size, 0)) + bs - 1) / bs * bs;
    if (m_open->files.size() >= kBatchFiles || m_open->bytes >= kBatchBytes)
        HandOut();
}

void LinuxFileSys::ScanDigests::HandOut()
{
    if (m_open->files.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The queue holds a plain pointer. It stays good after the move below, which passes on
        // ownership but leaves the Batch where it is.
        m_queue.push_back(m_open.get());
        m_batches.push_back(std::move(m_open));
    }
    m_wake.notify_one();
    m_open = std::make_unique<Batch>();
}

void LinuxFileSys::ScanDigests::Work()
{
    FileHash hash(QCryptographicHash::Sha256);
    std::vector<uint8_t> buffer;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_ending || !m_queue.empty(); });
        if (m_queue.empty())
            return;
        Batch* batch = m_queue.front();
        m_queue.pop_front();
        // Marked under the lock, so that Await waits for this batch instead of digesting it a
        // second time.
        batch->state = State::Taken;
        lock.unlock();
        Digest(*batch, hash, buffer);
        lock.lock();
        batch->state = State::Done;
        // Pairs with the acquire load in Await: a thread that sees true also sees the digests,
        // without taking the mutex.
        batch->done.store(true, std::memory_order_release);
        m_done.notify_all();
    }
}

// Returns when the batch is digested. If no worker has begun it, the calling thread takes it out
// of the queue and does the work itself; if one has, it sleeps until that worker is done.
void LinuxFileSys::ScanDigests::Await(Batch& batch)
{
    if (batch.done.load(std::memory_order_acquire))
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    if (batch.state == State::Waiting) {
        m_queue.erase(std::find(m_queue.begin(), m_queue.end(), &batch));
        batch.state = State::Taken;
        lock.unlock();
        // The asking thread's own, kept for the batches it takes later.
        thread_local FileHash hash(QCryptographicHash::Sha256);
        thread_local std::vector<uint8_t> buffer;
        Digest(batch, hash, buffer);
        lock.lock();
        batch.state = State::Done;
        batch.done.store(true, std::memory_order_release);
        m_done.notify_all();
        return;
    }
    m_done.wait(lock, [&batch] { return batch.state == State::Done; });
}

void LinuxFileSys::ScanDigests::Finish()
{
    if (m_finished)
        return;
    HandOut();
    m_finished = true;
    size_t files = 0;
    for (const auto& b : m_batches)
        files += b->files.size();
    m_byId.reserve(files);
    for (const auto& b : m_batches)
        for (size_t i = 0; i < b->files.size(); ++i)
            m_byId.push_back(Entry{b->files[i].ownId, uint32_t(i), b.get()});
    const auto byId = [](const Entry& a, const Entry& b) { return a.ownId < b.ownId; };
    // Stable, so equal ids keep the order in which they were added and the binary search in Of
    // finds the first, as the table does.
    if (!std::is_sorted(m_byId.begin(), m_byId.end(), byId))
        std::stable_sort(m_byId.begin(), m_byId.end(), byId);
    // UINT32_MAX marks an id without a file in m_at, so it cannot also be an index. Each early
    // return from here leaves m_at empty, which tells Of to search m_byId.
    if (m_byId.empty() || m_byId.size() >= UINT32_MAX)
        return;
    const uint64_t span = uint64_t(m_byId.back().ownId) - m_byId.front().ownId + 1;
    // The direct table is built only for dense ids: 1000 files may spread over at most 8096 ids.
    if (span > 4 * uint64_t(m_byId.size()) + 4096)
        return;
    m_firstId = m_byId.front().ownId;
    m_at.assign(size_t(span), UINT32_MAX);
    for (size_t i = m_byId.size(); i-- > 0;) // the first of equal ids wins
        m_at[m_byId[i].ownId - m_firstId] = uint32_t(i);
}

// Gives an empty array for an id that was not added or was added with another size, "unreadable"
// for a file that could not be read whole, otherwise the digest in lowercase hex. May block in
// Await.
QByteArray LinuxFileSys::ScanDigests::Of(uint32_t ownId, int64_t size)
{
    size_t i = 0;
    if (!m_at.empty()) {
        if (ownId < m_firstId || ownId - m_firstId >= m_at.size() || m_at[ownId - m_firstId] == UINT32_MAX)
            return QByteArray();
        i = m_at[ownId - m_firstId];
    } else {
        const auto it = std::lower_bound(m_byId.begin(), m_byId.end(), ownId,
                                         [](const Entry& e, uint32_t id) { return e.ownId < id; });
        if (it == m_byId.end() || it->ownId != ownId)
            return QByteArray();
        i = size_t(it - m_byId.begin());
    }
    Batch& batch = *m_byId[i].batch;
    const File& f = batch.files[m_byId[i].file];
    if (f.size != size)
        return QByteArray();
    Await(batch);
    if (!f.made)
        return QByteArray("unreadable");
    static const char kHex[] = "0123456789abcdef";
    QByteArray hex(int(2 * sizeof f.digest), Qt::Uninitialized);
    char* out = hex.data();
    for (size_t k = 0; k < sizeof f.digest; ++k) {
        out[2 * k] = kHex[f.digest[k] >> 4];
        out[2 * k + 1] = kHex[f.digest[k] & 15];
    }
    return hex;
}

// Works in two passes: it reads the batch's known pieces in ascending joined runs, then hashes
// file by file through ReadInodeData, which is given those runs. The first pass only saves reads;
// a file it skips is still hashed in the second.
void LinuxFileSys::ScanDigests::Digest(Batch& batch, FileHash& hash, std::vector<uint8_t>& buffer)
{
    LinuxFileSys& fs = m_fs;
    const uint32_t bs = fs.m_sb.blockSize;
    // The pieces of the live files whose extents the inode holds itself
    // (nothing is read for their map): what ReadInodeData asks the source
    // for. Other files are read as before.
    std::vector<Span> pieces;
    const uint64_t floor = fs.SourceOffset(0);
    // Without a source the limit is 0, no piece passes the test below, and m_source is not touched
    // in the read loop.
    const uint64_t limit = std::min<uint64_t>(fs.SourceLimit(), fs.m_source ? fs.m_source->Size() : 0);
    const BlockReader noReads = [](uint64_t, uint8_t*) { return false; };
    for (const File& f : batch.files) {
        Inode in;
        if (f.size <= 0 || !fs.ReadInode(f.inode, &in) || in.IsFreed() || !in.HasExtents() || in.HasInlineData())
            continue;
        MapStats ms;
        const std::vector<Extent> map = WalkExtentTree(in.block, fs.m_sb, noReads, &ms);
        if (ms.damaged)
            continue;
        const uint64_t want = std::min<uint64_t>(uint64_t(f.size), in.size);
        for (const Extent& e : map) {
            // Unwritten extents read as zeros and need no disk. The second test also keeps want -
            // e.logical * bs from wrapping. With want 5000 and blocks of 4096, an extent at
            // logical block 1 gives 904 bytes.
            if (e.unwritten || e.logical * bs >= want)
                continue;
            const uint64_t start = fs.SourceOffset(e.physical * bs);
            const uint64_t end = start + std::min<uint64_t>(uint64_t(e.count) * bs, want - e.logical * bs);
            if (start >= floor && end <= limit && start < end)
                pieces.push_back(Span{start, end});
        }
    }
    std::sort(pieces.begin(), pieces.end(), [](const Span& a, const Span& b) { return a.start < b.start; });
    std::vector<Span> spans;
    uint64_t total = 0;
    for (const Span& p : pieces) {
        // Pieces are sorted by start, so comparing with the last span is enough. A piece starting
        // 10 KiB behind it is joined and the gap counts towards the total; a piece inside it adds
        // nothing.
        if (!spans.empty() && p.start <= spans.back().end + kJoinGap && std::max(p.end, spans.back().end) - spans.back().start <= kRunBytes) {
            const uint64_t grown = std::max(p.end, spans.back().end);
            if (total + (grown - spans.back().end) > kBatchReadBytes)
                break;
            total += grown - spans.back().end;
            spans.back().end = grown;
        } else {
            if (p.end - p.start > kRunBytes || total + (p.end - p.start) > kBatchReadBytes)
                continue;
            total += p.end - p.start;
            spans.push_back(p);
        }
    }
    // A run the source refuses is left out: its files are read piece by
    // piece as before, and the read errors met and counted there.
    std::vector<ReadRun> runs;
    // Sized before the first read, since runs keeps pointers into the buffer and a later resize
    // could move it.
    if (buffer.size() < total)
        buffer.resize(size_t(total));
    size_t at = 0;
    for (const Span& s : spans) {
        const size_t n = size_t(s.end - s.start);
        if (fs.m_source->ReadExact(s.start, buffer.data() + at, n))
            runs.push_back(ReadRun{s.start, buffer.data() + at, n});
        at += n;
    }
    const auto consume = [&hash](const char* p, size_t n) {
        hash.AddData(p, n);
        return true;
    };
    for (File& f : batch.files) {
        // One hash object serves all files, and a failed read may have left part of a file in it.
        hash.Reset();
        bool complete = false;
        const bool read = fs.ReadInodeData(f.inode, f.size, consume, &complete, runs.empty() ? nullptr : &runs);
        // A file read in part gets no digest, and Of reports it as unreadable.
        const QByteArray raw = read && complete ? hash.Result() : QByteArray();
        f.made = raw.size() == int(sizeof f.digest);
        if (f.made)
            std::memcpy(f.digest, raw.constData(), sizeof f.digest);
    }
}

// Deleting runs the destructor, which joins the workers, so this may wait for batches in work.
void LinuxFileSys::EndDigests::operator()(ScanDigests* digests) const
{
    delete digests;
}

void LinuxFileSys::DigestFilesDuringScan(int workers)
{
    // An earlier set is ended and its threads joined before new ones start. With no workers, or a
    // source that cannot be read from several threads, none is made and ScanDigestOf returns empty
    // arrays.
    m_scanDigests.reset();
    if (workers > 0 && ReadsFromSeveralThreads())
        m_scanDigests.reset(new ScanDigests(*this, workers));
}

// Needs a set started by DigestFilesDuringScan; the pointer is used untested.
void LinuxFileSys::DigestListedFile(uint32_t ownId, uint32_t inode, int64_t size)
{
    m_scanDigests->Add(ownId, inode, size);
}

void LinuxFileSys::FinishScanDigests()
{
    if (m_scanDigests)
        m_scanDigests->Finish();
}

void LinuxFileSys::EndScanDigests()
{
    m_scanDigests.reset();
}

QByteArray LinuxFileSys::ScanDigestOf(const FoundFileRecord& rec) const
{
    // Records the walk lists: ext files that no signature found (those
    // are read as the files of the remains).
    if (!m_scanDigests || (rec.bAttributes & kFoundAttrFolder) || FoundFsCode(rec.bFileSystemCode) != FoundFsCode::Ext
        || (rec.bFlags & kFoundBySignature))
        return QByteArray();
    return m_scanDigests->Of(rec.dwOwnId, rec.nSize);
}
