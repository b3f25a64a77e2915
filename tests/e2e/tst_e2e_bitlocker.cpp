// A BitLocker volume chosen on the Recover From page of the real main
// window, offscreen: the key dialog opens, the right password unlocks and
// the scan runs on the decrypted volume (its files are the plain volume's,
// as The Sleuth Kit lists them); a wrong password shows the failure and
// starts nothing; Cancel ends silently. The encrypted disk is the FAT32
// reader fixture written into a BitLocker volume by the test-side writer.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/e2e/E2eWindow.h"
#include "tests/disk_crypto/BitLockerTestWriter.h"
#include "tests/support/LiveFileCounts.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_e2e_bitlocker {

namespace {

constexpr int kScanLimitMs = 120000; // sanitizers on two busy cores
const char* const kPassword = "Ümlaut-pass 42";

QString PlainVolume()
{
    return AgTest::FixtureDir() + QStringLiteral("/fat/fat32.img");
}

// Written for each run into the test's own temporary folder.
QTemporaryDir* g_diskDir = nullptr;
QString EncryptedDisk()
{
    return g_diskDir->filePath(QStringLiteral("fat32-bitlocker-disk.img"));
}

} // namespace

class TestE2eBitLocker : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_diskDir;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_boxTexts;
    int m_keyDialogs = 0;

    RecoverFromWdgt* RecoverFrom() const { return e2etest::PageOf<RecoverFromWdgt>(m_window, 2); }
    ScanResultPageWdgt* ResultPage() const { return e2etest::PageOf<ScanResultPageWdgt>(m_window, 9); }

    // The encrypted disk as the machine's one disk; the tile of its volume.
    QPushButton* ShowVolumeTile(const QString& disk = EncryptedDisk())
    {
        platform::DeviceRegistry::Instance().MapImageFiles({disk});
        DeviceLoadOptions options;
        options.smart = false;
        InstallDeviceLists(BuildDeviceLists(options));
        if (!m_window->Navigate("SelectRecoverFromPage"))
            return nullptr;
        m_window->FinishTransitions();
        gApp.bPageSwitching = 0;
        RecoverFrom()->RefreshPage();
        for (CustomVolumeButton* t : RecoverFrom()->VolumeTiles()) {
            const uint32_t number = t->GetDriveId().toUInt();
            for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
                if (n->nodeNumber == number && n->record && !IsDiskKind(n->kind) && VolumeOf(n)->bitLockerFlag == 1)
                    return t;
        }
        return nullptr;
    }

    // A public test volume as the one partition of a disk (sparse).
    QString PublicVolumeDisk(const QString& name)
    {
        QFile in(AgTest::FixtureDir() + QStringLiteral("/bitlk/") + name + QStringLiteral(".img"));
        if (!in.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray zero(65536, '\0');
        QByteArray mbr(512, '\0');
        const qint64 sectors = in.size() / 512;
        mbr[446 + 4] = 0x07;
        BitLockerTestWriter::Put32(mbr, 446 + 8, 2048);
        BitLockerTestWriter::Put32(mbr, 446 + 12, uint32_t(sectors));
        mbr[510] = char(0x55);
        mbr[511] = char(0xAA);
        const QString path = g_diskDir->filePath(name + QStringLiteral("-disk.img"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(mbr) != 512)
            return QString();
        for (qint64 pos = 0; pos < in.size(); pos += 65536) {
            const QByteArray chunk = in.read(65536);
            if (chunk != zero.left(chunk.size()) && (!out.seek(2048 * 512 + pos) || out.write(chunk) != chunk.size()))
                return QString();
        }
        out.resize((2048 + sectors + 2048) * 512);
        return path;
    }

    // Answers the key dialog: the password typed, or Cancel; then keeps the
    // texts of the box that follows and closes it.
    void AnswerKeyDialog(const QString& password, bool cancel)
    {
        AgTest::AnswerModals([this, password, cancel](QWidget* modal) {
            auto* dialog = qobject_cast<BitlockerDlg*>(modal);
            QVERIFY(dialog);
            ++m_keyDialogs;
            QVERIFY(dialog->PasswordRadioButton->isChecked());
            dialog->PasswordLineEdit->setText(password);
            (cancel ? dialog->CancelButton : dialog->OkButton)->click();
        });
        AgTest::AnswerModals([this](QWidget* modal) {
            m_boxTexts << e2etest::BoxTexts(modal);
            modal->close();
        });
    }

    DriveNode* Selected() const { return gApp.pSelectedDrive; }

private slots:
    void initTestCase()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        QVERIFY2(QFile::exists(PlainVolume()), qPrintable(PlainVolume()));
        m_diskDir = std::make_unique<QTemporaryDir>();
        g_diskDir = m_diskDir.get();
        QFile plain(PlainVolume());
        QVERIFY(plain.open(QIODevice::ReadOnly));
        QVERIFY(BitLockerTestWriter::WriteDisk(
            EncryptedDisk(), BitLockerTestWriter::EncryptVolume(plain.readAll(), QString::fromUtf8(kPassword))));
        RegisterBitLockerReader();
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        gApp.bRemovablePromptAnswered = 1;
        gApp.bDataTypeChoice = {1, 0, 0, 0, 0, 0};
        gApp.strHeaderFilePath = AgTest::BinDir() + QStringLiteral("/HeaderFile64.cfg");
        QVERIFY2(QFile::exists(gApp.strHeaderFilePath), qPrintable(gApp.strHeaderFilePath));
        m_window = e2etest::StartMainWindow();
        QVERIFY(RecoverFrom());
    }

    void cleanupTestCase()
    {
        AgTest::ClearModalAnswers();
        m_window.reset();
        gApp.pSelectedDrive = nullptr;
        gApp.FreeDriveLists();
        FreeFoundList();
        platform::DeviceRegistry::Instance().ClearImageMapping();
    }

    void init()
    {
        m_boxTexts.clear();
        m_keyDialogs = 0;
        gApp.bRemovablePromptAnswered = 1;
    }

    // A wrong password: the failure box, no scan, nothing left unlocked.
    // Cancel: no box at all. Either way the page stays.
    void refusedKeysStartNothing_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("failureShown");
        QTest::newRow("wrong password") << "wrong password" << false << true;
        QTest::newRow("the password with another case") << QString::fromUtf8(kPassword).toLower() << false << true;
        QTest::newRow("recovery-key shape, wrong") << "000011-000022-000033-000044-000055-000066-000077-000088"
                                                   << false << true;
        QTest::newRow("cancel") << QString::fromUtf8(kPassword) << true << false;
        QTest::newRow("OK with an empty field") << QString() << false << false;
    }
    void refusedKeysStartNothing()
    {
        QFETCH(QString, password);
        QFETCH(bool, cancel);
        QFETCH(bool, failureShown);
        QPushButton* tile = ShowVolumeTile();
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(Selected());
        AnswerKeyDialog(password, cancel);
        QVERIFY(!RecoverFrom()->StartScan());
        AgTest::ClearModalAnswers();
        QCOMPARE(m_keyDialogs, 1);
        QCOMPARE(m_boxTexts.join(' ').contains(QStringLiteral("Failed to scan encrypted drive.")), failureShown);
        QVERIFY(!ResultPage() || !ResultPage()->isVisible());
        QCOMPARE(gApp.bBitLockerMode, uint8_t(0));
        const BitLockerContext stored = StoredBitLockerContext(VolumeOf(Selected()));
        QVERIFY(!stored.fvek && !stored.tweakKey && !stored.metadata);
    }

    // The check's other ways to a key, on public test volumes: a startup-key
    // file, a recovery password typed into the one field, and a clear key
    // that needs no dialog at all. The decrypted boot sector names NTFS.
    void publicVolumesUnlockThroughTheCheck_data()
    {
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("bek");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("startup key") << "bitlk-aes-xts-128-startup-key" << "4381F759-C4F8-4DE0-BB61-FC33A831BDA5.BEK"
                                     << "" << 1;
        QTest::newRow("recovery password") << "bitlk-aes-cbc-128"
                                           << "" << "042647-302313-590458-071500-554323-116567-412181-516978" << 1;
        QTest::newRow("clear key") << "bitlk-aes-xts-128-clearkey-only" << "" << "" << 0;
    }
    void publicVolumesUnlockThroughTheCheck()
    {
        QFETCH(QString, volume);
        QFETCH(QString, bek);
        QFETCH(QString, text);
        QFETCH(int, dialogs);
        const QString disk = PublicVolumeDisk(volume);
        QVERIFY2(!disk.isEmpty(), qPrintable(volume));
        QPushButton* tile = ShowVolumeTile(disk);
        QVERIFY(tile);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(Selected());
        const QString bekPath = bek.isEmpty() ? QString() : AgTest::FixtureDir() + QStringLiteral("/bitlk/") + bek;
        AgTest::AnswerModals([this, bekPath, text](QWidget* modal) {
            auto* dialog = qobject_cast<BitlockerDlg*>(modal);
            QVERIFY(dialog);
            ++m_keyDialogs;
            if (!bekPath.isEmpty()) {
                dialog->StartupKeyRadioButton->click();
                dialog->SetFileChooser([bekPath] { return bekPath; });
                dialog->BrowseStartUpKeyButton->click();
            } else {
                dialog->PasswordLineEdit->setText(text);
            }
            dialog->OkButton->click();
        });
        const bool unlocked = RecoverFrom()->ValidateBitLockerVolume(RecoverFrom());
        AgTest::ClearModalAnswers();
        QVERIFY(unlocked);
        QCOMPARE(m_keyDialogs, dialogs);
        const VolumeRecord* v = VolumeOf(Selected());
        QCOMPARE(v->family, uint8_t(VolumeFamily::Ntfs));
        QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), QStringLiteral("NTFS"));
        const BitLockerContext stored = StoredBitLockerContext(v);
        QVERIFY(stored.fvek && stored.metadata && !stored.startupKeyDataset);
        QCOMPARE(bool(stored.clearKeyPresent), dialogs == 0);
        QCOMPARE(gApp.bBitLockerMode, uint8_t(1));
        gApp.bBitLockerMode = 0;
    }

    // The right password: the scan runs on the decrypted volume and finds
    // the plain volume's files.
    void rightPasswordScansTheDecryptedVolume()
    {
        const int expected = AgTest::FlsLiveFiles(PlainVolume(), false, 0);
        QVERIFY(expected > 0);
        QPushButton* tile = ShowVolumeTile();
        QVERIFY(tile);
        gApp.bDeepScan = 0;
        RecoverFrom()->Switch()->setValue(0);
        QTest::mouseClick(tile, Qt::LeftButton);
        QVERIFY(Selected());
        AnswerKeyDialog(QString::fromUtf8(kPassword), false);
        QVERIFY(RecoverFrom()->StartScan());
        AgTest::ClearModalAnswers();
        QCOMPARE(m_keyDialogs, 1);
        QVERIFY(m_boxTexts.isEmpty());
        const VolumeRecord* v = VolumeOf(Selected());
        QCOMPARE(v->family, uint8_t(VolumeFamily::Fat));
        QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), QStringLiteral("FAT32"));
        QCOMPARE(gApp.bBitLockerMode, uint8_t(1));
        ScanResultPageWdgt* results = ResultPage();
        QVERIFY(results && results->isVisible());
        ScanWorker* thread = results->ScanThread(ScanWorkerKind::Fat);
        QVERIFY(thread);
        QTRY_VERIFY_WITH_TIMEOUT(!gApp.bScanThreadRunning.load() && !thread->JobActive(), kScanLimitMs);
        QTRY_COMPARE_WITH_TIMEOUT(results->RecordsShown(), FoundRecordCount(), kScanLimitMs);
        QCOMPARE(AgTest::FoundLiveFiles(), expected);
    }
};

} // namespace tst_e2e_bitlocker

QTEST_MAIN(tst_e2e_bitlocker::TestE2eBitLocker)
#include "tst_e2e_bitlocker.moc"
