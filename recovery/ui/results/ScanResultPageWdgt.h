#pragma once
// Page 9 of the main window: the page on which a scan runs and its results
// are shown. It is built once per scan source (the main window makes a fresh
// one for every scan), takes over the action bar's Pause, Stop and gauge,
// listens to the scan thread that runs the job and to the result sink's
// batches of found records, and keeps the progress panel, the scan details
// popup and the found list up to date.
//
// The worker threads are not owned here: whoever makes them attaches them
// (AttachWorker) and keeps them alive longer than the page, or detaches them
// first; the page only connects to their signals and wakes their pause gates.
#include "recovery/disk/DriveListHold.h"
#include "recovery/ui/results/ScanWorkerLink.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class CustomHeader;
class CustomSearchWidget;
class FileMask;
class MacSplitter;
class MyButton;
class MyLeftTreeWidget;
class MyListWidget;
class MyOverrideButton;
class MyRightTreeWidget;
class PopupMenu;
class ProgressDlg;
class QAction;
class QFrame;
class QGridLayout;
class QLabel;
class QProgressBar;
class ScanDetailsWdgt;
class SwitchToDeepScanDialog;
class QUrl;

class ScanResultPageWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ScanResultPageWdgt(QWidget* parent = nullptr);
    ~ScanResultPageWdgt() override;

    // ---- Links to the main window and the scan threads ----
    // The action bar's controls; the page hides the second Stop, shows Stop
    // and Pause/Resume unchecked and connects them.
    void SetActionBar(const ScanActionBar& bar);
    // The main window's scan details popup, which mirrors the panel's texts.
    void SetScanDetails(ScanDetailsWdgt* details);
    // Connects a scan thread's signals to the page (once per thread; a second
    // thread of the same kind replaces the first, whose connections go).
    void AttachWorker(ScanWorkerKind kind, PageScanWorker* worker);
    void DetachWorker(ScanWorkerKind kind);
    PageScanWorker* Worker(ScanWorkerKind kind) const { return m_workers[size_t(kind)]; }

    // ---- Scanning state (set-up before a scan) ----
    void OnInitScanningPage();
    void InitDeepRescanPage();
    void ResetScanState();
    void ResetResultPage();
    bool VerifySaveScanSupported() const { return true; }
    // Shows a phase or listing notice (heading and body as two-part rich text).
    void SetLabelRichText(const QString& heading, const QString& body);
    // Restarts the elapsed-time clock of the time texts (the scan starts).
    void RestartElapsedClock();
    // Replaces the elapsed-time clock (milliseconds since the scan start);
    // an empty function restores the page's own.
    void SetElapsedClock(std::function<qint64()> clock);

    // ---- Leaving the page and the program ----
    void OnClose();
    void ExitApplication();
    // Drops the results of the last scan: the found list and the views.
    void CleanScanResults();
    // Where the help link goes (the desktop's URL handler unless replaced).
    void SetUrlOpener(std::function<bool(const QUrl&)> opener);
    // The in-lab offer on exit; true when the program is to end. None set:
    // the program ends.
    void SetLabOffer(std::function<bool()> offer);
    // How the program leaves its event loop (QCoreApplication::exit(0)
    // unless replaced, as tests do).
    void SetProgramExit(std::function<void()> exit);
    // What the scan-information code tells the page: the results came from a
    // file, the results were saved, the exit waits for a save (0 none, 1 the
    // user chose to save first, 2 the exit is pending after the save).
    void SetResultsFromFile(bool fromFile) { m_resultsFromFile = fromFile; }
    void SetScanInfoSaved(bool saved) { m_scanInfoSaved = saved; }
    void SetExitSaveState(uint32_t state) { m_exitSaveState = state; }
    uint32_t ExitSaveState() const { return m_exitSaveState; }

    // ---- State read by the views, the tests and the gallery ----
    uint32_t ProgressMaximum() const { return m_progressMaximum; }
    const QString& PhaseText() const { return m_phaseText; }
    int GaugeColorScheme() const { return m_gaugeScheme; }
    const QString& LastNotice() const { return m_lastNotice; }
    uint32_t RecordsShown() const { return m_recordsShown; }
    const std::array<uint32_t, 15>& TypeFolderIds() const { return m_typeFolderIds; }
    int ThumbCellWidth() const { return m_thumbCellWidth; }
    int ThumbCellHeight() const { return m_thumbCellHeight; }
    uint8_t StopItemListing() const { return m_stopItemListing; }
    bool ResultPageActive() const { return m_resultPageActive; }

    // Widgets (built by the layout steps, owned through the parent chain).
    QLabel* m_pCentralPanel = nullptr;
    QLabel* m_pToolBar = nullptr;
    MyButton* m_pMoreOptionsBtn = nullptr;
    MyOverrideButton* m_pBackBtn = nullptr;
    MyButton* m_pViewTypeBtn = nullptr;
    QWidget* m_pListingGroup = nullptr;
    MyButton* m_pListingStopBtn = nullptr;
    QProgressBar* m_pListingProgress = nullptr;
    MyButton* m_pFindBtn = nullptr;
    MyButton* m_pSmallFindBtn = nullptr;
    QLabel* m_pSearchSpacer = nullptr;
    CustomSearchWidget* m_pSearchBox = nullptr;
    MyButton* m_pHelpBtn = nullptr;
    MyButton* m_pLabBtn = nullptr;
    PopupMenu* m_pMoreOptionsMenu = nullptr;
    PopupMenu* m_pViewMenu = nullptr;
    QAction* m_pSaveScanAction = nullptr;
    QAction* m_pExportListAction = nullptr;
    QAction* m_pGenerateHashAction = nullptr;
    QAction* m_pTicketAction = nullptr;
    QAction* m_pAboutAction = nullptr;
    QAction* m_pDetailsAction = nullptr;
    QAction* m_pIconsAction = nullptr;
    QAction* m_pListAction = nullptr;
    QAction* m_pRecoverAction = nullptr;
    MacSplitter* pSplitter = nullptr;
    QFrame* m_pLeftPane = nullptr;
    QFrame* m_pListSwitchBar = nullptr;
    std::array<MyOverrideButton*, 4> m_listButtons{}; // Classic, File, Deleted, tag
    std::array<QLabel*, 3> m_separators{};
    MyLeftTreeWidget* pFolderTree = nullptr;
    MyLeftTreeWidget* pTypeTree = nullptr;
    MyLeftTreeWidget* pDeletedTree = nullptr;
    MyLeftTreeWidget* pTagTree = nullptr;
    std::array<MyLeftTreeWidget*, 2> m_spareTrees{};
    QLabel* m_pDeletedNotice = nullptr;
    QLabel* m_pTagNotice = nullptr;
    MyButton* m_pNoticeDeepScanBtn = nullptr;
    QLabel* m_pRunLabel = nullptr;
    QFrame* m_pRightPane = nullptr;
    MyRightTreeWidget* pRightTree = nullptr;
    CustomHeader* pRightHeader = nullptr;
    QFrame* m_pListBar = nullptr;
    MyListWidget* pThumbList = nullptr;
    QLabel* m_pStatusTextLabel = nullptr;
    QLabel* m_pFoundLabel = nullptr;   // files found so far
    QLabel* m_pCounterLabel = nullptr; // elapsed and remaining time
    QWidget* m_pDeepScanGroup = nullptr;
    QLabel* m_pDeepScanLabel = nullptr;
    MyButton* m_pDeepScanLink = nullptr;
    QWidget* m_pDetailsGroup = nullptr;
    QLabel* m_pDetailsLabel = nullptr;
    MyButton* m_pDetailsLink = nullptr;
    QLabel* m_pPhaseLabel = nullptr;    // outside the layout
    QLabel* m_pLocationLabel = nullptr; // outside the layout
    QLabel* m_pNoteLabel = nullptr;     // status of the scan, outside the layout
    std::array<QLabel*, 3> m_captions{}; // "Looking In:", "Scanning Status:", "Files Found:"
    ProgressDlg* pProgressDlg = nullptr;
    FileMask* pFileMask = nullptr;

    static constexpr uint8_t nRightTreeColumns = 18;
    static constexpr int nToolBarHeight = 28;

signals:
    void OnSetStatusMsg(bool flag);
    void SearchFoldersProgress(unsigned long value);
    void OnGoBack();
    void ShowSwitchToDeepScanMode(bool restored);
    void ShowSwitchToDeepScanModeClose();
    // A batch of found records reached the list (append sequence numbers).
    void FoundRecordsShown(quint32 from, quint32 to);
    void SaveScanInfo(unsigned int mode);
    // The program is about to leave its event loop.
    void ApplicationExiting();

public slots:
    // ---- Progress, status and phases ----
    void SetMaxProgress_NTFS(unsigned long maximum);
    void SetSearchFoldersProgress_NTFS(unsigned long value);
    void ResetProgress();
    void ProcessInfo(const QString& text);
    void OnScanFileStatus(const QString& text);
    void SetStatusMsg_NTFS(bool flag);
    void StopProcessNTFS(int nCheck);
    void OnPhaseStarted(const QString& text, int gaugeScheme);
    void OnPhaseMsgStart(unsigned int nStep);
    void OnPhaseMsgEnd();
    void OnPause();
    void OnStop();

    // ---- End of a listing and alerts ----
    void ShowRootChild(bool completed);
    void OnHideMacFileSysWidget(const QString& totals);
    void OnExpandedTree();
    void OnAPFSExpandedTree();
    void SetFileFoundForPID();
    void FailedToScan();
    void BadSectorAlert(int* answer);
    void LowMemoryWarningAlert(int* answer);
    void ContinueWithLowMemory();
    void BadSectorQuestion(quint64 question);
    void LowMemoryQuestion(quint64 question);
    void OnSwitchToDeepScanMode(bool restored);
    void OnSwitchToDeepScanModeClose();
    // Running previews of the scanners: nothing to show while a scan runs.
    void NTFSRunningPreview(void* item, QString name);
    void FATRunningPreview(void* item, QString name);
    void ExFATRunningPreview(void* item, QString name);
    void APFSRunningPreview(void* item, QString name);
    void OnHFS_PLUSRunningPreview(void* item, QString name);

    // ---- Found records from the result sink ----
    void OnRecordsAdded(quint32 from, quint32 to);

    // ---- Page controls ----
    void OnItemStop();
    void OnFindExpand();
    void OnFindReduce();
    void OnEventMenuShow();
    void OnMenuBtnEventMenuShow();
    void OnMousePressed();
    void OnSliderMoved(int value);
    void OnSectionPressed(int index);
    void OnSectionClicked(int index);
    void OnSectionResized(int index, int oldSize, int newSize);
    void OpenScanningDetails();
    void OpenHelp();
    void OnBack();
    int OnAbout();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The drive list the page's scan reads its source from (a fresh page is
    // made for every scan): a refresh meanwhile swaps in a new list but keeps
    // this one, unchanged, until the page goes.
    DriveListHold m_driveListHold;

    // Build steps, in the order the constructor runs them.
    void BuildToolBar();
    void BuildMenuActions();
    void BuildMoreOptionsMenu();
    void BuildViewMenu();
    void BuildResultViews();
    void BuildListSwitcher();
    void BuildStatusPanel();
    void BuildCentralPanel();
    void BuildSplitterPanes();
    void ConnectSignals();
    void InstallCentralWidget();

    // Theme and language steps (also run again on a theme change).
    void ApplyTheme();
    void ApplyTreePalette(QWidget* view) const;
    void Retranslate();

    // Panel texts: shown whole, or elided at the right with the whole text as
    // tool tip when wider than the label.
    void ShowInLabel(QLabel* label, const QString& text) const;
    void SizeScanningPanel();
    void ShowPhaseText();
    void PrepareGauge(double maximum);
    // The first running thread of the resume order, null when none runs.
    PageScanWorker* FirstRunningWorker() const;
    void ResumeWorker(PageScanWorker* worker);
    bool PageBusy() const;
    bool HasUnsavedResults() const;
    void SaveGeometrySetting();
    // A notice (second button hidden) or a Yes/No(/Cancel) question with a
    // heading and a body; the answer: 1 Yes, 0 No, -1 Cancel or closed.
    void ShowNotice(const QString& title, const QString& heading, const QString& body);
    int Ask(const QString& title, const QString& heading, const QString& body, bool withCancel);
    void LeavePage();
    void ClosingSequence();

    ScanActionBar m_bar;
    QPointer<ScanDetailsWdgt> m_details;
    std::array<PageScanWorker*, kScanWorkerKindCount> m_workers{};
    std::array<QList<QMetaObject::Connection>, kScanWorkerKindCount> m_workerLinks;
    std::unique_ptr<SwitchToDeepScanDialog> m_switchToDeepScanDlg;
    QGridLayout* m_pToolGrid = nullptr;
    QGridLayout* m_pStatusGrid = nullptr;
    QGridLayout* m_pListSwitchGrid = nullptr;

    uint32_t m_progressMaximum = 0;
    QString m_elapsedText;
    QString m_remainingText;
    QString m_phaseText;
    int m_gaugeScheme = 0;
    QString m_lastNotice;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_elapsedClock;
    std::array<uint32_t, 15> m_typeFolderIds{};
    int m_thumbCellWidth = 0;
    int m_thumbCellHeight = 0;
    uint8_t m_stopItemListing = 0;
    bool m_resultPageActive = false;
    bool m_labService = false;
    uint32_t m_recordsShown = 0;
    std::array<uint8_t, 3> m_listModes{};
    std::function<bool(const QUrl&)> m_urlOpener;
    std::function<bool()> m_labOffer;
    std::function<void()> m_programExit;
    bool m_resultsFromFile = false;
    bool m_scanInfoSaved = false;
    uint32_t m_exitSaveState = 0;

    // The page's work areas below each keep their members together; each
    // area's Init step runs at the end of the constructor.

    // ==== scan starts and the scan summary ====
private:
    void InitScanStarts();
    // ==== end of scan starts and the scan summary ====

    // ==== end of a scan and the scan alerts ====
public:
    // What one result view found, kept for the status line of the views:
    // the size and the files found, and the folders of that view.
    struct ViewTotals {
        uint64_t bytes = 0;
        uint32_t files = 0;
        uint32_t folders = 0;
    };
    const ViewTotals& FolderViewTotals() const { return m_folderViewTotals; }
    const ViewTotals& TypeViewTotals() const { return m_typeViewTotals; }
    // (The dialog classes are declared here by name only: "class X" in a
    // member declaration names the class of the global namespace.)
    // The summary of the last completed scan while it is open, else null.
    class MsgInfoDlg* ScanSummaryDialog() const;
    SwitchToDeepScanDialog* SwitchToDeepScanPopup() const { return m_switchToDeepScanDlg.get(); }
    // The question dialog the page shows now (bad sectors or low memory),
    // else null.
    class QDialog* OpenAlertDialog() const;

private:
    void InitScanEnd();
    // The user confirmed Stop: every running job is asked to stop, a paused
    // scanner is woken and a question the page holds is answered "stop".
    void StopConfirmed();
    // The page goes while a scan may still run: the job is stopped as by a
    // confirmed Stop, so that nothing waits on a page that is gone.
    void StopScanOnTeardown();
    // A completed scan with results: the view totals and the summary.
    void ShowCompletedScan();
    // The action bar of the main window above the dialog just shown.
    void RaiseActionBar();
    // Runs a question dialog modally on the heap: false when the page was
    // destroyed meanwhile (the caller must then not touch it).
    bool RunAlertDialog(QDialog* dialog);
    // The attached thread of a kind while its signals are still connected
    // (a thread destroyed without being detached first is gone), else null.
    PageScanWorker* LiveWorker(size_t kind) const;
    bool IsLiveWorker(const PageScanWorker* worker) const;
    // A question of a thread that waits by number, answered or not yet.
    struct HeldQuestion {
        PageScanWorker* worker = nullptr;
        quint64 id = 0;
        bool answered = false;
    };
    void AnswerHeldQuestions(int answer);
    void AskByNumber(quint64 question, void (ScanResultPageWdgt::*ask)(int*));

    QList<HeldQuestion> m_heldQuestions;
    QPointer<QDialog> m_alertDlg;
    QPointer<MsgInfoDlg> m_summaryDlg;
    ViewTotals m_folderViewTotals;
    ViewTotals m_typeViewTotals;
    bool m_stopConfirmed = false;    // by the user, for the job that runs
    bool m_sourceFailedShown = false; // FailedToScan told the user in this job
    // ==== end of the end-of-scan area ====

    // ==== result trees: top items, file-type tree, expansion, signature folders ====
private:
    void InitResultTrees();
    // ==== end of result trees ====

    // ==== check states and list check boxes ====
private:
    void InitCheckStates();
    // ==== end of check states and list check boxes ====

    // ==== list modes, the Deleted List and the tagged list ====
private:
    void InitListModes();
    // ==== end of list modes, the Deleted List and the tagged list ====

    // ==== details rows, item icons and the header ====
private:
    void InitDetailsRows();
    // ==== end of details rows, item icons and the header ====
};
