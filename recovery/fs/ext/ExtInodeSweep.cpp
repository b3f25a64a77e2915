// The deep scan of an ext volume whose inode tables are damaged in part: a
// zeroed block of an inode table takes the inodes it held (the root among
// them) and with them the walk from the root, while the inodes around it and
// the directory blocks that name them are intact. The sweep below finds what
// the inode bitmaps say is in use, the directory blocks of the lost inodes
// give the names, and the intact inodes that nothing names are listed by
// their number.
#include "recovery/fs/ext/LinuxFileSys.h"

#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <algorithm>
#include <map>

using namespace extfs;

namespace {
constexpr uint64_t kSweepChunk = 8u << 20; // blocks read at once by the search of used blocks
}

void LinuxFileSys::SweepInodeTables(QSet<uint32_t>* lost, std::vector<uint32_t>* unreached)
{
    QSet<uint32_t> reachedFiles;
    m_inodeOfId.forEach([&](uint32_t, uint32_t inode) {
        if (inode)
            reachedFiles.insert(inode);
    });
    std::vector<uint8_t> bitmap(m_sb.blockSize);
    const uint32_t groups = uint32_t(m_groups.size());
    for (uint32_t g = 0; g < groups; ++g) {
        if (ScanStopRequested())
            return;
        // Flag 0x1: no inode of the group was ever used.
        if (!m_groupUsable[g] || (m_groups[g].flags & 0x1) || !ReadBlock(m_groups[g].inodeBitmap, bitmap.data()))
            continue;
        const uint32_t perGroup = std::min<uint32_t>(m_sb.inodesPerGroup, m_sb.blockSize * 8);
        for (uint32_t i = 0; i < perGroup; ++i) {
            if (!(bitmap[i / 8] >> (i % 8) & 1))
                continue;
            const uint64_t n64 = uint64_t(g) * m_sb.inodesPerGroup + i + 1;
            if (n64 > m_sb.inodesCount)
                break;
            const uint32_t n = uint32_t(n64);
            if (n != kRootInode && n < m_sb.firstInode)
                continue; // the journal, the resize inode and the other reserved ones
            Inode in;
            if (!ReadInode(n, &in) || in.IsEmpty()) {
                lost->insert(n);
                continue;
            }
            if (in.IsFreed())
                continue;
            const bool reached = in.IsDir() ? m_walkedDirs.contains(n) : reachedFiles.contains(n);
            if (!reached && (in.IsDir() || in.IsRegular()))
                unreached->push_back(n);
        }
    }
    m_stats.lostInodes = uint32_t(lost->size());
}

void LinuxFileSys::SearchDirectoriesOfLostInodes(const QSet<uint32_t>& lost)
{
    emit ProcessInfo(tr("Searching Linux files and folders"));
    struct Candidate {
        uint64_t block;
        uint32_t parent;
    };
    // The first block met of each lost directory, by its inode.
    std::map<uint32_t, Candidate> found;
    const uint32_t bs = m_sb.blockSize;
    const uint64_t perChunk = std::max<uint64_t>(1, std::min<uint64_t>(kSweepChunk / bs, m_sb.blocksCount));
    std::vector<uint8_t> chunk(size_t(perChunk) * bs);
    std::vector<uint8_t> bitmap(bs);
    for (uint32_t g = 0; g < m_sb.GroupCount(); ++g) {
        if (ScanStopRequested())
            return;
        const uint64_t first = uint64_t(m_sb.firstDataBlock) + uint64_t(g) * m_sb.blocksPerGroup;
        const uint64_t end = std::min<uint64_t>(first + m_sb.blocksPerGroup, m_sb.blocksCount);
        // Directory blocks stay marked in use when their inode is lost;
        // without a bitmap every block of the group is looked at.
        const bool haveBitmap = ReadBlockBitmap(g, bitmap.data());
        auto inUse = [&](uint64_t blk) {
            const uint64_t i = blk - first;
            return !haveBitmap || (bitmap[size_t(i / 8)] & (1u << (i % 8)));
        };
        uint64_t b = first;
        while (b < end) {
            if (ScanStopRequested())
                return;
            if (!inUse(b)) {
                ++b;
                continue;
            }
            uint64_t runEnd = b;
            while (runEnd < end && runEnd - b < perChunk && inUse(runEnd))
                ++runEnd;
            const size_t n = size_t(runEnd - b);
            if (ReadVolume(b * bs, chunk.data(), n * bs)) {
                for (size_t i = 0; i < n; ++i) {
                    uint32_t self = 0, parent = 0;
                    if (LooksLikeDirFirstBlock(chunk.data() + i * bs, bs, &self, &parent) && lost.contains(self)
                        && parent <= m_sb.inodesCount && !found.count(self))
                        found.emplace(self, Candidate{b + i, parent});
                }
            }
            b = runEnd;
        }
    }
    // Filed parents first: the root's block, then every block whose
    // directory a block filed before named, and when none is left of
    // those, the first of the rest as a folder of its inode number.
    std::vector<uint8_t> block(bs);
    auto list = [&](uint32_t self, const Candidate& c, uint32_t ownId) {
        m_walkedDirs.insert(self);
        m_folderIdOfInode.insert(self, ownId);
        if (!ReadBlock(c.block, block.data()))
            return;
        DirParseStats ps;
        ListEntries(ParseDirBlock(block.data(), bs, m_sb.inodesCount, true, &ps), DirWork{self, ownId, false});
        m_stats.badDirRecords += ps.badRecords;
        DrainWorkStack(m_work, [this](const DirWork& d) { ListDirectory(d); });
    };
    if (auto root = found.find(kRootInode); root != found.end()) {
        list(kRootInode, root->second, kScanRootId);
        found.erase(root);
    }
    while (!found.empty() && !ScanStopRequested()) {
        auto named = std::find_if(found.begin(), found.end(), [&](const auto& kv) {
            return m_folderIdOfInode.contains(kv.first) && !m_walkedDirs.contains(kv.first);
        });
        if (named != found.end()) {
            list(named->first, named->second, m_folderIdOfInode.value(named->first));
            found.erase(named);
            continue;
        }
        auto it = found.begin();
        const uint32_t self = it->first;
        const Candidate c = it->second;
        found.erase(it);
        if (m_walkedDirs.contains(self))
            continue;
        FoundEntry f;
        f.ownId = IdForInode(self);
        f.parentId = c.parent == kRootInode ? kScanRootId : m_folderIdOfInode.value(c.parent, c.parent);
        f.name = QString::number(self);
        f.attribute = kFoundAttrFolder;
        f.fsCode = FoundFsCode::Ext;
        f.location = c.block;
        m_inodeOfId.insert(f.ownId, 0);
        m_tree.AddFolder(f);
        ++m_stats.lostFolders;
        ++m_listed;
        list(self, c, f.ownId);
    }
}

void LinuxFileSys::FileUnreachedInodes(const std::vector<uint32_t>& unreached)
{
    // The directories first: the files they reach are theirs.
    std::vector<uint8_t> block(m_sb.blockSize);
    for (const bool dirs : {true, false}) {
        QSet<uint32_t> reachedFiles;
        m_inodeOfId.forEach([&](uint32_t, uint32_t inode) {
            if (inode)
                reachedFiles.insert(inode);
        });
        for (uint32_t n : unreached) {
            if (ScanStopRequested())
                return;
            Inode in;
            if (!ReadInode(n, &in) || in.IsDir() != dirs)
                continue;
            if (dirs ? m_walkedDirs.contains(n) : reachedFiles.contains(n))
                continue;
            FoundEntry f;
            f.ownId = IdForInode(n);
            f.name = QString::number(n);
            f.fsCode = FoundFsCode::Ext;
            f.times[0] = in.mtime;
            f.times[2] = in.ctime;
            ++m_stats.unreachedInodes;
            ++m_listed;
            if (dirs) {
                // Below its parent as its first block names it.
                uint32_t self = 0, parent = 0;
                const std::vector<Extent> map = in.HasInlineData() ? std::vector<Extent>() : DataMap(in);
                if (!map.empty() && map.front().logical == 0 && ReadBlock(map.front().physical, block.data()))
                    LooksLikeDirFirstBlock(block.data(), block.size(), &self, &parent);
                f.parentId = parent == kRootInode ? kScanRootId
                             : parent            ? m_folderIdOfInode.value(parent, parent)
                                                 : kLostFoldersId;
                f.attribute = kFoundAttrFolder;
                f.location = map.empty() ? 0 : map.front().physical;
                m_inodeOfId.insert(f.ownId, 0);
                m_tree.AddFolder(f);
                WalkFrom(n, f.ownId, false);
            } else {
                f.parentId = kLostFoldersId;
                f.attribute = kFoundAttrArchive;
                f.size = int64_t(std::min<uint64_t>(ListedSize(in), uint64_t(INT64_MAX)));
                f.location = 0;
                m_inodeOfId.insert(f.ownId, n);
                m_tree.AddFile(f);
            }
        }
    }
}
