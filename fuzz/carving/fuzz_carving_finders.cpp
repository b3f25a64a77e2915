// Feeds arbitrary bytes to the size finders, the movie-piece recording and
// joining, and the signature dispatch. Input: one flag byte (bit 0: 4 KiB
// units, bit 1: removable source), then the source's bytes.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/ByteSourceCarveReader.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/carving/RawCarver.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/fs/shared/SignatureDispatch.h"

#include <cstdlib>
#include <cstring>

namespace {

void AddType(uint16_t id, uint8_t group, uint32_t maxKb, uint32_t offset, const char* sig, size_t len,
             const char* ext)
{
    auto* r = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
    r->wTypeId = id;
    r->bGroup = group;
    r->dwMaxSizeKB = maxKb;
    r->dwSignatureOffset = offset;
    r->bSignatureLength = uint8_t(len);
    std::memcpy(r->bySignature, sig, len);
    std::strncpy(r->szExtension, ext, sizeof(r->szExtension));
    r->pPrev = gApp.pProductFileTypesLast;
    if (gApp.pProductFileTypesLast)
        gApp.pProductFileTypesLast->pNext = r;
    else
        gApp.pProductFileTypes = r;
    gApp.pProductFileTypesLast = r;
}

void LoadTypesOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    AddType(14, 6, 51200, 0, "\xFF\xD8\xFF", 3, "JPEG, JPG");
    AddType(250, 6, 51200, 0, "\xFF\xD8\xFF", 3, "JPEG, JPG");
    AddType(19, 6, 51200, 0, "\x89PNG\r\n\x1a\n", 8, "PNG");
    AddType(195, 6, 51200, 0, "\x8AMNG\r\n\x1a\n", 8, "MNG");
    AddType(49, 3, 2097152, 4, "ftypisom", 8, "MP4");
    AddType(268, 3, 2097152, 4, "ftyp", 4, "MP4");
    AddType(50, 3, 2097152, 4, "ftypqt  ", 8, "MOV");
    AddType(51, 3, 2097152, 4, "moov", 4, "MOV");
    AddType(52, 3, 2097152, 4, "mdat", 4, "MOV");
    AddType(60, 3, 2097152, 4, "ftyp3gp", 7, "3GP");
    AddType(300, 8, 64, 0, "USR", 3, "USR");
    BuildSignatureLookup(gApp);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > (1u << 20))
        return 0;
    LoadTypesOnce();
    const uint8_t flags = data[0];
    const uint32_t factor = (flags & 1) ? 8 : 1;
    const uint8_t removable = (flags & 2) ? 1 : 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    ByteSourceCarveReader source(bytes);

    RawFileSys fs;
    fs.SetSectorGeometry(factor);
    fs.SetSectorReader(&source);
    fs.updateJoinedEntry = [](uint32_t, int64_t) { return true; };
    const uint32_t U = fs.UnitBytes();
    const uint64_t units = (uint64_t(bytes.size()) + U - 1) / U;

    for (uint64_t unit = 0; unit < units && unit < 16; ++unit) {
        const int64_t block = int64_t(unit);
        RawFoundFileRecord rec{};
        CarvedFragments frag{};
        rec.pFragments = &frag;
        uint8_t skip = 0;
        fs.FindEndOfJpeg(&rec, 0, block, &skip);
        fs.FindEndOfJpegType250(&rec, 0, block, &skip);
        fs.FindEndOfPng(&rec, 0, block);
        fs.FindEndOfMng(&rec, 0, block);
        fs.FindEndOfMov(&rec, 0, block, 0, removable, &skip);
        fs.FindEndOfMov(&rec, 0, block, 1, 0, &skip);
        fs.FindEndOfMp4(&rec, 0, block, 0, removable);
        fs.FindEndOfMp4(&rec, 0, block, 10, 0);
        if (unit * U + 512 <= uint64_t(bytes.size()))
            fs.RecordVideoFragment(reinterpret_cast<const uint8_t*>(bytes.constData()) + unit * U, 512, 0,
                                   unit);
    }
    fs.JoinVideoFragmentsWithData(0);
    fs.JoinVideoFragmentsWithMoov(0);

    SignatureCarver carver(CarvingReader::Fat);
    carver.pRawFileSys = &fs;
    carver.dwSectorFactor = factor;
    carver.qwVolumeSectors = units;
    carver.bRemovableSource = removable;
    std::vector<uint8_t> sector(U, 0);
    for (uint64_t unit = 0; unit < units && unit < 16; ++unit) {
        std::memset(sector.data(), 0, U);
        source.ReadUnits(0, factor, unit, sector.data(), U);
        RawFoundFileRecord rec{};
        CarvedFragments frag{};
        rec.pFragments = &frag;
        char16_t label[kFileTypeLabelChars] = {};
        uint8_t skip = 0;
        carver.DetectFileBySignature(sector.data(), U, label, &rec, unit, 1, &skip);
    }
    FreeAllVideoPieces();
    gApp.strRawFoundName.clear();
    return 0;
}
