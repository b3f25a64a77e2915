#pragma once
// A test disk of any size that holds only the sectors written into it (the
// rest read as zeros), with ranges that fail to read: lets the lost-volume
// tests place a few structures on a disk of terabytes.
#include "platform/Endian.h"
#include "recovery/disk/ByteSource.h"

#include <cstring>
#include <map>
#include <utility>
#include <vector>

class SparseDisk final : public ByteSource {
public:
    explicit SparseDisk(uint64_t bytes) : m_size(bytes) {}
    uint64_t Size() const override { return m_size; }
    QString Name() const override { return QStringLiteral("sparse"); }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (offset >= m_size)
            return 0;
        len = size_t(std::min<uint64_t>(len, m_size - offset));
        for (const auto& bad : m_bad)
            if (offset < bad.second && offset + len > bad.first)
                return -1;
        auto* out = static_cast<uint8_t*>(buffer);
        memset(out, 0, len);
        // Sectors of 512 bytes that overlap the range.
        auto it = m_sectors.lower_bound(offset / 512);
        for (; it != m_sectors.end() && it->first * 512 < offset + len; ++it) {
            const uint64_t s = it->first * 512;
            for (size_t i = 0; i < 512; ++i)
                if (s + i >= offset && s + i < offset + len)
                    out[s + i - offset] = it->second[i];
        }
        return int64_t(len);
    }
    // Writes bytes at a byte offset (whole 512-byte sectors are kept).
    void Put(uint64_t offset, const void* data, size_t len)
    {
        const auto* in = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < len; ++i) {
            auto& sector = m_sectors[(offset + i) / 512];
            if (sector.empty())
                sector.assign(512, 0);
            sector[(offset + i) % 512] = in[i];
        }
    }
    uint8_t* Sector(uint64_t n)
    {
        auto& sector = m_sectors[n];
        if (sector.empty())
            sector.assign(512, 0);
        return sector.data();
    }
    void FailRange(uint64_t from, uint64_t to) { m_bad.emplace_back(from, to); }

private:
    uint64_t m_size;
    std::map<uint64_t, std::vector<uint8_t>> m_sectors;
    std::vector<std::pair<uint64_t, uint64_t>> m_bad;
};
