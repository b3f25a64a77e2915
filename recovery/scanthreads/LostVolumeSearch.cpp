// The lost-volume search: the two scans, the boot-sector recognisers, the
// duplicate test and the common rule for a found volume. The MFT, FAT
// geometry, ext, HFS+ and APFS recognisers are in LostVolumeRecognisers.cpp.
#include "recovery/scanthreads/LostVolumeSearch.h"

#include "platform/Endian.h"
#include "platform/SystemInfo.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/PartitionWalk.h"

#include <QCoreApplication>
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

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
// The bytes of a sector from which MayHoldStructure looks at none.
inline uint32_t StructureLookReach(uint32_t structAt) { return std::max<uint32_t>(512, structAt + 57); }

// The standard scan's first look: the boot signature.
inline bool HasBootSignature(const uint8_t* s, uint32_t) { return s[510] == 0x55 && s[511] == 0xAA; }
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
// window's last sector, copied from the next window. A scan that moves on
// past the windows held, or back before the one it is in, has the reading
// start again at its window. Bytes past the end of what may be read are
// zeros, and so is a window from its first unreadable byte on.
//
// With reading threads, the windows after the scan's are read ahead by
// them (several at once, each into a slot of its own) while the scan looks
// at the one it is in, so the copying of the disk's bytes is spread over
// processors; without, the scan reads each window itself when it gets
// there. Whoever reads a window also gives it the scan's first look, a
// sector at a time, while its bytes are in that processor's cache: the scan
// then looks only at the sectors that passed (Next). The bytes a scan sees,
// and the sectors it looks at, are the same either way.
class ScanWindows {
public:
    // The first look at a sector: false when the scan's tests cannot pass
    // there. It looks at no byte of the sector from `reach` on.
    using FirstLook = bool (*)(const uint8_t* sector, uint32_t arg);
    // end: the disk's bytes that may be read (the searched sectors and the
    // tail past them, no further than the source).
    ScanWindows(ByteSource& source, uint64_t end, uint32_t tail, uint32_t window, unsigned readers,
                uint32_t sectorBytes, FirstLook look, uint32_t lookArg, uint32_t reach)
        : m_source(source), m_end(end), m_tail(tail), m_window(window), m_windows(end ? (end - 1) / window + 1 : 0),
          m_readers(readers), m_sectorBytes(sectorBytes), m_look(look), m_lookArg(lookArg), m_reach(reach)
    {}
    ~ScanWindows()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ending = true;
        }
        m_work.notify_all();
        for (std::thread& t : m_threads)
            t.join();
    }
    // False when the buffer cannot be had.
    bool Allocate()
    {
        // Two windows for the scan (its own and the next, for the tail),
        // and two ahead for each reading thread.
        const size_t count = 2 + 2 * size_t(m_readers);
        try {
            m_buffer.resize(count * SlotBytes());
            m_slots.resize(count);
            for (Slot& slot : m_slots)
                slot.passed.reserve(m_window / m_sectorBytes);
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (unsigned i = 0; i < m_readers; ++i) {
            try {
                m_threads.emplace_back([this] { ReadAhead(); });
            } catch (const std::system_error&) {
                break; // fewer threads (none: the scan reads for itself)
            }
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
    // Of the sectors [from, end) of the view At gave: the first that passed
    // the first look, or end.
    const uint8_t* Next(const uint8_t* from, const uint8_t* end) const
    {
        const std::vector<uint32_t>& passed = *m_curPassed;
        const uint32_t first = uint32_t((from - m_cur) / m_sectorBytes);
        const auto it = std::lower_bound(passed.begin(), passed.end(), first);
        if (it == passed.end())
            return end;
        return std::min<const uint8_t*>(end, m_cur + size_t(*it) * m_sectorBytes);
    }

private:
    enum class State : uint8_t { Free, Asked, Reading, Read };
    struct Slot {
        uint64_t window = 0;
        State state = State::Free;
        std::vector<uint32_t> passed; // sectors of the window that passed the first look
    };

    size_t SlotBytes() const { return size_t(m_window) + m_tail; }
    size_t SlotOf(uint64_t w) const { return size_t(w % m_slots.size()); }
    uint8_t* Data(size_t slot) { return m_buffer.data() + slot * SlotBytes(); }

    const uint8_t* Fetch(uint64_t at, size_t len)
    {
        const uint64_t w = at / m_window;
        if (!m_cur || w != m_curWindow) {
            MoveTo(w);
            m_cur = Take(w);
            m_curPassed = &m_slots[SlotOf(w)].passed;
            m_curWindow = w;
            m_curStart = w * m_window;
            m_curEnd = m_curStart + m_window;
        }
        if (at + len > m_curEnd && m_curEnd == m_curStart + m_window && m_tail) {
            // The tail: the next window's first bytes, zeros past the end.
            if (w + 1 < m_windows)
                memcpy(m_cur + m_window, Take(w + 1), m_tail);
            else
                memset(m_cur + m_window, 0, m_tail);
            m_curEnd += m_tail;
        }
        return m_cur + (at - m_curStart);
    }

    // Makes w the first window held and asks for the ones after it, as far
    // as the slots go.
    void MoveTo(uint64_t w)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (w < m_first || w >= m_next) {
            // Starting again: no slot is written into from here on.
            for (Slot& s : m_slots) {
                m_changed.wait(lock, [&] { return s.state != State::Reading; });
                s.state = State::Free;
            }
            m_asked.clear();
            m_next = w;
        }
        m_first = w;
        size_t asked = 0;
        while (m_next < m_windows && m_next - m_first < m_slots.size()) {
            // The slot's window was left behind; a read of it may still run.
            Slot& s = m_slots[SlotOf(m_next)];
            m_changed.wait(lock, [&] { return s.state != State::Reading; });
            s.window = m_next;
            s.state = State::Asked;
            if (!m_threads.empty()) {
                m_asked.push_back(SlotOf(m_next));
                ++asked;
            }
            ++m_next;
        }
        lock.unlock();
        if (asked > 1)
            m_work.notify_all();
        else if (asked)
            m_work.notify_one();
    }

    // Window w (held): read by a thread, waited for while it reads, or read
    // here when no thread has begun it.
    uint8_t* Take(uint64_t w)
    {
        const size_t i = SlotOf(w);
        std::unique_lock<std::mutex> lock(m_mutex);
        Slot& s = m_slots[i];
        if (s.state == State::Asked) {
            s.state = State::Reading;
            lock.unlock();
            ReadWindow(w, i);
            lock.lock();
            s.state = State::Read;
            m_changed.notify_all();
        } else {
            m_changed.wait(lock, [&] { return s.state == State::Read; });
        }
        return Data(i);
    }

    void ReadAhead()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [&] { return m_ending || !m_asked.empty(); });
            if (m_ending)
                return;
            const size_t i = m_asked.front();
            m_asked.pop_front();
            Slot& s = m_slots[i];
            if (s.state != State::Asked)
                continue; // taken by the scan, or let go
            s.state = State::Reading;
            const uint64_t w = s.window;
            lock.unlock();
            ReadWindow(w, i);
            lock.lock();
            s.state = State::Read;
            m_changed.notify_all();
        }
    }

    // Reads window w into slot i and gives its sectors the first look.
    // (The slot is its reader's alone until it is marked read.)
    void ReadWindow(uint64_t w, size_t i)
    {
        uint8_t* const out = Data(i);
        const uint64_t from = w * m_window;
        // A window past what may be read (the scans ask for none) is zeros.
        const uint64_t to = std::max(from, std::min<uint64_t>(from + m_window, m_end));
        // From an unreadable byte on, the window is zeros.
        if (to > from)
            m_source.ReadZeroFilled(from, out, size_t(to - from));
        if (to - from < m_window)
            memset(out + (to - from), 0, size_t(m_window - (to - from)));
        // A sector whose look would reach into the next window (read
        // elsewhere) is left to the scan.
        std::vector<uint32_t>& passed = m_slots[i].passed;
        passed.clear();
        const uint32_t sectors = m_window / m_sectorBytes;
        for (uint32_t k = 0; k < sectors; ++k) {
            const size_t at = size_t(k) * m_sectorBytes;
            if (at + m_reach > m_window || m_look(out + at, m_lookArg))
                passed.push_back(k);
        }
    }

    ByteSource& m_source;
    const uint64_t m_end;
    const uint32_t m_tail;
    const uint32_t m_window;
    const uint64_t m_windows;
    const unsigned m_readers;
    const uint32_t m_sectorBytes;
    const FirstLook m_look;
    const uint32_t m_lookArg;
    const uint32_t m_reach;
    std::vector<uint8_t> m_buffer; // the slots, each a window with room for its tail
    // The slots (window w in slot w % count) and what is done with them,
    // under the mutex: windows [m_first, m_next) are held.
    std::mutex m_mutex;
    std::condition_variable m_work;    // a window was asked for, or the end
    std::condition_variable m_changed; // a read ended
    std::vector<Slot> m_slots;
    std::deque<size_t> m_asked; // slots for the threads, in the order of their windows
    uint64_t m_first = 0, m_next = 0;
    bool m_ending = false;
    std::vector<std::thread> m_threads;
    // The scan's own (its thread's alone).
    uint64_t m_curWindow = 0;
    uint8_t* m_cur = nullptr;
    const std::vector<uint32_t>* m_curPassed = nullptr;
    uint64_t m_curStart = 0, m_curEnd = 0; // the bytes of it the scan may look at
};

// Threads that read a scan's windows ahead of it: none for a source that
// keeps its reads to one thread, or when one processor is all there is.
unsigned ScanReaders(const SearchSetup& setup)
{
    if (!setup.source || !setup.source->ReadsFromSeveralThreads())
        return 0;
    if (setup.readAheadThreads >= 0)
        return unsigned(std::min(setup.readAheadThreads, 8));
    const int usable = platform::UsableProcessors();
    return usable < 2 ? 0 : unsigned(std::min(usable, 3));
}
} // namespace

void LostVolumeSearch::SearchStandard()
{
    // Chunks of 8 MiB (no larger than the source), read in windows.
    const uint32_t L = uint32_t(std::max<int64_t>(1, std::min<int64_t>(m_factor > 1 ? 16384 / m_factor : 16384, m_total)));
    if (!m_setup.source)
        return;
    const uint32_t sb = m_sectorBytes;
    const uint64_t scanEnd = uint64_t(m_total) * sb;
    ScanWindows bytes(*m_setup.source, scanEnd, 0, kScanWindowBytes, ScanReaders(m_setup), sb, HasBootSignature, 0,
                      512);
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
            const uint8_t* const s = bytes.Next(from, end);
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
    const uint32_t structAt = sb == 512 ? 0 : 1024; // ext superblock, HFS+ header
    ScanWindows bytes(*m_setup.source, std::min<uint64_t>(m_setup.source->Size(), scanEnd + tail), tail,
                      kScanWindowBytes, ScanReaders(m_setup), sb, MayHoldStructure, structAt,
                      StructureLookReach(structAt));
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
            const uint8_t* const s = bytes.Next(from, end);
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
