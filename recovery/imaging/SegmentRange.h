#pragma once
// The units of the disk segment dialog. Its spin boxes and slider hold
// 32-bit values, so a source that reaches beyond sector 1953525168 (a disk
// of 1,000,204,886,016 bytes) is counted in units of 8 x k sectors; the
// source's own first sector and end modulo the unit are kept and added back,
// so the whole range always gives back exactly the source's range. Callers
// only ever see sectors.
#include <QString>
#include <cstdint>

namespace segment {

constexpr int64_t kUnscaledLimit = 1953525168;

struct Units {
    bool scaled = false;
    uint32_t factor = 1;   // k
    int64_t min = 0;       // first value of the range, in units
    int64_t max = 0;       // last value
    int64_t firstRemainder = 0;
    int64_t lastRemainder = 0;

    int64_t SectorsPerUnit() const { return scaled ? 8 * int64_t(factor) : 1; }
};

// The units of a source running from sector first to end. The remainders
// of an unscaled range are the previous ones (they are not used).
Units DeriveUnits(int64_t first, int64_t end, const Units& previous = Units());

// Sectors of a chosen start and end in units.
int64_t UnitToFirstSector(const Units& units, int64_t value);
int64_t UnitToLastSector(const Units& units, int64_t value);

// Whether the spin boxes' texts make a valid segment of the range: digits
// only, both given, start below end, end at least 1, inside [min, max].
bool ValidSegmentTexts(const Units& units, const QString& start, const QString& end);

} // namespace segment
