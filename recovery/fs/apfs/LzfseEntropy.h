#pragma once
// The entropy-coded blocks of an LZFSE stream ("bvx1": frequency tables
// stored as 16-bit counts, "bvx2": the header's fields packed into three
// 64-bit words and the tables in a short variable-length code). A block
// holds literals coded in four interleaved finite-state streams and a
// stream of (literal count, match length, match distance) triples, both
// read backwards from their ends. The decoder checks every count, state and
// distance against its tables and the output, never reads past the block
// and never writes past the limit it is given.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace apfs {

enum class LzfseBlockResult : uint8_t {
    Ok,
    Truncated,  // the block is longer than the input
    BadHeader,  // counts, states or frequency tables that cannot be
    BadPayload, // a bit stream that does not decode to its counts
    BadMatch,   // a distance before the output's start
    TooLong,    // more bytes than the limit allows
};

// Decodes the block at in[0, inLen) (its magic first), appending its bytes
// to *out, whose earlier bytes (the stream's previous blocks) matches may
// reach. *used: the block's length in the input. maxOut bounds out's size.
LzfseBlockResult DecodeLzfseEntropyBlock(const uint8_t* in, size_t inLen, size_t maxOut, QByteArray* out, size_t* used);

} // namespace apfs
