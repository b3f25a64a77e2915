#pragma once
// Matching of a DHT segment against known complete DHT segments (the typical
// tables of ITU-T T.81 Annex K.3 and further single-DC-table segments). The
// result is left in nStdDhtLength and abStdDht of EngineState().
#include <cstddef>
#include <cstdint>
#include <vector>

// One known DHT segment: its bytes (marker first) and the number of leading
// bytes that must equal the file's segment.
struct DhtCandidate {
    std::vector<uint8_t> segment;
    int nCompare = 21;
    bool bMultiTable = false;
};

// The typical tables, as counts (16) followed by symbols.
extern const uint8_t kAnnexK3DcLuminance[28];
extern const uint8_t kAnnexK4DcChrominance[28];
extern const uint8_t kAnnexK5AcLuminance[178];
extern const uint8_t kAnnexK6AcChrominance[178];

class Hoffmann {
public:
    Hoffmann() = default;
    virtual ~Hoffmann() = default;

    // head: the first bytes of the file's segment (marker first), headSize of
    // them (29 at most are compared); nLength: the segment's length field.
    void MatchStandardTables(const uint8_t* head, size_t headSize, uint32_t nLength);

    // The candidates of one length, in their order of trial.
    static const std::vector<DhtCandidate>& CandidatesOfLength(uint32_t nLength);
};
