// The read-ahead window the ext and HFS+ readers take inode tables and file
// data from (recovery/fs/shared/SourceReadWindow.h): what it serves is the
// source's bytes, never bytes it could not read nor bytes outside the range
// the caller allows, and one user holds it at a time.
#include "recovery/fs/shared/SourceReadWindow.h"
#include "tests/support/FakeSources.h"

#include <QtTest>
#include <cstring>

namespace tst_source_read_window {

namespace {

std::vector<uint8_t> Pattern(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t((i * 131 + i / 251) & 0xFF);
    return v;
}

} // namespace

class TestSourceReadWindow : public QObject {
    Q_OBJECT
private slots:
    // Pieces asked for at various places: served as the source has them,
    // or not at all when they leave [floor, limit), run past the source's
    // end or are larger than a block.
    void piecesWithinBounds_data()
    {
        QTest::addColumn<quint64>("at");
        QTest::addColumn<quint64>("len");
        QTest::addColumn<quint64>("floor");
        QTest::addColumn<quint64>("limit");
        QTest::addColumn<bool>("served");
        QTest::newRow("inside") << quint64(5000) << quint64(300) << quint64(0) << quint64(200000) << true;
        QTest::newRow("ends at the limit") << quint64(199700) << quint64(300) << quint64(0) << quint64(200000) << true;
        QTest::newRow("past the limit") << quint64(199800) << quint64(300) << quint64(0) << quint64(200000) << false;
        QTest::newRow("below the floor") << quint64(4000) << quint64(300) << quint64(4096) << quint64(200000) << false;
        QTest::newRow("past the source's end") << quint64(299900) << quint64(300) << quint64(0) << quint64(400000) << false;
        QTest::newRow("across a block's end") << quint64(65000) << quint64(1000) << quint64(0) << quint64(300000) << true;
        QTest::newRow("larger than a block") << quint64(0) << quint64(65537) << quint64(0) << quint64(300000) << false;
        QTest::newRow("as large as a block") << quint64(1000) << quint64(65536) << quint64(1000) << quint64(300000) << true;
    }
    void piecesWithinBounds()
    {
        QFETCH(quint64, at);
        QFETCH(quint64, len);
        QFETCH(quint64, floor);
        QFETCH(quint64, limit);
        QFETCH(bool, served);
        const std::vector<uint8_t> bytes = Pattern(300000);
        MemoryByteSource source(bytes);
        SourceReadWindow window(65536, 4);
        SourceReadWindow::Lease lease(window);
        QVERIFY(lease);
        const uint8_t* p = lease.At(&source, at, size_t(len), floor, limit);
        QCOMPARE(p != nullptr, served);
        if (p)
            QVERIFY(std::memcmp(p, bytes.data() + at, size_t(len)) == 0);
    }

    // A source with bad sectors, read in pieces of several sizes forwards
    // and backwards: every piece served holds the source's bytes and none
    // touches a bad range (the caller reads those itself and meets the
    // error); the pieces away from the bad ranges are served.
    void badRangesAreNeverServed()
    {
        const std::vector<uint8_t> bytes = Pattern(1 << 20);
        AgTest::BadRangeSource source(bytes, 100000, 100512);
        source.AddBadRange(700000, 720000);
        constexpr uint64_t kBlock = 8192;
        for (size_t piece : {100, 4096, 5000, 8192}) {
            SourceReadWindow window(kBlock, 8);
            SourceReadWindow::Lease lease(window);
            size_t servedAway = 0, away = 0;
            for (int backwards = 0; backwards < 2; ++backwards) {
                for (size_t i = 0; i + piece <= bytes.size(); i += piece) {
                    const uint64_t at = backwards ? bytes.size() - piece - i : i;
                    const uint8_t* p = lease.At(&source, at, piece, 0, bytes.size());
                    const bool touchesBad = (at < 100512 && at + piece > 100000) || (at < 720000 && at + piece > 700000);
                    if (p) {
                        QVERIFY2(!touchesBad, qPrintable(QStringLiteral("piece %1 at %2").arg(piece).arg(at)));
                        QVERIFY(std::memcmp(p, bytes.data() + at, piece) == 0);
                    }
                    // Far from the bad ranges a block read cannot reach them.
                    const bool far = (at + piece + kBlock < 100000 || at > 100512 + kBlock)
                                     && (at + piece + kBlock < 700000 || at > 720000 + kBlock);
                    if (far) {
                        ++away;
                        servedAway += p != nullptr;
                    }
                }
            }
            QVERIFY(away > 0);
            QCOMPARE(servedAway, away);
        }
    }

    // One user at a time: a second lease taken while the first is held
    // (another thread, or a consumer reading again from inside a read) is
    // empty and serves nothing; once the first ends the window serves again.
    void oneLeaseAtATime()
    {
        const std::vector<uint8_t> bytes = Pattern(65536);
        MemoryByteSource source(bytes);
        SourceReadWindow window(4096, 2);
        {
            SourceReadWindow::Lease first(window);
            QVERIFY(first);
            const uint8_t* p = first.At(&source, 10, 20, 0, bytes.size());
            QVERIFY(p);
            SourceReadWindow::Lease second(window);
            QVERIFY(!second);
            QVERIFY(!second.At(&source, 10, 20, 0, bytes.size()));
            QVERIFY(std::memcmp(p, bytes.data() + 10, 20) == 0);
        }
        SourceReadWindow::Lease again(window);
        QVERIFY(again);
        QVERIFY(again.At(&source, 30, 20, 0, bytes.size()));
    }

    // Pieces near one another share block reads, in order or not (the
    // files of a hashed directory come in hash order, their data in the
    // order written): one read a block while the blocks held cover them.
    void nearbyPiecesShareReads_data()
    {
        QTest::addColumn<int>("step"); // pieces taken in the order i x step (mod count)
        QTest::newRow("in order") << 1;
        QTest::newRow("scattered") << 37;
    }
    void nearbyPiecesShareReads()
    {
        QFETCH(int, step);
        const std::vector<uint8_t> bytes = Pattern(1 << 20);
        MemoryByteSource inner(bytes);
        AgTest::CountingSource source(inner);
        SourceReadWindow window(64 * 1024, 16);
        SourceReadWindow::Lease lease(window);
        const size_t count = bytes.size() / 4096;
        for (size_t i = 0; i < count; ++i) {
            const size_t at = (i * size_t(step) % count) * 4096;
            const uint8_t* p = lease.At(&source, at, 4096, 0, bytes.size());
            QVERIFY(p);
            QVERIFY(std::memcmp(p, bytes.data() + at, 4096) == 0);
        }
        QCOMPARE(source.reads, uint64_t(16));
    }

    // Pieces that cross the blocks' ends (files whose sizes do not divide
    // the block), in order or scattered over half of what the window holds
    // (the files of a directory in hash order): each byte of the source is
    // read about once, not a block again for every piece across an end.
    void crossingPiecesAreReadOnce_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("in order") << 1;
        QTest::newRow("scattered") << 37;
    }
    void crossingPiecesAreReadOnce()
    {
        QFETCH(int, step);
        const std::vector<uint8_t> bytes = Pattern(1 << 19);
        MemoryByteSource inner(bytes);
        AgTest::CountingSource source(inner);
        SourceReadWindow window(64 * 1024, 16);
        SourceReadWindow::Lease lease(window);
        constexpr size_t kPiece = 6000;
        const size_t count = bytes.size() / kPiece;
        for (size_t i = 0; i < count; ++i) {
            const size_t at = (i * size_t(step) % count) * kPiece;
            const uint8_t* p = lease.At(&source, at, kPiece, 0, bytes.size());
            QVERIFY(p);
            QVERIFY(std::memcmp(p, bytes.data() + at, kPiece) == 0);
        }
        QVERIFY2(source.bytes <= bytes.size() + bytes.size() / 10,
                 qPrintable(QStringLiteral("%1 bytes read for %2").arg(source.bytes).arg(bytes.size())));
    }
};

} // namespace tst_source_read_window

QTEST_GUILESS_MAIN(tst_source_read_window::TestSourceReadWindow)
#include "tst_source_read_window.moc"
