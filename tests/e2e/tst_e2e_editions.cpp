// A save through the real main window, offscreen, in each product: the FAT32
// disk fixture is scanned, everything found is marked and recovered from the
// action bar. The photo product has no forensic settings: it asks for no
// evidence details and writes no HTML hash list, also when the stores hold
// the forensic defaults from an earlier run. The data-recovery product makes
// its Forensic Settings page with the window, whose defaults ask for both.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/evidence/EvidenceOnSavingDlg.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/recover/QSavingProgress.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/e2e/E2eWindow.h"
#include "tests/support/ProgramResources.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace tst_e2e_editions {

namespace {

constexpr int kLimitMs = 120000; // sanitizers on two busy cores

// The product key each product's start-up names.
QString ProductKeyOf(uint8_t code)
{
    return code == kProductDataRecovery
               ? QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\"
                                "Veltran Data Recovery for Windows")
               : QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Zudev Ororudod\\"
                                "Veltran Zudev Ororudod for Windows");
}

} // namespace

class TestE2eEditions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        gApp.bRemovablePromptAnswered = 1;
        gApp.bDataTypeChoice = {1, 0, 0, 0, 0, 0};
        gApp.strHeaderFilePath = AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg");
        QVERIFY2(QFile::exists(gApp.strHeaderFilePath), qPrintable(gApp.strHeaderFilePath));
        gApp.strReportTemplatePaths = {AgTest::BinDir() + QStringLiteral("/HeaderStartHTM"),
                                       AgTest::BinDir() + QStringLiteral("/HeaderEndHTM"),
                                       AgTest::BinDir() + QStringLiteral("/HashHeaderStartHTM"),
                                       AgTest::BinDir() + QStringLiteral("/HashHeaderEndHTM")};
    }
    void cleanupTestCase()
    {
        gApp.pSelectedDrive = nullptr;
        gApp.FreeDriveLists();
        FreeFoundList();
        platform::DeviceRegistry::Instance().ClearImageMapping();
    }

    void forensicQuestionAndListByProduct_data()
    {
        QTest::addColumn<int>("product");
        // The forensic defaults already in the stores, as an earlier run of
        // a build that made the settings page in every product left them.
        QTest::addColumn<bool>("storesFromEarlierRun");
        QTest::addColumn<bool>("forensic");
        QTest::newRow("photo product") << int(kProductZudevOrorudod) << false << false;
        QTest::newRow("photo product, stores of an earlier run") << int(kProductZudevOrorudod) << true << false;
        QTest::newRow("data-recovery product") << int(kProductDataRecovery) << false << true;
    }
    void forensicQuestionAndListByProduct()
    {
        QFETCH(int, product);
        QFETCH(bool, storesFromEarlierRun);
        QFETCH(bool, forensic);
        gApp.nProductCode = uint8_t(product);
        gApp.strProductKey = ProductKeyOf(gApp.nProductCode);
        gApp.bHashDuringSaving = 0;
        gApp.lstHashAlgorithms.clear();
        gApp.lstCaseDetails.clear();
        {
            const auto user = OpenGeneralStore(SettingsStore::User);
            const auto store = OpenGeneralStore(SettingsStore::Product);
            user->clear();
            store->clear();
            if (storesFromEarlierRun) {
                store->setValue(QStringLiteral("EvidenceOnSaving"), true);
                user->setValue(QStringLiteral("HashDuringSaving"), true);
                user->setValue(QStringLiteral("SaveHashInHTML"), true);
                user->setValue(QStringLiteral("SaveHashInHTMLLocValue"), QStringLiteral("1"));
            }
            user->sync();
            store->sync();
        }
        std::unique_ptr<MainWindow> window = e2etest::StartMainWindow();
        auto cleanup = qScopeGuard([&window] {
            AgTest::ClearModalAnswers();
            window.reset();
            FreeFoundList();
            gApp.lstCaseDetails.clear();
            gApp.bHashDuringSaving = 0;
        });

        // The FAT32 disk as the machine's one disk, its volume scanned.
        platform::DeviceRegistry::Instance().MapImageFiles(
            {AgTest::FixtureDir() + QStringLiteral("/e2e/fat32-disk.img")});
        DeviceLoadOptions options;
        options.smart = false;
        InstallDeviceLists(BuildDeviceLists(options));
        QVERIFY(window->Navigate("SelectRecoverFromPage"));
        window->FinishTransitions();
        gApp.bPageSwitching = 0;
        RecoverFromWdgt* from = e2etest::PageOf<RecoverFromWdgt>(window, 2);
        QVERIFY(from);
        from->RefreshPage();
        QPushButton* tile = nullptr;
        for (CustomVolumeButton* t : from->VolumeTiles()) {
            const uint32_t number = t->GetDriveId().toUInt();
            for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
                if (n->nodeNumber == number && IsVolumeSource(n->kind) && n->record
                    && VolumeOf(n)->rawVolumeMarker != 16)
                    tile = t;
        }
        QVERIFY(tile);
        gApp.bDeepScan = 0;
        from->Switch()->setValue(0);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(from->StartScan());
        ScanResultPageWdgt* results = e2etest::PageOf<ScanResultPageWdgt>(window, 9);
        QVERIFY(results && results->isVisible());
        ScanWorker* scan = results->ScanThread(ScanWorkerKind::Fat);
        QTRY_VERIFY_WITH_TIMEOUT(!gApp.bScanThreadRunning.load() && !scan->JobActive(), kLimitMs);
        QTRY_COMPARE_WITH_TIMEOUT(results->RecordsShown(), FoundRecordCount(), kLimitMs);
        // Whatever the end of the scan shows is closed; the results stay.
        QTRY_VERIFY_WITH_TIMEOUT(results->m_pStatusTextLabel->text().startsWith(QStringLiteral("Marked ")), kLimitMs);

        // Recover from the action bar: the destination dialog answered with
        // a new folder, the evidence question (when it comes) with every field.
        int evidenceAsked = 0;
        results->SetEvidenceRunner([&evidenceAsked](EvidenceOnSavingDlg* d) {
            ++evidenceAsked;
            for (QLineEdit* e : {d->CaseNumberLineEdit, d->EvidenceNumberLineEdit, d->ExaminerNameLineEdit, d->UDLineEdit})
                e->setText(QStringLiteral("E2E"));
            d->NotesLineEdit->setPlainText(QStringLiteral("editions"));
            d->SaveContinueButton->click();
            return d->result();
        });
        QTemporaryDir dest;
        // The end of the save as the page takes it (the closing message, the
        // hash list): queued after the page's own slot, so counted once that
        // slot has run.
        int ended = 0;
        connect(results->SavingThread(), &QSavingFilesThread::ProcessFinish, this, [&ended] { ++ended; },
                Qt::QueuedConnection);
        QTimer answering;
        connect(&answering, &QTimer::timeout, this, [&dest] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QSavingMainWindow*>(modal)) {
                dialog->DestinationLineEdit->setText(dest.path());
                dialog->StartRecoveryButton->setEnabled(true);
                dialog->StartRecoveryButton->click();
            } else if (modal && !qobject_cast<QSavingProgress*>(modal)) {
                modal->close();
            }
        });
        answering.start(20);
        window->RecoverFromResultPage();
        QTRY_VERIFY_WITH_TIMEOUT(ended == 1, kLimitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!results->SavingThread()->isRunning(), kLimitMs);
        answering.stop();
        results->SetEvidenceRunner({});

        int saved = 0;
        QStringList lists;
        for (QDirIterator it(dest.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString f = it.next();
            if (f.endsWith(QLatin1String(".htm")))
                lists << f;
            else
                ++saved;
        }
        QVERIFY2(saved > 0, qPrintable(QString::number(saved)));
        QCOMPARE(evidenceAsked, forensic ? 1 : 0);
        QCOMPARE(gApp.lstCaseDetails.isEmpty(), !forensic);
        QCOMPARE(lists.size(), forensic ? 1 : 0);
        QCOMPARE(results->LastHashList().isEmpty(), !forensic);
        if (forensic) {
            QCOMPARE(QFileInfo(lists.first()).path(), dest.path() + QStringLiteral("/#Root"));
            QVERIFY(QFileInfo(lists.first()).fileName().startsWith(QLatin1String("Veltran-")));
        }
    }
};

} // namespace tst_e2e_editions

QTEST_MAIN(tst_e2e_editions::TestE2eEditions)
#include "tst_e2e_editions.moc"
