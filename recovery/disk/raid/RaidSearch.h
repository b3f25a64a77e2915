#pragma once
// Reconstruction of a RAID 0, 5 or 6 set whose parameters are unknown: the
// parity rotation map of the RAID pages, the lazy list of candidate
// parameter sets, the partition discovery and file-system checks that score
// a candidate's virtual disk, the search over the candidates (on a worker,
// stoppable, capped) and the set-up of the chosen result as the virtual RAID
// that the sector reader serves.
//
// Members are named by disk number (the disk-index map of the device
// registry; image files mapped as disks in tests) and only ever read.
// Missing members carry kRaidMissingDrive (-1) and kRaidSecondMissingDrive
// (-2, the second missing member of a RAID 6).
#include "recovery/disk/raid/RaidExtent.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Parity orders of the RAID pages.
enum RaidParityOrder : uint32_t {
    kRaidLeftSynchronous = 1,
    kRaidLeftAsynchronous = 2,
    kRaidRightSynchronous = 3,
    kRaidRightAsynchronous = 4,
};
QString RaidParityOrderName(uint32_t parityOrder); // "" outside 1 to 4

// Data blocks in one cycle of the rotation: n x n (RAID 0), (n - 1) x delay
// x n (RAID 5), (n - 2) x delay x n (RAID 6); 0 for other levels or counts.
uint32_t RaidCycleBlocks(int level, uint32_t members, uint32_t delay);

// The cells of one cycle, row by row and in column order within a row, for
// the level, parity delay, member count and member drives of `block`.
// RAID 0 ignores the parity order; a parity order outside 1 to 4, a level
// other than 0, 5 or 6, a delay outside 1 to 32 or too few members give no
// cells. The member field of each cell is the member's slot.
std::vector<LayoutRow> MakeParityRotationMap(const RaidExtent& block, uint32_t parityOrder);

// ---- Candidates ------------------------------------------------------------
constexpr int kRaidSearchMaxMembers = 65;
constexpr int kRaidSearchMaxStartSectors = 33;
constexpr int kRaidSearchMaxBlockSizes = 16;
// The most candidates one search tries; the rest are not tried and the
// outcome says so.
constexpr uint64_t kRaidCandidateCap = 1000000;

// What the user gave: the members in the order entered, and the values to
// try. Empty value lists take the first default (1 KB, start 0, Left
// Synchronous).
struct RaidSearchChoices {
    int level = 5;                   // 0, 5 or 6
    uint8_t parityDelay = 1;         // 1 to 32
    std::vector<RaidMember> members; // drive, own start sector, sector count
    std::vector<uint32_t> blockSizesKb;
    bool searchStartSectors = false; // off: every member starts at its own start sector
    std::vector<uint64_t> startSectors;
    std::vector<uint32_t> parityOrders;
    uint64_t candidateCap = kRaidCandidateCap; // at most kRaidCandidateCap
};

// The default entries of the three lists, in list order.
std::vector<uint32_t> DefaultRaidBlockSizesKb(); // 1, 2, 4, ... 4096
std::vector<uint64_t> DefaultRaidStartSectors(); // 0, 63, 127, ... 2047
std::vector<uint32_t> DefaultRaidParityOrders(); // 1 to 4

// Why the choices cannot be searched ("" when they can).
QString CheckRaidSearchChoices(const RaidSearchChoices& c);

// n! x block sizes x start sectors x parity orders (one parity order for
// RAID 0), saturating at UINT64_MAX.
uint64_t RaidCandidateCount(const RaidSearchChoices& c);

struct RaidCandidate {
    std::vector<uint32_t> order; // member drives in the order to try
    uint32_t blockKb = 0;
    uint64_t startSector = 0; // 0 when start sectors are not searched
    uint32_t parityOrder = 0; // 0 for RAID 0
};

// Every order of the members by the recursive exchange (A B C, A C B, B A C,
// B C A, C B A, C A B; the entered order first), made one at a time.
class RaidMemberOrders {
public:
    explicit RaidMemberOrders(std::vector<uint32_t> drives);
    bool Next(std::vector<uint32_t>* out); // false after the last
private:
    std::vector<uint32_t> m_a;
    std::vector<size_t> m_i;
    bool m_started = false;
    bool m_done = false;
};

// The candidates in search order (member order, then block size, then
// start sector, then parity order, the last changing fastest), made lazily.
class RaidCandidateCursor {
public:
    explicit RaidCandidateCursor(const RaidSearchChoices& c);
    bool Next(RaidCandidate* out);

private:
    RaidSearchChoices m_c;
    RaidMemberOrders m_orders;
    std::vector<uint32_t> m_order;
    size_t m_b = 0, m_s = 0, m_p = 0;
    bool m_haveOrder = false;
};

// The parameter block of one candidate: members with the candidate's start
// sector (or their own) and their sector counts, block fields and cycle.
RaidExtent MakeCandidateBlock(const RaidSearchChoices& c, const RaidCandidate& k);
// Sectors of the virtual disk: data members x the smallest present member's
// sectors behind its start sector, in whole blocks.
uint64_t RaidVirtualSectors(const RaidExtent& block);

// ---- Partition discovery and file-system checks -----------------------------
struct RaidPartitionEntry {
    uint8_t type = 0;
    uint64_t startSector = 0;
    uint8_t firstSector[512] = {};
    uint64_t length = 0;
    uint32_t volumeIndex = 0;
};

// Reads bytes at a 512-byte sector of the virtual disk; false when not all
// could be read (the buffer then holds zeros).
using RaidDiskRead = std::function<bool(uint64_t sector, uint8_t* out, size_t bytes)>;

// The partition walks and the hit count of one virtual disk. Every read is
// bounded, walks stop at tables already visited, and a failed read counts
// as zeros.
class RaidDiskProbe {
public:
    RaidDiskProbe(RaidDiskRead read, const std::atomic<bool>* stop = nullptr);
    void Reset(); // empties the list and the walk state
    // Lists the whole disk as one volume when sector 0 is the boot sector
    // of a file system (NTFS, FAT, exFAT) rather than a partition table;
    // its length is the file system's own, at most diskSectors (0: no
    // bound). False, listing nothing, otherwise.
    bool ListBareVolume(const uint8_t* sector0, uint64_t diskSectors);
    // Sets gptFound and lists the GPT when sector 0 has a protective entry.
    bool CheckMbrPartitions(const uint8_t* sector0);
    // False when sector 0 has no protective entry.
    bool ListGptPartitions(const uint8_t* sector0);
    // The strict walk of the search: false when a listed partition lacks the
    // boot-sector signature.
    bool WalkMbrPartitions(uint64_t tableSector, const uint8_t* table);
    // The lenient walk: every non-zero, non-extended entry is listed.
    void ListMbrPartitions(uint64_t tableSector, const uint8_t* table);
    // Hits of the first three partitions; false when none (or a FAT16 whose
    // first FAT entry is not 0xFFF8).
    bool CountFileSystemHits();
    // How many of the structures spread over the file systems are what
    // they must be, less those that are not (NTFS: the backup boot sector
    // at the volume's end, the MFT mirror, the MFT records in their places,
    // each carrying its own number, over the MFT's whole length, the pages
    // of the log file and the sectors of the upper-case table; FAT: FAT32's
    // backup boot sector and the second FAT against the first over its
    // whole length; exFAT: the backup boot region). A blank copy of a blank
    // original counts for nothing. Parameters that read the few structures
    // of the hit count right by chance (a parity block beside empty blocks
    // reads as data) seldom read all of these right too; results of one
    // score are ranked by it.
    int64_t CountAgreeingCopies();

    std::vector<RaidPartitionEntry> partitions;
    uint32_t hits = 0;
    bool gptFound = false;

private:
    bool Read(uint64_t sector, uint8_t* out, size_t bytes);
    bool Stopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }
    bool ReadGpt(const uint8_t* sector0, bool* found);
    bool Walk(uint64_t tableSector, const uint8_t* table, bool strict, int depth);
    uint32_t NtfsHits(const RaidPartitionEntry& p);
    uint32_t Fat32Hits(const RaidPartitionEntry& p);
    uint32_t ExfatHits(const RaidPartitionEntry& p);
    int64_t CountNtfsStructures(const RaidPartitionEntry& p);

    RaidDiskRead m_read;
    const std::atomic<bool>* m_stop = nullptr;
    bool m_firstExtendedPending = true;
    uint64_t m_extendedBase = 0;
    std::vector<uint64_t> m_visited;
};

// The partition type a boot sector shows when no table gives one: 0x07 for
// NTFS and exFAT, 0x0B for FAT32 and 0x0E for FAT12/16 (by the reserved
// sectors, 32 or more for FAT32), else 0.
uint8_t RaidTypeOfBootSector(const uint8_t* sector);

// Sectors of the file system whose boot sector this is, by its own count
// (NTFS with its backup boot sector); 0 when it is no sane NTFS, FAT or
// exFAT boot sector.
uint64_t RaidBareVolumeSectors(const uint8_t* sector);

// The file name of an MFT record (1024 bytes, fixed up on a copy), the
// long name before a DOS name; null when there is none.
QString CheckMftRecord(const uint8_t* record);
struct RaidDataRun {
    uint64_t startCluster = 0;
    int64_t countMinusOne = 0;
};
// The run list of a record's first $DATA attribute (or of the attribute
// behind an $INDEX_ROOT met first).
std::vector<RaidDataRun> ReadDataRuns(const uint8_t* record);

// Score in percent: hits x 100 / (6, 12 or 18 for 1, 2, 3+ partitions).
int RaidScore(uint32_t hits, uint32_t partitionCount);

// ---- The search ---------------------------------------------------------------
struct RaidSearchResult {
    uint32_t partitionCount = 0;
    std::vector<uint32_t> order;
    uint32_t blockKb = 0;
    uint64_t startSector = 0;
    uint32_t parityOrder = 0;
    uint32_t hits = 0;
    int score = 0;
    int64_t agreeing = 0; // CountAgreeingCopies; ranks results of one score
};

struct RaidSearchOutcome {
    std::vector<RaidSearchResult> results; // best first (ties in search order)
    uint64_t total = 0;                    // candidates of the choices
    uint64_t tried = 0;
    bool stopped = false; // Stop ended it
    bool capped = false;  // the cap ended it
    // Results that share the first rank (score and agreeing structures)
    // though they read the disk differently (RaidResultsReadAlike; past the
    // first 16 they are counted unread): the checks cannot tell them apart,
    // and the message says so. 1 when the first stands alone, 0 without
    // results.
    size_t tiedFirst = 0;
    QString message;      // for the user: refused choices, cap, stop, nothing found, a tie
};

// Whether two results read the same virtual disk: the same parameters
// (orders that differ only in which missing member is the first), or every
// piece of two disks of at most 64 MiB read alike. Larger disks are not
// read whole for it and count as different.
bool RaidResultsReadAlike(const RaidSearchChoices& c, const RaidSearchResult& a, const RaidSearchResult& b,
                          const std::atomic<bool>* stop = nullptr);

// Tries every candidate (up to the cap) on the calling thread. stop is
// polled before each candidate and inside the checks; progress (may be
// empty) is told after each candidate.
RaidSearchOutcome SearchRaidCandidates(const RaidSearchChoices& c, const std::atomic<bool>* stop,
                                       const std::function<void(uint64_t tried, uint64_t total)>& progress);

// The search on its own thread. Stop() asks it to end and returns at once;
// Wait() joins it. The destructor stops and joins.
class RaidSearchJob {
public:
    explicit RaidSearchJob(RaidSearchChoices c);
    ~RaidSearchJob();
    void Start(std::function<void(uint64_t tried, uint64_t total)> progress = {});
    void Stop() { m_stop.store(true); }
    void Wait();
    const RaidSearchOutcome& Outcome() const { return m_outcome; } // after Wait()

private:
    RaidSearchChoices m_choices;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    RaidSearchOutcome m_outcome;
};

// ---- The virtual RAID ------------------------------------------------------------
// Reads through a parameter block and its map (not the global set), for the
// search; sector in 512-byte sectors of the virtual disk.
bool ReadRaidCandidate(const RaidExtent& block, const std::vector<LayoutRow>& map, uint64_t sector, uint8_t* out,
                       size_t bytes);

// Makes a result the virtual RAID of the sector reader: the global
// parameter block with the start sector the result was scored with, its
// map, the member order text and the RAID read mode. Returns the virtual
// disk's sectors (0 with *why when the result does not fit the choices).
uint64_t ApplyRaidResult(const RaidSearchChoices& c, const RaidSearchResult& r, QString* why);
// The same for parameters given outright.
uint64_t ApplyRaidParameters(const RaidSearchChoices& c, const RaidCandidate& k, QString* why);

// The partitions of the virtual disk of the RAID pages (the disk itself
// when it holds one file system, else GPT, else the lenient MBR walk), as
// detection and the evaluation of a result list them; read from the
// virtual set itself, whatever source is selected.
std::vector<RaidPartitionEntry> ListRaidPartitions();

// The member order text: disk numbers joined by "-", "M" for a missing
// member ("M1", "M2" in a RAID 6).
QString RaidMemberOrderText(int level, const std::vector<uint32_t>& order);
