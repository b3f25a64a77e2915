#pragma once
// Which size finder measures each built-in type id (0 to 271), with the
// extra arguments it takes. Types whose finder is not part of this build yet
// are measured by the type's maximum size from the signature database (the
// not-yet-measured path); types that never had a finder of their own take
// the user-type rule.
#include <cstdint>

enum class CarveFinder : uint8_t {
    None,            // id 83: never a hit
    UserTypeSize,    // SizeOfUserType with the type's maximum size
    NotYetMeasured,  // a finder of its own is still to come: maximum size
    Jpeg,
    JpegType250,
    Png,
    Mng,
    Mov,
    Mp4,
    // Video containers other than QuickTime and ISO media, and HEIC photos.
    Avi, Asf, Flv, Swf, MpegPs, MpegVideo, Sofdec, M2ts, Matroska, Mxf, RawType66, Heic,
    // TIFF pictures, camera raw files, other pictures and audio.
    Tiff, TiffType238, Cr2, SonyTiffRaw, Dng, Cr3, Crw, ArriRaw, Erf, Raf, Mef, Pef, Srf, Sr2, Rw2, Orf, Nef,
    TiffRawType244, KodakTiffRaw, KodakRaw, LeafMos, X3f, Mrw, IphotoCache,
    Bmp, Anim, Aac, Divx, Gif, Psd, Psp, Pgm, Ppm, Emf, Flc,
    MpegAudio, Mp3, OggVorbis, OggTheora, Opus, Wav, Aiff, IffRps2, Midi, Snd, RealAudio, RealMedia,
    // Documents, archives and data files (DocumentFinderTable.cpp).
    ZipType92, ZipType249, Keynote, ZipType72, OpenDocument, ZipType248, ZipType237, OleDocument, OlePageMaker,
    OleContents, OleType159, Pdf, PdfWithMetadata, Eps, PostScript, PostScript157, PostScript158, DosEps, Html,
    BinHex, Vcalendar, ItunesPlist, Emlx, MathematicaNotebook, InDesign, QuarkIntelOld, QuarkMacOld, QuarkIntelNew,
    QuarkMacNew, FreeHand3, FreeHandAgd1, FreeHandAgd2, FreeHandAgd3, FreeHandAgd4, FreeHand156, FileMaker, Qbw,
    Nsf, Sqlite, SqlitePlist, Rar, SevenZip, StuffIt, Rifx, Arj, ChnkDocument, Hdf5, VectorWorks, RawType90, RawType26,
    RawType124, AppleScript, Mobi, WordPerfect, EnigmaBinary, ScoreDocument, RawType162, RawType167,
};

struct CarveFinderEntry {
    CarveFinder finder = CarveFinder::NotYetMeasured;
    uint8_t variant = 0;
    bool skipFlag = false;     // receives the caller's skip mark
    bool removable = false;    // receives the reader's removable-source mark
};

constexpr uint16_t kBuiltInTypeCount = 272;
constexpr uint16_t kTypeIdWithoutFinder = 83;
constexpr uint16_t kEmfTypeId = 199;

// Entry of a built-in id (ids from 272 on have none: UserTypeSize).
CarveFinderEntry CarveFinderForType(uint16_t typeId);

// The document, archive and data-file finders of the built-in table.
void AddDocumentFinders(CarveFinderEntry* table, uint16_t count);

class RawFileSys;
struct RawFoundFileRecord;
// Calls the finder of a document, archive or data-file entry: true (and
// the finder's answer in *result) when the entry is one of them.
bool CallDocumentFinder(RawFileSys* fs, const CarveFinderEntry& e, uint32_t maxKb, RawFoundFileRecord* rec,
                        uint8_t drive, int64_t block, uint8_t* skip, uint8_t* result);
