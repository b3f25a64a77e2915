// The lost-partition file: what a search found, saved and read back.
//   - A list of found partitions of every kind (disk and image, standard and
//     advanced, one with values) comes back with the same fields, its own
//     pointers and the image path with its length; the bytes sit where the
//     layout puts them.
//   - Damaged files (a header count or value count far beyond the file,
//     stored pointers, a cut at every part, another product's title, an
//     unknown kind) load nothing and say why; stored pointers are dropped.
//   - A save that cannot create its file or runs out of space fails and
//     leaves nothing behind; an older file under the name stays whole.
//   - Through the probe, over the fixture disks: the rows a search prints,
//     the rows its saved file loads to, and the rows an independent Python
//     reader takes from the file are the same.
#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/scanthreads/LostPartitionFile.h"
#include "recovery/scanthreads/ScanInfoFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

namespace tst_lostpart_file {

using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;
using platform::StoreLE16;
using platform::StoreLE32;
using platform::StoreLE64;

namespace {

constexpr int kHead = 2560 + 1024;
constexpr int kNode = 968, kVol = 709;

DriveNode* AddFound(DriveList& list, uint8_t kind, uint64_t start, uint64_t count, const char* fs, const char* name,
                    const QString& image, uint32_t values = 0)
{
    VolumeRecord* v = NewVolumeRecord();
    v->firstSector = start;
    v->sectorCount = count;
    v->sectorSizeFactor = 1;
    v->driveNumber = kind == 2 || kind == 3 ? 129 : 0;
    v->fileSystemSubCode = 2;
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(fs));
    SetText16(v->name, sizeof v->name, QString::fromLatin1(name));
    if (values) {
        v->valueArray = static_cast<uint32_t*>(calloc(values, 4));
        for (uint32_t i = 0; i < values; ++i)
            v->valueArray[i] = 1000 + i;
        v->valueCount = values;
    }
    DriveNode* n = NewDriveNode(static_cast<DriveNodeKind>(kind), uint16_t(300 + list.nextNodeNumber++), v);
    if (kind == 13 || kind == 14)
        SetBackingPath(n, image);
    AppendDriveNode(list, n);
    return n;
}

// An image source, a disk, and the four kinds of found partitions (the
// kind-14 one with 5 values, the kind-3 one with 3).
void BuildList(DriveList& list, const QString& image)
{
    DiskRecord* d = NewDiskRecord();
    d->driveNumber = 128;
    SetText16(d->sizeText, sizeof d->sizeText, QStringLiteral("1.00 GB"));
    DriveNode* src = NewDriveNode(DriveNodeKind::RemovableDiskImage, 128, d);
    SetBackingPath(src, image);
    AppendDriveNode(list, src);
    AddFound(list, 13, 2048, 16384, "FAT", "Std Vol 1", image);
    AddFound(list, 14, 20480, 65536, "FAT16", "Adv Vol 2", image, 5);
    AddFound(list, 2, 88064, 135168, "FAT32", "Std Vol 3", image);
    AddFound(list, 3, 1ull << 40, 7, "NTFS", "Adv Vol 4", image, 3);
}

QByteArray Save(const DriveNode* head, const QString& path, QString* error = nullptr)
{
    lostpart::LostPartitionSaveInput in;
    in.driveList = head;
    in.dateText = QStringLiteral("2026-12-19 Sat 11:00:00");
    const lostpart::LostPartitionSaveResult r = lostpart::WriteLostPartitionFile(in, path);
    if (error)
        *error = r.error;
    return r.saved ? AgTest::ReadAll(path) : QByteArray();
}

bool Parse(const QByteArray& file, lostpart::LoadedLostPartitions* out, QString* error)
{
    return lostpart::ParseLostPartitionFile(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size()),
                                            16, out, error);
}

int Count(const DriveList& list)
{
    int n = 0;
    for (const DriveNode* p = list.head; p; p = p->next)
        ++n;
    return n;
}

struct Rows {
    QByteArray out, err;
    int code = -1;
};
Rows Probe(const QStringList& args)
{
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), args, 300000);
    return Rows{r.out, r.err, r.exitCode};
}

} // namespace

class TestLostPartFile : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("disk.img"));
        DriveList list;
        BuildList(list, image);
        const QByteArray file = Save(list.head, dir.filePath(QStringLiteral("a.lost")));
        QCOMPARE(file.size(), kHead + 4 * (kNode + kVol) + 5 * 4 + 3 * 4);
        const auto* b = reinterpret_cast<const uint8_t*>(file.constData());
        // Header and source block.
        QCOMPARE(int(LoadLE16(b + 109)), 4);
        QCOMPARE(QByteArray(file.constData() + 111), QByteArray(scaninfo::kScanInfoTitleData));
        QCOMPARE(QByteArray(file.constData() + 239), QByteArray(scaninfo::kScanInfoMakerText));
        QCOMPARE(LoadLE32(b + 1350), 12302u);
        QCOMPARE(LoadLE32(b + 1354), 0u);
        QCOMPARE(int(b[1358]), 12);
        QCOMPARE(int(b[1188]), 0);
        QCOMPARE(int(b[2560 + 584]), 12);
        QCOMPARE(int(b[2560 + 621]), 9);
        QCOMPARE(QByteArray(file.constData() + 2560 + 589), QByteArray("1.00 GB"));
        // Records in list order; the kind-14 values right after its record,
        // a kind-13 record directly followed by the next node; pointers zero.
        QCOMPARE(int(b[kHead + 11]), 13);
        const int second = kHead + kNode + kVol;
        QCOMPARE(int(b[second + 11]), 14);
        QCOMPARE(LoadLE32(b + second + kNode + 330), 5u);
        QCOMPARE(LoadLE32(b + second + kNode + kVol), 1000u);
        QCOMPARE(LoadLE32(b + second + kNode + kVol + 16), 1004u);
        QCOMPARE(int(b[second + kNode + kVol + 20 + 11]), 2);
        for (int at : {kHead, second})
            QVERIFY(LoadLE64(b + at) == 0 && LoadLE64(b + at + 12) == 0 && LoadLE64(b + at + kNode + 322) == 0);

        lostpart::LoadedLostPartitions loaded;
        QString error;
        QVERIFY2(Parse(file, &loaded, &error), qPrintable(error));
        QCOMPARE(Count(loaded.nodes), 4);
        QCOMPARE(loaded.sourceName, image);
        QCOMPARE(int(loaded.sourceKind), 9);
        QCOMPARE(loaded.sizeText, QByteArray("1.00 GB"));
        QCOMPARE(loaded.dateText, QStringLiteral("2026-12-19 Sat 11:00:00"));
        const DriveNode* want = list.head->next;
        for (const DriveNode* got = loaded.nodes.head; got; got = got->next, want = want->next) {
            QCOMPARE(int(got->kind), int(want->kind));
            QCOMPARE(int(got->nodeNumber), int(want->nodeNumber));
            QCOMPARE(int(got->reserved10 & 0x0F), 1); // marked restored
            const VolumeRecord* g = VolumeOf(got);
            const VolumeRecord* w = VolumeOf(want);
            QCOMPARE(uint64_t(g->firstSector), uint64_t(w->firstSector));
            QCOMPARE(uint64_t(g->sectorCount), uint64_t(w->sectorCount));
            QCOMPARE(int(g->driveNumber), int(w->driveNumber));
            QCOMPARE(Text16(g->name, sizeof g->name), Text16(w->name, sizeof w->name));
            QCOMPARE(uint32_t(g->valueCount), uint32_t(w->valueCount));
            for (uint32_t i = 0; i < g->valueCount; ++i)
                QCOMPARE(uint32_t(g->valueArray[i]), uint32_t(w->valueArray[i]));
            QVERIFY(g->valueArray != w->valueArray || !g->valueArray);
            if (got->kind == 13 || got->kind == 14) {
                QCOMPARE(Text16(got->backingPath, sizeof got->backingPath), image);
                QCOMPARE(uint32_t(got->pathLength), uint32_t(image.size() * 2));
            } else {
                QCOMPARE(uint32_t(got->pathLength), 0u);
            }
        }
        FreeDriveList(list);
    }

    void damagedFilesLoadNothing_data()
    {
        QTest::addColumn<int>("at");      // byte changed (-1: none)
        QTest::addColumn<QByteArray>("put");
        QTest::addColumn<int>("cutTo");   // length kept (-1: whole)
        QTest::addColumn<bool>("loads");
        const int second = kHead + kNode + kVol;
        QByteArray ff(4, '\xff');
        QTest::newRow("header counts 65535 records") << 109 << QByteArray("\xff\xff", 2) << -1 << false;
        QTest::newRow("value count 2^32-1") << second + kNode + 330 << ff << -1 << false;
        QTest::newRow("value count 2^31") << second + kNode + 330 << QByteArray("\0\0\0\x80", 4) << -1 << false;
        QTest::newRow("unknown kind") << second + 11 << QByteArray("\x09", 1) << -1 << false;
        QTest::newRow("another product") << 111 << QByteArray("X", 1) << -1 << false;
        QTest::newRow("no maker text") << 239 << QByteArray("\0", 1) << -1 << false;
        QTest::newRow("cut in header") << -1 << QByteArray() << 1000 << false;
        QTest::newRow("cut in source block") << -1 << QByteArray() << 3000 << false;
        QTest::newRow("cut in a node") << -1 << QByteArray() << kHead + 500 << false;
        QTest::newRow("cut in a volume record") << -1 << QByteArray() << kHead + kNode + 100 << false;
        QTest::newRow("cut in the values") << -1 << QByteArray() << second + kNode + kVol + 8 << false;
        QTest::newRow("cut before the last record") << -1 << QByteArray() << second + kNode + kVol + 20 + kNode << false;
        QTest::newRow("empty") << -1 << QByteArray() << 0 << false;
        // Stored pointers are never followed: the load drops them.
        QTest::newRow("next pointer set") << kHead << ff + ff << -1 << true;
        QTest::newRow("record pointer set") << kHead + 12 << ff + ff << -1 << true;
        QTest::newRow("array pointer set") << second + kNode + 322 << ff + ff << -1 << true;
    }
    void damagedFilesLoadNothing()
    {
        QFETCH(int, at);
        QFETCH(QByteArray, put);
        QFETCH(int, cutTo);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        DriveList list;
        BuildList(list, dir.filePath(QStringLiteral("disk.img")));
        QByteArray file = Save(list.head, dir.filePath(QStringLiteral("a.lost")));
        FreeDriveList(list);
        QVERIFY(!file.isEmpty());
        if (at >= 0)
            file.replace(at, put.size(), put);
        if (cutTo >= 0)
            file.truncate(cutTo);
        // The bytes of the file alone, so that ASan sees any read past them.
        std::vector<uint8_t> exact(file.begin(), file.end());
        lostpart::LoadedLostPartitions loaded;
        QString error;
        const bool ok = lostpart::ParseLostPartitionFile(exact.data(), exact.size(), 16, &loaded, &error);
        QCOMPARE(ok, loads);
        if (!loads) {
            QVERIFY(!error.isEmpty());
            QVERIFY(!loaded.nodes.head);
            return;
        }
        QCOMPARE(Count(loaded.nodes), 4);
        for (const DriveNode* n = loaded.nodes.head; n; n = n->next) {
            QVERIFY(n->record);
            const VolumeRecord* v = VolumeOf(n);
            QVERIFY(!v->valueCount || v->valueArray);
            for (uint32_t i = 0; i < v->valueCount; ++i)
                QCOMPARE(uint32_t(v->valueArray[i]), 1000 + i);
        }
    }

    void productCodesDoNotMix()
    {
        QTemporaryDir dir;
        DriveList list;
        BuildList(list, dir.filePath(QStringLiteral("disk.img")));
        lostpart::LostPartitionSaveInput in;
        in.driveList = list.head;
        in.productCode = 32;
        const QString path = dir.filePath(QStringLiteral("p.lost"));
        QVERIFY(lostpart::WriteLostPartitionFile(in, path).saved);
        FreeDriveList(list);
        const QByteArray file = AgTest::ReadAll(path);
        QCOMPARE(LoadLE32(reinterpret_cast<const uint8_t*>(file.constData()) + 1354), 12302u);
        lostpart::LoadedLostPartitions loaded;
        QString error;
        QVERIFY(!Parse(file, &loaded, &error));
        QVERIFY(lostpart::ParseLostPartitionFile(reinterpret_cast<const uint8_t*>(file.constData()),
                                                 size_t(file.size()), 32, &loaded, &error));
    }

    // A virtual-disk source is saved by its path and type; the load opens it
    // again and refuses the file, loading nothing, when that fails.
    void virtualDiskSourceIsReopened()
    {
        QTemporaryDir dir;
        DriveList list;
        BuildList(list, dir.filePath(QStringLiteral("disk.img")));
        lostpart::LostPartitionSaveInput in;
        in.driveList = list.head;
        in.virtualDiskType = 4;
        in.virtualDiskPath = QStringLiteral("/vm/disk.vhdx");
        const QString path = dir.filePath(QStringLiteral("v.lost"));
        QVERIFY(lostpart::WriteLostPartitionFile(in, path).saved);
        FreeDriveList(list);
        const QByteArray file = AgTest::ReadAll(path);
        QCOMPARE(int(uint8_t(file[1188])), 4);
        QCOMPARE(int(uint8_t(file[2560 + 621])), 0);

        for (const bool opens : {true, false}) {
            lostpart::LostPartitionLoadOptions options;
            QString asked;
            options.reopenVirtualDisk = [&](uint8_t type, const QString& p, QString* why) {
                asked = QString::number(type) + QLatin1Char(' ') + p;
                *why = QStringLiteral("gone");
                return opens;
            };
            lostpart::LoadedLostPartitions loaded;
            QString error;
            QCOMPARE(lostpart::ReadLostPartitionFile(path, options, &loaded, &error), opens);
            QCOMPARE(asked, QStringLiteral("4 /vm/disk.vhdx"));
            QCOMPARE(Count(loaded.nodes), opens ? 4 : 0);
            if (!opens)
                QVERIFY(error.contains(QStringLiteral("gone")));
        }
    }

    void failedSaveLeavesNoFile()
    {
        QTemporaryDir dir;
        DriveList list;
        BuildList(list, dir.filePath(QStringLiteral("disk.img")));
        QString error;
        // A folder that cannot be made: its parent is a file.
        QVERIFY(AgTest::WriteAll(dir.filePath(QStringLiteral("plain")), "x"));
        QVERIFY(Save(list.head, dir.filePath(QStringLiteral("plain/a.lost")), &error).isEmpty());
        QVERIFY(!error.isEmpty());
        // A read-only folder (root writes there anyway).
        const QString ro = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkdir(ro));
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (geteuid() != 0) {
            QVERIFY(Save(list.head, ro + QStringLiteral("/a.lost"), &error).isEmpty());
            QVERIFY(QDir(ro).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        }
        QFile::setPermissions(ro, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        // A full volume: the process may write no more than 5000 bytes per
        // file, so the save fails inside the records. An older file under
        // the name stays as it was, and nothing else is left in the folder.
        const QString full = dir.filePath(QStringLiteral("full"));
        QVERIFY(QDir().mkdir(full));
        const QString target = full + QStringLiteral("/a.lost");
        QVERIFY(AgTest::WriteAll(target, "older"));
        struct rlimit old;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 5000;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QByteArray saved = Save(list.head, target, &error);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        QVERIFY2(saved.isEmpty(), qPrintable(QString::number(saved.size())));
        QVERIFY(!error.isEmpty());
        QCOMPARE(AgTest::ReadAll(target), QByteArray("older"));
        QCOMPARE(QDir(full).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QStringLiteral("a.lost")});
        FreeDriveList(list);
    }

    // The search's rows, the rows its file loads to and the rows the Python
    // reader takes from the file, over the fixture disks.
    void probeRoundTrip_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("advanced");
        QTest::newRow("disk standard") << QStringLiteral("disk.img") << false;
        QTest::newRow("damaged advanced (values)") << QStringLiteral("damaged.img") << true;
        QTest::newRow("apple advanced") << QStringLiteral("apple.img") << true;
    }
    void probeRoundTrip()
    {
        QFETCH(QString, image);
        QFETCH(bool, advanced);
        if (!AgTest::HaveTool(QStringLiteral("python3")))
            QFAIL(AgTest::MissingTool(QStringLiteral("python3")).constData());
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("found.lost"));
        QStringList args{QStringLiteral("find-volumes"), AgTest::FixtureDir() + QStringLiteral("/lostvol/") + image};
        if (advanced)
            args << QStringLiteral("--advanced");
        const Rows search = Probe(args + QStringList{QStringLiteral("--save=") + file});
        QVERIFY2(search.code == 0, search.err.constData());
        QVERIFY(search.out.count('\n') >= 3);
        const Rows load = Probe({QStringLiteral("find-volumes"), QStringLiteral("--load=") + file});
        QVERIFY2(load.code == 0, load.err.constData());
        QCOMPARE(load.out, search.out);
        const AgTest::ProcessResult py = AgTest::Run(
            QStringLiteral("python3"), {AgTest::SourceDir() + QStringLiteral("/tests/lostvol/lostpart_read.py"), file});
        QVERIFY2(py.exitCode == 0, py.err.constData());
        QCOMPARE(py.out, search.out);
        // Cut short, the file loads nothing and the probe says why.
        QByteArray bytes = AgTest::ReadAll(file);
        QVERIFY(AgTest::WriteAll(file, bytes.left(bytes.size() - 1)));
        const Rows cut = Probe({QStringLiteral("find-volumes"), QStringLiteral("--load=") + file});
        QCOMPARE(cut.code, 1);
        QVERIFY(cut.out.isEmpty());
        QVERIFY(cut.err.contains("damaged"));
    }
};

} // namespace tst_lostpart_file

QTEST_GUILESS_MAIN(tst_lostpart_file::TestLostPartFile)
#include "tst_lostpart_file.moc"
