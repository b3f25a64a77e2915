// The rules of the forensic report's rows and texts: where a page breaks,
// how case values are cut and notes wrapped, the preview box of a picture,
// the extension, status, digest and category texts, and the default
// evidence rows of each kind of source.
#include "recovery/carving/ExifReader.h"
#include "recovery/report/ForensicReportLayout.h"
#include "recovery/foundlist/FoundFileRecord.h"

#include <QtTest>

namespace tst_forensic_report_layout {

using namespace reportlayout;

} // namespace tst_forensic_report_layout
Q_DECLARE_METATYPE(reportlayout::TextPairs)
namespace tst_forensic_report_layout {

namespace {

QString Repeat(const QString& word, int times, const QString& sep = QStringLiteral(" "))
{
    QStringList parts;
    for (int i = 0; i < times; ++i)
        parts << word;
    return parts.join(sep);
}

} // namespace

class TestForensicReportLayout : public QObject {
    Q_OBJECT
private slots:
    void pageBreaksAfterTheLastRowPlace()
    {
        QVERIFY(!PageBreakDue(10750));
        QVERIFY(!PageBreakDue(11000));
        QVERIFY(PageBreakDue(11001));
        // A fresh layout: first rows of the first page at 1500 + 250; the
        // report start sets the footer and the watermark from the area.
        ReportLayoutState s;
        QCOMPARE(s.RowY(), 1750);
        s.qwRecordNumber = 9;
        s.StartReport(9000, 13000);
        QCOMPARE(s.nFooterLineRight, 8976);
        QCOMPARE(s.nFooterLineY, 13150);
        QCOMPARE(s.nWatermarkX, 3000);
        QCOMPARE(s.nWatermarkY, 3900);
        QCOMPARE(s.qwRecordNumber, uint64_t(1));
        QCOMPARE(s.nPageNumber, 1);
    }

    void caseValuesAndNotes_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QStringList>("noteLines");
        const QString x64(64, QLatin1Char('x'));
        const QString x70(70, QLatin1Char('y'));
        const QString x130 = QString(63, QLatin1Char('a')) + QString(63, QLatin1Char('b')) + QStringLiteral("cdef");
        QTest::newRow("64 characters stay whole") << x64 << x64 << QStringList{x64};
        QTest::newRow("70 characters are cut") << x70 << QString(61, QLatin1Char('y')) + QStringLiteral("...")
                                               << QStringList{QString(63, QLatin1Char('y')) + QLatin1Char('-'),
                                                              QString(7, QLatin1Char('y'))};
        QTest::newRow("130 characters without a blank")
            << x130 << x130.left(61) + QStringLiteral("...")
            << QStringList{QString(63, QLatin1Char('a')) + QLatin1Char('-'), QString(63, QLatin1Char('b')) + QLatin1Char('-'),
                           QStringLiteral("cdef")};
        // 13 words of 9 characters: six fit a line (59), the seventh would make 69.
        const QString words = Repeat(QStringLiteral("abcdefghi"), 13);
        QTest::newRow("words are wrapped")
            << words << words.left(61) + QStringLiteral("...")
            << QStringList{Repeat(QStringLiteral("abcdefghi"), 6), Repeat(QStringLiteral("abcdefghi"), 6),
                           QStringLiteral("abcdefghi")};
        // A word too long for a line is cut where it stands; the next word
        // starts its own line.
        const QString longWord(70, QLatin1Char('w'));
        QTest::newRow("a long word among short ones")
            << QStringLiteral("ab ") + longWord + QStringLiteral(" cd") << QStringLiteral("ab ") + longWord.left(58) + QStringLiteral("...")
            << QStringList{QStringLiteral("ab"), QString(63, QLatin1Char('w')) + QLatin1Char('-'), QString(7, QLatin1Char('w')),
                           QStringLiteral("cd")};
    }
    void caseValuesAndNotes()
    {
        QFETCH(QString, value);
        QFETCH(QString, cut);
        QFETCH(QStringList, noteLines);
        QCOMPARE(CutCaseValue(value), cut);
        const QStringList lines = WrapNoteLines(value);
        QCOMPARE(lines, noteLines);
        for (const QString& line : lines)
            QVERIFY2(line.size() <= kCaseValueLimit, qPrintable(line));
    }

    void previewBox_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<int>("box");
        QTest::newRow("one row") << QSize(100, 250) << QSize(100, 250) << 250;
        QTest::newRow("one unit more") << QSize(100, 251) << QSize(100, 251) << 500;
        QTest::newRow("tiny") << QSize(3, 1) << QSize(3, 1) << 250;
        QTest::newRow("wide, scaled") << QSize(3000, 1000) << QSize(2000, 667) << 2000;
        QTest::newRow("tall, scaled") << QSize(500, 4000) << QSize(250, 2000) << 2000;
        QTest::newRow("empty") << QSize(0, 0) << QSize() << 0;
    }
    void previewBox()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, drawn);
        QFETCH(int, box);
        const PreviewBox b = PreviewBoxFor(image, 250);
        QCOMPARE(b.drawn, drawn);
        QCOMPARE(b.boxHeight, box);
    }

    void recordTexts()
    {
        QCOMPARE(ExtensionText(QStringLiteral("photo.final.JPG")), QStringLiteral("JPG"));
        QCOMPARE(ExtensionText(QStringLiteral("README")), QStringLiteral("No Extension"));
        QCOMPARE(ExtensionText(QStringLiteral("name.")), QString());
        QCOMPARE(FileStatusText(kFoundDeleted | kFoundBySignature), QStringLiteral("Deleted File"));
        QCOMPARE(FileStatusText(kFoundBySignature), QStringLiteral("Raw File"));
        QCOMPARE(FileStatusText(0), QStringLiteral("Existing File"));
        QCOMPARE(DigestRowLabel(2), QStringLiteral("MD5 Hash"));
        QCOMPARE(DigestRowLabel(5), QStringLiteral("SHA256 Hash"));
        QCOMPARE(DigestRowLabel(8), QStringLiteral("SHA3_224 Hash"));
        QCOMPARE(DigestRowLabel(10), QStringLiteral("SHA3_256 Hash"));
        QCOMPARE(DigestRowLabel(15), QStringLiteral("KECCAK_512 Hash"));
        QVERIFY(DigestRowLabel(0).isEmpty());
        QVERIFY(DigestRowLabel(16).isEmpty());
        QCOMPARE(FileOffsetText(3, 1), QStringLiteral("1536"));
        QCOMPARE(FileOffsetText(3, 8), QStringLiteral("12288"));
        const QDateTime when(QDate(2024, 2, 9), QTime(15, 4, 0));
        QCOMPARE(ReportDateText(when, false), QStringLiteral("Feb 09, 2024 03:04 PM"));
        QCOMPARE(ReportDateText(when, true), QStringLiteral("2024.Feb.09 PM 03:04"));
        QVERIFY(ReportDateText(QDateTime(), false).isEmpty());
    }

    void categoriesInReportOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::newRow("picture") << "a.jpg" << "Pictures";
        QTest::newRow("video") << "b.mp4" << "Video";
        QTest::newRow("document") << "c.docx" << "Document";
        QTest::newRow("text") << "d.txt" << "Text";
        QTest::newRow("archive") << "e.zip" << "Archive";
        QTest::newRow("audio") << "f.mp3" << "Audio";
        QTest::newRow("application") << "g.swf" << "Applications";
        QTest::newRow("unknown") << "h.qqq" << "Others";
        QTest::newRow("no extension") << "README" << "Others";
    }
    void categoriesInReportOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        QCOMPARE(CategoryHeading(CategoryIndexOfName(name)), heading);
    }

    void defaultEvidence_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("vm");
        QTest::addColumn<TextPairs>("expected");
        using P = QPair<QString, QString>;
        const TextPairs disk = {P("Model Number", "Untitled Disk"), P("Serial Number", "000000000000"),
                                P("Capacity", "8  GB"), P("Partition", "sda1 sda2 "), P("Total Sectors", "16777216")};
        QTest::newRow("physical disk without identity")
            << 0 << 0 << (TextPairs{P("Evidence", "Physical Disk"), P("Type", "Fixed")} + disk);
        QTest::newRow("removable disk")
            << 4 << 0 << (TextPairs{P("Evidence", "Removable Disk"), P("Type", "Removable")} + disk);
        QTest::newRow("RAID disk, level 5")
            << 16 << 0 << (TextPairs{P("Evidence", "RAID Physical Disk"), P("RAID Type", "RAID 5")} + disk);
        const TextPairs volume = {P("Type", "Fixed"),        P("Partition Label", "DATA"),
                                  P("File System", "FAT32"), P("Capacity", "8  GB"),
                                  P("Free Space", "1 GB"),   P("Total Sectors", "16777216"),
                                  P("Partition Of", "Physical Disk"), P("Disk Model Number", "Model X"),
                                  P("Serial Number", "000000000000"), P("Capacity", "16  GB")};
        QTest::newRow("volume with a letter")
            << 1 << 0 << (TextPairs{P("Evidence", "Local Disk"), P("Drive Letter", "sd")} + volume);
        QTest::newRow("lost volume") << 13 << 0 << (TextPairs{P("Evidence", "Lost/Deleted Volumes on Local Disk")} + volume);
        QTest::newRow("RAID drive, virtual disk")
            << 17 << 3
            << (TextPairs{P("Evidence", "RAID Drive")} + volume
                + TextPairs{P("Evidence Source", "Virtual Machine"), P("VM Type", "VirtualPC (VHD)")});
        QTest::newRow("disk image: no rows") << 6 << 0 << TextPairs();
        QTest::newRow("disk image of a virtual disk")
            << 6 << 4 << TextPairs{P("Evidence Source", "Virtual Machine"), P("VM Type", "Hyper-V (VHDX)")};
    }
    void defaultEvidence()
    {
        QFETCH(int, kind);
        QFETCH(int, vm);
        QFETCH(TextPairs, expected);
        EvidenceSource s;
        s.kind = kind;
        s.virtualDiskType = vm;
        s.raidLevel = 5;
        s.capacity = QStringLiteral("8  GB");
        s.totalSectors = 16777216;
        s.partitions = QStringLiteral("sda1 sda2 ");
        s.volumeName = QStringLiteral("sdb1");
        s.label = QStringLiteral("DATA");
        s.fileSystem = QStringLiteral("FAT32");
        s.freeSpace = QStringLiteral("1 GB");
        s.parentKind = 0;
        s.parentModel = QStringLiteral("Model X");
        s.parentCapacity = QStringLiteral("16  GB");
        QCOMPARE(DefaultEvidencePairs(s), expected);
    }

    void raidLevelOutsideTheKnownOnesGivesNoTypeRow()
    {
        EvidenceSource s;
        s.kind = 16;
        s.raidLevel = 1;
        const TextPairs pairs = DefaultEvidencePairs(s);
        QCOMPARE(pairs.value(0).second, QStringLiteral("RAID Physical Disk"));
        QCOMPARE(pairs.value(1).first, QStringLiteral("Model Number"));
    }

    void caseDefaults()
    {
        const TextPairs pairs = DefaultCasePairs();
        QCOMPARE(pairs.size(), 5);
        QCOMPARE(pairs.first().first, QStringLiteral("Case Number"));
        QCOMPARE(pairs.last().first, QStringLiteral("Notes"));
        for (const auto& p : pairs)
            QCOMPARE(p.second, QStringLiteral("NA"));
    }

    void photoNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("photo");
        QTest::addColumn<QString>("type");
        QTest::newRow("jpg") << "IMG_0001.jpg" << true << "JPG";
        QTest::newRow("jpeg upper") << "a.JPEG" << true << "JPEG";
        QTest::newRow("heic") << "x.heic" << true << "HEIC";
        QTest::newRow("tif with blank") << "scan.tif " << true << "TIF";
        QTest::newRow("last dot counts") << "photo.jpg.txt" << false << "";
        QTest::newRow("no dot") << "jpg" << false << "";
        QTest::newRow("png") << "a.png" << false << "";
    }
    void photoNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, photo);
        QFETCH(QString, type);
        QString got;
        QCOMPARE(IsReportPhotoName(name, &got), photo);
        if (photo)
            QCOMPARE(got, type);
    }

    // Rows in the report's order, only those whose values are there; the
    // GPS texts with six significant digits and the direction letter.
    void photoMetadataRows()
    {
        exif::ExifInfo info;
        exif::ClearExifInfo(&info);
        QVERIFY(PhotoMetadataRows(info).isEmpty());
        info.strMake = "Canon";
        info.dwImageHeight = 3000;
        info.strDateTimeOriginal = "2024:05:01 10:11:12";
        info.dLatitude = -33.8688197;
        info.dLatDegrees = 33;
        info.dLatMinutes = 52;
        info.dLatSeconds = 7.75;
        info.cLatRef = 'S';
        info.dAltitude = 12.5;
        info.bAltitudeRef = 1;
        info.strLensModel = "EF50mm";
        const TextPairs rows = PhotoMetadataRows(info);
        QStringList labels;
        for (const auto& r : rows)
            labels << r.first;
        QCOMPARE(labels, (QStringList{"Camera Manufacturer", "Image Height", "Original File Date/Time", "GPS Latitude",
                                      "GPS Altitude in meters (sea level)", "GPS Altitude Ref", "Lens Model"}));
        QCOMPARE(rows.at(3).second, QStringLiteral("-33.8688 deg (33 deg, 52 min, 7.75 sec, S)"));
        QCOMPARE(rows.at(5).second, QStringLiteral("Below sea level"));
        // An altitude reference outside 0 and 1 shows the altitude alone.
        info.bAltitudeRef = 7;
        QCOMPARE(PhotoMetadataRows(info).size(), rows.size() - 1);
    }
};

} // namespace tst_forensic_report_layout

QTEST_GUILESS_MAIN(tst_forensic_report_layout::TestForensicReportLayout)
#include "tst_forensic_report_layout.moc"
