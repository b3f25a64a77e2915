// Finding the record tables of a loaded scan again on its volume (see
// NTFileSys::RestoreRecordTables).
#include "recovery/fs/ntfs/NTFileSys.h"

#include "recovery/fs/shared/SafeNames.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QMultiHash>

using namespace ntfs;

namespace {

// What an MFT record says about the entry made of it.
struct RecordSummary {
    bool folder = false;
    uint64_t modificationTime = 0;
    uint64_t creationTime = 0;
    int64_t size = 0;
    QString name;
};

uint64_t Join(uint32_t low, uint32_t high) { return uint64_t(high) << 32 | low; }

} // namespace

size_t NTFileSys::RestoreRecordTables(const std::vector<SavedEntry>& entries)
{
    if (!m_source)
        return 0;
    if (!m_geoKnown && !LoadBootSector())
        return 0;
    if (m_mftRuns.empty())
        LoadMftRunTable(); // without it only carved files and FAT remains are read
    const uint32_t rb = m_geo.recordBytes;
    const uint64_t cb = m_geo.clusterBytes;
    if (!rb || !cb)
        return 0;

    auto summarize = [this](uint32_t number, RecordSummary* out) {
        MftLocator loc;
        loc.recordNumber = number;
        std::vector<uint8_t> buf;
        MftRecord rec;
        if (!ReadRecordAt(loc, buf, &rec) || rec.BaseRecord() != 0)
            return false;
        *out = RecordSummary();
        out->folder = rec.IsFolder();
        FileNameInfo best;
        bool haveName = false;
        for (const auto& p : CollectAttributes(loc, 0)) {
            const MftAttribute& a = p.first;
            const uint8_t* base = p.second.data();
            if (a.type == kAttrStandardInfo && !a.nonResident) {
                const StandardInfo si = ParseStandardInfo(base + a.valueOffset, a.valueLength);
                if (si.valid) {
                    out->modificationTime = si.modificationTime;
                    out->creationTime = si.creationTime;
                }
            } else if (a.type == kAttrFileName && !a.nonResident) {
                const FileNameInfo fn = ParseFileName(base + a.valueOffset, a.valueLength);
                if (fn.valid && (!haveName || (best.nameSpace == kNameDos && fn.nameSpace != kNameDos))) {
                    best = fn;
                    haveName = true;
                }
            } else if (a.type == kAttrData && a.name.isEmpty()) {
                if (!a.nonResident)
                    out->size = a.valueLength;
                else if (a.startVcn == 0)
                    out->size = std::max<int64_t>(a.dataSize, 0);
            }
        }
        if (!haveName)
            return false;
        out->name = SafeName(best.name);
        if (out->folder)
            out->size = 0;
        return true;
    };
    // sized: the saved size must be the record's too. The record of an
    // entry's own number is that entry's whatever its saved size says (a
    // damaged size is then read no further than the record's runs, and
    // reported when saved); a record met by its times must have it.
    auto matches = [](const RecordSummary& s, const FoundFileRecord& r, const QString& name, bool sized) {
        const bool folder = r.bAttributes & kFoundAttrFolder;
        return s.folder == folder && s.modificationTime == Join(r.dwModifiedLow, r.dwModifiedHigh)
               && s.creationTime == Join(r.dwCreatedLow, r.dwCreatedHigh) && (folder || !sized || s.size == r.nSize)
               && s.name == name;
    };
    auto enter = [this](const FoundFileRecord& r, uint32_t record) {
        Node node;
        node.id = r.dwOwnId;
        node.record = record;
        node.parent = r.dwParentId;
        node.folder = r.bAttributes & kFoundAttrFolder;
        node.inUse = !(r.bFlags & kFoundDeleted);
        node.flags = r.bFlags;
        node.size = r.nSize;
        node.firstCluster = r.qwFirstUnit;
        node.modificationTime = Join(r.dwModifiedLow, r.dwModifiedHigh);
        node.creationTime = Join(r.dwCreatedLow, r.dwCreatedHigh);
        m_nodeById.insert(node.id, m_nodes.size());
        m_nodes.push_back(node);
        if (node.id != record) {
            MftLocator loc;
            loc.recordNumber = record;
            hashLocatorById.insert(node.id, loc);
        }
    };

    size_t readable = 0;
    std::vector<const SavedEntry*> unmatched;
    for (const SavedEntry& e : entries) {
        if (!e.rec)
            continue;
        const FoundFileRecord& r = *e.rec;
        if (r.bFlags & kFoundBySignature) {
            // Carved files start at the cluster the record names; files of
            // FAT remains at their old volume's cluster.
            uint64_t start = 0;
            if (r.bFileSystemCode == uint8_t(FoundFsCode::Ntfs) && r.dwOwnId >= kCarvedIdFirst
                && r.dwOwnId < kCarvedIdLimit && r.dwVideoPieceKey == 0 && r.qwFirstUnit <= m_volumeBytes / cb)
                start = r.qwFirstUnit * cb;
            else if (r.bFileSystemCode == uint8_t(FoundFsCode::Fat) && r.bForeignSectorsPerCluster != 0
                     && r.qwFirstUnit <= (m_volumeBytes / 512) / r.bForeignSectorsPerCluster
                     && r.qwForeignBase <= m_volumeBytes / 512)
                start = (int64_t(r.qwForeignBase) + int64_t(r.bForeignSectorsPerCluster) * int64_t(r.qwFirstUnit)) * 512;
            else
                continue;
            if (r.nSize >= 0 && start < m_volumeBytes && uint64_t(r.nSize) <= m_volumeBytes - start) {
                m_carved.insert(r.dwOwnId, CarvedFile{start, r.nSize});
                ++readable;
            }
            continue;
        }
        if (r.bFileSystemCode != uint8_t(FoundFsCode::Ntfs))
            continue;
        RecordSummary s;
        if (uint64_t(r.dwOwnId) * rb < m_mftBytes && summarize(r.dwOwnId, &s) && matches(s, r, e.name, false)) {
            enter(r, r.dwOwnId);
            ++readable;
        } else {
            unmatched.push_back(&e);
        }
    }
    if (unmatched.empty() || m_mftBytes == 0)
        return readable;

    // One pass over $MFT for the entries whose ids are not record numbers
    // (a deep scan's): candidates by modification time, then the whole check.
    QMultiHash<uint64_t, uint32_t> byTime;
    const uint64_t records = m_mftBytes / rb;
    for (uint64_t n = 0; n < records && n <= UINT32_MAX; ++n) {
        if ((n & 1023) == 0 && StopRequested())
            return readable;
        RecordSummary s;
        if (summarize(uint32_t(n), &s))
            byTime.insert(s.modificationTime, uint32_t(n));
    }
    QSet<uint32_t> taken;
    for (const SavedEntry* e : unmatched) {
        const FoundFileRecord& r = *e->rec;
        const auto candidates = byTime.values(Join(r.dwModifiedLow, r.dwModifiedHigh));
        for (uint32_t n : candidates) {
            RecordSummary s;
            if (taken.contains(n) || !summarize(n, &s) || !matches(s, r, e->name, true))
                continue;
            taken.insert(n);
            enter(r, n);
            ++readable;
            break;
        }
    }
    return readable;
}
