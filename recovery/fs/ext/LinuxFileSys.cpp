/*
 * Finds and reads the files of an ext volume through its on-disk structures: superblock, group
 * descriptors, inodes, block maps and directory blocks. A source must be set first, then the
 * superblock read, then the group descriptors, because inodes of groups not marked usable are
 * refused. Directories wait in m_work; listing one puts its entries into m_tree and its subfolders
 * back into m_work, and Emit hands the finished tree to the sink. m_walkedDirs stops loops, and
 * m_inodeOfId notes for a listed id the inode holding its data, or 0. A deep scan adds a sweep of
 * the inode tables and a search of unused blocks to that walk.
 */
#include "recovery/fs/ext/LinuxFileSys.h"

#include "recovery/app/FileHash.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/fs/shared/FoundFileFiling.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/fs/shared/ScannerCommon.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

using namespace extfs;

namespace {

// Also the upper limit of the private buffer in ReadInodeData, so a piece cut to this length fits
// in it.
constexpr size_t kReadChunk = 1u << 20;         // data handed to consume at once
// Counted in blocks: with 4096-byte blocks it comes to 1 GiB of directory data.
constexpr uint64_t kMaxDirBlocks = 1u << 18;    // a directory larger than this is cut
constexpr uint64_t kSearchChunk = 8u << 20;     // block and superblock searches read this much at once

// Ids that stand for folders of the found tree itself. An inode that happens to have such a number
// is listed under another id, see IdForInode.
bool IsSpecialId(uint32_t id)
{
    return id <= kScanRootId || id == kLostFoldersId || id == kForeignFoldersId || id == kFatFoldersId;
}

// The first block of an inode's data, cheaply: the first leaf entry of an
// extent root of depth 0, or the first direct pointer.
uint64_t FirstBlockOf(const Inode& in)
{
    // The block area then holds file bytes, not pointers; 0 means that no first block is known.
    if (in.HasInlineData())
        return 0;
    const uint8_t* b = in.block;
    if (in.HasExtents()) {
        // The header must carry the extent magic, at least one entry and depth 0. A deeper tree
        // would need another block read, so it gives 0 as well.
        if ((b[0] | (b[1] << 8)) != kExtentMagic || (b[2] | (b[3] << 8)) == 0 || (b[6] | (b[7] << 8)) != 0)
            return 0;
        const uint8_t* e = b + 12;
        // The 12-byte header is followed by the first entry, whose physical block is split: 16
        // high bits at byte 6, 32 low bits at byte 8. High 1 and low 0x10 give block 0x100000010.
        return (uint64_t(e[6] | (e[7] << 8)) << 32) | (uint32_t(e[8]) | (uint32_t(e[9]) << 8)
                                                       | (uint32_t(e[10]) << 16) | (uint32_t(e[11]) << 24));
    }
    return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

// A symbolic link whose target lies in the block area.
bool IsFastSymlink(const Inode& in)
{
    // The block area is 60 bytes long, so a longer target has to lie in a data block and is read
    // through the map.
    return in.IsSymlink() && !in.HasExtents() && !in.HasInlineData() && in.size < 60;
}

// Takes a window of the set that no other thread holds, the one this
// thread took last (*last, kept per thread and set) when it is free: what
// it read ahead lies next to what it reads now. The lease stays empty when
// every one is held.
void LeaseFreeWindow(const std::vector<std::unique_ptr<SourceReadWindow>>& windows,
                     std::optional<SourceReadWindow::Lease>& lease, size_t& last)
{
    const size_t n = windows.size();
    // Starts at the window used last and goes round once: with last = 2 and four windows the order
    // is 2, 3, 0, 1.
    for (size_t k = 0; k < n; ++k) {
        const size_t i = (last + k) % n;
        // The optional holds a value after the first turn even if all windows turn out to be held,
        // so callers may use the arrow on it as long as the set is not empty.
        lease.emplace(*windows[i]);
        if (*lease) {
            last = i;
            return;
        }
    }
}

} // namespace

LinuxFileSys::LinuxFileSys()
{
    // The window sets are filled here once and later merely reset. There are several windows per
    // set because the digest workers and the scan may read at the same time.
    for (size_t i = 0; i < kReadWindowSets; ++i) {
        m_inodeWindows.push_back(std::make_unique<SourceReadWindow>(64u << 10, 4));
        m_dataWindows.push_back(std::make_unique<SourceReadWindow>(64u << 10, 16));
    }
    InitMembers();
}

LinuxFileSys::~LinuxFileSys()
{
    m_scanDigests.reset(); // its workers read through the members below
}

// Goes back to the state before a superblock was read. The source, the volume's start and its size
// stay as they are, so a scan of the same volume can begin again right after this.
void LinuxFileSys::InitMembers()
{
    m_origin = 0;
    m_sb = Superblock();
    m_superOk = false;
    m_gdtBlock = 0;
    m_groups.clear();
    m_groupUsable.clear();
    m_usableGroups = 0;
    m_stats = ExtScanStats();
    ResetReadWindows();
    m_tree = FoundTreeBuilder();
    m_work.clear();
    m_walkedDirs.clear();
    m_inodeOfId.clear();
    m_folderIdOfInode.clear();
    m_nextId = 0;
    m_listed = 0;
    ClearRemains();
}

void LinuxFileSys::ClearScanData()
{
    // The workers must have ended before InitMembers empties the groups and id maps, since they
    // read inodes through them.
    m_scanDigests.reset();
    InitMembers();
}

bool LinuxFileSys::InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes)
{
    uint64_t placed = 0;
    // 2048 bytes are the least that hold the primary superblock, 1024 bytes long at offset 1024.
    // On failure the former source and placement remain.
    if (!PlaceVolume(source, volumeStart, volumeBytes, &placed) || placed < 2048)
        return false;
    m_source = source;
    m_volumeStart = volumeStart;
    m_volumeBytes = placed;
    ResetReadWindows();
    return true;
}

void LinuxFileSys::ResetReadWindows()
{
    for (const auto& w : m_inodeWindows)
        w->Reset();
    for (const auto& w : m_dataWindows)
        w->Reset();
}

bool LinuxFileSys::ReadsFromSeveralThreads() const
{
    return m_source && m_source->ReadsFromSeveralThreads();
}

// The range is tested by subtraction, so a huge offset from a damaged structure cannot wrap round
// and pass.
bool LinuxFileSys::ReadVolume(uint64_t offset, void* buffer, size_t len)
{
    // offset counts from the file system's origin inside the volume.
    if (!m_source || m_origin > m_volumeBytes || offset > m_volumeBytes - m_origin
        || len > m_volumeBytes - m_origin - offset) {
        // A range outside the volume gives zeros and false, but does not count as a read error;
        // that count is for reads the source itself failed.
        std::memset(buffer, 0, len);
        return false;
    }
    if (!m_source->ReadExact(m_volumeStart + m_origin + offset, buffer, len)) {
        // Digest workers come through here too, so the shared fault counts are changed under the
        // mutex.
        std::lock_guard<std::mutex> lock(m_readFaultMutex);
        ++m_stats.readErrors;
        // Counted in sectors, rounded up: 4096 bytes are 8, 100 bytes are 1.
        NoteBadRead(uint32_t((len + 511) / 512));
        return false;
    }
    return true;
}

bool LinuxFileSys::ReadBlock(uint64_t block, uint8_t* buffer)
{
    if (!m_superOk || block >= m_sb.blocksCount) {
        // The buffer must hold one block. Without a superblock the block size is not known, so the
        // buffer is left untouched.
        if (m_superOk)
            std::memset(buffer, 0, m_sb.blockSize);
        return false;
    }
    return ReadVolume(block * m_sb.blockSize, buffer, m_sb.blockSize);
}

// ---- superblock ------------------------------------------------------------

bool LinuxFileSys::TrySuperblockAt(uint64_t offset, bool backupOnly)
{
    // The offset counts from the start of the volume, not from m_origin, which is what this method
    // works out. Apart from the statistics, members change only after all checks have passed, so a
    // refused copy leaves the former state in place.
    if (offset + 1024 > m_volumeBytes)
        return false;
    uint8_t buf[1024];
    if (!m_source->ReadExact(m_volumeStart + offset, buf, sizeof buf))
        return false;
    Superblock sb;
    const SuperVerdict v = ParseSuperblock(buf, sizeof buf, m_volumeBytes, &sb);
    // Most sectors tried in a search are no superblock at all, so a missing magic is not counted;
    // a copy with the magic that does not hold is.
    if (v == SuperVerdict::NoMagic)
        return false;
    if (v != SuperVerdict::Valid) {
        ++m_stats.badSuperblocks;
        return false;
    }
    // Where this copy lies inside its file system: the primary 1024 bytes
    // in, a backup at the start of the first block of its group.
    uint64_t place = kSuperblockOffset;
    // For the primary this is the block it lies in: 0 with blocks of 2048 bytes or more, 1 with
    // 1024-byte blocks. The group table begins in the block after it either way.
    uint64_t sbBlock = sb.firstDataBlock;
    if (sb.blockGroupNr != 0) {
        // Group 1 with 32768 blocks per group and first data block 0 is block 32768, at byte
        // 134217728 for 4096-byte blocks. With 1024-byte blocks and 8192 per group it is block
        // 8193, at byte 8389632.
        sbBlock = uint64_t(sb.blockGroupNr) * sb.blocksPerGroup + sb.firstDataBlock;
        place = sbBlock * sb.blockSize;
    } else if (backupOnly) {
        // A copy that names group 0 at a backup's place would put the origin 1024 bytes before
        // this offset, in the midst of the volume.
        return false;
    }
    // A place beyond the offset would put the origin before the volume, and a copy in the last
    // block has no room for descriptors behind it.
    if (place > offset || sbBlock + 1 >= sb.blocksCount) {
        ++m_stats.badSuperblocks;
        return false;
    }
    // A copy found at byte 135266304 whose place is 134217728 gives an origin of 1048576: the file
    // system begins 1 MiB into the volume.
    const uint64_t origin = offset - place;
    // The first descriptor behind the copy must point inside the volume.
    const uint64_t gdtOffset = (sbBlock + 1) * sb.blockSize;
    std::vector<uint8_t> gd(sb.descSize);
    if (origin + gdtOffset + gd.size() > m_volumeBytes
        || !m_source->ReadExact(m_volumeStart + origin + gdtOffset, gd.data(), gd.size())
        || !GroupDescPlausible(ParseGroupDesc(gd.data(), sb), sb)) {
        ++m_stats.badSuperblocks;
        return false;
    }
    m_sb = sb;
    m_superOk = true;
    m_origin = origin;
    // The table next to the accepted copy is used, so a backup superblock brings its own group's
    // copy of the descriptors with it.
    m_gdtBlock = sbBlock + 1;
    m_stats.superblockOffset = offset;
    m_stats.usedBackupSuperblock = sb.blockGroupNr != 0;
    return true;
}

bool LinuxFileSys::SearchSuperblock()
{
    emit ProcessInfo(tr("Searching critical information..."));
    // The backups' usual places first: groups 1, 3, 5, 7, 9 for every block size.
    for (uint32_t bs = 1024; bs <= 65536; bs <<= 1)
        for (uint32_t g : {1u, 3u, 5u, 7u, 9u}) {
            // One bitmap block covers 8 * bs blocks, the usual group size, and 1024-byte blocks
            // start counting at block 1. For g = 1 and bs = 4096 this is 32768 * 4096 = 134217728.
            // The places assume that the file system begins with the volume; the sector search
            // below does without that.
            const uint64_t place = (uint64_t(g) * 8 * bs + (bs == 1024 ? 1 : 0)) * bs;
            if (TrySuperblockAt(place, true))
                return true;
        }
    // Then every sector of the volume.
    std::vector<uint8_t> chunk(size_t(std::min<uint64_t>(kSearchChunk, m_volumeBytes)) + 1024);
    emit SetMaxProgressValue(100);
    for (uint64_t at = 0; at < m_volumeBytes; at += kSearchChunk) {
        if (ScanStopRequested())
            return false;
        emit SetProgressValue((unsigned long)(at * 100 / m_volumeBytes));
        const size_t n = size_t(std::min<uint64_t>(chunk.size(), m_volumeBytes - at));
        if (m_source->ReadZeroFilled(m_volumeStart + at, chunk.data(), n) == 0)
            continue;
        // The step is one sector because the file system may begin at any sector. The magic bytes
        // 53 EF at 0x38 sort out candidates before TrySuperblockAt reads the place again, and the
        // primary's own place is left out since ReadSuperblock has tried it.
        for (size_t off = 0; off + 0x3A <= std::min<size_t>(n, chunk.size() - 1024); off += 512)
            if (chunk[off + 0x38] == 0x53 && chunk[off + 0x39] == 0xEF && at + off != kSuperblockOffset
                && TrySuperblockAt(at + off, false))
                return true;
    }
    return false;
}

bool LinuxFileSys::ReadSuperblock()
{
    // Cleared first, so that a failed or stopped search leaves false here, and ReadBlock and
    // ReadInode then refuse.
    m_superOk = false;
    m_origin = 0;
    if (!m_source)
        return false;
    if (TrySuperblockAt(kSuperblockOffset, false))
        return true;
    return SearchSuperblock();
}

uint32_t LinuxFileSys::ReadGroupDescriptors()
{
    m_groups.clear();
    m_groupUsable.clear();
    m_usableGroups = 0;
    if (!m_superOk)
        return 0;
    const uint32_t count = m_sb.GroupCount();
    std::vector<uint8_t> table(size_t(count) * m_sb.descSize);
    // The result is not looked at: the descriptors are judged one by one below, so that one bad
    // part of the table does not cost the groups in the rest.
    ReadVolume(m_gdtBlock * m_sb.blockSize, table.data(), table.size());
    m_groups.resize(count);
    m_groupUsable.assign(count, 0);
    // An implausible descriptor keeps its slot, so m_groups and m_groupUsable stay indexed by
    // group number.
    for (uint32_t g = 0; g < count; ++g) {
        m_groups[g] = ParseGroupDesc(table.data() + size_t(g) * m_sb.descSize, m_sb);
        if (GroupDescPlausible(m_groups[g], m_sb)) {
            m_groupUsable[g] = 1;
            ++m_usableGroups;
        } else {
            ++m_stats.badGroups;
        }
    }
    return m_usableGroups;
}

// ---- inodes and data -------------------------------------------------------

bool LinuxFileSys::ReadInode(uint32_t n, Inode* out)
{
    if (!m_superOk || n == 0 || n > m_sb.inodesCount)
        return false;
    // Inode numbers begin at 1. With 8192 inodes per group, inode 2 is index 1 of group 0 and
    // inode 8193 is index 0 of group 1.
    const uint32_t g = (n - 1) / m_sb.inodesPerGroup;
    const uint32_t index = (n - 1) % m_sb.inodesPerGroup;
    // The table address of an implausible descriptor is not followed; it would yield foreign bytes
    // as inodes.
    if (g >= m_groups.size() || !m_groupUsable[g])
        return false;
    const uint64_t table = m_groups[g].inodeTable * m_sb.blockSize;
    const uint64_t offset = table + uint64_t(index) * m_sb.inodeSize;
    {
        // The table's block around the inode, read once for its neighbours.
        thread_local size_t lastInodeWindow = 0;
        std::optional<SourceReadWindow::Lease> lease;
        LeaseFreeWindow(m_inodeWindows, lease, lastInodeWindow);
        // Read-ahead is held to this group's inode table and to the end of the source, since what
        // lies past the table is of no use to neighbouring inodes.
        const uint64_t tableEnd = SourceOffset(table) + uint64_t(m_sb.inodesPerGroup) * m_sb.inodeSize;
        if (const uint8_t* p = lease->At(m_source, SourceOffset(offset), m_sb.inodeSize, SourceOffset(table),
                                        std::min(tableEnd, SourceLimit())))
            return ParseInode(p, m_sb.inodeSize, out);
    }
    // Reached when the window could not give the bytes. ReadVolume tries once more on its own and
    // counts the fault if that fails.
    std::vector<uint8_t> raw(m_sb.inodeSize);
    if (!ReadVolume(offset, raw.data(), raw.size()))
        return false;
    return ParseInode(raw.data(), raw.size(), out);
}

// False means that nothing is known about the group, not that its blocks are free. The two users
// differ: the cursor's InUse answers false, and the search for lost directories looks at all
// blocks of the group.
bool LinuxFileSys::ReadBlockBitmap(uint32_t group, uint8_t* buffer)
{
    // Flag 0x2: the group's bitmap was never initialised.
    return group < m_groups.size() && m_groupUsable[group] && !(m_groups[group].flags & 0x2)
           && ReadBlock(m_groups[group].blockBitmap, buffer);
}

// Keeps the bitmap of the group asked for last, so a run of neighbouring blocks costs one bitmap
// read. A failed read is remembered as well and not tried again until the group changes.
bool LinuxFileSys::BlockBitmapCursor::InUse(uint64_t block)
{
    const Superblock& sb = m_fs.m_sb;
    if (block < sb.firstDataBlock)
        return false;
    const uint64_t rel = block - sb.firstDataBlock;
    const uint64_t group = rel / sb.blocksPerGroup;
    if (group != m_group) {
        m_group = group;
        m_bitmap.resize(sb.blockSize);
        m_have = group <= UINT32_MAX && m_fs.ReadBlockBitmap(uint32_t(group), m_bitmap.data());
    }
    // Block 32778 with 32768 blocks per group and first data block 0 is bit 10 of group 1, that is
    // bit 2 of byte 1.
    const uint64_t bit = rel % sb.blocksPerGroup;
    return m_have && (m_bitmap[size_t(bit / 8)] >> (bit % 8)) & 1;
}

std::vector<Extent> LinuxFileSys::DataMap(const Inode& inode, bool* damaged)
{
    if (damaged)
        *damaged = false;
    // The data lies in the inode itself, so an empty map is right here and is not reported as
    // damage.
    if (inode.HasInlineData() || IsFastSymlink(inode))
        return {};
    MapStats ms;
    const BlockReader read = [this](uint64_t b, uint8_t* buf) { return ReadBlock(b, buf); };
    std::vector<Extent> map;
    if (inode.HasExtents()) {
        map = WalkExtentTree(inode.block, m_sb, read, &ms);
    } else {
        // A block map does not tell its own length, so the file size sets how many pointers are
        // followed, rounded up: 4097 bytes need two 4096-byte blocks. An extent tree carries its
        // lengths itself.
        const uint64_t blocks = (inode.size + m_sb.blockSize - 1) / m_sb.blockSize;
        map = WalkBlockMap(inode.block, blocks, m_sb, read, &ms);
    }
    if (ms.damaged) {
        std::lock_guard<std::mutex> lock(m_readFaultMutex);
        ++m_stats.damagedMaps;
    }
    if (damaged)
        *damaged = ms.damaged != 0;
    return map;
}

bool LinuxFileSys::ReadFileData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume,
                                bool* complete)
{
    if (complete)
        *complete = false;
    bool handled = false;
    const bool read = ReadRemainsData(rec, consume, complete, &handled);
    // A record that the remains reader claims ends here even when its read failed; its id must not
    // be looked up among the ext entries.
    if (handled)
        return read;
    return ReadFileData(rec.dwOwnId, rec.nSize, consume, complete);
}

bool LinuxFileSys::ReadFileData(uint32_t ownId, int64_t size, const std::function<bool(const char*, size_t)>& consume,
                                bool* complete)
{
    return ReadInodeData(InodeOfEntry(ownId), size, consume, complete);
}

// Hands the data to consume in file order, with zeros for holes and lost blocks so that later
// bytes keep their offsets. A return of true with *complete false means that the length was
// delivered but some of it is not the file's own content. False may also come after consume has
// received pieces, so callers must drop them then. Inode 0, which stands for an entry without
// data, is refused.
bool LinuxFileSys::ReadInodeData(uint32_t n, int64_t size, const std::function<bool(const char*, size_t)>& consume,
                                 bool* complete, const std::vector<ReadRun>* runs)
{
    if (complete)
        *complete = false;
    Inode in;
    if (!n || size < 0 || !ReadInode(n, &in))
        return false;
    // Asked for 5000 bytes of an inode of 4000, this delivers 4000 and reports the file as not
    // whole.
    uint64_t want = std::min<uint64_t>(uint64_t(size), in.size);
    // A size the volume cannot hold is damaged: what the map holds is read,
    // and the file is not whole.
    bool whole = want == uint64_t(size) && in.size <= VolumeLimit();
    if (in.HasInlineData() || IsFastSymlink(in)) {
        // Inline data begins in the 60 bytes of the block area and goes on in the tail: a file of
        // 100 bytes takes 60 from the first and 40 from the second.
        QByteArray bytes(reinterpret_cast<const char*>(in.block), 60);
        if (in.HasInlineData())
            bytes.append(reinterpret_cast<const char*>(in.inlineTail.data()), int(in.inlineTail.size()));
        if (uint64_t(bytes.size()) < want) {
            whole = false;
            want = uint64_t(bytes.size());
        }
        if (want && !consume(bytes.constData(), size_t(want)))
            return false;
        if (complete)
            *complete = whole;
        return true;
    }
    bool damagedMap = false;
    const std::vector<Extent> map = DataMap(in, &damagedMap);
    if (damagedMap)
        whole = false;
    const uint32_t bs = m_sb.blockSize;
    const bool deleted = in.IsFreed();
    // A freed inode whose extent tree came through whole still tells where
    // every block of the file lay: the gaps between its extents are holes,
    // zeros as in a live file. A freed block map cannot tell a hole from a
    // pointer cleared when the file was deleted.
    const bool holesKnown = !deleted || (in.HasExtents() && !damagedMap && !map.empty());
    // The blocks of a freed inode that the block bitmap marks in use again
    // hold another file's data now: zeros stand for them.
    BlockBitmapCursor allocated(*this);
    // The pieces of a live file come straight from the read-ahead window
    // where it holds them; the buffer serves the rest (holes, the blocks of
    // a deleted file that are cleared, reads the window could not make).
    thread_local size_t lastDataWindow = 0;
    // The lease lasts until the method returns, because pieces passed to consume point straight
    // into the window.
    std::optional<SourceReadWindow::Lease> window;
    LeaseFreeWindow(m_dataWindows, window, lastDataWindow);
    std::vector<uint8_t> buf;
    auto buffer = [&] {
        // Made on first use: a live file served wholly from runs and windows needs no buffer.
        if (buf.empty())
            buf.resize(size_t(std::min<uint64_t>(kReadChunk, std::max<uint64_t>(want, 1))));
        return buf.data();
    };
    // The run that holds [at, at + len) of the source, if any; runs come
    // in the order of the files' blocks, so the search goes on from the last.
    size_t nextRun = 0;
    auto fromRuns = [&](uint64_t at, size_t len) -> const uint8_t* {
        if (!runs)
            return nullptr;
        // Goes round the runs at most once. A hit returns before nextRun moves on, so the next
        // piece begins its search at the same run.
        for (size_t tried = 0; tried < runs->size(); ++tried, nextRun = (nextRun + 1) % runs->size()) {
            const ReadRun& r = (*runs)[nextRun];
            // For a run of 500 bytes from 1000, a request at 1200 for 300 bytes fits and starts at
            // byte 200 of the run; one for 301 bytes does not. The subtractions keep the sums from
            // overflowing.
            if (at >= r.start && at - r.start <= r.size && len <= r.size - (at - r.start))
                return r.bytes + (at - r.start);
        }
        return nullptr;
    };
    uint64_t done = 0;
    bool anyData = false;
    size_t next = 0;
    // Until the last piece, done stays a multiple of the block size: chunks, extents and holes all
    // end on block boundaries. The block arithmetic below relies on it.
    while (done < want) {
        const uint64_t logical = done / bs;
        // Needs the map in logical order, since next never goes back. With extents for blocks 0-3
        // and 8-9 of 4096 bytes, done = 16384 is block 4: the first extent is passed, the second
        // starts later, so a hole of 16384 zero bytes is handed out.
        while (next < map.size() && map[next].logical + map[next].count <= logical)
            ++next;
        size_t len = size_t(std::min<uint64_t>(kReadChunk, want - done));
        const uint8_t* piece = nullptr;
        if (next < map.size() && map[next].logical <= logical) {
            const Extent& e = map[next];
            // For an extent of 5 blocks from logical 10 at physical 500, logical 12 leaves 3
            // blocks and reading begins at physical 502.
            const uint64_t inExtent = (e.logical + e.count - logical) * bs;
            len = size_t(std::min<uint64_t>(len, inExtent));
            const uint64_t first = e.physical + (logical - e.logical);
            // Space reserved but not written reads as zeros by definition. The zeros are real
            // content, so they count as data even for a deleted file.
            if (e.unwritten) {
                piece = buffer();
                std::memset(buffer(), 0, len);
                anyData = true;
            } else if (!deleted && ((piece = fromRuns(SourceOffset(first * bs), len))
                                    || (piece = window->At(m_source, SourceOffset(first * bs), len, SourceOffset(0),
                                                           SourceLimit())))) {
                anyData = true;
            } else {
                piece = buffer();
                // A failed read does not end the file; the piece still goes out to hold its place,
                // and the result is marked as not whole.
                if (!ReadVolume(first * bs, buffer(), len)) {
                    whole = false;
                } else if (!deleted) {
                    anyData = true;
                } else {
                    // Each block is judged by itself, as part of an extent may have been given
                    // away. The last one can be short: with len 5000 and 4096-byte blocks, the
                    // second turn clears at most 904 bytes.
                    for (size_t at = 0; at < len; at += bs) {
                        if (allocated.InUse(first + at / bs)) {
                            std::memset(buffer() + at, 0, std::min<size_t>(bs, len - at));
                            whole = false;
                        } else {
                            anyData = true;
                        }
                    }
                }
            }
        } else {
            // A hole up to the next run: zeros. Where a deleted file's map
            // may have lost runs, what the hole held is not known.
            if (next < map.size())
                len = size_t(std::min<uint64_t>(len, map[next].logical * bs - done));
            piece = buffer();
            std::memset(buffer(), 0, len);
            if (!holesKnown)
                whole = false;
        }
        if (!consume(reinterpret_cast<const char*>(piece), len))
            return false;
        done += len;
    }
    // Nothing but zeros for reused blocks, failed reads and holes came out, so the deleted file
    // counts as unreadable although consume was called.
    if (deleted && want && !anyData)
        return false;
    if (complete)
        *complete = whole;
    return true;
}

// The larger of the two sizes, so that a volume cut short does not make sound file sizes look
// damaged.
uint64_t LinuxFileSys::VolumeLimit() const
{
    return m_superOk ? std::max<uint64_t>(m_volumeBytes, m_sb.blocksCount * m_sb.blockSize) : m_volumeBytes;
}

uint64_t LinuxFileSys::ListedSize(const Inode& in)
{
    const uint64_t limit = VolumeLimit();
    if (in.size <= limit)
        return in.size;
    ++m_stats.sizesClamped;
    // Such an inode has no map to measure; it can hold no more than its block area and tail.
    if (in.HasInlineData() || IsFastSymlink(in))
        return std::min<uint64_t>(in.size, 60 + in.inlineTail.size());
    uint64_t end = 0;
    // Takes the furthest end of an extent that still fits the volume. With a limit of 1 GiB and
    // extents ending at 8 MiB and 2 TiB, the listed size is 8 MiB. ReadInodeData still reports
    // such a file as not whole.
    for (const Extent& e : DataMap(in)) {
        const uint64_t last = (e.logical + e.count) * m_sb.blockSize;
        if (last <= limit)
            end = std::max(end, last);
    }
    return end;
}

// ---- directory walk ----------------------------------------------------------

uint32_t LinuxFileSys::IdForInode(uint32_t inode)
{
    // The first name of an inode keeps the inode number as its id. The caller must put the id into
    // m_inodeOfId before the next call, for that is how a further name is noticed.
    if (!IsSpecialId(inode) && !m_inodeOfId.contains(inode))
        return inode;
    // Further ids start above all inode numbers: with 1000 inodes, the second name of inode 12
    // gets 1001. They are given in the order names are met, and RestoreScanInfo finds them again
    // by repeating the walk, so a changed walk order would tie the ids of saved scans to other
    // inodes.
    if (m_nextId == 0)
        m_nextId = std::max<uint32_t>(m_sb.inodesCount, 16) + 1;
    while (IsSpecialId(m_nextId) || m_inodeOfId.contains(m_nextId))
        ++m_nextId;
    return m_nextId++;
}

std::vector<DirEntry> LinuxFileSys::ReadDirectoryEntries(uint32_t inodeNumber, const Inode& inode)
{
    Q_UNUSED(inodeNumber);
    DirParseStats ps;
    std::vector<DirEntry> entries;
    if (inode.HasInlineData()) {
        entries = ParseInlineDir(inode, m_sb.inodesCount, &ps);
    } else {
        const std::vector<Extent> map = DataMap(inode);
        const uint64_t blocks = std::min<uint64_t>((inode.size + m_sb.blockSize - 1) / m_sb.blockSize, kMaxDirBlocks);
        std::vector<uint8_t> block(m_sb.blockSize);
        // Counts blocks over all extents, so a damaged map that names the same blocks repeatedly
        // is cut as well.
        uint64_t seen = 0;
        for (const Extent& e : map) {
            if (e.unwritten)
                continue;
            for (uint32_t i = 0; i < e.count && e.logical + i < blocks && seen < kMaxDirBlocks; ++i, ++seen) {
                if (ScanStopRequested())
                    return entries;
                if (!ReadBlock(e.physical + i, block.data()))
                    continue;
                // The root of a hashed directory holds "." and ".." and its index.
                const bool indexRoot = e.logical + i == 0 && (inode.flags & kInodeIndexFlag);
                // Inner index blocks hold hashes and block numbers, no names. The root is let
                // through for its two dot entries, and the parser is told about it by the fourth
                // argument.
                if (!indexRoot && IsIndexNodeBlock(block.data(), block.size()))
                    continue;
                std::vector<DirEntry> more = ParseDirBlock(block.data(), block.size(), m_sb.inodesCount, !indexRoot, &ps);
                if (entries.empty())
                    entries = std::move(more);
                else
                    entries.insert(entries.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
            }
        }
    }
    m_stats.badDirRecords += ps.badRecords;
    return entries;
}

void LinuxFileSys::ListDirectory(const DirWork& dir)
{
    Inode in;
    if (!ReadInode(dir.inode, &in)) {
        ++m_stats.unreadableInodes;
        return;
    }
    if (!in.IsDir())
        return;
    ListEntries(ReadDirectoryEntries(dir.inode, in), dir);
}

void LinuxFileSys::ListEntries(const std::vector<DirEntry>& entries, const DirWork& dir)
{
    for (const DirEntry& e : entries) {
        if (ScanStopRequested())
            return;
        // The dot entries and a name for the folder itself would lead the walk back to where it
        // is.
        if (e.name == QLatin1String(".") || e.name == QLatin1String("..") || e.inode == dir.inode)
            continue;
        Inode in;
        // A record with inode number 0 still has a name worth listing, so it goes on without data
        // and is not counted as unreadable.
        const bool readable = e.inode != 0 && ReadInode(e.inode, &in);
        if (!readable && e.inode != 0)
            ++m_stats.unreadableInodes;
        // A deleted name whose inode lives on stands for another file now:
        // it is listed without that file's data.
        const bool reused = readable && e.deleted && !in.IsFreed();
        const bool hasInode = readable && !in.IsEmpty() && !reused;
        const bool deleted = e.deleted || dir.deleted || (hasInode && in.IsFreed());
        // The inode decides where it can be trusted to belong to this name; otherwise the type
        // byte of the directory record does, in which 2 is a directory.
        const bool isDir = hasInode ? in.IsDir() : e.fileType == 2;

        FoundEntry f;
        f.parentId = dir.ownId;
        f.name = SafeName(e.name);
        f.fsCode = FoundFsCode::Ext;
        f.flags = deleted ? kFoundDeleted : 0;
        if (hasInode) {
            f.times[0] = in.mtime;
            f.times[2] = in.ctime;
            f.location = FirstBlockOf(in);
        }
        if (isDir) {
            // A directory has one parent in a sound file system, so a second way to it means a
            // loop or damage; its content stays where it was listed first.
            if (hasInode && m_walkedDirs.contains(e.inode)) {
                ++m_stats.loopsCut;
                continue;
            }
            f.ownId = IdForInode(e.inode);
            f.attribute = kFoundAttrFolder;
            // Folders have no data to read, hence 0. The entry also marks the id as taken.
            m_inodeOfId.insert(f.ownId, 0);
            m_tree.AddFolder(f);
            // A folder named here whose inode is gone: its first block,
            // when the deep scan finds it, lists its entries in here.
            if (!hasInode && !reused && e.inode != 0 && !m_folderIdOfInode.contains(e.inode))
                m_folderIdOfInode.insert(e.inode, f.ownId);
            if (hasInode) {
                // Marked when queued, not when listed, so a second name met in between is cut too.
                m_walkedDirs.insert(e.inode);
                m_folderIdOfInode.insert(e.inode, f.ownId);
                m_work.push_back(DirWork{e.inode, f.ownId, deleted});
            }
        } else {
            f.ownId = IdForInode(e.inode);
            f.attribute = kFoundAttrArchive;
            // Sizes are unsigned on disk but signed in the entry, so they are capped at the
            // largest signed value.
            f.size = hasInode ? int64_t(std::min<uint64_t>(ListedSize(in), uint64_t(INT64_MAX))) : 0;
            m_inodeOfId.insert(f.ownId, hasInode ? e.inode : 0);
            if (m_scanDigests && hasInode)
                DigestListedFile(f.ownId, e.inode, f.size);
            m_tree.AddFile(f);
        }
        if (deleted)
            ++m_stats.deletedEntries;
        ++m_listed;
        if (m_listed % 1000 == 0)
            emit ProcessInfo(tr("%1 Entries Found").arg(m_listed));
    }
}

void LinuxFileSys::WalkFrom(uint32_t inode, uint32_t ownId, bool deleted)
{
    // The start is marked as well, so an entry further down that leads back to it is cut.
    m_walkedDirs.insert(inode);
    m_folderIdOfInode.insert(inode, ownId);
    m_work.push_back(DirWork{inode, ownId, deleted});
    // Subfolders are worked off from a list, not by recursion, so the depth of the folders does
    // not use up the call stack.
    DrainWorkStack(m_work, [this](const DirWork& d) { ListDirectory(d); });
}

size_t LinuxFileSys::Emit(FoundSink& sink)
{
    NoteStopAsAborted();
    // Only some data categories searched: only files of the chosen
    // extensions, and the folders that lead to them.
    if (ScanCategoryFilterOn())
        m_tree.KeepWantedOnly([](const FoundEntry& e) { return IsSelectedFileExtension(e.name); });
    // Counted after the category filter, so room is made for what is really handed on.
    if (sink.FileHooks()) // the found list
        ReserveFoundRecords(m_tree.FileCount() + m_tree.FolderCount());
    return m_tree.Emit(sink, FoundFsCode::Ext);
}

size_t LinuxFileSys::RunQuickScan(FoundSink& sink, bool allowSwitch)
{
    if (!ReadSuperblock())
        return 0;
    ReadGroupDescriptors();
    StartPhase(1, 1, 0);
    emit ResetProgress();
    emit ProcessInfo(tr("Searching Linux files and folders"));
    if (m_usableGroups)
        WalkFrom(kRootInode, kScanRootId, false);
    // An empty walk leads on to the deep scan, unless the user stopped it or the caller forbade
    // the switch. RunDeepScan emits the tree itself, so Emit must not follow it here.
    if (m_listed == 0 && allowSwitch && !gApp.bStopScan.load()) {
        AnnounceSwitchToDeepScan();
        return RunDeepScan(sink);
    }
    return Emit(sink);
}

// The hash takes in pieces as they are read, so after false it holds a partial sum and must not be
// used.
bool LinuxFileSys::HashFoundFile(const FoundFileRecord& rec, FileHash& hash)
{
    bool complete = false;
    const bool read = ReadFileData(rec, [&hash](const char* p, size_t n) {
        hash.AddData(p, n);
        return true;
    }, &complete);
    return read && complete;
}

template <class Run>
size_t LinuxFileSys::WithFileFiling(FoundSink& sink, Run run)
{
    FoundFileFilingSetup s;
    s.reader = CarvingReader::Ext;
    s.fsCode = FoundFsCode::Ext;
    // Sizes are held to the volume the superblock describes, not to what
    // the source holds of it: in a volume cut short, a file larger than the
    // rest keeps its size and its reads past the end fail.
    s.volumeBytes = [this] { return VolumeLimit(); };
    s.source = m_source;
    s.volumeStart = m_volumeStart;
    // Answers for deleted files whose first block is known and inside the file system. The offset
    // counts from the start of the volume: origin 1048576 and block 100 of 4096 bytes give
    // 1458176.
    s.photoOffset = [this](const FoundEntry& e, uint64_t* offset) {
        if (!m_superOk || !e.IsDeleted() || e.location == 0 || e.location >= m_sb.blocksCount)
            return false;
        *offset = m_origin + e.location * m_sb.blockSize;
        return true;
    };
    s.hasher = [this](const FoundFileRecord& rec, FileHash& hash) { return HashFoundFile(rec, hash); };
    FoundFileFiling filing(sink, std::move(s));
    // Points to a local object, so it is valid only while run works and is cleared before that
    // object goes.
    m_filing = &filing;
    const size_t filed = run();
    m_filing = nullptr;
    return filed;
}

size_t LinuxFileSys::StartQuickScan(FoundSink& sink)
{
    return WithFileFiling(sink, [&] { return RunQuickScan(sink, true); });
}

size_t LinuxFileSys::StartDeepScan(FoundSink& sink)
{
    return WithFileFiling(sink, [&] {
        // The zero is written as size_t because both returns of the lambda must have the same
        // type.
        if (!ReadSuperblock())
            return size_t(0);
        ReadGroupDescriptors();
        return RunDeepScan(sink);
    });
}

size_t LinuxFileSys::RunDeepScan(FoundSink& sink)
{
    gApp.nDeepScanRunning.store(1);
    // The root is already walked when a quick scan switched over to here; walking it again would
    // list its files twice. Without usable groups the walk is left out, but the block search below
    // still runs, as directory blocks name themselves.
    if (m_usableGroups && !m_walkedDirs.contains(kRootInode)) {
        StartPhase(1, 2, 0);
        emit ResetProgress();
        emit ProcessInfo(tr("Searching Linux files and folders"));
        WalkFrom(kRootInode, kScanRootId, false);
    }
    // Inodes lost from their tables: the directory blocks that still name
    // their children; after the search of free blocks (which finds the
    // directories whose names are gone), the intact inodes nothing reached.
    std::vector<uint32_t> unreached;
    if (m_usableGroups && !gApp.bStopScan.load()) {
        QSet<uint32_t> lost;
        SweepInodeTables(&lost, &unreached);
        if (!lost.isEmpty())
            SearchDirectoriesOfLostInodes(lost);
    }
    if (!gApp.bStopScan.load()) {
        StartPhase(2, 2, 0);
        emit ResetProgress();
        SearchLostDirectories();
    }
    if (!gApp.bStopScan.load())
        FileUnreachedInodes(unreached);
    // The tree is handed over before the older remains are looked for; those steps use the free
    // blocks noted during the block search and add to the count on their own.
    size_t filed = Emit(sink);
    // What older file systems left in the unused blocks, then the files
    // that begin there by their signatures.
    filed += SearchFatFolders(sink);
    filed += FileNtfsRemains(sink);
    CarveUnusedBlocks();
    return filed + m_remains.carvedFiles;
}

// Looks through the blocks not in use for first blocks of directories, which carry their own and
// their parent's inode number in the dot entries. Blocks that are no directory are passed on to
// the notes for older file systems and carving. RestoreScanInfo repeats this search to give the
// same ids, so its order matters.
void LinuxFileSys::SearchLostDirectories()
{
    const uint32_t bs = m_sb.blockSize;
    // With 4096-byte blocks this is 2048 blocks, or the whole volume if that is smaller; one block
    // at least.
    const uint64_t perChunk = std::max<uint64_t>(1, std::min<uint64_t>(kSearchChunk / bs, m_sb.blocksCount));
    std::vector<uint8_t> chunk(size_t(perChunk) * bs);
    std::vector<uint8_t> bitmap(bs);
    emit SetMaxProgressValue(100);
    const uint32_t groups = m_sb.GroupCount();
    for (uint32_t g = 0; g < groups; ++g) {
        if (ScanStopRequested())
            return;
        const uint64_t first = uint64_t(m_sb.firstDataBlock) + uint64_t(g) * m_sb.blocksPerGroup;
        const uint64_t end = std::min<uint64_t>(first + m_sb.blocksPerGroup, m_sb.blocksCount);
        // Bit i of the group's bitmap stands for block first + i; without a
        // readable bitmap (or one never initialised) every block is searched.
        const bool haveBitmap = ReadBlockBitmap(g, bitmap.data());
        emit SetProgressValue((unsigned long)(uint64_t(g) * 100 / groups));
        emit ProcessInfo(tr("Reading Block %1 of %2").arg(first).arg(m_sb.blocksCount));
        uint64_t b = first;
        while (b < end) {
            if (ScanStopRequested())
                return;
            auto isFree = [&](uint64_t blk) {
                const uint64_t i = blk - first;
                return !haveBitmap || !(bitmap[size_t(i / 8)] & (1u << (i % 8)));
            };
            if (!isFree(b)) {
                ++b;
                continue;
            }
            uint64_t runEnd = b;
            // Gathers neighbouring free blocks into one read. From block 100 with block 110 in
            // use, the run is 100 to 109; a run longer than the chunk goes on in the next turn.
            while (runEnd < end && runEnd - b < perChunk && isFree(runEnd))
                ++runEnd;
            const size_t n = size_t(runEnd - b);
            const bool chunkRead = ReadVolume(b * bs, chunk.data(), n * bs);
            m_stats.blocksSearched += n;
            NoteFreeRun(b, runEnd);
            for (size_t i = 0; i < n; ++i) {
                const uint8_t* p = chunk.data() + i * bs;
                uint32_t self = 0, parent = 0;
                if (!LooksLikeDirFirstBlock(p, bs, &self, &parent)) {
                    // After a failed read the chunk's content is not what the disk holds, so it
                    // must not serve as evidence of older data.
                    if (chunkRead)
                        NoteUnusedBlock(b + i, p);
                    continue;
                }
                // Numbers above the inode count cannot belong to this file system, and a directory
                // already walked has its entries listed.
                if (self > m_sb.inodesCount || parent > m_sb.inodesCount || m_walkedDirs.contains(self))
                    continue;
                // The directory's own inode, when it still maps this block,
                // gives all its blocks; otherwise this block alone is read.
                Inode in;
                // The inode may since have been given to another directory, so it counts as the
                // owner only if its map still starts at this very block.
                const bool owner = ReadInode(self, &in) && in.IsDir() && !in.HasInlineData()
                                   && [&] {
                                          const std::vector<Extent> map = DataMap(in);
                                          return !map.empty() && map.front().logical == 0
                                                 && map.front().physical == b + i;
                                      }();
                FoundEntry f;
                f.ownId = IdForInode(self);
                // A parent not listed yet is named by its inode number, which is the id IdForInode
                // gives it by default if it turns up later.
                f.parentId = parent == kRootInode ? kScanRootId : m_folderIdOfInode.value(parent, parent);
                // A directory block does not hold its directory's own name, so the inode number
                // stands in.
                f.name = QString::number(self);
                f.attribute = kFoundAttrFolder;
                f.fsCode = FoundFsCode::Ext;
                f.flags = kFoundDeleted;
                f.location = b + i;
                if (owner) {
                    f.times[0] = in.mtime;
                    f.times[2] = in.ctime;
                }
                m_inodeOfId.insert(f.ownId, 0);
                m_tree.AddFolder(f);
                m_walkedDirs.insert(self);
                m_folderIdOfInode.insert(self, f.ownId);
                ++m_stats.lostFolders;
                ++m_listed;
                const DirWork dir{self, f.ownId, true};
                if (owner) {
                    m_work.push_back(dir);
                } else {
                    DirParseStats ps;
                    ListEntries(ParseDirBlock(p, bs, m_sb.inodesCount, true, &ps), dir);
                    m_stats.badDirRecords += ps.badRecords;
                }
                // Emptied before the next block is looked at, so that subfolders reached from here
                // are marked as walked and are not filed again as lost.
                DrainWorkStack(m_work, [this](const DirWork& d) { ListDirectory(d); });
            }
            b = runEnd;
        }
    }
}

// ---- one folder --------------------------------------------------------------

size_t LinuxFileSys::ScanSpecificFolder(const QString& path, FoundSink& sink)
{
    return WithFileFiling(sink, [&] { return RunSpecificFolder(path, sink); });
}

size_t LinuxFileSys::RunSpecificFolder(const QString& path, FoundSink& sink)
{
    const QStringList parts = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!ReadSuperblock())
        return 0;
    ReadGroupDescriptors();
    uint32_t inode = kRootInode;
    uint32_t parentId = kScanRootId;
    std::vector<FoundEntry> chain;
    for (const QString& name : parts) {
        Inode in;
        if (!ReadInode(inode, &in) || !in.IsDir())
            break;
        uint32_t found = 0;
        for (const DirEntry& e : ReadDirectoryEntries(inode, in))
            if (!e.deleted && e.name == name) {
                found = e.inode;
                break;
            }
        Inode child;
        // A missing part, a file in the path or a directory met twice empties the chain, which
        // leads to the full scan below.
        if (!found || !ReadInode(found, &child) || !child.IsDir() || m_walkedDirs.contains(found)) {
            chain.clear();
            break;
        }
        FoundEntry f;
        f.ownId = IdForInode(found);
        f.parentId = parentId;
        f.name = SafeName(name);
        f.attribute = kFoundAttrFolder;
        f.fsCode = FoundFsCode::Ext;
        f.times[0] = child.mtime;
        f.times[2] = child.ctime;
        m_inodeOfId.insert(f.ownId, 0);
        m_walkedDirs.insert(found);
        chain.push_back(f);
        parentId = f.ownId;
        inode = found;
    }
    // With no usable path the whole volume gets a quick scan. The ids and walked marks left by the
    // lookup must go first, or the folders on the path would be cut as loops; RunQuickScan reads
    // the superblock and groups anew.
    if (parts.isEmpty() || chain.size() != size_t(parts.size())) {
        InitMembers();
        return RunQuickScan(sink, false);
    }
    // The folders above the chosen one are listed too, without their other entries, so that what
    // is found has its full path.
    for (const FoundEntry& f : chain)
        m_tree.AddFolder(f);
    m_listed = chain.size();
    m_walkedDirs.remove(inode);
    WalkFrom(inode, parentId, false);
    return Emit(sink);
}

#include "moc_LinuxFileSys.cpp"
