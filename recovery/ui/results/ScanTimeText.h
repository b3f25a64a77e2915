#pragma once
// The elapsed and remaining time texts of a running scan, as the progress
// panel shows them beside the gauge: "00:01:05 time elapsed, 00:12:40 time
// left". The words pass through translation in the page's context.
#include <QString>
#include <cstdint>

namespace ScanTimeText {

// "HH:MM:SS " fields of a second count: one-digit fields padded with a zero,
// hours of 100 and more keep all their digits.
QString Clock(int32_t seconds);

// Elapsed text of a second count; empty for 0.
QString Elapsed(int32_t seconds);

// Seconds left in the phase by the share already done: (max - value) / value
// x elapsed seconds, truncated; 0 when value is 0 or beyond max.
int32_t SecondsLeft(uint32_t maximum, uint32_t value, int32_t elapsedSeconds);

// Remaining text of a second count; empty below 1.
QString Remaining(int32_t seconds);

// What the time label shows at a progress value: the elapsed text, then
// ", " and the remaining text when there is one.
QString AtProgress(uint32_t maximum, uint32_t value, int64_t elapsedMillis);

} // namespace ScanTimeText
