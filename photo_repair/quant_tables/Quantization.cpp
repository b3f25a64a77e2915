#include "photo_repair/quant_tables/Quantization.h"

#include "photo_repair/jpeg/RepairEngineState.h"
#include "photo_repair/quant_tables/QuantMatching.h"
#include "photo_repair/quant_tables/Quantization_StandardTables.h"
#include "photo_repair/quant_tables/Quantization_standard_02.h"
#include "photo_repair/quant_tables/Quantization_standard_15_21_50_others.h"
#include "photo_repair/quant_tables/Quantization_standard_3_4_5.h"
#include "photo_repair/quant_tables/Quantization_standard_6_8_9_10_12.h"

#include <cstring>

namespace {

template <class Family> const uint8_t* Run(int n)
{
    Family family;
    return family.MatchTables(n);
}

using FamilyRun = const uint8_t* (*)(int);

FamilyRun FamilyOf(uint8_t first)
{
    switch (first) {
    case 1: return Run<Quantization_StandardTables>;
    case 2: return Run<Quantization_standard_02>;
    case 3:
    case 4:
    case 5: return Run<Quantization_standard_3_4_5>;
    case 6:
    case 7:
    case 8:
    case 9:
    case 16:
    case 18: return Run<Quantization_standard_6_8_9_10_12>;
    case 10:
    case 11:
    case 12:
    case 13:
    case 20:
    case 21:
    case 27:
    case 32:
    case 33:
    case 43:
    case 50:
    case 80: return Run<Quantization_standard_15_21_50_others>;
    default: return nullptr;
    }
}

// Most photos written by libjpeg scale both example tables (K.1 for table
// 0, K.2 for the others) by one quality factor. When every surviving value
// of the file's tables is that of the scaled tables at some quality, a lost
// table is the scaled table of its place at that quality; when several
// qualities fit and give different tables, none is chosen. Fills the output
// block of the segment's shape and clears nStdDqtNotFound.
const uint8_t* RepairByQualityRule(const QuantSearchInput& input, int tables)
{
    RepairEngineState& st = EngineState();
    if (tables < 2 || tables > 3)
        return nullptr;
    bool anySurvivor = false, anyLost = false;
    for (int t = 0; t < tables; ++t) {
        anySurvivor = anySurvivor || !input.abLost[t];
        for (int i = 0; i < 64; ++i)
            anyLost = anyLost || input.abFull[t][i] == 0;
    }
    if (!anySurvivor || !anyLost)
        return nullptr;
    bool found = false;
    QuantValues chosen[3];
    for (int q = 1; q <= 100; ++q) {
        const QuantValues scaled[3] = {AnnexKLuminance(q), AnnexKChrominance(q), AnnexKChrominance(q)};
        bool fits = true;
        for (int t = 0; t < tables && fits; ++t)
            for (int i = 0; i < 64 && fits; ++i)
                fits = input.abFull[t][i] == 0 || input.abFull[t][i] == scaled[t][size_t(i)];
        if (!fits)
            continue;
        if (found) {
            for (int t = 0; t < tables; ++t)
                if (chosen[t] != scaled[t])
                    return nullptr; // two qualities fit and disagree
            continue;
        }
        found = true;
        for (int t = 0; t < tables; ++t)
            chosen[t] = scaled[t];
    }
    if (!found)
        return nullptr;
    const QuantCandidate c = tables == 2 ? Pair(chosen[0], chosen[1]) : Triple3(chosen[0], chosen[1], chosen[2]);
    const std::vector<uint8_t> seg = SegmentOf(c);
    uint8_t* block = nullptr;
    const uint8_t* from = seg.data();
    size_t size = seg.size();
    if (st.nDqtLength == 132 && tables == 2) {
        block = st.abStdDqt2;
    } else if (st.nDqtLength == 197 && tables == 3) {
        block = st.abStdDqt3;
    } else if (st.nDqtLength == 67 && st.nDqtRebuilt >= 0 && st.nDqtRebuilt < tables) {
        // The 69-byte window that ends with the table of this segment.
        block = st.abStdDqt1;
        from = seg.data() + 65 * st.nDqtRebuilt;
        size = 69;
    }
    if (!block)
        return nullptr;
    std::memcpy(block, from, size);
    st.nStdDqtNotFound = 0;
    return block;
}

} // namespace

const uint8_t* Quantization::RepairQuantizationTables()
{
    RepairEngineState& st = EngineState();
    QuantSearchInput input;
    std::memcpy(input.abPrefix, st.abDqtPrefix, sizeof input.abPrefix);
    std::memcpy(input.abFull, st.abDqtFull, sizeof input.abFull);
    for (int t = 0; t < 3; ++t)
        input.abLost[t] = input.abPrefix[t][0] == 0;

    // Pre-repair by shape: a lost table takes a surviving one, so that the
    // family is chosen and the prefix searched. When no table survives there is
    // nothing to go by, and no table is guessed.
    int tables = 0;
    if (st.nDqtLength == 132 || (st.nDqtLength == 67 && st.nDqtSegments == 2))
        tables = 2;
    else if (st.nDqtLength == 197 || (st.nDqtLength == 67 && st.nDqtSegments == 3))
        tables = 3;
    uint8_t(&p)[3][25] = input.abPrefix;
    if (tables == 2) {
        if (input.abLost[0] && input.abLost[1])
            return st.abStdDqtFallback;
        if (input.abLost[0] || input.abLost[1]) {
            if (input.abLost[0])
                std::memcpy(p[0], p[1], 25);
            else
                std::memcpy(p[1], p[0], 25);
            if (st.nDqtLength == 132)
                st.nDqtPatched = 1;
        }
    } else if (tables == 3) {
        if (input.abLost[0] && input.abLost[1] && input.abLost[2])
            return st.abStdDqtFallback;
        if (input.abLost[0])
            std::memcpy(p[0], input.abLost[1] ? p[2] : p[1], 25);
        if (input.abLost[1])
            std::memcpy(p[1], p[0], 25);
        if (input.abLost[2])
            std::memcpy(p[2], p[1], 25);
        if (st.nDqtLength == 197 && (input.abLost[0] || input.abLost[1] || input.abLost[2]))
            st.nDqt3Patched = 1;
    } else if (st.nDqtLength == 67 && input.abLost[st.nDqtRebuilt >= 0 && st.nDqtRebuilt < 3 ? st.nDqtRebuilt : 0]) {
        // A lone table that was lost has no other table to go by.
        return st.abStdDqtFallback;
    }
    SetCurrentQuantInput(input);

    const uint8_t* result = st.abStdDqtFallback;
    for (int n = 25; n >= 1 && st.nStdDqtNotFound == 1; --n) {
        const FamilyRun family = FamilyOf(input.abPrefix[0][0]);
        if (!family)
            continue;
        result = family(n);
        if (st.nStdDqtNotFound == 0)
            return result;
    }
    if (const uint8_t* block = RepairByQualityRule(input, tables))
        return block;
    return st.abStdDqtFallback;
}
