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
#include "recovery/scan/FoundList.h"
#include "recovery/scan/ResultSink.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QDir>
#include <QImageReader>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QStringList kPictures{QStringLiteral("Canon_40D.jpg"), QStringLiteral("orientation-portrait_8.jpg"),
                            QStringLiteral("Chart.png")};

QString Fixture(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/preview/") + name;
}

template <typename Scanner>
bool Scan(Scanner& scanner, FileByteSource& source, ScannerCode code)
{
    if (!scanner.InitScanSource(&source, 0, 0))
        return false;
    FoundListIntake intake(code, QStringLiteral("PICTURES"));
    scanner.StartQuickScan(intake);
    return true;
}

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
        ResultSink::Instance().Flush();
        // The scanned volume as the selected source: its family picks the reader.
        VolumeRecord* volume = NewVolumeRecord();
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
            QTreeWidgetItem row;
            row.setText(DetailsRows::kColType, QStringLiteral("File"));
            row.setText(DetailsRows::kColId, QString::number(rec->dwOwnId));
            row.setText(DetailsRows::kColFileSystem, QString::number(rec->bFileSystemCode));
            const int before = shown.count();
            page->OpenFolderContents(&row, 0);
            QVERIFY2(shown.count() > before || shown.wait(60000), qPrintable(name));

            QPreviewWindow& w = *page->PreviewWindow();
            QCOMPARE(w.Title(), name);
            const QPixmap* pixmap = w.pPreviewLabel->pixmap();
            QVERIFY2(pixmap && !pixmap->isNull(), qPrintable(name + QStringLiteral(": no picture shown")));
            QVERIFY(w.pPreviewLabel->TitleLabel()->isHidden());

            QImageReader reader(Fixture(QStringLiteral("originals/") + name));
            reader.setAutoTransform(true);
            QImage expected = reader.read();
            QVERIFY(!expected.isNull());
            const QSize room = w.pPreviewLabel->size();
            if (expected.width() > room.width() || expected.height() > room.height())
                expected = expected.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QImage got = pixmap->toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(got.size(), expected.size());
            QCOMPARE(got, expected.convertToFormat(QImage::Format_RGB32));
        }
        QCOMPARE(QDir(preview::PreviewTempFolder()).entryList(QDir::Files), QStringList());
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
        gApp.pFatFileSys.Reset();
        gApp.pExFatFileSys.Reset();
        gApp.pNtfsFileSys.Reset();
        FreeFoundList();
    }
};

QTEST_MAIN(TestPreviewPictures)
#include "tst_preview_pictures.moc"
