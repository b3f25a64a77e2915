// The MTS packet walk and table rebuild over any bytes. A repair must
// end, read nothing out of bounds, write the same from memory as read in
// windows, and write a file that repairs again to the same media bytes.
#include "fuzz/video/RepairTwice.h"
#include "video_repair/engine/containers/MtsRepair.h"

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Read in windows (the reader of files too large for the memory), the
    // repair writes what it writes from memory.
    if (size > (1u << 20))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    FileWindowSource source(in, size, 1000);
    QBuffer whole, windowed;
    whole.open(QIODevice::WriteOnly);
    windowed.open(QIODevice::WriteOnly);
    const ByteView view{data, uint64_t(size)};
    const RepairOutcome a = RepairMts(view, nullptr, whole, nullptr);
    const RepairOutcome b = RepairMtsFrom(source, nullptr, windowed, nullptr);
    if (a.repaired != b.repaired || whole.data() != windowed.data())
        __builtin_trap();
    // Neighbouring packets are one piece: the bytes are compared.
    return video_fuzz::RepairAgain(
        a, whole.data(), [](const ByteView& v, QIODevice& out) { return RepairMts(v, nullptr, out, nullptr); },
        video_fuzz::PieceMeasure::Bytes);
}
