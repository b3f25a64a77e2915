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
#include "recovery/fs/fat/FatFamilyReader.h"
#include "recovery/fs/fat/FatScanRestore.h"
#include "recovery/fs/shared/FatRemains.h"

#include <QHash>
#include <QObject>
#include <memory>
#include <vector>

class CexFAT : public FatFamilyReader {
    Q_OBJECT
public:
    CexFAT();
    ~CexFAT() override;

    void InitMembers() override;
    void ClearScanData() override;

    const fatfs::ExFatGeometry& Geometry() const { return m_geo; }
    // Deep scan without a usable boot region: the clusters are the volume's
    // 512-byte sectors (cluster 2 at sector 0) and there is no FAT.
    bool FallbackGeometry() const { return m_fallbackGeometry; }
    // MFT records of an older NTFS volume met in free clusters (volume-
    // relative byte offsets), and the cluster size their records gave.
    const std::vector<uint64_t>& NtfsRecordOffsets() const { return m_ntfsRecordOffsets; }
    uint32_t NtfsClusterBytes() const { return m_ntfsClusterBytes; }
    // The filing this reader lends the found list (signature check of
    // deleted photos, also of the files of FAT remains).
    FoundFileFilingSetup FileFilingSetup() override;
    bool UsedBackupBootSector() const { return m_usedBackup; }
    const fatfs::ExFatRootInfo& RootInfo() const { return m_rootInfo; }
    // Deep scan: directory clusters of an older FAT volume met in free
    // clusters (filed below "FAT Folders").
    size_t FatRemainsCandidates() const { return m_fatRemains ? m_fatRemains->Candidates().size() : 0; }

    // Boot region: main, else backup. False when neither is usable.
    bool OpenVolumeStructures();
    uint64_t ClusterToSector(uint64_t cluster) const override { return m_geo.ClusterToSector(uint32_t(cluster)); }

    // ---- where a found file's data begin (hashing and saving of camera
    // movies and embedded previews) ----
    // The block source of the volume and the first block of rec's data on
    // it: a record of FAT remains by its cluster size, location and base; a
    // file of this volume at its first cluster's sector (plus the record's
    // sector offset). False for records of other structures.
    bool FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock) override;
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

private:
    struct DirWork {
        uint32_t ownId;
        uint32_t cluster;
        uint64_t length;   // bytes of the directory
        bool contiguous;   // no FAT chain (or deleted)
        bool deleted;
    };

    ClusterLayout Layout() const override;
    void SetPhase(int number, int code);
    bool LoadFat();
    bool NextInFat(uint32_t cluster, uint32_t* next) const override;
    bool EndsChainCleanly(uint32_t value) const override;
    void LoadBitmap();
    bool IsClusterFree(uint32_t cluster) const;
    // Files of FAT remains as runs of sectors; the volume's own files by
    // their chain when the entry says their data follows it, else as runs.
    bool ReadOwnEntry(const FoundEntry& entry, const DataConsumer& consume) override;
    // Carved movies as FatFamilyReader says.
    bool HashByPlacement(const FoundFileRecord& rec, FileHash& hash, bool* fed) override;
    std::vector<uint8_t> ReadDirectory(const DirWork& dir);
    void ListItems(const std::vector<fatfs::ExFatDirItem>& items, uint32_t parentId, bool parentDeleted);
    void RunWorkStack();
    void ListVolume();
    // The root's items (and the volume's bitmap and up-case entries).
    std::vector<fatfs::ExFatDirItem> ReadRootItems();
    void AddDeletedFiles();
    void ScanUnusedClusters();
    size_t RunFinalPhase(FoundSink& sink);
    // The quick scan lists the volume from its boot region; the deep scan
    // also walks the free clusters; a chosen folder is looked for from the
    // root.
    size_t RunQuickScan(FoundSink& sink) override;
    size_t RunDeepScan(FoundSink& sink) override;
    size_t RunSpecificFolder(const QString& path, FoundSink& sink) override;
    void UseFallbackGeometry();
    // Marks the clusters a listed deleted file takes, so that carving does
    // not file its data a second time.
    void MarkListedClusters(uint32_t first, int64_t size);
    bool IsListedCluster(uint32_t cluster) const;
    // Deep scan: files found by their signatures at the start of free
    // clusters go to "Raw Data" of the found list (when the file-type
    // database is loaded and the found list has a root).
    void CarveUnusedClusters();
    // Deep scan: rebuilds the FAT directories found in free clusters.
    size_t SearchFatFolders(FoundSink& sink);

    fatfs::ExFatGeometry m_geo;
    bool m_geometryValid = false;
    bool m_usedBackup = false;
    std::vector<uint8_t> m_bitmap; // allocation bitmap, one bit per cluster from 2
    fatfs::ExFatRootInfo m_rootInfo;
    std::vector<DirWork> m_deletedFolders;
    std::vector<DirWork> m_work;
    std::unique_ptr<FatRemainsSearch> m_fatRemains;
    fatfs::RestoredExFatScan m_restored;
    std::vector<std::pair<uint32_t, uint32_t>> m_listedRuns; // [first, last] clusters of listed deleted files
    bool m_listedRunsSorted = true;
};
