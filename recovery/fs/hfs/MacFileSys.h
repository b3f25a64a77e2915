#pragma once
// The scanner of HFS+, HFSX and classic HFS volumes. The volume opens from
// its header (HFS+: the primary one, else the alternate header near the
// volume's end; HFS: the master directory block, with an HFS+ volume
// wrapped inside it followed to that volume). A quick scan reads every leaf
// node of the catalog B-tree in disk order: the nodes the tree still links
// first, then the others, whose records are listed as deleted (only those
// that are not copies of a listed record). The same catalog id met again
// with another size or date is a further version and gets an id of its own.
// Files of hard links take the data of their inode file; the contents of a
// hard-linked folder are shown under the link.
// A deep scan also searches every allocation block of the volume for
// catalog leaf nodes that the catalog no longer holds (all blocks when the
// volume header is gone).
// After a scan the scanner keeps each file's forks so that the preview, the
// saving engine and the hashing can read its data; extents beyond a fork's
// first eight (three on HFS) come from the extents-overflow B-tree.
// Every node number, offset and extent from disk is checked against its
// node and the volume; trees are walked with a visited set.
#include "recovery/fs/shared/HfsOnDisk.h"
#include "recovery/fs/shared/HfsOverflow.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/FileSystemReader.h"
#include "recovery/fs/shared/SourceReadWindow.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class ByteSource;
class FatRemainsSearch;
struct HfsCarving;
class FoundFileFiling;
class QIODevice;
struct DriveNode;
struct FoundFileFilingSetup;
struct FoundFileRecord;

namespace hfs {

// What a scan met that it could not use (each skipped, never fatal).
struct HfsScanStats {
    uint32_t nodesRead = 0;
    uint32_t nodesSkipped = 0;    // bad descriptor, offsets or node size
    uint32_t recordsSkipped = 0;  // keys or data past their record, unknown type
    uint32_t cyclesCut = 0;       // a node met twice on a link chain
    uint32_t extentsPastVolume = 0;
    uint32_t readErrors = 0;
    uint32_t versions = 0;        // further versions of a catalog id
    uint32_t deletedRecords = 0;  // records of nodes the tree no longer links
    uint32_t deepNodes = 0;       // catalog leaf nodes found by the deep search
    uint32_t extentsNodes = 0;    // extents-overflow leaf nodes found by the deep search
    // What the deep search found in free blocks besides catalog nodes.
    uint32_t ntfsRecords = 0;     // records of an older NTFS volume
    uint32_t fatDirectories = 0;  // directory clusters of an older FAT volume
    uint32_t carvedFiles = 0;     // files found by their signature
};

// One fork of a found file as the scanner keeps it.
struct FoundFork {
    uint64_t logicalSize = 0;
    Extent extents[8];
};

struct FoundFileForks {
    uint32_t catalogId = 0; // the key of its overflow extents
    FoundFork data;
    FoundFork resource;
    uint32_t linkInode = 0; // a file hard link: the catalog id of its inode
};

// A B-tree file of the volume: where its bytes lie and its header.
struct TreeFile {
    std::vector<Extent> extents;
    uint64_t bytes = 0;
    HeaderRecord header;
    bool headerValid = false;
    uint32_t nodeSize = 0;
};

} // namespace hfs

class MacFileSys : public FileSystemReader {
    Q_OBJECT
public:
    explicit MacFileSys(QObject* parent = nullptr);
    ~MacFileSys() override;

    void InitMembers() override;
    // The volume: bytes [volumeStart, volumeStart + volumeBytes) of source
    // (volumeBytes 0: to its end). False when that range is empty.
    bool InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes);
    // Opens the source of a drive-list node (the scanner keeps it).
    bool InitScanSource(const DriveNode* node);
    void ClearScanData() override;

    // Reads the volume header and the two B-trees' headers. False when no
    // header or master directory block is usable or the catalog cannot be
    // placed.
    bool OpenVolume();
    size_t StartQuickScan(FoundSink& sink) override;
    size_t StartDeepScan(FoundSink& sink) override;

    // Feeds a found file's data to consume in order: the data fork, or the
    // resource fork when the data fork is empty. complete (when given) is
    // cleared when part of the file lies outside the volume, could not be
    // read (fed as zeros) or its extents ran short. False when the record is
    // not a file of this scan or consume asked to stop.
    bool ReadFileData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume, bool* complete);
    bool ReadFileData(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume, bool* complete);
    bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>* stop) override
    {
        return ReadFileData(rec, consume, complete);
    }
    // One fork (0 data, 0xFF resource) of a found file, as above.
    bool ReadFork(uint32_t ownId, uint8_t forkType, const std::function<bool(const char*, size_t)>& consume, bool* complete);
    // The extents of a fork in order (the record's, then the overflow
    // tree's); *whole is cleared when they cover less than the fork.
    std::vector<hfs::Extent> ForkExtents(uint32_t ownId, uint8_t forkType, bool* whole);
    bool HasFile(uint32_t ownId) const { return m_files.contains(ownId); }

    // ---- the saving engine's block reads ----
    // The fork a save of the file writes (0 data; 0xFF resource, for a file
    // whose data fork is empty) and its length in bytes; false when ownId is
    // not a file of this scan.
    bool SavedFork(uint32_t ownId, uint8_t* forkType, uint64_t* length) const;
    // The allocation blocks of that fork in file order, ending at the first
    // extent that lies outside the volume (*whole cleared then, and when the
    // extents cover less than the fork).
    std::vector<uint32_t> ForkBlocks(uint32_t ownId, uint8_t forkType, bool* whole);
    uint32_t BlockBytes() const { return m_vol.blockSize; }
    // sectors 512-byte sectors from sector firstSector of allocation block
    // block.
    bool ReadBlockSectors(uint32_t block, uint32_t firstSector, uint32_t sectors, void* buffer);
    // ---- end of the saving engine's block reads ----
    // The filing this reader lends the found list (signature check of
    // deleted photos, file-type view, hashing during the scan).
    FoundFileFilingSetup FileFilingSetup();

    // ---- files found outside the catalog (deep scan) ----
    // Files of the remains of older FAT and NTFS volumes and files carved
    // by their signature from free blocks; the readers above and
    // ReadFileData serve them too. False for a catalog file or an unknown id.
    bool IsFoundOutsideCatalog(uint32_t ownId) const { return m_extraFiles.contains(ownId); }
    // The same read with each run of bytes marked as read well or not
    // (zeros stand for what could not be read).
    using CheckedConsume = std::function<bool(const char*, size_t, bool readWell)>;
    bool ReadFileDataChecked(uint32_t ownId, const CheckedConsume& consume, bool* complete);
    // ---- end of files found outside the catalog ----
    const hfs::VolumeInfo& Volume() const { return m_vol; }
    // 7 HFS+ or HFSX, 8 classic HFS, 0 before a volume was opened.
    uint8_t VolumeFamily() const { return m_opened ? (m_vol.classic ? 8 : 7) : 0; }
    bool UsedAlternateHeader() const { return m_usedAlternate; }
    const hfs::HfsScanStats& Stats() const { return m_stats; }
    const hfs::TreeFile& Catalog() const { return m_catalog; }
    // The extents-overflow leaf nodes the deep search found: those of free
    // blocks in the order of their links, then those of the journal by back
    // link. Files whose extents the tree does not complete take the rest
    // from their records.
    const std::vector<hfs::HfsExtentsLeafNode>& FoundExtentsLeaves() const { return m_extentsLeaves; }
    ByteSource* Source() const { return m_source; }
    uint64_t VolumeStart() const { return m_volumeStart; }
    uint64_t VolumeBytes() const { return m_volumeBytes; }

    // ---- saved scans (HfsScanRestore.cpp) ----
    // The HFS+ fields of a scan-information header record (2033 bytes);
    // baseSector: where the scanner's source starts on the saved source.
    void FillScanInfoHeader(uint8_t* header, uint64_t baseSector, uint32_t unit) const;
    // The HFS+ part: the extents of the extents-overflow and catalog files
    // (20-byte records), the extents-overflow leaf nodes the deep search
    // found (32-byte records, in sectors of the header's unit: the header
    // filled by FillScanInfoHeader) and no folder records.
    bool WriteScanInfoPart(QIODevice& out, const uint8_t* header) const;
    static bool ScanInfoPartBytes(const uint8_t* header, const uint8_t* data, size_t size, size_t* bytes);
    // The 168-byte block a saved found file carries: its catalog id, link
    // target and both forks. False for an id that is not a file of the scan.
    bool ScanInfoFileBlock(uint32_t ownId, uint8_t* block) const;
    // Takes a saved scan back: the source found and opened again, the
    // volume header and the extents-overflow tree re-read from it (the
    // saved geometry when the header is gone), each file's forks from its
    // saved block.
    savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in) override;
    // ---- end of saved scans ----

private:
    bool ReadVolumeBytes(uint64_t offset, void* buffer, size_t len);
    // The forks to read for ownId: a file hard link's inode file, else its own.
    const hfs::FoundFileForks* ForksToRead(uint32_t ownId) const;
    bool OpenPlusHeader();
    bool OpenClassic(uint64_t mdbOffset);
    // The catalog's node size from the spacing of the sectors that end in
    // the first record's offset (14); 0 when none stands out.
    uint32_t EstimateCatalogNodeSize();
    bool LoadTree(hfs::TreeFile* tree, const hfs::Fork& fork, uint32_t fileId);
    // Whether the extent's blocks all lie inside the volume.
    bool ExtentInVolume(const hfs::Extent& e) const;
    bool NodeOffset(const hfs::TreeFile& tree, uint32_t node, uint64_t* offset) const;
    bool ReadNode(const hfs::TreeFile& tree, uint32_t node, std::vector<uint8_t>* buf);
    void LoadOverflowExtents();
    std::vector<hfs::Extent> OverflowExtents(uint32_t fileId, uint8_t forkType, uint64_t blocksHad) const;
    // The same from the extents-overflow leaf nodes the deep search found.
    std::vector<hfs::Extent> ScanExtentsLeafNodes(uint32_t fileId, uint8_t forkType, uint64_t blocksHad) const;
    // A node-sized stretch at volume byte `at` taken as an extents-overflow
    // leaf node found outside the tree; false when it is none.
    bool TakeExtentsLeafNode(const uint8_t* node, uint32_t size, uint64_t at, bool inJournal);
    // Orders the found extents-leaf lists, appends the journal's and indexes
    // their records.
    void FinishExtentsLeafLists();
    // Indexes the records of the found extents-leaf list by file and fork.
    void IndexFoundExtentsLeaves();
    // The extents file's own leaf nodes that its tree does not link (a
    // deleted file's records may stand there), taken as found nodes.
    void SearchUnlinkedExtentsNodes();
    // Whether a found node can be named in sectors of bps bytes.
    bool SavedLeaf(const hfs::HfsExtentsLeafNode& n, uint64_t bps) const;
    // The found extents-leaf list of a saved scan, each node read again.
    void RestoreExtentsLeaves(const uint8_t* header, const uint8_t* part, size_t bytes);
    std::vector<hfs::Extent> ExtentsOf(uint32_t catalogId, uint8_t forkType, const hfs::FoundFork& fork, bool* whole) const;
    QSet<uint32_t> LiveLeafNodes(const hfs::TreeFile& tree);
    size_t ListCatalog();
    void ListNode(const uint8_t* node, size_t nodeSize, bool deleted);
    void ListRecord(const hfs::CatalogRecord& r, bool deleted);
    QString NameOf(const hfs::CatalogRecord& r) const;
    void SearchFreeBlocks();
    // The allocation bitmap (one bit per block, first block in the top bit)
    // and the journal's byte range; empty when they cannot be read.
    void LoadAllocationBitmap();
    bool IsBlockInUse(uint64_t block) const;
    void ResolveLinks();
    size_t Emit(FoundSink& sink);
    size_t RunScan(FoundSink& sink, bool deep);

    ByteSource* m_source = nullptr;
    std::unique_ptr<ByteSource> m_ownedSource;
    uint64_t m_volumeStart = 0;
    uint64_t m_volumeBytes = 0;
    hfs::VolumeInfo m_vol;
    bool m_opened = false;
    bool m_usedAlternate = false;
    hfs::TreeFile m_extentsTree;
    hfs::TreeFile m_catalog;
    // The extents-overflow tree's records.
    hfs::ExtentsOverflowIndex m_overflow;
    hfs::HfsScanStats m_stats;
    // The data of small files read ahead in blocks of 64 KiB: files that
    // lie near one another come from one read of the source (the source
    // never changes under a scan).
    SourceReadWindow m_dataWindow{64u << 10, 16};

    // Listing: folders and files until they are filed.
    std::vector<FoundEntry> m_folderEntries;
    std::vector<FoundEntry> m_fileEntries;
    QHash<uint32_t, hfs::FoundFileForks> m_files;     // own id -> forks
    QHash<uint32_t, QPair<int64_t, uint32_t>> m_listedVersions; // catalog id -> (size, date) of its first version
    QHash<uint32_t, QVector<QPair<int64_t, uint32_t>>> m_laterVersions; // catalog id -> those of the others
    QHash<uint32_t, uint32_t> m_firstOwnIdOfCatalogId;
    QSet<uint32_t> m_folderIds;
    QHash<uint32_t, uint32_t> m_folderLinks;          // target folder id -> link's own id
    uint32_t m_nextVersionId = 0xFFFFFFFF;
    QSet<uint64_t> m_listedNodes;
    std::vector<uint8_t> m_bitmap;
    uint64_t m_journalStart = 0;
    uint64_t m_journalBytes = 0;                     // volume byte offsets of catalog nodes listed
    std::vector<hfs::HfsExtentsLeafNode> m_extentsLeaves; // free blocks (then the journal's appended)
    std::vector<hfs::HfsExtentsLeafNode> m_journalLeaves;
    QHash<uint64_t, std::vector<hfs::ExtentRecord>> m_foundOverflow; // their records, in list order

    // ---- files found outside the catalog (deep scan) ----
    enum class ExtraKind : uint8_t { Carved, FatRemains, NtfsRemains };
    struct ExtraFile {
        ExtraKind kind = ExtraKind::Carved;
        uint64_t offset = 0; // volume bytes: the carved run, the FAT file's first sector, the NTFS record
        uint64_t length = 0;
    };
    // Offers one sector of a free block to the remains searches and the
    // carving; returns the bytes from this sector on that need no further
    // look (an NTFS record's second sector, a carved file's inside).
    uint64_t SearchFreeSector(const uint8_t* sector, size_t avail, uint64_t at);
    void BeginRemainsSearch(bool carve);
    size_t FileRemains(FoundSink& sink);
    bool ReadExtraFile(const ExtraFile& f, const CheckedConsume& consume, bool* complete);
    QHash<uint32_t, ExtraFile> m_extraFiles;
    std::unique_ptr<FatRemainsSearch> m_fatRemains;
    std::vector<uint64_t> m_ntfsRecordOffsets;
    uint32_t m_ntfsClusterBytes = 0;
    uint32_t m_nextExtraId = 0;
    std::unique_ptr<HfsCarving> m_carving; // HfsCarving.h
    FoundFileFiling* m_filing = nullptr;
    // ---- end of files found outside the catalog ----
};
