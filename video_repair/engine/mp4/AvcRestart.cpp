/*
 * Turns an H.264 picture of intra slices that is not an IDR into an IDR, and renumbers the
 * pictures after it, so that decoding can begin there. Configure takes the length size and
 * parameter sets from an avcC record; Next is then called with one length-prefixed sample after
 * another, in decoding order. ReadSliceHead takes a slice header apart into elements, Next changes
 * the ones that depend on frame numbers, and BitOut writes them back in front of the slice data.
 * Between samples, m_refs pairs the old and new frame number of the references held, and
 * m_lastRefNew keeps the newest number given to a reference.
 */
#include "video_repair/engine/mp4/AvcRestart.h"

#include <algorithm>

namespace video_engine {

namespace {

// The payload of a NAL unit without its emulation prevention bytes.
std::vector<unsigned char> Unescaped(const unsigned char* p, uint64_t n)
{
    std::vector<unsigned char> out;
    out.reserve(size_t(n));
    int zeros = 0;
    for (uint64_t i = 0; i < n; ++i) {
        // 00 00 03 01 becomes 00 00 01. The count starts again after a dropped 3, so 00 00 03 00
        // 00 03 loses both of its 3s.
        if (zeros >= 2 && p[i] == 3) {
            zeros = 0;
            continue;
        }
        out.push_back(p[i]);
        zeros = p[i] == 0 ? zeros + 1 : 0;
    }
    return out;
}

// The reverse of Unescaped: a byte of 0 to 3 after two zeros would look like a start code or an
// escape, so a 3 goes in front of it (00 00 01 becomes 00 00 03 01). It has to run on the finished
// slice, since moving bits creates and removes such runs.
void AppendEscaped(const std::vector<unsigned char>& rbsp, QByteArray* out)
{
    int zeros = 0;
    for (unsigned char c : rbsp) {
        if (zeros >= 2 && c <= 3) {
            out->append(char(3));
            zeros = 0;
        }
        out->append(char(c));
        zeros = c == 0 ? zeros + 1 : 0;
    }
}

// Reads bits of an unescaped payload; past its end every read fails and
// the reader stays failed.
class Bits {
public:
    // Holds a reference to the bytes, so the vector has to outlive the reader.
    Bits(const std::vector<unsigned char>& b, uint64_t from = 0) : m_b(b), m_pos(from) {}
    bool ok() const { return m_ok; }
    uint64_t pos() const { return m_pos; }
    uint64_t size() const { return uint64_t(m_b.size()) * 8; }
    // Does not check its position; callers compare it with size() first.
    uint32_t bit(uint64_t at) const { return (m_b[size_t(at >> 3)] >> (7 - (at & 7))) & 1; }
    uint32_t u(uint32_t n)
    {
        if (n > 32 || m_pos + n > size()) {
            m_ok = false;
            return 0;
        }
        uint32_t v = 0;
        for (uint32_t i = 0; i < n; ++i)
            v = v << 1 | bit(m_pos++);
        return v;
    }
    // Exp-Golomb: n zeros, a one, then n more bits, giving 2^n - 1 plus those bits. 00101 has two
    // zeros and ends in 01, so it reads as 3 + 1 = 4. More than 31 zeros fail the reader, which
    // keeps the value within 32 bits. A failed read still returns a number, so callers must ask
    // ok() before they rely on it.
    uint32_t ue()
    {
        uint32_t zeros = 0;
        while (m_ok && u(1) == 0)
            if (++zeros > 31)
                m_ok = false;
        if (!m_ok)
            return 0;
        return uint32_t((uint64_t(1) << zeros) - 1 + u(zeros));
    }
    // Odd codes are positive and even ones negative or zero: 1, 2, 3, 4 read as 1, -1, 2, -2.
    int32_t se()
    {
        const uint32_t k = ue();
        return k & 1 ? int32_t((k + 1) / 2) : -int32_t(k / 2);
    }

private:
    const std::vector<unsigned char>& m_b;
    uint64_t m_pos;
    bool m_ok = true;
};

class BitOut {
public:
    void u(uint32_t n, uint32_t v)
    {
        for (uint32_t i = n; i-- > 0;)
            bit((v >> i) & 1);
    }
    // Writes v + 1 in binary behind one zero fewer than it has digits: 4 becomes 5, 101, written
    // 00101. The sum is made in 64 bits so that the largest v does not wrap to 0.
    void ue(uint32_t v)
    {
        const uint64_t x = uint64_t(v) + 1;
        uint32_t n = 0;
        while ((x >> n) > 1)
            ++n;
        u(n, 0);
        for (uint32_t i = n + 1; i-- > 0;)
            bit(uint32_t(x >> i) & 1);
    }
    void se(int32_t v) { ue(v > 0 ? uint32_t(2 * int64_t(v) - 1) : uint32_t(-2 * int64_t(v))); }
    void bit(uint32_t b)
    {
        // A new zero byte is begun at each byte boundary and filled from its highest bit, so the
        // unused low bits of the last byte are zeros.
        if ((m_bits & 7) == 0)
            m_bytes.push_back(0);
        if (b)
            m_bytes.back() |= uchar(0x80 >> (m_bits & 7));
        ++m_bits;
    }
    bool aligned() const { return (m_bits & 7) == 0; }
    std::vector<unsigned char>& bytes() { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
    uint64_t m_bits = 0;
};

// One syntax element of a slice header, as read.
enum class Kind {
    U,
    Ue,
    Se
};
// Marks the elements that Next must find again in the list; those tagged Other are written back
// with the value they had.
enum class Tag {
    Other,
    FrameNum,
    RplmFlag,
    RplmOp,
    MarkStart
};
struct Elem {
    Kind kind;
    uint32_t bits; // of a fixed-length element
    // 64 bits wide, so that it holds an unsigned 32-bit element as well as a signed one.
    int64_t value;
    Tag tag = Tag::Other;
};

struct SliceHead {
    uint32_t type = 0; // slice_type % 5
    std::vector<Elem> elems;
    size_t idrAt = 0;                                // where an IDR picture's idr_pic_id goes
    size_t markFrom = 0, markTo = 0;                 // the reference marking (when a reference)
    std::vector<std::pair<uint32_t, uint32_t>> mmco; // as read
    uint64_t dataAt = 0;                             // bit of the slice data
    uint32_t frameNum = 0;
};

// Reads a slice header up to the slice data and records each element in order, so that writing the
// list back gives the same header. Which elements are present depends on the parameter sets, the
// slice type and whether the picture is a reference, so one wrong condition here shifts everything
// after it. False means that the header is broken or uses something that is not rewritten; h is
// then only partly filled.
bool ReadSliceHead(const std::vector<unsigned char>& rbsp, bool idr, bool reference,
                   const std::vector<AvcRestart::Sps>& spsList, const std::vector<AvcRestart::Pps>& ppsList,
                   SliceHead* h)
{
    Bits r(rbsp);
    auto& e = h->elems;
    const auto U = [&](uint32_t n, Tag t = Tag::Other) {
        const uint32_t v = r.u(n);
        e.push_back({Kind::U, n, v, t});
        return v;
    };
    const auto UE = [&](Tag t = Tag::Other) {
        const uint32_t v = r.ue();
        e.push_back({Kind::Ue, 0, v, t});
        return v;
    };
    const auto SE = [&]() {
        const int32_t v = r.se();
        e.push_back({Kind::Se, 0, v, Tag::Other});
        return v;
    };
    // These three stay at places 0 to 2 of the list; Next takes the parameter set's id from place
    // 2.
    UE();
    const uint32_t sliceType = UE();
    const uint32_t ppsId = UE();
    if (!r.ok() || sliceType > 9 || ppsId >= ppsList.size() || !ppsList[ppsId].valid)
        return false;
    const AvcRestart::Pps& pps = ppsList[ppsId];
    const AvcRestart::Sps& sps = spsList[pps.sps];
    if (!sps.valid)
        return false;
    h->type = sliceType % 5;
    h->frameNum = U(sps.log2MaxFrameNum, Tag::FrameNum);
    // (Field pictures count their picture numbers otherwise: not rewritten.)
    if (!sps.frameMbsOnly && U(1))
        return false;
    h->idrAt = e.size();
    if (idr)
        UE();
    if (sps.pocType == 0) {
        U(sps.log2MaxPocLsb);
        if (pps.bottomFieldPocPresent)
            SE();
    } else if (sps.pocType == 1 && !sps.deltaPocAlwaysZero) {
        SE();
        if (pps.bottomFieldPocPresent)
            SE();
    }
    if (pps.redundantPicCnt)
        UE();
    const bool p = h->type == 0 || h->type == 3, b = h->type == 1;
    if (b)
        U(1);
    // Highest reference index of each list, one less than the count: the defaults of the picture
    // parameter set unless the slice brings its own. The check below bounds the weight loops to 32
    // entries a list.
    uint32_t l0 = pps.refL0, l1 = pps.refL1;
    if ((p || b) && U(1)) {
        l0 = UE();
        if (b)
            l1 = UE();
    }
    if (l0 > 31 || l1 > 31)
        return false;
    for (int list = 0; list < (b ? 2 : p ? 1 : 0); ++list) {
        if (!U(1, Tag::RplmFlag))
            continue;
        for (int k = 0; r.ok(); ++k) {
            const uint32_t idc = UE(Tag::RplmOp);
            if (idc == 3)
                break;
            // (Long-term references and the views of other coding modes
            // are not rewritten.)
            if (idc > 1 || k > 32)
                return false;
            // The distance less one belongs to the command before it; Next relies on the two
            // standing side by side.
            UE();
        }
    }
    // Weights go with the index in the list, not with a frame number, so they are read only to get
    // past them and are written back unchanged.
    if ((pps.weightedPred && p) || (pps.weightedBipred == 1 && b)) {
        UE();
        if (sps.chromaArrayType != 0)
            UE();
        for (int list = 0; list < (b ? 2 : 1); ++list)
            for (uint32_t i = 0; i <= (list ? l1 : l0); ++i) {
                if (U(1))
                    SE(), SE();
                if (sps.chromaArrayType != 0 && U(1))
                    SE(), SE(), SE(), SE();
            }
    }
    // From here to markTo lies the marking that Next leaves out and writes anew. At least one
    // element follows it, the quantiser delta, so the writing loop does reach markTo.
    h->markFrom = e.size();
    if (reference) {
        if (idr) {
            U(1, Tag::MarkStart);
            U(1);
        } else if (U(1, Tag::MarkStart)) {
            for (int k = 0; r.ok(); ++k) {
                const uint32_t op = UE();
                if (op == 0)
                    break;
                // (Long-term references, and the command that clears them
                // all, are not rewritten.)
                if (op != 1 || k > 64)
                    return false;
                h->mmco.push_back({op, UE()});
            }
        }
    }
    h->markTo = e.size();
    if (pps.cabac && h->type != 2 && h->type != 4)
        UE();
    SE();
    if (h->type == 3 || h->type == 4) {
        if (h->type == 3)
            U(1);
        SE();
    }
    // The two filter offsets are present unless the filter is switched off, which is the value 1.
    if (pps.deblockingControl && UE() != 1)
        SE(), SE();
    h->dataAt = r.pos();
    if (!r.ok())
        return false;
    // CABAC data begins on a byte boundary after bits that must be ones: a header ending at bit 45
    // needs ones at 45, 46 and 47, and the data starts at 48. These bits are not recorded, as the
    // new header may need another number of them.
    if (pps.cabac) {
        // The alignment bits before the slice data.
        while (h->dataAt & 7) {
            if (h->dataAt >= r.size() || !r.bit(h->dataAt))
                return false;
            ++h->dataAt;
        }
    }
    return h->dataAt <= r.size();
}

void Put(BitOut* w, const Elem& x)
{
    if (x.kind == Kind::U)
        w->u(x.bits, uint32_t(x.value));
    else if (x.kind == Kind::Ue)
        w->ue(uint32_t(x.value));
    else
        w->se(int32_t(x.value));
}

} // namespace

// The payload of the avcC box inside a sample description, as Configure expects it. The box size
// stands in the four bytes before the name and counts itself and the name: a size of 46 gives the
// 38 bytes after the name. Empty when there is no such box or its size runs past the end.
QByteArray AvcConfigOf(const QByteArray& stsd)
{
    const int at = stsd.indexOf("avcC");
    if (at < 4)
        return QByteArray();
    const uint32_t size = uint32_t(uchar(stsd[at - 4])) << 24 | uint32_t(uchar(stsd[at - 3])) << 16
                          | uint32_t(uchar(stsd[at - 2])) << 8 | uchar(stsd[at - 1]);
    if (size < 8 || size - 8 > uint32_t(stsd.size() - at - 4))
        return QByteArray();
    return stsd.mid(at + 4, int(size - 8));
}

// Keeps the fields of a sequence (7) or picture (8) parameter set that decide how a slice header
// is read; units of other types are accepted and ignored. False for a set that cannot be read or
// that uses something ReadSliceHead does not handle.
bool AvcRestart::ReadParameterSet(const unsigned char* nal, uint64_t n)
{
    if (n < 2)
        return false;
    const int type = nal[0] & 0x1f;
    const std::vector<unsigned char> rbsp = Unescaped(nal + 1, n - 1);
    Bits r(rbsp);
    if (type == 7) {
        const uint32_t profile = r.u(8);
        r.u(16);
        const uint32_t id = r.ue();
        if (!r.ok() || id >= 32)
            return false;
        Sps s;
        // Only these profiles carry the chroma format, the bit depths and the scaling lists at
        // this place.
        if (profile == 100 || profile == 110 || profile == 122 || profile == 244 || profile == 44 || profile == 83
            || profile == 86 || profile == 118 || profile == 128 || profile == 138 || profile == 139 || profile == 134
            || profile == 135) {
            s.chromaArrayType = r.ue();
            if (s.chromaArrayType == 3 && r.u(1))
                return false; // a separate colour plane
            r.ue();
            r.ue();
            r.u(1);
            // The scaling lists are decoded only to find where they end: once next becomes 0, the
            // list has no more deltas in the stream. Starting at 8, a first delta of -8 does that
            // at once.
            if (r.u(1))
                for (int i = 0; r.ok() && i < (s.chromaArrayType != 3 ? 8 : 12); ++i)
                    if (r.u(1)) {
                        int32_t last = 8, next = 8;
                        for (int j = 0; r.ok() && j < (i < 6 ? 16 : 64); ++j) {
                            if (next != 0)
                                next = (last + r.se() + 256) % 256;
                            last = next == 0 ? last : next;
                        }
                    }
        }
        s.log2MaxFrameNum = r.ue() + 4;
        s.pocType = r.ue();
        if (s.pocType == 0) {
            s.log2MaxPocLsb = r.ue() + 4;
        } else if (s.pocType == 1) {
            s.deltaPocAlwaysZero = r.u(1);
            r.se();
            r.se();
            const uint32_t cycle = r.ue();
            for (uint32_t i = 0; r.ok() && i < cycle && i < 256; ++i)
                r.se();
        }
        s.maxRefFrames = r.ue();
        r.u(1); // gaps in frame numbers allowed
        r.ue();
        r.ue();
        s.frameMbsOnly = r.u(1);
        s.valid = r.ok() && s.log2MaxFrameNum <= 16 && s.pocType <= 2 && s.log2MaxPocLsb <= 16 && s.maxRefFrames > 0
                  && s.maxRefFrames <= 16;
        // Stored even when it is not usable, so a slice that names it is refused and not read with
        // an earlier set of the same id.
        m_sps[id] = s;
        return s.valid;
    }
    if (type == 8) {
        Pps p;
        const uint32_t id = r.ue();
        p.sps = r.ue();
        if (!r.ok() || id >= 256 || p.sps >= 32)
            return false;
        p.cabac = r.u(1);
        p.bottomFieldPocPresent = r.u(1);
        // With more than one slice group, the slice header could hold a further element before its
        // data, which ReadSliceHead does not read.
        if (r.ue() != 0)
            return false; // slice groups
        p.refL0 = r.ue();
        p.refL1 = r.ue();
        p.weightedPred = r.u(1);
        p.weightedBipred = r.u(2);
        r.se();
        r.se();
        r.se();
        p.deblockingControl = r.u(1);
        r.u(1);
        p.redundantPicCnt = r.u(1);
        p.valid = r.ok() && p.refL0 < 32 && p.refL1 < 32;
        m_pps[id] = p;
        return p.valid;
    }
    return true;
}

// Reads the length size (1 to 4 bytes), then the sequence sets, then the picture sets, each behind
// a 16-bit length. The sequence count has only five bits of its byte, the picture count all eight.
// True needs each set to be readable and at least one picture set.
bool AvcRestart::Configure(const unsigned char* c, uint64_t size)
{
    if (size < 7 || c[0] != 1)
        return false;
    m_lengthBytes = (c[4] & 3) + 1;
    uint64_t p = 5;
    bool any = false;
    for (int kind = 0; kind < 2; ++kind) {
        if (p >= size)
            return false;
        const uint32_t n = kind == 0 ? c[p] & 0x1f : c[p];
        ++p;
        for (uint32_t i = 0; i < n; ++i) {
            if (p + 2 > size)
                return false;
            const uint64_t len = uint64_t(c[p]) << 8 | c[p + 1];
            p += 2;
            if (len > size - p || !ReadParameterSet(c + p, len))
                return false;
            any = any || kind == 1;
            p += len;
        }
    }
    return any;
}

AvcRestart::Step AvcRestart::Next(const unsigned char* sample, uint64_t size, QByteArray* out)
{
    if (m_done)
        return Step::Done;
    const uint64_t field = uint64_t(m_lengthBytes);
    // Checked whole before a byte is written: the first slice's frame
    // number, reference marking and order count stand for the picture.
    struct Unit {
        uint64_t at, length;
    };
    std::vector<Unit> units;
    for (uint64_t p = 0; p < size;) {
        if (size - p < field)
            return Step::Failed;
        uint64_t length = 0;
        for (uint64_t b = 0; b < field; ++b)
            length = length << 8 | sample[p + b];
        // An empty unit is refused because the first byte of each unit is read below.
        if (length == 0 || length > size - p - field)
            return Step::Failed;
        units.push_back({p + field, length});
        p += field + length;
    }
    bool sawSlice = false, reference = false;
    for (const Unit& u : units) {
        const int type = sample[u.at] & 0x1f;
        if (type == 5) {
            if (!m_started)
                return Step::Failed; // (nothing to restart)
            m_done = true;
            return Step::Done;
        }
        if (type == 7 || type == 8) {
            if (!ReadParameterSet(sample + u.at, u.length))
                return Step::Failed;
        }
        if (type == 1) {
            sawSlice = true;
            reference = (sample[u.at] >> 5) != 0;
        }
    }
    if (!sawSlice)
        return Step::Failed;
    const bool restart = !m_started;
    if (restart && !reference)
        return Step::Failed;

    QByteArray rewritten;
    // Worked on as a copy and stored only at the end, so a failure halfway does not disturb the
    // references held.
    std::vector<RefPic> refs = m_refs;
    bool first = true;
    uint32_t oldNum = 0, newNum = 0, maxFrameNum = 0;
    uint32_t maxRefFrames = 1;
    for (const Unit& u : units) {
        const unsigned char head = sample[u.at];
        const int type = head & 0x1f;
        // Room for the length, filled in once the unit is written, as a rewritten slice can be
        // longer or shorter than before.
        for (uint64_t b = 0; b < field; ++b)
            rewritten.append(char(0));
        const int lengthAt = rewritten.size() - int(field);
        if (type != 1) {
            rewritten.append(reinterpret_cast<const char*>(sample + u.at), int(u.length));
        } else {
            const std::vector<unsigned char> rbsp = Unescaped(sample + u.at + 1, u.length - 1);
            SliceHead h;
            if (!ReadSliceHead(rbsp, false, reference, m_sps, m_pps, &h))
                return Step::Failed;
            // (Checked by the read: the parameter sets named exist.)
            const Pps& pps = m_pps[size_t(h.elems[2].value)];
            const Sps& sps = m_sps[pps.sps];
            const uint32_t mfn = 1u << sps.log2MaxFrameNum;
            if (first) {
                maxFrameNum = mfn;
                maxRefFrames = sps.maxRefFrames;
                oldNum = h.frameNum;
                // One more than the last reference, modulo the range. Pictures that are not
                // references do not advance it: after a reference numbered 1, two such pictures
                // and the next reference all get 2. Numbers missing from the old stream thus leave
                // no gap in the new one.
                newNum = restart ? 0 : (m_lastRefNew + 1) % mfn;
            } else if (h.frameNum != oldNum || mfn != maxFrameNum) {
                return Step::Failed;
            }
            if (restart && h.type != 2 && h.type != 4)
                return Step::Failed;
            const auto find = [&](uint32_t old) {
                return std::find_if(refs.begin(), refs.end(), [&](const RefPic& x) { return x.oldNum == old; });
            };
            BitOut w;
            uint32_t predOld = oldNum, predNew = newNum;
            for (size_t i = 0; i < h.elems.size(); ++i) {
                Elem x = h.elems[i];
                if (i == h.idrAt && restart)
                    w.ue(0); // idr_pic_id
                if (i >= h.markFrom && i < h.markTo)
                    continue;
                // The first element after the old marking: the new one is written before it.
                if (i == h.markTo && reference) {
                    if (restart) {
                        w.u(1, 0); // prior pictures still shown
                        w.u(1, 0); // a short-term reference
                    } else if (!h.elems[h.markFrom].value) {
                        w.u(1, 0);
                    } else {
                        // Commands naming pictures from before the restart
                        // (gone with it) are left out.
                        w.u(1, 1);
                        for (const auto& op : h.mmco) {
                            // With a range of 16, old number 7 and a command value of 1, the
                            // target is old number 5. If that is held as new number 2 and this
                            // picture is now 4, the distance is 2 and the value written is again
                            // 1.
                            const uint32_t target = (oldNum + mfn - (op.second + 1) % mfn) % mfn;
                            const auto it = find(target);
                            if (op.second >= mfn || it == refs.end())
                                continue;
                            const uint32_t back = (newNum + mfn - it->newNum) % mfn;
                            if (back == 0)
                                return Step::Failed;
                            w.ue(1);
                            w.ue(back - 1);
                        }
                        w.ue(0);
                    }
                }
                // Each list starts counting from the current picture, so both predictors, old and
                // new, go back to it at the list's flag.
                if (x.tag == Tag::FrameNum)
                    x.value = newNum;
                else if (x.tag == Tag::RplmFlag)
                    predOld = oldNum, predNew = newNum;
                // The command that ends the list (3) is not caught here and is written as it is.
                if (x.tag == Tag::RplmOp && x.value != 3) {
                    // A reference named by its distance from the one named
                    // before: found among those kept, and named anew.
                    const uint32_t step = uint32_t(h.elems[++i].value) + 1;
                    if (step > mfn)
                        return Step::Failed;
                    const uint32_t target = x.value == 0 ? (predOld + mfn - step) % mfn : (predOld + step) % mfn;
                    const auto it = find(target);
                    if (it == refs.end())
                        return Step::Failed;
                    predOld = target;
                    const int64_t diff = int64_t(it->newNum) - int64_t(predNew);
                    if (diff < 0) {
                        w.ue(0);
                        w.ue(uint32_t(-diff - 1));
                    } else {
                        w.ue(1);
                        // The same picture named twice running has distance 0, which the syntax
                        // cannot express; a step of the whole range comes round to the same number
                        // (with 16, the value 15).
                        w.ue(diff == 0 ? mfn - 1 : uint32_t(diff - 1));
                    }
                    predNew = it->newNum;
                    continue;
                }
                Put(&w, x);
            }
            std::vector<unsigned char>& body = w.bytes();
            // The CABAC data is whole bytes, so only the header is padded, with ones, and the data
            // is appended without shifting.
            if (pps.cabac) {
                while (!w.aligned())
                    w.bit(1);
                body.insert(body.end(), rbsp.begin() + ptrdiff_t(h.dataAt / 8), rbsp.end());
            } else {
                // The slice data up to its stop bit, moved to where the
                // header now ends, and aligned again.
                uint64_t end = uint64_t(rbsp.size()) * 8;
                const Bits src(rbsp);
                while (end > h.dataAt && !src.bit(end - 1))
                    --end;
                if (end <= h.dataAt)
                    return Step::Failed;
                for (uint64_t b = h.dataAt; b < end; ++b)
                    w.bit(src.bit(b));
                while (!w.aligned())
                    w.bit(0);
            }
            // Type 5 makes it an IDR slice while the reference bits stay: 0x61 becomes 0x65.
            rewritten.append(char(restart ? (head & 0x60) | 5 : head));
            AppendEscaped(body, &rewritten);
            first = false;
        }
        // The length, high byte first, counts the escape bytes too. With a field of two bytes, a
        // unit that has grown to 65536 bytes no longer fits.
        const uint64_t written = uint64_t(rewritten.size() - lengthAt) - field;
        if (field < 4 && written >> (8 * field))
            return Step::Failed;
        for (uint64_t b = 0; b < field; ++b)
            rewritten[lengthAt + int(b)] = char(written >> (8 * (field - 1 - b)));
    }
    // The references after this picture, as a decoder keeps them: the
    // commands read (those kept), else the oldest let go when all are held.
    if (reference) {
        if (restart) {
            refs.clear();
        } else {
            // (Read again from the first slice: every slice marks alike.)
            SliceHead h;
            for (const Unit& u : units)
                if ((sample[u.at] & 0x1f) == 1) {
                    const std::vector<unsigned char> rbsp = Unescaped(sample + u.at + 1, u.length - 1);
                    // The result needs no check: the same slice was read successfully in the loop
                    // above.
                    ReadSliceHead(rbsp, false, true, m_sps, m_pps, &h);
                    break;
                }
            if (h.markTo > h.markFrom && h.elems[h.markFrom].value) {
                for (const auto& op : h.mmco) {
                    const uint32_t target = (oldNum + maxFrameNum - (op.second + 1) % maxFrameNum) % maxFrameNum;
                    refs.erase(
                        std::remove_if(refs.begin(), refs.end(), [&](const RefPic& x) { return x.oldNum == target; }),
                        refs.end());
                }
            } else if (refs.size() >= maxRefFrames) {
                // The list is in decoding order, so the oldest reference stands first.
                refs.erase(refs.begin());
            }
        }
        // Later pictures name this one by its old number and are given the new one. m_lastRefNew
        // changes only for references, which the numbering of the next picture depends on.
        refs.push_back({oldNum, newNum});
        m_lastRefNew = newNum;
    }
    m_refs = refs;
    m_started = true;
    *out = rewritten;
    return Step::Rewritten;
}

} // namespace video_engine
