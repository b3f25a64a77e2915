// The hand-over of a save to the saving thread: the destination dialog and
// checks, the start, the progress relay, the thread's questions and the
// closing message. The texts keep the result page's translation context
// (ScanResultPageWdgt::tr).
#include "recovery/ui/results/ResultSavingHandOver.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/forensic/FoundHtmlList.h"
#include "recovery/saving/DestinationChecks.h"
#include "recovery/ui/dialogs/FramelessDialog.h"
#include "recovery/ui/dialogs/MessageShortcuts.h"
#include "recovery/ui/dialogs/SaveMessageWdgt.h"
#include "recovery/ui/recover/QAbortSaving.h"
#include "recovery/ui/recover/QFileExistDlg.h"
#include "recovery/ui/recover/QInfoDlg.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/recover/QSavingProgress.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/theme/StyleSheets.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr uint32_t kResultSavingHandOverMessageIconInformation = 2;

QRect ResultSavingHandOverMainRect(QWidget* page)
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

ResultSavingHandOver::ResultSavingHandOver(QWidget* page, AlertRunner runAlert)
    : m_page(page), m_runAlert(std::move(runAlert))
{
    qRegisterMetaType<SaveTreeUpdate>("SaveTreeUpdate");
    m_thread = new QSavingFilesThread(this);
    QSavingFilesThread* t = m_thread;
    using T = QSavingFilesThread;
    using H = ResultSavingHandOver;
    connect(t, &T::ProcessStart, this, &H::OnProcessStart);
    connect(t, &T::SetProgressRange, this, &H::SetMainRange);
    connect(t, &T::StepPrgValue, this, &H::StepMain);
    connect(t, &T::SetProgressMsg1, this, [this](const QString& text) {
        if (m_progress)
            m_progress->prgMsg1->setPlainText(text);
    });
    connect(t, &T::SetProgressMsg2, this, [this](const QString& text) {
        if (m_progress)
            SetElided(m_progress->prgMsg2, text);
    });
    connect(t, &T::SetProgressMsg3, this, [this](const QString& text) {
        if (m_progress)
            SetElided(m_progress->prgMsg3, text);
    });
    connect(t, &T::SetProgressTemp, this, &H::SetTempRange);
    connect(t, &T::StepPrgTemp, this, [this] { StepTemp(1); });
    connect(t, &T::StepPrgTempVal, this, &H::StepTemp);
    connect(t, &T::StepPrgTempCurrVal, this, &H::SetTempValue);
    connect(t, &T::SavingProgress, this, &H::SetTempValue);
    connect(t, &T::ShowHideProgressTemp, this, [this](bool show) {
        if (m_progress)
            m_progress->prgBarTemp->setVisible(show);
    });
    connect(t, &T::OnUncheckAllSelectedItem, this, &H::OnUncheckAll);
    connect(t, &T::ProcessFinish, this, &H::OnProcessFinish);
    connect(t, &T::SaveDestinationError, this, [this](const QString& text) { m_saveError = text; });
    connect(t, &T::OnReportSaveInit, this, &H::OnReportInit);
    // The thread waits in these until the page has answered or updated.
    connect(t, &T::CheckUncheckListAfterSave, this, &H::ListMarkAfterSave, Qt::BlockingQueuedConnection);
    connect(t, &T::CheckUncheckDirAfterSave, this, &H::DirMarkAfterSave, Qt::BlockingQueuedConnection);
    connect(t, &T::FileExistAction, this, &H::OnFileExists, Qt::BlockingQueuedConnection);
    connect(t, &T::AbortSaving, this, &H::OnAbortAsked, Qt::BlockingQueuedConnection);
    connect(t, &T::ErrorInfoMsg, this, &H::OnErrorInfo, Qt::BlockingQueuedConnection);
}

ResultSavingHandOver::~ResultSavingHandOver() = default;

// ---- The destination ------------------------------------------------------------------------

bool ResultSavingHandOver::AskDestination(QString* destination)
{
    auto* dialog = new QSavingMainWindow(PageTheme::CurrentPageId(), m_page);
    dialog->AdvancedSettingsButton->setEnabled(true);
    dialog->AdvancedSettingsButton->show();
    // The dialog is the page's child: should the page go during the modal
    // loop, the dialog goes with it (and this object with the page) and the
    // flow ends.
    QPointer<QWidget> page(m_page);
    QPointer<QSavingMainWindow> box(dialog);
    CenterWidgetInRect(dialog, ResultSavingHandOverMainRect(m_page));
    const int result = dialog->exec();
    if (!page || !box)
        return false;
    const bool start = result == QDialog::Accepted && box->StartRecoveryButton->isChecked();
    const QString text = box->DestinationLineEdit->text();
    delete box.data();
    if (!start)
        return false;
    if (text.isEmpty()) {
        ShowSmallMessage(kResultSavingHandOverMessageIconInformation, ScanResultPageWdgt::tr("Invalid Destination"),
                         ScanResultPageWdgt::tr("Choose a valid destination to save data."), 1, ResultSavingHandOverMainRect(m_page),
                         m_page->window());
        return false;
    }
    *destination = text;
    return true;
}

void ResultSavingHandOver::SetWholeResultFlag(int64_t markedBytes)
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

namespace {
bool RefuseDestination(QWidget* page, const DestinationReport& report, int64_t requiredBytes)
{
    const QRect rect = ResultSavingHandOverMainRect(page);
    switch (report.verdict) {
    case DestinationVerdict::Accepted: return true;
    case DestinationVerdict::Missing:
        ShowSmallMessage(kResultSavingHandOverMessageIconInformation, ScanResultPageWdgt::tr("Invalid Destination"),
                         ScanResultPageWdgt::tr("Choose a valid destination to save data."), 2, rect, page->window());
        return false;
    case DestinationVerdict::NotWritable:
        ShowSmallMessage(kResultSavingHandOverMessageIconInformation, ScanResultPageWdgt::tr("Invalid Destination"),
                         ScanResultPageWdgt::tr(
                             "The selected destination cannot be written to. Select a different folder to proceed."),
                         2, rect, page->window());
        return false;
    case DestinationVerdict::OnSource:
        ShowSmallMessage(
            kResultSavingHandOverMessageIconInformation, ScanResultPageWdgt::tr("Invalid Destination"),
            ScanResultPageWdgt::tr("You can't save on the partition from which you are recovering data. Select a "
                                   "different partition to proceed."),
            2, rect, page->window());
        return false;
    case DestinationVerdict::InsufficientSpace:
        ShowSmallMessage(kResultSavingHandOverMessageIconInformation, ScanResultPageWdgt::tr("Insufficient Space"),
                         ScanResultPageWdgt::tr("Insufficient space at selected destination path.")
                             + QStringLiteral("<br>") + ScanResultPageWdgt::tr("Required Space: ")
                             + gApp.FormatLargeSize(requiredBytes) + QStringLiteral(", ")
                             + ScanResultPageWdgt::tr("Available Space: ")
                             + gApp.FormatLargeSize(int64_t(report.availableBytes)),
                         2, rect, page->window());
        return false;
    }
    return false;
}
} // namespace

bool ResultSavingHandOver::CheckDestination(const QString& destination, const DriveNode* source, int64_t requiredBytes)
{
    return RefuseDestination(m_page, ::CheckDestination(destination, SourceDevicesOf(source, false), requiredBytes),
                             requiredBytes);
}

bool ResultSavingHandOver::CheckOpticalDestination(const QString& destination, int64_t requiredBytes)
{
    return RefuseDestination(m_page, ::CheckDestination(destination, SourceDevicesOf(nullptr, true), requiredBytes),
                             requiredBytes);
}

void ResultSavingHandOver::Start(const QString& destination, uint32_t files)
{
    m_thread->StartSaving(destination, gApp.bCreateZip, gApp.bZipSingleFile, gApp.bSelectionIsAll,
                          uint8_t(gApp.nRecoveryOption), 0, gApp.pFoundRoot, files);
}

// ---- Relay of the saving thread -------------------------------------------------------------

void ResultSavingHandOver::OnProcessStart()
{
    OpenProgress(false);
}

void ResultSavingHandOver::CloseProgress()
{
    if (m_progress)
        m_progress->close();
}

void ResultSavingHandOver::OpenProgress(bool hashMode)
{
    if (m_progress)
        m_progress->deleteLater();
    m_progress = new QSavingProgress(PageTheme::CurrentPageId(), hashMode, m_page);
    m_progress->prgMsg1->clear();
    m_progress->prgMsg2->clear();
    m_progress->prgMsg3->clear();
    m_progress->prgBarMain->reset();
    m_progress->prgBarTemp->reset();
    m_progress->stopBtn->setEnabled(true);
    m_progress->prgBarTemp->hide();
    CenterWidgetInRect(m_progress, ResultSavingHandOverMainRect(m_page));
    m_progress->show();
}

void ResultSavingHandOver::SetMainRange(ulong max)
{
    if (!m_progress)
        return;
    m_progress->prgBarMain->reset();
    m_progress->prgBarMain->setRange(0, int(std::min<ulong>(max, INT32_MAX)));
}

void ResultSavingHandOver::StepMain()
{
    if (m_progress)
        m_progress->prgBarMain->setValue(m_progress->prgBarMain->value() + 1);
}

void ResultSavingHandOver::SetTempRange(ulong max)
{
    if (!m_progress)
        return;
    m_progress->prgBarTemp->reset();
    m_progress->prgBarTemp->setRange(0, int(std::min<ulong>(max, INT32_MAX)));
}

void ResultSavingHandOver::StepTemp(ulong step)
{
    if (m_progress)
        m_progress->prgBarTemp->setValue(m_progress->prgBarTemp->value() + int(step));
}

void ResultSavingHandOver::SetTempValue(ulong value)
{
    if (m_progress)
        m_progress->prgBarTemp->setValue(int(value));
}

void ResultSavingHandOver::OnUncheckAll(ulong total)
{
    if (!m_progress)
        return;
    m_progress->prgMsg3->setPlainText(ScanResultPageWdgt::tr("Updating list..."));
    SetTempRange(total);
}

void ResultSavingHandOver::OnReportInit(ulong count)
{
    if (!m_progress)
        return;
    m_progress->SetTitle(ScanResultPageWdgt::tr("Forensic Report"));
    m_progress->prgMsg1->setPlainText(ScanResultPageWdgt::tr("Saving Forensic Report..."));
    m_progress->prgMsg3->setPlainText(ScanResultPageWdgt::tr("Getting file details..."));
    SetTempRange(count);
}

// The questions are top-level dialogs; as children of the page they go
// with it should the page go while one is open (and this object with the
// page: nothing here is touched after the dialog).
void ResultSavingHandOver::OnFileExists(QString* out, const QString& name)
{
    auto* dialog = new QFileExistDlg(PageTheme::CurrentPageId(), out, name, m_thread->strCurrentFolder);
    dialog->setParent(m_page, dialog->windowFlags());
    m_runAlert(dialog);
}

void ResultSavingHandOver::OnAbortAsked(const QString& name, int* answer)
{
    auto* dialog = new QAbortSaving(PageTheme::CurrentPageId(), name, answer);
    dialog->setParent(m_page, dialog->windowFlags());
    m_runAlert(dialog);
}

void ResultSavingHandOver::OnErrorInfo(int* reply, int* forAll, const QString& text)
{
    auto* dialog = new QInfoDlg(PageTheme::CurrentPageId(), reply, forAll, text);
    dialog->setParent(m_page, dialog->windowFlags());
    m_runAlert(dialog);
}

void ResultSavingHandOver::OnProcessFinish(bool aborted)
{
    if (m_progress)
        m_progress->close();
    emit SavingEnded();
    const QRect rect = ResultSavingHandOverMainRect(m_page);
    if (!m_saveError.isEmpty()) {
        // The destination refused a write: what was saved before stays.
        ShowSmallMessage(kResultSavingHandOverMessageIconInformation, ScanResultPageWdgt::tr("Saving"),
                         ScanResultPageWdgt::tr("Saving stopped: %1").arg(m_saveError), 1, rect, m_page->window());
        m_saveError.clear();
        return;
    }
    if (aborted) {
        ShowSmallMessage(kResultSavingHandOverMessageIconInformation, ScanResultPageWdgt::tr("Saving"),
                         ScanResultPageWdgt::tr("Saving process aborted"), 1, rect, m_page->window());
        return;
    }
    auto* box = new SaveMessageWdgt(PageTheme::CurrentPageId(), m_page);
    box->setAttribute(Qt::WA_DeleteOnClose);
    CenterWidgetInRect(box, rect);
    box->SetTextPalette();
    const QString dest =
        m_thread->strDestPath.endsWith(QLatin1Char('/')) ? m_thread->strDestPath.chopped(1) : m_thread->strDestPath;
    box->SetDataPath(m_thread->bCreateZip && m_thread->bZipSingleFile
                         ? dest + QLatin1Char('/')
                         : dest + QLatin1Char('/') + ScanResultPageWdgt::tr("#Root"));
    // The hash list of the forensic settings: written when the saved files
    // carry digests; a list that could not be written is said so.
    const forensic::HashListPlace place = forensic::HashListPlaceAfterSave(forensic::SavedRootFolder(*m_thread));
    const forensic::SavedHashList list = forensic::WriteHashListAfterSave(
        *m_thread, place, gApp.strReportTemplatePaths[2], gApp.strReportTemplatePaths[3]);
    m_lastHashList = list.outcome.written ? list.outcome.path : QString();
    if (list.outcome.written) {
        box->HashDescLabel->setText(ScanResultPageWdgt::tr("Hash values saved in the HTML."));
        box->SetHashPath(QFileInfo(list.outcome.path).path());
        box->HashDescLabel->show();
        box->HashClickButton->show();
    } else if (list.attempted) {
        box->HashDescLabel->setText(
            ScanResultPageWdgt::tr("The HTML hash list could not be written: %1").arg(list.outcome.error));
        box->HashDescLabel->show();
        box->HashClickButton->hide();
    } else {
        box->HashDescLabel->hide();
        box->HashClickButton->hide();
    }
    box->show();
}

#include "moc_ResultSavingHandOver.cpp"
