// The byte source of a drive node: every form (memory, a file, a disk node,
// an image-volume node) reads the same bytes at the same window offsets,
// reads are cut at the window's end and an exact read that cannot be served
// fails with the buffer zero-filled; a damaged source says why; concurrent
// readers of one node get the same bytes, side by side where the container
// reads with pread, one at a time where it keeps state of its own.
#include "platform/DeviceRegistry.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/SourceContainer.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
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

// A container (of files named *.side-by-side or *.one-by-one) that watches
// how many reads are inside it at once. One that says it may be read from
// several threads holds its reads until a second one is inside too (the
// first waits a long while at most, so that a sector reader that
// serialises it fails the test instead of hanging it); the other keeps a position of its own
// between the two steps of a read, as a container with state does, and
// notes a read that comes in while another is inside.
class WatchedContainer final : public SourceContainer {
public:
    explicit WatchedContainer(bool parallel) : m_parallel(parallel) {}
    uint64_t Size() const override { return 1 << 20; }
    QString FormatName() const override { return QStringLiteral("watched"); }
    bool ReadsFromSeveralThreads() const override { return m_parallel; }
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (offset >= Size())
            return 0;
        len = size_t(std::min<uint64_t>(len, Size() - offset));
        {
            std::unique_lock<std::mutex> lock(s_mutex);
            if (++s_inside > 1)
                s_overlapped = true;
            s_most = std::max(s_most, s_inside);
            s_changed.notify_all();
            // Once: a sector reader that lets no second read in is seen
            // by the first read alone.
            if (m_parallel && !s_gaveUp
                && !s_changed.wait_for(lock, std::chrono::seconds(10), [] { return s_most > 1; }))
                s_gaveUp = true;
        }
        uint64_t own = 0;
        uint64_t& position = m_parallel ? own : m_position;
        position = offset;
        for (int i = 0; i < 200; ++i)
            std::this_thread::yield();
        auto* out = static_cast<uint8_t*>(buffer);
        for (size_t i = 0; i < len; ++i)
            out[i] = uint8_t((position + i) * 7 + 3);
        std::lock_guard<std::mutex> lock(s_mutex);
        --s_inside;
        return int64_t(len);
    }

    static std::unique_ptr<SourceContainer> Open(const QString& path, bool* recognised, QString*)
    {
        const bool parallel = path.endsWith(QLatin1String(".side-by-side"));
        *recognised = parallel || path.endsWith(QLatin1String(".one-by-one"));
        if (!*recognised)
            return nullptr;
        return std::make_unique<WatchedContainer>(parallel);
    }
    static void Clear()
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        s_inside = s_most = 0;
        s_overlapped = s_gaveUp = false;
    }

    static std::mutex s_mutex;
    static std::condition_variable s_changed;
    static int s_inside;
    static int s_most;
    static bool s_overlapped;
    static bool s_gaveUp;

private:
    const bool m_parallel;
    uint64_t m_position = 0;
};
std::mutex WatchedContainer::s_mutex;
std::condition_variable WatchedContainer::s_changed;
int WatchedContainer::s_inside = 0;
int WatchedContainer::s_most = 0;
bool WatchedContainer::s_overlapped = false;
bool WatchedContainer::s_gaveUp = false;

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

    // The shared open source of an image reads side by side only through a
    // container that may be read from several threads (raw images and
    // devices, read with pread); any other is read one request at a time,
    // so that its own state is never shared by two reads. Both give every
    // reader its own bytes.
    void containerReadsSideBySideOnlyWhenItMay_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("container read with pread") << "side-by-side" << true;
        QTest::newRow("container with state of its own") << "one-by-one" << false;
    }
    void containerReadsSideBySideOnlyWhenItMay()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, sideBySide);
        RegisterSourceContainerOpener(&WatchedContainer::Open);
        WatchedContainer::Clear();
        QString error;
        const QString path = m_dir.filePath(QStringLiteral("image.") + suffix);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        std::shared_ptr<ByteSource> src = SharedFileSource(path, &error);
        QVERIFY2(src, qPrintable(error));
        QVERIFY(src->ReadsFromSeveralThreads());
        std::atomic<int> mismatches{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                std::vector<uint8_t> buf(4096);
                for (int i = 0; i < 50; ++i) {
                    const uint64_t at = uint64_t((t * 131 + i * 17) % 200) * 4096 + uint64_t(t);
                    if (!src->ReadExact(at, buf.data(), buf.size())) {
                        ++mismatches;
                        continue;
                    }
                    for (size_t k = 0; k < buf.size(); ++k)
                        if (buf[k] != uint8_t((at + k) * 7 + 3)) {
                            ++mismatches;
                            break;
                        }
                }
            });
        }
        for (auto& th : threads)
            th.join();
        QCOMPARE(mismatches.load(), 0);
        std::lock_guard<std::mutex> lock(WatchedContainer::s_mutex);
        QCOMPARE(WatchedContainer::s_most > 1, sideBySide);
        QCOMPARE(WatchedContainer::s_overlapped, sideBySide);
    }
};

} // namespace tst_disk_byte_source

QTEST_GUILESS_MAIN(tst_disk_byte_source::TestDiskByteSource)
#include "tst_disk_byte_source.moc"
