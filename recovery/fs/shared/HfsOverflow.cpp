#include "recovery/fs/shared/HfsOverflow.h"

#include <QSet>
#include <algorithm>

namespace hfs {

namespace {
// Records kept per file and fork at most.
constexpr size_t kMaxRecordsPerFork = 65536;
} // namespace

void ExtentsOverflowIndex::Load(uint32_t firstLeaf, uint64_t maxNodes, bool classic, const NodeReader& read,
                                const std::function<bool()>& stop, Counts* counts)
{
    Counts local;
    Counts& c = counts ? *counts : local;
    QSet<uint32_t> seen;
    std::vector<uint8_t> node;
    NodeView view;
    for (uint32_t n = firstLeaf; n != 0;) {
        if (seen.contains(n) || uint64_t(seen.size()) >= maxNodes) {
            ++c.cyclesCut;
            break;
        }
        seen.insert(n);
        if ((stop && stop()) || !read(n, &node))
            break;
        if (ParseNode(node.data(), node.size(), &view) != NodeVerdict::Ok || view.desc.kind != kLeafNode) {
            ++c.nodesSkipped;
            break;
        }
        for (const RecordSpan& r : view.records) {
            ExtentRecord rec;
            if (!DecodeExtentRecord(node.data() + r.offset, r.length, classic, &rec)) {
                ++c.recordsSkipped;
                continue;
            }
            std::vector<ExtentRecord>& list = m_records[Key(rec.fileId, rec.forkType)];
            if (list.size() < kMaxRecordsPerFork)
                list.push_back(rec);
        }
        n = view.desc.forwardLink;
    }
    for (auto it = m_records.begin(); it != m_records.end(); ++it)
        std::stable_sort(it->begin(), it->end(),
                         [](const ExtentRecord& a, const ExtentRecord& b) { return a.startBlock < b.startBlock; });
}

std::vector<Extent> ExtentsOverflowIndex::Continue(uint32_t fileId, uint8_t forkType, uint64_t blocksHad) const
{
    std::vector<Extent> out;
    const auto it = m_records.constFind(Key(fileId, forkType));
    if (it == m_records.constEnd())
        return out;
    for (const ExtentRecord& rec : *it) {
        if (rec.startBlock != blocksHad)
            continue;
        for (int i = 0; i < rec.extentCount; ++i) {
            const Extent& e = rec.extents[i];
            if (e.count == 0)
                return out;
            out.push_back(e);
            blocksHad += e.count;
        }
    }
    return out;
}

} // namespace hfs
