// One APFS object of 4096 bytes (shorter inputs are padded with zeros): its
// header and checksum, the superblock decoders, and as a B-tree node every
// entry through the object-map decoders and the file-system record
// decoders (merged as a scan merges them), the compression attribute of an
// embedded attribute and the input as a resource fork (zlib and LZVN
// block tables) and as one LZVN and one LZFSE stream.
#include "recovery/fs/apfs/ApfsOnDisk.h"
#include "recovery/fs/apfs/Lzvn.h"
#include "recovery/fs/apfs/QAPFS.h"

#include <algorithm>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> block(4096, 0);
    std::copy(data, data + std::min<size_t>(size, block.size()), block.begin());
    apfs::ObjectHeader h;
    apfs::ParseObjectHeader(block.data(), block.size(), &h);
    apfs::ChecksumValid(block.data(), block.size());
    apfs::ContainerSuperblock nx;
    apfs::ParseContainerSuperblock(block.data(), block.size(), &nx);
    apfs::VolumeSuperblock vs;
    apfs::ParseVolumeSuperblock(block.data(), block.size(), &vs);
    apfs::BtreeNode node;
    if (apfs::ParseBtreeNode(block.data(), block.size(), &node)) {
        apfs::VolumeRecords records;
        for (const apfs::NodeEntry& e : node.entries) {
            apfs::OmapRecord o;
            apfs::ParseOmapRecord(block.data(), e, &o);
            uint64_t child;
            apfs::ParseChildPointer(block.data(), e, &child);
            records.Add(block.data(), e, node.hdr.xid, true);
        }
        for (const auto& attrs : records.xattrs)
            for (const auto& x : attrs) {
                QByteArray out;
                apfs::DecodeInlineCompressed(x.r.data, &out);
            }
    }
    std::vector<std::pair<uint32_t, uint32_t>> chunks;
    if (apfs::ParseResourceForkTable(data, size, &chunks))
        for (const auto& c : chunks) {
            QByteArray out;
            apfs::DecodeResourceChunk(data + c.first, c.second, 65536, &out);
        }
    if (apfs::ParseLzvnBlockTable(data, size, &chunks))
        for (const auto& c : chunks) {
            QByteArray out;
            apfs::DecodeLzvnBlock(data + c.first, c.second, 65536, &out);
        }
    QByteArray out;
    apfs::LzvnDecode(data, size, 1u << 20, &out);
    apfs::DecodeLzfseBlock(data, size, 1u << 20, &out);
    return 0;
}
