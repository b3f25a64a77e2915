// Input: whole 337-byte database records, then the rest as a sector to probe.
// Decodes the records as the loader does, builds the lookup tables over the
// accepted ones and matches the sector against them.
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/SignatureLookup.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    constexpr size_t kMaxRecords = 64;
    size_t records = size / kFileTypeRecordSize;
    if (records > kMaxRecords) records = kMaxRecords;
    for (size_t i = 0; i < records; ++i) {
        auto* rec = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
        if (!rec) break;
        if (!DecodeFileTypeRecord(data + i * kFileTypeRecordSize, *rec).isEmpty()) {
            free(rec);
            continue;
        }
        (void)FileTypeName(*rec);
        (void)FileTypeExtension(*rec);
        rec->pPrev = gApp.pProductFileTypesLast;
        if (gApp.pProductFileTypesLast) gApp.pProductFileTypesLast->pNext = rec;
        else gApp.pProductFileTypes = rec;
        gApp.pProductFileTypesLast = rec;
    }
    BuildSignatureLookup(gApp);
    const size_t used = records * kFileTypeRecordSize;
    QMultiMap<uint16_t, uint16_t> found;
    MatchSignatureCandidates(gApp, data + used, size - used, found);
    // Every candidate is a type of the working list.
    for (uint16_t id : found.keys())
        if (!FileTypeById(gApp, id)) abort();
    FreeFileTypeLists();
    return 0;
}
