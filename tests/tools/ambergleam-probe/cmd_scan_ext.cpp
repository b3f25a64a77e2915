// The ext2/3/4 part of "ambergleam-probe scan": recognising the volume. The
// scan itself runs through the shared scan-and-dump of cmd_scan.cpp.
#include "tests/tools/ambergleam-probe/ProbeExt.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ext/ExtOnDisk.h"
#include "recovery/fs/ext/LinuxFileSys.h"

bool ProbeIsExtVolume(ByteSource& source, uint64_t start, uint64_t length)
{
    auto validAt = [&](uint64_t offset, bool backup) {
        uint8_t sb[1024];
        extfs::Superblock parsed;
        if (offset + sizeof sb > length || !source.ReadExact(start + offset, sb, sizeof sb))
            return false;
        return extfs::ParseSuperblock(sb, sizeof sb, length, &parsed) == extfs::SuperVerdict::Valid
               && (!backup || parsed.blockGroupNr != 0);
    };
    if (validAt(extfs::kSuperblockOffset, false))
        return true;
    for (uint64_t bs = 1024; bs <= 65536; bs <<= 1)
        if (validAt((8 * bs + (bs == 1024 ? 1 : 0)) * bs, true))
            return true;
    // A backup elsewhere (groups of another size): the reader's own search.
    LinuxFileSys reader;
    return reader.InitScanSource(&source, start, length) && reader.ReadSuperblock();
}
