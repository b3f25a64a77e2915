// Optical drives on the Recover From page: the device loading's optical
// step lists a disc image standing in for a drive, the page shows it after
// the volumes (name, size text, usage bar, picture), a click chooses the
// drive record for the scan, and a second click lets it go.
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/optical/CCDInfo.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DeepScanSwitch.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QTest>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_home_optical_tiles {

namespace {

QString Image() { return AgTest::FixtureDir() + QStringLiteral("/udf/bridge.iso"); }

// Adds nothing to ShellPage beyond the fixed kScanResult identity, so the window gets a plain page
// in the scan result place.
class RecordingResultPage final : public ShellPage {
public:
    explicit RecordingResultPage(QWidget* parent) : ShellPage(ShellTables::kScanResult, parent) {}
};

ShellPage* MakeRecordingResultPage(QWidget* parent) { return new RecordingResultPage(parent); }

} // namespace

// The cases share one window and the global gApp state. tile() only reads them, while
// chooseAndRelease() clicks the tile twice and so ends with nothing chosen.
class TestHomeOpticalTiles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> m_window;

    // Looks the page up afresh on each call, as a child of the shell page at index 2. The result
    // is null when that shell page or the child is absent; initTestCase() checks this once, and
    // the cases then use the pointer directly.
    RecoverFromWdgt* Page() const
    {
        ShellPage* shell = m_window->Page(2);
        return shell ? shell->findChild<RecoverFromWdgt*>() : nullptr;
    }
    // Returns the first tile marked as an optical drive, or null when the list has none, so
    // callers check it before use.
    CustomVolumeButton* OpticalTile() const
    {
        for (CustomVolumeButton* tile : Page()->VolumeTiles())
            if (tile->IsOpticalDrive())
                return tile;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductZudevOrorudod;
        gApp.bRemovablePromptAnswered = 1;
        MainWindow::SetAnimationDuration(0);
        // Registered before the window is built, so that the window can only ever make the
        // recording page for kScanResult.
        SetPageFactory(ShellTables::kScanResult, &MakeRecordingResultPage);
        // The image has to be named before the drive info is recreated, and both come before the
        // window, whose page takes its optical tiles from gApp.pCDInfo.
        CCDInfo::SetStandInImages({Image()});
        optical::RecreateOpticalDriveInfo();
        QVERIFY(gApp.pCDInfo);
        m_window = std::make_unique<MainWindow>();
        m_window->show();
        m_window->SetupFloatingPanels();
        m_window->FinishTransitions();
        QVERIFY(m_window->Navigate("SelectRecoverFromPage"));
        m_window->FinishTransitions();
        gApp.bPageSwitching = 0;
        QVERIFY(Page() && Page()->isVisible());
    }

    void cleanupTestCase()
    {
        // The window goes first, while the drive info its page works with still exists; only then
        // are the globals put back.
        m_window.reset();
        CCDInfo::SetStandInImages({});
        gApp.pCDInfo.Reset();
        gApp.bOpticalDriveSelected = 0;
    }

    // The stand-in's drive record and its tile.
    void tile()
    {
        const auto& drives = gApp.pCDInfo->Drives();
        QVERIFY(!drives.empty());
        const optical::OpticalDriveRecord& rec = *drives.back();
        QVERIFY(rec.mediumPresent);
        QCOMPARE(rec.sourcePath, Image());
        CustomVolumeButton* t = OpticalTile();
        QVERIFY(t);
        QCOMPARE(t->GetDriveId(), QString::number(rec.driveIndex));
        QCOMPARE(t->GetOpticalDriveData(), uint64_t(rec.capacity));
        QCOMPARE(t->m_pNameLabel->FullText(), QStringLiteral("CD-ROM Drive (bridge.iso) BRIDGE"));
        // Half of the capacity is passed as the free space: a 2 GB medium would read "1 GB free of
        // 2 GB" in English.
        QCOMPARE(t->m_pDetailLabel->text(), SourceTiles::SizeText(uint64_t(rec.capacity) / 2, uint64_t(rec.capacity)));
        QVERIFY(!t->m_pIconLabel->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(Page()->nOpticalDriveCount, uint32_t(drives.size()));
        // It follows the volume tiles.
        QCOMPARE(Page()->VolumeTiles().last(), t);
    }

    // A click chooses the drive; the source check passes; a second click
    // lets it go and the check asks for a source.
    void chooseAndRelease()
    {
        CustomVolumeButton* t = OpticalTile();
        QVERIFY(t);
        QTest::mouseClick(t, Qt::LeftButton);
        QVERIFY(t->isChecked());
        QCOMPARE(int(gApp.bOpticalDriveSelected), 1);
        // An optical choice is kept in the flag and in pCDInfo, apart from pSelectedDrive, which
        // stays null.
        QVERIFY(gApp.pSelectedDrive == nullptr);
        QVERIFY(gApp.pCDInfo->ChosenDrive());
        QCOMPARE(gApp.pCDInfo->ChosenDrive()->sourcePath, Image());
        QVERIFY(!Page()->SwitchTrackLabel()->isVisible());
        QVERIFY(Page()->CheckSourceSelected());
        QTest::mouseClick(t, Qt::LeftButton);
        QVERIFY(!t->isChecked());
        QCOMPARE(int(gApp.bOpticalDriveSelected), 0);
        int messages = 0;
        // The handler counts each message box and closes it, so the modal call can return. It
        // holds the local counter by reference and is therefore cleared before the function ends.
        AgTest::AnswerModals([&messages](QWidget* box) {
            ++messages;
            box->close();
        });
        QVERIFY(!Page()->CheckSourceSelected());
        AgTest::ClearModalAnswers();
        QCOMPARE(messages, 1);
    }
};

} // namespace tst_home_optical_tiles

// Supplies main(), which runs initTestCase(), then the cases in the order they are declared, then
// cleanupTestCase().
QTEST_MAIN(tst_home_optical_tiles::TestHomeOpticalTiles)
#include "tst_home_optical_tiles.moc"
