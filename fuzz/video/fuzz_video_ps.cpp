// The MPEG program stream pack and PES walk (lengths past the end, cut pictures) over any bytes. A repair must
// end, read nothing out of bounds, and write a file that repairs again to the
// same media pieces; read in windows it writes what it writes from memory.
#include "fuzz/video/RepairTwice.h"
#include "video_repair/engine/containers/MpegPsRepair.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Read in windows (the reader of files too large for the memory), the
    // repair writes what it writes from memory.
    if (size > (1u << 20))
        return 0;
    QBuffer in;
    in.setData(reinterpret_cast<const char*>(data), int(size));
    in.open(QIODevice::ReadOnly);
    FileWindowSource source(in, size, 256u << 10);
    QBuffer whole, windowed;
    whole.open(QIODevice::WriteOnly);
    windowed.open(QIODevice::WriteOnly);
    const RepairOutcome a = RepairMpegPs(ByteView{data, uint64_t(size)}, nullptr, whole, nullptr);
    const RepairOutcome b = RepairMpegPsFrom(source, nullptr, windowed, nullptr);
    if (a.repaired != b.repaired || whole.data() != windowed.data())
        __builtin_trap();
    return video_fuzz::RepairAgain(
        a, whole.data(), [](const ByteView& v, QIODevice& out) { return RepairMpegPs(v, nullptr, out, nullptr); });
}
