#include "recovery/ui/raid/RAIDProcessDialog.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/LabDialogFrame.h"
#include "recovery/ui/dialogs/LabServiceDlgs.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/raid/RaidDialogTables.h"
#include "recovery/ui/raid/RaidLook.h"
#include "recovery/ui/raid/RaidUiState.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>

using raidlook::Px;
using raidlook::Roboto;

namespace {
bool LabOfferHidden()
{
    return ReadProductSwitch(QStringLiteral("HideLabServicesForRAID"));
}

// An answer of the program's question box: true for Yes.
bool AskYesNo(QWidget* parent, const QString& title, const QString& html)
{
    ExtendedMessageDlg box(PageTheme::CurrentPageId(), kMessageIconQuestion, parent);
    box.SetTitle(title);
    box.setWindowTitle(title);
    box.textEdit->setHtml(html);
    box.YesButton->show();
    box.NoButton->show();
    box.CancelButton->hide();
    box.ProceedButton->hide();
    if (parent)
        CenterWidgetInRect(&box, parent->frameGeometry());
    return box.exec() == QDialog::Accepted && box.YesButton->isChecked();
}
} // namespace

RAIDProcessDialog::RAIDProcessDialog(int pageId, int mode, QWidget* parent)
    : FramelessDialog(pageId, DragArea::DialogTitleBar, &RaidTables::kProcessTable, parent), m_mode(mode)
{
    setObjectName(QStringLiteral("RAIDProcessDlg"));
    setWindowModality(Qt::ApplicationModal);
    SetFormPalette(this, QColor(250, 250, 250, 254));
    BuildForm();
    pCloseButton = raidlook::MakeTitleBar(m_pTitleLabel, &m_pTitleText, tr("Select Constructed RAID"));
    m_strTitle = tr("Select Constructed RAID");
    setAccessibleName(m_strTitle);
    RetranslateUi();
    ApplyLanguageGeometry();
    InitResultTree();
    ApplyTheme();
    connect(StopButton, &QPushButton::clicked, this, &RAIDProcessDialog::OnStopRaid);
    connect(CreateRAIDButton, &QPushButton::clicked, this, &RAIDProcessDialog::OnCreateRaidDisk);
    connect(ShowVolumeListButton, &QPushButton::clicked, this, &RAIDProcessDialog::OnShowVolumeList);
    connect(LabButton, &QPushButton::clicked, this, &RAIDProcessDialog::OnLabServices);
    connect(pCloseButton, &QPushButton::clicked, this, &RAIDProcessDialog::OnClose);
    // Escape asks to stop a search that runs (Stop shows then), else closes;
    // Return in the list goes on with the RAID chosen there, or closes when
    // no RAID was found.
    SetKeyButtons({StopButton, pCloseButton},
                  {pCloseButton, StopButton, ShowVolumeListButton, CreateRAIDButton, LabButton},
                  {ShowVolumeListButton, CreateRAIDButton, pCloseButton});
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, &RAIDProcessDialog::PollProgress);
    FinishFrame();
    setWindowTitle(gApp.nProductCode == 32 ? tr("Veltran Zudev Ororudod") : tr("Veltran Data Recovery"));
    for (QWidget* w : {static_cast<QWidget*>(SelectDescLabel), static_cast<QWidget*>(ShowVolumeListButton),
                       static_cast<QWidget*>(CreateRAIDButton), static_cast<QWidget*>(LabButton),
                       static_cast<QWidget*>(LabServiceLabel)})
        w->hide();
}

RAIDProcessDialog::~RAIDProcessDialog()
{
    JoinThreads();
}

void RAIDProcessDialog::JoinThreads()
{
    m_stop.store(true);
    if (m_job)
        m_job->Stop();
    if (m_waiter.joinable())
        m_waiter.join();
    if (m_worker.joinable())
        m_worker.join();
}

void RAIDProcessDialog::BuildForm()
{
    auto label = [](QWidget* parent, const char* name, bool wrap) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        l->setFont(Roboto(10));
        l->setWordWrap(wrap);
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    auto button = [](QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setFont(Roboto(10));
        return b;
    };
    m_pTitleLabel->setFont(Roboto(10));
    CentralFrame = new QFrame(m_pBackgroundFrame);
    CentralFrame->setObjectName(QStringLiteral("CentralFrame"));
    groupBox = new QGroupBox(CentralFrame);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFont(Roboto(10));
    RAIDTreeWidget = new QTreeWidget(groupBox);
    RAIDTreeWidget->setObjectName(QStringLiteral("RAIDTreeWidget"));
    QFont treeFont = Roboto(10);
    treeFont.setKerning(true);
    RAIDTreeWidget->setFont(treeFont);
    ScanningGroupBox = new QGroupBox(CentralFrame);
    ScanningGroupBox->setObjectName(QStringLiteral("ScanningGroupBox"));
    ScanningGroupBox->setFont(Roboto(10));
    SearchingLabel = label(ScanningGroupBox, "SearchingLabel", false);
    progressBar = new QProgressBar(ScanningGroupBox);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setTextVisible(false);
    StopButton = button(ScanningGroupBox, "StopButton");
    SelectDescLabel = label(ScanningGroupBox, "SelectDescLabel", true);
    ShowVolumeListButton = button(ScanningGroupBox, "ShowVolumeListButton");
    CreateRAIDButton = button(ScanningGroupBox, "CreateRAIDButton");
    LabServiceLabel = label(ScanningGroupBox, "LabServiceLabel", true);
    LabButton = button(ScanningGroupBox, "LabButton");
}

void RAIDProcessDialog::RetranslateUi()
{
    ScanningGroupBox->setTitle(tr("Scanning RAID Drives"));
    ShowVolumeListButton->setText(tr("Show Volume List"));
    CreateRAIDButton->setText(tr("Create Virtual RAID Drive"));
    StopButton->setText(tr("Stop"));
    SearchingLabel->setText(tr("Searching RAID Partitions..."));
    LabButton->setText(tr("Lab Services"));
    groupBox->setTitle(tr("Select Constructed RAID"));
    SetTitle(tr("Select Constructed RAID"));
    if (RAIDTreeWidget->columnCount() == 6)
        RAIDTreeWidget->setHeaderLabels(
            {QStringLiteral("\t\t") + tr("Details"), QStringLiteral("ID"), QStringLiteral("   ") + tr("Score"),
             QStringLiteral("   ") + tr("Start Sector"), QStringLiteral("  ") + tr("Parity Order"),
             QStringLiteral("  ") + tr("Block Size")});
    RAIDTreeWidget->headerItem()->setData(1, Qt::AccessibleTextRole, tr("Result number"));
    RAIDTreeWidget->setAccessibleName(tr("Select Constructed RAID"));
    if (pCloseButton)
        pCloseButton->setAccessibleName(tr("Close"));
}

void RAIDProcessDialog::InitResultTree()
{
    RAIDTreeWidget->setFocusPolicy(Qt::StrongFocus);
    RAIDTreeWidget->setAutoFillBackground(true);
    RAIDTreeWidget->setFrameShape(QFrame::NoFrame);
    RAIDTreeWidget->setColumnCount(6);
    RAIDTreeWidget->setRootIsDecorated(false);
    RAIDTreeWidget->setColumnWidth(0, Px(200));
    RAIDTreeWidget->setColumnWidth(2, Px(50));
    RAIDTreeWidget->setColumnWidth(4, Px(150));
    RAIDTreeWidget->setColumnWidth(5, Px(50));
    RAIDTreeWidget->setColumnHidden(1, true);
    RAIDTreeWidget->setAlternatingRowColors(gApp.nThemeCode != 3);
    RAIDTreeWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    RAIDTreeWidget->setIconSize(QSize(Px(46), Px(46)));
    RetranslateUi();
    for (int c = 0; c < 6; ++c) {
        RAIDTreeWidget->headerItem()->setFont(c, Roboto(10));
        if (c != 1)
            RAIDTreeWidget->headerItem()->setTextAlignment(c, Qt::AlignCenter);
    }
}

void RAIDProcessDialog::ApplyTheme()
{
    ShowVolumeListButton->setStyleSheet(raidlook::ActiveButtonSheet());
    for (QPushButton* b : {CreateRAIDButton, LabButton, StopButton})
        b->setStyleSheet(raidlook::BackPageButtonSheet());
    progressBar->setStyleSheet(
        QStringLiteral("QProgressBar:horizontal{border: 1px solid gray; border-radius: 2px; background-color:#676767;"
                       "padding: 0px;}QProgressBar::chunk:horizontal{background-color: rgb(61,158,255);"
                       "margin-right: 0px;width: 1px}"));
    raidlook::ApplyListPalette(RAIDTreeWidget);
    RAIDTreeWidget->setAlternatingRowColors(gApp.nThemeCode != 3);
    const int grey = gApp.nThemeCode == 1 ? 80 : gApp.nThemeCode >= 2 ? 255 : 0;
    for (QWidget* w : {static_cast<QWidget*>(SearchingLabel), static_cast<QWidget*>(SelectDescLabel),
                       static_cast<QWidget*>(LabServiceLabel), static_cast<QWidget*>(groupBox),
                       static_cast<QWidget*>(ScanningGroupBox)}) {
        raidlook::SetTextColour(w, QColor(grey, grey, grey));
        w->setAttribute(Qt::WA_TranslucentBackground);
    }
    for (QWidget* w : {static_cast<QWidget*>(CentralFrame), static_cast<QWidget*>(groupBox),
                       static_cast<QWidget*>(ScanningGroupBox)})
        w->setStyleSheet(QStringLiteral("border: 0px;"));
    m_pBackgroundFrame->setStyleSheet(DialogTheme::BackgroundSheet(m_nPageId));
    m_pTitleLabel->setStyleSheet(DialogTheme::BackgroundSheet(m_nPageId));
}

void RAIDProcessDialog::ShowRunningState()
{
    SearchingLabel->setText(tr("Searching RAID Partitions..."));
    for (QWidget* w :
         {static_cast<QWidget*>(progressBar), static_cast<QWidget*>(StopButton), static_cast<QWidget*>(SearchingLabel)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(SelectDescLabel), static_cast<QWidget*>(ShowVolumeListButton),
                       static_cast<QWidget*>(CreateRAIDButton), static_cast<QWidget*>(LabButton),
                       static_cast<QWidget*>(LabServiceLabel)})
        w->hide();
    if (m_mode == kSearch)
        ScanningGroupBox->setTitle(tr("Scanning for RAID Partitions"));
    pCloseButton->setEnabled(false);
}

void RAIDProcessDialog::StartProcess()
{
    if (m_running)
        return;
    RaidUi().resultsAvailable = false;
    m_noRaidFound = false;
    switch (m_mode) {
    case kDetect: StartDetection(); break;
    case kLastResults: ShowLastResults(); break;
    default: StartSearch(); break;
    }
}

void RAIDProcessDialog::RunOnWorker(std::function<RaidDetection()> work, std::function<void(const RaidDetection&)> done)
{
    if (m_worker.joinable())
        m_worker.join();
    m_running = true;
    m_worker = std::thread([this, work = std::move(work), done = std::move(done)] {
        RaidDetection d = work();
        QMetaObject::invokeMethod(
            this,
            [this, d, done] {
                if (m_worker.joinable())
                    m_worker.join();
                m_running = false;
                done(d);
            },
            Qt::QueuedConnection);
    });
}

void RAIDProcessDialog::StartDetection()
{
    RaidUi().results.clear();
    ShowRunningState();
    progressBar->setRange(0, 1);
    progressBar->setValue(0);
    m_stop.store(false);
    const RaidSearchChoices c = RaidUi().choices;
    const RaidCandidate k = RaidUi().given;
    RunOnWorker([this, c, k] { return DetectRaidAutomatically(c, k, &m_stop); },
                [this](const RaidDetection& d) {
                    progressBar->setValue(1);
                    PresentDetection(d, true);
                    FinishRun();
                });
}

void RAIDProcessDialog::StartSearch()
{
    RaidUi().results.clear();
    ShowRunningState();
    const RaidSearchChoices c = RaidUi().choices;
    m_total = std::min<uint64_t>(RaidCandidateCount(c), c.candidateCap ? c.candidateCap : kRaidCandidateCap);
    progressBar->setRange(0, int(std::min<uint64_t>(m_total, uint64_t(INT32_MAX))));
    progressBar->setValue(m_total ? 1 : 0);
    m_tried.store(0);
    m_job = std::make_unique<RaidSearchJob>(c);
    m_running = true;
    m_job->Start([this](uint64_t tried, uint64_t) { m_tried.store(tried, std::memory_order_relaxed); });
    m_waiter = std::thread([this] {
        m_job->Wait();
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_waiter.joinable())
                    m_waiter.join();
                m_poll.stop();
                m_running = false;
                PollProgress();
                PresentSearchOutcome(m_job->Outcome(), true);
                FinishRun();
            },
            Qt::QueuedConnection);
    });
    m_poll.start();
}

void RAIDProcessDialog::PollProgress()
{
    const uint64_t tried = m_tried.load(std::memory_order_relaxed);
    progressBar->setValue(int(std::min<uint64_t>(std::max<uint64_t>(tried, 1), uint64_t(progressBar->maximum()))));
}

void RAIDProcessDialog::FinishRun()
{
    pCloseButton->setEnabled(true);
    emit RunFinished();
}

void RAIDProcessDialog::DecorateRow(QTreeWidgetItem* row, bool scored)
{
    const QString folder = raidlook::ThemeFolder();
    if (!folder.isEmpty())
        row->setIcon(0, QIcon(QStringLiteral(":/images/RAID/%1/img_CreatedRAID.png").arg(folder)));
    for (int c = scored ? 2 : 3; c <= 5; ++c) {
        row->setTextAlignment(c, Qt::AlignCenter);
        row->setFont(c, Roboto(10));
    }
    row->setFont(0, Roboto(10));
    row->setSizeHint(0, QSize(Px(56), Px(56)));
    row->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
}

void RAIDProcessDialog::ShowResults()
{
    const RaidUiState& state = RaidUi();
    const int level = state.choices.level;
    RAIDTreeWidget->clear();
    for (size_t i = 0; i < state.results.size(); ++i) {
        const RaidSearchResult& r = state.results[i];
        auto* row = new QTreeWidgetItem(RAIDTreeWidget);
        row->setText(0, QString::number(r.partitionCount) + QLatin1Char(' ') + tr("Partitions found")
                            + QLatin1Char('\n') + tr("HDD Order") + QStringLiteral(": ")
                            + RaidMemberOrderText(level, r.order));
        row->setText(1, QString::number(i));
        row->setText(2, QString::number(r.score) + QLatin1Char('%'));
        row->setForeground(2, r.score == 100 ? QColor(0, 100, 0) : QColor(0, 0, 0));
        row->setText(3, QString::number(r.startSector));
        row->setText(4, RaidParityColumnText(level, r.parityOrder));
        row->setText(5, QString::number(r.blockKb));
        DecorateRow(row, true);
    }
    m_rowId = uint32_t(state.results.size());
    RAIDTreeWidget->setColumnHidden(2, false);
    SelectDescLabel->setText(tr("Select probable RAID reconstruction from above list and click 'Show Volume List' "
                                "button. You can select only one list at a time."));
    RaidUi().resultsAvailable = !state.results.empty();
    SelectDescLabel->show();
    LabServiceLabel->hide();
    LabButton->hide();
    CreateRAIDButton->hide();
    ShowVolumeListButton->show();
    ScanningGroupBox->setTitle(tr("Important Information"));
}

void RAIDProcessDialog::AddDetectedRow()
{
    const RaidUiState& state = RaidUi();
    auto* row = new QTreeWidgetItem(RAIDTreeWidget);
    row->setText(0, QString::number(state.partitions.size()) + QLatin1Char(' ') + tr("Partitions found")
                        + QLatin1Char('\n') + tr("HDD Order") + QStringLiteral(": ") + state.orderText);
    row->setText(1, QString::number(m_rowId++));
    const uint64_t start = state.choices.members.empty() ? 0 : state.choices.members.front().startSector;
    row->setText(3, QString::number(start));
    row->setText(4, state.choices.level == 0 ? QStringLiteral(": ") + tr("No Parity") : state.parityText);
    row->setText(5, QString::number(state.given.blockKb) + QLatin1Char(' ') + tr("KB"));
    DecorateRow(row, false);
    RAIDTreeWidget->setColumnHidden(2, true);
    RaidUi().resultsAvailable = true;
}

void RAIDProcessDialog::ShowNoResult(bool withMessage)
{
    const QString none = tr("No RAID Partitions found based on given parameters.");
    SelectDescLabel->show();
    // The run has ended: the strip's title says so with or without the offer.
    ScanningGroupBox->setTitle(tr("Important Information"));
    if (!LabOfferHidden()) {
        ShowVolumeListButton->hide();
        LabButton->show();
        LabServiceLabel->show();
        LabServiceLabel->setText(tr("It is recommended to avail 'Lab Services' for data recovery from your RAID."));
    }
    SelectDescLabel->setText(none);
    m_noRaidFound = true;
    if (withMessage)
        ShowSmallMessage(kMessageIconInformation, tr("Build RAID"),
                         none + QLatin1Char('\n') + tr("Try again by providing different set of parameters."), 1,
                         RaidMainRect(), this);
}

void RAIDProcessDialog::PresentSearchOutcome(const RaidSearchOutcome& outcome, bool withMessages)
{
    for (QWidget* w :
         {static_cast<QWidget*>(SearchingLabel), static_cast<QWidget*>(progressBar), static_cast<QWidget*>(StopButton)})
        w->hide();
    RaidUi().results = outcome.results;
    // The cap ends a search early: the user is told how many candidates
    // were left untried before the results are shown.
    if (outcome.capped && withMessages)
        ShowSmallMessage(kMessageIconInformation, tr("Build RAID"), outcome.message, 1, RaidMainRect(), this);
    if (outcome.results.empty()) {
        ShowNoResult(withMessages);
        if (outcome.capped || outcome.stopped)
            SelectDescLabel->setText(SelectDescLabel->text() + QLatin1Char(' ') + outcome.message);
        return;
    }
    m_noRaidFound = false;
    ShowResults();
    // Results that the checks cannot tell apart: the user is told before
    // choosing one.
    if (outcome.tiedFirst > 1)
        SelectDescLabel->setText(SelectDescLabel->text() + QLatin1Char('\n') + outcome.message);
}

void RAIDProcessDialog::PresentDetection(const RaidDetection& detection, bool withMessages)
{
    RaidUi().resultsAvailable = false;
    for (QWidget* w :
         {static_cast<QWidget*>(SearchingLabel), static_cast<QWidget*>(progressBar), static_cast<QWidget*>(StopButton)})
        w->hide();
    SelectDescLabel->show();
    RaidUi().partitions = detection.partitions;
    if (!detection.raidFound) {
        ShowNoResult(withMessages);
    } else if (!detection.partitions.empty()) {
        AddDetectedRow();
        SelectDescLabel->setText(tr("Select probable RAID reconstruction from above list and click 'Show Partition "
                                    "List' button. You can select only one list at a time."));
        LabButton->hide();
        LabServiceLabel->hide();
        ShowVolumeListButton->show();
    } else {
        CreateRAIDButton->show();
        SelectDescLabel->setText(
            tr("No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions."));
        if (!LabOfferHidden()) {
            LabServiceLabel->setText(tr("It is recommended to avail 'Lab Services' for data recovery from your RAID."));
            ShowVolumeListButton->hide();
            LabServiceLabel->show();
            LabButton->show();
        }
    }
    ScanningGroupBox->setTitle(tr("Important Information"));
}

void RAIDProcessDialog::ShowLastResults()
{
    RaidUi().resultsAvailable = false;
    for (QWidget* w : {static_cast<QWidget*>(SearchingLabel), static_cast<QWidget*>(progressBar),
                       static_cast<QWidget*>(StopButton), static_cast<QWidget*>(CreateRAIDButton),
                       static_cast<QWidget*>(LabButton), static_cast<QWidget*>(LabServiceLabel)})
        w->hide();
    SelectDescLabel->show();
    ShowVolumeListButton->show();
    ScanningGroupBox->setTitle(tr("Important Information"));
    SelectDescLabel->setText(tr("Select probable RAID reconstruction from above list and click 'Show Volume List' "
                                "button. You can select only one list at a time."));
    if (!RaidUi().results.empty())
        ShowResults();
    else if (!RaidUi().partitions.empty())
        AddDetectedRow();
    emit RunFinished();
}

void RAIDProcessDialog::OnStopRaid()
{
    // Stop shows while a run works, and only then.
    if (StopButton->isHidden())
        return;
    const QString html = QStringLiteral("<p style=\"font-family:'Roboto'; font-size:11pt; font-weight:600\">%1</p>"
                                        "<p></p><p style=\"font-family:'Roboto'; font-size:10pt\">%2</p>")
                             .arg(tr("Scanning process cannot be resumed from the current stage.").toHtmlEscaped(),
                                  tr("Do you wish to abort the scanning process?").toHtmlEscaped());
    if (!AskYesNo(this, tr("Abort Process"), html))
        return;
    m_stop.store(true);
    if (m_job)
        m_job->Stop();
}

void RAIDProcessDialog::OnShowVolumeList()
{
    if (m_running)
        return;
    const QList<QTreeWidgetItem*> selected = RAIDTreeWidget->selectedItems();
    if (selected.isEmpty()) {
        ShowSmallMessage(kMessageIconInformation, tr("Select RAID"), tr("Select RAID from the list to proceed."), 1,
                         RaidMainRect(), this);
        return;
    }
    bool ok = false;
    const size_t k = selected.first()->text(1).toULongLong(&ok);
    const RaidUiState& state = RaidUi();
    if (m_mode != kDetect && !state.results.empty() && ok && k < state.results.size()) {
        const RaidSearchChoices c = state.choices;
        const RaidSearchResult r = state.results[k];
        ShowVolumeListButton->setEnabled(false);
        pCloseButton->setEnabled(false);
        RunOnWorker([c, r] { return EvaluateRaidResult(c, r); },
                    [this](const RaidDetection& d) {
                        ShowVolumeListButton->setEnabled(true);
                        pCloseButton->setEnabled(true);
                        RaidUi().partitions = d.partitions;
                        ListVolumes(false);
                    });
        return;
    }
    ListVolumes(false);
}

void RAIDProcessDialog::ListVolumes(bool diskOnly)
{
    RaidUiState& state = RaidUi();
    DriveNode* disk = ListRaidVolumes(state.partitions, diskOnly);
    state.driveListed = true;
    emit VolumesListed(disk);
    // The virtual disk alone goes to the partition page as well: its
    // lost partitions are searched from there.
    if (diskOnly && !disk)
        return;
    hide();
    if (state.showRecoveryPage)
        state.showRecoveryPage();
}

void RAIDProcessDialog::OnCreateRaidDisk()
{
    if (!m_running)
        ListVolumes(true);
}

void RAIDProcessDialog::OnLabServices()
{
    RunRaidLabServices(this);
}

void RAIDProcessDialog::OnClose()
{
    Leave(true);
}

void RAIDProcessDialog::Leave(bool ask)
{
    if (m_running)
        return;
    m_closeRequested = true;
    if (m_mode == kLastResults) {
        close();
        return;
    }
    if (ask && !m_noRaidFound) {
        const QString html =
            QStringLiteral("<p style=\"font-family:'Roboto'; font-size:10pt\">%1</p>")
                .arg(tr("Do you want to go back to reconstruct RAID again with new parameters ?").toHtmlEscaped());
        if (!AskYesNo(this, tr("Reconstruct RAID"), html)) {
            m_closeRequested = false;
            return;
        }
    }
    RefreshRaidDriveList(this);
    gApp.bRaidMode = 0;
    gApp.bVmMode = 0;
    gApp.bBitLockerMode = 0;
    close();
}

// Escape leaves the results without Close's question: they stay to be shown
// again from the RAID page ("Load Reconstructed RAID"), so the key loses
// nothing. While a run works Escape is Stop, which asks first.
void RAIDProcessDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)
        && EscapeButton() == pCloseButton) {
        event->accept();
        Leave(false);
        return;
    }
    FramelessDialog::keyPressEvent(event);
}

void RAIDProcessDialog::closeEvent(QCloseEvent* event)
{
    if (!m_closeRequested) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

#include "moc_RAIDProcessDialog.cpp"
