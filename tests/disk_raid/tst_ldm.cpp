// Windows dynamic disks: the public LDM images (ten disks of one group)
// list the volumes that ldmtool shows, with their kinds, sizes and
// partitions in order, and the volumes that hold NTFS begin with its boot
// sector (RAID-5 with its parity rotated left-symmetrically); damaged private headers and databases are refused, and a
// volume whose disk is missing says so. The drive list of the ten disks
// holds those volumes and nothing else: the partition of type 0x42 that
// holds each disk's part is no volume of its own.
#include "recovery/disk/raid/LdmDatabase.h"

#include "recovery/disk/raid/NasVolumes.h"
#include "tests/disk_raid/ImageDriveList.h"
#include "tests/support/TestSupport.h"

#include "platform/Endian.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace tst_ldm {

namespace {

using AgTest::ReadAll;

// The folder is found through AG_FIXTURE_DIR when the test runs; with the variable unset the path
// is just /ldm.
QString FixtureDir() { return QString::fromLocal8Bit(qgetenv("AG_FIXTURE_DIR")) + QStringLiteral("/ldm"); }

// Opens the images in name order, so disks[0] is the first by name. A file that does not open, or
// has no private header, is passed over and its reason dropped, so a caller that needs the full
// set must check the count.
std::vector<LdmDiskSource> OpenDisks(QStringList* names = nullptr)
{
    std::vector<LdmDiskSource> out;
    const QStringList files = QDir(FixtureDir()).entryList({QStringLiteral("ldm-2003r2-*.img")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        QString why;
        auto src = OpenFileByteSource(FixtureDir() + QLatin1Char('/') + f, &why);
        if (!src) continue;
        LdmDiskSource d;
        // Shared ownership lets copies of an LdmDiskSource, such as those in the reduced set of
        // missingDisksAndDamage, read through the same open source.
        d.source = std::shared_ptr<ByteSource>(std::move(src));
        if (!FindLdmPrivateHeader(*d.source, &d.header, &why)) continue;
        out.push_back(d);
        // A name is added only after its disk was kept, so names[i] belongs to the disk at index i
        // even when files were skipped.
        if (names) *names << f;
    }
    return out;
}

} // namespace

// Keeps no state between its slots: the first three tests open the disks anew with OpenDisks, read
// the group's database from the first disk and work on what BuildLdmVolumes or the parsers return,
// while the last goes from the image paths through the drive list. Qt Test runs initTestCase
// first, then the others as declared.
class TestLdm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listsTheVolumesLdmtoolShows();
    void volumesHoldTheirFileSystems();
    void missingDisksAndDamage();
    void driveListHoldsTheDynamicVolumesOnly();
};

void TestLdm::initTestCase()
{
    // A skip in initTestCase skips the whole class, so the tests themselves need not look for the
    // marker.
    if (QFile::exists(FixtureDir() + QStringLiteral("/unavailable"))) QSKIP("the LDM images are not available");
}

void TestLdm::listsTheVolumesLdmtoolShows()
{
    const std::vector<LdmDiskSource> disks = OpenDisks();
    // Catches images that OpenDisks passed over, and makes sure that disks[0] exists below.
    QCOMPARE(disks.size(), size_t(10));
    for (const LdmDiskSource& d : disks) {
        QCOMPARE(d.header.headerSector, uint64_t(6));
        QCOMPARE(d.header.groupGuid, QStringLiteral("03c0c4fc-8b6f-402b-9431-4be2e5823b1c"));
        QCOMPARE(d.header.dataStart, uint64_t(63));
    }
    LdmDatabase db;
    QString why;
    // One disk's copy of the database is enough: read from disks[0] alone, it must name all ten
    // disks.
    QVERIFY2(ReadLdmDatabase(*disks[0].source, disks[0].header, &db, &why), qPrintable(why));
    QCOMPARE(db.disks.size(), size_t(10));
    const std::vector<LdmVolumeInfo> volumes = BuildLdmVolumes(db, disks);

    const QByteArray json = ReadAll(FixtureDir() + QStringLiteral("/volumes.json"));
    // Skipped only here, so the headers and the database are checked even without the list to
    // compare with.
    if (json.isEmpty()) QSKIP("ldmtool is not installed");
    int compared = 0;
    // Each line is a JSON document of its own, so the file is parsed line by line; the empty piece
    // after a final newline is passed over.
    for (const QByteArray& line : json.split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        const QJsonObject peer = QJsonDocument::fromJson(line).object();
        const QString name = peer.value(QStringLiteral("name")).toString();
        const LdmVolumeInfo* mine = nullptr;
        for (const LdmVolumeInfo& v : volumes)
            if (v.name == name) mine = &v;
        QVERIFY2(mine, qPrintable(name));
        QVERIFY2(mine->source, qPrintable(name + ": " + mine->error));
        QCOMPARE(mine->kind, peer.value(QStringLiteral("type")).toString().toLower());
        // JSON numbers arrive as double, which holds whole sector counts exactly up to 2^53.
        QCOMPARE(mine->sizeSectors, uint64_t(peer.value(QStringLiteral("size")).toDouble()));
        QStringList parts;
        for (const QJsonValue& p : peer.value(QStringLiteral("partitions")).toArray()) parts << p.toString();
        QStringList mineParts;
        for (const QString& p : mine->partitionNames) mineParts << p;
        // The lists are compared in order, so the right partitions in the wrong order fail.
        QCOMPARE(mineParts, parts);
        ++compared;
    }
    // The first count catches a list with too few lines, the second a volume of ours that the list
    // does not name.
    QCOMPARE(compared, 6);
    QCOMPARE(volumes.size(), size_t(6));
}

void TestLdm::volumesHoldTheirFileSystems()
{
    const std::vector<LdmDiskSource> disks = OpenDisks();
    LdmDatabase db;
    QString why;
    QVERIFY(!disks.empty() && ReadLdmDatabase(*disks[0].source, disks[0].header, &db, &why));
    for (const LdmVolumeInfo& v : BuildLdmVolumes(db, disks)) {
        if (!QStringList({"Volume1", "Volume2", "Stripe1", "Volume3", "Raid1"}).contains(v.name)) continue;
        QVERIFY2(v.source, qPrintable(v.error));
        uint8_t boot[512];
        QVERIFY(v.source->ReadExact(0, boot, sizeof boot));
        QVERIFY2(std::memcmp(boot + 3, "NTFS    ", 8) == 0, qPrintable(v.name));
        // The NTFS backup boot sector lies in the last sector of the volume
        // (spanned and striped: on the last member).
        const uint64_t sectors = platform::LoadLE64(boot + 40);
        // The NTFS sector count leaves out the backup boot sector, so it is also that sector's
        // number: in a volume of 1000 sectors the field says 999 at most, and sector 999 is read.
        // Zero would compare the boot sector with itself.
        QVERIFY(sectors > 0 && sectors < v.sizeSectors);
        uint8_t backup[512];
        QVERIFY(v.source->ReadExact(sectors * 512, backup, sizeof backup));
        QVERIFY2(std::memcmp(backup, boot, 512) == 0, qPrintable(v.name));
    }
}

void TestLdm::missingDisksAndDamage()
{
    QStringList names;
    std::vector<LdmDiskSource> disks = OpenDisks(&names);
    LdmDatabase db;
    QString why;
    QVERIFY(!disks.empty() && ReadLdmDatabase(*disks[0].source, disks[0].header, &db, &why));
    // Without the second disk of the striped volume it cannot be read; the
    // mirror still reads from its other half; RAID-5 rebuilds one disk.
    std::vector<LdmDiskSource> some;
    // The database was read before this and still describes all ten disks, so BuildLdmVolumes
    // meets records whose disks are not in the set.
    for (int i = 0; i < int(disks.size()); ++i)
        if (!names[i].contains(QLatin1String("striped-2")) && !names[i].contains(QLatin1String("mirrored-1"))
            && !names[i].contains(QLatin1String("raid5-3")))
            some.push_back(disks[size_t(i)]);
    std::vector<uint8_t> wholeRaid(2 << 20), rebuiltRaid(2 << 20);
    for (const LdmVolumeInfo& v : BuildLdmVolumes(db, disks))
        if (v.name == QLatin1String("Raid1")) QVERIFY(v.source->ReadExact(0, wholeRaid.data(), wholeRaid.size()));
    for (const LdmVolumeInfo& v : BuildLdmVolumes(db, some)) {
        if (v.name == QLatin1String("Raid1")) {
            // Compared with the bytes read from the full set, so a source that opens but rebuilds
            // wrong data fails too.
            QVERIFY(v.source->ReadExact(0, rebuiltRaid.data(), rebuiltRaid.size()));
            QVERIFY(rebuiltRaid == wholeRaid);
        }
        if (v.name == QLatin1String("Stripe1")) {
            // A volume that cannot be put together stays in the result, with no source and the
            // reason in error.
            QVERIFY(!v.source);
            QVERIFY2(v.error.contains(QLatin1String("missing")), qPrintable(v.error));
        } else if (v.name == QLatin1String("Volume3") || v.name == QLatin1String("Raid1")) {
            QVERIFY2(v.source, qPrintable(v.error));
        }
    }

    // Damaged private headers and databases.
    uint8_t priv[512];
    QVERIFY(disks[0].source->ReadExact(6 * 512, priv, sizeof priv));
    LdmPrivateHeader h;
    // The untouched sector must parse first, so that the refusals below come from the changed
    // bytes alone.
    QVERIFY(ParseLdmPrivateHeader(priv, &h, &why));
    uint8_t bad[512];
    std::memcpy(bad, priv, 512);
    std::memset(bad + 0x12B, 0xFF, 8); // database start
    QVERIFY(!ParseLdmPrivateHeader(bad, &h, &why));
    std::memcpy(bad, priv, 512);
    // Eight equal bytes read the same in either byte order: 0x7F7F7F7F7F7F7F7F sectors, which
    // overflow 64 bits when multiplied by 512.
    std::memset(bad + 0x133, 0x7F, 8); // database size
    QVERIFY(!ParseLdmPrivateHeader(bad, &h, &why));
    QVERIFY2(why.contains(QLatin1String("database")), qPrintable(why));

    // Parsed again because h was also handed to the refused calls; configStart and configSize
    // count sectors, hence the factor 512.
    QVERIFY(ParseLdmPrivateHeader(priv, &h, &why));
    std::vector<uint8_t> area(size_t(h.configSize * 512));
    QVERIFY(disks[0].source->ReadExact(h.configStart * 512, area.data(), area.size()));
    LdmDatabase out;
    QVERIFY(ParseLdmDatabaseArea(area.data(), area.size(), &out, &why));
    // Every VBLK claims 60000 fragments, or the VMDB a VBLK size of 0: no
    // records, a reason, no hang.
    std::vector<uint8_t> many = area;
    // The count is stored high byte first: 0xEA * 256 + 0x60 = 59904 + 96 = 60000. The loop bound
    // keeps bytes 14 and 15 inside the area.
    for (size_t at = 0; at + 16 <= many.size(); at += 128)
        if (std::memcmp(many.data() + at, "VBLK", 4) == 0) { many[at + 14] = 0xEA; many[at + 15] = 0x60; }
    QVERIFY(!ParseLdmDatabaseArea(many.data(), many.size(), &out, &why));
    std::vector<uint8_t> zeroSize = area;
    for (size_t at = 0; at + 16 <= zeroSize.size(); at += 512)
        if (std::memcmp(zeroSize.data() + at, "VMDB", 4) == 0) std::memset(zeroSize.data() + at + 8, 0, 4);
    QVERIFY(!ParseLdmDatabaseArea(zeroSize.data(), zeroSize.size(), &out, &why));
    QVERIFY2(why.contains(QLatin1String("VBLK size")), qPrintable(why));
}

void TestLdm::driveListHoldsTheDynamicVolumesOnly()
{
    const QByteArray json = ReadAll(FixtureDir() + QStringLiteral("/volumes.json"));
    if (json.isEmpty()) QSKIP("ldmtool is not installed");
    QStringList peer;
    for (const QByteArray& line : json.split('\n'))
        if (!line.trimmed().isEmpty())
            peer << QJsonDocument::fromJson(line).object().value(QStringLiteral("name")).toString();
    peer.sort();
    QCOMPARE(peer.size(), 6);

    RegisterNasDriveList();
    QStringList files;
    for (const QString& f : QDir(FixtureDir()).entryList({QStringLiteral("ldm-2003r2-*.img")}, QDir::Files, QDir::Name))
        files << FixtureDir() + QLatin1Char('/') + f;
    QCOMPARE(files.size(), 10);
    const raidtest::ImageDriveList built(files);
    int disks = 0;
    QStringList listed, others;
    // Nodes without a record are passed over and disks only counted, so VolumeOf is asked only
    // about the remaining nodes.
    for (const DriveNode* n = built.list.head; n; n = n->next) {
        if (!n->record) continue;
        if (IsDiskKind(n->kind)) {
            ++disks;
            continue;
        }
        const VolumeRecord* v = VolumeOf(n);
        const QString what = QStringLiteral("%1 at %2 (%3)")
                                 .arg(Text16(v->name, sizeof v->name))
                                 .arg(v->firstSector)
                                 .arg(Text16(v->fileSystemName, sizeof v->fileSystemName));
        // Both marks are needed, an assembled source and the label; whatever lacks one lands in
        // others and fails the test by name and place.
        if (v->assembledSourceId && Text16(v->label, sizeof v->label) == QLatin1String("Dynamic Volume"))
            listed << Text16(v->name, sizeof v->name);
        else
            others << what;
    }
    QCOMPARE(disks, 10);
    QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(", "))));
    listed.sort();
    // Both lists are sorted and keep duplicates, so a volume listed twice fails as well.
    QCOMPARE(listed, peer);
}

} // namespace tst_ldm

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_ldm::TestLdm)
#include "tst_ldm.moc"
