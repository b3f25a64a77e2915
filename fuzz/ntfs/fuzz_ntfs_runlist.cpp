// Mapping pairs: the first 8 bytes give the cluster limit, the rest is the
// run list.
#include "recovery/fs/ntfs/NtfsOnDisk.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint64_t limit = 0;
    if (size >= 8) {
        std::memcpy(&limit, data, 8);
        data += 8;
        size -= 8;
    }
    bool complete = false;
    limit &= 0xFFFFFFFFFFull;
    const auto runs = ntfs::DecodeRunList(data, size, 0, limit, &complete);
    uint64_t vcn = 0;
    for (const ntfs::RunEntry& r : runs) {
        if (r.vcn != vcn || r.length == 0 || (!r.Sparse() && limit && uint64_t(r.lcn) + r.length > limit))
            __builtin_trap();
        vcn += r.length;
    }
    ntfs::CountRunListClusters(runs);
    return 0;
}
