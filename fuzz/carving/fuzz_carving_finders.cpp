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

// Appends one type to the tail of the global list, so the order of the calls below is the order of
// the list. The caller passes len because signatures may hold zero bytes; it must not exceed the
// record's signature array or 255, the largest value the 8-bit length can store.
void AddType(uint16_t id, uint8_t group, uint32_t maxKb, uint32_t offset, const char* sig, size_t len,
             const char* ext)
{
    // Zero-filled memory leaves pNext null, so the new record ends the list without further work,
    // and fields not set below read as 0.
    auto* r = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
    r->wTypeId = id;
    r->bGroup = group;
    r->dwMaxSizeKB = maxKb;
    r->dwSignatureOffset = offset;
    r->bSignatureLength = uint8_t(len);
    // A string copy would stop at the first zero byte: "MM\0*" would lose its last two bytes.
    // Exactly len bytes are taken, without the literal's terminator.
    std::memcpy(r->bySignature, sig, len);
    // strncpy fills the rest of the field with zeros, but writes no terminator when the text takes
    // up the whole field, so labels must stay shorter than it.
    std::strncpy(r->szExtension, ext, sizeof(r->szExtension));
    // The old tail is linked in both directions before it is replaced. On an empty list it is
    // null, so the record gets no predecessor and also becomes the head.
    r->pPrev = gApp.pProductFileTypesLast;
    if (gApp.pProductFileTypesLast)
        gApp.pProductFileTypesLast->pNext = r;
    else
        gApp.pProductFileTypes = r;
    gApp.pProductFileTypesLast = r;
}

// Fills the global type list on the first input that gets this far and leaves it in place for the
// later ones. Without the guard each input would append the whole set again.
void LoadTypesOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    AddType(14, 6, 51200, 0, "\xFF\xD8\xFF", 3, "JPEG, JPG");
    // Same bytes and offset as type 14: a signature does not have to be unique, and a matching
    // sector has more than one candidate type.
    AddType(250, 6, 51200, 0, "\xFF\xD8\xFF", 3, "JPEG, JPG");
    AddType(19, 6, 51200, 0, "\x89PNG\r\n\x1a\n", 8, "PNG");
    AddType(195, 6, 51200, 0, "\x8AMNG\r\n\x1a\n", 8, "MNG");
    AddType(49, 3, 2097152, 4, "ftypisom", 8, "MP4");
    // A prefix of the longer signatures at the same offset: a sector with "ftypisom" at byte 4
    // fits both this entry and type 49.
    AddType(268, 3, 2097152, 4, "ftyp", 4, "MP4");
    AddType(50, 3, 2097152, 4, "ftypqt  ", 8, "MOV");
    AddType(51, 3, 2097152, 4, "moov", 4, "MOV");
    AddType(52, 3, 2097152, 4, "mdat", 4, "MOV");
    AddType(60, 3, 2097152, 4, "ftyp3gp", 7, "3GP");
    // Video containers and HEIC photos.
    AddType(47, 3, 2097152, 8, "AVI LIST", 8, "AVI");
    // Offset 8 steps over the RIFF tag and the 32-bit size after it, so the signature starts at
    // the form type. WAV below does the same.
    AddType(64, 3, 2097152, 8, "AVI LIST", 8, "DIVX");
    AddType(36, 5, 1048576, 0, "\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8, "WMA");
    // Same signature as type 36, but in group 3 instead of 5: the container's first bytes do not
    // tell audio from video.
    AddType(48, 3, 2097152, 0, "\x30\x26\xB2\x75\x8E\x66\xCF\x11", 8, "WMV");
    AddType(84, 3, 2097152, 0, "FLV\x01", 4, "FLV");
    AddType(82, 1, 102400, 0, "FWS", 3, "SWF");
    // The literal starts with zero bytes, so strlen would return 0; the length has to be counted
    // by hand.
    AddType(67, 3, 2097152, 0, "\0\0\1\xBA", 4, "MPEG, MPG");
    AddType(68, 3, 2097152, 0, "\0\0\1\xB3", 4, "MPEG, MPG");
    AddType(69, 3, 2097152, 0, "\0\0\1\xBA\x44", 5, "MPEG, MPG");
    AddType(241, 3, 2097152, 0, "\0\0\1\xBA\x21\0\1\0", 8, "SFD");
    AddType(63, 3, 2097152, 4, "\x47\x40\0\x10", 4, "MTS");
    AddType(62, 3, 2097152, 0, "\x1A\x45\xDF\xA3", 4, "MKV");
    AddType(61, 3, 2097152, 0, "\x06\x0E\x2B\x34\x02\x05\x01\x01", 8, "MXF");
    AddType(66, 3, 1048576, 0, "V6", 2, "VID");
    AddType(251, 6, 51200, 4, "ftypheic", 8, "HEIC");
    AddType(1, 6, 153600, 0, "II*\0", 4, "NEF");
    // Id 0 is an ordinary entry of this list, not a mark for a missing type.
    AddType(0, 6, 153600, 0, "MM\0*", 4, "NEF");
    AddType(15, 6, 102400, 0, "II*\0", 4, "TIFF, TIF");
    AddType(24, 6, 153600, 0, "II*\0", 4, "DNG");
    AddType(18, 6, 51200, 0, "GIF89a", 6, "GIF");
    AddType(29, 5, 2097152, 8, "WAVEfmt ", 8, "WAV");
    AddType(35, 5, 1048576, 0, "OggS\0\2", 6, "OGG");
    AddType(45, 5, 512000, 0, "\xFF\xFB", 2, "MP3");
    // Documents, archives and data files.
    AddType(71, 2, 204800, 0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8, "Office");
    // The ZIP local header mark is shared by types 72, 92, 247, 249 and 257, so telling them apart
    // takes more than the signature.
    AddType(72, 7, 2097152, 0, "PK\3\4", 4, "ZIP");
    AddType(74, 2, 512000, 0, "%PDF-", 5, "PDF");
    AddType(77, 2, 512000, 0, "%PDF-", 5, "PDF");
    AddType(78, 6, 204800, 0, "%!PS-Adobe-", 11, "EPS");
    AddType(80, 2, 204800, 0, "%!PS", 4, "PS");
    AddType(92, 2, 512000, 0, "PK\3\4", 4, "Office");
    AddType(97, 7, 2097152, 0, "Rar!\x1a\x07", 6, "RAR");
    AddType(103, 1, 10240, 0, "<html", 5, "HTML");
    AddType(188, 2, 204800, 0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8, "VSD");
    AddType(216, 7, 2097152, 0, "\x60\xEA", 2, "ARJ");
    // 15 counts the visible text only; the zero byte that follows it in an SQLite header is not
    // compared.
    AddType(243, 1, 2097152, 0, "SQLite format 3", 15, "SQLITE3");
    AddType(247, 2, 512000, 0, "PK\3\4", 4, "iWork");
    AddType(249, 7, 2097152, 0, "PK\3\4", 4, "ZIP");
    AddType(257, 2, 512000, 0, "PK\3\4", 4, "ODT");
    AddType(300, 8, 64, 0, "USR", 3, "USR");
    // Runs after the last AddType, so that the lookup is built over the complete list.
    BuildSignatureLookup(gApp);
}

} // namespace

// Works in two passes over the first 16 units. The first calls the size finders directly on each
// unit, whatever its signature, and records video pieces, which are then joined. The second sends
// the same units through the signature dispatch, using the same fs. Global state other than the
// type list is cleared at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The lower bound leaves at least one source byte after the flag byte, so there is always a
    // unit to read. The upper one bounds the work and keeps the int conversion of the length in
    // range.
    if (size < 2 || size > (1u << 20))
        return 0;
    LoadTypesOnce();
    const uint8_t flags = data[0];
    // Sectors of 512 bytes per unit: 8 gives 4096-byte units. A flag byte of 3 selects these
    // together with the removable source.
    const uint32_t factor = (flags & 1) ? 8 : 1;
    const uint8_t removable = (flags & 2) ? 1 : 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    ByteSourceCarveReader source(bytes);

    // fs is given the address of source, which is declared first and therefore outlives it.
    RawFileSys fs;
    fs.SetSectorGeometry(factor);
    fs.SetSectorReader(&source);
    // There is no result list to update here, so the callback ignores its arguments and accepts
    // every joined entry.
    fs.updateJoinedEntry = [](uint32_t, int64_t) { return true; };
    const uint32_t U = fs.UnitBytes();
    // Rounds up so that a partial last unit counts: 5000 bytes in 4096-byte units give (5000 +
    // 4095) / 4096 = 2.
    const uint64_t units = (uint64_t(bytes.size()) + U - 1) / U;

    // The limit of 16 applies to the start positions only; the finders are still given the whole
    // source.
    for (uint64_t unit = 0; unit < units && unit < 16; ++unit) {
        const int64_t block = int64_t(unit);
        // The record, its fragments and skip start at zero for each unit but are not reset between
        // finders, so a finder sees what the earlier ones left there. Changing the order of the
        // calls can change what is exercised.
        RawFoundFileRecord rec{};
        CarvedFragments frag{};
        rec.pFragments = &frag;
        uint8_t skip = 0;
        fs.FindEndOfJpeg(&rec, 0, block, &skip);
        fs.FindEndOfJpegType250(&rec, 0, block, &skip);
        fs.FindEndOfPng(&rec, 0, block);
        fs.FindEndOfMng(&rec, 0, block);
        // The MOV and MP4 finders each run in two modes; the input's removable flag reaches only
        // the first call of each pair.
        fs.FindEndOfMov(&rec, 0, block, 0, removable, &skip);
        fs.FindEndOfMov(&rec, 0, block, 1, 0, &skip);
        fs.FindEndOfMp4(&rec, 0, block, 0, removable);
        fs.FindEndOfMp4(&rec, 0, block, 10, 0);
        // Video containers and HEIC photos.
        fs.FindEndOfAvi(&rec, 0, block);
        fs.FindEndOfAsf(&rec, 0, block, 0);
        fs.FindEndOfAsf(&rec, 0, block, 1);
        fs.FindEndOfFlv(&rec, 0, block);
        fs.FindEndOfSwf(&rec, 0, block);
        fs.FindEndOfMpegPs(&rec, 0, block, &skip);
        fs.FindEndOfMpegVideo(&rec, 0, block, &skip);
        fs.FindEndOfSofdec(&rec, 0, block, &skip);
        fs.FindEndOfM2ts(&rec, 0, block, &skip);
        fs.FindEndOfMatroska(&rec, 0, block);
        fs.FindEndOfMxf(&rec, 0, block, &skip);
        fs.FindEndOfRawType66(&rec, 0, block);
        fs.FindEndOfHeic(&rec, 0, block);
        // Pictures, camera raw files and audio.
        fs.FindEndOfTiff(&rec, 0, block);
        fs.FindEndOfTiffType238(&rec, 0, block);
        fs.FindEndOfCr2(&rec, 0, block);
        fs.FindEndOfSonyTiffRaw(&rec, 0, block);
        fs.FindEndOfDng(&rec, 0, block);
        fs.FindEndOfCr3(&rec, 0, block);
        fs.FindEndOfCrw(&rec, 0, block);
        fs.FindEndOfArriRaw(&rec, 0, block);
        fs.FindEndOfErf(&rec, 0, block);
        fs.FindEndOfRaf(&rec, 0, block);
        fs.FindEndOfMef(&rec, 0, block);
        fs.FindEndOfPef(&rec, 0, block);
        fs.FindEndOfSrf(&rec, 0, block);
        fs.FindEndOfSr2(&rec, 0, block);
        fs.FindEndOfRw2(&rec, 0, block, &skip);
        fs.FindEndOfOrf(&rec, 0, block);
        fs.FindEndOfNef(&rec, 0, block);
        fs.FindEndOfTiffRawType244(&rec, 0, block);
        fs.FindEndOfKodakTiffRaw(&rec, 0, block);
        for (uint8_t v = 1; v <= 3; ++v)
            fs.FindEndOfKodakRaw(&rec, 0, block, v);
        fs.FindEndOfLeafMos(&rec, 0, block);
        fs.FindEndOfX3f(&rec, 0, block);
        fs.FindEndOfMrw(&rec, 0, block);
        fs.FindEndOfIphotoCache(&rec, 0, block);
        fs.FindEndOfBmp(&rec, 0, block);
        fs.FindEndOfAnim(&rec, 0, block);
        fs.FindEndOfAac(&rec, 0, block, &skip);
        fs.FindEndOfDivx(&rec, 0, block);
        fs.FindEndOfGif(&rec, 0, block);
        fs.FindEndOfPsd(&rec, 0, block, &skip);
        fs.FindEndOfPsp(&rec, 0, block);
        fs.FindEndOfPgm(&rec, 0, block);
        fs.FindEndOfPpm(&rec, 0, block);
        fs.FindEndOfEmf(&rec, 0, block);
        fs.FindEndOfFlc(&rec, 0, block);
        fs.FindEndOfMpegAudio(&rec, 0, block, &skip);
        fs.FindEndOfMp3(&rec, 0, block, &skip);
        fs.FindEndOfOggVorbis(&rec, 0, block, &skip);
        fs.FindEndOfOggTheora(&rec, 0, block);
        fs.FindEndOfOpus(&rec, 0, block, &skip);
        fs.FindEndOfWav(&rec, 0, block);
        fs.FindEndOfAiff(&rec, 0, block, &skip);
        fs.FindEndOfIffRps2(&rec, 0, block);
        fs.FindEndOfMidi(&rec, 0, block, &skip);
        fs.FindEndOfSnd(&rec, 0, block);
        fs.FindEndOfRealAudio(&rec, 0, block);
        fs.FindEndOfRealMedia(&rec, 0, block);
        // Documents, archives and data files.
        for (int k = 0; k < 29; ++k)
            gApp.carvedDocKind[size_t(k)] = 0;
        // The entries just cleared are global; without that they would carry over from the
        // previous unit, or from the previous input.
        fs.FindEndOfZipDocumentType72(&rec, 0, block, 2048, &skip);
        fs.FindEndOfZipDocumentType92(&rec, 0, block, &skip);
        fs.FindEndOfZipDocumentType237(&rec, 0, block, 2048, &skip);
        fs.FindEndOfKeynote(&rec, 0, block, &skip);
        fs.FindEndOfZipDocumentType248(&rec, 0, block, &skip);
        fs.FindEndOfZipDocumentType249(&rec, 0, block, &skip);
        fs.FindEndOfOpenDocument(&rec, 0, block, 2048, &skip);
        for (uint8_t v = 1; v <= 4; ++v)
            fs.FindEndOfOleDocument(&rec, 0, block, v);
        fs.FindEndOfOlePageMaker(&rec, 0, block);
        fs.FindEndOfOleContentsFile(&rec, 0, block);
        fs.FindEndOfOleType159(&rec, 0, block);
        fs.FindEndOfPdf(&rec, 0, block);
        fs.FindEndOfPdfWithMetadata(&rec, 0, block);
        fs.FindEndOfEps(&rec, 0, block);
        fs.FindEndOfPostScript(&rec, 0, block);
        fs.FindEndOfPostScriptType157(&rec, 0, block);
        fs.FindEndOfPostScriptType158(&rec, 0, block);
        fs.FindEndOfDosEps(&rec, 0, block);
        fs.FindEndOfHtml(&rec, 0, block);
        fs.FindEndOfBinHex(&rec, 0, block);
        fs.FindEndOfVcalendar(&rec, 0, block);
        fs.FindEndOfItunesPlist(&rec, 0, block);
        fs.FindEndOfEmlx(&rec, 0, block);
        fs.FindEndOfMathematicaNotebook(&rec, 0, block);
        fs.FindEndOfInDesign(&rec, 0, block);
        fs.FindEndOfQuarkXPressIntelOld(&rec, 0, block);
        fs.FindEndOfQuarkXPressMacOld(&rec, 0, block);
        fs.FindEndOfQuarkXPressIntelNew(&rec, 0, block);
        fs.FindEndOfQuarkXPressMacNew(&rec, 0, block);
        fs.FindEndOfFreeHand3(&rec, 0, block);
        fs.FindEndOfFreeHandAgd1(&rec, 0, block);
        fs.FindEndOfFreeHandAgd2(&rec, 0, block);
        fs.FindEndOfFreeHandAgd3(&rec, 0, block);
        fs.FindEndOfFreeHandAgd4(&rec, 0, block);
        fs.FindEndOfFreeHandType156(&rec, 0, block);
        for (uint8_t v = 0; v <= 2; ++v)
            fs.FindEndOfFileMaker(&rec, 0, block, v);
        fs.FindEndOfQbw(&rec, 0, block);
        fs.FindEndOfNsf(&rec, 0, block);
        fs.FindEndOfSqlite(&rec, 0, block);
        fs.FindEndOfSqlitePlist(&rec, 0, block);
        fs.FindEndOfRar(&rec, 0, block);
        fs.FindEndOfStuffIt(&rec, 0, block);
        fs.FindEndOfRifx(&rec, 0, block, 64);
        fs.FindEndOfArj(&rec, 0, block);
        fs.FindEndOfChnkDocument(&rec, 0, block);
        fs.FindEndOfHdf5(&rec, 0, block);
        fs.FindEndOfVectorWorks(&rec, 0, block);
        fs.FindEndOfRawType90(&rec, 0, block);
        fs.FindEndOfRawType26(&rec, 0, block);
        fs.FindEndOfRawType124(&rec, 0, block);
        fs.FindEndOfAppleScript(&rec, 0, block);
        fs.FindEndOfMobi(&rec, 0, block);
        fs.FindEndOfWordPerfect(&rec, 0, block);
        fs.FindEndOfEnigmaBinary(&rec, 0, block);
        fs.FindEndOfScoreDocument(&rec, 0, block);
        fs.FindEndOfRawType162(&rec, 0, block);
        fs.FindEndOfRawType167(&rec, 0, block);
        // The bytes are taken straight from the array, not through source, so all 512 must exist.
        // With 512-byte units and 700 bytes, unit 1 would end at 1024 and is left out.
        if (unit * U + 512 <= uint64_t(bytes.size()))
            fs.RecordVideoFragment(reinterpret_cast<const uint8_t*>(bytes.constData()) + unit * U, 512, 0,
                                   unit);
    }
    // Joining needs the pieces of all units, so it follows the loop, and it must come before the
    // pieces are freed.
    fs.JoinVideoFragmentsWithData(0);
    fs.JoinVideoFragmentsWithMoov(0);

    // The carver gets the factor already given to fs, since both must agree on the unit size. It
    // points to the local fs and must not be used after it.
    SignatureCarver carver(CarvingReader::Fat);
    carver.pRawFileSys = &fs;
    carver.dwSectorFactor = factor;
    // Counted in units, despite the name: 5000 bytes in 4096-byte units give 2 here, not 10.
    carver.qwVolumeSectors = units;
    carver.bRemovableSource = removable;
    std::vector<uint8_t> sector(U, 0);
    for (uint64_t unit = 0; unit < units && unit < 16; ++unit) {
        // The buffer is reused, so it is cleared first: whatever a short or failed read does not
        // fill is zero, not data of the previous unit.
        std::memset(sector.data(), 0, U);
        source.ReadUnits(0, factor, unit, sector.data(), U);
        RawFoundFileRecord rec{};
        CarvedFragments frag{};
        rec.pFragments = &frag;
        char16_t label[kFileTypeLabelChars] = {};
        uint8_t skip = 0;
        carver.DetectFileBySignature(sector.data(), U, label, &rec, unit, 1, &skip);
    }
    // Video pieces and the found name are global, so they are dropped last, after the dispatch, to
    // let the next input start without them. The type list stays, because LoadTypesOnce would not
    // build it again.
    FreeAllVideoPieces();
    gApp.strRawFoundName.clear();
    return 0;
}
