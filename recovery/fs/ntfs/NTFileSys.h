#pragma once
// The NTFS scanner. A quick scan reads $MFT through its run table and lists
// every file and folder record, live and deleted, below the folders named by
// their $FILE_NAME parents; records whose parents are gone go below "Lost
// Folders". A deep scan reads $MFT through its run table when the boot
// sector and $MFT can be had; otherwise it looks for MFT records sector by
// sector over the whole volume and derives the geometry from what it finds
// (the cluster size voted by the records' allocated sizes when neither a
// boot sector nor $MFT's first record is left; records of NTFS 3.0, which
// keep no number, numbered by their place from the start of $MFT). Then it
// searches the clusters that $Bitmap marks unused (every cluster without
// $Bitmap) for more records, for directories of an older FAT volume and
// for files to carve, and lists everything the same way: every file record
// found, also one whose number a live record has (an older $MFT's), and
// one folder per record number.
// After a scan the scanner keeps the locators of the found records so that
// the preview, the saving engine and the hashing can read a found file's
// data (resident, through run lists with sparse runs, or LZNT1-compressed).
#include "recovery/app/FileHash.h"
#include "recovery/fs/shared/CameraMovieHash.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/fs/ntfs/NtfsLogFile.h"
#include "recovery/fs/ntfs/NtfsOnDisk.h"
#include "recovery/fs/ntfs/NtfsScanRestore.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/FileSystemReader.h"
#include "recovery/fs/shared/SourceReadWindow.h"
#include "recovery/fs/shared/TypeViewFiling.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ByteSource;
class FatRemainsSearch;

namespace ntfs {

// Entry ids of the files the deep scan carves (and of their "Raw Data"
// folders) start here, above every MFT record number, and stay below the
// limit, where the ids of the lost-folder placeholders begin.
constexpr uint32_t kCarvedIdFirst = 0x7F000000;
constexpr uint32_t kCarvedIdLimit = 0x7FFFFF00;

// Where a found entry's MFT record lies: its absolute byte offset on the
// source (the deep scan's records), or its record number in $MFT.
struct MftLocator {
    uint32_t recordNumber = 0;
    uint64_t byteOffset = 0;   // 0: locate through the $MFT run table
    // The record's parent cannot be trusted: a folder record met in an
    // unused cluster, whose parent may have been reused since.
    bool orphan = false;
};

struct NtfsScanStats {
    uint32_t recordsExamined = 0;
    uint32_t recordsSkipped = 0;   // bad signature, fix-up rejected, broken header
    uint32_t recordsClipped = 0;   // a stride's fix-up did not match
    uint32_t runListsCut = 0;      // run lists that overflowed or left the volume
    uint32_t readErrors = 0;
    uint32_t orphans = 0;          // entries whose parent was not found
    uint32_t carvedFiles = 0;
    uint32_t journalRebuilt = 0;   // emptied deleted files given runs and size by the journal
    // Cluster scan of the deep scan.
    uint64_t clustersExamined = 0;
    uint32_t blocksRead = 0;
    uint32_t blockReadErrors = 0;  // blocks that could not be read (examined as zeros)
    uint32_t clusterRecords = 0;   // MFT records found in examined clusters and listed
    bool bitmapUsed = false;       // the walk followed $Bitmap (else every cluster)
    uint32_t photosChecked = 0;    // deleted photos whose first sector went through the signature check
};

} // namespace ntfs

class NTFileSys : public FileSystemReader {
    Q_OBJECT
public:
    NTFileSys();
    ~NTFileSys() override;

    void InitMembers() override;
    void ClearScanData() override;
    // The volume at volumeStart bytes of the source, volumeBytes long (0: to
    // the end). The source stays the caller's and must outlive the scanner's
    // use of it.
    bool InitScanSource(ByteSource* source, uint64_t volumeStart, uint64_t volumeBytes);
    // Bytes of the volume as placed on its source (never past the source's end).
    uint64_t VolumeBytes() const { return m_volumeBytes; }

    // Both scans file what they find into the sink and return the number of
    // entries filed. A quick scan reads $MFT's runs from its first record or
    // from the copy in $MFTMirr; without a boot sector, or when it finds
    // nothing, it switches to the deep scan (after the switching notice);
    // without a run table the deep scan runs at once. A stop is taken back
    // by the final phase (gApp.bScanAborted tells it); a stop for low memory
    // lists nothing.
    size_t StartQuickScan(FoundSink& sink) override;
    size_t StartDeepScan(FoundSink& sink) override;

    // Lists one folder of the volume and everything below it by walking the
    // folder indexes from the root ("Docs/Photos"; separators '/' or '\\',
    // names compared without regard to case). The chosen folder is filed at
    // its place, below the folders above it. A path that does not resolve
    // lists the whole volume as the quick scan does. Returns the number of
    // entries filed.
    size_t ScanSpecificFolder(const QString& path, FoundSink& sink);

    // Resumes a saved scan: takes the saved geometry from the header record
    // of the scan-information file (len bytes; in.env alone is read) and
    // checks that its source is present or missing (with the hint). The
    // source itself is attached with InitScanSource by the loader.
    savedscan::RestoreResult RestoreScanInfo(uint8_t* header, size_t len, const savedscan::RestoreInput& in) override;
    const ntfs::RestoredNtfsScan& Restored() const { return m_restored; }
    // After InitScanSource for a loaded scan: the record tables that file
    // data is read through are not part of the saved file, so they are
    // found again on the volume. The $MFT run table is read from the boot
    // sector's $MFT; each entry is matched with its record by number (a
    // quick scan's ids are record numbers), else by one pass over $MFT
    // (at most its records) on the record's times, size and name. Carved
    // files and files of FAT remains get their extent from the record.
    // Entries matched nowhere (records met only in unused clusters, sizes
    // given back by the journal) read as not available. Returns the number
    // of entries whose data can be read.
    struct SavedEntry {
        const FoundFileRecord* rec = nullptr;
        QString name;
    };
    size_t RestoreRecordTables(const std::vector<SavedEntry>& entries);

    // Valid after a scan.
    const ntfs::NtfsGeometry& Geometry() const { return m_geo; }
    bool GeometryKnown() const { return m_geoKnown; }
    bool DeepScanRan() const { return bDeepScan; }
    // The last deep scan was stopped and listed what it had found by then.
    bool StoppedWithResults() const { return m_stoppedWithResults; }
    const ntfs::NtfsScanStats& Stats() const { return m_stats; }
    // The entry id that the last scan gave the record: in a deep scan the
    // id that the first record met with that number took (from 10 on; 0
    // when none took one; further records of the number, an older $MFT's,
    // take ids of their own), otherwise the record number of a listed
    // record (0 when it is not listed).
    uint32_t EntryIdOfRecord(uint32_t recordNumber) const
    {
        if (bDeepScan)
            return m_idByRecord.value(recordNumber, 0);
        return m_nodeByRecord.contains(recordNumber) ? recordNumber : 0;
    }
    // The first id of a deep scan's entries: every record that passes the
    // record checks takes the next one, listed or not.
    static constexpr uint32_t kFirstDeepEntryId = 10;
    // A removable volume and its file-system family (the drive list's
    // values): carved camera movies on such a volume are hashed by their
    // header atoms and media data, and the deep scan joins the movie pieces
    // it met while carving.
    void SetRemovableMedia(bool removableVolume, uint8_t sourceFamily)
    {
        m_removableVolume = removableVolume;
        m_sourceFamily = sourceFamily;
    }
    const std::vector<ntfs::RunEntry>& MftRunTable() const { return m_mftRuns; }

    // The cluster size in sectors of 512 bytes (1, 2, 4 ... 512) that the
    // MFT file records of the volume vote for: each record of a file with a
    // non-resident $DATA (no attribute list) whose allocated size is a
    // whole multiple of its run total votes for that multiple. The search
    // reads from offsetSectors on and keeps as far from the volume's end;
    // it decides after 129 votes or, once a vote was cast, at the end of the
    // first block past a quarter of the volume (the most votes win, a tie
    // goes to the smaller size). Stopped or out of volume first: the last
    // vote's size; 0 when no record voted.
    uint16_t SearchCriticalInformation(uint32_t offsetSectors);
    // The result of the critical-information search of the last deep scan;
    // it runs when no boot sector is left and no copy of $MFT's first
    // record tells the cluster size (0 when it did not run or found none).
    uint16_t VotedSectorsPerCluster() const { return m_votedSectorsPerCluster; }
    // The FAT directory clusters that the last deep scan met (candidates of
    // the FAT remains search) and the directory cluster size in sectors that
    // they voted for (2, the search's default, before the vote); none after
    // a quick scan.
    size_t FatDirCandidateCount() const;
    uint32_t FatDirClusterSize() const;

    // Reads a found file's data in order into consume, its whole size.
    // Parts that cannot be read (failed reads, runs that are gone, a damaged
    // compressed unit past what it decoded) are fed as zeros and the reading
    // goes on; complete (when given) tells whether every byte was read.
    // False when the entry has no readable record, when the scan is stopped
    // or when consume asked to stop.
    bool ReadFileData(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume,
                      bool* complete = nullptr);
    // ==== preview ====
    // The same for readers outside the scan (the preview): the scan's stop
    // and pause bytes are not looked at; stop (when given) ends the reading.
    bool ReadFileDataForPreview(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume,
                                bool* complete, const std::atomic<bool>* stop);
    bool ReadFoundFile(const FoundFileRecord& rec, const DataConsumer& consume, bool* complete,
                       const std::atomic<bool>* stop) override
    {
        return ReadFileDataForPreview(rec.dwOwnId, consume, complete, stop);
    }
    // ==== end of preview ====
    // Digest of a found file's data; false (and nothing stored) when any read
    // failed or the scan was stopped. Successful digests are kept by entry id
    // and algorithm.
    bool ComputeFileHash(uint32_t ownId, QCryptographicHash::Algorithm algorithm, QByteArray* digest);
    QByteArray StoredHash(uint32_t ownId, QCryptographicHash::Algorithm algorithm) const;

    // Feeds a found file's data into hash the way the hashing during the
    // scan does: a carved camera movie of a removable volume by its header
    // atoms and media data, anything else through ReadFileData. False when a
    // read failed.
    bool HashFoundFile(const FoundFileRecord& rec, FileHash& hash);

    // ---- where a found file's data begin (hashing and saving of camera
    // movies and embedded previews) ----
    // The source in 512-byte blocks and the first block of rec's data on
    // it: a record of FAT remains by its cluster size, location and base; a
    // deleted file by the first run of its file record; any other at its
    // first cluster (plus the record's sector offset). False when the place
    // cannot be worked out.
    bool FoundDataStart(const FoundFileRecord& rec, CameraMovieSource* source, uint64_t* firstBlock);
    // ---- end of where a found file's data begin ----

    // The file-type view of the last scan into the program's found list:
    // its found files and carved files by extension.
    const TypeViewFiler& TypeView() const { return *m_typeView; }

    // Reads a record of $MFT by number through the run table (fixed up and
    // parsed); an invalid record when it lies outside $MFT or cannot be read.
    ntfs::MftRecord ReadMftRecord(uint32_t recordNumber, std::vector<uint8_t>* raw = nullptr);
    // Byte offset on the volume of record n of $MFT through its run table;
    // 0 when the runs do not map it.
    uint64_t RecordByteOffset(uint32_t recordNumber) const;

    // ==== saving engine ====
    // ReadFileData for the saving engine, piece by piece as the interface
    // has it: a run list that was cut marks the first piece already, a
    // failed read or an unmapped unit the piece that holds its zeros.
    bool ReadFoundFileChecked(const FoundFileRecord& rec, const CheckedDataConsumer& consume, bool* complete,
                              const StopTest& stopped) override;
    // ==== end of saving engine ====

signals:
    // The page's stop and pause buttons: 0 while a step that cannot be
    // stopped halfway runs (the cluster-size search, the journal analysis),
    // 1 again after it and at the start of each metadata pass.
    void StopProcess(int enabled);
    // The phase message of the cluster-size search begins and ends.
    void PhaseMsgStart(unsigned int phase);
    void PhaseMsgEnd();

private:
    // One per listed record; the members are ordered so that the node
    // packs into 64 bytes (a scan keeps one per file).
    struct Node {
        uint32_t id = 0;       // entry id (own id of the found entry)
        uint32_t record = 0;
        uint32_t parent = 0;
        uint32_t fileAttributes = 0;
        uint16_t sequence = 0;
        uint16_t parentSequence = 0;
        bool inUse = false;
        bool folder = false;
        uint8_t flags = 0;
        QString name;
        int64_t size = 0;
        uint64_t firstCluster = 0;
        uint64_t creationTime = 0;
        uint64_t modificationTime = 0;
    };
    // The node of an entry id; null when there is none.
    const Node* NodeOfId(uint32_t id) const;
    // Where the record of an entry id lies; false when the id has no entry.
    bool LocatorOfId(uint32_t id, ntfs::MftLocator* loc) const;

    bool ReadVolume(uint64_t offset, void* buffer, size_t len);
    // Read-ahead of the volume for the reads of found files (their file
    // records, the clusters of small files): pieces that lie in a row come
    // from a few large reads, served from the window's buffer. It is used
    // only while the reads go forward from near where the last one ended,
    // so that a read elsewhere (one file, files scattered over the volume)
    // is made as asked and never widened to a block; after a block read
    // that failed, the reads up to that block's end are made one by one
    // as before, so an unreadable spot is met and counted where it was.
    struct ReadAhead {
        ReadAhead(size_t blockBytes, size_t blocks) : window(blockBytes, blocks), blockBytes(blockBytes) {}
        SourceReadWindow window;
        const size_t blockBytes;
        uint64_t last = 0;      // volume offset where the last piece ended
        uint64_t skipUntil = 0; // no window below this volume offset
    };
    // The len bytes at volume offset from the window of lease (ahead's),
    // valid until its next read; null when the caller is to read them.
    const uint8_t* AheadAt(ReadAhead& ahead, SourceReadWindow::Lease& lease, uint64_t offset, size_t len);
    // Empties both windows (a new source, a scan's start and end); a
    // window in use by another reader of the same source is left as it is.
    void ResetReadAhead();
    struct ReadAheadResetAtEnd {
        NTFileSys& fs;
        ~ReadAheadResetAtEnd() { fs.ResetReadAhead(); }
    };
    ReadAhead m_recordAhead{256u << 10, 2};
    ReadAhead m_dataAhead{256u << 10, 2};
    bool LoadBootSector();
    bool LoadMftRunTable();
    // $MFT's run table from the copy of its first record at that cluster.
    bool LoadMftRunTableFrom(uint64_t recordCluster);
    bool ReadRuns(const std::vector<ntfs::RunEntry>& runs, uint64_t offset, uint8_t* out, size_t len);
    // ReadFileData's body; whole is cleared when a part read as zeros.
    // stopped is asked between chunks.
    bool ReadFileDataParts(uint32_t ownId, const std::function<bool(const char*, size_t)>& consume, bool* whole,
                           const std::function<bool()>& stopped);
    // readAhead: through the record window (the reads of found files; the
    // scans read records as they need them).
    bool ReadRecordAt(const ntfs::MftLocator& loc, std::vector<uint8_t>& buf, ntfs::MftRecord* rec,
                      bool readAhead = false);
    // Attributes of a base record together with those that its attribute
    // list keeps in extension records (type filter; 0 for all).
    std::vector<std::pair<ntfs::MftAttribute, std::vector<uint8_t>>>
    CollectAttributes(const ntfs::MftLocator& loc, uint32_t type, bool readAhead = false);
    // Phase 3 of the deep scan: the clusters that $Bitmap marks unused, or
    // every cluster when $Bitmap cannot be read, are examined for MFT
    // records, directory clusters of an older FAT volume and files to carve
    // by their signatures (into "Raw Data" of the program's found list and
    // its file-type view, when the file-type database is loaded). Both run
    // the FAT cluster-size vote and the joining of movie pieces at the end,
    // also after a stop.
    struct ClusterWalk;
    // $Bitmap's data: its runs (through an attribute list when it has one)
    // or its resident bytes, and its length in bytes.
    bool LoadBitmap(std::vector<ntfs::RunEntry>* runs, std::vector<uint8_t>* resident, uint64_t* bitmapBytes);
    void ScanUnusedClusters();
    void ScanAllClusters();
    void BeginClusterWalk(ClusterWalk& walk);
    void EndClusterWalk(ClusterWalk& walk);
    // Reads the block at firstCluster into the walk's buffer (zeros and a
    // count on failure).
    void ReadClusterBlock(ClusterWalk& walk, uint64_t firstCluster);
    // Every 64th block (and the first): the bad-sector and low-memory
    // alerts, the status text and the progress.
    void ReportClusterBlock(ClusterWalk& walk, uint64_t firstCluster);
    // Examines one cluster whose bytes lie in the walk's buffer at index;
    // returns the clusters to skip after it (a carved file of known extent)
    // beyond the cluster itself.
    uint64_t ExamineCluster(ClusterWalk& walk, uint64_t cluster, size_t index);
    void ExamineClusterRecord(ClusterWalk& walk, const uint8_t* slot, uint64_t byteOffset);
    void JoinVideoPieces(ClusterWalk& walk);
    bool ClusterClaimed(uint64_t cluster) const;
    void NoteClaims(size_t from);
    // The cluster size from the votes of the critical-information search;
    // 0 when there was none.
    uint32_t VotedClusterBytes() const { return uint32_t(m_votedSectorsPerCluster) * 512u; }
    // Reads $MFT's records through its run table into the record offsets.
    void ReadMftRecords();
    // Files the scan's files of the found list into the type view (and
    // hashes them when the hash settings ask for it during the scan).
    void FileFoundFilesIntoTypeView();
    // Feeds a found file's data (by its entry id) into a hash; false when
    // any read failed, so no digest of incomplete data is stored.
    FoundFileDataHasher DataHasher();
    // Gives emptied deleted files (the candidates the deep scan met) their
    // runs and size back from $LogFile; skipped when NTJournalOff is set.
    void AnalyseLogFile();
    // Files the FAT directories found in the volume's sectors below "FAT
    // Folders" (their files are read from the old volume's clusters).
    size_t FileFatRemains(FoundSink& sink);
    // Live entries of a folder's $I30 index (root and in-use blocks).
    std::vector<ntfs::IndexEntry> ReadFolderIndex(uint32_t recordNumber);
    void ExamineRecord(uint32_t recordNumber, const ntfs::MftRecord& rec, const uint8_t* raw,
                       const ntfs::MftLocator& loc, uint32_t entryId);
    // The next deep-scan entry id (special ids are passed over); 0 when the
    // id range is used up.
    uint32_t NextEntryId();
    // Feeds a carved camera movie of a removable volume into hash by its
    // header atoms and media data; false when the record is not one.
    bool HashCameraMovie(const FoundFileRecord& rec, FileHash& hash);
    size_t FileNodes(FoundSink& sink, bool carve = false);
    // Runs the signature detection on the first sector of a deleted photo
    // (or a photo of FAT remains) and attaches the finder's fragment record.
    void CheckDeletedPhoto(const FoundEntry& entry, FoundFileRecord& rec);
    // The quick scan's pass over $MFT ("Phase 1 of 2") and its final phase.
    size_t ProcessMetadata(FoundSink& sink);
    // The journal, then the tree; a stop is taken back and reported.
    size_t FinalPhase(FoundSink& sink);
    // Shows the switching notice and runs the deep scan.
    size_t SwitchToDeepScan(FoundSink& sink);
    bool DeriveGeometryFromRecords(const QHash<uint32_t, uint64_t>& offsets, uint32_t recordBytes);
    // The number of a record met on the volume: its header's, or for a
    // record without one its place from the $MFT start; false when neither
    // gives one.
    bool NumberOfRecordAt(const ntfs::MftRecord& rec, uint64_t byteOffset, uint32_t* number) const;

    ByteSource* m_source = nullptr;
    uint64_t m_volumeStart = 0;
    uint64_t m_volumeBytes = 0;
    ntfs::NtfsGeometry m_geo;
    bool m_geoKnown = false;
    bool bDeepScan = false;
    std::vector<ntfs::RunEntry> m_mftRuns;
    uint64_t m_mftBytes = 0;
    ntfs::NtfsScanStats m_stats;

    std::vector<Node> m_nodes;
    // Node of each record number (the first one given): a table by number
    // for the numbers below the bound that Dense set (a quick scan's, which
    // are the places in $MFT, 4 bytes a number), a hash for the others.
    class RecordIndex {
    public:
        static constexpr size_t kNone = SIZE_MAX;
        // Numbers below count go into the table (at most 4M of them).
        void Dense(uint32_t count) { m_table.assign(std::min<uint32_t>(count, 1u << 22), 0); }
        size_t Find(uint32_t n) const
        {
            if (n < m_table.size() && m_table[n])
                return size_t(m_table[n] - 1);
            if (m_hash.isEmpty())
                return kNone;
            auto it = m_hash.constFind(n);
            return it == m_hash.constEnd() ? kNone : *it;
        }
        bool contains(uint32_t n) const { return Find(n) != kNone; }
        // The first node given for a number stays.
        void insert(uint32_t n, size_t node)
        {
            if (contains(n))
                return;
            if (n < m_table.size() && node < UINT32_MAX - 1)
                m_table[n] = uint32_t(node + 1);
            else
                m_hash.insert(n, node);
        }
        void clear()
        {
            m_table = std::vector<uint32_t>();
            m_hash.clear();
        }

    private:
        std::vector<uint32_t> m_table; // node + 1; 0: none
        QHash<uint32_t, size_t> m_hash;
    };
    // The first node of each record number. A deep scan keeps every file
    // record it meets (an older $MFT's records may share numbers with live
    // ones); folders stay one per record number, the parents of the links.
    RecordIndex m_nodeByRecord;
    RecordIndex m_folderByRecord;
    // Deep scan: byte offsets of the records examined, so that a record met
    // by two passes is listed once.
    QSet<uint64_t> m_examinedOffsets;
    // Deep scan: where $MFT starts on the volume (from the boot sector or
    // derived from the records found); records without a number in their
    // header (NTFS 3.0) are numbered by their place from it. -1: unknown.
    int64_t m_mftStartBytes = -1;
    QHash<uint32_t, size_t> m_nodeById;          // entries that m_nodeByRecord does not find by their id
    QHash<uint32_t, uint32_t> m_idByRecord;       // record number -> entry id (the first)
    uint32_t m_nextEntryId = kFirstDeepEntryId;
    bool m_removableVolume = false;
    uint8_t m_sourceFamily = 0;
    QHash<uint32_t, ntfs::MftLocator> hashLocatorById; // entries whose number does not locate them
    // Deep scan: record number -> byte offset of the record that stands
    // for the number (the one at its place in $MFT when several were met).
    QHash<uint32_t, uint64_t> m_recordOffsets;
    QHash<quint64, QByteArray> m_hashes;          // (id << 8 | algorithm) -> digest
    struct CarvedFile {
        uint64_t byteOffset;
        int64_t size;
        uint32_t videoPiece = 0; // header piece of a movie found in pieces
    };
    // The byte ranges of a carved file in order: its extent, or for a movie
    // joined from pieces its header piece and the piece joined to it.
    std::vector<std::pair<uint64_t, uint64_t>> CarvedExtents(const CarvedFile& file) const;
    QHash<uint32_t, CarvedFile> m_carved;         // carved entry id -> extent
    std::vector<std::pair<uint64_t, uint64_t>> m_claimed; // cluster ranges of found records
    std::map<uint64_t, uint64_t> m_claimedMerged;         // the same, merged: first -> end
    uint16_t m_votedSectorsPerCluster = 0;
    std::unique_ptr<TypeViewFiler> m_typeView;
    ntfs::RestoredNtfsScan m_restored;
    std::unique_ptr<FatRemainsSearch> m_fatRemains;
    std::vector<ntfs::LogCandidate> m_logCandidates;
    QHash<uint32_t, std::vector<ntfs::RunEntry>> m_journalRuns; // entry id -> runs from the journal
    bool m_stoppedWithResults = false;
    bool m_folderScan = false;     // a chosen-folder scan is running
};
