#pragma once
// What the two readers of the FAT family share: CDosPartition (FAT12/16/32)
// and CexFAT (exFAT) read a volume of clusters through a FAT, list their
// directories into one found tree, and keep the same state of a scan. This
// class holds that core: the source and the volume's window, the FAT held in
// memory and the cluster reads through it, the reads of a found file's data
// (for the preview, the hashes and the saving engine), the filing of folders
// met by a listing, the NTFS remains met in free clusters and the filing of
// the found tree. Each reader gives its geometry (ClusterLayout,
// ClusterToSector), how it walks its FAT (NextInFat, EndsChainCleanly) and
// how it reads its own files (ReadOwnEntry, HashByPlacement).
#include "recovery/fs/fat/FatDriveSetup.h"
#include "recovery/fs/fat/FatScanStats.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/FileSystemReader.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/SignatureDispatch.h"

#include <QHash>
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

class ByteSource;
class FileHash;
class RawDataFiler;
struct DriveNode;
struct FoundFileRecord;

class FatFamilyReader : public FileSystemReader {
public:
    // fsCode: the found-record code of the reader's own files; carving: the
    // reader the carving and the filing name.
    FatFamilyReader(FoundFsCode fsCode, CarvingReader carving);

    // ---- The source ----
    // Takes the source of the next scan: the volume at volumeStart bytes on
    // the source, volumeBytes long (0: to the end of the source). The source
    // stays owned by the caller and must outlive the reader's use of it.
    bool InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes);
    // Takes the source from a drive-list node (gApp.pSelectedDrive): opens
    // its file or disk read-only (the reader keeps it) and places the volume
    // (and what the node records of it: FatDriveSetup).
    bool InitScanSource(const DriveNode* node);
    const fatfs::FatDriveSetup& DriveSetup() const { return m_drive; }
    bool HasSource() const { return m_source != nullptr; }
    // The byte source the scan reads and the volume's first byte on it.
    ByteSource* Source() const { return m_source; }
    uint64_t VolumeStart() const { return m_volumeStart; }
    // Bytes of the volume placed by InitScanSource (0 before).
    uint64_t VolumeBytes() const { return m_volumeBytes; }
    // The mount table that chosen folders are looked up in (the live one
    // unless replaced).
    void SetMountTable(fatfs::MountTableFn mounts) { m_mountTable = std::move(mounts); }

    // ---- The scans ----
    // The quick and the deep scan file what they find into the sink and
    // return the number of entries filed; a quick scan that cannot use the
    // volume's structures or finds nothing goes on as a deep scan by itself.
    // Each scan lends the reader's filing (FileFilingSetup) to the found
    // list while it runs.
    size_t StartQuickScan(FoundSink& sink) final;
    size_t StartDeepScan(FoundSink& sink) final;
    // A chosen folder of the volume and everything below it ("DCIM/100CAM";
    // separators '/' or '\\', names compared without regard to case, live
    // folders only), filed below the scan root with its contents, live and
    // deleted. Returns the entries filed; 0 when the volume's structures
    // cannot be used or the path does not resolve. An absolute path on the
    // mounted volume being scanned ("/media/card/DCIM/100CAM") is first
    // turned into its path inside the volume through the mount table.
    size_t ScanSpecificFolder(const QString& path, FoundSink& sink);

    bool HasUsableFat() const { return nFatCopyInUse < 2; }
    uint32_t CarvedFiles() const { return m_carvedFiles; }
    const fatfs::FatScanStats& Stats() const { return m_stats; }

    // ---- Volume access, valid after a scan (the preview, saving, hashes) ----
    virtual uint64_t ClusterToSector(uint64_t cluster) const = 0;
    // Reads count sectors of the volume's sector size; false (zeros) when
    // they cannot all be read or lie outside the volume.
    bool ReadVolumeSectors(uint64_t sector, uint32_t count, void* buffer);
    // Sectors of a cluster; false (zeros) for a cluster outside the volume
    // or before the geometry is known.
    bool ReadCluster(uint64_t cluster, uint32_t sectorOffset, void* buffer, uint32_t sectorCount);
    // The chain from first; with limitBySize it ends when size is used up.
    // Without a usable FAT the first cluster alone.
    std::vector<uint32_t> GetClusterChain(uint32_t first, bool limitBySize, int64_t size);
    // The run of consecutive clusters from first that covers size bytes.
    std::vector<uint32_t> GetContiguousClusterList(uint32_t first, int64_t size);

    // ---- Reads of a found file's data ----
    // Feeds a found file's data to consume in order. False when part of the
    // data could not be read or lies outside the volume (the fed bytes are
    // then incomplete), or consume asked to stop.
    bool ReadFoundEntry(const FoundEntry& entry, const DataConsumer& consume);
    // The reads of the preview, the hashes and the saving engine:
    // ReadFoundEntry above; unreadable parts are left out and complete tells
    // whether every part was fed.
    bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>* stop) final;
    // Feeds a found record of this scan into hash the way it was found (see
    // HashByPlacement), anything else through ReadFoundFile with unreadable
    // parts as zeros. False only when nothing could be fed.
    bool HashFoundFile(const FoundFileRecord& rec, FileHash& hash);
    // The block source of the volume and the first block of rec's data on
    // it (hashing and saving of carved files, camera movies and embedded
    // previews). False for records of other structures.
    virtual bool FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock) = 0;
    // The filing the reader lends the found list during a scan (signature
    // check of deleted photos, file-type view, hashing during the scan).
    virtual FoundFileFilingSetup FileFilingSetup() = 0;

protected:
    // The scans of the reader, run while its filing is lent.
    virtual size_t RunQuickScan(FoundSink& sink) = 0;
    virtual size_t RunDeepScan(FoundSink& sink) = 0;
    virtual size_t RunSpecificFolder(const QString& path, FoundSink& sink) = 0;
    // A quick scan that filed nothing and was not stopped goes on as a deep
    // scan: true once the reader is reset and the switch announced.
    bool SwitchesToDeepScan(size_t filed);

    // The part of the geometry the shared reads need.
    struct ClusterLayout {
        uint32_t bytesPerSector = 512;
        uint32_t sectorsPerCluster = 0;
        uint32_t maxCluster = 0;
        bool placed = false; // clusters can be read
        uint64_t ClusterBytes() const { return uint64_t(sectorsPerCluster) * bytesPerSector; }
    };
    virtual ClusterLayout Layout() const = 0;
    // The volume's sector size (512 before it is known).
    uint32_t SectorBytes() const;
    // The entry after cluster in the FAT held in memory; false when the
    // table ends before it (the chain ends there, not counted as cut).
    virtual bool NextInFat(uint32_t cluster, uint32_t* next) const = 0;
    // A value outside the clusters that ends a chain without cutting it.
    virtual bool EndsChainCleanly(uint32_t value) const = 0;
    // A file of the reader's own listing (not of NTFS remains), called with
    // the signature lock held and a size above zero.
    virtual bool ReadOwnEntry(const FoundEntry& entry, const DataConsumer& consume) = 0;
    // Records hashed other than by their entry (carved movies, files of the
    // whole-source scan); true when it took the record, *fed its result.
    virtual bool HashByPlacement(const FoundFileRecord& rec, FileHash& hash, bool* fed) = 0;

    // Feeds size bytes of clusters, read whole, a cluster that fails again
    // sector by sector (what fails stays zeros). With tailCounts a sector
    // past the file's end that fails makes the read incomplete too.
    bool FeedClusters(const std::vector<uint32_t>& clusters, int64_t size, const DataConsumer& consume,
                      bool tailCounts);
    // A carved movie whose pieces were joined: its header piece from its
    // first cluster, then the piece the join found (in 512-byte units of the
    // volume, as the carving recorded them).
    bool HashJoinedMovie(const FoundFileRecord& rec, FileHash& hash);
    // A carved movie of a recognised camera model on a removable volume of
    // source family 2 to 4: by its header and media-data atoms from where
    // FoundDataStart places it. False when it is not such a record.
    bool HashCameraMovie(const FoundFileRecord& rec, FileHash& hash, bool* fed);
    // Points source at the volume's blocks of unit x 512 bytes.
    void LendVolumeBlocks(CameraMovieSource* source, uint32_t unit) const;
    // The filing set-up every reader of the family gives (reader, code,
    // source, hashing); the reader adds its sizes and photo offsets.
    FoundFileFilingSetup FamilyFilingSetup();

    // Resets what every scan starts without (InitMembers).
    void ResetScanState();
    // Drops the FAT and the found tree of the last scan (ClearScanData).
    void ClearSharedScanData();

    // Files a folder entry met in a listing: a live one (unless its cluster
    // is placed already) gets its id and goes on the work stack; a deleted
    // one waits in deletedFolders for the filing of deleted folders. False
    // when it was passed over (a cycle, or a folder already placed).
    template <class DirWork>
    bool FileListedFolder(FoundEntry& entry, uint32_t cluster, bool deleted, DirWork work,
                          std::vector<DirWork>& deletedFolders, std::vector<DirWork>& stack);

    // The degenerate geometry of a deep scan is in use: no FAT.
    void TakeFallbackGeometry();
    // A directory cluster found by a cluster pass becomes a folder (named and
    // placed by the final phase); returns its id.
    uint32_t AddCandidateFolder(uint32_t cluster);
    // Each directory cluster a pass found that no listing placed since
    // becomes a folder (AddCandidateFolder); listOne(cluster, id) lists it.
    template <class ListOne> void ListCandidateFolders(const std::vector<uint32_t>& candidates, ListOne listOne);
    // Reads the sectors of a run of clusters from firstCluster on for a
    // cluster pass: a failed read leaves zeros (nothing stale is parsed) and
    // counts as a bad read, which may stop the scan. False when the scan
    // stops.
    bool ReadPassBlock(uint64_t firstCluster, uint32_t sectors, std::vector<uint8_t>& block);

    // Files the found tree into the sink: only files of the chosen extensions
    // (and the folders leading to them) when some data categories alone are
    // searched. The tree is empty afterwards.
    size_t EmitFoundTree(FoundSink& sink);
    // Offers the first sector of a free cluster to the carving (a carved file
    // then begins where its cluster begins, which its record, a cluster
    // number, says exactly); a file carved there moves *next past its
    // clusters.
    void CarveClusterSector(SignatureCarver& carver, RawDataFiler& filer, const uint8_t* sector, uint32_t cluster,
                            uint64_t* next);
    // Hands the MFT records of an older NTFS volume met in free clusters to
    // the NTFS reader's handler (none when skip is set).
    size_t FileNtfsRemains(FoundSink& sink, bool skip);

    // Lends the scan's filing to the passes that file records themselves
    // (the carving) for the life of one scan entry point; nested entry points
    // give the outer one back.
    class ScanFiling {
    public:
        ScanFiling(FatFamilyReader& reader, FoundSink& sink);
        ~ScanFiling();
        ScanFiling(const ScanFiling&) = delete;
        ScanFiling& operator=(const ScanFiling&) = delete;

    private:
        FatFamilyReader& m_reader;
        FoundFileFiling m_filing;
        FoundFileFiling* const m_outer;
    };

    const FoundFsCode m_fsCode;
    const CarvingReader m_carvingReader;

    ByteSource* m_source = nullptr;
    std::unique_ptr<ByteSource> m_ownedSource; // opened from a drive-list node
    fatfs::FatDriveSetup m_drive;
    uint64_t m_volumeStart = 0; // bytes
    uint64_t m_volumeBytes = 0;
    uint64_t m_dirBudget = 0; // directory bytes the scan may still read
    uint32_t m_carvedFiles = 0;
    uint8_t nFatCopyInUse = 2; // FAT: 0 first copy, 1 second; 2 no usable FAT
    uint8_t bDeepScan = 0;
    uint32_t nNextOwnId = 2;
    std::vector<uint8_t> pFatTable; // the FAT held in memory
    fatfs::FatScanStats m_stats;

    FoundTreeBuilder m_tree;
    QHash<uint32_t, uint32_t> hashFolderByCluster;        // first cluster -> own id (live or listed)
    QHash<uint32_t, uint32_t> hashDeletedFolderByCluster; // first cluster -> own id, not listed yet
    // Folder entries met in listings name the folders found by their
    // clusters (first cluster -> entry).
    QHash<uint32_t, FoundEntry> m_folderNames;
    QHash<uint32_t, uint32_t> m_candidateFolders; // own id -> cluster, folders found by their clusters
    // Deep scan without a geometry of the volume's own: one sector per
    // cluster, no FAT.
    bool m_fallbackGeometry = false;
    static constexpr size_t kMaxNtfsRemainsRecords = 1u << 20;
    std::vector<uint64_t> m_ntfsRecordOffsets; // volume-relative bytes
    uint32_t m_ntfsClusterBytes = 0;           // of the older NTFS volume, when its records tell
    FoundFileFiling* m_filing = nullptr;       // set while a scan files into the found list
    std::mutex mtxSignature;
    fatfs::MountTableFn m_mountTable = fatfs::LiveMountTable();
};

template <class ListOne>
void FatFamilyReader::ListCandidateFolders(const std::vector<uint32_t>& candidates, ListOne listOne)
{
    for (uint32_t cluster : candidates) {
        if (StopRequested())
            break;
        if (hashFolderByCluster.contains(cluster))
            continue;
        listOne(cluster, AddCandidateFolder(cluster));
    }
}

template <class DirWork>
bool FatFamilyReader::FileListedFolder(FoundEntry& entry, uint32_t cluster, bool deleted, DirWork work,
                                       std::vector<DirWork>& deletedFolders, std::vector<DirWork>& stack)
{
    if (!deleted) {
        if (hashFolderByCluster.contains(cluster)) {
            ++m_stats.foldersRepeated;
            return false;
        }
        entry.ownId = nNextOwnId++;
        hashFolderByCluster.insert(cluster, entry.ownId);
        hashDeletedFolderByCluster.remove(cluster);
        m_tree.AddFolder(entry);
        deletedFolders.erase(std::remove_if(deletedFolders.begin(), deletedFolders.end(),
                                            [cluster](const DirWork& w) { return w.cluster == cluster; }),
                             deletedFolders.end());
        work.ownId = entry.ownId;
        stack.push_back(work);
        return true;
    }
    if (hashFolderByCluster.contains(cluster) || hashDeletedFolderByCluster.contains(cluster)) {
        ++m_stats.foldersRepeated;
        return false;
    }
    entry.ownId = nNextOwnId++;
    hashDeletedFolderByCluster.insert(cluster, entry.ownId);
    m_folderNames.insert(cluster, entry);
    work.ownId = entry.ownId;
    deletedFolders.push_back(work);
    return true;
}
