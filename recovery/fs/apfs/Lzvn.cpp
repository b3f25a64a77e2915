/*
 * Turns LZVN and LZFSE data back into plain bytes and splits a resource fork into the blocks that
 * hold such data. LzvnDecode does the byte work and reports how it stopped; the two block decoders
 * build on it and answer only whether exactly the wanted number of bytes came out.
 * DecodeLzfseBlock hands its LZVN blocks to the same routine and its entropy-coded ones to
 * DecodeLzfseEntropyBlock. The functions share no state: each call empties its output first and
 * works on the caller's buffers.
 */
#include "recovery/fs/apfs/Lzvn.h"
#include "recovery/fs/apfs/LzfseEntropy.h"

#include <algorithm>

namespace apfs {

LzvnResult LzvnDecode(const uint8_t* in, size_t inLen, size_t maxOut, QByteArray* out)
{
    out->clear();
    // The reservation stops at 1 MiB, so a huge maxOut costs no memory before any data has borne
    // it out; longer output grows as it is appended.
    out->reserve(int(std::min<size_t>(maxOut, 1u << 20)));
    size_t at = 0;
    size_t distance = 0; // the previous match's, used again by some opcodes
    // Copies n literal bytes from the input.
    auto literals = [&](size_t n) -> LzvnResult {
        if (n > inLen - at)
            return LzvnResult::Truncated;
        const size_t take = std::min(n, maxOut - size_t(out->size()));
        out->append(reinterpret_cast<const char*>(in + at), int(take));
        at += n;
        // End means go on here. Full is returned only when bytes were cut off; an exact fit is
        // left to the loop condition.
        return take < n ? LzvnResult::Full : LzvnResult::End;
    };
    // Copies a match of n bytes from d bytes back (it may overlap itself).
    auto match = [&](size_t n, size_t d) -> LzvnResult {
        if (d == 0 || d > size_t(out->size()))
            return LzvnResult::BadMatch;
        // Stored only after the check, and 0 until the first match, so an opcode that reuses the
        // distance too early ends in BadMatch.
        distance = d;
        const size_t take = std::min(n, maxOut - size_t(out->size()));
        // One byte at a time, because the source may include bytes written by this very loop: d =
        // 1 and n = 4 repeat the last byte four times.
        for (size_t i = 0; i < take; ++i)
            out->append(out->at(out->size() - int(d)));
        return take < n ? LzvnResult::Full : LzvnResult::End;
    };
    while (size_t(out->size()) < maxOut) {
        if (at >= inLen)
            return LzvnResult::Truncated;
        const uint8_t op = in[at];
        const size_t left = inLen - at;
        size_t lit = 0, len = 0, d = 0, opBytes = 1;
        bool hasMatch = true;
        if (op == 0x06)
            return LzvnResult::End;
        if (op == 0x0E || op == 0x16) { // no operation
            ++at;
            continue;
        }
        const uint8_t high = op & 0xF0;
        // These values are refused before the masks below, which would otherwise take them for one
        // of the distance forms.
        if (high == 0x70 || high == 0xD0 || op == 0x1E || op == 0x26 || op == 0x2E || op == 0x36 || op == 0x3E)
            return LzvnResult::BadOpcode;
        if ((op & 0xE0) == 0xA0) {
            // Medium distance: 101LLMMM DDDDDDMM DDDDDDDD.
            if (left < 3)
                return LzvnResult::Truncated;
            // Example: 0xAB 0x05 0x01 gives 1 literal, a length of (3 << 2 | 1) + 3 = 16 and a
            // distance of 1 | 1 << 6 = 65.
            lit = (op >> 3) & 3;
            len = ((size_t(op & 7) << 2) | (in[at + 1] & 3)) + 3;
            d = (size_t(in[at + 1]) >> 2) | (size_t(in[at + 2]) << 6);
            opBytes = 3;
        } else if (high == 0xE0) {
            // Literals only: 1110LLLL, or 11100000 LLLLLLLL for 16 and more.
            hasMatch = false;
            if (op == 0xE0) {
                if (left < 2)
                    return LzvnResult::Truncated;
                lit = size_t(in[at + 1]) + 16;
                opBytes = 2;
            } else {
                lit = op & 0x0F;
            }
        } else if (high == 0xF0) {
            // A match at the previous distance: 1111MMMM, or 11110000
            // MMMMMMMM for 16 and more.
            if (op == 0xF0) {
                if (left < 2)
                    return LzvnResult::Truncated;
                len = size_t(in[at + 1]) + 16;
                opBytes = 2;
            } else {
                len = op & 0x0F;
            }
            d = distance;
        } else if ((op & 7) == 7) {
            // Large distance: LLMMM111 DDDDDDDD DDDDDDDD.
            if (left < 3)
                return LzvnResult::Truncated;
            lit = op >> 6;
            len = ((op >> 3) & 7) + 3;
            d = size_t(in[at + 1]) | (size_t(in[at + 2]) << 8);
            opBytes = 3;
        } else if ((op & 7) == 6) {
            // The previous distance: LLMMM110.
            lit = op >> 6;
            len = ((op >> 3) & 7) + 3;
            d = distance;
        } else {
            // Small distance: LLMMMDDD DDDDDDDD.
            if (left < 2)
                return LzvnResult::Truncated;
            lit = op >> 6;
            len = ((op >> 3) & 7) + 3;
            d = (size_t(op & 7) << 8) | in[at + 1];
            opBytes = 2;
        }
        // The literals follow the operand bytes and go out before the match, whose distance counts
        // back from output that already includes them.
        at += opBytes;
        LzvnResult r = literals(lit);
        if (r != LzvnResult::End)
            return r;
        if (hasMatch && (r = match(len, d)) != LzvnResult::End)
            return r;
    }
    // Reached without looking for an end opcode, so a maxOut of 0 gives Full even for empty input.
    return LzvnResult::Full;
}

bool DecodeLzvnBlock(const uint8_t* in, size_t inLen, size_t want, QByteArray* out)
{
    out->clear();
    if (inLen == 0)
        return want == 0;
    // As an opcode 0x06 would end the stream with no output, so a leading one is free to mark
    // stored bytes. Bytes beyond want are dropped, and too few make the size test fail.
    if (in[0] == 0x06) {
        *out = QByteArray(reinterpret_cast<const char*>(in + 1), int(std::min(inLen - 1, want)));
        return size_t(out->size()) == want;
    }
    const LzvnResult r = LzvnDecode(in, inLen, want, out);
    return (r == LzvnResult::End || r == LzvnResult::Full) && size_t(out->size()) == want;
}

bool DecodeLzfseBlock(const uint8_t* in, size_t inLen, size_t want, QByteArray* out)
{
    out->clear();
    auto le32 = [in](size_t at) {
        return uint32_t(in[at]) | uint32_t(in[at + 1]) << 8 | uint32_t(in[at + 2]) << 16 | uint32_t(in[at + 3]) << 24;
    };
    constexpr uint32_t kEnd = 0x24787662;    // "bvx$"
    constexpr uint32_t kStored = 0x2d787662; // "bvx-"
    constexpr uint32_t kLzvn = 0x6e787662;   // "bvxn"
    constexpr uint32_t kEntropyV1 = 0x31787662; // "bvx1"
    constexpr uint32_t kEntropyV2 = 0x32787662; // "bvx2"
    size_t at = 0;
    QByteArray part;
    // Every block moves on by at least 8 bytes of input.
    while (at + 4 <= inLen) {
        const uint32_t magic = le32(at);
        if (magic == kEnd)
            return size_t(out->size()) == want;
        if (magic == kStored) {
            if (at + 8 > inLen)
                return false;
            const uint32_t n = le32(at + 4);
            if (n > inLen - at - 8 || n > want - size_t(out->size()))
                return false;
            out->append(reinterpret_cast<const char*>(in + at + 8), int(n));
            at += 8 + size_t(n);
        } else if (magic == kLzvn) {
            if (at + 12 > inLen)
                return false;
            const uint32_t raw = le32(at + 4);
            const uint32_t payload = le32(at + 8);
            if (payload > inLen - at - 12 || raw > want - size_t(out->size()))
                return false;
            // Decoded into part because LzvnDecode empties its output; a match in such a block
            // therefore cannot reach the blocks before it.
            const LzvnResult r = LzvnDecode(in + at + 12, payload, raw, &part);
            if ((r != LzvnResult::End && r != LzvnResult::Full) || part.size() != int(raw))
                return false;
            out->append(part);
            at += 12 + size_t(payload);
        } else if (magic == kEntropyV1 || magic == kEntropyV2) {
            size_t used = 0;
            if (DecodeLzfseEntropyBlock(in + at, inLen - at, want, out, &used) != LzfseBlockResult::Ok)
                return false;
            at += used;
        } else {
            return false; // no block at all
        }
    }
    return false; // no end block
}

bool ParseLzvnBlockTable(const uint8_t* fork, size_t forkLen, std::vector<std::pair<uint32_t, uint32_t>>* blocks)
{
    blocks->clear();
    auto le32 = [fork](size_t at) {
        return uint32_t(fork[at]) | uint32_t(fork[at + 1]) << 8 | uint32_t(fork[at + 2]) << 16 | uint32_t(fork[at + 3]) << 24;
    };
    if (forkLen < 8)
        return false;
    const uint32_t tableBytes = le32(0);
    if (tableBytes < 8 || tableBytes % 4 != 0 || tableBytes > forkLen)
        return false;
    // The first block starts right behind the table, so its offset is the table's length: offsets
    // 12, 40 and 100 mean three entries and the two blocks (12, 28) and (40, 60).
    const size_t offsets = tableBytes / 4;
    uint32_t previous = le32(0);
    for (size_t i = 1; i < offsets; ++i) {
        const uint32_t next = le32(4 * i);
        // Equal neighbours pass and give a block of length 0. On a false return the blocks before
        // the bad offset stay in the list.
        if (next < previous || next > forkLen)
            return false;
        blocks->push_back({previous, next - previous});
        previous = next;
    }
    return true;
}

} // namespace apfs
