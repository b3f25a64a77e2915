#pragma once
// The LZVN decoder of compressed files (compression attribute types 7 and
// 8). A stream is a run of opcodes, each with up to three operand bytes,
// followed by literal bytes and a match copied from earlier output; an
// end-of-stream opcode closes it. The decoder never writes past the limit
// it is given and never reads past its input or copies from before the
// output's start.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace apfs {

enum class LzvnResult : uint8_t {
    End,       // end-of-stream opcode met
    Full,      // the output reached maxOut
    Truncated, // the input ended inside an opcode, its literals, or without an end
    BadOpcode, // an opcode with no meaning
    BadMatch,  // a distance of 0 or reaching before the output's start
};

// Appends what in[0, inLen) decodes to, up to maxOut bytes in all, to *out
// (emptied first).
LzvnResult LzvnDecode(const uint8_t* in, size_t inLen, size_t maxOut, QByteArray* out);

// One block of compressed data as compressed files keep it: stored after a
// 0x06 byte, else an LZVN stream. True when it gave want bytes.
bool DecodeLzvnBlock(const uint8_t* in, size_t inLen, size_t want, QByteArray* out);

// An LZFSE stream (compression attribute types 11 and 12): blocks that
// each begin with a magic word, up to the end block: stored blocks, LZVN
// blocks and the entropy-coded blocks (LzfseEntropy.h), whose matches may
// reach into the blocks before them. True when the blocks ended with the
// end block and gave want bytes.
bool DecodeLzfseBlock(const uint8_t* in, size_t inLen, size_t want, QByteArray* out);

// The blocks of an LZVN- or LZFSE-compressed resource fork: a table of little-endian
// 32-bit offsets from the fork's start (the first one also tells the
// table's length), block i running from offset i to offset i + 1. Each
// block is (offset, length); false when the table or a block lies outside
// the fork or the offsets go backwards.
bool ParseLzvnBlockTable(const uint8_t* fork, size_t forkLen, std::vector<std::pair<uint32_t, uint32_t>>* blocks);

} // namespace apfs
