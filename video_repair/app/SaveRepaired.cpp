/*
 * Saves the repaired copies of the ticked rows and reports which could not be saved. The window
 * first plans pairs of copy and target in m_saveItems, with the matching row numbers in
 * m_saveRows, then hands the pairs to CopyThread. The thread signals its progress and collects
 * failures by item index, and OnProgressFinish turns these back into rows and a message. Both ways
 * of saving, beside the sources or into one folder, meet in OnCustomLocation, which starts the
 * thread.
 */
#include "video_repair/app/SaveRepaired.h"

#include "video_repair/app/VideoRepairWindow.h"

#include "repair_common/save/SaveCopy.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/WindowParts.h"
#include "video_repair/engine/EngineState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>

namespace corvidane {

// The entries of taken are full paths, not names: they stand for targets already planned but not
// yet on disk. If "a.mp4" exists in the folder and the path of "Copy(2)_a.mp4" is in taken, the
// result is "Copy(3)_a.mp4".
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
    // run() reads m_items and writes m_failures in the other thread, so neither may be replaced
    // while it runs.
    if (isRunning())
        return;
    m_items = items;
    m_failures.clear();
    start(QThread::LowPriority);
}

void CopyThread::run()
{
    for (int i = 0; i < m_items.size(); ++i) {
        // Sent before the copy, so the value is the number of items already dealt with: three
        // items give 0, 1 and 2.
        emit ProgressValue(unsigned(i));
        const Item& item = m_items[i];
        // A folder that cannot be made fails the copy below with the
        // system's error of that folder.
        QDir().mkpath(QFileInfo(item.target).absolutePath());
        // The name was free when it was planned, but a file may have taken it since.
        if (QFileInfo::exists(item.target)) {
            m_failures.append({i, tr("a file of that name exists and was kept")});
            continue;
        }
        const repair::CopyResult copy = repair::CopyIntoPlace(item.source, item.target, false);
        QString why;
        switch (copy.failure) {
        // This continues the for loop, not just the switch, so a copy that was made adds no
        // failure.
        case repair::CopyFailure::None: continue;
        case repair::CopyFailure::Unreadable: why = tr("the repaired copy cannot be read"); break;
        case repair::CopyFailure::DestinationFull: why = tr("the destination is full"); break;
        case repair::CopyFailure::Exists: why = tr("a file of that name exists and was kept"); break;
        case repair::CopyFailure::Other: why = copy.detail.isEmpty() ? tr("the copy failed") : copy.detail; break;
        }
        m_failures.append({i, why});
    }
    emit ProgressFinish();
}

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
    QList<int> rows;
    QStringList targets;
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        if (item->checkState(kName) != Qt::Checked || !IsRowRepaired(i)
            || !NonEmptyFile(m_lstRowRecords[i].strCopyPath))
            continue;
        // Each row gets the folder of its own source, so one save can write to several folders.
        const QString folder = QFileInfo(m_lstRowRecords[i].strSourcePath).absolutePath() + QStringLiteral("/Repaired");
        const QString target = folder + QLatin1Char('/')
                               + FreeCopyName(folder, QFileInfo(m_lstRowRecords[i].strCopyPath).fileName(), targets);
        targets << target;
        items.append({m_lstRowRecords[i].strCopyPath, target});
        rows << i;
    }
    m_bSavingToSource = true;
    m_saveItems = items;
    m_saveRows = rows;
    // The targets are listed as kept before they exist; OnProgressFinish takes out those that are
    // still not on disk at the end.
    for (const CopyThread::Item& it : items)
        g_lstKeptCopies << it.target;
    OnCustomLocation(QString());
}

// An empty folder means that OnSavedMsg has already filled m_saveItems and m_saveRows; any other
// folder makes the plan here.
void VideoRepairWindow::OnCustomLocation(QString folder)
{
    if (m_savingThread.isRunning())
        return;
    m_pSaveDlg->close();
    const QString status = tr("Wait while repaired files are being saved.");
    if (!folder.isEmpty()) {
        m_bSavingToSource = false;
        m_saveItems.clear();
        m_saveRows.clear();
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
            m_saveRows << i;
        }
    }
    // The list stays locked while copying because m_saveRows holds row numbers that
    // OnProgressFinish uses afterwards.
    m_pRepairList->setEnabled(false);
    BackBtn->setEnabled(false);
    FileProgress->reset();
    // An empty plan counts as 1, since a Qt progress bar with the range 0 to 0 shows a busy
    // indicator.
    FileProgress->setMaximum(qMax(1, m_saveItems.size()));
    FileProgress->show();
    FileNameLabl->setText(status);
    FileNameLabl->show();
    Select_All->setEnabled(false);
    saveBtn->setEnabled(false);
    m_bSaving = true;
    // An empty plan is started too: the thread finishes at once and OnProgressFinish tells the
    // user that nothing was selected.
    m_savingThread.Start(m_saveItems);
}

void VideoRepairWindow::OnProgressValue(unsigned int index)
{
    FileProgress->setValue(int(index));
    saveBtn->setEnabled(false);
}

void VideoRepairWindow::OnProgressFinish()
{
    // The signal is sent from inside run(), so the thread may still be ending; waiting lets the
    // failures be read after it and keeps a following Start from being turned away.
    m_savingThread.wait();
    m_bSaving = false;
    const QList<CopyThread::Failure> failures = m_savingThread.Failures();
    if (m_bSavingToSource)
        for (const CopyThread::Item& it : m_saveItems)
            if (!QFileInfo::exists(it.target))
                g_lstKeptCopies.removeAll(it.target);
    BackBtn->setEnabled(true);
    Select_All->setEnabled(true);
    // A saved row is done with; a row whose copy was not saved stays ticked,
    // so that Save can be pressed again for it, into another folder.
    QList<int> unsaved;
    QStringList lines;
    for (const CopyThread::Failure& f : failures) {
        if (f.item < 0 || f.item >= m_saveItems.size())
            continue;
        // m_saveItems and m_saveRows run in parallel, so an item's index gives its row; the
        // fallback -1 matches no row.
        unsaved << m_saveRows.value(f.item, -1);
        lines << QFileInfo(m_saveItems[f.item].target).fileName() + QStringLiteral(": ") + f.reason;
    }
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i)
        if (!unsaved.contains(i))
            m_pRepairList->topLevelItem(i)->setCheckState(kName, Qt::Unchecked);
    FileNameLabl->hide();
    FileProgress->hide();
    UpdateRepairSelectState();
    m_pRepairList->setEnabled(true);
    if (m_saveItems.isEmpty())
        ShowMessage(tr("No repaired file was selected, so nothing was saved."));
    else if (lines.isEmpty())
        ShowMessage(tr("Repaired files saved successfully."));
    else
        ShowMessage(tr("These repaired files could not be saved: %1").arg(lines.join(QStringLiteral("; "))), true);
}

} // namespace corvidane

#include "moc_SaveRepaired.cpp"
