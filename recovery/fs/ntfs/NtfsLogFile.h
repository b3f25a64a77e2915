#pragma once
// The NTFS journal ($LogFile) as the deep scan reads it: restart pages
// ("RSTR") are passed over, record pages ("RCRD") are fixed up and walked
// record by record, records that run on into the following pages are put
// together, and the log records that changed the $DATA attribute of a
// deleted file whose record now shows size 0 are kept: mapping-pairs
// updates (operation 9), whose undo image is the file's former run list,
// and attribute-size updates (operation 11), whose undo image holds its
// former sizes. From them each such file gets its runs and size back.
//
// Every image is tied to the one MFT record that its log record names
// (the $MFT cluster, the volume cluster and the sector within it, and the
// attribute offsets); a file is rebuilt from its own images only.
#include "recovery/fs/ntfs/NtfsOnDisk.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ntfs {

constexpr uint32_t kLogPageBytes = 4096;
constexpr uint32_t kLogPageHeaderBytes = 64;
constexpr uint32_t kLogRecordHeaderBytes = 48;
// A log record longer than this is damage.
constexpr uint32_t kMaxLogRecordBytes = 409600;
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
};

struct LogImage {
    uint64_t lsn = 0;
    uint32_t record = 0;          // the candidate's record number
    uint16_t attributeOffset = 0;
    std::vector<uint8_t> bytes;
};

struct LogImages {
    std::vector<LogImage> pairsUndo;
    std::vector<LogImage> pairsRedo;   // kept when the undo image is empty
    std::vector<LogImage> sizesUndo;
    uint32_t pagesRead = 0;
    uint32_t pagesSkipped = 0;         // no "RCRD", or a fix-up that does not fit
    uint32_t recordsSkipped = 0;       // lengths out of bounds
};

struct LogRebuilt {
    uint32_t record = 0;
    std::vector<RunEntry> runs;
    uint64_t clusters = 0;
    uint64_t size = 0;
};

// Applies the update-sequence array of a journal page in place; false when
// the page is not "RCRD" or its array does not fit the page.
bool FixUpLogPage(uint8_t* page, size_t len);

// Walks the pages of a journal (its whole data, pages of kLogPageBytes;
// the first two are the restart area) and keeps the images of the
// candidates' log records.
LogImages CollectLogImages(const uint8_t* journal, size_t len, const std::vector<LogCandidate>& candidates);

// Runs and size of each candidate that its images describe. clusterBytes
// sizes the run lengths; sizes above volumeBytes are not believed.
std::vector<LogRebuilt> RebuildLogRuns(const LogImages& images, const std::vector<LogCandidate>& candidates,
                                       uint32_t clusterBytes, uint64_t volumeBytes);

} // namespace ntfs
