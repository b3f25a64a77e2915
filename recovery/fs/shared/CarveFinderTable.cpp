#include "recovery/fs/shared/CarveFinderTable.h"

#include <array>

namespace {

struct Range {
    uint16_t from, to;
};

// Ids that never had a finder of their own: the type's maximum size.
constexpr Range kUserTypeRanges[] = {
    {20, 21}, {38, 40}, {70, 70}, {85, 85}, {95, 95}, {101, 101}, {175, 177}, {179, 187}, {189, 191},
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
    // Video containers other than QuickTime and ISO media, and HEIC photos.
    t[47] = {CarveFinder::Avi, 0, false, false};
    t[36] = {CarveFinder::Asf, 1, false, false};
    t[48] = {CarveFinder::Asf, 0, false, false};
    t[84] = {CarveFinder::Flv, 0, false, false};
    t[82] = {CarveFinder::Swf, 0, false, false};
    for (uint16_t id : {67, 253, 254, 255})
        t[id] = {CarveFinder::MpegPs, 0, true, false};
    t[68] = t[69] = {CarveFinder::MpegVideo, 0, true, false};
    t[241] = t[252] = {CarveFinder::Sofdec, 0, true, false};
    t[63] = t[271] = {CarveFinder::M2ts, 0, true, false};
    t[62] = {CarveFinder::Matroska, 0, false, false};
    t[61] = {CarveFinder::Mxf, 0, true, false};
    t[66] = {CarveFinder::RawType66, 0, false, false};
    t[251] = {CarveFinder::Heic, 0, false, false};
    // TIFF pictures, camera raw files, other pictures and audio.
    const struct { uint16_t id; CarveFinder finder; uint8_t variant; } kMeasured[] = {
        {0, CarveFinder::Nef, 0}, {1, CarveFinder::Nef, 0}, {2, CarveFinder::Crw, 0}, {3, CarveFinder::Cr2, 0},
        {4, CarveFinder::Orf, 0}, {5, CarveFinder::Sr2, 0}, {6, CarveFinder::Srf, 0},
        {7, CarveFinder::KodakRaw, 1}, {8, CarveFinder::KodakRaw, 3}, {9, CarveFinder::KodakRaw, 2},
        {10, CarveFinder::Raf, 0}, {11, CarveFinder::Mrw, 0}, {12, CarveFinder::Pef, 0}, {13, CarveFinder::X3f, 0},
        {15, CarveFinder::Tiff, 0}, {16, CarveFinder::Tiff, 0}, {17, CarveFinder::Bmp, 0}, {18, CarveFinder::Gif, 0},
        {22, CarveFinder::KodakTiffRaw, 0}, {23, CarveFinder::SonyTiffRaw, 0}, {24, CarveFinder::Dng, 0},
        {25, CarveFinder::Psp, 0}, {27, CarveFinder::Rw2, 0}, {28, CarveFinder::LeafMos, 0},
        {29, CarveFinder::Wav, 0}, {30, CarveFinder::Aiff, 0}, {31, CarveFinder::IffRps2, 0},
        {32, CarveFinder::Midi, 0}, {34, CarveFinder::Snd, 0}, {35, CarveFinder::OggVorbis, 0},
        {37, CarveFinder::Aac, 0}, {41, CarveFinder::RealAudio, 0}, {42, CarveFinder::RealMedia, 0},
        {43, CarveFinder::MpegAudio, 0}, {44, CarveFinder::MpegAudio, 0}, {45, CarveFinder::Mp3, 0},
        {46, CarveFinder::Mp3, 0}, {64, CarveFinder::Divx, 0}, {65, CarveFinder::OggTheora, 0},
        {76, CarveFinder::Psd, 0}, {87, CarveFinder::IphotoCache, 0}, {88, CarveFinder::IphotoCache, 0},
        {102, CarveFinder::Erf, 0}, {150, CarveFinder::Dng, 0}, {169, CarveFinder::LeafMos, 0},
        {170, CarveFinder::Aiff, 0}, {171, CarveFinder::MpegAudio, 0}, {172, CarveFinder::MpegAudio, 0},
        {173, CarveFinder::MpegAudio, 0}, {174, CarveFinder::Mef, 0}, {192, CarveFinder::Pgm, 0},
        {193, CarveFinder::Ppm, 0}, {199, CarveFinder::Emf, 0}, {207, CarveFinder::Flc, 0},
        {238, CarveFinder::TiffType238, 0}, {239, CarveFinder::TiffType238, 0}, {240, CarveFinder::Anim, 0},
        {244, CarveFinder::TiffRawType244, 0}, {245, CarveFinder::TiffRawType244, 0}, {246, CarveFinder::Opus, 0},
        {265, CarveFinder::ArriRaw, 0}, {270, CarveFinder::Cr3, 0},
    };
    for (const auto& m : kMeasured) {
        t[m.id].finder = m.finder;
        t[m.id].variant = m.variant;
    }
    AddDocumentFinders(t.data(), uint16_t(t.size()));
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
