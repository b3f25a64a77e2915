#include "photo_repair/jpeg/JpegSegments.h"

#include <cstring>

namespace {

bool IsApp(uint16_t w)
{
    return (w & 0xFF) == 0xFF && (w >> 8) >= 0xE0 && (w >> 8) <= 0xEF;
}

// The APPn search's acceptance: SOI followed by one of a fixed set of
// markers, some with a length limit.
bool IsAppImageStart(JpegByteReader& in, int64_t q)
{
    if (in.Word(q) != kMarkerSOI)
        return false;
    const uint16_t next = in.Word(q + 2);
    const uint16_t len = in.BE16(q + 4);
    switch (next) {
    case kMarkerDQT: return len <= 197;
    case kMarkerDHT: return len <= 418;
    case kMarkerAPP0: return len <= 16;
    case kMarkerSOF0: return len <= 17;
    case kMarkerSOS: return len <= 12;
    case kMarkerAPP13: return len <= 12;
    case kMarkerAPP14:
    case kMarkerAPP2:
    case kMarkerAPP1: return true;
    default: return false;
    }
}

// One search for embedded images: records starts and ends in the node's slots.
class EmbeddedSearch {
public:
    EmbeddedSearch(JpegSegmentNode& node, uint16_t& count) : m_node(node), m_count(count) {}

    bool Inside() const { return m_bInside; }
    bool Full() const { return int(m_node.embeddedLength.size()) >= kMaxEmbeddedImages; }

    void Start(int64_t q)
    {
        if (Full())
            return;
        m_llStart = q;
        m_bInside = true;
        ++m_count;
    }
    // Returns true when an end was recorded.
    bool End(int64_t e)
    {
        if (!m_bInside)
            return false;
        const int64_t length = e - m_llStart + 2;
        m_node.embeddedStart.push_back(m_llStart);
        m_node.embeddedLength.push_back(length);
        if (length > 0)
            EngineState().nEmbeddedImageFound = 1;
        ++m_count;
        m_bInside = false;
        return true;
    }
    // An open start without an end keeps its start in the current slot.
    void Finish()
    {
        if (m_bInside && !Full()) {
            m_node.embeddedStart.push_back(m_llStart);
            m_node.embeddedLength.push_back(0);
        }
    }

private:
    JpegSegmentNode& m_node;
    uint16_t& m_count;
    int64_t m_llStart = 0;
    bool m_bInside = false;
};

// Positions from `from` up to, not including, `to`.
bool Spend(JpegScanJob& job, const JpegByteReader& in)
{
    if (job.llSearchBudget < 0)
        job.llSearchBudget = std::max<int64_t>(int64_t(16) << 20, in.Size() * 4);
    if (job.llSearchBudget == 0)
        return false;
    --job.llSearchBudget;
    return true;
}

// Positions passed over at once after one Spend, as many Spends: false when
// the budget runs out before the last of them.
bool SpendRun(JpegScanJob& job, int64_t n)
{
    if (job.llSearchBudget < n) {
        job.llSearchBudget = 0;
        return false;
    }
    job.llSearchBudget -= n;
    return true;
}

void SearchAppSegment(JpegScanJob& job, JpegByteReader& in, JpegSegmentNode& node, uint16_t& count, int64_t from,
                      int64_t to)
{
    RepairEngineState& st = EngineState();
    EmbeddedSearch search(node, count);
    to = std::min<int64_t>(to, in.Size());
    for (int64_t q = from; q < to && !search.Full(); ++q) {
        if (st.nAbortRequested.load() || !Spend(job, in))
            break;
        if (in.Byte(q) != 0xFF) {
            const int64_t next = in.Find(q + 1, to, 0xFF);
            if (!SpendRun(job, next - q - 1))
                break;
            q = next - 1;
            continue;
        }
        if (!search.Inside()) {
            if (IsAppImageStart(in, q)) {
                search.Start(q);
                ++q; // the next position examined is two bytes on
            }
        } else if (in.Word(q) == kMarkerEOI) {
            search.End(q);
        }
    }
    search.Finish();
}

// The whole-file search and (bNextImage) the next-image search.
void SearchSoi(JpegScanJob& job, JpegByteReader& in, JpegSegmentNode& node, int64_t from, bool bNextImage)
{
    RepairEngineState& st = EngineState();
    EmbeddedSearch search(node, node.countSoi);
    for (int64_t q = from; q < in.Size() && !search.Full();) {
        if (st.nAbortRequested.load() || !Spend(job, in))
            break;
        if (in.Byte(q) != 0xFF) {
            const int64_t next = in.Find(q + 1, in.Size(), 0xFF);
            if (!SpendRun(job, next - q - 1))
                break;
            q = next;
            continue;
        }
        const uint16_t w = in.Word(q);
        if (bNextImage && (w == kMarkerAPP1 || w == kMarkerAPP2 || w == kMarkerAPP13)) {
            const uint16_t len = in.BE16(q + 2);
            q += 2 + std::max<int64_t>(len, 1);
            continue;
        }
        if (!search.Inside()) {
            if (IsImageStart(in, q)) {
                search.Start(q);
                node.hasEmbedded = 1;
            }
        } else if (w == kMarkerEOI) {
            search.End(q);
            if (bNextImage)
                return;
        }
        ++q;
    }
    search.Finish();
}

void AddSegment(JpegScanJob& job, JpegByteReader& in, const uint8_t* buf, int64_t P, bool bImageList)
{
    RepairEngineState& st = EngineState();
    JpegSegmentNode*& head = bImageList ? st.pImageSegHead : st.pFileSegHead;
    JpegSegmentNode*& tail = bImageList ? st.pImageSegTail : st.pFileSegTail;
    if (!bImageList && head && st.nNormalPassRunning != 1)
        return;
    if (head && tail && tail->next)
        return;
    if (job.nNodes >= kMaxSegmentNodes)
        return;
    ++job.nNodes;

    auto* node = new JpegSegmentNode;
    const uint16_t marker = uint16_t(buf[0] | (buf[1] << 8));
    const uint16_t L = uint16_t((buf[2] << 8) | buf[3]);
    const int64_t fileSize = in.Size();
    node->marker = marker;
    node->offset = P + 2;
    const uint16_t storedLength = int64_t(L) < fileSize - P ? L : 0;

    if (marker == kMarkerEOI || (marker == kMarkerSOI && job.nSecondSoi == 0 && st.nMultiImageScan == 0)) {
        node->length = 0;
    } else if (marker == kMarkerAPP1 || marker == kMarkerAPP2 || marker == kMarkerAPP13) {
        node->length = storedLength;
        uint16_t& count = marker == kMarkerAPP1   ? node->countApp1
                          : marker == kMarkerAPP2 ? node->countApp2
                                                  : node->countApp13;
        count = 0;
        SearchAppSegment(job, in, *node, count, P, P + L + (marker == kMarkerAPP13 ? 2 : 0) + 1);
    } else if (marker == kMarkerSOI && st.nMultiImageScan == 0) {
        node->length = storedLength;
        node->countSoi = 0;
        SearchSoi(job, in, *node, P, false);
    } else if (marker == kMarkerSOI) {
        node->length = storedLength;
        node->countSoi = 0;
        SearchSoi(job, in, *node, P, true);
    } else {
        node->length = storedLength;
        const int64_t S = P + 2;
        if (marker == kMarkerSOF0 || marker == kMarkerSOF1 || marker == kMarkerSOF2) {
            uint8_t sof[17];
            in.Read(S, sof, sizeof sof);
            // The third component's table selector; a frame of fewer
            // components has none, and its selector then passes the checks.
            st.bSofTq3 = sof[7] >= 3 ? sof[16] : 0xFF;
        } else if (marker == kMarkerDQT && (L == 132 || L == 197)) {
            uint8_t dqt[160];
            in.Read(P, dqt, sizeof dqt);
            std::memcpy(st.abDqtPrefix[0], dqt + 5, 25);
            std::memcpy(st.abDqtPrefix[1], dqt + 70, 25);
            in.Read(P + 5, st.abDqtFull[0], 64);
            in.Read(P + 70, st.abDqtFull[1], 64);
            if (L == 197) {
                std::memcpy(st.abDqtPrefix[2], dqt + 135, 25);
                in.Read(P + 135, st.abDqtFull[2], 64);
            }
        } else if (marker == kMarkerDQT && L == 67) {
            ++st.nDqtSegments;
            uint8_t dqt[160];
            in.Read(P, dqt, sizeof dqt);
            if (st.nDqtSegments >= 1 && st.nDqtSegments <= 3) {
                std::memcpy(st.abDqtPrefix[st.nDqtSegments - 1], dqt + 5, 25);
                in.Read(P + 5, st.abDqtFull[st.nDqtSegments - 1], 64);
            }
        } else if (marker == kMarkerDHT && job.nSaneDht == 1) {
            ++st.nDhtSegments;
        }
    }

    if (!head)
        head = node;
    else
        tail->next = node;
    tail = node;
}

bool IsTableOrFrame(uint16_t m)
{
    return m == kMarkerSOF0 || m == kMarkerDHT || m == kMarkerDRI || m == kMarkerCOM || m == kMarkerDQT
           || m == kMarkerSOF2 || m == kMarkerSOF1;
}

int CheckOrderFrom(JpegSegmentNode* node)
{
    const RepairEngineState& st = EngineState();
    bool dqt = false, sof = false, sos = false, soiMet = false;
    while (node) {
        if (!soiMet && node->marker == kMarkerSOI) {
            soiMet = true;
            node = node->next;
        }
        while (node && IsApp(node->marker))
            node = node->next;
        while (node && IsTableOrFrame(node->marker)) {
            const uint16_t m = node->marker;
            if (m != kMarkerCOM && node->length == 0)
                return 0;
            if (m == kMarkerDQT) {
                dqt = true;
                if (node->length == 67) {
                    const int need = st.bSofTq3 == 0 ? 1 : st.bSofTq3 == 1 ? 2 : st.bSofTq3 == 2 ? 3 : -1;
                    if (need > 0 && need != st.nDqtSegments)
                        return 0;
                }
            } else if (m == kMarkerDHT) {
                // optional, see below
            } else if (m != kMarkerCOM && m != kMarkerDRI) {
                sof = true;
            }
            node = node->next;
        }
        // Huffman tables that are missing are the standard ones (the
        // rebuild writes them in, as decoders assume them).
        if (node && dqt && sof && node->marker == kMarkerSOS) {
            sos = true;
            node = node->next;
        }
        if (dqt && sof && sos)
            break;
        if (node)
            node = node->next;
    }
    return dqt && sof && sos ? 1 : 0;
}

} // namespace

bool IsKnownMarker(uint16_t w)
{
    if ((w & 0xFF) != 0xFF)
        return false;
    const int m = w >> 8;
    return (m >= 0xC0 && m <= 0xCF && m != 0xCC) || (m >= 0xD0 && m <= 0xDB) || m == 0xDD || (m >= 0xE0 && m <= 0xEF)
           || m == 0xFE;
}

bool IsHeaderMarker(uint16_t w)
{
    if ((w & 0xFF) != 0xFF)
        return false;
    const int m = w >> 8;
    return (m >= 0xC0 && m <= 0xCF && m != 0xC8 && m != 0xCC) || m == 0xDA || m == 0xDB || m == 0xDD
           || (m >= 0xE0 && m <= 0xEF) || m == 0xFE;
}

bool IsImageStart(JpegByteReader& in, int64_t q)
{
    if (in.Word(q) != kMarkerSOI)
        return false;
    switch (in.Word(q + 2)) {
    case kMarkerDQT:
    case kMarkerDHT:
    case kMarkerAPP0:
    case kMarkerAPP1:
    case kMarkerAPP2:
    case kMarkerAPP3:
    case kMarkerSOF0:
    case kMarkerSOS:
    case kMarkerAPP13:
    case kMarkerAPP14: return true;
    default: return false;
    }
}

void AddFileSegment(JpegScanJob& job, JpegByteReader& in, const uint8_t* buf, int64_t P)
{
    AddSegment(job, in, buf, P, false);
}

void AddImageSegment(JpegScanJob& job, JpegByteReader& in, const uint8_t* buf, int64_t P)
{
    RepairEngineState& st = EngineState();
    if (st.nUseSavedFileSize == 1)
        st.llFileSize = st.llSavedFileSize;
    AddSegment(job, in, buf, P, true);
}

void AppendOffsetNode(JpegScanJob& job, uint64_t value)
{
    RepairEngineState& st = EngineState();
    if (job.nStuffNodes >= kMaxStuffNodes)
        return;
    if (st.pStuffHead && st.pStuffTail && st.pStuffTail->next)
        return;
    ++job.nStuffNodes;
    auto* node = new JpegOffsetNode;
    node->value = value;
    if (!st.pStuffHead)
        st.pStuffHead = node;
    else
        st.pStuffTail->next = node;
    st.pStuffTail = node;
}

JpegSegmentNode* NodeAfterFirstImage(JpegSegmentNode* node)
{
    while (node && node->marker != kMarkerSOI)
        node = node->next;
    while (node && node->marker != kMarkerSOS)
        node = node->next;
    while (node && node->marker != kMarkerEOI)
        node = node->next;
    return node ? node->next : nullptr;
}

int CheckFileSegmentOrder(int n)
{
    JpegSegmentNode* node = EngineState().pFileSegHead;
    if (n == 1) {
        node = NodeAfterFirstImage(node);
        if (!node)
            return 0;
    }
    return CheckOrderFrom(node);
}

int CheckImageSegmentOrder()
{
    return CheckOrderFrom(EngineState().pImageSegHead);
}
