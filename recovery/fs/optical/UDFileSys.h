#pragma once
// The UDF reader of the optical scanner: reads the UDF volume of one
// session (plain, sparable, virtual and metadata partitions) and files its
// folders and files under a volume item of the result tree. Sectors come
// through the scanner's read services; the scanner owns the tree builder,
// the session being scanned and the entry ids.
#include "recovery/fs/optical/UdfOnDisc.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

struct FoundFileRecord;

namespace optical {
struct VolumeFiling;
struct DiscFileExtents;
class DiscSectors;
struct DiscSessionRecord;
}

class UDFileSys : public QObject {
    Q_OBJECT
public:
    UDFileSys();
    ~UDFileSys() override;

    // The chosen drive record's source and whether it is an image.
    void SetSourcePath(const QString& path, bool imageSource);
    // Reads the volume of the scanner's current session into the tree.
    void ReadUdfVolume(optical::VolumeFiling* filing);
    void ClearScanData();

    bool VolumeFound() const { return m_loaded; }
    const optical::udf::LogicalVolume& LogicalVolume() const { return m_lvd; }
    bool SearchMode() const { return m_searchMode; }
    // The session-history records walked for older volumes (their first 88
    // bytes), in chain order.
    using HistoryRecordHead = std::array<uint8_t, 88>;
    const std::vector<HistoryRecordHead>& OlderVolumeRecords() const { return m_olderRecords; }

signals:
    void SetStatusMsg(bool);
    void SetProgressValue(unsigned long);
    void SetMaxProgressValue(unsigned long);
    void ResetProgress();
    void ProcessInfo(const QString&);
    void StopProcess(int);

private:
    struct Partition {
        optical::udf::PartitionMap map;
        uint32_t start = 0;
        uint32_t length = 0;
        int base = -1;  // virtual and metadata maps: the map of the partition below
    };
    struct MetadataExtent {
        uint32_t blocks = 0;
        uint32_t block = 0;  // in the partition below
    };

    bool Stopped() const;
    // count blocks of the volume from block (blocks of m_blockSize bytes,
    // counted from the disc's start), disc sectors, and bytes anywhere on
    // the disc. A failed read leaves zeros.
    bool Read(uint32_t block, uint32_t count, uint8_t* out);
    bool ReadSectors(uint32_t sector, uint32_t count, uint8_t* out);
    bool ReadBytes(uint64_t byte, size_t length, uint8_t* out);
    // The disc sector that holds a block.
    uint32_t DiscSector(uint32_t block) const;
    // The block size tried or found, with the session's bounds in its blocks.
    void SetBlockSize(uint32_t size, uint32_t startSector, uint32_t endSector);
    // The session's own volume, or (older) the volume of the older session
    // that starts at m_olderSessionStart. Every load starts from a clean
    // state: nothing of an earlier volume is kept.
    bool LoadVolume(bool older = false);
    void ResetVolumeState();
    // The anchor, at every block size; leaves m_blockSize at the size it
    // was found at.
    bool FindAnchor(optical::udf::Anchor* anchor, bool older, uint32_t startSector, uint32_t endSector);
    // The older volumes by the drive's history fields (once per scan).
    void ReadOlderVolumes();
    // Walks the session-history records from sector; each record that names
    // an older session has its volume read. Ends on a record length of 0,
    // a "CES" record, the session's end, an unreadable sector or the stop.
    void ScanOldVolumes(uint32_t sector);
    // The older volume at m_olderSessionStart, when it loads, as a volume
    // item with its tree; otherwise nothing.
    void AddOldVolume();
    bool ReadVolumeDescriptorSequence(const optical::udf::ExtentAd& extent);
    bool LocatePartitionStructures();
    bool ReadMetadataExtents(size_t ref);
    bool ReadVirtualAllocationTable(size_t ref);
    // Sector of a block of partition reference ref; false when the block
    // lies outside the partition (or the table that maps it).
    bool MapBlock(uint16_t ref, uint32_t block, uint32_t* sector, int depth = 0) const;
    // The entry an ICB address names: read, parsed and checked.
    bool ReadEntry(const optical::udf::LongAd& icb, optical::udf::FileEntry* fe, std::vector<uint8_t>* sector, uint32_t* at);
    // Search mode: one pass over the session notes where each descriptor
    // that names a block lies; the search then looks the block up.
    void BuildSearchIndex();
    bool SearchDescriptor(uint32_t location, uint32_t* sector) const;
    // An entry's extents, the allocation extent descriptors followed.
    bool CollectExtents(const optical::udf::FileEntry& fe, const uint8_t* sector, uint16_t partition,
                        std::vector<optical::udf::Extent>* out);
    // The pieces of data the extents cover, up to `length` bytes.
    void MapExtents(const std::vector<optical::udf::Extent>& extents, uint64_t length, optical::DiscFileExtents* out);
    bool ReadPieces(const optical::DiscFileExtents& pieces, std::vector<uint8_t>* out);
    bool EntryData(const optical::udf::FileEntry& fe, const std::vector<uint8_t>& sector, uint16_t partition, uint64_t limit,
                   std::vector<uint8_t>* out);
    void ReadFileSetAndRoot();
    void ReadDirectory(const std::vector<uint8_t>& data, uint32_t parentId, int depth);
    void AddEntry(const optical::udf::FileIdentifier& fid, uint32_t parentId, int depth);
    // The file is read by the scanner piece by piece; byte is where its
    // record says it begins.
    void KeepPieces(FoundFileRecord& rec, uint64_t byte, optical::DiscFileExtents&& pieces);
    void SetRecordTime(FoundFileRecord& rec, const uint8_t stamp[12]) const;

    optical::VolumeFiling* m_filing = nullptr;
    optical::DiscSectors* m_sectors = nullptr; // the medium, read in user-data sectors
    optical::DiscSessionRecord* m_session = nullptr;
    QString m_sourcePath;
    bool m_imageSource = false;

    // The volume counts in blocks of this size; so do m_sessionStart and
    // m_sessionEnd and every sector below, except where they are said to be
    // disc sectors.
    uint32_t m_blockSize = 2048;
    bool m_loaded = false;
    bool m_searchMode = false;
    bool m_searchIndexBuilt = false;
    uint32_t m_sessionStart = 0, m_sessionEnd = 0;
    uint32_t m_sequenceSector = 0;
    optical::udf::LogicalVolume m_lvd;
    std::vector<optical::udf::PartitionDescriptor> m_descriptors;
    std::vector<Partition> m_partitions;
    std::vector<MetadataExtent> m_metadataExtents;
    std::vector<uint32_t> m_vat;
    uint32_t m_vatEntrySector = 0, m_vatDataSector = 0;
    uint32_t m_fileSetSector = 0, m_rootEntrySector = 0, m_rootDirectorySector = 0;
    // Search mode: sectors of file set, identifier, allocation extent and
    // file entry descriptors by the block their tag names.
    std::map<uint32_t, uint32_t> m_searchIndex;
    std::set<uint32_t> m_walkedDirectories;  // file entry sectors of directories walked

    // Older volumes.
    std::vector<HistoryRecordHead> m_olderRecords;
    uint32_t m_olderSessionStart = 0;
    uint32_t m_olderVolumeIndex = 0xFFFFFFFFu;  // of the volume read last, -1 before the first
    bool m_missing = false;                      // the volume at the history start is read
    uint32_t m_mainSessionStart = 0;
    std::set<uint32_t> m_olderStartsTried;       // each older session is read once
};
