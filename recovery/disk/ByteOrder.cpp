#include "recovery/disk/ByteOrder.h"

#include "platform/Endian.h"

#include <cstring>

uint16_t BigEndian16(const void* p) { return platform::LoadBE16(p); }
uint32_t BigEndian32(const void* p) { return platform::LoadBE32(p); }
uint64_t BigEndian64(const void* p) { return platform::LoadBE64(p); }

uint16_t ReadUInt16(const void* p, uint8_t flag)
{
    return flag == 1 ? platform::LoadBE16(p) : platform::LoadLE16(p);
}

uint64_t ReadUInt64(const void* p, uint8_t flag)
{
    return flag == 1 ? platform::LoadBE64(p) : platform::LoadLE64(p);
}

void SwapUtf16Bytes(void* buffer, int64_t byteCount)
{
    if (!buffer || byteCount <= 0) return;
    auto* b = static_cast<uint8_t*>(buffer);
    for (int64_t i = 0; i + 1 < byteCount; i += 2) {
        const uint8_t t = b[i];
        b[i] = b[i + 1];
        b[i + 1] = t;
    }
}

uint32_t MbrEntryStartSector(const void* entry)
{
    return platform::LoadLE32(static_cast<const uint8_t*>(entry) + 8);
}

namespace {
void Swap16At(uint8_t* b, int off) { platform::StoreLE16(b + off, platform::LoadBE16(b + off)); }
void Swap32At(uint8_t* b, int off) { platform::StoreLE32(b + off, platform::LoadBE32(b + off)); }
void Swap64At(uint8_t* b, int off) { platform::StoreLE64(b + off, platform::LoadBE64(b + off)); }
} // namespace

void SwapHfsMasterDirectoryBlock(void* mdb)
{
    auto* b = static_cast<uint8_t*>(mdb);
    // Dates, attributes, counts and geometry up to the volume name.
    Swap32At(b, 2);  // creation date
    Swap32At(b, 6);  // modification date
    Swap16At(b, 10); // attributes
    Swap16At(b, 12); // files in the root folder
    Swap16At(b, 14); // volume bitmap start
    Swap16At(b, 16); // allocation pointer
    Swap16At(b, 18); // allocation blocks
    Swap32At(b, 20); // allocation block size
    Swap32At(b, 24); // clump size
    Swap16At(b, 28); // first allocation block
    Swap32At(b, 30); // next catalog id
    Swap16At(b, 34); // free blocks
    // 36..63: volume name
    Swap32At(b, 64); // backup date
    Swap16At(b, 68); // backup sequence number
    Swap32At(b, 70); // write count
    Swap32At(b, 74); // extents clump size
    Swap32At(b, 78); // catalog clump size
    Swap16At(b, 82); // folders in the root folder
    Swap32At(b, 84); // file count
    Swap32At(b, 88); // folder count
    // 92..123: Finder information
    Swap16At(b, 124); // embedded signature
    Swap16At(b, 126); // embedded extent: start
    Swap16At(b, 128); //                  count
    Swap32At(b, 130); // extents file size
    for (int i = 0; i < 6; ++i) Swap16At(b, 134 + 2 * i);
    Swap32At(b, 146); // catalog file size
    for (int i = 0; i < 6; ++i) Swap16At(b, 150 + 2 * i);
}

void SwapHfsPlusHeader(void* header)
{
    auto* b = static_cast<uint8_t*>(header);
    for (int off = 4; off < 72; off += 4) Swap32At(b, off);
    Swap64At(b, 72); // encodings bitmap
    // 80..111: Finder information
    for (int fork = 0; fork < 5; ++fork) {
        const int base = 112 + fork * 80;
        Swap64At(b, base);     // logical size
        Swap32At(b, base + 8); // clump size
        Swap32At(b, base + 12); // total blocks
        for (int e = 0; e < 16; ++e) Swap32At(b, base + 16 + 4 * e);
    }
}
