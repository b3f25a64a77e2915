/*
 * Supplies candidate quantization tables whose first luminance value is 3, 4 or 5. BuildLists
 * mixes Annex K tables at high qualities with tables written out value by value, and files each as
 * a pair or a triple under its first value. Lists builds the set once and shares it, and
 * MatchTables passes it to MatchLists with the number of values to compare.
 */
#include "photo_repair/quant_tables/Quantization_standard_3_4_5.h"

#include "photo_repair/quant_tables/QuantMatching.h"

// Only the tables known in full, in their order of trial (see the family of
// first value 1).
static std::vector<QuantList> BuildLists()
{
    QuantList l3;
    l3.nFirstValue = 3;
    l3.two.push_back(Pair(AnnexKLuminance(90), AnnexKChrominance(90)));
    // In these strings NxV stands for N copies of V, so 32x20 is thirty-two values of 20. The runs
    // and single values of a table must add up to 64.
    l3.two.push_back(
        Pair(ValuesOf("3 2 3 5 3 2 3 4 5 6 11 8 4 3 2 2 3 4 12 11 17 19 14 13 10 5 4 3 3 5 10 12 14 11 20 "
                      "24 22 21 11 18 12 7 8 7 11 16 16 21 20 24 21 22 13 10 14 16 12 18 20 15 17 128 128 20"),
             ValuesOf("3 4 5 20 9 4 5 20 20 20 20 20 20 13 4 5 11 20 20 20 20 20 20 20 20 20 13 9 5 "
                      "32x20 128 128 20")));
    l3.two.push_back(Pair(With(AnnexKLuminance(92), 53, 15), With(AnnexKChrominance(92), 12, 10)));
    l3.two.push_back(Pair(ValuesOf("3 6 6 9 16 9 10x16 20x20 28x24"),
                          ValuesOf("4 32 32 64 64 64 64 64 64 64 128 128 128 128 128 49x254")));
    // Qualities 92 and 91 both begin with 3 (306 / 100 and 338 / 100), so more than the first
    // value is needed to tell them apart.
    l3.three.push_back(Triple(AnnexKLuminance(92), AnnexKChrominance(92)));
    l3.three.push_back(Triple(AnnexKLuminance(91), AnnexKChrominance(91)));

    QuantList l4;
    l4.nFirstValue = 4;
    // 18 single values and 46 copies of 4 make 64.
    l4.two.push_back(Pair(ValuesOf("4 3 3 2 1 1 2 1 2 1 2 1 2 1 2 1 4 1 46x4"),
                          ValuesOf("4 3 3 2 2 1 1 1 2 1 2 1 2 1 2 1 7x6 41x7")));
    l4.two.push_back(Pair(AnnexKLuminance(87), AnnexKChrominance(87)));
    l4.two.push_back(Pair(AnnexKLuminance(88), AnnexKChrominance(88)));
    l4.two.push_back(Pair(ValuesOf("4 44x1 2 1 1 1 1 2 2 2 1 1 2 2 2 1 2 1 1 2 1"), ValuesOf("4 63x1")));
    l4.two.push_back(Pair(ValuesOf("4 1 1 1 1 1 1 1 1 1 1 1 1 1 1 2 1 1 1 1 1 2 2 2 1 2 3 3 3 3 3 3 3 3 3 4 5 4 3 4 "
                                   "5 4 3 3 4 6 4 5 5 5 6 6 6 3 4 6 7 6 5 7 5 6 6 5"),
                          ValuesOf("4 1 1 1 1 1 2 1 1 2 5 3 3 3 50x80")));
    l4.three.push_back(Triple(ValuesOf("4 2 2 3 2 2 3 3 3 3 4 4 3 4 5 9 6 5 5 5 5 11 8 8 6 9 13 12 14 14 13 12 13 13 "
                                       "15 17 21 18 15 16 20 16 13 13 19 25 19 20 22 23 24 24 24 14 18 26 28 26 23 28 "
                                       "21 24 24 23"),
                              ValuesOf("4 4 4 5 5 5 11 6 6 11 23 15 13 13 50x23")));
    l4.three.push_back(Triple(ValuesOf("4 63x1"), ValuesOf("4 63x1")));
    l4.three.push_back(Triple(ValuesOf("4 6 6 8 6 5 9 8 7 8 10 9 9 11 13 23 15 13 12 12 13 28 20 21 16 23 33 29 35 34 "
                                       "33 29 32 31 37 41 53 45 37 39 50 40 31 32 46 63 47 50 55 56 59 60 59 36 44 65 "
                                       "70 65 58 69 53 58 59 57"),
                              ValuesOf("4 10 10 13 12 13 27 15 15 27 57 38 31 32 50x57")));

    QuantList l5;
    l5.nFirstValue = 5;
    l5.two.push_back(Pair(AnnexKLuminance(85), AnnexKChrominance(85)));
    // Quality 93 would begin with 2 (274 / 100). Overwriting the first five luminance values with
    // 5 moves it to this list; its chrominance table stays as computed.
    QuantValues lum93 = AnnexKLuminance(93);
    for (int i = 0; i < 5; ++i)
        lum93[size_t(i)] = 5;
    l5.two.push_back(Pair(lum93, AnnexKChrominance(93)));
    // Quality 66 begins with 11, so position 1 is set to 5 in both tables to fit nFirstValue.
    l5.two.push_back(Pair(With(AnnexKLuminance(66), 1, 5), With(AnnexKChrominance(66), 1, 5)));
    return {l3, l4, l5};
}

const std::vector<QuantList>& Quantization_standard_3_4_5::Lists()
{
    // Initialised on the first call only; callers share this one object by reference.
    static const std::vector<QuantList> lists = BuildLists();
    return lists;
}

const uint8_t* Quantization_standard_3_4_5::MatchTables(int n)
{
    return MatchLists(Lists(), n);
}
