// The AVI stream headers and chunk walk over any bytes. A repair must
// end, read nothing out of bounds, and write a file that repairs again to the
// same media pieces; read in windows it writes what it writes from memory.
#include "fuzz/video/RepairTwice.h"
#include "video_repair/engine/containers/AviRepair.h"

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
    const RepairOutcome a = RepairAvi(ByteView{data, uint64_t(size)}, nullptr, whole, nullptr);
    const RepairOutcome b = RepairAviFrom(source, nullptr, windowed, nullptr);
    // A chunk longer than the window is the one difference allowed.
    const bool longChunk = !b.repaired && b.reason == QLatin1String("the file cannot be read");
    if (!longChunk && (a.repaired != b.repaired || whole.data() != windowed.data()))
        __builtin_trap();
    return video_fuzz::RepairAgain(
        a, whole.data(), [](const ByteView& v, QIODevice& out) { return RepairAvi(v, nullptr, out, nullptr); });
}
