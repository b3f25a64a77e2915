// Older sessions of a rewritable DVD: the session-history record at sector
// 15 names the chain, whose "CES" records carry copies of older sessions'
// descriptors; each copy becomes a volume with " [Old]" behind its label,
// read from the older session's own tree (fixture oldsess/disc.iso, written
// by tests/fixtures/optical-oldsessions.sh). A damaged chain ends the walk
// cleanly: loops, sectors below 16, unreadable sectors, overlong records and
// copies that are no descriptors.
#include "tests/optical/OpticalVolumes.h"

#include <QTemporaryDir>
#include <QtTest>
#include "tests/support/TestMetaTypes.h"

namespace tst_optical_oldsessions {

using namespace optical;
using namespace opticaltest;

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/oldsess/") + name; }

const KindVolume* Labelled(const QList<KindVolume>& vols, const QString& label)
{
    for (const KindVolume& v : vols)
        if (v.label == label)
            return &v;
    return nullptr;
}

} // namespace

using Patch = std::function<void(QByteArray&)>;
} // namespace tst_optical_oldsessions
Q_DECLARE_METATYPE(tst_optical_oldsessions::Patch)
namespace tst_optical_oldsessions {

class TestOpticalOldSessions : public QObject {
    Q_OBJECT
private slots:
    void init() { gApp.bStopScan = 0; }

    void chainListsOlderVolumes()
    {
        Scan s;
        QVERIFY(s.Open(Img(QStringLiteral("disc.iso"))));
        QCOMPARE(s.drive->mediaType, QStringLiteral("DVD+RW"));
        QVERIFY(s.drive->historyHeaderFound);
        QCOMPARE(s.drive->historySector, 200u);
        QVERIFY(!s.drive->historyAtStart);
        QCOMPARE(int(s.drive->sessions.size()), 1);

        // Each session's files once, by their Joliet names: the primary
        // hierarchies name no other file.
        const QList<KindVolume> joliet = s.Volumes(kKindJoliet);
        QCOMPARE(Labels(s.Volumes(kKindIso)), QStringList());
        QCOMPARE(Labels(joliet), QStringList({"NEWVOL", "OLDVOL [Old]"}));
        const QStringList oldRows = ExpectedRows(Img(QStringLiteral("old.list")));
        const QStringList newRows = ExpectedRows(Img(QStringLiteral("new.list")));
        QCOMPARE(Labelled(joliet, "OLDVOL [Old]")->rows, oldRows);
        QCOMPARE(Labelled(joliet, "NEWVOL")->rows, newRows);

        // An older volume sits at the sector its record begins in: the
        // supplementary copy's record crosses from 202 into 203.
        const FoundFileRecord* oldJoliet = s.Named(QStringLiteral("OLDVOL [Old]"), kKindJoliet);
        QVERIFY(oldJoliet);
        QCOMPARE(oldJoliet->qwFirstUnit, uint64_t(203));

        // The records walked: the header, three pointers (to 202, back to
        // 200, to 5) and the three records of 202; only 202 was followed.
        const std::vector<SessionHistoryNode>& h = s.fs->SessionHistory();
        QCOMPARE(int(h.size()), 7);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(h[0].head), 8), QByteArray("CSMVPSMV"));
        QCOMPARE(h[1].pointedSector, 202u);
        for (size_t i = 2; i < h.size(); ++i)
            QCOMPARE(h[i].pointedSector, 0u);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(h[2].head) + 5, 3), QByteArray("CES"));
        QCOMPARE(s.fs->Stats().historyRecordsSkipped, 0u);
    }

    // The disc held in memory (as the fuzz target holds it) plays the same
    // rewritable medium.
    void chainOfADiscInMemory()
    {
        Scan s;
        QVERIFY(s.OpenBytes(FileBytes(Img(QStringLiteral("disc.iso")))));
        QCOMPARE(s.drive->mediaType, QStringLiteral("DVD+RW"));
        QCOMPARE(Labels(s.Volumes(kKindJoliet)), QStringList({"NEWVOL", "OLDVOL [Old]"}));
        QCOMPARE(int(s.fs->SessionHistory().size()), 7);
    }

    // The drive plays a CD-ROM: sector 15 is not examined, no older volumes.
    void notExaminedOnOtherMedia()
    {
        Scan s;
        QString error;
        auto image = ImageDisc::Open(Img(QStringLiteral("disc.iso")), &error);
        QVERIFY2(image, qPrintable(error));
        image->SetProfiles(0x08, {0x08});
        s.disc = std::move(image);
        QVERIFY(s.Start());
        QVERIFY(!s.drive->historyHeaderFound);
        QCOMPARE(Labels(s.Volumes(kKindJoliet)), QStringList({"NEWVOL"}));
        QVERIFY(s.fs->SessionHistory().empty());
    }

    void damagedChain_data()
    {
        QTest::addColumn<Patch>("patch");
        QTest::addColumn<std::set<uint32_t>>("unreadable");
        QTest::addColumn<QStringList>("oldLabels");  // of both kinds, sorted (one per older hierarchy listed)
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("skipped");
        const int chain = 200 * 2048, ces = 202 * 2048;
        QTest::newRow("no chain header") << Patch([=](QByteArray& b) { b.replace(chain, 8, QByteArray(8, 'X')); })
                                         << std::set<uint32_t>{} << QStringList() << 0 << 0;
        QTest::newRow("records sector unreadable") << Patch() << std::set<uint32_t>{202} << QStringList() << 4 << 0;
        // The primary copy alone: its hierarchy is listed by its own names.
        QTest::newRow("second copy's last sector unreadable") << Patch() << std::set<uint32_t>{204} << QStringList({"OLDVOL [Old]"}) << 5 << 1;
        // The first record claims 65535 bytes: the walk reads on, lists the
        // primary copy and meets the end in the zeros behind.
        QTest::newRow("overlong record") << Patch([=](QByteArray& b) { Put16(b, ces + 8, 0xFFFF); })
                                         << std::set<uint32_t>{} << QStringList({"OLDVOL [Old]"}) << 5 << 0;
        QTest::newRow("copy that is no descriptor") << Patch([=](QByteArray& b) { b[ces + 16] = 3; })
                                                    << std::set<uint32_t>{} << QStringList() << 5 << 1;
        QTest::newRow("record shorter than its header") << Patch([=](QByteArray& b) { Put16(b, chain + 16 + 8, 4); })
                                                        << std::set<uint32_t>{} << QStringList() << 1 << 1;
        // The records' sector holds a pointer back to itself (the chain's
        // head sector is pointed back to by the fixture already): each
        // sector is walked once (twice would list the older session twice).
        QTest::newRow("loop") << Patch([=](QByteArray& b) {
            b.replace(ces + 2 * 2064, 32, QByteArray("\0\0\0\0\0RTP\x10\0\0\0\xCA\0\0\0", 16) + QByteArray(16, 0));
        }) << std::set<uint32_t>{} << QStringList({"OLDVOL [Old]"}) << 7 << 0;
    }
    void damagedChain()
    {
        QFETCH(Patch, patch);
        QFETCH(std::set<uint32_t>, unreadable);
        QFETCH(QStringList, oldLabels);
        QFETCH(int, records);
        QFETCH(int, skipped);
        QByteArray bytes = FileBytes(Img(QStringLiteral("disc.iso")));
        QVERIFY(bytes.size() > 300 * 2048);
        if (patch)
            patch(bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("disc.iso"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        Scan s;
        QVERIFY(s.Open(path, unreadable));
        QStringList old;
        for (const QString& l : Labels(s.Volumes(kKindIso)) + Labels(s.Volumes(kKindJoliet)))
            if (l.endsWith(QLatin1String(" [Old]")))
                old << l;
        old.sort();
        QCOMPARE(old, oldLabels);
        QCOMPARE(int(s.fs->SessionHistory().size()), records);
        QCOMPARE(int(s.fs->Stats().historyRecordsSkipped), skipped);
        // The newest session is listed whatever became of the chain.
        QVERIFY(s.Named(QStringLiteral("NEWVOL"), kKindJoliet));
    }
};

} // namespace tst_optical_oldsessions

QTEST_GUILESS_MAIN(tst_optical_oldsessions::TestOpticalOldSessions)
#include "tst_optical_oldsessions.moc"
