/*
 * Builds the window that shows the results of a scan, keeps it in step with the scan threads, and
 * decides how the user may leave the page or the program. The constructor runs a fixed chain of
 * steps: widgets first, then connections, theme and texts, then the Init steps. Scan workers are
 * attached by kind and reach the page's slots through signature tables, and many of those slots
 * just pass the call to m_scanCourse, which shares the page's labels and workers. Flags in gApp
 * carry the scan state between the page and the rest of the program. When a job ends,
 * ShowRootChild takes in the remaining records and switches the controls, and OnBack and OnClose
 * then use the same flags to choose between refusing, asking and leaving.
 */
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/ui/dialogs/LabServiceDlgs.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/scanthreads/ThreadForSavingScanInfo.h"
#include "recovery/ui/dialogs/AboutDlg.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/dialogs/DeletedListDlgs.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/LowMemoryDlgs.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/results/DocumentReads.h"
#include "recovery/ui/results/PreviewReads.h"
#include "recovery/ui/results/ResultPageWiring.h"
#include "recovery/ui/results/ResultSavingHandOver.h"
#include "recovery/ui/results/ResultThumbnails.h"
#include "recovery/ui/results/ScanTimeText.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/SearchBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QIcon>
#include <QLabel>
#include <QMetaMethod>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSettings>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace ResultPageTables;

namespace {

// Read afresh at each call, so a changed factor affects sizes set afterwards, while fixed sizes
// already given to widgets stay as they were.
float Scale()
{
    return gApp.fScaleFactor;
}

// Design measures pass through here on their way to a widget. The page's minimum size and the note
// label's first size are given without it, so those do not grow with the scale factor.
int ScanResultPageWdgtS(int design)
{
    return Scaled(design, Scale());
}

// Takes points, not design pixels: do not run the size through ScanResultPageWdgtS, because Qt
// already converts points by the screen's resolution. Without the bold flag the font keeps its
// default weight.
QFont Roboto(int points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Roboto"), points);
    if (bold)
        font.setWeight(QFont::Bold);
    font.setUnderline(underline);
    return font;
}

QColor ToColour(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// Works on a copy of the palette and sets it back, because palette() gives read-only access.
// WindowText is the role a label draws its text with; a style sheet rule for the colour wins over
// it, which is why ApplyTheme gives some labels a rule as well.
void SetTextColour(QWidget* widget, const ThemeColours& colours)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToColour(colours.For(gApp.nThemeCode)));
    widget->setPalette(palette);
}

// The parent owns the label, so nothing here has to delete it. The text is left empty and comes
// later from Retranslate or a status update.
QLabel* MakeLabel(QWidget* parent, int points, bool bold = false)
{
    auto* label = new QLabel(parent);
    label->setFont(Roboto(points, bold));
    return label;
}

// The strong focus policy makes the button reachable by Tab and by click. SetReadingOrder leaves
// out widgets without a focus policy, so a button that loses it also drops out of the reading
// order.
MyButton* MakeToolButton(QWidget* parent, const char* objectName, int width, int height)
{
    auto* button = new MyButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(ScanResultPageWdgtS(width), ScanResultPageWdgtS(height));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

// Connects a signal to a slot by signature when the sender has the signal.
QMetaObject::Connection ConnectBySignature(QObject* sender, const char* signal, QObject* receiver, const char* slot,
                                           Qt::ConnectionType type)
{
    // Looks both ends up by name at run time, so the sender's class need not be known here.
    // Signatures are normalised first, so spacing does not matter: "Done( int )" and "Done(int)"
    // find the same entry. The receiving method has to be declared as a slot, as a plain method is
    // not found by indexOfSlot.
    const QMetaObject* from = sender->metaObject();
    const int signalIndex = from->indexOfSignal(QMetaObject::normalizedSignature(signal).constData());
    const int slotIndex = receiver->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot).constData());
    // An unknown name gives index -1. The empty connection returned then tests false, with no
    // warning printed, so a signature changed on one end only shows up as a slot that is not
    // called.
    if (signalIndex < 0 || slotIndex < 0)
        return QMetaObject::Connection();
    return QObject::connect(sender, from->method(signalIndex), receiver, receiver->metaObject()->method(slotIndex),
                            type);
}

// The context is the class name, the same one that tr() uses inside the class, so both find the
// same translations. A text with no translation comes back as written.
QString ScanResultPageWdgtTr(const char* text)
{
    return QCoreApplication::translate("ScanResultPageWdgt", text);
}

} // namespace

// ---- Construction -------------------------------------------------------------------

ScanResultPageWdgt::ScanResultPageWdgt(QWidget* parent) : QMainWindow(parent, Qt::WindowFlags())
{
    // First: the build steps below already show its first phase.
    m_scanCourse = std::make_unique<ScanProgressAndEnd>(ScanProgressAndEnd::PageLinks{
        this, m_pPhaseLabel, m_pCounterLabel, m_pNoteLabel, m_pFoundLabel, m_bar, m_details, m_workers, m_workerLinks,
        m_urlOpener, m_resultsFromFile, [this] { return FolderTreeFolderCount(); },
        [this] { return TypeTreeFolderCount(); }, [this] { return pFolderTree->topLevelItemCount() > 0; }});

    // Form set-up.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScanResultPageWidget"));
    // Size and minimum are equal, so the page opens at its smallest size and can only grow from
    // there.
    resize(kPageMinWidth, kPageMinHeight);
    setMinimumSize(kPageMinWidth, kPageMinHeight);
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("centralwidget"));
    setWindowTitle(QString());
    // This replaces the whole set of flags, including the window type that QMainWindow gives
    // itself. With a parent, the page is therefore a child inside that parent's window, and
    // dialogs have to be centred on window() rather than on the page.
    setWindowFlags(Qt::FramelessWindowHint);

    // Published before the widgets exist, so code reached from the build steps can already find
    // the page, though not yet a finished one. The destructor takes the pointer back.
    gApp.pScanResultPage = this;
    gApp.lstTypeViewIds.clear();

    // The order of the build steps matters. The tool bar makes the buttons that the two menus hang
    // on, and the actions have to exist before the More Options menu lists them.
    BuildToolBar();
    BuildMenuActions();
    BuildMoreOptionsMenu();
    BuildViewMenu();
    BuildResultViews();
    BuildListSwitcher();

    // Made without a parent; the grid in BuildCentralPanel adopts it. It has to exist before that
    // step and before BuildSplitterPanes fills it. With collapsing switched off, dragging the
    // handle stops at a pane's minimum width instead of hiding the pane.
    pSplitter = new MacSplitter(nullptr);
    pSplitter->setChildrenCollapsible(false);

    // Needs the link groups, the right tree and the thumbnail list from BuildResultViews, and
    // makes the status grid and the right pane that the next two steps place. ConnectSignals then
    // follows, as it dereferences widgets from all these steps.
    BuildStatusPanel();
    BuildCentralPanel();
    BuildSplitterPanes();
    ConnectSignals();
    InstallCentralWidget();
    ApplyTheme();
    // The widgets are built without texts; this gives them their first ones. The same method
    // serves a later change of language.
    Retranslate();
    // The hash columns when hashes are made while scanning.
    BuildHashColumns(false);
    InitScanStarts();
    InitResultTrees();
    InitCheckStates();
    InitListModes();
    InitDetailsRows();
    InitCompletion();
    InitViewModes();
    InitThumbLists();
    InitSearch();
    InitOpticalItems();
    InitSaving();
    InitPreview();
    BuildTagMenu();
    // Runs last, so that focusable children put into the listed parts by the steps above are
    // already in the focus chain when it is walked.
    SetReadingOrder();
}

ScanResultPageWdgt::~ScanResultPageWdgt()
{
    // Done while the page is still whole and its workers are still attached, since m_scanCourse
    // works on the page's own members.
    m_scanCourse->StopScanOnTeardown();
    // A save or load under way ends before the page goes.
    delete m_pScanInfoThread;
    m_pScanInfoThread = nullptr;
    // Hidden while still whole: the base class would hide the children
    // later, and their signals (a header's resize) would reach a page that
    // is half gone.
    hide();
    // Cuts the links of each kind and forgets the worker pointers. The workers themselves are not
    // deleted here; the page does not own them.
    for (int kind = 0; kind < kScanWorkerKindCount; ++kind)
        DetachWorker(ScanWorkerKind(kind));
    // Another page may have registered itself in the meantime. Clearing the pointer without this
    // test would take that page's registration away.
    if (gApp.pScanResultPage == this)
        gApp.pScanResultPage = nullptr;
}

// Can be called again with another bar or with the same one. Any button may be missing, so each is
// tested before use, here and wherever m_bar is read.
void ScanResultPageWdgt::SetActionBar(const ScanActionBar& bar)
{
    // With no signal and no slot named, this drops all links from the old button to this page.
    // Without it, setting the same bar twice would make one click run OnPause twice, which could
    // pause and resume at once.
    if (m_bar.pauseButton)
        disconnect(m_bar.pauseButton, nullptr, this, nullptr);
    if (m_bar.stopButton)
        disconnect(m_bar.stopButton, nullptr, this, nullptr);
    m_bar = bar;
    // The second stop button is only hidden; no click handler is attached to it here.
    if (m_bar.secondStop)
        m_bar.secondStop->hide();
    if (m_bar.stopButton) {
        m_bar.stopButton->show();
        connect(m_bar.stopButton, &QAbstractButton::clicked, this, &ScanResultPageWdgt::OnStop);
        // Linked by signature because the member's type is not known to have MousePressed. A
        // button without that signal is simply left unlinked, and its clicks still work.
        ConnectBySignature(m_bar.stopButton, "MousePressed()", this, "OnMousePressed()", Qt::AutoConnection);
    }
    if (m_bar.pauseButton) {
        m_bar.pauseButton->show();
        // setChecked does not emit clicked, so resetting the button does not run OnPause.
        m_bar.pauseButton->setChecked(false);
        connect(m_bar.pauseButton, &QAbstractButton::clicked, this, &ScanResultPageWdgt::OnPause);
        ConnectBySignature(m_bar.pauseButton, "MousePressed()", this, "OnMousePressed()", Qt::AutoConnection);
    }
}

// Remembers the details widget and brings it up to date with what the page shows at this moment.
// Passing null detaches it, and later updates then skip it.
void ScanResultPageWdgt::SetScanDetails(ScanDetailsWdgt* details)
{
    m_details = details;
    if (!details)
        return;
    // The phase text comes from m_scanCourse; the other two are copied from the page's own labels,
    // which keep their texts even while hidden.
    ShowInLabel(details->m_pRightScanningStepText, m_scanCourse->PhaseText());
    ShowInLabel(details->m_pReadingSectorValueLabel, m_pNoteLabel->text());
    ShowInLabel(details->m_pFileFoundValueLabel, m_pFoundLabel->text());
}

// Replaces whatever worker held this kind. Detaching first matters even for the same worker: its
// signals would otherwise be linked twice and each slot would run twice per signal.
void ScanResultPageWdgt::AttachWorker(ScanWorkerKind kind, PageScanWorker* worker)
{
    DetachWorker(kind);
    if (!worker || kind == ScanWorkerKind::Count)
        return;
    // Stored even when the worker has no signal source, so the slot of m_workers is filled while
    // its list of links stays empty. The Count value was turned away above, since it would index
    // past the end of the array.
    m_workers[size_t(kind)] = worker;
    QObject* sender = worker->SignalSource();
    if (!sender)
        return;
    auto& links = m_workerLinks[size_t(kind)];
    // Generic over the row container, because the two tables passed in below may differ in type
    // and length while their rows are the same.
    auto connectRows = [&](const auto& rows) {
        for (const ResultPageWiring::WorkerConnection& row : rows) {
            // The row's threads field is a set of bits, one for each kind of worker. A row marked
            // for two kinds is linked for either of them and skipped for the others.
            if (!(row.threads & ResultPageWiring::Bit(kind)))
                continue;
            // A blocking row holds the emitting thread until the slot has returned, which lets a
            // slot write an answer through a pointer. Qt deadlocks if such a signal is emitted on
            // the page's own thread, so blocking rows suit signals emitted from a scan thread
            // only.
            const QMetaObject::Connection link =
                ConnectBySignature(sender, ResultPageWiring::SignalOf(row, kind), this, row.slot,
                                   row.blocking ? Qt::BlockingQueuedConnection : Qt::AutoConnection);
            // A connection that failed tests false and is not kept, so the list holds just the
            // links that DetachWorker has to cut.
            if (link)
                links.append(link);
        }
    };
    connectRows(ResultPageWiring::kWorkerConnections);
    connectRows(ResultPageWiring::kApfsConnections);
}

// Cuts exactly the links AttachWorker recorded, so other connections between the same two objects
// stay. Detaching a kind that has no worker is harmless: the list is empty and the pointer is
// already null.
void ScanResultPageWdgt::DetachWorker(ScanWorkerKind kind)
{
    if (kind == ScanWorkerKind::Count)
        return;
    for (const QMetaObject::Connection& link : m_workerLinks[size_t(kind)])
        disconnect(link);
    m_workerLinks[size_t(kind)].clear();
    m_workers[size_t(kind)] = nullptr;
}

// ---- Build steps --------------------------------------------------------------------

void ScanResultPageWdgt::BuildToolBar()
{
    // The group with the stop button and the progress bar starts hidden. It is made as a child of
    // the page and moves under the tool bar when the tool grid takes it in.
    m_pListingGroup = new QWidget(this);
    auto* listingGrid = new QGridLayout(m_pListingGroup);
    listingGrid->setContentsMargins(0, 0, 0, 0);
    listingGrid->setSpacing(0);
    m_pListingStopBtn = MakeToolButton(m_pListingGroup, "ListingStopButton", kListingStop, kListingStop);
    m_pListingStopBtn->setFocusPolicy(Qt::StrongFocus);
    m_pListingProgress = new QProgressBar(m_pListingGroup);
    m_pListingProgress->setFixedSize(ScanResultPageWdgtS(kListingBarWidth), ScanResultPageWdgtS(kListingBarHeight));
    m_pListingProgress->setTextVisible(false);
    m_pListingProgress->setStyleSheet(QLatin1String(kListingBarSheet));
    listingGrid->addWidget(m_pListingStopBtn, 0, 0, Qt::AlignVCenter);
    listingGrid->setColumnMinimumWidth(1, ScanResultPageWdgtS(5));
    listingGrid->addWidget(m_pListingProgress, 0, 2, Qt::AlignVCenter);
    m_pListingGroup->hide();

    // An action with no menu or shortcut given to it in this step; Retranslate supplies its text.
    m_pRecoverAction = new QAction(this);
    m_pRecoverAction->setFont(Roboto(11));

    m_pToolBar = new QLabel(this);
    m_pToolBar->setObjectName(QStringLiteral("ResultToolBar"));
    m_pToolBar->setScaledContents(true);
    m_pToolBar->setFixedHeight(ScanResultPageWdgtS(nToolBarHeight));

    m_pMoreOptionsBtn = MakeToolButton(m_pToolBar, "MoreOptionsButton", kToolButton, kToolButton);
    m_pBackBtn = new MyOverrideButton(m_pToolBar);
    m_pBackBtn->setObjectName(QStringLiteral("BackButton"));
    m_pBackBtn->setFixedSize(ScanResultPageWdgtS(kToolButton), ScanResultPageWdgtS(kToolButton));
    m_pBackBtn->setFocusPolicy(Qt::StrongFocus);
    m_pViewTypeBtn = MakeToolButton(m_pToolBar, "ViewTypeButton", kToolButton, kToolButton);
    m_pFindBtn = MakeToolButton(m_pToolBar, "FindButton", kToolButton, kToolButton);
    m_pSmallFindBtn = MakeToolButton(m_pToolBar, "SmallFindButton", kSmallFindWidth, kSmallFindHeight);
    // Both Find buttons, the spacer and the search box start hidden, so the tool bar opens without
    // any search controls.
    m_pFindBtn->hide();
    m_pSmallFindBtn->hide();
    m_pSearchSpacer = new QLabel(m_pToolBar);
    m_pSearchSpacer->setFixedWidth(ScanResultPageWdgtS(kSearchSpacer));
    m_pSearchSpacer->setAttribute(Qt::WA_TranslucentBackground);
    m_pSearchSpacer->hide();
    m_pSearchBox = new CustomSearchWidget(m_pToolBar);
    m_pSearchBox->setFixedSize(ScanResultPageWdgtS(kSearchWidth), ScanResultPageWdgtS(kSearchHeight));
    m_pSearchBox->hide();
    m_pHelpBtn = MakeToolButton(m_pToolBar, "HelpButton", kToolButton, kToolButton);

    // Read once when the page is built, so a change of the switch shows on the next page that is
    // created. The button itself is made in either case, which lets the theme, text and signal
    // steps use it without a null test.
    m_labService = ReadProductSwitch(QStringLiteral("LabService"));
    m_pLabBtn = MakeToolButton(m_pToolBar, "LabServiceButton", kToolButton, kToolButton);

    m_pToolGrid = new QGridLayout(m_pToolBar);
    m_pToolGrid->setContentsMargins(0, 0, 0, 0);
    m_pToolGrid->setSpacing(0);
    m_pToolGrid->setColumnMinimumWidth(0, ScanResultPageWdgtS(kToolGap));
    auto* moreGrid = new QGridLayout();
    moreGrid->addWidget(m_pMoreOptionsBtn, 0, 0, Qt::AlignCenter);
    m_pToolGrid->addLayout(moreGrid, 0, 1);
    m_pToolGrid->setColumnMinimumWidth(2, ScanResultPageWdgtS(kToolGap));
    m_pToolGrid->addWidget(m_pBackBtn, 0, 3, Qt::AlignVCenter);
    m_pToolGrid->setColumnMinimumWidth(4, ScanResultPageWdgtS(kViewTypeGap));
    m_pToolGrid->addWidget(m_pViewTypeBtn, 0, 5, Qt::AlignVCenter);
    // The one stretching column. Whatever stands in the columns after it is pushed to the right
    // edge, and what stands before it stays at the left.
    m_pToolGrid->setColumnStretch(6, 1);
    m_pToolGrid->addWidget(m_pListingGroup, 0, 7, Qt::AlignVCenter);
    m_pToolGrid->setColumnMinimumWidth(8, ScanResultPageWdgtS(kToolGap));
    m_pToolGrid->addWidget(m_pFindBtn, 0, 9, Qt::AlignVCenter);
    // Put into the same cell as the large Find button. The two take turns in this place, and would
    // lie over each other if both were shown.
    m_pToolGrid->addWidget(m_pSmallFindBtn, 0, 9, Qt::AlignCenter);
    m_pToolGrid->addWidget(m_pSearchSpacer, 0, 10);
    m_pToolGrid->addWidget(m_pSearchBox, 0, 11, Qt::AlignVCenter);
    m_pToolGrid->setColumnMinimumWidth(12, ScanResultPageWdgtS(kToolGap));
    m_pToolGrid->addWidget(m_pHelpBtn, 0, 15, Qt::AlignVCenter);
    if (m_labService) {
        m_pToolGrid->setColumnMinimumWidth(16, ScanResultPageWdgtS(kToolGap));
        m_pToolGrid->addWidget(m_pLabBtn, 0, 17, Qt::AlignCenter);
    } else {
        // Hidden and left out of the grid. It stays a child of the tool bar, so it has to be
        // hidden or it would appear at the bar's top left corner.
        m_pLabBtn->hide();
    }
    // Column numbers may have gaps: empty columns with no minimum width take no room. This one
    // only holds the margin at the right edge.
    m_pToolGrid->setColumnMinimumWidth(20, ScanResultPageWdgtS(kToolGap));
}

void ScanResultPageWdgt::BuildMenuActions()
{
    // The actions are made without texts, which come from Retranslate, and have to exist before
    // BuildMoreOptionsMenu adds them.
    m_pSaveScanAction = new QAction(this);
    m_pExportListAction = new QAction(this);
    m_pGenerateHashAction = new QAction(this);
    m_pTicketAction = new QAction(this);
    m_pAboutAction = new QAction(this);
    // Both start out of sight. OnInitScanningPage later shows Save Scan, still disabled, and keeps
    // the export entry hidden.
    m_pSaveScanAction->setVisible(false);
    m_pExportListAction->setVisible(false);
}

void ScanResultPageWdgt::BuildMoreOptionsMenu()
{
    m_pMoreOptionsMenu = new PopupMenu(m_pMoreOptionsBtn, kPageId, this);
    m_pMoreOptionsMenu->setFont(Roboto(10));
    // The array fixes the order of the menu. A separator follows each entry but the last, so five
    // entries get four separators.
    const std::array<QAction*, 5> entries{
        {m_pSaveScanAction, m_pExportListAction, m_pGenerateHashAction, m_pTicketAction, m_pAboutAction}};
    for (size_t i = 0; i < entries.size(); ++i) {
        m_pMoreOptionsMenu->addAction(entries[i]);
        if (i + 1 < entries.size())
            m_pMoreOptionsMenu->addSeparator();
    }
    // When hashes are made during the scan there is nothing left to generate by hand, so the entry
    // is hidden. The flag is read at this point and not watched afterwards.
    m_pGenerateHashAction->setVisible(!gApp.bHashDuringScanning);
    m_pMoreOptionsBtn->setMenu(m_pMoreOptionsMenu);
}

void ScanResultPageWdgt::BuildViewMenu()
{
    m_pViewMenu = new PopupMenu(m_pViewTypeBtn, kPageId, this);
    m_pViewMenu->setFont(Roboto(10));
    m_pDetailsAction = m_pViewMenu->addAction(QString());
    m_pIconsAction = m_pViewMenu->addAction(QString());
    m_pListAction = m_pViewMenu->addAction(QString());
    // The three entries are checkable but share no exclusive group here, so checking one does not
    // uncheck the others. Code that changes the view has to set all three, as InitDeepRescanPage
    // does.
    for (QAction* action : {m_pDetailsAction, m_pIconsAction, m_pListAction})
        action->setCheckable(true);
    m_pDetailsAction->setChecked(true);
    m_pViewMenu->addSeparator();
    m_pViewTypeBtn->setMenu(m_pViewMenu);
}

void ScanResultPageWdgt::BuildResultViews()
{
    // The two dialogs are made with the page as parent and kept for its whole life, hidden until
    // they are needed.
    pProgressDlg = new ProgressDlg(kPageId, this);
    pProgressDlg->hide();
    pFileMask = new FileMask(kPageId, this);
    pFileMask->hide();

    // Widths and point sizes depend on the language, since the translated words differ in length.
    // They are read while building; Retranslate changes the texts but not these sizes.
    const LanguageSizes& lang = kLanguageSizes[CurrentLanguage()];
    // Builds one row of label and link. The parameters are references to the page's member
    // pointers, so the members are set from inside the lambda. The group starts hidden, and its
    // texts come from Retranslate.
    auto makeLinkGroup = [&](QWidget*& group, QLabel*& label, MyButton*& link, const char* name, int width,
                             int labelPoints) {
        group = new QWidget(this);
        auto* box = new QHBoxLayout(group);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(ScanResultPageWdgtS(2));
        label = MakeLabel(group, labelPoints);
        label->setStyleSheet(QLatin1String(kToolTipSheet));
        link = new MyButton(group);
        link->setObjectName(QLatin1String(name));
        link->setFlat(true);
        // Underlined to look like a link, although it is a flat button that keeps normal button
        // behaviour for keyboard and screen reader.
        link->setFont(Roboto(lang.linkPoints, false, true));
        link->setCursor(Qt::PointingHandCursor);
        link->setFixedSize(ScanResultPageWdgtS(width), ScanResultPageWdgtS(kLinkHeight));
        box->addWidget(label, 0, Qt::AlignVCenter);
        box->addWidget(link, 0, Qt::AlignVCenter);
        box->addStretch(1);
        group->hide();
    };
    makeLinkGroup(m_pDeepScanGroup, m_pDeepScanLabel, m_pDeepScanLink, "DeepScanLink", lang.deepScanLinkWidth,
                  lang.deepScanLabelPoints);
    makeLinkGroup(m_pDetailsGroup, m_pDetailsLabel, m_pDetailsLink, "ScanningDetailsLink", lang.detailsLinkWidth,
                  lang.detailsLabelPoints);

    // The four trees of the left side are made alike and start hidden. Their object names differ,
    // so each can still be told apart by a style sheet or a lookup.
    auto makeLeftTree = [this](const char* name) {
        auto* tree = new MyLeftTreeWidget(this);
        tree->setObjectName(QLatin1String(name));
        tree->setColumnCount(kLeftTreeShownColumns);
        tree->header()->hide();
        // The first column follows its contents and does not shrink to the pane, so deep folders
        // lead to a horizontal scroll bar rather than to cut names.
        tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        tree->setFrameShape(QFrame::NoFrame);
        tree->setFrameShadow(QFrame::Plain);
        tree->setAutoFillBackground(true);
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        tree->setFont(Roboto(10));
        tree->setTextElideMode(Qt::ElideMiddle);
        tree->setMinimumWidth(ScanResultPageWdgtS(kLeftTreeMinWidth));
        tree->setFocusPolicy(Qt::StrongFocus);
        tree->hide();
        return tree;
    };
    pFolderTree = makeLeftTree("FolderTree");
    pTypeTree = makeLeftTree("TypeTree");
    pDeletedTree = makeLeftTree("DeletedTree");
    pTagTree = makeLeftTree("TagTree");
    // The spare trees get no name, columns or layout here. They are hidden at once, as a child
    // without a layout would show at the page's corner.
    for (auto*& spare : m_spareTrees) {
        spare = new MyLeftTreeWidget(this);
        spare->hide();
    }

    pRightTree = new MyRightTreeWidget(this);
    pRightTree->setObjectName(QStringLiteral("RightTree"));
    pRightHeader = new CustomHeader(pRightTree);
    pRightHeader->setAttribute(Qt::WA_TranslucentBackground);
    // The custom header goes in before the columns, sorting and sizes are set, because those
    // settings act on the header in place at the time. The tree takes ownership of it.
    pRightTree->setHeader(pRightHeader);
    pRightTree->setColumnCount(nRightTreeColumns);
    pRightTree->setFrameShape(QFrame::NoFrame);
    pRightTree->setFrameShadow(QFrame::Plain);
    pRightTree->setAutoFillBackground(true);
    pRightTree->setAlternatingRowColors(true);
    pRightTree->setTextElideMode(Qt::ElideMiddle);
    pRightTree->setRootIsDecorated(false);
    // With sorting on, Qt keeps the rows in the order of the sorted column as items are added or
    // changed. The next line therefore names the starting column and direction explicitly.
    pRightTree->setSortingEnabled(true);
    pRightTree->sortByColumn(0, Qt::AscendingOrder);
    pRightTree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pRightTree->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    pRightHeader->setStretchLastSection(true);
    pRightHeader->setCascadingSectionResizes(false);
    pRightHeader->setTextElideMode(Qt::ElideRight);
    pRightHeader->setMinimumSectionSize(ScanResultPageWdgtS(15));
    // The table decides which columns are visible. A hidden column still exists and can hold data
    // for its row, so column numbers stay the same whether or not a column is shown.
    for (int c = 0; c < kRightTreeColumns; ++c)
        pRightTree->setColumnHidden(c, !kRightColumns[size_t(c)].shown);
    for (int c : {kColumnName, kColumnType, kColumnSize, 7, 8})
        pRightTree->headerItem()->setTextAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
    pRightTree->setColumnWidth(kColumnName, ScanResultPageWdgtS(260));

    pThumbList = new MyListWidget(this);
    pThumbList->setObjectName(QStringLiteral("ThumbList"));
    // Icon mode lays the items out as a grid of thumbnails. With the Adjust resize mode set below,
    // the grid is laid out again when the list's width changes.
    pThumbList->setViewMode(QListView::IconMode);
    pThumbList->setIconSize(QSize(ScanResultPageWdgtS(kThumbIcon), ScanResultPageWdgtS(kThumbIcon)));
    pThumbList->setSpacing(ScanResultPageWdgtS(kThumbSpacing));
    pThumbList->setAutoFillBackground(true);
    pThumbList->setFrameShape(QFrame::StyledPanel);
    pThumbList->setFrameShadow(QFrame::Sunken);
    pThumbList->setFocusPolicy(Qt::StrongFocus);
    pThumbList->setResizeMode(QListView::Adjust);
    // Qt then measures one item and takes that size for all of them, which keeps long lists quick.
    // In return, the items have to have the same size.
    pThumbList->setUniformItemSizes(true);
    pThumbList->setSelectionRectVisible(true);
    pThumbList->setSelectionMode(QAbstractItemView::SingleSelection);

    // The deleted-list and tag-list notices over their trees.
    auto makeNotice = [this](MyLeftTreeWidget* tree, QLabel*& notice, bool withRun) {
        // The layout is placed on the tree itself, so the notice lies over the tree's area. Rows 0
        // and 3 and columns 0 and 2 stretch equally, which keeps the notice in cell (1,1) centred
        // at any size.
        auto* grid = new QGridLayout(tree);
        notice = new QLabel(tree);
        notice->setAttribute(Qt::WA_TranslucentBackground);
        notice->setAlignment(Qt::AlignCenter);
        notice->setWordWrap(true);
        notice->setFont(Roboto(10));
        grid->setRowStretch(0, 1);
        grid->setColumnStretch(0, 1);
        grid->addWidget(notice, 1, 1, Qt::AlignCenter);
        if (withRun) {
            auto* row = new QHBoxLayout();
            const LanguageSizes& lang = kLanguageSizes[CurrentLanguage()];
            // The run label and its button are single members, so this part can serve one tree
            // only. A second call with the flag set would overwrite the pointers made by the
            // first.
            m_pRunLabel = MakeLabel(tree, 10);
            m_pRunLabel->setAlignment(Qt::AlignCenter);
            m_pRunLabel->setFixedWidth(ScanResultPageWdgtS(lang.runLabelWidth));
            m_pNoticeDeepScanBtn = new MyButton(tree);
            m_pNoticeDeepScanBtn->setFlat(true);
            m_pNoticeDeepScanBtn->setFont(Roboto(10, false, true));
            m_pNoticeDeepScanBtn->setCursor(Qt::PointingHandCursor);
            m_pNoticeDeepScanBtn->setMouseTracking(true);
            m_pNoticeDeepScanBtn->setFixedWidth(ScanResultPageWdgtS(lang.noticeDeepScanWidth));
            row->addWidget(m_pRunLabel);
            row->addWidget(m_pNoticeDeepScanBtn);
            grid->addLayout(row, 2, 1, Qt::AlignCenter);
            m_pRunLabel->hide();
            m_pNoticeDeepScanBtn->hide();
        }
        grid->setRowStretch(3, 1);
        grid->setColumnStretch(2, 1);
        // Notices start hidden; the tree stays usable beneath them, and the layout gives hidden
        // widgets no room.
        notice->hide();
    };
    makeNotice(pDeletedTree, m_pDeletedNotice, true);
    makeNotice(pTagTree, m_pTagNotice, false);
}

void ScanResultPageWdgt::BuildListSwitcher()
{
    const LanguageSizes& lang = kLanguageSizes[CurrentLanguage()];
    m_pListSwitchBar = new QFrame(this);
    m_pListSwitchBar->setFixedHeight(ScanResultPageWdgtS(kBarHeight));
    m_pListSwitchGrid = new QGridLayout(m_pListSwitchBar);
    m_pListSwitchGrid->setContentsMargins(0, 0, 0, 0);
    m_pListSwitchGrid->setSpacing(0);
    // The first three widths come from the language table. The fourth button carries a picture
    // instead of a word, so its size is the same in every language.
    const std::array<int, 4> widths{{lang.classicListWidth, lang.fileListWidth, lang.deletedListWidth, kTagButton}};
    const char* names[] = {"ClassicListButton", "FileListButton", "DeletedListButton", "TagListButton"};
    // Counts the grid columns as they are handed out. Each of the first three buttons takes three
    // columns, for gap, button and separator: the buttons stand in columns 1, 4 and 7, the
    // separators in 2, 5 and 8. The last button has gap 9 and column 10, then comes gap 11, and
    // column 12 stretches.
    int column = 0;
    for (size_t i = 0; i < m_listButtons.size(); ++i) {
        m_pListSwitchGrid->setColumnMinimumWidth(column, ScanResultPageWdgtS(lang.listGap));
        ++column;
        auto* button = new MyOverrideButton(m_pListSwitchBar);
        button->setObjectName(QLatin1String(names[i]));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        // The tag button is square, so its height is also the tag size; the others share the
        // common list button height.
        button->setFixedSize(ScanResultPageWdgtS(widths[i]),
                             ScanResultPageWdgtS(i == 3 ? kTagButton : kListButtonHeight));
        button->setFont(Roboto(lang.listButtonPoints));
        button->hide();
        m_listButtons[i] = button;
        m_pListSwitchGrid->addWidget(button, 0, column++, Qt::AlignVCenter);
        // A separator belongs between two buttons, so none follows the last one. It stands in the
        // gap column itself, and the count moves on only after it has been placed.
        if (i < 3) {
            m_pListSwitchGrid->setColumnMinimumWidth(column, ScanResultPageWdgtS(lang.listGap));
            auto* separator = new QLabel(m_pListSwitchBar);
            separator->setFixedSize(ScanResultPageWdgtS(kSeparatorWidth), ScanResultPageWdgtS(kBarHeight));
            m_separators[i] = separator;
            m_pListSwitchGrid->addWidget(separator, 0, column, Qt::AlignVCenter);
            ++column;
        }
    }
    m_pListSwitchGrid->setColumnMinimumWidth(column++, ScanResultPageWdgtS(lang.listGap));
    // Takes up the spare width, so the buttons keep together at the left however wide the pane is
    // dragged.
    m_pListSwitchGrid->setColumnStretch(column, 1);

    // A bar above the thumbnail list. It is made here but placed by BuildStatusPanel, and stays
    // hidden until something shows it.
    m_pListBar = new QFrame(this);
    m_pListBar->setFixedHeight(ScanResultPageWdgtS(kBarHeight));
    m_pListBar->hide();
}

void ScanResultPageWdgt::BuildStatusPanel()
{
    // Only the frame is made here. Its layout is filled at the end of the method, when the tree
    // and the thumbnail list are put in.
    m_pRightPane = new QFrame(this);
    m_pRightPane->setMinimumWidth(ScanResultPageWdgtS(kRightPaneMinWidth));

    m_pStatusTextLabel = MakeLabel(this, 10);
    m_pStatusTextLabel->setWordWrap(true);
    m_pStatusTextLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pStatusTextLabel->setAttribute(Qt::WA_TranslucentBackground);
    m_pStatusTextLabel->setFixedWidth(ScanResultPageWdgtS(kStatusTextWidth));

    m_pFoundLabel = MakeLabel(this, 10);
    m_pFoundLabel->setObjectName(QStringLiteral("FoundLabel"));
    m_pFoundLabel->setFixedSize(ScanResultPageWdgtS(kFoundLabelWidth), ScanResultPageWdgtS(kFoundLabelHeight));
    m_pFoundLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pFoundLabel->hide();
    m_pCounterLabel = MakeLabel(this, 10);
    m_pCounterLabel->setObjectName(QStringLiteral("CounterLabel"));
    m_pCounterLabel->setFixedSize(ScanResultPageWdgtS(kCounterWidth), ScanResultPageWdgtS(kCounterHeight));
    m_pCounterLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Labels of the scan's state that no layout places; the scan details
    // popup shows their texts.
    m_pPhaseLabel = MakeLabel(this, 10);
    m_pPhaseLabel->setFixedHeight(ScanResultPageWdgtS(kPhaseLabelHeight));
    m_pPhaseLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pPhaseLabel->hide();
    m_pLocationLabel = MakeLabel(this, 10);
    m_pLocationLabel->setFixedSize(ScanResultPageWdgtS(350), ScanResultPageWdgtS(24));
    m_pLocationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pLocationLabel->hide();
    m_pNoteLabel = MakeLabel(this, 10);
    m_pNoteLabel->setFixedSize(kCounterWidth, kCounterHeight); // unscaled, as the panel has it
    m_pNoteLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pNoteLabel->hide();
    // The captions are bold and hidden, and no layout places them. They are kept up to date by the
    // font, theme and text steps all the same.
    for (auto*& caption : m_captions) {
        caption = MakeLabel(this, 10, true);
        caption->hide();
    }
    m_captions[0]->setFixedHeight(ScanResultPageWdgtS(24));

    // Cannot move above the labels: m_scanCourse was created before them, and this is where it
    // shows its first phase through them.
    m_scanCourse->ShowFirstPhase();

    m_pStatusGrid = new QGridLayout();
    m_pStatusGrid->setContentsMargins(0, 0, 0, 0);
    m_pStatusGrid->setSpacing(0);
    m_pStatusGrid->setColumnMinimumWidth(0, ScanResultPageWdgtS(kToolGap));
    m_pStatusGrid->addWidget(m_pStatusTextLabel, 0, 1, Qt::AlignVCenter);
    auto* counterGrid = new QGridLayout();
    counterGrid->setContentsMargins(0, 0, 0, 0);
    counterGrid->setSpacing(0);
    counterGrid->addWidget(m_pFoundLabel, 0, 0, Qt::AlignRight | Qt::AlignTop);
    counterGrid->addWidget(m_pCounterLabel, 1, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The counters take the same cell as the status text, so the two lie over one another instead
    // of side by side.
    m_pStatusGrid->addLayout(counterGrid, 0, 1);
    // The links stand at the row's right end: the middle of the row lies
    // under the action bar's round button.
    m_pStatusGrid->setColumnMinimumWidth(2, ScanResultPageWdgtS(kStatusColumnGap));
    m_pStatusGrid->setColumnStretch(2, 1);
    m_pStatusGrid->addWidget(m_pDeepScanGroup, 0, 3, Qt::AlignVCenter | Qt::AlignRight);
    m_pStatusGrid->addWidget(m_pDetailsGroup, 0, 3, Qt::AlignVCenter | Qt::AlignRight);
    m_pStatusGrid->setColumnMinimumWidth(5, ScanResultPageWdgtS(kToolGap));

    // The tree stands in row 0, the list bar and thumbnails in row 1. A hidden view takes no
    // height, so the one that is shown fills the pane.
    auto* rightGrid = new QGridLayout(m_pRightPane);
    rightGrid->setContentsMargins(0, 0, 0, 0);
    rightGrid->setSpacing(0);
    auto* treeBox = new QVBoxLayout();
    treeBox->addWidget(pRightTree);
    rightGrid->addLayout(treeBox, 0, 0);
    auto* listBox = new QVBoxLayout();
    listBox->setSpacing(0);
    listBox->addWidget(m_pListBar);
    listBox->addWidget(pThumbList);
    rightGrid->addLayout(listBox, 1, 0);
}

void ScanResultPageWdgt::BuildCentralPanel()
{
    m_pCentralPanel = new QLabel(this);
    m_pCentralPanel->setObjectName(QStringLiteral("ResultCentralPanel"));
    m_pCentralPanel->setScaledContents(true);
    // Filled with its own colour: a translucent panel would leave the status
    // row without a background of its own.
    m_pCentralPanel->setAutoFillBackground(true);
    // The background is set for all three colour groups, so the panel does not change colour when
    // the window loses focus or the panel is disabled.
    QPalette palette = m_pCentralPanel->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ToColour(kCentralPanel.For(gApp.nThemeCode)));
        palette.setColor(group, QPalette::Window, ToColour(kCentralPanel.For(gApp.nThemeCode)));
    }
    m_pCentralPanel->setPalette(palette);

    auto* grid = new QGridLayout(m_pCentralPanel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_pToolBar, 1, 0);
    // Takes the splitter, made without a parent, into the panel. Row 2 is the only stretching row,
    // so extra height goes to the result views while the tool bar and the status row keep theirs.
    grid->addWidget(pSplitter, 2, 0);
    grid->setRowStretch(2, 1);
    auto* statusRow = new QGridLayout();
    statusRow->setContentsMargins(0, 0, 0, 0);
    statusRow->setSpacing(0);
    statusRow->setRowMinimumHeight(0, 1);
    // The status row keeps this height even when its labels are empty or hidden, so the views
    // above do not jump when a text comes or goes.
    statusRow->setRowMinimumHeight(1, ScanResultPageWdgtS(kStatusRowHeight));
    statusRow->addLayout(m_pStatusGrid, 1, 0);
    grid->addLayout(statusRow, 3, 0);
}

void ScanResultPageWdgt::BuildSplitterPanes()
{
    m_pLeftPane = new QFrame(this);
    m_pLeftPane->setFrameShape(QFrame::NoFrame);
    m_pLeftPane->setMinimumWidth(ScanResultPageWdgtS(kLeftPaneMinWidth));
    auto* leftGrid = new QGridLayout(m_pLeftPane);
    leftGrid->setContentsMargins(0, 0, 0, 0);
    leftGrid->setSpacing(0);
    leftGrid->addWidget(m_pListSwitchBar, 0, 0);
    auto* treeGrid = new QGridLayout();
    treeGrid->setContentsMargins(0, 0, 0, 0);
    treeGrid->setColumnMinimumWidth(0, 0);
    // All four trees share one cell, so switching lists means showing one tree and hiding the
    // others, with no change to the layout.
    for (MyLeftTreeWidget* tree : {pFolderTree, pTypeTree, pDeletedTree, pTagTree})
        treeGrid->addWidget(tree, 0, 1);
    leftGrid->addLayout(treeGrid, 1, 0);
    leftGrid->setRowStretch(1, 1);

    // The order of adding gives the panes their index: 0 is the left pane and 1 the right. With
    // the factors below, a wider window gives its extra width to the right pane.
    pSplitter->addWidget(m_pLeftPane);
    pSplitter->addWidget(m_pRightPane);
    pSplitter->setStretchFactor(0, 0);
    pSplitter->setStretchFactor(1, 1);
    // The left side starts empty: pane, trees and list buttons are all hidden. The buttons are
    // shown again when a scan page is set up.
    m_pLeftPane->hide();
    for (MyLeftTreeWidget* tree : {pFolderTree, pTypeTree, pDeletedTree, pTagTree})
        tree->hide();
    for (MyOverrideButton* button : m_listButtons)
        button->hide();
}

void ScanResultPageWdgt::ConnectSignals()
{
    // The scrolling views of both panes, gathered once and used again further down for the scroll
    // bar connections.
    const std::array<QAbstractScrollArea*, 6> views{
        {pFolderTree, pTypeTree, pDeletedTree, pTagTree, pRightTree, pThumbList}};
    for (QAbstractScrollArea* view : views) {
        // Switches off Qt's built-in right-click menu on the bars, with its entries for scrolling
        // to a place.
        view->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        view->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    }

    // The page's own signals.
    connect(this, &ScanResultPageWdgt::SearchFoldersProgress, this, &ScanResultPageWdgt::SetSearchFoldersProgress_NTFS);
    // The page's signals lead back to its own slots. With the automatic connection type, an emit
    // from another thread is queued to the page's thread, while an emit on that thread runs the
    // slot directly.
    connect(this, &ScanResultPageWdgt::OnSetStatusMsg, this, &ScanResultPageWdgt::SetStatusMsg_NTFS);
    connect(this, &ScanResultPageWdgt::ShowSwitchToDeepScanMode, this, &ScanResultPageWdgt::OnSwitchToDeepScanMode);
    connect(this, &ScanResultPageWdgt::ShowSwitchToDeepScanModeClose, this,
            &ScanResultPageWdgt::OnSwitchToDeepScanModeClose);

    // Found records: the sink announces batches from the scan thread; they
    // are taken here, on the UI thread, in append order.
    connect(&ResultSink::Instance(), &ResultSink::RecordsAdded, this, &ScanResultPageWdgt::OnRecordsAdded,
            Qt::QueuedConnection);

    // Widgets.
    connect(m_pBackBtn, &QPushButton::clicked, this, &ScanResultPageWdgt::OnBack);
    // Escape and Alt+Left go back as Go back does (Escape in an open Find
    // closes the Find first).
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}) {
        // Acts only while the focus is on the page or one of its children, so the keys do nothing
        // here when another window or dialog has the focus.
        auto* back = new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        // Whether this is the Escape shortcut is worked out when the connection is made and kept
        // by value in the lambda, because the loop variable is gone when the key is pressed.
        connect(back, &QShortcut::activated, this, [this, escape = keys == QKeySequence(Qt::Key_Escape)] {
            // Escape closes the Find only if the focus is inside the search box. With the Find
            // open but the focus in a tree, Escape goes back at once, and so does Alt+Left in
            // either case.
            if (escape && m_pSmallFindBtn->isVisible() && m_pSearchBox->isAncestorOf(QApplication::focusWidget())) {
                m_pSmallFindBtn->click();
                // The field that had the focus goes away with the Find, so the focus is set on the
                // button that opens it again, and keyboard users keep their place.
                m_pFindBtn->setFocus(Qt::ShortcutFocusReason);
                return;
            }
            // click() would also work on a hidden button, so visibility is tested here. Going
            // through the button means that a disabled Back blocks the keys as well, and that all
            // ways lead to OnBack.
            if (m_pBackBtn->isVisible() && m_pBackBtn->isEnabled())
                m_pBackBtn->click();
        });
    }
    connect(m_pHelpBtn, &QPushButton::clicked, this, &ScanResultPageWdgt::OpenHelp);
    connect(m_pAboutAction, &QAction::triggered, this, [this] { OnAbout(); });
    // The links for saving and exporting belong to the menu actions, so this needs
    // BuildMenuActions to have run.
    ConnectScanInfo();
    connect(m_pFindBtn, &QPushButton::clicked, this, &ScanResultPageWdgt::OnFindExpand);
    connect(m_pSmallFindBtn, &QPushButton::clicked, this, &ScanResultPageWdgt::OnFindReduce);
    connect(m_pDetailsLink, &QPushButton::clicked, this, &ScanResultPageWdgt::OpenScanningDetails);
    connect(m_pDetailsLink, &MouseReportingButton::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    connect(m_pListingStopBtn, &QPushButton::clicked, this, &ScanResultPageWdgt::OnItemStop);
    connect(m_pListingStopBtn, &MouseReportingButton::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    connect(m_pLabBtn, &MouseReportingButton::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    connect(m_pLabBtn, &QPushButton::clicked, this, [this] { ShowLabServices(this); });
    connect(m_pMoreOptionsBtn, &MouseReportingButton::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    // A second slot on the same signal. Qt calls them in the order of connection: open popups are
    // raised first, then the button's hover look is reset.
    connect(m_pMoreOptionsBtn, &MouseReportingButton::MousePressed, this, &ScanResultPageWdgt::OnMenuBtnEventMenuShow);
    connect(m_pViewMenu, &PopupMenu::EventMenuShow, this, &ScanResultPageWdgt::OnEventMenuShow);
    // The list is typed as the common base class because the buttons are of two classes; the
    // signal lives in that base.
    for (MouseReportingButton* button : std::initializer_list<MouseReportingButton*>{
             m_pBackBtn, m_pViewTypeBtn, m_pHelpBtn, m_pFindBtn, m_pSmallFindBtn})
        connect(button, &MouseReportingButton::MousePressed, this, &ScanResultPageWdgt::OnEventMenuShow);

    // Keeping the floating panels on top.
    for (MyOverrideButton* button : m_listButtons)
        connect(button, &MouseReportingButton::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    connect(pRightHeader, &CustomHeader::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    for (MyLeftTreeWidget* tree : {pFolderTree, pTypeTree, pDeletedTree, pTagTree})
        connect(tree, &MyLeftTreeWidget::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    connect(pRightTree, &MyRightTreeWidget::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    connect(pThumbList, &MyListWidget::MousePressed, this, &ScanResultPageWdgt::OnMousePressed);
    for (QAbstractScrollArea* view : views)
        for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
            connect(bar, &QScrollBar::sliderPressed, this, &ScanResultPageWdgt::OnMousePressed);
            connect(bar, &QScrollBar::valueChanged, this, &ScanResultPageWdgt::OnSectionPressed);
            connect(bar, &QScrollBar::valueChanged, this, &ScanResultPageWdgt::OnSliderMoved);
        }
    connect(pRightHeader, &QHeaderView::sectionPressed, this, &ScanResultPageWdgt::OnSectionPressed);
    connect(pRightHeader, &QHeaderView::sectionClicked, this, &ScanResultPageWdgt::OnSectionClicked);
    connect(pRightHeader, &QHeaderView::sectionDoubleClicked, this, &ScanResultPageWdgt::OnSectionClicked);
    connect(pRightHeader, &QHeaderView::sectionResized, this, &ScanResultPageWdgt::OnSectionResized);
    connect(pRightHeader, &QHeaderView::sectionMoved, this, &ScanResultPageWdgt::OnSectionResized);

    // The page opens in the details view, so the thumbnail list and its bar are emptied and
    // hidden.
    pThumbList->clear();
    pThumbList->hide();
    m_pListBar->hide();
}

void ScanResultPageWdgt::SetReadingOrder()
{
    // Each part with the stops inside it, in the order they have among
    // themselves (the search box's field and buttons, a list's notice).
    const std::initializer_list<QWidget*> parts{
        m_pMoreOptionsBtn, m_pBackBtn,   m_pViewTypeBtn, m_pListingGroup, m_pFindBtn,  m_pSmallFindBtn,
        m_pSearchBox,      m_pHelpBtn,   m_pLabBtn,      m_pListSwitchBar, pFolderTree, pTypeTree,
        pDeletedTree,      pTagTree,     m_pRightPane,   m_pDeepScanGroup, m_pDetailsGroup};
    // Collects the widgets that Tab can stop at, part by part. For each part the whole focus chain
    // is walked, which is circular and ends when it is back at the page. Within a part the widgets
    // keep their order from the chain, and a widget already listed is not taken twice.
    QList<QWidget*> stops;
    for (QWidget* part : parts)
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
            if ((w == part || part->isAncestorOf(w)) && w->focusPolicy() != Qt::NoFocus && !stops.contains(w))
                stops << w;
    // Links neighbours pairwise, so for stops A, B, C it sets A to B and then B to C. The pairs
    // have to be set from front to back, because each call moves the second widget behind the
    // first. Hidden stops are linked too; Tab passes over them while they are hidden.
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

void ScanResultPageWdgt::InstallCentralWidget()
{
    // Style sheets pass down to child widgets, so this removes the border from everything on the
    // page whose own sheet does not set one.
    setStyleSheet(QStringLiteral("border: 0px;"));
    setAttribute(Qt::WA_TranslucentBackground);
    setCentralWidget(m_pCentralPanel); // the form's plain central widget goes
}

// ---- Theme and language ---------------------------------------------------------------

void ScanResultPageWdgt::ApplyTreePalette(QWidget* view) const
{
    // Gives a view its colours through the palette, which covers what no style sheet rule sets. It
    // depends on the theme code alone and changes nothing in the page itself.
    const int theme = gApp.nThemeCode;
    QPalette palette = view->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, ToColour(kTreeText.For(theme)));
    palette.setColor(QPalette::Active, QPalette::Text, ToColour(kTreeText.For(theme)));
    // The inactive group gets the same highlight, so the selected row keeps its colour when the
    // focus moves to another window.
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Highlight, ToColour(kTreeHighlight.For(theme)));
    QColor alternate = ToColour(kTreeAlternate.For(theme));
    // The alternate row colour is partly transparent and so blends with the ground beneath it.
    alternate.setAlphaF(kTreeAlternateAlpha);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, ToColour(kTreeBase.For(theme)));
        palette.setColor(group, QPalette::Window, ToColour(kTreeBase.For(theme)));
        palette.setColor(group, QPalette::AlternateBase, alternate);
    }
    view->setPalette(palette);
}

void ScanResultPageWdgt::ApplyTheme()
{
    // Can be run again when the theme changes: it sets sheets and colours and creates no widgets.
    const int theme = gApp.nThemeCode;
    // Style sheets are chosen for the codes 1 to 3 only. For any other code the sheets in place
    // are left alone, while the palette colours further down are still set.
    const bool known = theme >= 1 && theme <= 3;
    if (known) {
        m_pToolBar->setStyleSheet(StripSheet(theme));
        m_pMoreOptionsBtn->setStyleSheet(ToolButtonSheet(kMoreOptions, theme));
        m_pBackBtn->setStyleSheet(ToolButtonSheet(kBack, theme));
        m_pViewTypeBtn->setStyleSheet(ToolButtonSheet(kViewType, theme));
        m_pFindBtn->setStyleSheet(ToolButtonSheet(kFind, theme));
        m_pSmallFindBtn->setStyleSheet(ToolButtonSheet(kSmallFind, theme));
        m_pHelpBtn->setStyleSheet(ToolButtonSheet(kHelp, theme));
        m_pLabBtn->setStyleSheet(ToolButtonSheet(kLabService, theme));
        m_pListingStopBtn->setStyleSheet(ToolButtonSheet(kListingStopButton, theme));
        m_pListSwitchBar->setStyleSheet(BarSheet(theme));
        m_pListBar->setStyleSheet(BarSheet(theme));
        for (QLabel* separator : m_separators)
            separator->setStyleSheet(SeparatorSheet(theme));
        // The first three buttons carry words; the fourth is handled below, because it also needs
        // a picture.
        for (size_t i = 0; i < 3; ++i)
            m_listButtons[i]->setStyleSheet(ListButtonSheet(theme));
        // The tag-list button shows the tag picture of the theme.
        const QString tagFolder = theme == 1   ? QStringLiteral("Light")
                                  : theme == 2 ? QStringLiteral("Dark")
                                               : QStringLiteral("Rainbow");
        m_listButtons[3]->setStyleSheet(ListButtonSheet(theme));
        m_listButtons[3]->setIcon(QIcon(QStringLiteral(":/images/Forensic/%1/img_HeaderTagList.png").arg(tagFolder)));
        m_listButtons[3]->setIconSize(QSize(ScaledPixels(16), ScaledPixels(16)));
        // The tag column has a picture as its header, so it has to be replaced with the theme like
        // the tag button's icon.
        pRightTree->headerItem()->setIcon(17, HeaderTagListIcon(theme));
        for (MyButton* link : {m_pDeepScanLink, m_pDetailsLink, m_pNoticeDeepScanBtn})
            link->setStyleSheet(LinkSheet(theme));
        // The sheet tables are indexed by row, not by theme code, so the code has to be converted
        // before it is used as an index.
        const int row = ThemeRow(theme);
        const QString scrollBars = PageTheme::GetPageScrollBarStyle(kPageId);
        // The multi-colour tree sheet colours only the selection; the body
        // takes the tree colours of the table, given as a rule because a
        // palette gives way to the sheets around it.
        QString body;
        // The placeholders run up to %10, which Qt reads as number ten and not as %1 followed by a
        // zero. The alpha is turned from a fraction into 0 to 255 and cut to a whole number: 0.5
        // would give 127.
        if (theme == 3) {
            const Rgb base = kTreeBase.For(theme), alt = kTreeAlternate.For(theme), text = kTreeText.For(theme);
            body = QStringLiteral("QTreeView, QListView{background-color: rgb(%1,%2,%3);"
                                  "alternate-background-color: rgba(%4,%5,%6,%7);color: rgb(%8,%9,%10);}")
                       .arg(base.r)
                       .arg(base.g)
                       .arg(base.b)
                       .arg(alt.r)
                       .arg(alt.g)
                       .arg(alt.b)
                       .arg(int(kTreeAlternateAlpha * 255))
                       .arg(text.r)
                       .arg(text.g)
                       .arg(text.b);
        }
        // The order of the parts matters. Where two rules are equally specific the later one wins,
        // so the body colours have to follow the theme's own sheet.
        const QString treeSheet = gApp.strStyleSheets[size_t(kTreeSheetEntry[size_t(row)])] + body + scrollBars;
        for (QTreeWidget* tree : {static_cast<QTreeWidget*>(pFolderTree), static_cast<QTreeWidget*>(pTypeTree),
                                  static_cast<QTreeWidget*>(pDeletedTree), static_cast<QTreeWidget*>(pTagTree),
                                  static_cast<QTreeWidget*>(pRightTree)})
            tree->setStyleSheet(treeSheet);
        // The dark list sheet leaves the list's ground to the platform (white):
        // the item texts, drawn light, need the dark ground of the trees.
        QString listBody = body;
        // Only the thumbnail list needs this extra rule. In theme 3 it uses the same body as the
        // trees, and in theme 1 it gets none.
        if (theme == 2) {
            const Rgb base = kTreeBase.For(theme), text = kTreeText.For(theme);
            listBody = QStringLiteral("QListView{background-color: rgb(%1,%2,%3);color: rgb(%4,%5,%6);}")
                           .arg(base.r)
                           .arg(base.g)
                           .arg(base.b)
                           .arg(text.r)
                           .arg(text.g)
                           .arg(text.b);
        }
        pThumbList->setStyleSheet(gApp.strStyleSheets[size_t(kListSheetEntry[size_t(row)])] + listBody + scrollBars);
        const Rgb panel = kCentralPanel.For(theme);
        // The rule names the panel by its object name. Written for QLabel in general, it would
        // also colour the tool bar and every other label inside the panel.
        m_pCentralPanel->setStyleSheet(QStringLiteral("QLabel#ResultCentralPanel{background-color: rgb(%1,%2,%3);}")
                                           .arg(panel.r)
                                           .arg(panel.g)
                                           .arg(panel.b));
    }
    // Runs for unknown theme codes as well, so the views still get the colours that the tables
    // return for them.
    for (QWidget* view :
         std::initializer_list<QWidget*>{pFolderTree, pTypeTree, pDeletedTree, pTagTree, pRightTree, pThumbList})
        ApplyTreePalette(view);
    SetTextColour(m_pDeepScanLabel, kDeepScanLabel);
    SetTextColour(m_pDetailsLabel, kDetailsLabel);
    for (QLabel* label : {m_pPhaseLabel, m_pLocationLabel, m_pNoteLabel, m_pFoundLabel, m_pCounterLabel})
        SetTextColour(label, kStatusLabels);
    for (QLabel* caption : m_captions)
        SetTextColour(caption, kStatusLabels);
    SetTextColour(m_pStatusTextLabel, kStatusText);
    // Labels that carry the tool-tip sheet need their text colour as a rule
    // as well (the sheet takes over from the palette).
    const auto colourRule = [theme](QLabel* label, const ThemeColours& colours) {
        const Rgb c = colours.For(theme);
        label->setStyleSheet(QStringLiteral("QLabel{color: rgb(%1,%2,%3);}").arg(c.r).arg(c.g).arg(c.b)
                             + QLatin1String(kToolTipSheet));
    };
    // These three had their palette colour set above; the rule repeats the same colour, so the
    // result does not depend on which of the two wins.
    colourRule(m_pCounterLabel, kStatusLabels);
    colourRule(m_pDeepScanLabel, kDeepScanLabel);
    colourRule(m_pDetailsLabel, kDetailsLabel);
    for (QLabel* label : {m_pDeletedNotice, m_pTagNotice, m_pRunLabel})
        SetTextColour(label, kNoticeText);
    m_pSearchBox->ApplyTheme();
}

void ScanResultPageWdgt::Retranslate()
{
    // Tool buttons show a picture and no text, so the translated words go in twice: as a tool tip
    // for the eye and as an accessible name for a screen reader.
    m_pMoreOptionsBtn->setToolTip(ScanResultPageWdgtTr("More Options"));
    m_pMoreOptionsBtn->setAccessibleName(ScanResultPageWdgtTr("More Options"));
    m_pBackBtn->setToolTip(ScanResultPageWdgtTr("Go back"));
    m_pBackBtn->setAccessibleName(ScanResultPageWdgtTr("Go back"));
    m_pViewTypeBtn->setToolTip(ScanResultPageWdgtTr("Change the item view type"));
    m_pViewTypeBtn->setAccessibleName(ScanResultPageWdgtTr("Change the item view type"));
    m_pListingStopBtn->setToolTip(ScanResultPageWdgtTr("Stop showing items"));
    m_pListingStopBtn->setAccessibleName(ScanResultPageWdgtTr("Stop showing items"));
    m_pFindBtn->setToolTip(ScanResultPageWdgtTr("Find"));
    m_pFindBtn->setAccessibleName(ScanResultPageWdgtTr("Find"));
    m_pSmallFindBtn->setAccessibleName(ScanResultPageWdgtTr("Close Find"));
    m_pHelpBtn->setToolTip(ScanResultPageWdgtTr("Help"));
    m_pHelpBtn->setAccessibleName(ScanResultPageWdgtTr("Help"));
    m_pLabBtn->setToolTip(ScanResultPageWdgtTr("Veltran Laboratory Services"));
    m_pLabBtn->setAccessibleName(ScanResultPageWdgtTr("Veltran Laboratory Services"));
    m_pSaveScanAction->setText(ScanResultPageWdgtTr("Save Scan"));
    m_pExportListAction->setText(ScanResultPageWdgtTr("Export File List"));
    m_pGenerateHashAction->setText(ScanResultPageWdgtTr("Generate Hash"));
    m_pTicketAction->setText(ScanResultPageWdgtTr("Submit Support Ticket"));
    m_pAboutAction->setText(ScanResultPageWdgtTr("&About"));
    m_pDetailsAction->setText(ScanResultPageWdgtTr("Details"));
    m_pIconsAction->setText(ScanResultPageWdgtTr("Icons"));
    m_pListAction->setText(ScanResultPageWdgtTr("List"));
    m_pRecoverAction->setText(ScanResultPageWdgtTr("&Recover..."));
    m_listButtons[0]->setText(ScanResultPageWdgtTr("Classic List"));
    m_listButtons[1]->setText(ScanResultPageWdgtTr("File List"));
    m_listButtons[2]->setText(ScanResultPageWdgtTr("Deleted List"));
    // The tag button shows a picture, so it gets a name for screen readers and no visible text,
    // unlike the three before it.
    m_listButtons[3]->setAccessibleName(ScanResultPageWdgtTr("Tag List"));
    setAccessibleName(ScanResultPageWdgtTr("Scan Results"));
    // The views are named after the lists that show them.
    pFolderTree->setAccessibleName(ScanResultPageWdgtTr("Classic List"));
    pTypeTree->setAccessibleName(ScanResultPageWdgtTr("File List"));
    pDeletedTree->setAccessibleName(ScanResultPageWdgtTr("Deleted List"));
    pTagTree->setAccessibleName(ScanResultPageWdgtTr("Tag List"));
    pRightTree->setAccessibleName(ScanResultPageWdgtTr("Contents"));
    // The keys that sort the list, as a click on a column's header does: read
    // with the list by a screen reader, and shown over the column headers.
    const QString sortKeys = ScanResultPageWdgtTr("Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.");
    pRightTree->setAccessibleDescription(sortKeys);
    pRightTree->header()->setToolTip(sortKeys);
    pThumbList->setAccessibleName(ScanResultPageWdgtTr("Contents"));
    m_pDeletedNotice->setText(ScanResultPageWdgtTr("No deleted data found..."));
    m_pTagNotice->setText(ScanResultPageWdgtTr("No tagged items found..."));
    m_pRunLabel->setText(ScanResultPageWdgtTr("Run"));
    m_pNoticeDeepScanBtn->setText(ScanResultPageWdgtTr("Deep Scan"));
    m_pDeepScanLabel->setText(ScanResultPageWdgtTr("Deep Scan"));
    m_pDeepScanLink->setText(ScanResultPageWdgtTr("Click here"));
    m_pDetailsLabel->setText(ScanResultPageWdgtTr("Scanning details"));
    m_pDetailsLink->setText(ScanResultPageWdgtTr("Click here"));
    const QString deepTip = ScanResultPageWdgtTr(
        "If you can't find the desired files in the search result above, click on 'Deep Scan' to run more "
        "thorough scan.");
    const QString detailsTip = ScanResultPageWdgtTr("Click here to show the complete scanning details");
    m_pDeepScanLabel->setToolTip(deepTip);
    m_pDeepScanLink->setToolTip(deepTip);
    m_pDetailsLabel->setToolTip(detailsTip);
    m_pDetailsLink->setToolTip(detailsTip);
    m_captions[0]->setText(ScanResultPageWdgtTr("Looking In:"));
    m_captions[1]->setText(ScanResultPageWdgtTr("Scanning Status:"));
    m_captions[2]->setText(ScanResultPageWdgtTr("Files Found:"));
    // These are the texts a page shows before any progress has been reported. OnInitScanningPage
    // and InitDeepRescanPage set the same ones when a scan is prepared.
    m_pFoundLabel->setText(ScanResultPageWdgtTr("Scanning for files & folders..."));
    m_pCounterLabel->setText(ScanResultPageWdgtTr("Calculating..."));
    // Goes through ShowInLabel, as this label's texts are fitted to its size.
    ShowInLabel(m_pNoteLabel, ScanResultPageWdgtTr("Scanning under progress, please wait..."));
    // A header with leading spaces is translated and padded, so two spaces and "Name" give "
    // Name"; one without them is set exactly as the table has it. The padding must stay outside
    // the translated text, or the lookup would not find it.
    for (int c = 0; c < kRightTreeColumns; ++c) {
        const RightColumn& column = kRightColumns[size_t(c)];
        const QString text = column.leadingSpaces > 0
                                 ? QString(column.leadingSpaces, QLatin1Char(' ')) + ScanResultPageWdgtTr(column.header)
                                 : QLatin1String(column.header);
        pRightTree->headerItem()->setText(c, text);
        // The header without its padding, or what a hidden column holds.
        pRightTree->headerItem()->setData(c, Qt::AccessibleTextRole,
                                          ScanResultPageWdgtTr(column.accessible ? column.accessible : column.header));
    }
}

// A language event can arrive while the page is still being built. The panel is made after all the
// widgets that Retranslate writes to, so once it is set they exist, and the constructor calls
// Retranslate itself for the first texts.
void ScanResultPageWdgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pCentralPanel)
        Retranslate();
    QMainWindow::changeEvent(event);
}

// While the focus is on the page, the Escape shortcut normally takes the key first, so this sees
// Escape only when the shortcut did not. Other keys that no child used are accepted and stop here,
// so the parent does not act on them.
void ScanResultPageWdgt::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore(); // Escape goes on to the parent
    else
        event->accept();
}

// ---- Scanning state --------------------------------------------------------------------

void ScanResultPageWdgt::ResetScanState()
{
    // The type folder numbers start again from their table, so folders of the next scan are
    // numbered as in a fresh page.
    m_typeFolderIds = kTypeFolderIdStarts;
    m_thumbCellWidth = ScanResultPageWdgtS(kThumbCell);
    m_thumbCellHeight = ScanResultPageWdgtS(kThumbCell);
    gApp.nEntryCounter = 0;
    // These flags are shared with code outside the page. A stop or pause left over from the last
    // scan would otherwise still be standing when the next one begins.
    gApp.bPauseScan = 0;
    gApp.bStoppedForLowMemory = 0;
    gApp.bStopScan = 0;
    gApp.bScanThreadRunning = 0;
    gApp.bSavingFiles = 0;
    gApp.bPreviewBusy = 0;
    gApp.bCheckingItems = 0;
    gApp.bResultPageBusy = 0;
    // The place up to which found records have been taken in. It goes back to 0 so that the next
    // scan's records are shown from the first one.
    m_recordsShown = 0;
    m_stopItemListing = 0;
    // The first list mode is on and the others are off, which agrees with the view mode set on the
    // next line.
    m_listModes = {{1, 0, 0}};
    gApp.nResultViewMode = 1;
    m_resultPageActive = true;
    m_pStatusTextLabel->clear();
    m_scanCourse->ResetCounters();
}

// Empties the views and leaves the page ready for new results. It also clears the run flags
// itself, along with the one for loading a saved scan, so those are at zero even without
// ResetScanState before it.
void ScanResultPageWdgt::ResetResultPage()
{
    gApp.bPauseScan = 0;
    gApp.bStoppedForLowMemory = 0;
    gApp.bStopScan = 0;
    gApp.bScanThreadRunning = 0;
    gApp.bSavingFiles = 0;
    gApp.bLoadingSavedScan = 0;
    for (MyLeftTreeWidget* tree : {pFolderTree, pTypeTree, pDeletedTree, pTagTree})
        tree->clear();
    // Comes after the four trees have been cleared, whose items are gone by then, so pointers to
    // them kept elsewhere must not be used any more.
    ResetResultTrees();
    pRightTree->clear();
    m_pStatusTextLabel->clear();
    for (MyLeftTreeWidget* spare : m_spareTrees) {
        spare->clear();
        spare->hide();
    }
    for (MyOverrideButton* button : m_listButtons)
        button->setChecked(false);
    m_pListingStopBtn->setEnabled(false);
    // About stays disabled for the length of the scan; ShowRootChild enables it again when the job
    // ends.
    if (m_pAboutAction)
        m_pAboutAction->setEnabled(false);
}

// Prepares the page for a first scan. The state goes back to its start before any control is
// changed, because the later steps write texts that the reset would clear.
void ScanResultPageWdgt::OnInitScanningPage()
{
    ResetScanState();
    ResetResultPage();

    if (m_bar.startButton)
        m_bar.startButton->hide();
    if (m_bar.stopButton)
        m_bar.stopButton->show();
    // The pause button goes back to unchecked, to match bPauseScan, which the reset has just set
    // to 0.
    if (m_bar.pauseButton) {
        m_bar.pauseButton->show();
        m_bar.pauseButton->setChecked(false);
    }

    m_pDeepScanGroup->hide();
    m_pDetailsGroup->hide();
    m_pSearchBox->hide();
    m_pSearchSpacer->hide();

    m_scanCourse->ResetGaugeAndPhase();
    m_pStatusTextLabel->clear();

    // Has to come before the ShowInLabel calls below. The texts are fitted to the label's font and
    // size, so fitted first and resized later they could be cut at the wrong place.
    SizeScanningPanel();
    m_pLocationLabel->clear();

    ShowInLabel(m_pNoteLabel, ScanResultPageWdgtTr("Scanning under progress, please wait..."));
    ShowInLabel(m_pFoundLabel, ScanResultPageWdgtTr("Scanning for files & folders..."));
    ShowInLabel(m_pCounterLabel, ScanResultPageWdgtTr("Calculating..."));
    if (m_details) {
        // The label may hold a shortened text with the full one in its tool tip. The tool tip is
        // therefore passed on when there is one, and the label's text otherwise.
        ShowInLabel(m_details->m_pReadingSectorValueLabel,
                    m_pNoteLabel->toolTip().isEmpty() ? m_pNoteLabel->text() : m_pNoteLabel->toolTip());
        ShowInLabel(m_details->m_pFileFoundValueLabel, ScanResultPageWdgtTr("Scanning for files & folders..."));
    }

    // No tree is shown yet, as there is nothing to list, but the list buttons appear at once.
    for (MyLeftTreeWidget* tree : {pFolderTree, pTypeTree, pDeletedTree, pTagTree})
        tree->hide();
    for (MyOverrideButton* button : m_listButtons)
        button->show();
    for (MyLeftTreeWidget* spare : m_spareTrees)
        spare->clear();
    m_pPhaseLabel->hide();
    m_pLocationLabel->hide();
    m_pNoteLabel->hide();
    m_pFoundLabel->hide();
    // The captions belong to no layout: shown, they would sit over the tool
    // bar, so they stay hidden like the value labels they name.
    m_pCounterLabel->show();

    m_pExportListAction->setVisible(false);
    // Save Scan can be seen during the scan but not used: results are complete enough to save only
    // after ShowRootChild enables it.
    m_pSaveScanAction->setVisible(true);
    m_pSaveScanAction->setEnabled(false);
}

// Used by both ways of preparing a scan. The sizes replace those given when the panel was built;
// the note label, for one, is now scaled.
void ScanResultPageWdgt::SizeScanningPanel()
{
    // The panel's fonts and sizes come before its texts, which are measured
    // against them.
    for (QLabel* caption : m_captions)
        caption->setFont(Roboto(10, true));
    for (QLabel* label : {m_pLocationLabel, m_pNoteLabel, m_pFoundLabel, m_pCounterLabel, m_pPhaseLabel})
        label->setFont(Roboto(10));
    m_captions[0]->setFixedHeight(ScanResultPageWdgtS(kCaptionHeight));
    m_pLocationLabel->setFixedSize(ScanResultPageWdgtS(kPanelValueWidth), ScanResultPageWdgtS(kPanelValueHeight));
    m_pPhaseLabel->setFixedSize(ScanResultPageWdgtS(kPanelValueWidth), ScanResultPageWdgtS(kPanelValueHeight));
    m_pNoteLabel->setFixedSize(ScanResultPageWdgtS(kPanelStatusWidth), ScanResultPageWdgtS(kPanelStatusHeight));
    m_pCounterLabel->setFixedSize(ScanResultPageWdgtS(kPanelStatusWidth), ScanResultPageWdgtS(kPanelStatusHeight));
}

// Prepares the page for a deep scan started from existing results. Unlike OnInitScanningPage it
// also has to undo what the user did with those results: the chosen view, an open Find and its
// text, and the thumbnails.
void ScanResultPageWdgt::InitDeepRescanPage()
{
    ResetScanState();
    ResetResultPage();
    // The view entries exclude one another by hand, so all three are set to match the details view
    // that the page returns to.
    m_pDetailsAction->setChecked(true);
    m_pIconsAction->setChecked(false);
    m_pListAction->setChecked(false);
    m_pSearchSpacer->hide();
    m_pFindBtn->hide();
    m_pSmallFindBtn->hide();
    m_pSearchBox->hide();
    // The box is emptied as well as hidden, so the old search text does not come back when the
    // Find is opened on the new results.
    m_pSearchBox->OnClearSearchBox();
    m_pSearchBox->ApplyTheme();

    if (m_bar.startButton)
        m_bar.startButton->hide();
    if (m_bar.secondStop)
        m_bar.secondStop->hide();
    if (m_bar.stopButton)
        m_bar.stopButton->show();
    if (m_bar.pauseButton) {
        m_bar.pauseButton->show();
        m_bar.pauseButton->setChecked(false);
    }

    pThumbList->clear();
    pThumbList->hide();
    m_pDeletedNotice->hide();
    pRightTree->clear();
    m_pLocationLabel->clear();
    SizeScanningPanel();

    m_scanCourse->ResetGaugeAndPhase();
    ShowInLabel(m_pNoteLabel, ScanResultPageWdgtTr("Scanning under progress, please wait..."));
    ShowInLabel(m_pFoundLabel, ScanResultPageWdgtTr("Scanning for files & folders..."));
    ShowInLabel(m_pCounterLabel, ScanResultPageWdgtTr("Calculating..."));
    if (m_details) {
        ShowInLabel(m_details->m_pReadingSectorValueLabel,
                    ScanResultPageWdgtTr("Scanning under progress, please wait..."));
        ShowInLabel(m_details->m_pFileFoundValueLabel, ScanResultPageWdgtTr("Scanning for files & folders..."));
    }
    SetLabelRichText(
        ScanResultPageWdgtTr("Software is looking for your recoverable files."),
        ScanResultPageWdgtTr("This may take some time depending on the size and condition of your storage media."));

    pFolderTree->hide();
    pDeletedTree->hide();
    pTagTree->hide();
    // The type tree is the one shown during a deep scan, whereas a first scan starts with all four
    // hidden.
    pTypeTree->show();
    for (MyOverrideButton* button : m_listButtons)
        button->show();
    m_pPhaseLabel->hide();
    m_pLocationLabel->hide();
    m_pNoteLabel->hide();
    m_pFoundLabel->hide();
    // The captions belong to no layout: shown, they would sit over the tool
    // bar, so they stay hidden like the value labels they name.
    m_pCounterLabel->show();
}

// Only raises a flag and returns, so the click is answered at once even while items are being
// listed. ResetScanState lowers it for the next scan.
void ScanResultPageWdgt::OnItemStop()
{
    m_stopItemListing = 1;
}

void ScanResultPageWdgt::SetLabelRichText(const QString& heading, const QString& body)
{
    m_scanCourse->SetLabelRichText(heading, body);
}

void ScanResultPageWdgt::RestartElapsedClock()
{
    m_scanCourse->RestartElapsedClock();
}

// The clock can be replaced by any function that gives a 64-bit count, so elapsed time need not
// come from the real clock.
void ScanResultPageWdgt::SetElapsedClock(std::function<qint64()> clock)
{
    m_scanCourse->SetElapsedClock(std::move(clock));
}

// ---- Progress, status and phases ------------------------------------------------------

// The progress texts, Pause and Stop: ScanProgressAndEnd.cpp.

void ScanResultPageWdgt::OnPhaseStarted(const QString& text, int gaugeScheme)
{
    m_scanCourse->OnPhaseStarted(text, gaugeScheme);
}

void ScanResultPageWdgt::SetMaxProgress_NTFS(unsigned long maximum)
{
    m_scanCourse->SetMaxProgress(maximum);
}

void ScanResultPageWdgt::ResetProgress()
{
    m_scanCourse->ResetProgress();
}

void ScanResultPageWdgt::SetSearchFoldersProgress_NTFS(unsigned long value)
{
    m_scanCourse->SetProgress(value);
}

void ScanResultPageWdgt::ProcessInfo(const QString& text)
{
    m_scanCourse->ProcessInfo(text);
}

// Takes the same path as ProcessInfo, so both signals feed one display and the later text replaces
// the earlier one.
void ScanResultPageWdgt::OnScanFileStatus(const QString& text)
{
    ProcessInfo(text);
}

// The argument is not used: true and false both show the current found status. It is there because
// the signal connected to this slot carries a bool.
void ScanResultPageWdgt::SetStatusMsg_NTFS(bool)
{
    m_scanCourse->ShowFoundStatus();
}

// Turns a number into a switch: 0 disables the scan buttons and any other value enables them.
void ScanResultPageWdgt::StopProcessNTFS(int nCheck)
{
    m_scanCourse->EnableScanButtons(nCheck != 0);
}

void ScanResultPageWdgt::OnPhaseMsgStart(unsigned int nStep)
{
    m_scanCourse->OnPhaseMsgStart(nStep);
}

void ScanResultPageWdgt::OnPhaseMsgEnd()
{
    m_scanCourse->OnPhaseMsgEnd();
}

void ScanResultPageWdgt::OnPause()
{
    m_scanCourse->OnPause();
}

void ScanResultPageWdgt::OnStop()
{
    m_scanCourse->OnStop();
}

// ---- End of a listing and alerts -------------------------------------------------------

// OnHideMacFileSysWidget, the switch to browsing: ScanResultPageCompletion.cpp.

void ScanResultPageWdgt::ShowRootChild(bool completed)
{
    // The scan thread's job ended: take what the sink has not announced yet
    // and leave the scanning state.
    OnRecordsAdded(m_recordsShown, FoundRecordCount());
    // The two link groups share one cell: after a completed quick scan the
    // page offers the deep scan, otherwise the scanning details.
    const bool offerDeepScan = completed && gApp.bDeepScan == 0;
    // Exactly one of the two groups is visible. A quick scan that ran to its end offers the deep
    // scan; a deep scan, or any scan that was stopped, offers the details.
    m_pDeepScanGroup->setVisible(offerDeepScan);
    m_pDetailsGroup->setVisible(!offerDeepScan);
    // Enabled after a stopped scan too, so partial results can be saved.
    m_pSaveScanAction->setEnabled(true);
    if (m_pAboutAction)
        m_pAboutAction->setEnabled(true);
    // The job is over, so Pause and Stop have nothing left to act on. They stay visible but
    // disabled.
    if (m_bar.pauseButton)
        m_bar.pauseButton->setEnabled(false);
    if (m_bar.stopButton)
        m_bar.stopButton->setEnabled(false);
    // Follows the OnRecordsAdded call above, so the found status includes the last records.
    SetStatusMsg_NTFS(true);
    ShowInLabel(m_pNoteLabel, completed ? tr("Scanning Completed Successfully!") : tr("Scanning Aborted"));
    if (m_details)
        ShowInLabel(m_details->m_pReadingSectorValueLabel,
                    m_pNoteLabel->toolTip().isEmpty() ? m_pNoteLabel->text() : m_pNoteLabel->toolTip());

    // What belonged to the job that ended.
    const bool sourceFailed = m_scanCourse->TakeJobEnd();

    // The right-hand side shows the entries of the folder tree's top item.
    if (HasFolderListings() && pFolderTree->topLevelItemCount() > 0)
        DisplayRootChildItems();

    // The window's geometry is stored here only when the job was stopped; the other occasions are
    // in OnBack and LeavePage.
    if (!completed)
        SaveGeometrySetting();
    // Counted after the last records have gone into the trees. Counting earlier could report an
    // empty result for a scan whose finds arrived only in the final batch.
    const bool found = pFolderTree->topLevelItemCount() != 0 || pTypeTree->topLevelItemCount() != 0;
    m_scanCourse->ShowEndOfJob(completed, found, sourceFailed);
}

// The notices of the scan threads and their questions: ScanProgressAndEnd.cpp.

void ScanResultPageWdgt::FailedToScan()
{
    m_scanCourse->FailedToScan();
}

// The answer is written through the pointer, so the caller has to keep the variable alive and wait
// until this slot has returned. That calls for a direct or a blocking connection, not a plain
// queued one.
void ScanResultPageWdgt::BadSectorAlert(int* answer)
{
    m_scanCourse->BadSectorAlert(answer);
}

// The same rule for the answer pointer applies as in BadSectorAlert.
void ScanResultPageWdgt::LowMemoryWarningAlert(int* answer)
{
    m_scanCourse->LowMemoryWarningAlert(answer);
}

void ScanResultPageWdgt::ContinueWithLowMemory()
{
    m_scanCourse->ContinueWithLowMemory();
}

void ScanResultPageWdgt::BadSectorQuestion(quint64 question)
{
    // sender() names the object whose signal is being handled and is valid only during that call.
    // Called directly and not through a signal, this would pass null, so the slot cannot be used
    // as an ordinary method.
    m_scanCourse->AskByNumber(sender(), question, ScanProgressAndEnd::Question::BadSector);
}

void ScanResultPageWdgt::LowMemoryQuestion(quint64 question)
{
    // Differs from the bad sector question only in the kind passed on; the number tells
    // m_scanCourse which request the answer belongs to.
    m_scanCourse->AskByNumber(sender(), question, ScanProgressAndEnd::Question::LowMemory);
}

void ScanResultPageWdgt::OnSwitchToDeepScanMode(bool restored)
{
    m_scanCourse->OnSwitchToDeepScanMode(restored);
}

void ScanResultPageWdgt::OnSwitchToDeepScanModeClose()
{
    m_scanCourse->OnSwitchToDeepScanModeClose();
}

void ScanResultPageWdgt::NTFSRunningPreview(void*, QString) {}
void ScanResultPageWdgt::FATRunningPreview(void*, QString) {}
void ScanResultPageWdgt::ExFATRunningPreview(void*, QString) {}
void ScanResultPageWdgt::APFSRunningPreview(void*, QString) {}
void ScanResultPageWdgt::OnHFS_PLUSRunningPreview(void*, QString) {}

// ---- Page controls ---------------------------------------------------------------------

void ScanResultPageWdgt::OnEventMenuShow()
{
    // A popup takes over the mouse, so the button may not notice that the pointer has left and
    // would keep its hover look. A made-up Leave event resets it. sendEvent delivers it before
    // returning, so the event can live on the stack.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_pViewTypeBtn, &leave);
    m_pViewTypeBtn->update();
}

void ScanResultPageWdgt::OnMenuBtnEventMenuShow()
{
    // The same for the More Options button, which has its own slot because its press signal is
    // connected separately.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_pMoreOptionsBtn, &leave);
    m_pMoreOptionsBtn->update();
}

// A press on the page can bring it in front of panels that float over it, so they are raised
// again. Child widgets that handle a press keep it to themselves, which is why so many of them are
// connected to this slot.
void ScanResultPageWdgt::OnMousePressed()
{
    RaiseOpenPopups();
}

// This slot and the three after it do the same as OnMousePressed. They differ only in their
// parameters, which follow the signals they are connected to, and the values are not used.
void ScanResultPageWdgt::OnSliderMoved(int)
{
    RaiseOpenPopups();
}

void ScanResultPageWdgt::OnSectionPressed(int)
{
    RaiseOpenPopups();
}

void ScanResultPageWdgt::OnSectionClicked(int)
{
    RaiseOpenPopups();
}

void ScanResultPageWdgt::OnSectionResized(int, int, int)
{
    RaiseOpenPopups();
}

// Does nothing until SetScanDetails has supplied the widget. The geometry passed on is that of the
// whole window, so the popup is placed by the window and not by the page inside it.
void ScanResultPageWdgt::OpenScanningDetails()
{
    if (!m_details)
        return;
    ShowScanDetails(*m_details, window() ? window()->geometry() : geometry());
}

// ---- Help ---------------------------------------------------------------------------

void ScanResultPageWdgt::SetUrlOpener(std::function<bool(const QUrl&)> opener)
{
    // Replaces the way links are opened. The constructor handed this member to m_scanCourse as
    // well, so one call covers both. An empty function restores the desktop's default browser.
    m_urlOpener = std::move(opener);
}

void ScanResultPageWdgt::OpenHelp()
{
    // The help page depends on the language and on whether a scan is running at the moment of the
    // click, so the link is made fresh each time.
    const QUrl link(HelpLink(CurrentLanguage(), gApp.bScanThreadRunning != 0));
    // The opener's result is ignored, as is that of the default way below.
    if (m_urlOpener)
        m_urlOpener(link);
    else
        QDesktopServices::openUrl(link); // nothing is reported when no browser takes it
}

// ---- Leaving the page and the program ---------------------------------------------------

void ScanResultPageWdgt::SetLabOffer(std::function<bool()> offer)
{
    // Asked by ClosingSequence just before the program ends: true lets it end, false keeps it
    // open.
    m_labOffer = std::move(offer);
}

// One set flag is enough. A running scan is not counted here, because OnBack answers that case
// with a notice instead of ignoring the click.
bool ScanResultPageWdgt::PageBusy() const
{
    return gApp.bSavingFiles || gApp.bPreviewBusy || gApp.bCheckingItems || gApp.bResultPageBusy;
}

// Results that came from a file, or were saved already, can be had again, so leaving loses
// nothing. Otherwise there is something to lose as soon as there are folder listings, and an empty
// scan does not count.
bool ScanResultPageWdgt::HasUnsavedResults() const
{
    if (m_resultsFromFile || m_scanInfoSaved)
        return false;
    return HasFolderListings();
}

void ScanResultPageWdgt::SaveGeometrySetting()
{
    // The two names decide where the value is stored. Whatever restores the geometry has to use
    // the same pair and the same key, or it finds nothing.
    QSettings geometry(QStringLiteral("Veltran"), QStringLiteral("ZudevOrorudodGeometrySettings"));
    geometry.setValue(QStringLiteral("geometry"), saveGeometry());
}

namespace {
QString MessageHtml(const QString& heading, const QString& body)
{
    // Both texts are escaped, so a "<" or "&" in them is shown and not read as markup. The
    // two-argument form of arg fills both places in one pass, so a "%2" inside the heading stays
    // as it is; two chained calls would put the body there.
    return QStringLiteral("<p style=\"margin:0px;font-family:Roboto;font-size:11pt;font-weight:bold;\">%1</p>"
                          "<p style=\"margin:0px;\">&nbsp;</p>"
                          "<p style=\"margin:0px;font-family:Roboto;font-size:10pt;\">%2</p>")
        .arg(heading.toHtmlEscaped(), body.toHtmlEscaped());
}
} // namespace

// Blocks until the user closes the box, while events are still handled, so the page's state may
// have changed when it returns. The box lives on the stack and is gone afterwards.
void ScanResultPageWdgt::ShowNotice(const QString& title, const QString& heading, const QString& body)
{
    ExtendedSmallMessageDlg box(PageTheme::CurrentPageId(), kMessageIconInformation, this);
    box.SetTitle(title);
    box.setWindowTitle(title);
    box.textEdit->setHtml(MessageHtml(heading, body));
    box.ViewDetailsButton->hide();
    // The frameless box is centred over the whole window, not over the page, which may fill only
    // part of it.
    if (QWidget* top = window())
        CenterWidgetInRect(&box, top->geometry());
    box.exec();
}

// Returns 1 for Yes, 0 for No and -1 for anything else: Cancel, Escape or closing the box. Callers
// have to treat -1 as "do nothing". The value of preferred uses the same numbers, with any value
// but 1 making No the default.
int ScanResultPageWdgt::Ask(const QString& title, const QString& heading, const QString& body, bool withCancel,
                            int preferred)
{
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, this);
    // The frameless box shows its title in its own title strip.
    box.SetTitle(title);
    box.setWindowTitle(title);
    box.textEdit->setHtml(MessageHtml(heading, body));
    box.YesButton->show();
    box.NoButton->show();
    box.CancelButton->setVisible(withCancel);
    box.ProceedButton->hide();
    // The preferred answer is the default button and has the focus, so
    // that Enter gives it.
    QPushButton* preferredButton = preferred == 1 ? box.YesButton : box.NoButton;
    // The cautious choice is up to the caller: questions about losing results pass 0, the offer to
    // save passes 1.
    preferredButton->setDefault(true);
    preferredButton->setFocus();
    if (QWidget* top = window())
        CenterWidgetInRect(&box, top->geometry());
    // Closing the box without an answer rejects it, so the state of the buttons is not looked at.
    if (box.exec() != QDialog::Accepted)
        return -1;
    // The box reports only that it was accepted; which button did it is read from the checked
    // states. An accepted box with neither Yes nor No checked counts as no answer.
    return box.YesButton->isChecked() ? 1 : box.NoButton->isChecked() ? 0 : -1;
}

// CleanScanResults: ScanResultPageCompletion.cpp.

void ScanResultPageWdgt::LeavePage()
{
    // The results are cleaned up before the page is hidden, and the signal comes last. Whoever
    // handles OnGoBack therefore finds a page that is already empty, hidden and marked inactive.
    CleanScanResults();
    SaveGeometrySetting();
    hide();
    gApp.bBitLockerMode = 0;
    m_resultPageActive = false;
    emit OnGoBack();
}

// The tests run from the strongest reason to stay to the weakest: busy, scan running, optical
// drive, unsaved results. The first one that applies decides, and the later ones are not reached.
void ScanResultPageWdgt::OnBack()
{
    // The click is dropped without a message, since these states are expected to pass by
    // themselves.
    if (PageBusy())
        return;
    if (gApp.bScanThreadRunning) {
        ShowNotice(ScanResultPageWdgtTr("Back"), ScanResultPageWdgtTr("Scan Process Running."),
                   ScanResultPageWdgtTr("You need to abort scanning to go back."));
        return;
    }
    // Stored before the questions, so the geometry is kept even if the user then decides to stay.
    SaveGeometrySetting();
    // Results from an optical drive are not offered for saving. The user is asked even when
    // nothing was found, with No as the default, and any answer but Yes stays on the page.
    if (gApp.bOpticalDriveSelected) {
        if (Ask(ScanResultPageWdgtTr("Back"),
                ScanResultPageWdgtTr("Scan result will be lost if you move away from this page."),
                ScanResultPageWdgtTr("Are you sure to close this screen?"), false, 0)
            == 1)
            LeavePage();
        return;
    }
    if (!HasUnsavedResults()) {
        // A loaded scan may have set these machine image values. They are cleared on the way out,
        // so the next scan does not start with the image of the last one.
        if (m_resultsFromFile) {
            gApp.bVmMode = 0;
            gApp.nVmImageType = 0;
            gApp.strVmImagePath.clear();
        }
        LeavePage();
        return;
    }
    // Yes is the default, so pressing Enter saves. No leaves without saving, and Cancel or closing
    // the box falls to the default case and stays.
    switch (Ask(ScanResultPageWdgtTr("Save Scan"), ScanResultPageWdgtTr("Save Scan Information?"),
                ScanResultPageWdgtTr("Click Yes if you wish to resume recovery at a later stage."), true, 1)) {
    case 1: emit SaveScanInfo(1); break; // the save leaves the page when it ends
    case 0: LeavePage(); break;
    default: break;
    }
}

void ScanResultPageWdgt::OnClose()
{
    // As in OnBack, a click during these tasks is dropped without a message.
    if (gApp.bResultPageBusy || gApp.bPreviewBusy || gApp.bCheckingItems)
        return;
    // State 2 goes straight to the exit, past every question and past the clean-up in
    // ClosingSequence.
    if (m_exitSaveState == 2) {
        ExitApplication();
        return;
    }
    if (gApp.bScanThreadRunning) {
        ShowNotice(ScanResultPageWdgtTr("Exit"), ScanResultPageWdgtTr("Application Running."),
                   ScanResultPageWdgtTr("Please halt the current process to Exit."));
        return;
    }
    if (gApp.bOpticalDriveSelected) {
        if (Ask(ScanResultPageWdgtTr("Close"),
                ScanResultPageWdgtTr("Scan result will be lost if you move away from this page."),
                ScanResultPageWdgtTr("Are you sure to close this screen?"), false, 0)
            == 1)
            ClosingSequence();
        return;
    }
    if (HasUnsavedResults()) {
        switch (Ask(ScanResultPageWdgtTr("Save Scan"), ScanResultPageWdgtTr("Save Scan Information?"),
                    ScanResultPageWdgtTr("Click Yes if you wish to resume recovery at a later stage."), true, 1)) {
        case 1:
            // Set before the signal is emitted: with a direct connection the save starts inside
            // the emit and has to find the state already in place. OnBack asks for the same save
            // with 1 instead of 0 and leaves this state alone.
            m_exitSaveState = 1;
            emit SaveScanInfo(0);
            break;
        case 0: ClosingSequence(); break;
        default: break;
        }
        return;
    }
    // Reached when nothing would be lost, so this is a plain confirmation with Yes as the default
    // and no heading.
    if (Ask(ScanResultPageWdgtTr("Exit"), QString(),
            ScanResultPageWdgtTr("Do you want to close Veltran Zudev Ororudod ?"), false, 1)
        == 1)
        ClosingSequence();
}

void ScanResultPageWdgt::ClosingSequence()
{
    // The clean-up happens before the offer is made, so the results are gone even if the user then
    // keeps the program open.
    CleanScanResults();
    // The offer closed without its close button keeps the program open.
    const bool offer = ReadProductSwitch(QStringLiteral("LabConsultationForData"));
    // Evaluated from left to right: with the switch off or no offer set, the program ends without
    // asking. Only with both present is the function called, and its result decides.
    if (!offer || !m_labOffer || m_labOffer())
        ExitApplication();
}

void ScanResultPageWdgt::ExitApplication()
{
    // Sent first, while the page and the popups are still open, so listeners can finish their work
    // with everything in place.
    emit ApplicationExiting();
    close();
    // A copy, because closing a popup may take its entry out of the shared list, and that would
    // upset a loop running over the list itself.
    const QList<OpenPopupEntry> popups = gApp.lstOpenPopups;
    for (const OpenPopupEntry& entry : popups)
        if (auto* widget = qobject_cast<QWidget*>(entry.widget.data()))
            widget->close();
    // A function set through SetProgramExit takes the place of the normal ending.
    // QCoreApplication::exit only tells the event loop to stop and then returns, so code after
    // this call still runs.
    if (m_programExit)
        m_programExit();
    else
        QCoreApplication::exit(0);
}

void ScanResultPageWdgt::SetProgramExit(std::function<void()> exit)
{
    m_programExit = std::move(exit);
}

int ScanResultPageWdgt::OnAbout()
{
    // Returns the dialog's result code; the menu connection ignores it.
    AboutDlg about(PageTheme::CurrentPageId(), this);
    if (QWidget* top = window())
        CenterWidgetInRect(&about, top->geometry());
    return about.exec();
}

void ScanResultPageWdgt::mousePressEvent(QMouseEvent* event)
{
    // Sees presses on the page's free areas and those that child widgets pass up. The base class
    // still gets the event afterwards, so normal handling goes on.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        RaiseOpenPopups();
    QMainWindow::mousePressEvent(event);
}

#include "moc_ScanResultPageWdgt.cpp"
