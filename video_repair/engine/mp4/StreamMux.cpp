#include "video_repair/engine/mp4/StreamMux.h"

#include "video_repair/engine/mp4/Mp4Box.h"
#include "video_repair/engine/mp4/PictureOrder.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace video_engine {

namespace {

// Matroska element writing: IDs as their bytes, sizes as 8-byte numbers.
void Id(QByteArray& b, uint32_t id)
{
    int shift = 24;
    while (shift > 0 && ((id >> shift) & 0xff) == 0)
        shift -= 8;
    for (; shift >= 0; shift -= 8)
        b.append(char((id >> shift) & 0xff));
}

void Size(QByteArray& b, uint64_t size)
{
    b.append(char(0x01));
    for (int shift = 48; shift >= 0; shift -= 8)
        b.append(char((size >> shift) & 0xff));
}

void Element(QByteArray& b, uint32_t id, const QByteArray& body)
{
    Id(b, id);
    Size(b, uint64_t(body.size()));
    b.append(body);
}

void Uint(QByteArray& b, uint32_t id, uint64_t v)
{
    QByteArray body;
    for (int shift = 56; shift >= 0; shift -= 8)
        body.append(char((v >> shift) & 0xff));
    Element(b, id, body);
}

void Float(QByteArray& b, uint32_t id, double v)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    QByteArray body;
    for (int shift = 56; shift >= 0; shift -= 8)
        body.append(char((bits >> shift) & 0xff));
    Element(b, id, body);
}

const uint64_t kTickNs = 1000; // time stamps in microseconds

struct Block {
    uint64_t offset = 0; // in the damaged file: blocks go out in file order
    int track = 1;
    int64_t time = 0; // microseconds
    bool key = false;
    // The unit's bytes: the pieces of the damaged file that make it.
    uint32_t first = 0, count = 0; // into the NAL unit list, or one sound piece
};

bool IsKeyNal(const ReferenceProfile& r, const unsigned char* h)
{
    if (r.video == VideoKind::H264)
        return (h[0] & 0x1f) == 5;
    const int type = (h[0] >> 1) & 0x3f;
    return type >= 16 && type <= 23;
}

// AAC whose sample's edit list leaves the encoder's delay out: the work
// file holds every time that much later (Matroska times cannot be
// negative), and the remux moves them back, so that the delay's frames
// come before 0 and the movie's edit list leaves them out as the sample's
// does. In microseconds; 0 for other sound.
int64_t SoundLeadMicroseconds(const ReferenceProfile& r)
{
    if (r.sound != SoundKind::Aac || r.soundPriming == 0 || r.sampleRate == 0)
        return 0;
    return int64_t((uint64_t(r.soundPriming) * 1000000u + r.sampleRate / 2) / r.sampleRate);
}

} // namespace

FrameRate SampleFrameRate(const ReferenceProfile& r)
{
    if (r.videoTimeScale > 0 && r.videoSampleDelta > 0)
        return {r.videoTimeScale, r.videoSampleDelta};
    if (r.videoSampleCount > 0 && r.movieTimeScale > 0 && r.movieDuration >= r.movieTimeScale)
        return {uint32_t(uint64_t(r.videoSampleCount) * r.movieTimeScale / r.movieDuration), 1};
    return {r.video == VideoKind::Hevc ? 25u : 30u, 1};
}

bool WriteStreamsFile(const ByteView& f, const ExtractedStreams& s, const ReferenceProfile& r, QIODevice& out,
                      MuxCounts* counts, QString* reason, const std::atomic<bool>* stop)
{
    MemoryWindowSource source(f);
    return WriteStreamsFile(source, s, r, out, counts, reason, stop);
}

bool WriteStreamsFile(WindowedSource& f, const ExtractedStreams& s, const ReferenceProfile& r, QIODevice& out,
                      MuxCounts* counts, QString* reason, const std::atomic<bool>* stop)
{
    *counts = MuxCounts();
    // Access units in decode order, and their presentation places.
    PictureOrder order(r.video, r.parameterSets);
    std::vector<Block> video;
    for (uint32_t i = 0; i < s.nalUnits.size(); ++i) {
        if ((i & 0xfff) == 0xfff && stop && *stop) {
            *reason = QStringLiteral("stopped");
            return false;
        }
        const FoundPiece& p = s.nalUnits[i];
        // The syntax read lies in a unit's first bytes.
        const uint64_t head = p.length > 4 ? std::min<uint64_t>(p.length - 4, 512) : 0;
        const ByteView w = f.window(p.offset + 4, head);
        if (w.size != head) {
            *reason = QStringLiteral("the damaged file cannot be read at byte %1").arg(p.offset);
            return false;
        }
        const unsigned char* nal = w.data;
        if (order.Add(nal, head) || video.empty()) {
            Block b;
            b.offset = p.offset;
            b.first = i;
            video.push_back(b);
        }
        video.back().count++;
        video.back().key = video.back().key || (head > 0 && IsKeyNal(r, nal));
    }
    if (video.empty()) {
        *reason = QStringLiteral("no video data was found");
        return false;
    }
    // A stream must begin with a picture that needs no other: the units before
    // the first key picture (the rest of a cut group) are left out.
    size_t firstKey = 0;
    while (firstKey < video.size() && !video[firstKey].key)
        ++firstKey;
    if (firstKey == video.size()) {
        // Units of another codec can pass for this one's here and there; with
        // no key picture among them there is no video of the sample's kind.
        *reason = QStringLiteral("no %1 video like the reference video's was found in the damaged file "
                                 "(no key picture among the units found)")
                      .arg(r.video == VideoKind::H264 ? QStringLiteral("H.264") : QStringLiteral("HEVC"));
        return false;
    }
    // The first picture shown is shown at 0, as the sound's first sample
    // played is (after the encoder's delay, see SoundLeadMicroseconds): the
    // remux gives the pictures decoded before it negative decode times (an
    // edit list), as the camera's own movie does.
    const std::vector<uint32_t> place = order.PresentationIndex(nullptr);
    const int64_t lead = SoundLeadMicroseconds(r);
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    const bool aac = r.sound == SoundKind::Aac;
    const uint64_t frameBytes = std::max<uint64_t>(1, uint64_t(std::max<uint32_t>(1, r.channels))
                                                          * std::max<uint32_t>(8, r.bitsPerSample) / 8);
    const bool withSound = (aac || pcm) && r.sampleRate > 0 && !s.sound.empty();
    const FrameRate rate = SampleFrameRate(r);
    const auto frameTime = [&](uint64_t index) {
        return int64_t((index * rate.den * 1000000ull + rate.num / 2) / rate.num);
    };
    // Pictures lost before the first key picture kept (a damaged head): the
    // sound stored before it is theirs, and the pictures kept start in step
    // with it: as many pictures on as the sample's interleaving puts before
    // that many AAC frames, else where that sound ends.
    int64_t videoStart = lead;
    if (firstKey > 0 && withSound) {
        uint64_t before = 0;
        for (const FoundPiece& piece : s.sound)
            if (piece.offset < video[firstKey].offset)
                before += aac ? 1024 : piece.length / frameBytes;
        if (aac && r.soundTimeline && r.timelineVideoStep > 0) {
            const int64_t frames = int64_t(before / 1024);
            const int64_t pictures = (frames * r.timelineSoundStep - r.timelineShift) / r.timelineVideoStep;
            videoStart = lead + frameTime(uint64_t(std::max<int64_t>(0, pictures)));
        } else {
            videoStart = std::max<int64_t>(lead, int64_t(before * 1000000ull / r.sampleRate));
        }
    }
    std::vector<Block> blocks;
    const uint32_t firstPlace = firstKey < place.size() ? place[firstKey] : 0;
    for (size_t i = firstKey; i < video.size() && i < place.size(); ++i) {
        Block b = video[i];
        // Pictures shown before the first key picture belong to the group cut off.
        if (place[i] < place[firstKey])
            continue;
        b.time = frameTime(uint64_t(place[i] - firstPlace)) + videoStart;
        blocks.push_back(b);
        counts->accessUnits++;
        counts->keyFrames += b.key ? 1 : 0;
    }
    if (withSound) {
        uint64_t samples = 0;
        for (uint32_t i = 0; i < s.sound.size(); ++i) {
            Block b;
            b.offset = s.sound[i].offset;
            b.track = 2;
            b.first = i;
            b.count = 1;
            b.key = true;
            b.time = int64_t(samples * 1000000ull / r.sampleRate);
            samples += aac ? 1024 : s.sound[i].length / frameBytes;
            blocks.push_back(b);
            counts->soundFrames++;
            counts->soundBytes += s.sound[i].length;
        }
    }
    std::stable_sort(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) { return a.offset < b.offset; });

    QByteArray head;
    {
        QByteArray ebml;
        Uint(ebml, 0x4286, 1);
        Uint(ebml, 0x42F7, 1);
        Uint(ebml, 0x42F2, 4);
        Uint(ebml, 0x42F3, 8);
        Element(ebml, 0x4282, "matroska");
        Uint(ebml, 0x4287, 4);
        Uint(ebml, 0x4285, 2);
        Element(head, 0x1A45DFA3, ebml);
    }
    Id(head, 0x18538067);
    head.append("\x01\xff\xff\xff\xff\xff\xff\xff", 8); // the segment's size is not known
    {
        QByteArray info;
        Uint(info, 0x2AD7B1, kTickNs);
        Element(info, 0x4D80, "Corvidane");
        Element(info, 0x5741, "Corvidane");
        Element(head, 0x1549A966, info);
    }
    {
        QByteArray tracks;
        QByteArray v;
        Uint(v, 0xD7, 1);
        Uint(v, 0x73C5, 1);
        Uint(v, 0x83, 1);
        Uint(v, 0x9C, 0);
        Element(v, 0x86, r.video == VideoKind::H264 ? "V_MPEG4/ISO/AVC" : "V_MPEGH/ISO/HEVC");
        Element(v, 0x63A2, r.codecConfig);
        Uint(v, 0x23E383, uint64_t(rate.den) * 1000000000ull / rate.num);
        QByteArray pic;
        Uint(pic, 0xB0, r.width);
        Uint(pic, 0xBA, r.height);
        Element(v, 0xE0, pic);
        Element(tracks, 0xAE, v);
        if (counts->soundFrames > 0) {
            QByteArray a;
            Uint(a, 0xD7, 2);
            Uint(a, 0x73C5, 2);
            Uint(a, 0x83, 2);
            Uint(a, 0x9C, 0);
            if (aac) {
                Element(a, 0x86, "A_AAC");
                Element(a, 0x63A2, r.audioConfig);
            } else {
                Element(a, 0x86, r.sound == SoundKind::PcmBig ? "A_PCM/INT/BIG" : "A_PCM/INT/LIT");
            }
            QByteArray au;
            Float(au, 0xB5, double(r.sampleRate));
            Uint(au, 0x9F, std::max<uint32_t>(1, r.channels));
            if (pcm)
                Uint(au, 0x6264, std::max<uint32_t>(8, r.bitsPerSample));
            Element(a, 0xE1, au);
            Element(tracks, 0xAE, a);
        }
        Element(head, 0x1654AE6B, tracks);
    }
    if (out.write(head) != head.size()) {
        *reason = QStringLiteral("the work folder cannot be written");
        return false;
    }
    // One cluster per stretch of 30 ms of time stamps (block times are
    // 16-bit offsets from their cluster's).
    // The blocks are written straight into their cluster, the cluster
    // straight after its header: each byte of media is copied once here.
    QByteArray cluster;
    cluster.reserve(9 << 20);
    int64_t clusterTime = 0;
    bool open = false;
    const auto flush = [&]() {
        if (!open)
            return true;
        QByteArray c;
        Id(c, 0x1F43B675);
        Size(c, uint64_t(cluster.size()));
        open = false;
        const bool ok = out.write(c) == c.size() && out.write(cluster) == cluster.size();
        cluster.resize(0);
        return ok;
    };
    uint64_t written = 0;
    for (const Block& b : blocks) {
        if ((++written & 0xff) == 0 && stop && *stop) {
            *reason = QStringLiteral("stopped");
            return false;
        }
        if (!open || b.time - clusterTime > 30000 || b.time - clusterTime < -30000) {
            if (!flush()) {
                *reason = QStringLiteral("the work folder cannot be written");
                return false;
            }
            clusterTime = b.time;
            open = true;
            Uint(cluster, 0xE7, uint64_t(clusterTime));
        }
        uint64_t bodySize = 4;
        if (b.track == 1) {
            for (uint32_t i = b.first; i < b.first + b.count; ++i)
                bodySize += s.nalUnits[i].length;
        } else {
            bodySize += s.sound[b.first].length;
        }
        Id(cluster, 0xA3);
        Size(cluster, bodySize);
        cluster.append(char(0x80 | b.track));
        const int16_t rel = int16_t(b.time - clusterTime);
        cluster.append(char((uint16_t(rel) >> 8) & 0xff));
        cluster.append(char(uint16_t(rel) & 0xff));
        cluster.append(char(b.key ? 0x80 : 0x00));
        bool read = true;
        if (b.track == 1) {
            for (uint32_t i = b.first; i < b.first + b.count && read; ++i)
                read = AppendSourceBytes(f, s.nalUnits[i].offset, s.nalUnits[i].length, &cluster);
        } else {
            read = AppendSourceBytes(f, s.sound[b.first].offset, s.sound[b.first].length, &cluster);
        }
        if (!read) {
            *reason = QStringLiteral("the damaged file cannot be read at byte %1").arg(b.offset);
            return false;
        }
        if (cluster.size() > (8 << 20) && !flush()) {
            *reason = QStringLiteral("the work folder cannot be written");
            return false;
        }
    }
    if (!flush()) {
        *reason = QStringLiteral("the work folder cannot be written");
        return false;
    }
    return true;
}

QStringList RemuxArguments(const QString& streamsFile, const QString& output, const ReferenceProfile& r)
{
    const QString suffix = QFileInfo(output).suffix().toLower();
    QString format = QStringLiteral("mov");
    const bool pcm = r.sound == SoundKind::PcmLittle || r.sound == SoundKind::PcmBig;
    if (!pcm && (suffix == QLatin1String("mp4") || suffix == QLatin1String("m4v")))
        format = QStringLiteral("mp4");
    else if (!pcm && (suffix == QLatin1String("3gp") || suffix == QLatin1String("3g2")))
        format = QStringLiteral("3gp");
    // Sound stored before the first picture kept (the pictures before it
    // lost with a damaged head) delays the video in the work file: ffmpeg
    // looks further into it for the pictures' decode order.
    QStringList args{QStringLiteral("-analyzeduration"), QStringLiteral("100M"),
                     QStringLiteral("-probesize"), QStringLiteral("100M"),
                     QStringLiteral("-i"),   QStringLiteral("file:") + streamsFile,
                     QStringLiteral("-map"), QStringLiteral("0"),
                     QStringLiteral("-c"),   QStringLiteral("copy")};
    // The sample entry's own code ("hvc1" or "hev1", "avc1" or "avc3").
    if (!r.videoFormat.isEmpty())
        args << QStringLiteral("-tag:v") << QString::fromLatin1(r.videoFormat);
    if (r.videoTimeScale > 0)
        args << QStringLiteral("-video_track_timescale") << QString::number(r.videoTimeScale);
    if (const int64_t lead = SoundLeadMicroseconds(r))
        args << QStringLiteral("-output_ts_offset") << QStringLiteral("-%1us").arg(lead);
    // The movie box after the media data, as the camera writes it: moving it
    // first would read and write the whole movie once more.
    args << QStringLiteral("-f") << format << QStringLiteral("file:") + output;
    return args;
}

} // namespace video_engine
