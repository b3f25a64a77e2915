#pragma once
// The exFAT scanner. A quick scan lists the volume from its boot region (main
// or backup, checked by their checksums), FAT and directory entry sets, live
// and deleted; a deep scan also reads the clusters that the allocation bitmap
// marks free for lost directory clusters (filed below "Lost Folders"), MFT
// records of an older NTFS volume and directories of an older FAT volume,
// then carves the free clusters that no listed file takes. Without a usable
// boot region the deep scan walks the volume as 512-byte clusters. Sector
// and cluster arithmetic is 64-bit throughout.
#include "recovery/app/FileHash.h"
#include "recovery/fs/fat/ExFatOnDisk.h"
#include "recovery/fs/fat/FatDriveSetup.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/fat/FatScanRestore.h"
#include "recovery/fs/fat/FatScanStats.h"
#include "recovery/fs/shared/FileSystemReader.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class ByteSource;
class FoundFileFiling;
struct FoundFileFilingSetup;
struct FoundFileRecord;

class CexFAT : public FileSystemReader {
    Q_OBJECT
public:
    CexFAT();
    ~CexFAT() override;

    void InitMembers() override;
    bool InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes);
    // Takes the source from a drive-list node (gApp.pSelectedDrive): opens
    // its file or disk read-only (the scanner keeps it) and places the volume.
    bool InitScanSource(const DriveNode* node);
    const fatfs::FatDriveSetup& DriveSetup() const { return m_drive; }
    void ClearScanData() override;

    size_t StartQuickScan(FoundSink& sink) override;
    size_t StartDeepScan(FoundSink& sink) override;
    // A chosen folder of the volume and everything below it ("DCIM/100CAM";
    // separators '/' or '\\', names compared without regard to case, live
    // folders only), filed below the scan root. Returns the entries filed; 0
    // when the boot region cannot be used or the path does not resolve. An
    // absolute path on the mounted volume being scanned is first turned into
    // its path inside the volume through the mount table.
    size_t ScanSpecificFolder(const QString& path, FoundSink& sink);
    void SetMountTable(fatfs::MountTableFn mounts) { m_mountTable = std::move(mounts); }

    const fatfs::ExFatGeometry& Geometry() const { return m_geo; }
    // Deep scan without a usable boot region: the clusters are the volume's
    // 512-byte sectors (cluster 2 at sector 0) and there is no FAT.
    bool FallbackGeometry() const { return m_fallbackGeometry; }
    // MFT records of an older NTFS volume met in free clusters (volume-
    // relative byte offsets), and the cluster size their records gave.
    const std::vector<uint64_t>& NtfsRecordOffsets() const { return m_ntfsRecordOffsets; }
    uint32_t NtfsClusterBytes() const { return m_ntfsClusterBytes; }
    // The filing this reader lends the found list (signature check of
    // deleted photos, file-type view, hashing during the scan).
    FoundFileFilingSetup FileFilingSetup();
    bool HasUsableFat() const { return nFatCopyInUse < 2; }
    bool UsedBackupBootSector() const { return m_usedBackup; }
    uint32_t CarvedFiles() const { return m_carvedFiles; }
    const fatfs::FatScanStats& Stats() const { return m_stats; }
    const fatfs::ExFatRootInfo& RootInfo() const { return m_rootInfo; }
    // Deep scan: directory clusters of an older FAT volume met in free
    // clusters (filed below "FAT Folders").
    size_t FatRemainsCandidates() const { return m_fatRemains ? m_fatRemains->Candidates().size() : 0; }

    // Boot region: main, else backup. False when neither is usable.
    bool OpenVolumeStructures();
    uint64_t ClusterToSector(uint32_t cluster) const { return m_geo.ClusterToSector(cluster); }
    std::vector<uint32_t> GetClusterChain(uint32_t first, bool limitBySize, int64_t size);
    std::vector<uint32_t> GetContiguousClusterList(uint32_t first, int64_t size);
    bool ReadCluster(uint32_t cluster, uint32_t sectorOffset, void* buffer, uint32_t sectorCount);
    bool ReadVolumeSectors(uint64_t sector, uint32_t count, void* buffer);
    // Feeds a found file's data to consume in order; false when part of it
    // could not be read, lies outside the volume, or consume asked to stop.
    bool HashFileData(const FoundEntry& entry, const std::function<bool(const char*, size_t)>& consume);
    // Feeds a found record of this scan into hash: a carved movie of a
    // recognised camera model on a removable volume of source family 2 to
    // 4 by its header and media-data atoms, anything else as the entry
    // above. False only when nothing could be fed.
    bool HashFileData(const FoundFileRecord& rec, FileHash& hash);
    // The reads of the preview: HashFileData above; complete tells whether every part was fed.
    bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>* stop) override;

    // ---- where a found file's data begin (hashing and saving of camera
    // movies and embedded previews) ----
    // The block source of the volume and the first block of rec's data on
    // it: a record of FAT remains by its cluster size, location and base; a
    // file of this volume at its first cluster's sector (plus the record's
    // sector offset). False for records of other structures.
    bool FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock);
    // ---- end of where a found file's data begin ----

    // Takes back a saved scan from the header record of its
    // scan-information file: the geometry, the source (looked for again;
    // the record's drive number byte follows a disk found under another
    // number) and, when the source is present, its FAT. Refused when the
    // record is too short or its geometry impossible (nothing taken);
    // Missing when the source is missing. The reader keeps the source it
    // opened again (HasSource).
    savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in) override;
    const fatfs::RestoredExFatScan& Restored() const { return m_restored; }
    bool HasSource() const { return m_source != nullptr; }
    // ---- The source, for the saving engine's hand-over of NTFS remains ----
    ByteSource* Source() const { return m_source; }
    uint64_t VolumeStart() const { return m_volumeStart; }
    uint64_t VolumeBytes() const { return m_volumeBytes; }
    // ---- end of the source ----

private:
    struct DirWork {
        uint32_t ownId;
        uint32_t cluster;
        uint64_t length;   // bytes of the directory
        bool contiguous;   // no FAT chain (or deleted)
        bool deleted;
    };

    void SetPhase(int number, int code);
    bool LoadFat();
    void LoadBitmap();
    bool IsClusterFree(uint32_t cluster) const;
    std::vector<uint8_t> ReadDirectory(const DirWork& dir);
    void ListItems(const std::vector<fatfs::ExFatDirItem>& items, uint32_t parentId, bool parentDeleted);
    void RunWorkStack();
    void ListVolume();
    // The root's items (and the volume's bitmap and up-case entries).
    std::vector<fatfs::ExFatDirItem> ReadRootItems();
    void AddDeletedFiles();
    void ScanUnusedClusters();
    size_t RunFinalPhase(FoundSink& sink);
    size_t RunQuickScan(FoundSink& sink);
    size_t RunDeepScan(FoundSink& sink);
    size_t RunSpecificFolder(const QString& path, FoundSink& sink);
    template <class Run> size_t WithFileFiling(FoundSink& sink, Run run);
    void UseFallbackGeometry();
    size_t FileNtfsRemains(FoundSink& sink);
    // Marks the clusters a listed deleted file takes, so that carving does
    // not file its data a second time.
    void MarkListedClusters(uint32_t first, int64_t size);
    bool IsListedCluster(uint32_t cluster) const;
    void JoinVideoPieces(class RawFileSys& rawFs);
    // Deep scan: files found by their signatures at the start of free
    // clusters go to "Raw Data" of the found list (when the file-type
    // database is loaded and the found list has a root).
    void CarveUnusedClusters();
    // Deep scan: rebuilds the FAT directories found in free clusters.
    size_t SearchFatFolders(FoundSink& sink);

    ByteSource* m_source = nullptr;
    std::unique_ptr<ByteSource> m_ownedSource;   // opened from a drive-list node
    fatfs::FatDriveSetup m_drive;
    uint64_t m_volumeStart = 0;
    uint64_t m_volumeBytes = 0;
    uint64_t m_dirBudget = 0;       // directory bytes the scan may still read
    uint32_t m_carvedFiles = 0;
    fatfs::ExFatGeometry m_geo;
    bool m_geometryValid = false;
    bool m_usedBackup = false;
    uint8_t nFatCopyInUse = 2;
    uint8_t bDeepScan = 0;
    uint32_t nNextOwnId = 2;
    std::vector<uint8_t> pFatTable;   // the FAT held in memory (no work file)
    std::vector<uint8_t> m_bitmap;    // allocation bitmap, one bit per cluster from 2
    fatfs::ExFatRootInfo m_rootInfo;
    fatfs::FatScanStats m_stats;

    FoundTreeBuilder m_tree;
    QHash<uint32_t, uint32_t> hashFolderByCluster;
    QHash<uint32_t, uint32_t> hashDeletedFolderByCluster;
    QHash<uint32_t, FoundEntry> m_folderNames;  // first cluster -> folder entry that names it
    QHash<uint32_t, uint32_t> m_candidateFolders;      // own id -> cluster of a lost directory cluster
    std::vector<DirWork> m_deletedFolders;
    std::vector<DirWork> m_work;
    std::unique_ptr<FatRemainsSearch> m_fatRemains;
    std::mutex mtxSignature;
    fatfs::MountTableFn m_mountTable = fatfs::LiveMountTable();
    fatfs::RestoredExFatScan m_restored;
    FoundFileFiling* m_filing = nullptr;        // set while a scan files into the found list
    bool m_fallbackGeometry = false;
    static constexpr size_t kMaxNtfsRemainsRecords = 1u << 20;
    std::vector<uint64_t> m_ntfsRecordOffsets;
    uint32_t m_ntfsClusterBytes = 0;
    std::vector<std::pair<uint32_t, uint32_t>> m_listedRuns; // [first, last] clusters of listed deleted files
    bool m_listedRunsSorted = true;
};
