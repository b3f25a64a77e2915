// An INDX block of 4096 bytes: fix-up and the entry walk.
#include "recovery/fs/ntfs/NtfsOnDisk.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> block(4096, 0);
    std::copy(data, data + std::min<size_t>(size, block.size()), block.begin());
    ntfs::ParseIndexBlock(block.data(), block.size());
    std::vector<uint8_t> node(data, data + size);
    ntfs::ParseIndexEntries(node.data(), node.size());
    return 0;
}
