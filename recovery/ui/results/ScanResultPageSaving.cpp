// The result page's part of a save: the recover flow (destination dialog,
// destination checks, the checked ids, the start of the saving thread), the
// relay of the saving thread's signals to the progress dialog and its
// questions, and the marks of the views while and after the thread saves.
#include "recovery/ui/results/ScanResultPageWdgt.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/saving/DestinationChecks.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/foundlist/CheckStateRules.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/SaveMessageWdgt.h"
#include "recovery/ui/recover/QAbortSaving.h"
#include "recovery/ui/recover/QFileExistDlg.h"
#include "recovery/ui/recover/QInfoDlg.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/recover/QSavingProgress.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

namespace {

constexpr int kLeftColOwnId = 1;
constexpr int kLeftColCheckNumber = 5;
constexpr uint32_t kMessageIconInformation = 2;

QRect MainRect(QWidget* page)
{
    QWidget* top = page->window();
    return top ? top->geometry() : QRect();
}

void SetElided(QTextEdit* line, const QString& text)
{
    if (!line)
        return;
    const int width = line->viewport()->width() - 2 * int(line->document()->documentMargin());
    line->setPlainText(QFontMetrics(line->font()).elidedText(text, Qt::ElideMiddle, std::max(width, 1)));
}

} // namespace

void ScanResultPageWdgt::InitSaving()
{
    qRegisterMetaType<SaveTreeUpdate>("SaveTreeUpdate");
    // The page is the thread's parent: its end drops the page's pending
    // answers, so that a question the thread waits on ends with the page.
    m_savingThread = new QSavingFilesThread(this);
    QSavingFilesThread* t = m_savingThread;
    using T = QSavingFilesThread;
    using P = ScanResultPageWdgt;
    connect(t, &T::ProcessStart, this, &P::OnSavingProcessStart);
    connect(t, &T::SetProgressRange, this, &P::onSavingSetProgressRange);
    connect(t, &T::StepPrgValue, this, &P::onSavingStepPrgValue);
    connect(t, &T::SetProgressMsg1, this, &P::onSavingSetProgressMsg1);
    connect(t, &T::SetProgressMsg2, this, &P::onSavingSetProgressMsg2);
    connect(t, &T::SetProgressMsg3, this, &P::onSavingSetProgressMsg3);
    connect(t, &T::SetProgressTemp, this, &P::onSavingSetProgressTemp);
    connect(t, &T::StepPrgTemp, this, &P::onSavingStepPrgTemp);
    connect(t, &T::StepPrgTempVal, this, &P::OnStepPrgTempVal);
    connect(t, &T::StepPrgTempCurrVal, this, &P::OnStepPrgTempCurrVal);
    connect(t, &T::SavingProgress, this, &P::OnSavingProgress);
    connect(t, &T::ShowHideProgressTemp, this, &P::onSavingShowHideProgressTemp);
    connect(t, &T::OnUncheckAllSelectedItem, this, &P::OnUncheckAllSelectedItems);
    connect(t, &T::ProcessFinish, this, &P::OnSavingProcessFinish);
    connect(t, &T::SaveDestinationError, this, &P::OnSaveDestinationError);
    connect(t, &T::OnReportSaveInit, this, &P::ForensicReportSaveInit);
    // The thread waits in these until the page has answered or updated.
    connect(t, &T::CheckUncheckListAfterSave, this, &P::onCheckUNCHECKEDListAfterSave, Qt::BlockingQueuedConnection);
    connect(t, &T::CheckUncheckDirAfterSave, this, &P::onCheckUNCHECKEDDirAfterSave, Qt::BlockingQueuedConnection);
    connect(t, &T::FileExistAction, this, &P::onFileExistAction, Qt::BlockingQueuedConnection);
    connect(t, &T::AbortSaving, this, &P::onAbortSaving, Qt::BlockingQueuedConnection);
    connect(t, &T::ErrorInfoMsg, this, &P::onErrorInfoMsg, Qt::BlockingQueuedConnection);
    connect(this, &P::SetCheckUNCHECKEDListAfterSave, this, &P::OnSetCheckUNCHECKEDListAfterSave);
    connect(this, &P::SetCheckUNCHECKEDDirAfterSave, this, &P::OnSetCheckUNCHECKEDDirAfterSave);
    connect(this, &P::StatusUpdateAfterSave, this, &P::OnSetStatusUpdateAfterSave);
}

// ---- The recover flow -------------------------------------------------------------------

bool ScanResultPageWdgt::RecoverFlowDestination(QString* destination)
{
    auto* dialog = new QSavingMainWindow(gApp.CurrentPageId(), this);
    dialog->AdvancedSettingsButton->setEnabled(true);
    dialog->AdvancedSettingsButton->show();
    // The dialog is the page's child: should the page go during the modal
    // loop, the dialog goes with it and the flow ends.
    QPointer<ScanResultPageWdgt> page(this);
    QPointer<QSavingMainWindow> box(dialog);
    CenterWidgetInRect(dialog, MainRect(this));
    const int result = dialog->exec();
    if (!page || !box)
        return false;
    const bool start = result == QDialog::Accepted && box->StartRecoveryButton->isChecked();
    const QString text = box->DestinationLineEdit->text();
    delete box.data();
    if (!start)
        return false;
    if (text.isEmpty()) {
        ShowSmallMessage(kMessageIconInformation, tr("Invalid Destination"), tr("Choose a valid destination to save data."),
                         1, MainRect(this), window());
        return false;
    }
    *destination = text;
    return true;
}

void ScanResultPageWdgt::SetWholeResultFlag(int64_t markedBytes)
{
    const DriveNode* node = gApp.pSelectedDrive;
    const bool equal = markedBytes == int64_t(gApp.nFoundBytes.load());
    if (gApp.bOpticalDriveSelected) {
        gApp.bSelectionIsAll = 0;
        return;
    }
    if (!node)
        return;
    if (IsVolumeSource(node->kind) && node->record) {
        const auto* volume = static_cast<const VolumeRecord*>(node->record);
        if (volume->fileSystemSubCode == uint8_t(VolumeSubCode::Raw))
            gApp.bSelectionIsAll = equal;
        else if (volume->family == 5)
            gApp.bSelectionIsAll = 0;
        else if (volume->family == 2 || volume->family == 3 || volume->family == 4)
            gApp.bSelectionIsAll = equal;
    } else if (IsWholeDiskSource(node->kind)) {
        gApp.bSelectionIsAll = equal;
    }
}

void ScanResultPageWdgt::OnRecover()
{
    if (gApp.bResultPageBusy || gApp.bPreviewBusy || gApp.bCheckingItems)
        return;
    const uint32_t mode = gApp.nResultViewMode;
    const int64_t bytes = CheckRules::ValidList(mode) ? int64_t(nMarkedTotalSize[mode - 1]) : 0;
    const uint32_t files = CheckRules::ValidList(mode) ? nMarkedFileCount[mode - 1] : 0;
    if (bytes <= 0) {
        ShowMediumMessage(kMessageIconInformation, tr("Select Data"), tr("No files selected."),
                          tr("Select files/folders in the scan result, that you wish to recover."), MainRect(this),
                          window());
        return;
    }
    SetWholeResultFlag(bytes);
    QString destination;
    if (!RecoverFlowDestination(&destination))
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
    if (!RecoverFlowDestination(&destination))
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
    SetWholeResultFlag(bytes);
    StartSaveAfterChecks(destination, bytes, files);
}

void ScanResultPageWdgt::StartSaveAfterChecks(const QString& destination, int64_t bytes, uint32_t files)
{
    const bool ok = gApp.bOpticalDriveSelected ? CheckOpticalSaveDestination(destination, bytes)
                                               : CheckSaveDestination(destination, gApp.pSelectedDrive, bytes);
    if (!ok)
        return;
    gApp.setCheckedTreeIds.clear();
    for (QTreeWidgetItemIterator it(pRightTree); *it; ++it) {
        const Qt::CheckState state = (*it)->checkState(0);
        if (state == Qt::Checked || state == Qt::PartiallyChecked) {
            const uint32_t id = (*it)->text(DetailsRows::kColId).toUInt();
            gApp.setCheckedTreeIds.insert(id, id);
        }
    }
    m_savingThread->StartSaving(destination, gApp.bCreateZip, gApp.bZipSingleFile, gApp.bSelectionIsAll,
                                uint8_t(gApp.nRecoveryOption), 0, gApp.pFoundRoot, files);
}

void ScanResultPageWdgt::UncheckAllForPreviewSaving()
{
    emit UncheckAllSelectedItemForPreviewSaving(ulong(gApp.hashRecordsById.size()));
    ulong i = 0;
    for (auto it = gApp.hashRecordsById.begin(); it != gApp.hashRecordsById.end(); ++it, ++i) {
        if (i % 4096 == 0)
            emit UncheckAllProgress(i);
        FoundFileRecord* rec = it.value();
        rec->bCheckClassic = rec->bCheckFileList = rec->bCheckDeleted = rec->bCheckTagList = 3;
        rec->bMarkedIn = 0;
        rec->bCheckedInClassic = rec->bCheckedInFileList = 0;
    }
    ClearMarksAfterSave();
}

// ---- Destination checks ------------------------------------------------------------------

namespace {
bool RefuseDestination(QWidget* page, const DestinationReport& report, int64_t requiredBytes)
{
    const QRect rect = MainRect(page);
    switch (report.verdict) {
    case DestinationVerdict::Accepted:
        return true;
    case DestinationVerdict::Missing:
        ShowSmallMessage(kMessageIconInformation, ScanResultPageWdgt::tr("Invalid Destination"),
                         ScanResultPageWdgt::tr("Choose a valid destination to save data."), 2, rect, page->window());
        return false;
    case DestinationVerdict::NotWritable:
        ShowSmallMessage(kMessageIconInformation, ScanResultPageWdgt::tr("Invalid Destination"),
                         ScanResultPageWdgt::tr("The selected destination cannot be written to. Select a different folder to proceed."),
                         2, rect, page->window());
        return false;
    case DestinationVerdict::OnSource:
        ShowSmallMessage(kMessageIconInformation, ScanResultPageWdgt::tr("Invalid Destination"),
                         ScanResultPageWdgt::tr("You can't save on the partition from which you are recovering data. Select a "
                                                "different partition to proceed."),
                         2, rect, page->window());
        return false;
    case DestinationVerdict::InsufficientSpace:
        ShowSmallMessage(kMessageIconInformation, ScanResultPageWdgt::tr("Insufficient Space"),
                         ScanResultPageWdgt::tr("Insufficient space at selected destination path.") + QStringLiteral("<br>")
                             + ScanResultPageWdgt::tr("Required Space: ") + gApp.FormatLargeSize(requiredBytes)
                             + QStringLiteral(", ") + ScanResultPageWdgt::tr("Available Space: ")
                             + gApp.FormatLargeSize(int64_t(report.availableBytes)),
                         2, rect, page->window());
        return false;
    }
    return false;
}
} // namespace

bool ScanResultPageWdgt::CheckSaveDestination(const QString& destination, const DriveNode* source, int64_t requiredBytes)
{
    return RefuseDestination(this, CheckDestination(destination, SourceDevicesOf(source, false), requiredBytes),
                             requiredBytes);
}

bool ScanResultPageWdgt::CheckOpticalSaveDestination(const QString& destination, int64_t requiredBytes)
{
    return RefuseDestination(this, CheckDestination(destination, SourceDevicesOf(nullptr, true), requiredBytes),
                             requiredBytes);
}

// ---- Relay of the saving thread -------------------------------------------------------------

void ScanResultPageWdgt::OnSavingProcessStart()
{
    if (m_pSavingProgress)
        m_pSavingProgress->deleteLater();
    m_pSavingProgress = new QSavingProgress(gApp.CurrentPageId(), false, this);
    m_pSavingProgress->prgMsg1->clear();
    m_pSavingProgress->prgMsg2->clear();
    m_pSavingProgress->prgMsg3->clear();
    m_pSavingProgress->prgBarMain->reset();
    m_pSavingProgress->prgBarTemp->reset();
    m_pSavingProgress->stopBtn->setEnabled(true);
    m_pSavingProgress->prgBarTemp->hide();
    CenterWidgetInRect(m_pSavingProgress, MainRect(this));
    m_pSavingProgress->show();
}

void ScanResultPageWdgt::onSavingSetProgressRange(ulong max)
{
    if (!m_pSavingProgress)
        return;
    m_pSavingProgress->prgBarMain->reset();
    m_pSavingProgress->prgBarMain->setRange(0, int(std::min<ulong>(max, INT32_MAX)));
}

void ScanResultPageWdgt::onSavingStepPrgValue()
{
    if (m_pSavingProgress)
        m_pSavingProgress->prgBarMain->setValue(m_pSavingProgress->prgBarMain->value() + 1);
}

void ScanResultPageWdgt::onSavingSetProgressMsg1(const QString& text)
{
    if (m_pSavingProgress)
        m_pSavingProgress->prgMsg1->setPlainText(text);
}

void ScanResultPageWdgt::onSavingSetProgressMsg2(const QString& text)
{
    if (m_pSavingProgress)
        SetElided(m_pSavingProgress->prgMsg2, text);
}

void ScanResultPageWdgt::onSavingSetProgressMsg3(const QString& text)
{
    if (m_pSavingProgress)
        SetElided(m_pSavingProgress->prgMsg3, text);
}

void ScanResultPageWdgt::onSavingSetProgressTemp(ulong max)
{
    if (!m_pSavingProgress)
        return;
    m_pSavingProgress->prgBarTemp->reset();
    m_pSavingProgress->prgBarTemp->setRange(0, int(std::min<ulong>(max, INT32_MAX)));
}

void ScanResultPageWdgt::onSavingStepPrgTemp()
{
    if (m_pSavingProgress)
        m_pSavingProgress->prgBarTemp->setValue(m_pSavingProgress->prgBarTemp->value() + 1);
}

void ScanResultPageWdgt::OnStepPrgTempVal(ulong step)
{
    if (m_pSavingProgress)
        m_pSavingProgress->prgBarTemp->setValue(m_pSavingProgress->prgBarTemp->value() + int(step));
}

void ScanResultPageWdgt::OnStepPrgTempCurrVal(ulong value)
{
    if (m_pSavingProgress)
        m_pSavingProgress->prgBarTemp->setValue(int(value));
}

void ScanResultPageWdgt::OnSavingProgress(ulong value)
{
    if (m_pSavingProgress)
        m_pSavingProgress->prgBarTemp->setValue(int(value));
}

void ScanResultPageWdgt::OnUncheckAllSelectedItems(ulong total)
{
    if (!m_pSavingProgress)
        return;
    m_pSavingProgress->prgMsg3->setPlainText(tr("Updating list..."));
    m_pSavingProgress->prgBarTemp->reset();
    m_pSavingProgress->prgBarTemp->setRange(0, int(std::min<ulong>(total, INT32_MAX)));
}

void ScanResultPageWdgt::ForensicReportSaveInit(ulong count)
{
    if (!m_pSavingProgress)
        return;
    m_pSavingProgress->SetTitle(tr("Forensic Report"));
    m_pSavingProgress->prgMsg1->setPlainText(tr("Saving Forensic Report..."));
    m_pSavingProgress->prgMsg3->setPlainText(tr("Getting file details..."));
    m_pSavingProgress->prgBarTemp->reset();
    m_pSavingProgress->prgBarTemp->setRange(0, int(std::min<ulong>(count, INT32_MAX)));
}

void ScanResultPageWdgt::onSavingShowHideProgressTemp(bool show)
{
    if (m_pSavingProgress)
        m_pSavingProgress->prgBarTemp->setVisible(show);
}

void ScanResultPageWdgt::onCheckUNCHECKEDListAfterSave(const SaveTreeUpdate& entry, int setGray)
{
    emit SetCheckUNCHECKEDListAfterSave(entry, setGray);
}

void ScanResultPageWdgt::onCheckUNCHECKEDDirAfterSave(ulong id, int setGray, uchar fsCode)
{
    emit SetCheckUNCHECKEDDirAfterSave(id, setGray, fsCode);
}

// The questions are top-level dialogs; as children of the page they go
// with it should the page go while one is open.
void ScanResultPageWdgt::onFileExistAction(QString* out, const QString& name)
{
    auto* dialog = new QFileExistDlg(gApp.CurrentPageId(), out, name, m_savingThread->strCurrentFolder);
    dialog->setParent(this, dialog->windowFlags());
    RunAlertDialog(dialog);
}

void ScanResultPageWdgt::onAbortSaving(const QString& name, int* answer)
{
    auto* dialog = new QAbortSaving(gApp.CurrentPageId(), name, answer);
    dialog->setParent(this, dialog->windowFlags());
    RunAlertDialog(dialog);
}

void ScanResultPageWdgt::onErrorInfoMsg(int* reply, int* forAll, const QString& text)
{
    auto* dialog = new QInfoDlg(gApp.CurrentPageId(), reply, forAll, text);
    dialog->setParent(this, dialog->windowFlags());
    RunAlertDialog(dialog);
}

void ScanResultPageWdgt::OnSaveDestinationError(const QString& text)
{
    m_strSaveError = text;
}

void ScanResultPageWdgt::OnSavingProcessFinish(bool aborted)
{
    if (m_pSavingProgress)
        m_pSavingProgress->close();
    ClearMarksAfterSave();
    const QRect rect = MainRect(this);
    if (!m_strSaveError.isEmpty()) {
        // The destination refused a write: what was saved before stays.
        ShowSmallMessage(kMessageIconInformation, tr("Saving"), tr("Saving stopped: %1").arg(m_strSaveError), 1, rect,
                         window());
        m_strSaveError.clear();
        return;
    }
    if (aborted) {
        ShowSmallMessage(kMessageIconInformation, tr("Saving"), tr("Saving process aborted"), 1, rect, window());
        return;
    }
    auto* box = new SaveMessageWdgt(gApp.CurrentPageId(), this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    CenterWidgetInRect(box, rect);
    box->SetTextPalette();
    const QString dest = m_savingThread->strDestPath.endsWith(QLatin1Char('/')) ? m_savingThread->strDestPath.chopped(1)
                                                                                 : m_savingThread->strDestPath;
    box->SetDataPath(m_savingThread->bCreateZip && m_savingThread->bZipSingleFile ? dest + QLatin1Char('/')
                                                                                 : dest + QLatin1Char('/') + tr("#Root"));
    // Hash lists of the forensic settings are not written by this build:
    // the hash line and its link stay hidden.
    box->HashDescLabel->hide();
    box->HashClickButton->hide();
    box->show();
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
    const QList<FoundFileRecord*> records = gApp.hashRecordsById.values(uint32_t(id));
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
