/*
 * Turns NTFS file records left behind in another volume's space into found-list entries, and later
 * reads such a file's data back from its record. Filing parses the records at the given offsets,
 * links them by their old record numbers, and sends folders and then files to the context's sink.
 * Offsets are relative to the current volume, whose start is added only for the actual read. Old
 * cluster numbers are counted from that same start, so reading file content depends on a cluster
 * size, which is guessed from the records while filing. The installer at the end hands filing,
 * reading and data-start lookup out as plain function pointers, and a reader gets back to a record
 * by its offset alone, as no parsed state is kept between calls.
 */
#include "recovery/fs/ntfs/NtfsRemains.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/SafeNames.h"
#include "recovery/fs/shared/FatRemains.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/ntfs/NtfsOnDisk.h"
#include "recovery/fs/ntfs/NtfsScanCommon.h"
#include "recovery/fs/shared/TypeViewFiling.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <deque>

namespace ntfs {

namespace {

// The one record size used for reading and parsing here; no boot sector is consulted that could
// state another.
constexpr uint32_t kRecordBytes = 1024;
// Index blocks looked at for the cluster-size vote.
constexpr int kMaxIndexVotes = 256;

// One listed record, held between parsing and filing. Parents are resolved by index into the
// vector of these, so its order must not change once the folder table is built.
struct RemainsRecord {
    uint64_t offset = 0;
    // Record number on the old volume; 0 when the header carries none.
    uint32_t number = 0;
    bool folder = false;
    // Old record number of the parent folder, not an id of the found list.
    uint32_t parent = 0;
    QString name;
    int64_t size = 0;
    uint64_t creationTime = 0;
    uint64_t modificationTime = 0;
    uint32_t fileAttributes = 0;
    // Found-list id, given only after the category filter has run; 0 until then, and still 0 for
    // entries that are not filed.
    uint32_t id = 0;
};

// Reads the record at a volume-relative offset; buf must hold kRecordBytes. The bounds are tested
// by subtraction, so an offset near UINT64_MAX fails the test instead of wrapping round to a small
// sum.
bool ReadRecord(const NtfsRemainsContext& c, uint64_t offset, uint8_t* buf)
{
    return c.source && offset <= c.volumeBytes && kRecordBytes <= c.volumeBytes - offset
           && offset <= UINT64_MAX - c.volumeStart && c.source->ReadExact(c.volumeStart + offset, buf, kRecordBytes);
}

// Ids a record must not get: those of the fixed grouping folders, and 0, which stands for "no id"
// in this code.
bool IsSpecialId(uint32_t id)
{
    return id == 0 || id == kForeignFoldersId || id == kFatFoldersId || id == kLostFoldersId;
}

// Takes the next free id and moves the shared counter on, stepping over the special ones. There
// are four special values, so four tries are made; when all of them hit one, 0 comes back and the
// caller has to do without an id.
uint32_t TakeId(uint32_t* next)
{
    for (int i = 0; i < 4; ++i) {
        const uint32_t id = (*next)++;
        if (!IsSpecialId(id))
            return id;
    }
    return 0;
}

// A record's name, parent, kind, size and times; false when it is not listed.
bool Describe(uint64_t offset, uint8_t* raw, RemainsRecord* out)
{
    // The fix-up changes raw in place, and the attribute offsets used below point into that
    // repaired buffer.
    const MftRecord rec = ParseMftRecord(raw, kRecordBytes);
    // A non-zero base reference marks an extension record, which carries overflow attributes of
    // another record and is no file of its own.
    if (!rec.valid || rec.baseReference != 0)
        return false;
    // The low numbers belong to the file system's own files. A record without a number cannot be
    // tested this way and goes on.
    if (rec.hasRecordNumber && rec.recordNumber < kFirstUserRecord)
        return false;
    RemainsRecord r;
    r.offset = offset;
    r.number = rec.hasRecordNumber ? rec.recordNumber : 0;
    r.folder = rec.IsFolder();
    FileNameInfo best;
    bool haveBest = false;
    for (const MftAttribute& a : rec.attributes) {
        if (a.nonResident) {
            // Only the unnamed stream counts as the file's size; named ones are alternate streams.
            // The sizes are valid in the piece that starts at VCN 0, and a negative size from a
            // damaged header becomes 0.
            if (a.type == kAttrData && a.name.isEmpty() && a.startVcn == 0)
                r.size = std::max<int64_t>(a.dataSize, 0);
            continue;
        }
        if (a.type == kAttrStandardInfo) {
            const StandardInfo si = ParseStandardInfo(raw + a.valueOffset, a.valueLength);
            if (si.valid) {
                r.creationTime = si.creationTime;
                r.modificationTime = si.modificationTime;
                r.fileAttributes = si.fileAttributes;
            }
        } else if (a.type == kAttrFileName) {
            const FileNameInfo fn = ParseFileName(raw + a.valueOffset, a.valueLength);
            // The first long name, else the short one.
            if (fn.valid && (!haveBest || (best.nameSpace == kNameDos && fn.nameSpace != kNameDos))) {
                // Name and parent come from the same attribute, so a file with several hard links
                // is listed once, in the folder of the link chosen here. With REPORT~1.DOC (DOS)
                // first and "report final.doc" (Win32) second, the second replaces the first;
                // later names then change nothing.
                best = fn;
                haveBest = true;
            }
        } else if (a.type == kAttrData && a.name.isEmpty()) {
            r.size = a.valueLength;
        }
    }
    // "." is the name the root folder gives itself. Without a name or a parent number there is
    // nothing to place in the tree.
    if (!haveBest || best.name.isEmpty() || best.name == QLatin1String(".") || best.parentRecord == 0)
        return false;
    r.name = best.name;
    r.parent = best.parentRecord;
    if (r.folder)
        r.size = 0;
    *out = r;
    return true;
}

// Builds the found-list entry; r.id must be set already. A file whose record lies at byte 1049600
// gets location 2050, and multiplying by 512 leads back to the record.
FoundEntry EntryOf(const RemainsRecord& r, uint32_t parentId)
{
    FoundEntry e;
    e.ownId = r.id;
    e.parentId = parentId;
    e.name = SafeName(r.name);
    e.size = r.folder ? 0 : r.size;
    // Folders: their record number; files: the 512-byte block of their
    // record, where their data is read from.
    e.location = r.folder ? r.number : r.offset / 512;
    // Folder (0x10) or archive (0x20), plus the system bit when the record has it: a file with
    // attributes 0x26 becomes 0x24, as the hidden bit 0x02 is not carried over.
    e.attribute = uint8_t((r.folder ? 0x10 : 0x20) | ((r.fileAttributes & 0x4) ? 0x04 : 0));
    // FILETIME halves: modified low, modified high, created low, created high.
    e.times[0] = uint32_t(r.modificationTime);
    e.times[1] = uint32_t(r.modificationTime >> 32);
    e.times[2] = uint32_t(r.creationTime);
    e.times[3] = uint32_t(r.creationTime >> 32);
    // Remains in another volume's free space are deleted files.
    e.flags = kFoundDeleted;
    e.fsCode = FoundFsCode::Ntfs;
    return e;
}

size_t FileRemainsHandler(const NtfsRemainsContext& context, const std::vector<uint64_t>& offsets)
{
    return FileNtfsRemains(context, offsets);
}

bool ReadRemainsHandler(const NtfsRemainsContext& context, uint64_t recordOffset, uint32_t clusterBytes,
                        const NtfsRemainsConsumer& consume)
{
    return ReadNtfsRemainsFile(context, recordOffset, clusterBytes, consume);
}

} // namespace

// Works in passes: parse, resolve parents, filter, give ids, file folders top-down, file files. A
// parent is inserted before its children. The result counts all inserted entries, the made-up
// folders included.
size_t FileNtfsRemains(const NtfsRemainsContext& context, const std::vector<uint64_t>& recordOffsets)
{
    // Set before the checks below, so the caller gets a guess even when nothing can be filed.
    if (context.ntfsClusterBytes)
        *context.ntfsClusterBytes = GuessRemainsClusterBytes(context, recordOffsets);
    if (!context.source || !context.sink || !context.nextOwnId)
        return 0;
    std::vector<RemainsRecord> records;
    QHash<uint32_t, size_t> folderByRecord; // record number -> first folder met under it
    std::vector<uint8_t> raw(kRecordBytes);
    uint32_t n = 0;
    for (uint64_t offset : recordOffsets) {
        // Nothing has reached the sink yet, so a stop here leaves no half-built tree. The flag is
        // looked at once per 1024 offsets.
        if ((++n & 1023) == 0 && gApp.bStopScan.load())
            return 0;
        if (!ReadRecord(context, offset, raw.data()))
            continue;
        RemainsRecord r;
        if (!Describe(offset, raw.data(), &r))
            continue;
        if (r.folder) {
            // A second folder with the same number is dropped as well: children know their parent
            // by number only and could not be told apart. Files are not restricted this way.
            if (!r.number || folderByRecord.contains(r.number))
                continue; // without a number no entry can name it as parent
            folderByRecord.insert(r.number, records.size());
        }
        records.push_back(r);
    }
    if (records.empty())
        return 0;

    // Parent of each record: a folder among them (index), "NTFS Folders"
    // (the old root) or a placeholder of a parent record that is missing.
    constexpr int64_t kToTop = -1, kToPlaceholder = -2;
    // Values of 0 and up are indices into records; both markers are negative, so p >= 0 is enough
    // to tell a real parent.
    std::vector<int64_t> parentOf(records.size(), kToPlaceholder);
    for (size_t i = 0; i < records.size(); ++i) {
        const RemainsRecord& r = records[i];
        if (r.parent == kRootRecord) {
            parentOf[i] = kToTop;
            continue;
        }
        auto it = folderByRecord.constFind(r.parent);
        // A folder naming itself as parent is not linked to itself; it falls through to the cases
        // below.
        if (it != folderByRecord.constEnd() && *it != i)
            parentOf[i] = int64_t(*it);
        else if (r.parent < kFirstUserRecord)
            parentOf[i] = kToTop;
    }
    // Only some file categories searched: files by extension, and folders
    // on the chain of a listed file (the walk ends at a folder marked
    // before, which also ends a parent loop).
    const bool filtered = ScanCategoryFilterOn();
    std::vector<char> shown(records.size(), filtered ? 0 : 1);
    if (filtered) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].folder || !IsSelectedFileExtension(records[i].name))
                continue;
            shown[i] = 1;
            // Stops at the top or a placeholder (negative) or at a folder already shown, whose own
            // chain was marked when it was. In a loop A -> B -> A the walk marks both and ends on
            // meeting the first again.
            for (int64_t p = parentOf[i]; p >= 0 && !shown[size_t(p)]; p = parentOf[size_t(p)])
                shown[size_t(p)] = 1;
        }
    }
    // Ids are drawn after filtering, so hidden records use none up. A record that gets no id is
    // hidden too, and its children are later moved to "NTFS Folders".
    for (size_t i = 0; i < records.size(); ++i)
        if (shown[i] && !(records[i].id = TakeId(context.nextOwnId)))
            shown[i] = 0;

    size_t filed = 0;
    bool topMade = false;
    // Makes the top folder at the first insertion, so a run in which nothing is shown returns 0
    // and leaves no empty "NTFS Folders" behind.
    auto ensureTop = [&]() {
        if (topMade)
            return;
        topMade = true;
        FoundEntry top;
        top.ownId = kForeignFoldersId;
        top.parentId = context.rootId;
        top.name = QCoreApplication::translate("NTFileSys", "NTFS Folders");
        top.attribute = 0x10;
        top.fsCode = FoundFsCode::Ntfs;
        context.sink->InsertFoundRecord(top);
        ++filed;
    };
    // Placeholders first: they hang right below "NTFS Folders".
    QHash<uint32_t, uint32_t> placeholderOf;
    auto placeholder = [&](uint32_t record) -> uint32_t {
        auto it = placeholderOf.constFind(record);
        if (it != placeholderOf.constEnd())
            return *it;
        const uint32_t id = TakeId(context.nextOwnId);
        if (!id)
            return kForeignFoldersId;
        ensureTop();
        FoundEntry f;
        f.ownId = id;
        f.parentId = kForeignFoldersId;
        f.name = QCoreApplication::translate("NTFileSys", "Folder") + QLatin1Char(' ') + QString::number(record);
        f.attribute = 0x10;
        f.flags = kFoundDeleted;
        f.fsCode = FoundFsCode::Ntfs;
        context.sink->InsertFoundRecord(f);
        ++filed;
        placeholderOf.insert(record, id);
        return id;
    };
    // For a parent among the records this returns its id as it stands, so that folder must have
    // been filed before.
    auto parentIdOf = [&](size_t i) -> uint32_t {
        const int64_t p = parentOf[i];
        if (p == kToTop)
            return kForeignFoldersId;
        if (p == kToPlaceholder)
            return placeholder(records[i].parent);
        return records[size_t(p)].id;
    };

    // Folders top-down from "NTFS Folders" and the placeholders; a folder
    // that no walk reaches lies on a parent loop, which is cut there: it
    // hangs below "NTFS Folders".
    QHash<int64_t, std::vector<size_t>> children; // parent index (or kToTop / kToPlaceholder) -> folders
    // Keeps the shown folders in record order for the last sweep, since the hash has no fixed
    // order.
    std::vector<size_t> folderOrder;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].folder && shown[i]) {
            children[parentOf[i]].push_back(i);
            folderOrder.push_back(i);
        }
    std::vector<char> placed(records.size(), 0);
    auto fileFolder = [&](size_t i, uint32_t parentId) {
        ensureTop();
        context.sink->InsertFoundRecord(EntryOf(records[i], parentId));
        ++filed;
        placed[i] = 1;
    };
    // Files everything below an already placed folder, level by level. A queue is used rather than
    // recursion, so a deep chain costs no stack, and the placed test keeps a loop from going round
    // forever.
    auto walk = [&](size_t start) {
        std::deque<size_t> queue{start};
        while (!queue.empty()) {
            const size_t at = queue.front();
            queue.pop_front();
            auto it = children.constFind(int64_t(at));
            if (it == children.constEnd())
                continue;
            for (size_t child : *it) {
                if (placed[child])
                    continue;
                fileFolder(child, records[at].id);
                queue.push_back(child);
            }
        }
    };
    // These folders have a parent outside the records, which makes them the roots of the normal
    // trees.
    for (int64_t top : {kToTop, kToPlaceholder}) {
        const std::vector<size_t> list = children.value(top);
        for (size_t i : list) {
            if (placed[i])
                continue;
            fileFolder(i, parentIdOf(i));
            walk(i);
        }
    }
    // What is left hangs on a loop or below a folder that got no id. For A -> B -> A, A is put at
    // the top, the walk files B beneath it, and B's child A is skipped as placed.
    for (size_t i : folderOrder) {
        if (placed[i])
            continue;
        fileFolder(i, kForeignFoldersId);
        walk(i);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].folder || !shown[i])
            continue;
        const int64_t p = parentOf[i];
        // Files come after all folders, so an unplaced parent here is one that will never be
        // filed; its id must not be used.
        const uint32_t parentId = p >= 0 && !placed[size_t(p)] ? kForeignFoldersId : parentIdOf(i);
        ensureTop();
        context.sink->InsertFoundRecord(EntryOf(records[i], parentId));
        ++filed;
    }
    return filed;
}

// Finds the old volume's cluster size without its boot sector. Record 0 can settle it by its own
// position; otherwise folders vote, by testing under which size their first index block is found.
// Both ways take the old volume to have started where this one does.
uint32_t GuessRemainsClusterBytes(const NtfsRemainsContext& context, const std::vector<uint64_t>& recordOffsets)
{
    if (!context.source)
        return 0;
    std::vector<uint8_t> raw(kRecordBytes);
    QHash<uint32_t, int> votes;
    int examined = 0;
    for (uint64_t offset : recordOffsets) {
        if (examined >= kMaxIndexVotes || !ReadRecord(context, offset, raw.data()))
            continue;
        const MftRecord rec = ParseMftRecord(raw.data(), kRecordBytes);
        if (!rec.valid)
            continue;
        if (rec.hasRecordNumber && rec.recordNumber == 0) {
            // $MFT: its first run starts at the cluster where this record lies.
            const MftAttribute* d = rec.Find(kAttrData);
            if (d && d->nonResident && d->startVcn == 0) {
                const auto runs = DecodeRunList(raw.data() + d->runListOffset, d->runListLength, 0, 0);
                // Position = cluster number x cluster size, so the division must come out even: a
                // record at byte 3221225472 whose first run is at cluster 786432 gives 4096.
                // Cluster 0 would divide by zero.
                if (!runs.empty() && runs.front().lcn > 0 && offset % uint64_t(runs.front().lcn) == 0) {
                    const uint64_t cb = offset / uint64_t(runs.front().lcn);
                    // Only a power of two from 512 to 65536 is believed; another quotient means
                    // the record is not at the start of its run, for example a copy.
                    if (cb >= 512 && cb <= 65536 && !(cb & (cb - 1)))
                        return uint32_t(cb);
                }
            }
            continue;
        }
        const MftAttribute* ia = rec.Find(kAttrIndexAllocation, QStringLiteral("$I30"));
        if (!ia || !ia->nonResident)
            continue;
        const auto runs = DecodeRunList(raw.data() + ia->runListOffset, ia->runListLength, 0, 0);
        if (runs.empty() || runs.front().Sparse())
            continue;
        // Counts only folders that really cost disk reads, which is what the limit is for.
        ++examined;
        // One folder can vote for several sizes if index blocks happen to lie at more than one
        // candidate position; the number of folders evens that out. A larger size only moves the
        // position further out, so the first one past the volume end finishes the loop.
        for (uint32_t cb = 512; cb <= 65536; cb <<= 1) {
            const uint64_t lcn = uint64_t(runs.front().lcn);
            if (lcn > (context.volumeBytes - 4) / cb || context.volumeBytes < 4)
                break;
            char sig[4];
            if (context.source->ReadExact(context.volumeStart + lcn * cb, sig, 4) && std::memcmp(sig, "INDX", 4) == 0)
                ++votes[cb];
        }
    }
    return MostVoted(votes, 0u);
}

// Passes the unnamed stream to consume in file order, piece by piece. False may come after some
// pieces were already delivered, so the caller cannot take it to mean that nothing was written.
bool ReadNtfsRemainsFile(const NtfsRemainsContext& context, uint64_t recordOffset, uint32_t clusterBytes,
                         const NtfsRemainsConsumer& consume)
{
    std::vector<uint8_t> raw(kRecordBytes);
    if (!consume || !ReadRecord(context, recordOffset, raw.data()))
        return false;
    const MftRecord rec = ParseMftRecord(raw.data(), kRecordBytes);
    if (!rec.valid || rec.IsFolder())
        return false;
    const MftAttribute* data = nullptr;
    for (const MftAttribute& a : rec.attributes)
        if (a.type == kAttrData && a.name.isEmpty()) {
            data = &a;
            break;
        }
    if (!data)
        return false;
    // Resident data lies in the record itself and needs no cluster size. An empty file succeeds
    // without a call to consume.
    if (!data->nonResident)
        return data->valueLength == 0
               || consume(reinterpret_cast<const char*>(raw.data() + data->valueOffset), data->valueLength);
    // Compressed data would need decompressing by units, which is not done here. A cluster size of
    // 0 means it is unknown.
    if (data->startVcn != 0 || (data->flags & 0x0001) || !clusterBytes || (clusterBytes & (clusterBytes - 1)))
        return false;
    const uint64_t cb = clusterBytes;
    bool complete = false;
    auto runs = DecodeRunList(raw.data() + data->runListOffset, data->runListLength, 0, context.volumeBytes / cb,
                              &complete);
    std::sort(runs.begin(), runs.end(), [](const RunEntry& x, const RunEntry& y) { return x.vcn < y.vcn; });
    const uint64_t size = uint64_t(std::max<int64_t>(data->dataSize, 0));
    // Bytes past the initialised size were never written by the file, and the disk holds foreign
    // data there. With size 10000 and initialised size 6000, the last 4000 bytes are delivered as
    // zeros.
    const uint64_t initialised = std::min<uint64_t>(size, uint64_t(std::max<int64_t>(data->initializedSize, 0)));
    // The runs must cover the data (the rest would lie in extension records).
    if (CountRunListClusters(runs) * cb < size)
        return false;
    // At least one byte, so the buffer is never empty.
    std::vector<uint8_t> chunk(size_t(std::min<uint64_t>(kReadChunk, std::max<uint64_t>(size, 1))));
    uint64_t pos = 0;
    bool whole = true;
    for (const RunEntry& run : runs) {
        if (pos >= size)
            break;
        if (run.vcn * cb != pos)
            return false; // a gap in the run list
        // The last run is cut to the data size: three clusters of 4096 hold 12288 bytes, but a
        // file of 10000 gets 10000.
        const uint64_t runBytes = std::min<uint64_t>(run.length * cb, size - pos);
        for (uint64_t done = 0; done < runBytes;) {
            if (gApp.bStopScan.load())
                return false;
            const size_t n = size_t(std::min<uint64_t>(chunk.size(), runBytes - done));
            const uint64_t at = pos + done;
            if (run.Sparse() || at >= initialised) {
                std::memset(chunk.data(), 0, n);
            } else {
                const uint64_t disk = uint64_t(run.lcn) * cb + done;
                // Checked per piece and by subtraction, so neither a run reaching past the volume
                // end nor a large offset leads to a read outside.
                if (disk > context.volumeBytes || n > context.volumeBytes - disk)
                    return false;
                if (!context.source->ReadExact(context.volumeStart + disk, chunk.data(), n)) {
                    // Again sector by sector: what stays unreadable is zeros
                    // and the data goes on, so the file keeps its layout; the
                    // answer tells that a part was not read.
                    whole = false;
                    const uint64_t sector = context.bytesPerSector ? context.bytesPerSector : 512;
                    for (size_t part = 0; part < n;) {
                        // Each piece ends on a sector boundary, so one bad sector does not spoil
                        // its neighbours. With 4096-byte sectors and position 1536, the first
                        // piece is 2560 bytes and the following ones are full sectors.
                        const size_t piece = size_t(std::min<uint64_t>(n - part, sector - (disk + part) % sector));
                        context.source->ReadExact(context.volumeStart + disk + part, chunk.data() + part, piece);
                        part += piece;
                    }
                }
                if (at + n > initialised)
                    std::memset(chunk.data() + (initialised - at), 0, size_t(at + n - initialised));
            }
            if (!consume(reinterpret_cast<const char*>(chunk.data()), n))
                return false;
            done += n;
        }
        pos += runBytes;
    }
    // False after unreadable sectors too, although consume has then received the full length.
    return whole && pos == size;
}

// Gives the volume-relative byte where the file's data begins, without adding volumeStart; *offset
// is written only on success. Resident data has no cluster of its own and gives false, as does a
// sparse first run.
bool NtfsRemainsDataStartOf(const NtfsRemainsContext& context, uint64_t recordOffset, uint32_t clusterBytes,
                            uint64_t* offset)
{
    std::vector<uint8_t> raw(kRecordBytes);
    if (!offset || !clusterBytes || (clusterBytes & (clusterBytes - 1)) || !ReadRecord(context, recordOffset, raw.data()))
        return false;
    const MftRecord rec = ParseMftRecord(raw.data(), kRecordBytes);
    if (!rec.valid || rec.IsFolder())
        return false;
    for (const MftAttribute& a : rec.attributes) {
        if (a.type != kAttrData || !a.name.isEmpty())
            continue;
        if (!a.nonResident || a.startVcn != 0)
            return false;
        // Whole clusters only, so a start in a partial cluster at the volume end is refused.
        const uint64_t clusters = context.volumeBytes / clusterBytes;
        const auto runs = DecodeRunList(raw.data() + a.runListOffset, a.runListLength, 0, clusters);
        if (runs.empty() || runs.front().vcn != 0 || runs.front().Sparse() || runs.front().lcn < 0
            || uint64_t(runs.front().lcn) >= clusters)
            return false;
        *offset = uint64_t(runs.front().lcn) * clusterBytes;
        return true;
    }
    return false;
}

void InstallNtfsRemainsHandler()
{
    SetNtfsRemainsHandler(&FileRemainsHandler);
    SetNtfsRemainsReader(&ReadRemainsHandler);
    SetNtfsRemainsDataStart(&NtfsRemainsDataStartOf);
}

} // namespace ntfs
