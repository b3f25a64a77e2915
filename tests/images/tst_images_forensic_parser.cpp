// The forensic image parser as the image pages and the parsing thread use
// it: segment numbering, the quick open check, loading and reading every
// image type, the detail maps (compared with ewfinfo), the content analysis
// of raw images and the drive-list nodes of a loaded image.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/FatRegistration.h"
#include "recovery/images/ForensicImageParser.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/ThreadForensicImageParser.h"
#include "tests/images/ImageTestWriters.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_images_forensic_parser {

namespace {

using AgTest::ReadAll;
using AgTest::WriteAll;

// The files behind these paths are only read; a test that needs a partial or altered set builds
// one in a QTemporaryDir, so the other tests keep seeing the same fixtures.
QString Fix(const QString& rel) { return AgTest::FixtureDir() + QStringLiteral("/images/") + rel; }

// A bare volume: a FAT32 or NTFS boot sector, the rest zeros.
QByteArray BootSectorVolume(const char* kind, int sectors = 2048)
{
    // The default of 2048 sectors gives 1048576 bytes. Every field not stored below reads as zero
    // and there are no FAT entries, directories or files, so the volume suits only tests that stop
    // at the boot sector. A kind that matches no branch gets nothing but the 55 AA signature.
    QByteArray v(sectors * 512, '\0');
    auto* b = reinterpret_cast<uint8_t*>(v.data());
    if (QByteArray(kind) == "FAT32") {
        std::memcpy(b, "\xEB\x58\x90mkfs.fat", 11);
        platform::StoreLE16(b + 0x0B, 512);
        b[0x0D] = 8;
        platform::StoreLE16(b + 0x0E, 32); // reserved sectors
        b[0x10] = 2;                       // FATs
        b[0x15] = 0xF8;
        platform::StoreLE32(b + 0x20, uint32_t(sectors));
        platform::StoreLE32(b + 0x24, 2); // sectors per FAT
        platform::StoreLE32(b + 0x2C, 2); // root cluster
        // The FAT32 parameter block is longer than the FAT16 one, so its type text sits at 0x52,
        // against 0x36 in the FAT16 branch.
        std::memcpy(b + 0x52, "FAT32   ", 8);
    } else if (QByteArray(kind) == "FAT16") {
        std::memcpy(b, "\xEB\x3C\x90mkfs.fat", 11);
        b[0x0D] = 4;
        b[0x15] = 0xF8;
        platform::StoreLE16(b + 0x11, 512);
        std::memcpy(b + 0x36, "FAT16   ", 8);
    } else if (QByteArray(kind) == "NTFS") {
        // This branch, like the FAT16 one, leaves the volume's sector count at zero. rawDetails
        // still expects 2048 sectors for both, a figure that can then only follow from the length
        // of the file.
        std::memcpy(b, "\xEB\x52\x90NTFS    ", 11);
        b[0x0D] = 8;
        b[0x15] = 0xF8;
    } else if (QByteArray(kind) == "EXFAT") {
        // The literal is split because E is a hexadecimal digit: written in one piece, the \x90
        // escape would swallow it and the name would be damaged.
        std::memcpy(b, "\xEB\x76\x90" "EXFAT   ", 11);
        platform::StoreLE64(b + 72, uint64_t(sectors));
    }
    b[510] = 0x55;
    b[511] = 0xAA;
    return v;
}

// Turns the tool's printed report into a label-to-value map. A label printed twice keeps its last
// value, because insert replaces the earlier one.
QMap<QString, QString> EwfinfoValues(const QString& path)
{
    QMap<QString, QString> out;
    const auto r = AgTest::Run(QStringLiteral("ewfinfo"), {path});
    for (const QByteArray& raw : r.out.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        const int colon = line.indexOf(QLatin1Char(':'));
        // Only the first colon splits the line, so a value that holds colons itself, such as a
        // time of 10:20:30, stays whole. Headings without a colon and lines that begin with one
        // are dropped.
        if (colon > 0) out.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return out;
}

} // namespace

// The tests compare what the parser returns with m_raw, the plain bytes of the disk that most
// fixtures wrap. Most of them use a parser of their own on the stack. driveListNodes and
// parsingThread instead work on the one from EnsureForensicImageParser and on the global state in
// gApp, so both end by freeing the index, resetting the parser and rebuilding the drive list,
// which leaves nothing loaded for whatever runs next.
class TestForensicImageParser : public QObject {
    Q_OBJECT
    QByteArray m_raw;

private slots:
    // QtTest runs this before any other slot, the _data functions included. That order matters
    // because rawDetails_data cuts a volume out of m_raw, and a failure here keeps the remaining
    // tests from running against an empty reference.
    void initTestCase()
    {
        RegisterImageContainers();
        fatfs::RegisterFatReader(); // the boot-sector check of bare volumes
        m_raw = ReadAll(Fix("disk.raw"));
        // The shift binds tighter than the comparison, so this asks for 12582912 bytes, which is
        // 24576 sectors of 512. Several tests below expect that sector count as a literal.
        QVERIFY2(m_raw.size() == 12 << 20, "fixture images-containers missing");
    }

    // After 99 the extension counts in letters, starting with EAA as 100. The last letter steps by
    // 1, the middle one by 26 and the first by 676: EBA is 100 + 26 = 126 and FAA is 100 + 676 =
    // 776. The 22 first letters from E to Z end at 99 + 22 * 676 = 14971. Zero stands for names
    // outside the series.
    void segmentNumbers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sSeries");
        QTest::addColumn<uint>("number");
        QTest::newRow("E05") << "a.E05" << false << 5u;
        QTest::newRow("e05 lower case") << "a.e05" << false << 5u;
        QTest::newRow("E00") << "a.E00" << false << 0u;
        QTest::newRow("E100") << "a.E100" << false << 100u;
        QTest::newRow("EAA") << "a.EAA" << false << 100u;
        QTest::newRow("EBA") << "a.EBA" << false << 126u;
        QTest::newRow("FAA") << "a.FAA" << false << 776u;
        QTest::newRow("ZZZ") << "a.ZZZ" << false << 14971u;
        QTest::newRow("DAA out of range") << "a.DAA" << false << 0u;
        QTest::newRow("no dot") << "image" << false << 0u;
        QTest::newRow("S05") << "a.S05" << true << 5u;
        QTest::newRow("S123") << "a.S123" << true << 123u;
        QTest::newRow("SAA") << "a.SAA" << true << 100u;
        // The same extension gives another number here because the S series starts its letters at
        // S: the 8 first letters from S to Z end at 99 + 8 * 676 = 5507.
        QTest::newRow("S ZZZ") << "a.ZZZ" << true << 5507u;
        QTest::newRow("RAA out of range") << "a.RAA" << true << 0u;
    }
    void segmentNumbers()
    {
        QFETCH(QString, name);
        QFETCH(bool, sSeries);
        QFETCH(uint, number);
        const uint32_t got = sSeries ? ForensicImageParser::S01SegmentNumber(name) : ForensicImageParser::E01SegmentNumber(name);
        QCOMPARE(got, number);
    }

    void imageSizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1 GiB") << qint64(1073741824) << "1 GB";
        QTest::newRow("1.5 GiB") << qint64(1610612736) << "1.5 GB";
        // 2143249465 bytes are about 1.996 GiB, which rounding to two places would show as 2 GB.
        // The next row guards the same rule at a unit boundary, where rounding would give 1024 KB.
        QTest::newRow("cut, not rounded") << qint64(2143249465) << "1.99 GB";
        QTest::newRow("just under 1 MiB") << qint64(1048575) << "1023.99 KB";
        QTest::newRow("12 MiB") << qint64(12 << 20) << "12 MB";
        // Kilobytes are the smallest unit expected, so even zero is not shown in bytes.
        QTest::newRow("zero") << qint64(0) << "0 KB";
    }
    void imageSizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ForensicImageParser::ImageSizeText(bytes), text);
    }

    // The base name is compared without regard to case and whatever the extension is, so case.txt
    // is listed too. A name without an extension is left out, and case.E01.bak does not match
    // because its base is case.E01.
    void listSameBaseNameFiles()
    {
        QTemporaryDir tmp;
        for (const char* n : {"case.E01", "CASE.e02", "case.txt", "case", "case.E01.bak", "other.E01"})
            QVERIFY(WriteAll(tmp.filePath(n), "x"));
        QStringList got = ForensicImageParser::ListSameBaseNameFiles(tmp.filePath("case.E01"));
        for (QString& p : got) p = QFileInfo(p).fileName();
        // Sorting makes the result independent of the order in which the folder is listed. The
        // sort is case-sensitive, which is why CASE.e02 comes first in the expected list.
        got.sort();
        QCOMPARE(got, QStringList({"CASE.e02", "case.E01", "case.txt"}));
    }

    // The expected kind is 6 for images of the partitioned disk, 7 for the bare ext2 volume and 0
    // for whatever cannot be opened.
    void openImageKinds_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<uint>("kind");
        QTest::newRow("E01 of an MBR disk") << uint(kImageE01) << Fix("ewf-one/disk.E01") << 6u;
        QTest::newRow("last segment of a set") << uint(kImageE01) << Fix("ewf-three/disk.E03") << 6u;
        QTest::newRow("S01") << uint(kImageE01) << Fix("ewf-smart/disk.s01") << 6u;
        // The requested type is binding: a valid E01 file asked for as Ex01 must be refused, not
        // opened as what it really is.
        QTest::newRow("E01 asked as Ex01") << uint(kImageEx01) << Fix("ewf-one/disk.E01") << 0u;
        QTest::newRow("AFF") << uint(kImageAff) << Fix("aff/disk.aff") << 6u;
        QTest::newRow("DD fragment") << uint(kImageDd) << Fix("dd/disk.001") << 6u;
        QTest::newRow("public ext2 volume E01") << uint(kImageE01) << AgTest::TestDataDir() + "/image-formats/dfvfs-ext2.E01" << 7u;
        QTest::newRow("not an image") << uint(kImageE01) << Fix("disk.vdi") << 0u;
        QTest::newRow("AFF that does not open") << uint(kImageAff) << Fix("disk.vdi") << 0u;
        QTest::newRow("raw fragment that is gone") << uint(kImageDd) << Fix("dd/missing.001") << 0u;
    }
    void openImageKinds()
    {
        QFETCH(uint, type);
        QFETCH(QString, file);
        QFETCH(uint, kind);
        ForensicImageParser parser;
        parser.Reset();
        QCOMPARE(parser.OpenImage(type, file), uint32_t(kind));
        // The quick check loads nothing.
        QCOMPARE(parser.nImageType, uint32_t(kImageNone));
        QVERIFY(!parser.IsImageLoaded());
    }

    // The two later segments are copied to a folder of their own, because beside the fixtures the
    // parser would find disk.E01. Without that first segment the set must count as not opened,
    // even though the file asked for exists.
    void openImageWithoutFirstSegment()
    {
        QTemporaryDir tmp;
        QVERIFY(QFile::copy(Fix("ewf-three/disk.E02"), tmp.filePath("disk.E02")));
        QVERIFY(QFile::copy(Fix("ewf-three/disk.E03"), tmp.filePath("disk.E03")));
        ForensicImageParser parser;
        QCOMPARE(parser.OpenImage(kImageE01, tmp.filePath("disk.E03")), uint32_t(kContentNotOpened));
    }

    // Some rows name a middle or last member, such as disk.E02 or disk.003. The whole set must be
    // found from any of them, and the files column is the number of entries expected in
    // mapSegmentFiles.
    void loadAndReadEveryType_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("files");
        QTest::newRow("E01, three segments") << uint(kImageE01) << Fix("ewf-three/disk.E02") << 3;
        QTest::newRow("S01") << uint(kImageE01) << Fix("ewf-smart/disk.s01") << 1;
        QTest::newRow("AFF") << uint(kImageAff) << Fix("aff/disk.aff") << 1;
        QTest::newRow("AFF split") << uint(kImageAff) << Fix("aff/disk.afd/file_001.aff") << 4;
        QTest::newRow("DD, three fragments") << uint(kImageDd) << Fix("dd/disk.003") << 3;
    }
    void loadAndReadEveryType()
    {
        QFETCH(uint, type);
        QFETCH(QString, file);
        QFETCH(int, files);
        ForensicImageParser parser;
        parser.Reset();
        QVERIFY(!parser.ReadImage(file, 0, m_raw.data(), 0) || parser.IsImageLoaded());
        // The source has to be set before BuildImageIndex, which takes no arguments and works on
        // the type and path stored here.
        parser.SetImageSource(type, file);
        QSignalSpy progress(&parser, &ForensicImageParser::SetProgress);
        QVERIFY2(parser.BuildImageIndex(), qPrintable(parser.ErrorString()));
        QVERIFY(parser.IsImageLoaded());
        QCOMPARE(parser.mapSegmentFiles.size(), files);
        QCOMPARE(parser.nImageSize, uint64_t(m_raw.size()));
        QVERIFY(!progress.isEmpty());
        // Sector 100 lies inside a chunk; reads of odd sizes cross chunk,
        // segment and fragment boundaries.
        QByteArray all(m_raw.size(), '\0');
        for (int64_t s = 0; s < m_raw.size() / 512;) {
            // 157 is odd, so successive reads start at shifting places inside chunks whose size is
            // a power of two. The 24576 sectors take 156 full reads, up to sector 24492, and a
            // last one that min cuts to 84 sectors, so the loop never asks for anything past the
            // end.
            const int64_t n = std::min<int64_t>(157, m_raw.size() / 512 - s);
            QVERIFY(parser.ReadImage(file, s, all.data() + s * 512, uint32_t(n * 512)));
            s += n;
        }
        QVERIFY(all == m_raw);
        // Past the end: not read, reported as such.
        QByteArray tail(1024, '\0');
        // The read starts at the last sector, 24575, and asks for two. The first of them exists,
        // yet the call as a whole has to fail and must not pass off a partial result as success.
        QVERIFY(!parser.ReadImage(file, m_raw.size() / 512 - 1, tail.data(), 1024));
        QCOMPARE(parser.DetectImageContentKind(file), uint32_t(kContentDisk));
        parser.FreeImageIndex();
        // The source path is still a valid image, but once the index is freed a read has to fail
        // until BuildImageIndex has run again.
        QVERIFY(!parser.ReadImage(file, 0, tail.data(), 512));
    }

    void loadEx01()
    {
        QTemporaryDir tmp;
        // The first 1 MiB is enough to build a small Ex01 image during the test, and it explains
        // the "1 MB" expected for mdsize below.
        const QByteArray media = m_raw.left(1 << 20);
        QVERIFY(WriteAll(tmp.filePath("small.Ex01"), BuildEx01(media, 64, nullptr)));
        ForensicImageParser parser;
        parser.Reset();
        QCOMPARE(parser.OpenImage(kImageEx01, tmp.filePath("small.Ex01")), uint32_t(kContentDisk));
        parser.SetImageSource(kImageEx01, tmp.filePath("small.Ex01"));
        QVERIFY2(parser.BuildImageIndex(), qPrintable(parser.ErrorString()));
        QByteArray got(media.size(), '\0');
        // The empty path shows that a read is served from the index already loaded and does not
        // depend on the file name passed in.
        QVERIFY(parser.ReadImage(QString(), 0, got.data(), uint32_t(got.size())));
        QVERIFY(got == media);
        parser.ReadEx01Details(tmp.filePath("small.Ex01"));
        QCOMPARE(parser.mapEwfDetails.value("cn"), QStringLiteral("case42"));
        QCOMPARE(parser.mapEwfDetails.value("mdsize"), QStringLiteral("1 MB"));
        // Only the length is checked: an MD5 digest of 16 bytes takes 32 hexadecimal characters.
        QCOMPARE(parser.mapEwfDetails.value("MD5Hash").size(), 32);
        QVERIFY(!parser.mapEwfDetails.contains("auth"));
    }

    // IMG and BIN fragments are ordered by their names with numbers
    // compared as numbers: disk.bin2 comes before disk.bin10.
    void binFragmentsInNumberOrder()
    {
        QTemporaryDir tmp;
        const int piece = 1 << 20;
        QVERIFY(WriteAll(tmp.filePath("disk.bin"), m_raw.mid(0, piece)));
        // The unnumbered disk.bin is the first piece, so disk.bin2 starts at 1 MiB and disk.bin11
        // at 10 MiB. All pieces have the same size, so a wrong order would leave the total
        // unchanged and shows only in the byte comparison at the end.
        for (int i = 2; i <= 11; ++i)
            QVERIFY(WriteAll(tmp.filePath(QStringLiteral("disk.bin%1").arg(i)), m_raw.mid((i - 1) * piece, piece)));
        // The cue sheet shares the base name but is no fragment. If it were taken as one, the
        // count of 11 below would become 12.
        QVERIFY(WriteAll(tmp.filePath("disk.cue"), "FILE disk.bin BINARY"));
        ForensicImageParser parser;
        parser.Reset();
        parser.SetImageSource(kImageBin, tmp.filePath("disk.bin"));
        QVERIFY(parser.BuildImageIndex());
        QCOMPARE(parser.mapSegmentFiles.size(), 11);
        QByteArray got(11 * piece, '\0');
        QVERIFY(parser.ReadImage(QString(), 0, got.data(), uint32_t(got.size())));
        QVERIFY(got == m_raw.left(11 * piece));
    }

    // A raw file whose extension carries no fragment number has to load as a set of one.
    void loneRawFileLoads()
    {
        QTemporaryDir tmp;
        QVERIFY(WriteAll(tmp.filePath("disk.dd"), m_raw.left(1 << 20)));
        ForensicImageParser parser;
        parser.Reset();
        parser.SetImageSource(kImageDd, tmp.filePath("disk.dd"));
        QVERIFY(parser.BuildImageIndex());
        QCOMPARE(parser.nImageSize, uint64_t(1 << 20));
    }

    void e01DetailsMatchEwfinfo_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("segments");
        QTest::newRow("one segment") << Fix("ewf-one/disk.E01") << 1;
        QTest::newRow("three segments, hash in the last") << Fix("ewf-three/disk.E01") << 3;
        QTest::newRow("public encase") << AgTest::TestDataDir() + "/image-formats/velocidex-test.ntfs.dd.E01" << 1;
    }
    void e01DetailsMatchEwfinfo()
    {
        QFETCH(QString, file);
        QFETCH(int, segments);
        AG_REQUIRE_TOOL(QStringLiteral("ewfinfo"));
        // The expected values come from a separate EWF reader, so a misreading by the parser
        // cannot slip into both sides of the comparison.
        const QMap<QString, QString> peer = EwfinfoValues(file);
        ForensicImageParser parser;
        parser.ReadE01Details(file);
        const auto& m = parser.mapEwfDetails;
        const QList<QPair<QString, QString>> pairs = {
            {"c", "Case number"}, {"n", "Evidence number"}, {"e", "Examiner name"},
            {"a", "Description"}, {"t", "Notes"}, {"bpsect", "Bytes per sector"}, {"nsect", "Number of sectors"},
        };
        for (const auto& p : pairs) {
            // A field the tool does not print is passed over, so a renamed label would quietly
            // drop out of the comparison. MD5 is the exception and must be present, as the check
            // after the loop demands.
            if (!peer.contains(p.second)) continue;
            // ewfinfo shows values trimmed.
            QVERIFY2(m.value(p.first).trimmed() == peer.value(p.second),
                     qPrintable(QStringLiteral("%1: %2 vs %3").arg(p.first, m.value(p.first), peer.value(p.second))));
        }
        QVERIFY(peer.contains("MD5"));
        // The parser gives the digest in upper case, so the tool's text is raised to match.
        QCOMPARE(m.value("MD5Hash"), peer.value("MD5").toUpper());
        if (segments > 1) {
            QCOMPARE(m.value("fragmentsCnt"), QString::number(segments));
            uint64_t total = 0;
            // The file names are fixed, so a new row with more than one segment would need its own
            // list here. The expected size is that of the segment files on disk, not of the media
            // inside them.
            for (const char* n : {"disk.E01", "disk.E02", "disk.E03"}) total += QFileInfo(Fix(QStringLiteral("ewf-three/") + n)).size();
            QCOMPARE(m.value("fragmentsSize"), QString::number(total));
        } else {
            QVERIFY(!m.contains("fragmentsCnt"));
        }
    }

    void affDetails()
    {
        ForensicImageParser parser;
        parser.ReadAffDetails(Fix("aff/disk.aff"));
        const auto& m = parser.mapAffDetails;
        QCOMPARE(m.value("md"), QStringLiteral("Fixed Disk"));
        QCOMPARE(m.value("bpsect"), QStringLiteral("512"));
        // 24576 sectors of 512 bytes make 12582912 bytes, the "12 MB" expected for mdsize.
        QCOMPARE(m.value("nsect"), QStringLiteral("24576"));
        QCOMPARE(m.value("mdsize"), QStringLiteral("12 MB"));
        QVERIFY(!m.contains("fragmentsCnt"));
        QVERIFY(!parser.ReadAffMetadata(Fix("aff/disk.aff"))); // no case number was recorded
        // A split set: the same figures, plus the count and size of its files.
        parser.ReadAffDetails(Fix("aff/disk.afd/file_000.aff"));
        // The same parser is used again, so these values also show that a second call brings in
        // the figures of the newly named set.
        QCOMPARE(parser.mapAffDetails.value("nsect"), QStringLiteral("24576"));
        QCOMPARE(parser.mapAffDetails.value("fragmentsCnt"), QStringLiteral("4"));
        uint64_t total = 0;
        for (int i = 0; i < 4; ++i) total += QFileInfo(Fix(QStringLiteral("aff/disk.afd/file_00%1.aff").arg(i))).size();
        QCOMPARE(parser.mapAffDetails.value("fragmentsSize"), QString::number(total));
    }

    void rawDetails_data()
    {
        QTest::addColumn<QByteArray>("volume"); // empty: the partitioned disk
        QTest::addColumn<QString>("filesystem");
        QTest::addColumn<QString>("type");
        QTest::newRow("MBR disk") << QByteArray() << QString() << "Disk Image";
        QTest::newRow("FAT32 volume") << BootSectorVolume("FAT32") << "FAT32" << "Volume Image";
        QTest::newRow("FAT16 volume") << BootSectorVolume("FAT16") << "FAT16" << "Volume Image";
        QTest::newRow("NTFS volume") << BootSectorVolume("NTFS") << "NTFS" << "Volume Image";
        QTest::newRow("exFAT volume") << BootSectorVolume("EXFAT") << "ExFAT" << "Volume Image";
        // This row cuts 6144 sectors out of the reference disk, starting at sector 2048. Its empty
        // type tells the test to expect no details at all.
        QTest::newRow("FAT12 volume: nothing") << m_raw.mid(2048 * 512, 6144 * 512) << "" << "";
    }
    void rawDetails()
    {
        QFETCH(QByteArray, volume);
        QFETCH(QString, filesystem);
        QFETCH(QString, type);
        ForensicImageParser parser;
        QString first;
        int fragments = 1;
        QTemporaryDir tmp;
        if (volume.isEmpty()) {
            // The middle fragment is given on purpose: the details must cover all three fragments,
            // not just those from this one onward.
            first = Fix("dd/disk.002");
            fragments = 3;
        } else {
            first = tmp.filePath("vol.001");
            QVERIFY(WriteAll(first, volume));
            // The text file shares the base name of the volume. Taken as a fragment, it would add
            // 5 bytes to the media size and bring in a fragmentsCnt entry, and the checks below
            // would fail.
            QVERIFY(WriteAll(tmp.filePath("vol.txt"), "notes"));
        }
        parser.ReadDdDetails(first);
        const auto& m = parser.mapDdDetails;
        const int64_t sectors = volume.isEmpty() ? m_raw.size() / 512 : volume.size() / 512;
        // The size is checked before the early return because it must be set even when the content
        // is not recognized and the map stays empty.
        QCOMPARE(parser.m_mediaSize, sectors * 512);
        if (type.isEmpty()) {
            QVERIFY(m.isEmpty());
            return;
        }
        QCOMPARE(m.value("type"), type);
        QCOMPARE(m.value("filesystem"), filesystem);
        // A missing key also reads as an empty string, so the comparison above cannot tell it from
        // an empty entry. For the partitioned disk the key itself has to be absent.
        QCOMPARE(m.contains("filesystem"), !filesystem.isEmpty());
        QCOMPARE(m.value("nsect"), QString::number(sectors));
        // The end is given as the sector count, not as the last sector's number: 2048 for a volume
        // whose sectors run from 0 to 2047.
        QCOMPARE(m.value("endsect"), QString::number(sectors));
        QCOMPARE(m.value("stsect"), QStringLiteral("0"));
        QCOMPARE(m.contains("fragmentsCnt"), fragments > 1);
        if (fragments > 1) QCOMPARE(m.value("fragmentsCnt"), QString::number(fragments));
    }

    // The loaded image becomes a disk node followed by its volumes, or a
    // volume node; loading the next image removes the first one's nodes.
    void driveListNodes()
    {
        QTemporaryDir tmp;
        QVERIFY(WriteAll(tmp.filePath("fat32.img"), BootSectorVolume("FAT32")));
        // Walks the whole global list on every call, so each count reflects the list as it is
        // after the latest rebuild.
        auto count = [](uint8_t kind) {
            int n = 0;
            for (DriveNode* d = gApp.pDriveListHead; d; d = d->next) n += d->kind == kind;
            return n;
        };
        ForensicImageParser* parser = EnsureForensicImageParser();
        parser->FreeImageIndex();
        parser->Reset();
        parser->SetImageSource(kImageE01, Fix("ewf-one/disk.E01"));
        QVERIFY(parser->BuildImageIndex());
        parser->AddImageVolumesToDriveList();
        QVERIFY(gApp.pDriveListHead);
        QCOMPARE(count(6), 1);
        DriveNode* disk = gApp.pDriveListHead;
        while (disk && KindOf(disk) != DriveNodeKind::ForensicDisk) disk = disk->next;
        uint64_t diskSectors = 0; // packed field: copied out
        std::memcpy(&diskSectors, &DiskOf(disk)->sectorCount, sizeof diskSectors);
        QCOMPARE(diskSectors, uint64_t(24576));
        QVERIFY(disk->next); // the partitions follow
        char16_t name[208];
        std::memcpy(name, disk->fileName, sizeof name);
        // fileNameLength counts bytes, and each UTF-16 unit takes two: the 8 characters of
        // "disk.E01" are stored as 16.
        QCOMPARE(QString::fromUtf16(name, int(disk->fileNameLength / 2)), QStringLiteral("disk.E01"));

        // The old index is freed and the parser reset before another source is set, but the drive
        // list still holds the first image's nodes until AddImageVolumesToDriveList runs again.
        parser->FreeImageIndex();
        parser->Reset();
        parser->SetImageSource(kImageImg, tmp.filePath("fat32.img"));
        QVERIFY(parser->BuildImageIndex());
        parser->AddImageVolumesToDriveList();
        QCOMPARE(count(6), 0);
        QCOMPARE(count(10), 0);
        QCOMPARE(count(7), 1);
        DriveNode* vol = gApp.pDriveListHead;
        while (vol && KindOf(vol) != DriveNodeKind::ForensicVolume) vol = vol->next;
        const VolumeRecord* r = VolumeOf(vol);
        char16_t fs[32];
        std::memcpy(fs, r->fileSystemName, sizeof fs);
        // No length is passed, so the conversion runs to the terminating zero, which has to lie
        // within the 32 units copied.
        QCOMPARE(QString::fromUtf16(fs), QStringLiteral("FAT32"));
        QCOMPARE(r->family, uint8_t(VolumeFamily::Fat));
        QCOMPARE(r->fileSystemSubCode, uint8_t(VolumeSubCode::Fat32));
        uint64_t volSectors = 0;
        std::memcpy(&volSectors, &r->sectorCount, sizeof volSectors);
        QCOMPARE(volSectors, uint64_t(2048));
        parser->FreeImageIndex();
        parser->Reset();
        // With no image loaded the call only takes away the old nodes, which is how the list is
        // cleared.
        parser->AddImageVolumesToDriveList();
        QCOMPARE(count(7), 0);
    }

    void parsingThread()
    {
        ForensicImageParser* parser = EnsureForensicImageParser();
        ThreadForensicImageParser thread;
        QSignalSpy finished(&thread, &ThreadForensicImageParser::FinishImageParse);
        // A stop request before the job: nothing is loaded, the flags clear.
        parser->Reset();
        // The flag is raised before the thread starts, so the job is bound to see the request and
        // the result does not depend on timing.
        gApp.bStopScan = 1;
        thread.StartParse(kImageE01, Fix("ewf-one/disk.E01"));
        QVERIFY(AgTest::WaitForThreadEnd(thread, 30000));
        QCOMPARE(finished.count(), 1);
        // The signal's argument is true for a stopped job and false for a completed one. takeFirst
        // also empties the spy, so the second job can again expect a count of 1.
        QCOMPARE(finished.takeFirst().at(0).toBool(), true);
        QCOMPARE(gApp.bStopScan.load(), uint8_t(0));
        QCOMPARE(gApp.bScanThreadRunning.load(), uint8_t(0));
        QVERIFY(!parser->IsImageLoaded());
        // A normal job loads the image and relays the progress.
        QSignalSpy progress(&thread, &ThreadForensicImageParser::SetProgress);
        thread.StartParse(kImageE01, Fix("ewf-one/disk.E01"));
        // The shared parser is examined only after the thread has ended, so the test and the
        // thread never use it at the same time.
        QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.takeFirst().at(0).toBool(), false);
        QVERIFY(parser->IsImageLoaded());
        QVERIFY(!progress.isEmpty());
        QByteArray s0(512, '\0');
        QVERIFY(parser->ReadImage(QString(), 0, s0.data(), 512));
        QVERIFY(s0 == m_raw.left(512));
        parser->FreeImageIndex();
        parser->Reset();
        parser->AddImageVolumesToDriveList();
    }
};

} // namespace tst_images_forensic_parser

// The GUI-less main creates a QCoreApplication, so the tests run without a display. The moc
// include after it is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(tst_images_forensic_parser::TestForensicImageParser)
#include "tst_images_forensic_parser.moc"
