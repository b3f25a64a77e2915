// The new-case wizard: the popup after start-up into the evidence page, the
// options, the details, the case creation and its summary inside the main
// window over the fixture disk mapped as a disk (the result checked by
// ewfverify); the options page's refusals; the segment dialog's units never
// reaching the record; a stopped case; the evidence page's choice rules.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/forensic/CaseRecord.h"
#include "recovery/report/CasePdfReport.h"
#include "recovery/ui/casewizard/CaseRecordHolder.h"
#include "recovery/ui/casewizard/ForensicCasePopUpDlg.h"
#include "recovery/ui/casewizard/ForensicDriveListWdgt.h"
#include "recovery/ui/casewizard/ForensicFormWdgt.h"
#include "recovery/ui/casewizard/ForensicImageOptionsWdgt.h"
#include "recovery/ui/casewizard/ForensicImagingWdgt.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/imaging/SelectRegionDlg.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/startup/MainWindowSeam.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include "tests/support/ProgramResources.h"

namespace tst_case_wizard {

namespace {

QString FixtureDisk()
{
    return AgTest::FixtureDir() + QStringLiteral("/imaging/mbr64.img");
}

// Maps the image files as disks 0, 1, ... and installs their drive list.
void MapDisks(const QStringList& images)
{
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(images);
    registry.Refresh();
    ResetSectorReaderCache();
    DeviceLoadOptions options;
    options.smart = false;
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(BuildDeviceLists(options));
}

void UnmapDisks()
{
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(DriveList());
    platform::DeviceRegistry::Instance().MapImageFiles({});
    ResetSectorReaderCache();
}

DriveNode* DiskNode(uint8_t driveNumber)
{
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (IsDiskKind(n->kind) && DiskOf(n)->driveNumber == driveNumber)
            return n;
    return nullptr;
}

bool ClickDiskTile(ForensicDriveListWdgt* page, const DriveNode* node)
{
    for (CustomHardDriveButton* t : page->DiskTiles())
        if (t->GetDriveNumber() == QString::number(node->nodeNumber)) {
            t->click();
            return true;
        }
    return false;
}

QString ReportText(const QString& path)
{
    const QByteArray raw = AgTest::ReadAll(path);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(raw.constData()), raw.size() / 2);
}

struct Notice {
    QString title;
    QString text;
};

} // namespace

class TestCaseWizard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(FixtureDisk()), "fixture imaging-disks missing");
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;
        casereport::RegisterCasePdfReport();
        m_fixtureDigest = AgTest::Sha256OfFile(FixtureDisk());
        // A disk of 1 TiB that holds nothing: larger than the segment
        // dialog counts in sectors and than the free space of this machine.
        QVERIFY(m_big.isValid());
        m_bigDisk = m_big.filePath(QStringLiteral("big.img"));
        QFile big(m_bigDisk);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(qint64(1) << 40));
    }

    // The whole road through the window: the popup's "Create New Case", the
    // disk chosen, the options, the details, the case run, the summary.
    void wizardThroughTheWindow()
    {
        if (!AgTest::HaveTool(QStringLiteral("ewfverify")))
            QSKIP(AgTest::MissingTool(QStringLiteral("ewfverify")).constData());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MapDisks({FixtureDisk()});
        MainWindow::SetFitToScreenEnabled(false);
        MainWindow::SetAnimationDuration(0);
        MainWindow::InstallAsProgramMainWindow();
        MainWindow window;
        window.show();
        // As the splash window does once the main window is up.
        CurrentMainWindowSeam().setupFloatingPanels(&window);
        window.FinishTransitions();

        // The popup comes once, a moment after the panels.
        ForensicCasePopUpDlg* popup = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((popup = window.findChild<ForensicCasePopUpDlg*>()) && popup->isVisible(), 60000);
        QCOMPARE(popup->size(), QSize(1110, 740));
        // Escape closes it; shown again, it goes on by Create Case.
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!popup->isVisible());
        popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        popup->CreateCaseButton()->click();
        window.FinishTransitions();
        QVERIFY(!popup->isVisible());
        QVERIFY(window.Page(ShellTables::kForensicDriveList)->isVisible());

        auto* drives = window.Page(ShellTables::kForensicDriveList)->findChild<ForensicDriveListWdgt*>();
        auto* options = window.Page(ShellTables::kForensicImageOptions)->findChild<ForensicImageOptionsWdgt*>();
        auto* form = window.Page(ShellTables::kForensicForm)->findChild<ForensicFormWdgt*>();
        auto* imaging = window.Page(ShellTables::kForensicImaging)->findChild<ForensicImagingWdgt*>();
        QVERIFY(drives && options && form && imaging);
        QStringList warnings;
        drives->SetNotifierForTests([&](const QString&, const QString& text) { warnings << text; });
        QVERIFY(!PageChecks::Run("ForensicDriveListWdgt::CheckSourceSelected"));
        QCOMPARE(warnings.value(0), QStringLiteral("Choose an evidence to create case."));
        DriveNode* disk = DiskNode(128);
        QVERIFY(disk);
        QVERIFY(ClickDiskTile(drives, disk));
        QCOMPARE(gApp.pSelectedDrive, disk);
        QVERIFY(PageChecks::Run("ForensicDriveListWdgt::CheckSourceSelected"));
        QVERIFY(window.Navigate("NextToForensicImageOptionsPage"));
        window.FinishTransitions();
        QVERIFY(window.Page(ShellTables::kForensicImageOptions)->isVisible());
        QVERIFY(gApp.pCaseRecord);

        options->SetNotifierForTests([&](const QString&, const QString& text) { warnings << text; });
        options->CaseNameEdit()->setText(QStringLiteral("evidence1"));
        options->SetFolderChooserForTests([&] { return dir.path(); });
        options->OnBrowseFolder();
        options->CompressionBox()->setCurrentIndex(1); // Fast
        options->VerifyBox()->setChecked(true);
        QVERIFY(PageChecks::Run("ForensicImageOptionsWdgt::ValidateOptions"));
        QVERIFY(window.Navigate("NextToForensicFormPage"));
        window.FinishTransitions();

        form->SetNotifierForTests([&](const QString&, const QString& text) { warnings << text; });
        form->CaseNumberEdit()->setText(QStringLiteral("2026-118"));
        form->EvidenceNumberEdit()->setText(QStringLiteral("E-7"));
        form->ExaminerNameEdit()->setText(QStringLiteral("R. Okafor"));
        form->UniqueDescriptionEdit()->setText(QStringLiteral("USB disk from desk drawer"));
        form->NotesEdit()->setPlainText(QStringLiteral("  seized 2026-12-18  \n"));
        QVERIFY(PageChecks::Run("ForensicFormWdgt::ValidateCaseDetails"));
        QCOMPARE(gApp.pCaseRecord->notes, QStringLiteral("seized 2026-12-18"));

        QList<Notice> notices;
        imaging->SetNotifierForTests([&](const QString& t, const QString& x) { notices.append({t, x}); });
        QSignalSpy finished(&imaging->CaseThread(), &ThreadForensicCreateCase::FinishImageCreate);
        QVERIFY(window.Navigate("NextToForensicImagingPage"));
        window.FinishTransitions();
        QVERIFY(finished.count() > 0 || finished.wait(600000));
        QCoreApplication::processEvents();
        QCOMPARE(finished.first().first().toBool(), false);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Case Created"));
        QCOMPARE(notices[0].text, QStringLiteral("Case created successfully."));
        QCOMPARE(imaging->TitleLabel()->text(), QStringLiteral("Case Summary"));
        QVERIFY(imaging->SummaryBrowser()->isVisible());
        QVERIFY2(imaging->SummaryBrowser()->toPlainText().contains(QStringLiteral("Case Number: 2026-118")),
                 qPrintable(imaging->SummaryBrowser()->toPlainText()));
        // The evidence's name as its tile showed it, the range of the disk.
        const QLabel* sourceLabel = imaging->ValueLabel("SourceDrive");
        const QString source = sourceLabel->toolTip().isEmpty() ? sourceLabel->text() : sourceLabel->toolTip();
        const QString tileName = QString::fromUtf16(disk->fileName, int(disk->fileNameLength / 2));
        QVERIFY2(!tileName.isEmpty()
                     && source.startsWith(QStringLiteral("Physical Disk: ") + tileName + QStringLiteral(", ")),
                 qPrintable(source));
        QVERIFY(source.endsWith(QStringLiteral("Start Sector: 0, End Sector: ")
                                + QString::number(DiskOf(disk)->sectorCount)));

        const QString e01 = dir.filePath(QStringLiteral("evidence1.E01"));
        for (const QString& file :
             {e01, dir.filePath(QStringLiteral("evidence1.txt")), dir.filePath(QStringLiteral("evidence1 Report.pdf"))})
            QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
        const AgTest::ProcessResult verify =
            AgTest::Run(QStringLiteral("ewfverify"), {QStringLiteral("-q"), e01}, 600000);
        QVERIFY2(verify.exitCode == 0, verify.out.constData());
        const AgTest::ProcessResult info = AgTest::Run(QStringLiteral("ewfinfo"), {e01});
        QVERIFY2(info.out.contains("2026-118") && info.out.contains("R. Okafor"), info.out.constData());
        const QString report = ReportText(dir.filePath(QStringLiteral("evidence1.txt")));
        QVERIFY(report.contains(QStringLiteral("Hash Verification Completed")));
        QVERIFY(report.contains(QStringLiteral("Acquisition Result: Completed")));

        // The evidence was only read: the fixture is as it was.
        QCOMPARE(AgTest::Sha256OfFile(FixtureDisk()), m_fixtureDigest);
        casewizard::ReleaseCaseRecord();
        UnmapDisks();
    }

    // Each refusal of the options page, the first check that fails: its
    // message is shown and nothing reaches the record.
    void optionRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withDestination");
        QTest::addColumn<bool>("bigDisk");
        QTest::addColumn<int>("imageType");
        QTest::addColumn<bool>("fragmented");
        QTest::addColumn<QString>("fragmentSize");
        QTest::addColumn<bool>("existingFile");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "" << true << false << 0 << false << "1500" << false
                                 << "Enter case name to proceed.";
        QTest::newRow("no destination") << "c1" << false << false << 0 << false << "1500" << false
                                        << "Enter destination path to save case.";
        QTest::newRow("name with /") << "a/b" << true << false << 0 << false << "1500" << false << "'/'";
        QTest::newRow("name with ..") << "..x" << true << false << 0 << false << "1500" << false << "'..'";
        QTest::newRow("control character")
            << QStringLiteral("a\tb") << true << false << 0 << false << "1500" << false << "control characters";
        QTest::newRow("existing case file")
            << "c1" << true << false << 0 << false << "1500" << true << "exists already";
        QTest::newRow("no room for a raw image")
            << "c1" << true << true << 1 << false << "1500" << false << "not enough free space";
        QTest::newRow("no room, uncompressed E01")
            << "c1" << true << true << 0 << false << "1500" << false << "not enough free space";
        QTest::newRow("fragment size empty")
            << "c1" << true << false << 0 << true << "" << false << "Fragment size needs to be entered.";
        QTest::newRow("fragment size 499")
            << "c1" << true << false << 0 << true << "499" << false << "Fragment size must be greater than 500 MB.";
        QTest::newRow("fragment size 0") << "c1" << true << false << 1 << true << "0" << false
                                         << "Fragment size must be greater than 500 MB.";
        QTest::newRow("fragment size 500") << "c1" << true << false << 0 << true << "500" << false << "";
        QTest::newRow("single ignores the size") << "c1" << true << false << 0 << false << "" << false << "";
    }
    void optionRefusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, withDestination);
        QFETCH(bool, bigDisk);
        QFETCH(int, imageType);
        QFETCH(bool, fragmented);
        QFETCH(QString, fragmentSize);
        QFETCH(bool, existingFile);
        QFETCH(QString, message);
        QTemporaryDir dir;
        MapDisks({FixtureDisk(), m_bigDisk});
        DriveNode* disk = DiskNode(bigDisk ? 129 : 128);
        QVERIFY(disk);
        gApp.pSelectedDrive = disk;
        gApp.nSourceFirstSector = gApp.nSegmentFirstSector = 0;
        gApp.nSourceLastSector = int64_t(DiskOf(disk)->sectorCount);
        gApp.nSegmentLastSector = gApp.nSourceLastSector - 1;
        if (existingFile)
            QVERIFY(AgTest::WriteAll(dir.filePath(QStringLiteral("c1 Report.pdf")), "keep"));

        ForensicImageOptionsWdgt page;
        casewizard::AllocateCaseRecord();
        QStringList told;
        page.SetNotifierForTests([&](const QString&, const QString& text) { told << text; });
        page.CaseNameEdit()->setText(name);
        if (withDestination) {
            page.SetFolderChooserForTests([&] { return dir.path(); });
            page.OnBrowseFolder();
        }
        page.ImageTypeBox()->setCurrentIndex(imageType);
        page.OnSelectImageTypeChanged(imageType);
        if (fragmented) {
            page.FragmentButton()->click();
            QVERIFY(page.FragmentSizeEdit()->isEnabled());
        }
        page.FragmentSizeEdit()->setText(fragmentSize);
        const bool accepted = page.ValidateOptions();
        if (message.isEmpty()) {
            QVERIFY2(accepted, qPrintable(told.join(QLatin1Char('|'))));
            QVERIFY(told.isEmpty());
            QCOMPARE(gApp.pCaseRecord->caseName, name);
            QCOMPARE(gApp.pCaseRecord->bFragmented, uint8_t(fragmented ? 1 : 0));
            if (fragmented)
                QCOMPARE(gApp.pCaseRecord->nFragmentSize, int64_t(fragmentSize.toLongLong()) << 20);
        } else {
            QVERIFY(!accepted);
            QCOMPARE(told.size(), 1);
            QVERIFY2(told[0].contains(message), qPrintable(told[0]));
            QVERIFY(gApp.pCaseRecord->caseName.isEmpty());
            QCOMPARE(gApp.pCaseRecord->nEndSector, int64_t(0));
        }
        if (existingFile)
            QCOMPARE(AgTest::ReadAll(dir.filePath(QStringLiteral("c1 Report.pdf"))), QByteArray("keep"));
        casewizard::ReleaseCaseRecord();
        UnmapDisks();
    }

    // A source beyond the dialog's sector limit is counted in coarser units
    // while the segment dialog is open; the record always gets sectors.
    void segmentUnitsNeverReachTheRecord()
    {
        QTemporaryDir dir;
        MapDisks({m_bigDisk});
        DriveNode* disk = DiskNode(128);
        QVERIFY(disk);
        const int64_t sectors = int64_t(DiskOf(disk)->sectorCount);
        QCOMPARE(sectors, int64_t(1) << 31);
        ForensicDriveListWdgt drives;
        drives.show();
        drives.ResetSelection();
        drives.ReloadDrives();
        ForensicImageOptionsWdgt options;
        options.SetNotifierForTests([](const QString&, const QString& text) { QFAIL(qPrintable(text)); });
        options.CaseNameEdit()->setText(QStringLiteral("big"));
        options.SetFolderChooserForTests([&] { return dir.path(); });
        options.OnBrowseFolder();
        options.CompressionBox()->setCurrentIndex(3); // compressed: the whole disk needs no room check

        struct Step {
            int lower, upper; // spin box values; -1 leaves the dialog's whole range
        };
        for (const Step step : {Step{-1, -1}, Step{1000, 5000}}) {
            // The disk chosen afresh: the dialog takes the whole disk again.
            QVERIFY(ClickDiskTile(&drives, disk));
            if (!gApp.pSelectedDrive) // the click dropped the earlier choice
                QVERIFY(ClickDiskTile(&drives, disk));
            QCOMPARE(gApp.pSelectedDrive, disk);
            drives.OnAdvanceSettings();
            SelectRegionDlg* dialog = drives.SegmentDialog();
            QVERIFY(dialog->isVisible() && dialog->Units().scaled);
            // While open, the global segment is in the dialog's units.
            QVERIFY(gApp.nSegmentLastSector < sectors);
            if (step.lower >= 0) {
                dialog->StartingSectorSpinBox->setValue(step.lower);
                dialog->EndingSectorSpinBox->setValue(step.upper);
            }
            // "Next" with the dialog still open.
            QVERIFY(drives.CheckSourceSelected());
            QVERIFY(!dialog->isVisible());
            casewizard::AllocateCaseRecord();
            QVERIFY(options.ValidateOptions());
            const segment::Units& u = dialog->Units();
            const int64_t first = step.lower < 0 ? 0 : segment::UnitToFirstSector(u, step.lower);
            const int64_t end =
                step.lower < 0 ? sectors : segment::EndOf(segment::UnitToLastSector(u, step.upper));
            QCOMPARE(gApp.pCaseRecord->nFirstSector, first);
            QCOMPARE(gApp.pCaseRecord->nEndSector, end);
            // Both units taken whole (the disk's end is a unit's end).
            if (step.lower >= 0)
                QCOMPARE(end - first, int64_t(step.upper - step.lower + 1) * u.SectorsPerUnit());
        }
        casewizard::ReleaseCaseRecord();
        UnmapDisks();
    }

    // Stop during the case: the question answered Yes, the image closed and
    // readable, the report and the notice saying it was stopped.
    void stopEndsWithAReadableImage()
    {
        if (!AgTest::HaveTool(QStringLiteral("ewfinfo")))
            QSKIP(AgTest::MissingTool(QStringLiteral("ewfinfo")).constData());
        QTemporaryDir dir;
        MapDisks({FixtureDisk()});
        gApp.pSelectedDrive = DiskNode(128);
        QVERIFY(gApp.pSelectedDrive);
        forensic::CaseRecord* r = casewizard::AllocateCaseRecord();
        r->caseName = QStringLiteral("stopped");
        r->destination = dir.path();
        r->nCompressionLevel = 1;
        r->nHashAlgorithm = 5;
        r->nFirstSector = 0;
        r->nEndSector = int64_t(DiskOf(gApp.pSelectedDrive)->sectorCount);
        r->caseNumber = QStringLiteral("S-1");

        ForensicImagingWdgt page;
        page.show();
        QList<Notice> notices;
        page.SetNotifierForTests([&](const QString& t, const QString& x) { notices.append({t, x}); });
        QStringList asked;
        page.SetAskerForTests([&](const QString& title, const QString&) {
            asked << title;
            return 1;
        });
        // The source read blocks after its first block until the stop was asked.
        const int fd = ::open(QFile::encodeName(FixtureDisk()).constData(), O_RDONLY);
        QVERIFY(fd >= 0);
        QSemaphore resume;
        std::atomic<int> reads{0};
        page.CaseThread().Engine().SetSectorReadForTests(
            [&](uint32_t, uint8_t, int64_t sector, void* buffer, uint32_t bytes) {
                // Bounded, so that a stop that never comes fails the test instead of hanging it.
                if (reads++ == 1)
                    resume.tryAcquire(1, 60000);
                return ::pread(fd, buffer, bytes, off_t(sector) * 512) == ssize_t(bytes) ? 1 : 0;
            });
        QSignalSpy finished(&page.CaseThread(), &ThreadForensicCreateCase::FinishImageCreate);
        QSignalSpy reading(&page.CaseThread(), &ThreadForensicCreateCase::CreateCaseSectorRead);
        page.StartCaseCreation();
        QVERIFY(!page.BackButton()->isEnabled());
        while (reading.count() < 2)
            QVERIFY(reading.wait(600000));
        page.OnStop();
        QCOMPARE(asked, QStringList{QStringLiteral("Abort Case Creation")});
        QCOMPARE(int(gApp.bStopScan), 1);
        resume.release();
        QVERIFY(finished.count() > 0 || finished.wait(600000));
        QCoreApplication::processEvents();
        ::close(fd);
        QCOMPARE(finished.first().first().toBool(), true);
        QCOMPARE(int(gApp.bStopScan), 0);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Case Creation Stopped"));
        QVERIFY(notices[0].text.contains(QStringLiteral("stopped")));
        QVERIFY(page.BackButton()->isEnabled());
        const QString e01 = dir.filePath(QStringLiteral("stopped.E01"));
        const AgTest::ProcessResult info = AgTest::Run(QStringLiteral("ewfinfo"), {e01});
        QVERIFY2(info.exitCode == 0, info.out.constData());
        QVERIFY(
            ReportText(dir.filePath(QStringLiteral("stopped.txt"))).contains(QStringLiteral("Stopped by the user")));
        // Once the case has ended, closing the window asks again.
        QCOMPARE(page.ConfirmExit(), true);
        QCOMPARE(asked.last(), QStringLiteral("Exit"));
        casewizard::ReleaseCaseRecord();
        UnmapDisks();
    }

    // A failure (a destination that went away after the checks) ends with
    // its reason, never with the success notice.
    void failureEndsWithItsReason()
    {
        QTemporaryDir dir;
        MapDisks({FixtureDisk()});
        gApp.pSelectedDrive = DiskNode(128);
        forensic::CaseRecord* r = casewizard::AllocateCaseRecord();
        r->caseName = QStringLiteral("gone");
        r->destination = dir.filePath(QStringLiteral("removed"));
        r->nImageFormat = 1;
        r->nEndSector = 2048;
        ForensicImagingWdgt page;
        QList<Notice> notices;
        page.SetNotifierForTests([&](const QString& t, const QString& x) { notices.append({t, x}); });
        QSignalSpy finished(&page.CaseThread(), &ThreadForensicCreateCase::FinishImageCreate);
        page.StartCaseCreation();
        QVERIFY(finished.count() > 0 || finished.wait(600000));
        QCoreApplication::processEvents();
        QCOMPARE(notices.size(), 1);
        QCOMPARE(notices[0].title, QStringLiteral("Case Creation Failed"));
        QVERIFY2(!notices[0].text.contains(QStringLiteral("success")), qPrintable(notices[0].text));
        QVERIFY(!notices[0].text.isEmpty());

        // Without a record there is nothing to run: the reason, the way back.
        casewizard::ReleaseCaseRecord();
        notices.clear();
        finished.clear();
        page.InitPage();
        page.StartCaseCreation();
        QVERIFY(!page.CaseThread().isRunning());
        QVERIFY(notices.isEmpty());
        QVERIFY(page.BackButton()->isEnabled());
        QCOMPARE(page.SummaryBrowser()->toPlainText(), QStringLiteral("No evidence or case details were chosen."));
        UnmapDisks();
    }

    // The evidence page over a list of its own: long device strings cut to
    // the node's field, a click on the chosen tile dropping the choice, the
    // volume's records unchanged, a refresh dropping the choice at its start.
    void evidencePageChoice()
    {
        DriveList list;
        DiskRecord* d = NewDiskRecord();
        d->driveNumber = 128;
        d->sectorCount = 1000;
        d->sectorSizeFactor = 1;
        d->identity = NewDiskIdentity();
        std::memset(d->identity->model, 'M', sizeof d->identity->model - 1);
        std::memset(d->identity->serialNumber, 'S', sizeof d->identity->serialNumber - 1);
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, 128, d));
        VolumeRecord* v = NewVolumeRecord();
        SetText16(v->name, sizeof v->name, QStringLiteral("/media/evidence"));
        SetText16(v->label, sizeof v->label, QStringLiteral("Local Disk"));
        v->driveNumber = 128;
        v->sectorSizeFactor = 1;
        v->firstSector = 2048;
        v->sectorCount = 2048;
        v->lastSector = 4096;
        v->family = 0;
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, list.nextNodeNumber++, v));
        gApp.pSelectedDrive = nullptr;
        InstallDriveList(std::move(list));

        ForensicDriveListWdgt page;
        QStringList told;
        page.SetNotifierForTests([&](const QString&, const QString& text) { told << text; });
        page.show();
        page.ResetSelection();
        page.ReloadDrives();
        QCOMPARE(page.DiskTiles().size(), 1);
        QCOMPARE(page.VolumeTiles().size(), 1);
        DriveNode* diskNode = DiskNode(128);
        const int field = int(sizeof diskNode->fileName / 2);
        QCOMPARE(int(diskNode->fileNameLength), (field - 1) * 2);
        QCOMPARE(diskNode->fileName[field - 1], char16_t(0));
        QVERIFY(page.DiskTiles()[0]->accessibleName().endsWith(QStringLiteral("SSS)")));

        struct Click {
            bool volume;
            bool chosen; // an evidence afterwards
            int64_t first, last; // the segment, its last sector included
        };
        // Volume, the same volume again (dropped, the range kept), the disk.
        for (const Click c :
             {Click{true, true, 2048, 4095}, Click{true, false, 2048, 4095}, Click{false, true, 0, 999}}) {
            if (c.volume)
                page.VolumeTiles()[0]->click();
            else
                page.DiskTiles()[0]->click();
            QCOMPARE(gApp.pSelectedDrive != nullptr, c.chosen);
            QCOMPARE(page.SegmentButton()->isEnabled(), c.chosen);
            QCOMPARE(gApp.nSegmentFirstSector, c.first);
            QCOMPARE(gApp.nSegmentLastSector, c.last);
            told.clear();
            QCOMPARE(page.CheckSourceSelected(), c.chosen);
            QCOMPARE(told,
                     c.chosen ? QStringList() : QStringList{QStringLiteral("Choose an evidence to create case.")});
        }
        for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            if (!IsDiskKind(n->kind))
                QCOMPARE(int(VolumeOf(n)->family), 0);
        // A refresh drops the choice as it starts, before the list is rebuilt.
        QVERIFY(QMetaObject::invokeMethod(&page, "OnDriveRefreshingStart"));
        QVERIFY(!gApp.pSelectedDrive);
        QVERIFY(!page.SegmentButton()->isEnabled());
        page.DiskTiles()[0]->click(); // ignored while the list is being rebuilt
        QVERIFY(!gApp.pSelectedDrive);
        QVERIFY(QMetaObject::invokeMethod(&page, "OnDriveRefreshingEnd"));
        QVERIFY(!gApp.pSelectedDrive);
        InstallDriveList(DriveList());
    }

    // The details page: the first empty field is told, blanks count, the
    // notes are cut at 256 and stored trimmed; the hash list's codes.
    void detailsAndHashCodes()
    {
        ForensicFormWdgt form;
        QStringList told;
        form.SetNotifierForTests([&](const QString&, const QString& text) { told << text; });
        casewizard::AllocateCaseRecord();
        QVERIFY(!form.ValidateCaseDetails());
        QCOMPARE(told, QStringList{QStringLiteral("Enter a case number.")});
        form.CaseNumberEdit()->setText(QStringLiteral(" "));
        form.EvidenceNumberEdit()->setText(QStringLiteral("e"));
        form.ExaminerNameEdit()->setText(QStringLiteral("x"));
        told.clear();
        QVERIFY(!form.ValidateCaseDetails());
        QCOMPARE(told, QStringList{QStringLiteral("Enter unique description.")});
        form.UniqueDescriptionEdit()->setText(QStringLiteral("u"));
        form.NotesEdit()->setPlainText(QString(300, QLatin1Char('n')));
        QCOMPARE(form.NotesEdit()->toPlainText().size(), 256);
        form.NotesEdit()->setPlainText(QStringLiteral(" \n "));
        QVERIFY(form.ValidateCaseDetails());
        QCOMPARE(gApp.pCaseRecord->caseNumber, QStringLiteral(" "));
        QVERIFY(gApp.pCaseRecord->notes.isEmpty());
        casewizard::ReleaseCaseRecord();
        QVERIFY(!gApp.pCaseRecord);

        ForensicImageOptionsWdgt options;
        QCOMPARE(options.HashBox()->currentText(), QStringLiteral("SHA256"));
        const QList<QPair<int, int>> codes{{0, 1}, {2, 5}, {4, 3}, {8, 10}, {9, 9}, {14, 15}};
        for (const auto& c : codes)
            QCOMPARE(ForensicImageOptionsWdgt::HashCodeAt(c.first), c.second);
        QCOMPARE(options.HashBox()->itemText(8), QStringLiteral("SHA3_256"));
        // Picking the raw type sets the compression to None and disables it.
        options.CompressionBox()->setCurrentIndex(3);
        options.OnSelectImageTypeChanged(1);
        QCOMPARE(options.CompressionBox()->currentIndex(), 0);
        QVERIFY(!options.CompressionBox()->isEnabled());
        options.OnSelectImageTypeChanged(0);
        QVERIFY(options.CompressionBox()->isEnabled());
    }

private:
    QTemporaryDir m_big;
    QString m_bigDisk;
    QByteArray m_fixtureDigest;
    void textsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : AgTest::kShippedLanguages)
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    // The popup and the four wizard pages show their texts in the chosen
    // language, the form and summary labels included.
    void textsInEveryLanguage()
    {
        QFETCH(QString, language);
        const AgTest::LanguageCatalogue catalogue(language);
        QVERIFY2(catalogue.Loaded(), qPrintable(catalogue.Path()));
        ForensicCasePopUpDlg popup(ShellTables::kForensicDriveList);
        ForensicDriveListWdgt drives;
        ForensicImageOptionsWdgt options;
        ForensicFormWdgt form;
        ForensicImagingWdgt imaging;
        const QStringList failed = AgTest::TextsNotInLanguage(catalogue, {
            {&popup, "ForensicCasePopUpDlg", "Create New Case"},
            {&popup, "ForensicCasePopUpDlg", "Load Case"},
            {&drives, "ForensicDriveListWdgt", "Select evidence drive to create a new case."},
            {&options, "ForensicImageOptionsWdgt", "New Case Options"},
            {&options, "ForensicImageOptionsWidget", "Compression Type"},
            {&options, "ForensicImageOptionsWidget", "Destination folder to save case"},
            {&form, "ForensicFormWdgt", "Case Details"},
            {&form, "ForensicFormWidget", "Examiner Name:"},
            {&imaging, "ForensicImagingWidget", "Case Details:"},
            {&imaging, "ForensicImagingWidget", "Evidence Drive:"},
            {nullptr, "ForensicImagingWdgt", "Case creation cannot be resumed from the current stage."},
            {nullptr, "ImageCreatedMessageDlg", "Case created successfully."},
        });
        QVERIFY2(failed.isEmpty(), qPrintable(language + QLatin1Char(' ') + failed.join(QLatin1Char('\n'))));
    }
};

} // namespace tst_case_wizard

QTEST_MAIN(tst_case_wizard::TestCaseWizard)
#include "tst_case_wizard.moc"
