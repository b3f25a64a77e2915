/*
 * Rebuilds a damaged ASF file in two passes over its source: the first collects the offsets and
 * send times of the packets, the second copies those packets behind a header whose totals are
 * already final. The header comes from FindAsfHeader, and only when that finds none from
 * RebuildAsfHeader, both searching the sample if one is given, else the damaged file. Packet size
 * is the link between the halves: the header supplies it and the walk steps by it, so the header
 * must be settled first. The overloads that take a ByteView wrap it in a MemoryWindowSource and
 * share the windowed code.
 */
#include "video_repair/engine/containers/AsfRepair.h"

#include <QtEndian>

namespace video_engine {

namespace {

// The GUIDs stand in the byte order of the file, so they are compared and written as they are,
// with no conversion.
const unsigned char kHeaderGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                       0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const unsigned char kDataGuid[16] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                     0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const unsigned char kFilePropsGuid[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                          0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const unsigned char kHeaderExtensionGuid[16] = {0xB5, 0x03, 0xBF, 0x5F, 0x2E, 0xA9, 0xCF, 0x11,
                                                0x8E, 0xE3, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const unsigned char kReserved1Guid[16] = {0x11, 0xD2, 0xD3, 0xAB, 0xBA, 0xA9, 0xCF, 0x11,
                                          0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const unsigned char kStreamPropsGuid[16] = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                            0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const unsigned char kVideoMediaGuid[16] = {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11,
                                           0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
const unsigned char kAudioMediaGuid[16] = {0x40, 0x9E, 0x69, 0xF8, 0x4D, 0x5B, 0xCF, 0x11,
                                           0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
const unsigned char kCodecListGuid[16] = {0x40, 0x52, 0xD1, 0x86, 0x1D, 0x31, 0xD0, 0x11,
                                          0xA3, 0xA4, 0x00, 0xA0, 0xC9, 0x03, 0x48, 0xF6};
const unsigned char kContentDescGuid[16] = {0x33, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                            0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const unsigned char kExtContentDescGuid[16] = {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11,
                                               0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50};
// These bounds keep damaged numbers from steering the code: objects are looked for in the first
// MiB, a header or object may claim up to 16 MiB and a packet up to 1 MiB. The object header of 24
// bytes is a GUID and a 64-bit size that counts those 24 bytes too.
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
    // The header searches ask this at every byte of the first MiB: the GUID
    // is compared as two numbers, the first of which turns almost every
    // place down.
    if (!f.has(p, 16))
        return false;
    // Copied rather than cast because p may be any byte offset, aligned or not. Both sides are
    // loaded the same way, so the machine's byte order doesn't change the result.
    uint64_t a[2], b[2];
    std::memcpy(a, f.data + p, 16);
    std::memcpy(b, guid, 16);
    return a[0] == b[0] && a[1] == b[1];
}

int FieldSize(int type)
{
    // The two-bit length types of ASF: 0 means the field is absent, 1 a byte, 2 a word and 3 a
    // double word, so just 3 differs from its own size.
    return type == 3 ? 4 : type;
}

bool IsPacketStart(const ByteView& f, uint64_t p)
{
    // The first byte says that error correction data is present and 2 bytes long; those two bytes
    // are zero. Three bytes can also turn up by chance inside a payload, so the walk asks for more
    // evidence than this.
    return f.has(p, 3) && f.data[p] == 0x82 && f.data[p + 1] == 0 && f.data[p + 2] == 0;
}

// Send time of the packet at p (error correction of 2 bytes, then the
// payload parsing information with its variable-size fields).
uint32_t SendTime(const ByteView& f, uint64_t p)
{
    if (!f.has(p, 5))
        return 0;
    const uint8_t flags = f.data[p + 3];
    // The fixed part is 5 bytes: 3 of error correction, the length flags and the property flags.
    // Packet length, sequence and padding length follow, each 0 to 4 bytes long. With flags 0x08
    // only the padding length is there, as one byte, and the send time lies at p + 6.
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
    // An object header list begins with 30 bytes: GUID, size, object count and two reserved bytes.
    // The loop condition keeps the unsigned length given to memchr from wrapping; with a limit of
    // 100 and p at 10 it covers 61 bytes, the last of them at 70, where 30 bytes still fit.
    const uint64_t limit = std::min<uint64_t>(f.size, kSearchLimit);
    for (uint64_t p = 0; p + 30 <= limit; ++p) {
        // From one place of the GUID's first byte to the next.
        const void* next = std::memchr(f.data + p, kHeaderGuid[0], size_t(limit - 30 - p + 1));
        if (!next)
            break;
        p = uint64_t(static_cast<const unsigned char*>(next) - f.data);
        if (!GuidAt(f, p, kHeaderGuid))
            continue;
        const uint64_t size = Le64(f, p + 16);
        if (size < 30 || size > kMaxHeader || !f.has(p, size))
            continue;
        // Its children must fill it exactly, each at least an object header long.
        AsfHeader h;
        // The sizes must lead from child to child exactly to the end. A size of 0 would keep this
        // loop in place for ever, and one past the end would leave the header, so either one
        // rejects the candidate.
        uint64_t q = p + 30;
        const uint64_t end = p + size;
        bool sound = true;
        while (q < end) {
            const uint64_t child = Le64(f, q + 16);
            if (child < kObjectHeader || child > end - q) {
                sound = false;
                break;
            }
            // 104 bytes is the full length of File Properties. Asking for it here lets
            // RepairAsfFrom later write its totals into the object without leaving it.
            if (GuidAt(f, q, kFilePropsGuid) && child >= 104) {
                const uint32_t minPacket = f.le32(q + 92);
                const uint32_t maxPacket = f.le32(q + 96);
                // The walk steps by one fixed size, so the smallest and largest packet size must
                // agree; otherwise the object is passed over.
                if (minPacket == maxPacket && maxPacket > 0 && maxPacket <= kMaxPacket) {
                    h.filePropsOffset = q - p;
                    h.packetSize = maxPacket;
                }
            }
            q += child;
        }
        // A header without a usable packet size is no help to the walk, so the search goes on at
        // the next byte, as it does after a broken chain of children.
        if (!sound || h.packetSize == 0)
            continue;
        h.offset = p;
        h.size = size;
        return h;
    }
    return AsfHeader();
}

AsfLooseHeader RebuildAsfHeader(const ByteView& f)
{
    QByteArray fileProps, extContent, video, audio, codecs, content;
    uint32_t packetSize = 0;
    int64_t data = -1;
    const uint64_t limit = std::min<uint64_t>(f.size, kSearchLimit);
    // The first bytes of the objects looked for, which turn almost every
    // place down at once.
    bool first[256] = {};
    for (const unsigned char* g :
         {kDataGuid, kFilePropsGuid, kExtContentDescGuid, kStreamPropsGuid, kCodecListGuid, kContentDescGuid})
        first[g[0]] = true;
    // The search ends at the first Data Object with its 50 bytes present: what lies behind it is
    // packet data, where a matching GUID would be no header object.
    for (uint64_t p = 0; p + kObjectHeader <= limit && data < 0; ++p) {
        if (!first[f.data[p]])
            continue;
        if (GuidAt(f, p, kDataGuid)) {
            // Its size may be damaged as well: the packets are found by their walk.
            if (f.has(p, 50))
                data = int64_t(p);
            continue;
        }
        QByteArray* slot = nullptr;
        if (GuidAt(f, p, kFilePropsGuid)) {
            slot = &fileProps;
        } else if (GuidAt(f, p, kExtContentDescGuid)) {
            slot = &extContent;
        } else if (GuidAt(f, p, kStreamPropsGuid)) {
            // The stream type GUID comes right after the 24-byte object header. The first video
            // and the first audio stream are kept; further ones, and other stream types, leave
            // slot null and are stepped over.
            if (GuidAt(f, p + 24, kVideoMediaGuid) && video.isEmpty())
                slot = &video;
            else if (GuidAt(f, p + 24, kAudioMediaGuid) && audio.isEmpty())
                slot = &audio;
        } else if (GuidAt(f, p, kCodecListGuid)) {
            slot = &codecs;
        } else if (GuidAt(f, p, kContentDescGuid) && content.isEmpty()) {
            slot = &content;
        }
        if (!slot)
            continue;
        const uint64_t size = Le64(f, p + 16);
        if (size < kObjectHeader || size > kMaxHeader || !f.has(p, size))
            continue; // a damaged size: this one is not taken, the search goes on after its GUID
        if (slot == &fileProps) {
            if (size < 104)
                continue;
            const uint32_t minPacket = f.le32(p + 92);
            const uint32_t maxPacket = f.le32(p + 96);
            // Packets under 8 bytes are refused here because WalkAsfPacketsFrom finds nothing with
            // such a size.
            if (minPacket != maxPacket || maxPacket < 8 || maxPacket > kMaxPacket)
                continue;
            packetSize = maxPacket;
        }
        *slot = f.bytes(p, size);
        // One less than the size, since the loop adds one: an object of 104 bytes at 1000 sets p
        // to 1103, and the search resumes at 1104.
        p += size - 1; // the next object begins right after this one
    }
    AsfLooseHeader h;
    // Sound and the descriptions may be missing, but without any one of these four the result
    // stays empty, which valid() reports as false.
    if (fileProps.isEmpty() || video.isEmpty() || codecs.isEmpty() || data < 0)
        return h;
    QByteArray extension(reinterpret_cast<const char*>(kHeaderExtensionGuid), 16);
    char word[8];
    // 46 is the whole length of an extension object with no data: 16 for the GUID, 8 for the size,
    // 16 for the reserved GUID, 2 for the second reserved field and 4 for the data length.
    PutLe64(word, 46);
    extension.append(word, 8);
    extension.append(reinterpret_cast<const char*>(kReserved1Guid), 16);
    extension.append("\x06\x00", 2);       // Reserved Field 2, always 6
    extension.append(QByteArray(4, '\0')); // no extension data
    // File Properties must stay first: filePropsOffset is set to 30 below, the place right behind
    // the fixed part of the new header.
    QList<QByteArray> objects{fileProps, extension};
    for (const QByteArray* o : {&extContent, &video, &audio, &codecs, &content})
        if (!o->isEmpty())
            objects.append(*o);
    QByteArray body;
    for (const QByteArray& o : objects)
        body += o;
    h.header = QByteArray(reinterpret_cast<const char*>(kHeaderGuid), 16);
    PutLe64(word, 30 + uint64_t(body.size()));
    h.header.append(word, 8);
    const uint32_t count = uint32_t(objects.size());
    for (int i = 0; i < 4; ++i)
        h.header.append(char((count >> (8 * i)) & 0xff));
    h.header.append("\x01\x02", 2); // Reserved1, Reserved2
    h.header += body;
    h.filePropsOffset = 30;
    h.packetSize = packetSize;
    h.dataOffset = uint64_t(data);
    return h;
}

QVector<AsfPacket> WalkAsfPackets(const ByteView& f, uint64_t start, uint32_t packetSize, const std::atomic<bool>* stop,
                                  ProgressMeter* progress)
{
    MemoryWindowSource source(f);
    return WalkAsfPacketsFrom(source, start, packetSize, stop, progress, nullptr);
}

QVector<AsfPacket> WalkAsfPacketsFrom(WindowedSource& f, uint64_t start, uint32_t packetSize,
                                      const std::atomic<bool>* stop, ProgressMeter* progress, bool* readFailed)
{
    QVector<AsfPacket> packets;
    if (readFailed)
        *readFailed = false;
    // No packet is this short, and a size of 0 would never move the walk forward.
    if (packetSize < 8)
        return packets;
    const uint64_t n = f.size();
    uint64_t p = start;
    uint32_t polls = 0;
    bool chained = false; // the last packet ended here
    // Testing p against n first keeps n - p from wrapping when start lies past the end. A tail
    // shorter than one packet ends the walk and is not kept.
    while (p <= n && packetSize <= n - p) {
        if ((++polls & 0xfff) == 0) {
            if (progress)
                progress->At(p);
            // A stop leaves with the packets found so far; RepairAsfFrom looks at the flag again
            // and discards them.
            if (stop && stop->load())
                break;
        }
        // The packet and the first bytes of the next one.
        const uint64_t want = std::min<uint64_t>(uint64_t(packetSize) + 3, n - p);
        const ByteView w = f.window(p, want);
        if (w.size < want) {
            if (readFailed)
                *readFailed = true;
            break;
        }
        if (IsPacketStart(w, 0)) {
            const uint64_t next = p + packetSize;
            // A start is believed if the packet before ended exactly here, if the packet would end
            // exactly at the end of the file, or if another start follows it. With packets of 3200
            // bytes, a start at 5000 that continues no chain needs another at 8200.
            if (chained || next == n || IsPacketStart(w, packetSize)) {
                packets.append({p, SendTime(w, 0)});
                p = next;
                chained = true;
                continue;
            }
        }
        // The chain is broken, so the walk searches byte by byte until a start proves itself
        // again. This is how it gets past damaged stretches and packets that have shifted.
        chained = false;
        ++p;
    }
    return packets;
}

RepairOutcome RepairAsf(const ByteView& damaged, const ByteView* reference, QIODevice& out,
                        const std::atomic<bool>* stop, ProgressMeter* progress)
{
    MemoryWindowSource source(damaged);
    return RepairAsfFrom(source, reference, out, stop, progress);
}

RepairOutcome RepairAsfFrom(WindowedSource& file, const ByteView* reference, QIODevice& out,
                            const std::atomic<bool>* stop, ProgressMeter* progress)
{
    RepairOutcome r;
    // The header and its objects lie in the first MiB, each object at most
    // kMaxHeader long.
    const QByteArray head = file.prefix(kSearchLimit + kMaxHeader);
    const ByteView damaged{reinterpret_cast<const unsigned char*>(head.constData()), uint64_t(head.size())};
    // Only the header is taken from the sample; the packets come from the damaged file in either
    // case. The sample's packet size must therefore fit the recording, or the walk finds no chain.
    const ByteView& source = reference ? *reference : damaged;
    QByteArray header;
    uint64_t filePropsOffset = 0;
    uint32_t packetSize = 0;
    uint64_t start = 0;
    const AsfHeader h = FindAsfHeader(source);
    if (h.valid()) {
        header = source.bytes(h.offset, h.size);
        filePropsOffset = h.filePropsOffset;
        packetSize = h.packetSize;
        // With a sample, nothing is known of where the damaged file's packets begin, so start
        // stays 0 and the walk covers the whole file. Without one it begins behind the header, and
        // behind the 50 bytes that open the Data Object if its GUID survived.
        if (!reference) {
            start = h.offset + h.size;
            if (GuidAt(damaged, start, kDataGuid))
                start += 50;
        }
    } else {
        const AsfLooseHeader loose = RebuildAsfHeader(source);
        if (!loose.valid()) {
            r.reason = reference ? QStringLiteral("the sample video has no usable ASF header")
                                 : QStringLiteral("the ASF header did not survive; needs a reference video");
            return r;
        }
        header = loose.header;
        filePropsOffset = loose.filePropsOffset;
        packetSize = loose.packetSize;
        if (!reference)
            start = loose.dataOffset + 50;
    }
    r.streamFound = true;
    // A packet whose media object runs on past the cut is kept: its complete
    // objects of other streams would go with it, and readers pass over the
    // object that lacks its end.
    bool readFailed = false;
    const QVector<AsfPacket> packets = WalkAsfPacketsFrom(file, start, packetSize, stop, progress, &readFailed);
    if (readFailed) {
        r.reason = QStringLiteral("the file cannot be read");
        return r;
    }
    if (stop && stop->load()) {
        r.reason = QStringLiteral("stopped");
        return r;
    }
    if (packets.isEmpty()) {
        r.reason = QStringLiteral("no data packets were found in the file");
        return r;
    }
    // Both ways of getting a header guarantee 104 bytes of File Properties here. The pointer holds
    // only while header is not resized.
    char* fp = header.data() + filePropsOffset;
    // The Data Object's size counts its own 50 leading bytes: 10 packets of 3200 bytes give 32050.
    const uint64_t dataSize = 50 + uint64_t(packets.size()) * packetSize;
    const uint64_t preroll = qFromLittleEndian<quint64>(fp + 80);
    uint32_t first = packets.first().sendTime, last = first;
    for (const AsfPacket& p : packets)
        last = std::max(last, p.sendTime);
    // Send times and preroll are in milliseconds, the durations in units of 100 nanoseconds.
    // Packets sent from 0 to 10000 with a preroll of 3000 give a send duration of 100000000 and a
    // play duration of 130000000. The largest send time is used, as the last packet in the file
    // need not hold it.
    const uint64_t send = uint64_t(last - std::min(first, last)) * 10000;
    PutLe64(fp + 40, uint64_t(header.size()) + dataSize); // File Size
    PutLe64(fp + 56, uint64_t(packets.size()));           // Data Packets Count
    PutLe64(fp + 64, send + preroll * 10000);             // Play Duration
    PutLe64(fp + 72, send);                               // Send Duration
    QByteArray data(reinterpret_cast<const char*>(kDataGuid), 16);
    char size[8];
    PutLe64(size, dataSize);
    data.append(size, 8);
    data.append(fp + 24, 16); // File ID, the same as the header's
    PutLe64(size, uint64_t(packets.size()));
    data.append(size, 8);
    data.append("\x01\x01", 2);
    // The totals are in place before the first write, so the output is written straight through
    // and never needs to seek back.
    bool ok = out.write(header) == header.size() && out.write(data) == data.size();
    for (const AsfPacket& p : packets) {
        if (!ok)
            break;
        // The packet is read a second time, since the walk kept only its offset; a read that fails
        // now ends the repair with part of the output already written and repaired still false.
        const ByteView packet = file.window(p.offset, packetSize);
        if (packet.size < packetSize) {
            r.reason = QStringLiteral("the file cannot be read");
            return r;
        }
        ok = out.write(reinterpret_cast<const char*>(packet.data), packetSize) == qint64(packetSize);
        r.pieces.append({p.offset, packetSize});
    }
    if (!ok) {
        r.reason = QStringLiteral("the repaired file could not be written");
        return r;
    }
    r.repaired = true;
    return r;
}

} // namespace video_engine
