#pragma once
// One box of an MP4/QuickTime file: its header read with its 32-bit, 64-bit
// (size 1) or to-the-end (size 0) size, checked against the end of its parent.
#include "video_repair/engine/containers/ByteView.h"

namespace video_engine {

struct Mp4Box {
    uint64_t start = 0; // of its header
    uint64_t body = 0;
    uint64_t end = 0;
    QByteArray type;
};

// The box at p inside [p, end), end at most the view's size; false when its
// header or its size does not fit.
bool Mp4BoxAt(const ByteView& f, uint64_t p, uint64_t end, Mp4Box* box);

} // namespace video_engine
