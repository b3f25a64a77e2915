#pragma once
// A read-only view of a damaged file (mapped) or of a buffer, with reads that
// give 0 past the end instead of reading out of bounds.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QVector>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace video_engine {

struct ByteView {
    const unsigned char* data = nullptr;
    uint64_t size = 0;

    bool has(uint64_t pos, uint64_t len) const { return pos <= size && len <= size - pos; }
    uint32_t le32(uint64_t p) const
    {
        if (!has(p, 4))
            return 0;
        return uint32_t(data[p]) | uint32_t(data[p + 1]) << 8 | uint32_t(data[p + 2]) << 16
               | uint32_t(data[p + 3]) << 24;
    }
    uint32_t be32(uint64_t p) const
    {
        if (!has(p, 4))
            return 0;
        return uint32_t(data[p]) << 24 | uint32_t(data[p + 1]) << 16 | uint32_t(data[p + 2]) << 8
               | uint32_t(data[p + 3]);
    }
    // Box, chunk and list types, which the walks ask for at every byte, are
    // compared as numbers.
    bool matches(uint64_t p, const char* tag, uint64_t len = 4) const
    {
        if (len == 4)
            return has(p, 4) && Load32(data + p) == Load32(reinterpret_cast<const unsigned char*>(tag));
        return has(p, len) && std::memcmp(data + p, tag, len) == 0;
    }
    static uint32_t Load32(const unsigned char* b)
    {
        uint32_t v;
        std::memcpy(&v, b, 4);
        return v;
    }
    QByteArray bytes(uint64_t p, uint64_t len) const
    {
        if (!has(p, len))
            return QByteArray();
        return QByteArray(reinterpret_cast<const char*>(data + p), int(len));
    }
};

// One piece of media data found by a walk: where it lies in the damaged file
// and how long it is (its header included).
struct FoundPiece {
    uint64_t offset = 0;
    uint64_t length = 0;
};

// What a container repairer did with one file.
struct RepairOutcome {
    bool repaired = false;    // an output was written and holds media data
    bool streamFound = false; // the stream headers were found
    QString reason;           // why not, when not repaired
    QVector<FoundPiece> pieces;
};

} // namespace video_engine
