// The size finders of documents, archives and data files in the built-in
// finder table, and their calls from the signature dispatch.
#include "recovery/fs/shared/CarveFinderTable.h"

#include "recovery/carving/RawCarver.h"

namespace {

struct DocumentEntry {
    uint16_t from, to;
    CarveFinder finder;
    uint8_t variant;
};

constexpr DocumentEntry kDocumentFinders[] = {
    {26, 26, CarveFinder::RawType26, 0},        {71, 71, CarveFinder::OleDocument, 1},
    {72, 72, CarveFinder::ZipType72, 0},        {73, 73, CarveFinder::ChnkDocument, 0},
    {74, 74, CarveFinder::Pdf, 0},              {75, 75, CarveFinder::OleContents, 0},
    {77, 77, CarveFinder::PdfWithMetadata, 0},  {78, 79, CarveFinder::Eps, 0},
    {80, 80, CarveFinder::PostScript, 0},       {81, 81, CarveFinder::InDesign, 0},
    {86, 86, CarveFinder::Vcalendar, 0},        {89, 89, CarveFinder::AppleScript, 0},
    {90, 91, CarveFinder::RawType90, 0},        {92, 92, CarveFinder::ZipType92, 0},
    {93, 94, CarveFinder::StuffIt, 0},          {96, 96, CarveFinder::SevenZip, 0},
    {97, 97, CarveFinder::Rar, 0},
    {98, 98, CarveFinder::BinHex, 0},           {99, 99, CarveFinder::Qbw, 0},
    {100, 100, CarveFinder::MathematicaNotebook, 0},
    {103, 106, CarveFinder::Html, 0},           {107, 109, CarveFinder::QuarkMacOld, 0},
    {110, 111, CarveFinder::QuarkIntelOld, 0},  {112, 116, CarveFinder::QuarkMacNew, 0},
    {117, 123, CarveFinder::QuarkIntelNew, 0},  {124, 125, CarveFinder::RawType124, 0},
    {127, 127, CarveFinder::FileMaker, 0},      {128, 128, CarveFinder::FileMaker, 1},
    {129, 129, CarveFinder::FileMaker, 2},      {130, 149, CarveFinder::Emlx, 0},
    {151, 151, CarveFinder::FreeHand3, 0},      {152, 152, CarveFinder::FreeHandAgd1, 0},
    {153, 153, CarveFinder::FreeHandAgd2, 0},   {154, 154, CarveFinder::FreeHandAgd3, 0},
    {155, 155, CarveFinder::FreeHandAgd4, 0},   {156, 156, CarveFinder::FreeHand156, 0},
    {157, 157, CarveFinder::PostScript157, 0},  {158, 158, CarveFinder::PostScript158, 0},
    {159, 159, CarveFinder::OleType159, 0},     {160, 160, CarveFinder::ScoreDocument, 0},
    {161, 161, CarveFinder::ItunesPlist, 0},    {162, 162, CarveFinder::RawType162, 0},
    {163, 163, CarveFinder::VectorWorks, 0},    {164, 164, CarveFinder::EnigmaBinary, 0},
    {165, 165, CarveFinder::Nsf, 0},            {166, 166, CarveFinder::OlePageMaker, 0},
    {167, 167, CarveFinder::RawType167, 0},     {168, 168, CarveFinder::DosEps, 0},
    {178, 178, CarveFinder::OleDocument, 3},    {188, 188, CarveFinder::OleDocument, 4},
    {198, 198, CarveFinder::WordPerfect, 0},    {216, 216, CarveFinder::Arj, 0},
    {236, 236, CarveFinder::Hdf5, 0},           {237, 237, CarveFinder::ZipType237, 0},
    {242, 242, CarveFinder::SqlitePlist, 0},    {243, 243, CarveFinder::Sqlite, 0},
    {247, 247, CarveFinder::Keynote, 0},        {248, 248, CarveFinder::ZipType248, 0},
    {249, 249, CarveFinder::ZipType249, 0},     {256, 256, CarveFinder::OleDocument, 2},
    {257, 264, CarveFinder::OpenDocument, 0},   {266, 266, CarveFinder::Rifx, 0},
    {267, 267, CarveFinder::Mobi, 0},
};

} // namespace

void AddDocumentFinders(CarveFinderEntry* table, uint16_t count)
{
    for (const DocumentEntry& d : kDocumentFinders)
        for (uint16_t id = d.from; id <= d.to && id < count; ++id) {
            table[id].finder = d.finder;
            table[id].variant = d.variant;
        }
}

bool CallDocumentFinder(RawFileSys* fs, const CarveFinderEntry& e, uint32_t maxKb, RawFoundFileRecord* rec,
                        uint8_t drive, int64_t block, uint8_t* skip, uint8_t* result)
{
    uint8_t r = 0;
    switch (e.finder) {
    case CarveFinder::ZipType92: r = fs->FindEndOfZipDocumentType92(rec, drive, block, skip); break;
    case CarveFinder::ZipType249: r = fs->FindEndOfZipDocumentType249(rec, drive, block, skip); break;
    case CarveFinder::Keynote: r = fs->FindEndOfKeynote(rec, drive, block, skip); break;
    case CarveFinder::ZipType72: r = fs->FindEndOfZipDocumentType72(rec, drive, block, maxKb, skip); break;
    case CarveFinder::OpenDocument: r = fs->FindEndOfOpenDocument(rec, drive, block, maxKb, skip); break;
    case CarveFinder::ZipType248: r = fs->FindEndOfZipDocumentType248(rec, drive, block, skip); break;
    case CarveFinder::ZipType237: r = fs->FindEndOfZipDocumentType237(rec, drive, block, maxKb, skip); break;
    case CarveFinder::OleDocument: r = fs->FindEndOfOleDocument(rec, drive, block, e.variant); break;
    case CarveFinder::OlePageMaker: r = fs->FindEndOfOlePageMaker(rec, drive, block); break;
    case CarveFinder::OleContents: r = fs->FindEndOfOleContentsFile(rec, drive, block); break;
    case CarveFinder::OleType159: r = fs->FindEndOfOleType159(rec, drive, block); break;
    case CarveFinder::Pdf: r = fs->FindEndOfPdf(rec, drive, block); break;
    case CarveFinder::PdfWithMetadata: r = fs->FindEndOfPdfWithMetadata(rec, drive, block); break;
    case CarveFinder::Eps: r = fs->FindEndOfEps(rec, drive, block); break;
    case CarveFinder::PostScript: r = fs->FindEndOfPostScript(rec, drive, block); break;
    case CarveFinder::PostScript157: r = fs->FindEndOfPostScriptType157(rec, drive, block); break;
    case CarveFinder::PostScript158: r = fs->FindEndOfPostScriptType158(rec, drive, block); break;
    case CarveFinder::DosEps: r = fs->FindEndOfDosEps(rec, drive, block); break;
    case CarveFinder::Html: r = fs->FindEndOfHtml(rec, drive, block); break;
    case CarveFinder::BinHex: r = fs->FindEndOfBinHex(rec, drive, block); break;
    case CarveFinder::Vcalendar: r = fs->FindEndOfVcalendar(rec, drive, block); break;
    case CarveFinder::ItunesPlist: r = fs->FindEndOfItunesPlist(rec, drive, block); break;
    case CarveFinder::Emlx: r = fs->FindEndOfEmlx(rec, drive, block); break;
    case CarveFinder::MathematicaNotebook: r = fs->FindEndOfMathematicaNotebook(rec, drive, block); break;
    case CarveFinder::InDesign: r = fs->FindEndOfInDesign(rec, drive, block); break;
    case CarveFinder::QuarkIntelOld: r = fs->FindEndOfQuarkXPressIntelOld(rec, drive, block); break;
    case CarveFinder::QuarkMacOld: r = fs->FindEndOfQuarkXPressMacOld(rec, drive, block); break;
    case CarveFinder::QuarkIntelNew: r = fs->FindEndOfQuarkXPressIntelNew(rec, drive, block); break;
    case CarveFinder::QuarkMacNew: r = fs->FindEndOfQuarkXPressMacNew(rec, drive, block); break;
    case CarveFinder::FreeHand3: r = fs->FindEndOfFreeHand3(rec, drive, block); break;
    case CarveFinder::FreeHandAgd1: r = fs->FindEndOfFreeHandAgd1(rec, drive, block); break;
    case CarveFinder::FreeHandAgd2: r = fs->FindEndOfFreeHandAgd2(rec, drive, block); break;
    case CarveFinder::FreeHandAgd3: r = fs->FindEndOfFreeHandAgd3(rec, drive, block); break;
    case CarveFinder::FreeHandAgd4: r = fs->FindEndOfFreeHandAgd4(rec, drive, block); break;
    case CarveFinder::FreeHand156: r = fs->FindEndOfFreeHandType156(rec, drive, block); break;
    case CarveFinder::FileMaker: r = fs->FindEndOfFileMaker(rec, drive, block, e.variant); break;
    case CarveFinder::Qbw: r = fs->FindEndOfQbw(rec, drive, block); break;
    case CarveFinder::Nsf: r = fs->FindEndOfNsf(rec, drive, block); break;
    case CarveFinder::Sqlite: r = fs->FindEndOfSqlite(rec, drive, block); break;
    case CarveFinder::SqlitePlist: r = fs->FindEndOfSqlitePlist(rec, drive, block); break;
    case CarveFinder::Rar: r = fs->FindEndOfRar(rec, drive, block); break;
    case CarveFinder::SevenZip: r = fs->FindEndOfSevenZip(rec, drive, block); break;
    case CarveFinder::StuffIt: r = fs->FindEndOfStuffIt(rec, drive, block); break;
    case CarveFinder::Rifx: r = fs->FindEndOfRifx(rec, drive, block, maxKb); break;
    case CarveFinder::Arj: r = fs->FindEndOfArj(rec, drive, block); break;
    case CarveFinder::ChnkDocument: r = fs->FindEndOfChnkDocument(rec, drive, block); break;
    case CarveFinder::Hdf5: r = fs->FindEndOfHdf5(rec, drive, block); break;
    case CarveFinder::VectorWorks: r = fs->FindEndOfVectorWorks(rec, drive, block); break;
    case CarveFinder::RawType90: r = fs->FindEndOfRawType90(rec, drive, block); break;
    case CarveFinder::RawType26: r = fs->FindEndOfRawType26(rec, drive, block); break;
    case CarveFinder::RawType124: r = fs->FindEndOfRawType124(rec, drive, block); break;
    case CarveFinder::AppleScript: r = fs->FindEndOfAppleScript(rec, drive, block); break;
    case CarveFinder::Mobi: r = fs->FindEndOfMobi(rec, drive, block); break;
    case CarveFinder::WordPerfect: r = fs->FindEndOfWordPerfect(rec, drive, block); break;
    case CarveFinder::EnigmaBinary: r = fs->FindEndOfEnigmaBinary(rec, drive, block); break;
    case CarveFinder::ScoreDocument: r = fs->FindEndOfScoreDocument(rec, drive, block); break;
    case CarveFinder::RawType162: r = fs->FindEndOfRawType162(rec, drive, block); break;
    case CarveFinder::RawType167: r = fs->FindEndOfRawType167(rec, drive, block); break;
    default: return false;
    }
    *result = r;
    return true;
}
