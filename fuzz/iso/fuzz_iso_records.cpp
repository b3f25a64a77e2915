// The ISO 9660 parsers on one buffer: every directory record of it, the
// directory tests, the path table in both byte orders, the volume and boot
// descriptors and the boot catalogue.
#include "recovery/fs/optical/IsoOnDisc.h"

#include <vector>

using namespace optical;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input: reads past it are the sanitizer's to see.
    std::vector<uint8_t> buf(data, data + size);
    const uint8_t* p = buf.data();
    for (size_t off = 0; off < size;) {
        IsoDirRecord r;
        if (!ParseDirRecord(p + off, size - off, &r)) {
            ++off;
            continue;
        }
        DecodeIdentifier(r.id, r.idLength, false);
        DecodeIdentifier(r.id, r.idLength, true);
        RockRidgeName(r);
        IsoRecordFileTime(r.dateTime);
        off += r.length;
    }
    uint32_t len = 0;
    uint8_t cs = 0;
    CheckDirectorySector(p, size, 20, &len, &cs);
    CheckRootDirectorySector(p, size, 20, &cs);
    RootRecordIsRockRidge(p, size);
    ParsePathTable(p, size, false, false);
    ParsePathTable(p, size, true, true);
    PathTableCandidate c;
    CheckPathTableSector(p, size, 19, &c);
    VolumeSummary v;
    if (ParseVolumeDescriptor(p, size, &v))
        VolumeLabel(v);
    BootSummary b;
    ParseBootRecord(p, size, &b);
    if (ParseBootCatalog(p, size, &b)) {
        BootImageSize(b);
        BootImageName(b);
    }
    return 0;
}
