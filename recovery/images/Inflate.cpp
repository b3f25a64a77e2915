/*
 * Unpacks a zlib stream in memory, doubling the output buffer until the stream ends or the byte
 * limit is passed. The two global functions run this bounded loop with a fixed limit, then copy
 * the result out of the QByteArray into a calloc'ed block.
 */
#include "recovery/images/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace images {

bool InflateBounded(const void* in, size_t inLen, QByteArray* out, size_t maxOut)
{
    out->clear();
    // avail_in is a 32-bit uInt, so a longer input would be cut short by the cast below.
    if (!in || inLen == 0 || inLen > size_t(UINT32_MAX)) return false;
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<void*>(in));
    zs.avail_in = uInt(inLen);
    // One byte of room beyond maxOut tells a stream that is too long from
    // one that ends exactly at the limit.
    const size_t limit = maxOut + 1;
    size_t cap = std::min<size_t>(std::max<size_t>(inLen * 2, 4096), limit);
    out->resize(int(cap));
    int rc = Z_OK;
    for (;;) {
        // resize() may move the buffer, so next_out is worked out afresh from total_out on each
        // pass.
        zs.next_out = reinterpret_cast<Bytef*>(out->data()) + zs.total_out;
        zs.avail_out = uInt(cap - zs.total_out);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) break;
        // A full buffer is tested before used-up input, because zlib may have taken in the last
        // input byte and still hold output. An input of 1000 bytes starts with 4096 bytes of room,
        // then gets 8192.
        if (zs.avail_out == 0) {
            if (cap >= limit) { rc = Z_BUF_ERROR; break; }
            cap = std::min(cap * 2, limit);
            out->resize(int(cap));
            continue;
        }
        if (zs.avail_in == 0) { rc = Z_DATA_ERROR; break; } // input ended before the stream
        if (rc == Z_BUF_ERROR) break;
    }
    const size_t produced = zs.total_out;
    inflateEnd(&zs);
    if (rc != Z_STREAM_END || produced > maxOut) {
        out->clear();
        return false;
    }
    out->resize(int(produced));
    return true;
}

} // namespace images

static constexpr size_t kMaxInflate = 256u << 20;

uint8_t* InflateDataWithSize(const QByteArray& input, uint32_t* size)
{
    if (size) *size = 0;
    QByteArray out;
    if (!images::InflateBounded(input.constData(), size_t(input.size()), &out, kMaxInflate)) return nullptr;
    // The extra byte keeps the request above zero when the stream inflates to nothing, so null
    // means failure only. It is not counted in *size.
    auto* block = static_cast<uint8_t*>(std::calloc(1, size_t(out.size()) + 1));
    if (!block) return nullptr;
    std::memcpy(block, out.constData(), size_t(out.size()));
    if (size) *size = uint32_t(out.size());
    return block;
}

uint8_t* InflateData(const QByteArray& input) { return InflateDataWithSize(input, nullptr); }
