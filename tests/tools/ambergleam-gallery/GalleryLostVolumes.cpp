// The partition page of the lost-partition search inside the main window:
// while a search runs (two volumes found so far) and after it, with the
// volumes of a disk image listed under it; after it in the flows that lead
// to the page (by the page id it serves: a disk image, imaging, a virtual
// disk, a RAID set, a forensic image), and a list restored from a saved
// file (Resume Recovery).
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/theme/ScrollBarStyleSheet.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/scanthreads/LostPartitionFile.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/LostVolumeSearchWdgt.h"
#include "recovery/ui/main/OnlineNASRecoveryWdgt.h"
#include "recovery/ui/main/FindInfoDialog.h"
#include "recovery/ui/main/VirtualMachineDriveWindow.h"
#include "recovery/ui/main/VirtualMachineWindow.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTreeWidget>

#include "recovery/ui/widgets/SourceTiles.h"

namespace {

// One volume of the made-up search result. Start and count are in sectors; the name is a prefix
// ending in a space, to which the running number is appended after translation.
struct Sample {
    const char* name; // the search's own name of the kind, numbered as the search numbers it
    uint64_t start, count;
    const char* fs;
};

// A text of the lost-volume search in the language shown.
QString SearchText(const char* text)
{
    // Qt returns the source text itself when the context has no translation for it, so a name is
    // shown even then.
    return QCoreApplication::translate("ThreadForSearchVolume", text);
}

// Searching stops after two volumes and never reaches the finishing call. Done lists four and
// finishes. Restored does the same as Done, then saves the list and loads it again.
enum class State { Searching, Done, Restored };

// The window on the page with its navigation panel and action bar where
// they stand, reached through the panel's own flow from the page the scan
// came from (Recover From Image, Resume Recovery).
void WithPanels(MainWindow* main, uint32_t pageId, const QString& savedList)
{
    CustomRecoveryOptionWidget* panel = main->NavigationPanel();
    main->move(100, 100);
    main->show();
    main->SetupFloatingPanels();
    main->FinishTransitions();
    // Only the ids 6 and 4 have a flow to walk through; for another id the panels are merely set
    // up on the page already in front.
    if (pageId == 6) {
        // The search itself is not run: the list shown is the sample's.
        DriveNode* selected = gApp.pSelectedDrive;
        // The selection is empty only while the panel's flow runs and is put back afterwards,
        // because the caller goes on working with that source node.
        gApp.pSelectedDrive = nullptr;
        main->Navigate("SelectRecoveryFromImagePage");
        main->FinishTransitions();
        // The flag is reset between the two steps so that the panel's own step starts with it at
        // 0, and again at the end of the function for the code that follows.
        gApp.bPageSwitching = 0;
        panel->NextToLostVolumeScanPageFromRecoveryFromImage();
        main->FinishTransitions();
        gApp.pSelectedDrive = selected;
    } else if (pageId == 4) {
        main->Navigate("SelectResumeRecoveryPage");
        main->FinishTransitions();
        gApp.bPageSwitching = 0;
        // The path of the saved list matters in this branch only; the flow for page 6 is called
        // with an empty string.
        panel->NextToLostVolumeScanPageFromResumeRecovery(savedList);
        main->FinishTransitions();
    }
    gApp.bPageSwitching = 0;
}

// Builds the searched source as the only node of the global drive list, opens the window on the
// scan page, then feeds the page by calling its search handlers directly, so no thread runs.
// Without panels the window itself is returned; with them a picture of it is returned and the
// window is destroyed on return.
std::unique_ptr<QWidget> LostVolumes(const GalleryContext& c, State state, uint32_t pageId, bool panels = false)
{
    // The list pointers are not reset here; they receive the new source further down, so code
    // added in between must not walk the list.
    FreeDriveNodes(gApp.pDriveListHead);
    gApp.bVmMode = 0;
    gApp.nVmImageType = 0;
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("ag-gallery-lostvol"));
    QDir().mkpath(folder);
    DriveNode* source = nullptr;
    QString title;
    // The page id decides the kind of source: 14 gives a virtual disk, 16 a RAID volume, and the
    // remaining ids an image file. The size text here comes from 125829120 sectors, 60 GiB at 512
    // bytes each.
    if (pageId == 14) {
        // The disk of a virtual machine.
        DiskRecord* d = NewDiskRecord();
        d->virtualDiskMarker = kVirtualDiskMarker;
        d->sectorSizeFactor = 1;
        SectorsToSizeText(1, int64_t(125829120), d->sizeText);
        source = NewDriveNode(DriveNodeKind::FixedDisk, 300, d);
        gApp.bVmMode = 1;
        gApp.nVmImageType = 1;
        title = QStringLiteral("VMware");
    } else if (pageId == 16) {
        // A rebuilt RAID 5 set.
        DiskRecord* d = NewDiskRecord();
        d->sectorSizeFactor = 1;
        // 251658240 sectors of 512 bytes are 120 GiB.
        SectorsToSizeText(1, int64_t(251658240), d->sizeText);
        source = NewDriveNode(DriveNodeKind::RaidSetVolume16, 300, d);
        title = QStringLiteral("RAID 5");
    } else {
        source = NewDriveNode(DriveNodeKind::RemovableDiskImage, 300, nullptr);
        // A sparse image file of 64 GiB stands in for the searched disk image.
        const QString image = QDir(folder).filePath(c.Text("old-laptop-disk.img", "alte-festplatte.img"));
        // A missing file reports size 0, so it is created on the first run and reused later. The
        // cast to qint64 comes before the shift because 64 << 30 does not fit a 32-bit int.
        // Resizing writes no data, which keeps the file sparse where the file system supports it.
        if (QFileInfo(image).size() != qint64(64) << 30) {
            QFile f(image);
            if (f.open(QIODevice::WriteOnly))
                f.resize(qint64(64) << 30);
        }
        SetBackingPath(source, image);
        title = c.Text("old-laptop-disk.img", "alte-festplatte.img");
    }
    // With a single node, head, last and selection are the same; the volumes found are later
    // chained behind it through the last pointer.
    gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = source;

    { ScrollBarStyleSheet sheets; }
    // The callback runs after the page is put in front but before the chrome and layout are
    // applied, so the page already knows its id when they are.
    auto window = GalleryWindowOnPage(ShellTables::kLostVolumeScan, [pageId](MainWindow& shown) {
        shown.Page(ShellTables::kLostVolumeScan)->RunStep(QStringLiteral("SetPageId"), QString::number(pageId));
    });
    // The nodes must outlive this function because the page shows them, so their release is tied
    // to the window's end. The handler captures nothing and frees whatever list the globals hold
    // at that moment, so the window should be gone before another page fills them.
    QObject::connect(window.get(), &QObject::destroyed, [] {
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
        gApp.bVmMode = 0;
        gApp.nVmImageType = 0;
    });
    // Page 6 goes through its flow now, before the sample volumes are added. Page 4 has to wait
    // until its saved list has been written, near the end.
    if (panels && pageId == 6)
        WithPanels(window.get(), pageId, QString());
    auto* page = window->Page(ShellTables::kLostVolumeScan)->findChild<LostVolumeScanWdgt*>();
    if (!page)
        return window;
    page->ApplyPageTheme();
    // Taken from the kind of the source rather than from the page id, so it is 1 for every id
    // except 14 and 16. It decides the node kind, drive number and backing path of the volumes
    // below.
    page->bImageSource = source->kind == uint8_t(DriveNodeKind::RemovableDiskImage) ? 1 : 0;
    // The same number as the source node was given; the volumes found count on from it.
    page->wSearchDiskNo = 300;
    page->bySearchDiskKind = source->kind;
    page->bVirtualSource = pageId == 14;
    page->nRaidLevel = 5;
    page->strDiskTitle = title;
    // The window's start-up forgets the selection: the searched source is
    // selected again, as the search's start leaves it.
    gApp.pSelectedDrive = source;
    page->OnInitSearchLostVolume(0);
    // The volumes lie back to back: 2048 + 204800 = 206848, where the second starts, and 206848 +
    // 41943040 = 42149888, where the third does. A changed count means moving the starts after it.
    // At 512 bytes a sector the sizes are 100 MiB, 20 GiB, 1 GiB and 512 MiB.
    const Sample samples[] = {{"Std Vol ", 2048, 204800, "FAT32"},
                              {"Std Vol ", 206848, 41943040, "NTFS"},
                              {"Std Vol ", 42149888, 2097152, "EXTx"},
                              {"Adv Vol ", 44247040, 1048576, "FAT16"}};
    const int shown = state == State::Searching ? 2 : 4;
    uint16_t number = 300;
    const DriveNodeKind kind = page->bImageSource ? DriveNodeKind::LostVolume13 : DriveNodeKind::LostVolume2;
    for (int i = 0; i < shown; ++i) {
        VolumeRecord* v = NewVolumeRecord();
        v->firstSector = samples[i].start;
        v->sectorCount = samples[i].count;
        v->driveNumber = page->bImageSource ? 255 : 128;
        v->sectorSizeFactor = 1;
        SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(samples[i].fs));
        // The number runs on across both prefixes, so untranslated the list reads "Std Vol 1",
        // "Std Vol 2", "Std Vol 3", "Adv Vol 4".
        const QString name = SearchText(samples[i].name) + QString::number(i + 1);
        SetText16(v->name, sizeof v->name, name);
        SectorsToSizeText(1, int64_t(samples[i].count), v->sizeText);
        // The increment comes first, so the volumes get 301 to 304 and none shares the source's
        // 300.
        DriveNode* n = NewDriveNode(kind, ++number, v);
        // A volume found in an image carries the path of that image, copied from the source node;
        // the other kind gets no path.
        if (kind == DriveNodeKind::LostVolume13)
            SetBackingPath(n, Text16(source->backingPath, sizeof source->backingPath));
        // The old last node is linked to the new one before the last pointer moves on; the other
        // way round the chain would be cut. The count is then updated, so both are right when the
        // page is told of the volume.
        gApp.pDriveListLast->next = n;
        gApp.pDriveListLast = n;
        gApp.nLostVolumeCount = uint32_t(i + 1);
        // The tree is brought up once, with the first volume, and before that volume is added to
        // it.
        if (i == 0)
            page->OnShowLostTreeWidget();
        page->OnAddSearchDrive(n, name, 1, 127);
    }
    if (state == State::Searching) {
        // The animation a few frames on, as a running search shows it.
        page->OnImageRotateStart();
        for (int frame = 0; frame < 6; ++frame)
            page->OnSetImageAtIndex();
        // Sector 42205184 lies just inside the third sample, which starts at 42149888, so the
        // progress text fits a search that has listed two volumes. Keep it in step with the sample
        // table.
        page->OnProcessInfo(SearchText("Reading Sector ") + QStringLiteral("42205184") + SearchText(" of ")
                            + QStringLiteral("125829120"));
        // The explicit move turns the pointer to a MainWindow into one to a QWidget; in the other
        // case the picture is taken while the window still exists.
        return panels ? FloatingPanelsPicture(*window) : std::unique_ptr<QWidget>(std::move(window));
    }
    page->OnFinishSearchLostVolume(0);
    if (state == State::Restored) {
        // The same list saved, then read back as Resume Recovery does.
        const QString saved = QDir(folder).filePath(QStringLiteral("gallery.lost"));
        lostpart::LostPartitionSaveInput in;
        in.driveList = gApp.pDriveListHead;
        // A product code of 0 is replaced by the data recovery product. The global gets the same
        // code while the file is written and read, so both sides work with one value, and its
        // former value is put back afterwards.
        in.productCode = gApp.nProductCode ? gApp.nProductCode : uint8_t(kProductDataRecovery);
        const uint8_t product = gApp.nProductCode;
        gApp.nProductCode = in.productCode;
        // If the file can't be written, nothing is loaded and the page keeps the finished list it
        // already shows.
        if (lostpart::WriteLostPartitionFile(in, saved).saved) {
            // With panels the load goes through the navigation panel's flow, which is given the
            // file's path; without them the page loads the file directly.
            if (panels)
                WithPanels(window.get(), pageId, saved);
            else
                page->LoadLostPartitionScanInfo(saved);
        }
        gApp.nProductCode = product;
    }
    // Picks the second volume under the first top-level item. The count is checked first, since
    // child(1) is null when there are fewer than two, and then nothing is selected.
    if (QTreeWidgetItem* item = page->PartitionTree()->topLevelItem(0)) {
        if (item->childCount() > 1) {
            page->PartitionTree()->setCurrentItem(item->child(1));
            page->GetLostVolumeForRecovery(item->child(1), 0);
        }
    }
    return panels ? FloatingPanelsPicture(*window) : std::unique_ptr<QWidget>(std::move(window));
}

// The main window showing one page (an empty drive list behind it).
std::unique_ptr<QWidget> LostVolumesWindowOnPage(uint32_t pageId)
{
    { ScrollBarStyleSheet sheets; }
    // The object behind the returned pointer is a MainWindow, which is what makes the callers'
    // static_cast back to that type valid.
    return GalleryWindowOnPage(pageId);
}

// Page 10 with three disks: a healthy fixed disk, a removable disk in bad
// health (the second selected) and one without SMART data.
std::unique_ptr<QWidget> DiskChoice(const GalleryContext& c)
{
    FreeDriveNodes(gApp.pDriveListHead);
    // The pointers must be null here, because the loop below recognises the first disk by an empty
    // last pointer.
    gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
    // smart is 1 for a disk with SMART data and -1 for one without, whose health and texts are
    // then not used. At 512 bytes a sector the sizes are about 1 TB, about 2 TB and 30 GiB.
    struct Disk {
        DriveNodeKind kind;
        int smart;
        uint8_t health;
        const char* model;
        const char* serial;
        int64_t sectors;
    } disks[] = {{DriveNodeKind::FixedDisk, 1, 2, "Samsung SSD 870 EVO 1TB", "S6PTNM0R123456", 1953525168},
                 {DriveNodeKind::RemovableDisk, 1, 3, "WD Elements 25A3", "575836314141", 3907029168},
                 {DriveNodeKind::FixedDisk, -1, 0, "", "", 62914560}};
    uint16_t number = 128;
    for (const Disk& d : disks) {
        DiskRecord* r = NewDiskRecord();
        // Record and node share one number, 128, 129 and 130 in turn: the record reads it here and
        // the node's creation below increments it afterwards. The record's field has 8 bits, so
        // numbers must stay below 256.
        r->driveNumber = uint8_t(number);
        r->sectorCount = uint64_t(d.sectors);
        SectorsToSizeText(1, d.sectors, r->sizeText);
        // The third disk is given no identity at all, rather than one with empty fields.
        if (d.smart >= 0) {
            r->identity = NewDiskIdentity();
            r->identity->smartAvailable = uint8_t(d.smart);
            r->identity->smartState = d.health;
            r->identity->temperature = 38;
            SetText8(r->identity->model, sizeof r->identity->model, d.model);
            SetText8(r->identity->serialNumber, sizeof r->identity->serialNumber, d.serial);
        }
        DriveNode* n = NewDriveNode(d.kind, number++, r);
        if (gApp.pDriveListLast)
            gApp.pDriveListLast->next = n;
        else
            gApp.pDriveListHead = n;
        gApp.pDriveListLast = n;
    }
    Q_UNUSED(c);
    auto window = LostVolumesWindowOnPage(ShellTables::kLostVolumeSearch);
    QObject::connect(window.get(), &QObject::destroyed, [] {
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
    });
    auto* main = static_cast<MainWindow*>(window.get());
    if (auto* page = main->Page(ShellTables::kLostVolumeSearch)->findChild<LostVolumeSearchWdgt*>()) {
        // The tiles are made from the global list, so this call has to follow the loop that fills
        // it.
        page->LoadDiskList();
        const QList<CustomHardDriveButton*> tiles = page->DiskTiles();
        if (tiles.size() > 1) {
            // Checking a button in code raises no click in Qt, so the page's click handler is
            // called as well, with the number of the same tile.
            tiles[1]->setChecked(true);
            page->OnButtonItemClicked(tiles[1]->GetDriveNumber());
        }
    }
    return window;
}

// Page 14 over a small VMware disk made here: an MBR with a FAT32 and an
// NTFS-typed partition, a Linux partition in the extended chain.
std::unique_ptr<QWidget> VirtualDiskPartitions(const GalleryContext& c)
{
    Q_UNUSED(c);
    FreeDriveNodes(gApp.pDriveListHead);
    gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("ag-gallery-lostvol"));
    QDir().mkpath(folder);
    // A flat VMDK: its descriptor names a raw extent beside it.
    const QString raw = QDir(folder).filePath(QStringLiteral("office-pc-flat.vmdk"));
    const QString vmdk = QDir(folder).filePath(QStringLiteral("office-pc.vmdk"));
    // 262144 sectors of 512 bytes. The same count sizes the raw file and goes into the descriptor,
    // so the two can't drift apart.
    const qint64 sectors = 262144; // 128 MiB
    {
        // The braces around each file end its QFile, which closes and flushes it before the page
        // opens the image.
        QFile f(raw);
        // ReadWrite does not truncate, so an existing file keeps its content apart from the first
        // sector, the only one written here. The partitions are entries in the table; no file
        // system is created in them.
        if (f.open(QIODevice::ReadWrite)) {
            f.resize(sectors * 512);
            QByteArray mbr(512, '\0');
            // Fills one of the four 16-byte entries that start at byte 446 of an MBR, so entry 1
            // sits at 462. The type goes to byte 4, start and count as little-endian 32-bit values
            // to bytes 8 and 12: start 2048 (0x800) becomes 00 08 00 00. The cylinder/head/sector
            // fields stay zero.
            auto entry = [&mbr](int i, uint8_t type, uint32_t start, uint32_t count) {
                char* e = mbr.data() + 446 + 16 * i;
                e[4] = char(type);
                for (int b = 0; b < 4; ++b) {
                    e[8 + b] = char((start >> (8 * b)) & 0xFF);
                    e[12 + b] = char((count >> (8 * b)) & 0xFF);
                }
            };
            // All three are primary entries of this one table. They adjoin: 2048 + 81920 = 83968,
            // and 83968 + 81920 = 165888. The last ends at 260096, within the 262144 sectors of
            // the disk, and a changed size must keep to that.
            entry(0, 0x0C, 2048, 81920);
            entry(1, 0x07, 83968, 81920);
            entry(2, 0x83, 165888, 94208);
            // The signature 55 AA in the last two bytes is what marks the sector as a valid MBR.
            mbr[510] = char(0x55);
            mbr[511] = char(0xAA);
            f.seek(0);
            f.write(mbr);
        }
    }
    {
        QFile f(vmdk);
        // Unlike the raw file, the descriptor is rewritten in full on each run. It names the
        // extent without a folder, so the two files must stay side by side.
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(QStringLiteral("# Disk DescriptorFile\nversion=1\nCID=fffffffe\nparentCID=ffffffff\n"
                                   "createType=\"monolithicFlat\"\n\nRW %1 FLAT \"office-pc-flat.vmdk\" 0\n")
                        .arg(sectors)
                        .toLatin1());
    }
    auto window = LostVolumesWindowOnPage(ShellTables::kVirtualMachineDrive);
    QObject::connect(window.get(), &QObject::destroyed, [] {
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
        gApp.bVmMode = 0;
        gApp.nVmImageType = 0;
        // This page opens an image for real, so the image path is cleared along with the mode and
        // type when the window goes.
        gApp.strVmImagePath.clear();
    });
    auto* main = static_cast<MainWindow*>(window.get());
    if (auto* page = main->Page(ShellTables::kVirtualMachineDrive)->findChild<VirtualMachineDriveWindow*>()) {
        // The image type is set before the page is used. The page is then reset, given the path
        // and told to open it, in that order, as opening works on the path just set.
        gApp.nVmImageType = 1;
        page->ResetForNewImage();
        page->SetImagePath(vmdk);
        page->OpenSelectedImage();
        // If the image could not be opened or shows no partitions, nothing is selected and the
        // window is still returned.
        if (QTreeWidgetItem* disk = page->PartitionTree()->topLevelItem(0))
            if (disk->childCount() > 0) {
                page->PartitionTree()->setCurrentItem(disk->child(0));
                page->GetVirtualDrive(disk->child(0), 0);
            }
    }
    return window;
}

// Page 13: empty, while a folder search runs (two images found so far), and
// with four images listed.
enum class ListState { Empty, Searching, Listed };

// The image files are created in each of the three states, even when none is listed, and hold no
// data: they only need a name and a size. The window on the page is then driven through its search
// handlers, without a search.
std::unique_ptr<QWidget> VmImageList(const GalleryContext& c, ListState state)
{
    const QString folder = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                               .filePath(QStringLiteral("ag-gallery-vms"));
    // The sizes are 20, 9, 127 and 1.5 GiB.
    const struct {
        const char* name;
        qint64 bytes;
    } images[] = {{"Machines/Windows 10/Windows 10.vdi", qint64(21474836480)},
                  {"Machines/Ubuntu/ubuntu-22.04.vmdk", qint64(9663676416)},
                  {"Hyper-V/Server2019.vhdx", qint64(136365211648)},
                  {"Old/XP-Mode.vhd", qint64(1610612736)}};
    QStringList paths;
    for (const auto& image : images) {
        const QString path = QDir(folder).filePath(QString::fromUtf8(image.name));
        // Each image lies in subfolders of its own, which must exist before the file can be
        // created.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (QFileInfo(path).size() != image.bytes) {
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.resize(image.bytes);
        }
        paths << path;
    }
    auto window = LostVolumesWindowOnPage(ShellTables::kVirtualMachine);
    auto* main = static_cast<MainWindow*>(window.get());
    if (auto* page = main->Page(ShellTables::kVirtualMachine)->findChild<VirtualMachineWindow*>()) {
        if (state == ListState::Searching) {
            // The start is reported but no end, so the page stays as it looks in the middle of a
            // search. The folder given last is only text for the display and is not created.
            page->OnProcessStart();
            page->OnVMImageFound(paths[0]);
            page->OnVMImageFound(paths[1]);
            page->OnSearchPath(QDir(folder).filePath(c.Text("Machines/Ubuntu/Snapshots", "Machines/Ubuntu/Sicherungen")));
        } else if (state == ListState::Listed) {
            // Here the images are reported without a start before them, so the page lists them
            // without showing a running search.
            for (const QString& p : paths)
                page->OnVMImageFound(p);
        }
    }
    return window;
}

GalleryPage Entry(const char* name, State state, uint32_t pageId, bool panels = false)
{
    // The arguments are captured by value because the factory is called after this function has
    // returned.
    return {name, [state, pageId, panels](const GalleryContext& c) { return LostVolumes(c, state, pageId, panels); }};
}

// The number in each entry is the page id passed to LostVolumes, where it selects the source: 14
// the virtual disk, 16 the RAID set, the others the image file. Entries with panels use only the
// ids 6 and 4, the two that WithPanels can reach through a flow.
static const GalleryPageList kLostVolumesPages({Entry("LostVolumeScanPage", State::Done, 10),
                                     Entry("LostVolumeScanPageSearching", State::Searching, 10),
                                     Entry("LostVolumeScanPageRestored", State::Restored, 4),
                                     Entry("LostVolumeScanPageImage", State::Done, 6),
                                     Entry("LostVolumeScanPageImaging", State::Done, 12),
                                     Entry("LostVolumeScanPageVirtualDisk", State::Done, 14),
                                     Entry("LostVolumeScanPageRaid", State::Done, 16),
                                     Entry("LostVolumeScanPageForensic", State::Done, 22),
                                     Entry("LostVolumeScanPageImage-with-floating-panels", State::Done, 6, true),
                                     Entry("LostVolumeScanPageImageSearching-with-floating-panels",
                                           State::Searching, 6, true),
                                     Entry("LostVolumeScanPageRestored-with-floating-panels", State::Restored, 4,
                                           true),
                                     {"LostVolumeSearchPage", DiskChoice},
                                     {"VirtualDiskPartitionsPage", VirtualDiskPartitions},
                                     {"VmImageListPage", [](const GalleryContext& c) { return VmImageList(c, ListState::Empty); }},
                                     {"VmImageListPageSearching",
                                      [](const GalleryContext& c) { return VmImageList(c, ListState::Searching); }},
                                     {"VmImageListPageListed",
                                      [](const GalleryContext& c) { return VmImageList(c, ListState::Listed); }},
                                     {"VmFindImageDialog",
                                      [](const GalleryContext& c) {
                                          // A folder picked: Find enabled.
                                          auto dialog = std::make_unique<FindInfoDialog>(13);
                                          const QString folder = c.Text("/home/anna/Virtual Machines",
                                                                        "/home/anna/Virtuelle Maschinen");
                                          // The picker answers with a fixed folder in place of a
                                          // folder dialog, so OnBrowse below completes without a
                                          // user. It holds its own copy of the text.
                                          dialog->SetFolderPicker([folder] { return folder; });
                                          dialog->OnBrowse();
                                          return std::unique_ptr<QWidget>(std::move(dialog));
                                      }},
                                     {"NasRecoveryPage", [](const GalleryContext&) {
                                          // The page alone: it has no action of its own (the window
                                          // collapses its action bar there).
                                          return std::unique_ptr<QWidget>(new OnlineNASRecoveryWdgt);
                                      }}});

} // namespace
