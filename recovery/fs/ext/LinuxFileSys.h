#pragma once
// The ext2/3/4 scanner. A quick scan finds the superblock (the primary, else
// a backup copy in a later block group, found by its place or by a sector
// search), reads the group descriptors and walks the directory tree from the
// root inode: linear, hashed and inline directories, files mapped by extent
// trees or by classic block maps, and the deleted entries that directory
// blocks keep behind their live neighbours (listed as deleted; their data
// is read while the freed inode still maps it). A quick scan that lists
// nothing goes on as a deep scan. The deep scan adds the search of the
// blocks that the block bitmaps mark free (every block when a bitmap cannot
// be read) for the first blocks of lost directories, filed by their own
// inode below their parent or "Lost Folders".
// After a scan the scanner keeps which inode each found entry stands for, so
// that the preview, the saving engine and the hashing read found files
// through ReadFileData.
#include "recovery/fs/ext/ExtIdMap.h"
#include "recovery/fs/ext/ExtOnDisk.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/SavedScanRestore.h"
#include "recovery/fs/shared/FileSystemReader.h"
#include "recovery/fs/shared/SourceReadWindow.h"

#include <QHash>
#include <QSet>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class ByteSource;
class FatRemainsSearch;
class FoundFileFiling;
class QIODevice;
struct FoundFileRecord;

namespace extfs {

struct ExtScanStats {
    bool usedBackupSuperblock = false;
    uint64_t superblockOffset = 0;   // byte offset of the superblock in use
    uint32_t badSuperblocks = 0;     // candidates with the magic that failed the checks
    uint32_t badGroups = 0;          // group descriptors that point outside the volume
    uint32_t badDirRecords = 0;      // directory records with a length of 0 or past their block
    uint32_t damagedMaps = 0;        // extent trees or block maps cut (loops, bad nodes, overruns)
    uint32_t unreadableInodes = 0;   // entries whose inode could not be read
    uint32_t readErrors = 0;
    uint32_t loopsCut = 0;           // directories met a second time
    uint32_t deletedEntries = 0;     // deleted entries listed
    uint32_t lostFolders = 0;        // directories found by the block search
    uint32_t lostInodes = 0;         // inodes the inode bitmaps mark in use that read as never used
    uint32_t unreachedInodes = 0;    // intact inodes in use that no directory named, listed by number
    uint32_t sizesClamped = 0;       // inode sizes the volume cannot hold, listed as what their maps hold
    uint64_t blocksSearched = 0;
};

} // namespace extfs

class LinuxFileSys : public FileSystemReader {
    Q_OBJECT
public:
    LinuxFileSys();
    ~LinuxFileSys() override;

    void InitMembers() override;
    void ClearScanData() override;
    // The volume at volumeStart bytes of the source, volumeBytes long (0: to
    // the end). The source stays the caller's and must outlive the scanner's
    // use of it (scan, preview, saving).
    bool InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes);

    // Both file what they find into the sink and return the entries filed;
    // 0 without a usable superblock.
    size_t StartQuickScan(FoundSink& sink) override;
    size_t StartDeepScan(FoundSink& sink) override;
    // One folder of the volume ("home/user"; '/' or '\\' between names)
    // and everything below it, filed below the folders above it. A path that
    // does not resolve lists the whole volume as the quick scan does.
    size_t ScanSpecificFolder(const QString& path, FoundSink& sink);

    // Finds and checks the superblock: the primary, else a backup copy.
    bool ReadSuperblock();
    // Reads the group descriptor table; the number of usable groups.
    uint32_t ReadGroupDescriptors();
    const extfs::Superblock& Super() const { return m_sb; }
    const extfs::ExtScanStats& Stats() const { return m_stats; }
    uint32_t UsableGroups() const { return m_usableGroups; }

    // Reads inode n (1 ... inodes count) of a group with a usable descriptor.
    bool ReadInode(uint32_t n, extfs::Inode* out);
    // Reads block b of the volume (block size bytes).
    bool ReadBlock(uint64_t block, uint8_t* buffer);
    // The data runs of an inode (extent tree or block map); *damaged
    // (when given) tells whether the walk had to leave part of it out.
    std::vector<extfs::Extent> DataMap(const extfs::Inode& inode, bool* damaged = nullptr);

    // Reads a found file's data in order into consume: its size in bytes,
    // at most, in parts of at most 1 MiB. Holes of a live file, and of a
    // deleted one whose extent tree survives whole, are zeros. complete
    // (when given) tells whether every byte came from the volume as the
    // file keeps it: false when a read failed (zeros stand for it), when a
    // deleted file's map is damaged or (a block map) no longer covers its
    // size, when the bitmap gave some of its blocks to another file (zeros
    // stand for them), or when the entry stands for no readable inode.
    // False when nothing could be read, consume asked to stop or the scan
    // was stopped.
    // After a scan, several threads may read found files at once when
    // ReadsFromSeveralThreads() says so (the source does).
    bool ReadFileData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume,
                      bool* complete = nullptr);
    bool ReadFileData(uint32_t ownId, int64_t size, const std::function<bool(const char*, size_t)>& consume,
                      bool* complete = nullptr);
    bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>* stop) override
    {
        return ReadFileData(rec, consume, complete);
    }
    bool ReadsFromSeveralThreads() const;
    // The inode a found entry of the last scan stands for; 0 when none.
    uint32_t InodeOfEntry(uint32_t ownId) const { return m_inodeOfId.value(ownId, 0); }

    // Feeds a found record's data into hash (the hashing during the scan and
    // of the type view); false when nothing could be read.
    bool HashFoundFile(const FoundFileRecord& rec, class FileHash& hash);

    // ---- SHA-256 of the walk's files made while the scan runs (ExtScanDigests.cpp) ----
    // Asked before a scan (with ReadsFromSeveralThreads() true; otherwise
    // nothing is made): the files the directory walk lists are digested on
    // `workers` threads of their own as they are found, HashFoundFile's
    // digest of each, read the same way and counted the same way. Files
    // found one after another, whose blocks mostly touch, are read in runs
    // of up to 1 MiB, each byte once.
    void DigestFilesDuringScan(int workers);
    // After the scan: the last files handed out; the workers go on.
    void FinishScanDigests();
    // The digest of rec (hexadecimal, or "unreadable" where HashFoundFile
    // fails), empty when none is made: rec is no file the walk listed, or
    // its size is not the one digested. Waits for the file's digest (made
    // on the calling thread when no worker has taken it yet). Several
    // threads may ask at once.
    QByteArray ScanDigestOf(const FoundFileRecord& rec) const;
    // Ends the workers (files no one asked for are left undigested).
    void EndScanDigests();

    ByteSource* Source() const { return m_source; }
    uint64_t VolumeStart() const { return m_volumeStart; }
    uint64_t VolumeBytes() const { return m_volumeBytes; }

    // ---- saved scans (ExtScanRestore.cpp) ----
    // The ext fields of a scan-information header record (2033 bytes).
    void FillScanInfoHeader(uint8_t* header) const;
    // The ext part of the file: the group records, one sector of unit x 512
    // bytes with the superblock state, no folder or NAS records. False when
    // out refused a write.
    bool WriteScanInfoPart(QIODevice& out, uint32_t unit);
    // Length of the ext part at the start of data (bounded by size).
    static bool ScanInfoPartBytes(const uint8_t* header, const uint8_t* data, size_t size, size_t* bytes);
    // Takes a saved ext scan back: the source found and opened again, the
    // superblock and group table re-read from it (the saved volume must be
    // the one found there), and which inode each saved entry stands for.
    savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in) override;
    // ---- end of saved scans ----

private:
    // Whether blocks are marked in use by the block bitmap of their group,
    // one bitmap block read at a time (none known: not in use).
    class BlockBitmapCursor {
    public:
        explicit BlockBitmapCursor(LinuxFileSys& fs) : m_fs(fs) {}
        bool InUse(uint64_t block);

    private:
        LinuxFileSys& m_fs;
        uint64_t m_group = UINT64_MAX;
        bool m_have = false;
        std::vector<uint8_t> m_bitmap;
    };

    struct DirWork {
        uint32_t inode;
        uint32_t ownId;
        bool deleted;
    };

    bool ReadVolume(uint64_t offset, void* buffer, size_t len);
    // Bytes of the source already read in one piece ([start, start +
    // bytes.size()) of the source), which a live file's read takes its
    // data from where they hold it.
    struct ReadRun {
        uint64_t start = 0;
        const uint8_t* bytes = nullptr;
        size_t size = 0;
    };
    // ReadFileData of the file of inode n (0: none); its data taken from
    // runs where they hold it.
    bool ReadInodeData(uint32_t n, int64_t size, const std::function<bool(const char*, size_t)>& consume,
                       bool* complete, const std::vector<ReadRun>* runs = nullptr);
    class ScanDigests;
    struct EndDigests {
        void operator()(ScanDigests* digests) const; // ends its workers
    };
    std::unique_ptr<ScanDigests, EndDigests> m_scanDigests;
    // The walk's thread: hands a listed file to the digest workers.
    void DigestListedFile(uint32_t ownId, uint32_t inode, int64_t size);
    // Source offset of a volume offset (counted from the file system's
    // origin) and the end of what ReadVolume reads there (0 when nothing).
    uint64_t SourceOffset(uint64_t offset) const { return m_volumeStart + m_origin + offset; }
    uint64_t SourceLimit() const { return m_origin > m_volumeBytes ? 0 : m_volumeStart + m_volumeBytes; }
    // The block bitmap of a group (block size bytes); false when the group
    // has none that can be read or it was never initialised.
    bool ReadBlockBitmap(uint32_t group, uint8_t* buffer);
    bool TrySuperblockAt(uint64_t offset, bool backupOnly);
    bool SearchSuperblock();
    size_t RunQuickScan(FoundSink& sink, bool allowSwitch);
    size_t RunDeepScan(FoundSink& sink);
    size_t RunSpecificFolder(const QString& path, FoundSink& sink);
    void WalkFrom(uint32_t inode, uint32_t ownId, bool deleted);
    void ListDirectory(const DirWork& dir);
    void ListEntries(const std::vector<extfs::DirEntry>& entries, const DirWork& dir);
    std::vector<extfs::DirEntry> ReadDirectoryEntries(uint32_t inodeNumber, const extfs::Inode& inode);
    uint32_t IdForInode(uint32_t inode);
    // The bytes the volume holds as the superblock describes it (a volume
    // cut short keeps its sizes: its reads past the cut fail).
    uint64_t VolumeLimit() const;
    // The size an inode is listed with: its own, unless the volume cannot
    // hold that (a damaged size), then the end of the last run of its map
    // that lies inside that many bytes.
    uint64_t ListedSize(const extfs::Inode& in);
    void SearchLostDirectories();
    // Deep scan of a volume whose inode tables are damaged in part
    // (ExtInodeSweep.cpp). The sweep reads the inodes the inode bitmaps mark
    // in use: those that read as never used are lost (their directories'
    // blocks may still name their children), the intact ones that the walk
    // did not reach are kept in *unreached.
    void SweepInodeTables(QSet<uint32_t>* lost, std::vector<uint32_t>* unreached);
    // The first blocks of the directories whose inodes are lost, found in
    // the blocks in use: each lists its entries in the folder that names
    // it (the root's at the scan root), else in a folder of its inode
    // number below its parent.
    void SearchDirectoriesOfLostInodes(const QSet<uint32_t>& lost);
    // Intact directories and files that no directory reached: directories
    // by their inode number below their parent (their ".."), files by their
    // inode number below "Lost Folders".
    void FileUnreachedInodes(const std::vector<uint32_t>& unreached);
    size_t Emit(FoundSink& sink);
    // Runs a scan with the filing this reader lends the found list: the
    // file-type view, the hashing during the scan and the signature check
    // of deleted photos at their first block.
    template <class Run> size_t WithFileFiling(FoundSink& sink, Run run);

    ByteSource* m_source = nullptr;
    uint64_t m_volumeStart = 0;   // of the volume on the source
    uint64_t m_volumeBytes = 0;
    uint64_t m_origin = 0;        // of the file system inside the volume (a moved backup)
    extfs::Superblock m_sb;
    bool m_superOk = false;
    uint64_t m_gdtBlock = 0;
    std::vector<extfs::GroupDesc> m_groups;
    std::vector<uint8_t> m_groupUsable;
    uint32_t m_usableGroups = 0;
    extfs::ExtScanStats m_stats;
    // Guards the counts of m_stats that reads of found files add to (and
    // the bad-read notice), for threads reading found files at once.
    std::mutex m_readFaultMutex;
    // Inode tables and the data of small files read ahead in blocks of
    // 64 KiB (the source never changes under a scan). One set for each
    // thread reading found files at once, as many as the found-list dump
    // has workers at most (a thread takes a set no other holds; with all
    // held it reads without one). A set's memory is taken when first used.
    static constexpr size_t kReadWindowSets = 8;
    std::vector<std::unique_ptr<SourceReadWindow>> m_inodeWindows; // 4 blocks each
    std::vector<std::unique_ptr<SourceReadWindow>> m_dataWindows;  // 16 blocks each
    void ResetReadWindows();

    FoundTreeBuilder m_tree;
    std::vector<DirWork> m_work;
    QSet<uint32_t> m_walkedDirs;               // directory inodes listed
    extfs::IdInodeMap m_inodeOfId;              // own id -> inode (0: no data)
    QHash<uint32_t, uint32_t> m_folderIdOfInode; // directory inode -> own id
    uint32_t m_nextId = 0;
    size_t m_listed = 0;

    // ==== remains of older file systems and carving (deep scan) ====
public:
    // What the deep scan found beside the volume's own files: MFT records
    // of an older NTFS volume and directory clusters of an older FAT volume
    // in unused blocks, and files carved from unused blocks by signature.
    struct RemainsStats {
        uint32_t ntfsRecords = 0;
        uint32_t fatCandidates = 0;
        uint32_t carvedFiles = 0;
        uint32_t carvedIndirectBlocks = 0; // block-map pointer blocks left out of carved files
    };
    const RemainsStats& Remains() const { return m_remains; }
    // The blocks of a file carved at firstBlock that hold its size bytes,
    // in file order. With extents: one run. On a block-mapped volume
    // (ext2/3) the way those allocate: twelve data blocks, then, when the
    // block after them is a plausible indirect block, the blocks it names,
    // then a double-indirect block after the last of those. *pointerBlocks
    // counts the indirect blocks met inside the contiguous span.
    std::vector<extfs::Extent> CarvedRuns(uint64_t firstBlock, uint64_t size, uint32_t* pointerBlocks = nullptr);
    // Whether a block holds block numbers as an indirect block does: a
    // nonzero first value, values up to the first 0 inside the volume, and
    // only zeros after it.
    bool IsBlockPointerBlock(uint64_t block);

private:
    void ClearRemains();
    // Deep scan, one unused block that is no directory: its sectors are
    // offered to the NTFS record and FAT directory searches.
    void NoteUnusedBlock(uint64_t block, const uint8_t* data);
    void NoteFreeRun(uint64_t first, uint64_t end);
    size_t SearchFatFolders(FoundSink& sink);
    size_t FileNtfsRemains(FoundSink& sink);
    void CarveUnusedBlocks();
    // Reads a carved file or a file of foreign remains; false when rec is
    // none of those (*handled false) or nothing could be read.
    bool ReadRemainsData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume,
                         bool* complete, bool* handled);
    bool ReadByteRun(uint64_t offset, uint64_t length, const std::function<bool(const char*, size_t)>& consume,
                     bool* whole);

    RemainsStats m_remains;
    std::unique_ptr<FatRemainsSearch> m_fatRemains;
    std::vector<uint64_t> m_ntfsRecordOffsets;        // volume-relative bytes
    uint32_t m_ntfsClusterBytes = 0;
    // The NTFS reader's files are read one at a time (its reader is not
    // made to be called from several threads at once).
    std::mutex m_ntfsRemainsMutex;
    std::vector<std::pair<uint64_t, uint64_t>> m_freeRuns; // [first, end) blocks searched as unused
    FoundFileFiling* m_filing = nullptr;              // set while a scan files into the found list
    // ==== end of remains and carving ====
};
