// An extent tree or a block map: the first 60 bytes are the inode's block
// area, the rest are the volume's 1 KiB blocks (block n at 60 + 1024 n;
// blocks past the input cannot be read). The first byte chooses the walk.
#include "recovery/fs/ext/ExtOnDisk.h"

#include <algorithm>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 61)
        return 0;
    extfs::Superblock sb;
    sb.blockSize = 1024;
    sb.blocksCount = 1u << 16;
    sb.blocksPerGroup = 8192;
    sb.inodesPerGroup = 256;
    sb.inodesCount = 256;
    const uint8_t* area = data + 1;
    const uint8_t* blocks = data + 61;
    const size_t blockBytes = size - 61;
    const extfs::BlockReader read = [&](uint64_t b, uint8_t* buf) {
        if (b >= blockBytes / 1024)
            return false;
        std::memcpy(buf, blocks + b * 1024, 1024);
        return true;
    };
    extfs::MapStats ms;
    if (data[0] & 1)
        (void)extfs::WalkExtentTree(area, sb, read, &ms);
    else
        (void)extfs::WalkBlockMap(area, uint64_t(data[0]) << 8, sb, read, &ms);
    return 0;
}
