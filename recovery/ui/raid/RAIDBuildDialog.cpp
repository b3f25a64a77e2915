/*
 * Drives the dialog in which a user picks disks, puts them in order and starts a RAID 0, 5 or 6
 * reconstruction. Disks move between a source list and an order list, and the slots follow such a
 * change with UpdateParityOrderMap, which redraws the preview table from the order list, the level
 * and the parity settings. The list rows themselves are the data: disk numbers, sector counts and
 * block sizes are parsed back out of the shown text, so the code that writes a text and the code
 * that reads it must agree. OnBuildRaid gathers everything through CollectChoices, stores it in
 * the shared RaidUi() state and hands over to a RAIDProcessDialog. m_level and m_manual steer
 * which controls show, which checks apply and how the map is drawn.
 */
#include "recovery/ui/raid/RAIDBuildDialog.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/raid/RAIDProcessDialog.h"
#include "recovery/ui/raid/RaidDialogTables.h"
#include "recovery/ui/raid/RaidLook.h"
#include "recovery/ui/raid/RaidUiState.h"

#include <QComboBox>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <cmath>

using raidlook::Px;
using raidlook::Roboto;

namespace {

// The values index the five-element name tables below and the member arrays m_strips, m_expand,
// m_stripTitles and m_sections. The loops over these run to a literal 5, so a new section needs
// the tables, the arrays and the loops changed together.
enum Section {
    kStartSectors = 0,
    kBlockSize,
    kParityOrder,
    kParityDelay,
    kRaid6Type
};

const char* const kStripNames[5] = {"StartSectorFrameStrip", "StripBlockSizeFrameStrip", "ParityOrderFrameStrip",
                                    "ParityRepetitionDelayFrameStrip", "RAID6FrameStrip"};
const char* const kExpandNames[5] = {"StartSectorExpandButton", "BlockSizeExpandButton", "ParityOrderExpandButton",
                                     "ParityDelayExpandButton", "RAID6TypeExpandButton"};
const char* const kStripTitleNames[5] = {"StartSectorExpandLabel", "BlockSizeExpandLabel", "ParityOrderExpandLabel",
                                         "ParityDelayExpandLabel", "RAID6TypeExpandLabel"};
// These names also serve as style sheet ids: ApplyTheme builds its "QFrame#name" rule from
// objectName(), so the section borders depend on the names being set and distinct.
const char* const kSectionNames[5] = {"AddSectorFrame", "BlockSizeFrame", "PartityOrderFrame", "ParityDelayFrame",
                                      "RAID6TypeFrame"};

// Which strips show by level: RAID 0 has no parity strips, RAID 5 no RAID 6 type.
bool StripShown(int level, int strip)
{
    // Relies on the enum order: kStartSectors and kBlockSize come first and apply to every level.
    // For RAID 5 the strips 0 to 3 show; for RAID 0 only 0 and 1.
    if (strip <= kBlockSize)
        return true;
    if (strip == kRaid6Type)
        return level == 6;
    return level != 0;
}

// The least number of rows in the order list, where a "Missing or Corrupt" row counts like a real
// disk. RAID 5 therefore passes with two disks and one missing row.
int MinimumMembers(int level)
{
    return level == 0 ? 2 : level == 5 ? 3 : 4;
}

// Nineteen digits at most keeps any accepted text inside 64 bits: 9999999999999999999 is below the
// limit of 18446744073709551615. The owner becomes the Qt parent and frees the validator.
QRegularExpressionValidator* SectorValidator(QObject* owner)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), owner);
}

// A sector text of the lists: decimal digits only; false for anything else
// or a value past 64 bits.
bool ParseSector(const QString& text, uint64_t* out)
{
    bool ok = false;
    // Surrounding blanks are dropped first; an empty text, a letter or an overflow leaves ok
    // false. The target is written only on success, so a caller's preset value survives a failure.
    const qulonglong v = text.trimmed().toULongLong(&ok, 10);
    // toULongLong accepts a leading plus sign, so "+63" would pass as 63 without this test.
    if (!ok || text.trimmed().startsWith(QLatin1Char('+')))
        return false;
    *out = v;
    return true;
}

} // namespace

// The order rows carry the editable flag for the whole row, since item flags know no columns.
// Returning null here is what limits editing to column 4, the RAID start sector; the other columns
// hold text that is parsed later and must stay as written.
QWidget* EditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() != 4)
        return nullptr;
    auto* edit = new QLineEdit(parent);
    edit->setValidator(SectorValidator(edit));
    return edit;
}

// The order of the steps matters. BuildForm makes the widgets that the later calls dereference,
// InitDiskLists sets the column counts that the header texts wait for, and InitDefaultParameters
// fills the lists and the delay box that SetLevel's map update reads.
RAIDBuildDialog::RAIDBuildDialog(int pageId, QWidget* parent)
    : FramelessDialog(pageId, DragArea::DialogTitleBar, &RaidTables::kBuildTable, parent)
{
    setObjectName(QStringLiteral("RAIDBuildDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(250, 250, 250, 254));
    BuildForm();
    CloseButton = raidlook::MakeTitleBar(m_pTitleLabel, &m_pTitleText, tr("RAID Reconstruction"));
    m_strTitle = tr("RAID Reconstruction");
    setAccessibleName(m_strTitle);
    connect(CloseButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnClose);
    RetranslateUi();
    ApplyLanguageGeometry();
    BuildParameterPanel();
    InitDiskLists();

    connect(AddButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnAddDrive);
    connect(RemoveButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnRemoveDrive);
    connect(UpButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnUpDisk);
    connect(DownButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnDownDisk);
    connect(DefaultRadioButton, &QRadioButton::clicked, this, &RAIDBuildDialog::OnDefaultRAIDWidget);
    connect(ManuallyRadioButton, &QRadioButton::clicked, this, &RAIDBuildDialog::OnManuallyRAIDWidget);
    // The buttons are checkable, so clicked delivers the state after the click: true asks to open
    // the section, false to close it.
    for (int i = 0; i < 5; ++i)
        connect(m_expand[i], &QPushButton::clicked, this, [this, i](bool checked) { ToggleSection(i, checked); });
    // activated fires only for a choice made by the user, so refilling the box in
    // InitDefaultParameters does not redraw the map once per entry.
    connect(SelectParityRepComboxBox, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { UpdateParityOrderMap(); });
    connect(AddSectorButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnAddSector);
    connect(BuildRaidButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnBuildRaid);
    connect(RAIDZeroButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnRAIDZeroClicked);
    connect(RAIDFiveButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnRAIDFiveClicked);
    connect(RAIDSixButton, &QPushButton::clicked, this, &RAIDBuildDialog::OnRAIDSixClicked);
    DiskOrderDiskTreeWidget->setItemDelegate(new EditorDelegate(DiskOrderDiskTreeWidget));
    // Only an edit of the start sector is of interest. The map update reads the order list and
    // never writes to it, so this handler cannot trigger itself.
    connect(DiskOrderDiskTreeWidget, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
        if (column == 4)
            UpdateParityOrderMap();
    });

    InitDefaultParameters();
    // Makes RAID 5 the starting level and is also what first fills the source disk list and
    // evaluates the map.
    SetLevel(5);
    ApplyTheme();
    ApplyFrameStyles();
    ApplyLabelPalette();
    FinishFrame();
    setWindowTitle(gApp.nProductCode == 32 ? tr("Veltran Zudev Ororudod") : tr("Veltran Data Recovery"));
}

RAIDBuildDialog::~RAIDBuildDialog() = default;

// The label belongs to its parent. The object name is fixed and untranslated, so style rules can
// address it in any language.
QLabel* RAIDBuildDialog::MakeLabel(QWidget* parent, const char* name, int points, bool wrap)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(Roboto(points));
    l->setWordWrap(wrap);
    return l;
}

// Only creates the widgets and gives them parents, names and fonts; texts come from RetranslateUi
// and colours from ApplyTheme. Parentage decides visibility here: hiding RaidParameterFrame hides
// the strips and sections along with it.
void RAIDBuildDialog::BuildForm()
{
    auto button = [](QWidget* parent, const char* name, int points, bool checkable) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setFont(Roboto(points));
        b->setCheckable(checkable);
        return b;
    };
    auto tree = [](QWidget* parent, const char* name) {
        auto* t = new QTreeWidget(parent);
        t->setObjectName(QLatin1String(name));
        t->setFont(Roboto(9));
        return t;
    };
    m_pTitleLabel->setFont(Roboto(9));
    CentralFrame = new QFrame(m_pBackgroundFrame);
    CentralFrame->setObjectName(QStringLiteral("CentralFrame"));
    BoundryFrame = new QFrame(CentralFrame);
    BoundryFrame->setObjectName(QStringLiteral("BoundryFrame"));
    RAIDZeroButton = button(CentralFrame, "RAIDZeroButton", 10, true);
    RAIDFiveButton = button(CentralFrame, "RAIDFiveButton", 10, true);
    RAIDSixButton = button(CentralFrame, "RAIDSixButton", 10, true);
    // Checkable like the level buttons, though it acts as a plain push button; OnBuildRaid clears
    // the checked state at the start of every click.
    BuildRaidButton = button(CentralFrame, "BuildRaidButton", 10, true);
    Label1 = MakeLabel(BoundryFrame, "Label1", 9, true);
    SourceDiskTreeWidget = tree(BoundryFrame, "SourceDiskTreeWidget");
    AddButton = button(BoundryFrame, "AddButton", 10, false);
    RemoveButton = button(BoundryFrame, "RemoveButton", 9, false);
    Label2 = MakeLabel(BoundryFrame, "Label2", 9, true);
    DiskOrderDiskTreeWidget = tree(BoundryFrame, "DiskOrderDiskTreeWidget");
    UpButton = button(BoundryFrame, "UpButton", 9, false);
    DownButton = button(BoundryFrame, "DownButton", 9, false);
    Label3 = MakeLabel(BoundryFrame, "Label3", 9, true);
    MapTableWidget = new QTableWidget(BoundryFrame);
    MapTableWidget->setObjectName(QStringLiteral("MapTableWidget"));
    MapTableWidget->setFont(Roboto(10));
    DefaultRadioButton = new QRadioButton(BoundryFrame);
    DefaultRadioButton->setObjectName(QStringLiteral("DefaultRadioButton"));
    DefaultRadioButton->setFont(Roboto(9));
    DefaultLabel = MakeLabel(BoundryFrame, "DefaultLabel", 8, false);
    ManuallyRadioButton = new QRadioButton(BoundryFrame);
    ManuallyRadioButton->setObjectName(QStringLiteral("ManuallyRadioButton"));
    ManuallyRadioButton->setFont(Roboto(9));
    ManuallyLabel = MakeLabel(BoundryFrame, "ManuallyLabel", 8, false);
    RaidParameterFrame = new QFrame(BoundryFrame);
    RaidParameterFrame->setObjectName(QStringLiteral("RaidParameterFrame"));
    // Builds one strip (expand button and title) and one collapsible section for each Section
    // value. The sections stay empty until the lines below put their own controls into them.
    for (int i = 0; i < 5; ++i) {
        m_strips[i] = new QFrame(RaidParameterFrame);
        m_strips[i]->setObjectName(QLatin1String(kStripNames[i]));
        m_expand[i] = button(m_strips[i], kExpandNames[i], 9, true);
        m_stripTitles[i] = MakeLabel(m_strips[i], kStripTitleNames[i], 9, false);
        m_sections[i] = new QFrame(RaidParameterFrame);
        m_sections[i]->setObjectName(QLatin1String(kSectionNames[i]));
        m_sections[i]->setFrameShape(QFrame::StyledPanel);
    }
    QFrame* sectors = m_sections[kStartSectors];
    AddSectorDesclabel = MakeLabel(sectors, "AddSectorDesclabel", 9, true);
    SectorTreeWidget = tree(sectors, "SectorTreeWidget");
    SectorLineEdit = new QLineEdit(sectors);
    SectorLineEdit->setObjectName(QStringLiteral("SectorLineEdit"));
    SectorLineEdit->setFont(Roboto(9));
    SectorLineEdit->setValidator(SectorValidator(SectorLineEdit));
    AddSectorButton = button(sectors, "AddSectorButton", 9, false);
    AddSectorDetailsLabel = MakeLabel(sectors, "AddSectorDetailsLabel", 9, true);
    BlockSizeDescLabel = MakeLabel(m_sections[kBlockSize], "BlockSizeDescLabel", 9, true);
    StripBlockSizeTreeWidget = tree(m_sections[kBlockSize], "StripBlockSizeTreeWidget");
    ParityOrderLabel = MakeLabel(m_sections[kParityOrder], "ParityOrderLabel", 9, true);
    ParityOrderTreeWidget = tree(m_sections[kParityOrder], "ParityOrderTreeWidget");
    SelectParityRepComboxBox = new QComboBox(m_sections[kParityDelay]);
    SelectParityRepComboxBox->setObjectName(QStringLiteral("SelectParityRepComboxBox"));
    Raid6ComboBox = new QComboBox(m_sections[kRaid6Type]);
    Raid6ComboBox->setObjectName(QStringLiteral("Raid6ComboBox"));
    for (QLabel* l : {AddSectorDesclabel, AddSectorDetailsLabel, BlockSizeDescLabel, ParityOrderLabel})
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QTreeWidget* t : {SectorTreeWidget, StripBlockSizeTreeWidget, ParityOrderTreeWidget}) {
        t->setFont(Roboto(9));
        t->setHeaderHidden(true);
        t->setRootIsDecorated(false);
        t->setAlternatingRowColors(false);
    }
}

// Runs more than once: from the constructor, again from InitDiskLists and on a language change. It
// may therefore only set texts and names on existing widgets and must not create any or add rows.
void RAIDBuildDialog::RetranslateUi()
{
    Label1->setText(tr("Move disks to reconstruct RAID"));
    Label2->setText(tr("Set the disk order as per RAID config"));
    Label3->setText(tr("RAID Parity Order Map"));
    DefaultRadioButton->setText(tr("Auto determine RAID parameters"));
    DefaultLabel->setText(tr("Successfully rebuilds RAID in most of the cases"));
    ManuallyRadioButton->setText(tr("Manually select RAID parameters"));
    ManuallyLabel->setText(tr("Choose parameters manually to reconstruct RAID"));
    m_stripTitles[kStartSectors]->setText(tr("Select Start Sectors"));
    m_stripTitles[kBlockSize]->setText(tr("Select Strip/Block size"));
    m_stripTitles[kParityOrder]->setText(tr("Select Parity Order/Rotation"));
    m_stripTitles[kParityDelay]->setText(tr("Select Parity Repetition/Delay"));
    m_stripTitles[kRaid6Type]->setText(tr("RAID 6 Type"));
    AddSectorDesclabel->setText(tr("Select one or more probable start sectors."));
    AddSectorDetailsLabel->setText(tr("Add start sector, if not listed here (Max 32 entries)"));
    AddSectorButton->setText(tr("Add"));
    BlockSizeDescLabel->setText(tr("Select one or more block size"));
    ParityOrderLabel->setText(tr("Select one or more Parity Order"));
    RAIDZeroButton->setText(tr("RAID 0"));
    RAIDFiveButton->setText(tr("RAID 5"));
    RAIDSixButton->setText(tr("RAID 6"));
    BuildRaidButton->setText(tr("Build RAID"));
    BuildRaidButton->setFont(Roboto(gApp.bLangIT ? 9 : 10));
    SetTitle(tr("RAID Reconstruction"));
    const QStringList headers = {QStringLiteral("  ") + tr("Disk No"), QStringLiteral("ID"),
                                 QStringLiteral("   ") + tr("Disk Make"), QStringLiteral("\t\t") + tr("Total Sectors"),
                                 QStringLiteral("\t\t") + tr("RAID Start Sector")};
    // setHeaderLabels widens a tree that has too few columns. On the first call the trees still
    // have their single default column, so the guard skips them; InitDiskLists sets 4 and 5
    // columns and then calls this method again.
    if (SourceDiskTreeWidget->columnCount() == 4)
        SourceDiskTreeWidget->setHeaderLabels(headers.mid(0, 4));
    if (DiskOrderDiskTreeWidget->columnCount() == 5)
        DiskOrderDiskTreeWidget->setHeaderLabels(headers);
    // Names for assistive technology: the picture buttons, the lists, the
    // map, and what the hidden column holds.
    SourceDiskTreeWidget->setAccessibleName(tr("Disks"));
    DiskOrderDiskTreeWidget->setAccessibleName(tr("RAID disk order"));
    // Column 1 is hidden but still part of the model, so assistive technology can come across its
    // header; the role gives it a meaningful name there.
    for (QTreeWidget* t : {SourceDiskTreeWidget, DiskOrderDiskTreeWidget})
        t->headerItem()->setData(1, Qt::AccessibleTextRole, tr("Unused"));
    MapTableWidget->setAccessibleName(tr("RAID Parity Order Map"));
    AddButton->setAccessibleName(tr("Add disk"));
    RemoveButton->setAccessibleName(tr("Remove disk"));
    UpButton->setAccessibleName(tr("Move disk up"));
    DownButton->setAccessibleName(tr("Move disk down"));
    if (CloseButton)
        CloseButton->setAccessibleName(tr("Close"));
    const QString sections[5] = {tr("Select Start Sectors"), tr("Select Strip/Block size"),
                                 tr("Select Parity Order/Rotation"), tr("Select Parity Repetition/Delay"),
                                 tr("RAID 6 Type")};
    for (int i = 0; i < 5; ++i)
        m_expand[i]->setAccessibleName(sections[i]);
    SectorTreeWidget->setAccessibleName(tr("Start sectors"));
    StripBlockSizeTreeWidget->setAccessibleName(tr("Block sizes"));
    ParityOrderTreeWidget->setAccessibleName(tr("Parity orders"));
    SelectParityRepComboxBox->setAccessibleName(tr("Parity delay"));
    Raid6ComboBox->setAccessibleName(tr("RAID 6 Type"));
    SectorLineEdit->setAccessibleName(tr("Start sector"));
}

void RAIDBuildDialog::BuildParameterPanel()
{
    // Dims the three hint labels to 60 percent. Each label gets its own effect object, because a
    // QGraphicsEffect can serve one widget only; the label takes ownership of it.
    for (QLabel* l : {DefaultLabel, ManuallyLabel, AddSectorDetailsLabel}) {
        auto* effect = new QGraphicsOpacityEffect(l);
        effect->setOpacity(0.6);
        l->setGraphicsEffect(effect);
    }
    auto* grid = new QGridLayout(RaidParameterFrame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setRowMinimumHeight(0, Px(4));
    // Four grid rows go to each section: strip, gap, frame, gap. Section 0 has its strip in row 1
    // and its frame in row 3, section 1 has rows 5 and 7, and section 4 has rows 17 and 19.
    int row = 1;
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(m_strips[i], row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->setRowMinimumHeight(row + 1, Px(5));
        grid->addWidget(m_sections[i], row + 2, 0, Qt::AlignLeft | Qt::AlignVCenter);
        if (i < 4)
            grid->setRowMinimumHeight(row + 3, Px(5));
        row += 4;
    }
    // Row 20 is the first one after the last frame (row 19). It takes up the spare height, so the
    // strips stay packed at the top when sections are closed.
    grid->setRowStretch(20, 1);
    for (QFrame* s : m_sections)
        s->hide();
}

// Sets up what the two disk lists share, then their columns and headers, then the map table.
// Called once, before any disk rows exist.
void RAIDBuildDialog::InitDiskLists()
{
    for (QTreeWidget* t : {SourceDiskTreeWidget, DiskOrderDiskTreeWidget}) {
        t->setFocusPolicy(Qt::StrongFocus);
        t->setAutoFillBackground(true);
        t->setFrameShape(QFrame::StyledPanel);
        t->setFrameShadow(QFrame::Plain);
        t->setTextElideMode(Qt::ElideMiddle);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setRootIsDecorated(false);
        t->setIconSize(QSize(Px(16), Px(16)));
        t->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        t->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    }
    SourceDiskTreeWidget->setColumnCount(4);
    DiskOrderDiskTreeWidget->setColumnCount(5);
    // Editing starts by double click or the platform's edit key; EditorDelegate then decides
    // whether the column may be edited at all.
    DiskOrderDiskTreeWidget->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    const bool narrow = gApp.bLangFR || gApp.bLangES;
    for (QTreeWidget* t : {SourceDiskTreeWidget, DiskOrderDiskTreeWidget}) {
        t->setColumnWidth(0, Px(150));
        t->setColumnWidth(2, Px(80));
        t->setColumnWidth(3, Px(t == DiskOrderDiskTreeWidget && narrow ? 70 : 80));
        // The hidden column 1 is filled with an empty text by every MakeDiskRow call here. Keeping
        // it holds the make, sector count and start sector at columns 2, 3 and 4, the indexes used
        // throughout this class.
        t->setColumnHidden(1, true);
    }
    // Now that the column counts are set, this second call gets past the guards and writes the
    // header texts.
    RetranslateUi();
    for (QTreeWidget* t : {SourceDiskTreeWidget, DiskOrderDiskTreeWidget})
        for (int c = 0; c < t->columnCount(); ++c) {
            t->headerItem()->setFont(c, Roboto(9));
            if (c >= 2)
                t->headerItem()->setTextAlignment(c, Qt::AlignCenter);
        }
    MapTableWidget->setAutoFillBackground(true);
    MapTableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows walk the cells; Tab goes on to the next control.
    MapTableWidget->setTabKeyNavigation(false);
    MapTableWidget->setCornerButtonEnabled(false); // the map is read, not selected whole
    MapTableWidget->horizontalHeader()->setFont(Roboto(9));
    MapTableWidget->verticalHeader()->setFont(Roboto(9));
    MapTableWidget->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    MapTableWidget->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

// Returns the parameter panel to its first state: automatic mode, rebuilt lists with only the
// first entry ticked, delay 1, sections closed. Start sectors the user added are lost, because the
// list is cleared and filled again. It leaves the level, the disk lists and the map alone.
void RAIDBuildDialog::InitDefaultParameters()
{
    DefaultRadioButton->setChecked(true);
    ManuallyRadioButton->setChecked(false);
    RaidParameterFrame->hide();
    // Clears the tree and adds one checkable row for each entry, with row 0 ticked. The flags
    // leave out editing, so the text that is parsed later stays as it was written.
    auto fill = [](QTreeWidget* t, const QStringList& entries) {
        t->clear();
        for (int i = 0; i < entries.size(); ++i) {
            auto* item = new QTreeWidgetItem(t, QStringList{entries[i]});
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(0, i == 0 ? Qt::Checked : Qt::Unchecked);
        }
    };
    QStringList blocks;
    // The unit is the translated "KB". CollectChoices removes the same translated word to get the
    // number back, so an entry of 64 reads "64 KB" here and 64 there; both places have to use the
    // same string.
    for (uint32_t kb : DefaultRaidBlockSizesKb())
        blocks << QString::number(kb) + QLatin1Char(' ') + tr("KB");
    fill(StripBlockSizeTreeWidget, blocks);
    QStringList sectors;
    for (uint64_t s : DefaultRaidStartSectors())
        sectors << QString::number(s);
    fill(SectorTreeWidget, sectors);
    // The position is the value: row index plus one is the parity order number passed to the map
    // and to the search. Left Asynchronous in row 1 is order 2. Sorting or inserting entries would
    // change what a tick means.
    fill(ParityOrderTreeWidget, {tr("Left Synchronous (backward dynamic)"), tr("Left Asynchronous (backward)"),
                                 tr("Right Synchronous (forward dynamic)"), tr("Right Asynchronous (forward)")});
    m_manual = false;
    Raid6ComboBox->clear();
    Raid6ComboBox->addItem(tr("Raid 6 - Reed Solomon"));
    SelectParityRepComboxBox->clear();
    // Offers the delays 1 to 32, the same range the readers of this box clamp to.
    for (int d = 1; d <= 32; ++d)
        SelectParityRepComboxBox->addItem(QString::number(d));
    SelectParityRepComboxBox->setCurrentIndex(0);
    CloseSections();
}

// Creates a row without a parent tree; the caller passes it to addTopLevelItem, which takes
// ownership. The columns are name, empty, make, total sectors and, for the order list, the RAID
// start sector.
QTreeWidgetItem* RAIDBuildDialog::MakeDiskRow(const QStringList& columns, bool orderRow) const
{
    auto* item = new QTreeWidgetItem(columns);
    const QString folder = raidlook::ThemeFolder();
    // With no theme folder there is no picture path to build, and the row simply has no icon.
    if (!folder.isEmpty())
        item->setIcon(0, QIcon(QStringLiteral(":/images/RAID/%1/img_RAIDSmall.png").arg(folder)));
    for (int c = 0; c < columns.size(); ++c)
        item->setFont(c, Roboto(9));
    for (int c = 2; c < columns.size(); ++c)
        item->setTextAlignment(c, Qt::AlignCenter);
    item->setSizeHint(0, QSize(Px(24), Px(24)));
    // The editable flag is what allows the start sector to be changed. This set replaces the
    // default flags, so such a row can be neither dragged nor dropped on. No check state is set,
    // so no check box appears despite the checkable flag.
    if (orderRow)
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    return item;
}

// Rebuilds the list of disks on offer from the level, the order list and the global drive list.
// Rows for missing disks come first, then the real disks in drive list order. It reads m_level and
// the order list, so both must be up to date before the call.
void RAIDBuildDialog::FillSourceDiskList()
{
    SourceDiskTreeWidget->clear();
    // Members already in the order list are not offered twice.
    QStringList chosen;
    // Missing rows all carry the same name, so they are counted rather than matched by name as
    // real disks are.
    int missingChosen = 0;
    for (int i = 0; i < DiskOrderDiskTreeWidget->topLevelItemCount(); ++i) {
        const QString name = DiskOrderDiskTreeWidget->topLevelItem(i)->text(0);
        if (name == tr("Missing or Corrupt"))
            ++missingChosen;
        else
            chosen << name;
    }
    // As many missing rows are offered as the level can do without: none for RAID 0, one for RAID
    // 5, two for RAID 6. Those already in the order list are taken off, so RAID 6 with one chosen
    // offers one more.
    const int missing = m_level == 0 ? 0 : m_level == 5 ? 1 : 2;
    for (int i = missingChosen; i < missing; ++i) {
        const QString make = m_level == 5 ? tr("RAID Disk") : i == 0 ? tr("RAID Disk1") : tr("RAID Disk2");
        SourceDiskTreeWidget->addTopLevelItem(
            MakeDiskRow({tr("Missing or Corrupt"), QString(), make, QStringLiteral("0")}, false));
    }
    for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        // Only nodes of kind 0 or 4 that have a record are taken, because the cast below treats
        // the record as a DiskRecord without any further check.
        if ((n->kind != 0 && n->kind != 4) || !n->record)
            continue;
        const auto* disk = static_cast<const DiskRecord*>(n->record);
        QString make = QStringLiteral("--");
        if (const DiskIdentity* id = disk->identity) {
            // qstrnlen stops at the end of the array, so a field that fills its whole width
            // without a terminating zero is read no further than its size. Trimming removes
            // padding blanks.
            const QString model = QString::fromLatin1(id->model, int(qstrnlen(id->model, sizeof id->model))).trimmed();
            QString serial =
                QString::fromLatin1(id->serialNumber, int(qstrnlen(id->serialNumber, sizeof id->serialNumber)))
                    .trimmed();
            if (serial.isEmpty())
                serial = tr("Untitled Disk");
            // With model "ABC" and serial "123" this gives "ABC (123)"; without a model it gives
            // "(123)". A disk with no identity record keeps the "--" set above.
            make = model.isEmpty() ? QStringLiteral("(") + serial + QLatin1Char(')')
                                   : model + QStringLiteral(" (") + serial + QLatin1Char(')');
        }
        // Drive number 128 is shown as "Disk 0" and 129 as "Disk 1". This name is the disk's key
        // from here on: it is compared to find disks already chosen, and its number is parsed back
        // as the member's drive, which is thus the reduced number and not driveNumber.
        const QString name = tr("Disk") + QLatin1Char(' ') + QString::number(int(disk->driveNumber) - 128);
        if (chosen.contains(name))
            continue;
        SourceDiskTreeWidget->addTopLevelItem(
            MakeDiskRow({name, QString(), make, QString::number(disk->sectorCount)}, false));
    }
}

// Switches the level and starts the disk choice afresh, even when the current level is clicked
// again. m_level is set first because the strips, the source list and the map are all worked out
// from it.
void RAIDBuildDialog::SetLevel(int level)
{
    m_level = level;
    // Set explicitly for all three, since a click on a checkable button toggles it: without this,
    // clicking the active level would leave no button checked.
    RAIDZeroButton->setChecked(level == 0);
    RAIDFiveButton->setChecked(level == 5);
    RAIDSixButton->setChecked(level == 6);
    CloseSections();
    for (int i = 0; i < 5; ++i)
        m_strips[i]->setVisible(StripShown(level, i));
    if (level == 6)
        Raid6ComboBox->setCurrentIndex(0);
    // The order list has to be emptied before the source list is filled, or its disks would count
    // as chosen and be left out of both lists.
    DiskOrderDiskTreeWidget->clear();
    FillSourceDiskList();
    UpdateParityOrderMap();
}

void RAIDBuildDialog::OnRAIDZeroClicked()
{
    SetLevel(0);
}
void RAIDBuildDialog::OnRAIDFiveClicked()
{
    SetLevel(5);
}
void RAIDBuildDialog::OnRAIDSixClicked()
{
    SetLevel(6);
}

// Goes back to automatic mode. The ticks in the hidden lists are kept, and CollectChoices still
// uses the first ticked block size and parity order in this mode.
void RAIDBuildDialog::OnDefaultRAIDWidget()
{
    m_manual = false;
    DefaultRadioButton->setChecked(true);
    ManuallyRadioButton->setChecked(false);
    RaidParameterFrame->hide();
    CloseSections();
}

// Shows the parameter panel with its sections closed. From now on CollectChoices requires ticked
// entries, and the map of a parity level is drawn with question marks at its next update.
void RAIDBuildDialog::OnManuallyRAIDWidget()
{
    m_manual = true;
    DefaultRadioButton->setChecked(false);
    ManuallyRadioButton->setChecked(true);
    RaidParameterFrame->show();
    CloseSections();
}

// setChecked does not emit clicked, so unchecking the expand buttons here does not call
// ToggleSection again.
void RAIDBuildDialog::CloseSections()
{
    for (int i = 0; i < 5; ++i) {
        m_expand[i]->setChecked(false);
        m_sections[i]->hide();
    }
}

// Works as an accordion: opening one section closes the others, so at most one is open. A click on
// the open section's button arrives with open false and only closes it.
void RAIDBuildDialog::ToggleSection(int section, bool open)
{
    CloseSections();
    if (!open)
        return;
    // CloseSections has just unchecked the clicked button too, so its checked state has to be put
    // back.
    m_expand[section]->setChecked(true);
    m_sections[section]->show();
    // Limited to direct children: a deeper search would also reach the inner widgets of trees and
    // combo boxes, such as scroll bars that Qt keeps hidden until they are needed.
    for (QWidget* w : m_sections[section]->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->show();
}

// Moves the selected disk to the end of the order list by making a new row with start sector 0 and
// deleting the old one. With nothing selected only the map is refreshed.
void RAIDBuildDialog::OnAddDrive()
{
    DiskOrderDiskTreeWidget->setIconSize(QSize(Px(16), Px(16)));
    const QList<QTreeWidgetItem*> selected = SourceDiskTreeWidget->selectedItems();
    if (!selected.isEmpty()) {
        QTreeWidgetItem* row = selected.first();
        DiskOrderDiskTreeWidget->addTopLevelItem(
            MakeDiskRow({row->text(0), QString(), row->text(2), row->text(3), QStringLiteral("0")}, true));
        // takeTopLevelItem gives up the tree's ownership, so the row must be deleted here. Its
        // texts have been copied above; the row pointer is invalid after this line.
        delete SourceDiskTreeWidget->takeTopLevelItem(SourceDiskTreeWidget->indexOfTopLevelItem(row));
        SourceDiskTreeWidget->clearSelection();
    }
    UpdateParityOrderMap();
}

// The reverse of OnAddDrive: the disk goes to the end of the source list and loses its start
// sector, so adding it again starts at 0.
void RAIDBuildDialog::OnRemoveDrive()
{
    const QList<QTreeWidgetItem*> selected = DiskOrderDiskTreeWidget->selectedItems();
    if (!selected.isEmpty()) {
        QTreeWidgetItem* row = selected.first();
        SourceDiskTreeWidget->addTopLevelItem(MakeDiskRow({row->text(0), QString(), row->text(2), row->text(3)}, true));
        delete DiskOrderDiskTreeWidget->takeTopLevelItem(DiskOrderDiskTreeWidget->indexOfTopLevelItem(row));
        DiskOrderDiskTreeWidget->clearSelection();
    }
    UpdateParityOrderMap();
}

// Exchanges the texts of two rows and leaves the items where they are. The caller must pass two
// valid row indexes, since the items are used without a null check.
void RAIDBuildDialog::SwapOrderRows(int a, int b)
{
    QTreeWidgetItem* x = DiskOrderDiskTreeWidget->topLevelItem(a);
    QTreeWidgetItem* y = DiskOrderDiskTreeWidget->topLevelItem(b);
    // Without the blocker, writing column 4 would emit itemChanged and redraw the map from a
    // half-exchanged list. The callers redraw it once afterwards. The rows still repaint, because
    // the view listens to its model and not to the tree's own signals.
    const QSignalBlocker block(DiskOrderDiskTreeWidget);
    for (int c = 0; c < 5; ++c) {
        const QString t = x->text(c);
        x->setText(c, y->text(c));
        y->setText(c, t);
    }
    DiskOrderDiskTreeWidget->clearSelection();
    // The selection follows the moved disk, so repeated clicks on Up or Down carry the same disk
    // further.
    y->setSelected(true);
    DiskOrderDiskTreeWidget->setCurrentItem(y);
}

// Swaps the selected row with the one above. Focus goes to the list, so the arrow keys act there
// after the click.
void RAIDBuildDialog::OnUpDisk()
{
    const QList<QTreeWidgetItem*> selected = DiskOrderDiskTreeWidget->selectedItems();
    DiskOrderDiskTreeWidget->setFocus();
    if (selected.isEmpty()) {
        UpdateParityOrderMap();
        return;
    }
    const int p = DiskOrderDiskTreeWidget->indexOfTopLevelItem(selected.first());
    // Row 0 is already at the top, and -1 would mean the row is not in the list; neither has a row
    // above to swap with.
    if (p <= 0)
        return;
    SwapOrderRows(p, p - 1);
    UpdateParityOrderMap();
}

void RAIDBuildDialog::OnDownDisk()
{
    const QList<QTreeWidgetItem*> selected = DiskOrderDiskTreeWidget->selectedItems();
    DiskOrderDiskTreeWidget->setFocus();
    if (selected.isEmpty()) {
        UpdateParityOrderMap();
        return;
    }
    const int p = DiskOrderDiskTreeWidget->indexOfTopLevelItem(selected.first());
    // The last row stays where it is. With 3 rows, index 2 gives 2 + 1 >= 3 and the method
    // returns.
    if (p < 0 || p + 1 >= DiskOrderDiskTreeWidget->topLevelItemCount())
        return;
    SwapOrderRows(p, p + 1);
    UpdateParityOrderMap();
}

// Adds a typed start sector to the list of candidates. Only a full list is reported to the user;
// an empty, unreadable or already listed text is ignored silently.
void RAIDBuildDialog::OnAddSector()
{
    if (SectorTreeWidget->topLevelItemCount() >= kRaidSearchMaxStartSectors) {
        ShowSmallMessage(kMessageIconInformation, tr("Build RAID"),
                         tr("Unable to add more sectors.\nMax entries added."), 1, RaidMainRect(), this);
        return;
    }
    const QString text = SectorLineEdit->text();
    uint64_t value = 0;
    // The parsed value is used only to prove that the text is a sector number. The list keeps the
    // text, and CollectChoices parses it again.
    if (text.isEmpty() || !ParseSector(text, &value))
        return;
    for (int i = 0; i < SectorTreeWidget->topLevelItemCount(); ++i)
        if (SectorTreeWidget->topLevelItem(i)->text(0) == text)
            return;
    auto* item = new QTreeWidgetItem(SectorTreeWidget, QStringList{text});
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // A new entry starts unticked, so it takes part in the search only once the user ticks it.
    item->setCheckState(0, Qt::Unchecked);
}

// Writes the member order in short form, joined with dashes. RAID 5 with Disk 0, a missing disk
// and Disk 2 gives "0-M-2". RAID 6 numbers its missing disks, as in "M1-0-M2-3".
QString RAIDBuildDialog::OrderText() const
{
    QStringList parts;
    int missing = 0;
    for (int i = 0; i < DiskOrderDiskTreeWidget->topLevelItemCount(); ++i) {
        const QString name = DiskOrderDiskTreeWidget->topLevelItem(i)->text(0);
        if (name == tr("Missing or Corrupt"))
            parts << (m_level == 6 ? QStringLiteral("M%1").arg(++missing) : QStringLiteral("M"));
        else
            parts << QString(name).remove(tr("Disk")).trimmed();
    }
    return parts.join(QLatin1Char('-'));
}

// Turns the dialog's state into a search request. On failure it returns false with the reason in
// why and leaves choices and given untouched; mode may already be written by then. The steps run
// from the rows to the member count, the parameters and the general check, so the user sees the
// first problem only.
bool RAIDBuildDialog::CollectChoices(RaidSearchChoices* choices, RaidCandidate* given, int* mode, QString* why) const
{
    RaidSearchChoices c;
    c.level = m_level;
    // An unreadable text converts to 0, which the clamp raises to 1, so the delay is always within
    // 1 to 32.
    c.parityDelay = uint8_t(qBound(1, SelectParityRepComboxBox->currentText().toInt(), 32));
    int missing = 0;
    for (int i = 0; i < DiskOrderDiskTreeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = DiskOrderDiskTreeWidget->topLevelItem(i);
        RaidMember m{};
        if (row->text(0) == tr("Missing or Corrupt")) {
            // The two missing disks of RAID 6 need distinct markers: the first in list order gets
            // kRaidMissingDrive, the next kRaidSecondMissingDrive. Their sector count stays 0 from
            // the initialisation of m.
            m.drive = missing++ == 0 ? kRaidMissingDrive : kRaidSecondMissingDrive;
        } else {
            bool ok = false;
            // Undoes the name made in FillSourceDiskList: "Disk 3" becomes 3. A text that leaves
            // no number stops the collection, rather than letting it pass as disk 0.
            const int disk = QString(row->text(0)).remove(tr("Disk")).trimmed().toInt(&ok);
            if (!ok || disk < 0) {
                *why = tr("The disk of row %1 cannot be read.").arg(i + 1);
                return false;
            }
            m.drive = uint32_t(disk);
            m.sectorCount = row->text(3).toULongLong();
        }
        uint64_t start = 0;
        // A blank start sector counts as 0; a text that is there but is not a number is refused,
        // with the row counted from 1 for the user.
        if (!row->text(4).trimmed().isEmpty() && !ParseSector(row->text(4), &start)) {
            *why = tr("The RAID start sector of row %1 is not a sector number.").arg(i + 1);
            return false;
        }
        m.startSector = start;
        c.members.push_back(m);
    }
    if (int(c.members.size()) < MinimumMembers(m_level)) {
        *why =
            m_level == 0 ? tr("Select at least 2 disks to Build RAID.")
            : m_level == 5
                ? tr("Select at least 3 disks to Build RAID.\nAdd 'Missing or Corrupt' Disk to replace a failed disk.")
                : tr("Select at least 4 disks to Build RAID.\nAdd 'Missing or Corrupt' Disk to replace a failed disk.");
        return false;
    }
    // Returns the indexes of the ticked rows in ascending order, so front() is the topmost ticked
    // entry.
    auto checked = [](const QTreeWidget* t) {
        std::vector<int> rows;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            if (t->topLevelItem(i)->checkState(0) == Qt::Checked)
                rows.push_back(i);
        return rows;
    };
    auto blockOf = [this](int row) {
        return QString(StripBlockSizeTreeWidget->topLevelItem(row)->text(0)).remove(tr("KB")).trimmed().toUInt();
    };
    const std::vector<int> blocks = checked(StripBlockSizeTreeWidget);
    const std::vector<int> orders = checked(ParityOrderTreeWidget);
    const std::vector<int> starts = checked(SectorTreeWidget);
    // Manual mode passes every ticked entry on as a candidate and insists on at least one in each
    // list that applies. RAID 0 has no parity, so an empty order list is accepted there.
    if (m_manual) {
        if (blocks.empty()) {
            *why = tr("Select at least one block size.");
            return false;
        }
        if (m_level != 0 && orders.empty()) {
            *why = tr("Select at least one parity order.");
            return false;
        }
        if (starts.empty()) {
            *why = tr("Select at least one sector size.");
            return false;
        }
        for (int b : blocks)
            c.blockSizesKb.push_back(blockOf(b));
        for (int o : orders)
            c.parityOrders.push_back(uint32_t(o + 1));
        // Set in manual mode only: the ticked start sectors are then candidates for the search,
        // next to the start sector typed for each member.
        c.searchStartSectors = true;
        for (int s : starts) {
            uint64_t v = 0;
            if (ParseSector(SectorTreeWidget->topLevelItem(s)->text(0), &v))
                c.startSectors.push_back(v);
        }
        *mode = 2;
    } else {
        // Automatic mode needs no ticks: it takes the topmost ticked entry, or row 0 if there is
        // none. With no parity order ticked the value is 1, the number of the first row.
        c.blockSizesKb = {blockOf(blocks.empty() ? 0 : blocks.front())};
        c.parityOrders = {uint32_t(orders.empty() ? 1 : orders.front() + 1)};
        *mode = 0;
    }
    // An empty answer means the choices are accepted; any other text is shown to the user as it
    // stands.
    const QString refused = CheckRaidSearchChoices(c);
    if (!refused.isEmpty()) {
        *why = refused;
        return false;
    }
    // The candidate is a single concrete layout: the member order as listed, with the first block
    // size and the first parity order. Both branches above have put at least one block size in,
    // and a parity order for levels other than 0, so front() has an element. RAID 0 gets parity
    // order 0.
    RaidCandidate k;
    for (const RaidMember& m : c.members)
        k.order.push_back(m.drive);
    k.blockKb = c.blockSizesKb.front();
    k.parityOrder = m_level == 0 ? 0 : c.parityOrders.front();
    *choices = c;
    *given = k;
    return true;
}

// Validates the input, publishes it in the shared state and replaces this dialog with the run
// dialog. If the choices are refused, the dialog stays open and the shared state is not touched.
void RAIDBuildDialog::OnBuildRaid()
{
    BuildRaidButton->setChecked(false);
    RaidSearchChoices c;
    RaidCandidate k;
    int mode = 0;
    QString why;
    if (!CollectChoices(&c, &k, &mode, &why)) {
        ShowSmallMessage(kMessageIconInformation, tr("Build RAID"), why, 1, RaidMainRect(), this);
        return;
    }
    // The state is filled before the run dialog is created and started, so the request is complete
    // by then. The partitions and the listed flag of an earlier run are cleared, so they do not
    // show up as results of this one.
    RaidUiState& state = RaidUi();
    state.choices = c;
    state.given = k;
    state.orderText = OrderText();
    state.parityText = m_level == 0 ? QString() : RaidParityOrderName(k.parityOrder);
    state.partitions.clear();
    state.driveListed = false;
    m_process = new RAIDProcessDialog(m_nPageId, mode);
    // The run dialog is created without a parent here, so no other object frees it; the attribute
    // makes it delete itself when it closes.
    m_process->setAttribute(Qt::WA_DeleteOnClose);
    hide();
    CenterWidgetInRect(m_process, RaidMainRect());
    m_process->show();
    m_process->StartProcess();
    // A dialog that deletes itself on close goes now; the run dialog lives on alone.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

void RAIDBuildDialog::OnClose()
{
    reject();
}

// Rebuilds the preview from nothing on each call. The slots that change the level, the disks,
// their order or the delay call it when they are done.
void RAIDBuildDialog::UpdateParityOrderMap()
{
    MapTableWidget->horizontalHeader()->hide();
    MapTableWidget->verticalHeader()->hide();
    MapTableWidget->clearSelection();
    MapTableWidget->clear();
    // clear() empties the cells but keeps the table's size, so rows and columns are removed
    // separately.
    MapTableWidget->setRowCount(0);
    MapTableWidget->setColumnCount(0);
    const int n = DiskOrderDiskTreeWidget->topLevelItemCount();
    // With too few members there is no layout to draw, and the table stays empty with its headers
    // hidden. This also ensures that FillMap, which divides by the member count, gets at least 2.
    if (n < MinimumMembers(m_level))
        return;
    RaidExtent block{};
    block.level = uint8_t(m_level);
    block.parityDelay = uint8_t(qBound(1, SelectParityRepComboxBox->currentText().toInt(), 32));
    block.memberCount = n;
    int missing = 0;
    for (int i = 0; i < n; ++i) {
        const QString name = DiskOrderDiskTreeWidget->topLevelItem(i)->text(0);
        // Uses the same mapping from name to drive as CollectChoices, but without error reporting:
        // a name that holds no number becomes drive 0 in the preview.
        block.members[i].drive = name == tr("Missing or Corrupt")
                                     ? (missing++ == 0 ? kRaidMissingDrive : kRaidSecondMissingDrive)
                                     : QString(name).remove(tr("Disk")).trimmed().toUInt();
    }
    // The map can show one order only, so it takes the topmost ticked one, or order 1 when none is
    // ticked.
    int order = 1;
    for (int i = 0; i < ParityOrderTreeWidget->topLevelItemCount(); ++i)
        if (ParityOrderTreeWidget->topLevelItem(i)->checkState(0) == Qt::Checked) {
            order = i + 1;
            break;
        }
    // In manual mode several parity orders may be ticked for the search, so the parity place is
    // not settled and is drawn as a question mark. RAID 0 has no parity and gets the real map in
    // both modes.
    const bool placeholder = m_manual && m_level != 0;
    FillMap(MakeParityRotationMap(block, uint32_t(order)), placeholder);
}

// Draws the table with one column for each member and one row for each stripe. The member count
// must not be 0. With placeholder set, the contents of map are not used.
void RAIDBuildDialog::FillMap(const std::vector<LayoutRow>& map, bool placeholder)
{
    const int n = DiskOrderDiskTreeWidget->topLevelItemCount();
    const int delay = qBound(1, SelectParityRepComboxBox->currentText().toInt(), 32);
    // The map is a flat list with n cells to a row, so 12 cells for 3 members make 4 rows. The
    // placeholder instead shows n rows for each step of delay: 3 members and delay 2 give 6 rows.
    const int rows = placeholder ? delay * n : int(map.size()) / n;
    MapTableWidget->setColumnCount(n);
    MapTableWidget->setRowCount(rows);
    MapTableWidget->horizontalHeader()->show();
    MapTableWidget->verticalHeader()->show();
    QStringList heads;
    for (int c = 0; c < n; ++c) {
        const QString name = DiskOrderDiskTreeWidget->topLevelItem(c)->text(0);
        heads << (name == tr("Missing or Corrupt") ? tr("Missing") : name);
    }
    MapTableWidget->setHorizontalHeaderLabels(heads);
    int counter = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < n; ++c) {
            QString text;
            if (placeholder) {
                // The question mark moves one column to the right with each row, and the other
                // cells are numbered on. Three members give "? 1 2", "3 ? 4" and "5 6 ?".
                text = c == r % n ? QStringLiteral("?") : QString::number(++counter);
            } else {
                // The n cells of row r start at index r * n and need not be in column order, so
                // the cell whose member is this column is searched for. If none matches, the table
                // cell stays empty.
                for (int k = 0; k < n; ++k) {
                    const LayoutRow& cell = map[size_t(r * n + k)];
                    if (int(cell.member) == c) {
                        text = cell.label;
                        break;
                    }
                }
            }
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignCenter);
            item->setFont(Roboto(9));
            // Only the label "P" gets the parity colours and "?" the red text; other labels keep
            // the table's own colours.
            if (text == QLatin1String("P")) {
                item->setForeground(QColor(255, 0, 0));
                item->setBackground(QColor(100, 200, 100));
            } else if (text == QLatin1String("?")) {
                item->setForeground(QColor(255, 0, 0));
            }
            // The table takes ownership of the item.
            MapTableWidget->setItem(r, c, item);
        }
    }
    // Shares the table's width evenly, with a scaled 50 pixels as the least. A width of 339 and 3
    // members give (339 - 39) / 3 = 100 pixels for each column, if that is above the minimum. With
    // many members the minimum wins and the table scrolls.
    const int w = std::max(Px(50), int(std::ceil(double(MapTableWidget->width() - 39) / n)));
    // The same for the height, with max(1, rows) keeping the divisor above 0 when the map is
    // empty.
    const int h = std::max(Px(25), int(std::ceil(double(MapTableWidget->height() - 38) / std::max(1, rows))));
    for (int c = 0; c < n; ++c)
        MapTableWidget->setColumnWidth(c, w);
    for (int r = 0; r < rows; ++r)
        MapTableWidget->setRowHeight(r, h);
}

QString RAIDBuildDialog::ThemeFolder()
{
    return raidlook::ThemeFolder();
}

// Applies the style sheets that depend on gApp.nThemeCode and the theme folder. Theme 1 is handled
// as the light one, with black text; codes 2 and 3 have their own edge colours, and most of the
// choices below give any other code the same edge colour as theme 1.
void RAIDBuildDialog::ApplyTheme()
{
    using raidlook::SkinSheet;
    const QString raid = QStringLiteral("Raid");
    const struct {
        QPushButton* button;
        const char* normal;
        const char* hover;
    } pictures[] = {{AddButton, "img_Add.png", "img_AddHover.png"},
                    {RemoveButton, "img_Remove.png", "img_RemoveHover.png"},
                    {UpButton, "img_Up.png", "img_UpHover.png"},
                    {DownButton, "img_Down.png", "img_DownHover.png"}};
    for (const auto& p : pictures)
        p.button->setStyleSheet(SkinSheet(raid, QLatin1String(p.normal), QLatin1String(p.hover), QString()));
    const QString folder = ThemeFolder();
    // The expand and level buttons are drawn entirely from theme pictures, so without a folder
    // they get no sheet; the colours further down are set regardless.
    if (!folder.isEmpty()) {
        const QString base = QStringLiteral(":/images/Raid/%1/").arg(folder);
        // One arg() call fills every %1, so the five states share the folder. The checked state
        // shows the "less" pictures, which is why ToggleSection and CloseSections must keep the
        // checked state in step with the section.
        const QString expand =
            QStringLiteral(
                "QPushButton{background-color: transparent; border: 0px;border-image: url(%1img_ShowMore.png);}"
                "QPushButton:hover{border-image: url(%1img_ShowMoreHover.png);}"
                "QPushButton:pressed{border-image: url(%1img_ShowMorePressed.png);}"
                "QPushButton:checked{border-image: url(%1img_ShowLess.png);}"
                "QPushButton:checked:hover{border-image: url(%1img_ShowLessHover.png);}")
                .arg(base);
        for (QPushButton* b : m_expand)
            b->setStyleSheet(expand);
        const bool light = gApp.nThemeCode == 1;
        const struct {
            QPushButton* button;
            int level;
        } levels[] = {{RAIDZeroButton, 0}, {RAIDFiveButton, 5}, {RAIDSixButton, 6}};
        for (const auto& l : levels) {
            const QString text = light          ? QStringLiteral("#000000")
                                 : l.level == 0 ? QStringLiteral("#FBEAEA")
                                                : QStringLiteral("#FFFFFF");
            // The level number is part of the picture name: level 5 gives img_RAID5Unselected.png
            // and img_RAID5Selected.png. Only the light theme adds a text colour for the checked
            // state, since its normal text is black; the others are light in both states.
            l.button->setStyleSheet(
                QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 1px;color:%1;"
                               "border-image: url(:/images/RAID/%2/img_RAID%3Unselected.png);}"
                               "QPushButton:checked{border-image: url(:/images/RAID/%2/img_RAID%3Selected.png);%4}")
                    .arg(text, folder, QString::number(l.level), light ? QStringLiteral("color:#FFFFFF;") : QString()));
        }
    }
    BuildRaidButton->setStyleSheet(raidlook::ActiveButtonSheet());
    AddSectorButton->setStyleSheet(raidlook::BackPageButtonSheet());
    m_pBackgroundFrame->setStyleSheet(DialogTheme::BackgroundSheet(m_nPageId));
    m_pTitleLabel->setStyleSheet(DialogTheme::BackgroundSheet(m_nPageId));
    for (QTreeWidget* t : {SourceDiskTreeWidget, DiskOrderDiskTreeWidget, SectorTreeWidget, StripBlockSizeTreeWidget,
                           ParityOrderTreeWidget})
        raidlook::ApplyListPalette(t);
    const char* edge = gApp.nThemeCode == 3 ? "#3A83B9" : gApp.nThemeCode == 2 ? "#505050" : "#D1D7E1";
    const char* mapText = gApp.nThemeCode == 1 ? "#000000" : "#555555";
    const char* mapSelected = gApp.nThemeCode == 3 ? "#DFCACD" : gApp.nThemeCode == 2 ? "#E5E5E5" : "#D8D8D8";
    MapTableWidget->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color: rgb(223,223,223); border: 1px solid #74748D; "
                       "height: 26px; color: #000000;}"
                       "QTableWidget{gridline-color: #E7E7E7; background-color: #F7F7F7; border: 1px solid %1; "
                       "color: %2;}QTableWidget::item:selected{background-color: %3; color: %2;}")
            .arg(QLatin1String(edge), QLatin1String(mapText), QLatin1String(mapSelected)));
    // The id selector keeps the border on the section frame itself. A plain QFrame rule would also
    // match the trees and labels inside it, because those classes derive from QFrame.
    for (QFrame* s : m_sections)
        s->setStyleSheet(QStringLiteral("QFrame#%1{border: 1px solid %2; border-radius: 8px;}"
                                        "QLabel {border-width: 0px;border-radius: 0px;}")
                             .arg(s->objectName(), QLatin1String(edge)));
    const char* comboEdge = gApp.nThemeCode == 3 ? "#9AB1BC" : gApp.nThemeCode == 2 ? "#6E6E6E" : "#444444";
    const char* comboText = gApp.nThemeCode == 1 ? "#000000" : "#FFFFFF";
    for (QComboBox* box : {SelectParityRepComboxBox, Raid6ComboBox})
        box->setStyleSheet(QStringLiteral("QComboBox{border: 1px solid %1; border-radius: 4px; color: %2; "
                                          "background-color: transparent; padding-left: 4px;}"
                                          "QComboBox QAbstractItemView{background-color: #FFFFFF; color: #000000; "
                                          "selection-background-color: rgb(1,169,255);}")
                               .arg(QLatin1String(comboEdge), QLatin1String(comboText)));
    SectorLineEdit->setStyleSheet(QStringLiteral("QLineEdit{background-color: transparent; border: 1px solid %1; "
                                                 "border-radius: 4px; color: %2;}")
                                      .arg(QLatin1String(gApp.nThemeCode == 3   ? "#919191"
                                                         : gApp.nThemeCode == 2 ? "#6E6E6E"
                                                                                : "#444444"),
                                           QLatin1String(comboText)));
    const QString radioText = gApp.nThemeCode == 1 ? QStringLiteral("#000000") : QStringLiteral("#FFFFFF");
    const QString radioFolder = folder.isEmpty() ? QString() : QStringLiteral(":/images/Res/%1/").arg(folder);
    // Chained arg() calls replace the lowest remaining marker in turn: colour, spacing, indicator
    // size, picture folder. The calls must stay in this order; %3 and %4 stand twice in the text
    // and are filled in both places.
    for (QRadioButton* r : {DefaultRadioButton, ManuallyRadioButton})
        r->setStyleSheet(QStringLiteral("QRadioButton{color:%1; spacing:%2px;}"
                                        "QRadioButton::indicator{width:%3px; height:%3px;}"
                                        "QRadioButton::indicator:checked{image: url(%4img_RadioButtonOn.png);}"
                                        "QRadioButton::indicator:unchecked{image: url(%4img_RadioButtonOff.png);}")
                             .arg(radioText)
                             .arg(Px(10))
                             .arg(Px(14))
                             .arg(radioFolder));
}

// A rule without a selector also reaches the child widgets, so the borders inside these frames
// come from the widgets' own sheets, such as those ApplyTheme sets for the map and the sections.
void RAIDBuildDialog::ApplyFrameStyles()
{
    for (QLabel* l : {Label1, Label2, Label3, m_pTitleLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);
    CentralFrame->setStyleSheet(QStringLiteral("border: 0px;"));
    BoundryFrame->setStyleSheet(QStringLiteral("border: 0px;"));
}

void RAIDBuildDialog::ApplyLabelPalette()
{
    // Theme 1 gets dark grey (80), theme 2 and above white (255), and a code below 1 black.
    const int grey = gApp.nThemeCode == 1 ? 80 : gApp.nThemeCode >= 2 ? 255 : 0;
    for (QLabel* l : {Label1, Label2, Label3, DefaultLabel, ManuallyLabel, AddSectorDesclabel, AddSectorDetailsLabel,
                      BlockSizeDescLabel, ParityOrderLabel})
        raidlook::SetTextColour(l, QColor(grey, grey, grey));
    for (QLabel* l : m_stripTitles)
        raidlook::SetTextColour(l, QColor(grey, grey, grey));
}

void RAIDBuildDialog::changeEvent(QEvent* event)
{
    // Label1 stands for the whole form: the test passes over a language change that arrives before
    // BuildForm has made the widgets.
    if (event->type() == QEvent::LanguageChange && Label1) {
        RetranslateUi();
        // Has to follow RetranslateUi, which sets this font one point larger; in the other order
        // the smaller size would be overwritten.
        BuildRaidButton->setFont(Roboto(gApp.bLangIT ? 8 : 9));
        for (QTreeWidget* t : {SourceDiskTreeWidget, DiskOrderDiskTreeWidget})
            t->setColumnWidth(3, Px(100));
        ApplyLanguageGeometry();
        // Disk names and block sizes contain translated words that are later compared or parsed
        // with the current translation, so these lists are built again in the new language. The
        // parameter choices return to their defaults and the dialog to automatic mode.
        FillSourceDiskList();
        InitDefaultParameters();
        OnDefaultRAIDWidget();
    }
    // Passed on in every case, so the base class still handles this and other change events.
    QDialog::changeEvent(event);
}

#include "moc_RAIDBuildDialog.cpp"
