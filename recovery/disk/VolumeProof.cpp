#include "recovery/disk/VolumeProof.h"

#include "platform/Endian.h"
#include "recovery/disk/SectorReader.h"

#include <cstring>
#include <mutex>
#include <vector>

using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadLE16;
using platform::LoadLE32;

namespace {

std::mutex g_checksMutex;
std::vector<VolumeProofCheck>& Checks()
{
    static std::vector<VolumeProofCheck> checks;
    return checks;
}

bool IsPowerOfTwo(uint64_t v) { return v != 0 && (v & (v - 1)) == 0; }

// HFS+ and HFSX: the volume header at byte 1024 with its signature and
// version, a block size that is a power of two from 512 bytes, a block count
// that holds the free blocks, and a catalog file of at least one block.
bool ProveHfsPlus(const uint8_t* head, size_t len, VolumeProof* out)
{
    if (len < 1024 + 512) return false;
    const uint8_t* h = head + 1024;
    const bool plus = h[0] == 'H' && h[1] == '+' && LoadBE16(h + 2) == 4;
    const bool x = h[0] == 'H' && h[1] == 'X' && LoadBE16(h + 2) == 5;
    if (!plus && !x) return false;
    const uint32_t blockSize = LoadBE32(h + 40);
    const uint32_t totalBlocks = LoadBE32(h + 44);
    const uint32_t freeBlocks = LoadBE32(h + 48);
    const uint32_t catalogBlocks = LoadBE32(h + 0x110 + 12);
    if (blockSize < 512 || !IsPowerOfTwo(blockSize) || totalBlocks == 0 || freeBlocks > totalBlocks ||
        catalogBlocks == 0 || catalogBlocks > totalBlocks)
        return false;
    out->family = VolumeFamily::HfsPlus;
    out->subCode = uint8_t(VolumeSubCode::HfsPlusClass);
    out->fileSystemName = x ? QStringLiteral("HFSX") : QStringLiteral("HFS+");
    out->sizeBytes = uint64_t(blockSize) * totalBlocks;
    return true;
}

// Classic HFS: the master directory block at byte 1024 ("BD"), with an
// allocation block size that is a whole number of sectors, a block count
// that holds the free blocks, allocation blocks that begin after the block
// itself, a volume name of 1 to 27 bytes and a catalog file. A block that
// wraps an HFS+ volume ("H+" as its embedded signature) is listed as HFS+:
// the reader opens the volume inside.
bool ProveHfs(const uint8_t* head, size_t len, VolumeProof* out)
{
    if (len < 1024 + 512) return false;
    const uint8_t* m = head + 1024;
    if (m[0] != 'B' || m[1] != 'D') return false;
    const uint16_t blocks = LoadBE16(m + 18);
    const uint32_t blockSize = LoadBE32(m + 20);
    const uint16_t firstBlock = LoadBE16(m + 28);
    const uint16_t freeBlocks = LoadBE16(m + 34);
    const uint8_t nameLength = m[36];
    const uint32_t catalogBytes = LoadBE32(m + 146);
    if (blocks == 0 || blockSize < 512 || blockSize % 512 != 0 || freeBlocks > blocks || firstBlock < 3 ||
        nameLength == 0 || nameLength > 27 || catalogBytes == 0)
        return false;
    const bool wrapper = m[124] == 'H' && m[125] == '+';
    out->family = wrapper ? VolumeFamily::HfsPlus : VolumeFamily::Hfs;
    out->subCode = wrapper ? uint8_t(VolumeSubCode::HfsPlusClass) : 0;
    out->fileSystemName = wrapper ? QStringLiteral("HFS+") : QStringLiteral("HFS");
    // The allocation blocks, the sectors before them and the alternate
    // block with the sector after it at the end.
    out->sizeBytes = uint64_t(firstBlock) * 512 + uint64_t(blocks) * blockSize + 1024;
    return true;
}

// ISO 9660: the primary volume descriptor at byte 32768 (type 1, "CD001",
// version 1), whose both-endian block size and volume size agree, a block
// size that is a power of two from 512 to 2048 bytes, and a root folder
// record of 34 bytes.
bool ProveIso9660(const uint8_t* head, size_t len, VolumeProof* out)
{
    if (len < 32768 + 2048) return false;
    const uint8_t* d = head + 32768;
    if (d[0] != 1 || std::memcmp(d + 1, "CD001", 5) != 0 || d[6] != 1) return false;
    const uint32_t blocks = LoadLE32(d + 80);
    const uint16_t blockSize = LoadLE16(d + 128);
    if (blocks != LoadBE32(d + 84) || blockSize != LoadBE16(d + 130)) return false;
    if (blockSize < 512 || blockSize > 2048 || !IsPowerOfTwo(blockSize) || blocks <= 16 || d[156] != 34)
        return false;
    out->family = VolumeFamily::None;
    out->subCode = 0;
    out->fileSystemName = QStringLiteral("ISO 9660");
    out->sizeBytes = uint64_t(blocks) * blockSize;
    return true;
}

// UDF: the volume recognition sequence at byte 32768, one descriptor per
// 2048 bytes (per block on blocks of 4096 bytes): "BEA01", then "NSR02" or
// "NSR03" before "TEA01", each of structure type 0 and version 1. The anchor
// lies at block 256, past the head: the volume's size is not given.
bool ProveUdf(const uint8_t* head, size_t len, VolumeProof* out)
{
    auto isDescriptor = [&](size_t at, const char* id) {
        return at + 7 <= len && head[at] == 0 && std::memcmp(head + at + 1, id, 5) == 0 && head[at + 6] == 1;
    };
    constexpr size_t kStart = 32768;
    if (!isDescriptor(kStart, "BEA01")) return false;
    for (size_t step : {size_t(2048), size_t(4096)}) {
        bool nsr = false;
        for (size_t at = kStart + step; at + 7 <= len && at < kStart + 8 * step; at += step) {
            if (isDescriptor(at, "NSR02") || isDescriptor(at, "NSR03")) {
                nsr = true;
            } else if (isDescriptor(at, "TEA01")) {
                if (!nsr) break;
                out->family = VolumeFamily::None;
                out->subCode = 0;
                out->fileSystemName = QStringLiteral("UDF");
                out->sizeBytes = 0;
                return true;
            } else if (!isDescriptor(at, "BOOT2")) {
                break;
            }
        }
    }
    return false;
}

bool ProveFromHandle(DriveHandle h, uint64_t offset, VolumeProof* out)
{
    if (!h) return false;
    std::vector<uint8_t> head(kVolumeProofBytes, 0);
    const int64_t got = DriveHandleReadAt(h, offset, head.data(), head.size());
    CloseDriveHandle(h);
    return got >= 512 && ProveVolume(head.data(), size_t(got), out);
}

bool ByteOffsetOf(uint32_t factor, uint64_t sector, uint64_t* offset)
{
    const uint64_t unit = uint64_t(factor ? factor : 1) * 512u;
    if (sector > UINT64_MAX / unit) return false;
    *offset = sector * unit;
    return true;
}

} // namespace

void RegisterVolumeProofCheck(VolumeProofCheck check)
{
    if (!check) return;
    std::lock_guard<std::mutex> lock(g_checksMutex);
    for (VolumeProofCheck c : Checks())
        if (c == check) return;
    Checks().push_back(check);
}

bool ProveVolume(const uint8_t* head, size_t len, VolumeProof* out)
{
    if (!head || !out || len < 512) return false;
    std::vector<VolumeProofCheck> checks;
    {
        std::lock_guard<std::mutex> lock(g_checksMutex);
        checks = Checks();
    }
    const size_t readerChecks = checks.size();
    checks.push_back(&ProveHfsPlus);
    checks.push_back(&ProveHfs);
    checks.push_back(&ProveIso9660);
    checks.push_back(&ProveUdf);
    for (size_t i = 0; i < checks.size(); ++i) {
        VolumeProof p;
        if (checks[i](head, len, &p)) {
            p.bootSectorAtStart = i < readerChecks;
            *out = p;
            return true;
        }
    }
    return false;
}

bool ProveVolumeAt(uint8_t drive, uint32_t factor, uint64_t firstSector, VolumeProof* out)
{
    uint64_t offset = 0;
    if (!ByteOffsetOf(factor, firstSector, &offset)) return false;
    return ProveFromHandle(OpenDriveHandle(drive), offset, out);
}

bool ProveImageVolume(const QString& path, uint32_t factor, uint64_t firstSector, VolumeProof* out)
{
    uint64_t offset = 0;
    if (!ByteOffsetOf(factor, firstSector, &offset)) return false;
    return ProveFromHandle(OpenFileHandle(path), offset, out);
}
