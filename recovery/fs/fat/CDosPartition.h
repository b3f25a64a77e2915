#pragma once
// The FAT12/16/32 scanner. A quick scan lists the volume from its boot sector
// and FAT (live and deleted entries, long names); a deep scan does not trust
// the boot sector: it derives the geometry from the subdirectory clusters it
// finds ("." followed by ".."), lists every directory cluster it meets and
// files folders whose parents are lost below "Lost Folders". After a scan the
// cluster routines serve the preview, the saving engine and the hashing.
#include "recovery/app/FileHash.h"
#include "recovery/fs/fat/FatFamilyReader.h"
#include "recovery/fs/fat/FatOnDisk.h"
#include "recovery/fs/fat/FatScanRestore.h"

#include <QHash>
#include <QObject>
#include <vector>

class CDosPartition : public FatFamilyReader {
    Q_OBJECT
public:
    CDosPartition();
    ~CDosPartition() override;

    // Resets the members of the previous scan (frees nothing the caller owns).
    void InitMembers() override;
    // The source (FatFamilyReader::InitScanSource): for FAT volumes of the
    // lost-partition search (kinds 3, 14 and 19) the scans take the geometry
    // the drive-list node recorded instead of a boot sector.
    void ClearScanData() override;

    // The whole-source sector scan of disks and regions without a file
    // system: carves into "Raw Data" of the found list (the file-type
    // database must be loaded). Returns the files carved.
    size_t StartSectorScan(const QString& volumeName, bool removable);

    // Volume access, valid after a scan (for the preview, saving and hashes).
    const fatfs::FatGeometry& Geometry() const { return m_geo; }
    uint8_t FatCopyInUse() const { return nFatCopyInUse; }
    bool DeepScanRan() const { return bDeepScan; }

    uint64_t ClusterToSector(uint64_t cluster) const override;
    // The clusters of a file: its chain, or a contiguous run covering size
    // when contiguous is set or there is no usable FAT.
    std::vector<uint32_t> GetFileClusterList(uint32_t first, int64_t size, bool contiguous);
    // The filing of the FAT reader: deleted photos are checked at the sector
    // of their first cluster, files are hashed through HashFoundFile.
    FoundFileFilingSetup FileFilingSetup() override;

    // ---- where a found file's data begin (hashing and saving of carved
    // files, camera movies and embedded previews) ----
    // The block source of the scan and the first block of rec's data on it:
    // a file of the whole-source sector scan at its sector, a file of this
    // volume at its first cluster's sector (plus the record's sector
    // offset). False for records of other structures.
    bool FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock) override;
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

    ClusterLayout Layout() const override;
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
    bool NextInFat(uint32_t cluster, uint32_t* next) const override;
    bool EndsChainCleanly(uint32_t value) const override;
    // Deleted files and files found by their signatures are read as runs
    // from their first cluster.
    bool ReadOwnEntry(const FoundEntry& entry, const DataConsumer& consume) override;
    // A file carved by the whole-source sector scan as its run of sectors,
    // carved movies as FatFamilyReader says.
    bool HashByPlacement(const FoundFileRecord& rec, FileHash& hash, bool* fed) override;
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
    // The quick scan lists the volume from its boot sector (or the geometry
    // a lost-partition search recorded); the deep scan derives the geometry
    // from the directory clusters it finds (FatDeepScan.cpp); a chosen
    // folder is looked for from the root, else among the directory
    // clusters.
    size_t RunQuickScan(FoundSink& sink) override;
    size_t RunDeepScan(FoundSink& sink) override;
    size_t RunSpecificFolder(const QString& path, FoundSink& sink) override;
    size_t RunFinalPhase(FoundSink& sink);
    // Deep scan: files found by their signatures at the start of free
    // clusters go to "Raw Data" of the found list (when the file-type
    // database is loaded and the found list has a root).
    void CarveUnusedClusters();
    // Deep scan: MFT records of an older NTFS volume in a free cluster are
    // kept by their offsets and handed to the NTFS reader's handler
    // (NtfsRemainsHook.h) after the listing.
    void NoteNtfsRecords(uint32_t cluster, const uint8_t* data, size_t len);
    FatDirOptions DirOptions() const;

    fatfs::FatGeometry m_geo;
    std::vector<uint8_t> pUsedClusterMap;
    std::vector<DirWork> m_deletedFolders;
    std::vector<DirWork> m_work;                      // folders still to list
    QHash<uint32_t, uint32_t> m_dotDotOfFolder;       // own id -> ".." cluster
    QHash<uint32_t, uint32_t> m_placeholderByCluster; // lost parent cluster -> placeholder id
    fatfs::RestoredFatScan m_restored;
};
