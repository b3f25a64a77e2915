/*
 * Supplies candidate quantization tables whose first luminance value is 10 to 13, 20, 21, 33, 43,
 * 50 or 80. BuildLists makes one QuantList per first value, with pairs in two and triples in
 * three, from Annex K tables at a quality, the same tables scaled by a function, or either with
 * single values replaced. Lists keeps the result and MatchTables passes it to MatchLists.
 */
#include "photo_repair/quant_tables/Quantization_standard_15_21_50_others.h"

#include "photo_repair/quant_tables/QuantMatching.h"

namespace {

// Adds half the divisor first, so it rounds to nearest where the three scalers below truncate: 16
// gives 1970 / 100 = 19.
int Times120Rounded(int b)
{
    return (b * 120 + 50) / 100;
}
int Times132(int b)
{
    return b * 132 / 100;
}
int Times209(int b)
{
    return b * 209 / 100;
}
int Times272(int b)
{
    return b * 272 / 100;
}

// Only the tables known in full, in their order of trial (see the family of
// first value 1).
std::vector<QuantList> BuildLists()
{
    QuantList l10;
    l10.nFirstValue = 10;
    l10.two.push_back(Pair(AnnexKLuminance(70), AnnexKChrominance(70)));
    l10.two.push_back(Pair(With(With(AnnexKLuminance(70), 11, 10), 44, 32), With(AnnexKChrominance(70), 10, 12)));
    // Position 1 is the first value. Quality 38 would begin with 21, so it is set to 10 to agree
    // with nFirstValue.
    l10.two.push_back(Pair(With(With(With(With(AnnexKLuminance(38), 1, 10), 37, 120), 57, 158), 61, 120),
                           With(With(AnnexKChrominance(38), 1, 10), 5, 27)));
    l10.two.push_back(
        Pair(With(AnnexKScaled(false, Times120Rounded), 1, 10), With(AnnexKScaled(true, Times120Rounded), 1, 10)));
    l10.three.push_back(Triple(AnnexKLuminance(70), AnnexKChrominance(70)));

    QuantList l11;
    l11.nFirstValue = 11;
    l11.two.push_back(Pair(AnnexKLuminance(65), AnnexKChrominance(65)));
    l11.three.push_back(Triple(AnnexKLuminance(67), AnnexKChrominance(67)));

    QuantList l12;
    l12.nFirstValue = 12;
    l12.three.push_back(Triple(AnnexKLuminance(61), AnnexKChrominance(61)));

    QuantList l13;
    l13.nFirstValue = 13;
    l13.two.push_back(Pair(AnnexKLuminance(60), AnnexKChrominance(60)));
    // The first 14 values keep quality 60; the 50 after them become 50, where an Annex K 99 would
    // have given 79.
    QuantValues chr60 = AnnexKChrominance(60);
    for (int i = 14; i < 64; ++i)
        chr60[size_t(i)] = 50;
    l13.two.push_back(Pair(AnnexKLuminance(60), chr60));

    QuantList l20;
    l20.nFirstValue = 20;
    l20.two.push_back(Pair(With(With(With(AnnexKLuminance(40), 9, 15), 48, 101), 63, 126), AnnexKChrominance(40)));

    QuantList l21;
    l21.nFirstValue = 21;
    // The truncated product picks the list: 16 * 132 / 100 = 21.
    l21.two.push_back(Pair(AnnexKScaled(false, Times132), AnnexKScaled(true, Times132)));

    QuantList l33;
    l33.nFirstValue = 33;
    l33.two.push_back(Pair(With(With(AnnexKScaled(false, Times209), 38, 162), 59, 208), AnnexKScaled(true, Times209)));

    QuantList l43;
    l43.nFirstValue = 43;
    l43.two.push_back(Pair(With(AnnexKScaled(false, Times272), 31, 154), AnnexKScaled(true, Times272)));

    QuantList l50;
    l50.nFirstValue = 50;
    l50.two.push_back(Pair(AnnexKLuminance(16), AnnexKChrominance(16)));

    QuantList l80;
    l80.nFirstValue = 80;
    l80.two.push_back(Pair(AnnexKLuminance(10), AnnexKChrominance(10)));
    return {l10, l11, l12, l13, l20, l21, l33, l43, l50, l80};
}

} // namespace

const std::vector<QuantList>& Quantization_standard_15_21_50_others::Lists()
{
    // Built once, on the first call; later calls return the same object.
    static const std::vector<QuantList> lists = BuildLists();
    return lists;
}

const uint8_t* Quantization_standard_15_21_50_others::MatchTables(int n)
{
    return MatchLists(Lists(), n);
}
