/*
 * Runs the program's frameless main window: a title strip, a header and a grid of pages, with the
 * navigation panel, action bar and popups floating over it. A page change goes from an operation
 * name through FindNavOp to RunNavOp, which sets the bar, colours and layout and then switches or
 * starts a slide whose finished signals complete the change. m_currentPage is the target and
 * m_previousPage the page being left until PageOut or the switch makes them equal. Pages are made
 * at first use by Page(), while ExistingPage() just looks. gApp carries the state shared with the
 * pages: theme, scale, selected drive and running task.
 */
#include "recovery/ui/main/MainWindow.h"

#include "platform/Settings.h"
#include "platform/gui/Screen.h"
#include "platform/OsRelease.h"
#include "recovery/app/ShellHelpers.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/app/ProductForensics.h"
#include "recovery/ui/dialogs/RL_HelpDialog.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/QRoundProgressBar.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ext/LinuxFileSys.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/ui/dialogs/AboutDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/KeyboardFocus.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/MoreToolsWdgt.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/ActionBarTables.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/NavigationTables.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/dialogs/OptionButtons.h"
#include "recovery/ui/home/myCustomWidgetAction.h"
#include "recovery/ui/main/DriveListCleanup.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellSupport.h"
#include "recovery/ui/main/ShellTheme.h"
#include "recovery/ui/main/TicketConsent.h"
#include "recovery/app/ScanSummary.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/startup/MainWindowSeam.h"
#include "recovery/ui/update/RecoveryUpdate.h"
#include "recovery/ui/dialogs/LabServiceDlgs.h"
#include "recovery/ui/dialogs/settings/GeneralWdgt.h"
#include "recovery/ui/dialogs/WindowShape.h"
#include "recovery/ui/widgets/PopupMenus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDesktopWidget>
#include <QFile>
#include <QTimer>
#include <QUrlQuery>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

using namespace ShellTables;

void OpenForensicCasePopupOnce(MainWindow* window); // CaseWizardPages.cpp

namespace {

// Sizes at scale 1. MainWindowScaled makes 1575 of 1050 at scale 1.5, and FitScaleToScreen may
// lower the scale afterwards for a small screen.
constexpr int kMinimumWidth = 1050;
constexpr int kMinimumHeight = 690;
// Duration of each phase of a slide, shared by all windows of the process; SetAnimationDuration
// changes it.
int g_animationMs = 180;
bool g_fitToScreen = true;
// Set by a left press inside the window, cleared by a press outside and by every release.
bool g_dragging = false;

ShellMenuSeam& MenuSeam()
{
    // A local static is made at the first call, so a seam can be installed before a window exists
    // and without depending on the order in which globals are set up.
    static ShellMenuSeam seam;
    return seam;
}

// A scale of zero or below counts as 1, so no size computed from it collapses to nothing or turns
// negative.
float Scale()
{
    return gApp.fScaleFactor > 0.0f ? gApp.fScaleFactor : 1.0f;
}

// The product is cut, not rounded: 25 at scale 1.25 is 31.25 and gives 31.
int MainWindowScaled(int value)
{
    return int(float(value) * Scale());
}

// The available area of the first screen, which need not be the one the window is on. Without a
// screen the rectangle is empty.
QRect FirstScreenArea()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    return screens.isEmpty() ? QRect() : screens.first()->availableGeometry();
}

uint32_t VisiblePageOfMainWindow()
{
    return gApp.pMainWindow ? gApp.pMainWindow->VisiblePageId() : 0;
}

// The pages made with the window; the others are made when first needed.
// The start page sets the data-type choice and the floating panels expect it
// on show; the General page writes its defaults and serves the start-up
// update check; the hash settings page is the only writer of the hash
// choices that the scans and the saving read. A product without forensic
// settings (ProductHasForensicSettings) does not make that page: its
// construction writes the forensic defaults (the evidence question, hashing
// while saving, the hash list) into the stores and the state.
constexpr PageSet kPagesMadeWithWindow = Pages({kWhatToRecover, kGeneral, kForensicHashSettings});

// The forensic hash page is in the set but is held back for a product without forensic settings;
// the set alone decides for the other ids.
bool MadeWithWindow(uint32_t id)
{
    if (id == kForensicHashSettings && !ProductHasForensicSettings(gApp.nProductCode))
        return false;
    return Has(kPagesMadeWithWindow, id);
}

// Steps that a navigation operation sends to a page other than the one it
// brings in: the partition list emptied by the Back operations of its own
// button, the partition list told the hash flow's page, the hash results
// emptied on the way back from them. They only ready a page for a later
// visit; a page made later is made empty and is told its source page when it
// is brought in, so while a page is not made they are left out.
constexpr const char* kStepsReadyingOtherPages[] = {
    "LostVolumeScanWdgt::InitPage",
    "LostVolumeScanWdgt::SetPageId",
    "LostVolumeScanWdgt::ApplyPageTheme",
    "ForensicHashResultWdgt::ClearResults",
};

// RunStep has already cut off an argument, so a step written with "=" and a value still matches
// its plain name in the table.
bool ReadyingOtherPage(const QString& owner, const QString& operation)
{
    for (const char* step : kStepsReadyingOtherPages)
        if (QLatin1String(step) == owner + QLatin1String("::") + operation)
            return true;
    return false;
}

// False both when there is no product key to open and when the value is absent from the store.
bool ReadProductFlag(const char* key)
{
    if (gApp.strProductKey.isEmpty())
        return false;
    auto settings = platform::OpenRegistryKey(gApp.strProductKey);
    return settings->value(QLatin1String(key), false).toBool();
}

} // namespace

// Replaces the seam as a whole. A caller that wants to keep earlier entries has to start from a
// copy of the present one.
void InstallShellMenuSeam(const ShellMenuSeam& seam)
{
    MenuSeam() = seam;
}

// ---- Construction ---------------------------------------------------------------

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    // ApplyRoundedCorners builds its selector from the object name, so the window needs one before
    // that call.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MainWin"));
    resize(kMinimumWidth, kMinimumHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    QPalette pal = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setBrush(group, QPalette::Base, QColor(255, 255, 255));
        pal.setBrush(group, QPalette::Window, QColor(255, 255, 255));
    }
    setPalette(pal);
    setAutoFillBackground(true);
    // A first central widget; SetupCentralFrame later sets m_frame instead, and QMainWindow then
    // disposes of this one.
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);

    setWindowFlags(Qt::FramelessWindowHint);
    // The minimum size follows the scale so that the window never shrinks
    // below its scaled layout.
    setMinimumSize(MainWindowScaled(kMinimumWidth), MainWindowScaled(kMinimumHeight));
    resize(MainWindowScaled(kMinimumWidth), MainWindowScaled(kMinimumHeight));
    // May lower gApp.fScaleFactor, so it has to come before the title bar and pages, which fix
    // their sizes from the scale as they are made.
    FitScaleToScreen(this);
    setWindowTitle(gApp.nProductCode == kProductDataRecovery ? tr("Veltran Data Recovery")
                                                             : tr("Veltran Zudev Ororudod"));

    // Set before the pages are made, so code that runs during their construction can already reach
    // the window through gApp. The callbacks below capture nothing and read this pointer at each
    // call; without a window they answer 0.
    gApp.pMainWindow = this;
    gApp.pfnVisiblePageId = [] { return int(VisiblePageOfMainWindow()); };
    // The partition list takes the colours of the page its task came from.
    PopupMenu::pfnScanProgressTaskPageId = [] {
        ShellPage* page = gApp.pMainWindow ? gApp.pMainWindow->ExistingPage(kLostVolumeScan) : nullptr;
        return page ? int(page->SourcePageId()) : 0;
    };

    // Centres the window on the desktop and lifts it by 25 pixels: 1050 x 690 on 1920 x 1080 goes
    // to x 435, y 170.
    if (QDesktopWidget* desktop = QApplication::desktop()) {
        const QRect all = desktop->geometry();
        move((all.width() - width()) / 2, (all.height() - height()) / 2 - 25);
    }

    SetupTitleBar();
    CreateMenuActions();

    m_optionsMenu = new PopupMenu(m_moreOptions, 1, this);
    m_optionsMenu->setObjectName(QStringLiteral("OptionsMenu"));
    m_optionsMenu->setFont(QFont(QStringLiteral("Roboto"), 10));
    m_optionsMenu->addAction(m_ticketAction);
    m_optionsMenu->addSeparator();
    m_optionsMenu->addAction(m_aboutAction);
    m_moreOptions->setMenu(m_optionsMenu);

    // The window's own sheet and its frame before its pages exist: a sheet
    // set on a window that already holds them, or a page moved into another
    // parent, restyles every widget of the page again.
    ApplyRoundedCorners();
    SetupCentralFrame();
    // The order of these calls matters: CreatePages needs m_content from the central frame,
    // CreateScanners registers the popup made by CreatePages, and ApplyChromeForPage colours the
    // action bar and panel made there too.
    CreatePages();
    CreateScanners();
    ApplyChromeForPage(1);
    // A theme chosen on the settings page re-themes the running window.
    connect(&gApp, &GlobalApp::ThemeChanged, this, &MainWindow::ApplyTheme);
    // The action bar's gauge asks the windows that show the same progress to
    // repaint after it has painted: the program's main window, its current
    // page and its action bar (none while there is no main window).
    QRoundProgressBar::SetRefreshProvider([] {
        QList<QWidget*> targets;
        MainWindow* window = gApp.pMainWindow;
        if (!window)
            return targets;
        targets << window;
        if (ShellPage* page = window->ExistingPage(window->m_currentPage))
            targets << page;
        if (window->m_actionBar)
            targets << window->m_actionBar;
        return targets;
    });
}

MainWindow::~MainWindow()
{
    // Clears the program's pointers if they still name this window; another window that has taken
    // the place keeps its entry.
    if (gApp.pMainWindow == this) {
        gApp.pMainWindow = nullptr;
        gApp.pfnVisiblePageId = nullptr;
    }
}

// Hands the start-up code a set of functions through which it can make and drive the window
// knowing no more than QWidget. The lambdas cast the widget back and do nothing for one that is
// not a MainWindow.
void MainWindow::InstallAsProgramMainWindow()
{
    MainWindowSeam seam;
    seam.create = []() -> QWidget* { return new MainWindow; };
    seam.moveToScreenCenter = &MainWindow::MoveToScreenCenter;
    seam.setupFloatingPanels = [](QWidget* w) {
        if (auto* window = qobject_cast<MainWindow*>(w)) {
            window->SetupFloatingPanels();
            // Under product code 16 the new-case popup opens once after start-up.
            OpenForensicCasePopupOnce(window);
        }
    };
    // The title bar's lab button and the consultation offered at the end.
    ShellMenuSeam menus = MenuSeam();
    menus.showLabServices = [](QWidget* window) { ShowLabServices(window); };
    menus.offerLabConsultation = &OfferLabConsultationOnExit;
    // The menus variable began as a copy of the installed seam, so entries not set here, such as
    // showAbout and openHelp, stay as they were.
    InstallShellMenuSeam(menus);
    // The General page's update check builds the checker of the update flow.
    GeneralWdgt::SetUpdateCheckerFactory(&recoveryupdate::CreateUpdateChecker);
    seam.runAutoUpdateCheck = [](QWidget* w) {
        if (auto* window = qobject_cast<MainWindow*>(w))
            window->RunAutoUpdateCheck();
    };
    seam.applyWindowStateToPages = [](QWidget* w) {
        if (auto* window = qobject_cast<MainWindow*>(w))
            window->ApplyWindowStateToPages();
    };
    // A device arrived or went (the device monitor): the page on show that
    // lists drives refreshes them.
    seam.refreshVisiblePageDrives = [](QWidget* w) {
        if (auto* window = qobject_cast<MainWindow*>(w))
            if (ShellPage* page = window->ExistingPage(window->VisiblePageId()))
                page->RunStep(QStringLiteral("OnDriveRefresh"), QString());
    };
    InstallMainWindowSeam(seam);
}

// Makes the title strip and the header with their buttons. SetupCentralFrame puts both into the
// frame's grid later. The window title has to be set already, since the strip copies it.
void MainWindow::SetupTitleBar()
{
    const float s = Scale();
    const int titleHeight = MainWindowScaled(ShellGeometry::kTitleStripHeight);

    auto* buttonBox = new QLabel(this);
    buttonBox->setFixedSize(MainWindowScaled(120), titleHeight);
    buttonBox->setAttribute(Qt::WA_TranslucentBackground);
    auto* boxGrid = new QGridLayout(buttonBox);
    boxGrid->setContentsMargins(0, 0, 0, 0);
    boxGrid->setSpacing(0);
    auto makeWindowButton = [&](QPushButton* b, const char* name, const QString& accessible) {
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(MainWindowScaled(40), MainWindowScaled(21));
        b->setFocusPolicy(Qt::TabFocus);
        b->setAttribute(Qt::WA_TranslucentBackground);
        b->setAccessibleName(accessible);
        return b;
    };
    m_minimize = makeWindowButton(new MinimizeButton(buttonBox), "MinimizeButton", tr("Minimize"));
    m_maximize = makeWindowButton(new ::MaximizeButton(buttonBox), "MaximizeButton", tr("Maximize"));
    m_close = makeWindowButton(new CloseTitleButton(buttonBox), "CloseTitleButton", tr("Close"));
    m_close->setFlat(true);
    boxGrid->addWidget(m_minimize, 0, 0, Qt::AlignCenter);
    boxGrid->addWidget(m_maximize, 0, 1, Qt::AlignCenter);
    boxGrid->addWidget(m_close, 0, 2, Qt::AlignCenter);
    connect(m_minimize, &QPushButton::clicked, this, &MainWindow::OnMinimized);
    connect(m_maximize, &QPushButton::clicked, this, &MainWindow::OnMaximized);
    connect(m_close, &QPushButton::clicked, this, &MainWindow::OnClose);

    m_titleText = new QLabel(this);
    m_titleText->setObjectName(QStringLiteral("TitleText"));
    m_titleText->setFixedHeight(titleHeight);
    m_titleText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleText->setFont(QFont(QStringLiteral("Roboto"), 10));
    m_titleText->setAttribute(Qt::WA_TranslucentBackground);
    m_titleText->setText(windowTitle());
    ApplyFramePalette();

    m_companyLogo = new QLabel(this);
    m_companyLogo->setObjectName(QStringLiteral("CompanyLogo"));
    m_companyLogo->setFixedSize(MainWindowScaled(66), MainWindowScaled(20));
    m_companyLogo->setScaledContents(true);
    m_companyLogo->setAttribute(Qt::WA_TranslucentBackground);
    m_productIcon = new QLabel(this);
    m_productIcon->setObjectName(QStringLiteral("ProductIcon"));
    m_productIcon->setFixedSize(MainWindowScaled(20), MainWindowScaled(20));
    m_productIcon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_productIcon->setAttribute(Qt::WA_TranslucentBackground);
    // The icon lets mouse events through, so a press or double click on it reaches the strip
    // beneath.
    m_productIcon->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* titleGrid = new QGridLayout;
    titleGrid->setContentsMargins(0, 0, 0, 0);
    titleGrid->setSpacing(0);
    titleGrid->setColumnMinimumWidth(0, 10);
    titleGrid->addWidget(m_companyLogo, 0, 1);
    // Fills up a left block 126 units wide after the margin of 10 and the logo of 66: at scale 1
    // that is 126 - 76 = 50, at scale 1.5 it is 189 - 114 = 75. The margin column itself stays at
    // 10 pixels.
    titleGrid->setColumnMinimumWidth(2, int(float(MainWindowScaled(126)) - (10.0f * s + float(MainWindowScaled(66)))));
    // Columns 3 and 7 stretch alike, which keeps the icon and title centred between the logo block
    // and the window buttons.
    titleGrid->setColumnStretch(3, 1);
    titleGrid->addWidget(m_productIcon, 0, 4);
    titleGrid->setColumnMinimumWidth(5, 5);
    titleGrid->addWidget(m_titleText, 0, 6);
    titleGrid->setColumnStretch(7, 1);
    titleGrid->addWidget(buttonBox, 0, 8);
    ApplyThemeLogo();

    m_title = new MyTitleLabel(this);
    m_title->setObjectName(QStringLiteral("TitleStrip"));
    m_title->setFixedHeight(titleHeight);
    m_title->setScaledContents(true);
    m_title->setLayout(titleGrid);
    connect(m_title, &MyTitleLabel::MouseDoubleClicked, this, &MainWindow::OnDoubleClickedTitle);

    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("HeaderStrip"));
    m_header->setFixedHeight(MainWindowScaled(ShellGeometry::kHeaderStripHeight));

    auto makeHeaderButton = [&](const char* name) {
        auto* b = new MyButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(MainWindowScaled(25), MainWindowScaled(25));
        b->setFocusPolicy(Qt::TabFocus);
        connect(b, &QPushButton::pressed, this, &MainWindow::OnMousePressed);
        return b;
    };
    m_moreTools = makeHeaderButton("MoreToolsButton");
    m_moreOptions = makeHeaderButton("MoreOptionsButton");
    m_labServices = makeHeaderButton("LabServicesButton");
    m_help = makeHeaderButton("HelpButton");
    m_recoveryDrive = makeHeaderButton("RecoverNonBootPcButton");
    // Tab follows the header from left to right.
    QWidget::setTabOrder(m_moreOptions, m_help);
    QWidget::setTabOrder(m_help, m_labServices);
    QWidget::setTabOrder(m_labServices, m_moreTools);
    // Tied to the press and not the click, because a push button with a menu opens it on the
    // press.
    connect(m_moreOptions, &QPushButton::pressed, this, &MainWindow::OnEventMenuShow);
    connect(m_moreTools, &QPushButton::clicked, this, &MainWindow::OnMoreToolsOption);
    connect(m_labServices, &QPushButton::clicked, this, &MainWindow::OnLabServices);
    connect(m_help, &QPushButton::clicked, this, &MainWindow::OpenMainHelp);
    connect(m_recoveryDrive, &QPushButton::clicked, this, &MainWindow::OnCreateRecoveryDrive);

    // Read once here and used twice: without the flag the button is hidden and is also left out of
    // the layout below, so no gap remains for it.
    m_labService = ReadProductFlag("LabService");
    if (!m_labService)
        m_labServices->hide();

    auto* headerGrid = new QGridLayout(m_header);
    headerGrid->setContentsMargins(0, 0, 0, 0);
    headerGrid->setSpacing(0);
    headerGrid->setColumnMinimumWidth(0, 10);
    headerGrid->addWidget(m_moreOptions, 0, 1);
    headerGrid->setColumnStretch(2, 1);
    auto* helpGroup = new QHBoxLayout;
    helpGroup->setContentsMargins(0, 0, 0, 0);
    helpGroup->setSpacing(0);
    helpGroup->addWidget(m_help);
    if (m_labService) {
        helpGroup->addSpacing(10);
        helpGroup->addWidget(m_labServices);
    }
    helpGroup->addSpacing(10);
    headerGrid->addLayout(helpGroup, 0, 3);
    headerGrid->setColumnMinimumWidth(4, 10);
    auto* toolsGroup = new QVBoxLayout;
    toolsGroup->setContentsMargins(0, 0, 0, 0);
    toolsGroup->setSpacing(0);
    toolsGroup->addSpacing(2);
    toolsGroup->addWidget(m_moreTools);
    headerGrid->addLayout(toolsGroup, 0, 5);
    headerGrid->setColumnMinimumWidth(6, 10);
    m_recoveryDrive->hide();

    ApplyTitleButtonStyles();
    ApplyWindowButtonStyles();
}

void MainWindow::CreateMenuActions()
{
    m_ticketAction = new QAction(this);
    m_aboutAction = new QAction(this);
    // Retranslate writes to the title bar's buttons and labels as well as to these two actions, so
    // SetupTitleBar has to have run and both actions have to exist by now.
    Retranslate();
    connect(m_ticketAction, &QAction::triggered, this, &MainWindow::OnGenerateTicket);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::OnAbout);
}

// Makes the floating windows first and the pages after them, because a page's construction may
// already lead to the action bar or panel.
void MainWindow::CreatePages()
{
    LoadFileTypeSignatures(gApp);

    m_moreToolsPopup = new MoreToolsWdgt(this);
    m_moreToolsPopup->setAttribute(Qt::WA_TranslucentBackground);
    m_moreToolsPopup->hide();
    // The width the popup has when fully grown; the placement code uses it while the growing
    // animation still changes the real width.
    m_moreToolsTargetWidth = MainWindowScaled(500);
    auto* details = new ScanDetailsWdgt(this);
    details->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    details->hide();
    m_scanDetails = details;
    m_actionBar = new CustomScanWidget(this, this);
    m_panel = new CustomRecoveryOptionWidget(this, this);
    m_actionBar->SetNavigationPanel(m_panel);
    // Reading order: the title strip, the header, the navigation panel, the
    // page, the round button.
    KeyboardFocus::SetRing({m_title, m_header, m_panel, this, m_actionBar});

    // Page ids start at 1 and the array at 0, so page 10 sits in m_pages[9]. A page not made here
    // leaves a null entry, which tells Page() to make it when first asked.
    for (uint32_t id : kCreationOrder)
        if (MadeWithWindow(id))
            m_pages[id - 1] = CreateShellPage(id, m_content);

    // MakePage returns nullptr until m_pageGrid exists, so creating the grid is also what allows
    // pages to be made on demand from here on.
    m_pageGrid = new QGridLayout;
    m_pageGrid->setContentsMargins(0, 0, 0, 0);
    m_pageGrid->setSpacing(0);
    // The pages share row 0, each in its table column. A hidden widget takes no room in a grid, so
    // the one page on show has the whole content area.
    for (const PageRow& row : kPages)
        if (ShellPage* page = m_pages[row.id - 1])
            m_pageGrid->addWidget(page, 0, row.column);
    m_content->setLayout(m_pageGrid);
    HideAllPagesExcept(1);
    // A new window starts with the quick scan chosen; the pages that offer
    // the deep scan set the choice when they are brought in.
    gApp.bDeepScan = 0;
}

// Makes a page at its first use and brings it to the state it would have had if made with the
// window: in the grid, hidden and in the current theme.
ShellPage* MainWindow::MakePage(uint32_t id)
{
    // Before the page grid exists (while the first pages are made) and while
    // its own factory runs, a page is not there yet.
    if (!m_pageGrid || Has(m_pagesBeingMade, id))
        return nullptr;
    // Making a page leaves the scan choice as the user left it: a page sets
    // it from its own deep-scan switch when it is made and themed, and the
    // pages that offer the deep scan set it again when brought in or used.
    const auto keepScanChoice = qScopeGuard([deepScan = gApp.bDeepScan] { gApp.bDeepScan = deepScan; });
    // One bit per page id marks a page in the making: a factory that asks for its own page gets
    // nullptr and does not recurse without end. Page 10 uses bit 10.
    m_pagesBeingMade |= PageSet(1) << id;
    ShellPage* page = CreateShellPage(id, m_content);
    m_pagesBeingMade &= ~(PageSet(1) << id);
    // The entry in m_pages stays null on failure, so a later request tries again.
    if (!page)
        return nullptr;
    m_pages[id - 1] = page;
    // Hidden before it joins the grid: a widget added to the layout of a
    // shown window shows.
    page->hide();
    m_pageGrid->addWidget(page, 0, PageRowOf(id)->column);
    // As if it had followed every theme change (ApplyTheme leaves out the same two pages).
    if (id != kScanResult && id != kOnlineNasRecovery)
        page->ApplyFullTheme();
    return page;
}

// The file system scanners belong to gApp and not to the window: a second window keeps those it
// finds.
void MainWindow::CreateScanners()
{
    gApp.lstOpenPopups.append({m_moreToolsPopup, QPoint()});
    // The scanners that exist so far; each is created once per process.
    if (!gApp.pNtfsFileSys)
        gApp.pNtfsFileSys.Reset(new NTFileSys);
    if (!gApp.pFatFileSys)
        gApp.pFatFileSys.Reset(new CDosPartition);
    if (!gApp.pExFatFileSys)
        gApp.pExFatFileSys.Reset(new CexFAT);
    if (!gApp.pLinuxFileSys)
        gApp.pLinuxFileSys.Reset(new LinuxFileSys);
    if (!gApp.pMacFileSys)
        gApp.pMacFileSys.Reset(new MacFileSys);
    if (!gApp.pApfsFileSys)
        gApp.pApfsFileSys.Reset(new QAPFS);
    LoadFileTypeSignatures(gApp);
    EnsureScanSummary();
}

void MainWindow::SetupCentralFrame()
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_title->setAttribute(Qt::WA_TranslucentBackground);

    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("WindowFrame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Plain);
    QPalette pal = m_frame->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, QColor(37, 37, 57));
    m_frame->setPalette(pal);
    auto* grid = new QGridLayout(m_frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The frame's gradient is drawn by a childless widget beneath the strips
    // and the pages, over the frame's whole area: a sheet set on the frame
    // itself would re-polish every widget of every page at each change of
    // the Vibrant colours (a page switch).
    m_backdrop = new QWidget(m_frame);
    m_backdrop->setObjectName(QStringLiteral("WindowFrameBackdrop"));
    m_backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The backdrop covers the same three rows that the title, header and content take one each;
    // lower() below keeps it under them in the stacking order.
    grid->addWidget(m_backdrop, 0, 0, 3, 1);
    grid->addWidget(m_title, 0, 0);
    grid->addWidget(m_header, 1, 0);
    // The pages' parent.
    m_content = new QLabel(m_frame);
    m_content->setObjectName(QStringLiteral("ContentFrame"));
    m_content->setScaledContents(true);
    m_content->setAttribute(Qt::WA_TranslucentBackground);
    grid->addWidget(m_content, 2, 0);
    m_backdrop->lower();
    setCentralWidget(m_frame);
}

void MainWindow::Retranslate()
{
    m_moreOptions->setToolTip(tr("More Options"));
    m_moreTools->setToolTip(tr("More Tools"));
    m_labServices->setToolTip(tr("Veltran Laboratory Services"));
    m_help->setToolTip(tr("Help"));
    m_recoveryDrive->setToolTip(tr("Recover Non Boot PC"));
    // The accessible names are copies of the tooltips, so this loop has to follow the tooltip
    // lines. In the same way the strip's text is taken from windowTitle() after the title is set.
    for (QPushButton* b : {m_moreOptions, m_moreTools, m_labServices, m_help, m_recoveryDrive})
        b->setAccessibleName(b->toolTip());
    m_minimize->setAccessibleName(tr("Minimize"));
    m_maximize->setAccessibleName(tr("Maximize"));
    m_close->setAccessibleName(tr("Close"));
    m_aboutAction->setText(tr("&About"));
    m_ticketAction->setText(tr("Submit Support Ticket"));
    setWindowTitle(gApp.nProductCode == kProductDataRecovery ? tr("Veltran Data Recovery")
                                                             : tr("Veltran Zudev Ororudod"));
    m_titleText->setText(windowTitle());
}

QLabel* MainWindow::TitleStrip() const
{
    return m_title;
}

// Searches the window's whole child tree by the object names given in SetupTitleBar, and gives
// nullptr for an unknown name.
QPushButton* MainWindow::HeaderButton(const char* objectName) const
{
    return findChild<QPushButton*>(QLatin1String(objectName));
}

// ---- Window --------------------------------------------------------------------------

void MainWindow::SetFitToScreenEnabled(bool enabled)
{
    g_fitToScreen = enabled;
}

// Applies the last step of the computed list and ignores those before it. The new scale goes into
// gApp, so whatever is sized after this call follows it. An empty list leaves scale and window as
// they are.
void MainWindow::FitScaleToScreen(QWidget* window)
{
    if (!window || !g_fitToScreen)
        return;
    const QSize minimum(kMinimumWidth, kMinimumHeight);
    const std::vector<ShellGeometry::FitStep> steps =
        ShellGeometry::FitScaleSteps(gApp.fScaleFactor, minimum, FirstScreenArea().size());
    if (steps.empty())
        return;
    gApp.fScaleFactor = steps.back().scale;
    window->setMinimumSize(steps.back().window);
    window->resize(steps.back().window);
}

// Centres on the screen's full geometry, not the area left by task bars. A screen index out of
// range leaves the widget where it is.
void MainWindow::MoveToScreenCenter(QWidget* widget, int screen)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!widget || screen < 0 || screen >= screens.size())
        return;
    widget->move(ShellGeometry::CenteredPos(screens.at(screen)->geometry(), widget->size()));
}

void MainWindow::RunAutoUpdateCheck()
{
    if (ShellPage* page = Page(kGeneral))
        page->RunStep(QStringLiteral("RunAutoUpdateCheck"), QString());
}

void MainWindow::ShowActionBar()
{
    m_moreTools->show();
    PlaceActionBar();
}

// Makes the page if needed, so a call can be costly and can change state. It gives nullptr for an
// id outside 1 to kPageCount and for a page that cannot be made at that moment. Use ExistingPage()
// to look without making.
ShellPage* MainWindow::Page(uint32_t id)
{
    if (id < 1 || id > kPageCount)
        return nullptr;
    if (ShellPage* page = m_pages[id - 1])
        return page;
    return MakePage(id);
}

// The lookup without side effects, fit for paint, close and resize code, where making a page would
// be wrong.
ShellPage* MainWindow::ExistingPage(uint32_t id) const
{
    return id >= 1 && id <= kPageCount ? m_pages[id - 1] : nullptr;
}

// Shows a page with no slide, steps or chrome, and leaves m_currentPage and m_previousPage alone;
// ordinary navigation goes through Navigate.
void MainWindow::ShowOnlyPage(uint32_t id)
{
    ShellPage* page = Page(id);
    HideAllPagesExcept(id);
    if (page)
        page->show();
}

// Tests isHidden() and not isVisible(): a page counts as on show even while the window itself is
// hidden or not shown yet. 0 means no page.
uint32_t MainWindow::VisiblePageId() const
{
    for (ShellPage* page : m_pages)
        if (page && !page->isHidden())
            return page->PageId();
    return 0;
}

void MainWindow::HideAllPagesExcept(uint32_t keep)
{
    for (ShellPage* page : m_pages)
        if (page && page->PageId() != keep)
            page->hide();
}

void MainWindow::HideFloatingWindows()
{
    for (const OpenPopupEntry& entry : gApp.lstOpenPopups)
        if (auto* w = qobject_cast<QWidget*>(entry.widget.data()))
            w->hide();
}

// ---- Navigation ------------------------------------------------------------------------

bool MainWindow::Navigate(const char* operation)
{
    const NavOp* op = FindNavOp(operation);
    if (!op)
        return false;
    RunNavOp(*op);
    return true;
}

// Splits a step of the form Owner::Operation=argument and sends it to the owner. "X::SetPageId=16"
// gives owner X, operation SetPageId and argument 16. The first "=" separates, so the argument may
// hold others. Text without "::" is dropped. The target is the page being brought in, or 0.
void MainWindow::RunStep(const char* step, uint32_t target)
{
    const QString text = QLatin1String(step);
    const int sep = text.indexOf(QLatin1String("::"));
    if (sep < 0)
        return;
    const QString owner = text.left(sep);
    QString operation = text.mid(sep + 2);
    QString argument;
    const int eq = operation.indexOf(QLatin1Char('='));
    if (eq >= 0) {
        argument = operation.mid(eq + 1);
        operation.truncate(eq);
    }
    if (owner == QLatin1String("MainWindow")) {
        // Steps addressed to the window are recorded by name; RemoveAddedDrives is the one that
        // also does work here.
        m_ownSteps << operation;
        if (operation == QLatin1String("RemoveAddedDrives"))
            RemoveGlobalDriveNodes(DriveCleanup::AddedDrives);
        return;
    }
    // The build dialog is opened by the RAID home page that shows it.
    if (owner == QLatin1String("RAIDBuildDialog") && operation == QLatin1String("Run")) {
        if (ShellPage* raid = Page(kRaidMain))
            raid->RunStep(QStringLiteral("RunBuildDialog"), argument);
        return;
    }
    // The owner names the page by its class (the page's object name). A page
    // not made yet is made for the step, unless the step only readies it for
    // a later visit and comes from an operation that brings in another page.
    uint32_t id = 0;
    // An owner that matches no class name leaves id at 0; Page(0) is null, and the step is then
    // dropped.
    for (const PageRow& row : kPages)
        if (owner == QLatin1String(row.className))
            id = row.id;
    // Left out when four things hold: the owner is not made, there is a target, the target is
    // another page, and the step is in the table of readying steps. A target of 0 therefore makes
    // the page and runs the step.
    const bool leftOut = !ExistingPage(id) && target && id != target && ReadyingOtherPage(owner, operation);
    if (ShellPage* page = leftOut ? nullptr : Page(id))
        page->RunStep(operation, argument);
}

// Sets the bar to a mode and shows it, using the same number as action id and mode. It does not
// move the bar; callers place it.
void MainWindow::SetBarMode(int mode)
{
    m_actionBar->SetActionId(mode);
    m_actionBar->SetMode(mode);
    // A mode that offers no action (find and verify by hash) shows no round
    // button: it would keep an earlier page's text and do nothing.
    m_actionBar->RoundButton()->setVisible(BarTables::ModeOf(uint32_t(mode)) != nullptr);
    m_actionBar->show();
}

void MainWindow::SetBar(const BarSetting& bar)
{
    switch (bar.kind) {
    case BarKind::Mode:
        SetBarMode(bar.mode);
        break;
    case BarKind::Progress:
        m_actionBar->SetProgressMode(bar.progressKind, bar.progressPage);
        m_actionBar->ProgressFrame()->show();
        m_actionBar->RoundButton()->hide();
        m_actionBar->show();
        break;
    case BarKind::CollapsedScale: {
        // The factor is cut to a whole number: scale 1.25 collapses to 1 x 1, scale 2 to 2 x 2.
        const int s = int(Scale());
        m_actionBar->Collapse(QSize(s, s), QSize(MainWindowScaled(95), MainWindowScaled(1)));
        break;
    }
    case BarKind::CollapsedPixel:
        m_actionBar->Collapse(QSize(1, 1), QSize(MainWindowScaled(95), MainWindowScaled(1)));
        break;
    // Nothing to set for these kinds; RunNavOp has already decided whether the bar moves and
    // whether its progress frame is hidden.
    case BarKind::Unchanged:
    case BarKind::UnchangedNoMove:
    case BarKind::ByOrigin:
        break;
    }
}

// Carries out one row of the navigation table. The order matters: the steps run while
// m_currentPage still names the old page, then m_currentPage becomes the target, and the
// transition starts last because the slides compare it with m_previousPage. The flags choose
// whether the steps come before or after the layout.
void MainWindow::RunNavOp(const NavOp& op)
{
    // A change that is still animating ends first, so that its late phases
    // cannot show a second page.
    FinishTransitions();
    if (m_moreToolsPopup->isVisible())
        m_moreToolsPopup->OnClose();
    // UnchangedNoMove leaves the bar alone, Unchanged moves it but keeps its progress frame, and
    // the other kinds hide the frame as well. SetBar runs afterwards, so the Progress kind can
    // show the frame again.
    if (op.bar.kind != BarKind::UnchangedNoMove) {
        if (op.bar.kind != BarKind::Unchanged)
            m_actionBar->ProgressFrame()->hide();
        MoveActionBar();
    }
    SetBar(op.bar);
    ApplyChromeForPage(op.colourPage);
    if (op.flags & kPanelBackground) {
        // Theme 3 takes the Vibrant home sheet, 2 the dark one, 1 the light one; with another
        // theme code the panel keeps its sheet.
        const int entry = gApp.nThemeCode == 3   ? kPanelSheetVibrantHome
                          : gApp.nThemeCode == 2 ? kPanelSheetDark
                          : gApp.nThemeCode == 1 ? kPanelSheetLight
                                                 : -1;
        if (entry >= 0)
            m_panel->OptionsFrame()->setStyleSheet(gApp.strStyleSheets[size_t(entry)]);
        m_panel->SetTextPalette();
    }
    if (op.flags & kStepsBeforeLayout)
        for (const char* step : op.steps)
            if (step)
                RunStep(step, op.target);
    if (op.flags & kRaid)
        PrepareRaidPageChange();
    if (op.flags & kLayout)
        ApplyPageLayout(op.target);
    HideAllPagesExcept(op.target);
    if (!(op.flags & kStepsBeforeLayout))
        for (const char* step : op.steps)
            if (step)
                RunStep(step, op.target);
    if (op.flags & kLayoutAfterSteps)
        ApplyPageLayout(op.target);
    // Remembered for later: it tells which panel option the partition page belongs to, which page
    // OnThisPage goes back through, and whether a scan was resumed from a file.
    if (op.flags & kFlowStart)
        m_flowStartPage = op.target;
    m_currentPage = op.target;
    if (!(op.flags & kNoPopupPage)) {
        m_popupActionPage = op.target;
        m_panel->OtherOptionsAction()->SetCurrentPage(op.target);
    }

    // The three slides return while their animation may still be running, and PageOut updates
    // m_previousPage when the leaving page is gone. The plain switch has no such phase and updates
    // it here.
    switch (op.transition) {
    case Transition::Vertical:
        AnimateVerticalPageChange();
        break;
    case Transition::Forward:
        StartLeftToRightSlide();
        break;
    case Transition::Backward:
        StartRightToLeftSlide();
        break;
    case Transition::Switch:
        if (ShellPage* page = Page(op.target)) {
            page->move(0, 0);
            page->show();
        }
        if (op.flags & kLayoutAgain)
            ApplyPageLayout(op.target);
        m_previousPage = m_currentPage;
        break;
    }
    if (op.panel == PanelChange::Enable)
        m_panel->EnableOptions();
    else if (op.panel == PanelChange::Disable)
        m_panel->DisableOptions();
}

namespace {
// Returns the first row for the origin page, or nullptr; the callers then keep the bar and colours
// as they are.
const OriginRow* FindOrigin(const OriginRow* rows, size_t count, uint32_t origin)
{
    for (size_t i = 0; i < count; ++i)
        if (rows[i].origin == origin)
            return &rows[i];
    return nullptr;
}
} // namespace

// Brings in the partition list at once, without a slide, dressed for the page it was opened from.
// The bar mode comes from the origin's row, with a separate mode for theme 3. An origin without a
// row, or a theme outside 1 to 3, keeps the present bar and chrome.
void MainWindow::SwitchToLostVolumeScanPage(uint32_t originPage)
{
    FinishTransitions();
    const OriginRow* row = FindOrigin(kLostVolumeScanOrigins, std::size(kLostVolumeScanOrigins), originPage);
    if (row && gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3) {
        m_actionBar->ProgressFrame()->hide();
        SetBarMode(gApp.nThemeCode == 3 ? row->vibrantMode : row->plainMode);
        ApplyChromeForPage(row->colourPage);
    }
    ApplyPageLayout(kLostVolumeScan);
    HideAllPagesExcept(kLostVolumeScan);
    Page(kLostVolumeScan)->move(0, 0);
    Page(kLostVolumeScan)->show();
    // Current and previous page are set together because no slide follows that would do it; the
    // next page change then starts from this page.
    m_currentPage = kLostVolumeScan;
    m_previousPage = kLostVolumeScan;
    m_popupActionPage = kLostVolumeScan;
}

// The same order of work as SwitchToLostVolumeScanPage, with a table of origins of its own. The
// layout comes before show(), so the page appears in its final colours.
void MainWindow::SwitchToVirtualMachineDrivePage(uint32_t originPage)
{
    FinishTransitions();
    const OriginRow* row =
        FindOrigin(kVirtualMachineDriveOrigins, std::size(kVirtualMachineDriveOrigins), originPage);
    if (row && gApp.nThemeCode >= 1 && gApp.nThemeCode <= 3) {
        m_actionBar->ProgressFrame()->hide();
        SetBarMode(gApp.nThemeCode == 3 ? row->vibrantMode : row->plainMode);
        ApplyChromeForPage(row->colourPage);
    }
    ApplyPageLayout(kVirtualMachineDrive);
    HideAllPagesExcept(kVirtualMachineDrive);
    Page(kVirtualMachineDrive)->move(0, 0);
    Page(kVirtualMachineDrive)->show();
    m_currentPage = kVirtualMachineDrive;
    m_previousPage = kVirtualMachineDrive;
    m_popupActionPage = kVirtualMachineDrive;
}

// The page is brought in first and then told to load the file. RunArrivalWork leaves the usual
// arrival steps out when the flow began at the resume page, so they do not compete with the loaded
// results.
void MainWindow::NextToLostVolumeScanPageFromResumeRecovery(const QString& scanFile)
{
    Navigate("NextToLostVolumeScanPageFromResumeRecovery");
    if (ShellPage* page = Page(kLostVolumeScan))
        page->RunStep(QStringLiteral("LoadLostPartitionScanFile"), scanFile);
}

// Asks for the path before navigating. An empty answer keeps the present page, and bPageSwitching
// is cleared so the next click is not taken for one during a change. The path is kept for
// RunArrivalWork, which passes it to the imaging page.
void MainWindow::NextToImageCreationPage()
{
    ShellPage* createImage = Page(kCreateImage);
    m_imageSavePath = createImage ? createImage->RequestImageSavePath() : QString();
    if (m_imageSavePath.isEmpty()) {
        gApp.bPageSwitching = 0;
        return;
    }
    Navigate("NextToImageCreationPage");
}

// Shows or hides the page's extra widget to match the maximized state. Updates are off meanwhile,
// so the change is painted in one go. The result page and pages not made yet are passed over.
void MainWindow::SetMaximizeOnly(uint32_t id)
{
    ShellPage* page = ExistingPage(id);
    if (!page || id == kScanResult)
        return;
    page->setUpdatesEnabled(false);
    if (QWidget* w = page->MaximizeOnlyWidget())
        w->setVisible(isMaximized());
    page->setUpdatesEnabled(true);
}

// Readies a page's extra widget, theme and menu colours without showing it; the slides call it
// before show(). The start page is themed before the logo and title palette, the others after
// them. The result page is left out.
void MainWindow::ApplyPageLayout(uint32_t id)
{
    ShellPage* page = Page(id);
    if (!page || id == kScanResult)
        return;
    SetMaximizeOnly(id);
    m_panel->SetTextPalette();
    if (id == kWhatToRecover)
        page->ApplyPageTheme();
    ApplyThemeLogo();
    ApplyFramePalette();
    if (id != kWhatToRecover)
        page->ApplyPageTheme();
    m_optionsMenu->ApplyPageColours(int(id));
}

void MainWindow::CheckCurrentPageOption()
{
    // A page reached without a click on the panel (the action bar, a finished
    // step, a link) would otherwise leave the option of an earlier page framed
    // beside its own.
    int option = -1;
    // The partition page has no option of its own and takes that of the page its flow started
    // from. For a page with neither, option stays -1 and the panel is not changed.
    if (Has(kPagesWithOption, m_currentPage))
        option = NavTables::OptionOfPage(m_currentPage);
    else if (m_currentPage == kLostVolumeScan)
        option = NavTables::LostVolumeScanOption(m_flowStartPage);
    if (option < 0 || option == NavTables::kForensicLoadImage)
        return; // "Load Case" keeps the picture it shows
    m_panel->CheckOnlyOption(option);
}

// Used when the start page is chosen while it is already the current one: it is put back to the
// origin and shown, with no slide, and the switching flag is released.
void MainWindow::ReshowHomePage()
{
    HideAllPagesExcept(kWhatToRecover);
    Page(kWhatToRecover)->move(0, 0);
    Page(kWhatToRecover)->show();
    gApp.bPageSwitching = 0;
    CheckCurrentPageOption();
}

// ---- Steps asked by the navigation panel and the action bar ---------------------------

namespace {

// A null name counts as known, because a table row may carry no window step. Being constexpr, the
// check can run inside the static_assert below.
constexpr bool KnownStep(const char* name)
{
    WindowStep step{};
    return !name || FindWindowStep(name, &step) || FindNavOp(name);
}

constexpr bool TableStepsKnown()
{
    for (const NavTables::OptionRow& row : NavTables::kOptions)
        if (!KnownStep(row.windowStep))
            return false;
    for (const NavTables::EntryRow& row : NavTables::kEntries)
        if (!KnownStep(row.windowStep))
            return false;
    for (const NavTables::FlowRow& row : NavTables::kFlows)
        if (!KnownStep(row.windowStep))
            return false;
    return true;
}

// A step name of the navigation tables that is neither a window step nor a
// navigation operation would do nothing when clicked: it fails the build.
static_assert(TableStepsKnown(), "a navigation table names an unknown window step");

} // namespace

// The window's own steps are tried first, then the navigation operations, so a name present in
// both runs as a window step. The build check covers the navigation tables; a wrong name from
// elsewhere ends in this warning.
void MainWindow::RunWindowStep(const char* step, const QStringList& arguments)
{
    WindowStep own;
    if (FindWindowStep(step, &own))
        RunOwnStep(own, arguments);
    else if (!Navigate(step))
        qWarning("MainWindow: no window step or navigation operation is named \"%s\"", step);
}

void MainWindow::RunOwnStep(WindowStep step, const QStringList& arguments)
{
    // QStringList::value gives an empty string for a missing index, and toInt or toUInt makes 0 of
    // it, so a short argument list does not read out of range.
    const QString first = arguments.value(0);
    switch (step) {
    case WindowStep::ShowScanResultPage: ShowScanResultPage(); break;
    case WindowStep::SwitchToScanResultPageAndScan: SwitchToScanResultPageAndScan(); break;
    case WindowStep::ResumeSavedScan: ResumeSavedScan(first); break;
    case WindowStep::ResumeSavedScanWithOptions:
        ResumeSavedScanWithOptions(first, arguments.value(1), arguments.value(2).toInt());
        break;
    case WindowStep::KeepResultPageForMissingSource:
        // A resume whose source is missing leaves a result page that was on
        // show as it was: the window's geometry kept for it, its frame.
        if (PageVisible(kScanResult)) {
            SaveGeometrySetting();
            ApplyFramePalette();
            Page(kScanResult)->show();
        }
        break;
    case WindowStep::SwitchToLostVolumeScanPage: SwitchToLostVolumeScanPage(first.toUInt()); break;
    case WindowStep::SwitchToVirtualMachineDrivePage: SwitchToVirtualMachineDrivePage(first.toUInt()); break;
    case WindowStep::NextToLostVolumeScanPageFromResumeRecovery:
        NextToLostVolumeScanPageFromResumeRecovery(first);
        break;
    case WindowStep::NextToImageCreationPage: NextToImageCreationPage(); break;
    case WindowStep::RecoverFromResultPage: RecoverFromResultPage(); break;
    }
}

void MainWindow::RunPageStep(const char* step)
{
    // Target 0 says that no page is being brought in, so RunStep makes the owner if needed and
    // does not leave the step out.
    RunStep(step, 0);
}

bool MainWindow::RunPageCheck(const char* check)
{
    return PageChecks::Run(check);
}

// Stricter than VisiblePageId: isVisible() is false while the window itself is hidden. It does not
// make the page.
bool MainWindow::PageVisible(uint32_t page) const
{
    const ShellPage* p = ExistingPage(page);
    return p && p->isVisible();
}

// ---- Scans on the result page ----------------------------------------------------------

void MainWindow::SaveGeometrySetting()
{
    // The data-recovery product has one settings store and other product codes share a second, so
    // each remembers its own window geometry.
    QSettings geometry(QStringLiteral("Veltran"), gApp.nProductCode == kProductDataRecovery
                                                      ? QStringLiteral("DataRecoveryGeometrySettings")
                                                      : QStringLiteral("ZudevOrorudodGeometrySettings"));
    geometry.setValue(QStringLiteral("geometry"), saveGeometry());
}

// Gives each scan a new result page, so nothing from an earlier scan remains in it. Running slides
// are ended first, because one could still be moving the old page.
void MainWindow::RecreateResultPage()
{
    FinishTransitions();
    if (ShellPage* old = m_pages[kScanResult - 1]) {
        // Cuts the old page's signals to the window, so a GoBack from it cannot reach OnThisPage
        // while it waits to be deleted.
        disconnect(old, nullptr, this, nullptr);
        // The old page lives on until the event loop deletes it; the found
        // records are the new page's alone from now on (a record keeps the
        // tree item of the one page that took it, so a page that took the
        // new scan's records first would leave the shown page without them).
        for (ScanResultPageWdgt* results : old->findChildren<ScanResultPageWdgt*>())
            disconnect(&ResultSink::Instance(), nullptr, results, nullptr);
        m_pageGrid->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    // Made directly and not through Page(): the entry in m_pages still holds the old page here,
    // and Page() would return that one.
    ShellPage* page = CreateShellPage(kScanResult, m_content);
    m_pages[kScanResult - 1] = page;
    m_pageGrid->addWidget(page, 0, PageRowOf(kScanResult)->column);
    m_moreTools->hide();
    page->RunStep(QStringLiteral("OnInitScanningPage"), QString());
    connect(page, &ShellPage::GoBack, this, &MainWindow::OnThisPage);
}

// Sets up the surroundings of the result page: colours, bar and progress frame. It does not show
// the page; the callers do. m_previousPage is left alone on purpose of the way back, since
// OnThisPage reads it to find where the scan was started.
void MainWindow::ShowResultChromeAndPage()
{
    if (m_moreToolsPopup->isVisible())
        m_moreToolsPopup->OnClose();
    ApplyChromeForPage(kScanResult);
    HideAllPagesExcept(kScanResult);
    m_currentPage = kScanResult;
    m_popupActionPage = kScanResult;
    PlaceResultActionBar();
    m_actionBar->RoundButton()->hide();
    m_actionBar->SetProgressMode(15, int(kScanResult));
    m_actionBar->ProgressFrame()->show();
    m_actionBar->show();
}

// The page has to be new before the scan starts, because the start step is sent to whatever page
// m_pages holds.
void MainWindow::ShowScanResultPage()
{
    RecreateResultPage();
    ShowResultChromeAndPage();
    m_panel->hide();
    StartScanOfSelectedSource();
}

// Lets ChooseScan pick quick, deep, raw or no scan from the selected drive, the deep-scan choice
// and the optical flag, then sends the matching step to the result page. With no scan to start,
// the page is still shown.
void MainWindow::StartScanOfSelectedSource()
{
    m_optionsMenu->ApplyPageColours(int(kScanResult));
    SaveGeometrySetting();
    ShellPage* page = Page(kScanResult);
    const ShellSupport::ScanStart start =
        ShellSupport::ChooseScan(gApp.pSelectedDrive, gApp.bDeepScan != 0, gApp.bOpticalDriveSelected != 0);
    // A volume's scan takes the stored APFS password along (the page hands
    // it to the APFS thread for an encrypted volume only).
    const VolumeRecord* volume =
        gApp.pSelectedDrive && !IsDiskKind(gApp.pSelectedDrive->kind) ? VolumeOf(gApp.pSelectedDrive) : nullptr;
    // A volume of family 2 with marker 16 is kept out of the password step below. The volume is
    // null for a disk or an empty selection, which makes this false.
    const bool lostFatDrive = volume && volume->family == 2 && volume->rawVolumeMarker == 16;
    // The password has to reach the page before the start step is sent. It is given for a quick or
    // deep scan of a volume, and not for a raw scan, an optical drive or a whole disk.
    if (m_apfsPasswordSet && !gApp.bOpticalDriveSelected && volume && !lostFatDrive
        && (start == ShellSupport::ScanStart::Quick || start == ShellSupport::ScanStart::Deep))
        if (auto* results = page ? page->findChild<ScanResultPageWdgt*>() : nullptr)
            results->SetApfsPassword(m_apfsPassword);
    switch (start) {
    case ShellSupport::ScanStart::Quick:
        page->RunStep(QStringLiteral("OnStartQuickScan"), QString());
        break;
    case ShellSupport::ScanStart::Deep:
        page->RunStep(QStringLiteral("OnDeepScanStart"), QString());
        break;
    case ShellSupport::ScanStart::Raw:
        page->RunStep(QStringLiteral("OnHardDriveRawScan"), QString());
        break;
    case ShellSupport::ScanStart::None:
        break;
    }
    ApplyFramePalette();
    m_header->hide();
    page->move(0, 0);
    page->show();
}

// Decides more simply than StartScanOfSelectedSource: a drive of kind 6 gets the raw scan,
// anything else the general start step with the deep-scan choice as its text argument.
void MainWindow::SwitchToScanResultPageAndScan()
{
    RecreateResultPage();
    ShowResultChromeAndPage();
    m_panel->hide();
    SaveGeometrySetting();
    ApplyFramePalette();
    m_header->hide();
    ShellPage* page = Page(kScanResult);
    if (gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 6)
        page->RunStep(QStringLiteral("OnHardDriveRawScan"), QString());
    else
        page->RunStep(QStringLiteral("OnScanStart"), QString::number(gApp.bDeepScan));
    page->move(0, 0);
    page->show();
}

void MainWindow::PrepareScanResultPage()
{
    ShowResultChromeAndPage();
}

// The scan is read from the file at path, so neither the selected drive nor the deep-scan choice
// is looked at here.
void MainWindow::ResumeSavedScan(const QString& path)
{
    PrepareScanResultPage();
    RecreateResultPage();
    SaveGeometrySetting();
    Page(kScanResult)->RunStep(QStringLiteral("OnStartLoadScanInfo"), path);
    ApplyFramePalette();
    m_header->hide();
    Page(kScanResult)->show();
}

// Like ResumeSavedScan, but with a key for an encrypted volume. The key kind is narrowed to eight
// bits for the call.
void MainWindow::ResumeSavedScanWithOptions(const QString& path, const QString& key, int keyKind)
{
    PrepareScanResultPage();
    RecreateResultPage();
    SaveGeometrySetting();
    // The key is handed straight to the result page: it is not a page step,
    // so no step record ever holds it.
    if (ScanResultPageWdgt* results = Page(kScanResult)->findChild<ScanResultPageWdgt*>())
        results->OnStartLoadBitLockerScan(path, key, uint8_t(keyKind));
    ApplyFramePalette();
    m_header->hide();
    Page(kScanResult)->show();
}

// Goes back from the result page to the page the scan was started on, which m_previousPage still
// names. If that is page 12, the panel runs SwitchToImageCreationPage. The partition and virtual
// machine pages need their origin too and get m_flowStartPage. For a page in neither group just
// the header, bar and panel come back.
void MainWindow::OnThisPage()
{
    m_header->show();
    m_moreTools->show();
    PlaceActionBar();
    const uint32_t back = m_previousPage;
    const struct {
        uint32_t page;
        const char* operation;
    } switches[] = {{2, "SwitchToRecoverFromPage"},     {4, "SwitchToResumeRecoveryPage"},
                    {6, "SwitchToRecoveryFromImagePage"}, {12, "SwitchToImageCreationPage"},
                    {16, "SwitchToRAIDRecoveryPage"},    {19, "SwitchToForensicLoadImagePage"},
                    {22, "SwitchToForensicDiskImagePage"}};
    for (const auto& row : switches)
        if (row.page == back)
            m_panel->RunFlow(row.operation);
    if (back == kLostVolumeScan)
        m_panel->SwitchToLostVolumeScanPage(m_flowStartPage);
    else if (back == kVirtualMachineDrive)
        m_panel->SwitchToVirtualMachineDrivePage(m_flowStartPage);
    PlaceNavigationPanel();
}

void MainWindow::RecoverFromResultPage()
{
    ShellPage* page = ExistingPage(kScanResult);
    // A recover request counts while the result page is on show; a hidden page may hold the
    // results of an earlier scan.
    if (page && page->isVisible())
        page->RunStep(QStringLiteral("OnRecover"), QString());
}

void MainWindow::ShowScanDetails()
{
    // Places the details window 200 scaled units from the left and above the bottom edge: a window
    // at (100, 50) and 690 high, at scale 1, puts it at (300, 540).
    m_scanDetails->move(x() + MainWindowScaled(200), y() + height() - MainWindowScaled(200));
    if (auto* details = qobject_cast<ScanDetailsWdgt*>(m_scanDetails)) {
        details->SetBackgroundForPage(int(kScanResult));
        details->SetTextPalette();
    }
    m_scanDetails->show();
    m_scanDetails->raise();
}

void MainWindow::ClearSelectedLocation()
{
    m_locationFlag = 0;
    m_location.clear();
}

// ---- Transitions ----------------------------------------------------------------------

void MainWindow::SetAnimationDuration(int milliseconds)
{
    // A negative value becomes 0. The new duration counts for slides started afterwards; a running
    // one keeps its own.
    g_animationMs = milliseconds < 0 ? 0 : milliseconds;
}

void MainWindow::FinishTransitions()
{
    // Each finished animation may start the next phase; the chains are at
    // most three animations long.
    for (int round = 0; round < 8; ++round) {
        // The list is fetched anew in each round, because an animation that ends may have started
        // the next phase in its finished handler. Direct children are enough, since Animate makes
        // the window the parent of its animations.
        const QList<QPropertyAnimation*> running = findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly);
        bool any = false;
        for (QPropertyAnimation* animation : running) {
            if (animation->state() != QAbstractAnimation::Running)
                continue;
            any = true;
            // Jumping to the end puts the page at its final position, stops the animation and runs
            // its finished handler before this call returns. The stopped animation is deleted
            // later by the event loop, so the pointers in the list stay valid for the loop.
            animation->setCurrentTime(animation->totalDuration());
        }
        if (!any)
            return;
    }
}

// Slides a page between two positions and calls done at the end; nullptr means no phase follows.
// The page is moved to the start first, so it is not painted at its old place, and the handler is
// connected before start() so that a very short slide still reports its end.
void MainWindow::Animate(ShellPage* page, QPoint from, QPoint to, void (MainWindow::*done)())
{
    auto* animation = new QPropertyAnimation(page, "pos", this);
    animation->setDuration(g_animationMs);
    animation->setEasingCurve(QEasingCurve::Linear);
    animation->setStartValue(from);
    animation->setEndValue(to);
    page->move(from);
    if (done)
        connect(animation, &QAbstractAnimation::finished, this, done);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// The page numbers give the direction: going from 2 to 4 brings the new page from below, from 4 to
// 2 from above. If the number is unchanged, the start page is shown again, the recover-from page
// slides in again, and others stay where they are.
void MainWindow::AnimateVerticalPageChange()
{
    const uint32_t c = m_currentPage;
    const uint32_t p = m_previousPage;
    if (c > p) {
        StartBottomToTopSlide();
    } else if (c < p) {
        StartTopToBottomSlide();
    } else if (c == kWhatToRecover) {
        ReshowHomePage();
    } else if (c == kRecoverFrom) {
        StartBottomToTopSlide();
    } else {
        // The shown page was chosen again: it stays as it is.
        if (ShellPage* page = Page(c)) {
            page->move(0, 0);
            page->show();
        }
        gApp.bPageSwitching = 0;
        CheckCurrentPageOption();
    }
}

// First phase of an upward change: the leaving page moves up by half its height, 600 giving -300,
// and BottomToTop then brings in the new one.
void MainWindow::StartBottomToTopSlide()
{
    ShellPage* leaving = Page(m_previousPage);
    if (!leaving || !Has(kBottomToTopPhase1, m_previousPage)) {
        BottomToTop(); // nothing to slide out: the new page comes at once
        return;
    }
    ApplyPageLayout(m_previousPage);
    // RunNavOp has hidden all pages except the target, so the leaving page has to be shown again
    // to be seen sliding out.
    leaving->show();
    Animate(leaving, QPoint(0, 0), QPoint(0, -(leaving->height() / 2)), &MainWindow::BottomToTop);
}

// The downward counterpart: the leaving page moves down by its whole height, where the upward
// change uses half. A page outside the set skips this phase.
void MainWindow::StartTopToBottomSlide()
{
    ShellPage* leaving = Page(m_previousPage);
    if (!leaving || !Has(kTopToBottomPhase1, m_previousPage)) {
        TopToBottom();
        return;
    }
    ApplyPageLayout(m_previousPage);
    leaving->show();
    Animate(leaving, QPoint(0, 0), QPoint(0, leaving->height()), &MainWindow::TopToBottom);
}

// First phase of a forward step: the leaving page moves left by half its width, 1000 giving -500,
// and LeftToRightPhase1 follows.
void MainWindow::StartLeftToRightSlide()
{
    ShellPage* leaving = Page(m_previousPage);
    if (!leaving || !Has(kForwardPhase1, m_previousPage)) {
        LeftToRightPhase1();
        return;
    }
    ApplyPageLayout(m_previousPage);
    leaving->show();
    Animate(leaving, QPoint(0, 0), QPoint(-(leaving->width() / 2), 0), &MainWindow::LeftToRightPhase1);
}

// First phase of a step back: the leaving page moves right by half its width, then
// RightToLeftPhase1 brings the earlier page in from the left.
void MainWindow::StartRightToLeftSlide()
{
    ShellPage* leaving = Page(m_previousPage);
    if (!leaving || !Has(kBackwardPhase1, m_previousPage)) {
        RightToLeftPhase1();
        return;
    }
    ApplyPageLayout(m_previousPage);
    leaving->show();
    Animate(leaving, QPoint(0, 0), QPoint(leaving->width() / 2, 0), &MainWindow::RightToLeftPhase1);
}

// Ends the leaving half of a slide. The page is hidden and put back to the origin, because the
// slide left it shifted and its next showing would start there. The result page is left alone.
// After this both page numbers name the arriving page.
void MainWindow::PageOut()
{
    if (m_previousPage != kScanResult) {
        if (ShellPage* page = ExistingPage(m_previousPage)) {
            page->hide();
            page->move(0, 0);
        }
    }
    m_previousPage = m_currentPage;
}

// Runs the table's steps for an arriving page at one point of its arrival. The when value tells
// the callers' points apart, so a slow step can wait until the slide has started or ended.
void MainWindow::RunArrivalWork(uint32_t page, ArrivalWhen when)
{
    for (const ArrivalWork& work : kArrivalWork) {
        if (work.page != page || work.when != when)
            continue;
        if (page == kLostVolumeScan && m_flowStartPage == kResumeRecovery)
            continue; // a resumed scan is loaded from its file instead
        // The imaging page is handled here and not by the table's step text, because its start
        // needs the path chosen at run time in NextToImageCreationPage.
        if (page == kImageCreation) {
            if (ShellPage* p = Page(page)) {
                p->RunStep(QStringLiteral("InitPage"), QString());
                p->RunStep(QStringLiteral("StartImaging"), m_imageSavePath);
            }
            continue;
        }
        RunStep(work.step, page);
    }
}

// The way in for a page that has no slide in the current direction. It also releases
// bPageSwitching, since no finished signal will come to do so.
void MainWindow::ShowArrivingAtOnce(uint32_t id)
{
    if (ShellPage* page = Page(id)) {
        ApplyPageLayout(id);
        page->move(0, 0);
        page->show();
    }
    gApp.bPageSwitching = 0;
}

void MainWindow::BottomToTop()
{
    // Animate calls its follow-up without arguments, so two small methods carry the direction into
    // VerticalArrival.
    VerticalArrival(true);
}

void MainWindow::TopToBottom()
{
    VerticalArrival(false);
}

// Second phase of a vertical change. Arrival steps can run before the layout, after it, or once
// the slide has started; the last suits work that should not delay the first movement.
void MainWindow::VerticalArrival(bool fromBelow)
{
    PageOut();
    const uint32_t c = m_currentPage;
    ShellPage* arriving = Page(c);
    if (arriving && Has(kVerticalPhase2, c)) {
        RunArrivalWork(c, ArrivalWhen::VerticalBeforeLayout);
        ApplyPageLayout(c);
        RunArrivalWork(c, ArrivalWhen::VerticalAfterLayout);
        arriving->show();
        // From below the page rises its whole height; from above it drops half.
        const QPoint start(0, fromBelow ? arriving->height() : -(arriving->height() / 2));
        Animate(arriving, start, QPoint(0, 0), nullptr);
        RunArrivalWork(c, ArrivalWhen::VerticalAfterStart);
    } else {
        ShowArrivingAtOnce(c);
    }
    // Released as soon as the slide has started, not at its end. A click during the slide is
    // handled by FinishTransitions, which completes it first.
    gApp.bPageSwitching = 0;
    CheckCurrentPageOption();
}

// Second phase of a forward step: the new page comes in from the right edge. Here bPageSwitching
// stays set until LeftToRightPhase1Finished, unlike in the vertical change.
void MainWindow::LeftToRightPhase1()
{
    PageOut();
    const uint32_t c = m_currentPage;
    ShellPage* arriving = Page(c);
    if (arriving && Has(kForwardPhase2, c)) {
        ApplyPageLayout(c);
        arriving->show();
        Animate(arriving, QPoint(arriving->width(), 0), QPoint(0, 0), &MainWindow::LeftToRightPhase1Finished);
    } else {
        // Not a page of the program's forward flows: shown at once, and the
        // navigation panel is free again.
        ShowArrivingAtOnce(c);
    }
}

void MainWindow::LeftToRightPhase1Finished()
{
    // Forward arrival work waits for the end of the slide, so the page is already at rest when a
    // scan or load begins.
    RunArrivalWork(m_currentPage, ArrivalWhen::ForwardEnd);
    gApp.bPageSwitching = 0;
    CheckCurrentPageOption();
}

// Second phase of a step back: the earlier page comes in from the left, and the bar gets the mode
// that page had. Pages with a mode in kBackwardModes slide; forensic imaging has none there but
// slides too, with the bar's mode unchanged.
void MainWindow::RightToLeftPhase1()
{
    PageOut();
    const uint32_t c = m_currentPage;
    ShellPage* arriving = Page(c);
    const int mode = ModeOf(kBackwardModes, std::size(kBackwardModes), c, -1);
    if (arriving && (mode >= 0 || c == kForensicImaging)) {
        ApplyPageLayout(c);
        if (c == kVirtualMachine) {
            m_ownSteps << QStringLiteral("RemoveDrivesFoundInImages");
            // Going back to the virtual machine page drops the drives that were found inside
            // images from the global list, so they are not offered as sources afterwards.
            RemoveGlobalDriveNodes(DriveCleanup::DrivesFoundInImages);
        }
        arriving->show();
        Animate(arriving, QPoint(-arriving->width(), 0), QPoint(0, 0), nullptr);
        MoveActionBar();
        if (mode >= 0)
            SetBarMode(mode);
    } else {
        ShowArrivingAtOnce(c);
    }
    gApp.bPageSwitching = 0;
    CheckCurrentPageOption();
}

// Dresses the window in the RAID main page's colours for a change between the two RAID pages and
// hides the others. Both RAID pages are left as they are, since the transition that follows deals
// with them.
void MainWindow::PrepareRaidPageChange()
{
    MoveActionBar();
    if (const ChromeSet* set = VibrantChromeOf(kRaidMain); set && gApp.nThemeCode == 3)
        ApplyChrome(*set);
    else if (gApp.nThemeCode == 2)
        ApplyChrome(kDarkChrome);
    else if (gApp.nThemeCode == 1)
        ApplyChrome(kLightChrome);
    for (ShellPage* page : m_pages)
        if (page && page->PageId() != kRaidMain && page->PageId() != kRaidRecovery)
            page->hide();
}

// ---- Floating panels --------------------------------------------------------------------

ShellGeometry::WindowFacts MainWindow::Facts() const
{
    // A snapshot of what the placement functions need. It is taken anew for each placement,
    // because it is out of date once the window moves, changes size or gets another scale.
    ShellGeometry::WindowFacts f;
    f.frame = frameGeometry();
    f.maximized = isMaximized();
    f.available = FirstScreenArea();
    f.scale = Scale();
    f.resizeForDpi = gApp.bResizeForDpi != 0;
    f.panelWidth = m_panel->width();
    f.roundButtonWidth = m_actionBar->RoundButton()->width();
    return f;
}

// Runs once after the window is made: it adds three windows to the open popups, so a second call
// would list them twice. Pages 1 and 2 use their own number as the bar's mode.
void MainWindow::SetupFloatingPanels()
{
    gApp.lstOpenPopups.append({m_panel, QPoint()});
    gApp.lstOpenPopups.append({m_actionBar, QPoint()});
    gApp.lstOpenPopups.append({m_scanDetails, QPoint()});
    const uint32_t visible = VisiblePageId();
    if (visible == kWhatToRecover || visible == kRecoverFrom) {
        SetBarMode(int(visible));
        PlaceActionBar();
    }
    m_panel->move(ShellGeometry::NavigationPanelPos(Facts(), true));
    m_panel->OnWhatToRecoverClicked();
    m_panel->show();
    m_actionBar->show();
    m_actionBar->raise();
    m_panel->raise();
    activateWindow();
}

void MainWindow::PlaceNavigationPanel()
{
    m_panel->move(ShellGeometry::NavigationPanelPos(Facts(), false));
    m_panel->raise();
    m_panel->show();
}

void MainWindow::MoveActionBar()
{
    m_actionBar->move(ShellGeometry::ActionBarPos(Facts()));
}

void MainWindow::PlaceActionBar()
{
    MoveActionBar();
    m_actionBar->show();
    m_actionBar->raise();
}

// Picks the bar's mode by the page the partition list was opened from. A list not made yet counts
// as source 0, and a source without a row gives the default mode.
int MainWindow::SourceModeOfPartitionPage() const
{
    ShellPage* page = ExistingPage(kLostVolumeScan);
    return ModeOf(kPartitionPageSourceModes, std::size(kPartitionPageSourceModes),
                  page ? page->SourcePageId() : 0, kPartitionPageDefaultMode);
}

// Finds the table row for the page on show and places the bar by its rule; the first matching row
// ends the work. A page without a row leaves the bar where it is.
void MainWindow::PlaceFloatingPanels()
{
    if (m_moreToolsPopup->isVisible()) {
        m_moreToolsPopup->move(ShellGeometry::MoreToolsPos(Facts(), m_moreToolsTargetWidth));
        m_moreToolsPopup->raise();
    }
    const uint32_t visible = VisiblePageId();
    const bool taskRunning = gApp.bScanThreadRunning.load() != 0;
    for (const FloatingRow& row : kFloatingRows) {
        if (row.page != visible)
            continue;
        int mode = -1;
        switch (row.placement) {
        case BarPlacement::Mode:
            mode = row.mode;
            break;
        case BarPlacement::MoveOnly:
            MoveActionBar();
            return;
        case BarPlacement::TaskOrMode:
            // While a task runs the bar shows its progress. It is then placed and nothing more,
            // because setting a mode would change what it shows.
            if (taskRunning) {
                PlaceActionBar();
                return;
            }
            mode = row.mode;
            break;
        case BarPlacement::TaskOrMoveOnly:
            if (taskRunning)
                PlaceActionBar();
            else
                MoveActionBar();
            return;
        case BarPlacement::BySourcePage:
            if (taskRunning) {
                PlaceActionBar();
                return;
            }
            mode = SourceModeOfPartitionPage();
            break;
        case BarPlacement::ResultPage:
            m_panel->hide();
            // Once no task runs, the result page's bar changes from progress to its button; during
            // a scan just its position is corrected.
            if (!taskRunning) {
                m_actionBar->SetActionId(row.mode);
                m_actionBar->SetMode(row.mode);
                m_actionBar->ProgressFrame()->hide();
                m_actionBar->RoundButton()->show();
                m_actionBar->showNormal();
            }
            PlaceResultActionBar();
            return;
        }
        // Reached by the cases that chose a mode above; the others have returned already.
        SetBarMode(mode);
        m_actionBar->showNormal();
        PlaceActionBar();
        return;
    }
}

// Brings the page's extra widget, the panel and the bar in line with the window's state. The
// result page works without the navigation panel, so it is hidden there.
void MainWindow::ApplyWindowStateToPages()
{
    const uint32_t visible = VisiblePageId();
    SetMaximizeOnly(visible);
    if (visible == kScanResult) {
        m_panel->hide();
    } else {
        m_panel->showNormal();
        m_panel->move(ShellGeometry::NavigationPanelPos(Facts(), true));
        m_panel->raise();
    }
    PlaceFloatingPanels();
}

// Places the bar for the result page, and the details window with it if that is open. One set of
// facts serves both, so they stay together.
void MainWindow::PlaceResultActionBar()
{
    const ShellGeometry::WindowFacts f = Facts();
    m_actionBar->move(ShellGeometry::ResultActionBarPos(f, f.frame.x()));
    m_actionBar->show();
    m_actionBar->raise();
    if (m_scanDetails->isVisible())
        m_scanDetails->move(ShellGeometry::ScanDetailsPos(f, f.frame.x()));
}

// Does the work of PlaceResultActionBar during a drag: x is the window's new left edge as
// mouseMoveEvent computed it, and not one read from the window.
void MainWindow::DragActionBar(int x)
{
    const ShellGeometry::WindowFacts f = Facts();
    m_actionBar->move(ShellGeometry::ResultActionBarPos(f, x));
    if (m_scanDetails->isVisible())
        m_scanDetails->move(ShellGeometry::ScanDetailsPos(f, x));
}

void MainWindow::DragFloatingPanels(int x)
{
    SetMaximizeOnly(VisiblePageId());
    m_actionBar->move(ShellGeometry::DragActionBarPos(Facts(), x));
}

void MainWindow::ResizeFloatingPanels()
{
    SetMaximizeOnly(VisiblePageId());
    // Taken before the panel gets its new height. The facts hold the panel's width and not its
    // height, and the width does not change, so they still fit the move below.
    const ShellGeometry::WindowFacts f = Facts();
    m_panel->setFixedSize(m_panel->width(), ShellGeometry::ResizedPanelHeight(f));
    m_panel->move(ShellGeometry::ResizedPanelPos(f));
    m_panel->raise();
    PlaceFloatingPanels();
}

// ---- Theme ---------------------------------------------------------------------------------

void MainWindow::ApplyChrome(const ChromeSet& set)
{
    // Before SetupCentralFrame has run there is no frame, and no backdrop inside it, to colour.
    if (!m_frame)
        return;
    // Setting a sheet re-polishes every child; unchanged sheets are left alone.
    auto apply = [](QWidget* w, const QString& sheet) {
        if (w->styleSheet() != sheet)
            w->setStyleSheet(sheet);
    };
    // The gradients belong to the backdrop and the strip themselves, not to
    // every widget inside them, hence the selectors.
    apply(m_backdrop,
          QStringLiteral("#WindowFrameBackdrop{") + gApp.strStyleSheets[size_t(set.frameEntry)] + QStringLiteral("}"));
    apply(m_title, QStringLiteral("#TitleStrip{") + gApp.strStyleSheets[size_t(set.stripEntry)] + QStringLiteral("}"));
    apply(m_header, gApp.strStyleSheets[size_t(set.headerEntry)]);
    // The bar stands near the frame's bottom, whose colour is the gradient's end.
    m_actionBar->SetBackdrop(QColor(QLatin1String(set.b)));
    // A panel shaped for want of a compositor draws its rounded corners on
    // the frame's colour (where one runs they show the frame itself).
    if (WindowShape::IsShaped(m_panel)) {
        QPalette panel = m_panel->palette();
        panel.setColor(QPalette::Window, QColor(QLatin1String(set.a)));
        m_panel->setPalette(panel);
    }
}

// The light and dark themes use one set of colours for all pages; theme 3 has a set for each page.
// The partition list has none of its own and takes that of its source page. Without a set the
// window keeps the colours it has.
void MainWindow::ApplyChromeForPage(uint32_t page)
{
    switch (gApp.nThemeCode) {
    case 1:
        ApplyChrome(kLightChrome);
        break;
    case 2:
        ApplyChrome(kDarkChrome);
        break;
    case 3: {
        const ChromeSet* set = VibrantChromeOf(page);
        // A partition list not made yet has no source page (and no set).
        if (!set && page == kLostVolumeScan)
            if (const ShellPage* partitions = ExistingPage(kLostVolumeScan))
                set = VibrantChromeOf(partitions->SourcePageId());
        if (set)
            ApplyChrome(*set);
        break;
    }
    default:
        break;
    }
}

void MainWindow::ApplyRoundedCorners()
{
    // The selector names the window's class and object name, so the border and corners apply to
    // the window itself and are not picked up by the widgets inside it.
    const QString sheet = QStringLiteral("QMainWindow#") + objectName() + QStringLiteral("{")
                          + PageTheme::GetPageBorderStyle(PageTheme::CurrentPageId(), true)
                          + QLatin1String(ShellTheme::kRoundedCorners) + QStringLiteral("}");
    // Setting a sheet restyles every widget of the window, even the same sheet.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void MainWindow::ApplyThemeLogo()
{
    const QString path = ShellTheme::SmallLogoPath(gApp.nThemeCode, gApp.nProductCode);
    // The path of the loaded picture is kept in a property of the label. ApplyPageLayout calls
    // this for each page change, and the comparison saves loading the same file again.
    if (!path.isEmpty() && path != m_productIcon->property("picture").toString()) {
        m_productIcon->setPixmap(QPixmap(path));
        m_productIcon->setProperty("picture", path);
    }
    m_productIcon->setScaledContents(true);
}

void MainWindow::ApplyFramePalette()
{
    const int grey = TitleTextGrey(gApp.nThemeCode);
    QPalette pal = m_titleText->palette();
    // Leaves early when the text already has the wanted grey, because setting a palette again
    // would restyle the label at each page change.
    if (pal.color(QPalette::Disabled, QPalette::WindowText) == QColor(grey, grey, grey) &&
        pal.color(QPalette::Active, QPalette::WindowText) == QColor(grey, grey, grey))
        return;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setBrush(group, QPalette::WindowText, QBrush(QColor(grey, grey, grey), Qt::SolidPattern));
    m_titleText->setPalette(pal);
}

void MainWindow::ApplyTitleButtonStyles()
{
    using ShellTheme::TitleButtonForm;
    const int theme = gApp.nThemeCode;
    m_moreTools->setStyleSheet(ShellTheme::TitleButtonSheet(theme, "img_MoreOptions", TitleButtonForm::Plain));
    m_moreOptions->setStyleSheet(ShellTheme::TitleButtonSheet(theme, "img_MenuOptions", TitleButtonForm::MenuButton));
    m_labServices->setStyleSheet(ShellTheme::TitleButtonSheet(theme, "img_LabServiceIcon", TitleButtonForm::Plain));
    m_help->setStyleSheet(ShellTheme::TitleButtonSheet(theme, "img_Help", TitleButtonForm::Borderless));
    m_recoveryDrive->setStyleSheet(
        ShellTheme::TitleButtonSheet(theme, "img_CreateRecoveryDrive", TitleButtonForm::Borderless));
    const QString logo = ShellTheme::CompanyLogoPath(theme);
    if (!logo.isEmpty())
        m_companyLogo->setPixmap(QPixmap(logo));
}

void MainWindow::ApplyWindowButtonStyles()
{
    const int theme = gApp.nThemeCode;
    m_minimize->setStyleSheet(ShellTheme::WindowButtonSheet(theme, "img_Minimize"));
    m_maximize->setStyleSheet(ShellTheme::WindowButtonSheet(theme, "img_Maximize"));
    m_close->setStyleSheet(ShellTheme::WindowButtonSheet(theme, "img_Close"));
}

// Puts the whole running window into the new theme: chrome, buttons, logo, panel, bar and pages.
// It uses the General page's colours, as the theme is chosen there.
void MainWindow::ApplyTheme()
{
    if (gApp.nThemeCode == 3) {
        ApplyChrome(*VibrantChromeOf(kGeneral));
    } else {
        ApplyChromeForPage(kGeneral);
    }
    ApplyRoundedCorners();
    ApplyTitleButtonStyles();
    ApplyThemeLogo();
    ApplyFramePalette();
    ApplyWindowButtonStyles();
    const int entry = gApp.nThemeCode == 3   ? kPanelSheetVibrantSettings
                      : gApp.nThemeCode == 2 ? kPanelSheetDark
                      : gApp.nThemeCode == 1 ? kPanelSheetLight
                                             : -1;
    if (entry >= 0)
        m_panel->OptionsFrame()->setStyleSheet(gApp.strStyleSheets[size_t(entry)]);
    m_panel->SetOptionButtonStyle();
    m_panel->SetTextPalette();
    m_panel->UpdateOptionIcons();
    m_panel->UpdateOtherOptionButton();
    m_actionBar->SetPauseStopButtonStyle();
    // The same mode is set again to have its picture loaded for the new theme.
    m_actionBar->SetModeImage(m_actionBar->GetMode());
    // Reaches the pages made so far; MakePage themes a later one when it is made and leaves out
    // the same two.
    for (ShellPage* page : m_pages)
        if (page && page->PageId() != kScanResult && page->PageId() != kOnlineNasRecovery)
            page->ApplyFullTheme();
    m_optionsMenu->ApplyPageColours(PageTheme::CurrentPageId());
    m_panel->OtherOptionsAction()->SetCurrentPage(uint32_t(PageTheme::CurrentPageId()));
}

// ---- Slots -------------------------------------------------------------------------------

void MainWindow::OnMinimized()
{
    // The panels are separate windows and are hidden here by hand before the main window is
    // minimized.
    HideFloatingWindows();
    showMinimized();
}

void MainWindow::OnMaximized()
{
    // The window changes size under the cursor, so the button may get no real leave event; this
    // one makes it drop its hover picture before the change.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_maximize, &leave);
    m_maximize->repaint();
    const uint32_t visible = VisiblePageId();
    if (isMaximized()) {
        if (ShellPage* page = ExistingPage(visible); page && visible != kScanResult) {
            page->setUpdatesEnabled(false);
            // Hidden before the window shrinks, so the widget takes no room in the smaller layout.
            page->MaximizeOnlyWidget()->hide();
            page->setUpdatesEnabled(true);
        }
        showNormal();
        if (visible != kScanResult) {
            m_panel->showNormal();
            // Facts() is read after the state has changed, so the panel is placed by the new
            // frame.
            m_panel->move(ShellGeometry::NavigationPanelPos(Facts(), true));
        }
    } else {
        if (ShellPage* page = ExistingPage(visible); page && visible != kScanResult)
            page->MaximizeOnlyWidget()->show();
        showMaximized();
        if (visible != kScanResult)
            m_panel->move(ShellGeometry::NavigationPanelPos(Facts(), true));
    }
    if (visible != kScanResult)
        m_panel->raise();
    PlaceFloatingPanels();
}

void MainWindow::OnClose()
{
    close();
}

void MainWindow::OnMousePressed()
{
    RaiseOpenPopups();
}

void MainWindow::OnEventMenuShow()
{
    // The button drops its hover picture while the menu is open.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_moreOptions, &leave);
    m_moreOptions->repaint();
}

void MainWindow::OnDoubleClickedTitle()
{
    OnMaximized();
}

void MainWindow::OnCreateRecoveryDrive()
{
    // The recovery-drive tool is a program of its own; this one ends.
    hide();
    LaunchSiblingTool(2, 4);
    QCoreApplication::exit(0);
}

// Opens the tools popup at size zero near the top right corner and lets a timer grow it. On a page
// outside the set the click does nothing.
void MainWindow::OnMoreToolsOption()
{
    static constexpr PageSet kMoreToolsPages =
        Pages({1, 2, 3, 4, 5, 6, 7, 8, 13, 15, 17, 18, 19, 20, 23, 27, 28});
    if (!Has(kMoreToolsPages, m_currentPage))
        return;
    m_moreToolsPopup->SetBackgroundForPage(int(m_currentPage));
    m_moreToolsPopup->setFixedSize(0, 0);
    m_moreToolsPopup->OptionsFrame->setFixedSize(0, 0);
    m_moreToolsPopup->move(x() + width() - MainWindowScaled(10), y() + MainWindowScaled(10));
    m_moreToolsPopup->SetTextPalette();
    m_moreToolsPopup->ShowToolGroups();
    m_moreToolsPopup->show();
    m_moreToolsPopup->raise();
    // The timer is made once and used again; setting the tick back to 0 starts the growth from the
    // first size even if an earlier run was cut short.
    if (!m_moreToolsTimer) {
        m_moreToolsTimer = new QTimer(this);
        m_moreToolsTimer->setInterval(10);
        connect(m_moreToolsTimer, &QTimer::timeout, this, &MainWindow::ShowMoreToolsOptions);
    }
    m_moreToolsTick = 0;
    m_moreToolsTimer->start();
}

void MainWindow::ShowMoreToolsOptions()
{
    const std::vector<QSize> sizes = ShellSupport::MoreToolsGrowth(Scale());
    // The index is held to the last size, so a late tick does not read past the end. With five
    // sizes, ticks 0 to 4 use them in turn, and after the fifth the timer stops.
    const QSize size = sizes[std::min(m_moreToolsTick, sizes.size() - 1)];
    ++m_moreToolsTick;
    m_moreToolsPopup->setFixedSize(size);
    m_moreToolsPopup->OptionsFrame->setFixedSize(size);
    // The left edge moves as the popup widens, so its right edge stays put: with the window at x
    // 0, 1050 wide, and a popup of 200 at scale 1, x is 840 and the right edge 1040.
    m_moreToolsPopup->move(x() + width() - size.width() - MainWindowScaled(10), y() + MainWindowScaled(10));
    if (m_moreToolsTick >= sizes.size())
        m_moreToolsTimer->stop();
}

void MainWindow::OnLabServices()
{
    if (MenuSeam().showLabServices)
        MenuSeam().showLabServices(this);
}

void MainWindow::OnAbout()
{
    // While an image is being made the page keeps the window to itself: its
    // job reads the source's records, which nothing may change meanwhile.
    if (m_currentPage == ShellTables::kImageCreation && gApp.bScanThreadRunning.load())
        return;
    // An installed function takes the place of the built-in dialog.
    if (MenuSeam().showAbout) {
        MenuSeam().showAbout(this);
        return;
    }
    AboutDlg about(PageTheme::CurrentPageId(), this);
    CenterWidgetInRect(&about, frameGeometry());
    about.exec();
}

// Reads a value from the current interface language's group in the product's settings. A missing
// key or product key gives an empty string, which the callers take as nothing to open.
QString MainWindow::LanguageSetting(const char* key)
{
    if (gApp.strProductKey.isEmpty())
        return QString();
    auto settings = platform::OpenRegistryKey(gApp.strProductKey);
    return settings->value(ShellSupport::LanguageKeyPrefix() + QLatin1Char('/') + QLatin1String(key)).toString();
}

// Builds the ticket address from the scan summary and opens it in the browser. The address is
// tried with empty fields first, so the user is not asked about the device name when the link is
// unusable.
void MainWindow::OnGenerateTicket()
{
    const QString link = LanguageSetting("SubmitSupportTicketLink");
    if (ShellSupport::SupportTicketUrl(link, ShellSupport::TicketFields()).isEmpty())
        return; // no usable ticket address: nothing to ask, nothing to send
    ScanSummary* summary = EnsureScanSummary();
    // The system's name is written into the summary at this moment, so the ticket describes the
    // system it is sent from, whether or not a scan has run.
    WriteScanSummaryField(summary->os,
                          platform::SystemDisplayName(platform::ReadOsRelease(), platform::ReadKernelFacts()));
    // The scanned source's name (a disk serial number, a folder path) goes
    // along only when the user says so; the other fields always do.
    const QString deviceName = QString::fromUtf8(ReadScanSummaryField(summary->deviceName));
    const bool withDeviceName = !deviceName.isEmpty() && ShellSupport::AskToSendDeviceName(this, deviceName);
    const ShellSupport::TicketFields fields = ShellSupport::TicketFieldsOfSummary(summary, withDeviceName);
    const QUrl url = ShellSupport::SupportTicketUrl(link, fields);
    if (!url.isEmpty())
        platform::OpenWebAddress(url);
}

void MainWindow::OpenMainHelp()
{
    if (MenuSeam().openHelp) {
        MenuSeam().openHelp(this, ShellSupport::HelpLanguageCode());
        return;
    }
    // The help manual of the interface language that lies beside the
    // program, in the program's own viewer: it needs no network.
    RL_HelpDialog help(PageTheme::CurrentPageId(), this);
    help.OpenHelpDocument();
    CenterWidgetInRect(&help, frameGeometry());
    help.exec();
}

void MainWindow::OnViewSupport()
{
    const QString link = LanguageSetting("SupportLink");
    if (!link.isEmpty())
        platform::OpenWebAddress(QUrl(link));
}

void MainWindow::OnEmailSupport()
{
    // The same setting can hold a web link, which OnViewSupport opens; a colon in it marks a link
    // with a scheme.
    const QString address = LanguageSetting("SupportLink").trimmed();
    if (!address.contains(QLatin1Char('@')) || address.contains(QLatin1Char(':')))
        return; // only a plain mail address becomes a mail link
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(address);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), LanguageSetting("SubjectLink"));
    mail.setQuery(query);
    QDesktopServices::openUrl(mail);
}

void MainWindow::QuitApplication()
{
    close();
    for (const OpenPopupEntry& entry : gApp.lstOpenPopups)
        if (auto* w = qobject_cast<QWidget*>(entry.widget.data()))
            w->close();
    QCoreApplication::exit(0);
}

// ---- Events ----------------------------------------------------------------------------------

bool MainWindow::event(QEvent* event)
{
    return QMainWindow::event(event);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        g_dragging = false;
        if (rect().contains(event->pos())) {
            g_dragging = true;
            // The distance from the window's corner to the cursor: with the corner at (100, 50)
            // and a press at (300, 70) it is (200, 20). mouseMoveEvent uses it to keep the same
            // point of the window under the cursor.
            m_dragOffset = event->globalPos() - frameGeometry().topLeft();
            if (m_moreToolsPopup->isVisible())
                m_moreToolsPopup->OnClose();
            RaiseOpenPopups();
        }
    }
    QMainWindow::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    QMainWindow::mouseMoveEvent(event);
    // A drag needs a press that began inside the window, the left button still held and a window
    // that is not maximized.
    if (!g_dragging || isMaximized() || !(event->buttons() & Qt::LeftButton))
        return;
    ShellGeometry::WindowFacts f = Facts();
    const QPoint pos = ShellGeometry::DraggedWindowPos(f, event->globalPos(), m_dragOffset);
    move(pos);
    // The frame in the facts is set by hand to the new position, so the panels are placed beside
    // where the window is going and do not depend on its reported geometry being up to date.
    f.frame.moveTopLeft(pos);
    m_panel->move(ShellGeometry::NavigationPanelPos(f, true));
    m_panel->raise();
    if (m_moreToolsPopup->isVisible())
        m_moreToolsPopup->move(ShellGeometry::MoreToolsPos(f, m_moreToolsTargetWidth));
    if (m_actionBar->isVisible()) {
        const uint32_t visible = VisiblePageId();
        // The result page places its bar by a rule of its own and moves the details window too,
        // hence the two ways.
        if (Has(kDragBarPages, visible))
            DragFloatingPanels(pos.x());
        else if (visible == kScanResult)
            DragActionBar(pos.x());
    }
    RaiseOpenPopups();
    event->accept();
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QMainWindow::mouseReleaseEvent(event);
    if (!g_dragging && event->button() == Qt::LeftButton && rect().contains(event->pos())) {
        m_dragOffset = event->pos();
        RaiseOpenPopups();
        if (y() < 0)
            move(x(), 0);
        show();
    }
    g_dragging = false;
}

// Space and Escape are marked as not handled, whatever the base class decided; other keys end here
// as handled.
void MainWindow::keyPressEvent(QKeyEvent* event)
{
    QMainWindow::keyPressEvent(event);
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

// Tab walks the window, the navigation panel and the action bar as one.
bool MainWindow::focusNextPrevChild(bool next)
{
    // The shared ring is tried first; if it does not move the focus, Qt's own order within the
    // window applies.
    return KeyboardFocus::Step(this, next) || QMainWindow::focusNextPrevChild(next);
}

// Saves the window's geometry and state at each change of size, then fits the floating panels to
// it. The test covers a resize that comes before CreatePages has made the panel and the bar.
void MainWindow::resizeEvent(QResizeEvent*)
{
    QSettings geometry(QStringLiteral("Veltran"), gApp.nProductCode == kProductDataRecovery
                                                      ? QStringLiteral("DataRecoveryGeometrySettings")
                                                      : QStringLiteral("ZudevOrorudodGeometrySettings"));
    geometry.setValue(QStringLiteral("geometry"), saveGeometry());
    geometry.setValue(QStringLiteral("state"), saveState(0));
    if (m_panel && m_actionBar)
        ResizeFloatingPanels();
    RaiseOpenPopups();
}

// Refuses to close while a task runs. Otherwise a page from the confirm list is asked first, then
// the lab consultation is offered if it is switched on, and either can keep the program open.
void MainWindow::closeEvent(QCloseEvent* event)
{
    if (gApp.bScanThreadRunning.load()) {
        ShowActionBar();
        event->ignore();
        return;
    }
    const uint32_t visible = VisiblePageId();
    for (uint32_t id : kConfirmExitPages) {
        if (visible != id)
            continue;
        m_panel->show();
        ShowActionBar();
        // Refused for the moment; if the page confirms, the loop is left and accept() at the end
        // overrides this.
        event->ignore();
        ShellPage* page = ExistingPage(id); // on show, so made
        if (!page || page->ConfirmExit())
            break; // confirmed: the program ends below
        return;
    }
    // The program ends, after the lab consultation is offered where asked for.
    if (ReadProductFlag("LabConsultation") && MenuSeam().offerLabConsultation) {
        m_panel->show();
        ShowActionBar();
        if (!MenuSeam().offerLabConsultation(this)) {
            event->ignore();
            return;
        }
    }
    HideFloatingWindows();
    // The floating windows are closed along with the main one, and exit(0) ends the event loop
    // without waiting for them.
    for (const OpenPopupEntry& entry : gApp.lstOpenPopups)
        if (auto* w = qobject_cast<QWidget*>(entry.widget.data()))
            w->close();
    event->accept();
    QCoreApplication::exit(0);
}

// Runs at each showing, also after the window was hidden: hideEvent has hidden the floating
// windows, and this brings the panel back and places the bar.
void MainWindow::showEvent(QShowEvent* event)
{
    ApplyWindowStateToPages();
    QMainWindow::showEvent(event);
}

void MainWindow::hideEvent(QHideEvent* event)
{
    HideFloatingWindows();
    QMainWindow::hideEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    // A language change may arrive before CreateMenuActions. m_aboutAction is the last of the
    // objects that Retranslate uses to be made, so testing it covers the others.
    if (event->type() == QEvent::LanguageChange && m_aboutAction)
        Retranslate();
    QMainWindow::changeEvent(event);
}

#include "moc_MainWindow.cpp"
