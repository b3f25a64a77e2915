#include "recovery/foundlist/FoundListDump.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"
#include "platform/SystemInfo.h"

#include <QIODevice>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

const char kFoundListDumpHeader[] = "volume\tpath\tsize\tdeleted\tsha256";

namespace {

constexpr int kMaxPathDepth = 4096;

QString Hex(uint32_t v, int width, const char* prefix)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(v, width, 16, QLatin1Char('0')).toUpper();
}

// The name a record shows under: its name copy, the collecting folder's name
// when it has none, else its own id as the tree shows it.
QString DisplayName(const FoundFileRecord& rec)
{
    QString name = FoundRecordName(rec);
    if (!name.isEmpty()) return name;
    if (rec.dwOwnId == kLostFoldersId) return QStringLiteral("Lost Folders");
    return QString::number(rec.dwOwnId);
}

// The folder record that holds rec: among the records with the parent's own
// id, a folder of the same file system, else any folder. Caller holds the lock.
const FoundFileRecord* ParentFolderLocked(const FoundFileRecord& rec)
{
    const FoundFileRecord* anyFolder = nullptr;
    const FoundFileRecord* sameFs = nullptr;
    // Newest first, without a copy of the list.
    found_list_detail::Index().ForEachWithId(rec.dwParentId, [&](const FoundFileRecord* p) {
        if (p == &rec || !(p->bAttributes & kFoundAttrFolder))
            return true;
        if (p->bFileSystemCode == rec.bFileSystemCode) {
            sameFs = p;
            return false;
        }
        if (!anyFolder)
            anyFolder = p;
        return true;
    });
    return sameFs ? sameFs : anyFolder;
}

// depthUsed, when given, gets the number of steps the walk took up.
QString PathLocked(const FoundFileRecord& rec, int* depthUsed = nullptr)
{
    const FoundFileRecord* root = gApp.pFoundRoot;
    QStringList parts;
    parts.prepend(EscapeFoundPathPart(DisplayName(rec)));
    QSet<const FoundFileRecord*> seen;
    seen.insert(&rec);
    const FoundFileRecord* cur = &rec;
    int depth = 0;
    for (; depth < kMaxPathDepth; ++depth) {
        const uint32_t parentId = cur->dwParentId;
        if (root && (parentId == root->dwOwnId || cur == root)) break;
        if (parentId == 0 && cur->dwOwnId != 0) break;
        const FoundFileRecord* parent = ParentFolderLocked(*cur);
        if (!parent || parent == root) {
            if (!parent) parts.prepend(QStringLiteral("#") + QString::number(parentId));
            break;
        }
        if (seen.contains(parent)) { // a damaged volume's parent loop
            parts.prepend(QStringLiteral("#") + QString::number(parentId));
            break;
        }
        seen.insert(parent);
        parts.prepend(EscapeFoundPathPart(DisplayName(*parent)));
        cur = parent;
    }
    if (depthUsed)
        *depthUsed = depth;
    return parts.join(QLatin1Char('/'));
}

// ---- hashing on workers ------------------------------------------------
// Most readers run on the dump's own thread (they are not made to be called
// from several threads at once); the data one feeds for a file is copied
// into a batch, and workers, one per processor the process may run on, make
// the paths and the digests while the next files are read. A reader that
// may be called from several threads at once is called by the workers
// instead, each reading and digesting the files of its own batch, with no
// copy. Lines leave in found-list order.

// Files larger than this are digested on the dump's thread as they are read
// (their copy would hold too much memory at once).
constexpr size_t kCopyLimit = size_t(8) << 20;
// A batch is handed to the workers when its data or its lines reach these.
constexpr size_t kBatchBytes = size_t(256) << 10;
constexpr size_t kBatchLines = 512;
// The data of the files a worker reads for itself, a batch: nothing is held
// for them, and files read one after another share the reader's read-ahead
// (batches of neighbours split between workers would read it twice).
constexpr uint64_t kBatchReadBytes = uint64_t(4) << 20;
// Workers made when the caller leaves their number to the dump.
constexpr int kMostWorkers = 8;

// What a line is made of: the record, and the digest made on the dump's
// thread or where the worker finds the file's data.
struct DumpLine {
    const FoundFileRecord* rec = nullptr;
    QByteArray digest;        // hexadecimal, "unreadable", or empty
    size_t offset = 0;        // of the file's data in the batch
    size_t length = 0;
    bool hashOnWorker = false;
    bool readOnWorker = false; // the worker reads the file itself
    bool askDigest = false;    // the worker asks digestOf first
};

struct DumpBatch {
    std::vector<DumpLine> lines;
    std::vector<char> data;
    uint64_t toRead = 0; // bytes of the files its worker reads
    QByteArray text;   // the lines, made by a worker
    bool done = false; // set by a worker, under the pool's lock
};

// Appends s as UTF-8 (what toUtf8 gives), without a copy when it is ASCII.
void AppendUtf8(QByteArray* text, const QString& s)
{
    const int n = s.size();
    const QChar* c = s.constData();
    int i = 0;
    while (i < n && c[i].unicode() < 0x80)
        ++i;
    if (i < n) {
        *text += s.toUtf8();
        return;
    }
    const int at = text->size();
    text->resize(at + n);
    char* out = text->data() + at;
    for (i = 0; i < n; ++i)
        out[i] = char(c[i].unicode());
}

void AppendNumber(QByteArray* text, long long v)
{
    char digits[24];
    const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, v);
    text->append(digits, int(r.ptr - digits));
}

// Makes the dump's lines of records; one per thread (its folder paths are
// its own). What needs the found list's lock (the parents, the names) is
// taken for a whole batch at once; the lines are written without it.
class DumpLineMaker {
public:
    explicit DumpLineMaker(uint64_t volumeStartSector)
        : m_volume(QByteArray::number(qulonglong(volumeStartSector)) + '\t')
    {
    }
    void Append(const FoundFileRecord& rec, const QByteArray& digest, QByteArray* text)
    {
        m_parts.resize(1);
        {
            std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
            PrepareLocked(rec, &m_parts[0]);
        }
        Write(rec, m_parts[0], digest, text);
    }
    void AppendAll(const std::vector<DumpLine>& lines, QByteArray* text)
    {
        m_parts.resize(lines.size());
        {
            std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
            for (size_t i = 0; i < lines.size(); ++i)
                PrepareLocked(*lines[i].rec, &m_parts[i]);
        }
        for (size_t i = 0; i < lines.size(); ++i)
            Write(*lines[i].rec, m_parts[i], lines[i].digest, text);
    }

private:
    // The path of a record as PathLocked gives it: its folder's path
    // (kept, filled as folders are met) and its own name, or the whole path.
    struct PathParts {
        const QByteArray* folder = nullptr; // with name; null: whole
        QString name;
        QString whole;
    };
    // A file is never part of a chain of folders, so its path is its
    // folder's path and its name. A folder whose walk came near the depth
    // limit is not kept (the file's own walk, one step longer, would be
    // cut there).
    void PrepareLocked(const FoundFileRecord& rec, PathParts* out)
    {
        out->folder = nullptr;
        out->name.clear();
        out->whole.clear();
        const FoundFileRecord* root = gApp.pFoundRoot;
        const uint32_t parentId = rec.dwParentId;
        if ((rec.bAttributes & kFoundAttrFolder) || (root && (parentId == root->dwOwnId || &rec == root))
            || (parentId == 0 && rec.dwOwnId != 0)) {
            out->whole = PathLocked(rec);
            return;
        }
        const FoundFileRecord* parent = ParentFolderLocked(rec);
        if (!parent || parent == root) {
            out->whole = PathLocked(rec);
            return;
        }
        auto it = m_folderPaths.find(parent);
        if (it == m_folderPaths.end()) {
            int depth = 0;
            const QString path = PathLocked(*parent, &depth);
            if (depth >= kMaxPathDepth - 1) {
                out->whole = PathLocked(rec);
                return;
            }
            it = m_folderPaths.emplace(parent, path.toUtf8()).first;
        }
        out->folder = &it->second;
        out->name = DisplayName(rec);
    }
    void Write(const FoundFileRecord& rec, const PathParts& path, const QByteArray& digest, QByteArray* text)
    {
        const bool folder = (rec.bAttributes & kFoundAttrFolder) != 0;
        *text += m_volume;
        if (path.folder) {
            *text += *path.folder;
            *text += '/';
            AppendUtf8(text, EscapeFoundPathPart(path.name));
        } else {
            AppendUtf8(text, path.whole);
        }
        *text += '\t';
        AppendNumber(text, folder ? 0 : rec.nSize);
        *text += (rec.bFlags & kFoundDeleted) ? "\t1\t" : "\t0\t";
        *text += digest;
        *text += '\n';
    }

    const QByteArray m_volume;
    // Folder records and their paths (UTF-8); the places of the paths stay
    // put as others are added.
    std::unordered_map<const FoundFileRecord*, QByteArray> m_folderPaths;
    std::vector<PathParts> m_parts;
};

// The digest digestOf gives for rec, in lower case; empty when none.
QByteArray MadeDigest(const FoundDigestOf& digestOf, const FoundFileRecord& rec)
{
    const QByteArray made = digestOf(rec);
    const bool upper = std::any_of(made.cbegin(), made.cend(), [](char c) { return c >= 'A' && c <= 'Z'; });
    return upper ? made.toLower() : made;
}

class DumpHashPool {
public:
    // reader: called by the workers for the lines marked readOnWorker;
    // digestOf: for those marked askDigest.
    DumpHashPool(int threads, uint64_t volumeStartSector, const FoundDataReader* reader, const FoundDigestOf* digestOf)
        : m_reader(reader), m_digestOf(digestOf)
    {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this, volumeStartSector] { Work(volumeStartSector); });
    }
    ~DumpHashPool()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ending = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }
    void Submit(DumpBatch* batch)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_queue.push_back(batch);
        }
        m_wake.notify_one();
    }
    void WaitDone(const DumpBatch* batch)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_finished.wait(lock, [batch] { return batch->done; });
    }

private:
    void Work(uint64_t volumeStartSector)
    {
        FileHash hash(QCryptographicHash::Sha256);
        DumpLineMaker maker(volumeStartSector);
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_ending || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            DumpBatch* batch = m_queue.front();
            m_queue.pop_front();
            lock.unlock();
            for (DumpLine& line : batch->lines) {
                if (line.hashOnWorker) {
                    hash.Reset();
                    hash.AddData(batch->data.data() + line.offset, line.length);
                    line.digest = hash.Result().toHex();
                } else if (line.readOnWorker) {
                    if (line.askDigest)
                        line.digest = MadeDigest(*m_digestOf, *line.rec);
                    if (line.digest.isEmpty()) {
                        hash.Reset();
                        line.digest = (*m_reader)(*line.rec, hash) ? hash.Result().toHex() : QByteArray("unreadable");
                    }
                }
            }
            maker.AppendAll(batch->lines, &batch->text);
            // The digests are let go here, not on the thread that uses
            // the batch again.
            for (DumpLine& line : batch->lines)
                line.digest = QByteArray();
            lock.lock();
            batch->done = true;
            m_finished.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::deque<DumpBatch*> m_queue;
    std::vector<std::thread> m_threads;
    const FoundDataReader* m_reader;
    const FoundDigestOf* m_digestOf;
    bool m_ending = false;
};

} // namespace

QString EscapeFoundPathPart(const QString& part)
{
    const int n = part.size();
    const QChar* chars = part.constData();
    int plain = 0;
    for (; plain < n; ++plain) {
        const ushort u = chars[plain].unicode();
        if (u < 0x20 || u == 0x7F || u == '/' || u == '\\' || (u >= 0xD800 && u <= 0xDFFF))
            break;
    }
    if (plain == n) // nothing to escape (most names)
        return part;
    QString out;
    out.reserve(part.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = part.at(i);
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F || u == '/' || u == '\\') {
            out += Hex(u, 2, "\\x");
        } else if (c.isHighSurrogate() && i + 1 < n && part.at(i + 1).isLowSurrogate()) {
            out += c;
            out += part.at(++i);
        } else if (c.isSurrogate()) {
            out += Hex(u, 4, "\\u");
        } else {
            out += c;
        }
    }
    return out;
}

QString FoundRecordPath(const FoundFileRecord& rec)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return PathLocked(rec);
}

bool WriteFoundListDump(QIODevice& out, uint64_t volumeStartSector, const FoundDataReader& reader, int hashThreads,
                        const FoundDigestOf& digestOf, bool readOnWorkers)
{
    if (out.write(kFoundListDumpHeader) < 0 || out.write("\n") < 0) return false;
    // The reading thread sets the pace: more than a few workers only wait.
    // Workers that read for themselves leave this thread little to do but
    // hand out batches: one per processor.
    if (hashThreads < 0)
        hashThreads = std::min(platform::UsableProcessors() - (readOnWorkers ? 0 : 1), kMostWorkers);
    if (!reader)
        hashThreads = 0;
    readOnWorkers = readOnWorkers && hashThreads > 0;
    const FoundFileRecord* root = FoundListHead();
    std::unique_ptr<DumpHashPool> pool;
    if (hashThreads > 0)
        pool = std::make_unique<DumpHashPool>(hashThreads, volumeStartSector, readOnWorkers ? &reader : nullptr,
                                              readOnWorkers && digestOf ? &digestOf : nullptr);
    // Batches handed out, oldest first; a few per worker, so that the copies
    // held stay bounded. Written batches are used again (their buffers
    // stay allocated).
    std::deque<std::unique_ptr<DumpBatch>> pending;
    std::vector<std::unique_ptr<DumpBatch>> spare;
    const size_t maxPending = size_t(hashThreads + 2);
    QByteArray text; // the lines made on this thread
    bool ok = true;
    auto write = [&](QByteArray& bytes) {
        if (ok && !bytes.isEmpty())
            ok = out.write(bytes) >= 0;
        bytes.clear();
    };
    auto newBatch = [&] {
        if (spare.empty())
            return std::make_unique<DumpBatch>();
        std::unique_ptr<DumpBatch> b = std::move(spare.back());
        spare.pop_back();
        b->lines.clear();
        b->data.clear();
        b->toRead = 0;
        b->text.clear();
        b->done = false;
        return b;
    };
    auto writeOldest = [&] {
        std::unique_ptr<DumpBatch> b = std::move(pending.front());
        pending.pop_front();
        pool->WaitDone(b.get());
        write(b->text);
        spare.push_back(std::move(b));
    };
    std::unique_ptr<DumpBatch> batch = newBatch();
    auto handOut = [&] {
        if (batch->lines.empty())
            return;
        pool->Submit(batch.get());
        pending.push_back(std::move(batch));
        batch = newBatch();
        while (ok && pending.size() >= maxPending)
            writeOldest();
    };
    // The reader feeds `hash`. With workers it is diverted: a file's data
    // is copied into the batch while it stays small; past the limit what
    // was copied and the rest go into `direct`, digested here.
    FileHash hash(QCryptographicHash::Sha256);
    FileHash direct(QCryptographicHash::Sha256);
    size_t start = 0;
    bool copying = false;
    if (pool)
        hash.DivertData([&](const char* p, size_t n) {
            std::vector<char>& data = batch->data;
            if (copying && data.size() - start + n <= kCopyLimit) {
                data.insert(data.end(), p, p + n);
                return;
            }
            if (copying) {
                copying = false;
                direct.Reset();
                direct.AddData(data.data() + start, data.size() - start);
                data.resize(start);
            }
            direct.AddData(p, n);
        });
    DumpLineMaker maker(volumeStartSector); // without workers
    for (const FoundFileRecord* rec = NextFoundRecord(root); rec && ok; rec = NextFoundRecord(rec)) {
        DumpLine line;
        line.rec = rec;
        const bool folder = (rec->bAttributes & kFoundAttrFolder) != 0;
        // Workers that read for themselves ask digestOf themselves.
        const QByteArray made = !folder && digestOf && !readOnWorkers ? MadeDigest(digestOf, *rec) : QByteArray();
        if (!made.isEmpty()) {
            line.digest = made;
        } else if (!folder && readOnWorkers) {
            line.readOnWorker = true;
            line.askDigest = digestOf != nullptr;
            batch->toRead += uint64_t(std::max<int64_t>(rec->nSize, 0));
        } else if (!folder && reader) {
            start = batch->data.size();
            // With workers `direct` is started afresh when a file first
            // goes past the limit, and files past it from the start.
            copying = rec->nSize >= 0 && uint64_t(rec->nSize) <= kCopyLimit;
            if (!pool)
                hash.Reset();
            else if (!copying)
                direct.Reset();
            const bool read = reader(*rec, hash);
            if (!read) {
                batch->data.resize(start);
                line.digest = "unreadable";
            } else if (pool && copying) {
                line.hashOnWorker = true;
                line.offset = start;
                line.length = batch->data.size() - start;
            } else {
                line.digest = (pool ? direct : hash).Result().toHex();
            }
        }
        if (!pool) {
            maker.Append(*rec, line.digest, &text);
            if (text.size() >= (64 << 10))
                write(text);
            continue;
        }
        batch->lines.push_back(std::move(line));
        if (batch->data.size() >= kBatchBytes || batch->toRead >= kBatchReadBytes || batch->lines.size() >= kBatchLines)
            handOut();
    }
    if (pool) {
        if (ok)
            handOut();
        // Every batch handed out is waited for (the workers read it).
        while (!pending.empty())
            writeOldest();
    }
    write(text);
    return ok;
}
