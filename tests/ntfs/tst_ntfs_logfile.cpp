// The journal reader on journals written here: record pages with fix-ups,
// mapping-pairs and size records of deleted files, records that run on into
// the next page, images of another file in the same journal, and garbage.
#include "NtfsJournalWriter.h"
#include "recovery/fs/ntfs/NtfsLogFile.h"
#include "platform/Endian.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cstring>

using namespace ntfs;
using ntfstest::JournalWriter;
using ntfstest::Rec;

namespace {

constexpr uint32_t kCluster = 4096;

LogCandidate Candidate(uint32_t record)
{
    LogCandidate c;
    c.record = record;
    c.mftVcn = record / 4;
    c.recordLcn = 1000 + record / 4;
    c.clusterIndex = uint16_t((record % 4) * 2);
    c.dataOffset = 0x98;
    c.runListOffset = 0x40;
    return c;
}

std::vector<uint8_t> Sizes(uint64_t allocated, uint64_t size)
{
    std::vector<uint8_t> b(24, 0);
    platform::StoreLE64(b.data(), allocated);
    platform::StoreLE64(b.data() + 8, size);
    platform::StoreLE64(b.data() + 16, size);
    return b;
}

// Run list of one run: count clusters at lcn (lcn below 128: one signed byte).
std::vector<uint8_t> OneRun(uint8_t count, uint8_t lcn) { return {0x11, count, lcn, 0x00}; }

} // namespace

class TestNtfsLogFile : public QObject {
    Q_OBJECT
private slots:
    void rebuildsRunsAndSize_data()
    {
        QTest::addColumn<QString>("kase");
        QTest::addColumn<qulonglong>("lcn");
        QTest::addColumn<qulonglong>("clusters");
        QTest::addColumn<qulonglong>("size");
        QTest::newRow("undo run list and matching size record") << "undo" << 100ull << 3ull << 10000ull;
        QTest::newRow("empty undo image: redo image") << "redo" << 50ull << 2ull << 5000ull;
        QTest::newRow("image one byte past the run list") << "tail" << 70ull << 4ull << 16000ull;
        QTest::newRow("size record disagrees: whole clusters") << "nosize" << 100ull << 3ull << qulonglong(3ull * kCluster);
        QTest::newRow("record running on into the next pages") << "span" << 100ull << 3ull << 10000ull;
    }
    void rebuildsRunsAndSize()
    {
        QFETCH(QString, kase);
        QFETCH(qulonglong, lcn);
        QFETCH(qulonglong, clusters);
        QFETCH(qulonglong, size);
        const LogCandidate a = Candidate(40);
        JournalWriter w;
        if (kase == QLatin1String("undo") || kase == QLatin1String("span")) {
            if (kase == QLatin1String("span")) {
                // A large record first, so that the next ones cross pages.
                std::vector<uint8_t> big(6000, 0x5A);
                w.Add({5, kLogUpdateMappingPairs, &a, 0x20, big, big});
                std::vector<uint8_t> longUndo = OneRun(3, 100);
                longUndo.resize(5000, 0); // ends the run list, then padding
                w.Add({9, kLogUpdateMappingPairs, &a, a.runListOffset, {0}, longUndo});
            } else {
                w.Add({9, kLogUpdateMappingPairs, &a, a.runListOffset, {0}, OneRun(3, 100)});
            }
            w.Add({10, kLogSetNewAttributeSizes, &a, 0, Sizes(0, 0), Sizes(3 * kCluster, 10000)});
        } else if (kase == QLatin1String("redo")) {
            w.Add({9, kLogUpdateMappingPairs, &a, a.runListOffset, OneRun(2, 50), {0, 0}});
            w.Add({10, kLogSetNewAttributeSizes, &a, 0, Sizes(0, 0), Sizes(2 * kCluster, 5000)});
        } else if (kase == QLatin1String("tail")) {
            w.Add({8, kLogUpdateMappingPairs, &a, a.runListOffset, {0}, {0x11, 0x01, 0x20}});
            w.Add({9, kLogUpdateMappingPairs, &a, uint16_t(a.runListOffset + 1), {0}, {0x04, 70, 0x00}});
            w.Add({10, kLogSetNewAttributeSizes, &a, 0, Sizes(0, 0), Sizes(4 * kCluster, 16000)});
        } else if (kase == QLatin1String("nosize")) {
            w.Add({9, kLogUpdateMappingPairs, &a, a.runListOffset, {0}, OneRun(3, 100)});
            w.Add({10, kLogSetNewAttributeSizes, &a, 0, Sizes(0, 0), Sizes(7 * kCluster, 10000)});
        }
        const std::vector<uint8_t> journal = w.Bytes();
        if (kase == QLatin1String("span"))
            QVERIFY(journal.size() >= 5 * kLogPageBytes);
        const LogImages images = CollectLogImages(journal.data(), journal.size(), {a});
        QCOMPARE(images.pagesSkipped, 0u);
        const auto rebuilt = RebuildLogRuns(images, {a}, kCluster, 64ull << 20);
        QCOMPARE(rebuilt.size(), size_t(1));
        QCOMPARE(rebuilt[0].record, 40u);
        QCOMPARE(rebuilt[0].runs.size(), size_t(1));
        QCOMPARE(qulonglong(rebuilt[0].runs[0].lcn), lcn);
        QCOMPARE(qulonglong(rebuilt[0].clusters), clusters);
        QCOMPARE(qulonglong(rebuilt[0].size), size);
    }

    void imagesOfAnotherFileAreNotJoined()
    {
        // Two deleted files in one journal: each gets its own runs and size,
        // whichever record came last; a third file with no records of its
        // own gets nothing rather than another file's runs.
        const LogCandidate a = Candidate(40), b = Candidate(41), c = Candidate(77);
        JournalWriter w;
        w.Add({9, kLogUpdateMappingPairs, &a, a.runListOffset, {0}, OneRun(3, 100)});
        w.Add({10, kLogSetNewAttributeSizes, &a, 0, Sizes(0, 0), Sizes(3 * kCluster, 9000)});
        w.Add({11, kLogUpdateMappingPairs, &b, b.runListOffset, OneRun(5, 120), {0}});
        w.Add({12, kLogSetNewAttributeSizes, &b, 0, Sizes(0, 0), Sizes(5 * kCluster, 20000)});
        // A record at another sector of a's cluster names another MFT record.
        LogCandidate elsewhere = a;
        elsewhere.clusterIndex = 6;
        w.Add({13, kLogUpdateMappingPairs, &elsewhere, a.runListOffset, {0}, OneRun(9, 9)});
        const std::vector<uint8_t> journal = w.Bytes();
        const auto rebuilt = RebuildLogRuns(CollectLogImages(journal.data(), journal.size(), {a, b, c}), {a, b, c},
                                            kCluster, 64ull << 20);
        QCOMPARE(rebuilt.size(), size_t(2));
        QCOMPARE(rebuilt[0].record, 40u);
        QCOMPARE(uint64_t(rebuilt[0].runs[0].lcn), 100ull);
        QCOMPARE(rebuilt[0].size, 9000ull);
        QCOMPARE(rebuilt[1].record, 41u);
        QCOMPARE(uint64_t(rebuilt[1].runs[0].lcn), 120ull);
        QCOMPARE(rebuilt[1].size, 20000ull);
    }

    void runsPastTheVolumeAreCut()
    {
        const LogCandidate a = Candidate(40);
        JournalWriter w;
        w.Add({9, kLogUpdateMappingPairs, &a, a.runListOffset, {0}, OneRun(200, 100)});
        const std::vector<uint8_t> journal = w.Bytes();
        // 64 clusters of volume: a run at cluster 100 lies outside it.
        const auto rebuilt = RebuildLogRuns(CollectLogImages(journal.data(), journal.size(), {a}), {a}, kCluster,
                                            64ull * kCluster);
        QVERIFY(rebuilt.empty());
    }

    void fixUpRejectsBadPages_data()
    {
        QTest::addColumn<QByteArray>("magic");
        QTest::addColumn<int>("arrayOffset");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ok");
        QTest::newRow("record page") << QByteArray("RCRD") << 40 << 9 << true;
        QTest::newRow("restart page") << QByteArray("RSTR") << 40 << 9 << false;
        QTest::newRow("array past the header") << QByteArray("RCRD") << 60 << 9 << false;
        QTest::newRow("more entries than blocks") << QByteArray("RCRD") << 8 << 20 << false;
        QTest::newRow("no entries") << QByteArray("RCRD") << 40 << 0 << false;
    }
    void fixUpRejectsBadPages()
    {
        QFETCH(QByteArray, magic);
        QFETCH(int, arrayOffset);
        QFETCH(int, count);
        QFETCH(bool, ok);
        std::vector<uint8_t> page(kLogPageBytes, 0x77);
        std::memcpy(page.data(), magic.constData(), 4);
        platform::StoreLE16(page.data() + 4, uint16_t(arrayOffset));
        platform::StoreLE16(page.data() + 6, uint16_t(count));
        QCOMPARE(FixUpLogPage(page.data(), page.size()), ok);
    }

    void garbageJournalIsWalkedWithoutHarm()
    {
        // Random pages, random pages that carry the record-page magic and a
        // sane fix-up array, and a length that is not a whole page: the walk
        // ends, keeps nothing that names no candidate, and never reads past
        // the buffer (the sanitizers check that).
        const LogCandidate a = Candidate(40);
        QRandomGenerator rng(1234);
        for (int round = 0; round < 40; ++round) {
            std::vector<uint8_t> journal(kLogPageBytes * 12 + 1000);
            for (auto& b : journal)
                b = uint8_t(rng.generate());
            for (size_t p = 2; p < 12; p += 1 + round % 3) {
                uint8_t* page = journal.data() + p * kLogPageBytes;
                std::memcpy(page, "RCRD", 4);
                platform::StoreLE16(page + 4, 40);
                platform::StoreLE16(page + 6, 9);
                if (round % 2)
                    platform::StoreLE32(page + kLogPageHeaderBytes + 24, rng.bounded(20000u));
            }
            const LogImages images = CollectLogImages(journal.data(), journal.size(), {a});
            QVERIFY(images.pairsUndo.size() + images.pairsRedo.size() + images.sizesUndo.size() == 0);
            QVERIFY(RebuildLogRuns(images, {a}, kCluster, 64ull << 20).empty());
        }
        QVERIFY(CollectLogImages(nullptr, 0, {a}).pagesRead == 0);
    }
};

QTEST_GUILESS_MAIN(TestNtfsLogFile)
#include "tst_ntfs_logfile.moc"
