#pragma once
// What a reader finds, before it joins the program's found list: one entry
// per file or folder with its ids, name, size, first cluster, raw on-disk
// times and flags, handed to a sink. The found-list intake
// (FoundListIntake.h) turns these into found-file records; tests and the
// probe collect them.
#include "recovery/foundlist/FoundFileRecord.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

// The parent id that names the scan's root in what a reader hands a sink;
// the intake files it below the root of the reader's scanner code. The file-
// system codes, the flags (kFoundDeleted: deleted or found in remains;
// kFoundCompressed: exFAT data that follows the FAT chain; kFoundBySignature:
// carved, a contiguous run from its first cluster) and "Lost Folders" are
// those of the found-file record.
constexpr uint32_t kScanRootId = 1;

struct FoundEntry {
    uint32_t ownId = 0;
    uint32_t parentId = 0;
    QString name;              // already made safe (SafeNames.h)
    int64_t size = 0;
    uint64_t location = 0;     // first cluster
    uint8_t attribute = 0;     // 0x10 folder, 0x04 system, 0x20 archive
    // Times as stored on disk. FAT: write time, write date, creation time,
    // creation date (16-bit DOS values). exFAT: [1] last modified, [3]
    // created (32-bit packed date and time).
    uint32_t times[5] = {};
    uint8_t flags = 0;
    FoundFsCode fsCode = FoundFsCode::Fat;
    // FAT remains in foreign space: the volume-relative sector of cluster 0
    // of the old volume and its cluster size in sectors; the file's first
    // sector is dataOrigin + clusterSectors x location.
    int64_t dataOrigin = 0;
    uint8_t clusterSectors = 0;

    bool IsFolder() const { return attribute & 0x10; }
    bool IsDeleted() const { return flags & kFoundDeleted; }
};

// What a reader lends the sink of the program's found list for the files it
// files: beforeFile may attach a signature result to the record about to
// be appended; afterFile gets the stored record (type view, hashing).
struct FoundFileHooks {
    std::function<void(const FoundEntry& entry, FoundFileRecord& rec)> beforeFile;
    std::function<void(FoundFileRecord* stored)> afterFile;
};

// Where a scanner files what it found. Folders come before their contents;
// every parent id names the scan root (1), "Lost Folders" or a folder filed
// before.
class FoundSink {
public:
    virtual ~FoundSink() = default;
    virtual void InsertFoundRecord(const FoundEntry& entry) = 0;
    // The hooks a reader may set for the files it files; null for a sink
    // that keeps no found-file records.
    virtual FoundFileHooks* FileHooks() { return nullptr; }
};

// A sink that keeps every entry; it builds paths and the text dump of the
// probe and the tests.
class FoundCollector : public FoundSink {
public:
    void InsertFoundRecord(const FoundEntry& entry) override;
    const std::vector<FoundEntry>& Entries() const { return m_entries; }
    const FoundEntry* Find(uint32_t id) const;
    // "DCIM/100CAM/IMG_0001.JPG"; entries under "Lost Folders" begin with it.
    QString PathOf(const FoundEntry& entry) const;
    // One line per entry: kind, deleted mark, path, size, first cluster.
    QStringList DumpLines() const;
    void Clear();

private:
    std::vector<FoundEntry> m_entries;
    QHash<uint32_t, size_t> m_byId;
};

// Files folders and files found in any order into a sink in tree order:
// folders breadth-first from the scan root, then the files; folders whose
// parent is unknown go below "Lost Folders".
class FoundTreeBuilder {
public:
    void AddFolder(const FoundEntry& folder);
    void AddFile(const FoundEntry& file);
    bool HasFolder(uint32_t id) const { return m_folders.contains(id); }
    // Makes a placeholder folder ("Folder N") below "Lost Folders" for a parent
    // that was referenced but not found; returns its id.
    uint32_t AddLostPlaceholder(uint32_t id, const QString& name, FoundFsCode code);
    // Only some data categories searched: drops the files that wanted does
    // not accept, and every folder that no kept file lies in or below.
    void KeepWantedOnly(const std::function<bool(const FoundEntry&)>& wanted);
    size_t FileCount() const { return m_files.size(); }
    size_t FolderCount() const { return size_t(m_folders.size()); }
    // Files everything; returns the number of entries filed. The files added
    // are handed over: each is let go once filed, so that the sink's copies
    // and these are not all held at once (the builder serves one Emit).
    // moreFiles, when given, hands further files one at a time after those
    // added (it fills its argument and returns true, false when there are
    // no more), so that a reader that keeps its own table need not copy
    // every file in here.
    size_t Emit(FoundSink& sink, FoundFsCode code, const std::function<bool(FoundEntry& file)>& moreFiles = {});

private:
    QHash<uint32_t, FoundEntry> m_folders;
    std::vector<uint32_t> m_folderOrder;
    std::deque<FoundEntry> m_files; // frees its blocks as Emit takes the files
};
