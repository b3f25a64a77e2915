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

HitBytes::HitBytes(RawFileSys& fs, uint8_t drive, int64_t startBlock, uint32_t windowBytes)
    : m_win(fs, drive, startBlock, std::max<uint32_t>(2, (windowBytes + fs.UnitBytes() - 1) / fs.UnitBytes())),
      m_left(fs.BytesLeftFrom(drive, startBlock))
{
}

const uint8_t* HitBytes::At(uint64_t pos, uint32_t n)
{
    if (n == 0 || pos > m_left || m_left - pos < n)
        return nullptr;
    return m_win.At(pos, n);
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
    if (longest == 0 || longest > m_win.Size() / 2)
        return kNotFound;
    to = std::min<uint64_t>(to, UINT64_MAX / 4);
    // No text starts where it could not end inside the source.
    if (m_left != UINT64_MAX) {
        if (m_left < 1)
            return kNotFound;
        to = std::min(to, m_left);
    }
    uint64_t p = from;
    while (p < to) {
        if (Stopped())
            return kNotFound;
        if (!m_win.Has(p, 1) || p - m_win.Base() + longest > m_win.Size()) {
            if (!m_win.LoadAt(p) || !m_win.Has(p, 1))
                return kNotFound;
        }
        const uint64_t winEnd = m_win.Base() + m_win.Size();
        const uint64_t spanEnd = std::min(winEnd, m_left == UINT64_MAX ? winEnd : m_left);
        const uint8_t* s = m_win.Data() + (p - m_win.Base());
        // Starts examined in this window: those whose longest text still fits.
        const bool lastWindow = spanEnd < winEnd || spanEnd >= to + longest;
        const uint64_t startsEnd = std::min(to, lastWindow ? spanEnd : winEnd - longest + 1);
        uint64_t best = kNotFound;
        int bestIndex = -1;
        int index = 0;
        for (const char* needle : needles) {
            const size_t n = std::strlen(needle);
            const uint64_t hayEnd = std::min<uint64_t>(spanEnd, startsEnd - 1 + n);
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
