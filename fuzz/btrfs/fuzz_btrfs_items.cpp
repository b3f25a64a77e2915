// A Btrfs tree node (leaf or internal, by its level byte) of 4 KiB or 16 KiB
// (by the input's length): the header, the leaf items and every item parser
// the reader uses, the key pointers, and the leaf scan of the scanner.
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/btrfs/BtrfsOnDisk.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace btrfs;
    const size_t nodeBytes = size > 4096 ? 16384 : 4096;
    std::vector<uint8_t> node(nodeBytes, 0);
    std::copy(data, data + std::min(size, nodeBytes), node.begin());
    NodeHeader h;
    ParseNodeHeader(node.data(), node.size(), &h);
    ParseKeyPointers(node.data(), node.size());
    for (const LeafItem& it : ParseLeafItems(node.data(), node.size())) {
        const uint8_t* d = node.data() + it.dataOffset;
        switch (it.key.type) {
        case kInodeItem: { InodeItem x; ParseInodeItem(d, it.dataSize, &x); break; }
        case kDirItem:
        case kDirIndex: ParseDirEntries(d, it.dataSize); break;
        case kExtentData: {
            FileExtent e;
            if (ParseFileExtent(d, it.dataSize, &e) && e.type == kExtentInline && e.compression) {
                std::vector<uint8_t> out;
                Decompress(e.compression, d + e.inlineOffset, e.inlineBytes, 8192, &out);
            }
            break;
        }
        case kRootItem: { RootItem r; ParseRootItem(d, it.dataSize, &r); break; }
        case kRootRef:
        case kRootBackref: { RootRef r; ParseRootRef(d, it.dataSize, &r); break; }
        case kChunkItem: {
            ChunkItem c;
            if (ParseChunkItem(d, it.dataSize, it.key.offset, &c)) {
                ChunkMap m;
                m.Reset(1, 1u << 30);
                m.Add(c);
                m.Map(it.key.offset, 4096);
            }
            break;
        }
        default: break;
        }
    }
    ParseSysChunkArray(node.data(), std::min<size_t>(node.size(), kSysChunkArrayMax));
    BTRFS scanner;
    scanner.ScanLeafItems(node.data(), node.size(), true);
    return 0;
}
