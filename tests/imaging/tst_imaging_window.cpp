// The imaging pages inside the main window: Create Image chosen from the
// navigation, a disk of the drive list chosen, the action bar's check, the
// window's step to the imaging page starting the job with the chosen path
// and segment, the bar's image-scan mode at the end, and Back dropping the
// image's nodes on the way to Create Image.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/imaging/CreateImageWdgt.h"
#include "recovery/ui/imaging/ImageCreationWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_imaging_window {

class TestImagingWindow : public QObject {
    Q_OBJECT

private slots:
    void createImageThroughTheWindow()
    {
        const QString disk = AgTest::FixtureDir() + QStringLiteral("/imaging/mbr64.img");
        QVERIFY2(QFile::exists(disk), "fixture imaging-disks missing");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        auto& registry = platform::DeviceRegistry::Instance();
        registry.MapImageFiles({disk});
        registry.Refresh();
        ResetSectorReaderCache();
        DeviceLoadOptions options;
        options.smart = false;
        InstallDriveList(BuildDeviceLists(options));

        MainWindow::SetFitToScreenEnabled(false);
        MainWindow::SetAnimationDuration(0);
        MainWindow window;
        window.show();
        window.SetupFloatingPanels();
        window.FinishTransitions();
        QVERIFY(window.Navigate("SelectCreateImagePage"));
        window.FinishTransitions();
        auto* source = window.Page(ShellTables::kCreateImage)->findChild<CreateImageWdgt*>();
        auto* imaging = window.Page(ShellTables::kImageCreation)->findChild<ImageCreationWdgt*>();
        QVERIFY(source && imaging);
        QVERIFY(!source->DiskTiles().isEmpty());
        for (CustomHardDriveButton* t : source->DiskTiles()) {
            for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next)
                if (IsDiskKind(n->kind) && QString::number(n->nodeNumber) == t->GetDriveNumber()
                    && DiskOf(n)->driveNumber == 128)
                    t->click();
        }
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 0);
        QVERIFY(PageChecks::Run("CreateImageWdgt::CheckSourceSelected"));
        // A segment of the disk.
        gApp.nSegmentFirstSector = 2048;
        gApp.nSegmentLastSector = 71680;
        const QString path = dir.filePath(QStringLiteral("through-window.img"));
        source->SetChooserForTests([&](const QString&) { return dir.filePath(QStringLiteral("through-window")); });
        imaging->SetNotifierForTests([](const QString&, const QString&) {});

        QSignalSpy running(imaging, &ImageCreationWdgt::ImagingRunning);
        window.NextToImageCreationPage();
        window.FinishTransitions();
        while (running.isEmpty() || running.last().first().toBool())
            QVERIFY(running.wait(600000));
        QCOMPARE(imaging->ImagePath(), path);
        QVERIFY(imaging->EndNotice());
        QCOMPARE(imaging->EndNotice()->Title(), QStringLiteral("Imaging Successful"));
        imaging->EndNotice()->close();
        QCOMPARE(QFileInfo(path).size(), qint64(71680 - 2048) * 512 + 589 + 512);
        QCOMPARE(window.ActionBar()->ActionId(), 10u);
        QCOMPARE(imaging->ImageTree()->topLevelItemCount(), 1);
        QVERIFY(gApp.pSelectedDrive);

        // While a job runs on this page the About box does not open.
        int asked = 0;
        AgTest::AnswerModals([&asked](QWidget* w) {
            ++asked;
            w->close();
        });
        gApp.bScanThreadRunning = 1;
        QVERIFY(QMetaObject::invokeMethod(&window, "OnAbout"));
        gApp.bScanThreadRunning = 0;
        AgTest::ClearModalAnswers();
        QCOMPARE(asked, 0);

        // Back: the image's nodes go, Create Image shows again.
        QVERIFY(QMetaObject::invokeMethod(imaging, "OnBackPage"));
        window.FinishTransitions();
        for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            QVERIFY2(n->kind != 6 && n->kind != 7 && n->kind != 9 && n->kind != 10, "an image node stayed");
        QVERIFY(window.Page(ShellTables::kCreateImage)->isVisible());

        gApp.pSelectedDrive = nullptr;
        InstallDriveList(DriveList());
        registry.MapImageFiles({});
        ResetSectorReaderCache();
    }
};

} // namespace tst_imaging_window

QTEST_MAIN(tst_imaging_window::TestImagingWindow)
#include "tst_imaging_window.moc"
