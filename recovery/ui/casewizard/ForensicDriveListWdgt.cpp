#include "recovery/ui/casewizard/ForensicDriveListWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/home/SourceTileTables.h"
#include "recovery/ui/imaging/DriveTileLists.h"
#include "recovery/ui/imaging/ImagingPageParts.h"
#include "recovery/ui/imaging/SelectRegionDlg.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/DriveInfoWidgetAction.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/imaging/SegmentRange.h"

#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidgetItem>
#include <QProgressBar>
#include <QScrollBar>
#include <QStorageInfo>

using namespace imagingui;
using namespace SourceTiles;

namespace {

void SetupList(CustomListWidget* list)
{
    SetupTileList(list);
    list->setAutoFillBackground(true);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    list->setContentsMargins(0, 0, 0, 0);
}

QLabel* ForensicDriveListWdgtNewLabel(QWidget* parent, const char* name, int height, int points)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFixedHeight(Sc(height));
    l->setFont(Roboto(points));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

// The label of a list with the list under it, as one section.
QGridLayout* Section(QLabel* label, CustomListWidget* list)
{
    auto* listGrid = new QGridLayout;
    listGrid->addWidget(list, 0, 0);
    listGrid->setColumnMinimumWidth(0, Sc(762));
    listGrid->setColumnStretch(0, 1);
    listGrid->setRowStretch(0, 1);
    auto* section = new QGridLayout;
    section->addWidget(label, 0, 0, Qt::AlignLeft);
    section->setRowMinimumHeight(1, Sc(10));
    section->addLayout(listGrid, 2, 0, Qt::AlignLeft);
    auto* outer = new QGridLayout;
    outer->addLayout(section, 0, 0);
    outer->setColumnStretch(0, 1);
    for (QGridLayout* g : {listGrid, section, outer}) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
    }
    return outer;
}

} // namespace

ForensicDriveListWdgt::ForensicDriveListWdgt(QWidget* parent) : QMainWindow(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ForensicDriveListWidget"));
    resize(1050, 553);
    setMinimumSize(1050, 553);
    setWindowTitle(QString());
    CreateWidgets();
    ApplyPalette();
    ApplyScrollBarStyle();
    ApplyImages();
    m_pSegmentDialog = new SelectRegionDlg();
    m_pSegmentDialog->CreateSpanSlider();
    m_pSegmentDialog->hide();
    connect(&m_refreshThread, &QThreadLoad::OnRefreshing, this, &ForensicDriveListWdgt::OnDriveRefreshingStart);
    connect(&m_refreshThread, &QThreadLoad::OnLoading, this, &ForensicDriveListWdgt::OnDriveRefreshingEnd);
    for (CustomListWidget* list : {m_pVolumeList, m_pDiskList}) {
        connect(list, &CustomListWidget::MousePressed, this, &ForensicDriveListWdgt::OnMousePressed);
        for (QScrollBar* bar : {list->verticalScrollBar(), list->horizontalScrollBar()}) {
            bar->setContextMenuPolicy(Qt::NoContextMenu);
            connect(bar, &QScrollBar::sliderPressed, this, &ForensicDriveListWdgt::OnMousePressed);
            connect(bar, &QScrollBar::valueChanged, this, &ForensicDriveListWdgt::OnSliderMoved);
        }
    }
    connect(m_pSegmentButton, &LinkTileButton::MousePressed, this, &ForensicDriveListWdgt::OnMousePressed);
    connect(m_pSegmentButton, &LinkTileButton::OnItemClicked, this, &ForensicDriveListWdgt::OnAdvanceSettings);
    Retranslate();
    ClearChoice();
    setWindowFlags(Qt::FramelessWindowHint);
}

ForensicDriveListWdgt::~ForensicDriveListWdgt()
{
    delete m_pSegmentDialog;
}

void ForensicDriveListWdgt::CreateWidgets()
{
    m_pCaseTitleLabel = ForensicDriveListWdgtNewLabel(this, "CaseTitleLabel", 30, 16);
    m_pCaseTitleLabel->setAlignment(Qt::AlignCenter);
    m_pDescriptionLabel = ForensicDriveListWdgtNewLabel(this, "DescriptionLabel", 30, 10);
    m_pDescriptionLabel->setWordWrap(true);
    m_pConnectedDrivesLabel = ForensicDriveListWdgtNewLabel(this, "ConnectedDrivesLabel", 24, 12);
    m_pConnectedDrivesLabel->setAlignment(Qt::AlignCenter);
    m_pPhysicalDisksLabel = ForensicDriveListWdgtNewLabel(this, "PhysicalDisksLabel", 24, 12);
    m_pPhysicalDisksLabel->setAlignment(Qt::AlignCenter);
    m_pVolumeList = new CustomListWidget(this);
    m_pVolumeList->setObjectName(QStringLiteral("VolumeList"));
    m_pDiskList = new CustomListWidget(this);
    m_pDiskList->setObjectName(QStringLiteral("DiskList"));
    SetupList(m_pVolumeList);
    SetupList(m_pDiskList);
    m_pSegmentButton = new CustomAdvancedSettingsButton(this);
    m_pSegmentButton->setObjectName(QStringLiteral("SegmentButton"));
    m_pSegmentButton->m_pTextLabel->setFont(Roboto(10));
    m_pSegmentButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: transparent; border: 0px;border-radius: 1px;}"));
    SetSegmentButtonSize();

    auto* title = new QGridLayout;
    title->addWidget(m_pCaseTitleLabel, 0, 0);
    title->setColumnStretch(1, 1);
    auto* buttonRow = new QGridLayout;
    buttonRow->addWidget(m_pSegmentButton, 0, 0, Qt::AlignLeft);
    buttonRow->setRowMinimumHeight(0, Sc(30));
    buttonRow->setColumnStretch(1, 1);

    auto* content = new QGridLayout;
    content->setRowMinimumHeight(0, Sc(30));
    content->addLayout(title, 1, 0);
    content->setRowMinimumHeight(2, Sc(10));
    content->addWidget(m_pDescriptionLabel, 3, 0);
    content->setRowMinimumHeight(4, Sc(10));
    content->addLayout(Section(m_pConnectedDrivesLabel, m_pVolumeList), 5, 0);
    content->addLayout(Section(m_pPhysicalDisksLabel, m_pDiskList), 6, 0);
    content->setRowStretch(7, 1);
    content->addLayout(buttonRow, 8, 0);
    content->setRowMinimumHeight(9, Sc(40));

    m_pSpacerLabel = new QLabel(this);
    m_pSpacerLabel->setFixedSize(Sc(30), Sc(1));
    m_pSpacerLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pSpacerLabel->hide();
    auto* outer = new QGridLayout;
    outer->setColumnMinimumWidth(0, Sc(260));
    outer->addWidget(m_pSpacerLabel, 0, 1);
    outer->addLayout(content, 0, 2);
    outer->setColumnMinimumWidth(3, Sc(40));
    for (QGridLayout* grid : {title, buttonRow, content, outer}) {
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(0);
    }
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("BackgroundLabel"));
    background->setScaledContents(true);
    background->setAttribute(Qt::WA_TranslucentBackground);
    background->setLayout(outer);
    setCentralWidget(background);
    setAttribute(Qt::WA_TranslucentBackground);
}

void ForensicDriveListWdgt::SetSegmentButtonSize()
{
    int width = 180;
    if (gApp.bLangDE)
        width = 236;
    else if (gApp.bLangFR || gApp.bLangIT || gApp.bLangES)
        width = 246;
    else if (gApp.bLangJA)
        width = 200;
    else if (gApp.bLangDU)
        width = 236;
    else if (gApp.bLangBR)
        width = 246;
    else if (gApp.bLangHI)
        width = 200;
    // Never narrower than its caption in the font we ship.
    const int text =
        m_pSegmentButton->m_pTextLabel->fontMetrics().horizontalAdvance(m_pSegmentButton->m_pTextLabel->text())
        + Sc(40);
    m_pSegmentButton->setFixedSize(std::max(Sc(width), text), Sc(30));
}

void ForensicDriveListWdgt::Retranslate()
{
    setWindowTitle(QString());
    m_pCaseTitleLabel->setText(tr("Create New Case"));
    m_pDescriptionLabel->setText(tr("Select evidence drive to create a new case."));
    m_pConnectedDrivesLabel->setText(tr("Connected Drives"));
    m_pPhysicalDisksLabel->setText(tr("Physical Disks"));
    m_pVolumeList->setAccessibleName(m_pConnectedDrivesLabel->text());
    m_pDiskList->setAccessibleName(m_pPhysicalDisksLabel->text());
    m_pSegmentButton->m_pTextLabel->setText(tr("Select Disk Segment"));
    m_pSegmentButton->setAccessibleName(tr("Select Disk Segment"));
    SetSegmentButtonSize();
}

void ForensicDriveListWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pCaseTitleLabel)
        Retranslate();
    QMainWindow::changeEvent(event);
}

// Leaving the page takes the segment as it stands, in sectors.
void ForensicDriveListWdgt::hideEvent(QHideEvent* event)
{
    CloseSegmentDialog();
    QMainWindow::hideEvent(event);
}

void ForensicDriveListWdgt::ApplyPalette()
{
    const int grey = gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : 19;
    for (QLabel* l : {m_pCaseTitleLabel, m_pDescriptionLabel, m_pConnectedDrivesLabel, m_pPhysicalDisksLabel})
        SetTextGrey(l, grey);
}

void ForensicDriveListWdgt::ApplyImages()
{
    const QString picture = ThemedImage("Res", gApp.nThemeCode, QStringLiteral("img_AdvancedSettings.png"));
    m_pSegmentButton->m_pImageLabel->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
    SetTextGrey(m_pSegmentButton->m_pTextLabel, gApp.nThemeCode == 3 || gApp.nThemeCode == 2 ? 255 : 0);
}

void ForensicDriveListWdgt::ApplyScrollBarStyle()
{
    const QString sheet =
        gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3 ? PageTheme::GetPageScrollBarStyle(23) : QString();
    for (CustomListWidget* list : {m_pVolumeList, m_pDiskList}) {
        list->verticalScrollBar()->setStyleSheet(sheet);
        list->horizontalScrollBar()->setStyleSheet(sheet);
    }
}

// ---- Tiles --------------------------------------------------------------------------------

void ForensicDriveListWdgt::SetMarkIcon(QWidget* tile, const char* image) { SetTileMarkIcon(tile, image); }

void ForensicDriveListWdgt::LoadVolumeTiles()
{
    for (CustomVolumeButton* tile : FillVolumeTileList(m_pVolumeList)) {
        connect(tile->m_pCheckButton, &MyButton::MousePressed, this, &ForensicDriveListWdgt::OnMousePressed);
        connect(tile, &CustomVolumeButton::OnItemClicked, this, &ForensicDriveListWdgt::OnButtonItemClicked);
        connect(tile, &CustomVolumeButton::OnMouseEnter, this, &ForensicDriveListWdgt::OnMouseEntered);
        connect(tile, &CustomVolumeButton::OnMouseLeave, this, &ForensicDriveListWdgt::OnMouseLeaved);
    }
    m_pVolumeList->viewport()->update();
}

void ForensicDriveListWdgt::LoadDiskTiles()
{
    // The old tiles went with their menus; their actions go now.
    qDeleteAll(m_lstDriveInfoActions);
    m_lstDriveInfoActions.clear();
    for (CustomHardDriveButton* tile : FillDiskTileList(m_pDiskList, Qt::ElideMiddle)) {
        AddDriveInfoMenu(tile, tile->GetDriveNumber().toUInt());
        connect(tile, qOverload<>(&CustomHardDriveButton::MousePressed), this, &ForensicDriveListWdgt::OnMousePressed);
        connect(tile, &CustomHardDriveButton::OnItemClicked, this, &ForensicDriveListWdgt::OnButtonItemClicked);
        connect(tile, &CustomHardDriveButton::OnMouseEnter, this, &ForensicDriveListWdgt::OnMouseEntered);
        connect(tile, &CustomHardDriveButton::OnMouseLeave, this, &ForensicDriveListWdgt::OnMouseLeaved);
    }
    m_pDiskList->viewport()->update();
}

// The info button opens a menu whose one action shows the disk's details,
// written each time the menu is about to show.
void ForensicDriveListWdgt::AddDriveInfoMenu(CustomHardDriveButton* tile, uint32_t driveNumber)
{
    auto* action = new DriveInfoWidgetAction(0, this);
    action->SetDriveNumber(driveNumber);
    action->setDefaultWidget(action->createWidget(this));
    m_lstDriveInfoActions.append(action);
    auto* menu = new DriveInfoPopupMenu(tile, tile);
    menu->setFont(Roboto(10));
    menu->SetDriveNumber(driveNumber);
    menu->addAction(action);
    tile->m_pInfoButton->setMenu(menu);
    tile->m_pInfoButton->setStyleSheet(tile->m_pInfoButton->styleSheet()
                                       + QStringLiteral("QPushButton::menu-indicator{image: none;width: 0px;}"));
    connect(menu, qOverload<uint>(&DriveInfoPopupMenu::OnAboutToShow), this, &ForensicDriveListWdgt::DriveInfoMenu);
}

void ForensicDriveListWdgt::DriveInfoMenu(unsigned int n)
{
    RaiseOpenPopups();
    // The tiles of a refresh under way stand for the list being replaced.
    if (!m_refreshing)
        ShowDriveDetails(m_lstDriveInfoActions, n, gApp.pDriveListHead);
    OnMouseLeaved(QString::number(n));
}

QList<CustomVolumeButton*> ForensicDriveListWdgt::VolumeTiles() const
{
    return TilesOf<CustomVolumeButton>(m_pVolumeList);
}

QList<CustomHardDriveButton*> ForensicDriveListWdgt::DiskTiles() const
{
    return TilesOf<CustomHardDriveButton>(m_pDiskList);
}

void ForensicDriveListWdgt::OnMouseEntered(const QString& strSelectedDriveID)
{
    bool ok = false;
    const uint32_t id = strSelectedDriveID.toUInt(&ok);
    if (ok && !m_refreshing)
        ShowTileHover(m_pVolumeList, m_pDiskList, id, "ForensicDriveListWdgt");
}

void ForensicDriveListWdgt::OnMouseLeaved(const QString& strSelectedDriveID)
{
    ShowTileRest(m_pVolumeList, m_pDiskList, strSelectedDriveID.toUInt());
}

// ---- Choosing -----------------------------------------------------------------------------

void ForensicDriveListWdgt::ClearChoice()
{
    gApp.pSelectedDrive = nullptr;
    m_pSegmentButton->setEnabled(false);
    m_pSegmentButton->m_pImageLabel->hide();
    m_pSegmentButton->m_pTextLabel->hide();
}

void ForensicDriveListWdgt::OnButtonItemClicked(const QString& strID)
{
    // A refresh under way is rebuilding the list the tiles stand for.
    if (gApp.bScanThreadRunning || m_refreshing)
        return;
    gApp.bSegmentRangeStale = 1;
    gApp.bOpticalDriveSelected = 0;
    // A segment dialog still open belongs to the earlier choice.
    m_pSegmentDialog->hide();
    const uint32_t id = TileNodeId(strID);
    QList<QPushButton*> tiles;
    for (CustomVolumeButton* t : VolumeTiles())
        tiles << t;
    for (CustomHardDriveButton* t : DiskTiles())
        tiles << t;
    for (QPushButton* tile : tiles) {
        const QString tileId = qobject_cast<CustomVolumeButton*>(tile)
                                   ? static_cast<CustomVolumeButton*>(tile)->GetDriveId()
                                   : static_cast<CustomHardDriveButton*>(tile)->GetDriveNumber();
        if (TileNodeId(tileId) == id)
            continue;
        tile->setChecked(false);
        if (QAbstractButton* mark = TileMark(tile))
            mark->setChecked(false);
        SetMarkIcon(tile, "img_Unselect.png");
    }
    ClearChoice();

    DriveNode* source = nullptr;
    bool volume = false;
    for (CustomVolumeButton* tile : VolumeTiles()) {
        if (TileNodeId(tile->GetDriveId()) != id)
            continue;
        SetMarkIcon(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png");
        if (tile->isChecked())
            source = TileNode(id, true);
        volume = source != nullptr;
        break;
    }
    if (!source) {
        for (CustomHardDriveButton* tile : DiskTiles()) {
            if (TileNodeId(tile->GetDriveNumber()) != id)
                continue;
            SetMarkIcon(tile, tile->isChecked() ? "img_Select.png" : "img_Unselect.png");
            if (tile->isChecked())
                source = TileNode(id, false);
            break;
        }
    }
    if (source) {
        gApp.pSelectedDrive = source;
        // The evidence is only read: a volume of unknown family stays so.
        if (volume) {
            const VolumeRecord* v = VolumeOf(source);
            gApp.nSourceFirstSector = int64_t(v->firstSector);
            gApp.nSourceLastSector = int64_t(v->lastSector);
        } else {
            gApp.nSourceFirstSector = 0;
            gApp.nSourceLastSector = int64_t(DiskOf(source)->sectorCount);
        }
        gApp.nSegmentFirstSector = gApp.nSourceFirstSector;
        gApp.nSegmentLastSector = segment::LastSectorOf(gApp.nSourceFirstSector, gApp.nSourceLastSector);
        m_pSegmentButton->setEnabled(true);
        m_pSegmentButton->m_pImageLabel->show();
        m_pSegmentButton->m_pTextLabel->show();
    }
    RaiseOpenPopups();
}

void ForensicDriveListWdgt::OnAdvanceSettings()
{
    if (!gApp.pSelectedDrive)
        return;
    CenterWidgetInRect(m_pSegmentDialog, CentreRect(this));
    m_pSegmentDialog->ApplyBackground();
    m_pSegmentDialog->ApplyTextPalette();
    m_pSegmentDialog->ApplyLabelPalette();
    m_pSegmentDialog->ApplyImages();
    m_pSegmentDialog->show();
    if (gApp.bSegmentRangeStale)
        m_pSegmentDialog->SetSectorRange();
}

// While the dialog is open the segment is counted in the dialog's units
// (coarser ones for large sources); closing it stores the segment in sectors.
void ForensicDriveListWdgt::CloseSegmentDialog()
{
    if (m_pSegmentDialog && m_pSegmentDialog->isVisible())
        m_pSegmentDialog->close();
}

void ForensicDriveListWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

void ForensicDriveListWdgt::OnSliderMoved(int)
{
    RaiseOpenPopups();
}

// ---- Refresh and reset --------------------------------------------------------------------

void ForensicDriveListWdgt::OnDriveRefresh()
{
    if (isVisible() && !m_refreshThread.isRunning())
        m_refreshThread.start(QThread::InheritPriority);
}

void ForensicDriveListWdgt::OnDriveRefreshingStart()
{
    if (!isVisible())
        return;
    // The tiles and the choice stand for the list about to be freed: the
    // choice goes now, not when the new list has come.
    m_refreshing = true;
    m_pSegmentDialog->hide();
    ClearChoice();
    for (CustomVolumeButton* t : VolumeTiles())
        t->setChecked(false);
    for (CustomHardDriveButton* t : DiskTiles())
        t->setChecked(false);
    const int pageId = PageTheme::CurrentPageId();
    if (m_pRefreshDialog)
        m_pRefreshDialog->deleteLater();
    m_pRefreshDialog = new ProgressDlg(pageId, window());
    CenterWidgetInRect(m_pRefreshDialog, CentreRect(this));
    m_pRefreshDialog->SetPageStyle(pageId);
    m_pRefreshDialog->progressBar->reset();
    m_pRefreshDialog->progressBar->hide();
    m_pRefreshDialog->InfoLabel->setText(tr("Refreshing drive list, Please wait..."));
    m_pRefreshDialog->SetTitle(tr("Refreshing drive"));
    m_pRefreshDialog->StartAnimation();
    m_pRefreshDialog->SetTextPalette();
    m_pRefreshDialog->show();
}

void ForensicDriveListWdgt::OnDriveRefreshingEnd()
{
    m_refreshing = false;
    if (!isVisible()) {
        if (m_pRefreshDialog)
            m_pRefreshDialog->hide();
        return;
    }
    gApp.bRemovablePromptAnswered = 0;
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    LoadVolumeTiles();
    LoadDiskTiles();
    if (m_pRefreshDialog) {
        m_pRefreshDialog->StopAnimation();
        m_pRefreshDialog->hide();
    }
}

void ForensicDriveListWdgt::ResetSelection()
{
    gApp.bSourceIsFile = 0;
    m_pSegmentDialog->hide();
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    gApp.nSourceFirstSector = gApp.nSourceLastSector = 0;
    m_pSegmentDialog->SetSectorRange();
}

void ForensicDriveListWdgt::ReloadDrives()
{
    ClearChoice();
    gApp.bSegmentRangeStale = 0;
    LoadVolumeTiles();
    LoadDiskTiles();
}

bool ForensicDriveListWdgt::CheckSourceSelected()
{
    gApp.bSourceIsFile = 0;
    CloseSegmentDialog();
    if (gApp.pSelectedDrive)
        return true;
    Notify(QString(), tr("Choose an evidence to create case."));
    return false;
}

void ForensicDriveListWdgt::Notify(const QString& title, const QString& text)
{
    if (m_notify) {
        m_notify(title, text);
        return;
    }
    ShowSmallMessage(kMessageIconInformation, title, text, 1, CentreRect(this), this);
}
