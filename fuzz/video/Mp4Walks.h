#pragma once
// Shared by the MP4/MOV walk targets: a sample profile made from the input
// itself (its own movie box when it has one, else one made from its first
// bytes), so that the walks meet groups and keys they know, and the checks
// that every piece lies inside the input, in order and without overlap.
#include "video_repair/engine/containers/ByteView.h"
#include "video_repair/engine/mp4/ReferenceProfile.h"

#include <cstddef>
#include <cstdint>

namespace video_fuzz {

inline video_engine::ByteView View(const uint8_t* data, size_t size)
{
    video_engine::ByteView v;
    v.data = data;
    v.size = size;
    return v;
}

inline video_engine::ReferenceProfile ProfileFor(const video_engine::ByteView& v)
{
    using namespace video_engine;
    ReferenceProfile r = LearnReference(v, nullptr);
    if (r.movieFound)
        return r;
    r = ReferenceProfile();
    const bool hevc = v.size > 0 && (v.data[0] & 1);
    r.video = hevc ? VideoKind::Hevc : VideoKind::H264;
    r.sound = v.size > 1 ? SoundKind(1 + v.data[1] % 3) : SoundKind::Aac; // AAC, PCM little or big
    r.channels = 1 + (v.size > 2 ? v.data[2] % 2 : 0);
    r.bitsPerSample = 16;
    r.sampleRate = 44100;
    r.maxNalSize = 4096;
    r.minSoundFrame = 8;
    r.soundChunkSizes = {64, 2048};
    r.codecConfig = QByteArray(8, '\0');
    // Half the inputs give the sound a sampling rate: their AAC frame starts
    // are also told by the syntax of the first element (at the heads the
    // sound groups begin with), which turns most places down at once.
    const int samplingIndex = v.size > 2 ? (v.data[2] >> 1) % 26 : 25;
    r.aacSamplingIndex = samplingIndex <= 12 ? samplingIndex : -1;
    for (size_t i = 3; i + 4 <= v.size && i < 48; i += 3) {
        r.videoGroups.Add(v.data + i);
        r.headerKeys[r.HeaderKey(v.data + i)] = true;
        r.soundGroups.Add(v.data + i + 1);
        r.aacHeads[v.data[i + 1] >> 1] = true;
        int gain = -1;
        r.aacShapes.insert(AacShapeKey(v.data + i, &gain));
    }
    r.aacGainMin = 0;
    r.aacGainMax = 255;
    return r;
}

template <typename Pieces> void CheckPieces(const Pieces& pieces, uint64_t size, bool ordered)
{
    uint64_t last = 0;
    for (const auto& p : pieces) {
        if (p.length == 0 || p.offset > size || p.length > size - p.offset)
            __builtin_trap();
        if (ordered && p.offset < last)
            __builtin_trap();
        last = p.offset + p.length;
    }
}

} // namespace video_fuzz
