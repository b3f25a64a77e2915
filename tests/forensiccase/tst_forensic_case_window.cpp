// The Load Case flow inside the main window, product code 16: Load Case
// chosen from the navigation, an image added, the action bar's Scan on
// page 19 analysing it on the parser thread and sliding to the disk image
// page, whose tree the window's arrival step fills; Scan on page 22 with no
// source refused; Back dropping the image's nodes on the way to page 19.
// An invalid image never reaches the analysis.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/FatRegistration.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/ThreadForensicImageParser.h"
#include "recovery/ui/forensiccase/ForensicDiskImageWdgt.h"
#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include "tests/support/ProgramResources.h"

namespace tst_forensic_case_window {

namespace {

// The result page records the window's steps instead of scanning.
class RecordingResultPage final : public ShellPage {
public:
    explicit RecordingResultPage(QWidget* parent) : ShellPage(ShellTables::kScanResult, parent) {}
};

ShellPage* MakeRecordingResultPage(QWidget* parent)
{
    return new RecordingResultPage(parent);
}

} // namespace

class TestForensicCaseWindow : public QObject {
    Q_OBJECT

private slots:
    void loadCaseToDiskImageAndBack()
    {
        const QString image = AgTest::FixtureDir() + QStringLiteral("/forensic-case/part.E01");
        QVERIFY2(QFile::exists(image), "fixture forensic-case missing");
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 2;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        RegisterImageContainers();
        fatfs::RegisterFatReader();

        MainWindow::SetFitToScreenEnabled(false);
        MainWindow::SetAnimationDuration(0);
        SetPageFactory(ShellTables::kScanResult, &MakeRecordingResultPage);
        MainWindow window;
        window.show();
        window.SetupFloatingPanels();
        window.FinishTransitions();
        QVERIFY(window.Navigate("SelectForensicLoadImagePage"));
        window.FinishTransitions();
        auto* load = window.Page(ShellTables::kForensicLoadImage)->findChild<ForensicLoadImageWdgt*>();
        auto* disk = window.Page(ShellTables::kForensicDiskImage)->findChild<ForensicDiskImageWdgt*>();
        QVERIFY(load && disk);
        QVERIFY(window.Page(ShellTables::kForensicLoadImage)->isVisible());
        QStringList notices;
        load->SetNotifierForTests(
            [&notices](const QString& t, const QString& x) { notices << t + QStringLiteral(": ") + x; });
        disk->SetNotifierForTests([&notices](const QString& x) { notices << x; });
        CustomScanWidget* bar = window.ActionBar();
        QCOMPARE(bar->ActionId(), 20u);

        // Scan with an empty list does nothing.
        bar->SetItemClicked(20);
        QVERIFY(!load->AnalysisThread()->isRunning());
        QVERIFY(notices.isEmpty());

        // An image that does not open: refused before any analysis.
        QTemporaryDir dir;
        const QString cut = dir.filePath(QStringLiteral("cut.E01"));
        QVERIFY(AgTest::WriteAll(cut, AgTest::ReadAll(image).left(600)));
        load->SetChooserForTests([cut] { return cut; });
        load->SelectButton()->click();
        bar->SetItemClicked(20);
        QCOMPARE(notices.size(), 1);
        QVERIFY(!load->AnalysisThread()->isRunning());
        load->RemoveButton()->click();
        notices.clear();

        load->SetChooserForTests([image] { return image; });
        load->SelectButton()->click();
        QVERIFY(load->IsValidImage());
        QSignalSpy analysed(load, &ForensicLoadImageWdgt::DiskImageAnalysed);
        bar->SetItemClicked(20);
        QVERIFY(AgTest::WaitForThreadEnd(*load->AnalysisThread(), 120000));
        for (int i = 0; i < 200 && analysed.isEmpty(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCOMPARE(analysed.count(), 1);
        window.FinishTransitions();
        QCoreApplication::processEvents();
        QVERIFY(window.Page(ShellTables::kForensicDiskImage)->isVisible());
        QCOMPARE(bar->ActionId(), 25u);
        QCOMPARE(disk->SourceTree()->topLevelItemCount(), 1);
        QCOMPARE(disk->SourceTree()->topLevelItem(0)->childCount(), 2);
        QVERIFY(gApp.pSelectedDrive && KindOf(gApp.pSelectedDrive) == DriveNodeKind::ImageVolume);
        QVERIFY(PageChecks::Run("ForensicDiskImageWdgt::CheckSourceSelected"));

        // Scan on the second volume: the result page scans it deeply.
        QTreeWidgetItem* second = disk->SourceTree()->topLevelItem(0)->child(1);
        disk->SourceTree()->clearSelection();
        second->setSelected(true);
        disk->OnItemClicked(second, 0);
        const DriveNode* chosen = gApp.pSelectedDrive;
        QVERIFY(chosen && KindOf(chosen) == DriveNodeKind::ImageVolume);
        QCOMPARE(gApp.nSourceFirstSector, qint64(36864));
        window.Page(ShellTables::kScanResult)->ClearStepsRun();
        bar->SetItemClicked(25);
        window.FinishTransitions();
        QVERIFY(window.Page(ShellTables::kScanResult)->isVisible());
        QVERIFY2(window.Page(ShellTables::kScanResult)->StepsRun().contains(QStringLiteral("OnScanStart=1")),
                 qPrintable(window.Page(ShellTables::kScanResult)->StepsRun().join(QLatin1Char(' '))));
        QVERIFY(gApp.pSelectedDrive == chosen);
        // From the result page back to the disk image page, as it was.
        QVERIFY(window.Navigate("SwitchToForensicDiskImagePage"));
        window.FinishTransitions();
        QVERIFY(window.Page(ShellTables::kForensicDiskImage)->isVisible());
        QVERIFY(second->isSelected());

        // Back: page 19 again, no image node left, nothing selected.
        disk->BackButton()->click();
        window.FinishTransitions();
        QCoreApplication::processEvents();
        QVERIFY(window.Page(ShellTables::kForensicLoadImage)->isVisible());
        QVERIFY(!gApp.pSelectedDrive);
        for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            QVERIFY2(!IsImageFileKind(KindOf(n)), "an image node stayed");
        QVERIFY(!PageChecks::Run("ForensicDiskImageWdgt::CheckSourceSelected"));
        QCOMPARE(notices, QStringList{QStringLiteral("Choose a source to search for volumes.")});
        // The list and the selection stay for the next Scan.
        QCOMPARE(load->ImageList()->topLevelItemCount(), 1);

        // Find and verify by hash do their work with their own buttons: the
        // action bar offers no button there; Load Case has it back.
        for (const char* step : {"SelectFindFileByHashPage", "SelectVerifyImageByHashPage"}) {
            QVERIFY(window.Navigate(step));
            window.FinishTransitions();
            QVERIFY2(bar->RoundButton()->isHidden(), step);
        }
        QVERIFY(window.Navigate("SelectForensicLoadImagePage"));
        window.FinishTransitions();
        QVERIFY(!bar->RoundButton()->isHidden());
        gApp.pSelectedDrive = nullptr;
        InstallDriveList(DriveList());
        SetPageFactory(ShellTables::kScanResult, nullptr);
    }
};

} // namespace tst_forensic_case_window

QTEST_MAIN(tst_forensic_case_window::TestForensicCaseWindow)
#include "tst_forensic_case_window.moc"
