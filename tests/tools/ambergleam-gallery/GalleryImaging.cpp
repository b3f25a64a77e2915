// Gallery pages of disk imaging: the disk segment dialog over a disk that
// fits in sectors (a segment chosen) and over one counted in coarser units;
// the Create Image page with a disk chosen, the imaging page running, done
// and failed, the failure notice, and the Recover From Image page with the
// message of its Scan when the list holds no image.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/imaging/DiskImageFile.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/imaging/CreateImageWdgt.h"
#include "recovery/ui/imaging/ImageCreationWdgt.h"
#include "recovery/ui/imaging/QxtSpanSlider.h"
#include "recovery/ui/imaging/RecoveryFromImage.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/imaging/SelectRegionDlg.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextEdit>
#include <cstring>

namespace {

// Builds the disk imaging gallery pages: the segment dialog, the Create Image, imaging and Recover
// From Image pages, and two message boxes. The segment dialog takes its range from sector fields
// of gApp, which SegmentDialog sets before creating it. The pages that need drives or images
// install a sample drive list and write small image files first, then open a window through
// ImagingWindowOnPage. That window empties the drive list again when it is destroyed. Page states
// are reached by calling the page's own steps and slots, with file choices and notices redirected
// to callbacks.
std::unique_ptr<QWidget> SegmentDialog(int64_t sectors, int lower, int upper)
{
    gApp.nSourceFirstSector = 0;
    gApp.nSourceLastSector = sectors;
    // The source end above is the sector count, while the segment end is the last sector's number:
    // 500107608 sectors give 500107607.
    gApp.nSegmentFirstSector = 0;
    gApp.nSegmentLastSector = sectors - 1;
    auto dialog = std::make_unique<SelectRegionDlg>();
    dialog->CreateSpanSlider();
    dialog->SetSectorRange();
    // A negative lower bound leaves the range as SetSectorRange set it; the scaled page passes -1
    // for this.
    if (lower >= 0) {
        // A spin box clamps a value to its current range, so the segment is entered only after
        // SetSectorRange.
        dialog->StartingSectorSpinBox->setValue(lower);
        dialog->EndingSectorSpinBox->setValue(upper);
    }
    return dialog;
}

} // namespace

// 1000215216 / 2 = 500107608 sectors fit in the int of a spin box, whose limit is 2147483647. The
// 7814037168 of the second page do not, hence the ll suffix and the 64-bit parameter.
static const GalleryPageList kImagingPages({
    {"SelectRegionDlg", [](const GalleryContext&) { return SegmentDialog(1000215216 / 2, 100000, 300000000); }},
    {"SelectRegionDlg-scaled", [](const GalleryContext&) { return SegmentDialog(7814037168ll, -1, -1); }},
});

// ---- The imaging pages ------------------------------------------------------------------

namespace {

// A small image of this program's format: zero sectors, the description
// blocks and the tail of a sample disk or volume.
QString WriteSampleImage(const QString& name, bool volume)
{
    // An image needs a magic for the current product code. If that code has none, the program is
    // switched to data recovery and stays so after this function.
    if (!diskimage::ImageMagic(gApp.nProductCode).size())
        gApp.nProductCode = kProductDataRecovery;
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("ag-gallery-imaging"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    const uint64_t sectors = 8192;
    // The node only describes the source to BuildDescriptionAndTail. It never enters a drive list,
    // so this function has to free it.
    DriveNode* node = nullptr;
    if (volume) {
        VolumeRecord* v = NewVolumeRecord();
        v->sectorCount = sectors;
        v->lastSector = sectors;
        v->sectorSizeFactor = 1;
        v->family = 4;
        SetText16(v->name, sizeof v->name, QStringLiteral("/media/backup"));
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QStringLiteral("NTFS"));
        SectorsToSizeText(1, int64_t(sectors), v->sizeText);
        node = NewDriveNode(DriveNodeKind::Volume, 1, v);
    } else {
        DiskRecord* d = NewDiskRecord();
        d->sectorCount = sectors;
        d->sectorSizeFactor = 1;
        d->identity = NewDiskIdentity();
        std::strncpy(d->identity->model, "WDC WD20EZRZ-00Z5HB0", sizeof d->identity->model - 1);
        node = NewDriveNode(DriveNodeKind::FixedDisk, 1, d);
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // 8192 sectors of 512 bytes make 4194304 bytes. resize extends the emptied file but does
        // not move the write position, so without the seek below the description would land at
        // offset 0 instead of after the sectors.
        f.resize(qint64(sectors) * 512);
        f.seek(qint64(sectors) * 512);
        // A fixed date is passed, so the time given to the description does not follow the clock.
        f.write(diskimage::BuildDescriptionAndTail(node, sectors, gApp.nProductCode,
                                                   QDateTime(QDate(2026, 12, 19), QTime(10, 30, 5))));
    }
    // Freed only after the write, which reads the node. The path is returned even if the file
    // could not be opened.
    FreeDriveNodes(node);
    return path;
}

std::unique_ptr<MainWindow> ImagingWindowOnPage(uint32_t id)
{
    { ScrollBarStyleSheet sheets; }
    auto window = GalleryWindowOnPage(id);
    // Runs when the window is destroyed, and clears the selection before the list it may point
    // into is replaced. Since it empties whatever list is installed at that moment, an earlier
    // window must be gone before the next page installs its drives.
    QObject::connect(window.get(), &QObject::destroyed, [] {
        gApp.pSelectedDrive = nullptr;
        InstallDriveList(DriveList());
    });
    return window;
}

void InstallImagingSampleDrives()
{
    DriveList list;
    // Both lambdas append to list by reference, so their calls have to come before the list is
    // moved away at the end.
    auto disk = [&](uint16_t number, const char* model, const char* serial, const char* size) {
        DiskRecord* d = NewDiskRecord();
        d->driveNumber = uint8_t(number);
        d->sectorCount = 3907029168ull;
        d->sectorSizeFactor = 1;
        SetText16(d->sizeText, sizeof d->sizeText, QString::fromLatin1(size));
        d->identity = NewDiskIdentity();
        std::strncpy(d->identity->model, model, sizeof d->identity->model - 1);
        std::strncpy(d->identity->serialNumber, serial, sizeof d->identity->serialNumber - 1);
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, number, d));
    };
    auto volume = [&](uint8_t diskNo, const char* name, uint64_t megabytes, const char* fs) {
        VolumeRecord* v = NewVolumeRecord();
        SetText16(v->name, sizeof v->name, QString::fromUtf8(name));
        SetText16(v->label, sizeof v->label, QStringLiteral("Local Disk"));
        SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(fs));
        v->driveNumber = diskNo;
        v->sectorSizeFactor = 1;
        v->firstSector = 2048;
        v->sectorCount = megabytes * 2048;
        // The end is one past the last sector: 30400 megabytes are 62259200 sectors, so the volume
        // starts at 2048 and lastSector is 62261248.
        v->lastSector = 2048 + v->sectorCount;
        v->sizeBytes = megabytes << 20;
        v->family = 2;
        SetText16(v->sizeText, sizeof v->sizeText, gApp.FormatSize(v->sizeBytes));
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, list.nextNodeNumber++, v));
    };
    disk(128, "WDC WD20EZRZ-00Z5HB0", "WD-WCC4M1KZ7L2X", "1.81 TB");
    disk(129, "Generic STORAGE DEVICE with a very long model name", "000000001234", "29.72 GB");
    volume(128, "/", 1800000, "EXT4");
    volume(129, "/media/card-of-the-holiday-photographs-2026", 30400, "FAT32");
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(std::move(list));
}

std::unique_ptr<QWidget> CreateImagePage(const GalleryContext&)
{
    InstallImagingSampleDrives();
    auto window = ImagingWindowOnPage(ShellTables::kCreateImage);
    ShellPage* shell = window->Page(ShellTables::kCreateImage);
    // The selection is reset and the drives are reloaded before a tile is looked up, so the click
    // below falls on a tile for the list just installed and is not undone by the reset.
    shell->RunStep(QStringLiteral("ResetSelection"), QString());
    shell->RunStep(QStringLiteral("ReloadDrives"), QString());
    if (auto* page = shell->findChild<CreateImageWdgt*>())
        if (CustomHardDriveButton* tile = page->DiskTiles().value(0))
            tile->click();
    return window;
}

// Running is the base state; Done and Failed are reached from it by one more call that reports the
// result.
enum class ImagingFace { Running, Done, Failed };

std::unique_ptr<QWidget> ImagingPage(const GalleryContext& c, ImagingFace face)
{
    InstallImagingSampleDrives();
    // The image is really written, so the path shown on the page names an existing file unless the
    // write failed. Its name follows the gallery's language.
    const QString image = WriteSampleImage(c.Text("WDC WD20EZRZ-00Z5HB0 ,Sat Dec 19 2026 10-30-05.img",
                                                  "WDC WD20EZRZ-00Z5HB0 ,Sa. Dez. 19 2026 10-30-05.img"),
                                           false);
    auto window = ImagingWindowOnPage(ShellTables::kImageCreation);
    auto* page = window->Page(ShellTables::kImageCreation)->findChild<ImageCreationWdgt*>();
    if (!page)
        return window;
    // Set before the result slots are called, so a notice sent through the notifier goes nowhere.
    page->SetNotifierForTests([](const QString&, const QString&) {});
    // Valid only after the sample drives are installed; the first disk added there is the one
    // whose model and sector count are passed below.
    gApp.pSelectedDrive = gApp.pDriveListHead; // the disk being imaged
    page->ShowRunningFace(image);
    // Slots called by name are matched at run time: the name and each Q_ARG type must fit the
    // slot's declaration exactly, or the call fails with just a warning and the page keeps its
    // earlier text.
    QMetaObject::invokeMethod(page, "CreateImageDisplayLableForDisk", Q_ARG(QString, QStringLiteral("WDC WD20EZRZ-00Z5HB0")),
                              Q_ARG(qulonglong, 0), Q_ARG(qulonglong, 3907029168ull), Q_ARG(uint, 1));
    // The text stands at about 31 percent of the disk: 1203765248 of 3907029168 sectors.
    QMetaObject::invokeMethod(page, "CreateImageSectorReadForDisk",
                              Q_ARG(QString, c.Text("Reading sector 1203765248 of 3907029168",
                                                    "Sektor 1203765248 von 3907029168 wird gelesen")),
                              Q_ARG(QString, QString()));
    // Running matches neither branch, so the page keeps the progress text set above.
    if (face == ImagingFace::Done)
        QMetaObject::invokeMethod(page, "OnCreateImageSuccessResult");
    else if (face == ImagingFace::Failed)
        QMetaObject::invokeMethod(page, "OnCreateImageFailedResult",
                                  Q_ARG(QString, c.Text("The destination is full: the image was cut short.",
                                                        "Das Ziel ist voll: das Abbild wurde gekürzt.")));
    // There may be no end notice, so the pointer is tested. An existing one is hidden so that it
    // does not stay open beside the page.
    if (page->EndNotice())
        page->EndNotice()->hide();
    return window;
}

std::unique_ptr<QWidget> ImagingNotice(const GalleryContext& c)
{
    auto box = std::make_unique<ImageCreatedMessageDlg>(12);
    box->SetTitle(QCoreApplication::translate("ImageCreationWdgt", "Imaging Failed"));
    box->textEdit->clear();
    box->textEdit->append(QString());
    // The same words as the failed state of ImagingPage; change both together to keep notice and
    // page in agreement.
    box->textEdit->append(c.Text("The destination is full: the image was cut short.",
                                 "Das Ziel ist voll: das Abbild wurde gekürzt."));
    return box;
}

std::unique_ptr<QWidget> RecoverFromImagePage(const GalleryContext& c)
{
    InstallImagingSampleDrives();
    // One image describes a whole disk and the other a volume, as the last argument says. Both are
    // written before the page is asked to add them.
    const QString disk = WriteSampleImage(c.Text("old-laptop-disk.img", "alte-festplatte.img"), false);
    const QString volume = WriteSampleImage(c.Text("backup-volume.img", "sicherung.img"), true);
    auto window = ImagingWindowOnPage(ShellTables::kRecoveryFromImage);
    auto* page = window->Page(ShellTables::kRecoveryFromImage)->findChild<RecoveryFromImage*>();
    if (!page)
        return window;
    page->InitDeepScanSwitch();
    page->HideSliderImage();
    for (const QString& path : {disk, volume}) {
        // The chooser answers with a path in place of a file dialog, so it must be set anew before
        // each OnAdd. It captures the path by value because the page may keep it after this pass
        // of the loop.
        page->SetChooserForTests([path] { return path; });
        page->OnAdd();
    }
    return window;
}

// Scan with no image in the list: the message that says why, in its real
// texts (asked of the page itself).
std::unique_ptr<QWidget> NoImageToScan(const GalleryContext&)
{
    auto window = ImagingWindowOnPage(ShellTables::kRecoveryFromImage);
    auto* page = window->Page(ShellTables::kRecoveryFromImage)->findChild<RecoveryFromImage*>();
    QString title, text;
    if (page) {
        // The loop ends only because OnRemove takes the selected item out, which lowers the count
        // each time; an item that stayed would keep it running forever.
        while (page->ImageTree()->topLevelItemCount() > 0) {
            page->ImageTree()->topLevelItem(0)->setSelected(true);
            page->OnRemove();
        }
        // The callback writes into two local strings by reference, so it is valid only while this
        // function runs; the window that holds the page ends with it.
        page->SetNotifierForTests([&](const QString& t, const QString& x) {
            title = t;
            text = x;
        });
        // With the list empty, the check reports through the notifier, which leaves its texts in
        // title and text.
        page->CheckImageListed();
    }
    // Only this box is returned. The window is destroyed on return, which also empties the drive
    // list. If the page was not found, both texts are still empty here.
    auto box = std::make_unique<ExtendedSmallMessageDlg>(ShellTables::kRecoveryFromImage, kMessageIconInformation);
    FillSmallMessage(*box, title, text, 1);
    return box;
}

// The three imaging entries differ only in the face they pass, so a change to ImagingPage affects
// all of them.
static const GalleryPageList kImagingScreens({
    {"Imaging-CreateImage", CreateImagePage},
    {"Imaging-Creating", [](const GalleryContext& c) { return ImagingPage(c, ImagingFace::Running); }},
    {"Imaging-Created", [](const GalleryContext& c) { return ImagingPage(c, ImagingFace::Done); }},
    {"Imaging-Failed", [](const GalleryContext& c) { return ImagingPage(c, ImagingFace::Failed); }},
    {"Imaging-FailedNotice", ImagingNotice},
    {"Imaging-RecoverFromImage", RecoverFromImagePage},
    {"Imaging-RecoverFromImage-NoImage", NoImageToScan},
});

} // namespace
