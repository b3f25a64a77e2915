// The lost-volume search: the two scans, the boot-sector recognisers, the
// duplicate test and the common rule for a found volume. The MFT, FAT
// geometry, ext, HFS+ and APFS recognisers are in LostVolumeRecognisers.cpp.
#include "recovery/scanthreads/LostVolumeSearch.h"

#include "platform/Endian.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/PartitionWalk.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;

namespace lostvol {

namespace {
QString SearchTr(const char* text)
{
    return QCoreApplication::translate("ThreadForSearchVolume", text);
}

// The advanced scan's cheap first look at a sector: false when none of its
// tests can pass, each of which wants one of these bytes to hold a set value
// ('.' of a FAT folder, a FAT start, "FILE", the boot signature's 0x55, the
// ext magic's low byte, "NXSB" / "APSB", "H+" / "HX").
inline bool MayHoldStructure(const uint8_t* s, uint32_t structAt)
{
    const uint8_t b0 = s[0];
    return b0 == '.' || b0 == 0xF8 || b0 == 0xF0 || b0 == 'F' || s[510] == 0x55 || s[structAt + 56] == 0x53
           || s[56] == 0x53 || s[32] == 'N' || s[32] == 'A' || s[structAt] == 'H';
}
} // namespace

std::vector<ListedVolume> SnapshotDriveList(const DriveNode* head)
{
    std::vector<ListedVolume> out;
    size_t guard = 0;
    for (const DriveNode* n = head; n && guard++ < (1u << 20); n = n->next) {
        if (!n->record || IsDiskKind(n->kind) || IsWindowlessKind(KindOf(n)))
            continue;
        const VolumeRecord* v = VolumeOf(n);
        ListedVolume l;
        l.kind = n->kind;
        l.state = n->reserved10;
        l.driveNumber = v->driveNumber;
        l.subCode = v->fileSystemSubCode;
        l.start = v->firstSector;
        l.sectorCount = v->sectorCount;
        l.fatSize = v->fatPreset1;
        l.sectorsPerCluster = v->fatPreset4;
        out.push_back(l);
    }
    return out;
}

LostVolumeSearch::LostVolumeSearch(SearchSetup setup, LostVolumeObserver* observer, const std::atomic<uint8_t>* stop)
    : m_setup(std::move(setup)), m_observer(observer), m_stop(stop)
{
    m_factor = m_setup.sectorFactor == 0 || m_setup.sectorFactor > 8 ? 1 : m_setup.sectorFactor;
    m_sectorBytes = 512u * m_factor;
    const int64_t fromSource = m_setup.source ? int64_t(m_setup.source->Size() / m_sectorBytes) : 0;
    m_total = m_setup.totalSectors < 0 ? fromSource : std::min(m_setup.totalSectors, fromSource);
    m_count = m_setup.firstCount;
    m_driveNumber = m_setup.sourceIsFile ? 255 : m_setup.driveNumber;
}

LostVolumeSearch::~LostVolumeSearch() = default;

bool LostVolumeSearch::ReadSectors(int64_t sector, void* buffer, uint32_t count)
{
    const size_t bytes = size_t(count) * m_sectorBytes;
    // A read that fails, runs past the source or starts before it leaves a
    // cleared buffer and reports failure: nothing stale is examined.
    if (!m_setup.source || sector < 0 || count == 0 || uint64_t(sector) > UINT64_MAX / m_sectorBytes) {
        memset(buffer, 0, bytes);
        return false;
    }
    return m_setup.source->ReadExact(uint64_t(sector) * m_sectorBytes, buffer, bytes);
}

DriveNodeKind LostVolumeSearch::FoundKind(bool advancedKind) const
{
    if (m_setup.assembledSourceId)
        return advancedKind ? DriveNodeKind::LostVolume19 : DriveNodeKind::LostVolume18;
    if (advancedKind)
        return m_setup.sourceIsFile ? DriveNodeKind::LostVolume14 : DriveNodeKind::LostVolume3;
    return m_setup.sourceIsFile ? DriveNodeKind::LostVolume13 : DriveNodeKind::LostVolume2;
}

DriveNode* LostVolumeSearch::NewFoundNode(bool advancedKind, VolumeRecord** out)
{
    VolumeRecord* v = NewVolumeRecord();
    DriveNode* node = NewDriveNode(FoundKind(advancedKind), 0, v);
    v->driveNumber = m_driveNumber;
    v->sectorSizeFactor = m_factor;
    // A volume found on the virtual RAID disk is read from that set.
    v->assembledSourceId = m_setup.assembledSourceId;
    if (m_setup.sourceIsFile)
        SetBackingPath(node, m_setup.sourcePath);
    *out = v;
    return node;
}

void LostVolumeSearch::Report(DriveNode* node, NameStyle style, const QString& ownName)
{
    VolumeRecord* v = VolumeOf(node);
    SectorsToSizeText(m_factor, int64_t(v->sectorCount), v->sizeText);
    ++m_count;
    QString name;
    switch (style) {
    case NameStyle::Standard: name = SearchTr("Std Vol ") + QString::number(m_count); break;
    case NameStyle::Advanced: name = SearchTr("Adv Vol ") + QString::number(m_count); break;
    case NameStyle::HfsPlus: name = SearchTr("HFS+ Vol ") + QString::number(m_count); break;
    case NameStyle::Own: name = ownName.isEmpty() ? SearchTr("Untitled") : ownName; break;
    }
    name = name.left(31);
    SetText16(v->name, sizeof v->name, name);
    ListedVolume l;
    l.kind = node->kind;
    l.driveNumber = v->driveNumber;
    l.subCode = v->fileSystemSubCode;
    l.start = v->firstSector;
    l.sectorCount = v->sectorCount;
    l.fatSize = v->fatPreset1;
    l.sectorsPerCluster = v->fatPreset4;
    m_setup.listed.push_back(l);
    if (m_observer)
        m_observer->VolumeFound(node, name);
    else
        FreeDriveNodes(node);
}

void LostVolumeSearch::ClipToDisk(uint64_t start, uint64_t* count) const
{
    // A volume that claims more than the disk holds after its start keeps
    // only what lies on the disk.
    const uint64_t total = uint64_t(m_total);
    const uint64_t room = start < total ? total - start : 0;
    if (*count > room)
        *count = room;
}

bool LostVolumeSearch::IsVolumeListed(uint8_t subCode, uint64_t start) const
{
    for (const ListedVolume& l : m_setup.listed) {
        const DriveNodeKind k = static_cast<DriveNodeKind>(l.kind);
        if (IsPhysicalDiskKind(k) || k == DriveNodeKind::Volume || k == DriveNodeKind::RaidSetVolume16
            || k == DriveNodeKind::RaidSetVolume17 || k == DriveNodeKind::NoGeometry20 || IsDiskVolumeKind(k))
            continue;
        if (l.state & 0x0F)
            continue;
        if (l.start == start && l.subCode == subCode)
            return l.driveNumber == m_driveNumber;
    }
    return false;
}

// ---- Boot sectors ------------------------------------------------------------

bool LostVolumeSearch::CheckNtfsBootSector(const uint8_t* bs, uint64_t B, uint64_t* skip)
{
    const uint64_t total = LoadLE64(bs + 40);
    if (total == 0 || total > uint64_t(INT64_MAX))
        return false;
    uint32_t spc = bs[13];
    if (spc > 0x80)
        spc = (256 - spc) < 32 ? (1u << (256 - spc)) / 512u : 0; // cluster bytes as a power of two
    if (spc == 0)
        return false;
    const uint64_t mftCluster = LoadLE64(bs + 48);
    const uint64_t mirrCluster = LoadLE64(bs + 56);
    auto mul = [](uint64_t a, uint64_t b, uint64_t* r) { return !__builtin_mul_overflow(a, b, r); };
    uint64_t mftRel = 0, mirrRel = 0;
    if (!mul(mftCluster, spc, &mftRel) || !mul(mirrCluster, spc, &mirrRel))
        return false;

    uint64_t S = 0, step = 0;
    bool found = false;
    std::vector<uint8_t> other(m_sectorBytes);
    if (B + total < uint64_t(m_total) && ReadSectors(int64_t(B + total), other.data(), 1)
        && memcmp(other.data(), bs, 512) == 0) {
        S = B;
        step = total;
        found = true;
    }
    if (!found) {
        // Probes whose place would pass the end of the sector numbers are
        // not made (a wrapped sum would point at an unrelated sector).
        auto probe = [this](uint64_t base, uint64_t rel) { return rel <= UINT64_MAX - base && ProbeMftAt(base + rel); };
        if (probe(B, mftRel) || probe(B, mirrRel)) {
            S = B;
            step = total;
            found = true;
        } else if (B >= total && (probe(B - total, mftRel) || probe(B - total, mirrRel))) {
            S = B - total;
            step = 1;
            found = true;
        }
    }
    if (!found || IsVolumeListed(kSubNtfs, S))
        return false;
    // The boot sector counts the volume's sectors without its last one, which
    // holds the backup boot sector: the volume is one sector longer.
    uint64_t count = total + 1;
    ClipToDisk(S, &count);
    if (count == 0 || TooSmall(int64_t(std::min<uint64_t>(total, uint64_t(m_total)))))
        return false;

    VolumeRecord* v = nullptr;
    DriveNode* node = NewFoundNode(false, &v);
    const uint16_t spc16 = uint16_t(std::min<uint32_t>(spc, 0xFFFF));
    memcpy(reinterpret_cast<uint8_t*>(v) + 334, &mftRel, 8);
    memcpy(reinterpret_cast<uint8_t*>(v) + 342, &mirrRel, 8);
    memcpy(reinterpret_cast<uint8_t*>(v) + 350, &spc16, 2);
    v->fileSystemSubCode = kSubNtfs;
    v->family = uint8_t(VolumeFamily::Ntfs);
    v->firstSector = S;
    v->sectorCount = count;
    v->lastSector = S + count;
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("NTFS"));
    if (skip)
        *skip = step;
    Report(node, NameStyle::Standard);
    return true;
}

bool LostVolumeSearch::CheckExFatBootSector(const uint8_t* bs, uint64_t B, uint64_t* skip)
{
    const uint64_t length = LoadLE64(bs + 72);
    const uint32_t fatOffset = LoadLE32(bs + 80);
    const uint32_t fatLength = LoadLE32(bs + 84);
    const uint32_t clusters = LoadLE32(bs + 92);
    const uint32_t rootCluster = LoadLE32(bs + 96);
    // A boot sector that names no clusters (or no length) describes no
    // volume; the cluster size below divides by the count.
    if (clusters == 0 || length == 0 || length > uint64_t(INT64_MAX))
        return false;
    std::vector<uint8_t> s(m_sectorBytes);
    uint64_t S = 0;
    if (ReadSectors(int64_t(B + fatOffset), s.data(), 1) && IsFatStart(s.data()))
        S = B;
    else if (B >= 12 && ReadSectors(int64_t(B - 12 + fatOffset), s.data(), 1) && IsFatStart(s.data()))
        S = B - 12;
    else
        return false;
    if (IsVolumeListed(kSubExFat, S))
        return false;
    const uint64_t q = length / clusters;
    if (q == 0 || q > 0xFFFFFFFFu)
        return false;
    const uint64_t dataSectors = q * clusters;
    if (dataSectors <= 4096 || TooSmall(int64_t(length)))
        return false;
    uint64_t count = length;
    ClipToDisk(S, &count);
    if (count == 0)
        return false;
    VolumeRecord* v = nullptr;
    DriveNode* node = NewFoundNode(false, &v);
    v->fatPreset4 = uint8_t(std::min<uint64_t>(q, 255));
    v->fileSystemSubCode = kSubExFat;
    v->family = uint8_t(VolumeFamily::ExFat);
    v->firstSector = S;
    v->sectorCount = count;
    v->lastSector = S + count - 1;
    v->fatPreset1 = fatLength;
    v->fatPreset2 = fatOffset;
    v->fatPreset3 = 0;
    v->fatPreset5 = rootCluster;
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("exFAT"));
    if (skip)
        *skip = length - 1;
    Report(node, NameStyle::Standard);
    return true;
}

bool LostVolumeSearch::CheckFatBootSector(const uint8_t* bs, uint64_t B, uint64_t* skip)
{
    FatBootGeometry g;
    if (!GetFatGeometry(bs, &g))
        return false;
    if (g.sectorsPerCluster == 0 || g.sectorsPerFat == 0 || g.fatType > 2)
        return false;
    std::vector<uint8_t> s(m_sectorBytes);
    auto fatsAt = [&](uint64_t start) {
        return (ReadSectors(int64_t(start + g.reservedSectors), s.data(), 1) && IsFatStart(s.data()))
               || (ReadSectors(int64_t(start + g.reservedSectors + uint64_t(g.sectorsPerFat)), s.data(), 1)
                   && IsFatStart(s.data()));
    };
    if (!fatsAt(B)) {
        // A FAT32 backup boot sector (its own offset at byte 50) places the
        // volume whose main boot sector is gone.
        const uint16_t backup = LoadLE16(bs + 50);
        if (g.fatType != 2 || backup == 0 || backup >= g.reservedSectors || B < backup || !fatsAt(B - backup))
            return false;
        B -= backup;
    }
    if (IsVolumeListed(g.fatType, B))
        return false;
    const uint64_t E = g.fatType == 0 ? uint64_t(m_factor) * 4096 / 12 : g.fatType == 1 ? m_factor * 256ull : m_factor * 128ull;
    const uint64_t C = E * g.sectorsPerFat;
    const uint64_t V = uint64_t(g.sectorsPerCluster) * C;
    if (V <= 4096 || TooSmall(int64_t(V)))
        return false;
    // The boot sector's own sector count is the volume's size; the FAT's
    // capacity only bounds it (it counts two reserved entries and leaves
    // out the reserved sectors, the FATs and the root folder).
    const uint64_t bpbTotal = LoadLE16(bs + 19) ? uint64_t(LoadLE16(bs + 19)) : uint64_t(LoadLE32(bs + 32));
    uint64_t count = bpbTotal ? bpbTotal : V;
    ClipToDisk(B, &count);
    if (count == 0)
        return false;
    VolumeRecord* v = nullptr;
    DriveNode* node = NewFoundNode(false, &v);
    v->fatPreset4 = g.sectorsPerCluster;
    v->fileSystemSubCode = g.fatType;
    v->family = uint8_t(VolumeFamily::Fat);
    v->firstSector = B;
    v->sectorCount = count;
    v->lastSector = B + count - 1;
    v->fatPreset1 = g.sectorsPerFat;
    v->fatPreset2 = g.reservedSectors;
    v->fatPreset3 = g.rootDirSectors;
    v->fatPreset5 = g.rootCluster;
    SetText16(v->fileSystemName, sizeof v->fileSystemName,
              g.rootCluster ? QStringLiteral("FAT32") : QStringLiteral("FAT"));
    if (skip)
        *skip = C > E ? (C - E) * g.sectorsPerCluster : 1;
    Report(node, NameStyle::Standard);
    return true;
}

// ---- The two scans -----------------------------------------------------------

namespace {
// The disk as a scan sees it: windows of the disk, aligned on it and read
// once, in order; each has room for the tail a scan looks at past the
// window's last sector, copied from the next window (read then, and kept
// for when the scan gets there). A scan that moves on past the next window,
// or back before the one it is in, has the reading start again at its
// window. Bytes past the end of what may be read are zeros, and so is a
// window from its first unreadable byte on.
class ScanWindows {
public:
    // end: the disk's bytes that may be read (the searched sectors and the
    // tail past them, no further than the source).
    ScanWindows(ByteSource& source, uint64_t end, uint32_t tail, uint32_t window)
        : m_source(source), m_end(end), m_tail(tail), m_window(window), m_windows(end ? (end - 1) / window + 1 : 0)
    {}
    // False when the buffer cannot be had.
    bool Allocate()
    {
        try {
            m_buffer.resize(2 * SlotBytes());
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    // The disk's bytes [at, at + len), at a sector and len no more than a
    // sector and the tail.
    const uint8_t* At(uint64_t at, size_t len)
    {
        if (at >= m_curStart && at + len <= m_curEnd)
            return m_cur + (at - m_curStart);
        return Fetch(at, len);
    }
    // After At(at, len): how many sectors of `step` bytes from `at` (itself
    // the first) At would give from the same view, each with its len bytes.
    uint64_t Following(uint64_t at, size_t len, uint32_t step) const { return (m_curEnd - at - len) / step + 1; }

private:
    size_t SlotBytes() const { return size_t(m_window) + m_tail; }
    uint8_t* Slot(uint64_t w) { return m_buffer.data() + size_t(w % 2) * SlotBytes(); }

    const uint8_t* Fetch(uint64_t at, size_t len)
    {
        const uint64_t w = at / m_window;
        if (!m_cur || w != m_curWindow) {
            // The next window may have been read for the tail already.
            if (w < m_heldFirst || w >= m_heldEnd) {
                ReadWindow(w);
                m_heldEnd = w + 1;
            }
            m_heldFirst = w;
            m_curWindow = w;
            m_cur = Slot(w);
            m_curStart = w * m_window;
            m_curEnd = m_curStart + m_window;
        }
        if (at + len > m_curEnd && m_curEnd == m_curStart + m_window && m_tail) {
            // The tail: the next window's first bytes, zeros past the end.
            if (w + 1 < m_windows) {
                if (m_heldEnd == w + 1) {
                    ReadWindow(w + 1);
                    m_heldEnd = w + 2;
                }
                memcpy(m_cur + m_window, Slot(w + 1), m_tail);
            } else {
                memset(m_cur + m_window, 0, m_tail);
            }
            m_curEnd += m_tail;
        }
        return m_cur + (at - m_curStart);
    }

    void ReadWindow(uint64_t w)
    {
        uint8_t* out = Slot(w);
        const uint64_t from = w * m_window;
        // A window past what may be read (the scans ask for none) is zeros.
        const uint64_t to = std::max(from, std::min<uint64_t>(from + m_window, m_end));
        // From an unreadable byte on, the window is zeros.
        if (to > from)
            m_source.ReadZeroFilled(from, out, size_t(to - from));
        if (to - from < m_window)
            memset(out + (to - from), 0, size_t(m_window - (to - from)));
    }

    ByteSource& m_source;
    const uint64_t m_end;
    const uint32_t m_tail;
    const uint32_t m_window;
    const uint64_t m_windows;
    std::vector<uint8_t> m_buffer;           // two windows, each with room for its tail
    uint64_t m_heldFirst = 0, m_heldEnd = 0; // the windows in the buffer
    uint64_t m_curWindow = 0;                // the scan's window
    uint8_t* m_cur = nullptr;
    uint64_t m_curStart = 0, m_curEnd = 0; // the bytes of it the scan may look at
};
} // namespace

void LostVolumeSearch::SearchStandard()
{
    // Chunks of 8 MiB (no larger than the source), read in windows.
    const uint32_t L = uint32_t(std::max<int64_t>(1, std::min<int64_t>(m_factor > 1 ? 16384 / m_factor : 16384, m_total)));
    if (!m_setup.source)
        return;
    const uint32_t sb = m_sectorBytes;
    const uint64_t scanEnd = uint64_t(m_total) * sb;
    ScanWindows bytes(*m_setup.source, scanEnd, 0, kScanWindowBytes);
    if (!bytes.Allocate())
        return;
    const QString prefix = SearchTr("Reading Sector") + QLatin1Char(' ');
    const QString middle = SearchTr(" of ");
    const QString totalText = QString::number(m_total);
    if (m_observer)
        m_observer->SetMaxProgressValue(100);
    int64_t position = 0;
    while (position < m_total) {
        if (m_observer) {
            m_observer->ProcessInfo(prefix + QString::number(position) + middle + totalText);
            m_observer->SetProgressValue(m_total ? (unsigned long)(position * 100 / m_total) : 0);
        }
        if (Stopped())
            break;
        const uint32_t n = uint32_t(std::min<int64_t>(L, m_total - position));
        bool moved = false;
        for (uint32_t j = 0; j < n && !moved;) {
            // An unreadable sector reads as zeros: it holds no boot signature.
            const uint64_t first = uint64_t(position) + j;
            const uint8_t* const from = bytes.At(first * sb, sb);
            const uint8_t* const end = from + std::min<uint64_t>(n - j, bytes.Following(first * sb, sb, sb)) * sb;
            const uint8_t* s = from;
            while (s < end && (s[510] != 0x55 || s[511] != 0xAA))
                s += sb;
            j += uint32_t((s - from) / sb);
            if (s >= end)
                continue;
            const uint64_t at = uint64_t(position) + j++;
            uint64_t skip = 0;
            bool ok;
            if (memcmp(s + 3, "NTFS", 4) == 0)
                ok = CheckNtfsBootSector(s, at, &skip);
            else if (memcmp(s + 3, "EXFAT", 5) == 0)
                ok = CheckExFatBootSector(s, at, &skip);
            else
                ok = CheckFatBootSector(s, at, &skip);
            if (ok) {
                // Jump from the chunk's first sector; a skip that would
                // not pass the found sector still moves on by one sector
                // past it, so every jump makes progress.
                position = std::max<int64_t>(position + int64_t(std::min<uint64_t>(skip, uint64_t(INT64_MAX / 2))),
                                             position + 1);
                moved = true;
            }
        }
        if (!moved)
            position += n;
    }
}

void LostVolumeSearch::SearchAdvanced()
{
    // Chunks of 8 MiB (no larger than the source), read in windows.
    const uint32_t L = uint32_t(std::max<int64_t>(1, std::min<int64_t>(m_factor > 1 ? 16384 / m_factor : 16384, m_total)));
    if (!m_setup.source)
        return;
    // Tests look up to 4 KiB past the examined sector (the second MFT
    // record, structures at byte 1024 of large sectors): each window has
    // that much past its last sector, taken from the next window.
    const uint32_t sb = m_sectorBytes;
    const uint32_t tail = std::max<uint32_t>(1, 8192 / sb) * sb;
    const uint64_t scanEnd = uint64_t(m_total) * sb;
    ScanWindows bytes(*m_setup.source, std::min<uint64_t>(m_setup.source->Size(), scanEnd + tail), tail,
                      kScanWindowBytes);
    if (!bytes.Allocate())
        return;
    m_fatHits.clear();
    m_fatStarts.clear();
    m_fatStartsFull = false;
    m_hfsSeen.clear();
    m_scannedEnd = 0;
    const QString prefix = SearchTr("Reading Sector ");
    const QString middle = SearchTr(" of ");
    const QString totalText = QString::number(m_total);
    if (m_observer)
        m_observer->SetMaxProgressValue(100);
    const uint32_t structAt = sb == 512 ? 0 : 1024; // ext superblock, HFS+ header
    int64_t position = 0;
    bool stopped = false;
    while (position < m_total && !stopped) {
        if (m_observer) {
            m_observer->ProcessInfo(prefix + QString::number(position) + middle + totalText);
            m_observer->SetProgressValue(m_total ? (unsigned long)(position * 100 / m_total) : 0);
        }
        if (Stopped())
            break;
        const uint32_t n = uint32_t(std::min<int64_t>(L, m_total - position));
        for (uint32_t j = 0; j < n;) {
            // A failed or short read leaves zeros. Every test below wants
            // one of the bytes MayHoldStructure looks at to hold a set
            // value; most sectors of a disk (zeros, file data) are passed
            // here, a view of the window at a time.
            const uint64_t first = uint64_t(position) + j;
            const uint8_t* const from = bytes.At(first * sb, size_t(sb) + tail);
            const uint8_t* const end =
                from + std::min<uint64_t>(n - j, bytes.Following(first * sb, size_t(sb) + tail, sb)) * sb;
            const uint8_t* s = from;
            while (s < end && !MayHoldStructure(s, structAt))
                s += sb;
            j += uint32_t((s - from) / sb);
            if (s >= end)
                continue;
            const uint64_t P = uint64_t(position) + j++;
            // FAT directory cluster start.
            if (memcmp(s, ".          ", 8) == 0 && memcmp(s + 32, "..      ", 8) == 0)
                AddFatDirectoryHit(P, uint32_t(LoadLE16(s + 20)) << 16 | LoadLE16(s + 26));
            if (IsFatStart(s)) {
                if (m_fatStarts.size() < kMaxFatStarts)
                    m_fatStarts.push_back(P);
                else
                    m_fatStartsFull = true;
            }
            if (memcmp(s, "FILE", 4) == 0 && memcmp(s + 4096, "FILE", 4) == 0) {
                if (s[4] == 0x2A || s[4] == 0x30)
                    CheckMftRecord(s, P);
            } else if (s[510] == 0x55 && s[511] == 0xAA) {
                if (memcmp(s + 3, "NTFS", 4) == 0)
                    CheckNtfsBootSector(s, P);
                else if (memcmp(s + 3, "EXFAT", 5) == 0)
                    CheckExFatBootSector(s, P);
                else
                    CheckFatBootSector(s, P);
            }
            if (LoadLE16(s + structAt + 56) == 0xEF53)
                CheckExtSuperblock(s + structAt, P);
            else if (structAt && LoadLE16(s + 56) == 0xEF53)
                CheckExtSuperblock(s, P); // a backup superblock at the start of a large sector
            if (memcmp(s + 32, "NXSB", 4) == 0 || memcmp(s + 32, "APSB", 4) == 0)
                NoteApfsObject(s, P);
            if ((s[structAt] == 'H' && (s[structAt + 1] == '+' || s[structAt + 1] == 'X')))
                CheckHfsHeader(s + structAt, P);
            if (Stopped()) {
                stopped = true;
                break;
            }
        }
        m_scannedEnd = uint64_t(position) + n;
        position += n;
    }
    if (!m_fatHits.empty())
        BuildLostFatVolumes();
    m_fatHits.clear();
    m_fatHits.shrink_to_fit();
    if (!m_apfsCopies.empty())
        AddApfsVolumes();
}

} // namespace lostvol
