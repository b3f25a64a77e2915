// The whole optical scan of a disc held in memory: the input is the disc's
// first sectors (2048 bytes each); every file found is read back.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CDFilesys.h"
#include "recovery/foundlist/FoundList.h"

#include <vector>

using namespace optical;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 18 * 2048 || size > 64 * 2048)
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
