#include "video_repair/engine/MovieDescription.h"

#include "video_repair/engine/mp4/Mp4Box.h"

namespace video_engine {

namespace {

const int kMaxDepth = 8;

using Box = Mp4Box;

struct Track {
    bool video = false, sound = false;
    uint32_t width = 0, height = 0, timeScale = 0;
    uint32_t sttsDelta = 0, entryWord30 = 0;
    uint64_t editStart = 0;
    bool ctts = false;
    uint32_t ctts1 = 0;
    uint64_t ctts2 = 0, ctts3 = 0;
    QByteArray stsd;
    QList<QByteArray> formats;
};

void Walk(const ByteView& f, uint64_t from, uint64_t end, int depth, Track* track)
{
    Box b;
    for (uint64_t p = from; depth < kMaxDepth && Mp4BoxAt(f, p, end, &b); p = b.end) {
        if (b.type == "mdia" || b.type == "minf" || b.type == "stbl" || b.type == "edts") {
            Walk(f, b.body, b.end, depth + 1, track);
        } else if (b.type == "elst" && f.has(b.body, 8)) {
            // The first edit that is not empty (media time -1).
            const bool v1 = f.data[b.body] == 1;
            const uint64_t size = v1 ? 20 : 12, count = f.be32(b.body + 4);
            for (uint64_t i = 0, at = b.body + 8; i < count && at + size <= b.end; ++i, at += size) {
                const int64_t time = v1 ? int64_t(uint64_t(f.be32(at + 8)) << 32 | f.be32(at + 12))
                                        : int64_t(int32_t(f.be32(at + 4)));
                if (time == -1)
                    continue;
                track->editStart = time > 0 ? uint64_t(time) : 0;
                break;
            }
        } else if (b.type == "tkhd" && f.has(b.body, 1)) {
            const uint64_t at = b.body + (f.data[b.body] == 1 ? 88 : 76);
            if (at + 8 <= b.end) {
                track->width = f.be32(at) >> 16;
                track->height = f.be32(at + 4) >> 16;
            }
        } else if (b.type == "mdhd" && f.has(b.body, 1)) {
            const uint64_t at = b.body + (f.data[b.body] == 1 ? 20 : 12);
            if (at + 4 <= b.end)
                track->timeScale = f.be32(at);
        } else if (b.type == "hdlr" && b.body + 12 <= b.end) {
            // QuickTime's data handler in "minf" names no media kind: only
            // a media handler decides.
            track->video = track->video || f.matches(b.body + 8, "vide");
            track->sound = track->sound || f.matches(b.body + 8, "soun");
        } else if (b.type == "stsd" && b.body + 8 <= b.end) {
            track->stsd = f.bytes(b.start, b.end - b.start);
            Box entry;
            for (uint64_t q = b.body + 8; Mp4BoxAt(f, q, b.end, &entry); q = entry.end) {
                if (track->formats.isEmpty() && entry.start + 34 <= entry.end)
                    track->entryWord30 = f.be32(entry.start + 30);
                track->formats.append(entry.type);
            }
        } else if (b.type == "stts" && b.body + 16 <= b.end && f.be32(b.body + 4) > 0) {
            track->sttsDelta = f.be32(b.body + 12);
        } else if (b.type == "ctts" && b.body + 8 <= b.end) {
            // Entries of (sample count, offset) after the version and the count.
            const uint64_t count = f.be32(b.body + 4);
            const uint64_t entries = b.body + 8;
            const auto fits = [&](uint64_t i) { return i < count && entries + 8 * (i + 1) <= b.end; };
            if (count > 1 && fits(1)) {
                track->ctts = true;
                track->ctts1 = f.be32(entries + 4);
                track->ctts2 = f.be32(entries + 12);
                const uint32_t secondCount = f.be32(entries + 8);
                if (secondCount == 2)
                    track->ctts3 = track->ctts2;
                else if (secondCount == 1 && fits(2))
                    track->ctts3 = f.be32(entries + 20);
            }
        }
    }
}

} // namespace

MovieDescription DescribeMovie(const ByteView& f, bool is3gp)
{
    MovieDescription d;
    Box top;
    for (uint64_t p = 0; Mp4BoxAt(f, p, f.size, &top); p = top.end) {
        if (top.type != "moov")
            continue;
        Box b;
        for (uint64_t q = top.body; Mp4BoxAt(f, q, top.end, &b); q = b.end) {
            if (b.type == "mvhd")
                d.found = true;
            if (b.type != "trak")
                continue;
            Track t;
            Walk(f, b.body, b.end, 1, &t);
            if (t.video && d.videoSampleDescription.isEmpty()) {
                d.frameWidth = t.width;
                d.frameHeight = t.height;
                d.videoTimeScale = t.timeScale;
                d.videoSampleDescription = t.stsd;
                d.videoSampleDelta = t.sttsDelta;
                d.compositionOffsets = t.ctts;
                d.cttsOffset1 = t.ctts1;
                d.cttsOffset2 = t.ctts2;
                d.cttsOffset3 = t.ctts3;
                for (const QByteArray& fmt : t.formats) {
                    d.jpegVideo = d.jpegVideo || fmt == "jpeg";
                    d.proResVideo = d.proResVideo || fmt == "apch" || fmt == "apcn" || fmt == "apcs" || fmt == "apco"
                                    || fmt == "ap4h";
                    d.hevcVideo = d.hevcVideo || fmt == "hvc1" || fmt == "hev1";
                    d.mpeg4Video3gp = d.mpeg4Video3gp || (is3gp && (fmt == "mp4v" || fmt == "es26"));
                }
            } else if (t.sound && d.soundSampleDescription.isEmpty()) {
                d.hasSound = true;
                d.soundTimeScale = t.timeScale;
                d.soundSampleDescription = t.stsd;
                d.soundSampleDelta = t.entryWord30;
                d.soundFrameDuration = t.sttsDelta;
                d.soundEditStart = t.editStart;
                for (const QByteArray& fmt : t.formats) {
                    d.twosAudio = d.twosAudio || fmt == "twos";
                    d.sowtAudio = d.sowtAudio || fmt == "sowt";
                    d.lpcmAudio = d.lpcmAudio || fmt == "lpcm";
                }
            }
        }
        break;
    }
    // LPCM sound with HEVC video has a rebuild of its own.
    if (d.lpcmAudio && d.hevcVideo) {
        d.lpcmHevc = true;
        d.hevcVideo = false;
    }
    return d;
}

} // namespace video_engine
