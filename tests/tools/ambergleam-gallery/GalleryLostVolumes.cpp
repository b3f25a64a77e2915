// The partition page of the lost-partition search inside the main window:
// while a search runs (two volumes found so far) and after it, with the
// volumes of a disk image listed under it.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTreeWidget>

namespace {

struct Sample {
    const char* name;
    uint64_t start, count;
    const char* fs;
};

std::unique_ptr<QWidget> LostVolumes(const GalleryContext& c, bool searching)
{
    FreeDriveNodes(gApp.pDriveListHead);
    DriveNode* source = NewDriveNode(DriveNodeKind::RemovableDiskImage, 300, nullptr);
    // A sparse image file of 64 GiB stands in for the searched disk image.
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("ag-gallery-lostvol"));
    QDir().mkpath(folder);
    const QString image = QDir(folder).filePath(c.Text("old-laptop-disk.img", "alte-festplatte.img"));
    if (QFileInfo(image).size() != qint64(64) << 30) {
        QFile f(image);
        if (f.open(QIODevice::WriteOnly))
            f.resize(qint64(64) << 30);
    }
    SetBackingPath(source, image);
    gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = source;

    { ScrollBarStyleSheet sheets; }
    MainWindow::SetFitToScreenEnabled(false);
    const QString headerFile = gApp.strHeaderFilePath;
    gApp.strHeaderFilePath.clear();
    auto window = std::make_unique<MainWindow>();
    gApp.strHeaderFilePath = headerFile;
    MainWindow::SetAnimationDuration(0);
    for (uint32_t other = 1; other <= ShellTables::kPageCount; ++other)
        window->Page(other)->setVisible(other == ShellTables::kLostVolumeScan);
    window->ApplyChromeForPage(ShellTables::kLostVolumeScan);
    window->ApplyPageLayout(ShellTables::kLostVolumeScan);
    QObject::connect(window.get(), &QObject::destroyed, [] {
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
    });
    auto* page = window->Page(ShellTables::kLostVolumeScan)->findChild<LostVolumeScanWdgt*>();
    if (!page)
        return window;
    page->bImageSource = 1;
    page->wSearchDiskNo = 300;
    page->bySearchDiskKind = uint8_t(DriveNodeKind::RemovableDiskImage);
    page->strDiskTitle = c.Text("old-laptop-disk.img", "alte-festplatte.img");
    page->OnInitSearchLostVolume(0);
    const Sample samples[] = {{"Std Vol 1", 2048, 204800, "FAT32"},
                              {"Std Vol 2", 206848, 41943040, "NTFS"},
                              {"Std Vol 3", 42149888, 2097152, "EXTx"},
                              {"Adv Vol 4", 44247040, 1048576, "FAT16"}};
    const int shown = searching ? 2 : 4;
    uint16_t number = 300;
    for (int i = 0; i < shown; ++i) {
        VolumeRecord* v = NewVolumeRecord();
        v->firstSector = samples[i].start;
        v->sectorCount = samples[i].count;
        v->driveNumber = 255;
        v->sectorSizeFactor = 1;
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(samples[i].fs));
        SetText16(v->name, sizeof v->name, QString::fromLatin1(samples[i].name));
        SectorsToSizeText(1, int64_t(samples[i].count), v->sizeText);
        DriveNode* n = NewDriveNode(DriveNodeKind::LostVolume13, ++number, v);
        gApp.pDriveListLast->next = n;
        gApp.pDriveListLast = n;
        gApp.nLostVolumeCount = uint32_t(i + 1);
        if (i == 0)
            page->OnShowLostTreeWidget();
        page->OnAddSearchDrive(n, QString::fromLatin1(samples[i].name), 1, 127);
    }
    if (searching) {
        page->OnProcessInfo(c.Text("Reading Sector 42205184 of 125829120", "Sektor 42205184 von 125829120 wird gelesen"));
    } else {
        page->OnFinishSearchLostVolume(0);
        if (QTreeWidgetItem* item = page->PartitionTree()->topLevelItem(0)) {
            if (item->childCount() > 1) {
                page->PartitionTree()->setCurrentItem(item->child(1));
                page->GetLostVolumeForRecovery(item->child(1), 0);
            }
        }
    }
    return window;
}

static const GalleryPageList kPages({{"LostVolumeScanPage", [](const GalleryContext& c) { return LostVolumes(c, false); }},
                                     {"LostVolumeScanPageSearching",
                                      [](const GalleryContext& c) { return LostVolumes(c, true); }}});

} // namespace
