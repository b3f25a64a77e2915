#pragma once
// Byte-order readers used by every reader of big-endian structures (HFS+,
// APFS, the Apple partition map, the signature table), and the in-place
// conversions of the classic HFS master directory block and the HFS+ volume
// header. No alignment is required of any pointer.
#include <cstdint>

uint16_t BigEndian16(const void* p);
uint32_t BigEndian32(const void* p);
uint64_t BigEndian64(const void* p);
// Big-endian when flag is 1, else the host's (little-endian) order.
uint16_t ReadUInt16(const void* p, uint8_t flag);
uint64_t ReadUInt64(const void* p, uint8_t flag);
// Swaps the two bytes of each whole 16-bit unit within byteCount; nothing
// for 0 or less.
void SwapUtf16Bytes(void* buffer, int64_t byteCount);

// The first sector (u32 at +8) of a 16-byte MBR partition entry.
uint32_t MbrEntryStartSector(const void* entry);

// Converts the multi-byte fields of a classic HFS master directory block
// (first 162 bytes) from big-endian to host order, except the signature,
// the volume name and the Finder information.
void SwapHfsMasterDirectoryBlock(void* mdb);
// Converts the fields of an HFS+ volume header (512 bytes) after the
// version field, except the Finder information.
void SwapHfsPlusHeader(void* header);
