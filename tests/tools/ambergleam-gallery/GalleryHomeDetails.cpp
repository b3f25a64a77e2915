// The Recover From page inside the main window with a disk tile's details
// popup open (a disk like the MBR test disk: two partitions, SMART read), and
// the sample-file drop list holding a few files.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/home/RecoverFromWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/widgets/CustomAddFileListWidget.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "tests/tools/ambergleam-gallery/GalleryPages.h"
#include "tests/tools/ambergleam-gallery/GalleryWindows.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// Builds two gallery pages: the Recover From window with a disk's details popup open, and a small
// form with a list of sample files. For the popup, DrivePopup installs a made-up drive list, opens
// and refreshes the page, shows the window so that it is laid out, and hands the first disk tile
// to ShowDriveDetailsOpen. That function either opens the menu as a real popup or turns it into a
// child of the window, after filling it through the callback. The list must be installed before
// the page is refreshed. SampleDropList uses none of this and takes only its colours from the
// theme code.
void ShowDriveDetailsOpen(QWidget* window, CustomHardDriveButton* tile, bool keys,
                          const std::function<void(uint)>& fill)
{
    // The cast gives null both for a button without a menu and for a menu of another type; in
    // either case nothing is opened.
    auto* menu = qobject_cast<DriveInfoPopupMenu*>(tile->m_pInfoButton->menu());
    if (!menu)
        return;
    QPushButton* button = tile->m_pInfoButton;
    if (keys) {
        button->setFocus(Qt::TabFocusReason);
        // popup returns at once, unlike exec, so the caller goes on while the menu is open. It
        // needs screen coordinates, and fill is not called on this path.
        menu->popup(button->mapToGlobal(QPoint(0, button->height())));
        return;
    }
    // What opening the menu writes, then the menu drawn inside the window
    // where it would open: below the info button, moved by its show event.
    fill(menu->DriveNumber());
    // mapTo works only if window is an ancestor of the button. The result is in window
    // coordinates, which suit the menu once it is a child of that window.
    const QPoint below = button->mapTo(window, QPoint(0, button->height()));
    menu->setWindowFlags(Qt::Widget);
    // Changing the parent hides a widget, so show must come later. The window also becomes the
    // menu's owner and deletes it.
    menu->setParent(window);
    // Sized after fill, so the size follows the text that was just written.
    menu->adjustSize();
    // With a tile 100 pixels high the menu is put 250 to the left of the button's left edge and 68
    // below its bottom edge. These offsets do not go through ScaledPixels.
    menu->move(below + QPoint(-250, -32 + tile->height()));
    menu->show();
    menu->raise();
}

namespace {

void AddPopupDisk(DriveList& list, uint16_t number, const char* model, const char* serial, uint64_t sectors,
                  const char* size, uint8_t smart, uint16_t temperature, uint8_t health)
{
    DiskRecord* d = NewDiskRecord();
    // The record keeps 8 bits of the number while the node gets all 16, so the two agree only up
    // to 255; the disks here use 128 and 129.
    d->driveNumber = uint8_t(number);
    d->sectorCount = sectors;
    d->sectorSizeFactor = 1;
    SetText16(d->sizeText, sizeof d->sizeText, QString::fromLatin1(size));
    d->identity = NewDiskIdentity();
    SetText8(d->identity->model, sizeof d->identity->model, model);
    SetText8(d->identity->serialNumber, sizeof d->identity->serialNumber, serial);
    d->identity->smartAvailable = smart;
    d->identity->temperature = temperature;
    d->identity->smartState = health;
    AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, number, d));
}

void AddPopupVolume(DriveList& list, uint8_t disk, const char* name, const char* fileSystem, uint64_t megabytes)
{
    VolumeRecord* v = NewVolumeRecord();
    SetText16(v->name, sizeof v->name, QString::fromLatin1(name));
    SetText16(v->label, sizeof v->label, QStringLiteral("Local Disk"));
    SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
    SetText16(v->fileSystemName, sizeof v->fileSystemName, QString::fromLatin1(fileSystem));
    v->driveNumber = disk;
    v->sectorSizeFactor = 1;
    // A megabyte is 2048 sectors of 512 bytes: 40 gives 81920 sectors here and 41943040 bytes in
    // the next line.
    v->sectorCount = megabytes * 2048;
    v->sizeBytes = megabytes << 20;
    v->family = 2;
    SetText16(v->sizeText, sizeof v->sizeText, gApp.FormatSize(v->sizeBytes));
    // Volumes take their node number from the list's running counter, whereas disks use their
    // drive number.
    AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, list.nextNodeNumber++, v));
}

std::unique_ptr<QWidget> DrivePopup(const GalleryContext& c)
{
    DriveList list;
    // The size text is not computed from the sector count, so the two must be kept in step by
    // hand: 131072 sectors of 512 bytes are 64 MB.
    AddPopupDisk(list, 128, "  QEMU HARDDISK  ", "QM00001  7", 131072, "64.00 MB", 1, 38, 2);
    AddPopupDisk(list, 129, "Samsung SSD 870 EVO 500GB", "S6PXNM0T312345", 976773168, "465.76 GB", 0, 0, 0);
    AddPopupVolume(list, 128, "/media/agfat32", "FAT32", 40);
    AddPopupVolume(list, 128, "/dev/sdb2", "NTFS", 16);
    AddPopupVolume(list, 129, "/", "EXT4", 476000);
    // Cleared before the list is replaced, so the selection cannot go on pointing at a node of the
    // earlier list.
    gApp.pSelectedDrive = nullptr;
    InstallDriveList(std::move(list));

    auto window = GalleryWindowOnPage(ShellTables::kRecoverFrom);
    ShellPage* shell = window->Page(ShellTables::kRecoverFrom);
    shell->RunStep(QStringLiteral("ResetDeepScanSwitch"), QString());
    shell->RunStep(QStringLiteral("RefreshPage"), QString());
    auto* page = shell->findChild<RecoverFromWdgt*>();
    if (!page)
        return window;
    // The tile's place is read below, so the window is shown and its pending events are handled
    // first; before that the layout may not have placed the tiles.
    window->show();
    QApplication::processEvents();
    CustomHardDriveButton* tile = page->DiskTiles().value(0);
    if (!tile)
        return window;
    // The callback holds a bare pointer to the page. That holds because it is called, if at all,
    // before ShowDriveDetailsOpen returns, while the window still owns the page.
    ShowDriveDetailsOpen(window.get(), tile, c.keys, [page](uint number) { page->DriveInfoMenu(number); });
    return window;
}

std::unique_ptr<QWidget> SampleDropList(const GalleryContext& c)
{
    auto host = std::make_unique<QWidget>();
    host->setFixedSize(ScaledPixels(360), ScaledPixels(220));
    host->setAutoFillBackground(true);
    const QColor face = gApp.nThemeCode == 3 ? QColor(0x59, 0x6B, 0x9F)
                      : gApp.nThemeCode == 2 ? QColor(0x39, 0x39, 0x39)
                                             : QColor(0xFF, 0xFF, 0xFF);
    SetFormPalette(host.get(), face);
    auto* grid = new QGridLayout(host.get());
    grid->setContentsMargins(ScaledPixels(12), ScaledPixels(12), ScaledPixels(12), ScaledPixels(12));
    auto* heading = new QLabel(c.Text("Drop sample files here", "Beispieldateien hier ablegen"));
    // The owning page gives the list its colours; here those of the form.
    QPalette palette = host->palette();
    const QColor text = gApp.nThemeCode == 1 ? QColor(0x30, 0x30, 0x30) : QColor(0xE6, 0xE6, 0xE6);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Text, text);
        // lighter(100) leaves the colour as it is, so theme 1 keeps a white list; 120 raises the
        // brightness by a fifth, for example from 57 to about 68 in theme 2.
        palette.setColor(group, QPalette::Base, face.lighter(gApp.nThemeCode == 1 ? 100 : 120));
    }
    host->setPalette(palette);
    grid->addWidget(heading, 0, 0);
    auto* list = new CustomAddFileListWidget;
    list->addItems({QStringLiteral("drawing-01.xyz"), QStringLiteral("drawing-02.xyz"),
                    QStringLiteral("scan 2026-11-03.xyz"), QStringLiteral("plan.xyz")});
    list->setCurrentRow(1);
    // Until this call the list has no parent. The layout makes it a child of the host, which then
    // deletes it and passes its palette down.
    grid->addWidget(list, 1, 0);
    return host;
}

static const GalleryPageList kHomeDetailsPages({
    {"HomeDetails-DrivePopup", DrivePopup},
    {"HomeDetails-SampleDropList", SampleDropList},
});

} // namespace
