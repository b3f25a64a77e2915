// The subvolume list of a Btrfs volume for the drive list: the root tree's
// root items of subvolume trees with the names their references give.
#include "recovery/fs/btrfs/BTRFS.h"

#include <map>

using namespace btrfs;

namespace {

constexpr size_t kMaxSubvolumes = 4096;
constexpr int kMaxNameBytes = 63;

} // namespace

std::vector<BTRFS::SubvolumeInfo> BTRFS::ListSubvolumes()
{
    std::vector<SubvolumeInfo> out;
    if (!ReadSuperblockAndChunks() || !m_super.rootTree) return out;
    std::map<uint64_t, SubvolumeInfo> byId;
    std::map<uint64_t, std::pair<uint64_t, QByteArray>> refOf; // child id -> parent, name
    WalkTree(m_super.rootTree, [&](const uint8_t* node, size_t len) {
        for (const LeafItem& it : ParseLeafItems(node, len)) {
            const uint8_t* d = node + it.dataOffset;
            if (it.key.type == kRootItem && it.key.objectId >= kFirstFreeObjectId && it.key.objectId < kLastFreeObjectId) {
                RootItem r;
                if (!ParseRootItem(d, it.dataSize, &r) || !r.rootNode) continue;
                if (byId.size() >= kMaxSubvolumes && !byId.count(it.key.objectId)) continue;
                SubvolumeInfo& s = byId[it.key.objectId];
                s.id = it.key.objectId;
                s.rootNode = r.rootNode;
            } else if (it.key.type == kRootRef || it.key.type == kRootBackref) {
                RootRef ref;
                if (!ParseRootRef(d, it.dataSize, &ref)) continue;
                // A reference keys parent -> child, a back reference child -> parent.
                const uint64_t child = it.key.type == kRootRef ? it.key.offset : it.key.objectId;
                const uint64_t parent = it.key.type == kRootRef ? it.key.objectId : it.key.offset;
                if (refOf.size() < kMaxSubvolumes || refOf.count(child)) refOf[child] = {parent, ref.name};
            }
        }
    });
    for (auto& [id, s] : byId) {
        auto r = refOf.find(id);
        if (r != refOf.end()) {
            s.parentId = r->second.first;
            s.name = r->second.second.left(kMaxNameBytes);
        }
        if (s.name.isEmpty()) s.name = "subvolume " + QByteArray::number(qulonglong(id));
        out.push_back(s);
    }
    return out;
}
