// One B-tree node: the first byte picks the reading (0 HFS+ catalog, 1 HFS+
// extents, 2 classic HFS catalog, 3 classic extents, 4 header node), the
// rest is the node, cut to the largest valid node size it holds. Every
// record the node parser hands out is decoded.
#include "recovery/fs/shared/HfsOnDisk.h"

#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 + 512)
        return 0;
    const uint8_t mode = data[0] % 5;
    size_t nodeSize = 512;
    while (nodeSize * 2 <= size - 1 && nodeSize < 32768)
        nodeSize *= 2;
    // A copy of exactly the node: reads past it are the sanitizer's to see.
    std::vector<uint8_t> node(data + 1, data + 1 + nodeSize);
    if (mode == 4) {
        hfs::HeaderRecord h;
        hfs::ParseHeaderNode(node.data(), node.size(), &h);
        hfs::HeaderNodeSize(node.data());
        hfs::VolumeInfo v;
        hfs::ParseVolumeHeader(node.data(), node.size(), &v);
        hfs::ParseMasterDirectoryBlock(node.data(), node.size(), &v);
        return 0;
    }
    if (mode == 1) {
        // The test of an extents leaf found outside the tree.
        uint32_t back = 0, forward = 0;
        std::vector<hfs::ExtentRecord> records;
        hfs::IsExtentsLeafNode(node.data(), node.size(), 1u << 20, &back, &forward, &records);
    }
    hfs::NodeView view;
    if (hfs::ParseNode(node.data(), node.size(), &view) != hfs::NodeVerdict::Ok)
        return 0;
    const bool classic = mode >= 2;
    for (const hfs::RecordSpan& r : view.records) {
        std::vector<uint8_t> rec(node.data() + r.offset, node.data() + r.offset + r.length);
        if (mode == 1 || mode == 3) {
            hfs::ExtentRecord e;
            hfs::DecodeExtentRecord(rec.data(), rec.size(), classic, &e);
        } else {
            hfs::CatalogRecord c;
            if (hfs::DecodeCatalogRecord(rec.data(), rec.size(), classic, &c) == hfs::RecordVerdict::Ok) {
                c.IsFileHardLink();
                c.IsFolderHardLink();
            }
        }
    }
    return 0;
}
