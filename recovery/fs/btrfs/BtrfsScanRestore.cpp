// Saving and taking back a Btrfs scan (scan-information file).
//
// Header fields: 73 u64 first sector of the volume on its source, 89 its
// sector count, 1162 u32 file-extent records, 1166 and 1178 no NAS
// extents, 1267 scan mode, 1272 u16 node size.
// Part: one file-extent record per found file: u32 own id, u32 number of
// value pairs, then that many pairs of u64. The pairs of a file of the tree:
//   (inode number, size; bit 63 set when the inode item was not found),
// then per extent, in file order, five pairs
//   (file offset, generation), (type | compression << 8 | encryption << 16
//   | other encoding << 32, decoded bytes), (disk address, disk bytes),
//   (offset in the extent, bytes used), (inline offset | inline bytes << 32,
//   inline data length)
// followed by the inline data in pairs (16 bytes each, the last one padded
// with zeros). A carved file: (0, 0), (offset from the volume start, length).
// No NAS extents follow.
#include "recovery/fs/btrfs/BTRFS.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

#include <QIODevice>
#include <algorithm>
#include <cstring>

using namespace savedscan;
using namespace btrfs;

namespace {

constexpr size_t kPairBytes = 16;
constexpr uint64_t kNoItem = 1ull << 63;
// More pairs than any file holds: a record beyond it is damaged.
constexpr uint32_t kMaxPairs = 1u << 26;

bool PutPair(std::vector<uint8_t>& buf, uint64_t a, uint64_t b)
{
    const size_t at = buf.size();
    buf.resize(at + kPairBytes);
    Put64(buf.data(), at, a);
    Put64(buf.data(), at + 8, b);
    return true;
}

} // namespace

void BTRFS::FillScanInfoHeader(uint8_t* h, uint64_t baseSector, uint32_t unit) const
{
    const uint64_t bps = uint64_t(unit == 0 ? 1 : unit) * 512;
    Put64(h, kVolumeStart, baseSector + m_volumeStart / bps);
    Put64(h, kSectorCount, m_volumeBytes / bps);
    Put64(h, kLastSector, baseSector + m_volumeStart / bps + (m_volumeBytes / bps ? m_volumeBytes / bps - 1 : 0));
    uint32_t records = uint32_t(m_carved.size());
    for (auto it = m_inodeOfId.constBegin(); it != m_inodeOfId.constEnd(); ++it)
        if (!m_carved.contains(it.key()) && KnowsFile(it.key()))
            ++records;
    Put32(h, kBtrfsRecords, records);
    Put32(h, kNasExtents, 0);
    Put8(h, kNasSelector, 0);
    Put16(h, 1272, uint16_t(std::min<uint32_t>(m_nodeSize, 0xFFFF)));
}

bool BTRFS::WriteScanInfoPart(QIODevice& out) const
{
    // In the same order as the count above: the files of the tree by own
    // id, then the carved files.
    std::vector<uint32_t> ids;
    for (auto it = m_inodeOfId.constBegin(); it != m_inodeOfId.constEnd(); ++it)
        if (!m_carved.contains(it.key()) && KnowsFile(it.key()))
            ids.push_back(it.key());
    std::sort(ids.begin(), ids.end());
    std::vector<uint32_t> carved = m_carved.keys().toVector().toStdVector();
    std::sort(carved.begin(), carved.end());
    std::vector<uint8_t> buf;
    auto flush = [&](uint32_t ownId) {
        uint8_t head[8];
        Put32(head, 0, ownId);
        Put32(head, 4, uint32_t(buf.size() / kPairBytes));
        return out.write(reinterpret_cast<const char*>(head), 8) == 8
            && out.write(reinterpret_cast<const char*>(buf.data()), qint64(buf.size())) == qint64(buf.size());
    };
    for (uint32_t id : ids) {
        buf.clear();
        const uint64_t ino = m_inodeOfId.value(id);
        const Inode& node = m_inodes.at(ino);
        PutPair(buf, ino, node.haveItem ? node.item.size : kNoItem);
        for (const auto& kv : node.extents) {
            const FileExtent& e = kv.second.e;
            PutPair(buf, kv.first, e.generation);
            PutPair(buf, uint64_t(e.type) | uint64_t(e.compression) << 8 | uint64_t(e.encryption) << 16
                             | uint64_t(e.otherEncoding) << 32,
                    e.ramBytes);
            PutPair(buf, e.diskAddress, e.diskBytes);
            PutPair(buf, e.offset, e.numBytes);
            const std::vector<uint8_t>& data = kv.second.inlineData;
            PutPair(buf, uint64_t(e.inlineOffset) | uint64_t(e.inlineBytes) << 32, data.size());
            for (size_t at = 0; at < data.size(); at += kPairBytes) {
                uint8_t pair[kPairBytes] = {};
                std::memcpy(pair, data.data() + at, std::min(kPairBytes, data.size() - at));
                PutPair(buf, Get64(pair, 0), Get64(pair, 8));
            }
        }
        if (!flush(id))
            return false;
    }
    for (uint32_t id : carved) {
        buf.clear();
        const CarvedFile& c = m_carved.value(id);
        PutPair(buf, 0, 0);
        PutPair(buf, c.offset, c.length);
        if (!flush(id))
            return false;
    }
    return true;
}

bool BTRFS::ScanInfoPartBytes(const uint8_t* h, const uint8_t* data, size_t size, size_t* bytes)
{
    PartReader r(data, size);
    const uint32_t records = Get32(h, kBtrfsRecords);
    for (uint32_t i = 0; i < records; ++i) {
        const uint8_t* head = r.Take(8);
        if (!head || Get32(head, 4) > kMaxPairs || !r.Skip(Get32(head, 4), kPairBytes))
            return false;
    }
    if (!r.Skip(Get32(h, kNasExtents), kNasExtentBytes))
        return false;
    *bytes = size - r.Left();
    return true;
}

RestoreResult BTRFS::RestoreScanInfo(uint8_t* h, size_t len, const RestoreInput& in)
{
    if (!h || len < kRecordBytes)
        return RestoreResult::Failure(RestoreFailure::Refused, tr("The scan information is incomplete."));
    ClearScanData();
    InitMembers();
    gApp.nFoundEntries.store(0);
    gApp.nFoundFolders.store(0);
    gApp.nFoundFiles.store(0);
    gApp.nFoundBytes.store(0);
    const uint8_t mode = h[kScanMode];
    gApp.bQuickScanMode = mode == 1 ? 1 : 0;
    gApp.bDeepScanMode = mode == 2 ? 1 : 0;

    // The records first: a damaged part refuses the load before the source
    // is looked for.
    PartReader part(in.part, in.partBytes);
    const uint32_t records = Get32(h, kBtrfsRecords);
    std::map<uint64_t, Inode> inodes;
    QHash<uint32_t, uint64_t> inodeOfId;
    QHash<uint32_t, CarvedFile> carvedFiles;
    auto damaged = [] {
        return RestoreResult::Failure(RestoreFailure::Refused, tr("The saved Btrfs scan is damaged."));
    };
    for (uint32_t i = 0; i < records; ++i) {
        const uint8_t* head = part.Take(8);
        if (!head)
            return damaged();
        const uint32_t ownId = Get32(head, 0);
        uint32_t pairs = Get32(head, 4);
        const uint8_t* p = pairs <= kMaxPairs ? part.Take(uint64_t(pairs) * kPairBytes) : nullptr;
        if (!p || pairs < 1)
            return damaged();
        auto take = [&](uint64_t* a, uint64_t* b) {
            if (pairs == 0)
                return false;
            *a = Get64(p, 0);
            *b = Get64(p, 8);
            p += kPairBytes;
            --pairs;
            return true;
        };
        uint64_t ino = 0, size = 0;
        take(&ino, &size);
        if (ino == 0) {
            CarvedFile c;
            if (!take(&c.offset, &c.length))
                return damaged();
            carvedFiles.insert(ownId, c);
            continue;
        }
        inodeOfId.insert(ownId, ino);
        if (inodes.count(ino))
            continue; // a further name of an inode already taken
        Inode node;
        node.haveItem = !(size & kNoItem);
        node.item.size = node.haveItem ? size : 0;
        node.item.mode = 0100000; // a regular file
        while (pairs > 0) {
            uint64_t fileOffset, generation, kinds, ram, address, diskBytes, offset, used, inlineInfo, inlineLength;
            if (!take(&fileOffset, &generation) || !take(&kinds, &ram) || !take(&address, &diskBytes)
                || !take(&offset, &used) || !take(&inlineInfo, &inlineLength))
                return damaged();
            Extent x;
            x.e.generation = generation;
            x.e.type = uint8_t(kinds);
            x.e.compression = uint8_t(kinds >> 8);
            x.e.encryption = uint8_t(kinds >> 16);
            x.e.otherEncoding = uint16_t(kinds >> 32);
            x.e.ramBytes = ram;
            x.e.diskAddress = address;
            x.e.diskBytes = diskBytes;
            x.e.offset = offset;
            x.e.numBytes = used;
            x.e.inlineOffset = uint32_t(inlineInfo);
            x.e.inlineBytes = uint32_t(inlineInfo >> 32);
            if (inlineLength > uint64_t(pairs) * kPairBytes)
                return damaged();
            const uint64_t inlinePairs = (inlineLength + kPairBytes - 1) / kPairBytes;
            x.inlineData.assign(p, p + inlineLength);
            p += inlinePairs * kPairBytes;
            pairs -= uint32_t(inlinePairs);
            node.extents[fileOffset] = std::move(x);
        }
        inodes.emplace(ino, std::move(node));
    }

    ScanSourceRules rules;
    rules.trContext = "BTRFS";
    uint32_t unit = 1;
    RestoreResult result = ReopenSavedSource(h, in.env, rules, &unit);
    if (!result)
        return result;
    const uint32_t savedUnit = Get32(h, kSectorUnit) == 0 ? 1 : Get32(h, kSectorUnit);
    const uint64_t bps = uint64_t(savedUnit) * 512;
    const uint64_t start = Get64(h, kVolumeStart);
    const uint64_t count = Get64(h, kSectorCount);
    const uint64_t subvolumeRoot = in.selectedVolume ? in.selectedVolume->btrfsVolumeKey : 0;
    if (savedUnit > 8 || start >= (1ull << 48) || count >= (1ull << 48)
        || !InitScanSource(result->source.get(), start * bps, count * bps, subvolumeRoot)) {
        m_source = nullptr;
        return RestoreResult::Failure(RestoreFailure::Unreadable, QString());
    }
    // The chunk map as the volume holds it; without a superblock the saved
    // extents cannot be placed, and the files read as missing.
    ReadSuperblockAndChunks();
    const uint16_t nodeSize = Get16(h, 1272);
    if (!m_superValid && nodeSize)
        m_nodeSize = nodeSize;
    m_inodes = std::move(inodes);
    m_inodeOfId = std::move(inodeOfId);
    m_carved = std::move(carvedFiles);
    return result;
}
