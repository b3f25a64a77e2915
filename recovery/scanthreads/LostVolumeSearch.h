#pragma once
// The search for lost volumes: one pass over a disk (or a disk-image file)
// that recognises volumes no partition table lists any more, by their boot
// sectors (NTFS, exFAT, FAT), by the first record of an NTFS Master File
// Table, by ext superblocks (primary or backup), HFS+ volume headers
// (primary or alternate), APFS container and volume superblocks, and by the
// directory clusters of a FAT volume whose boot sector is gone.
//
// The engine is headless: it reads through a ByteSource, keeps its own copy
// of the volumes already listed (so that it never walks the live drive list
// from its thread), and hands each volume it finds, as a complete DriveNode
// with its VolumeRecord, to an observer. ThreadForSearchVolume runs it on a
// worker thread and hands the nodes to the UI thread; the probe runs it
// directly.
#include "recovery/app/DriveNodeKind.h"
#include "recovery/disk/ByteSource.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct DriveNode;
struct VolumeRecord;
struct FatBootGeometry;
namespace ntfs {
struct MftAttribute;
struct RunEntry;
} // namespace ntfs

namespace lostvol {

// File-system sub-codes the search writes into a found volume's record (the
// same byte as VolumeSubCode; kept as plain values of that enum).
constexpr uint8_t kSubFat12 = 0, kSubFat16 = 1, kSubFat32 = 2, kSubExFat = 3, kSubNtfs = 7, kSubHfsPlus = 9,
                  kSubApfs = 16, kSubExt = 131;

// What the search needs to know of a volume that is already listed: the
// duplicate tests compare these fields.
struct ListedVolume {
    uint8_t kind = 0;
    uint8_t state = 0;       // the node's reserved state byte (low four bits mark a special node)
    uint8_t driveNumber = 0;
    uint8_t subCode = 0;
    uint64_t start = 0;
    uint64_t sectorCount = 0;
    uint32_t fatSize = 0;
    uint8_t sectorsPerCluster = 0;
};
// A copy of the volume nodes of a drive list (walked on the thread that owns
// the list).
std::vector<ListedVolume> SnapshotDriveList(const DriveNode* head);

// How a found volume is named: "Std Vol ", "Adv Vol ", "HFS+ Vol " followed
// by the found count, or the volume's own name (APFS).
enum class NameStyle : uint8_t { Standard, Advanced, HfsPlus, Own };

class LostVolumeObserver {
public:
    virtual ~LostVolumeObserver() = default;
    // A found volume: the node (kind, record and path filled, node number
    // still 0) and the name the record already carries. The observer owns
    // the node from here on (it links it into a list that frees it).
    virtual void VolumeFound(DriveNode* node, const QString& name) = 0;
    virtual void ProcessInfo(const QString&) {}
    virtual void SetMaxProgressValue(unsigned long) {}
    virtual void SetProgressValue(unsigned long) {}
};

struct SearchSetup {
    std::shared_ptr<ByteSource> source; // the whole disk or image file
    uint32_t sectorFactor = 1;          // sector bytes / 512 (0 or above 8: 1)
    int64_t totalSectors = -1;          // sectors to search; -1: the source size
    uint8_t driveNumber = 0;            // 128 + disk number; ignored for a file
    bool sourceIsFile = false;
    QString sourcePath;                 // the image file
    uint32_t assembledSourceId = 0;     // the virtual RAID disk searched (AssembledSources.h), else 0
    bool hideSmall = false;
    int64_t smallLimit = 0;             // in 512-byte sectors
    uint32_t firstCount = 0;            // found count before this search
    std::vector<ListedVolume> listed;   // volumes listed before the search
    // Threads that read the disk ahead of a scan (when the source may be
    // read from several threads): -1 as the processors allow, 0 none.
    int readAheadThreads = -1;
};

// One sector recorded by the FAT directory test: it begins with "." and "..".
struct FatDirectoryHit {
    uint32_t sector = 0;
    uint32_t firstCluster = 0;
    uint8_t clusterVote = 0;
    uint8_t ungrouped = 1;
    uint32_t dataAreaKey = 0;
};
struct DataAreaTallyEntry {
    uint32_t dataStart = 0;
    uint32_t votes = 0;
    uint32_t sectorsPerCluster = 0;
};
void TallyDataAreaStart(std::vector<DataAreaTallyEntry>& tally, uint32_t start, uint32_t spc);
void SortDataAreaTally(std::vector<DataAreaTallyEntry>& tally);
// The sectors-per-cluster vote of a group of hits: every pair with a larger
// cluster and a larger sector votes for their sector distance / cluster
// distance when that is a power of two from 1 to 128. Writes each hit's own
// vote; returns the group's (0: none).
uint8_t VoteGroupClusterSize(std::vector<FatDirectoryHit>& group);

// The FAT-start test: F8 FF FF or F0 FF FF.
inline bool IsFatStart(const uint8_t* s)
{
    return (s[0] == 0xF8 || s[0] == 0xF0) && s[1] == 0xFF && s[2] == 0xFF;
}

class LostVolumeSearch {
public:
    LostVolumeSearch(SearchSetup setup, LostVolumeObserver* observer, const std::atomic<uint8_t>* stop);
    ~LostVolumeSearch();

    void SearchStandard();
    void SearchAdvanced();

    // The recognisers (public for the tests): nonzero when a volume was
    // appended; *skip (when given) is how far the standard search moves on.
    bool CheckNtfsBootSector(const uint8_t* bs, uint64_t sector, uint64_t* skip = nullptr);
    bool CheckExFatBootSector(const uint8_t* bs, uint64_t sector, uint64_t* skip = nullptr);
    bool CheckFatBootSector(const uint8_t* bs, uint64_t sector, uint64_t* skip = nullptr);
    bool CheckExtSuperblock(const uint8_t* sb, uint64_t superblockSector);
    bool CheckHfsHeader(const uint8_t* header, uint64_t headerSector);
    bool CheckMftRecord(const uint8_t* record, uint64_t sector);
    void NoteApfsObject(const uint8_t* block, uint64_t sector);
    void AddApfsVolumes();
    bool IsVolumeListed(uint8_t subCode, uint64_t start) const;

    // The lost FAT step over the hits recorded so far (also for tests).
    void AddFatDirectoryHit(uint64_t sector, uint32_t firstCluster);
    void BuildLostFatVolumes();
    // Builds one group (already voted) into a volume; nonzero when accepted.
    bool BuildLostFatVolume(std::vector<FatDirectoryHit>& group, uint8_t groupVote);

    int64_t TotalSectors() const { return m_total; }
    uint32_t SectorBytes() const { return m_sectorBytes; }
    uint32_t FoundCount() const { return m_count; }
    size_t FatHitCount() const { return m_fatHits.size(); }

    // Capacities of the working tables.
    static constexpr size_t kMaxFatHits = 190650;
    static constexpr size_t kMaxGroupHits = 95325;
    static constexpr size_t kMaxExtPositions = 131072;
    static constexpr size_t kMaxFatStarts = 1u << 20;
    // The scans read the disk once, in order, in windows of this size
    // aligned on the disk (threads of their own read the next windows while
    // a scan looks at one); each window is examined for every kind of
    // volume while it is still in the processor's cache. An unreadable byte
    // blanks the rest of its window only.
    static constexpr uint32_t kScanWindowBytes = 256u * 1024;
    // Bounds of the fragmented-MFT walk: extension records of the $MFT
    // followed, and the bytes of a non-resident attribute list read.
    static constexpr size_t kMaxMftExtents = 4096;
    static constexpr size_t kMaxAttributeListBytes = 1u << 20;
    // Extension records read by the fragmented-MFT walk (for the tests).
    uint64_t MftExtensionReads() const { return m_mftExtensionReads; }
    // Sectors the lost-FAT step read from the source to find FAT starts
    // (none when the advanced scan indexed the FAT starts it passed).
    uint64_t FatSearchSectorsRead() const { return m_fatSearchSectorsRead; }

private:
    bool ReadSectors(int64_t sector, void* buffer, uint32_t count);
    bool Stopped() const { return m_stop && m_stop->load(); }
    DriveNodeKind FoundKind(bool advancedKind) const;
    DriveNode* NewFoundNode(bool advancedKind, VolumeRecord** out);
    void Report(DriveNode* node, NameStyle style, const QString& ownName = QString());
    void ClipToDisk(uint64_t start, uint64_t* count) const;
    bool TooSmall(int64_t sectors) const { return m_setup.hideSmall && sectors <= m_setup.smallLimit; }
    bool IsFatStartAt(uint64_t sector);
    // Backward FAT search from the data-area start D: the sector of the
    // nearest FAT start in [D - 49,999, D] above 0; 0 when none.
    uint64_t FindFatStartBackward(uint64_t dataStart, bool* reachedZero);
    bool MftNameIsMft(const uint8_t* record, size_t len) const;
    bool ProbeMftAt(uint64_t sector);
    // The $MFT of a volume at `start` with clusters of c sectors, whose
    // record (at `record`) carries an attribute list: true when the list
    // (in the record or in clusters of its own) names extension records
    // that hold the rest of the $DATA runs, gap-free, up to the allocated
    // size Z.
    bool MftExtentsCover(const uint8_t* record, const ntfs::MftAttribute& list,
                         const std::vector<ntfs::RunEntry>& baseRuns, uint64_t start, uint64_t c, uint64_t Z);
    // Reads len bytes at byte `byte` of the MFT through its runs.
    bool ReadThroughRuns(const std::vector<ntfs::RunEntry>& runs, uint64_t start, uint64_t c, uint64_t byte,
                         uint8_t* out, size_t len);
    bool ExtConfirmRoot(const uint8_t* sb, uint64_t start, uint32_t p, uint64_t gdtSector, uint32_t descSize);
    bool ExtDescriptorsGood(const uint8_t* sector, uint32_t count, uint32_t descSize, uint64_t blocks, uint32_t p,
                            uint64_t* inodeTable);
    bool VerifyHfsVolume(uint64_t start, uint64_t sectors, std::vector<uint8_t>* header);
    bool ReadHfsHeaderAt(uint64_t sector, std::vector<uint8_t>* header);
    void ExtBlockByte(uint64_t start, uint64_t byteOffset, uint64_t* sector, uint32_t* within) const;

    SearchSetup m_setup;
    LostVolumeObserver* m_observer;
    const std::atomic<uint8_t>* m_stop;
    uint32_t m_factor = 1;
    uint32_t m_sectorBytes = 512;
    int64_t m_total = 0;
    uint32_t m_count = 0;
    uint8_t m_driveNumber = 0;

    // Advanced-search working state.
    std::vector<FatDirectoryHit> m_fatHits;
    std::vector<uint64_t> m_fatStarts;   // ascending sectors passing the FAT-start test
    bool m_fatStartsFull = false;
    uint64_t m_scannedEnd = 0;           // sectors below this were visited by the advanced scan
    std::unordered_set<uint64_t> m_extPositions;
    std::unordered_set<uint64_t> m_hfsSeen;
    uint32_t m_verifyCounter = 0;
    uint64_t m_mftExtensionReads = 0;
    uint64_t m_fatSearchSectorsRead = 0;

    struct ApfsCopy {
        uint64_t sector;
        uint64_t blockCount;
        uint8_t uuid[16];
    };
    struct ApfsVolume {
        uint32_t fsIndex = 0;
        uint64_t objectId = 0;
        uint64_t omapOid = 0;
        uint64_t rootTreeOid = 0;
        uint64_t allocCount = 0;
        uint8_t uuid[16] = {};
        uint8_t encrypted = 0;
        QString name;
    };
    std::vector<ApfsCopy> m_apfsCopies;
    std::vector<ApfsVolume> m_apfsVolumes;
    uint32_t m_apfsVolumeNumber = 0;
    uint16_t m_extVolumeNumber = 0;
};

} // namespace lostvol
