#pragma once
// zlib inflation of stored image data (EWF chunks and header texts, AFF pages,
// compressed VMDK grains).
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace images {

// Inflates a zlib stream into at most maxOut bytes. Returns false when the
// stream is damaged, incomplete, or would inflate beyond maxOut; *out then
// holds nothing meaningful.
bool InflateBounded(const void* in, size_t inLen, QByteArray* out, size_t maxOut);

} // namespace images

// Inflates a whole zlib stream. Returns a malloc'ed block holding exactly the
// inflated bytes (the caller frees it with free()), or null when the stream
// is damaged or incomplete. Never throws. Output is capped at 256 MiB.
uint8_t* InflateData(const QByteArray& input);
uint8_t* InflateDataWithSize(const QByteArray& input, uint32_t* size);
