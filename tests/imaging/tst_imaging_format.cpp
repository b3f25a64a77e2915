// The image file's end (description blocks and tail) as written and read
// back, the acceptance rules, the drive node of an accepted image, and the
// destination of a new image.
#include "recovery/app/GlobalApp.h"
#include "recovery/imaging/DiskImageFile.h"
#include "recovery/imaging/ImageDestination.h"
#include "recovery/imaging/ImageSourceNode.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cstring>

namespace tst_imaging_format {

namespace {

// A field of a packed record, by value (QCOMPARE binds references).
template <class T>
T Copy(T v)
{
    return v;
}

// Copies the four bytes out instead of casting the pointer, because tail fields sit at odd offsets
// (the sector size is at 443). The bytes are taken in the host's order, so the value reads as
// little-endian on a little-endian machine. The caller keeps at + 4 within the array.
uint32_t Le32(const QByteArray& b, int at)
{
    uint32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}
uint64_t Le64(const QByteArray& b, int at)
{
    uint64_t v;
    std::memcpy(&v, b.constData() + at, 8);
    return v;
}

// Nodes of each source kind, their records filled with recognisable bytes.
struct Sources {
    DriveNode node{};
    DiskRecord disk{};
    DiskIdentity identity{};
    VolumeRecord volume{};
    // An address that is not null and that the tests do not dereference. Its eight bytes would
    // show up in the written description if the builder copied the pointer instead of clearing it.
    SmartAttribute* fakeList = reinterpret_cast<SmartAttribute*>(uintptr_t(0x1234567890ull));

    // Makes node a disk of the given kind. The node points at disk and disk at identity, both
    // inside this object, so a Sources must not be copied or moved after this call and has to
    // outlive the use of its node.
    void Disk(uint8_t kind, uint32_t unit)
    {
        node.kind = kind;
        node.record = &disk;
        disk.driveNumber = 129;
        // Differs from the sector counts the tests pass to the builder (777 or 8, for example), so
        // a check can tell the source's own size from the number of sectors imaged.
        disk.sectorCount = 1000000;
        disk.sectorSizeFactor = unit;
        disk.identity = &identity;
        identity.attributeList = fakeList;
        std::strcpy(identity.model, "Model X");
    }
    void Volume(uint8_t kind)
    {
        node.kind = kind;
        node.record = &volume;
        SetText16(volume.name, sizeof volume.name, QStringLiteral("Data"));
        volume.sectorSizeFactor = 0; // taken as 1
        volume.family = uint8_t(VolumeFamily::Ntfs);
        // The five values from here on each have their own byte pattern, so a field put in
        // another's place in the tail changes the bytes tailLayout compares.
        volume.objectMapId = 0x1111111111111111ull;
        volume.rootTreeId = 0x2222222222222222ull;
        volume.allocatedBlockCount = 0x3333333333333333ull;
        volume.volumeObjectId = 0x44444444u;
        volume.fileSystemIndexCopy = 0x55555555u;
        volume.rawVolumeMarker = 16;
        // The pointer and the fill below are not zero, so the zeros tailLayout finds at 322 and
        // 557 must come from the builder.
        volume.valueArray = reinterpret_cast<uint32_t*>(uintptr_t(0xABCDEFull));
        std::memset(volume.bitLockerContext, 0x77, sizeof volume.bitLockerContext);
    }
};

// Writes data followed by the description blocks and tail, and returns the path. The sectors
// argument is passed on as given and not worked out from data, so callers keep the two in step:
// 4096 bytes go with 8 sectors, 1024 with 2. The fixed time is the one imageNodes expects back as
// text.
QString WriteImage(const QTemporaryDir& dir, const QString& name, const QByteArray& data, const DriveNode* source,
                   uint64_t sectors, uint8_t productCode)
{
    const QString path = dir.filePath(name);
    AgTest::WriteAll(path, data + diskimage::BuildDescriptionAndTail(source, sectors, productCode,
                                                                     QDateTime(QDate(2021, 3, 7), QTime(14, 5, 9))));
    return path;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot once for each row of its
// _data partner. The class has no members, so a case hands nothing on to the next one.
class TestImagingFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void tailLayout_data()
    {
        QTest::addColumn<int>("nodeKind");
        QTest::addColumn<uint>("unit");
        QTest::addColumn<uint>("imageKind");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<uint>("sectorSize");
        QTest::addColumn<qulonglong>("countFactor");
        // The 589 bytes are a disk record of 297 followed by an identity of 292. With the 512-byte
        // tail this end is 1101 bytes long, a sum that acceptance() relies on too.
        QTest::newRow("fixed disk") << 0 << 1u << 6u << 589 << 512u << 1ull;
        QTest::newRow("removable disk, 4 KiB") << 4 << 8u << 9u << 589 << 4096u << 1ull;
        // A volume's end starts with one record of 709 bytes. The unit column is unused here, as
        // Volume() sets its own factor of 0, which has to come out as 512-byte sectors.
        QTest::newRow("partition without letter") << 24 << 0u << 7u << 709 << 512u << 1ull;
        QTest::newRow("lettered volume") << 1 << 0u << 7u << 709 << 512u << 1ull;
        // The sector size is 2048 although the factor is 1, and the count is kept in 512-byte
        // units: 777 sectors are stored as 777 * 4 = 3108. The disk record is written without an
        // identity, hence 297.
        QTest::newRow("optical drive") << 5 << 1u << 8u << 297 << 2048u << 4ull;
        // A kind without description blocks: the tail stands alone with image kind and sector size
        // 0, but still holds the count of 777.
        QTest::newRow("virtual-machine disk") << 13 << 0u << 0u << 0 << 0u << 1ull;
    }
    void tailLayout()
    {
        QFETCH(int, nodeKind);
        QFETCH(uint, unit);
        QFETCH(uint, imageKind);
        QFETCH(int, blocks);
        QFETCH(uint, sectorSize);
        QFETCH(qulonglong, countFactor);
        Sources s;
        if (IsDiskKind(uint8_t(nodeKind)))
            s.Disk(uint8_t(nodeKind), unit);
        else
            s.Volume(uint8_t(nodeKind));
        const QByteArray end = diskimage::BuildDescriptionAndTail(&s.node, 777, 16, QDateTime(QDate(2021, 3, 7), QTime(14, 5, 9)));
        QCOMPARE(end.size(), blocks + 512);
        const QByteArray t = end.right(512);
        QCOMPARE(Le64(t, 0), 777ull * countFactor);
        QCOMPARE(Le32(t, 8), imageKind);
        QCOMPARE(t.mid(140, 42), diskimage::ImageMagic(16));
        // The magic takes 42 bytes of a field 262 wide, so the 220 bytes from 182 up to 402 must
        // be zero.
        QCOMPARE(t.mid(182, 262 - 42), QByteArray(220, '\0'));
        QCOMPARE(Le32(t, 443), sectorSize);
        QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(t.constData() + 447)),
                 QStringLiteral("2021/3/7 Sun 14:05:09"));
        QCOMPARE(int(uint8_t(t[511])), 1);
        QCOMPARE(t.mid(435, 7), QByteArray(7, '\0'));
        if (imageKind == 6 || imageKind == 9) {
            // The records as held, their pointers zeroed.
            const QByteArray d = end.left(297);
            // The description keeps the source's own size, while the tail holds the 777 sectors of
            // the image.
            QCOMPARE(Le64(d, 2), uint64_t(1000000));
            QCOMPARE(Le64(d, 289), 0ull);
            QCOMPARE(Le64(end, 297), 0ull); // the identity's list pointer
            QCOMPARE(end.mid(297 + 8, 7), QByteArray("Model X"));
            QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(t.constData() + 12)),
                     QStringLiteral("Model X"));
        }
        if (imageKind == 7) {
            const QByteArray v = end.left(709);
            // The tail repeats parts of the volume record: three 8-byte fields in the record's
            // order, then two 4-byte fields in the opposite order, 464 before 460.
            QCOMPARE(t.mid(402, 8), v.mid(468, 8));
            QCOMPARE(t.mid(410, 8), v.mid(476, 8));
            QCOMPARE(t.mid(418, 8), v.mid(484, 8));
            QCOMPARE(t.mid(426, 4), v.mid(464, 4));
            QCOMPARE(t.mid(430, 4), v.mid(460, 4));
            QCOMPARE(int(uint8_t(t[434])), 16);
            QCOMPARE(int(uint8_t(t[442])), int(VolumeFamily::Ntfs));
            QCOMPARE(Le64(v, 322), 0ull);                      // value array pointer
            QCOMPARE(v.mid(557, 152), QByteArray(152, '\0')); // no unlock context, no key
        } else {
            // For other sources the whole stretch is empty; 402 + 41 = 443 is where the sector
            // size begins.
            QCOMPARE(t.mid(402, 41), QByteArray(41, '\0'));
        }
    }

    // A name of 64 units fills its field without a terminator; a longer one
    // is cut; the reader stops at the field's end.
    void sourceNameField()
    {
        for (int units : {64, 70}) {
            Sources s;
            s.Disk(0, 1);
            DriveNode& n = s.node;
            // Disk() has set the model to Model X, so finding this text in the tail also shows
            // that a file name on the node goes before the model.
            SetText16(n.fileName, sizeof n.fileName, QString(units, QLatin1Char('n')));
            const QByteArray t = diskimage::BuildDescriptionAndTail(&n, 1, 32, QDateTime::currentDateTime()).right(512);
            // 64 units of two bytes fill the 128 bytes from 12 to 139, and the magic follows at
            // 140. A reader that waited for a terminator would run on into the magic.
            QByteArray expected;
            for (int i = 0; i < 64; ++i) expected.append('n').append('\0');
            QCOMPARE(t.mid(12, 128), expected);
            QCOMPARE(diskimage::ParseTail(reinterpret_cast<const uint8_t*>(t.constData())).sourceName,
                     QString(64, QLatin1Char('n')));
        }
    }

    void acceptance_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<int>("writerCode"); // 0: a file of zeros, no tail
        QTest::addColumn<int>("cutTo");      // -1: whole
        QTest::addColumn<int>("rejection");  // -1: accepted
        QTest::addColumn<QString>("message");
        const int undefined = int(diskimage::Rejection::UndefinedFormat);
        const int notOurs = int(diskimage::Rejection::NotOurs);
        QTest::newRow("ours") << "a.img" << 4096 << 32 << -1 << -1 << "";
        QTest::newRow("upper-case extension") << "a.IMG" << 4096 << 32 << -1 << undefined << "Undefined Image Format";
        QTest::newRow("other extension") << "a.img.old" << 4096 << 32 << -1 << undefined << "Undefined Image Format";
        // The file is well formed, but its magic belongs to code 16 while acceptance() reads with
        // 32.
        QTest::newRow("the other product's") << "b.img" << 4096 << 16 << -1 << notOurs
                                             << "Image is not created by Veltran Zudev Ororudod";
        QTest::newRow("no tail") << "c.img" << 4096 << 0 << -1 << notOurs << "Image is not created by Veltran Zudev Ororudod";
        QTest::newRow("shorter than a tail") << "d.img" << 0 << 32 << 300 << notOurs
                                             << "Image is not created by Veltran Zudev Ororudod";
        // A cut of -2 stands for 612 bytes: a complete tail with 100 bytes before it, where its
        // kind calls for 589.
        QTest::newRow("shorter than blocks and tail") << "e.img" << 0 << 32 << -2 << notOurs
                                                      << "Image is not created by Veltran Zudev Ororudod";
    }
    void acceptance()
    {
        QFETCH(QString, name);
        QFETCH(int, dataBytes);
        QFETCH(int, writerCode);
        QFETCH(int, cutTo);
        QFETCH(int, rejection);
        QFETCH(QString, message);
        QTemporaryDir dir;
        Sources s;
        s.Disk(0, 1);
        QByteArray file = QByteArray(dataBytes, 'd');
        // Both branches add 1101 bytes, 589 + 512, so the uncut file without a tail is as long as
        // a valid one and is refused for its content.
        if (writerCode)
            file += diskimage::BuildDescriptionAndTail(&s.node, uint64_t(dataBytes / 512), uint8_t(writerCode),
                                                        QDateTime::currentDateTime());
        else
            file += QByteArray(1101, '\0');
        // The cut keeps the end of the file, where the tail lies; -1 and -2 pass this line
        // unchanged.
        if (cutTo >= 0) file = file.right(cutTo);
        // A tail whose blocks would lie before the file's start.
        if (cutTo == -2) file = file.right(512 + 100);
        const QString path = dir.filePath(name);
        QVERIFY(AgTest::WriteAll(path, file));
        const auto r = diskimage::AcceptImageFile(path, 32);
        if (rejection < 0) {
            QVERIFY(r.Ok());
            QCOMPARE(r.Value().tail.kind, 6u);
            // The data ends where the description begins: a file of 4096 + 1101 = 5197 bytes gives
            // 4096.
            QCOMPARE(r.Value().DataBytes(), uint64_t(dataBytes));
            QVERIFY(r.Value().hasDisk);
            QCOMPARE(Copy(r.Value().disk.sectorCount), uint64_t(1000000));
        } else {
            QVERIFY(!r.Ok());
            QCOMPARE(int(r.FailureKind()), rejection);
            QCOMPARE(r.Error(), message);
        }
        QVERIFY(!diskimage::AcceptImageFile(dir.filePath(QStringLiteral("missing.img")), 32).Ok());
        QCOMPARE(int(diskimage::AcceptImageFile(QString(), 32).FailureKind()), int(diskimage::Rejection::EmptyPath));
    }

    // Pointer bytes in a file never come back as pointers.
    void storedPointersReadBackZero()
    {
        QTemporaryDir dir;
        Sources s;
        s.Disk(0, 1);
        QByteArray file = QByteArray(1024, 'd') + diskimage::BuildDescriptionAndTail(&s.node, 2, 32, QDateTime::currentDateTime());
        // The builder writes zeros here, so the finished bytes are overwritten to imitate a file
        // that carries addresses. 1024 is the length of the data and 289 the pointer's place in
        // the disk record.
        std::memset(file.data() + 1024 + 289, 0xFF, 8);       // DiskRecord::identity
        std::memset(file.data() + 1024 + 297, 0xFF, 8);       // DiskIdentity::attributeList
        const QString path = dir.filePath(QStringLiteral("p.img"));
        QVERIFY(AgTest::WriteAll(path, file));
        const auto r = diskimage::AcceptImageFile(path, 32);
        QVERIFY(r.Ok());
        QVERIFY(r.Value().disk.identity == nullptr);
        QVERIFY(r.Value().identity.attributeList == nullptr);
    }

    // The node of an accepted image, and the swap that keeps one image
    // source in the list.
    void imageNodes()
    {
        QTemporaryDir dir;
        Sources disk;
        disk.Disk(0, 1);
        const QString diskPath = WriteImage(dir, QStringLiteral("disk.img"), QByteArray(4096, 'd'), &disk.node, 8, 32);
        auto accepted = diskimage::AcceptImageFile(diskPath, 32);
        QVERIFY(accepted.Ok());
        DriveNode* node = diskimage::NewImageNode(accepted.Value(), 300, true);
        QVERIFY(node);
        QCOMPARE(int(node->kind), int(DriveNodeKind::ForensicDisk));
        // 8 is the number of sectors in the image, although the record stored in the file says
        // 1000000. The node has to describe what the image holds.
        QCOMPARE(Copy(DiskOf(node)->sectorCount), uint64_t(8));
        QVERIFY(DiskOf(node)->identity);
        QCOMPARE(QByteArray(DiskOf(node)->identity->model), QByteArray("Model X"));
        QCOMPARE(Text16(node->backingPath, sizeof node->backingPath), diskPath);
        QCOMPARE(Text16(node->fileName, 128), QStringLiteral("disk.img"));
        QCOMPARE(diskimage::NodeDateText(node), QStringLiteral("2021/3/7 Sun 14:05:09"));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(node) + diskimage::kNodeSizeText), QByteArray("4.00 KB"));

        Sources vol;
        vol.Volume(24);
        const QString volPath = WriteImage(dir, QStringLiteral("vol.img"), QByteArray(1024, 'v'), &vol.node, 2, 32);
        accepted = diskimage::AcceptImageFile(volPath, 32);
        QVERIFY(accepted.Ok());
        DriveNode* vnode = diskimage::NewImageNode(accepted.Value(), 301, false);
        QVERIFY(vnode);
        const VolumeRecord* v = VolumeOf(vnode);
        QCOMPARE(Copy(v->objectMapId), Copy(vol.volume.objectMapId));
        QCOMPARE(Copy(v->volumeObjectId), Copy(vol.volume.volumeObjectId));
        QVERIFY(v->valueArray == nullptr);
        QCOMPARE(int(v->fileSystemSubCode), 2); // the raw-volume marker
        QCOMPARE(Copy(v->fatPreset1), 1u);

        // [image, disk, volume-in-image, volume] + new: the image nodes go.
        DriveList list;
        auto make = [](DriveNodeKind k) { return NewDriveNode(k, 0, k == DriveNodeKind::FixedDisk ? static_cast<void*>(NewDiskRecord()) : NewVolumeRecord()); };
        DriveNode* oldImage = make(DriveNodeKind::ForensicDisk);
        DriveNode* fixed = make(DriveNodeKind::FixedDisk);
        DriveNode* inImage = make(DriveNodeKind::ImageVolume);
        DriveNode* plain = make(DriveNodeKind::Volume);
        for (DriveNode* n : {oldImage, fixed, inImage, plain}) AppendDriveNode(list, n);
        // Selects a node that is about to leave the list, so the pointer has to be cleared and not
        // left to dangle.
        DriveNode* selected = inImage;
        diskimage::ReplaceImageNodes(list, node, &selected);
        QVERIFY(selected == nullptr);
        QVERIFY(list.head == fixed);
        QVERIFY(fixed->next == plain);
        QVERIFY(plain->next == node);
        QVERIFY(list.last == node);
        // The node added by the first swap is itself an image node, so the second swap takes it
        // out again. It must not be used after that.
        selected = node;
        diskimage::ReplaceImageNodes(list, vnode, &selected);
        QVERIFY(selected == nullptr);
        QVERIFY(plain->next == vnode && list.last == vnode);
        FreeDriveList(list);

        // A path longer than the node can hold names no node.
        diskimage::AcceptedImage longPath = accepted.Value();
        // The path is 1 + 300 + 4 = 305 characters long. Nothing else differs from an image that
        // did give a node, so the refusal comes from the length.
        longPath.path = QStringLiteral("/") + QString(300, QLatin1Char('x')) + QStringLiteral(".img");
        QVERIFY(!diskimage::NewImageNode(longPath, 1, false));
    }

    void imagePath_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("finished");
        QTest::newRow("no extension") << "/tmp/backup" << "/tmp/backup.img";
        QTest::newRow("upper case") << "/tmp/BACKUP.IMG" << "/tmp/BACKUP.IMG.img";
        QTest::newRow("inside the name") << "/tmp/disk.img.old" << "/tmp/disk.img.old.img";
        QTest::newRow("already") << "  /tmp/disk.img " << "/tmp/disk.img";
        // Without a file name there is nothing to finish, so the result is empty and not a file
        // called .img.
        QTest::newRow("a folder") << "/tmp/" << "";
        QTest::newRow("empty") << "  " << "";
    }
    void imagePath()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, finished);
        QCOMPARE(diskimage::FinishImagePath(chosen), finished);
    }

    // Model texts from a device name no other folder and hold no ':'.
    void defaultName()
    {
        Sources s;
        s.Disk(0, 1);
        // The text has leading dots, slashes, a colon and a control character at its end. The last
        // one comes out as the underscore with which the expected endings below begin.
        std::strcpy(s.identity.model, "../evil/dev:1\x01");
        const QDateTime when(QDate(2024, 1, 15), QTime(10, 30, 5));
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QString name = diskimage::DefaultImageName(&s.node, when, english);
        QVERIFY2(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char(':')) && !name.startsWith(QLatin1Char('.')),
                 qPrintable(name));
        QVERIFY2(name.endsWith(QStringLiteral("_, 2024 Jan 15 10-30-05")), qPrintable(name));
        // The date in the interface language's month names (and, in
        // Japanese, its AM/PM text), after a comma with no space before it.
        for (const QLocale::Language language : {QLocale::Korean, QLocale::Japanese, QLocale::Hindi, QLocale::German}) {
            const QLocale locale(language);
            const QString local = diskimage::DefaultImageName(&s.node, when, locale);
            const QString month = locale.monthName(1, QLocale::ShortFormat);
            // Makes sure the language has its own month text; with Jan the check on the ending
            // could not tell it from English.
            QVERIFY(month != QLatin1String("Jan"));
            const QString tail = language == QLocale::Japanese
                                     ? QStringLiteral("_, 2024 %1 15 %2 10-30-05").arg(month, locale.amText())
                                     : QStringLiteral("_, 2024 %1 15 10-30-05").arg(month);
            QVERIFY2(local.endsWith(tail), qPrintable(local + QStringLiteral(" / ") + tail));
            QVERIFY(!local.contains(QStringLiteral(" ,")));
        }
        Sources v;
        v.Volume(24);
        SetText16(v.volume.fileSystemName, sizeof v.volume.fileSystemName, QStringLiteral("NTFS"));
        SetText16(v.volume.sizeText, sizeof v.volume.sizeText, QStringLiteral("1.00 GB"));
        QVERIFY(diskimage::DefaultImageName(&v.node, QDateTime::currentDateTime(), english)
                    .startsWith(QStringLiteral("Data NTFS, 1.00 GB, ")));
        v.volume.bitLockerFlag = 1;
        v.volume.sectorCount = 2048;
        QVERIFY(diskimage::DefaultImageName(&v.node, QDateTime::currentDateTime(), english)
                    .contains(QStringLiteral("BitLocker, ")));
    }

    void destinationChecks()
    {
        QTemporaryDir dir;
        Sources s;
        s.Disk(0, 8); // 4 KiB sectors: the required bytes follow the source's sector size
        auto check = diskimage::CheckImageDestination(dir.filePath(QStringLiteral("missing/a.img")), &s.node, 10);
        QCOMPARE(int(check.verdict), int(DestinationVerdict::Missing));
        check = diskimage::CheckImageDestination(dir.filePath(QStringLiteral("a.img")), &s.node, 10);
        QCOMPARE(int(check.verdict), int(DestinationVerdict::Accepted));
        QCOMPARE(Copy(check.requiredBytes), uint64_t(40960));
        // 2^50 sectors of 4096 bytes make 2^62 bytes, which still fits in 64 bits, so the verdict
        // is about space and not about a product that wrapped round to a small number.
        check = diskimage::CheckImageDestination(dir.filePath(QStringLiteral("a.img")), &s.node, 1ull << 50);
        QCOMPARE(int(check.verdict), int(DestinationVerdict::InsufficientSpace));
    }
};

} // namespace tst_imaging_format

// A QCoreApplication is enough, as no widget is made here. The moc include below is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_imaging_format::TestImagingFormat)
#include "tst_imaging_format.moc"
