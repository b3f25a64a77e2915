#pragma once
// The scanner of optical media. It turns what a disc holds into entries of
// the result tree: the drive item, one item per session and per data track,
// one per volume (ISO 9660, Joliet, Rock Ridge, El Torito boot record, HFS)
// and the folders and files below them; audio tracks and Mode 2 Form 2
// tracks become files of their own. It also reads the data of the entries
// it found, for the saving engine and the preview.
#include "recovery/fs/optical/CCDInfo.h"
#include "recovery/fs/optical/IsoOnDisc.h"
#include "recovery/fs/optical/OpticalVolumeFiling.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace optical {

// Where the scanner files its items: the result page's optical tree
// builders, or the found list directly (FoundListOpticalBuilder).
class OpticalTreeBuilder {
public:
    virtual ~OpticalTreeBuilder() = default;
    // The drive item (own id 1), before the first item of a scan.
    virtual void AddDriveItem() = 0;
    // A session (kind 1), track (kind 101) or volume (kind 201) item; the
    // builder gives the record its id from the running optical ids (the
    // last session's id is a track's parent, the last track's a volume's)
    // and returns that id.
    virtual uint32_t AddSessionItem(FoundFileRecord* rec, uint8_t kind, uint8_t number, const QString& name) = 0;
    // A file or folder.
    virtual void AddEntry(FoundFileRecord* rec, const QString& name) = 0;
};

// Files the items straight into the found list, with the ids the result
// page would give them.
class FoundListOpticalBuilder final : public OpticalTreeBuilder {
public:
    explicit FoundListOpticalBuilder(QString driveName = QStringLiteral("Optical")) : m_driveName(std::move(driveName)) {}
    void AddDriveItem() override;
    uint32_t AddSessionItem(FoundFileRecord* rec, uint8_t kind, uint8_t number, const QString& name) override;
    void AddEntry(FoundFileRecord* rec, const QString& name) override;

private:
    QString m_driveName;
};

// Where an optical record keeps its own fields.
inline uint8_t OpticalSectorModeOf(const FoundFileRecord& r) { return r.bReaderDetail; }
inline uint8_t OpticalSessionOf(const FoundFileRecord& r) { return r.bMftRecordIndex; }

// Bytes a saved copy of the entry has: an audio track is a WAV file (the
// 44-byte header and the samples).
int64_t OpticalSavedSize(const FoundFileRecord& r);
// Name of the saved copy: an audio track gets ".wav".
QString OpticalSavedName(const FoundFileRecord& r, const QString& name);

// The canonical 44-byte PCM header of a WAV file.
void MakeWavHeader(uint8_t* header, uint32_t sampleRate, uint16_t bitsPerSample, uint16_t channels, uint32_t dataSize);

// One record of the session-history chain walked: its first 88 bytes and
// the chain sector it pointed to (0 when it pointed nowhere new).
struct SessionHistoryNode {
    uint8_t head[88] = {};
    uint32_t pointedSector = 0;
};

} // namespace optical

class CDFilesys : public QObject {
    Q_OBJECT
public:
    // info's chosen drive is the medium's record; nothing is owned.
    CDFilesys(CCDInfo* info, optical::DiscMedium* medium, optical::OpticalTreeBuilder* builder, QObject* parent = nullptr);
    ~CDFilesys() override;

    // The scan of a data or mixed medium.
    void ScanDisc();
    // Audio tracks first..last as entries (withinScan 1), or the whole
    // audio CD (withinScan 0: the numbers come from the medium).
    void ReadAudioTracks(int withinScan, unsigned first, unsigned last);
    // A medium without a readable layout: reads it two sectors at a time.
    void StartRawScan();
    void ReleaseDiscData();

    // count sectors at lba in a read mode (0 raw, 1 user data, 2 Form 1
    // expected, 60 Form 2 expected) into out, never past outSize; each
    // sector delivers its own size (2352, 2048, 2048 or 2324), placed one
    // after another. *delivered gets the bytes written.
    bool ReadDriveSectors(uint32_t lba, uint32_t count, uint8_t* out, size_t outSize, uint8_t mode, size_t* delivered);
    // The sectors of an entry, one per unit.
    std::vector<uint32_t> GetFileSectorList(uint32_t firstSector, int64_t size, uint8_t attribute) const;
    // The disc's capacity in sectors (0 without a medium or when unknown).
    uint64_t MediumSectors() const;
    // Streams the data of a found entry (a WAV file for an audio track).
    // *complete is false when a sector could not be read (its bytes are
    // zero) or the entry runs past the medium. False when nothing can be
    // read or consume refused.
    bool ReadFileData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume, bool* complete);

    const optical::OpticalScanStats& Stats() const { return m_stats; }
    // The drive information the scanner reads its drive record from.
    CCDInfo* Info() const { return m_info; }
    // The records of the session-history chain walked by the scan.
    const std::vector<optical::SessionHistoryNode>& SessionHistory() const { return m_sessionHistory; }
    uint32_t NextEntryId() const { return m_nextEntryId; }

signals:
    void SetStatusMsg(bool);
    void SetProgressValue(unsigned long);
    void SetMaxProgressValue(unsigned long);
    void ResetProgress();
    void ProcessInfo(const QString&);
    void StopProcess(int);

private:
    struct Volume {
        optical::VolumeSummary summary;
        std::vector<optical::PathTableRecord> pathTable;
    };
    // A descriptor whose hierarchy is listed, and where its volume item
    // points (the descriptor's sector, or an older copy's record).
    struct TreeDescriptor {
        optical::VolumeSummary summary;
        uint32_t location = 0;
    };
    struct OldSessionCopy {
        TreeDescriptor descriptor;
        uint8_t kind = 0;  // 1 primary, 2 supplementary
    };
    // A folder of a hierarchy listed after the first, not filed yet.
    struct PendingFolder {
        FoundFileRecord rec;
        QString name;
        bool filed = false;
    };
    bool Stopped() const;
    void ScanIsoVolumes(optical::DiscSessionRecord& s);
    // The El Torito boot record and catalogue of a session.
    void ScanBootRecord(optical::DiscSessionRecord& s);
    // The volumes of older sessions that the session-history chain from
    // sector keeps copies of the descriptors of (depth: chain sectors
    // followed so far).
    void WalkOldSessionChain(uint32_t sector, int depth = 0);
    // An older session's descriptor copy (kind 1 primary, 2 supplementary)
    // found at start, kept for ListOldSessionVolumes.
    void AddOldSessionVolume(uint32_t start, const uint8_t* copy, uint8_t kind);
    // The older sessions' volumes from the copies, each hierarchy with
    // " [Old]" behind its label.
    void ListOldSessionVolumes();
    // The hierarchies of one session: the supplementary ones (Joliet) first,
    // then the primary one (Rock Ridge names when it has them), each file
    // listed once; suffix goes behind the volume labels.
    void ListHierarchies(const TreeDescriptor* primary, const std::vector<TreeDescriptor>& supplementaries, const QString& suffix);
    // A volume whose files are listed next: its item at once, or (remainder)
    // only once a file that no earlier hierarchy named needs it.
    void StartVolume(const QString& label, uint8_t kind, uint32_t location, bool remainder);
    void FinishVolume();
    // Files the pending volume item and the pending folders down to the
    // folder being walked.
    void FilePendingParents();
    // The searches of damaged volumes list all they find: the pending items
    // are filed and the rest of the volume is listed whole.
    void LeaveRemainderMode();
    void ScanHfsVolume(optical::DiscSessionRecord& s);
    void ScanUdfVolume(optical::DiscSessionRecord& s);
    bool ReadPiecesData(const optical::DiscFileExtents& pieces, uint64_t size, const std::function<bool(const char*, size_t)>& consume,
                        bool* whole);
    bool ReadEmbeddedData(const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume, bool* complete);
    uint32_t AddVolumeItem(const QString& label, uint8_t kind, uint32_t location);
    // What the UDF and HFS readers file their items through: the session
    // being scanned and the scanner's own filing.
    optical::VolumeFiling FilingForVolumeReader();
    void AddEntry(FoundFileRecord& rec, const QString& name);
    void ReadPathTableAndRoot(Volume& v, bool rockRidge);
    void AddPathTableFolders(Volume& v);
    void ReadDirectory(uint32_t extent, uint32_t length, uint32_t ownId, uint8_t kind, bool joliet, bool rockRidge, int depth);
    void WalkRecords(const std::vector<uint8_t>& dir, uint32_t dirExtent, uint32_t parentId, uint8_t kind, bool joliet,
                     bool rockRidge, int depth);
    bool IsRockRidgeVolume(const Volume& v);
    bool ReadUserSectors(uint32_t lba, uint32_t count, std::vector<uint8_t>* out);
    int SearchRootAndPathTables(uint8_t charSet);
    bool SearchLostDirectories(uint8_t charSet);
    void AddTrackFile(const optical::DiscTrackEntry& t, unsigned number, uint8_t attribute);

    CCDInfo* m_info;
    optical::DiscMedium* m_medium;
    optical::OpticalTreeBuilder* m_builder;
    optical::OpticalDriveRecord* m_drive = nullptr;
    optical::DiscSessionRecord* m_session = nullptr;  // the session being scanned (a copy)
    Volume m_iso, m_joliet;
    optical::BootSummary m_boot;
    std::set<uint32_t> m_visitedSectors;   // directory sectors read
    std::set<uint32_t> m_walkedDirs;       // directory extents of the current volume
    std::vector<optical::SessionHistoryNode> m_sessionHistory;
    std::set<uint32_t> m_historySectors;   // chain sectors walked or pointed to
    bool m_historyWalked = false;          // the chain is walked once per scan
    bool m_udfHistoryWalked = false;       // the same for the older UDF volumes
    std::vector<OldSessionCopy> m_oldCopies;  // descriptor copies of the chain, in chain order
    // Files (first extent, size) listed by the session's hierarchies so far,
    // and by the one being listed.
    std::set<std::pair<uint32_t, int64_t>> m_listedFiles, m_treeFiles;
    bool m_remainder = false;              // only files of no earlier hierarchy are listed
    bool m_volumePending = false;          // the volume item is not filed yet
    QString m_pendingVolumeLabel;
    uint32_t m_pendingVolumeLocation = 0;
    std::vector<PendingFolder> m_pendingFolders;  // from the volume down to the folder walked
    bool m_advanceModeDone = false;
    uint8_t m_sectorsPerUnit = 1;
    uint32_t m_nextEntryId = 501;
    uint32_t m_isoDirCount = 0, m_jolietDirCount = 0, m_brokenDirCount = 0;
    uint32_t m_volumeId = 0;   // own id of the current volume item
    uint32_t m_sessionId = 0;  // own id of the current session item
    uint8_t m_volumeKind = 0;
    optical::OpticalScanStats m_stats;
};
