// The H.264 restart over any bytes: the parameter sets of the input's avcC
// record, then the NAL units of its media data (each after a 4-byte length)
// fed as pictures, a picture ending before each unit that opens the next
// (an SEI, a parameter set or a first slice after slices), the restart
// begun anew at each picture that it refuses. It ends, reads nothing out of
// bounds, and every picture it writes is NAL units whose lengths fill it.
#include "video_repair/engine/mp4/AvcRestart.h"

#include <cstring>
#include <vector>

using namespace video_engine;

namespace {

uint32_t Be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void CheckUnits(const QByteArray& out, int lengthBytes)
{
    const auto* p = reinterpret_cast<const uint8_t*>(out.constData());
    const uint64_t n = uint64_t(out.size());
    for (uint64_t at = 0; at < n;) {
        if (n - at < uint64_t(lengthBytes))
            __builtin_trap();
        uint64_t length = 0;
        for (int b = 0; b < lengthBytes; ++b)
            length = length << 8 | p[at + uint64_t(b)];
        if (length == 0 || length > n - at - uint64_t(lengthBytes))
            __builtin_trap();
        at += uint64_t(lengthBytes) + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 16 || size > (1u << 20))
        return 0;
    const uint8_t* config = static_cast<const uint8_t*>(memmem(data, size, "avcC", 4));
    const uint8_t* mdat = static_cast<const uint8_t*>(memmem(data, size, "mdat", 4));
    if (!config || !mdat || config < data + 4 || mdat + 4 >= data + size)
        return 0;
    const uint64_t configSize =
        std::min<uint64_t>(Be32(config - 4) >= 8 ? Be32(config - 4) - 8 : 0, uint64_t(data + size - config - 4));
    AvcRestart restart;
    const auto fresh = [&] {
        restart = AvcRestart();
        return restart.Configure(config + 4, configSize);
    };
    if (!fresh() || restart.lengthBytes() != 4)
        return 0;
    // Pictures of the media data: runs of units, each cut before a unit
    // that opens a picture.
    std::vector<std::pair<const uint8_t*, uint64_t>> pictures;
    const uint8_t* begin = mdat + 4;
    const uint8_t* end = data + size;
    bool slices = false;
    for (const uint8_t* p = begin; end - p >= 5;) {
        const uint64_t length = Be32(p);
        if (length == 0 || length > uint64_t(end - p - 4))
            break;
        const int type = p[4] & 0x1f;
        const bool first = type == 1 || type == 5 ? slices && length > 1 && (p[5] & 0x80) : slices;
        if (first && p > begin) {
            pictures.push_back({begin, uint64_t(p - begin)});
            begin = p;
            slices = false;
        }
        slices = slices || type == 1 || type == 5;
        p += 4 + length;
        if (end - p < 5 || Be32(p) == 0 || Be32(p) > uint64_t(end - p - 4))
            pictures.push_back({begin, uint64_t(p - begin)});
    }
    QByteArray out;
    for (const auto& picture : pictures) {
        const AvcRestart::Step step = restart.Next(picture.first, picture.second, &out);
        if (step == AvcRestart::Step::Rewritten)
            CheckUnits(out, 4);
        else if ((step == AvcRestart::Step::Failed || step == AvcRestart::Step::Done) && !fresh())
            __builtin_trap();
    }
    return 0;
}
