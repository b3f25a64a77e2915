#include "recovery/carving/DocumentFinderSupport.h"

#include <cstring>

namespace carve {

namespace {
const uint8_t* Search(const uint8_t* hay, size_t hayLen, const char* needle, size_t n)
{
    if (n == 0 || hayLen < n)
        return nullptr;
    return static_cast<const uint8_t*>(memmem(hay, hayLen, needle, n));
}
} // namespace

namespace {
constexpr uint32_t kFirstRead = 64u << 10;
constexpr uint32_t kLargestWindow = 64u << 20;
} // namespace

HitBytes::HitBytes(RawFileSys& fs, uint8_t drive, int64_t startBlock, uint32_t windowBytes)
    : m_fs(fs), m_drive(drive), m_start(startBlock), m_left(fs.BytesLeftFrom(drive, startBlock))
{
    const uint32_t U = fs.UnitBytes();
    const uint64_t units = std::max<uint64_t>(2, (uint64_t(windowBytes) + U - 1) / U);
    const uint64_t bytes = units * U;
    m_max = (startBlock >= 0 && bytes <= kLargestWindow) ? uint32_t(bytes) : 0;
    m_next = std::min<uint32_t>(m_max, std::max<uint32_t>(kFirstRead / U * U, 2 * U));
}

bool HitBytes::Load(uint64_t pos, uint32_t need)
{
    m_loaded = false;
    if (m_max == 0)
        return false;
    const uint64_t U = m_fs.UnitBytes();
    const uint64_t rel = pos / U;
    if (rel > uint64_t(INT64_MAX) - uint64_t(m_start))
        return false;
    const uint64_t unit = uint64_t(m_start) + rel;
    const uint64_t inUnit = pos % U;
    uint64_t size = std::max<uint64_t>(m_next, (inUnit + need + U - 1) / U * U);
    if (size > m_max)
        size = m_max;
    if (inUnit + need > size)
        return false;
    size = m_fs.ClampToSource(m_drive, unit, size);
    if (size < inUnit + need)
        return false;
    if (m_buffer.size() < size)
        m_buffer.resize(size_t(size));
    // A read fills all it asks for (zeros past the source's end); only a
    // failed one leaves the buffer to be cleared.
    if (!m_fs.ReadUnits(m_drive, unit, m_buffer.data(), uint32_t(size))) {
        std::memset(m_buffer.data(), 0, size_t(size));
        return false;
    }
    m_base = rel * U;
    m_have = uint32_t(size);
    m_loaded = true;
    m_next = uint32_t(std::min<uint64_t>(m_max, uint64_t(m_next) * 2));
    return true;
}

const uint8_t* HitBytes::At(uint64_t pos, uint32_t n)
{
    if (n == 0 || pos > m_left || m_left - pos < n)
        return nullptr;
    if (!Holds(pos, n) && (!Load(pos, n) || !Holds(pos, n)))
        return nullptr;
    return m_buffer.data() + (pos - m_base);
}

bool HitBytes::Equals(uint64_t pos, const char* text, uint32_t n)
{
    const uint8_t* p = At(pos, n);
    return p && std::memcmp(p, text, n) == 0;
}

uint8_t HitBytes::Byte(uint64_t pos, bool* ok)
{
    const uint8_t* p = At(pos, 1);
    if (ok)
        *ok = p != nullptr;
    return p ? *p : 0;
}

uint64_t HitBytes::FindAny(uint64_t from, uint64_t to, std::initializer_list<const char*> needles, int* which)
{
    uint32_t longest = 0;
    for (const char* s : needles)
        longest = std::max<uint32_t>(longest, uint32_t(std::strlen(s)));
    if (longest == 0 || longest > m_max / 2)
        return kNotFound;
    to = std::min<uint64_t>(to, UINT64_MAX / 4);
    // No text starts where it could not end inside the source.
    if (m_left != UINT64_MAX)
        to = std::min(to, m_left);
    uint64_t p = from;
    while (p < to) {
        if (Stopped())
            return kNotFound;
        if (!Holds(p, 1) || p - m_base + longest > m_have) {
            // Near the end of the source fewer bytes than the longest text
            // may be left: load what there is.
            const uint32_t need = uint32_t(std::min<uint64_t>(longest, m_left == UINT64_MAX ? longest : m_left - p));
            if (!Load(p, std::max<uint32_t>(need, 1)))
                return kNotFound;
        }
        const uint64_t winEnd = m_base + m_have;
        const uint64_t spanEnd = m_left == UINT64_MAX ? winEnd : std::min(winEnd, m_left);
        const uint8_t* s = m_buffer.data() + (p - m_base);
        const bool lastWindow = spanEnd < winEnd || spanEnd >= to + longest;
        const uint64_t startsEnd = std::min(to, lastWindow ? spanEnd : winEnd - longest + 1);
        uint64_t best = kNotFound;
        int bestIndex = -1;
        int index = 0;
        for (const char* needle : needles) {
            const size_t n = std::strlen(needle);
            // Once a text was found, a later one counts only if it starts
            // before it: the rest of the window is not searched again.
            const uint64_t lastStart = best != kNotFound ? std::min<uint64_t>(startsEnd, best) : startsEnd;
            const uint64_t hayEnd = std::min<uint64_t>(spanEnd, lastStart - 1 + n);
            if (hayEnd > p) {
                const uint8_t* hit = Search(s, size_t(hayEnd - p), needle, n);
                if (hit) {
                    const uint64_t at = p + uint64_t(hit - s);
                    if (at < best) {
                        best = at;
                        bestIndex = index;
                    }
                }
            }
            ++index;
        }
        if (best != kNotFound) {
            if (which)
                *which = bestIndex;
            return best;
        }
        if (lastWindow || startsEnd <= p)
            return kNotFound;
        p = startsEnd;
    }
    return kNotFound;
}

uint64_t HitBytes::Find(uint64_t from, uint64_t to, const char* needle, uint32_t n)
{
    const std::string s(needle, n);
    if (s.size() != std::strlen(s.c_str())) {
        // Texts with zero bytes: a plain byte-by-byte search.
        for (uint64_t p = from; p < to; ++p) {
            if ((p & 0xFFFF) == 0 && Stopped())
                return kNotFound;
            const uint8_t* b = At(p, n);
            if (!b)
                return kNotFound;
            if (std::memcmp(b, needle, n) == 0)
                return p;
        }
        return kNotFound;
    }
    return FindAny(from, to, {s.c_str()}, nullptr);
}

uint32_t HitBytes::LineEndAt(uint64_t pos)
{
    bool ok = false;
    const uint8_t a = Byte(pos, &ok);
    if (!ok)
        return 0;
    if (a == '\n')
        return 1;
    if (a != '\r')
        return 0;
    bool ok2 = false;
    const uint8_t b = Byte(pos + 1, &ok2);
    return (ok2 && b == '\n') ? 2 : 1;
}

int64_t AtoiBytes(const uint8_t* p, uint32_t max)
{
    uint32_t i = 0;
    while (i < max && (p[i] == ' ' || p[i] == '\t' || p[i] == '\n' || p[i] == '\r' || p[i] == '\f' || p[i] == '\v'))
        ++i;
    bool negative = false;
    if (i < max && (p[i] == '+' || p[i] == '-')) {
        negative = p[i] == '-';
        ++i;
    }
    int64_t v = 0;
    while (i < max && p[i] >= '0' && p[i] <= '9' && v < (int64_t(1) << 40)) {
        v = v * 10 + (p[i] - '0');
        ++i;
    }
    return negative ? -v : v;
}

void SetFoundName(const QString& text)
{
    QString clean = text;
    for (QChar& c : clean) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':'))
            c = QLatin1Char('-');
    }
    gApp.strRawFoundName = clean.trimmed();
}

QString TextUpTo(const uint8_t* p, uint32_t avail, uint32_t max, std::initializer_list<const char*> stops, bool* ended)
{
    uint32_t n = 0;
    bool stopped = false;
    for (; n < avail && n < max; ++n) {
        if (p[n] == 0) {
            stopped = true;
            break;
        }
        bool hit = false;
        for (const char* s : stops) {
            const size_t len = std::strlen(s);
            if (n + len <= avail && std::memcmp(p + n, s, len) == 0) {
                hit = true;
                break;
            }
        }
        if (hit) {
            stopped = true;
            break;
        }
    }
    if (ended)
        *ended = stopped;
    return QString::fromLatin1(reinterpret_cast<const char*>(p), int(n));
}

} // namespace carve
