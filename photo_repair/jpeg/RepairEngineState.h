#pragma once
// The photo repair engine's one process-wide state record. The engine repairs
// one file at a time on the repair thread and keeps everything it learns about
// that file here; the table library (photo_repair/quant_tables) reads its inputs
// from and leaves its results in the DQT members below.
//
// Threads: every member is used by the repair thread only, except
// nAbortRequested, which the user-interface thread sets (stop confirmation)
// and every engine loop reads at each step.
//
// Members of the repair passes, the output-record list, the HEIC repair and
// the save choices belong to their own flows (photo_repair/engine,
// photo_repair/heif) and are declared there.
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <vector>

// Markers are handled as the 16-bit word that their two file bytes form when
// read little-endian: the bytes FF D8 are the word 0xD8FF.
enum JpegMarkerWord : uint16_t {
    kMarkerSOI = 0xD8FF,
    kMarkerEOI = 0xD9FF,
    kMarkerSOF0 = 0xC0FF,
    kMarkerSOF1 = 0xC1FF,
    kMarkerSOF2 = 0xC2FF,
    kMarkerDHT = 0xC4FF,
    kMarkerSOS = 0xDAFF,
    kMarkerDQT = 0xDBFF,
    kMarkerDRI = 0xDDFF,
    kMarkerAPP0 = 0xE0FF,
    kMarkerAPP1 = 0xE1FF,
    kMarkerAPP2 = 0xE2FF,
    kMarkerAPP3 = 0xE3FF,
    kMarkerAPP12 = 0xECFF,
    kMarkerAPP13 = 0xEDFF,
    kMarkerAPP14 = 0xEEFF,
    kMarkerAPP15 = 0xEFFF,
    kMarkerCOM = 0xFEFF,
    kMarkerRST0 = 0xD0FF,
    kMarkerRST7 = 0xD7FF,
};

// Embedded images one segment node records at most.
constexpr int kMaxEmbeddedImages = 1024;

// One node per accepted marker; the file and the image segment lists use it.
struct JpegSegmentNode {
    uint16_t marker = 0; // marker word
    uint16_t length = 0; // the segment's length field; 0 for SOI/EOI made without a search and for a
                         // length that is not smaller than the bytes from the marker to the end of the file
    int64_t offset = 0;  // file offset of the byte after the marker
    // File offsets of the embedded images (their SOI) found inside this segment and their lengths
    // (EOI included), in the order found; at most kMaxEmbeddedImages. Slot 0 reads as 0 when unused.
    std::vector<int64_t> embeddedStart;
    std::vector<int64_t> embeddedLength;
    uint16_t countApp1 = 0;  // +1 per recorded image start, +1 per recorded end (APP1 search)
    uint16_t countApp2 = 0;  // the same for an APP2 segment
    uint16_t countApp13 = 0; // the same for an APP13 segment
    uint16_t countSoi = 0;   // the same for an SOI node (images after this image's start)
    int16_t hasEmbedded = 0; // 1 when the search of an SOI node recorded an image start
    JpegSegmentNode* next = nullptr;

    int64_t EmbeddedStart(int k) const { return k >= 0 && k < int(embeddedStart.size()) ? embeddedStart[k] : 0; }
    int64_t EmbeddedLength(int k) const { return k >= 0 && k < int(embeddedLength.size()) ? embeddedLength[k] : 0; }
};

// Node of the list of invalid 0xFF positions inside entropy-coded data.
struct JpegOffsetNode {
    uint64_t value = 0; // position of the 0xFF byte relative to the SOS marker
    JpegOffsetNode* next = nullptr;
};

struct RepairEngineState {
    // Run control.
    std::atomic<int> nAbortRequested{0}; // 1 once the user confirmed Stop; every engine loop leaves at once
    int nJpegSampleMode = 0;             // 1 = the repair thread runs the JPEG pass with a sample file
    int nHeicSampleMode = 0;             // 1 = the repair thread runs the HEIC pass with a sample file
    int nNormalPassRunning = 0;          // 1 while the normal pass walks its list

    // Input file. Opened read-only; offsets are 64-bit.
    FILE* pJpegFile = nullptr;
    int64_t llFileSize = 0;      // size of that file; end bound of every scan
    int64_t llSavedFileSize = 0; // size saved by the first marker scan
    int nUseSavedFileSize = 0;   // 1 while a nested image is parsed: the image parser then uses llSavedFileSize
    int nReadWorkFile = 0;       // 1 = the rebuild reads strWorkFilePath instead of strSourcePath

    // Lists.
    JpegSegmentNode* pFileSegHead = nullptr;
    JpegSegmentNode* pFileSegTail = nullptr;
    JpegSegmentNode* pFileSegNext = nullptr;
    JpegSegmentNode* pImageSegHead = nullptr;
    JpegSegmentNode* pImageSegTail = nullptr;
    JpegSegmentNode* pImageSegNext = nullptr;
    JpegOffsetNode* pStuffHead = nullptr;
    JpegOffsetNode* pStuffTail = nullptr;
    JpegOffsetNode* pStuffNext = nullptr;

    // Marker statistics.
    int nMultiImageScan = 0;     // 1 when the marker scan treats the file as a run of images
    int nEmbeddedImageFound = 0; // 1 when a parser recorded an embedded image of positive length
    int nDhtSegments = 0;        // DHT nodes made while the walk's sane-DHT flag was set
    int nDqtSegments = 0;        // single-table DQT nodes (length 67) made
    uint8_t bSofTq3 = 0;         // quantization-table selector of the third component of the last SOF0/1/2
    int64_t llScanStart = 0;     // file offset of the SOS marker from which invalid 0xFF positions count
    int64_t llScanOutStart = 0;  // output offset at which the rebuild wrote the SOS segment (reset per rebuild)

    // Quantization tables (shared with the table library).
    uint8_t abDqtPrefix[3][25] = {};  // first 25 values (zig-zag, as stored) of tables 0, 1 and 2
    uint8_t abDqtFull[3][64] = {};    // all 64 values of those tables: a candidate must agree with every
                                      // value of the file's table that is not 0 (a 0 is a lost value)
    uint8_t abStdDqt1[69] = {};       // one-table DQT segment (marker, length 67, Pq/Tq, 64 values) chosen
    uint8_t abStdDqt2[134] = {};      // two-table DQT segment (length 132) chosen
    uint8_t abStdDqt3[199] = {};      // three-table DQT segment (length 197) chosen
    uint8_t abStdDqtFallback[1] = {}; // never written: what the library returns without a match
    int nDqtLength = 0;               // length of the DQT segment handed to the library: 67, 132 or 197
    int nStdDqtNotFound = 1;          // 1 = no standard table has matched yet; the library clears it on a match
    int nDqtRebuilt = 0;              // which of the file's tables (0, 1, 2) the current one-table segment is
    int nDqtPatched = 0;              // the library filled a lost table of a two-table segment
    int nDqt3Patched = 0;             // the library filled a lost table of a three-table segment

    // Huffman tables.
    int anDhtTableOffset[3] = {};    // offsets (from the marker's 0xFF) of the 2nd, 3rd and 4th table of a DHT
    uint8_t abDhtCounts[3][17] = {}; // the class/destination byte and 16 counts at those offsets
    int nStdDhtLength = 0;           // total length of the standard DHT segment chosen; 0 = none
    uint8_t abStdDht[500] = {};      // the standard DHT segment chosen

    // Job texts.
    QString strSourcePath;        // full path of the file being repaired
    QString strSourceName;        // "/" and the file name
    QString strOutputFolder;      // folder into which repaired files are written
    QString strWorkFilePath;      // the work file of an extracted image
    QString strCheckedOutputPath; // output a repair writes and then tests by loading it as an image
    QStringList lstOutputFiles;   // names of the repaired outputs of the pass

    // JPEG repair flows.
    QString strMainOutputPath; // strOutputFolder + strSourceName
    QString strThumb1Name;     // "/" + name of the first (in the multi-image flow: the current) thumbnail
    QString strThumb1Path;     // strOutputFolder + "/Thumbnail Repaired" + strThumb1Name
    QString strThumb2Name;
    QString strThumb2Path;
    QString strThumbFolder; // the thumbnail folder, made before thumbnails are written
    QString strResultText;  // text of the job's last failure
    int nWorkFileState = 0; // 0 no work file; 1 written by this iteration; 2 parsed
};

// The one record of the process (defined here so that the table library,
// which the engine links, reaches it without linking the engine back).
inline RepairEngineState& EngineState()
{
    static RepairEngineState state;
    return state;
}

// Frees the file segment list and the invalid-0xFF list, closes pJpegFile and
// resets the per-file marker and table statistics.
void FreeMarkerLists();

// Frees the image segment list.
void FreeImageSegmentList();

// Frees the file segment lists (FreeMarkerLists) and forgets the names,
// paths and found-image flags of the file the engine last worked on.
void ClearJpegFileJob();
