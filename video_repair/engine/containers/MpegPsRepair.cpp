#include "video_repair/engine/containers/MpegPsRepair.h"

namespace video_engine {

namespace {

// A PES packet (6 header bytes and up to 65535 more) and the start code after it.
const uint64_t kPsLookAhead = 6 + 0xFFFF + 4;

bool StartCode(const ByteView& f, uint64_t p)
{
    return f.has(p, 4) && f.data[p] == 0 && f.data[p + 1] == 0 && f.data[p + 2] == 1;
}

// Length of the pack header at p, 0 when it is none.
uint64_t PackHeaderLength(const ByteView& f, uint64_t p)
{
    if (!StartCode(f, p) || f.data[p + 3] != 0xBA || !f.has(p, 12))
        return 0;
    if ((f.data[p + 4] >> 6) == 1) { // MPEG-2
        if (!f.has(p, 14))
            return 0;
        return 14 + (f.data[p + 13] & 7);
    }
    if ((f.data[p + 4] >> 4) == 2) // MPEG-1
        return 12;
    return 0;
}

bool IsVideo(uint8_t id)
{
    return id >= 0xE0 && id <= 0xEF;
}

// The first position of the 4-byte code in [from, to), or to.
uint64_t Find(const ByteView& f, uint64_t from, uint64_t to, uint8_t code)
{
    for (uint64_t p = from; p + 4 <= to; ++p)
        if (f.data[p] == 0 && f.data[p + 1] == 0 && f.data[p + 2] == 1 && f.data[p + 3] == code)
            return p;
    return to;
}

// The sequence header with its extension and anything else up to the first
// group of pictures or picture, from a video PES packet's payload.
QByteArray SequenceHeaderOf(const ByteView& f, const QVector<PsPacket>& packets)
{
    for (const PsPacket& pk : packets) {
        if (!IsVideo(pk.id))
            continue;
        const uint64_t end = pk.offset + pk.length;
        const uint64_t seq = Find(f, pk.offset + 6, end, 0xB3);
        if (seq == end)
            continue;
        uint64_t stopAt = std::min(Find(f, seq + 4, end, 0xB8), Find(f, seq + 4, end, 0x00));
        return f.bytes(seq, stopAt - seq);
    }
    return QByteArray();
}

QByteArray SystemHeaderOf(const ByteView& f, const QVector<PsPacket>& packets)
{
    for (const PsPacket& pk : packets)
        if (pk.id == 0xBB)
            return f.bytes(pk.offset, pk.length);
    return QByteArray();
}

// Writes a video PES packet with bytes put in front of its payload (the PES
// header is kept, its length grown).
QByteArray WithPrefix(const ByteView& f, const PsPacket& pk, const QByteArray& prefix)
{
    QByteArray b = f.bytes(pk.offset, pk.length);
    // MPEG-2 PES header: 9 bytes and its data length; MPEG-1: stuffing, STD, stamps.
    int header = 6;
    if ((uchar(b[6]) >> 6) == 2) {
        header = 9 + uchar(b[8]);
    } else {
        while (header < b.size() && uchar(b[header]) == 0xFF)
            ++header;
        if (header < b.size() && (uchar(b[header]) >> 6) == 1)
            header += 2;
        if (header < b.size()) {
            const int kind = uchar(b[header]) >> 4;
            header += kind == 2 ? 5 : kind == 3 ? 10 : 1;
        }
    }
    const int newLength = b.size() - 6 + prefix.size();
    if (header > b.size() || newLength > 0xFFFF)
        return b;
    b.insert(header, prefix);
    b[4] = char(newLength >> 8);
    b[5] = char(newLength & 0xff);
    return b;
}

} // namespace

QVector<PsPacket> WalkPsPackets(const ByteView& f, const std::atomic<bool>* stop, bool* cutShort,
                                ProgressMeter* progress)
{
    MemoryWindowSource source(f);
    return WalkPsPacketsFrom(source, stop, cutShort, progress, nullptr);
}

QVector<PsPacket> WalkPsPacketsFrom(WindowedSource& f, const std::atomic<bool>* stop, bool* cutShort,
                                    ProgressMeter* progress, bool* readFailed)
{
    QVector<PsPacket> packets;
    if (cutShort)
        *cutShort = false;
    if (readFailed)
        *readFailed = false;
    const uint64_t n = f.size();
    uint64_t p = 0;
    uint32_t polls = 0;
    bool inPack = false;
    while (n >= 4 && p <= n - 4) {
        if ((++polls & 0xfff) == 0) {
            if (progress)
                progress->At(p);
            if (stop && stop->load())
                break;
        }
        // The longest packet and the start code after it, at most; the view
        // ends where the file does.
        const uint64_t want = std::min<uint64_t>(n - p, kPsLookAhead);
        const ByteView w = f.window(p, want);
        if (w.size < want) {
            if (readFailed)
                *readFailed = true;
            break;
        }
        if (!StartCode(w, 0)) {
            inPack = false;
            // On to the next place a start code's 01 could end.
            const void* next = std::memchr(w.data + 3, 1, size_t(want - 3));
            p += next ? uint64_t(static_cast<const unsigned char*>(next) - w.data) - 2 : want - 2;
            continue;
        }
        const uint8_t id = w.data[3];
        if (id == 0xBA) {
            const uint64_t len = PackHeaderLength(w, 0);
            // A pack header is taken when a start code follows it.
            if (len && StartCode(w, len)) {
                packets.append({p, len, 0xBA});
                p += len;
                inPack = true;
                continue;
            }
            if (len && !w.has(0, len + 4)) {
                if (cutShort)
                    *cutShort = true;
                break; // cut inside it
            }
        } else if (id >= 0xBB) {
            if (!w.has(0, 6))
                break;
            const uint64_t len = 6 + (uint64_t(w.data[4]) << 8 | w.data[5]);
            if (!w.has(0, len)) {
                if (cutShort)
                    *cutShort = inPack;
                if (inPack)
                    break; // cut inside this packet: the file ends here
                ++p;
                continue;
            }
            // Inside a pack, or a packet whose pack header was lost but that
            // a start code follows.
            if (len > 6 && ((inPack && len == n - p) || StartCode(w, len))) {
                packets.append({p, len, id});
                p += len;
                continue;
            }
        }
        inPack = false;
        ++p;
    }
    return packets;
}

RepairOutcome RepairMpegPs(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                           const std::atomic<bool>* stop, ProgressMeter* progress)
{
    MemoryWindowSource source(damaged);
    return RepairMpegPsFrom(source, reference, out, stop, progress);
}

RepairOutcome RepairMpegPsFrom(WindowedSource& file, const ByteView* reference, QIODevice& out,
                               const std::atomic<bool>* stop, ProgressMeter* progress)
{
    RepairOutcome r;
    const QString unreadable = QStringLiteral("the file cannot be read");
    bool cutShort = false;
    bool readFailed = false;
    const QVector<PsPacket> packets = WalkPsPacketsFrom(file, stop, &cutShort, progress, &readFailed);
    if (readFailed) {
        r.reason = unreadable;
        return r;
    }
    // A packet's bytes, and the packet as it lies in them.
    bool unread = false;
    const auto view = [&](const PsPacket& pk, PsPacket* local) {
        const ByteView w = file.window(pk.offset, pk.length);
        unread = unread || w.size < pk.length;
        *local = {0, w.size, pk.id};
        return w;
    };
    // The picture that a cut took part of is left out: its video packets
    // from the one where it begins.
    // The packet where it begins keeps the end of the picture before it.
    int videoEnd = packets.size();
    uint64_t lastPicture = 0;
    if (cutShort) {
        for (int i = packets.size() - 1; i >= 0; --i) {
            PsPacket local;
            const ByteView w = view(packets[i], &local);
            uint64_t at = Find(w, 6, local.length, 0x00);
            if (IsVideo(local.id) && at < local.length) {
                for (uint64_t next = at; next < local.length; next = Find(w, next + 4, local.length, 0x00))
                    at = next;
                videoEnd = i;
                lastPicture = packets[i].offset + at;
                break;
            }
        }
    }
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    // Video is kept from the first packet with a sequence header, or from
    // the first group of pictures when a sample gives the header.
    int firstVideo = -1;
    QByteArray prefix;
    for (int i = 0; i < packets.size() && firstVideo < 0; ++i) {
        PsPacket local;
        const ByteView w = view(packets[i], &local);
        if (IsVideo(local.id) && Find(w, 6, local.length, 0xB3) < local.length)
            firstVideo = i;
    }
    if (firstVideo < 0) {
        QVector<PsPacket> refPackets;
        if (reference)
            refPackets = WalkPsPackets(*reference, stop, nullptr);
        prefix = reference ? SequenceHeaderOf(*reference, refPackets) : QByteArray();
        for (int i = 0; i < packets.size() && firstVideo < 0 && !prefix.isEmpty(); ++i) {
            PsPacket local;
            const ByteView w = view(packets[i], &local);
            if (IsVideo(local.id) && Find(w, 6, local.length, 0xB8) < local.length)
                firstVideo = i;
        }
        if (firstVideo < 0) {
            bool video = false;
            for (const PsPacket& pk : packets)
                video = video || IsVideo(pk.id);
            r.reason = unread      ? unreadable
                       : !video    ? QStringLiteral("no video packets were found in the file")
                       : reference ? QStringLiteral("the sample video holds no sequence header")
                                   : QStringLiteral("no sequence header survived; needs a reference video");
            return r;
        }
    }
    r.streamFound = true;
    QByteArray system;
    for (const PsPacket& pk : packets)
        if (pk.id == 0xBB) {
            PsPacket local;
            system = view(pk, &local).bytes(0, local.length);
            break;
        }
    const bool ownSystem = !system.isEmpty();
    if (!ownSystem && reference)
        system = SystemHeaderOf(*reference, WalkPsPackets(*reference, stop, nullptr));
    // A stream whose first pack header was lost starts with a later one.
    QByteArray firstPack;
    if (!packets.isEmpty() && packets.first().id != 0xBA)
        for (const PsPacket& pk : packets)
            if (pk.id == 0xBA) {
                PsPacket local;
                firstPack = view(pk, &local).bytes(0, local.length);
                break;
            }
    if (!firstPack.isEmpty() && !ownSystem && !system.isEmpty())
        firstPack += system;

    bool ok = out.write(firstPack) == firstPack.size();
    bool first = firstPack.isEmpty();
    bool prefixed = false;
    // The video written holds a sequence header: a cut inside the first
    // picture after it leaves none, and the stream no video.
    bool headerKept = false;
    for (int i = 0; i < packets.size() && ok && !unread; ++i) {
        const PsPacket& pk = packets[i];
        if (IsVideo(pk.id) && (i < firstVideo || i > videoEnd))
            continue;
        PsPacket local;
        const ByteView w = view(pk, &local);
        QByteArray bytes;
        if (IsVideo(pk.id) && i == videoEnd) {
            bytes = w.bytes(0, lastPicture - pk.offset);
            const int length = bytes.size() - 6;
            bytes[4] = char(length >> 8);
            bytes[5] = char(length & 0xff);
        } else if (IsVideo(pk.id) && !prefix.isEmpty() && !prefixed) {
            // In front of the group of pictures.
            bytes = WithPrefix(w, local, prefix);
            prefixed = true;
        } else {
            bytes = w.bytes(0, local.length);
        }
        if (IsVideo(pk.id) && !headerKept) {
            ByteView written;
            written.data = reinterpret_cast<const unsigned char*>(bytes.constData());
            written.size = uint64_t(bytes.size());
            headerKept = Find(written, 6, written.size, 0xB3) < written.size;
        }
        ok = out.write(bytes) == bytes.size();
        if (pk.id == 0xBA && first && !ownSystem && !system.isEmpty()) {
            ok = ok && out.write(system) == system.size();
        }
        if (pk.id == 0xBA)
            first = false;
        // The packet the cut took a picture of is a piece as far as it is kept.
        r.pieces.append({pk.offset, IsVideo(pk.id) && i == videoEnd ? uint64_t(bytes.size()) : pk.length});
    }
    if (unread) {
        r.reason = unreadable;
        return r;
    }
    if (ok && !headerKept) {
        r.reason = QStringLiteral("no complete picture follows the sequence header");
        return r;
    }
    if (ok)
        ok = out.write("\x00\x00\x01\xB9", 4) == 4; // program end
    if (!ok) {
        r.reason = QStringLiteral("the repaired file could not be written");
        return r;
    }
    r.repaired = true;
    return r;
}

} // namespace video_engine
