// The preview of a repaired copy in the system's video player.
#include "video_repair/app/VideoRepairWindow.h"

#include "repair_common/widgets/RepairGlobals.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/WindowParts.h"

#include <QDir>
#include <QTreeWidget>

namespace corvidane {

void VideoRepairWindow::StartPreviewPlayer(const QString& path)
{
    // A player that is still starting counts as busy too, so a second request is dropped without a
    // message.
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
    // This blocks the window for up to 10 seconds while the program starts. The process is a
    // member, so playback goes on after the method returns.
    if (!m_player.waitForStarted(10000))
        ShowMessage(tr("The video player could not be started: %1").arg(QDir::toNativeSeparators(program)));
}

void VideoRepairWindow::OnClickPreviewBtn(unsigned int id)
{
    g_bHelpTopicSaving = true;
    g_bHelpTopicAbout = g_bHelpTopicAdding = g_bHelpTopicRepairing = g_bHelpTopicAdvanced = false;
    QString advanced;
    for (int i = 0; i < m_lstRowRecords.size(); ++i) {
        // The button carries a record id, not a row number. The index of the matching record is
        // then used as the row in m_pRepairList, so both must keep the same order.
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
    // The path was copied out of the record and the loop has ended, so nothing here still depends
    // on the records while the advanced repair is open.
    if (!advanced.isEmpty())
        OpenAdvancedRepair(advanced);
}

void VideoRepairWindow::OnDoubleClicked(QTreeWidgetItem* item, int)
{
    // Only a repaired copy is ever handed to the player.
    const int row = m_pRepairList->indexOfTopLevelItem(item);
    // An item that is not a top-level row gives -1, which must be ruled out before the records are
    // indexed.
    if (row >= 0 && IsRowRepaired(row) && NonEmptyFile(m_lstRowRecords[row].strCopyPath))
        StartPreviewPlayer(m_lstRowRecords[row].strCopyPath);
}

} // namespace corvidane
