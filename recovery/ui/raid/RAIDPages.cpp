/*
 * Builds two pages of the main window: a static introduction to RAID recovery, and a page that
 * lists the rebuilt virtual RAID with its partitions and starts the dialogs. The second page is
 * driven by the shared RaidUi() state: resultsAvailable shows the load button, driveListed
 * requests one refill of the tree, and choices and partitions supply row contents. Rows made from
 * drive-list nodes carry the node number in a hidden column, and a click turns that number back
 * into a node stored in gApp.pSelectedDrive. Both pages set up their widgets once, then reapply
 * texts and sizes on a language change. Colours are read from gApp.nThemeCode when the styling
 * methods run, so a theme change needs those methods called again.
 */
#include "recovery/ui/raid/RAIDPages.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListBuilder.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/raid/RAIDBuildDialog.h"
#include "recovery/ui/raid/RAIDProcessDialog.h"
#include "recovery/ui/raid/RaidLook.h"
#include "recovery/ui/raid/RaidUiState.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QtEndian>

using raidlook::Px;
using raidlook::Roboto;

namespace {

// The drive records' text fields lie at odd offsets: read them through the
// drive list's own copy-out, never as char16_t arrays in place.
bool IsFixed(const void* field, size_t bytes) { return Text16(field, bytes) == QLatin1String("FIXED"); }

// Picks a grey level for text: themes 2 and 3 share the first value, theme 1 takes the second, and
// any other code gives 0, which is black. Grey(255, 80) is therefore white in theme 2 and a dark
// grey in theme 1.
int Grey(int vibrantDark, int light)
{
    return gApp.nThemeCode == 2 || gApp.nThemeCode == 3 ? vibrantDark : gApp.nThemeCode == 1 ? light : 0;
}

// An unknown theme code gives a null icon, so rows then show text only.
QIcon VolumeIcon()
{
    switch (gApp.nThemeCode) {
    case 3: return QIcon(QStringLiteral(":/images/RAID/Rainbow/img_RAIDVolume.png"));
    case 2: return QIcon(QStringLiteral(":/images/Res/Dark/img_Volume.png"));
    case 1: return QIcon(QStringLiteral(":/images/Res/Light/img_Volume.png"));
    default: return QIcon();
    }
}

// The file system a partition of the virtual disk shows while the drive
// list has no node for it, by the same rules as the nodes.
QString FileSystemOf(const RaidPartitionEntry& p)
{
    // Bytes 3 to 7 of a boot sector start the OEM name, where an exFAT volume stores its
    // signature. The partition type alone can't tell exFAT from NTFS, since both use 0x07.
    const bool exfat = std::memcmp(p.firstSector + 3, "EXFAT", 5) == 0;
    switch (p.type) {
    case 0x01:
    case 0x04:
    case 0x06:
    case 0x0E: return QStringLiteral("FAT");
    case 0x0B:
    case 0x0C: return QStringLiteral("FAT32");
    default: break;
    }
    // Tested after the FAT types and before the NTFS ones, and the order matters. Type 0x07 with
    // the signature gives exFAT and without it NTFS, while type 0x0B has already returned FAT32
    // whatever the sector holds. An unlisted type such as 0x83 is exFAT only by signature,
    // otherwise RAW.
    if (exfat)
        return QStringLiteral("exFAT");
    if (p.type == 0x07 || p.type == 0x42 || p.type == 0x86 || p.type == 0x87)
        return QStringLiteral("NTFS");
    // FillPartitionTree compares against this exact text to decide whether a partition gets a
    // label.
    return QStringLiteral("RAW");
}

// Leading blanks for the Back button's caption: four for German, five for Italian, two otherwise.
// German wins if both flags are set.
const char* kBackBlanks(bool german, bool italian)
{
    return german ? "    " : italian ? "     " : "  ";
}

} // namespace

// ---- Page 15 ---------------------------------------------------------------------

RAIDMainPageWdgt::RAIDMainPageWdgt(QWidget* parent) : QMainWindow(parent)
{
    // Every label must exist before Retranslate, ApplyLabelSizes and ApplyTheme run, because they
    // use the label pointers without testing them.
    setObjectName(QStringLiteral("RAIDMainPageWidget"));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(1050, 553);
    m_pBackgroundLabel = new QLabel(this);
    m_pBackgroundLabel->setScaledContents(true);
    m_pBackgroundLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pPictureLabel = new QLabel(m_pBackgroundLabel);
    m_pPictureLabel->setObjectName(QStringLiteral("RAIDPicture"));
    m_pPictureLabel->setFixedSize(Px(256), Px(256));
    m_pPictureLabel->setScaledContents(true);
    m_pTitleLabel = new QLabel(m_pBackgroundLabel);
    m_pTitleLabel->setObjectName(QStringLiteral("RAIDTitle"));
    m_pTitleLabel->setFont(Roboto(16));
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pDescriptionLabel = new QLabel(m_pBackgroundLabel);
    m_pDescriptionLabel->setObjectName(QStringLiteral("RAIDDescription"));
    m_pDescriptionLabel->setFont(Roboto(10));
    m_pDescriptionLabel->setWordWrap(true);
    m_pDescriptionLabel->setAlignment(Qt::AlignCenter);
    // Draws the description at half strength on top of whatever colour ApplyTheme gives it, so
    // both settings decide how it looks. The label takes ownership of the effect.
    auto* opacity = new QGraphicsOpacityEffect(m_pDescriptionLabel);
    opacity->setOpacity(0.5);
    m_pDescriptionLabel->setGraphicsEffect(opacity);
    m_pSpacerLabel = new QLabel(m_pBackgroundLabel);
    m_pSpacerLabel->setFixedSize(Px(30), 1);
    m_pSpacerLabel->hide();
    for (QLabel* l : {m_pPictureLabel, m_pTitleLabel, m_pDescriptionLabel, m_pSpacerLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    Retranslate();
    ApplyLabelSizes();

    auto* inner = new QGridLayout;
    // Rows 0 and 6 have equal stretch and share the spare height, which keeps the picture and
    // texts together in the middle. The minimum height of row 7 lifts that block slightly above
    // the true centre.
    inner->setRowStretch(0, 1);
    inner->addWidget(m_pPictureLabel, 1, 0, Qt::AlignCenter);
    inner->setRowMinimumHeight(2, Px(10));
    inner->addWidget(m_pTitleLabel, 3, 0, Qt::AlignCenter);
    inner->setRowMinimumHeight(4, Px(10));
    inner->addWidget(m_pDescriptionLabel, 5, 0, Qt::AlignCenter);
    inner->setRowStretch(6, 1);
    inner->setRowMinimumHeight(7, Px(60));
    auto* outer = new QGridLayout(m_pBackgroundLabel);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // This minimum width is what keeps the left side free. The spacer label in the next column is
    // hidden, and a layout gives a hidden widget no room.
    outer->setColumnMinimumWidth(0, Px(260));
    outer->addWidget(m_pSpacerLabel, 0, 1);
    outer->addLayout(inner, 0, 2);
    outer->setColumnMinimumWidth(3, Px(40));
    setCentralWidget(m_pBackgroundLabel);
    ApplyTheme();
}

// Sets texts only. Label sizes also depend on the language, so changeEvent calls ApplyLabelSizes
// right after this.
void RAIDMainPageWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pTitleLabel->setText(tr("RAID Recovery"));
    m_pDescriptionLabel->setText(tr("Recover data from RAID 0, RAID 5 and RAID 6. Connect the storage drives of the "
                                    "RAID configuration to your computer without the RAID Controller card and proceed "
                                    "with recovery process."));
}

// The sizes are fixed, so the layout can't widen a label for a longer translation. The five
// languages tested here get a title width of 300 instead of 200.
void RAIDMainPageWdgt::ApplyLabelSizes()
{
    const bool wide = gApp.bLangDE || gApp.bLangFR || gApp.bLangCN || gApp.bLangKO || gApp.bLangBR;
    m_pTitleLabel->setFixedSize(Px(wide ? 300 : 200), Px(30));
    m_pDescriptionLabel->setFixedSize(Px(600), Px(70));
}

// Colours the two texts and loads the picture from the theme's resource folder. An empty folder
// name means there is no picture for the theme, so the old one is cleared rather than left from
// the previous theme.
void RAIDMainPageWdgt::ApplyTheme()
{
    const int grey = Grey(255, 80);
    for (QLabel* l : {m_pTitleLabel, m_pDescriptionLabel})
        raidlook::SetTextColour(l, QColor(grey, grey, grey));
    const QString folder = raidlook::ThemeFolder();
    if (folder.isEmpty())
        m_pPictureLabel->clear();
    else
        m_pPictureLabel->setPixmap(QPixmap(QStringLiteral(":/images/Res/%1/img_RAIDHome.png").arg(folder)));
}

void RAIDMainPageWdgt::changeEvent(QEvent* event)
{
    // The pointer test covers an event that arrives before the labels are built. The base class
    // gets the event in every case.
    if (event->type() == QEvent::LanguageChange && m_pTitleLabel) {
        Retranslate();
        ApplyLabelSizes();
    }
    QMainWindow::changeEvent(event);
}

// ---- Page 16 ---------------------------------------------------------------------

RAIDRecovery::RAIDRecovery(QWidget* parent) : QMainWindow(parent)
{
    // Widgets come first, then texts, layout, signal connections and styles. The styling methods
    // use the buttons, labels and tree without null tests, so they can't move above the code that
    // creates them.
    setObjectName(QStringLiteral("RAIDRecoveryWidget"));
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(1050, 553);
    setWindowTitle(gApp.nProductCode == 32 ? tr("Veltran Zudev Ororudod") : tr("Veltran Data Recovery"));
    m_pBackgroundLabel = new QLabel(this);
    m_pBackgroundLabel->setScaledContents(true);
    m_pBackgroundLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pReconstructButton = new QPushButton(m_pBackgroundLabel);
    m_pReconstructButton->setObjectName(QStringLiteral("ReconstructRAIDButton"));
    m_pLoadButton = new QPushButton(m_pBackgroundLabel);
    m_pLoadButton->setObjectName(QStringLiteral("LoadReconstructedRAIDButton"));
    for (QPushButton* b : {m_pReconstructButton, m_pLoadButton})
        b->setFont(Roboto(10));
    m_pHeadingLabel = new QLabel(m_pBackgroundLabel);
    m_pHeadingLabel->setFont(Roboto(16));
    m_pHeadingLabel->setAlignment(Qt::AlignCenter);
    m_pHeadingLabel->setFixedHeight(Px(30));
    m_pDescriptionLabel = new QLabel(m_pBackgroundLabel);
    m_pDescriptionLabel->setFont(Roboto(10));
    m_pDescriptionLabel->setWordWrap(true);
    m_pDescriptionLabel->setFixedHeight(Px(40));
    m_pBackButton = new QPushButton(m_pBackgroundLabel);
    m_pBackButton->setObjectName(QStringLiteral("BackButton"));
    m_pBackButton->setFont(Roboto(9));
    m_pBackButton->setFixedSize(Px(gApp.bLangIT ? 68 : 65), Px(25));
    m_pTree = new QTreeWidget(m_pBackgroundLabel);
    m_pTree->setObjectName(QStringLiteral("RAIDPartitionTree"));
    m_pTree->setColumnCount(10);
    const int typeWidth = gApp.bLangFR || gApp.bLangES ? 120 : 80;
    // Widths for columns 0 to 6. The 0 stands for column 1, which is hidden below, and the loop
    // skips it.
    const int widths[] = {150, 0, 100, typeWidth, 80, 80, 80};
    for (int c = 0; c < 7; ++c)
        if (widths[c])
            m_pTree->setColumnWidth(c, Px(widths[c]));
    // Hidden columns hold data for code rather than for the user. Column 1 is the node number that
    // GetDiskForRAIDRecovery reads back, so it has to stay in the tree.
    for (int c : {1, 7, 8, 9})
        m_pTree->setColumnHidden(c, true);
    // Column 6 is the last visible one, so it takes the leftover width and its own width above is
    // not what the user sees.
    m_pTree->header()->setStretchLastSection(true);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setTextElideMode(Qt::ElideMiddle);
    m_pTree->setFocusPolicy(Qt::StrongFocus);
    // Qt then measures only the first row and uses its height for all. That row is a group made by
    // AddGroup, so the size hint set there governs the whole list.
    m_pTree->setUniformRowHeights(true);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setIconSize(QSize(Px(26), Px(26)));
    m_pTree->setFont(Roboto(10));
    m_pTree->header()->setAttribute(Qt::WA_TranslucentBackground);
    m_pSpacerLabel = new QLabel(m_pBackgroundLabel);
    m_pSpacerLabel->setFixedSize(Px(30), 1);
    m_pSpacerLabel->hide();
    for (QLabel* l : {m_pHeadingLabel, m_pDescriptionLabel, m_pSpacerLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    Retranslate();

    auto* page = new QGridLayout;
    page->addWidget(m_pBackButton, 0, 0, Qt::AlignLeft);
    auto* headingRow = new QGridLayout;
    headingRow->addWidget(m_pHeadingLabel, 0, 0);
    headingRow->setColumnStretch(1, 1);
    page->addLayout(headingRow, 1, 0);
    page->setRowMinimumHeight(2, Px(30));
    page->addWidget(m_pDescriptionLabel, 3, 0);
    page->setRowMinimumHeight(4, Px(10));
    page->addWidget(m_pTree, 5, 0);
    page->setRowStretch(5, 1);
    page->setRowMinimumHeight(6, Px(10));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pReconstructButton);
    buttons->addSpacing(Px(20));
    buttons->addWidget(m_pLoadButton);
    buttons->addStretch(1);
    page->addLayout(buttons, 7, 0);
    page->setRowMinimumHeight(8, Px(200));
    page->setColumnStretch(0, 1);
    auto* outer = new QGridLayout(m_pBackgroundLabel);
    outer->setContentsMargins(0, Px(10), 0, 0);
    outer->setSpacing(0);
    outer->setColumnMinimumWidth(0, Px(260));
    outer->addWidget(m_pSpacerLabel, 0, 1);
    outer->addLayout(page, 0, 2);
    outer->setColumnMinimumWidth(3, Px(40));
    setCentralWidget(m_pBackgroundLabel);

    connect(m_pBackButton, &QPushButton::clicked, this, &RAIDRecovery::OnBackPage);
    connect(m_pReconstructButton, &QPushButton::clicked, this, &RAIDRecovery::OnReconstructRAID);
    connect(m_pLoadButton, &QPushButton::clicked, this, &RAIDRecovery::OnLoadConstructedRAID);
    // The handler receives the clicked column as well but ignores it, so a click anywhere in a row
    // selects its source.
    connect(m_pTree, &QTreeWidget::itemClicked, this, &RAIDRecovery::GetDiskForRAIDRecovery);
    ApplyButtonSizes();
    ApplyButtonStyle();
    ApplyRoundButtonStyle();
    ApplyTreeStyle();
    // Sets the state at creation; RefreshPartitionList keeps it current afterwards.
    m_pLoadButton->setVisible(RaidUi().resultsAvailable);
}

// Covers the headings, buttons and column headers. Existing tree rows are not touched, so they
// keep the wording of the language they were filled in until the tree is filled again.
void RAIDRecovery::Retranslate()
{
    m_pHeadingLabel->setText(tr("Select Partition"));
    m_pDescriptionLabel->setText(tr("Select partition to scan and recover files. If your partition is not listed "
                                    "below, select Physical Disk and click 'Scan' to search for lost partition."));
    m_pBackButton->setText(QLatin1String(kBackBlanks(gApp.bLangDE, gApp.bLangIT)) + tr("Back"));
    m_pBackButton->setToolTip(tr("Go back"));
    m_pReconstructButton->setText(tr("Reconstruct RAID"));
    m_pLoadButton->setText(tr("Load Reconstructed RAID"));
    // Ten labels, one for each column including the hidden ones, so each text lands on its own
    // column. The tabs and blanks are padding that moves the text away from the left edge.
    m_pTree->setHeaderLabels({QStringLiteral("\t\t") + tr("Media Name"), QStringLiteral("ID"),
                              QStringLiteral("  ") + tr("Label"), QStringLiteral("  ") + tr("Type"),
                              QStringLiteral("  ") + tr("Size"), QStringLiteral("  ") + tr("File System"),
                              QStringLiteral("  ") + tr("Disk No"), QString(), QString(), QString()});
    m_pTree->setAccessibleName(tr("Partitions"));
    // What the hidden columns hold, for assistive technology.
    m_pTree->headerItem()->setData(kRaidColId, Qt::AccessibleTextRole, tr("Drive number"));
    m_pTree->headerItem()->setData(kRaidColRowCode, Qt::AccessibleTextRole, tr("Entry kind"));
    m_pTree->headerItem()->setData(8, Qt::AccessibleTextRole, tr("Source kind"));
    m_pTree->headerItem()->setData(9, Qt::AccessibleTextRole, tr("Source count"));
    for (int c = 0; c <= 6; ++c) {
        m_pTree->headerItem()->setFont(c, Roboto(10));
        m_pTree->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// Fixed sizes chosen by language. French gives 180 and 190, Italian 162 and 170, the languages in
// the long test keep 170 and 190, and a language with no flag here, such as English, gets 170 and
// 180.
void RAIDRecovery::ApplyButtonSizes()
{
    int reconstruct = 170, load = 190;
    if (gApp.bLangFR)
        reconstruct = 180;
    else if (gApp.bLangIT)
        reconstruct = 162, load = 170;
    else if (!gApp.bLangDE && !gApp.bLangES && !gApp.bLangJA && !gApp.bLangCN && !gApp.bLangKO && !gApp.bLangDU
             && !gApp.bLangBR && !gApp.bLangHI)
        load = 180;
    m_pReconstructButton->setFixedSize(Px(reconstruct), Px(29));
    m_pLoadButton->setFixedSize(Px(load), Px(29));
}

// Both action buttons share one sheet. The heading and description are recoloured here too, so
// calling this is enough to bring those texts up to date with the theme.
void RAIDRecovery::ApplyButtonStyle()
{
    const QString sheet = raidlook::BackPageButtonSheet();
    m_pReconstructButton->setStyleSheet(sheet);
    m_pLoadButton->setStyleSheet(sheet);
    const int grey = Grey(255, 19);
    for (QLabel* l : {m_pHeadingLabel, m_pDescriptionLabel})
        raidlook::SetTextColour(l, QColor(grey, grey, grey));
}

void RAIDRecovery::ApplyRoundButtonStyle()
{
    // Codes outside 1 to 3 have no colours defined here, so the sheet is cleared and the button
    // falls back to its inherited look.
    if (!gApp.nThemeCode || gApp.nThemeCode > 3) {
        m_pBackButton->setStyleSheet(QString());
        return;
    }
    const char* text = gApp.nThemeCode == 1 ? "#000000" : "#FFFFFF";
    const char* edge = gApp.nThemeCode == 1 ? "#5B6B82" : "#FFFFFF";
    const char* hover = gApp.nThemeCode == 3 ? "#00D7FF" : gApp.nThemeCode == 2 ? "#67C2FF" : "#026FF3";
    // %3 occurs twice in the sheet and one argument fills both places, so text and border share
    // the same hover colour.
    m_pBackButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; color:%1; border:1px solid %2;"
                       "border-radius: 4px;}QPushButton:hover,QPushButton:checked{color:%3; border-color:%3;}"
                       "QToolTip{color: #000000;background-color:#FFFFFF;border-radius: 0px;}")
            .arg(QLatin1String(text), QLatin1String(edge), QLatin1String(hover)));
}

// Theme 3 is drawn without alternating row colours. The header colour is set on the items because
// it belongs to the individual columns.
void RAIDRecovery::ApplyTreeStyle()
{
    m_pTree->setStyleSheet(raidlook::ListSheet());
    m_pTree->setAlternatingRowColors(gApp.nThemeCode != 3);
    for (int c = 0; c <= 5; ++c)
        m_pTree->headerItem()->setForeground(c, QColor(255, 255, 255));
}

// Adds a top-level row, which the tree owns and deletes on clear(). The node number column is left
// empty on purpose: GetDiskForRAIDRecovery treats an empty one as "no source", so clicking a group
// clears the selection.
QTreeWidgetItem* RAIDRecovery::AddGroup(const QString& text, int code)
{
    auto* row = new QTreeWidgetItem(m_pTree);
    row->setText(0, text);
    row->setText(kRaidColRowCode, QString::number(code));
    row->setToolTip(0, text);
    row->setSizeHint(0, QSize(Px(32), Px(32)));
    row->setFont(0, Roboto(9, QFont::Bold));
    row->setIcon(0, VolumeIcon());
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    row->setExpanded(true);
    return row;
}

// The load button is updated on every call, but the tree is refilled only when driveListed is set.
// The flag is consumed here, so a second call leaves rows and user selection alone until it is set
// again.
void RAIDRecovery::RefreshPartitionList()
{
    m_pLoadButton->setVisible(RaidUi().resultsAvailable);
    if (!RaidUi().driveListed)
        return;
    RaidUi().driveListed = false;
    // Deletes all rows, so no item pointer may be kept across a refresh.
    m_pTree->clear();
    FillPartitionTree();
}

// Fills an empty tree; it doesn't clear old rows, so the caller must. Rows come from the drive
// list when it holds a virtual RAID disk (kind 16), otherwise from the partitions kept in
// RaidUi().
void RAIDRecovery::FillPartitionTree()
{
    const RaidUiState& state = RaidUi();
    const int level = state.choices.level;
    // Level 0 becomes 3, level 5 becomes 4 and level 6 becomes 5. Any other level gives 0, which
    // is written as an empty cell.
    const int code = level == 0 ? 3 : level == 5 ? 4 : level == 6 ? 5 : 0;
    auto decorate = [](QTreeWidgetItem* row) {
        row->setIcon(0, VolumeIcon());
        for (int c = 2; c <= 4; ++c)
            row->setTextAlignment(c, Qt::AlignCenter);
        for (int c = 0; c <= 5; ++c)
            row->setFont(c, Roboto(10));
    };
    // A first pass only counts, so that the Partitions group is created just when it will have
    // rows and both groups exist before rows are added. The second pass can then meet disks and
    // volumes in any order.
    int disks = 0, volumes = 0;
    for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (n->kind == 16)
            ++disks;
        else if (n->kind == 17 && n->record
                 && IsFixed(static_cast<const VolumeRecord*>(n->record)->driveTypeText, sizeof(VolumeRecord::driveTypeText)))
            ++volumes;
    }
    if (disks > 0) {
        QTreeWidgetItem* diskGroup = AddGroup(tr("Physical Disk"), 1);
        QTreeWidgetItem* volumeGroup = volumes > 0 ? AddGroup(tr("Partitions"), 2) : nullptr;
        for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
            if (n->kind == 16 && n->record) {
                const auto* d = static_cast<const DiskRecord*>(n->record);
                auto* row = new QTreeWidgetItem(diskGroup);
                row->setText(0, RaidLevelText(level));
                // The key for the click handler. Without it the row could be seen but not chosen.
                row->setText(1, QString::number(n->nodeNumber));
                row->setText(2, tr("Virtual Drive"));
                row->setText(3, tr("Physical Disk"));
                row->setText(4, Text16(d->sizeText, sizeof d->sizeText));
                row->setText(5, QStringLiteral("--"));
                // Turns drive numbers from 128 up into a count from zero: 131 gives 259 % 256 = 3.
                // GetDiskForRAIDRecovery compares this text with driveNumber - 128, which agrees
                // for 128 to 255, so the two formulas must change together.
                row->setText(6, QString::number((int(d->driveNumber) + 128) % 256));
                row->setText(7, code ? QString::number(code) : QString());
                row->setText(8, QStringLiteral("6"));
                row->setText(9, QStringLiteral("1"));
                decorate(row);
            } else if (n->kind == 17 && volumeGroup && n->record) {
                const auto* v = static_cast<const VolumeRecord*>(n->record);
                // Has to be the same test as in the counting pass, or the group could end up empty
                // or be missing for a volume that qualifies.
                if (!IsFixed(v->driveTypeText, sizeof v->driveTypeText))
                    continue;
                auto* row = new QTreeWidgetItem(volumeGroup);
                row->setText(0, Text16(v->name, sizeof v->name));
                row->setText(1, QString::number(n->nodeNumber));
                row->setText(2, Text16(v->label, sizeof v->label));
                row->setText(3, Text16(v->driveTypeText, sizeof v->driveTypeText));
                row->setText(4, Text16(v->sizeText, sizeof v->sizeText));
                row->setText(5, Text16(v->fileSystemName, sizeof v->fileSystemName));
                row->setText(6, QStringLiteral("--"));
                decorate(row);
            }
        }
    } else {
        // No drive-list node of the virtual RAID: its partitions as the run
        // found them, for the user to see (no row selects a source then).
        QTreeWidgetItem* diskGroup = AddGroup(tr("Physical Disk"), 1);
        auto* raid = new QTreeWidgetItem(diskGroup);
        raid->setText(0, RaidLevelText(level));
        raid->setText(2, tr("Virtual Drive"));
        raid->setText(3, tr("Physical Disk"));
        raid->setText(5, QStringLiteral("--"));
        raid->setText(7, code ? QString::number(code) : QString());
        decorate(raid);
        if (!state.partitions.empty()) {
            QTreeWidgetItem* volumeGroup = AddGroup(tr("Partitions"), 2);
            for (size_t i = 0; i < state.partitions.size(); ++i) {
                const RaidPartitionEntry& p = state.partitions[i];
                const QString fs = FileSystemOf(p);
                auto* row = new QTreeWidgetItem(volumeGroup);
                // Numbered from zero in the order the run stored them, so the first is "Raid-Vol
                // 0".
                row->setText(0, QStringLiteral("Raid-Vol ") + QString::number(i));
                row->setText(2, fs == QLatin1String("RAW") ? QString() : QStringLiteral("RaidVol"));
                row->setText(3, QStringLiteral("FIXED"));
                // The length is in sectors of 512 bytes: 2097152 sectors are 1073741824 bytes, or
                // 1 GiB.
                row->setText(4, SizeText(p.length * 512));
                row->setText(5, fs);
                row->setText(6, QStringLiteral("--"));
                decorate(row);
            }
        }
    }
    m_pTree->expandAll();
}

// Turns the clicked row into gApp.pSelectedDrive, which points into the drive list and is not a
// copy. While a scan thread runs the click is ignored and the earlier selection stays.
void RAIDRecovery::GetDiskForRAIDRecovery(QTreeWidgetItem* pItem, int)
{
    if (gApp.bScanThreadRunning.load() || !pItem)
        return;
    // Cleared before the lookup, so a group row or a number no longer in the list leaves nothing
    // selected rather than the previous source.
    gApp.pSelectedDrive = nullptr;
    const QString idText = pItem->text(kRaidColId);
    if (idText.isEmpty())
        return; // a group row, or a partition the drive list has no node for
    const uint32_t id = idText.toUInt();
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (n->nodeNumber != id)
            continue;
        // A disk must match on its displayed disk number as well as its node number, while a
        // volume needs only the node number. On a mismatch the loop goes on to later nodes.
        const bool diskMatches =
            n->kind == 16 && n->record
            && pItem->text(kRaidColDiskNo)
                   == QString::number(int(static_cast<const DiskRecord*>(n->record)->driveNumber) - 128).trimmed();
        if (n->kind == 17 || diskMatches) {
            gApp.pSelectedDrive = n;
            return;
        }
    }
}

void RAIDRecovery::OnReconstructRAID()
{
    auto* dialog = new RAIDBuildDialog(PageTheme::CurrentPageId(), nullptr);
    // The dialog has no parent to delete it, so closing it must free it. The pointer is not kept
    // after this method returns.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->ApplyFrameStyles();
    dialog->ApplyLabelPalette();
    const QPoint at(std::max(0, x()), std::max(0, y()));
    QScreen* screen = QGuiApplication::screenAt(mapToGlobal(at));
    // screenAt gives null for a point outside every screen. The primary screen is used then, and
    // if there is none the dialog is still shown, just not centred.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        CenterWidgetInRect(dialog, screen->geometry());
    dialog->show();
}

void RAIDRecovery::OnLoadConstructedRAID()
{
    // Repeats the condition behind the button's visibility, because that is updated only at
    // construction and in RefreshPartitionList and may lag behind the flag.
    if (!RaidUi().resultsAvailable)
        return;
    auto* dialog = new RAIDProcessDialog(PageTheme::CurrentPageId(), RAIDProcessDialog::kLastResults);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    CenterWidgetInRect(dialog, RaidMainRect());
    // kLastResults opens the dialog on the stored results instead of a new build. The process is
    // started before the dialog becomes visible.
    dialog->StartProcess();
    dialog->show();
}

// Refreshes the drive list, empties the tree and then leaves the page. The tree stays empty until
// RefreshPartitionList finds driveListed set. The page switch is a callback that may be unset,
// hence the test.
void RAIDRecovery::OnBackPage()
{
    RefreshRaidDriveList(this);
    m_pTree->clear();
    if (RaidUi().backToMainPage)
        RaidUi().backToMainPage();
}

void RAIDRecovery::changeEvent(QEvent* event)
{
    // As on the other page, the pointer test covers an event during construction. Button widths
    // depend on the language, so they are set again after the texts.
    if (event->type() == QEvent::LanguageChange && m_pTree) {
        setWindowTitle(QString());
        Retranslate();
        m_pBackButton->setText(QStringLiteral("  ") + tr("Back"));
        ApplyButtonSizes();
    }
    QMainWindow::changeEvent(event);
}

#include "moc_RAIDPages.cpp"
