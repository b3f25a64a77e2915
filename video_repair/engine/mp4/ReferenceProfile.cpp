#include "video_repair/engine/mp4/ReferenceProfile.h"

#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/mp4/Mp4Box.h"

#include <algorithm>
#include <climits>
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
    QByteArray handler;
    Box mdhd, stsd, stts, stsz, stsc, stco, tkhd, ctts;
    bool hasMdhd = false, hasStsd = false, hasStts = false, hasStsz = false, hasStsc = false, hasStco = false;
    bool co64 = false, hasTkhd = false, hasCtts = false;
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
            if (t->handler.isEmpty())
                t->handler = f.bytes(b.body + 8, 4);
        } else if (b.type == "mdhd") {
            t->mdhd = b, t->hasMdhd = true;
        } else if (b.type == "tkhd") {
            t->tkhd = b, t->hasTkhd = true;
        } else if (b.type == "stsd") {
            t->stsd = b, t->hasStsd = true;
        } else if (b.type == "stts") {
            t->stts = b, t->hasStts = true;
        } else if (b.type == "ctts") {
            t->ctts = b, t->hasCtts = true;
        } else if (b.type == "stsz") {
            t->stsz = b, t->hasStsz = true;
        } else if (b.type == "stsc") {
            t->stsc = b, t->hasStsc = true;
        } else if (b.type == "stco" || b.type == "co64") {
            t->stco = b, t->hasStco = true, t->co64 = b.type == "co64";
        }
    }
}

// Every chunk of a track: its offset and its number of samples, from the
// chunk offsets and the sample-to-chunk runs (at most max chunks).
std::vector<std::pair<uint64_t, uint64_t>> ChunkPlaces(const ByteView& f, const TrackBoxes& t, uint64_t max)
{
    std::vector<std::pair<uint64_t, uint64_t>> out;
    if (!t.hasStsc || !t.hasStco)
        return out;
    const uint64_t entrySize = t.co64 ? 8 : 4;
    const uint64_t chunks =
        std::min<uint64_t>(f.be32(t.stco.body + 4), (t.stco.end - std::min(t.stco.end, t.stco.body + 8)) / entrySize);
    const uint64_t runs =
        std::min<uint64_t>(f.be32(t.stsc.body + 4), (t.stsc.end - std::min(t.stsc.end, t.stsc.body + 8)) / 12);
    for (uint64_t r = 0; r < runs && out.size() < max; ++r) {
        const uint64_t e = t.stsc.body + 8 + r * 12;
        const uint64_t first = f.be32(e), perChunk = f.be32(e + 4);
        const uint64_t next = r + 1 < runs ? f.be32(e + 12) : chunks + 1;
        if (first == 0 || next <= first || perChunk == 0)
            break;
        for (uint64_t c = first; c < next && c <= chunks && out.size() < max; ++c) {
            const uint64_t at = t.stco.body + 8 + (c - 1) * entrySize;
            out.push_back({t.co64 ? uint64_t(f.be32(at)) << 32 | f.be32(at + 4) : f.be32(at), perChunk});
        }
    }
    return out;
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
    out.reserve(size_t(std::min<uint64_t>(count, 1u << 20)));
    uint64_t sample = 0;
    for (const auto& [offset, perChunk] : ChunkPlaces(f, t, kMaxSamples)) {
        uint64_t off = offset;
        for (uint64_t s = 0; s < perChunk && sample < count; ++s, ++sample) {
            const uint32_t size = constant ? constant : f.be32(szBody + 12 + sample * 4);
            if (f.has(off, size))
                out.push_back({off, size});
            off += size;
        }
        if (sample >= count)
            break;
    }
    return out;
}

// The bytes of one sample of a PCM track's size table: its constant sample
// size (a QuickTime sound entry of version 1 counts in packets of frames).
uint64_t PcmSampleUnit(const ByteView& f, const TrackBoxes& t)
{
    Box entry;
    if (!t.hasStsd || !t.hasStsz || !Mp4BoxAt(f, t.stsd.body + 8, t.stsd.end, &entry))
        return 0;
    uint64_t unit = f.be32(t.stsz.body + 4);
    if (ReferenceProfileBe16(f, entry.start + 16) == 1 && f.be32(entry.start + 36) > 0)
        unit = uint64_t(f.be32(entry.start + 44)) / std::max<uint32_t>(1, f.be32(entry.start + 36));
    return unit;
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

// A recording shows picture kinds its sample may not (a picture that leads
// the next group, a referenced B picture): beside each picture header met,
// the headers of the other picture kinds with its layer and temporal level.
void LearnSiblingHeaders(const unsigned char* h, ReferenceProfile* r)
{
    if (r->video == VideoKind::H264) {
        const int type = h[0] & 0x1f;
        if ((h[0] & 0x80) || (type != 1 && type != 5))
            return;
        for (int idc = 0; idc < 4; ++idc) {
            r->headerKeys[uint32_t(idc << 5 | 1) << 8] = true;
            if (idc > 0)
                r->headerKeys[uint32_t(idc << 5 | 5) << 8] = true;
        }
    } else if (r->video == VideoKind::Hevc) {
        const int type = h[0] >> 1 & 0x3f;
        if ((h[0] & 0x81) || type > 21 || (type > 9 && type < 16))
            return;
        for (int t = 0; t <= 21; ++t)
            if (t <= 9 || h[1] == 1) // a random-access picture is of the lowest level
                r->headerKeys[uint32_t(t << 1) << 8 | h[1]] = true;
    }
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
        r->videoSampleDelta = PictureDelta(f, t.stts.body, t.stts.end, &r->videoTimesStray);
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
    if (!samples.empty()) {
        r->firstPictureSize = samples.front().size;
        r->firstPictureHead = f.bytes(samples.front().offset, std::min<uint64_t>(samples.front().size, 64u << 10));
    }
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
            LearnSiblingHeaders(h, r);
            r->maxNalSize = std::max<uint32_t>(r->maxNalSize, uint32_t(n));
            q += uint64_t(L) + n;
        }
    }
}

// more: the frames of another sound track learned with the track's.
void LearnSound(const ByteView& f, const TrackBoxes& t, ReferenceProfile* r,
                const std::vector<SamplePlace>& more = std::vector<SamplePlace>())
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
    } else if (entry.type == "in24" || entry.type == "in32") {
        // Integer PCM of 24 or 32 bits (the header's sample size says 16):
        // big-endian unless the "enda" box of its "wave" box says little.
        Box enda;
        const bool little = FindDeep(f, children, entry.end, "enda", &enda) && enda.body + 2 <= enda.end
                            && ReferenceProfileBe16(f, enda.body) != 0;
        r->sound = little ? SoundKind::PcmLittle : SoundKind::PcmBig;
        r->bitsPerSample = entry.type == "in24" ? 24 : 32;
    } else if (entry.type == "mp4a") {
        Box esds;
        if (FindDeep(f, children, entry.end, "esds", &esds))
            r->audioConfig = DescriptorPayload(f, esds.body + 4, esds.end, 5);
        r->sound = r->audioConfig.size() >= 2 ? SoundKind::Aac : SoundKind::Other;
        if (r->sound == SoundKind::Aac) {
            // AudioSpecificConfig: object type (5 bits), sampling index (4), channels (4).
            const uint32_t c = uint32_t(uchar(r->audioConfig[0])) << 8 | uchar(r->audioConfig[1]);
            r->aacSamplingIndex = int(c >> 7 & 15);
            r->aacChannels = int(c >> 3 & 15);
        }
    } else {
        r->sound = SoundKind::Other;
    }
    if ((r->sound == SoundKind::PcmLittle || r->sound == SoundKind::PcmBig) && t.hasStsz && t.hasStsc) {
        // A chunk's bytes: its sample count times the constant sample size.
        const uint64_t unit = PcmSampleUnit(f, t);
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
    std::vector<int> gains, syntaxGains;
    std::vector<SamplePlace> places = SamplePlaces(f, t);
    places.insert(places.end(), more.begin(), more.end());
    size_t silent = 0; // frames whose channels code no band
    for (const SamplePlace& s : places) {
        if (s.size < 3)
            continue;
        sizes.push_back(s.size);
        if (AacFrameSyntaxLength(*r, f.data + s.offset, s.size) == s.size)
            ++silent;
        r->soundGroups.Add(f.data + s.offset);
        r->soundFirstBytes[f.data[s.offset]] = true;
        r->aacHeads[f.data[s.offset] >> 1] = true;
        int firstGain = -1;
        if (AacFrameSyntaxFits(*r, f.data + s.offset, s.size, &firstGain))
            syntaxGains.push_back(firstGain);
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
    LearnAacFrameSpread(sizes, gains, syntaxGains, r);
    // A frame may open as an encoder's first one does (kAacNamedFillHead).
    if (!sizes.empty())
        r->aacHeads[kAacNamedFillHead] = true;
    // A sample whose every frame is digital silence (a stretch of a
    // recording whose sound was muted) shows only the gains of channels that
    // code no band, which no decoder uses and an encoder sets as it likes:
    // they tell nothing of the gains of the frames that code sound, so any
    // gain fits those.
    if (!sizes.empty() && silent == sizes.size()) {
        r->aacSilenceOnly = true;
        r->aacGainMin = 0, r->aacGainMax = 255;
        r->aacFirstGainLow = 0, r->aacFirstGainHigh = 255;
    }
}

// The sample's PCM sound tracks learned together (see pcmTrackFrameBytes):
// r holds the first track's sound; sounds are all its sound tracks, video
// its picture track.
void LearnPcmTracks(const ByteView& f, const TrackBoxes& video, const std::vector<TrackBoxes>& sounds,
                    ReferenceProfile* r)
{
    const uint64_t maxChunks = 1u << 20;
    std::vector<uint32_t> frameBytes;
    // Every sound chunk: offset, frames, track.
    struct Chunk {
        uint64_t offset, frames;
        uint32_t track;
    };
    std::vector<Chunk> chunks;
    for (const TrackBoxes& t : sounds) {
        ReferenceProfile own;
        LearnSound(f, t, &own);
        const uint64_t bytes = PcmBytesPerFrame(own), unit = PcmSampleUnit(f, t);
        if (own.sound != r->sound || own.sampleRate != r->sampleRate || unit == 0 || bytes > 64)
            return;
        const uint32_t track = uint32_t(frameBytes.size());
        frameBytes.push_back(uint32_t(bytes));
        for (const auto& [offset, samples] : ChunkPlaces(f, t, maxChunks)) {
            if (samples * unit % bytes != 0 || chunks.size() >= maxChunks)
                return;
            chunks.push_back({offset, samples * unit / bytes, track});
        }
    }
    const size_t n = sounds.size();
    if (chunks.empty() || chunks.size() % n != 0)
        return;
    std::stable_sort(chunks.begin(), chunks.end(), [](const Chunk& a, const Chunk& b) { return a.offset < b.offset; });
    std::vector<uint64_t> pictures;
    for (const auto& c : ChunkPlaces(f, video, maxChunks))
        pictures.push_back(c.first);
    std::sort(pictures.begin(), pictures.end());
    std::vector<uint64_t> rounds;
    for (size_t i = 0; i < chunks.size(); i += n) {
        for (size_t k = 0; k < n; ++k)
            if (chunks[i + k].track != k || chunks[i + k].frames != chunks[i].frames || chunks[i].frames == 0)
                return;
        const auto picture = std::upper_bound(pictures.begin(), pictures.end(), chunks[i].offset);
        if (picture != pictures.end() && *picture < chunks[i + n - 1].offset)
            return;
        if (std::find(rounds.begin(), rounds.end(), chunks[i].frames) == rounds.end() && rounds.size() < 8)
            rounds.push_back(chunks[i].frames);
    }
    std::sort(rounds.rbegin(), rounds.rend());
    r->pcmTrackFrameBytes = frameBytes;
    r->pcmRoundFrames = rounds;
    const uint64_t all = PcmBytesPerTime(*r);
    for (const uint64_t frames : rounds)
        if (std::find(r->soundChunkSizes.begin(), r->soundChunkSizes.end(), frames * all) == r->soundChunkSizes.end()
            && r->soundChunkSizes.size() < 16)
            r->soundChunkSizes.push_back(frames * all);
}

// The first sample delta of a track's "stts", and whether every entry but the
// last (a track's final sample may be shorter) has it.
uint32_t ConstantDelta(const ByteView& f, const TrackBoxes& t, bool* constant)
{
    *constant = false;
    if (!t.hasStts)
        return 0;
    const uint64_t entries =
        std::min<uint64_t>(f.be32(t.stts.body + 4), (t.stts.end - std::min(t.stts.end, t.stts.body + 8)) / 8);
    if (entries == 0)
        return 0;
    const uint32_t delta = f.be32(t.stts.body + 12);
    *constant = delta > 0;
    for (uint64_t i = 1; i < entries && *constant; ++i) {
        const uint64_t e = t.stts.body + 8 + i * 8;
        *constant = f.be32(e + 4) == delta || (i + 1 == entries && f.be32(e) == 1);
    }
    return delta;
}

// How many pictures' time before it is shown the encoder decodes a
// picture, by a video track of constant sample delta: its first sample's
// composition offset, less the pictures shown before it (an open group's
// leading pictures, decoded after it: a sample cut at such a key picture
// decodes it ahead of them too). -1 where the track does not tell.
int DecodeDelayPictures(const ByteView& f, const TrackBoxes& t, uint32_t delta)
{
    if (!t.hasCtts || delta == 0)
        return t.hasCtts ? -1 : 0;
    const uint64_t entries =
        std::min<uint64_t>(f.be32(t.ctts.body + 4), (t.ctts.end - std::min(t.ctts.end, t.ctts.body + 8)) / 8);
    // (Offsets as signed: a version 1 box may hold negative ones.)
    std::vector<int64_t> shown; // of the first pictures, in their decode order
    for (uint64_t e = 0; e < entries && shown.size() < 64; ++e) {
        const uint64_t at = t.ctts.body + 8 + e * 8;
        const uint32_t count = f.be32(at);
        const int64_t offset = int32_t(f.be32(at + 4));
        for (uint32_t k = 0; k < count && shown.size() < 64; ++k)
            shown.push_back(int64_t(shown.size()) * delta + offset);
    }
    if (shown.empty() || shown.front() < 0)
        return -1;
    const int64_t before = std::count_if(shown.begin(), shown.end(), [&](int64_t at) { return at < shown.front(); });
    const int64_t delay = (shown.front() + delta / 2) / delta - before;
    return delay >= 0 && delay <= 16 ? int(delay) : -1;
}

uint32_t MediaTimeScale(const ByteView& f, const TrackBoxes& t)
{
    if (!t.hasMdhd || !f.has(t.mdhd.body, 1))
        return 0;
    return f.be32(t.mdhd.body + (f.data[t.mdhd.body] == 1 ? 20 : 12));
}

// Fits the interleaving of the sample's sound frames with its pictures (see
// soundTimeline): every sound frame j stored after i pictures bounds the
// shift by j * S - i * V < shift <= j * S - (i - 1) * V.
bool IsTextFormat(const QByteArray& format)
{
    return format == "tx3g" || format == "text";
}

void LearnOtherTrack(const ByteView& f, const TrackBoxes& t, ReferenceProfile* r)
{
    OtherTrack o;
    o.handler = t.handler;
    if (t.hasStsd && t.stsd.body + 16 <= t.stsd.end)
        o.format = f.bytes(t.stsd.body + 12, 4);
    o.text = IsTextFormat(o.format);
    o.telemetry = o.format == "gpmd";
    for (const SamplePlace& s : SamplePlaces(f, t)) {
        if (o.samples == 0)
            o.sampleOffset = s.offset, o.timecodeSize = s.size;
        ++o.samples;
        if (o.telemetry)
            o.longestTelemetry = std::max(o.longestTelemetry, s.size);
        if (!o.text || s.size < 2)
            continue;
        const uint32_t len = ReferenceProfileBe16(f, s.offset);
        if (len == 0)
            o.emptyText = true;
        else if (len <= s.size - 2)
            o.longestText = std::max(o.longestText, len);
    }
    r->otherTracks.push_back(o);
}

void LearnTimeline(const ByteView& f, const TrackBoxes& video, const TrackBoxes& sound, ReferenceProfile* r)
{
    bool videoConstant = false, soundConstant = false;
    const uint64_t videoDelta = ConstantDelta(f, video, &videoConstant);
    const uint64_t soundDelta = ConstantDelta(f, sound, &soundConstant);
    const uint64_t videoScale = MediaTimeScale(f, video), soundScale = MediaTimeScale(f, sound);
    if (!videoConstant || !soundConstant || videoScale == 0 || soundScale == 0 || videoScale > 10000000
        || soundScale > 10000000 || videoDelta > 1000000 || soundDelta > 1000000)
        return;
    const int64_t V = int64_t(videoDelta * soundScale), S = int64_t(soundDelta * videoScale);
    std::vector<uint64_t> pictures;
    for (const SamplePlace& p : SamplePlaces(f, video))
        pictures.push_back(p.offset);
    const std::vector<SamplePlace> frames = SamplePlaces(f, sound);
    if (pictures.size() < 8 || frames.size() < 8 || !std::is_sorted(pictures.begin(), pictures.end()))
        return;
    const int64_t none = INT64_MIN;
    int64_t lo = none, hi = INT64_MAX;
    int64_t runOf = -1;
    uint32_t run = 0;
    for (size_t j = 0; j < frames.size(); ++j) {
        const int64_t i = int64_t(std::lower_bound(pictures.begin(), pictures.end(), frames[j].offset) - pictures.begin());
        run = i == runOf ? run + 1 : 1;
        runOf = i;
        r->soundRunMost = std::max(r->soundRunMost, run);
        const int64_t x = int64_t(j) * S;
        if (i < int64_t(pictures.size()))
            lo = std::max(lo, x - i * V);
        if (i >= 1)
            hi = std::min(hi, x - (i - 1) * V);
    }
    // Runs of pictures, each after the sound stored before it: how far that
    // sound falls short of the run's end (the last run, which may be cut
    // short, left out). A camera's chunks: four pictures or more in each
    // run (a muxer stores a picture or two between frames), each short by
    // as much within a frame and a half (a muxer's chunks of a fixed time
    // are not).
    if (frames.front().offset < pictures.front()) {
        const double picture = double(videoDelta) / double(videoScale), frame = double(soundDelta) / double(soundScale);
        size_t j = 0, runs = 0, fewestPictures = 0, mostPictures = 0;
        bool chunks = true;
        double most = 0, least = 0;
        for (size_t i = 0; i < pictures.size();) {
            while (j < frames.size() && frames[j].offset < pictures[i])
                ++j;
            if (j == frames.size())
                break;
            // (At least the picture at i: tables may put a frame where a
            // picture lies.)
            const size_t e = std::max(
                i + 1, size_t(std::lower_bound(pictures.begin(), pictures.end(), frames[j].offset) - pictures.begin()));
            const double shortOf = double(e) * picture - double(j) * frame;
            least = runs == 0 ? shortOf : std::min(least, shortOf);
            most = runs++ == 0 ? shortOf : std::max(most, shortOf);
            chunks = chunks && e >= i + 4;
            fewestPictures = runs == 1 ? e - i : std::min(fewestPictures, e - i);
            mostPictures = std::max(mostPictures, e - i);
            i = e;
        }
        r->soundChunksFirst = runs >= 2 && chunks && most - least <= 1.5 * frame;
        r->chunkSoundShortMost = most;
        r->chunkPictures =
            r->soundChunksFirst && fewestPictures == mostPictures ? uint32_t(std::min<size_t>(mostPictures, 1u << 20)) : 0;
    }
    if (lo == none || hi == INT64_MAX || lo >= hi)
        return;
    r->soundTimeline = true;
    r->timelineVideoStep = V;
    r->timelineSoundStep = S;
    r->timelineShift = lo + 1;
    r->timelineShiftHigh = hi;
}

// A big-endian bit reader over n bytes; reads past the end fail.
struct AacBits {
    const unsigned char* b;
    uint64_t n, at = 0;
    bool ok = true;
    uint32_t Read(int count)
    {
        uint32_t v = 0;
        for (int i = 0; i < count; ++i) {
            if (at >= n * 8) {
                ok = false;
                return 0;
            }
            v = v << 1 | (b[at >> 3] >> (7 - (at & 7)) & 1u);
            ++at;
        }
        return v;
    }
};

// Scale factor bands of a long and of a short window, by sampling index.
const int kLongBands[13] = {41, 41, 47, 49, 49, 51, 47, 47, 43, 43, 43, 40, 40};
const int kShortBands[13] = {12, 12, 12, 14, 14, 14, 15, 15, 15, 15, 15, 15, 15};

struct WindowInfo {
    bool eightShort = false;
    int maxBand = 0, groups = 1;
};

bool ReadIcsInfo(AacBits& in, int samplingIndex, WindowInfo* w)
{
    if (in.Read(1) != 0) // reserved
        return false;
    const uint32_t sequence = in.Read(2);
    in.Read(1); // window shape
    w->eightShort = sequence == 2;
    if (w->eightShort) {
        w->maxBand = int(in.Read(4));
        const uint32_t grouping = in.Read(7);
        w->groups = 1;
        for (int i = 0; i < 7; ++i)
            w->groups += (grouping >> i & 1) ? 0 : 1;
        return in.ok && w->maxBand <= kShortBands[samplingIndex];
    }
    w->maxBand = int(in.Read(6));
    if (in.Read(1) != 0) // no prediction in the low-complexity profile
        return false;
    return in.ok && w->maxBand <= kLongBands[samplingIndex];
}

// The section data of the first channel: per window group, sections of a
// code book (not the reserved one, nor intensity, which a first channel
// cannot use) whose lengths add up to the highest band exactly.
bool ReadSections(AacBits& in, const WindowInfo& w)
{
    const int lengthBits = w.eightShort ? 3 : 5;
    const uint32_t escape = (1u << lengthBits) - 1;
    for (int g = 0; g < w.groups; ++g) {
        int k = 0;
        while (k < w.maxBand) {
            const uint32_t book = in.Read(4);
            if (book == 12 || book == 14 || book == 15)
                return false;
            int length = 0;
            uint32_t part = 0;
            do {
                part = in.Read(lengthBits);
                length += int(part);
            } while (part == escape && in.ok && length <= w.maxBand);
            if (!in.ok || length == 0)
                return false;
            k += length;
            if (k > w.maxBand)
                return false;
        }
    }
    return in.ok;
}

} // namespace

void LearnAacFrameSpread(std::vector<uint32_t>& sizes, std::vector<int>& gains, std::vector<int>& firstGains,
                         ReferenceProfile* r)
{
    // The shortest frames that are not the odd near-silent one: the size
    // that 5 % of the frames are under.
    if (!sizes.empty()) {
        std::sort(sizes.begin(), sizes.end());
        r->minSoundFrame = sizes[sizes.size() / 20];
        r->soundFrameMedian = sizes[sizes.size() / 2];
        r->soundFrameHigh = sizes[sizes.size() - 1 - sizes.size() / 20];
    }
    if (!firstGains.empty()) {
        std::sort(firstGains.begin(), firstGains.end());
        r->aacFirstGainLow = firstGains[firstGains.size() / 100];
        r->aacFirstGainHigh = firstGains[firstGains.size() - 1 - firstGains.size() / 100];
    }
    if (!gains.empty()) {
        std::sort(gains.begin(), gains.end());
        r->aacGainLow = gains[gains.size() / 20];
        r->aacGainHigh = gains[gains.size() - 1 - gains.size() / 20];
    }
}

int64_t SoundFramesBefore(const ReferenceProfile& r, int64_t picture, bool highShift)
{
    // Frames j >= 0 with j * S < picture * V + shift.
    const int64_t limit = picture * r.timelineVideoStep + (highShift ? r.timelineShiftHigh : r.timelineShift);
    if (!r.soundTimeline || r.timelineSoundStep <= 0 || limit <= 0)
        return 0;
    return (limit - 1) / r.timelineSoundStep + 1;
}

namespace {

// The kind of a frame's first element that is no fill or data element:
// those before the first channel (an encoder's name, padding) are stepped
// over by their counts.
uint32_t FirstChannelElementKind(AacBits& in)
{
    uint32_t kind = in.Read(3);
    for (int i = 0; i < 4 && in.ok && (kind == 6 || kind == 4); ++i) {
        uint32_t count = 0;
        if (kind == 6) {
            count = in.Read(4);
            if (count == 15)
                count += in.Read(8) - 1;
        } else {
            in.Read(4);
            const bool align = in.Read(1) != 0;
            count = in.Read(8);
            if (count == 255)
                count += in.Read(8);
            if (align)
                in.at = (in.at + 7) / 8 * 8;
        }
        in.at += uint64_t(count) * 8;
        kind = in.Read(3);
    }
    return kind;
}

} // namespace

namespace {

// The syntax AacFrameSyntaxFits reads, from the frame's first bit;
// *channel: the kind of the first channel element was read within the bytes.
bool AacFrameSyntaxReadFrom(AacBits& in, const ReferenceProfile& r, int* gain, bool* channel)
{
    const uint32_t kind = FirstChannelElementKind(in);
    *channel = in.ok;
    in.Read(4); // tag
    WindowInfo w;
    if (kind == 1) { // a channel pair
        const bool common = in.Read(1) != 0;
        if (common) {
            if (!ReadIcsInfo(in, r.aacSamplingIndex, &w))
                return false;
            const uint32_t ms = in.Read(2);
            if (ms == 3)
                return false;
            for (int i = 0; ms == 1 && i < w.groups * w.maxBand; ++i)
                in.Read(1); // the bands coded as mid and side
            *gain = int(in.Read(8)); // global gain
        } else {
            *gain = int(in.Read(8));
            if (!ReadIcsInfo(in, r.aacSamplingIndex, &w))
                return false;
        }
    } else if (kind == 0 || kind == 3) { // one channel, or the low-frequency one
        *gain = int(in.Read(8));
        if (!ReadIcsInfo(in, r.aacSamplingIndex, &w))
            return false;
    } else {
        return false;
    }
    return in.ok && ReadSections(in, w);
}

// AacFrameSyntaxFits, and in *ranOut whether it failed only for want of
// bytes inside the first channel element (no field read before they ended
// went against the syntax; a fill element's count that reaches past them
// tells nothing).
bool AacFrameSyntaxRead(const ReferenceProfile& r, const unsigned char* b, uint64_t n, int* gain, bool* ranOut)
{
    *ranOut = false;
    if (n < 1 || r.aacSamplingIndex < 0 || r.aacSamplingIndex > 12 || !r.aacHeads[b[0] >> 1])
        return false;
    AacBits in{b, std::min<uint64_t>(n, kAacSyntaxSpan)};
    bool channel = false;
    const bool fits = AacFrameSyntaxReadFrom(in, r, gain, &channel);
    *ranOut = !fits && !in.ok && channel;
    return fits && n >= 2;
}

} // namespace

bool AacFrameSyntaxFits(const ReferenceProfile& r, const unsigned char* b, uint64_t n, int* gain)
{
    int own = -1;
    bool ranOut = false;
    return AacFrameSyntaxRead(r, b, n, gain ? gain : &own, &ranOut);
}

bool AacFrameOpeningFits(const ReferenceProfile& r, const unsigned char* b, uint64_t n)
{
    int gain = -1;
    bool ranOut = false;
    AacFrameSyntaxRead(r, b, n, &gain, &ranOut);
    return ranOut;
}

namespace {

// The temporal noise shaping data of a channel (its length follows from
// its own fields).
bool SkipTnsData(AacBits& in, const WindowInfo& w)
{
    const int windows = w.eightShort ? 8 : 1;
    for (int i = 0; i < windows && in.ok; ++i) {
        const uint32_t filters = in.Read(w.eightShort ? 1 : 2);
        const uint32_t resolution = filters ? in.Read(1) : 0;
        for (uint32_t k = 0; k < filters && in.ok; ++k) {
            in.Read(w.eightShort ? 4 : 6); // length
            const uint32_t order = in.Read(w.eightShort ? 3 : 5);
            if (order == 0)
                continue;
            in.Read(1); // direction
            const uint32_t compress = in.Read(1);
            in.at += uint64_t(order) * (resolution + 3 - compress);
        }
    }
    return in.ok;
}

// A channel's stream after its window information when it codes no band:
// no sections, scale factors or spectral data, only the flags of the pulse,
// noise shaping and gain control data (none in the low-complexity profile).
bool SkipEmptyChannel(AacBits& in, const WindowInfo& w)
{
    if (w.maxBand != 0)
        return false;
    if (in.Read(1)) { // pulse data
        const uint32_t pulses = in.Read(2) + 1;
        in.at += 6 + uint64_t(pulses) * 9;
    }
    if (in.Read(1) && !SkipTnsData(in, w))
        return false;
    return in.Read(1) == 0 && in.ok;
}

} // namespace

uint64_t AacFrameSyntaxLength(const ReferenceProfile& r, const unsigned char* b, uint64_t n)
{
    if (r.aacSamplingIndex < 0 || r.aacSamplingIndex > 12)
        return 0;
    AacBits in{b, n};
    for (int elements = 0; elements < 64 && in.ok; ++elements) {
        const uint32_t kind = in.Read(3);
        if (kind == 7) // the end: what fills its last byte is padding
            return in.ok ? (in.at + 7) / 8 : 0;
        if (kind == 6) { // fill
            uint32_t count = in.Read(4);
            if (count == 15)
                count += in.Read(8) - 1;
            in.at += uint64_t(count) * 8;
            continue;
        }
        if (kind == 4) { // data
            in.Read(4);
            const bool align = in.Read(1) != 0;
            uint32_t count = in.Read(8);
            if (count == 255)
                count += in.Read(8);
            if (align)
                in.at = (in.at + 7) / 8 * 8;
            in.at += uint64_t(count) * 8;
            continue;
        }
        WindowInfo w;
        in.Read(4); // tag
        if (kind == 0 || kind == 3) {
            in.Read(8); // global gain
            if (!ReadIcsInfo(in, r.aacSamplingIndex, &w) || !SkipEmptyChannel(in, w))
                return 0;
        } else if (kind == 1) {
            if (in.Read(1)) { // a common window: both channels' bands
                if (!ReadIcsInfo(in, r.aacSamplingIndex, &w) || w.maxBand != 0 || in.Read(2) == 3)
                    return 0;
                for (int c = 0; c < 2; ++c) {
                    in.Read(8);
                    if (!SkipEmptyChannel(in, w))
                        return 0;
                }
            } else {
                for (int c = 0; c < 2; ++c) {
                    in.Read(8);
                    if (!ReadIcsInfo(in, r.aacSamplingIndex, &w) || !SkipEmptyChannel(in, w))
                        return 0;
                }
            }
        } else {
            return 0; // a coupling channel or a program configuration: not followed
        }
    }
    return 0;
}

int AacFirstChannelElement(const unsigned char* b, uint64_t n)
{
    AacBits in{b, std::min<uint64_t>(n, kAacSyntaxSpan)};
    const uint32_t kind = FirstChannelElementKind(in);
    const uint32_t tag = in.Read(4);
    return in.ok && (kind == 0 || kind == 1 || kind == 3) ? int(kind * 16 + tag) : -1;
}

int AacWindowSequence(const unsigned char* b, uint64_t n)
{
    AacBits in{b, std::min<uint64_t>(n, kAacSyntaxSpan)};
    const uint32_t kind = FirstChannelElementKind(in);
    in.Read(4); // tag
    if (kind == 1) {
        if (in.Read(1) == 0) // no common window: the first channel's gain first
            in.Read(8);
    } else if (kind == 0 || kind == 3) {
        in.Read(8); // global gain
    } else {
        return -1;
    }
    if (in.Read(1) != 0) // reserved
        return -1;
    const uint32_t sequence = in.Read(2);
    return in.ok ? int(sequence) : -1;
}

bool AacWindowMayFollow(int prior, int next)
{
    if (prior < 0 || next < 0)
        return true;
    // A frame's second half overlaps the next one's first: both short (the
    // one that opens short ones, or short ones, before short ones or the one
    // that closes them) or both long.
    const bool shortEnd = prior == 1 || prior == 2, shortStart = next == 2 || next == 3;
    return shortEnd == shortStart;
}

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
        TrackBoxes videoTrack, soundTrack, secondSound;
        std::vector<TrackBoxes> sounds;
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
                videoTrack = t;
                LearnVideo(f, t, &r, stop);
            } else if (t.sound && !haveSound) {
                haveSound = true;
                ++r.soundTracks;
                soundTrack = t;
                sounds.push_back(t);
            } else if (t.sound) {
                if (++r.soundTracks == 2)
                    secondSound = t;
                if (sounds.size() < 64)
                    sounds.push_back(t);
            } else if (!t.video) {
                LearnOtherTrack(f, t, &r);
            }
        }
        // A time code track's one sample, before or after every picture
        // and sound sample of the sample video.
        for (OtherTrack& o : r.otherTracks) {
            if (o.handler != "tmcd" || o.format != "tmcd" || o.samples != 1 || o.timecodeSize != 4 || !haveVideo)
                continue;
            bool before = true, after = true;
            for (const TrackBoxes* track : {&videoTrack, &soundTrack}) {
                if (track == &soundTrack && !haveSound)
                    continue;
                for (const SamplePlace& place : SamplePlaces(f, *track)) {
                    before = before && o.sampleOffset + o.timecodeSize <= place.offset;
                    after = after && place.offset + place.size <= o.sampleOffset;
                }
            }
            o.timecode = before || after;
            o.timecodeFirst = before;
            o.timecodeLast = after && !before;
        }
        // A second AAC track whose frames open with other channel elements
        // than the first's is learned with it: the walk finds the frames of
        // both, and the second's are told apart after. Its rate is the
        // first's, or one whose frames have the same bands (44.1 kHz beside
        // 48 kHz): the frames of both read alike.
        std::vector<SamplePlace> more;
        if (r.soundTracks == 2) {
            ReferenceProfile first, second;
            LearnSound(f, soundTrack, &first);
            LearnSound(f, secondSound, &second);
            bool apart = first.sound == SoundKind::Aac && second.sound == SoundKind::Aac
                         && (first.aacSamplingIndex == second.aacSamplingIndex
                             || (first.aacSamplingIndex >= 0 && first.aacSamplingIndex <= 12
                                 && second.aacSamplingIndex >= 0 && second.aacSamplingIndex <= 12
                                 && kLongBands[first.aacSamplingIndex] == kLongBands[second.aacSamplingIndex]
                                 && kShortBands[first.aacSamplingIndex] == kShortBands[second.aacSamplingIndex]));
            std::array<bool, 64> own{}, other{};
            for (const auto& [track, seen] : {std::make_pair(&soundTrack, &own), std::make_pair(&secondSound, &other)})
                for (const SamplePlace& s : SamplePlaces(f, *track)) {
                    const int e = AacFirstChannelElement(f.data + s.offset, s.size);
                    if (e >= 0)
                        (*seen)[size_t(e)] = true;
                }
            bool any = false;
            for (size_t e = 0; e < 64; ++e) {
                apart = apart && !(own[e] && other[e]);
                any = any || other[e];
            }
            if (apart && any) {
                more = SamplePlaces(f, secondSound);
                r.secondSoundLearned = true;
                r.firstTrackElements = own;
                r.firstTrackFrameLow = first.minSoundFrame;
                r.firstTrackFrameHigh = first.soundFrameHigh;
                r.secondTrackGainLow = second.aacFirstGainLow;
                r.secondTrackGainHigh = second.aacFirstGainHigh;
                r.secondTrackElements = other;
            }
        }
        if (haveSound)
            LearnSound(f, soundTrack, &r, more);
        if (haveVideo && sounds.size() > 1 && sounds.size() == r.soundTracks
            && (r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig))
            LearnPcmTracks(f, videoTrack, sounds, &r);
        // (The frames of two tracks follow no one track's interleave: they
        // are split where a frame's syntax allows.)
        if (haveVideo && r.sound == SoundKind::Aac && more.empty())
            LearnTimeline(f, videoTrack, soundTrack, &r);
        if (r.sound == SoundKind::Aac) {
            const MovieDescription d = DescribeMovie(f, false);
            const CameraSoundEdit camera = CameraSoundEditOf(d);
            // (Runs of pictures as they play: after the empty edit before
            // them, such as a muxer's of a picture's time in a sample cut
            // between two pictures.)
            if (d.movieTimeScale > 0) {
                r.soundStartSeconds =
                    double(std::min<uint64_t>(d.soundEditEmpty, uint64_t(1) << 40)) / d.movieTimeScale;
                if (r.soundChunksFirst)
                    r.chunkSoundShortMost +=
                        double(std::min<uint64_t>(d.videoEditEmpty, uint64_t(1) << 40)) / d.movieTimeScale;
            }
            if (d.soundTimeScale > 0 && r.sampleRate > 0)
                r.soundPriming = uint32_t(std::min<uint64_t>(
                    std::min<uint64_t>(camera.skipped, 1u << 30) * r.sampleRate / d.soundTimeScale, 1u << 16));
        }
        // (PCM too: its sound starts as late in the rebuilt movie, which
        // keeps the sample's edit where nothing tells otherwise.)
        if (r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig) {
            const MovieDescription d = DescribeMovie(f, false);
            if (d.movieTimeScale > 0)
                r.soundStartSeconds =
                    double(std::min<uint64_t>(d.soundEditEmpty, uint64_t(1) << 40)) / d.movieTimeScale;
        }
        // Its first sound: AAC's first frame, PCM's first bytes as they lie
        // (up to 4 KiB), and how long after the first picture they play.
        const bool pcmSound = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
        if (haveVideo && haveSound && (r.sound == SoundKind::Aac || pcmSound)) {
            const MovieDescription d = DescribeMovie(f, false);
            if (d.videoSampleDelta > 0)
                r.firstPictureDecodedAhead = uint32_t(std::min<uint64_t>(
                    (uint64_t(d.videoFirstOffset) + d.videoSampleDelta / 2) / d.videoSampleDelta, 16));
            bool constant = false;
            const uint32_t delta = ConstantDelta(f, videoTrack, &constant);
            r.decodeDelayPictures = constant ? DecodeDelayPictures(f, videoTrack, delta) : -1;
            const std::vector<SamplePlace> frames = SamplePlaces(f, soundTrack);
            uint64_t bytes = frames.empty() ? 0 : frames.front().size;
            for (size_t i = 1; pcmSound && i < frames.size() && bytes < (4u << 10)
                               && frames[i].offset == frames.front().offset + bytes;
                 ++i)
                bytes += frames[i].size;
            if (pcmSound)
                bytes = std::min<uint64_t>(bytes, 4u << 10);
            if (bytes > 0 && bytes <= (8u << 10) && d.movieTimeScale > 0 && d.soundTimeScale > 0
                && d.videoTimeScale > 0) {
                r.firstSoundFrame = f.bytes(frames.front().offset, bytes);
                const auto seconds = [](uint64_t ticks, uint32_t scale) {
                    return double(std::min<uint64_t>(ticks, uint64_t(1) << 40)) / scale;
                };
                r.firstSoundAfterPicture =
                    seconds(d.soundEditEmpty, d.movieTimeScale) - seconds(d.soundEditStart, d.soundTimeScale)
                    - seconds(d.videoEditEmpty, d.movieTimeScale)
                    + (seconds(d.videoEditStart, d.videoTimeScale) - seconds(d.videoFirstOffset, d.videoTimeScale));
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
