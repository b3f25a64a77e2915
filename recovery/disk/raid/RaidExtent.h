#pragma once
// The packed RAID records: one stretch of a multi-disk volume with its
// members (RaidExtent, also the parameter block of the RAID pages' virtual
// set and a record of scan-information files), and the cells of its stripe
// rotation (LayoutRow). The three NAS extent lists hang from
// gApp.pNasExtents1..3; each list is the concatenation of its extents'
// logical spaces, and its layout rows sit in a multi-hash under the
// extent's arrayKey.
//
// Units: every sector here is a 512-byte sector. startSector counts 512-byte
// sectors of the member disk (partition start x the disk's factor + the md
// data offset), and chunkBytes is chunkSectors x 512, so that disks of
// 4096-byte sectors are read at the right bytes.
#include "recovery/disk/ByteSource.h"

#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#pragma pack(push, 1)
struct RaidMember {
    uint32_t drive;        // disk number; kRaidMissingDrive for a missing member
    uint64_t startSector;  // where the member's data begins on the disk
    uint64_t sectorCount;  // sectors of the member partition
};

struct RaidExtent {
    RaidExtent* next;
    int64_t length;        // sectors of the list's logical space this extent covers
    uint32_t arrayKey;
    uint8_t sectorUnit;
    uint8_t listNumber;
    uint8_t pvOrder;
    uint8_t level;         // 0, 1, 5, 6, 10
    uint8_t parityDelay;
    int32_t missingState;  // 0, or minus the number of missing members
    int32_t memberCount;
    uint64_t chunkBytes;
    uint32_t chunkSectors;
    uint32_t cycleLength;
    RaidMember members[260];
};
#pragma pack(pop)

static_assert(sizeof(RaidMember) == 20, "RaidMember layout");
static_assert(sizeof(RaidExtent) == 5249, "RaidExtent layout");
static_assert(offsetof(RaidExtent, length) == 8, "RaidExtent layout");
static_assert(offsetof(RaidExtent, arrayKey) == 16, "RaidExtent layout");
static_assert(offsetof(RaidExtent, sectorUnit) == 20, "RaidExtent layout");
static_assert(offsetof(RaidExtent, listNumber) == 21, "RaidExtent layout");
static_assert(offsetof(RaidExtent, pvOrder) == 22, "RaidExtent layout");
static_assert(offsetof(RaidExtent, level) == 23, "RaidExtent layout");
static_assert(offsetof(RaidExtent, parityDelay) == 24, "RaidExtent layout");
static_assert(offsetof(RaidExtent, missingState) == 25, "RaidExtent layout");
static_assert(offsetof(RaidExtent, memberCount) == 29, "RaidExtent layout");
static_assert(offsetof(RaidExtent, chunkBytes) == 33, "RaidExtent layout");
static_assert(offsetof(RaidExtent, chunkSectors) == 41, "RaidExtent layout");
static_assert(offsetof(RaidExtent, cycleLength) == 45, "RaidExtent layout");
static_assert(offsetof(RaidExtent, members) == 49, "RaidExtent layout");

constexpr uint32_t kRaidMissingDrive = 0xFFFFFFFFu;
constexpr uint32_t kRaidSecondMissingDrive = 0xFFFFFFFEu; // the RAID pages' second missing member

// Whether a member number stands for a missing member.
inline bool IsMissingRaidDrive(uint32_t drive) { return drive >= kRaidSecondMissingDrive; }

constexpr int kRaidExtentMembers = 260;
// Chunks above this are refused (a damaged superblock would ask for huge buffers).
constexpr uint32_t kRaidMaxChunkSectors = (64u << 20) / 512;

// One cell of a rotation. member is the slot of the extent (or of the
// parameter block) that holds the cell, so that two members on one disk
// (or two missing members) are never mixed up.
struct LayoutRow {
    uint32_t drive = 0;
    QString label;         // "P", "RS", or the 1-based data block number
    uint32_t stripeRow = 0;
    uint32_t member = 0;
};

using LayoutRowTable = QMultiHash<uint32_t, LayoutRow>;

// ---- The NAS extent lists ---------------------------------------------------
RaidExtent* NasExtentHead(int list);           // list 1, 2 or 3
void SetNasExtentHead(int list, RaidExtent* head);
LayoutRowTable& NasLayoutRows(int list);
// A zeroed extent appended to the list.
RaidExtent* AppendNasExtent(int list);
int NasExtentCount(int list);
RaidExtent* NasExtentAt(int list, int ordinal);
// Frees the three lists and empties their row tables.
void FreeNasExtentLists();

// Fills the header of an extent from an md superblock's numbers (level,
// members, chunk in 512-byte sectors, per-member size in 512-byte
// sectors; for RAID 10 the md layout word, near copies in bits 0-7, far
// copies in bits 8-15, bit 16 for the offset form, kept with the list as
// NasExtentRaid10Layout). False with *why when the numbers are not those
// of a set that is read (the extent then keeps length 0 and is never read).
bool FillRaidExtentHeader(RaidExtent* extent, uint32_t level, uint32_t memberCount, uint32_t chunkSectors,
                          uint64_t memberSectors, uint8_t sectorUnit, QString* why, uint32_t raid10Layout = 0);
// The RAID-10 layout word recorded for an extent (0 for none).
uint32_t NasExtentRaid10Layout(const RaidExtent* extent);
// Whether every data chunk of a RAID-10 extent has a copy on a member that
// is there (md places the copies so that which members may go together
// depends on where they sit). False for other levels.
bool Raid10ExtentComplete(const RaidExtent& extent);

// Missing members: every slot below memberCount that no builder filled gets
// the missing drive marker and its neighbour's start and count;
// missingState counts them (negative).
void MarkMissingMembers(RaidExtent* extent);

// md parity layouts 0 to 3 as the parity orders of the layout tables:
// 0 "Left Synchronous", 1 "Left Asynchronous", 2 "Right Synchronous",
// 3 "Right Asynchronous". -1 for a layout that has no order.
int ParityOrderOfMdLayout(uint32_t mdLayout);

// The rows of one rotation of an extent (levels 0, 1, 5, 6; RAID 10 is
// read by its copies, without rows).
// parityOrder: for level 5 as above, for level 6 the same orders with Q
// after P; 0 is md's default for both.
std::vector<LayoutRow> MakeLayoutRows(const RaidExtent& extent, int parityOrder);
// Adds the rows of one extent to the row table of its list. code: 0 for
// level 5, 100 for level 6, 1 otherwise. The extent's parity order is the
// one recorded for it (NasExtentParityOrder), md's default otherwise.
void BuildNasLayoutRows(uint32_t code, RaidExtent* extent);
void SetNasExtentParityOrder(const RaidExtent* extent, int order);
int NasExtentParityOrder(const RaidExtent* extent);

// ---- The virtual set of the RAID pages -----------------------------------------
// The state the RAID pages fill: the parameter block, the layout rows of
// one rotation, the missing state and the parity order.
struct RaidSetState {
    RaidExtent raidParams{};
    std::vector<LayoutRow> vecRaidLayoutRows;
    int32_t nRaidMissingState = 0;
    uint32_t nRaidParityOrder = 0;
    uint32_t nRaid6RowCount = 0;
    QString strRaidDiskOrder;
    // Sectors of the virtual disk the set gives (whole blocks of every data
    // member behind its start sector; the dynamic volumes' sum).
    uint64_t nRaidTotalSectors = 0;
    // Dynamic-disk mode: the virtual disk is the members' dynamic volumes
    // one after the other, read through this source instead of the block
    // and its rows (null otherwise).
    std::shared_ptr<ByteSource> dynamicDisk;
};
RaidSetState& RaidSet();

// Appends the rows of one rotation of the parameter block for level 5, or
// rebuilds the table of a level-0 set (cycleLength n x n); nothing for other
// levels.
void BuildRaid5LayoutTable(uint32_t parityOrder);
void InitGaloisLogTable();

// ---- Reads -------------------------------------------------------------------------
// byteCount bytes of the virtual set from the 512-byte sector `sector`;
// 1 when every stripe was read or rebuilt, 0 otherwise (nothing made up).
int ReadRaidSet(int64_t sector, void* buffer, int64_t byteCount);
int ReadRaidStripe(int64_t sector, uint8_t* stripe);
// The same through a parameter block and rows other than the global set's
// (the candidates of a parameter search).
int ReadRaidRows(const RaidExtent& block, const std::vector<LayoutRow>& rows, int64_t sector, void* buffer,
                 int64_t byteCount);
// The same for one NAS extent; sector counts from the extent's start.
int ReadNasStripedExtent(int64_t sector, void* buffer, int64_t byteCount, const RaidExtent* extent);
int ReadNasExtentStripe(int64_t sector, uint8_t* stripe, const RaidExtent* extent);

// The sector reader's NAS route: the walk over list `list` (1 to 3) and the
// read of the extent it stops at. unit: block size in 512-byte sectors.
int ReadNasList(int list, uint32_t unit, int64_t block, void* buffer, uint32_t byteCount, bool sectors512);
// Sectors of a list's logical space (sum of the lengths).
uint64_t NasListSectors(int list);

// Installs the RAID set and NAS list routes into the sector reader.
void InstallRaidSectorRoutes();

// Where member bytes come from: by default the disk of that number through
// the sector reader's cached read-only source. Tests and fuzz targets put
// buffers in its place; the previous reader is returned.
using RaidMemberReader = bool (*)(uint32_t drive, uint64_t byteOffset, uint8_t* out, size_t len);
RaidMemberReader SetRaidMemberReader(RaidMemberReader reader);
