#pragma once
// The optical drives of the computer and the medium in each: its kind and
// capacity, its sessions and tracks, and which file systems (ISO 9660,
// Joliet, UDF, HFS) each session announces. The disc readers scan a medium
// by what is recorded here.
#include "recovery/fs/optical/DiscMedium.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace optical {

struct DiscTrackEntry {
    uint8_t number = 0;
    uint8_t sectorMode = kModeUnknown;
    uint8_t readable = 0;
    uint32_t start = 0;
    uint32_t size = 0;
    uint32_t end = 0;  // start + size
};

struct DiscSessionRecord {
    uint8_t number = 0;
    uint8_t trackCount = 0;
    uint8_t sectorMode = kModeUnknown;  // of the first data track
    uint32_t anchorSector = 0;
    uint32_t start = 0;                 // first sector of the file-system area
    uint32_t length = 0;                // end - first track start + 1
    uint32_t firstTrackStart = 0;
    uint32_t end = 0;                   // one past the last sector

    // HFS on a hybrid disc.
    uint32_t hfsPartitionStart = 0;     // 512-byte blocks from the session start
    uint32_t hfsPartitionBlocks = 0;

    // Written back by the scanner: root extents and L path tables of the
    // ISO 9660 and the Joliet volume.
    uint32_t isoResults[4] = {};

    bool isoPresent = false;
    bool udfPresent = false;
    bool hfsPresent = false;
    uint32_t beaSector = 0, nsrSector = 0, teaSector = 0;
    uint8_t nsrVersion = 0;
    uint32_t primaryCount = 0, supplementaryCount = 0;
    bool bootRecord = false, terminator = false;
    uint32_t primarySectors[8] = {}, supplementarySectors[8] = {};
    uint32_t bootRecordSector = 0, terminatorSector = 0;
    uint32_t primaryRoot = 0, supplementaryRoot = 0;
    QString fileSystemName;
    QString volumeLabel;
    std::vector<DiscTrackEntry> tracks;
    uint8_t firstAudioTrack = 0, lastAudioTrack = 0;

    // UDF, written back by the scanner after the UDF pass.
    bool udfVirtual = false, udfMetadata = false;
    uint32_t udfSequenceSector = 0;      // main volume descriptor sequence used
    uint32_t udfPartitionStart = 0;
    uint32_t udfFileSetSector = 0;
    uint32_t udfRootEntrySector = 0;     // the root directory's file entry
    uint32_t udfRootDirectorySector = 0; // first sector of its data
    uint32_t udfVatDataSector = 0;
    uint32_t udfMetadataFileLocation = 0;
    QString udfRevision;                 // "2.01"
    // Older UDF volumes named by the session history, by older volume
    // index: the descriptor sequence read (0 for one that did not load) and
    // the revision text.
    std::vector<uint32_t> udfOlderSequences;
    QStringList udfOlderRevisions;
};

// The pieces of a file kept in more than one extent (or with extents that
// are allocated but not recorded), by the sector its record names as its
// location. The disc scanner reads such a file piece by piece.
struct DiscFileExtents {
    enum State : uint8_t { kRecorded = 0, kZeros = 1, kMissing = 2 };
    struct Piece {
        uint32_t sector = 0;
        uint32_t length = 0;  // bytes
        uint8_t state = kRecorded;
        uint16_t offset = 0;  // where the bytes begin in the first sector
    };
    std::vector<Piece> pieces;
    uint64_t total = 0;
};

// Media a drive reads or writes (capability flags).
enum OpticalMediaFlag : uint32_t {
    kMediaCdR = 1u << 0,
    kMediaCdRw = 1u << 1,
    kMediaDvdRom = 1u << 2,
    kMediaDvdPlusR = 1u << 3,
    kMediaDvdPlusRDl = 1u << 4,
    kMediaDvdPlusRw = 1u << 5,
    kMediaDvdMinusR = 1u << 6,
    kMediaDvdMinusRDl = 1u << 7,
    kMediaDvdMinusRw = 1u << 8,
    kMediaDvdRam = 1u << 9,
};

struct OpticalDriveRecord {
    uint8_t driveIndex = 0;
    uint16_t currentProfile = 0;        // of the medium, 0 when unknown
    bool configurationMissing = false;  // the drive did not tell its profiles
    uint32_t readCapabilities = 0;      // OpticalMediaFlag
    uint32_t writeCapabilities = 0;
    uint8_t lastTrack = 0;
    uint8_t sessionCount = 0;
    uint8_t discContent = 3;  // 1 audio only, 2 data only, 3 both
    uint8_t discFamily = 1;   // 1 CD, 2 DVD, 3 BD
    bool mediumPresent = false;
    bool noReadableMedium = false;
    bool elTorito = false;
    QString deviceType, modeText, vendor, product, revision, mediaType, discFormat;
    QString sourcePath;  // the node or image the medium is read from
    int64_t capacity = 0;
    int64_t sectors = 0;
    std::vector<TocTrack> toc;  // every track, by number
    uint32_t leadOut = 0;
    std::vector<DiscSessionRecord> sessions;
    // The session history some writers of rewritable media leave: sector 15
    // holds "MS" at bytes 3 and 4, the history sector (u32 at byte 32) and
    // the history start (u32 at byte 36); the history sector begins with
    // "CSMVPSMV" when a chain of older sessions' records follows there.
    bool historyHeaderFound = false;
    bool historyAtStart = false;  // history sector 0 and history start above 32
    uint32_t historySector = 0;
    uint32_t historyStart = 0;
    // Files in several pieces (UDF, HFS), by FileExtentsKey.
    std::map<uint64_t, DiscFileExtents> fileExtents;
};

// The reload of the drive information (OpticalDriveReload.cpp, which stands
// above the disc scanner). Re-creates the program's optical-drive
// information (gApp.pCDInfo) and enumerates the drives; the device loading
// calls it after the drive list.
void RecreateOpticalDriveInfo();
// The same in two steps, for a device load off the user-interface thread
// (the hooks pfnBuildOpticalDriveInfo and pfnInstallOpticalDriveInfo):
// a new information object with the drives enumerated, touching nothing
// global; then, on the thread that reads gApp.pCDInfo, that object made the
// program's. The old object is freed, unless the current disc scanner
// (gApp.pCurrentFileSys) still reads its files through it: then it is kept
// until a later install finds it unused. The chosen drive stays chosen (by
// its device node or image) when the new information lists it.
QObject* BuildOpticalDriveInfo();
void InstallOpticalDriveInfo(QObject* info);
// Installs both hooks.
void RegisterOpticalDriveReload();

// Key of a file's pieces: the volume kind and the sector its record names,
// with the byte in that sector where the file begins (blocks smaller than a
// sector hold several files' beginnings in one sector).
inline uint64_t FileExtentsKey(uint8_t volumeKind, uint64_t sector, uint16_t offset = 0)
{
    return uint64_t(offset & 0x7FF) << 36 | uint64_t(volumeKind & 0x0F) << 32 | (sector & 0xFFFFFFFFu);
}

// Name of the medium a profile stands for ("DVD+R DL", "BD-RE" ...); empty
// for profiles without one.
QString MediaTypeOfProfile(uint16_t profile);
// Capability flags from the drive's capabilities page (read and write
// ability bytes).
void ApplyCapabilitiesPage(OpticalDriveRecord* rec, uint8_t readBits, uint8_t writeBits);
// Capability flags from the profiles the drive lists; a write flag only
// for a drive that writes DVD-RAM.
void ApplyListedProfiles(OpticalDriveRecord* rec, const std::vector<uint16_t>& profiles);

// The sector mode of a data sector: raw sector byte 15 and the Form 2 bit.
uint8_t SectorModeOf(DiscMedium& medium, uint32_t lba);
// Whether the first 1536 bytes of a session announce HFS (an Apple partition
// map naming Apple_HFS, or an HFS or HFS+ header at byte 1024). Fills the
// partition fields and the label.
bool DetectHfsInSession(const uint8_t* b, DiscSessionRecord* session);
// The same over len bytes from the session start (the partition map's
// entries in the blocks after the first).
bool DetectHfsInSession(const uint8_t* b, size_t len, DiscSessionRecord* session);

} // namespace optical

class CCDInfo : public QObject {
    Q_OBJECT
public:
    CCDInfo();
    ~CCDInfo() override;
    void ClearDriveList();
    // The drives of /sys/class/block/sr*, each with its medium read, then
    // the disc images that stand for drives (SetStandInImages, and the
    // paths in AMBERGLEAM_OPTICAL_IMAGES separated by ':').
    void EnumerateOpticalDrives();
    // Disc images listed as drives by every enumeration (tests, gallery).
    static void SetStandInImages(const QStringList& paths);
    // Adds a drive record for medium (a drive or an image stand-in) and
    // reads its layout. Returns the record.
    optical::OpticalDriveRecord* AddMedium(optical::DiscMedium& medium, const QString& sourcePath);
    // Fills rec from the medium: sessions, tracks, file systems.
    void ReadMediumLayout(optical::DiscMedium& medium, optical::OpticalDriveRecord* rec);

    const std::vector<std::unique_ptr<optical::OpticalDriveRecord>>& Drives() const { return m_drives; }
    optical::OpticalDriveRecord* ChosenDrive() const { return m_chosen; }
    void ChooseDrive(optical::OpticalDriveRecord* rec) { m_chosen = rec; }

private:
    // Reads one sector of a session and records what it announces.
    bool ReadVolumeDescriptor(optical::DiscMedium& medium, optical::OpticalDriveRecord* rec, optical::DiscSessionRecord* session, uint32_t sector);
    std::vector<std::unique_ptr<optical::OpticalDriveRecord>> m_drives;
    optical::OpticalDriveRecord* m_chosen = nullptr;
    uint8_t m_driveCounter = 0;
};
