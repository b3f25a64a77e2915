/*
 * Builds and runs the main window, which has two pages: AddFile_frame for choosing videos and
 * frame_2 for the repair and its results. The constructor creates the widgets first, then lays
 * them out, and SetUpWindow makes the dialogs and connects buttons and the two worker threads to
 * the window's slots. Results are kept in m_lstRowRecords, whose index is also the row in
 * m_pRepairList. Closing and going back are refused while a worker is busy; otherwise they ask the
 * user and then delete the recorded copies before the records go. The destructor waits for both
 * workers before it frees anything.
 */
#include "video_repair/app/VideoRepairWindow.h"

#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/gui/Screen.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairAccess.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/WindowParts.h"
#include "video_repair/engine/EngineState.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace corvidane {

QString VideoRepairWindow::RowCopyRoot()
{
    QString root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    // Qt returns an empty string when it finds no cache location, and the private temporary folder
    // then takes its place. A root of /c gives /c/Corvidane/Rows; the folder itself is not created
    // here.
    if (root.isEmpty())
        root = platform::PrivateTempDir();
    return root + QStringLiteral("/Corvidane/Rows");
}

// ---------------------------------------------------------------------------

VideoRepairWindow::VideoRepairWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoRepairWin"));
    repair::ExposeAsDialog(this);
    g_pMainWindow = this;
    // Both globals are filled only when empty, so a value set before the window is made stays in
    // force.
    if (g_strSettingsRoot.isEmpty())
        g_strSettingsRoot = QString::fromLatin1(kSettingsRoot);
    if (g_strProgramFolder.isEmpty())
        g_strProgramFolder = QCoreApplication::applicationDirPath();
    RefreshScaleFactor();
    g_bRepairDone = false;
    // Dialogs, web addresses, translators and quitting are reached through these function members,
    // so each can be replaced without touching the code that calls it. closeEvent and
    // OnBackBtnClicked, for example, take their answers from ask.
    chooseVideos = [](QWidget* w) {
        return QFileDialog::getOpenFileNames(w, tr("Add File"), QDir::homePath(), VideoFileFilter(), nullptr,
                                             repair::kFileDialogOptions);
    };
    runDialog = [](QDialog* d) { return d->exec(); };
    ask = [](QuestionDialog* d) { return d->Ask(); };
    installTranslators = &InstallLanguage;
    openUrl = [](const QUrl& url) { return platform::OpenWebAddress(url); };
    quit = [] { QCoreApplication::quit(); };

    // The widgets must exist before anything below runs, since the focus order, the geometry and
    // the style sheets all work on pointers set in BuildPages.
    BuildPages();
    SetFocusOrder();
    SetLanguageFlags(ReadLanguageType());
    ApplyLanguageGeometry();
    CreateMenuBar();
    // Qt ignores setChecked on a button that is not checkable, so without these two calls the
    // starting state set at the end of the constructor would be lost.
    MenuBtn_1->setCheckable(true);
    MenuBtn_2->setCheckable(true);
    MoreTool();
    const QString barSheet =
        QStringLiteral("QProgressBar:horizontal {border: 1px solid gray;border-radius: 2px;background: white;padding: "
                       "0px;text-align: right;}QProgressBar::chunk:horizontal {background: qlineargradient(x1: 0, "
                       "y1: 0.5, x2: 1, y2: 0.5, stop: 0 green);}");
    FileProgress->setStyleSheet(barSheet);
    overAllProgess_2->setStyleSheet(barSheet);
    connect(m_pRepairList, &QTreeWidget::itemClicked, this, &VideoRepairWindow::OnRepairItemClicked);
    // With no system frame, the window supplies its own title strip: the mouse handlers below move
    // it, and its own buttons close and minimise it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    SetUpWindow();
    Retranslate();
    ApplyPictures();
    FitCaptions();
    // The start: the file-list page's tool row is unfolded.
    const QSignalBlocker first(MenuBtn_1), second(MenuBtn_2);
    // SetUpWindow has already connected the toggled signals to the slots that fold the tool rows.
    // The blockers last until the constructor returns, so the buttons take their starting state
    // without running those slots.
    MenuBtn_1->setChecked(true);
    MenuBtn_2->setChecked(true);
}

VideoRepairWindow::~VideoRepairWindow()
{
    // The flag is raised before the wait so that a repair in progress can end early. Both threads
    // must have finished before the copies, dialogs and records they report on are removed; only
    // then is the flag lowered again.
    bStopProcess = true;
    m_repairThread.wait();
    m_savingThread.wait();
    // The private copies never outlive the window, however it ends.
    QList<int> all;
    for (int i = 0; i < m_lstRowRecords.size(); ++i)
        all << i;
    DeleteRecordedCopies(all, {});
    bStopProcess = false;
    // The player is a member and is about to be destroyed, so its end is awaited for up to 5
    // seconds. ExitCleanUp only kills it, because there the object may live on.
    if (m_player.state() != QProcess::NotRunning) {
        m_player.kill();
        m_player.waitForFinished(5000);
    }
    // SetUpWindow makes four of these dialogs without a parent, so Qt would not free them with the
    // window. Those created with this as parent are left to Qt. Deleting a null pointer does
    // nothing, so a dialog that was not opened needs no test.
    delete m_pAdvancedRepairDlg;
    delete m_pRefRepairedDlg;
    delete m_pBackConfirmDlg;
    delete m_pReferenceFileDlg;
    delete m_pInfoDlg;
    delete m_pToolRowTimer;
    // Another window may have put itself in the global since, and its pointer must not be cleared.
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
}

// Creates every widget of both pages once, with the page frame as parent, so the frames own them
// and hiding a frame hides its whole page. Object names repeat the member names and are not mere
// labels: the sheets in SetUpWindow select QFrame#AddFile_frame and QFrame#frame_2, so a renamed
// frame would lose its background and border.
void VideoRepairWindow::BuildPages()
{
    const auto frame = [this](const char* name) {
        auto* f = new QFrame(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setFrameShape(QFrame::StyledPanel);
        return f;
    };
    const auto lbl = [](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto btn = [](QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        // Reached by Tab, pressed by Space and by Return; a mouse click
        // leaves the focus (and its frame) where it was.
        b->setFocusPolicy(Qt::TabFocus);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    AddFile_frame = frame("AddFile_frame");
    label_3 = lbl(AddFile_frame, "label_3");
    label_3->setScaledContents(true);
    AddFileBtn = btn(AddFile_frame, "AddFileBtn");
    RemoveBtn = btn(AddFile_frame, "RemoveBtn");
    RepairBtn = btn(AddFile_frame, "RepairBtn");
    MainString_labl = lbl(AddFile_frame, "MainString_labl");
    chnageLoc_Labl = lbl(AddFile_frame, "chnageLoc_Labl");
    ChnageLoc_Btn = btn(AddFile_frame, "ChnageLoc_Btn");
    Frame1_ListLabl_2 = lbl(AddFile_frame, "Frame1_ListLabl_2");
    label = lbl(AddFile_frame, "label");
    label->setAlignment(Qt::AlignCenter);
    logolabl = lbl(AddFile_frame, "logolabl");
    MenuBtn_1 = btn(AddFile_frame, "MenuBtn_1");
    HelpBtn_1 = btn(AddFile_frame, "HelpBtn_1");
    closeBtn = btn(AddFile_frame, "closeBtn");
    maximaBtn = btn(AddFile_frame, "maximaBtn");
    MiniMaBtn = btn(AddFile_frame, "MiniMaBtn");
    SelectAllBtn = new repair::SelectAllBox(AddFile_frame);
    SelectAllBtn->setObjectName(QStringLiteral("SelectAllBtn"));
    SelectAllBtn->setTristate(true);
    UpdateBtn_1 = btn(AddFile_frame, "UpdateBtn_1");
    SeperateLbl_1 = lbl(AddFile_frame, "SeperateLbl_1");
    SeperateLbl_10 = lbl(AddFile_frame, "SeperateLbl_10");
    AbutBtn_1 = btn(AddFile_frame, "AbutBtn_1");
    SeperateLbl_3 = lbl(AddFile_frame, "SeperateLbl_3");
    SeperateLbl_4 = lbl(AddFile_frame, "SeperateLbl_4");
    SeperateLbl_5 = lbl(AddFile_frame, "SeperateLbl_5");
    comapany_logo = lbl(AddFile_frame, "comapany_logo");
    label_5 = lbl(AddFile_frame, "label_5");
    label_5->setAlignment(Qt::AlignCenter);
    pushButton = btn(AddFile_frame, "pushButton");
    add_filebtn = btn(AddFile_frame, "add_filebtn");
    label_6 = lbl(AddFile_frame, "label_6");
    label_7 = lbl(AddFile_frame, "label_7");
    label_7->setWordWrap(true);
    MoreToolsBtn = btn(AddFile_frame, "MoreToolsBtn");
    LangBtn_1 = btn(AddFile_frame, "LangBtn_1");
    m_pVideoList = new repair::MyTreeWidget(AddFile_frame);
    m_pVideoList->setObjectName(QStringLiteral("m_pVideoList"));
    // The list stays hidden until SetUpVideoList shows it at the first add.
    m_pVideoList->hide();

    frame_2 = frame("frame_2");
    label_4 = lbl(frame_2, "label_4");
    label_4->setScaledContents(true);
    Frame2_ListLabl = lbl(frame_2, "Frame2_ListLabl");
    stopBtn = btn(frame_2, "stopBtn");
    FileProgress = new QProgressBar(frame_2);
    FileProgress->setObjectName(QStringLiteral("FileProgress"));
    FileProgress->setTextVisible(false);
    overAllProgess_2 = new QProgressBar(frame_2);
    overAllProgess_2->setObjectName(QStringLiteral("overAllProgess_2"));
    overAllProgess_2->setTextVisible(false);
    FileNameLabl = lbl(frame_2, "FileNameLabl");
    OverAllProgessLabl = lbl(frame_2, "OverAllProgessLabl");
    referenceLinkBtn = btn(frame_2, "referenceLinkBtn");
    PreviewBtn = btn(frame_2, "PreviewBtn");
    comapany_logo_2 = lbl(frame_2, "comapany_logo_2");
    logolabl_2 = lbl(frame_2, "logolabl_2");
    label_2 = lbl(frame_2, "label_2");
    label_2->setAlignment(Qt::AlignCenter);
    MenuBtn_2 = btn(frame_2, "MenuBtn_2");
    AbutBtn_2 = btn(frame_2, "AbutBtn_2");
    HelpBtn_2 = btn(frame_2, "HelpBtn_2");
    MiniMiseBtn2 = btn(frame_2, "MiniMiseBtn2");
    MaximiazeBtn_2 = btn(frame_2, "MaximiazeBtn_2");
    closeBtn_2 = btn(frame_2, "closeBtn_2");
    ChnageLoc_Btn_2 = btn(frame_2, "ChnageLoc_Btn_2");
    MainString_labl_2 = lbl(frame_2, "MainString_labl_2");
    chnageLoc_Labl_2 = lbl(frame_2, "chnageLoc_Labl_2");
    PercentLabl = lbl(frame_2, "PercentLabl");
    BackBtn = btn(frame_2, "BackBtn");
    UpdateBtn_2 = btn(frame_2, "UpdateBtn_2");
    SeperateLbl_2 = lbl(frame_2, "SeperateLbl_2");
    saveBtn = btn(frame_2, "saveBtn");
    Select_All = new repair::SelectAllBox(frame_2);
    Select_All->setObjectName(QStringLiteral("Select_All"));
    stringLabl = lbl(frame_2, "stringLabl");
    stringLabl_2 = lbl(frame_2, "stringLabl_2");
    stringLabl_2->setWordWrap(true);
    SeperateLbl_8 = lbl(frame_2, "SeperateLbl_8");
    SeperateLbl_6 = lbl(frame_2, "SeperateLbl_6");
    SeperateLbl_7 = lbl(frame_2, "SeperateLbl_7");
    LangBtn_2 = btn(frame_2, "LangBtn_2");
    m_pRepairList = new repair::MyTreeWidget(frame_2);
    m_pRepairList->setObjectName(QStringLiteral("m_pRepairList"));
    m_pRepairList->hide();
    // Both labels go to the bottom of their page's stacking order, so they cannot cover the
    // widgets beside them.
    label_3->lower();
    label_4->lower();

    for (QLabel* l : {MainString_labl, chnageLoc_Labl, Frame1_ListLabl_2, label, Frame2_ListLabl, label_2,
                      MainString_labl_2, chnageLoc_Labl_2, PercentLabl, stringLabl})
        l->setFont(repair::RobotoFont(10, QFont::Bold));
    FileNameLabl->setFont(repair::RobotoFont(9, QFont::Bold));
    OverAllProgessLabl->setFont(repair::RobotoFont(9, QFont::Bold));
    label_7->setFont(repair::RobotoFont(10));
    stringLabl_2->setFont(repair::RobotoFont(10));
    SelectAllBtn->setFont(repair::RobotoFont(10, QFont::Bold));
    Select_All->setFont(repair::RobotoFont(10, QFont::Bold));
    // These three buttons are dressed as links: flat with blue text here, and without a border
    // once SetUpWindow has set their sheets.
    for (QPushButton* b : {referenceLinkBtn, ChnageLoc_Btn, ChnageLoc_Btn_2}) {
        b->setFlat(true);
        b->setFont(repair::RobotoFont(10, QFont::Normal, true));
        repair::SetButtonTextColour(b, Qt::blue);
    }
}

void VideoRepairWindow::SetFocusOrder()
{
    // Each page has its own chain. Widgets that are hidden at the moment can stay in it, because
    // Qt passes over them when Tab is pressed.
    ChainTabOrder({MiniMaBtn, maximaBtn, closeBtn, MenuBtn_1, LangBtn_1, AbutBtn_1, HelpBtn_1, UpdateBtn_1,
                   MoreToolsBtn, add_filebtn, SelectAllBtn, m_pVideoList, AddFileBtn, RemoveBtn, ChnageLoc_Btn,
                   pushButton, RepairBtn});
    ChainTabOrder({MiniMiseBtn2, MaximiazeBtn_2, closeBtn_2, BackBtn, MenuBtn_2, LangBtn_2, AbutBtn_2, HelpBtn_2,
                   UpdateBtn_2, referenceLinkBtn, Select_All, m_pRepairList, ChnageLoc_Btn_2, PreviewBtn, stopBtn,
                   saveBtn});
    // Row buttons are slotted in between the list and ChnageLoc_Btn_2. With two rows the order is
    // list, button 0, button 1, ChnageLoc_Btn_2. Only rows recorded at the time of the call are
    // placed, so the call has to be repeated after rows are added; in the constructor there are
    // none yet.
    for (int row = 0; row < m_lstRowRecords.size(); ++row)
        ChainTabOrder(
            {row ? m_lstRowRecords[row - 1].pActionButton : m_pRepairList, m_lstRowRecords[row].pActionButton});
    if (!m_lstRowRecords.isEmpty())
        ChainTabOrder({m_lstRowRecords.last().pActionButton, ChnageLoc_Btn_2});
}

// Meant to run once per window: a second call would create a second set of dialogs and connect
// each button twice, so one click would run its slot two times.
void VideoRepairWindow::SetUpWindow()
{
    m_bVideoListShown = false;
    bReferenceMode = false;
    label_6->hide();
    label_7->hide();
    g_bHelpTopicAbout = true;

    // The dialogs come before the connections because some of those take their sender from
    // m_pSaveDlg and m_pReferenceFileDlg.
    m_pStopDlg = new StopDlg(this);
    m_pSaveDlg = new SaveDlgClass(this);
    m_pRefRepairedDlg = new ReferenceRepairedDlg(nullptr);
    m_pBackConfirmDlg = new BackConfirmDlg(nullptr);
    m_pCloseDlg = new CloseApplicationDlg(this);
    m_pReferenceFileDlg = new ReferenceFileDlg(nullptr);
    m_pRepairFinishDlg = new repairFinishDialog(this);
    m_pInfoDlg = new InfoMessageDlg(nullptr);

    for (QPushButton* b : {referenceLinkBtn, ChnageLoc_Btn, ChnageLoc_Btn_2})
        b->setStyleSheet(QStringLiteral("border:none"));
    AddFile_frame->setAutoFillBackground(true);
    // The selector names the frame itself, so the white background and the border do not spread to
    // the labels and buttons inside it.
    AddFile_frame->setStyleSheet(
        QStringLiteral("QFrame#AddFile_frame{background-color:white;border:1px solid #7a7a7a;}") + FocusSheet());
    frame_2->setStyleSheet(QStringLiteral("QFrame#frame_2{background-color:white;border:1px solid #7a7a7a;}")
                           + FocusSheet());
    for (QWidget* w : std::initializer_list<QWidget*>{MainString_labl, chnageLoc_Labl, ChnageLoc_Btn, maximaBtn,
                                                      MaximiazeBtn_2, SelectAllBtn})
        w->hide();
    // Nothing is listed yet, so there is nothing to remove or repair. OnAddMOVFile and the tick
    // handlers enable these buttons later.
    RemoveBtn->setEnabled(false);
    RepairBtn->setEnabled(false);
    PercentLabl->setText(QStringLiteral("0%"));
    // The list is 300 units high at first; SetUpVideoList cuts it to 245 to make room for the
    // buttons under it.
    m_pVideoList->setGeometry(repair::Scaled(22), repair::Scaled(200), repair::Scaled(805), repair::Scaled(300));
    frame_2->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{AddFileBtn, RemoveBtn, RepairBtn, ChnageLoc_Btn})
        w->hide();
    Frame1_ListLabl_2->hide();

    connect(add_filebtn, &QPushButton::clicked, this, &VideoRepairWindow::OnAddMOVFile);
    connect(AddFileBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnAddMOVFile);
    connect(pushButton, &QPushButton::clicked, this, &VideoRepairWindow::OnAddMOVFile);
    connect(RemoveBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnRemoveMOVFile);
    connect(RepairBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnRepairMOVFiles);
    connect(stopBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnStop);
    // The tool rows fold and unfold on their buttons' state, however it
    // changes (a click, the keyboard, the accessible Toggle action).
    connect(MenuBtn_1, &QPushButton::toggled, this, &VideoRepairWindow::OnMenuProduct);
    connect(MenuBtn_2, &QPushButton::toggled, this, &VideoRepairWindow::OnSecondMenuProduct);
    connect(UpdateBtn_1, &QPushButton::clicked, this, &VideoRepairWindow::onUpdateWizard);
    connect(UpdateBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::onUpdateWizard);
    connect(saveBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnClickedSaveButton);
    connect(m_pSaveDlg, &SaveDlgClass::CustomLocation, this, &VideoRepairWindow::OnCustomLocation);
    connect(m_pSaveDlg, &SaveDlgClass::SavedMsg, this, &VideoRepairWindow::OnSavedMsg);
    connect(m_pReferenceFileDlg->RefRepairBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnRepairRefrenceFile);
    // However the box changes (a click, the keyboard, its accessible action).
    connect(m_pReferenceFileDlg->refe_CheckBox, &QCheckBox::toggled, this, &VideoRepairWindow::OnRefe_CheckBoxClicked);
    connect(closeBtn, &QPushButton::clicked, this, &VideoRepairWindow::CloseProcess);
    connect(closeBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::CloseProcess);
    connect(MiniMaBtn, &QPushButton::clicked, this, &VideoRepairWindow::MinimiseWin);
    connect(MiniMiseBtn2, &QPushButton::clicked, this, &VideoRepairWindow::MinimiseWin);
    connect(BackBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnBackBtnClicked);
    connect(AbutBtn_1, &QPushButton::clicked, this, &VideoRepairWindow::OnAboutBtnClicked);
    connect(AbutBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::OnAboutBtnClicked);
    connect(HelpBtn_1, &QPushButton::clicked, this, &VideoRepairWindow::OpenHelp);
    connect(HelpBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::OpenHelp);
    // The boxes act on their state, however it changes (a click, the
    // keyboard, the accessible Toggle action); the window's own updates of
    // them are made with their signals blocked.
    connect(SelectAllBtn, &QCheckBox::stateChanged, this,
            [this](int state) { OnCheckBoxbtnClicked(state == Qt::Checked); });
    connect(Select_All, &QCheckBox::stateChanged, this,
            [this](int state) { OnSelectAllClicked(state == Qt::Checked); });
    // The window lives in the GUI thread, so signals emitted from within a worker thread are
    // queued and their slots may touch widgets. Queued also means late: one can arrive after the
    // job was stopped or reported, so the handlers have to allow for that.
    connect(&m_savingThread, &CopyThread::ProgressValue, this, &VideoRepairWindow::OnProgressValue);
    connect(&m_savingThread, &CopyThread::ProgressFinish, this, &VideoRepairWindow::OnProgressFinish);
    connect(m_pVideoList, &QTreeWidget::itemClicked, this, &VideoRepairWindow::OnItemClicked);
    connect(&m_repairThread, &ThreadVideoRepair::WriteProcessingStatus, this,
            &VideoRepairWindow::OnWriteProcessingStatus);
    connect(&m_repairThread, &ThreadVideoRepair::disableAddReferenceBtn, this,
            &VideoRepairWindow::OndisableAddReferenceBtn);
    connect(&m_repairThread, &ThreadVideoRepair::FileNamelabel, this, &VideoRepairWindow::OnFileNameLabel);
    connect(&m_repairThread, &ThreadVideoRepair::WriteStatus, this, &VideoRepairWindow::OnWriteStatus);
    // The reason comes just before the row's failed status, for the video
    // the job took up last.
    connect(&m_repairThread, &ThreadVideoRepair::RepairFailureReason, this, [this](QString, QString reason) {
        // A reason that arrives after a stop or after the job's report is dropped, as is one with
        // no current job. m_nJobIndex counts jobs, not rows: with m_jobRows holding 2 and 4, index
        // 1 stands for row 4.
        if (bStopProcess || m_bJobReported || m_nJobIndex < 0 || m_nJobIndex >= m_jobRows.size())
            return;
        const int row = m_jobRows[m_nJobIndex];
        m_lstRowRecords[row].strReason = reason;
        if (QTreeWidgetItem* item = m_pRepairList->topLevelItem(row))
            item->setToolTip(kStatus, reason);
    });
    // What a repaired copy lacks comes just before its row's status, too.
    connect(&m_repairThread, &ThreadVideoRepair::RepairShortfall, this, [this](QString, QString missing) {
        if (bStopProcess || m_bJobReported || m_nJobIndex < 0 || m_nJobIndex >= m_jobRows.size())
            return;
        // The same mapping from job to row applies, but the text is only stored in the record; the
        // list item is left as it is.
        m_lstRowRecords[m_jobRows[m_nJobIndex]].strMissing = missing;
    });
    connect(&m_repairThread, &ThreadVideoRepair::WriteAVIFileStatus, this, &VideoRepairWindow::OnWriteAVIFileStatus);
    connect(&m_repairThread, &ThreadVideoRepair::ShowProgressBar, this, &VideoRepairWindow::OnShowProgressBar);
    connect(&m_repairThread, &ThreadVideoRepair::SetProgressBarRange, this, &VideoRepairWindow::OnSetProgressBarRange);
    connect(&m_repairThread, &ThreadVideoRepair::setProgressvalue, this, &VideoRepairWindow::OnsetProgressvalue);
    connect(&m_repairThread, &ThreadVideoRepair::ShowOverAllProgressBar, this,
            &VideoRepairWindow::OnShowOverAllProgressBar);
    connect(&m_repairThread, &ThreadVideoRepair::RepairFinish, this, &VideoRepairWindow::OnRepairFinish);
    connect(&m_repairThread, &ThreadVideoRepair::ProcessAborted, this, &VideoRepairWindow::OnProcessAborted);
    connect(m_pRepairList, &QTreeWidget::itemDoubleClicked, this, &VideoRepairWindow::OnDoubleClicked);
}

// ---------------------------------------------------------------------------
// Window frame, Back and exit.

void VideoRepairWindow::CloseProcess()
{
    // This goes through closeEvent, so the button meets the same refusals and questions as a close
    // requested by the desktop.
    close();
}

void VideoRepairWindow::MinimiseWin()
{
    showMinimized();
}

// Shared by closeEvent and OnBackBtnClicked. It reads the row records to learn which copies exist,
// so they must still be filled when it is called.
void VideoRepairWindow::ExitCleanUp()
{
    // Only the copies this window recorded, never a saved one.
    QList<int> all;
    for (int i = 0; i < m_lstRowRecords.size(); ++i)
        all << i;
    DeleteRecordedCopies(all, listRepairedFiles);
    if (m_player.state() != QProcess::NotRunning)
        m_player.kill();
}

void VideoRepairWindow::closeEvent(QCloseEvent* event)
{
    // Shows a modal message and then ignores the event, which keeps the window open. The box has
    // no parent, so it is centred over the window by hand.
    const auto refuse = [&](const QString& text) {
        repairFinishDialog box(nullptr);
        box.repairedLabl->setText(text);
        box.label_2->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Info.png);"));
        repair::CenterWidgetInRect(&box, geometry());
        runDialog(&box);
        event->ignore();
    };
    // Either the flag or the thread is enough to refuse, which covers the moments when only one of
    // them still shows a repair under way.
    if (bRepairRunning || m_repairThread.isRunning()) {
        refuse(tr("Application Running! \nPlease halt the current process to Exit."));
        return;
    }
    if (m_bSaving || m_savingThread.isRunning()) {
        refuse(tr("Please wait while the repaired files are being saved."));
        return;
    }
    bool awaiting = false;
    // The search ends at the first row that awaits advanced repair, since one is enough to change
    // the question. Without a started repair the list is not searched at all.
    if (g_bRepairStarted)
        for (int i = 0; i < m_pRepairList->topLevelItemCount() && !awaiting; ++i)
            awaiting = AwaitsAdvancedRepair(i);
    m_pCloseDlg->label_2->clear();
    m_pCloseDlg->label_2->setText(awaiting
                                      ? tr("Do you want to run advance repair on the severely corrupted files before "
                                           "exiting?")
                                      : tr("Are you sure you want to exit?"));
    repair::CenterWidgetInRect(m_pCloseDlg, geometry());
    const Answer answer = ask(m_pCloseDlg);
    // Plain question: Yes exits. Advanced-repair question: No exits. Escape
    // answers neither: the window stays and nothing is deleted.
    const bool exit = awaiting ? answer == Answer::No : answer == Answer::Yes;
    if (!exit) {
        event->ignore();
        return;
    }
    // Reached only after the user has agreed to leave, because the copies cannot be previewed or
    // saved once they are deleted.
    ExitCleanUp();
    event->accept();
}

// Returns to the file-list page and discards the results, after a question like the one in
// closeEvent. While a worker is busy the click is ignored without a message. The videos in
// m_pVideoList are not touched, so the user finds the same rows and ticks again.
void VideoRepairWindow::OnBackBtnClicked()
{
    if (m_repairThread.isRunning() || m_bSaving || m_savingThread.isRunning())
        return;
    g_bHelpTopicRepairing = false;
    g_bApplyToSameFormat = false;
    UpdateLanguageMenu();
    bool awaiting = false;
    for (int i = 0; i < m_pRepairList->topLevelItemCount() && !awaiting; ++i)
        awaiting = AwaitsAdvancedRepair(i);
    m_pBackConfirmDlg->label_2->clear();
    m_pBackConfirmDlg->label_2->setFont(repair::RobotoFont(10, QFont::DemiBold));
    repair::CenterWidgetInRect(m_pBackConfirmDlg, geometry());
    m_pBackConfirmDlg->label_2->setText(
        awaiting ? tr("Do you want to run advance repair on the severely corrupted video before leaving this page?")
                 : tr("This action will clear repair results.\nDo you want to go back to previous screen?"));
    const Answer answer = ask(m_pBackConfirmDlg);
    // The meaning of the answer turns with the question. If rows await advanced repair, Yes keeps
    // the page so that the repair can be started and No leaves it; for the plain question, Yes
    // leaves. Any other answer changes nothing more.
    const bool reset = awaiting ? answer == Answer::No : answer == Answer::Yes;
    if (!reset)
        return;
    g_bHelpTopicSaving = g_bHelpTopicAdvanced = g_bHelpTopicAbout = false;
    g_bHelpTopicAdding = true;
    // Once this is false, closeEvent asks its plain question instead of looking for rows that
    // await advanced repair.
    g_bRepairStarted = false;
    frame_2->hide();
    AddFile_frame->show();
    AddFileBtn->show();
    pushButton->hide();
    ChnageLoc_Btn->hide();
    m_pVideoList->show();
    Frame1_ListLabl_2->hide();
    MainString_labl->hide();
    RemoveBtn->show();
    RepairBtn->show();
    SelectAllBtn->show();
    chnageLoc_Labl->hide();
    BackBtn->hide();
    // The clean-up must come before the lists are emptied. With m_lstRowRecords already cleared it
    // would collect no rows, and the copies would stay on disk.
    ExitCleanUp();
    // The visible rows and their records are cleared together, because the slots use one index for
    // both.
    m_pRepairList->clear();
    m_lstRowRecords.clear();
    m_lstRepairPaths.clear();
    m_runRows.clear();
    PercentLabl->setText(QStringLiteral("0%"));
    bReferenceMode = false;
}

void VideoRepairWindow::keyPressEvent(QKeyEvent* event)
{
    // Outside a QDialog a push button ignores Return by default, so the key travels up to the
    // window, which passes it on for the focused button.
    PressFocusedButton(this, event);
}

void VideoRepairWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && repair::IsInTitleBar(event->pos(), 602, g_fScaleFactor)) {
        // If this call reports that it has taken over the drag, the manual way below is not
        // needed. Otherwise the window moves itself from the offset stored here.
        if (repair::StartTitleStripDrag(this, event, 602))
            return;
        m_bDragging = true;
        // The offset is the pointer's place within the window. A press at (500, 300) with the
        // corner at (400, 280) stores (100, 20); a pointer at (520, 310) then puts the corner at
        // (420, 290).
        m_pressOffset = event->globalPos() - frameGeometry().topLeft();
    } else if (event->button() == Qt::LeftButton) {
        m_bDragging = false;
    }
}

void VideoRepairWindow::mouseMoveEvent(QMouseEvent* event)
{
    // The button state is tested as well as the flag, so a release that did not reach the window
    // cannot leave it following the pointer.
    if (m_bDragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_pressOffset);
}

void VideoRepairWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}

// The geometry is stored at every size change, including those made by code. Moving the window
// alone does not write it.
void VideoRepairWindow::resizeEvent(QResizeEvent* event)
{
    auto store = platform::OpenUserStore(QStringLiteral("Veltran"), QStringLiteral("VeltranHalvornVideoRepair"));
    store->setValue(QStringLiteral("geometry"), saveGeometry());
    QWidget::resizeEvent(event);
}

void VideoRepairWindow::StartFadeIn()
{
    m_fFadeOpacity = 0.0f;
    setWindowOpacity(0.0);
    setWindowIcon(QIcon(PictureSheet(":/images/96-DPI/24.png")));
    // A fade that is still running is dropped first, so two timers cannot both raise the opacity.
    delete m_pFadeTimer;
    m_pFadeTimer = new QTimer(this);
    connect(m_pFadeTimer, &QTimer::timeout, this, &VideoRepairWindow::OnTimerSlot);
    m_pFadeTimer->start(30);
}

// Each tick shows the current opacity and then adds 0.1. The first shows 0 and the tenth 0.9,
// after which the sum reaches 1 and the window is made fully opaque, about 300 ms after the start.
void VideoRepairWindow::OnTimerSlot()
{
    setWindowOpacity(double(m_fFadeOpacity));
    m_fFadeOpacity = float(double(m_fFadeOpacity) + 0.1);
    if (m_fFadeOpacity >= 1.0f) {
        setWindowOpacity(1.0);
        if (m_pFadeTimer) {
            m_pFadeTimer->stop();
            // The timer is the sender of the signal being handled, so it is deleted only once
            // control is back in the event loop. The pointer is cleared at once, which keeps
            // StartFadeIn from deleting it a second time.
            m_pFadeTimer->deleteLater();
        }
        m_pFadeTimer = nullptr;
        m_fFadeOpacity = 1.0f;
    }
}

} // namespace corvidane

#include "moc_VideoRepairWindow.cpp"
