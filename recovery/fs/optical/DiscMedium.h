#pragma once
// The medium in an optical drive as the disc readers see it: raw and
// user-data sector reads and the table of contents. Two kinds exist: a
// drive (/dev/sr*, SCSI commands through SG_IO, opened read-only) and a
// stand-in that answers the same requests from a disc image (an ISO file,
// or a raw multi-track image described by a cue sheet), so that every
// reader runs without a drive. Nothing here writes to the source.
#include <QString>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace optical {

constexpr size_t kRawSector = 2352;
constexpr size_t kForm2Sector = 2324;
// Seconds a drive command may take before it counts as failed.
constexpr unsigned kCommandTimeoutSeconds = 30;

// Sector modes of tracks and read modes of the sector reads.
enum SectorMode : uint8_t {
    kModeRaw = 0,        // raw 2352-byte sectors (a track: Mode 0)
    kMode1 = 1,          // 2048 bytes of user data
    kMode2Form1 = 2,     // raw sector, Form 1 expected
    kModeAudio = 15,     // CD-DA
    kMode2Form2 = 60,    // raw sector, Form 2 expected
    kModeUnknown = 255,
};
// Bytes one sector delivers in a read mode at most: 2352, 2048, 2048
// (2324 for a Form 2 sector met in mode 2), 2324.
size_t MaxDeliveredSize(uint8_t readMode);

struct TocTrack {
    uint8_t number = 0;
    uint8_t session = 1;
    bool audio = false;
    uint32_t start = 0;   // first sector
    uint32_t length = 0;  // sectors
};

// The user-data sectors of a medium: all that the file systems inside a
// disc (the HFS and UDF sub-readers of the optical scanner) read.
class DiscSectors {
public:
    virtual ~DiscSectors() = default;
    // Capacity in 2048-byte sectors (user data), 0 when unknown.
    virtual uint64_t SectorCount() const = 0;
    // count 2048-byte user-data sectors (READ(10)).
    virtual bool ReadUser(uint32_t lba, uint32_t count, uint8_t* out) = 0;
};

class DiscMedium : public DiscSectors {
public:
    // 1 CD, 2 DVD, 3 BD.
    virtual uint8_t Family() const = 0;
    // Tracks in order; false when no table of contents can be read.
    virtual bool ReadToc(std::vector<TocTrack>* tracks, uint32_t* leadOut) = 0;
    // count raw 2352-byte sectors (CD only); false when any is unreadable.
    virtual bool ReadRaw(uint32_t lba, uint32_t count, uint8_t* out) = 0;
    virtual QString Name() const = 0;
    // GET CONFIGURATION: the current profile and every profile the drive
    // lists (its own feature list). False when the drive does not answer.
    virtual bool ReadConfiguration(uint16_t* current, std::vector<uint16_t>* listed)
    {
        (void)current;
        (void)listed;
        return false;
    }
    // MODE SENSE of the capabilities page: its read (byte 2) and write
    // (byte 3) ability bits. False when the drive does not answer.
    virtual bool ReadCapabilities(uint8_t* readBits, uint8_t* writeBits)
    {
        (void)readBits;
        (void)writeBits;
        return false;
    }
    // Identity of the drive (empty for a stand-in).
    virtual QString Vendor() const { return QString(); }
    virtual QString Product() const { return QString(); }
    virtual QString Revision() const { return QString(); }
};

// The stand-in. An .iso (or any file that is not a cue sheet) is a data
// disc of 2048-byte sectors: its sessions are those whose descriptors lie at
// their start + 16, as multi-session writers leave them. An image whose
// sector 15 holds a session-history record ("MS" at bytes 3 and 4) stands
// for the rewritable DVD such writers leave it on (profile DVD+RW). A .cue names a raw
// image (BINARY) with MODE1/2352, MODE2/2352, MODE1/2048 and AUDIO tracks;
// "REM SESSION nn" lines start sessions.
class ImageDisc final : public DiscMedium {
public:
    static std::unique_ptr<ImageDisc> Open(const QString& path, QString* error);
    ~ImageDisc() override;
    uint8_t Family() const override { return m_family; }
    uint64_t SectorCount() const override;
    bool ReadToc(std::vector<TocTrack>* tracks, uint32_t* leadOut) override;
    bool ReadRaw(uint32_t lba, uint32_t count, uint8_t* out) override;
    bool ReadUser(uint32_t lba, uint32_t count, uint8_t* out) override;
    QString Name() const override { return m_path; }

    // For tests of damaged media: these sectors fail every read.
    void SetUnreadable(std::set<uint32_t> sectors) { m_bad = std::move(sectors); }
    void SetFamily(uint8_t family) { m_family = family; }
    // A stand-in whose table of contents cannot be read.
    void SetTocUnreadable(bool on) { m_tocBroken = on; }
    // Raw sectors read so far (tests of the raw pass).
    uint64_t ReadsServed() const { return m_reads; }
    // The drive the stand-in plays: its profiles (by default the read-only
    // profile of the family: 0x08, 0x10 or 0x40) and its capabilities page
    // (by default a drive reading CDs and DVDs and writing nothing). An
    // empty profile list makes the configuration unanswered.
    bool ReadConfiguration(uint16_t* current, std::vector<uint16_t>* listed) override;
    bool ReadCapabilities(uint8_t* readBits, uint8_t* writeBits) override;
    void SetProfiles(uint16_t current, std::vector<uint16_t> listed)
    {
        m_profile = current;
        m_profiles = std::move(listed);
        m_profileSet = true;
    }
    void SetCapabilities(uint8_t readBits, uint8_t writeBits) { m_readBits = readBits, m_writeBits = writeBits; }

private:
    ImageDisc() = default;
    struct Track {
        TocTrack toc;
        uint8_t kind = 1;          // 1 Mode 1, 2 Mode 2, 0 audio
        uint32_t bytesPerSector = 2048;
        uint64_t fileOffset = 0;   // of the track's first sector
    };
    const Track* TrackOf(uint32_t lba) const;
    bool ReadOneRaw(uint32_t lba, uint8_t* out);
    bool ReadOneUser(uint32_t lba, uint8_t* out);
    bool ReadFile(uint64_t offset, uint8_t* out, size_t len);
    bool ParseCue(const QString& path, QString* error);
    void FindIsoSessions();

    QString m_path;
    int m_fd = -1;
    uint64_t m_fileSize = 0;
    uint8_t m_family = 1;
    bool m_rewritable = false;
    bool m_tocBroken = false;
    uint64_t m_reads = 0;
    uint16_t m_profile = 0;
    std::vector<uint16_t> m_profiles;
    bool m_profileSet = false;
    uint8_t m_readBits = 0x3B, m_writeBits = 0;
    std::vector<Track> m_tracks;
    std::set<uint32_t> m_bad;
};

// A medium in memory: one data track of 2048-byte sectors, or (raw) of
// 2352-byte raw sectors as they would come from READ CD. For tests and
// fuzzing; failing sectors can be named.
class MemoryDisc final : public DiscMedium {
public:
    MemoryDisc(std::vector<uint8_t> bytes, bool raw = false) : m_bytes(std::move(bytes)), m_raw(raw) {}
    uint8_t Family() const override { return 1; }
    uint64_t SectorCount() const override { return m_bytes.size() / (m_raw ? kRawSector : 2048); }
    bool ReadToc(std::vector<TocTrack>* tracks, uint32_t* leadOut) override;
    bool ReadRaw(uint32_t lba, uint32_t count, uint8_t* out) override;
    bool ReadUser(uint32_t lba, uint32_t count, uint8_t* out) override;
    QString Name() const override { return QStringLiteral("memory"); }
    // Like the image stand-in, a disc whose sector 15 holds a session-history
    // record plays a DVD+RW; other discs leave the configuration unanswered.
    bool ReadConfiguration(uint16_t* current, std::vector<uint16_t>* listed) override;
    std::set<uint32_t> unreadable;

private:
    std::vector<uint8_t> m_bytes;
    bool m_raw;
};

// A drive node (/dev/sr0): SG_IO, read-only. Null with an error when the
// node cannot be opened.
std::unique_ptr<DiscMedium> OpenOpticalDrive(const QString& node, QString* error);
// A drive node or an image file by its path.
std::unique_ptr<DiscMedium> OpenDiscMedium(const QString& path, QString* error);

// Minute/second/frame of a sector (150 frames of lead-in).
void SectorToMsf(uint32_t lba, uint8_t* m, uint8_t* s, uint8_t* f);

} // namespace optical
