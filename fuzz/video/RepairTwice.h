#pragma once
// The check every container walker's fuzz target makes: a repair of any
// bytes ends and reads nothing out of bounds, and what it writes repairs
// again to at least as many media pieces (or bytes of them).
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/WindowedSource.h"

#include <QBuffer>
#include <cstdint>
#include <functional>

namespace video_fuzz {

using RepairCall = std::function<video_engine::RepairOutcome(const video_engine::ByteView&, QIODevice&)>;

// Pieces are counted, or, for a repair that joins neighbouring pieces into
// one, their bytes are.
enum class PieceMeasure {
    Count,
    Bytes
};

inline uint64_t Measure(const video_engine::RepairOutcome& r, PieceMeasure m)
{
    if (m == PieceMeasure::Count)
        return uint64_t(r.pieces.size());
    uint64_t bytes = 0;
    for (const video_engine::FoundPiece& p : r.pieces)
        bytes += p.length;
    return bytes;
}

// The target made the first repair (r, which wrote written): what it wrote
// is repaired again.
inline int RepairAgain(const video_engine::RepairOutcome& r, const QByteArray& written, const RepairCall& repair,
                       PieceMeasure measure = PieceMeasure::Count)
{
    if (!r.repaired)
        return 0;
    video_engine::ByteView again;
    again.data = reinterpret_cast<const unsigned char*>(written.constData());
    again.size = uint64_t(written.size());
    QBuffer out2;
    out2.open(QIODevice::WriteOnly);
    const video_engine::RepairOutcome r2 = repair(again, out2);
    if (!r2.repaired || Measure(r2, measure) < Measure(r, measure))
        __builtin_trap();
    return 0;
}

using WindowedRepairCall = std::function<video_engine::RepairOutcome(video_engine::WindowedSource&, QIODevice&)>;

// The input repaired from memory and read in windows of 256 KiB (the
// reader of files too large for the memory): both write the same, unless
// mayDiffer allows the windowed outcome; then what the repair from memory
// wrote repairs again.
inline int RepairFromMemoryAndWindows(const uint8_t* data, size_t size, const RepairCall& fromMemory,
                                      const WindowedRepairCall& fromWindows,
                                      const std::function<bool(const video_engine::RepairOutcome&)>& mayDiffer = {})
{
    QBuffer in;
    in.setData(reinterpret_cast<const char*>(data), int(size));
    in.open(QIODevice::ReadOnly);
    video_engine::FileWindowSource source(in, size, 256u << 10);
    QBuffer whole, windowed;
    whole.open(QIODevice::WriteOnly);
    windowed.open(QIODevice::WriteOnly);
    const video_engine::RepairOutcome a = fromMemory(video_engine::ByteView{data, uint64_t(size)}, whole);
    const video_engine::RepairOutcome b = fromWindows(source, windowed);
    if (!(mayDiffer && mayDiffer(b)) && (a.repaired != b.repaired || whole.data() != windowed.data()))
        __builtin_trap();
    return RepairAgain(a, whole.data(), fromMemory);
}

} // namespace video_fuzz
