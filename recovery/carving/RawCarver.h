#pragma once
// The carving object: the size finders that decide whether a file of a given
// type starts at a source unit and how long it is, the helpers they share,
// and the state of the movie-piece recording and joining.
//
// Names of the finder contract (hit record fields, found-name text
// `GlobalApp::strRawFoundName`, `SetSectorGeometry(factor)`) follow the
// contract's own description; the object, its signals and constructor follow
// the description of the carving object.
#include "recovery/carving/CarveSectorReader.h"
#include "recovery/carving/RawFoundFileRecord.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct VideoHeaderPiece;
struct ChunkOffsetNode;

// Serialises the per-hit details of the size finders (found-name text,
// document kinds) between a scan and the preview or the saving engine.
QMutex& CarvingMutex();

// Three hours in FILETIME units, added to every date a finder stores.
constexpr uint64_t kCarvedDateShift = 108000000000ull;

// A window of whole units over the hit: the byte at hit position p lies at
// p - Base() in Data(). Reads go through the carving object's sector reader
// into a zero-filled buffer.
class CarveWindow {
public:
    CarveWindow(class RawFileSys& fs, uint8_t drive, int64_t startBlock, uint32_t units);
    bool IsAllocated() const { return !m_buffer.empty(); }
    // Reads the window at the unit that holds hit position pos.
    bool LoadAt(uint64_t pos);
    // Reads the window at an absolute unit (not relative to the hit).
    bool LoadUnit(uint64_t unit);
    // True when bytes [pos, pos + n) of the hit lie in the loaded window.
    bool Has(uint64_t pos, uint64_t n) const;
    // Pointer to n bytes at hit position pos, reloading the window when they
    // do not lie in it; null when they cannot be had (read failure, or a
    // field larger than the window).
    const uint8_t* At(uint64_t pos, uint32_t n);
    const uint8_t* Data() const { return m_buffer.data(); }
    uint32_t Size() const { return uint32_t(m_buffer.size()); }
    uint64_t Base() const { return m_base; }
    bool IsLoaded() const { return m_loaded; }

private:
    RawFileSys& m_fs;
    uint8_t m_drive;
    int64_t m_start;
    std::vector<uint8_t> m_buffer;
    uint64_t m_base = 0;
    bool m_loaded = false;
};

class RawFileSys : public QObject {
    Q_OBJECT
public:
    RawFileSys();
    ~RawFileSys() override;

    // --- Contract members --------------------------------------------
    void SetSectorGeometry(uint32_t sectorFactor);
    static uint8_t SizeOfUserType(RawFoundFileRecord* rec, uint32_t maxSizeKb);
    static QString FormatMediaDuration(uint32_t seconds);

    // --- Size finders --------------------------------------------------
    uint8_t FindEndOfJpeg(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    // Same walk for one camera maker's JPEGs (maker test inverted).
    uint8_t FindEndOfJpegType250(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfPng(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMng(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMov(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant,
                         uint8_t removable, uint8_t* pbSkipFile);
    uint8_t FindEndOfMp4(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant,
                         uint8_t removable);
    uint8_t WalkQuickTimeAtoms(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t WalkMp4Atoms(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    // Video containers other than QuickTime and ISO media, and HEIC photos.
    uint8_t FindEndOfAvi(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfAsf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant);
    uint8_t FindEndOfFlv(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfSwf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMpegPs(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfMpegVideo(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfSofdec(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfM2ts(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfMatroska(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMxf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfRawType66(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfHeic(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);

    // TIFF pictures and camera raw files (directories walked in the file's
    // byte order; order 1 is big-endian).
    static uint32_t ReadTiffLong(const uint8_t* p, uint8_t order);
    static uint16_t ReadTiffShort(const uint8_t* p, uint8_t order);
    uint8_t FindEndOfTiff(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfTiffType238(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfCr2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfSonyTiffRaw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfDng(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfCr3(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfCrw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfArriRaw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfErf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRaf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMef(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfPef(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfSrf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfSr2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRw2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfOrf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfNef(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfTiffRawType244(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfKodakTiffRaw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfKodakRaw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant);
    uint8_t FindEndOfLeafMos(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfX3f(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMrw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfIphotoCache(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    // Bitmaps, animations and other pictures.
    uint8_t FindEndOfBmp(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfAnim(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfAac(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfDivx(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfGif(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfPsd(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfPsp(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfPgm(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfPpm(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfEmf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfFlc(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    // Audio.
    static bool IsMpegAudioHeader(uint32_t header);
    static uint32_t MpegAudioBitrate(uint32_t header);
    uint8_t FindEndOfMpegAudio(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfMp3(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfOggVorbis(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfOggTheora(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfOpus(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfWav(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfAiff(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfIffRps2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMidi(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfSnd(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRealAudio(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRealMedia(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);

    // Documents, archives and data files. Zip packages (the document-kind
    // marks of GlobalApp::carvedDocKind sort them).
    uint8_t FindEndOfZipDocumentType92(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfZipDocumentType249(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                        uint8_t* pbSkipFile);
    uint8_t FindEndOfKeynote(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile);
    uint8_t FindEndOfZipDocumentType72(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint32_t maxKb,
                                       uint8_t* pbSkipFile);
    uint8_t FindEndOfOpenDocument(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint32_t maxKb,
                                  uint8_t* pbSkipFile);
    uint8_t FindEndOfZipDocumentType248(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock,
                                        uint8_t* pbSkipFile);
    uint8_t FindEndOfZipDocumentType237(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint32_t maxKb,
                                        uint8_t* pbSkipFile);
    // Compound (OLE2) files.
    uint8_t FindEndOfOleDocument(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant);
    uint8_t FindEndOfOlePageMaker(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfOleContentsFile(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfOleType159(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    bool ReadOleDirectory(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint64_t directoryOffset,
                          uint32_t window, uint8_t variant);
    // PDF and PostScript.
    uint8_t FindEndOfPdf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfPdfWithMetadata(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfEps(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfPostScript(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfPostScriptType157(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfPostScriptType158(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfDosEps(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    bool ReadEpsTitleAndDate(uint8_t drive, int64_t startBlock, uint32_t offset);
    uint32_t SkipPostScriptSections(uint32_t offset, uint8_t drive, int64_t startBlock);
    // Text formats.
    uint8_t FindEndOfHtml(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfBinHex(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfVcalendar(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfItunesPlist(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfEmlx(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMathematicaNotebook(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    // Page-layout and drawing documents.
    uint8_t FindEndOfInDesign(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfQuarkXPressIntelOld(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfQuarkXPressMacOld(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfQuarkXPressIntelNew(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfQuarkXPressMacNew(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfFreeHand3(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfFreeHandAgd1(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfFreeHandAgd2(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfFreeHandAgd3(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfFreeHandAgd4(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfFreeHandType156(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    // Databases, archives and data files.
    uint8_t FindEndOfFileMaker(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t variant);
    uint8_t FindEndOfQbw(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfNsf(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfSqlite(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfSqlitePlist(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRar(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfSevenZip(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfStuffIt(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRifx(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint32_t maxKb);
    uint8_t FindEndOfArj(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfChnkDocument(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfHdf5(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    // Other documents.
    uint8_t FindEndOfVectorWorks(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRawType90(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRawType26(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRawType124(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfAppleScript(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfMobi(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfWordPerfect(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfEnigmaBinary(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfScoreDocument(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRawType162(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);
    uint8_t FindEndOfRawType167(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock);

    // --- Movie pieces ----------------------------------------------------
    // Notes a loose "mdat" or "moov" piece met in a sector buffer of at least
    // 512 bytes (first bytes of the unit `sector`).
    void RecordVideoFragment(const uint8_t* buffer, uint32_t length, uint8_t drive, uint64_t sector);
    void JoinVideoFragmentsWithData(uint8_t drive);
    void JoinVideoFragmentsWithMoov(uint8_t drive);
    // Found-entry update of a joined movie: given the piece index and the new
    // length, sets the length of the found entry that carries the piece and
    // returns true, or returns false when there is no such entry. Installed
    // by the owner of the found list.
    std::function<bool(uint32_t pieceIndex, int64_t newLength)> updateJoinedEntry;

    // --- Reading ----------------------------------------------------------
    void SetSectorReader(CarveSectorReader* reader) { m_reader = reader; }
    CarveSectorReader* SectorReader() const { return m_reader; }
    bool ReadUnits(uint8_t drive, uint64_t unit, void* buffer, uint32_t bytes);
    uint32_t UnitBytes() const { return dwSectorBytes * dwSectorFactor; }
    // A read of `want` bytes from `unit` cut to the whole units the source
    // still has from there (want itself when the source length is unknown;
    // 0 when the unit lies at or past the end). No finder buffers or scans
    // bytes that a claimed length puts past the end of the source.
    uint64_t ClampToSource(uint8_t drive, uint64_t unit, uint64_t want) const;
    // Bytes of the source from hit unit startBlock on (UINT64_MAX when the
    // source length is unknown): the longest a file found there can be.
    uint64_t BytesLeftFrom(uint8_t drive, int64_t startBlock) const;

    // Converts a date text (separators removed, 14 digits yyyyMMddhhmmss)
    // into the stored FILETIME with the three-hour shift; 0 when it is not a
    // valid date.
    static uint64_t CarvedDateFromText(const QByteArray& text);
    static uint64_t FileTimeFromParts(int year, int month, int day, int hour, int minute, int second);

    uint32_t dwSectorBytes = 512;
    uint32_t dwSectorFactor = 1;
    uint8_t bVideoHeaderSeen = 0;
    uint32_t dwNextVideoPieceIndex = 1;
    uint32_t dwPdfLength = 0;

signals:
    void ProgressMaxValue(unsigned long value);
    void ProgressValue(unsigned long value);
    void ProcessInfo(const QString& text);

private:
    uint8_t JpegWalk(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, uint8_t* pbSkipFile,
                     bool casioOnly);
    uint8_t PngWalk(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, bool mng);
    bool ChunkCheck(uint8_t drive, int64_t startBlock);
    uint8_t RecordHeaderPiece(RawFoundFileRecord* rec, uint8_t drive, int64_t startBlock, bool quickTime);
    bool ChunkTest(CarveWindow& win, uint64_t position);

    CarveSectorReader* m_reader = nullptr;
};
