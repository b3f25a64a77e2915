// An NTFS volume found from its MFT when the $MFT is heavily fragmented: its
// record 0 keeps the first runs and an attribute list (in the record, or in
// a cluster of its own) names the extension records with the rest. The
// fixture volumes (made by mkntfs, fragmented by a test-side patch, both
// boot sectors zeroed) are found at their start with their cluster size,
// and a fragmented MFT whose extension records or list do not hold together
// places no volume.
#include "platform/Endian.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/scanthreads/LostVolumeSearch.h"
#include "tests/support/FakeSources.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QtTest>

namespace tst_lostvol_mft {

namespace {

struct Keep final : lostvol::LostVolumeObserver {
    void VolumeFound(DriveNode* node, const QString&) override
    {
        const VolumeRecord* v = VolumeOf(node);
        starts.push_back(uint64_t(v->firstSector));
        counts.push_back(uint64_t(v->sectorCount));
        uint16_t spc = 0;
        memcpy(&spc, reinterpret_cast<const uint8_t*>(v) + 350, 2);
        clusters.push_back(spc);
        FreeDriveNodes(node);
    }
    std::vector<uint64_t> starts, counts;
    std::vector<uint16_t> clusters;
};

QString Image(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/lostvol/") + name; }

// The non-zero sectors of an image file.
std::shared_ptr<AgTest::SparseSource> Load(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    auto disk = std::make_shared<AgTest::SparseSource>(uint64_t(f.size()));
    static const char zero[512] = {};
    uint64_t at = 0;
    while (true) {
        const QByteArray chunk = f.read(1 << 20);
        if (chunk.isEmpty())
            break;
        for (int i = 0; i + 512 <= chunk.size(); i += 512)
            if (memcmp(chunk.constData() + i, zero, 512) != 0)
                disk->Put(at + uint64_t(i), chunk.constData() + i, 512);
        at += uint64_t(chunk.size());
    }
    return disk;
}

constexpr uint64_t kVolumeStart = 2048;

// The MFT's first cluster, from the intact copy's boot sector (clusters of
// 1 KiB: two sectors).
uint64_t MftSector(const QString& intact)
{
    QFile f(Image(intact));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(kVolumeStart) * 512))
        return 0;
    const QByteArray bs = f.read(512);
    return bs.size() == 512 ? kVolumeStart + platform::LoadLE64(reinterpret_cast<const uint8_t*>(bs.constData()) + 48) * 2
                            : 0;
}

// The 32-byte attribute-list entry of $DATA that names `record`, inside the
// 512 bytes at `s` (the first half of record 0 holds a resident list).
uint8_t* ListEntryFor(uint8_t* s, size_t len, uint32_t record)
{
    for (size_t i = 0; i + 32 <= len; i += 8)
        if (platform::LoadLE32(s + i) == 0x80 && platform::LoadLE16(s + i + 4) == 32 && platform::LoadLE32(s + i + 16) == record)
            return s + i;
    return nullptr;
}

} // namespace

class TestLostVolumeMft : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(Image(QStringLiteral("ntfsfrag-damaged.img"))))
            QSKIP("the lost-volumes fixture was not built");
    }

    void fragmentedMft_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("found");
        for (const char* image : {"ntfsfrag", "ntfsfrag-nr"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 as made").arg(image))) << image << "" << true;
            // The second extension record is gone: its runs are missing.
            QTest::newRow(qPrintable(QStringLiteral("%1, record 17 zeroed").arg(image))) << image << "zero17" << false;
            // An extension record of another file (its base is record 5).
            QTest::newRow(qPrintable(QStringLiteral("%1, record 16 of another file").arg(image))) << image << "base16" << false;
        }
        // The list names the second extent at a VCN that leaves a gap.
        QTest::newRow("ntfsfrag, extent VCN with a gap") << "ntfsfrag" << "gap" << false;
        // The non-resident list's cluster is unreadable as a list.
        QTest::newRow("ntfsfrag-nr, list cluster zeroed") << "ntfsfrag-nr" << "list" << false;
    }
    void fragmentedMft()
    {
        QFETCH(QString, image);
        QFETCH(QString, damage);
        QFETCH(bool, found);
        std::shared_ptr<AgTest::SparseSource> disk = Load(Image(image + QStringLiteral("-damaged.img")));
        QVERIFY(disk);
        const uint64_t P = MftSector(image + QStringLiteral(".img"));
        QVERIFY(P > kVolumeStart);
        QCOMPARE(platform::LoadLE32(disk->Sector(P)), 0x454C4946u); // "FILE"
        if (damage == QLatin1String("zero17")) {
            static const uint8_t zero[1024] = {};
            disk->Put((P + 17 * 2) * 512, zero, sizeof zero);
        } else if (damage == QLatin1String("base16")) {
            uint8_t* r = disk->Sector(P + 16 * 2);
            r[32] = 5; // base reference: record 5
        } else if (damage == QLatin1String("gap")) {
            uint8_t* e = ListEntryFor(disk->Sector(P), 510, 17);
            QVERIFY(e);
            e[8] += 1; // starting VCN one further
        } else if (damage == QLatin1String("list")) {
            // The list is the only cluster record 0's list attribute names:
            // find it by its first entry ($STANDARD_INFORMATION of record 0).
            bool cleared = false;
            std::vector<uint8_t> chunk(1 << 20);
            for (uint64_t at = 0; at < disk->Size() && !cleared; at += chunk.size()) {
                const size_t n = size_t(std::min<uint64_t>(chunk.size(), disk->Size() - at));
                QVERIFY(disk->ReadExact(at, chunk.data(), n));
                for (size_t i = 0; i + 512 <= n && !cleared; i += 512) {
                    uint8_t* b = chunk.data() + i;
                    if (platform::LoadLE32(b) == 0x10 && platform::LoadLE16(b + 4) == 32
                        && platform::LoadLE32(b + 32) == 0x30 && ListEntryFor(b, 512, 16)) {
                        static const uint8_t zero[512] = {};
                        disk->Put(at + i, zero, sizeof zero);
                        cleared = true;
                    }
                }
            }
            QVERIFY(cleared);
        }
        lostvol::SearchSetup setup;
        setup.source = disk;
        setup.sourceIsFile = true;
        Keep keep;
        lostvol::LostVolumeSearch search(setup, &keep, nullptr);
        std::vector<uint8_t> record(8192, 0);
        QVERIFY(disk->ReadExact(P * 512, record.data(), 8192));
        QCOMPARE(search.CheckMftRecord(record.data(), P), found);
        if (!found) {
            QVERIFY(keep.starts.empty());
            return;
        }
        QCOMPARE(keep.starts, std::vector<uint64_t>{kVolumeStart});
        QCOMPARE(keep.counts, std::vector<uint64_t>{uint64_t(search.TotalSectors()) - kVolumeStart});
        QCOMPARE(keep.clusters, std::vector<uint16_t>{2});
        // Both extension records were read (for the cluster size found).
        QVERIFY(search.MftExtensionReads() >= 2);
    }
};

} // namespace tst_lostvol_mft

QTEST_GUILESS_MAIN(tst_lostvol_mft::TestLostVolumeMft)
#include "tst_lostvol_mft.moc"
