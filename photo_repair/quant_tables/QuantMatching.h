#pragma once
// What the table families share: the candidate form, the quality rule of the
// example tables of ITU-T T.81 Annex K (Tables K.1 and K.2), and the matching
// rules by segment shape.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

using QuantValues = std::array<uint8_t, 64>; // zig-zag order

// One known table set: a two-table (length 132) or three-table (length 197)
// DQT segment.
struct QuantCandidate {
    int nTables = 2;
    QuantValues aValues[3] = {};
    uint8_t abIds[3] = {0, 1, 2};
    bool bNeedsBoth = false; // a two-table segment matches only on both tables
};

// The candidates a family holds for one first value of table 0, in their
// order of trial.
struct QuantList {
    uint8_t nFirstValue = 0;
    std::vector<QuantCandidate> two;
    std::vector<QuantCandidate> three;
};

// The file's tables as the search sees them: the prefixes after the
// pre-repair, which tables were lost (their first value was 0) and the file's
// full tables (a 0 there is a lost value that matches anything).
struct QuantSearchInput {
    uint8_t abPrefix[3][25] = {};
    bool abLost[3] = {};
    uint8_t abFull[3][64] = {};
};

// The input of the search in progress (set by RepairQuantizationTables).
const QuantSearchInput& CurrentQuantInput();
void SetCurrentQuantInput(const QuantSearchInput& input);

// The libjpeg quality rule: scale 5000 / q below 50, else 200 - 2q; each base
// value b becomes (b * scale + 50) / 100, limited to 1..255.
QuantValues AnnexKLuminance(int q);
QuantValues AnnexKChrominance(int q);
// Each base value b of Table K.1 or K.2 becomes f(b), limited to 1..255.
QuantValues AnnexKScaled(bool bChrominance, int (*f)(int));
// Values written as text: numbers, and "NxV" for N values of V.
QuantValues ValuesOf(const char* text);
// Sets the 1-based zig-zag position to v.
QuantValues With(QuantValues t, int position, uint8_t v);

QuantCandidate Pair(const QuantValues& luminance, const QuantValues& chrominance);
QuantCandidate Triple(const QuantValues& luminance, const QuantValues& chrominance);
QuantCandidate Triple3(const QuantValues& t0, const QuantValues& t1, const QuantValues& t2);

// The candidate's complete DQT segment (134 or 199 bytes).
std::vector<uint8_t> SegmentOf(const QuantCandidate& c);

// The matching rules for the list whose first value is that of the file's
// table 0, at prefix length n: fills the output block of nDqtLength and
// clears nStdDqtNotFound on a hit. Returns the block, or the fall-back block.
const uint8_t* MatchLists(const std::vector<QuantList>& lists, int n);
