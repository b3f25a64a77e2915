#include "video_repair/engine/containers/MtsRepair.h"

#include <QMap>
#include <QSet>
#include <algorithm>
#include <memory>
#include <vector>

namespace video_engine {

namespace {

const uint64_t kTsPacket = 188;
const int kUnitsPerTables = 7; // audio and video unit starts between two copies of rebuilt tables
// The most bytes of a unit's start read for its stream type: a PES header
// may run into the unit's next packet and the first start code lie further.
const int kTypeBytes = 4096;

// A file's packets: a camcorder's 192 bytes (a 4-byte arrival time, then the
// transport packet) or the bare 188-byte transport packets of a broadcast
// or computer-made stream.
struct PacketForm {
    uint64_t size;
    uint64_t sync; // where the transport packet begins in it
};
const PacketForm kCamcorderPackets{192, 4};
const PacketForm kPlainPackets{188, 0};

// The fields of a 188-byte transport packet ts.
int Pid(const unsigned char* ts)
{
    return (ts[1] & 0x1f) << 8 | ts[2];
}

bool UnitStart(const unsigned char* ts)
{
    return ts[1] & 0x40;
}

// Offset of the payload in the transport packet, or 0 when it has none.
int PayloadOffset(const unsigned char* ts)
{
    const uint8_t afc = (ts[3] >> 4) & 3;
    if (afc == 0 || afc == 2)
        return 0;
    int at = 4;
    if (afc == 3)
        at += 1 + ts[4];
    return at < int(kTsPacket) ? at : 0;
}

// Whether the packet begins a PES unit.
bool PesStart(const unsigned char* ts)
{
    const int at = PayloadOffset(ts);
    return at && UnitStart(ts) && at + 3 <= int(kTsPacket) && ts[at] == 0 && ts[at + 1] == 0 && ts[at + 2] == 1;
}

QByteArray Section(const QByteArray& body)
{
    QByteArray s = body;
    const uint32_t crc = MpegCrc32(reinterpret_cast<const unsigned char*>(s.constData()), size_t(s.size()));
    for (int i = 3; i >= 0; --i)
        s.append(char((crc >> (8 * i)) & 0xff));
    return s;
}

// A table packet of the form; arrival: the arrival time of a camcorder's packet.
QByteArray TablePacket(const PacketForm& form, int pid, const QByteArray& section, const QByteArray& arrival)
{
    QByteArray p = form.sync ? arrival.left(int(form.sync)) : QByteArray();
    p.append(char(0x47));
    p.append(char(0x40 | (pid >> 8)));
    p.append(char(pid & 0xff));
    p.append(char(0x10));
    p.append('\0'); // pointer
    p.append(section);
    p.append(QByteArray(int(form.size) - p.size(), char(0xff)));
    return p;
}

} // namespace

uint32_t MpegCrc32(const unsigned char* data, size_t length)
{
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < length; ++i) {
        crc ^= uint32_t(data[i]) << 24;
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

uint8_t StreamTypeOfPayload(const QByteArray& pes)
{
    if (pes.size() < 9 || pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
        return 0;
    const uchar id = uchar(pes[3]);
    const int header = 9 + uchar(pes[8]);
    const QByteArray es = pes.mid(header);
    if (id >= 0xE0 && id <= 0xEF) {
        // H.264 access unit delimiter or parameter set, MPEG-2 sequence or
        // picture header, HEVC access unit delimiter.
        for (int i = 0; i + 3 < es.size(); ++i) {
            if (es[i] != 0 || es[i + 1] != 0 || es[i + 2] != 1)
                continue;
            const uchar c = uchar(es[i + 3]);
            if (c == 0xB3 || c == 0x00)
                return 0x02;
            if ((c & 0x1f) == 9 || (c & 0x1f) == 7)
                return 0x1B;
            if (((c >> 1) & 0x3f) == 35 || ((c >> 1) & 0x3f) == 32)
                return 0x24;
        }
        return 0;
    }
    if (es.size() < 2)
        return 0;
    const uchar a = uchar(es[0]), b = uchar(es[1]);
    if (a == 0x0B && b == 0x77)
        return 0x81; // AC-3
    if (a == 0xFF && (b & 0xF6) == 0xF0)
        return 0x0F; // AAC in ADTS
    if (a == 0xFF && (b & 0xE0) == 0xE0)
        return ((b >> 3) & 3) == 3 ? 0x03 : 0x04; // MPEG audio
    if (id == 0xBD && es.size() >= 4)
        return 0x80; // LPCM of a camcorder
    return 0;
}


namespace {

// Whether packets of size bytes (their sync byte at sync) from the start of
// w lie in place: three, or as many as the source still holds (left bytes
// from w's start) when it ends with them.
bool PacketsInPlace(const ByteView& w, uint64_t left, uint64_t size, uint64_t sync)
{
    if (left < 3 * size && left % size != 0)
        return false;
    const uint64_t count = std::min<uint64_t>(3, left / size);
    for (uint64_t k = 0; k < count; ++k)
        if (k * size + sync >= w.size || w.data[k * size + sync] != 0x47)
            return false;
    return true;
}

// The walk over the packets of a source of the form: a packet is taken
// where its sync byte lies, once two more packets confirm it (or the file
// ends with it or the one after it: a repair's output of one or two packets
// reads whole); after that every packet whose sync byte is in place. fn
// gets the packet's place and its bytes (the whole packet of the form).
// False when the source could not be read.
template <class Fn>
bool ForEachPacket(WindowedSource& src, const PacketForm& form, const std::atomic<bool>* stop,
                   ProgressMeter* progress, Fn fn)
{
    const uint64_t n = src.size();
    const uint64_t size = form.size, sync = form.sync;
    uint64_t p = 0;
    bool locked = false;
    uint32_t polls = 0;
    while (n >= size && p <= n - size) {
        if ((++polls & 0xfff) == 0) {
            if (progress)
                progress->At(p);
            if (stop && stop->load())
                return true;
        }
        const uint64_t want = std::min<uint64_t>(3 * size, n - p);
        const ByteView w = src.window(p, want);
        if (w.size < want)
            return false;
        if (w.data[sync] == 0x47 && (locked || PacketsInPlace(w, n - p, size, sync))) {
            if (!fn(p, ByteView{w.data, size}))
                return true;
            p += size;
            locked = true;
            continue;
        }
        locked = false;
        // On to the next place whose sync byte is in place.
        const void* next = want > sync + 1 ? std::memchr(w.data + sync + 1, 0x47, size_t(want - sync - 1)) : nullptr;
        p += next ? uint64_t(static_cast<const unsigned char*>(next) - w.data) - sync : std::max<uint64_t>(1, want - sync);
    }
    return true;
}

// The form of a source's packets, read where its packets first lock on: the
// bare form when three 188-byte packets (or the file's last one or two)
// begin there and the camcorder's form does not fit, else the camcorder's
// (a camcorder's file of two packets shows its form at the second).
PacketForm FormOf(WindowedSource& src, const std::atomic<bool>* stop)
{
    const uint64_t n = src.size();
    const uint64_t camcorder = kCamcorderPackets.size, lead = kCamcorderPackets.sync;
    for (uint64_t q = 0; n >= kTsPacket && q <= n - kTsPacket; ++q) {
        if ((q & 0xffff) == 0 && stop && stop->load())
            break;
        const uint64_t whole = 2 * camcorder + kTsPacket; // three camcorder packets from q - lead
        const uint64_t want = std::min<uint64_t>(whole, n - q);
        const ByteView w = src.window(q, want);
        if (w.size < want)
            break;
        if (w.data[0] != 0x47) {
            // On to the next sync byte.
            const void* next = std::memchr(w.data + 1, 0x47, size_t(want - 1));
            q += next ? uint64_t(static_cast<const unsigned char*>(next) - w.data) - 1 : want - 1;
            continue;
        }
        const bool plain = PacketsInPlace(w, n - q, kTsPacket, 0);
        const bool camera =
            q >= lead
            && (q - lead + camcorder == n
                || (want == whole && w.data[camcorder] == 0x47 && w.data[2 * camcorder] == 0x47));
        if (plain || camera)
            return plain && !camera ? kPlainPackets : kCamcorderPackets;
    }
    return kCamcorderPackets;
}

// The program map PID that the association section of a packet names (the
// first program that is not the network's), or -1.
int ProgramMapPid(const unsigned char* ts)
{
    const int at = PayloadOffset(ts);
    if (!at || !UnitStart(ts))
        return -1;
    const int s = at + 1 + ts[at];
    if (s + 16 > int(kTsPacket) || ts[s] != 0)
        return -1;
    if (((ts[s + 8] << 8) | ts[s + 9]) == 0)
        return (ts[s + 14] & 0x1f) << 8 | ts[s + 15]; // program 0 is the network
    return (ts[s + 10] & 0x1f) << 8 | ts[s + 11];
}

// The stream types that the program map section of a unit-start packet
// lists, by PID; none when the section is not whole in the packet or its
// check sum does not match.
QMap<int, uint8_t> ProgramMapTypes(const unsigned char* ts)
{
    QMap<int, uint8_t> types;
    const int at = PayloadOffset(ts);
    if (!at || !UnitStart(ts))
        return types;
    const int s = at + 1 + ts[at];
    if (s + 12 > int(kTsPacket) || ts[s] != 0x02)
        return types;
    const int end = s + 3 + ((ts[s + 1] & 0x0f) << 8 | ts[s + 2]);
    if (end > int(kTsPacket) || end < s + 16 || MpegCrc32(ts + s, size_t(end - s)) != 0)
        return types;
    for (int i = s + 12 + ((ts[s + 10] & 0x0f) << 8 | ts[s + 11]); i + 5 <= end - 4;
         i += 5 + ((ts[i + 3] & 0x0f) << 8 | ts[i + 4]))
        types.insert((ts[i + 1] & 0x1f) << 8 | ts[i + 2], ts[i]);
    return types;
}

QByteArray Bytes(const ByteView& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data), int(v.size));
}

// A packet of one form in another: the transport packet, with zeros for the
// arrival time the other form lacks.
QByteArray InForm(const QByteArray& packet, const PacketForm& from, const PacketForm& to)
{
    const QByteArray ts = packet.mid(int(from.sync), int(kTsPacket));
    return QByteArray(int(to.sync), '\0') + ts;
}

bool IsVideoType(uint8_t type)
{
    return type == 0x1B || type == 0x24 || type == 0x02;
}

const uint8_t kVideoTypes[] = {0x1B, 0x24, 0x02};

// What a start code's next byte begins in a video stream of the type: a
// parameter set (H.264 sequence parameter set, HEVC video or sequence
// parameter set, MPEG-2 sequence header), a picture (a slice, an MPEG-2
// group of pictures or picture), or neither.
enum class Unit { Other, ParameterSet, Picture };

Unit UnitOf(uint8_t type, uint8_t c)
{
    if (type == 0x1B) {
        const int t = c & 0x1f;
        return t == 7 ? Unit::ParameterSet : t >= 1 && t <= 5 ? Unit::Picture : Unit::Other;
    }
    if (type == 0x24) {
        const int t = (c >> 1) & 0x3f;
        return t == 32 || t == 33 ? Unit::ParameterSet : t < 32 ? Unit::Picture : Unit::Other;
    }
    return c == 0xB3 ? Unit::ParameterSet : c == 0xB8 || c == 0x00 ? Unit::Picture : Unit::Other;
}

// The offset of the first start code in bytes [from, n) whose unit is of the
// kind asked, or n.
int FindUnit(const QByteArray& b, int from, uint8_t type, Unit kind)
{
    const auto* d = reinterpret_cast<const unsigned char*>(b.constData());
    for (int i = from; i + 3 < b.size(); ++i)
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1 && UnitOf(type, d[i + 3]) == kind)
            return i;
    return b.size();
}

// What the first pass learns of a source.
struct StreamScan {
    uint64_t packets = 0;
    QByteArray arrival; // the first packet's arrival time (camcorder packets)
    int pmtPid = -1;
    QByteArray pat, pmt; // the packets of the first association table and of its program map
    bool patFirst = false;
    QMap<int, uint8_t> streams; // media PIDs and their stream types (0: not known)
    QMap<int, int> pesPackets;  // unit starts of each
    // Video is kept from the unit that holds its first parameter set: the
    // pictures before it cannot be decoded.
    QMap<int, uint64_t> firstSets;
    // The unit starts of units that hold fewer bytes than their PES header
    // gives (the file cut inside them, packets of them lost): left out.
    QSet<uint64_t> incomplete;
    // Sound units whose bytes end inside a frame but hold the frames before
    // it whole, each met packet for packet: the unit start, its PID and the
    // bytes kept (its header and whole frames).
    struct Shortened {
        int pid;
        uint64_t keep;
    };
    QMap<uint64_t, Shortened> shortened;
    // The video units that read as cut off at the end (see EndUnit), left
    // out; rescan: one of them gave its stream's type or parameter sets.
    QSet<uint64_t> cutOff;
    bool rescan = false;
    // Media PIDs whose stream type does not settle (see TypeOfUnitsKept):
    // left out.
    QSet<int> unsettled;
};

// One media PID while the first pass runs.
struct PidScan {
    bool started = false;
    uint64_t lastStart = 0;
    uint64_t declared = 0; // the bytes of the current unit that its PES header gives, 0 when it gives none
    uint64_t received = 0; // the bytes of it met so far
    QByteArray unit;       // a unit of a declared length, as long as its packets follow one another
    int lastCc = 0;        // the continuity count of its last packet
    bool gap = false;      // a packet of the unit is missing
    // The stream type its data shows: that of the first unit the repair
    // keeps which shows one, so that the repair of the output, which begins
    // with that unit, reads the same.
    uint8_t dataType = 0;
    uint8_t unitType = 0;  // the type the current unit's first bytes show
    bool videoId = false;  // the current unit is of a video stream
    bool lastFull = false; // its last packet so far is all payload (no stuffing)
    QByteArray head;       // the current unit's first bytes, while the type is not known
    // The last bytes of the current unit's payload: a start code may
    // straddle two packets.
    unsigned char tail[3] = {0, 0, 0};
    int tailLength = 0;
    // The video stream types whose parameter sets the current unit holds, in
    // the order met.
    std::vector<uint8_t> unitSets;
    // The type of the first parameter set of its first whole unit that
    // holds one: the stream's type where no table gives it. A repair's
    // output begins with that unit, so that its repair reads the same.
    uint8_t firstSetType = 0;
    bool firstSetVideo = false; // that unit is of a video stream
    // Per video stream type, the unit start of the first whole unit that
    // holds a parameter set of that type. The type is known once the table
    // or the data tells it, which may be after that unit.
    QMap<uint8_t, uint64_t> firstSets;
    // Per video stream type of firstSets, the type that the first unit kept
    // from there on which shows one shows: the repair's output begins there
    // when its stream is of that type, and its repair reads the type so.
    QMap<uint8_t, uint8_t> typeFromSets;
    // The whole video units since the last whole unit that does not read as
    // cut off, had it been its PID's last; whether one of them gave the
    // stream's type or parameter sets.
    std::vector<uint64_t> cutTail;
    bool cutTailGives = false;
};

void NoteParameterSets(PidScan& s, const unsigned char* payload, int length)
{
    if (s.firstSets.size() + int(s.unitSets.size()) >= int(sizeof kVideoTypes))
        return;
    unsigned char bytes[3 + kTsPacket];
    std::memcpy(bytes, s.tail, size_t(s.tailLength));
    std::memcpy(bytes + s.tailLength, payload, size_t(length));
    const int n = s.tailLength + length;
    for (int i = 0; i + 3 < n; ++i) {
        if (bytes[i] != 0 || bytes[i + 1] != 0 || bytes[i + 2] != 1)
            continue;
        for (uint8_t type : kVideoTypes)
            if (!s.firstSets.contains(type) && UnitOf(type, bytes[i + 3]) == Unit::ParameterSet
                && std::find(s.unitSets.begin(), s.unitSets.end(), type) == s.unitSets.end())
                s.unitSets.push_back(type);
    }
    s.tailLength = std::min(n, 3);
    std::memcpy(s.tail, bytes + n - s.tailLength, size_t(s.tailLength));
}

// The length of the sound frame (AC-3 or E-AC-3, AAC in ADTS, MPEG audio)
// that begins at d, 0 when none begins there.
uint64_t SoundFrameLength(const unsigned char* d, uint64_t n)
{
    if (n >= 6 && d[0] == 0x0B && d[1] == 0x77) {
        if ((d[5] >> 3) > 10) // E-AC-3
            return 2 * (uint64_t((d[2] & 7) << 8 | d[3]) + 1);
        static const uint16_t kKbps[19] = {32,  40,  48,  56,  64,  80,  96,  112, 128, 160,
                                           192, 224, 256, 320, 384, 448, 512, 576, 640};
        const int rate = d[4] >> 6, code = d[4] & 0x3f;
        if (rate == 3 || code >= 38)
            return 0;
        const uint64_t kbps = kKbps[code / 2];
        const uint64_t words = rate == 0 ? 2 * kbps : rate == 2 ? 3 * kbps : kbps * 320 / 147 + (code & 1);
        return 2 * words;
    }
    if (n < 4 || d[0] != 0xFF || (d[1] & 0xE0) != 0xE0)
        return 0;
    if ((d[1] & 0xF6) == 0xF0) { // ADTS
        if (n < 6)
            return 0;
        const uint64_t length = uint64_t(d[3] & 3) << 11 | uint64_t(d[4]) << 3 | d[5] >> 5;
        return length >= 7 ? length : 0;
    }
    const int version = (d[1] >> 3) & 3, layer = (d[1] >> 1) & 3; // version 3: MPEG-1; layer 3: Layer I
    const int index = d[2] >> 4, rateIndex = (d[2] >> 2) & 3, padding = (d[2] >> 1) & 1;
    if (version == 1 || layer == 0 || index == 0 || index == 15 || rateIndex == 3)
        return 0;
    static const uint16_t kMpeg1[3][14] = {
        {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},     // Layer III
        {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},    // Layer II
        {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448}, // Layer I
    };
    static const uint16_t kMpeg2[2][14] = {
        {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},       // Layers II and III
        {32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256}, // Layer I
    };
    static const uint32_t kRates[3] = {44100, 48000, 32000};
    const uint64_t bits = 1000ull * (version == 3 ? kMpeg1[layer - 1][index - 1] : kMpeg2[layer == 3][index - 1]);
    const uint64_t rate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    if (layer == 3)
        return (12 * bits / rate + uint64_t(padding)) * 4;
    return (layer == 1 && version != 3 ? 72 : 144) * bits / rate + uint64_t(padding);
}

// The bytes of a unit cut inside a sound frame that end its last whole
// frame (its header with them), 0 when it holds no whole frame.
uint64_t WholeFramesOf(const QByteArray& unit)
{
    const auto* d = reinterpret_cast<const unsigned char*>(unit.constData());
    const uint64_t n = uint64_t(unit.size());
    if (n < 9)
        return 0;
    uint64_t at = 9 + uint64_t(d[8]);
    const uint64_t es = at;
    while (at < n) {
        const uint64_t length = SoundFrameLength(d + at, n - at);
        if (length == 0 || length > n - at)
            break;
        at += length;
    }
    return at > es ? at : 0;
}

// A unit of the PID that the repair keeps (whole, or cut to its sound
// frames) ends: the type it shows is the one read from each first unit of
// parameter sets up to it that has none yet. Whether it gave one.
bool NoteTypeKept(PidScan& s)
{
    bool wanted = false;
    for (auto it = s.firstSets.cbegin(); it != s.firstSets.cend() && !wanted; ++it)
        wanted = !s.typeFromSets.contains(it.key());
    const uint8_t type = !wanted ? 0 : s.unitType ? s.unitType : StreamTypeOfPayload(s.head);
    if (!type)
        return false;
    for (auto it = s.firstSets.cbegin(); it != s.firstSets.cend(); ++it)
        if (!s.typeFromSets.contains(it.key()))
            s.typeFromSets.insert(it.key(), type);
    return true;
}

// The type a stream's data shows in the units that the repair keeps: the
// first unit that shows one may lie before the first unit that holds the
// parameter sets of its type, where the video begins; the type is then the
// one that the units from there on show first (and so on while that moves
// it; three video types bound it). Where it still moves after that (the
// units from one type's parameter sets on show another, and back), settled
// is false: no type reads the same in the repair's output.
uint8_t TypeOfUnitsKept(const PidScan& s, bool* settled)
{
    uint8_t type = s.dataType;
    for (size_t i = 0; i < sizeof kVideoTypes && IsVideoType(type) && s.typeFromSets.contains(type); ++i) {
        const uint8_t next = s.typeFromSets.value(type);
        if (next == type)
            break;
        type = next;
    }
    *settled = !IsVideoType(type) || !s.typeFromSets.contains(type) || s.typeFromSets.value(type) == type;
    return type;
}

// The end of a PID's current unit: a whole one gives its parameter sets,
// one that lacks bytes is noted, one of cutOff is left out as though the
// file lacked it.
void EndUnit(int pid, PidScan& s, StreamScan* scan, const QSet<uint64_t>& cutOff)
{
    if (!s.started)
        return;
    if (cutOff.contains(s.lastStart)) {
        scan->incomplete.insert(s.lastStart);
    } else if (s.declared && s.received < s.declared) {
        // A unit whose bytes read as video (its first start codes or a
        // parameter set) is not cut to sound frames: whole, as the repair
        // writes it, it would read as video.
        const bool video = IsVideoType(s.unitType) || !s.unitSets.empty();
        const uint64_t keep = s.gap || video ? 0 : WholeFramesOf(s.unit);
        if (keep)
            scan->shortened.insert(s.lastStart, {pid, keep});
        else
            scan->incomplete.insert(s.lastStart);
        // A unit cut to its whole sound frames is kept when its stream is
        // sound; a video unit that lacks bytes never is.
        if (keep && !s.dataType && !IsVideoType(s.unitType))
            s.dataType = s.unitType;
        if (keep)
            NoteTypeKept(s);
    } else {
        bool gives = !s.dataType && s.unitType;
        if (!s.dataType)
            s.dataType = s.unitType;
        for (uint8_t type : s.unitSets)
            if (!s.firstSets.contains(type)) {
                s.firstSets.insert(type, s.lastStart);
                gives = true;
            }
        gives = NoteTypeKept(s) || gives;
        if (!s.firstSetType && !s.unitSets.empty()) {
            s.firstSetType = s.unitSets.front();
            s.firstSetVideo = s.videoId;
            gives = true;
        }
        // A video unit of no declared length ends where the next begins,
        // its last packet stuffed up to its end: one of several packets
        // whose last packet is all payload, were it its PID's last, was cut
        // there (inside a packet after it, or at its end). The repair leaves
        // out the units of the end that read so, so that the last unit it
        // keeps of each PID reads as whole.
        if (s.videoId && !s.declared && s.lastFull && s.received > kTsPacket - 4) {
            s.cutTail.push_back(s.lastStart);
            s.cutTailGives = s.cutTailGives || gives;
        } else {
            s.cutTail.clear();
            s.cutTailGives = false;
        }
    }
    s.unitSets.clear();
}

// The first pass: the program map PID of the first association table, the
// tables themselves and the media streams. A stream's type is the one its
// program map gives, else the one its data shows first (read across the
// packets of a unit's start, where a long PES header or adaptation field
// puts it) in the first unit kept. The units of cutOff are left out as
// though the source lacked them. False when the source could not be read.
bool ScanStreams(WindowedSource& src, const PacketForm& form, const std::atomic<bool>* stop,
                 ProgressMeter* progress, const QSet<uint64_t>& cutOff, StreamScan* scan)
{
    QMap<int, PidScan> pids;
    const bool read = ForEachPacket(src, form, stop, progress, [&](uint64_t p, const ByteView& pk) {
        if (scan->packets++ == 0)
            scan->arrival = Bytes(ByteView{pk.data, form.sync});
        const unsigned char* ts = pk.data + form.sync;
        const int pid = Pid(ts);
        const int at = PayloadOffset(ts);
        if (!at)
            return true;
        if (pid == 0) {
            const int programMap = scan->pat.isEmpty() ? ProgramMapPid(ts) : -1;
            if (programMap >= 0) {
                scan->pat = Bytes(pk);
                scan->pmtPid = programMap;
                scan->patFirst = scan->packets == 1;
            }
            return true;
        }
        if (pid == scan->pmtPid) {
            if (scan->pmt.isEmpty() && UnitStart(ts))
                scan->pmt = Bytes(pk);
            return true;
        }
        if (pid < 0x20 || pid >= 0x1fff)
            return true;
        const unsigned char* payload = ts + at;
        const int length = int(kTsPacket) - at;
        PidScan& s = pids[pid];
        const int cc = ts[3] & 0x0f;
        if (PesStart(ts)) {
            EndUnit(pid, s, scan, cutOff);
            ++scan->pesPackets[pid];
            scan->streams.insert(pid, 0);
            s.started = true;
            s.lastStart = p;
            s.declared = length >= 6 && (payload[4] | payload[5]) ? 6 + (payload[4] << 8 | payload[5]) : 0;
            s.received = 0;
            s.unit.clear();
            s.gap = false;
            s.lastCc = (cc - 1) & 0x0f;
            s.videoId = length >= 4 && payload[3] >= 0xE0 && payload[3] <= 0xEF;
            s.tailLength = 0;
            s.head.clear();
            s.unitType = 0;
        }
        if (!s.started)
            return true; // the rest of a unit whose start was lost
        s.received += uint64_t(length);
        s.gap = s.gap || cc != ((s.lastCc + 1) & 0x0f);
        s.lastCc = cc;
        s.lastFull = at == 4;
        if (s.declared && !s.gap && uint64_t(s.unit.size()) < s.declared)
            s.unit.append(reinterpret_cast<const char*>(payload), length);
        // Once the stream's type is known, a unit's is read at its end, and
        // only where it is wanted (see NoteTypeKept).
        if (s.unitType == 0 && s.head.size() < kTypeBytes) {
            s.head.append(reinterpret_cast<const char*>(payload), std::min(length, kTypeBytes - s.head.size()));
            if (s.dataType == 0)
                s.unitType = StreamTypeOfPayload(s.head);
        }
        NoteParameterSets(s, payload, length);
        return true;
    });
    for (auto it = pids.begin(); it != pids.end(); ++it) {
        PidScan& s = it.value();
        EndUnit(it.key(), s, scan, cutOff);
        for (uint64_t start : s.cutTail) {
            scan->incomplete.insert(start);
            scan->cutOff.insert(start);
        }
        scan->rescan = scan->rescan || s.cutTailGives;
    }
    // The PID that the association table names for the program map holds
    // the map, even where packets of it before the table read as media.
    scan->streams.remove(scan->pmtPid);
    scan->pesPackets.remove(scan->pmtPid);
    const QMap<int, uint8_t> declared =
        scan->pmt.isEmpty() ? QMap<int, uint8_t>()
                            : ProgramMapTypes(reinterpret_cast<const unsigned char*>(scan->pmt.constData()) + form.sync);
    for (auto it = scan->streams.begin(); it != scan->streams.end();) {
        const PidScan& s = pids[it.key()];
        bool settled = true;
        it.value() = declared.value(it.key()) ? declared.value(it.key()) : TypeOfUnitsKept(s, &settled);
        // A video stream's start codes may read as another kind's before
        // its first parameter set: that set tells.
        if (!declared.value(it.key()) && s.firstSetVideo) {
            it.value() = s.firstSetType;
            settled = true;
        }
        // A stream whose type does not settle is left out.
        if (!settled) {
            scan->unsettled.insert(it.key());
            scan->pesPackets.remove(it.key());
            it = scan->streams.erase(it);
            continue;
        }
        if (IsVideoType(it.value()) && s.firstSets.contains(it.value()))
            scan->firstSets.insert(it.key(), s.firstSets.value(it.value()));
        ++it;
    }
    // Pictures are not cut to frames: a video unit that lacks bytes goes whole.
    for (auto it = scan->shortened.begin(); it != scan->shortened.end();) {
        if (IsVideoType(scan->streams.value(it.value().pid))) {
            scan->incomplete.insert(it.key());
            it = scan->shortened.erase(it);
        } else {
            ++it;
        }
    }
    return read;
}

// The first pass, made again while units that it finds cut off at the end
// gave their stream's type or parameter sets, each time without them: the
// repair's output lacks them, and the repair of it reads the streams from
// the units kept.
bool ScanKept(WindowedSource& src, const PacketForm& form, const std::atomic<bool>* stop, ProgressMeter* progress,
              StreamScan* scan)
{
    QSet<uint64_t> cutOff;
    for (;;) {
        *scan = StreamScan();
        if (!ScanStreams(src, form, stop, progress, cutOff, scan))
            return false;
        if (!scan->rescan || (stop && stop->load()))
            return true;
        cutOff += scan->cutOff;
        progress = nullptr;
    }
}

// The parameter sets that a sample's video of the type begins the unit
// that holds them with, up to its first picture; empty when it has none.
QByteArray ParameterSetsOf(WindowedSource& sample, const PacketForm& form, const StreamScan& scan, uint8_t type,
                           const std::atomic<bool>* stop)
{
    int pid = -1;
    for (auto it = scan.streams.cbegin(); it != scan.streams.cend() && pid < 0; ++it)
        if (it.value() == type && scan.firstSets.contains(it.key()))
            pid = it.key();
    if (pid < 0)
        return QByteArray();
    const uint64_t start = scan.firstSets.value(pid);
    QByteArray unit;
    ForEachPacket(sample, form, stop, nullptr, [&](uint64_t p, const ByteView& pk) {
        const unsigned char* ts = pk.data + form.sync;
        const int at = PayloadOffset(ts);
        if (p < start || Pid(ts) != pid || !at)
            return true;
        if (p > start && UnitStart(ts))
            return false; // the unit ends
        unit.append(reinterpret_cast<const char*>(ts + at), int(kTsPacket) - at);
        return true;
    });
    if (unit.size() < 9)
        return QByteArray();
    const QByteArray es = unit.mid(9 + uchar(unit[8]));
    // A start code of four bytes keeps its leading zero.
    int from = FindUnit(es, 0, type, Unit::ParameterSet);
    if (from >= es.size())
        return QByteArray();
    if (from > 0 && es.at(from - 1) == '\0')
        --from;
    int to = FindUnit(es, from, type, Unit::Picture);
    if (to > from && es.at(to - 1) == '\0')
        --to;
    return es.mid(from, to - from);
}

// Transport packets of the video PID that carry a sample's parameter sets
// as a unit of their own, in front of the unit packet pk begins: their
// continuity counts run up to the one before pk's, and they take its
// arrival time.
QByteArray ParameterSetPackets(const ByteView& pk, const PacketForm& form, const QByteArray& sets)
{
    const unsigned char* ts = pk.data + form.sync;
    const int pid = Pid(ts);
    const int at = PayloadOffset(ts);
    const uint8_t streamId = at && at + 3 < int(kTsPacket) ? ts[at + 3] : 0xE0;
    QByteArray pes = QByteArray::fromHex("000001");
    pes.append(char(streamId));
    pes += QByteArray::fromHex("0000800000"); // no length, no time stamps
    pes += sets;
    const int count = (pes.size() + 183) / 184;
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const QByteArray part = pes.mid(i * 184, 184);
        QByteArray p = Bytes(ByteView{pk.data, form.sync});
        p.append(char(0x47));
        p.append(char((i == 0 ? 0x40 : 0) | (pid >> 8)));
        p.append(char(pid & 0xff));
        const int cc = ((ts[3] & 0x0f) - (count - i)) & 0x0f;
        if (part.size() == 184) {
            p.append(char(0x10 | cc));
        } else {
            // Stuffing in an adaptation field fills the last packet.
            const int field = 183 - part.size();
            p.append(char(0x30 | cc));
            p.append(char(field));
            if (field > 0) {
                p.append('\0');
                p.append(QByteArray(field - 1, char(0xff)));
            }
        }
        p += part;
        out += p;
    }
    return out;
}

// A packet of a unit cut short: of its payload, which holds the unit's
// bytes from done on, the first kept bytes, the rest of the packet filled
// by an adaptation field; the unit's PES length, where the payload holds
// it, says the unit holds keep bytes.
QByteArray ShortenedPacket(const ByteView& pk, const PacketForm& form, int kept, uint64_t done, uint64_t keep)
{
    const unsigned char* ts = pk.data + form.sync;
    const int at = PayloadOffset(ts);
    const int length = int(kTsPacket) - at;
    QByteArray payload(reinterpret_cast<const char*>(ts + at), kept);
    const uint64_t pesLength = keep - 6;
    for (uint64_t o : {uint64_t(4), uint64_t(5)})
        if (o >= done && o < done + uint64_t(kept))
            payload[int(o - done)] = char(o == 4 ? pesLength >> 8 : pesLength & 0xff);
    if (kept == length) {
        QByteArray same = Bytes(pk);
        same.replace(int(form.sync) + at, kept, payload);
        return same;
    }
    QByteArray p = Bytes(ByteView{pk.data, form.sync + 4});
    p[int(form.sync) + 3] = char((ts[3] & 0xCF) | 0x30); // adaptation field and payload
    const int field = 183 - kept;
    const int oldField = (ts[3] & 0x20) ? ts[4] : 0;
    p.append(char(field));
    if (field > 0) {
        if (oldField > 0)
            p.append(reinterpret_cast<const char*>(ts + 5), oldField); // its flags and fields stay
        else
            p.append('\0');
        p.append(QByteArray(int(form.sync) + 5 + field - p.size(), char(0xff)));
    }
    p += payload;
    return p;
}

} // namespace

RepairOutcome RepairMts(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress)
{
    MemoryWindowSource src(damaged);
    return RepairMtsFrom(src, reference, out, stop, progress);
}

RepairOutcome RepairMtsFrom(WindowedSource& damaged, const ByteView* reference, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress)
{
    RepairOutcome r;
    const QString unreadable = QStringLiteral("the file cannot be read");
    const PacketForm form = FormOf(damaged, stop);
    StreamScan scan;
    bool read = ScanKept(damaged, form, stop, progress, &scan);
    if (!read) {
        r.reason = unreadable;
        return r;
    }
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    const QMap<int, uint8_t>& streams = scan.streams;
    const int pmtPid = scan.pmtPid;
    if (scan.packets == 0 || scan.pesPackets.isEmpty()) {
        r.reason = QStringLiteral("no transport packets of audio or video were found in the file");
        return r;
    }
    r.streamFound = true;
    // The sample, read once when it is needed.
    std::unique_ptr<MemoryWindowSource> sample;
    PacketForm sampleForm = kCamcorderPackets;
    StreamScan sampleScan;
    const auto scanSample = [&] {
        if (!sample) {
            sample.reset(new MemoryWindowSource(*reference));
            sampleForm = FormOf(*sample, stop);
            ScanKept(*sample, sampleForm, stop, nullptr, &sampleScan);
        }
    };
    // A video stream that holds no parameter set at all takes a sample's, or
    // nothing of it can be decoded.
    QMap<int, QByteArray> lentSets;
    for (auto it = streams.cbegin(); it != streams.cend(); ++it) {
        if (!IsVideoType(it.value()) || scan.firstSets.contains(it.key()))
            continue;
        QByteArray sets;
        if (reference) {
            scanSample();
            sets = ParameterSetsOf(*sample, sampleForm, sampleScan, it.value(), stop);
        }
        if (sets.isEmpty()) {
            r.reason = reference ? QStringLiteral("the sample video holds no decoder set-up for this video")
                                 : QStringLiteral("the video's decoder set-up (its parameter sets) was lost; needs a "
                                                  "reference video");
            return r;
        }
        lentSets[it.key()] = sets;
    }
    const QByteArray& arrival = scan.arrival;
    QByteArray tables;
    const bool startIntact = scan.patFirst;
    if (!startIntact) {
        if (!scan.pat.isEmpty() && !scan.pmt.isEmpty()) {
            tables = scan.pat + scan.pmt;
        } else if (reference) {
            scanSample();
            if (!sampleScan.pat.isEmpty() && !sampleScan.pmt.isEmpty())
                tables = InForm(sampleScan.pat, sampleForm, form) + InForm(sampleScan.pmt, sampleForm, form);
        }
        if (tables.isEmpty()) {
            // New tables for the streams found, each declared as its data reads.
            QByteArray es;
            int pcrPid = 0x1fff;
            for (auto it = streams.cbegin(); it != streams.cend(); ++it) {
                if (it.value() == 0)
                    continue;
                if (pcrPid == 0x1fff && IsVideoType(it.value()))
                    pcrPid = it.key();
                es.append(char(it.value()));
                es.append(char(0xE0 | (it.key() >> 8)));
                es.append(char(it.key() & 0xff));
                es.append(char(0xF0));
                es.append('\0');
            }
            if (es.isEmpty()) {
                r.reason = QStringLiteral("the tables were lost and the streams' kinds cannot be read; needs a "
                                          "reference video");
                return r;
            }
            if (pcrPid == 0x1fff)
                pcrPid = streams.firstKey();
            // The camcorders' program map PID, unless a stream of this file uses it.
            int newPmtPid = 0x0100;
            while (streams.contains(newPmtPid))
                ++newPmtPid;
            QByteArray patBody = QByteArray::fromHex("00b00d0001c10000") + QByteArray::fromHex("0001");
            patBody.append(char(0xE0 | (newPmtPid >> 8)));
            patBody.append(char(newPmtPid & 0xff));
            QByteArray pmtBody = QByteArray::fromHex("02b0000001c10000");
            pmtBody.append(char(0xE0 | (pcrPid >> 8)));
            pmtBody.append(char(pcrPid & 0xff));
            pmtBody.append(char(0xF0));
            pmtBody.append('\0');
            pmtBody += es;
            const int length = pmtBody.size() - 3 + 4;
            pmtBody[1] = char(0xB0 | (length >> 8));
            pmtBody[2] = char(length & 0xff);
            tables = TablePacket(form, 0, Section(patBody), arrival)
                     + TablePacket(form, newPmtPid, Section(pmtBody), arrival);
        }
        // The copies take the arrival time of the first packet kept.
        tables.replace(0, int(form.sync), arrival);
        tables.replace(int(form.size), int(form.sync), arrival);
    }
    // Tables that the stream lacks are written again after every few unit
    // starts, as a muxer does, so that a player that starts or seeks inside
    // the file finds them; the stream's own incomplete tables are left out.
    const bool ownTables = startIntact || (!scan.pat.isEmpty() && !scan.pmt.isEmpty());
    bool ok = out.write(tables) == tables.size();
    // Second pass, the copy. A stream's packets before its first unit start
    // continue a unit whose start was lost: left out.
    // So are the packets of a unit that lacks bytes, and of a sound unit cut
    // inside a frame, the bytes after its last whole frame.
    QSet<int> started, skipped;
    struct Cut {
        uint64_t keep; // the unit's bytes kept
        uint64_t done; // of them, written
    };
    QMap<int, Cut> cuts;
    int unitStarts = 0;
    uint64_t media = 0; // packets of audio or video kept
    read = ForEachPacket(damaged, form, stop, nullptr, [&](uint64_t p, const ByteView& pk) {
        const unsigned char* ts = pk.data + form.sync;
        const int pid = Pid(ts);
        if ((!ownTables && (pid == 0 || pid == pmtPid)) || scan.unsettled.contains(pid))
            return true;
        if (streams.contains(pid) && PesStart(ts)) {
            if (scan.incomplete.contains(p))
                skipped.insert(pid);
            else
                skipped.remove(pid);
            cuts.remove(pid);
            if (scan.shortened.contains(p))
                cuts.insert(pid, {scan.shortened.value(p).keep, 0});
        }
        if (skipped.contains(pid))
            return true;
        QByteArray shortened;
        const auto cut = cuts.find(pid);
        if (cut != cuts.end()) {
            const int at = PayloadOffset(ts);
            const uint64_t length = at ? kTsPacket - uint64_t(at) : 0;
            if (length && cut->done >= cut->keep)
                return true; // the rest of the cut frame
            const uint64_t kept = std::min(length, cut->keep - cut->done);
            if (length)
                shortened = ShortenedPacket(pk, form, int(kept), cut->done, cut->keep);
            cut->done += kept;
        }
        if (streams.contains(pid) && !started.contains(pid)) {
            if (!PesStart(ts) || p < scan.firstSets.value(pid, 0))
                return true;
            started.insert(pid);
            if (lentSets.contains(pid)) {
                const QByteArray sets = ParameterSetPackets(pk, form, lentSets.value(pid));
                ok = out.write(sets) == sets.size();
            }
        }
        if (streams.contains(pid))
            ++media;
        if (!shortened.isEmpty())
            ok = ok && out.write(shortened) == shortened.size();
        else
            ok = ok && out.write(reinterpret_cast<const char*>(pk.data), qint64(form.size)) == qint64(form.size);
        // Neighbouring packets make one piece.
        if (!r.pieces.isEmpty() && r.pieces.last().offset + r.pieces.last().length == p)
            r.pieces.last().length += form.size;
        else
            r.pieces.append({p, form.size});
        if (!ownTables && streams.contains(pid) && UnitStart(ts) && ++unitStarts == kUnitsPerTables) {
            unitStarts = 0;
            QByteArray again = tables;
            again.replace(0, int(form.sync), Bytes(ByteView{pk.data, form.sync}));
            again.replace(int(form.size), int(form.sync), Bytes(ByteView{pk.data, form.sync}));
            ok = ok && out.write(again) == again.size();
        }
        return ok;
    });
    if (!read) {
        r.reason = unreadable;
        return r;
    }
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    if (!ok) {
        r.reason = QStringLiteral("the repaired file could not be written");
        return r;
    }
    if (media == 0) {
        r.reason = QStringLiteral("no whole unit of audio or video was found in the file");
        return r;
    }
    r.repaired = true;
    return r;
}

} // namespace video_engine
