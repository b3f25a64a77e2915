#pragma once
// The FAT12/16/32 scanner. A quick scan lists the volume from its boot sector
// and FAT (live and deleted entries, long names); a deep scan does not trust
// the boot sector: it derives the geometry from the subdirectory clusters it
// finds ("." followed by ".."), lists every directory cluster it meets and
// files folders whose parents are lost below "Lost Folders". After a scan the
// cluster routines serve the preview, the saving engine and the hashing.
#include "recovery/app/FileHash.h"
#include "recovery/fs/fat/FatDriveSetup.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/fat/FatOnDisk.h"
#include "recovery/fs/fat/FatScanStats.h"
#include "recovery/fs/fat/FatScanRestore.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/fs/shared/FileSystemReader.h"

#include <QObject>
#include <QHash>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class ByteSource;
struct FoundFileRecord;

class CDosPartition : public FileSystemReader {
    Q_OBJECT
public:
    CDosPartition();
    ~CDosPartition() override;

    // Resets the members of the previous scan (frees nothing the caller owns).
    void InitMembers() override;
    // Takes the source of the next scan: the volume at volumeStart bytes on the
    // source, volumeBytes long (0: to the end of the source). The source stays
    // owned by the caller and must outlive the scanner's use of it.
    bool InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes);
    // Takes the source from a drive-list node (gApp.pSelectedDrive): opens
    // its file or disk read-only (the scanner keeps it), places the volume,
    // and for FAT volumes of the lost-partition search (kinds 3, 14, 19)
    // takes their recorded geometry instead of a boot sector.
    bool InitScanSource(const DriveNode* node);
    const fatfs::FatDriveSetup& DriveSetup() const { return m_drive; }
    void ClearScanData() override;

    // The two scans. They file what they find into the sink and return the
    // number of entries filed. A quick scan that cannot use the boot sector or
    // finds nothing switches to the deep scan by itself.
    size_t StartQuickScan(FoundSink& sink) override;
    size_t StartDeepScan(FoundSink& sink) override;
    // A chosen folder of the volume and everything below it ("DCIM/100CAM";
    // separators '/' or '\\', names compared without regard to case, live
    // folders only). The folder is filed below the scan root with its
    // contents, live and deleted. Returns the entries filed; 0 when the boot
    // sector cannot be used or the path does not resolve. An absolute path
    // on the mounted volume being scanned ("/media/card/DCIM/100CAM") is
    // first turned into its path inside the volume through the mount table.
    size_t ScanSpecificFolder(const QString& path, FoundSink& sink);
    // The mount table that chosen folders are looked up in (the live one
    // unless replaced).
    void SetMountTable(fatfs::MountTableFn mounts) { m_mountTable = std::move(mounts); }
    // The whole-source sector scan of disks and regions without a file
    // system: carves into "Raw Data" of the found list (the file-type
    // database must be loaded). Returns the files carved.
    size_t StartSectorScan(const QString& volumeName, bool removable);

    // Volume access, valid after a scan (for the preview, saving and hashes).
    const fatfs::FatGeometry& Geometry() const { return m_geo; }
    // Bytes of the volume placed by InitScanSource (0 before).
    uint64_t VolumeBytes() const { return m_volumeBytes; }
    uint8_t FatCopyInUse() const { return nFatCopyInUse; }
    bool HasUsableFat() const { return nFatCopyInUse < 2; }
    bool DeepScanRan() const { return bDeepScan; }
    uint32_t CarvedFiles() const { return m_carvedFiles; }
    const fatfs::FatScanStats& Stats() const { return m_stats; }

    uint64_t ClusterToSector(uint64_t cluster) const;
    // The chain from first; with limitBySize it ends when size is used up.
    // Without a usable FAT the first cluster alone.
    std::vector<uint32_t> GetClusterChain(uint32_t first, bool limitBySize, int64_t size);
    // The clusters of a file: its chain, or a contiguous run covering size
    // when contiguous is set or there is no usable FAT.
    std::vector<uint32_t> GetFileClusterList(uint32_t first, int64_t size, bool contiguous);
    bool ReadCluster(uint64_t cluster, uint32_t sectorOffset, void* buffer, uint32_t sectorCount);
    bool ReadVolumeSectors(uint64_t sector, uint32_t count, void* buffer);
    // Feeds a found file's data to consume in order. False when part of the
    // data could not be read or lies outside the volume (the fed bytes are
    // then incomplete), or consume asked to stop.
    bool ReadFileForHash(const FoundEntry& entry, const std::function<bool(const char*, size_t)>& consume);
    // Feeds a found record of this scan into hash, the way it was found: a
    // file carved by the whole-source sector scan as its run of sectors; a
    // carved movie of a recognised camera model on a removable volume of
    // source family 2 to 4 by its header and media-data atoms; anything
    // else as the entry above. False only when nothing could be fed.
    bool ReadFileForHash(const FoundFileRecord& rec, FileHash& hash);
    // The reads of the preview: ReadFileForHash above; complete tells whether every part was fed.
    bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>* stop) override;

    // ---- where a found file's data begin (hashing and saving of carved
    // files, camera movies and embedded previews) ----
    // The block source of the scan and the first block of rec's data on it:
    // a file of the whole-source sector scan at its sector, a file of this
    // volume at its first cluster's sector (plus the record's sector
    // offset). False for records of other structures.
    bool FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock);
    // ---- end of where a found file's data begin ----

    // Takes back a saved scan from the header record of its
    // scan-information file (len bytes; in.env alone is read): the volume
    // geometry, the source (looked for again; on a disk found under another
    // number the record's drive number byte is rewritten) and, when the
    // source is present, the FAT copy in use read from it. Refused when the
    // record is too short or its geometry impossible (nothing taken);
    // Missing when the source is missing (the geometry is taken, the hint
    // sent). The reader keeps the source it opened again (HasSource).
    savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in) override;
    const fatfs::RestoredFatScan& Restored() const { return m_restored; }
    bool HasSource() const { return m_source != nullptr; }
    // The byte source the scan reads and the volume's first byte on it.
    ByteSource* Source() const { return m_source; }
    uint64_t VolumeStart() const { return m_volumeStart; }

    // ---- Reads for the saving engine ----
    // The deep scan of this source is the whole-source sector scan (disks,
    // disk images, RAW regions): its found files are placed by their first
    // sector of the source, in sectors of SourceSectorBytes.
    bool WholeSourceScan() const { return m_drive.sectorScanForDeep; }
    uint32_t SourceSectorBytes() const { return 512u * (m_drive.unit ? m_drive.unit : 1); }
    // Reads count sectors of SourceSectorBytes from sector on (counted from
    // the volume start); false (zeros) when they cannot all be read or lie
    // outside the volume.
    bool ReadSourceSectors(uint64_t sector, uint32_t count, void* buffer);
    // ---- end of reads for the saving engine ----

    // Pure helpers of the deep scan, public for tests.
    struct DirectoryPairRecord { uint32_t sector; uint32_t cluster; uint32_t estimate; };
    static uint32_t EstimateSectorsPerCluster(std::vector<DirectoryPairRecord>& records);
    // Data-area start and sectors per cluster voted by the records; false when
    // no candidate holds.
    static bool VoteDataStart(std::vector<DirectoryPairRecord>& records, uint32_t unit, uint64_t* dataStart, uint32_t* sectorsPerCluster);

private:
    struct DirWork {
        uint32_t ownId;
        uint32_t cluster;
        bool deleted;      // entries below count as deleted
        bool contiguous;   // read without the FAT
    };

    void SetPhase(int number, int code);
    // Counts a failed read of the deep scan; may ask whether to go on.
    bool TestBootSector(uint64_t sector, fatfs::FatGeometry* geo);
    // The recorded geometry of kinds 3, 14 and 19, with the FAT if usable.
    bool ApplyPresetGeometry();
    bool LoadFat();
    bool ReadFatCopy(uint32_t copy, std::vector<uint8_t>& out);
    bool OpenFatVolume();
    void BuildUsedClusterMap();
    bool IsClusterUsed(uint32_t cluster) const;
    uint32_t FatNext(uint32_t cluster) const;
    std::vector<uint8_t> ReadDirectory(uint32_t first, bool contiguous, bool* readError);
    void ListRootFat16();
    void ListRootFat32(uint32_t rootCluster);
    // Finds the live folder a path names, from the root down.
    // Lists the directory clusters the lost-partition search recorded.
    void ListFoundDirClusters();
    size_t ListSpecificFolder(const std::vector<FatDirItem>& chain, FoundSink& sink);
    void ListFolder(const DirWork& dir);
    // A deleted folder whose first sector lost its dot pair: its entries are
    // taken from the first sector of its first cluster that holds one.
    void ListFolderWithoutDotPair(const DirWork& dir);
    // A listed file's first cluster counts as used (deleted files, and every
    // file when there is no FAT), so carving does not find it again.
    void MarkListedCluster(uint32_t cluster);
    // A cluster full of plausible entries without a dot pair: a later
    // cluster of a directory whose chain is lost.
    bool IsBrokenDirectoryCluster(const uint8_t* data, size_t len) const;
    // Files "Broken<c>" below the scan root and the files its entries name.
    void FileBrokenCluster(uint32_t cluster, const uint8_t* data, size_t len);
    // The quick scan of volumes found by the lost-partition search: clear
    // clusters are searched for broken directories only.
    void ScanBrokenClusters();
    // The free-cluster state of a directory cluster by the FAT: a folder
    // found in a free cluster is deleted.
    bool IsFreeInFat(uint32_t cluster) const;
    // Degenerate geometry of a volume whose geometry could not be found:
    // one sector per cluster from sector 2 on, no FAT.
    bool UseFallbackGeometry();
    // The placeholder folder "Folder p" below "Lost Folders" of a lost parent
    // cluster, one per cluster.
    uint32_t LostParentPlaceholder(uint32_t cluster);
    // Files the folders from the root to the chosen one (its ancestors first).
    bool ResolveFolderPath(const QString& path, std::vector<FatDirItem>* chain);
    // Tells the result page that the quick scan becomes a deep scan.
    void RunWorkStack();
    void ListItems(const std::vector<FatDirItem>& items, uint32_t parentId, bool parentDeleted, uint32_t dirCluster);
    void AddDeletedFiles();
    uint32_t SearchDeletedFirstCluster(const FatDirItem& item, uint32_t dirCluster);
    FoundEntry MakeEntry(const FatDirItem& item, uint32_t parentId, bool deleted) const;
    bool SearchCriticalInfo();
    bool DeriveGeometry(std::vector<DirectoryPairRecord>& records);
    void ScanDirectoryClusters(bool unusedOnly);
    bool FindRootRegionFat16(uint64_t* start, uint32_t* sectors);
    size_t RunFinalPhase(FoundSink& sink);
    // Deep scan: files found by their signatures at the start of free
    // clusters go to "Raw Data" of the found list (when the file-type
    // database is loaded and the found list has a root).
    void CarveUnusedClusters();
    // Deep scan: MFT records of an older NTFS volume in a free cluster are
    // kept by their offsets and handed to the NTFS reader's handler
    // (NtfsRemainsHook.h) after the listing.
    void NoteNtfsRecords(uint32_t cluster, const uint8_t* data, size_t len);
    // Not after a stop of this scan.
    size_t FileNtfsRemains(FoundSink& sink, bool stopped);
    FatDirOptions DirOptions() const;

    ByteSource* m_source = nullptr;
    std::unique_ptr<ByteSource> m_ownedSource;   // opened from a drive-list node
    fatfs::FatDriveSetup m_drive;
    uint64_t m_volumeStart = 0;   // bytes
    uint64_t m_volumeBytes = 0;
    uint64_t m_dirBudget = 0;     // directory bytes the scan may still read
    uint32_t m_carvedFiles = 0;
    fatfs::FatGeometry m_geo;
    uint8_t nFatCopyInUse = 2;    // 0 first copy, 1 second, 2 no usable FAT
    uint8_t bDeepScan = 0;
    uint32_t nNextOwnId = 2;
    std::vector<uint8_t> pFatTable;
    std::vector<uint8_t> pUsedClusterMap;
    fatfs::FatScanStats m_stats;

    FoundTreeBuilder m_tree;
    QHash<uint32_t, uint32_t> hashFolderByCluster;        // first cluster -> own id (live or listed)
    QHash<uint32_t, uint32_t> hashDeletedFolderByCluster; // first cluster -> own id, not listed yet
    std::vector<DirWork> m_deletedFolders;
    std::vector<DirWork> m_work;                          // folders still to list
    // Deep scan: folder entries met in listings name the folders found by
    // their clusters (first cluster -> entry).
    QHash<uint32_t, FoundEntry> m_folderNames;
    QHash<uint32_t, uint32_t> m_dotDotOfFolder;           // own id -> ".." cluster
    QHash<uint32_t, uint32_t> m_candidateFolders;         // own id -> cluster, folders found by their clusters
    QHash<uint32_t, uint32_t> m_placeholderByCluster;     // lost parent cluster -> placeholder id
    bool m_fallbackGeometry = false;
    static constexpr size_t kMaxNtfsRemainsRecords = 1u << 20;
    std::vector<uint64_t> m_ntfsRecordOffsets;            // volume-relative bytes
    uint32_t m_ntfsClusterBytes = 0;
    FoundFileFiling* m_filing = nullptr;          // set while a scan files into the found list                      // of the older NTFS volume, when its records tell
    std::mutex mtxSignature;
    fatfs::MountTableFn m_mountTable = fatfs::LiveMountTable();
    fatfs::RestoredFatScan m_restored;
};

namespace fatfs {

// The filing set-up of the FAT reader: deleted photos are checked at the
// sector of their first cluster, files are hashed through ReadFileForHash.
FoundFileFilingSetup FatFileFiling(CDosPartition& scanner);

} // namespace fatfs
