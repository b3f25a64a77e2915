#include "video_repair/engine/containers/AsfRepair.h"

#include <QtEndian>

namespace video_engine {

namespace {

const unsigned char kHeaderGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                       0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const unsigned char kDataGuid[16] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                     0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const unsigned char kFilePropsGuid[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                          0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const uint64_t kSearchLimit = 1ull << 20;
const uint64_t kMaxHeader = 16ull << 20;
const uint32_t kMaxPacket = 1u << 20;
const uint64_t kObjectHeader = 24;

uint64_t Le64(const ByteView& f, uint64_t p)
{
    return uint64_t(f.le32(p)) | uint64_t(f.le32(p + 4)) << 32;
}

bool GuidAt(const ByteView& f, uint64_t p, const unsigned char* guid)
{
    return f.has(p, 16) && std::memcmp(f.data + p, guid, 16) == 0;
}

int FieldSize(int type)
{
    return type == 3 ? 4 : type;
}

bool IsPacketStart(const ByteView& f, uint64_t p)
{
    return f.has(p, 3) && f.data[p] == 0x82 && f.data[p + 1] == 0 && f.data[p + 2] == 0;
}

// Send time of the packet at p (error correction of 2 bytes, then the
// payload parsing information with its variable-size fields).
uint32_t SendTime(const ByteView& f, uint64_t p)
{
    if (!f.has(p, 5))
        return 0;
    const uint8_t flags = f.data[p + 3];
    const uint64_t at = p + 5 + uint64_t(FieldSize((flags >> 5) & 3)) + uint64_t(FieldSize((flags >> 1) & 3))
                        + uint64_t(FieldSize((flags >> 3) & 3));
    return f.le32(at);
}

void PutLe64(char* at, uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        at[i] = char((v >> (8 * i)) & 0xff);
}

} // namespace

AsfHeader FindAsfHeader(const ByteView& f)
{
    const uint64_t limit = std::min<uint64_t>(f.size, kSearchLimit);
    for (uint64_t p = 0; p + 30 <= limit; ++p) {
        if (!GuidAt(f, p, kHeaderGuid))
            continue;
        const uint64_t size = Le64(f, p + 16);
        if (size < 30 || size > kMaxHeader || !f.has(p, size))
            continue;
        // Its children must fill it exactly, each at least an object header long.
        AsfHeader h;
        uint64_t q = p + 30;
        const uint64_t end = p + size;
        bool sound = true;
        while (q < end) {
            const uint64_t child = Le64(f, q + 16);
            if (child < kObjectHeader || child > end - q) {
                sound = false;
                break;
            }
            if (GuidAt(f, q, kFilePropsGuid) && child >= 104) {
                const uint32_t minPacket = f.le32(q + 92);
                const uint32_t maxPacket = f.le32(q + 96);
                if (minPacket == maxPacket && maxPacket > 0 && maxPacket <= kMaxPacket) {
                    h.filePropsOffset = q - p;
                    h.packetSize = maxPacket;
                }
            }
            q += child;
        }
        if (!sound || h.packetSize == 0)
            continue;
        h.offset = p;
        h.size = size;
        return h;
    }
    return AsfHeader();
}

QVector<AsfPacket> WalkAsfPackets(const ByteView& f, uint64_t start, uint32_t packetSize, const std::atomic<bool>* stop)
{
    QVector<AsfPacket> packets;
    if (packetSize < 8)
        return packets;
    uint64_t p = start;
    uint32_t polls = 0;
    bool chained = false; // the last packet ended here
    while (f.has(p, packetSize)) {
        if (stop && (++polls & 0xfff) == 0 && stop->load())
            break;
        if (IsPacketStart(f, p)) {
            const uint64_t next = p + packetSize;
            if (chained || next == f.size || IsPacketStart(f, next)) {
                packets.append({p, SendTime(f, p)});
                p = next;
                chained = true;
                continue;
            }
        }
        chained = false;
        ++p;
    }
    return packets;
}

RepairOutcome RepairAsf(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop)
{
    RepairOutcome r;
    const ByteView& source = reference ? *reference : damaged;
    const AsfHeader h = FindAsfHeader(source);
    if (!h.valid()) {
        r.reason = reference ? QStringLiteral("the sample video has no usable ASF header")
                             : QStringLiteral("the ASF header did not survive; needs a reference video");
        return r;
    }
    r.streamFound = true;
    uint64_t start = 0;
    if (!reference) {
        start = h.offset + h.size;
        if (GuidAt(damaged, start, kDataGuid))
            start += 50;
    }
    // A packet whose media object runs on past the cut is kept: its complete
    // objects of other streams would go with it, and readers pass over the
    // object that lacks its end.
    const QVector<AsfPacket> packets = WalkAsfPackets(damaged, start, h.packetSize, stop);
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    if (packets.isEmpty()) {
        r.reason = QStringLiteral("no data packets were found in the file");
        return r;
    }
    QByteArray header = source.bytes(h.offset, h.size);
    char* fp = header.data() + h.filePropsOffset;
    const uint64_t dataSize = 50 + uint64_t(packets.size()) * h.packetSize;
    const uint64_t preroll = qFromLittleEndian<quint64>(fp + 80);
    uint32_t first = packets.first().sendTime, last = first;
    for (const AsfPacket& p : packets)
        last = std::max(last, p.sendTime);
    const uint64_t send = uint64_t(last - std::min(first, last)) * 10000;
    PutLe64(fp + 40, h.size + dataSize);        // File Size
    PutLe64(fp + 56, uint64_t(packets.size())); // Data Packets Count
    PutLe64(fp + 64, send + preroll * 10000);   // Play Duration
    PutLe64(fp + 72, send);                     // Send Duration
    QByteArray data(reinterpret_cast<const char*>(kDataGuid), 16);
    char size[8];
    PutLe64(size, dataSize);
    data.append(size, 8);
    data.append(fp + 24, 16); // File ID, the same as the header's
    PutLe64(size, uint64_t(packets.size()));
    data.append(size, 8);
    data.append("\x01\x01", 2);
    bool ok = out.write(header) == header.size() && out.write(data) == data.size();
    for (const AsfPacket& p : packets) {
        if (!ok)
            break;
        ok = out.write(reinterpret_cast<const char*>(damaged.data + p.offset), h.packetSize) == qint64(h.packetSize);
        r.pieces.append({p.offset, h.packetSize});
    }
    if (!ok) {
        r.reason = QStringLiteral("the repaired file could not be written");
        return r;
    }
    r.repaired = true;
    return r;
}

} // namespace video_engine
