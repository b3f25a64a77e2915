#pragma once
// Partition type GUIDs in their on-disk byte order (the first three groups
// little-endian), for comparing with the 16 bytes of a GPT entry.
#include <array>
#include <cstdint>
#include <cstring>

using GuidBytes = std::array<uint8_t, 16>;

// "0FC63DAF-8483-4772-8E79-3D69D8477DE4" -> on-disk bytes.
GuidBytes GuidFromText(const char* text);

namespace PartitionGuid {
extern const GuidBytes LinuxFileSystem;
extern const GuidBytes EfiSystem;
extern const GuidBytes WindowsRecovery;
extern const GuidBytes MicrosoftReserved;
extern const GuidBytes BasicData;
extern const GuidBytes Apfs;
extern const GuidBytes ApfsIsc;
extern const GuidBytes ApfsRecovery;
extern const GuidBytes HfsPlus;
extern const GuidBytes LinuxRaid;
} // namespace PartitionGuid

inline bool GuidEquals(const uint8_t* entry, const GuidBytes& g) { return memcmp(entry, g.data(), 16) == 0; }
// The first eight stored bytes (the three leading groups).
inline bool GuidFirstHalfEquals(const uint8_t* entry, const GuidBytes& g) { return memcmp(entry, g.data(), 8) == 0; }
inline bool GuidSecondHalfEquals(const uint8_t* entry, const GuidBytes& g)
{
    return memcmp(entry + 8, g.data() + 8, 8) == 0;
}
