// A directory block of 1 to 64 KiB (the input's length, cut to a multiple
// of 4): live and deleted entries, index blocks, first-block test.
#include "recovery/fs/ext/ExtOnDisk.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t len = std::min<size_t>(size, 65536) & ~size_t(3);
    std::vector<uint8_t> block(data, data + len);
    extfs::DirParseStats st;
    (void)extfs::ParseDirBlock(block.data(), block.size(), 1u << 20, true, &st);
    (void)extfs::IsIndexNodeBlock(block.data(), block.size());
    (void)extfs::LooksLikeDirFirstBlock(block.data(), block.size());
    return 0;
}
