#pragma once
// Byte sources that stand in for damaged or very large media in the tests:
// a source whose reads fail over bad byte ranges (bad sectors), and a
// sparse source of any size that holds only the bytes put into it (over
// zeros, over a head of bytes, or over another source). Header only: the
// tests that use them link the disk library already.
#include "recovery/disk/ByteSource.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace AgTest {

// What a failed read leaves in the caller's buffer.
enum class FailedRead {
    Untouched, // as it was, as some devices leave it
    Zeroed,
    Stale,     // 0xEE bytes, which a reader must not use
};

// Bytes in memory, or another source, whose reads fail (-1) wherever they
// touch one of its bad byte ranges [from, to). Reads past the end come back
// short as a memory source's do; with SetReadsPastEndFail a read that runs
// past the end fails as a whole, its buffer zeroed.
class BadRangeSource : public ByteSource {
public:
    // Reads another source, which the caller keeps alive.
    BadRangeSource(ByteSource& inner, uint64_t from, uint64_t to) : m_inner(&inner) { AddBadRange(from, to); }
    // Reads its own bytes; a failed read zeroes the buffer.
    BadRangeSource(std::vector<uint8_t> bytes, uint64_t from, uint64_t to)
        : m_own(std::make_unique<MemoryByteSource>(std::move(bytes))), m_inner(m_own.get()),
          m_failed(FailedRead::Zeroed)
    {
        AddBadRange(from, to);
    }
    // Its own bytes with no bad range yet.
    explicit BadRangeSource(const QByteArray& bytes)
        : m_own(std::make_unique<MemoryByteSource>(bytes)), m_inner(m_own.get())
    {
    }
    // The bytes of an array that the test may still change (each read sees
    // them as they are then), with no bad range yet.
    explicit BadRangeSource(const QByteArray* live) : m_own(std::make_unique<LiveBytes>(live)), m_inner(m_own.get()) {}

    BadRangeSource& AddBadRange(uint64_t from, uint64_t to)
    {
        m_bad.emplace_back(from, to);
        return *this;
    }
    BadRangeSource& ClearBadRanges()
    {
        m_bad.clear();
        return *this;
    }
    BadRangeSource& SetFailedRead(FailedRead failed)
    {
        m_failed = failed;
        return *this;
    }
    BadRangeSource& SetReadsPastEndFail(bool fail = true)
    {
        m_pastEndFails = fail;
        return *this;
    }
    BadRangeSource& SetName(const QString& name)
    {
        m_name = name;
        return *this;
    }

    uint64_t Size() const override { return m_inner->Size(); }
    QString Name() const override { return m_name; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        const uint64_t size = Size();
        if (m_pastEndFails && (offset > size || len > size - offset)) {
            std::memset(buffer, 0, len);
            return -1;
        }
        for (const auto& bad : m_bad)
            if (offset < bad.second && offset + len > bad.first) {
                if (m_failed != FailedRead::Untouched)
                    std::memset(buffer, m_failed == FailedRead::Stale ? 0xEE : 0, len);
                return -1;
            }
        return m_inner->ReadAt(offset, buffer, len);
    }

private:
    // Reads an array as a memory source does, as it is at the time of the read.
    class LiveBytes final : public ByteSource {
    public:
        explicit LiveBytes(const QByteArray* bytes) : m_bytes(bytes) {}
        uint64_t Size() const override { return uint64_t(m_bytes->size()); }
        QString Name() const override { return QStringLiteral("bytes"); }
        int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
        {
            if (offset >= Size())
                return 0;
            const size_t n = size_t(std::min<uint64_t>(len, Size() - offset));
            std::memcpy(buffer, m_bytes->constData() + offset, n);
            return int64_t(n);
        }

    private:
        const QByteArray* m_bytes;
    };

    std::unique_ptr<ByteSource> m_own;
    ByteSource* m_inner;
    std::vector<std::pair<uint64_t, uint64_t>> m_bad;
    FailedRead m_failed = FailedRead::Untouched;
    bool m_pastEndFails = false;
    QString m_name = QStringLiteral("bad range");
};

// Another source (kept alive by the caller, or its own bytes) that counts
// the reads made of it: how many, and how many bytes; with keepRanges, the
// range of each read (offset, length), in the order they were made.
class CountingSource final : public ByteSource {
public:
    explicit CountingSource(ByteSource& inner) : m_inner(&inner) {}
    explicit CountingSource(std::vector<uint8_t> bytes)
        : m_own(std::make_unique<MemoryByteSource>(std::move(bytes))), m_inner(m_own.get())
    {
    }
    uint64_t Size() const override { return m_inner->Size(); }
    QString Name() const override { return m_inner->Name(); }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        ++reads;
        bytes += len;
        if (keepRanges)
            ranges.emplace_back(offset, uint64_t(len));
        return m_inner->ReadAt(offset, buffer, len);
    }

    uint64_t reads = 0;
    uint64_t bytes = 0;
    bool keepRanges = false;
    std::vector<std::pair<uint64_t, uint64_t>> ranges;

private:
    std::unique_ptr<ByteSource> m_own;
    ByteSource* m_inner;
};

// A source of any size that holds only the bytes put into it: over zeros
// (optionally after a head of bytes), or over another source whose bytes it
// replaces where it was written (a large image changed without a copy of it
// in memory). Put bytes are kept in 512-byte sectors; reads that touch a
// range given to FailRange fail (-1, the buffer untouched).
class SparseSource final : public ByteSource {
public:
    static constexpr size_t kSector = 512;

    // Zeros of that size.
    explicit SparseSource(uint64_t size) : m_size(size) {}
    // The head's bytes, then zeros up to size.
    SparseSource(std::vector<uint8_t> head, uint64_t size) : m_head(std::move(head)), m_size(size) {}
    // Another source's bytes; reads are the base's, with the bytes put here laid over them.
    explicit SparseSource(std::shared_ptr<ByteSource> base) : m_base(std::move(base)), m_size(m_base->Size()) {}

    uint64_t Size() const override { return m_size; }
    QString Name() const override { return m_base ? m_base->Name() : m_name; }
    void SetName(const QString& name) { m_name = name; }

    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (!m_base) {
            if (offset >= m_size)
                return 0;
            len = size_t(std::min<uint64_t>(len, m_size - offset));
        }
        for (const auto& bad : m_bad)
            if (offset < bad.second && offset + len > bad.first)
                return -1;
        auto* out = static_cast<uint8_t*>(buffer);
        int64_t n = int64_t(len);
        if (m_base) {
            n = m_base->ReadAt(offset, buffer, len);
            if (n <= 0)
                return n;
        } else {
            Underneath(offset, out, len);
        }
        const uint64_t end = offset + uint64_t(n);
        for (auto it = m_sectors.lower_bound(offset / kSector); it != m_sectors.end() && it->first * kSector < end;
             ++it) {
            const uint64_t at = it->first * kSector;
            const uint64_t from = std::max(offset, at), to = std::min<uint64_t>(end, at + kSector);
            if (from < to)
                std::memcpy(out + (from - offset), it->second.data() + (from - at), size_t(to - from));
        }
        return n;
    }

    // Writes bytes at a byte offset.
    void Put(uint64_t offset, const void* data, size_t len)
    {
        const auto* in = static_cast<const uint8_t*>(data);
        while (len) {
            const size_t within = size_t(offset % kSector);
            const size_t part = std::min(len, kSector - within);
            std::memcpy(Sector(offset / kSector) + within, in, part);
            offset += part;
            in += part;
            len -= part;
        }
    }
    void Put(uint64_t offset, const QByteArray& data) { Put(offset, data.constData(), size_t(data.size())); }
    // The kept bytes of sector n, made from what lies there on first use.
    uint8_t* Sector(uint64_t n)
    {
        auto& sector = m_sectors[n];
        if (sector.empty()) {
            sector.assign(kSector, 0);
            if (m_base)
                m_base->ReadZeroFilled(n * kSector, sector.data(), kSector);
            else if (n * kSector < m_size)
                Underneath(n * kSector, sector.data(), size_t(std::min<uint64_t>(kSector, m_size - n * kSector)));
        }
        return sector.data();
    }
    void FailRange(uint64_t from, uint64_t to) { m_bad.emplace_back(from, to); }

private:
    // The bytes below what was put: the head, then zeros.
    void Underneath(uint64_t offset, uint8_t* out, size_t len) const
    {
        std::memset(out, 0, len);
        if (offset < m_head.size())
            std::memcpy(out, m_head.data() + offset, size_t(std::min<uint64_t>(len, m_head.size() - offset)));
    }

    std::shared_ptr<ByteSource> m_base;
    std::vector<uint8_t> m_head;
    uint64_t m_size;
    QString m_name = QStringLiteral("sparse");
    std::map<uint64_t, std::vector<uint8_t>> m_sectors;
    std::vector<std::pair<uint64_t, uint64_t>> m_bad;
};

} // namespace AgTest
