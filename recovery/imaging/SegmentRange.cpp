/*
 * Converts between sector numbers and the smaller unit values of the segment dialog, and checks
 * typed values against a range made by DeriveUnits.
 */
#include "recovery/imaging/SegmentRange.h"

namespace segment {

Units DeriveUnits(int64_t first, int64_t end, const Units& previous)
{
    Units u;
    u.firstRemainder = previous.firstRemainder;
    u.lastRemainder = previous.lastRemainder;
    if (first > kUnscaledLimit || end > kUnscaledLimit) {
        u.scaled = true;
        // An end of 4000000003 gives factor 2 and d = 16, so max is 250000000 with remainder 3.
        // Multiplying back and adding 3 restores the end.
        u.factor = uint32_t(end / kUnscaledLimit);
        // Happens when first is past the limit but end is below it; a zero factor would make d a
        // zero divisor.
        if (u.factor == 0) u.factor = 1;
        const int64_t d = 8 * int64_t(u.factor);
        u.min = first / d;
        u.firstRemainder = first % d;
        u.max = end / d;
        u.lastRemainder = end % d;
    } else {
        u.min = first;
        u.max = end;
    }
    return u;
}

int64_t UnitToFirstSector(const Units& units, int64_t value)
{
    return units.scaled ? value * units.SectorsPerUnit() + units.firstRemainder : value;
}

int64_t UnitToLastSector(const Units& units, int64_t value)
{
    return units.scaled ? value * units.SectorsPerUnit() + units.lastRemainder : value;
}

bool ValidSegmentTexts(const Units& units, const QString& start, const QString& end)
{
    auto digits = [](const QString& s) {
        for (const QChar c : s)
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        return true;
    };
    // The digit test refuses signs and spaces that toLongLong would accept; overflow shows in the
    // ok flags.
    if (start.isEmpty() || end.isEmpty() || !digits(start) || !digits(end)) return false;
    bool okS = false, okE = false;
    const qlonglong s = start.toLongLong(&okS), n = end.toLongLong(&okE);
    if (!okS || !okE) return false;
    if (s > n || s < 0 || n < 0) return false;
    return s >= units.min && n <= units.max;
}

} // namespace segment
