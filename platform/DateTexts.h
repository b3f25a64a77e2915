#pragma once
// Dates as a language writes them, for the texts the programs show (stored
// forms, which readers parse, keep their own fixed shapes).
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace platform {

// WHEN in LOCALE's own short order of day, month and year, in digits (no
// month name to cut), with the whole year and a 24-hour time to the minute:
// "31/12/2026 22:17" in French, "2026. 12. 31. 22:17" in Korean; empty for
// an invalid time.
QString ShortDateTimeText(const QDateTime& when, const QLocale& locale);

} // namespace platform
