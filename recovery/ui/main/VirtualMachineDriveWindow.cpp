/*
 * Turns the image path and type handed over by the image list into nodes of the global drive list
 * and shows them as a tree. OpenSelectedImage drops the previous image's nodes, opens the new
 * image and appends a disk node, then its partition nodes; ShowDiskSummary builds the rows from
 * that list. The node number in a hidden column is the link back: GetVirtualDrive looks it up and
 * stores the node in gApp.pSelectedDrive, which the page's checks read. strImagePath and
 * gApp.nVmImageType must be set before OpenSelectedImage runs.
 */
#include "recovery/ui/main/VirtualMachineDriveWindow.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/main/ToolPageLook.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/AssembledSources.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SourceContainer.h"
#include "recovery/disk/VolumeEnum.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/VirtualDiskPartitions.h"
#include "recovery/images/VirtualMachineRecovery.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/main/DriveListCleanup.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>

namespace {

using toolpage::Px;
using toolpage::Roboto;

// The order is shared with the header labels in Retranslate, the column count of 7 in BuildForm
// and the size-hint loop in ShowDiskSummary; a new column has to be added in all of them. kId,
// kDriveType and kVirtualType are hidden and carry data for the code and for assistive technology.
enum Column { kDrive = 0, kId = 1, kType = 2, kDriveType = 3, kFileSystem = 4, kSize = 5, kVirtualType = 6 };

// Links the node at the tail of the global drive list, which holds it from then on. Head and tail
// change together: with an empty list the node becomes both.
void AppendNode(DriveNode* node)
{
    node->next = nullptr;
    if (gApp.pDriveListLast)
        gApp.pDriveListLast->next = node;
    else
        gApp.pDriveListHead = node;
    gApp.pDriveListLast = node;
}

// The family and sub-code of a partition row's file system.
void SetFileSystem(VolumeRecord* v, const vmparts::PartitionRow& row)
{
    // The names are compared exactly, case included. A name that matches no branch is still stored
    // as text, while family and sub-code keep what NewVolumeRecord gave them.
    const QString& fs = row.fileSystem;
    SetText16(v->fileSystemName, sizeof v->fileSystemName, fs);
    if (fs == QLatin1String("FAT")) {
        v->family = uint8_t(VolumeFamily::Fat);
        // "FAT" covers two sub-codes, told apart by the partition type code: 1 gives FAT12, any
        // other value FAT16.
        v->fileSystemSubCode = uint8_t(row.typeCode == 1 ? VolumeSubCode::Fat12 : VolumeSubCode::Fat16);
    } else if (fs == QLatin1String("FAT32")) {
        v->family = uint8_t(VolumeFamily::Fat);
        v->fileSystemSubCode = uint8_t(VolumeSubCode::Fat32);
    } else if (fs == QLatin1String("exFAT")) {
        v->family = uint8_t(VolumeFamily::ExFat);
        v->fileSystemSubCode = uint8_t(VolumeSubCode::ExFat);
    } else if (fs == QLatin1String("NTFS")) {
        v->family = uint8_t(VolumeFamily::Ntfs);
        v->fileSystemSubCode = uint8_t(VolumeSubCode::Ntfs);
    } else if (fs == QLatin1String("EXTx")) {
        v->family = uint8_t(VolumeFamily::Ext);
        v->fileSystemSubCode = uint8_t(VolumeSubCode::Linux);
    } else if (fs == QLatin1String("APFS")) {
        v->family = uint8_t(VolumeFamily::Apfs);
        v->fileSystemSubCode = uint8_t(VolumeSubCode::ApfsClass);
    } else if (fs == QLatin1String("HFS+")) {
        v->family = uint8_t(VolumeFamily::HfsPlus);
        v->fileSystemSubCode = uint8_t(VolumeSubCode::HfsPlusClass);
    }
    // The field is one byte wide. 128 sectors per cluster are stored as they are; 256 would be cut
    // to 0, so larger values leave the field as it was.
    if (row.sectorsPerCluster <= 255)
        v->fatPreset4 = uint8_t(row.sectorsPerCluster);
}

} // namespace

VirtualMachineDriveWindow::VirtualMachineDriveWindow(QWidget* parent) : QMainWindow(parent)
{
    // The form is passed as a callback because SetUpWindow names and sizes the window before it
    // builds the content, and makes it frameless after that.
    toolpage::SetUpWindow(this, QStringLiteral("VirtualMachineDriveWidget"), [this] { BuildForm(); });
}

VirtualMachineDriveWindow::~VirtualMachineDriveWindow() = default;

void VirtualMachineDriveWindow::BuildForm()
{
    m_pTitleLabel = toolpage::NewTitleLabel();
    m_pSubtitleLabel = new QLabel;
    m_pSubtitleLabel->setFont(Roboto(10));
    m_pSubtitleLabel->setWordWrap(true);
    m_pSubtitleLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pBackButton = toolpage::NewBackButton();

    m_pTree = new QTreeWidget;
    m_pTree->setObjectName(QStringLiteral("VirtualPartitionTree"));
    m_pTree->setColumnCount(7);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setFrameShadow(QFrame::Plain);
    m_pTree->setUniformRowHeights(true);
    m_pTree->setAutoFillBackground(true);
    m_pTree->setFont(Roboto(10));
    m_pTree->setTextElideMode(Qt::ElideMiddle);
    m_pTree->setFocusPolicy(Qt::StrongFocus);
    m_pTree->setIconSize(QSize(Px(26), Px(26)));
    m_pTree->header()->setCascadingSectionResizes(false);
    m_pTree->header()->setStretchLastSection(true);
    m_pTree->setColumnWidth(kDrive, Px(300));
    m_pTree->setColumnWidth(kType, Px(150));
    m_pTree->setColumnWidth(kFileSystem, Px(150));
    m_pTree->setColumnWidth(kSize, Px(120));
    // Hidden columns keep their texts, so GetVirtualDrive can still read the node number from a
    // row's kId.
    for (int c : {kId, kDriveType, kVirtualType})
        m_pTree->setColumnHidden(c, true);

    auto* titleRow = new QGridLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(m_pTitleLabel, 0, 0);
    titleRow->setColumnStretch(1, 1);
    auto* column = new QGridLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setRowMinimumHeight(0, Px(3));
    column->addWidget(m_pBackButton, 1, 0, Qt::AlignLeft);
    column->addLayout(titleRow, 2, 0);
    column->addWidget(m_pSubtitleLabel, 3, 0);
    column->setRowMinimumHeight(4, Px(10));
    column->addWidget(m_pTree, 5, 0);
    column->setRowStretch(5, 1);
    column->setRowMinimumHeight(6, Px(100));
    m_pSpacerLabel = pageframe::Frame(this, column, {}, toolpage::kFrame).spacer;
    setMouseTracking(true);

    connect(m_pBackButton, &QPushButton::clicked, this, &VirtualMachineDriveWindow::OnBackPage);
    connect(m_pTree, &QTreeWidget::itemClicked, this, &VirtualMachineDriveWindow::GetVirtualDrive);
    connect(m_pTree->header(), &QHeaderView::sectionPressed, this, &VirtualMachineDriveWindow::OnMousePressed);
    // These calls use the labels, the button and the tree without a null test, so they come after
    // all of them have been created.
    Retranslate();
    ApplyButtonStyle();
    ApplyPalette();
    ApplyTreeStyle();
}

// Runs once from BuildForm and again on each language change, so a text set anywhere else would
// stay in the old language. The rows of the tree are not rebuilt here; they keep the language they
// were filled in.
void VirtualMachineDriveWindow::Retranslate()
{
    setWindowTitle(QString());
    m_pTitleLabel->setText(tr("Select Partition"));
    m_pSubtitleLabel->setText(tr("Select partition to scan and recover files."));
    // The subtitle wraps inside a fixed height, so the height has to follow the language: 40 units
    // for German, French, Italian, Spanish and Japanese, 30 for the rest.
    const bool otherLanguage = gApp.bLangDE || gApp.bLangFR || gApp.bLangIT || gApp.bLangES || gApp.bLangJA;
    m_pSubtitleLabel->setFixedHeight(Px(otherLanguage ? 40 : 30));
    m_pBackButton->setToolTip(tr("Go back"));
    // One label per column, in the order of the Column enum. The leading blanks line the captions
    // up with the cells, whose texts are indented with blanks as well.
    m_pTree->setHeaderLabels({QStringLiteral("       ") + tr("Drive"), tr("ID"), QStringLiteral("    ") + tr("Type"),
                              QStringLiteral("    "), QStringLiteral("    ") + tr("File System"),
                              QStringLiteral("    ") + tr("Size"), QStringLiteral("VirtualType")});
    m_pTree->setAccessibleName(tr("Partitions"));
    // What the hidden columns hold, for assistive technology.
    m_pTree->headerItem()->setData(kId, Qt::AccessibleTextRole, tr("Drive number"));
    m_pTree->headerItem()->setData(kDriveType, Qt::AccessibleTextRole, tr("Drive type"));
    m_pTree->headerItem()->setData(kVirtualType, Qt::AccessibleTextRole, tr("Entry kind"));
    ApplyBackButtonText();
}

void VirtualMachineDriveWindow::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed. The event still goes on
    // to the base class, which handles the other kinds of change too.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void VirtualMachineDriveWindow::ApplyBackButtonText()
{
    toolpage::SetBackButtonText(m_pBackButton, tr("Back"));
}

void VirtualMachineDriveWindow::ApplyButtonStyle()
{
    m_pBackButton->setStyleSheet(toolpage::BackButtonSheet(false));
}

void VirtualMachineDriveWindow::ApplyPalette()
{
    for (QLabel* l : {m_pTitleLabel, m_pSubtitleLabel})
        toolpage::SetLabelColour(l, toolpage::TitleGrey());
}

void VirtualMachineDriveWindow::ApplyTreeStyle()
{
    m_pTree->setStyleSheet(toolpage::ListSheet());
    // Striped rows belong to themes 1 and 2; theme 3 and unknown codes get plain rows.
    m_pTree->setAlternatingRowColors(gApp.nThemeCode == 1 || gApp.nThemeCode == 2);
}

// First step of the hand-over, run just before SetImagePath: it empties the tree and switches the
// shared mode flags from RAID or file source to virtual machine. The old image's nodes stay in the
// drive list until OpenSelectedImage removes them.
void VirtualMachineDriveWindow::ResetForNewImage()
{
    m_pTree->clear();
    gApp.bRaidMode = 0;
    gApp.bVmMode = 1;
    gApp.bSourceIsFile = 0;
}

void VirtualMachineDriveWindow::ShowMessage(const QString& title, const QString& text)
{
    const QRect around = window() ? window()->geometry() : geometry();
    ShowSmallMessage(kMessageIconInformation, title, text, 2, around, this);
}

// Works in a fixed order: forget the old image, open the new one, publish it in gApp, list its
// partitions as nodes, then draw the tree. A failure returns false with the old nodes and rows
// already gone, so the page is left empty instead of showing the previous image.
bool VirtualMachineDriveWindow::OpenSelectedImage()
{
    // The nodes of the image opened before go first.
    gApp.pSelectedDrive = nullptr;
    // The selection is let go before this call because it may point at one of the nodes removed
    // here.
    RemoveGlobalDriveNodes(DriveCleanup::DrivesFoundInImages);
    m_pTree->clear();
    strDiskKind.clear();
    nDiskBytes = 0;
    const uint32_t type = gApp.nVmImageType;
    // No image handed over: nothing to open (and nothing to tell).
    if (strImagePath.isEmpty())
        return false;
    // The image is read through its container, read-only; a file of another
    // format or a damaged one lists nothing.
    std::shared_ptr<ByteSource> disk;
    // Types are 1 VMDK, 2 VDI, 3 VHD and 4 VHDX. Any other value leaves disk null and ends in the
    // message below, as an unreadable file does.
    if (type >= 1 && type <= 4) {
        bool recognised = false;
        QString error;
        disk = images::OpenImageContainer(strImagePath, &recognised, &error);
    }
    if (!disk || disk->Size() == 0) {
        ShowMessage(tr("Invalid File"),
                    tr("Invalid or corrupted virtual machine image. Select a valid image to recover data."));
        return false;
    }
    // Set after the image has proved readable, so a failed open does not put its path into the
    // shared state.
    gApp.strVmImagePath = strImagePath;
    gApp.bVmMode = 1;
    // The sector reader's own virtual-disk route reads the same image.
    VirtualMachineRecovery::CloseSharedReader();
    // The last branch can only mean type 4, as other values have returned above with a null disk.
    if (type == 1)
        gVirtualMachineRecovery.OpenVmdk(strImagePath);
    else if (type == 2)
        gVirtualMachineRecovery.OpenVdi(strImagePath);
    else if (type == 3)
        gVirtualMachineRecovery.OpenVhd(strImagePath);
    else
        gVirtualMachineRecovery.OpenVhdx(strImagePath);
    // The kind becomes the suffix of the disk row's type, for example "Virtual Disk - Dynamic".
    // Type 1 leaves it empty, and the row then shows no suffix.
    switch (type) {
    case 2: strDiskKind = gApp.nVdiType == 1 ? tr("Dynamic") : gApp.nVdiType == 2 ? tr("Static") : tr("Dynamic"); break;
    case 3: strDiskKind = gApp.nVhdType == 2 ? tr("Fixed") : gApp.nVhdType == 3 ? tr("Dynamic") : tr("Invalid File"); break;
    case 4: strDiskKind = tr("Dynamic"); break;
    default: break;
    }
    const vmparts::PartitionListing listing = vmparts::ListVirtualDiskPartitions(disk, type);
    // Sector counts are in units of 512 bytes: 41943040 sectors give 21474836480 bytes, which is
    // 20 GB.
    nDiskBytes = listing.diskSectors * 512u;

    // The virtual disk: read from the image file, never from a disk number.
    DiskRecord* d = NewDiskRecord();
    d->driveNumber = 128;
    d->sectorSizeFactor = 1;
    d->sectorCount = listing.diskSectors;
    d->virtualDiskMarker = kVirtualDiskMarker;
    SectorsToSizeText(1, int64_t(listing.diskSectors), d->sizeText);
    // The node number is chosen against the current list, so a node has to be appended before the
    // number for the next one is asked for.
    DriveNode* diskNode = NewDriveNode(DriveNodeKind::FixedDisk, UnusedNodeNumber(gApp.pDriveListHead), d);
    SetBackingPath(diskNode, strImagePath);
    // The disk node goes in ahead of its partitions: ShowDiskSummary hangs partition rows on the
    // last disk row it has met and skips those that come before any.
    AppendNode(diskNode);
    for (const vmparts::PartitionRow& row : listing.rows) {
        VolumeRecord* v = NewVolumeRecord();
        v->virtualDiskMarker = kVirtualVolumeMarker;
        v->driveNumber = 255;
        v->sectorSizeFactor = 1;
        v->firstSector = row.start;
        v->sectorCount = row.sectors;
        // lastSector is the sector just behind the volume. A partition at 2048 with 204800 sectors
        // gets 206848, while its own final sector is 206847.
        v->lastSector = row.start + row.sectors;
        v->sizeBytes = row.sectors * 512u;
        SetText16(v->name, sizeof v->name, row.name);
        SetText16(v->driveTypeText, sizeof v->driveTypeText, QStringLiteral("FIXED"));
        SetText16(v->label, sizeof v->label, row.kind == vmparts::kRowApfs ? tr("APFS Disk") : tr("Partition"));
        SectorsToSizeText(1, int64_t(row.sectors), v->sizeText);
        SetFileSystem(v, row);
        if (row.apfsVolume)
            SetApfsVolumeFields(v, row.apfs, row.apfsContainerOrdinal);
        if (row.volumeSource) {
            // A dynamic volume of several pieces: read through its pieces
            // joined, from its first byte.
            v->assembledSourceId = RegisterAssembledSource(row.volumeSource);
            v->nasKind = 5;
            // Sectors now count within the joined volume and no longer within the disk, so the
            // start from the partition row is replaced by 0 and the end by the length.
            v->firstSector = 0;
            v->lastSector = row.sectors;
            // An id of 0 means the joined source could not be registered. No node holds the record
            // yet, so it is freed here and the row is left out; the other partitions are still
            // listed.
            if (!v->assembledSourceId) {
                free(v);
                continue;
            }
        }
        // Linux and APFS rows have node kinds of their own; whatever else the listing gives
        // becomes a plain volume.
        const auto kind = row.kind == vmparts::kRowLinux  ? DriveNodeKind::LinuxVolume
                          : row.kind == vmparts::kRowApfs ? DriveNodeKind::ApfsVolume
                                                          : DriveNodeKind::Volume;
        // A number of its own: a row finds exactly its node.
        DriveNode* n = NewDriveNode(kind, UnusedNodeNumber(gApp.pDriveListHead), v);
        SetBackingPath(n, strImagePath);
        AppendNode(n);
    }
    ShowDiskSummary();
    // A readable image without partitions still counts as opened: its disk node and row stay, so
    // the whole disk can be chosen for the lost-partition search the message points to.
    if (listing.rows.empty()) {
        const QRect around = window() ? window()->geometry() : geometry();
        ShowMediumMessage(kMessageIconInformation, tr("Corrupt Image"), tr("Corrupt Virtual Machine image."),
                          tr("Select virtual disk and click 'Scan' to search for lost partitions."), around, this);
    }
    return true;
}

// Rebuilds the tree from the drive list, not from the partition listing, so a volume that was
// skipped while opening does not show up. It reads gApp.nVmImageType and strDiskKind, which
// therefore have to be set before.
void VirtualMachineDriveWindow::ShowDiskSummary()
{
    m_pTree->clear();
    // Theme 3 has picture files with names of their own, themes 1 and 2 share names in separate
    // folders. An unknown theme leaves both paths empty, and the rows are drawn without icons.
    const char* folder = gApp.nThemeCode == 3 ? nullptr : gApp.nThemeCode == 2 ? "Dark" : gApp.nThemeCode == 1 ? "Light" : nullptr;
    const QString icon = gApp.nThemeCode == 3 ? QStringLiteral(":/images/Res/Rainbow/img_VMSearchDrive.png")
                         : folder ? QStringLiteral(":/images/Res/%1/img_SearchDrive.png").arg(QLatin1String(folder))
                                  : QString();
    const QString partIcon = gApp.nThemeCode == 3 ? QStringLiteral(":/images/Res/Rainbow/img_VMLostVolume.png")
                             : folder ? QStringLiteral(":/images/Res/%1/img_LostVolume.png").arg(QLatin1String(folder))
                                      : QString();
    auto fill = [](QTreeWidgetItem* row) {
        for (int c = 0; c < 7; ++c)
            row->setSizeHint(c, QSize(Px(32), Px(32)));
        row->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
    };
    QTreeWidgetItem* diskRow = nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        // The drive list is global and can hold other drives; nodes that are not on a virtual disk
        // are passed over.
        if (!IsVirtualDiskNode(n))
            continue;
        if (IsDiskKind(n->kind)) {
            const DiskRecord* d = DiskOf(n);
            diskRow = new QTreeWidgetItem(m_pTree);
            diskRow->setText(kDrive, vmparts::PlatformName(gApp.nVmImageType));
            // The number is kept as decimal text, which GetVirtualDrive parses to find the node
            // again. A pointer kept here could outlive its node.
            diskRow->setText(kId, QString::number(n->nodeNumber));
            diskRow->setText(kType, QStringLiteral("   ") + tr("Virtual Disk")
                                        + (strDiskKind.isEmpty() ? QString() : QStringLiteral(" - ") + strDiskKind));
            diskRow->setText(kDriveType, QStringLiteral("   ") + tr("Physical Disk"));
            diskRow->setText(kFileSystem, QStringLiteral("   --"));
            diskRow->setText(kSize, QStringLiteral("   ") + Text16(d->sizeText, sizeof d->sizeText) + QLatin1Char(' '));
            // Entry kind in the hidden column: 20 for the disk, 10 for a partition.
            // GetVirtualDrive does not depend on it; it tells the two apart by whether the row has
            // a parent.
            diskRow->setText(kVirtualType, QStringLiteral("20"));
            if (!icon.isEmpty())
                diskRow->setIcon(kDrive, QIcon(icon));
            fill(diskRow);
        } else if (diskRow) {
            // Every partition the listing gave, Linux and APFS ones included.
            const VolumeRecord* v = VolumeOf(n);
            auto* row = new QTreeWidgetItem(diskRow);
            row->setText(kDrive, Text16(v->name, sizeof v->name));
            row->setText(kId, QString::number(n->nodeNumber));
            row->setText(kType, QStringLiteral("   ") + SourceTiles::ShownVolumeLabel(Text16(v->label, sizeof v->label)));
            row->setText(kDriveType, Text16(v->driveTypeText, sizeof v->driveTypeText));
            row->setText(kFileSystem, QStringLiteral("   ") + Text16(v->fileSystemName, sizeof v->fileSystemName));
            row->setText(kSize, QStringLiteral("   ") + Text16(v->sizeText, sizeof v->sizeText) + QLatin1Char(' '));
            row->setText(kVirtualType, QStringLiteral("10"));
            if (!partIcon.isEmpty())
                row->setIcon(kDrive, QIcon(partIcon));
            fill(row);
        }
    }
    if (diskRow && diskRow->childCount() > 0)
        diskRow->setExpanded(true);
}

void VirtualMachineDriveWindow::OnMousePressed() { RaiseOpenPopups(); }

// Turns a clicked row into the shared selection. Clicks are ignored while a scan runs, so that
// gApp.pSelectedDrive does not change during it.
void VirtualMachineDriveWindow::GetVirtualDrive(QTreeWidgetItem* pItem, int)
{
    if (!pItem || gApp.bScanThreadRunning.load())
        return;
    bool ok = false;
    const uint32_t number = pItem->text(kId).toUInt(&ok, 10);
    // Cleared before the lookup, so a row whose number is unreadable or whose node is gone leaves
    // nothing selected instead of the previous choice.
    gApp.pSelectedDrive = nullptr;
    if (!ok)
        return;
    // The disk row means the virtual disk, a child row one of its volumes.
    const bool diskRow = pItem->parent() == nullptr;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        // All three must fit: the number, a node on a virtual disk, and the same level as the row.
        // A top-level row with number 7 does not match a volume numbered 7.
        if (n->nodeNumber != number || !IsVirtualDiskNode(n) || IsDiskKind(n->kind) != diskRow)
            continue;
        gApp.pSelectedDrive = n;
        return;
    }
}

// Both conditions are needed because the selection is shared through gApp: a node chosen elsewhere
// must not pass while this tree is empty. On refusal it shows the message itself, so the caller
// needs to add none.
bool VirtualMachineDriveWindow::CheckPartitionSelected()
{
    if (m_pTree->topLevelItemCount() > 0 && gApp.pSelectedDrive)
        return true;
    const QRect around = window() ? window()->geometry() : geometry();
    ShowSmallMessage(kMessageIconInformation, QString(), tr("Choose a partition to scan for data."), 1, around,
                     window() ? window() : this);
    return false;
}

// Tells the disk row from a partition row after a click. No selection, a partition, or a disk that
// is not virtual gives false.
bool VirtualMachineDriveWindow::ListsSelectedDisk() const
{
    const DriveNode* n = gApp.pSelectedDrive;
    return n && IsDiskKind(n->kind) && IsVirtualDiskNode(n);
}

void VirtualMachineDriveWindow::ClearSelection()
{
    // Clearing the rows' highlight does not emit itemClicked, so the shared selection has to be
    // reset by hand.
    m_pTree->clearSelection();
    gApp.pSelectedDrive = nullptr;
}

void VirtualMachineDriveWindow::OnBackPage()
{
    // The shared virtual-machine state is reset just when the mode is on, so a selection made
    // under another mode is not lost. This comes before the back step, so the page shown next
    // already sees the mode off.
    if (gApp.bVmMode) {
        gApp.bVmMode = 0;
        gApp.pSelectedDrive = nullptr;
        gApp.nVmImageType = 0;
        gApp.strVmImagePath.clear();
    }
    m_pTree->clear();
    // Calling an empty std::function throws, hence the test; without a step, Back just resets the
    // page.
    if (m_backStep)
        m_backStep();
}

#include "moc_VirtualMachineDriveWindow.cpp"
