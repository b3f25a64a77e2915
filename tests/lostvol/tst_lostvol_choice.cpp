// The disk choice page of the lost-partition search (page 10): one tile per
// physical disk with its SMART picture and tip, the list's height by the
// number of disks, the selection (data-recovery product only: a click
// selects the disk, a second click drops it, another tile replaces it), the
// search step's check, and a drive-list refresh that drops the selection
// before the list it points into is freed. A device change reaches the page
// on show through the main window.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/main/LostVolumeSearchWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/startup/MainWindowSeam.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_lostvol_choice {

namespace {

// A physical disk node; smart < 0: no identity.
DriveNode* Disk(DriveNodeKind kind, uint16_t number, int smart, uint8_t health, const char* model)
{
    DiskRecord* d = NewDiskRecord();
    d->driveNumber = uint8_t(128 + number % 100);
    d->sectorCount = 2097152;
    SetText16(d->sizeText, sizeof d->sizeText, QStringLiteral("1.00 GB"));
    if (smart >= 0) {
        d->identity = NewDiskIdentity();
        d->identity->smartAvailable = uint8_t(smart);
        d->identity->smartState = health;
        d->identity->temperature = 41;
        SetText8(d->identity->model, sizeof d->identity->model, model);
        SetText8(d->identity->serialNumber, sizeof d->identity->serialNumber, "SN1");
    }
    return NewDriveNode(kind, number, d);
}

void SetList(std::initializer_list<DriveNode*> nodes)
{
    DriveNode* last = nullptr;
    for (DriveNode* n : nodes) {
        if (last)
            last->next = n;
        else
            gApp.pDriveListHead = n;
        last = n;
    }
    gApp.pDriveListLast = last;
}

QImage Picture(CustomHardDriveButton* tile)
{
    return tile->m_pIconLabel->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage Resource(const char* path) { return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32); }

void Click(LostVolumeSearchWdgt& page, CustomHardDriveButton* tile)
{
    tile->setChecked(!tile->isChecked());
    page.OnButtonItemClicked(tile->GetDriveNumber());
}

} // namespace

class TestLostVolumeChoice : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.nProductCode = kProductDataRecovery;
        gApp.nThemeCode = 3;
    }
    void cleanup()
    {
        AgTest::ClearModalAnswers();
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
        platform::DeviceRegistry::Instance().ClearImageMapping();
    }

    void tilesPicturesAndTips()
    {
        // Only disks (kinds 0 and 4) get tiles; a volume between them none.
        DriveNode* fixedNoSmart = Disk(DriveNodeKind::FixedDisk, 128, 0, 0, "Fixed One");
        DriveNode* volume = NewDriveNode(DriveNodeKind::Volume, 257, NewVolumeRecord());
        DriveNode* externalBad = Disk(DriveNodeKind::RemovableDisk, 129, 1, 3, "USB Two");
        SetList({fixedNoSmart, volume, externalBad});
        LostVolumeSearchWdgt page;
        page.LoadDiskList();
        QList<CustomHardDriveButton*> tiles = page.DiskTiles();
        QCOMPARE(tiles.size(), 2);
        QCOMPARE(page.DiskList()->height(), 70);
        QCOMPARE(Picture(tiles[0]), Resource(":/images/Drive/Rainbow/img_PhysicalDiskLayoutBlue.png"));
        QCOMPARE(Picture(tiles[1]), Resource(":/images/Drive/Rainbow/img_ExternalDriveLayoutRed.png"));
        // The title is the node's display name.
        QCOMPARE(Text16(fixedNoSmart->fileName, sizeof fixedNoSmart->fileName), QStringLiteral("Fixed One (SN1)"));
        page.OnMouseEntered(tiles[0]->GetDriveNumber());
        QCOMPARE(tiles[0]->toolTip(), QStringLiteral("SMART: Not Supported"));
        page.OnMouseEntered(tiles[1]->GetDriveNumber());
        QCOMPARE(tiles[1]->toolTip(), QStringLiteral("Temperature: 41") + QChar(0xB0) + QStringLiteral("C\nHealth: Bad"));

        // A third disk (without identity) makes two rows.
        DriveNode* bare = Disk(DriveNodeKind::FixedDisk, 130, -1, 0, "");
        externalBad->next = bare;
        gApp.pDriveListLast = bare;
        page.LoadDiskList();
        QCOMPARE(page.DiskTiles().size(), 3);
        QCOMPARE(page.DiskList()->height(), 134);
        QCOMPARE(Text16(bare->fileName, sizeof bare->fileName), QStringLiteral("Untitled Disk (000000000000)"));
    }

    void selection_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("selects");
        QTest::newRow("data recovery") << int(kProductDataRecovery) << true;
        QTest::newRow("other product") << int(kProductZudevOrorudod) << false;
    }
    void selection()
    {
        QFETCH(int, product);
        QFETCH(bool, selects);
        gApp.nProductCode = uint8_t(product);
        DriveNode* a = Disk(DriveNodeKind::FixedDisk, 128, 1, 2, "A");
        DriveNode* b = Disk(DriveNodeKind::RemovableDisk, 129, 1, 2, "B");
        SetList({a, b});
        LostVolumeSearchWdgt page;
        page.LoadDiskList();
        QList<CustomHardDriveButton*> tiles = page.DiskTiles();
        Click(page, tiles[0]);
        QCOMPARE(gApp.pSelectedDrive, selects ? a : nullptr);
        Click(page, tiles[1]);
        QCOMPARE(gApp.pSelectedDrive, selects ? b : nullptr);
        if (selects)
            QVERIFY(!tiles[0]->isChecked()); // B replaced A
        QStringList seen;
        auto answer = [&seen](QWidget* w) {
            seen << w->metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
        };
        if (!selects)
            AgTest::AnswerModals(answer);
        QVERIFY(page.CheckSourceSelected(&page) == selects);
        QCOMPARE(seen.size(), selects ? 0 : 1);
        seen.clear();
        // A second click on the selected tile leaves nothing selected, and
        // the search step asks for a disk.
        Click(page, tiles[1]);
        QVERIFY(!gApp.pSelectedDrive);
        AgTest::AnswerModals(answer);
        QVERIFY(!page.CheckSourceSelected(&page));
        QCOMPARE(seen.size(), 1);
        // Going back from the partition page drops the selection.
        gApp.pSelectedDrive = a;
        page.ClearSelection();
        QVERIFY(!gApp.pSelectedDrive);
    }

    // A refresh of the drive list (a disk image mapped as the machine's
    // disk) rebuilds the tiles; the selection of the old list is dropped
    // when the refresh starts, before the old nodes are freed.
    void refreshDropsTheSelection()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("disk.img"));
        {
            QFile f(image);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(8 << 20));
        }
        platform::DeviceRegistry::Instance().MapImageFiles({image});
        LoadDeviceLists();
        LostVolumeSearchWdgt page;
        page.RefreshThread().nStartDelayMs = 0;
        page.RefreshThread().loadOptions.smart = false;
        page.show();
        page.LoadDiskList();
        QCOMPARE(page.DiskTiles().size(), 1);
        Click(page, page.DiskTiles()[0]);
        QVERIFY(gApp.pSelectedDrive);
        const DriveNode* before = gApp.pSelectedDrive;
        QSignalSpy loaded(&page.RefreshThread(), &QThreadLoad::OnLoading);
        page.OnDriveRefresh();
        QVERIFY(loaded.wait(60000));
        QVERIFY(!gApp.pSelectedDrive);
        QCOMPARE(page.DiskTiles().size(), 1);
        QVERIFY(!page.DiskTiles()[0]->isChecked());
        // The new tile selects a node of the new list.
        Click(page, page.DiskTiles()[0]);
        QVERIFY(gApp.pSelectedDrive);
        bool inList = false;
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            inList = inList || n == gApp.pSelectedDrive;
        QVERIFY(inList);
        Q_UNUSED(before);
    }

    // The device monitor's change reaches the page on show as its refresh.
    void deviceChangeRefreshesThePageOnShow()
    {
        MainWindow::SetFitToScreenEnabled(false);
        MainWindow window;
        MainWindow::InstallAsProgramMainWindow();
        window.ShowOnlyPage(ShellTables::kLostVolumeSearch);
        window.show();
        QCOMPARE(window.VisiblePageId(), uint32_t(ShellTables::kLostVolumeSearch));
        window.Page(ShellTables::kLostVolumeSearch)->ClearStepsRun();
        CurrentMainWindowSeam().refreshVisiblePageDrives(&window);
        QVERIFY(window.Page(ShellTables::kLostVolumeSearch)->StepsRun().contains(QStringLiteral("OnDriveRefresh")));
        QVERIFY(window.Page(ShellTables::kLostVolumeSearch)->findChild<LostVolumeSearchWdgt*>());
    }
};

} // namespace tst_lostvol_choice

QTEST_MAIN(tst_lostvol_choice::TestLostVolumeChoice)
#include "tst_lostvol_choice.moc"
