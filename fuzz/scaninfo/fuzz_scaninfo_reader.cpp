// The reader of scan-information files on hostile input: the file is taken
// apart and, when that succeeds, loaded into the program's state (the
// scanner's restore, the drive list, the found list through the record
// intake). The source lookup finds no disk and no file, so a load either
// fails cleanly or rebuilds the state from the file alone.
#include "recovery/scanthreads/ScanInfoReader.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/fs/cloud/ForensicCloudParser.h"
#include "recovery/foundlist/FoundList.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (8u << 20))
        return 0;
    scaninfo::ParsedScanInfo parsed;
    QString error;
    if (!scaninfo::ParseScanInfo(data, size, &parsed, &error)) {
        if (error.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    scaninfo::ScanInfoLoadOptions options;
    options.env.fileExists = [](const QString&) { return false; };
    options.env.listDisks = [] { return std::vector<ScanSourceDisk>(); };
    const scaninfo::ScanInfoLoadResult r = scaninfo::LoadScanInfo(parsed, options);
    if (r.loaded) {
        uint32_t walked = 0;
        for (const FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
            ++walked;
        if (walked != FoundRecordCount())
            __builtin_trap();
    }
    FreeFoundList();
    gApp.pFatFileSys.Reset();
    gApp.pExFatFileSys.Reset();
    gApp.pNtfsFileSys.Reset();
    gApp.pLinuxFileSys.Reset();
    gApp.pMacFileSys.Reset();
    gApp.pApfsFileSys.Reset();
    gApp.pBtrfsFileSys.Reset();
    gApp.pCloudFileSys.Reset();
    if (gApp.forensicCloudParser)
        gApp.forensicCloudParser->Reset();
    scaninfo::ReleaseLoadedScanSource();
    if (gApp.pfnFreeDriveLists)
        gApp.pfnFreeDriveLists();
    return 0;
}
