// The result page's part of a save: the recover flow (what is marked, the
// checked ids) and the marks of the views while and after the thread saves.
// The destination dialog and checks, the saving thread, its progress dialog
// and its questions are the hand-over's (ResultSavingHandOver).
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/evidence/EvidenceOnSavingDlg.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ResultSavingHandOver.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QAction>
#include <QLabel>
#include <QListWidgetItem>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kLeftColOwnId = 1;
constexpr int kLeftColCheckNumber = 5;
constexpr uint32_t kScanResultPageSavingMessageIconInformation = 2;

QRect ScanResultPageSavingMainRect(QWidget* page)
{
    QWidget* top = page->window();
    return top ? top->geometry() : QRect();
}

} // namespace

void ScanResultPageWdgt::InitSaving()
{
    m_saving = std::make_unique<ResultSavingHandOver>(
        this, [this](QDialog* dialog) { return m_scanCourse->RunAlertDialog(dialog); });
    using H = ResultSavingHandOver;
    using P = ScanResultPageWdgt;
    connect(m_saving.get(), &H::ListMarkAfterSave, this, &P::SetCheckUNCHECKEDListAfterSave);
    connect(m_saving.get(), &H::DirMarkAfterSave, this, &P::SetCheckUNCHECKEDDirAfterSave);
    connect(m_saving.get(), &H::SavingEnded, this, &P::ClearMarksAfterSave);
    connect(this, &P::SetCheckUNCHECKEDListAfterSave, this, &P::OnSetCheckUNCHECKEDListAfterSave);
    connect(this, &P::SetCheckUNCHECKEDDirAfterSave, this, &P::OnSetCheckUNCHECKEDDirAfterSave);
    connect(this, &P::StatusUpdateAfterSave, this, &P::OnSetStatusUpdateAfterSave);
    // The hash-only run: its signals come from the thread, queued here.
    connect(SavingThread(), &QSavingFilesThread::HashProcessStart, this, &P::OnHashProcessStart);
    connect(SavingThread(), &QSavingFilesThread::HashProcessFinish, this, &P::OnHashProcessFinish);
    connect(m_pGenerateHashAction, &QAction::triggered, this, &P::OnGetHashOfSelectedFiles);
    // The records the unreadable list points at are about to go.
    connect(this, &P::ResultsReleasing, this, [this] { m_unreadableHashes.clear(); });
}

QSavingFilesThread* ScanResultPageWdgt::SavingThread() const
{
    return m_saving->Thread();
}

QString ScanResultPageWdgt::LastHashList() const
{
    return m_saving->LastHashList();
}

// ---- The recover flow -------------------------------------------------------------------

void ScanResultPageWdgt::OnRecover()
{
    if (gApp.bResultPageBusy || gApp.bPreviewBusy || gApp.bCheckingItems)
        return;
    const uint32_t mode = gApp.nResultViewMode;
    const int64_t bytes = CheckRules::ValidList(mode) ? int64_t(nMarkedTotalSize[mode - 1]) : 0;
    const uint32_t files = CheckRules::ValidList(mode) ? nMarkedFileCount[mode - 1] : 0;
    if (bytes <= 0) {
        ShowMediumMessage(kScanResultPageSavingMessageIconInformation, tr("Select Data"), tr("No files selected."),
                          tr("Select files/folders in the scan result, that you wish to recover."), ScanResultPageSavingMainRect(this),
                          window());
        return;
    }
    ResultSavingHandOver::SetWholeResultFlag(bytes);
    QString destination;
    if (!m_saving->AskDestination(&destination))
        return;
    StartSaveAfterChecks(destination, bytes, files);
}

void ScanResultPageWdgt::OnRecoverFilesOnRightClick()
{
    RecoverSelectedItem(2);
}

void ScanResultPageWdgt::OnRecoverSelectedFiles()
{
    RecoverSelectedItem(1);
}

void ScanResultPageWdgt::RecoverSelectedItem(int entryKind)
{
    QTreeWidgetItem* row = nullptr;
    QListWidgetItem* entry = nullptr;
    if (gApp.bDetailsView) {
        for (QTreeWidgetItemIterator it(pRightTree); *it && !row; ++it)
            if ((*it)->isSelected())
                row = *it;
    } else if (gApp.bColumnView || gApp.bThumbView) {
        for (int i = 0; i < pThumbList->count() && !entry; ++i)
            if (pThumbList->item(i)->isSelected())
                entry = pThumbList->item(i);
    }
    if ((!row && !entry) || gApp.bResultPageBusy)
        return;
    QString destination;
    if (!m_saving->AskDestination(&destination))
        return;
    if (entryKind == 1)
        UncheckAllForPreviewSaving();
    if (row) {
        row->setCheckState(0, Qt::Checked);
        CheckedRightTreeWidgetItem(row, 0);
    } else {
        entry->setCheckState(Qt::Checked);
        ListItemSelectionChanged(entry);
    }
    if (entryKind == 1)
        emit UncheckAllFinish();
    const uint32_t mode = gApp.nResultViewMode;
    const int64_t bytes = CheckRules::ValidList(mode) ? int64_t(nMarkedTotalSize[mode - 1]) : 0;
    const uint32_t files = CheckRules::ValidList(mode) ? nMarkedFileCount[mode - 1] : 0;
    ResultSavingHandOver::SetWholeResultFlag(bytes);
    StartSaveAfterChecks(destination, bytes, files);
}

void ScanResultPageWdgt::StartSaveAfterChecks(const QString& destination, int64_t bytes, uint32_t files)
{
    const bool ok = gApp.bOpticalDriveSelected ? m_saving->CheckOpticalDestination(destination, bytes)
                                               : m_saving->CheckDestination(destination, gApp.pSelectedDrive, bytes);
    if (!ok)
        return;
    // The evidence details, once per source, before anything is collected.
    if (!evidence::AskBeforeSave(this, m_evidenceRunner))
        return;
    gApp.setCheckedTreeIds.clear();
    for (QTreeWidgetItemIterator it(pRightTree); *it; ++it) {
        const Qt::CheckState state = (*it)->checkState(0);
        if (state == Qt::Checked || state == Qt::PartiallyChecked) {
            const uint32_t id = (*it)->text(DetailsRows::kColId).toUInt();
            gApp.setCheckedTreeIds.insert(id, id);
        }
    }
    m_saving->Start(destination, files);
}

void ScanResultPageWdgt::UncheckAllForPreviewSaving()
{
    const QVector<FoundFileRecord*> all = AllRecordsById();
    emit UncheckAllSelectedItemForPreviewSaving(ulong(all.size()));
    ulong i = 0;
    for (auto it = all.cbegin(); it != all.cend(); ++it, ++i) {
        if (i % 4096 == 0)
            emit UncheckAllProgress(i);
        FoundFileRecord* rec = *it;
        rec->bCheckClassic = rec->bCheckFileList = rec->bCheckDeleted = rec->bCheckTagList = 3;
        rec->bMarkedIn = 0;
        rec->bCheckedInClassic = rec->bCheckedInFileList = 0;
    }
    ClearMarksAfterSave();
}

bool ScanResultPageWdgt::CheckSaveDestination(const QString& destination, const DriveNode* source,
                                              int64_t requiredBytes)
{
    return m_saving->CheckDestination(destination, source, requiredBytes);
}

bool ScanResultPageWdgt::CheckOpticalSaveDestination(const QString& destination, int64_t requiredBytes)
{
    return m_saving->CheckOpticalDestination(destination, requiredBytes);
}

// ---- Marks while and after saving ------------------------------------------------------------

void ScanResultPageWdgt::OnSetCheckUNCHECKEDDirAfterSave(ulong id, int setGray, uchar fsCode)
{
    static uint32_t calls = 0; // one counter for the whole process
    const uint32_t mode = gApp.nResultViewMode;
    const uint32_t c = calls++;
    if ((mode == 1 && c % 16 == 0) || (mode == 2 && c % 2 == 0) || ((mode == 3 || mode == 4) && c % 5 == 0))
        emit StatusUpdateAfterSave(true);
    if (!CheckRules::ValidList(mode))
        return;
    MyLeftTreeWidget* tree = CurrentLeftTree();
    const QVector<FoundFileRecord*> records = RecordsWithId(uint32_t(id));
    for (FoundFileRecord* rec : records) {
        const bool attr = (rec->bAttributes & (0x10 | 0x40 | 0x80)) != 0;
        bool take = attr;
        if (mode == 1)
            take = take && rec->bFileSystemCode == fsCode;
        else if (mode == 3 || mode == 4)
            take = take && CheckRules::InList(*rec, mode) && rec->bFileSystemCode == fsCode;
        if (!take)
            continue;
        uint8_t* code = CheckRules::CheckByte(*rec, mode);
        const bool grey = setGray != 0 && *code == 1;
        const bool clear = setGray == 0 && (*code == 1 || *code == 2);
        if (!grey && !clear)
            continue;
        *code = grey ? 2 : 3;
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->text(kLeftColOwnId).toULong() == id) {
                (*it)->setCheckState(0, grey ? Qt::PartiallyChecked : Qt::Unchecked);
                (*it)->setText(kLeftColCheckNumber, grey ? QStringLiteral("2") : QStringLiteral("0"));
                break;
            }
        }
    }
}

void ScanResultPageWdgt::OnSetCheckUNCHECKEDListAfterSave(const SaveTreeUpdate& entry, int setGray)
{
    for (QTreeWidgetItemIterator it(pRightTree); *it; ++it) {
        if ((*it)->text(DetailsRows::kColId).toUInt() != entry.ownId)
            continue;
        const Qt::CheckState state = (*it)->checkState(0);
        if (state == Qt::Checked || state == Qt::PartiallyChecked)
            (*it)->setCheckState(0, setGray ? Qt::PartiallyChecked : Qt::Unchecked);
        return;
    }
}

void ScanResultPageWdgt::OnSetStatusUpdateAfterSave(bool)
{
    if (gApp.bScanThreadRunning)
        return;
    if (!CheckRules::ValidList(gApp.nResultViewMode)) {
        m_pStatusTextLabel->clear();
        return;
    }
    UpdateMarkedStatusText();
}

void ScanResultPageWdgt::ClearMarksAfterSave()
{
    for (size_t i = 0; i < 4; ++i) {
        nMarkedFileCount[i] = 0;
        nMarkedTotalSize[i] = 0;
        nMarkedItemCount[i] = 0;
        gApp.nMarkedBytes[i] = 0;
        gApp.nMarkedFiles[i] = 0;
        gApp.nMarkedFolders[i] = 0;
    }
    nToSaveSize = 0;
    nToSaveFileCount = 0;
    m_pStatusTextLabel->clear();
    for (QTreeWidgetItemIterator it(pRightTree); *it; ++it)
        (*it)->setText(DetailsRows::kColCheck, QStringLiteral("0"));
    for (QTreeWidgetItemIterator it(pRightTree); *it; ++it)
        if ((*it)->checkState(0) != Qt::Unchecked)
            (*it)->setCheckState(0, Qt::Unchecked);
    for (QTreeWidget* tree : {static_cast<QTreeWidget*>(pFolderTree), static_cast<QTreeWidget*>(pTypeTree),
                              static_cast<QTreeWidget*>(pDeletedTree), static_cast<QTreeWidget*>(m_spareTrees[0]),
                              static_cast<QTreeWidget*>(pTagTree), static_cast<QTreeWidget*>(m_spareTrees[1])}) {
        if (!tree)
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            (*it)->setText(kLeftColCheckNumber, QStringLiteral("0"));
            if ((*it)->checkState(0) != Qt::Unchecked)
                (*it)->setCheckState(0, Qt::Unchecked);
        }
    }
    for (int i = 0; i < pThumbList->count(); ++i)
        pThumbList->item(i)->setCheckState(Qt::Unchecked);
    UpdateHeaderCheckBox();
    UpdateMarkedStatusText();
}
