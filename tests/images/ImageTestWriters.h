/*
 * Builds a small Ex01 evidence image in memory from raw media bytes, so a reader can be tested
 * against known content. BuildEx01 appends each section's data followed by a 64-byte descriptor
 * that points back to the previous descriptor, which lets a reader walk the file from its end.
 * Sector chunks are gathered first, together with a table of their absolute file offsets, and
 * Deflate packs the texts and the compressed chunks.
 */
#pragma once
// Test-side writers of image formats that no Debian tool writes.
#include "platform/Endian.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>
#include <cstring>
#include <zlib.h>

inline QByteArray Deflate(const QByteArray& in)
{
    // compressBound gives the worst-case size; compress2 then sets len to the real one, and the
    // resize trims the buffer.
    uLongf len = compressBound(uLong(in.size()));
    QByteArray out(int(len), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &len, reinterpret_cast<const Bytef*>(in.constData()), uLong(in.size()), 6);
    out.resize(int(len));
    return out;
}

// A small EWF2 (Ex01) segment: device information and case data texts,
// one sector-data section, one sector table, the MD5 hash and "done".
// Chunk 0 is stored compressed, chunk 1 plain with its checksum, chunk 2
// as a pattern fill.
inline QByteArray BuildEx01(const QByteArray& media, uint32_t sectorsPerChunk, QByteArray* md5Out)
{
    const uint32_t chunkSize = sectorsPerChunk * 512;
    QByteArray f(32, '\0');
    std::memcpy(f.data(), "EVF2\r\n\x81\x00", 8);
    f[8] = 2; f[9] = 1;
    platform::StoreLE32(f.data() + 12, 1);
    // File offset of the last descriptor written; 0 marks the first section, which has none before
    // it.
    uint64_t prev = 0;
    auto section = [&](uint32_t type, const QByteArray& data) {
        f.append(data);
        QByteArray d(64, '\0');
        platform::StoreLE32(d.data(), type);
        platform::StoreLE64(d.data() + 8, prev);
        platform::StoreLE64(d.data() + 16, uint64_t(data.size()));
        platform::StoreLE32(d.data() + 24, 64);
        prev = uint64_t(f.size());
        f.append(d);
    };
    auto text = [](const QString& s) {
        QByteArray u("\xFF\xFE", 2);
        u.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
        return Deflate(u);
    };
    section(1, text(QStringLiteral("1\nmain\nbp\tts\n512\t%1\n\n").arg(media.size() / 512)));
    section(2, text(QStringLiteral("1\nmain\nnm\tcn\tsb\nname\tcase42\t%1\n\n").arg(sectorsPerChunk)));
    // Rounds up: 70000 bytes in 32768-byte chunks give 3, the last one holding 4464 bytes.
    const uint32_t chunks = uint32_t((media.size() + chunkSize - 1) / chunkSize);
    QByteArray data;
    QByteArray entries;
    // Must be read before section(3, data), which places the data exactly here, so offsets into
    // data become file offsets.
    const uint64_t dataStart = uint64_t(f.size());
    for (uint32_t c = 0; c < chunks; ++c) {
        const QByteArray chunk = media.mid(int(c * chunkSize), int(chunkSize));
        QByteArray e(16, '\0');
        // Only an all-zero chunk can be a pattern fill; otherwise chunk 2 is compressed and chunk
        // 5 stored plain.
        if (c % 3 == 2 && chunk == QByteArray(chunk.size(), '\0')) {
            platform::StoreLE64(e.data(), 0);
            platform::StoreLE32(e.data() + 12, 5);
        } else if (c % 2 == 0) {
            const QByteArray z = Deflate(chunk);
            platform::StoreLE64(e.data(), dataStart + uint64_t(data.size()));
            platform::StoreLE32(e.data() + 8, uint32_t(z.size()));
            platform::StoreLE32(e.data() + 12, 1);
            data.append(z);
        } else {
            platform::StoreLE64(e.data(), dataStart + uint64_t(data.size()));
            // The size counts the four Adler-32 bytes appended after the chunk.
            platform::StoreLE32(e.data() + 8, uint32_t(chunk.size() + 4));
            platform::StoreLE32(e.data() + 12, 2);
            QByteArray sum(4, '\0');
            platform::StoreLE32(sum.data(), uint32_t(adler32(adler32(0, nullptr, 0),
                                                             reinterpret_cast<const Bytef*>(chunk.constData()), uInt(chunk.size()))));
            data.append(chunk).append(sum);
        }
        entries.append(e);
    }
    section(3, data);
    QByteArray table(32, '\0');
    platform::StoreLE64(table.data(), 0);
    platform::StoreLE32(table.data() + 8, chunks);
    section(4, table + entries + QByteArray(16, '\0'));
    const QByteArray md5 = QCryptographicHash::hash(media, QCryptographicHash::Md5);
    if (md5Out) *md5Out = md5;
    section(8, md5 + QByteArray(16, '\0'));
    section(15, QByteArray());
    return f;
}

