// Gallery pages of the forensic case flows: the Load Case page with three
// images listed, and with the details of an E01 that carries case fields;
// the case disk image page over a disk image with three volumes; the find
// and verify by hash pages with their fields filled and a result shown.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/forensiccase/ForensicDiskImageWdgt.h"
#include "recovery/ui/forensiccase/ForensicLoadImageWdgt.h"
#include "recovery/ui/forensiccase/HashLookupPages.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

// The window comes with a clean-up of the global drive state, so a page can install its own drives
// and leave none behind once its window is destroyed.
std::unique_ptr<MainWindow> CaseFlowWindowOnPage(uint32_t id)
{
    {
        ScrollBarStyleSheet sheets;
    }
    auto window = GalleryWindowOnPage(id);
    // The selected drive is cleared before the list is replaced, so that it never points into a
    // list that is gone. The lambda captures nothing and so does not depend on the window being
    // destroyed.
    QObject::connect(window.get(), &QObject::destroyed, [] {
        gApp.pSelectedDrive = nullptr;
        InstallDriveList(DriveList());
    });
    return window;
}

// The shared test images (the gallery runs from the build tree).
QString SharedImage(const char* name)
{
    // This only joins and tidies the path. It does not check that the image exists.
    return QDir::cleanPath(QStringLiteral(AG_GALLERY_TESTDATA_DIR "/image-formats/") + QLatin1String(name));
}

std::unique_ptr<QWidget> LoadCaseList(const GalleryContext&)
{
    auto window = CaseFlowWindowOnPage(ShellTables::kForensicLoadImage);
    auto* page = GalleryPageOf<ForensicLoadImageWdgt>(window.get(), ShellTables::kForensicLoadImage);
    if (!page)
        return window;
    // The page's messages go to an empty function, so no message box can stop the gallery while it
    // waits for an answer.
    page->SetNotifierForTests([](const QString&, const QString&) {});
    for (const char* name : {"velocidex-test.ntfs.dd.E01", "dfvfs-ext2.split.E01", "aff4l-dream.aff4"}) {
        const QString path = SharedImage(name);
        // The chooser stands in for the file dialog and is replaced on each round. It copies the
        // path, since the variable ends with the round while the page may keep the function.
        page->SetChooserForTests([path] { return path; });
        page->SelectButton()->click();
    }
    // Nothing selected: the list view.
    page->ImageList()->clearSelection();
    // The click comes after the selection has been cleared, so Remove has no selected row to act
    // on.
    page->RemoveButton()->click();
    return window;
}

std::unique_ptr<QWidget> LoadCaseDetails(const GalleryContext&)
{
    auto window = CaseFlowWindowOnPage(ShellTables::kForensicLoadImage);
    auto* page = GalleryPageOf<ForensicLoadImageWdgt>(window.get(), ShellTables::kForensicLoadImage);
    if (!page)
        return window;
    page->SetNotifierForTests([](const QString&, const QString&) {});
    // The images are added through the button as in LoadCaseList, but nothing is deselected
    // afterwards. The page stays as the last click leaves it, so the order of the names matters.
    for (const char* name : {"dfvfs-ext2.E01", "velocidex-test.ntfs.dd.E01"}) {
        const QString path = SharedImage(name);
        page->SetChooserForTests([path] { return path; });
        page->SelectButton()->click();
    }
    return window;
}

// Builds one disk node numbered 300 and three volume nodes, 301 to 303, all with the same backing
// path, and makes them the global drive list. The image file itself is never opened.
void InstallSampleDiskImage(const GalleryContext& c)
{
    const QString path = c.Text("/cases/2026-114/suspect-laptop.E01", "/faelle/2026-114/verdaechtiger-rechner.E01");
    DriveList list;
    DiskRecord* d = NewDiskRecord();
    d->sectorCount = 500118192ull;
    d->sectorSizeFactor = 1;
    // The size text is typed in, not computed, and has to agree with the sector count: 500118192
    // sectors of 512 bytes are about 238.47 GB.
    SetText16(d->sizeText, sizeof d->sizeText, QStringLiteral("238.47 GB"));
    DriveNode* disk = NewDriveNode(DriveNodeKind::ForensicDisk, 300, d);
    SetText16(disk->backingPath, sizeof disk->backingPath, path);
    // Lengths are in bytes, with two for each UTF-16 unit. The English path has 34 characters, so
    // 68 is stored.
    disk->pathLength = uint32_t(path.size() * 2);
    const QString file = QFileInfo(path).fileName();
    SetText16(disk->fileName, sizeof disk->fileName, file);
    disk->fileNameLength = uint32_t(file.size() * 2);
    AppendDriveNode(list, disk);
    struct Part {
        const char* name;
        uint64_t first, count;
        const char* fs;
        const char* size;
    };
    // The volumes follow one another without a gap: 2048 + 1124352 = 1126400, where the second
    // starts, and 498126400 + 1991792 = 500118192, the disk's sector count. A change to one row
    // means adjusting the next ones.
    const Part parts[] = {{"IMG_Volume 1", 2048, 1124352, "FAT32", "549 MB"},
                          {"IMG_Volume 2", 1126400, 497000000, "NTFS", "236.99 GB"},
                          {"IMG_RAWVolume 3", 498126400, 1991792, "FAT32", "972.55 MB"}};
    uint16_t number = 301;
    for (const Part& p : parts) {
        VolumeRecord* v = NewVolumeRecord();
        SetText16(v->name, sizeof v->name, QString::fromLatin1(p.name));
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(p.fs));
        SetText16(v->sizeText, sizeof v->sizeText, QString::fromLatin1(p.size));
        v->firstSector = p.first;
        v->sectorCount = p.count;
        // The last sector is inclusive, hence the minus one. The first volume ends at 1126399,
        // just before the second.
        v->lastSector = p.first + p.count - 1;
        v->sectorSizeFactor = 1;
        v->family = 2;
        DriveNode* n = NewDriveNode(DriveNodeKind::ImageVolume, number++, v);
        SetText16(n->backingPath, sizeof n->backingPath, path);
        n->pathLength = uint32_t(path.size() * 2);
        AppendDriveNode(list, n);
    }
    // A selection left from an earlier list would dangle once that list is replaced, so it is
    // dropped first.
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(std::move(list));
}

std::unique_ptr<QWidget> CaseDiskImage(const GalleryContext& c, bool diskRow)
{
    // The drives are installed before the window is built. A window of an earlier case page must
    // be gone by now, because its destroyed handler would empty this list.
    InstallSampleDiskImage(c);
    auto window = CaseFlowWindowOnPage(ShellTables::kForensicDiskImage);
    auto* page = GalleryPageOf<ForensicDiskImageWdgt>(window.get(), ShellTables::kForensicDiskImage);
    if (!page)
        return window;
    page->RefreshPage();
    if (diskRow && page->SourceTree()->topLevelItemCount() > 0) {
        QTreeWidgetItem* top = page->SourceTree()->topLevelItem(0);
        page->SourceTree()->clearSelection();
        top->setSelected(true);
        // Selecting an item in code does not emit itemClicked, so the page's handler is called
        // directly to make it react as it does to a user's click.
        page->OnItemClicked(top, 0);
    }
    return window;
}

std::unique_ptr<QWidget> FindByHash(const GalleryContext& c)
{
    auto window = CaseFlowWindowOnPage(ShellTables::kFindFileByHash);
    // The window's own step: the action bar as the page has it.
    window->Navigate("SelectFindFileByHashPage");
    // Brings the page change to its end, so that the picture does not show it halfway.
    window->FinishTransitions();
    auto* page = GalleryPageOf<FindFileByHashWdgt>(window.get(), ShellTables::kFindFileByHash);
    if (!page)
        return window;
    page->SetChosenAlgorithm(5);
    page->FolderEdit()->setText(c.Text("/media/evidence/exported-files", "/media/beweise/exportierte-dateien"));
    // One hash per line, each of 64 hex digits, the length of a 256-bit value. They need to fit
    // the algorithm chosen above.
    page->HashesEdit()->setPlainText(
        QStringLiteral("9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08\n"
                       "60303AE22B998861BCE3B28F33EEC1BE758A213C86C93C076DBE9F558C11C752"));
    // The rows are written straight into the list and no search is started. Each holds name, size
    // and full path in column order, and the tree owns the new items.
    for (const auto& row : {QStringList{c.Text("invoice-march.pdf", "rechnung-maerz.pdf"), QStringLiteral("184 KB"),
                                        c.Text("/media/evidence/exported-files/mail/invoice-march.pdf",
                                               "/media/beweise/exportierte-dateien/post/rechnung-maerz.pdf")},
                            QStringList{QStringLiteral("IMG_4411.JPG"), QStringLiteral("3.41 MB"),
                                        c.Text("/media/evidence/exported-files/DCIM/100CANON/IMG_4411.JPG",
                                               "/media/beweise/exportierte-dateien/DCIM/100CANON/IMG_4411.JPG")}})
        new QTreeWidgetItem(page->ResultList(), row);
    // Fixed text as well. Its count of two has to match the rows added above.
    page->StatusLabel()->setText(c.Text("1,482 files hashed, 2 found.", "1.482 Dateien berechnet, 2 gefunden."));
    return window;
}

std::unique_ptr<QWidget> VerifyByHash(const GalleryContext& c)
{
    auto window = CaseFlowWindowOnPage(ShellTables::kVerifyImageByHash);
    window->Navigate("SelectVerifyImageByHashPage");
    window->FinishTransitions();
    auto* page = GalleryPageOf<VerifyImageByHashWdgt>(window.get(), ShellTables::kVerifyImageByHash);
    if (!page)
        return window;
    page->SetChosenAlgorithm(3);
    page->ImageEdit()->setText(
        c.Text("/cases/2026-114/suspect-laptop.E01", "/faelle/2026-114/verdaechtiger-rechner.E01"));
    // The 40 hex digits are the length of a SHA1 value. The status text below repeats them, so
    // both must be changed together.
    page->HashEdit()->setText(QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    // This function starts no check. The result is set by hand, and the image path need not exist.
    page->StatusLabel()->setText(
        c.Text("Verified: the image's SHA1 value matches.\nA9993E364706816ABA3E25717850C26C9CD0D89D",
               "Bestätigt: der SHA1-Wert des Abbilds stimmt.\nA9993E364706816ABA3E25717850C26C9CD0D89D"));
    return window;
}

// The lambdas fix the flag of CaseDiskImage: false leaves the page as refreshed, true also clicks
// the first row.
static const GalleryPageList kForensicCasePages({
    {"ForensicCase-LoadCaseList", LoadCaseList},
    {"ForensicCase-LoadCaseDetails", LoadCaseDetails},
    {"ForensicCase-DiskImage", [](const GalleryContext& c) { return CaseDiskImage(c, false); }},
    {"ForensicCase-DiskImageWhole", [](const GalleryContext& c) { return CaseDiskImage(c, true); }},
    {"ForensicCase-FindByHash", FindByHash},
    {"ForensicCase-VerifyByHash", VerifyByHash},
});

} // namespace
