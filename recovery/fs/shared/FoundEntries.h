#pragma once
// Filing of found files and folders by the folder-tree readers: one file
// (with the signature check of photos), one folder (with the "NTFS Folders"
// node for NTFS remains).
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/LostFolders.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QMultiHash>
#include <QString>
#include <cstdint>
#include <functional>

struct FoundEntryTraits {
    ScannerCode scanCode;
    uint8_t ownCode;
    uint32_t rootId;
    bool hfsParents; // parent ids 0, 1 and 5 become the root id (else only 0)

    static FoundEntryTraits Fat() { return {ScannerCode::Fat, 1, 1, false}; }
    static FoundEntryTraits ExFat() { return {ScannerCode::ExFat, 3, 1, false}; }
    static FoundEntryTraits Ext() { return {ScannerCode::Ext, 4, 1, false}; }
    static FoundEntryTraits HfsPlus() { return {ScannerCode::HfsPlus, 5, 2, true}; }
};

class FoundEntryFiler {
public:
    explicit FoundEntryFiler(FoundEntryTraits traits);

    // Files folder R; 1 when its entry was filed (the caller sets R's added byte).
    uint8_t AddNtfsFolderEntry(FolderRecord* r);

    // Files one found file. The first 128 bytes of rec are the found record;
    // with bFragmentMode 8, pFragments points at its 16-byte signature
    // result, which the stored node gets a copy of.
    FoundFileRecord* AddFoundEntry(const FoundFileRecord& rec, const QString& name);

    // With the category filter on: files the wanted folders above a filed
    // file, top-down, when their chain reaches the root.
    void AddFolderChainOfFile(const FoundFileRecord& node);
    // Whether the parent links from folder id (through the wanted-folder
    // index, same code) reach the root id. Bounded: a cycle does not reach it.
    bool CheckReachesRoot(uint32_t id, uint8_t code) const;

    // The reader's members the filing reads.
    uint64_t qwVolumeBytes = 0;                       // 0: no size check
    QMultiHash<uint32_t, FolderRecord*> hashFolderByCluster; // location key -> folder
    uint8_t bNtfsFoldersMade = 0;
    // Signature check of photos: the first sector of the file's data, when
    // the reader can compute it for this record (false: no check).
    std::function<bool(const FoundFileRecord& rec, uint64_t* sector)> firstDataSector;
    SignatureCarver* pCarver = nullptr;               // the reader's dispatch
    QMultiHash<uint32_t, FolderRecord*> hashPendingFolderById; // wanted folders by own id
    // The reader's type-view filing and its file-data hasher (step after filing).
    class TypeViewFiler* pTypeView = nullptr;
    FoundFileDataHasher fileDataHasher;

private:
    bool CategoryFilterOn() const;
    FolderRecord* PendingFolder(uint32_t id, uint8_t code) const;
    FoundEntryTraits m_t;
};
