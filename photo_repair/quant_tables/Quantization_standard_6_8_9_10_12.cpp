/*
 * Supplies candidate quantization tables whose first luminance value is 6, 7, 8, 9, 16 or 18.
 * BuildLists derives them all from Annex K, by quality, by a forced first value or by rounding to
 * even numbers; Lists keeps them and MatchTables passes them to MatchLists.
 */
#include "photo_repair/quant_tables/Quantization_standard_6_8_9_10_12.h"

#include "photo_repair/quant_tables/QuantMatching.h"

namespace {

// Files a table under a first value its quality would not give: quality 43 begins with 19, and
// PairWithFirst(43, 9) makes both tables begin with 9.
QuantCandidate PairWithFirst(int q, uint8_t first)
{
    return Pair(With(AnnexKLuminance(q), 1, first), With(AnnexKChrominance(q), 1, first));
}

// Clears the lowest bit: 11 becomes 10, 16 stays 16.
int EvenBelow(int b)
{
    return b & ~1;
}

// Only the tables known in full, in their order of trial (see the family of
// first value 1).
std::vector<QuantList> BuildLists()
{
    QuantList l6;
    l6.nFirstValue = 6;
    l6.two.push_back(Pair(AnnexKLuminance(80), AnnexKChrominance(80)));

    QuantList l7;
    l7.nFirstValue = 7;
    l7.three.push_back(Triple(AnnexKLuminance(77), AnnexKChrominance(77)));
    l7.three.push_back(Triple(AnnexKLuminance(78), AnnexKChrominance(78)));

    QuantList l8;
    l8.nFirstValue = 8;
    l8.two.push_back(Pair(AnnexKLuminance(75), AnnexKChrominance(75)));
    l8.two.push_back(PairWithFirst(50, 8));
    l8.two.push_back(PairWithFirst(51, 8));
    l8.three.push_back(Triple(AnnexKLuminance(76), AnnexKChrominance(76)));
    l8.three.push_back(Triple(AnnexKLuminance(75), AnnexKChrominance(75)));

    QuantList l9;
    l9.nFirstValue = 9;
    l9.two.push_back(Pair(AnnexKLuminance(72), AnnexKChrominance(72)));
    l9.two.push_back(PairWithFirst(43, 9));
    l9.three.push_back(Triple(AnnexKLuminance(73), AnnexKChrominance(73)));

    QuantList l16;
    l16.nFirstValue = 16;
    // Both pairs here begin with 16 and part at the second value, 10 against 11, so with n = 1
    // their order decides.
    l16.two.push_back(Pair(AnnexKScaled(false, EvenBelow), AnnexKScaled(true, EvenBelow)));
    l16.two.push_back(Pair(AnnexKLuminance(50), AnnexKChrominance(50)));

    QuantList l18;
    l18.nFirstValue = 18;
    l18.two.push_back(Pair(AnnexKLuminance(44), AnnexKChrominance(44)));
    return {l6, l7, l8, l9, l16, l18};
}

} // namespace

const std::vector<QuantList>& Quantization_standard_6_8_9_10_12::Lists()
{
    static const std::vector<QuantList> lists = BuildLists();
    return lists;
}

const uint8_t* Quantization_standard_6_8_9_10_12::MatchTables(int n)
{
    return MatchLists(Lists(), n);
}
