// LZNT1: one compression unit into output buffers of several sizes; the
// output must never pass the buffer (ASan watches the exact-size vectors).
#include "recovery/fs/ntfs/NtfsOnDisk.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (size_t cap : {size_t(1), size_t(100), size_t(4096), size_t(65536)}) {
        std::vector<uint8_t> out(cap);
        const int64_t n = ntfs::DecompressLznt1(data, size, out.data(), out.size());
        if (n > int64_t(cap))
            __builtin_trap();
    }
    return 0;
}
