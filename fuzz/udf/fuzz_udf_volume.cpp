// The optical scan of a UDF disc held in memory: the input is the disc's
// sectors (2048 bytes each, at least up to the anchor at 256); every file
// found is read back.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/fs/optical/UdfOnDisc.h"
#include "recovery/foundlist/FoundList.h"

#include <vector>

using namespace optical;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The parsers on the raw bytes.
    udf::FileEntry fe;
    udf::FileIdentifier fid;
    udf::LogicalVolume lvd;
    std::vector<uint32_t> vat;
    udf::ParseFileEntry(data, size, &fe);
    udf::ParseFileIdentifier(data, size, &fid);
    udf::ParseLogicalVolume(data, size, &lvd);
    udf::ParseVatWithHeader(data, size, &vat);
    udf::ParseVatWithTrailer(data, size, &vat);
    udf::ParseAllocationDescriptors(data, size, size ? data[0] % 4 : 0, 0);
    if (size < 258 * 2048 || size > 640 * 2048)
        return 0;
    optical::MemoryDisc disc(std::vector<uint8_t>(data, data + size / 2048 * 2048));
    CCDInfo info;
    info.ChooseDrive(info.AddMedium(disc, QStringLiteral("memory")));
    FreeFoundList();
    FoundListOpticalBuilder builder;
    {
        CDFilesys fs(&info, &disc, &builder);
        fs.ScanDisc();
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            bool complete = false;
            if (r->dwOwnId >= 501 && r->nSize < (1 << 20))
                fs.ReadFileData(*r, [](const char*, size_t) { return true; }, &complete);
        }
    }
    FreeFoundList();
    return 0;
}
