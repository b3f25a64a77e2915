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
#include "recovery/imaging/CreateImageThread.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/imaging/ImageCreationWdgt.h"
#include "recovery/ui/imaging/RecoveryFromImage.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/support/TestSupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_imaging_window {

namespace {

// The screen rectangle of a widget.
QRect GlobalRect(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// The shown parts of the partition page that the floating navigation panel
// covers (named by their texts).
QStringList CoveredByPanel(MainWindow& window, LostVolumeScanWdgt* page)
{
    const QRect panel = window.NavigationPanel()->frameGeometry();
    QStringList covered;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->size().isEmpty())
            continue;
        QString name;
        if (auto* label = qobject_cast<QLabel*>(w))
            name = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            name = button->text().trimmed();
        else if (w == page->PartitionTree()->header())
            name = QStringLiteral("tree header");
        if (!name.isEmpty() && GlobalRect(w).intersects(panel))
            covered << name;
    }
    return covered;
}

// The main window shown with its floating windows, on Recover From Image.
void ShowOnRecoveryFromImage(MainWindow& window)
{
    window.show();
    window.SetupFloatingPanels();
    window.FinishTransitions();
    gApp.bPageSwitching = 1;
    QVERIFY(window.Navigate("SelectRecoveryFromImagePage"));
    window.FinishTransitions();
    gApp.bPageSwitching = 0;
}

} // namespace

class TestImagingWindow : public QObject {
    Q_OBJECT

private slots:
    // Scan (Return on the round button) with no image in the list says why
    // it does nothing, and the page stays.
    void scanWithNoImageSaysWhy()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        MainWindow::SetFitToScreenEnabled(false);
        MainWindow::SetAnimationDuration(0);
        MainWindow window;
        ShowOnRecoveryFromImage(window);
        auto* images = window.Page(ShellTables::kRecoveryFromImage)->findChild<RecoveryFromImage*>();
        QVERIFY(images);
        while (images->ImageTree()->topLevelItemCount() > 0) {
            images->ImageTree()->topLevelItem(0)->setSelected(true);
            images->OnRemove();
        }
        QStringList told;
        images->SetNotifierForTests([&told](const QString& title, const QString& text) { told << title << text; });
        CustomScanWidget* bar = window.ActionBar();
        bar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bar));
        bar->RoundButton()->setFocus(Qt::TabFocusReason);
        QCOMPARE(bar->RoundButton()->accessibleName(), QStringLiteral("Scan"));
        QTest::keyClick(bar->RoundButton(), Qt::Key_Return);
        window.FinishTransitions();
        QCOMPARE(told, QStringList({"Recover From Image", "There is no image to scan. Add an image to the list first."}));
        QCOMPARE(window.VisiblePageId(), uint32_t(ShellTables::kRecoveryFromImage));
    }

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
        // A segment of the disk: sectors 2048 to 71679, both taken.
        gApp.nSegmentFirstSector = 2048;
        gApp.nSegmentLastSector = 71679;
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

    // A disk image chosen on Recover From Image and Scan: the partition page
    // searches it with nothing of its own under the navigation panel (title,
    // Back, the list's header, the disk, size and found labels while the
    // search runs); its Back leads back to Recover From Image. The list saved
    // and opened again from Resume Recovery is clear of the panel as well.
    void partitionPageBesideThePanel()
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
        auto unmap = qScopeGuard([&registry] {
            gApp.pSelectedDrive = nullptr;
            InstallDriveList(DriveList());
            registry.MapImageFiles({});
            ResetSectorReaderCache();
        });
        // The whole disk as an image of ours.
        const QString image = dir.filePath(QStringLiteral("whole-disk.img"));
        {
            const DriveNode* source = nullptr;
            for (const DriveNode* n = gApp.pDriveListHead; n && !source; n = n->next)
                if (IsDiskKind(n->kind) && DiskOf(n)->driveNumber == 128)
                    source = n;
            QVERIFY(source);
            QCreateImageThread thread;
            thread.SetImageRange(QStringLiteral("0"), QString::number(DiskOf(source)->sectorCount));
            thread.StartCreateImage(image, source);
            thread.wait();
            QVERIFY(thread.LastJob().end != QCreateImageThread::End::Failed);
        }

        MainWindow::SetFitToScreenEnabled(false);
        MainWindow::SetAnimationDuration(0);
        MainWindow window;
        window.move(0, 0); // the panel beside it as on a screen that shows it whole
        ShowOnRecoveryFromImage(window);
        auto* images = window.Page(ShellTables::kRecoveryFromImage)->findChild<RecoveryFromImage*>();
        auto* partitions = window.Page(ShellTables::kLostVolumeScan)->findChild<LostVolumeScanWdgt*>();
        QVERIFY(images && partitions);
        images->SetNotifierForTests([](const QString&, const QString&) {});
        images->SetChooserForTests([image] { return image; });
        images->OnAdd();
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 6);

        QStringList coveredWhileSearching;
        connect(partitions, &LostVolumeScanWdgt::SearchRunning, this, [&](bool running) {
            if (running)
                coveredWhileSearching = CoveredByPanel(window, partitions);
        });
        QSignalSpy running(partitions, &LostVolumeScanWdgt::SearchRunning);
        // The search's end notice comes after the list is shown (the search
        // ends, then says so): wait for both, or the notice would open later
        // over one of the steps below.
        bool noticed = false;
        AgTest::AnswerModals([&noticed](QWidget* w) {
            noticed = true;
            w->close();
        });
        auto answers = qScopeGuard([] { AgTest::ClearModalAnswers(); });
        window.ActionBar()->RoundButton()->click();
        window.FinishTransitions();
        QCOMPARE(window.VisiblePageId(), uint32_t(ShellTables::kLostVolumeScan));
        while (running.isEmpty() || running.last().first().toBool())
            QVERIFY(running.wait(600000));
        QTRY_VERIFY_WITH_TIMEOUT(noticed, 600000);
        QVERIFY(running.first().first().toBool());
        QVERIFY2(coveredWhileSearching.isEmpty(), qPrintable(coveredWhileSearching.join(QStringLiteral(", "))));
        QVERIFY(partitions->PartitionTree()->topLevelItemCount() == 1);
        QVERIFY(partitions->PartitionTree()->topLevelItem(0)->childCount() > 0);
        QStringList covered = CoveredByPanel(window, partitions);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));

        // Saved, then Back (the found partitions go with the list saved).
        partitions->SetSaveFileChooser([&dir](const QString&) { return dir.filePath(QStringLiteral("found.lost")); });
        AgTest::ClearModalAnswers();
        AgTest::AnswerModals([](QWidget* w) { w->close(); }); // "Scan Saved"
        QVERIFY(partitions->SaveLostPartitionScanInfo());
        gApp.bPageSwitching = 0;
        partitions->BackButton()->click();
        window.FinishTransitions();
        QCOMPARE(window.VisiblePageId(), uint32_t(ShellTables::kRecoveryFromImage));

        // The saved list from Resume Recovery.
        gApp.bPageSwitching = 1;
        QVERIFY(window.Navigate("SelectResumeRecoveryPage"));
        window.FinishTransitions();
        gApp.bPageSwitching = 0;
        window.NavigationPanel()->NextToLostVolumeScanPageFromResumeRecovery(dir.filePath(QStringLiteral("found.lost")));
        window.FinishTransitions();
        QCOMPARE(window.VisiblePageId(), uint32_t(ShellTables::kLostVolumeScan));
        QVERIFY(partitions->PartitionTree()->topLevelItemCount() == 1);
        covered = CoveredByPanel(window, partitions);
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(", "))));
        partitions->BackButton()->click();
        window.FinishTransitions();
        QCOMPARE(window.VisiblePageId(), uint32_t(ShellTables::kResumeRecovery));
    }
};

} // namespace tst_imaging_window

QTEST_MAIN(tst_imaging_window::TestImagingWindow)
#include "tst_imaging_window.moc"
