// The image pages' check of a BitLocker volume inside an image file, run
// offscreen on the selected node: the key dialog unless a clear key opens
// the volume, the unlock through the image file, the decrypted boot sector's
// file system in the record; "Failed Scan" for a key that does not fit,
// silence for Cancel or an empty field; nothing left unlocked after a
// refusal. The volumes are the public test volumes (bare images, kind 7)
// and a FAT32 volume encrypted by the test-side writer at sector 2048 of an
// image (kind 10).
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/crypto/BitLockerVolume.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/home/BitLockerVolumeCheck.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "tests/disk_crypto/BitLockerTestWriter.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_home_bitlocker_image_check {

namespace {

const char* const kWriterPassword = "image-pass 3";

QString PublicImage(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/bitlk/") + name + QStringLiteral(".img");
}

} // namespace

class TestHomeBitLockerImageCheck : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    DriveList m_list;
    QStringList m_boxTexts;
    int m_keyDialogs = 0;

    QString WriterDisk() const { return m_dir.filePath(QStringLiteral("fat32-bitlocker-disk.img")); }

    // The selected node as an image page lists it: a volume image (kind 7,
    // its start sector taken as 0 by the check) or a volume inside an image.
    DriveNode* Select(const QString& image, uint8_t kind, uint64_t firstSector, uint64_t sectors)
    {
        FreeDriveList(m_list);
        m_list = DriveList();
        VolumeRecord* v = NewVolumeRecord();
        v->firstSector = firstSector;
        v->sectorCount = sectors;
        v->lastSector = firstSector + sectors;
        v->sectorSizeFactor = 1;
        v->bitLockerFlag = 1;
        v->family = uint8_t(VolumeFamily::Fat);
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("FAT32"));
        DriveNode* node = NewDriveNode(DriveNodeKind(kind), 300, v);
        SetBackingPath(node, image);
        AppendDriveNode(m_list, node);
        gApp.pSelectedDrive = node;
        gApp.strSourceFilePath = image;
        gApp.bSourceIsFile = 1;
        return node;
    }

private slots:
    void initTestCase()
    {
        if (QFile::exists(AgTest::FixtureDir() + QStringLiteral("/bitlk/unavailable")))
            QSKIP("the shared BitLocker test volumes are not on this machine");
        QVERIFY(m_dir.isValid());
        QFile plain(AgTest::FixtureDir() + QStringLiteral("/fat/fat32.img"));
        QVERIFY2(plain.open(QIODevice::ReadOnly), qPrintable(plain.fileName()));
        QVERIFY(BitLockerTestWriter::WriteDisk(
            WriterDisk(), BitLockerTestWriter::EncryptVolume(plain.readAll(), QString::fromLatin1(kWriterPassword))));
        RegisterBitLockerReader();
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
    }

    void cleanupTestCase()
    {
        AgTest::ClearModalAnswers();
        gApp.pSelectedDrive = nullptr;
        FreeDriveList(m_list);
        gApp.strSourceFilePath.clear();
        gApp.bSourceIsFile = 0;
        gApp.bBitLockerMode = 0;
    }

    void init()
    {
        m_boxTexts.clear();
        m_keyDialogs = 0;
    }

    void imageVolumesUnlockOrAreRefused_data()
    {
        QTest::addColumn<QString>("image"); // a public volume's name, or "writer"
        QTest::addColumn<QString>("answer"); // the typed key, "<bek>", "<cancel>"
        QTest::addColumn<int>("dialogs");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<QString>("fileSystem"); // when unlocked
        QTest::addColumn<bool>("failureShown");
        QTest::newRow("password") << "bitlk-aes-xts-128" << "anaconda" << 1 << true << "NTFS" << false;
        QTest::newRow("recovery password, CBC with the diffuser")
            << "bitlk-aes-cbc-elephant-128" << "529573-278784-259347-197835-171457-264044-610280-313269" << 1 << true
            << "NTFS" << false;
        QTest::newRow("startup-key file") << "bitlk-aes-xts-128-startup-key" << "<bek>" << 1 << true << "NTFS" << false;
        QTest::newRow("clear key, no dialog") << "bitlk-aes-xts-128-clearkey-only" << "" << 0 << true << "NTFS" << false;
        QTest::newRow("volume inside an image") << "writer" << kWriterPassword << 1 << true << "FAT32" << false;
        QTest::newRow("wrong password") << "bitlk-aes-xts-128" << "anaconda!" << 1 << false << "" << true;
        QTest::newRow("wrong password, volume inside an image") << "writer" << "anaconda" << 1 << false << "" << true;
        QTest::newRow("cancel") << "bitlk-aes-xts-128" << "<cancel>" << 1 << false << "" << false;
        QTest::newRow("OK with an empty field") << "bitlk-aes-xts-128" << "" << 1 << false << "" << false;
    }
    void imageVolumesUnlockOrAreRefused()
    {
        QFETCH(QString, image);
        QFETCH(QString, answer);
        QFETCH(int, dialogs);
        QFETCH(bool, unlocked);
        QFETCH(QString, fileSystem);
        QFETCH(bool, failureShown);
        const bool writer = image == QLatin1String("writer");
        const QString path = writer ? WriterDisk() : PublicImage(image);
        const qint64 size = QFileInfo(path).size();
        QVERIFY(size > 0);
        // A volume image is given a start sector that the check must drop.
        DriveNode* node = writer ? Select(path, 10, 2048, uint64_t(size) / 512 - 2048 - 2048)
                                 : Select(path, 7, 63, uint64_t(size) / 512);
        const uint8_t kind = node->kind;
        const QString bek = AgTest::FixtureDir() + QStringLiteral("/bitlk/4381F759-C4F8-4DE0-BB61-FC33A831BDA5.BEK");
        AgTest::AnswerModals([this, answer, bek](QWidget* modal) {
            auto* dialog = qobject_cast<BitlockerDlg*>(modal);
            QVERIFY(dialog);
            ++m_keyDialogs;
            if (answer == QLatin1String("<bek>")) {
                dialog->StartupKeyRadioButton->click();
                dialog->SetFileChooser([bek] { return bek; });
                dialog->BrowseStartUpKeyButton->click();
            } else if (answer != QLatin1String("<cancel>")) {
                dialog->PasswordLineEdit->setText(answer);
            }
            (answer == QLatin1String("<cancel>") ? dialog->CancelButton : dialog->OkButton)->click();
        });
        AgTest::AnswerModals([this](QWidget* modal) {
            for (QLabel* l : modal->findChildren<QLabel*>())
                m_boxTexts << l->text();
            for (QTextEdit* e : modal->findChildren<QTextEdit*>())
                m_boxTexts << e->toPlainText();
            modal->close();
        });
        QWidget parent;
        const bool result = ValidateImageBitLockerVolume(&parent);
        AgTest::ClearModalAnswers();
        QCOMPARE(result, unlocked);
        QCOMPARE(m_keyDialogs, dialogs);
        QCOMPARE(m_boxTexts.join(QLatin1Char(' ')).contains(QStringLiteral("Failed to scan encrypted drive.")),
                 failureShown);
        const VolumeRecord* v = VolumeOf(node);
        const BitLockerContext stored = StoredBitLockerContext(v);
        QCOMPARE(node->kind, kind); // still read through its image file
        const uint64_t firstSector = v->firstSector; // a packed field, read by value
        if (!writer)
            QCOMPARE(firstSector, uint64_t(0));
        if (!unlocked) {
            QVERIFY(!stored.fvek && !stored.tweakKey && !stored.metadata);
            QCOMPARE(gApp.bBitLockerMode, uint8_t(0));
            return;
        }
        QVERIFY(stored.fvek && stored.metadata && !stored.startupKeyDataset);
        QCOMPARE(bool(stored.clearKeyPresent), dialogs == 0);
        QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), fileSystem);
        QCOMPARE(v->family, uint8_t(fileSystem == QLatin1String("NTFS") ? VolumeFamily::Ntfs : VolumeFamily::Fat));
        QCOMPARE(gApp.bBitLockerMode, uint8_t(1));
        gApp.bBitLockerMode = 0;
    }
};

} // namespace tst_home_bitlocker_image_check

QTEST_MAIN(tst_home_bitlocker_image_check::TestHomeBitLockerImageCheck)
#include "tst_home_bitlocker_image_check.moc"
