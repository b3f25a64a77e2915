/*
 * Rebuilds a playable FLV by collecting the tags whose sizes agree at both ends and copying them
 * unchanged behind a newly built header. RepairFlvFrom drives one pass of WalkFlvTagsFrom, then
 * looks at the first bytes of each tag to learn which codecs need decoder set-up, and refuses
 * before writing if that set-up is in neither input. Metadata numbers are looked up in the damaged
 * file first and in the sample second. The in-memory entry points wrap their view in a window
 * source, so both routes share the same code. Each tag is read again from the source when it is
 * copied, so the source must stay unchanged throughout.
 */
#include "video_repair/engine/containers/FlvRepair.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>

namespace video_engine {

namespace {

const uint32_t kMaxTagData = 16u << 20;
// Limits where the script tag may begin, not where it ends; the prefix read in RepairFlvFrom adds
// room for one whole tag beyond it.
const uint64_t kMetadataSearchLimit = 64u << 10;

uint32_t Be24(const ByteView& f, uint64_t p)
{
    if (!f.has(p, 3))
        return 0;
    return uint32_t(f.data[p]) << 16 | uint32_t(f.data[p + 1]) << 8 | f.data[p + 2];
}

// A tag at p whose previous-tag size agrees and whose stream id is 0.
bool TagAt(const ByteView& f, uint64_t p, FlvTag* tag)
{
    // The tag is filled in only after every test has passed, so a false result leaves the caller's
    // struct untouched.
    if (!f.has(p, 11))
        return false;
    const uint8_t type = f.data[p];
    if (type != 8 && type != 9 && type != 18)
        return false;
    const uint32_t size = Be24(f, p + 1);
    if (size == 0 || size > kMaxTagData || Be24(f, p + 8) != 0)
        return false;
    // The closing size counts the 11 header bytes but not itself: with 100 data bytes, the four
    // bytes at p + 111 must hold 111. Chance bytes that look like a header rarely meet this.
    if (!f.has(p, 11 + uint64_t(size) + 4) || f.be32(p + 11 + size) != size + 11)
        return false;
    tag->offset = p;
    tag->dataSize = size;
    tag->type = type;
    // The low 24 bits come first and the top byte follows them: 00 00 10 then 01 gives 0x01000010.
    tag->timestamp = Be24(f, p + 4) | uint32_t(f.data[p + 7]) << 24;
    return true;
}

// Reads the first data byte unchecked, so the tag must have come from TagAt, which rejects empty
// data, and must lie in this same view.
bool IsVideoKeyFrame(const ByteView& f, const FlvTag& t)
{
    return (f.data[t.offset + 11] >> 4) == 1;
}

// H.264 or AAC decoder set-up (sequence header) tag.
bool IsSetupTag(const ByteView& f, const FlvTag& t)
{
    // With one data byte, the second read would land in the previous-tag size and could pass for a
    // packet type.
    if (t.dataSize < 2)
        return false;
    const uint8_t first = f.data[t.offset + 11];
    const uint8_t second = f.data[t.offset + 12];
    if (t.type == 9)
        return (first & 0x0f) == 7 && second == 0;
    return t.type == 8 && (first >> 4) == 10 && second == 0;
}

// Looks at the codec alone, so it is true for set-up tags as well; callers test IsSetupTag first
// to tell the two apart.
bool NeedsSetup(const ByteView& f, const FlvTag& t)
{
    const uint8_t first = f.data[t.offset + 11];
    return t.type == 9 ? (first & 0x0f) == 7 : (first >> 4) == 10;
}

// The name carries a two-byte length and no terminator; the zero after it is the AMF0 number
// marker. "duration" thus takes 2 + 8 + 1 + 8 = 19 bytes.
QByteArray AmfNumber(const char* name, double value)
{
    QByteArray b;
    const quint16 len = quint16(std::strlen(name));
    b.append(char(len >> 8));
    b.append(char(len & 0xff));
    b.append(name);
    b.append('\0');
    quint64 bits;
    std::memcpy(&bits, &value, 8);
    char be[8];
    qToBigEndian(bits, be);
    b.append(be, 8);
    return b;
}

// A number property of the first consistent script tag near the start.
bool FindMetadataNumber(const ByteView& f, const char* name, double* value)
{
    const uint64_t limit = std::min<uint64_t>(f.size, kMetadataSearchLimit);
    const uint64_t len = std::strlen(name);
    for (uint64_t p = 0; p + 11 < limit; ++p) {
        FlvTag t;
        if (f.data[p] != 18 || !TagAt(f, p, &t))
            continue;
        const uint64_t end = p + 11 + t.dataSize;
        // The properties are not parsed: every byte position is tried for the length, the name and
        // a number marker. Matching the length keeps a short name from being found inside a longer
        // one, and the 9 leaves room for the marker and the double within the tag.
        for (uint64_t q = p + 11; q + 2 + len + 9 <= end; ++q) {
            if (f.data[q] == (len >> 8) && f.data[q + 1] == (len & 0xff) && std::memcmp(f.data + q + 2, name, len) == 0
                && f.data[q + 2 + len] == 0) {
                quint64 bits = qFromBigEndian<quint64>(f.data + q + 3 + len);
                std::memcpy(value, &bits, 8);
                return true;
            }
        }
        // Only the first consistent script tag is searched; value keeps what it held when the name
        // is not in it.
        return false;
    }
    return false;
}

void PutTagHeader(QByteArray& b, uint8_t type, uint32_t size, uint32_t timestamp)
{
    b.append(char(type));
    b.append(char(size >> 16));
    b.append(char(size >> 8));
    b.append(char(size));
    b.append(char(timestamp >> 16));
    b.append(char(timestamp >> 8));
    b.append(char(timestamp));
    b.append(char(timestamp >> 24));
    b.append(3, '\0');
}

void PutBe32(QByteArray& b, uint32_t v)
{
    char c[4];
    qToBigEndian(v, c);
    b.append(c, 4);
}

} // namespace

QVector<FlvTag> WalkFlvTags(const ByteView& f, const std::atomic<bool>* stop, ProgressMeter* progress)
{
    MemoryWindowSource source(f);
    return WalkFlvTagsFrom(source, stop, progress, nullptr);
}

QVector<FlvTag> WalkFlvTagsFrom(WindowedSource& f, const std::atomic<bool>* stop, ProgressMeter* progress,
                                bool* readFailed)
{
    QVector<FlvTag> tags;
    if (readFailed)
        *readFailed = false;
    const uint64_t n = f.size();
    bool videoSeen = false;
    uint64_t p = 0;
    uint32_t polls = 0;
    // 15 is an empty tag, 11 header bytes and 4 closing ones. Testing n first keeps n - 15 from
    // wrapping on a tiny file.
    while (n >= 15 && p <= n - 15) {
        if ((++polls & 0xfff) == 0) {
            if (progress)
                progress->At(p);
            // A stop returns the tags found so far, which look like a complete result, so the
            // caller has to check the flag itself.
            if (stop && stop->load())
                break;
        }
        // The tag header first, then the whole tag with its previous-tag size.
        const ByteView head = f.window(p, 11);
        // The loop condition leaves at least 15 bytes after p, so a short window here means a
        // failed read and not the end of the file.
        if (head.size < 11) {
            if (readFailed)
                *readFailed = true;
            break;
        }
        const uint8_t type = head.data[0];
        const uint32_t size = Be24(head, 1);
        FlvTag t;
        bool found = false;
        ByteView tag;
        // The header is tested before the whole tag is requested, so a chance type byte seldom
        // costs a read of up to 16 MiB. Comparing with n - p avoids adding to p.
        if ((type == 8 || type == 9 || type == 18) && size > 0 && size <= kMaxTagData && Be24(head, 8) == 0
            && 11 + uint64_t(size) + 4 <= n - p) {
            tag = f.window(p, 11 + uint64_t(size) + 4);
            if (tag.size == 0) {
                if (readFailed)
                    *readFailed = true;
                break;
            }
            found = TagAt(tag, 0, &t);
        }
        if (!found) {
            // Not a tag here: on to the next byte that could begin one.
            static const auto kTagTypes = [] {
                std::array<bool, 256> t{};
                t[8] = t[9] = t[18] = true;
                return t;
            }();
            // Looks at up to 4096 bytes after p. If none can begin a tag, p moves 4097 on, to the
            // first byte not yet looked at; with an empty window it still moves by one, so the
            // walk cannot stall.
            const uint64_t span = std::min<uint64_t>(4096, n - 15 - p);
            const ByteView ahead = f.window(p + 1, span);
            uint64_t k = 0;
            while (k < ahead.size && !kTagTypes[ahead.data[k]])
                ++k;
            p += 1 + k;
            continue;
        }
        // The view starts at the tag and t.offset is still 0 here, so these checks must come
        // before the file offset is stored.
        if (t.type == 9 && !videoSeen && (IsVideoKeyFrame(tag, t) || IsSetupTag(tag, t)))
            videoSeen = true;
        t.offset = p;
        // Video starts at a key frame; audio is kept whole, since a frame of
        // MP3 may need the bytes of the frames before it.
        if ((t.type == 9 && videoSeen) || t.type == 8)
            tags.append(t);
        p += t.total();
    }
    return tags;
}

double FlvDuration(uint32_t first, uint32_t last)
{
    // Equal or reversed times give 0 instead of a wrapped difference; 1000 and 5500 give 4.5.
    return last > first ? double(last - first) / 1000.0 : 0.0;
}

RepairOutcome RepairFlv(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress)
{
    MemoryWindowSource source(damaged);
    return RepairFlvFrom(source, reference, out, stop, progress);
}

RepairOutcome RepairFlvFrom(WindowedSource& file, const ByteView* reference, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress)
{
    RepairOutcome r;
    const QString unreadable = QStringLiteral("the file cannot be read");
    bool readFailed = false;
    const QVector<FlvTag> tags = WalkFlvTagsFrom(file, stop, progress, &readFailed);
    if (readFailed) {
        r.reason = unreadable;
        return r;
    }
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    // The metadata lies in a script tag near the start.
    const QByteArray start = file.prefix(kMetadataSearchLimit + kMaxTagData + 15);
    const ByteView damaged{reinterpret_cast<const unsigned char*>(start.constData()), uint64_t(start.size())};
    // A tag's first bytes, at its own offset in a view of them.
    const auto firstBytes = [&](const FlvTag& t, FlvTag* local) {
        // 13 bytes cover the header and the two data bytes that the set-up checks read. No tag is
        // shorter than 16 in total, so a smaller window is a read failure.
        const ByteView w = file.window(t.offset, std::min<uint64_t>(t.total(), 13));
        *local = t;
        local->offset = 0;
        return w;
    };
    bool video = false;
    bool audio = false;
    bool videoSetup = false, audioSetup = false, videoNeedsSetup = false, audioNeedsSetup = false;
    uint32_t first = 0, last = 0;
    bool any = false;
    for (const FlvTag& t : tags) {
        (t.type == 9 ? video : audio) = true;
        FlvTag local;
        const ByteView w = firstBytes(t, &local);
        if (w.size < 13) {
            r.reason = unreadable;
            return r;
        }
        if (IsSetupTag(w, local))
            (t.type == 9 ? videoSetup : audioSetup) = true;
        else if (NeedsSetup(w, local))
            (t.type == 9 ? videoNeedsSetup : audioNeedsSetup) = true;
        if (!any)
            first = t.timestamp;
        // The start is the time of the first tag in file order, while the end is the largest time
        // seen, so interleaved tags slightly out of order do not shorten the duration.
        last = std::max(last, t.timestamp);
        any = true;
    }
    if (!video) {
        r.reason = QStringLiteral("no video tags were found in the file");
        return r;
    }
    // Decoder set-up lost with the damaged start: the sample's, when it has one.
    QVector<FlvTag> setup;
    if ((videoNeedsSetup && !videoSetup) || (audioNeedsSetup && !audioSetup)) {
        if (reference) {
            // Every matching set-up tag of the sample is taken, and only for a stream kind that
            // needs one and has none of its own.
            for (const FlvTag& t : WalkFlvTags(*reference, stop))
                if (IsSetupTag(*reference, t)
                    && ((t.type == 9 && videoNeedsSetup && !videoSetup)
                        || (t.type == 8 && audioNeedsSetup && !audioSetup)))
                    setup.append(t);
        }
        // Without a sample the list is empty, so this fails for whichever stream lacks its set-up.
        if ((videoNeedsSetup && !videoSetup
             && std::none_of(setup.begin(), setup.end(), [](const FlvTag& t) { return t.type == 9; }))
            || (audioNeedsSetup && !audioSetup
                && std::none_of(setup.begin(), setup.end(), [](const FlvTag& t) { return t.type == 8; }))) {
            r.reason = reference
                           ? QStringLiteral("the sample video holds no decoder set-up for these streams")
                           : QStringLiteral("the decoder set-up of the streams was lost; needs a reference video");
            return r;
        }
    }
    r.streamFound = true;

    QByteArray props;
    int count = 0;
    props += AmfNumber("duration", FlvDuration(first, last));
    props += AmfNumber("starttime", 0.0);
    // The count is written in front of the array and must grow with each property appended; names
    // found in neither file are left out.
    count += 2;
    static const char* const names[] = {"width",        "height",        "videodatarate",   "framerate",
                                        "videocodecid", "audiodatarate", "audiosamplerate", "audiosamplesize",
                                        "stereo",       "audiocodecid"};
    for (const char* name : names) {
        double v = 0;
        if (FindMetadataNumber(damaged, name, &v) || (reference && FindMetadataNumber(*reference, name, &v))) {
            if (std::strcmp(name, "stereo") == 0)
                continue; // a boolean, not a number
            props += AmfNumber(name, v);
            ++count;
        }
    }
    QByteArray script;
    // A string marker, then the length 10 of "onMetaData"; the 8 after the name opens an AMF0
    // array.
    script.append('\x02');
    script.append('\0');
    script.append('\x0a');
    script.append("onMetaData");
    script.append('\x08');
    PutBe32(script, uint32_t(count));
    script += props;
    script.append("\0\0\x09", 3);

    QByteArray head("FLV\x01", 4);
    // Bit 4 announces audio and bit 1 video, so a file with both gets 5. Video is certain here,
    // since its absence has already returned.
    head.append(char((audio ? 4 : 0) | 1));
    PutBe32(head, 9);
    PutBe32(head, 0);
    PutTagHeader(head, 18, uint32_t(script.size()), 0);
    head += script;
    PutBe32(head, uint32_t(script.size()) + 11);
    for (const FlvTag& t : setup) {
        // The sample's tag is copied with its closing size, and only the four time bytes change,
        // so the sizes still agree. The list is filled only when a sample exists, so the pointer
        // is valid.
        QByteArray s = reference->bytes(t.offset, t.total());
        // The set-up goes at the damaged file's first time.
        s[4] = char(first >> 16);
        s[5] = char(first >> 8);
        s[6] = char(first);
        s[7] = char(first >> 24);
        head += s;
    }
    bool ok = out.write(head) == head.size();
    for (const FlvTag& t : tags) {
        if (!ok)
            break;
        const qint64 len = qint64(t.total());
        const ByteView w = file.window(t.offset, t.total());
        // The output already holds the header and perhaps some tags at this point; repaired stays
        // false to tell the caller it is incomplete.
        if (w.size < t.total()) {
            r.reason = unreadable;
            return r;
        }
        ok = out.write(reinterpret_cast<const char*>(w.data), len) == len;
        r.pieces.append({t.offset, 11 + uint64_t(t.dataSize)}); // logged as the tag size
    }
    if (!ok) {
        r.reason = QStringLiteral("the repaired file could not be written");
        return r;
    }
    r.repaired = true;
    return r;
}

} // namespace video_engine
