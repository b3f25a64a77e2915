/*
 * Takes the census the list builder starts from: it walks the registry's disks, sizes each one,
 * sorts it into fixed or external and reads a few sectors to tell which NAS layout it carries. A
 * census replaces physicalDiskList as a whole, so no pointer into that list may be kept across the
 * next one. The layout checks run in a fixed order and the first match sets nasType.
 */
#include "recovery/disk/DiskCensus.h"

#include "platform/DeviceRegistry.h"
#include "platform/Endian.h"
#include "recovery/app/DriveNodeKind.h"
#include "recovery/disk/DiskDetails.h"
#include "recovery/disk/PartitionGuids.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/disk/SectorReader.h"

#include <cstring>
#include <memory>

using platform::LoadLE32;
using platform::LoadLE64;

std::vector<PhysicalDiskEntry> physicalDiskList;

namespace {
// The sector number counts in the disk's own sectors: with 4096-byte sectors the factor is 8, and
// sector 2 begins at byte 8192.
bool ReadSector(const PhysicalDiskEntry* e, uint64_t sector, std::vector<uint8_t>& out)
{
    return ReadDiskBlocks(uint8_t(e->driveIndex + 128), e->bytesPerSector / 512, sector, 1, out);
}
} // namespace

int IsQnapDisk(const PhysicalDiskEntry* e, uint32_t firstSector)
{
    if (!e || e->bytesPerSector < 512) return 0;
    std::vector<uint8_t> b;
    if (!ReadSector(e, firstSector, b)) return 0;
    const uint8_t type = b[0x1C2];
    if (type == 0) return 0;
    // Only the protective MBR type 0xEE leads to a GPT entry that fills this in; with another type
    // it stays 0 and the range check below ends in no match.
    uint64_t endingLba = 0;
    if (type == 0xEE) {
        if (!ReadSector(e, uint64_t(firstSector) + 1, b)) return 0;
        if (memcmp(b.data(), "EFI PART", 8) != 0) return 0;
        if (!ReadSector(e, uint64_t(firstSector) + 2, b)) return 0;
        // GPT entries of 128 bytes put the third one at offset 256; its last sector is the 64-bit
        // value at byte 40 of the entry.
        if (!GuidEquals(b.data() + 256, PartitionGuid::BasicData)) return 0;
        endingLba = LoadLE64(b.data() + 256 + 40);
    }
    if (endingLba <= 15) return 0;
    if (!ReadSector(e, endingLba - 15, b)) return 0;
    // The start of a Linux md superblock, version 1, in little-endian order. It is looked for 15
    // sectors before the partition's last one, and its data offset at byte 128 must be 0.
    static const uint8_t magic[7] = {0xFC, 0x4E, 0x2B, 0xA9, 0x01, 0x00, 0x00};
    return memcmp(b.data(), magic, 7) == 0 && LoadLE64(b.data() + 128) == 0 ? 1 : 0;
}

int IsAsustorDisk(const PhysicalDiskEntry* e)
{
    if (!e || e->bytesPerSector < 512) return 0;
    std::vector<uint8_t> b;
    if (!ReadSector(e, 0, b) || b[0x1F2] != 0xEE) return 0;
    if (!ReadSector(e, 1, b) || memcmp(b.data(), "EFI PART", 8) != 0) return 0;
    if (!ReadSector(e, 2, b)) return 0;
    // The fourth entry (3 * 128 = 384) must be a Linux RAID partition starting at exactly
    // 0x880000; its md superblock is then expected eight sectors further on.
    if (!GuidEquals(b.data() + 384, PartitionGuid::LinuxRaid) || LoadLE64(b.data() + 384 + 32) != 0x880000)
        return 0;
    if (!ReadSector(e, 0x880008, b)) return 0;
    const uint64_t dataOffset = LoadLE64(b.data() + 128);
    return LoadLE32(b.data()) == 0xa92b4efc && (dataOffset == 0x20800 || dataOffset == 0x40800) ? 1 : 0;
}

bool DetectSynologyDisks(uint8_t* fixedCount, uint8_t* externalCount)
{
    physicalDiskList.clear();
    uint8_t fixed = 0, external = 0;
    auto& registry = platform::DeviceRegistry::Instance();
    std::vector<uint8_t> probe(4096, 0);
    for (const platform::BlockDevice& dev : registry.Disks()) {
        if (dev.diskNumber < 0 || dev.diskNumber > kMaxDiskNumber) continue;
        PhysicalDiskEntry e;
        e.driveIndex = uint8_t(dev.diskNumber);
        e.bytesPerSector = dev.logicalSectorSize >= 512 ? dev.logicalSectorSize : 512;
        // Cleared for each disk, so that a failed read does not leave the previous disk's
        // signature in the buffer.
        std::fill(probe.begin(), probe.end(), 0);
        DriveHandle h = OpenDriveHandle(uint8_t(128 + dev.diskNumber));
        if (h) {
            // The content size: for a container image, the imaged medium.
            e.sectorCount = DriveHandleSize(h) / e.bytesPerSector;
            DriveHandleReadAt(h, 1000u * 512u, probe.data(), probe.size());
            CloseDriveHandle(h);
        } else if (!dev.isImageFile && dev.sizeBytes) {
            // A machine disk this process may not open is still listed.
            e.readable = false;
            e.sectorCount = dev.sizeBytes / e.bytesPerSector;
        } else {
            continue;
        }
        e.mediaType = dev.removable ? kMediaRemovable : kMediaFixed;
        if (e.mediaType == kMediaFixed) {
            std::unique_ptr<DiskDetails, void (*)(DiskDetails*)> details(GetDiskDetails(dev.diskNumber),
                                                                         &FreeDiskDetails);
            // Fixed media on USB count as external through details->removable; a disk without
            // details, such as an image file, stays fixed.
            e.kind = uint8_t(details && details->removable ? DriveNodeKind::RemovableDisk : DriveNodeKind::FixedDisk);
        } else {
            e.kind = uint8_t(DriveNodeKind::RemovableDisk);
        }
        if (static_cast<DriveNodeKind>(e.kind) == DriveNodeKind::FixedDisk)
            ++fixed;
        else
            ++external;
        if (!e.readable)
            e.nasType = 0;
        else if (memcmp(probe.data(), "SYNOLOGY_SUPER_BLOCK", 21) == 0)
            e.nasType = 1;
        else if (IsQnapDisk(&e, 0) >= 1)
            e.nasType = 2;
        else if (IsAsustorDisk(&e))
            e.nasType = 3;
        physicalDiskList.push_back(e);
    }
    if (fixedCount) *fixedCount = fixed;
    if (externalCount) *externalCount = external;
    return fixed > 0;
}
