// Size finders of video containers other than QuickTime and ISO media: RIFF
// AVI, ASF (Windows Media), Flash video and uncompressed Flash movies, the
// MPEG program, elementary and Sofdec streams, transport streams of 192-byte
// packets (Blu-ray, AVCHD), Matroska and WebM, MXF and the "V6" camera
// format. Each walks the sizes its format declares and stops at the first
// structure it does not know.
//
// Every walk moves forward by at least a few bytes per step and ends where
// the source ends, so damaged sizes (zero, looping, overflowing) cannot keep
// it running or make it read outside its buffers. Positions are 64-bit, so
// files beyond 4 GiB are measured whole.
#include "recovery/carving/FinderSupport.h"

using namespace carve;
using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace {

// Walks read through a window of this many units; the window size only
// decides how often it is re-read.
constexpr uint32_t kVideoSizeFindersWalkUnits = 16;
// Longest stretch the MPEG-1 video scan looks through for its end code.
constexpr uint64_t kMpegVideoWindow = 20971520;
constexpr uint64_t kLargestSwf = 0x40000000ull; // 1 GiB

// Units of a window of `want` units at the hit, never more than the source
// holds from there (and at least two, so a field across a unit border can
// be read whole).
uint32_t UnitsFor(RawFileSys& fs, uint8_t drive, int64_t startBlock, uint32_t want)
{
    const uint64_t left = fs.BytesLeftFrom(drive, startBlock);
    if (left == UINT64_MAX)
        return want;
    return uint32_t(std::max<uint64_t>(2, std::min<uint64_t>(want, left / fs.UnitBytes() + 2)));
}

bool Id(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

bool StartCode(const uint8_t* p) { return p[0] == 0 && p[1] == 0 && p[2] == 1; }
bool StartCode(const uint8_t* p, uint8_t code) { return StartCode(p) && p[3] == code; }

// Length of the pack header at p (00 00 01 BA): an MPEG-2 pack is 14 bytes
// and its stuffing, an MPEG-1 pack 12 bytes.
uint64_t PackHeaderLength(const uint8_t* p)
{
    if ((p[4] & 0xC0) == 0x40)
        return 14 + (p[13] & 7);
    if ((p[4] & 0xF0) == 0x20)
        return 12;
    return 14;
}

// The system clock reference of a pack header (MPEG-2 or MPEG-1), in
// 90 kHz ticks.
uint64_t PackClock(const uint8_t* p)
{
    if ((p[4] & 0xC0) == 0x40)
        return (uint64_t((p[4] >> 3) & 7) << 30) | (uint64_t(p[4] & 3) << 28) | (uint64_t(p[5]) << 20)
               | (uint64_t(p[6] >> 3) << 15) | (uint64_t(p[6] & 3) << 13) | (uint64_t(p[7]) << 5) | (p[8] >> 3);
    return (uint64_t((p[4] >> 1) & 7) << 30) | (uint64_t(p[5]) << 22) | (uint64_t(p[6] >> 1) << 15)
           | (uint64_t(p[7]) << 7) | (p[8] >> 1);
}

// Adds b to a when the sum stays a valid found length; false on overflow.
bool AddLength(uint64_t* a, uint64_t b)
{
    if (b > uint64_t(INT64_MAX) || *a > uint64_t(INT64_MAX) - b)
        return false;
    *a += b;
    return true;
}

const uint8_t kAsfHeader[8] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11};
const uint8_t kAsfData[8] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11};
const uint8_t kAsfFileProperties[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                        0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const uint8_t kAsfCodecList[16] = {0x40, 0x52, 0xD1, 0x86, 0x1D, 0x31, 0xD0, 0x11,
                                   0xA3, 0xA4, 0x00, 0xA0, 0xC9, 0x03, 0x48, 0xF6};
const uint8_t kAsfContentDescription[16] = {0x33, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                            0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};

// An EBML variable-length number at p (at most `room` bytes readable):
// its byte length, its value without the length marker, and whether all
// value bits are set (the "unknown size" mark). False when malformed.
struct Vint {
    uint32_t length = 0;
    uint64_t value = 0;
    bool unknown = false;
};
bool VideoSizeFindersReadVint(const uint8_t* p, uint32_t room, Vint* out)
{
    if (room == 0 || p[0] == 0)
        return false;
    uint32_t n = 1;
    while (!(p[0] & (0x80 >> (n - 1))))
        ++n;
    if (n > 8 || n > room)
        return false;
    uint64_t v = p[0] & (0xFFu >> n);
    bool allOnes = v == (0xFFu >> n);
    for (uint32_t i = 1; i < n; ++i) {
        v = (v << 8) | p[i];
        allOnes = allOnes && p[i] == 0xFF;
    }
    out->length = n;
    out->value = v;
    out->unknown = allOnes;
    return true;
}

// Length of an EBML element ID at p (1 to 4 bytes), 0 when malformed.
uint32_t EbmlIdLength(const uint8_t* p)
{
    for (uint32_t n = 1; n <= 4; ++n)
        if (p[0] & (0x80 >> (n - 1)))
            return n;
    return 0;
}

// A KLV length in BER form at p: short form (below 0x80) or long form 0x81
// to 0x88. False for any other first byte.
bool ReadBerLength(const uint8_t* p, uint32_t* bytes, uint64_t* value)
{
    if (p[0] < 0x80) {
        *bytes = 1;
        *value = p[0];
        return true;
    }
    const uint32_t n = p[0] & 0x7F;
    if (n == 0 || n > 8)
        return false;
    uint64_t v = 0;
    for (uint32_t i = 1; i <= n; ++i)
        v = (v << 8) | p[i];
    *bytes = 1 + n;
    *value = v;
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfAvi(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, 2);
    if (!win.IsAllocated() || !win.LoadAt(0))
        return 0;
    const uint8_t* b = win.Data();
    if (!Id(b, "RIFF") || !Id(b + 8, "AVI "))
        return 0;
    const uint32_t W = win.Size() > 68 ? LoadLE32(b + 64) : 0;
    const uint32_t H = win.Size() > 72 ? LoadLE32(b + 68) : 0;
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    static const char* const kSteppedOver[] = {"LIST", "JUNK", "idx1", "DISP", "_PMX", "ULSC", "PrmA", "JUNQ"};
    uint64_t P = 12;
    bool passed = false;
    while (!Stopped()) {
        if (P >= left)
            break; // the source ends with the file
        const uint8_t* c = win.At(P, 8);
        if (!c)
            return passed ? 1 : 0; // a read failed: no length
        bool known = false;
        for (const char* id : kSteppedOver)
            known = known || Id(c, id);
        const uint64_t size = LoadLE32(c + 4);
        if (Id(c, "LIST") || Id(c, "JUNK")) {
            const uint8_t* mark = win.At(P + 20, 10);
            if (mark && std::memcmp(mark, "PotEncoder", 10) == 0)
                return passed ? 1 : 0;
        } else if (!known && Id(c, "RIFF")) {
            // The extension parts of a large (OpenDML) AVI follow the first.
            const uint8_t* form = win.At(P + 8, 4);
            known = passed && form && Id(form, "AVIX");
        }
        if (!known)
            break;
        // Chunks are padded to an even length.
        P += 8 + size + (size & 1);
        passed = true;
    }
    if (!passed)
        return 0;
    rec->nSize = int64_t(P);
    if (W && H && W < 10000 && H < 10000) {
        if (!gApp.strRawFoundName.isEmpty())
            gApp.strRawFoundName += QLatin1Char('-');
        gApp.strRawFoundName += QStringLiteral("%1x%2").arg(H).arg(W);
    }
    AppendStartBlock(startBlock);
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfAsf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant)
{
    CarveWindow win(*this, drive, startBlock, UnitsFor(*this, drive, startBlock, 512));
    if (!win.IsAllocated() || !win.LoadAt(0) || std::memcmp(win.Data(), kAsfHeader, 8) != 0)
        return 0;
    const uint64_t H = LoadLE64(win.Data() + 16);
    uint64_t total = H;
    if (H > uint64_t(INT64_MAX))
        return 0;
    {
        CarveWindow dataWin(*this, drive, startBlock, 2);
        if (!dataWin.IsAllocated() || !dataWin.LoadAt(H))
            return 0;
        const uint8_t* d = dataWin.At(H, 24);
        if (d && std::memcmp(d, kAsfData, 8) == 0 && !AddLength(&total, LoadLE64(d + 16)))
            return 0;
    }
    if (!win.LoadAt(0))
        return 0;
    const uint8_t* b = win.Data();
    // The header's objects lie inside the header object: the scan stays
    // there, so the packets of the data object are not read as objects.
    const uint64_t end = std::min<uint64_t>(win.Size(), std::max<uint64_t>(H, 30));
    uint8_t answer = 0;
    bool sized = false;
    for (uint64_t i = 8; i + 16 <= end && !Stopped();) {
        const uint8_t* o = b + i;
        if (std::memcmp(o, kAsfFileProperties, 16) == 0) {
            if (i + 48 > end)
                break;
            const uint64_t fileSize = LoadLE64(o + 40);
            rec->nSize = int64_t(std::max(total, std::min<uint64_t>(fileSize, uint64_t(INT64_MAX))));
            sized = true;
            answer = 1;
            i += 40;
        } else if (std::memcmp(o, kAsfCodecList, 16) == 0) {
            if (i + 44 > end)
                break;
            const uint32_t count = LoadLE32(o + 40);
            answer = (variant == 1) == (count == 1) ? 1 : 0;
            i += 40;
        } else if (std::memcmp(o, kAsfContentDescription, 16) == 0) {
            if (i + 34 > end)
                break;
            uint32_t n = LoadLE16(o + 24);
            if (n == 0)
                n = LoadLE16(o + 26);
            if (n == 0)
                break;
            const uint64_t chars = std::min<uint32_t>(n, 128) / 2;
            if (i + 34 + chars * 2 > win.Size())
                break;
            QByteArray text;
            for (uint64_t k = 0; k < chars; ++k)
                text.append(char(o[34 + 2 * k]));
            gApp.strRawFoundName = Latin1Text(text, text.size());
            AppendStartBlock(startBlock);
            // The scan goes on: a codec list behind the title still decides
            // between the audio and the video type.
            i += 34;
        } else {
            ++i;
        }
    }
    // Header and data measure the file when no properties object said more.
    if (answer && !sized)
        rec->nSize = int64_t(total);
    return answer;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfFlv(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    if (Stopped())
        return 0;
    CarveWindow win(*this, drive, startBlock, UnitsFor(*this, drive, startBlock, kVideoSizeFindersWalkUnits));
    if (!win.IsAllocated() || !win.LoadAt(0) || std::memcmp(win.Data(), "FLV", 3) != 0)
        return 0;
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    uint64_t P = 9, end = 9, lastField = 0;
    uint32_t expected = 0;
    bool first = true;
    while (true) {
        if (Stopped() || P >= left) {
            end = std::min(P, left);
            break;
        }
        // The size field of the tag before and the next tag's header (past
        // the source's end the window holds zeros).
        const uint8_t* c = win.At(P, 4 + 11);
        if (!c)
            return 1; // a read failed: no length
        // Each tag is followed by its own size: a field that does not match
        // shows that the tag before it was none.
        if (!first && LoadBE32(c) != expected) {
            end = lastField + 4;
            break;
        }
        // A tag has one of three types and a stream number of zero; other
        // bytes behind the last size field are not the file's. Without the
        // stream number, one byte in a hundred behind a file would pass as a
        // tag, and its length could take the file to the end of the source.
        const uint8_t type = c[4];
        if ((type != 8 && type != 9 && type != 18) || c[12] != 0 || c[13] != 0 || c[14] != 0) {
            end = P + 4;
            break;
        }
        const uint32_t S = ((uint32_t(c[5]) << 16) | (uint32_t(c[6]) << 8) | c[7]) + 15;
        expected = S - 4;
        lastField = P;
        P += S;
        first = false;
    }
    rec->nSize = int64_t(end);
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfSwf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    if (Stopped())
        return 0;
    CarveWindow win(*this, drive, startBlock, 1);
    if (!win.IsAllocated() || !win.LoadAt(0) || std::memcmp(win.Data(), "FWS", 3) != 0)
        return 0;
    const uint32_t L = LoadLE32(win.Data() + 4);
    if (L > kLargestSwf) {
        rec->nSize = 0;
        if (rec->pFragments) {
            rec->pFragments->dwOffset0 = 0;
            rec->pFragments->dwLength0 = 0;
        }
        return 0;
    }
    rec->nSize = L;
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfMpegPs(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    CarveWindow win(*this, drive, startBlock, UnitsFor(*this, drive, startBlock, kVideoSizeFindersWalkUnits));
    if (Stopped() || !win.IsAllocated() || !win.LoadAt(0) || !StartCode(win.Data(), 0xBA))
        return 0;
    // A Sofdec stream is left to its own finder.
    if (std::memcmp(win.Data() + 32, "SofdecStream", 12) == 0)
        return 0;
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    uint64_t P = PackHeaderLength(win.Data());
    // The clock of a stream never goes back: a pack whose clock is behind
    // the one before it begins another stream (a file written right behind
    // this one, when this one has no program end code).
    uint64_t clock = PackClock(win.Data());
    bool packet = false;
    while (!Stopped() && P < left) {
        const uint8_t* c = win.At(P, 14);
        if (!c)
            return packet ? 1 : 0; // a read failed: no length
        if (!StartCode(c))
            break;
        const uint8_t code = c[3];
        if (code == 0xBA) {
            const uint64_t packClock = PackClock(c);
            if (packClock < clock)
                break;
            clock = packClock;
            P += PackHeaderLength(c);
        } else if (code == 0xB9) {
            P += 4; // the program end code closes the stream
            break;
        } else if (code >= 0xBB) {
            P += 6 + uint64_t(LoadBE16(c + 4));
            packet = true;
        } else {
            break; // not a code of the system layer
        }
    }
    if (!packet)
        return 0;
    rec->nSize = int64_t(P);
    if (pbSkipFile)
        *pbSkipFile = 1;
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfMpegVideo(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                       uint8_t* pbSkipFile)
{
    CarveWindow win(*this, drive, startBlock, UnitsFor(*this, drive, startBlock, kVideoSizeFindersWalkUnits));
    if (Stopped() || !win.IsAllocated() || !win.LoadAt(0))
        return 0;
    const uint8_t* b = win.Data();
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    if (StartCode(b, 0xB3)) {
        // A video elementary stream: a sequence header, then a group of
        // pictures or user data; it ends at its last sequence end code.
        if (!StartCode(b + 12, 0xB8) && !StartCode(b + 12, 0xB2) && !StartCode(b + 76, 0xB2))
            return 0;
        const uint64_t limit = std::min(kMpegVideoWindow, left);
        uint64_t end = 0;
        for (uint64_t p = 0; p + 4 <= limit; ++p) {
            if ((p & 0xFFFF) == 0 && Stopped())
                break;
            const uint8_t* q = win.At(p, 8);
            if (!q)
                break;
            if (!StartCode(q, 0xB7))
                continue;
            end = p + 4;
            if (!StartCode(q + 4, 0xB3))
                break; // no further sequence follows
        }
        rec->nSize = int64_t(end);
        return 1;
    }
    if (!StartCode(b, 0xBA))
        return 0;
    // A program stream. The walk goes from code to code; a packet length that
    // leads to no code is wrong, and the stream is searched for the next
    // pack, system header, video or audio packet inside that packet's span.
    bool systemHeader = false, valid = false;
    uint64_t P = 0;
    auto counted = [&]() {
        if (systemHeader) {
            valid = true;
            if (pbSkipFile)
                *pbSkipFile = 1;
        }
    };
    auto sofdec = [&](uint64_t at) {
        const uint8_t* s = win.At(at, 12);
        return s && std::memcmp(s, "SofdecStream", 12) == 0;
    };
    while (!Stopped() && P < left) {
        const uint8_t* c = win.At(P, 28);
        if (!c)
            return valid ? 1 : 0; // a read failed: no length
        uint8_t head[28];
        std::memcpy(head, c, sizeof head);
        if (StartCode(head, 0xBA)) {
            if (sofdec(P + 32)) {
                if (pbSkipFile)
                    *pbSkipFile = 0;
                return 0;
            }
            P += PackHeaderLength(head);
        } else if (StartCode(head + 20, 0xBA) && !StartCode(head)) {
            if (sofdec(P + 52)) {
                if (pbSkipFile)
                    *pbSkipFile = 0;
                return 0;
            }
            P += 32;
        } else if (StartCode(head, 0xBB)) {
            P += 6 + uint64_t(LoadBE16(head + 4));
            systemHeader = true;
        } else if (StartCode(head, 0xB9)) {
            P += 4;
            const uint8_t* n = win.At(P, 24);
            if (!n || (!StartCode(n, 0xBA) && !StartCode(n + 20, 0xBA))) {
                if (pbSkipFile)
                    *pbSkipFile = 1;
                rec->nSize = int64_t(P);
                return 1;
            }
        } else if (StartCode(head)) {
            const uint64_t next = P + 6 + uint64_t(LoadBE16(head + 4));
            const uint8_t* n = next < left ? win.At(next, 24) : nullptr;
            static const uint8_t kZero[4] = {};
            if (!n || (std::memcmp(n, kZero, 4) == 0 && std::memcmp(n + 20, kZero, 4) == 0)) {
                P = next;
                counted();
                break;
            }
            if (StartCode(n) || StartCode(n + 20)) {
                P = next;
                counted();
                continue;
            }
            // Resynchronise inside the packet's span.
            uint64_t found = 0;
            for (uint64_t q = P + 6; q + 4 <= next + 4 && !Stopped(); ++q) {
                const uint8_t* s = win.At(q, 4);
                if (!s)
                    break;
                if (StartCode(s) && (s[3] == 0xBA || s[3] == 0xBB || s[3] == 0xE0 || s[3] == 0xC0)) {
                    found = q;
                    break;
                }
            }
            counted();
            if (!found) {
                P = next;
                break;
            }
            P = found;
        } else if (StartCode(head + 20)) {
            P += 26 + uint64_t(LoadBE16(head + 24));
            counted();
        } else {
            break;
        }
    }
    if (!valid)
        return 0;
    rec->nSize = int64_t(P);
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfSofdec(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    static const uint8_t kPack[8] = {0x00, 0x00, 0x01, 0xBA, 0x21, 0x00, 0x01, 0x00};
    QByteArray h;
    if (!ReadHitBytes(*this, drive, startBlock, 0, 16, &h) || std::memcmp(h.constData(), kPack, 8) != 0
        || h.at(12) != 0 || h.at(13) != 0 || h.at(14) != 1)
        return 0;
    CarveWindow win(*this, drive, startBlock, UnitsFor(*this, drive, startBlock, kVideoSizeFindersWalkUnits));
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    uint64_t P = 0;
    bool marked = false;
    while (!Stopped() && P < left) {
        const uint8_t* c = win.At(P, 44);
        if (!c)
            break;
        if (std::memcmp(c, kPack, 7) == 0) {
            if (std::memcmp(c + 32, "SofdecStream", 12) == 0)
                marked = true;
            P += 2048;
        } else if (StartCode(c, 0xB9)) {
            P += 2048;
            break;
        } else {
            break;
        }
    }
    if (!marked)
        return 0;
    if (pbSkipFile)
        *pbSkipFile = 1;
    rec->nSize = int64_t(P);
    return 1;
}

// ---------------------------------------------------------------------------
namespace {

// A packet of a Blu-ray style transport stream: a four-byte arrival time
// stamp (two copy-control bits, a 30-bit count of a 27 MHz clock), then a
// transport packet of 188 bytes that begins with the sync byte.
constexpr uint64_t kTsPacket = 192;
constexpr uint8_t kTsSync = 0x47;
// Packets in step (a sync byte every 192 bytes) that make a stream.
constexpr int kLeastTsPackets = 4;
// Packets whose stamps must rise for the stamps to be trusted: recorders
// count the clock, some muxers (FFmpeg without a fixed rate) write stamps
// that jump about.
constexpr int kStampedTsPackets = 8;
// The largest step of the clock between two packets of one recording
// (about 2.5 s); a step back is a step of nearly 2^30.
constexpr uint32_t kLargestStampStep = 1u << 26;

uint32_t StampStep(uint32_t from, uint32_t to) { return (to - from) & 0x3FFFFFFFu; }

struct TsPacketHead {
    uint32_t stamp = 0;
    uint32_t pid = 0;
    bool synced = false;
};

// The head of the packet at hit position P; false when it cannot be read.
bool ReadTsPacketHead(CarveWindow& win, uint64_t P, TsPacketHead* out)
{
    const uint8_t* c = win.At(P, 8);
    if (!c)
        return false;
    out->stamp = LoadBE32(c);
    out->synced = c[4] == kTsSync;
    out->pid = (uint32_t(c[5] & 0x1F) << 8) | c[6];
    return true;
}

// The checksum of a table section (CRC-32 of polynomial 0x04C11DB7 from
// all ones, most significant bit first): 0 over a whole section with its
// checksum.
uint32_t SectionChecksum(const uint8_t* p, uint32_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (uint32_t i = 0; i < n; ++i) {
        crc ^= uint32_t(p[i]) << 24;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// Notes the streams (PIDs) that a program association or program map
// table in the packet at hit position P announces: the map tables of the
// association table, the clock and elementary streams of a map table. Only
// a table that begins and ends in this packet, with its checksum, is read.
void NoteAnnouncedStreams(CarveWindow& win, uint64_t P, std::vector<bool>* announced, bool* mapsKnown)
{
    const uint8_t* c = win.At(P, uint32_t(kTsPacket));
    if (!c || c[4] != kTsSync || !(c[5] & 0x40))
        return;
    const uint32_t pid = (uint32_t(c[5] & 0x1F) << 8) | c[6];
    if (pid != 0 && !(*announced)[pid])
        return;
    uint32_t at = 8;
    const uint8_t control = (c[7] >> 4) & 3;
    if (control == 0 || control == 2)
        return;
    if (control == 3)
        at += 1 + c[8];
    if (at >= kTsPacket)
        return;
    at += 1 + c[at]; // pointer field
    if (at + 8 > kTsPacket)
        return;
    const uint8_t tableId = c[at];
    const uint32_t sectionLength = ((uint32_t(c[at + 1]) & 0x0F) << 8) | c[at + 2];
    const uint32_t end = at + 3 + sectionLength; // the checksum's end
    if (sectionLength < 9 || end > kTsPacket || SectionChecksum(c + at, end - at) != 0)
        return;
    auto take = [announced](const uint8_t* q) { (*announced)[(uint32_t(q[0] & 0x1F) << 8) | q[1]] = true; };
    if (pid == 0 && tableId == 0x00) {
        for (uint32_t e = at + 8; e + 4 <= end - 4; e += 4)
            take(c + e + 2);
        *mapsKnown = true;
    } else if (pid != 0 && tableId == 0x02 && at + 12 <= end - 4) {
        take(c + at + 8);
        uint32_t e = at + 12 + (((uint32_t(c[at + 10]) & 0x0F) << 8) | c[at + 11]);
        while (e + 5 <= end - 4) {
            take(c + e + 1);
            e += 5 + (((uint32_t(c[e + 3]) & 0x0F) << 8) | c[e + 4]);
        }
    }
}

} // namespace

uint8_t RawFileSys::FindEndOfM2ts(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    if (left < kLeastTsPackets * kTsPacket)
        return 0;
    CarveWindow win(*this, drive, startBlock, UnitsFor(*this, drive, startBlock, kVideoSizeFindersWalkUnits));
    if (!win.IsAllocated())
        return 0;
    // The first packet starts a table (the database's signatures), and the
    // packets after it keep in step.
    const uint8_t* b = win.At(0, 8);
    if (!b || b[4] != kTsSync || b[5] != 0x40)
        return 0;
    bool trusted = true;
    uint32_t stamp = LoadBE32(b);
    for (int i = 1; i < kStampedTsPackets; ++i) {
        TsPacketHead h;
        const uint64_t P = uint64_t(i) * kTsPacket;
        if (P + kTsPacket > left || !ReadTsPacketHead(win, P, &h) || !h.synced) {
            if (i < kLeastTsPackets)
                return 0;
            break;
        }
        trusted = trusted && StampStep(stamp, h.stamp) < kLargestStampStep;
        stamp = h.stamp;
    }
    // Walk the packets. A packet ends the stream when its sync byte is
    // missing, when its stamp leaves the clock of a trusted stream (a new
    // recording begins, or this is no packet), or when its stream (PID) is
    // new, not announced by the stream's tables, and the packet after it is
    // out of step. A short clip's last packet may well be the first of its
    // stream: its tables vouch for it.
    std::vector<bool> seen(8192, false);
    std::vector<bool> announced(8192, false);
    bool mapsKnown = false;
    uint64_t P = 0;
    uint32_t previous = 0;
    while (!Stopped() && P + kTsPacket <= left) {
        TsPacketHead h;
        if (!ReadTsPacketHead(win, P, &h))
            return 1; // a read failed: no length
        if (!h.synced)
            break;
        if (P > 0) {
            if (trusted && StampStep(previous, h.stamp) >= kLargestStampStep)
                break;
            if (!seen[h.pid] && !(mapsKnown && announced[h.pid])) {
                TsPacketHead next;
                if (P + 2 * kTsPacket > left || !ReadTsPacketHead(win, P + kTsPacket, &next) || !next.synced)
                    break;
            }
        }
        seen[h.pid] = true;
        NoteAnnouncedStreams(win, P, &announced, &mapsKnown);
        previous = h.stamp;
        P += kTsPacket;
    }
    rec->nSize = int64_t(P);
    AppendStartBlock(startBlock);
    if (pbSkipFile)
        *pbSkipFile = 1;
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfMatroska(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, 2);
    if (!win.IsAllocated() || !win.LoadAt(0) || win.Size() < 53)
        return 0;
    const uint8_t* b = win.Data();
    static const uint8_t kEbml[4] = {0x1A, 0x45, 0xDF, 0xA3};
    static const uint8_t kSegment[4] = {0x18, 0x53, 0x80, 0x67};
    static const uint8_t kInfo[4] = {0x15, 0x49, 0xA9, 0x66};
    if (std::memcmp(b, kEbml, 4) != 0)
        return 0;
    // The Segment follows the EBML header, whose size says where.
    Vint hs;
    if (!VideoSizeFindersReadVint(b + 4, 8, &hs) || hs.unknown || hs.value > win.Size())
        return 0;
    const uint64_t s = 4 + hs.length + hs.value;
    Vint ss;
    if (s + 12 > win.Size() || std::memcmp(b + s, kSegment, 4) != 0 || !VideoSizeFindersReadVint(b + s + 4, 8, &ss))
        return 0;
    const uint64_t data = s + 4 + ss.length;
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    uint64_t length = data;
    if (!ss.unknown) {
        if (!AddLength(&length, ss.value))
            return 0;
    }
    // Walk the Segment's top-level elements: for a Segment of unknown size
    // they give its end; in any case they lead to the Info element.
    static const uint32_t kTopLevel[] = {0x114D9B74, 0x1549A966, 0x1654AE6B, 0x1F43B675, 0x1C53BB6B,
                                         0x1941A470, 0x1043A770, 0x1254C367, 0xEC, 0xBF};
    CarveWindow walk(*this, drive, startBlock, UnitsFor(*this, drive, startBlock, kVideoSizeFindersWalkUnits));
    uint64_t P = data, infoAt = 0, infoData = 0, infoSize = 0;
    for (int k = 0; k < 1 << 20 && !Stopped() && P < left; ++k) {
        if (!ss.unknown && (P >= length || infoAt))
            break;
        const uint8_t* e = walk.At(P, 12);
        if (!e)
            break;
        const uint32_t idLen = EbmlIdLength(e);
        Vint es;
        if (!idLen || !VideoSizeFindersReadVint(e + idLen, 8, &es) || es.unknown)
            break;
        uint32_t id = 0;
        for (uint32_t i = 0; i < idLen; ++i)
            id = (id << 8) | e[i];
        bool known = false;
        for (uint32_t t : kTopLevel)
            known = known || t == id;
        if (!known)
            break;
        if (std::memcmp(e, kInfo, 4) == 0 && !infoAt) {
            infoAt = P;
            infoData = P + idLen + es.length;
            infoSize = es.value;
        }
        uint64_t next = P + idLen + es.length;
        if (!AddLength(&next, es.value))
            break;
        P = next;
    }
    rec->nSize = int64_t(ss.unknown ? P : length);
    if (infoAt && infoSize) {
        // The name: the 20 bytes before the Duration element, as text.
        QByteArray info;
        const uint64_t from = infoData >= 20 ? infoData - 20 : 0;
        const uint32_t len = uint32_t(std::min<uint64_t>(infoData - from + infoSize, 4096));
        if (ReadHitBytes(*this, drive, startBlock, from, len, &info)) {
            const auto* q = reinterpret_cast<const uint8_t*>(info.constData());
            for (uint32_t i = uint32_t(infoData - from); i + 2 <= len && !Stopped(); ++i) {
                if (q[i] == 0x44 && q[i + 1] == 0x89 && i >= 20) {
                    // Taken only when it is text: other elements stand
                    // there in most files.
                    const QString text = Latin1Text(q + i - 20, 20);
                    bool printable = !text.isEmpty();
                    for (QChar ch : text)
                        printable = printable && ch.unicode() >= 0x20 && ch.unicode() < 0x7F;
                    if (printable)
                        gApp.strRawFoundName = text;
                } else if (q[i] == 0x7B && q[i + 1] == 0xA9) {
                    i += 3;
                }
            }
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfMxf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile)
{
    static const uint8_t kPartition[8] = {0x06, 0x0E, 0x2B, 0x34, 0x02, 0x05, 0x01, 0x01};
    CarveWindow win(*this, drive, startBlock, UnitsFor(*this, drive, startBlock, kVideoSizeFindersWalkUnits));
    if (!win.IsAllocated() || !win.LoadAt(0) || std::memcmp(win.Data(), kPartition, 8) != 0)
        return 0;
    const uint64_t left = BytesLeftFrom(drive, startBlock);
    uint64_t P = 0;
    bool walked = false;
    while (!Stopped() && P < left) {
        const uint8_t* c = win.At(P, 25);
        if (!c)
            return 0; // a read failed inside the walk
        static const uint8_t kKeys[3][4] = {{0x06, 0x0E, 0x2B, 0x34}, {0x80, 0x53, 0x08, 0x00}, {0x96, 0x13, 0xB3, 0x8A}};
        if (std::memcmp(c, kKeys[0], 4) != 0 && std::memcmp(c, kKeys[1], 4) != 0 && std::memcmp(c, kKeys[2], 4) != 0)
            break;
        uint32_t bytes = 0;
        uint64_t length = 0;
        if (!ReadBerLength(c + 16, &bytes, &length))
            break;
        uint64_t next = P + 16 + bytes;
        if (!AddLength(&next, length))
            break;
        P = next;
        walked = true;
    }
    if (!walked || P == 0)
        return 0;
    rec->nSize = int64_t(P);
    if (pbSkipFile)
        *pbSkipFile = 1;
    return 1;
}

// ---------------------------------------------------------------------------
uint8_t RawFileSys::FindEndOfRawType66(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock)
{
    CarveWindow win(*this, drive, startBlock, 2);
    if (!win.IsAllocated() || !win.LoadAt(0) || win.Size() < 233)
        return 0;
    const uint8_t* b = win.Data();
    if (b[0] != 'V' || b[1] != '6' || LoadBE16(b + 218) != LoadBE16(b + 230))
        return 0;
    rec->nSize = int64_t(uint64_t(LoadBE32(b + 2)) + 2);
    const uint32_t seconds = LoadBE16(b + 12) / 1000;
    const QString date = QStringLiteral("%1-%2-%3%4:%5:")
                             .arg(LoadBE16(b + 6))
                             .arg(b[8], 2, 10, QLatin1Char('0'))
                             .arg(b[9], 2, 10, QLatin1Char('0'))
                             .arg(b[10], 2, 10, QLatin1Char('0'))
                             .arg(b[11], 2, 10, QLatin1Char('0'));
    QString name = date + QString::number(seconds);
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    gApp.strRawFoundName += name;
    // The date takes the seconds with two digits, so that fourteen digits remain.
    rec->ftDate = CarvedDateFromText((date + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'))).toLatin1());
    AppendStartBlock(startBlock);
    return 1;
}
