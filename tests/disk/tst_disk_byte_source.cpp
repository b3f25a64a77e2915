// The byte source of a drive node: every form (memory, a file, a disk node,
// an image-volume node) reads the same bytes at the same window offsets,
// reads are cut at the window's end and an exact read that cannot be served
// fails with the buffer zero-filled; a damaged source says why; concurrent
// readers of one node get the same bytes.
#include "platform/DeviceRegistry.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace tst_disk_byte_source {

namespace {

constexpr uint64_t kWindowStart = 2048 * 512; // the volume's first byte
constexpr uint64_t kWindowBytes = 1000 * 512;

// A source whose every read fails, as a dead disk does.
class FailingSource final : public ByteSource {
public:
    uint64_t Size() const override { return 1 << 20; }
    int64_t ReadAt(uint64_t, void*, size_t) override { return -1; }
    QString Name() const override { return QStringLiteral("failing"); }
};

} // namespace

class TestDiskByteSource : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QByteArray m_data;
    QString m_path;
    DriveNode* m_imageVolume = nullptr;
    DriveNode* m_diskVolume = nullptr;

    // Every form of the same window of m_data.
    std::unique_ptr<ByteSource> Open(const QString& form)
    {
        QString error;
        std::unique_ptr<ByteSource> src;
        if (form == QLatin1String("memory window"))
            src = std::make_unique<ByteWindow>(std::make_shared<MemoryByteSource>(m_data), kWindowStart, kWindowBytes);
        else if (form == QLatin1String("file window"))
            src = std::make_unique<ByteWindow>(std::shared_ptr<ByteSource>(OpenFileByteSource(m_path, &error)),
                                               kWindowStart, kWindowBytes);
        else if (form == QLatin1String("image volume node"))
            src = OpenDriveByteSource(m_imageVolume, &error);
        else if (form == QLatin1String("disk volume node"))
            src = OpenDriveByteSource(m_diskVolume, &error);
        [&] { QVERIFY2(src, qPrintable(error)); }();
        return src;
    }

private slots:
    void initTestCase()
    {
        m_data.resize(2 << 20);
        QRandomGenerator rng(11);
        for (int i = 0; i < m_data.size(); i += 4) {
            const quint32 v = rng.generate();
            memcpy(m_data.data() + i, &v, 4);
        }
        m_path = m_dir.filePath(QStringLiteral("disk.img"));
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_data);
        f.close();
        platform::DeviceRegistry::Instance().MapImageFiles({m_path});
        ResetSectorReaderCache();

        VolumeRecord* v = NewVolumeRecord();
        v->firstSector = kWindowStart / 512;
        v->sectorCount = kWindowBytes / 512;
        v->sectorSizeFactor = 1;
        m_imageVolume = NewDriveNode(DriveNodeKind::ImageVolume, 1, v);
        SetBackingPath(m_imageVolume, m_path);

        VolumeRecord* d = NewVolumeRecord();
        d->firstSector = kWindowStart / 512;
        d->sectorCount = kWindowBytes / 512;
        d->sectorSizeFactor = 1;
        d->driveNumber = 128; // disk 0: the mapped image
        m_diskVolume = NewDriveNode(DriveNodeKind::LostVolume2, 2, d);
    }

    void cleanupTestCase()
    {
        FreeDriveNodes(m_imageVolume);
        FreeDriveNodes(m_diskVolume);
        platform::DeviceRegistry::Instance().MapImageFiles({});
        ResetSectorReaderCache();
    }

    void reads_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* f : {"memory window", "file window", "image volume node", "disk volume node"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

    void reads()
    {
        QFETCH(QString, form);
        auto src = Open(form);
        QVERIFY(src);
        const QByteArray window = m_data.mid(int(kWindowStart), int(kWindowBytes));
        QCOMPARE(src->Size(), kWindowBytes);

        // Inside the window: the volume's bytes, counted from its start.
        QByteArray buf(4096, 'x');
        QVERIFY(src->ReadExact(0, buf.data(), 512));
        QCOMPARE(buf.left(512), window.left(512));
        QVERIFY(src->ReadExact(kWindowBytes - 4096, buf.data(), 4096));
        QCOMPARE(buf, window.right(4096));

        // Across the end: cut by ReadAt; an exact read fails and zero-fills.
        QCOMPARE(src->ReadAt(kWindowBytes - 100, buf.data(), 4096), int64_t(100));
        QCOMPARE(buf.left(100), window.right(100));
        buf.fill('x');
        QVERIFY(!src->ReadExact(kWindowBytes - 100, buf.data(), 4096));
        QCOMPARE(buf, QByteArray(4096, 0));

        // At and past the end, and at offsets that would wrap.
        QCOMPARE(src->ReadAt(kWindowBytes, buf.data(), 512), int64_t(0));
        buf.fill('x');
        QVERIFY(!src->ReadExact(UINT64_MAX - 10, buf.data(), 512));
        QCOMPARE(buf.left(512), QByteArray(512, 0));

        // A read that fills with zeros past the end says how much was read.
        buf.fill('x');
        QCOMPARE(src->ReadZeroFilled(kWindowBytes - 512, buf.data(), 1024), size_t(512));
        QCOMPARE(buf.left(512), window.right(512));
        QCOMPARE(buf.mid(512, 512), QByteArray(512, 0));
    }

    // A failing source: the exact read fails with zeros, never stale bytes.
    void failedReadsZeroFill()
    {
        ByteWindow w(std::make_shared<FailingSource>(), 512, 4096);
        QByteArray buf(1024, 'x');
        QCOMPARE(w.ReadAt(0, buf.data(), 1024), int64_t(-1));
        QVERIFY(!w.ReadExact(0, buf.data(), 1024));
        QCOMPARE(buf, QByteArray(1024, 0));
    }

    // What cannot be opened says why and gives no source.
    void openFailures_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("volume past the end") << QStringLiteral("past end");
        QTest::newRow("node without a record") << QStringLiteral("no record");
    }

    void openFailures()
    {
        QFETCH(QString, what);
        QString error;
        std::unique_ptr<ByteSource> src;
        if (what == QLatin1String("missing")) {
            src = OpenFileByteSource(m_dir.filePath(QStringLiteral("nothing.img")), &error);
        } else if (what == QLatin1String("past end")) {
            DriveSourceWindow w;
            w.imagePath = m_path;
            w.start = uint64_t(m_data.size()) + 512;
            src = OpenDriveByteSource(w, &error);
        } else {
            DriveNode* n = NewDriveNode(DriveNodeKind::ImageVolume, 3, nullptr);
            src = OpenDriveByteSource(n, &error);
            FreeDriveNodes(n);
        }
        QVERIFY(!src);
        QVERIFY(!error.isEmpty());
    }

    // Several threads read one node's source (one cached container) at once.
    void concurrentReaders()
    {
        auto src = Open(QStringLiteral("image volume node"));
        QVERIFY(src);
        const QByteArray window = m_data.mid(int(kWindowStart), int(kWindowBytes));
        std::atomic<int> mismatches{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                QByteArray buf(8192, 0);
                for (int i = 0; i < 200; ++i) {
                    const uint64_t at = uint64_t((t * 997 + i * 31) % 900) * 512;
                    if (!src->ReadExact(at, buf.data(), 8192) || buf != window.mid(int(at), 8192))
                        ++mismatches;
                }
            });
        }
        for (auto& th : threads)
            th.join();
        QCOMPARE(mismatches.load(), 0);
    }
};

} // namespace tst_disk_byte_source

QTEST_GUILESS_MAIN(tst_disk_byte_source::TestDiskByteSource)
#include "tst_disk_byte_source.moc"
