#include "recovery/fs/shared/LostFolders.h"

#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/app/GlobalApp.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdlib>
#include <cstring>

namespace {
void FreeRefs(FolderRef* r)
{
    while (r) {
        FolderRef* n = r->pNext;
        free(r);
        r = n;
    }
}

QString Tr(const char* text) { return QCoreApplication::translate("LostFolderFiler", text); }
} // namespace

LostFolderFiler::LostFolderFiler(LostFolderTraits traits) : m_t(traits) {}

LostFolderFiler::~LostFolderFiler()
{
    for (FolderRecord* f = m_folderHead; f;) {
        FolderRecord* n = f->pNext;
        free(f->pName);
        free(f);
        f = n;
    }
    FreeRefs(m_queuedHead);
    FreeRefs(m_parentsHead);
}

void LostFolderFiler::AppendFolder(uint32_t ownId, uint32_t parentId, uint8_t fsCode, const QString& name,
                                   uint8_t flags, uint8_t wanted, const uint32_t* times)
{
    auto* f = static_cast<FolderRecord*>(calloc(1, sizeof(FolderRecord)));
    if (!f)
        return;
    f->dwOwnId = ownId;
    f->dwParentId = parentId;
    f->bFileSystemCode = fsCode;
    f->bFlags = flags;
    f->bWanted = wanted;
    if (times)
        std::memcpy(f->adwTimes, times, sizeof(f->adwTimes));
    f->dwNameLength = uint32_t(name.size() * 2);
    f->pName = static_cast<char16_t*>(calloc(size_t(name.size()) + 1, sizeof(char16_t)));
    if (f->pName)
        std::memcpy(f->pName, name.utf16(), size_t(name.size()) * 2);
    f->bIndexed = 1;
    if (m_folderLast)
        m_folderLast->pNext = f;
    else
        m_folderHead = f;
    m_folderLast = f;
    m_hashFolderById.insert(ownId, f);
}

void LostFolderFiler::AppendReferencedParent(uint32_t parentId, uint8_t fsCode)
{
    auto* r = static_cast<FolderRef*>(calloc(1, sizeof(FolderRef)));
    if (!r)
        return;
    r->dwId = parentId;
    r->bFileSystemCode = fsCode;
    if (m_parentsLast)
        m_parentsLast->pNext = r;
    else
        m_parentsHead = r;
    m_parentsLast = r;
}

void LostFolderFiler::Queue(uint32_t id, uint8_t code)
{
    auto* r = static_cast<FolderRef*>(calloc(1, sizeof(FolderRef)));
    if (!r)
        return;
    r->dwId = id;
    r->bFileSystemCode = code;
    if (m_queuedLast)
        m_queuedLast->pNext = r;
    else
        m_queuedHead = r;
    m_queuedLast = r;
    m_hashQueuedFolders.insert(id, r);
}

void LostFolderFiler::SeedRoot() { Queue(m_t.rootId, m_t.ownCode); }

bool LostFolderFiler::IsAdded(uint32_t id, uint8_t code) const
{
    for (auto it = m_hashQueuedFolders.constFind(id); it != m_hashQueuedFolders.cend() && it.key() == id; ++it)
        if (it.value()->bFileSystemCode == code)
            return true;
    return false;
}

bool LostFolderFiler::IsSpecial(uint32_t id) const
{
    return id == kLostFoldersId || id == kForeignFoldersId || (!m_t.fatSpecialIds && id == kFatFoldersId);
}

bool LostFolderFiler::File(uint32_t ownId, uint32_t parentId, uint8_t code, const QString& name,
                           const FolderRecord* real)
{
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = ownId;
    rec.dwParentId = parentId;
    rec.bFileSystemCode = code;
    if (real) {
        rec.dwModifiedLow = real->adwTimes[3];
        rec.dwModifiedHigh = real->adwTimes[2];
        rec.dwCreatedLow = real->adwTimes[1];
        rec.dwCreatedHigh = real->adwTimes[0];
        rec.bFlags = real->bFlags;
    }
    if (code == 2)
        rec.qwForeignBase = kForeignFoldersId;
    return ResultSink::Instance().InsertFoundRecord(&rec, name) != nullptr;
}

void LostFolderFiler::EnsureDirectoryRoot()
{
    if (gApp.nFoundFolders.load() != 0)
        return;
    gApp.nFoundEntries.fetch_add(1);
    gApp.nFoundFolders.store(1);
    if (onDirectoryRoot)
        onDirectoryRoot();
    else
        ResultSink::Instance().SetFolderTreeTop(m_t.rootId);
}

void LostFolderFiler::EnsureLost()
{
    if (bLostFoldersMade)
        return;
    bLostFoldersMade = 1;
    File(kLostFoldersId, m_t.rootId, m_t.ownCode, Tr("Lost Folders"), nullptr);
}

void LostFolderFiler::EnsureNtfs()
{
    if (bNtfsFoldersMade || m_t.ownCode == 2)
        return;
    if (File(kForeignFoldersId, m_t.rootId, 2, Tr("NTFS Folders"), nullptr))
        bNtfsFoldersMade = 1;
}

uint32_t LostFolderFiler::PlaceholderParent(uint8_t code) const
{
    if (code == m_t.ownCode)
        return kLostFoldersId;
    if (code == 2)
        return kForeignFoldersId;
    if (code == 1)
        return m_t.ownCode == 2 ? kForeignFoldersId : kFatFoldersId; // FAT remains: "FAT Folders"
    return kLostFoldersId;
}

uint8_t LostFolderFiler::PlaceholderCode(uint8_t code) const { return (code == 1 || code == 2) ? code : m_t.ownCode; }

bool LostFolderFiler::CategoryFilterOn() const
{
    return ScanCategoryFilterOn();
}

bool LostFolderFiler::StopOrPause()
{
    while (gApp.bPauseScan.load() && !gApp.bStopScan.load())
        QThread::msleep(20);
    if (gApp.bStopScan.load())
        return true;
    if (m_t.lowMemoryCheck)
        lowMemory.CheckAtSample(gApp.nEntryCounter);
    return false;
}

void LostFolderFiler::AddFoundFolders()
{
    const bool filter = CategoryFilterOn();
    for (;;) {
        if (StopOrPause())
            return;
        bool productive = false;
        for (FolderRecord* r = m_folderHead; r; r = r->pNext) {
            if (StopOrPause())
                return;
            if (r->dwOwnId == m_t.rootId || r->bAdded)
                continue;
            if (IsAdded(r->dwOwnId, r->bFileSystemCode))
                continue;
            const uint8_t code = PlaceholderCode(r->bFileSystemCode);
            const QString name = r->pName ? QString::fromUtf16(r->pName, int(r->dwNameLength / 2)) : QString();
            if (IsAdded(r->dwParentId, r->bFileSystemCode)) {
                if (filter && !r->bWanted)
                    continue;
                productive = true;
                if (File(r->dwOwnId, r->dwParentId, code, name, r)) {
                    r->bAdded = 1;
                    Queue(r->dwOwnId, r->bFileSystemCode);
                }
                continue;
            }
            if (filter && !r->bWanted)
                continue;
            EnsureDirectoryRoot();
            if (r->bFileSystemCode == 2)
                EnsureNtfs();
            if (r->bFileSystemCode == m_t.ownCode)
                EnsureLost();
            if (gApp.bStopScan.load())
                return;
            productive = true;
            if (!IsSpecial(r->dwParentId)) {
                const FolderRecord* parent = nullptr;
                const QList<FolderRecord*> same = m_hashFolderById.values(r->dwParentId);
                for (auto it = same.crbegin(); it != same.crend(); ++it) // first appended first
                    if ((*it)->bFileSystemCode == r->bFileSystemCode) {
                        parent = *it;
                        break;
                    }
                const QString parentName = parent && parent->pName
                                               ? QString::fromUtf16(parent->pName, int(parent->dwNameLength / 2))
                                               : Tr("Folder") + QLatin1Char(' ') + QString::number(r->dwParentId);
                if (File(r->dwParentId, PlaceholderParent(r->bFileSystemCode), code, parentName, parent)) {
                    r->bAdded = 1;
                    Queue(r->dwParentId, r->bFileSystemCode);
                }
            }
            if (gApp.bStopScan.load())
                return;
            if (File(r->dwOwnId, r->dwParentId, code, name, r)) {
                r->bAdded = 1;
                Queue(r->dwOwnId, r->bFileSystemCode);
            }
        }
        if (!productive)
            return;
    }
}

void LostFolderFiler::AddLostParentFolders()
{
    uint32_t previous = kLostFoldersId;
    for (FolderRef* e = m_parentsHead; e; e = e->pNext) {
        if (StopOrPause())
            return;
        const uint32_t P = e->dwId;
        const uint8_t C = e->bFileSystemCode;
        if (P == m_t.rootId)
            EnsureDirectoryRoot();
        if (P == previous)
            continue;
        previous = P;
        if (IsAdded(P, C))
            continue;
        EnsureDirectoryRoot();
        if (C == m_t.ownCode)
            EnsureLost();
        if (C == 2)
            EnsureNtfs();
        if (IsSpecial(P))
            continue;
        if (File(P, PlaceholderParent(C), PlaceholderCode(C), Tr("Folder") + QLatin1Char(' ') + QString::number(P),
                 nullptr))
            Queue(P, C);
    }
}
