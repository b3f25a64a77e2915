#include "video_repair/engine/containers/MkvRepair.h"

#include <QHash>
#include <algorithm>
#include <cstring>

namespace video_engine {

namespace {

const uint32_t kIdEbml = 0x1A45DFA3;
const uint32_t kIdSegment = 0x18538067;
const uint32_t kIdInfo = 0x1549A966;
const uint32_t kIdTracks = 0x1654AE6B;
const uint32_t kIdTrackEntry = 0xAE;
const uint32_t kIdTrackNumber = 0xD7;
const uint32_t kIdDefaultDuration = 0x23E383;
const uint32_t kIdDuration = 0x4489;
const uint32_t kIdTimestampScale = 0x2AD7B1;
const uint32_t kIdCluster = 0x1F43B675;
const uint32_t kIdTimestamp = 0xE7;
const uint32_t kIdSimpleBlock = 0xA3;
const uint32_t kIdBlockGroup = 0xA0;
const uint32_t kIdPosition = 0xA7;
const uint32_t kIdPrevSize = 0xAB;
const uint32_t kIdVoid = 0xEC;
const uint32_t kIdCrc32 = 0xBF;
// Top-level elements that the walk steps over whole when their size fits.
const uint32_t kSkippable[] = {0x114D9B74 /*SeekHead*/, 0x1C53BB6B /*Cues*/,        0x1254C367 /*Tags*/,
                               0x1043A770 /*Chapters*/, 0x1941A469 /*Attachments*/, kIdVoid};

const uint64_t kMkvRepairHeaderSearchLimit = 4ull << 20;
const uint64_t kMaxHeaderElement = 1ull << 20;
const uint64_t kMaxCluster = 256ull << 20;
// An element header: a 4-byte identifier and an 8-byte size field at most.
const uint64_t kEbmlHeaderBytes = 12;
// What the walk reads at a position: a cluster header, a CRC-32 and the
// header of the child after it.
const uint64_t kClusterProbeBytes = 64;
// Clusters are copied in pieces of the smallest window.
const uint64_t kCopyPiece = 4096;

// Reads of a few bytes at a time from a source, served from a piece of the
// smallest window read ahead (the only reader of the source while it
// lives). A read the source cannot give raises failed() and gives an empty
// view.
class MkvBytes {
public:
    explicit MkvBytes(WindowedSource& s) : m_s(s), m_size(s.size()) {}
    uint64_t size() const { return m_size; }
    bool failed() const { return m_failed; }
    // Up to len bytes at p: fewer at the end of the file, none past it.
    ByteView at(uint64_t p, uint64_t len)
    {
        if (m_failed || p >= m_size)
            return ByteView();
        len = std::min(len, m_size - p);
        if (p < m_base || p - m_base > m_piece.size || len > m_piece.size - (p - m_base)) {
            const uint64_t ahead = std::max(len, std::min(kCopyPiece, m_size - p));
            m_piece = m_s.window(p, ahead);
            m_base = p;
            if (m_piece.size < ahead) {
                m_failed = true;
                m_piece = ByteView();
                return ByteView();
            }
        }
        return ByteView{m_piece.data + (p - m_base), len};
    }
    EbmlHeader header(uint64_t p) { return ReadEbmlHeader(at(p, kEbmlHeaderBytes), 0); }
    // Copies [p, p + len) to out; false when it could not be read or written.
    bool copy(uint64_t p, uint64_t len, QIODevice& out, bool* writeFailed)
    {
        while (len > 0) {
            const uint64_t step = std::min(len, kCopyPiece);
            const ByteView w = at(p, step);
            if (w.size < step)
                return false;
            if (out.write(reinterpret_cast<const char*>(w.data), qint64(step)) != qint64(step)) {
                *writeFailed = true;
                return false;
            }
            p += step;
            len -= step;
        }
        return true;
    }

private:
    WindowedSource& m_s;
    uint64_t m_size;
    bool m_failed = false;
    ByteView m_piece; // the bytes read ahead, from m_base
    uint64_t m_base = 0;
};

uint32_t IdAt(const ByteView& f, uint64_t pos, uint64_t* len)
{
    if (!f.has(pos, 1))
        return 0;
    const unsigned char b = f.data[pos];
    int n = 0;
    if (b & 0x80)
        n = 1;
    else if (b & 0x40)
        n = 2;
    else if (b & 0x20)
        n = 3;
    else if (b & 0x10)
        n = 4;
    else
        return 0;
    if (!f.has(pos, uint64_t(n)))
        return 0;
    uint32_t id = 0;
    for (int i = 0; i < n; ++i)
        id = (id << 8) | f.data[pos + i];
    *len = uint64_t(n);
    return id;
}

QByteArray EncodeId(uint32_t id)
{
    QByteArray b;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((id >> shift) & 0xff);
        if (c || !b.isEmpty())
            b.append(c);
    }
    return b;
}

QByteArray EncodeSize8(uint64_t size)
{
    QByteArray b(8, '\0');
    b[0] = char(0x01);
    for (int i = 7; i >= 1; --i) {
        b[i] = char(size & 0xff);
        size >>= 8;
    }
    return b;
}

QByteArray Element(uint32_t id, const QByteArray& data)
{
    return EncodeId(id) + EncodeSize8(uint64_t(data.size())) + data;
}

QByteArray UIntElement(uint32_t id, uint64_t v)
{
    QByteArray d;
    do {
        d.prepend(char(v & 0xff));
        v >>= 8;
    } while (v);
    return Element(id, d);
}

bool IsSkippable(uint32_t id)
{
    for (uint32_t s : kSkippable)
        if (s == id)
            return true;
    return false;
}

bool IsClusterChild(uint32_t id)
{
    return id == kIdCrc32 || id == kIdTimestamp || id == kIdSimpleBlock || id == kIdBlockGroup || id == kIdPosition
           || id == kIdPrevSize || id == kIdVoid;
}

// The element at pos is a cluster whose first child is one of its own.
bool LooksLikeCluster(const ByteView& f, uint64_t pos, const EbmlHeader& h)
{
    if (!h.valid || h.id != kIdCluster || (!h.unknownSize && h.size > kMaxCluster))
        return false;
    EbmlHeader c = ReadEbmlHeader(f, pos + h.headerLength);
    if (c.valid && c.id == kIdCrc32 && !c.unknownSize && c.size == 4)
        c = ReadEbmlHeader(f, pos + h.headerLength + c.headerLength + 4);
    return c.valid && (c.id == kIdTimestamp || c.id == kIdPosition || c.id == kIdPrevSize) && !c.unknownSize
           && c.size <= 8;
}

QByteArray FloatElement(uint32_t id, double v)
{
    uint64_t bits = 0;
    static_assert(sizeof(bits) == sizeof(v), "a double is 8 bytes");
    std::memcpy(&bits, &v, sizeof(bits));
    QByteArray d(8, '\0');
    for (int i = 7; i >= 0; --i) {
        d[i] = char(bits & 0xff);
        bits >>= 8;
    }
    return Element(id, d);
}

// The unsigned value of the element data at [pos, pos + size), up to 8 bytes.
uint64_t UIntAt(MkvBytes& f, uint64_t pos, uint64_t size)
{
    const ByteView w = f.at(pos, size);
    uint64_t v = 0;
    for (uint64_t i = 0; i < w.size && i < 8; ++i)
        v = v << 8 | w.data[i];
    return v;
}

// The time a block's frames start at, and its track (0 where the block is
// too short to read).
struct BlockTime {
    uint64_t track = 0;
    int64_t time = 0;
};
BlockTime ReadBlockTime(const ByteView& f, uint64_t pos, uint64_t size, int64_t clusterTime)
{
    BlockTime b;
    if (size < 4 || !f.has(pos, 1))
        return b;
    // The track number: an EBML variable-length integer of up to 8 bytes.
    const unsigned char first = f.data[pos];
    uint64_t n = 1;
    while (n <= 8 && !(first & (0x80 >> (n - 1))))
        ++n;
    if (n > 8 || size < n + 3 || !f.has(pos, n + 2))
        return b;
    uint64_t track = first & (0xff >> n);
    for (uint64_t i = 1; i < n; ++i)
        track = track << 8 | f.data[pos + i];
    const int16_t relative = int16_t(uint16_t(f.data[pos + n]) << 8 | f.data[pos + n + 1]);
    b.track = track;
    b.time = clusterTime + relative;
    return b;
}

// The same for the block whose data lies at pos in the source.
BlockTime ReadBlockTimeAt(MkvBytes& f, uint64_t pos, uint64_t size, int64_t clusterTime)
{
    // The track number (8 bytes at most) and the relative time.
    return ReadBlockTime(f.at(pos, std::min<uint64_t>(size, 16)), 0, size, clusterTime);
}

// What the blocks of the kept clusters tell of the time they play, in the
// segment's ticks.
struct MkvTimes {
    bool anyBlock = false;
    bool lengthKnown = false;   // some block's length could be told
    int64_t first = 0, end = 0; // the earliest block, and where the last one ends
    int clusters = 0;           // with a Timestamp
    int64_t firstCluster = 0, lastCluster = 0;
};

// A block lasts its own BlockDuration, else its track's DefaultDuration
// (defaultTicks), else the track's shortest step between two of its
// blocks in time order (blocks are stored in decoding order, so the steps
// between neighbours in the file can be two frames or negative).
MkvTimes ClusterTimes(MkvBytes& f, const QVector<MkvCluster>& clusters, const QHash<uint64_t, int64_t>& defaultTicks)
{
    struct Track {
        bool plain = false;     // a block without its own duration
        int64_t lastPlain = 0;  // the latest of them
        QVector<int64_t> times; // of every block, where the track has no default duration
    };
    QHash<uint64_t, Track> tracks;
    MkvTimes m;
    const auto block = [&](const BlockTime& t, int64_t duration) {
        if (t.track == 0)
            return;
        m.first = m.anyBlock ? std::min(m.first, t.time) : t.time;
        m.end = m.anyBlock ? std::max(m.end, t.time) : t.time;
        m.anyBlock = true;
        Track& k = tracks[t.track];
        if (defaultTicks.value(t.track) <= 0)
            k.times.append(t.time);
        if (duration > 0) {
            m.end = std::max(m.end, t.time + duration);
            m.lengthKnown = true;
            return;
        }
        k.lastPlain = k.plain ? std::max(k.lastPlain, t.time) : t.time;
        k.plain = true;
    };
    // An element at pos that fits before limit (its header and its data).
    const auto fits = [](const EbmlHeader& x, uint64_t pos, uint64_t limit) {
        return x.valid && !x.unknownSize && x.headerLength <= limit - pos && x.size <= limit - pos - x.headerLength;
    };
    for (const MkvCluster& cluster : clusters) {
        int64_t time = 0;
        // One child of the cluster, whose header e lies at q.
        const auto child = [&](const EbmlHeader& e, uint64_t q) {
            const uint64_t body = q + e.headerLength;
            if (e.id == kIdTimestamp && e.size <= 8) {
                time = int64_t(UIntAt(f, body, e.size));
                if (m.clusters++ == 0)
                    m.firstCluster = time;
                m.lastCluster = time;
            } else if (e.id == kIdSimpleBlock) {
                block(ReadBlockTimeAt(f, body, e.size, time), 0);
            } else if (e.id == kIdBlockGroup) {
                BlockTime t;
                int64_t duration = 0;
                for (uint64_t g = body; g < body + e.size;) {
                    const EbmlHeader x = f.header(g);
                    if (!fits(x, g, body + e.size))
                        break;
                    if (x.id == 0xA1) // Block
                        t = ReadBlockTimeAt(f, g + x.headerLength, x.size, time);
                    else if (x.id == 0x9B && x.size <= 8) // BlockDuration
                        duration = int64_t(UIntAt(f, g + x.headerLength, x.size));
                    g += x.headerLength + x.size;
                }
                block(t, duration);
            }
        };
        if (cluster.rebuilt()) {
            // Its children survived whole.
            for (const FoundPiece& c : cluster.children)
                child(f.header(c.offset), c.offset);
            continue;
        }
        const EbmlHeader h = f.header(cluster.offset);
        if (!h.valid || h.id != kIdCluster)
            continue;
        const uint64_t stop = cluster.offset + cluster.length;
        for (uint64_t q = cluster.offset + h.headerLength; q < stop;) {
            const EbmlHeader e = f.header(q);
            if (!fits(e, q, stop))
                break;
            child(e, q);
            q += e.headerLength + e.size;
        }
    }
    // The blocks without a duration of their own last their track's length.
    for (auto it = tracks.begin(); it != tracks.end(); ++it) {
        Track& k = it.value();
        if (!k.plain)
            continue;
        int64_t length = defaultTicks.value(it.key());
        if (length <= 0) {
            std::sort(k.times.begin(), k.times.end());
            for (int i = 1; i < k.times.size(); ++i)
                if (k.times[i] > k.times[i - 1] && (length <= 0 || k.times[i] - k.times[i - 1] < length))
                    length = k.times[i] - k.times[i - 1];
        }
        if (length > 0) {
            m.end = std::max(m.end, k.lastPlain + length);
            m.lengthKnown = true;
        }
    }
    return m;
}

// The DefaultDuration of each track of a Tracks element, in ticks of scale
// nanoseconds, rounded.
QHash<uint64_t, int64_t> DefaultTicks(const QByteArray& tracks, uint64_t scale)
{
    QHash<uint64_t, int64_t> ticks;
    const ByteView t{reinterpret_cast<const unsigned char*>(tracks.constData()), uint64_t(tracks.size())};
    const auto fits = [&](const EbmlHeader& x, uint64_t pos, uint64_t limit) {
        return x.valid && !x.unknownSize && x.headerLength <= limit - pos && x.size <= limit - pos - x.headerLength;
    };
    const auto value = [&](const EbmlHeader& x, uint64_t pos) {
        uint64_t v = 0;
        for (uint64_t i = 0; i < x.size && i < 8; ++i)
            v = v << 8 | t.data[pos + x.headerLength + i];
        return v;
    };
    const EbmlHeader top = ReadEbmlHeader(t, 0);
    if (!fits(top, 0, t.size) || scale == 0)
        return ticks;
    for (uint64_t p = top.headerLength; p < top.headerLength + top.size;) {
        const EbmlHeader e = ReadEbmlHeader(t, p);
        if (!fits(e, p, top.headerLength + top.size))
            break;
        if (e.id == kIdTrackEntry) {
            uint64_t number = 0, ns = 0;
            const uint64_t end = p + e.headerLength + e.size;
            for (uint64_t q = p + e.headerLength; q < end;) {
                const EbmlHeader c = ReadEbmlHeader(t, q);
                if (!fits(c, q, end))
                    break;
                if (c.id == kIdTrackNumber)
                    number = value(c, q);
                else if (c.id == kIdDefaultDuration)
                    ns = value(c, q);
                q += c.headerLength + c.size;
            }
            if (number != 0 && ns != 0)
                ticks.insert(number, int64_t((ns + scale / 2) / scale));
        }
        p += e.headerLength + e.size;
    }
    return ticks;
}

// The value of a float element's data of 4 or 8 bytes; -1 for another size.
double FloatAt(const ByteView& f, uint64_t pos, uint64_t size)
{
    if (!f.has(pos, size))
        return -1;
    uint64_t bits = 0;
    for (uint64_t i = 0; i < size; ++i)
        bits = bits << 8 | f.data[pos + i];
    if (size == 4) {
        const uint32_t narrow = uint32_t(bits);
        float v = 0;
        std::memcpy(&v, &narrow, sizeof(v));
        return double(v);
    }
    if (size == 8) {
        double v = 0;
        std::memcpy(&v, &bits, sizeof(v));
        return v;
    }
    return -1;
}

} // namespace

EbmlHeader ReadEbmlHeader(const ByteView& f, uint64_t pos)
{
    EbmlHeader h;
    uint64_t idLen = 0;
    h.id = IdAt(f, pos, &idLen);
    if (!h.id)
        return h;
    const uint64_t s = pos + idLen;
    if (!f.has(s, 1))
        return h;
    const unsigned char b = f.data[s];
    int n = 1;
    while (n <= 8 && !(b & (0x80 >> (n - 1))))
        ++n;
    if (n > 8 || !f.has(s, uint64_t(n)))
        return h;
    uint64_t v = b & (0xff >> n);
    bool allOnes = v == (0xffu >> n);
    for (int i = 1; i < n; ++i) {
        v = (v << 8) | f.data[s + i];
        allOnes = allOnes && f.data[s + i] == 0xff;
    }
    h.unknownSize = allOnes;
    h.size = allOnes ? 0 : v;
    h.headerLength = idLen + uint64_t(n);
    h.valid = true;
    return h;
}

MkvHeaders FindMkvHeaders(const ByteView& f)
{
    MkvHeaders m;
    const uint64_t limit = std::min<uint64_t>(f.size, kMkvRepairHeaderSearchLimit);
    for (uint64_t p = 0; p + 4 <= limit; ++p) {
        // The IDs' first bytes turn almost every place down at once.
        if (f.data[p] != uint8_t(kIdInfo >> 24) && f.data[p] != uint8_t(kIdTracks >> 24))
            continue;
        if (f.be32(p) == kIdInfo && m.info.isEmpty()) {
            const EbmlHeader h = ReadEbmlHeader(f, p);
            if (!h.valid || h.unknownSize || h.size > kMaxHeaderElement || !f.has(p + h.headerLength, h.size))
                continue;
            // Copy the children but the Duration, which a damaged or cut file no longer has.
            QByteArray children;
            bool scale = false;
            uint64_t scaleValue = 0;
            double duration = -1;
            uint64_t q = p + h.headerLength;
            const uint64_t end = q + h.size;
            bool sound = true;
            while (q < end) {
                const EbmlHeader c = ReadEbmlHeader(f, q);
                if (!c.valid || c.unknownSize || c.size > end - q - c.headerLength) {
                    sound = false;
                    break;
                }
                if (c.id == kIdTimestampScale) {
                    scale = true;
                    scaleValue = 0;
                    for (uint64_t i = 0; i < c.size && i < 8; ++i)
                        scaleValue = scaleValue << 8 | f.data[q + c.headerLength + i];
                }
                if (c.id == kIdDuration)
                    duration = FloatAt(f, q + c.headerLength, c.size);
                // The CRC of the old children no longer holds.
                if (c.id != kIdDuration && c.id != kIdCrc32)
                    children += f.bytes(q, c.headerLength + c.size);
                q += c.headerLength + c.size;
            }
            if (sound && scale) {
                m.info = Element(kIdInfo, children);
                m.infoChildren = children;
                m.timestampScale = scaleValue;
                m.duration = duration;
                // Its children are no track list: the search goes on after it.
                p = end - 1;
            }
            continue;
        }
        if (f.be32(p) == kIdTracks) {
            const EbmlHeader h = ReadEbmlHeader(f, p);
            if (!h.valid || h.unknownSize || h.size > kMaxHeaderElement || !f.has(p + h.headerLength, h.size))
                continue;
            EbmlHeader first = ReadEbmlHeader(f, p + h.headerLength);
            if (first.valid && first.id == kIdCrc32 && !first.unknownSize && first.size == 4)
                first = ReadEbmlHeader(f, p + h.headerLength + first.headerLength + 4);
            if (!first.valid || first.id != kIdTrackEntry)
                continue;
            m.tracks = f.bytes(p, h.headerLength + h.size);
            m.tracksEnd = p + h.headerLength + h.size;
            break;
        }
    }
    return m;
}

const uint64_t kMkvHeaderBytes = kMkvRepairHeaderSearchLimit + kMaxHeaderElement + 16;

QVector<MkvCluster> WalkMkvClustersFrom(WindowedSource& source, uint64_t start, const std::atomic<bool>* stop,
                                        ProgressMeter* progress, bool* readFailed)
{
    QVector<MkvCluster> clusters;
    MkvBytes f(source);
    const uint64_t n = f.size();
    uint64_t p = start;
    uint32_t polls = 0;
    // Whether p is where the element before it ended. A byte-by-byte search
    // meets EC (Void, a one-byte identifier) in any data, often with a size
    // that would step over every cluster after it: a Void is stepped over
    // only where the walk is in step with the elements.
    bool inStep = true;
    while (p <= n && n - p >= 4 && !f.failed()) {
        if ((++polls & 0xfff) == 0) {
            if (progress)
                progress->At(p);
            if (stop && stop->load())
                break;
        }
        const ByteView w = f.at(p, kClusterProbeBytes);
        const EbmlHeader h = ReadEbmlHeader(w, 0);
        if (LooksLikeCluster(w, 0, h)) {
            const uint64_t body = p + h.headerLength;
            if (!h.unknownSize && h.size <= n - body) {
                MkvCluster whole;
                whole.offset = p;
                whole.length = h.headerLength + h.size;
                clusters.append(whole);
                p = body + h.size;
                inStep = true;
                continue;
            }
            // A cluster cut short or of unknown size (it then runs to the end
            // of the file): keep its complete children.
            MkvCluster cut;
            cut.offset = p;
            uint64_t q = body;
            int blocks = 0;
            while (q < n) {
                const EbmlHeader c = f.header(q);
                if (!c.valid || c.unknownSize || !IsClusterChild(c.id) || c.size > n - q - c.headerLength)
                    break;
                // The CRC of the old children no longer holds.
                if (c.id != kIdCrc32) {
                    cut.children.append({q, c.headerLength + c.size});
                    cut.childrenBytes += c.headerLength + c.size;
                }
                if (c.id == kIdSimpleBlock || c.id == kIdBlockGroup)
                    ++blocks;
                q += c.headerLength + c.size;
            }
            if (blocks > 0)
                clusters.append(cut);
            inStep = q > body;
            p = q > body ? q : p + 1;
            continue;
        }
        if (h.valid && IsSkippable(h.id) && (inStep || h.id != kIdVoid) && !h.unknownSize
            && h.size <= n - p - h.headerLength && h.size > 0) {
            p += h.headerLength + h.size;
            inStep = true;
            continue;
        }
        ++p;
        inStep = false;
    }
    if (readFailed)
        *readFailed = f.failed();
    return clusters;
}

RepairOutcome RepairMkv(const ByteView& damaged, const ByteView* reference, bool webm, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress)
{
    MemoryWindowSource source(damaged);
    return RepairMkvFrom(source, reference, webm, out, stop, progress);
}

RepairOutcome RepairMkvFrom(WindowedSource& damaged, const ByteView* reference, bool webm, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress)
{
    RepairOutcome r;
    const QString unreadable = QStringLiteral("the file cannot be read");
    // Info and Tracks lie in the first MiBs.
    const QByteArray start = damaged.prefix(kMkvHeaderBytes);
    const ByteView head{reinterpret_cast<const unsigned char*>(start.constData()), uint64_t(start.size())};
    MkvHeaders headers = FindMkvHeaders(reference ? *reference : head);
    const MkvHeaders own = reference ? FindMkvHeaders(head) : headers;
    if (headers.tracks.isEmpty()) {
        r.reason = reference ? QStringLiteral("the sample video has no Matroska track list")
                             : QStringLiteral("the track list did not survive; needs a reference video");
        return r;
    }
    if (headers.info.isEmpty())
        headers.info = Element(kIdInfo, UIntElement(kIdTimestampScale, 1000000));
    r.streamFound = true;
    // The clusters follow the track list; with a sample, after the damaged
    // file's own track list where it survived.
    const uint64_t from = own.tracksEnd;
    bool readFailed = false;
    const QVector<MkvCluster> clusters = WalkMkvClustersFrom(damaged, from, stop, progress, &readFailed);
    if (readFailed) {
        r.reason = unreadable;
        return r;
    }
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    if (clusters.isEmpty()) {
        r.reason = QStringLiteral("no clusters of media data were found in the file");
        return r;
    }
    MkvBytes f(damaged);
    // Info with the Duration of the clusters kept (the old one spoke of the
    // file before the damage): from the earliest block to where the last one
    // ends, so that a player's first time and this length end with the last
    // frame.
    const MkvTimes times = ClusterTimes(f, clusters, DefaultTicks(headers.tracks, headers.timestampScale));
    if (f.failed()) {
        r.reason = unreadable;
        return r;
    }
    double duration = 0;
    if (times.anyBlock && times.lengthKnown && times.end > times.first) {
        duration = double(times.end - times.first);
    } else if (!own.info.isEmpty() && own.duration > 0 && own.timestampScale == headers.timestampScale) {
        // No block tells its length (one frame of a track without a default
        // duration): the damaged file's own Duration, from the first block on.
        duration = own.duration - double(times.anyBlock ? times.first : 0);
    }
    if (!(duration > 0)) {
        // Nothing tells the length: a few ticks for each cluster after the
        // span of their times, so that a player is told a length.
        duration =
            10.0 * std::max(times.clusters, 1) + double(std::max<int64_t>(times.lastCluster - times.firstCluster, 0));
    }
    {
        const QByteArray children =
            headers.infoChildren.isEmpty() ? UIntElement(kIdTimestampScale, 1000000) : headers.infoChildren;
        headers.info = Element(kIdInfo, children + FloatElement(kIdDuration, duration));
    }
    uint64_t segment = uint64_t(headers.info.size()) + uint64_t(headers.tracks.size());
    for (const MkvCluster& c : clusters)
        segment += c.rebuilt() ? kEbmlHeaderBytes + c.childrenBytes : c.length;

    QByteArray ebml;
    ebml += UIntElement(0x4286, 1); // EBMLVersion
    ebml += UIntElement(0x42F7, 1); // EBMLReadVersion
    ebml += UIntElement(0x42F2, 4); // EBMLMaxIDLength
    ebml += UIntElement(0x42F3, 8); // EBMLMaxSizeLength
    ebml += Element(0x4282, webm ? QByteArray("webm") : QByteArray("matroska"));
    ebml += UIntElement(0x4287, 4); // DocTypeVersion
    ebml += UIntElement(0x4285, 2); // DocTypeReadVersion
    QByteArray top = Element(kIdEbml, ebml);
    top += EncodeId(kIdSegment) + EncodeSize8(segment);
    top += headers.info;
    top += headers.tracks;
    bool writeFailed = out.write(top) != top.size();
    for (const MkvCluster& c : clusters) {
        if (writeFailed || f.failed())
            break;
        if (!c.rebuilt()) {
            f.copy(c.offset, c.length, out, &writeFailed);
            continue;
        }
        const QByteArray clusterHead = EncodeId(kIdCluster) + EncodeSize8(c.childrenBytes);
        writeFailed = out.write(clusterHead) != clusterHead.size();
        for (int i = 0; !writeFailed && i < c.children.size(); ++i)
            if (!f.copy(c.children[i].offset, c.children[i].length, out, &writeFailed))
                break;
    }
    if (writeFailed) {
        r.reason = QStringLiteral("the repaired file could not be written");
        return r;
    }
    if (f.failed()) {
        r.reason = unreadable;
        return r;
    }
    for (const MkvCluster& c : clusters)
        r.pieces.append({c.offset, c.length});
    r.repaired = true;
    return r;
}

} // namespace video_engine
