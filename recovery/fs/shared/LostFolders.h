#pragma once
// Places in the result tree for the folders a reader found and for the
// parents its found files refer to but that no folder gives: real folders
// whose parent is missing hang under a placeholder of that parent, and the
// placeholders under "Lost Folders" (the reader's own structures) or
// "NTFS Folders" (NTFS remains found in unused space).
#include "recovery/fs/shared/LowMemoryCheck.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QMultiHash>
#include <cstdint>
#include <functional>

// One found folder of a reader. The four time values are kept in the
// reverse order of the found record's.
struct FolderRecord {
    FolderRecord* pNext;
    uint32_t dwOwnId;
    uint32_t dwLocationKey;
    uint32_t dwParentId;
    uint32_t adwTimes[4];
    uint8_t bFlags;
    uint8_t bWanted;
    uint32_t dwNameLength; // bytes
    char16_t* pName;
    uint8_t bIndexed;
    uint8_t bAdded;
    uint8_t bFileSystemCode;
};

struct FolderRef {
    uint32_t dwId;
    uint8_t bFileSystemCode;
    FolderRef* pNext;
};

// What differs between the readers that build folder trees.
struct LostFolderTraits {
    uint8_t ownCode;      // found-record file-system code of the reader
    uint32_t rootId;
    bool lowMemoryCheck;  // the FAT reader makes none here
    bool fatSpecialIds;   // the FAT reader treats only 0x7FFFFFFF and 0xFFFFFE as special

    static LostFolderTraits Fat() { return {1, 1, false, true}; }
    static LostFolderTraits ExFat() { return {3, 1, true, false}; }
    static LostFolderTraits Ext() { return {4, 1, true, false}; }
    static LostFolderTraits Ntfs() { return {2, 5, true, false}; }
};

class LostFolderFiler {
public:
    explicit LostFolderFiler(LostFolderTraits traits);
    ~LostFolderFiler();

    // The reader's lists. Folder records and referenced parents are owned
    // here and freed with the filer.
    void AppendFolder(uint32_t ownId, uint32_t parentId, uint8_t fsCode, const QString& name, uint8_t flags = 0,
                      uint8_t wanted = 1, const uint32_t* times = nullptr);
    void AppendReferencedParent(uint32_t parentId, uint8_t fsCode);
    // Seeds the queued-folder list with the scan root (the directory-tree
    // step does this before the two routines run).
    void SeedRoot();

    void AddFoundFolders();
    void AddLostParentFolders();

    bool IsAdded(uint32_t id, uint8_t fsCode) const;
    uint8_t bLostFoldersMade = 0;
    uint8_t bNtfsFoldersMade = 0;
    LowMemoryCheck lowMemory;
    // The result page's directory root item (headless: the folder tree's top).
    std::function<void()> onDirectoryRoot;

private:
    bool IsSpecial(uint32_t id) const;
    bool File(uint32_t ownId, uint32_t parentId, uint8_t code, const QString& name, const FolderRecord* real);
    void Queue(uint32_t id, uint8_t code);
    void EnsureDirectoryRoot();
    void EnsureLost();
    void EnsureNtfs();
    uint32_t PlaceholderParent(uint8_t code) const;
    uint8_t PlaceholderCode(uint8_t code) const;
    bool CategoryFilterOn() const;
    bool StopOrPause();

    LostFolderTraits m_t;
    FolderRecord* m_folderHead = nullptr;
    FolderRecord* m_folderLast = nullptr;
    FolderRef* m_queuedHead = nullptr;
    FolderRef* m_queuedLast = nullptr;
    FolderRef* m_parentsHead = nullptr;
    FolderRef* m_parentsLast = nullptr;
    QMultiHash<uint32_t, FolderRef*> m_hashQueuedFolders;
    QMultiHash<uint32_t, FolderRecord*> m_hashFolderById;
};
