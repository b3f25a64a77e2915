/*
 * Reads the "moov" box of an MP4 or QuickTime file into a flat description and draws conclusions
 * from it. DescribeMovie hands each "trak" to Walk, which gathers the nested boxes in a Track, and
 * then copies the figures of the first video and the first sound track into the result. From such
 * a description CameraSoundEditOf works out how the sound is shifted, and TracksNotRebuilt
 * compares two of them to word what a rebuilt file lacks. Sizes and counts come from the file
 * itself, so they are checked against the end of the enclosing box before the bytes are read.
 */
#include "video_repair/engine/MovieDescription.h"

#include "video_repair/engine/mp4/Mp4Box.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace video_engine {

namespace {

// Bounds the recursion on a file that nests containers without end. The regular path from "trak"
// through "mdia" and "minf" to the tables in "stbl" reaches depth 4.
const int kMaxDepth = 8;

using Box = Mp4Box;

// What Walk gathers from one "trak"; a field stays zero or empty when its box is missing. Times
// are in the track's own scale, except editEmpty, which is in the movie's.
struct Track {
    bool video = false, sound = false;
    uint32_t width = 0, height = 0, timeScale = 0;
    uint32_t sttsDelta = 0, entryWord30 = 0;
    uint32_t pictureDelta = 0; // see PictureDelta
    uint64_t editStart = 0, editEmpty = 0;
    uint32_t firstOffset = 0; // the first sample's composition offset
    bool ctts = false;
    uint32_t ctts1 = 0;
    uint64_t ctts2 = 0, ctts3 = 0;
    QByteArray stsd;
    QList<QByteArray> formats;
    QByteArray handler; // the first handler met: the media's (the data handler of "minf" comes after it)
    uint32_t id = 0;
    QByteArray display;              // see MovieDescription::videoDisplay
    QByteArray mediaHeader;          // see MovieDescription::TrackEntry
    QVector<uint32_t> chapterTracks; // the tracks its "chap" reference names
};

// Adds what lies between from and end to the track and calls itself for containers. It stops at
// the first place where no box can be read and keeps what it has by then. Handler and mediaHeader
// keep the first box met, while figures such as the time scale take the last.
void Walk(const ByteView& f, uint64_t from, uint64_t end, int depth, Track* track)
{
    Box b;
    for (uint64_t p = from; depth < kMaxDepth && Mp4BoxAt(f, p, end, &b); p = b.end) {
        if (b.type == "mdia" || b.type == "minf" || b.type == "stbl" || b.type == "edts") {
            Walk(f, b.body, b.end, depth + 1, track);
        } else if (b.type == "elst" && f.has(b.body, 8)) {
            // The first edit that is not empty (media time -1).
            const bool v1 = f.data[b.body] == 1;
            // An entry holds duration, media time and rate: 8 + 8 + 4 bytes in version 1, 4 + 4 +
            // 4 in version 0. The loop also ends at the end of the box, whatever count says.
            const uint64_t size = v1 ? 20 : 12, count = f.be32(b.body + 4);
            for (uint64_t i = 0, at = b.body + 8; i < count && at + size <= b.end; ++i, at += size) {
                // The 32-bit time goes through int32_t to keep its sign: 0xffffffff must become
                // -1, not 4294967295, or an empty edit would pass for a start.
                const int64_t time = v1 ? int64_t(uint64_t(f.be32(at + 8)) << 32 | f.be32(at + 12))
                                        : int64_t(int32_t(f.be32(at + 4)));
                if (time == -1) {
                    const uint64_t length = v1 ? uint64_t(f.be32(at)) << 32 | f.be32(at + 4) : f.be32(at);
                    // Several empty edits add up. The cap keeps the later multiplication by
                    // 1,000,000 within 64 bits: 2^40 times a million is about 1.1e18.
                    track->editEmpty = std::min<uint64_t>(track->editEmpty + length, uint64_t(1) << 40);
                    continue;
                }
                track->editStart = time > 0 ? uint64_t(time) : 0;
                break;
            }
        } else if ((b.type == "vmhd" || b.type == "smhd" || b.type == "gmhd" || b.type == "nmhd" || b.type == "hmhd"
                    || b.type == "sthd")
                   && track->mediaHeader.isEmpty()) {
            track->mediaHeader = f.bytes(b.start, b.end - b.start);
        } else if (b.type == "tkhd" && f.has(b.body, 1)) {
            const bool v1 = f.data[b.body] == 1;
            // Width and height close the box, 12 bytes later in version 1, whose two dates and
            // duration take 8 bytes each instead of 4. Both are 16.16 fixed point: 0x07800000 >>
            // 16 gives 1920.
            const uint64_t at = b.body + (v1 ? 88 : 76);
            if (at + 8 <= b.end) {
                track->width = f.be32(at) >> 16;
                track->height = f.be32(at + 4) >> 16;
                track->display = f.bytes(at + 8 - kTrackDisplayBytes, kTrackDisplayBytes);
            }
            if (b.body + (v1 ? 24 : 16) <= b.end)
                track->id = f.be32(b.body + (v1 ? 20 : 12));
        } else if (b.type == "tref") {
            Box r;
            // Each child of "tref" is a list of 4-byte track numbers, so a "chap" body of 8 bytes
            // names two tracks.
            for (uint64_t q = b.body; Mp4BoxAt(f, q, b.end, &r); q = r.end)
                for (uint64_t at = r.body; r.type == "chap" && at + 4 <= r.end; at += 4)
                    track->chapterTracks.append(f.be32(at));
        } else if (b.type == "mdhd" && f.has(b.body, 1)) {
            // The time scale follows the version word and two dates: 4 + 4 + 4 bytes, or 4 + 8 + 8
            // in version 1.
            const uint64_t at = b.body + (f.data[b.body] == 1 ? 20 : 12);
            if (at + 4 <= b.end)
                track->timeScale = f.be32(at);
        } else if (b.type == "hdlr" && b.body + 12 <= b.end) {
            // QuickTime's data handler in "minf" names no media kind: only
            // a media handler decides.
            if (track->handler.isEmpty())
                track->handler = f.bytes(b.body + 8, 4);
            track->video = track->video || f.matches(b.body + 8, "vide");
            track->sound = track->sound || f.matches(b.body + 8, "soun");
        } else if (b.type == "stsd" && b.body + 8 <= b.end) {
            track->stsd = f.bytes(b.start, b.end - b.start);
            Box entry;
            // Entries are followed by their own sizes up to the end of the box; the count stored
            // before them is not used.
            for (uint64_t q = b.body + 8; Mp4BoxAt(f, q, b.end, &entry); q = entry.end) {
                // In a sound entry these four bytes hold the packet size, normally 0, and the
                // whole part of the sample rate, so 48 kHz reads as 48000.
                if (track->formats.isEmpty() && entry.start + 34 <= entry.end)
                    track->entryWord30 = f.be32(entry.start + 30);
                track->formats.append(entry.type);
            }
        } else if (b.type == "stts" && b.body + 16 <= b.end && f.be32(b.body + 4) > 0) {
            // This is the duration in the first entry alone, which serves as the sound's frame
            // length; pictures use the median over the whole table.
            track->sttsDelta = f.be32(b.body + 12);
            track->pictureDelta = PictureDelta(f, b.body, b.end);
        } else if (b.type == "ctts" && b.body + 8 <= b.end) {
            // Entries of (sample count, offset) after the version and the count.
            const uint64_t count = f.be32(b.body + 4);
            const uint64_t entries = b.body + 8;
            const auto fits = [&](uint64_t i) { return i < count && entries + 8 * (i + 1) <= b.end; };
            if (fits(0))
                track->firstOffset = f.be32(entries + 4);
            // A single entry means one constant offset, which firstOffset already holds. With
            // more, ctts2 and ctts3 are the offsets of the two samples after the first entry's:
            // entries (1, 1000), (1, 2500), (1, 500) give 1000, 2500 and 500, while (1, 1000), (2,
            // 2500) give 2500 twice. A second entry of more than two samples leaves ctts3 at 0.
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

// Returns the median sample duration of an "stts" box whose content starts at body, so that a few
// odd durations do not shift it: 15 samples of 1001 and one of 5000 give 1001, where the mean
// would be about 1251. The optional stray is set when no single duration covers half of the
// samples.
uint32_t PictureDelta(const ByteView& f, uint64_t body, uint64_t end, bool* stray)
{
    if (stray)
        *stray = false;
    if (body + 8 > end || end > f.size)
        return 0;
    // A damaged count is cut to the entries that fit: 1,000 listed with 80 bytes left gives 10.
    // The limit of 2^20 below bounds memory and time.
    const uint64_t listed = std::min<uint64_t>(f.be32(body + 4), (end - body - 8) / 8);
    std::vector<std::pair<uint32_t, uint64_t>> runs; // (delta, samples)
    runs.reserve(size_t(std::min<uint64_t>(listed, 1u << 20)));
    uint64_t samples = 0;
    for (uint64_t i = 0; i < listed && i < (1u << 20); ++i) {
        const uint32_t count = f.be32(body + 8 + 8 * i), delta = f.be32(body + 12 + 8 * i);
        if (count == 0 || delta == 0)
            continue;
        runs.push_back({delta, count});
        samples += count;
    }
    // With no usable entry the first duration is returned as it stands, which may be 0.
    if (runs.empty())
        return listed > 0 ? f.be32(body + 12) : 0;
    // Sorting by duration serves both steps below: equal durations become neighbours that can be
    // summed, and the running total finds the median.
    std::sort(runs.begin(), runs.end());
    // Durations 1000, 1001 and 1002 with 20 samples each give most = 20, and 40 < 60 sets stray; a
    // duration with exactly half of the samples does not.
    if (stray) {
        uint64_t most = 0;
        for (size_t i = 0, j = 0; i < runs.size(); i = j) {
            uint64_t same = 0;
            for (j = i; j < runs.size() && runs[j].first == runs[i].first; ++j)
                same += runs[j].second;
            most = std::max(most, same);
        }
        *stray = most * 2 < samples;
    }
    uint64_t seen = 0;
    for (const auto& r : runs)
        if ((seen += r.second) * 2 >= samples)
            return r.first;
    // The loop returns by the last run at the latest, since seen then equals samples.
    return runs.back().first;
}

// Only the first "moov" is read. is3gp matters for the mpeg4Video3gp mark alone.
MovieDescription DescribeMovie(const ByteView& f, bool is3gp)
{
    MovieDescription d;
    // ids runs parallel to d.tracks, one number for each track, so both must be appended together.
    QVector<uint32_t> ids, chapterTracks;
    Box top;
    for (uint64_t p = 0; Mp4BoxAt(f, p, f.size, &top); p = top.end) {
        if (top.type != "moov")
            continue;
        Box b;
        for (uint64_t q = top.body; Mp4BoxAt(f, q, top.end, &b); q = b.end) {
            // found depends on this box: a "moov" without it still has its tracks listed.
            if (b.type == "mvhd") {
                d.found = true;
                const uint64_t at = b.body + (f.has(b.body, 1) && f.data[b.body] == 1 ? 20 : 12);
                if (at + 4 <= b.end)
                    d.movieTimeScale = f.be32(at);
            }
            if (b.type != "trak")
                continue;
            Track t;
            Walk(f, b.body, b.end, 1, &t);
            d.tracks.append({t.video   ? QByteArray("vide")
                             : t.sound ? QByteArray("soun")
                                       : t.handler,
                             t.stsd, false, t.timeScale, t.display, t.mediaHeader});
            ids.append(t.id);
            chapterTracks += t.chapterTracks;
            // A video track without a sample description does not close the search: the next video
            // track overwrites its figures. Sound follows the same rule below.
            if (t.video && d.videoSampleDescription.isEmpty()) {
                d.videoDisplay = t.display;
                d.frameWidth = t.width;
                d.frameHeight = t.height;
                d.videoTimeScale = t.timeScale;
                d.videoSampleDescription = t.stsd;
                d.videoSampleDelta = t.pictureDelta;
                d.compositionOffsets = t.ctts;
                d.cttsOffset1 = t.ctts1;
                d.cttsOffset2 = t.ctts2;
                d.cttsOffset3 = t.ctts3;
                d.videoEditStart = t.editStart;
                d.videoEditEmpty = t.editEmpty;
                d.videoFirstOffset = t.firstOffset;
                for (const QByteArray& fmt : t.formats) {
                    d.jpegVideo = d.jpegVideo || fmt == "jpeg";
                    d.proResVideo = d.proResVideo || fmt == "apch" || fmt == "apcn" || fmt == "apcs" || fmt == "apco"
                                    || fmt == "ap4h";
                    d.hevcVideo = d.hevcVideo || fmt == "hvc1" || fmt == "hev1";
                    d.mpeg4Video3gp = d.mpeg4Video3gp || (is3gp && (fmt == "mp4v" || fmt == "es26"));
                }
            } else if (t.sound && d.soundSampleDescription.isEmpty()) {
                d.hasSound = true;
                d.soundDisplay = t.display;
                d.soundTimeScale = t.timeScale;
                d.soundSampleDescription = t.stsd;
                // Despite the field's name this is the word from the sound entry; the duration
                // from "stts" goes to soundFrameDuration.
                d.soundSampleDelta = t.entryWord30;
                d.soundFrameDuration = t.sttsDelta;
                d.soundEditStart = t.editStart;
                d.soundEditEmpty = t.editEmpty;
                for (const QByteArray& fmt : t.formats) {
                    d.twosAudio = d.twosAudio || fmt == "twos";
                    d.sowtAudio = d.sowtAudio || fmt == "sowt";
                    // Integer PCM whose sample size its entry gives (24 or 32 bits too).
                    d.lpcmAudio = d.lpcmAudio || fmt == "lpcm" || fmt == "in24" || fmt == "in32";
                }
            }
        }
        break;
    }
    // Done after the loop because a "chap" reference may name a track that comes later in the
    // file. Number 0 stands for a track whose header gave none and never matches.
    for (int i = 0; i < d.tracks.size(); ++i)
        d.tracks[i].chapters = ids[i] != 0 && chapterTracks.contains(ids[i]);
    // LPCM sound with HEVC video has a rebuild of its own.
    if (d.lpcmAudio && d.hevcVideo) {
        // From here on hevcVideo is false although the video is HEVC, so code that asks for HEVC
        // in general must test both marks.
        d.lpcmHevc = true;
        d.hevcVideo = false;
    }
    return d;
}

// Without sound or its time scale the result keeps its defaults. For PCM only the start is filled
// in, as it has no encoder delay to skip.
CameraSoundEdit CameraSoundEditOf(const MovieDescription& d)
{
    CameraSoundEdit e;
    if (!d.hasSound || d.soundTimeScale == 0)
        return e;
    // An empty edit of 500 ticks at a movie time scale of 1000 gives 500,000 microseconds.
    if (d.movieTimeScale > 0)
        e.startMicroseconds = d.soundEditEmpty * 1000000u / d.movieTimeScale; // (at most 2^40 ticks)
    if (d.twosAudio || d.sowtAudio || d.lpcmAudio)
        return e;
    // The video's edit starts at its first picture shown (the first one
    // decoded, a key picture, at its composition offset, to the tick): one
    // that starts later, even by less than a picture, was cut there by a
    // stream copy that kept the key picture before the cut. A movie cut at
    // a key picture starts there, but its sound edit then skips what the
    // cut left of the sound before it: more than any encoder's delay (two
    // frames and a sixteenth, Apple's 2,112 samples beside frames of
    // 1,024), so it is a cut too. A cut's sound edit tells nothing of the
    // encoder's delay (it may skip less than a frame, the part of the
    // frame before the cut): the delay is taken as one frame. (A sound edit
    // that leaves out nothing, as a rebuild describes sound that starts
    // with its first frame, leaves out none.)
    const uint64_t frame = d.soundFrameDuration ? d.soundFrameDuration : 1024;
    // With frames of 1,024 the limit is 2048 + 64 = 2112: a sound edit at 2112 is no cut by this
    // test, one at 3000 is, and skipped then becomes 1024 instead of 3000.
    const bool cut = d.videoEditStart > uint64_t(d.videoFirstOffset) || d.soundEditStart > 2 * frame + frame / 16;
    e.skipped = cut && d.soundEditStart > 0 ? frame : d.soundEditStart;
    e.cut = cut;
    return e;
}

namespace {

// The object type of an MPEG-4 sound entry's decoder configuration (its
// "esds" box inside the stsd bytes), -1 when there is none.
int Mpeg4ObjectType(const QByteArray& stsd)
{
    // Searching for the name avoids following the sound entry's layout, whose length varies. The
    // box's size stands in the four bytes before the name, so a position below 4, or -1 for not
    // found, cannot be used.
    const int esds = stsd.indexOf("esds");
    if (esds < 4)
        return -1;
    const auto* b = reinterpret_cast<const unsigned char*>(stsd.constData());
    const int end = std::min(stsd.size(), esds - 4
                                              + int(uint32_t(b[esds - 4]) << 24 | uint32_t(b[esds - 3]) << 16
                                                    | uint32_t(b[esds - 2]) << 8 | b[esds - 1]));
    int p = esds + 8; // after the type, the version and the flags
    // A descriptor's tag and its length (up to four bytes of seven bits).
    const auto open = [&](int tag) {
        if (p >= end || b[p] != tag)
            return false;
        ++p;
        // The length itself is not needed, only passed over: 0x80 0x80 0x80 0x22 are four bytes,
        // the last one marked by its clear top bit. p ends on the first byte of the content.
        for (int i = 0; i < 4 && p < end; ++i)
            if (!(b[p++] & 0x80))
                break;
        return p < end;
    };
    if (!open(3) || p + 3 > end)
        return -1;
    const unsigned char flags = b[p + 2];
    p += 3;
    // Optional fields precede the next descriptor in this order, and each must be skipped or
    // open(4) would test the wrong byte. Flags of 0xc0 with a text of 5 bytes move p by 2 + 6. p
    // may pass end here, which open checks before it reads.
    if (flags & 0x80)
        p += 2;
    if ((flags & 0x40) && p < end)
        p += 1 + b[p];
    if (flags & 0x20)
        p += 2;
    return open(4) ? int(b[p]) : -1;
}

} // namespace

QString SoundCodecName(const QByteArray& stsd)
{
    // The bytes start with the box's own header: 8 for size and type, 8 for version and count, 4
    // for the first entry's size, then the format at 20.
    const QByteArray format = stsd.size() >= 24 ? stsd.mid(20, 4) : QByteArray();
    if (format == "mp4a") {
        const int type = Mpeg4ObjectType(stsd);
        if (type == 0x69 || type == 0x6b)
            return QStringLiteral("MP3");
        if (type == 0xa5)
            return QStringLiteral("AC-3");
        if (type == 0xa6)
            return QStringLiteral("E-AC-3");
        if (type == 0xad)
            return QStringLiteral("Opus");
        if (type == 0xdd)
            return QStringLiteral("Vorbis");
        // This also covers an entry whose object type could not be read (-1).
        return QStringLiteral("AAC");
    }
    static const struct {
        const char* format;
        const char* name;
    } kNames[] = {{".mp3", "MP3"},
                  {"ac-3", "AC-3"},
                  {"ec-3", "E-AC-3"},
                  {"Opus", "Opus"},
                  {"alac", "ALAC"},
                  {"fLaC", "FLAC"},
                  {"samr", "AMR"},
                  {"sawb", "AMR-WB"},
                  {"in24", "24-bit PCM"},
                  {"in32", "32-bit PCM"},
                  {"fl32", "floating-point PCM"},
                  {"fl64", "floating-point PCM"},
                  {"lpcm", "PCM"},
                  {"sowt", "PCM"},
                  {"twos", "PCM"},
                  {"raw ", "PCM"},
                  {"ulaw", "µ-law"},
                  {"alaw", "A-law"},
                  {"ima4", "IMA ADPCM"}};
    for (const auto& n : kNames)
        if (format == n.format)
            return QString::fromUtf8(n.name);
    // An unknown format is shown by its code in quotes, and "?" stands for a description too short
    // to hold one.
    return QStringLiteral("\"%1\"").arg(QString::fromLatin1(format.isEmpty() ? QByteArray("?") : format));
}

// Compares by number of tracks of a kind, not by content, and takes the rebuilt ones to be the
// first of their kind. With two sound tracks in the sample and one in the rebuilt file, k = 0
// passes and k = 1 is reported as the second sound track. A soundWhy that is not empty replaces
// the reason for any missing sound.
QString TracksNotRebuilt(const MovieDescription& sample, const MovieDescription& rebuilt, const QString& soundWhy)
{
    QHash<QByteArray, int> have, seen;
    for (const MovieDescription::TrackEntry& t : rebuilt.tracks)
        ++have[t.handler];
    QStringList parts, reasons;
    // Each missing track is named, but a reason shared by several is given once.
    const auto add = [&](const QString& part, const QString& reason) {
        parts << part;
        if (!reasons.contains(reason))
            reasons << reason;
    };
    for (const MovieDescription::TrackEntry& t : sample.tracks) {
        const int k = seen[t.handler]++;
        if (k < have.value(t.handler))
            continue;
        const QString format =
            QString::fromLatin1(t.sampleDescription.size() >= 24 ? t.sampleDescription.mid(20, 4) : QByteArray("?"));
        if (t.handler == "soun") {
            const QString codec = SoundCodecName(t.sampleDescription);
            add(k == 0   ? QStringLiteral("its sound")
                : k == 1 ? QStringLiteral("its second sound track")
                         : QStringLiteral("its sound track %1").arg(k + 1),
                !soundWhy.isEmpty() ? soundWhy
                : k == 0            ? QStringLiteral("%1 sound is not rebuilt").arg(codec)
                         : QStringLiteral("the %1 sound of sound track %2 is not rebuilt").arg(codec).arg(k + 1));
        } else if (t.handler == "vide") {
            add(QStringLiteral("its video track %1").arg(k + 1),
                QStringLiteral("a further video track is not rebuilt"));
        } else if (t.chapters) {
            // Tested before the subtitle handlers, because a chapter track is often a "text" track
            // and would be reported as subtitles.
            add(QStringLiteral("its chapters"), QStringLiteral("a chapter track (%1) is not rebuilt").arg(format));
        } else if (t.handler == "text" || t.handler == "sbtl" || t.handler == "subt" || t.handler == "clcp") {
            add(QStringLiteral("its subtitles"), QStringLiteral("a subtitle track (%1) is not rebuilt").arg(format));
        } else if (t.handler == "tmcd") {
            add(QStringLiteral("its time code"), QStringLiteral("a time code track is not rebuilt"));
        } else if (t.handler == "meta" && format == QLatin1String("gpmd")) {
            // Must come before the general "meta" case, which would match it too.
            add(QStringLiteral("its telemetry"), QStringLiteral("a camera telemetry track (gpmd) is not rebuilt"));
        } else if (t.handler == "meta") {
            add(QStringLiteral("its metadata"), QStringLiteral("a metadata track (%1) is not rebuilt").arg(format));
        } else {
            const QString kind = QString::fromLatin1(t.handler.isEmpty() ? QByteArray("unnamed") : t.handler);
            add(QStringLiteral("its %1 track").arg(kind), QStringLiteral("a %1 track is not rebuilt").arg(kind));
        }
    }
    // An empty result means that no track of the sample is missing; extra tracks in the rebuilt
    // file are not mentioned.
    if (parts.isEmpty())
        return QString();
    // Gives, for example, "Repaired without its sound and its chapters: AAC sound is not rebuilt;
    // a chapter track (text) is not rebuilt". Both texts go into one arg call, so a "%1" inside
    // the first is not replaced by the second.
    return QStringLiteral("Repaired without %1: %2")
        .arg(parts.join(QStringLiteral(" and ")), reasons.join(QStringLiteral("; ")));
}

} // namespace video_engine
