#pragma once
// One box of an MP4/QuickTime file: its header read with its 32-bit, 64-bit
// (size 1) or to-the-end (size 0) size, checked against the end of its parent.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/containers/WindowedSource.h"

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

// The NAL unit type of the first slice of a sample of NAL units each after
// a length field of lengthBytes (H.264's when h264, else HEVC's), -1 when
// it holds none.
int FirstSliceType(const unsigned char* sample, uint64_t size, int lengthBytes, bool h264);

// Appends the bytes [p, p + len) of the source to out, read in small pieces
// (any window holds them); false when they cannot all be read.
bool AppendSourceBytes(WindowedSource& f, uint64_t p, uint64_t len, QByteArray* out);

} // namespace video_engine
