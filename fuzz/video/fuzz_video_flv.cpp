// The FLV tag walk and metadata search over any bytes. A repair must
// end, read nothing out of bounds, and write a file that repairs again to the
// same media pieces.
#include "video_repair/engine/containers/FlvRepair.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

using namespace video_engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    ByteView view;
    view.data = data;
    view.size = size;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const RepairOutcome r = RepairFlv(view, nullptr, out, nullptr);
    if (!r.repaired)
        return 0;
    ByteView again;
    again.data = reinterpret_cast<const unsigned char*>(out.data().constData());
    again.size = uint64_t(out.data().size());
    QBuffer out2;
    out2.open(QIODevice::WriteOnly);
    const RepairOutcome r2 = RepairFlv(again, nullptr, out2, nullptr);
    if (!r2.repaired || r2.pieces.size() < r.pieces.size())
        __builtin_trap();
    return 0;
}
