// The EXIF reader on hostile data: whole JPEG and HEIF files and bare
// blocks. The first byte chooses the entry; the seed corpus holds the JPEG
// and HEIF photos of the shared test images.
#include "recovery/carving/ExifReader.h"

#include <QString>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > (64u << 20))
        return 0;
    // A copy of exactly size bytes, so that the sanitizers see any read past it.
    std::vector<uint8_t> copy(data, data + size);
    exif::ExifInfo info;
    const uint32_t len = uint32_t(size);
    exif::ParseExifFromImage(&info, copy.data(), len, QStringLiteral("JPEG"));
    exif::ParseExifFromImage(&info, copy.data(), len, QStringLiteral("HEIC"));
    exif::ParseExifSegment(&info, copy.data(), len);
    // The same bytes behind an "Exif" mark and a TIFF header, so that the
    // directory walk sees them even when the input does not begin so.
    static const uint8_t kHeads[2][14] = {{'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0},
                                          {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8}};
    std::vector<uint8_t> block(kHeads[data[0] & 1], kHeads[data[0] & 1] + 14);
    block.insert(block.end(), data + 1, data + size);
    exif::ParseExifSegment(&info, block.data(), uint32_t(block.size()));
    return 0;
}
