#pragma once
// Tests on the first sectors of an image shared by the volume listing and
// the detail analysis: is it a partitioned disk or a bare volume.
#include <cstdint>

namespace images {

// A volume boot sector: a FAT/NTFS parameter block carrying "FAT32",
// "FAT16" or "NTFS", or (without such a block) "EXFAT", a BitLocker mark or
// "MSWIN4.1" at offset 3.
bool IsVolumeBootSector(const uint8_t* sector);

// With the boot signature present: a GPT header in sector 1, or an MBR
// entry of a disk partition type met before the boot sector test passes
// (the test looks at sector 0 only, so it stops the walk at entry 1).
// 'first' holds at least 1024 bytes.
bool IsDiskImageStart(const uint8_t* first);

// 32 or 16 when the file-system type text that a FAT boot sector's jump
// lands behind says FAT32 or FAT16 (any case); 0 otherwise.
uint32_t FatTypeFromJumpField(const uint8_t* sector);

} // namespace images
