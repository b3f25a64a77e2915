#pragma once
// The bytes that the volume of the current scan's reader holds, as the
// reader placed it on its source (never past the source's end): the bound
// of any one file of that scan. No file of a volume can hold more than the
// volume; a record that says otherwise is damaged.
#include <cstdint>

// family: the source-family numbers of the saving job and the writer kinds
// of scan-information files (2 FAT, raw volumes and disks; 3 exFAT; 4 NTFS;
// 6 ext; 7 HFS+ and 8 classic HFS; 9 APFS; 10 Btrfs). 0 when the family's
// reader holds no volume, or for families whose files are not bound by the
// bytes of their source (optical discs, cloud images: their streams may
// expand beyond it).
uint64_t ReaderVolumeBytes(uint8_t family);
