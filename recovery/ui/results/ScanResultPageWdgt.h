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
#include "recovery/preview/FoundFileData.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/ui/results/ScanProgressAndEnd.h"
#include "recovery/ui/results/ScanThreadLink.h"
#include "recovery/ui/results/ScanWorkerLink.h"

#include <QHash>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

enum class ScannerCode : uint8_t; // recovery/foundlist/FoundFileRecord.h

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
class QMenu;
class QListWidgetItem;
class QProgressBar;
class QTreeWidgetItem;
class ScanDetailsWdgt;
class SwitchToDeepScanDialog;
class QUrl;
class QDateTime;
class ThreadForSavingScanInfo;
struct DriveNode;
namespace preview {
struct ArchiveListing; // document, PDF and archive preview
} // namespace preview
// Used by the list modes, the Deleted List and the tagged list.
class ImageItem;
class QFilterThread;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;
enum class DeletedNotice : uint8_t;
enum class DocumentRoute : uint8_t; // recovery/ui/results/DocumentReads.h
// Details rows and item icons.
class QIcon;
class QTreeWidgetItem;
class MyRightTreeWidgetItem;
class QTreeExpandThread;
class QTreeWidgetItem;
struct FoundFileRecord;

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
    uint32_t ProgressMaximum() const { return m_scanCourse->ProgressMaximum(); }
    const QString& PhaseText() const { return m_scanCourse->PhaseText(); }
    int GaugeColorScheme() const { return m_scanCourse->GaugeColorScheme(); }
    const QString& LastNotice() const { return m_scanCourse->LastNotice(); }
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

    // ---- Saving the scan to a scan-information file and loading one
    // (ScanResultPageScanInfo.cpp) ----
public slots:
    // The "Save Scan" menu action: a save unless the source is an optical
    // drive, the result came from a file, is already saved, or is empty.
    void OnSaveScanWindow();
    // The file chooser and the start of the save (action code 0 closing the
    // program, 1 going back, 3 the menu action).
    void OnSaveScanInfo(unsigned int actionCode);
    void OnSaveScanMaxProgressValue(unsigned long maximum);
    void OnSaveScanProgressValue(unsigned long value);
    void OnAbortProcess_SaveScan(unsigned int actionCode);
    void OnCompleteProcess_SaveScan(unsigned int actionCode);

public:
    // False (after telling the user) when the file would be written onto
    // the area the scan reads: the scanned volume, or any volume of a
    // scanned whole disk.
    bool CheckSaveDestination(const QString& path, const DriveNode* source);
    // Lists a saved file in the user settings (a ring of the last ten).
    static void AddToSavedScanList(const QString& path);
    // The proposed file name of a save at that time (no folder).
    static QString DefaultScanFileName(const QDateTime& now, const QLocale& locale, uint8_t productCode);
    // Whether destDevice (the device of the destination's file system) lies
    // on the scanned area: the scanned disk sourceDisk itself or one of its
    // partitions for a whole-disk source, else the partition of sourceDisk
    // that starts at volumeStart (partitionStart gives a partition's first
    // sector, -1 when unknown).
    static bool DestinationOnScannedArea(const QString& destDevice, const QString& sourceDisk, bool wholeDisk,
                                         uint64_t volumeStart,
                                         const std::function<int64_t(const QString&)>& partitionStart);
    // Loads a saved scan into the page (the resume of the main window).
    void OnStartLoadScanInfo(const QString& path);
    // The load of a saved scan of a BitLocker volume, with the key asked on
    // the Resume Recovery page (keyKind 0: a password or recovery password,
    // 1: the path of a startup-key file).
    void OnStartLoadBitLockerScan(const QString& path, const QString& key, uint8_t keyKind);
    ThreadForSavingScanInfo* ScanInfoThread() const { return m_pScanInfoThread; }
    // How the save asks for the file (the save-file dialog unless replaced;
    // it gets the proposed path) and where its messages go (message boxes
    // unless replaced: title and text).
    void SetSaveFileChooser(std::function<QString(const QString&)> chooser) { m_saveChooser = std::move(chooser); }
    void SetScanInfoNotifier(std::function<void(const QString&, const QString&)> n) { m_scanInfoNotifier = std::move(n); }

private:
    void ConnectScanInfo();
    void ScanInfoMessage(const QString& title, const QString& text);
    ThreadForSavingScanInfo* m_pScanInfoThread = nullptr;
    ProgressDlg* m_pSaveProgressDlg = nullptr;
    std::function<QString(const QString&)> m_saveChooser;
    std::function<void(const QString&, const QString&)> m_scanInfoNotifier;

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
    // Tab's order, the reading order of the page: the tool bar from left to
    // right, the list tabs, the lists under them from left to right, then
    // the status row's links (the round button follows in its own window).
    void SetReadingOrder();

    // Theme and language steps (also run again on a theme change).
    void ApplyTheme();
    void ApplyTreePalette(QWidget* view) const;
    void Retranslate();

    void SizeScanningPanel();
    bool PageBusy() const;
    bool HasUnsavedResults() const;
    void SaveGeometrySetting();
    // A notice (second button hidden) or a Yes/No(/Cancel) question with a
    // heading and a body; the answer: 1 Yes, 0 No, -1 Cancel or closed.
    // preferred: the default answer (1 Yes, 0 No), which Enter gives.
    void ShowNotice(const QString& title, const QString& heading, const QString& body);
    int Ask(const QString& title, const QString& heading, const QString& body, bool withCancel, int preferred);
    void LeavePage();
    void ClosingSequence();

    ScanActionBar m_bar;
    QPointer<ScanDetailsWdgt> m_details;
    std::array<PageScanWorker*, kScanWorkerKindCount> m_workers{};
    std::array<QList<QMetaObject::Connection>, kScanWorkerKindCount> m_workerLinks;
    QGridLayout* m_pToolGrid = nullptr;
    QGridLayout* m_pStatusGrid = nullptr;
    QGridLayout* m_pListSwitchGrid = nullptr;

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
    // The progress, Pause and Stop, the scan threads' questions and the end
    // of a job; declared after what it borrows from the page (the action
    // bar, the details popup, the threads, the help-link opener and the
    // results-from-file flag), so it goes first.
    std::unique_ptr<ScanProgressAndEnd> m_scanCourse;

    // The page's work areas below each keep their members together; each
    // area's Init step runs at the end of the constructor.

    // ==== scan starts and the scan summary ====
    // The page's scan threads, one per scanner, are created with the page
    // and attached to it; destroying the page stops a running job (its
    // thread's destructor asks it to stop and waits for its end, which
    // nothing the job waits on can hold up).
public:
    // Reads the selected source (gApp.pSelectedDrive or the optical drive),
    // records it in the scan summary, writes the header, applies the
    // data-type choice, chooses the result view and starts the thread of
    // the source's file system.
    void OnStartQuickScan();
    void OnDeepScanStart();
    void OnHardDriveRawScan();
    void OnScanStart(bool deep);
    // Chooses and shows the result view (gApp.nResultViewMode: 1 folder
    // tree, 2 file-type tree).
    void SetDefaultViewMode();
    // The password handed to the APFS thread for an encrypted volume. It is
    // kept only in memory and never written anywhere.
    void SetApfsPassword(const QString& password) { m_strApfsPassword = password; }
    // "Scanning" and the source name, as the header shows it.
    const QString& ScanTitle() const { return m_strTitle; }
    // The page's own thread of a kind (null for Count).
    ScanWorker* ScanThread(ScanWorkerKind kind);
    // Drops the results of the quick scan before the deep scan replaces them.
    void CleanScanResultsForDeepScan();

public slots:
    // The Deep Scan link: the deep scan of the same source after a quick scan.
    void OnDeepScan();

signals:
    void CleanListStarted(unsigned long count);
    void CleanListProgress(unsigned long value);
    void CleanListFinished();

private:
    void InitScanStarts();
    void SetScanKind(bool deep);
    void ApplyDataTypeChoice();
    // Shows the title in the "Looking In" label (or the bare name) and in
    // the main window's scan details.
    void ShowScanTitle(const QString& name, bool bareNameOnPage);
    // Starts the thread of the volume's family; false when none scans it.
    bool StartVolumeThread(const DriveNode* node, bool deep, bool recordFileSystem);

    QString m_strTitle;
    QString m_strApfsPassword;
    QNTFSThread ntfsThread;
    QFileSysThread fatThread;
    QExFatThread exfatThread;
    ThreadMacFileSys hfsThread;
    APFSThread apfsThread;
    QLinuxFileSysThread extThread;
    BTRFSThread btrfsThread;
    QCloudThread cloudThread;
    QCDDVDScanThread cdDvdThread;
    // Declared after the threads: gone before them.
    std::array<std::unique_ptr<ScanThreadLink>, kScanWorkerKindCount> m_threadLinks;
    // ==== end of scan starts and the scan summary ====

    // ==== end of a scan and the scan alerts ====
    // (ScanProgressAndEnd holds them; the page forwards.)
public:
    using ViewTotals = ScanViewTotals;
    const ViewTotals& FolderViewTotals() const { return m_scanCourse->FolderViewTotals(); }
    const ViewTotals& TypeViewTotals() const { return m_scanCourse->TypeViewTotals(); }
    // The summary of the last completed scan while it is open, else null.
    MsgInfoDlg* ScanSummaryDialog() const { return m_scanCourse->ScanSummaryDialog(); }
    SwitchToDeepScanDialog* SwitchToDeepScanPopup() const { return m_scanCourse->SwitchToDeepScanPopup(); }
    // The question dialog the page shows now (bad sectors or low memory),
    // else null.
    QDialog* OpenAlertDialog() const { return m_scanCourse->OpenAlertDialog(); }
    // ==== end of the end-of-scan area ====

    // ==== result trees: top items, file-type tree, expansion, signature folders ====
public:
    // Top items, each a top-level item of its tree, expanded, named after the
    // scan's root record: the folder tree's (made for the root record) and
    // the file-type tree's (made for the first extension folder).
    QTreeWidgetItem* AddDirectoryRootItem();
    QTreeWidgetItem* AddSignatureRootItem();
    // The root record of a scan that starts without one (made through the
    // record intake, named volumeName) with its top item in the tree of the
    // list mode (1 folder tree, 2 file-type tree, 3 Deleted List tree, 4 tag
    // tree; the folder tree has one in any case); "Classic List" checked.
    QTreeWidgetItem* AddScanRootItem(ScannerCode code, const QString& volumeName);
    // One more top item of the folder tree for the existing root record,
    // its type-folder id in column 2; "File List" checked, "Classic List"
    // and "Deleted List" unchecked. Null without a root record.
    QTreeWidgetItem* AddRootItemAndSelectView();
    // The folder-tree item of a folder (own id and file-system code), or the
    // top item when it shows that id; null when the tree has none. Items are
    // made lazily: a folder not opened yet gets its item (and its ancestors
    // theirs) here, unexpanded.
    QTreeWidgetItem* FolderTreeItem(uint32_t ownId, uint8_t fsCode);
    // Folders of the folder tree that are marked in the Classic List but have
    // no item yet (their records hold the code); the marked-folder count adds
    // them to the marked items.
    uint32_t MarkedFoldersWithoutItem() const;
    // The folders a list holds, counted once each and the same way as its
    // marked folders are: the folder tree's top item (the volume's root
    // folder) and every folder record placed below it, made or still
    // waiting for its parent to open; the file-type tree's items. The
    // "Files in Folders" texts and the marked-status line use these.
    uint32_t FolderTreeFolderCount() const;
    uint32_t TypeTreeFolderCount() const;
    // The file-type tree item of a category or extension folder id, or null.
    QTreeWidgetItem* TypeTreeItem(uint32_t folderId) const { return m_typeItems.value(folderId, nullptr); }
    // Whether the chosen source is scanned by signature only (disks, images,
    // file-backed sources, FAT volumes marked for a raw scan).
    static bool IsSignatureSource();
    uint32_t nRecordsSinceExpand = 0;

public slots:
    void OnTreeItemExpand(unsigned long llFileID);
    void SetExpandedCreatingTree();
    // Makes the children of a folder item on its first opening.
    void OnFolderItemExpanded(QTreeWidgetItem* item);

private:
    void InitResultTrees();
    // Clears what the trees keep beside their items (before a scan, when
    // the results go).
    void ResetResultTrees();
    void TakeFolderRecord(FoundFileRecord* rec, quint32 seq);
    void FileIntoTypeTree(FoundFileRecord* rec);
    QTreeWidgetItem* TypeCategoryItem(uint32_t categoryId);
    QTreeWidgetItem* MakeTopItem(MyLeftTreeWidget* tree, const FoundFileRecord* root, bool typeTree);
    QTreeWidgetItem* MakeFolderItem(QTreeWidgetItem* parent, const QString& label, uint32_t ownId, uint32_t parentId,
                                    uint8_t fsCode, bool deleted) const;
    void CountChildOfParent(uint32_t parentId);
    void ListingStarted();
    // Lazy folder items. A folder record is known by its found-list number;
    // its item is made when its parent item opens (or when asked for by id),
    // and a folder item whose children wait carries one placeholder child
    // (no own id in column 1, no check box) so it shows as openable.
    QTreeWidgetItem* EnsureFolderItem(quint32 seq);
    QTreeWidgetItem* MakeFolderRecordItem(quint32 seq, QTreeWidgetItem* parent);
    void MakeWaitingChildren(QTreeWidgetItem* parentItem);
    QHash<quint64, quint32> m_folderSeqs;             // file-system code << 32 | own id -> newest folder record
    uint32_t m_treeFolderRecords = 0;                  // folder records placed in the tree, its top one included
    QHash<quint32, QVector<quint32>> m_waitingFolders; // parent record -> its folder records without item
    QHash<quint32, quint32> m_parentSeqOf;             // folder record without item -> its parent record
    QHash<uint32_t, uint32_t> m_labelCounts;           // signature scan: id -> count shown on its label

    QTreeExpandThread* m_treeExpandThread = nullptr;
    QHash<uint32_t, QTreeWidgetItem*> m_typeItems;   // category or extension id -> file-type tree item
    QTreeWidgetItem* m_pFolderTop = nullptr;
    QTreeWidgetItem* m_pTypeTop = nullptr;
    bool m_expandDuringScan = false; // the ShowPreviewDuringScanning setting, read once per scan
    // ==== end of result trees ====

    // ==== check states and list check boxes ====
public:
    // Marked totals per list (index: list mode - 1; Classic List, File List,
    // Deleted List, tag list): files whose code in the list is checked or
    // partly checked, their size, and the checked or partly checked items of
    // the list's left tree. The to-save copies are what the recover flow
    // reads (0 bytes: nothing marked).
    std::array<uint32_t, 4> nMarkedFileCount{};
    std::array<uint64_t, 4> nMarkedTotalSize{};
    std::array<uint32_t, 4> nMarkedItemCount{};
    uint64_t nToSaveSize = 0;
    uint64_t nToSaveFileCount = 0;

    // The left tree of the current list mode (gApp.nResultViewMode); null
    // outside 1 to 4.
    MyLeftTreeWidget* CurrentLeftTree() const;
    // The record with the own id in the folder that holds it gets the code
    // (1, 2, 3), a folder as well as a file; the list's totals follow.
    void SetFolderCheckOnRecord(uint32_t ownId, uint8_t code, uint32_t fsCode);
    // A left item's box has just been set: its record, its subtree, its
    // ancestors and the stored numbers follow; a top item checks or unchecks
    // the whole list.
    void ApplyLeftItemCheck(QTreeWidgetItem* item);
    void SetSubtreeCheck(QTreeWidgetItem* item, uint8_t code);
    void UpdateParentCheck(QTreeWidgetItem* item);
    void SetAllChecks(uint8_t code);
    // Parent id (column 2) of the left tree's first item; 0 when empty.
    qint64 GetTopParentId() const;
    void CountMarkedItems();
    void RefreshCheckNumbers();
    // RefreshCheckNumbers, but not while a save, a preview or a walk runs.
    void RefreshCheckNumbersWhenIdle();
    // Copies the current list's totals to the to-save and status copies.
    void PublishMarkedCounters();
    // The check step of a click on a left item: a changed box (column 0
    // against the stored number) is applied and the totals published.
    void ApplyLeftTreeClick(QTreeWidgetItem* item, int column);
    // Space key in the file list or the thumbnail list: the first selected
    // entry's box (already toggled by the view) is applied.
    void OnRightTreeKeyPress();
    void OnListWidgetKeyPress();
    void ApplyListItemCheck(QListWidgetItem* item);

public slots:
    void CheckedRightTreeWidgetItem(QTreeWidgetItem* pItem, int col);
    void UpdateLinkListOnRightFileCheck(unsigned long fileId, char bCheckState, unsigned int nFileSystemType);
    void ListItemSelectionChanged(QListWidgetItem* Listitem);

private:
    void InitCheckStates();
    // Steps shared by the record updates: the record with ownId under the
    // folder that holds it, files only or any, gets the code.
    void ApplyCodeToHeldRecord(uint32_t ownId, uint8_t code, uint32_t fsCode, bool filesOnly);
    // The records of a folder's subtree (by the folder tables) get the code;
    // answers the folders met, own id to file-system code.
    QHash<uint32_t, uint32_t> CheckSubtreeRecords(uint32_t rootId, uint8_t fs, uint8_t code);
    // A folder entry whose folder has no item in the left tree (not opened
    // yet): its record and its subtree's records get the code.
    void CheckFolderWithoutItem(uint32_t ownId, uint8_t code, uint32_t fsCode);
    // ==== end of check states and list check boxes ====

    // ==== list modes, the Deleted List and the tagged list ====
public:
    // Counters of the Deleted List and of the tag list: their files, the
    // files' total size and the items of the shown list at all levels.
    uint32_t nDeletedFileCount = 0;
    uint64_t nDeletedTotalSize = 0;
    uint32_t nDeletedItemCount = 0;
    uint32_t nTaggedFileCount = 0;
    uint64_t nTaggedTotalSize = 0; // 64 bits: tagged files may pass 4 GiB
    uint32_t nTaggedItemCount = 0;
    // Tag numbers (1-8) chosen for the tag list; the tag-list button fills it.
    QList<uint8_t> m_lstChosenTags;
    // Folder ids put into a list by the last FilterDeletedItems or
    // FilterTaggedItems, to take their marks off again.
    QList<uint32_t> m_lstMarkedFolderIds;

    // The master copies of the Deleted List and the tag list (never shown).
    MyLeftTreeWidget* DeletedListStore() const { return m_spareTrees[0]; }
    MyLeftTreeWidget* TagListStore() const { return m_spareTrees[1]; }
    QFilterThread* FilterThread() const { return m_pFilterThread; }

    void CopyTopLevelItemsToList();
    void CopyTagTopLevelItemsToList();
    void StartDeletedFilter();
    void CreateListOfDeletedItems();
    void FilterDeletedItems();
    void FillDeletedListFromStore();
    void ResetDeletedMarks();
    void SetDeletedMarkOnRecord(uint32_t ownId, uint8_t flag, uint8_t attribute, uint32_t fileSystemCode);
    // The notice over the empty Deleted List; true when it offered a deep
    // scan and the user asked for it.
    bool ShowDeletedEmptyNotice();
    // The notice's texts alone: the plain message or the deep-scan offer.
    void ShowDeletedNotice(DeletedNotice notice);
    void CountDeletedList();
    // The tag list, built when the tag choice is confirmed: the tagged files
    // and their folders marked, the store made from the marked folders, the
    // store's folders marked and the shown list copied from it.
    void CreateListOfTagItems();
    void BuildTagListStore();
    void FilterTaggedItems();
    void FillTagListFromStore();
    void ResetTagMarks();
    void SetTagOnRecord(uint32_t ownId, uint8_t flag, uint8_t attribute, uint32_t fileSystemCode);
    void SetTagOnItem(ImageItem* item, uint8_t tag);
    void ShowTaggedItems(uint32_t folderId, uint32_t fileSystemCode);
    // The tag menu ("Tag/bookmark": the seven colours, a separator, the
    // bookmark), built once with the names the user store holds now.
    QMenu* TagMenu() const { return m_pTagMenu; }
    // Tags the first selected file of the current right-hand view.
    void TagSelectedItem(uint8_t tag);
    // Tags the found file behind a row of the right-hand tree and shows the
    // tag's picture in its column 17; a folder row changes nothing.
    void SetTagOnTreeItem(QTreeWidgetItem* item, uint8_t tag);
    // The picture of a tag (none for 0 or a value above 8).
    static QIcon GetTagIcon(uint8_t tag);
    // How the tag popup runs (exec unless replaced, as tests do).
    void SetTagPopupRunner(std::function<int(class TaggingWdgt*)> run) { m_tagPopupRunner = std::move(run); }
    // Where "Export File List" writes (a save dialog unless replaced, as
    // tests do; an empty name ends the export).
    void SetFileListChooser(std::function<QString()> choose) { m_fileListChooser = std::move(choose); }
    // The file list of the whole result into outPath; false with the
    // message shown when it could not be written.
    bool ExportFileList(const QString& outPath);

public slots:
    void OnNormalList();
    void OnFileList();
    void OnFilteredList();
    void OnFilterStart();
    // The tag-list button: the tag popup, then the tag list of its choice.
    void OnTagList();
    // Builds and shows the tag list (the tagging thread's start, queued).
    void OnTaggingStart();
    // "Export File List" of the More-options menu.
    void OnSaveInHTMLWindow();

private:
    void InitListModes();
    // Fits a left tree's name column after the event loop's next turn (once
    // however often it is asked meanwhile): never while Qt lays the tree out.
    void FitNameColumnLater(MyLeftTreeWidget* tree);
    QSet<const MyLeftTreeWidget*> m_nameColumnFitDue;
    void BuildTagMenu();
    QMenu* m_pTagMenu = nullptr;
    std::function<int(class TaggingWdgt*)> m_tagPopupRunner;
    std::function<QString()> m_fileListChooser;
    // The check marks of the four list buttons for a list mode (left as
    // they are for a mode outside 1 to 4).
    void ShowListButtonsFor(uint32_t mode);
    // A list switch must wait: a preview, a fill, a check walk or a build of
    // a derived list is under way.
    bool ListSwitchRefused() const;
    void SwitchToList(uint32_t mode);
    void ResetSearchBox();
    // Replaces a store's items by the folders that lead to marked files,
    // in found order under their ancestors, all checked.
    void BuildStoreFromMarks(MyLeftTreeWidget* store);
    void MarkFolderTreeLeading();
    // The first item of a list, in tree order, that is selected.
    static QTreeWidgetItem* FirstSelectedItem(QTreeWidget* tree);
    static uint32_t CountItems(QTreeWidget* tree);

    QFilterThread* m_pFilterThread = nullptr;
    QFilterThread* m_pTagThread = nullptr;
    bool m_buildingList = false;
    bool m_filterPending = false; // the Deleted List's build is started, not yet run
    // ==== end of list modes, the Deleted List and the tagged list ====

    // ==== details rows, item icons and the header ====
public:
    // The fills of the details view: each replaces every row of pRightTree
    // with the entries of one left item (see ScanResultPageRows.cpp).
    void DisplayRootChildItems();
    void ShowRightTreeWidgetItems(QTreeWidgetItem* folderItem);
    void ShowFilteredListItems(uint32_t folderId, uint32_t fsCode);
    void ShowFileListItems(uint32_t typeFolderId, uint32_t fsCode = 0);
    // How a fill reads a record: the list whose check-state byte it shows,
    // and the File List's own columns.
    enum class RowList : uint8_t { Classic, FileList, Deleted, Tagged };
    // One details row for rec, made by the row format every fill shares and
    // added to pRightTree; family is the source family code of the fill.
    MyRightTreeWidgetItem* AddDetailsRow(const FoundFileRecord& rec, RowList list, uint8_t family);
    // The icon of a found entry by name, attribute byte and flag byte.
    QIcon GetItemIcon(const QString& name, uint8_t attributes, uint8_t flags);
    bool IsIconCached(const QString& key) const;
    // Empties the icon cache (the results are cleared).
    static void ClearItemIconCache();
    // Header of the right-hand tree: styling and the two width layouts.
    void InitHeaderTextAlignment();
    void InitHeaderFont();
    void InitSectionSizesForView();
    void InitSectionSizesForTags();
    // Called by a scanner on its worker thread: a quick scan turns into a
    // deep scan, and that switch is done.
    void SwitchToDeepScanMode(bool foundNothing);
    void SwitchToDeepScanModeClose();
    // Number of fixed columns of pRightTree, also the first hash column.
    uint32_t m_nFirstHashColumn = nRightTreeColumns;

private:
    void InitDetailsRows();
    struct DetailsFill;
    void RunDetailsFill(DetailsFill& fill);
    // A row as AddDetailsRow makes it, not yet in the tree.
    MyRightTreeWidgetItem* MakeDetailsRow(const FoundFileRecord& rec, RowList list, uint8_t family);
    // What the rows of one fill share, made once per fill.
    struct RowStyle;
    std::unique_ptr<RowStyle> MakeRowStyle(RowList list);
    MyRightTreeWidgetItem* MakeDetailsRow(const FoundFileRecord& rec, uint8_t family, RowStyle& style);
    // ==== end of details rows, item icons and the header ====
    // ==== scan completion, the marked-status line and clearing the results ====
public:
    // Items, at all levels, of the folder tree and of the file-type tree,
    // counted when a scan ends.
    uint32_t nClassicItemCount = 0;
    uint32_t nFileListItemCount = 0;
    // Every record, tree item, list entry and row checked in the Classic
    // List and the File List (the first step when a scan ends).
    void MarkAllItemsChecked();
    // The list shown counts everything it holds as marked.
    void StoreViewCounters();
    // The status line: what is marked in the list shown, else what it found.
    void UpdateMarkedStatusText();
    // The header's box from the rows of the right-hand tree.
    void UpdateHeaderCheckBox();
    // The dialog that shows the progress of clearing or unchecking the lists.
    ProgressDlg* ListProgressDialog() const { return pProgressDlg; }

signals:
    void UncheckAllSelectedItemForPreviewSaving(unsigned long total);
    void UncheckAllProgress(unsigned long value);
    void UncheckAllFinish();
    // The action bar's round button is to take another mode (4: Recover).
    void ActionBarModeRequested(unsigned int mode);
    // The records are about to be freed: a worker of the page that reads
    // them (thumbnails, previews) must let go of them before its slot returns.
    void ResultsReleasing();

public slots:
    void OnHeaderCheckBoxClicked(bool bChecked);
    void OnUncheckAllSelectedItemForPreviewSaving(unsigned long total);
    void OnUncheckAllProgress(unsigned long value);
    void OnUncheckAllFinish();
    void OnCleanListStarted(unsigned long total);
    void OnCleanListProgress(unsigned long value);
    void OnCleanListFinished();

private:
    void InitCompletion();
    // Frees the results and empties the tables with progress, without the
    // finished signal (the deep scan's switch sends it itself).
    void ClearResultsWithProgress();
    // The list buttons and the list shown once the results can be browsed.
    void ShowResultLists();
    // ==== end of scan completion ====

    // ==== view modes, file-type folder rows and opening a folder ====
public:
    // The view mode of the right-hand side (gApp.bDetailsView, bThumbView,
    // bColumnView; none set counts as the details view).
    enum class ViewMode : uint8_t { Details, Thumbnails, Columns };
    static ViewMode CurrentViewMode();
    // A fill, a preview, a check walk or a save is under way: the view
    // switches refuse and a left click is undone.
    static bool ViewBusy();
    // The details view with its menu mark (scan preparation, the switch to a
    // deep scan and the end of a scan).
    void ShowDetailsViewMode();
    // Space in a left tree (after the view toggled the box): the dispatcher
    // on the first selected item of the current left tree.
    void OnLeftTreeKeyPress();
    // Rows of the file-type tree's folders in the details view: the
    // categories under the volume's top item, the extension folders of a
    // category. The file-system code is passed on to no lookup: the rows
    // take it from the records.
    void ShowTypeVolumeRows(uint32_t topId, uint32_t fsCode);
    void ShowTypeCategoryRows(uint32_t categoryId, uint32_t fsCode);
    // Selects, expands and shows the current left tree's first item with the
    // id, its ancestors expanded; only the cleared selection without one.
    void RevealFolderItem(uint32_t id);
    // The details rows of the entries under a left item of any list; an
    // item fully checked or unchecked passes its state to its entries.
    void ShowFolderRowsForItem(QTreeWidgetItem* item);
    // Where a double-clicked file goes (own id, attribute byte 0x20,
    // file-system code) instead of the preview entry (tests).
    void SetPreviewOpener(std::function<void(uint32_t, uint8_t, uint32_t)> opener);

public slots:
    void OnDetailsViewClicked();
    void OnThumbViewClicked();
    void OnColumnViewClicked();
    // The left-click dispatcher of the four left trees.
    void OnRightTreeWidgetItemShow(QTreeWidgetItem* pItem, int nColumn);
    void OpenFolderContents(QTreeWidgetItem* row, int column);
    void OpenFolderContentsInColumnView(QListWidgetItem* pClickedItem);

private:
    void InitViewModes();
    void SwitchViewMode(ViewMode mode);
    // The fill of the details view for a left item, by the tree that holds
    // it (list mode: 1 folder tree, 2 file-type tree, 3 Deleted List, 4 tag
    // list); true when a fill of the file-type tree ran.
    bool StartDetailsFill(QTreeWidgetItem* item, uint32_t list);
    // The icon or column list of a left item's entries.
    void StartListFill(QTreeWidgetItem* item);
    // Undoes a left click that came while the view was busy.
    void UndoLeftClick(QTreeWidgetItem* item, bool reselectCurrent);
    // The left item of a folder that a list shows (fsCode negative: any
    // code); in the folder tree, whose items are made lazily, the item and
    // its ancestors' items are made when they are not yet.
    QTreeWidgetItem* LeftItemOfFolder(MyLeftTreeWidget* tree, uint32_t id, int fsCode);
    void OpenPreview(uint32_t id, uint8_t attributes, uint32_t fsCode);
    std::function<void(uint32_t, uint8_t, uint32_t)> m_previewOpener;
    // ==== end of view modes ====

    // ==== thumbnail and column lists ====
public:
    // Reader of a found record's data for the thumbnails (the reader of the
    // record's file system unless replaced, as tests do; an empty function
    // restores it).
    void SetThumbnailReader(std::function<bool(const FoundFileRecord&, const std::function<bool(const char*, size_t)>&)> reader);
    // Stops a thumbnail run and waits for its end (before the results go).
    void StopThumbnails();
    class QThumbnailThread* ThumbnailThread() const;
    // Entries of the thumbnail list whose thumbnail has been made (or found
    // impossible: the "no preview" picture).
    static bool HasThumbnail(const QListWidgetItem* item);
    // The picture made for an entry; null for the "no preview" picture and
    // for entries without a thumbnail yet.
    static class QImage ThumbnailOf(const QListWidgetItem* item);

signals:
    // A list fill showed progress after keeping its kept-th entry.
    void ThumbFillProgress(quint32 kept);

public slots:
    // Fills pThumbList with the entries of a left item, in the thumbnail or
    // the column view (gApp.bThumbView).
    void ShowRightThumbAndListWidgetItem(QTreeWidgetItem* item);
    // Starts the thumbnails of the list entries in sight.
    void OnVerticalSliderChangedThread();

private:
    void InitThumbLists();
    // The pictures of the entries in sight; it stops a run and waits for it
    // before the page's other members go.
    std::unique_ptr<class ResultThumbnails> m_thumbs;
    // ==== end of thumbnail and column lists ====

    // ==== search by name ====
private:
    void InitSearch();
    // ==== end of search by name ====

    // ==== saving: the recover flow and the marks after saving ====
public:
    QSavingFilesThread* SavingThread() const;
    // Refuse a destination on the scanned source, unwritable or without room
    // (each refusal shows its message).
    bool CheckSaveDestination(const QString& destination, const DriveNode* source, int64_t requiredBytes);
    bool CheckOpticalSaveDestination(const QString& destination, int64_t requiredBytes);
    // Entry kinds: 1 the preview window (only the item), 2 the context menu
    // (the item in addition to the marks).
    void RecoverSelectedItem(int entryKind);
    void UncheckAllForPreviewSaving();
    // Every mark of every view cleared, the totals zeroed, the status line anew.
    void ClearMarksAfterSave();
    // How the evidence question runs (exec unless replaced, as tests do).
    void SetEvidenceRunner(std::function<int(class EvidenceOnSavingDlg*)> run) { m_evidenceRunner = std::move(run); }
    // The hash list the last save wrote beside its data (empty: none).
    QString LastHashList() const;
    // The header of the file list: the eighteen fixed columns, and the two
    // hash columns named after the first two chosen algorithms when hashes
    // are asked for (hashRequest) or made while scanning.
    void BuildHashColumns(bool hashRequest);
    // How many digests the store holds for the files of the result tree,
    // counting stops at 3.
    int GetHashCountIfExist() const;
    // The file-system family of the scanned source (5 optical, 2 disks,
    // images and RAW volumes, else the volume's family; 0 unknown).
    uint8_t GetSourceFamilyCode() const;
    // The tag-list picture of the file list's column 17 for a theme code
    // (1 Light, 2 Dark, 3 Vibrant; none for another code).
    static QIcon HeaderTagListIcon(int theme);
    // How the Generate Hash confirmation runs (exec unless replaced, as
    // tests do).
    void SetHashConfirmRunner(std::function<int(class ExtendedMessageDlg*)> run)
    {
        m_hashConfirmRunner = std::move(run);
    }
    // Files a hash run could not read: their hash cells read "unreadable".
    const QSet<const FoundFileRecord*>& UnreadableHashes() const { return m_unreadableHashes; }

signals:
    void SetCheckUNCHECKEDListAfterSave(const SaveTreeUpdate& entry, int bSetGray);
    void SetCheckUNCHECKEDDirAfterSave(ulong llFileID, int bSetGray, uchar bFileSystemType);
    void StatusUpdateAfterSave(bool bMarked);

public slots:
    void OnRecover();
    void OnRecoverFilesOnRightClick();
    void OnRecoverSelectedFiles();
    void OnSetCheckUNCHECKEDListAfterSave(const SaveTreeUpdate& entry, int setGray);
    void OnSetCheckUNCHECKEDDirAfterSave(ulong id, int setGray, uchar fsCode);
    void OnSetStatusUpdateAfterSave(bool marked);
    // "Generate Hash" of the More-options menu: the marked files of the
    // current list hashed by the saving thread, after a confirmation.
    void OnGetHashOfSelectedFiles();
    void OnHashProcessStart();
    void OnHashProcessFinish(bool aborted);

private:
    void InitSaving();
    std::function<int(class ExtendedMessageDlg*)> m_hashConfirmRunner;
    QSet<const FoundFileRecord*> m_unreadableHashes;
    void StartSaveAfterChecks(const QString& destination, int64_t bytes, uint32_t files);
    // The destination dialog and checks, the saving thread (its child), the
    // progress dialog and the thread's questions.
    std::unique_ptr<class ResultSavingHandOver> m_saving;
    std::function<int(class EvidenceOnSavingDlg*)> m_evidenceRunner;
    // ==== end of saving ====

    // ==== optical disc items ====
public:
    // Called by the optical reader, on this thread, while its worker waits.
    // The disc's top item and root record, at the start of each disc scan.
    void AddOpticalDriveItem();
    // A session (kind 1), track (kind 101) or file-system root folder (kind
    // 201) of the disc; number is the session or track number, name the
    // root folder's name (zero-terminated).
    void AddOpticalSessionItem(FoundFileRecord* rec, uint8_t kind, uint8_t number, const char16_t* name);
    // A file or folder of a file system on the disc. The stored copy's
    // address goes back to the reader in rec->pLink.
    void AddOpticalFolderItem(FoundFileRecord* rec, const char16_t* name);
    // After the HFS pass; relink when that pass rebuilt the disc as a lost
    // HFS disc.
    void UpdateOpticalMediaItem(bool relink);
    // The disc's top item of the file-type tree.
    QTreeWidgetItem* AddOpticalRootItem();
    // Files a disc's file into the file-type view (the optical reader's
    // type-view filing); without it files get no type folder.
    std::function<void(FoundFileRecord*)> fileOpticalTypeView;

private:
    void InitOpticalItems();
    QTreeWidgetItem* MakeOpticalItem(QTreeWidgetItem* parent, const QString& text, const FoundFileRecord& rec,
                                     uint8_t fsCode);
    QTreeWidgetItem* OpticalItemWithId(uint32_t ownId) const;
    // Keeps the batch intake from filing the disc's records a second time.
    void OpticalRecordsShown();
    // Items of the disc by own id, the first made for each id.
    QHash<uint32_t, QTreeWidgetItem*> m_opticalItems;
    // ==== end of optical disc items ====

    // ==== preview ====
    // The preview of a found file: the entry with its size limits, the
    // dispatch by file type and the preview window. A file's data is copied
    // and decoded on a worker thread while the window shows its loading
    // state; the result is applied only when no newer preview, no clear of
    // the results and no end of the page came meanwhile.
public:
    // Copies a record's data into the private temporary folder (the engine's
    // copy unless replaced, as tests do; an empty function restores it).
    using PreviewCopier = std::function<preview::DataOutcome(const FoundFileRecord& rec, const QString& name, int64_t limit,
                                            QString* path, const std::atomic<bool>* stop)>;
    void SetPreviewCopier(PreviewCopier copier);
    class QPreviewWindow* PreviewWindow() const { return m_previewWindow.get(); }
    // Decides by the name which preview shows the file, and shows pictures.
    void ShowPreviewByFileType(uint32_t id, uint8_t attrMask, uint32_t fsCode, const QString& name);
    // Deletes the files the last preview left in lstPreviewTempFiles.
    void RemovePreviewTempFiles();
    // "No Preview" (a damaged file) and "Preview Not Supported".
    void ShowNoPreviewPane();
    void ShowPreviewNotSupportedPane();
    // True while a preview's copy is being read.
    bool PreviewReading() const;
    // Files made for a preview that the next dispatch deletes.
    QStringList lstPreviewTempFiles;
    // Kind of file by name (see recovery/preview/PreviewFileTypes.h).
    static bool IsVideoFile(const QString& name);
    static bool IsAudioFile(const QString& name);
    static bool IsDocumentFile(const QString& name);
    static bool IsCameraRawFile(const QString& name);
    static bool IsConvertibleImageFile(const QString& name);
    static bool IsConvertibleImageExtension(const QString& extension);
    static bool IsEmbeddedPreviewImageFile(const QString& path);

signals:
    // A preview's read ended (the picture, or the "No Preview" pane, is shown).
    void PreviewShown();

private:
    void InitPreview();
    // The record of an item as the entry finds it (own id, an attribute bit
    // of mask, the file system of the item), null when none.
    const FoundFileRecord* FindPreviewRecord(uint32_t id, uint8_t attrMask, uint32_t fsCode) const;
    void ResetPreviewWindow(const QString& name);
    void StartPictureRead(const FoundFileRecord& rec, const QString& name);
    void OnPictureReadDone(const class QImage& image);
    void ShowPreviewPicture(const class QImage& picture);
    void ShowPreviewLoading();
    void PlacePreviewWindow();
    // Stops a read in progress and waits for it; its result is dropped.
    void StopPreviewRead();
    struct PreviewWindowDelete {
        void operator()(class QPreviewWindow* window) const;
    };
    std::unique_ptr<class QPreviewWindow, PreviewWindowDelete> m_previewWindow;
    // The reads of the pictures and media files, the copier they use and
    // the generation of the latest preview.
    std::unique_ptr<class PreviewReads> m_reads;
    // ==== end of preview ====

    // ==== media preview ====
    // Videos and audio files handed over by the dispatcher: the record's
    // data are copied on a worker thread (a recognised camera movie on a
    // removable card is rebuilt), then the preview window's player plays
    // the copy; the copy stays in lstPreviewTempFiles until the next
    // preview. PreviewShown is emitted when the read has ended.
public:
    void PreviewMediaFile(uint32_t ownId, const QString& itemName, uint32_t fileSystemCode);
    void PlayPreviewFile(const QString& path, bool wholeFile);
    // True while a media file's copy is being read.
    bool MediaReading() const;

private:
    void OnMediaReadDone(const QString& path, bool notVideo);
    // ==== end of media preview ====
    // ==== document, PDF and archive preview ====
    // Documents, texts and archives are copied (and texts decoded, archives
    // listed) on a worker thread like pictures; Office documents are then
    // turned into PDF by LibreOffice, asynchronously and within a time
    // limit, while the window shows its loading state.
public:
    // Office documents to PDF pages, PDFs to pages, texts and web pages to
    // the text view.
    void ShowDocumentPreview(uint32_t id, QString name, uint32_t fsCode);
    // The entries of a ZIP or RAR archive in the archive listing.
    void ShowArchivePreview(uint32_t id, const QString& name, uint32_t fsCode);
    // Renders page nPdfPage of file and shows it with its page text.
    void RenderPdfPage(const QString& file);
    // The time limit of one LibreOffice run (default 30 s).
    void SetDocumentConversionLimit(int ms);
    QString strPdfFile;
    uint32_t nPdfPage = 0;
    uint32_t nPdfPageCount = 0;

public slots:
    void ShowPDFNextPage();
    void ShowPDFPreviousPage();

private:
    void InitDocumentPreview();
    void StartDocumentRead(const FoundFileRecord& rec, const QString& name, DocumentRoute route);
    void EndDocumentWork(); // clears the busy flag, lets the thumbnails go on
    void ShowPdfPreview(const QString& pdf);
    void ShowTextPreview(const QString& text, bool html);
    void ShowArchiveListing(const preview::ArchiveListing& listing);
    void HideDocumentPanes();
    // The copy of a document or an archive and an Office document's
    // conversion into PDF.
    std::unique_ptr<class DocumentReads> m_documents;
    // ==== end of document, PDF and archive preview ====
};
