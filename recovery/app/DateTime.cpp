/*
 * Turns DOS, HFS, FILETIME and Unix times, as well as dates written as digits, into the fields of
 * a FileDateTime, and formats dates for display in a given locale. UTC conversions from a count
 * first become seconds since 1601-01-01, which StoreUtcSeconds and CivilFromDays split into
 * fields; local ones go through the C library in StoreLocalTime. Several converters leave the
 * weekday and milliseconds alone, and some leave the whole record alone on bad input, so callers
 * should initialise it first. The display functions treat English and the C locale apart from
 * other languages.
 */
#include "recovery/app/DateTime.h"

#include "platform/DateTexts.h"

#include <QDate>
#include <QRegularExpression>

#include <ctime>

namespace {

constexpr uint64_t kSecondsPerDay = 86400;
// A FILETIME counts steps of 100 nanoseconds.
constexpr uint64_t kFileTimeUnitsPerSecond = 10000000;
// 400 years of 365 days plus 97 leap days; the two lengths below are likewise 100 years with 24
// leap days and 4 years with one.
constexpr uint64_t kDaysPer400Years = 146097;
constexpr uint64_t kDaysPer100Years = 36524;
constexpr uint64_t kDaysPer4Years = 1461;
// Days from 1601-01-01 to the other epochs.
constexpr uint64_t kDays1601To1904 = 110667;
// 369 years of 365 days plus 89 leap days: 92 multiples of four, less 1700, 1800 and 1900.
constexpr uint64_t kDays1601To1970 = 134774;
// Seconds from 1904-01-01 to 1970-01-01.
constexpr int64_t kHfsToUnixSeconds = 2082844800;

bool IsLeapYear(unsigned year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned DaysInMonth(unsigned year, unsigned month)
{
    static const unsigned char kLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index in range; callers see an impossible month as one with no days.
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kLength[month - 1];
}

struct CivilDate {
    uint32_t year;
    unsigned month;     // 1-12
    unsigned day;       // 1-31
    unsigned dayOfWeek; // 0 Sunday
};

// Gregorian date of a day count since 1601-01-01 (a Monday). 1601 starts a
// 400-year cycle, so every cycle has the same shape: 4-year groups whose last
// year is the leap year, with the last group of the first three centuries
// (1700, 1800, 1900, ...) short of its leap day.
CivilDate CivilFromDays(uint64_t days)
{
    CivilDate c{};
    // Day 0 is a Monday, which is 1 when Sunday is 0, hence the added day.
    c.dayOfWeek = unsigned((days + 1) % 7);
    const uint64_t cycles = days / kDaysPer400Years;
    uint64_t rest = days % kDaysPer400Years;
    // Day 146096 shows why both quotients are capped: 146096 / 36524 is 4, cut to 3, which leaves
    // 36524 days. They hold 24 groups and 1460 days, and 1460 / 365 is again 4, cut to 3. The year
    // is 1601 + 300 + 96 + 3 = 2000 with 365 days left, so the result is 31 December 2000 and not
    // a day in 2001.
    uint64_t centuries = rest / kDaysPer100Years;
    if (centuries > 3) centuries = 3; // the cycle's last day
    rest -= centuries * kDaysPer100Years;
    const uint64_t groups = rest / kDaysPer4Years;
    rest -= groups * kDaysPer4Years;
    uint64_t years = rest / 365;
    if (years > 3) years = 3; // the leap day of the group
    rest -= years * 365;
    c.year = uint32_t(1601 + 400 * cycles + 100 * centuries + 4 * groups + years);
    unsigned dayOfYear = unsigned(rest);
    unsigned month = 1;
    // dayOfYear counts from 0: in a common year 59 loses 31 and then 28, which leaves 0 in month
    // 3, so 1 March.
    while (month < 12 && dayOfYear >= DaysInMonth(c.year, month)) {
        dayOfYear -= DaysInMonth(c.year, month);
        ++month;
    }
    c.month = month;
    c.day = dayOfYear + 1;
    return c;
}

// Writes year to second of a count of seconds since 1601-01-01 00:00:00.
CivilDate StoreUtcSeconds(FileDateTime* dt, uint64_t seconds)
{
    const CivilDate c = CivilFromDays(seconds / kSecondsPerDay);
    const unsigned inDay = unsigned(seconds % kSecondsPerDay);
    dt->wYear = uint16_t(c.year);
    dt->wMonth = uint16_t(c.month);
    dt->wDay = uint16_t(c.day);
    dt->wHour = uint16_t(inDay / 3600);
    dt->wMinute = uint16_t(inDay % 3600 / 60);
    dt->wSecond = uint16_t(inDay % 60);
    // The weekday is not stored here; callers that want it take it from the returned date.
    // Milliseconds are left alone too.
    return c;
}

// Local time of a Unix instant through the C library; false when it fails or
// the year does not fit the record.
bool StoreLocalTime(FileDateTime* dt, int64_t unixSeconds)
{
    const time_t t = time_t(unixSeconds);
    // Catches a time_t too narrow for the value, which would otherwise convert a different
    // instant.
    if (int64_t(t) != unixSeconds) return false;
    struct tm tmLocal {};
    if (!localtime_r(&t, &tmLocal)) return false;
    // tm_year counts from 1900 and tm_mon from 0. Nothing is written before this check, so a false
    // result leaves *dt as it was.
    const int64_t year = int64_t(tmLocal.tm_year) + 1900;
    if (year < 0 || year > 0xFFFF) return false;
    dt->wYear = uint16_t(year);
    dt->wMonth = uint16_t(tmLocal.tm_mon + 1);
    dt->wDay = uint16_t(tmLocal.tm_mday);
    dt->wHour = uint16_t(tmLocal.tm_hour);
    dt->wMinute = uint16_t(tmLocal.tm_min);
    dt->wSecond = uint16_t(tmLocal.tm_sec);
    return true;
}

// Empty text, non-digits and numbers too large for an int all give 0.
int ToIntOrZero(const QString& digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

// When the conversion fails, *dt keeps its earlier contents and the caller is not told.
void UnixTimeToDateTime(FileDateTime* dt, int64_t unixSeconds)
{
    StoreLocalTime(dt, unixSeconds);
}

void HfsTimeToLocalDateTime(FileDateTime* dt, uint32_t hfsSeconds)
{
    // The order matters: the UTC fields go in first as the fallback, then local time overwrites
    // them.
    HfsTimeToDateTime(dt, hfsSeconds);
    // The UTC fields above stay when the local conversion fails.
    StoreLocalTime(dt, int64_t(hfsSeconds) - kHfsToUnixSeconds);
}

// Reads fixed positions, year first: "20240229134501" gives 29 February 2024, 13:45:01. A field
// that is missing or not a number becomes 0, so a text of eight digits gives midnight.
void TextToDateTime(FileDateTime* dt, QString text)
{
    bool ok = false;
    auto field = [&](int from, int length) -> uint16_t {
        const unsigned value = text.mid(from, length).toUInt(&ok, 10);
        return ok ? uint16_t(value) : uint16_t(0);
    };
    dt->wYear = field(0, 4);
    dt->wMonth = field(4, 2);
    dt->wDay = field(6, 2);
    dt->wHour = field(8, 2);
    dt->wMinute = field(10, 2);
    dt->wSecond = field(12, 2);
}

// The 64-bit constants keep the sum from wrapping: the largest 32-bit count reaches 6 February
// 2040.
void HfsTimeToDateTime(FileDateTime* dt, uint32_t hfsSeconds)
{
    StoreUtcSeconds(dt, kDays1601To1904 * kSecondsPerDay + hfsSeconds);
}

// Replaces bad fields instead of rejecting the date, unlike DosDateTimeToSystemTime: a date of 0
// becomes 1 December 1980, and 31 February 2024 becomes 29 February.
void DosDateTimeToDateTime(FileDateTime* dt, uint32_t dosTime, uint32_t dosDate)
{
    uint32_t year = (dosDate >> 9) + 1980;
    // Only a dosDate with bits above the lower 16 gets here, as seven year bits end at 2107.
    if (year > 9999) year = 0;
    unsigned month = (dosDate >> 5) & 15;
    if (month == 0 || month > 12) month = 12;
    unsigned day = dosDate & 31;
    const unsigned lastDay = DaysInMonth(year, month);
    if (day == 0) day = 1;
    if (day > lastDay) day = lastDay;
    uint32_t hour = dosTime >> 11;
    if (hour > 23) hour = 0;
    unsigned minute = (dosTime >> 5) & 63;
    if (minute > 59) minute = 0;
    // DOS stores seconds in steps of two; the stored values 30 and 31 would give 60 and 62, so
    // they become 0.
    unsigned second = 2 * (dosTime & 31);
    if (second > 59) second = 0;
    dt->wYear = uint16_t(year);
    dt->wMonth = uint16_t(month);
    dt->wDay = uint16_t(day);
    dt->wHour = uint16_t(hour);
    dt->wMinute = uint16_t(minute);
    dt->wSecond = uint16_t(second);
}

// Packs the date as day, month, year and the time as hour, minute, second in decimal digits: 5
// March 2024 07:08:09 gives 5032024 and 70809. The outputs are written only on success.
bool UnixTimeToDecimalNumbers(int64_t unixSeconds, bool local, uint32_t* dateNumber, uint32_t* timeNumber)
{
    FileDateTime dt{};
    if (local) {
        if (!StoreLocalTime(&dt, unixSeconds)) return false;
    } else {
        constexpr int64_t kUnixFrom1601 = int64_t(kDays1601To1970 * kSecondsPerDay);
        // The lower bound keeps the sum from going negative before the unsigned cast, the upper
        // one keeps it from overflowing.
        if (unixSeconds < -kUnixFrom1601 || unixSeconds > INT64_MAX - kUnixFrom1601) return false;
        StoreUtcSeconds(&dt, uint64_t(unixSeconds + kUnixFrom1601));
    }
    *dateNumber = uint32_t(dt.wDay) * 1000000u + uint32_t(dt.wMonth) * 10000u + uint32_t(dt.wYear);
    *timeNumber = uint32_t(dt.wHour) * 10000u + uint32_t(dt.wMinute) * 100u + uint32_t(dt.wSecond);
    return true;
}

// Reverses the packing of UnixTimeToDecimalNumbers, but takes the time before the date.
void DecimalDateTimeToDateTime(FileDateTime* dt, uint32_t timeNumber, uint32_t dateNumber)
{
    QString timeText = QString::number(int32_t(timeNumber));
    QString dateText = QString::number(int32_t(dateNumber));
    // Leading zeros lost in the number come back so that fixed positions work: 70809 becomes
    // "070809" and 5032024 becomes "05032024". A date of 0 becomes "000", whose parts all read as
    // 0.
    if (timeText.size() < 6) timeText.prepend(QString(6 - timeText.size(), QLatin1Char('0')));
    if (dateText.size() < 7)
        dateText.prepend(QStringLiteral("00"));
    else if (dateText.size() == 7)
        dateText.prepend(QLatin1Char('0'));
    dt->wHour = uint16_t(ToIntOrZero(timeText.mid(0, 2)));
    dt->wMinute = uint16_t(ToIntOrZero(timeText.mid(2, 2)));
    dt->wSecond = uint16_t(ToIntOrZero(timeText.right(2)));
    dt->wDay = uint16_t(ToIntOrZero(dateText.mid(0, 2)));
    dt->wMonth = uint16_t(ToIntOrZero(dateText.mid(2, 2)));
    dt->wYear = uint16_t(ToIntOrZero(dateText.right(4)));
}

void DosDateTimeToSystemTime(FileDateTime* dt, uint32_t packed)
{
    // The date is in the upper 16 bits and the time in the lower.
    const unsigned date = packed >> 16;
    const unsigned time = packed & 0xFFFF;
    const unsigned year = (date >> 9) + 1980;
    const unsigned month = (date >> 5) & 15;
    const unsigned day = date & 31;
    const unsigned hour = time >> 11;
    const unsigned minute = (time >> 5) & 63;
    const unsigned second = 2 * (time & 31);
    // An impossible field leaves the record untouched; nothing is adjusted.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return;
    // Days from 1601-01-01 to the first of the year, then to the day.
    const unsigned y = year - 1601;
    // y is the number of full years since 1601, and the quotients count their leap days: for 1980,
    // 379 * 365 + 94 - 3 + 0 = 138426 days.
    uint64_t days = uint64_t(y) * 365 + y / 4 - y / 100 + y / 400;
    for (unsigned m = 1; m < month; ++m) days += DaysInMonth(year, m);
    days += day - 1;
    const uint64_t seconds = days * kSecondsPerDay + hour * 3600u + minute * 60u + second;
    // Going through the day count yields the weekday, which the packed form does not hold.
    const CivilDate c = StoreUtcSeconds(dt, seconds);
    dt->wDayOfWeek = uint16_t(c.dayOfWeek);
    dt->wMilliseconds = 0;
}

void FileTimeToSystemTimeParts(FileDateTime* dt, uint32_t low, uint32_t high)
{
    // Values with the top bit set are refused and *dt stays as it was.
    if (high & 0x80000000u) return;
    const uint64_t fileTime = (uint64_t(high) << 32) | low;
    const CivilDate c = StoreUtcSeconds(dt, fileTime / kFileTimeUnitsPerSecond);
    dt->wDayOfWeek = uint16_t(c.dayOfWeek);
    // The rest below a second is in 100-nanosecond units, 10000 to a millisecond: 1234567 gives
    // 123.
    dt->wMilliseconds = uint16_t(fileTime % kFileTimeUnitsPerSecond / 10000);
}

void UnixTimeToUtcDateTime(FileDateTime* dt, uint32_t unixSeconds)
{
    if (!dt) return;
    StoreUtcSeconds(dt, kDays1601To1970 * kSecondsPerDay + unixSeconds);
    // The weekday is set to 0 whatever the date is, so it must not be read as Sunday.
    dt->wDayOfWeek = 0;
    dt->wMilliseconds = 0;
}

// Takes the full 64-bit range, whose end lies near the year 60056 and so fits wYear. The weekday
// and milliseconds are not written.
void FileTime64ToDateTime(FileDateTime* dt, uint64_t fileTime)
{
    StoreUtcSeconds(dt, fileTime / kFileTimeUnitsPerSecond);
}

namespace {

bool IsEnglish(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

// Expects a stored text such as "2024/03/05 Tue 7:08:09" and replaces its weekday, or the whole
// layout for a language other than English. Text of another shape, or with an impossible date,
// comes back unchanged.
QString StoredDateTextIn(const QString& stored, const QLocale& locale)
{
    // \3 demands the same separator twice. The old weekday is matched but not captured, as it is
    // worked out again from the date.
    static const QRegularExpression kStored(
        QStringLiteral("^(\\s*)(\\d{4})([-/])(\\d{1,2})\\3(\\d{1,2}) +\\S+ +(\\d{1,2}:\\d{2}:\\d{2}\\s*)$"));
    const QRegularExpressionMatch m = kStored.match(stored);
    if (!m.hasMatch())
        return stored;
    const QDate date(m.capturedRef(2).toInt(), m.capturedRef(4).toInt(), m.capturedRef(5).toInt());
    if (!date.isValid())
        return stored;
    if (!IsEnglish(locale)) {
        // The pattern also lets a time like 25:00:00 through; it is invalid here, so the stored
        // layout below is used.
        const QTime time = QTime::fromString(m.captured(6).trimmed(), QStringLiteral("H:mm:ss"));
        if (time.isValid())
            return m.captured(1) + ShownDateTimeText(QDateTime(date, time), locale);
    }
    const QString separator = m.captured(3);
    // Built from the captured pieces, so the digits, padding and outer spaces stay as stored.
    return m.captured(1) + m.captured(2) + separator + m.captured(4) + separator + m.captured(5) + QLatin1Char(' ')
           + locale.dayName(date.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') + m.captured(6);
}

QString ShownDateTimeText(const QDateTime& when, const QLocale& locale)
{
    if (!when.isValid())
        return QString();
    // English gives for example "Mar 05, 2024 07:08 AM".
    if (IsEnglish(locale))
        return locale.toString(when, QStringLiteral("MMM dd, yyyy hh:mm AP"));
    return platform::ShortDateTimeText(when, locale);
}

QString TextDateIn(const QDateTime& when, const QLocale& locale)
{
    // Only the weekday and month names follow the locale; their order is fixed, as in "Tue Mar 5
    // 2024 07:08:09".
    return locale.toString(when.date(), QStringLiteral("ddd MMM d yyyy")) + QLatin1Char(' ')
           + when.time().toString(QStringLiteral("HH:mm:ss"));
}
