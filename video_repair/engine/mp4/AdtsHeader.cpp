#include "video_repair/engine/mp4/AdtsHeader.h"

namespace video_engine {

int SamplingIndexOf(uint32_t rate)
{
    static const uint32_t kRates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                        22050, 16000, 12000, 11025, 8000,  7350};
    for (int i = 0; i < 13; ++i)
        if (kRates[i] == rate)
            return i;
    return -1;
}

AdtsHeader BuildAdtsHeader(uint32_t payloadLength, uint32_t sampleRate, uint32_t channels)
{
    AdtsHeader h;
    if (sampleRate == 0 || sampleRate == 1000)
        sampleRate = 48000;
    const int index = SamplingIndexOf(sampleRate);
    if (index < 0 || payloadLength > kMaxAdtsPayload || channels < 1 || channels > 7)
        return h;
    const uint32_t length = payloadLength + 7;
    const uint32_t profile = 1; // AAC LC, written as the object type less one
    h.bytes[0] = 0xFF;
    h.bytes[1] = 0xF1; // syncword end, MPEG-4, layer 0, no CRC
    h.bytes[2] = uint8_t(profile << 6 | uint32_t(index) << 2 | channels >> 2);
    h.bytes[3] = uint8_t((channels & 3) << 6 | length >> 11);
    h.bytes[4] = uint8_t((length >> 3) & 0xFF);
    h.bytes[5] = uint8_t((length & 7) << 5 | 0x1F); // buffer fullness 0x7FF, high bits
    h.bytes[6] = 0xFC;                              // its low bits, one raw data block
    h.ok = true;
    return h;
}

} // namespace video_engine
