// An MFT record of 1024 or 4096 bytes (by the input's length): fix-up, the
// attribute walk, and the parsers of the values and run lists it points to.
#include "recovery/fs/ntfs/NtfsOnDisk.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const size_t recordBytes = size > 1024 ? 4096 : 1024;
    std::vector<uint8_t> rec(recordBytes, 0);
    std::copy(data, data + std::min(size, recordBytes), rec.begin());
    const ntfs::MftRecord r = ntfs::ParseMftRecord(rec.data(), rec.size());
    for (const ntfs::MftAttribute& a : r.attributes) {
        if (a.nonResident) {
            ntfs::DecodeRunList(rec.data() + a.runListOffset, a.runListLength, a.startVcn, 1u << 20);
            continue;
        }
        const uint8_t* v = rec.data() + a.valueOffset;
        switch (a.type) {
        case ntfs::kAttrStandardInfo: ntfs::ParseStandardInfo(v, a.valueLength); break;
        case ntfs::kAttrFileName: ntfs::ParseFileName(v, a.valueLength); break;
        case ntfs::kAttrAttributeList: ntfs::ParseAttributeList(v, a.valueLength); break;
        case ntfs::kAttrIndexRoot:
            if (a.valueLength > 16)
                ntfs::ParseIndexEntries(v + 16, a.valueLength - 16);
            break;
        default: break;
        }
    }
    return 0;
}
