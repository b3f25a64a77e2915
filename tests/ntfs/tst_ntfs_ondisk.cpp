#include <QtTest>
class TestNtfsOnDisk : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(TestNtfsOnDisk)
#include "tst_ntfs_ondisk.moc"
