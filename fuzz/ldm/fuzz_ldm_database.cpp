// Fuzz target of the dynamic-disk readers: the input is a database area
// (TOCBLOCK, VMDB, VBLKs with fragments) and a private header sector; the
// volumes of a database that parses are built over the input as every disk
// and read.
#include "recovery/disk/raid/LdmDatabase.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LdmPrivateHeader header;
    QString why;
    if (size >= 512) ParseLdmPrivateHeader(data, &header, &why);
    auto disk = std::make_shared<MemoryByteSource>(data, size);
    FindLdmPrivateHeader(*disk, &header, &why);
    LdmDatabase db;
    if (!ParseLdmDatabaseArea(data, size, &db, &why)) return 0;
    std::vector<LdmDiskSource> disks;
    for (const LdmObject& d : db.disks) {
        LdmDiskSource s;
        s.source = disk;
        s.header.diskGuid = d.diskGuid;
        s.header.dataStart = d.id % 64;
        disks.push_back(s);
    }
    for (const LdmVolumeInfo& v : BuildLdmVolumes(db, disks)) {
        if (!v.source) continue;
        uint8_t buf[4096];
        for (uint64_t at = 0; at < v.source->Size() && at < (1u << 20); at += sizeof buf) v.source->ReadAt(at, buf, sizeof buf);
    }
    return 0;
}
