// The check of one HEVC-coded tile: does its coded data decode whole? A
// decoder that meets damaged slice data still gives a picture (libheif
// reports nothing), so the tile is decoded here on its own, the decoder's
// warnings read and the picture looked at for parts the slices never reached.
#include "photo_repair/heif/HeicBoxes.h"
#include "platform/Endian.h"

#include <libde265/de265.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace photo_heif {

namespace {

// A sample value no decoder writes on purpose: a hash of its place.
uint32_t FillValue(int x, int y)
{
    uint32_t h = uint32_t(x) * 0x9E3779B1u ^ uint32_t(y) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 13);
}

// The picture buffers of one decode: the luma plane filled with FillValue,
// so that the blocks still holding it after the decode are the ones no slice
// reached.
struct Planes {
    std::vector<uint8_t> memory[3];
    uint8_t* start[3] = {};
    int stride[3] = {};
    int width = 0, height = 0, bytes = 1, depth = 8;
    bool allocated = false;
};

int GetBuffer(de265_decoder_context*, de265_image_spec* wanted, de265_image* img, void* userdata)
{
    auto* planes = static_cast<Planes*>(userdata);
    if (planes->allocated || wanted->width <= 0 || wanted->height <= 0 || wanted->width > 16384
        || wanted->height > 16384 || qint64(wanted->width) * wanted->height > (qint64(1) << 26))
        return 0; // one picture per tile, of a size a photo has
    const int alignment = std::max(wanted->alignment, 16);
    for (int c = 0; c < 3; ++c) {
        int w = wanted->width, h = wanted->height;
        if (c > 0) {
            if (wanted->format == de265_image_format_mono8)
                break;
            if (wanted->format == de265_image_format_YUV420P8 || wanted->format == de265_image_format_YUV422P8)
                w = (w + 1) / 2;
            if (wanted->format == de265_image_format_YUV420P8)
                h = (h + 1) / 2;
        }
        const int bytes = (de265_get_bits_per_pixel(img, c) + 7) / 8;
        if (bytes < 1 || bytes > 2)
            return 0;
        const int stride = (w * bytes + alignment - 1) / alignment * alignment;
        std::vector<uint8_t>& memory = planes->memory[c];
        memory.assign(size_t(stride) * size_t(h) + size_t(alignment), 0);
        const uintptr_t at = reinterpret_cast<uintptr_t>(memory.data());
        uint8_t* start = memory.data() + (alignment - at % uintptr_t(alignment)) % uintptr_t(alignment);
        planes->start[c] = start;
        planes->stride[c] = stride;
        if (c == 0) {
            planes->width = w;
            planes->height = h;
            planes->bytes = bytes;
            planes->depth = de265_get_bits_per_pixel(img, 0);
            const uint32_t mask = (uint32_t(1) << planes->depth) - 1;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const uint32_t v = FillValue(x, y) & mask;
                    if (bytes == 1)
                        start[size_t(y) * stride + x] = uint8_t(v);
                    else
                        std::memcpy(start + size_t(y) * stride + 2 * x, &v, 2); // host order, as the decoder's
                }
        }
        de265_set_image_plane(img, c, start, stride, nullptr);
    }
    planes->allocated = true;
    return 1;
}

void ReleaseBuffer(de265_decoder_context*, de265_image*, void*) {}

// True when an 8 x 8 block of the luma plane (8 is the smallest coding
// block, a coding tree block holds several) still holds the fill: a part of
// the picture that no slice decoded.
bool HasUndecodedBlock(const Planes& p)
{
    const uint32_t mask = (uint32_t(1) << p.depth) - 1;
    for (int by = 0; by + 8 <= p.height; by += 8) {
        for (int bx = 0; bx + 8 <= p.width; bx += 8) {
            bool filled = true;
            for (int y = by; y < by + 8 && filled; ++y) {
                const uint8_t* row = p.start[0] + size_t(y) * p.stride[0];
                for (int x = bx; x < bx + 8 && filled; ++x) {
                    uint32_t v = 0;
                    if (p.bytes == 1) {
                        v = row[x];
                    } else {
                        uint16_t s = 0;
                        std::memcpy(&s, row + 2 * x, 2);
                        v = s;
                    }
                    filled = v == (FillValue(x, y) & mask);
                }
            }
            if (filled)
                return true;
        }
    }
    return false;
}

// Decodes one tile into PLANES, without the loop filters. False when the
// tile does not decode whole.
bool DecodeTile(const QByteArray& config, const QByteArray& data, Planes& planes)
{
    // The decoder configuration: 22 bytes, then arrays of parameter-set
    // units, each unit behind its 16-bit length.
    if (config.size() < 23)
        return false;
    const auto* c = reinterpret_cast<const uint8_t*>(config.constData());
    const int lengthSize = (c[21] & 3) + 1;
    de265_decoder_context* ctx = de265_new_decoder();
    if (!ctx)
        return false;
    de265_image_allocation allocation = {GetBuffer, ReleaseBuffer};
    de265_set_image_allocation_functions(ctx, &allocation, &planes);
    // The filters change samples across block edges; without them a block
    // that no slice reached keeps the fill exactly.
    de265_set_parameter_bool(ctx, DE265_DECODER_PARAM_DISABLE_DEBLOCKING, 1);
    de265_set_parameter_bool(ctx, DE265_DECODER_PARAM_DISABLE_SAO, 1);
    bool ok = true;
    int q = 23;
    const int arrays = c[22];
    for (int a = 0; a < arrays && ok; ++a) {
        if (q + 3 > config.size()) {
            ok = false;
            break;
        }
        const int units = platform::LoadBE16(c + q + 1);
        q += 3;
        for (int u = 0; u < units && ok; ++u) {
            const int length = q + 2 <= config.size() ? platform::LoadBE16(c + q) : -1;
            ok = length > 0 && q + 2 + length <= config.size()
                 && de265_push_NAL(ctx, c + q + 2, length, 0, nullptr) == DE265_OK;
            q += 2 + std::max(length, 0);
        }
    }
    // The tile's units, each behind its length.
    const auto* d = reinterpret_cast<const uint8_t*>(data.constData());
    const qint64 n = data.size();
    int slices = 0;
    for (qint64 p = 0; ok && p < n;) {
        uint64_t length = 0;
        for (int i = 0; i < lengthSize && p + i < n; ++i)
            length = length << 8 | d[p + i];
        p += lengthSize;
        ok = p <= n && length > 0 && length <= uint64_t(n - p)
             && de265_push_NAL(ctx, d + p, int(length), 0, nullptr) == DE265_OK;
        if (ok && ((d[p] >> 1) & 0x3F) < 32)
            ++slices;
        p += qint64(length);
    }
    ok = ok && slices > 0;
    int pictures = 0;
    if (ok) {
        de265_flush_data(ctx);
        int more = 1;
        // Each call decodes a unit or hands out a picture; the units are few.
        for (int steps = 0; more && steps < 1 << 16; ++steps) {
            const de265_error err = de265_decode(ctx, &more);
            while (de265_get_next_picture(ctx))
                ++pictures;
            if (err != DE265_OK && err != DE265_ERROR_IMAGE_BUFFER_FULL) {
                ok = err == DE265_ERROR_WAITING_FOR_INPUT_DATA;
                break;
            }
        }
        while (de265_get_next_picture(ctx))
            ++pictures;
    }
    // Any warning about the coded data (not the ones about threads).
    for (de265_error w = de265_get_warning(ctx); w != DE265_OK; w = de265_get_warning(ctx))
        if (w != DE265_WARNING_NO_WPP_CANNOT_USE_MULTITHREADING
            && w != DE265_WARNING_NUMBER_OF_THREADS_LIMITED_TO_MAXIMUM)
            ok = false;
    ok = ok && pictures == 1 && planes.allocated;
    de265_free_decoder(ctx);
    return ok;
}

// The bits of a parameter set's payload (emulation bytes taken out), read
// and written one by one; a read past the end gives zeros and marks it.
struct Bits {
    std::vector<uint8_t> bits;
    size_t at = 0;
    bool over = false;

    uint32_t Read(int n)
    {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            over = over || at >= bits.size();
            v = v << 1 | (at < bits.size() ? bits[at] : 0);
            ++at;
        }
        return v;
    }
    uint32_t ReadUe()
    {
        int zeros = 0;
        while (!over && Read(1) == 0)
            if (++zeros > 31)
                over = true;
        return over ? 0 : (uint32_t(1) << zeros) - 1 + Read(zeros);
    }
    int32_t ReadSe()
    {
        const uint32_t k = ReadUe();
        return k & 1 ? int32_t((k + 1) / 2) : -int32_t(k / 2);
    }
    void Write(int n, uint32_t v)
    {
        for (int i = n - 1; i >= 0; --i)
            bits.push_back(uint8_t(v >> i & 1));
    }
};

Bits Unescaped(const QByteArray& unit)
{
    Bits b;
    int zeros = 0;
    for (char ch : unit) {
        const auto x = uint8_t(ch);
        if (zeros >= 2 && x == 3) {
            zeros = 0;
            continue;
        }
        b.Write(8, x);
        zeros = x == 0 ? zeros + 1 : 0;
    }
    return b;
}

QByteArray Escaped(const std::vector<uint8_t>& bits)
{
    QByteArray out;
    int zeros = 0;
    for (size_t i = 0; i + 8 <= bits.size(); i += 8) {
        uint8_t x = 0;
        for (size_t k = 0; k < 8; ++k)
            x = uint8_t(x << 1 | bits[i + k]);
        if (zeros >= 2 && x <= 3) {
            out += char(3);
            zeros = 0;
        }
        out += char(x);
        zeros = x == 0 ? zeros + 1 : 0;
    }
    return out;
}

// The sequence parameter set SPS with its scaling lists turned off. Empty
// when the set is not read whole or has sub-layers (phones write none).
QByteArray WithoutScalingLists(const QByteArray& sps)
{
    Bits r = Unescaped(sps);
    r.Read(16 + 4);
    if (r.Read(3) != 0)
        return {};
    r.Read(1 + 88 + 8);
    r.ReadUe();
    if (r.ReadUe() == 3)
        r.Read(1);
    r.ReadUe();
    r.ReadUe();
    if (r.Read(1))
        for (int i = 0; i < 4; ++i)
            r.ReadUe();
    for (int i = 0; i < 3; ++i)
        r.ReadUe();
    r.Read(1);
    for (int i = 0; i < 3 + 6; ++i)
        r.ReadUe();
    const size_t at = r.at;
    if (r.Read(1) && r.Read(1)) {
        for (int size = 0; size < 4; ++size)
            for (int matrix = 0; matrix < 6; matrix += size == 3 ? 3 : 1) {
                if (!r.Read(1)) {
                    r.ReadUe();
                    continue;
                }
                const int count = std::min(64, 1 << (4 + (size << 1)));
                for (int k = 0; k < count + (size > 1 ? 1 : 0); ++k)
                    r.ReadSe();
            }
    }
    if (r.over)
        return {};
    Bits w;
    w.bits.assign(r.bits.begin(), r.bits.begin() + long(at));
    w.Write(1, 0);
    w.bits.insert(w.bits.end(), r.bits.begin() + long(r.at), r.bits.end());
    // The trailing bits moved with the rest: cut to the stop bit, then pad.
    while (!w.bits.empty() && w.bits.back() == 0)
        w.bits.pop_back();
    while (w.bits.size() % 8)
        w.bits.push_back(0);
    return Escaped(w.bits);
}

uint32_t LumaAt(const Planes& p, int x, int y)
{
    const uint8_t* row = p.start[0] + size_t(y) * p.stride[0];
    if (p.bytes == 1)
        return row[x];
    uint16_t s = 0;
    std::memcpy(&s, row + 2 * x, 2);
    return s;
}

} // namespace

bool HevcTileDecodesWhole(const QByteArray& config, const QByteArray& data)
{
    Planes planes;
    return DecodeTile(config, data, planes) && !HasUndecodedBlock(planes);
}

QByteArray ConfigWithoutScalingLists(const QByteArray& config)
{
    if (config.size() < 23)
        return {};
    QByteArray out = config.left(23);
    int q = 23;
    bool changed = false;
    for (int a = 0; a < uchar(config[22]); ++a) {
        if (q + 3 > config.size())
            return {};
        const int kind = uchar(config[q]) & 0x3F;
        const int units = platform::LoadBE16(reinterpret_cast<const uint8_t*>(config.constData()) + q + 1);
        out += config.mid(q, 3);
        q += 3;
        for (int u = 0; u < units; ++u) {
            if (q + 2 > config.size())
                return {};
            const int length = platform::LoadBE16(reinterpret_cast<const uint8_t*>(config.constData()) + q);
            if (q + 2 + length > config.size())
                return {};
            QByteArray unit = config.mid(q + 2, length);
            if (kind == 33) {
                unit = WithoutScalingLists(unit);
                if (unit.isEmpty() || unit.size() > 0xFFFF)
                    return {};
                changed = true;
            }
            out += char(unit.size() >> 8);
            out += char(unit.size() & 0xFF);
            out += unit;
            q += 2 + length;
        }
    }
    return changed ? out : QByteArray();
}

double HevcTileBlockEdges(const QByteArray& config, const QByteArray& data)
{
    Planes p;
    if (!DecodeTile(config, data, p) || p.width < 16 || p.height < 16)
        return -1;
    // Steps between neighbouring luma samples, across the edges of the
    // 8 x 8 grid that every transform block lies on, and inside it.
    double across = 0, inside = 0;
    qint64 acrossCount = 0, insideCount = 0;
    for (int y = 1; y < p.height; ++y)
        for (int x = 1; x < p.width; ++x) {
            const uint32_t v = LumaAt(p, x, y);
            const double dx = std::abs(double(v) - LumaAt(p, x - 1, y));
            const double dy = std::abs(double(v) - LumaAt(p, x, y - 1));
            (x % 8 == 0 ? across : inside) += dx;
            ++(x % 8 == 0 ? acrossCount : insideCount);
            (y % 8 == 0 ? across : inside) += dy;
            ++(y % 8 == 0 ? acrossCount : insideCount);
        }
    if (acrossCount == 0 || insideCount == 0)
        return -1;
    const double a = across / double(acrossCount), i = inside / double(insideCount);
    return i > 0 ? a / i : (a > 0 ? 1e9 : 1);
}

} // namespace photo_heif
