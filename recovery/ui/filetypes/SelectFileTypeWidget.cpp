/*
 * Shows the known file types in one expandable table per group and carries ticks, size edits and
 * removals back to the records in gApp. The constructor builds the headers, then the tables, then
 * the rows, and each step relies on the one before. A row is tied to its record by the type id in
 * a hidden column, because record pointers do not outlive a reload of the list. Group codes pass
 * through GroupOfCode, whose answer depends on the product, before they index the group array. The
 * page height is a running sum that follows the tables as they open and close.
 */
#include "recovery/ui/filetypes/SelectFileTypeWidget.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/FileTypeEditor.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/filetypes/FileTypePageTables.h"
#include "recovery/ui/filetypes/FileTypeTableAccess.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/EditSizeWidget.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMultiMap>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace FileTypePageTables;

namespace {

// Handed to PageTheme in SetTableStyle, so that the tables' scroll bars take the look of this
// page.
constexpr int kPageId = 8;

// Asks gApp afresh at each call, as PhotoProduct does. Both can be false, and the page then has
// headers but no tables; code that indexes by group has to allow for that.
bool DataProduct()
{
    return gApp.nProductCode == kProductDataRecovery;
}

bool PhotoProduct()
{
    return gApp.nProductCode == kProductZudevOrorudod;
}

// A cell that can be selected but neither edited nor ticked. The name column builds its own items,
// since it alone carries a box.
QTableWidgetItem* PlainItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The kinds that end the names of the built-in types, the longest first;
// each is translated as a pattern around the rest of the name ("%1 Raw
// Image": "ARRI" for "ARRI Raw Image").
constexpr const char* kTypeKinds[] = {
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Raw Image"),    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Data File"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Image"),        QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Document"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Video"),        QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Audio"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Archive"),      QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Drawing"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Database"),     QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Message"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Multimedia"),   QT_TRANSLATE_NOOP("FileTypeKinds", "%1 File"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Movie"),        QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Module"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Worksheet"),    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Template"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Stream"),       QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Package"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Presentation"), QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Spreadsheet"),
    QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Project"),      QT_TRANSLATE_NOOP("FileTypeKinds", "%1 Sequence"),
};

// The name a row shows: a built-in type's kind in the interface language
// ("Canon Raw Image (CR3)": its "Raw Image" translated, the bracketed
// qualifier kept); a name the user gave, as given.
QString ShownTypeName(const FileTypeRecord& rec)
{
    const QString name = FileTypeName(rec);
    if (rec.bBuiltIn == 0)
        return name;
    // A qualifier counts only when the name ends in a bracket. For "Canon Raw Image (CR3)" open is
    // 15, the head is "Canon Raw Image" and the tail " (CR3)". The later tests use open > 0, so a
    // name that begins with " (" is kept whole.
    const int open = name.endsWith(QLatin1Char(')')) ? name.indexOf(QStringLiteral(" (")) : -1;
    const QString head = open > 0 ? name.left(open) : name;
    const QString tail = open > 0 ? name.mid(open) : QString();
    // The first match wins, so "%1 Raw Image" has to stand before "%1 Image": the other way round
    // "Canon Raw Image" would be split into "Canon Raw" and "Image". A new kind that ends in an
    // existing one belongs above it.
    for (const char* kind : kTypeKinds) {
        const QString suffix = QString::fromLatin1(kind).mid(2); // " Raw Image"
        // The size test is strict: a name that is nothing but the suffix has no rest to put into
        // the pattern and stays untranslated. For "Canon Raw Image" the head has 15 characters and
        // the suffix 10, which leaves "Canon".
        if (head.size() > suffix.size() && head.endsWith(suffix))
            return QCoreApplication::translate("FileTypeKinds", kind).arg(head.left(head.size() - suffix.size()))
                   + tail;
    }
    return name;
}

// Reads the type id back from the text of the hidden column. A missing cell, an empty one or text
// that is no number gives -1, so callers have to test the result before using it as an id.
int IdOfRow(const QTableWidget* table, int row)
{
    const QTableWidgetItem* item = table->item(row, kIdColumn);
    if (!item || item->text().isEmpty())
        return -1;
    bool ok = false;
    const int id = item->text().toInt(&ok);
    return ok ? id : -1;
}

// Several records can carry one type id; the first in list order answers for them. The pointer is
// good only until the list is read anew, so look it up again after a store or a removal instead of
// keeping it. Null when no record has the id.
FileTypeRecord* FirstRecordOfId(int typeId)
{
    for (FileTypeRecord* rec = gApp.pFileTypeList; rec; rec = rec->pNext)
        if (rec->wTypeId == typeId)
            return rec;
    return nullptr;
}

} // namespace

// ---- RemoveWidget

RemoveWidget::RemoveWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
    m_pRemoveButton = new MyButton(this);
    m_pRemoveButton->setFlat(true);
    m_pRemoveButton->setFixedSize(kRemoveButton, kRemoveButton);
    m_pRemoveButton->setAccessibleName(tr("Remove file type"));
    const QString folder = DialogTheme::ImageFolder();
    // Without an image folder there is no picture to name in the sheet, so the button falls back
    // to the plain look.
    m_pRemoveButton->setStyleSheet(folder.isEmpty() ? QString() : QString::fromLatin1(kRemoveButtonSheet).arg(folder));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pRemoveButton, 0, 0);
    // OnRemoveClicked names two overloads, a slot without arguments and a signal with the group
    // code and type id. qOverload<>() picks the slot here; AppendRow connects the signal by its
    // argument types.
    connect(m_pRemoveButton, &QPushButton::clicked, this, qOverload<>(&RemoveWidget::OnRemoveClicked));
}

// The group code is the one stored in the record, not the index of a group on the page; the
// receiver translates it with GroupOfCode.
void RemoveWidget::SetGroupAndTypeId(char groupCode, ushort typeId)
{
    m_nGroupCode = groupCode;
    m_nTypeId = typeId;
}

// Turns the button's bare click into a signal that says which type is meant, so the page needs no
// search for the sender.
void RemoveWidget::OnRemoveClicked()
{
    emit OnRemoveClicked(m_nGroupCode, m_nTypeId);
}

// ---- SelectFileTypeWidget: construction

SelectFileTypeWidget::SelectFileTypeWidget(QWidget* parent) : QWidget(parent)
{
    // The order matters. BuildGroupLayout takes the table size from the scaled frame width and
    // m_nTableHeight, SetupTables needs the tables made there, and ResetGroups needs the columns
    // that SetupTables sets.
    BuildForm();
    m_nTableHeight = S(DataProduct() ? kTableHeightData : kTableHeightPhoto);
    ApplyScaledGeometry();
    BuildGroupLayout();
    SetupTables();
    ResetGroups();
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i) {
        const GroupWidgets& g = m_groups[size_t(groups[i])];
        // The filters go in after the first fill, and for the listed groups only, because the
        // other groups have no table to install one on.
        g.table->installEventFilter(this);
        g.button->installEventFilter(this);
        g.check->installEventFilter(this);
    }
    // The direct connection makes AppendSizeInHeader run inside the emit in ApplyClicked, while
    // the row number sent along still belongs to the edited type.
    connect(this, &SelectFileTypeWidget::EditHeaderListSize, this, &SelectFileTypeWidget::AppendSizeInHeader,
            Qt::DirectConnection);
}

// Gives the groups of the running product in the order they appear from top to bottom. When
// neither product matches, the count is 0 and the pointer is still valid, so loops over it simply
// do not run.
const int* SelectFileTypeWidget::ProductGroups(int* count) const
{
    if (DataProduct()) {
        *count = int(std::size(kDataProductGroups));
        return kDataProductGroups;
    }
    if (PhotoProduct()) {
        *count = int(std::size(kPhotoProductGroups));
        return kPhotoProductGroups;
    }
    *count = 0;
    return kPhotoProductGroups;
}

void SelectFileTypeWidget::BuildForm()
{
    setObjectName(QStringLiteral("SelectFileTypeWdgt"));
    // Headers are made for every group, whichever product runs, so the title, button and box
    // pointers can be used without a test. The table is made later for listed groups only; a null
    // table is what marks a group as not on the page.
    for (int i = 0; i < kGroupCount; ++i) {
        GroupWidgets& g = m_groups[size_t(i)];
        const GroupRow& row = kGroups[i];
        g.frame = new QFrame(this);
        g.frame->setObjectName(QLatin1String(row.frame));
        g.frame->setFrameShape(QFrame::NoFrame);
        g.frame->setFrameShadow(QFrame::Plain);
        // Picture and title both cover the whole header. Sibling widgets stack in the order they
        // are created, so the button and the box, made after the labels, lie on top and receive
        // the clicks.
        g.picture = new QLabel(g.frame);
        g.picture->setObjectName(QLatin1String(row.picture));
        g.title = new QLabel(g.frame);
        g.title->setObjectName(QLatin1String(row.title));
        for (QLabel* label : {g.picture, g.title}) {
            label->setAutoFillBackground(false);
            label->setFrameShape(QFrame::NoFrame);
            label->setScaledContents(false);
        }
        g.button = new QPushButton(g.frame);
        g.button->setObjectName(QLatin1String(row.button));
        g.button->setCheckable(true);
        QFont normal = g.button->font();
        normal.setWeight(QFont::Normal);
        g.button->setFont(normal);
        g.check = new QCheckBox(g.frame);
        g.check->setObjectName(QLatin1String(row.check));
        g.check->setAutoFillBackground(false);
        g.check->setTristate(false);
    }
    m_pInformationFrame = new QFrame(this);
    m_pInformationFrame->setObjectName(QStringLiteral("InformationFrame"));
    m_pInformationFrame->setFrameShape(QFrame::NoFrame);
    m_pInformationFrame->setFrameShadow(QFrame::Plain);
    m_pInformationLabel = new QLabel(m_pInformationFrame);
    m_pInformationLabel->setObjectName(QStringLiteral("InformationLabel"));
    m_pInformationLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pInformationLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    m_pInformationLabel->setTextFormat(Qt::RichText);
    m_pInformationLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pInformationLabel->setWordWrap(true);
    m_pInformationLabel->setText(QCoreApplication::translate(
        "SelectFileTypeWdgt", "<html><head/><body><p>For better recovery results, select the required file types "
                              "only. You may edit the size, if needed.</p></body></html>"));
}

// Also run on a language change, so it has to be repeatable: it sets sizes and places and creates
// nothing. The frames need their fixed size before BuildGroupLayout and CollapsedHeight read it.
void SelectFileTypeWidget::ApplyScaledGeometry()
{
    setMinimumSize(S(kPageWidth), S(kPageHeight));
    for (int i = 0; i < kGroupCount; ++i) {
        GroupWidgets& g = m_groups[size_t(i)];
        g.frame->move(0, S(kGroups[i].y));
        g.frame->setFixedSize(S(kHeaderWidth), S(kHeaderHeight));
        g.check->setGeometry(S(kCheckX), S(kCheckY), S(kCheckSide), S(kCheckSide));
        g.check->setFixedSize(S(kCheckSide), S(kCheckSide));
        g.button->setGeometry(S(kExpandX), S(kExpandY), S(kExpandSide), S(kExpandSide));
        g.button->setFixedSize(S(kExpandSide), S(kExpandSide));
        for (QLabel* label : {g.picture, g.title}) {
            label->setGeometry(0, 0, S(kHeaderWidth), S(kHeaderHeight));
            label->setFixedSize(S(kHeaderWidth), S(kHeaderHeight));
        }
    }
    m_pInformationFrame->move(0, S(kInfoY));
    m_pInformationFrame->setFixedSize(S(kHeaderWidth), S(kInfoHeight));
    m_pInformationLabel->setGeometry(0, 0, S(kHeaderWidth), S(kInfoLabelHeight));
    m_pInformationLabel->setFixedSize(S(kHeaderWidth), S(kInfoHeight));
    m_pInformationLabel->move(0, 0);
}

// The first call comes from BuildGroupLayout before any table exists, hence the test on the table;
// that method names the new tables itself. Later calls, after a language change, rename them here.
void SelectFileTypeWidget::SetGroupTitles()
{
    SetGroupTitleTexts();
    // What assistive technology reads for the header's controls and the table.
    for (GroupWidgets& g : m_groups) {
        const QString title = g.title->text().trimmed();
        g.button->setAccessibleName(tr("Show or hide %1").arg(title));
        g.check->setAccessibleName(tr("Select all %1").arg(title));
        if (g.table)
            g.table->setAccessibleName(title);
    }
}

// The title label starts at the left edge of the header, so the leading blanks are what moves its
// text to the right. SetGroupTitles trims them again for the spoken names. Groups the product does
// not list keep an empty title.
void SelectFileTypeWidget::SetGroupTitleTexts()
{
    const QString blanks(kTitleBlanks, QLatin1Char(' '));
    if (PhotoProduct()) {
        m_groups[Photo].title->setText(blanks + tr("Photo formats"));
        m_groups[Audio].title->setText(blanks + tr("Audio formats"));
        m_groups[Video].title->setText(blanks + tr("Video formats"));
    } else if (DataProduct()) {
        m_groups[Photo].title->setText(blanks + tr("Photo, Audio & Video formats"));
        m_groups[Document].title->setText(blanks + tr("Document formats"));
        m_groups[Application].title->setText(blanks + tr("Application formats"));
        m_groups[Text].title->setText(blanks + tr("Text & other formats"));
        m_groups[Archive].title->setText(blanks + tr("Archive formats"));
    }
}

void SelectFileTypeWidget::BuildGroupLayout()
{
    // Palette, header style and titles touch labels only and can come first. The button, table and
    // box styles are set at the end of the method, since SetTableStyle goes through the tables
    // without a null test.
    SetTextPalette();
    SetGroupHeaderStyle();
    int count = 0;
    const int* groups = ProductGroups(&count);
    SetGroupTitles();
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    auto* infoBox = new QVBoxLayout;
    infoBox->setContentsMargins(0, 0, 0, 0);
    infoBox->addWidget(m_pInformationFrame);
    grid->addLayout(infoBox, 0, 0);
    QSet<int> shown;
    for (int i = 0; i < count; ++i) {
        GroupWidgets& g = m_groups[size_t(groups[i])];
        shown.insert(groups[i]);
        g.title->setAttribute(Qt::WA_TranslucentBackground);
        // The effect fades the picture alone; that is why the title is a separate label above it
        // and not part of the same one. The label takes ownership of the effect.
        auto* effect = new QGraphicsOpacityEffect(g.picture);
        effect->setOpacity(0.1);
        g.picture->setGraphicsEffect(effect);
        g.title->setFont(QFont(QStringLiteral("Roboto"), 10));
        // Made without a parent; setLayout(grid) below gives the tables to the page. From here on
        // a non-null table means that the group is listed.
        g.table = new QTableWidget;
        g.table->setAccessibleName(g.title->text().trimmed());
        ExposeFileTypeTable(g.table);
        g.table->setObjectName(
            QString::fromLatin1(kGroups[groups[i]].frame).replace(QLatin1String("Frame"), QLatin1String("Table")));
        g.table->setFixedSize(g.frame->width(), m_nTableHeight);
        auto* box = new QVBoxLayout;
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        box->addWidget(g.frame);
        box->addWidget(g.table);
        g.table->hide();
        // Row 0 of the grid holds the information text, so group i sits in row i + 1.
        grid->addLayout(box, i + 1, 0);
        g.frame->setAttribute(Qt::WA_TranslucentBackground);
        g.button->setChecked(false);
    }
    for (int i = 0; i < kGroupCount; ++i)
        if (!shown.contains(i))
            m_groups[size_t(i)].frame->hide();
    // The empty row behind the last group takes up spare height, so the headers stay together at
    // the top when the page is higher than they need.
    grid->setRowStretch(count + 1, 1);
    m_pInformationLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pInformationFrame->setAttribute(Qt::WA_TranslucentBackground);
    setLayout(grid);
    ResizeToGroups(false);
    // The expand buttons.
    if (count > 0) {
        // Buttons of groups that are not listed are connected as well. Their frames are hidden,
        // and ExpandClicked returns at once for a group without a table.
        connect(m_groups[Photo].button, &QPushButton::clicked, this, &SelectFileTypeWidget::OnPhotoButtonClicked);
        connect(m_groups[Audio].button, &QPushButton::clicked, this, &SelectFileTypeWidget::OnAudioButtonClicked);
        connect(m_groups[Video].button, &QPushButton::clicked, this, &SelectFileTypeWidget::OnVideoButtonClicked);
        connect(m_groups[Document].button, &QPushButton::clicked, this, &SelectFileTypeWidget::OnDocumentButtonClicked);
        connect(m_groups[Archive].button, &QPushButton::clicked, this, &SelectFileTypeWidget::OnArchiveButtonClicked);
        connect(m_groups[Application].button, &QPushButton::clicked, this,
                &SelectFileTypeWidget::OnApplicationButtonClicked);
        connect(m_groups[Text].button, &QPushButton::clicked, this, &SelectFileTypeWidget::OnTextButtonClicked);
    }
    SetGroupButtonStyle();
    SetTableStyle();
    SetGroupCheckBoxStyle();
}

void SelectFileTypeWidget::SetupTables()
{
    using Slot = void (SelectFileTypeWidget::*)(int, int);
    using ItemSlot = void (SelectFileTypeWidget::*)(QTableWidgetItem*);
    using CheckSlot = void (SelectFileTypeWidget::*)(bool);
    // The three slot tables are indexed by group number, so their entries must stay in the order
    // of the group enum: Photo, Audio, Video, Document, Archive, Application, Text. A swapped pair
    // would make one group's clicks act on another.
    static constexpr Slot kCellSlots[kGroupCount] = {
        &SelectFileTypeWidget::PhotoUpdateHeaderList,   &SelectFileTypeWidget::AudioUpdateHeaderList,
        &SelectFileTypeWidget::VideoUpdateHeaderList,   &SelectFileTypeWidget::DocumentUpdateHeaderList,
        &SelectFileTypeWidget::ArchiveUpdateHeaderList, &SelectFileTypeWidget::ApplicationUpdateHeaderList,
        &SelectFileTypeWidget::TextUpdateHeaderList,
    };
    static constexpr ItemSlot kItemSlots[kGroupCount] = {
        &SelectFileTypeWidget::OnPhotoItemSelectionChanged,   &SelectFileTypeWidget::OnAudioItemSelectionChanged,
        &SelectFileTypeWidget::OnVideoItemSelectionChanged,   &SelectFileTypeWidget::OnDocumentItemSelectionChanged,
        &SelectFileTypeWidget::OnArchiveItemSelectionChanged, &SelectFileTypeWidget::OnApplicationItemSelectionChanged,
        &SelectFileTypeWidget::OnTextItemSelectionChanged,
    };
    static constexpr CheckSlot kCheckSlots[kGroupCount] = {
        &SelectFileTypeWidget::OnPhotoChecked,   &SelectFileTypeWidget::OnAudioChecked,
        &SelectFileTypeWidget::OnVideoChecked,   &SelectFileTypeWidget::OnDocumentChecked,
        &SelectFileTypeWidget::OnArchiveChecked, &SelectFileTypeWidget::OnApplicationChecked,
        &SelectFileTypeWidget::OnTextChecked,
    };
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i) {
        const int group = groups[i];
        QTableWidget* table = m_groups[size_t(group)].table;
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Has to be done before the first FillTable: with no columns the cells and header labels
        // it sets would be dropped, and the header item it then asks for would be null.
        table->setColumnCount(kColumnCount);
        for (int c = 0; c < kColumnCount; ++c)
            if (c != kIdColumn)
                table->setColumnWidth(c, S(kColumnWidths[c]));
        table->setColumnHidden(kIdColumn, true);
        table->setFont(QFont(QStringLiteral("Roboto"), kTableFontPoint));
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        table->horizontalHeader()->hide();
        // The columns fill the table's width; an open size editor takes
        // what the name gives up.
        table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        table->horizontalHeader()->setMinimumSectionSize(1); // the 30-pixel cells
        connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, &SelectFileTypeWidget::OnSliderMoved);
        connect(table->verticalScrollBar(), &QScrollBar::sliderPressed, this, &SelectFileTypeWidget::OnRaiseWidget);
        QCheckBox* check = m_groups[size_t(group)].check;
        // Connected to clicked, which only the user's action raises. The setCheckState calls in
        // this class therefore do not come back as a request to tick the whole group.
        connect(check, &QCheckBox::clicked, this, kCheckSlots[group]);
        // A starting value only; ResetGroups replaces it at the end of the constructor with the
        // state counted from the rows.
        check->setCheckState(Qt::Checked);
        connect(table, &QTableWidget::cellClicked, this, kCellSlots[group]);
        connect(table, &QTableWidget::cellPressed, this, &SelectFileTypeWidget::OnCellPressed);
        // Qt emits itemClicked before cellClicked for the same click. CellClicked depends on that,
        // as it works on the type id that RowSelected has stored.
        connect(table, &QTableWidget::itemClicked, this, kItemSlots[group]);
        connect(table, &QTableWidget::itemPressed, this, &SelectFileTypeWidget::OnItemPressed);
        // By the keyboard: Tab leaves the table (the arrow keys move inside
        // it), the current row is the selected one, as assistive technology
        // reads it, and Space on a row's box ticks its type as a click does.
        table->setTabKeyNavigation(false);
        // The focus test keeps a current row that moves while the user is elsewhere, for example
        // during a refill, from being selected and announced.
        connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, table,
                [table](const QModelIndex& now) {
                    if (now.isValid() && table->hasFocus()) {
                        table->selectRow(now.row());
                        AnnounceCurrentRow(table);
                    }
                });
        connect(table, &QTableWidget::itemChanged, this,
                [this, group](QTableWidgetItem* item) { TickChanged(group, item); });
    }
}

// Brings a tick from the table into its record. itemChanged is also raised by changes made in
// code, so three things must hold: the name column changed, the table has the focus, and the
// record does not have that value yet. The last one ends the matter when GroupChecked ticks the
// rows, as it has written the records beforehand.
void SelectFileTypeWidget::TickChanged(int group, QTableWidgetItem* item)
{
    GroupWidgets& g = m_groups[size_t(group)];
    if (!g.table || !item || item->column() != kNameColumn || !g.table->hasFocus())
        return;
    FileTypeRecord* rec = FirstRecordOfId(IdOfRow(g.table, item->row()));
    // Maps a ticked box to 1, an empty one to 0 and a partial one to -1, which the next test turns
    // away.
    const int wanted = item->checkState() == Qt::Checked ? 1 : item->checkState() == Qt::Unchecked ? 0 : -1;
    if (!rec || wanted < 0 || rec->bSelected == wanted)
        return;
    rec->bSelected = uint8_t(wanted);
    UpdateGroupCheckBox(group);
    RebuildSelectedTypeList();
}

// ---- Groups and codes

int SelectFileTypeWidget::GroupOfCode(int groupCode)
{
    if (PhotoProduct()) {
        switch (groupCode) {
        case 6: return Photo;
        case 5: return Audio;
        case 3: return Video;
        default: return -1;
        }
    }
    if (DataProduct()) {
        switch (groupCode) {
        case 3:
        case 5:
        case 6: return Photo;
        case 2: return Document;
        case 7: return Archive;
        case 1: return Application;
        case 4:
        case 8: return Text;
        default: return -1;
        }
    }
    return -1;
}

// The table is tested first, so a group that is not on the page owns no code.
bool SelectFileTypeWidget::GroupHasCode(int group, int groupCode) const
{
    return m_groups[size_t(group)].table && GroupOfCode(groupCode) == group;
}

// The tests run in a fixed order: negative ids are not exact, low ids up to kLastExactSizeId are,
// ids from kFirstUnlistedBuiltInId on are not, and the listed ranges take out what lies between.
// Both ends of a range belong to it: with a range of 40 to 45, ids 40 and 45 are size limited and
// 46 is left to the other ranges.
bool SelectFileTypeWidget::IsExactSizeType(int typeId)
{
    if (typeId < 0)
        return false;
    if (typeId <= kLastExactSizeId)
        return true;
    if (typeId >= kFirstUnlistedBuiltInId)
        return false;
    for (const auto& range : kSizeLimitedRanges)
        if (typeId >= range[0] && typeId <= range[1])
            return false;
    return true;
}

// For an exact-size type the number in the record is not shown at all; the others show it in KB
// without a unit, since the column heading names it.
QString SelectFileTypeWidget::SizeText(uint16_t typeId, uint32_t maxSizeKB)
{
    return IsExactSizeType(typeId) ? tr("Exact Size") : QString::number(maxSizeKB);
}

QString SelectFileTypeWidget::TypeIconPath(uint16_t typeId)
{
    // The id indexes the name table directly, so this bound also guards the read; ids beyond the
    // table share the generic picture.
    if (typeId < kTypeIconCount)
        return QStringLiteral(":/images/Format/%1.png").arg(QLatin1String(kTypeIcons[typeId]));
    return QLatin1String(kGenericTypeIcon);
}

QIcon SelectFileTypeWidget::TypeIcon(uint16_t typeId)
{
    // Many rows share a picture, and each table is filled anew when its
    // group opens: each picture is read once for each size.
    static QHash<QString, QIcon> made;
    const int side = S(kTypeIconSide);
    const QString path = TypeIconPath(typeId);
    // The side is part of the key, so a changed scale makes a new icon and does not return the one
    // of the old size. Types that share a picture share the entry, because the key holds the path
    // and not the id.
    const QString key = path + QLatin1Char('@') + QString::number(side);
    const auto it = made.constFind(key);
    if (it != made.constEnd())
        return *it;
    QIcon icon;
    icon.addFile(path, QSize(side, side), QIcon::Normal, QIcon::Off);
    made.insert(key, icon);
    return icon;
}

// ---- Filling

void SelectFileTypeWidget::FillTable(int group)
{
    QTableWidget* table = m_groups[size_t(group)].table;
    if (!table)
        return;
    // One row per listed type: the first listed record of each type id of the
    // group, ordered by name (equal names in reverse list order).
    QMultiMap<QString, const FileTypeRecord*> byName;
    QSet<int> seen;
    for (const FileTypeRecord* rec = gApp.pFileTypeList; rec; rec = rec->pNext) {
        // Records without a first signature get no row. The id is marked as seen only after this
        // test, so a later record of the same type can still supply the row when an earlier one
        // was skipped.
        if (rec->dwFirstSignature == 0 || !GroupHasCode(group, rec->bGroup) || seen.contains(rec->wTypeId))
            continue;
        seen.insert(rec->wTypeId);
        byName.insert(ShownTypeName(*rec), rec);
    }
    table->setRowCount(0);
    // clear() removes the header items along with the cells but keeps the column count, which is
    // why the labels are set again below.
    table->clear();
    table->setIconSize(QSize(S(kRowIcon), S(kRowIcon)));
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        AppendRow(group, **it);
    table->setHorizontalHeaderLabels(
        {tr("File Type"), tr("Extension"), tr("Size(KB)"), tr("Id"), tr("Edit Size"), tr("Remove")});
    // The hidden column is named for assistive technology by what it holds.
    table->horizontalHeaderItem(kIdColumn)->setData(Qt::AccessibleTextRole, tr("Type number"));
}

void SelectFileTypeWidget::AppendRow(int group, const FileTypeRecord& rec)
{
    QTableWidget* table = m_groups[size_t(group)].table;
    const int row = table->rowCount();
    // The row has to exist before setItem, which ignores a cell outside the table.
    table->setRowCount(row + 1);
    auto* name = new QTableWidgetItem(ShownTypeName(rec));
    name->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    // A bSelected other than 0 or 1 sets no state, so the row shows no box. Such a row still
    // counts as not ticked in UpdateGroupCheckBox, and its group cannot reach the fully ticked
    // state.
    if (rec.bSelected == 1)
        name->setCheckState(Qt::Checked);
    else if (rec.bSelected == 0)
        name->setCheckState(Qt::Unchecked);
    const QIcon icon = TypeIcon(rec.wTypeId);
    if (!icon.isNull())
        name->setIcon(icon);
    table->setItem(row, kNameColumn, name);
    table->setItem(row, kExtensionColumn, PlainItem(FileTypeExtension(rec)));
    table->setItem(row, kSizeColumn, PlainItem(SizeText(rec.wTypeId, rec.dwMaxSizeKB)));
    table->setItem(row, kIdColumn, PlainItem(QString::number(rec.wTypeId)));
    const bool userType = rec.bBuiltIn == 0;
    // IsExactSizeType also answers false for ids from kFirstUnlistedBuiltInId on, hence the extra
    // bound: a built-in type up there gets no size editor, while a user type gets one whatever its
    // id.
    const bool sizeLimited = rec.wTypeId < kFirstUnlistedBuiltInId && !IsExactSizeType(rec.wTypeId);
    if (userType || sizeLimited) {
        auto* editor = new EditSizeWidget;
        // The second argument is the type id, not a row number. The slots find the row with
        // FindRow when the click arrives.
        editor->SetGroupAndRow(char(rec.bGroup), rec.wTypeId);
        editor->m_pEditButton->setToolTip(QStringLiteral("Click here for Edit file Size"));
        editor->m_pEditButton->installEventFilter(this);
        table->setCellWidget(row, kEditColumn, editor);
        editor->SetOpen(false);
        connect(editor, &EditSizeWidget::ButtonPressed, this, &SelectFileTypeWidget::OnRaiseWidget);
        connect(editor, &EditSizeWidget::OnItemClicked, this, &SelectFileTypeWidget::ItemClicked);
        connect(editor, qOverload<char, ushort>(&EditSizeWidget::OnCancelClicked), this,
                &SelectFileTypeWidget::CancelClicked);
        connect(editor, qOverload<char, ushort>(&EditSizeWidget::OnApplyClicked), this,
                &SelectFileTypeWidget::ApplyClicked);
    } else {
        table->setItem(row, kEditColumn, PlainItem(QString()));
    }
    if (userType) {
        auto* remove = new RemoveWidget;
        remove->SetGroupAndTypeId(char(rec.bGroup), rec.wTypeId);
        remove->m_pRemoveButton->setToolTip(tr("Click here for remove file type"));
        remove->m_pRemoveButton->installEventFilter(this);
        table->setCellWidget(row, kRemoveColumn, remove);
        connect(remove->m_pRemoveButton, &MyButton::MousePressed, this, &SelectFileTypeWidget::OnRaiseWidget);
        connect(remove, qOverload<char, ushort>(&RemoveWidget::OnRemoveClicked), this,
                &SelectFileTypeWidget::RemoveClicked);
    } else {
        table->setItem(row, kRemoveColumn, PlainItem(QString()));
    }
}

// Replaces the size cell after a stored edit; setItem deletes the item that was there. The size
// comes in KB, ready to show.
void SelectFileTypeWidget::AppendSizeInHeader(unsigned long fileSize, char groupId, int nRow)
{
    const int group = GroupOfCode(groupId);
    if (group < 0 || !m_groups[size_t(group)].table)
        return;
    QTableWidget* table = m_groups[size_t(group)].table;
    table->setItem(nRow, kSizeColumn, PlainItem(QString::number(fileSize)));
    table->clearSelection();
}

// Height of the page with every table closed: the information text plus one header for each listed
// group. It is the base from which m_nPageHeight is counted.
int SelectFileTypeWidget::CollapsedHeight() const
{
    int height = m_pInformationFrame->height();
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i)
        height += m_groups[size_t(groups[i])].frame->height();
    return height;
}

// Sets the page height outright, while ExpandClicked only adds and subtracts. Callers must bring
// the tables into the matching state, or later clicks will carry the difference along. All headers
// are equally wide, so Photo's frame can give the width.
void SelectFileTypeWidget::ResizeToGroups(bool withTable)
{
    m_nPageWidth = m_groups[Photo].frame->width();
    m_nPageHeight = CollapsedHeight() + (withTable ? m_nTableHeight : 0);
    resize(m_nPageWidth, m_nPageHeight);
}

// Refills all groups after a type was added, closes every table and opens the one the new type
// belongs to. With a code that has no group here, the rows are new but the tables stay as they
// were.
void SelectFileTypeWidget::ShowGroupOfNewType(unsigned char groupCode)
{
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i)
        FillTable(groups[i]);
    ResizeToGroups(false);
    const int target = GroupOfCode(groupCode);
    if (target < 0)
        return;
    // Everything is closed before the target opens. The page height was just set to the collapsed
    // value, and ExpandClicked toggles, so a table still open at this point would be closed by the
    // call and the sum would be off.
    for (int i = 0; i < count; ++i) {
        m_groups[size_t(groups[i])].button->setChecked(groups[i] == target);
        m_groups[size_t(groups[i])].table->hide();
    }
    if (target == Photo) {
        OnPhotoButtonClicked();
    } else {
        m_nPageHeight += m_nTableHeight;
        resize(m_nPageWidth, m_nPageHeight);
        m_groups[size_t(target)].button->setChecked(true);
        m_groups[size_t(target)].table->show();
    }
    UpdateGroupCheckBoxes();
    RebuildSelectedTypeList();
}

// Puts the page into its starting state: fresh rows, all tables hidden, then Photo opened through
// its button's slot. The ticks survive, as FillTable reads them from the records, but an open
// editor and the text in it are lost.
void SelectFileTypeWidget::ResetGroups()
{
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i)
        FillTable(groups[i]);
    ResizeToGroups(false);
    if (count == 0)
        return;
    for (int i = 0; i < count; ++i) {
        m_groups[size_t(groups[i])].button->setChecked(groups[i] == Photo);
        m_groups[size_t(groups[i])].table->hide();
    }
    OnPhotoButtonClicked();
    UpdateGroupCheckBoxes();
}

// ---- Selection

void SelectFileTypeWidget::RebuildSelectedTypeList()
{
    ::RebuildSelectedTypeList(gApp);
}

// Derives the header box from the rows: 2 of 3 ticked gives a partial tick, 3 of 3 a full one. The
// test for 0 comes first because in an empty table 0 also equals the number of rows, and the box
// must then be empty. Counting ends at the first row without a name item.
void SelectFileTypeWidget::UpdateGroupCheckBox(int group)
{
    const GroupWidgets& g = m_groups[size_t(group)];
    if (!g.table)
        return;
    int rows = 0, checked = 0;
    for (int r = 0; g.table->item(r, kNameColumn); ++r) {
        ++rows;
        if (g.table->item(r, kNameColumn)->checkState() == Qt::Checked)
            ++checked;
    }
    if (checked == 0)
        g.check->setCheckState(Qt::Unchecked);
    else if (checked == rows)
        g.check->setCheckState(Qt::Checked);
    else
        g.check->setCheckState(Qt::PartiallyChecked);
}

void SelectFileTypeWidget::UpdateGroupCheckBoxes()
{
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i)
        UpdateGroupCheckBox(groups[i]);
}

// Ticks or clears a whole group. The walk over the list also reaches records that have no row,
// such as repeated ids and those without a first signature.
void SelectFileTypeWidget::GroupChecked(int group, bool checked)
{
    GroupWidgets& g = m_groups[size_t(group)];
    if (!g.table)
        return;
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    // Set explicitly because Qt makes a box three-state once it has been partly ticked. A click on
    // it when empty then leads to the partial state, with checked reported as true; this line
    // turns that into a full tick.
    g.check->setCheckState(state);
    // Records first, rows second: each changed row raises itemChanged, and TickChanged then finds
    // the record already at the new value and returns. In the other order it would rebuild the
    // selected list once per row if the table has the focus.
    for (FileTypeRecord* rec = gApp.pFileTypeList; rec; rec = rec->pNext)
        if (GroupHasCode(group, rec->bGroup))
            rec->bSelected = checked ? 1 : 0;
    for (int r = 0; g.table->item(r, kNameColumn); ++r)
        g.table->item(r, kNameColumn)->setCheckState(state);
    RebuildSelectedTypeList();
}

// Remembers row and type id of the clicked item for CellClicked. The stored id is cleared first,
// so a row whose id cannot be read does not leave the id of the previous click behind.
void SelectFileTypeWidget::RowSelected(int group, QTableWidgetItem* item)
{
    GroupWidgets& g = m_groups[size_t(group)];
    if (!item || !g.table)
        return;
    g.m_nSelectedTypeId = 0;
    for (int r = 0; g.table->item(r, kNameColumn); ++r)
        g.table->item(r, kNameColumn)->setSelected(false);
    item->setSelected(true);
    const QList<QTableWidgetItem*> selected = g.table->selectedItems();
    if (selected.isEmpty())
        return;
    g.m_nSelectedRow = selected.first()->row();
    const int id = IdOfRow(g.table, g.m_nSelectedRow);
    if (id >= 0)
        g.m_nSelectedTypeId = id;
}

// Runs after the table has changed the box, so the item shows the new state and is copied to the
// record as it is. Unticking one of several ticked rows sets bSelected to 0 and turns the header
// box to partial. A click on the name beside the box writes the value the record already has.
void SelectFileTypeWidget::CellClicked(int group, int row, int column)
{
    GroupWidgets& g = m_groups[size_t(group)];
    if (!g.table)
        return;
    if (column != kNameColumn) {
        if (column == kEditColumn)
            RaiseOpenPopups();
        return;
    }
    QTableWidgetItem* item = g.table->item(row, kNameColumn);
    if (FileTypeRecord* rec = FirstRecordOfId(g.m_nSelectedTypeId); rec && item) {
        RaiseOpenPopups();
        if (item->checkState() == Qt::Checked)
            rec->bSelected = 1;
        else if (item->checkState() == Qt::Unchecked)
            rec->bSelected = 0;
    }
    UpdateGroupCheckBox(group);
    RebuildSelectedTypeList();
}

// ---- Expanding

void SelectFileTypeWidget::ExpandClicked(int group)
{
    // A row left out or empty reads as zeros, which is Photo, not as "close nothing". That does no
    // harm for groups without a table, since the method returns before it reads their row; a group
    // newly given a table needs its row filled in.
    static constexpr int kClosedBy32[kGroupCount][2] = {{Audio, Video}, {Photo, Video}, {Photo, Audio}};
    static constexpr int kClosedBy16[kGroupCount][4] = {
        {Document, Archive, Application, Text},
        {},
        {},
        {Photo, Archive, Application, Text},
        {Photo, Document, Application, Text},
        {Photo, Archive, Document, Text},
        {Photo, Archive, Document, Application},
    };
    GroupWidgets& g = m_groups[size_t(group)];
    if (!g.table)
        return;
    // isVisibleTo asks whether the table would show if the page did. Plain isVisible would be
    // false for every table while the page itself is hidden, as in the constructor, and the height
    // would be counted wrongly.
    if (g.table->isVisibleTo(this)) {
        m_nPageHeight -= m_nTableHeight;
        resize(m_nPageWidth, m_nPageHeight);
        g.button->setChecked(false);
        g.table->hide();
    } else {
        m_nPageHeight += m_nTableHeight;
        resize(m_nPageWidth, m_nPageHeight);
        g.button->setChecked(true);
        g.table->show();
    }
    const int* others = DataProduct() ? kClosedBy16[group] : kClosedBy32[group];
    const int otherCount = DataProduct() ? 4 : 2;
    for (int i = 0; i < otherCount; ++i) {
        GroupWidgets& o = m_groups[size_t(others[i])];
        if (o.table && o.table->isVisibleTo(this)) {
            m_nPageHeight -= m_nTableHeight;
            resize(m_nPageWidth, m_nPageHeight);
            o.button->setChecked(false);
            o.table->hide();
        }
    }
    if (group == Photo)
        CloseSizeEditors();
}

// ---- Size editors

int SelectFileTypeWidget::FindRow(int group, int typeId) const
{
    const QTableWidget* table = m_groups[size_t(group)].table;
    if (!table)
        return -1;
    for (int r = 0; table->item(r, kNameColumn); ++r)
        if (IdOfRow(table, r) == typeId)
            return r;
    return -1;
}

// Opens the size editor of one row. All others are closed first, because the column widths belong
// to the whole table and fit just one open editor at a time.
void SelectFileTypeWidget::ItemClicked(char groupId, ushort typeId)
{
    CloseSizeEditors();
    const int group = GroupOfCode(groupId);
    if (group < 0 || !m_groups[size_t(group)].table)
        return;
    QTableWidget* table = m_groups[size_t(group)].table;
    const int row = FindRow(group, typeId);
    if (row < 0)
        return;
    auto* editor = qobject_cast<EditSizeWidget*>(table->cellWidget(row, kEditColumn));
    if (!editor)
        return;
    const FileTypeRecord* rec = FirstRecordOfId(typeId);
    const uint32_t size = rec ? rec->dwMaxSizeKB : 0;
    // The field is filled from the record at each opening, so text left by a cancelled edit does
    // not come back. The value is in KB, which is why the unit box is put back to its first entry
    // along with it.
    editor->SizeField()->setText(QString::number(size));
    editor->UnitBox()->setCurrentIndex(0);
    // Runs at each opening, yet the filters do not pile up: installing the same filter again only
    // moves it to the front.
    for (QWidget* part : std::initializer_list<QWidget*>{editor->SizeField(), editor->UnitBox(), editor->ApplyButton(),
                                                         editor->CancelButton()})
        part->installEventFilter(this);
    editor->SetOpen(true);
    // The name gives up what the open editor needs; where a wide scroll bar
    // leaves less room than that, the name takes less, so that the remove
    // cell stays in view.
    const int others = S(kColumnWidths[kExtensionColumn]) + S(kColumnWidths[kSizeColumn]) + S(kOpenEditorWidth)
                       + S(kColumnWidths[kRemoveColumn]);
    // With example numbers: a table of 600, a scroll bar of 20 and other cells of 420 leave room
    // for 160. A wanted name width of 200 is then cut to 160, one of 120 is kept, and negative
    // room gives 0.
    const int room = table->width() - table->verticalScrollBar()->sizeHint().width() - others;
    table->setColumnWidth(kNameColumn, qMax(0, qMin(S(kOpenEditorNameWidth), room)));
    table->setColumnWidth(kEditColumn, S(kOpenEditorWidth));
    table->verticalScrollBar()->setValue(row);
    table->scrollToItem(table->item(row, kIdColumn), QAbstractItemView::EnsureVisible);
}

// Closes open editors in all listed tables and gives the two columns their normal widths back.
// Typed text is not stored. Rows without a readable id or with an exact size are passed over.
void SelectFileTypeWidget::CloseSizeEditors()
{
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i) {
        QTableWidget* table = m_groups[size_t(groups[i])].table;
        for (int r = 0; r < table->rowCount(); ++r) {
            const int id = IdOfRow(table, r);
            if (id < 0 || IsExactSizeType(id))
                continue;
            auto* editor = qobject_cast<EditSizeWidget*>(table->cellWidget(r, kEditColumn));
            if (!editor || !editor->IsOpen())
                continue;
            editor->SetOpen(false);
            table->setColumnWidth(kNameColumn, S(kColumnWidths[kNameColumn]));
            table->setColumnWidth(kEditColumn, S(kColumnWidths[kEditColumn]));
        }
    }
}

// Expects a listed group and a row from FindRow; neither is tested here. It hides the editor but
// leaves the widget in its cell, so its fields can still be read afterwards.
void SelectFileTypeWidget::CloseEditorOfRow(int group, int row)
{
    QTableWidget* table = m_groups[size_t(group)].table;
    auto* editor = qobject_cast<EditSizeWidget*>(table->cellWidget(row, kEditColumn));
    if (!editor)
        return;
    editor->SetOpen(false);
    table->setColumnWidth(kNameColumn, S(kColumnWidths[kNameColumn]));
    table->setColumnWidth(kEditColumn, S(kColumnWidths[kEditColumn]));
    table->verticalScrollBar()->setValue(row);
    table->scrollToItem(table->item(row, kIdColumn), QAbstractItemView::EnsureVisible);
}

// Stores nothing; the typed text is dropped, since ItemClicked fills the field from the record the
// next time.
void SelectFileTypeWidget::CancelClicked(char groupId, ushort typeId)
{
    const int group = GroupOfCode(groupId);
    if (group < 0 || !m_groups[size_t(group)].table)
        return;
    const int row = FindRow(group, typeId);
    if (row < 0 || !m_groups[size_t(group)].table->cellWidget(row, kEditColumn))
        return;
    CloseEditorOfRow(group, row);
}

// Keeps the text in m_strLastMessage as well as showing it. ApplyClicked and RemoveClicked clear
// that member when they start, so after either of them it tells whether the last attempt was
// refused.
void SelectFileTypeWidget::Refuse(const QString& title, const QString& message)
{
    m_strLastMessage = message;
    QWidget* parent = window();
    ShowSmallMessage(2, title, message, 1, parent->geometry(), parent);
}

// Stores an edited size. Every way out, refusals included, ends with a rebuild of the selected
// list. The row is not refilled: on success one cell is replaced, on failure the old size stays on
// view.
void SelectFileTypeWidget::ApplyClicked(char groupId, ushort typeId)
{
    m_strLastMessage.clear();
    const int group = GroupOfCode(groupId);
    if (group < 0 || !m_groups[size_t(group)].table) {
        RebuildSelectedTypeList();
        return;
    }
    QTableWidget* table = m_groups[size_t(group)].table;
    const int row = FindRow(group, typeId);
    auto* editor = row < 0 ? nullptr : qobject_cast<EditSizeWidget*>(table->cellWidget(row, kEditColumn));
    if (!editor) {
        RebuildSelectedTypeList();
        return;
    }
    // Closed before the store, so the editor is shut whatever the outcome. The size and unit are
    // read from the hidden editor just below.
    CloseEditorOfRow(group, row);
    m_pEditedRecord = FirstRecordOfId(typeId);
    const QString sizeText = editor->SizeField()->text();
    const bool megabytes = editor->UnitBox()->currentText() == tr("MB");
    // The database is written whole and read back; the size shown is the one
    // read back, never the text typed.
    const FileTypeEditResult result = m_pEditedRecord ? StoreFileTypeMaxSize(gApp, typeId, sizeText, megabytes)
                                                      : FileTypeEditResult{false, tr("No such file type"), 0, 0};
    m_pEditedRecord = nullptr; // the list was read anew
    if (result.ok) {
        emit EditHeaderListSize(result.sizeKB, groupId, row);
        table->clearSelection();
    } else {
        Refuse(tr("Edit Size"), result.message);
        show();
    }
    RebuildSelectedTypeList();
}

// ---- Removal

void SelectFileTypeWidget::RemoveClicked(char groupId, ushort wIndex)
{
    m_strLastMessage.clear();
    const int group = GroupOfCode(groupId);
    if (group < 0 || !m_groups[size_t(group)].table || FindRow(group, wIndex) < 0) {
        RebuildSelectedTypeList();
        return;
    }
    const FileTypeEditResult result = RemoveUserFileType(gApp, wIndex);
    if (!result.ok) {
        Refuse(tr("Remove File Type"), result.message);
        RebuildSelectedTypeList();
        return;
    }
    // The ids behind the removed type moved down: every table is filled
    // anew, so that each row's cells carry the id its record has now. The
    // group stays open where it was.
    QTableWidget* table = m_groups[size_t(group)].table;
    // Read before the refill, which empties the table and with it the scroll position.
    const int scroll = table->verticalScrollBar()->value();
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i)
        FillTable(groups[i]);
    table->verticalScrollBar()->setValue(scroll);
    table->clearSelection();
    RebuildSelectedTypeList();
}

// ---- Floating panels

void SelectFileTypeWidget::ShowRowOfControl(QWidget* control)
{
    QWidget* cell = control->parentWidget();
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i) {
        QTableWidget* table = m_groups[size_t(groups[i])].table;
        if (!table || !table->isAncestorOf(control))
            continue;
        for (int r = 0; r < table->rowCount(); ++r) {
            if (table->cellWidget(r, kEditColumn) != cell && table->cellWidget(r, kRemoveColumn) != cell)
                continue;
            table->scrollToItem(table->item(r, kNameColumn), QAbstractItemView::EnsureVisible);
            return;
        }
    }
}

// This slot and the three after it do the same thing; they differ only in the signal signature
// each one fits, and the arguments are not used.
void SelectFileTypeWidget::OnRaiseWidget()
{
    RaiseOpenPopups();
}

void SelectFileTypeWidget::OnCellPressed(int, int)
{
    RaiseOpenPopups();
}

void SelectFileTypeWidget::OnItemPressed(QTableWidgetItem*)
{
    RaiseOpenPopups();
}

void SelectFileTypeWidget::OnSliderMoved(int)
{
    RaiseOpenPopups();
}

// Only looks on: it returns false for every event, so the watched widgets still handle their own
// input. Focus that arrives by mouse is left out, because a press already sets the row and a
// scroll in between could move the target away from the pointer.
bool SelectFileTypeWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard on a control of a row (the pencil, the open editor's
    // parts, the remove button): the row comes into view (a Tab stop of a
    // row scrolled away would not be seen).
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason
        && !qobject_cast<QTableWidget*>(watched))
        if (auto* control = qobject_cast<QWidget*>(watched))
            ShowRowOfControl(control);
    // The keyboard arrives in a table: its current row (the first one when
    // none is) shows as selected.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        if (auto* table = qobject_cast<QTableWidget*>(watched); table && table->rowCount() > 0) {
            // currentRow() is -1 while no cell is current, which qMax turns into the first row.
            // The row count was tested above, so row 0 exists.
            const int row = qMax(0, table->currentRow());
            table->setCurrentCell(row, kNameColumn);
            table->selectRow(row);
            AnnounceCurrentRow(table);
        }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            int count = 0;
            const int* groups = ProductGroups(&count);
            for (int i = 0; i < count; ++i) {
                const GroupWidgets& g = m_groups[size_t(groups[i])];
                if (watched == g.table || watched == g.button || watched == g.check) {
                    RaiseOpenPopups();
                    break;
                }
            }
        }
    }
    return false;
}

// Refills the tables because type names, sizes and headings are translated when a row is made. The
// page therefore returns to the opened Photo group. The test on the label covers an event that
// arrives before BuildForm has run.
void SelectFileTypeWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pInformationLabel) {
        // The source text must stay identical to the one in BuildForm, since the translation is
        // looked up by it.
        m_pInformationLabel->setText(QCoreApplication::translate(
            "SelectFileTypeWdgt", "<html><head/><body><p>For better recovery results, select the required file "
                                  "types only. You may edit the size, if needed.</p></body></html>"));
        SetGroupTitles();
        ApplyScaledGeometry();
        ResetGroups();
    }
    QWidget::changeEvent(event);
}

// ---- Theme

void SelectFileTypeWidget::SetGroupCheckBoxStyle()
{
    const QString folder = DialogTheme::ImageFolder();
    const QString sheet =
        folder.isEmpty()
            ? QString::fromLatin1(kGroupCheckIndicatorOnly).replace(QLatin1String("%2"), ScaledDecimal(kCheckIndicator))
            : QString::fromLatin1(kGroupCheckSheet)
                  .replace(QLatin1String("%2"), ScaledDecimal(kCheckIndicator))
                  .replace(QLatin1String("%1"), folder);
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i)
        m_groups[size_t(groups[i])].check->setStyleSheet(sheet);
}

void SelectFileTypeWidget::SetGroupButtonStyle()
{
    const QString folder = DialogTheme::ImageFolder();
    const QString sheet = folder.isEmpty() ? QString() : QString::fromLatin1(kExpandButtonSheet).arg(folder);
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i)
        m_groups[size_t(groups[i])].button->setStyleSheet(sheet);
}

// Theme 1 takes the light gradient, 2 and 3 share the dark one, and other codes clear the sheet so
// that no earlier theme remains. Photo, the top header, gets the upper corners; the lower ones go
// to Text and only in the data product.
void SelectFileTypeWidget::SetGroupHeaderStyle()
{
    const uint8_t theme = gApp.nThemeCode;
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i) {
        QLabel* picture = m_groups[size_t(groups[i])].picture;
        if (theme < 1 || theme > 3) {
            picture->setStyleSheet(QString());
            continue;
        }
        const HeaderGradient& g = theme == 1 ? kHeaderLight : kHeaderDarkVibrant;
        QString corners;
        if (groups[i] == Photo)
            corners = QLatin1String(kTopCorners);
        if (DataProduct() && groups[i] == Text)
            corners += QLatin1String(kBottomCorners);
        picture->setStyleSheet(QString::fromLatin1(kHeaderSheet)
                                   .arg(QLatin1String(g.top), QLatin1String(g.topStop), QLatin1String(g.bottom),
                                        QLatin1String(g.bottomStop), corners));
    }
}

// Black text, or white for themes 2 and 3. All three colour groups are set, so the text keeps its
// colour when the window loses focus or is disabled.
void SelectFileTypeWidget::SetTextPalette()
{
    const int grey = (gApp.nThemeCode == 2 || gApp.nThemeCode == 3) ? 255 : 0;
    auto paint = [grey](QWidget* w) {
        QPalette palette = w->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::WindowText, QColor(grey, grey, grey));
        w->setPalette(palette);
    };
    paint(m_pInformationLabel);
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i)
        paint(m_groups[size_t(groups[i])].title);
}

void SelectFileTypeWidget::SetTableStyle()
{
    const uint8_t theme = gApp.nThemeCode;
    QString sheet;
    if (theme >= 1 && theme <= 3) {
        // Indexed by the theme code itself, not by code minus one, so the array needs an entry for
        // 3.
        const TableColours& c = kTableColours[theme];
        // The replacements run one after another over the whole text, including what was put in
        // before. The scroll bar sheet inserted for %3 must therefore hold no %4 to %9 of its own,
        // or the colours would be written into it.
        sheet = QString::fromLatin1(kTableSheet)
                    .replace(QLatin1String("%1"), DialogTheme::ImageFolder())
                    .replace(QLatin1String("%2"), ScaledDecimal(kCheckIndicator))
                    .replace(QLatin1String("%3"), PageTheme::GetPageScrollBarStyle(kPageId))
                    .replace(QLatin1String("%4"), QLatin1String(c.grid))
                    .replace(QLatin1String("%5"), QLatin1String(c.face))
                    .replace(QLatin1String("%6"), QLatin1String(c.itemFace))
                    .replace(QLatin1String("%7"), QLatin1String(c.itemText))
                    .replace(QLatin1String("%8"), QLatin1String(c.selected))
                    .replace(QLatin1String("%9"), ScaledDecimal(kItemSpacing));
    }
    int count = 0;
    const int* groups = ProductGroups(&count);
    for (int i = 0; i < count; ++i) {
        QTableWidget* table = m_groups[size_t(groups[i])].table;
        // An empty sheet for a theme outside 1 to 3 removes the previous one.
        table->setStyleSheet(sheet);
        table->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        table->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

#include "moc_SelectFileTypeWidget.cpp"
