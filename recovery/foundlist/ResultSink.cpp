#include "recovery/foundlist/ResultSink.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundIndex.h"
#include "recovery/foundlist/FoundList.h"

#include <QCoreApplication>
#include <mutex>

using found_list_detail::Index;
using found_list_detail::Intake;

ResultSink& ResultSink::Instance()
{
    // Lives for the process, on the application's thread whichever thread
    // asks first (a scan's worker usually).
    static ResultSink* sink = [] {
        auto* created = new ResultSink;
        if (QCoreApplication* app = QCoreApplication::instance()) created->moveToThread(app->thread());
        return created;
    }();
    return *sink;
}

FoundFileRecord* ResultSink::InsertFoundRecord(FoundFileRecord* rec, QString name)
{
    if (!rec) return nullptr;
    if (gApp.bStopScan.load()) return nullptr;
    rec->bCheckClassic = kCheckUnchecked;

    FoundFileRecord* copy = nullptr;
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        if (!gApp.pFoundLast) return nullptr;
        auto& intake = Intake();
        const uint32_t parentId = rec->dwParentId;
        const bool underTop = intake.hasTopItem && intake.topItemId == parentId;
        bool parentShown = underTop;
        if (!parentShown) {
            Index().ForEachWithId(parentId, [&](const FoundFileRecord* p) {
                if (p->bFileSystemCode != rec->bFileSystemCode || !(p->bAttributes & kFoundAttrFolder))
                    return true;
                parentShown = intake.foldersWithItem.contains(p);
                return false;
            });
        }
        if (!parentShown) return nullptr;

        copy = found_list_detail::LinkCopyLocked(*rec, name, false);
        if (!copy) return nullptr;
        gApp.nFoundFolders.fetch_add(1, std::memory_order_relaxed);
        FoundIndex& index = Index();
        index.SetParent(copy, parentId);
        intake.foldersWithItem.insert(copy);

        // A parent found through the top item (the root record) now shows too.
        const QVector<FoundFileRecord*> parents = index.WithId(parentId);
        if (parents.size() == 1) {
            intake.foldersWithItem.insert(parents.first());
        } else {
            for (const FoundFileRecord* p : parents) {
                if (p->bFileSystemCode == rec->bFileSystemCode && (p->bAttributes & kFoundAttrFolder)) {
                    intake.foldersWithItem.insert(p);
                    break;
                }
            }
        }
        index.EnterById(copy);
        index.ListUnder(parentId, copy);
        ++intake.recordsSinceExpand;
    }
    Announce(false);
    return copy;
}

FoundFileRecord* ResultSink::CreateRootItem(ScannerCode code, const QString& volumeName)
{
    FoundFileRecord* root = nullptr;
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        root = found_list_detail::MakeRootLocked(ScannerRootId(code), 0, uint8_t(ScannerFsCode(code)), &volumeName);
        if (!root) return nullptr;
        root->dwTypeFolderId = 0;
        root->bCheckFileList = kCheckUnchecked;
        FoundIndex& index = Index();
        index.EnterById(root);
        index.ListUnder(root->dwTypeFolderId, root);
        index.SetParent(root, root->dwTypeFolderId);
    }
    Announce(true);
    return root;
}

FoundFileRecord* ResultSink::CreateRootRecord(uint32_t ownId, ScannerCode code)
{
    FoundFileRecord* root = nullptr;
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        // Cloud-image scans get a bare root without a file-system code.
        const FoundFsCode fs = code == ScannerCode::CloudImage ? FoundFsCode::None : ScannerFsCode(code);
        root = found_list_detail::MakeRootLocked(ownId, 0, uint8_t(fs), nullptr);
        if (root) root->bCheckClassic = kCheckChecked;
    }
    if (root) Announce(true);
    return root;
}

FoundFileRecord* ResultSink::CreateDirRootRecord(uint32_t ownId, uint32_t parentId)
{
    FoundFileRecord* root = nullptr;
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        root = found_list_detail::MakeRootLocked(ownId, parentId, 0, nullptr);
        if (root) root->bCheckClassic = kCheckChecked;
    }
    if (root) Announce(true);
    return root;
}

FoundFileRecord* ResultSink::CreateDirRootRecordBtrfs(uint32_t ownId, uint32_t parentId)
{
    FoundFileRecord* root = nullptr;
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        root = found_list_detail::MakeRootLocked(ownId, parentId, uint8_t(FoundFsCode::Btrfs), nullptr);
        if (root) root->bCheckClassic = kCheckChecked;
    }
    if (root) Announce(true);
    return root;
}

void ResultSink::SetFolderTreeTop(uint32_t ownId)
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    Intake().hasTopItem = true;
    Intake().topItemId = ownId;
}

bool ResultSink::HasTreeItem(const FoundFileRecord* folder) const
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    const auto& intake = Intake();
    if (!folder) return false;
    if (intake.hasTopItem && intake.topItemId == folder->dwOwnId && folder == gApp.pFoundRoot) return true;
    return intake.foldersWithItem.contains(folder);
}

uint32_t ResultSink::RecordsSinceExpand() const
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    return Intake().recordsSinceExpand;
}

void ResultSink::ResetRecordsSinceExpand()
{
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    Intake().recordsSinceExpand = 0;
}

void ResultSink::Flush()
{
    Announce(true);
}

void ResultSink::AnnounceBatch()
{
    Announce(false);
}

void ResultSink::Announce(bool force)
{
    uint32_t from = 0;
    uint32_t to = 0;
    {
        std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
        auto& intake = Intake();
        to = found_list_detail::RecordCountLocked();
        from = intake.notifiedCount;
        if (to <= from) return;
        if (!force && to - from < kBatchRecords && m_sinceAnnounce.isValid()
            && m_sinceAnnounce.elapsed() < kBatchMillis)
            return;
        intake.notifiedCount = to;
        m_sinceAnnounce.start();
    }
    // Emitted outside the lock: a direct connection may read the list.
    emit RecordsAdded(from, to);
}

void AnnounceFoundRecords()
{
    ResultSink::Instance().AnnounceBatch();
}

#include "moc_ResultSink.cpp"
