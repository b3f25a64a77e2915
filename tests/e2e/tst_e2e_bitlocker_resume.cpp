// A saved scan of a BitLocker volume resumed on the Resume Recovery page of
// the real main window, offscreen: the page asks for the key once the
// source is found; with the right password the load unlocks the volume
// again, the result page holds the saved scan's files (as The Sleuth Kit
// lists the plain volume) and reads of the source are decrypted; a wrong
// password loads nothing and leaves no key behind; Cancel starts nothing.
// The saved scan is written by the probe, which scans the encrypted disk
// with the password as the program does.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/scanthreads/ScanInfoChecks.h"
#include "recovery/scanthreads/ThreadForSavingScanInfo.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/home/ResumeRecoveryWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/QThreadLoad.h"
#include "tests/e2e/E2eWindow.h"
#include "tests/disk_crypto/BitLockerTestWriter.h"
#include "tests/support/LiveFileCounts.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>
#include "tests/support/ProgramResources.h"

namespace tst_e2e_bitlocker_resume {

namespace {

constexpr int kLoadLimitMs = 120000; // sanitizers on two busy cores
const char* const kPassword = "resume-pass 9";

QString PlainVolume()
{
    return AgTest::FixtureDir() + QStringLiteral("/fat/fat32.img");
}

} // namespace

class TestE2eBitLockerResume : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    int m_keyDialogs = 0;
    QStringList m_boxTexts;

    QString Disk() const { return m_dir.filePath(QStringLiteral("fat32-bitlocker-disk.img")); }
    QString SavedScan() const { return m_dir.filePath(QStringLiteral("bitlocker-scan.DAT")); }

    ResumeRecoveryWdgt* ResumePage() const { return e2etest::PageOf<ResumeRecoveryWdgt>(m_window, 4); }
    ScanResultPageWdgt* ResultPage() const { return e2etest::PageOf<ScanResultPageWdgt>(m_window, 9); }

    // Answers the key dialog with a password, or Cancel.
    void AnswerKeyDialog(const QString& password, bool cancel)
    {
        AgTest::AnswerModals([this, password, cancel](QWidget* modal) {
            auto* dialog = qobject_cast<BitlockerDlg*>(modal);
            QVERIFY(dialog);
            ++m_keyDialogs;
            dialog->PasswordLineEdit->setText(password);
            (cancel ? dialog->CancelButton : dialog->OkButton)->click();
        });
    }

    // The saved scan added to the page and resumed; waits until the page has
    // handed it on (or kept it pending).
    void Resume()
    {
        ResumeRecoveryWdgt* page = ResumePage();
        QVERIFY(page);
        page->ConnectedDrivesRefresh()->nStartDelayMs = 0;
        const QString path = SavedScan();
        page->SetFileChooser([path] { return path; });
        page->LoadSavedScanList();
        if (!page->IsPathListed(path))
            page->OnAdd();
        QCOMPARE(page->SelectedPath(), path);
        page->OnContinue();
        QVERIFY(page->ResumePending());
        QTRY_VERIFY_WITH_TIMEOUT(m_keyDialogs == 1 && !page->ConnectedDrivesRefresh()->isRunning(), kLoadLimitMs);
        AgTest::ClearModalAnswers();
        // The boxes of the load's end are kept and closed.
        for (int i = 0; i < 2; ++i)
            AgTest::AnswerModals([this](QWidget* modal) {
                m_boxTexts << e2etest::BoxTexts(modal);
                modal->close();
            });
    }

private slots:
    void initTestCase()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        QVERIFY(m_dir.isValid());
        QFile plain(PlainVolume());
        QVERIFY2(plain.open(QIODevice::ReadOnly), qPrintable(PlainVolume()));
        QVERIFY(BitLockerTestWriter::WriteDisk(
            Disk(), BitLockerTestWriter::EncryptVolume(plain.readAll(), QString::fromLatin1(kPassword))));
        // The scan saved as the program saves the scan of an unlocked volume.
        const AgTest::ProcessResult saved =
            AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), Disk(), QStringLiteral("--password=") + QLatin1String(kPassword),
                                              QStringLiteral("--save-scan=") + SavedScan()});
        QVERIFY2(saved.exitCode == 0, saved.err.constData());
        QVERIFY(scaninfo::ReadBitLockerFlag(SavedScan()));
        QVERIFY(!scaninfo::ReadClearKeyFlag(SavedScan()));

        RegisterBitLockerReader();
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 2;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        gApp.strHeaderFilePath = AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg");
        platform::DeviceRegistry::Instance().MapImageFiles({Disk()});
        m_window = e2etest::StartMainWindow();
        QVERIFY(ResumePage());
    }

    void cleanupTestCase()
    {
        AgTest::ClearModalAnswers();
        m_window.reset();
        gApp.pSelectedDrive = nullptr;
        gApp.FreeDriveLists();
        FreeFoundList();
        gApp.bBitLockerMode = 0;
        platform::DeviceRegistry::Instance().ClearImageMapping();
    }

    void init()
    {
        AgTest::ClearModalAnswers();
        m_keyDialogs = 0;
        m_boxTexts.clear();
    }

    // Cancel: nothing is loaded and the resume stays pending.
    void cancelStartsNothing()
    {
        AnswerKeyDialog(QString::fromLatin1(kPassword), true);
        Resume();
        QVERIFY(ResumePage()->ResumePending());
        QVERIFY(!ResultPage() || !ResultPage()->isVisible());
    }

    // A wrong password: the load refuses the saved scan and keeps no key.
    void wrongPasswordLoadsNothing()
    {
        AnswerKeyDialog(QStringLiteral("not the password"), false);
        Resume();
        ScanResultPageWdgt* results = ResultPage();
        QVERIFY(results && results->isVisible());
        ThreadForSavingScanInfo* thread = results->ScanInfoThread();
        QTRY_VERIFY_WITH_TIMEOUT(thread->ScanInfoLoadFailed() || thread->ScanInfoLoaded(), kLoadLimitMs);
        QVERIFY(thread->wait(kLoadLimitMs));
        QVERIFY(thread->ScanInfoLoadFailed());
        QVERIFY(!thread->HoldsKey());
        QCOMPARE(FoundRecordCount(), uint32_t(0));
        QTRY_VERIFY_WITH_TIMEOUT(m_boxTexts.join(QLatin1Char(' ')).contains(QStringLiteral("No data found")), kLoadLimitMs);
    }

    // The right password: the saved files are back, the selected source is
    // the unlocked volume and its sectors read decrypted.
    void rightPasswordLoadsTheScan()
    {
        const int expected = AgTest::FlsLiveFiles(PlainVolume(), false, 0);
        QVERIFY(expected > 0);
        AnswerKeyDialog(QString::fromLatin1(kPassword), false);
        Resume();
        ScanResultPageWdgt* results = ResultPage();
        QVERIFY(results && results->isVisible());
        ThreadForSavingScanInfo* thread = results->ScanInfoThread();
        QTRY_VERIFY_WITH_TIMEOUT(thread->ScanInfoLoadFailed() || thread->ScanInfoLoaded(), kLoadLimitMs);
        QVERIFY(thread->wait(kLoadLimitMs));
        QVERIFY(thread->ScanInfoLoaded());
        QVERIFY(!thread->HoldsKey());
        QCOMPARE(AgTest::FoundLiveFiles(), expected);

        DriveNode* node = gApp.pSelectedDrive;
        QVERIFY(node && node->record && !IsDiskKind(node->kind));
        const VolumeRecord* v = VolumeOf(node);
        QCOMPARE(v->bitLockerFlag, uint8_t(1));
        QCOMPARE(v->family, uint8_t(VolumeFamily::Fat));
        QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), QStringLiteral("FAT32"));
        const BitLockerContext stored = StoredBitLockerContext(v);
        QVERIFY(stored.fvek && stored.metadata);
        QCOMPARE(gApp.bBitLockerMode, uint8_t(1));

        // The volume's first sectors, read as every reader reads the selected
        // source, are the plain volume's.
        QFile plain(PlainVolume());
        QVERIFY(plain.open(QIODevice::ReadOnly));
        const QByteArray expectedHead = plain.read(64 * 1024);
        std::vector<uint8_t> head(64 * 1024, 0);
        std::unique_ptr<ByteSource> bytes = OpenDriveByteSource(node);
        QVERIFY(bytes);
        QVERIFY(bytes->ReadExact(0, head.data(), head.size()));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(head.data()), int(head.size())), expectedHead);
    }
};

} // namespace tst_e2e_bitlocker_resume

QTEST_MAIN(tst_e2e_bitlocker_resume::TestE2eBitLockerResume)
#include "tst_e2e_bitlocker_resume.moc"
