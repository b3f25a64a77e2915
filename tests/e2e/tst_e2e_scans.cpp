// Scans driven through the real main window, offscreen: a fixture image is
// mapped as the machine's only disk, the Recover From page lists it, the
// test chooses the volume (or the whole disk) as a user would and starts
// the scan; the scan runs on the result page's own thread to its end.
//
// What counts as a file: the live regular files that The Sleuth Kit's
// `fls -r` lists, without the file systems' own metadata files ($MFT ...,
// $OrphanFiles), alternate streams and volume labels; empty files only
// where our reader lists them (NTFS). Deleted entries are not compared:
// the readers and fls recover different sets of them. The page must show
// the totals of the found list and list every found record.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ScanSummary.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/scan/FoundFileRecord.h"
#include "recovery/scan/FoundList.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/support/LiveFileCounts.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <memory>

Q_DECLARE_METATYPE(ScanWorkerKind)

namespace {

constexpr int kScanLimitMs = 120000; // sanitizers on two busy cores

QString Fixture(const QString& relative)
{
    return AgTest::FixtureDir() + QLatin1Char('/') + relative;
}

QString FullText(const QLabel* label)
{
    return label->toolTip().isEmpty() ? label->text() : label->toolTip();
}

struct ManifestEntry {
    QString name;
    qint64 offset = 0;
    qint64 length = 0;
};

QVector<ManifestEntry> CarvingManifest()
{
    QVector<ManifestEntry> out;
    QFile f(Fixture(QStringLiteral("carving-raw/manifest.tsv")));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split('\t');
        if (p.size() == 4)
            out.append({QString::fromUtf8(p[0]), p[1].toLongLong(), p[2].toLongLong()});
    }
    return out;
}

} // namespace

class TestE2eScans : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;
    QTimer m_modalCloser;
    int m_modalsClosed = 0;

    RecoverFromWdgt* RecoverFrom() const
    {
        ShellPage* shell = m_window->Page(2);
        return shell ? shell->findChild<RecoverFromWdgt*>() : nullptr;
    }
    ScanResultPageWdgt* ResultPage() const
    {
        ShellPage* shell = m_window->Page(9);
        return shell ? shell->findChild<ScanResultPageWdgt*>() : nullptr;
    }

    // The image as the machine's one disk, listed on the Recover From page.
    void MapAndShow(const QString& image)
    {
        platform::DeviceRegistry::Instance().MapImageFiles({image});
        DeviceLoadOptions options;
        options.smart = false;
        InstallDeviceLists(BuildDeviceLists(options));
        QVERIFY(m_window->Navigate("SelectRecoverFromPage"));
        m_window->FinishTransitions();
        gApp.bPageSwitching = 0;
        RecoverFrom()->RefreshPage();
        QVERIFY(RecoverFrom()->isVisible());
    }

    // Clicks the tile, starts the scan with the Deep Scan switch off and
    // waits for the page's thread to end.
    void ScanFromTile(QPushButton* tile, ScanWorkerKind expectedThread)
    {
        RecoverFromWdgt& page = *RecoverFrom();
        gApp.bDeepScan = 0;
        page.Switch()->setValue(0);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(gApp.pSelectedDrive);
        QVERIFY(page.StartScan());
        ScanResultPageWdgt* results = ResultPage();
        QVERIFY(results);
        QVERIFY(results->isVisible());
        ScanWorker* thread = results->ScanThread(expectedThread);
        QTRY_VERIFY_WITH_TIMEOUT(!gApp.bScanThreadRunning.load() && !thread->JobActive(), kScanLimitMs);
        // The end of the job and the last batch reach the page.
        QTRY_COMPARE_WITH_TIMEOUT(results->RecordsShown(), FoundRecordCount(), kScanLimitMs);
        QVERIFY(!thread->DeepScan() || expectedThread == ScanWorkerKind::Fat);
    }

    // The tile of the volume at the start of the disk (not its lost-drive entry).
    QPushButton* VolumeTile() const
    {
        for (CustomVolumeButton* t : RecoverFrom()->VolumeTiles()) {
            const uint32_t number = t->GetDriveId().toUInt();
            for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
                if (n->nodeNumber == number && IsVolumeSource(n->kind) && n->record
                    && VolumeOf(n)->rawVolumeMarker != 16)
                    return t;
        }
        return nullptr;
    }

    void CheckPageTotals()
    {
        ScanResultPageWdgt* results = ResultPage();
        const QString totals =
            gApp.FormatTotalFilesText(gApp.nFoundBytes.load(), gApp.nFoundFiles.load(), gApp.nFoundFolders.load());
        QTRY_COMPARE_WITH_TIMEOUT(FullText(results->m_pFoundLabel), totals, kScanLimitMs);
        QCOMPARE(results->RecordsShown(), FoundRecordCount());
        // The files the label counts are the file records of the found list.
        uint32_t files = 0;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            files += (r->bAttributes & kFoundAttrFolder) ? 0 : 1;
        QCOMPARE(gApp.nFoundFiles.load(), files);
    }

private slots:
    void initTestCase()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        Q_INIT_RESOURCE(ambergleam_resources);
        gApp.InitStyleSheetTable();
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        // The data-recovery product with All Data chosen: every file is
        // listed (the media product lists pictures, movies and music only).
        gApp.nProductCode = kProductDataRecovery;
        gApp.bRemovablePromptAnswered = 1;
        gApp.bDataTypeChoice = {1, 0, 0, 0, 0, 0};
        // The signature database beside the program, as the start-up finds it.
        gApp.strHeaderFilePath = AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg");
        QVERIFY2(QFile::exists(gApp.strHeaderFilePath), qPrintable(gApp.strHeaderFilePath));
        MainWindow::SetAnimationDuration(0);
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->SetupFloatingPanels();
        m_window->FinishTransitions();
        QVERIFY(RecoverFrom());
        QVERIFY(gApp.pScanSummary);
        QVERIFY(gApp.pFileTypeList);
        // Whatever the end of a scan shows modally is closed, as a user
        // would close it; the scan's results stay.
        connect(&m_modalCloser, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++m_modalsClosed;
                modal->close();
            }
        });
        m_modalCloser.start(50);
    }

    void cleanupTestCase()
    {
        m_modalCloser.stop();
        m_window.reset();
        gApp.pSelectedDrive = nullptr;
        gApp.FreeDriveLists();
        FreeFoundList();
        platform::DeviceRegistry::Instance().ClearImageMapping();
    }

    void init() { gApp.bRemovablePromptAnswered = 1; }

    // Back from the results as a user goes back: the question whether to
    // save the scan is answered No, the results go, the source page returns.
    void cleanup()
    {
        ScanResultPageWdgt* results = ResultPage();
        if (!results || !results->isVisible() || gApp.bScanThreadRunning.load())
            return;
        m_modalCloser.stop();
        AgTest::AnswerModals([](QWidget* modal) {
            if (auto* box = qobject_cast<ExtendedMessageDlg*>(modal))
                box->NoButton->click();
            else
                modal->close();
        });
        QTest::mouseClick(results->m_pBackBtn, Qt::LeftButton);
        AgTest::ClearModalAnswers();
        m_window->FinishTransitions();
        m_modalCloser.start(50);
        QCOMPARE(FoundRecordCount(), 0u);
    }

    // A volume image mapped as a disk: the quick scan of its volume lists
    // the files fls lists; the summary names the scan.
    void volumeScanMatchesSleuthKit_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("emptyListed");
        QTest::addColumn<ScanWorkerKind>("thread");
        QTest::addColumn<QString>("fileSystem");
        QTest::newRow("FAT32") << "e2e/fat32-disk.img" << false << ScanWorkerKind::Fat << "FAT32";
        QTest::newRow("NTFS") << "e2e/ntfs-disk.img" << true << ScanWorkerKind::Ntfs << "NTFS";
        QTest::newRow("exFAT") << "e2e/exfat-disk.img" << false << ScanWorkerKind::ExFat << "exFAT";
    }
    void volumeScanMatchesSleuthKit()
    {
        QFETCH(QString, image);
        QFETCH(bool, emptyListed);
        QFETCH(ScanWorkerKind, thread);
        QFETCH(QString, fileSystem);
        const QString path = Fixture(image);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const int expected = AgTest::FlsLiveFiles(path, emptyListed, 2048);
        QVERIFY(expected > 0);
        MapAndShow(path);
        QPushButton* tile = VolumeTile();
        QVERIFY(tile);
        ScanFromTile(tile, thread);
        QCOMPARE(AgTest::FoundLiveFiles(), expected);
        CheckPageTotals();
        // The page switched to browsing: the folder tree shows the found
        // folders, every one checked, and the status line what is marked.
        ScanResultPageWdgt* results = ResultPage();
        QTRY_VERIFY_WITH_TIMEOUT(!results->m_pLeftPane->isHidden(), kScanLimitMs);
        QVERIFY(!results->pFolderTree->isHidden());
        QVERIFY(results->pFolderTree->topLevelItemCount() > 0);
        QVERIFY(results->pFolderTree->topLevelItem(0)->childCount() > 0);
        QCOMPARE(results->pFolderTree->topLevelItem(0)->checkState(0), Qt::Checked);
        QTRY_VERIFY_WITH_TIMEOUT(results->m_pStatusTextLabel->text().startsWith(QStringLiteral("Marked ")),
                                 kScanLimitMs);
        QVERIFY(ResultPage()->ScanTitle().startsWith(QStringLiteral("Scanning ")));
        QCOMPARE(QString::fromUtf8(ReadScanSummaryField(gApp.pScanSummary->scanType)), QStringLiteral("Quick Scan"));
        QCOMPARE(QString::fromUtf8(ReadScanSummaryField(gApp.pScanSummary->fileSystem)), fileSystem);
    }

    // Recover from the action bar after a scan: the destination dialog is
    // answered with a folder, the saving thread saves every checked file,
    // and the live files hold what The Sleuth Kit reads from the volume.
    void recoverSavesWhatTheKitReads()
    {
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
        const QString path = Fixture(QStringLiteral("e2e/fat32-disk.img"));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QTemporaryDir kit;
        QCOMPARE(AgTest::Run(QStringLiteral("tsk_recover"), {QStringLiteral("-a"), QStringLiteral("-o"), QStringLiteral("2048"),
                                                             path, kit.path()})
                     .exitCode,
                 0);
        QMultiHash<QByteArray, QString> expected;
        QDirIterator k(kit.path(), QDir::Files, QDirIterator::Subdirectories);
        while (k.hasNext()) {
            const QString f = k.next();
            if (QFileInfo(f).size() > 0)
                expected.insert(AgTest::Sha256OfFile(f), f.mid(kit.path().size()));
        }
        QVERIFY(expected.size() > 3);

        MapAndShow(path);
        QPushButton* tile = VolumeTile();
        QVERIFY(tile);
        ScanFromTile(tile, ScanWorkerKind::Fat);
        ScanResultPageWdgt* results = ResultPage();
        QTRY_VERIFY_WITH_TIMEOUT(results->m_pStatusTextLabel->text().startsWith(QStringLiteral("Marked ")),
                                 kScanLimitMs);

        QTemporaryDir dest;
        m_modalCloser.stop();
        AgTest::AnswerModals([&dest](QWidget* modal) {
            auto* dialog = qobject_cast<QSavingMainWindow*>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            dialog->DestinationLineEdit->setText(dest.path());
            dialog->StartRecoveryButton->setEnabled(true);
            dialog->StartRecoveryButton->click();
        });
        m_window->RecoverFromResultPage();
        AgTest::ClearModalAnswers();
        QSavingFilesThread* saver = results->SavingThread();
        QVERIFY(saver->isRunning() || saver->isFinished());
        // Questions of the save (deleted files whose clusters lie past the
        // volume ask about unreadable data) are closed unanswered: the
        // thread keeps such files with zeros.
        m_modalCloser.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(saver->isFinished(), kScanLimitMs);
        QCoreApplication::processEvents();
        QVERIFY2(saver->strDestinationError.isEmpty(), qPrintable(saver->strDestinationError));

        QSet<QByteArray> saved;
        QDirIterator it(dest.path() + QStringLiteral("/#Root"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            saved.insert(AgTest::Sha256OfFile(it.next()));
        for (auto e = expected.constBegin(); e != expected.constEnd(); ++e)
            QVERIFY2(saved.contains(e.key()), qPrintable(e.value() + QStringLiteral(" was not saved whole")));
        // After the save nothing is marked any more.
        QCOMPARE(results->pFolderTree->topLevelItem(0)->checkState(0), Qt::Unchecked);
    }

    // The whole disk of a carving fixture: the raw scan finds every file
    // laid out on a sector start at its length (the movie stored in two
    // pieces stays apart on a fixed disk).
    void wholeDiskRawScanCarves()
    {
        const QVector<ManifestEntry> manifest = CarvingManifest();
        QVERIFY(!manifest.isEmpty());
        MapAndShow(Fixture(QStringLiteral("carving-raw/card.img")));
        QPushButton* disk = RecoverFrom()->DiskTiles().value(0);
        QVERIFY(disk);
        ScanFromTile(disk, ScanWorkerKind::Fat);
        QCOMPARE(QString::fromUtf8(ReadScanSummaryField(gApp.pScanSummary->scanType)), QStringLiteral("RAW Scan"));
        QCOMPARE(int(gApp.nResultViewMode), 1);
        QMultiHash<qint64, QString> carved;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if ((r->bFlags & kFoundBySignature) && !(r->bAttributes & kFoundAttrFolder))
                carved.insert(r->nSize, FoundRecordName(*r));
        int expectedCarved = 0;
        for (const ManifestEntry& e : manifest) {
            if (e.offset % 512 != 0 || e.name == QLatin1String("split1.mp4"))
                continue;
            ++expectedCarved;
            QVERIFY2(carved.contains(e.length), qPrintable(e.name));
            const QString ext = e.name.section(QLatin1Char('.'), -1).toUpper();
            bool sameType = false;
            for (const QString& name : carved.values(e.length))
                sameType = sameType || name.toUpper().endsWith(ext) || (ext == QLatin1String("JPG") && name.toUpper().endsWith(QLatin1String("JPEG")));
            QVERIFY2(sameType, qPrintable(e.name));
        }
        QVERIFY(carved.size() >= expectedCarved);
        CheckPageTotals();
    }

    // A page destroyed while its raw scan is paused: the job ends, nothing
    // waits for ever.
    void pageGoesWhileScanIsPaused()
    {
        MapAndShow(Fixture(QStringLiteral("carving-raw/card.img")));
        DriveNode* disk = nullptr;
        for (DriveNode* n = gApp.pDriveListHead; n && !disk; n = n->next)
            if (n->kind == 0)
                disk = n;
        QVERIFY(disk);
        gApp.pSelectedDrive = disk;
        auto page = std::make_unique<ScanResultPageWdgt>();
        page->OnInitScanningPage();
        page->OnHardDriveRawScan();
        ScanWorker* thread = page->ScanThread(ScanWorkerKind::Fat);
        QVERIFY(thread->JobActive());
        page->OnPause();
        QCOMPARE(int(gApp.bPauseScan.load()), 1);
        page.reset();
        QVERIFY(!gApp.bScanThreadRunning.load());
        QCOMPARE(int(gApp.bPauseScan.load()), 0);
        QCOMPARE(int(gApp.bStopScan.load()), 0);
        gApp.pSelectedDrive = nullptr;
    }
};

QTEST_MAIN(TestE2eScans)
#include "tst_e2e_scans.moc"
