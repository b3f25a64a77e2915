#include "video_repair/engine/mp4/ReferenceProfile.h"

#include "video_repair/engine/mp4/Mp4Box.h"

#include <algorithm>
#include <cstring>

namespace video_engine {

namespace {

const int kReferenceProfileMaxDepth = 10;
// A sample table longer than this is not believed (a damaged count).
const uint64_t kMaxSamples = 20000000;

using Box = Mp4Box;

// The first child of the given type inside [from, end).
bool FindChild(const ByteView& f, uint64_t from, uint64_t end, const char* type, Box* out)
{
    Box b;
    for (uint64_t p = from; Mp4BoxAt(f, p, end, &b); p = b.end)
        if (b.type == type) {
            *out = b;
            return true;
        }
    return false;
}

uint16_t ReferenceProfileBe16(const ByteView& f, uint64_t p)
{
    return f.has(p, 2) ? uint16_t(f.data[p] << 8 | f.data[p + 1]) : 0;
}

struct TrackBoxes {
    bool video = false, sound = false;
    Box mdhd, stsd, stts, stsz, stsc, stco, tkhd;
    bool hasMdhd = false, hasStsd = false, hasStts = false, hasStsz = false, hasStsc = false, hasStco = false;
    bool co64 = false, hasTkhd = false;
};

void WalkTrack(const ByteView& f, uint64_t from, uint64_t end, int depth, TrackBoxes* t)
{
    Box b;
    for (uint64_t p = from; depth < kReferenceProfileMaxDepth && Mp4BoxAt(f, p, end, &b); p = b.end) {
        if (b.type == "mdia" || b.type == "minf" || b.type == "stbl") {
            WalkTrack(f, b.body, b.end, depth + 1, t);
        } else if (b.type == "hdlr" && b.body + 12 <= b.end) {
            t->video = t->video || f.matches(b.body + 8, "vide");
            t->sound = t->sound || f.matches(b.body + 8, "soun");
        } else if (b.type == "mdhd") {
            t->mdhd = b, t->hasMdhd = true;
        } else if (b.type == "tkhd") {
            t->tkhd = b, t->hasTkhd = true;
        } else if (b.type == "stsd") {
            t->stsd = b, t->hasStsd = true;
        } else if (b.type == "stts") {
            t->stts = b, t->hasStts = true;
        } else if (b.type == "stsz") {
            t->stsz = b, t->hasStsz = true;
        } else if (b.type == "stsc") {
            t->stsc = b, t->hasStsc = true;
        } else if (b.type == "stco" || b.type == "co64") {
            t->stco = b, t->hasStco = true, t->co64 = b.type == "co64";
        }
    }
}

// Every sample's place, from the chunk offsets, the sample-to-chunk runs and
// the sample sizes. Places outside the file are left out.
std::vector<SamplePlace> SamplePlaces(const ByteView& f, const TrackBoxes& t)
{
    std::vector<SamplePlace> out;
    if (!t.hasStsz || !t.hasStsc || !t.hasStco)
        return out;
    const uint64_t szBody = t.stsz.body;
    const uint32_t constant = f.be32(szBody + 4);
    uint64_t count = f.be32(szBody + 8);
    if (constant == 0)
        count = std::min<uint64_t>(count, (t.stsz.end - std::min(t.stsz.end, szBody + 12)) / 4);
    count = std::min(count, kMaxSamples);
    const uint64_t entrySize = t.co64 ? 8 : 4;
    const uint64_t chunks =
        std::min<uint64_t>(f.be32(t.stco.body + 4), (t.stco.end - std::min(t.stco.end, t.stco.body + 8)) / entrySize);
    const uint64_t runs =
        std::min<uint64_t>(f.be32(t.stsc.body + 4), (t.stsc.end - std::min(t.stsc.end, t.stsc.body + 8)) / 12);
    out.reserve(size_t(std::min<uint64_t>(count, 1u << 20)));
    uint64_t sample = 0;
    for (uint64_t r = 0; r < runs && sample < count; ++r) {
        const uint64_t e = t.stsc.body + 8 + r * 12;
        const uint64_t first = f.be32(e);
        const uint64_t perChunk = f.be32(e + 4);
        const uint64_t next = r + 1 < runs ? f.be32(e + 12) : chunks + 1;
        if (first == 0 || next <= first || perChunk == 0)
            break;
        for (uint64_t c = first; c < next && c <= chunks && sample < count; ++c) {
            const uint64_t at = t.stco.body + 8 + (c - 1) * entrySize;
            uint64_t off = t.co64 ? uint64_t(f.be32(at)) << 32 | f.be32(at + 4) : f.be32(at);
            for (uint64_t s = 0; s < perChunk && sample < count; ++s, ++sample) {
                const uint32_t size = constant ? constant : f.be32(szBody + 12 + sample * 4);
                if (f.has(off, size))
                    out.push_back({off, size});
                off += size;
            }
        }
    }
    return out;
}

// The payload of the first descriptor with the tag inside an "esds" body.
QByteArray DescriptorPayload(const ByteView& f, uint64_t p, uint64_t end, int tag, int depth = 0)
{
    while (depth < 6 && p + 2 <= end) {
        const int t = f.data[p++];
        uint64_t len = 0;
        for (int i = 0; i < 4 && p < end; ++i) {
            const unsigned char b = f.data[p++];
            len = len << 7 | (b & 0x7f);
            if (!(b & 0x80))
                break;
        }
        if (len > end - p)
            return QByteArray();
        if (t == tag)
            return f.bytes(p, len);
        uint64_t inner = p;
        if (t == 3) { // ES_Descriptor: id, flags and what they announce
            if (len < 3)
                return QByteArray();
            const unsigned char flags = f.data[p + 2];
            inner = p + 3;
            if (flags & 0x80)
                inner += 2;
            if (flags & 0x40 && inner < p + len)
                inner += 1 + f.data[inner];
            if (flags & 0x20)
                inner += 2;
        } else if (t == 4) { // DecoderConfigDescriptor: 13 fixed bytes
            inner = p + 13;
        }
        if (inner < p + len) {
            const QByteArray found = DescriptorPayload(f, inner, p + len, tag, depth + 1);
            if (!found.isEmpty())
                return found;
        }
        p += len;
    }
    return QByteArray();
}

// A box of the type anywhere inside [from, end), depth first (the sound
// configuration may sit in a QuickTime "wave" box).
bool FindDeep(const ByteView& f, uint64_t from, uint64_t end, const char* type, Box* out, int depth = 0)
{
    Box b;
    for (uint64_t p = from; depth < 4 && Mp4BoxAt(f, p, end, &b); p = b.end) {
        if (b.type == type) {
            *out = b;
            return true;
        }
        if (b.type == "wave" && FindDeep(f, b.body, b.end, type, out, depth + 1))
            return true;
    }
    return false;
}

void LearnVideo(const ByteView& f, const TrackBoxes& t, ReferenceProfile* r, const std::atomic<bool>* stop)
{
    Box entry;
    if (!t.hasStsd || !Mp4BoxAt(f, t.stsd.body + 8, t.stsd.end, &entry))
        return;
    r->videoFormat = entry.type;
    if (entry.type == "avc1" || entry.type == "avc3")
        r->video = VideoKind::H264;
    else if (entry.type == "hvc1" || entry.type == "hev1")
        r->video = VideoKind::Hevc;
    else
        r->video = VideoKind::Other;
    if (t.hasTkhd && f.has(t.tkhd.body, 1)) {
        const uint64_t at = t.tkhd.body + (f.data[t.tkhd.body] == 1 ? 88 : 76);
        if (at + 8 <= t.tkhd.end) {
            r->width = f.be32(at) >> 16;
            r->height = f.be32(at + 4) >> 16;
        }
    }
    if (t.hasMdhd && f.has(t.mdhd.body, 1)) {
        const uint64_t at = t.mdhd.body + (f.data[t.mdhd.body] == 1 ? 20 : 12);
        if (at + 4 <= t.mdhd.end)
            r->videoTimeScale = f.be32(at);
    }
    if (t.hasStts && f.be32(t.stts.body + 4) > 0 && t.stts.body + 16 <= t.stts.end)
        r->videoSampleDelta = f.be32(t.stts.body + 12);
    if (t.hasStsz)
        r->videoSampleCount = f.be32(t.stsz.body + 8);
    if (r->video == VideoKind::Other) {
        // Where a picture may end at the earliest, and with what byte, for a
        // walk that finds only where pictures begin; the headers (sequence,
        // layer, group) before the start code 00 00 01 B6 are looked for in
        // the first bytes of the first pictures.
        const std::vector<SamplePlace> pictures = SamplePlaces(f, t);
        for (size_t n = 0; n < pictures.size(); ++n) {
            const SamplePlace& s = pictures[n];
            if (s.size == 0)
                continue;
            if (r->minPictureSize == 0 || s.size < r->minPictureSize)
                r->minPictureSize = s.size;
            r->pictureLastBytes[f.data[s.offset + s.size - 1]] = true;
            if (s.size >= 5 && f.data[s.offset] == 0 && f.data[s.offset + 1] == 0
                && (f.data[s.offset + 2] & 0xfc) == 0x80 && (f.data[s.offset + 3] & 3) == 2) {
                r->h263PictureTypes[f.data[s.offset + 4] >> 2] = true;
                r->h263Pictures = true;
            }
            if (n >= 64)
                continue;
            const uint64_t look = std::min<uint64_t>(s.size, 256);
            for (uint64_t i = 0; i + 4 <= look; ++i)
                if (f.data[s.offset + i] == 0 && f.be32(s.offset + i) == 0x1B6) {
                    r->pictureHeaderSpan = std::max<uint32_t>(r->pictureHeaderSpan, uint32_t(i));
                    break;
                }
        }
        return;
    }

    Box config;
    const char* configType = r->video == VideoKind::H264 ? "avcC" : "hvcC";
    if (!FindChild(f, entry.start + 86, entry.end, configType, &config))
        return;
    r->codecConfig = f.bytes(config.body, config.end - config.body);
    r->parameterSets = AnnexBParameterSets(r->video, r->codecConfig, &r->nalLengthSize);

    // The groups and header keys of every NAL unit of every sample.
    const int L = r->nalLengthSize;
    const std::vector<SamplePlace> samples = SamplePlaces(f, t);
    for (const SamplePlace& s : samples) {
        if (stop && *stop)
            return;
        uint64_t q = s.offset;
        const uint64_t end = s.offset + s.size;
        while (q + uint64_t(L) + 3 <= end) {
            uint64_t n = 0;
            for (int i = 0; i < L; ++i)
                n = n << 8 | f.data[q + uint64_t(i)];
            if (n == 0 || n > end - q - uint64_t(L))
                break;
            const unsigned char* h = f.data + q + uint64_t(L);
            r->videoGroups.Add(h);
            r->headerKeys[r->HeaderKey(h)] = true;
            r->maxNalSize = std::max<uint32_t>(r->maxNalSize, uint32_t(n));
            q += uint64_t(L) + n;
        }
    }
}

void LearnSound(const ByteView& f, const TrackBoxes& t, ReferenceProfile* r)
{
    Box entry;
    if (!t.hasStsd || !Mp4BoxAt(f, t.stsd.body + 8, t.stsd.end, &entry))
        return;
    r->soundFormat = entry.type;
    if (t.hasStsz)
        r->soundSampleCount = f.be32(t.stsz.body + 8);
    const uint64_t e = entry.start;
    const uint16_t version = ReferenceProfileBe16(f, e + 16);
    uint64_t children = e + 36;
    if (version == 2) {
        const uint64_t rateBits = uint64_t(f.be32(e + 40)) << 32 | f.be32(e + 44);
        double rate = 0;
        std::memcpy(&rate, &rateBits, sizeof rate);
        r->sampleRate = rate > 0 && rate < 1e7 ? uint32_t(rate + 0.5) : 0;
        r->channels = f.be32(e + 48);
        r->bitsPerSample = f.be32(e + 56);
        children = e + 72;
    } else {
        r->channels = ReferenceProfileBe16(f, e + 24);
        r->bitsPerSample = ReferenceProfileBe16(f, e + 26);
        r->sampleRate = f.be32(e + 32) >> 16;
        if (version == 1)
            children = e + 52;
    }
    if (t.hasMdhd && r->sampleRate == 0 && f.has(t.mdhd.body, 1)) {
        const uint64_t at = t.mdhd.body + (f.data[t.mdhd.body] == 1 ? 20 : 12);
        r->sampleRate = f.be32(at);
    }
    if (entry.type == "sowt") {
        r->sound = SoundKind::PcmLittle;
    } else if (entry.type == "twos") {
        r->sound = SoundKind::PcmBig;
    } else if (entry.type == "lpcm") {
        // Format flags: 1 float, 2 big-endian, 4 signed integer.
        const uint32_t flags = version == 2 ? f.be32(e + 60) : 0;
        r->sound = flags & 1 ? SoundKind::Other : (flags & 2 ? SoundKind::PcmBig : SoundKind::PcmLittle);
    } else if (entry.type == "mp4a") {
        Box esds;
        if (FindDeep(f, children, entry.end, "esds", &esds))
            r->audioConfig = DescriptorPayload(f, esds.body + 4, esds.end, 5);
        r->sound = r->audioConfig.size() >= 2 ? SoundKind::Aac : SoundKind::Other;
    } else {
        r->sound = SoundKind::Other;
    }
    if ((r->sound == SoundKind::PcmLittle || r->sound == SoundKind::PcmBig) && t.hasStsz && t.hasStsc) {
        // A chunk's bytes: its sample count times the constant sample size
        // (a QuickTime sound entry of version 1 counts in packets of frames).
        uint64_t unit = f.be32(t.stsz.body + 4);
        if (version == 1 && f.be32(e + 36) > 0)
            unit = uint64_t(f.be32(e + 44)) / std::max<uint32_t>(1, f.be32(e + 36));
        const uint64_t runs =
            std::min<uint64_t>(f.be32(t.stsc.body + 4), (t.stsc.end - std::min(t.stsc.end, t.stsc.body + 8)) / 12);
        for (uint64_t i = 0; i < runs && unit > 0 && r->soundChunkSizes.size() < 16; ++i) {
            const uint64_t bytes = uint64_t(f.be32(t.stsc.body + 8 + i * 12 + 4)) * unit;
            if (bytes > 0 && bytes < (64u << 20)
                && std::find(r->soundChunkSizes.begin(), r->soundChunkSizes.end(), bytes) == r->soundChunkSizes.end())
                r->soundChunkSizes.push_back(bytes);
        }
    }
    if (r->sound == SoundKind::Other) {
        // Sound this rebuild does not carry: its frame starts still tell
        // where the video stops.
        for (const SamplePlace& s : SamplePlaces(f, t))
            if (s.size >= 3) {
                r->soundGroups.Add(f.data + s.offset);
                r->soundFirstBytes[f.data[s.offset]] = true;
            }
        return;
    }
    if (r->sound != SoundKind::Aac)
        return;
    std::vector<uint32_t> sizes;
    std::vector<int> gains;
    for (const SamplePlace& s : SamplePlaces(f, t)) {
        if (s.size < 3)
            continue;
        sizes.push_back(s.size);
        r->soundGroups.Add(f.data + s.offset);
        r->soundFirstBytes[f.data[s.offset]] = true;
        if (s.size >= 4) {
            int gain = -1;
            r->aacShapes.insert(AacShapeKey(f.data + s.offset, &gain));
            if (gain >= 0) {
                r->aacGainMin = std::min(r->aacGainMin, gain);
                r->aacGainMax = std::max(r->aacGainMax, gain);
                gains.push_back(gain);
            }
        }
        r->maxSoundFrame = std::max(r->maxSoundFrame, s.size);
        r->soundBytes += s.size;
        ++r->soundFrameCount;
    }
    // The shortest frames that are not the odd near-silent one: the size
    // that 5 % of the frames are under.
    if (!sizes.empty()) {
        std::nth_element(sizes.begin(), sizes.begin() + sizes.size() / 20, sizes.end());
        r->minSoundFrame = sizes[sizes.size() / 20];
    }
    if (!gains.empty()) {
        std::sort(gains.begin(), gains.end());
        r->aacGainLow = gains[gains.size() / 20];
        r->aacGainHigh = gains[gains.size() - 1 - gains.size() / 20];
    }
}

} // namespace

QByteArray AnnexBParameterSets(VideoKind kind, const QByteArray& c, int* nalLengthSize)
{
    QByteArray sets;
    const QByteArray startCode("\x00\x00\x00\x01", 4);
    const auto u8 = [&](int i) { return i < c.size() ? int(uchar(c[i])) : 0; };
    const auto u16 = [&](int i) { return u8(i) << 8 | u8(i + 1); };
    if (kind == VideoKind::H264) {
        if (nalLengthSize)
            *nalLengthSize = (u8(4) & 3) + 1;
        int p = 5;
        for (int k = 0; k < 2; ++k) { // the SPS, then the PPS
            const int n = k == 0 ? u8(p) & 0x1f : u8(p);
            ++p;
            for (int i = 0; i < n && p + 2 <= c.size(); ++i) {
                const int len = u16(p);
                if (p + 2 + len > c.size())
                    break;
                sets += startCode + c.mid(p + 2, len);
                p += 2 + len;
            }
        }
    } else if (kind == VideoKind::Hevc) {
        if (nalLengthSize)
            *nalLengthSize = (u8(21) & 3) + 1;
        const int arrays = u8(22);
        int p = 23;
        for (int a = 0; a < arrays && p + 3 <= c.size(); ++a) {
            const int n = u16(p + 1);
            p += 3;
            for (int i = 0; i < n && p + 2 <= c.size(); ++i) {
                const int len = u16(p);
                if (p + 2 + len > c.size())
                    break;
                sets += startCode + c.mid(p + 2, len);
                p += 2 + len;
            }
        }
    }
    return sets;
}

ReferenceProfile LearnReference(const ByteView& f, const std::atomic<bool>* stop)
{
    ReferenceProfile r;
    Box top;
    bool moov = false;
    for (uint64_t p = 0; Mp4BoxAt(f, p, f.size, &top); p = top.end) {
        if (top.type != "moov")
            continue;
        moov = true;
        Box b;
        bool haveVideo = false, haveSound = false;
        for (uint64_t q = top.body; Mp4BoxAt(f, q, top.end, &b); q = b.end) {
            if (b.type == "mvhd" && f.has(b.body, 1)) {
                const bool v1 = f.data[b.body] == 1;
                r.movieTimeScale = f.be32(b.body + (v1 ? 20 : 12));
                r.movieDuration = v1 ? f.be32(b.body + 28) : f.be32(b.body + 16);
            }
            if (b.type != "trak")
                continue;
            TrackBoxes t;
            WalkTrack(f, b.body, b.end, 1, &t);
            if (t.video && !haveVideo) {
                haveVideo = true;
                LearnVideo(f, t, &r, stop);
            } else if (t.sound && !haveSound) {
                haveSound = true;
                LearnSound(f, t, &r);
            }
        }
        break;
    }
    if (!moov) {
        r.reason = QStringLiteral("the reference video has no movie box");
    } else if (r.video == VideoKind::None) {
        r.reason = QStringLiteral("the reference video has no video track");
    } else if (r.video == VideoKind::Other) {
        r.reason = QStringLiteral("the reference video's codec (%1) cannot guide this rebuild")
                       .arg(QString::fromLatin1(r.videoFormat));
    } else if (r.codecConfig.isEmpty() || r.parameterSets.isEmpty()) {
        r.reason = QStringLiteral("the reference video carries no decoder set-up");
    } else if (r.nalLengthSize != 4) {
        r.reason = QStringLiteral("the reference video's NAL length fields are not 4 bytes long");
    } else if (r.videoGroups.Count() == 0) {
        r.reason = QStringLiteral("the reference video's media data holds no NAL units");
    } else {
        r.movieFound = true;
    }
    return r;
}

} // namespace video_engine
