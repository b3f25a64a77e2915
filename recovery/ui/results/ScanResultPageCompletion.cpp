// The switch to browsing when a scan ends, the marked-status line with the
// header check box, and clearing the results.
//
// Item columns used here. Left trees: 1 own id, 5 stored check number,
// 8 file-system code. Right-hand rows: 3 holding folder, 11 stored check
// number, 15 file-system code. Thumbnail and column lists:
// ImageItem::nCheckNumber.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/dialogs/LabDialogFrame.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/dialogs/ScanDetailsWdgt.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/widgets/SearchBox.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QThread>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

using namespace CheckRules;

namespace {

constexpr int kScanResultPageCompletionLeftOwnId = 1;
constexpr int kScanResultPageCompletionLeftCheckNumber = 5;
constexpr int kScanResultPageCompletionLeftFsCode = 8;
constexpr int kScanResultPageCompletionRowFolderId = 3;
constexpr int kScanResultPageCompletionRowCheckNumber = 11;
constexpr int kScanResultPageCompletionRowFsCode = 15;

// Records between two progress steps (and two turns of the event loop)
// while the results are cleared.
constexpr uint32_t kCleanStep = 50;
// Steps of the clean-up after the records: the scanners' data and the
// tables, counted into the dialog's maximum.
constexpr uint32_t kCleanExtraSteps = 7;

void CheckEveryItem(QTreeWidget* tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        (*it)->setText(kScanResultPageCompletionLeftCheckNumber, QStringLiteral("1"));
        (*it)->setCheckState(0, Qt::Checked);
    }
}

// Which list buttons the source allows once the results are shown.
struct ListButtonRule {
    bool classicEnabled; // false: left as it is
    bool fileList;
    bool deletedList;
};

ListButtonRule ListButtonsForSource()
{
    if (gApp.bOpticalDriveSelected)
        return {false, true, true};
    const DriveNode* node = gApp.pSelectedDrive;
    if (node && IsWholeDiskSource(node->kind))
        return {false, false, false};
    if (ScanResultPageWdgt::IsSignatureSource())
        return {true, false, false};
    return {true, true, true};
}

} // namespace

void ScanResultPageWdgt::InitCompletion()
{
    if (QCheckBox* box = pRightHeader->CheckBox()) {
        box->setTristate(true);
        connect(box, &QCheckBox::clicked, this, &ScanResultPageWdgt::OnHeaderCheckBoxClicked);
    }
    connect(this, &ScanResultPageWdgt::UncheckAllSelectedItemForPreviewSaving, this,
            &ScanResultPageWdgt::OnUncheckAllSelectedItemForPreviewSaving);
    connect(this, &ScanResultPageWdgt::UncheckAllProgress, this, &ScanResultPageWdgt::OnUncheckAllProgress);
    connect(this, &ScanResultPageWdgt::UncheckAllFinish, this, &ScanResultPageWdgt::OnUncheckAllFinish);
    // Direct: the dialog follows inside the clean-up's loop.
    connect(this, &ScanResultPageWdgt::CleanListStarted, this, &ScanResultPageWdgt::OnCleanListStarted,
            Qt::DirectConnection);
    connect(this, &ScanResultPageWdgt::CleanListProgress, this, &ScanResultPageWdgt::OnCleanListProgress,
            Qt::DirectConnection);
    connect(this, &ScanResultPageWdgt::CleanListFinished, this, &ScanResultPageWdgt::OnCleanListFinished,
            Qt::DirectConnection);
}

// ---- Scan completion ----------------------------------------------------------------

void ScanResultPageWdgt::MarkAllItemsChecked()
{
    const uint32_t mode = gApp.nResultViewMode;
    for (FoundFileRecord* rec : AllRecordsById()) {
        rec->bCheckClassic = kCheckChecked;
        rec->bCheckFileList = kCheckChecked;
        rec->bCheckedInClassic = 1;
        rec->bCheckedInFileList = 1;
        if (mode == 1 || mode == 2)
            rec->bMarkedIn = uint8_t(mode);
    }
    for (QTreeWidget* tree : std::initializer_list<QTreeWidget*>{pFolderTree, pTypeTree, pDeletedTree, pTagTree,
                                                                TagListStore(), DeletedListStore()})
        CheckEveryItem(tree);
    for (int i = 0; i < pThumbList->count(); ++i) {
        QListWidgetItem* entry = pThumbList->item(i);
        if (auto* image = dynamic_cast<ImageItem*>(entry))
            image->nCheckNumber = 1;
        entry->setCheckState(Qt::Checked);
    }
    for (QTreeWidgetItemIterator it(pRightTree); *it; ++it) {
        (*it)->setText(kScanResultPageCompletionRowCheckNumber, QStringLiteral("1"));
        (*it)->setCheckState(0, Qt::Checked);
    }
}

void ScanResultPageWdgt::StoreViewCounters()
{
    const uint32_t mode = gApp.nResultViewMode;
    if (!ValidList(mode))
        return;
    uint64_t bytes = 0;
    uint32_t files = 0;
    uint32_t items = 0;
    switch (mode) {
    case 1:
    case 2:
        bytes = gApp.nFoundBytes.load();
        files = gApp.nFoundFiles.load();
        items = mode == 1 ? nClassicItemCount : nFileListItemCount;
        break;
    case 3:
        bytes = nDeletedTotalSize;
        files = nDeletedFileCount;
        items = nDeletedItemCount;
        break;
    default:
        // All 64 bits: tagged files beyond 4 GiB stay marked.
        bytes = nTaggedTotalSize;
        files = nTaggedFileCount;
        items = nTaggedItemCount;
        break;
    }
    const size_t i = mode - 1;
    nMarkedTotalSize[i] = bytes;
    nMarkedFileCount[i] = files;
    nMarkedItemCount[i] = items;
    PublishMarkedCounters();
}

void ScanResultPageWdgt::ShowResultLists()
{
    const uint32_t mode = gApp.nResultViewMode;
    pFolderTree->setVisible(mode == 1);
    pTypeTree->setVisible(mode == 2);
    pDeletedTree->hide();
    pTagTree->hide();
    if (MyLeftTreeWidget* shown = CurrentLeftTree())
        shown->setFocusPolicy(Qt::StrongFocus);
    pRightTree->setFocusPolicy(Qt::StrongFocus);

    const ListButtonRule rule = ListButtonsForSource();
    if (rule.classicEnabled)
        m_listButtons[0]->setEnabled(true);
    m_listButtons[1]->setEnabled(rule.fileList);
    m_listButtons[2]->setEnabled(rule.deletedList);
    m_listButtons[3]->setEnabled(false);
    for (MyOverrideButton* button : m_listButtons)
        button->show();
    m_listButtons[0]->setChecked(mode == 1);
    m_listButtons[1]->setChecked(mode == 2);
    m_listButtons[2]->setChecked(false);
    m_listButtons[3]->setChecked(false);
    m_pLeftPane->show();
}

void ScanResultPageWdgt::OnHideMacFileSysWidget(const QString& totals)
{
    // The worker's last batch may still be on its way: the trees take every
    // record before they are marked and counted.
    OnRecordsAdded(m_recordsShown, FoundRecordCount());
    // The folders as the marked-status line counts them (the worker's text
    // counts the file-type view's folders as well).
    if (!totals.isEmpty())
        ShowInLabel(m_pFoundLabel, gApp.FormatTotalFilesText(gApp.nFoundBytes.load(), gApp.nFoundFiles.load(),
                                                             FolderTreeFolderCount()));

    gApp.nResultViewMode = 1;
    MarkAllItemsChecked();
    nClassicItemCount = FolderTreeFolderCount();
    nFileListItemCount = TypeTreeFolderCount();
    if (nClassicItemCount == 0 && nFileListItemCount != 0)
        gApp.nResultViewMode = 2;

    m_pDetailsGroup->hide();
    if (m_details && m_details->isVisible())
        m_details->close();

    // Both lists count everything they found as marked.
    const uint32_t shownMode = gApp.nResultViewMode;
    for (uint32_t mode : {1u, 2u}) {
        gApp.nResultViewMode = mode;
        StoreViewCounters();
    }
    gApp.nResultViewMode = shownMode;
    gApp.nProgressDisplayMode = 2;

    // The progress panel gives way to the result controls.
    m_pPhaseLabel->setFont(QFont(QStringLiteral("Roboto"), 10));
    // The time texts share their cell with the status line.
    for (QLabel* label : {m_pLocationLabel, m_pNoteLabel, m_pFoundLabel, m_pPhaseLabel, m_pCounterLabel})
        label->hide();
    if (m_bar.secondStop)
        m_bar.secondStop->hide();
    if (m_bar.stopButton)
        m_bar.stopButton->hide();
    if (m_bar.pauseButton)
        m_bar.pauseButton->hide();

    const bool offerDeepScan = gApp.bDeepScan == 0 && !gApp.bScanLoadedFromFile && !m_resultsFromFile;
    m_pDeepScanLink->setEnabled(offerDeepScan);
    m_pDeepScanGroup->setVisible(offerDeepScan);

    emit ActionBarModeRequested(4);
    if (m_bar.startButton)
        m_bar.startButton->show();

    ShowResultLists();

    // The details view, the thumbnail list emptied and put away.
    gApp.bThumbView = 0;
    m_pDetailsAction->setChecked(true);
    m_pIconsAction->setChecked(false);
    m_pListAction->setChecked(false);
    // A thumbnail run of the emptied list ends first: it would go on
    // reading the source for entries that are gone.
    StopThumbnails();
    pThumbList->clear();
    pThumbList->hide();
    m_pListBar->hide();
    pRightTree->show();
    m_pBackBtn->setEnabled(true);

    StoreViewCounters();
    if (gApp.bScanThreadRunning) {
        // The worker clears its running byte only after this signal: the
        // status line is written once its run has returned.
        if (auto* thread = qobject_cast<QThread*>(sender())) {
            auto link = std::make_shared<QMetaObject::Connection>();
            *link = connect(thread, &QThread::finished, this, [this, link] {
                disconnect(*link);
                UpdateMarkedStatusText();
            });
            if (thread->isFinished()) {
                disconnect(*link);
                UpdateMarkedStatusText();
            }
        }
    } else {
        UpdateMarkedStatusText();
    }

    if (m_pAboutAction)
        m_pAboutAction->setEnabled(true);
    const bool labService = ReadProductSwitch(QStringLiteral("LabService"));
    // The button has its place in the tool bar only when the page was built
    // with the setting on.
    m_pLabBtn->setVisible(labService && m_labService);
    // The file list export belongs to the data-recovery product.
    m_pExportListAction->setVisible(gApp.nProductCode == kProductDataRecovery);
    m_pExportListAction->setEnabled(gApp.nProductCode == kProductDataRecovery);
    m_pSaveScanAction->setVisible(true);
    m_pSaveScanAction->setEnabled(true);

    OnFindExpand();
}

// ---- The marked-status line and the header check box --------------------------------

void ScanResultPageWdgt::UpdateMarkedStatusText()
{
    if (gApp.bScanThreadRunning)
        return;
    const uint32_t mode = gApp.nResultViewMode;
    if (!ValidList(mode))
        return;
    const size_t i = mode - 1;
    const uint64_t markedBytes = gApp.nMarkedBytes[i];
    const uint32_t markedFiles = gApp.nMarkedFiles[i];
    const uint32_t markedFolders = gApp.nMarkedFolders[i];
    if (markedBytes != 0 && markedFiles != 0 && markedFolders != 0) {
        m_pStatusTextLabel->setText(tr("Marked ") + gApp.FormatSize(markedBytes) + tr(" in") + QLatin1Char(' ')
                                    + QString::number(markedFiles) + QLatin1Char(' ') + tr("files") + tr(" in")
                                    + QLatin1Char(' ') + QString::number(markedFolders) + QLatin1Char(' ')
                                    + tr("folders"));
        return;
    }
    m_pStatusTextLabel->clear();

    uint32_t files = 0;
    uint32_t items = 0;
    uint64_t bytes = 0;
    switch (mode) {
    case 1:
    case 2:
        files = gApp.nFoundFiles.load();
        items = mode == 1 ? nClassicItemCount : nFileListItemCount;
        bytes = gApp.nFoundBytes.load();
        break;
    case 3:
        files = nDeletedFileCount;
        items = nDeletedItemCount;
        bytes = nDeletedTotalSize;
        break;
    default:
        files = nTaggedFileCount;
        items = nTaggedItemCount;
        bytes = nTaggedTotalSize;
        break;
    }
    if (items == 0 && files != 0)
        return;
    const int64_t size = bytes > uint64_t(INT64_MAX) ? INT64_MAX : int64_t(bytes);
    m_pStatusTextLabel->setText(QString::number(files) + QLatin1Char(' ') + tr("files found in") + QLatin1Char(' ')
                                + QString::number(items) + QLatin1Char(' ') + tr("folders") + QStringLiteral(". ")
                                + QLatin1Char('\n') + gApp.FormatLargeSize(size) + QLatin1Char(' ')
                                + tr("of Data Recoverable."));
    // The time texts share the status line's cell: it takes the cell alone
    // (also at the end of a scan that found nothing, whose counts may run
    // to three lines).
    for (QLabel* label : {m_pFoundLabel, m_pCounterLabel})
        label->hide();
}

void ScanResultPageWdgt::UpdateHeaderCheckBox()
{
    QCheckBox* box = pRightHeader->CheckBox();
    if (!box)
        return;
    uint32_t items = 0;
    uint32_t checked = 0;
    uint32_t partly = 0;
    for (QTreeWidgetItemIterator it(pRightTree); *it; ++it) {
        // A row without a box (no record behind it) takes no part.
        if (!(*it)->data(0, Qt::CheckStateRole).isValid())
            continue;
        ++items;
        const Qt::CheckState state = (*it)->checkState(0);
        if (state == Qt::Checked)
            ++checked;
        else if (state == Qt::PartiallyChecked)
            ++partly;
    }
    if (items == 0)
        return;
    if (checked == items)
        box->setCheckState(Qt::Checked);
    else if (checked > 0 || partly > 0)
        box->setCheckState(Qt::PartiallyChecked);
    else
        box->setCheckState(Qt::Unchecked);
}

void ScanResultPageWdgt::OnHeaderCheckBoxClicked(bool bChecked)
{
    QCheckBox* box = pRightHeader->CheckBox();
    if (gApp.bScanThreadRunning || gApp.bResultPageBusy || gApp.bPreviewBusy || gApp.bCheckingItems
        || gApp.bSavingFiles || gApp.bClearingResults) {
        // Busy: the click is taken back.
        UpdateHeaderCheckBox();
        return;
    }
    // A click on a tri-state box steps through the partial state: the user
    // means checked or unchecked only.
    if (box && box->checkState() == Qt::PartiallyChecked)
        box->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);

    uint32_t folderId = 0;
    uint32_t fsCode = 0;
    if (const QTreeWidgetItem* first = pRightTree->topLevelItem(0)) {
        folderId = first->text(kScanResultPageCompletionRowFolderId).toUInt();
        fsCode = first->text(kScanResultPageCompletionRowFsCode).toUInt();
    }
    const uint32_t mode = gApp.nResultViewMode;
    MyLeftTreeWidget* tree = CurrentLeftTree();
    if (!tree || !ValidList(mode))
        return;
    QTreeWidgetItem* folder = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it && !folder; ++it) {
        if ((*it)->text(kScanResultPageCompletionLeftOwnId).isEmpty() || (*it)->text(kScanResultPageCompletionLeftOwnId).toUInt() != folderId)
            continue;
        if (mode == 2 || (*it)->text(kScanResultPageCompletionLeftFsCode).toUInt() == fsCode)
            folder = *it;
    }
    if (!folder)
        return;
    folder->setCheckState(0, bChecked ? Qt::Checked : Qt::Unchecked);
    // The check step of a click on the folder; the rows follow the folder.
    ApplyLeftTreeClick(folder, 0);
    if (mode == 1)
        ShowRightTreeWidgetItems(folder);
    else
        for (QTreeWidgetItemIterator it(pRightTree); *it; ++it)
            if ((*it)->data(0, Qt::CheckStateRole).isValid()) {
                (*it)->setCheckState(0, bChecked ? Qt::Checked : Qt::Unchecked);
                (*it)->setText(kScanResultPageCompletionRowCheckNumber, bChecked ? QStringLiteral("1") : QStringLiteral("0"));
            }
    UpdateMarkedStatusText();
    UpdateHeaderCheckBox();
}

void ScanResultPageWdgt::OnUncheckAllSelectedItemForPreviewSaving(unsigned long total)
{
    if (QWidget* top = window())
        CenterWidgetInRect(pProgressDlg, top->geometry());
    pProgressDlg->InfoLabel->setText(tr("Updating list, Please wait..."));
    pProgressDlg->SetTitle(tr("Updating list"));
    pProgressDlg->progressBar->reset();
    pProgressDlg->progressBar->setMaximum(int(std::min<unsigned long>(total, INT_MAX)));
    pProgressDlg->StartAnimation();
    pProgressDlg->SetTextPalette();
    pProgressDlg->show();
}

void ScanResultPageWdgt::OnUncheckAllProgress(unsigned long value)
{
    pProgressDlg->progressBar->setValue(int(std::min<unsigned long>(value, INT_MAX)));
}

void ScanResultPageWdgt::OnUncheckAllFinish()
{
    pProgressDlg->progressBar->reset();
    pProgressDlg->InfoLabel->clear();
    pProgressDlg->hide();
}

// ---- Clearing the results -----------------------------------------------------------

void ScanResultPageWdgt::OnCleanListStarted(unsigned long total)
{
    if (QWidget* top = window())
        CenterWidgetInRect(pProgressDlg, top->geometry());
    gApp.bClearingResults = 1;
    pProgressDlg->InfoLabel->setText(tr("Cleaning temporary list, Please wait..."));
    pProgressDlg->SetTitle(tr("Cleaning List"));
    pProgressDlg->progressBar->reset();
    pProgressDlg->progressBar->setMaximum(int(std::min<unsigned long>(total, INT_MAX)));
    pProgressDlg->StartAnimation();
    pProgressDlg->SetTextPalette();
    pProgressDlg->show();
}

void ScanResultPageWdgt::OnCleanListProgress(unsigned long value)
{
    OnUncheckAllProgress(value);
}

void ScanResultPageWdgt::OnCleanListFinished()
{
    gApp.bClearingResults = 0;
    pProgressDlg->StopAnimation();
    pProgressDlg->hide();
}

void ScanResultPageWdgt::ClearResultsWithProgress()
{
    RaiseOpenPopups();
    // A running scan still appends and its worker holds records: nothing of
    // the found list may go then (the page refuses to be left meanwhile).
    const bool freeRecords = !gApp.bScanThreadRunning;
    const uint32_t records = freeRecords ? FoundRecordCount() : 0;
    emit CleanListStarted(records + kCleanExtraSteps);
    // A fill that lets the event loop run stops at its next record; a
    // thumbnail run ends before the records go.
    gApp.bClearingResults = 1;
    StopThumbnails();
    // No turn of the event loop here: it would deliver a scan's queued end
    // (with its modal notices) or a fill in the middle of the clean-up.

    // The views first: no item or row may outlive the records it shows.
    for (MyLeftTreeWidget* tree : {pFolderTree, pTypeTree, pDeletedTree, pTagTree})
        tree->clear();
    for (MyLeftTreeWidget* spare : m_spareTrees)
        spare->clear();
    pRightTree->clear();
    pThumbList->clear();
    m_recordsShown = 0;
    ResetResultTrees();

    // The records are walked in found order, each once (a root entered in
    // the tables twice, or in none, is freed once all the same).
    uint32_t n = 0;
    if (freeRecords) {
        for (uint32_t i = 0; i < records; ++i) {
            if (i % kCleanStep == 0)
                emit CleanListProgress(i);
            ++n;
        }
        emit ResultsReleasing();
        FreeFoundList();
        // The digests belong to these records: kept, they would be taken for
        // those of the next scan's files with the same ids.
        FreeFoundHashes();
        // The scanners drop their own scan data when their next scan starts.
        for (uint32_t step = 1; step <= 5; ++step)
            emit CleanListProgress(n + step);

        gApp.lstParentCounts.clear();
        gApp.hashCountedParents.clear();
        // The evidence details belong to the source of these results.
        gApp.lstCaseDetails.clear();
        gApp.lstTypeViewIds.clear();
        gApp.hashTypeViewIdsByCategory.clear();
        gApp.hashTypeViewCategories.clear();
        gApp.bSignatureRootMade = 0;
    }
    gApp.hashMarkedIds.clear();
    gApp.hashDeletedParents.clear();
    m_lstMarkedFolderIds.clear();
    ClearItemIconCache();
    gApp.bClearingResults = 0;
}

void ScanResultPageWdgt::CleanScanResults()
{
    ClearResultsWithProgress();
    emit CleanListFinished();
}
