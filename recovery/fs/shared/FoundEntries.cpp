/*
 * Turns found files and folder records into entries of the found list; whichever is filed first
 * also creates the list's root item. For a file, a cleaned copy of the record gets its signature
 * result and its parent id, and is then appended. With the category filter on, the folders above
 * that file are filed after it, from the index of wanted folders. The reader therefore has to fill
 * both folder indexes before it files the files that depend on them.
 */
#include "recovery/fs/shared/FoundEntries.h"

#include "recovery/carving/ExtensionCatalogue.h"
#include "recovery/fs/shared/TypeViewFiling.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/app/GlobalApp.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <vector>

FoundEntryFiler::FoundEntryFiler(FoundEntryTraits traits) : m_t(traits) {}

bool FoundEntryFiler::CategoryFilterOn() const
{
    return ScanCategoryFilterOn();
}

// Returns 0 for a null folder and for a failed insert. A replaced parent id is written into r
// itself, so later walks through r see the root id too.
uint8_t FoundEntryFiler::AddNtfsFolderEntry(FolderRecord* r)
{
    if (!r)
        return 0;
    if (!FoundListHead()) {
        ResultSink::Instance().CreateRootItem(m_t.scanCode, QString());
        ResultSink::Instance().SetFolderTreeTop(m_t.rootId);
    }
    // The node goes directly under the root, ahead of the first folder with code 2;
    // bNtfsFoldersMade keeps later ones from adding a second node.
    if (r->bFileSystemCode == 2 && !bNtfsFoldersMade) {
        FoundFileRecord node{};
        node.bAttributes = kFoundAttrFolder;
        node.dwOwnId = kForeignFoldersId;
        node.dwParentId = m_t.rootId;
        node.bFileSystemCode = 2;
        ResultSink::Instance().InsertFoundRecord(&node, QCoreApplication::translate("FoundEntryFiler", "NTFS Folders"));
        bNtfsFoldersMade = 1;
    }
    // With hfsParents a folder whose parent is 5 moves to the root id 2; without it 5 is kept as
    // an ordinary parent and only 0 is replaced.
    const bool replace = r->dwParentId == 0 || (m_t.hfsParents && (r->dwParentId == 1 || r->dwParentId == 5));
    if (replace)
        r->dwParentId = m_t.rootId;
    FoundFileRecord rec{};
    rec.bAttributes = kFoundAttrFolder;
    rec.dwOwnId = r->dwOwnId;
    rec.dwParentId = r->dwParentId;
    rec.bFlags = r->bFlags;
    rec.bFileSystemCode = r->bFileSystemCode;
    // adwTimes holds each time with its high half first: 0 and 1 are the creation time, 2 and 3
    // the modification time.
    rec.dwModifiedLow = r->adwTimes[3];
    rec.dwModifiedHigh = r->adwTimes[2];
    rec.dwCreatedLow = r->adwTimes[1];
    rec.dwCreatedHigh = r->adwTimes[0];
    // dwNameLength counts bytes, so 14 gives 7 UTF-16 units. A folder without a name is filed with
    // an empty one.
    const QString name = r->pName ? QString::fromUtf16(r->pName, int(r->dwNameLength / 2)) : QString();
    return ResultSink::Instance().InsertFoundRecord(&rec, name) ? 1 : 0;
}

// Works on a copy, so the caller's record stays as it was. Null means that the filter rejected the
// name or that the append failed.
FoundFileRecord* FoundEntryFiler::AddFoundEntry(const FoundFileRecord& in, const QString& nameIn)
{
    QString name = nameIn.left(255);
    const int zero = name.indexOf(QChar(0));
    if (zero >= 0)
        name.truncate(zero);
    // Tested before the root item is created, so a rejected file leaves the list untouched.
    if (CategoryFilterOn()) {
        const std::u16string wide = name.toStdU16String();
        if (!VerifyExtensionSelected(wide.c_str()))
            return nullptr;
    }
    if (!FoundListHead()) {
        ResultSink::Instance().CreateRootItem(m_t.scanCode, QString());
        ResultSink::Instance().SetFolderTreeTop(m_t.rootId);
    }
    FoundFileRecord rec = in;
    if (rec.dwParentId == 0)
        rec.dwParentId = 1;
    if (qwVolumeBytes && rec.nSize > 0 && uint64_t(rec.nSize) > qwVolumeBytes)
        rec.nSize = 0;
    // The stored node must not share the caller's block, because the list owns what its nodes
    // point at. A result the caller brought is still read through in below.
    rec.pFragments = nullptr;
    rec.bFragmentMode = 0;

    // Signature check of the file's data.
    if (!(rec.bAttributes & kFoundAttrFolder)) {
        uint32_t result[4] = {};
        bool haveResult = false;
        if (in.bFragmentMode == 8 && in.pFragments) {
            std::memcpy(result, in.pFragments, sizeof(result));
            haveResult = true;
        } else if (IsPhotoFileExtension(name) && pCarver && pCarver->pRawFileSys && firstDataSector) {
            uint64_t sector = 0;
            if (firstDataSector(rec, &sector)) {
                const uint32_t U = pCarver->pRawFileSys->UnitBytes();
                std::vector<uint8_t> buf(U, 0);
                if (pCarver->pRawFileSys->ReadUnits(pCarver->bDriveNo, sector, buf.data(), U)) {
                    RawFoundFileRecord hit{};
                    CarvedFragments frag{};
                    hit.pFragments = &frag;
                    char16_t label[kFileTypeLabelChars] = {};
                    // A hit counts when either offset or the first length is set; a second length
                    // alone is not enough.
                    if (pCarver->DetectFileBySignature(buf.data(), U, label, &hit, sector, 0, nullptr)
                        && (frag.dwOffset0 || frag.dwLength0 || frag.dwOffset1)) {
                        result[0] = frag.dwOffset0;
                        result[1] = frag.dwLength0;
                        result[2] = frag.dwOffset1;
                        result[3] = frag.dwLength1;
                        haveResult = true;
                    }
                }
            }
        }
        // If the allocation fails, the file is still filed, just without its signature result.
        if (haveResult) {
            auto* block = static_cast<uint32_t*>(calloc(4, sizeof(uint32_t)));
            if (block) {
                std::memcpy(block, result, sizeof(result));
                rec.pFragments = block; // the found list owns it
                rec.bFragmentMode = 8;
            }
        }
    }

    // Parent resolution by the record's code.
    bool indexed = false;
    if (rec.bFileSystemCode == 2) {
        // Here the parent id is still a location key and is exchanged for the folder's own id.
        // values() lists the newest insertion first, so walking it backwards lets the earliest
        // folder with code 2 win.
        const QList<FolderRecord*> folders = hashFolderByCluster.values(rec.dwParentId);
        for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
            if ((*it)->bFileSystemCode == 2) {
                rec.dwParentId = (*it)->dwOwnId;
                indexed = true;
                break;
            }
        }
    } else if (rec.bFileSystemCode == m_t.ownCode) {
        // The reader's own records already carry their parent's own id, so no lookup is needed.
        // Records of any other code stay unresolved.
        indexed = true;
    }
    rec.bParentResolved = indexed ? 1 : 0;
    FoundFileRecord* node = AppendFoundFile(rec, name, indexed);
    if (!node) {
        // The list did not take the node, so the signature block still belongs to this method.
        free(rec.pFragments);
        return nullptr;
    }
    // Has to follow the parent resolution, since the chain is looked up by own id.
    if (indexed && CategoryFilterOn())
        AddFolderChainOfFile(*node);
    if (pTypeView)
        pTypeView->AddFileToTypeView(node, fileDataHasher);
    return node;
}

// Folders of different codes may share an id, so the code decides; among equals the one inserted
// first is taken.
FolderRecord* FoundEntryFiler::PendingFolder(uint32_t id, uint8_t code) const
{
    const QList<FolderRecord*> list = hashPendingFolderById.values(id);
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if ((*it)->bFileSystemCode == code)
            return *it;
    return nullptr;
}

bool FoundEntryFiler::CheckReachesRoot(uint32_t id, uint8_t code) const
{
    // Each step moves to another folder of the index; more steps than
    // folders means a cycle.
    int steps = hashPendingFolderById.size() + 1;
    // With three folders A, B and C in a row below the root, four tests are needed: one for each
    // folder and one for the root itself.
    while (steps-- > 0) {
        if (id == m_t.rootId)
            return true;
        const FolderRecord* f = PendingFolder(id, code);
        if (!f)
            return false;
        id = f->dwParentId;
    }
    return false;
}

void FoundEntryFiler::AddFolderChainOfFile(const FoundFileRecord& node)
{
    if (node.dwParentId == m_t.rootId)
        return;
    FolderRecord* v = PendingFolder(node.dwParentId, node.bFileSystemCode);
    if (!v || v->bAdded)
        return;
    // Checked before anything is marked, so a chain with a missing link or a cycle files no folder
    // at all.
    if (!CheckReachesRoot(v->dwOwnId, v->bFileSystemCode))
        return;
    std::vector<FolderRecord*> chain;
    // Climbs from the file's parent and stops at a folder already marked as wanted, so ancestors
    // shared with an earlier file are not collected again.
    for (FolderRecord* f = v; f && f->dwOwnId != m_t.rootId && !f->bWanted;
         f = PendingFolder(f->dwParentId, f->bFileSystemCode)) {
        f->bWanted = 1;
        chain.push_back(f);
        if (chain.size() > size_t(hashPendingFolderById.size()))
            break;
    }
    // The chain was gathered bottom-up. For a file in root/A/B it holds B, A, and the reverse walk
    // files A before B, so a parent precedes its children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        FolderRecord* f = *it;
        if (!f->bAdded && AddNtfsFolderEntry(f) == 1) {
            f->bWanted = 1;
            f->bAdded = 1;
        }
    }
}
