/*
 * Shows the saved scans listed in the user's settings and resumes the one the user picks. Rows
 * carry their file path and kind in two hidden columns, and the slots read the choice back from
 * there into m_selectedPath and m_selectedType. OnContinue hands a lost-volume scan straight to
 * its callback, while an ordinary scan first runs m_refresh; OnRefreshedShow then checks the file
 * and its source again, asks for a key where one is needed and calls the resume callback.
 * m_resumePending tells that run apart from a plain list refresh and keeps the list from being
 * reloaded meanwhile. A second thread, m_deviceRefresh, serves the drive refresh with its progress
 * dialog.
 */
#include "recovery/ui/home/ResumeRecoveryWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/app/DateTime.h"
#include "recovery/ui/dialogs/OwnFileDialog.h"
#include "recovery/ui/home/HomeLooks.h"
#include "recovery/app/SizeOfDrive.h"
#include "recovery/scanthreads/ScanInfoChecks.h"
#include "recovery/ui/dialogs/BitlockerDlg.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/QThreadLoad.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QDir>
#include <algorithm>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace HomeLooks;

namespace {

// The product code picks the settings store, so the saved-scan lists read here depend on the
// product. QSettings cannot be copied; returning the temporary directly works through the
// guaranteed elision of C++17, so do not turn it into a named local.
QSettings UserStore()
{
    return QSettings(QStringLiteral("Veltran"), gApp.nProductCode == kProductDataRecovery
                                                    ? QStringLiteral("RuviDozuvadoRidu")
                                                    : QStringLiteral("DadovUzedezazOvav"));
}

} // namespace

ResumeRecoveryWdgt::ResumeRecoveryWdgt(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("ResumeRecoveryWidget"));
    resize(1050, 553);
    setMinimumSize(1050, 553);
    setWindowFlags(Qt::FramelessWindowHint);
    m_refresh = new QThreadLoad(this);
    m_deviceRefresh = new QThreadLoad(this);
    // BuildPage must come first: the text and theme methods below, and the connections after them,
    // dereference the widgets it makes.
    BuildPage();
    Retranslate();
    SetPaletteTheme();
    SetButtonTheme();
    SetStyleSheetTheme();

    connect(m_pAddButton, &QPushButton::clicked, this, &ResumeRecoveryWdgt::OnAdd);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &ResumeRecoveryWdgt::OnRemove);
    connect(m_pList, &MyTreeWidget::MousePressed, this, &ResumeRecoveryWdgt::OnMousePressed);
    connect(m_pHeader, &QHeaderView::sectionPressed, this, &ResumeRecoveryWdgt::OnSectionPressed);
    connect(m_pHeader, &QHeaderView::sectionClicked, this, &ResumeRecoveryWdgt::OnSectionClicked);
    connect(m_pHeader, &QHeaderView::sectionResized, this, &ResumeRecoveryWdgt::OnSectionResized);
    connect(m_pHeader, &QHeaderView::sectionMoved, this, [this](int, int, int) { OnMousePressed(); });
    connect(m_pHeader, &QHeaderView::sectionDoubleClicked, this, &ResumeRecoveryWdgt::OnSectionPressed);
    for (QScrollBar* bar : {m_pList->verticalScrollBar(), m_pList->horizontalScrollBar()}) {
        connect(bar, &QScrollBar::sliderPressed, this, &ResumeRecoveryWdgt::OnMousePressed);
        // Scrolling, by drag or otherwise, is treated like a press: both end in RaiseOpenPopups.
        connect(bar, &QScrollBar::valueChanged, this, [this](int) { OnMousePressed(); });
    }
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, &ResumeRecoveryWdgt::OnItemDoubleClicked);
    connect(m_pList, &QTreeWidget::itemClicked, this, &ResumeRecoveryWdgt::OnSaveScanClicked);
    connect(m_refresh, &QThreadLoad::OnLoading, this, &ResumeRecoveryWdgt::OnRefreshedShow);
    // Queued explicitly, so the slot runs from the page's event loop rather than inside the
    // emitting call; it changes widgets, which must happen in the GUI thread.
    connect(m_refresh, &QThreadLoad::OnRefreshing, this, &ResumeRecoveryWdgt::OnRefreshingList, Qt::QueuedConnection);
    connect(m_deviceRefresh, &QThreadLoad::OnRefreshing, this, &ResumeRecoveryWdgt::OnDriveRefreshingStart,
            Qt::QueuedConnection);
    connect(m_deviceRefresh, &QThreadLoad::OnLoading, this, &ResumeRecoveryWdgt::OnDriveRefreshingEnd);
    connect(this, &ResumeRecoveryWdgt::HintOfDrive, this, &ResumeRecoveryWdgt::OnHintForConnectDrive);
}

ResumeRecoveryWdgt::~ResumeRecoveryWdgt()
{
    // The refresh threads end before the page's members go.
    delete m_refresh;
    delete m_deviceRefresh;
    // RefreshRunning tests m_refresh for null, so a late call during the rest of the teardown gets
    // false instead of reading a deleted thread.
    m_refresh = m_deviceRefresh = nullptr;
}

// Makes the widgets without texts or colours; Retranslate and the theme methods supply those.
// Widgets created without a parent get one when their layout is installed on m_pBackgroundLabel.
void ResumeRecoveryWdgt::BuildPage()
{
    m_pBackgroundLabel = new QLabel(this);
    m_pBackgroundLabel->setObjectName(QStringLiteral("BackgroundLabel"));
    m_pSpacerLabel = new QLabel;
    m_pSpacerLabel->setFixedWidth(30);
    m_pSpacerLabel->hide();

    m_pTitleLabel = new QLabel;
    m_pTitleLabel->setFixedHeight(Sc(30));
    m_pTitleLabel->setFont(Roboto(16));
    m_pTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pDescriptionLabel = new QLabel;
    m_pDescriptionLabel->setFixedHeight(Sc(30));
    m_pDescriptionLabel->setFont(Roboto(10));

    m_pList = new MyTreeWidget;
    m_pList->setObjectName(QStringLiteral("SavedScanList"));
    m_pHeader = new CustomHeader(m_pList);
    // Rows are picked by selection here, so the header's check box has no use.
    m_pHeader->CheckBox()->hide();
    m_pList->setHeader(m_pHeader);
    m_pList->setUniformRowHeights(true);
    m_pList->setColumnCount(kColumnCount);
    m_pList->setRootIsDecorated(false);
    // The two hidden columns are the row's data, not decoration: the click, double-click, remove
    // and resume code reads kind and path from them.
    m_pList->setColumnHidden(kType, true);
    m_pList->setColumnHidden(kPath, true);
    m_pHeader->resizeSection(kName, Sc(280));
    // The date column holds a whole date text ("2026-12-17 Wed 23:59:59") in
    // the list's font, with the cell's margins, at least the given width.
    {
        // Measured in the same font as the list, so the column follows font and scaling. If the
        // text takes 170 pixels and Sc(24) is 24, the width is max(Sc(150), 194); the sample
        // should stay as long as the longest date form shown.
        const QFontMetrics fm(Roboto(10));
        const int dateText = fm.horizontalAdvance(QStringLiteral("2026-12-17 Wed 23:59:59"));
        m_pHeader->resizeSection(kDate, std::max(Sc(150), dateText + Sc(24)));
    }
    m_pHeader->resizeSection(kSize, Sc(90));
    m_pHeader->resizeSection(kVolume, Sc(90));
    m_pHeader->resizeSection(kFolder, Sc(90));
    // The last column takes up the remaining width, so the size given to it above is just a
    // starting value.
    m_pHeader->setStretchLastSection(true);
    m_pHeader->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pList->setTextElideMode(Qt::ElideMiddle);
    m_pList->setFont(Roboto(10));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setIconSize(QSize(Sc(26), Sc(26)));

    m_pAddButton = new QPushButton;
    m_pAddButton->setObjectName(QStringLiteral("AddButton"));
    m_pAddButton->setFixedSize(Sc(26), Sc(26));
    m_pRemoveButton = new QPushButton;
    m_pRemoveButton->setObjectName(QStringLiteral("RemoveButton"));
    m_pRemoveButton->setFixedSize(Sc(26), Sc(26));
    // Stays off until a row is chosen; AddRow and OnSaveScanClicked turn it on.
    m_pRemoveButton->setEnabled(false);
    m_pAnimationLabel = new QLabel;
    m_pAnimationLabel->setFixedSize(Sc(24), Sc(24));
    m_pAnimationLabel->setAlignment(Qt::AlignCenter);
    m_pMessageLabel = new QLabel;
    m_pMessageLabel->setFixedSize(Sc(500), Sc(20));
    m_pMessageLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pMessageLabel->setFont(Roboto(10));
    for (QLabel* l : {m_pTitleLabel, m_pDescriptionLabel, m_pAnimationLabel, m_pMessageLabel})
        l->setAttribute(Qt::WA_TranslucentBackground);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(Sc(6));
    buttons->addWidget(m_pAddButton);
    buttons->addWidget(m_pRemoveButton);
    buttons->addSpacing(Sc(10));
    buttons->addWidget(m_pAnimationLabel);
    buttons->addWidget(m_pMessageLabel);
    buttons->addStretch(1);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Sc(6));
    column->addWidget(m_pTitleLabel);
    column->addWidget(m_pDescriptionLabel);
    column->addWidget(m_pList, 1);
    column->addLayout(buttons);

    auto* grid = new QGridLayout(m_pBackgroundLabel);
    grid->setContentsMargins(Sc(260), Sc(20), Sc(40), Sc(200));
    grid->addLayout(column, 0, 0);
    grid->addWidget(m_pSpacerLabel, 0, 1);
    setCentralWidget(m_pBackgroundLabel);
}

// Sets the fixed texts of the page and may run any number of times. The rows are not touched here.
void ResumeRecoveryWdgt::Retranslate()
{
    m_pTitleLabel->setText(tr("Resume Recovery"));
    m_pDescriptionLabel->setText(tr("Select the scan information and click on 'Resume' to resume recovery."));
    m_pAddButton->setToolTip(tr("Add scan information to the list"));
    m_pRemoveButton->setToolTip(tr("Remove scan information from the list"));
    m_pAddButton->setAccessibleName(tr("Add scan information to the list"));
    m_pRemoveButton->setAccessibleName(tr("Remove scan information from the list"));
    const QString three = QStringLiteral("   ");
    const QString four = QStringLiteral("    ");
    // Labels are assigned by position, so their order must match the column constants. The leading
    // spaces line the titles up with the padded cell texts. "Type" and "Path" head the hidden
    // columns and are not translated.
    m_pList->setHeaderLabels({QStringLiteral("       ") + tr("Name"), four + tr("Date & Time"), four + tr("Size"),
                              QStringLiteral("Type"), QStringLiteral("Path"), four + tr("Volume"), four + tr("Path")});
    m_pList->setAccessibleName(tr("Scan information"));
    // What the two hidden columns hold, for assistive technology.
    m_pList->headerItem()->setData(kType, Qt::AccessibleTextRole, tr("Source kind"));
    m_pList->headerItem()->setData(kPath, Qt::AccessibleTextRole, tr("Scan information file"));
    Q_UNUSED(three);
}

void ResumeRecoveryWdgt::changeEvent(QEvent* event)
{
    // Rows already listed keep the day names they were built with, since AddRow formats the date
    // once; the next fill of the list uses the new language.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMainWindow::changeEvent(event);
}

// ---- Theme ----------------------------------------------------------------------------

void ResumeRecoveryWdgt::SetButtonTheme()
{
    // Builds both button sheets from a naming scheme. For "Add" the light theme uses img_Add.png
    // and img_AddHover.png; other themes use img_Add_RR.png and img_AddHover_RR.png. Pressed
    // shares the hover picture and disabled the plain one. An empty image folder clears the
    // sheets.
    const QString folder = DialogTheme::ImageFolder();
    const bool light = gApp.nThemeCode == 1;
    const QString suffix = light ? QString() : QStringLiteral("_RR");
    auto sheet = [&](const char* name) {
        const QString plain = folder + QStringLiteral("img_") + QLatin1String(name) + suffix + QStringLiteral(".png");
        const QString hover = folder + QStringLiteral("img_") + QLatin1String(name) + QStringLiteral("Hover") + suffix
                              + QStringLiteral(".png");
        return QStringLiteral("QPushButton{background: transparent;border: none;border-image: url(%1);}"
                              "QPushButton:hover{border-image: url(%2);}"
                              "QPushButton:pressed{border-image: url(%2);}"
                              "QPushButton:disabled{border-image: url(%1);}"
                              "QToolTip{color: #000000;background-color: #FFFFFF;}")
            .arg(plain, hover);
    };
    m_pAddButton->setStyleSheet(folder.isEmpty() ? QString() : sheet("Add"));
    m_pRemoveButton->setStyleSheet(folder.isEmpty() ? QString() : sheet("Remove"));
}

void ResumeRecoveryWdgt::SetPaletteTheme()
{
    // Everything but the light theme gets white text, an unknown code included.
    const bool light = gApp.nThemeCode == 1;
    SetGrey(m_pTitleLabel, light ? 19 : 255);
    for (QLabel* l : {m_pDescriptionLabel, m_pAnimationLabel, m_pMessageLabel})
        SetGrey(l, light ? 0 : 255);
}

void ResumeRecoveryWdgt::SetStyleSheetTheme()
{
    // The list sheets of the theme's trees (header included).
    int sheet = -1;
    // Sheet numbers index gApp.strStyleSheets. The start value -1 means no sheet and is tested
    // before the cast to size_t, where it would become a huge index.
    switch (gApp.nThemeCode) {
    case 1: sheet = 99; break;
    case 2: sheet = 101; break;
    case 3: sheet = 102; break;
    default: break;
    }
    m_pList->setStyleSheet(sheet >= 0 ? gApp.strStyleSheets[size_t(sheet)] : QString());
    m_pList->setAlternatingRowColors(gApp.nThemeCode == 1 || gApp.nThemeCode == 2);
}

// ---- The list -------------------------------------------------------------------------

QString ResumeRecoveryWdgt::SizeOfDrive(qlonglong size) const
{
    // The leading :: reaches the free function; without it this method would call itself without
    // end.
    return ::SizeOfDrive(size);
}

void ResumeRecoveryWdgt::AddRow(const QString& path, int type)
{
    // A lost-partition scan names its source by the source's kind.
    scaninfo::ScanFileListData data;
    if (type == kLostVolumeScanRow)
        scaninfo::ReadLostVolumeListData(path, &data);
    else
        scaninfo::ReadScanFileListData(path, &data);
    const QFileInfo info(path);
    const QString three = QStringLiteral("   ");
    // Giving the list as parent appends the row at the end, which OnAdd relies on to find it
    // again.
    auto* item = new QTreeWidgetItem(m_pList);
    item->setText(kName, info.fileName());
    item->setToolTip(kName, info.fileName());
    item->setIcon(kName, QIcon(DialogTheme::ImageFolder() + QStringLiteral("img_LoadScan.png")));
    // The date as the file keeps it, with the day named in the interface
    // language.
    const QString date = StoredDateTextIn(data.dateText, gApp.InterfaceLocale());
    // The three spaces are padding for the shown cells; the tooltips get the bare text.
    item->setText(kDate, three + date);
    item->setToolTip(kDate, date);
    item->setText(kSize, three + SizeOfDrive(info.size()) + QLatin1Char(' '));
    item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(kType, QString::number(type));
    // Kept without padding, because AlreadyAdded compares it exactly and the resume code opens the
    // file by it.
    item->setText(kPath, path);
    item->setText(kVolume, three + data.sourceName);
    item->setToolTip(kVolume, data.sourceName);
    item->setText(kFolder, three + info.absolutePath());
    for (int c = 0; c < kColumnCount; ++c)
        item->setSizeHint(c, QSize(Sc(32), Sc(32)));
    m_listedPaths << path;
    // The first row is selected at once, so a filled list has a choice ready. Selecting it in code
    // does not send itemClicked, so path, kind and the remove button are set by hand. The button
    // stays off while a refresh runs.
    if (m_pList->topLevelItemCount() == 1) {
        item->setSelected(true);
        m_pList->setCurrentItem(item);
        m_selectedPath = path;
        m_selectedType = type;
        m_pRemoveButton->setEnabled(!RefreshRunning());
    }
}

// Adds the usable entries of one settings array. The array's name is also the key of the value
// inside each element. Entries that fail a test are passed over and stay in the settings.
void ResumeRecoveryWdgt::FillFromArray(const QString& array, int type)
{
    QSettings store = UserStore();
    // QSettings keeps an array's length under "<array>/size"; a missing array gives 0 and the loop
    // does not run.
    const int size = store.value(array + QStringLiteral("/size"), 0).toInt();
    // The kind numbers stored in the files: 11 for an ordinary scan, 12 for a lost-volume scan.
    // OnAdd and OnContinue test the same two, so they must change together.
    const int fileType = type == kScanInfoRow ? 11 : 12;
    store.beginReadArray(array);
    // At most ten entries are read: a stored size of 14 still stops after index 9, and a size of 3
    // stops after index 2.
    for (int i = 0; i < std::min(size, 10); ++i) {
        store.setArrayIndex(i);
        const QString path = store.value(array).toString();
        // The order matters: empty, repeated and vanished paths drop out before the checks that
        // look into the file. The last test keeps a file of the other kind out of this array's
        // rows.
        if (path.isEmpty() || IsPathListed(path) || !QFileInfo::exists(path)
            || !scaninfo::CheckScanFileTitle(path, gApp.nProductCode)
            || !scaninfo::CheckScanFileVersion(path, gApp.nProductCode) || scaninfo::ScanFileType(path) != fileType)
            continue;
        AddRow(path, type);
    }
    store.endArray();
}

// Rebuilds the list from the settings and forgets the current choice. Lost-volume scans are filled
// first, so they stand on top, and AddRow selects the first row that appears, whichever array it
// comes from.
void ResumeRecoveryWdgt::LoadSavedScanList()
{
    m_pList->clear();
    m_listedPaths.clear();
    m_selectedPath.clear();
    m_selectedType = 0;
    m_pRemoveButton->setEnabled(false);
    FillFromArray(QStringLiteral("LostVolumeSaveScan"), kLostVolumeScanRow);
    // A path in both arrays is listed twice, once per kind of row.
    m_listedPaths.clear();
    FillFromArray(QStringLiteral("SaveScanInformation"), kScanInfoRow);
    m_listFilled = false;
}

// Unlocks the page after a refresh or a failed resume. While a resume is pending or the thread
// runs, the rows are kept, because a reload would drop the selected path.
void ResumeRecoveryWdgt::ResetListState()
{
    m_pAddButton->setEnabled(true);
    // Not the last word when the list is reloaded: LoadSavedScanList turns the button off, and
    // AddRow turns it on again if there is a first row. An empty list therefore ends with it off.
    m_pRemoveButton->setEnabled(true);
    m_pAnimationLabel->clear();
    m_pMessageLabel->clear();
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    if (!m_resumePending && !RefreshRunning())
        LoadSavedScanList();
}

bool ResumeRecoveryWdgt::RefreshRunning() const
{
    return m_refresh && m_refresh->isRunning();
}

// Looks through the rows rather than m_listedPaths, which after a load holds just the paths of the
// second array. The comparison is exact, letter case included.
bool ResumeRecoveryWdgt::AlreadyAdded(const QString& strImageFileName) const
{
    for (int i = 0; i < m_pList->topLevelItemCount(); ++i)
        if (m_pList->topLevelItem(i)->text(kPath) == strImageFileName)
            return true;
    return false;
}

void ResumeRecoveryWdgt::OnDefault()
{
    // A reload during the refresh would clear the rows and the choice that OnRefreshedShow still
    // needs.
    if (RefreshRunning())
        return;
    LoadSavedScanList();
}

// Records the row as the current choice. OnAdd and OnRemove call it too, with column 0, since the
// column is not used.
void ResumeRecoveryWdgt::OnSaveScanClicked(QTreeWidgetItem* item, int)
{
    if (RefreshRunning() || !item)
        return;
    m_selectedPath = item->text(kPath);
    m_selectedType = item->text(kType).toInt();
    m_pRemoveButton->setEnabled(true);
}

void ResumeRecoveryWdgt::OnItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (RefreshRunning() || !item)
        return;
    const int type = item->text(kType).toInt();
    // A row of another kind has no resume path, so the double click does nothing.
    if (type != kScanInfoRow && type != kLostVolumeScanRow)
        return;
    OnSaveScanClicked(item, column);
    OnContinue();
}

// Asks for a file, checks it and adds it as the selected row. The file comes from the injected
// chooser if one is set, else from the platform's dialog, else from the program's own.
void ResumeRecoveryWdgt::OnAdd()
{
    if (RefreshRunning())
        return;
    QString path;
    if (m_chooser) {
        path = m_chooser();
    } else if (OwnFileDialog::PlatformDialogs()) {
        // The user's home folder, not the program's resources.
        path = QFileDialog::getOpenFileName(this, tr("Open File"), QDir::homePath());
    } else {
        path = OwnFileDialog::OpenFileName(tr("Open File"), QString());
    }
    RaiseOpenPopups();
    // These cases end without a message: a cancelled dialog, a file already listed, and a disk
    // image. The suffix test ignores case, so "disk.IMG" is turned down as well.
    if (path.isEmpty() || AlreadyAdded(path) || path.endsWith(QStringLiteral(".img"), Qt::CaseInsensitive))
        return;
    m_pList->clearSelection();
    // The title is tested before the version, so a file of some other format is reported as
    // invalid, and one with the right title but a wrong version as incompatible.
    if (!scaninfo::CheckScanFileTitle(path, gApp.nProductCode)) {
        OnNotValidFile();
        return;
    }
    if (!scaninfo::CheckScanFileVersion(path, gApp.nProductCode)) {
        OnIncompatibleFile();
        return;
    }
    const int fileType = scaninfo::ScanFileType(path);
    // Turns the number in the file into a row kind: 12 gives a lost-volume row, 11 an ordinary
    // one. For example, 7 gives 0, which means no kind, and nothing is added.
    const int type = fileType == 12 ? kLostVolumeScanRow : fileType == 11 ? kScanInfoRow : 0;
    if (!type)
        return;
    AddRow(path, type);
    QTreeWidgetItem* item = m_pList->topLevelItem(m_pList->topLevelItemCount() - 1);
    // Clears what AddRow may have selected, then selects the new row, so that the list and the
    // remembered choice name the same file.
    m_pList->clearSelection();
    item->setSelected(true);
    m_pList->setCurrentItem(item);
    m_listFilled = false;
    OnSaveScanClicked(item, 0);
}

void ResumeRecoveryWdgt::OnRemove()
{
    if (RefreshRunning())
        return;
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    // Must come before the delete, as the path is read from the row itself. removeOne does nothing
    // if the path is not in the list.
    m_listedPaths.removeOne(selected.first()->text(kPath));
    // Deleting the item also takes it out of the tree.
    delete selected.first();
    // Read again, because the view can move the selection to a neighbour when the row goes. If it
    // did, that row becomes the choice; if not, the choice is cleared.
    const QList<QTreeWidgetItem*> rest = m_pList->selectedItems();
    if (!rest.isEmpty()) {
        OnSaveScanClicked(rest.first(), 0);
    } else {
        m_selectedPath.clear();
        m_selectedType = 0;
        m_pRemoveButton->setEnabled(false);
    }
}

// ---- Resuming -------------------------------------------------------------------------

void ResumeRecoveryWdgt::OnContinue()
{
    // Starts the resume of the selected row. An ordinary scan continues in OnRefreshedShow once
    // the thread has refreshed; a lost-volume scan is handed to its callback here, without a
    // refresh.
    if (RefreshRunning())
        return;
    const QList<QTreeWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty())
        return;
    m_selectedPath = selected.first()->text(kPath);
    m_selectedType = selected.first()->text(kType).toInt();
    // Drops a pending state left by an earlier cancelled key dialog, so an early return below does
    // not keep the list from reloading.
    m_resumePending = false;
    const QString path = m_selectedPath;
    scaninfo::ScanFileListData data;
    if (m_selectedType == kScanInfoRow) {
        // A file that went away since the list was filled ends here.
        if (!scaninfo::CheckScanFileTitle(path, gApp.nProductCode)
            || !scaninfo::CheckScanFileVersion(path, gApp.nProductCode) || scaninfo::ScanFileType(path) != 11
            || !scaninfo::ReadScanFileListData(path, &data))
            return;
        m_sourceName = data.sourceName;
        m_dateText = data.dateText;
        // Must be set before the thread starts: OnRefreshingList picks its text by it, and
        // OnRefreshedShow would otherwise take the run for a plain list refresh.
        m_resumePending = true;
        m_refresh->start(QThread::InheritPriority);
    } else if (m_selectedType == kLostVolumeScanRow) {
        if (!scaninfo::CheckScanFileTitle(path, gApp.nProductCode))
            return;
        // The version failure is the one that shows a message on this branch; a wrong title, a
        // wrong kind or an unreadable file ends without one.
        if (!scaninfo::CheckScanFileVersion(path, gApp.nProductCode)) {
            OnIncompatibleFile();
            return;
        }
        if (scaninfo::ScanFileType(path) != 12 || !scaninfo::ReadLostVolumeListData(path, &data))
            return;
        m_sourceName = data.sourceName;
        m_dateText = data.dateText;
        if (m_lostVolume)
            m_lostVolume(path);
    }
}

// Locks the page while the refresh runs: options, both buttons and row selection. ResetListState
// undoes the last two, and OnRefreshedShow turns the options on again.
void ResumeRecoveryWdgt::OnRefreshingList()
{
    if (m_enableOptions)
        m_enableOptions(false);
    m_pAddButton->setEnabled(false);
    m_pRemoveButton->setEnabled(false);
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    StartAnimation(QStringLiteral("   ") + (m_resumePending ? tr("Checking connected drives...") : tr("Refreshing list...")));
}

// Ends a refresh and, if a resume is pending, carries it through. The checks run from file to
// source to key, and each failure clears the pending flag so that ResetListState can reload the
// list.
void ResumeRecoveryWdgt::OnRefreshedShow()
{
    if (m_enableOptions)
        m_enableOptions(true);
    StopAnimation();
    // A plain refresh has nothing to resume; unlocking and reloading the list is all that remains.
    if (!m_resumePending) {
        ResetListState();
        return;
    }
    // A copy is needed: ResetListState below may reload the list, and that clears or replaces
    // m_selectedPath.
    const QString path = m_selectedPath;
    // The title and version were tested before the refresh too, but the file can vanish or change
    // while it runs.
    if (!scaninfo::CheckScanFileTitle(path, gApp.nProductCode)) {
        m_resumePending = false;
        ResetListState();
        OnNotValidFile();
        return;
    }
    if (!scaninfo::CheckScanFileVersion(path, gApp.nProductCode)) {
        m_resumePending = false;
        ResetListState();
        OnIncompatibleFile();
        return;
    }
    QString hint;
    // The source of the saved scan was not found among what is connected now. The hint receives
    // the text that the message shows as the drive or image name.
    if (!scaninfo::CheckScanFileSource(path, &hint)) {
        m_resumePending = false;
        gApp.bOpticalDriveSelected = 0;
        if (m_missingSource)
            m_missingSource();
        NotifyHintOfDrive(hint);
        // A scan of a virtual disk names that disk's file as well, unless
        // the hint above already did.
        const QString disk = scaninfo::ScanFileVirtualDiskPath(path);
        if (!disk.isEmpty() && disk != hint)
            NotifyHintOfDrive(disk);
        return;
    }
    // The flag is cleared on the success path as well as on the missing-source one, so the resume
    // does not start with an optical selection left over from another page.
    gApp.bOpticalDriveSelected = 0;
    m_resumePending = false;
    // Unlocks the page before the password dialogs, so it is usable again whichever way they end.
    ResetListState();
    // Three ways on: an APFS-encrypted source asks for a password, a BitLocker source for a key,
    // and the rest goes to the plain resume callback. The APFS flag is tested first and decides if
    // it is set.
    if (scaninfo::ReadApfsEncryptedFlag(path)) {
        AskApfsPasswordAndResume(path);
        return;
    }
    if (!scaninfo::ReadBitLockerFlag(path)) {
        if (m_resume)
            m_resume(path);
        return;
    }
    AskBitLockerKeyAndResume(path);
}

// Asks for the volume password and passes it on as text through the same callback that BitLocker
// sources use.
void ResumeRecoveryWdgt::AskApfsPasswordAndResume(const QString& path)
{
    BitlockerDlg dialog(PageTheme::CurrentPageId(), this);
    dialog.SetPasswordOnly(tr("Enter APFS Volume Password"));
    if (QWidget* top = window())
        CenterWidgetInRect(&dialog, top->geometry());
    // An accepted result is not enough: the checked state of the buttons tells which one ended the
    // dialog.
    if (dialog.exec() != QDialog::Accepted || !dialog.OkButton->isChecked()) {
        // Pending stays set just when Cancel was the checked button; otherwise the resume is
        // dropped.
        m_resumePending = dialog.CancelButton->isChecked();
        return;
    }
    QString password = dialog.PasswordLineEdit->text();
    dialog.PasswordLineEdit->clear();
    // An empty entry leaves the resume pending, as Cancel does: nothing is
    // loaded without a key.
    if (password.isEmpty()) {
        m_resumePending = true;
        return;
    }
    if (m_bitLockerResume)
        m_bitLockerResume(path, password, kKeyIsText);
    // Comes after the hand-over, since the callback would otherwise receive zero characters.
    for (QChar& c : password)
        c = QChar(0);
}

void ResumeRecoveryWdgt::AskBitLockerKeyAndResume(const QString& path)
{
    // The saved source is a BitLocker volume: the load unlocks it again with
    // the key asked here. A volume that carries a clear key needs none.
    if (scaninfo::ReadClearKeyFlag(path)) {
        // The one branch that passes an empty key on purpose; an empty entry typed in the dialog
        // below does not reach the callback.
        if (m_bitLockerResume)
            m_bitLockerResume(path, QString(), kKeyIsText);
        return;
    }
    BitlockerDlg dialog(PageTheme::CurrentPageId(), this);
    if (QWidget* top = window())
        CenterWidgetInRect(&dialog, top->geometry());
    const int result = dialog.exec();
    // Ends without touching m_resumePending, which OnRefreshedShow has already cleared. Cancel is
    // handled at the end of the method, for an accepted result with that button checked.
    if (result != QDialog::Accepted)
        return;
    if (dialog.OkButton->isChecked()) {
        QString key;
        uint8_t kind = kKeyIsText;
        if (dialog.PasswordRadioButton->isChecked()) {
            key = dialog.PasswordLineEdit->text();
            dialog.PasswordLineEdit->clear();
        } else if (dialog.StartupKeyRadioButton->isChecked()) {
            // Here the key is the path of a startup key file, not the key's characters, and the
            // kind passed with it tells the callback how to read it.
            key = dialog.StartUpKeyPathLineEdit->text();
            kind = kKeyIsStartupKeyFile;
        } else {
            // Neither way of unlocking was chosen, so there is nothing to pass on.
            return;
        }
        // An empty entry leaves the resume pending, as Cancel does.
        if (key.isEmpty()) {
            m_resumePending = true;
            return;
        }
        if (m_bitLockerResume)
            m_bitLockerResume(path, key, kind);
        for (QChar& c : key) // the typed characters, not only the handle
            c = QChar(0);
        return;
    }
    if (dialog.CancelButton->isChecked())
        m_resumePending = true;
}

// Shows the busy picture and text beside the buttons. A movie from an earlier start is deleted
// first, so repeated calls do not pile up. With an empty image folder the text appears alone.
void ResumeRecoveryWdgt::StartAnimation(const QString& text)
{
    delete m_pMovie;
    m_pMovie = nullptr;
    const QString folder = DialogTheme::ImageFolder();
    if (!folder.isEmpty()) {
        m_pMovie = new QMovie(folder + QStringLiteral("img_Scan.gif"), QByteArray(), this);
        m_pMovie->setScaledSize(QSize(Sc(24), Sc(24)));
        m_pAnimationLabel->setMovie(m_pMovie);
        m_pMovie->start();
    }
    m_pMessageLabel->setFont(Roboto(10));
    m_pMessageLabel->setText(text);
}

void ResumeRecoveryWdgt::StopAnimation()
{
    if (m_pMovie)
        m_pMovie->stop();
    // The label lets go of the movie before it is deleted below. Nulling the pointer afterwards
    // makes a second stop harmless.
    m_pAnimationLabel->clear();
    m_pMessageLabel->clear();
    delete m_pMovie;
    m_pMovie = nullptr;
}

// Locks the page while the drive list is refreshed; OnLoadingDrive is its counterpart and releases
// the same controls. Both do nothing while the page is hidden.
void ResumeRecoveryWdgt::OnWidgetDisable()
{
    if (!isVisible())
        return;
    if (m_enableOptions)
        m_enableOptions(false);
    m_pAddButton->setEnabled(false);
    m_pRemoveButton->setEnabled(false);
    m_pList->setSelectionMode(QAbstractItemView::NoSelection);
    StartAnimation(QStringLiteral("   ") + tr("Refreshing Drive List, Please wait...") + QStringLiteral("   "));
}

void ResumeRecoveryWdgt::OnLoadingDrive()
{
    if (!isVisible())
        return;
    // The rows are not reloaded here, unlike in ResetListState, so the list and its choice outlast
    // a drive refresh.
    StopAnimation();
    m_pAddButton->setEnabled(true);
    m_pRemoveButton->setEnabled(true);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    if (m_enableOptions)
        m_enableOptions(true);
}

// Starts the device refresh just for the visible page. Its signals lead to OnDriveRefreshingStart
// and OnDriveRefreshingEnd, which show and hide the progress dialog.
void ResumeRecoveryWdgt::OnDriveRefresh()
{
    if (isVisible())
        m_deviceRefresh->start(QThread::InheritPriority);
}

void ResumeRecoveryWdgt::OnDriveRefreshingStart()
{
    if (!isVisible())
        return;
    // Made on first use and kept: OnDriveRefreshingEnd hides it, and the next refresh shows the
    // same dialog. Position, page style and texts are therefore set again on each start.
    if (!m_pRefreshDlg)
        m_pRefreshDlg = new ProgressDlg(PageTheme::CurrentPageId(), window());
    if (QWidget* top = window())
        CenterWidgetInRect(m_pRefreshDlg, top->geometry());
    m_pRefreshDlg->SetPageStyle(PageTheme::CurrentPageId());
    m_pRefreshDlg->progressBar->reset();
    // No percentage is shown for this run, so the bar is hidden and the animation stands in for
    // it.
    m_pRefreshDlg->progressBar->hide();
    m_pRefreshDlg->InfoLabel->setText(tr("Refreshing drive list, Please wait..."));
    m_pRefreshDlg->SetTitle(tr("Refreshing drive"));
    m_pRefreshDlg->StartAnimation();
    m_pRefreshDlg->show();
}

void ResumeRecoveryWdgt::OnDriveRefreshingEnd()
{
    // Without a dialog there is nothing to end, as when the page was hidden at the time the
    // refresh began.
    if (!isVisible() || !m_pRefreshDlg)
        return;
    m_pRefreshDlg->StopAnimation();
    m_pRefreshDlg->hide();
}

void ResumeRecoveryWdgt::OnMousePressed() { RaiseOpenPopups(); }
void ResumeRecoveryWdgt::OnSectionPressed(int) { RaiseOpenPopups(); }
void ResumeRecoveryWdgt::OnSectionClicked(int) { RaiseOpenPopups(); }
void ResumeRecoveryWdgt::OnSectionResized(int, int, int) { RaiseOpenPopups(); }

// ---- Messages -------------------------------------------------------------------------

void ResumeRecoveryWdgt::Message(const QString& title, const QString& heading, const QString& body, bool medium)
{
    // An injected handler replaces the boxes entirely and gets heading and body as one text: "A"
    // and "B" arrive as "A", a line break and "B". An empty heading adds no blank line.
    if (m_messages) {
        m_messages(title, heading.isEmpty() ? body : heading + QLatin1Char('\n') + body);
        return;
    }
    const QRect rect = window() ? window()->geometry() : geometry();
    if (!medium) {
        // The small box has no place for the heading, so callers that pass medium as false leave
        // it empty.
        ShowSmallMessage(kMessageIconInformation, title, body, 0, rect, this);
        return;
    }
    // Non-modal: the user attaches the disk while it is open.
    auto* box = new ExtendedMediumMessageDlg(PageTheme::CurrentPageId(), kMessageIconInformation, this);
    // show() returns at once and no pointer is kept, so the box must delete itself when the user
    // closes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    FillMediumMessage(*box, title, heading, body);
    CenterWidgetInRect(box, rect);
    box->show();
}

void ResumeRecoveryWdgt::OnNotValidFile()
{
    QString tail;
    // The wording depends on the product code and, within the data recovery product, on its mode;
    // modes other than 6 and 7 share the default text.
    if (gApp.nProductCode == kProductDataRecovery) {
        switch (gApp.nProductMode) {
        case 6: tail = tr("Please select a valid scan file that is created by Veltran Data Forensic."); break;
        case 7: tail = tr("Please select a valid scan file that is created by Veltran Forensic ToolKit."); break;
        default: tail = tr("Please select a valid scan file that is created by Veltran Data Recovery."); break;
        }
    } else {
        tail = tr("Please select a valid scan file that is created by Veltran Zudev Ororudod.");
    }
    Message(tr("Invalid Saved Scan"), QString(), tr("It is not a valid scan file.") + QLatin1Char('\n') + tail, false);
}

void ResumeRecoveryWdgt::OnIncompatibleFile()
{
    Message(tr("Incompatible Saved Scan"), QString(),
            tr("Selected scan information is incompatible as it was saved using an older version of the software. "
               "You need to rescan the drive to recover data."),
            false);
}

void ResumeRecoveryWdgt::OnHintForConnectDrive(const QString& strHint)
{
    // Comes before the message: OnRefreshingList had locked the page, and the box is non-modal, so
    // the list must be usable while it is open. For a virtual disk this can run twice, once for
    // the source and once for the disk's file.
    ResetListState();
    Message(tr("Source Not Found"),
            tr("Please make sure to connect the media whose scan information is being used for recovery."),
            tr("If scan information is of an image file please verify that it is present at the same location.")
                + QLatin1Char('\n') + tr("Drive/Media or Image Name : ") + strHint,
            true);
}

#include "moc_ResumeRecoveryWdgt.cpp"
