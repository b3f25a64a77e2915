// The automatic detection of the RAID pages and the drive-list nodes of the
// virtual RAID. The public dynamic-disk set: the striped and RAID-5 volumes
// are built from the members' own metadata with the sizes and partitions
// ldmtool shows, whatever the member order and with a RAID-5 member gone,
// and the NTFS on the striped volume reads, through its volume node, to
// what fsstat and fls show of the set assembled by raid-dump. A RAID 5
// striped here from a disk with FAT32, NTFS and exFAT partitions lists its
// volumes and each scans to what fls lists on the source. A RAID 5 made by
// the kernel's md driver (left-symmetric) reads back as the disk written
// onto it. The nodes: kinds, names, numbers, file-system fields by entry
// type, a second listing replacing the first; the RAID read mode follows
// the selected source, and the pages' refresh of the drive list (built on
// its worker) leaves no RAID node, no selection and no RAID mode.
#include "platform/DeviceRegistry.h"
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/RaidDetection.h"
#include "recovery/disk/raid/RaidDynamicDisks.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/scanthreads/ThreadForSearchVolume.h"
#include "recovery/ui/widgets/QThreadLoad.h"
#include "tests/disk_raid/RaidStriper.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include "tests/support/TestMetaTypes.h"

namespace tst_raid_detect {

namespace {

QString LdmDir()
{
    return AgTest::FixtureDir() + QStringLiteral("/ldm");
}
QString LdmImage(const QString& name)
{
    return LdmDir() + QStringLiteral("/ldm-2003r2-") + name + QStringLiteral(".img");
}

// Maps the files as disks 0, 1, ... (the word "missing" maps nothing) and
// gives the members in that order, each from sector 0.
RaidSearchChoices MapMembers(const QStringList& files, int level)
{
    RaidSearchChoices c;
    c.level = level;
    QStringList paths;
    uint32_t missing = 0;
    for (const QString& f : files) {
        RaidMember m{};
        if (f == QLatin1String("missing")) {
            m.drive = missing++ ? kRaidSecondMissingDrive : kRaidMissingDrive;
        } else {
            m.drive = uint32_t(paths.size());
            m.sectorCount = uint64_t(QFileInfo(f).size()) / 512;
            paths << f;
        }
        c.members.push_back(m);
    }
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(paths);
    registry.Refresh();
    ResetSectorReaderCache();
    return c;
}

RaidCandidate GivenOrder(const RaidSearchChoices& c, uint32_t blockKb, uint32_t parity, uint64_t start = 0)
{
    RaidCandidate k;
    for (const RaidMember& m : c.members)
        k.order.push_back(m.drive);
    k.blockKb = blockKb;
    k.parityOrder = parity;
    k.startSector = start;
    return k;
}

// What ldmtool shows of the set's volumes, by name.
QHash<QString, QJsonObject> LdmtoolVolumes()
{
    QHash<QString, QJsonObject> out;
    for (const QByteArray& line : AgTest::ReadAll(LdmDir() + QStringLiteral("/volumes.json")).split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        if (!o.isEmpty())
            out.insert(o.value(QStringLiteral("name")).toString(), o);
    }
    return out;
}

// The live regular files fls lists of the file system at sector `offset`
// of an image (no metadata files, no streams).
QStringList FlsFiles(const QString& image, uint64_t offset)
{
    QStringList out;
    const AgTest::ProcessResult r =
        AgTest::Run(QStringLiteral("fls"), {"-r", "-p", "-o", QString::number(offset), image});
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("r/r ")) || line.contains(QLatin1Char('*'))
            || line.contains(QLatin1String("(Volume Label Entry)")))
            continue;
        const QString path = line.section(QLatin1Char('\t'), 1);
        if (path.startsWith(QLatin1Char('$')) || path.contains(QLatin1Char(':')))
            continue;
        out << path;
    }
    out.sort();
    return out;
}

// The live regular files the program's reader of the volume's family
// finds in a quick scan of the node.
QStringList ScanNode(const DriveNode* node)
{
    QStringList out;
    QString error;
    std::unique_ptr<ByteSource> source = OpenDriveByteSource(node, &error);
    if (!source)
        return {QStringLiteral("no source: ") + error};
    FoundCollector found;
    const VolumeRecord* v = VolumeOf(node);
    if (v->family == uint8_t(VolumeFamily::Ntfs)) {
        NTFileSys reader;
        if (!reader.InitScanSource(source.get(), 0, 0))
            return {QStringLiteral("NTFS reader refused the volume")};
        reader.StartQuickScan(found);
    } else if (v->family == uint8_t(VolumeFamily::ExFat)) {
        CexFAT reader;
        if (!reader.InitScanSource(source.get(), 0, 0))
            return {QStringLiteral("exFAT reader refused the volume")};
        reader.StartQuickScan(found);
    } else {
        CDosPartition reader;
        if (!reader.InitScanSource(source.get(), 0, 0))
            return {QStringLiteral("FAT reader refused the volume")};
        reader.StartQuickScan(found);
    }
    for (const FoundEntry& e : found.Entries()) {
        const QString path = found.PathOf(e);
        if (!e.IsFolder() && !e.IsDeleted() && !path.startsWith(QLatin1Char('$')))
            out << path;
    }
    out.sort();
    return out;
}

std::vector<DriveNode*> RaidNodes()
{
    std::vector<DriveNode*> out;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (IsRaidDriveNode(n))
            out.push_back(n);
    return out;
}

void ClearList()
{
    FreeDriveNodes(gApp.pDriveListHead);
    gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
}

} // namespace


class TstRaidDetect : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void dynamicSetBuildsTheVolumes_data();
    void dynamicSetBuildsTheVolumes();
    void dynamicDisksSortedAndAssigned();
    void tooFewDiskRecordsFindNoRaid();
    void stripedNtfsMatchesTheKit();
    void stripedRaid5VolumesScan_data();
    void stripedRaid5VolumesScan();
    void evaluatedResultsListTheirPartitions();
    void mdRaid5LeftSymmetric();
    void nodesByEntryType_data();
    void nodesByEntryType();
    void nodesNumberedAndReplaced();
    void readModeFollowsTheSelection();
    void rebuiltListHoldsNoRaid();
    void virtualDiskLostPartitions();

private:
    bool HaveLdm() const { return QFile::exists(LdmImage(QStringLiteral("striped-1"))); }
    // A RAID 5 of three members striped from the source disk (64 KB, Left
    // Synchronous), written under m_dir; the member paths.
    QStringList StripedRaid5();

    QByteArray m_source;
    QTemporaryDir m_dir;
    QStringList m_raid5;
};

void TstRaidDetect::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile f(AgTest::FixtureDir() + QStringLiteral("/raid-source/source.img"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    m_source = f.readAll();
}

void TstRaidDetect::cleanup()
{
    ClearList();
    gApp.bRaidMode = 0;
    ClearRaidDynamicSet();
}

void TstRaidDetect::cleanupTestCase()
{
    platform::DeviceRegistry::Instance().ClearImageMapping();
    ResetSectorReaderCache();
}

QStringList TstRaidDetect::StripedRaid5()
{
    if (!m_raid5.isEmpty())
        return m_raid5;
    raidtest::StripeShape s;
    s.level = 5;
    s.n = 3;
    s.order = 1;
    s.delay = 1;
    s.blockKb = 64;
    const std::vector<QByteArray> members = raidtest::Stripe(m_source, s);
    for (size_t i = 0; i < members.size(); ++i) {
        const QString path = m_dir.filePath(QStringLiteral("r5-%1.img").arg(i));
        if (!AgTest::WriteAll(path, members[i]))
            return {};
        m_raid5 << path;
    }
    return m_raid5;
}

void TstRaidDetect::dynamicSetBuildsTheVolumes_data()
{
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("volumes"); // in the order of the virtual disk
    const QStringList striped{"Volume4", "Stripe1"};
    QTest::newRow("striped pair") << QStringList{"striped-1", "striped-2"} << striped;
    // The members' own headers say which disk each is.
    QTest::newRow("striped pair given in reverse") << QStringList{"striped-2", "striped-1"} << striped;
    QTest::newRow("RAID-5 set") << QStringList{"raid5-1", "raid5-2", "raid5-3"} << QStringList{"Raid1"};
    QTest::newRow("RAID-5 set, one member gone")
        << QStringList{"raid5-3", "missing", "raid5-1"} << QStringList{"Raid1"};
}

void TstRaidDetect::dynamicSetBuildsTheVolumes()
{
    if (!HaveLdm())
        QSKIP("the dynamic-disk images are not available");
    QFETCH(QStringList, members);
    QFETCH(QStringList, volumes);
    const QHash<QString, QJsonObject> ldmtool = LdmtoolVolumes();
    if (ldmtool.isEmpty())
        QSKIP("ldmtool is not installed");
    QStringList files;
    for (const QString& m : members)
        files << (m == QLatin1String("missing") ? m : LdmImage(m));
    const RaidSearchChoices c = MapMembers(files, members.size() > 2 ? 5 : 0);
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, 1), nullptr);
    QVERIFY2(d.raidFound, qPrintable(d.why));
    QVERIFY(d.dynamicDisks);
    QVERIFY(RaidDynamicDiskMode());
    QCOMPARE(int(d.partitions.size()), volumes.size());
    const std::vector<RaidDynamicVolume>& built = RaidDynamicVolumes();
    QCOMPARE(int(built.size()), volumes.size());
    uint64_t start = 0;
    for (int i = 0; i < volumes.size(); ++i) {
        const QJsonObject shown = ldmtool.value(volumes[i]);
        QVERIFY2(!shown.isEmpty(), qPrintable(volumes[i]));
        QCOMPARE(built[size_t(i)].name, volumes[i]);
        QCOMPARE(built[size_t(i)].sectors, uint64_t(shown.value(QStringLiteral("size")).toDouble()));
        QStringList parts;
        for (const QString& p : built[size_t(i)].partitionNames)
            parts << p;
        QStringList shownParts;
        for (const QJsonValue& p : shown.value(QStringLiteral("partitions")).toArray())
            shownParts << p.toString();
        QCOMPARE(parts, shownParts);
        const RaidPartitionEntry& e = d.partitions[size_t(i)];
        QCOMPARE(e.startSector, start);
        QCOMPARE(e.length, built[size_t(i)].sectors);
        QCOMPARE(e.volumeIndex, uint32_t(i));
        start += e.length;
    }
    // The NTFS volumes begin with their boot sector, read by the sector
    // reader through the virtual disk (the RAID-5 one rebuilt from parity
    // when a member is gone).
    const int ntfs = volumes.indexOf(volumes.contains(QStringLiteral("Raid1")) ? QStringLiteral("Raid1")
                                                                               : QStringLiteral("Stripe1"));
    const RaidPartitionEntry& e = d.partitions[size_t(ntfs)];
    QCOMPARE(int(e.type), 0x07);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(e.firstSector) + 3, 4), QByteArray("NTFS"));
    QByteArray sector(512, 'x');
    QVERIFY(ReadWriteSectors512(255, int64_t(e.startSector), sector.data(), 512, nullptr, 0));
    QCOMPARE(sector, QByteArray(reinterpret_cast<const char*>(e.firstSector), 512));
    // The partition page's choice of a volume is held to the list.
    QVERIFY(SelectRaidDynamicVolume(uint32_t(ntfs)));
    QCOMPARE(RaidDynamicVolumeStart(), e.startSector);
    QVERIFY(!SelectRaidDynamicVolume(uint32_t(volumes.size())));
    QCOMPARE(RaidCurrentDynamicVolume(), uint32_t(ntfs));

    // The probe shows the same volumes.
    QStringList args{QStringLiteral("raid-detect")};
    for (const QString& f : files)
        args << f;
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), args);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QStringList expected;
    for (size_t i = 0; i < d.partitions.size(); ++i)
        expected << QStringLiteral("%1 %2 %3 0x%4")
                        .arg(i)
                        .arg(d.partitions[i].startSector)
                        .arg(d.partitions[i].length)
                        .arg(uint32_t(d.partitions[i].type), 2, 16, QLatin1Char('0'));
    QCOMPARE(QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QVERIFY(r.err.contains("dynamic-disk database"));
}

void TstRaidDetect::dynamicDisksSortedAndAssigned()
{
    // Records in the database as Disk2, Disk10, Disk1, and a name without a
    // number: sorted by number, the unnumbered one last.
    LdmDatabase db;
    for (const char* name : {"Disk2", "Disk10", "Disk1", "Odd"}) {
        LdmObject d;
        d.type = LdmObject::Disk;
        d.name = QString::fromLatin1(name);
        d.diskGuid = QStringLiteral("guid-") + d.name;
        db.disks.push_back(d);
    }
    const std::vector<const LdmObject*> sorted = SortLdmDisksByName(db);
    QStringList names;
    for (const LdmObject* d : sorted)
        names << d->name;
    QCOMPARE(names, (QStringList{"Disk1", "Disk2", "Disk10", "Odd"}));

    struct Case {
        const char* what;
        std::vector<QString> headers; // per member: the disk id its header gives ("" none)
        std::vector<int> expected;    // per sorted record: the member
    };
    const std::vector<Case> cases = {
        {"no headers: members in order", {"", ""}, {0, 1, -1, -1}},
        {"headers name their disks", {"guid-Disk10", "guid-Disk1"}, {1, -1, 0, -1}},
        {"a header and a member without", {"guid-Disk2", ""}, {1, 0, -1, -1}},
        {"a header of another group", {"guid-elsewhere", ""}, {1, -1, -1, -1}},
    };
    for (const Case& k : cases) {
        std::vector<RaidDynamicMember> members;
        for (const QString& g : k.headers) {
            RaidDynamicMember m;
            m.hasHeader = !g.isEmpty();
            m.header.diskGuid = g;
            members.push_back(m);
        }
        QVERIFY2(AssignLdmMembers(sorted, members) == k.expected, k.what);
    }
}

void TstRaidDetect::tooFewDiskRecordsFindNoRaid()
{
    if (!HaveLdm())
        QSKIP("the dynamic-disk images are not available");
    // The ten disks of the group and one more member: the database lists
    // one disk record fewer than there are members.
    QStringList files = QDir(LdmDir()).entryList({QStringLiteral("ldm-2003r2-*.img")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 10);
    for (QString& f : files)
        f = LdmDir() + QLatin1Char('/') + f;
    files << AgTest::FixtureDir() + QStringLiteral("/raid-source/source.img");
    const RaidSearchChoices c = MapMembers(files, 0);
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, 1), nullptr);
    QVERIFY(!d.raidFound);
    QVERIFY(!d.dynamicDisks);
    QVERIFY(d.partitions.empty());
    QVERIFY2(d.why.startsWith(QStringLiteral("No RAID Partitions found based on given parameters.")),
             qPrintable(d.why));
    QVERIFY(d.why.contains(QStringLiteral("10 disks for 11 members")));
    // A stop asked before the run ends it at once.
    std::atomic<bool> stop{true};
    QCOMPARE(DetectRaidAutomatically(c, GivenOrder(c, 64, 1), &stop).raidFound, false);
}

void TstRaidDetect::stripedNtfsMatchesTheKit()
{
    if (!HaveLdm())
        QSKIP("the dynamic-disk images are not available");
    // The set assembled by hand: RAID 0 of the two data areas (from sector
    // 63, 64 KB stripes); the striped volume is its first 122880 sectors.
    const QString one = LdmImage(QStringLiteral("striped-1")), two = LdmImage(QStringLiteral("striped-2"));
    const AgTest::ProcessResult dump =
        AgTest::Run(AgTest::ProbePath(), {"raid-dump", one, two, "--level=0", "--order=0,1", "--block-kb=64",
                                          "--parity=1", "--delay=1", "--start=63"});
    QVERIFY2(dump.exitCode == 0, dump.err.constData());
    const QString assembled = m_dir.filePath(QStringLiteral("stripe1.img"));
    QVERIFY(AgTest::WriteAll(assembled, dump.out.left(122880 * 512)));
    const QStringList kit = FlsFiles(assembled, 0);
    QVERIFY(!kit.isEmpty());
    const AgTest::ProcessResult fsstat = AgTest::Run(QStringLiteral("fsstat"), {assembled});
    QVERIFY(fsstat.exitCode == 0);

    const RaidSearchChoices c = MapMembers({one, two}, 0);
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, 1), nullptr);
    QVERIFY2(d.raidFound, qPrintable(d.why));
    DriveNode* disk = ListRaidVolumes(d.partitions, false);
    QVERIFY(disk);
    const std::vector<RaidDynamicVolume>& built = RaidDynamicVolumes();
    const DriveNode* stripe = nullptr;
    for (DriveNode* n : RaidNodes())
        if (n->kind == uint8_t(DriveNodeKind::RaidSetVolume17) && VolumeOf(n)->firstSector == built[1].startSector)
            stripe = n;
    QVERIFY(stripe);
    QCOMPARE(built[1].name, QStringLiteral("Stripe1"));
    QCOMPARE(Text16(VolumeOf(stripe)->fileSystemName, 64), QStringLiteral("NTFS"));
    QCOMPARE(ScanNode(stripe), kit);
    // fsstat's serial number and sector range are the boot sector's.
    std::unique_ptr<ByteSource> source = OpenDriveByteSource(stripe);
    QVERIFY(source);
    QCOMPARE(source->Size(), uint64_t(122880) * 512);
    uint8_t boot[512];
    QVERIFY(source->ReadExact(0, boot, sizeof boot));
    const QString serial = QString::number(platform::LoadLE64(boot + 72), 16).toUpper();
    QVERIFY2(QString::fromUtf8(fsstat.out).toUpper().contains(QStringLiteral("VOLUME SERIAL NUMBER: ") + serial),
             fsstat.out.constData());
    QVERIFY(fsstat.out.contains(
        QStringLiteral("Total Sector Range: 0 - %1").arg(platform::LoadLE64(boot + 40) - 1).toUtf8()));
}

void TstRaidDetect::stripedRaid5VolumesScan_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("fileSystem");
    QTest::newRow("FAT32") << 0 << QStringLiteral("FAT32");
    QTest::newRow("NTFS") << 1 << QStringLiteral("NTFS");
    QTest::newRow("exFAT") << 2 << QStringLiteral("exFAT");
}

void TstRaidDetect::stripedRaid5VolumesScan()
{
    QFETCH(int, volume);
    QFETCH(QString, fileSystem);
    const QStringList members = StripedRaid5();
    QCOMPARE(members.size(), 3);
    const RaidSearchChoices c = MapMembers(members, 5);
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, kRaidLeftSynchronous), nullptr);
    QVERIFY2(d.raidFound, qPrintable(d.why));
    QVERIFY(!d.dynamicDisks);
    QCOMPARE(d.partitions.size(), size_t(3));
    QVERIFY(ListRaidVolumes(d.partitions, false));
    const std::vector<DriveNode*> nodes = RaidNodes();
    QCOMPARE(nodes.size(), size_t(4));
    const DriveNode* node = nodes[size_t(volume) + 1];
    QCOMPARE(Text16(VolumeOf(node)->fileSystemName, 64), fileSystem);
    const QString source = AgTest::FixtureDir() + QStringLiteral("/raid-source/source.img");
    // The NTFS and exFAT of the source hold no file of their own: their
    // readers take the volume and list nothing more than the kit does.
    const QStringList kit = FlsFiles(source, VolumeOf(node)->firstSector);
    if (fileSystem == QLatin1String("FAT32"))
        QCOMPARE(kit, (QStringList{"BIG.BIN", "DOCS/A.TXT"}));
    QCOMPARE(ScanNode(node), kit);
}

void TstRaidDetect::evaluatedResultsListTheirPartitions()
{
    // A searched result of the striped RAID 5 (members entered in reverse):
    // its partitions are those mmls lists on the source.
    QStringList members = StripedRaid5();
    std::reverse(members.begin(), members.end());
    RaidSearchChoices c = MapMembers(members, 5);
    c.blockSizesKb = {32, 64};
    c.parityOrders = DefaultRaidParityOrders();
    const RaidSearchOutcome out = SearchRaidCandidates(c, nullptr, {});
    QVERIFY2(!out.results.empty(), qPrintable(out.message));
    const RaidDetection d = EvaluateRaidResult(c, out.results.front());
    QVERIFY2(d.raidFound, qPrintable(d.why));
    QVERIFY(!d.dynamicDisks);
    QList<QPair<uint64_t, uint64_t>> got, mmls;
    for (const RaidPartitionEntry& p : d.partitions)
        got.append({p.startSector, p.length});
    const QByteArray table = AgTest::ReadAll(AgTest::FixtureDir() + QStringLiteral("/raid-source/mmls.txt"));
    for (const QByteArray& line : table.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 5 && f[1].contains(':'))
            mmls.append({f[2].toULongLong(), f[4].toULongLong()});
    }
    QCOMPARE(got, mmls);

    // A result over dynamic disks takes the volumes from their metadata,
    // whatever order the result gives.
    if (!HaveLdm())
        QSKIP("the dynamic-disk images are not available");
    const RaidSearchChoices ldm =
        MapMembers({LdmImage(QStringLiteral("striped-1")), LdmImage(QStringLiteral("striped-2"))}, 0);
    RaidSearchResult r;
    r.order = {1, 0};
    r.blockKb = 4;
    const RaidDetection dyn = EvaluateRaidResult(ldm, r);
    QVERIFY2(dyn.raidFound, qPrintable(dyn.why));
    QVERIFY(dyn.dynamicDisks);
    QCOMPARE(dyn.partitions.size(), size_t(2));
    QCOMPARE(RaidDynamicVolumes()[1].name, QStringLiteral("Stripe1"));
    QCOMPARE(RaidDynamicVolumes()[1].blockSectors, uint64_t(128));
    // An order that is not the members' is refused.
    r.order = {0, 7};
    QVERIFY(!EvaluateRaidResult(ldm, r).raidFound);
}

void TstRaidDetect::mdRaid5LeftSymmetric()
{
    const QString dir = AgTest::FixtureDir() + QStringLiteral("/raid-md5");
    if (!QFile::exists(dir))
        QSKIP("the raid-md5 fixture was not built");
    if (QFile::exists(dir + QStringLiteral("/unavailable")))
        QSKIP(qPrintable(QStringLiteral("no md RAID 5 was made: ")
                         + QString::fromUtf8(AgTest::ReadAll(dir + QStringLiteral("/unavailable"))).trimmed()));
    // Made by the kernel's md driver (metadata 1.2: data from sector 2048,
    // 64 KB chunks, left-symmetric), the disk image written onto the array.
    const QStringList members{dir + QStringLiteral("/md5-1.img"), dir + QStringLiteral("/md5-2.img"),
                              dir + QStringLiteral("/md5-3.img")};
    const QByteArray written = AgTest::ReadAll(dir + QStringLiteral("/disk.img"));
    QVERIFY(!written.isEmpty());
    RaidSearchChoices c = MapMembers(members, 5);
    c.searchStartSectors = true;
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, kRaidLeftSynchronous, 2048), nullptr);
    QVERIFY2(d.raidFound, qPrintable(d.why));
    QByteArray back(written.size(), '\0');
    QVERIFY(ReadWriteSectors512(0, 0, back.data(), uint32_t(back.size()), nullptr, 0));
    QVERIFY(back == written);
    QCOMPARE(d.partitions.size(), size_t(1));
    QVERIFY(ListRaidVolumes(d.partitions, false));
    const std::vector<DriveNode*> nodes = RaidNodes();
    QCOMPARE(nodes.size(), size_t(2));
    const QStringList kit = FlsFiles(dir + QStringLiteral("/disk.img"), VolumeOf(nodes[1])->firstSector);
    QCOMPARE(kit, (QStringList{"BIG.BIN", "DOCS/A.TXT"}));
    QCOMPARE(ScanNode(nodes[1]), kit);
    // The other rotations do not read the disk back.
    for (uint32_t parity : {kRaidLeftAsynchronous, kRaidRightSynchronous, kRaidRightAsynchronous}) {
        QVERIFY(DetectRaidAutomatically(c, GivenOrder(c, 64, parity, 2048), nullptr).raidFound);
        QVERIFY(ReadWriteSectors512(0, 0, back.data(), uint32_t(back.size()), nullptr, 0));
        QVERIFY2(back != written, qPrintable(RaidParityOrderName(parity)));
    }
}

void TstRaidDetect::nodesByEntryType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("oem");
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<int>("subCode");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("labelled");
    QTest::newRow("FAT12") << 0x01 << QByteArray("MSDOS5.0") << "FAT" << 0 << 2 << true;
    QTest::newRow("FAT16") << 0x06 << QByteArray("MSDOS5.0") << "FAT" << 1 << 2 << true;
    QTest::newRow("FAT32") << 0x0C << QByteArray("MSDOS5.0") << "FAT32" << 2 << 2 << true;
    QTest::newRow("NTFS") << 0x07 << QByteArray("NTFS    ") << "NTFS" << 7 << 4 << true;
    QTest::newRow("NTFS in 0x42") << 0x42 << QByteArray("NTFS    ") << "NTFS" << 7 << 4 << true;
    QTest::newRow("exFAT in 0x07") << 0x07 << QByteArray("EXFAT   ") << "exFAT" << 3 << 3 << true;
    QTest::newRow("exFAT in 0x0B stays FAT32") << 0x0B << QByteArray("EXFAT   ") << "FAT32" << 2 << 2 << true;
    QTest::newRow("unknown GPT partition") << 0x00 << QByteArray("XYZ     ") << "RAW" << 4 << 2 << false;
    QTest::newRow("Linux") << 0x83 << QByteArray("        ") << "RAW" << 4 << 2 << false;
}

void TstRaidDetect::nodesByEntryType()
{
    QFETCH(int, type);
    QFETCH(QByteArray, oem);
    QFETCH(QString, fileSystem);
    QFETCH(int, subCode);
    QFETCH(int, family);
    QFETCH(bool, labelled);
    const RaidSearchChoices c = MapMembers(StripedRaid5(), 5);
    QVERIFY(DetectRaidAutomatically(c, GivenOrder(c, 64, kRaidLeftSynchronous), nullptr).raidFound);
    RaidPartitionEntry e;
    e.type = uint8_t(type);
    e.startSector = 2048;
    e.length = 4096;
    std::memcpy(e.firstSector + 3, oem.constData(), 8);
    e.firstSector[13] = 8; // sectors per cluster
    const bool fat16 = fileSystem == QLatin1String("FAT");
    platform::StoreLE16(e.firstSector + 14, fat16 ? 4 : 32); // reserved sectors
    platform::StoreLE16(e.firstSector + 17, 512);            // root entries
    platform::StoreLE16(e.firstSector + 22, 20);             // FAT12/16 size
    platform::StoreLE32(e.firstSector + 36, 600);            // FAT32 size
    platform::StoreLE32(e.firstSector + 44, 2);              // FAT32 root cluster
    platform::StoreLE64(e.firstSector + 48, 1000);           // MFT cluster
    platform::StoreLE64(e.firstSector + 56, 2000);           // MFT mirror cluster
    platform::StoreLE32(e.firstSector + 80, 24);             // exFAT FAT offset
    platform::StoreLE32(e.firstSector + 84, 40);             // exFAT FAT length
    platform::StoreLE32(e.firstSector + 96, 5);              // exFAT root cluster
    e.firstSector[109] = 3;                                  // exFAT 8-sector clusters
    e.firstSector[510] = 0x55;
    e.firstSector[511] = 0xAA;
    QVERIFY(ListRaidVolumes({e}, false));
    const std::vector<DriveNode*> nodes = RaidNodes();
    QCOMPARE(nodes.size(), size_t(2));
    const VolumeRecord* v = VolumeOf(nodes[1]);
    QCOMPARE(Text16(v->name, sizeof v->name), QStringLiteral("Raid-Vol 0"));
    QCOMPARE(Text16(v->driveTypeText, sizeof v->driveTypeText), QStringLiteral("FIXED"));
    QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), fileSystem);
    QCOMPARE(int(v->fileSystemSubCode), subCode);
    QCOMPARE(int(v->family), family);
    QCOMPARE(Text16(v->label, sizeof v->label), labelled ? QStringLiteral("RaidVol") : QString());
    QCOMPARE(int(v->driveNumber), 255);
    QCOMPARE(uint64_t(v->firstSector), uint64_t(2048));
    QCOMPARE(uint64_t(v->sectorCount), uint64_t(4096));
    QCOMPARE(uint64_t(v->lastSector), uint64_t(2048 + 4096 - 1));
    QCOMPARE(uint64_t(v->sizeBytes), uint64_t(4096) * 512);
    QCOMPARE(Text16(v->sizeText, sizeof v->sizeText), QStringLiteral("2.00 MB"));
    const auto* raw = reinterpret_cast<const uint8_t*>(v);
    if (fileSystem == QLatin1String("FAT")) {
        QCOMPARE(int(v->fatPreset4), 8);
        QCOMPARE(uint32_t(v->fatPreset1), 20u);
        QCOMPARE(uint32_t(v->fatPreset2), 4u);
        QCOMPARE(int(v->fatPreset3), 32); // 512 entries of 32 bytes
        QCOMPARE(uint32_t(v->fatPreset5), 0u);
    } else if (fileSystem == QLatin1String("FAT32")) {
        QCOMPARE(int(v->fatPreset4), 8);
        QCOMPARE(uint32_t(v->fatPreset1), 600u);
        QCOMPARE(uint32_t(v->fatPreset2), 32u);
        QCOMPARE(int(v->fatPreset3), 0);
        QCOMPARE(uint32_t(v->fatPreset5), 2u);
    } else if (fileSystem == QLatin1String("NTFS")) {
        QCOMPARE(platform::LoadLE64(raw + 334), uint64_t(8000));
        QCOMPARE(platform::LoadLE64(raw + 342), uint64_t(16000));
        QCOMPARE(platform::LoadLE16(raw + 350), uint16_t(8));
        QCOMPARE(uint32_t(v->fatPreset1), 0u);
    } else if (fileSystem == QLatin1String("exFAT")) {
        QCOMPARE(int(v->fatPreset4), 8);
        QCOMPARE(uint32_t(v->fatPreset1), 40u);
        QCOMPARE(uint32_t(v->fatPreset2), 24u);
        QCOMPARE(uint32_t(v->fatPreset5), 5u);
    } else {
        QCOMPARE(uint32_t(v->fatPreset1), 0u);
        QCOMPARE(int(v->fatPreset4), 0);
    }
}

void TstRaidDetect::nodesNumberedAndReplaced()
{
    const RaidSearchChoices c = MapMembers(StripedRaid5(), 5);
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, kRaidLeftSynchronous), nullptr);
    QVERIFY(d.raidFound);
    QCOMPARE(d.partitions.size(), size_t(3));
    // An empty list: the disk 0, its volumes 1 to 3.
    DriveNode* disk = ListRaidVolumes(d.partitions, false);
    QVERIFY(disk);
    QCOMPARE(int(disk->kind), int(DriveNodeKind::RaidSetVolume16));
    QCOMPARE(int(DiskOf(disk)->driveNumber), 255);
    const uint64_t diskSectors = DiskOf(disk)->sectorCount;
    QCOMPARE(diskSectors, RaidSet().nRaidTotalSectors);
    QCOMPARE(diskSectors, uint64_t(m_source.size()) / 512);
    QCOMPARE(int(DiskOf(disk)->sectorSizeFactor), 1);
    QCOMPARE(Text16(DiskOf(disk)->sizeText, sizeof DiskOf(disk)->sizeText), QStringLiteral("64.00 MB"));
    std::vector<DriveNode*> nodes = RaidNodes();
    QCOMPARE(nodes.size(), size_t(4));
    for (size_t i = 0; i < nodes.size(); ++i) {
        QCOMPARE(int(nodes[i]->nodeNumber), int(i));
        QCOMPARE(int(nodes[i]->kind), int(i == 0 ? DriveNodeKind::RaidSetVolume16 : DriveNodeKind::RaidSetVolume17));
        if (i > 0) {
            QCOMPARE(Text16(VolumeOf(nodes[i])->name, 64), QStringLiteral("Raid-Vol %1").arg(i - 1));
            QCOMPARE(uint64_t(VolumeOf(nodes[i])->firstSector), d.partitions[i - 1].startSector);
            QCOMPARE(uint64_t(VolumeOf(nodes[i])->sectorCount), d.partitions[i - 1].length);
        }
    }
    // Other nodes around: a second listing replaces the RAID nodes (the
    // selected one among them: nothing stays selected), keeps the others,
    // and every number stays one node's (a number above the RAID nodes is
    // taken already).
    DriveNode* other = NewDriveNode(DriveNodeKind::Volume, 9, NewVolumeRecord());
    gApp.pDriveListLast->next = other;
    gApp.pDriveListLast = other;
    gApp.pSelectedDrive = nodes[2];
    QVERIFY(ListRaidVolumes(d.partitions, false));
    QVERIFY(!gApp.pSelectedDrive);
    nodes = RaidNodes();
    QCOMPARE(nodes.size(), size_t(4));
    QSet<uint16_t> numbers;
    int count = 0;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next, ++count) {
        numbers.insert(n->nodeNumber);
        if (!n->next)
            QCOMPARE(gApp.pDriveListLast, n);
    }
    QCOMPARE(count, 5);
    QCOMPARE(numbers.size(), 5);
    QCOMPARE(gApp.pDriveListHead, other);
    // The disk alone.
    QVERIFY(ListRaidVolumes(d.partitions, true));
    QCOMPARE(RaidNodes().size(), size_t(1));
    // No RAID sectors: nothing listed, the old RAID nodes gone.
    RaidSet().nRaidTotalSectors = 0;
    QVERIFY(!ListRaidVolumes(d.partitions, false));
    QVERIFY(RaidNodes().empty());
    QCOMPARE(gApp.pDriveListHead, other);
    QCOMPARE(gApp.pDriveListLast, other);
}

void TstRaidDetect::readModeFollowsTheSelection()
{
    const QStringList members = StripedRaid5();
    const RaidSearchChoices c = MapMembers(members, 5);
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, kRaidLeftSynchronous), nullptr);
    QVERIFY(d.raidFound);
    QVERIFY(ListRaidVolumes(d.partitions, false));
    const std::vector<DriveNode*> nodes = RaidNodes();
    // A member disk as another source of the list (disk 0, the first member).
    DiskRecord* rec = NewDiskRecord();
    rec->driveNumber = 128;
    rec->sectorSizeFactor = 1;
    DriveNode* member = NewDriveNode(DriveNodeKind::FixedDisk, 128, rec);
    gApp.pDriveListLast->next = member;
    gApp.pDriveListLast = member;
    // Sector 128: the second 64 KB block of the set, the start of the
    // second stripe row on the member.
    const QByteArray memberStart = AgTest::ReadAll(members[0]).mid(128 * 512, 512);
    const QByteArray raidStart = m_source.mid(128 * 512, 512);
    QVERIFY(memberStart != raidStart);
    struct Case {
        const char* what;
        DriveNode* selected;
        const QByteArray& expected;
    };
    const Case cases[] = {
        {"nothing selected", nullptr, raidStart},
        {"the RAID disk", nodes[0], raidStart},
        {"a RAID volume", nodes[1], raidStart},
        {"another disk, RAID mode left on", member, memberStart},
    };
    for (const Case& k : cases) {
        gApp.pSelectedDrive = k.selected;
        QByteArray buf(512, 'x');
        QVERIFY2(ReadWriteSectors512(128, 128, buf.data(), 512, nullptr, 0), k.what);
        QVERIFY2(buf == k.expected, k.what);
    }
    gApp.pSelectedDrive = nullptr;
    // The dynamic-volume choice outside dynamic-disk mode is refused.
    QVERIFY(!SelectRaidDynamicVolume(0));
}

void TstRaidDetect::rebuiltListHoldsNoRaid()
{
    const RaidSearchChoices c = MapMembers(StripedRaid5(), 5);
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, kRaidLeftSynchronous), nullptr);
    QVERIFY(d.raidFound);
    QVERIFY(ListRaidVolumes(d.partitions, false));
    gApp.pSelectedDrive = RaidNodes()[1];
    QCOMPARE(int(gApp.bRaidMode), 1);
    // The pages' refresh: built on its worker, swapped in on this thread.
    QThreadLoad refresh;
    refresh.nStartDelayMs = 0;
    refresh.loadOptions.smart = false;
    QSignalSpy loaded(&refresh, &QThreadLoad::OnLoading);
    refresh.start();
    QVERIFY(loaded.wait(120000));
    QVERIFY(refresh.wait(120000));
    QVERIFY(!gApp.pSelectedDrive);
    QCOMPARE(int(gApp.bRaidMode), 0);
    QVERIFY(RaidNodes().empty());
    QVERIFY(gApp.pDriveListHead); // the member disks themselves
}

void TstRaidDetect::virtualDiskLostPartitions()
{
    // A set whose disk lost its partition table: detection finds the RAID
    // but no partition, the virtual disk alone is listed ("Create Virtual
    // RAID Drive"), and the lost-partition search of that disk finds the
    // three volumes, read from the set.
    QByteArray wiped = m_source;
    std::memset(wiped.data() + 446, 0, 64);
    raidtest::StripeShape shape;
    shape.level = 5;
    shape.n = 3;
    shape.order = 1;
    shape.blockKb = 64;
    const std::vector<QByteArray> members = raidtest::Stripe(wiped, shape);
    QStringList paths;
    for (size_t i = 0; i < members.size(); ++i) {
        paths << m_dir.filePath(QStringLiteral("wiped-%1.img").arg(i));
        QVERIFY(AgTest::WriteAll(paths.last(), members[i]));
    }
    const RaidSearchChoices c = MapMembers(paths, 5);
    const RaidDetection d = DetectRaidAutomatically(c, GivenOrder(c, 64, kRaidLeftSynchronous), nullptr);
    QVERIFY2(d.raidFound, qPrintable(d.why));
    QVERIFY(d.partitions.empty());
    DriveNode* disk = ListRaidVolumes(d.partitions, true);
    QVERIFY(disk && disk->kind == uint8_t(DriveNodeKind::RaidSetVolume16));
    gApp.pSelectedDrive = disk;

    ThreadForSearchVolume thread;
    QSignalSpy done(&thread, &ThreadForSearchVolume::CompleteProcess);
    QVERIFY2(thread.StartSearchOf(disk, 0, 0), qPrintable(thread.StartError()));
    QVERIFY(done.count() > 0 || done.wait(120000));
    QTRY_VERIFY(!thread.isRunning());
    // The volumes found, as mmls lists them on the source (before the wipe).
    QList<QPair<uint64_t, uint64_t>> want;
    for (const QByteArray& line : AgTest::ReadAll(AgTest::FixtureDir() + QStringLiteral("/raid-source/mmls.txt")).split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 5 && f[1].contains(':'))
            want.append({f[2].toULongLong(), f[4].toULongLong()});
    }
    QCOMPARE(want.size(), 3);
    QList<QPair<uint64_t, uint64_t>> got;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (n->kind != uint8_t(DriveNodeKind::LostVolume18))
            continue;
        const VolumeRecord* v = VolumeOf(n);
        const uint64_t first = v->firstSector, count = v->sectorCount;
        got.append({first, count});
        // Read from the set: its files are those fls lists on the source.
        QCOMPARE(ScanNode(n), FlsFiles(AgTest::FixtureDir() + QStringLiteral("/raid-source/source.img"), first));
    }
    std::sort(got.begin(), got.end());
    QCOMPARE(got, want);
    gApp.pSelectedDrive = nullptr;
}

} // namespace tst_raid_detect

QTEST_GUILESS_MAIN(tst_raid_detect::TstRaidDetect)
#include "tst_raid_detect.moc"
