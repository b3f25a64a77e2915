// Size texts: units of 1024, at most two decimals, cut rather than rounded.
#include "recovery/app/GlobalApp.h"

#include <QtTest>

#include <limits>

namespace tst_app_sizetext {

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once for
// each row. Nothing is set up on gApp first, so the formatters are checked with their arguments as
// the only input the tests supply.
class TestAppSizeText : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void largeSizeSignedAndExtreme_data();
    void largeSizeSignedAndExtreme();
    void hugeCountsKeepTheirMagnitude();
    void totalFilesText();
};

void TestAppSizeText::sizes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("largeSize");
    QTest::newRow("0") << quint64(0) << "0 KB" << "0 KB";
    // 1/1024 is 0.00097, which is cut to "0.00" and keeps its zeros; only an exact zero gives the
    // short "0 KB".
    QTest::newRow("1") << quint64(1) << "0.00 KB" << "0.00 KB";
    QTest::newRow("1023: cut, not rounded") << quint64(1023) << "0.99 KB" << "0.99 KB";
    QTest::newRow("1536") << quint64(1536) << "1.5 KB" << "1.5 KB";
    QTest::newRow("1048575") << quint64(1048575) << "1023.99 KB" << "1023.99 KB";
    QTest::newRow("1048576") << quint64(1048576) << "1 MB" << "1 MB";
    // 1073741823/1048576 is 1023.999999, which becomes 1024 at 8 significant digits before the cut
    // to two decimals. The row for 1048575 gives 1023.9990 at 8 digits, so its nines survive.
    QTest::newRow("1073741823: 8 digits round first") << quint64(1073741823) << "1024 MB" << "1024 MB";
    QTest::newRow("1610612736") << quint64(1610612736) << "1.5 GB" << "1.5 GB";
    QTest::newRow("1 TiB") << quint64(1099511627776) << "1024 GB" << "1 TB";
    QTest::newRow("1.5 TiB") << quint64(1649267441664) << "1536 GB" << "1.5 TB";
    QTest::newRow("1.25 TiB") << quint64(1374389534720) << "1280 GB" << "1.25 TB";
    QTest::newRow("1.999 MiB") << quint64(2096103) << "1.99 MB" << "1.99 MB";
    // The unit follows from the byte count and not from the rounded figure: one byte short of a
    // TiB stays in GB although it prints as 1024.
    QTest::newRow("just under 1 TiB") << quint64(1099511627775) << "1024 GB" << "1024 GB";
}

void TestAppSizeText::sizes()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, size);
    QFETCH(QString, largeSize);
    QCOMPARE(gApp.FormatSize(bytes), size);
    // The cast loses nothing, as every row is far below 2^63.
    QCOMPARE(gApp.FormatLargeSize(qint64(bytes)), largeSize);
}

void TestAppSizeText::largeSizeSignedAndExtreme_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("expected");
    // The sign stays even when the cut leaves only zeros.
    QTest::newRow("-1") << qint64(-1) << "-0.00 KB";
    QTest::newRow("-1536") << qint64(-1536) << "-1.5 KB";
    QTest::newRow("-1.5 GiB") << qint64(-1610612736) << "-1.5 GB";
    QTest::newRow("-1 TiB") << qint64(-1099511627776) << "-1 TB";
    QTest::newRow("max") << std::numeric_limits<qint64>::max() << "8388608 TB";
    // -2^63 has no positive counterpart in qint64, so a plain negation would overflow. The
    // magnitude is 2^63/2^40 = 8388608.
    QTest::newRow("min") << std::numeric_limits<qint64>::min() << "-8388608 TB";
}

void TestAppSizeText::largeSizeSignedAndExtreme()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, expected);
    QCOMPARE(gApp.FormatLargeSize(bytes), expected);
}

void TestAppSizeText::hugeCountsKeepTheirMagnitude()
{
    // Counts whose GB figure needs an exponent (a damaged size field) keep
    // the exponent, and counts of 2^63 and more stay positive.
    QCOMPARE(gApp.FormatSize(std::numeric_limits<quint64>::max()), QStringLiteral("1.71e+10 GB"));
    // 2^63/2^30 is 8589934592, ten digits, so the figure turns to 8.5899346e+09 and its mantissa
    // is cut to 8.58.
    QCOMPARE(gApp.FormatSize(quint64(1) << 63), QStringLiteral("8.58e+09 GB"));
    QCOMPARE(gApp.FormatSize(quint64(100000000) << 30), QStringLiteral("1e+08 GB"));
    // Eight digits are the most that print without an exponent; the line above has nine.
    QCOMPARE(gApp.FormatSize(quint64(99999999) << 30), QStringLiteral("99999999 GB"));
}

// The arguments are bytes, files, folders. The file count 4294967295 would read as -1 if it passed
// through a signed 32-bit type.
void TestAppSizeText::totalFilesText()
{
    QCOMPARE(gApp.FormatTotalFilesText(1610612736, 120, 15),
             QStringLiteral("Total 1.5 GB in 120 Files in 15 Folders"));
    QCOMPARE(gApp.FormatTotalFilesText(0, 0, 0), QStringLiteral("Total 0 KB in 0 Files in 0 Folders"));
    // No TB step in the summary.
    QCOMPARE(gApp.FormatTotalFilesText(1649267441664, 4294967295u, 1),
             QStringLiteral("Total 1536 GB in 4294967295 Files in 1 Folders"));
}

} // namespace tst_app_sizetext

QTEST_GUILESS_MAIN(tst_app_sizetext::TestAppSizeText)
#include "tst_app_sizetext.moc"
