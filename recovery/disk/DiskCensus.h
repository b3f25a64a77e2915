#pragma once
// The census of the physical disks: every disk of the device registry with
// its sector size and count, fixed or removable, and the NAS layout its
// member disks carry (Synology, QNAP, Asustor).
#include <cstdint>
#include <vector>

struct PhysicalDiskEntry {
    uint8_t driveIndex = 0;     // the registry's disk number
    uint8_t kind = 0;           // 0 internal fixed disk, 4 external or removable
    uint32_t bytesPerSector = 512;
    uint8_t nasType = 0;        // 0 none, 1 Synology, 2 QNAP, 3 Asustor
    uint8_t mediaType = 12;     // 11 removable media, 12 fixed media
    uint64_t sectorCount = 0;
    // False when the process may not open the device (no permission): the
    // disk is listed from the registry, but nothing on it is read.
    bool readable = true;
};

// The list of the last census, in disk-number order.
extern std::vector<PhysicalDiskEntry> physicalDiskList;

// Takes a new census; true when at least one internal fixed disk was found.
bool DetectSynologyDisks(uint8_t* fixedCount, uint8_t* externalCount);
int IsQnapDisk(const PhysicalDiskEntry* entry, uint32_t firstSector);
int IsAsustorDisk(const PhysicalDiskEntry* entry);

// Disk numbers above this are not reachable through 8-bit drive numbers.
constexpr int kMaxDiskNumber = 127;
