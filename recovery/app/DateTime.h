#pragma once
// The shared date-time record and the converters that fill it from the time
// stamp forms of the file systems and file formats the program reads.
//
// FileDateTime has the field order of the Windows SYSTEMTIME record (it is
// stored that way in records and compared field by field). The converters do
// their own calendar arithmetic (proleptic Gregorian); the local-time ones go
// through the C library (localtime_r), so they follow the TZ of the process.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct FileDateTime {
    uint16_t wYear;
    uint16_t wMonth;        // 1-12
    uint16_t wDayOfWeek;    // 0 Sunday .. 6 Saturday, where a converter writes it
    uint16_t wDay;          // 1-31
    uint16_t wHour;         // 0-23
    uint16_t wMinute;       // 0-59
    uint16_t wSecond;       // 0-59
    uint16_t wMilliseconds; // where a converter writes it
};
#pragma pack(pop)
static_assert(sizeof(FileDateTime) == 16, "FileDateTime is the 16-byte SYSTEMTIME layout");
static_assert(offsetof(FileDateTime, wMonth) == 2, "FileDateTime layout");
static_assert(offsetof(FileDateTime, wDayOfWeek) == 4, "FileDateTime layout");
static_assert(offsetof(FileDateTime, wDay) == 6, "FileDateTime layout");
static_assert(offsetof(FileDateTime, wHour) == 8, "FileDateTime layout");
static_assert(offsetof(FileDateTime, wMinute) == 10, "FileDateTime layout");
static_assert(offsetof(FileDateTime, wSecond) == 12, "FileDateTime layout");
static_assert(offsetof(FileDateTime, wMilliseconds) == 14, "FileDateTime layout");

// Unless said otherwise a converter writes year, month, day, hour, minute and
// second and leaves day of week and milliseconds as the caller left them.

// Seconds since 1970-01-01 00:00:00 UTC, as local time. The record is left
// untouched when the C library cannot convert the value or its year does not
// fit the record.
void UnixTimeToDateTime(FileDateTime* dt, int64_t unixSeconds);

// Seconds since 1904-01-01 00:00:00 UTC, as local time (the same instant as
// HfsTimeToDateTime, expressed in the process's time zone with the daylight
// saving rule of that instant).
void HfsTimeToLocalDateTime(FileDateTime* dt, uint32_t hfsSeconds);

// Fourteen digits YYYYMMDDhhmmss. A field that is missing or not a number
// gives 0; the values are stored without a range check.
void TextToDateTime(FileDateTime* dt, QString text);

// Seconds since 1904-01-01 00:00:00, no time-zone shift.
void HfsTimeToDateTime(FileDateTime* dt, uint32_t hfsSeconds);

// FAT time and date words (16 bits each, passed in 32-bit arguments), as
// stored. Out-of-range parts are made valid: a month of 0 or 13-15 becomes
// 12, day 0 becomes 1 and a day past the end of its month the month's last
// day, an hour over 23, a minute over 59 and a second over 58 become 0; a
// year over 9999 (only with more than 16 bits of date) becomes 0.
void DosDateTimeToDateTime(FileDateTime* dt, uint32_t dosTime, uint32_t dosDate);

// Decimal time number hhmmss and date number DDMMYYYY (leading zeros lost),
// as stored, without a range check.
void DecimalDateTimeToDateTime(FileDateTime* dt, uint32_t timeNumber, uint32_t dateNumber);

// Seconds since 1970-01-01 00:00:00 UTC as the decimal date number DDMMYYYY
// and time number hhmmss that disc records keep (read back by
// DecimalDateTimeToDateTime), in local time or, with local false, in UTC.
// False, the numbers untouched, when the value cannot be converted. Cheap
// enough for every record of a scan: no time-zone lookup per call.
bool UnixTimeToDecimalNumbers(int64_t unixSeconds, bool local, uint32_t* dateNumber, uint32_t* timeNumber);

// Packed exFAT stamp: FAT date in the high 16 bits, FAT time in the low 16.
// Fills all eight fields (day of week computed, milliseconds 0). A stamp that
// is no valid date and time (month 0, day 31 in April, second 60, ...) leaves
// the record untouched.
void DosDateTimeToSystemTime(FileDateTime* dt, uint32_t packed);

// FILETIME halves (100-ns units since 1601-01-01 UTC). Fills all eight
// fields; a value with the top bit set leaves the record untouched.
void FileTimeToSystemTimeParts(FileDateTime* dt, uint32_t low, uint32_t high);

// Seconds since 1970-01-01 00:00:00 UTC (ext inode times), UTC. Sets day of
// week and milliseconds to 0. A null record is ignored.
void UnixTimeToUtcDateTime(FileDateTime* dt, uint32_t unixSeconds);

// FILETIME (100-ns units since 1601-01-01 UTC), UTC, the part below one
// second dropped.
void FileTime64ToDateTime(FileDateTime* dt, uint64_t fileTime);

// A date text as saved scans and disk images keep it: year, month and day
// joined by '-' or '/', the day's short name in the language of the machine
// that wrote it, and the time ("2026-12-17 Thu 14:03:09", "2026/12/19 Sat
// 10:30:05"). Written again for display: in English with the short name of
// that day, the rest as stored; in any other language as ShownDateTimeText
// writes the moment. A text of any other form (or of no real date) is given
// back as it is.
QString StoredDateTextIn(const QString& stored, const QLocale& locale);

// A date the pages show: "MMM dd, yyyy hh:mm AP" in English ("Dec 31, 2026
// 10:17 PM"), else the language's own short form with a 24-hour time
// (platform::ShortDateTimeText: "31/12/2026 22:17" in French); empty for an
// invalid time. Stored and file-name forms keep their own shapes.
QString ShownDateTimeText(const QDateTime& when, const QLocale& locale);

// WHEN as "Thu Dec 17 2026 09:15:33" (the shape of Qt::TextDate, which
// names the day and month in the system's language), with LOCALE's short
// names of the day and month: the date of the names the program proposes
// for the files it saves.
QString TextDateIn(const QDateTime& when, const QLocale& locale);
