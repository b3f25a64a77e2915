#pragma once
// FAT directories left in the unused space of another file system (a volume
// formatted over an older FAT volume). A reader that walks its unused space
// hands sectors, or ranges of sectors, to a FatRemainsSearch; sectors that
// begin with a "." / ".." pair become directory candidates. After the scan
// the search rebuilds a "FAT Folders" tree from them: the folders, the names
// their parent directories give them and the files they list. Every reader
// (exFAT here, NTFS, ext, HFS+) uses this one implementation through the
// source + ranges + sink interface below.
#include "recovery/fs/shared/FoundSink.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

// The byte source the readers read through (to be replaced by the drive
// node's byte source).
class ByteSource;

// One directory cluster found in unused space. Sectors are volume-relative.
struct FatDirCandidate {
    uint32_t parentCluster = 0;  // cluster of the ".." entry
    uint64_t sector = 0;
    bool handled = false;
    uint32_t cluster = 0;        // cluster of the "." entry
};

// A run of volume-relative sectors to examine.
struct SectorRange {
    uint64_t first = 0;
    uint64_t count = 0;
};

// The first 8 bytes are "." and seven blanks and the 8 bytes at offset 32
// are ".." and six blanks; the "." entry names a cluster of at least 2.
bool IsFatRemainsCandidate(const uint8_t* sector, size_t len);

class FatRemainsSearch {
public:
    struct Options {
        uint32_t rootId = kScanRootId;           // the reader's scan root
        uint32_t fatFoldersId = kFatFoldersId;   // id of the "FAT Folders" node
        std::function<bool()> stop;              // polled before each candidate and entry
        std::function<void(uint32_t done, uint32_t total)> progress;
    };

    // The volume lies at volumeStart bytes of the source and holds
    // volumeSectors sectors of bytesPerSector (512, 1024, 2048 or 4096).
    FatRemainsSearch(ByteSource* source, uint64_t volumeStart, uint32_t bytesPerSector, uint64_t volumeSectors);

    // A reader that already holds a sector of its unused space in memory.
    void NoteSector(uint64_t sector, const uint8_t* data, size_t len);
    // Reads the given ranges itself (clipped to the volume) and notes every
    // sector. Returns the number of candidates found so far.
    size_t CollectCandidates(const std::vector<SectorRange>& ranges);

    // The directory cluster size in sectors, voted over pairs of candidates.
    uint32_t GuessFatClusterSize();
    // The volume-relative sector of cluster 2 of the old volume and its
    // cluster size, from neighbouring candidates; 0 with fewer than two.
    uint64_t EstimateFatClusterSize(uint32_t* sectorsPerCluster) const;

    // Rebuilds the tree and files it into the sink: folders before what
    // they hold. Own ids come from nextOwnId, which the reader shares with
    // its other folder sources. Returns the number of entries filed.
    size_t SearchFatFolders(FoundSink& sink, uint32_t* nextOwnId, const Options& options);
    // The same, and when only some data categories are searched
    // (onlySelectedTypes) the remains are gathered first and only files of
    // the chosen extensions, with the folders that lead to them, are filed
    // under the code of the reader that files them.
    size_t SearchWantedFatFolders(FoundSink& sink, uint32_t* nextOwnId, const Options& options, bool onlySelectedTypes,
                                  FoundFsCode code);

    const std::vector<FatDirCandidate>& Candidates() const { return m_candidates; }
    uint32_t DirClusterSize() const { return m_spc; }
    uint32_t ReadErrors() const { return m_readErrors; }
    uint32_t SkippedEntries() const { return m_skipped; }

    // A found file's first volume-relative sector (origin + cluster size x
    // first cluster, as stored in the entry); false when it is not a file of
    // the remains.
    static bool FirstSectorOf(const FoundEntry& entry, uint64_t* sector);

private:
    struct Walk { uint32_t dirId; uint64_t sector; int64_t origin; uint32_t depth; };

    bool ReadSectors(uint64_t sector, uint32_t count, std::vector<uint8_t>& buf);
    void ReadRootDirectory(uint64_t dataStart, uint32_t spc, uint32_t* nextOwnId);
    // First sector of the fixed root directory that ends at dataStart.
    uint64_t FixedRootStart(uint64_t dataStart);
    void WalkDirectories(std::vector<Walk>& work, uint32_t* nextOwnId, const Options& options);
    uint32_t AddFolder(FoundEntry folder);
    bool Stopped(const Options& options) const { return options.stop && options.stop(); }

    ByteSource* m_source;
    uint64_t m_volumeStart;
    uint32_t m_bps;
    uint64_t m_volumeSectors;
    uint32_t m_spc = 2;
    uint32_t m_readErrors = 0;
    uint32_t m_skipped = 0;
    std::vector<FatDirCandidate> m_candidates;
    QHash<uint32_t, size_t> m_candidateByCluster;   // first candidate of a cluster

    // Output of one search, in filing order.
    std::vector<FoundEntry> m_out;
    QHash<uint32_t, size_t> m_folderByCluster;      // location index of folders
    QHash<uint32_t, QString> m_rootNames;           // root-directory name table
    uint32_t m_fatFoldersId = kFatFoldersId;
    bool m_fatFoldersMade = false;
};
