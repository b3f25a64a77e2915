// The Matroska header search and cluster walk (sizes of 0, 1, unknown and past the end) over any bytes. A repair must
// end, read nothing out of bounds, and write a file that repairs again to the
// same media pieces; read in windows it writes what it writes from memory.
#include "fuzz/video/RepairTwice.h"
#include "video_repair/engine/containers/MkvRepair.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    const RepairOutcome a = RepairMkv(ByteView{data, uint64_t(size)}, nullptr, false, whole, nullptr);
    // Read in windows of the smallest size, the repair writes the same.
    QBuffer in;
    in.setData(reinterpret_cast<const char*>(data), int(size));
    in.open(QIODevice::ReadOnly);
    FileWindowSource source(in, size, 4096);
    QBuffer windowed;
    windowed.open(QIODevice::WriteOnly);
    const RepairOutcome b = RepairMkvFrom(source, nullptr, false, windowed, nullptr);
    if (a.repaired != b.repaired || a.reason != b.reason || whole.data() != windowed.data()
        || a.pieces.size() != b.pieces.size())
        __builtin_trap();
    return video_fuzz::RepairAgain(
        a, whole.data(), [](const ByteView& v, QIODevice& out) { return RepairMkv(v, nullptr, false, out, nullptr); });
}
