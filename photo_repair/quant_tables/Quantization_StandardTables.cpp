#include "photo_repair/quant_tables/Quantization_StandardTables.h"

#include "photo_repair/quant_tables/QuantMatching.h"

// Only the tables known in full are held, in their order of trial: those of
// the quality rule and those whose values are given. The camera tables that
// are known only by their traits are not guessed, since a made-up table would
// be written into a photo as if it matched.
static std::vector<QuantList> BuildLists()
{
    QuantList l;
    l.nFirstValue = 1;
    l.two.push_back(Pair(AnnexKLuminance(100), AnnexKChrominance(100)));
    l.two.push_back(Pair(AnnexKLuminance(97), AnnexKChrominance(97)));
    l.two.push_back(Pair(AnnexKLuminance(99), AnnexKChrominance(99)));
    l.two.push_back(Pair(AnnexKLuminance(96), AnnexKChrominance(96)));
    QuantCandidate p18 =
        Pair(ValuesOf("21x1 2 5x1 12x2 3 3x2 6x3 15x5"), ValuesOf("1 1 1 2 1 2 3 2 2 3 4 4 3 4 4 49x5"));
    p18.bNeedsBoth = true;
    l.two.push_back(p18);
    QuantCandidate p21 = Pair(AnnexKChrominance(98), AnnexKLuminance(98));
    p21.abIds[0] = 1;
    p21.abIds[1] = 0;
    l.two.push_back(p21);
    l.two.push_back(Pair(With(AnnexKLuminance(98), 15, 0), AnnexKChrominance(98)));
    l.two.push_back(
        Pair(ValuesOf("3 2 2 3 2 2 3 3 2 3 3 3 3 4 5 8 5 5 4 4 5 9 7 6 8 11 10 12 11 11 10 11 10 12 14 17 "
                      "14 12 13 17 13 13 11 15 21 15 17 18 19 20 20 20 20 12 15 21 23 21 19 23 17 19 20 19"),
             ValuesOf("3 3 3 5 4 5 9 3 3 9 25 19 17 19 50x25")));
    l.three.push_back(Triple(AnnexKLuminance(100), AnnexKChrominance(100)));
    l.three.push_back(Triple(ValuesOf("1 1 1 1 1 1 1 1 1 1 1 1 1 2 2 3 2 2 1 1 1 1 1 1 2 3 3 4 5 4 2 3 2 2 1 1 2 1 2 4 "
                                      "2 4 4 4 4 3 3 2 1 2 3 4 4 5 4 2 3 3 3 3 4 4 5 4"),
                             ValuesOf("1 1 1 1 2 4 4 4 4 1 1 3 4 4 4 4 4 4 4 2 1 2 3 4 4 4 4 4 4 4 4 4 4 4 4 1 "
                                      "28x4")));
    return {l};
}

const std::vector<QuantList>& Quantization_StandardTables::Lists()
{
    static const std::vector<QuantList> lists = BuildLists();
    return lists;
}

const uint8_t* Quantization_StandardTables::MatchTables(int n)
{
    return MatchLists(Lists(), n);
}
