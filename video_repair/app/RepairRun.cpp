// The repair run: the ticked videos copied into the repair list, the jobs
// handed to the engine one after another, each row's outcome and reason as
// the engine reports them, the copies settled per row, Stop and the end of
// the run.
#include "video_repair/app/VideoRepairWindow.h"

#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairScale.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "repair_common/widgets/RepairAccess.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/WindowParts.h"
#include "video_repair/engine/EngineState.h"
#include "video_repair/engine/RefusalReasons.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidgetItemIterator>

namespace corvidane {

// The labels stand in column order, fourteen in all, and must match both the column count set in
// OnRepairMOVFiles() and the column constants. The seven captions left untranslated belong to
// columns 3, 4, 5 and 10 to 13, the same set that OnRepairMOVFiles() hands to SetFileListLooks();
// the row codes live among them.
void VideoRepairWindow::SetRepairListHeaders()
{
    m_pRepairList->setHeaderLabels({tr(" File Name"), tr("  Path"), tr(" Size (MB)"), QStringLiteral("FileID"),
                                    QStringLiteral("ParentID"), QStringLiteral("TemporaryPath"), tr(" Modified Date"),
                                    tr(" Created Date"), tr(" Status"), tr(" Action"), QStringLiteral(" Action2"),
                                    QStringLiteral("Repairing status"), QStringLiteral("Source Path"), QString()});
}

// Starts from the width table of the language, raises columns to what their captions, statuses and
// dates need, and finally lets the path and then the name give back room. SetRepairListHeaders()
// has to come first, since the size hints are taken from the captions.
void VideoRepairWindow::ApplyRepairListWidths()
{
    const RepairListWidths w = RepairListColumnWidths(CurrentLanguage());
    // Entry i of the width table belongs to the column named at place i here, not to column i: the
    // fourth width goes to column 6, the modified date.
    const int sections[7] = {0, 1, 2, 6, 7, 8, 9};
    SetHeaderFont(m_pRepairList->header(), m_pRepairList->font());
    // The larger of the two wins: a scaled table width of 90 against a caption that needs 104
    // gives 104.
    for (int i = 0; i < 7; ++i)
        m_pRepairList->header()->resizeSection(
            sections[i], qMax(repair::Scaled(w.w[i]), m_pRepairList->header()->sectionSizeHint(sections[i])));
    // The status column holds each status of the language whole.
    const QFontMetrics rows(m_pRepairList->font());
    // Qt's item delegate keeps the focus frame's margin plus one pixel free on each side of the
    // text. A margin of 2 therefore adds 2 * (2 + 1) = 6 pixels.
    const int margin =
        2 * (m_pRepairList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pRepairList) + 1);
    int status = m_pRepairList->header()->sectionSize(kStatus);
    // Every text that can be written into the status column has to be in this list, those of
    // NotRepairedStatus() and RepairedStatus() included. A new status that is left out may be cut
    // off in the longer languages.
    for (const QString& text :
         {tr("Queued"), tr("Processing"), tr("Completed"), tr("Partly repaired"), tr("Failed"), tr("Aborted"),
          tr("Awaiting Action"), tr("File missing"), tr("Empty file"), tr("Not a video")})
        status = qMax(status, rows.horizontalAdvance(text) + margin + repair::Scaled(4));
    m_pRepairList->header()->resizeSection(kStatus, status);
    // The dates whole in their columns, in the language's own form.
    const int date = repair::WidestDateText(rows) + margin + repair::Scaled(4);
    // Raises only: a date column that is already wider than the widest date keeps its width.
    for (int c : {kModified, kCreated})
        m_pRepairList->header()->resizeSection(c, qMax(m_pRepairList->header()->sectionSize(c), date));
    // The action column holds the longer of its two links.
    const QFontMetrics link(repair::RobotoFont(10, QFont::Normal, true));
    // The path gives way first, then the name (both cut in their middle).
    const int action =
        qMax(link.horizontalAdvance(tr("Preview")), link.horizontalAdvance(tr("Advance Repair"))) + repair::Scaled(8);
    FitColumnsInList(m_pRepairList, kPath, action);
    FitColumnsInList(m_pRepairList, kName, action);
}

// Goes by the outcome code, not by the translated status, so the answer is the same in every
// language. A row that does not exist gives false. The code is the engine's word only; callers
// that need the file itself also ask NonEmptyFile().
bool VideoRepairWindow::IsRowRepaired(int row) const
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    return item && item->text(kOutcome) == QLatin1String("1");
}

// True only for a row reported as not repaired whose reason counts as a damaged video; missing,
// empty and non-video files get no such offer. The item test comes first and also rules out
// negative rows, so only the upper bound of the records is left to check.
bool VideoRepairWindow::AwaitsAdvancedRepair(int row) const
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    return item && item->text(kOutcome) == QLatin1String("0") && row < m_lstRowRecords.size()
           && video_engine::RefusalKindOf(m_lstRowRecords[row].strReason) == video_engine::RefusalKind::DamagedVideo;
}

// Turns the kind of refusal into the status text. A damaged video falls under the default,
// Awaiting Action, the state in which ShowNotRepaired() can offer the advanced repair. A row
// beyond the records is classified with an empty reason.
QString VideoRepairWindow::NotRepairedStatus(int row) const
{
    switch (video_engine::RefusalKindOf(row < m_lstRowRecords.size() ? m_lstRowRecords[row].strReason : QString())) {
    case video_engine::RefusalKind::MissingFile: return tr("File missing");
    case video_engine::RefusalKind::EmptyFile: return tr("Empty file");
    case video_engine::RefusalKind::NotAVideo: return tr("Not a video");
    default: return tr("Awaiting Action");
    }
}

// A copy that was written but lacks something has that noted in strMissing and counts as partly
// repaired. It is still a repaired row, with outcome "1".
QString VideoRepairWindow::RepairedStatus(int row) const
{
    return row < m_lstRowRecords.size() && !m_lstRowRecords[row].strMissing.isEmpty() ? tr("Partly repaired")
                                                                                      : tr("Completed");
}

// Runs twice for a video that fails: once from SetRowOutcome() during the run, in gray and without
// the button, and again when the run ends, in blue with the button offered. The row's strReason
// must be set beforehand, since status, button and explanation all follow from it. The colour
// given applies only to rows that await the advanced repair; the others turn black.
void VideoRepairWindow::ShowNotRepaired(int row, const char* colour, bool offerAdvancedRepair)
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    if (!item)
        return;
    // The outcome is written first because AwaitsAdvancedRepair() and ShowRowReason() both read it
    // from this column.
    item->setText(kOutcome, QStringLiteral("0"));
    item->setCheckState(kName, Qt::Unchecked);
    const bool advanced = AwaitsAdvancedRepair(row);
    SetRowStatus(row, NotRepairedStatus(row), advanced ? colour : "black", Qt::AlignVCenter);
    StyleActionButton(row, false);
    QWidget* button = m_lstRowRecords[row].pActionButton;
    // The caller's offer alone is not enough: an empty file keeps its button hidden even at the
    // end of the run.
    button->setVisible(advanced && offerAdvancedRepair);
    button->setEnabled(advanced && offerAdvancedRepair);
    ShowRowReason(row);
}

// Keeps at most one child line below a row, saying why the video was not repaired or what a
// partial copy lacks. It reads the outcome, the failed flag and the record, so those must be up to
// date before the call. Calling it again rewrites the same line.
void VideoRepairWindow::ShowRowReason(int row)
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    if (!item)
        return;
    // A row not repaired, or reported repaired without a copy to show for it.
    const bool failed = item->text(kOutcome) == QLatin1String("0")
                        || (item->text(kOutcome) == QLatin1String("1") && item->data(kStatus, Qt::UserRole).toBool());
    // A reason left in the record is shown only while the row counts as failed, so it cannot
    // appear below a repaired video.
    const QString reason = row < m_lstRowRecords.size() && failed ? m_lstRowRecords[row].strReason : QString();
    // A copy repaired in part says what it lacks.
    const QString missing = row < m_lstRowRecords.size() && !failed && item->text(kOutcome) == QLatin1String("1")
                                ? m_lstRowRecords[row].strMissing
                                : QString();
    // The status tells why too, in the window's language.
    if (!reason.isEmpty())
        item->setToolTip(kStatus, TranslatedReason(reason));
    // takeChildren() detaches the line from the row and hands over its ownership, so it has to be
    // deleted here.
    if (reason.isEmpty() && missing.isEmpty()) {
        qDeleteAll(item->takeChildren());
        return;
    }
    // An existing line is used again, otherwise each language change would add another. The
    // constructor attaches the new line to the row, which owns it from then on.
    QTreeWidgetItem* line = item->childCount() ? item->child(0) : new QTreeWidgetItem(item);
    // Enabled and nothing more: the line can be neither selected nor ticked, so it never looks
    // like a video of its own.
    line->setFlags(Qt::ItemIsEnabled);
    // Spanning and expanding take effect only for items already in a tree, which holds here
    // because the line was attached above.
    line->setFirstColumnSpanned(true);
    // A reason takes precedence over a note of missing parts. Only the reason gets the "Not
    // repaired" prefix, since the other line belongs to a copy that exists.
    const QString text =
        reason.isEmpty() ? TranslatedReason(missing) : tr("Not repaired: %1").arg(TranslatedReason(reason));
    line->setText(kName, text);
    line->setToolTip(kName, text);
    line->setForeground(kName, QColor(0x60, 0x60, 0x60));
    line->setFont(kName, repair::RobotoFont(9));
    item->setExpanded(true);
}

// Gives an empty path for any row outside the records, negative ones included, so callers need no
// bounds check.
QString VideoRepairWindow::RowSourcePath(int row) const
{
    return row >= 0 && row < m_lstRowRecords.size() ? m_lstRowRecords[row].strSourcePath : QString();
}

// Changes only what the user sees; the codes that drive the logic are set by the callers. Left
// alignment is always added, so callers pass just the vertical part.
void VideoRepairWindow::SetRowStatus(int row, const QString& text, const char* colour, Qt::Alignment align)
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    if (!item)
        return;
    item->setForeground(kStatus, QColor(QLatin1String(colour)));
    item->setTextAlignment(kStatus, int(align | Qt::AlignLeft));
    item->setText(kStatus, text);
}

// Sets the caption and look of the row's link but does not show it; whether it is visible is the
// caller's decision. The row must have a record and an item.
void VideoRepairWindow::StyleActionButton(int row, bool repaired)
{
    auto* b = qobject_cast<QPushButton*>(m_lstRowRecords[row].pActionButton);
    if (!b)
        return;
    repair::SetButtonTextColour(b, Qt::blue);
    b->setFont(repair::RobotoFont(10, QFont::Normal, true));
    b->setStyleSheet(QStringLiteral("text-align:left;border:none;color:blue;"));
    b->setText(repaired ? tr("Preview") : tr("Advance Repair"));
    // The file name is added so that the links of different rows can be told apart when read
    // aloud, as in "Preview: clip.mov".
    b->setAccessibleName(b->text() + QStringLiteral(": ") + m_pRepairList->topLevelItem(row)->text(kName));
}

// Starts a fresh run: it resets the flags, switches to the results page, copies the ticked videos
// into the repair list and hands their rows to PlanRun(). Each list item is added together with
// its record, so row i of the list is entry i of m_lstRowRecords. Nearly every other method here
// relies on that, so the rows must not be sorted or removed on one side only.
void VideoRepairWindow::OnRepairMOVFiles()
{
    SetLanguageFlags(ReadLanguageType());
    // Has to be cleared before the first job starts, because the handlers of the engine's reports
    // ignore everything while it is set.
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
    // isVisibleTo() tells whether the button would show once frame_2 does, whatever the state of
    // the window. The language button thus follows the About button beside it.
    LangBtn_2->setVisible(AbutBtn_2->isVisibleTo(frame_2));
    UpdateBtn_1->setEnabled(false);
    UpdateBtn_2->setEnabled(false);
    // Paths, records and rows are emptied together. The records point to buttons that live in the
    // rows' cells and must not outlast them.
    m_lstRepairPaths.clear();
    m_lstRowRecords.clear();
    m_pRepairList->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{ChnageLoc_Btn_2, chnageLoc_Labl_2, MainString_labl_2,
                                                      referenceLinkBtn, Frame2_ListLabl})
        w->hide();
    SetCheckedQuietly(Select_All, Qt::Checked);
    Select_All->setEnabled(false);
    stringLabl->setText(tr("Repairing selected videos"));
    stringLabl_2->setText(tr("This may take a while, depending on the number of videos and their file size. Please "
                             "wait while the process is completed."));

    m_pRepairList->show();
    m_pRepairList->setColumnCount(14);
    SetRepairListHeaders();
    m_pRepairList->header()->show();
    repair::SetFileListLooks(m_pRepairList, {3, 4, 5, 10, 11, 12, 13});
    m_pRepairList->setAutoFillBackground(true);
    m_pRepairList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pRepairList->setStyleSheet(ListSheet(g_fScaleFactor));
    m_pRepairList->setFont(repair::RobotoFont(10, QFont::DemiBold));
    ApplyRepairListWidths();

    const float s = g_fScaleFactor;
    // r counts all videos in the first list, the repair list only the ticked ones. With rows 0, 2
    // and 3 ticked, the repair rows are 0, 1 and 2, while the records and the buttons' ID hold 0,
    // 2 and 3. An ID is therefore no index into the repair list.
    for (int r = 0; r < m_pVideoList->topLevelItemCount(); ++r) {
        QTreeWidgetItem* from = m_pVideoList->topLevelItem(r);
        if (from->checkState(0) != Qt::Checked)
            continue;
        auto* item = new QTreeWidgetItem(m_pRepairList);
        item->setText(kName, from->text(0));
        item->setToolTip(kName, from->text(1));
        item->setCheckState(kName, Qt::Checked);
        item->setText(kSource, from->text(1));
        // The Path column shows the video the user added; its repaired copy
        // stays in the window's private work folder until it is saved.
        item->setText(kPath, from->text(1));
        item->setToolTip(kPath, from->text(1)); // whole where the column cuts it
        // The state code goes from "0" (waiting) to "1" (taken up) and "2" (repaired).
        // OnProcessAborted() uses it to pick out the rows a stop cut short.
        item->setText(kState, QStringLiteral("0"));
        item->setText(kSize, from->text(2));
        item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(kModified, from->text(7));
        item->setText(kCreated, from->text(8));
        item->setText(kStatus, tr("Queued"));
        // The queue code starts at "4", becomes "5" when the engine takes up the video and "-1"
        // when a stop cuts it off. The outcome column stays empty until there is a result.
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
        // Outside English the link gets more room, since its captions run longer in other
        // languages.
        button->setFixedSize(repair::Scaled(g_bEnglish ? 110 : 180, s), repair::Scaled(20, s));
        button->setCursor(Qt::PointingHandCursor);
        button->setAccessibleName(tr(" Action"));
        button->hide();
        // The list takes ownership of the cell and, through it, of the button; the record below
        // keeps only a pointer.
        m_pRepairList->setItemWidget(item, kAction, cell);
        connect(button, &repair::CustomButton::MousePressed, this, &VideoRepairWindow::OnClickPreviewBtn);
        m_lstRowRecords.append({r, from->text(1), button, QString(), QString(), QString()});
        for (int c : {0, 1, 2, 3, 6, 7, 8, 9})
            item->setSizeHint(c, QSize(repair::Scaled(20, s), repair::Scaled(20, s)));
        m_lstRepairPaths.append(from->text(1));
    }
    SetFocusOrder();
    PreviewBtn->hide();
    saveBtn->hide();
    // The rows cannot be clicked or ticked while the engine works on them. Both OnRepairFinish()
    // and OnProcessAborted() turn the list on again.
    m_pRepairList->setEnabled(false);

    // The first pass works without a sample and takes every row. If nothing was ticked, the plan
    // stays empty and StartNextJob() goes straight to the finish.
    m_bAdvancedRun = false;
    QList<int> rows;
    for (int i = 0; i < m_lstRowRecords.size(); ++i)
        rows << i;
    PlanRun(rows);
    StartNextJob();
}

// Each row goes into the first job that does not yet hold its file name, and a new job is opened
// when none will take it. For a/x.mp4, b/x.mp4 and a/y.mp4 the jobs are {0, 2} and {1}, so videos
// are not necessarily repaired in list order. The rows are rows of the repair list and may be a
// part of it.
void VideoRepairWindow::PlanRun(const QList<int>& rows)
{
    m_runRows = rows;
    // Both counters cover the whole plan, so the overall percentage does not start again with each
    // job.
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
}

// Takes the next job off the plan and sets up the bookkeeping that the engine's reports are
// matched against. It is called once when a run starts and again from OnRepairFinish() for each
// further job. All of the state must be ready before the thread starts.
void VideoRepairWindow::StartNextJob()
{
    m_jobRows = m_pendingJobs.isEmpty() ? QList<int>() : m_pendingJobs.takeFirst();
    // OnWriteProcessingStatus() raises the index before using it, so -1 makes the first video
    // number 0. Until then the job counts as already reported, and an outcome arriving too early
    // is dropped.
    m_nJobIndex = -1;
    m_bJobReported = true;
    QStringList paths;
    for (int row : m_jobRows)
        paths << RowSourcePath(row);
    // One entry for each row of the job, in the same order; an empty string means that no copy was
    // reported for it.
    m_jobCopies = QStringList();
    for (int i = 0; i < paths.size(); ++i)
        m_jobCopies << QString();
    // Marks where this job's entries begin, so that a stop can discard what was listed afterwards
    // and leave the earlier entries alone.
    m_nListedAtJobStart = listRepairedFiles.size();
    // The previous run of the thread has to be over before the same object can be started again.
    // For a thread that is not running the call returns at once.
    m_repairThread.wait();
    // An empty job, or one that could not be started, ends through the timer. OnRepairFinish()
    // then runs from the event loop once this call has returned, instead of nesting inside itself
    // when several jobs in a row fail to start.
    if (paths.isEmpty() || !m_repairThread.StartRepair(paths, m_bAdvancedRun)) {
        QTimer::singleShot(0, this, &VideoRepairWindow::OnRepairFinish);
    }
}

// The engine takes up videos in the order of the paths it was given, so counting these reports is
// enough to find the row, and the file name is not used. In a job with rows {0, 2} the second
// report sets the index to 1 and marks row 2 as processing.
void VideoRepairWindow::OnWriteProcessingStatus(QString)
{
    if (bStopProcess)
        return;
    ++m_nJobIndex;
    m_bJobReported = false;
    // With more reports than videos the index stays past the end, and OnWriteStatus() then turns
    // the matching outcome away too.
    if (m_nJobIndex >= m_jobRows.size())
        return;
    const int row = m_jobRows[m_nJobIndex];
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    SetRowStatus(row, tr("Processing"), "gray", Qt::AlignVCenter);
    item->setText(kState, QStringLiteral("1"));
    item->setText(kQueue, QStringLiteral("5"));
    // An empty outcome means that the video is being worked on. A row repaired a second time must
    // lose its old result here, or a stop would take that for the new one.
    item->setText(kOutcome, QString());
    m_lstRowRecords[row].strMissing.clear();
    m_lstRowRecords[row].pActionButton->hide();
}

// Records the engine's verdict for one row. On success the old reason is dropped; on failure it
// stays, because ShowNotRepaired() derives the status from it.
void VideoRepairWindow::SetRowOutcome(int row, bool repaired)
{
    QTreeWidgetItem* item = m_pRepairList->topLevelItem(row);
    // Removes a failed mark left by an earlier run. ShowRowReason() and Retranslate() would
    // otherwise still treat the row as one without a copy.
    item->setData(kStatus, Qt::UserRole, false);
    if (repaired) {
        m_lstRowRecords[row].strReason.clear();
        item->setToolTip(kStatus, QString());
        item->setData(kState, Qt::UserRole, true); // repaired by the run under way
        SetRowStatus(row, RepairedStatus(row), "gray", Qt::AlignVCenter);
        item->setText(kState, QStringLiteral("2"));
        // Written before ShowRowReason(), which looks at the outcome to decide whether a line
        // belongs below the row.
        item->setText(kOutcome, QStringLiteral("1"));
        StyleActionButton(row, true);
        ShowRowReason(row);
    } else {
        ShowNotRepaired(row, "gray", false); // the buttons show when the run ends
    }
}

// Accepts one outcome for the video last taken up, notes where its copy should be and moves the
// overall progress on. Either of the first two flags counts as repaired. Whether the copy really
// exists is not examined until the job ends.
void VideoRepairWindow::OnWriteStatus(bool repaired, bool second, QString fileName, bool)
{
    // The outcome belongs to the video the job took up last; a second report
    // of the same video changes nothing.
    if (bStopProcess || m_bJobReported || m_nJobIndex < 0 || m_nJobIndex >= m_jobRows.size())
        return;
    m_bJobReported = true;
    const bool ok = repaired || second;
    // Only the expected path is put together here; SettleJobCopies() checks the file and moves it
    // into the row's own folder.
    if (ok)
        m_jobCopies[m_nJobIndex] = strWorkRoot + QStringLiteral("/Repaired/") + EngineCopyName(fileName);
    SetRowOutcome(m_jobRows[m_nJobIndex], ok);
    ++m_nRunDone;
    overAllProgess_2->setMaximum(m_nRunTotal);
    overAllProgess_2->setValue(m_nRunDone);
    // Counts videos, not bytes, and rounds down: 3 of 8 gives 300 / 8 = 37%. An empty run shows 0
    // instead of dividing by zero.
    PercentLabl->setText(QString::number(m_nRunTotal ? m_nRunDone * 100 / m_nRunTotal : 0) + QLatin1Char('%'));
}

// This report has just one success flag. Passing it on applies the same guards and the same
// counting to both kinds of report.
void VideoRepairWindow::OnWriteAVIFileStatus(bool hasVideo, QString fileName)
{
    OnWriteStatus(hasVideo, false, fileName, false);
}

// A name too wide for the label is cut in its middle, which keeps its beginning and extension
// readable, and the tooltip then gives it whole. The tooltip is cleared for a name that fits, so
// that the previous video's name does not linger.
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
    // With a reference file in use only the progress of the single file is shown.
    const bool overall = !bReferenceMode;
    overAllProgess_2->setVisible(overall);
    OverAllProgessLabl->setVisible(overall);
    PercentLabl->setVisible(overall);
}

// Puts the page into its running state: Stop appears, while saving, previewing, changing the
// location and going back are out of reach. OnRepairFinish() and OnProcessAborted() undo it.
void VideoRepairWindow::OnShowProgressBar()
{
    FileProgress->show();
    stopBtn->show();
    PercentLabl->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{PreviewBtn, MainString_labl_2, chnageLoc_Labl_2, ChnageLoc_Btn_2, saveBtn})
        w->hide();
    BackBtn->setEnabled(false);
    // Repair, which had the keyboard, is gone: Stop takes it, not the next
    // stop of the ring (the title's Minimize).
    stopBtn->setFocus(Qt::OtherFocusReason);
}

void VideoRepairWindow::OnSetProgressBarRange(unsigned long range)
{
    FileProgress->reset();
    // QProgressBar counts in int, so a larger range is cut to INT_MAX: 3,000,000,000 becomes
    // 2,147,483,647 instead of turning negative.
    FileProgress->setMaximum(int(qMin<unsigned long>(range, unsigned(INT_MAX))));
    if (bRepairRunning)
        Select_All->setEnabled(false);
}

void VideoRepairWindow::OnsetProgressvalue(unsigned long value)
{
    // Limited in the same way as the range, so a value can never wrap round to a negative one.
    FileProgress->setValue(int(qMin<unsigned long>(value, unsigned(INT_MAX))));
}

void VideoRepairWindow::OnShowOverAllProgressBar()
{
    OverAllProgessLabl->show();
    overAllProgess_2->show();
    PercentLabl->show();
}

// Moves the job's copies out of the folder the engine writes to, which frees their names for the
// next job. It must therefore run after the thread has ended and before another job starts. Both
// the finish and the stop call it.
void VideoRepairWindow::SettleJobCopies()
{
    // Each copy the job reported moves into a folder of its row.
    for (int i = 0; i < m_jobRows.size() && i < m_jobCopies.size(); ++i) {
        const QString written = m_jobCopies[i];
        if (written.isEmpty())
            continue;
        const int row = m_jobRows[i];
        // The process number keeps the folders of two running windows apart, and the serial keeps
        // those of one window apart. The seventh copy of process 4120 goes into "4120-7", so
        // copies of the same name never meet.
        const QString folder =
            RowCopyRoot() + QStringLiteral("/%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_nRowFolderSerial);
        QDir().mkpath(folder);
        const QString target = folder + QLatin1Char('/') + QFileInfo(written).fileName();
        // A reference into the record: clearing and setting it below changes what the row knows of
        // its copy.
        QString& copy = m_lstRowRecords[row].strCopyPath;
        // A row repaired again gives up its older copy first. The comparison keeps the file just
        // written from being deleted, and rmdir() removes a folder only if it is empty.
        if (!copy.isEmpty() && copy != written) {
            QFile::remove(copy);
            QDir().rmdir(QFileInfo(copy).absolutePath());
        }
        copy.clear();
        // Copying is the second choice when the file cannot be renamed, and the original is then
        // removed. If both fail, the record stays empty and OnRepairFinish() marks the row as
        // failed.
        if (QFileInfo::exists(written) && (QFile::rename(written, target) || QFile::copy(written, target))) {
            QFile::remove(written);
            copy = target;
        } else {
            QDir().rmdir(folder);
        }
        // The file has left this path, so a later stop must no longer find it among the files to
        // discard.
        listRepairedFiles.removeAll(written);
    }
}

// Runs at the end of every job, but goes past the first few lines only when no job is left. It
// then restores the page, compares each row with its copy on disk, chooses the heading and shows
// the closing dialog.
void VideoRepairWindow::OnRepairFinish()
{
    // The thread must be done with its files before they are moved.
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
    // Set before ShowRunHeading() is called further down, which would otherwise still announce a
    // run in progress.
    g_bRepairDone = true;
    LangBtn_2->setEnabled(false);
    PreviewBtn->hide();
    SetCheckedQuietly(Select_All, Qt::Checked);
    Select_All->setEnabled(true);
    UpdateBtn_1->setEnabled(true);
    UpdateBtn_2->setEnabled(true);
    saveBtn->show();
    PercentLabl->hide();
    // QProcess::close() kills a player that is still running.
    if (m_player.state() != QProcess::NotRunning)
        m_player.close();
    m_pRepairList->setEnabled(true);
    // The keyboard goes on at the results (Stop, which had it, is gone).
    m_pRepairList->setFocus(Qt::OtherFocusReason);

    // Each row against its copy on disk.
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        QWidget* button = m_lstRowRecords[i].pActionButton;
        const QString outcome = item->text(kOutcome);
        if (outcome == QLatin1String("0")) {
            // The same call as during the run, now with the button offered to the rows that
            // qualify.
            ShowNotRepaired(i, "blue", true);
            g_bHelpTopicAdvanced = g_bHelpTopicAdvanced || AwaitsAdvancedRepair(i);
        } else if (outcome == QLatin1String("1")) {
            StyleActionButton(i, true);
            // The engine's report is not enough for a Preview link: the copy has to be there and
            // must not be empty.
            if (NonEmptyFile(m_lstRowRecords[i].strCopyPath)) {
                button->show();
                button->setEnabled(true);
                SetRowStatus(i, RepairedStatus(i), "black", Qt::AlignVCenter);
            } else {
                button->hide();
                button->setEnabled(false);
                SetRowStatus(i, tr("Failed"), "black", Qt::AlignVCenter);
                // The outcome stays "1"; this flag is what makes the row count as failed for
                // ShowRowReason() and Retranslate(). Flag and reason both have to be set before
                // the explanation is built below.
                item->setData(kStatus, Qt::UserRole, true);
                item->setCheckState(kName, Qt::Unchecked);
                // Without these flags the row can no longer be ticked for saving.
                item->setFlags(item->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled));
                m_lstRowRecords[i].strReason = QStringLiteral("the repaired copy is missing or empty");
                ShowRowReason(i);
            }
        } else if (item->text(kQueue) != QLatin1String("-1")) {
            // Never reported (a job that could not start): not repaired.
            item->setText(kState, QStringLiteral("1"));
            item->setText(kQueue, QStringLiteral("5"));
            // Stored in English like the engine's own reasons and translated only for display. It
            // has to be in place before ShowNotRepaired(), which classifies the row by it.
            m_lstRowRecords[i].strReason = QStringLiteral("the repair of this video did not start");
            ShowNotRepaired(i, "blue", true);
        }
    }
    // Some rows have just lost their ticks, so the Select All box and the Save button are worked
    // out again.
    UpdateRepairSelectState();
    // A repair with a sample that repaired nothing of what it was given says
    // so, with the engine's reason, never that it completed.
    int failed = 0;
    QString reason;
    // Only the rows of this run count, which in an advanced repair may be a few of the list. The
    // reason kept is that of the last failed row; it is shown only when the run had a single row,
    // so it cannot be credited to the wrong video.
    for (int row : m_runRows)
        if (!IsRowRepaired(row) || !NonEmptyFile(m_lstRowRecords[row].strCopyPath)) {
            ++failed;
            reason = m_lstRowRecords[row].strReason;
        }
    QLabel* finished = m_pRepairFinishDlg->repairedLabl;
    // Failures in an ordinary run still count as completed. In a run with a sample one failure is
    // enough: with 1 of 3 rows failed, the dialog says that the repair failed for 1 of 3 videos.
    m_runEnd = m_bAdvancedRun && failed > 0 ? RunEnd::SampleFailed : RunEnd::Completed;
    ShowRunHeading();
    if (m_runEnd == RunEnd::SampleFailed) {
        if (m_runRows.size() == 1)
            finished->setText(
                FittedText(finished, tr("The repair failed: %1"),
                           TranslatedReason(reason.isEmpty() ? QStringLiteral("no reason was given") : reason)));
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

// Gathers the copies of the given rows and the extra files first and deletes them afterwards. The
// records forget their copies in any case, but files listed in g_lstKeptCopies remain on disk. A
// folder goes only once it is empty, so one that still holds other files survives.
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
    }
    for (const QString& f : files) {
        if (g_lstKeptCopies.contains(f))
            continue;
        QFile::remove(f);
        QDir().rmdir(QFileInfo(f).absolutePath());
        listRepairedFiles.removeAll(f);
    }
}

// Rows without a copy are left out, so a position in the result is not a row number: three rows of
// which the second has no copy give two paths.
QStringList VideoRepairWindow::RecordedCopies() const
{
    QStringList out;
    for (const RepairRowRecord& r : m_lstRowRecords)
        if (!r.strCopyPath.isEmpty())
            out << r.strCopyPath;
    return out;
}

// Ends a run that was stopped. It waits for the thread, drops the jobs not yet begun, settles the
// finished copies, discards the rest and then sorts the rows into aborted, not repaired and
// repaired. No closing dialog appears; the heading says that the process was stopped.
void VideoRepairWindow::OnProcessAborted()
{
    m_repairThread.wait();
    m_pendingJobs.clear();
    m_pRepairList->setEnabled(true);
    m_pRepairList->setFocus(Qt::OtherFocusReason); // as at the finish
    FileProgress->hide();
    stopBtn->hide();
    LangBtn_2->setEnabled(false);
    referenceLinkBtn->hide();
    Select_All->show();
    SetCheckedQuietly(Select_All, Qt::Checked);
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
    // SettleJobCopies() has already taken the good copies off the list, so what remains behind the
    // mark is discarded. With 4 entries at the start of the job and 6 now, the last two are
    // deleted.
    DeleteRecordedCopies(QList<int>(), listRepairedFiles.mid(m_nListedAtJobStart));
    // DeleteRecordedCopies() leaves kept copies on the list, so it is cut back to its earlier
    // length here.
    listRepairedFiles = listRepairedFiles.mid(0, m_nListedAtJobStart);

    bool completed = false;
    bool allAborted = true;
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        QWidget* button = m_lstRowRecords[i].pActionButton;
        // A stopped advanced repair may concern only a few rows; the others keep the results of
        // earlier runs.
        const bool inRun = m_runRows.contains(i);
        // A video whose advanced repair was stopped awaits it as before.
        if (m_bAdvancedRun && inRun && item->text(kOutcome).isEmpty())
            item->setText(kOutcome, QStringLiteral("0"));
        const QString state = item->text(kState);
        // Aborted means planned for this run, waiting or taken up, and still without an outcome.
        // Rows of an advanced run do not get here, since their empty outcome was set back to "0"
        // just above.
        if (inRun && (state == QLatin1String("0") || state == QLatin1String("1")) && item->text(kOutcome).isEmpty()) {
            SetRowStatus(i, tr("Aborted"), "red", Qt::AlignVCenter);
            // The mark that lets Retranslate() repeat the aborted status and keeps a later
            // OnRepairFinish() from calling the row not started.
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
            SetRowStatus(i, RepairedStatus(i), "black", Qt::AlignVCenter);
            completed = true;
        }
    }
    bReferenceMode = false;
    // Set before the heading is chosen, which depends on it.
    m_runEnd = RunEnd::Stopped;
    ShowRunHeading();
    UpdateRepairSelectState();
    // UpdateRepairSelectState() has just set the button by the ticks. This line can only switch it
    // off again, when no row was repaired.
    saveBtn->setEnabled(completed && !allAborted && saveBtn->isEnabled());
}

// Asks first and then merely raises the stop flag; the thread is not ended here. From then on the
// engine's reports are ignored and no further job starts, while OnProcessAborted() does the
// clearing up.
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
    // Set only after a Yes and only if the run is still going. A flag raised after the end would
    // have nothing to stop.
    bStopProcess = true;
    bReferenceMode = false;
}

// Derives the Save button and the Select All box from the rows' ticks. Of five rows, none ticked
// gives an unchecked box, five a checked one and two a partial one. An empty list counts as
// unchecked, because zero ticks is tested first.
void VideoRepairWindow::UpdateRepairSelectState()
{
    const int n = m_pRepairList->topLevelItemCount();
    int checked = 0;
    for (int i = 0; i < n; ++i)
        if (m_pRepairList->topLevelItem(i)->checkState(kName) == Qt::Checked)
            ++checked;
    saveBtn->setEnabled(checked > 0);
    // The box must be tristate before it can show the partial state; OnSelectAllClicked() switches
    // that off.
    Select_All->setTristate(true);
    SetCheckedQuietly(Select_All, checked == 0 ? Qt::Unchecked : checked == n ? Qt::Checked : Qt::PartiallyChecked);
}

// Takes back a tick on a row that has nothing to save and, where there is a reason to give,
// explains it. Only a row with outcome "1" and a copy that is not empty keeps its tick. The box
// and the Save button are brought up to date in every case.
void VideoRepairWindow::OnRepairItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // The explanation line below a row is not a top-level item and gives -1, hence the tests of
    // row before the records are used.
    const int row = m_pRepairList->indexOfTopLevelItem(item);
    if (item->text(kOutcome) == QLatin1String("0") && item->checkState(kName) == Qt::Checked) {
        item->setCheckState(kName, Qt::Unchecked);
        saveBtn->show();
        // A file without any video gains nothing from the advanced repair.
        const video_engine::RefusalKind kind =
            video_engine::RefusalKindOf(row >= 0 ? m_lstRowRecords[row].strReason : QString());
        if (kind == video_engine::RefusalKind::MissingFile)
            ShowMessage(tr("The video is no longer where it was added from, so there is nothing to repair."));
        else if (kind == video_engine::RefusalKind::EmptyFile)
            ShowMessage(tr("The file is empty, so there is no video to repair."));
        else if (kind == video_engine::RefusalKind::NotAVideo)
            ShowMessage(tr("It is not a valid video file."));
        else
            ShowMessage(tr("This video is severely damaged. Run advance repair option to repair it before saving."));
    } else if (item->text(kOutcome) == QLatin1String("1") && item->checkState(kName) == Qt::Checked
               && !NonEmptyFile(row >= 0 ? m_lstRowRecords[row].strCopyPath : QString())) {
        // The file is looked up again at the click, because it may have disappeared since the run
        // ended.
        item->setCheckState(kName, Qt::Unchecked);
        saveBtn->show();
        ShowMessage(tr("This video is severely corrupted and cannot be repaired."));
    } else if (item->text(kOutcome).isEmpty() && item->checkState(kName) == Qt::Checked) {
        item->setCheckState(kName, Qt::Unchecked); // nothing to save
    }
    UpdateRepairSelectState();
}

// Ticks only the rows that can be saved and clears the others. With 3 of 4 rows repaired,
// selecting all ticks three, and UpdateRepairSelectState() then shows the box as partly checked.
void VideoRepairWindow::OnSelectAllClicked(bool checked)
{
    Select_All->setTristate(false);
    for (int i = 0; i < m_pRepairList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_pRepairList->topLevelItem(i);
        // The same condition that OnRepairItemClicked() applies to a single row; the two have to
        // agree, or one would allow a tick that the other takes away.
        const bool can = item->text(kOutcome) == QLatin1String("1") && NonEmptyFile(m_lstRowRecords[i].strCopyPath);
        item->setCheckState(kName, checked && can ? Qt::Checked : Qt::Unchecked);
    }
    UpdateRepairSelectState();
}

} // namespace corvidane
