/*
 * Takes one unit of raw data, finds the file types whose signatures it carries and measures the
 * file that starts there. DetectFileBySignature drives the work: it matches the signatures, tries
 * the candidate types in order, lets CallFinder or ForwardSearch put a size in the record, then
 * checks that size and writes the type label. The first type accepted wins. The reader given to
 * the constructor selects the rules that differ between file systems. The candidate map, the
 * document marks in gApp and the carving state are shared by these steps, so the matching and
 * measuring run under two locks.
 */
#include "recovery/fs/shared/SignatureDispatch.h"

#include "recovery/fs/shared/CarveFinderTable.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/carving/SelectedExtensions.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/app/GlobalApp.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Marks of GlobalApp::carvedDocKind read or cleared by the dispatch.
enum DocMark : int {
    kDocWord = 0, kDocPresentation = 1, kDocSpreadsheet = 2, kDocBinaryOffice = 6, kDocOoxml = 7,
    kDocPages = 14, kDocNumbers = 15, kDocKeynote = 16, kDocOpenDocument = 20,
};

// Two things hang on this: whether unmatched units are recorded as video fragments, and whether
// CallFinder passes the removable-source flag on to a finder.
bool ReaderRecordsFragments(CarvingReader r)
{
    return r == CarvingReader::Fat || r == CarvingReader::ExFat || r == CarvingReader::Ntfs;
}

// Readers that answer false here give a user-defined type a size through SizeOfUserType instead of
// searching for the next signature.
bool ReaderUsesForwardSearch(CarvingReader r) { return r != CarvingReader::Apfs && r != CarvingReader::Btrfs; }

bool ReaderChecksVolumeSize(CarvingReader r) { return r != CarvingReader::Apfs && r != CarvingReader::Btrfs; }

bool ReaderHasOpenDocumentLabels(CarvingReader r)
{
    return r != CarvingReader::HfsPlus && r != CarvingReader::Apfs;
}
// A DivX movie is an AVI file too, and both types share their signature:
// when the first stream's codec is DivX or Xvid, the DivX type is tried
// before the AVI type, which would otherwise measure every such movie.
void TryDivxBeforeAvi(const uint8_t* buf, uint32_t len, QList<uint16_t>* candidates)
{
    constexpr uint16_t kAviTypeId = 47, kDivxTypeId = 64;
    const int avi = candidates->indexOf(kAviTypeId), divx = candidates->indexOf(kDivxTypeId);
    // The codec takes bytes 112 to 115, so at least 116 bytes are needed. With candidates 47, 52
    // and 64 a DivX codec gives the order 64, 47, 52. Nothing is moved when either type is absent
    // or DivX already comes first.
    if (avi < 0 || divx < 0 || divx < avi || len < 116)
        return;
    const char* codec = reinterpret_cast<const char*>(buf) + 112;
    for (const char* c : {"DIVX", "divx", "xvid", "XVID"})
        if (std::memcmp(codec, c, 4) == 0) {
            candidates->move(divx, avi);
            return;
        }
}
} // namespace

SignatureCarver::SignatureCarver(CarvingReader reader) : m_reader(reader) {}

// The result goes into the member mapSignatureCandidates, not only into the return value. A caller
// that still needs the candidates of an earlier match must save them first, as ForwardSearch does.
bool SignatureCarver::MatchSignatures(const uint8_t* buf, uint32_t len)
{
    return MatchSignatureCandidates(gApp, buf, len, mapSignatureCandidates);
}

// These results are a numbering of their own and not indexes into gApp.bScanCategory: group 6
// gives 1 here, while PassesDataTypeFilter checks c[5] for the same group. An unlisted group
// shares the result 1 with group 6.
uint8_t SignatureCarver::CategoryOfGroup(uint8_t group)
{
    switch (group) {
    case 6: return 1;
    case 5: return 2;
    case 3: return 3;
    case 2: return 4;
    case 7: return 5;
    case 1: return 6;
    case 4: return 7;
    case 8: return 8;
    default: return 1;
    }
}

bool SignatureCarver::PassesDataTypeFilter(uint8_t group, uint16_t typeId) const
{
    const auto& c = gApp.bScanCategory;
    if (m_reader == CarvingReader::Ntfs) {
        // The NTFS rule: only when All Data is off, and Office documents and
        // e-mail types count as well.
        if (!ScanCategoryFilterOn())
            return true;
        if ((c[1] == 1 && group == 2) || (c[5] == 1 && group == 6) || (c[7] == 1 && group == 5)
            || (c[6] == 1 && group == 3))
            return true;
        // Group 1 passes only for the listed type ids: with c[4] alone switched on, type 135 is
        // tried and type 150 is refused.
        return c[4] == 1 && group == 1
               && (typeId == 89 || typeId == 164 || typeId == 210 || typeId == 214 || (typeId >= 130 && typeId <= 149));
    }
    // For the other readers the filter takes effect only when at least one of these three
    // categories is chosen; otherwise every group passes, whatever the remaining categories say.
    // With only c[7] set, group 5 passes and group 2 doesn't.
    if (c[5] != 1 && c[6] != 1 && c[7] != 1)
        return true;
    return (c[5] == 1 && group == 6) || (c[7] == 1 && group == 5) || (c[6] == 1 && group == 3);
}

// Looks up the finder entry for the type, adjusts it to the reader and runs the finder, which
// receives rec to fill. Zero means that the type is refused, and the caller goes on to its next
// candidate.
uint8_t SignatureCarver::CallFinder(uint16_t id, uint32_t maxKb, RawFoundFileRecord* rec, uint64_t startSector,
                                    uint8_t* pbSkipFile)
{
    RawFileSys* fs = pRawFileSys;
    CarveFinderEntry e = CarveFinderForType(id);
    const bool apfsStyle = !ReaderUsesForwardSearch(m_reader);
    // Only the Fat reader measures this type with its own finder. For the others the entry is
    // changed here, before the dispatch, so the type gets its size from SizeOfUserType.
    if (id == kEmfTypeId && (m_reader != CarvingReader::Fat || apfsStyle))
        e.finder = CarveFinder::UserTypeSize;
    const uint8_t removable = (e.removable && ReaderRecordsFragments(m_reader)) ? bRemovableSource : 0;
    const int64_t block = int64_t(startSector);
    // A finder gets the caller's skip flag only if its table entry asks for it, and a null pointer
    // otherwise.
    uint8_t* skip = e.skipFlag ? pbSkipFile : nullptr;
    uint8_t documentResult = 0;
    // Document types are tried first. When this call reports that it handled the entry, its result
    // is final even if it is zero, and the switch below isn't reached.
    if (CallDocumentFinder(fs, e, maxKb, rec, bDriveNo, block, skip, &documentResult))
        return documentResult;
    switch (e.finder) {
    case CarveFinder::None: return 0;
    default: break; // the document finders are called above
    case CarveFinder::UserTypeSize:
    case CarveFinder::NotYetMeasured:
        // Not measured by a finder of its own: the type's maximum size.
        return RawFileSys::SizeOfUserType(rec, maxKb);
    case CarveFinder::Jpeg: return fs->FindEndOfJpeg(rec, bDriveNo, block, skip);
    case CarveFinder::JpegType250: return fs->FindEndOfJpegType250(rec, bDriveNo, block, skip);
    case CarveFinder::Png: return fs->FindEndOfPng(rec, bDriveNo, block);
    case CarveFinder::Mng: return fs->FindEndOfMng(rec, bDriveNo, block);
    case CarveFinder::Mov: return fs->FindEndOfMov(rec, bDriveNo, block, e.variant, removable, skip);
    case CarveFinder::Mp4: return fs->FindEndOfMp4(rec, bDriveNo, block, e.variant, removable);
    // Video containers other than QuickTime and ISO media, and HEIC photos.
    case CarveFinder::Avi: return fs->FindEndOfAvi(rec, bDriveNo, block);
    case CarveFinder::Asf: return fs->FindEndOfAsf(rec, bDriveNo, block, e.variant);
    case CarveFinder::Flv: return fs->FindEndOfFlv(rec, bDriveNo, block);
    case CarveFinder::Swf: return fs->FindEndOfSwf(rec, bDriveNo, block);
    case CarveFinder::MpegPs: return fs->FindEndOfMpegPs(rec, bDriveNo, block, skip);
    case CarveFinder::MpegVideo: return fs->FindEndOfMpegVideo(rec, bDriveNo, block, skip);
    case CarveFinder::Sofdec: return fs->FindEndOfSofdec(rec, bDriveNo, block, skip);
    case CarveFinder::M2ts: return fs->FindEndOfM2ts(rec, bDriveNo, block, skip);
    case CarveFinder::Matroska: return fs->FindEndOfMatroska(rec, bDriveNo, block);
    case CarveFinder::Mxf: return fs->FindEndOfMxf(rec, bDriveNo, block, skip);
    case CarveFinder::RawType66: return fs->FindEndOfRawType66(rec, bDriveNo, block);
    case CarveFinder::Heic: return fs->FindEndOfHeic(rec, bDriveNo, block);
    // TIFF pictures, camera raw files, other pictures and audio.
    case CarveFinder::Tiff: return fs->FindEndOfTiff(rec, bDriveNo, block);
    case CarveFinder::TiffType238: return fs->FindEndOfTiffType238(rec, bDriveNo, block);
    case CarveFinder::Cr2: return fs->FindEndOfCr2(rec, bDriveNo, block);
    case CarveFinder::SonyTiffRaw: return fs->FindEndOfSonyTiffRaw(rec, bDriveNo, block);
    case CarveFinder::Dng: return fs->FindEndOfDng(rec, bDriveNo, block);
    case CarveFinder::Cr3: return fs->FindEndOfCr3(rec, bDriveNo, block);
    case CarveFinder::Crw: return fs->FindEndOfCrw(rec, bDriveNo, block);
    case CarveFinder::ArriRaw: return fs->FindEndOfArriRaw(rec, bDriveNo, block);
    case CarveFinder::Erf: return fs->FindEndOfErf(rec, bDriveNo, block);
    case CarveFinder::Raf: return fs->FindEndOfRaf(rec, bDriveNo, block);
    case CarveFinder::Mef: return fs->FindEndOfMef(rec, bDriveNo, block);
    case CarveFinder::Pef: return fs->FindEndOfPef(rec, bDriveNo, block);
    case CarveFinder::Srf: return fs->FindEndOfSrf(rec, bDriveNo, block);
    case CarveFinder::Sr2: return fs->FindEndOfSr2(rec, bDriveNo, block);
    case CarveFinder::Rw2: return fs->FindEndOfRw2(rec, bDriveNo, block, skip);
    case CarveFinder::Orf: return fs->FindEndOfOrf(rec, bDriveNo, block);
    case CarveFinder::Nef: return fs->FindEndOfNef(rec, bDriveNo, block);
    case CarveFinder::TiffRawType244: return fs->FindEndOfTiffRawType244(rec, bDriveNo, block);
    case CarveFinder::KodakTiffRaw: return fs->FindEndOfKodakTiffRaw(rec, bDriveNo, block);
    case CarveFinder::KodakRaw: return fs->FindEndOfKodakRaw(rec, bDriveNo, block, e.variant);
    case CarveFinder::LeafMos: return fs->FindEndOfLeafMos(rec, bDriveNo, block);
    case CarveFinder::X3f: return fs->FindEndOfX3f(rec, bDriveNo, block);
    case CarveFinder::Mrw: return fs->FindEndOfMrw(rec, bDriveNo, block);
    case CarveFinder::IphotoCache: return fs->FindEndOfIphotoCache(rec, bDriveNo, block);
    case CarveFinder::Bmp: return fs->FindEndOfBmp(rec, bDriveNo, block);
    case CarveFinder::Anim: return fs->FindEndOfAnim(rec, bDriveNo, block);
    case CarveFinder::Aac: return fs->FindEndOfAac(rec, bDriveNo, block, skip);
    case CarveFinder::Divx: return fs->FindEndOfDivx(rec, bDriveNo, block);
    case CarveFinder::Gif: return fs->FindEndOfGif(rec, bDriveNo, block);
    case CarveFinder::Psd: return fs->FindEndOfPsd(rec, bDriveNo, block, skip);
    case CarveFinder::Psp: return fs->FindEndOfPsp(rec, bDriveNo, block);
    case CarveFinder::Pgm: return fs->FindEndOfPgm(rec, bDriveNo, block);
    case CarveFinder::Ppm: return fs->FindEndOfPpm(rec, bDriveNo, block);
    case CarveFinder::Emf: return fs->FindEndOfEmf(rec, bDriveNo, block);
    case CarveFinder::Flc: return fs->FindEndOfFlc(rec, bDriveNo, block);
    case CarveFinder::MpegAudio: return fs->FindEndOfMpegAudio(rec, bDriveNo, block, skip);
    case CarveFinder::Mp3: return fs->FindEndOfMp3(rec, bDriveNo, block, skip);
    case CarveFinder::OggVorbis: return fs->FindEndOfOggVorbis(rec, bDriveNo, block, skip);
    case CarveFinder::OggTheora: return fs->FindEndOfOggTheora(rec, bDriveNo, block);
    case CarveFinder::Opus: return fs->FindEndOfOpus(rec, bDriveNo, block, skip);
    case CarveFinder::Wav: return fs->FindEndOfWav(rec, bDriveNo, block);
    case CarveFinder::Aiff: return fs->FindEndOfAiff(rec, bDriveNo, block, skip);
    case CarveFinder::IffRps2: return fs->FindEndOfIffRps2(rec, bDriveNo, block);
    case CarveFinder::Midi: return fs->FindEndOfMidi(rec, bDriveNo, block, skip);
    case CarveFinder::Snd: return fs->FindEndOfSnd(rec, bDriveNo, block);
    case CarveFinder::RealAudio: return fs->FindEndOfRealAudio(rec, bDriveNo, block);
    case CarveFinder::RealMedia: return fs->FindEndOfRealMedia(rec, bDriveNo, block);
    }
    // An entry that has no case above arrives here through the default and counts as refused.
    return 0;
}

// Sizes a user-defined type, which has no finder of its own, by reading on until a unit carries a
// known signature, the limit is reached or the scan is stopped. The unit that matches belongs to
// the next file and isn't counted. A stop leaves the size reached so far in the record.
void SignatureCarver::ForwardSearch(RawFoundFileRecord* rec, uint64_t startSector, uint32_t maxKb,
                                    uint8_t* pbSkipFile)
{
    if (pbSkipFile)
        *pbSkipFile = 1;
    // Sector numbers here count units of dwSectorFactor times 512 bytes, which is why the loop
    // moves on by one sector for each unit read. A factor of zero is taken as 1.
    const uint32_t unit = 512u * (dwSectorFactor ? dwSectorFactor : 1);
    rec->nSize = unit;
    // No further than the source goes behind the hit.
    const uint64_t limit = std::min<uint64_t>(uint64_t(maxKb) * 1024u,
                                              pRawFileSys->BytesLeftFrom(bDriveNo, int64_t(startSector)));
    std::vector<uint8_t> scratch(unit, 0);
    // Each MatchSignatures call below writes to the same member, so the candidates of the hit
    // itself are kept aside and put back at the end.
    QMultiMap<uint16_t, uint16_t> saved = mapSignatureCandidates;
    uint64_t sector = startSector;
    // Example with 512-byte units, a hit at sector 1000 and a maximum of 2 KB: a signature at
    // sector 1003 ends the file at 1536 bytes, that is sectors 1000 to 1002. Without one the size
    // grows to 2048 and the loop ends. The size starts at one unit, so it can exceed a limit
    // smaller than that; the caller cuts it to what the source still holds.
    while (uint64_t(rec->nSize) < limit) {
        if (gApp.bStopScan.load(std::memory_order_relaxed))
            break;
        ++sector;
        std::memset(scratch.data(), 0, unit);
        if (!pRawFileSys->ReadUnits(bDriveNo, sector, scratch.data(), unit)) {
            // A failed read inside the volume doesn't end the file. It is counted as one bad
            // sector whatever the unit size, and the unit is still added unless its buffer matches
            // a signature. With qwVolumeSectors at zero the end of the volume is unknown, and the
            // loop relies on limit alone.
            gApp.nBadSectorCount.fetch_add(1, std::memory_order_relaxed);
            // Past the end of the source nothing more can belong to the file.
            if (qwVolumeSectors && sector >= qwVolumeSectors)
                break;
        }
        if (MatchSignatures(scratch.data(), unit))
            break;
        rec->nSize += unit;
    }
    mapSignatureCandidates = saved;
}

// Turns the type's extension text into the short label of the found file. Types that stand for
// several formats are resolved through the marks in gApp.carvedDocKind, so this must run after the
// finder of the same hit and before the marks are cleared for the next one.
void SignatureCarver::WriteLabel(const char* extension, char16_t* label) const
{
    for (int i = 0; i < 4; ++i)
        label[i] = 0;
    const QByteArray ext(extension, int(qstrnlen(extension, 16)));
    const auto& k = gApp.carvedDocKind;
    QString text;
    if (ext == "JPEG, JPG")
        text = QStringLiteral("JPEG");
    else if (ext == "MPEG, MPG")
        text = QStringLiteral("MPEG");
    else if (ext == "AIFF, AIF")
        text = QStringLiteral("AIFF");
    else if (ext == "MIDI, MID")
        text = QStringLiteral("MIDI");
    else if (ext == "TIFF, TIF")
        text = QStringLiteral("TIFF");
    else if (ext == "iWork") {
        // If none of the three marks is set, the text stays empty and so does the label.
        text = k[kDocPages] ? QStringLiteral("Pages")
               : k[kDocNumbers] ? QStringLiteral("Numbers")
               : k[kDocKeynote] ? QStringLiteral("Key") : QString();
    } else if (ReaderHasOpenDocumentLabels(m_reader)
               && (ext == "ODT" || ext == "ODS" || ext == "OTT" || ext == "OTS" || ext == "ODM" || ext == "ODB")
               && k[kDocOpenDocument]) {
        static const struct { int mark; const char* label; } order[] = {
            {21, "ODT"}, {24, "ODB"}, {26, "ODM"}, {23, "ODS"}, {25, "OTS"}, {22, "OTT"}, {27, "ODP"}, {28, "OTP"},
        };
        // Several marks may be set at once, and the first in this order decides: with marks 24 and
        // 23 both set the label is ODB. The extension itself only opens this branch and doesn't
        // choose the label.
        for (const auto& o : order)
            if (k[o.mark]) {
                text = QString::fromLatin1(o.label);
                break;
            }
    } else if (ext == "Office") {
        const bool binary = k[kDocBinaryOffice] != 0;
        if (binary || k[kDocOoxml]) {
            // Later tests overwrite earlier ones, so presentation wins over spreadsheet and
            // spreadsheet over word. With the OOXML, word and spreadsheet marks set the label is
            // XLSX; if the binary mark is set too, it is XLS.
            if (k[kDocWord])
                text = binary ? QStringLiteral("DOC") : QStringLiteral("DOCX");
            if (k[kDocSpreadsheet])
                text = binary ? QStringLiteral("XLS") : QStringLiteral("XLSX");
            if (k[kDocPresentation])
                text = binary ? QStringLiteral("PPT") : QStringLiteral("PPTX");
        }
    } else {
        text = QString::fromLatin1(ext);
    }
    // At most 32 characters and a terminator are written, so a buffer of 33 always suffices.
    const int n = qMin(text.size(), 32);
    for (int i = 0; i < n; ++i)
        label[i] = char16_t(text.at(i).unicode());
    label[n] = 0; // the buffer holds kFileTypeLabelChars
}

// Returns true only when a type was accepted and its size passed the checks; the size is then in
// rec->nSize. After a false return the record may still hold values from a finder that refused the
// data. startSector is the sector of buf, and both label and pbSkipFile may be null.
bool SignatureCarver::DetectFileBySignature(const uint8_t* buf, uint32_t len, char16_t* label,
                                            RawFoundFileRecord* rec, uint64_t startSector, uint8_t fragmentSwitch,
                                            uint8_t* pbSkipFile)
{
    if (!buf || !rec)
        return false;
    // When fragments are recorded the quick refusal below is skipped, because a unit without a
    // signature must still reach RecordVideoFragment.
    const bool record = fragmentSwitch == 1 && bRemovableSource && ReaderRecordsFragments(m_reader);
    if (!record && !SignatureMayStand(gApp, buf, len)) {
        // Nearly every unit holds no signature: it is refused without the
        // locks (the tables do not change while a scan runs), unless a movie
        // piece may be recorded from it. The marks a hit leaves are only
        // read by the hit's own finders and filing, so they are cleared at
        // the next unit that is matched.
        rec->ftDate = 0;
        rec->bCameraModel = 0;
        rec->bMovieFlags &= uint8_t(~kMovieModelKnown);
        return false;
    }
    // Both locks are held until the function returns, since the candidate map, the marks in gApp
    // and the finders' state must all belong to this one hit. Code that needs both must take them
    // in this order, or two threads could block each other.
    QMutexLocker lock(&mtxSignature);
    QMutexLocker carving(&CarvingMutex());
    if (!gApp.pProductFileTypes || !pRawFileSys)
        return false;
    uint8_t skipSink = 0;
    if (!pbSkipFile)
        pbSkipFile = &skipSink;

    rec->ftDate = 0;
    rec->bCameraModel = 0;
    rec->bMovieFlags &= uint8_t(~kMovieModelKnown);
    gApp.strRawFoundName.clear();
    // Every document-kind mark belongs to one hit: a mark left by an earlier
    // hit would make the zip finders refuse this one.
    gApp.carvedDocKind.fill(0);

    if (!MatchSignatures(buf, len)) {
        if (record)
            pRawFileSys->RecordVideoFragment(buf, len, bDriveNo, startSector);
        return false;
    }

    const FileTypeRecord* accepted = nullptr;
    QList<uint16_t> candidates = mapSignatureCandidates.values(); // ascending type id
    TryDivxBeforeAvi(buf, len, &candidates);
    // Working on a copied list keeps this loop independent of the map, which ForwardSearch changes
    // while it runs.
    for (uint16_t id : candidates) {
        const FileTypeRecord* type = FileTypeById(gApp, id);
        if (!type || !PassesDataTypeFilter(type->bGroup, id))
            continue;
        // Ids ascend, so user-defined types come after the built-in ones and are reached only when
        // those were filtered out or refused. They are accepted without a further test, because
        // the signature is all that is known of them.
        if (id >= kFirstUserTypeId) {
            if (ReaderUsesForwardSearch(m_reader))
                ForwardSearch(rec, startSector, type->dwMaxSizeKB, pbSkipFile);
            else
                RawFileSys::SizeOfUserType(rec, type->dwMaxSizeKB);
            accepted = type;
            break;
        }
        if (CallFinder(id, type->dwMaxSizeKB, rec, startSector, pbSkipFile) & 0xFF) {
            accepted = type;
            break;
        }
    }
    if (!accepted) {
        // Every movie finder that met a piece of a movie has rejected it:
        // the sector may begin a loose "mdat" or "moov" piece.
        if (record)
            pRawFileSys->RecordVideoFragment(buf, len, bDriveNo, startSector);
        return false;
    }
    if (m_reader == CarvingReader::Fat)
        nLastHitCategory = CategoryOfGroup(accepted->bGroup);
    const uint64_t volumeBytes = uint64_t(dwSectorFactor ? dwSectorFactor : 1) * 512u * qwVolumeSectors;
    // A size larger than the whole volume is taken as a false hit and refused, while one that
    // merely runs past the end is shortened below. With a volume and source of 1000 sectors of 512
    // bytes, 600,000 bytes are refused; 100,000 bytes from sector 900 are cut to 51,200. For
    // readers that make this check qwVolumeSectors must be set, as zero would refuse every size.
    if (rec->nSize < 1 || (ReaderChecksVolumeSize(m_reader) && uint64_t(rec->nSize) > volumeBytes)) {
        if (record)
            pRawFileSys->RecordVideoFragment(buf, len, bDriveNo, startSector);
        return false;
    }
    // No carved file runs past the end of the source: a length that would is
    // cut where the source ends.
    const uint64_t leftFromHit = pRawFileSys->BytesLeftFrom(bDriveNo, int64_t(startSector));
    if (rec->nSize > 0 && uint64_t(rec->nSize) > leftFromHit)
        rec->nSize = int64_t(leftFromHit);
    // The label is written last, so a refused hit leaves the caller's buffer untouched.
    if (label)
        WriteLabel(accepted->szExtension, label);
    return true;
}
