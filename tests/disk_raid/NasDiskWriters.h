#pragma once
// Test-side writers of NAS member disks: sparse disk images with an MBR or
// a GPT and the member areas written at their places.
#include "platform/Endian.h"
#include "recovery/disk/PartitionGuids.h"
#include "tests/disk_raid/RaidTestWriters.h"

#include <QFile>
#include <QString>
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

namespace raidtest {

inline const char kSynologyMark[] = "SYNOLOGY_SUPER_BLOCK"; // with its zero byte

inline bool WriteDisk(const QString& path, uint64_t size, const std::vector<std::pair<uint64_t, Bytes>>& pieces)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(size))) return false;
    for (const auto& p : pieces)
        if (!f.seek(qint64(p.first))
            || f.write(reinterpret_cast<const char*>(p.second.data()), qint64(p.second.size())) != qint64(p.second.size()))
            return false;
    return true;
}

// slot, type, first sector, sector count.
inline Bytes Mbr(std::initializer_list<std::tuple<int, uint8_t, uint32_t, uint32_t>> entries)
{
    Bytes s(512, 0);
    for (const auto& [slot, type, first, count] : entries) {
        uint8_t* e = s.data() + 446 + 16 * slot;
        e[4] = type;
        platform::StoreLE32(e + 8, first);
        platform::StoreLE32(e + 12, count);
    }
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

// Header at LBA 1, 128 entries from LBA 2; entry `slot` holds the partition.
inline Bytes Gpt(int slot, const GuidBytes& type, uint64_t first, uint64_t last)
{
    Bytes b(33 * 512, 0);
    std::memcpy(b.data(), "EFI PART", 8);
    platform::StoreLE64(b.data() + 0x48, 2);
    platform::StoreLE32(b.data() + 0x50, 128);
    platform::StoreLE32(b.data() + 0x54, 128);
    uint8_t* e = b.data() + 512 + 128 * slot;
    std::memcpy(e, type.data(), 16);
    e[16] = 1;
    platform::StoreLE64(e + 32, first);
    platform::StoreLE64(e + 40, last);
    return b;
}

} // namespace raidtest
