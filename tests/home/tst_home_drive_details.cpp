// The details popup of the Recover From page's disk tiles: the seven rows
// written from the drive list (identity texts, partitions, SMART values,
// placeholders), the labels padded so that the values line up, only the
// open popup holding text, the tile's hover look ended whatever the number,
// and the wiring of each tile's info button. Synthetic drive lists, and the
// list made from the fixture disks for the values a real list gives.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DriveInfoWidgetAction.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/support/TestSupport.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cstring>
#include "tests/support/ProgramResources.h"

namespace tst_home_drive_details {

namespace {

const QString kNoSmart = QStringLiteral("SMART Not Supported");

struct DiskSample {
    uint16_t number = 128;
    bool identity = true;
    QByteArray model;
    QByteArray serial;
    uint8_t smart = 0;
    uint16_t temperature = 0;
    uint8_t health = 0;
};

DriveNode* AddDisk(DriveList& list, const DiskSample& sample)
{
    DiskRecord* d = NewDiskRecord();
    d->driveNumber = uint8_t(sample.number);
    d->sectorCount = 1953525168;
    d->sectorSizeFactor = 1;
    SetText16(d->sizeText, sizeof d->sizeText, QStringLiteral("931.51 GB"));
    if (sample.identity) {
        d->identity = NewDiskIdentity();
        SetText8(d->identity->model, sizeof d->identity->model, sample.model);
        SetText8(d->identity->serialNumber, sizeof d->identity->serialNumber, sample.serial);
        d->identity->smartAvailable = sample.smart;
        d->identity->temperature = sample.temperature;
        d->identity->smartState = sample.health;
    }
    DriveNode* n = NewDriveNode(DriveNodeKind::FixedDisk, sample.number, d);
    AppendDriveNode(list, n);
    return n;
}

void AddVolume(DriveList& list, uint8_t disk, const QString& name, DriveNodeKind kind = DriveNodeKind::Volume)
{
    VolumeRecord* v = NewVolumeRecord();
    SetText16(v->name, sizeof v->name, name);
    SetText16(v->label, sizeof v->label, QStringLiteral("Local Disk"));
    SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
    v->driveNumber = disk;
    v->sectorSizeFactor = 1;
    v->sectorCount = 2048;
    v->sizeBytes = 2048 * 512;
    AppendDriveNode(list, NewDriveNode(kind, list.nextNodeNumber++, v));
}

// The rows of a popup as "label|value" with the label's trailing padding
// taken off, and the label and value fragments' fonts checked on the way.
QStringList Rows(QTextEdit* box)
{
    QStringList rows;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        QString label, value;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().fontWeight() == QFont::Bold)
                label += f.text();
            else
                value += f.text();
        }
        rows << label.trimmed() + QLatin1Char('|') + value;
    }
    return rows;
}

DriveInfoWidgetAction* ActionOf(RecoverFromWdgt& page, unsigned int number)
{
    for (DriveInfoWidgetAction* action : page.DriveInfoActions())
        if (action->GetDriveNumber() == number)
            return action;
    return nullptr;
}

CustomHardDriveButton* TileOf(RecoverFromWdgt& page, unsigned int number)
{
    for (CustomHardDriveButton* tile : page.DiskTiles())
        if (tile->GetDriveNumber().toUInt() == number)
            return tile;
    return nullptr;
}

// What opening the tile's info button does before the menu appears.
void OpenPopup(CustomHardDriveButton* tile)
{
    auto* menu = qobject_cast<DriveInfoPopupMenu*>(tile->m_pInfoButton->menu());
    QVERIFY(menu);
    menu->popup(tile->mapToGlobal(QPoint(0, 0)));
    menu->hide();
}

bool HasHoverLook(CustomHardDriveButton* tile)
{
    return !tile->m_pFrameLabel->pixmap(Qt::ReturnByValue).isNull();
}

void Hover(CustomHardDriveButton* tile)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tile, &enter);
}

} // namespace

class TestHomeDriveDetails : public QObject {
    Q_OBJECT

    std::unique_ptr<RecoverFromWdgt> m_page;

    void Install(DriveList&& list)
    {
        gApp.pSelectedDrive = nullptr;
        InstallDriveList(std::move(list));
        m_page->RefreshPage();
    }
    // The second disk of InstallTwoDisks: the sample numbered 129.
    static DiskSample SecondDisk()
    {
        DiskSample second;
        second.number = 129;
        return second;
    }
    // Two disks: the sample (number 128) and the second.
    void InstallTwoDisks()
    {
        DriveList list;
        AddDisk(list, DiskSample());
        AddDisk(list, SecondDisk());
        Install(std::move(list));
    }

private slots:
    void initTestCase()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductZudevOrorudod;
        m_page = std::make_unique<RecoverFromWdgt>();
        m_page->show();
    }

    void cleanupTestCase()
    {
        m_page.reset();
        gApp.pSelectedDrive = nullptr;
        gApp.FreeDriveLists();
        platform::DeviceRegistry::Instance().ClearImageMapping();
    }

    void rows_data()
    {
        QTest::addColumn<bool>("identity");
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<int>("smart");
        QTest::addColumn<int>("temperature");
        QTest::addColumn<int>("health");
        QTest::addColumn<QStringList>("volumes"); // on this disk; one more lies on another
        QTest::addColumn<QStringList>("values");  // model, serial, partitions, temperature, health

        QTest::newRow("padded model, double space in serial, SMART read")
            << true << QByteArray("  WDC WD10EZEX  ") << QByteArray("WD-WCC6Y  3KZ") << 1 << 38 << 2
            << QStringList{"C:\\", "D:\\"}
            << QStringList{"WDC WD10EZEX", "WD-WCC6Y3KZ", "C: D:", QString::fromUtf8("38\u00B0C"), "Good"};
        QTest::newRow("SMART read, failing")
            << true << QByteArray("ST2000DM008") << QByteArray("ZFL1AB") << 1 << 51 << 3 << QStringList{"E:\\"}
            << QStringList{"ST2000DM008", "ZFL1AB", "E:", QString::fromUtf8("51\u00B0C"), "Bad"};
        QTest::newRow("SMART not supported")
            << true << QByteArray("Generic Flash") << QByteArray("0123") << 0 << 0 << 0 << QStringList{}
            << QStringList{"Generic Flash", "0123", "", kNoSmart, kNoSmart};
        QTest::newRow("SMART read, no health state")
            << true << QByteArray("M") << QByteArray("S") << 1 << 0 << 7 << QStringList{}
            << QStringList{"M", "S", "", QString::fromUtf8("0\u00B0C"), kNoSmart};
        QTest::newRow("identity with empty texts")
            << true << QByteArray() << QByteArray() << 0 << 0 << 0 << QStringList{}
            << QStringList{"Untitled Disk", "000000000000", "", kNoSmart, kNoSmart};
        QTest::newRow("no identity") << false << QByteArray() << QByteArray() << 0 << 0 << 0 << QStringList{}
                                     << QStringList{"Untitled Disk", "000000000000", "", kNoSmart, kNoSmart};
        // Volumes named by mount point or device keep their slashes.
        QTest::newRow("mount point and device")
            << true << QByteArray("Samsung SSD 870") << QByteArray("S6P") << 0 << 0 << 0
            << QStringList{"/media/usb stick", "/dev/sdb2"}
            << QStringList{"Samsung SSD 870", "S6P", "/media/usb stick /dev/sdb2", kNoSmart, kNoSmart};
    }
    void rows()
    {
        QFETCH(bool, identity);
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, serial);
        QFETCH(int, smart);
        QFETCH(int, temperature);
        QFETCH(int, health);
        QFETCH(QStringList, volumes);
        QFETCH(QStringList, values);
        DriveList list;
        DiskSample sample;
        sample.identity = identity;
        sample.model = model;
        sample.serial = serial;
        sample.smart = uint8_t(smart);
        sample.temperature = uint16_t(temperature);
        sample.health = uint8_t(health);
        AddDisk(list, sample);
        DiskSample other;
        other.number = 129;
        AddDisk(list, other);
        AddVolume(list, 129, QStringLiteral("F:\\"));
        for (const QString& volume : volumes)
            AddVolume(list, 128, volume);
        // Nodes of other kinds on the disk are no partitions of it.
        AddVolume(list, 128, QStringLiteral("image"), DriveNodeKind::ImageVolume);
        Install(std::move(list));

        CustomHardDriveButton* tile = TileOf(*m_page, 128);
        QVERIFY(tile);
        OpenPopup(tile);
        DriveInfoWidgetAction* action = ActionOf(*m_page, 128);
        QVERIFY(action && action->pTextBox);
        QTextEdit* box = action->pTextBox;
        QVERIFY(!box->isHidden());
        QVERIFY(box->isReadOnly());
        const QStringList expected = {"Model Number :|" + values[0], "Serial Number :|" + values[1],
                                      "Total Sectors :|1953525168",  "Capacity :|931.51 GB",
                                      "Partition :|" + values[2],    "Temperature :|" + values[3],
                                      "Health :|" + values[4]};
        QCOMPARE(Rows(box), expected);
        // All seven rows show in the box, without scrolling.
        QVERIFY(box->document()->size().height() <= box->contentsRect().height());

        // Each label reaches the widest label's width, by less than one more
        // space, so the values start in one column.
        QFont bold(QStringLiteral("Roboto"));
        bold.setPointSize(9);
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        int widest = 0;
        for (const QString& label : DriveInfoLabels())
            widest = std::max(widest, metrics.horizontalAdvance(label));
        const int space = metrics.horizontalAdvance(QLatin1Char(' '));
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            const QString label = block.begin().fragment().text();
            const int width = metrics.horizontalAdvance(label);
            QVERIFY2(width >= widest && width <= widest + space, qPrintable(label));
        }
    }

    // Opening one tile's popup empties and hides every other popup; opening
    // it again writes the same text once (no rows left from before).
    void onlyTheOpenPopupHoldsText()
    {
        DriveList list;
        DiskSample first;
        first.model = "First";
        AddDisk(list, first);
        DiskSample second;
        second.number = 129;
        second.model = "Second";
        AddDisk(list, second);
        Install(std::move(list));
        QCOMPARE(m_page->DriveInfoActions().size(), 2);

        DriveInfoWidgetAction* a = ActionOf(*m_page, 128);
        DriveInfoWidgetAction* b = ActionOf(*m_page, 129);
        OpenPopup(TileOf(*m_page, 128));
        QVERIFY(a->pTextBox->toPlainText().contains(QLatin1String("First")));
        OpenPopup(TileOf(*m_page, 129));
        QVERIFY(a->pTextBox->toPlainText().isEmpty());
        QVERIFY(a->pTextBox->isHidden());
        QVERIFY(a->pContainer->isHidden());
        QVERIFY(b->pTextBox->toPlainText().contains(QLatin1String("Second")));
        OpenPopup(TileOf(*m_page, 129));
        QCOMPARE(b->pTextBox->document()->blockCount(), 7);
    }

    // Whatever the number, the tile of that number loses its hover look and
    // its mark shows the unhovered picture; a number without action or a disk
    // that has left the list leaves every popup empty.
    void hoverEndsWhateverTheNumber_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::newRow("disk with details") << "shown";
        QTest::newRow("no action has the number") << "no action";
        QTest::newRow("disk left the drive list") << "left list";
    }
    void hoverEndsWhateverTheNumber()
    {
        QFETCH(QString, situation);
        InstallTwoDisks();
        // Another tile's popup was open before.
        OpenPopup(TileOf(*m_page, 129));
        QVERIFY(!ActionOf(*m_page, 129)->pTextBox->toPlainText().isEmpty());

        CustomHardDriveButton* tile = TileOf(*m_page, 128);
        unsigned int number = 128;
        if (situation == QLatin1String("no action")) {
            number = 777;
            tile->SetDriveNumber(QStringLiteral("777"));
        } else if (situation == QLatin1String("left list")) {
            DriveList without; // the tiles stay until the page is rebuilt
            AddDisk(without, SecondDisk());
            InstallDriveList(std::move(without));
        }
        Hover(tile);
        QVERIFY(HasHoverLook(tile));
        m_page->DriveInfoMenu(number);
        QVERIFY(!HasHoverLook(tile));
        QCOMPARE(tile->m_pCheckButton->icon().pixmap(16).toImage(),
                 QIcon(QStringLiteral(":/images/Res/Light/img_Unselect.png")).pixmap(16).toImage());
        const bool shown = situation == QLatin1String("shown");
        for (DriveInfoWidgetAction* action : m_page->DriveInfoActions()) {
            const bool holdsText = !action->pTextBox->toPlainText().isEmpty();
            QCOMPARE(holdsText, shown && action->GetDriveNumber() == 128);
        }
    }

    // Each disk tile's info button carries a details menu of the tile's
    // number whose one action is the page's; the menu shows the container
    // it built itself. A rebuild of the tiles replaces the actions.
    void tileWiring()
    {
        InstallTwoDisks();
        const QList<CustomHardDriveButton*> tiles = m_page->DiskTiles();
        QCOMPARE(tiles.size(), 2);
        QList<QPointer<DriveInfoWidgetAction>> before;
        for (int i = 0; i < tiles.size(); ++i) {
            CustomHardDriveButton* tile = tiles[i];
            QVERIFY(!tile->m_pInfoButton->isHidden());
            auto* menu = qobject_cast<DriveInfoPopupMenu*>(tile->m_pInfoButton->menu());
            QVERIFY(menu);
            QCOMPARE(menu->DriveNumber(), tile->GetDriveNumber().toUInt());
            QCOMPARE(menu->font().family(), QStringLiteral("Roboto"));
            QCOMPARE(menu->font().pointSize(), 10);
            DriveInfoWidgetAction* action = m_page->DriveInfoActions().at(i);
            QCOMPARE(menu->actions(), QList<QAction*>{action});
            QCOMPARE(action->GetDriveNumber(), tile->GetDriveNumber().toUInt());
            QVERIFY(action->defaultWidget());
            QVERIFY(action->pContainer && action->pContainer != action->defaultWidget());
            QCOMPARE(action->pContainer->parentWidget(), static_cast<QWidget*>(menu));
            QCOMPARE(action->pTextBox->size(), QSize(294, 120));
            before << action;
        }
        m_page->RefreshPage();
        QCOMPARE(m_page->DriveInfoActions().size(), 2);
        for (const QPointer<DriveInfoWidgetAction>& old : before)
            QVERIFY(old.isNull());
        // The old tiles and their menus go with the next event loop pass.
        QTRY_COMPARE(m_page->findChildren<DriveInfoPopupMenu*>().size(), 2);
    }

    // By the keyboard: Space on a tile's info button opens its details;
    // Escape closes them with the focus back on the button, Tab and
    // Shift+Tab close them and go on to the control after or before the
    // button. The keys go through the window system, which gives them to
    // the open popup.
    void keysLeaveTheDetails_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus"); // info button, next tile, check button
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "info button";
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "next tile";
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << "check button";
    }
    void keysLeaveTheDetails()
    {
        QFETCH(int, key);
        QFETCH(QString, focus);
        InstallTwoDisks();
        m_page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
        CustomHardDriveButton* tile = TileOf(*m_page, 128);
        CustomHardDriveButton* next = TileOf(*m_page, 129);
        QVERIFY(tile && next);
        tile->m_pInfoButton->setFocus(Qt::TabFocusReason);
        QWindow* window = m_page->windowHandle();
        bool opened = false;
        QWidget* stillOpen = nullptr;
        // The menu runs its own loop: the keys come from a timer inside it.
        QTimer keys;
        keys.setSingleShot(true);
        connect(&keys, &QTimer::timeout, this, [&] {
            QWidget* popup = QApplication::activePopupWidget();
            opened = qobject_cast<DriveInfoPopupMenu*>(popup) != nullptr;
            if (!opened)
                return;
            // The window system's events of the popup's showing come first,
            // as they do on a display.
            QCoreApplication::processEvents();
            QTest::keyClick(window, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            stillOpen = QApplication::activePopupWidget();
            if (stillOpen)
                stillOpen->close();
        });
        keys.start(0);
        QTest::keyClick(window, Qt::Key_Space);
        QVERIFY(opened);
        QVERIFY(!stillOpen);
        QWidget* expected = focus == QLatin1String("info button") ? static_cast<QWidget*>(tile->m_pInfoButton)
                            : focus == QLatin1String("next tile") ? static_cast<QWidget*>(next)
                                                                  : static_cast<QWidget*>(tile->m_pCheckButton);
        QTRY_COMPARE(QApplication::focusWidget(), expected);
    }

    // The list made from the fixture disks: the MBR disk's sectors, size text
    // and its partitions (FAT32 and NTFS, unmounted, so named by their file
    // systems, after the lost drive "1" of the partition without one), with
    // no SMART data read.
    void fixtureDisk()
    {
        platform::DeviceRegistry::Instance().MapImageFiles({AgTest::FixtureDir() + QStringLiteral("/home/mbr.img"),
                                                            AgTest::FixtureDir() + QStringLiteral("/home/gpt.img")});
        DeviceLoadOptions options;
        options.smart = false;
        gApp.pSelectedDrive = nullptr;
        InstallDeviceLists(BuildDeviceLists(options));
        m_page->RefreshPage();
        CustomHardDriveButton* tile = TileOf(*m_page, 128);
        QVERIFY(tile);
        OpenPopup(tile);
        const QStringList rows = Rows(ActionOf(*m_page, 128)->pTextBox);
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows[2], QStringLiteral("Total Sectors :|131072"));
        QCOMPARE(rows[3], QStringLiteral("Capacity :|64.00 MB"));
        QVERIFY2(rows[4].startsWith(QLatin1String("Partition :|1 FAT32 NTFS")), qPrintable(rows[4]));
        QVERIFY2(!rows[4].contains(QLatin1String("exFAT")), qPrintable(rows[4]));
        QCOMPARE(rows[5], QStringLiteral("Temperature :|") + kNoSmart);
    }
};

} // namespace tst_home_drive_details

QTEST_MAIN(tst_home_drive_details::TestHomeDriveDetails)
#include "tst_home_drive_details.moc"
