// The hierarchies of an ISO 9660 disc (the primary one, its Rock Ridge
// names, the Joliet one) name the same files: each file is listed once, by
// the best names the disc has (Joliet, else Rock Ridge, else ISO 9660), as
// The Sleuth Kit lists it (fixture namesets/, written by
// tests/fixtures/optical-namesets.sh). A file that only one hierarchy
// reaches is still listed.
#include "tests/optical/OpticalVolumes.h"

#include <QtTest>

namespace tst_optical_namesets {

using namespace optical;
using namespace opticaltest;

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/namesets/") + name; }

// Every volume of the ISO 9660 kinds, with its kind.
QList<QPair<uint8_t, KindVolume>> IsoVolumes(Scan& s)
{
    QList<QPair<uint8_t, KindVolume>> out;
    for (uint8_t kind : {kKindIso, kKindJoliet, kKindRockRidge})
        for (const KindVolume& v : s.Volumes(kind))
            out << qMakePair(kind, v);
    return out;
}

} // namespace

class TestOpticalNameSets : public QObject {
    Q_OBJECT
private slots:
    void init() { gApp.bStopScan = 0; }

    void oneRecordPerFile_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("expected");  // the rows of the best names
        QTest::newRow("-J (Joliet and Rock Ridge)") << "joliet-rr" << int(kKindJoliet) << "joliet-rr.fls";
        QTest::newRow("-R") << "rr" << int(kKindRockRidge) << "src.list";
        QTest::newRow("-J -R") << "both" << int(kKindJoliet) << "both.fls";
        QTest::newRow("-J, no Rock Ridge") << "joliet" << int(kKindJoliet) << "joliet.fls";
        QTest::newRow("plain ISO 9660") << "plain" << int(kKindIso) << "plain.fls";
    }
    void oneRecordPerFile()
    {
        QFETCH(QString, image);
        QFETCH(int, kind);
        QFETCH(QString, expected);
        Scan s;
        QVERIFY(s.Open(Img(image + QStringLiteral(".iso"))));
        const auto vols = IsoVolumes(s);
        QCOMPARE(vols.size(), 1);
        QCOMPARE(int(vols[0].first), kind);
        QCOMPARE(vols[0].second.label, QStringLiteral("NAMES"));
        const QStringList fls = ExpectedRows(Img(image + QStringLiteral(".fls")));
        QVERIFY(fls.size() > 400);
        // The Sleuth Kit reads no Rock Ridge names: on a disc with no other
        // long names the count is compared with its listing, the names with
        // the source tree's.
        QCOMPARE(vols[0].second.rows.size(), fls.size());
        QCOMPARE(vols[0].second.rows, ExpectedRows(Img(expected)));
        QCOMPARE(s.fs->Stats().recordsSkipped, 0u);
    }

    // A tree of 3,600 files in 60 folders: one record each, by the paths
    // The Sleuth Kit lists.
    void bigTree()
    {
        Scan s;
        QVERIFY(s.Open(Img(QStringLiteral("big.iso"))));
        const auto vols = IsoVolumes(s);
        QCOMPARE(vols.size(), 1);
        QCOMPARE(int(vols[0].first), int(kKindJoliet));
        QStringList paths;
        for (const QString& row : vols[0].second.rows)
            paths << row.section('\t', 0, 0);
        paths.sort();
        const QStringList fls = ExpectedRows(Img(QStringLiteral("big.fls")));
        QCOMPARE(fls.size(), 3660);
        QCOMPARE(paths, fls);
    }

    // A Joliet folder that cannot be read: its files come from the primary
    // hierarchy, by their Rock Ridge names below their folders; every file
    // is still listed once.
    void damagedJolietFolder()
    {
        const QString image = Img(QStringLiteral("both.iso"));
        const QString folder = QStringLiteral("Folder 2 of Reports/Year 2011");
        uint32_t sector = 0;
        {
            Scan probe;
            QVERIFY(probe.Open(image));
            const FoundFileRecord* year = nullptr;
            for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
                if (NameOf(r) == QLatin1String("Year 2011") && (r->bReaderFlags & 0x0F) == kKindJoliet) {
                    const FoundFileRecord* parent = nullptr;
                    for (FoundFileRecord* p = FoundListHead(); p && !parent; p = NextFoundRecord(p))
                        if (p->dwOwnId == r->dwParentId)
                            parent = p;
                    if (parent && NameOf(parent) == QLatin1String("Folder 2 of Reports"))
                        year = r;
                }
            QVERIFY(year);
            sector = uint32_t(year->qwFirstUnit);
        }
        Scan s;
        QVERIFY(s.Open(image, {sector}));
        QCOMPARE(s.fs->Stats().brokenDirectories, 1u);
        QStringList files;
        const KindVolume* rockRidge = nullptr;
        const auto vols = IsoVolumes(s);
        for (const auto& v : vols) {
            files += FileRowsByName(v.second.rows);
            if (v.first == kKindRockRidge)
                rockRidge = &v.second;
        }
        files.sort();
        QCOMPARE(files, FileRowsByName(ExpectedRows(Img(QStringLiteral("src.list")))));
        QVERIFY(rockRidge);
        const QString summary = ExpectedRows(Img(QStringLiteral("src.list"))).filter(folder + QStringLiteral("/summary")).value(0);
        QVERIFY(!summary.isEmpty());
        QVERIFY2(rockRidge->rows.contains(summary), qPrintable(rockRidge->rows.join('\n')));
    }
};

} // namespace tst_optical_namesets

QTEST_GUILESS_MAIN(tst_optical_namesets::TestOpticalNameSets)
#include "tst_optical_namesets.moc"
