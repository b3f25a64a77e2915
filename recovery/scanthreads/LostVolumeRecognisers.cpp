// The recognisers of the advanced lost-volume search that work without a
// boot sector: an NTFS volume from the first record of its MFT, ext volumes
// from a primary or backup superblock, HFS+ volumes from their primary or
// alternate header, APFS containers and their volumes, and FAT volumes
// rebuilt from their directory clusters.
#include "recovery/scanthreads/LostVolumeSearch.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/ntfs/NtfsOnDisk.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

using platform::LoadBE16;
using platform::LoadBE32;
using platform::LoadBE64;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace lostvol {

namespace {
QString RecogniserTr(const char* text)
{
    // The context string is part of the look-up key: a text passed through here is found only if
    // its translation is filed under exactly this context.
    return QCoreApplication::translate("ThreadForSearchVolume", text);
}

// The three Put helpers copy bytes rather than store through a cast pointer, because offsets such
// as 334 and 365 are not aligned for their types. Nothing checks the offset, so it must leave room
// for the whole value inside the VolumeRecord. The value goes in with the byte order of the host.
void PutU64(VolumeRecord* v, size_t at, uint64_t value) { memcpy(reinterpret_cast<uint8_t*>(v) + at, &value, 8); }
void PutU32(VolumeRecord* v, size_t at, uint32_t value) { memcpy(reinterpret_cast<uint8_t*>(v) + at, &value, 4); }
void PutU16(VolumeRecord* v, size_t at, uint16_t value) { memcpy(reinterpret_cast<uint8_t*>(v) + at, &value, 2); }
// Record offsets of the fields that only found volumes carry.
constexpr size_t kMftSectorAt = 334, kMftMirrSectorAt = 342, kNtfsClusterAt = 350, kExtSuperblockAt = 352,
                 kExtSectorsPerBlockAt = 360, kExtVolumeNumberAt = 365;
} // namespace

// ---- NTFS from its MFT -------------------------------------------------------

bool LostVolumeSearch::MftNameIsMft(const uint8_t* record, size_t len) const
{
    // The parser gets a private copy, so the caller's record stays as it was read, and
    // CheckMftRecord can make its own parse from the same raw bytes.
    std::vector<uint8_t> copy(record, record + len);
    const ntfs::MftRecord r = ntfs::ParseMftRecord(copy.data(), copy.size());
    if (!r.valid)
        return false;
    for (const ntfs::MftAttribute& a : r.attributes) {
        if (a.type != ntfs::kAttrFileName)
            continue;
        // The first $FILE_NAME attribute settles the answer: if it is non-resident, empty or holds
        // another name, later ones are not consulted.
        if (a.nonResident || a.valueLength == 0)
            return false;
        const ntfs::FileNameInfo fn = ntfs::ParseFileName(copy.data() + a.valueOffset, a.valueLength);
        return fn.valid && fn.name == QLatin1String("$MFT");
    }
    return false;
}

// Used by CheckMftRecord to test the place that a $MFTMirr record names. The cheap tests on range
// and signature come before the full parse, and a failed read counts as no record.
bool LostVolumeSearch::ProbeMftAt(uint64_t sector)
{
    // A record is 1024 bytes on 512-byte sectors and one whole sector otherwise, so this reads 2
    // sectors in the first case and 1 in the second. CheckMftRecord and MftExtentsCover use the
    // same rule and must stay in step with it.
    const uint32_t recordBytes = m_sectorBytes == 512 ? 1024 : m_sectorBytes;
    const uint32_t sectors = recordBytes / m_sectorBytes;
    // Written as a subtraction because sector + sectors could wrap for a huge sector number. The
    // first test keeps the subtraction from going below zero.
    if (sector >= uint64_t(m_total) || sectors > uint64_t(m_total) - sector)
        return false;
    std::vector<uint8_t> rec(recordBytes);
    if (!ReadSectors(int64_t(sector), rec.data(), sectors))
        return false;
    // Byte 4 is the low byte of the offset of the update sequence array, so just two header
    // layouts are accepted behind the signature.
    if (memcmp(rec.data(), "FILE", 4) != 0 || (rec[4] != 0x2A && rec[4] != 0x30))
        return false;
    return MftNameIsMft(rec.data(), rec.size());
}

// Reads len bytes from a position inside a file that is described by its runs, for a volume that
// begins at sector start with c sectors per cluster. With 512-byte sectors, c = 8 and a run of 4
// clusters at cluster 100, byte 5000 is cluster 1 of the file, 904 bytes in: it is read from
// sector start + 808, and up to 11384 bytes come in one read. On failure out may already be partly
// filled.
bool LostVolumeSearch::ReadThroughRuns(const std::vector<ntfs::RunEntry>& runs, uint64_t start, uint64_t c,
                                       uint64_t byte, uint8_t* out, size_t len)
{
    const uint64_t clusterBytes = c * m_sectorBytes;
    while (len > 0) {
        const uint64_t vcn = byte / clusterBytes, within = byte % clusterBytes;
        // The runs are in VCN order: the last one starting at or before vcn.
        auto it = std::upper_bound(runs.begin(), runs.end(), vcn,
                                   [](uint64_t v, const ntfs::RunEntry& r) { return v < r.vcn; });
        // No run starts at or before this cluster, so stepping back would leave the vector. This
        // also covers an empty run list.
        if (it == runs.begin())
            return false;
        --it;
        // The position lies in a gap after the run or in a sparse run. Neither has a place on the
        // disk, and the caller needs real bytes, so the read fails instead of giving zeros.
        if (vcn >= it->vcn + it->length || it->Sparse())
            return false;
        const uint64_t cluster = uint64_t(it->lcn) + (vcn - it->vcn);
        const uint64_t sector = start + cluster * c;
        // One read to the end of the run (or of what is asked).
        const uint64_t runBytesLeft = (it->vcn + it->length - vcn) * clusterBytes - within;
        const size_t piece = size_t(std::min<uint64_t>(len, runBytesLeft));
        if (sector >= uint64_t(m_total)
            || !m_setup.source->ReadExact(sector * m_sectorBytes + within, out, piece))
            return false;
        out += piece;
        len -= piece;
        byte += piece;
    }
    return true;
}

// Tests one candidate cluster size for a $MFT that is spread over several records. It follows the
// attribute list to the extension records, appends their runs to those of the base record and
// accepts the candidate only if the clusters run without a gap and end exactly at Z bytes. A wrong
// cluster size also gives a wrong start, so the extension records are then looked for in the wrong
// places.
bool LostVolumeSearch::MftExtentsCover(const uint8_t* record, const ntfs::MftAttribute& list,
                                       const std::vector<ntfs::RunEntry>& baseRuns, uint64_t start, uint64_t c,
                                       uint64_t Z)
{
    const uint64_t clusterBytes = c * m_sectorBytes;
    // The allocated size must be a whole number of clusters, which already rules out some of the
    // larger candidates. The test on start keeps the subtraction below from going negative.
    if (Z % clusterBytes || start >= uint64_t(m_total))
        return false;
    const uint64_t wantClusters = Z / clusterBytes;
    // Clusters of a volume at this start, as far as the disk reaches: no
    // run may point beyond them.
    const uint64_t volumeClusters = (uint64_t(m_total) - start) / c;
    // The first cluster is compared before the length, so that volumeClusters minus the cluster
    // number cannot wrap. Base runs were decoded before any volume size was known, so they get
    // their bounds here.
    for (const ntfs::RunEntry& run : baseRuns)
        if (run.Sparse() || uint64_t(run.lcn) >= volumeClusters || run.length > volumeClusters - uint64_t(run.lcn))
            return false;

    // The list: in the record, or in clusters of its own (absolute cluster
    // numbers of this volume).
    std::vector<uint8_t> listBytes;
    if (!list.nonResident) {
        listBytes.assign(record + list.valueOffset, record + list.valueOffset + list.valueLength);
    } else {
        // The size comes from the disk and is limited before memory is reserved for it. A start
        // VCN other than 0 would mean that this attribute is not the beginning of the list.
        if (list.dataSize <= 0 || uint64_t(list.dataSize) > kMaxAttributeListBytes || list.startVcn != 0)
            return false;
        bool complete = false;
        const std::vector<ntfs::RunEntry> listRuns =
            ntfs::DecodeRunList(record + list.runListOffset, list.runListLength, 0, volumeClusters, &complete);
        if (!complete || listRuns.empty())
            return false;
        // Failing to get the memory rejects just this candidate and does not end the search.
        try {
            listBytes.resize(size_t(list.dataSize));
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (!ReadThroughRuns(listRuns, start, c, 0, listBytes.data(), listBytes.size()))
            return false;
    }
    // The extents of the unnamed $DATA beyond the first, in VCN order.
    std::vector<std::pair<uint64_t, uint32_t>> extents;
    for (const ntfs::AttributeListEntry& e : ntfs::ParseAttributeList(listBytes.data(), listBytes.size())) {
        // Entries of other attributes and of named streams do not describe the MFT's clusters, and
        // the extent at VCN 0 is the one that baseRuns already holds.
        if (e.type != ntfs::kAttrData || !e.name.isEmpty() || e.startVcn == 0)
            continue;
        if (extents.size() >= kMaxMftExtents)
            return false;
        extents.emplace_back(e.startVcn, e.record);
    }
    // The continuity test below needs ascending start VCNs. Pairs compare by VCN first and by
    // record number second.
    std::sort(extents.begin(), extents.end());
    std::vector<ntfs::RunEntry> all = baseRuns;
    uint64_t nextVcn = all.empty() ? 0 : all.back().vcn + all.back().length;
    const uint32_t recordBytes = m_sectorBytes == 512 ? 1024 : m_sectorBytes;
    std::vector<uint8_t> ext(recordBytes);
    for (const auto& e : extents) {
        // Each extent continues where the runs so far end; the extension
        // record is placed through those runs (it lies in the MFT's
        // earlier part, as the record's own runs describe it).
        if (e.first != nextVcn || e.second == 0)
            return false;
        // Counts attempts, since it is raised before the read and so includes those that fail.
        ++m_mftExtensionReads;
        // Record numbers are turned into byte positions within the MFT: with 1024-byte records,
        // record 15 begins at byte 15360. The runs gathered so far must already cover that
        // position, otherwise the read fails.
        if (!ReadThroughRuns(all, start, c, uint64_t(e.second) * recordBytes, ext.data(), ext.size()))
            return false;
        const ntfs::MftRecord er = ntfs::ParseMftRecord(ext.data(), ext.size());
        // An extension record of this file: in use, its base is record 0.
        if (!er.valid || !er.InUse() || er.baseReference == 0 || er.BaseRecord() != 0)
            return false;
        // ed points into er.attributes and the run list it describes lies in ext, so both must
        // stay unchanged until the runs are decoded.
        const ntfs::MftAttribute* ed = nullptr;
        for (const ntfs::MftAttribute& a : er.attributes)
            if (a.type == ntfs::kAttrData && a.name.isEmpty() && a.nonResident && a.startVcn == e.first)
                ed = &a;
        if (!ed)
            return false;
        bool complete = false;
        const std::vector<ntfs::RunEntry> more =
            ntfs::DecodeRunList(ext.data() + ed->runListOffset, ed->runListLength, ed->startVcn, volumeClusters, &complete);
        if (!complete || more.empty())
            return false;
        for (const ntfs::RunEntry& run : more)
            if (run.Sparse())
                return false;
        all.insert(all.end(), more.begin(), more.end());
        nextVcn = all.back().vcn + all.back().length;
        // Past the wanted total no later extent could bring the sum back, so the candidate is
        // dropped without reading more records.
        if (nextVcn > wantClusters)
            return false;
    }
    // With no further extents the base runs must make up the whole size by themselves.
    return nextVcn == wantClusters;
}

// P is the sector in which the record was found. The first run gives the cluster number L of the
// MFT, so once the sectors per cluster k are known the volume must begin at S = P - k * L. Steps
// that only compute come first; the check through $MFTMirr reads the disk, and a node is created
// only when nothing is left that could refuse.
bool LostVolumeSearch::CheckMftRecord(const uint8_t* record, uint64_t P)
{
    const uint32_t recordBytes = m_sectorBytes == 512 ? 1024 : m_sectorBytes;
    if (!MftNameIsMft(record, recordBytes))
        return false;
    std::vector<uint8_t> copy(record, record + recordBytes);
    // r.valid is not tested again, because MftNameIsMft has just accepted a parse of the same
    // bytes.
    const ntfs::MftRecord r = ntfs::ParseMftRecord(copy.data(), copy.size());
    const ntfs::MftAttribute* data = nullptr;
    bool hasList = false;
    for (const ntfs::MftAttribute& a : r.attributes) {
        if (a.type == ntfs::kAttrAttributeList)
            hasList = true;
        if (a.type == ntfs::kAttrData && a.name.isEmpty() && !data)
            data = &a;
    }
    // An MFT has its data in clusters. A start VCN other than 0 would make the first run useless
    // for placing the volume, since L must be the cluster of record 0.
    if (!data || !data->nonResident || data->allocatedSize <= 0 || data->startVcn != 0)
        return false;
    const uint64_t Z = uint64_t(data->allocatedSize);
    bool complete = false;
    const std::vector<ntfs::RunEntry> runs =
        ntfs::DecodeRunList(copy.data() + data->runListOffset, data->runListLength, 0, 0, &complete);
    if (runs.empty() || runs.front().Sparse())
        return false;
    const uint64_t L = uint64_t(runs.front().lcn);
    uint64_t N = ntfs::CountRunListClusters(runs);

    uint64_t k = 0, S = 0;
    if (!hasList) {
        // The cluster size is the one that makes the runs' clusters cover
        // the allocated size exactly (64-bit sizes: an MFT of 4 GiB or more
        // is found as well).
        for (uint64_t c = 1; c <= 512; c *= 2) {
            // m_factor is the number of 512-byte units in a sector. With m_factor 1, 64 clusters
            // and an allocated size of 262144 bytes, c = 8 fits, as 64 * 512 * 8 = 262144.
            if (N * m_factor * 512ull * c == Z) {
                k = c;
                break;
            }
        }
        // L is limited first so that k * L + 63 cannot wrap. At least 63 sectors must lie before
        // the volume. For k = 8, L = 786432 and P = 6293504 the start is 6293504 - 6291456 = 2048.
        if (k == 0 || L > (UINT64_MAX - 63) / k || P < k * L + 63)
            return false;
        S = P - k * L;
    } else {
        // The $MFT spreads over extension records (a fragmented MFT): for
        // each cluster size, the start it implies places those records;
        // their runs must make up the allocated size with the record's own.
        const ntfs::MftAttribute* list = r.Find(ntfs::kAttrAttributeList);
        if (!list)
            return false;
        // Candidates go from the largest to the smallest and the first that passes wins. c is
        // unsigned, so halving 1 gives 0 and ends the loop. The tests before the subtraction keep
        // start from wrapping and at 63 or more.
        for (uint64_t c = 128; c >= 1 && k == 0; c /= 2) {
            if (L > UINT64_MAX / c || c * L > P || P - c * L < 63)
                continue;
            const uint64_t start = P - c * L;
            if (MftExtentsCover(copy.data(), *list, runs, start, c, Z))
                k = c, S = start;
        }
        if (k == 0)
            return false;
    }
    // The true size is not known from the MFT, so the room up to the end of the disk is what must
    // not be too small, and it is also what is stored as the size below.
    if (S == 0 || S >= uint64_t(m_total) || IsVolumeListed(kSubNtfs, S) || TooSmall(m_total - int64_t(S)))
        return false;
    // The record after this one is $MFTMirr when this is the MFT itself:
    // the mirror it names must then hold a $MFT record. The first record of
    // the mirror (which, with records of a whole 4 KiB sector, is followed
    // by more records too) places a volume at a wrong start and fails this.
    {
        const uint32_t next = recordBytes / m_sectorBytes;
        std::vector<uint8_t> rec1(recordBytes);
        // This check can only refuse. If the next record cannot be read, or is not a $MFTMirr
        // record with non-resident data, the volume is accepted without it.
        if (P + next < uint64_t(m_total) && ReadSectors(int64_t(P + next), rec1.data(), next)) {
            const ntfs::MftRecord r1 = ntfs::ParseMftRecord(rec1.data(), rec1.size());
            const ntfs::MftAttribute* fn = r1.Find(ntfs::kAttrFileName);
            const ntfs::MftAttribute* d1 = r1.Find(ntfs::kAttrData);
            if (r1.valid && fn && !fn->nonResident && d1 && d1->nonResident
                && ntfs::ParseFileName(rec1.data() + fn->valueOffset, fn->valueLength).name == QLatin1String("$MFTMirr")) {
                const std::vector<ntfs::RunEntry> mr =
                    ntfs::DecodeRunList(rec1.data() + d1->runListOffset, d1->runListLength, 0, 0);
                // Division by k tests in advance that S + cluster * k stays within 64 bits. With S
                // = 2048, k = 8 and a mirror at cluster 2 the probe goes to sector 2064.
                if (mr.empty() || mr.front().Sparse() || uint64_t(mr.front().lcn) > (UINT64_MAX - S) / k)
                    return false;
                const uint64_t mirror = S + uint64_t(mr.front().lcn) * k;
                // A mirror that falls on P itself means that the record being examined is the
                // mirror's copy and not the MFT.
                if (mirror == P || !ProbeMftAt(mirror))
                    return false;
            }
        }
    }
    VolumeRecord* v = nullptr;
    DriveNode* node = NewFoundNode(true, &v);
    // Stored relative to the volume start, so it equals k * L and stays correct if the disk is
    // addressed from another origin.
    PutU64(v, kMftSectorAt, P - S);
    PutU64(v, kMftMirrSectorAt, 0);
    PutU16(v, kNtfsClusterAt, uint16_t(k));
    v->fileSystemSubCode = kSubNtfs;
    v->family = uint8_t(VolumeFamily::Ntfs);
    v->firstSector = S;
    v->sectorCount = uint64_t(m_total) - S;
    v->lastSector = uint64_t(m_total);
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("NTFS"));
    Report(node, NameStyle::Advanced);
    return true;
}

// ---- ext2/3/4 ----------------------------------------------------------------

void LostVolumeSearch::ExtBlockByte(uint64_t start, uint64_t byteOffset, uint64_t* sector, uint32_t* within) const
{
    *sector = start + byteOffset / m_sectorBytes;
    *within = uint32_t(byteOffset % m_sectorBytes);
}

// Checks the first count descriptors in s; the caller must make sure that they fit in the buffer.
// One bad descriptor refuses the table. inodeTable is set from descriptor 0 as soon as that one
// passes, so it has a meaning for the caller only when the result is true.
bool LostVolumeSearch::ExtDescriptorsGood(const uint8_t* s, uint32_t count, uint32_t descSize, uint64_t blocks,
                                          uint32_t, uint64_t* inodeTable)
{
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* d = s + size_t(i) * descSize;
        const uint32_t bbLo = LoadLE32(d);
        uint64_t bb = bbLo, ib = LoadLE32(d + 4), it = LoadLE32(d + 8);
        // Descriptors of 64 bytes or more carry the upper halves of the three block numbers in
        // their second part.
        if (descSize >= 64) {
            bb |= uint64_t(LoadLE32(d + 32)) << 32;
            ib |= uint64_t(LoadLE32(d + 36)) << 32;
            it |= uint64_t(LoadLE32(d + 40)) << 32;
        }
        // The low half is tested alone as well, so that zeroed or all-ones descriptors fail even
        // when the upper half holds something. Block numbers are compared with the volume's own
        // block count.
        if (bbLo == 0 || bbLo == 0xFFFFFFFFu || bb == 0 || ib == 0 || it == 0 || bb > blocks || ib > blocks
            || it > blocks)
            return false;
        if (i == 0)
            *inodeTable = it;
    }
    return true;
}

// A superblock and descriptors can outlive their volume, so this asks for real content: an inode
// near the start of the first inode table that is a directory, and whose first block begins with
// the entries "." and "..". Whichever directory inode meets this first is enough.
bool LostVolumeSearch::ExtConfirmRoot(const uint8_t* sb, uint64_t start, uint32_t p, uint64_t inodeTable,
                                      uint32_t)
{
    uint32_t inodeSize = LoadLE16(sb + 88);
    // An inode size outside 128 to 256, or not a power of two, is replaced by 128 and does not
    // refuse the volume.
    if (inodeSize < 128 || inodeSize > 256 || (inodeSize & (inodeSize - 1)))
        inodeSize = 128;
    const uint32_t perSector = m_sectorBytes / inodeSize;
    const uint32_t ipg = LoadLE32(sb + 40);
    const uint64_t t = perSector ? ipg / perSector : 0;
    // Small inode tables are read whole, large ones only at their beginning. With 8192 inodes per
    // group, 256-byte inodes and 512-byte sectors the table has 4096 sectors, so 10 are read,
    // which is 20 inodes.
    const uint64_t n = t <= 100 ? t : 10;
    const uint64_t blockBytes = uint64_t(p) * m_sectorBytes;
    std::vector<uint8_t> s(m_sectorBytes), dir(m_sectorBytes), leaf(blockBytes);
    for (uint64_t k = 0; k < n && !Stopped(); ++k) {
        // An unreadable sector is skipped, since a later one may still hold a directory.
        if (!ReadSectors(int64_t(start + inodeTable * p + k), s.data(), 1))
            continue;
        for (uint32_t i = 0; i < perSector; ++i) {
            const uint8_t* inode = s.data() + size_t(i) * inodeSize;
            if ((LoadLE16(inode) & 0xF000) != 0x4000)
                continue;
            const uint32_t flags = LoadLE32(inode + 32);
            const uint8_t* iblock = inode + 40;
            uint64_t first = 0;
            // The inode maps its blocks by extents, so its block area starts with a 12-byte extent
            // header and not with block numbers. The magic and an entry count above zero are
            // needed before the first entry may be used.
            if (flags & 0x80000) {
                if (LoadLE16(iblock) != 0xF30A || LoadLE16(iblock + 2) == 0)
                    continue;
                const uint16_t depth = LoadLE16(iblock + 6);
                if (depth == 0) {
                    first = (uint64_t(LoadLE16(iblock + 12 + 6)) << 32) | LoadLE32(iblock + 12 + 8);
                } else {
                    // An index entry stores its child block with the low half first, unlike the
                    // leaf entries above. Only one index level is followed: the child must be a
                    // leaf of depth 0, otherwise the inode is passed over.
                    const uint64_t leafBlock = LoadLE32(iblock + 12 + 4) | (uint64_t(LoadLE16(iblock + 12 + 8)) << 32);
                    if (!ReadSectors(int64_t(start + leafBlock * p), leaf.data(), p) || LoadLE16(leaf.data()) != 0xF30A
                        || LoadLE16(leaf.data() + 6) != 0)
                        continue;
                    first = (uint64_t(LoadLE16(leaf.data() + 12 + 6)) << 32) | LoadLE32(leaf.data() + 12 + 8);
                }
            } else {
                first = LoadLE32(iblock);
            }
            // Block 0 means that there is no first block. The upper limit keeps first * p from
            // overflowing, with room left for adding start.
            if (first == 0 || first > UINT64_MAX / p / 2)
                continue;
            if (!ReadSectors(int64_t(start + first * p), dir.data(), 1))
                continue;
            // A directory entry has its name 8 bytes in, and the entry for "." is 12 bytes long.
            // So "." is at byte 8 and ".." at bytes 20 and 21.
            if (dir[8] == '.' && dir[20] == '.' && dir[21] == '.')
                return true;
        }
    }
    return false;
}

// Accepts a primary or a backup superblock. The volume start is worked out from the group number
// in it, and the descriptors and a directory found from that start must then agree. The tests that
// need no reading come first, as many sectors that look like a superblock end there.
bool LostVolumeSearch::CheckExtSuperblock(const uint8_t* sb, uint64_t superblockSector)
{
    if (m_extPositions.count(superblockSector))
        return false; // a superblock of a volume already found
    const uint32_t logBlock = LoadLE32(sb + 24);
    if (logBlock > 2)
        return false;
    const uint64_t blockBytes = 1024ull << logBlock;
    // Blocks smaller than a sector would make p zero, and p is used as a divisor right below.
    if (blockBytes < m_sectorBytes)
        return false;
    const uint32_t p = uint32_t(blockBytes / m_sectorBytes);
    const uint32_t incompat = LoadLE32(sb + 96);
    const uint64_t blocks = LoadLE32(sb + 4) | ((incompat & 0x80) ? uint64_t(LoadLE32(sb + 336)) << 32 : 0);
    const uint32_t inodes = LoadLE32(sb + 0);
    const uint32_t bpg = LoadLE32(sb + 32);
    const uint32_t ipg = LoadLE32(sb + 40);
    const uint32_t firstDataBlock = LoadLE32(sb + 20);
    // The limit on blocks keeps blocks * p within a signed 64-bit value in all later products. bpg
    // must be non-zero because it divides below, and smaller than blocks, so a volume whose blocks
    // fit into bpg is not taken here.
    if (blocks == 0 || blocks > uint64_t(INT64_MAX) / p || inodes == 0 || inodes >= blocks || bpg == 0
        || bpg >= blocks || ipg == 0 || ipg >= inodes || firstDataBlock > 1)
        return false;
    // Where this superblock lies in its volume: the primary 1024 bytes in,
    // a backup at the first block of its group (the group number it
    // carries), so the volume start follows from either.
    const uint32_t group = LoadLE16(sb + 90);
    // Rounded up, so that a last partial group counts: 100000 blocks with 32768 per group make 4
    // groups.
    const uint64_t groups = (blocks - firstDataBlock + bpg - 1) / bpg;
    if (group >= groups)
        return false;
    // For group 1 with 32768 blocks per group and 4096-byte blocks the backup is 134217728 bytes
    // into the volume, or 262144 sectors of 512 bytes. Found at sector 264192, it puts the start
    // at 2048.
    const uint64_t sbByte = group == 0 ? 1024 : (uint64_t(group) * bpg + firstDataBlock) * blockBytes;
    if (sbByte / m_sectorBytes > superblockSector)
        return false;
    const uint64_t start = superblockSector - sbByte / m_sectorBytes;
    if (blocks * p > uint64_t(m_total))
        return false;
    // The size field at byte 254 has a meaning only with the 64-bit feature. An impossible value
    // falls back to the classic 32 bytes.
    uint32_t descSize = (incompat & 0x80) ? LoadLE16(sb + 254) : 32;
    if (descSize < 32 || descSize > 1024 || (descSize & (descSize - 1)))
        descSize = 32;

    // The descriptor table follows the primary superblock's block; a
    // backup's own copy follows the backup.
    const uint64_t perSectorDesc = m_sectorBytes / descSize;
    // One sector of the table is read, so no more descriptors are checked than fit in it, nor more
    // than the volume has groups.
    const uint32_t check = uint32_t(std::min<uint64_t>(perSectorDesc, groups));
    std::vector<uint8_t> s(m_sectorBytes);
    uint64_t inodeTable = 0;
    bool good = false;
    // The primary table is tried first, then the copy behind the backup, which helps when the
    // beginning of the volume is overwritten. For group 0 both places are the same block, so the
    // loop stops after one pass.
    for (uint64_t tableBlock : {uint64_t(firstDataBlock) + 1, (uint64_t(group) * bpg + firstDataBlock) + 1}) {
        if (ReadSectors(int64_t(start + tableBlock * p), s.data(), 1)
            && ExtDescriptorsGood(s.data(), check, descSize, blocks, p, &inodeTable)) {
            good = true;
            break;
        }
        if (group == 0)
            break;
    }
    if (!good || !ExtConfirmRoot(sb, start, p, inodeTable, descSize))
        return false;
    // Asked after the content checks, because the start is trusted only then. The size tested is
    // the one the superblock claims, not the part left after clipping to the disk.
    if (IsVolumeListed(kSubExt, start) || TooSmall(int64_t(blocks * p)))
        return false;

    uint64_t count = blocks * p;
    ClipToDisk(start, &count);
    VolumeRecord* v = nullptr;
    DriveNode* node = NewFoundNode(true, &v);
    v->firstSector = start;
    v->sectorCount = count;
    v->lastSector = start + count;
    // This is the computed place of the primary superblock, even when a backup led here. It is
    // start + 2 with 512-byte sectors and start itself when a sector holds more than 1024 bytes.
    const uint64_t primarySector = start + 1024 / m_sectorBytes;
    PutU64(v, kExtSuperblockAt, primarySector);
    PutU32(v, kExtSectorsPerBlockAt, p);
    PutU16(v, kExtVolumeNumberAt, uint16_t(++m_extVolumeNumber));
    v->fileSystemSubCode = kSubExt;
    v->family = uint8_t(VolumeFamily::Ext);
    v->sizeBytes = uint64_t(m_sectorBytes) * count;
    const uint64_t freeBlocks = LoadLE32(sb + 12) | ((incompat & 0x80) ? uint64_t(LoadLE32(sb + 344)) << 32 : 0);
    // A free count larger than the volume is cut to the block count, so the free space never
    // exceeds the size given by the superblock.
    v->freeBytes = std::min<uint64_t>(freeBlocks, blocks) * blockBytes;
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("EXTx"));
    // Every superblock place of the volume (primary and one per group), so
    // that its backups met later are passed over.
    for (uint64_t i = 0; i < groups && m_extPositions.size() < kMaxExtPositions; ++i) {
        // The same formula as for sbByte above; the two must agree, or a backup would not be
        // recognised by the look-up at the top of this method.
        const uint64_t at = i == 0 ? 1024 : (i * bpg + firstDataBlock) * blockBytes;
        m_extPositions.insert(start + at / m_sectorBytes);
    }
    Report(node, NameStyle::Standard);
    return true;
}

// ---- HFS+ ----------------------------------------------------------------------

bool LostVolumeSearch::ReadHfsHeaderAt(uint64_t sector, std::vector<uint8_t>* header)
{
    std::vector<uint8_t> s(m_sectorBytes);
    if (!ReadSectors(int64_t(sector), s.data(), 1))
        return false;
    // The header lies 1024 bytes into the volume. With 512-byte sectors it begins a sector of its
    // own, so the caller passes that sector; with larger sectors the volume's first sector is
    // passed and the header is found inside it.
    const uint32_t at = m_sectorBytes == 512 ? 0 : 1024;
    if (s[at] != 'H' || (s[at + 1] != '+' && s[at + 1] != 'X'))
        return false;
    header->assign(s.begin() + at, s.begin() + at + 512);
    return true;
}

// Decides whether a volume of V sectors really begins at start. It takes a header from either end
// of the volume, follows it to the catalog file and checks the header node of that B-tree. header
// may be null when the caller needs only the answer, and it is written only on success.
bool LostVolumeSearch::VerifyHfsVolume(uint64_t start, uint64_t V, std::vector<uint8_t>* header)
{
    std::vector<uint8_t> h;
    const uint64_t primary = m_sectorBytes == 512 ? start + 2 : start;
    if (!ReadHfsHeaderAt(primary, &h)) {
        bool found = false;
        // Without a primary header the alternate one is looked for within 8 sectors either side of
        // the supposed end. The comparison avoids a wrap when that end is nearer than 8 sectors to
        // the beginning of the disk.
        const uint64_t from = start + V >= 8 ? start + V - 8 : 0;
        for (uint64_t s = from; s < start + V + 8 && !found; ++s) {
            if (Stopped())
                return false;
            found = ReadHfsHeaderAt(s, &h);
        }
        if (!found)
            return false;
    }
    const uint32_t blockSize = LoadBE32(h.data() + 40);
    // A block must be a whole number of sectors, as the catalog's first block is turned into
    // sectors below: block 1000 of 4096 bytes is 8000 sectors of 512 bytes after start.
    if (blockSize < m_sectorBytes || blockSize % m_sectorBytes)
        return false;
    const uint8_t* cat = h.data() + 272;
    const uint64_t catSize = uint64_t(LoadBE32(cat + 12)) * blockSize;
    const uint64_t catStart = start + uint64_t(blockSize / m_sectorBytes) * LoadBE32(cat + 16);
    std::vector<uint8_t> node(m_sectorBytes);
    if (!ReadSectors(int64_t(catStart), node.data(), 1))
        return false;
    // A node has at least 512 bytes, so m is the highest possible number of nodes. The links to
    // the root and to the first and last leaf may not be 0, because node 0 is the header node
    // itself.
    const uint64_t m = catSize / 512;
    auto inRange = [m](uint32_t x) { return x >= 1 && x + 1 <= m; };
    const uint16_t nodeSize = LoadBE16(node.data() + 32);
    const uint32_t totalNodes = LoadBE32(node.data() + 36);
    // The header node has no predecessor and exactly 3 records. nodeSize is checked before it
    // divides, and the node count must match the file size: an 8 MiB catalog with 8192-byte nodes
    // has 1024.
    if (LoadBE32(node.data() + 4) != 0 || LoadBE16(node.data() + 10) != 3 || !inRange(LoadBE32(node.data() + 16))
        || !inRange(LoadBE32(node.data() + 24)) || !inRange(LoadBE32(node.data() + 28)) || nodeSize < 512
        || nodeSize % m_sectorBytes || totalNodes > m || totalNodes != catSize / nodeSize)
        return false;
    // The last two bytes of a node give the offset of its first record, which follows the 14-byte
    // node descriptor. This is an extra test: if the sector cannot be read, the volume is still
    // accepted.
    const uint64_t tail = catStart + nodeSize / m_sectorBytes - 1;
    if (ReadSectors(int64_t(tail), node.data(), 1) && LoadBE16(node.data() + m_sectorBytes - 2) != 14)
        return false;
    if (header)
        *header = h;
    return true;
}

bool LostVolumeSearch::CheckHfsHeader(const uint8_t* h, uint64_t Q)
{
    const bool small = m_sectorBytes == 512;
    // P is the volume start if Q holds the primary header, which is 2 sectors in on 512-byte
    // sectors. UINT64_MAX stands for a header too near the beginning of the disk to have a volume
    // start before it.
    const uint64_t P = small ? (Q >= 2 ? Q - 2 : UINT64_MAX) : Q;
    if (P == UINT64_MAX || m_hfsSeen.count(P))
        return false;
    const uint32_t fileCount = LoadBE32(h + 32), blockSize = LoadBE32(h + 40), totalBlocks = LoadBE32(h + 44);
    const uint8_t* ext = h + 192;
    const uint8_t* cat = h + 272;
    // The extents and catalog files must both have a size and a first extent, and no first extent
    // may be longer than the volume. A header with a file count of 0 is refused too.
    if (!fileCount || !blockSize || !totalBlocks || !LoadBE32(h + 56) || !LoadBE32(h + 60) || !LoadBE32(ext + 8)
        || !LoadBE32(ext + 12) || !LoadBE32(ext + 16) || !LoadBE32(ext + 20) || !LoadBE32(cat + 8)
        || !LoadBE32(cat + 12) || !LoadBE32(cat + 16) || !LoadBE32(cat + 20) || LoadBE32(ext + 20) > totalBlocks
        || LoadBE32(cat + 20) > totalBlocks)
        return false;
    if (blockSize < m_sectorBytes || blockSize % m_sectorBytes)
        return false;
    const uint64_t b = blockSize / m_sectorBytes;
    const uint64_t V = b * totalBlocks;
    // These two files are B-trees that fill their blocks completely, so the logical size must
    // equal the block count times the block size. For an ordinary file the last block could be
    // partly used.
    const uint64_t catLogical = LoadBE64(cat), extLogical = LoadBE64(ext);
    if (catLogical / m_sectorBytes > V || extLogical / m_sectorBytes > V
        || catLogical != uint64_t(blockSize) * LoadBE32(cat + 12)
        || extLogical != uint64_t(blockSize) * LoadBE32(ext + 12))
        return false;
    // The header seen and the alternate header of the same volume (1024
    // bytes before its end) are not examined again.
    m_hfsSeen.insert(P);
    // Volumes of every size and at every start (sector 0 of a disk without
    // a table too) are taken: the catalog check below, not the length,
    // tells a volume from a stray header.
    // Is this the primary header (start just before it) or the alternate
    // one (start V sectors before the end)? The catalog decides.
    std::vector<uint64_t> starts{P};
    // The alternate header is 2 sectors before the end, so the start is Q + 2 - V. For a volume of
    // 204800 sectors at 2048 it is at 206846, and 206848 - 204800 gives 2048 again.
    if (small && Q + 2 >= V && Q + 2 - V != P)
        starts.push_back(Q + 2 - V);
    for (uint64_t start : starts) {
        // A volume may reach past the end of the disk, but by less than 100000 sectors. What lies
        // beyond is cut off by ClipToDisk later.
        if (start >= uint64_t(m_total) || uint64_t(m_total) - start + 100000 <= V)
            continue;
        bool listed = IsVolumeListed(kSubHfsPlus, start);
        // A listed HFS+ volume of the same size that starts at most 99999 sectors earlier on this
        // drive counts as the same volume, so a shifted reading of it adds no second one.
        for (const ListedVolume& l : m_setup.listed)
            if (l.subCode == kSubHfsPlus && l.sectorCount == V && l.start <= start && start - l.start <= 99999
                && l.driveNumber == m_driveNumber)
                listed = true;
        if (listed || !VerifyHfsVolume(start, V, nullptr) || TooSmall(int64_t(V)))
            continue;
        // The alternate header is at start + V - 2, and when it is met later its P comes out 2
        // lower still. That value is entered, so that the test at the top of this method skips it.
        if (small)
            m_hfsSeen.insert(start + V - 4);
        uint64_t count = V;
        ClipToDisk(start, &count);
        VolumeRecord* v = nullptr;
        DriveNode* node = NewFoundNode(false, &v);
        v->fileSystemSubCode = kSubHfsPlus;
        v->family = uint8_t(VolumeFamily::HfsPlus);
        v->firstSector = start;
        v->sectorCount = count;
        v->lastSector = start + count;
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("HFS+"));
        Report(node, NameStyle::HfsPlus);
        return true;
    }
    return false;
}

// ---- APFS ----------------------------------------------------------------------

void LostVolumeSearch::NoteApfsObject(const uint8_t* block, uint64_t sector)
{
    // The code works in 4096-byte blocks. With larger sectors the number of sectors per block in
    // AddApfsVolumes would be 0, and it is used there as a divisor.
    if (m_sectorBytes > 4096)
        return;
    // Collects what one container leaves on the disk: copies of its superblock in one list, its
    // volume superblocks in the other. The caller must pass a full 4096-byte block. Nothing is
    // reported until a superblock of another container arrives, so the last container needs a
    // final call of AddApfsVolumes.
    if (memcmp(block + 32, "NXSB", 4) == 0) {
        ApfsCopy c;
        c.sector = sector;
        c.blockCount = LoadLE64(block + 40);
        memcpy(c.uuid, block + 72, 16);
        if (c.blockCount == 0 || LoadLE32(block + 36) != 4096)
            return;
        if (!m_apfsCopies.empty()
            && std::none_of(m_apfsCopies.begin(), m_apfsCopies.end(),
                            [&](const ApfsCopy& o) { return memcmp(o.uuid, c.uuid, 16) == 0; }))
            AddApfsVolumes(); // the previous container is complete
        // Added after the flush above, which empties both lists, so that this copy becomes the
        // first one of the new container.
        if (m_apfsCopies.size() < 4096)
            m_apfsCopies.push_back(c);
        return;
    }
    if (memcmp(block + 32, "APSB", 4) != 0)
        return;
    ApfsVolume a;
    a.objectId = LoadLE64(block + 8);
    a.fsIndex = LoadLE32(block + 36);
    a.allocCount = LoadLE64(block + 88);
    a.omapOid = LoadLE64(block + 128);
    a.rootTreeOid = LoadLE64(block + 136);
    memcpy(a.uuid, block + 240, 16);
    // Bit 0 of the flags marks a volume as not encrypted, hence the inversion.
    a.encrypted = (LoadLE64(block + 264) & 1) ? 0 : 1;
    const char* name = reinterpret_cast<const char*>(block + 704);
    // The name field need not end in a zero byte, so the length is limited to its 256 bytes.
    a.name = QString::fromUtf8(name, int(strnlen(name, 256)));
    if (a.omapOid == 0 || a.fsIndex > 100)
        return;
    // A container keeps several generations of each volume superblock. The first one met stays and
    // later ones with the same id, index and UUID are dropped, even if their other fields differ.
    for (const ApfsVolume& o : m_apfsVolumes)
        if (uint32_t(o.objectId) == uint32_t(a.objectId) && o.fsIndex == a.fsIndex && !memcmp(o.uuid, a.uuid, 16))
            return;
    if (m_apfsVolumes.size() < 1024)
        m_apfsVolumes.push_back(a);
}

// Turns the collected objects into volumes. One superblock copy that can be tied to block 0 of the
// container is enough to place it; the volume superblocks carry block numbers relative to that
// start, and each is confirmed by reading its object map.
void LostVolumeSearch::AddApfsVolumes()
{
    const uint64_t B = 4096 / m_sectorBytes;
    uint64_t start = 0, end = 0;
    bool placed = false;
    std::vector<uint8_t> block(4096);
    for (const ApfsCopy& a : m_apfsCopies) {
        // The block after a superblock copy is, in the checkpoint area, a
        // checkpoint map: a physical object whose id is its own block
        // number in the container, which places the container.
        if (!m_setup.source->ReadExact((a.sector + B) * m_sectorBytes, block.data(), 4096))
            continue;
        const uint32_t type = LoadLE32(block.data() + 24);
        const uint64_t X = LoadLE64(block.data() + 8);
        // The low half of the type must be that of a checkpoint map and the flag must say that it
        // is a physical object. The limits on X keep X * B from overflowing and the subtraction
        // below from going under zero.
        if ((type & 0xFFFF) != 0x000C || !(type & 0x40000000u) || X == 0 || X > UINT64_MAX / B || a.sector + B < X * B)
            continue;
        // With 8 sectors per block, a superblock copy at sector 2080 and a map behind it with id 5
        // give 2080 + 8 - 40 = 2048.
        const uint64_t s = a.sector + B - X * B;
        // Block 0 at the computed start must be a superblock with the same UUID. If not, the next
        // copy is tried.
        if (!m_setup.source->ReadExact(s * m_sectorBytes, block.data(), 4096) || memcmp(block.data() + 32, "NXSB", 4)
            || memcmp(block.data() + 72, a.uuid, 16))
            continue;
        start = s;
        end = a.blockCount > UINT64_MAX / B ? UINT64_MAX : start + a.blockCount * B;
        placed = true;
        break;
    }
    // Both lists are emptied before the early return, so that a container that could not be placed
    // leaves nothing behind for the next one. The clear is needed as well, because a moved-from
    // vector has no promised content.
    const std::vector<ApfsVolume> volumes = std::move(m_apfsVolumes);
    m_apfsVolumes.clear();
    m_apfsCopies.clear();
    if (!placed || start >= uint64_t(m_total))
        return;
    for (const ApfsVolume& a : volumes) {
        if (a.omapOid > (UINT64_MAX - start) / B)
            continue;
        // The object map is a physical object too, so the id in its header must be its own block
        // number. This drops volumes whose map has been overwritten.
        if (!m_setup.source->ReadExact((start + a.omapOid * B) * m_sectorBytes, block.data(), 4096)
            || LoadLE64(block.data() + 8) != a.omapOid)
            continue;
        // Volumes of a container share its space, so each gets the extent of the whole container
        // and not a size of its own.
        uint64_t size = end - start;
        ClipToDisk(start, &size);
        if (size == 0 || TooSmall(int64_t(size)))
            continue;
        bool listed = false;
        // Volumes of one container have the same start, so the file system index, kept in fatSize,
        // is what tells them apart.
        for (const ListedVolume& l : m_setup.listed)
            if (l.start == start && l.subCode == kSubApfs && l.fatSize == a.fsIndex && l.driveNumber == m_driveNumber)
                listed = true;
        if (listed)
            continue;
        VolumeRecord* v = nullptr;
        DriveNode* node = NewFoundNode(false, &v);
        v->firstSector = start;
        v->sectorCount = size;
        v->lastSector = start + size - 1;
        v->family = uint8_t(VolumeFamily::Apfs);
        v->fileSystemSubCode = kSubApfs;
        v->partitionClass = 16;
        v->apfsFlag = 1;
        v->containerOrdinal = m_apfsVolumeNumber;
        v->fileSystemIndex = a.fsIndex;
        v->fileSystemIndexCopy = a.fsIndex;
        v->volumeObjectId = uint32_t(a.objectId);
        v->objectMapId = a.omapOid;
        v->rootTreeId = a.rootTreeOid;
        v->allocatedBlockCount = a.allocCount;
        v->apfsEncrypted = 0;
        // The duplicate test of a later container pass compares the fs index.
        v->fatPreset1 = 0;
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("APFS"));
        Report(node, NameStyle::Own, a.name);
        // This takes the last list entry to be the volume just reported, so nothing may be added
        // to the list between the two calls. Without the index the comparison above could not
        // recognise the volume again.
        m_setup.listed.back().fatSize = a.fsIndex;
    }
    // Raised once for each container that was placed, after its volumes, so they all carry the
    // same ordinal.
    ++m_apfsVolumeNumber;
}

// ---- FAT volumes from their directories -----------------------------------------

void TallyDataAreaStart(std::vector<DataAreaTallyEntry>& tally, uint32_t start, uint32_t spc)
{
    // New pairs go to the end with one vote, so the table keeps the order in which pairs were
    // first met, and SortDataAreaTally preserves that order for full ties.
    for (DataAreaTallyEntry& e : tally) {
        if (e.dataStart == start && e.sectorsPerCluster == spc) {
            ++e.votes;
            return;
        }
    }
    tally.push_back({start, 1, spc});
}

void SortDataAreaTally(std::vector<DataAreaTallyEntry>& tally)
{
    // Most votes first and, with equal votes, the larger cluster. The sort must be stable, as
    // entries that differ only in their start keep their order of arrival.
    std::stable_sort(tally.begin(), tally.end(), [](const DataAreaTallyEntry& a, const DataAreaTallyEntry& b) {
        if (a.votes != b.votes)
            return a.votes > b.votes;
        return int32_t(a.sectorsPerCluster) > int32_t(b.sectorsPerCluster);
    });
}

// Finds the sectors per cluster from the distances between directories. Cluster 3 at sector 1008
// and cluster 10 at sector 1064 give 56 / 7 = 8. The result is the size with the most votes, or 0
// if no pair gave a usable one, and each hit also gets the winner among the pairs it took part in.
uint8_t VoteGroupClusterSize(std::vector<FatDirectoryHit>& group)
{
    // Pairs in cluster order: each hit is paired with the next hit of a
    // larger cluster (and a larger sector). In a group that shares one
    // data-area start every such pair gives the same quotient, so the
    // neighbours decide as all pairs would, in n log n instead of n^2.
    const size_t n = group.size();
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (group[a].firstCluster != group[b].firstCluster)
            return group[a].firstCluster < group[b].firstCluster;
        return group[a].sector < group[b].sector;
    });
    std::vector<std::array<uint32_t, 8>> own(n);
    for (auto& o : own)
        o.fill(0);
    uint32_t votes[8] = {};
    for (size_t x = 0; x + 1 < n; ++x) {
        const FatDirectoryHit& a = group[order[x]];
        size_t y = x + 1;
        // Hits with the same cluster number are stepped over, as their difference would be a
        // division by zero. If no larger cluster follows, none follows for the later hits either,
        // so the loop can end.
        while (y < n && group[order[y]].firstCluster == a.firstCluster)
            ++y;
        if (y >= n)
            break;
        const FatDirectoryHit& b = group[order[y]];
        // The sectors are unsigned: a larger cluster at a lower sector would give a huge distance
        // instead of a negative one.
        if (b.sector <= a.sector)
            continue;
        const uint32_t q = (b.sector - a.sector) / (b.firstCluster - a.firstCluster);
        // A cluster has 1 to 128 sectors and a power of two, so the exponent k below is 0 to 7 and
        // fits the 8 counters.
        if (q == 0 || q > 128 || (q & (q - 1)))
            continue;
        const int k = __builtin_ctz(q);
        ++votes[k];
        ++own[order[x]][k];
        ++own[order[y]][k];
    }
    auto best = [](const uint32_t* v) -> uint8_t {
        int k = -1;
        for (int i = 0; i < 8; ++i)
            if (v[i] && (k < 0 || v[i] > v[k]))
                k = i;
        return k < 0 ? 0 : uint8_t(1u << k);
    };
    for (size_t i = 0; i < n; ++i)
        group[i].clusterVote = best(own[i].data());
    return best(votes);
}

void LostVolumeSearch::AddFatDirectoryHit(uint64_t sector, uint32_t firstCluster)
{
    if (m_fatHits.size() >= kMaxFatHits)
        return; // the table is full: later hits are not recorded
    FatDirectoryHit h;
    h.sector = uint32_t(sector);
    h.firstCluster = firstCluster;
    m_fatHits.push_back(h);
}

// Within the scanned part the recorded list answers without touching the disk, which relies on
// m_fatStarts being sorted. If the list overflowed, a missing entry proves nothing, so the sector
// is read instead.
bool LostVolumeSearch::IsFatStartAt(uint64_t sector)
{
    if (sector < m_scannedEnd && !m_fatStartsFull)
        return std::binary_search(m_fatStarts.begin(), m_fatStarts.end(), sector);
    std::vector<uint8_t> s(m_sectorBytes);
    ++m_fatSearchSectorsRead;
    return ReadSectors(int64_t(sector), s.data(), 1) && IsFatStart(s.data());
}

// Returns the nearest FAT start at or before D, or 0 if there is none. reachedZero tells the
// caller whether the search window went down to sector 1, which for D = 60000 it does not, as it
// ends at 10001.
uint64_t LostVolumeSearch::FindFatStartBackward(uint64_t D, bool* reachedZero)
{
    // Sectors D, D - 1, ... down to 1, at most 50,000 of them.
    const uint64_t low = D > 49999 ? D - 49999 : 1;
    *reachedZero = D <= 50000;
    if (D == 0)
        return 0;
    if (D < m_scannedEnd && !m_fatStartsFull) {
        // The advanced scan recorded every FAT start it passed.
        auto it = std::upper_bound(m_fatStarts.begin(), m_fatStarts.end(), D);
        if (it == m_fatStarts.begin())
            return 0;
        --it;
        // The entry found is the nearest one. If it is below the window, the older ones are too.
        return *it >= low ? *it : 0;
    }
    // Otherwise read backwards in blocks of 64 sectors.
    const uint32_t step = 64;
    std::vector<uint8_t> buf(size_t(step) * m_sectorBytes);
    uint64_t hi = D + 1; // exclusive
    while (hi > low) {
        const uint64_t lo = hi - low > step ? hi - step : low;
        const uint32_t n = uint32_t(hi - lo);
        m_setup.source->ReadZeroFilled(lo * m_sectorBytes, buf.data(), size_t(n) * m_sectorBytes);
        m_fatSearchSectorsRead += n;
        // Goes from the top of the block downwards, so that the first match is the one nearest to
        // D, as in the search through the list.
        for (uint32_t i = n; i-- > 0;)
            if (IsFatStart(buf.data() + size_t(i) * m_sectorBytes))
                return lo + i;
        hi = lo;
    }
    return 0;
}

void LostVolumeSearch::BuildLostFatVolumes()
{
    m_verifyCounter = 0;
    // The order counts: a volume listed for an earlier size makes BuildLostFatVolume stop early
    // for a later size that leads into the same data area.
    static const uint32_t sizes[] = {8, 64, 16, 32, 128, 4, 1, 2};
    const uint32_t total32 = uint32_t(std::min<int64_t>(m_total, 0xFFFFFFFF));
    std::vector<std::pair<uint32_t, uint32_t>> keyed; // (key, hit)
    std::vector<std::array<uint32_t, 3>> groups;
    keyed.reserve(m_fatHits.size());
    for (uint32_t k : sizes) {
        // Hits are grouped by the data-area start they imply for this
        // cluster size: one sort of (key, hit) pairs, groups in the order
        // of their first hit, each group's hits in the order they were met.
        uint32_t running = 0;
        keyed.clear();
        for (uint32_t i = 0; i < m_fatHits.size(); ++i) {
            FatDirectoryHit& h = m_fatHits[i];
            // Directories of one volume agree on this value only for the right k. With k = 8,
            // cluster 3 at sector 1008 and cluster 10 at sector 1064 both give 1000. A result
            // below zero wraps to a large number and normally fails the limit below.
            uint32_t key = h.sector - (h.firstCluster - 2) * k;
            if (key > total32 || h.firstCluster < 2)
                key = 0x80000000u | running++; // a key no other hit shares
            h.dataAreaKey = key;
            h.ungrouped = 1;
            keyed.emplace_back(key, i);
        }
        std::sort(keyed.begin(), keyed.end());
        // Groups of four hits or more, as (first hit, where its run begins, its length).
        groups.clear();
        for (size_t a = 0, b = 0; a < keyed.size(); a = b) {
            while (b < keyed.size() && keyed[b].first == keyed[a].first)
                ++b;
            // Fewer than four hits that agree may be chance and are not followed up.
            if (b - a >= 4)
                groups.push_back({keyed[a].second, uint32_t(a), uint32_t(b - a)});
        }
        std::sort(groups.begin(), groups.end(), [](const auto& x, const auto& y) { return x[0] < y[0]; });
        for (const auto& g : groups) {
            const std::pair<uint32_t, uint32_t>* run = keyed.data() + g[1];
            const size_t runLength = g[2];
            std::vector<FatDirectoryHit> group;
            for (size_t j = 0; j < runLength && group.size() < kMaxGroupHits; ++j) {
                m_fatHits[run[j].second].ungrouped = 0;
                group.push_back(m_fatHits[run[j].second]);
            }
            // The vote uses at most the first 5000 hits of the group, and their individual votes
            // are copied back, as the tally in BuildLostFatVolume is built from them.
            std::vector<FatDirectoryHit> voted(group.begin(), group.begin() + std::min<size_t>(group.size(), 5000));
            const uint8_t vote = VoteGroupClusterSize(voted);
            for (size_t j = 0; j < voted.size(); ++j)
                group[j].clusterVote = voted[j].clusterVote;
            if (vote)
                BuildLostFatVolume(group, vote);
        }
    }
}

// Rebuilds a volume from back to front: the votes give the data area start D, a FAT start before D
// gives the FAT size F, and F gives the type and the volume start. The first acceptable candidate
// ends the work. True also covers a volume that is already listed or too small; false means that
// no candidate could be used.
bool LostVolumeSearch::BuildLostFatVolume(std::vector<FatDirectoryHit>& group, uint8_t v)
{
    const uint32_t f = m_factor;
    const int64_t total = m_total;
    // The tally, indexed by (start, cluster size): a group's hits may each
    // imply a different start (their own votes differ), and a look-up per
    // hit through the whole table would be quadratic in the group. Entries
    // keep the order in which TallyDataAreaStart would append them.
    std::vector<DataAreaTallyEntry> tally;
    std::unordered_map<uint64_t, uint32_t> tallyIndex;
    for (const FatDirectoryHit& h : group) {
        if (!h.clusterVote)
            continue;
        const uint32_t start = h.sector - (h.firstCluster - 2) * h.clusterVote;
        // The map holds the position in tally. emplace leaves an existing entry alone, so the size
        // passed here is used only for a new pair, whose position it then is.
        const auto slot = tallyIndex.emplace(uint64_t(start) << 32 | h.clusterVote, uint32_t(tally.size()));
        if (slot.second)
            tally.push_back({start, 1, h.clusterVote});
        else
            ++tally[slot.first->second].votes;
    }
    SortDataAreaTally(tally);
    // A bounded number of candidates per group: the best-voted ones.
    if (tally.size() > 16)
        tally.resize(16);
    for (const DataAreaTallyEntry& entry : tally) {
        const uint64_t D = entry.dataStart;
        const uint32_t s = entry.sectorsPerCluster;
        ++m_verifyCounter;
        if (m_observer) {
            m_observer->ProcessInfo(RecogniserTr("Verifying partitions") + QLatin1Char(' ') + QString::number(m_verifyCounter));
            m_observer->SetMaxProgressValue(50000);
            m_observer->SetProgressValue(1);
        }
        bool reachedZero = false;
        // The nearest FAT start before D is normally that of the second copy. Take a volume at 63
        // with 1 reserved sector, two FATs of 200 and 32 root sectors: D is 496, p is 264 and d is
        // 232. Then F = 232 - 32 = 200, and a FAT start at 264 - 200 = 64 confirms the pair.
        const uint64_t p = FindFatStartBackward(D, &reachedZero);
        bool pair = false, match = false;
        int64_t F = 0;
        if (p != 0) {
            const int64_t d = int64_t(D - p);
            match = true;
            if (d == 1) {
                F = 1;
            } else if (d < 512 / f) {
                // Short distances are read as FAT plus 32 root sectors. If d is too long for one
                // such FAT, both copies are taken to lie in it: with f = 1 and d = 432, F is 200.
                // That reading is marked as not matched, so a second volume is offered later.
                if (d > 266 / f + 32) {
                    F = (d - 32) / 2;
                    pair = true;
                    match = false;
                } else {
                    F = d - 32;
                    if (F > 0 && uint64_t(F) <= p && IsFatStartAt(p - uint64_t(F)))
                        pair = true;
                }
            } else {
                // For long distances no root area is subtracted. If there is no room for another
                // copy before p, or d is very large, p is taken as the first copy and the distance
                // is shared by two FATs.
                if (int64_t(p) < d || d >= 50000 / f) {
                    F = d / 2;
                    pair = true;
                    match = false;
                } else {
                    F = d;
                    if (uint64_t(F) <= p && IsFatStartAt(p - uint64_t(F)))
                        pair = true;
                }
            }
        } else if (reachedZero) {
            // No FAT start is left, but the search reached the beginning of the disk, so F is
            // estimated from D alone. With f = 1 and D = 536 it is (536 - 96) / 2 = 220.
            F = D <= 1024 / f + 63 ? (int64_t(D) - 96) / 2 : (int64_t(D) - 65) / 2;
        } else {
            F = 1;
        }
        if (F <= 0 || int64_t(D) < 2 * F)
            continue;
        int64_t A = int64_t(D) - 2 * F;
        uint8_t type;
        uint32_t reserved, root;
        int64_t start;
        // K is the number of clusters that a FAT of F sectors can map. If they would not fit on
        // the disk behind A, F is halved and A moved to suit, and the result is marked as
        // uncertain. It changes F, A, pair and match, so each branch must call it before working
        // out start.
        auto capacityCheck = [&](int64_t K) {
            if (K > (total - A) / v) {
                pair = true;
                match = false;
                F /= 2;
                A = int64_t(D) - 2 * F;
            }
        };
        // Has to come before the test for small FATs, which would otherwise take F = 1 as well.
        if (F == 1) {
            type = kSubFat32;
            reserved = 2;
            root = 0;
            start = A - 2;
        } else if (F >= 512 / f) {
            capacityCheck(((F * 512 - 512) * f) / 4);
            type = kSubFat32;
            reserved = 2;
            root = 0;
            start = A - 2;
        } else if (F <= 19 / f) {
            capacityCheck(int64_t(f) * F * 4096 / 12);
            type = kSubFat12;
            reserved = 1;
            root = 32;
            start = A - 33;
        } else {
            if (F > 266 / f)
                F /= 2;
            else
                capacityCheck(((F * 512 - 512) * f) / 2);
            type = kSubFat16;
            reserved = 1;
            root = 32;
            start = A - 33;
        }
        // FAT32 results are not built from this estimate: the loop goes on to the next tally
        // entry. The size limits are tested again because F may have been halved since the type
        // was chosen.
        const bool accepted = (type == kSubFat12 && F <= 19 / f) || (type == kSubFat16 && F <= 266 / f);
        if (!accepted || F <= 0 || start < 0)
            continue;
        const uint64_t capacity = type == kSubFat12 ? uint64_t(f) * F * 4096 / 12 : uint64_t(f) * F * 512 / 2;
        // The volume size is taken from what its FAT can map: F = 200 on 512-byte sectors gives
        // 51200 FAT16 clusters, and with 8 sectors each 409600 sectors.
        const uint64_t size = uint64_t(s) * capacity;

        for (const ListedVolume& l : m_setup.listed) {
            const DriveNodeKind lk = static_cast<DriveNodeKind>(l.kind);
            if ((lk == DriveNodeKind::LostVolume3 || lk == DriveNodeKind::LostVolume14 || lk == DriveNodeKind::LostVolume19)
                && l.start == uint64_t(start) && l.subCode == type && l.fatSize == uint32_t(F) && l.sectorsPerCluster == v)
                return true; // already listed
            // Directories inside a FAT volume listed already (found by its
            // boot sector, or by an earlier group) add no second volume.
            if (l.subCode <= kSubFat32 && (l.driveNumber == m_driveNumber) && D >= l.start && D < l.start + l.sectorCount
                && !IsPhysicalDiskKind(lk) && lk != DriveNodeKind::Volume && !IsDiskVolumeKind(lk))
                return true;
        }
        if (TooSmall(int64_t(size)))
            return true;
        std::vector<uint32_t> clusters;
        clusters.reserve(group.size());
        for (const FatDirectoryHit& h : group)
            clusters.push_back(h.firstCluster);
        // Each record gets a block of its own from malloc, so it has to be released with free. If
        // the allocation fails, the record simply goes without the list and the volume is still
        // reported.
        auto makeList = [&](VolumeRecord* rec) {
            auto* list = static_cast<uint32_t*>(malloc(clusters.size() * sizeof(uint32_t)));
            if (!list)
                return;
            memcpy(list, clusters.data(), clusters.size() * sizeof(uint32_t));
            rec->valueArray = list;
            rec->valueCount = uint32_t(clusters.size());
        };
        const QString fsName = type == kSubFat12 ? QStringLiteral("FAT12") : QStringLiteral("FAT16");
        uint64_t count = size;
        ClipToDisk(uint64_t(start), &count);
        // An empty volume is refused here, which also keeps the last sector below from falling
        // before the first.
        if (count == 0)
            return true;
        VolumeRecord* rec = nullptr;
        DriveNode* node = NewFoundNode(true, &rec);
        rec->firstSector = uint64_t(start);
        rec->sectorCount = count;
        rec->lastSector = uint64_t(start) + count - 1;
        rec->fatPreset2 = reserved;
        rec->fatPreset3 = uint16_t(root);
        rec->fileSystemSubCode = type;
        rec->fatPreset1 = uint32_t(F);
        rec->fatPreset4 = v;
        rec->family = uint8_t(VolumeFamily::Fat);
        SetText16(rec->fileSystemName, sizeof rec->fileSystemName, fsName);
        makeList(rec);
        Report(node, NameStyle::Advanced);

        // A second reading of the same directories when the FAT size is
        // uncertain.
        if (F != 1 && !(pair && match)) {
            // The constants repeat the distance from the volume start to D: 1 + 32 + 2 = 35 for
            // the small layout and 2 + 2 = 4 for the FAT32 one. D is limited to total first, so
            // that the unsigned subtraction cannot wrap.
            const uint64_t size2 = D <= 513 ? std::min<uint64_t>(uint64_t(total) - std::min<uint64_t>(D, total) + 35, 4194304)
                                            : uint64_t(total) - std::min<uint64_t>(D, total) + 4;
            if (TooSmall(int64_t(size2)))
                return true;
            const bool fat32 = D > 513;
            const uint32_t r2 = fat32 ? 2 : 1, root2 = fat32 ? 0 : 32;
            if (D < 2 + root2 + r2)
                return true;
            // Two FATs of one sector, the root area and the reserved sectors lie before D: for D =
            // 496 the start is 461. The test above makes sure that there is room for them.
            const uint64_t start2 = D - 2 - root2 - r2;
            if (start2 >= uint64_t(total))
                return true;
            uint64_t count2 = uint64_t(total) - start2;
            if (!fat32)
                count2 = std::min<uint64_t>(count2, 4194304);
            VolumeRecord* rec2 = nullptr;
            DriveNode* node2 = NewFoundNode(true, &rec2);
            rec2->firstSector = start2;
            rec2->sectorCount = count2;
            rec2->lastSector = start2 + count2 - 1;
            rec2->fileSystemSubCode = fat32 ? kSubFat32 : kSubFat16;
            rec2->fatPreset2 = r2;
            rec2->fatPreset3 = uint16_t(root2);
            rec2->fatPreset1 = 1;
            rec2->fatPreset4 = v;
            rec2->family = uint8_t(VolumeFamily::Fat);
            SetText16(rec2->fileSystemName, sizeof rec2->fileSystemName, fsName);
            makeList(rec2);
            Report(node2, NameStyle::Advanced);
        }
        return true;
    }
    return false;
}

} // namespace lostvol
