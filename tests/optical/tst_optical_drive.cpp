// What the drive tells of itself and its medium: the capabilities page,
// the profile of the medium (its name and family) and the listed profiles,
// through the image stand-in that answers as a drive would.
#include "recovery/fs/optical/CCDInfo.h"
#include "tests/support/TestSupport.h"

#include <QtTest>
#include "tests/support/TestMetaTypes.h"

namespace tst_optical_drive {

using namespace optical;


namespace {

QString Image() { return AgTest::FixtureDir() + QStringLiteral("/udf/plain.img"); }

} // namespace

class TestOpticalDrive : public QObject {
    Q_OBJECT
private slots:
    void capabilitiesPage_data()
    {
        QTest::addColumn<int>("readBits");
        QTest::addColumn<int>("writeBits");
        QTest::addColumn<uint>("reads");
        QTest::addColumn<uint>("writes");
        QTest::newRow("reader of CDs and DVDs") << 0x3B << 0x00
            << uint(kMediaCdR | kMediaCdRw | kMediaDvdRom | kMediaDvdMinusR | kMediaDvdMinusRw | kMediaDvdPlusR | kMediaDvdPlusRw | kMediaDvdRam)
            << 0u;
        QTest::newRow("CD writer") << 0x03 << 0x03 << uint(kMediaCdR | kMediaCdRw) << uint(kMediaCdR | kMediaCdRw);
        QTest::newRow("DVD-ROM only") << 0x08 << 0x00 << uint(kMediaDvdRom) << 0u;
        QTest::newRow("DVD writer") << 0x3B << 0x31
            << uint(kMediaCdR | kMediaCdRw | kMediaDvdRom | kMediaDvdMinusR | kMediaDvdMinusRw | kMediaDvdPlusR | kMediaDvdPlusRw | kMediaDvdRam)
            << uint(kMediaCdR | kMediaDvdMinusR | kMediaDvdMinusRw | kMediaDvdPlusR | kMediaDvdPlusRw | kMediaDvdRam);
        QTest::newRow("nothing") << 0x00 << 0x00 << 0u << 0u;
    }
    void capabilitiesPage()
    {
        QFETCH(int, readBits);
        QFETCH(int, writeBits);
        QFETCH(uint, reads);
        QFETCH(uint, writes);
        OpticalDriveRecord rec;
        ApplyCapabilitiesPage(&rec, uint8_t(readBits), uint8_t(writeBits));
        QCOMPARE(uint(rec.readCapabilities), reads);
        QCOMPARE(uint(rec.writeCapabilities), writes);
    }

    void profileNames()
    {
        const struct {
            uint16_t profile;
            const char* name;
        } cases[] = {{0x08, "CD-ROM"}, {0x0A, "CD-RW"}, {0x13, "DVD-RW"}, {0x14, "DVD RW"}, {0x2B, "DVD+R DL"},
                     {0x40, "BD-R"},   {0x42, "BD-R"},  {0x43, "BD-RE"},  {0x5A, "HD DVD-RW DL"}, {0x30, ""}, {0xFFFF, ""}};
        for (const auto& c : cases)
            QCOMPARE(MediaTypeOfProfile(c.profile), QString::fromLatin1(c.name));
    }

    // The stand-in's medium by its profiles.
    void mediumProfiles_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<std::vector<uint16_t>>("listed");
        QTest::addColumn<int>("writeBits");
        QTest::addColumn<QString>("mediaType");
        QTest::addColumn<int>("family");
        QTest::addColumn<uint>("readsAdded");
        QTest::addColumn<uint>("writes");
        QTest::newRow("DVD+R in a DVD reader") << 0x1B << std::vector<uint16_t>{0x1B, 0x1A, 0x13, 0x10} << 0x00 << "DVD+R" << 2
                                              << uint(kMediaDvdPlusR | kMediaDvdPlusRw | kMediaDvdMinusRw) << 0u;
        QTest::newRow("DVD+R DL in a DVD-RAM writer") << 0x2B << std::vector<uint16_t>{0x2B, 0x15} << 0x20 << "DVD+R DL" << 2
                                                     << uint(kMediaDvdPlusRDl | kMediaDvdMinusRDl)
                                                     << uint(kMediaDvdRam | kMediaDvdPlusRDl | kMediaDvdMinusRDl);
        QTest::newRow("BD-RE") << 0x43 << std::vector<uint16_t>{0x43, 0x40} << 0x00 << "BD-RE" << 3 << 0u << 0u;
        QTest::newRow("no configuration") << 0 << std::vector<uint16_t>{} << 0x00 << "CD-ROM" << 1 << 0u << 0u;
    }
    void mediumProfiles()
    {
        QFETCH(int, current);
        QFETCH(std::vector<uint16_t>, listed);
        QFETCH(int, writeBits);
        QFETCH(QString, mediaType);
        QFETCH(int, family);
        QFETCH(uint, readsAdded);
        QFETCH(uint, writes);
        QString error;
        std::unique_ptr<ImageDisc> disc = ImageDisc::Open(Image(), &error);
        QVERIFY2(disc, qPrintable(error));
        disc->SetProfiles(uint16_t(current), listed);
        disc->SetCapabilities(0x00, uint8_t(writeBits));
        CCDInfo info;
        const OpticalDriveRecord* rec = info.AddMedium(*disc, Image());
        QCOMPARE(rec->mediaType, mediaType);
        QCOMPARE(int(rec->discFamily), family);
        QCOMPARE(rec->configurationMissing, listed.empty());
        QCOMPARE(uint(rec->readCapabilities), readsAdded);
        QCOMPARE(uint(rec->writeCapabilities), writes);
        // The medium is still read: its UDF session is recognised.
        QCOMPARE(rec->sessions.size(), size_t(1));
        QVERIFY(rec->sessions[0].udfPresent);
    }
};

} // namespace tst_optical_drive

QTEST_GUILESS_MAIN(tst_optical_drive::TestOpticalDrive)
#include "tst_optical_drive.moc"
