/*
 * Builds known JPEG quantization tables and compares them with what is left of a file's own
 * tables. The caller first stores the file's values with SetCurrentQuantInput, then calls
 * MatchLists with ever shorter prefix lengths. MatchLists picks the list by the first value of
 * table 0 and a matching routine by the DQT length in EngineState(). A hit writes the bytes into
 * an output block of that shared state and clears nStdDqtNotFound, and the returned pointer refers
 * to that block.
 */
#include "photo_repair/quant_tables/QuantMatching.h"

#include "photo_repair/jpeg/RepairEngineState.h"

#include <cstdlib>
#include <cstring>

namespace {

// Tables K.1 and K.2 in natural (row by row) order.
const uint8_t kK1[64] = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                         14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                         18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                         49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
const uint8_t kK2[64] = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
                         99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                         99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Zig-zag position k -> natural position.
const uint8_t kNaturalOrder[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// One input is shared by all the matching functions, so two searches must not run at the same
// time.
QuantSearchInput g_input;

// A 0 would read as a lost value elsewhere in the search, and anything above 255 would wrap in the
// byte.
int Clamp(int v)
{
    return v < 1 ? 1 : v > 255 ? 255 : v;
}

QuantValues Scaled(const uint8_t* base, int q)
{
    // The lower limit also keeps the division below from dividing by zero.
    q = q < 1 ? 1 : q > 100 ? 100 : q;
    // For quality 95 the scale is 10, so base 16 gives (160 + 50) / 100 = 2. Quality 100 gives
    // scale 0, and Clamp raises every value to 1.
    const int scale = q < 50 ? 5000 / q : 200 - 2 * q;
    QuantValues t{};
    for (int k = 0; k < 64; ++k)
        t[size_t(k)] = uint8_t(Clamp((base[kNaturalOrder[k]] * scale + 50) / 100));
    return t;
}

// A table agrees with the file's at prefix length n: its first n values are
// the file's prefix, and no other value of the file's table contradicts it.
bool Agrees(const QuantValues& c, int fileTable, int n)
{
    if (std::memcmp(c.data(), g_input.abPrefix[fileTable], size_t(n)) != 0)
        return false;
    // A lost table's prefix was borrowed from another table, so there are no full values of its
    // own worth comparing.
    if (g_input.abLost[fileTable])
        return true;
    for (int i = 0; i < 64; ++i) {
        const uint8_t v = g_input.abFull[fileTable][i];
        if (v != 0 && v != c[size_t(i)])
            return false;
    }
    return true;
}

// The returned pointer stays valid after the call, but the next hit of the same shape overwrites
// the bytes. The block must hold at least size bytes.
const uint8_t* Hit(uint8_t* block, const uint8_t* bytes, size_t size)
{
    std::memcpy(block, bytes, size);
    EngineState().nStdDqtNotFound = 0;
    return block;
}

// The 69-byte window ending with table t of the candidate's segment.
const uint8_t* HitWindow(const QuantCandidate& c, int t)
{
    // A segment is 4 header bytes plus 65 per table, so the id lands at offset 4 and the values at
    // 5 to 68 for every t. For t = 1 the window covers bytes 65 to 133, and its first four bytes
    // are the last values of table 0.
    const std::vector<uint8_t> seg = SegmentOf(c);
    return Hit(EngineState().abStdDqt1, seg.data() + 65 * t, 69);
}

const uint8_t* MatchTwo(const QuantList& list, int n)
{
    RepairEngineState& st = EngineState();
    const bool lost0 = g_input.abLost[0], lost1 = g_input.abLost[1];
    for (const QuantCandidate& c : list.two) {
        bool accept;
        // With bNeedsBoth a lost table is still compared, through the prefix copied from the
        // survivor.
        if (c.bNeedsBoth || (!lost0 && !lost1)) {
            accept = Agrees(c.aValues[0], 0, n) && Agrees(c.aValues[1], 1, n);
        } else {
            // A lost table was replaced by a copy of the other: the surviving
            // table alone decides, at its own place.
            accept = lost0 ? Agrees(c.aValues[1], 1, n) : Agrees(c.aValues[0], 0, n);
        }
        if (accept) {
            const std::vector<uint8_t> seg = SegmentOf(c);
            return Hit(st.abStdDqt2, seg.data(), seg.size());
        }
    }
    return nullptr;
}

const uint8_t* MatchThree(const QuantList& list, int n)
{
    RepairEngineState& st = EngineState();
    for (const QuantCandidate& c : list.three) {
        bool accept = true;
        // Lost tables pass unchecked. If all three were lost the first candidate would be taken,
        // but RepairQuantizationTables returns before searching in that case.
        for (int t = 0; t < 3 && accept; ++t)
            accept = g_input.abLost[t] || Agrees(c.aValues[t], t, n);
        if (accept) {
            const std::vector<uint8_t> seg = SegmentOf(c);
            return Hit(st.abStdDqt3, seg.data(), seg.size());
        }
    }
    return nullptr;
}

// One table per segment: the file table nDqtRebuilt names.
const uint8_t* MatchOne(const QuantList& list, int n)
{
    const int index = EngineState().nDqtRebuilt;
    if (index < 0 || index > 2)
        return nullptr;
    if (!g_input.abLost[index]) {
        // Any table of a candidate may match here, whatever its place. Pairs are skipped for index
        // 2 because they have no third table.
        if (index <= 1) {
            for (const QuantCandidate& c : list.two)
                for (int t = 0; t < 2; ++t)
                    if (Agrees(c.aValues[t], index, n))
                        return HitWindow(c, t);
        }
        for (const QuantCandidate& c : list.three)
            for (int t = 0; t < 3; ++t)
                if (Agrees(c.aValues[t], index, n))
                    return HitWindow(c, t);
        return nullptr;
    }
    // The table of this segment was lost: the candidate whose tables agree with
    // the surviving ones at their places gives its table of this place.
    auto survivorsAgree = [&](const QuantCandidate& c) {
        bool any = false;
        for (int t = 0; t < c.nTables; ++t) {
            // Skips the table being sought, the lost ones, and places at or beyond the file's
            // segment count.
            if (t == index || g_input.abLost[t] || EngineState().nDqtSegments <= t)
                continue;
            if (!Agrees(c.aValues[t], t, n))
                return false;
            any = true;
        }
        // With no survivor compared the answer is false, so a candidate is not accepted for lack
        // of evidence.
        return any;
    };
    if (index <= 1)
        for (const QuantCandidate& c : list.two)
            if (survivorsAgree(c))
                return HitWindow(c, index);
    for (const QuantCandidate& c : list.three)
        if (survivorsAgree(c))
            return HitWindow(c, index);
    return nullptr;
}

} // namespace

const QuantSearchInput& CurrentQuantInput()
{
    return g_input;
}

void SetCurrentQuantInput(const QuantSearchInput& input)
{
    g_input = input;
}

QuantValues AnnexKLuminance(int q)
{
    return Scaled(kK1, q);
}

QuantValues AnnexKChrominance(int q)
{
    return Scaled(kK2, q);
}

QuantValues AnnexKScaled(bool bChrominance, int (*f)(int))
{
    const uint8_t* base = bChrominance ? kK2 : kK1;
    QuantValues t{};
    for (int k = 0; k < 64; ++k)
        t[size_t(k)] = uint8_t(Clamp(f(base[kNaturalOrder[k]])));
    return t;
}

QuantValues ValuesOf(const char* text)
{
    QuantValues t{};
    size_t k = 0;
    const char* p = text;
    while (*p && k < 64) {
        char* end = nullptr;
        const long a = std::strtol(p, &end, 10);
        // strtol made no progress, so one character is skipped; otherwise the loop would not end.
        if (end == p) {
            ++p;
            continue;
        }
        p = end;
        // "21x1 2 5x1" gives 21 ones, a 2 and five ones. Values past 64 are dropped, and a short
        // text leaves zeros at the end.
        if (*p == 'x') {
            const long v = std::strtol(p + 1, &end, 10);
            p = end;
            for (long i = 0; i < a && k < 64; ++i)
                t[k++] = uint8_t(v);
        } else {
            t[k++] = uint8_t(a);
        }
    }
    return t;
}

QuantValues With(QuantValues t, int position, uint8_t v)
{
    // A position outside 1 to 64 leaves the table unchanged.
    if (position >= 1 && position <= 64)
        t[size_t(position - 1)] = v;
    return t;
}

QuantCandidate Pair(const QuantValues& luminance, const QuantValues& chrominance)
{
    QuantCandidate c;
    c.nTables = 2;
    c.aValues[0] = luminance;
    c.aValues[1] = chrominance;
    return c;
}

QuantCandidate Triple(const QuantValues& luminance, const QuantValues& chrominance)
{
    return Triple3(luminance, chrominance, chrominance);
}

QuantCandidate Triple3(const QuantValues& t0, const QuantValues& t1, const QuantValues& t2)
{
    QuantCandidate c;
    c.nTables = 3;
    c.aValues[0] = t0;
    c.aValues[1] = t1;
    c.aValues[2] = t2;
    return c;
}

std::vector<uint8_t> SegmentOf(const QuantCandidate& c)
{
    // The length counts itself but not the two marker bytes: 132 for two tables, 197 for three.
    const int L = 2 + 65 * c.nTables;
    std::vector<uint8_t> seg = {0xFF, 0xDB, uint8_t(L >> 8), uint8_t(L)};
    for (int t = 0; t < c.nTables; ++t) {
        seg.push_back(c.abIds[t]);
        seg.insert(seg.end(), c.aValues[t].begin(), c.aValues[t].end());
    }
    return seg;
}

const uint8_t* MatchLists(const std::vector<QuantList>& lists, int n)
{
    RepairEngineState& st = EngineState();
    // The search runs only if the flag is 1 on entry. Any other value is reset to 1 and the
    // fall-back block returned.
    if (st.nStdDqtNotFound != 1) {
        st.nStdDqtNotFound = 1;
        return st.abStdDqtFallback;
    }
    const uint8_t first = g_input.abPrefix[0][0];
    const QuantList* list = nullptr;
    // There is no early exit, so if two lists share a first value the later one is used.
    for (const QuantList& l : lists)
        if (l.nFirstValue == first)
            list = &l;
    const uint8_t* hit = nullptr;
    // The prefixes hold 25 values, so a larger n would compare past their end.
    if (list && n >= 1 && n <= 25) {
        if (st.nDqtLength == 132)
            hit = MatchTwo(*list, n);
        else if (st.nDqtLength == 197)
            hit = MatchThree(*list, n);
        else if (st.nDqtLength == 67)
            hit = MatchOne(*list, n);
    }
    if (hit)
        return hit;
    st.nStdDqtNotFound = 1;
    return st.abStdDqtFallback;
}
