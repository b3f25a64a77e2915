#pragma once
// Lists the volumes of an APFS container: name, role, index in the
// container, the volume superblock's object id and block, the volume's
// object map and tree root, its block counts and whether it is encrypted.
// The drive list calls it (through the hook it installs, ApfsRegistration.h)
// for every APFS partition it meets; the scanner finds its volume the same
// way.
#include "recovery/fs/apfs/ApfsContainer.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <vector>

class ByteSource;

struct ApfsVolumeRecord {
    uint32_t index = 0;          // in the container's volume table
    uint64_t superblockOid = 0;
    uint64_t superblockBlock = 0;
    uint32_t blockSize = 0;
    uint64_t containerBlocks = 0;
    uint64_t reserveBlocks = 0;
    uint64_t quotaBlocks = 0;
    uint64_t allocatedBlocks = 0;
    uint64_t objectMapBlock = 0;
    uint64_t rootTreeId = 0;
    uint64_t fileCount = 0;
    uint64_t folderCount = 0;
    uint64_t snapshotCount = 0;
    QString name;
    uint16_t role = 0;
    QString roleName;            // "System", "Data" ...; empty for none
    bool encrypted = false;
    bool caseInsensitive = false;
    bool inVolumeGroup = false;
    bool fusion = false;         // part of a Fusion set (not read here)
    // Fusion sets: the device this container was read on (1 the main
    // device, 2 the second tier) and the set's UUID. The second tier holds
    // no volume of its own: it is listed as one record with only these
    // fields, the Fusion flag and the block size.
    uint8_t fusionDevice = 0;
    uint8_t fusionUuid[16] = {};
};

class APFSVol : public QObject {
    Q_OBJECT
public:
    APFSVol() = default;
    ~APFSVol() override = default;

    // Reads the container at byte containerStart of source (length 0: to
    // its end). False when there is no container superblock there.
    bool ReadContainerVolumes(ByteSource* source, uint64_t containerStart, uint64_t length = 0);
    const std::vector<ApfsVolumeRecord>& Volumes() const { return m_volumes; }
    void ClearVolumeList() { m_volumes.clear(); }
    const apfs::ReadStats& Stats() const { return m_stats; }

private:
    std::vector<ApfsVolumeRecord> m_volumes;
    apfs::ReadStats m_stats;
};
