#pragma once
// The 7-byte ADTS header put in front of a raw AAC frame so that ffmpeg can
// read the frames as an AAC stream: MPEG-4, no CRC, AAC LC, the sampling
// frequency index of the sound rate, the channel configuration, the frame
// length (payload + 7), buffer fullness 0x7FF, one raw data block.
#include <array>
#include <cstdint>

namespace video_engine {

struct AdtsHeader {
    bool ok = false; // false for a rate outside the table or a payload too long
    std::array<uint8_t, 7> bytes{};
};

// The largest payload whose frame length fits the header's 13 bits.
const uint32_t kMaxAdtsPayload = 8191 - 7;

// A rate of 0 or 1000 (what a sample without a usable sound header gives)
// counts as 48000; other rates must be one of the thirteen of the
// sampling-frequency table. Channels 1 to 7; the sample's sound is taken as
// stereo unless it says otherwise.
AdtsHeader BuildAdtsHeader(uint32_t payloadLength, uint32_t sampleRate, uint32_t channels = 2);

// The sampling-frequency index of a rate, or -1 when the table lacks it.
int SamplingIndexOf(uint32_t sampleRate);

} // namespace video_engine
