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
#include "recovery/foundlist/FoundFileRecord.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/forensic/HtmlFileList.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/evidence/EvidenceOnSavingDlg.h"
#include "recovery/ui/evidence/TaggingWdgt.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/recover/QAbortSaving.h"
#include "recovery/ui/recover/QFileExistDlg.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/recover/QSavingProgress.h"
#include "platform/DestinationDevice.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/e2e/E2eWindow.h"
#include "tests/support/KitSaveListing.h"
#include "tests/support/LiveFileCounts.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_e2e_scans {

} // namespace tst_e2e_scans
Q_DECLARE_METATYPE(ScanWorkerKind)
namespace tst_e2e_scans {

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

    RecoverFromWdgt* RecoverFrom() const { return e2etest::PageOf<RecoverFromWdgt>(m_window, 2); }
    ScanResultPageWdgt* ResultPage() const { return e2etest::PageOf<ScanResultPageWdgt>(m_window, 9); }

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

    // The found totals: the size and files of the found list, the folders
    // of the folder tree (its top item, the volume's root folder, included).
    void CheckPageTotals()
    {
        ScanResultPageWdgt* results = ResultPage();
        const QString totals = gApp.FormatTotalFilesText(gApp.nFoundBytes.load(), gApp.nFoundFiles.load(),
                                                         results->FolderTreeFolderCount());
        QTRY_COMPARE_WITH_TIMEOUT(FullText(results->m_pFoundLabel), totals, kScanLimitMs);
        QCOMPARE(results->RecordsShown(), FoundRecordCount());
        // The files the label counts are the file records of the found list.
        uint32_t files = 0;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            files += (r->bAttributes & kFoundAttrFolder) ? 0 : 1;
        QCOMPARE(gApp.nFoundFiles.load(), files);
    }


    // ==== recover flow through the window: questions, stop, destination on the source ====
    // What a save through the window is answered with, and what it showed.
    struct SaveAnswers {
        QString dest;
        // The file-exists question: the button to press.
        std::function<QPushButton*(QFileExistDlg*)> exists;
        // The abort question: the button to press.
        std::function<QPushButton*(QAbortSaving*)> abort;
        // Press Stop (and confirm) while the file-exists question waits.
        bool stopAtExists = false;
        bool stopPressed = false;
        int existsAsked = 0;
        int abortAsked = 0;
        QString proposedName; // the file-exists question's proposal
        QStringList texts;    // texts of the other boxes
    };

    // Answers the window's dialogs as they come: the destination dialog with
    // the folder, the questions of the save as the answers say; the progress
    // dialog stays; other boxes are closed with their texts kept.
    void AnswerSaveDialogs(SaveAnswers* a)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QSavingMainWindow*>(modal)) {
            dialog->DestinationLineEdit->setText(a->dest);
            dialog->StartRecoveryButton->setEnabled(true);
            dialog->StartRecoveryButton->click();
        } else if (auto* exists = qobject_cast<QFileExistDlg*>(modal)) {
            if (a->stopAtExists && !a->stopPressed) {
                // Stop pressed while the thread waits: the confirmation runs
                // its own loop, so the click is posted.
                a->stopPressed = true;
                QSavingProgress* progress = ResultPage()->findChild<QSavingProgress*>();
                QVERIFY(progress);
                QTimer::singleShot(0, progress->stopBtn, &QPushButton::click);
                return;
            }
            ++a->existsAsked;
            a->proposedName = exists->RenameToValueLabel->text();
            a->exists(exists)->click();
        } else if (auto* confirm = qobject_cast<ExtendedMessageDlg*>(modal); confirm && a->stopPressed
                   && gApp.bSavingRunning.load() && !gApp.bStopSaving.load()) {
            confirm->YesButton->click();
        } else if (auto* abort = qobject_cast<QAbortSaving*>(modal)) {
            ++a->abortAsked;
            a->abort(abort)->click();
        } else if (!qobject_cast<QSavingProgress*>(modal)) {
            a->texts << e2etest::BoxTexts(modal);
            modal->close();
        }
    }

    // Recover from the action bar with the answers; waits for the thread's
    // end (*started: a save ran) and, when given, for a box with that text.
    void RecoverThroughWindow(SaveAnswers* a, QSignalSpy* finished, bool* started, const QString& message = QString())
    {
        m_modalCloser.stop();
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [this, a] { AnswerSaveDialogs(a); });
        answering.start(20);
        // The page hears of the end after the thread has ended (a queued
        // call); this queued call comes after the page's, so once it is heard
        // the page's end step (the hash list, the message) has run.
        auto heard = std::make_shared<bool>(false);
        const QMetaObject::Connection hearing = connect(
            ResultPage()->SavingThread(), &QSavingFilesThread::ProcessFinish, this, [heard] { *heard = true; },
            Qt::QueuedConnection);
        auto unhear = qScopeGuard([hearing] { disconnect(hearing); });
        m_window->RecoverFromResultPage();
        *started = gApp.bSavingRunning.load() || ResultPage()->SavingThread()->isRunning() || finished->count() > 0;
        if (*started) {
            QTRY_VERIFY_WITH_TIMEOUT(finished->count() == 1, kScanLimitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!ResultPage()->SavingThread()->isRunning(), kScanLimitMs);
            QTRY_VERIFY_WITH_TIMEOUT(*heard, kScanLimitMs);
        }
        if (!message.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(TextShown(*a, message), kScanLimitMs);
        answering.stop();
        m_modalCloser.start(50);
    }

    static bool TextShown(const SaveAnswers& a, const QString& text)
    {
        for (const QString& t : a.texts)
            if (t.contains(text))
                return true;
        return false;
    }

    // The live files of the FAT32 disk fixture as the kit saves them:
    // relative path -> SHA-256.
    QHash<QString, QByteArray> KitFiles(const QString& image)
    {
        QHash<QString, QByteArray> out;
        QTemporaryDir kit;
        if (AgTest::Run(QStringLiteral("tsk_recover"), {QStringLiteral("-a"), QStringLiteral("-o"), QStringLiteral("2048"),
                                                        image, kit.path()})
                .exitCode != 0)
            return out;
        QDirIterator k(kit.path(), QDir::Files, QDirIterator::Subdirectories);
        while (k.hasNext()) {
            const QString f = k.next();
            out.insert(f.mid(kit.path().size() + 1), AgTest::Sha256OfFile(f));
        }
        return out;
    }

    // The forensic settings a save reads: the evidence question, hashing
    // while saving with MD5 and SHA256, and the HTML hash list in "#Root".
    static void SeedForensicSettings(bool on)
    {
        const auto product = OpenGeneralStore(SettingsStore::Product);
        product->setValue(QStringLiteral("EvidenceOnSaving"), on);
        product->sync();
        const auto user = OpenGeneralStore(SettingsStore::User);
        user->setValue(QStringLiteral("SaveHashInHTML"), on);
        user->setValue(QStringLiteral("SaveHashInHTMLLocValue"), on ? QStringLiteral("1") : QStringLiteral("0"));
        user->sync();
        gApp.bHashDuringSaving = on ? 1 : 0;
        gApp.lstHashAlgorithms = {2, 5};
        gApp.lstCaseDetails.clear();
    }

    // The FAT32 disk fixture scanned through the window, everything marked.
    void ScanFat32Disk()
    {
        MapAndShow(Fixture(QStringLiteral("e2e/fat32-disk.img")));
        QPushButton* tile = VolumeTile();
        QVERIFY(tile);
        ScanFromTile(tile, ScanWorkerKind::Fat);
        QTRY_VERIFY_WITH_TIMEOUT(ResultPage()->m_pStatusTextLabel->text().startsWith(QStringLiteral("Marked ")),
                                 kScanLimitMs);
    }
    // ==== end of recover flow through the window ====

private slots:
    void initTestCase()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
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
        m_window = e2etest::StartMainWindow();
        // The HTML lists' templates beside the program, as the start-up names them.
        gApp.strReportTemplatePaths = {AgTest::BinDir() + QStringLiteral("/HeaderStartHTM"),
                                       AgTest::BinDir() + QStringLiteral("/HeaderEndHTM"),
                                       AgTest::BinDir() + QStringLiteral("/HashHeaderStartHTM"),
                                       AgTest::BinDir() + QStringLiteral("/HashHeaderEndHTM")};
        // No evidence question and no hash list unless a test asks for them
        // (the forensic settings' own defaults would ask and write both).
        SeedForensicSettings(false);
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
        // A message still up from the test (a busy machine can leave one)
        // takes an answer of its own, so the question gets one as well.
        for (int i = 0; i < 3; ++i)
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
        // Both lines count the folders once and alike: the folders fls lists
        // (live and deleted) and the root folder, also those whose items
        // wait for their parents to open.
        const int folders = AgTest::FlsFolders(path, 2048) + 1;
        QVERIFY(folders > 1);
        QCOMPARE(int(results->FolderTreeFolderCount()), folders);
        QVERIFY2(FullText(results->m_pFoundLabel).endsWith(QStringLiteral(" in %1 Folders").arg(folders)),
                 qPrintable(FullText(results->m_pFoundLabel)));
        QVERIFY2(results->m_pStatusTextLabel->text().endsWith(QStringLiteral(" in %1 folders").arg(folders)),
                 qPrintable(results->m_pStatusTextLabel->text()));
        QVERIFY(ResultPage()->ScanTitle().startsWith(QStringLiteral("Scanning ")));
        QCOMPARE(QString::fromUtf8(ReadScanSummaryField(gApp.pScanSummary->scanType)), QStringLiteral("Quick Scan"));
        QCOMPARE(QString::fromUtf8(ReadScanSummaryField(gApp.pScanSummary->fileSystem)), fileSystem);
    }

    // Recover from the action bar after a scan: the destination dialog is
    // answered with a folder and the saving thread saves every checked
    // file. The Sleuth Kit is the reference: every regular file that fls
    // lists on the volume, live or deleted (the FAT reader lists no empty
    // file), is saved at its path below "#Root" with the data that icat
    // reads and fls's modification time, and the save holds nothing else.
    void recoverSavesWhatTheKitReads()
    {
        AG_REQUIRE_TOOL(QStringLiteral("icat"));
        const QString path = Fixture(QStringLiteral("e2e/fat32-disk.img"));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(qgetenv("TZ"), QByteArray("UTC"));
        QList<AgTest::KitBodyEntry> body = AgTest::FlsBody(path, 2048);
        body.erase(std::remove_if(body.begin(), body.end(), [](const AgTest::KitBodyEntry& e) { return e.size == 0; }),
                   body.end());
        QVERIFY(body.size() > 3);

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

        const QString root = dest.path() + QStringLiteral("/#Root");
        const QHash<QString, AgTest::SavedFile> live = AgTest::SavedFiles(root, false);
        const QHash<QString, AgTest::SavedFile> deleted = AgTest::SavedFiles(root, true);
        for (const AgTest::KitBodyEntry& e : body) {
            const QString what = e.path + (e.deleted ? QStringLiteral(" (deleted)") : QString());
            const QHash<QString, AgTest::SavedFile>& saved = e.deleted ? deleted : live;
            const QString key = AgTest::SavedKeyOf(e.path, e.deleted);
            QVERIFY2(saved.contains(key), qPrintable(what + QStringLiteral(" was not saved")));
            const AgTest::SavedFile& s = saved[key];
            QVERIFY2(s.size == e.size, qPrintable(what));
            QVERIFY2(s.mtime == e.mtime, qPrintable(QStringLiteral("%1: time %2, the kit says %3").arg(what).arg(s.mtime).arg(e.mtime)));
            // GAP1.BIN's clusters went to a fragmented file after it was
            // deleted: what lies there now is not what the kit skips to.
            if (!(e.deleted && e.path.endsWith(QLatin1String("AP1.BIN"))))
                QVERIFY2(AgTest::Sha256OfFile(s.path) == AgTest::IcatSha256(path, e.inode, e.deleted, 2048),
                         qPrintable(what + QStringLiteral(" differs from icat")));
        }
        QCOMPARE(live.size(), body.size());
        // After the save nothing is marked any more.
        QCOMPARE(results->pFolderTree->topLevelItem(0)->checkState(0), Qt::Unchecked);
    }

    // The Deleted List shown (by Space on its tab) with its files ticked, as
    // it is built: Recover saves them, the same bytes as icat reads, and no
    // live file of the other lists.
    void deletedListSavesItsTickedFiles()
    {
        AG_REQUIRE_TOOL(QStringLiteral("icat"));
        const QString path = Fixture(QStringLiteral("e2e/fat32-disk.img"));
        QList<AgTest::KitBodyEntry> body = AgTest::FlsBody(path, 2048);
        body.erase(std::remove_if(body.begin(), body.end(),
                                  [](const AgTest::KitBodyEntry& e) { return !e.deleted || e.size == 0; }),
                   body.end());
        QVERIFY(body.size() >= 3);
        ScanFat32Disk();
        ScanResultPageWdgt* results = ResultPage();
        QPushButton* tab = results->m_listButtons[2];
        tab->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tab, Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(gApp.nResultViewMode, 3u, kScanLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!results->pFileMask->isVisible() && results->pDeletedTree->topLevelItemCount() > 0,
                                 kScanLimitMs);
        QCOMPARE(results->pDeletedTree->topLevelItem(0)->checkState(0), Qt::Checked);
        const uint32_t listed = results->nDeletedFileCount;
        QVERIFY(listed >= uint32_t(body.size()));
        QVERIFY2(results->m_pStatusTextLabel->text().startsWith(QStringLiteral("Marked ")),
                 qPrintable(results->m_pStatusTextLabel->text()));

        QTemporaryDir dest;
        SaveAnswers a;
        a.dest = dest.path();
        QSignalSpy finished(results->SavingThread(), &QSavingFilesThread::ProcessFinish);
        bool ran = false;
        RecoverThroughWindow(&a, &finished, &ran);
        QVERIFY2(ran, qPrintable(a.texts.join(QLatin1Char('|'))));
        const QString root = dest.path() + QStringLiteral("/#Root");
        const QHash<QString, AgTest::SavedFile> deleted = AgTest::SavedFiles(root, true);
        QCOMPARE(uint32_t(deleted.size()), listed);
        QVERIFY(!AgTest::SavedFiles(root, false).contains(QStringLiteral("HELLO.TXT")));
        for (const AgTest::KitBodyEntry& e : body) {
            const QString key = AgTest::SavedKeyOf(e.path, true);
            QVERIFY2(deleted.contains(key), qPrintable(e.path + QStringLiteral(" was not saved")));
            QCOMPARE(deleted[key].size, e.size);
            // GAP1.BIN's clusters went to another file (see above).
            if (!e.path.endsWith(QLatin1String("AP1.BIN")))
                QVERIFY2(AgTest::Sha256OfFile(deleted[key].path) == AgTest::IcatSha256(path, e.inode, true, 2048),
                         qPrintable(e.path + QStringLiteral(" differs from icat")));
        }
    }

    // ==== recover flow through the window: questions, stop, destination on the source ====
    // A file of the save is in the destination already: the question's
    // answer reaches the thread. Rename keeps both, Skip keeps the old file,
    // Overwrite replaces it; every other file is saved whole.
    void fileExistsAnswersReachTheThread_data()
    {
        QTest::addColumn<int>("answer"); // 0 Rename, 1 Skip, 2 Overwrite
        QTest::newRow("Rename") << 0;
        QTest::newRow("Skip") << 1;
        QTest::newRow("Overwrite") << 2;
    }
    void fileExistsAnswersReachTheThread()
    {
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
        QFETCH(int, answer);
        const QHash<QString, QByteArray> kit = KitFiles(Fixture(QStringLiteral("e2e/fat32-disk.img")));
        QVERIFY(kit.contains(QStringLiteral("HELLO.TXT")));
        ScanFat32Disk();
        QTemporaryDir dest;
        const QString root = dest.path() + QStringLiteral("/#Root");
        QVERIFY(QDir().mkpath(root));
        const QByteArray old("the file that was there before\n");
        QFile present(root + QStringLiteral("/HELLO.TXT"));
        QVERIFY(present.open(QIODevice::WriteOnly));
        present.write(old);
        present.close();

        SaveAnswers a;
        a.dest = dest.path();
        a.exists = [answer](QFileExistDlg* d) { return answer == 0 ? d->RenameBtn : answer == 1 ? d->SkipBtn : d->OverBtn; };
        a.abort = [](QAbortSaving* d) { return d->continueSaveBtn; };
        QSignalSpy finished(ResultPage()->SavingThread(), &QSavingFilesThread::ProcessFinish);
        bool ran = false;
        RecoverThroughWindow(&a, &finished, &ran);
        QVERIFY(ran);
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(a.existsAsked, 1);
        QCOMPARE(a.abortAsked, 0);

        const QByteArray oldSha = QCryptographicHash::hash(old, QCryptographicHash::Sha256).toHex();
        const QByteArray kitSha = kit.value(QStringLiteral("HELLO.TXT"));
        const QByteArray nowSha = AgTest::Sha256OfFile(root + QStringLiteral("/HELLO.TXT"));
        QCOMPARE(nowSha, answer == 2 ? kitSha : oldSha);
        const QString renamed = root + QLatin1Char('/') + a.proposedName;
        QVERIFY(!a.proposedName.isEmpty());
        QVERIFY(a.proposedName != QLatin1String("HELLO.TXT"));
        if (answer == 0)
            QCOMPARE(AgTest::Sha256OfFile(renamed), kitSha);
        else
            QVERIFY(!QFileInfo::exists(renamed));
        // The rest of the save went on: every other live file, whole.
        QSet<QByteArray> saved;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            saved.insert(AgTest::Sha256OfFile(it.next()));
        for (auto e = kit.constBegin(); e != kit.constEnd(); ++e)
            if (e.key() != QLatin1String("HELLO.TXT") && !e.value().isEmpty())
                QVERIFY2(saved.contains(e.value()), qPrintable(e.key()));
    }

    // Stop in the middle, confirmed, while a file waits at the file-exists
    // question; it is renamed, and the abort question comes at its first
    // read. "Abort Immediately" leaves no partial copy, "Save File && Abort"
    // saves it whole; either way the run ends with that file, what was saved
    // before stays whole, the folders after it are not made, and the window
    // says the save was aborted.
    void stopKeepsWhatWasSaved_data()
    {
        QTest::addColumn<bool>("saveFile");
        QTest::newRow("Abort Immediately") << false;
        QTest::newRow("Save File && Abort") << true;
    }
    void stopKeepsWhatWasSaved()
    {
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
        QFETCH(bool, saveFile);
        const QHash<QString, QByteArray> kit = KitFiles(Fixture(QStringLiteral("e2e/fat32-disk.img")));
        QVERIFY(kit.contains(QStringLiteral("HELLO.TXT")));
        QVERIFY(kit.contains(QStringLiteral("Photos 2024/IMG_0002.jpg")));
        ScanFat32Disk();
        QTemporaryDir dest;
        const QString root = dest.path() + QStringLiteral("/#Root");
        // The question comes at the photo folder: the root files and DOCS
        // are saved before it.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Photos 2024")));
        QFile present(root + QStringLiteral("/Photos 2024/IMG-0002.jpg"));
        QVERIFY(present.open(QIODevice::WriteOnly));
        present.write("before");
        present.close();

        SaveAnswers a;
        a.dest = dest.path();
        a.stopAtExists = true;
        a.exists = [](QFileExistDlg* d) { return d->RenameBtn; };
        a.abort = [saveFile](QAbortSaving* d) { return saveFile ? d->saveAbortBtn : d->AbortNowBtn; };
        QSignalSpy finished(ResultPage()->SavingThread(), &QSavingFilesThread::ProcessFinish);
        bool ran = false;
        RecoverThroughWindow(&a, &finished, &ran, QStringLiteral("Saving process aborted"));
        QVERIFY(ran);
        QVERIFY(a.stopPressed);
        QCOMPARE(a.existsAsked, 1);
        QCOMPARE(a.abortAsked, 1);
        QCOMPARE(finished.first().first().toBool(), true);

        QCOMPARE(AgTest::Sha256OfFile(root + QStringLiteral("/HELLO.TXT")), kit.value(QStringLiteral("HELLO.TXT")));
        QCOMPARE(QFile(root + QStringLiteral("/Photos 2024/IMG-0002.jpg")).size(), qint64(6));
        const QString renamed = root + QStringLiteral("/Photos 2024/") + a.proposedName;
        if (saveFile)
            QCOMPARE(AgTest::Sha256OfFile(renamed), kit.value(QStringLiteral("Photos 2024/IMG_0002.jpg")));
        else
            QVERIFY2(!QFileInfo::exists(renamed), qPrintable(renamed));
        // Every file saved before the stop holds the kit's data (or is a
        // deleted file, which the kit leaves out); none is partial.
        int savedLive = 0;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString rel = f.mid(root.size() + 1);
            if (kit.contains(rel)) {
                QVERIFY2(AgTest::Sha256OfFile(f) == kit.value(rel), qPrintable(rel));
                ++savedLive;
            }
        }
        QVERIFY(savedLive >= 2);
        QVERIFY(savedLive < kit.size());
        // A whole save makes three top folders (DOCS, the photos and the
        // deleted one); the walk ended in the photo folder, so a folder that
        // comes after it was not made.
        const QStringList top = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY2(top.size() < 3, qPrintable(top.join(QLatin1Char('|'))));
    }

    // A destination on the disk being recovered is refused by the window
    // before anything is written. The image is not a device, so the
    // destination check of the window is driven with the machine's disk
    // that holds the temporary folder as the selected source (the device
    // numbers compared are real ones).
    // Three files tagged from the tag menu (two colours and the bookmark),
    // the tag list of those three categories chosen in the popup: it counts
    // them, and a save from it asks for the evidence details once, saves
    // exactly those files and lists them with their digests in the HTML
    // hash list in "#Root".
    void tagListSavesTheTaggedFiles()
    {
        AG_REQUIRE_TOOL(QStringLiteral("md5sum"));
        ScanFat32Disk();
        ScanResultPageWdgt* results = ResultPage();
        QVERIFY(gApp.bDetailsView);
        QList<QTreeWidgetItem*> files;
        for (int i = 0; i < results->pRightTree->topLevelItemCount() && files.size() < 3; ++i) {
            QTreeWidgetItem* row = results->pRightTree->topLevelItem(i);
            if (!row->text(DetailsRows::kColSize).startsWith(QLatin1String("--")))
                files << row;
        }
        QCOMPARE(files.size(), 3);
        const QList<uint8_t> tags{2, 5, 8};
        QStringList tagged;
        QMenu* menu = results->TagMenu();
        QVERIFY(menu);
        for (int k = 0; k < 3; ++k) {
            results->pRightTree->clearSelection();
            files[k]->setSelected(true);
            // A first tag replaced by the second.
            if (k == 0)
                menu->findChild<QAction*>(QStringLiteral("TagAction3"))->trigger();
            menu->findChild<QAction*>(QStringLiteral("TagAction%1").arg(tags[k]))->trigger();
            QVERIFY(!files[k]->icon(DetailsRows::kColTag).isNull());
            tagged << files[k]->text(0);
        }
        for (const QString& name : tagged) {
            int found = 0;
            for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
                if (FoundRecordName(*r) == name && !(r->bAttributes & kFoundAttrFolder)) {
                    QVERIFY(r->bTagNumber == 2 || r->bTagNumber == 5 || r->bTagNumber == 8);
                    ++found;
                }
            QCOMPARE(found, 1);
        }

        // The popup: only the three categories, then OK.
        results->SetTagPopupRunner([](TaggingWdgt* popup) {
            for (int r = 0; r < TaggingWdgt::kRows; ++r)
                popup->checkBoxes[size_t(r)]->setChecked(r == 1 || r == 4 || r == 7);
            popup->ApplyButton->click();
            return popup->result();
        });
        QMetaObject::invokeMethod(results->m_listButtons[3], "click");
        QTRY_COMPARE_WITH_TIMEOUT(gApp.nResultViewMode, 4u, kScanLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!results->pFileMask->isVisible(), kScanLimitMs);
        QCOMPARE(results->m_lstChosenTags, (QList<uint8_t>{2, 5, 8}));
        QCOMPARE(results->nTaggedFileCount, 3u);
        QCOMPARE(results->nMarkedFileCount[3], 3u);
        QVERIFY(results->m_pStatusTextLabel->text().startsWith(QStringLiteral("Marked ")));

        // The save: the evidence question answered with every field, the
        // hash list on.
        SeedForensicSettings(true);
        auto off = qScopeGuard([] { SeedForensicSettings(false); });
        int evidenceAsked = 0;
        results->SetEvidenceRunner([&evidenceAsked](EvidenceOnSavingDlg* d) {
            ++evidenceAsked;
            for (QLineEdit* e : {d->CaseNumberLineEdit, d->EvidenceNumberLineEdit, d->ExaminerNameLineEdit, d->UDLineEdit})
                e->setText(QStringLiteral("E2E"));
            d->NotesLineEdit->setPlainText(QStringLiteral("tags"));
            d->SaveContinueButton->click();
            return d->result();
        });
        QTemporaryDir dest;
        SaveAnswers a;
        a.dest = dest.path();
        QSignalSpy finished(results->SavingThread(), &QSavingFilesThread::ProcessFinish);
        bool ran = false;
        RecoverThroughWindow(&a, &finished, &ran);
        results->SetEvidenceRunner({});
        QVERIFY(ran);
        QCOMPARE(evidenceAsked, 1);
        QCOMPARE(gApp.lstCaseDetails.size(), 5);
        const QString root = dest.path() + QStringLiteral("/#Root");
        QStringList saved;
        for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            if (!f.endsWith(QLatin1String(".htm")))
                saved << QFileInfo(f).fileName();
        }
        saved.sort();
        tagged.sort();
        QCOMPARE(saved, tagged);
        const QString list = results->LastHashList();
        QCOMPARE(QFileInfo(list).path(), root);
        const QByteArray html = AgTest::ReadAll(list);
        for (const QString& name : tagged) {
            const auto md5 = AgTest::Run(QStringLiteral("md5sum"), {root + QLatin1Char('/') + name});
            QVERIFY2(html.contains(md5.out.left(32).toUpper()), qPrintable(name));
        }
    }

    // "Export File List" of the data-recovery product: every live file of
    // the scanned disk is in the list, which nothing but the export wrote.
    void fileListExport()
    {
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
        AG_REQUIRE_TOOL(QStringLiteral("node"));
        const QHash<QString, QByteArray> kit = KitFiles(Fixture(QStringLiteral("e2e/fat32-disk.img")));
        QVERIFY(kit.size() > 3);
        ScanFat32Disk();
        ScanResultPageWdgt* results = ResultPage();
        QVERIFY(results->m_pExportListAction->isVisible());
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("files.htm"));
        results->SetFileListChooser([&out] { return out; });
        results->m_pExportListAction->trigger();
        results->SetFileListChooser({});
        const QString reader = dir.filePath(QStringLiteral("names.js"));
        QVERIFY(AgTest::WriteAll(reader, "const h = require('fs').readFileSync(process.argv[2], 'utf8');"
                                         "const s = h.indexOf('var i = 0;'); const e = h.indexOf('</script>', s);"
                                         "const dirs = []; let i = 0; eval(h.slice(s + 10, e));"
                                         "for (const d of dirs) for (const f of d.slice(1, -1))"
                                         "  if (typeof f === 'string') console.log(f.split('*')[0]);"));
        const auto js = AgTest::Run(QStringLiteral("node"), {reader, out});
        QVERIFY2(js.exitCode == 0, js.err.constData());
        const QStringList names = QString::fromUtf8(js.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (auto it = kit.constBegin(); it != kit.constEnd(); ++it) {
            if (it.value() == AgTest::Sha256(QByteArray()))
                continue; // the FAT reader lists no empty file
            // Names as the list's filter writes them.
            const QString name = forensic::FilterFileNameChars(QFileInfo(it.key()).fileName());
            QVERIFY2(names.contains(name), qPrintable(name));
        }
    }

    // "Generate Hash" over marked files of the scanned FAT32 disk: the two
    // hash columns carry md5sum's and sha256sum's values of each file, the
    // marks are cleared, the count of stored digests follows the runs (0
    // before, though the save of the tag-list test above hashed files of the
    // same disk with the same ids; 2 after one file, 3 after three) and the
    // source is unchanged.
    void generateHashOfMarkedFiles()
    {
        AG_REQUIRE_TOOL(QStringLiteral("tsk_recover"));
        AG_REQUIRE_TOOL(QStringLiteral("md5sum"));
        AG_REQUIRE_TOOL(QStringLiteral("sha256sum"));
        const QString image = Fixture(QStringLiteral("e2e/fat32-disk.img"));
        const QByteArray imageBefore = AgTest::Sha256OfFile(image);
        QTemporaryDir kit;
        QCOMPARE(AgTest::Run(QStringLiteral("tsk_recover"),
                             {QStringLiteral("-a"), QStringLiteral("-o"), QStringLiteral("2048"), image, kit.path()})
                     .exitCode,
                 0);
        gApp.bHashDuringScanning = 0;
        gApp.bIgnoreSystemFilesHash = 0;
        gApp.lstHashAlgorithms = {2, 5};
        ScanFat32Disk();
        ScanResultPageWdgt* results = ResultPage();
        QVERIFY(results->m_pGenerateHashAction->isVisible());
        QCOMPARE(results->pRightTree->columnCount(), 18);
        QCOMPARE(results->GetHashCountIfExist(), 0);
        QTreeWidgetItem* top = results->pFolderTree->topLevelItem(0);
        QVERIFY(top);
        // The folder-tree item of DOCS, below the root.
        results->ShowRightTreeWidgetItems(top);
        QTreeWidgetItem* docs = nullptr;
        for (int i = 0; i < results->pRightTree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = results->pRightTree->topLevelItem(i);
            if (row->text(0) == QLatin1String("DOCS"))
                docs = results->FolderTreeItem(row->text(DetailsRows::kColId).toUInt(),
                                               uint8_t(row->text(DetailsRows::kColFileSystem).toUInt()));
        }
        QVERIFY(docs);
        // Three files in two folders: (folder item, name, path the kit saved).
        struct Marked {
            QTreeWidgetItem* folder;
            QString name;
            QString kitPath;
        };
        const QVector<Marked> files{{top, QStringLiteral("HELLO.TXT"), kit.filePath(QStringLiteral("HELLO.TXT"))},
                                    {top, QStringLiteral("SPACER.BIN"), kit.filePath(QStringLiteral("SPACER.BIN"))},
                                    {docs, QStringLiteral("fragmented file.bin"),
                                     kit.filePath(QStringLiteral("DOCS/fragmented file.bin"))}};
        for (const Marked& f : files)
            QVERIFY2(QFileInfo(f.kitPath).size() > 0, qPrintable(f.kitPath));
        const auto rowOf = [results](QTreeWidgetItem* folder, const QString& name) -> QTreeWidgetItem* {
            results->ShowRightTreeWidgetItems(folder);
            for (int i = 0; i < results->pRightTree->topLevelItemCount(); ++i)
                if (results->pRightTree->topLevelItem(i)->text(0) == name)
                    return results->pRightTree->topLevelItem(i);
            return nullptr;
        };

        // Each run: marks only on the given files, Proceed, the thread's end
        // and its closing message.
        const auto runOver = [&](const QVector<Marked>& marked, QStringList* shown) {
            shown->clear();
            results->SetAllChecks(kCheckUnchecked);
            results->RefreshCheckNumbers();
            for (const Marked& f : marked) {
                QTreeWidgetItem* row = rowOf(f.folder, f.name);
                QVERIFY2(row, qPrintable(f.name));
                row->setCheckState(0, Qt::Checked);
                results->CheckedRightTreeWidgetItem(row, 0);
            }
            QCOMPARE(results->nMarkedFileCount[0], uint32_t(marked.size()));
            results->SetHashConfirmRunner([](ExtendedMessageDlg* box) {
                box->ProceedButton->click();
                return box->result();
            });
            QSignalSpy finished(results->SavingThread(), &QSavingFilesThread::HashProcessFinish);
            m_modalCloser.stop();
            QTimer answering;
            connect(&answering, &QTimer::timeout, this, [shown] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && !qobject_cast<QSavingProgress*>(modal)) {
                    *shown << e2etest::BoxTexts(modal);
                    modal->close();
                }
            });
            answering.start(20);
            results->m_pGenerateHashAction->trigger();
            QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, kScanLimitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!results->SavingThread()->isRunning(), kScanLimitMs);
            const auto told = [shown] {
                for (const QString& t : *shown)
                    if (t.contains(QStringLiteral("Hash of selected files created successfully.")))
                        return true;
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(told(), kScanLimitMs);
            // The run was followed in the hash form of the progress dialog,
            // closed at its end.
            const QSavingProgress* progress = results->findChild<QSavingProgress*>();
            QVERIFY(progress && progress->HashMode() && !progress->isVisible());
            answering.stop();
            m_modalCloser.start(50);
            results->SetHashConfirmRunner({});
            QVERIFY(!finished.at(0).at(0).toBool());
        };
        QStringList shown;
        runOver(files.mid(0, 1), &shown);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(results->GetHashCountIfExist(), 2);
        runOver(files.mid(1), &shown);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(results->GetHashCountIfExist(), 3);

        // The header carries the two columns; the marks are gone, in the
        // views and in the records.
        QCOMPARE(results->pRightTree->columnCount(), 20);
        QCOMPARE(results->pRightTree->headerItem()->text(18), QStringLiteral("    MD5"));
        QCOMPARE(results->pRightTree->headerItem()->text(19), QStringLiteral("    SHA256"));
        for (uint32_t count : results->nMarkedFileCount)
            QCOMPARE(count, 0u);
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            QCOMPARE(r->bCheckClassic, kCheckUnchecked);

        // Each folder shown again: the files' cells are the tools' values.
        for (const Marked& f : files) {
            const QTreeWidgetItem* row = rowOf(f.folder, f.name);
            QVERIFY2(row, qPrintable(f.name));
            const auto md5 = AgTest::Run(QStringLiteral("md5sum"), {f.kitPath});
            const auto sha = AgTest::Run(QStringLiteral("sha256sum"), {f.kitPath});
            QCOMPARE(row->text(18), QString::fromLatin1(md5.out.left(32).toUpper()));
            QCOMPARE(row->text(19), QString::fromLatin1(sha.out.left(64).toUpper()));
            QCOMPARE(row->checkState(0), Qt::Unchecked);
        }
        // A file not marked was not hashed.
        const QTreeWidgetItem* unmarked = rowOf(docs, QStringLiteral("Ünïcödé naïve 日本.txt"));
        QVERIFY(unmarked);
        QCOMPARE(unmarked->text(18), QStringLiteral("    --"));
        QCOMPARE(AgTest::Sha256OfFile(image), imageBefore);
    }

    void destinationOnTheSourceIsRefused()
    {
        ScanFat32Disk();
        QTemporaryDir dest;
        const platform::DeviceId destDisk = platform::WholeDiskOf(platform::DeviceOfPath(dest.path()));
        auto& registry = platform::DeviceRegistry::Instance();
        registry.ClearImageMapping();
        registry.Refresh();
        int diskNumber = -1;
        for (const platform::BlockDevice& d : registry.Disks())
            if (platform::DeviceOfBlockNode(d.devicePath) == destDisk)
                diskNumber = d.diskNumber;
        DriveNode* scanned = gApp.pSelectedDrive;
        if (diskNumber < 0 || diskNumber > 127) {
            registry.MapImageFiles({Fixture(QStringLiteral("e2e/fat32-disk.img"))});
            QSKIP("the temporary folder lies on no block device of this machine");
        }
        DiskRecord* record = NewDiskRecord();
        record->driveNumber = uint8_t(128 + diskNumber);
        record->sectorCount = 1u << 20;
        DriveNode* machineDisk = NewDriveNode(DriveNodeKind::FixedDisk, 900, record);
        gApp.pSelectedDrive = machineDisk;
        // The scanned source and the image mapping come back however the test ends.
        auto restore = qScopeGuard([&] {
            gApp.pSelectedDrive = scanned;
            registry.MapImageFiles({Fixture(QStringLiteral("e2e/fat32-disk.img"))});
            machineDisk->next = nullptr;
            FreeDriveNodes(machineDisk);
        });

        SaveAnswers a;
        a.dest = dest.path();
        a.exists = [](QFileExistDlg* d) { return d->SkipBtn; };
        a.abort = [](QAbortSaving* d) { return d->AbortNowBtn; };
        QSignalSpy started(ResultPage()->SavingThread(), &QSavingFilesThread::ProcessStart);
        QSignalSpy finished(ResultPage()->SavingThread(), &QSavingFilesThread::ProcessFinish);
        bool ran = false;
        RecoverThroughWindow(&a, &finished, &ran,
                             QStringLiteral("You can't save on the partition from which you are recovering data"));
        QVERIFY(!ran);
        QCOMPARE(started.count(), 0);
        QCOMPARE(QDir(dest.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        // Nothing was unmarked: the selection is there for another folder.
        QCOMPARE(ResultPage()->pFolderTree->topLevelItem(0)->checkState(0), Qt::Checked);
    }
    // ==== end of recover flow through the window ====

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

} // namespace tst_e2e_scans

QTEST_MAIN(tst_e2e_scans::TestE2eScans)
#include "tst_e2e_scans.moc"
