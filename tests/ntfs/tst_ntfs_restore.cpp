// Resuming a saved NTFS scan from the header record of its scan-information
// file, written here field by field: the geometry comes back, and the saved
// source is looked for (moved image, missing virtual disk, a disk connected
// again under another number, a disk that is gone).
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ntfs/NtfsScanRestore.h"
#include "platform/Endian.h"

#include <QtTest>
#include <cstring>

namespace tst_ntfs_restore {

using namespace ntfs;

namespace {

// Writes a header record the way the scan-information writer lays it out.
std::vector<uint8_t> Header(uint8_t sourceKind, const QString& image = QString(), const QByteArray& model = {},
                            const QByteArray& serial = {}, uint32_t sizeValue = 0)
{
    // Bytes the helper leaves at zero count as unset, and a test can set more of them afterwards,
    // as sourceIsLookedFor() does at offsets 1183 and 1188.
    std::vector<uint8_t> h(2048, 0);
    h[2] = 130;
    h[20] = 2;
    platform::StoreLE32(h.data() + 21, 1);
    h[26] = 4;
    // These positions are sectors: with the 8 sectors per cluster stored at offset 69, 32 is
    // cluster 4 and 16376 is cluster 2047.
    platform::StoreLE64(h.data() + 37, 32);
    platform::StoreLE64(h.data() + 45, 16376);
    platform::StoreLE32(h.data() + 53, 3);
    platform::StoreLE32(h.data() + 57, 48);
    platform::StoreLE32(h.data() + 65, 16);
    platform::StoreLE16(h.data() + 69, 8);
    h[72] = sourceKind >= 6 ? 1 : 0;
    platform::StoreLE64(h.data() + 73, 2048);
    // The last sector is inclusive: 2048 + 32768 - 1 = 34815.
    platform::StoreLE64(h.data() + 81, 34815);
    platform::StoreLE64(h.data() + 89, 32768);
    // At most 259 UTF-16 units are written, the last at offset 884, so the two bytes at 886 stay
    // zero and end the path before the model text at 888.
    for (int i = 0; i < image.size() && i < 259; ++i)
        platform::StoreLE16(h.data() + 368 + 2 * i, image.at(i).unicode());
    // Model and serial are fixed fields of 128 bytes (888 to 1015, 1016 to 1143). Longer text is
    // cut so that it cannot run into the next field, and shorter text is followed by zeros.
    std::memcpy(h.data() + 888, model.constData(), size_t(std::min(model.size(), 128)));
    std::memcpy(h.data() + 1016, serial.constData(), size_t(std::min(serial.size(), 128)));
    // Disk() puts the same text into extra, so a saved source and a listed disk differ only in
    // what a test case passes in.
    std::memcpy(h.data() + 1144, "FW01", 4);
    platform::StoreLE32(h.data() + 1153, sizeValue);
    h[1157] = sourceKind;
    return h;
}

// Builds one entry of the disk list that the environment reports. With identity false the entry
// stands for a disk that gives no model or serial, which leaves its sector count to recognise it
// by.
PresentDisk Disk(uint8_t number, uint8_t kind, uint32_t sectorBytes, uint64_t sectors, const QByteArray& model,
                 const QByteArray& serial, uint32_t sizeValue, bool identity = true)
{
    PresentDisk d;
    d.driveNumber = number;
    d.kind = kind;
    d.sectorBytes = sectorBytes;
    d.sectorCount = sectors;
    d.hasIdentity = identity;
    d.model = model;
    d.serial = serial;
    d.extra = "FW01";
    d.sizeValue = sizeValue;
    return d;
}

} // namespace

class TestNtfsRestore : public QObject {
    Q_OBJECT
private slots:
    void savedGeometryComesBack()
    {
        // Source kind 5 is restored with a default environment and still succeeds, so this test
        // depends on the record's fields alone.
        std::vector<uint8_t> h = Header(5);
        NTFileSys fs;
        QCOMPARE(int(bool(fs.RestoreScanInfo(h.data(), h.size(), RestoreEnvironment()))), 1);
        const RestoredNtfsScan& r = fs.Restored();
        QCOMPARE(int(r.recordsPerSector), 2);
        QCOMPARE(r.sectorFactor, 1u);
        QCOMPARE(int(r.fatSectorsPerCluster), 4);
        QCOMPARE(r.mftStart, 32ull);
        QCOMPARE(r.mftMirrStart, 16376ull);
        QCOMPARE(r.runCount, 3u);
        QCOMPARE(r.runTableBytes, 48u);
        QCOMPARE(r.firstLocatedRecord, 16u);
        QCOMPARE(int(r.sectorsPerCluster), 8);
        QCOMPARE(r.volumeStart, 2048ull);
        QCOMPARE(r.lastSector, 34815ull);
        QCOMPARE(r.sectorCount, 32768ull);
        QVERIFY(fs.GeometryKnown());
        // 8 sectors of 512 bytes.
        QCOMPARE(fs.Geometry().clusterBytes, 4096u);
        QCOMPARE(fs.Geometry().mftCluster, 4ull);
        QCOMPARE(fs.Geometry().mftMirrCluster, 2047ull);
        // A record shorter than the fields is refused.
        NTFileSys shortOne;
        // The buffer still holds 2048 bytes; only the stated length is short. It ends before the
        // serial (1016) and the source kind (1157).
        QCOMPARE(int(bool(shortOne.RestoreScanInfo(h.data(), 1000, RestoreEnvironment()))), 0);
        QVERIFY(!shortOne.GeometryKnown());
    }

    void recordSizeFollowsSectorSize_data()
    {
        QTest::addColumn<uint32_t>("factor");
        QTest::addColumn<int>("perSector");
        QTest::addColumn<uint32_t>("recordBytes");
        // The stored 2 does not divide the sector here: a 512-byte sector goes with a 1024-byte
        // record, which spans two sectors.
        QTest::newRow("512-byte sectors") << 1u << 2 << 1024u;
        QTest::newRow("2048-byte sectors, one record each") << 4u << 1 << 2048u;
        QTest::newRow("4096-byte sectors, one record each") << 8u << 1 << 4096u;
        // Here the count does divide the sector: 8 * 512 / 4 = 1024.
        QTest::newRow("4096-byte sectors holding four records") << 8u << 4 << 1024u;
        QTest::newRow("2048-byte sectors holding two records") << 4u << 2 << 1024u;
        // A stored 0 gives the same result as 1, a record as large as the sector.
        QTest::newRow("records per sector unset") << 8u << 0 << 4096u;
    }
    void recordSizeFollowsSectorSize()
    {
        QFETCH(uint32_t, factor);
        QFETCH(int, perSector);
        QFETCH(uint32_t, recordBytes);
        std::vector<uint8_t> h = Header(5);
        h[20] = uint8_t(perSector);
        platform::StoreLE32(h.data() + 21, factor);
        NTFileSys fs;
        QCOMPARE(int(bool(fs.RestoreScanInfo(h.data(), h.size(), RestoreEnvironment()))), 1);
        QVERIFY(fs.GeometryKnown());
        QCOMPARE(fs.Geometry().bytesPerSector, factor * 512);
        // The cluster stays at 8 sectors, so its bytes grow with the factor: factor 8 gives 8 * 8
        // * 512 = 32768.
        QCOMPARE(fs.Geometry().clusterBytes, 8 * factor * 512);
        QCOMPARE(fs.Geometry().recordBytes, recordBytes);
    }

    void sourceIsLookedFor_data()
    {
        QTest::addColumn<QString>("kase");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("hint");
        // The number expected after the restore: 130 is the saved one, anything else is the number
        // of the disk that was recognised.
        QTest::addColumn<int>("driveNumber");
        QTest::addColumn<int>("sectorFactor");
        QTest::newRow("image present") << "image" << 1 << "" << 130 << 1;
        QTest::newRow("image moved") << "moved" << 0 << "/images/disk.img" << 130 << 1;
        QTest::newRow("source needing no check") << "nocheck" << 1 << "" << 130 << 1;
        QTest::newRow("virtual disk missing") << "vdisk" << 0 << "/vm/disk.vmdk" << 130 << 1;
        // The factor follows the disk that was found, not the record: 4096 / 512 = 8, although the
        // record stores 1.
        QTest::newRow("fixed disk under another number") << "renumbered" << 1 << "" << 131 << 8;
        QTest::newRow("fixed disk of another size") << "othersize" << 0 << "Disk Model (SER123)" << 130 << 1;
        // The hint is the model with the serial in brackets; an empty serial is replaced by a
        // fixed text.
        QTest::newRow("fixed disk without serial, gone") << "noserial" << 0 << "Disk Model (Untitled Disk)" << 130 << 1;
        QTest::newRow("removable disk by its sector count") << "removable" << 1 << "" << 133 << 1;
    }
    void sourceIsLookedFor()
    {
        QFETCH(QString, kase);
        QFETCH(int, result);
        QFETCH(QString, hint);
        QFETCH(int, driveNumber);
        QFETCH(int, sectorFactor);
        std::vector<uint8_t> h;
        RestoreEnvironment env;
        env.fileExists = [](const QString& path) { return path == QLatin1String("/images/present.img"); };
        // This disk is listed in every case and matches none of the saved sources, so a search has
        // to pass over it.
        std::vector<PresentDisk> disks{Disk(128, 0, 512, 1000, "Other", "X", 1000)};
        if (kase == QLatin1String("image")) {
            h = Header(6, QStringLiteral("/images/present.img"));
        } else if (kase == QLatin1String("moved")) {
            h = Header(8, QStringLiteral("/images/disk.img"));
        } else if (kase == QLatin1String("nocheck")) {
            h = Header(0);
            // No listed disk matches this record, yet the restore is expected to succeed because
            // of this byte.
            h[1183] = 1;
        } else if (kase == QLatin1String("vdisk")) {
            h = Header(0);
            h[1188] = 2;
            // The record holds no image path, so the path in the hint can only come from the
            // environment.
            env.virtualDiskPath = QStringLiteral("/vm/disk.vmdk");
        } else if (kase == QLatin1String("renumbered")) {
            h = Header(0, QString(), "Disk Model", "SER123", 977);
            disks.push_back(Disk(131, 0, 4096, 250000, "Disk Model", "SER123", 977));
        } else if (kase == QLatin1String("othersize")) {
            h = Header(0, QString(), "Disk Model", "SER123", 977);
            // Model and serial agree with the record; the size value alone, 978 against 977, keeps
            // the disk from being taken.
            disks.push_back(Disk(131, 0, 512, 250000, "Disk Model", "SER123", 978));
        } else if (kase == QLatin1String("noserial")) {
            h = Header(0, QString(), "Disk Model", "", 977);
        } else if (kase == QLatin1String("removable")) {
            h = Header(0, QString(), "", "", 60000);
            // The saved size value 60000 has to meet the sector count, since this disk's own size
            // value is 0.
            disks.push_back(Disk(133, 4, 512, 60000, "", "", 0, false));
        }
        env.listDisks = [&] { return disks; };
        QString told;
        // When nothing is reported, told stays a null string, which compares equal to the empty
        // hint of the successful rows.
        env.notifyMissing = [&](const QString& text) { told = text; };
        NTFileSys fs;
        QCOMPARE(int(bool(fs.RestoreScanInfo(h.data(), h.size(), env))), result);
        QCOMPARE(told, hint);
        // The restore also writes the new drive number into the caller's record, which is why the
        // buffer is passed as writable; a source that is not found leaves 130 there.
        QCOMPARE(int(h[2]), driveNumber);
        QCOMPARE(int(fs.Restored().driveNumber), driveNumber);
        QCOMPARE(int(fs.Restored().sectorFactor), sectorFactor);
    }
};

} // namespace tst_ntfs_restore

// The tests need no GUI application object. The .moc include has to follow because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_ntfs_restore::TestNtfsRestore)
#include "tst_ntfs_restore.moc"
