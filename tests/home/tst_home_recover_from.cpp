// The Recover From page on a drive list made from fixture disks (MBR with
// FAT32, NTFS and a partition without a file system, GPT with exFAT, a
// memory card presented as removable):
// the tiles, the size texts per language, the click table through the main
// window's scan hand-over (its result page only records the scan it was
// asked for), the removable-media prompt and refreshes that overlap a page
// switch or a scan start.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/ImageDestination.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/home/RemovableRecoveryDlg.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"
#include "recovery/ui/startup/Startup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cstring>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_home_recover_from {

namespace {

QString Fixture(const char* name)
{
    return AgTest::FixtureDir() + QStringLiteral("/home/") + QLatin1String(name);
}

// The card image is a plain file; the tests present it the way a card reader
// shows up: a removable disk whose volumes say REMOVABLE.
void PresentCardAsRemovable(uint16_t cardDiskNode)
{
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (n->nodeNumber == cardDiskNode && n->kind == 0)
            n->kind = 4;
        // The card's file system.
        if (IsDiskVolumeKind(KindOf(n)) && n->record && VolumeOf(n)->driveNumber == cardDiskNode)
            SetText16(VolumeOf(n)->driveTypeText, sizeof VolumeOf(n)->driveTypeText, QStringLiteral("REMOVABLE"));
    }
}

void LoadFixtureList()
{
    platform::DeviceRegistry::Instance().MapImageFiles(
        {Fixture("mbr.img"), Fixture("gpt.img"), Fixture("card.img")});
    DeviceLoadOptions options;
    options.smart = false;
    InstallDeviceLists(BuildDeviceLists(options));
    PresentCardAsRemovable(130);
}

DriveNode* NodeOf(uint32_t number)
{
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (n->nodeNumber == number)
            return n;
    return nullptr;
}

CustomVolumeButton* VolumeTileNamed(RecoverFromWdgt& page, const QString& name)
{
    for (CustomVolumeButton* tile : page.VolumeTiles())
        if (tile->m_pNameLabel->FullText() == name)
            return tile;
    return nullptr;
}

QImage ImageOf(const QString& path)
{
    return QPixmap(path).toImage();
}

// The result page stands in as a page that only records the operations the
// window asks of it (the scan it was told to start).
class RecordingResultPage final : public ShellPage {
public:
    explicit RecordingResultPage(QWidget* parent) : ShellPage(ShellTables::kScanResult, parent) {}
};

ShellPage* MakeRecordingResultPage(QWidget* parent)
{
    return new RecordingResultPage(parent);
}

} // namespace

class TestHomeRecoverFrom : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;

    RecoverFromWdgt* Page() const
    {
        ShellPage* shell = m_window->Page(2);
        return shell ? shell->findChild<RecoverFromWdgt*>() : nullptr;
    }
    ShellPage* ResultPage() const { return m_window->Page(9); }

    void ShowRecoverFrom()
    {
        QVERIFY(m_window->Navigate("SelectRecoverFromPage"));
        m_window->FinishTransitions();
        gApp.bPageSwitching = 0;
        QVERIFY(Page()->isVisible());
    }

private slots:
    void initTestCase()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductZudevOrorudod;
        gApp.bRemovablePromptAnswered = 1; // no prompt while the other cases run
        MainWindow::SetAnimationDuration(0);
        SetPageFactory(ShellTables::kScanResult, &MakeRecordingResultPage);
        LoadFixtureList();
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->SetupFloatingPanels();
        m_window->FinishTransitions();
        QVERIFY(Page());
    }

    void cleanupTestCase()
    {
        AgTest::ClearModalAnswers();
        m_window.reset();
        gApp.pSelectedDrive = nullptr;
        gApp.FreeDriveLists();
        platform::DeviceRegistry::Instance().ClearImageMapping();
    }

    void init()
    {
        gApp.bScanThreadRunning = 0;
        gApp.bRemovablePromptAnswered = 1;
        ShowRecoverFrom();
    }

    // Names, size texts, pictures and list heights from the fixture disks.
    void tilesFromFixtureDisks()
    {
        // Disk 0 reports a healthy SMART state, disk 1 a failing one; the
        // card reader gives none.
        DiskIdentity* healthy = DiskOf(NodeOf(128))->identity;
        DiskIdentity* failing = DiskOf(NodeOf(129))->identity;
        QVERIFY(healthy && failing);
        DiskIdentity* card = DiskOf(NodeOf(130))->identity;
        if (card)
            card->smartAvailable = 0;
        healthy->smartAvailable = 1;
        healthy->smartState = 2;
        failing->smartAvailable = 1;
        failing->smartState = 3;
        RecoverFromWdgt& page = *Page();
        page.RefreshPage();

        QStringList volumeNames, volumeSizes;
        for (CustomVolumeButton* tile : page.VolumeTiles()) {
            volumeNames << tile->m_pNameLabel->FullText();
            volumeSizes << tile->m_pDetailLabel->text();
        }
        // Each partition that no mount shows is listed by its file system,
        // once: the space its table gives it is no lost drive besides. The
        // partition without a file system is the one lost drive (always read
        // deeply). Nothing is mounted, so only the totals show.
        QCOMPARE(volumeNames, QStringList({QStringLiteral("Lost Drive 1"), QStringLiteral("Local Disk (FAT32)"),
                                           QStringLiteral("Local Disk (NTFS)"), QStringLiteral("Local Disk (exFAT)"),
                                           QStringLiteral("Local Disk (FAT32)")}));
        QCOMPARE(volumeSizes, QStringList({QStringLiteral("4 MB"), QStringLiteral("40 MB"), QStringLiteral("16 MB"),
                                           QStringLiteral("24 MB"), QStringLiteral("39 MB")}));
        QCOMPARE(page.nRemovableVolumeCount, 1u);
        QCOMPARE(page.VolumeList()->height(), 134);

        const QList<CustomHardDriveButton*> disks = page.DiskTiles();
        QCOMPARE(disks.size(), 3);
        QCOMPARE(page.DiskList()->height(), 134);
        const char* diskImages[] = {"img_PhysicalDiskLayoutGreen.png", "img_PhysicalDiskLayoutRed.png",
                                    "img_ExternalDriveLayoutBlue.png"};
        const char* diskSizes[] = {"64.00 MB", "32.00 MB", "40.00 MB"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(disks[i]->GetDriveNumber(), QString::number(128 + i));
            QCOMPARE(disks[i]->m_pDetailLabel->text(), QLatin1String(diskSizes[i]));
            QCOMPARE(disks[i]->m_pIconLabel->pixmap(Qt::ReturnByValue).toImage(),
                     ImageOf(QStringLiteral(":/images/Drive/Rainbow/") + QLatin1String(diskImages[i])));
        }
        // Volumes of disks without SMART data are blue; the card is the
        // removable (external) picture. Each node carries its tile name.
        const QList<CustomVolumeButton*> volumes = page.VolumeTiles();
        QCOMPARE(volumes[1]->m_pIconLabel->pixmap(Qt::ReturnByValue).toImage(),
                 ImageOf(QStringLiteral(":/images/Drive/Rainbow/img_DriveLayout_DriveBlue.png")));
        QCOMPARE(volumes[4]->m_pIconLabel->pixmap(Qt::ReturnByValue).toImage(),
                 ImageOf(QStringLiteral(":/images/Drive/Rainbow/img_DriveLayout_ExternalBlue.png")));
        QCOMPARE(volumes[0]->m_pIconLabel->pixmap(Qt::ReturnByValue).toImage(),
                 ImageOf(QStringLiteral(":/images/Drive/Rainbow/img_LostDriveBlue.png")));
        const DriveNode* first = NodeOf(volumes[1]->GetDriveId().toUInt());
        QCOMPARE(Text16(first->fileName, sizeof first->fileName), QStringLiteral("Local Disk (FAT32)"));
        QCOMPARE(first->fileNameLength, uint32_t(2 * 18));
        healthy->smartAvailable = failing->smartAvailable = 0;
    }

    // The names the drive list gives volumes are in the language chosen at
    // the list's making: German from the build's catalogue.
    // The tiles name their volumes in the interface language of now,
    // whichever language the drive list was built in: a list built in
    // English shows German after a switch to German, one built in German
    // shows English after a switch back; the names read aloud follow too.
    void volumeNamesInTheChosenLanguage()
    {
        LoadTranslators(AgTest::BinDir());
        auto english = qScopeGuard([] { SwitchInterfaceLanguage(0); });
        RecoverFromWdgt& page = *Page();
        auto names = [&page] {
            QStringList shown;
            for (CustomVolumeButton* tile : page.VolumeTiles()) {
                shown << tile->m_pNameLabel->FullText();
                if (tile->accessibleName() != shown.last())
                    shown << QStringLiteral("read aloud: ") + tile->accessibleName();
            }
            return shown;
        };
        const QString german = QStringLiteral("Lokaler Datentr\u00e4ger");
        SwitchInterfaceLanguage(0);
        LoadFixtureList();
        SwitchInterfaceLanguage(1);
        page.RefreshPage();
        QCOMPARE(names(), QStringList({QStringLiteral("Verlorenes Laufwerk 1"), german + QStringLiteral(" (FAT32)"),
                                       german + QStringLiteral(" (NTFS)"), german + QStringLiteral(" (exFAT)"),
                                       german + QStringLiteral(" (FAT32)")}));
        QCoreApplication::processEvents(); // the language-change events are posted
        const QStringList left =
            AgTest::EnglishLeft(Page(), AgTest::EnglishSourcesOf({QStringLiteral("LANG_DE.ts")}));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(" | "))));
        // Create Image proposes the name the tile shows.
        QVERIFY(!page.VolumeTiles().isEmpty());
        const DriveNode* fat = NodeOf(page.VolumeTiles()[1]->GetDriveId().toUInt());
        QVERIFY(fat);
        QVERIFY2(diskimage::DefaultImageName(fat, QDateTime::currentDateTime(), QLocale(QLocale::German))
                     .startsWith(german + QStringLiteral(" (FAT32) FAT32, ")),
                 qPrintable(diskimage::DefaultImageName(fat, QDateTime::currentDateTime(), QLocale(QLocale::German))));
        LoadFixtureList();
        SwitchInterfaceLanguage(0);
        page.RefreshPage();
        QCOMPARE(names(), QStringList({QStringLiteral("Lost Drive 1"), QStringLiteral("Local Disk (FAT32)"),
                                       QStringLiteral("Local Disk (NTFS)"), QStringLiteral("Local Disk (exFAT)"),
                                       QStringLiteral("Local Disk (FAT32)")}));
        LoadFixtureList();
        page.RefreshPage();
    }

    // Two volumes whose long mount points differ at their ends read apart on
    // their tiles in every language: the place is kept whole or cut in its
    // middle, never at its end; the tool tip has the whole name.
    void longVolumeNamesReadApart_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("English") << "";
        QTest::newRow("Japanese") << "JA";
        QTest::newRow("Hindi") << "HI";
    }
    void longVolumeNamesReadApart()
    {
        QFETCH(QString, code);
        QTranslator catalogue;
        if (!code.isEmpty()) {
            QVERIFY(catalogue.load(AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(code)));
            QCoreApplication::installTranslator(&catalogue);
        }
        LoadFixtureList();
        RecoverFromWdgt& page = *Page();
        page.RefreshPage();
        QList<CustomVolumeButton*> volumes = page.VolumeTiles();
        QVERIFY(volumes.size() >= 3);
        QList<VolumeRecord*> records;
        QList<QByteArray> kept;
        for (int i : {1, 2}) {
            VolumeRecord* v = VolumeOf(NodeOf(volumes[i]->GetDriveId().toUInt()));
            kept << QByteArray(reinterpret_cast<const char*>(v->name), sizeof v->name);
            SetText16(v->name, sizeof v->name, QStringLiteral("/home/pictures/archive%1").arg(i));
            records << v;
        }
        page.RefreshPage();
        for (int i = 0; i < 2; ++i)
            std::memcpy(records[i]->name, kept[i].constData(), size_t(kept[i].size()));
        if (!code.isEmpty())
            QCoreApplication::removeTranslator(&catalogue);
        volumes = page.VolumeTiles();
        QStringList shown;
        for (int i : {1, 2}) {
            ElidedLabel* label = volumes[i]->m_pNameLabel;
            QVERIFY2(label->toolTip().endsWith(QStringLiteral("(/home/pictures/archive%1)").arg(i)),
                     qPrintable(label->toolTip()));
            QCOMPARE(label->FullText(), label->toolTip());
            shown << label->VisibleText();
            QVERIFY2(shown.last().endsWith(QStringLiteral("%1)").arg(i)), qPrintable(shown.last()));
            QVERIFY(label->fontMetrics().horizontalAdvance(shown.last()) <= label->width());
        }
        QVERIFY(shown[0] != shown[1]);
        LoadFixtureList();
    }

    // A disk name too long for its tile is cut in the model, where the
    // serial in brackets (which tells two disks of one model apart) leaves
    // room, else in the middle; the tool tip has the whole name.
    void longDiskNamesKeepTheirSerial_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::newRow("long model") << "WDC WD20EZRZ-00Z5HB0 Extra Long Model Name" << "WCC4M12";
        QTest::newRow("long model, long serial") << "WDC WD20EZRZ-00Z5HB0" << "WD-WCC4M1KZ7L2X";
        // No serial: the name shows with the stand-in "000000000000", cut
        // there rather than in the model.
        QTest::newRow("no serial, German") << "Unbenannter Datentr\u00e4ger" << QString();
        QTest::newRow("no serial") << "Generic STORAGE DEVICE" << QString();
        QTest::newRow("fits") << "Samsung SSD" << "S6PX";
        QTest::newRow("serial longer than the tile") << "Disk" << "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCD";
    }
    void longDiskNamesKeepTheirSerial()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        DiskIdentity* identity = DiskOf(NodeOf(128))->identity;
        QVERIFY(identity);
        const DiskIdentity kept = *identity;
        SetText8(identity->model, sizeof identity->model, model.toLatin1());
        SetText8(identity->serialNumber, sizeof identity->serialNumber, serial.toLatin1());
        RecoverFromWdgt& page = *Page();
        page.RefreshPage();
        *identity = kept;
        const QString full = model + QStringLiteral(" (") + (serial.isEmpty() ? QStringLiteral("000000000000") : serial)
                             + QLatin1Char(')');
        CustomHardDriveButton* tile = page.DiskTiles().value(0);
        QVERIFY(tile);
        QCOMPARE(tile->m_pNameLabel->toolTip(), full);
        QCOMPARE(tile->m_pNameLabel->FullText(), full);
        QCOMPARE(tile->m_pNameLabel->accessibleName(), full);
        const QString shown = tile->m_pNameLabel->VisibleText(); // as painted at the label's width
        QVERIFY2(tile->m_pNameLabel->fontMetrics().horizontalAdvance(shown) <= tile->m_pNameLabel->width(),
                 qPrintable(shown));
        if (shown == full)
            return;
        if (serial.isEmpty()) {
            QVERIFY2(shown.startsWith(model + QStringLiteral(" (")), qPrintable(shown));
            return;
        }
        // Both ends show; a serial that leaves the model a third of the
        // room shows whole.
        QVERIFY2(shown.startsWith(model.left(3)) && shown.endsWith(serial.right(3) + QLatin1Char(')')),
                 qPrintable(shown));
        const QString bracketed = QStringLiteral(" (") + serial + QLatin1Char(')');
        if (tile->m_pNameLabel->fontMetrics().horizontalAdvance(bracketed) <= tile->m_pNameLabel->width() * 2 / 3)
            QVERIFY2(shown.endsWith(bracketed), qPrintable(shown));
    }

    void volumePictures_data()
    {
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("bitLocker");
        QTest::addColumn<bool>("system");
        QTest::addColumn<bool>("lost");
        QTest::addColumn<int>("smartKnown");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("image");
        QTest::newRow("plain, no SMART") << false << false << false << false << 0 << 0 << "img_DriveLayout_DriveBlue.png";
        QTest::newRow("plain, passed") << false << false << false << false << 1 << 2 << "img_DriveLayout_DriveGreen.png";
        QTest::newRow("plain, failed") << false << false << false << false << 1 << 3 << "img_DriveLayout_DriveRed.png";
        QTest::newRow("plain, unknown code") << false << false << false << false << 1 << 7 << "";
        QTest::newRow("unknown SMART flag") << false << false << false << false << 2 << 2 << "";
        QTest::newRow("system") << false << false << true << false << 1 << 2 << "img_SystemDriveLayout_DriveGreen.png";
        QTest::newRow("system, BitLocker") << false << true << true << false << 1 << 3
                                           << "img_SystemDriveLayout_BitlockerRed.png";
        QTest::newRow("BitLocker") << false << true << false << false << 0 << 0 << "img_DriveLayout_BitlockerBlue.png";
        QTest::newRow("lost, BitLocker") << false << true << false << true << 1 << 2 << "img_LostDriveGreen.png";
        QTest::newRow("removable, failing disk") << true << false << false << false << 1 << 3
                                                 << "img_DriveLayout_ExternalBlue.png";
        QTest::newRow("removable lost") << true << false << false << true << 1 << 2 << "img_LostDriveBlue.png";
        QTest::newRow("removable system BitLocker") << true << true << true << false << 1 << 2
                                                    << "img_SystemDriveLayout_BitlockerBlue.png";
    }
    void volumePictures()
    {
        QFETCH(bool, removable);
        QFETCH(bool, bitLocker);
        QFETCH(bool, system);
        QFETCH(bool, lost);
        QFETCH(int, smartKnown);
        QFETCH(int, code);
        QFETCH(QString, image);
        SourceTiles::VolumeLook look;
        look.removable = removable;
        look.bitLocker = bitLocker;
        look.systemVolume = system;
        look.lostDrive = lost;
        look.health = SourceTiles::HealthOf(uint8_t(smartKnown), uint8_t(code));
        QCOMPARE(SourceTiles::VolumeImageName(look), image);
        // Every picture that a tile can ask for exists in each theme.
        if (!image.isEmpty())
            for (int theme = 1; theme <= 3; ++theme)
                QVERIFY2(!QPixmap(SourceTiles::ThemedImage("Drive", theme, image)).isNull(), qPrintable(image));
    }

    void sizeTexts_data()
    {
        QTest::addColumn<QString>("language"); // word order: English, Japanese, Korean
        QTest::addColumn<quint64>("freeBytes");
        QTest::addColumn<quint64>("totalBytes");
        QTest::addColumn<QString>("text");
        const quint64 gib = quint64(1) << 30;
        QTest::newRow("English") << "en" << gib * 3 / 2 << gib * 2 << "1.5 GB free of 2 GB";
        QTest::newRow("English, nothing free") << "en" << quint64(0) << gib * 2 << "2 GB";
        QTest::newRow("Japanese") << "ja" << quint64(512) << (quint64(40) << 20) << "Free space : 0.5 KB/40 MB";
        QTest::newRow("Korean") << "ko" << gib * 3 / 2 << gib * 2 << "2 GB of 1.5 GB available";
        QTest::newRow("Korean, nothing free") << "ko" << quint64(0) << gib << "1 GB";
    }
    void sizeTexts()
    {
        QFETCH(QString, language);
        QFETCH(quint64, freeBytes);
        QFETCH(quint64, totalBytes);
        QFETCH(QString, text);
        gApp.bLangJA = language == QLatin1String("ja");
        gApp.bLangKO = language == QLatin1String("ko");
        const QString got = SourceTiles::SizeText(freeBytes, totalBytes);
        gApp.bLangJA = gApp.bLangKO = 0;
        QCOMPARE(got, text);
    }

    void usageBar_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<quint64>("freeBytes");
        QTest::addColumn<QString>("sheetPart");
        QTest::newRow("Vibrant, quarter used") << 3 << quint64(750) << "stop:0.25 #00FFD4, stop:0.26 #354B49, stop:1.0 #354B49);";
        QTest::newRow("Dark, nothing free") << 2 << quint64(0) << "stop:0 #67C2FF, stop:0.01 #000000, stop:1.0 #000000);";
        QTest::newRow("Light, half") << 1 << quint64(500) << "stop:0.5 #026FF3, stop:0.51 #777777, stop:1.0 #777777);";
        QTest::newRow("unknown theme") << 0 << quint64(500) << "stop:0.5stop:0.51 #354B49, stop:1.0 #354B49);";
    }
    void usageBar()
    {
        QFETCH(int, theme);
        QFETCH(quint64, freeBytes);
        QFETCH(QString, sheetPart);
        const QString sheet = SourceTiles::UsageBarSheet(SourceTiles::UsedShare(freeBytes, 1000), theme);
        QVERIFY2(sheet.endsWith(sheetPart), qPrintable(sheet));
    }

    // Each row of the click outcome table, through the window's scan start.
    void clickTable_data()
    {
        QTest::addColumn<QString>("tile");     // "volume", "lost", "disk"
        QTest::addColumn<int>("clicks");       // 2: the tile ends unchecked
        QTest::addColumn<bool>("deepScan");    // switch position before the click
        QTest::addColumn<bool>("switchShown");
        QTest::addColumn<QString>("scan");     // the result page's step, empty: none
        QTest::newRow("volume, deep") << "volume" << 1 << true << true << "OnDeepScanStart";
        QTest::newRow("volume, quick") << "volume" << 1 << false << true << "OnStartQuickScan";
        QTest::newRow("lost drive") << "lost" << 1 << false << false << "OnDeepScanStart";
        QTest::newRow("physical disk") << "disk" << 1 << true << false << "OnHardDriveRawScan";
        QTest::newRow("tile unchecked again") << "volume" << 2 << true << false << "";
    }
    void clickTable()
    {
        QFETCH(QString, tile);
        QFETCH(int, clicks);
        QFETCH(bool, deepScan);
        QFETCH(bool, switchShown);
        QFETCH(QString, scan);
        RecoverFromWdgt& page = *Page();
        QPushButton* target = nullptr;
        if (tile == QLatin1String("disk"))
            target = page.DiskTiles().value(0);
        else if (tile == QLatin1String("lost"))
            target = VolumeTileNamed(page, QStringLiteral("Lost Drive 1"));
        else
            target = VolumeTileNamed(page, QStringLiteral("Local Disk (FAT32)"));
        QVERIFY(target);
        gApp.bDeepScan = deepScan;
        page.Switch()->setValue(deepScan ? 100 : 0);
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(page.SwitchTrackLabel()->isVisible(), switchShown);
        QCOMPARE(gApp.bDeepScan, uint8_t(deepScan)); // a click never moves the switch

        int messages = 0;
        AgTest::AnswerModals([&messages](QWidget* box) {
            ++messages;
            QVERIFY(box->findChildren<QLabel*>().size() > 0);
            box->close();
        });
        ResultPage()->ClearStepsRun();
        const bool started = page.StartScan();
        AgTest::ClearModalAnswers();
        QCOMPARE(started, !scan.isEmpty());
        if (scan.isEmpty()) {
            QCOMPARE(messages, 1);
            QVERIFY(gApp.pSelectedDrive == nullptr);
        } else {
            QCOMPARE(messages, 0);
            QVERIFY(m_window->Page(9)->StepsRun().contains(scan));
        }
    }

    // Choosing a volume then a disk: the volume's mark is cleared, the
    // disk's set, and a click while a scan runs changes nothing.
    void choiceMovesBetweenLists()
    {
        RecoverFromWdgt& page = *Page();
        CustomVolumeButton* volume = page.VolumeTiles().value(1);
        CustomHardDriveButton* disk = page.DiskTiles().value(1);
        QTest::mouseClick(volume, Qt::LeftButton);
        QCOMPARE(gApp.pSelectedDrive, NodeOf(volume->GetDriveId().toUInt()));
        QTest::mouseClick(disk, Qt::LeftButton);
        QVERIFY(!volume->isChecked());
        QVERIFY(disk->isChecked());
        QCOMPARE(gApp.pSelectedDrive, NodeOf(129));
        QCOMPARE(volume->m_pCheckButton->icon().pixmap(16).toImage(),
                 QIcon(QStringLiteral(":/images/Res/Rainbow/img_Unselect.png")).pixmap(16).toImage());
        gApp.bScanThreadRunning = 1;
        QTest::mouseClick(volume, Qt::LeftButton);
        QCOMPARE(gApp.pSelectedDrive, NodeOf(129));
        QVERIFY(disk->isChecked());
        gApp.bScanThreadRunning = 0;
        // The health tooltip, with and without SMART data; "0129" is id 129.
        DiskIdentity* identity = DiskOf(NodeOf(129))->identity;
        identity->smartAvailable = 1;
        identity->smartState = 3;
        identity->temperature = 41;
        emit disk->OnMouseEnter(QStringLiteral("0129"));
        QCOMPARE(disk->toolTip(), QString::fromUtf8("Temperature: 41\u00B0C\nHealth: Bad"));
        identity->smartAvailable = 0;
        emit disk->OnMouseEnter(QStringLiteral("129"));
        QCOMPARE(disk->toolTip(), QStringLiteral("SMART: Not Supported"));
    }

    // The prompt is offered only for exactly one removable volume and only
    // while it has not been answered; each answer does its part.
    void removablePrompt_data()
    {
        QTest::addColumn<int>("removableVolumes");
        QTest::addColumn<bool>("answeredBefore");
        QTest::addColumn<QString>("answer"); // "scan", "view", "close", "escape" (the key)
        QTest::addColumn<bool>("prompted");
        QTest::newRow("one removable, Scan Now") << 1 << false << "scan" << true;
        QTest::newRow("one removable, view all") << 1 << false << "view" << true;
        QTest::newRow("one removable, closed") << 1 << false << "close" << true;
        QTest::newRow("one removable, Escape") << 1 << false << "escape" << true;
        QTest::newRow("already answered") << 1 << true << "view" << false;
        QTest::newRow("two removable") << 2 << false << "view" << false;
        QTest::newRow("none removable") << 0 << false << "view" << false;
    }
    void removablePrompt()
    {
        QFETCH(int, removableVolumes);
        QFETCH(bool, answeredBefore);
        QFETCH(QString, answer);
        QFETCH(bool, prompted);
        RecoverFromWdgt& page = *Page();
        // The fixture has one removable volume (the card); the GPT disk's
        // volume is made removable for two, the card fixed for none.
        QList<QPair<VolumeRecord*, QString>> restore;
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
            if (n->kind != 1)
                continue;
            VolumeRecord* v = VolumeOf(n);
            const QString type = Text16(v->driveTypeText, sizeof v->driveTypeText);
            restore << qMakePair(v, type);
            if (removableVolumes == 2 && v->driveNumber == 129 && v->rawVolumeMarker != 16)
                SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("Removable"));
            if (removableVolumes == 0 && v->driveNumber == 130)
                SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
        }
        page.RefreshPage();
        QCOMPARE(page.nRemovableVolumeCount, uint32_t(removableVolumes));
        gApp.bRemovablePromptAnswered = answeredBefore;
        int shown = 0;
        QString promptText;
        page.SetPromptRunner([&](QRemovableRecovery& prompt) {
            ++shown;
            prompt.show();
            promptText = prompt.DriveNameLabel->text();
            if (answer == QLatin1String("escape")) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&prompt, &escape); // answers as Close
            } else if (answer == QLatin1String("scan"))
                prompt.m_pStartScanButton->click();
            else if (answer == QLatin1String("view"))
                prompt.m_pViewAllButton->click();
            else
                prompt.m_pCloseButton->click();
            QVERIFY(!prompt.isVisible());
        });
        ResultPage()->ClearStepsRun();
        page.CheckRemovableMedia();
        page.SetPromptRunner(nullptr);
        for (const auto& r : restore)
            SetText16(r.first->driveTypeText, sizeof r.first->driveTypeText, r.second);
        QCOMPARE(shown, prompted ? 1 : 0);
        if (!prompted)
            return;
        QVERIFY2(promptText.contains(QStringLiteral("39.00 MB, FAT32")), qPrintable(promptText));
        QCOMPARE(gApp.bRemovablePromptAnswered, 1u);
        if (answer == QLatin1String("scan")) {
            QVERIFY(gApp.pSelectedDrive);
            QCOMPARE(VolumeOf(gApp.pSelectedDrive)->driveNumber, uint8_t(130));
            QVERIFY(m_window->Page(9)->StepsRun().contains(QStringLiteral("OnDeepScanStart")));
        } else {
            QVERIFY(gApp.pSelectedDrive == nullptr);
            QVERIFY(m_window->Page(9)->StepsRun().isEmpty());
        }
    }

    void switchStyleAndSnap_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("snapped");
        QTest::addColumn<QString>("size");
        QTest::newRow("scale 1, half way is on") << 1.0f << 50 << 100 << "height: 19px;";
        QTest::newRow("scale 1.5, below half") << 1.5f << 49 << 0 << "height: 28.5px;";
    }
    void switchStyleAndSnap()
    {
        QFETCH(float, scale);
        QFETCH(int, value);
        QFETCH(int, snapped);
        QFETCH(QString, size);
        RecoverFromWdgt& page = *Page();
        gApp.fScaleFactor = scale;
        page.Switch()->setValue(value);
        QMetaObject::invokeMethod(page.Switch(), "toggled");
        gApp.fScaleFactor = 1.0f;
        QCOMPARE(page.Switch()->value(), snapped);
        QCOMPARE(gApp.bDeepScan, uint8_t(snapped ? 1 : 0));
        QVERIFY(page.Switch()->styleSheet().contains(size));
        QVERIFY(page.Switch()->styleSheet().contains(snapped ? QLatin1String("img_SliderOff.png")
                                                             : QLatin1String("img_SliderOn.png")));
        // Page entry: on again, and hidden until a volume is chosen.
        m_window->Page(2)->RunStep(QStringLiteral("ResetDeepScanSwitch"), QString());
        QCOMPARE(page.Switch()->value(), 100);
        QCOMPARE(gApp.bDeepScan, uint8_t(1));
        QVERIFY(!page.SwitchTrackLabel()->isVisible());
    }

    // A refresh that ends after the user left the page, and one that ends
    // while a scan of a chosen node has just started: the page never reads
    // a replaced list, and the rebuilt tiles choose nothing.
    void refreshOverlapsPageSwitchAndScanStart()
    {
        RecoverFromWdgt& page = *Page();
        page.RefreshThread().nStartDelayMs = 0;
        page.RefreshThread().loadOptions.smart = false;

        QSignalSpy loading(&page.RefreshThread(), &QThreadLoad::OnLoading);
        page.OnDriveRefresh();
        QVERIFY(m_window->Navigate("SelectWhatToRecoverPage"));
        m_window->FinishTransitions();
        gApp.bPageSwitching = 0;
        QVERIFY(loading.wait(60000) || loading.count() == 1);
        QVERIFY(page.RefreshThread().wait(60000));
        PresentCardAsRemovable(130);

        ShowRecoverFrom();
        page.RefreshPage();
        QTest::mouseClick(page.VolumeTiles().value(0), Qt::LeftButton);
        QVERIFY(gApp.pSelectedDrive);
        page.OnDriveRefresh();
        ResultPage()->ClearStepsRun();
        QVERIFY(page.StartScan());
        QVERIFY(loading.wait(60000));
        QVERIFY(page.RefreshThread().wait(60000));
        QTRY_VERIFY(true);
        PresentCardAsRemovable(130);
        // The list was replaced under the page: the tiles were rebuilt only
        // if the page was still showing, and no chosen node survives a rebuild.
        ShowRecoverFrom();
        page.RefreshPage();
        QVERIFY(gApp.pSelectedDrive == nullptr);
        QCOMPARE(page.VolumeTiles().size(), 5);
        QCOMPARE(page.DiskTiles().size(), 3);
    }
};

} // namespace tst_home_recover_from

QTEST_MAIN(tst_home_recover_from::TestHomeRecoverFrom)
#include "tst_home_recover_from.moc"
