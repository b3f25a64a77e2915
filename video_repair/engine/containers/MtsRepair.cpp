#include "video_repair/engine/containers/MtsRepair.h"

#include <QMap>
#include <QSet>

namespace video_engine {

namespace {

const uint64_t kPacket = 192;
const int kUnitsPerTables = 7; // audio and video unit starts between two copies of rebuilt tables

int Pid(const ByteView& f, uint64_t p)
{
    return (f.data[p + 5] & 0x1f) << 8 | f.data[p + 6];
}

bool UnitStart(const ByteView& f, uint64_t p)
{
    return f.data[p + 5] & 0x40;
}

// Offset of the payload in the 192-byte packet, or 0 when it has none.
int PayloadOffset(const ByteView& f, uint64_t p)
{
    const uint8_t afc = (f.data[p + 7] >> 4) & 3;
    if (afc == 0 || afc == 2)
        return 0;
    int at = 8;
    if (afc == 3)
        at += 1 + f.data[p + 8];
    return at < int(kPacket) ? at : 0;
}

QByteArray Section(const QByteArray& body)
{
    QByteArray s = body;
    const uint32_t crc = MpegCrc32(reinterpret_cast<const unsigned char*>(s.constData()), size_t(s.size()));
    for (int i = 3; i >= 0; --i)
        s.append(char((crc >> (8 * i)) & 0xff));
    return s;
}

QByteArray TablePacket(int pid, const QByteArray& section, const QByteArray& arrival)
{
    QByteArray p = arrival.left(4);
    p.append(char(0x47));
    p.append(char(0x40 | (pid >> 8)));
    p.append(char(pid & 0xff));
    p.append(char(0x10));
    p.append('\0'); // pointer
    p.append(section);
    p.append(QByteArray(int(kPacket) - p.size(), char(0xff)));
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
        for (int i = 0; i + 4 < es.size(); ++i) {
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

// The walk over the packets of a source: a packet is taken where its sync
// byte follows the 4-byte arrival time, once two more packets confirm it
// (or the file ends right after it); after that every packet whose sync
// byte is in place. False when the source could not be read.
template <class Fn>
bool ForEachPacket(WindowedSource& src, const std::atomic<bool>* stop, ProgressMeter* progress, Fn fn)
{
    const uint64_t n = src.size();
    uint64_t p = 0;
    bool locked = false;
    uint32_t polls = 0;
    while (n >= kPacket && p <= n - kPacket) {
        if ((++polls & 0xfff) == 0) {
            if (progress)
                progress->At(p);
            if (stop && stop->load())
                return true;
        }
        const uint64_t want = std::min<uint64_t>(3 * kPacket, n - p);
        const ByteView w = src.window(p, want);
        if (w.size < want)
            return false;
        if (w.data[4] == 0x47
            && (locked || (want == 3 * kPacket && w.data[kPacket + 4] == 0x47 && w.data[2 * kPacket + 4] == 0x47)
                || p + kPacket == n)) {
            if (!fn(p, ByteView{w.data, kPacket}))
                return true;
            p += kPacket;
            locked = true;
            continue;
        }
        locked = false;
        ++p;
    }
    return true;
}

// The program map PID that the association section of a packet names (the
// first program that is not the network's), or -1.
int ProgramMapPid(const ByteView& pk)
{
    const int at = PayloadOffset(pk, 0);
    if (!at || !UnitStart(pk, 0))
        return -1;
    const uint64_t s = uint64_t(at) + 1 + pk.data[at];
    if (!pk.has(s, 16) || pk.data[s] != 0)
        return -1;
    if (((pk.data[s + 8] << 8) | pk.data[s + 9]) == 0)
        return (pk.data[s + 14] & 0x1f) << 8 | pk.data[s + 15]; // program 0 is the network
    return (pk.data[s + 10] & 0x1f) << 8 | pk.data[s + 11];
}

QByteArray Bytes(const ByteView& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data), int(v.size));
}

bool IsVideoType(uint8_t type)
{
    return type == 0x1B || type == 0x24 || type == 0x02;
}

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

// The parameter sets a sample's video of the type begins its first unit
// with that holds them, up to its first picture; empty when it has none.
QByteArray ParameterSetsOf(const ByteView& sample, uint8_t type, const std::atomic<bool>* stop)
{
    QMap<int, uint8_t> types;
    int pid = -1;
    QByteArray es;
    for (uint64_t p : WalkMtsPackets(sample, stop)) {
        const ByteView pk{sample.data + p, kPacket};
        const int at = PayloadOffset(pk, 0);
        if (!at)
            continue;
        const int id = Pid(pk, 0);
        const QByteArray payload = Bytes(ByteView{pk.data + at, kPacket - uint64_t(at)});
        if (pid < 0 && UnitStart(pk, 0) && id >= 0x20 && id < 0x1fff) {
            if (!types.value(id))
                types[id] = StreamTypeOfPayload(payload);
            if (types.value(id) != type || payload.size() < 9)
                continue;
            const int header = 9 + uchar(payload[8]);
            es = payload.mid(header);
            if (FindUnit(es, 0, type, Unit::ParameterSet) < es.size())
                pid = id;
            continue;
        }
        if (id != pid)
            continue;
        if (UnitStart(pk, 0))
            break;
        es += payload;
    }
    if (pid < 0)
        return QByteArray();
    // A start code of four bytes keeps its leading zero.
    int from = FindUnit(es, 0, type, Unit::ParameterSet);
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
QByteArray ParameterSetPackets(const ByteView& pk, const QByteArray& sets)
{
    const int pid = Pid(pk, 0);
    const int at = PayloadOffset(pk, 0);
    const uint8_t streamId = at && pk.has(uint64_t(at) + 3, 1) ? pk.data[at + 3] : 0xE0;
    QByteArray pes = QByteArray::fromHex("000001");
    pes.append(char(streamId));
    pes += QByteArray::fromHex("0000800000"); // no length, no time stamps
    pes += sets;
    const int count = (pes.size() + 183) / 184;
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        const QByteArray part = pes.mid(i * 184, 184);
        QByteArray p = Bytes(ByteView{pk.data, 4});
        p.append(char(0x47));
        p.append(char((i == 0 ? 0x40 : 0) | (pid >> 8)));
        p.append(char(pid & 0xff));
        const int cc = ((pk.data[7] & 0x0f) - (count - i)) & 0x0f;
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

} // namespace

QVector<uint64_t> WalkMtsPackets(const ByteView& f, const std::atomic<bool>* stop, ProgressMeter* progress)
{
    QVector<uint64_t> packets;
    MemoryWindowSource src(f);
    ForEachPacket(src, stop, progress, [&](uint64_t p, const ByteView&) {
        packets.append(p);
        return true;
    });
    return packets;
}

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
    // First pass: the program map PID of the first association table, the
    // tables themselves and the stream types, each read from its first unit.
    int pmtPid = -1;
    QByteArray pat, pmt;
    bool patFirst = false;
    QMap<int, uint8_t> streams;
    QMap<int, int> pesPackets; // unit starts of each stream
    // Video is kept from the unit that holds its first parameter set: the
    // pictures before it cannot be decoded. Each video stream's last unit
    // start and the last bytes of its payload (a start code may straddle two
    // packets) are kept until one is found.
    QMap<int, uint64_t> firstSets;
    QMap<int, uint64_t> lastStarts;
    QMap<int, QByteArray> tails;
    uint64_t packets = 0;
    QByteArray arrival; // of the first packet
    bool read = ForEachPacket(damaged, stop, progress, [&](uint64_t p, const ByteView& pk) {
        if (packets++ == 0)
            arrival = Bytes(ByteView{pk.data, 4});
        const int pid = Pid(pk, 0);
        const int at = PayloadOffset(pk, 0);
        if (!at)
            return true;
        if (pid == 0 && pat.isEmpty()) {
            const int programMap = ProgramMapPid(pk);
            if (programMap >= 0) {
                pat = Bytes(pk);
                pmtPid = programMap;
                patFirst = packets == 1;
            }
        } else if (pid == pmtPid && pmt.isEmpty() && UnitStart(pk, 0)) {
            pmt = Bytes(pk);
        } else if (pid >= 0x20 && pid < 0x1fff && pid != pmtPid && UnitStart(pk, 0)) {
            const QByteArray payload = Bytes(ByteView{pk.data + at, kPacket - uint64_t(at)});
            if (payload.startsWith(QByteArray("\0\0\1", 3))) {
                ++pesPackets[pid];
                if (!streams.contains(pid) || streams.value(pid) == 0)
                    streams[pid] = StreamTypeOfPayload(payload);
                lastStarts[pid] = p;
                tails.remove(pid);
            }
        }
        const uint8_t type = streams.value(pid);
        if (IsVideoType(type) && lastStarts.contains(pid) && !firstSets.contains(pid)) {
            const QByteArray bytes = tails.value(pid) + Bytes(ByteView{pk.data + at, kPacket - uint64_t(at)});
            if (FindUnit(bytes, 0, type, Unit::ParameterSet) < bytes.size())
                firstSets[pid] = lastStarts.value(pid);
            else
                tails[pid] = bytes.right(3);
        }
        return true;
    });
    if (!read) {
        r.reason = unreadable;
        return r;
    }
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    // The PID that the association table names for the program map holds
    // the map, even where packets of it before the table read as media.
    streams.remove(pmtPid);
    pesPackets.remove(pmtPid);
    if (packets == 0 || pesPackets.isEmpty()) {
        r.reason = QStringLiteral("no transport packets of audio or video were found in the file");
        return r;
    }
    r.streamFound = true;
    // A video stream that holds no parameter set at all takes a sample's, or
    // nothing of it can be decoded.
    QMap<int, QByteArray> lentSets;
    for (auto it = streams.cbegin(); it != streams.cend(); ++it) {
        if (!IsVideoType(it.value()) || firstSets.contains(it.key()))
            continue;
        const QByteArray sets = reference ? ParameterSetsOf(*reference, it.value(), stop) : QByteArray();
        if (sets.isEmpty()) {
            r.reason = reference ? QStringLiteral("the sample video holds no decoder set-up for this video")
                                 : QStringLiteral("the video's decoder set-up (its parameter sets) was lost; needs a "
                                                  "reference video");
            return r;
        }
        lentSets[it.key()] = sets;
    }
    QByteArray tables;
    const bool startIntact = patFirst;
    if (!startIntact) {
        if (!pat.isEmpty() && !pmt.isEmpty()) {
            tables = pat + pmt;
        } else if (reference) {
            const QVector<uint64_t> refPackets = WalkMtsPackets(*reference, stop);
            int refPmtPid = -1;
            for (uint64_t p : refPackets) {
                const ByteView pk{reference->data + p, kPacket};
                const int pid = Pid(pk, 0);
                if (!PayloadOffset(pk, 0) || !UnitStart(pk, 0))
                    continue;
                if (pid == 0 && tables.isEmpty()) {
                    refPmtPid = ProgramMapPid(pk);
                    if (refPmtPid >= 0)
                        tables = Bytes(pk);
                } else if (pid == refPmtPid && tables.size() == int(kPacket)) {
                    tables += Bytes(pk);
                    break;
                }
            }
            if (tables.size() != int(2 * kPacket))
                tables.clear();
        }
        if (tables.isEmpty()) {
            // New tables for the streams found, each declared as its data reads.
            QByteArray es;
            int pcrPid = 0x1fff;
            for (auto it = streams.cbegin(); it != streams.cend(); ++it) {
                if (it.value() == 0)
                    continue;
                if (pcrPid == 0x1fff && (it.value() == 0x1B || it.value() == 0x02 || it.value() == 0x24))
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
            tables = TablePacket(0, Section(patBody), arrival) + TablePacket(newPmtPid, Section(pmtBody), arrival);
        }
        // The copies take the arrival time of the first packet kept.
        tables.replace(0, 4, arrival);
        tables.replace(int(kPacket), 4, arrival);
    }
    // Tables that the stream lacks are written again after every few unit
    // starts, as a muxer does, so that a player that starts or seeks inside
    // the file finds them; the stream's own incomplete tables are left out.
    const bool ownTables = startIntact || (!pat.isEmpty() && !pmt.isEmpty());
    bool ok = out.write(tables) == tables.size();
    // Second pass, the copy. A stream's packets before its first unit start
    // continue a unit whose start was lost: left out.
    QSet<int> started;
    int unitStarts = 0;
    read = ForEachPacket(damaged, stop, nullptr, [&](uint64_t p, const ByteView& pk) {
        const int pid = Pid(pk, 0);
        if (!ownTables && (pid == 0 || pid == pmtPid))
            return true;
        if (streams.contains(pid) && !started.contains(pid)) {
            if (!UnitStart(pk, 0) || p < firstSets.value(pid, 0))
                return true;
            started.insert(pid);
            if (lentSets.contains(pid)) {
                const QByteArray sets = ParameterSetPackets(pk, lentSets.value(pid));
                ok = out.write(sets) == sets.size();
            }
        }
        ok = ok && out.write(reinterpret_cast<const char*>(pk.data), qint64(kPacket)) == qint64(kPacket);
        // Neighbouring packets make one piece.
        if (!r.pieces.isEmpty() && r.pieces.last().offset + r.pieces.last().length == p)
            r.pieces.last().length += kPacket;
        else
            r.pieces.append({p, kPacket});
        if (!ownTables && streams.contains(pid) && UnitStart(pk, 0) && ++unitStarts == kUnitsPerTables) {
            unitStarts = 0;
            QByteArray again = tables;
            again.replace(0, 4, Bytes(ByteView{pk.data, 4}));
            again.replace(int(kPacket), 4, Bytes(ByteView{pk.data, 4}));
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
    r.repaired = true;
    return r;
}

} // namespace video_engine
