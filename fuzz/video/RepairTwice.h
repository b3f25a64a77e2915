#pragma once
// The check every container walker's fuzz target makes: a repair of any
// bytes ends and reads nothing out of bounds, and what it writes repairs
// again to at least as many media pieces.
#include "video_repair/engine/containers/ByteView.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace video_fuzz {

using RepairCall = std::function<video_engine::RepairOutcome(const video_engine::ByteView&, QIODevice&)>;

inline int RepairTwice(const uint8_t* data, size_t size, const RepairCall& repair)
{
    if (size > (1u << 20))
        return 0;
    video_engine::ByteView view;
    view.data = data;
    view.size = size;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const video_engine::RepairOutcome r = repair(view, out);
    if (!r.repaired)
        return 0;
    video_engine::ByteView again;
    again.data = reinterpret_cast<const unsigned char*>(out.data().constData());
    again.size = uint64_t(out.data().size());
    QBuffer out2;
    out2.open(QIODevice::WriteOnly);
    const video_engine::RepairOutcome r2 = repair(again, out2);
    if (!r2.repaired || r2.pieces.size() < r.pieces.size())
        __builtin_trap();
    return 0;
}

} // namespace video_fuzz
