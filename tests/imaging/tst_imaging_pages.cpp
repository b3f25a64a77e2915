// The imaging pages offscreen, end to end: a fixture disk mapped as a disk
// chosen on the Create Image page, its refused destinations, the image made
// by the imaging page, its tree (the image and the volumes mmls lists), a
// volume of the image scanned to what fls lists; a failed job told as a
// failure; the created-image ring of ten; the Recover From Image page's
// list, Add, Remove and its one image node; a BitLocker volume of the
// shared test volumes inside an imaged disk unlocked by each of its keys.
#include "platform/BlockIo.h"
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/imaging/DiskImageFile.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/imaging/CreateImageWdgt.h"
#include "recovery/imaging/SegmentRange.h"
#include "recovery/ui/imaging/ImageCreationWdgt.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/imaging/RecoveryFromImage.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/imaging/SelectRegionDlg.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidgetItem>
#include <QtTest>

#include <atomic>
#include <cstring>
#include "tests/support/ProgramResources.h"

namespace tst_imaging_pages {

namespace {

QString ImagingFixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/imaging/") + name; }

// "start" of each partition mmls lists.
QList<qulonglong> MmlsStarts(const QString& path)
{
    const auto r = AgTest::Run(QStringLiteral("mmls"), {path});
    QList<qulonglong> out;
    static const QRegularExpression line(QStringLiteral("^\\d+:\\s+(\\d+:\\d+|\\d+)\\s+(\\d+)\\s+(\\d+)\\s+(\\d+)\\s"));
    for (const QString& l : QString::fromUtf8(r.out).split(QLatin1Char('\n'))) {
        const auto m = line.match(l);
        if (m.hasMatch()) out << m.captured(2).toULongLong();
    }
    return out;
}

// The live regular files fls lists of the volume at sector.
QSet<QString> FlsFiles(const QString& image, qulonglong sector)
{
    const auto r = AgTest::Run(QStringLiteral("fls"), {QStringLiteral("-r"), QStringLiteral("-p"), QStringLiteral("-o"),
                                                      QString::number(sector), image});
    QSet<QString> out;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("r/r")) || line.contains(QLatin1Char('*'))) continue;
        const QString name = line.section(QLatin1Char('\t'), 1);
        if (name.contains(QLatin1String("(Volume Label Entry)")) || name.startsWith(QLatin1Char('$'))) continue;
        out.insert(name);
    }
    return out;
}

void MapDisk(const QString& path)
{
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles({path});
    registry.Refresh();
    ResetSectorReaderCache();
    DeviceLoadOptions options;
    options.smart = false;
    InstallDriveList(BuildDeviceLists(options));
}

void Unmap()
{
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(DriveList());
    platform::DeviceRegistry::Instance().MapImageFiles({});
    ResetSectorReaderCache();
}

int CountNodes(std::initializer_list<int> kinds)
{
    int n = 0;
    for (const DriveNode* d = gApp.pDriveListHead; d; d = d->next)
        for (int k : kinds)
            n += d->kind == k ? 1 : 0;
    return n;
}

// The records of the drive list, byte for byte.
QByteArray RecordBytes()
{
    QByteArray out;
    for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (n->record)
            out += QByteArray(static_cast<const char*>(n->record),
                              IsDiskKind(n->kind) ? int(sizeof(DiskRecord)) : int(sizeof(VolumeRecord)));
    return out;
}

struct Notices {
    QStringList titles;
    QStringList texts;
    void operator()(const QString& title, const QString& text)
    {
        titles << title;
        texts << text;
    }
};

// Runs a job of the imaging page to its end; false when it never ended.
bool RunImaging(ImageCreationWdgt& page, const QString& path, qulonglong first, qulonglong end)
{
    QSignalSpy running(&page, &ImageCreationWdgt::ImagingRunning);
    page.InitPage();
    page.StartImaging(path, QString::number(first), QString::number(end));
    while (running.isEmpty() || running.last().first().toBool())
        if (!running.wait(600000)) return false;
    return true;
}

} // namespace

class TestImagingPages : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_diskImage;   // made by the end-to-end case, used by the later ones
    QString m_volumeImage; // its FAT32 volume alone

    QString Disk() const { return ImagingFixture(QStringLiteral("mbr64.img")); }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"mmls", "fls", "sfdisk"})
            if (!AgTest::HaveTool(QLatin1String(tool))) QFAIL(AgTest::MissingTool(QLatin1String(tool)));
        QVERIFY2(QFile::exists(Disk()), "fixture imaging-disks missing");
        QVERIFY(m_dir.isValid());
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        RegisterBitLockerReader();
    }

    void cleanupTestCase()
    {
        AgTest::ClearModalAnswers();
        Unmap();
    }

    // Ten entries at most; the eleventh overwrites entry 0, the twelfth
    // entry 1; the count keeps counting.
    void createdImageListIsARingOfTen()
    {
        auto store = std::make_unique<QSettings>(QStringLiteral("Veltran"), QStringLiteral("RuviDozuvadoRidu"));
        store->remove(QStringLiteral("Imaging"));
        store->remove(QStringLiteral("ImagingCount"));
        store->sync();
        QStringList expected;
        for (int i = 0; i < 12; ++i) {
            const QString path = QStringLiteral("/images/%1.img").arg(i);
            imagingui::AddCreatedImage(path);
            if (i < 10) expected << path;
            else expected[i - 10] = path;
            QCOMPARE(imagingui::CreatedImages(), expected);
        }
        store = std::make_unique<QSettings>(QStringLiteral("Veltran"), QStringLiteral("RuviDozuvadoRidu"));
        QCOMPARE(store->value(QStringLiteral("Imaging/size")).toInt(), 10);
        QCOMPARE(store->value(QStringLiteral("ImagingCount")).toInt(), 12);
        store->remove(QStringLiteral("Imaging"));
        store->remove(QStringLiteral("ImagingCount"));
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qlonglong>("bytes");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("volume");
        QTest::newRow("1.5 GiB") << 1610612736ll << "1.5 GB" << "1.5 GB";
        QTest::newRow("2 GiB") << 2147483648ll << "2 GB" << "2 GB";
        QTest::newRow("10^9, cut not rounded") << 1000000000ll << "953.67 MB" << "953.7 MB";
        QTest::newRow("1 GiB less a byte") << 1073741823ll << "1024 MB" << "1024 MB";
        QTest::newRow("512") << 512ll << "0.5 KB" << "0.5 KB";
        QTest::newRow("0") << 0ll << "0 KB" << "0 KB";
        QTest::newRow("20000 GiB, no exponent") << 20000ll * 1073741824ll << "20000 GB" << "20000.00 GB";
    }
    void sizeTexts()
    {
        QFETCH(qlonglong, bytes);
        QFETCH(QString, format);
        QFETCH(QString, volume);
        QCOMPARE(imagingui::FormatSizeText(bytes), format);
        QCOMPARE(imagingui::VolumeSizeText(bytes), volume);
    }

    // Create Image on the mapped fixture disk: the choice, the refused
    // destinations, the job, the tree of the image and its volumes, and a
    // volume of the image scanned to what fls lists of the source.
    void createImageEndToEnd()
    {
        MapDisk(Disk());
        CreateImageWdgt source;
        Notices notices;
        source.SetNotifierForTests(std::ref(notices));
        source.ReloadDrives();
        QVERIFY(!source.CheckSourceSelected());
        QCOMPARE(notices.texts.value(0), QStringLiteral("Choose a source to create an image."));

        CustomHardDriveButton* diskTile = nullptr;
        for (CustomHardDriveButton* t : source.DiskTiles()) {
            QVERIFY(!t->accessibleName().isEmpty());
            const DriveNode* n = nullptr;
            for (const DriveNode* d = gApp.pDriveListHead; d; d = d->next)
                if (QString::number(d->nodeNumber) == t->GetDriveNumber() && IsDiskKind(d->kind)) n = d;
            if (n && DiskOf(n)->driveNumber == 128) diskTile = t;
        }
        QVERIFY(diskTile);
        QVERIFY(!source.VolumeTiles().isEmpty());

        // A volume's click chooses it and leaves every record as it was.
        const QByteArray before = RecordBytes();
        for (CustomVolumeButton* t : source.VolumeTiles()) {
            t->click();
            QVERIFY(gApp.pSelectedDrive);
            QVERIFY(!IsDiskKind(gApp.pSelectedDrive->kind));
            const VolumeRecord* v = VolumeOf(gApp.pSelectedDrive);
            QCOMPARE(gApp.nSegmentFirstSector, int64_t(uint64_t(v->firstSector)));
            QCOMPARE(gApp.nSegmentLastSector, int64_t(uint64_t(v->lastSector)) - 1);
            QVERIFY(source.SegmentButton()->isEnabled());
        }
        QCOMPARE(RecordBytes(), before);
        // The chosen tile clicked again: nothing chosen.
        source.VolumeTiles().last()->click();
        QVERIFY(!gApp.pSelectedDrive);
        QVERIFY(!source.SegmentButton()->isEnabled());

        diskTile->click();
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 0);
        QCOMPARE(gApp.nSegmentFirstSector, int64_t(0));
        QCOMPARE(gApp.nSegmentLastSector, int64_t(131071)); // the disk's last sector
        QVERIFY(source.CheckSourceSelected());

        // Destinations: what the checks refuse, and the accepted name.
        struct Case {
            QString chosen;
            int64_t lastSector;
            QString notice; // title; empty: none
            QString path;   // the result
        };
        const QString dir = m_dir.path();
        const QString longName = dir + QLatin1Char('/') + QString(std::max(1, 130 - int(dir.size())), QLatin1Char('n'));
        const QList<Case> cases = {
            {QString(), 131071, QString(), QString()},
            {dir + QStringLiteral("/"), 131071, QString(), QString()},
            {longName, 131071, QStringLiteral("Check File Path"), QString()},
            {dir + QStringLiteral("/missing/disk"), 131071, QStringLiteral("Invalid Destination"), QString()},
            {dir + QStringLiteral("/huge"), int64_t(1) << 50, QStringLiteral("Insufficient Space"), QString()},
            {dir + QStringLiteral("/DISK.IMG"), 131071, QString(), dir + QStringLiteral("/DISK.IMG.img")},
            {dir + QStringLiteral("/disk"), 131071, QString(), dir + QStringLiteral("/disk.img")},
        };
        for (const Case& c : cases) {
            notices = Notices();
            QString proposed;
            source.SetChooserForTests([&](const QString& p) {
                proposed = p;
                return c.chosen;
            });
            gApp.nSegmentLastSector = c.lastSector;
            QCOMPARE(source.GetImageSavePath(), c.path);
            QCOMPARE(notices.titles.value(0), c.notice);
            QVERIFY2(!proposed.contains(QLatin1Char(':')), qPrintable(proposed));
        }
        gApp.nSegmentLastSector = 131071;
        m_diskImage = dir + QStringLiteral("/disk.img");

        // The job, then the tree: the image and the volumes mmls lists.
        ImageCreationWdgt imaging;
        Notices pageNotices;
        imaging.SetNotifierForTests(std::ref(pageNotices));
        QVERIFY(RunImaging(imaging, m_diskImage, 0, 131072));
        QVERIFY(imaging.EndNotice());
        QCOMPARE(imaging.EndNotice()->Title(), QStringLiteral("Imaging Successful"));
        QCOMPARE(imaging.Heading()->text(), QStringLiteral("Recover From Image"));
        QVERIFY(pageNotices.titles.isEmpty());
        QVERIFY(imagingui::CreatedImages().contains(m_diskImage));
        QCOMPARE(QFileInfo(m_diskImage).size(), qint64(131072) * 512 + 589 + 512);

        MyTreeWidget* tree = imaging.ImageTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* imageRow = tree->topLevelItem(0);
        QCOMPARE(imageRow->text(0), QStringLiteral("disk.img"));
        QList<qulonglong> starts;
        QTreeWidgetItem* fatRow = nullptr;
        for (int i = 0; i < imageRow->childCount(); ++i) {
            imaging.OnDriveSelection(imageRow->child(i), 0);
            const DriveNode* n = gApp.pSelectedDrive;
            QVERIFY(n && n->kind == 10);
            QCOMPARE(imagingui::NodePath(n), m_diskImage);
            starts << qulonglong(uint64_t(VolumeOf(n)->firstSector));
            QCOMPARE(gApp.nSourceFirstSector, int64_t(starts.last()));
            if (!fatRow && imageRow->child(i)->text(3).trimmed() == QLatin1String("FAT")) fatRow = imageRow->child(i);
        }
        QCOMPARE(starts, MmlsStarts(Disk()));
        QCOMPARE(CountNodes({6, 7, 9}), 1);

        // The first FAT volume (FAT32) of the image scans to what fls lists of the source.
        QVERIFY(fatRow);
        imaging.OnDriveSelection(fatRow, 0);
        const DriveNode* fat = gApp.pSelectedDrive;
        QVERIFY(fat);
        FoundCollector found;
        CDosPartition scanner;
        QVERIFY(scanner.InitScanSource(fat));
        scanner.StartQuickScan(found);
        QSet<QString> live;
        for (const FoundEntry& e : found.Entries())
            if (!e.IsDeleted() && !e.IsFolder()) live.insert(found.PathOf(e));
        QVERIFY(!live.isEmpty());
        QCOMPARE(live, FlsFiles(Disk(), uint64_t(VolumeOf(fat)->firstSector)));

        // The FAT32 volume of the source disk imaged alone, for the Recover
        // From Image page.
        m_volumeImage = dir + QStringLiteral("/fat32-volume.img");
        for (CustomVolumeButton* t : source.VolumeTiles()) {
            const DriveNode* n = nullptr;
            for (const DriveNode* d = gApp.pDriveListHead; d; d = d->next)
                if (QString::number(d->nodeNumber) == t->GetDriveId() && !IsDiskKind(d->kind) && d->record
                    && uint64_t(VolumeOf(d)->firstSector) == uint64_t(VolumeOf(fat)->firstSector) && d->kind != 10)
                    n = d;
            if (!n) continue;
            t->click();
            QVERIFY(RunImaging(imaging, m_volumeImage, uint64_t(gApp.nSegmentFirstSector),
                               uint64_t(segment::EndOf(gApp.nSegmentLastSector))));
            QCOMPARE(imaging.EndNotice()->Title(), QStringLiteral("Imaging Successful"));
            break;
        }
        QVERIFY(QFile::exists(m_volumeImage));
        // Its one row is chosen: the volume image, the range of the tail, and
        // the Deep Scan switch offered.
        QCOMPARE(imaging.ImageTree()->topLevelItemCount(), 1);
        QCOMPARE(imaging.ImageTree()->topLevelItem(0)->childCount(), 0);
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 7);
        QCOMPARE(gApp.nSourceFirstSector, int64_t(0));
        QCOMPARE(gApp.nSourceLastSector, int64_t(69632));
        QVERIFY(!imaging.DeepScanFrame()->isHidden());

        // Listing the image again keeps one image node and one set of volumes.
        imaging.ShowCreatedImage(m_diskImage);
        const int volumes = CountNodes({10});
        QCOMPARE(volumes, MmlsStarts(Disk()).size());
        imaging.ShowCreatedImage(m_diskImage);
        imaging.ShowCreatedImage(m_diskImage);
        QCOMPARE(CountNodes({6, 7, 9}), 1);
        QCOMPARE(CountNodes({10}), volumes);
        Unmap();
    }

    // A job that cannot write its image ends as a failure with its reason.
    void failedImagingIsToldAsFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qlonglong>("writeLimit");
        QTest::newRow("full destination") << "full.img" << 5000ll * 512;
        QTest::newRow("no folder") << "missing/x.img" << -1ll;
    }
    void failedImagingIsToldAsFailure()
    {
        QFETCH(QString, name);
        QFETCH(qlonglong, writeLimit);
        MapDisk(Disk());
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            if (n->kind == 0 && DiskOf(n)->driveNumber == 128) gApp.pSelectedDrive = n;
        QVERIFY(gApp.pSelectedDrive);
        ImageCreationWdgt imaging;
        imaging.SetNotifierForTests([](const QString&, const QString&) {});
        platform::WritableFile::SetWriteLimitForTests(writeLimit);
        const bool ended = RunImaging(imaging, m_dir.filePath(name), 0, 131072);
        platform::WritableFile::SetWriteLimitForTests(-1);
        QVERIFY(ended);
        QVERIFY(imaging.EndNotice());
        QCOMPARE(imaging.EndNotice()->Title(), QStringLiteral("Imaging Failed"));
        QVERIFY(!imaging.EndNotice()->textEdit->toPlainText().trimmed().isEmpty());
        Unmap();
    }

    // The page's list: what the store names (twice, missing, not ours
    // skipped), Add, Remove, the selection, one image node at a time, a
    // file refused on its click leaving nothing selected.
    void recoverFromImagePage()
    {
        QVERIFY2(QFile::exists(m_diskImage), "made by createImageEndToEnd");
        const QString copy = m_dir.filePath(QStringLiteral("copy.img"));
        const QString upper = m_dir.filePath(QStringLiteral("UPPER.IMG"));
        const QString notOurs = m_dir.filePath(QStringLiteral("plain.img"));
        QFile::remove(copy);
        QFile::remove(upper);
        QVERIFY(QFile::copy(m_diskImage, copy));
        QVERIFY(QFile::copy(m_diskImage, upper));
        QVERIFY(QFile::copy(Disk(), notOurs) || QFile::exists(notOurs));
        // The other product's image: the same file with the other magic.
        const QString otherProduct = m_dir.filePath(QStringLiteral("other-product.img"));
        QFile::remove(otherProduct);
        QVERIFY(QFile::copy(m_diskImage, otherProduct));
        {
            QFile f(otherProduct);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(f.size() - 512 + qint64(diskimage::tail::kMagic)));
            QByteArray magic = diskimage::ImageMagic(kProductZudevOrorudod);
            magic.resize(int(diskimage::tail::kMagicField));
            QCOMPARE(f.write(magic), qint64(magic.size()));
        }
        auto store = std::make_unique<QSettings>(QStringLiteral("Veltran"), QStringLiteral("RuviDozuvadoRidu"));
        store->remove(QStringLiteral("Imaging"));
        store.reset();
        for (const QString& p :
             {m_diskImage, m_diskImage, m_dir.filePath(QStringLiteral("gone.img")), notOurs, otherProduct, upper})
            imagingui::AddCreatedImage(p);

        RecoveryFromImage page;
        Notices notices;
        page.SetNotifierForTests(std::ref(notices));
        page.ReloadImageList();
        MyTreeWidget* tree = page.ImageTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QVERIFY(page.HasImages());
        QTreeWidgetItem* row = tree->topLevelItem(0);
        QCOMPARE(row->text(RecoveryFromImage::kKind), QStringLiteral("9"));
        QCOMPARE(row->childCount(), MmlsStarts(Disk()).size());
        // The first image is selected: its node, its whole range.
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 6);
        QCOMPARE(gApp.nSourceLastSector, int64_t(131072));
        QCOMPARE(gApp.strSourceFilePath, m_diskImage);
        QVERIFY(page.RemoveButton()->isEnabled());

        // A volume row, clicked again and again: one node for it at a time.
        for (int round = 0; round < 3; ++round) {
            for (int i = 0; i < row->childCount(); ++i) {
                QTreeWidgetItem* child = row->child(i);
                page.OnImageClicked(child, 0);
                const DriveNode* n = gApp.pSelectedDrive;
                QVERIFY(n && n->kind == 10);
                QCOMPARE(qulonglong(uint64_t(VolumeOf(n)->firstSector)), child->text(RecoveryFromImage::kStart).toULongLong());
                QVERIFY(!page.RemoveButton()->isEnabled());
            }
            QCOMPARE(CountNodes({10}), row->childCount());
            QCOMPARE(CountNodes({6, 7, 9}), 1);
        }

        // Add: a name not ending in .img, a raw disk image this program did
        // not make and UPPER.IMG (not a name of its images) are each told,
        // with the reason; the same path again is passed over silently;
        // another copy is listed and chosen.
        const QStringList chosen = {m_dir.filePath(QStringLiteral("notes.txt")), upper, m_diskImage, notOurs, copy};
        for (const QString& c : chosen) {
            page.SetChooserForTests([c] { return c; });
            page.OnAdd();
        }
        QCOMPARE(notices.titles, QStringList(QVector<QString>(3, QStringLiteral("Invalid Image")).toList()));
        const QString notMade = QStringLiteral("It is not a valid image file.\nPlease select a valid image (*.img) "
                                               "file that is created by Veltran Data Recovery.");
        QCOMPARE(notices.texts, (QStringList{notMade, QStringLiteral("Undefined Image Format"), notMade}));
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(gApp.strSourceFilePath, copy);
        QCOMPARE(CountNodes({6, 7, 9}), 1);

        // A volume image: its row chosen, the Deep Scan switch offered.
        page.SetChooserForTests([this] { return m_volumeImage; });
        page.OnAdd();
        QCOMPARE(tree->topLevelItemCount(), 3);
        QCOMPARE(tree->topLevelItem(2)->text(RecoveryFromImage::kKind), QStringLiteral("8"));
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 7);
        QCOMPARE(gApp.nSourceLastSector, int64_t(69632));
        QVERIFY(!page.DeepScanFrame()->isHidden());
        page.OnImageClicked(tree->topLevelItem(0), 0);
        QVERIFY(page.DeepScanFrame()->isHidden()); // a disk image goes to the partition page
        // By the keyboard: Home moves to the disk image and End to the volume
        // image, each chosen as a click chooses it; the list keeps the keyboard, Tab reaches the
        // Deep Scan switch and Space turns it on.
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        tree->collapseAll();
        tree->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tree, Qt::Key_Home);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(0));
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind != 7);
        QVERIFY(page.DeepScanFrame()->isHidden());
        QTest::keyClick(tree, Qt::Key_End);
        QCOMPARE(tree->currentItem(), tree->topLevelItem(2));
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 7);
        QVERIFY(page.DeepScanFrame()->isVisible());
        QCOMPARE(QApplication::focusWidget(), tree);
        DeepScanSwitch* deep = page.DeepScanFrame()->Switch();
        for (int i = 0; i < 10 && QApplication::focusWidget() != deep; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(deep));
        QTest::keyClick(deep, Qt::Key_Space);
        QTRY_COMPARE(gApp.bDeepScan, uint8_t(1));
        page.hide();
        page.OnImageClicked(tree->topLevelItem(0), 0);
        delete tree->topLevelItem(2);

        // The copy spoilt after it was listed: its click leaves no image chosen.
        {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() - 1));
        }
        page.OnImageClicked(tree->topLevelItem(1), 0);
        QVERIFY(!gApp.pSelectedDrive);
        QCOMPARE(CountNodes({6, 7, 9, 10}), 0);

        // Remove: rows go from the tree only; the last one leaves the switch
        // hidden and Remove disabled.
        tree->clearSelection();
        tree->topLevelItem(1)->setSelected(true);
        page.OnRemove();
        QCOMPARE(tree->topLevelItemCount(), 1);
        tree->topLevelItem(0)->setSelected(true);
        page.OnRemove();
        QVERIFY(!page.HasImages());
        QVERIFY(!page.RemoveButton()->isEnabled());
        QVERIFY(page.DeepScanFrame()->isHidden());
        page.ReloadImageList();
        QCOMPARE(tree->topLevelItemCount(), 1);

        // The date column in German: the moment the image keeps, in
        // German's own short form.
        const diskimage::AcceptResult kept = diskimage::AcceptImageFile(m_diskImage, gApp.nProductCode);
        QVERIFY(kept);
        const QStringList stored = kept->tail.dateText.split(QLatin1Char(' '));
        QCOMPARE(stored.size(), 3);
        const QStringList ymd = stored[0].split(QLatin1Char('/'));
        QCOMPARE(ymd.size(), 3);
        const QDate day(ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
        QVERIFY(day.isValid());
        gApp.bLangDE = 1;
        page.ReloadImageList();
        gApp.bLangDE = 0;
        QCOMPARE(tree->topLevelItemCount(), 1);
        const QTime time = QTime::fromString(stored[2], QStringLiteral("HH:mm:ss"));
        QVERIFY(time.isValid());
        QCOMPARE(tree->topLevelItem(0)->text(RecoveryFromImage::kDate),
                 QStringLiteral(" ") + QDateTime(day, time).toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        InstallDriveList(DriveList());
        gApp.pSelectedDrive = nullptr;
    }

    // A device change: the choice goes as the refresh starts, clicks wait
    // for its end, the tiles come back from the new list.
    void refreshDropsTheChoice()
    {
        MapDisk(Disk());
        CreateImageWdgt source;
        source.show();
        source.ReloadDrives();
        QVERIFY(!source.DiskTiles().isEmpty());
        source.DiskTiles().first()->click();
        QVERIFY(gApp.pSelectedDrive);
        QVERIFY(QMetaObject::invokeMethod(&source, "OnDriveRefreshingStart"));
        QVERIFY(source.Refreshing());
        QVERIFY(!gApp.pSelectedDrive);
        QVERIFY(!source.SegmentButton()->isEnabled());
        source.DiskTiles().first()->click();
        QVERIFY(!gApp.pSelectedDrive);
        QVERIFY(QMetaObject::invokeMethod(&source, "OnDriveRefreshingEnd"));
        QVERIFY(!source.Refreshing());
        source.DiskTiles().first()->click();
        QVERIFY(gApp.pSelectedDrive);
        Unmap();
    }

    // The segment dialog belongs to the choice it was opened for: a source
    // too large to count in sectors is counted in coarser units while it is
    // open, so Next, leaving the page and another click end it, and the
    // image is measured in sectors again.
    void segmentDialogEndsWithTheChoice_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("Next") << QStringLiteral("next");
        QTest::newRow("page left") << QStringLiteral("hide");
        QTest::newRow("tile clicked again") << QStringLiteral("click");
    }
    void segmentDialogEndsWithTheChoice()
    {
        QFETCH(QString, step);
        const QString path = m_dir.filePath(QStringLiteral("big.img"));
        {
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(qint64(1) << 40));
        }
        MapDisk(path);
        CreateImageWdgt page;
        page.show();
        page.ResetSelection();
        page.ReloadDrives();
        QCOMPARE(page.DiskTiles().size(), 1);
        page.DiskTiles().first()->click();
        const DriveNode* disk = gApp.pSelectedDrive;
        QVERIFY(disk);
        const int64_t sectors = int64_t(DiskOf(disk)->sectorCount);
        page.OnAdvanceSettings();
        SelectRegionDlg* dialog = page.SegmentDialog();
        QVERIFY(dialog->isVisible() && dialog->Units().scaled);
        QVERIFY(segment::EndOf(gApp.nSegmentLastSector) < sectors);
        if (step == QLatin1String("next")) {
            QVERIFY(page.CheckSourceSelected());
        } else if (step == QLatin1String("hide")) {
            page.hide();
        } else {
            page.DiskTiles().first()->click();
            page.DiskTiles().first()->click();
            QCOMPARE(gApp.pSelectedDrive, disk);
        }
        QVERIFY(!dialog->isVisible());
        QCOMPARE(gApp.nSegmentFirstSector, int64_t(0));
        QCOMPARE(segment::EndOf(gApp.nSegmentLastSector), sectors);
        Unmap();
        QFile::remove(path);
    }

    // Hover: the mark's hover picture and the SMART tool tip while the mouse
    // is over a tile, the plain mark again when it leaves.
    void hoverShowsMarkAndHealth()
    {
        MapDisk(Disk());
        CreateImageWdgt source;
        source.show();
        source.ReloadDrives();
        QVERIFY(!source.DiskTiles().isEmpty() && !source.VolumeTiles().isEmpty());
        CustomHardDriveButton* disk = source.DiskTiles().first();
        auto* diskMark = disk->findChild<QAbstractButton*>();
        const qint64 plain = diskMark ? diskMark->icon().cacheKey() : 0;
        source.OnMouseEntered(disk->GetDriveNumber());
        QCOMPARE(disk->toolTip(), QStringLiteral("SMART: Not Supported")); // an image file has no SMART
        if (diskMark) QVERIFY(diskMark->icon().cacheKey() != plain);
        source.OnMouseLeaved(disk->GetDriveNumber());
        CustomVolumeButton* volume = source.VolumeTiles().first();
        source.OnMouseEntered(volume->GetDriveId());
        QVERIFY(!volume->toolTip().isEmpty());
        source.OnMouseLeaved(volume->GetDriveId());
        Unmap();
    }

    // Stop answered Yes: the job ends aborted and its shorter image is
    // listed; answered No: it goes on.
    void stopAsksThenAborts_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << 1;
        QTest::newRow("no") << 0;
    }
    void stopAsksThenAborts()
    {
        QFETCH(int, answer);
        MapDisk(Disk());
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            if (n->kind == 0 && DiskOf(n)->driveNumber == 128) gApp.pSelectedDrive = n;
        QVERIFY(gApp.pSelectedDrive);
        ImageCreationWdgt imaging;
        imaging.show();
        imaging.SetNotifierForTests([](const QString&, const QString&) {});
        QStringList asked;
        imaging.SetAskerForTests([&](const QString& title, const QString&) {
            asked << title;
            return answer;
        });
        // The first read waits until the question was answered; the question
        // is asked once the job is reading.
        QSemaphore reading, gate;
        std::atomic<bool> first{true};
        imaging.Thread().SetSectorReaderForTests([&reading, &gate, &first](uint32_t, uint8_t, int64_t, void* buffer, uint32_t bytes) {
            if (first.exchange(false)) {
                reading.release();
                gate.acquire();
            }
            std::memset(buffer, 0, bytes);
            return 1;
        });
        QSignalSpy running(&imaging, &ImageCreationWdgt::ImagingRunning);
        const QString path = m_dir.filePath(QStringLiteral("stopped-%1.img").arg(answer));
        imaging.StartImaging(path, QStringLiteral("0"), QStringLiteral("131072"));
        QVERIFY(reading.tryAcquire(1, 600000));
        imaging.OnStop();
        // While the job runs neither Back nor closing the window does anything.
        QSignalSpy back(&imaging, &ImageCreationWdgt::BackRequested);
        QVERIFY(QMetaObject::invokeMethod(&imaging, "OnBackPage"));
        QVERIFY(!imaging.ConfirmExit());
        gate.release();
        while (running.isEmpty() || running.last().first().toBool())
            QVERIFY(running.wait(600000));
        QCOMPARE(asked, QStringList{QStringLiteral("Abort Imaging")});
        QCOMPARE(back.count(), 0);
        QVERIFY(QMetaObject::invokeMethod(&imaging, "OnBackPage"));
        QCOMPARE(back.count(), 1);
        QCOMPARE(imaging.ConfirmExit(), answer == 1);
        QCOMPARE(asked.value(1), QStringLiteral("Exit"));
        QCOMPARE(imaging.EndNotice()->Title(), answer == 1 ? QStringLiteral("Imaging Aborted") : QStringLiteral("Imaging Successful"));
        const diskimage::AcceptResult image = diskimage::AcceptImageFile(path, gApp.nProductCode);
        QVERIFY(image);
        QVERIFY(answer == 1 ? image->tail.sectorCount < 131072 : image->tail.sectorCount == 131072);
        QCOMPARE(imaging.ImageTree()->topLevelItemCount(), 1);
        Unmap();
    }

    // A BitLocker volume of the shared test volumes in an MBR disk, imaged:
    // its row in the tree, each key the volume's list names unlocks it and
    // NTFS is named; a wrong password fails and leaves BitLocker mode off.
    void bitLockerVolumeOfImage_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("unlocked");
        QTest::newRow("password (not Latin-1 alone)") << "PW" << true;
        QTest::newRow("recovery password") << "RP" << true;
        QTest::newRow("wrong password") << "anaconda" << false;
    }
    void bitLockerVolumeOfImage()
    {
        QFETCH(QString, key);
        QFETCH(bool, unlocked);
        const QString volume = AgTest::FixtureDir() + QStringLiteral("/bitlk/bitlk-aes-xts-128-unicode.img");
        if (!QFile::exists(volume)) QSKIP("the shared BitLocker test volumes are not on this machine");
        QHash<QString, QString> keys;
        {
            QFile conf(AgTest::FixtureDir() + QStringLiteral("/bitlk/images.conf"));
            QVERIFY(conf.open(QIODevice::ReadOnly));
            bool inSection = false;
            for (const QString& raw : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n'))) {
                const QString line = raw.trimmed();
                if (line.startsWith(QLatin1Char('['))) inSection = line == QLatin1String("[bitlk-aes-xts-128-unicode]");
                else if (inSection && line.contains(QLatin1Char('=')))
                    keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
            }
        }
        const QString answer = keys.value(key, key);
        const QString image = m_dir.filePath(QStringLiteral("bitlocker-disk.img"));
        if (!QFile::exists(image)) {
            const QString disk = m_dir.filePath(QStringLiteral("bitlocker-disk.raw"));
            const qint64 sectors = QFileInfo(volume).size() / 512;
            const QString script =
                QStringLiteral("set -e; truncate -s %1 '%2'; printf 'label: dos\\n2048,%3,7\\n' | sfdisk -q '%2' >/dev/null;"
                               " dd if='%4' of='%2' bs=512 seek=2048 conv=notrunc,sparse status=none")
                    .arg((sectors + 4096) * 512).arg(disk).arg(sectors).arg(volume);
            QCOMPARE(AgTest::Run(QStringLiteral("sh"), {QStringLiteral("-c"), script}).exitCode, 0);
            MapDisk(disk);
            for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
                if (n->kind == 0 && DiskOf(n)->driveNumber == 128) gApp.pSelectedDrive = n;
            QVERIFY(gApp.pSelectedDrive);
            ImageCreationWdgt maker;
            maker.SetNotifierForTests([](const QString&, const QString&) {});
            QVERIFY(RunImaging(maker, image, 0, uint64_t(DiskOf(gApp.pSelectedDrive)->sectorCount)));
            QCOMPARE(maker.EndNotice()->Title(), QStringLiteral("Imaging Successful"));
            Unmap();
        }
        ImageCreationWdgt page;
        page.SetNotifierForTests([](const QString&, const QString&) {});
        page.ShowCreatedImage(image);
        QTreeWidgetItem* row = page.ImageTree()->topLevelItem(0);
        QVERIFY(row && row->childCount() == 1);
        page.OnDriveSelection(row->child(0), 0);
        DriveNode* node = gApp.pSelectedDrive;
        QVERIFY(node && node->kind == 10);
        QCOMPARE(VolumeOf(node)->bitLockerFlag, uint8_t(1));

        QStringList boxes;
        AgTest::AnswerModals([answer](QWidget* modal) {
            auto* dialog = qobject_cast<BitlockerDlg*>(modal);
            QVERIFY(dialog);
            dialog->PasswordRadioButton->click();
            dialog->PasswordLineEdit->setText(answer);
            dialog->OkButton->click();
        });
        AgTest::AnswerModals([&boxes](QWidget* modal) {
            for (QTextEdit* e : modal->findChildren<QTextEdit*>()) boxes << e->toPlainText();
            modal->close();
        });
        gApp.bBitLockerMode = 0;
        const bool result = page.ValidateBitLockerVolume();
        AgTest::ClearModalAnswers();
        QCOMPARE(result, unlocked);
        const VolumeRecord* v = VolumeOf(node);
        if (unlocked) {
            QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), QStringLiteral("NTFS"));
            QVERIFY(boxes.isEmpty());
        } else {
            QCOMPARE(gApp.bBitLockerMode, uint8_t(0));
            QVERIFY(boxes.join(QLatin1Char(' ')).contains(QStringLiteral("Failed to scan encrypted drive.")));
        }
        gApp.bBitLockerMode = 0;
        InstallDriveList(DriveList());
        gApp.pSelectedDrive = nullptr;
    }
};

} // namespace tst_imaging_pages

QTEST_MAIN(tst_imaging_pages::TestImagingPages)
#include "tst_imaging_pages.moc"
