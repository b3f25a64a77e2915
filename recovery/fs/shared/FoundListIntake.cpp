#include "recovery/fs/shared/FoundListIntake.h"

#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"

#include <cstdlib>
#include <cstring>

FoundListIntake::FoundListIntake(ScannerCode code, const QString& volumeName)
    : m_rootId(ScannerRootId(code))
{
    if (!FoundListHead())
        ResultSink::Instance().CreateRootItem(code, volumeName);
    ResultSink::Instance().SetFolderTreeTop(ScannerRootId(code));
}

FoundFileRecord FoundListIntake::ToRecord(const FoundEntry& e)
{
    FoundFileRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.nSize = e.IsFolder() ? 0 : e.size;
    rec.qwFirstUnit = e.location;
    rec.dwParentId = e.parentId;
    rec.dwOwnId = e.ownId;
    rec.bAttributes = e.attribute;
    if (e.attribute & 0x04)
        rec.bReaderFlags |= 0x80; // a system file (left out of the hashing when so set)
    rec.dwModifiedLow = e.times[0];
    rec.dwModifiedHigh = e.times[1];
    rec.dwCreatedLow = e.times[2];
    rec.dwCreatedHigh = e.times[3];
    rec.dwVideoPieceKey = e.times[4];
    rec.bFlags = e.flags;
    rec.bCheckClassic = kCheckUnchecked;
    rec.bFileSystemCode = uint8_t(e.fsCode);
    if (e.fsCode == FoundFsCode::Fat && e.clusterSectors != 0) {
        // A file of FAT remains in foreign space: where its old volume's
        // clusters begin.
        rec.qwForeignBase = uint64_t(e.dataOrigin);
        rec.bForeignSectorsPerCluster = e.clusterSectors;
    }
    return rec;
}

FoundEntry FoundListIntake::FromRecord(const FoundFileRecord& rec)
{
    FoundEntry e;
    e.ownId = rec.dwOwnId;
    e.parentId = rec.dwParentId;
    e.size = rec.nSize;
    e.location = rec.qwFirstUnit;
    e.attribute = rec.bAttributes;
    e.times[0] = rec.dwModifiedLow;
    e.times[1] = rec.dwModifiedHigh;
    e.times[2] = rec.dwCreatedLow;
    e.times[3] = rec.dwCreatedHigh;
    e.flags = rec.bFlags;
    e.fsCode = FoundFsCode(rec.bFileSystemCode);
    if (e.fsCode == FoundFsCode::Fat && rec.bForeignSectorsPerCluster != 0) {
        e.dataOrigin = int64_t(rec.qwForeignBase);
        e.clusterSectors = rec.bForeignSectorsPerCluster;
    }
    return e;
}

void FoundListIntake::InsertFoundRecord(const FoundEntry& entry)
{
    FoundFileRecord rec = ToRecord(entry);
    // FoundTreeBuilder files top-level entries under id 1; a reader whose
    // root has another id (NTFS: 5) gets them under its own root.
    if (rec.dwParentId == kScanRootId && m_rootId != kScanRootId)
        rec.dwParentId = m_rootId;
    if (entry.IsFolder()) {
        if (ResultSink::Instance().InsertFoundRecord(&rec, entry.name))
            ++m_filed;
        else
            ++m_refused;
        return;
    }
    if (m_hooks.beforeFile)
        m_hooks.beforeFile(entry, rec);
    // A file without a name is shown under its own id.
    FoundFileRecord* stored = AppendFoundFile(rec, entry.name.isEmpty() ? QString::number(entry.ownId) : entry.name);
    if (!stored) {
        if (rec.bFragmentMode == 8)
            free(rec.pFragments); // never handed to the list
        ++m_refused;
        return;
    }
    ++m_filed;
    if (m_hooks.afterFile)
        m_hooks.afterFile(stored);
}
