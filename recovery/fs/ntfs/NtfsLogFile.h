#pragma once
// The NTFS journal ($LogFile) as the deep scan reads it.
//
// Layout: two restart pages ("RSTR") and two copies of the newest record
// page lead the file; the circular log area begins at the fifth 4096-byte
// page. Every page of the area is a record page ("RCRD"): a 64-byte header
// (update-sequence array at 40, the LSN of the last record that begins on
// the page at 8, the offset of the page's free space at 24) and then log
// records, 8-byte aligned, each a 48-byte header (its LSN at 0, its client
// data length at 24, its record type at 32) and its client data. A record
// that does not fit the rest of a page goes on in the data areas (the 4032
// bytes after the header) of the pages that follow it in log order.
//
// Once the log has gone round, the newest pages lie in front of the oldest:
// the page at which the last-record LSN drops is the wrap point, and the log
// is read from there to the end of the area and then from the area's start
// up to the wrap point. The oldest page may begin with the tail of a record
// whose head was overwritten; reading then starts at the first page after
// it that begins with a record.
//
// The journal is read one page at a time through the $LogFile's own runs.
// Kept are the log records that changed the $DATA attribute of a deleted
// file whose record now shows size 0: mapping-pairs updates (operation 9),
// whose undo image is the file's former run list, and attribute-size updates
// (operation 11), whose undo image holds its former sizes. From them each
// such file gets its runs and size back.
//
// Every image is tied to the one MFT record that its log record names (the
// $MFT cluster, the volume cluster and the sector within it, and the
// attribute offsets); a file is rebuilt from its own images only.
#include "recovery/fs/ntfs/NtfsOnDisk.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace ntfs {

constexpr uint32_t kLogPageBytes = 4096;
constexpr uint32_t kLogPageHeaderBytes = 64;
constexpr uint32_t kLogPageDataBytes = kLogPageBytes - kLogPageHeaderBytes;
constexpr uint32_t kLogRecordHeaderBytes = 48;
// Pages 0 to 3 are the restart area and the copies of the newest page.
constexpr uint64_t kFirstLogAreaPage = 4;
// A log record longer than this is damage.
constexpr uint32_t kMaxLogRecordBytes = 409600;
// Journals larger than this many pages are read up to it (4 GiB).
constexpr uint64_t kMaxLogPages = uint64_t(1) << 20;
// Runs of $LogFile taken at most.
constexpr size_t kMaxLogFileRuns = 65536;
// Image bytes kept at most over one walk, and images of one file (of each
// kind) that the rebuild looks at: the newest.
constexpr size_t kMaxLogImageBytes = size_t(64) << 20;
constexpr size_t kMaxLogImagesPerFile = 1024;
constexpr uint16_t kLogUpdateMappingPairs = 9;
constexpr uint16_t kLogSetNewAttributeSizes = 11;

// A deleted file whose record shows no data, and where its record lies.
struct LogCandidate {
    uint32_t record = 0;          // MFT record number
    uint64_t recordLcn = 0;       // volume cluster holding the record
    uint64_t mftVcn = 0;          // cluster of $MFT holding the record
    uint16_t clusterIndex = 0;    // 512-byte sector of the record within that cluster
    uint16_t dataOffset = 0;      // offset of the $DATA attribute in the record
    uint16_t runListOffset = 0;   // offset of the run list in that attribute
    bool compressed = false;      // the attribute's data was compressed: its runs include sparse ones
};

struct LogImage {
    uint64_t lsn = 0;
    uint32_t record = 0;          // the candidate's record number
    uint32_t clientBytes = 0;     // client data length of the log record
    uint16_t attributeOffset = 0;
    std::vector<uint8_t> bytes;
};

// A piece of the $LogFile on the volume, in file order.
struct LogFileRun {
    uint64_t firstCluster = 0;
    uint64_t clusterCount = 0;
};

// Where the reading of the log begins.
struct LogStart {
    uint64_t firstPage = kFirstLogAreaPage; // first page of the log area
    uint64_t endPage = 0;                   // one past its last page
    bool wrapped = false;
    uint64_t wrapPage = 0;                  // the oldest page, when wrapped
    uint64_t startPage = 0;                 // first page read
    uint16_t startOffset = kLogPageHeaderBytes; // where its walk begins
    uint32_t pagesPassed = 0;               // pages from the wrap point to the start
};

struct LogImages {
    std::vector<LogImage> pairsUndo;
    std::vector<LogImage> pairsRedo;   // kept when the undo image is empty
    std::vector<LogImage> sizesUndo;
    bool ok = false;                   // false: no usable log, a broken start page or a stop
    LogStart start;
    uint32_t pagesRead = 0;            // record pages walked
    uint32_t pagesSkipped = 0;         // no "RCRD", a fix-up that does not fit, an LSN behind the log's
    uint32_t recordsJoined = 0;        // records put together from several pages
    uint32_t recordsSkipped = 0;       // lengths out of bounds, or a record whose pages are gone
    uint32_t imagesDropped = 0;        // matching images past kMaxLogImageBytes
    size_t bytesKept = 0;
};

struct LogRebuilt {
    uint32_t record = 0;
    std::vector<RunEntry> runs;
    uint64_t clusters = 0;
    uint64_t size = 0;
};

// Reads len bytes at a volume-relative byte offset; false on a failed read.
using LogVolumeReader = std::function<bool(uint64_t offset, uint8_t* out, size_t len)>;

// The $LogFile's pages, read through its runs.
class LogJournal {
public:
    // dataBytes is the file's data size; the journal is the part of it that
    // its runs cover, in whole pages, up to kMaxLogPages.
    LogJournal(std::vector<LogFileRun> runs, uint32_t clusterBytes, uint64_t dataBytes, LogVolumeReader read);
    // A journal held in memory (its data from byte 0).
    LogJournal(const uint8_t* data, size_t len);

    uint64_t PageCount() const { return m_pages; }
    // Reads page i of the file into page (kLogPageBytes). A page outside the
    // runs or a failed read gives false and a zeroed page.
    bool ReadPage(uint64_t i, uint8_t* page) const;

private:
    std::vector<LogFileRun> m_runs;
    std::vector<uint64_t> m_runStarts; // file byte at which each run begins
    uint64_t m_clusterBytes = 0;
    uint64_t m_pages = 0;
    LogVolumeReader m_read;
    const uint8_t* m_data = nullptr;
};

// The $LogFile's runs from the run list of its $DATA attribute: the runs in
// VCN order from VCN 0, up to the first hole, sparse run or run that does
// not continue the one before.
std::vector<LogFileRun> LogFileRunsFrom(std::vector<RunEntry> runs);

// Applies the update-sequence array of a journal page in place; false when
// the page is not "RCRD" or its array does not fit the page. The sequence
// number itself is not compared.
bool FixUpLogPage(uint8_t* page, size_t len);

// Finds the page at which reading begins, searching pages [from, end) of
// the log area that starts at firstPage: the wrap point, and the first page
// from it on that begins with a record or names a record of its own that
// runs on into the next page. Returns 1 and fills *start, or 0 when the
// wrap point's page is broken or no page after it holds a record start.
int FindLogRecordStart(const LogJournal& journal, uint64_t firstPage, uint64_t from, uint64_t end, LogStart* start);

// Walks the log in order and keeps the images of the candidates' log
// records. stop is polled once a page.
LogImages CollectLogImages(const LogJournal& journal, const std::vector<LogCandidate>& candidates,
                           const std::function<bool()>& stop = {});
// The same over a journal held in memory (its whole data).
LogImages CollectLogImages(const uint8_t* journal, size_t len, const std::vector<LogCandidate>& candidates);

// Decodes a run list of a journal image: header bytes whose nibbles give
// 1 to 4 bytes of length (low) and of signed offset (high). Stops at a 0
// or 255 header byte, at a header of other widths, at the end of the image,
// or at a run that leaves [0, clusterLimit).
std::vector<RunEntry> DecodeLogRunList(const uint8_t* image, size_t len, uint64_t clusterLimit, bool compressed = false);

// Runs and size of each candidate that its images describe. clusterBytes
// sizes the run lengths; runs and sizes beyond volumeBytes are not believed.
std::vector<LogRebuilt> RebuildLogRuns(const LogImages& images, const std::vector<LogCandidate>& candidates,
                                       uint32_t clusterBytes, uint64_t volumeBytes);

} // namespace ntfs
