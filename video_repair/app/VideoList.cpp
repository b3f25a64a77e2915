// The file-list page's list: the videos the user adds, ticks and removes.
#include "video_repair/app/VideoRepairWindow.h"

#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/WindowParts.h"
#include "video_repair/engine/EngineState.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace corvidane {

// Other code uses these column positions as plain numbers: the tick is in column 0, OnAddMOVFile
// compares the path text in column 1, and ApplyVideoListWidths sizes 0, 1, 2, 7 and 8. Moving a
// heading means changing those too.
void VideoRepairWindow::SetVideoListHeaders()
{
    m_pVideoList->setHeaderLabels({tr(" File Name"), tr(" Path"), tr(" Size (MB)"), QStringLiteral("FileID"),
                                   QStringLiteral("ParentID"), QStringLiteral("Status"),
                                   QStringLiteral("TemporaryPath"), tr(" Modified Date"), tr(" Created Date")});
}

void VideoRepairWindow::ApplyVideoListWidths()
{
    const VideoListWidths w = VideoListColumnWidths(CurrentLanguage());
    // The width table has one entry per section listed here, not per column: w.w[3] belongs to
    // column 7 and w.w[4] to column 8.
    const int sections[5] = {0, 1, 2, 7, 8};
    // A caption longer in the language than the table allows widens its column.
    SetHeaderFont(m_pVideoList->header(), m_pVideoList->font());
    for (int i = 0; i < 5; ++i)
        m_pVideoList->header()->resizeSection(
            sections[i], qMax(repair::Scaled(w.w[i]), m_pVideoList->header()->sectionSizeHint(sections[i])));
    // The dates whole in their columns, in the language's own form.
    const int margin =
        2 * (m_pVideoList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pVideoList) + 1);
    // The margin counts both edges of a cell, since the text width alone would leave the date too
    // little room.
    const int date = repair::WidestDateText(QFontMetrics(m_pVideoList->font())) + margin + repair::Scaled(4);
    for (int c : {7, 8})
        m_pVideoList->header()->resizeSection(c, qMax(m_pVideoList->header()->sectionSize(c), date));
    FitColumnsInList(m_pVideoList, 1);
}

// OnAddMOVFile runs this while m_bVideoListShown is still false. The font must be set before
// ApplyVideoListWidths, which measures captions and dates in the list's own font.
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
    repair::SetFileListLooks(m_pVideoList, {3, 4, 5, 6});
    m_pVideoList->setAutoFillBackground(true);
    m_pVideoList->setFocusPolicy(Qt::StrongFocus); // Space ticks the current row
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
    // With 3 rows, 0 unticked gives Checked, 3 gives Unchecked, and 1 or 2 give PartiallyChecked.
    // The box must change without its signal: a partial state would reach OnCheckBoxbtnClicked as
    // false and clear every tick in the list.
    SetCheckedQuietly(SelectAllBtn, unchecked == 0   ? Qt::Checked
                                    : unchecked == n ? Qt::Unchecked
                                                     : Qt::PartiallyChecked);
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
        // Pending events run between files, so the window keeps answering during a long selection.
        // The row count is read afresh for each file afterwards.
        QCoreApplication::processEvents();
        const QFileInfo info(chosen);
        const QString path = info.absoluteFilePath();
        bool duplicate = false;
        // Absolute paths are compared as text, so links are not resolved. Rows added earlier in
        // this same loop count too.
        for (int i = 0; i < m_pVideoList->topLevelItemCount() && !duplicate; ++i)
            duplicate = QFileInfo(m_pVideoList->topLevelItem(i)->text(1)).absoluteFilePath() == path;
        if (duplicate) {
            ShowMessage(QObject::tr("Files already added to list will be skipped."));
            continue;
        }
        if (!IsVideoSuffix(info.suffix()) || info.isDir() || !info.isFile())
            continue;
        // Some file systems keep no birth time, and the metadata change time then fills the
        // created column. The id moves on only when a row is added, so a skipped file uses up no
        // number.
        QTreeWidgetItem* item = repair::AddFileRow(
            m_pVideoList, info, path, FormatFileSize(info.size()),
            info.birthTime().isValid() ? info.birthTime() : info.metadataChangeTime(), m_nNextFileId, icons);
        for (int c : {0, 2, 3, 4, 5, 6}) {
            item->setSizeHint(c, QSize(repair::Scaled(20, s), repair::Scaled(20, s)));
            item->setFont(c, repair::RobotoFont(10));
        }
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
    // Taking a row out moves the later ones up, so the index advances only past a row that stays.
    // With A and B ticked and C not, i stays 0 for both deletions and then steps past C. The taken
    // item belongs to the caller, hence the delete.
    for (int i = 0; i < m_pVideoList->topLevelItemCount();) {
        if (m_pVideoList->topLevelItem(i)->checkState(0) == Qt::Checked)
            delete m_pVideoList->takeTopLevelItem(i);
        else
            ++i;
    }
    if (m_pVideoList->topLevelItemCount() == 0) {
        RemoveBtn->setEnabled(false);
        SetCheckedQuietly(SelectAllBtn, Qt::Unchecked);
        SelectAllBtn->setEnabled(false);
    }
    RepairBtn->setEnabled(false);
}

// Runs on the box's stateChanged signal. Ticking rows from code does not emit itemClicked, so
// OnItemClicked does not follow and both buttons are set here, staying disabled for an empty list.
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
    // Fewer unticked rows than rows means at least one tick: 2 of 3 unticked enables both buttons,
    // 3 of 3 disables them.
    RepairBtn->setEnabled(unchecked < n);
    RemoveBtn->setEnabled(unchecked < n);
    UpdateSelectAllState();
}

} // namespace corvidane
