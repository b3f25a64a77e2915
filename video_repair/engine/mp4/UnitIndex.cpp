#include "video_repair/engine/mp4/UnitIndex.h"

#include "video_repair/engine/StringCipher.h"

namespace video_engine {

namespace {

const uint64_t kFirstUnitLimit = 10ull << 20; // the first unit is looked for in the first 10 MiB
const uint64_t kMinSound = 100;

// A length field at p whose unit the H.264 set admits: an access unit
// delimiter, or a length whose first byte is 0 followed by a header byte of
// the set (slices, SEI, parameter sets).
bool UnitCheck(const ByteView& f, uint64_t p)
{
    if (!f.has(p, 5))
        return false;
    if (f.be32(p) == 2 && f.data[p + 4] == 0x09)
        return true;
    if (f.data[p] != 0)
        return false;
    switch (f.data[p + 4]) {
    case 0x01:
    case 0x06:
    case 0x21:
    case 0x25:
    case 0x27:
    case 0x28:
    case 0x41:
    case 0x61:
    case 0x65:
    case 0x68: return true;
    default: return false;
    }
}

constexpr uint32_t BoxType(const char (&t)[5])
{
    return uint32_t(uint8_t(t[0])) << 24 | uint32_t(uint8_t(t[1])) << 16 | uint32_t(uint8_t(t[2])) << 8
           | uint8_t(t[3]);
}

// Asked at every byte of the walk: the type is read once, as a number.
bool BoxSkipped(const ByteView& f, uint64_t p)
{
    switch (f.be32(p)) { // 0 past the end
    case BoxType("free"):
    case BoxType("wide"):
    case BoxType("pict"):
    case BoxType("meta"):
    case BoxType("meco"):
    case BoxType("uuid"):
    case BoxType("pdin"):
    case BoxType("ftyp"):
    case BoxType("skip"): return true;
    default: return false;
    }
}

class Walk {
public:
    Walk(const ByteView& f, const QSet<QByteArray>& groups, const std::atomic<bool>* stop, ProgressMeter* progress)
        : m_f(f), m_stop(stop), m_progress(progress)
    {
        for (const QByteArray& g : groups)
            if (g.size() == 3)
                m_groups.insert(uint32_t(uchar(g[0])) << 16 | uint32_t(uchar(g[1])) << 8 | uchar(g[2]));
    }

    QVector<UnitIndexEntry> Run()
    {
        uint64_t p = 0;
        if (!FindFirstUnit(&p))
            return m_out;
        // p is at the first byte of a unit (its length field 4 bytes before).
        bool listed = false;
        uint64_t soundStart = 0;
        bool inSound = false;
        while (p < m_f.size && !Stopped(p)) {
            if (p >= 4 && IsUnit(p)) {
                if (inSound && listed && p - 4 - soundStart > kMinSound - 4)
                    m_out.append({UnitIndexEntry::Sound, soundStart, p - 4 - soundStart});
                inSound = false;
                p = Run(p);
                listed = true;
                // p is now the first byte after the run. Zero fill up to the
                // next unit is passed over; zeros that other data follows
                // belong to the sound.
                if (m_f.has(p, 4) && m_f.be32(p) == 0 && !IsUnit(p + 4))
                    p = ZeroRun(p);
                soundStart = p;
                inSound = true;
                p += 4; // a unit's first byte lies after its length field
                continue;
            }
            if (p >= 4 && BoxSkipped(m_f, p)) {
                const uint64_t size = m_f.be32(p - 4);
                if (inSound && listed && p - 4 - soundStart > kMinSound - 4)
                    m_out.append({UnitIndexEntry::Sound, soundStart, p - 4 - soundStart});
                if (size < 8)
                    break;
                p = p - 4 + size;
                soundStart = p;
                inSound = true;
                p += 4;
                continue;
            }
            if (p >= 4 && m_f.matches(p, "mdat")) {
                uint64_t head = 8;
                if (m_f.be32(p - 4) == 1)
                    head = 16;
                soundStart = p - 4 + head;
                inSound = true;
                p = soundStart + 4;
                continue;
            }
            ++p;
        }
        return m_out;
    }

private:
    bool Stopped(uint64_t p)
    {
        if (m_stopped)
            return true;
        if ((++m_polls & 0xfff) != 0)
            return false;
        if (m_progress)
            m_progress->At(p);
        m_stopped = m_stop && m_stop->load();
        return m_stopped;
    }

    // A unit starts at p: its start group is known, its length field at
    // p - 4 gives a unit inside the file and the bytes after it pass the
    // unit check (or the file ends right there).
    bool IsUnit(uint64_t p) const
    {
        if (p < 4 || !m_f.has(p, 3) || m_f.data[p - 4] != 0)
            return false;
        if (!m_groups.contains(uint32_t(m_f.data[p]) << 16 | uint32_t(m_f.data[p + 1]) << 8 | m_f.data[p + 2]))
            return false;
        const uint64_t n = m_f.be32(p - 4);
        if (n == 0 || n > m_f.size - p)
            return false;
        // Followed by the file's end, by another unit or by zero fill.
        return p + n == m_f.size || UnitCheck(m_f, p + n) || (m_f.has(p + n, 4) && m_f.be32(p + n) == 0);
    }

    bool FindFirstUnit(uint64_t* at)
    {
        const uint64_t limit = std::min<uint64_t>(m_f.size, kFirstUnitLimit);
        for (uint64_t p = 4; p < limit; ++p) {
            if (Stopped(p))
                return false;
            if (IsUnit(p)) {
                *at = p;
                return true;
            }
        }
        return false;
    }

    // The units of a run from p on, one line each; returns the first byte
    // after the last unit.
    uint64_t Run(uint64_t p)
    {
        for (;;) {
            const uint64_t n = m_f.be32(p - 4);
            m_out.append({UnitIndexEntry::Video, p - 4, n + 4});
            const uint64_t next = p + n; // the next length field
            if (!Stopped(next) && next + 4 < m_f.size && UnitCheck(m_f, next) && m_f.be32(next) > 0
                && m_f.be32(next) <= m_f.size - next - 4) {
                p = next + 4;
                continue;
            }
            return next;
        }
    }

    // Zero bytes from p on: a zero line and the position after them when a
    // unit follows them, else p itself (the zeros are sound).
    uint64_t ZeroRun(uint64_t p)
    {
        uint64_t q = p;
        while (q < m_f.size && m_f.data[q] == 0 && !IsUnit(q + 4) && !Stopped(q))
            ++q;
        if (q == p || !IsUnit(q + 4))
            return p;
        m_out.append({UnitIndexEntry::Zero, p, q - p});
        return q;
    }

    const ByteView& m_f;
    QSet<uint32_t> m_groups; // the start groups as 24-bit numbers
    const std::atomic<bool>* m_stop;
    ProgressMeter* m_progress;
    uint32_t m_polls = 0;
    bool m_stopped = false;
    QVector<UnitIndexEntry> m_out;
};

} // namespace

QString UnitIndexLineText(const UnitIndexEntry& e)
{
    const char* kind = e.kind == UnitIndexEntry::Video   ? "AVC(Vide)"
                       : e.kind == UnitIndexEntry::Sound ? "AAC(soun)"
                                                         : "Zero(Zero)";
    return QStringLiteral("%1 at = %2 Size = %3").arg(QLatin1String(kind)).arg(e.offset).arg(e.size);
}

bool ParseUnitIndexLine(const QString& line, UnitIndexEntry* e)
{
    const QStringList w = line.trimmed().split(QLatin1Char(' '));
    if (w.size() != 7 || w[1] != QLatin1String("at") || w[2] != QLatin1String("=") || w[4] != QLatin1String("Size")
        || w[5] != QLatin1String("="))
        return false;
    if (w[0] == QLatin1String("AVC(Vide)"))
        e->kind = UnitIndexEntry::Video;
    else if (w[0] == QLatin1String("AAC(soun)"))
        e->kind = UnitIndexEntry::Sound;
    else if (w[0] == QLatin1String("Zero(Zero)"))
        e->kind = UnitIndexEntry::Zero;
    else
        return false;
    bool okOffset = false, okSize = false;
    e->offset = w[3].toULongLong(&okOffset);
    e->size = w[6].toULongLong(&okSize);
    return okOffset && okSize;
}

QVector<UnitIndexEntry> IndexVideoUnits(const ByteView& f, const QSet<QByteArray>& startGroups,
                                        const std::atomic<bool>* stop, ProgressMeter* progress)
{
    if (startGroups.isEmpty())
        return {};
    return Walk(f, startGroups, stop, progress).Run();
}

bool UsesHevcIndexMode(uint64_t size, const HevcIndexRange& range)
{
    return size > range.above && size < range.below;
}

QVector<UnitIndexEntry> UnitIndexOf(const std::vector<FoundPiece>& units, const std::vector<FoundPiece>& sound)
{
    QVector<UnitIndexEntry> out;
    out.reserve(int(std::min<size_t>(units.size() + sound.size(), 1u << 28)));
    size_t v = 0, s = 0;
    while (v < units.size() || s < sound.size()) {
        const bool video = s == sound.size() || (v < units.size() && units[v].offset < sound[s].offset);
        const FoundPiece& p = video ? units[v++] : sound[s++];
        out.append({video ? UnitIndexEntry::Video : UnitIndexEntry::Sound, p.offset, p.length});
    }
    return out;
}

bool WriteUnitIndexLines(QIODevice& log, uint64_t workFileKey, const QVector<UnitIndexEntry>& entries)
{
    StringCipher cipher(workFileKey);
    for (const UnitIndexEntry& e : entries) {
        const QByteArray line = cipher.EncryptToString(UnitIndexLineText(e)).toUtf8() + "\r\n";
        if (log.write(line) != line.size())
            return false;
    }
    return true;
}

} // namespace video_engine
