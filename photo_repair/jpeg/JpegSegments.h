#pragma once
// The JPEG engine's marker-segment parser, segment-order checks, marker scans
// and rebuild writer. They work on EngineState() and read the file through a
// JpegByteReader over pJpegFile.
#include "photo_repair/jpeg/JpegByteReader.h"
#include "photo_repair/jpeg/RepairEngineState.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

// Most nodes one list takes and most invalid-0xFF positions one scan records:
// a file of nothing but markers or stray 0xFF bytes ends its walk there.
constexpr int kMaxSegmentNodes = 65536;
constexpr int kMaxStuffNodes = 1 << 20;

// The working flags of one marker walk.
struct JpegScanJob {
    int nSecondSoi = 0; // a second image start was met: its SOI node searches the rest of the file
    int nSaneDht = 0;   // the last DHT met had a length below 419
    int nDqtSeen = 0;   // a DQT was met
    int nNodes = 0;     // nodes this walk added
    int nStuffNodes = 0;
    int nExifEnds = 0; // EXIF segments whose end this walk looked for (a photo has one or two)
    // Positions the embedded-image searches of this walk may still examine: a
    // file of many image starts (or many APP segments) would otherwise be
    // searched over and over; once spent, further searches record nothing.
    int64_t llSearchBudget = -1; // -1: not set yet (four times the file, at least 16 MiB)
};

// True when the marker word is one of the walk's known markers (SOFn but
// FF CC, DHT, JPG, RSTn, SOI, EOI, SOS, DQT, DRI, APPn, COM).
bool IsKnownMarker(uint16_t word);
// True for the markers a header segment may be followed by (tables, frames,
// DRI, APPn, COM, SOS): where a segment's length may lead.
bool IsHeaderMarker(uint16_t word);
// True when the words at q form an accepted image start for the whole-file and
// next-image searches (SOI followed by DQT, DHT, APP0-3, SOF0, SOS, APP13, APP14).
bool IsImageStart(JpegByteReader& in, int64_t q);

// Parsers: one node per marker at offset P; buf holds the 71 bytes read there.
void AddFileSegment(JpegScanJob& job, JpegByteReader& in, const uint8_t* buf, int64_t P);
void AddImageSegment(JpegScanJob& job, JpegByteReader& in, const uint8_t* buf, int64_t P);
void AppendOffsetNode(JpegScanJob& job, uint64_t value);

// Segment-order checks: 1 when DQT, a SOF, DHT and SOS were met in order.
int CheckFileSegmentOrder(int n);
// The node after the end of the list's first image (its SOI, SOS and EOI in
// turn), or null when no node follows a complete first image.
JpegSegmentNode* NodeAfterFirstImage(JpegSegmentNode* node);
int CheckImageSegmentOrder();

// The walks behind ScanJpegMarkers, for an extracted image's work file.
void RescanJpegMarkers(int64_t llStart);
void ScanImageMarkers(int64_t llStart);

// Rebuild writers: a JPEG from the file segment list (n 1: after its first
// complete image) or from the image segment list, into out (opened "wb+").
// The source is strWorkFilePath when nReadWorkFile is 1, else strSourcePath.
// False when the source cannot be opened (nothing is written then).
bool RebuildMainImage(FILE* out, int n);
bool RebuildSingleImage(FILE* out);

// True when the last rebuild wrote standard Huffman tables in place of
// tables its scan uses and no DHT segment defined, or in place of a segment
// whose tables list a symbol twice (a guess that the scan check then
// confirms).
bool RebuildAddedStandardTables();

// What of the header the last rebuild left out, damaged, as the status names
// it ("its EXIF data", "its XMP data", "its ICC profile"); empty for nothing.
QStringList RebuildLostSegments();

// Where in its source the image the last rebuild wrote ends, behind its end
// marker (what follows is the file's tail); -1 when no end marker was met.
int64_t RebuildImageEnd();

// Where the last rebuild cleared the 0xFF of a marker inside the scan data
// that no encoder writes there (random bytes in place of the data), as
// offsets into the file it wrote.
std::vector<int64_t> RebuildClearedScanBytes();

// Notes that the scan data of the photo at strPath, as its bytes are now, is
// damaged at the offsets AT (bytes the rebuild cleared): SurveyJpegScans
// counts the data damaged there also where its codes decode. Offsets whose
// byte is not the cleared zero (the file written anew since) are left out.
void NoteClearedScanBytes(const QString& strPath, const std::vector<int64_t>& at);

// The SHA-1 digest of the file at strPath, empty when it cannot be read.
QByteArray JpegFileDigest(const QString& strPath);

// The scan of a sequential Huffman-coded JPEG decoded block by block with
// its own tables: false, with the reason, on a code its tables do not have,
// a run past the end of a block or data that ends before the last block.
// Progressive and arithmetic-coded photos and scans of one component of
// several pass unchecked.
bool JpegScanDecodes(const QString& strPath, QString* reason = nullptr);

// The share (0 to 1) of the MCU rows of a sequential photo without
// restart markers whose data decodes with its tables, from the top, up to
// the first code they do not have or the end of the data: where random
// bytes or another file's data took the place of the photo's, a decoder
// shows noise, not the photo. -1 when the photo is not walked so.
double JpegDecodableShare(const QString& strPath);

// The median of v (0 when empty); reorders v.
double MedianOf(std::vector<double>& v);

// The rows of units above the place where damaged codes showed being out of
// step that the damage can lie in (codes of complete tables decode on out of
// step for rows of units without a code they lack).
constexpr int64_t kOutOfStepRows = 8;

// What the scans of a photo hold, each walked block by block with the tables
// in front of it (each scan of a progressive photo has its own): which scans
// decode to their last block, where the data of one stops decoding, and
// whether they code every coefficient to its last bit (a progressive photo
// some of whose scans are lost is blurred).
struct JpegScanSurvey {
    // A restart marker wiped (zeroed) between two whole intervals of a
    // sequential scan: the first interval's data ends at llAt, the next one's
    // starts nSkip bytes on and runs to the marker at llNextMarker; the wiped
    // marker's number is nNumber.
    struct WipedMarker {
        int64_t llAt = 0;
        int nSkip = 0;
        int64_t llNextMarker = 0;
        int nNumber = 0;
    };
    struct Scan {
        int64_t llFrom = 0, llTo = 0; // its SOS marker, the marker behind its data
        int component = -1;           // the one component it codes, -1 several
        int ss = 0, se = 63, ah = 0, al = 0;
        bool bWhole = true;                   // every block decodes with its tables
        bool bCut = false;                    // its data ends with the file, before its last block
        bool bWrongDc = false;                // DC values no picture has (random bytes decoded as codes)
        int nBadFromRow = -1, nBadToRow = -1; // rows whose data does not decode
        int64_t llDecodedEnd = -1;            // where the data of its last block ends, when it is whole
        std::vector<WipedMarker> wiped;
        // Restart markers of a progressive scan right where the interval in
        // front of them ends whose number alone is off, 3 to 5 places from
        // the one due (a decoder takes each for the one due): where each
        // stands and the number due.
        std::vector<std::pair<int64_t, int>> misnumbered;
        // A whole DC scan: rows whose DC values are offset (damaged codes that
        // fell back into step), -1 none.
        int nOffsetFromRow = -1, nOffsetToRow = -1;
        // A sequential scan without restart intervals: the units (MCUs, or
        // blocks of one component) it codes, and those its data codes
        // beyond them, left over behind the last (negative: those it lacks,
        // running out before the last; 0 neither).
        int64_t llUnits = 0, llUnitsLeftOver = 0;
        // A sequential scan: the widest spread, over its components, of its
        // blocks' DC values, in levels of the samples (the 2nd to the 98th
        // hundredth of them); a picture's block means lie within 0-255, so
        // tables that spread them wider did not code it. -1 not measured.
        int nDcSpread = -1;
        // Such a scan whose codes fell back into step behind damage (its
        // units in their places): the units from the first to the last
        // that the damage spans, -1 none (where its start is not known, a
        // run of zeros telling it, the first is the unit where the codes
        // showed being out of step, and the damage lies up to some rows of
        // units before); its units to a row, and their size in pixels.
        int64_t llInStepFirst = -1, llInStepLast = -1, llUnitsWide = 0;
        bool bInStepStartKnown = false;
        int nUnitWidth = 0, nUnitHeight = 0;
        // The first unit where its codes showed being out of step (a code
        // its tables lack, a run past a block's end, a DC value no picture
        // has), -1 none: the damage lies before it.
        int64_t llOutOfStepAt = -1;
        // The codes decoded in step to the last unit and the one sign of
        // the damage is a DC value no picture has: the DC values are
        // offset from there on (nothing behind brings them back without
        // restart intervals), the damage lying there or above, by at least
        // as many levels of 255 as the farthest such value lies beyond the
        // range of the samples (-1 not so).
        double dOnlyWrongDcLevels = -1;
        // nBadFromRow is where the DC values' steps guessed the damage to
        // have shifted the units behind it, above any place the codes
        // showed it (the decoded picture is to confirm it).
        bool bBadFromGuessed = false;
        // The unit in which a run of zeros that no coder writes begins, -1
        // none: the damage lies there, the units before it are whole.
        int64_t llZerosAt = -1;
        // Where the tables code zeros as flat units and the data codes more
        // units than the scan has: the units in which
        // runs of zeros begin that code at least as many units as are left
        // over, in front of where the codes showed being out of step (the
        // damage can lie at one of them; the photo's own flat stretches are
        // coded so too).
        std::vector<int64_t> flatZeroRuns;
        // nBadFromRow is the row of the first unit the damaged codes left as
        // noise (in a photo a few rows of units high): the damage began there.
        bool bBadFromNoise = false;
        // Where the damage's noise placed nBadFromRow: the first unit of
        // the run of units as busy as noise, in the row of the unit found,
        // that takes it in and runs on over the next row's first unit; -1
        // none, or where those units are not all so busy.
        int64_t llNoiseRunAt = -1;
        // A progressive scan of detail of one component without restart
        // intervals: where the data of each row of its blocks that the walk
        // reached starts (the byte behind the one that holds its first bit),
        // and the picture's rows to a row of its blocks.
        std::vector<int64_t> rowStarts;
        int nRowHeight = 0;
        // Where its entropy-coded data starts, its units (MCUs, or blocks
        // of one component), the blocks of each and the restart interval in
        // units (0 none); 0 where the walk did not reach its data.
        int64_t llDataFrom = 0, llScanUnits = 0;
        int nUnitBlocks = 0, nRestart = 0;
    };
    bool bWalked = false; // the photo is a Huffman-coded one whose header and scans could be walked
    bool bProgressive = false;
    int nComponents = 0;
    int nHeight = 0;
    int nWidth = 0;
    int nScans = 0;
    int nWholeScans = 0;
    int nScriptScans = 0;       // the scans of libjpeg's progressive script that these follow; 0 none
    bool bScriptPrefix = false; // they are that script's first scans
    bool bComplete = true;      // every coefficient of every component coded to its last bit
    // Damage in the scans of the luma's coarse detail (and the scans that
    // refine what they coded): where the repair cut them short at the top
    // of a row above it, that row (those scans count as bCut, nBadFromRow
    // that row), -1 none; where it left them out, the rows above the damage
    // in which it measured what that does to the picture (-1 not measured)
    // and the first of them it puts off (-1 none).
    int nDetailCutRow = -1;
    int nCoarseMeasuredRows = -1, nCoarseOffFromRow = -1;
    std::vector<Scan> scans;
};
// False when the photo is not walked (with progressiveOnly: not a
// progressive one).
bool SurveyJpegScans(const QString& strPath, JpegScanSurvey& survey, bool progressiveOnly = false);

// Writes the restart markers wiped between whole intervals of the
// sequential photo at strPath back in place (the intervals behind them are
// then where they belong; an empty one that the rebuild put in the place of
// such an interval goes). False when there is none.
bool RestoreWipedRestartMarkers(const QString& strPath);

// Gives the restart markers of the progressive photo at strPath whose
// number alone is off (JpegScanSurvey::Scan::misnumbered) the number due,
// so that a decoder meets each where it waits for it. False when there is
// none.
bool RenumberRestartMarkers(const QString& strPath);

// Leaves out of the progressive photo at strPath the scans of detail whose
// data does not decode with their tables (and the refinements of what they
// coded): shown, they are noise over the picture. False when none is.
bool DropUndecodableScans(const QString& strPath);

// The restart interval of a sequential photo whose data holds restart
// markers but whose header has no restart interval (its DRI segment lost):
// the MCUs coded before the first marker, when the markers are as many as
// that interval gives the frame. 0 when there is none to give.
int RestartIntervalOfData(const QString& strPath);

// Writes that interval's DRI segment into the photo at strPath, in front of
// its scan header; false when it has none to give or it cannot be written.
bool RestoreRestartInterval(const QString& strPath);

// Gives the four-component (CMYK) photo at strPath the Adobe segment that
// tells a decoder its colour transform, when the repair left it without one:
// the source's own where a whole one is left in it, else the form that
// libjpeg-based writers give CMYK by default (YCCK). False when the photo needs
// none or it cannot be written.
bool RestoreColourTransform(const QString& strPath, JpegByteReader& source);

// Puts right the offset that damaged codes left in the DC values of the
// sequential photo at strPath whose codes fell back into step behind the
// damage (no restart marker brings the values back): per component the
// offset the seam above the MCUs behind the damage shows, where it is clear,
// taken off the DC difference of the first block behind it (the data behind
// written anew). False when there is none to put right.
bool LevelDcOffsetBehindDamage(const QString& strPath);

// Of the same photo, how far the rows behind the damage are offset: the
// mean over red, green and blue of the offset the seam above the MCUs behind
// it shows, in levels of 255 (as the difference of each row to the photo's
// own); -1 where it cannot be measured (no such photo, or components other
// than grey or luma and colour differences in their usual order). Where
// pAt is given, it receives the first MCU of the row measured.
double JpegDcOffsetBehindDamageLevels(const QString& strPath, int64_t* pAt = nullptr);

// Of the same photo, the most offset of the rows behind the damage as that
// seam tells it from the MCU where it is smoothest, from the first MCU of the
// span the damage crosses, from the first MCU behind that span and from MCU
// AT (a place above where the damage can have begun; -1 none), in the same
// levels; -1 where one of them cannot be measured.
double JpegDcOffsetBehindSpanLevels(const QString& strPath, int64_t at = -1);

// Of the same photo, the most offset that seam tells from any place between
// MCU FIRST and MCU LAST (one every 1/32 of a row), in the same levels; -1
// where none of them can be measured.
double JpegDcMostOffsetLevelsFrom(const QString& strPath, int64_t first, int64_t last);
// Of the same photo, how far the rows behind the span the damage crosses are
// offset as the seam above the row of MCUs from the first MCU behind it
// tells, the MCUs right below the span (whose seam crosses the blocks the
// damage garbled) left out; in the same levels, -1 where it cannot be
// measured (too few MCUs of that row have a row above and below).
double JpegDcOffsetPastSpanLevels(const QString& strPath);
// The sequential photo at strPath without restart intervals whose codes
// fell back into step behind damage (see JpegDcOffsetBehindDamageLevels):
// the MCU up to LAST above which the seam of the DC values gets smoothest
// with each component's median offset from there on (*pAt), sought over
// the whole scan, and how far the rows from there on are offset as that
// seam tells it, in levels of 255; -1 where it does not tell.
double JpegDcOffsetStartAboveLevels(const QString& strPath, int64_t last, int64_t* pAt);

// Where the scan data of the photo at strPath is as LevelDcOffsetBehindDamage
// wrote it, the offset of every component put right: the first MCU whose
// values carried it (the damage lies there or just before); -1 when it is
// not so. The rows below the damage are then not offset, whatever a measure
// of the picture makes of them.
int64_t JpegDcOffsetLevelled(const QString& strPath);

// Table checks of the rebuild: a DQT segment (marker first) that holds an
// impossible value (a zero quantizer or a bad precision/identifier byte), and
// a DHT segment whose tables do not fit it or overflow the code space, and
// one of whose tables lists a symbol twice (no encoder writes that: such a
// table has had its symbols overwritten, by zeros most often).
bool IsDamagedDqtSegment(const uint8_t* seg, size_t size);
bool IsImpossibleDhtSegment(const uint8_t* seg, size_t size);
bool HasRepeatedHuffmanSymbol(const uint8_t* seg, size_t size);
// The Huffman tables a DHT segment (marker first) defines, one bit per
// class and destination (bit 4 * class + destination); none when it cannot
// be decoded.
unsigned DefinedTables(const uint8_t* seg, size_t size);

// True when the APP1 segment at P (marker first, T bytes) is whole (its
// EXIF or XMP data with it): what the rebuild and the header repair keep.
bool IsIntactApp1(JpegByteReader& in, int64_t P, int64_t T);

// Where an EXIF segment at P whose length runs past its end, or falls short
// of its TIFF data, really ends: the marker behind its TIFF data from which
// the photo's segments lead to its scan; -1 when it is no EXIF segment or no
// such marker lies inside the length it claims (or, for a short one, inside
// the most one segment holds).
int64_t ExifSegmentEnd(JpegByteReader& in, int64_t P);
// The same for a segment of XMP data (or a piece of its extended packet)
// whose length is damaged: its text holds no 0xFF byte, so it ends at the
// first marker behind its name from which the photo's segments lead to its
// scan; -1 when that is where its length leads, or no such marker is there.
int64_t XmpSegmentEnd(JpegByteReader& in, int64_t P);
// Where the APP1 segment at P ends when its length is damaged: the EXIF or
// the XMP segment's end above, -1 for none.
int64_t App1SegmentEnd(JpegByteReader& in, int64_t P);
// The APP1 segment at P (marker first, T bytes) as the repair keeps it: whole
// (IsIntactApp1), or an EXIF or XMP segment that ends at P + T where its
// length does not say (written with the length it had). Empty when it is
// left out.
std::vector<uint8_t> KeptApp1Bytes(JpegByteReader& in, int64_t P, int64_t T);
// Where an APP2 segment holding a chunk of an ICC profile, whose length
// leads to no marker, ends: the first marker behind its header from which
// the photo's segments lead to its scan; -1 for none.
int64_t IccSegmentEnd(JpegByteReader& in, int64_t P);
// An APP13 segment that names itself Photoshop data ("Photoshop 3.0").
bool IsPhotoshopSegment(JpegByteReader& in, int64_t P);
// Where a Photoshop segment at P (its image resources, IPTC data among
// them) whose length is damaged ends: behind its last resource, where the
// photo's segments lead to its scan; -1 when its length holds or no such
// end is there.
int64_t PhotoshopSegmentEnd(JpegByteReader& in, int64_t P);
// The same for a comment whose length is damaged (its text holds no 0xFF
// byte): the first marker behind its length field from which the photo's
// segments lead to its scan.
int64_t CommentSegmentEnd(JpegByteReader& in, int64_t P);
// Where a JFIF segment at P whose length is damaged ends: behind its fields
// and its thumbnail, where the photo's segments lead to its scan; -1 none.
int64_t JfifSegmentEnd(JpegByteReader& in, int64_t P);
// The end of the APP0, APP1, APP2, APP13 or comment segment at P whose
// length is damaged (the JFIF, EXIF, XMP, ICC, Photoshop or comment
// segment's end above), -1 for none.
int64_t DamagedLengthSegmentEnd(JpegByteReader& in, int64_t P);
// The segment at P, T bytes (marker first), with the length field T says.
std::vector<uint8_t> SegmentWithItsLength(JpegByteReader& in, int64_t P, int64_t T);
// An APP2 segment holding one chunk of an ICC profile, its length leading to
// the next marker (or, damaged, ending at P + T as IccSegmentEnd finds); its
// chunk number and the profile's chunk count.
bool IsWholeIccChunk(JpegByteReader& in, int64_t P, int64_t T, int* sequence = nullptr, int* count = nullptr);
// An APP13 segment of IPTC data ("Photoshop 3.0" and its image resources),
// its length leading to the next marker (or, damaged, ending at P + T as
// PhotoshopSegmentEnd finds) and its resources, each whole, filling it:
// only such a one is kept.
bool IsWholeIptcSegment(JpegByteReader& in, int64_t P, int64_t T);
// The Photoshop segment at P (T bytes, marker first) as the repair keeps
// it: whole (IsWholeIptcSegment), with the length its resources fill (WHOLE
// is set when its IPTC datasets read, too); else its resources that are
// whole in front of the first that is damaged or cut (what a reader takes
// from it), with their length; empty when none is, or it is no Photoshop
// segment.
std::vector<uint8_t> KeptPhotoshopBytes(JpegByteReader& in, int64_t P, int64_t T, bool* whole);
// True when the IPTC datasets of the whole Photoshop segment at P (T bytes)
// read, one behind the other, to the end of their resource.
bool IptcRecordsRead(JpegByteReader& in, int64_t P, int64_t T);
// A comment segment whose first bytes are text (no 0xFF, no control byte but
// tab and line breaks): one that is left out is named only then (two bytes
// met inside other data can look like a comment's marker).
bool LooksLikeComment(JpegByteReader& in, int64_t P);
// A comment segment whose length leads to the next marker (or, damaged,
// ending at P + T as CommentSegmentEnd finds).
bool IsWholeComment(JpegByteReader& in, int64_t P, int64_t T);
// An APPn segment of the photo's header that the repair keeps as it is
// stored, its length leading to the next marker: any but the EXIF and XMP
// data, the ICC profile, the IPTC data and the multi-picture index (each
// kept by its own rule above): a JFIF segment (its resolution, a thumbnail),
// picture information, FlashPix data, a maker's own records.
bool IsWholeOtherAppSegment(JpegByteReader& in, int64_t P, int64_t T);
// What a damaged APP1 segment at P held, by the name that opens it (as the
// status names it: "its EXIF data", "its XMP data"); null for a name of neither.
const char* NamedApp1(JpegByteReader& in, int64_t P);
// An APP2 segment that names itself a chunk of an ICC profile.
bool IsIccChunk(JpegByteReader& in, int64_t P);
// True when the segments from NODE to the first scan hold every chunk of one
// ICC profile, each once and whole: only then is the profile kept.
bool IccProfileComplete(JpegByteReader& in, const JpegSegmentNode* node);

// Whether the ICC profile whose chunks are CHUNKS (each whole chunk's
// APP2 segment, marker first, and its size; every chunk once) reads: its
// size and signature, and a tag table whose tags lie inside it. Where only
// its tag count is damaged, the count its table has (the entries up to the
// first tag's data) goes into FIX, to be written where FIX says. A profile
// that reads, but one of whose tone curves does not run one way (as every
// curve a writer makes does: values changed inside it), is kept and FIX
// says it is damaged.
struct IccCountFix {
    int64_t llAt = -1; // the count's place in the file, -1 when it holds
    uint32_t nCount = 0;
    bool bCurveDamaged = false;
};
bool IccProfileReadable(JpegByteReader& in, std::vector<std::pair<int64_t, int64_t>> chunks, IccCountFix* fix);
// Writes the count of FIX into the segment SEG read from P, where it lies there.
void ApplyIccCountFix(std::vector<uint8_t>& seg, int64_t P, const IccCountFix& fix);
// True for the bytes of a kept APP1 segment (marker first) of a standard XMP
// packet that is cut (its trailer, or its closing element, is lost) or holds
// a hole of zeros.
bool IsDamagedXmpPacket(const std::vector<uint8_t>& seg);
// True for the bytes of a kept APP1 segment (marker first) of EXIF data
// whose TIFF directories hold what no writer writes (an entry of no known
// type, tags out of order, values or directories beyond the data): bytes
// changed inside them, the segment still reading whole.
bool IsDamagedExifData(const std::vector<uint8_t>& seg);

// The multi-picture index of a JPEG (an APP2 "MPF" segment): the pictures of
// the file, the photo first, each its attribute word, its size and its
// offset from the index's header (0 for the photo); phones write an HDR gain
// map or the other half of a stereo pair so behind the photo's end marker.
struct MultiPictureEntry {
    uint32_t nAttribute = 0;
    int64_t llSize = 0;
    int64_t llOffset = 0;
};
struct MultiPictureIndex {
    int64_t llSegment = -1;      // the APP2 segment (its marker)
    int64_t llSegmentLength = 0; // marker included
    int64_t llHeader = 0;        // the index's byte-order mark, behind "MPF\0": offsets count from here
    bool bBigEndian = true;
    int64_t llEntries = 0; // the entry table, from the segment's start
    std::vector<MultiPictureEntry> entries;
};
// Reads the index in the APP2 segment at P (marker first, T bytes); false
// when it is none, or one whose entries do not lie inside it.
bool ReadMultiPictureIndex(JpegByteReader& in, int64_t P, int64_t T, MultiPictureIndex* index);
// Where a whole photo glued behind the end of the file's own starts (its
// start marker right behind the photo's end marker, as carving or copying
// leave two photos), -1 when none is there.
int64_t GluedPhotoStart(JpegByteReader& in);
// The first multi-picture index among the segments from NODE to the first scan.
bool FindMultiPictureIndex(JpegByteReader& in, const JpegSegmentNode* node, MultiPictureIndex* index);
// The further pictures that the multi-picture index of SOURCE declares (an
// HDR gain map, the other half of a stereo pair), when each is whole, come
// along: behind the repaired photo R, the index in front of them among R's
// segments (behind its EXIF segment), its offsets rewritten for where the
// photo and they now lie. One that is damaged or lost leaves the photo alone;
// the text returned then names it ("" when none is left out). WORKFILE is
// the check's scratch file.
QString KeepFurtherPictures(const QString& R, JpegByteReader& source, const MultiPictureIndex& index,
                            const QString& workFile);
// Picture K of the multi-picture index of SOURCE, when it is whole (its
// bytes, else none). It lies where the index puts it; where bytes went in or
// out in front of it, at the nearest start marker behind the index from
// which a picture of its size ends in an end marker. AT (when given) gets
// where it starts.
QByteArray WholeFurtherPicture(JpegByteReader& source, const MultiPictureIndex& index, size_t k,
                               const QString& workFile, int64_t* at = nullptr);
