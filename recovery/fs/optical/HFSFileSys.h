#pragma once
// The HFS reader of the optical scanner: reads the HFS or HFS+ (HFSX)
// volume of one session (a hybrid disc's Apple partition, or a volume at
// the session's start) and files the folders and files of its catalog
// under a volume item. Sectors come through the scanner's read services.
#include "recovery/fs/shared/HfsOnDisk.h"
#include "recovery/fs/shared/HfsOverflow.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>


namespace optical {
struct VolumeFiling;
class DiscSectors;
struct DiscSessionRecord;
}

class HFSFileSys : public QObject {
    Q_OBJECT
public:
    HFSFileSys();
    ~HFSFileSys() override;

    void SetSourcePath(const QString& path, bool imageSource);
    // Reads the volume of the scanner's current session into the tree.
    void ReadHfsVolume(optical::VolumeFiling* filing);
    void ClearScanData();

    bool VolumeFound() const { return m_found; }
    bool LostDisc() const { return m_lostDisc; }
    const hfs::VolumeInfo& Volume() const { return m_vol; }

signals:
    void SetStatusMsg(bool);
    void SetProgressValue(unsigned long);
    void SetMaxProgressValue(unsigned long);
    void ResetProgress();
    void ProcessInfo(const QString&);
    void StopProcess(int);

private:
    bool Stopped() const;
    // len bytes at a byte position of the medium.
    bool ReadBytes(uint64_t byte, size_t len, uint8_t* out);
    bool FindVolumeHeader();
    bool HeaderAt(uint64_t volumeByte, uint64_t headerByte);
    // Byte position on the medium of a byte of a file kept in extents.
    bool ForkByte(const std::vector<hfs::Extent>& extents, uint64_t offset, uint64_t* byte) const;
    // Byte position on the medium of a byte of the catalog file.
    bool CatalogByte(uint64_t offset, uint64_t* byte) const { return ForkByte(m_catalogExtents, offset, byte); }
    // Node of a B-tree file of nodeSize-byte nodes.
    bool ReadTreeNode(const std::vector<hfs::Extent>& extents, uint32_t nodeSize, uint32_t node, std::vector<uint8_t>* out);
    bool ReadNode(uint32_t node, std::vector<uint8_t>* out) { return ReadTreeNode(m_catalogExtents, m_nodeSize, node, out); }
    // The extents a fork's description names (eight, three on HFS), up to
    // the first empty one.
    std::vector<hfs::Extent> ForkExtents(const hfs::Fork& fork) const;
    // Reads the extents-overflow tree; a catalog file that continues there
    // gets its further extents.
    void LoadExtentsOverflow();
    uint32_t FindNodeSize();
    void WalkLeafChain(uint32_t first);
    void AdvanceScan();
    void AddRecords(const std::vector<uint8_t>& node, const hfs::NodeView& view);
    void AddRecord(const hfs::CatalogRecord& r);
    void AddVolumeItem(const QString& label);
    uint32_t IdOf(uint32_t cnid);

    optical::VolumeFiling* m_filing = nullptr;
    optical::DiscSectors* m_sectors = nullptr; // the medium, read in user-data sectors
    optical::DiscSessionRecord* m_session = nullptr;
    QString m_sourcePath;
    bool m_imageSource = false;

    bool m_found = false;
    bool m_volumeAdded = false;
    bool m_lostDisc = false;
    bool m_readError = false;
    uint64_t m_volumeByte = 0;  // first byte of the volume on the medium
    uint64_t m_volumeBytes = 0; // its length (0 when not known)
    hfs::VolumeInfo m_vol;
    hfs::HeaderRecord m_catalog;
    uint32_t m_nodeSize = 0;
    std::vector<hfs::Extent> m_catalogExtents;
    hfs::ExtentsOverflowIndex m_overflow;            // the extents-overflow tree's records
    std::set<uint32_t> m_nodesRead;                   // catalog leaf nodes whose records were added
    std::unordered_map<uint32_t, uint32_t> m_idOfCnid; // catalog ids to the tree's ids
};
