// Drive-list records: the stored layout read back into a new list, the
// release rules, the text fields, size texts and the byte-order helpers.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteOrder.h"
#include "recovery/disk/DiskDetails.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SmartStatus.h"

#include <QtTest>
#include <cstdlib>

namespace tst_disk_records {

namespace {
int g_contextsFreed = 0;
void CountContextRelease(uint8_t* context)
{
    ++g_contextsFreed;
    // The buffers a BitLocker context owns hang from its pointer fields.
    void* p = nullptr;
    memcpy(&p, context + (kBitLockerKeyPtrOffset - 557), sizeof p);
    free(p);
}
} // namespace

class TestDiskRecords : public QObject {
    Q_OBJECT
private slots:
    // A VolumeRecord stored as bytes and read back into a new record keeps
    // its texts, numbers and codes; its pointer fields are cleared, not
    // followed.
    void storedVolumeRoundTrip()
    {
        VolumeRecord* v = NewVolumeRecord();
        SetText16(v->name, sizeof v->name, QStringLiteral("IMG_Volume 3"));
        SetText16(v->label, sizeof v->label, QStringLiteral("Local Disk"));
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("NTFS"));
        v->firstSector = 0x123456789AULL;
        v->sectorCount = 777;
        v->family = 4;
        v->fileSystemSubCode = 7;
        v->driveNumber = 130;
        v->valueArray = static_cast<uint32_t*>(malloc(8));
        v->bitLockerFlag = 1;
        v->assembledSourceId = 42; // a handle of this process, like a pointer
        memset(reinterpret_cast<uint8_t*>(v) + kBitLockerMetadataPtrOffset, 0xAB, 8);
        const QByteArray stored(reinterpret_cast<const char*>(v), sizeof(VolumeRecord));
        QCOMPARE(stored.size(), 709);
        QCOMPARE(uint8_t(stored[302]), uint8_t(4));   // family
        QCOMPARE(uint8_t(stored[276]), uint8_t(130)); // drive number
        QCOMPARE(uint8_t(stored[277]), uint8_t(0x9A)); // first sector, little-endian
        free(v->valueArray);
        free(v);

        VolumeRecord* back = NewVolumeRecord();
        memcpy(back, stored.constData(), sizeof(VolumeRecord));
        ClearRecordPointers(back);
        QCOMPARE(Text16(back->name, sizeof back->name), QStringLiteral("IMG_Volume 3"));
        QCOMPARE(Text16(back->fileSystemName, sizeof back->fileSystemName), QStringLiteral("NTFS"));
        QCOMPARE(uint64_t(back->firstSector), uint64_t(0x123456789AULL));
        QVERIFY(back->valueArray == nullptr);
        QCOMPARE(uint32_t(back->assembledSourceId), 0u);
        uint64_t meta = 1;
        memcpy(&meta, reinterpret_cast<uint8_t*>(back) + kBitLockerMetadataPtrOffset, 8);
        QCOMPARE(meta, uint64_t(0));
        DriveNode* n = NewDriveNode(DriveNodeKind::ForensicVolume, 5, back);
        FreeDriveNodes(n); // nothing is followed (ASan)
    }

    // Release by kind: the value array of kinds 3 and 19, the BitLocker
    // context of flagged kinds 1, 7 and 10 (an empty context frees nothing
    // more), the identity with its SMART list of disks.
    void releaseRules()
    {
        pfnFreeBitLockerContext = &CountContextRelease;
        g_contextsFreed = 0;
        DriveList list;
        DiskRecord* d = NewDiskRecord();
        d->identity = NewDiskIdentity();
        uint8_t values[512] = {}, thresholds[512] = {};
        values[2] = 194;
        smartAttributeCount = 0;
        d->identity->attributeList = ParseSmartAttributes(values, thresholds);
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, 128, d));
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::RemovableDisk, 129, NewDiskRecord()));
        for (uint8_t kind : {3, 19}) {
            VolumeRecord* v = NewVolumeRecord();
            v->valueArray = static_cast<uint32_t*>(calloc(4, sizeof(uint32_t)));
            AppendDriveNode(list, NewDriveNode(static_cast<DriveNodeKind>(kind), 300, v));
        }
        for (uint8_t kind : {1, 7, 10}) {
            VolumeRecord* v = NewVolumeRecord();
            v->bitLockerFlag = 1;
            void* key = malloc(32);
            memcpy(reinterpret_cast<uint8_t*>(v) + kBitLockerKeyPtrOffset, &key, sizeof key);
            AppendDriveNode(list, NewDriveNode(static_cast<DriveNodeKind>(kind), 301, v));
        }
        VolumeRecord* empty = NewVolumeRecord();
        empty->bitLockerFlag = 1;
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, 302, empty));
        // Through the global list and its installed release.
        InstallDriveList(std::move(list));
        QVERIFY(!list.head);
        gApp.pSelectedDrive = gApp.pDriveListHead;
        gApp.FreeDriveLists();
        QCOMPARE(g_contextsFreed, 4);
        QVERIFY(!gApp.pDriveListHead && !gApp.pDriveListLast && !gApp.pSelectedDrive);
        pfnFreeBitLockerContext = nullptr;
    }

    void textFields()
    {
        char16_t field[32];
        SetText16(field, sizeof field, QString(40, QLatin1Char('x')));
        QCOMPARE(Text16(field, sizeof field).size(), 31);
        QCOMPARE(field[31], u'\0');
        SetText16(field, sizeof field, QStringLiteral("Größe ✓"));
        QCOMPARE(Text16(field, sizeof field), QStringLiteral("Größe ✓"));
        char model[8];
        SetText8(model, sizeof model, "ABCDEFGHIJ");
        QCOMPARE(Text8(model, sizeof model), QByteArray("ABCDEFG"));
        DriveNode* n = NewDriveNode(DriveNodeKind::ImageVolume, 1, nullptr);
        SetBackingPath(n, QStringLiteral("/x/disk.img"));
        QCOMPARE(n->pathLength, uint32_t(22));
        QCOMPARE(Text16(n->backingPath, sizeof n->backingPath), QStringLiteral("/x/disk.img"));
        free(n);
    }

    void sizeTexts_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("700 KiB") << quint64(700) * 1024 << "700.00 KB";
        QTest::newRow("512 KiB") << quint64(512) * 1024 << "512.00 KB";
        QTest::newRow("1 MiB") << (quint64(1) << 20) << "1.00 MB";
        QTest::newRow("1 GiB") << (quint64(1) << 30) << "1.00 GB";
        QTest::newRow("1.5 GiB") << (quint64(3) << 29) << "1.50 GB";
        QTest::newRow("0") << quint64(0) << "0.00 KB";
    }
    void sizeTexts()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(SizeText(bytes), text);
        if (bytes % 512 == 0) {
            char16_t field[32];
            SectorsToSizeText(1, int64_t(bytes / 512), field);
            QCOMPARE(Text16(field, sizeof field), text);
        }
    }

    void byteOrder()
    {
        const uint8_t b[8] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
        QCOMPARE(BigEndian16(b + 1), uint16_t(0x3456));
        QCOMPARE(BigEndian32(b + 1), uint32_t(0x3456789A));
        QCOMPARE(BigEndian64(b), uint64_t(0x123456789ABCDEF0ULL));
        QCOMPARE(ReadUInt16(b, 1), uint16_t(0x1234));
        QCOMPARE(ReadUInt16(b, 0), uint16_t(0x3412));
        QCOMPARE(ReadUInt64(b, 0), uint64_t(0xF0DEBC9A78563412ULL));
        uint8_t u[5] = {'A', 0, 'B', 0, 'C'};
        SwapUtf16Bytes(u, 5);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(u), 5), QByteArray("\0A\0BC", 5));
        SwapUtf16Bytes(u, -1);
        QCOMPARE(MbrEntryStartSector("\0\0\0\0\x07\0\0\0\x00\x08\0\0"), uint32_t(2048));
    }

    // The HFS+ header: the fields after the version in host order, the
    // Finder information untouched; the classic master directory block:
    // its embedded signature and first allocation block.
    void hfsSwaps()
    {
        uint8_t h[512] = {};
        memcpy(h, "H+\0\x04", 4);
        h[40] = 0x00; h[41] = 0x00; h[42] = 0x10; h[43] = 0x00; // block size 4096
        h[80] = 0x11; h[81] = 0x22;                             // Finder information
        h[112 + 7] = 0x42;                                      // allocation file's logical size
        SwapHfsPlusHeader(h);
        QCOMPARE(memcmp(h, "H+\0\x04", 4), 0);
        QCOMPARE(uint32_t(h[40] | h[41] << 8 | h[42] << 16 | h[43] << 24), uint32_t(4096));
        QCOMPARE(int(h[80]), 0x11);
        QCOMPARE(int(h[112]), 0x42);
        uint8_t m[162] = {};
        memcpy(m, "BD", 2);
        m[28] = 0x01; m[29] = 0x02;   // first allocation block 0x0102
        m[124] = 'H'; m[125] = '+';   // embedded signature
        m[36] = 3; memcpy(m + 37, "Mac", 3);
        SwapHfsMasterDirectoryBlock(m);
        QCOMPARE(memcmp(m, "BD", 2), 0);
        QCOMPARE(int(m[28] | m[29] << 8), 0x0102);
        QCOMPARE(int(m[124] | m[125] << 8), 0x482B);
        QCOMPARE(memcmp(m + 37, "Mac", 3), 0);
    }

    void capitalizeWords()
    {
        QCOMPARE(CapitalizeWords(QStringLiteral("fast_disk 512g")), QStringLiteral("Fast Disk 512g"));
        QCOMPARE(CapitalizeWords(QString()), QString());
    }
};

} // namespace tst_disk_records

QTEST_GUILESS_MAIN(tst_disk_records::TestDiskRecords)
#include "tst_disk_records.moc"
