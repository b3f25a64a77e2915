// The preview of found pictures through the result page, read back by the
// reader of their file system: for each picture of a FAT32, an exFAT and an
// NTFS image (a photo larger than the pane, a small photo turned by its
// EXIF orientation, a small PNG) the picture shown equals a decode of the
// original file, fitted to the pane the same way; no copy is left behind.
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QImageReader>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cstdlib>

namespace tst_preview_pictures {

namespace {

// Each name serves twice: to find the record in the found list, and to open the original under
// originals/, so it must match both exactly.
const QStringList kPictures{QStringLiteral("Canon_40D.jpg"), QStringLiteral("orientation-portrait_8.jpg"),
                            QStringLiteral("Chart.png")};

QString Fixture(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/preview/") + name;
}

// A template lets the three scanner classes share these calls without a common base. The scanner
// receives the address of the source, which therefore has to stay open until the scanner is
// released. True means that the source was accepted, not that pictures were found; the lookups by
// name check that.
template <typename Scanner>
bool Scan(Scanner& scanner, FileByteSource& source, ScannerCode code)
{
    if (!scanner.InitScanSource(&source, 0, 0))
        return false;
    FoundListIntake intake(code, QStringLiteral("PICTURES"));
    scanner.StartQuickScan(intake);
    return true;
}

// Walks the list from its head and returns the first match, or null if there is none. Folders are
// skipped, so one with the same name as a picture can't be taken for it. The comparison is
// case-sensitive.
const FoundFileRecord* RecordNamed(const QString& name)
{
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
        if (!(rec->bAttributes & kFoundAttrFolder) && FoundRecordName(*rec) == name)
            return rec;
    return nullptr;
}

} // namespace

class TestPreviewPictures : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test runs init() before each data row. These fields are global, so without the reset
        // a row would start with what the one before it left behind.
        gApp.bPreviewBusy = 0;
        gApp.pSelectedDrive = nullptr;
        gApp.nResultViewMode = 1;
    }

    void pictureEqualsItsOriginal_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("FAT32") << QStringLiteral("fat32.img");
        QTest::newRow("exFAT") << QStringLiteral("exfat.img");
        QTest::newRow("NTFS") << QStringLiteral("ntfs.img");
    }
    void pictureEqualsItsOriginal()
    {
        QFETCH(QString, image);
        QVERIFY2(QFile::exists(Fixture(image)), qPrintable(Fixture(image)));
        FreeFoundList();
        FileByteSource source;
        QVERIFY(source.Open(Fixture(image)));
        if (image == QLatin1String("fat32.img")) {
            auto* scanner = new CDosPartition;
            // The holder in gApp takes the scanner over, so there is no delete here. The Reset()
            // calls at the end of the test let it go.
            gApp.pFatFileSys.Reset(scanner);
            QVERIFY(Scan(*scanner, source, ScannerCode::Fat));
        } else if (image == QLatin1String("exfat.img")) {
            auto* scanner = new CexFAT;
            gApp.pExFatFileSys.Reset(scanner);
            QVERIFY(Scan(*scanner, source, ScannerCode::ExFat));
        } else {
            auto* scanner = new NTFileSys;
            gApp.pNtfsFileSys.Reset(scanner);
            QVERIFY(Scan(*scanner, source, ScannerCode::Ntfs));
        }
        // Has to come before the first RecordNamed() call, which reads the found list directly.
        ResultSink::Instance().Flush();
        // The scanned volume as the selected source: its family picks the reader.
        VolumeRecord* volume = NewVolumeRecord();
        // Must agree with the scanner chosen above: 2 goes with CDosPartition, 3 with CexFAT and 4
        // with NTFileSys.
        volume->family = image == QLatin1String("fat32.img") ? 2 : image == QLatin1String("exfat.img") ? 3 : 4;
        DriveNode* node = NewDriveNode(DriveNodeKind(1), 1, volume);
        gApp.pSelectedDrive = node;

        auto page = std::make_unique<ScanResultPageWdgt>();
        page->resize(1200, 800);
        page->show();
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        for (const QString& name : kPictures) {
            const FoundFileRecord* rec = RecordNamed(name);
            QVERIFY2(rec, qPrintable(name));
            // This row belongs to no tree and lives for one pass of the loop. The id and file
            // system code lead from it to the record, so both are copied from the record itself.
            QTreeWidgetItem row;
            row.setText(DetailsRows::kColType, QStringLiteral("File"));
            row.setText(DetailsRows::kColId, QString::number(rec->dwOwnId));
            row.setText(DetailsRows::kColFileSystem, QString::number(rec->bFileSystemCode));
            // The spy keeps counting across the pictures, so the count is taken before each
            // opening. If the signal already came inside OpenFolderContents(), wait() would look
            // for another one and time out, so the count is tested first. For the second picture,
            // before is 1 and a count of 2 passes without waiting.
            const int before = shown.count();
            page->OpenFolderContents(&row, 0);
            QVERIFY2(shown.count() > before || shown.wait(60000), qPrintable(name));

            QPreviewWindow& w = *page->PreviewWindow();
            QCOMPARE(w.Title(), name);
            const QPixmap* pixmap = w.pPreviewLabel->pixmap();
            QVERIFY2(pixmap && !pixmap->isNull(), qPrintable(name + QStringLiteral(": no picture shown")));
            QVERIFY(w.pPreviewLabel->TitleLabel()->isHidden());

            QImageReader reader(Fixture(QStringLiteral("originals/") + name));
            // QImageReader ignores the EXIF orientation by default. Without this, the turned photo
            // would be compared with an unturned decode and fail.
            reader.setAutoTransform(true);
            QImage expected = reader.read();
            QVERIFY(!expected.isNull());
            const QSize room = w.pPreviewLabel->size();
            // A picture is only ever made smaller, and one that fits keeps its size. In a pane of
            // 800 x 600, a picture of 1600 x 900 becomes 800 x 450, while 300 x 200 stays as it
            // is. The smooth scaling matters too, because the pixels are compared exactly.
            if (expected.width() > room.width() || expected.height() > room.height())
                expected = expected.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // A pixmap's image format depends on the platform, and QImage doesn't treat images of
            // different formats as equal, so both sides are brought to RGB32. Sizes are compared
            // first so that a wrong fit is reported as such.
            const QImage got = pixmap->toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(got.size(), expected.size());
            QCOMPARE(got, expected.convertToFormat(QImage::Format_RGB32));
        }
        // Checked while the page still exists, so that its destructor can't be what removes the
        // copies.
        QCOMPARE(QDir(preview::PreviewTempFolder()).entryList(QDir::Files), QStringList());
        // The page goes first, while the records, the scanners and the selected drive it works
        // with are still there. The selection is cleared before the node is freed, so gApp doesn't
        // keep a pointer to freed memory.
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
        gApp.pFatFileSys.Reset();
        gApp.pExFatFileSys.Reset();
        gApp.pNtfsFileSys.Reset();
        FreeFoundList();
    }

    // A photo carved from a card whose main image is damaged but whose
    // EXIF thumbnail is intact: the preview shows the thumbnail, read from
    // the card by the ranges the scan recorded. Without ranges it is "No
    // Preview".
    void damagedJpegShowsItsThumbnail_data()
    {
        // Both rows use the same photo and the same card; they differ only in whether the record
        // carries ranges.
        QTest::addColumn<bool>("ranges");
        QTest::newRow("thumbnail recorded") << true;
        QTest::newRow("no ranges") << false;
    }
    void damagedJpegShowsItsThumbnail()
    {
        QFETCH(bool, ranges);
        // The thumbnail, and the photo with it in an APP1 "Exif" segment
        // (TIFF header, an empty IFD0, IFD1 naming the thumbnail).
        QImage thumbPicture(32, 24, QImage::Format_RGB32);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 32; ++x)
                thumbPicture.setPixel(x, y, qRgb(x * 8, 200, y * 10));
        QByteArray thumb;
        {
            QBuffer b(&thumb);
            b.open(QIODevice::WriteOnly);
            QVERIFY(thumbPicture.save(&b, "JPG"));
        }
        QByteArray main;
        {
            QBuffer b(&main);
            b.open(QIODevice::WriteOnly);
            QImage big(400, 300, QImage::Format_RGB32);
            big.fill(qRgb(30, 60, 90));
            QVERIFY(big.save(&b, "JPG"));
        }
        // Low byte first, as the "II" mark of the TIFF header demands: le32 of 8 appends 08 00 00
        // 00.
        auto le16 = [](QByteArray& a, quint16 v) { a.append(char(v & 0xFF)).append(char(v >> 8)); };
        auto le32 = [&](QByteArray& a, quint32 v) { le16(a, quint16(v)); le16(a, quint16(v >> 16)); };
        // The length is given because the literal holds a zero byte, at which QByteArray would
        // otherwise stop after three bytes.
        QByteArray tiff("II*\0", 4);
        le32(tiff, 8);           // IFD0
        le16(tiff, 0);           // no entries
        // IFD0 starts at 8 and takes 2 bytes for its entry count and 4 for this link, so IFD1
        // starts at 14.
        le32(tiff, 14);          // IFD1
        le16(tiff, 2);
        // Offsets count from the start of the TIFF header. IFD1 at 14, its 2-byte count, two
        // entries of 12 bytes and the 4-byte end link put the thumbnail at 44, which is where it
        // is appended below.
        const quint32 thumbAt = 14 + 2 + 2 * 12 + 4;
        // 0x0201 gives the thumbnail's offset and 0x0202 its length. Each entry is 2 + 2 + 4 + 4 =
        // 12 bytes: tag, type, count and value.
        for (auto tag : {std::make_pair(0x0201, thumbAt), std::make_pair(0x0202, quint32(thumb.size()))}) {
            le16(tiff, quint16(tag.first));
            le16(tiff, 4); // LONG
            le32(tiff, 1);
            le32(tiff, tag.second);
        }
        le32(tiff, 0);
        tiff += thumb;
        const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
        QByteArray app1("\xFF\xE1", 2);
        // JPEG segment lengths are high byte first, unlike the TIFF data inside, and include their
        // own two bytes but not the marker. An exif block of 1000 bytes gives 1002, written as 03
        // EA.
        app1.append(char((exif.size() + 2) >> 8)).append(char((exif.size() + 2) & 0xFF));
        app1 += exif;
        // The segment goes directly behind the two-byte start marker of the main image.
        QByteArray photo = main.left(2) + app1 + main.mid(2);
        // The main image's tables and scan are gone (zeros to the end).
        const int damagedFrom = 2 + app1.size();
        // The length stays the same; only the start marker and the APP1 segment survive.
        photo.replace(damagedFrom, photo.size() - damagedFrom, QByteArray(photo.size() - damagedFrom, '\0'));
        // The photo no longer decodes by itself, so a picture in the preview can only come from
        // the thumbnail.
        QVERIFY(QImage::fromData(photo).isNull());
        // Start marker 2, segment marker and length 4, "Exif" with its two zeros 6, then 44 within
        // the TIFF data: byte 56 of the photo. The next line proves it.
        const quint32 thumbInFile = quint32(2 + 4 + 6) + thumbAt;
        QCOMPARE(photo.mid(int(thumbInFile), thumb.size()), thumb);

        // The card: the photo 64 KiB in.
        QTemporaryDir dir;
        const QString card = dir.filePath(QStringLiteral("card.img"));
        constexpr qint64 kPhotoAt = 65536;
        {
            QByteArray image(1024 * 1024, '\0');
            image.replace(int(kPhotoAt), photo.size(), photo);
            QFile f(card);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(image) == image.size());
        }
        DriveNode* node = NewDriveNode(DriveNodeKind::Volume, 300, NewVolumeRecord());
        VolumeRecord* v = VolumeOf(node);
        // 2048 sectors of 512 bytes make up the 1 MiB of the card image.
        v->sectorCount = 2048;
        v->sectorSizeFactor = 1;
        v->family = 2;
        v->rawVolumeMarker = 16;
        SetBackingPath(node, card);
        auto* scanner = new CDosPartition;
        gApp.pFatFileSys.Reset(scanner);
        QVERIFY(scanner->InitScanSource(node));
        // The card holds zeros and the photo but no file system, so units are counted from the
        // start of the card.
        QVERIFY(scanner->WholeSourceScan());
        gApp.pSelectedDrive = node;

        FreeFoundList();
        // No scan runs in this test. The root and the one record are put in by hand, and the
        // record's parent id 1 is the folder tree's top set here.
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
        ResultSink::Instance().SetFolderTreeTop(1);
        // Zeroed, so in the row without ranges pFragments stays null and bFragmentMode 0.
        FoundFileRecord rec{};
        rec.dwOwnId = 10;
        rec.dwParentId = 1;
        rec.bFileSystemCode = uint8_t(FoundFsCode::Fat);
        rec.bAttributes = kFoundAttrArchive;
        rec.bFlags = kFoundBySignature;
        // 65536 / 512 = sector 128.
        rec.qwFirstUnit = uint64_t(kPhotoAt / 512);
        rec.nSize = photo.size();
        if (ranges) {
            // The found list owns (and frees) a record's ranges.
            auto* pairs = static_cast<uint32_t*>(std::calloc(4, sizeof(uint32_t)));
            QVERIFY(pairs);
            // The offset counts from the start of the photo, not of the card. calloc leaves the
            // second pair zero.
            pairs[0] = thumbInFile;
            pairs[1] = uint32_t(thumb.size());
            rec.bFragmentMode = 8;
            rec.pFragments = pairs;
        }
        QVERIFY(AppendFoundFile(rec, QStringLiteral("IMG_0001.JPG")));

        auto page = std::make_unique<ScanResultPageWdgt>();
        page->resize(1200, 800);
        page->show();
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        QTreeWidgetItem row;
        row.setText(DetailsRows::kColType, QStringLiteral("File"));
        row.setText(DetailsRows::kColId, QStringLiteral("10"));
        row.setText(DetailsRows::kColFileSystem, QString::number(int(FoundFsCode::Fat)));
        page->OpenFolderContents(&row, 0);
        // The signal is expected in the row without ranges as well: "No Preview" is also a
        // finished preview.
        QVERIFY(shown.wait(60000));
        QPreviewWindow& w = *page->PreviewWindow();
        const QPixmap* pixmap = w.pPreviewLabel->pixmap();
        if (ranges) {
            QVERIFY2(pixmap && !pixmap->isNull(), "no picture shown");
            // The thumbnail is smaller than the pane, so it is expected at its own 32 x 24 pixels.
            QCOMPARE(pixmap->toImage().convertToFormat(QImage::Format_RGB32),
                     QImage::fromData(thumb).convertToFormat(QImage::Format_RGB32));
        } else {
            QVERIFY(!pixmap || pixmap->isNull());
            QVERIFY(!w.pKnowMoreButton->isHidden()); // "No Preview"
        }
        QCOMPARE(QDir(preview::PreviewTempFolder()).entryList(QDir::Files), QStringList());
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeFoundList();
        gApp.pFatFileSys.Reset();
        // The node goes last, because the scanner was initialised from it.
        FreeDriveNodes(node);
    }
};

} // namespace tst_preview_pictures

// The class with Q_OBJECT is declared in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(tst_preview_pictures::TestPreviewPictures)
#include "tst_preview_pictures.moc"
