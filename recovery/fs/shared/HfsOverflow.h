#pragma once
// The records of an extents-overflow B-tree: a fork's extents past the
// first eight (three on classic HFS), by file id and fork type. Both the
// HFS+ scanner and the HFS reader of the optical scanner read files through
// it; each reads the tree's nodes from its own source.
#include "recovery/fs/shared/HfsOnDisk.h"

#include <QHash>
#include <cstdint>
#include <functional>
#include <vector>

namespace hfs {

class ExtentsOverflowIndex {
public:
    // Reads node n of the tree into out (resized to the node size); false
    // when it cannot be read.
    using NodeReader = std::function<bool(uint32_t node, std::vector<uint8_t>* out)>;
    struct Counts {
        uint32_t cyclesCut = 0;      // the leaf chain met a node twice or ran too long
        uint32_t nodesSkipped = 0;   // a node that is no leaf or no node at all
        uint32_t recordsSkipped = 0; // records that do not decode
    };
    // Walks the leaf nodes in key order along their forward links from
    // firstLeaf, at most maxNodes of them (the tree's size in nodes); a node
    // met twice, an unreadable or broken node ends the walk. stop (when
    // given) is asked before each node.
    void Load(uint32_t firstLeaf, uint64_t maxNodes, bool classic, const NodeReader& read,
              const std::function<bool()>& stop, Counts* counts);
    void Clear() { m_records.clear(); }
    bool Empty() const { return m_records.isEmpty(); }
    // The extents that continue a fork whose extents so far cover blocksHad
    // allocation blocks: each record continues the fork at its start block,
    // so only a record that starts where the extents so far end is taken.
    // The list ends at the first empty extent.
    std::vector<Extent> Continue(uint32_t fileId, uint8_t forkType, uint64_t blocksHad) const;

private:
    static uint64_t Key(uint32_t fileId, uint8_t forkType) { return (uint64_t(fileId) << 8) | forkType; }
    // Records by key, sorted by start block.
    QHash<uint64_t, std::vector<ExtentRecord>> m_records;
};

} // namespace hfs
