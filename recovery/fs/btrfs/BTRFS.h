#pragma once
// The Btrfs scanner. A quick scan reads the superblock (the primary copy, or
// a mirror when the primary is damaged), builds the chunk map from the
// system chunk array and the chunk tree (every profile that keeps whole
// copies on this device: single, DUP, RAID 1), finds the subvolume's tree in
// the root tree and walks it: inode items give sizes and times, directory
// entries give names and parents, file extent items give the data. A deep
// scan looks at every 512-byte sector of the volume for leaves of that tree
// (and of the chunk tree), keeps the newest copy of every item it meets, and
// lists the same way; folders whose parents are gone go below "Lost Folders".
// After a scan the scanner keeps each file's extents so that the preview,
// the saving engine and the hashing can read its data: inline data,
// regular extents with their offsets, holes and preallocated ranges as
// zeros, and zlib, LZO and zstd extents decompressed.
#include "recovery/app/FileHash.h"
#include "recovery/fs/btrfs/BtrfsOnDisk.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/FileSystemReader.h"

#include <QHash>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ByteSource;
class QIODevice;
class TypeViewFiler;

namespace btrfs {

struct BtrfsScanStats {
    bool superblockValid = false;
    uint8_t superblockCopy = 0;      // 0 primary, 1 and 2 the mirrors
    uint32_t nodesRead = 0;
    uint32_t nodeReadErrors = 0;     // nodes that no copy gave back whole
    uint32_t nodesRejected = 0;      // address, file-system id or level not as expected
    uint32_t loopsCut = 0;           // tree pointers to nodes already walked
    uint32_t itemsSkipped = 0;       // items whose data leaves their node, or that do not parse
    uint32_t chunksRefused = 0;      // chunk items outside the device, overlapping or striped
    uint32_t subvolumeEntries = 0;   // entries naming another subvolume (not walked)
    uint64_t leafCandidates = 0;     // deep scan: leaves of the tree met in the sectors
    uint32_t windowReadErrors = 0;   // deep scan: windows that could not be read
    uint32_t decodeErrors = 0;       // compressed extents that did not decode (reads)
    uint32_t unreadableExtents = 0;  // extents not mapped or not readable (reads)
    uint32_t freeRanges = 0;         // deep scan: unused ranges from the free-space tree
    uint32_t carvedFiles = 0;        // deep scan: files found by signature in unused ranges
    uint32_t sizesClamped = 0;       // inode sizes above the volume, cut to their extents
    uint32_t subvolumeRootsMissing = 0; // the subvolume asked for has no root item
};

// What the tree blocks of a volume show when no superblock copy is valid:
// the file-system id and node size that its leaves share, and how many
// leaves showed them.
struct TreeBlockSurvey {
    uint8_t fsid[16] = {};
    uint32_t nodeSize = 0;
    uint32_t leaves = 0;
};

// Own ids of the files the deep scan carves (and of their "Raw Data"
// folders): above every id of the tree's entries, below the lost-folder ids.
constexpr uint32_t kCarvedIdFirst = 0x7F000000;
constexpr uint32_t kCarvedIdLimit = 0x7FFFFF00;

} // namespace btrfs

class BTRFS : public FileSystemReader {
    Q_OBJECT
public:
    BTRFS();
    ~BTRFS() override;

    void InitMembers() override;
    void ClearScanData() override;
    // The volume at volumeStart bytes of the source, volumeBytes long (0: to
    // its end). subvolumeRoot: the logical address of the root node of the
    // subvolume to list (the drive list's value), 0 for the top subvolume.
    // The source stays the caller's and must outlive the scanner's use of it.
    bool InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes, uint64_t subvolumeRoot = 0);
    // Bytes of the volume as placed on its source (never past the source's end).
    uint64_t VolumeBytes() const { return m_volumeBytes; }

    // Both file what they find into the sink and return the number of
    // entries filed. A quick scan that finds no file with data (no valid
    // superblock, a tree that cannot be read) goes on as a deep scan after
    // the switch notice.
    size_t StartQuickScan(FoundSink& sink) override;
    size_t StartDeepScan(FoundSink& sink) override;

    // Reads a found file's data in order into consume, its whole size.
    // Parts that cannot be read (unmapped or unreadable extents, compressed
    // data that does not decode, encrypted extents) are fed as zeros and
    // the reading goes on; complete (when given) tells whether every byte
    // was read. False when the id is not a file of the last scan or consume
    // asked to stop.
    bool ReadFileData(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume,
                      bool* complete = nullptr);
    bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>* stop) override
    {
        return ReadFileData(rec.dwOwnId, consume, complete);
    }
    // Whether ownId is a file of the last scan whose data the reader knows
    // (a file of its tree, or a carved file).
    bool KnowsFile(uint32_t ownId) const;
    // The same, telling with each piece whether it (and all before it) was
    // read well; for the saving engine, which asks about the first damage.
    bool ReadFileDataChecked(uint32_t ownId, const std::function<bool(const char*, size_t, bool readWell)>& consume);
    // Feeds a found file into hash (the hashing during the scan); false
    // when a part could not be read.
    bool HashFoundFile(const FoundFileRecord& rec, FileHash& hash);

    const btrfs::BtrfsScanStats& Stats() const { return m_stats; }
    const btrfs::Superblock& Super() const { return m_super; }
    const btrfs::ChunkMap& Chunks() const { return m_chunks; }
    bool DeepScanRan() const { return m_deepRan; }
    // The tree that the last scan listed (5: the top subvolume).
    uint64_t ListedTree() const { return m_treeId; }
    // The unused ranges the last deep scan read from the free-space tree:
    // [start, end) in bytes from the volume start, by place.
    const std::vector<std::pair<uint64_t, uint64_t>>& FreeRanges() const { return m_freeRanges; }
    // The inode number of a found file or folder of the last scan (0: none).
    uint64_t InodeOfId(uint32_t ownId) const { return m_inodeOfId.value(ownId, 0); }

    // ---- saved scans (BtrfsScanRestore.cpp) ----
    // The Btrfs fields of a scan-information header record (2033 bytes);
    // baseSector: where the scanner's source starts on the saved source.
    void FillScanInfoHeader(uint8_t* header, uint64_t baseSector, uint32_t unit) const;
    // The Btrfs part: one file-extent record per found file, no NAS extents.
    bool WriteScanInfoPart(QIODevice& out) const;
    static bool ScanInfoPartBytes(const uint8_t* header, const uint8_t* data, size_t size, size_t* bytes);
    // Takes a saved scan back: the source found and opened again, the
    // superblock and chunk map re-read from it, each file's extents from
    // the saved records.
    savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in) override;
    // ---- end of saved scans ----

    // The subvolumes of the volume set by InitScanSource (root items of ids
    // 256 and above in the root tree, named by their root references):
    // id, the logical address of the tree's root node, and the name (at
    // most 63 bytes kept; "subvolume <id>" when no reference names it). At
    // most 4096. Empty without a valid superblock.
    struct SubvolumeInfo {
        uint64_t id = 0;
        uint64_t rootNode = 0;
        uint64_t parentId = 0;
        QByteArray name;
    };
    std::vector<SubvolumeInfo> ListSubvolumes();

    // Looks at the 4 KiB blocks of the volume's first 256 MiB for leaves
    // (a whole Btrfs volume whose superblock copies are all gone): true
    // when at least kSurveyLeaves of them agree on their file-system id and
    // node size (given in *out, the most leaves first) and the chunk items
    // of their chunk-tree leaves put one of them where it was found.
    static constexpr uint32_t kSurveyLeaves = 3;
    static bool SurveyTreeBlocks(ByteSource& source, uint64_t start, uint64_t length, btrfs::TreeBlockSurvey* out);

    // ---- single steps, exposed for the tests ----
    // Reads the superblock and the chunk map; false without a valid copy.
    bool ReadSuperblockAndChunks();
    // Files the items of one leaf (a copy of nodeSize bytes); deep: keep an
    // item only when it is newer than the one held.
    void ScanLeafItems(const uint8_t* node, size_t len, bool deep);

private:
    struct Extent {
        btrfs::FileExtent e;
        uint64_t leafGeneration = 0;
        std::vector<uint8_t> inlineData;
    };
    struct Inode {
        btrfs::InodeItem item;
        bool haveItem = false;
        uint64_t itemGeneration = 0;
        std::map<uint64_t, Extent> extents; // by file offset
    };
    struct Link {
        uint64_t child = 0;
        uint8_t type = 0;
        uint64_t generation = 0;
        bool live = false; // met in the tree the superblock names (deep scan)
    };

    bool ReadBytes(uint64_t offset, void* buffer, size_t len);
    // Reads the node at a logical address through every copy the chunk map
    // gives; true when one copy names itself with that address and the
    // volume's id.
    bool ReadNode(uint64_t logical, std::vector<uint8_t>* node, btrfs::NodeHeader* header);
    // Walks a tree from its root: visit gets every leaf. Bounded: each node
    // once, levels falling by one, at most one node per node-size of the
    // volume.
    void WalkTree(uint64_t root, const std::function<void(const uint8_t*, size_t)>& visit);
    void ReadChunkTree();
    bool FindTreeRoot();
    // The unused ranges of the free-space tree as byte ranges on the
    // device, sorted by their place there.
    void ReadFreeSpaceTree();
    // Offers the 512-byte sector at byte `at` of the volume to the
    // signature dispatch when it lies in an unused range; files what it
    // recognises under "Raw Data".
    void CarveSector(const uint8_t* sector, uint64_t at);
    void BlockScan();
    size_t Assemble(FoundSink& sink);
    void FileIntoTypeView();
    // The size of a file: its inode's, unless that lies beyond the volume
    // (then the end of its last extent).
    uint64_t FileSize(const Inode& node) const;
    bool ReadInodeData(uint64_t ino, const std::function<bool(const char*, size_t, bool)>& consume);
    bool ReadExtentBytes(uint64_t logical, uint64_t len, const std::function<bool(const char*, size_t, bool)>& consume);

    ByteSource* m_source = nullptr;
    uint64_t m_volumeStart = 0;
    uint64_t m_volumeBytes = 0;
    uint64_t m_subvolumeRoot = 0;
    btrfs::Superblock m_super;
    bool m_superValid = false;
    btrfs::ChunkMap m_chunks;
    uint64_t m_treeId = btrfs::kFsTreeId;
    uint64_t m_treeRoot = 0;
    uint64_t m_rootDir = btrfs::kFirstFreeObjectId;
    uint32_t m_nodeSize = 16384;
    // Without a valid superblock: the id the deep scan's leaves must bear
    // (from the survey of tree blocks), and whether the chunk map was
    // started from the chunk leaves it met.
    bool m_haveSurvey = false;
    uint8_t m_surveyFsid[16] = {};
    bool m_chunksFromLeaves = false;
    bool m_deepRan = false;
    bool m_liveWalked = false; // the deep scan walked the live tree first

    std::map<uint64_t, Inode> m_inodes;
    // (parent inode, name) -> the entry.
    std::map<std::pair<uint64_t, QByteArray>, Link> m_links;
    // Names from inode references: inode -> (parent, name), the fallback of
    // an inode without directory entries.
    std::map<uint64_t, std::pair<uint64_t, QByteArray>> m_refs;
    QHash<uint32_t, uint64_t> m_inodeOfId;
    std::map<std::pair<uint64_t, uint64_t>, bool> m_leavesSeen; // (address, generation) in the deep scan
    uint64_t m_freeSpaceRoot = 0;
    std::vector<std::pair<uint64_t, uint64_t>> m_freeRanges; // [start, end) bytes on the device
    struct CarvedFile {
        uint64_t offset = 0; // bytes from the volume start
        uint64_t length = 0;
    };
    QHash<uint32_t, CarvedFile> m_carved;
    uint32_t m_nextCarvedId = btrfs::kCarvedIdFirst;
    struct Carving;
    std::unique_ptr<Carving> m_carving;

    btrfs::BtrfsScanStats m_stats;
    std::unique_ptr<TypeViewFiler> m_typeView;
};
