/*
 * Gives access to optical media: sectors as raw or user data, a track table, and the facts that
 * identify the medium. An image file or cue sheet, a byte array in memory and a real drive driven
 * by SCSI commands each answer these calls in their own way. OpenDiscMedium picks between image
 * and drive from the kind of path. An image gets its track list while it is opened, and its later
 * sector reads go through that list to a file offset. A drive is asked for its identity, family
 * and capacity once, on construction.
 */
#include "recovery/fs/optical/DiscMedium.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <scsi/sg.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace optical {

// Upper bound in bytes for one sector in a read mode, for sizing buffers. It is a bound and not
// the actual size: a mode 2 read may deliver 2048 bytes although 2324 are allowed for here.
size_t MaxDeliveredSize(uint8_t readMode)
{
    switch (readMode) {
    case kModeRaw: return kRawSector;
    case kMode1: return 2048;
    default: return kForm2Sector;  // modes 2 and 60 may meet a Form 2 sector
    }
}

// Disc time counts 75 frames a second and starts two seconds (150 frames) before sector 0. Sector
// 0 is therefore 00:02:00, and sector 16 gives 166 frames, which is 00:02:16. Minutes stop at 255,
// because larger media would not fit the byte.
void SectorToMsf(uint32_t lba, uint8_t* m, uint8_t* s, uint8_t* f)
{
    const uint32_t frames = lba + 150;
    *m = uint8_t(std::min<uint32_t>(frames / (75 * 60), 255));
    *s = uint8_t(frames / 75 % 60);
    *f = uint8_t(frames % 75);
}

namespace {

// Two decimal digits in one byte, as a raw sector header stores its address: 59 becomes 0x59.
uint8_t ToBcd(uint8_t v) { return uint8_t((v / 10) << 4 | (v % 10)); }

// A raw Mode 1 sector around 2048 bytes of user data (EDC and ECC zero).
void MakeRawMode1(uint32_t lba, const uint8_t* user, uint8_t* out)
{
    memset(out, 0, kRawSector);
    // The sync pattern is a zero byte, ten 0xFF bytes and another zero byte; the zeros at both
    // ends come from the memset above.
    memset(out + 1, 0xFF, 10);
    uint8_t m, s, f;
    SectorToMsf(lba, &m, &s, &f);
    out[12] = ToBcd(m);
    out[13] = ToBcd(s);
    out[14] = ToBcd(f);
    // The mode byte. Readers of raw sectors look at it to find where the user data starts, which
    // is offset 16 for mode 1.
    out[15] = 1;
    memcpy(out + 16, user, 2048);
}

// Type 1 in front of the "CD001" signature is a primary descriptor. Supplementary and boot
// descriptors carry the same signature and are turned down by the type byte.
bool IsoDescriptorAt(const uint8_t* s) { return memcmp(s + 1, "CD001", 5) == 0 && s[0] == 1; }

// Root directory extent of a primary descriptor.
uint32_t Le32Root(const uint8_t* s)
{
    // The root directory record sits at byte 156 of the descriptor, and its extent follows two
    // bytes in, stored little-endian first.
    return uint32_t(s[158]) | uint32_t(s[159]) << 8 | uint32_t(s[160]) << 16 | uint32_t(s[161]) << 24;
}

} // namespace

ImageDisc::~ImageDisc()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// Opens an image and builds its track list, from the cue sheet or by searching for sessions. On
// failure it returns null with the reason in error, when error is given; the destructor closes a
// descriptor that was already opened.
std::unique_ptr<ImageDisc> ImageDisc::Open(const QString& path, QString* error)
{
    std::unique_ptr<ImageDisc> disc(new ImageDisc);
    disc->m_path = path;
    if (path.endsWith(QLatin1String(".cue"), Qt::CaseInsensitive)) {
        if (!disc->ParseCue(path, error))
            return nullptr;
        return disc;
    }
    disc->m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (disc->m_fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return nullptr;
    }
    struct stat st {};
    fstat(disc->m_fd, &st);
    disc->m_fileSize = uint64_t(st.st_size);
    // Beyond the size of a CD (900 MiB) the image stands for a DVD.
    disc->m_family = disc->m_fileSize > 900ull * 1024 * 1024 ? 2 : 1;
    uint8_t history[2048];
    // The read must succeed before the bytes are looked at, since history is not initialised. A
    // match puts even a small image in family 2, and raw reads are then refused, because
    // ReadOneRaw serves family 1 only.
    if (disc->ReadFile(15 * 2048, history, sizeof history) && history[3] == 'M' && history[4] == 'S') {
        disc->m_family = 2;
        disc->m_rewritable = true;
    }
    disc->FindIsoSessions();
    return disc;
}

// Makes one data track per ISO session found in a plain 2048-byte image. The tracks are numbered
// from 1, and each is given a session number equal to its track number.
void ImageDisc::FindIsoSessions()
{
    const uint32_t sectors = uint32_t(std::min<uint64_t>(m_fileSize / 2048, 0xFFFFFFFFu));
    // Session starts: every 16-sector boundary whose sector + 16 holds a
    // primary descriptor. Sector 0 always starts one.
    struct Found { uint32_t start; uint32_t root; };
    std::vector<Found> starts;
    uint8_t buf[2048];
    // s + 17 <= sectors guarantees that the descriptor sector s + 16 lies inside the image. The
    // 64-bit counter cannot wrap near the 32-bit limit. The search ends at 99 starts, the highest
    // track number a disc can have.
    for (uint64_t s = 0; s + 17 <= sectors && starts.size() < 99; s += 16) {
        if (!ReadFile((s + 16) * 2048, buf, sizeof buf) || !IsoDescriptorAt(buf))
            continue;
        const uint32_t root = Le32Root(buf);
        // The root must lie after the session's descriptors.
        if (s != 0 && root <= s + 16)
            continue;
        starts.push_back({uint32_t(s), root});
    }
    // Multi-session writers repeat the newest session's descriptors at the
    // start of the image: that copy is no session of its own.
    if (starts.size() > 1) {
        // The copy is known by its root extent. With starts 0 (root 5020) and 5000 (root 5020),
        // the entry at 0 is dropped and the session at 5000 stays. The break matters, as erasing
        // shifts the vector being walked.
        for (size_t i = 1; i < starts.size(); ++i)
            if (starts[i].root == starts[0].root) {
                starts.erase(starts.begin());
                break;
            }
    }
    // An image without any primary descriptor still gets one track over its whole length, so that
    // its sectors can be read by number.
    if (starts.empty())
        starts.push_back({0, 0});
    for (size_t i = 0; i < starts.size(); ++i) {
        Track t;
        t.toc.number = uint8_t(i + 1);
        t.toc.session = uint8_t(i + 1);
        t.toc.start = starts[i].start;
        // A session runs up to the start of the next one, and the last one to the end of the
        // image.
        const uint32_t end = i + 1 < starts.size() ? starts[i + 1].start : sectors;
        t.toc.length = end > t.toc.start ? end - t.toc.start : 0;
        t.kind = 1;
        t.bytesPerSector = 2048;
        t.fileOffset = uint64_t(t.toc.start) * 2048;
        m_tracks.push_back(t);
    }
}

// Reads the sheet in two passes: the lines give each track its type and start, then the loop over
// the tracks derives lengths and file offsets, which need the following track's start. Unknown
// keywords are skipped, while an unknown track type fails the whole sheet.
bool ImageDisc::ParseCue(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    QString binPath;
    uint8_t session = 1;
    const QRegularExpression msf(QStringLiteral("^(\\d+):(\\d+):(\\d+)$"));
    QTextStream in(&f);
    int lines = 0;
    while (!in.atEnd() && ++lines < 10000) {
        const QString line = in.readLine().trimmed();
        const QStringList w = line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (w.isEmpty())
            continue;
        const QString key = w.at(0).toUpper();
        if (key == QLatin1String("FILE")) {
            if (!binPath.isEmpty()) {
                if (error)
                    *error = QStringLiteral("cue sheets with more than one FILE are not read");
                return false;
            }
            // The name is taken from the whole line between the first and last quote, because the
            // words in w are split at blanks and would cut a name containing spaces. A relative
            // name is resolved against the folder of the cue sheet.
            const int q1 = line.indexOf(QLatin1Char('"')), q2 = line.lastIndexOf(QLatin1Char('"'));
            QString name = (q1 >= 0 && q2 > q1) ? line.mid(q1 + 1, q2 - q1 - 1) : w.value(1);
            binPath = QFileInfo(name).isAbsolute() ? name : QFileInfo(path).absolutePath() + QLatin1Char('/') + name;
        } else if (key == QLatin1String("REM") && w.value(1).toUpper() == QLatin1String("SESSION")) {
            // Holds for all TRACK lines that follow, until the next such remark. A missing or
            // unreadable number becomes 0 in toInt and is raised to 1.
            session = uint8_t(std::max(1, std::min(99, w.value(2).toInt())));
        } else if (key == QLatin1String("TRACK")) {
            Track t;
            t.toc.number = uint8_t(std::max(1, std::min(99, w.value(1).toInt())));
            t.toc.session = session;
            const QString type = w.value(2).toUpper();
            if (type == QLatin1String("AUDIO")) {
                t.kind = 0;
                t.toc.audio = true;
                t.bytesPerSector = 2352;
            } else if (type == QLatin1String("MODE1/2048")) {
                t.kind = 1;
                t.bytesPerSector = 2048;
            } else if (type == QLatin1String("MODE1/2352")) {
                t.kind = 1;
                t.bytesPerSector = 2352;
            } else if (type == QLatin1String("MODE2/2352")) {
                t.kind = 2;
                t.bytesPerSector = 2352;
            } else {
                if (error)
                    *error = QStringLiteral("track type %1 is not read").arg(type);
                return false;
            }
            // Marks a start not known yet. A track that still has it after the last line had no
            // valid INDEX 01 and is refused below.
            t.toc.start = 0xFFFFFFFFu;
            m_tracks.push_back(t);
        } else if (key == QLatin1String("INDEX") && !m_tracks.empty() && w.value(1).toInt() == 1) {
            const auto m = msf.match(w.value(2));
            if (!m.hasMatch())
                continue;
            // Minutes, seconds and frames to a sector number: 02:10:30 is (2 * 60 + 10) * 75 + 30
            // = 9780. The 150 frames of disc time are not subtracted, as cue times count from the
            // start of the file.
            const uint32_t frames = uint32_t((m.captured(1).toUInt() * 60 + m.captured(2).toUInt()) * 75 + m.captured(3).toUInt());
            m_tracks.back().toc.start = frames;
        }
    }
    if (binPath.isEmpty() || m_tracks.empty()) {
        if (error)
            *error = QStringLiteral("the cue sheet names no file or no track");
        return false;
    }
    m_fd = ::open(QFile::encodeName(binPath).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(binPath, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    struct stat st {};
    fstat(m_fd, &st);
    m_fileSize = uint64_t(st.st_size);
    // One file: a track's sectors follow the earlier tracks' in the file.
    uint64_t offset = 0;
    uint32_t prevStart = 0;
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        Track& t = m_tracks[i];
        // Starts must not go backwards, otherwise the unsigned length computed for the previous
        // track would wrap to a huge value.
        if (t.toc.start == 0xFFFFFFFFu || t.toc.start < prevStart) {
            if (error)
                *error = QStringLiteral("track %1 has no usable INDEX 01").arg(t.toc.number);
            return false;
        }
        if (i > 0) {
            Track& p = m_tracks[i - 1];
            p.toc.length = t.toc.start - p.toc.start;
            // Offsets are added up track by track because sector sizes may differ. If track 1
            // starts at 0 with 2352-byte sectors and track 2 at sector 9780, track 2 begins at
            // byte 23,002,560.
            offset = p.fileOffset + uint64_t(p.toc.length) * p.bytesPerSector;
        }
        t.fileOffset = offset;
        prevStart = t.toc.start;
    }
    Track& last = m_tracks.back();
    // The last track has no successor, so its length comes from what is left of the file. An
    // incomplete sector at the end is not counted, and a file that ends before the track gives
    // length 0.
    last.toc.length = m_fileSize > last.fileOffset ? uint32_t((m_fileSize - last.fileOffset) / last.bytesPerSector) : 0;
    return true;
}

// The end of the last track, counted from sector 0 and not as the sum of the track lengths.
uint64_t ImageDisc::SectorCount() const
{
    if (m_tracks.empty())
        return 0;
    return uint64_t(m_tracks.back().toc.start) + m_tracks.back().toc.length;
}

// False leaves both outputs untouched. The lead-out is the sector right behind the last track.
bool ImageDisc::ReadToc(std::vector<TocTrack>* tracks, uint32_t* leadOut)
{
    if (m_tocBroken || m_tracks.empty())
        return false;
    tracks->clear();
    for (const Track& t : m_tracks)
        tracks->push_back(t.toc);
    *leadOut = uint32_t(SectorCount());
    return true;
}

const ImageDisc::Track* ImageDisc::TrackOf(uint32_t lba) const
{
    for (const Track& t : m_tracks)
        if (lba >= t.toc.start && lba - t.toc.start < t.toc.length)
            return &t;
    return nullptr;
}

// Reads exactly len bytes or fails. pread may return less than asked or be interrupted, hence the
// loop; reaching the end of the file early is a failure, and out may then be partly filled.
bool ImageDisc::ReadFile(uint64_t offset, uint8_t* out, size_t len)
{
    size_t done = 0;
    while (done < len) {
        const ssize_t n = ::pread(m_fd, out + done, len - done, off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// Delivers 2352 bytes. Tracks stored with 2352-byte sectors are copied as they are, while for
// 2048-byte tracks the frame around the user data is built here. Sectors listed in m_bad fail on
// purpose, as if damaged.
bool ImageDisc::ReadOneRaw(uint32_t lba, uint8_t* out)
{
    const Track* t = TrackOf(lba);
    if (!t || m_bad.count(lba) || m_family != 1)
        return false;
    const uint64_t at = t->fileOffset + uint64_t(lba - t->toc.start) * t->bytesPerSector;
    if (t->bytesPerSector == kRawSector)
        return ReadFile(at, out, kRawSector);
    uint8_t user[2048];
    if (!ReadFile(at, user, sizeof user))
        return false;
    MakeRawMode1(lba, user, out);
    return true;
}

// Delivers the 2048 bytes of user data of a sector. Audio tracks have none and fail; a 2352-byte
// sector is judged by its own header, not by the type the cue sheet gives the track.
bool ImageDisc::ReadOneUser(uint32_t lba, uint8_t* out)
{
    const Track* t = TrackOf(lba);
    if (!t || m_bad.count(lba) || t->kind == 0)
        return false;
    const uint64_t at = t->fileOffset + uint64_t(lba - t->toc.start) * t->bytesPerSector;
    if (t->bytesPerSector == 2048)
        return ReadFile(at, out, 2048);
    uint8_t raw[kRawSector];
    if (!ReadFile(at, raw, sizeof raw))
        return false;
    // Byte 15 is the sector mode and byte 18 the submode in the subheader, whose bit 0x20 marks
    // Form 2.
    if (raw[15] == 2 && (raw[18] & 0x20))
        return false;  // Form 2: no 2048-byte user data
    // Mode 2 has an 8-byte subheader behind the 16-byte header, so its data starts at 24 instead
    // of 16.
    memcpy(out, raw + (raw[15] == 2 ? 24 : 16), 2048);
    return true;
}

// Stops at the first sector that fails. The sectors before it are already in out, but the result
// does not say how many. m_reads counts the attempts, the failed one included.
bool ImageDisc::ReadRaw(uint32_t lba, uint32_t count, uint8_t* out)
{
    for (uint32_t i = 0; i < count; ++i) {
        ++m_reads;
        if (!ReadOneRaw(lba + i, out + size_t(i) * kRawSector))
            return false;
    }
    return true;
}

bool ImageDisc::ReadUser(uint32_t lba, uint32_t count, uint8_t* out)
{
    for (uint32_t i = 0; i < count; ++i) {
        ++m_reads;
        if (!ReadOneUser(lba + i, out + size_t(i) * 2048))
            return false;
    }
    return true;
}

// ---- in memory ----

bool ImageDisc::ReadConfiguration(uint16_t* current, std::vector<uint16_t>* listed)
{
    // A profile list that was set replaces the answer derived from the family, and an empty one
    // makes the call fail like a drive that does not answer. Otherwise a single profile follows
    // from the family and the rewritable flag.
    if (m_profileSet) {
        if (m_profiles.empty())
            return false;
        *current = m_profile;
        *listed = m_profiles;
        return true;
    }
    *current = m_family == 3 ? 0x40 : (m_family == 2 ? (m_rewritable ? 0x1A : 0x10) : 0x08);
    *listed = {*current};
    return true;
}

bool ImageDisc::ReadCapabilities(uint8_t* readBits, uint8_t* writeBits)
{
    *readBits = m_readBits;
    *writeBits = m_writeBits;
    return true;
}

// The bytes in memory are presented as one track that covers everything; an empty disc has no
// table and returns false.
bool MemoryDisc::ReadToc(std::vector<TocTrack>* tracks, uint32_t* leadOut)
{
    if (SectorCount() == 0)
        return false;
    TocTrack t;
    t.number = 1;
    t.length = uint32_t(std::min<uint64_t>(SectorCount(), 0xFFFFFFFFu));
    tracks->assign(1, t);
    *leadOut = t.length;
    return true;
}

bool MemoryDisc::ReadConfiguration(uint16_t* current, std::vector<uint16_t>* listed)
{
    uint8_t s15[2048];
    // The order of the tests matters: the size check makes sure that sector 15 exists, and s15 is
    // filled only once ReadUser has succeeded.
    if (m_raw || SectorCount() < 16 || !ReadUser(15, 1, s15) || s15[3] != 'M' || s15[4] != 'S')
        return false;
    *current = 0x1A;
    *listed = {0x1A};
    return true;
}

bool MemoryDisc::ReadRaw(uint32_t lba, uint32_t count, uint8_t* out)
{
    for (uint32_t i = 0; i < count; ++i) {
        // The sum is taken in 64 bits, so a range past the highest 32-bit sector fails here
        // instead of wrapping round to the start of the disc.
        const uint64_t s = uint64_t(lba) + i;
        if (s >= SectorCount() || unreadable.count(uint32_t(s)))
            return false;
        if (m_raw)
            memcpy(out + size_t(i) * kRawSector, m_bytes.data() + s * kRawSector, kRawSector);
        else
            MakeRawMode1(uint32_t(s), m_bytes.data() + s * 2048, out + size_t(i) * kRawSector);
    }
    return true;
}

bool MemoryDisc::ReadUser(uint32_t lba, uint32_t count, uint8_t* out)
{
    for (uint32_t i = 0; i < count; ++i) {
        const uint64_t s = uint64_t(lba) + i;
        if (s >= SectorCount() || unreadable.count(uint32_t(s)))
            return false;
        if (!m_raw) {
            memcpy(out + size_t(i) * 2048, m_bytes.data() + s * 2048, 2048);
            continue;
        }
        // The same choice as for 2352-byte sectors of an image file: Form 2 fails, and the data
        // offset follows the mode byte.
        const uint8_t* raw = m_bytes.data() + s * kRawSector;
        if (raw[15] == 2 && (raw[18] & 0x20))
            return false;
        memcpy(out + size_t(i) * 2048, raw + (raw[15] == 2 ? 24 : 16), 2048);
    }
    return true;
}

// ---- a drive through SG_IO ----
namespace {

// Owns the descriptor it is given and closes it in the destructor. Identify runs in the
// constructor body, after the default values of the members are set, so whatever the drive does
// not answer keeps its default.
class SgDrive final : public DiscMedium {
public:
    SgDrive(int fd, QString node) : m_fd(fd), m_node(std::move(node)) { Identify(); }
    ~SgDrive() override { ::close(m_fd); }
    uint8_t Family() const override { return m_family; }
    uint64_t SectorCount() const override { return m_sectors; }
    QString Name() const override { return m_node; }
    QString Vendor() const override { return m_vendor; }
    QString Product() const override { return m_product; }
    QString Revision() const override { return m_revision; }

    bool ReadToc(std::vector<TocTrack>* tracks, uint32_t* leadOut) override
    {
        // Full TOC (format 2): one descriptor per point and session.
        uint8_t buf[4 + 11 * 300] = {};
        uint8_t cdb[10] = {0x43, 0x02, 0x02, 0, 0, 0, 1, uint8_t(sizeof buf >> 8), uint8_t(sizeof buf & 0xFF), 0};
        if (!Command(cdb, sizeof cdb, buf, sizeof buf))
            return false;
        // The length field does not count its own two bytes. A value of 46 gives 48 bytes: the
        // 4-byte header and four descriptors of 11. The bound keeps the loop inside buf whatever
        // the drive reports.
        const size_t len = std::min<size_t>(sizeof buf, size_t(buf[0] << 8 | buf[1]) + 2);
        tracks->clear();
        uint32_t lastLeadOut = 0;
        for (size_t off = 4; off + 11 <= len; off += 11) {
            const uint8_t* d = buf + off;
            const uint8_t point = d[3];
            const uint32_t lba = uint32_t((d[8] * 60 + d[9]) * 75 + d[10]);
            // The address arrives as disc time, so the 150 frames before sector 0 come off:
            // 00:02:16 is 166 frames and becomes sector 16. Earlier times are held at 0 rather
            // than wrapping.
            const uint32_t sector = lba >= 150 ? lba - 150 : 0;
            if (point >= 1 && point <= 99) {
                TocTrack t;
                t.number = point;
                t.session = d[0];
                // Bit 0x04 of the control field is set for data tracks, so audio is its absence.
                t.audio = !(d[1] & 0x04);
                t.start = sector;
                tracks->push_back(t);
            } else if (point == 0xA2) {
                lastLeadOut = sector;
                for (TocTrack& t : *tracks)
                    if (t.session == d[0] && t.length == 0)
                        t.length = 0xFFFFFFFFu;  // set below
            }
        }
        // Each length is the distance to the next track's start, so the tracks must be in order
        // before the loop below. The last track ends at the lead-out reported last.
        std::sort(tracks->begin(), tracks->end(), [](const TocTrack& a, const TocTrack& b) { return a.number < b.number; });
        for (size_t i = 0; i < tracks->size(); ++i) {
            const uint32_t end = i + 1 < tracks->size() ? (*tracks)[i + 1].start : lastLeadOut;
            (*tracks)[i].length = end > (*tracks)[i].start ? end - (*tracks)[i].start : 0;
        }
        *leadOut = lastLeadOut;
        return !tracks->empty();
    }

    bool ReadRaw(uint32_t lba, uint32_t count, uint8_t* out) override
    {
        // READ CD for any sector type. 0xF8 asks for sync, headers, user data and error correction
        // bytes, which together make the full 2352 bytes per sector.
        uint8_t cdb[12] = {0xBE, 0, uint8_t(lba >> 24), uint8_t(lba >> 16), uint8_t(lba >> 8), uint8_t(lba),
                           uint8_t(count >> 16), uint8_t(count >> 8), uint8_t(count), 0xF8, 0, 0};
        return Command(cdb, sizeof cdb, out, size_t(count) * kRawSector);
    }

    bool ReadUser(uint32_t lba, uint32_t count, uint8_t* out) override
    {
        // READ(10) carries the count in two bytes, so one call can ask for 65535 sectors at most.
        uint8_t cdb[10] = {0x28, 0, uint8_t(lba >> 24), uint8_t(lba >> 16), uint8_t(lba >> 8), uint8_t(lba),
                           0, uint8_t(count >> 8), uint8_t(count), 0};
        if (Command(cdb, sizeof cdb, out, size_t(count) * 2048))
            return true;
        // An ordinary read of the node serves drives that refuse the command.
        const ssize_t want = ssize_t(count) * 2048;
        return ::pread(m_fd, out, size_t(want), off_t(uint64_t(lba) * 2048)) == want;
    }

    bool ReadConfiguration(uint16_t* current, std::vector<uint16_t>* listed) override
    {
        // Every feature from the profile list on (RT 0); the list is the
        // first feature's descriptors, four bytes each.
        uint8_t buf[2048] = {};
        const uint8_t cdb[10] = {0x46, 0, 0, 0, 0, 0, 0, uint8_t(sizeof buf >> 8), uint8_t(sizeof buf & 0xFF), 0};
        if (!Command(cdb, sizeof cdb, buf, sizeof buf))
            return false;
        *current = uint16_t(buf[6] << 8 | buf[7]);
        listed->clear();
        if (buf[8] != 0 || buf[9] != 0)
            return true;  // the first feature is not the profile list
        const size_t length = std::min<size_t>(buf[11], sizeof buf - 12);
        for (size_t off = 12; off + 4 <= 12 + length; off += 4)
            listed->push_back(uint16_t(buf[off] << 8 | buf[off + 1]));
        return true;
    }

    bool ReadCapabilities(uint8_t* readBits, uint8_t* writeBits) override
    {
        // MODE SENSE(6) of page 0x2A without block descriptors.
        uint8_t buf[192] = {};
        const uint8_t cdb[6] = {0x1A, 0x08, 0x2A, 0, sizeof buf, 0};
        // The mode header takes 4 bytes, so the page starts at buf[4]. The mask removes the upper
        // flag bits from the page code; a drive that returned some other page is treated as not
        // answering.
        if (!Command(cdb, sizeof cdb, buf, sizeof buf) || (buf[4] & 0x3F) != 0x2A)
            return false;
        *readBits = buf[4 + 2];
        *writeBits = buf[4 + 3];
        return true;
    }

private:
    // Sends one command that reads data from the drive and waits for it to finish. It succeeds
    // only if the ioctl and all three status fields do; the sense data is collected but not
    // evaluated, so callers learn only that it failed.
    bool Command(const uint8_t* cdb, size_t cdbLen, uint8_t* data, size_t dataLen)
    {
        uint8_t sense[32] = {};
        sg_io_hdr_t io {};
        io.interface_id = 'S';
        io.cmd_len = uint8_t(cdbLen);
        // The sg interface takes a non-const pointer although the command bytes are only read.
        io.cmdp = const_cast<uint8_t*>(cdb);
        io.dxfer_direction = SG_DXFER_FROM_DEV;
        io.dxferp = data;
        io.dxfer_len = unsigned(dataLen);
        io.sbp = sense;
        io.mx_sb_len = sizeof sense;
        io.timeout = kCommandTimeoutSeconds * 1000;
        if (ioctl(m_fd, SG_IO, &io) < 0)
            return false;
        return io.status == 0 && io.host_status == 0 && io.driver_status == 0;
    }

    // Three independent queries: names, family and capacity. A failing one does not stop the
    // others, so a drive without a disc can still have its vendor and product names.
    void Identify()
    {
        uint8_t inq[96] = {};
        const uint8_t cdbInq[6] = {0x12, 0, 0, 0, sizeof inq, 0};
        if (Command(cdbInq, sizeof cdbInq, inq, sizeof inq)) {
            m_vendor = QString::fromLatin1(reinterpret_cast<char*>(inq + 8), 8).trimmed();
            m_product = QString::fromLatin1(reinterpret_cast<char*>(inq + 16), 16).trimmed();
            m_revision = QString::fromLatin1(reinterpret_cast<char*>(inq + 32), 4).trimmed();
        }
        uint8_t conf[8] = {};
        const uint8_t cdbConf[10] = {0x46, 0x02, 0, 0, 0, 0, 0, 0, sizeof conf, 0};
        if (Command(cdbConf, sizeof cdbConf, conf, sizeof conf)) {
            const unsigned profile = unsigned(conf[6] << 8 | conf[7]);
            // Profiles 0x40 to 0x4F give family 3, 0x10 to 0x3F family 2 and all others family 1;
            // 0x1A, for example, gives 2.
            m_family = profile >= 0x40 && profile < 0x50 ? 3 : (profile >= 0x10 && profile < 0x40 ? 2 : 1);
        }
        uint8_t cap[8] = {};
        const uint8_t cdbCap[10] = {0x25, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        if (Command(cdbCap, sizeof cdbCap, cap, sizeof cap))
            m_sectors = uint64_t(Be32u(cap)) + 1;
    }
    static uint32_t Be32u(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

    int m_fd;
    QString m_node;
    uint8_t m_family = 1;
    uint64_t m_sectors = 0;
    QString m_vendor, m_product, m_revision;
};

} // namespace

std::unique_ptr<DiscMedium> OpenOpticalDrive(const QString& node, QString* error)
{
    // O_NONBLOCK lets the open succeed on a drive with no disc in it, which would otherwise be
    // refused.
    const int fd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = QString::fromLocal8Bit(strerror(errno));
        return nullptr;
    }
    return std::unique_ptr<DiscMedium>(new SgDrive(fd, node));
}

std::unique_ptr<DiscMedium> OpenDiscMedium(const QString& path, QString* error)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a drive node counts as the drive. If stat fails,
    // the path goes on to ImageDisc::Open, whose own open then reports the reason.
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISBLK(st.st_mode))
        return OpenOpticalDrive(path, error);
    return ImageDisc::Open(path, error);
}

} // namespace optical
