// Timestamp converters: the boundary values of each form, the DOS and text
// rules, and thousands of random values compared with Python's datetime,
// which computes the expected calendar fields independently of this code.
#include "recovery/app/DateTime.h"
#include "tests/support/TestSupport.h"

#include <QRandomGenerator>
#include <QtTest>

#include <ctime>
#include <limits>

namespace tst_app_datetime {

namespace {

// 0xA5A5 is 42405, far outside any valid month, day, hour, minute, second or millisecond, so a
// field still holding it was not written by the converter.
constexpr uint16_t kSentinel = 0xA5A5;

// Gives each test a record with all eight fields marked, so what it reads afterwards is either the
// converter's output or the mark.
FileDateTime Filled()
{
    FileDateTime dt;
    dt.wYear = dt.wMonth = dt.wDayOfWeek = dt.wDay = kSentinel;
    dt.wHour = dt.wMinute = dt.wSecond = dt.wMilliseconds = kSentinel;
    return dt;
}

// Formats without zero padding, exactly as f() in the reference script does, because the two
// results are compared as plain strings. Day of week and milliseconds are left out: several
// converters do not write them.
QString Fields(const FileDateTime& dt)
{
    return QString::asprintf("%u-%u-%u %u:%u:%u", dt.wYear, dt.wMonth, dt.wDay, dt.wHour, dt.wMinute,
                             dt.wSecond);
}

// For the converters that also set day of week and milliseconds. The suffix must stay identical to
// the " dow%d ms%d" text the script builds.
QString AllFields(const FileDateTime& dt)
{
    return Fields(dt) + QString::asprintf(" dow%u ms%u", dt.wDayOfWeek, dt.wMilliseconds);
}

// Recognises a refused conversion. It walks eight consecutive 16-bit values from wYear, so it
// depends on wYear being the first field and on the other seven following it directly. One written
// field is enough to make the result false.
bool Untouched(const FileDateTime& dt)
{
    const uint16_t* f = &dt.wYear;
    for (int i = 0; i < 8; ++i)
        if (f[i] != kSentinel) return false;
    return true;
}

// Sets the zone for the whole process and nothing restores it, so each test whose result depends
// on local time has to call this first. tzset() makes the C library take up the new TZ value. The
// strings use the POSIX sign, where "CET-1" means one hour ahead of UTC.
void SetTimeZone(const char* tz)
{
    qputenv("TZ", tz);
    tzset();
}

// Reads "<kind> <value> [<value>]" lines and prints the expected fields, or
// "-" where the conversion fails. Only Python's own calendar is used.
const char kReferenceScript[] = R"PY(
import sys, datetime
E1601 = datetime.datetime(1601, 1, 1)
E1904 = datetime.datetime(1904, 1, 1)
E1970 = datetime.datetime(1970, 1, 1)
def f(d): return "%d-%d-%d %d:%d:%d" % (d.year, d.month, d.day, d.hour, d.minute, d.second)
def dow(d): return (d.weekday() + 1) % 7
out = []
for line in sys.stdin:
    p = line.split()
    if not p: continue
    k = p[0]; v = int(p[1])
    try:
        if k == "ul":
            out.append(f(datetime.datetime.fromtimestamp(v)))
        elif k == "hl":
            out.append(f(datetime.datetime.fromtimestamp(v - 2082844800)))
        elif k == "hu":
            out.append(f(E1904 + datetime.timedelta(seconds=v)))
        elif k == "uu":
            out.append(f(E1970 + datetime.timedelta(seconds=v)) + " dow0 ms0")
        elif k == "f64":
            out.append(f(E1601 + datetime.timedelta(seconds=v // 10**7)))
        elif k == "fp":
            d = E1601 + datetime.timedelta(microseconds=v // 10)
            out.append(f(d) + " dow%d ms%d" % (dow(d), d.microsecond // 1000))
        elif k == "dz":
            date, time = v >> 16, v & 0xFFFF
            d = datetime.datetime((date >> 9) + 1980, (date >> 5) & 15, date & 31,
                                  time >> 11, (time >> 5) & 63, 2 * (time & 31))
            out.append(f(d) + " dow%d ms0" % dow(d))
        else:
            out.append("?")
    except (ValueError, OverflowError, OSError):
        out.append("-")
sys.stdout.write("\n".join(out) + "\n")
)PY";

// One conversion to check. The kind selects the branch both in Convert and in the Python script,
// so a new kind has to be added to both with the same output format.
struct Sample {
    QByteArray kind;
    // Holds every input form in 64 bits: signed seconds for "ul" as their two's complement bits,
    // plain 32-bit counts, a whole FILETIME, or a DOS stamp with the date in the upper 16 bits and
    // the time in the lower.
    quint64 value;
};

// Sends all samples to a single Python process and returns one answer per sample in the same
// order, so callers can match the two lists by index.
QStringList PythonReference(const QVector<Sample>& samples)
{
    QByteArray input;
    for (const Sample& s : samples) {
        input += s.kind + ' ';
        // Only "ul" carries negative values. One second before 1970 is stored as
        // 18446744073709551615 and has to reach Python as -1.
        input += (s.kind == "ul" ? QByteArray::number(qint64(s.value)) : QByteArray::number(s.value));
        input += '\n';
    }
    const AgTest::ProcessResult r =
        AgTest::Run(QStringLiteral("python3"), {QStringLiteral("-c"), QLatin1String(kReferenceScript)}, 120000,
                    input);
    // A failed run gives an empty list, which the caller's size comparison turns into a test
    // failure.
    if (!r.started || r.exitCode != 0) {
        qWarning() << "python3 failed:" << r.err;
        return {};
    }
    // Dropping empty parts removes the one after the final newline. No answer is lost, since the
    // script prints "-" for a failed conversion and not an empty line.
    return QString::fromLatin1(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Runs the converter that belongs to the sample's kind and formats the record as the script does.
// Fixed-value tests use it too, so they and the random test go through the same path.
QString Convert(const Sample& s)
{
    FileDateTime dt = Filled();
    if (s.kind == "ul") {
        UnixTimeToDateTime(&dt, qint64(s.value));
        // Refusal is read from the record and not from a return value: a time that cannot be
        // converted must leave all eight marks in place.
        return Untouched(dt) ? QStringLiteral("-") : Fields(dt);
    }
    if (s.kind == "hl") {
        HfsTimeToLocalDateTime(&dt, uint32_t(s.value));
        return Fields(dt);
    }
    if (s.kind == "hu") {
        HfsTimeToDateTime(&dt, uint32_t(s.value));
        return Fields(dt);
    }
    if (s.kind == "uu") {
        // This converter writes zero to day of week and milliseconds instead of computing them,
        // hence the literal "dow0 ms0" in the script and in the expected rows.
        UnixTimeToUtcDateTime(&dt, uint32_t(s.value));
        return AllFields(dt);
    }
    if (s.kind == "f64") {
        FileTime64ToDateTime(&dt, s.value);
        return Fields(dt);
    }
    if (s.kind == "fp") {
        // The low half is passed first, then the high half.
        FileTimeToSystemTimeParts(&dt, uint32_t(s.value), uint32_t(s.value >> 32));
        return AllFields(dt);
    }
    if (s.kind == "dz") {
        DosDateTimeToSystemTime(&dt, uint32_t(s.value));
        // Leave before the second converter runs: for an impossible stamp it substitutes values
        // where this one refuses, so the two agree only on valid stamps.
        if (Untouched(dt)) return QStringLiteral("-");
        // The unpacking converter gives the same six fields for a valid stamp.
        FileDateTime plain = Filled();
        // The separate form takes time before date, while the packed stamp has the date in its
        // upper half.
        DosDateTimeToDateTime(&plain, uint32_t(s.value) & 0xFFFF, uint32_t(s.value) >> 16);
        // This text equals no expected value, so a disagreement between the two DOS converters
        // shows up as an ordinary mismatch with the differing fields in the message.
        if (Fields(plain) != Fields(dt)) return QStringLiteral("unpacked differs: ") + Fields(plain);
        return AllFields(dt);
    }
    return QStringLiteral("?");
}

// Seconds of 9999-12-31 23:59:59 and of 0001-01-01 00:00:00 from 1970, with
// a day of margin for the zone offset.
constexpr qint64 kUnixMax = 253402300799LL - 86400;
// Without the margin a zone behind UTC would fail at the low end: five hours before 0001-01-01
// 00:00 lies in year 0, which Python's datetime cannot hold. At the top, a zone ahead of UTC would
// reach year 10000.
constexpr qint64 kUnixMin = -62135596800LL + 86400;
// FILETIME of 9999-12-31 23:59:59, Python's last year.
constexpr quint64 kFileTimeMax = 2650467743990000000ULL;

} // namespace

// Qt Test calls each private slot as a test and runs it once per row of the slot with the same
// name plus "_data". The rows carry both input and expected text, so most new cases need only a
// new row.
class TestAppDateTime : public QObject {
    Q_OBJECT
private slots:
    void recordLayout();
    void hfsAndUnixBoundaries_data();
    void hfsAndUnixBoundaries();
    void fileTimes();
    void unixLocalTime_data();
    void unixLocalTime();
    void hfsLocalTimeIgnoresTheClock();
    void dosUnpacking_data();
    void dosUnpacking();
    void dosPackedStamp_data();
    void dosPackedStamp();
    void decimalNumbers_data();
    void decimalNumbers();
    void decimalNumbersOfAnInstant_data();
    void decimalNumbersOfAnInstant();
    void textStamps_data();
    void textStamps();
    void randomAgainstPython_data();
    void randomAgainstPython();
    void storedDatesAsShown_data();
    void storedDatesAsShown();
};

// A date text that scan files and image tails keep, as the lists show it:
// in English with the day named, the rest as stored; in another language in
// its own short form; any other text as it is.
void TestAppDateTime::storedDatesAsShown_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    // The locales are built explicitly, so the expected texts do not depend on the language of the
    // machine running the test.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::France), korean(QLocale::Korean, QLocale::SouthKorea);
    // The day name is replaced from the date itself: "Do" becomes "Thu", while slashes and seconds
    // stay as stored.
    QTest::newRow("English, German day") << "2026/12/31 Do 22:20:07" << english << "2026/12/31 Thu 22:20:07";
    // The short form of another language drops both the day name and the seconds.
    QTest::newRow("French") << "2026/12/31 Thu 22:20:07" << french << "31/12/2026 22:20";
    QTest::newRow("Korean, dashes") << "2026-12-17 Thu 14:03:09" << korean << QString::fromUtf8("2026. 12. 17. 14:03");
    // One-digit month, day and hour are accepted on input, and the locale's form pads them: 1/5
    // and 9:05 become 05/01 and 09:05.
    QTest::newRow("leading space kept") << " 2026/1/5 Mon 9:05:00" << french << " 05/01/2026 09:05";
    // The pattern matches, but 30 February does not exist, so the stored text comes back unchanged
    // instead of being moved to a nearby date.
    QTest::newRow("no real day") << "2026/2/30 Mon 10:00:00" << french << "2026/2/30 Mon 10:00:00";
    QTest::newRow("other form") << "Dec 31, 2026 10:17 PM" << french << "Dec 31, 2026 10:17 PM";
}

void TestAppDateTime::storedDatesAsShown()
{
    QFETCH(QString, stored);
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QCOMPARE(StoredDateTextIn(stored, locale), shown);
}

void TestAppDateTime::recordLayout()
{
    // The converters must not touch the two fields they do not own.
    FileDateTime dt = Filled();
    // This stamp is 2021-03-15 17:45:30, an ordinary date, so the six owned fields are all written
    // while the other two must keep their marks.
    HfsTimeToDateTime(&dt, 3698675130u);
    QCOMPARE(dt.wDayOfWeek, kSentinel);
    QCOMPARE(dt.wMilliseconds, kSentinel);
    dt = Filled();
    FileTime64ToDateTime(&dt, 132223068000000000ULL);
    QCOMPARE(dt.wDayOfWeek, kSentinel);
    QCOMPARE(dt.wMilliseconds, kSentinel);
}

void TestAppDateTime::hfsAndUnixBoundaries_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<quint32>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("hfs epoch") << QByteArray("hu") << 0u << "1904-1-1 0:0:0";
    // The largest 32-bit count, 2^32 - 1 seconds after 1904, must not wrap or turn negative.
    QTest::newRow("hfs last") << QByteArray("hu") << 4294967295u << "2040-2-6 6:28:15";
    // 2021 follows the leap year 2020, so a split into four-year blocks has to take 366 days off
    // for the first year before it counts this one.
    QTest::newRow("hfs afternoon, second year of a block") << QByteArray("hu") << 3698675130u
                                                           << "2021-3-15 17:45:30";
    // January has 31 days, so day number 59 counted from zero is 29 February in a leap year; in a
    // common year it is 1 March, as the next row checks after adding the 366 days of 1904.
    QTest::newRow("hfs 29 Feb 1904") << QByteArray("hu") << quint32(59 * 86400) << "1904-2-29 0:0:0";
    QTest::newRow("hfs 1 Mar 1905") << QByteArray("hu") << quint32((366 + 59) * 86400) << "1905-3-1 0:0:0";
    QTest::newRow("unix epoch") << QByteArray("uu") << 0u << "1970-1-1 0:0:0 dow0 ms0";
    // 2100 is divisible by 4 but is no leap year, so the very next second has to be 1 March. 2000,
    // divisible by 400, keeps its 29 February in the last row.
    QTest::newRow("unix 2100-02-28 23:59:59") << QByteArray("uu") << 4107542399u << "2100-2-28 23:59:59 dow0 ms0";
    QTest::newRow("unix day after 2100-02-28") << QByteArray("uu") << 4107542400u << "2100-3-1 0:0:0 dow0 ms0";
    QTest::newRow("unix last") << QByteArray("uu") << 4294967295u << "2106-2-7 6:28:15 dow0 ms0";
    QTest::newRow("unix 2000-02-29") << QByteArray("uu") << 951782400u << "2000-2-29 0:0:0 dow0 ms0";
}

void TestAppDateTime::hfsAndUnixBoundaries()
{
    QFETCH(QByteArray, kind);
    QFETCH(quint32, seconds);
    QFETCH(QString, expected);
    QCOMPARE(Convert({kind, seconds}), expected);
}

void TestAppDateTime::fileTimes()
{
    FileDateTime dt = Filled();
    // A second has 10,000,000 units, so this is the last unit before 23:00:01. The fraction must
    // be cut off, not rounded up.
    FileTime64ToDateTime(&dt, 132223068000000000ULL + 9999999); // 2019-12-31 23:00:00.9999999
    QCOMPARE(Fields(dt), QStringLiteral("2019-12-31 23:0:0"));

    dt = Filled();
    // The zero value is the epoch itself, a Monday. Days count from Sunday as 0, which gives dow1.
    FileTimeToSystemTimeParts(&dt, 0, 0);
    QCOMPARE(AllFields(dt), QStringLiteral("1601-1-1 0:0:0 dow1 ms0"));

    // The largest value the platform accepts, and the first it refuses.
    dt = Filled();
    FileTimeToSystemTimeParts(&dt, 0xFFFFFFFFu, 0x7FFFFFFFu);
    QCOMPARE(AllFields(dt), QStringLiteral("30828-9-14 2:48:5 dow4 ms477"));
    dt = Filled();
    // With the top bit set the value is 2^63, one more than the largest accepted, and the record
    // must stay as it was.
    FileTimeToSystemTimeParts(&dt, 0, 0x80000000u);
    QVERIFY(Untouched(dt));

    // The 64-bit form has no refusal: every value gives a date in the record.
    dt = Filled();
    FileTime64ToDateTime(&dt, std::numeric_limits<quint64>::max());
    // Year 60056 still fits the 16-bit field, whose limit is 65535, so even the largest input
    // needs no check for overflow of the year.
    QCOMPARE(dt.wYear, uint16_t(60056));
    QVERIFY(dt.wMonth >= 1 && dt.wMonth <= 12 && dt.wDay >= 1 && dt.wDay <= 31);
}

void TestAppDateTime::unixLocalTime_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("utc epoch") << QByteArray("UTC0") << qint64(0) << "1970-1-1 0:0:0";
    // Negative seconds must round towards the earlier day: -1 is the last second of 1969, not a
    // time within 1970-01-01.
    QTest::newRow("utc before epoch") << QByteArray("UTC0") << qint64(-1) << "1969-12-31 23:59:59";
    // 1577833200 is 2019-12-31 23:00:00 UTC. The winter offset of one hour carries it into the
    // next day, month and year.
    QTest::newRow("cet winter") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << qint64(1577833200)
                                << "2020-1-1 0:0:0";
    QTest::newRow("cest summer") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3") << qint64(1593561600)
                                 << "2020-7-1 2:0:0";
    QTest::newRow("half-hour zone") << QByteArray("<+0530>-5:30") << qint64(0) << "1970-1-1 5:30:0";
    // About 31.7 million years after 1970: the C library's int year can hold this, the record's
    // 16-bit year cannot, so the converter has to refuse it.
    QTest::newRow("year beyond the record") << QByteArray("UTC0") << qint64(1000000000000000LL) << "-";
    // Here even the C library's int year is too small, so the local time conversion itself fails.
    QTest::newRow("beyond the C library") << QByteArray("UTC0") << std::numeric_limits<qint64>::max() << "-";
}

void TestAppDateTime::unixLocalTime()
{
    QFETCH(QByteArray, tz);
    QFETCH(qint64, seconds);
    QFETCH(QString, expected);
    SetTimeZone(tz.constData());
    QCOMPARE(Convert({"ul", quint64(seconds)}), expected);
}

void TestAppDateTime::hfsLocalTimeIgnoresTheClock()
{
    // The shift is that of the stamp's own instant: a winter and a summer
    // stamp differ by one hour of offset in a zone with daylight saving,
    // whatever the date today.
    SetTimeZone("CET-1CEST,M3.5.0,M10.5.0/3");
    // HFS seconds run from 1904, which is 2082844800 seconds before 1970. Subtracting that gives
    // 1577836800, midnight UTC on 1 January 2020.
    const quint32 winter = 3660681600u; // 2020-01-01 00:00:00 UTC
    const quint32 summer = 3676406400u; // 2020-07-01 00:00:00 UTC
    FileDateTime dt = Filled();
    HfsTimeToLocalDateTime(&dt, winter);
    QCOMPARE(Fields(dt), QStringLiteral("2020-1-1 1:0:0"));
    dt = Filled();
    HfsTimeToLocalDateTime(&dt, summer);
    QCOMPARE(Fields(dt), QStringLiteral("2020-7-1 2:0:0"));
    QCOMPARE(dt.wDayOfWeek, kSentinel);
    // The same stamp is converted again after a zone change within one process, so an offset
    // remembered from the earlier calls would show here as 2:0:0.
    SetTimeZone("UTC0");
    dt = Filled();
    HfsTimeToLocalDateTime(&dt, summer);
    QCOMPARE(Fields(dt), QStringLiteral("2020-7-1 0:0:0"));
}

void TestAppDateTime::dosUnpacking_data()
{
    QTest::addColumn<quint32>("time");
    QTest::addColumn<quint32>("date");
    QTest::addColumn<QString>("expected");
    // Packs a date as DOS does, with years from 1980 in bit 9 and up. The year is not masked to
    // seven bits, so date(9999, 1, 1) yields a value wider than 16 bits, which the rows for wide
    // dates need.
    auto date = [](unsigned y, unsigned m, unsigned d) { return quint32(((y - 1980) << 9) | (m << 5) | d); };
    // The last argument is the stored field, which counts in steps of two seconds: 29 stands for
    // 58 seconds.
    auto time = [](unsigned h, unsigned m, unsigned s2) { return quint32((h << 11) | (m << 5) | s2); };
    // Month 0 is read as December and day 0 as the first, so an empty stamp still gives a date
    // that exists.
    QTest::newRow("all zero: December, day made 1") << 0u << 0u << "1980-12-1 0:0:0";
    QTest::newRow("ordinary") << time(13, 45, 29) << date(2023, 6, 30) << "2023-6-30 13:45:58";
    // An hour above 23 becomes 0 while minute and second are kept. Each field is corrected by
    // itself.
    QTest::newRow("hour 24") << time(24, 1, 1) << date(2001, 1, 1) << "2001-1-1 0:1:2";
    QTest::newRow("hour 31") << time(31, 1, 1) << date(2001, 1, 1) << "2001-1-1 0:1:2";
    // Bit 16 adds 32 to the hour, giving 37, which is out of range and becomes 0. If the converter
    // masked the time to 16 bits, the result would be 5.
    QTest::newRow("hour past 16 bits") << quint32(0x10000 | time(5, 0, 0)) << date(2001, 1, 1) << "2001-1-1 0:0:0";
    QTest::newRow("minute 59 kept") << time(1, 59, 0) << date(2001, 1, 1) << "2001-1-1 1:59:0";
    // The last valid minute next to the first invalid one: 60 to 63 become 0, they are not limited
    // to 59 and do not carry into the hour.
    QTest::newRow("minute 60") << time(1, 60, 0) << date(2001, 1, 1) << "2001-1-1 1:0:0";
    QTest::newRow("minute 63") << time(1, 63, 0) << date(2001, 1, 1) << "2001-1-1 1:0:0";
    QTest::newRow("second field 30 (60 s)") << time(1, 1, 30) << date(2001, 1, 1) << "2001-1-1 1:1:0";
    QTest::newRow("second field 31 (62 s)") << time(1, 1, 31) << date(2001, 1, 1) << "2001-1-1 1:1:0";
    QTest::newRow("month 0") << 0u << date(2001, 0, 5) << "2001-12-5 0:0:0";
    QTest::newRow("month 13") << 0u << date(2001, 13, 5) << "2001-12-5 0:0:0";
    QTest::newRow("month 15") << 0u << date(2001, 15, 5) << "2001-12-5 0:0:0";
    // A day past the end of the month is lowered to that month's last day, with leap years taken
    // into account, and does not run over into the next month.
    QTest::newRow("31 April") << 0u << date(2001, 4, 31) << "2001-4-30 0:0:0";
    QTest::newRow("30 February, leap year") << 0u << date(2000, 2, 30) << "2000-2-29 0:0:0";
    QTest::newRow("29 February, common year") << 0u << date(2001, 2, 29) << "2001-2-28 0:0:0";
    QTest::newRow("last DOS year") << 0u << date(2107, 12, 31) << "2107-12-31 0:0:0";
    QTest::newRow("year 9999 from a wide date") << 0u << date(9999, 1, 1) << "9999-1-1 0:0:0";
    // Beyond 9999 the year becomes 0 and is not cut to four digits, while month and day stay.
    QTest::newRow("year past 9999") << 0u << date(10000, 1, 1) << "0-1-1 0:0:0";
}

void TestAppDateTime::dosUnpacking()
{
    QFETCH(quint32, time);
    QFETCH(quint32, date);
    QFETCH(QString, expected);
    FileDateTime dt = Filled();
    DosDateTimeToDateTime(&dt, time, date);
    QCOMPARE(Fields(dt), expected);
    QCOMPARE(dt.wDayOfWeek, kSentinel);
    QCOMPARE(dt.wMilliseconds, kSentinel);
}

void TestAppDateTime::dosPackedStamp_data()
{
    QTest::addColumn<quint32>("packed");
    QTest::addColumn<QString>("expected");
    // 0x21 is binary 0000000 0001 00001: year 0 from 1980, month 1, day 1, the smallest valid
    // date. It was a Tuesday.
    QTest::newRow("1980-01-01") << quint32((0x21u << 16) | 0) << "1980-1-1 0:0:0 dow2 ms0";
    QTest::newRow("2107-12-31 23:59:58") << quint32((((127u << 9) | (12 << 5) | 31) << 16) | (23 << 11) | (59 << 5) | 29)
                                         << "2107-12-31 23:59:58 dow6 ms0";
    // 41 is the year 2021. Unlike the unpacking converter, which turns month 0 into December, the
    // packed form refuses impossible fields; the rows below check day, month length, second and
    // hour in the same way.
    QTest::newRow("month 0 refused") << quint32(((41u << 9) | 1) << 16) << "-";
    QTest::newRow("day 0 refused") << quint32(((41u << 9) | (1 << 5)) << 16) << "-";
    QTest::newRow("31 April refused") << quint32(((41u << 9) | (4 << 5) | 31) << 16) << "-";
    QTest::newRow("second 60 refused") << quint32((((41u << 9) | (1 << 5) | 1) << 16) | 30) << "-";
    QTest::newRow("hour 24 refused") << quint32((((41u << 9) | (1 << 5) | 1) << 16) | (24 << 11)) << "-";
}

void TestAppDateTime::dosPackedStamp()
{
    QFETCH(quint32, packed);
    QFETCH(QString, expected);
    QCOMPARE(Convert({"dz", packed}), expected);
}

void TestAppDateTime::decimalNumbers_data()
{
    QTest::addColumn<quint32>("time");
    QTest::addColumn<quint32>("date");
    QTest::addColumn<QString>("expected");
    // The numbers are hhmmss and ddmmyyyy, so 93005 is 09:30:05 and 1012000 is 01.01.2000. Short
    // numbers have to be read as if padded with zeros on the left.
    QTest::newRow("lost leading zeros") << 93005u << 1012000u << "2000-1-1 9:30:5";
    QTest::newRow("full width") << 235959u << 31122023u << "2023-12-31 23:59:59";
    // Zeros stay zeros. This form does not correct fields as the DOS unpacking does.
    QTest::newRow("zeros") << 0u << 0u << "0-0-0 0:0:0";
    QTest::newRow("short time") << 7u << 15061999u << "1999-6-15 0:0:7";
    // With seven digits, hour and minute come from the first four and the second from the last
    // two, so the 5 between them is used by no field. The second 67 is passed on without a range
    // check.
    QTest::newRow("long time: last two digits are seconds") << 1234567u << 15061999u << "1999-6-15 12:34:67";
}

void TestAppDateTime::decimalNumbers()
{
    QFETCH(quint32, time);
    QFETCH(quint32, date);
    QFETCH(QString, expected);
    FileDateTime dt = Filled();
    DecimalDateTimeToDateTime(&dt, time, date);
    QCOMPARE(Fields(dt), expected);
    QCOMPARE(dt.wDayOfWeek, kSentinel);
}

void TestAppDateTime::decimalNumbersOfAnInstant_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("local");
    const QByteArray cet("CET-1CEST,M3.5.0,M10.5.0/3");
    QTest::newRow("utc zone, epoch") << QByteArray("UTC0") << qint64(0) << true;
    QTest::newRow("cet winter") << cet << qint64(1577833200) << true;
    QTest::newRow("cest summer") << cet << qint64(1593561600) << true;
    // 2020-10-25 00:59:59 UTC is 02:59:59 summer time. One second later the clock goes back to
    // 02:00:00, so the offset must still be two hours.
    QTest::newRow("cest, last second before the change") << cet << qint64(1603587599) << true;
    // 23:59:59 UTC plus five and a half hours is 05:29:59 on 2 January, so the date number has to
    // change along with the time.
    QTest::newRow("half-hour zone") << QByteArray("<+0530>-5:30") << qint64(86399) << true;
    QTest::newRow("before 1970") << cet << qint64(-2082844800) << true;
    // The same instant as the summer row, but UTC is asked for: the result must be 0:00:00
    // although the process's zone is two hours ahead.
    QTest::newRow("utc asked in a shifted zone") << cet << qint64(1593561600) << false;
    QTest::newRow("utc before 1970") << cet << qint64(-1) << false;
    QTest::newRow("utc, year 2106") << cet << qint64(4294967295LL) << false;
}

void TestAppDateTime::decimalNumbersOfAnInstant()
{
    // The numbers disc records keep are those of the instant in the
    // process's zone (or UTC), as Qt's own conversion gives them.
    QFETCH(QByteArray, tz);
    QFETCH(qint64, seconds);
    QFETCH(bool, local);
    SetTimeZone(tz.constData());
    QDateTime expected = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    if (local)
        expected = expected.toLocalTime();
    const QDate d = expected.date();
    const QTime t = expected.time();
    uint32_t date = 0, time = 0;
    // The date comes before the time here, the reverse of DecimalDateTimeToDateTime. Both are
    // 32-bit numbers, so the compiler would not notice a swap.
    QVERIFY(UnixTimeToDecimalNumbers(seconds, local, &date, &time));
    // Day 1, month 1, year 2020 gives 1012020. The leading zero of the day is lost, which is why
    // reading back has to cope with short numbers.
    QCOMPARE(date, uint32_t(d.day() * 1000000 + d.month() * 10000 + d.year()));
    QCOMPARE(time, uint32_t(t.hour() * 10000 + t.minute() * 100 + t.second()));
    // Read back as stored.
    FileDateTime dt = Filled();
    DecimalDateTimeToDateTime(&dt, time, date);
    QCOMPARE(Fields(dt), QStringLiteral("%1-%2-%3 %4:%5:%6")
                             .arg(d.year()).arg(d.month()).arg(d.day())
                             .arg(t.hour()).arg(t.minute()).arg(t.second()));

    // A value the C library cannot convert leaves the numbers alone.
    date = time = 7;
    // The largest 64-bit count lies beyond the C library's int year in UTC as well as in local
    // time, so the refusal is expected for both values of local.
    QVERIFY(!UnixTimeToDecimalNumbers(std::numeric_limits<qint64>::max(), local, &date, &time));
    QCOMPARE(date, 7u);
    QCOMPARE(time, 7u);
}

void TestAppDateTime::textStamps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full") << "20200615103000" << "2020-6-15 10:30:0";
    // Absent text gives zeros and not the marks: unlike the refusing converters, this one writes
    // the six fields in any case.
    QTest::newRow("empty") << "" << "0-0-0 0:0:0";
    QTest::newRow("cut short") << "2020061510" << "2020-6-15 10:0:0";
    // Fields are taken by position, so the unreadable month becomes 0 while day and time after it
    // are still found in their places.
    QTest::newRow("letters in the month") << "2020AB15103000" << "2020-0-15 10:30:0";
    QTest::newRow("no range check") << "20209945996199" << "2020-99-45 99:61:99";
    // Only the first 14 characters count; the trailing 99 is ignored.
    QTest::newRow("longer text") << "2020061510300099" << "2020-6-15 10:30:0";
}

void TestAppDateTime::textStamps()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    FileDateTime dt = Filled();
    TextToDateTime(&dt, text);
    QCOMPARE(Fields(dt), expected);
    QCOMPARE(dt.wMilliseconds, kSentinel);
}

void TestAppDateTime::randomAgainstPython_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::newRow("UTC") << QByteArray("UTC0");
    QTest::newRow("central Europe") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3");
    QTest::newRow("US eastern") << QByteArray("EST5EDT,M3.2.0,M11.1.0");
    QTest::newRow("half-hour zone") << QByteArray("<+0530>-5:30");
}

void TestAppDateTime::randomAgainstPython()
{
    AG_REQUIRE_TOOL(QStringLiteral("python3"));
    QFETCH(QByteArray, tz);
    // The zone has to be set before Python starts, because the script's "ul" and "hl" answers use
    // the local time of its own environment.
    SetTimeZone(tz.constData());

    // The seed depends on the zone alone, so a row can be repeated with the same samples while
    // different zones get different ones.
    QRandomGenerator rng(0x5EED + quint32(qHash(tz)));
    QVector<Sample> samples;
    // Seven kinds give 14000 random samples per zone; the loops below add 128 * 12 * 31 = 47616
    // DOS stamps.
    const int perKind = 2000;
    for (int i = 0; i < perKind; ++i) {
        // The remainder is taken unsigned and then shifted by kUnixMin, so the seconds cover both
        // sides of 1970. The outer cast only stores the sign bits for PythonReference and Convert
        // to restore.
        samples.push_back({"ul", quint64(kUnixMin + qint64(rng.generate64() % quint64(kUnixMax - kUnixMin)))});
        samples.push_back({"hl", rng.generate()});
        samples.push_back({"hu", rng.generate()});
        samples.push_back({"uu", rng.generate()});
        samples.push_back({"f64", rng.generate64() % kFileTimeMax});
        samples.push_back({"fp", rng.generate64() % kFileTimeMax});
        // Many random stamps are impossible dates or times. They check that the converter refuses
        // exactly where Python raises an error.
        samples.push_back({"dz", rng.generate()});
    }
    // Each day of the DOS range once, at a random time: every month length
    // and leap rule of 1980-2107.
    for (quint32 year = 0; year < 128; ++year)
        for (quint32 month = 1; month <= 12; ++month)
            for (quint32 day = 1; day <= 31; ++day)
                samples.push_back({"dz", (((year << 9) | (month << 5) | day) << 16) | (rng.generate() & 0xFFFF)});

    const QStringList expected = PythonReference(samples);
    // Must come before the loop, which indexes both lists together. It also stops here when Python
    // failed and the list is empty.
    QCOMPARE(expected.size(), samples.size());
    int mismatches = 0;
    for (int i = 0; i < samples.size(); ++i) {
        const QString got = Convert(samples[i]);
        // The count goes up only when the texts differ, because && skips the increment otherwise.
        // All mismatches are counted, but only the first ten are printed.
        if (got != expected[i] && ++mismatches <= 10)
            qWarning("%s %llu: got %s, expected %s", samples[i].kind.constData(), samples[i].value,
                     qPrintable(got), qPrintable(expected[i]));
    }
    QCOMPARE(mismatches, 0);
}

} // namespace tst_app_datetime

// The tests need no window system, so a main without GUI is enough. The .moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(tst_app_datetime::TestAppDateTime)
#include "tst_app_datetime.moc"
