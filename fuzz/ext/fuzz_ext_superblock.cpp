// A superblock (1024 bytes) and the first group descriptor behind it: the
// checks, then the group arithmetic that the checks make safe.
#include "recovery/fs/ext/ExtOnDisk.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> buf(1024 + 1024, 0);
    std::copy(data, data + std::min(size, buf.size()), buf.begin());
    extfs::Superblock sb;
    const uint64_t volume = size > 8 ? (uint64_t(data[size - 1]) << 20) + (1u << 20) : 8u << 20;
    if (extfs::ParseSuperblock(buf.data(), 1024, volume, &sb) == extfs::SuperVerdict::Valid) {
        (void)sb.GroupCount();
        const extfs::GroupDesc gd = extfs::ParseGroupDesc(buf.data() + 1024, sb);
        (void)extfs::GroupDescPlausible(gd, sb);
        (void)((uint64_t(sb.inodesCount) - 1) / sb.inodesPerGroup);
        (void)(sb.blocksCount / sb.blocksPerGroup);
    }
    return 0;
}
