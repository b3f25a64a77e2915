// Saving and taking back an APFS scan (scan-information file).
//
// Header fields: 73 u64 first sector of the container on its source, 89
// the container's sector count, 1158 u32 file-extent records, 1267 scan
// mode, 1272 u16 block size, 1274 u8 1 when the scanned volume is encrypted
// (a loaded scan needs its password again; the password and the keys are
// never written). The scanned volume of the container is the
// one the saved source's volume record names.
// Part: one file-extent record per found file, in own-id order: u32 own id,
// u32 number of extents, per extent u64 start block, u64 length in bytes,
// u8 flag (0), and for an encrypted volume u64 tweak block (the unit number
// / units per block its first block is decrypted with: the extent's crypto
// id, or its first block). The extents cover the file from its start in order; a start
// block of 0 is a hole. Files whose data is compressed are not written: a
// loaded scan finds their records again on the volume.
#include "recovery/fs/apfs/QAPFS.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"

#include <QIODevice>
#include <algorithm>

using namespace savedscan;
using namespace apfs;

namespace {

constexpr size_t kEncryptedVolumeAt = 1274;
// Bytes of one saved extent: the tweak follows on an encrypted volume.
size_t ExtentBytes(bool encrypted) { return encrypted ? 25 : 17; }

} // namespace

void QAPFS::FillScanInfoHeader(uint8_t* h, uint64_t containerSector) const
{
    Put64(h, kVolumeStart, containerSector);
    const uint64_t sectors = m_container ? m_container->BlockCount() * m_container->BlockSize() / 512 : 0;
    Put64(h, kSectorCount, sectors);
    Put64(h, kLastSector, containerSector + (sectors ? sectors - 1 : 0));
    uint32_t records = 0;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        records += it->compressed ? 0 : 1;
    Put32(h, 1158, records);
    Put16(h, 1272, m_container ? uint16_t(std::min<uint32_t>(m_container->BlockSize(), 0xFFFF)) : 0);
    Put8(h, kEncryptedVolumeAt, m_volume && m_volume->sb.Encrypted() ? 1 : 0);
}

bool QAPFS::WriteScanInfoPart(QIODevice& out) const
{
    std::vector<uint32_t> ids;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        if (!it->compressed)
            ids.push_back(it.key());
    std::sort(ids.begin(), ids.end());
    const uint64_t bs = m_container ? m_container->BlockSize() : 4096;
    const bool encrypted = m_volume && m_volume->sb.Encrypted();
    const size_t extentBytes = ExtentBytes(encrypted);
    std::vector<uint8_t> buf;
    auto put = [&buf, encrypted, extentBytes](uint64_t start, uint64_t length, uint64_t tweak) {
        const size_t at = buf.size();
        buf.resize(at + extentBytes, 0);
        Put64(buf.data(), at, start);
        Put64(buf.data(), at + 8, length);
        if (encrypted)
            Put64(buf.data(), at + 17, tweak);
    };
    for (uint32_t id : ids) {
        const FileRef& f = m_files.value(id);
        buf.clear();
        // The extents as the reading walks them: in offset order, clipped to
        // the file, gaps as holes.
        uint64_t pos = 0;
        const auto extents = m_records.extents.value(f.streamId);
        for (auto it = extents.constBegin(); it != extents.constEnd() && pos < f.size; ++it) {
            const FileExtentRecord& x = it->r;
            if (x.logical >= f.size)
                break;
            const uint64_t end = x.logical + std::min(x.length, f.size - x.logical);
            if (end <= pos)
                continue;
            if (x.logical > pos)
                put(0, x.logical - pos, 0);
            const uint64_t skip = pos > x.logical ? pos - x.logical : 0;
            const uint64_t tweak = x.physical ? (x.cryptoId ? x.cryptoId : x.physical) + skip / bs : 0;
            put(x.physical ? x.physical + skip / bs : 0, end - x.logical - skip, tweak);
            pos = end;
        }
        uint8_t head[8];
        Put32(head, 0, id);
        Put32(head, 4, uint32_t(buf.size() / extentBytes));
        if (out.write(reinterpret_cast<const char*>(head), 8) != 8
            || out.write(reinterpret_cast<const char*>(buf.data()), qint64(buf.size())) != qint64(buf.size()))
            return false;
    }
    return true;
}

bool QAPFS::ScanInfoPartBytes(const uint8_t* h, const uint8_t* data, size_t size, size_t* bytes)
{
    PartReader r(data, size);
    const uint32_t records = Get32(h, 1158);
    for (uint32_t i = 0; i < records; ++i) {
        const uint8_t* head = r.Take(8);
        if (!head || !r.Skip(Get32(head, 4), ExtentBytes(SavedVolumeEncrypted(h))))
            return false;
    }
    *bytes = size - r.Left();
    return true;
}

bool QAPFS::SavedVolumeEncrypted(const uint8_t* h) { return h[kEncryptedVolumeAt] == 1; }

RestoreResult QAPFS::RestoreScanInfo(const uint8_t* h, const RestoreInput& in)
{
    // The password given for the load is used once, by the unlock below,
    // and wiped on every way out.
    struct PasswordWipe {
        QByteArray& p;
        ~PasswordWipe()
        {
            p.fill('\0');
            p.clear();
        }
    } wipe{m_password};
    const bool passwordGiven = !m_password.isEmpty();
    InitMembers();
    ClearScanData();
    gApp.nFoundEntries.store(0);
    gApp.nFoundFolders.store(0);
    gApp.nFoundFiles.store(0);
    gApp.nFoundBytes.store(0);
    const uint8_t mode = h[kScanMode];
    gApp.bQuickScanMode = mode == 1 ? 1 : 0;
    gApp.bDeepScanMode = mode == 2 ? 1 : 0;

    QHash<uint32_t, int64_t> sizes;
    for (const SavedEntry& e : in.entries)
        if (!e.folder && e.fsCode == uint8_t(FoundFsCode::Apfs))
            sizes.insert(e.ownId, e.size);

    // The records first: a damaged part refuses the load before the source
    // is looked for.
    QHash<uint32_t, FileRef> files;
    QHash<uint64_t, QMap<uint64_t, VolumeRecords::Extent>> extents;
    PartReader part(in.part, in.partBytes);
    const bool encrypted = SavedVolumeEncrypted(h);
    const size_t extentBytes = ExtentBytes(encrypted);
    const uint32_t records = Get32(h, 1158);
    for (uint32_t i = 0; i < records; ++i) {
        const uint8_t* head = part.Take(8);
        const uint32_t count = head ? Get32(head, 4) : 0;
        const uint8_t* p = head && count <= part.Left() / extentBytes ? part.Take(uint64_t(count) * extentBytes) : nullptr;
        if (!p) {
            RestoreResult r;
            r.error = tr("The saved APFS scan is damaged.");
            return r;
        }
        const uint32_t ownId = Get32(head, 0);
        FileRef f;
        f.streamId = ownId;
        f.size = uint64_t(std::max<int64_t>(sizes.value(ownId, 0), 0));
        QMap<uint64_t, VolumeRecords::Extent>& list = extents[ownId];
        uint64_t logical = 0;
        for (uint32_t k = 0; k < count; ++k, p += extentBytes) {
            VolumeRecords::Extent x;
            x.r.streamId = ownId;
            x.r.logical = logical;
            x.r.physical = Get64(p, 0);
            x.r.length = Get64(p, 8);
            x.r.cryptoId = encrypted ? Get64(p, 17) : 0;
            if (x.r.length == 0 || x.r.length > f.size - std::min(logical, f.size))
                break; // past the file: the rest reads as missing
            list.insert(logical, x);
            logical += x.r.length;
        }
        files.insert(ownId, f);
    }

    ScanSourceRules rules;
    rules.trContext = "QAPFS";
    uint32_t unit = 1;
    RestoreResult result = ReopenSavedSource(h, in.env, rules, &unit);
    if (result.outcome != RestoreResult::Restored)
        return result;
    const uint32_t savedUnit = Get32(h, kSectorUnit) == 0 ? 1 : Get32(h, kSectorUnit);
    const uint64_t start = Get64(h, kVolumeStart);
    const uint64_t count = Get64(h, kSectorCount);
    const VolumeRecord* v = in.selectedVolume;
    SelectVolume(v && v->apfsFlag ? int(v->fileSystemIndex) : -1);
    if (savedUnit > 8 || start >= (1ull << 48) || count >= (1ull << 48)
        || !InitScanSource(result.source.get(), start * uint64_t(savedUnit) * 512, count * 512)) {
        result.outcome = RestoreResult::Refused;
        // An encrypted volume opened without its key is refused whole:
        // nothing of it is read or listed as readable.
        if (m_volumeLocked && !passwordGiven)
            result.error = tr("The APFS volume of the saved scan is encrypted: its password is needed to load the scan.");
        else if (m_volumeLocked)
            result.error = tr("The APFS volume of the saved scan is encrypted and the password given does not open it.");
        else
            result.error = m_error.isEmpty() ? tr("The APFS container of the saved scan was not found on its source.") : m_error;
        result.source.reset();
        m_source = nullptr;
        return result;
    }
    const uint16_t blockSize = Get16(h, 1272);
    if (blockSize && blockSize != m_container->BlockSize()) {
        result.outcome = RestoreResult::Refused;
        result.error = tr("The source now holds another APFS container than the saved scan.");
        result.source.reset();
        m_container.reset();
        m_volume = nullptr;
        m_source = nullptr;
        return result;
    }
    // The part keeps no file sizes: they come from the saved entries. A
    // size past what the container holds is damaged: the file ends where its
    // extents end (a size within it may end in a hole, and stays).
    const uint64_t containerBytes = m_container->BlockCount() * m_container->BlockSize();
    for (auto it = files.begin(); it != files.end(); ++it) {
        if (it->size <= containerBytes)
            continue;
        const QMap<uint64_t, VolumeRecords::Extent>& list = extents[it.key()];
        it->size = list.isEmpty() ? 0 : list.last().r.logical + list.last().r.length;
    }
    m_files = std::move(files);
    m_records.extents = std::move(extents);
    // Compressed files carry no extents in the part: they are found again.
    QHash<uint32_t, int64_t> compressed;
    for (auto it = sizes.constBegin(); it != sizes.constEnd(); ++it)
        if (!m_files.contains(it.key()) && it.value() > 0)
            compressed.insert(it.key(), it.value());
    if (!compressed.isEmpty())
        RestoreCompressedFiles(compressed, mode == 2);
    result.outcome = RestoreResult::Restored;
    return result;
}

void QAPFS::RestoreCompressedFiles(const QHash<uint32_t, int64_t>& sizes, bool deep)
{
    // The records read again as the scan read them (the current tree, and
    // after a deep scan the sweep of the container, which carves nothing
    // here: no free extents are known); the files of the directory records
    // take their ids in the order the listing gave them. A file is taken
    // only when it is compressed and has the size the saved entry has.
    VolumeRecords saved = std::move(m_records);
    m_records = VolumeRecords();
    m_freeExtents.clear();
    m_deep = deep;
    ReadCurrentTree();
    if (deep)
        SweepContainer();
    VolumeRecords tree = std::move(m_records);
    m_records = std::move(saved);
    // Streams of the attributes are kept apart from the saved extents,
    // which are keyed by own id.
    constexpr uint64_t kAttributeStream = 1ull << 63;
    uint32_t next = 3;
    for (auto d = tree.dirs.constBegin(); d != tree.dirs.constEnd() && next < kLostFoldersId - 1; ++d) {
        const DirRecord& r = d->r;
        if (!IsListedDirRecord(r))
            continue;
        const uint32_t id = next++;
        const auto want = sizes.constFind(id);
        const auto ino = tree.inodes.constFind(r.fileId);
        if (want == sizes.constEnd() || ino == tree.inodes.constEnd() || ino->r.IsFolder() || !ino->r.Compressed())
            continue;
        QHash<QString, VolumeRecords::Xattr> attrs = tree.xattrs.value(r.fileId);
        for (auto a = attrs.begin(); a != attrs.end(); ++a) {
            if (a->r.embedded || (a->r.streamId & kAttributeStream))
                continue;
            m_records.extents.insert(a->r.streamId | kAttributeStream, tree.extents.value(a->r.streamId));
            a->r.streamId |= kAttributeStream;
        }
        m_records.xattrs.insert(r.fileId, attrs);
        FileRef f;
        f.inodeOid = r.fileId;
        f.streamId = ino->r.privateId ? ino->r.privateId : r.fileId;
        f.compressed = true;
        f.size = FileSize(ino->r);
        if (int64_t(f.size) == *want)
            m_files.insert(id, f);
        else
            m_records.xattrs.remove(r.fileId);
    }
}
