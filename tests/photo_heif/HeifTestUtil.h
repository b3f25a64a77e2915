#pragma once
// Helpers of the HEIC repair tests: damage to the coded data of a photo's
// tiles where its item locations put them.
#include <QByteArray>
#include <QVector>

#include <algorithm>
#include <cstdint>

namespace HeifTest {

enum class TileDamage {
    ChangeMiddle, // eight bytes changed in the middle of the tile
    ZeroHalf,     // the tile's second half zeroed
    LongUnit      // its first coded unit's length reaching past the tile
};

// D with the HEVC tiles ITEMS damaged, where the item locations (version 1,
// 32-bit offsets and lengths, as phones write them) put them; the tiles keep
// their places and lengths. D itself when the locations are of another form.
inline QByteArray DamageTiles(const QByteArray& d, const QVector<int>& items, TileDamage damage)
{
    QByteArray out = d;
    const int at = d.indexOf("iloc");
    if (at < 4 || at + 12 > d.size() || uchar(d[at + 4]) != 1 || uchar(d[at + 8]) != 0x44 || d[at + 9] != 0)
        return out;
    auto be = [&](int q, int bytes) {
        uint32_t v = 0;
        for (int i = 0; i < bytes && q + i < d.size(); ++i)
            v = v << 8 | uchar(d[q + i]);
        return v;
    };
    const int count = int(be(at + 10, 2));
    for (int e = 0, q = at + 12; e < count && q + 16 <= d.size(); ++e, q += 16) {
        const uint32_t offset = be(q + 8, 4), length = be(q + 12, 4);
        if (!items.contains(int(be(q, 2))) || be(q + 6, 2) != 1 || length < 16 || qint64(offset) + length > d.size())
            continue;
        switch (damage) {
        case TileDamage::ChangeMiddle:
            for (uint32_t k = 0; k < 8; ++k)
                out[int(offset + length / 2 + k)] = char(uchar(out[int(offset + length / 2 + k)]) ^ 0x5A);
            break;
        case TileDamage::ZeroHalf:
            std::fill(out.begin() + offset + length / 2, out.begin() + offset + length, '\0');
            break;
        case TileDamage::LongUnit: out[int(offset)] = char(0x7F); break;
        }
    }
    return out;
}

} // namespace HeifTest
