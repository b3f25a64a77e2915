#pragma once
// Writes MFT records for the tests in their on-disk form (update-sequence
// fix-up applied): a header, $STANDARD_INFORMATION, any number of
// $FILE_NAME attributes (hard links, short and long names) and an unnamed
// $DATA attribute, resident or with one run.
#include "platform/Endian.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ntfstest {

// Writes a fixed-up record back into its on-disk form: the last two bytes
// of every 512-byte stride go into the update-sequence array and the check
// value takes their place.
inline void UndoFixup(uint8_t* rec, size_t len)
{
    const uint16_t arrayOffset = platform::LoadLE16(rec + 4);
    const uint16_t count = platform::LoadLE16(rec + 6);
    for (size_t i = 0; i + 1 < count && (i + 1) * 512 <= len; ++i) {
        uint8_t* tail = rec + (i + 1) * 512 - 2;
        std::memcpy(rec + arrayOffset + 2 * (i + 1), tail, 2);
        std::memcpy(tail, rec + arrayOffset, 2);
    }
}

struct RecordName {
    QString name;
    uint32_t parent = 5;
    uint16_t parentSequence = 0;
    uint8_t nameSpace = 1; // 0 POSIX, 1 Win32, 2 DOS, 3 Win32 and DOS
};

struct RecordFields {
    uint32_t number = 0;
    uint16_t sequence = 1;
    bool inUse = true;
    bool folder = false;
    std::vector<RecordName> names;
    // Data: resident bytes, or (when clusters is non-zero) one run of
    // clusters at lcn holding dataSize bytes.
    QByteArray resident;
    uint64_t lcn = 0;
    uint64_t clusters = 0;
    int64_t dataSize = 0;
    uint32_t recordBytes = 1024;
};

namespace detail {

inline void Align8(std::vector<uint8_t>& a)
{
    while (a.size() % 8)
        a.push_back(0);
}

inline std::vector<uint8_t> Resident(uint32_t type, const std::vector<uint8_t>& value, uint16_t id)
{
    std::vector<uint8_t> a(24, 0);
    platform::StoreLE32(a.data(), type);
    platform::StoreLE16(a.data() + 10, 24);  // name offset (no name)
    platform::StoreLE16(a.data() + 14, id);
    platform::StoreLE32(a.data() + 16, uint32_t(value.size()));
    platform::StoreLE16(a.data() + 20, 24);  // value offset
    a.insert(a.end(), value.begin(), value.end());
    Align8(a);
    platform::StoreLE32(a.data() + 4, uint32_t(a.size()));
    return a;
}

} // namespace detail

inline std::vector<uint8_t> WriteRecord(const RecordFields& s)
{
    using namespace detail;
    const uint32_t rb = s.recordBytes;
    std::vector<uint8_t> r(rb, 0);
    std::memcpy(r.data(), "FILE", 4);
    const uint16_t strides = uint16_t(rb / 512);
    platform::StoreLE16(r.data() + 4, 0x30);            // update-sequence array
    platform::StoreLE16(r.data() + 6, uint16_t(strides + 1));
    platform::StoreLE16(r.data() + 0x10, s.sequence);
    platform::StoreLE16(r.data() + 0x12, uint16_t(s.names.size()));
    const uint16_t first = uint16_t((0x30 + 2 * (strides + 1) + 7) & ~7);
    platform::StoreLE16(r.data() + 0x14, first);
    platform::StoreLE16(r.data() + 0x16, uint16_t((s.inUse ? 1 : 0) | (s.folder ? 2 : 0)));
    platform::StoreLE32(r.data() + 0x1C, rb);
    platform::StoreLE32(r.data() + 0x2C, s.number);

    std::vector<uint8_t> attrs;
    uint16_t id = 0;
    std::vector<uint8_t> si(48, 0);
    platform::StoreLE64(si.data(), 0x01D0000000000000ull);
    platform::StoreLE64(si.data() + 8, 0x01D1000000000000ull);
    auto a = Resident(0x10, si, id++);
    attrs.insert(attrs.end(), a.begin(), a.end());
    for (const RecordName& n : s.names) {
        std::vector<uint8_t> fn(66 + 2 * size_t(n.name.size()), 0);
        platform::StoreLE64(fn.data(), uint64_t(n.parent) | (uint64_t(n.parentSequence) << 48));
        platform::StoreLE32(fn.data() + 56, s.folder ? 0x10000000u : 0x20u);
        fn[64] = uint8_t(n.name.size());
        fn[65] = n.nameSpace;
        for (int i = 0; i < n.name.size(); ++i)
            platform::StoreLE16(fn.data() + 66 + 2 * i, n.name.at(i).unicode());
        a = Resident(0x30, fn, id++);
        attrs.insert(attrs.end(), a.begin(), a.end());
    }
    if (!s.folder) {
        if (s.clusters == 0) {
            a = Resident(0x80, std::vector<uint8_t>(s.resident.begin(), s.resident.end()), id++);
        } else {
            a.assign(0x40, 0);
            platform::StoreLE32(a.data(), 0x80);
            a[8] = 1;
            platform::StoreLE16(a.data() + 10, 0x40);
            platform::StoreLE16(a.data() + 14, id++);
            platform::StoreLE64(a.data() + 0x18, s.clusters - 1);
            platform::StoreLE16(a.data() + 0x20, 0x40);
            platform::StoreLE64(a.data() + 0x28, s.clusters * 4096);
            platform::StoreLE64(a.data() + 0x30, uint64_t(s.dataSize));
            platform::StoreLE64(a.data() + 0x38, uint64_t(s.dataSize));
            // One run: 4-byte length, 4-byte cluster.
            a.push_back(0x44);
            for (int i = 0; i < 4; ++i)
                a.push_back(uint8_t(s.clusters >> (8 * i)));
            for (int i = 0; i < 4; ++i)
                a.push_back(uint8_t(s.lcn >> (8 * i)));
            a.push_back(0);
            Align8(a);
            platform::StoreLE32(a.data() + 4, uint32_t(a.size()));
        }
        attrs.insert(attrs.end(), a.begin(), a.end());
    }
    for (int i = 0; i < 4; ++i)
        attrs.push_back(0xFF);
    attrs.insert(attrs.end(), 4, 0);
    std::memcpy(r.data() + first, attrs.data(), std::min<size_t>(attrs.size(), rb - first));
    platform::StoreLE32(r.data() + 0x18, uint32_t(first + attrs.size()));
    platform::StoreLE16(r.data() + 0x28, id);
    // Fix-up: the last two bytes of every stride move into the array.
    const uint16_t check = 0x0A0B;
    platform::StoreLE16(r.data() + 0x30, check);
    for (uint16_t i = 0; i < strides; ++i) {
        uint8_t* tail = r.data() + (i + 1) * 512 - 2;
        std::memcpy(r.data() + 0x30 + 2 * (i + 1), tail, 2);
        platform::StoreLE16(tail, check);
    }
    return r;
}

} // namespace ntfstest
