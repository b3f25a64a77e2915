#include "recovery/fs/optical/CCDInfo.h"

#include "recovery/fs/optical/IsoOnDisc.h"
#include "recovery/fs/optical/UdfOnDisc.h"

#include "recovery/app/GlobalApp.h"

#include <QDir>
#include <QMutex>
#include <algorithm>
#include <cstring>

using namespace optical;

namespace {

QMutex& StandInMutex()
{
    static QMutex mutex;
    return mutex;
}

QStringList& StandInImages()
{
    static QStringList images;
    return images;
}

} // namespace

CCDInfo::CCDInfo() = default;
CCDInfo::~CCDInfo() = default;

void CCDInfo::ClearDriveList()
{
    m_chosen = nullptr;
    m_drives.clear();
    m_driveCounter = 0;
}

void CCDInfo::EnumerateOpticalDrives()
{
    const QStringList names = QDir(QStringLiteral("/sys/class/block")).entryList({QStringLiteral("sr*")}, QDir::AllEntries | QDir::System, QDir::Name);
    for (const QString& n : names) {
        const QString node = QStringLiteral("/dev/") + n;
        QString error;
        std::unique_ptr<DiscMedium> medium = OpenOpticalDrive(node, &error);
        if (!medium) {
            auto rec = std::make_unique<OpticalDriveRecord>();
            rec->driveIndex = m_driveCounter++;
            rec->sourcePath = node;
            rec->noReadableMedium = true;
            m_drives.push_back(std::move(rec));
            continue;
        }
        AddMedium(*medium, node);
    }
    QStringList images;
    {
        QMutexLocker lock(&StandInMutex());
        images = StandInImages();
    }
    const QByteArray env = qgetenv("AMBERGLEAM_OPTICAL_IMAGES");
    if (!env.isEmpty())
        images += QString::fromLocal8Bit(env).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& path : images) {
        QString error;
        std::unique_ptr<ImageDisc> disc = ImageDisc::Open(path, &error);
        if (!disc)
            continue;
        OpticalDriveRecord* rec = AddMedium(*disc, path);
        rec->deviceType = rec->discFamily == 1 ? QStringLiteral("CD-ROM") : QStringLiteral("DVD");
    }
}

void CCDInfo::SetStandInImages(const QStringList& paths)
{
    QMutexLocker lock(&StandInMutex());
    StandInImages() = paths;
}

OpticalDriveRecord* CCDInfo::AddMedium(DiscMedium& medium, const QString& sourcePath)
{
    auto rec = std::make_unique<OpticalDriveRecord>();
    rec->driveIndex = m_driveCounter++;
    rec->sourcePath = sourcePath;
    rec->vendor = medium.Vendor();
    rec->product = medium.Product();
    rec->revision = medium.Revision();
    uint8_t readBits = 0, writeBits = 0;
    if (medium.ReadCapabilities(&readBits, &writeBits))
        ApplyCapabilitiesPage(rec.get(), readBits, writeBits);
    ReadMediumLayout(medium, rec.get());
    m_drives.push_back(std::move(rec));
    return m_drives.back().get();
}

namespace optical {

QString MediaTypeOfProfile(uint16_t profile)
{
    switch (profile) {
    case 0x08: return QStringLiteral("CD-ROM");
    case 0x09: return QStringLiteral("CD-R");
    case 0x0A: return QStringLiteral("CD-RW");
    case 0x10: return QStringLiteral("DVD-ROM");
    case 0x11: return QStringLiteral("DVD-R");
    case 0x12: return QStringLiteral("DVD-RAM");
    case 0x13: return QStringLiteral("DVD-RW");
    case 0x14: return QStringLiteral("DVD RW");
    case 0x15: return QStringLiteral("DVD-R DL");
    case 0x16: return QStringLiteral("DVD-R LJ");
    case 0x1A: return QStringLiteral("DVD+RW");
    case 0x1B: return QStringLiteral("DVD+R");
    case 0x2A: return QStringLiteral("DVD+RW DL");
    case 0x2B: return QStringLiteral("DVD+R DL");
    case 0x40:
    case 0x41:
    case 0x42: return QStringLiteral("BD-R");
    case 0x43: return QStringLiteral("BD-RE");
    case 0x50: return QStringLiteral("HD DVD-ROM");
    case 0x51: return QStringLiteral("HD DVD-R");
    case 0x52: return QStringLiteral("HD DVD-RAM");
    case 0x53: return QStringLiteral("HD DVD-RW");
    case 0x58: return QStringLiteral("HD DVD-R DL");
    case 0x5A: return QStringLiteral("HD DVD-RW DL");
    default: return QString();
    }
}

void ApplyCapabilitiesPage(OpticalDriveRecord* rec, uint8_t r, uint8_t w)
{
    auto set = [](uint32_t* flags, uint32_t flag, bool on) { *flags = on ? (*flags | flag) : (*flags & ~flag); };
    if (r & 0x03) {
        set(&rec->readCapabilities, kMediaCdR, r & 0x01);
        set(&rec->readCapabilities, kMediaCdRw, r & 0x02);
    }
    if (w & 0x03) {
        set(&rec->writeCapabilities, kMediaCdR, w & 0x01);
        set(&rec->writeCapabilities, kMediaCdRw, w & 0x02);
    }
    if (r & 0x38) {
        set(&rec->readCapabilities, kMediaDvdRom, r & 0x08);
        set(&rec->readCapabilities, kMediaDvdMinusR, r & 0x10);
        set(&rec->readCapabilities, kMediaDvdRam, r & 0x20);
        for (uint32_t f : {kMediaDvdMinusRw, kMediaDvdPlusR, kMediaDvdPlusRw})
            set(&rec->readCapabilities, f, r & 0x10);
    }
    if (w & 0x30) {
        set(&rec->writeCapabilities, kMediaDvdMinusR, w & 0x10);
        set(&rec->writeCapabilities, kMediaDvdRam, w & 0x20);
        for (uint32_t f : {kMediaDvdMinusRw, kMediaDvdPlusR, kMediaDvdPlusRw})
            set(&rec->writeCapabilities, f, w & 0x10);
    }
}

void ApplyListedProfiles(OpticalDriveRecord* rec, const std::vector<uint16_t>& profiles)
{
    const bool writes = rec->writeCapabilities & kMediaDvdRam;
    for (uint16_t p : profiles) {
        uint32_t flag = 0;
        switch (p) {
        case 0x13: flag = kMediaDvdMinusRw; break;
        case 0x15: flag = kMediaDvdMinusRDl; break;
        case 0x1A: flag = kMediaDvdPlusRw; break;
        case 0x1B: flag = kMediaDvdPlusR; break;
        case 0x2B: flag = kMediaDvdPlusRDl; break;
        default: break;
        }
        rec->readCapabilities |= flag;
        if (writes)
            rec->writeCapabilities |= flag;
    }
}

uint8_t SectorModeOf(DiscMedium& medium, uint32_t lba)
{
    if (medium.Family() != 1)
        return kMode1;
    uint8_t raw[kRawSector];
    if (!medium.ReadRaw(lba, 1, raw))
        return kModeUnknown;
    switch (raw[15]) {
    case 0: return kModeRaw;
    case 2: return (raw[18] & 0x20) ? kMode2Form2 : kMode2Form1;
    default: return kMode1;
    }
}

bool DetectHfsInSession(const uint8_t* b, size_t len, DiscSessionRecord* session)
{
    if (len >= 1024 && b[512] == 'P' && b[513] == 'M') {
        // Every entry of the map (blocks 1 to its entry count) that lies in
        // the bytes read: the first of type Apple_HFS is the volume.
        const uint32_t entries = std::min<uint32_t>(Be32(b + 512 + 4), 63);
        for (uint32_t i = 1; i <= entries && (i + 1) * 512 <= len; ++i) {
            const uint8_t* e = b + i * 512;
            if (e[0] != 'P' || e[1] != 'M')
                break;
            if (memcmp(e + 48, "Apple_HFS", 9) == 0 && (e[57] == 0 || e[57] == ' ')) {
                session->volumeLabel = QStringLiteral("HFS Disc");
                session->hfsPartitionStart = Be32(e + 8);
                session->hfsPartitionBlocks = Be32(e + 12);
                return true;
            }
        }
    }
    return len >= 2048 && DetectHfsInSession(b, session);
}

bool DetectHfsInSession(const uint8_t* b, DiscSessionRecord* session)
{
    if (b[512] == 'P' && b[513] == 'M') {
        // Entries of the partition map follow in blocks 1, 2, ...; the HFS
        // partition is commonly the second.
        const bool hfs = memcmp(b + 1024 + 48, "Apple_HFS", 9) == 0;
        session->volumeLabel = QStringLiteral("HFS Disc");
        session->hfsPartitionStart = Be32(b + 1032);
        session->hfsPartitionBlocks = Be32(b + 1036);
        return hfs;
    }
    if (b[1024] == 'B' && b[1025] == 'D') {
        const uint8_t n = std::min<uint8_t>(b[1060], 27);
        session->volumeLabel = Latin8(b + 1061, n);
        session->hfsPartitionStart = 0;
        return true;
    }
    if (b[1024] == 'H' && (b[1025] == '+' || b[1025] == 'X')) {
        session->volumeLabel = QStringLiteral("HFS Disc");
        session->hfsPartitionStart = 0;
        return true;
    }
    return false;
}

} // namespace optical

namespace {

// Boot system identifier of a bootable disc's boot record (byte 7 on): the
// upper-case words "EL TORITO" and the word for a standard, padded with
// zeros; the first zero is compared too.
constexpr uint8_t kElToritoSystemId[24] = {0x45, 0x4C, 0x20, 0x54, 0x4F, 0x52, 0x49, 0x54, 0x4F, 0x20, 0x53, 0x50,
                                           0x45, 0x43, 0x49, 0x46, 0x49, 0x43, 0x41, 0x54, 0x49, 0x4F, 0x4E, 0x00};

// len bytes of the medium from byte on; false when a sector of them
// cannot be read.
bool ReadMediumBytes(DiscMedium& medium, uint64_t byte, size_t len, uint8_t* out)
{
    const uint64_t first = byte / 2048;
    const size_t skip = size_t(byte % 2048);
    const uint64_t sectors = (skip + uint64_t(len) + 2047) / 2048;
    if (first + sectors > 0xFFFFFFFFull || sectors > 4)
        return false;
    uint8_t buf[4 * 2048];
    if (!medium.ReadUser(uint32_t(first), uint32_t(sectors), buf))
        return false;
    memcpy(out, buf + skip, len);
    return true;
}

// A UDF anchor at block 256 of the session for a block size: the volume is
// named by the primary volume descriptor that opens the main sequence it
// points to. Blocks of 2048 bytes are the disc's own sectors.
bool ReadUdfAnchor(DiscMedium& medium, DiscSessionRecord* s, uint32_t blockSize)
{
    const uint64_t startBlock = uint64_t(s->start) * 2048 / blockSize;
    const uint64_t anchorBlock = startBlock + 256;
    const uint64_t endByte = uint64_t(s->end) * 2048;
    uint8_t d[4096];
    if (anchorBlock > 0xFFFFFFFFu || (anchorBlock + 1) * blockSize > endByte ||
        !ReadMediumBytes(medium, anchorBlock * blockSize, blockSize, d) ||
        !udf::IsDescriptorAt(d, blockSize, udf::kTagAnchor, uint32_t(anchorBlock)))
        return false;
    if (blockSize == 2048)
        s->anchorSector = uint32_t(anchorBlock);
    s->udfPresent = true;
    const uint32_t main = Le32(d + 20);
    uint8_t pvd[4096];
    if (main != 0 && (uint64_t(main) + 1) * blockSize <= endByte && ReadMediumBytes(medium, uint64_t(main) * blockSize, blockSize, pvd) &&
        udf::IsDescriptorAt(pvd, blockSize, udf::kTagPrimaryVolume, main)) {
        const QString label = udf::DecodeFixedDString(pvd + 24, 32).trimmed();
        if (!label.isEmpty())
            s->volumeLabel = label;
    }
    return true;
}

} // namespace

bool CCDInfo::ReadVolumeDescriptor(DiscMedium& medium, OpticalDriveRecord* rec, DiscSessionRecord* s, uint32_t sector)
{
    uint8_t d[2048];
    if (!medium.ReadUser(sector, 1, d))
        return false;
    if (sector == 15) {
        // The session-history record; its history sector is read at once.
        if (d[3] == 'M' && d[4] == 'S') {
            rec->historySector = Le32(d + 32);
            rec->historyStart = Le32(d + 36);
            rec->historyAtStart = rec->historySector == 0 && rec->historyStart > 32;
            if (rec->historySector != 15 && rec->historySector < medium.SectorCount())
                ReadVolumeDescriptor(medium, rec, s, rec->historySector);
        }
        return true;
    }
    if (sector == rec->historySector && sector != 0 && memcmp(d, "CSMVPSMV", 8) == 0) {
        rec->historyHeaderFound = true;
        return true;
    }
    if (memcmp(d + 1, "CD001", 5) == 0) {
        s->isoPresent = true;
        switch (d[0]) {
        case 0:
            if (sector == s->start + 17) {
                s->bootRecord = true;
                s->bootRecordSector = sector;
                rec->elTorito = memcmp(d + 7, kElToritoSystemId, sizeof kElToritoSystemId) == 0;
            }
            break;
        case 1:
            if (s->primaryCount < 8)
                s->primarySectors[s->primaryCount] = sector;
            if (++s->primaryCount == 1) {
                VolumeSummary v;
                if (ParseVolumeDescriptor(d, sizeof d, &v)) {
                    s->volumeLabel = VolumeLabel(v);
                    s->primaryRoot = Le32(d + 158);
                }
            }
            break;
        case 2:
            if (s->supplementaryCount < 8)
                s->supplementarySectors[s->supplementaryCount] = sector;
            if (++s->supplementaryCount == 1 && !s->terminator) {
                s->supplementaryRoot = Le32(d + 158);
                VolumeSummary v;
                if (s->primaryCount == 0 && ParseVolumeDescriptor(d, sizeof d, &v))
                    s->volumeLabel = VolumeLabel(v);
            }
            break;
        case 255:
            s->terminator = true;
            s->terminatorSector = sector;
            break;
        default:
            break;
        }
    } else if (memcmp(d + 1, "BEA01", 5) == 0) {
        s->udfPresent = true;
        s->beaSector = sector;
        if (!s->isoPresent && s->volumeLabel.isEmpty())
            s->volumeLabel = QStringLiteral("UDF");
    } else if (memcmp(d + 1, "NSR02", 5) == 0 || memcmp(d + 1, "NSR03", 5) == 0) {
        s->nsrSector = sector;
        s->nsrVersion = d[5] == '2' ? 2 : 3;
    } else if (memcmp(d + 1, "TEA01", 5) == 0) {
        s->teaSector = sector;
    } else if (Le16(d) == 2 && Le32(d + 12) == sector && sector == s->start + 256) {
        ReadUdfAnchor(medium, s, 2048);
    }
    return true;
}

void CCDInfo::ReadMediumLayout(DiscMedium& medium, OpticalDriveRecord* rec)
{
    rec->discFamily = medium.Family();
    rec->sectors = int64_t(medium.SectorCount());
    rec->capacity = rec->sectors * 2048;
    rec->mediumPresent = rec->sectors > 0;
    rec->deviceType = rec->discFamily == 1 ? QStringLiteral("CD-ROM") : QStringLiteral("DVD");
    rec->mediaType = rec->discFamily == 1 ? QStringLiteral("CD-ROM") : (rec->discFamily == 2 ? QStringLiteral("DVD-ROM") : QStringLiteral("BD-R"));
    // The medium's profile names it; the family follows the name.
    uint16_t current = 0;
    std::vector<uint16_t> listed;
    if (medium.ReadConfiguration(&current, &listed)) {
        rec->currentProfile = current;
        const QString type = MediaTypeOfProfile(current);
        if (!type.isEmpty()) {
            rec->mediaType = type;
            if (type.startsWith(QLatin1Char('B')))
                rec->discFamily = 3;
            else if (type.startsWith(QLatin1Char('C')))
                rec->discFamily = 1;
            else if (type.startsWith(QLatin1Char('D')))
                rec->discFamily = 2;
        }
        ApplyListedProfiles(rec, listed);
    } else {
        rec->configurationMissing = true;
    }
    if (!medium.ReadToc(&rec->toc, &rec->leadOut) || rec->toc.empty()) {
        rec->noReadableMedium = true;
        return;
    }
    bool anyAudio = false, anyData = false;
    for (const TocTrack& t : rec->toc)
        (t.audio ? anyAudio : anyData) = true;
    rec->discContent = anyAudio && anyData ? 3 : (anyAudio ? 1 : 2);
    rec->lastTrack = rec->toc.back().number;
    rec->discFormat = rec->discFamily == 2 ? QStringLiteral("DVD") : rec->discFamily == 3 ? QStringLiteral("BD") : QStringLiteral("CD-ROM");

    if (rec->discContent == 1) {
        DiscSessionRecord s;
        s.number = 1;
        s.sectorMode = kModeAudio;
        s.fileSystemName = QStringLiteral("CDDA");
        s.volumeLabel = QStringLiteral("Audio CD");
        for (const TocTrack& t : rec->toc) {
            DiscTrackEntry e;
            e.number = t.number;
            e.sectorMode = kModeAudio;
            e.start = t.start;
            e.size = t.length;
            e.end = t.start + t.length;
            e.readable = 1;
            s.tracks.push_back(e);
        }
        s.trackCount = uint8_t(s.tracks.size());
        s.end = s.tracks.empty() ? 0 : s.tracks.back().end;
        s.length = s.end + 1;
        rec->discFormat = QStringLiteral("CD-DA/CD-ROM");
        rec->modeText = QStringLiteral("Audio Mode");
        rec->sessions.push_back(s);
        rec->sessionCount = 1;
        return;
    }

    uint8_t sessionCount = 0;
    for (const TocTrack& t : rec->toc)
        sessionCount = std::max(sessionCount, t.session);
    for (uint8_t n = 1; n <= sessionCount; ++n) {
        DiscSessionRecord s;
        s.number = n;
        bool first = true;
        for (const TocTrack& t : rec->toc) {
            if (t.session != n)
                continue;
            DiscTrackEntry e;
            e.number = t.number;
            e.start = t.start;
            e.size = t.length;
            e.end = t.start + t.length;
            if (t.audio) {
                e.sectorMode = kModeAudio;
                e.readable = 1;
                if (!s.firstAudioTrack)
                    s.firstAudioTrack = t.number;
                s.lastAudioTrack = t.number;
            } else {
                e.sectorMode = SectorModeOf(medium, t.start);
                // A Form 2 sector at the track start may be a header;
                // sector 16 tells the data mode.
                if (e.sectorMode == kMode2Form2 && t.length > 16)
                    e.sectorMode = SectorModeOf(medium, t.start + 16);
                uint8_t probe[2048];
                e.readable = (e.sectorMode != kModeUnknown && (e.sectorMode == kMode2Form2 || medium.ReadUser(t.start + (t.length > 16 ? 16 : 0), 1, probe))) ? 1 : 0;
            }
            if (first) {
                s.firstTrackStart = t.start;
                s.sectorMode = e.sectorMode;
                first = false;
            } else if (s.sectorMode == kModeAudio && !t.audio) {
                s.sectorMode = e.sectorMode;
            }
            s.end = e.end;
            s.tracks.push_back(e);
        }
        s.trackCount = uint8_t(s.tracks.size());
        if (s.tracks.empty())
            continue;
        s.length = s.end - s.firstTrackStart + 1;
        s.start = s.firstTrackStart;
        // The file systems of the session start at its last readable data
        // track.
        for (const DiscTrackEntry& e : s.tracks)
            if (e.readable && e.sectorMode != kModeAudio && e.sectorMode != kMode2Form2)
                s.start = e.start;
        if (s.sectorMode == kMode1)
            rec->modeText = rec->discFamily == 1 ? QStringLiteral("Mode 1") : (rec->discFamily == 2 ? QStringLiteral("DVD Mode") : QStringLiteral("BD Mode"));
        else if (s.sectorMode == kMode2Form1)
            rec->modeText = QStringLiteral("Mode 2 Form1"), rec->discFormat = QStringLiteral("CD-ROM XA");
        // Rewritable media: the session-history record at sector 15.
        const QString& type = rec->mediaType;
        if ((!type.startsWith(QLatin1Char('C')) && type.contains(QLatin1String("RW"))) || type.contains(QLatin1String("RE")))
            ReadVolumeDescriptor(medium, rec, &s, 15);
        for (uint32_t k = 16; k < 32; ++k)
            if (s.start + k < s.end)
                ReadVolumeDescriptor(medium, rec, &s, s.start + k);
        if (s.start + 256 < s.end)
            ReadVolumeDescriptor(medium, rec, &s, s.start + 256);
        // A UDF volume of hard disks and memory sticks (blocks of 512 bytes,
        // or 1024 or 4096) keeps its anchor at block 256 of its own size.
        if (s.beaSector && !s.anchorSector)
            for (uint32_t size : {512u, 1024u, 4096u})
                if (ReadUdfAnchor(medium, &s, size))
                    break;
        // The first 8 KiB: an Apple partition map's first 15 entries.
        uint8_t head[4 * 2048];
        if (s.start + 4 <= s.end && medium.ReadUser(s.start, 4, head))
            s.hfsPresent = DetectHfsInSession(head, sizeof head, &s);
        else if (medium.ReadUser(s.start, 1, head))
            s.hfsPresent = DetectHfsInSession(head, &s);

        const bool I = s.isoPresent, U = s.udfPresent, H = s.hfsPresent;
        if (I && !U && !H) {
            if (s.primaryCount == 0)
                s.fileSystemName = s.supplementaryCount > 0 ? QStringLiteral("Joliet") : QString();
            else if (s.supplementaryCount == 0)
                s.fileSystemName = QStringLiteral("ISO 9660");
            else if (s.primaryRoot == s.supplementaryRoot)
                s.fileSystemName = QStringLiteral("ISO 9660:1999");
            else
                s.fileSystemName = QStringLiteral("ISO 9660+Joliet");
        } else if (!I && U) {
            s.fileSystemName = QStringLiteral("UDF");
        } else if (I && U && !H) {
            s.fileSystemName = QStringLiteral("ISO 9660/UDF");
        } else if (!I && !U && !H) {
            s.fileSystemName = QStringLiteral("CDFS");
        } else if (I && U && H) {
            s.fileSystemName = QStringLiteral("HFS/UDF/ISO 9660");
        } else if (I && H) {
            s.fileSystemName = QStringLiteral("HFS/ISO 9660");
        } else {
            s.fileSystemName = QStringLiteral("HFS");
        }
        rec->sessions.push_back(s);
    }
    rec->sessionCount = uint8_t(rec->sessions.size());
}

#include "moc_CCDInfo.cpp"
