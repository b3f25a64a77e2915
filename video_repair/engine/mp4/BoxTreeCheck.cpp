/*
 * Walks the boxes of an MP4 or QuickTime movie, gathers the sample tables of its tracks and tests
 * them against one another and against the media data, wording each disagreement as a fault in a
 * report. One recursive walk fills the movie flag, the media ranges and a record per track; the
 * track checks run after it, since a movie box may stand before the media data its chunk offsets
 * point into. The media ranges come either from the walked file or from the caller, when only the
 * movie box is at hand. The gathered tables also serve to probe video chunks for zeroed bytes.
 */
#include "video_repair/engine/mp4/BoxTreeCheck.h"

#include <QHash>
#include <QVector>
#include <algorithm>

namespace video_engine {

namespace {

// Bounds the recursion between WalkChildren and Visit, so that a damaged file with boxes nested
// without end cannot exhaust the stack.
const int kBoxTreeCheckMaxDepth = 12;

struct TreeBox {
    uint64_t start = 0, body = 0, end = 0;
    QByteArray type;
};

uint64_t BoxTreeCheckBe64(const ByteView& f, uint64_t p)
{
    return uint64_t(f.be32(p)) << 32 | f.be32(p + 4);
}

// Types whose body is taken as child boxes from its first byte on. A box of another type is read
// as a leaf or stepped over by its size.
bool IsContainer(const QByteArray& t)
{
    return t == "moov" || t == "trak" || t == "mdia" || t == "minf" || t == "stbl" || t == "edts" || t == "dinf"
           || t == "udta" || t == "mvex";
}

// What the walk gathers for one track. The flags tell an absent table from an empty one, which the
// vectors alone could not.
struct BoxTreeCheckTrack {
    QByteArray handler;
    uint32_t timeScale = 0;
    uint64_t duration = 0;
    bool stsz = false, stsc = false, stts = false, ctts = false, chunkTable = false, stss = false;
    uint64_t sizeCount = 0; // samples by the size table
    uint32_t fixedSize = 0;
    QVector<uint32_t> sizes;
    QVector<QPair<uint32_t, uint32_t>> stscEntries; // (first chunk, samples per chunk)
    uint64_t sttsTotal = 0, cttsTotal = 0;
    QVector<QPair<uint32_t, uint32_t>> sttsEntries; // (count, delta)
    QVector<QPair<uint32_t, int32_t>> cttsEntries;  // (count, offset)
    QByteArray format;
    QByteArray codecConfig;
    int nalLengthBytes = 0;
    // Media time at which the first playing edit begins, counted in the track's time scale.
    int64_t editStart = 0;
    // Summed length of the empty edits before that one, counted in the movie's time scale and not
    // the track's.
    int64_t emptyEdit = 0;
    bool editSeen = false;
    QVector<uint64_t> offsets;
};

// Holds the view by reference and the report by pointer, so both must outlive it. One Checker
// serves one Run, as the tracks and ranges it gathers are not reset.
class Checker {
public:
    Checker(const ByteView& f, BoxTreeReport* r) : m_f(f), m_r(r) {}
    // Has to come before Run: the flag makes Visit ignore "mdat" boxes, so the given range is the
    // only one the chunks are held against.
    void SetMediaData(uint64_t start, uint64_t end)
    {
        m_mdats.append({start, end});
        m_mediaGiven = true;
    }

    void Run()
    {
        WalkChildren(0, m_f.size, 0, QByteArray("file"));
        if (m_mdats.isEmpty())
            Fault(QStringLiteral("no media data box"));
        if (!m_moov)
            Fault(QStringLiteral("no movie box"));
        for (BoxTreeCheckTrack& t : m_tracks)
            CheckTrack(t);
    }

private:
    void Fault(const QString& text) { m_r->faults.append(text); }

    // The children of a box fill [from, end) exactly.
    void WalkChildren(uint64_t from, uint64_t end, int depth, const QByteArray& parent)
    {
        uint64_t p = from;
        while (p < end) {
            // Comparing what is left, end - p, rather than p plus a length keeps the test free of
            // overflow.
            if (end - p < 8 || !m_f.has(p, 8)) {
                Fault(QStringLiteral("%1 ends with %2 bytes that are no box")
                          .arg(QString::fromLatin1(parent))
                          .arg(end - p));
                return;
            }
            TreeBox b;
            uint64_t size = m_f.be32(p);
            uint64_t header = 8;
            // A 32-bit size of 1 means that the true size follows the type as 64 bits, which makes
            // the header 16 bytes long.
            if (size == 1) {
                if (end - p < 16) {
                    Fault(QStringLiteral("a 64-bit box size past the end of %1").arg(QString::fromLatin1(parent)));
                    return;
                }
                size = BoxTreeCheckBe64(m_f, p + 8);
                header = 16;
            } else if (size == 0 && depth == 0) {
                size = end - p; // the last top-level box runs to the end of the file
            }
            b.type = m_f.bytes(p + 4, 4);
            // A size of at least the header moves p forward on every round, so the loop ends; a
            // size within end - p keeps the children inside their parent. After a misfit the next
            // box cannot be located, so this level is given up, while the parent goes on behind
            // its own end.
            if (size < header || size > end - p) {
                Fault(QStringLiteral("box '%1' at %2 has size %3, which does not fit in %4")
                          .arg(QString::fromLatin1(b.type))
                          .arg(p)
                          .arg(size)
                          .arg(QString::fromLatin1(parent)));
                return;
            }
            b.start = p;
            b.body = p + header;
            b.end = p + size;
            Visit(b, depth);
            p = b.end;
        }
    }

    // Takes in one box: containers are descended into, leaves are read into the track opened last.
    // That works because the walk is depth first, so a track's record is appended before its
    // children are met.
    void Visit(const TreeBox& b, int depth)
    {
        if (depth == 0 && b.type == "mdat" && !m_mediaGiven)
            m_mdats.append({b.body, b.end});
        if (depth == 0 && b.type == "moov")
            m_moov = true;
        if (b.type == "trak")
            m_tracks.append(BoxTreeCheckTrack());
        if (IsContainer(b.type)) {
            if (depth + 1 >= kBoxTreeCheckMaxDepth) {
                Fault(QStringLiteral("boxes nested too deep"));
                return;
            }
            WalkChildren(b.body, b.end, depth + 1, b.type);
            return;
        }
        // The time scale stands behind two dates, of 4 bytes each in version 0 and 8 in version 1,
        // hence offset 12 or 20. The 24 bytes asked for cover both layouts.
        if (b.type == "mvhd" && depth == 1 && b.end - b.body >= 24)
            m_r->movieTimeScale = m_f.be32(b.body + (m_f.data[b.body] == 1 ? 20 : 12));
        // With "moov" at depth 0 and "trak" at depth 1, a track's own boxes begin at depth 2.
        if (m_tracks.isEmpty() || depth < 2)
            return;
        BoxTreeCheckTrack& t = m_tracks.last();
        const uint64_t len = b.end - b.body;
        const auto need = [&](uint64_t bytes) {
            if (len >= bytes)
                return true;
            Fault(QStringLiteral("box '%1' at %2 is too short").arg(QString::fromLatin1(b.type)).arg(b.start));
            return false;
        };
        if (b.type == "hdlr" && need(12)) {
            // QuickTime's data handler in "minf" names no media kind.
            if (!m_f.matches(b.body + 4, "dhlr"))
                t.handler = m_f.bytes(b.body + 8, 4);
        } else if (b.type == "mdhd" && need(4)) {
            const bool v1 = m_f.data[b.body] == 1;
            if (need(v1 ? 32 : 20)) {
                t.timeScale = m_f.be32(b.body + (v1 ? 20 : 12));
                t.duration = v1 ? BoxTreeCheckBe64(m_f, b.body + 24) : m_f.be32(b.body + 16);
            }
        } else if (b.type == "stsz" && need(12)) {
            t.stsz = true;
            t.fixedSize = m_f.be32(b.body + 4);
            t.sizeCount = m_f.be32(b.body + 8);
            if (t.fixedSize == 0) {
                // The count is cut to the entries the box has room for, which keeps the loop below
                // inside it. A box of 20 bytes that claims 5 samples has 8 bytes of entries, so 2
                // remain, and the later checks compare against 2.
                if (len - 12 < t.sizeCount * 4) {
                    Fault(QStringLiteral("the size table lists %1 samples but holds fewer").arg(t.sizeCount));
                    t.sizeCount = (len - 12) / 4;
                }
                t.sizes.reserve(int(t.sizeCount));
                for (uint64_t i = 0; i < t.sizeCount; ++i)
                    t.sizes.append(m_f.be32(b.body + 12 + 4 * i));
            }
        } else if (b.type == "stss") {
            t.stss = true;
        } else if (b.type == "stsd" && len >= 16 && t.format.isEmpty()) {
            t.format = m_f.bytes(b.body + 12, 4);
            const QByteArray entry = m_f.bytes(b.body + 8, std::min<uint64_t>(len - 8, 4096));
            // The configuration box is found by searching for its type, so the fields before it
            // need no parsing. The index points at the type: the record begins 4 bytes later, and
            // the low two bits of its byte 4 (avcC) or 21 (hvcC) hold the NAL length size less
            // one, so 3 gives 4 bytes.
            const int avcC = entry.indexOf("avcC"), hvcC = entry.indexOf("hvcC");
            if (avcC >= 0 && avcC + 9 <= entry.size())
                t.nalLengthBytes = (uchar(entry[avcC + 8]) & 3) + 1;
            else if (hvcC >= 0 && hvcC + 26 <= entry.size())
                t.nalLengthBytes = (uchar(entry[hvcC + 25]) & 3) + 1;
            const int config = avcC >= 0 ? avcC : hvcC;
            // The box size stands in the 4 bytes before the type and counts the 8-byte header: a
            // size of 40 yields a record of 32 bytes. A box that runs past the copied entry leaves
            // codecConfig empty.
            if (config >= 4) {
                const uint64_t size = m_f.be32(b.body + 8 + uint64_t(config) - 4);
                if (size >= 8 && uint64_t(config) - 4 + size <= uint64_t(entry.size()))
                    t.codecConfig = entry.mid(config + 4, int(size) - 8);
            }
        } else if (b.type == "elst" && len >= 8 && !t.editSeen) {
            // The first edit that plays media.
            const bool v1 = m_f.data[b.body] == 1;
            const uint64_t n = m_f.be32(b.body + 4), width = v1 ? 20 : 12;
            for (uint64_t i = 0; i < n && 8 + width * (i + 1) <= len; ++i) {
                const uint64_t p = b.body + 8 + width * i;
                const int64_t media = v1 ? int64_t(BoxTreeCheckBe64(m_f, p + 8)) : int64_t(int32_t(m_f.be32(p + 4)));
                // A negative media time marks an empty edit. Entries (500, -1) and (9000, 1024)
                // give an emptyEdit of 500 and an editStart of 1024.
                if (media >= 0) {
                    t.editStart = media;
                    break;
                }
                t.emptyEdit += v1 ? int64_t(BoxTreeCheckBe64(m_f, p)) : int64_t(m_f.be32(p));
            }
            t.editSeen = true;
        } else if (b.type == "stsc" && need(8)) {
            t.stsc = true;
            const uint64_t n = m_f.be32(b.body + 4);
            // A wrong length is reported, yet the entries that fit are still read, so the later
            // checks have something to work on. The third field of an entry, the sample
            // description index, is not kept.
            if (len - 8 != n * 12)
                Fault(QStringLiteral("the sample-to-chunk box holds %1 bytes for %2 entries").arg(len - 8).arg(n));
            for (uint64_t i = 0; i < n && 8 + 12 * (i + 1) <= len; ++i)
                t.stscEntries.append({m_f.be32(b.body + 8 + 12 * i), m_f.be32(b.body + 12 + 12 * i)});
        } else if ((b.type == "stts" || b.type == "ctts") && need(8)) {
            const uint64_t n = m_f.be32(b.body + 4);
            if (len - 8 != n * 8)
                Fault(QStringLiteral("box '%1' holds %2 bytes for %3 entries")
                          .arg(QString::fromLatin1(b.type))
                          .arg(len - 8)
                          .arg(n));
            // The sum of the run counts, which CheckTrack compares with the size table's sample
            // count.
            uint64_t total = 0;
            for (uint64_t i = 0; i < n && 8 + 8 * (i + 1) <= len; ++i)
                total += m_f.be32(b.body + 8 + 8 * i);
            if (b.type == "stts") {
                t.stts = true;
                t.sttsTotal = total;
                t.sttsEntries.clear();
                for (uint64_t i = 0; i < n && 8 + 8 * (i + 1) <= len; ++i)
                    t.sttsEntries.append({m_f.be32(b.body + 8 + 8 * i), m_f.be32(b.body + 12 + 8 * i)});
            } else {
                t.ctts = true;
                t.cttsTotal = total;
                // (Version 0 offsets are unsigned; those met fit 31 bits.)
                t.cttsEntries.clear();
                for (uint64_t i = 0; i < n && 8 + 8 * (i + 1) <= len; ++i)
                    t.cttsEntries.append({m_f.be32(b.body + 8 + 8 * i), int32_t(m_f.be32(b.body + 12 + 8 * i))});
            }
        } else if ((b.type == "stco" || b.type == "co64") && need(8)) {
            t.chunkTable = true;
            const uint64_t n = m_f.be32(b.body + 4);
            const uint64_t width = b.type == "co64" ? 8 : 4;
            if (len - 8 != n * width)
                Fault(QStringLiteral("the chunk offset box holds %1 bytes for %2 chunks").arg(len - 8).arg(n));
            for (uint64_t i = 0; i < n && 8 + width * (i + 1) <= len; ++i)
                t.offsets.append(width == 8 ? BoxTreeCheckBe64(m_f, b.body + 8 + 8 * i) : m_f.be32(b.body + 8 + 4 * i));
        }
    }

    // The length is compared with the room left after from, since from + bytes could wrap around
    // on a damaged offset.
    bool InsideMediaData(uint64_t from, uint64_t bytes) const
    {
        for (const auto& m : m_mdats)
            if (from >= m.first && from <= m.second && bytes <= m.second - from)
                return true;
        return false;
    }

    // Tests one track's tables and appends it to the report. A track that lacks a table or has
    // disordered sample-to-chunk entries is left out of the report's tracks, with only its fault
    // to show for it; after the other faults it is still appended.
    void CheckTrack(const BoxTreeCheckTrack& t)
    {
        const QString name = QString::fromLatin1(t.handler.isEmpty() ? QByteArray("?") : t.handler);
        if (!t.stsz || !t.stsc || !t.stts || !t.chunkTable) {
            Fault(QStringLiteral("the %1 track lacks one of its sample tables").arg(name));
            return;
        }
        if (t.timeScale == 0)
            Fault(QStringLiteral("the %1 track has a time scale of 0").arg(name));
        // Samples mapped by the sample-to-chunk table over all chunks.
        const uint64_t chunks = uint64_t(t.offsets.size());
        uint64_t mapped = 0;
        QVector<uint32_t> perChunk;
        perChunk.reserve(int(chunks));
        for (int i = 0; i < t.stscEntries.size(); ++i) {
            const uint64_t first = t.stscEntries[i].first;
            // An entry holds until the next one's first chunk, the last until the final chunk.
            // Entries (1, 3) and (4, 2) over 5 chunks give 3, 3, 3, 2, 2, so 13 samples.
            const uint64_t next = i + 1 < t.stscEntries.size() ? t.stscEntries[i + 1].first : chunks + 1;
            if (first < 1 || next <= first || (i == 0 && first != 1)) {
                Fault(QStringLiteral("the %1 track's sample-to-chunk entries are out of order").arg(name));
                return;
            }
            for (uint64_t c = first; c < next && c <= chunks; ++c) {
                perChunk.append(t.stscEntries[i].second);
                mapped += t.stscEntries[i].second;
            }
        }
        // Entries that passed the order test cover chunk 1 to the last without a gap, so the
        // counts differ only when the table is empty.
        if (uint64_t(perChunk.size()) != chunks)
            Fault(QStringLiteral("the %1 track's sample-to-chunk table maps %2 of its %3 chunks")
                      .arg(name)
                      .arg(perChunk.size())
                      .arg(chunks));
        if (mapped != t.sizeCount)
            Fault(QStringLiteral("the %1 track's chunks hold %2 samples, its size table %3")
                      .arg(name)
                      .arg(mapped)
                      .arg(t.sizeCount));
        if (t.sttsTotal != t.sizeCount)
            Fault(QStringLiteral("the %1 track's time-to-sample table covers %2 samples of %3")
                      .arg(name)
                      .arg(t.sttsTotal)
                      .arg(t.sizeCount));
        if (t.ctts && t.cttsTotal != t.sizeCount)
            Fault(QStringLiteral("the %1 track's composition offsets cover %2 samples of %3")
                      .arg(name)
                      .arg(t.cttsTotal)
                      .arg(t.sizeCount));
        // Every chunk, with its samples' bytes, inside the media data.
        // A damaged count can claim four billion samples in a chunk: only the
        // samples the size table lists are walked (the others weigh nothing,
        // and a fixed size is multiplied out).
        uint64_t sample = 0;
        CheckedTrack out;
        // Single sample positions are listed only for a video track without a sync table and with
        // sizes listed one by one.
        const bool keepSamples = t.handler == "vide" && !t.stss && !t.fixedSize;
        for (int c = 0; c < perChunk.size() && c < t.offsets.size(); ++c) {
            const uint64_t count = perChunk[c];
            uint64_t bytes = 0;
            if (t.fixedSize) {
                bytes = count * t.fixedSize;
            } else {
                const uint64_t listed = uint64_t(t.sizes.size());
                const uint64_t end = sample < listed ? std::min(listed, sample + count) : sample;
                for (uint64_t k = sample; k < end; ++k)
                    bytes += t.sizes[int(k)];
            }
            if (keepSamples) {
                // Samples lie back to back in a chunk: one at 1000 with sizes 50 and 70 gives
                // offsets 1000 and 1050.
                uint64_t at = t.offsets[c];
                for (uint64_t k = sample; k < sample + count && k < uint64_t(t.sizes.size()); ++k) {
                    out.sampleOffsets.append(at);
                    out.sampleSizes.append(t.sizes[int(k)]);
                    at += t.sizes[int(k)];
                }
            }
            sample += count;
            if (!InsideMediaData(t.offsets[c], bytes)) {
                Fault(QStringLiteral("the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data")
                          .arg(name)
                          .arg(c + 1)
                          .arg(bytes)
                          .arg(t.offsets[c]));
                // One stray chunk is reported per track, so a damaged table does not flood the
                // report. The sample lists then end with that chunk, while chunkOffsets below
                // still holds all of them.
                break;
            }
        }
        out.handler = t.handler;
        out.samples = t.sizeCount;
        out.chunks = chunks;
        out.timeScale = t.timeScale;
        out.duration = t.duration;
        out.chunkOffsets = t.offsets;
        out.longSamples = LongSamples(t.sttsEntries);
        out.syncTable = t.stss;
        out.format = t.format;
        out.nalLengthBytes = t.nalLengthBytes;
        out.codecConfig = t.codecConfig;
        out.editStart = t.editStart;
        out.timeToSample = t.sttsEntries;
        out.compositionOffsets = t.cttsEntries;
        out.emptyEdit = t.emptyEdit;
        out.chunkSamples = perChunk;
        out.fixedSize = t.fixedSize;
        out.sizes = t.sizes;
        m_r->tracks.append(out);
    }

    // Lists, as (start, duration) in the track's time scale, the samples that last more than one
    // and a half times the common duration, up to kLongSamplesListed of them.
    static QVector<QPair<uint64_t, uint64_t>> LongSamples(const QVector<QPair<uint32_t, uint32_t>>& entries)
    {
        // The common duration: the one that most samples have.
        QHash<uint32_t, uint64_t> samplesOf;
        uint32_t common = 0;
        for (const auto& e : entries) {
            samplesOf[e.second] += e.first;
            // Totals only grow, so comparing the one just raised with the leader's is enough to
            // keep the largest; on a tie the earlier leader stays.
            if (samplesOf[e.second] > samplesOf.value(common))
                common = e.second;
        }
        QVector<QPair<uint64_t, uint64_t>> found;
        uint64_t time = 0;
        for (const auto& e : entries) {
            // Doubling and tripling keeps the test in whole numbers: with a common duration of
            // 1000, 1500 is not listed and 1501 is. Entries (10, 1000) and (1, 5000) yield (10000,
            // 5000). A common duration of 0 gives no measure, so nothing is listed.
            if (common > 0 && uint64_t(e.second) * 2 > uint64_t(common) * 3)
                for (uint32_t k = 0; k < e.first && found.size() < kLongSamplesListed; ++k)
                    found.append({time + uint64_t(k) * e.second, e.second});
            time += uint64_t(e.first) * e.second;
        }
        return found;
    }

    const ByteView& m_f;
    BoxTreeReport* m_r;
    QVector<QPair<uint64_t, uint64_t>> m_mdats; // payload ranges
    bool m_moov = false;
    bool m_mediaGiven = false;
    QVector<BoxTreeCheckTrack> m_tracks;
};

} // namespace

BoxTreeReport CheckMovieBoxTree(const ByteView& file)
{
    BoxTreeReport r;
    Checker(file, &r).Run();
    return r;
}

// The view has to begin at the movie box's own header, as it is walked like a file of its own. The
// media range must count from the same origin as the chunk offsets, not from the start of this
// view.
BoxTreeReport CheckMovieBox(const ByteView& moov, uint64_t mediaStart, uint64_t mediaEnd)
{
    BoxTreeReport r;
    Checker c(moov, &r);
    c.SetMediaData(mediaStart, mediaEnd);
    c.Run();
    return r;
}

// False, with the reason filled in, at the first video chunk whose first 8 bytes are all zero; on
// true the reason is left untouched. A movie box with no usable video track also gives true.
bool MovieBoxLeadsToPictures(const ByteView& moov, WindowedSource& file, QString* reason)
{
    // Tables the walk finds fault with are left to the remux to judge.
    const BoxTreeReport r = CheckMovieBox(moov, 0, file.size());
    for (const CheckedTrack& t : r.tracks) {
        if (t.handler != "vide")
            continue;
        for (int c = 0; c < t.chunkOffsets.size(); ++c) {
            const ByteView w = file.window(t.chunkOffsets[c], 8);
            // A window cut short, as by a chunk offset near the end of the file, does not count as
            // zeroed.
            if (w.size == 8 && std::all_of(w.data, w.data + 8, [](unsigned char b) { return b == 0; })) {
                *reason = QStringLiteral("its video chunk %1 (at byte %2) lies in zeroed bytes")
                              .arg(c + 1)
                              .arg(t.chunkOffsets[c]);
                return false;
            }
        }
    }
    return true;
}

} // namespace video_engine
