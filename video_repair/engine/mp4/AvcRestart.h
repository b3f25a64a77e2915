#pragma once
// H.264 decoding started afresh at an I picture that is no IDR picture (an
// open group's I picture after a recovery point), the pictures decoded
// before it lost: that picture rewritten as an IDR picture (frame number 0),
// and each picture after it, up to the next IDR picture, given the frame
// number it has counted from there (the order counts stay: they order the
// pictures alike counted from any start); marking
// commands that name pictures from before the restart are left out, and the
// references the others name are counted anew. A decoder then decodes every
// picture from that I picture on as if the recording began there.
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace video_engine {

// The avcC record (its body, from its version byte on) inside a sample
// description, empty when it holds none whole.
QByteArray AvcConfigOf(const QByteArray& sampleDescription);

class AvcRestart {
public:
    enum class Step {
        Rewritten, // out holds the picture rewritten
        Done,      // an IDR picture: it and the pictures after it stay as they are
        Failed,    // the picture cannot be rewritten (out untouched)
    };

    // The parameter sets of an avcC record (its body, from its version byte
    // on) and its length field size; false when they cannot be read or use
    // what is not rewritten here (slice groups, a separate colour plane).
    bool Configure(const unsigned char* config, uint64_t size);
    int lengthBytes() const { return m_lengthBytes; }

    // The next picture in decode order (NAL units each after a length
    // field), the first one given the I picture to restart at.
    Step Next(const unsigned char* sample, uint64_t size, QByteArray* out);

    struct Sps {
        bool valid = false;
        uint32_t chromaArrayType = 1;
        uint32_t log2MaxFrameNum = 4, pocType = 0, log2MaxPocLsb = 4, maxRefFrames = 1;
        bool deltaPocAlwaysZero = false, frameMbsOnly = true;
    };
    struct Pps {
        bool valid = false;
        uint32_t sps = 0;
        bool cabac = false, bottomFieldPocPresent = false, weightedPred = false, deblockingControl = false,
             redundantPicCnt = false;
        uint32_t weightedBipred = 0, refL0 = 0, refL1 = 0;
    };

private:
    struct RefPic {
        uint32_t oldNum, newNum;
    };
    bool ReadParameterSet(const unsigned char* nal, uint64_t n);
    int m_lengthBytes = 4;
    std::vector<Sps> m_sps = std::vector<Sps>(32);
    std::vector<Pps> m_pps = std::vector<Pps>(256);
    bool m_started = false, m_done = false;
    uint32_t m_lastRefNew = 0;
    std::vector<RefPic> m_refs; // short-term references, oldest first
};

} // namespace video_engine
