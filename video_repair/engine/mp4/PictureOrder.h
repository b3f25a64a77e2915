#pragma once
// Access units and presentation order of an H.264 or HEVC stream given as
// NAL units in decode order. A raw elementary stream carries no time stamps,
// and a stream with B pictures needs each picture's presentation time: it is
// taken from the picture order count of each access unit's first slice (its
// syntax read from the parameter sets), counted anew at each IDR picture.
#include "video_repair/engine/mp4/ReferenceProfile.h"

#include <QHash>
#include <cstdint>
#include <vector>

namespace video_engine {

class PictureOrder {
public:
    PictureOrder(VideoKind kind, const QByteArray& annexBParameterSets);

    // Call for every NAL unit in decode order (the bytes after its length
    // field). Returns whether it begins a new access unit.
    bool Add(const unsigned char* nal, uint64_t n);

    // Per access unit so far: its place in presentation order, counted from
    // 0, and the largest number of places any unit moved back (the delay
    // that keeps every presentation time at or after its decode time).
    std::vector<uint32_t> PresentationIndex(uint32_t* delay) const;
    // As PresentationIndex, but the last pictures of a cut stream keep the
    // places of the pictures the cut took before them: pictures decoded
    // after the last one kept but shown before it (B pictures), whose
    // counts lie between those kept. *lost gets the places left free, in
    // order. (A picture shown that many pictures later than its neighbour
    // kept before it is shown at its own time, not right after that one.)
    std::vector<uint32_t> PresentationIndexAtCut(uint32_t* delay, std::vector<uint32_t>* lost) const;
    int AccessUnits() const { return int(m_poc.size()); }
    // Whether the last access unit so far holds a slice; DropLast forgets
    // it (a cut picture's SEI or parameter sets without its slices).
    bool LastHasSlice() const { return m_unitHasVcl; }
    void DropLast();
    // Access unit i's picture order count and its epoch (counted anew at
    // each IDR picture).
    int64_t Count(size_t i) const { return i < m_poc.size() ? m_poc[i] : 0; }
    // Whether the last access unit's count was read from its first slice
    // (not taken as the one after the unit before, for want of its syntax).
    bool LastCounted() const { return m_counted; }
    // Access unit i and those after it counted in an epoch of their own, as
    // after an IDR picture (decoding starts afresh there).
    void NewEpochAt(size_t i);
    uint32_t Epoch(size_t i) const { return i < m_epoch.size() ? m_epoch[i] : ~0u; }
    // The span of counts after which the coded count repeats (the least of
    // the parameter sets read); 0 when none was read.
    int64_t CountWrap() const;
    // How many pictures a decoder of the stream holds back before it shows
    // one, as its sequence parameter sets declare (the most of those read;
    // 0 when none tells). An encoder may declare more than its pictures
    // move: a muxer decodes the stream that much ahead of what it shows.
    uint32_t DeclaredReorder() const { return m_declaredReorder; }

private:
    struct H264Sps {
        int log2MaxFrameNum = 4, pocType = 0, log2MaxPocLsb = 4;
        bool frameMbsOnly = true, separateColourPlane = false;
    };
    struct H264Pps {
        int sps = 0;
        bool bottomFieldPicOrder = false;
    };
    struct HevcSps {
        int log2MaxPocLsb = 4;
        bool separateColourPlane = false;
    };
    struct HevcPps {
        int sps = 0;
        bool dependentSlices = false, outputFlag = false;
        int extraBits = 0;
    };
    void ParameterSet(const unsigned char* nal, uint64_t n);
    void FirstSlice(const unsigned char* nal, uint64_t n);
    void Declare(uint32_t reorder);

    VideoKind m_kind;
    QHash<int, H264Sps> m_h264Sps;
    QHash<int, H264Pps> m_h264Pps;
    QHash<int, HevcSps> m_hevcSps;
    QHash<int, HevcPps> m_hevcPps;
    bool m_unitHasVcl = false;
    bool m_sliceSeen = false; // the current unit's first slice was read
    bool m_counted = false;   // see LastCounted
    int64_t m_prevMsb = 0, m_prevLsb = 0;
    std::vector<int64_t> m_poc;    // per access unit
    std::vector<uint32_t> m_epoch; // per access unit
    uint32_t m_currentEpoch = 0;
    uint32_t m_declaredReorder = 0;
};

} // namespace video_engine
