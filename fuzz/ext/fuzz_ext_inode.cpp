// An inode of 128 to 1024 bytes (by the input's length): its fields, the
// inline data kept in its attribute area, and an inline directory.
#include "recovery/fs/ext/ExtOnDisk.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size_t inodeSize = 128;
    while (inodeSize < size && inodeSize < 1024)
        inodeSize *= 2;
    std::vector<uint8_t> raw(inodeSize, 0);
    std::copy(data, data + std::min(size, raw.size()), raw.begin());
    extfs::Inode in;
    if (extfs::ParseInode(raw.data(), raw.size(), &in) && in.HasInlineData())
        (void)extfs::ParseInlineDir(in, 1u << 20);
    return 0;
}
