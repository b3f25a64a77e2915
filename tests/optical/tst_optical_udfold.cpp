// Older UDF volumes of a rewritable DVD: the session-history chain names
// older sessions, each of whose volumes is listed as "<identifier> [Old]"
// with its own folders and files, and the volume at the history start whose
// sector 15 still holds a history record as "<identifier> [Missing]"
// (fixture udfold/disc.img, written by tests/fixtures/udf-oldvolumes.sh).
// A damaged chain ends cleanly: a record length of 0, a record shorter than
// its header, a record that runs into an unreadable sector or past the
// session's end, a chain without end, a chain that names one session twice
// or the newest one; an older volume that does not load adds nothing.
#include "tests/optical/OpticalVolumes.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <functional>
#include "tests/support/TestMetaTypes.h"

namespace tst_optical_udfold {

using namespace optical;
using namespace opticaltest;

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/udfold/") + name; }

// The offsets the fixture wrote down.
QMap<QString, int> Layout()
{
    QMap<QString, int> out;
    for (const QString& line : QString::fromUtf8(FileBytes(Img(QStringLiteral("layout.txt")))).split('\n', Qt::SkipEmptyParts))
        out.insert(line.section(' ', 0, 0), line.section(' ', 1, 1).toInt());
    return out;
}

// The listing the fixture wrote for the volume a label names.
QStringList ListOf(const QString& label)
{
    return ExpectedRows(Img(label.section(' ', 0, 0) + QStringLiteral(".list")));
}

// UDF files and folders below any volume item.
int UdfEntries()
{
    int n = 0;
    for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
        if (r->dwOwnId >= 501 && (r->bReaderFlags & 0x0F) == kKindUdf)
            ++n;
    return n;
}

constexpr int kS = 2048;

} // namespace

using Patch = std::function<void(QByteArray&, const QMap<QString, int>&)>;
} // namespace tst_optical_udfold
Q_DECLARE_METATYPE(tst_optical_udfold::Patch)
namespace tst_optical_udfold {

class TestOpticalUdfOld : public QObject {
    Q_OBJECT
private slots:
    void init() { gApp.bStopScan = 0; }

    void olderVolumesListed()
    {
        Scan s;
        QVERIFY(s.Open(Img(QStringLiteral("disc.img"))));
        QCOMPARE(s.drive->mediaType, QStringLiteral("DVD+RW"));
        QVERIFY(s.drive->historyHeaderFound);
        QCOMPARE(s.drive->historySector, 900u);
        QCOMPARE(s.drive->historyStart, 3072u);
        QCOMPARE(int(s.drive->sessions.size()), 1);

        const QList<KindVolume> vols = s.Volumes();
        QCOMPARE(Labels(vols), QStringList({"GONEUDF [Missing]", "NEWUDF", "OLDMETA [Old]", "OLDPLAIN [Old]"}));
        int rows = 0;
        for (const KindVolume& v : vols) {
            QCOMPARE(v.rows, ListOf(v.label));
            rows += v.rows.size();
        }
        QCOMPARE(UdfEntries(), rows);

        // Each older volume sits at its descriptor sequence, which the
        // session record keeps by older volume index with the revision.
        const DiscSessionRecord& rec = s.drive->sessions[0];
        QCOMPARE(rec.udfOlderSequences, std::vector<uint32_t>({1024 + 32, 2048 + 32, 3072 + 32}));
        QCOMPARE(rec.udfOlderRevisions, QStringList({"2.50", "2.01", "2.01"}));
        QCOMPARE(s.Named(QStringLiteral("OLDMETA [Old]"))->qwFirstUnit, uint64_t(1024 + 32));
        QCOMPARE(s.Named(QStringLiteral("GONEUDF [Missing]"))->qwFirstUnit, uint64_t(3072 + 32));
        // The newest volume's own fields are not those of the older ones.
        QCOMPARE(rec.udfSequenceSector, 32u);
        QCOMPARE(rec.udfRevision, QStringLiteral("2.01"));
        QVERIFY(!rec.udfMetadata);
        QCOMPARE(s.fs->Stats().historyRecordsSkipped, 0u);
        QCOMPARE(s.fs->Stats().udfEntriesMissing, 0u);
        QCOMPARE(s.fs->Stats().udfExtentsPastPartition, 0u);
    }

    // The drive plays a DVD-ROM: sector 15 is not examined, and the newest
    // volume is all there is.
    void notExaminedOnOtherMedia()
    {
        Scan s;
        QString error;
        auto image = ImageDisc::Open(Img(QStringLiteral("disc.img")), &error);
        QVERIFY2(image, qPrintable(error));
        image->SetProfiles(0x10, {0x10});
        s.disc = std::move(image);
        QVERIFY(s.Start());
        QVERIFY(!s.drive->historyHeaderFound);
        QCOMPARE(Labels(s.Volumes()), QStringList({"NEWUDF"}));
        QVERIFY(s.drive->sessions[0].udfOlderSequences.empty());
    }

    void damagedChain_data()
    {
        QTest::addColumn<Patch>("patch");
        QTest::addColumn<std::set<uint32_t>>("unreadable");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<std::vector<uint32_t>>("sequences");
        QTest::addColumn<int>("skipped");
        const QStringList noOld{"GONEUDF [Missing]", "NEWUDF"};
        const QStringList firstOnly{"GONEUDF [Missing]", "NEWUDF", "OLDMETA [Old]"};
        const std::vector<uint32_t> gone{3104};

        QTest::newRow("record length 0") << Patch([](QByteArray& b, const QMap<QString, int>& l) { Put16(b, l["recordA"] + 8, 0); })
                                         << std::set<uint32_t>{} << noOld << gone << 0;
        QTest::newRow("record shorter than its header")
            << Patch([](QByteArray& b, const QMap<QString, int>& l) { Put16(b, l["recordA"] + 8, 8); })
            << std::set<uint32_t>{} << noOld << gone << 1;
        // The second record runs from sector 900 into 901.
        QTest::newRow("record into an unreadable sector") << Patch() << std::set<uint32_t>{901} << firstOnly
                                                          << std::vector<uint32_t>{1056, 3104} << 1;
        // Without its header sector the chain is not known at all.
        QTest::newRow("history sector unreadable") << Patch() << std::set<uint32_t>{900} << QStringList{"NEWUDF"}
                                                   << std::vector<uint32_t>{} << 0;
        // The chain's first sector copied to the medium's last one: the
        // record that crosses its end runs past the session.
        QTest::newRow("chain past the session end") << Patch([](QByteArray& b, const QMap<QString, int>& l) {
            const int last = (l["total"] - 1) * kS;
            b.replace(last, kS, b.mid(l["history"] * kS, kS));
            Put32(b, 15 * kS + 32, uint32_t(l["total"] - 1));
        }) << std::set<uint32_t>{} << firstOnly << std::vector<uint32_t>{1056, 3104} << 1;
        // Records of 20 bytes that name nothing, from the history sector to
        // the first older volume: the walk stops after its bound.
        QTest::newRow("chain without end") << Patch([](QByteArray& b, const QMap<QString, int>& l) {
            QByteArray r(20, 0);
            r.replace(5, 3, "PAD");
            Put16(r, 8, 20);
            for (int at = l["recordA"]; at + 20 <= 1024 * kS; at += 20)
                b.replace(at, 20, r);
        }) << std::set<uint32_t>{} << noOld << gone << 1;
        // The second record names the first one's session again, the first
        // the newest volume's own: each volume is read once.
        QTest::newRow("loop") << Patch([](QByteArray& b, const QMap<QString, int>& l) {
            Put32(b, l["recordB"] + 16, 1024 + 257);
            Put32(b, l["ces"] + 16 + 16, 0 + 257);  // the record behind "CES" is never walked
            Put32(b, l["filler"] + 16, 0 + 257);
        }) << std::set<uint32_t>{} << firstOnly << std::vector<uint32_t>{1056, 3104} << 0;
        QTest::newRow("record naming the newest volume")
            << Patch([](QByteArray& b, const QMap<QString, int>& l) { Put32(b, l["recordA"] + 16, 0 + 257); })
            << std::set<uint32_t>{} << QStringList{"GONEUDF [Missing]", "NEWUDF", "OLDPLAIN [Old]"}
            << std::vector<uint32_t>{2080, 3104} << 0;
        // Older volumes that do not load add nothing: one named past the
        // medium's end, one whose descriptor sequences are gone; the walk
        // goes on with the next record.
        QTest::newRow("older volume past the medium")
            << Patch([](QByteArray& b, const QMap<QString, int>& l) { Put32(b, l["recordA"] + 16, uint32_t(l["total"] - 100 + 257)); })
            << std::set<uint32_t>{} << QStringList{"GONEUDF [Missing]", "NEWUDF", "OLDPLAIN [Old]"}
            << std::vector<uint32_t>{0, 2080, 3104} << 0;
        QTest::newRow("older volume without descriptors") << Patch([](QByteArray& b, const QMap<QString, int>&) {
            b.replace((1024 + 32) * kS, 32 * kS, QByteArray(32 * kS, 0));
        }) << std::set<uint32_t>{} << QStringList{"GONEUDF [Missing]", "NEWUDF", "OLDPLAIN [Old]"}
           << std::vector<uint32_t>{0, 2080, 3104} << 0;
        QTest::newRow("anchor of an older volume unreadable") << Patch() << std::set<uint32_t>{2048 + 256}
                                                               << firstOnly << std::vector<uint32_t>{1056, 0, 3104} << 0;
        QTest::newRow("no chain header") << Patch([](QByteArray& b, const QMap<QString, int>& l) {
            b.replace(l["history"] * kS, 8, QByteArray(8, 'X'));
        }) << std::set<uint32_t>{} << QStringList{"NEWUDF"} << std::vector<uint32_t>{} << 0;
        QTest::newRow("no record at the history start") << Patch([](QByteArray& b, const QMap<QString, int>&) {
            b.replace((3072 + 15) * kS, kS, QByteArray(kS, 0));
        }) << std::set<uint32_t>{} << QStringList{"NEWUDF", "OLDMETA [Old]", "OLDPLAIN [Old]"}
           << std::vector<uint32_t>{1056, 2080} << 0;
        // History sector 0 and a history start: only the volume there.
        QTest::newRow("history at the start") << Patch([](QByteArray& b, const QMap<QString, int>&) { Put32(b, 15 * kS + 32, 0); })
                                              << std::set<uint32_t>{} << QStringList{"GONEUDF [Missing]", "NEWUDF"} << gone << 0;
        QTest::newRow("history start at the newest volume") << Patch([](QByteArray& b, const QMap<QString, int>&) {
            Put32(b, 15 * kS + 36, 0);
        }) << std::set<uint32_t>{} << QStringList{"NEWUDF", "OLDMETA [Old]", "OLDPLAIN [Old]"}
           << std::vector<uint32_t>{1056, 2080} << 0;
    }
    void damagedChain()
    {
        QFETCH(Patch, patch);
        QFETCH(std::set<uint32_t>, unreadable);
        QFETCH(QStringList, labels);
        QFETCH(std::vector<uint32_t>, sequences);
        QFETCH(int, skipped);
        QByteArray bytes = FileBytes(Img(QStringLiteral("disc.img")));
        const QMap<QString, int> layout = Layout();
        QCOMPARE(bytes.size(), layout["total"] * kS);
        if (patch)
            patch(bytes, layout);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("disc.img"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        Scan s;
        QVERIFY(s.Open(path, unreadable));
        const QList<KindVolume> vols = s.Volumes();
        QCOMPARE(Labels(vols), labels);
        // Whatever became of the chain, each volume listed is whole and
        // nothing hangs below a volume that did not load.
        int rows = 0;
        for (const KindVolume& v : vols) {
            QCOMPARE(v.rows, ListOf(v.label));
            rows += v.rows.size();
        }
        QCOMPARE(UdfEntries(), rows);
        QCOMPARE(s.drive->sessions[0].udfOlderSequences, sequences);
        QCOMPARE(int(s.fs->Stats().historyRecordsSkipped), skipped);
    }

    // The older volumes' files are saved byte-exact by the saving engine.
    void recover()
    {
        QTemporaryDir dest;
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {"recover", Img(QStringLiteral("disc.img")), dest.path()});
        QCOMPARE(r.exitCode, 0);
        QStringList rows;
        for (const char* label : {"NEWUDF", "OLDMETA", "OLDPLAIN", "GONEUDF"})
            rows << ListOf(QString::fromLatin1(label));
        const QStringList expected = FileRowsByName(rows);
        const QStringList saved = SavedFileRows(dest.path());
        QCOMPARE(saved.size(), expected.size());
        // The volumes hold the same names: sizes and digests are compared
        // (each volume's volume.txt has a digest of its own).
        QStringList a, b;
        for (const QString& x : saved)
            a << x.section('\t', 1);
        for (const QString& x : expected)
            b << x.section('\t', 1);
        a.sort();
        b.sort();
        QCOMPARE(a, b);
    }
};

} // namespace tst_optical_udfold

QTEST_GUILESS_MAIN(tst_optical_udfold::TestOpticalUdfOld)
#include "tst_optical_udfold.moc"
