#pragma once
// Test-side writer of cloud images: ZIP archives (stored members, optional
// ZIP64 records and an optional archive comment) holding streams in chunks
// of 32768 bytes, each chunk stored plain when LZ4 does not make it smaller
// and as one LZ4 block otherwise, with their 12-byte chunk indexes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <vector>
#include <zlib.h>
#include <lz4.h>

namespace cloudtest {

inline void Put16(QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
inline void Put32(QByteArray& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF)); }
inline void Put64(QByteArray& b, uint64_t v) { for (int i = 0; i < 8; ++i) b.append(char((v >> (8 * i)) & 0xFF)); }

struct Member {
    QByteArray name;
    QByteArray data;  // as stored
    uint16_t method = 0;
    uint64_t uncompressed = 0; // 0: the stored size
};

struct ZipOptions {
    bool zip64 = false;
    QByteArray comment;
};

inline QByteArray WriteZip(const std::vector<Member>& members, const ZipOptions& o = {})
{
    QByteArray out, cd;
    for (const Member& m : members) {
        const uint64_t offset = uint64_t(out.size());
        const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(m.data.constData()), uInt(m.data.size())));
        const uint64_t uncompressed = m.uncompressed ? m.uncompressed : uint64_t(m.data.size());
        Put32(out, 0x04034B50);
        Put16(out, 20);
        Put16(out, 0);
        Put16(out, m.method);
        Put16(out, 0);
        Put16(out, 0);
        Put32(out, crc);
        Put32(out, uint32_t(m.data.size()));
        Put32(out, uint32_t(uncompressed));
        Put16(out, uint16_t(m.name.size()));
        Put16(out, 0);
        out.append(m.name);
        out.append(m.data);
        QByteArray extra;
        if (o.zip64) {
            Put16(extra, 1);
            Put16(extra, 8);
            Put64(extra, offset);
        }
        Put32(cd, 0x02014B50);
        Put16(cd, 45);
        Put16(cd, 45);
        Put16(cd, 0);
        Put16(cd, m.method);
        Put16(cd, 0);
        Put16(cd, 0);
        Put32(cd, crc);
        Put32(cd, uint32_t(m.data.size()));
        Put32(cd, uint32_t(uncompressed));
        Put16(cd, uint16_t(m.name.size()));
        Put16(cd, uint16_t(extra.size()));
        Put16(cd, 0);
        Put16(cd, 0);
        Put16(cd, 0);
        Put32(cd, 0);
        Put32(cd, o.zip64 ? 0xFFFFFFFFu : uint32_t(offset));
        cd.append(m.name);
        cd.append(extra);
    }
    const uint64_t cdOffset = uint64_t(out.size());
    out.append(cd);
    if (o.zip64) {
        const uint64_t recordAt = uint64_t(out.size());
        Put32(out, 0x06064B50);
        Put64(out, 44);
        Put16(out, 45);
        Put16(out, 45);
        Put32(out, 0);
        Put32(out, 0);
        Put64(out, members.size());
        Put64(out, members.size());
        Put64(out, uint64_t(cd.size()));
        Put64(out, cdOffset);
        Put32(out, 0x07064B50);
        Put32(out, 0);
        Put64(out, recordAt);
        Put32(out, 1);
    }
    Put32(out, 0x06054B50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, o.zip64 ? 0xFFFF : uint16_t(members.size()));
    Put16(out, o.zip64 ? 0xFFFF : uint16_t(members.size()));
    Put32(out, uint32_t(cd.size()));
    Put32(out, o.zip64 ? 0xFFFFFFFFu : uint32_t(cdOffset));
    Put16(out, uint16_t(o.comment.size()));
    out.append(o.comment);
    return out;
}

// One bevy: the data member's bytes and its index.
struct Bevy {
    QByteArray data;
    QByteArray index;
};

inline Bevy MakeBevy(const QByteArray& content)
{
    Bevy b;
    for (int at = 0; at < content.size(); at += 32768) {
        const QByteArray chunk = content.mid(at, 32768);
        QByteArray packed(LZ4_compressBound(chunk.size()), '\0');
        const int n = LZ4_compress_default(chunk.constData(), packed.data(), chunk.size(), packed.size());
        // A whole chunk that LZ4 cannot shrink is stored as it is; any
        // other chunk (a short last one too) is one LZ4 block.
        const QByteArray stored = (chunk.size() == 32768 && (n <= 0 || n >= 32768)) ? chunk : packed.left(n);
        Put64(b.index, uint64_t(b.data.size()));
        Put32(b.index, uint32_t(stored.size()));
        b.data.append(stored);
    }
    return b;
}

// One stream of a cloud image: its name as the members are named
// (backslashes) and its bevies; a fragmented stream keeps them in "data".
struct Stream {
    QByteArray name;
    QList<QByteArray> bevies;
    bool fragmented = false;
};

// The data and index members of the streams.
inline std::vector<Member> StreamMembers(const std::vector<Stream>& streams)
{
    std::vector<Member> out;
    for (const Stream& s : streams) {
        for (int i = 0; i < s.bevies.size(); ++i) {
            const Bevy b = MakeBevy(s.bevies[i]);
            const QByteArray number = QByteArray::number(i).rightJustified(8, '0');
            const QByteArray base = s.name + (s.fragmented ? "\\data\\" : "\\") + number;
            out.push_back({base, b.data});
            out.push_back({base + ".index", b.index});
        }
    }
    return out;
}

// Bytes that LZ4 cannot shrink (a stored chunk) or that it shrinks well.
inline QByteArray NoiseBytes(int n, uint32_t seed)
{
    QByteArray b(n, '\0');
    uint32_t x = seed * 2654435761u + 1;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b[i] = char(x);
    }
    return b;
}
inline QByteArray TextBytes(int n, const char* word)
{
    QByteArray b;
    while (b.size() < n)
        b.append(word).append(QByteArray::number(b.size()));
    return b.left(n);
}

} // namespace cloudtest
