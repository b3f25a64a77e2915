#include "video_repair/engine/mp4/PictureOrder.h"

#include <algorithm>
#include <numeric>

namespace video_engine {

namespace {

// Reads the bits of a NAL unit's payload with the emulation prevention bytes
// (00 00 03) taken out. Reads past the end give zeros and mark the reader.
class Bits {
public:
    // The bytes are taken out as far as the reads go (mostly a few of a
    // slice's first ones).
    Bits(const unsigned char* p, uint64_t n, uint64_t skip)
        : m_p(p), m_at(skip), m_limit(std::min<uint64_t>(n, kLimit)) // the syntax read here is near the start
    {}
    uint32_t u(int count)
    {
        uint32_t v = 0;
        for (int i = 0; i < count; ++i) {
            const uint64_t byte = m_pos >> 3;
            int bit = 0;
            if (byte < m_size || Fill(byte))
                bit = (m_bytes[byte] >> (7 - (m_pos & 7))) & 1;
            else
                m_over = true;
            ++m_pos;
            v = v << 1 | uint32_t(bit);
        }
        return v;
    }
    uint32_t ue()
    {
        int leading = 0;
        while (u(1) == 0 && !m_over) {
            if (++leading > 31) {
                m_over = true;
                return 0;
            }
        }
        return leading == 0 ? 0 : (uint32_t(1) << leading) - 1 + u(leading);
    }
    int32_t se()
    {
        const uint32_t k = ue();
        return k & 1 ? int32_t((k + 1) / 2) : -int32_t(k / 2);
    }
    void skip(int count)
    {
        for (int i = 0; i < count; ++i)
            u(1);
    }
    bool ok() const { return !m_over; }

private:
    static constexpr uint64_t kLimit = 512;
    // Takes bytes out until the one at index is there; false when the unit
    // (or the part of it read) ends first.
    bool Fill(uint64_t index)
    {
        while (m_size <= index && m_at < m_limit) {
            const unsigned char c = m_p[m_at++];
            if (m_zeros >= 2 && c == 3) {
                m_zeros = 0;
                continue;
            }
            m_zeros = c == 0 ? m_zeros + 1 : 0;
            m_bytes[m_size++] = c;
        }
        return index < m_size;
    }

    const unsigned char* m_p;
    uint64_t m_at, m_limit;
    int m_zeros = 0;
    unsigned char m_bytes[kLimit];
    uint64_t m_size = 0;
    uint64_t m_pos = 0;
    bool m_over = false;
};

void SkipScalingList(Bits& b, int size)
{
    int last = 8, next = 8;
    for (int j = 0; j < size && b.ok(); ++j) {
        if (next != 0)
            next = (last + b.se() + 256) % 256;
        last = next == 0 ? last : next;
    }
}

void SkipProfileTierLevel(Bits& b, int maxSubLayersMinus1)
{
    b.skip(96);
    bool profile[8] = {}, level[8] = {};
    for (int i = 0; i < maxSubLayersMinus1; ++i) {
        profile[i] = b.u(1);
        level[i] = b.u(1);
    }
    if (maxSubLayersMinus1 > 0)
        for (int i = maxSubLayersMinus1; i < 8; ++i)
            b.skip(2);
    for (int i = 0; i < maxSubLayersMinus1; ++i) {
        if (profile[i])
            b.skip(88);
        if (level[i])
            b.skip(8);
    }
}

bool IsH264Vcl(int type)
{
    return type == 1 || type == 5;
}

void SkipH264Hrd(Bits& b)
{
    const uint32_t count = b.ue() + 1;
    b.skip(8);
    for (uint32_t i = 0; i < count && i < 32 && b.ok(); ++i) {
        b.ue();
        b.ue();
        b.skip(1);
    }
    b.skip(20);
}

// The rest of an H.264 sequence parameter set after frame_mbs_only: the
// pictures a decoder holds back before it shows one, as its video usability
// part tells them (0 when it does not).
uint32_t H264Reorder(Bits& b, bool frameMbsOnly)
{
    if (!frameMbsOnly)
        b.skip(1);
    b.skip(1);
    if (b.u(1))
        for (int i = 0; i < 4; ++i)
            b.ue();
    if (!b.u(1))
        return 0;
    if (b.u(1) && b.u(8) == 255)
        b.skip(32);
    if (b.u(1))
        b.skip(1);
    if (b.u(1)) {
        b.skip(4);
        if (b.u(1))
            b.skip(24);
    }
    if (b.u(1)) {
        b.ue();
        b.ue();
    }
    if (b.u(1))
        b.skip(65);
    const bool nalHrd = b.u(1);
    if (nalHrd)
        SkipH264Hrd(b);
    const bool vclHrd = b.u(1);
    if (vclHrd)
        SkipH264Hrd(b);
    if (nalHrd || vclHrd)
        b.skip(1);
    b.skip(1);
    if (!b.u(1))
        return 0;
    b.skip(1);
    for (int i = 0; i < 4; ++i)
        b.ue();
    const uint32_t reorder = b.ue();
    return b.ok() ? reorder : 0;
}

} // namespace

PictureOrder::PictureOrder(VideoKind kind, const QByteArray& sets) : m_kind(kind)
{
    // The sets of the sample, split at their start codes.
    const QByteArray sc("\x00\x00\x00\x01", 4);
    int p = sets.indexOf(sc);
    while (p >= 0) {
        const int next = sets.indexOf(sc, p + 4);
        const int end = next < 0 ? sets.size() : next;
        ParameterSet(reinterpret_cast<const unsigned char*>(sets.constData()) + p + 4, uint64_t(end - p - 4));
        p = next;
    }
}

void PictureOrder::ParameterSet(const unsigned char* nal, uint64_t n)
{
    if (n < 3)
        return;
    if (m_kind == VideoKind::H264) {
        const int type = nal[0] & 0x1f;
        if (type == 7) {
            Bits b(nal, n, 1);
            const uint32_t profile = b.u(8);
            b.skip(16);
            const uint32_t id = b.ue();
            H264Sps s;
            if (profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44 || profile == 83
                || profile == 86 || profile == 118 || profile == 128 || profile == 138 || profile == 139
                || profile == 134 || profile == 135) {
                const uint32_t chroma = b.ue();
                if (chroma == 3)
                    s.separateColourPlane = b.u(1);
                b.ue();
                b.ue();
                b.skip(1);
                if (b.u(1))
                    for (int i = 0; i < (chroma == 3 ? 12 : 8) && b.ok(); ++i)
                        if (b.u(1))
                            SkipScalingList(b, i < 6 ? 16 : 64);
            }
            s.log2MaxFrameNum = int(b.ue()) + 4;
            s.pocType = int(b.ue());
            if (s.pocType == 0) {
                s.log2MaxPocLsb = int(b.ue()) + 4;
            } else if (s.pocType == 1) {
                b.skip(1);
                b.se();
                b.se();
                const uint32_t cycle = b.ue();
                for (uint32_t i = 0; i < cycle && i < 256 && b.ok(); ++i)
                    b.se();
            }
            b.ue();
            b.skip(1);
            b.ue();
            b.ue();
            s.frameMbsOnly = b.u(1);
            if (b.ok() && id < 32 && s.log2MaxFrameNum <= 16 && s.log2MaxPocLsb <= 16)
                m_h264Sps.insert(int(id), s);
            if (b.ok())
                Declare(H264Reorder(b, s.frameMbsOnly));
        } else if (type == 8) {
            Bits b(nal, n, 1);
            H264Pps pps;
            const uint32_t id = b.ue();
            pps.sps = int(b.ue());
            b.skip(1);
            pps.bottomFieldPicOrder = b.u(1);
            if (b.ok() && id < 256)
                m_h264Pps.insert(int(id), pps);
        }
        return;
    }
    const int type = (nal[0] >> 1) & 0x3f;
    if (type == 33) {
        Bits b(nal, n, 2);
        b.skip(4);
        const int maxSub = int(b.u(3));
        b.skip(1);
        SkipProfileTierLevel(b, maxSub);
        const uint32_t id = b.ue();
        HevcSps s;
        if (b.ue() == 3)
            s.separateColourPlane = b.u(1);
        b.ue();
        b.ue();
        if (b.u(1))
            for (int i = 0; i < 4; ++i)
                b.ue();
        b.ue();
        b.ue();
        s.log2MaxPocLsb = int(b.ue()) + 4;
        if (b.ok() && id < 16 && s.log2MaxPocLsb <= 16)
            m_hevcSps.insert(int(id), s);
        // (The reorder of the highest sub-layer: the whole stream's.)
        const int listed = b.u(1) ? maxSub + 1 : 1;
        uint32_t reorder = 0;
        for (int i = 0; i < listed; ++i) {
            b.ue();
            reorder = b.ue();
            b.ue();
        }
        if (b.ok())
            Declare(reorder);
    } else if (type == 34) {
        Bits b(nal, n, 2);
        HevcPps pps;
        const uint32_t id = b.ue();
        pps.sps = int(b.ue());
        pps.dependentSlices = b.u(1);
        pps.outputFlag = b.u(1);
        pps.extraBits = int(b.u(3));
        if (b.ok() && id < 64)
            m_hevcPps.insert(int(id), pps);
    }
}

bool PictureOrder::Add(const unsigned char* nal, uint64_t n)
{
    if (n < 1)
        return false;
    bool begins = false;
    bool vcl = false;
    bool firstSlice = false;
    if (m_kind == VideoKind::H264) {
        const int type = nal[0] & 0x1f;
        vcl = IsH264Vcl(type);
        if (vcl)
            firstSlice = n > 1 && (nal[1] & 0x80); // first_mb_in_slice is 0
        begins = m_poc.empty()
                 || (m_unitHasVcl
                     && (type == 9 || type == 7 || type == 8 || type == 6 || (type >= 14 && type <= 18)
                         || (vcl && firstSlice)));
        if (type == 7 || type == 8)
            ParameterSet(nal, n);
    } else {
        if (n < 2)
            return false;
        const int type = (nal[0] >> 1) & 0x3f;
        vcl = type < 32;
        if (vcl)
            firstSlice = n > 2 && (nal[2] & 0x80); // first_slice_segment_in_pic_flag
        begins = m_poc.empty()
                 || (m_unitHasVcl
                     && ((type >= 32 && type <= 35) || type == 39 || (type >= 41 && type <= 44)
                         || (type >= 48 && type <= 55) || (vcl && firstSlice)));
        if (type >= 32 && type <= 34)
            ParameterSet(nal, n);
    }
    if (begins) {
        m_unitHasVcl = false;
        m_sliceSeen = false;
        m_counted = false;
        // Until its slice says otherwise, a unit follows the one before it.
        m_poc.push_back(m_poc.empty() ? 0 : m_poc.back() + 1);
        m_epoch.push_back(m_currentEpoch);
    }
    if (vcl) {
        if (!m_sliceSeen)
            FirstSlice(nal, n);
        m_sliceSeen = true;
        m_unitHasVcl = true;
    }
    return begins;
}

void PictureOrder::DropLast()
{
    if (m_poc.empty())
        return;
    m_poc.pop_back();
    m_epoch.pop_back();
    // The unit before holds a slice: the next one found begins anew.
    m_unitHasVcl = !m_poc.empty();
    m_sliceSeen = m_unitHasVcl;
    m_counted = false;
}

void PictureOrder::FirstSlice(const unsigned char* nal, uint64_t n)
{
    int64_t lsb = 0;
    int log2 = 4;
    bool reset = false;
    bool reference = true;
    if (m_kind == VideoKind::H264) {
        const int type = nal[0] & 0x1f;
        reference = (nal[0] & 0x60) != 0;
        Bits b(nal, n, 1);
        b.ue();
        b.ue();
        const uint32_t ppsId = b.ue();
        if (!m_h264Pps.contains(int(ppsId)) || !m_h264Sps.contains(m_h264Pps.value(int(ppsId)).sps))
            return;
        const H264Pps pps = m_h264Pps.value(int(ppsId));
        const H264Sps sps = m_h264Sps.value(pps.sps);
        if (sps.separateColourPlane)
            b.skip(2);
        b.skip(sps.log2MaxFrameNum);
        if (!sps.frameMbsOnly && b.u(1))
            return; // a field: kept in decode order
        reset = type == 5;
        if (reset)
            b.ue();
        if (sps.pocType != 0) {
            // Types 1 and 2 are decode order for the streams met here.
            if (reset)
                ++m_currentEpoch;
            m_epoch.back() = m_currentEpoch;
            return;
        }
        log2 = sps.log2MaxPocLsb;
        lsb = b.u(log2);
        if (!b.ok())
            return;
    } else {
        const int type = (nal[0] >> 1) & 0x3f;
        const int tid = (nal[1] & 7) - 1;
        Bits b(nal, n, 2);
        b.skip(1); // first_slice_segment_in_pic_flag
        if (type >= 16 && type <= 23)
            b.skip(1);
        const uint32_t ppsId = b.ue();
        if (!m_hevcPps.contains(int(ppsId)) || !m_hevcSps.contains(m_hevcPps.value(int(ppsId)).sps))
            return;
        const HevcPps pps = m_hevcPps.value(int(ppsId));
        const HevcSps sps = m_hevcSps.value(pps.sps);
        b.skip(pps.extraBits);
        b.ue();
        if (pps.outputFlag)
            b.skip(1);
        if (sps.separateColourPlane)
            b.skip(2);
        log2 = sps.log2MaxPocLsb;
        reset = type >= 16 && type <= 20; // BLA and IDR
        if (type != 19 && type != 20)
            lsb = b.u(log2);
        if (!b.ok())
            return;
        // Only pictures of temporal layer 0 that others may refer to carry
        // the count on.
        const bool subLayerNonReference = type <= 14 && type % 2 == 0;
        reference = tid == 0 && !subLayerNonReference && !(type >= 6 && type <= 9);
    }
    const int64_t maxLsb = int64_t(1) << log2;
    int64_t msb = 0;
    if (reset) {
        ++m_currentEpoch;
        m_prevMsb = 0;
        m_prevLsb = 0;
    } else if (lsb < m_prevLsb && m_prevLsb - lsb >= maxLsb / 2) {
        msb = m_prevMsb + maxLsb;
    } else if (lsb > m_prevLsb && lsb - m_prevLsb > maxLsb / 2) {
        msb = m_prevMsb - maxLsb;
    } else {
        msb = m_prevMsb;
    }
    m_poc.back() = msb + lsb;
    m_epoch.back() = m_currentEpoch;
    m_counted = true;
    if (reference) {
        m_prevMsb = msb;
        m_prevLsb = lsb;
    }
}

int64_t PictureOrder::CountWrap() const
{
    int64_t wrap = 0;
    const auto least = [&wrap](int64_t w) { wrap = wrap == 0 ? w : std::min(wrap, w); };
    for (const H264Sps& s : m_h264Sps)
        least(s.pocType == 0 ? int64_t(1) << s.log2MaxPocLsb : int64_t(2) << s.log2MaxFrameNum);
    for (const HevcSps& s : m_hevcSps)
        least(int64_t(1) << s.log2MaxPocLsb);
    return wrap;
}

void PictureOrder::Declare(uint32_t reorder)
{
    // (A count beyond the most a decoder's buffer holds tells nothing.)
    if (reorder <= 16)
        m_declaredReorder = std::max(m_declaredReorder, reorder);
}

void PictureOrder::NewEpochAt(size_t i)
{
    for (size_t k = i; k < m_epoch.size(); ++k)
        ++m_epoch[k];
    ++m_currentEpoch;
}

std::vector<uint32_t> PictureOrder::PresentationIndex(uint32_t* delay) const
{
    const size_t n = m_poc.size();
    std::vector<uint32_t> order(n);
    std::iota(order.begin(), order.end(), 0u);
    // Epochs follow each other; inside one the count orders the pictures.
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        if (m_epoch[a] != m_epoch[b])
            return m_epoch[a] < m_epoch[b];
        return m_poc[a] < m_poc[b];
    });
    std::vector<uint32_t> place(n);
    uint32_t back = 0;
    for (uint32_t i = 0; i < n; ++i) {
        place[order[i]] = i;
        if (order[i] > i)
            back = std::max(back, order[i] - i);
    }
    if (delay)
        *delay = back;
    return place;
}

std::vector<uint32_t> PictureOrder::PresentationIndexAtCut(uint32_t* delay, std::vector<uint32_t>* lost) const
{
    lost->clear();
    std::vector<uint32_t> place = PresentationIndex(delay);
    const size_t n = m_poc.size();
    if (n < 3)
        return place;
    // The last epoch's pictures in presentation order, and how many
    // pictures after its decode a picture is shown at most (the run of B
    // pictures decoded after the one they precede).
    std::vector<uint32_t> order(n);
    int64_t later = 0;
    for (uint32_t i = 0; i < n; ++i) {
        order[place[i]] = i;
        later = std::max<int64_t>(later, int64_t(place[i]) - int64_t(i));
    }
    size_t from = n;
    while (from > 0 && m_epoch[order[from - 1]] == m_epoch.back())
        --from;
    if (later <= 0 || n - from < 2)
        return place;
    // The step of the counts from picture to picture (2 for H.264 frames),
    // within each epoch: a cut soon after a key picture leaves too few of
    // its own to tell it.
    int64_t step = 0;
    for (size_t j = 1; j < n; ++j) {
        if (m_epoch[order[j]] != m_epoch[order[j - 1]])
            continue;
        const int64_t d = m_poc[order[j]] - m_poc[order[j - 1]];
        if (d > 0 && (step == 0 || d < step))
            step = d;
    }
    if (step <= 0)
        return place;
    // From the last picture shown back: the pictures decoded among the last
    // ones (no more than a run of B pictures from the end), and before each
    // the pictures whose counts are missing.
    std::vector<uint32_t> before(n, 0); // free places before the picture shown at j
    int64_t free = 0;
    for (size_t j = n - 1; j > from; --j) {
        if (int64_t(order[j]) < int64_t(n) - 1 - later)
            break;
        const int64_t d = m_poc[order[j]] - m_poc[order[j - 1]];
        const int64_t missing = d % step == 0 ? d / step - 1 : 0;
        if (missing <= 0)
            continue;
        if (free + missing > later)
            break;
        before[j] = uint32_t(missing);
        free += missing;
    }
    if (free == 0)
        return place;
    uint32_t shift = 0;
    for (size_t j = from; j < n; ++j) {
        for (uint32_t k = 0; k < before[j]; ++k)
            lost->push_back(uint32_t(j) + shift + k);
        shift += before[j];
        place[order[j]] += shift;
    }
    return place;
}

} // namespace video_engine
