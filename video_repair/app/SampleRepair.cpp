// The advanced repair: a video not repaired repaired again with a sample
// video of the same camera, alone or with every such video of its format.
#include "video_repair/app/VideoRepairWindow.h"

#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/WindowParts.h"
#include "video_repair/engine/EngineState.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace corvidane {

// The intro dialog is built anew for each video because its constructor stores sourcePath in
// g_strAdvanceRepairFile, the file that OnRepairRefrenceFile repairs when the same-format box is
// unticked. Its Next button calls the lambda below, which leads on to the sample dialog.
void VideoRepairWindow::OpenAdvancedRepair(const QString& sourcePath)
{
    // The sample dialog opens unticked: an earlier "apply to all files of
    // same format" does not carry over to this video.
    g_bApplyToSameFormat = false;
    g_lstSameFormatFiles.clear();
    m_pReferenceFileDlg->Reset();
    delete m_pAdvancedRepairDlg;
    m_pAdvancedRepairDlg = new AdvancedRepairDlg(nullptr, sourcePath);
    // This window deletes the dialog itself on the next call, so closing must not delete it:
    // m_pAdvancedRepairDlg would be left dangling.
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

// The list is rebuilt from nothing on each click, so repeated clicks add no path twice. It is
// filled for an unticked box too, but OnRepairRefrenceFile reads it only while
// g_bApplyToSameFormat is set.
void VideoRepairWindow::OnRefe_CheckBoxClicked()
{
    g_lstSameFormatFiles.clear();
    g_bApplyToSameFormat = m_pReferenceFileDlg->refe_CheckBox->isChecked();
    // Suffixes are compared in upper case, so a sample "a.mp4" matches a row "B.MP4".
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
    // A second request during a run leaves before any flag, label or row is changed.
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
    // AwaitsAdvancedRepair is asked again here, so a path whose row no longer qualifies drops out
    // of the job.
    for (const QString& path : jobs)
        for (int i = 0; i < m_lstRowRecords.size(); ++i)
            if (m_lstRowRecords[i].strSourcePath == path && AwaitsAdvancedRepair(i) && !rows.contains(i))
                rows << i;
    // This pass over the whole list must come before the one that queues the job: it unticks each
    // row of outcome "0" and rewrites its status, which would wipe the tick and the "Queued" text.
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        item->setData(kState, Qt::UserRole, false);
        if (item->text(kOutcome) == QLatin1String("1")) {
            SetRowStatus(i, RepairedStatus(i), "gray", Qt::AlignVCenter);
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
    PlanRun(rows);
    // With no row to repair, the run ends through OnRepairFinish at once, before the list and the
    // Back button are locked.
    if (rows.isEmpty()) {
        OnRepairFinish();
        return;
    }
    m_pRepairList->setEnabled(false);
    saveBtn->hide();
    BackBtn->setEnabled(false);
    StartNextJob();
}

} // namespace corvidane
