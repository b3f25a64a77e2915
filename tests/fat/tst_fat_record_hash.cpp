// The FAT and exFAT hashers of found records: a carved movie of a
// recognised camera model on a removable volume is hashed by its header
// and media-data atoms, found from the header's values; on other volumes,
// for other records, and for files of the whole-source sector scan the
// record's own run is hashed. The movie is written into a copy of a real
// FAT16 or exFAT image.
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/foundlist/FoundFileRecord.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_fat_record_hash {

using namespace fatfs;
using platform::StoreBE32;
using platform::StoreLE32;

namespace {

constexpr qint64 kPage = 4096;
constexpr uint32_t kHeaderAtom = 3000;   // size of the atom after the 24-byte file-type atom
constexpr int kPagesBack = 4;            // media data this many pages before the header
constexpr int32_t kMediaSize = 6000;
constexpr int64_t kRecordSize = 20000;

// Writes a movie whose header starts at byte start of the image: the
// media-data atom kPagesBack pages before it, followed by a "free" atom;
// the header's value at the offset of kind 1 points back to it.
void WriteMovie(QByteArray& img, qint64 start)
{
    auto* d = reinterpret_cast<uint8_t*>(img.data());
    const qint64 media = start - kPagesBack * kPage;
    StoreBE32(d + media, uint32_t(kMediaSize));
    std::memcpy(d + media + 4, "mdat", 4);
    StoreBE32(d + media + kMediaSize, 8);
    std::memcpy(d + media + kMediaSize + 4, "free", 4);
    StoreBE32(d + start, 24);
    std::memcpy(d + start + 4, "ftypXAVC", 8);
    StoreBE32(d + start + 24, kHeaderAtom);
    std::memcpy(d + start + 28, "moov", 4);
    StoreLE32(d + start + 1886, ((kHeaderAtom >> 12) + uint32_t(kPagesBack)) << 12 | 0x123u);
}

QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

} // namespace

class TestFatRecordHash : public QObject {
    Q_OBJECT
private slots:
    void cameraMovies_data()
    {
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<QString>("driveType");
        QTest::addColumn<int>("family");
        QTest::addColumn<bool>("cameraRecord");
        QTest::addColumn<bool>("sectorScanSource");
        QTest::addColumn<bool>("hashedAsMovie");
        for (bool exfat : {false, true}) {
            const QString r = exfat ? QStringLiteral("exFAT ") : QStringLiteral("FAT ");
            const int family = exfat ? 3 : 2;
            QTest::newRow(qPrintable(r + QStringLiteral("removable card"))) << exfat << "REMOVABLE" << family << true << false << true;
            QTest::newRow(qPrintable(r + QStringLiteral("card behind a removable hub")))
                << exfat << "USB REMOVABLE" << family << true << false << true;
            QTest::newRow(qPrintable(r + QStringLiteral("fixed volume"))) << exfat << "FIXED" << family << true << false << false;
            QTest::newRow(qPrintable(r + QStringLiteral("carved file of no camera model")))
                << exfat << "REMOVABLE" << family << false << false << false;
            QTest::newRow(qPrintable(r + QStringLiteral("source family outside 2 to 4")))
                << exfat << "REMOVABLE" << 7 << true << false << false;
        }
        // A volume that the FAT reader scans sector by sector: its carved
        // files are runs of the source, whatever they hold.
        QTest::newRow("FAT whole-source sector scan") << false << "REMOVABLE" << 2 << true << true << false;
    }
    void cameraMovies()
    {
        QFETCH(bool, exfat);
        QFETCH(QString, driveType);
        QFETCH(int, family);
        QFETCH(bool, cameraRecord);
        QFETCH(bool, sectorScanSource);
        QFETCH(bool, hashedAsMovie);

        const QString fixture = AgTest::FixtureDir() + (exfat ? QStringLiteral("/exfat/basic.img") : QStringLiteral("/fat/fat16.img"));
        QFile in(fixture);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray img = in.readAll();
        in.close();

        // The place of a cluster near the volume's end, from a scan of the image.
        qint64 start = 0;
        uint32_t cluster = 0;
        {
            MemoryByteSource source(reinterpret_cast<const uint8_t*>(img.constData()), size_t(img.size()));
            FoundCollector found;
            if (exfat) {
                CexFAT scanner;
                QVERIFY(scanner.InitScanSource(&source, 0, 0));
                QVERIFY(scanner.StartQuickScan(found) > 0);
                cluster = scanner.Geometry().MaxCluster() - 40;
                start = qint64(scanner.ClusterToSector(cluster)) * scanner.Geometry().bytesPerSector;
            } else {
                CDosPartition scanner;
                QVERIFY(scanner.InitScanSource(&source, 0, 0));
                QVERIFY(scanner.StartQuickScan(found) > 0);
                cluster = scanner.Geometry().MaxCluster() - 40;
                start = qint64(scanner.ClusterToSector(cluster)) * scanner.Geometry().bytesPerSector;
            }
        }
        QVERIFY(start - kPagesBack * kPage > 0 && start + kRecordSize <= img.size());
        WriteMovie(img, start);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("card.img"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(img) == img.size());
        out.close();

        DriveNode* node = NewDriveNode(DriveNodeKind::Volume, 300, NewVolumeRecord());
        VolumeRecord* v = VolumeOf(node);
        v->firstSector = 0;
        v->sectorCount = uint64_t(img.size()) / 512;
        v->sectorSizeFactor = 1;
        v->family = uint8_t(family);
        v->rawVolumeMarker = sectorScanSource ? 16 : 0;
        SetText16(v->driveTypeText, sizeof(v->driveTypeText), driveType);
        SetBackingPath(node, path);

        FoundFileRecord rec{};
        rec.bFlags = kFoundBySignature;
        rec.bReaderFlags = cameraRecord ? 0x40 : 0;
        rec.bReaderDetail = 1;
        rec.nSize = kRecordSize;
        rec.bFileSystemCode = uint8_t(exfat ? ::FoundFsCode::ExFat : ::FoundFsCode::Fat);
        rec.qwFirstUnit = sectorScanSource ? uint64_t(start / 512) : cluster;

        FileHash hash(QCryptographicHash::Sha256);
        bool fed = false;
        if (exfat) {
            CexFAT scanner;
            QVERIFY(scanner.InitScanSource(node));
            FoundCollector found;
            QVERIFY(scanner.StartQuickScan(found) > 0);
            fed = scanner.HashFoundFile(rec, hash);
        } else {
            CDosPartition scanner;
            QVERIFY(scanner.InitScanSource(node));
            FoundCollector found;
            QVERIFY(scanner.StartQuickScan(found) > 0);
            fed = scanner.HashFoundFile(rec, hash);
        }
        FreeDriveNodes(node);
        QVERIFY(fed);

        const qint64 media = start - kPagesBack * kPage;
        const QByteArray movie = img.mid(int(start), int(kHeaderAtom + 24)) + img.mid(int(media), kMediaSize);
        const QByteArray ownRun = img.mid(int(start), int(kRecordSize));
        QVERIFY(Digest(movie) != Digest(ownRun));
        QCOMPARE(hash.Result(), Digest(hashedAsMovie ? movie : ownRun));
    }
};

} // namespace tst_fat_record_hash

QTEST_GUILESS_MAIN(tst_fat_record_hash::TestFatRecordHash)
#include "tst_fat_record_hash.moc"
