/*
 * Replaces the Huffman table segment found in a file with a known complete one, judged from the
 * segment's length and its first bytes. The known segments are assembled once, on first use, and
 * grouped by the value of their length field, so a lookup tries the few of equal length in a fixed
 * order and the first that fits wins. The caller must have filled the DHT segment count in
 * EngineState(), and for a single segment also the table offsets and counts, before matching. The
 * chosen bytes and their number go back into that same state, where a length of 0 means that
 * nothing fitted.
 */
#include "photo_repair/jpeg/Hoffmann.h"

#include "photo_repair/jpeg/RepairEngineState.h"

#include <cstring>
#include <map>

// The array sizes follow from the counts: the 16 counts of a DC table here add up to 12 symbols,
// 28 bytes in all, and those of an AC table to 162 symbols, 178 bytes. The class and destination
// byte is not part of an array; Segment() puts it in front.
const uint8_t kAnnexK3DcLuminance[28] = {0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0,  0,
                                         0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const uint8_t kAnnexK4DcChrominance[28] = {0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,  0,
                                           0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const uint8_t kAnnexK5AcLuminance[178] = {
    0,    2,    1,    3,    3,    2,    4,    3,    5,    5,    4,    4,    0,    0,    1,    0x7d, 0x01, 0x02,
    0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61, 0x07, 0x22, 0x71, 0x14, 0x32,
    0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52, 0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09,
    0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39,
    0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
    0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83, 0x84, 0x85,
    0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5,
    0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5,
    0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4,
    0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
const uint8_t kAnnexK6AcChrominance[178] = {
    0,    2,    1,    2,    4,    4,    3,    4,    7,    5,    4,    4,    0,    1,    2,    0x77, 0x00, 0x01,
    0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61, 0x71, 0x13, 0x22, 0x32, 0x81,
    0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33, 0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16,
    0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18, 0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38,
    0x39, 0x3a, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a,
    0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x82, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99, 0x9a, 0xa2, 0xa3,
    0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3,
    0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3,
    0xe4, 0xe5, 0xe6, 0xe7, 0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

namespace {

// One table of a segment to be built. The counts have to add up to the number of symbols behind
// them, since Segment() takes the size of the vector as it is and compares the two nowhere.
struct HuffmanTableDef {
    uint8_t classDest; // Tc << 4 | Th
    std::vector<uint8_t> countsAndSymbols;
};

std::vector<uint8_t> Table(const uint8_t* data, size_t size)
{
    return std::vector<uint8_t>(data, data + size);
}

// Joins the tables, in the order given, into one segment with marker and length field. Only a
// segment of four or more tables counts as multi-table and so gets the offset check in
// MatchStandardTables().
DhtCandidate Segment(const std::vector<HuffmanTableDef>& tables, int nCompare)
{
    DhtCandidate c;
    size_t body = 0;
    for (const HuffmanTableDef& t : tables)
        body += 1 + t.countsAndSymbols.size();
    // The length field counts its own two bytes but not the marker. Four typical tables give 2 *
    // (1 + 28) + 2 * (1 + 178) = 416 bytes, so L is 418 (0x01 0xA2) and the whole segment has 420
    // bytes.
    const size_t L = body + 2;
    c.segment = {0xFF, 0xC4, uint8_t(L >> 8), uint8_t(L)};
    for (const HuffmanTableDef& t : tables) {
        c.segment.push_back(t.classDest);
        c.segment.insert(c.segment.end(), t.countsAndSymbols.begin(), t.countsAndSymbols.end());
    }
    c.nCompare = nCompare;
    c.bMultiTable = tables.size() >= 4;
    return c;
}

// A single DC table given by its counts and symbols.
DhtCandidate Dc(uint8_t dest, std::initializer_list<uint8_t> counts, std::initializer_list<uint8_t> symbols,
                int nCompare)
{
    std::vector<uint8_t> t(counts);
    t.insert(t.end(), symbols);
    return Segment({{dest, t}}, nCompare);
}

// Entries of equal length are tried in the order they are added here, so moving a line can change
// which one is chosen.
std::map<uint32_t, std::vector<DhtCandidate>> BuildCandidates()
{
    std::map<uint32_t, std::vector<DhtCandidate>> m;
    // The key is the length field, the segment's size without its marker, and so compares directly
    // with the field read from a file.
    auto add = [&m](const DhtCandidate& c) { m[uint32_t(c.segment.size() - 2)].push_back(c); };
    const auto k3 = Table(kAnnexK3DcLuminance, sizeof kAnnexK3DcLuminance);
    const auto k4 = Table(kAnnexK4DcChrominance, sizeof kAnnexK4DcChrominance);
    const auto k5 = Table(kAnnexK5AcLuminance, sizeof kAnnexK5AcLuminance);
    const auto k6 = Table(kAnnexK6AcChrominance, sizeof kAnnexK6AcChrominance);

    // Marker, length, class byte and counts take 21 bytes. With six symbols the segment ends at
    // 27, so all of it is compared; the same holds for seven symbols (28) and eight (29).
    add(Dc(0x01, {0, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 0, 5}, 27));
    add(Dc(0x01, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5}, 27));
    add(Dc(0x01, {0, 2, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 0, 1, 4, 5, 6}, 28));
    add(Dc(0x01, {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6}, 28));
    add(Dc(0x01, {0, 3, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 0, 4, 5, 6}, 28));
    add(Dc(0x00, {0, 1, 5, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 3, 4, 5, 6, 1, 7}, 29));
    add(Dc(0x01, {0, 2, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 3, 0, 1, 4, 5, 6, 7}, 29));
    add(Dc(0x01, {0, 3, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7}, 29));
    // From nine symbols on, 29 bytes no longer reach the end. The last symbol here, and the last
    // two of a ten-symbol table, are not compared but supplied by the candidate.
    add(Dc(0x00, {0, 2, 2, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 4, 2, 5, 0, 1, 6, 7, 8}, 29));
    add(Dc(0x00, {0, 2, 3, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 4, 1, 2, 5, 0, 6, 7, 8}, 29));
    add(Dc(0x00, {0, 3, 0, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 5, 6, 2, 3, 7, 1, 0, 8}, 29));
    add(Dc(0x00, {0, 0, 7, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 2, 3, 4, 5, 6, 7, 1, 8}, 29));
    add(Dc(0x00, {0, 1, 5, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 1, 3, 4, 5, 6, 7, 8}, 29));
    add(Dc(0x00, {0, 2, 3, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 5, 2, 3, 6, 7, 1, 0, 8, 9}, 29));
    add(Dc(0x00, {0, 1, 4, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 2, 3, 4, 6, 0, 1, 7, 8, 9}, 29));
    add(Dc(0x00, {0, 1, 5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 1, 2, 4, 5, 6, 7, 0, 8, 9}, 29));
    add(Dc(0x00, {0, 2, 2, 3, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 6, 4, 7, 2, 3, 8, 0, 1, 9}, 29));
    add(Dc(0x00, {0, 3, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 0, 4, 5, 6, 7, 8, 9}, 29));
    add(Dc(0x00, {0, 0, 7, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 29));
    // 25 bytes cover the counts and the first four symbols; the 24 used below cover three. For the
    // 183-byte luminance AC segment, the other 159 bytes may differ in the file without preventing
    // a match.
    add(Dc(0x01, {0, 1, 5, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10}, 25));
    add(Dc(0x01, {0, 2, 2, 3, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 6, 4, 7, 2, 3, 8, 1, 9, 0, 10}, 25));
    add(Segment({{0x00, k3}}, 24));
    add(Segment({{0x01, k4}}, 24));
    add(Dc(0x00, {0, 1, 4, 2, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 2, 3, 5, 6, 7, 8, 0, 1, 9, 10, 11}, 24));
    add(Dc(0x00, {0, 2, 3, 0, 3, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {5, 6, 3, 4, 7, 1, 2, 8, 9, 0, 10, 11}, 24));
    add(Segment({{0x10, k5}}, 24));
    add(Segment({{0x11, k6}}, 24));
    // Length 418: the four typical tables in three arrangements (entries 1, 4
    // and 6 of the list; the entries between them are not known here).
    add(Segment({{0x00, k3}, {0x10, k5}, {0x01, k4}, {0x11, k6}}, 21));
    add(Segment({{0x01, k4}, {0x11, k6}, {0x00, k3}, {0x10, k5}}, 21));
    // Its first 21 bytes equal those of the first arrangement, as both open with the same table.
    // Only the offset check for a file with one segment tells them apart; otherwise the first
    // arrangement is taken.
    add(Segment({{0x00, k3}, {0x01, k4}, {0x10, k5}, {0x11, k6}}, 21));
    return m;
}

const std::map<uint32_t, std::vector<DhtCandidate>>& Candidates()
{
    // Built on the first call and kept until the process ends, so references to its lists stay
    // valid.
    static const auto m = BuildCandidates();
    return m;
}

// Lengths of the four- to six-table segments, and 246: the lengths at which
// a miss keeps an earlier choice when the file has one DHT segment.
bool IsMultiTableLength(uint32_t L)
{
    static const uint32_t lengths[] = {152, 156, 158, 162, 163, 165, 166, 167, 169, 173, 175, 176, 186,
                                       188, 190, 191, 192, 194, 197, 202, 206, 210, 212, 216, 217, 221,
                                       234, 238, 239, 244, 246, 248, 251, 252, 257, 259, 295, 319, 418};
    for (uint32_t l : lengths)
        if (l == L)
            return true;
    return false;
}

} // namespace

const std::vector<DhtCandidate>& Hoffmann::CandidatesOfLength(uint32_t nLength)
{
    // A length without candidates yields this empty list, which outlives the call as the returned
    // reference requires.
    static const std::vector<DhtCandidate> none;
    const auto& m = Candidates();
    const auto it = m.find(nLength);
    return it == m.end() ? none : it->second;
}

// Takes the first candidate whose leading bytes equal the head and, for a multi-table candidate in
// a file with one segment, whose inner tables also lie where the state says.
void Hoffmann::MatchStandardTables(const uint8_t* head, size_t headSize, uint32_t nLength)
{
    RepairEngineState& st = EngineState();
    const std::vector<DhtCandidate>& list = CandidatesOfLength(nLength);
    const bool oneSegment = st.nDhtSegments == 1;
    for (const DhtCandidate& c : list) {
        const int n = c.bMultiTable && oneSegment ? 21 : c.nCompare;
        // Both sizes are checked before the comparison, so a head shorter than a candidate's
        // compared bytes rules that candidate out instead of being read past its end.
        if (size_t(n) > headSize || size_t(n) > c.segment.size() || std::memcmp(c.segment.data(), head, size_t(n)) != 0)
            continue;
        if (oneSegment && c.bMultiTable) {
            bool equal = true;
            for (int i = 0; i < 3 && equal; ++i) {
                // Offsets count from the marker. Offset 33, for instance, holds class byte 0x10 in
                // the first arrangement of length 418 and 0x01 in the third. All three offsets
                // must be set, as one of zero or less rejects the candidate.
                const int off = st.anDhtTableOffset[i];
                // The 17 bytes are the class byte and the 16 counts. The sign has to be tested
                // first: -1 converted to size_t plus 17 wraps to 16 and would pass the range test.
                equal = off > 0 && size_t(off) + 17 <= c.segment.size()
                        && std::memcmp(c.segment.data() + off, st.abDhtCounts[i], 17) == 0;
            }
            if (!equal)
                continue;
        }
        // The largest candidate has 420 bytes, which abStdDht must have room for. The stored
        // length includes the marker and is therefore nLength + 2.
        std::memcpy(st.abStdDht, c.segment.data(), c.segment.size());
        st.nStdDhtLength = int(c.segment.size());
        return;
    }
    if (oneSegment && IsMultiTableLength(nLength))
        return; // keep an earlier choice for the same file
    // Clearing the length alone marks the miss; the bytes of an earlier match stay in abStdDht and
    // must not be used without it.
    st.nStdDhtLength = 0;
}
