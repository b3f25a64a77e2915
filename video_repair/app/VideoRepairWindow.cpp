#include "video_repair/app/VideoRepairWindow.h"

#include "platform/Settings.h"
#include "platform/TempFolder.h"
#include "platform/gui/Screen.h"
#include "repair_common/widgets/Desktop.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairAccess.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/engine/EngineState.h"
#include "video_repair/engine/RefusalReasons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidgetItemIterator>
#include <QUrl>

namespace corvidane {

namespace {

// Columns of the repair list.
enum Col {
    kName = 0,
    kCopy = 1,
    kSize = 2,
    kModified = 6,
    kCreated = 7,
    kStatus = 8,
    kAction = 9,
    kState = 10,   // "0" queued, "1" taken up or not repaired, "2" repaired
    kOutcome = 11, // "", "1" repaired, "0" not repaired
    kSource = 12,
    kQueue = 13 // "4" queued, "5" taken up, "-1" aborted
};

QString DateText(const QDateTime& t)
{
    return t.isValid() ? t.toString(QStringLiteral("ddd MMM dd yyyy hh:mm:ss")) : QString();
}

void SetTextColour(QPushButton* b, const QColor& c)
{
    QPalette p = b->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, c);
    b->setPalette(p);
}

bool NonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.size() > 0;
}

// The copy the engine writes for a video: its name, or for DAT the name up
// to its first dot with ".mov".
QString EngineCopyName(const QString& fileName)
{
    if (QFileInfo(fileName).suffix().compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0) {
        const QString base = fileName.section(QLatin1Char('.'), 0, 0, QString::SectionSkipEmpty);
        return (base.isEmpty() ? QStringLiteral("video") : base) + QStringLiteral(".mov");
    }
    return fileName;
}

// A caption longer in the language than its place: the font steps down
// (not below 8 points) until the words fit.
void FitFont(QWidget* w, const QString& text, int margin)
{
    QFont f = w->font();
    while (f.pointSize() > 8 && QFontMetrics(f).horizontalAdvance(text) > w->width() - margin)
        f.setPointSize(f.pointSize() - 1);
    w->setFont(f);
}

// A list's captions in the font of its rows. The header paints them on its
// viewport, which does not follow the header's font once the list has a
// style sheet: both get it.
void SetHeaderFont(QHeaderView* header, const QFont& font)
{
    header->setFont(font);
    header->viewport()->setFont(font);
}

// A message with a reason of the engine in a word-wrapped label of fixed
// size: the reason is shortened (its whole words stay in the row) until the
// message fits.
QString FittedText(const QLabel* label, const QString& message, QString reason)
{
    const QFontMetrics metrics(label->font());
    const int margin = 2 * label->margin();
    const QRect room(0, 0, label->width() - margin, INT_MAX);
    const int height = label->height() - margin;
    QString text = message.arg(reason);
    while (reason.size() > 1 && metrics.boundingRect(room, Qt::TextWordWrap, text).height() > height) {
        reason.chop(2);
        text = message.arg(reason.trimmed() + QChar(0x2026));
    }
    return text;
}

// Columns wider than their list would leave the last ones (the actions) out
// of sight behind a scroll bar: the given column gives up the excess, down
// to the width of its caption, so that the last column (which stretches)
// keeps at least lastWidth. Room for a vertical scroll bar is kept (the
// last column stretches over it while there is none).
void FitColumnsInList(QTreeWidget* list, int yielding, int lastWidth = 0)
{
    QHeaderView* header = list->header();
    int total = 0;
    int last = -1;
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i)) {
            total += header->sectionSize(i);
            last = i;
        }
    if (last >= 0)
        total += qMax(0, lastWidth - header->sectionSize(last));
    const int excess = total - (list->contentsRect().width() - list->verticalScrollBar()->sizeHint().width());
    if (excess > 0)
        header->resizeSection(yielding,
                              qMax(header->sectionSizeHint(yielding), header->sectionSize(yielding) - excess));
}

QTranslator* g_pQtTranslator = nullptr;
QTranslator* g_pProgramTranslator = nullptr;

} // namespace

void InstallLanguage(int code)
{
    static const char* const kQtNames[11] = {nullptr,    "qt_de", "qt_fr", "qt_it",    "qt_es", "qt_ja",
                                             "qt_zh_CN", "qt_ko", "qt_nl", "qt_pt_BR", nullptr};
    if (!g_pQtTranslator) {
        g_pQtTranslator = new QTranslator(qApp);
        g_pProgramTranslator = new QTranslator(qApp);
    }
    QCoreApplication::removeTranslator(g_pQtTranslator);
    QCoreApplication::removeTranslator(g_pProgramTranslator);
    const QString lang = repair::LanguageCodeOfType(code);
    if (lang.isEmpty())
        return;
    const QString folder = g_strProgramFolder + QStringLiteral("/VideoTranslation/") + lang;
    // Qt's own catalogue only where the language has one (there is none for
    // English or Hindi): from beside the program, else from the system.
    if (const char* qt = kQtNames[code]) {
        if (g_pQtTranslator->load(QString::fromLatin1(qt), folder)
            || g_pQtTranslator->load(QString::fromLatin1(qt), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(g_pQtTranslator);
    }
    if (g_pProgramTranslator->load(QStringLiteral("LANG_") + lang, folder))
        QCoreApplication::installTranslator(g_pProgramTranslator);
}

QString FreeCopyName(const QString& folder, const QString& fileName, const QStringList& taken)
{
    const auto used = [&](const QString& name) {
        const QString path = folder + QLatin1Char('/') + name;
        return QFileInfo::exists(path) || taken.contains(path);
    };
    if (!used(fileName))
        return fileName;
    for (int n = 2;; ++n) {
        const QString name = QStringLiteral("Copy(%1)_").arg(n) + fileName;
        if (!used(name))
            return name;
    }
}

void CopyThread::Start(const QList<Item>& items)
{
    if (isRunning())
        return;
    m_items = items;
    m_failures.clear();
    start(QThread::LowPriority);
}

void CopyThread::run()
{
    for (int i = 0; i < m_items.size(); ++i) {
        emit ProgressValue(unsigned(i));
        const Item& item = m_items[i];
        QDir().mkpath(QFileInfo(item.target).absolutePath());
        if (QFileInfo::exists(item.target)) {
            m_failures << QFileInfo(item.target).fileName();
            continue;
        }
        QFile source(item.source);
        bool ok = QFile::copy(item.source, item.target);
        if (ok && QFileInfo(item.target).size() != source.size())
            ok = false;
        if (!ok) {
            QFile::remove(item.target);
            m_failures << QFileInfo(item.source).fileName();
        }
    }
    emit ProgressFinish();
}

QString VideoRepairWindow::RowCopyRoot()
{
    QString root = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (root.isEmpty())
        root = platform::PrivateTempDir();
    return root + QStringLiteral("/Corvidane/Rows");
}

// ---------------------------------------------------------------------------

VideoRepairWindow::VideoRepairWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VideoRepairWin"));
    g_pMainWindow = this;
    if (g_strSettingsRoot.isEmpty())
        g_strSettingsRoot = QString::fromLatin1(kSettingsRoot);
    if (g_strProgramFolder.isEmpty())
        g_strProgramFolder = QCoreApplication::applicationDirPath();
    RefreshScaleFactor();
    g_bRepairDone = false;
    chooseVideos = [](QWidget* w) {
        return QFileDialog::getOpenFileNames(w, tr("Add File"), QDir::homePath(), VideoFileFilter(), nullptr,
                                             repair::kFileDialogOptions);
    };
    runDialog = [](QDialog* d) { return d->exec(); };
    ask = [](QuestionDialog* d) { return d->Ask(); };
    installTranslators = &InstallLanguage;
    openUrl = [](const QUrl& url) { return platform::OpenWebAddress(url); };
    quit = [] { QCoreApplication::quit(); };

    BuildPages();
    SetLanguageFlags(ReadLanguageType());
    ApplyLanguageGeometry();
    CreateMenuBar();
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
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    SetUpWindow();
    Retranslate();
    ApplyPictures();
    FitCaptions();
    // The start: the file-list page's tool row is unfolded.
    MenuBtn_1->setChecked(true);
    MenuBtn_2->setChecked(true);
}

VideoRepairWindow::~VideoRepairWindow()
{
    bStopProcess = true;
    m_repairThread.wait();
    m_savingThread.wait();
    // The private copies never outlive the window, however it ends.
    QList<int> all;
    for (int i = 0; i < m_lstRowRecords.size(); ++i)
        all << i;
    DeleteRecordedCopies(all, {});
    bStopProcess = false;
    if (m_player.state() != QProcess::NotRunning) {
        m_player.kill();
        m_player.waitForFinished(5000);
    }
    delete m_pAdvancedRepairDlg;
    delete m_pRefRepairedDlg;
    delete m_pBackConfirmDlg;
    delete m_pReferenceFileDlg;
    delete m_pInfoDlg;
    delete m_pToolRowTimer;
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
}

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
        b->setFocusPolicy(Qt::NoFocus);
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
    SelectAllBtn = new QCheckBox(AddFile_frame);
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
    Select_All = new QCheckBox(frame_2);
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
    for (QPushButton* b : {referenceLinkBtn, ChnageLoc_Btn, ChnageLoc_Btn_2}) {
        b->setFlat(true);
        b->setFont(repair::RobotoFont(10, QFont::Normal, true));
        SetTextColour(b, Qt::blue);
    }
}

void VideoRepairWindow::SetUpWindow()
{
    m_bVideoListShown = false;
    bReferenceMode = false;
    label_6->hide();
    label_7->hide();
    g_bHelpTopicAbout = true;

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
    AddFile_frame->setStyleSheet(
        QStringLiteral("QFrame#AddFile_frame{background-color:white;border:1px solid #7a7a7a;}"));
    frame_2->setStyleSheet(QStringLiteral("QFrame#frame_2{background-color:white;border:1px solid #7a7a7a;}"));
    for (QWidget* w : std::initializer_list<QWidget*>{MainString_labl, chnageLoc_Labl, ChnageLoc_Btn, maximaBtn,
                                                      MaximiazeBtn_2, SelectAllBtn})
        w->hide();
    RemoveBtn->setEnabled(false);
    RepairBtn->setEnabled(false);
    PercentLabl->setText(QStringLiteral("0%"));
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
    connect(MenuBtn_1, &QPushButton::clicked, this, &VideoRepairWindow::OnMenuProduct);
    connect(MenuBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::OnSecondMenuProduct);
    connect(UpdateBtn_1, &QPushButton::clicked, this, &VideoRepairWindow::onUpdateWizard);
    connect(UpdateBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::onUpdateWizard);
    connect(saveBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnClickedSaveButton);
    connect(m_pSaveDlg, &SaveDlgClass::CustomLocation, this, &VideoRepairWindow::OnCustomLocation);
    connect(m_pSaveDlg, &SaveDlgClass::SavedMsg, this, &VideoRepairWindow::OnSavedMsg);
    connect(m_pReferenceFileDlg->RefRepairBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnRepairRefrenceFile);
    connect(m_pReferenceFileDlg->refe_CheckBox, &QCheckBox::clicked, this, &VideoRepairWindow::OnRefe_CheckBoxClicked);
    connect(closeBtn, &QPushButton::clicked, this, &VideoRepairWindow::CloseProcess);
    connect(closeBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::CloseProcess);
    connect(MiniMaBtn, &QPushButton::clicked, this, &VideoRepairWindow::MinimiseWin);
    connect(MiniMiseBtn2, &QPushButton::clicked, this, &VideoRepairWindow::MinimiseWin);
    connect(BackBtn, &QPushButton::clicked, this, &VideoRepairWindow::OnBackBtnClicked);
    connect(AbutBtn_1, &QPushButton::clicked, this, &VideoRepairWindow::OnAboutBtnClicked);
    connect(AbutBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::OnAboutBtnClicked);
    connect(HelpBtn_1, &QPushButton::clicked, this, &VideoRepairWindow::OpenHelp);
    connect(HelpBtn_2, &QPushButton::clicked, this, &VideoRepairWindow::OpenHelp);
    connect(SelectAllBtn, &QCheckBox::clicked, this, &VideoRepairWindow::OnCheckBoxbtnClicked);
    connect(Select_All, &QCheckBox::clicked, this, &VideoRepairWindow::OnSelectAllClicked);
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
        if (bStopProcess || m_bJobReported || m_nJobIndex < 0 || m_nJobIndex >= m_jobRows.size())
            return;
        const int row = m_jobRows[m_nJobIndex];
        m_lstRowRecords[row].strReason = reason;
        if (QTreeWidgetItem* item = m_pRepairList->topLevelItem(row))
            item->setToolTip(kStatus, reason);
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
// Geometry, pictures, texts.

void VideoRepairWindow::ApplyLanguageGeometry()
{
    SetLanguageFlags(ReadLanguageType());
    ApplyGeometry(this, MainWindowGeometry(CurrentLanguage()), kMainWidth, kMainHeight, g_fScaleFactor);
    const float s = g_fScaleFactor;
    LangBtn_1->setGeometry(repair::Scaled(70, s), repair::Scaled(40, s), repair::Scaled(20, s), repair::Scaled(20, s));
    LangBtn_1->setFixedSize(repair::Scaled(20, s), repair::Scaled(20, s));
    LangBtn_2->setGeometry(repair::Scaled(96, s), repair::Scaled(40, s), repair::Scaled(20, s), repair::Scaled(20, s));
    LangBtn_2->setFixedSize(repair::Scaled(20, s), repair::Scaled(20, s));
    m_pVideoList->setGeometry(repair::Scaled(22, s), repair::Scaled(200, s), repair::Scaled(805, s),
                              repair::Scaled(245, s));
    m_pRepairList->setGeometry(repair::Scaled(22, s), repair::Scaled(170, s), repair::Scaled(805, s),
                               repair::Scaled(265, s));
    m_pVideoList->setIconSize(QSize(repair::Scaled(16, s), repair::Scaled(16, s)));
}

void VideoRepairWindow::ApplyPictures()
{
    struct Sheet {
        QWidget* widget;
        const char* sheet;
    };
    const char* const about = "QPushButton{border-image: url(:/images/96-DPI/Info-N.bmp)}QPushButton:hover { "
                              "border-image: url(:/images/96-DPI/Info-H.bmp)}QPushButton:disabled { border-image: "
                              "url(:/images/96-DPI/Info-D.bmp);}";
    const char* const help = "QPushButton{border-image: url(:/images/96-DPI/help-N.bmp)}QPushButton:hover { "
                             "border-image: url(:/images/96-DPI/help-H.bmp)}QPushButton:disabled { border-image: "
                             "url(:/images/96-DPI/help_D.bmp);}";
    const char* const update = "QPushButton{border-image: url(:/images/96-DPI/Update -N.bmp)}QPushButton:hover { "
                               "border-image: url(:/images/96-DPI/Update -H.bmp)}QPushButton:disabled { "
                               "border-image: url(:/images/96-DPI/Update -D.bmp);}";
    const char* const menu = "QPushButton:enabled {border-image: url(:/images/96-DPI/M-N.png);}QPushButton:hover { "
                             "border-image: url(:/images/96-DPI/M-H.png);}QPushButton:disabled { border-image: "
                             "url(:/images/96-DPI/M-D.png);}";
    const char* const minimise = "QPushButton{min-height: 20px;min-width: 20px; border-image: "
                                 "url(:/images/96-DPI/m1b.png)}QPushButton:hover { border-image: "
                                 "url(:/images/96-DPI/m1.png)}QPushButton:pressed { border-image: "
                                 "url(:/images/96-DPI/m1a.png);}";
    const char* const close = "QPushButton{min-height: 20px;min-width: 20px; border-image: "
                              "url(:/images/96-DPI/close_2.png)}QPushButton:hover { border-image: "
                              "url(:/images/96-DPI/close.png)}QPushButton:pressed { border-image: "
                              "url(:/images/96-DPI/close_1.png);}";
    const char* const check = "QCheckBox::indicator:checked {image: url(:/images/96-DPI/img_SelectCheckBox.png);}"
                              "QCheckBox::indicator:unchecked {image: url(:/images/96-DPI/img_UnSelectCheckBox.png);}"
                              "QCheckBox::indicator:indeterminate {image: "
                              "url(:/images/96-DPI/img_PartiallyCheckBox.png);}";
    const char* const lang = "QPushButton:enabled {border-image: url(:/images/96-DPI/Lang- FlagNormal.bmp);}"
                             "QPushButton:hover { border-image: url(:/images/96-DPI/Lang- Flag 1.bmp);}"
                             "QPushButton:disabled { border-image: url(:/images/96-DPI/Lang- Flag disable.bmp);}"
                             "QPushButton::menu-indicator{image:none;}";
    const Sheet sheets[] = {
        {SelectAllBtn, check},
        {Select_All, check},
        {AbutBtn_1, about},
        {AbutBtn_2, about},
        {saveBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/Save Repaired Files2.png);}"
                  "QPushButton:disabled { border-image: url(:/images/96-DPI/Save Repaired Files.png);}"},
        {AddFileBtn, "QPushButton{border-image: url(:/images/96-DPI/img_Add.png)}QPushButton:hover { border-image: "
                     "url(:/images/96-DPI/img_AddHover.png)}"},
        {pushButton, "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/Repair.png)}"},
        {HelpBtn_1, help},
        {HelpBtn_2, help},
        {MenuBtn_1, menu},
        {MenuBtn_2, menu},
        {MiniMaBtn, minimise},
        {MiniMiseBtn2, minimise},
        {RemoveBtn, "QPushButton{min-height: 20px;min-width: 20px; border-image: "
                    "url(:/images/96-DPI/Remove_Normal.png)}QPushButton:hover { border-image: "
                    "url(:/images/96-DPI/Remove_selected.png);}QPushButton:disabled { border-image: "
                    "url(:/images/96-DPI/Remove_Disable.png);}"},
        {RepairBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/Repair.png);}QPushButton:disabled { "
                    "border-image: url(:/images/96-DPI/Repair- Disable.png);}"},
        {UpdateBtn_1, update},
        {UpdateBtn_2, update},
        {closeBtn, close},
        {closeBtn_2, close},
        {logolabl, "border-image:url(:/images/96-DPI/24.png);"},
        {logolabl_2, "border-image:url(:/images/96-DPI/24.png);"},
        {comapany_logo, "border-image:url(:/images/96-DPI/img_CompanyLogo.png);border: 0px; "
                        "background-color:rgba(0,0,0,0%);"},
        {comapany_logo_2, "border-image:url(:/images/96-DPI/img_CompanyLogo.png);border: 0px; "
                          "background-color:rgba(0,0,0,0%);"},
        {BackBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/Back_Nor.bmp);}QPushButton:hover { "
                  "border-image: url(:/images/96-DPI/Back_H.bmp);}QPushButton:disabled { border-image: "
                  "url(:/images/96-DPI/Back-Disable.bmp);}"},
        {PreviewBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/Preview.png);}QPushButton:disabled { "
                     "border-image: url(:/images/96-DPI/Preview-Disable.png);}"},
        {stopBtn, "QPushButton:enabled {border-image: url(:/images/96-DPI/stop.png);}"},
        {label_3, "border-image:url(:/images/96-DPI/top ribbon.png);"},
        {label_4, "border-image:url(:/images/96-DPI/top ribbon.png);"},
        {LangBtn_1, lang},
        {LangBtn_2, lang},
        {MoreToolsBtn, "QPushButton{border-image: url(:/images/96-DPI/img_MenuIcon.png)}QPushButton:hover { "
                       "border-image: url(:/images/96-DPI/img_MenuIconHover.png);}QPushButton::menu-indicator{ "
                       "image:none;}"},
    };
    for (const Sheet& s : sheets)
        s.widget->setStyleSheet(PictureSheet(s.sheet));
    const QPixmap separator(PictureSheet(":/images/96-DPI/img_MenuSeperator.png"));
    for (QLabel* l : {SeperateLbl_1, SeperateLbl_10, SeperateLbl_2, SeperateLbl_3, SeperateLbl_4, SeperateLbl_5,
                      SeperateLbl_6, SeperateLbl_7, SeperateLbl_8}) {
        l->setPixmap(separator);
        l->setScaledContents(true);
    }
    const QString code = PictureCode(EffectiveLanguage());
    QString add = QStringLiteral("QPushButton:enabled {border-image: url(:/images/96-DPI/Add fileEN.png);}"
                                 "QPushButton:pressed {border-image: url(:/images/96-DPI/Add filepressEN.png)}");
    add.replace(QLatin1String("EN.png"), code + QStringLiteral(".png"));
    add_filebtn->setStyleSheet(PictureSheet(add.toLatin1().constData()));
}

void VideoRepairWindow::Retranslate()
{
    setWindowTitle(tr("Veltran Corvidane"));
    label->setText(tr("Veltran Corvidane "));
    label_2->setText(tr("Veltran Corvidane "));
    SelectAllBtn->setText(tr("Select All"));
    Select_All->setText(tr("Select All"));
    Frame2_ListLabl->setText(tr("List of video files"));
    OverAllProgessLabl->setText(tr("Overall Progress"));
    referenceLinkBtn->setText(tr("What is a reference file?"));
    ChnageLoc_Btn->setText(tr("Click here"));
    ChnageLoc_Btn_2->setText(tr("Click here"));
    MainString_labl->setText(tr("Repaired files will be saved at the source file location."));
    MainString_labl_2->setText(tr("Repaired files will be saved at the source file location."));
    chnageLoc_Labl->setText(tr("To change location"));
    chnageLoc_Labl_2->setText(tr("To change location"));
    Frame1_ListLabl_2->setText(tr("List of video files"));

    struct Tip {
        QWidget* w;
        QString text;
    };
    const Tip tips[] = {
        {BackBtn, tr("Back")},        {AbutBtn_1, tr("About")},         {AbutBtn_2, tr("About")},
        {HelpBtn_1, tr("Help")},      {HelpBtn_2, tr("Help")},          {RemoveBtn, tr("Remove")},
        {AddFileBtn, tr("Add")},      {UpdateBtn_1, tr("Update")},      {UpdateBtn_2, tr("Update")},
        {LangBtn_1, tr("Languages")}, {LangBtn_2, tr("Languages")},     {MoreToolsBtn, tr("More Tools")},
        {MenuBtn_1, tr("Menu")},      {MenuBtn_2, tr("Menu")},          {closeBtn, tr("Close")},
        {closeBtn_2, tr("Close")},    {MiniMaBtn, tr("Minimize")},      {MiniMiseBtn2, tr("Minimize")},
        {maximaBtn, tr("Maximize")},  {MaximiazeBtn_2, tr("Maximize")}, {add_filebtn, tr("Add Videos")},
        {PreviewBtn, tr("Preview")},
    };
    for (const Tip& t : tips) {
        t.w->setToolTip(t.text);
        t.w->setAccessibleName(t.text);
    }
    const auto white = [](QPushButton* b, const QString& text) {
        SetTextColour(b, Qt::white);
        b->setFont(repair::RobotoFont(10, QFont::Bold));
        b->setText(text);
        b->setAccessibleName(text);
    };
    white(pushButton, tr("Add Videos"));
    white(saveBtn, tr("Save Repaired Files"));
    white(stopBtn, tr("Stop"));
    white(RepairBtn, tr("Repair"));
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{SelectAllBtn, Select_All, referenceLinkBtn,
                                                                      ChnageLoc_Btn, ChnageLoc_Btn_2})
        b->setAccessibleName(b->text());
    if (m_pRepairPhotoAction) {
        m_pRepairPhotoAction->setText(tr("Repair Photo"));
        m_pRecoverPhotoAction->setText(tr("Recover Photo"));
    }
    static const char* const kLanguageNames[11] = {
        QT_TR_NOOP("English"),           QT_TR_NOOP("German"),  QT_TR_NOOP("French"),
        QT_TR_NOOP("Italian"),           QT_TR_NOOP("Spanish"), QT_TR_NOOP("Japanese"),
        QT_TR_NOOP("Chinese"),           QT_TR_NOOP("Korean"),  QT_TR_NOOP("Dutch"),
        QT_TR_NOOP("Portuguese Brazil"), QT_TR_NOOP("Hindi")};
    for (QList<QAction*>* set : {&m_languageActions, &m_languageActions2})
        for (int i = 0; i < set->size(); ++i)
            (*set)[i]->setText(tr(kLanguageNames[i]));

    ShowRunHeading();
    label_5->setText(tr("Add Your Corrupt Videos to Repair"));
    label_5->setFont(repair::RobotoFont(14, QFont::Bold));
    label_6->setText(tr("Repair Your Videos"));
    label_6->setFont(repair::RobotoFont(12, QFont::Bold));
    label_7->setText(tr("Click 'Repair' button to fix corrupted videos. This may take a while depending on the "
                        "number of videos and their size"));
    m_pVideoList->setAccessibleName(tr("List of video files"));
    m_pRepairList->setAccessibleName(tr("Repair results"));
    if (m_bVideoListShown) {
        SetVideoListHeaders();
        ApplyVideoListWidths();
    }
    if (m_pRepairList->columnCount() > 0) {
        SetRepairListHeaders();
        ApplyRepairListWidths();
    }
    // Every row's status in the new language.
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        const QString queue = item->text(kQueue);
        const QString outcome = item->text(kOutcome);
        if (queue == QLatin1String("-1"))
            item->setText(kStatus, outcome == QLatin1String("1")   ? tr("Completed")
                                   : outcome == QLatin1String("0") ? NotRepairedStatus(i)
                                                                   : tr("Aborted"));
        else if (queue == QLatin1String("4"))
            item->setText(kStatus, tr("Queued"));
        else if (outcome.isEmpty())
            item->setText(kStatus, tr("Processing"));
        else if (outcome == QLatin1String("0"))
            item->setText(kStatus, NotRepairedStatus(i));
        else
            item->setText(kStatus, item->data(kStatus, Qt::UserRole).toBool() ? tr("Failed") : tr("Completed"));
        if (i < m_lstRowRecords.size() && !outcome.isEmpty())
            StyleActionButton(i, outcome == QLatin1String("1"));
        ShowRowReason(i);
    }
}

void VideoRepairWindow::ShowRunHeading()
{
    if (bRepairRunning && !g_bRepairDone) {
        if (bReferenceMode) {
            stringLabl->setText(tr("Advance Repair Running"));
            stringLabl_2->setText(tr("Please wait while the 'Advance Repair' process is running."));
        } else {
            stringLabl->setText(tr("Repairing selected videos"));
            stringLabl_2->setText(tr("This may take a while, depending on the number of videos and their file size. "
                                     "Please wait while the process is completed."));
        }
        return;
    }
    switch (m_runEnd) {
    case RunEnd::Stopped:
        stringLabl->setText(tr("Repair Process Stopped"));
        stringLabl_2->setText(tr("The 'Status' column shows what became of each video. Click on the 'Save Repaired "
                                 "Files' to save the videos repaired before the stop."));
        break;
    case RunEnd::SampleFailed:
        stringLabl->setText(tr("Advance Repair Failed"));
        stringLabl_2->setText(tr("The sample video did not help: the reason is given below each video that was not "
                                 "repaired. A sample recorded with the same camera and settings may help."));
        break;
    default:
        stringLabl->setText(tr("Repair Process Completed"));
        stringLabl_2->setText(tr("Click on the 'Save Repaired Files' to save all your repaired videos. Click the "
                                 "'Preview' under Action column to preview repaired videos. "));
        break;
    }
}

void VideoRepairWindow::FitCaptions()
{
    FitFont(label_5, label_5->text(), 0);
    for (QPushButton* b : {pushButton, RepairBtn, saveBtn, stopBtn})
        FitFont(b, b->text(), repair::Scaled(8));
}

void VideoRepairWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        ApplyLanguageGeometry();
        ApplyPictures();
        FitCaptions();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------------------
// Language menu.

void VideoRepairWindow::CreateMenuBar()
{
    m_pLanguageMenu = new QMenu(this);
    m_pLanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
    for (int code = 0; code < 11; ++code) {
        auto* a = new QAction(m_pLanguageMenu);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, code] { LoadLanguage(code); });
        m_pLanguageMenu->addAction(a);
        m_languageActions << a;
    }
    LangBtn_1->setMenu(m_pLanguageMenu);
    repair::ExposeButtonMenu(LangBtn_1);
    UpdateLanguageMenu();
}

void VideoRepairWindow::CreateMenuBar2()
{
    // The results page's twin stays disabled: the language changes only on
    // the file-list page, never while a run or a save is under way.
    if (!m_pLanguageMenu2) {
        m_pLanguageMenu2 = new QMenu(this);
        for (int code = 0; code < 11; ++code) {
            auto* a = new QAction(m_pLanguageMenu2);
            a->setCheckable(true);
            connect(a, &QAction::triggered, this, [this, code] { LoadLanguage(code); });
            m_pLanguageMenu2->addAction(a);
            m_languageActions2 << a;
        }
        LangBtn_2->setMenu(m_pLanguageMenu2);
        repair::ExposeButtonMenu(LangBtn_2);
        Retranslate();
        FitCaptions();
    }
    LangBtn_2->setEnabled(false);
    UpdateLanguageMenu();
}

void VideoRepairWindow::UpdateLanguageMenu()
{
    const int current = EffectiveLanguage();
    for (QList<QAction*>* set : {&m_languageActions, &m_languageActions2})
        for (int i = 0; i < set->size(); ++i)
            (*set)[i]->setChecked(i == current);
}

void VideoRepairWindow::WriteLanguageToSuite(int code)
{
    for (const char* key : {kAmbergleamRoot, kFennoliteRoot}) {
        auto settings = platform::OpenRegistryKey(QString::fromLatin1(key));
        settings->setValue(QStringLiteral("LanguageType"), code);
        platform::SyncSettings(*settings);
    }
}

void VideoRepairWindow::LoadLanguage(int code)
{
    SetLanguageFlags(code);
    {
        auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
        settings->setValue(QStringLiteral("LanguageType"), code);
        platform::SyncSettings(*settings);
    }
    WriteLanguageToSuite(code);
    UpdateLanguageMenu();
    if (installTranslators)
        installTranslators(code);
}

// ---------------------------------------------------------------------------
// More Tools, tool row, help, About, update.

void VideoRepairWindow::MoreTool()
{
    m_pRepairPhotoAction = new QAction(this);
    m_pRepairPhotoAction->setFont(repair::RobotoFont(9));
    m_pRepairPhotoAction->setIcon(QIcon(PictureSheet(":/images/96-DPI/photo-repair.png")));
    m_pRecoverPhotoAction = new QAction(this);
    m_pRecoverPhotoAction->setFont(repair::RobotoFont(9));
    m_pRecoverPhotoAction->setIcon(QIcon(PictureSheet(":/images/96-DPI/Recover-Photo.png")));
    m_pMoreToolsMenu = new repair::PopupMenu(MoreToolsBtn, true, this);
    m_pMoreToolsMenu->addAction(m_pRecoverPhotoAction);
    m_pMoreToolsMenu->addSeparator();
    m_pMoreToolsMenu->addAction(m_pRepairPhotoAction);
    MoreToolsBtn->setMenu(m_pMoreToolsMenu);
    repair::ExposeButtonMenu(MoreToolsBtn);
    connect(m_pRecoverPhotoAction, &QAction::triggered, this, &VideoRepairWindow::LaunchZudevOrorudod);
    connect(m_pRepairPhotoAction, &QAction::triggered, this, &VideoRepairWindow::LaunchPhotoRepair);
}

void VideoRepairWindow::StartSiblingAndQuit(const QString& exe)
{
    // The sibling by its absolute path beside this program, never looked up
    // in the current folder or on PATH.
    const QString program = QDir(g_strProgramFolder).absoluteFilePath(exe);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable() || !QProcess::startDetached(program, {}, g_strProgramFolder)) {
        ShowMessage(tr("The program could not be started: %1").arg(QDir::toNativeSeparators(program)));
        return;
    }
    ExitCleanUp();
    if (quit)
        quit();
}

void VideoRepairWindow::LaunchZudevOrorudod()
{
    StartSiblingAndQuit(g_strZudevOrorudodExe);
}

void VideoRepairWindow::LaunchPhotoRepair()
{
    StartSiblingAndQuit(g_strPhotoRepairExe);
}

void VideoRepairWindow::OnMenuProduct()
{
    m_fToolRowValue = 0.0f;
    delete m_pToolRowTimer;
    m_pToolRowTimer = new QTimer;
    connect(m_pToolRowTimer, &QTimer::timeout, this, &VideoRepairWindow::OnToolBarTimerSlot);
    m_pToolRowTimer->start(m_nToolRowInterval);
}

void VideoRepairWindow::OnSecondMenuProduct()
{
    m_fToolRowValue = 0.0f;
    delete m_pToolRowTimer;
    m_pToolRowTimer = new QTimer;
    connect(m_pToolRowTimer, &QTimer::timeout, this, &VideoRepairWindow::OnToolBarTimerSlot2);
    m_pToolRowTimer->start(m_nToolRowInterval);
}

namespace {

// One step of a tool row: the running value, rounded to six digits, names
// the widget that appears (button on) or disappears (button off).
struct ToolRowStep {
    float v;
    int reveal, hide; // indexes into the row's widget list, -1: none
};
constexpr ToolRowStep kToolRowSteps[] = {
    {0.1f, 0, -1}, {0.2f, 1, -1}, {0.3f, 2, 7}, {0.4f, 3, 6},  {0.5f, 4, 5},
    {0.6f, 5, 4},  {0.7f, 6, 3},  {0.8f, 7, 2}, {0.9f, -1, 1}, {1.0f, -1, 0},
};

} // namespace

static void ToolRowTick(float& value, float step, QTimer* timer, bool on, QWidget* const (&row)[8], QPushButton* lang,
                        bool langEnabled, QPushButton* update)
{
    value += step;
    const float v = QString::number(double(value), 'g', 6).toFloat();
    for (const ToolRowStep& s : kToolRowSteps) {
        if (v != s.v)
            continue;
        if (on && s.reveal >= 0) {
            row[s.reveal]->show();
            if (row[s.reveal] == lang)
                lang->setEnabled(langEnabled);
            if (row[s.reveal] == update)
                update->setEnabled(true);
        } else if (!on && s.hide >= 0) {
            row[s.hide]->hide();
        }
    }
    if (value >= 1.1f && timer)
        timer->stop();
}

void VideoRepairWindow::OnToolBarTimerSlot()
{
    QWidget* const row[8] = {SeperateLbl_1, LangBtn_1,     SeperateLbl_3, AbutBtn_1,
                             HelpBtn_1,     SeperateLbl_4, UpdateBtn_1,   SeperateLbl_5};
    ToolRowTick(m_fToolRowValue, m_fToolRowStep, m_pToolRowTimer, MenuBtn_1->isChecked(), row, LangBtn_1, true,
                UpdateBtn_1);
}

void VideoRepairWindow::OnToolBarTimerSlot2()
{
    QWidget* const row[8] = {SeperateLbl_2, LangBtn_2,     SeperateLbl_6, AbutBtn_2,
                             HelpBtn_2,     SeperateLbl_7, UpdateBtn_2,   SeperateLbl_8};
    ToolRowTick(m_fToolRowValue, m_fToolRowStep, m_pToolRowTimer, MenuBtn_2->isChecked(), row, LangBtn_2, false,
                UpdateBtn_2);
}

void VideoRepairWindow::OpenHelp()
{
    const char* topic = nullptr;
    if (g_bHelpTopicAbout)
        topic = "about-veltran-corvidane";
    else if (g_bHelpTopicAdding)
        topic = "adding-files-for-repair";
    else if (g_bHelpTopicSaving)
        topic = "previewing-and-saving-files";
    else if (g_bHelpTopicAdvanced)
        topic = "performing-advanced-repair";
    else if (g_bHelpTopicRepairing)
        topic = "repairing-corrupt-files";
    if (topic)
        g_strHelpUrl = HelpPageUrl(QString::fromLatin1(topic), EffectiveLanguage());
    const QUrl help(g_strHelpUrl, QUrl::TolerantMode);
    if (!g_strHelpUrl.isEmpty() && openUrl && !openUrl(help))
        ShowMessage(repair::CannotOpenText(help));
}

void VideoRepairWindow::OnAboutBtnClicked()
{
    emit aboutRequested();
}

void VideoRepairWindow::onUpdateWizard()
{
    emit updateRequested();
}

void VideoRepairWindow::ShowMessage(const QString& text)
{
    m_pInfoDlg->SetMessage(text);
    repair::CenterWidgetInRect(m_pInfoDlg, geometry());
    runDialog(m_pInfoDlg);
}

// ---------------------------------------------------------------------------
// The video list.

void VideoRepairWindow::SetVideoListHeaders()
{
    m_pVideoList->setHeaderLabels({tr(" File Name"), tr(" Path"), tr(" Size (MB)"), QStringLiteral("FileID"),
                                   QStringLiteral("ParentID"), QStringLiteral("Status"),
                                   QStringLiteral("TemporaryPath"), tr(" Modified Date"), tr(" Created Date")});
}

void VideoRepairWindow::ApplyVideoListWidths()
{
    const VideoListWidths w = VideoListColumnWidths(CurrentLanguage());
    const int sections[5] = {0, 1, 2, 7, 8};
    // A caption longer in the language than the table allows widens its column.
    SetHeaderFont(m_pVideoList->header(), m_pVideoList->font());
    for (int i = 0; i < 5; ++i)
        m_pVideoList->header()->resizeSection(
            sections[i], qMax(repair::Scaled(w.w[i]), m_pVideoList->header()->sectionSizeHint(sections[i])));
    FitColumnsInList(m_pVideoList, 1);
}

namespace {

QString ListSheet(float s)
{
    const int header = s >= 1.75f ? 40 : 20;
    QString sheet =
        QStringLiteral("QHeaderView::section{background-color:rgb(185,185,185);color:black;border:none;margin:1px;"
                       "height:%1px;}"
                       "QHeaderView::down-arrow{image:url(:/images/96-DPI/img_down_arrow.png);}"
                       "QHeaderView::up-arrow{image:url(:/images/96-DPI/img_up_arrow.png);}"
                       "QTreeView::indicator:checked{image:url(:/images/96-DPI/img_SelectCheckBox.png);}"
                       "QTreeView::indicator:unchecked{image:url(:/images/96-DPI/img_UnSelectCheckBox.png);}"
                       "QTreeView::indicator:indeterminate{image:url(:/images/96-DPI/img_PartiallyCheckBox.png);}"
                       "QTreeView::item:selected,QTreeView::item:pressed{background:#3399ff;color:white;}");
    return PictureSheet(sheet.arg(header).toLatin1().constData());
}

} // namespace

void VideoRepairWindow::SetUpVideoList()
{
    add_filebtn->hide();
    // The list gives way to the Add and Remove buttons below it.
    m_pVideoList->setGeometry(repair::Scaled(22), repair::Scaled(200), repair::Scaled(805), repair::Scaled(245));
    m_pVideoList->show();
    m_bVideoListShown = true;
    g_bHelpTopicAdding = true;
    g_bHelpTopicAbout = false;
    m_pVideoList->setColumnCount(9);
    SetVideoListHeaders();
    m_pVideoList->header()->show();
    m_pVideoList->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_pVideoList->setAutoFillBackground(true);
    m_pVideoList->setAlternatingRowColors(true);
    m_pVideoList->setTextElideMode(Qt::ElideMiddle);
    m_pVideoList->setFocusPolicy(Qt::NoFocus);
    m_pVideoList->setRootIsDecorated(false);
    for (int c : {3, 4, 5, 6})
        m_pVideoList->setColumnHidden(c, true);
    m_pVideoList->setStyleSheet(ListSheet(g_fScaleFactor));
    m_pVideoList->setFont(repair::RobotoFont(10));
    ApplyVideoListWidths();
}

void VideoRepairWindow::UpdateSelectAllState()
{
    const int n = m_pVideoList->topLevelItemCount();
    int unchecked = 0;
    for (int i = 0; i < n; ++i)
        if (m_pVideoList->topLevelItem(i)->checkState(0) == Qt::Unchecked)
            ++unchecked;
    SelectAllBtn->setTristate(true);
    SelectAllBtn->setCheckState(unchecked == 0 ? Qt::Checked : unchecked == n ? Qt::Unchecked : Qt::PartiallyChecked);
}

void VideoRepairWindow::OnAddMOVFile()
{
    const QStringList paths = chooseVideos ? chooseVideos(this) : QStringList();
    if (paths.isEmpty())
        return;
    if (!m_bVideoListShown)
        SetUpVideoList();
    QFileIconProvider icons;
    const float s = g_fScaleFactor;
    for (const QString& chosen : paths) {
        QCoreApplication::processEvents();
        const QFileInfo info(chosen);
        const QString path = info.absoluteFilePath();
        bool duplicate = false;
        for (int i = 0; i < m_pVideoList->topLevelItemCount() && !duplicate; ++i)
            duplicate = QFileInfo(m_pVideoList->topLevelItem(i)->text(1)).absoluteFilePath() == path;
        if (duplicate) {
            ShowMessage(QObject::tr("Files already added to list will be skipped."));
            continue;
        }
        if (!IsVideoSuffix(info.suffix()) || info.isDir() || !info.isFile())
            continue;
        auto* item = new QTreeWidgetItem(m_pVideoList);
        item->setText(0, info.fileName());
        item->setToolTip(0, path); // the list cuts long names
        item->setIcon(0, icons.icon(info));
        item->setText(1, path);
        item->setText(6, path);
        item->setText(2, FormatFileSize(info.size()));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(5, QString::number(info.size()));
        item->setText(7, DateText(info.lastModified()));
        item->setText(8, DateText(info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime()));
        item->setCheckState(0, Qt::Checked);
        for (int c : {0, 2, 3, 4, 5, 6}) {
            item->setSizeHint(c, QSize(repair::Scaled(20, s), repair::Scaled(20, s)));
            item->setFont(c, repair::RobotoFont(10));
        }
        item->setText(3, QString::number(m_nNextFileId));
        item->setText(4, QStringLiteral("1"));
        ++m_nNextFileId;
    }
    for (int i = 0; i < m_pVideoList->topLevelItemCount(); ++i)
        if (m_pVideoList->topLevelItem(i)->checkState(0) == Qt::Checked)
            RepairBtn->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{AddFileBtn, RemoveBtn, label_6, label_7, RepairBtn})
        w->show();
    pushButton->hide();
    label_5->hide();
    RemoveBtn->setEnabled(true);
    SelectAllBtn->show();
    UpdateSelectAllState();
    SelectAllBtn->setEnabled(true);
}

void VideoRepairWindow::OnRemoveMOVFile()
{
    for (int i = 0; i < m_pVideoList->topLevelItemCount();) {
        if (m_pVideoList->topLevelItem(i)->checkState(0) == Qt::Checked)
            delete m_pVideoList->takeTopLevelItem(i);
        else
            ++i;
    }
    if (m_pVideoList->topLevelItemCount() == 0) {
        RemoveBtn->setEnabled(false);
        SelectAllBtn->setCheckState(Qt::Unchecked);
        SelectAllBtn->setEnabled(false);
    }
    RepairBtn->setEnabled(false);
}

void VideoRepairWindow::OnCheckBoxbtnClicked(bool checked)
{
    SelectAllBtn->setTristate(false);
    SelectAllBtn->setChecked(checked);
    for (int i = 0; i < m_pVideoList->topLevelItemCount(); ++i)
        m_pVideoList->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    RepairBtn->setEnabled(checked && m_pVideoList->topLevelItemCount() > 0);
    RemoveBtn->setEnabled(checked && m_pVideoList->topLevelItemCount() > 0);
}

void VideoRepairWindow::OnItemClicked(QTreeWidgetItem*, int)
{
    if (bRepairRunning)
        return;
    const int n = m_pVideoList->topLevelItemCount();
    int unchecked = 0;
    for (int i = 0; i < n; ++i)
        if (m_pVideoList->topLevelItem(i)->checkState(0) == Qt::Unchecked)
            ++unchecked;
    RepairBtn->setEnabled(unchecked < n);
    RemoveBtn->setEnabled(unchecked < n);
    UpdateSelectAllState();
}

// ---------------------------------------------------------------------------
// The repair run.

void VideoRepairWindow::SetRepairListHeaders()
{
    m_pRepairList->setHeaderLabels({tr(" File Name"), tr("  Path"), tr(" Size (MB)"), QStringLiteral("FileID"),
                                    QStringLiteral("ParentID"), QStringLiteral("TemporaryPath"), tr(" Modified Date"),
                                    tr(" Created Date"), tr(" Status"), tr(" Action"), QStringLiteral(" Action2"),
                                    QStringLiteral("Repairing status"), QStringLiteral("Source Path"), QString()});
}

void VideoRepairWindow::ApplyRepairListWidths()
{
    const RepairListWidths w = RepairListColumnWidths(CurrentLanguage());
    const int sections[7] = {0, 1, 2, 6, 7, 8, 9};
    SetHeaderFont(m_pRepairList->header(), m_pRepairList->font());
    for (int i = 0; i < 7; ++i)
        m_pRepairList->header()->resizeSection(
            sections[i], qMax(repair::Scaled(w.w[i]), m_pRepairList->header()->sectionSizeHint(sections[i])));
    // The action column holds the longer of its two links.
    const QFontMetrics link(repair::RobotoFont(10, QFont::Normal, true));
    FitColumnsInList(m_pRepairList, kCopy,
                     qMax(link.horizontalAdvance(tr("Preview")), link.horizontalAdvance(tr("Advance Repair")))
                         + repair::Scaled(8));
}

bool VideoRepairWindow::IsRowRepaired(int row) const
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    return item && item->text(kOutcome) == QLatin1String("1");
}

bool VideoRepairWindow::AwaitsAdvancedRepair(int row) const
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    return item && item->text(kOutcome) == QLatin1String("0") && row < m_lstRowRecords.size()
           && video_engine::RefusalKindOf(m_lstRowRecords[row].strReason) == video_engine::RefusalKind::DamagedVideo;
}

QString VideoRepairWindow::NotRepairedStatus(int row) const
{
    switch (video_engine::RefusalKindOf(row < m_lstRowRecords.size() ? m_lstRowRecords[row].strReason : QString())) {
    case video_engine::RefusalKind::EmptyFile: return tr("Empty file");
    case video_engine::RefusalKind::NotAVideo: return tr("Not a video");
    default: return tr("Awaiting Action");
    }
}

void VideoRepairWindow::ShowNotRepaired(int row, const char* colour, bool offerAdvancedRepair)
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    if (!item)
        return;
    item->setText(kOutcome, QStringLiteral("0"));
    item->setCheckState(kName, Qt::Unchecked);
    const bool advanced = AwaitsAdvancedRepair(row);
    SetRowStatus(row, NotRepairedStatus(row), advanced ? colour : "black", Qt::AlignVCenter);
    StyleActionButton(row, false);
    QWidget* button = m_lstRowRecords[row].pActionButton;
    button->setVisible(advanced && offerAdvancedRepair);
    button->setEnabled(advanced && offerAdvancedRepair);
    ShowRowReason(row);
}

void VideoRepairWindow::ShowRowReason(int row)
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    if (!item)
        return;
    // A row not repaired, or reported repaired without a copy to show for it.
    const bool failed =
        item->text(kOutcome) == QLatin1String("0")
        || (item->text(kOutcome) == QLatin1String("1") && item->data(kStatus, Qt::UserRole).toBool());
    const QString reason = row < m_lstRowRecords.size() && failed ? m_lstRowRecords[row].strReason : QString();
    if (reason.isEmpty()) {
        qDeleteAll(item->takeChildren());
        return;
    }
    QTreeWidgetItem* line = item->childCount() ? item->child(0) : new QTreeWidgetItem(item);
    line->setFlags(Qt::ItemIsEnabled);
    line->setFirstColumnSpanned(true);
    const QString text = tr("Not repaired: %1").arg(reason);
    line->setText(kName, text);
    line->setToolTip(kName, text);
    line->setForeground(kName, QColor(0x60, 0x60, 0x60));
    line->setFont(kName, repair::RobotoFont(9));
    item->setExpanded(true);
}

QString VideoRepairWindow::RowSourcePath(int row) const
{
    return row >= 0 && row < m_lstRowRecords.size() ? m_lstRowRecords[row].strSourcePath : QString();
}

void VideoRepairWindow::SetRowStatus(int row, const QString& text, const char* colour, Qt::Alignment align)
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    if (!item)
        return;
    item->setForeground(kStatus, QColor(QLatin1String(colour)));
    item->setTextAlignment(kStatus, int(align | Qt::AlignLeft));
    item->setText(kStatus, text);
}

void VideoRepairWindow::StyleActionButton(int row, bool repaired)
{
    auto* b = qobject_cast<QPushButton*>(m_lstRowRecords[row].pActionButton);
    if (!b)
        return;
    SetTextColour(b, Qt::blue);
    b->setFont(repair::RobotoFont(10, QFont::Normal, true));
    b->setStyleSheet(QStringLiteral("text-align:left;border:none;color:blue;"));
    b->setText(repaired ? tr("Preview") : tr("Advance Repair"));
    b->setAccessibleName(b->text() + QStringLiteral(": ") + m_pRepairList->topLevelItem(row)->text(kName));
}

void VideoRepairWindow::OnRepairMOVFiles()
{
    SetLanguageFlags(ReadLanguageType());
    bStopProcess = false;
    g_bRepairStarted = true;
    g_bRepairDone = false;
    g_bHelpTopicRepairing = true;
    g_bHelpTopicAbout = g_bHelpTopicAdding = false;
    AddFile_frame->hide();
    frame_2->show();
    BackBtn->show();
    BackBtn->setEnabled(false);
    CreateMenuBar2();
    LangBtn_2->setVisible(AbutBtn_2->isVisibleTo(frame_2));
    UpdateBtn_1->setEnabled(false);
    UpdateBtn_2->setEnabled(false);
    m_lstRepairPaths.clear();
    m_lstRowRecords.clear();
    m_pRepairList->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ChnageLoc_Btn_2, chnageLoc_Labl_2, MainString_labl_2,
                                                      referenceLinkBtn, Frame2_ListLabl})
        w->hide();
    Select_All->setChecked(true);
    Select_All->setEnabled(false);
    stringLabl->setText(tr("Repairing selected videos"));
    stringLabl_2->setText(tr("This may take a while, depending on the number of videos and their file size. Please "
                             "wait while the process is completed."));

    m_pRepairList->show();
    m_pRepairList->setColumnCount(14);
    SetRepairListHeaders();
    m_pRepairList->header()->show();
    m_pRepairList->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_pRepairList->setAutoFillBackground(true);
    m_pRepairList->setAlternatingRowColors(true);
    m_pRepairList->setTextElideMode(Qt::ElideMiddle);
    m_pRepairList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pRepairList->setRootIsDecorated(false);
    for (int c : {3, 4, 5, 10, 11, 12, 13})
        m_pRepairList->setColumnHidden(c, true);
    m_pRepairList->setStyleSheet(ListSheet(g_fScaleFactor));
    m_pRepairList->setFont(repair::RobotoFont(10, QFont::DemiBold));
    ApplyRepairListWidths();

    const float s = g_fScaleFactor;
    for (int r = 0; r < m_pVideoList->topLevelItemCount(); ++r) {
        QTreeWidgetItem* from = m_pVideoList->topLevelItem(r);
        if (from->checkState(0) != Qt::Checked)
            continue;
        auto* item = new QTreeWidgetItem(m_pRepairList);
        item->setText(kName, from->text(0));
        item->setToolTip(kName, from->text(1));
        item->setCheckState(kName, Qt::Checked);
        item->setText(kSource, from->text(1));
        item->setText(kState, QStringLiteral("0"));
        item->setText(kSize, from->text(2));
        item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(kModified, from->text(7));
        item->setText(kCreated, from->text(8));
        item->setText(kStatus, tr("Queued"));
        item->setText(kQueue, QStringLiteral("4"));
        // The list shows its cell widgets whenever it lays them out: the
        // button lies in a cell of its own, so that a row without an action
        // keeps its button hidden.
        auto* cell = new QWidget(m_pRepairList);
        cell->setObjectName(QStringLiteral("ActionCell"));
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        auto* button = new repair::CustomButton(cell);
        cellLayout->addWidget(button, 0, Qt::AlignLeft | Qt::AlignVCenter);
        button->ID = unsigned(r);
        button->setFlat(true);
        button->setFixedSize(repair::Scaled(g_bEnglish ? 110 : 180, s), repair::Scaled(20, s));
        button->setCursor(Qt::PointingHandCursor);
        button->setAccessibleName(tr(" Action"));
        button->hide();
        m_pRepairList->setItemWidget(item, kAction, cell);
        connect(button, &repair::CustomButton::MousePressed, this, &VideoRepairWindow::OnClickPreviewBtn);
        m_lstRowRecords.append({r, from->text(1), button, QString()});
        for (int c : {0, 1, 2, 3, 6, 7, 8, 9})
            item->setSizeHint(c, QSize(repair::Scaled(20, s), repair::Scaled(20, s)));
        m_lstRepairPaths.append(from->text(1));
    }
    PreviewBtn->hide();
    saveBtn->hide();
    m_pRepairList->setEnabled(false);

    m_bAdvancedRun = false;
    QList<int> rows;
    for (int i = 0; i < m_lstRowRecords.size(); ++i)
        rows << i;
    m_runRows = rows;
    m_nRunDone = 0;
    m_nRunTotal = rows.size();
    // One job holds videos of different names only: the engine names its
    // copy after the video, so a second one of the same name waits for the
    // next job, after the first copy was moved to its row.
    m_pendingJobs.clear();
    for (int row : rows) {
        const QString name = QFileInfo(RowSourcePath(row)).fileName();
        bool placed = false;
        for (QList<int>& job : m_pendingJobs) {
            bool clash = false;
            for (int other : job)
                clash = clash || QFileInfo(RowSourcePath(other)).fileName() == name;
            if (!clash) {
                job << row;
                placed = true;
                break;
            }
        }
        if (!placed)
            m_pendingJobs << QList<int>{row};
    }
    StartNextJob();
}

void VideoRepairWindow::StartNextJob()
{
    m_jobRows = m_pendingJobs.isEmpty() ? QList<int>() : m_pendingJobs.takeFirst();
    m_nJobIndex = -1;
    m_bJobReported = true;
    QStringList paths;
    for (int row : m_jobRows)
        paths << RowSourcePath(row);
    m_jobCopies = QStringList();
    for (int i = 0; i < paths.size(); ++i)
        m_jobCopies << QString();
    m_nListedAtJobStart = listRepairedFiles.size();
    m_repairThread.wait();
    if (paths.isEmpty() || !m_repairThread.StartRepair(paths, m_bAdvancedRun)) {
        QTimer::singleShot(0, this, &VideoRepairWindow::OnRepairFinish);
    }
}

void VideoRepairWindow::OnWriteProcessingStatus(QString)
{
    if (bStopProcess)
        return;
    ++m_nJobIndex;
    m_bJobReported = false;
    if (m_nJobIndex >= m_jobRows.size())
        return;
    const int row = m_jobRows[m_nJobIndex];
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    SetRowStatus(row, tr("Processing"), "gray", Qt::AlignVCenter);
    item->setText(kState, QStringLiteral("1"));
    item->setText(kQueue, QStringLiteral("5"));
    item->setText(kOutcome, QString());
    m_lstRowRecords[row].pActionButton->hide();
}

void VideoRepairWindow::SetRowOutcome(int row, bool repaired)
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    item->setData(kStatus, Qt::UserRole, false);
    if (repaired) {
        m_lstRowRecords[row].strReason.clear();
        item->setToolTip(kStatus, QString());
        item->setData(kState, Qt::UserRole, true); // repaired by the run under way
        SetRowStatus(row, tr("Completed"), "gray", Qt::AlignVCenter);
        item->setText(kState, QStringLiteral("2"));
        item->setText(kOutcome, QStringLiteral("1"));
        StyleActionButton(row, true);
        ShowRowReason(row);
    } else {
        ShowNotRepaired(row, "gray", false); // the buttons show when the run ends
    }
}

void VideoRepairWindow::OnWriteStatus(bool repaired, bool second, QString fileName, bool)
{
    // The outcome belongs to the video the job took up last; a second report
    // of the same video changes nothing.
    if (bStopProcess || m_bJobReported || m_nJobIndex < 0 || m_nJobIndex >= m_jobRows.size())
        return;
    m_bJobReported = true;
    const bool ok = repaired || second;
    if (ok)
        m_jobCopies[m_nJobIndex] = strWorkRoot + QStringLiteral("/Repaired/") + EngineCopyName(fileName);
    SetRowOutcome(m_jobRows[m_nJobIndex], ok);
    ++m_nRunDone;
    overAllProgess_2->setMaximum(m_nRunTotal);
    overAllProgess_2->setValue(m_nRunDone);
    PercentLabl->setText(QString::number(m_nRunTotal ? m_nRunDone * 100 / m_nRunTotal : 0) + QLatin1Char('%'));
}

void VideoRepairWindow::OnWriteAVIFileStatus(bool hasVideo, QString fileName)
{
    OnWriteStatus(hasVideo, false, fileName, false);
}

void VideoRepairWindow::OnFileNameLabel(QString fileName)
{
    FileNameLabl->show();
    const QString text = tr("Repairing ") + fileName;
    const QFontMetrics metrics(FileNameLabl->font());
    if (metrics.horizontalAdvance(text) > FileNameLabl->width()) {
        FileNameLabl->setText(metrics.elidedText(text, Qt::ElideMiddle, FileNameLabl->width()));
        FileNameLabl->setToolTip(text);
    } else {
        FileNameLabl->setText(text);
        FileNameLabl->setToolTip(QString());
    }
    const bool overall = !bReferenceMode;
    overAllProgess_2->setVisible(overall);
    OverAllProgessLabl->setVisible(overall);
    PercentLabl->setVisible(overall);
}

void VideoRepairWindow::OnShowProgressBar()
{
    FileProgress->show();
    stopBtn->show();
    PercentLabl->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{PreviewBtn, MainString_labl_2, chnageLoc_Labl_2, ChnageLoc_Btn_2, saveBtn})
        w->hide();
    BackBtn->setEnabled(false);
}

void VideoRepairWindow::OnSetProgressBarRange(unsigned long range)
{
    FileProgress->reset();
    FileProgress->setMaximum(int(qMin<unsigned long>(range, unsigned(INT_MAX))));
    if (bRepairRunning)
        Select_All->setEnabled(false);
}

void VideoRepairWindow::OnsetProgressvalue(unsigned long value)
{
    FileProgress->setValue(int(qMin<unsigned long>(value, unsigned(INT_MAX))));
}

void VideoRepairWindow::OnShowOverAllProgressBar()
{
    OverAllProgessLabl->show();
    overAllProgess_2->show();
    PercentLabl->show();
}

void VideoRepairWindow::SettleJobCopies()
{
    // Each copy the job reported moves into a folder of its row.
    for (int i = 0; i < m_jobRows.size() && i < m_jobCopies.size(); ++i) {
        const QString written = m_jobCopies[i];
        if (written.isEmpty())
            continue;
        const int row = m_jobRows[i];
        const QString folder =
            RowCopyRoot() + QStringLiteral("/%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_nRowFolderSerial);
        QDir().mkpath(folder);
        const QString target = folder + QLatin1Char('/') + QFileInfo(written).fileName();
        QString& copy = m_lstRowRecords[row].strCopyPath;
        if (!copy.isEmpty() && copy != written) {
            QFile::remove(copy);
            QDir().rmdir(QFileInfo(copy).absolutePath());
        }
        copy.clear();
        if (QFileInfo::exists(written) && (QFile::rename(written, target) || QFile::copy(written, target))) {
            QFile::remove(written);
            copy = target;
        } else {
            QDir().rmdir(folder);
        }
        listRepairedFiles.removeAll(written);
        m_pRepairList->topLevelItem(row)->setText(kCopy, copy);
    }
}

void VideoRepairWindow::OnRepairFinish()
{
    m_repairThread.wait();
    SettleJobCopies();
    if (!m_pendingJobs.isEmpty() && !bStopProcess) {
        StartNextJob();
        return;
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{FileProgress, overAllProgess_2, stopBtn, OverAllProgessLabl, FileNameLabl})
        w->hide();
    BackBtn->show();
    BackBtn->setEnabled(true);
    g_bRepairDone = true;
    LangBtn_2->setEnabled(false);
    PreviewBtn->hide();
    Select_All->setChecked(true);
    Select_All->setEnabled(true);
    UpdateBtn_1->setEnabled(true);
    UpdateBtn_2->setEnabled(true);
    saveBtn->show();
    PercentLabl->hide();
    if (m_player.state() != QProcess::NotRunning)
        m_player.close();
    m_pRepairList->setEnabled(true);

    // Each row against its copy on disk.
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        QWidget* button = m_lstRowRecords[i].pActionButton;
        const QString outcome = item->text(kOutcome);
        if (outcome == QLatin1String("0")) {
            ShowNotRepaired(i, "blue", true);
            g_bHelpTopicAdvanced = g_bHelpTopicAdvanced || AwaitsAdvancedRepair(i);
        } else if (outcome == QLatin1String("1")) {
            StyleActionButton(i, true);
            if (NonEmptyFile(m_lstRowRecords[i].strCopyPath)) {
                button->show();
                button->setEnabled(true);
                SetRowStatus(i, tr("Completed"), "black", Qt::AlignVCenter);
            } else {
                button->hide();
                button->setEnabled(false);
                SetRowStatus(i, tr("Failed"), "black", Qt::AlignVCenter);
                item->setData(kStatus, Qt::UserRole, true);
                item->setCheckState(kName, Qt::Unchecked);
                item->setFlags(item->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
                m_lstRowRecords[i].strReason = QStringLiteral("the repaired copy is missing or empty");
                ShowRowReason(i);
            }
        } else if (item->text(kQueue) != QLatin1String("-1")) {
            // Never reported (a job that could not start): not repaired.
            item->setText(kState, QStringLiteral("1"));
            item->setText(kQueue, QStringLiteral("5"));
            m_lstRowRecords[i].strReason = QStringLiteral("the repair of this video did not start");
            ShowNotRepaired(i, "blue", true);
        }
    }
    UpdateRepairSelectState();
    // A repair with a sample that repaired nothing of what it was given says
    // so, with the engine's reason, never that it completed.
    int failed = 0;
    QString reason;
    for (int row : m_runRows)
        if (!IsRowRepaired(row) || !NonEmptyFile(m_lstRowRecords[row].strCopyPath)) {
            ++failed;
            reason = m_lstRowRecords[row].strReason;
        }
    QLabel* finished = m_pRepairFinishDlg->repairedLabl;
    m_runEnd = m_bAdvancedRun && failed > 0 ? RunEnd::SampleFailed : RunEnd::Completed;
    ShowRunHeading();
    if (m_runEnd == RunEnd::SampleFailed) {
        if (m_runRows.size() == 1)
            finished->setText(FittedText(finished, tr("The repair failed: %1"),
                                         reason.isEmpty() ? QStringLiteral("no reason was given") : reason));
        else
            finished->setText(tr("The repair failed for %1 of %2 videos.\nCheck 'Status' column to see why.")
                                  .arg(failed)
                                  .arg(m_runRows.size()));
        m_pRepairFinishDlg->label_2->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Info.png);"));
    } else {
        finished->setText(tr("Repair process completed.\nCheck 'Status' column to view the repair outcome."));
        m_pRepairFinishDlg->label_2->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Mark.png);"));
    }
    finished->setAccessibleName(finished->text());
    repair::CenterWidgetInRect(m_pRepairFinishDlg, geometry());
    runDialog(m_pRepairFinishDlg);
    m_pStopDlg->hide();
    UpdateRepairSelectState();
    BackBtn->setEnabled(true);
}

void VideoRepairWindow::DeleteRecordedCopies(const QList<int>& rows, const QStringList& extra)
{
    QStringList files = extra;
    for (int row : rows) {
        if (row < 0 || row >= m_lstRowRecords.size())
            continue;
        QString& copy = m_lstRowRecords[row].strCopyPath;
        if (!copy.isEmpty())
            files << copy;
        copy.clear();
        if (QTreeWidgetItem* item = m_pRepairList->topLevelItem(row))
            item->setText(kCopy, QString());
    }
    for (const QString& f : files) {
        if (g_lstKeptCopies.contains(f))
            continue;
        QFile::remove(f);
        QDir().rmdir(QFileInfo(f).absolutePath());
        listRepairedFiles.removeAll(f);
    }
}

QStringList VideoRepairWindow::RecordedCopies() const
{
    QStringList out;
    for (const RepairRowRecord& r : m_lstRowRecords)
        if (!r.strCopyPath.isEmpty())
            out << r.strCopyPath;
    return out;
}

void VideoRepairWindow::OnProcessAborted()
{
    m_repairThread.wait();
    m_pendingJobs.clear();
    m_pRepairList->setEnabled(true);
    FileProgress->hide();
    stopBtn->hide();
    LangBtn_2->setEnabled(false);
    referenceLinkBtn->hide();
    Select_All->show();
    Select_All->setChecked(true);
    Select_All->setEnabled(true);
    PreviewBtn->hide();
    PreviewBtn->setEnabled(false);
    UpdateBtn_1->setEnabled(true);
    UpdateBtn_2->setEnabled(true);
    g_bApplyToSameFormat = false;
    saveBtn->show();
    for (QWidget* w : std::initializer_list<QWidget*>{overAllProgess_2, FileNameLabl, OverAllProgessLabl, PercentLabl})
        w->hide();
    BackBtn->setEnabled(true);
    g_strReferencePath.clear();
    m_pReferenceFileDlg->Reset();

    // The rows repaired before the stop keep their copies (moved to their
    // rows as at the finish); whatever else the engine wrote since the job
    // began is discarded.
    SettleJobCopies();
    DeleteRecordedCopies(QList<int>(), listRepairedFiles.mid(m_nListedAtJobStart));
    listRepairedFiles = listRepairedFiles.mid(0, m_nListedAtJobStart);

    bool completed = false;
    bool allAborted = true;
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        QWidget* button = m_lstRowRecords[i].pActionButton;
        const bool inRun = m_runRows.contains(i);
        // A video whose advanced repair was stopped awaits it as before.
        if (m_bAdvancedRun && inRun && item->text(kOutcome).isEmpty())
            item->setText(kOutcome, QStringLiteral("0"));
        const QString state = item->text(kState);
        if (inRun && (state == QLatin1String("0") || state == QLatin1String("1")) && item->text(kOutcome).isEmpty()) {
            SetRowStatus(i, tr("Aborted"), "red", Qt::AlignVCenter);
            item->setText(kQueue, QStringLiteral("-1"));
            item->setCheckState(kName, Qt::Unchecked);
            button->hide();
            continue;
        }
        allAborted = false;
        if (item->text(kOutcome) == QLatin1String("0")) {
            ShowNotRepaired(i, "blue", true);
        } else if (item->text(kOutcome) == QLatin1String("1")) {
            StyleActionButton(i, true);
            button->show();
            button->setEnabled(true);
            SetRowStatus(i, tr("Completed"), "black", Qt::AlignVCenter);
            completed = true;
        }
    }
    bReferenceMode = false;
    m_runEnd = RunEnd::Stopped;
    ShowRunHeading();
    UpdateRepairSelectState();
    saveBtn->setEnabled(completed && !allAborted && saveBtn->isEnabled());
}

void VideoRepairWindow::OnStop()
{
    repair::CenterWidgetInRect(m_pStopDlg, geometry());
    if (bMuxInProgress) {
        m_pStopDlg->label_2->setText(tr("This process will stop after processing the current file."));
        m_pStopDlg->label_6->setText(tr("Do you want to stop the process?"));
    } else {
        m_pStopDlg->label_2->setText(tr("Do you want to stop the current process?"));
        m_pStopDlg->label_6->setText(
            tr("You can't resume the process from this point. All the changes will be discarded. "));
    }
    if (ask(m_pStopDlg) != Answer::Yes)
        return; // No and Escape: the run goes on
    if (!bRepairRunning && !m_repairThread.isRunning())
        return; // the run ended meanwhile
    bStopProcess = true;
    bReferenceMode = false;
}

void VideoRepairWindow::UpdateRepairSelectState()
{
    const int n = m_pRepairList->topLevelItemCount();
    int checked = 0;
    for (int i = 0; i < n; ++i)
        if (m_pRepairList->topLevelItem(i)->checkState(kName) == Qt::Checked)
            ++checked;
    saveBtn->setEnabled(checked > 0);
    Select_All->setTristate(true);
    Select_All->setCheckState(checked == 0 ? Qt::Unchecked : checked == n ? Qt::Checked : Qt::PartiallyChecked);
}

void VideoRepairWindow::OnRepairItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    const int row = m_pRepairList->indexOfTopLevelItem(item);
    if (item->text(kOutcome) == QLatin1String("0") && item->checkState(kName) == Qt::Checked) {
        item->setCheckState(kName, Qt::Unchecked);
        saveBtn->show();
        // A file without any video gains nothing from the advanced repair.
        const video_engine::RefusalKind kind =
            video_engine::RefusalKindOf(row >= 0 ? m_lstRowRecords[row].strReason : QString());
        if (kind == video_engine::RefusalKind::EmptyFile)
            ShowMessage(tr("The file is empty, so there is no video to repair."));
        else if (kind == video_engine::RefusalKind::NotAVideo)
            ShowMessage(tr("It is not a valid video file."));
        else
            ShowMessage(tr("This video is severely damaged. Run advance repair option to repair it before saving."));
    } else if (item->text(kOutcome) == QLatin1String("1") && item->checkState(kName) == Qt::Checked
               && !NonEmptyFile(row >= 0 ? m_lstRowRecords[row].strCopyPath : QString())) {
        item->setCheckState(kName, Qt::Unchecked);
        saveBtn->show();
        ShowMessage(tr("This video is severely corrupted and cannot be repaired."));
    } else if (item->text(kOutcome).isEmpty() && item->checkState(kName) == Qt::Checked) {
        item->setCheckState(kName, Qt::Unchecked); // nothing to save
    }
    UpdateRepairSelectState();
}

void VideoRepairWindow::OnSelectAllClicked(bool checked)
{
    Select_All->setTristate(false);
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        const bool can = item->text(kOutcome) == QLatin1String("1") && NonEmptyFile(m_lstRowRecords[i].strCopyPath);
        item->setCheckState(kName, checked && can ? Qt::Checked : Qt::Unchecked);
    }
    UpdateRepairSelectState();
}

// ---------------------------------------------------------------------------
// Preview and the advanced repair.

void VideoRepairWindow::StartPreviewPlayer(const QString& path)
{
    if (m_player.state() != QProcess::NotRunning)
        return; // one player at a time
    const QString program = PreviewPlayerProgram();
    if (program.isEmpty()) {
        ShowMessage(tr("No video player was found. Install mpv or ffplay to preview repaired videos."));
        return;
    }
    m_player.setProgram(program);
    m_player.setArguments(PreviewPlayerArguments(program, path));
    m_player.setProcessChannelMode(QProcess::ForwardedChannels);
    m_player.start(QIODevice::ReadOnly);
    if (!m_player.waitForStarted(10000))
        ShowMessage(tr("The video player could not be started: %1").arg(QDir::toNativeSeparators(program)));
}

void VideoRepairWindow::OnClickPreviewBtn(unsigned int id)
{
    g_bHelpTopicSaving = true;
    g_bHelpTopicAbout = g_bHelpTopicAdding = g_bHelpTopicRepairing = g_bHelpTopicAdvanced = false;
    QString advanced;
    for (int i = 0; i < m_lstRowRecords.size(); ++i) {
        if (m_lstRowRecords[i].nId != int(id))
            continue;
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        if (item->text(kOutcome) == QLatin1String("1")) {
            if (NonEmptyFile(m_lstRowRecords[i].strCopyPath))
                StartPreviewPlayer(m_lstRowRecords[i].strCopyPath);
        } else if (AwaitsAdvancedRepair(i)) {
            advanced = m_lstRowRecords[i].strSourcePath;
        }
        break;
    }
    if (!advanced.isEmpty())
        OpenAdvancedRepair(advanced);
}

void VideoRepairWindow::OnDoubleClicked(QTreeWidgetItem* item, int)
{
    // Only a repaired copy is ever handed to the player.
    const int row = m_pRepairList->indexOfTopLevelItem(item);
    if (row >= 0 && IsRowRepaired(row) && NonEmptyFile(m_lstRowRecords[row].strCopyPath))
        StartPreviewPlayer(m_lstRowRecords[row].strCopyPath);
}

void VideoRepairWindow::OpenAdvancedRepair(const QString& sourcePath)
{
    // The sample dialog opens unticked: an earlier "apply to all files of
    // same format" does not carry over to this video.
    g_bApplyToSameFormat = false;
    g_lstSameFormatFiles.clear();
    m_pReferenceFileDlg->Reset();
    delete m_pAdvancedRepairDlg;
    m_pAdvancedRepairDlg = new AdvancedRepairDlg(nullptr, sourcePath);
    m_pAdvancedRepairDlg->setAttribute(Qt::WA_DeleteOnClose, false);
    m_pAdvancedRepairDlg->next = [this](AdvancedRepairDlg* intro) {
        m_pReferenceFileDlg->Reset();
        m_pReferenceFileDlg->Retranslate();
        repair::CenterWidgetInRect(m_pReferenceFileDlg, intro->geometry());
        runDialog(m_pReferenceFileDlg);
    };
    repair::CenterWidgetInRect(m_pAdvancedRepairDlg, geometry());
    runDialog(m_pAdvancedRepairDlg);
}

void VideoRepairWindow::OnRefe_CheckBoxClicked()
{
    g_lstSameFormatFiles.clear();
    g_bApplyToSameFormat = m_pReferenceFileDlg->refe_CheckBox->isChecked();
    const QString ext = g_strReferencePath.isEmpty() ? QString() : QFileInfo(g_strReferencePath).suffix().toUpper();
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        if (AwaitsAdvancedRepair(i) && QFileInfo(item->text(kSource)).suffix().toUpper() == ext)
            g_lstSameFormatFiles << item->text(kSource);
    }
}

void VideoRepairWindow::OndisableAddReferenceBtn()
{
    m_pRepairList->setEnabled(false);
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i)
        if (m_pRepairList->topLevelItem(i)->data(kStatus, Qt::UserRole).toBool())
            m_lstRowRecords[i].pActionButton->setEnabled(false);
}

void VideoRepairWindow::OnRepairRefrenceFile()
{
    if (m_repairThread.isRunning())
        return;
    bReferenceMode = true;
    bStopProcess = false;
    g_bRepairDone = false;
    LangBtn_2->setEnabled(false);
    UpdateBtn_2->setEnabled(false);
    PercentLabl->setText(QStringLiteral("0%"));
    m_pReferenceFileDlg->hide();
    if (m_pAdvancedRepairDlg)
        m_pAdvancedRepairDlg->hide();

    QStringList jobs;
    if (g_bApplyToSameFormat)
        jobs = g_lstSameFormatFiles;
    else if (!g_strAdvanceRepairFile.isEmpty())
        jobs << g_strAdvanceRepairFile;
    // The rows of the job, by source path (one row per path: a path is listed once).
    QList<int> rows;
    for (const QString& path : jobs)
        for (int i = 0; i < m_lstRowRecords.size(); ++i)
            if (m_lstRowRecords[i].strSourcePath == path && AwaitsAdvancedRepair(i) && !rows.contains(i))
                rows << i;
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        item->setData(kState, Qt::UserRole, false);
        if (item->text(kOutcome) == QLatin1String("1")) {
            SetRowStatus(i, tr("Completed"), "gray", Qt::AlignVCenter);
        } else if (item->text(kOutcome) == QLatin1String("0")) {
            SetRowStatus(i, NotRepairedStatus(i), "gray", Qt::AlignVCenter);
            item->setCheckState(kName, Qt::Unchecked);
            stringLabl->setText(tr("Advance Repair Running"));
            stringLabl_2->setText(tr("Please wait while the 'Advance Repair' process is running."));
        }
    }
    for (int row : rows) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
        item->setCheckState(kName, Qt::Checked);
        item->setText(kQueue, QStringLiteral("4"));
        item->setText(kStatus, tr("Queued"));
    }
    m_bAdvancedRun = true;
    m_runRows = rows;
    m_nRunDone = 0;
    m_nRunTotal = rows.size();
    m_pendingJobs.clear();
    for (int row : rows) {
        const QString name = QFileInfo(RowSourcePath(row)).fileName();
        bool placed = false;
        for (QList<int>& job : m_pendingJobs) {
            bool clash = false;
            for (int other : job)
                clash = clash || QFileInfo(RowSourcePath(other)).fileName() == name;
            if (!clash) {
                job << row;
                placed = true;
                break;
            }
        }
        if (!placed)
            m_pendingJobs << QList<int>{row};
    }
    if (rows.isEmpty()) {
        OnRepairFinish();
        return;
    }
    m_pRepairList->setEnabled(false);
    saveBtn->hide();
    BackBtn->setEnabled(false);
    StartNextJob();
}

// ---------------------------------------------------------------------------
// Saving.

void VideoRepairWindow::OnClickedSaveButton()
{
    g_bHelpTopicSaving = true;
    g_bHelpTopicAbout = g_bHelpTopicAdding = g_bHelpTopicRepairing = g_bHelpTopicAdvanced = false;
    g_bSaveDialogOpened = true;
    m_pSaveDlg->Reset();
    repair::CenterWidgetInRect(m_pSaveDlg, geometry());
    runDialog(m_pSaveDlg);
}

void VideoRepairWindow::OnSavedMsg()
{
    // Beside each source, in "<source folder>/Repaired/", under a free name.
    g_bKeepRepairedFolders = true;
    m_pSaveDlg->close();
    QList<CopyThread::Item> items;
    QStringList targets;
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        if (item->checkState(kName) != Qt::Checked || !IsRowRepaired(i)
            || !NonEmptyFile(m_lstRowRecords[i].strCopyPath))
            continue;
        const QString folder = QFileInfo(m_lstRowRecords[i].strSourcePath).absolutePath() + QStringLiteral("/Repaired");
        const QString target = folder + QLatin1Char('/')
                               + FreeCopyName(folder, QFileInfo(m_lstRowRecords[i].strCopyPath).fileName(), targets);
        targets << target;
        items.append({m_lstRowRecords[i].strCopyPath, target});
    }
    m_bSavingToSource = true;
    m_saveItems = items;
    for (const CopyThread::Item& it : items)
        g_lstKeptCopies << it.target;
    OnCustomLocation(QString());
}

void VideoRepairWindow::OnCustomLocation(QString folder)
{
    if (m_savingThread.isRunning())
        return;
    m_pSaveDlg->close();
    const QString status = tr("Wait while repaired files are being saved.");
    if (!folder.isEmpty()) {
        m_bSavingToSource = false;
        m_saveItems.clear();
        QStringList targets;
        for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
            if (item->checkState(kName) != Qt::Checked || !IsRowRepaired(i))
                continue;
            const QString copy = m_lstRowRecords[i].strCopyPath;
            const QString target =
                folder + QLatin1Char('/')
                + FreeCopyName(folder, QFileInfo(copy.isEmpty() ? item->text(kName) : copy).fileName(), targets);
            targets << target;
            m_saveItems.append({copy, target});
        }
    }
    m_pRepairList->setEnabled(false);
    BackBtn->setEnabled(false);
    FileProgress->reset();
    FileProgress->setMaximum(qMax(1, m_saveItems.size()));
    FileProgress->show();
    FileNameLabl->setText(status);
    FileNameLabl->show();
    Select_All->setEnabled(false);
    saveBtn->setEnabled(false);
    m_bSaving = true;
    m_savingThread.Start(m_saveItems);
}

void VideoRepairWindow::OnProgressValue(unsigned int index)
{
    FileProgress->setValue(int(index));
    saveBtn->setEnabled(false);
}

void VideoRepairWindow::OnProgressFinish()
{
    m_savingThread.wait();
    m_bSaving = false;
    const QStringList failures = m_savingThread.Failures();
    if (m_bSavingToSource)
        for (const CopyThread::Item& it : m_saveItems)
            if (!QFileInfo::exists(it.target))
                g_lstKeptCopies.removeAll(it.target);
    BackBtn->setEnabled(true);
    Select_All->setEnabled(true);
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i)
        m_pRepairList->topLevelItem(i)->setCheckState(kName, Qt::Unchecked);
    Select_All->setCheckState(Qt::Unchecked);
    FileNameLabl->hide();
    FileProgress->hide();
    saveBtn->setEnabled(false);
    if (m_saveItems.isEmpty())
        ShowMessage(tr("No repaired file was selected, so nothing was saved."));
    else if (failures.isEmpty())
        ShowMessage(tr("Repaired files saved successfully."));
    else
        ShowMessage(tr("These repaired files could not be saved: %1").arg(failures.join(QStringLiteral(", "))));
    m_pRepairList->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Window frame, Back and exit.

void VideoRepairWindow::CloseProcess()
{
    close();
}

void VideoRepairWindow::MinimiseWin()
{
    showMinimized();
}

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
    const auto refuse = [&](const QString& text) {
        repairFinishDialog box(nullptr);
        box.repairedLabl->setText(text);
        box.label_2->setStyleSheet(PictureSheet("border-image:url(:/images/96-DPI/Info.png);"));
        repair::CenterWidgetInRect(&box, geometry());
        runDialog(&box);
        event->ignore();
    };
    if (bRepairRunning || m_repairThread.isRunning()) {
        refuse(tr("Application Running! \nPlease halt the current process to Exit."));
        return;
    }
    if (m_bSaving || m_savingThread.isRunning()) {
        refuse(tr("Please wait while the repaired files are being saved."));
        return;
    }
    bool awaiting = false;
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
    ExitCleanUp();
    event->accept();
}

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
    const bool reset = awaiting ? answer == Answer::No : answer == Answer::Yes;
    if (!reset)
        return;
    g_bHelpTopicSaving = g_bHelpTopicAdvanced = g_bHelpTopicAbout = false;
    g_bHelpTopicAdding = true;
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
    ExitCleanUp();
    m_pRepairList->clear();
    m_lstRowRecords.clear();
    m_lstRepairPaths.clear();
    m_runRows.clear();
    PercentLabl->setText(QStringLiteral("0%"));
    bReferenceMode = false;
}

void VideoRepairWindow::keyPressEvent(QKeyEvent*) {}

void VideoRepairWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && repair::IsInTitleBar(event->pos(), 602, g_fScaleFactor)) {
        if (repair::StartTitleStripDrag(this, event, 602))
            return;
        m_bDragging = true;
        m_pressOffset = event->globalPos() - frameGeometry().topLeft();
    } else if (event->button() == Qt::LeftButton) {
        m_bDragging = false;
    }
}

void VideoRepairWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging && (event->buttons() & Qt::LeftButton))
        move(event->globalPos() - m_pressOffset);
}

void VideoRepairWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}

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
    delete m_pFadeTimer;
    m_pFadeTimer = new QTimer(this);
    connect(m_pFadeTimer, &QTimer::timeout, this, &VideoRepairWindow::OnTimerSlot);
    m_pFadeTimer->start(30);
}

void VideoRepairWindow::OnTimerSlot()
{
    setWindowOpacity(double(m_fFadeOpacity));
    m_fFadeOpacity = float(double(m_fFadeOpacity) + 0.1);
    if (m_fFadeOpacity >= 1.0f) {
        setWindowOpacity(1.0);
        if (m_pFadeTimer) {
            m_pFadeTimer->stop();
            m_pFadeTimer->deleteLater();
        }
        m_pFadeTimer = nullptr;
        m_fFadeOpacity = 1.0f;
    }
}

} // namespace corvidane
