#include "video_repair/engine/containers/AviRepair.h"
#include "video_repair/engine/RefusalReasons.h"

#include <QtEndian>

namespace video_engine {

namespace {

// Stream headers lie near the start: the search never goes further.
const uint64_t kAviRepairHeaderSearchLimit = 4ull << 20;
// A media chunk larger than this is taken for a damaged size.
const uint32_t kMaxChunkSize = 64u << 20;

bool IsFollower(const ByteView& f, uint64_t p)
{
    static const char* const ids[] = {"LIST", "JUNK", "strn", "vprp", "IDIT", "indx", "strd", "vedt", "ISFT"};
    if (!f.has(p, 4))
        return p == f.size; // the end of the file after a strf is fine for a sample cut short
    for (const char* id : ids)
        if (f.matches(p, id))
            return true;
    return f.le32(p) == 0;
}

int StreamNumber(const ByteView& f, uint64_t p)
{
    if (!f.has(p, 4))
        return -1;
    const unsigned char* d = f.data + p;
    if (d[0] < '0' || d[0] > '9' || d[1] < '0' || d[1] > '9')
        return -1;
    const bool media = (d[2] == 'd' && (d[3] == 'c' || d[3] == 'b')) || (d[2] == 'w' && d[3] == 'b');
    return media ? (d[0] - '0') * 10 + (d[1] - '0') : -1;
}

bool IsMpeg4Part2(const QVector<AviStream>& streams, int stream)
{
    if (stream >= streams.size() || streams[stream].strf.size() < 20)
        return false;
    const QByteArray fcc = streams[stream].strf.mid(16, 4).toUpper();
    return fcc == "FMP4" || fcc == "XVID" || fcc == "DIVX" || fcc == "DX50" || fcc == "MP4V";
}

// An MPEG-4 Part 2 chunk is a key frame when its first VOP is intra coded.
bool HasIntraVop(const ByteView& f, uint64_t p, uint32_t len)
{
    const uint64_t end = p + len;
    for (uint64_t i = p; i + 4 < end; ++i) {
        if (f.data[i] == 0 && f.data[i + 1] == 0 && f.data[i + 2] == 1 && f.data[i + 3] == 0xB6)
            return (f.data[i + 4] >> 6) == 0;
    }
    return false;
}

void Put32(QByteArray& b, uint32_t v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

void PutChunk(QByteArray& b, const char* id, const QByteArray& data)
{
    b.append(id, 4);
    Put32(b, uint32_t(data.size()));
    b.append(data);
    if (data.size() & 1)
        b.append('\0');
}

} // namespace

QVector<AviStream> FindAviStreams(const ByteView& f)
{
    QVector<AviStream> streams;
    const uint64_t limit = std::min<uint64_t>(f.size, kAviRepairHeaderSearchLimit);
    for (uint64_t p = 0; p + 12 <= limit && streams.size() < 4; ++p) {
        // The search runs over the first MiBs: it moves from one 's' to the next.
        const void* next = std::memchr(f.data + p, 's', size_t(limit - 12 - p + 1));
        if (!next)
            break;
        p = uint64_t(static_cast<const unsigned char*>(next) - f.data);
        if (!f.matches(p, "strl") || !f.matches(p + 4, "strh"))
            continue;
        const uint32_t s = f.le32(p + 8);
        if (s != 56 && s != 64)
            continue;
        const uint64_t strf = p + 12 + s;
        if (!f.matches(strf, "strf"))
            continue;
        uint32_t fs = f.le32(strf + 4);
        // A stream format ends inside its stream header list and holds no
        // list: one that runs on past the list's end or into a list header
        // (the movie list, the next stream's list) is cut there, so that a
        // repair never copies the damaged file's structure into its header.
        uint64_t end = strf + 8 + uint64_t(fs);
        if (p >= 8 && f.matches(p - 8, "LIST") && p + f.le32(p - 4) >= strf + 8)
            end = std::min<uint64_t>(end, p + f.le32(p - 4));
        if (f.has(strf + 8, 4)) {
            const uint64_t within = std::min<uint64_t>(end, f.size) - (strf + 8);
            const void* list = memmem(f.data + strf + 8, size_t(within), "LIST", 4);
            if (list)
                end = uint64_t(static_cast<const unsigned char*>(list) - f.data);
        }
        const bool cut = end < strf + 8 + uint64_t(fs);
        fs = uint32_t(end - (strf + 8));
        if (fs > (1u << 20) || !f.has(strf + 8, fs) || (!cut && !IsFollower(f, strf + 8 + fs + (fs & 1))))
            continue;
        AviStream st;
        st.strh = f.bytes(p + 12, s);
        st.strf = f.bytes(strf + 8, fs);
        if (!st.video() && !st.audio())
            continue;
        if (st.video() && st.strf.size() < 40)
            continue;
        streams.append(st);
        p = strf + 8 + fs - 1;
    }
    return streams;
}

QVector<AviChunk> WalkAviChunks(const ByteView& f, int streamCount, const QVector<AviStream>& streams,
                                const std::atomic<bool>* stop, ProgressMeter* progress)
{
    MemoryWindowSource source(f);
    return WalkAviChunksFrom(source, streamCount, streams, stop, progress, nullptr);
}

QVector<AviChunk> WalkAviChunksFrom(WindowedSource& f, int streamCount, const QVector<AviStream>& streams,
                                    const std::atomic<bool>* stop, ProgressMeter* progress, bool* readFailed)
{
    QVector<AviChunk> chunks;
    if (readFailed)
        *readFailed = false;
    const auto failed = [&]() {
        if (readFailed)
            *readFailed = true;
        return chunks;
    };
    const uint64_t n = f.size();
    uint64_t p = 0;
    // Start after the "movi" list header when it survived: the one the
    // chunks of the RIFF list lead to when their sizes hold (the bytes of
    // one may lie in a header list, a stream header, a stream format or a
    // JUNK chunk, and a file's frames may hold copies of one), else the one
    // that lies inside no other list, else the first.
    {
        const QByteArray start = f.prefix(kAviRepairHeaderSearchLimit);
        const ByteView head{reinterpret_cast<const unsigned char*>(start.constData()), uint64_t(start.size())};
        uint64_t first = 0, listsEnd = 0;
        bool listed = false;
        if (head.matches(0, "RIFF") && head.matches(8, "AVI ")) {
            for (uint64_t q = 12; q + 12 <= head.size;) {
                if (head.matches(q, "LIST") && head.matches(q + 8, "movi")) {
                    first = q + 12;
                    listed = true;
                    break;
                }
                q += 8 + uint64_t(head.le32(q + 4)) + (head.le32(q + 4) & 1);
            }
        }
        for (uint64_t q = 0; !listed && q + 12 <= head.size; ++q) {
            const void* next = std::memchr(head.data + q, 'L', size_t(head.size - 12 - q + 1));
            if (!next)
                break;
            q = uint64_t(static_cast<const unsigned char*>(next) - head.data);
            if (!head.matches(q, "LIST"))
                continue;
            if (!head.matches(q + 8, "movi")) {
                // A list that ends inside the file holds what lies in it.
                const uint64_t end = q + 8 + uint64_t(head.le32(q + 4));
                if (end <= n)
                    listsEnd = std::max(listsEnd, end);
                continue;
            }
            if (!first)
                first = q + 12;
            if (q >= listsEnd) {
                first = q + 12;
                break;
            }
        }
        p = first;
    }
    uint32_t polls = 0;
    while (n >= 8 && p <= n - 8) {
        if ((++polls & 0xfff) == 0) {
            if (progress)
                progress->At(p);
            if (stop && stop->load())
                break;
        }
        // A chunk header, and the list type after a list header.
        const ByteView w = f.window(p, std::min<uint64_t>(12, n - p));
        if (w.size < std::min<uint64_t>(12, n - p))
            return failed();
        if (w.matches(0, "idx1"))
            break;
        const int number = StreamNumber(w, 0);
        const uint32_t size = w.le32(4);
        if (number >= 0 && number < streamCount && size <= kMaxChunkSize) {
            if (uint64_t(size) > n - p - 8)
                break; // cut inside this chunk: the file ends here
            AviChunk c;
            c.offset = p;
            c.size = size;
            c.stream = number;
            if (number < streams.size() && streams[number].audio()) {
                c.key = true;
            } else if (IsMpeg4Part2(streams, number)) {
                const ByteView data = f.window(p + 8, size);
                if (data.size < size)
                    return failed();
                c.key = HasIntraVop(data, 0, size);
            } else {
                c.key = true;
            }
            chunks.append(c); // an empty video chunk holds a frame's time: kept
            p += 8 + uint64_t(size) + (size & 1);
            continue;
        }
        if (w.matches(0, "LIST") && w.matches(8, "rec ")) {
            p += 12;
            continue;
        }
        if (w.matches(0, "JUNK") || (w.matches(0, "ix", 2) && StreamNumber(w, 0) < 0)) {
            const uint32_t js = w.le32(4);
            if (js > 0 && uint64_t(js) <= n - p - 8) {
                p += 8 + uint64_t(js) + (js & 1);
                continue;
            }
        }
        ++p; // not a chunk here: look one byte further
    }
    return chunks;
}

RepairOutcome RepairAvi(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress)
{
    MemoryWindowSource source(damaged);
    return RepairAviFrom(source, reference, out, stop, progress);
}

RepairOutcome RepairAviFrom(WindowedSource& file, const ByteView* reference, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress)
{
    RepairOutcome r;
    const QString unreadable = QStringLiteral("the file cannot be read");
    // The stream headers lie in the first MiBs, each format at most 1 MiB long.
    const QByteArray start = file.prefix(kAviRepairHeaderSearchLimit + (1u << 20) + 256);
    const ByteView damaged{reinterpret_cast<const unsigned char*>(start.constData()), uint64_t(start.size())};
    const QVector<AviStream> streams = FindAviStreams(reference ? *reference : damaged);
    int video = -1;
    for (int i = 0; i < streams.size(); ++i)
        if (streams[i].video() && video < 0)
            video = i;
    if (video < 0) {
        // Without a header the chunks of a damaged AVI file still show; a
        // file in which none of them shows holds no AVI video at all.
        bool aviBytes = false;
        for (const char* id : {"RIFF", "AVI ", "LIST", "movi", "idx1", "00dc", "00db", "01wb", "00wb"})
            aviBytes = aviBytes || start.contains(id);
        r.reason = reference  ? QStringLiteral("the sample video has no AVI video stream header")
                   : aviBytes ? QStringLiteral("no video stream header survived; needs a reference video")
                              : NotAVideoReason(QStringLiteral("nothing in it belongs to an AVI file"));
        return r;
    }
    r.streamFound = true;
    bool readFailed = false;
    const QVector<AviChunk> chunks = WalkAviChunksFrom(file, streams.size(), streams, stop, progress, &readFailed);
    if (readFailed) {
        r.reason = unreadable;
        return r;
    }
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    QVector<uint32_t> counts(streams.size(), 0);
    QVector<uint64_t> bytes(streams.size(), 0);
    uint64_t movi = 4;
    uint32_t maxChunk = 0;
    for (const AviChunk& c : chunks) {
        counts[c.stream]++;
        bytes[c.stream] += c.size;
        movi += 8 + uint64_t(c.size) + (c.size & 1);
        maxChunk = std::max(maxChunk, c.size);
    }
    if (counts[video] == 0) {
        r.reason = QStringLiteral("no video frames were found in the file");
        return r;
    }

    // Header lists.
    const QByteArray& vh = streams[video].strh;
    const QByteArray& vf = streams[video].strf;
    const uint32_t scale = qFromLittleEndian<uint32_t>(vh.constData() + 20);
    const uint32_t rate = qFromLittleEndian<uint32_t>(vh.constData() + 24);
    QByteArray avih;
    Put32(avih, rate ? uint32_t(uint64_t(scale) * 1000000 / rate) : 0);
    Put32(avih, 0);
    Put32(avih, 0);
    Put32(avih, 0x110); // has an index, interleaved
    Put32(avih, counts[video]);
    Put32(avih, 0);
    Put32(avih, uint32_t(streams.size()));
    Put32(avih, maxChunk + 8);
    avih.append(vf.mid(4, 8)); // width, height
    avih.append(QByteArray(16, '\0'));
    QByteArray hdrl("hdrl");
    PutChunk(hdrl, "avih", avih);
    for (int i = 0; i < streams.size(); ++i) {
        QByteArray strh = streams[i].strh;
        const uint32_t sampleSize = qFromLittleEndian<uint32_t>(strh.constData() + 44);
        const uint64_t length = streams[i].audio() && sampleSize ? bytes[i] / sampleSize : counts[i];
        const uint32_t length32 = uint32_t(std::min<uint64_t>(length, 0xffffffffu));
        for (int b = 0; b < 4; ++b)
            strh[32 + b] = char((length32 >> (8 * b)) & 0xff); // dwLength
        QByteArray strl("strl");
        PutChunk(strl, "strh", strh);
        PutChunk(strl, "strf", streams[i].strf);
        PutChunk(hdrl, "LIST", strl);
    }
    const uint64_t indexSize = 16ull * uint64_t(chunks.size());
    const uint64_t riff = 4 + 8 + uint64_t(hdrl.size()) + 8 + movi + 8 + indexSize;
    if (riff > 0xffffffffull) {
        r.reason = QStringLiteral("the repaired file would pass 4 GiB, more than one AVI can hold");
        return r;
    }
    QByteArray head("RIFF");
    Put32(head, uint32_t(riff));
    head.append("AVI ");
    PutChunk(head, "LIST", hdrl);
    head.append("LIST");
    Put32(head, uint32_t(movi));
    head.append("movi");
    bool ok = out.write(head) == head.size();

    QByteArray index;
    index.reserve(int(indexSize));
    uint32_t offset = 4;
    for (const AviChunk& c : chunks) {
        if (!ok)
            break;
        const qint64 len = 8 + qint64(c.size);
        const ByteView chunk = file.window(c.offset, uint64_t(len));
        if (chunk.size < uint64_t(len)) {
            r.reason = unreadable;
            return r;
        }
        ok = out.write(reinterpret_cast<const char*>(chunk.data), len) == len;
        if (ok && (c.size & 1))
            ok = out.write("\0", 1) == 1;
        index.append(reinterpret_cast<const char*>(chunk.data), 4);
        Put32(index, c.key ? 0x10 : 0);
        Put32(index, offset);
        Put32(index, c.size);
        offset += uint32_t(len + (c.size & 1));
        r.pieces.append({c.offset, c.size}); // logged as the chunk's size field
    }
    if (ok) {
        QByteArray tail("idx1");
        Put32(tail, uint32_t(indexSize));
        tail.append(index);
        ok = out.write(tail) == tail.size();
    }
    if (!ok) {
        r.reason = QStringLiteral("the repaired file could not be written");
        return r;
    }
    r.repaired = true;
    return r;
}

} // namespace video_engine
