// Size finders of audio files: MPEG audio streams walked frame by frame with
// their tags, Ogg pages, RIFF and IFF chunks, MIDI tracks, Sun audio headers
// and the RealNetworks chunk lists. Names come from the files' own titles
// and durations.
#include "recovery/carving/FinderSupport.h"

#include <QDateTime>
#include <QLocale>

#include <array>
#include <set>

using namespace carve;
using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;

namespace {

constexpr uint32_t kAudioSizeFindersWalkUnits = 16;
// Frames in a row that make an MPEG audio stream: after its first bytes, or
// after an ID3v2 tag.
constexpr uint32_t kLeastMpegFrames = 3;
// A stream without an ID3v2 tag is taken from this length on.
constexpr uint64_t kShortestMpegStream = 524288;

// Kilobits per second, by version group, by 3 minus the layer bits, and by the four bitrate bits.
// Header 0xFFFB9064 has version bits 3, layer bits 1 and bitrate bits 9, which gives 128.
const uint16_t kBitrates[2][3][16] = {
    // MPEG-1: Layer I, II, III
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    // MPEG-2 and 2.5: Layer I, II, III
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};

uint32_t SampleRate(uint32_t header)
{
    // The rows follow the version bits: 0 is MPEG-2.5, 1 is reserved, 2 is MPEG-2 and 3 is MPEG-1.
    // A rate of 0 makes the caller reject the header before it divides.
    static const uint32_t kRates[4][3] = {
        {11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    const uint32_t version = (header >> 19) & 3, index = (header >> 10) & 3;
    return index < 3 ? kRates[version][index] : 0;
}

// Bytes of the frame that starts with this header (0: not a frame).
uint32_t MpegFrameLength(uint32_t header)
{
    if (!RawFileSys::IsMpegAudioHeader(header))
        return 0;
    const uint32_t rate = SampleRate(header);
    const uint32_t kbps = RawFileSys::MpegAudioBitrate(header);
    if (rate == 0 || kbps == 0)
        return 0;
    const uint32_t layer = (header >> 17) & 3; // 3 = I, 2 = II, 1 = III
    const bool mpeg1 = ((header >> 19) & 3) == 3;
    const uint32_t pad = (header >> 9) & 1;
    if (layer == 3)
        return (12 * kbps * 1000 / rate + pad) * 4;
    // A Layer III frame of MPEG-2 or 2.5 holds half as many samples as one of MPEG-1, hence 72 in
    // place of 144.
    if (layer == 1 && !mpeg1)
        return 72 * kbps * 1000 / rate + pad;
    // At 128 kbit/s and 44,100 Hz this gives 417 bytes, or 418 with the padding bit.
    return 144 * kbps * 1000 / rate + pad;
}

// Tags that close an MPEG audio stream: APE tags (with or without their
// header) and an ID3v1 tag. Returns the bytes they add; a title goes to the
// found-name text.
uint64_t MpegTags(CarveWindow& win, uint64_t T)
{
    uint64_t added = 0;
    // Up to four tags in a row are taken, in either order, each starting where the previous one
    // ended.
    for (int k = 0; k < 4 && !Stopped(); ++k) {
        // Close to the end of the readable data 32 bytes may not be there; three are enough to
        // recognise "TAG".
        const uint8_t* t = win.At(T, 32);
        if (!t)
            t = win.At(T, 3);
        if (!t)
            break;
        if (win.Has(T, 32) && std::memcmp(t, "APETAGEX", 8) == 0) {
            const uint32_t size = LoadLE32(t + 12);
            const uint32_t flags = LoadLE32(t + 20);
            // The stated size covers the items and the footer but not the header. The flag bit
            // says that this block is the header, which adds 32 bytes: a size of 200 makes 232.
            const uint64_t total = uint64_t(size) + ((flags & 0x20000000u) ? 32 : 0);
            if (size < 32 || size > (16u << 20))
                break;
            // The title is searched for in the first 4096 bytes of the tag only. The zero behind
            // the key must match too, so a longer key that merely begins with "title" is passed
            // over.
            for (uint64_t i = 32; i + 6 <= std::min<uint64_t>(total, 4096); ++i) {
                const uint8_t* key = win.At(T + i, 6);
                if (!key)
                    break;
                if ((std::memcmp(key, "title", 5) == 0 || std::memcmp(key, "Title", 5) == 0
                     || std::memcmp(key, "TITLE", 5) == 0)
                    && key[5] == 0) {
                    const uint8_t* v = win.At(T + i + 6, 128);
                    if (v)
                        gApp.strRawFoundName = Latin1Text(v, 128);
                    break;
                }
            }
            T += total;
            added += total;
        } else if (std::memcmp(t, "TAG", 3) == 0 && win.At(T, 128)) {
            // The title field has 30 bytes. If it is not blank it replaces a title taken from an
            // APE tag before it; if it is blank, the earlier one stays.
            const uint8_t* v = win.At(T + 3, 30);
            const QString title = v ? Latin1Text(v, 30).trimmed() : QString();
            if (!title.isEmpty())
                gApp.strRawFoundName = title;
            T += 128;
            added += 128;
        } else {
            break;
        }
    }
    return added;
}

} // namespace

// Besides the eleven sync bits, no field may hold a reserved value. Bitrate index 0 (free format)
// is refused too, since the frame's length could not be computed from its header.
bool RawFileSys::IsMpegAudioHeader(uint32_t h)
{
    if ((h & 0xFFE00000u) != 0xFFE00000u)
        return false;
    const uint32_t version = (h >> 19) & 3, layer = (h >> 17) & 3, br = (h >> 12) & 15, sr = (h >> 10) & 3,
                   emphasis = h & 3;
    return version != 1 && layer != 0 && br != 0 && br != 15 && sr != 3 && emphasis != 2;
}

uint32_t RawFileSys::MpegAudioBitrate(uint32_t h)
{
    const uint32_t version = (h >> 19) & 3, layer = (h >> 17) & 3, br = (h >> 12) & 15;
    // Layer bits of 0 would index a fourth row that the table does not have.
    if (layer == 0 || version == 1)
        return 0;
    return kBitrates[version == 3 ? 0 : 1][3 - layer][br];
}

namespace {

// Walks frames that keep the version, layer and sample rate of the first
// frame from `from`. Returns the offset behind the last frame.
uint64_t WalkFrames(CarveWindow& win, uint64_t from, uint32_t* frames, uint32_t* lastBitrate, uint32_t* first)
{
    uint64_t p = from;
    uint32_t fixed = 0;
    *frames = 0;
    while (!Stopped()) {
        const uint8_t* b = win.At(p, 4);
        if (!b)
            break;
        const uint32_t h = LoadBE32(b);
        const uint32_t len = MpegFrameLength(h);
        if (len == 0)
            break;
        // The bitrate and padding bits are left out on purpose, so streams of variable bitrate
        // pass while a change of version, layer or sample rate ends the walk.
        const uint32_t mask = 0xFFFE0C00u; // sync, version, layer, sample rate
        if (*frames == 0) {
            fixed = h & mask;
            if (first)
                *first = h;
        } else if ((h & mask) != fixed) {
            break;
        }
        *lastBitrate = RawFileSys::MpegAudioBitrate(h);
        // The computed length is the only link to the next header, so one chance match seldom
        // leads to another. If no frame is found, the caller gets `from` back and the bitrate
        // stays unchanged.
        p += len;
        ++*frames;
    }
    return p;
}

} // namespace

// Handles streams that begin directly with a frame: the frames are walked from byte 0, then the
// closing tags are added. Fewer than three frames count as chance. pbSkipFile may be null and is
// written only on success.
uint8_t RawFileSys::FindEndOfMp3(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    CarveWindow win(*this, drive, startBlock, kAudioSizeFindersWalkUnits);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    uint32_t frames = 0, bitrate = 0;
    uint64_t length = WalkFrames(win, 0, &frames, &bitrate, nullptr);
    if (frames < kLeastMpegFrames)
        return 0;
    length += MpegTags(win, length);
    AppendStartBlock(startBlock);
    rec->nSize = int64_t(length);
    if (pbSkipFile)
        *pbSkipFile = 1;
    return 1;
}

// Handles streams with or without an ID3v2 tag in front. The length comes from a Xing header if
// the first frame has one, else from walking the frames; closing tags are added in both cases. The
// name is built from title, duration and start block.
uint8_t RawFileSys::FindEndOfMpegAudio(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                       uint8_t* pbSkipFile)
{
    CarveWindow win(*this, drive, startBlock, kAudioSizeFindersWalkUnits);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    uint64_t p = 0;
    bool tagged = false;
    const uint8_t* b = win.At(0, 10);
    if (b && std::memcmp(b, "ID3", 3) == 0) {
        tagged = true;
        // The tag's size uses seven bits of each byte: 00 00 02 01 means 2 * 128 + 1 = 257.
        const uint32_t size = (uint32_t(b[6] & 0x7F) << 21) | (uint32_t(b[7] & 0x7F) << 14)
                              | (uint32_t(b[8] & 0x7F) << 7) | uint32_t(b[9] & 0x7F);
        // The size leaves out the ten-byte header and the optional ten-byte footer. A size of 257
        // without a footer puts the first frame at 267.
        p = 10 + uint64_t(size) + ((b[5] & 0x10) ? 10 : 0);
    }
    uint32_t frames = 0, bitrate = 0, first = 0;
    uint64_t length = 0;
    // A VBR header in the first frame gives the stream's length.
    const uint8_t* f = win.At(p, 4);
    bool xing = false;
    if (f && MpegFrameLength(LoadBE32(f)) != 0 && ((LoadBE32(f) >> 19) & 3) == 3) {
        // The Xing header follows the frame header and the side information, which in MPEG-1 takes
        // 17 bytes for mono and 32 for other modes: 4 + 17 = 21 or 4 + 32 = 36. Other versions
        // have other sizes and are walked instead.
        const bool mono = ((f[3] >> 6) & 3) == 3;
        const uint64_t at = p + (mono ? 21 : 36);
        const uint8_t* x = win.At(at, 16);
        // The flag with value 2 announces the byte count, read at offset 12. It counts from the
        // first frame, so the tag's length p is added.
        if (x && std::memcmp(x, "Xing", 4) == 0 && (LoadBE32(x + 4) & 2)) {
            length = p + LoadBE32(x + 12);
            frames = 1;
            xing = true;
        }
    }
    if (!xing) {
        length = WalkFrames(win, p, &frames, &bitrate, &first);
        if (frames == 0)
            return 0;
    }
    // The tags are looked for right behind the audio, so the audio's length has to be settled
    // first.
    length += MpegTags(win, length);
    // Behind an ID3v2 tag a few frames in a row make a music file of any
    // length; a stream without one must be long to tell it from chance.
    const bool taken = tagged ? (xing || frames >= kLeastMpegFrames) : (length > kShortestMpegStream);
    if (!taken) {
        if (pbSkipFile)
            *pbSkipFile = 0;
        return 0;
    }
    rec->nSize = int64_t(length);
    // Reports 1 only for a length found by walking the frames; one taken from the Xing header was
    // not checked against the data.
    if (pbSkipFile)
        *pbSkipFile = xing ? 0 : 1;
    QString duration;
    // The last frame's bitrate stands for the whole stream: 4,800,000 bytes at 128 kbit/s make 300
    // seconds. With a Xing header no frame was walked, so the bitrate is 0 and no duration is
    // added.
    if (bitrate != 0)
        duration = FormatMediaDuration(uint32_t(uint64_t(length) * 8 / (uint64_t(bitrate) * 1000)));
    // A colon is not allowed in Windows file names.
    duration.replace(QLatin1Char(':'), QLatin1Char('-'));
    if (!gApp.strRawFoundName.isEmpty() && !duration.isEmpty())
        gApp.strRawFoundName += QLatin1Char('-');
    gApp.strRawFoundName += duration;
    // With neither title nor duration the start block alone is the name; otherwise it is appended.
    if (gApp.strRawFoundName.isEmpty())
        gApp.strRawFoundName = QString::number(startBlock);
    else
        AppendStartBlock(startBlock);
    return 1;
}

// ---------------------------------------------------------------------------
namespace {

enum class OggKind { Vorbis, Theora, Opus };

// The checksum of an Ogg page: CRC-32 of polynomial 0x04C11DB7, most
// significant bit first, no initial or final inversion, over the page with
// its checksum field read as zero.
uint32_t OggPageChecksum(const uint8_t* page, size_t length)
{
    // Built once, on the first call. Entry 1 shows the scheme: the bit reaches the top after seven
    // shifts, and the eighth replaces it with the polynomial, 0x04C11DB7.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i << 24;
            for (int k = 0; k < 8; ++k)
                c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t b = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ table[((crc >> 24) ^ b) & 0xFF];
    }
    return crc;
}

// Bits of the flags byte, byte 5 of a page header.
constexpr uint8_t kOggFirstPage = 0x02;
constexpr uint8_t kOggLastPage = 0x04;

// Shared by the three Ogg finders. The first 96 bytes decide whether the stream is of the wanted
// kind; then the pages are walked and checked one by one, and title and date are picked up from
// the comment header on the way. The end of the last good page becomes the file's length.
uint8_t OggWalk(RawFileSys& fs, RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile,
                OggKind kind)
{
    QByteArray h;
    if (!ReadHitBytes(fs, drive, startBlock, 0, 96, &h) || !h.startsWith("OggS"))
        return 0;
    // A first page with one segment has its packet at 27 + 1 = 28. Vorbis and Theora put a type
    // byte before their name, hence 29; Opus does not.
    const char* b = h.constData();
    bool ok = false;
    switch (kind) {
    case OggKind::Vorbis:
        // A Vorbis first packet has 30 bytes, so the second page starts at 58 and its codec name
        // would stand at 87. Finding "theora" there means a video file, which is left to the other
        // kind.
        ok = (std::memcmp(b + 29, "vorbis", 6) == 0 && std::memcmp(b + 87, "theora", 6) != 0)
             || std::memcmp(b + 29, "peex", 4) == 0;
        break;
    case OggKind::Theora:
        ok = std::memcmp(b + 29, "theora", 6) == 0 || std::memcmp(b + 29, "video", 5) == 0
             || std::memcmp(b + 28, "fish", 4) == 0 || LoadLE32(b + 14) == 0x46A6AE60u;
        break;
    case OggKind::Opus:
        // For Opus, offset 87 is the start of the vendor text in the second page, so only files
        // whose vendor begins with "Lavf" are accepted.
        ok = std::memcmp(b + 28, "OpusHead", 8) == 0 && std::memcmp(b + 87, "Lavf", 4) == 0;
        break;
    }
    if (!ok)
        return 0;
    CarveWindow win(fs, drive, startBlock, kAudioSizeFindersWalkUnits);
    uint64_t P = 0;
    bool walked = false;
    bool titled = false;
    QByteArray date;
    QByteArray opusTime, opusDay;
    bool lavc = false;
    // The file is its pages up to the last one whose checksum holds. Its
    // end is known when every logical stream begun on its first pages has
    // had its last page (a chained stream's next link starts right there); a
    // stream cut short (no last page) ends with its last whole page, and the
    // bytes behind it are examined for other files.
    std::set<uint32_t> open;
    bool begun = false;
    bool ended = false;
    QByteArray page;
    while (!Stopped()) {
        const uint8_t* pg = win.At(P, 27);
        if (!pg || std::memcmp(pg, "OggS", 4) != 0 || pg[4] != 0)
            break;
        const uint8_t flags = pg[5];
        const uint32_t serial = LoadLE32(pg + 14);
        const uint32_t checksum = LoadLE32(pg + 22);
        const uint32_t segments = pg[26];
        const uint8_t* table = win.At(P + 27, segments);
        if (!table)
            break;
        // The segment table holds the sizes of the pieces: entries of 255, 255 and 10 mean a body
        // of 520 bytes, which begins 30 bytes behind the page's start.
        uint64_t body = 0;
        for (uint32_t i = 0; i < segments; ++i)
            body += table[i];
        const uint64_t packet = P + 27 + segments;
        // The whole page is read again in one piece because the checksum covers header, table and
        // body. A page that fails ends the file in front of it.
        if (!ReadHitBytes(fs, drive, startBlock, P, uint32_t(packet + body - P), &page)
            || OggPageChecksum(reinterpret_cast<const uint8_t*>(page.constData()), size_t(page.size())) != checksum)
            break;
        if (flags & kOggFirstPage) {
            // First pages of the streams stand before any other page: one
            // after them begins another file.
            if (begun || open.count(serial))
                break;
            open.insert(serial);
            ended = false;
        } else {
            // A page of a stream that never began here belongs to something else, so the file ends
            // before it.
            if (!open.count(serial))
                break;
            begun = true;
        }
        // Comment header of the page's first packet.
        if (!titled && body >= 16) {
            // At most 8192 bytes of the page are examined; a comment that reaches beyond them is
            // not used.
            const uint32_t look = uint32_t(std::min<uint64_t>(body, 8192));
            QByteArray c;
            if (ReadHitBytes(fs, drive, startBlock, packet, look, &c)) {
                const char* q = c.constData();
                int vendorAt = -1;
                // The comment packet of Vorbis is type 3 followed by its name, seven bytes in all;
                // "OpusTags" takes eight. The Vorbis form is also accepted for the Theora kind, so
                // a video can get its title from its sound stream.
                if (kind != OggKind::Opus && q[0] == 3 && std::memcmp(q + 1, "vorbis", 6) == 0)
                    vendorAt = 7;
                else if (kind == OggKind::Opus && std::memcmp(q, "OpusTags", 8) == 0)
                    vendorAt = 8;
                if (vendorAt >= 0 && vendorAt + 4 <= c.size()) {
                    const uint32_t V = LoadLE32(q + vendorAt);
                    const uint64_t vendorEnd = uint64_t(vendorAt) + 4 + V;
                    // The lengths come from the file and may be damaged, so the sum is made in 64
                    // bits and compared with what was read before any text is cut out.
                    if (vendorEnd <= uint64_t(c.size())) {
                        const QByteArray vendor = c.mid(vendorAt + 4, int(V));
                        if (kind != OggKind::Opus && vendor.startsWith("Xiph") && V >= 8) {
                            // The reference encoder ends its vendor text with
                            // its date, YYYYMMDD.
                            const QByteArray d = vendor.right(8);
                            bool digits = true;
                            for (char ch : d)
                                digits = digits && ch >= '0' && ch <= '9';
                            if (digits)
                                date = d.left(4) + ':' + d.mid(4, 2) + ':' + d.mid(6, 2);
                        }
                        // Comments are read when the vendor is the reference
                        // encoder (Vorbis) or always (Opus).
                        if ((kind == OggKind::Opus || vendor.startsWith("Xiph")) && vendorEnd + 4 <= uint64_t(c.size())) {
                            const uint32_t count = LoadLE32(q + vendorEnd);
                            uint64_t at = vendorEnd + 4;
                            // The stated count may be far too high; the walk also stops as soon as
                            // a length or a text would run past the bytes that were read.
                            for (uint32_t i = 0; i < count && at + 4 <= uint64_t(c.size()); ++i) {
                                const uint32_t len = LoadLE32(q + at);
                                at += 4;
                                if (at + len > uint64_t(c.size()))
                                    break;
                                const QByteArray item = c.mid(int(at), int(len));
                                if (kind == OggKind::Opus && item.startsWith("TIME=") && item.size() >= 13)
                                    opusTime = item.mid(5, 8);
                                else if (kind == OggKind::Opus && item.startsWith("TDAT=") && item.size() >= 15)
                                    opusDay = item.mid(5, 10);
                                else if (kind == OggKind::Opus && item.startsWith("encoder=Lavc"))
                                    lavc = true;
                                else if (!titled && (item.startsWith("title=") || item.startsWith("Title=")
                                                     || item.startsWith("TITLE="))) {
                                    gApp.strRawFoundName = Latin1Text(item.mid(6), 128);
                                    titled = true;
                                    // For Vorbis the title is all that is wanted. For Opus the
                                    // loop goes on, because the time, day and encoder comments may
                                    // follow the title.
                                    if (kind != OggKind::Opus)
                                        break;
                                }
                                at += len;
                            }
                            // The encoder library of FFmpeg stores the
                            // recording time and day as two comments.
                            if (lavc && !opusTime.isEmpty() && !opusDay.isEmpty() && date.isEmpty()) {
                                // "2021-03-04" and "05:06:07" become "2021:03:04 05:06:07";
                                // whatever separators the comments use are replaced.
                                date = opusDay.left(4) + ':' + opusDay.mid(5, 2) + ':' + opusDay.mid(8, 2) + ' '
                                       + opusTime.left(2) + ':' + opusTime.mid(3, 2) + ':' + opusTime.mid(6, 2);
                                // Ends the comment search on later pages even if no title was
                                // found.
                                titled = true;
                            }
                        }
                    }
                }
            }
        }
        P = packet + body;
        walked = true;
        // A last page closes its own stream only. Once none is open, begun is cleared so that a
        // chained link's first page is accepted; that page then clears ended again.
        if ((flags & kOggLastPage) && open.erase(serial) && open.empty()) {
            ended = true;
            begun = false;
        }
    }
    if (!walked)
        return 0;
    // The flag is raised only when the end was really seen. A file cut short leaves it alone, so
    // the bytes behind it can still be searched.
    if (ended && pbSkipFile && kind != OggKind::Theora)
        *pbSkipFile = 1;
    if (!date.isEmpty()) {
        gApp.strRawFoundName += QString::fromLatin1(date);
        gApp.strRawFoundName.replace(QLatin1Char(':'), QLatin1Char('-'));
        // The zeros supply a time of day when the date holds only the day.
        rec->ftDate = RawFileSys::CarvedDateFromText(date + "000000");
    }
    AppendStartBlock(startBlock);
    rec->nSize = int64_t(P);
    return 1;
}

} // namespace

uint8_t RawFileSys::FindEndOfOggVorbis(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                       uint8_t* pbSkipFile)
{
    return OggWalk(*this, rec, drive, startBlock, pbSkipFile, OggKind::Vorbis);
}

uint8_t RawFileSys::FindEndOfOggTheora(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    return OggWalk(*this, rec, drive, startBlock, nullptr, OggKind::Theora);
}

uint8_t RawFileSys::FindEndOfOpus(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    return OggWalk(*this, rec, drive, startBlock, pbSkipFile, OggKind::Opus);
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfWav(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 36, &h) || !h.startsWith("RIFF")
        || std::memcmp(h.constData() + 8, "WAVEfmt ", 8) != 0)
        return 0;
    const char* b = h.constData();
    // The RIFF size leaves out the eight bytes of tag and size. This fixes the file's length; the
    // chunk walk below only looks for a name.
    const uint64_t length = uint64_t(LoadLE32(b + 4)) + 8;
    const uint32_t byteRate = LoadLE32(b + 28);
    CarveWindow win(*this, drive, startBlock, kAudioSizeFindersWalkUnits);
    // The format chunk's content starts at byte 20, so its usual 16 bytes put the next chunk at
    // 36. Chunks start at even offsets, which is why odd sizes are rounded up here and in the
    // loop.
    uint64_t P = 20 + uint64_t(LoadLE32(b + 16));
    P += P & 1;
    for (int k = 0; k < 4096 && P < length && !Stopped(); ++k) {
        const uint8_t* c = win.At(P, 8);
        if (!c)
            break;
        const uint64_t size = LoadLE32(c + 4);
        if (std::memcmp(c, "LIST", 4) == 0) {
            const uint8_t* info = win.At(P + 8, 12);
            if (info && std::memcmp(info, "INFO", 4) == 0) {
                // Within the list chunk, "INFO" stands at P + 8, the first item's tag at P + 12,
                // its size at P + 16 and its text at P + 20.
                const uint32_t itemLen = LoadLE32(info + 8);
                uint64_t textAt = P + 20;
                uint32_t textLen = itemLen;
                // The first item's text is the name, whatever its tag. Only if that is the artist
                // and the product comes directly behind it is the product's text used instead.
                if (std::memcmp(info + 4, "IART", 4) == 0) {
                    uint64_t next = P + 20 + itemLen + (itemLen & 1);
                    const uint8_t* n = win.At(next, 8);
                    if (n && std::memcmp(n, "IPRD", 4) == 0) {
                        textAt = next + 8;
                        textLen = LoadLE32(n + 4);
                    }
                }
                const uint8_t* t = win.At(textAt, std::min<uint32_t>(textLen, 256));
                if (t)
                    gApp.strRawFoundName = Latin1Text(t, int(std::min<uint32_t>(textLen, 256)));
                break;
            }
        } else if (std::memcmp(c, "data", 4) != 0 && std::memcmp(c, "smpl", 4) != 0
                   && std::memcmp(c, "fact", 4) != 0) {
            // Only the chunk kinds named above are stepped over; another one ends the search for a
            // name but does not affect the length.
            break;
        }
        P += 8 + size + (size & 1);
    }
    rec->nSize = int64_t(length);
    // The duration is the file length over the byte rate: 1,764,044 bytes at 176,400 a second give
    // 10 seconds. A rate of zero gives no duration rather than a division by zero.
    QString duration = byteRate ? FormatMediaDuration(uint32_t(length / byteRate)) : QString();
    duration.replace(QLatin1Char(':'), QLatin1Char('-'));
    gApp.strRawFoundName += duration;
    AppendStartBlock(startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfAiff(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    CarveWindow win(*this, drive, startBlock, 2);
    if (Stopped() || !win.IsAllocated() || !win.LoadAt(0) || std::memcmp(win.Data(), "FORM", 4) != 0)
        return 0;
    const uint8_t* b = win.Data();
    const uint32_t W = win.Size();
    bool accepted = false;
    uint64_t length = 0;
    QByteArray date;
    // The tags are searched for at every even offset of the loaded window instead of following
    // chunk sizes; IFF chunks start at even offsets, so none is missed within it.
    for (uint32_t p = 8; p + 8 <= W && !Stopped(); p += 2) {
        if (std::memcmp(b + p, "AIFF", 4) == 0 || std::memcmp(b + p, "AIFC", 4) == 0) {
            // The length is taken from the FORM header, once, and only if the form type or a later
            // match shows that this is AIFF data.
            if (!accepted)
                length = uint64_t(LoadBE32(b + 4)) + 8;
            accepted = true;
        } else if (std::memcmp(b + p, "(c) ", 4) == 0) {
            // The name is limited to 23 bytes. An empty text, or one that runs out of the window,
            // ends the whole scan, including the search for a date.
            const uint32_t len = std::min<uint32_t>(LoadBE32(b + p + 4), 23);
            if (len == 0 || p + 8 + len > W)
                break;
            gApp.strRawFoundName = Latin1Text(b + p + 8, int(len));
        } else if (std::memcmp(b + p, "ANNO", 4) == 0 && p + 40 <= W) {
            // The date text is taken as the 20 bytes from offset 18 of the annotation chunk.
            date = QByteArray(reinterpret_cast<const char*>(b + p + 18), 20);
            date.replace('-', ':');
        }
    }
    if (!accepted)
        return 0;
    rec->nSize = int64_t(length);
    if (pbSkipFile)
        *pbSkipFile = 1;
    if (!date.isEmpty()) {
        gApp.strRawFoundName += Latin1Text(date, date.size());
        gApp.strRawFoundName.replace(QLatin1Char(':'), QLatin1Char('-'));
        rec->ftDate = CarvedDateFromText(date);
    }
    AppendStartBlock(startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfIffRps2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 12, &h) || !h.startsWith("FORM")
        || std::memcmp(h.constData() + 8, "RPS2", 4) != 0)
        return 0;
    // The FORM size leaves out the eight bytes of tag and size in front of it.
    rec->nSize = int64_t(uint64_t(LoadBE32(h.constData() + 4)) + 8);
    return 1;
}

uint8_t RawFileSys::FindEndOfMidi(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    QByteArray h;
    if (Stopped() || !ReadHitBytes(*this, drive, startBlock, 0, 8, &h) || !h.startsWith("MThd"))
        return 0;
    CarveWindow win(*this, drive, startBlock, kAudioSizeFindersWalkUnits);
    // The header chunk states its own length, as a rule 6, which puts the first track at 14.
    uint64_t P = 8 + uint64_t(LoadBE32(h.constData() + 4));
    bool walked = false;
    while (!Stopped()) {
        const uint8_t* t = win.At(P, 8);
        if (!t || std::memcmp(t, "MTrk", 4) != 0)
            break;
        const uint32_t L = LoadBE32(t + 4);
        const uint8_t* e = win.At(P + 8, 4);
        // A track that opens with delta time 0 and meta event FF 03 carries its name there. A
        // later named track replaces an earlier name, so the last one stays.
        if (e && e[0] == 0 && e[1] == 0xFF && e[2] == 0x03) {
            const uint8_t n = std::min<uint8_t>(e[3], 128);
            const uint8_t* name = win.At(P + 12, n);
            if (name)
                gApp.strRawFoundName = QString::fromLatin1(reinterpret_cast<const char*>(name), n);
        }
        P += 8 + uint64_t(L);
        walked = true;
        // A track of length zero is still counted with its eight bytes, but the walk ends there.
        if (L == 0)
            break;
    }
    if (!walked)
        return 0;
    rec->nSize = int64_t(P);
    if (pbSkipFile)
        *pbSkipFile = 1;
    AppendStartBlock(startBlock);
    return 1;
}

uint8_t RawFileSys::FindEndOfSnd(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (Stopped() || !ReadHitBytes(*this, drive, startBlock, 0, 12, &h) || !h.startsWith(".snd"))
        return 0;
    const uint32_t size = LoadBE32(h.constData() + 8);
    // A stream written without its size states 0xFFFFFFFF: it cannot be measured.
    if (size == 0xFFFFFFFFu)
        return 0;
    // The first field is the offset of the sound data and the second its size: 24 and 8000 give
    // 8024 bytes.
    rec->nSize = int64_t(uint64_t(LoadBE32(h.constData() + 4)) + size);
    return 1;
}

uint8_t RawFileSys::FindEndOfRealAudio(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    QByteArray h;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 16, &h) || !h.startsWith(".ra\xFD"))
        return 0;
    uint64_t P = 8, B = 0;
    // The "RaTC" block stands at byte 8, or behind a leading ".ra4" block whose stated length is
    // skipped. B remembers that shift so that the final length counts from the file's start.
    if (std::memcmp(h.constData() + 8, ".ra4", 4) == 0) {
        P = uint64_t(LoadBE32(h.constData() + 12)) + 16;
        B = P;
    }
    QByteArray t;
    if (!ReadHitBytes(*this, drive, startBlock, P, 4, &t) || t != "RaTC")
        return 0;
    QByteArray l;
    // If the block's size cannot be read, the file is taken to end eight bytes behind B.
    rec->nSize = int64_t(ReadHitBytes(*this, drive, startBlock, P + 4, 4, &l) ? B + LoadBE32(l.constData()) + 8 : B + 8);
    return 1;
}

namespace {

// The date property of a RealMedia stream-properties chunk at P of `size`
// bytes: the last "Creation Date" or "Modification Date" value in it.
void RealMediaDate(CarveWindow& win, uint64_t P, uint32_t size, QByteArray* date)
{
    const uint64_t end = P + std::max<uint32_t>(size, 8);
    for (uint64_t q = P + 4; q < end && win.Has(q, 17) && !Stopped();) {
        const uint8_t* n = win.Data() + (q - win.Base());
        uint64_t valueAt = 0;
        if (std::memcmp(n, "Creation Date", 13) == 0) {
            // The value's length field stands four bytes behind the property's name: 13 + 4 = 17.
            // If the name of the modification date is found at that place instead, the field
            // behind that one is used, 17 + 4 = 21 bytes further on.
            valueAt = q + 17;
            if (win.Has(valueAt, 17) && std::memcmp(n + 17, "Modification Date", 17) == 0)
                valueAt += 21;
        } else if (std::memcmp(n, "Modification Date", 17) == 0) {
            valueAt = q + 21;
        }
        if (!valueAt || !win.Has(valueAt, 2)) {
            ++q;
            continue;
        }
        const uint8_t* v = win.Data() + (valueAt - win.Base());
        // The stated length is capped at 127 and then at what the window still holds, so a damaged
        // value cannot lead the copy past the buffer.
        const uint32_t len = std::min<uint32_t>(LoadBE16(v), 127);
        const uint64_t room = win.Base() + win.Size() - (valueAt + 2);
        *date = QByteArray(reinterpret_cast<const char*>(v + 2), int(std::min<uint64_t>(len, room)));
        const int zero = date->indexOf('\0');
        if (zero >= 0)
            date->truncate(zero);
        // The scan goes on behind the value's start, so a later date in the chunk replaces this
        // one.
        q = valueAt + 1;
    }
}

// The first fourteen digits of a date text (blanks, "-" and ":" removed).
QByteArray DateDigits(const QByteArray& text)
{
    QByteArray d;
    for (int i = 0; i < text.size() && i < 32; ++i)
        if (text.at(i) != ' ' && text.at(i) != '-' && text.at(i) != ':')
            d.append(text.at(i));
    // Short texts are filled with zeros and long ones cut: "2021-03-04 05:06" becomes
    // "20210304050600".
    return d.leftJustified(14, '0', true);
}

} // namespace

// Follows the chunk list by its sizes, collecting duration and date on the way. The file is
// accepted only if an index chunk is reached, since the index also tells where the file ends.
uint8_t RawFileSys::FindEndOfRealMedia(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, kAudioSizeFindersWalkUnits);
    uint64_t P = 0, length = 0;
    bool accepted = false, ended = false;
    QString duration;
    QByteArray date;
    for (int k = 0; k < 65536 && !Stopped() && !ended; ++k) {
        // Twenty bytes cover the index header; near the end of the data the eight bytes of tag and
        // size are enough for the other chunks.
        const uint8_t* c = win.At(P, 20);
        if (!c)
            c = win.At(P, 8);
        if (!c)
            break;
        const uint32_t size = LoadBE32(c + 4);
        const bool full = win.Has(P, 20);
        const uint32_t N = full ? LoadBE32(c + 16) : 0;
        const uint32_t count = full ? LoadBE32(c + 10) : 0;
        // The tag is copied because the At calls below may move the window, while the comparisons
        // go on to the end of the pass.
        char id[4];
        std::memcpy(id, c, 4);
        c = reinterpret_cast<const uint8_t*>(id);
        if (std::memcmp(c, "PROP", 4) == 0) {
            // The duration, in milliseconds, stands at byte 30 of the properties chunk.
            const uint8_t* d = win.At(P + 30, 4);
            if (d)
                duration = FormatMediaDuration(LoadBE32(d) / 1000);
        }
        if (std::memcmp(c, "MDPR", 4) == 0)
            RealMediaDate(win, P, size, &date);
        if (std::memcmp(c, ".RMF", 4) == 0 || std::memcmp(c, "PROP", 4) == 0 || std::memcmp(c, "MDPR", 4) == 0
            || std::memcmp(c, "CONT", 4) == 0 || std::memcmp(c, "DATA", 4) == 0) {
            // A size of zero would read the same chunk again on each pass.
            if (size == 0)
                break;
            P += size;
        } else if ((std::memcmp(c, "INDX", 4) == 0 || std::memcmp(c, "RMMD", 4) == 0) && full) {
            accepted = true;
            // The last index names no successor. Its header has 20 bytes and each entry 14, so 100
            // entries end 1420 bytes behind P.
            if (N == 0) {
                length = P + 20 + 14ull * count;
                ended = true;
            } else if (N <= P) {
                length = P + N;
                ended = true;
            } else {
                // Indexes are chained by absolute offset, and only a jump forward is followed, so
                // the chain cannot run in a circle.
                P = N;
            }
        } else {
            break;
        }
    }
    if (!accepted)
        return 0;
    // If the chain breaks after an index was seen, the position reached so far is the length.
    rec->nSize = int64_t(ended ? length : P);
    if (!duration.isEmpty()) {
        duration.replace(QLatin1Char(':'), QLatin1Char('-'));
        gApp.strRawFoundName = duration;
    }
    if (!date.isEmpty()) {
        rec->ftDate = CarvedDateFromText(date);
        // The same date for the name, as "Mar 04, 2021 05:06 AM".
        const QByteArray digits = DateDigits(date);
        // The digits are rearranged to month, day, year, as the format expects: "20210304050600"
        // is parsed as "03042021 050600". An impossible date gives an invalid value and adds
        // nothing to the name.
        const QDateTime when = QDateTime::fromString(
            QString::asprintf("%.2d%.2d%d %.2d%.2d%.2d", digits.mid(4, 2).toInt(), digits.mid(6, 2).toInt(),
                              digits.left(4).toInt(), digits.mid(8, 2).toInt(), digits.mid(10, 2).toInt(),
                              digits.mid(12, 2).toInt()),
            QStringLiteral("MMddyyyy' 'hhmmss"));
        // The C locale keeps the month names English whatever the system's language is.
        const QString text = when.isValid() ? QLocale::c().toString(when, QStringLiteral("MMM dd, yyyy hh:mm AP"))
                                            : QString();
        if (!text.isEmpty()) {
            if (!gApp.strRawFoundName.isEmpty())
                gApp.strRawFoundName += QLatin1Char('-');
            gApp.strRawFoundName += text;
            // The colon of the time is replaced as in the duration, which leaves "Mar 04, 2021
            // 05-06 AM".
            gApp.strRawFoundName.replace(QLatin1Char(':'), QLatin1Char('-'));
        }
    }
    AppendStartBlock(startBlock);
    return 1;
}
