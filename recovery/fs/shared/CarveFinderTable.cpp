#include "recovery/fs/shared/CarveFinderTable.h"

#include <array>

namespace {

struct Range {
    uint16_t from, to;
};

// Ids that never had a finder of their own: the type's maximum size.
constexpr Range kUserTypeRanges[] = {
    {20, 21}, {38, 40}, {70, 70}, {85, 85}, {95, 96}, {101, 101}, {175, 177}, {179, 187}, {189, 191},
    {194, 194}, {196, 197}, {200, 206}, {208, 215}, {217, 235},
};

// Ids whose finders receive the skip mark.
constexpr Range kSkipRanges[] = {
    {14, 14}, {27, 27}, {30, 30}, {32, 32}, {35, 35}, {37, 37}, {43, 46}, {50, 58}, {61, 61}, {63, 63},
    {67, 69}, {72, 72}, {76, 76}, {92, 92}, {126, 126}, {170, 173}, {237, 237}, {241, 241}, {246, 250},
    {252, 255}, {257, 264}, {269, 269}, {271, 271},
};

std::array<CarveFinderEntry, kBuiltInTypeCount> BuildTable()
{
    std::array<CarveFinderEntry, kBuiltInTypeCount> t{};
    for (const Range& r : kUserTypeRanges)
        for (uint16_t id = r.from; id <= r.to; ++id)
            t[id].finder = CarveFinder::UserTypeSize;
    for (const Range& r : kSkipRanges)
        for (uint16_t id = r.from; id <= r.to; ++id)
            t[id].skipFlag = true;
    t[kTypeIdWithoutFinder].finder = CarveFinder::None;
    t[14].finder = CarveFinder::Jpeg;
    t[250].finder = CarveFinder::JpegType250;
    t[19].finder = CarveFinder::Png;
    t[195].finder = CarveFinder::Mng;
    for (uint16_t id = 50; id <= 58; ++id)
        t[id] = {CarveFinder::Mov, 0, true, true};
    t[126] = {CarveFinder::Mov, 0, true, true};
    t[269] = {CarveFinder::Mov, 1, true, false};
    t[49] = {CarveFinder::Mp4, 0, false, true};
    t[33] = {CarveFinder::Mp4, 1, false, false};
    t[59] = {CarveFinder::Mp4, 2, false, false};
    t[60] = {CarveFinder::Mp4, 3, false, false};
    t[268] = {CarveFinder::Mp4, 10, false, false};
    return t;
}

const std::array<CarveFinderEntry, kBuiltInTypeCount>& Table()
{
    static const auto table = BuildTable();
    return table;
}

} // namespace

CarveFinderEntry CarveFinderForType(uint16_t typeId)
{
    if (typeId >= kBuiltInTypeCount)
        return {CarveFinder::UserTypeSize, 0, false, false};
    return Table()[typeId];
}
