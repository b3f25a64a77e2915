// The journal reader on journals written here: record pages with fix-ups,
// mapping-pairs and size records of deleted files, records that run on over
// several pages, logs that have gone round, a $LogFile in pieces on the
// volume, images of another file in the same journal, damage and garbage;
// and on the journal of a Windows-made volume.
#include "NtfsJournalWriter.h"
#include "tests/support/TestSupport.h"
#include "recovery/fs/ntfs/NtfsLogFile.h"
#include "platform/Endian.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <cstring>

namespace tst_ntfs_logfile {

using namespace ntfs;
using ntfstest::JournalWriter;
using ntfstest::Rec;
using ntfstest::SizesImage;

namespace {

constexpr uint32_t kCluster = 4096;
constexpr uint64_t kVolume = 64ull << 20;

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

// The deleted file most tests rebuild.
const LogCandidate kFile = Candidate(40);

// Run list of one run: count clusters at lcn (lcn below 128: one signed byte).
std::vector<uint8_t> OneRun(uint8_t count, uint8_t lcn) { return {0x11, count, lcn, 0x00}; }

Rec Undo(uint64_t lsn, std::vector<uint8_t> image, uint16_t delta = 0)
{
    return {lsn, kLogUpdateMappingPairs, &kFile, uint16_t(kFile.runListOffset + delta), {0}, std::move(image)};
}
Rec Redo(uint64_t lsn, std::vector<uint8_t> image, uint16_t delta = 0)
{
    return {lsn, kLogUpdateMappingPairs, &kFile, uint16_t(kFile.runListOffset + delta), std::move(image), {0}};
}
Rec Sizes(uint64_t lsn, uint64_t clusters, uint64_t size)
{
    return {lsn, kLogSetNewAttributeSizes, &kFile, 0, SizesImage(0, 0), SizesImage(clusters * kCluster, size)};
}

std::vector<uint64_t> Lsns(const std::vector<LogImage>& list)
{
    std::vector<uint64_t> out;
    for (const LogImage& im : list)
        out.push_back(im.lsn);
    return out;
}

QString RunsText(const std::vector<RunEntry>& runs)
{
    QStringList parts;
    for (const RunEntry& r : runs)
        parts << QStringLiteral("%1:%2").arg(r.lcn).arg(r.length);
    return parts.join(QLatin1Char(','));
}

// A record page whose update-sequence array is in place, for garbage.
void MakeRecordPage(uint8_t* page)
{
    std::memcpy(page, "RCRD", 4);
    platform::StoreLE16(page + 4, 40);
    platform::StoreLE16(page + 6, 9);
}

// Patches a field of page p of a written journal (the page is fixed up for
// writing: fields in the header lie below the first protected bytes).
void PatchPage(std::vector<uint8_t>& journal, size_t page, size_t at, uint64_t value, int width)
{
    uint8_t* p = journal.data() + page * kLogPageBytes + at;
    if (width == 2)
        platform::StoreLE16(p, uint16_t(value));
    else if (width == 4)
        platform::StoreLE32(p, uint32_t(value));
    else
        platform::StoreLE64(p, value);
}

} // namespace

using Recs = std::vector<Rec>;
} // namespace tst_ntfs_logfile
Q_DECLARE_METATYPE(tst_ntfs_logfile::Recs)
namespace tst_ntfs_logfile {

class TestNtfsLogFile : public QObject {
    Q_OBJECT
private slots:
    void rebuildsRunsAndSize_data()
    {
        QTest::addColumn<Recs>("recs");
        QTest::addColumn<qulonglong>("lcn");
        QTest::addColumn<qulonglong>("clusters");
        QTest::addColumn<qulonglong>("size");
        QTest::newRow("undo run list and matching size record")
            << Recs{Undo(9, OneRun(3, 100)), Sizes(10, 3, 10000)} << 100ull << 3ull << 10000ull;
        QTest::newRow("empty undo image: redo image")
            << Recs{Redo(9, OneRun(2, 50)), Sizes(10, 2, 5000)} << 50ull << 2ull << 5000ull;
        QTest::newRow("size record disagrees: whole clusters")
            << Recs{Undo(9, OneRun(3, 100)), Sizes(10, 7, 10000)} << 100ull << 3ull << 3ull * kCluster;
        QTest::newRow("size above the allocation is not believed")
            << Recs{Undo(9, OneRun(3, 100)), Sizes(10, 3, 3 * kCluster + 1)} << 100ull << 3ull << 3ull * kCluster;
        QTest::newRow("two images of one length: the later")
            << Recs{Undo(9, OneRun(3, 100)), Undo(12, OneRun(3, 20)), Sizes(13, 3, 10000)} << 20ull << 3ull
            << 10000ull;
        QTest::newRow("two images: the longer")
            << Recs{Undo(9, {0x11, 3, 100, 0x11, 2, 10, 0}), Undo(12, OneRun(3, 20)), Sizes(13, 5, 20000)}
            << 100ull << 5ull << 20000ull;
        QTest::newRow("single undo image gives way to a longer redo image")
            << Recs{Undo(9, OneRun(1, 100)), Redo(10, {0x11, 4, 60, 0x11, 2, 0x10, 0}), Sizes(11, 6, 24000)}
            << 60ull << 6ull << 24000ull;
        QTest::newRow("image one byte past the run list gets the header byte")
            << Recs{Undo(8, {0x11, 0x01, 0x20}), Undo(9, {0x04, 70, 0x00}, 1), Sizes(10, 4, 16000)} << 70ull << 4ull
            << 16000ull;
        QTest::newRow("of several fragments the one the size record names")
            << Recs{Undo(8, {0x11, 0x01, 0x20}), Undo(9, {0x02, 70, 0x00}, 1), Undo(10, {0x05, 90, 0x00}, 1),
                    Sizes(11, 2, 7000)}
            << 70ull << 2ull << 7000ull;
        QTest::newRow("no fragment matches a size record: the largest")
            << Recs{Undo(8, {0x11, 0x01, 0x20}), Undo(9, {0x02, 70, 0x00}, 1), Undo(10, {0x05, 90, 0x00}, 1),
                    Sizes(11, 9, 30000)}
            << 90ull << 5ull << 5ull * kCluster;
        QTest::newRow("redo image that matches the file's largest allocation")
            << Recs{Undo(8, OneRun(2, 100)), Redo(9, OneRun(4, 100)), Sizes(10, 4, 15000), Sizes(11, 1, 100)}
            << 100ull << 4ull << 15000ull;
        QTest::newRow("tail image without an image at the run list: nothing")
            << Recs{Undo(9, {0x04, 70, 0x00}, 1), Sizes(10, 4, 16000)} << 0ull << 0ull << 0ull;
    }
    void rebuildsRunsAndSize()
    {
        QFETCH(Recs, recs);
        QFETCH(qulonglong, lcn);
        QFETCH(qulonglong, clusters);
        QFETCH(qulonglong, size);
        JournalWriter w;
        for (const Rec& r : recs)
            w.Add(r);
        const std::vector<uint8_t> journal = w.Bytes();
        const LogImages images = CollectLogImages(journal.data(), journal.size(), {kFile});
        QVERIFY(images.ok);
        QCOMPARE(images.pagesSkipped, 0u);
        QCOMPARE(images.recordsSkipped, 0u);
        const auto rebuilt = RebuildLogRuns(images, {kFile}, kCluster, kVolume);
        if (!clusters) {
            QVERIFY(rebuilt.empty());
            return;
        }
        QCOMPARE(rebuilt.size(), size_t(1));
        QCOMPARE(rebuilt[0].record, kFile.record);
        QCOMPARE(qulonglong(rebuilt[0].runs.at(0).lcn), lcn);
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
        w.Add({10, kLogSetNewAttributeSizes, &a, 0, SizesImage(0, 0), SizesImage(3 * kCluster, 9000)});
        w.Add({11, kLogUpdateMappingPairs, &b, b.runListOffset, OneRun(5, 120), {0}});
        w.Add({12, kLogSetNewAttributeSizes, &b, 0, SizesImage(0, 0), SizesImage(5 * kCluster, 20000)});
        // A record at another sector of a's cluster names another MFT record.
        LogCandidate elsewhere = a;
        elsewhere.clusterIndex = 6;
        w.Add({13, kLogUpdateMappingPairs, &elsewhere, a.runListOffset, {0}, OneRun(9, 9)});
        // A redo-only record of b that comes last must not reach c or a.
        w.Add({14, kLogUpdateMappingPairs, &b, uint16_t(b.runListOffset + 1), {0x05, 120, 0}, {0}});
        const std::vector<uint8_t> journal = w.Bytes();
        const auto rebuilt =
            RebuildLogRuns(CollectLogImages(journal.data(), journal.size(), {a, b, c}), {a, b, c}, kCluster, kVolume);
        QCOMPARE(rebuilt.size(), size_t(2));
        QCOMPARE(rebuilt[0].record, 40u);
        QCOMPARE(uint64_t(rebuilt[0].runs[0].lcn), 100ull);
        QCOMPARE(rebuilt[0].size, 9000ull);
        QCOMPARE(rebuilt[1].record, 41u);
        QCOMPARE(uint64_t(rebuilt[1].runs[0].lcn), 120ull);
        QCOMPARE(rebuilt[1].size, 20000ull);
    }

    void manyFilesInOneJournal()
    {
        // Thousands of emptied files, each with its run list and size record
        // in one journal of some hundred pages: every file gets its own runs
        // (records are matched through an index of the files' places, not a
        // search through all of them for every record).
        constexpr uint32_t kFiles = 3000;
        std::vector<LogCandidate> files;
        for (uint32_t i = 0; i < kFiles; ++i)
            files.push_back(Candidate(100 + i));
        JournalWriter w;
        uint64_t lsn = 10;
        for (uint32_t i = 0; i < kFiles; ++i) {
            const LogCandidate& f = files[kFiles - 1 - i];
            const uint16_t lcn = uint16_t(1 + (f.record % 5000));
            w.Add({lsn += 10, kLogUpdateMappingPairs, &f, f.runListOffset, {0},
                   {0x21, uint8_t(1 + f.record % 7), uint8_t(lcn), uint8_t(lcn >> 8), 0}});
            w.Add({lsn += 10, kLogSetNewAttributeSizes, &f, 0, SizesImage(0, 0),
                   SizesImage((1 + f.record % 7) * kCluster, 100 + f.record)});
        }
        const std::vector<uint8_t> journal = w.Bytes();
        QVERIFY(journal.size() > 100 * kLogPageBytes);
        QElapsedTimer timer;
        timer.start();
        const LogImages images = CollectLogImages(journal.data(), journal.size(), files);
        const auto rebuilt = RebuildLogRuns(images, files, kCluster, kVolume);
        QVERIFY2(timer.elapsed() < 20000, "matching took too long");
        QCOMPARE(rebuilt.size(), size_t(kFiles));
        for (size_t i = 0; i < rebuilt.size(); ++i) {
            const uint32_t record = files[i].record;
            QCOMPARE(rebuilt[i].record, record);
            QCOMPARE(uint64_t(rebuilt[i].runs.at(0).lcn), uint64_t(1 + record % 5000));
            QCOMPARE(rebuilt[i].clusters, uint64_t(1 + record % 7));
            QCOMPARE(rebuilt[i].size, uint64_t(100 + record));
        }
    }

    void runsPastTheVolumeAreCut()
    {
        JournalWriter w;
        w.Add(Undo(9, OneRun(200, 100)));
        const std::vector<uint8_t> journal = w.Bytes();
        // 64 clusters of volume: a run at cluster 100 lies outside it.
        const auto rebuilt =
            RebuildLogRuns(CollectLogImages(journal.data(), journal.size(), {kFile}), {kFile}, kCluster, 64ull * kCluster);
        QVERIFY(rebuilt.empty());
    }

    void decodesJournalRunLists_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<qulonglong>("limit");
        QTest::addColumn<QString>("runs");
        QTest::addColumn<bool>("compressed");
        QTest::newRow("one run") << QByteArray::fromHex("11036400") << 1000ull << "100:3" << false;
        QTest::newRow("negative offset") << QByteArray::fromHex("1103641102f600") << 1000ull << "100:3,90:2" << false;
        QTest::newRow("four-byte widths") << QByteArray::fromHex("44000001000000100000") << (1ull << 30)
                                          << "1048576:65536" << false;
        QTest::newRow("no end byte: the image's end") << QByteArray::fromHex("110364") << 1000ull << "100:3" << false;
        QTest::newRow("length of five bytes ends it") << QByteArray::fromHex("110364150100000000010000") << 1000ull
                                                      << "100:3" << false;
        QTest::newRow("sparse run ends it") << QByteArray::fromHex("1103640105") << 1000ull << "100:3" << false;
        QTest::newRow("header byte 255 ends it") << QByteArray::fromHex("110364ff0101") << 1000ull << "100:3" << false;
        QTest::newRow("truncated pair") << QByteArray::fromHex("1103") << 1000ull << "" << false;
        QTest::newRow("run past the volume") << QByteArray::fromHex("11036400") << 64ull << "" << false;
        QTest::newRow("compressed file: sparse unit tails kept")
            << QByteArray::fromHex("110364010511020a00") << 1000ull << "100:3,-1:5,110:2" << true;
        QTest::newRow("offset below cluster 0") << QByteArray::fromHex("1103051102f000") << 1000ull << "5:3" << false;
    }
    void decodesJournalRunLists()
    {
        QFETCH(QByteArray, image);
        QFETCH(qulonglong, limit);
        QFETCH(QString, runs);
        QFETCH(bool, compressed);
        QCOMPARE(RunsText(DecodeLogRunList(reinterpret_cast<const uint8_t*>(image.constData()), size_t(image.size()),
                                           limit, compressed)),
                 runs);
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

    void joinsRecordsOverPages_data()
    {
        // filler: client bytes of a record written before the file's record;
        // image: length of the file's undo image (a run list, then padding).
        QTest::addColumn<int>("filler");
        QTest::addColumn<int>("image");
        QTest::addColumn<int>("pagesSpanned");
        QTest::addColumn<int>("pagesToSizeRecord");
        QTest::newRow("runs on into the next page") << 3800 << 600 << 2 << 1;
        QTest::newRow("runs over five pages") << 100 << 18000 << 5 << 4;
        QTest::newRow("header does not fit the page end: next page") << 3944 << 200 << 1 << 0;
        QTest::newRow("ends exactly at the page end") << 2888 << 1000 << 1 << 1;
        QTest::newRow("image of the largest length") << 64 << 65535 << 17 << 16;
    }
    void joinsRecordsOverPages()
    {
        QFETCH(int, filler);
        QFETCH(int, image);
        QFETCH(int, pagesSpanned);
        QFETCH(int, pagesToSizeRecord);
        std::vector<uint8_t> undo = OneRun(3, 100);
        undo.resize(size_t(image), 0);
        for (size_t i = 4; i < undo.size(); ++i)
            undo[i] = uint8_t(i * 7); // after the end byte: must come back unchanged
        JournalWriter w;
        w.AddFiller(5, size_t(filler));
        w.Add(Undo(9, undo));
        w.Add(Sizes(10, 3, 10000));
        w.AddFiller(11, 300);
        const std::vector<uint8_t> journal = w.Bytes();
        // Where the writer put them: the record's pages, and the size record
        // right after its tail.
        QCOMPARE(int(w.StartPageOf(2) - w.StartPageOf(1)), pagesToSizeRecord);
        QCOMPARE(int(w.StartPageOf(1)), filler == 3944 ? 5 : 4);
        const LogImages images = CollectLogImages(journal.data(), journal.size(), {kFile});
        QVERIFY(images.ok);
        QCOMPARE(images.recordsSkipped, 0u);
        QCOMPARE(images.recordsJoined, pagesSpanned > 1 ? 1u : 0u);
        QCOMPARE(images.pagesRead, uint32_t(w.PagesWritten()));
        QCOMPARE(images.pairsUndo.size(), size_t(1));
        QVERIFY(images.pairsUndo[0].bytes == undo);
        QCOMPARE(Lsns(images.sizesUndo), std::vector<uint64_t>{10});
        const auto rebuilt = RebuildLogRuns(images, {kFile}, kCluster, kVolume);
        QCOMPARE(rebuilt.size(), size_t(1));
        QCOMPARE(rebuilt[0].size, 10000ull);
    }

    void readsAcrossTheWrapPoint_data()
    {
        QTest::addColumn<bool>("tailAtWrap");
        QTest::addColumn<bool>("spanAtAreaEnd");
        QTest::newRow("oldest page begins with a record") << false << false;
        QTest::newRow("oldest page begins with the tail of an overwritten record") << true << false;
        QTest::newRow("record runs from the area's end into its start") << false << true;
    }
    void readsAcrossTheWrapPoint()
    {
        QFETCH(bool, tailAtWrap);
        QFETCH(bool, spanAtAreaEnd);
        // Six pages of log area, nine pages written: the last three went
        // round and overwrote the first three. Each page holds fillers;
        // the file's older run list lies on the page written fifth (behind
        // the wrap point), its newer one on the page written eighth (in front
        // of it). Read in log order, the newer one comes last and wins.
        // Another file's record may run from the area's last page into its
        // first.
        constexpr uint32_t kArea = 6;
        const LogCandidate other = Candidate(41);
        JournalWriter w(kArea);
        uint64_t lsn = 100;
        std::vector<uint8_t> spanning(3000, 0);
        spanning[0] = 0x11;
        spanning[1] = 7;
        spanning[2] = 30;
        size_t olderAt = 0, newerAt = 0, spanAt = 0, items = 0;
        for (int page = 0; page < 9; ++page) {
            if (page == 2 && tailAtWrap) {
                // A record that runs from the third page into the fourth,
                // the oldest left once the log has gone round.
                w.AddFiller(lsn += 10, 3000);
                w.AddFiller(lsn += 10, 2000);
                items += 2;
                continue;
            }
            w.AddFiller(lsn += 10, 1200);
            ++items;
            if (page == 4) {
                w.Add(Undo(lsn += 10, OneRun(3, 100)));
                olderAt = items++;
            }
            if (page == 7) {
                w.Add(Undo(lsn += 10, OneRun(3, 20)));
                newerAt = items++;
                w.Add(Sizes(lsn += 10, 3, 9000));
                ++items;
            }
            if (page == 5 && spanAtAreaEnd) {
                // Fills the sixth page, the area's last, and runs on into
                // the first.
                w.AddFiller(lsn += 10, 1500);
                ++items;
                w.Add({lsn += 10, kLogUpdateMappingPairs, &other, other.runListOffset, {0}, spanning});
                spanAt = items++;
                continue;
            }
            w.Flush();
            ++items;
        }
        const std::vector<uint8_t> journal = w.Bytes();
        QCOMPARE(journal.size(), size_t(4 + kArea) * kLogPageBytes);
        QCOMPARE(w.StartPageOf(olderAt), size_t(4 + 4));
        QCOMPARE(w.StartPageOf(newerAt), size_t(4 + 7 - kArea));
        if (spanAtAreaEnd)
            QCOMPARE(w.StartPageOf(spanAt), size_t(4 + kArea - 1));

        const LogJournal log(journal.data(), journal.size());
        LogStart start;
        QCOMPARE(FindLogRecordStart(log, kFirstLogAreaPage, kFirstLogAreaPage, log.PageCount(), &start), 1);
        QVERIFY(start.wrapped);
        // The oldest page left is the fourth written.
        QCOMPARE(start.wrapPage, uint64_t(4 + 3));
        QCOMPARE(start.startPage, uint64_t(tailAtWrap ? 4 + 4 : 4 + 3));
        QCOMPARE(start.pagesPassed, tailAtWrap ? 1u : 0u);

        const LogImages images = CollectLogImages(log, {kFile, other});
        QVERIFY(images.ok);
        QCOMPARE(images.recordsSkipped, 0u);
        const std::vector<uint64_t> undo = Lsns(images.pairsUndo);
        QCOMPARE(undo.size(), size_t(spanAtAreaEnd ? 3 : 2));
        QVERIFY(std::is_sorted(undo.begin(), undo.end()));
        if (spanAtAreaEnd) {
            QCOMPARE(images.pairsUndo[1].record, other.record);
            QVERIFY(images.pairsUndo[1].bytes == spanning);
            QVERIFY(images.recordsJoined >= 1);
        }
        const auto rebuilt = RebuildLogRuns(images, {kFile}, kCluster, kVolume);
        QCOMPARE(rebuilt.size(), size_t(1));
        QCOMPARE(uint64_t(rebuilt[0].runs.at(0).lcn), 20ull);
        QCOMPARE(rebuilt[0].size, 9000ull);
    }

    void logThatHasNotGoneRound()
    {
        JournalWriter w;
        w.Add(Undo(9, OneRun(3, 100)));
        std::vector<uint8_t> journal = w.Bytes();
        // Unused area after the written pages.
        journal.resize(journal.size() + 8 * kLogPageBytes, 0xFF);
        const LogJournal log(journal.data(), journal.size());
        LogStart start;
        QCOMPARE(FindLogRecordStart(log, kFirstLogAreaPage, kFirstLogAreaPage, log.PageCount(), &start), 1);
        QVERIFY(!start.wrapped);
        QCOMPARE(start.startPage, kFirstLogAreaPage);
        const LogImages images = CollectLogImages(log, {kFile});
        QVERIFY(images.ok);
        QCOMPARE(images.pagesRead, 1u);
        QCOMPARE(images.pagesSkipped, 8u);
        QCOMPARE(images.pairsUndo.size(), size_t(1));
    }

    void damagedJournals_data()
    {
        // Three pages: a record on the first that runs on into the second
        // (the file's run list), then the file's size record on the third.
        QTest::addColumn<int>("damage");
        QTest::addColumn<bool>("runsFound");
        QTest::addColumn<bool>("sizeFound");
        QTest::newRow("intact") << 0 << true << true;
        QTest::newRow("continuation page not a record page") << 1 << false << true;
        QTest::newRow("continuation page from an earlier round") << 2 << false << true;
        QTest::newRow("record longer than the limit") << 3 << false << true;
        QTest::newRow("fix-up array of the first page past its header") << 4 << false << true;
        QTest::newRow("wrap point with a free-space offset past the page") << 5 << false << false;
        QTest::newRow("records with falling LSNs") << 6 << false << true;
    }
    void damagedJournals()
    {
        QFETCH(int, damage);
        QFETCH(bool, runsFound);
        QFETCH(bool, sizeFound);
        std::vector<uint8_t> run = OneRun(3, 100);
        run.resize(5000, 0);
        JournalWriter w;
        w.AddFiller(5, 2000);
        w.Add(Undo(9, run));
        w.Flush();
        w.Add(Sizes(20, 3, 10000));
        std::vector<uint8_t> journal = w.Bytes();
        QCOMPARE(journal.size(), size_t(4 + 3) * kLogPageBytes);
        const size_t first = 4, second = 5, third = 6;
        QCOMPARE(w.StartPageOf(3), third);
        switch (damage) {
        case 1: std::memcpy(journal.data() + second * kLogPageBytes, "BAAD", 4); break;
        case 2: PatchPage(journal, second, 8, 1, 8); break;
        case 3: PatchPage(journal, first, kLogPageHeaderBytes + 24, kMaxLogRecordBytes, 4); break;
        case 4: PatchPage(journal, first, 4, 60, 2); break;
        case 5:
            // A page of higher LSN in front: the first page becomes the
            // wrap point, with a broken header.
            PatchPage(journal, third, 8, 1000, 8);
            PatchPage(journal, first, 24, 5000, 2);
            std::rotate(journal.begin() + first * kLogPageBytes, journal.begin() + third * kLogPageBytes,
                        journal.begin() + (third + 1) * kLogPageBytes);
            break;
        case 6: PatchPage(journal, first, kLogPageHeaderBytes + 48 + 2000, 4, 8); break;
        default: break;
        }
        const LogImages images = CollectLogImages(journal.data(), journal.size(), {kFile});
        QCOMPARE(images.ok, damage != 5);
        QCOMPARE(!images.pairsUndo.empty(), runsFound);
        QCOMPARE(!images.sizesUndo.empty(), sizeFound);
        if (damage != 0 && damage != 5)
            QVERIFY(images.recordsSkipped + images.pagesSkipped > 0);
    }

    void fragmentedLogFile_data()
    {
        // The journal's clusters in runs on the volume: cluster size and
        // the runs' lengths (placed from the volume's end backwards).
        QTest::addColumn<int>("clusterBytes");
        QTest::addColumn<QVector<int>>("lengths");
        QTest::newRow("4 KiB clusters, three runs") << 4096 << QVector<int>{3, 5, 2};
        QTest::newRow("1 KiB clusters, pages across runs") << 1024 << QVector<int>{3, 7, 9, 1, 20};
        QTest::newRow("512-byte clusters, runs of odd length") << 512 << QVector<int>{1, 3, 5, 7, 9, 11, 45};
        QTest::newRow("64 KiB clusters, pages within a cluster") << 65536 << QVector<int>{1};
    }
    void fragmentedLogFile()
    {
        QFETCH(int, clusterBytes);
        QFETCH(QVector<int>, lengths);
        // A wrapped journal with records across pages.
        JournalWriter w(6);
        uint64_t lsn = 100;
        std::vector<uint8_t> longRun = OneRun(3, 100);
        longRun.resize(6000, 0);
        for (int i = 0; i < 14; ++i) {
            w.AddFiller(lsn += 10, 1700);
            if (i == 5) {
                w.Flush();
                w.Add(Undo(lsn += 10, longRun));
            }
            if (i == 10)
                w.Add(Sizes(lsn += 10, 3, 10000));
        }
        const std::vector<uint8_t> journal = w.Bytes();
        QVERIFY(w.PagesWritten() > 6); // gone round
        const uint64_t journalClusters = (journal.size() + clusterBytes - 1) / clusterBytes;
        uint64_t mapped = 0;
        for (int n : lengths)
            mapped += uint64_t(n);
        if (mapped < journalClusters)
            lengths.last() += int(journalClusters - mapped);
        const uint64_t volumeClusters = journalClusters * 2 + 40;
        std::vector<LogFileRun> runs;
        uint64_t next = volumeClusters;
        for (int n : lengths) {
            next -= uint64_t(n) + 1; // a cluster between the runs
            runs.push_back(LogFileRun{next, uint64_t(n)});
        }
        const ntfstest::ScatteredJournal s = ntfstest::Scatter(journal, uint32_t(clusterBytes), runs, volumeClusters);
        int reads = 0;
        const LogJournal log(runs, uint32_t(clusterBytes), journal.size(), [&](uint64_t at, uint8_t* out, size_t n) {
            ++reads;
            if (at > s.volume.size() || n > s.volume.size() - at)
                return false;
            std::memcpy(out, s.volume.data() + at, n);
            return true;
        });
        QCOMPARE(log.PageCount(), uint64_t(journal.size() / kLogPageBytes));
        const LogImages fromMemory = CollectLogImages(journal.data(), journal.size(), {kFile});
        const LogImages fromVolume = CollectLogImages(log, {kFile});
        QVERIFY(fromVolume.ok);
        QVERIFY(reads > 0);
        QCOMPARE(fromVolume.start.startPage, fromMemory.start.startPage);
        QCOMPARE(Lsns(fromVolume.pairsUndo), Lsns(fromMemory.pairsUndo));
        QCOMPARE(Lsns(fromVolume.sizesUndo), Lsns(fromMemory.sizesUndo));
        QCOMPARE(fromVolume.pairsUndo.size(), size_t(1));
        QVERIFY(fromVolume.pairsUndo[0].bytes == longRun);
        const auto rebuilt = RebuildLogRuns(fromVolume, {kFile}, kCluster, kVolume);
        QCOMPARE(rebuilt.size(), size_t(1));
        QCOMPARE(rebuilt[0].size, 10000ull);
    }

    void runsOfTheLogFile()
    {
        // In VCN order from 0, up to a hole or a sparse run.
        auto run = [](uint64_t vcn, int64_t lcn, uint64_t len) {
            RunEntry r;
            r.vcn = vcn;
            r.lcn = lcn;
            r.length = len;
            return r;
        };
        std::vector<LogFileRun> runs = LogFileRunsFrom({run(4, 50, 2), run(0, 90, 4), run(6, 10, 3)});
        QCOMPARE(runs.size(), size_t(3));
        QCOMPARE(runs[0].firstCluster, 90ull);
        QCOMPARE(runs[1].firstCluster, 50ull);
        QCOMPARE(runs[2].clusterCount, 3ull);
        QCOMPARE(LogFileRunsFrom({run(0, 90, 4), run(5, 50, 2)}).size(), size_t(1));
        QCOMPARE(LogFileRunsFrom({run(0, 90, 4), run(4, -1, 2), run(6, 10, 3)}).size(), size_t(1));
        QVERIFY(LogFileRunsFrom({run(1, 90, 4)}).empty());

        // Pages beyond the runs or the data size are not pages of the log;
        // a failed read gives a zeroed page, which is passed over.
        JournalWriter w;
        for (uint64_t i = 0; i < 12; ++i)
            w.AddFiller(10 + i, 1500);
        w.Add(Undo(50, OneRun(3, 100)));
        const std::vector<uint8_t> journal = w.Bytes();
        const uint64_t clusters = journal.size() / kCluster;
        const std::vector<LogFileRun> one{LogFileRun{0, clusters}};
        auto reader = [&](uint64_t failAt) {
            return [&journal, failAt](uint64_t at, uint8_t* out, size_t n) {
                if (at == failAt || at + n > journal.size())
                    return false;
                std::memcpy(out, journal.data() + at, n);
                return true;
            };
        };
        QCOMPARE(LogJournal(one, kCluster, 1ull << 40, reader(~0ull)).PageCount(), clusters);
        QCOMPARE(LogJournal(one, kCluster, 5 * kLogPageBytes + 100, reader(~0ull)).PageCount(), 5ull);
        QCOMPARE(LogJournal(one, 0, journal.size(), reader(~0ull)).PageCount(), 0ull);
        std::vector<uint8_t> page(kLogPageBytes, 0x55);
        const LogJournal failing(one, kCluster, journal.size(), reader(5 * kCluster));
        QVERIFY(!failing.ReadPage(5, page.data()));
        QVERIFY(std::all_of(page.begin(), page.end(), [](uint8_t b) { return b == 0; }));
        QVERIFY(!failing.ReadPage(clusters, page.data()));
        const LogImages images = CollectLogImages(failing, {kFile});
        QVERIFY(images.ok);
        QVERIFY(images.pagesSkipped >= 1);
        QCOMPARE(Lsns(images.pairsUndo), std::vector<uint64_t>{50});
    }

    void stopEndsTheWalk()
    {
        JournalWriter w;
        for (uint64_t i = 0; i < 20; ++i) {
            w.AddFiller(10 + i, 1500);
            w.Flush();
        }
        w.Add(Undo(50, OneRun(3, 100)));
        const std::vector<uint8_t> journal = w.Bytes();
        int polls = 0;
        const LogImages images = CollectLogImages(LogJournal(journal.data(), journal.size()), {kFile},
                                                  [&] { return ++polls > 3; });
        QVERIFY(!images.ok);
        QCOMPARE(polls, 4);
        QVERIFY(images.pairsUndo.empty());
    }

    void garbageJournalIsWalkedWithoutHarm()
    {
        // Random pages, random pages that carry the record-page magic and a
        // sane fix-up array with random LSNs and lengths, and written
        // journals with bytes flipped: the walk ends, keeps nothing from pure
        // noise, rebuilds only runs inside the volume, and never reads past
        // a page (the sanitizers check that).
        QRandomGenerator rng(1234);
        for (int round = 0; round < 60; ++round) {
            std::vector<uint8_t> journal(kLogPageBytes * 14 + 1000);
            for (auto& b : journal)
                b = uint8_t(rng.generate());
            for (size_t p = 2; p < 14; p += 1 + round % 3) {
                uint8_t* page = journal.data() + p * kLogPageBytes;
                MakeRecordPage(page);
                if (round % 2) {
                    platform::StoreLE64(page + 8, rng.bounded(50u));
                    platform::StoreLE64(page + kLogPageHeaderBytes, rng.bounded(50u));
                    platform::StoreLE32(page + kLogPageHeaderBytes + 24, rng.bounded(20000u));
                    platform::StoreLE32(page + kLogPageHeaderBytes + 32, 1);
                }
            }
            const LogImages images = CollectLogImages(journal.data(), journal.size(), {kFile});
            QVERIFY(images.pairsUndo.size() + images.pairsRedo.size() + images.sizesUndo.size() == 0);
            QVERIFY(RebuildLogRuns(images, {kFile}, kCluster, kVolume).empty());
        }
        JournalWriter w(5);
        uint64_t lsn = 10;
        std::vector<uint8_t> longRun = OneRun(3, 100);
        longRun.resize(5000, 0x11);
        for (int i = 0; i < 9; ++i) {
            w.AddFiller(lsn += 10, 900 + 400 * i);
            w.Add(Undo(lsn += 10, i % 2 ? longRun : OneRun(uint8_t(i + 1), 20)));
            w.Add(Sizes(lsn += 10, uint64_t(i + 1), 1000));
        }
        const std::vector<uint8_t> clean = w.Bytes();
        for (int round = 0; round < 300; ++round) {
            std::vector<uint8_t> journal = clean;
            for (int flips = 1 + round % 16; flips > 0; --flips)
                journal[rng.bounded(uint32_t(journal.size()))] = uint8_t(rng.generate());
            const LogImages images = CollectLogImages(journal.data(), journal.size(), {kFile});
            for (const LogRebuilt& r : RebuildLogRuns(images, {kFile}, kCluster, 256ull * kCluster)) {
                QCOMPARE(r.record, kFile.record);
                QVERIFY(r.clusters > 0 && r.clusters <= 256);
                QVERIFY(r.size > 0 && r.size <= r.clusters * kCluster);
                for (const RunEntry& run : r.runs)
                    QVERIFY(run.lcn >= 0 && uint64_t(run.lcn) + run.length <= 256);
            }
        }
        QVERIFY(!CollectLogImages(nullptr, 0, {kFile}).ok);
        QVERIFY(!CollectLogImages(clean.data(), 3 * kLogPageBytes, {kFile}).ok);
    }

    void windowsMadeJournal()
    {
        // The $LogFile of the Windows-made volume (taken out with icat): its
        // log has been round and holds pages of earlier rounds. The records
        // named below were read out of it independently; they lie on pages
        // of both rounds, and the walk must reach every one of them.
        const QString path = AgTest::FixtureDir() + QStringLiteral("/ntfs/velocidex-ntfs.raw");
        QVERIFY2(QFile::exists(path), "the ntfs-images fixture did not make the Windows-made volume out of the shared test data");
        const AgTest::ProcessResult cat = AgTest::Run(QStringLiteral("icat"), {path, QStringLiteral("2")});
        QCOMPARE(cat.exitCode, 0);
        QCOMPARE(cat.out.size(), 2 << 20);
        LogCandidate a;
        a.record = 148;
        a.dataOffset = 264;
        a.mftVcn = 37;
        a.recordLcn = 3450;
        a.clusterIndex = 0;
        a.runListOffset = 73;
        LogCandidate b = a;
        b.record = 156;
        b.dataOffset = 56;
        b.mftVcn = 39;
        b.recordLcn = 3452;
        b.runListOffset = 700;
        const auto* data = reinterpret_cast<const uint8_t*>(cat.out.constData());
        const LogImages images = CollectLogImages(data, size_t(cat.out.size()), {a, b});
        QVERIFY(images.ok);
        QVERIFY(images.start.wrapped);
        QVERIFY(images.recordsJoined > 50);
        // Pages 4 to 98 are record pages, the rest of the file is unused:
        // nearly all of them are walked.
        QVERIFY(images.pagesRead >= 90);
        QVERIFY(images.recordsSkipped <= 2);
        auto has = [](const std::vector<LogImage>& list, uint64_t lsn, uint32_t record) {
            return std::any_of(list.begin(), list.end(),
                               [&](const LogImage& im) { return im.lsn == lsn && im.record == record; });
        };
        QVERIFY(has(images.pairsUndo, 1062776, a.record));
        QVERIFY(has(images.pairsUndo, 1085992, b.record));
        for (uint64_t lsn : {1060885ull, 1065363ull})
            QVERIFY(has(images.sizesUndo, lsn, a.record));
        for (const LogImage& im : images.sizesUndo)
            if (im.lsn == 1060885)
                QCOMPARE(platform::LoadLE64(im.bytes.data()), 0x68000ull); // allocated size before the change
    }
};

} // namespace tst_ntfs_logfile

QTEST_GUILESS_MAIN(tst_ntfs_logfile::TestNtfsLogFile)
#include "tst_ntfs_logfile.moc"
