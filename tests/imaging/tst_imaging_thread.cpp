// The imaging thread over a disk held in memory: the copied bytes, the
// tail's count, progress, unreadable sectors in both modes, a stop, a full
// destination and a file that cannot be made.
#include "platform/BlockIo.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/imaging/CreateImageThread.h"
#include "recovery/imaging/DiskImageFile.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cstring>
#include <set>

namespace tst_imaging_thread {

namespace {

// A disk of patterned sectors; reads that touch a bad sector fail.
struct MemoryDisk {
    QByteArray bytes;
    std::set<uint64_t> bad; // in the disk's sectors
    uint32_t sectorBytes = 512;
    std::atomic<int> reads{0};
    int stopAtRead = -1;

    MemoryDisk(uint64_t sectors, uint32_t sectorSize) : sectorBytes(sectorSize)
    {
        bytes.resize(int(sectors * sectorSize));
        for (int i = 0; i < bytes.size(); ++i) bytes[i] = char((i * 7 + i / 511) & 0xFF);
    }
    int Read(uint32_t unit, int64_t block, void* buffer, uint32_t n)
    {
        const int r = ++reads;
        if (stopAtRead >= 0 && r >= stopAtRead) gApp.bStopScan = 1;
        const uint64_t s = uint64_t(unit) * 512;
        if (s != sectorBytes) return 0;
        const uint64_t off = uint64_t(block) * s;
        if (off + n > uint64_t(bytes.size())) return 0;
        for (uint64_t k = uint64_t(block); k < uint64_t(block) + n / s; ++k)
            if (bad.count(k)) return 0;
        std::memcpy(buffer, bytes.constData() + off, n);
        return 1;
    }
};

struct Source {
    DriveNode node{};
    DiskRecord disk{};
    DiskIdentity identity{};
    explicit Source(uint32_t unit, uint64_t sectors)
    {
        node.kind = uint8_t(DriveNodeKind::FixedDisk);
        node.record = &disk;
        disk.driveNumber = 128;
        disk.sectorSizeFactor = unit;
        disk.sectorCount = sectors;
        disk.identity = &identity;
        std::strcpy(identity.model, "Test Disk");
    }
};

void Attach(QCreateImageThread& t, MemoryDisk& d)
{
    t.SetSectorReaderForTests([&d](uint32_t unit, uint8_t, int64_t block, void* buffer, uint32_t n) {
        return d.Read(unit, block, buffer, n);
    });
}

bool RunJob(QCreateImageThread& t, const QString& path, const DriveNode* source, uint64_t first, uint64_t end)
{
    t.SetImageRange(QString::number(first), QString::number(end));
    t.StartCreateImage(path, source);
    return t.wait(120000);
}

} // namespace

class TestImagingThread : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.nProductCode = 32;
        gApp.bStopScan = 0;
        platform::WritableFile::SetWriteLimitForTests(-1);
    }

    // The sector data is the range, the tail counts it, the progress
    // gauge ends at its maximum; the number of reads follows the chunking.
    void copiesTheRange_data()
    {
        QTest::addColumn<uint>("unit");
        QTest::addColumn<qulonglong>("diskSectors");
        QTest::addColumn<qulonglong>("first");
        QTest::addColumn<qulonglong>("end");
        QTest::addColumn<int>("reads");
        QTest::newRow("end not above first") << 1u << 100ull << 50ull << 50ull << 0;
        QTest::newRow("fewer than a chunk: one read") << 1u << 4000ull << 10ull << 110ull << 1;
        QTest::newRow("1025 sectors: one final chunk") << 1u << 2000ull << 0ull << 1025ull << 1;
        // 8000 / 1024 = 7 sectors a step (8000 is a multiple of the unit):
        // steps of one 7-sector chunk until fewer than 1024 remain.
        QTest::newRow("4 KiB sectors, 8000 of them") << 8u << 8000ull << 0ull << 8000ull << 1 + (8000 - 1023 + 6) / 7;
        QTest::newRow("several chunks of 512-byte sectors") << 1u << 30000ull << 3ull << 29003ull << -1;
    }
    void copiesTheRange()
    {
        QFETCH(uint, unit);
        QFETCH(qulonglong, diskSectors);
        QFETCH(qulonglong, first);
        QFETCH(qulonglong, end);
        QFETCH(int, reads);
        MemoryDisk disk(diskSectors, unit * 512);
        Source src(unit, diskSectors);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("disk.img"));
        QCreateImageThread t;
        Attach(t, disk);
        t.SetSkipBadSectors(0);
        QSignalSpy success(&t, &QCreateImageThread::OnCreateImageSuccess);
        QSignalSpy progress(&t, &QCreateImageThread::CreateImageProgressValue);
        QVERIFY(RunJob(t, path, &src.node, first, end));
        QCOMPARE(success.count(), 1);
        const auto job = t.LastJob();
        QCOMPARE(int(job.end), int(QCreateImageThread::End::Success));
        const uint64_t total = end > first ? end - first : 0;
        QCOMPARE(job.sectorsDone, total);
        const QByteArray file = AgTest::ReadAll(path);
        const int data = int(total * unit * 512);
        QCOMPARE(file.size(), data + int(diskimage::kDiskBlocksBytes + diskimage::kTailBytes));
        QVERIFY(file.left(data) == disk.bytes.mid(int(first * unit * 512), data));
        const auto accepted = diskimage::AcceptImageFile(path, 32);
        QVERIFY(accepted.Ok());
        QCOMPARE(accepted.Value().tail.sectorCount, total);
        QCOMPARE(accepted.Value().tail.sectorSize, unit * 512);
        QCOMPARE(accepted.Value().DataBytes(), uint64_t(data));
        if (reads >= 0) QCOMPARE(disk.reads.load(), reads);
        QVERIFY(progress.count() >= 2);
        QCOMPARE(progress.first().at(0).toUInt(), 0u);
        QCOMPARE(progress.last().at(0).toUInt(), 1023u);
        for (const auto& p : progress) QVERIFY(p.at(0).toUInt() <= 1024u);
    }

    // An unreadable sector: retried one by one and only that sector is
    // zero; with skipping the whole chunk is zero. Both count what is zero.
    // In a job of many chunks the sector's chunk was read ahead while the
    // one before it was written: the same holds.
    void unreadableSectors_data()
    {
        QTest::addColumn<qulonglong>("sectors");
        QTest::addColumn<qulonglong>("badSector");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<qulonglong>("zeroFrom");
        QTest::addColumn<qulonglong>("zeroCount");
        QTest::addColumn<int>("signalCount");
        QTest::newRow("retry sector by sector") << 300ull << 57ull << false << 57ull << 1ull << 1;
        QTest::newRow("skip the chunk") << 300ull << 57ull << true << 0ull << 300ull << 0;
        // 20000 / 1024 + 1 = 20 sectors a step, one chunk a step.
        QTest::newRow("retry, in a chunk read ahead") << 20000ull << 5007ull << false << 5007ull << 1ull << 1;
        QTest::newRow("skip, in a chunk read ahead") << 20000ull << 5007ull << true << 5000ull << 20ull << 0;
    }
    void unreadableSectors()
    {
        QFETCH(qulonglong, sectors);
        QFETCH(qulonglong, badSector);
        QFETCH(bool, skip);
        QFETCH(qulonglong, zeroFrom);
        QFETCH(qulonglong, zeroCount);
        QFETCH(int, signalCount);
        MemoryDisk disk(sectors, 512);
        disk.bad = {badSector};
        Source src(1, sectors);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.img"));
        QCreateImageThread t;
        Attach(t, disk);
        t.SetSkipBadSectors(skip ? 1 : 0);
        QSignalSpy bad(&t, &QCreateImageThread::BadSectorValue);
        QSignalSpy badProgress(&t, &QCreateImageThread::CreateBadImageProgressValue);
        QVERIFY(RunJob(t, path, &src.node, 0, sectors));
        const auto job = t.LastJob();
        QCOMPARE(int(job.end), int(QCreateImageThread::End::Success));
        QCOMPARE(job.sectorsDone, uint64_t(sectors));
        QCOMPARE(job.badSectors, uint64_t(zeroCount));
        QCOMPARE(bad.count(), signalCount);
        QCOMPARE(badProgress.count(), signalCount);
        const QByteArray file = AgTest::ReadAll(path);
        for (uint64_t s = 0; s < sectors; ++s) {
            const QByteArray got = file.mid(int(s * 512), 512);
            const bool zero = s >= zeroFrom && s < zeroFrom + zeroCount;
            QVERIFY2(zero ? got == QByteArray(512, '\0') : got == disk.bytes.mid(int(s * 512), 512),
                     qPrintable(QStringLiteral("sector %1").arg(s)));
        }
    }

    // Stop during a job: the chunk in hand is written, the image is a
    // shorter one that is accepted; the next job counts from 0 again.
    void stopLeavesAShorterImage()
    {
        MemoryDisk disk(20000, 512);
        disk.stopAtRead = 10;
        Source src(1, 20000);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stopped.img"));
        QCreateImageThread t;
        Attach(t, disk);
        t.SetSkipBadSectors(0);
        QSignalSpy aborted(&t, &QCreateImageThread::OnCreateImageAbort);
        QSignalSpy success(&t, &QCreateImageThread::OnCreateImageSuccess);
        QVERIFY(RunJob(t, path, &src.node, 0, 20000));
        QCOMPARE(aborted.count(), 1);
        QCOMPARE(success.count(), 0);
        // 20000 / 1024 + 1 = 20 sectors a step, one chunk a step.
        QCOMPARE(t.LastJob().sectorsDone, uint64_t(10 * 20));
        QCOMPARE(gApp.bStopScan.load(), uint8_t(0));
        auto accepted = diskimage::AcceptImageFile(path, 32);
        QVERIFY(accepted.Ok());
        QCOMPARE(accepted.Value().tail.sectorCount, uint64_t(200));
        QCOMPARE(accepted.Value().DataBytes(), uint64_t(200 * 512));

        disk.stopAtRead = -1;
        const QString second = dir.filePath(QStringLiteral("second.img"));
        QVERIFY(RunJob(t, second, &src.node, 0, 50));
        QCOMPARE(int(t.LastJob().end), int(QCreateImageThread::End::Success));
        accepted = diskimage::AcceptImageFile(second, 32);
        QVERIFY(accepted.Ok());
        QCOMPARE(accepted.Value().tail.sectorCount, uint64_t(50));
    }

    // A destination that fills up: the job fails (never success), says the
    // disk is full, and leaves only whole chunks; a file that cannot be made
    // fails with its reason. The chunk read ahead while the write failed is
    // not part of the job: its unreadable sector is not counted or told.
    void failedWritesFail()
    {
        MemoryDisk disk(20000, 512);
        disk.bad = {5025};
        Source src(1, 20000);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("full.img"));
        QCreateImageThread t;
        Attach(t, disk);
        t.SetSkipBadSectors(0);
        QSignalSpy success(&t, &QCreateImageThread::OnCreateImageSuccess);
        QSignalSpy failed(&t, &QCreateImageThread::OnCreateImageFailed);
        QSignalSpy full(&t, &QCreateImageThread::DiskSpaceFullWarning);
        QSignalSpy bad(&t, &QCreateImageThread::BadSectorValue);
        platform::WritableFile::SetWriteLimitForTests(5000 * 512 + 100);
        QVERIFY(RunJob(t, path, &src.node, 0, 20000));
        platform::WritableFile::SetWriteLimitForTests(-1);
        QCOMPARE(success.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(full.count(), 1);
        const auto job = t.LastJob();
        QCOMPARE(int(job.end), int(QCreateImageThread::End::Failed));
        QVERIFY(job.diskFull);
        QCOMPARE(job.sectorsDone, uint64_t(5000 / 20 * 20));
        QCOMPARE(job.badSectors, uint64_t(0));
        QCOMPARE(bad.count(), 0);
        const QByteArray file = AgTest::ReadAll(path);
        QCOMPARE(uint64_t(file.size()), job.sectorsDone * 512);
        QVERIFY(file == disk.bytes.left(file.size()));

        QSignalSpy failed2(&t, &QCreateImageThread::OnCreateImageFailed);
        QVERIFY(RunJob(t, dir.filePath(QStringLiteral("missing/x.img")), &src.node, 0, 100));
        QCOMPARE(failed2.count(), 1);
        QVERIFY(!t.LastJob().failure.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/x.img"))));
    }
};

} // namespace tst_imaging_thread

QTEST_GUILESS_MAIN(tst_imaging_thread::TestImagingThread)
#include "tst_imaging_thread.moc"
