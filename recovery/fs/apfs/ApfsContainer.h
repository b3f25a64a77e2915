#pragma once
// An APFS container read through a byte source: its superblock, the newest
// checkpoint whose object map can be read, the container's object map and
// the volume superblocks it names; then, per volume, the volume's object map
// and the walk of its file-system tree. Damaged structures are skipped and
// counted: checkpoints whose object map is gone, object-map or tree nodes
// met twice (loops), nodes that cannot be read or decoded.
#include "recovery/fs/apfs/ApfsOnDisk.h"

#include <QHash>
#include <QSet>
#include <cstdint>
#include <functional>
#include <vector>

class ByteSource;

namespace apfs {

struct ApfsCryptoContext;

struct ReadStats {
    uint32_t checkpointsSkipped = 0; // newer checkpoints whose object map could not be read
    uint32_t loopsCut = 0;           // object-map or tree nodes reached a second time
    uint32_t nodesSkipped = 0;       // unreadable, mismatching or undecodable nodes
    uint32_t recordsSkipped = 0;     // records that ran out of their node or did not decode
    uint32_t readErrors = 0;
};

// The newest container superblock whose checksum holds among the first
// blocks of a container (up to 16 MiB: the checkpoint area lies there), in
// *block (its block size long): for a container whose block 0 is gone or
// damaged. False when there is none.
bool FindCheckpointSuperblock(ByteSource* source, uint64_t start, uint64_t length, std::vector<uint8_t>* block);

struct VolumeInfo {
    VolumeSuperblock sb;
    uint64_t block = 0; // physical block of its superblock
};

// Object id -> the newest mapping not newer than the checkpoint.
using ObjectMap = QHash<uint64_t, OmapRecord>;

class Container {
public:
    // length: bytes of the container (0: to the end of the source).
    Container(ByteSource* source, uint64_t start, uint64_t length);

    // Reads the superblock, the checkpoint, the container object map and the
    // volume superblocks. False when there is no container superblock.
    bool Open();
    const ContainerSuperblock& Superblock() const { return m_sb; }
    uint32_t BlockSize() const { return m_sb.blockSize; }
    uint64_t BlockCount() const { return m_blocks; }
    uint64_t CheckpointXid() const { return m_sb.hdr.xid; }
    const std::vector<VolumeInfo>& Volumes() const { return m_volumes; }
    ReadStats& Stats() { return m_stats; }
    ByteSource* Source() const { return m_source; }
    uint64_t Start() const { return m_start; }

    // One block (false, zeroed, past the container's end or on a read error).
    bool ReadBlock(uint64_t block, std::vector<uint8_t>& buf);
    // Bytes of a run of blocks; false (zeroed) past the container's end or
    // on a read error. Safe to call from several threads at once.
    bool ReadBytes(uint64_t block, uint64_t offsetInBlock, void* out, size_t len);

    // The mappings of the object map at omapBlock, newest first not newer
    // than maxXid. False when the object map cannot be read.
    bool LoadObjectMap(uint64_t omapBlock, uint64_t maxXid, ObjectMap* map);

    // Walks the file-system tree whose root has the virtual id rootOid and
    // hands each leaf record (node bytes and entry) to leaf. stop is asked
    // between nodes.
    using LeafRecord = std::function<void(const uint8_t* node, const NodeEntry& e, uint64_t xid)>;
    void WalkFsTree(const ObjectMap& omap, uint64_t rootOid, const LeafRecord& leaf, const std::function<bool()>& stop);

    // Leaf records of one node at hand (a node found by the sweep).
    void ParseLeaf(const uint8_t* node, const LeafRecord& leaf);

    // The unlocked key of an encrypted volume: its file-system nodes that
    // the object map marks encrypted are decrypted when read (null: such
    // nodes are skipped). The context must outlive the walks.
    void SetCrypto(const ApfsCryptoContext* crypto) { m_crypto = crypto; }
    const ApfsCryptoContext* Crypto() const { return m_crypto; }

    // ---- free space (ApfsSpaceManager.cpp) ----
    // The container's free blocks as the checkpoint's space manager tells
    // them: sorted runs [first, end) of blocks inside the container. Empty
    // when the space manager cannot be found or read. *spaceManagerFree (when
    // given) gets the free count the space manager itself states.
    std::vector<std::pair<uint64_t, uint64_t>> ReadFreeExtents(uint64_t* spaceManagerFree = nullptr);
    // ---- end of free space ----

private:
    bool TryCheckpoint(const std::vector<uint8_t>& block);
    void ReadVolumes();
    void WalkOmapNode(uint64_t block, uint64_t maxXid, int depth, QSet<uint64_t>& seen, ObjectMap* map);
    void WalkFsNode(const ObjectMap& omap, uint64_t oid, int depth, QSet<uint64_t>& seen, const LeafRecord& leaf,
                    const std::function<bool()>& stop);

    ByteSource* m_source;
    uint64_t m_start;
    uint64_t m_length;
    uint64_t m_blocks = 0;      // blocks that lie inside the source
    ContainerSuperblock m_sb;
    ObjectMap m_containerMap;
    std::vector<VolumeInfo> m_volumes;
    ReadStats m_stats;
    const ApfsCryptoContext* m_crypto = nullptr;
};

} // namespace apfs
