/*
 * Holds the candidate table sets whose table 0 starts with 2 and hands them to MatchLists, which
 * does the comparing. The lists are built once and then shared by later searches.
 */
#include "photo_repair/quant_tables/Quantization_standard_02.h"

#include "photo_repair/quant_tables/QuantMatching.h"

// Only the tables known in full, in their order of trial (see the family of
// first value 1).
static std::vector<QuantList> BuildLists()
{
    QuantList l;
    l.nFirstValue = 2;
    // Qualities 93 to 95 all turn base 16 into 2, so they belong in this list. At a prefix length
    // where several candidates agree, the earliest one wins.
    l.two.push_back(Pair(AnnexKLuminance(95), AnnexKChrominance(95)));
    l.two.push_back(Pair(ValuesOf("2 2 2 2 2 2 2 2 2 2 3 2 2 2 3 4 3 2 2 3 4 5 4 4 4 4 4 5 6 5 5 5 5 5 5 6 6 7 7 8 7 "
                                  "7 6 9 9 10 10 9 9 12 12 12 12 12 12 12 12 12 12 12 12 12 12 12"),
                         ValuesOf("3 3 3 5 4 5 9 6 6 9 13 10 9 10 13 15 14 14 14 14 15 15 12 12 12 12 12 15 15 12 12 "
                                  "12 12 12 12 15 28x12")));
    l.two.push_back(Pair(AnnexKLuminance(94), AnnexKChrominance(94)));
    QuantCandidate p7 = Pair(ValuesOf("2 1 1 1 1 1 2 1 1 1 2 2 2 2 3 5 3 3 2 2 3 6 4 4 3 5 7 6 7 7 7 6 7 6 8 9 11 9 8 "
                                      "8 10 8 6 7 10 13 10 10 11 12 12 13 12 7 9 14 15 14 12 15 11 12 12 12"),
                             ValuesOf("3 3 3 4 3 4 8 4 4 8 18 12 10 12 50x18"));
    p7.bNeedsBoth = true;
    l.two.push_back(p7);
    l.two.push_back(Pair(AnnexKLuminance(93), AnnexKChrominance(93)));
    l.two.push_back(Pair(ValuesOf("36x2 3 3 2 2 3 2 2 2 3 4 3 3 3 3 4 4 4 2 3 4 4 4 4 4 3 4 4 3"),
                         ValuesOf("2 2 2 2 2 2 2 2 2 2 3 2 2 2 50x3")));
    QuantValues lum95 = AnnexKLuminance(95);
    // Quality 95 turns base 10 into 1, which is raised to 2 here. The chrominance table needs no
    // such step, as its smallest base, 17, already gives 2.
    for (uint8_t& v : lum95)
        if (v < 2)
            v = 2;
    l.two.push_back(Pair(lum95, AnnexKChrominance(95)));
    l.three.push_back(Triple(AnnexKLuminance(93), AnnexKChrominance(93)));
    return {l};
}

const std::vector<QuantList>& Quantization_standard_02::Lists()
{
    // Built on the first call; the returned reference stays valid for later ones.
    static const std::vector<QuantList> lists = BuildLists();
    return lists;
}

const uint8_t* Quantization_standard_02::MatchTables(int n)
{
    return MatchLists(Lists(), n);
}
