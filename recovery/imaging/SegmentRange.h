#pragma once
// The units of the disk segment dialog. Its spin boxes and slider hold
// 32-bit values, so a source that reaches beyond sector 1953525168 (a disk
// of 1,000,204,886,016 bytes) is counted in units of 8 x k sectors; the
// source's own first sector and end modulo the unit are kept and added back,
// so the whole range always gives back exactly the source's range. Callers
// only ever see sectors.
//
// A segment runs from its first sector to its last sector, both included
// (gApp.nSegmentFirstSector, gApp.nSegmentLastSector); a source's range is
// its first sector and its end, the sector after its last
// (gApp.nSourceFirstSector, gApp.nSourceLastSector).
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

// The last sector of a source running from first up to end (the sector after
// its last); first for an empty one.
constexpr int64_t LastSectorOf(int64_t first, int64_t end)
{
    return end > first ? end - 1 : first;
}
// The sector after a segment's last sector: the end the imaging engines take.
constexpr int64_t EndOf(int64_t lastSector)
{
    return lastSector + 1;
}

// The units of a range running from sector first to sector last (both
// included). The remainders of an unscaled range are the previous ones (they
// are not used).
Units DeriveUnits(int64_t first, int64_t last, const Units& previous = Units());

// Sectors of a chosen start and end in units.
int64_t UnitToFirstSector(const Units& units, int64_t value);
int64_t UnitToLastSector(const Units& units, int64_t value);

// Whether the spin boxes' texts make a valid segment of the range: digits
// only, both given, start not past the last sector (one sector is a
// segment), inside [min, max].
bool ValidSegmentTexts(const Units& units, const QString& start, const QString& end);

} // namespace segment
