#include "video_repair/engine/mp4/OwnTablesRepair.h"

#include "video_repair/engine/mp4/AvcRestart.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/MovieWriter.h"
#include "video_repair/engine/mp4/Mp4Box.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace video_engine {

double Pcm16MeanLevel(const unsigned char* b, uint64_t n, bool little)
{
    double sum = 0;
    for (uint64_t i = 0; i + 1 < n; i += 2)
        sum += std::abs(int(int16_t(little ? b[i] | b[i + 1] << 8 : b[i] << 8 | b[i + 1])));
    return n >= 2 ? sum / double(n / 2) : 0;
}

// Its own namespace: the unity build puts other files' helpers of these
// names beside it.
namespace own_tables {

namespace {

using Range = std::pair<uint64_t, uint64_t>; // [first, second)

// A run-length table (time-to-sample, composition offsets, sample groups):
// count samples with one value each, with where each run begins.
struct RunTable {
    std::vector<std::pair<uint32_t, uint32_t>> runs; // (count, value)
    std::vector<uint64_t> start;
    uint64_t total = 0;
    void Add(uint32_t count, uint32_t value)
    {
        runs.push_back({count, value});
        start.push_back(total);
        total += count;
    }
    // f(count, value) for the samples of [a, b) that the table covers.
    template <class F> void Over(uint64_t a, uint64_t b, F f) const
    {
        size_t i = size_t(std::upper_bound(start.begin(), start.end(), a) - start.begin());
        i = i > 0 ? i - 1 : 0;
        for (; i < runs.size() && start[i] < b; ++i) {
            const uint64_t s = std::max(start[i], a), e = std::min(start[i] + runs[i].first, b);
            if (e > s)
                f(e - s, runs[i].second);
        }
    }
    uint64_t Sum(uint64_t a, uint64_t b) const
    {
        uint64_t sum = 0;
        Over(a, b, [&](uint64_t n, uint32_t v) { sum += n * v; });
        return sum;
    }
    uint32_t ValueAt(uint64_t i) const
    {
        uint32_t v = 0;
        Over(i, i + 1, [&](uint64_t, uint32_t value) { v = value; });
        return v;
    }
};

// Runs appended with neighbours of one value joined; false when a count
// does not fit 32 bits.
struct RunWriter {
    std::vector<std::pair<uint64_t, uint64_t>> runs;
    void Add(uint64_t count, uint64_t value)
    {
        if (count == 0)
            return;
        if (!runs.empty() && runs.back().second == value)
            runs.back().first += count;
        else
            runs.push_back({count, value});
    }
    bool Fits() const
    {
        for (const auto& r : runs)
            if (r.first > 0xffffffffu || r.second > 0xffffffffu)
                return false;
        return true;
    }
};

struct Edit {
    uint64_t duration = 0; // in the movie's time scale
    int64_t mediaTime = 0; // -1: an empty edit
    uint32_t rate = 0x10000;
};

struct OwnTrack {
    uint64_t trakAt = 0;
    uint32_t id = 0; // its track header's
    QByteArray handler;
    uint32_t mediaScale = 0;
    uint64_t tkhdDuration = 0;
    QByteArray stsd; // the whole box
    RunTable stts, ctts;
    bool hasCtts = false;
    uint32_t cttsHead = 0; // version and flags
    bool hasStss = false, hasStps = false, hasSdtp = false;
    std::vector<uint32_t> stss, stps;
    QByteArray sdtp; // a byte per sample
    std::vector<QByteArray> sgpd;
    struct Groups {
        QByteArray head; // version and flags, grouping type and (version 1) its parameter
        RunTable table;
    };
    std::vector<Groups> sbgp;
    uint32_t stszFixed = 0;  // the size table's own fixed size
    uint32_t fixedBytes = 0; // bytes of each sample when all have one size
    std::vector<uint32_t> sizes;
    uint64_t count = 0;
    struct ChunkRun {
        uint32_t first, perChunk, desc;
    };
    std::vector<ChunkRun> stsc;
    std::vector<uint64_t> offsets;
    bool hasEdts = false;
    std::vector<Edit> edits;
    // Derived: each chunk's first sample, samples and description.
    std::vector<uint64_t> chunkFirst;
    std::vector<uint32_t> chunkCount, chunkDesc;
    std::vector<Range> lost, kept; // sample indices
    struct OutChunk {
        uint64_t from = 0, bytes = 0; // in the damaged file
        uint64_t offset = 0;          // in the written file
        uint32_t count = 0, desc = 1;
    };
    std::vector<OutChunk> out;
    uint64_t keptSamples = 0;
    // H.264 restarted after a lost stretch at an I picture that is no IDR
    // picture: the spans of samples rewritten (each from that I picture on,
    // the lost ones among them left out), and every sample's size as
    // written (empty when none is rewritten).
    std::vector<Range> restarts;
    std::vector<uint32_t> written;

    uint64_t SampleBytes(uint64_t i) const { return fixedBytes ? fixedBytes : sizes[size_t(i)]; }
    bool Video() const { return handler == "vide"; }
};

uint64_t Be64(const ByteView& v, uint64_t p)
{
    return uint64_t(v.be32(p)) << 32 | v.be32(p + 4);
}

void PutBe32(QByteArray* b, uint32_t v)
{
    const char c[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    b->append(c, 4);
}

void PutBe64(QByteArray* b, uint64_t v)
{
    PutBe32(b, uint32_t(v >> 32));
    PutBe32(b, uint32_t(v));
}

QByteArray Box(const char* type, const QByteArray& body)
{
    QByteArray b;
    PutBe32(&b, uint32_t(8 + body.size()));
    b.append(type, 4);
    b.append(body);
    return b;
}

QByteArray FullBox(const char* type, uint32_t versionFlags, const QByteArray& body)
{
    QByteArray b;
    PutBe32(&b, versionFlags);
    return Box(type, b + body);
}

template <class F> bool Children(const ByteView& v, const Mp4Box& parent, F f)
{
    for (uint64_t p = parent.body; p < parent.end;) {
        Mp4Box b;
        if (!Mp4BoxAt(v, p, parent.end, &b))
            return false;
        if (!f(b))
            return false;
        p = b.end;
    }
    return true;
}

QByteArray Bytes(const ByteView& v, const Mp4Box& b)
{
    return v.bytes(b.start, b.end - b.start);
}

// A table whose entries (of width bytes, after the count) all lie in the box.
bool Entries(const ByteView& v, const Mp4Box& b, uint64_t head, uint64_t width, uint64_t* n)
{
    const uint64_t len = b.end - b.body;
    if (len < head + 4)
        return false;
    *n = v.be32(b.body + head);
    return *n <= (len - head - 4) / width;
}

bool ReadRuns(const ByteView& v, const Mp4Box& b, uint64_t head, RunTable* t)
{
    uint64_t n = 0;
    if (!Entries(v, b, head, 8, &n))
        return false;
    for (uint64_t i = 0; i < n; ++i)
        t->Add(v.be32(b.body + head + 4 + 8 * i), v.be32(b.body + head + 8 + 8 * i));
    return true;
}

bool ReadNumbers(const ByteView& v, const Mp4Box& b, std::vector<uint32_t>* out)
{
    uint64_t n = 0;
    if (!Entries(v, b, 4, 4, &n))
        return false;
    for (uint64_t i = 0; i < n; ++i)
        out->push_back(v.be32(b.body + 8 + 4 * i));
    std::sort(out->begin(), out->end());
    return true;
}

bool ReadSampleTables(const ByteView& v, const Mp4Box& stbl, OwnTrack* t)
{
    bool sizeTable = false;
    return Children(v, stbl,
                    [&](const Mp4Box& b) {
                        const uint64_t len = b.end - b.body;
                        if (b.type == "stsd") {
                            t->stsd = Bytes(v, b);
                        } else if (b.type == "stts") {
                            return ReadRuns(v, b, 4, &t->stts);
                        } else if (b.type == "ctts") {
                            t->hasCtts = true;
                            t->cttsHead = v.be32(b.body);
                            return ReadRuns(v, b, 4, &t->ctts);
                        } else if (b.type == "stss") {
                            t->hasStss = true;
                            return ReadNumbers(v, b, &t->stss);
                        } else if (b.type == "stps") {
                            t->hasStps = true;
                            return ReadNumbers(v, b, &t->stps);
                        } else if (b.type == "sdtp" && len >= 4) {
                            t->hasSdtp = true;
                            t->sdtp = v.bytes(b.body + 4, len - 4);
                        } else if (b.type == "sgpd") {
                            t->sgpd.push_back(Bytes(v, b));
                        } else if (b.type == "sbgp" && len >= 8) {
                            OwnTrack::Groups g;
                            const uint64_t head = v.data[b.body] == 1 ? 12 : 8;
                            g.head = v.bytes(b.body, head);
                            if (!ReadRuns(v, b, head, &g.table))
                                return false;
                            t->sbgp.push_back(g);
                        } else if (b.type == "stsz" && len >= 12) {
                            sizeTable = true;
                            t->stszFixed = v.be32(b.body + 4);
                            t->count = v.be32(b.body + 8);
                            if (t->stszFixed == 0) {
                                if (t->count > (len - 12) / 4)
                                    return false;
                                t->sizes.reserve(size_t(t->count));
                                for (uint64_t i = 0; i < t->count; ++i)
                                    t->sizes.push_back(v.be32(b.body + 12 + 4 * i));
                            }
                        } else if (b.type == "stz2" && len >= 12) {
                            sizeTable = true;
                            const uint32_t field = v.data[b.body + 7];
                            t->count = v.be32(b.body + 8);
                            if ((field != 4 && field != 8 && field != 16) || t->count > (len - 12) * 8 / field)
                                return false;
                            for (uint64_t i = 0; i < t->count; ++i) {
                                const uint64_t bit = i * field;
                                const unsigned char* p = v.data + b.body + 12 + bit / 8;
                                t->sizes.push_back(field == 16  ? uint32_t(p[0]) << 8 | p[1]
                                                   : field == 8 ? p[0]
                                                                : (bit % 8 ? p[0] & 15 : p[0] >> 4));
                            }
                        } else if (b.type == "stsc") {
                            uint64_t n = 0;
                            if (!Entries(v, b, 4, 12, &n))
                                return false;
                            for (uint64_t i = 0; i < n; ++i)
                                t->stsc.push_back({v.be32(b.body + 8 + 12 * i), v.be32(b.body + 12 + 12 * i),
                                                   v.be32(b.body + 16 + 12 * i)});
                        } else if (b.type == "stco" || b.type == "co64") {
                            const uint64_t width = b.type == "co64" ? 8 : 4;
                            uint64_t n = 0;
                            if (!Entries(v, b, 4, width, &n))
                                return false;
                            for (uint64_t i = 0; i < n; ++i)
                                t->offsets.push_back(width == 8 ? Be64(v, b.body + 8 + 8 * i)
                                                                : v.be32(b.body + 8 + 4 * i));
                        }
                        return true;
                    })
           && sizeTable;
}

bool ReadTrack(const ByteView& v, const Mp4Box& trak, OwnTrack* t)
{
    t->trakAt = trak.start;
    bool tables = false;
    const auto minf = [&](const Mp4Box& m) {
        return Children(v, m, [&](const Mp4Box& b) {
            if (b.type == "stbl") {
                if (!ReadSampleTables(v, b, t))
                    return false;
                tables = true;
            }
            return true;
        });
    };
    const auto mdia = [&](const Mp4Box& m) {
        return Children(v, m, [&](const Mp4Box& b) {
            const uint64_t len = b.end - b.body;
            if (b.type == "mdhd" && len >= 4) {
                const bool v1 = v.data[b.body] == 1;
                if (len < (v1 ? 32u : 20u))
                    return false;
                t->mediaScale = v.be32(b.body + (v1 ? 20 : 12));
            } else if (b.type == "hdlr" && len >= 12) {
                t->handler = v.bytes(b.body + 8, 4);
            } else if (b.type == "minf") {
                return minf(b);
            }
            return true;
        });
    };
    return Children(v, trak,
                    [&](const Mp4Box& b) {
                        const uint64_t len = b.end - b.body;
                        if (b.type == "tkhd" && len >= 4) {
                            const bool v1 = v.data[b.body] == 1;
                            if (len < (v1 ? 36u : 24u))
                                return false;
                            t->tkhdDuration = v1 ? Be64(v, b.body + 28) : v.be32(b.body + 20);
                            t->id = v.be32(b.body + (v1 ? 20 : 12));
                        } else if (b.type == "edts") {
                            return Children(v, b, [&](const Mp4Box& e) {
                                if (e.type != "elst")
                                    return true;
                                const bool v1 = e.end - e.body >= 4 && v.data[e.body] == 1;
                                uint64_t n = 0;
                                if (!Entries(v, e, 4, v1 ? 20 : 12, &n))
                                    return false;
                                t->hasEdts = true;
                                for (uint64_t i = 0; i < n; ++i) {
                                    const uint64_t p = e.body + 8 + (v1 ? 20 : 12) * i;
                                    Edit x;
                                    x.duration = v1 ? Be64(v, p) : v.be32(p);
                                    x.mediaTime = v1 ? int64_t(Be64(v, p + 8)) : int64_t(int32_t(v.be32(p + 4)));
                                    x.rate = v.be32(p + (v1 ? 16 : 8));
                                    t->edits.push_back(x);
                                }
                                return true;
                            });
                        } else if (b.type == "mdia") {
                            return mdia(b);
                        }
                        return true;
                    })
           && tables;
}

// The chunks' samples by the sample-to-chunk table, and each sample's
// bytes for a track of samples of one size; false when they do not fit.
bool MapChunks(OwnTrack* t, QString* why)
{
    const uint64_t chunks = t->offsets.size();
    uint64_t sample = 0;
    for (size_t i = 0; i < t->stsc.size(); ++i) {
        const uint64_t first = t->stsc[i].first;
        const uint64_t next = i + 1 < t->stsc.size() ? t->stsc[i + 1].first : chunks + 1;
        if (first < 1 || next <= first || (i == 0 && first != 1))
            return false;
        for (uint64_t c = first; c < next && c <= chunks; ++c) {
            t->chunkFirst.push_back(sample);
            t->chunkCount.push_back(t->stsc[i].perChunk);
            t->chunkDesc.push_back(t->stsc[i].desc);
            sample += t->stsc[i].perChunk;
            if (sample > t->count)
                return false;
        }
    }
    if (t->chunkFirst.size() != chunks || sample != t->count)
        return false;
    t->fixedBytes = t->stszFixed;
    // (A count that claims more bytes than any file holds cannot be one.)
    const uint64_t most = uint64_t(1) << 50;
    if (t->stszFixed == 1 && t->handler == "soun") {
        // QuickTime's count of sound frames of one byte each: the frame's
        // bytes are the sample entry's (PCM of one frame a packet only).
        const QByteArray& d = t->stsd;
        const auto be16 = [&](int p) { return d.size() > p + 1 ? uint32_t(uchar(d[p])) << 8 | uchar(d[p + 1]) : 0u; };
        const uint32_t version = be16(32);
        const uint32_t perPacket = version == 1 ? be16(52) << 16 | be16(54) : 1;
        const uint32_t bytes = perPacket == 1 ? PcmFrameBytes(d) : 0;
        if (bytes == 0) {
            *why = QStringLiteral("the bytes of its sound's samples are not known");
            return false;
        }
        t->fixedBytes = bytes;
    }
    if (t->fixedBytes && t->count > most / t->fixedBytes)
        return false;
    for (uint64_t offset : t->offsets)
        if (offset > most)
            return false;
    return true;
}

uint64_t ChunkBytes(const OwnTrack& t, size_t c)
{
    if (t.fixedBytes)
        return uint64_t(t.chunkCount[c]) * t.fixedBytes;
    uint64_t bytes = 0;
    for (uint64_t i = t.chunkFirst[c]; i < t.chunkFirst[c] + t.chunkCount[c]; ++i)
        bytes += t.sizes[size_t(i)];
    return bytes;
}

std::vector<Range> Merged(std::vector<Range> r)
{
    std::sort(r.begin(), r.end());
    std::vector<Range> out;
    for (const Range& x : r) {
        if (x.second <= x.first)
            continue;
        if (!out.empty() && x.first <= out.back().second)
            out.back().second = std::max(out.back().second, x.second);
        else
            out.push_back(x);
    }
    return out;
}

bool AllZero(const ByteView& w)
{
    for (uint64_t i = 0; i < w.size; ++i)
        if (w.data[i] != 0)
            return false;
    return true;
}

// Moves *at past the zero bytes from it on, up to end; false when the file
// cannot be read there.
bool PastZeros(WindowedSource& file, uint64_t* at, uint64_t end)
{
    while (*at < end) {
        const ByteView w = file.window(*at, std::min<uint64_t>(end - *at, 4096));
        if (w.size == 0)
            return false;
        uint64_t j = 0;
        while (j < w.size && w.data[j] == 0)
            ++j;
        *at += j;
        if (j < w.size)
            break;
    }
    return true;
}

// The runs of at least kWipedRunBytes zeros inside the ranges: each holds
// a whole aligned block of half that size, so only those blocks are read
// whole; a run found is followed both ways to its ends in its range.
bool ZeroRuns(WindowedSource& file, const std::vector<Range>& ranges, const std::atomic<bool>* stop,
              std::vector<Range>* runs)
{
    const uint64_t block = kWipedRunBytes / 2;
    for (const Range& r : ranges) {
        uint64_t k = (r.first + block - 1) / block * block;
        while (k + block <= r.second) {
            if (stop && stop->load())
                return false;
            const ByteView w = file.window(k, block);
            if (w.size != block)
                return false;
            if (w.data[0] != 0 || w.data[block - 1] != 0 || !AllZero(w)) {
                k += block;
                continue;
            }
            // The block before held a byte that is not zero (or lies before
            // the range): the run begins at most a block back.
            uint64_t s = k;
            const uint64_t low = std::max(r.first, k >= block ? k - block : 0);
            const ByteView before = file.window(low, k - low);
            if (before.size != k - low)
                return false;
            while (s > low && before.data[s - 1 - low] == 0)
                --s;
            uint64_t e = k + block;
            if (!PastZeros(file, &e, r.second))
                return false;
            if (e - s >= kWipedRunBytes)
                runs->push_back({s, e});
            k = (e + block) / block * block;
        }
    }
    return true;
}

// The runs (sorted, apart) that [at, at + bytes) overlaps by least bytes
// or more, by their index.
template <class F> void RunsTouched(const std::vector<Range>& runs, uint64_t at, uint64_t bytes, uint64_t least, F f)
{
    auto it = std::upper_bound(runs.begin(), runs.end(), at, [](uint64_t p, const Range& r) { return p < r.second; });
    for (; it != runs.end() && it->first < at + bytes; ++it) {
        const uint64_t overlap = std::min(it->second, at + bytes) - std::max(it->first, at);
        if (overlap >= least)
            f(size_t(it - runs.begin()));
    }
}

// How many bytes of a sample must lie in zeros for it to count as wiped: a
// picture may begin with up to three zero bytes of its own (a length field,
// a start code), a text sample with two; a PCM frame is taken as it lies. A
// sample that a run of zeros only touches by fewer is judged by
// AmbiguousSampleWiped.
uint64_t LeastOverlap(const OwnTrack& t, uint64_t bytes)
{
    return t.fixedBytes ? 1 : std::min<uint64_t>(4, bytes);
}

// The bytes of each NAL unit's length in a track's pictures (H.264, HEVC),
// or 0 when its sample description names neither.
int NalLengthBytes(const OwnTrack& t)
{
    const QByteArray avc = AvcConfigOf(t.stsd);
    if (avc.size() >= 5)
        return (uchar(avc[4]) & 3) + 1;
    const int at = t.stsd.indexOf("hvcC");
    if (at >= 4 && t.stsd.size() >= at + 4 + 22)
        return (uchar(t.stsd[at + 4 + 21]) & 3) + 1;
    return 0;
}

// Zeros at the start of a picture, fewer than a wiped run elsewhere holds:
// no H.264 or HEVC picture begins with eight zero bytes (no NAL unit has a
// length of zero), so such zeros were wiped, and they took the picture (a
// chunk of pictures whose first bytes were zeroed). Each such run, from the
// picture's start up to the first byte that is not zero in its range, is
// added to runs (kept sorted and apart).
bool ZerosAtPictureStarts(WindowedSource& file, const std::vector<OwnTrack>& tracks, const std::vector<Range>& listed,
                          const std::atomic<bool>* stop, std::vector<Range>* runs)
{
    const auto inside = [](const std::vector<Range>& rs, uint64_t p) {
        auto it = std::upper_bound(rs.begin(), rs.end(), p, [](uint64_t q, const Range& r) { return q < r.second; });
        return it != rs.end() && it->first <= p ? &*it : nullptr;
    };
    std::vector<Range> found;
    for (const OwnTrack& t : tracks) {
        if (!t.Video() || t.fixedBytes || NalLengthBytes(t) == 0)
            continue;
        for (size_t c = 0; c < t.offsets.size(); ++c) {
            uint64_t at = t.offsets[c];
            for (uint64_t i = t.chunkFirst[c]; i < t.chunkFirst[c] + t.chunkCount[c]; ++i) {
                const uint64_t bytes = t.sizes[size_t(i)];
                const Range* in = inside(listed, at);
                if (stop && stop->load())
                    return false;
                if (bytes >= 8 && in && at + 8 <= in->second && !inside(*runs, at)
                    && (found.empty() || found.back().second <= at)) {
                    const ByteView head = file.window(at, 8);
                    if (head.size == 8 && AllZero(head)) {
                        uint64_t e = at + 8;
                        if (!PastZeros(file, &e, in->second))
                            return false;
                        found.push_back({at, e});
                    }
                }
                at += bytes;
            }
        }
    }
    if (found.empty())
        return true;
    runs->insert(runs->end(), found.begin(), found.end());
    *runs = Merged(*runs);
    return true;
}

// A zeroed head that runs on into the first samples by fewer bytes than a
// wiped run elsewhere holds (a camera's first chunk of sound, its first
// frames zeroed up to a few hundred bytes in): the file's own first bytes
// (its type box, the media data's header) are never zero, so zeros from
// the start of the file were wiped, and so were the zeros they run on into.
// That run, from the first sample's start up to the first byte that is not
// zero, is added to runs (kept sorted and apart).
bool ZerosAfterZeroedHead(WindowedSource& file, const std::vector<Range>& listed, std::vector<Range>* runs)
{
    if (listed.empty() || listed[0].first == 0 || (!runs->empty() && runs->front().first <= listed[0].first))
        return true;
    for (uint64_t p = 0; p < listed[0].first;) {
        const ByteView w = file.window(p, std::min<uint64_t>(listed[0].first - p, 4096));
        if (w.size == 0)
            return false;
        if (!AllZero(w))
            return true;
        p += w.size;
    }
    uint64_t e = listed[0].first;
    if (!PastZeros(file, &e, listed[0].second))
        return false;
    if (e > listed[0].first) {
        runs->insert(runs->begin(), {listed[0].first, e});
        *runs = Merged(*runs);
    }
    return true;
}

// A sample whose first or last bytes (fewer than LeastOverlap) lie in a
// run of wiped zeros: whether those zeros took some of it. An AAC frame
// opens with its first element, whose first byte is zero only in mono at a
// low gain, and closes with the bits of its end element: sound the run
// touches is taken as wiped (at worst a frame that survived is named lost).
// A picture of length-prefixed NAL units whose first bytes lie in the run
// is wiped where its units no longer fill it; one whose last bytes do is
// kept (its slices may end with zeros of their own).
bool AmbiguousSampleWiped(WindowedSource& file, const OwnTrack& t, uint64_t at, uint64_t bytes,
                          const std::vector<Range>& runs)
{
    bool head = false, touched = false;
    RunsTouched(runs, at, bytes, 1, [&](size_t k) {
        touched = true;
        head = head || runs[k].first <= at;
    });
    if (t.handler == "soun")
        return touched;
    if (!head)
        return false;
    const int length = t.Video() ? NalLengthBytes(t) : 0;
    if (length == 0)
        return false;
    QByteArray sample;
    if (!AppendSourceBytes(file, at, std::min<uint64_t>(bytes, 64u << 20), &sample) || uint64_t(sample.size()) != bytes)
        return true;
    uint64_t p = 0;
    while (p + uint64_t(length) <= bytes) {
        uint64_t n = 0;
        for (int i = 0; i < length; ++i)
            n = n << 8 | uchar(sample[int(p) + i]);
        if (n == 0 || n > bytes - p - uint64_t(length))
            return true;
        p += uint64_t(length) + n;
    }
    return p != bytes;
}

// Whether zero bytes in a track's samples play as silence: signed integer
// or floating-point PCM (not 8-bit PCM, which is unsigned, nor A-law or
// mu-law). Such samples in wiped bytes are kept: they last their own time,
// as the sound would have.
bool ZerosAreSilence(const OwnTrack& t)
{
    if (t.handler != "soun" || !t.fixedBytes || t.stsd.size() < 24)
        return false;
    const QByteArray format = t.stsd.mid(20, 4); // the first entry's
    return format == "sowt" || format == "twos" || format == "in24" || format == "in32" || format == "fl32"
           || format == "fl64" || format == "lpcm";
}

// Zeros inside 16-bit PCM (sowt, twos) whose sound around them is not
// silent: a run of exact zeros on every channel between sound whose level,
// just before the run and just after it, lies well above zero (a mean size
// of 256 or more, some -42 dB of full scale) was wiped; a quiet fade, a
// pause or the silence a recording opens or ends with reaches zero
// gently, or lies at an end with no sound on one side. The run's first and
// last sample of the track in *first and *end.
bool ZerosInSoundingPcm(WindowedSource& file, const OwnTrack& t, const Range& run, uint64_t* first, uint64_t* end)
{
    if (!ZerosAreSilence(t) || t.stsd.size() < 44)
        return false;
    const QByteArray format = t.stsd.mid(20, 4);
    const int bits = (uchar(t.stsd[42]) << 8) | uchar(t.stsd[43]);
    if ((format != "sowt" && format != "twos") || bits != 16 || t.fixedBytes == 0 || t.fixedBytes % 2 != 0)
        return false;
    const bool little = format == "sowt";
    const uint64_t frame = t.fixedBytes, span = 256 * frame;
    // The chunk that holds byte p, or the count of chunks.
    const auto chunkOf = [&](uint64_t p) {
        for (size_t c = 0; c < t.offsets.size(); ++c)
            if (p >= t.offsets[c] && p < t.offsets[c] + ChunkBytes(t, c))
                return c;
        return t.offsets.size();
    };
    // (Zeros that end in the high bytes of the length field of a picture
    // stored after the sound end with the sound.)
    const size_t a = chunkOf(run.first);
    size_t b = chunkOf(run.second - 1);
    for (uint64_t last = run.second - 1; b == t.offsets.size() && last > run.first && run.second - last < 4;)
        b = chunkOf(--last);
    if (a == t.offsets.size() || b == t.offsets.size())
        return false;
    // The mean size of the samples in whole frames of [from, to) of chunk c.
    const auto level = [&](size_t c, uint64_t from, uint64_t to, double* mean) {
        const uint64_t begin = t.offsets[c], stop = begin + ChunkBytes(t, c);
        from = std::max(from, begin), to = std::min(to, stop);
        from = begin + (from - begin + frame - 1) / frame * frame;
        to = from + (to > from ? (to - from) / frame * frame : 0);
        if (to - from < 16 * frame || to > file.size())
            return false;
        const ByteView w = file.window(from, to - from);
        if (w.size != to - from)
            return false;
        *mean = Pcm16MeanLevel(w.data, w.size, little);
        return true;
    };
    // Before the run: in its chunk, else the chunk before it ends with it;
    // after it the same way.
    const uint64_t runFrom = t.offsets[a] + (run.first - t.offsets[a]) / frame * frame;
    const uint64_t bEnd = t.offsets[b] + ChunkBytes(t, b);
    const uint64_t runTo = std::min(bEnd, t.offsets[b] + (run.second - t.offsets[b] + frame - 1) / frame * frame);
    double before = 0, after = 0;
    const bool hasBefore =
        level(a, runFrom > span ? runFrom - span : 0, runFrom, &before)
        || (a > 0 && t.offsets[a] == runFrom
            && level(a - 1, t.offsets[a - 1] + ChunkBytes(t, a - 1) - std::min(span, ChunkBytes(t, a - 1)),
                     t.offsets[a - 1] + ChunkBytes(t, a - 1), &before));
    const bool hasAfter = level(b, runTo, runTo + span, &after)
                          || (b + 1 < t.offsets.size() && runTo == bEnd
                              && level(b + 1, t.offsets[b + 1], t.offsets[b + 1] + span, &after));
    if (!hasBefore || !hasAfter || before < kSoundingPcmLevel || after < kSoundingPcmLevel)
        return false;
    *first = t.chunkFirst[a] + (runFrom - t.offsets[a]) / frame;
    *end = t.chunkFirst[b] + (runTo - t.offsets[b]) / frame;
    return true;
}

// How many of the kept samples lie before sample i (keptStart: the kept
// samples before each kept range).
uint64_t KeptBefore(const OwnTrack& t, const std::vector<uint64_t>& keptStart, uint64_t i)
{
    const size_t k =
        size_t(std::upper_bound(t.kept.begin(), t.kept.end(), i, [](uint64_t p, const Range& r) { return p < r.first; })
               - t.kept.begin());
    if (k == 0)
        return 0;
    const Range& r = t.kept[k - 1];
    return keptStart[k - 1] + std::min(i, r.second) - r.first;
}

bool IsKept(const OwnTrack& t, uint64_t i)
{
    auto it = std::upper_bound(t.kept.begin(), t.kept.end(), i, [](uint64_t p, const Range& r) { return p < r.first; });
    return it != t.kept.begin() && i < std::prev(it)->second;
}

QByteArray RunsBody(const RunWriter& w)
{
    QByteArray b;
    PutBe32(&b, uint32_t(w.runs.size()));
    for (const auto& r : w.runs) {
        PutBe32(&b, uint32_t(r.first));
        PutBe32(&b, uint32_t(r.second));
    }
    return b;
}

QByteArray NumbersBox(const char* type, const OwnTrack& t, const std::vector<uint64_t>& keptStart,
                      const std::vector<uint32_t>& numbers)
{
    QByteArray body;
    uint32_t n = 0;
    for (uint32_t s : numbers)
        if (s >= 1 && IsKept(t, s - 1)) {
            PutBe32(&body, uint32_t(KeptBefore(t, keptStart, s - 1) + 1));
            ++n;
        }
    QByteArray b;
    PutBe32(&b, n);
    return FullBox(type, 0, b + body);
}

// The new sample table box; empty with the reason when a value does not fit.
QByteArray SampleTableBox(const OwnTrack& t, QString* why)
{
    std::vector<uint64_t> keptStart;
    uint64_t n = 0;
    for (const Range& r : t.kept) {
        keptStart.push_back(n);
        n += r.second - r.first;
    }
    QByteArray stbl = t.stsd;
    // Durations: the time of the samples left out after a kept one goes to
    // it; what lies before the first kept one is the edit's.
    RunWriter stts;
    for (size_t k = 0; k < t.kept.size(); ++k) {
        const Range& r = t.kept[k];
        const uint64_t next = k + 1 < t.kept.size() ? t.kept[k + 1].first : t.count;
        const uint64_t gap = t.stts.Sum(r.second, next);
        const uint64_t last = gap ? r.second - 1 : r.second;
        t.stts.Over(r.first, last, [&](uint64_t c, uint32_t d) { stts.Add(c, d); });
        if (gap)
            stts.Add(1, uint64_t(t.stts.ValueAt(r.second - 1)) + gap);
    }
    if (!stts.Fits()) {
        *why = QStringLiteral("a stretch left out lasts too long for its track's time table");
        return QByteArray();
    }
    stbl += FullBox("stts", 0, RunsBody(stts));
    if (t.hasCtts) {
        RunWriter ctts;
        for (const Range& r : t.kept)
            t.ctts.Over(r.first, r.second, [&](uint64_t c, uint32_t o) { ctts.Add(c, o); });
        stbl += FullBox("ctts", t.cttsHead, RunsBody(ctts));
    }
    // Chunks: runs of chunks of one count and description are one entry.
    {
        QByteArray body;
        uint32_t entries = 0;
        for (size_t c = 0; c < t.out.size(); ++c)
            if (c == 0 || t.out[c].count != t.out[c - 1].count || t.out[c].desc != t.out[c - 1].desc) {
                PutBe32(&body, uint32_t(c + 1));
                PutBe32(&body, t.out[c].count);
                PutBe32(&body, t.out[c].desc);
                ++entries;
            }
        QByteArray b;
        PutBe32(&b, entries);
        stbl += FullBox("stsc", 0, b + body);
    }
    {
        QByteArray b;
        PutBe32(&b, t.stszFixed);
        PutBe32(&b, uint32_t(n));
        if (t.stszFixed == 0)
            for (const Range& r : t.kept)
                for (uint64_t i = r.first; i < r.second; ++i)
                    PutBe32(&b, (t.written.empty() ? t.sizes : t.written)[size_t(i)]);
        stbl += FullBox("stsz", 0, b);
    }
    {
        bool wide = false;
        for (const OwnTrack::OutChunk& c : t.out)
            wide = wide || c.offset > 0xffffffffu;
        QByteArray b;
        PutBe32(&b, uint32_t(t.out.size()));
        for (const OwnTrack::OutChunk& c : t.out)
            wide ? PutBe64(&b, c.offset) : PutBe32(&b, uint32_t(c.offset));
        stbl += FullBox(wide ? "co64" : "stco", 0, b);
    }
    if (t.hasStss)
        stbl += NumbersBox("stss", t, keptStart, t.stss);
    if (t.hasStps)
        stbl += NumbersBox("stps", t, keptStart, t.stps);
    if (t.hasSdtp && uint64_t(t.sdtp.size()) == t.count) {
        QByteArray b;
        for (const Range& r : t.kept)
            b += t.sdtp.mid(int(r.first), int(r.second - r.first));
        stbl += FullBox("sdtp", 0, b);
    }
    for (const QByteArray& g : t.sgpd)
        stbl += g;
    for (const OwnTrack::Groups& g : t.sbgp) {
        RunWriter w;
        for (const Range& r : t.kept)
            g.table.Over(r.first, r.second, [&](uint64_t c, uint32_t v) { w.Add(c, v); });
        stbl += Box("sbgp", g.head + RunsBody(w));
    }
    return Box("stbl", stbl);
}

// The edits after the first lead media units of the track are gone: each
// edit's media time moves back by them, and where that falls before first
// (the earliest composition time of what is kept, in the new media time),
// the part of the edit that showed what is gone becomes an empty edit
// before an edit from first on, so that each kept sample shows at its time.
std::vector<Edit> ShiftedEdits(const OwnTrack& t, uint32_t movieScale, uint64_t lead, int64_t first)
{
    std::vector<Edit> edits = t.edits;
    if (!t.hasEdts || edits.empty()) {
        Edit whole;
        whole.duration = t.tkhdDuration;
        if (!whole.duration)
            whole.duration = t.stts.Sum(0, t.count) * movieScale / t.mediaScale;
        edits = {whole};
    }
    std::vector<Edit> out;
    const auto add = [&out](uint64_t duration, int64_t mediaTime, uint32_t rate) {
        if (duration == 0 && mediaTime < 0)
            return;
        if (mediaTime < 0 && !out.empty() && out.back().mediaTime < 0) {
            out.back().duration += duration;
            return;
        }
        out.push_back({duration, mediaTime, rate});
    };
    for (const Edit& e : edits) {
        if (e.mediaTime < 0) {
            add(e.duration, -1, e.rate);
            continue;
        }
        const int64_t shifted = e.mediaTime - int64_t(lead);
        if (shifted >= first) {
            add(e.duration, shifted, e.rate);
            continue;
        }
        const uint64_t gone = uint64_t(first - shifted);
        const uint64_t goneMovie = (gone * movieScale + t.mediaScale / 2) / t.mediaScale;
        if (e.duration && goneMovie >= e.duration) {
            add(e.duration, -1, 0x10000);
            continue;
        }
        add(goneMovie, -1, 0x10000);
        add(e.duration ? e.duration - goneMovie : 0, first, e.rate);
    }
    return out;
}

// The earliest composition time of the first kept samples, in the media
// time that starts with the first kept one.
int64_t FirstComposition(const OwnTrack& t)
{
    const Range& k = t.kept.front();
    int64_t best = std::numeric_limits<int64_t>::max(), decode = 0;
    for (uint64_t i = k.first; i < std::min<uint64_t>(k.second, k.first + 64); ++i) {
        const int64_t offset = t.hasCtts ? int64_t(int32_t(t.ctts.ValueAt(i))) : 0;
        best = std::min(best, decode + offset);
        decode += t.stts.ValueAt(i);
    }
    return std::max<int64_t>(0, best);
}

QByteArray EditBox(const std::vector<Edit>& edits)
{
    bool wide = false;
    for (const Edit& e : edits)
        wide = wide || e.duration > 0xffffffffu || e.mediaTime > 0x7fffffff;
    QByteArray b;
    PutBe32(&b, uint32_t(edits.size()));
    for (const Edit& e : edits) {
        if (wide) {
            PutBe64(&b, e.duration);
            PutBe64(&b, uint64_t(e.mediaTime));
        } else {
            PutBe32(&b, uint32_t(e.duration));
            PutBe32(&b, uint32_t(int32_t(e.mediaTime)));
        }
        PutBe32(&b, e.rate);
    }
    return Box("edts", FullBox("elst", wide ? 0x01000000u : 0, b));
}

// A media or movie header box (which keep their duration at one place) with
// its duration set.
QByteArray WithDuration(const ByteView& v, const Mp4Box& header, uint64_t duration)
{
    QByteArray h = Bytes(v, header);
    const uint64_t at = header.body - header.start;
    if (v.data[header.body] == 1) {
        for (int i = 0; i < 8; ++i)
            h[int(at + 24 + i)] = char(duration >> (56 - 8 * i));
    } else {
        const uint32_t d = uint32_t(std::min<uint64_t>(duration, 0xffffffffu));
        for (int i = 0; i < 4; ++i)
            h[int(at + 16 + i)] = char(d >> (24 - 8 * i));
    }
    return h;
}

// A track reference box without the references to the tracks left out
// (gone): each kind of reference that names none of the others goes, and
// the box with the last of them (empty then).
QByteArray TrackReferences(const ByteView& v, const Mp4Box& tref, const std::vector<uint32_t>& gone)
{
    QByteArray kinds;
    Children(v, tref, [&](const Mp4Box& r) {
        QByteArray ids;
        for (uint64_t at = r.body; at + 4 <= r.end; at += 4)
            if (std::find(gone.begin(), gone.end(), v.be32(at)) == gone.end())
                PutBe32(&ids, v.be32(at));
        if (!ids.isEmpty())
            kinds += Box(r.type.constData(), ids);
        return true;
    });
    return kinds.isEmpty() ? QByteArray() : Box("tref", kinds);
}

// The track box with its new tables, its media header's duration,
// when it lost its first samples, its new edits, and its references to
// the tracks left out (gone) taken out.
QByteArray TrackBox(const ByteView& v, const Mp4Box& trak, const QByteArray& stbl, const QByteArray& edts,
                    uint64_t mediaDuration, const std::vector<uint32_t>& gone)
{
    QByteArray body;
    Children(v, trak, [&](const Mp4Box& b) {
        if (b.type == "edts" && !edts.isEmpty())
            return true;
        if (b.type == "tref") {
            body += TrackReferences(v, b, gone);
            return true;
        }
        if (b.type != "mdia") {
            body += Bytes(v, b);
            if (b.type == "tkhd")
                body += edts;
            return true;
        }
        QByteArray mdia;
        Children(v, b, [&](const Mp4Box& m) {
            if (m.type == "mdhd") {
                mdia += WithDuration(v, m, mediaDuration);
            } else if (m.type == "minf") {
                QByteArray minf;
                Children(v, m, [&](const Mp4Box& s) {
                    minf += s.type == "stbl" ? stbl : Bytes(v, s);
                    return true;
                });
                mdia += Box("minf", minf);
            } else {
                mdia += Bytes(v, m);
            }
            return true;
        });
        body += Box("mdia", mdia);
        return true;
    });
    return Box("trak", body);
}

QByteArray FileTypeBox(WindowedSource& file, const QByteArray& brand)
{
    const QByteArray head = file.prefix(64);
    const ByteView h{reinterpret_cast<const unsigned char*>(head.constData()), uint64_t(head.size())};
    const uint32_t size = h.be32(0);
    if (h.matches(4, "ftyp") && size >= 16 && h.has(0, size))
        return h.bytes(0, size);
    QByteArray b = brand;
    PutBe32(&b, 0x200);
    b += brand;
    if (brand == "isom")
        b += QByteArray("iso2mp41");
    else if (brand == "3gp4")
        b += QByteArray("isom");
    return Box("ftyp", b);
}

// Feeds the kept samples of the span (from an I picture on, in decode
// order) to a fresh restart, each one rewritten to use(i, bytes), up to the
// end of the span or an IDR picture (*end: the first sample not
// rewritten). False when a sample cannot be read or rewritten.
template <class F>
bool Restart(WindowedSource& file, const OwnTrack& t, const QByteArray& config, const Range& span, uint64_t* end, F use)
{
    const uint64_t kMostBytes = 64u << 20; // of a picture rewritten
    AvcRestart rs;
    if (!rs.Configure(reinterpret_cast<const unsigned char*>(config.constData()), uint64_t(config.size())))
        return false;
    size_t c = size_t(std::upper_bound(t.chunkFirst.begin(), t.chunkFirst.end(), span.first) - t.chunkFirst.begin());
    if (c == 0)
        return false;
    --c;
    uint64_t at = t.offsets[c];
    for (uint64_t i = t.chunkFirst[c]; i < span.first; ++i)
        at += t.SampleBytes(i);
    QByteArray sample, out;
    for (uint64_t i = span.first; i < span.second; ++i) {
        while (c + 1 < t.chunkFirst.size() && i >= t.chunkFirst[c + 1])
            at = t.offsets[++c];
        const uint64_t bytes = t.SampleBytes(i);
        if (IsKept(t, i)) {
            sample.clear();
            if (bytes > kMostBytes || !AppendSourceBytes(file, at, bytes, &sample))
                return false;
            const AvcRestart::Step step =
                rs.Next(reinterpret_cast<const unsigned char*>(sample.constData()), bytes, &out);
            if (step == AvcRestart::Step::Failed)
                return false;
            if (step == AvcRestart::Step::Done) {
                *end = i;
                return true;
            }
            if (!use(i, out))
                return false;
        }
        at += bytes;
    }
    *end = span.second;
    return true;
}

} // namespace

// A fragmented movie (a movie box of no samples, and fragments that each
// list theirs): the samples of every fragment whose tables can be read,
// appended to the tracks' own tables as if the movie box listed them (a
// chunk for each run of samples). A fragment header that lies in wiped
// bytes is stepped over to the next one found (steppedOver: where), and the
// time of the fragments lost there is kept (lost: whether any was). False
// when the movie box declares no fragments.
const uint32_t kMostRunSamples = 1u << 20;
const uint64_t kMostFragmentSamples = uint64_t(1) << 26;

bool ReadFragments(WindowedSource& file, const ByteView& v, const Mp4Box& moov, std::vector<OwnTrack>& tracks,
                   const std::atomic<bool>* stop, bool* lost, std::vector<Range>* steppedOver)
{
    *lost = false;
    struct Defaults {
        uint32_t desc = 1, duration = 0, size = 0, flags = 0;
    };
    QHash<uint32_t, Defaults> trex;
    bool fragmented = false;
    Children(v, moov, [&](const Mp4Box& b) {
        if (b.type == "mvex") {
            fragmented = true;
            Children(v, b, [&](const Mp4Box& e) {
                if (e.type == "trex" && e.end - e.body >= 24)
                    trex.insert(v.be32(e.body + 4),
                                {v.be32(e.body + 8), v.be32(e.body + 12), v.be32(e.body + 16), v.be32(e.body + 20)});
                return true;
            });
        }
        return true;
    });
    if (!fragmented)
        return false;
    QHash<uint32_t, OwnTrack*> byId;
    for (OwnTrack& t : tracks)
        if (t.count == 0)
            byId.insert(t.id, &t);
    QHash<uint32_t, uint64_t> timeOf; // each track's samples' time so far
    // Each track's runs as chunks: (offset, samples, description).
    const uint64_t total = file.size();
    const auto readFragment = [&](uint64_t at, uint64_t size) {
        QByteArray bytes;
        if (size > (64u << 20) || !AppendSourceBytes(file, at, size, &bytes))
            return;
        const ByteView f{reinterpret_cast<const unsigned char*>(bytes.constData()), uint64_t(bytes.size())};
        Mp4Box moof;
        if (!Mp4BoxAt(f, 0, f.size, &moof))
            return;
        Children(f, moof, [&](const Mp4Box& traf) {
            if (traf.type != "traf")
                return true;
            OwnTrack* t = nullptr;
            Defaults d;
            uint64_t base = at;
            uint64_t next = ~uint64_t(0); // where the run before this one ended
            Children(f, traf, [&](const Mp4Box& b) {
                const uint64_t len = b.end - b.body;
                if (b.type == "tfhd" && len >= 8) {
                    const uint32_t flags = f.be32(b.body) & 0xffffff;
                    t = byId.value(f.be32(b.body + 4), nullptr);
                    if (t)
                        d = trex.value(t->id);
                    uint64_t p = b.body + 8;
                    const auto field = [&](uint32_t bit, int width, auto set) {
                        if (!(flags & bit))
                            return;
                        if (p + width <= b.end)
                            set(width == 8 ? Be64(f, p) : f.be32(p));
                        p += width;
                    };
                    field(0x1, 8, [&](uint64_t x) { base = x; });
                    field(0x2, 4, [&](uint64_t x) { d.desc = uint32_t(x); });
                    field(0x8, 4, [&](uint64_t x) { d.duration = uint32_t(x); });
                    field(0x10, 4, [&](uint64_t x) { d.size = uint32_t(x); });
                    field(0x20, 4, [&](uint64_t x) { d.flags = uint32_t(x); });
                } else if (b.type == "tfdt" && t && len >= 8) {
                    // Where the fragment starts: the time of fragments
                    // before it that were lost (their header wiped) is kept
                    // as the last sample's before them.
                    const uint64_t start =
                        f.data[b.body] == 1 ? (len >= 12 ? Be64(f, b.body + 4) : 0) : f.be32(b.body + 4);
                    uint64_t& sofar = timeOf[t->id];
                    if (start > sofar && !t->stts.runs.empty()
                        && start - sofar < 0xffffffffu - t->stts.runs.back().second) {
                        t->stts.runs.back().second += uint32_t(start - sofar);
                        sofar = start;
                        *lost = true;
                    }
                } else if (b.type == "trun" && t && len >= 8) {
                    const uint32_t version = f.data[b.body], flags = f.be32(b.body) & 0xffffff;
                    const uint32_t n = f.be32(b.body + 4);
                    uint64_t p = b.body + 8;
                    uint64_t offset = next == ~uint64_t(0) ? base : next;
                    if (flags & 0x1) {
                        if (p + 4 > b.end)
                            return false;
                        offset = base + uint64_t(int64_t(int32_t(f.be32(p))));
                        p += 4;
                    }
                    uint32_t firstFlags = d.flags;
                    const bool firstGiven = flags & 0x4;
                    if (firstGiven) {
                        if (p + 4 > b.end)
                            return false;
                        firstFlags = f.be32(p);
                        p += 4;
                    }
                    const uint64_t each = 4
                                          * uint64_t(((flags & 0x100) != 0) + ((flags & 0x200) != 0)
                                                     + ((flags & 0x400) != 0) + ((flags & 0x800) != 0));
                    // (A run of default samples claims no bytes of its own:
                    // its count is bounded as a movie box's tables are.)
                    if (n == 0 || n > kMostRunSamples || t->count > kMostFragmentSamples
                        || (each && n > (b.end - p) / each))
                        return true;
                    uint64_t bytes = 0;
                    for (uint32_t i = 0; i < n; ++i) {
                        uint32_t duration = d.duration, size = d.size, sampleFlags = i == 0 ? firstFlags : d.flags;
                        int64_t composition = 0;
                        if (flags & 0x100)
                            duration = f.be32(p), p += 4;
                        if (flags & 0x200)
                            size = f.be32(p), p += 4;
                        if (flags & 0x400)
                            sampleFlags = f.be32(p), p += 4;
                        if (flags & 0x800) {
                            const uint32_t c = f.be32(p);
                            composition = version == 0 ? int64_t(c) : int64_t(int32_t(c));
                            p += 4;
                            t->hasCtts = true;
                        }
                        t->stts.Add(1, duration);
                        timeOf[t->id] += duration;
                        t->ctts.Add(1, uint32_t(composition));
                        t->sizes.push_back(size);
                        ++t->count;
                        // (sample_is_non_sync_sample)
                        if (!(sampleFlags & 0x10000))
                            t->stss.push_back(uint32_t(t->count));
                        bytes += size;
                    }
                    t->hasStss = true;
                    t->stsc.push_back({uint32_t(t->offsets.size() + 1), n, d.desc});
                    t->offsets.push_back(offset);
                    next = offset + bytes;
                }
                return true;
            });
            return true;
        });
    };
    for (uint64_t p = 0; p + 8 <= total;) {
        if (stop && stop->load())
            return true;
        const ByteView h = file.window(p, 16);
        uint64_t size = h.size >= 8 ? h.be32(0) : 0;
        if (size == 1 && h.size >= 16)
            size = Be64(h, 8);
        if (h.size >= 8 && size >= 8 && size <= total - p) {
            if (h.matches(4, "moof"))
                readFragment(p, size);
            p += size;
            continue;
        }
        // A box header in wiped bytes: on to the next fragment header.
        *lost = true;
        uint64_t found = ~uint64_t(0);
        for (uint64_t q = p + 1; q + 8 <= total && found == ~uint64_t(0);) {
            const ByteView w = file.window(q, std::min<uint64_t>(total - q, 1u << 20));
            if (w.size < 8)
                break;
            for (uint64_t i = 0; i + 8 <= w.size; ++i)
                if (w.matches(i + 4, "moof") && w.be32(i) >= 16 && w.be32(i) <= total - (q + i)) {
                    found = q + i;
                    break;
                }
            q += w.size - 7;
        }
        steppedOver->push_back({p, found == ~uint64_t(0) ? total : found});
        if (found == ~uint64_t(0))
            break;
        p = found;
    }
    for (OwnTrack& t : tracks)
        if (!t.hasCtts)
            t.ctts = RunTable();
    return true;
}

OwnTablesResult Repair(WindowedSource& file, uint64_t moovAt, uint64_t moovSize, const QByteArray& brand,
                       const QString& outPath, const std::atomic<bool>* stop)
{
    OwnTablesResult r;
    r.outcome = OwnTablesResult::Unusable;
    const uint64_t total = file.size();
    if (moovAt > total || moovSize > total - moovAt || moovSize > (256u << 20)
        || !AppendSourceBytes(file, moovAt, moovSize, &r.moov)) {
        r.reason = QStringLiteral("its movie box cannot be read");
        return r;
    }
    const ByteView v{reinterpret_cast<const unsigned char*>(r.moov.constData()), uint64_t(r.moov.size())};
    const BoxTreeReport check = CheckMovieBox(v, 0, ~uint64_t(0));
    if (!check.faults.isEmpty()) {
        r.reason = QStringLiteral("its sample tables do not agree: %1").arg(check.faults.first());
        return r;
    }
    Mp4Box moov;
    if (!Mp4BoxAt(v, 0, v.size, &moov) || moov.type != "moov") {
        r.reason = QStringLiteral("its movie box cannot be read");
        return r;
    }
    uint32_t movieScale = 0;
    std::vector<OwnTrack> tracks;
    QString why;
    const bool read = Children(v, moov, [&](const Mp4Box& b) {
        if (b.type == "mvhd" && b.end - b.body >= 24)
            movieScale = v.be32(b.body + (v.data[b.body] == 1 ? 20 : 12));
        if (b.type != "trak")
            return true;
        OwnTrack t;
        if (!ReadTrack(v, b, &t) || !MapChunks(&t, &why))
            return false;
        if (t.fixedBytes == 0 && t.sizes.size() != t.count)
            return false;
        if (t.stts.total != t.count || (t.hasCtts && t.ctts.total != t.count) || t.mediaScale == 0)
            return false;
        tracks.push_back(std::move(t));
        return true;
    });
    if (!read || movieScale == 0 || tracks.empty()) {
        r.reason = why.isEmpty() ? QStringLiteral("its sample tables cannot be read") : why;
        return r;
    }
    // The fragments' tables list the samples of a fragmented movie.
    bool fragmentsLost = false;
    std::vector<Range> steppedOver; // no fragment header was found there
    const bool fragmented = ReadFragments(file, v, moov, tracks, stop, &fragmentsLost, &steppedOver);
    if (fragmented) {
        for (OwnTrack& t : tracks) {
            t.chunkFirst.clear();
            t.chunkCount.clear();
            t.chunkDesc.clear();
            if (t.count && !MapChunks(&t, &why)) {
                r.reason = why.isEmpty() ? QStringLiteral("its fragments' tables cannot be read") : why;
                return r;
            }
        }
    }

    // The bytes the tables list, inside the file and apart from the movie
    // box; what lies past the end of a file whose movie box comes first was
    // cut off.
    std::vector<Range> listed;
    for (const OwnTrack& t : tracks)
        for (size_t c = 0; c < t.offsets.size(); ++c) {
            const uint64_t at = t.offsets[c], bytes = ChunkBytes(t, c);
            if (bytes == 0)
                continue;
            if (at < moovAt + moovSize && at + bytes > moovAt) {
                r.reason = QStringLiteral("its tables list samples inside the movie box");
                return r;
            }
            if (at + bytes > total && at < moovAt) {
                r.reason = QStringLiteral("its tables list samples past the end of the file");
                return r;
            }
            if (at < total)
                listed.push_back({at, std::min(total, at + bytes)});
        }
    // (Zeros where a fragment's header was lost run on into the samples
    // before it that they took.)
    listed.insert(listed.end(), steppedOver.begin(), steppedOver.end());
    listed = Merged(listed);
    std::vector<Range> runs;
    if (!ZeroRuns(file, listed, stop, &runs) || !ZerosAtPictureStarts(file, tracks, listed, stop, &runs)
        || !ZerosAfterZeroedHead(file, listed, &runs)) {
        r.reason = stop && stop->load() ? QStringLiteral("stopped") : QStringLiteral("the file cannot be read");
        return r;
    }
    // A run counts as wiped when a sample that never holds one (of a track
    // of samples of many sizes) lies in it, or when zeros lead up to it from
    // the start of the file.
    std::vector<bool> wiped(runs.size(), false);
    for (const OwnTrack& t : tracks) {
        if (t.fixedBytes)
            continue;
        for (size_t c = 0; c < t.offsets.size(); ++c) {
            uint64_t at = t.offsets[c];
            for (uint64_t i = t.chunkFirst[c]; i < t.chunkFirst[c] + t.chunkCount[c]; ++i) {
                const uint64_t bytes = t.sizes[size_t(i)];
                if (bytes)
                    RunsTouched(runs, at, bytes, LeastOverlap(t, bytes), [&](size_t k) { wiped[k] = true; });
                at += bytes;
            }
        }
    }
    if (!runs.empty() && !wiped[0] && runs[0].first == listed[0].first) {
        bool zeros = true;
        for (uint64_t p = 0; zeros && p < runs[0].first;) {
            const ByteView w = file.window(p, std::min<uint64_t>(runs[0].first - p, 4096));
            zeros = w.size > 0 && AllZero(w);
            p += w.size;
        }
        wiped[0] = zeros;
    }
    // Zeros inside PCM whose sound around them is not silent were wiped too
    // (kept as silence of their own length below, and named).
    QStringList silenced;
    for (size_t k = 0; k < runs.size(); ++k)
        for (const OwnTrack& t : tracks) {
            uint64_t first = 0, end = 0;
            if (wiped[k] || !ZerosInSoundingPcm(file, t, runs[k], &first, &end) || t.mediaScale == 0)
                continue;
            wiped[k] = true;
            const double from = double(t.stts.Sum(0, first)) / t.mediaScale;
            const double lasts = double(t.stts.Sum(first, end)) / t.mediaScale;
            silenced << QStringLiteral("Repaired, but its sound lay in wiped bytes (zeros) from %1 s for %2 s: it "
                                       "plays as silence there")
                            .arg(QString::number(from, 'f', 2), QString::number(lasts, 'f', 2));
        }
    std::vector<Range> lostBytes;
    for (size_t k = 0; k < runs.size(); ++k)
        if (wiped[k])
            lostBytes.push_back(runs[k]);
    if (lostBytes.empty() && !fragmentsLost) {
        r.outcome = OwnTablesResult::Untouched;
        return r;
    }
    r.wiped = true;
    // A zeroed head (zeros from the start of the file up to the first run):
    // the sound it took is left out and its time kept before the sound as
    // an empty edit. After that, PCM in wiped bytes is silence of its own
    // length and is kept (left out, the sound after it would play early
    // wherever a player fills in no time for the gap).
    std::vector<Range> pcmLost;
    {
        bool head = !lostBytes.empty() && lostBytes[0].first == listed[0].first;
        for (uint64_t p = 0; head && p < lostBytes[0].first;) {
            const ByteView w = file.window(p, std::min<uint64_t>(lostBytes[0].first - p, 4096));
            head = w.size > 0 && AllZero(w);
            p += w.size;
        }
        if (head)
            pcmLost.push_back(lostBytes[0]);
    }
    uint64_t silenceKept = 0; // PCM bytes in wiped bytes kept as silence

    // The samples lost: those in wiped bytes or past the end; of the
    // pictures also those after a lost one up to the next key picture.
    uint64_t videoKept = 0, videoListed = 0, allKept = 0;
    for (OwnTrack& t : tracks) {
        std::vector<Range> lost;
        for (size_t c = 0; c < t.offsets.size(); ++c) {
            const uint64_t first = t.chunkFirst[c], n = t.chunkCount[c];
            uint64_t at = t.offsets[c];
            if (t.fixedBytes) {
                const uint64_t bytes = n * t.fixedBytes, sz = t.fixedBytes;
                const bool silence = ZerosAreSilence(t);
                const std::vector<Range>& taken = silence ? pcmLost : lostBytes;
                RunsTouched(taken, at, bytes, 1, [&](size_t k) {
                    const uint64_t s = std::max(taken[k].first, at) - at;
                    const uint64_t e = std::min(taken[k].second, at + bytes) - at;
                    lost.push_back({first + s / sz, first + (e + sz - 1) / sz});
                });
                if (silence)
                    RunsTouched(lostBytes, at, bytes, 1, [&](size_t k) {
                        if (pcmLost.empty() || k > 0)
                            silenceKept += std::min(lostBytes[k].second, at + bytes) - std::max(lostBytes[k].first, at);
                    });
                if (at + bytes > total)
                    lost.push_back({first + (at < total ? (total - at) / sz : 0), first + n});
                continue;
            }
            for (uint64_t i = first; i < first + n; ++i) {
                const uint64_t bytes = t.sizes[size_t(i)];
                bool gone = at + bytes > total;
                if (bytes && !gone)
                    RunsTouched(lostBytes, at, bytes, LeastOverlap(t, bytes), [&](size_t) { gone = true; });
                if (bytes && !gone)
                    gone = AmbiguousSampleWiped(file, t, at, bytes, lostBytes);
                if (gone)
                    lost.push_back({i, i + 1});
                at += bytes;
            }
        }
        lost = Merged(lost);
        if (t.Video() && t.hasStss) {
            for (Range& x : lost) {
                auto s = std::lower_bound(t.stss.begin(), t.stss.end(),
                                          uint32_t(std::min<uint64_t>(x.second + 1, 0xffffffffu)));
                x.second = s == t.stss.end() ? t.count : std::max<uint64_t>(x.second, *s - 1);
            }
            lost = Merged(lost);
            // The key picture after a lost stretch may open a group that is
            // not closed (an I picture that is no IDR picture, a CRA
            // picture): the pictures decoded after it but shown before it
            // needed the group the stretch took.
            if (t.hasCtts) {
                const bool signedOffsets = (t.cttsHead >> 24) == 1;
                const auto composition = [&](uint64_t i) {
                    const uint32_t c = t.ctts.ValueAt(i);
                    return signedOffsets ? int64_t(int32_t(c)) : int64_t(c);
                };
                std::vector<Range> leading;
                for (const Range& x : lost) {
                    const uint64_t key = x.second;
                    if (key >= t.count)
                        continue;
                    int64_t decoded = int64_t(t.stts.Sum(0, key));
                    const int64_t keyShown = decoded + composition(key);
                    uint64_t j = key + 1;
                    for (decoded += t.stts.ValueAt(key); j < t.count && decoded + composition(j) < keyShown; ++j)
                        decoded += t.stts.ValueAt(j);
                    if (j > key + 1)
                        leading.push_back({key + 1, j});
                }
                lost.insert(lost.end(), leading.begin(), leading.end());
                lost = Merged(lost);
            }
        }
        t.lost = lost;
        uint64_t from = 0;
        for (const Range& x : lost) {
            if (x.first > from)
                t.kept.push_back({from, x.first});
            from = x.second;
        }
        if (from < t.count)
            t.kept.push_back({from, t.count});
        for (const Range& k : t.kept)
            t.keptSamples += k.second - k.first;
        allKept += t.keptSamples;
        if (t.Video()) {
            videoKept += t.keptSamples;
            videoListed += t.count;
        }
    }
    // H.264 whose pictures resume after a lost stretch at an I picture that
    // is no IDR picture (an open group): its frame numbers go on from the
    // pictures before the stretch, and a decoder fills in the ones lost. So
    // the pictures from that I picture on, up to the next IDR picture or the
    // next such restart, are rewritten as if the recording began there;
    // where they cannot be, they stay as they are and the status says so.
    for (OwnTrack& t : tracks) {
        const QByteArray config = AvcConfigOf(t.stsd);
        if (!t.Video() || config.size() < 5 || t.fixedBytes || !t.hasStss)
            continue;
        const int lengthBytes = (uchar(config[4]) & 3) + 1;
        std::vector<uint64_t> keys; // of the restarts
        for (const Range& x : t.lost) {
            const uint64_t k = x.second;
            if (x.first == 0 || k >= t.count || !std::binary_search(t.stss.begin(), t.stss.end(), uint32_t(k + 1)))
                continue;
            const size_t c =
                size_t(std::upper_bound(t.chunkFirst.begin(), t.chunkFirst.end(), k) - t.chunkFirst.begin());
            if (c == 0)
                continue;
            uint64_t at = t.offsets[c - 1];
            for (uint64_t i = t.chunkFirst[c - 1]; i < k; ++i)
                at += t.SampleBytes(i);
            QByteArray sample;
            if (!AppendSourceBytes(file, at, std::min<uint64_t>(t.SampleBytes(k), 1u << 20), &sample))
                continue;
            const int slice = FirstSliceType(reinterpret_cast<const unsigned char*>(sample.constData()),
                                             uint64_t(sample.size()), lengthBytes, true);
            if (slice >= 1 && slice <= 4)
                keys.push_back(k);
        }
        // (Rewritten in the order the chunks lie in the file, which must be
        // their decode order.)
        bool inOrder = std::is_sorted(t.offsets.begin(), t.offsets.end());
        std::vector<uint32_t> written = t.sizes;
        for (size_t j = 0; inOrder && j < keys.size(); ++j) {
            uint64_t end = 0;
            const Range span{keys[j], j + 1 < keys.size() ? keys[j + 1] : t.count};
            if (Restart(file, t, config, span, &end, [&](uint64_t i, const QByteArray& out) {
                    written[size_t(i)] = uint32_t(out.size());
                    return true;
                })) {
                t.restarts.push_back({span.first, end});
            } else {
                for (uint64_t i = span.first; i < span.second; ++i)
                    written[size_t(i)] = t.sizes[size_t(i)];
                inOrder = false; // (the pictures after it stay as they are too)
            }
        }
        if (!t.restarts.empty())
            t.written = written;
        if (t.restarts.size() < keys.size() && r.shortfall.isEmpty())
            r.shortfall = QStringLiteral("Repaired, but after the wiped bytes its pictures resume at an I picture "
                                         "that is no IDR picture (an open group of pictures): players may leave "
                                         "out or misplace some of the pictures after it");
    }
    if (!silenced.isEmpty()) {
        const QString named = silenced.join(QStringLiteral("; "));
        r.shortfall = r.shortfall.isEmpty() ? named : r.shortfall + QStringLiteral("; ") + named;
    }
    if (videoListed > 0 && videoKept == 0) {
        r.reason = QStringLiteral("none of the recording's video decodes: its pictures lie in wiped bytes (zeros) "
                                  "or need a key picture that does");
        return r;
    }
    if (allKept == 0) {
        r.reason = QStringLiteral("none of the recording's samples survives: they lie in wiped bytes (zeros)");
        return r;
    }

    // The kept samples' bytes, chunk by chunk, in the order in which they
    // lie in the file.
    struct Piece {
        uint64_t from, bytes; // in the damaged file
        size_t track, chunk;
        uint64_t first, count; // its samples
        uint64_t outBytes;     // as written (its samples rewritten)
    };
    std::vector<Piece> pieces;
    for (size_t ti = 0; ti < tracks.size(); ++ti) {
        OwnTrack& t = tracks[ti];
        size_t k = 0;
        for (size_t c = 0; c < t.offsets.size(); ++c) {
            const uint64_t first = t.chunkFirst[c], end = first + t.chunkCount[c];
            while (k < t.kept.size() && t.kept[k].second <= first)
                ++k;
            for (size_t j = k; j < t.kept.size() && t.kept[j].first < end; ++j) {
                const uint64_t a = std::max(first, t.kept[j].first), b = std::min(end, t.kept[j].second);
                uint64_t skip = 0, bytes = 0, outBytes = 0;
                if (t.fixedBytes) {
                    skip = (a - first) * t.fixedBytes;
                    bytes = outBytes = (b - a) * t.fixedBytes;
                } else {
                    for (uint64_t i = first; i < a; ++i)
                        skip += t.sizes[size_t(i)];
                    for (uint64_t i = a; i < b; ++i) {
                        bytes += t.sizes[size_t(i)];
                        outBytes += (t.written.empty() ? t.sizes : t.written)[size_t(i)];
                    }
                }
                OwnTrack::OutChunk o;
                o.from = t.offsets[c] + skip;
                o.bytes = bytes;
                o.count = uint32_t(b - a);
                o.desc = t.chunkDesc[c];
                t.out.push_back(o);
                pieces.push_back({o.from, bytes, ti, t.out.size() - 1, a, b - a, outBytes});
            }
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.from < b.from; });
    const QByteArray ftyp = FileTypeBox(file, brand);
    const uint64_t mediaStart = uint64_t(ftyp.size()) + 16;
    uint64_t media = 0, lastEnd = 0;
    for (const Piece& p : pieces) {
        if (p.bytes && p.from < lastEnd) {
            r.reason = QStringLiteral("its tracks list the same bytes");
            return r;
        }
        if (p.bytes)
            lastEnd = p.from + p.bytes;
        tracks[p.track].out[p.chunk].offset = mediaStart + media;
        media += p.outBytes;
    }

    // The new movie box: the tracks with nothing kept are left out, and
    // so are the references to them.
    std::vector<uint32_t> gone;
    for (const OwnTrack& t : tracks)
        if (t.count > 0 && t.keptSamples == 0)
            gone.push_back(t.id);
    QByteArray body;
    size_t ti = 0;
    bool built = true;
    Children(v, moov, [&](const Mp4Box& b) {
        // (The movie made lists every sample itself: no fragments.)
        if (b.type == "mvex")
            return true;
        if (b.type == "mvhd" && fragmented) {
            uint64_t longest = 0;
            for (const OwnTrack& t : tracks)
                if (t.keptSamples && t.mediaScale)
                    longest = std::max(longest, t.stts.Sum(0, t.count) * movieScale / t.mediaScale);
            body += WithDuration(v, b, longest);
            return true;
        }
        if (b.type != "trak") {
            body += Bytes(v, b);
            return true;
        }
        const OwnTrack& t = tracks[ti++];
        if (t.count == 0) {
            body += Bytes(v, b);
            return true;
        }
        if (t.keptSamples == 0) {
            r.log += QStringLiteral("Track %1 (%2): none of its %3 samples survives\r\n")
                         .arg(ti)
                         .arg(QString::fromLatin1(t.handler))
                         .arg(t.count);
            return true;
        }
        const QByteArray stbl = SampleTableBox(t, &why);
        if (stbl.isEmpty()) {
            built = false;
            return false;
        }
        const uint64_t lead = t.stts.Sum(0, t.kept.front().first);
        const QByteArray edts = lead ? EditBox(ShiftedEdits(t, movieScale, lead, FirstComposition(t))) : QByteArray();
        body += TrackBox(v, b, stbl, edts, t.stts.total ? t.stts.Sum(t.kept.front().first, t.count) : 0, gone);
        r.log += QStringLiteral("Track %1 (%2): %3 of its %4 samples kept%5\r\n")
                     .arg(ti)
                     .arg(QString::fromLatin1(t.handler))
                     .arg(t.keptSamples)
                     .arg(t.count)
                     .arg(lead ? QStringLiteral(", from %1 s on").arg(double(lead) / t.mediaScale) : QString());
        return true;
    });
    if (!built) {
        r.reason = why;
        return r;
    }
    const QByteArray newMoov = Box("moov", body);
    const ByteView nv{reinterpret_cast<const unsigned char*>(newMoov.constData()), uint64_t(newMoov.size())};
    const BoxTreeReport sound = CheckMovieBox(nv, mediaStart, mediaStart + media);
    if (!sound.ok()) {
        r.reason = QStringLiteral("the movie box made from its tables is not sound: %1")
                       .arg(sound.faults.join(QStringLiteral("; ")));
        return r;
    }

    // Written under a name of its own and renamed once whole.
    const QString part = outPath + QStringLiteral(".part");
    QFile out(part);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        r.reason = QStringLiteral("the work folder cannot be written");
        return r;
    }
    QByteArray head = ftyp;
    PutBe32(&head, 1);
    head.append("mdat", 4);
    PutBe64(&head, media + 16);
    bool ok = out.write(head) == head.size();
    QByteArray buffer, rewritten;
    // The span of a track's restarts that holds sample i, if any.
    const auto spanOf = [](const OwnTrack& t, uint64_t i) -> const Range* {
        const auto s = std::upper_bound(t.restarts.begin(), t.restarts.end(), i,
                                        [](uint64_t x, const Range& r) { return x < r.first; });
        return s != t.restarts.begin() && i < (s - 1)->second ? &*(s - 1) : nullptr;
    };
    const auto rewrites = [&](const Piece& p) {
        const OwnTrack& t = tracks[p.track];
        for (const Range& x : t.restarts)
            if (x.first < p.first + p.count && p.first < x.second)
                return true;
        return false;
    };
    std::vector<AvcRestart> restarting(tracks.size());
    for (size_t i = 0; ok && i < pieces.size();) {
        if (stop && stop->load()) {
            ok = false;
            break;
        }
        if (rewrites(pieces[i])) {
            // Sample by sample, those of a restart rewritten again as
            // they were sized.
            const Piece& p = pieces[i++];
            const OwnTrack& t = tracks[p.track];
            uint64_t at = p.from;
            for (uint64_t k = p.first; ok && k < p.first + p.count; ++k) {
                const uint64_t bytes = t.sizes[size_t(k)];
                buffer.clear();
                ok = AppendSourceBytes(file, at, bytes, &buffer);
                at += bytes;
                if (const Range* x = spanOf(t, k)) {
                    AvcRestart& rs = restarting[p.track];
                    if (ok && k == x->first) {
                        const QByteArray config = AvcConfigOf(t.stsd);
                        rs = AvcRestart();
                        ok = rs.Configure(reinterpret_cast<const unsigned char*>(config.constData()),
                                          uint64_t(config.size()));
                    }
                    ok = ok
                         && rs.Next(reinterpret_cast<const unsigned char*>(buffer.constData()), uint64_t(buffer.size()),
                                    &rewritten)
                                == AvcRestart::Step::Rewritten
                         && uint64_t(rewritten.size()) == t.written[size_t(k)];
                    buffer = rewritten;
                }
                ok = ok && out.write(buffer) == buffer.size();
            }
            continue;
        }
        uint64_t from = pieces[i].from, to = from + pieces[i].bytes;
        for (++i; i < pieces.size() && pieces[i].from == to && to - from < (4u << 20) && !rewrites(pieces[i]); ++i)
            to += pieces[i].bytes;
        for (uint64_t p = from; ok && p < to;) {
            const uint64_t step = std::min<uint64_t>(to - p, 1u << 20);
            buffer.clear();
            ok = AppendSourceBytes(file, p, step, &buffer) && out.write(buffer) == buffer.size();
            p += step;
        }
    }
    ok = ok && out.write(newMoov) == newMoov.size() && out.flush();
    out.close();
    if (!ok) {
        out.remove();
        r.reason = stop && stop->load() ? QStringLiteral("stopped") : QStringLiteral("the movie cannot be written");
        return r;
    }
    QFile::remove(outPath);
    if (!QFile::rename(part, outPath)) {
        QFile::remove(part);
        r.reason = QStringLiteral("the work folder cannot be written");
        return r;
    }
    QString stretches;
    for (const Range& x : lostBytes)
        stretches += QStringLiteral(" %1-%2").arg(x.first).arg(x.second);
    if (silenceKept > 0)
        r.log = QStringLiteral("PCM sound in wiped bytes kept as silence: %1 bytes\r\n").arg(silenceKept) + r.log;
    r.log = QStringLiteral("Wiped bytes (zeros) in the media data at:%1\r\n").arg(stretches) + r.log;
    r.outcome = OwnTablesResult::Written;
    return r;
}

} // namespace own_tables

OwnTablesResult RepairFromOwnTables(WindowedSource& file, uint64_t moovAt, uint64_t moovSize, const QByteArray& brand,
                                    const QString& outPath, const std::atomic<bool>* stop)
{
    return own_tables::Repair(file, moovAt, moovSize, brand, outPath, stop);
}

} // namespace video_engine
