// Directory buffers of both kinds: FAT 32-byte entries with long names and
// deleted entries, exFAT entry sets. The first byte picks the options.
#include "recovery/fs/fat/ExFatOnDisk.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/fs/fat/FatOnDisk.h"

#include <cstdint>
#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t mode = data[0];
    ++data;
    --size;
    FatDirOptions opt;
    opt.kind = fatfs::FatKind(mode % 3);
    opt.maxCluster = (mode & 4) ? 0 : 100000;
    opt.maxFileSize = (mode & 8) ? 0 : (1u << 30);
    opt.strict = mode & 16;
    opt.stopAtEnd = !(mode & 32);
    FatDirStats st;
    for (const auto& item : ParseFatDirectory(data, size, opt, &st))
        if (!IsSafeName(item.name))
            __builtin_trap();
    fatfs::ExFatDirOptions xopt;
    xopt.maxCluster = opt.maxCluster;
    xopt.stopAtEnd = opt.stopAtEnd;
    fatfs::ExFatDirStats xst;
    fatfs::ExFatRootInfo root;
    for (const auto& item : fatfs::ParseExFatDirectory(data, size, xopt, &xst, &root))
        if (!IsSafeName(item.name))
            __builtin_trap();
    fatfs::LooksLikeExFatDirectory(data, size);
    return 0;
}
