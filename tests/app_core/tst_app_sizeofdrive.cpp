// The size text of the Resume Recovery page (also the hash logs' and the
// report's): units by whole multiples, the figure cut two digits behind the
// point, and the blank of "%1 " kept when the cut leaves it standing.
#include "recovery/app/SizeOfDrive.h"

#include <QtTest>

#include <limits>

namespace tst_app_sizeofdrive {

class TestAppSizeOfDrive : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
};

void TestAppSizeOfDrive::sizes_data()
{
    QTest::addColumn<qlonglong>("bytes");
    QTest::addColumn<QString>("text");
    const qlonglong kib = 1024, mib = kib << 10, gib = mib << 10, tib = gib << 10;
    QTest::newRow("0: two blanks") << 0ll << "0  KB";
    QTest::newRow("1") << 1ll << "0.00 KB";
    QTest::newRow("512: the cut keeps the blank") << 512ll << "0.5  KB";
    QTest::newRow("1023: cut, not rounded") << 1023ll << "0.99 KB";
    QTest::newRow("1 KiB") << kib << "1  KB";
    QTest::newRow("just under 1 MiB") << mib - 1 << "1023.99 KB";
    QTest::newRow("5 MiB") << 5 * mib << "5  MB";
    QTest::newRow("123456789") << 123456789ll << "117.73 MB";
    QTest::newRow("1.3e9") << 1300000000ll << "1.21 GB";
    QTest::newRow("1.5 GiB") << gib + gib / 2 << "1.5  GB";
    QTest::newRow("3 GiB") << 3 * gib << "3  GB";
    QTest::newRow("just under 1 TiB: eight digits round the figure") << tib - 1 << "1024  GB";
    QTest::newRow("1 TiB") << tib << "1  TB";
    QTest::newRow("1.25 TiB") << tib + tib / 4 << "1.25 TB";
    QTest::newRow("largest count") << std::numeric_limits<qlonglong>::max() << "8388608  TB";
    QTest::newRow("negative") << -1536ll << "-1.5  KB";
}

void TestAppSizeOfDrive::sizes()
{
    QFETCH(qlonglong, bytes);
    QFETCH(QString, text);
    QCOMPARE(SizeOfDrive(bytes), text);
}

} // namespace tst_app_sizeofdrive

QTEST_GUILESS_MAIN(tst_app_sizeofdrive::TestAppSizeOfDrive)
#include "tst_app_sizeofdrive.moc"
