#include "recovery/images/ImageContent.h"

#include "platform/Endian.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace images {

bool IsVolumeBootSector(const uint8_t* b)
{
    const uint16_t rootEntries = platform::LoadLE16(b + 0x11);
    const uint8_t spc = b[0x0D];
    const bool bpb = (rootEntries == 0 || rootEntries == 512) && (b[0x15] == 0xF0 || b[0x15] == 0xF8)
        && (spc == 4 || spc == 8 || spc == 16 || spc == 32 || spc == 64 || spc == 128);
    if (bpb)
        return std::memcmp(b + 0x52, "FAT32", 5) == 0 || std::memcmp(b + 0x36, "FAT16", 5) == 0
            || std::memcmp(b + 3, "NTFS", 4) == 0;
    return std::memcmp(b + 3, "EXFAT", 5) == 0 || std::memcmp(b + 3, "-FVE-FS-", 8) == 0
        || std::memcmp(b + 3, "MSWIN4.1", 8) == 0;
}

bool IsDiskImageStart(const uint8_t* b)
{
    if (std::memcmp(b + 512, "EFI PART", 8) == 0) return true;
    static const uint8_t types[] = {0x01, 0x04, 0x05, 0x06, 0x07, 0x0B, 0x0C, 0x0E, 0x0F, 0x42, 0x83, 0x86, 0x87, 0xEE};
    const bool boot = IsVolumeBootSector(b);
    for (int e = 0; e < 4; ++e) {
        if (std::find(std::begin(types), std::end(types), b[446 + 16 * e + 4]) != std::end(types)) return true;
        if (boot) return false;
    }
    return false;
}

uint32_t FatTypeFromJumpField(const uint8_t* b)
{
    const uint8_t d = b[1];
    if (d < 6 || d - 6 + 5 > 512) return 0;
    const QByteArray label = QByteArray(reinterpret_cast<const char*>(b + d - 6), 5).toUpper();
    const QByteArray cut = label.left(label.indexOf('\0') < 0 ? 5 : label.indexOf('\0'));
    if (cut.contains("FAT32")) return 32;
    if (cut.contains("FAT16")) return 16;
    return 0;
}

} // namespace images
