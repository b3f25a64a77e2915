/*
 * Shows one checkable tile per physical disk in the linked list at gApp.pDriveListHead and turns
 * the checked tile into gApp.pSelectedDrive. A tile carries its disk number as text; the click,
 * hover and popup slots receive that number, find the tile through DiskTiles and look the node up
 * again through DiskNode. A drive refresh runs on m_threadLoad: its first signal drops the
 * selection and puts up a wait dialog, its second rebuilds the tiles from the new list. Node
 * pointers do not outlive a refresh, so the selection has to be cleared around it.
 */
#include "recovery/ui/main/LostVolumeSearchWdgt.h"
#include "recovery/ui/main/ToolPageLook.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DriveInfoWidgetAction.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

using namespace SourceTiles;

namespace {

using toolpage::Px;
using toolpage::Roboto;

// Masking out bit 4 leaves zero for two kinds: 0 and 4 pass, while kind 6 leaves 2 and is refused.
// A node without a record is refused as well, because LoadDiskList goes on to read the disk record
// without a test of its own.
bool IsPhysicalDisk(const DriveNode* n)
{
    return n && n->record && (n->kind & ~uint8_t(4)) == 0;
}

// Walks the list afresh on each call, so the tiles need to keep a number and not a node pointer
// that a refresh would leave dangling. Returns nullptr when the number is no longer in the list.
DriveNode* DiskNode(uint32_t number)
{
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (IsPhysicalDisk(n) && n->nodeNumber == number)
            return n;
    return nullptr;
}

// A disk may have no identity block; the name is then formed from two empty strings. The model and
// serial number are read with their field sizes and trimmed of padding.
QString TitleOf(const DiskRecord* d)
{
    const DiskIdentity* id = d->identity;
    return id ? DiskTileName(Text8(id->model, sizeof id->model).trimmed(),
                             Text8(id->serialNumber, sizeof id->serialNumber).trimmed())
              : DiskTileName(QByteArray(), QByteArray());
}

} // namespace

LostVolumeSearchWdgt::LostVolumeSearchWdgt(QWidget* parent) : QMainWindow(parent)
{
    toolpage::SetUpWindow(this, QStringLiteral("SearchLostVolumeWidget"), [this] { SetupPage(); });
}

LostVolumeSearchWdgt::~LostVolumeSearchWdgt()
{
    // The thread is a member and is destroyed after this body, so its signals are cut first: a
    // late one would otherwise reach slots that rebuild the tiles of a page being torn down.
    m_threadLoad.disconnect(this);
    qDeleteAll(m_driveInfoActions);
}

void LostVolumeSearchWdgt::SetupPage()
{
    m_pBackButton = toolpage::NewBackButton();
    m_pTitleLabel = toolpage::NewTitleLabel();
    m_pDisksLabel = new QLabel;
    m_pDisksLabel->setFont(Roboto(12));
    m_pDisksLabel->setFixedHeight(Px(24));
    m_pDisksLabel->setAlignment(Qt::AlignCenter);
    m_pDisksLabel->setAttribute(Qt::WA_TranslucentBackground);

    m_pDiskList = new CustomListWidget;
    m_pDiskList->setObjectName(QStringLiteral("PhysicalDiskList"));
    m_pDiskList->setViewMode(QListView::IconMode);
    m_pDiskList->setSpacing(0);
    m_pDiskList->setAutoFillBackground(true);
    m_pDiskList->setFrameShape(QFrame::NoFrame);
    m_pDiskList->setFrameShadow(QFrame::Plain);
    m_pDiskList->setFocusPolicy(Qt::NoFocus);
    m_pDiskList->setStyleSheet(QStringLiteral("border: 0px;background-color: transparent;"));
    m_pDiskList->setSelectionRectVisible(true);
    m_pDiskList->setMovement(QListView::Static);
    m_pDiskList->setResizeMode(QListView::Adjust);
    m_pDiskList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This is the list's own selection and is not what the search uses: the chosen disk is read
    // from the tiles' checked state in OnButtonItemClicked.
    m_pDiskList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pDiskList->setWrapping(true);
    m_pDiskList->setContentsMargins(0, 0, 0, 0);
    m_pDiskList->setFixedWidth(Px(762));
    m_pDiskList->setAttribute(Qt::WA_TranslucentBackground);
    for (QScrollBar* bar : {m_pDiskList->horizontalScrollBar(), m_pDiskList->verticalScrollBar()})
        bar->setContextMenuPolicy(Qt::NoContextMenu);
    ExposeItemWidgets(m_pDiskList); // its items are the disk tiles

    auto* listBlock = new QGridLayout;
    listBlock->setContentsMargins(0, 0, 0, 0);
    listBlock->setSpacing(0);
    listBlock->addWidget(m_pDiskList, 0, 0);
    listBlock->setColumnMinimumWidth(0, Px(762));
    listBlock->setRowStretch(0, 1);
    auto* section = new QGridLayout;
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);
    section->addWidget(m_pDisksLabel, 0, 0, Qt::AlignLeft);
    section->setRowMinimumHeight(1, Px(10));
    section->addLayout(listBlock, 2, 0, Qt::AlignLeft);

    SetBackButtonText();
    // Splits what is left of a Px(30) band evenly above and below the back button, whose text is
    // set first. With a band of 30 and a button 24 high the gap is 3; a button 34 high gives -2,
    // which std::max turns into 0.
    const int gap = (Px(30) - m_pBackButton->height()) / 2;
    // Rows from the top: gap, back button, gap, title, spacing, disk section, stretch, bottom
    // margin. Row 6 takes the spare height, which keeps the rest at the top.
    auto* column = new QGridLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setRowMinimumHeight(0, std::max(gap, 0));
    column->addWidget(m_pBackButton, 1, 0, Qt::AlignLeft);
    column->setRowMinimumHeight(2, std::max(gap, 0));
    auto* titleRow = new QGridLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addWidget(m_pTitleLabel, 0, 0);
    titleRow->setColumnStretch(1, 1);
    column->addLayout(titleRow, 3, 0);
    column->setRowMinimumHeight(4, Px(30));
    column->addLayout(section, 5, 0);
    column->setRowStretch(6, 1);
    column->setRowMinimumHeight(7, Px(40));

    m_pSpacerLabel = pageframe::Frame(this, column, {}, toolpage::kFrame).spacer;

    connect(m_pBackButton, &QPushButton::clicked, this, &LostVolumeSearchWdgt::OnBackPage);
    // With Qt's default connection type a signal emitted in the worker thread is queued to the
    // thread this page lives in, so both slots may touch widgets.
    connect(&m_threadLoad, &QThreadLoad::OnRefreshing, this, &LostVolumeSearchWdgt::OnDriveRefreshingStart);
    connect(&m_threadLoad, &QThreadLoad::OnLoading, this, &LostVolumeSearchWdgt::OnDriveRefreshingEnd);
    for (QScrollBar* bar : {m_pDiskList->horizontalScrollBar(), m_pDiskList->verticalScrollBar()}) {
        connect(bar, &QScrollBar::sliderPressed, this, qOverload<>(&LostVolumeSearchWdgt::OnMousePressed));
        connect(bar, &QScrollBar::valueChanged, this, &LostVolumeSearchWdgt::OnSliderMoved);
    }
    Retranslate();
    ApplyButtonStyle();
    ApplyPalette();
    ApplyScrollBarStyle();
}

void LostVolumeSearchWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pBackButton->setToolTip(tr("Go back"));
    m_pTitleLabel->setText(tr("Select Disk"));
    m_pDisksLabel->setText(tr("Physical Disks"));
    // Read back from the label, so it has to follow the label's setText, or the list would keep
    // its name in the former language.
    m_pDiskList->setAccessibleName(m_pDisksLabel->text());
    SetBackButtonText();
}

void LostVolumeSearchWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void LostVolumeSearchWdgt::SetBackButtonText()
{
    toolpage::SetBackButtonText(m_pBackButton, tr("Back"));
}

void LostVolumeSearchWdgt::ApplyButtonStyle()
{
    // The lost-partition pages share their back button's pictures.
    m_pBackButton->setStyleSheet(LostVolumeScanWdgt::BackButtonSheet(gApp.nThemeCode));
}

void LostVolumeSearchWdgt::ApplyPalette()
{
    for (QLabel* l : {m_pTitleLabel, m_pDisksLabel})
        toolpage::SetLabelColour(l, toolpage::TitleGrey());
}

void LostVolumeSearchWdgt::ApplyScrollBarStyle()
{
    const QString text = toolpage::ListSheet();
    m_pDiskList->horizontalScrollBar()->setStyleSheet(text);
    m_pDiskList->verticalScrollBar()->setStyleSheet(text);
}

// Swaps the picture on the tile's check button for the current theme's version. A tile without a
// check button, or an image name that gives no path, leaves the old picture in place.
void LostVolumeSearchWdgt::SetMark(CustomHardDriveButton* tile, const char* image)
{
    const QString path = ThemedImage("Res", gApp.nThemeCode, QLatin1String(image));
    if (tile->m_pCheckButton && !path.isEmpty())
        tile->m_pCheckButton->setIcon(QIcon(path));
}

// Gathers the tiles in list order; an item whose widget is not a disk tile is skipped, so callers
// need no null test.
QList<CustomHardDriveButton*> LostVolumeSearchWdgt::DiskTiles() const
{
    QList<CustomHardDriveButton*> tiles;
    for (int i = 0; i < m_pDiskList->count(); ++i)
        if (auto* t = qobject_cast<CustomHardDriveButton*>(m_pDiskList->itemWidget(m_pDiskList->item(i))))
            tiles << t;
    return tiles;
}

// Throws the tiles away and makes new, unchecked ones. gApp.pSelectedDrive is not touched here;
// the refresh slots clear it before they come to this point.
void LostVolumeSearchWdgt::LoadDiskList()
{
    m_pDiskList->clear();
    // The actions are children of the page and not of the tiles, so clearing the list does not
    // delete them; without this they would pile up with each reload.
    qDeleteAll(m_driveInfoActions);
    m_driveInfoActions.clear();
    int count = 0;
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        count += IsPhysicalDisk(n) ? 1 : 0;
    // The list's height is fixed from the count before a tile is made: two disks give Px(70),
    // three or more give Px(134).
    m_pDiskList->setFixedHeight(Px(count > 2 ? 134 : 70));
    const QSize cell(TileCellWidth(gApp.fScaleFactor), TileCellHeight(gApp.fScaleFactor));
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next) {
        if (!IsPhysicalDisk(n))
            continue;
        DiskRecord* d = DiskOf(n);
        const QString title = TitleOf(d);
        // The title is the node's display name (its field holds 207 units).
        const QString cut = title.left(int(sizeof n->fileName / 2) - 1);
        SetText16(n->fileName, sizeof n->fileName, cut);
        // The length is in bytes, two for each UTF-16 unit: a title of ten units stores 20.
        n->fileNameLength = uint32_t(cut.size() * 2);

        auto* item = new QListWidgetItem(m_pDiskList);
        auto* tile = new CustomHardDriveButton(m_pDiskList);
        m_pDiskList->setItemWidget(item, tile);
        tile->setCheckable(true);
        tile->setChecked(false);
        SetMark(tile, "img_Unselect.png");
        // The number as text is the tile's identity. The slots turn it back into a number with
        // TileNodeId before they compare.
        tile->SetDriveNumber(QString::number(n->nodeNumber));

        auto* action = new DriveInfoWidgetAction(0, this);
        action->SetDriveNumber(n->nodeNumber);
        action->setDefaultWidget(action->createWidget(this));
        m_driveInfoActions.append(action);
        // The menu is a child of its tile and goes away with it; the action inside belongs to the
        // page and is also kept in m_driveInfoActions, where ShowDriveDetails gets it when the
        // popup opens.
        auto* menu = new DriveInfoPopupMenu(tile, tile);
        menu->setFont(Roboto(10));
        menu->SetDriveNumber(n->nodeNumber);
        menu->addAction(action);
        menu->setAccessibleName(tile->m_pInfoButton->accessibleName());
        tile->m_pInfoButton->setMenu(menu);
        // Added to the button's present sheet, not set in its place, so the button keeps its own
        // look and loses just the arrow Qt draws for a menu.
        tile->m_pInfoButton->setStyleSheet(tile->m_pInfoButton->styleSheet()
                                           + QStringLiteral("QPushButton::menu-indicator{image: none;width: 0px;}"));
        connect(menu, qOverload<uint>(&DriveInfoPopupMenu::OnAboutToShow), this, &LostVolumeSearchWdgt::DriveInfoMenu);

        const DiskIdentity* identity = d->identity;
        // A disk without an identity has no SMART state to judge and is drawn with the blue
        // picture.
        const Health health = identity ? HealthOf(identity->smartAvailable, identity->smartState) : Health::Blue;
        const QString image = ThemedImage("Drive", gApp.nThemeCode, DiskImageName(n->kind == 4, health));
        if (!image.isEmpty())
            tile->m_pIconLabel->setPixmap(QPixmap(image));
        tile->m_pNameLabel->setFont(Roboto(10));
        tile->m_pNameLabel->SetFullText(tile->m_pNameLabel->fontMetrics().elidedText(title, Qt::ElideMiddle, Px(190)));
        // The tooltip keeps the uncut title, and ElideTitles reads it from there; changing it to
        // something else would change the names shown on the tiles.
        tile->m_pNameLabel->setToolTip(title);
        tile->m_pDetailLabel->setFont(Roboto(9));
        tile->m_pDetailLabel->setText(Text16(d->sizeText, sizeof d->sizeText));
        m_pDiskList->setGridSize(cell);
        item->setSizeHint(cell);

        connect(tile, qOverload<>(&CustomHardDriveButton::MousePressed), this,
                qOverload<>(&LostVolumeSearchWdgt::OnMousePressed));
        connect(tile, &CustomHardDriveButton::OnItemClicked, this, &LostVolumeSearchWdgt::OnButtonItemClicked);
        connect(tile, &CustomHardDriveButton::OnMouseEnter, this, &LostVolumeSearchWdgt::OnMouseEntered);
        connect(tile, &CustomHardDriveButton::OnMouseLeave, this, &LostVolumeSearchWdgt::OnMouseLeaved);
        connect(tile, qOverload<QString>(&CustomHardDriveButton::MousePressed), this,
                qOverload<QString>(&LostVolumeSearchWdgt::OnMousePressed));
    }
    m_pDiskList->viewport()->update();
    // Once the tiles have their widths: each name elided in the middle (model
    // and serial both keep an end) to the room its tile gives it.
    QTimer::singleShot(0, this, &LostVolumeSearchWdgt::ElideTitles);
}

// Cuts each name again from the tooltip's full title, so running it twice does not shorten an
// already shortened name. A label 150 wide gets 150, one of 240 is held to Px(190), and one
// without a width yet also gets Px(190).
void LostVolumeSearchWdgt::ElideTitles()
{
    for (CustomHardDriveButton* tile : DiskTiles()) {
        const QString title = tile->m_pNameLabel->toolTip();
        const int width = tile->m_pNameLabel->width();
        const int room = width > 0 ? std::min(Px(190), width) : Px(190);
        tile->m_pNameLabel->SetFullText(tile->m_pNameLabel->fontMetrics().elidedText(title, Qt::ElideMiddle, room));
    }
}

// Marks the source as a disk and not a file even when no disk is chosen and the answer is false.
// The message is placed by the top-level window's geometry, since the page's own is relative to
// its parent.
bool LostVolumeSearchWdgt::CheckSourceSelected(QWidget* parent)
{
    gApp.bSourceIsFile = 0;
    if (gApp.pSelectedDrive)
        return true;
    const QRect around = window() ? window()->geometry() : geometry();
    ShowSmallMessage(kMessageIconInformation, QString(), tr("Choose a source to search for volumes."), 1, around,
                     parent ? parent : this);
    return false;
}

// The pointer is dropped under whatever product code is set; the tiles are reset under the
// data-recovery code alone, the one under which a click can check them here.
void LostVolumeSearchWdgt::ClearSelection()
{
    gApp.pSelectedDrive = nullptr;
    if (gApp.nProductCode != kProductDataRecovery)
        return;
    for (CustomHardDriveButton* tile : DiskTiles()) {
        tile->setChecked(false);
        if (tile->m_pCheckButton)
            tile->m_pCheckButton->setChecked(false);
        SetMark(tile, "img_Unselect.png");
    }
}

void LostVolumeSearchWdgt::OnMousePressed() { RaiseOpenPopups(); }

void LostVolumeSearchWdgt::OnSliderMoved(int) { RaiseOpenPopups(); }

void LostVolumeSearchWdgt::OnBackPage()
{
    // Calling an empty std::function throws, so the button does nothing until SetBackStep has
    // supplied a step.
    if (m_backStep)
        m_backStep();
}

// Works in two passes: the other tiles are unchecked first, then the clicked tile's own state
// decides. With disk 0 checked, a click that checks disk 1 unchecks 0 and selects node 1; a
// further click that unchecks 1 leaves no selection.
void LostVolumeSearchWdgt::OnButtonItemClicked(QString strID)
{
    // During a scan the click is dropped whole, so gApp.pSelectedDrive keeps the value it had when
    // the scan began.
    if (gApp.bScanThreadRunning.load())
        return;
    if (gApp.nProductCode == kProductDataRecovery) {
        const uint32_t id = TileNodeId(strID);
        gApp.bOpticalDriveSelected = 0;
        // Cleared before the tiles are looked at: if the clicked tile turns out unchecked, nothing
        // below sets it again.
        gApp.pSelectedDrive = nullptr;
        const QList<CustomHardDriveButton*> tiles = DiskTiles();
        for (CustomHardDriveButton* tile : tiles) {
            if (TileNodeId(tile->GetDriveNumber()) == id)
                continue;
            tile->setChecked(false);
            if (tile->m_pCheckButton)
                tile->m_pCheckButton->setChecked(false);
            SetMark(tile, "img_Unselect.png");
        }
        for (CustomHardDriveButton* tile : tiles) {
            if (TileNodeId(tile->GetDriveNumber()) != id)
                continue;
            if (tile->isChecked()) {
                SetMark(tile, "img_Select.png");
                gApp.pSelectedDrive = DiskNode(id);
            } else {
                SetMark(tile, "img_Unselect.png");
            }
            break;
        }
    }
    RaiseOpenPopups();
}

// Shows the hover picture and writes the tip anew from the current node, so a changed temperature
// appears on the next hover.
void LostVolumeSearchWdgt::OnMouseEntered(QString strSelectedDriveID)
{
    if (gApp.nProductCode != kProductDataRecovery)
        return;
    const uint32_t id = TileNodeId(strSelectedDriveID);
    for (CustomHardDriveButton* tile : DiskTiles()) {
        if (TileNodeId(tile->GetDriveNumber()) != id)
            continue;
        SetMark(tile, tile->isChecked() ? "img_SelectHover.png" : "img_UnselectHover.png");
        const DriveNode* node = DiskNode(id);
        const DiskIdentity* identity = node ? DiskOf(node)->identity : nullptr;
        QString tip;
        // A disk gone from the list, one without identity and one with smartAvailable 0 share this
        // text. With smartAvailable 1, temperature 35 and state 2 the tip has two lines, 35°C and
        // good health; a state other than 2 or 3 leaves the temperature line alone, and another
        // smartAvailable value leaves the tip empty.
        if (!identity || identity->smartAvailable == 0) {
            tip = tr("SMART: Not Supported");
        } else if (identity->smartAvailable == 1) {
            tip = tr("Temperature: ") + QString::number(identity->temperature) + QChar(0xB0) + QStringLiteral("C\n");
            if (identity->smartState == 2)
                tip += tr("Health: Good");
            else if (identity->smartState == 3)
                tip += tr("Health: Bad");
        }
        tile->setToolTip(tip);
        return;
    }
}

void LostVolumeSearchWdgt::OnMouseLeaved(QString strSelectedDriveID)
{
    if (gApp.nProductCode != kProductDataRecovery)
        return;
    const uint32_t id = TileNodeId(strSelectedDriveID);
    for (CustomHardDriveButton* tile : DiskTiles())
        if (TileNodeId(tile->GetDriveNumber()) == id) {
            SetMark(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png");
            return;
        }
}

void LostVolumeSearchWdgt::OnMousePressed(QString strSelectedDriveID)
{
    // A press puts the hover picture back to the plain one for the tile's present checked state; a
    // click that follows sets the final mark.
    OnMouseLeaved(strSelectedDriveID);
    RaiseOpenPopups();
}

void LostVolumeSearchWdgt::DriveInfoMenu(uint number)
{
    ShowDriveDetails(m_driveInfoActions, number, gApp.pDriveListHead);
    // The open popup takes the mouse from the tile, so the tile is put back to its picture without
    // hover here.
    OnMouseLeaved(QString::number(number));
    if (gApp.nProductCode == kProductDataRecovery || gApp.nProductCode == kProductZudevOrorudod)
        for (CustomHardDriveButton* tile : DiskTiles())
            if (TileNodeId(tile->GetDriveNumber()) == number) {
                tile->m_pFrameLabel->clear();
                break;
            }
}

void LostVolumeSearchWdgt::OnDriveRefresh()
{
    // A hidden page is not refreshed, and a device event that comes while a refresh runs does not
    // start another.
    if (isVisible() && !m_threadLoad.isRunning())
        m_threadLoad.start(QThread::InheritPriority);
}

void LostVolumeSearchWdgt::OnDriveRefreshingStart()
{
    if (!isVisible())
        return;
    // The refresh frees the nodes a selection points to: it is dropped
    // before the new list replaces the old one.
    ClearSelection();
    // The dialog pointer is handed back in on each refresh and the result kept, so
    // OnDriveRefreshingEnd can reach the dialog that was shown.
    m_pRefreshDlg = ShowRefreshWait(m_pRefreshDlg, this, window() ? window()->geometry() : geometry(),
                                    tr("Refreshing drive list, Please wait..."), tr("Refreshing drive"));
}

void LostVolumeSearchWdgt::OnDriveRefreshingEnd()
{
    // Whatever the page showed, no selection outlives the list it was of.
    gApp.pSelectedDrive = nullptr;
    // The page may have been hidden since the refresh began. The wait dialog is then ended and the
    // tiles stay as they are until a LoadDiskList step rebuilds them.
    if (!isVisible()) {
        if (m_pRefreshDlg)
            m_pRefreshDlg->OnWaitFinished();
        return;
    }
    LoadDiskList();
    if (m_pRefreshDlg) {
        m_pRefreshDlg->StopAnimation();
        // Hidden and not deleted, because m_pRefreshDlg is passed to ShowRefreshWait again at the
        // next refresh.
        m_pRefreshDlg->hide();
    }
}

#include "moc_LostVolumeSearchWdgt.cpp"
