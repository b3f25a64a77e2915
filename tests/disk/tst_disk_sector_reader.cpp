// The sector reader: reads of mapped image files equal the file's bytes at
// unit x 512 x block, failures are failures (past the end, negative blocks,
// writes), the routes are taken in their fixed order, and concurrent
// readers get the same bytes.
#include "tests/disk/DiskImageWriter.h"

#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>
#include <vector>

namespace tst_disk_sector_reader {

namespace {

int g_calls[8];
enum Route { Raid, Nas, Vm, Forensic, BitLocker, Decrypt };
int RaidRoute(int64_t, void* b, uint32_t n) { ++g_calls[Raid]; memset(b, 'R', n); return 1; }
int NasRoute(int list, uint32_t, int64_t, void* b, uint32_t n, bool) { ++g_calls[Nas]; memset(b, '0' + list, n); return 1; }
int VmRoute(int64_t, void* b, uint32_t n) { ++g_calls[Vm]; memset(b, 'V', n); return 1; }
bool g_forensicLoaded = false;
bool ForensicLoaded() { return g_forensicLoaded; }
bool ForensicRead(const QString&, int64_t, void* b, uint32_t n) { ++g_calls[Forensic]; memset(b, 'F', n); return true; }
uint64_t g_bitLockerOffset = 0;
int BitLockerRoute(uint32_t, uint8_t*, void* d, uint32_t n, uint64_t off, uint8_t, DriveHandle h, int*)
{
    ++g_calls[BitLocker];
    g_bitLockerOffset = off;
    memset(d, 'B', n);
    return h ? 1 : 0;
}
void DecryptRoute(void* b, uint32_t n, int64_t) { ++g_calls[Decrypt]; memset(b, 'D', n); }

} // namespace

class TestDiskSectorReader : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QByteArray m_data; // the image's content
    QString m_path;
    DriveNode* m_selected = nullptr;

    void ResetModes()
    {
        gApp.bRaidMode = gApp.bNasExtentMode1 = gApp.bNasExtentMode2 = gApp.bNasExtentMode3 = 0;
        gApp.bVmMode = gApp.bSourceIsFile = gApp.bBitLockerMode = 0;
        g_forensicLoaded = false;
        memset(g_calls, 0, sizeof g_calls);
    }

private slots:
    void initTestCase()
    {
        m_data.resize(3 << 20);
        QRandomGenerator rng(7);
        for (int i = 0; i < m_data.size(); i += 4) {
            const quint32 v = rng.generate();
            memcpy(m_data.data() + i, &v, 4);
        }
        m_path = m_dir.filePath(QStringLiteral("disk.img"));
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(m_data);
        f.close();
        auto& r = SectorRoutes();
        r.readRaidSet = &RaidRoute;
        r.readNasList = &NasRoute;
        r.readVirtualMachine = &VmRoute;
        r.forensicImageLoaded = &ForensicLoaded;
        r.forensicReadImage = &ForensicRead;
        r.readBitLocker = &BitLockerRoute;
        r.decryptApfsBlocks = &DecryptRoute;
    }
    void init()
    {
        ResetModes();
        platform::DeviceRegistry::Instance().MapImageFiles({m_path, m_path + QStringLiteral("@4096")});
        ResetSectorReaderCache();
    }
    void cleanupTestCase()
    {
        ResetModes();
        SectorRoutes() = SectorReaderRoutes();
        platform::DeviceRegistry::Instance().ClearImageMapping();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(m_selected);
    }

    // Disk 0 with 512-byte and disk 1 with 4096-byte sectors: block b of
    // unit u is byte u x 512 x b of the file.
    void readsMatchTheFile_data()
    {
        QTest::addColumn<int>("drive");
        QTest::addColumn<int>("unit");
        QTest::addColumn<qint64>("block");
        QTest::addColumn<int>("bytes");
        QTest::newRow("first sector") << 128 << 1 << qint64(0) << 512;
        QTest::newRow("odd sector, many") << 128 << 1 << qint64(4097) << 512 * 33;
        QTest::newRow("unit 8 at block 5") << 129 << 8 << qint64(5) << 4096;
        QTest::newRow("unit 8, large") << 129 << 8 << qint64(100) << 4096 * 300;
        QTest::newRow("last sector") << 128 << 1 << qint64((3 << 20) / 512 - 1) << 512;
    }
    void readsMatchTheFile()
    {
        QFETCH(int, drive);
        QFETCH(int, unit);
        QFETCH(qint64, block);
        QFETCH(int, bytes);
        QByteArray buf(bytes, 'x');
        QVERIFY(ReadWriteSectors(uint32_t(unit), uint8_t(drive), block, buf.data(), uint32_t(bytes), nullptr, 0));
        QCOMPARE(buf, m_data.mid(int(block * unit * 512), bytes));
        if (unit == 1) {
            QByteArray b2(bytes, 'y');
            QVERIFY(ReadWriteSectors512(uint8_t(drive), block, b2.data(), uint32_t(bytes), nullptr, 0));
            QCOMPARE(b2, buf);
        }
        DriveHandle h = OpenDriveHandle(uint8_t(drive));
        QVERIFY(h);
        QByteArray b3(bytes, 'z');
        QVERIFY(ReadWriteSectors(uint32_t(unit), uint8_t(drive), block, b3.data(), uint32_t(bytes), h, 0));
        CloseDriveHandle(h);
        QCOMPARE(b3, buf);
    }

    // Requests that cannot be served fail and say so: past the end (the
    // missing bytes are zero, not stale), negative blocks, a zero count, a
    // disk that is not mapped, and every write.
    void failures()
    {
        const int64_t sectors = (3 << 20) / 512;
        QByteArray buf(1024, 'x');
        QCOMPARE(ReadWriteSectors(1, 128, sectors - 1, buf.data(), 1024, nullptr, 0), 0);
        QCOMPARE(buf.mid(0, 512), m_data.right(512));
        QCOMPARE(buf.mid(512), QByteArray(512, '\0'));
        QCOMPARE(ReadWriteSectors(1, 128, -1, buf.data(), 512, nullptr, 0), 0);
        QCOMPARE(ReadWriteSectors(1, 128, 0, buf.data(), 0, nullptr, 0), 0);
        QCOMPARE(ReadWriteSectors(1, 140, 0, buf.data(), 512, nullptr, 0), 0);
        QCOMPARE(ReadWriteSectors(1, 5, 0, buf.data(), 512, nullptr, 0), 0); // no such volume
        QByteArray w(512, 'W');
        DriveHandle h = OpenDriveHandle(128);
        QCOMPARE(ReadWriteSectors(1, 128, 0, w.data(), 512, nullptr, 1), 0);
        QCOMPARE(ReadWriteSectors(1, 128, 0, w.data(), 512, h, 1), 0);
        CloseDriveHandle(h);
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(512), m_data.left(512));
    }

    // A file source: reads of the source file, past its end a failure.
    void sourceFile()
    {
        gApp.bSourceIsFile = 1;
        gApp.strSourceFilePath = m_path;
        QByteArray buf(4096, 'x');
        QVERIFY(ReadWriteSectors(8, 0, 3, buf.data(), 4096, nullptr, 0));
        QCOMPARE(buf, m_data.mid(3 * 4096, 4096));
        QVERIFY(ReadSourceFileSectors512(7, buf.data(), 512));
        QCOMPARE(buf.left(512), m_data.mid(7 * 512, 512));
        QCOMPARE(ReadSourceFileSectors(1, (3 << 20) / 512, buf.data(), 512), 0);
        gApp.strSourceFilePath = m_dir.filePath(QStringLiteral("missing.img"));
        QCOMPARE(ReadSourceFileSectors(1, 0, buf.data(), 512), 0);
        gApp.strSourceFilePath.clear();
    }

    // The first rule that applies decides: RAID, NAS 1..3, virtual disk,
    // source file (forensic parser when it holds an image), forensic image,
    // BitLocker, then the disk.
    void routingOrder_data()
    {
        QTest::addColumn<QByteArray>("modes"); // R/r N2 V/v S F B
        QTest::addColumn<char>("fill");
        QTest::newRow("RAID beats NAS") << QByteArray("RN2") << 'R';
        QTest::newRow("NAS 1 before 2") << QByteArray("N1N2") << '1';
        QTest::newRow("NAS 3") << QByteArray("N3V") << '3';
        QTest::newRow("virtual disk before file") << QByteArray("VS") << 'V';
        QTest::newRow("file with forensic image") << QByteArray("SF") << 'F';
        QTest::newRow("forensic before BitLocker") << QByteArray("FB") << 'F';
        QTest::newRow("BitLocker") << QByteArray("B") << 'B';
        // The virtual-disk mode serves only a source on the virtual disk: a
        // real volume chosen after leaving the virtual-disk pages is read
        // by the next rule (here its BitLocker reader).
        QTest::newRow("virtual mode left on, real volume") << QByteArray("vB") << 'B';
        // Likewise the RAID mode serves only the virtual RAID's nodes ("R":
        // the selected volume is a RAID volume; "r": it is not).
        QTest::newRow("RAID mode left on, real volume") << QByteArray("rN2") << '2';
    }
    void routingOrder()
    {
        QFETCH(QByteArray, modes);
        QFETCH(char, fill);
        gApp.bRaidMode = modes.contains('R') || modes.contains('r');
        gApp.bNasExtentMode1 = modes.contains("N1");
        gApp.bNasExtentMode2 = modes.contains("N2");
        gApp.bNasExtentMode3 = modes.contains("N3");
        gApp.bVmMode = modes.contains('V');
        gApp.bSourceIsFile = modes.contains('S');
        g_forensicLoaded = modes.contains('F');
        gApp.bBitLockerMode = modes.contains('B');
        if (!m_selected) {
            VolumeRecord* v = NewVolumeRecord();
            v->driveNumber = 128;
            v->firstSector = 100;
            v->sectorSizeFactor = 1;
            m_selected = NewDriveNode(DriveNodeKind::Volume, 257, v);
        }
        m_selected->kind = uint8_t(modes.contains('R') ? DriveNodeKind::RaidSetVolume17 : DriveNodeKind::Volume);
        gApp.pSelectedDrive = m_selected;
        // "V": the selected volume lies on the virtual disk; "v": it does not.
        gApp.bVmMode = gApp.bVmMode || modes.contains('v');
        VolumeOf(m_selected)->virtualDiskMarker = modes.contains('V') ? kVirtualVolumeMarker : 0;
        QByteArray buf(512, 'x');
        QVERIFY(ReadWriteSectors(1, 128, 110, buf.data(), 512, nullptr, 0));
        QCOMPARE(buf, QByteArray(512, fill));
        if (fill == 'B') QCOMPARE(g_bitLockerOffset, uint64_t(10 * 512));
        gApp.pSelectedDrive = nullptr;
    }

    // A missing reader fails the request rather than reading the disk.
    void missingRouteFails()
    {
        SectorRoutes().readNasList = nullptr;
        gApp.bNasExtentMode2 = 1;
        QByteArray buf(512, 'x');
        QCOMPARE(ReadWriteSectors(1, 128, 0, buf.data(), 512, nullptr, 0), 0);
        SectorRoutes().readNasList = &NasRoute;
    }

    // The APFS twin decrypts only an encrypted APFS volume.
    void apfsDecryption_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("encrypted");
        QTest::addColumn<bool>("decrypted");
        QTest::newRow("encrypted APFS") << 9 << 1 << true;
        QTest::newRow("plain APFS") << 9 << 0 << false;
        QTest::newRow("encrypted byte on NTFS") << 4 << 1 << false;
    }
    void apfsDecryption()
    {
        QFETCH(int, family);
        QFETCH(int, encrypted);
        QFETCH(bool, decrypted);
        VolumeRecord* v = NewVolumeRecord();
        v->family = uint8_t(family);
        v->apfsEncrypted = uint8_t(encrypted);
        DriveNode* n = NewDriveNode(DriveNodeKind::ApfsVolume, 300, v);
        gApp.pSelectedDrive = n;
        QByteArray buf(512, 'x');
        QVERIFY(ApfsSectorIo(1, 1, 128, 2, buf.data(), 512, nullptr, 0));
        QCOMPARE(buf, decrypted ? QByteArray(512, 'D') : m_data.mid(1024, 512));
        QVERIFY(ApfsSectorIo(1, 0, 128, 2, buf.data(), 512, nullptr, 0));
        QCOMPARE(buf, m_data.mid(1024, 512));
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(n);
    }

    // A volume below drive 128 reads inside its partition only.
    void volumeReads()
    {
        LetteredVolume lv;
        lv.diskNumber = 0;
        lv.startByte = 2048 * 512;
        lv.sizeBytes = 1024 * 512;
        SetLetteredVolumes({lv});
        QByteArray buf(1024, 'x');
        QVERIFY(ReadWriteSectors(1, 0, 10, buf.data(), 1024, nullptr, 0));
        QCOMPARE(buf, m_data.mid((2048 + 10) * 512, 1024));
        QCOMPARE(ReadWriteSectors(1, 0, 1023, buf.data(), 1024, nullptr, 0), 0);
        DriveHandle h = OpenDriveHandle(0);
        QVERIFY(h);
        QCOMPARE(DriveHandleSize(h), uint64_t(1024 * 512));
        QVERIFY(DriveHandleSeek(h, 512));
        QVERIFY(ReadHandle(buf.data(), 512, h));
        QVERIFY(ReadHandle(buf.data() + 512, 512, h));
        QCOMPARE(buf, m_data.mid((2048 + 1) * 512, 1024));
        CloseDriveHandle(h);
        SetLetteredVolumes({});
    }

    // Several threads read different ranges of one cached source at once.
    void concurrentReaders()
    {
        std::vector<std::thread> threads;
        std::atomic<int> mismatches{0};
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                QByteArray buf(8192, 0);
                for (int i = 0; i < 200; ++i) {
                    const int64_t block = (t * 997 + i * 31) % 6000;
                    if (!ReadWriteSectors(1, 128, block, buf.data(), 8192, nullptr, 0) ||
                        buf != m_data.mid(int(block * 512), 8192))
                        ++mismatches;
                }
            });
        }
        for (auto& th : threads) th.join();
        QCOMPARE(mismatches.load(), 0);
    }
};

} // namespace tst_disk_sector_reader

QTEST_GUILESS_MAIN(tst_disk_sector_reader::TestDiskSectorReader)
#include "tst_disk_sector_reader.moc"
