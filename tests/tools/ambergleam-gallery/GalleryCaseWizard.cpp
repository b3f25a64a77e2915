// Gallery pages of the new-case wizard: the evidence drive page with a disk
// chosen and with a disk's information popup open, the case options and
// case details pages filled in, the case creation page running and its
// summary, and the new-case popup.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/forensic/CaseRecord.h"
#include "recovery/ui/casewizard/CaseRecordHolder.h"
#include "recovery/ui/casewizard/ForensicCasePopUpDlg.h"
#include "recovery/ui/casewizard/ForensicDriveListWdgt.h"
#include "recovery/ui/casewizard/ForensicFormWdgt.h"
#include "recovery/ui/casewizard/ForensicImageOptionsWdgt.h"
#include "recovery/ui/casewizard/ForensicImagingWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <cstring>

namespace {

// Fills the wizard's real pages with invented drives and case data and drives them by calling
// their own handlers, without any disk being read by this code. Pages that show drives install the
// sample list first, then open a main window on the wanted page, fetch the typed page from it and
// fill it in. Drive list, selected drive and case record are global, so a hook on the window's
// destruction clears them for the next page. If the typed page is not found, the window is
// returned as it stands.
void InstallCaseSampleDrives()
{
    DriveList list;
    auto disk = [&](uint16_t number, const char* model, const char* serial, const char* size, uint64_t sectors) {
        DiskRecord* d = NewDiskRecord();
        d->driveNumber = uint8_t(number);
        d->sectorCount = sectors;
        d->sectorSizeFactor = 1;
        SetText16(d->sizeText, sizeof d->sizeText, QString::fromLatin1(size));
        d->identity = NewDiskIdentity();
        // strncpy is told one byte less than the array holds, so a long model is cut and the last
        // byte is never written. The terminator thus depends on the identity record starting out
        // zeroed.
        std::strncpy(d->identity->model, model, sizeof d->identity->model - 1);
        std::strncpy(d->identity->serialNumber, serial, sizeof d->identity->serialNumber - 1);
        d->identity->smartAvailable = 1;
        d->identity->smartState = 2;
        d->identity->temperature = 38;
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, number, d));
    };
    auto volume = [&](uint8_t diskNo, const char* name, const char* label, uint64_t megabytes, const char* fs) {
        VolumeRecord* v = NewVolumeRecord();
        SetText16(v->name, sizeof v->name, QString::fromUtf8(name));
        SetText16(v->label, sizeof v->label, QString::fromUtf8(label));
        SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(fs));
        v->driveNumber = diskNo;
        v->sectorSizeFactor = 1;
        v->firstSector = 2048;
        // A megabyte of 2^20 bytes is 2048 sectors of 512 bytes. The camera card's 30400 MB make
        // 62,259,200 sectors; with the start at 2048 that stays below the 62,333,952 sectors of
        // its disk. Keep this true when changing a sample size.
        v->sectorCount = megabytes * 2048;
        v->lastSector = 2048 + v->sectorCount;
        v->sizeBytes = megabytes << 20;
        v->freeBytes = v->sizeBytes / 3;
        v->family = 2;
        // The text is formatted from sizeBytes, so it has to follow that assignment.
        SetText16(v->sizeText, sizeof v->sizeText, gApp.FormatSize(v->sizeBytes));
        // Volumes draw their node number from the list's running counter, whereas disks use their
        // drive number.
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::LinuxVolume, list.nextNodeNumber++, v));
    };
    disk(128, "WDC WD20EZRZ-00Z5HB0", "WD-WCC4M1KZ7L2X", "1.81 TB", 3907029168ull);
    disk(129, "Generic STORAGE DEVICE with a very long model name", "000000001234", "29.72 GB", 62333952ull);
    // The first argument ties a volume to a disk and must be one of the disk numbers given above.
    volume(128, "/dev/sda1", "Evidence Volume", 1800000, "NTFS");
    volume(129, "/dev/sdb1", "CAMERA CARD", 30400, "FAT32");
    // The selection can point into the list that is about to be replaced, so it is cleared first.
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(std::move(list));
}

std::unique_ptr<MainWindow> WizardWindowOnPage(uint32_t id)
{
    {
        // The object lives just for this block: what its constructor sets up is wanted before the
        // window and its pages are built, and the object itself is not needed afterwards.
        ScrollBarStyleSheet sheets;
    }
    auto window = GalleryWindowOnPage(id);
    // The destroyed signal comes from the base class destructors, after MainWindow's own has run,
    // so drives and case record outlast it. The selection is cleared before the list it points
    // into is replaced. The hook also runs for pages that installed no drives.
    QObject::connect(window.get(), &QObject::destroyed, [] {
        gApp.pSelectedDrive = nullptr;
        casewizard::ReleaseCaseRecord();
        InstallDriveList(DriveList());
    });
    return window;
}

std::unique_ptr<QWidget> EvidencePage(const GalleryContext& c, bool withPopup)
{
    InstallCaseSampleDrives();
    auto window = WizardWindowOnPage(ShellTables::kForensicDriveList);
    ShellPage* shell = window->Page(ShellTables::kForensicDriveList);
    // The selection is reset before the reload, so the tiles are built from the sample list with
    // nothing chosen.
    shell->RunStep(QStringLiteral("ResetSelection"), QString());
    shell->RunStep(QStringLiteral("ReloadDrives"), QString());
    auto* page = GalleryPageOf<ForensicDriveListWdgt>(window.get(), ShellTables::kForensicDriveList);
    if (!page)
        return window;
    // value(0) yields a null pointer if there is no tile, and the page is then shown without a
    // chosen disk.
    CustomHardDriveButton* tile = page->DiskTiles().value(0);
    if (!tile)
        return window;
    // click() takes the same path as a user's click, so whatever the page does on a choice happens
    // here too.
    tile->click();
    if (!withPopup)
        return window;
    // The popup is opened from a tile, so the window is shown and pending events are handled first
    // to let the layout settle.
    window->show();
    QApplication::processEvents();
    ShowDriveDetailsOpen(window.get(), tile, c.keys, [page](uint number) { page->DriveInfoMenu(number); });
    return window;
}

std::unique_ptr<QWidget> OptionsPage(const GalleryContext& c)
{
    InstallCaseSampleDrives();
    auto window = WizardWindowOnPage(ShellTables::kForensicImageOptions);
    auto* page = GalleryPageOf<ForensicImageOptionsWdgt>(window.get(), ShellTables::kForensicImageOptions);
    if (!page)
        return window;
    // The reset must precede the entries below, which it would otherwise wipe out.
    page->ResetOptions();
    page->CaseNameEdit()->setText(c.Text("Case 2026-118 office laptop", "Fall 2026-118 Bürorechner"));
    // The chooser stands in for the folder dialog, which would wait for a user, so it must be set
    // before OnBrowseFolder. It holds the context by reference and therefore needs that context
    // alive whenever it is called.
    page->SetFolderChooserForTests([&c] { return c.Text("/media/evidence-store/cases", "/media/beweise/faelle"); });
    page->OnBrowseFolder();
    page->CompressionBox()->setCurrentIndex(2);
    page->FragmentButton()->click();
    page->VerifyBox()->setChecked(true);
    return window;
}

std::unique_ptr<QWidget> DetailsPage(const GalleryContext& c)
{
    // No sample drives are installed, because this page is filled with text entries alone.
    auto window = WizardWindowOnPage(ShellTables::kForensicForm);
    auto* page = GalleryPageOf<ForensicFormWdgt>(window.get(), ShellTables::kForensicForm);
    if (!page)
        return window;
    page->CaseNumberEdit()->setText(QStringLiteral("2026-118"));
    page->EvidenceNumberEdit()->setText(QStringLiteral("E-7"));
    page->ExaminerNameEdit()->setText(QStringLiteral("R. Okafor"));
    page->UniqueDescriptionEdit()->setText(c.Text("Laptop disk from the front office", "Laptop-Platte aus dem Büro"));
    page->NotesEdit()->setPlainText(c.Text("Seized on 18 December 2026 at 10:40; sealed bag 0045.",
                                           "Sichergestellt am 18. Dezember 2026 um 10:40; Beutel 0045."));
    return window;
}

// Summary is not a separate path: CasePage first brings the page to the running face and then adds
// the result.
enum class CaseFace {
    Running,
    Summary
};

std::unique_ptr<QWidget> CasePage(const GalleryContext& c, CaseFace face)
{
    InstallCaseSampleDrives();
    auto window = WizardWindowOnPage(ShellTables::kForensicImaging);
    auto* page = GalleryPageOf<ForensicImagingWdgt>(window.get(), ShellTables::kForensicImaging);
    if (!page)
        return window;
    // The page is set up for the selected drive, so the selection, its display name and the case
    // record must all be in place before InitPage.
    gApp.pSelectedDrive = gApp.pDriveListHead;
    SourceTiles::WriteTileDisplayName(gApp.pSelectedDrive, QStringLiteral("WDC WD20EZRZ-00Z5HB0 (WD-WCC4M1KZ7L2X)"));
    // The record is global and is released by the hook on the window's destruction, not here.
    forensic::CaseRecord* r = casewizard::AllocateCaseRecord();
    r->caseName = c.Text("Case 2026-118", "Fall 2026-118");
    r->destination = c.Text("/media/evidence-store/cases", "/media/beweise/faelle");
    r->caseNumber = QStringLiteral("2026-118");
    r->evidenceNumber = QStringLiteral("E-7");
    r->examinerName = QStringLiteral("R. Okafor");
    r->uniqueDescription = c.Text("Laptop disk from the front office", "Laptop-Platte aus dem Büro");
    r->notes = c.Text("Seized on 18 December 2026 at 10:40; sealed bag 0045, opened in the lab under camera.",
                      "Sichergestellt am 18. Dezember 2026 um 10:40; Beutel 0045, im Labor unter Kamera geöffnet.");
    r->nCompressionLevel = 5;
    r->bFragmented = 1;
    // 1500 MB are 1500 << 20 = 1,572,864,000 bytes. The cast makes the shift 64 bits wide; a plain
    // int would overflow from 2048 MB on.
    r->nFragmentSize = int64_t(1500) << 20;
    r->nHashAlgorithm = 5;
    r->bVerify = 1;
    // This number matches the sector count of the first sample disk and recurs in the two progress
    // calls below, so all of them change together.
    r->nEndSector = 3907029168ll;
    // An empty notifier keeps the finish step from raising a notice outside the picture.
    page->SetNotifierForTests([](const QString&, const QString&) {});
    page->InitPage();
    page->ShowRunningFace();
    // Progress is fed in by calling the handlers directly; no imaging runs. The sector text shows
    // about 31 percent done.
    page->OnCreateCaseDisplayLable(QStringLiteral("WDC WD20EZRZ-00Z5HB0 (WD-WCC4M1KZ7L2X)"), 0, 3907029168ll);
    page->OnCreateCaseSectorRead(QStringLiteral("1203765248 ") + c.Text("of", "von") + QStringLiteral(" 3907029168"));
    if (face == CaseFace::Summary) {
        const QList<QPair<QString, QString>> lines{
            {QStringLiteral("Case Number"), QStringLiteral(": 2026-118")},
            {QStringLiteral("Evidence Number"), QStringLiteral(": E-7")},
            {QStringLiteral("Examiner Name"), QStringLiteral(": R. Okafor")},
            {QStringLiteral("Acquisition Format"), QStringLiteral(": Encase (.E01)")},
            {QStringLiteral("Acquisition Result"), QStringLiteral(": Completed")},
            {QStringLiteral("Bad Sectors"), QStringLiteral(": 0")},
            {QStringLiteral("Hash Verification Completed"), QString()},
            {QStringLiteral("Acquisition MD5 Hash"), QStringLiteral(": 9E107D9D372BB6826BD81D3542A419D6")},
            {QStringLiteral("Acquisition SHA1 Hash"), QStringLiteral(": 2FD4E1C67A2D28FCED849EE1BB76E7391B93EB12")},
            {QStringLiteral("Acquisition SHA256 Hash"),
             QStringLiteral(": D7A8FBB307D7809469CA9ABCB0082E4F8D5651E46D3CDB762D02D0BF37C9E592")},
        };
        // The result lines are written before the finish handler is called, so the text is
        // complete when the page changes to its finished state.
        for (const auto& line : lines)
            page->TextWriteInBrowser(line.first, line.second);
        page->OnFinishImageCreate(false);
    }
    return window;
}

std::unique_ptr<QWidget> NewCasePopup(const GalleryContext&)
{
    // The title is filled in just when none is set, so an existing one is kept.
    if (gApp.strWindowTitles[0].isEmpty())
        gApp.strWindowTitles[0] = QStringLiteral("Veltran Data Forensic");
    return std::make_unique<ForensicCasePopUpDlg>(ShellTables::kForensicDriveList);
}

// Pages that take an extra argument are wrapped in a lambda that fixes it; the others are entered
// directly.
static const GalleryPageList kCaseWizardPages({
    {"CaseWizard-EvidenceDrives", [](const GalleryContext& c) { return EvidencePage(c, false); }},
    {"CaseWizard-DiskInfoPopup", [](const GalleryContext& c) { return EvidencePage(c, true); }},
    {"CaseWizard-Options", OptionsPage},
    {"CaseWizard-Details", DetailsPage},
    {"CaseWizard-Creating", [](const GalleryContext& c) { return CasePage(c, CaseFace::Running); }},
    {"CaseWizard-Summary", [](const GalleryContext& c) { return CasePage(c, CaseFace::Summary); }},
    {"CaseWizard-NewCasePopup", NewCasePopup},
});

} // namespace
