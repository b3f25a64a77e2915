#pragma once
// The video repair program's one window: the file-list page where the user
// collects damaged videos and the results page where a run shows each
// video's state, with preview, the advanced repair with a sample video and
// the saving of the repaired copies.
//
// The engine writes each repaired copy into its private work folder; when a
// job ends the window moves the job's copies into a folder per row, so that
// two videos of one name from two folders keep two copies. Rows are matched
// by their place in the job, never by file name. The copies stay private
// until the user saves them: into a chosen folder, or beside the sources in
// "<source folder>/Repaired/"; those saved copies are never deleted by Stop,
// Back or the exit.
//
// The window's code lies in a file per part: VideoRepairWindow.cpp (the
// pages' widgets, the frame, Back and the exit), PageLooks.cpp (geometry,
// pictures, texts), Languages.cpp, MenusToolbar.cpp (More Tools, tool rows,
// help), VideoList.cpp (the file list), RepairRun.cpp (the run),
// VideoPreview.cpp, SampleRepair.cpp (the advanced repair) and
// SaveRepaired.cpp (saving).
#include "video_repair/app/CorvidaneLayout.h"
#include "video_repair/app/SaveRepaired.h"
#include "video_repair/app/VideoDialogs.h"
#include "video_repair/engine/ThreadVideoRepair.h"

#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidgetItem;

namespace repair {
class CustomButton;
class MyTreeWidget;
class PopupMenu;
} // namespace repair

namespace corvidane {

// One row of the repair list: row i, record i and job entry i belong together.
struct RepairRowRecord {
    int nId = 0;           // the row's index in the video list
    QString strSourcePath; // absolute
    QWidget* pActionButton = nullptr;
    QString strCopyPath; // the repaired copy of this row (private), empty until settled
    QString strReason;   // why the engine did not repair it (its words), empty when it did
    QString strMissing;  // what its repaired copy lacks (the engine's words), empty when nothing
};

class VideoRepairWindow : public QWidget {
    Q_OBJECT
public:
    explicit VideoRepairWindow(QWidget* parent = nullptr);
    ~VideoRepairWindow() override;

    // Seams: where the paths and answers come from, how a dialog runs, how a
    // language's translations are installed, how the program ends.
    std::function<QStringList(QWidget*)> chooseVideos;
    std::function<int(QDialog*)> runDialog;      // default: exec()
    std::function<Answer(QuestionDialog*)> ask;  // default: Ask()
    std::function<void(int)> installTranslators; // default: InstallLanguage
    std::function<bool(const QUrl&)> openUrl;    // default: https pages in the browser
    std::function<void()> quit;                  // default: QCoreApplication::quit

    // The work folder where the row copies lie (private, below the user's cache).
    static QString RowCopyRoot();

    // Widgets of the file-list page.
    QFrame* AddFile_frame = nullptr;
    QPushButton *AddFileBtn = nullptr, *RemoveBtn = nullptr, *RepairBtn = nullptr, *ChnageLoc_Btn = nullptr;
    QLabel *MainString_labl = nullptr, *chnageLoc_Labl = nullptr, *Frame1_ListLabl_2 = nullptr, *label = nullptr;
    QLabel *logolabl = nullptr, *label_3 = nullptr, *comapany_logo = nullptr, *label_5 = nullptr, *label_6 = nullptr,
           *label_7 = nullptr;
    QPushButton *MenuBtn_1 = nullptr, *HelpBtn_1 = nullptr, *closeBtn = nullptr, *maximaBtn = nullptr,
                *MiniMaBtn = nullptr, *UpdateBtn_1 = nullptr, *AbutBtn_1 = nullptr, *pushButton = nullptr,
                *add_filebtn = nullptr, *MoreToolsBtn = nullptr, *LangBtn_1 = nullptr;
    QCheckBox* SelectAllBtn = nullptr;
    QLabel *SeperateLbl_1 = nullptr, *SeperateLbl_10 = nullptr, *SeperateLbl_3 = nullptr, *SeperateLbl_4 = nullptr,
           *SeperateLbl_5 = nullptr;
    repair::MyTreeWidget* m_pVideoList = nullptr;

    // Widgets of the results page.
    QFrame* frame_2 = nullptr;
    QLabel *Frame2_ListLabl = nullptr, *FileNameLabl = nullptr, *OverAllProgessLabl = nullptr,
           *comapany_logo_2 = nullptr, *logolabl_2 = nullptr, *label_2 = nullptr, *label_4 = nullptr,
           *MainString_labl_2 = nullptr, *chnageLoc_Labl_2 = nullptr, *PercentLabl = nullptr, *stringLabl = nullptr,
           *stringLabl_2 = nullptr;
    QLabel *SeperateLbl_2 = nullptr, *SeperateLbl_6 = nullptr, *SeperateLbl_7 = nullptr, *SeperateLbl_8 = nullptr;
    QPushButton *stopBtn = nullptr, *referenceLinkBtn = nullptr, *PreviewBtn = nullptr, *MenuBtn_2 = nullptr,
                *AbutBtn_2 = nullptr, *HelpBtn_2 = nullptr, *MiniMiseBtn2 = nullptr, *MaximiazeBtn_2 = nullptr,
                *closeBtn_2 = nullptr, *ChnageLoc_Btn_2 = nullptr, *BackBtn = nullptr, *UpdateBtn_2 = nullptr,
                *saveBtn = nullptr, *LangBtn_2 = nullptr;
    QProgressBar *FileProgress = nullptr, *overAllProgess_2 = nullptr;
    QCheckBox* Select_All = nullptr;
    repair::MyTreeWidget* m_pRepairList = nullptr;

    // Owned dialogs.
    StopDlg* m_pStopDlg = nullptr;
    SaveDlgClass* m_pSaveDlg = nullptr;
    ReferenceRepairedDlg* m_pRefRepairedDlg = nullptr;
    BackConfirmDlg* m_pBackConfirmDlg = nullptr;
    CloseApplicationDlg* m_pCloseDlg = nullptr;
    ReferenceFileDlg* m_pReferenceFileDlg = nullptr;
    repairFinishDialog* m_pRepairFinishDlg = nullptr;
    InfoMessageDlg* m_pInfoDlg = nullptr;
    QPointer<AdvancedRepairDlg> m_pAdvancedRepairDlg;

    QList<RepairRowRecord> m_lstRowRecords;
    QStringList m_lstRepairPaths;
    ThreadVideoRepair& RepairThread() { return m_repairThread; }
    CopyThread& SavingThread() { return m_savingThread; }
    QProcess& Player() { return m_player; }
    QList<QAction*> LanguageActions() const { return m_languageActions; }
    QAction* RepairPhotoAction() const { return m_pRepairPhotoAction; }
    QAction* RecoverPhotoAction() const { return m_pRecoverPhotoAction; }
    // The copies of rows that this window wrote and that are not saved copies.
    QStringList RecordedCopies() const;

public slots:
    void OnAddMOVFile();
    void OnRemoveMOVFile();
    void OnCheckBoxbtnClicked(bool checked);
    void OnItemClicked(QTreeWidgetItem* item, int column);
    void OnRepairMOVFiles();
    void OnWriteProcessingStatus(QString fileName);
    void OnWriteStatus(bool repaired, bool second, QString fileName, bool unused);
    void OnWriteAVIFileStatus(bool hasVideo, QString fileName);
    void OnFileNameLabel(QString fileName);
    void OnShowProgressBar();
    void OnSetProgressBarRange(unsigned long range);
    void OnsetProgressvalue(unsigned long value);
    void OnShowOverAllProgressBar();
    void OnRepairFinish();
    void OnProcessAborted();
    void OnStop();
    void OnSelectAllClicked(bool checked);
    void OnRepairItemClicked(QTreeWidgetItem* item, int column);
    void OnClickPreviewBtn(unsigned int id);
    void OnDoubleClicked(QTreeWidgetItem* item, int column);
    void OnRepairRefrenceFile();
    void OnRefe_CheckBoxClicked();
    void OndisableAddReferenceBtn();
    void OnClickedSaveButton();
    void OnCustomLocation(QString folder);
    void OnSavedMsg();
    void OnProgressValue(unsigned int index);
    void OnProgressFinish();
    void LoadLanguage(int code);
    void LaunchZudevOrorudod();
    void LaunchPhotoRepair();
    void OnMenuProduct();
    void OnSecondMenuProduct();
    void OnToolBarTimerSlot();
    void OnToolBarTimerSlot2();
    void OpenHelp();
    void OnAboutBtnClicked();
    void onUpdateWizard();
    void CloseProcess();
    void MinimiseWin();
    void OnBackBtnClicked();
    void StartFadeIn();
    void OnTimerSlot();

signals:
    void aboutRequested();
    void updateRequested();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPages();
    // Tab in reading order: the title strip, the tool row, the page's
    // content, the buttons below it; on the results page the rows' own
    // buttons follow their list.
    void SetFocusOrder();
    void SetUpWindow();
    void ApplyLanguageGeometry();
    void ApplyPictures();
    void FitCaptions();
    void Retranslate();
    // A Languages menu of the eleven languages, its actions appended to ACTIONS.
    QMenu* NewLanguageMenu(QList<QAction*>& actions);
    void CreateMenuBar();
    void CreateMenuBar2();
    void UpdateLanguageMenu();
    void WriteLanguageToSuite(int code);
    void MoreTool();
    // Unfolds or folds a page's tool row, step by step on a timer calling TICK.
    void StartToolRow(void (VideoRepairWindow::*tick)());
    void SetUpVideoList();
    void SetVideoListHeaders();
    void SetRepairListHeaders();
    void ApplyVideoListWidths();
    void ApplyRepairListWidths();
    void UpdateSelectAllState();
    void UpdateRepairSelectState();
    // The run of these rows: its jobs planned, none started yet.
    void PlanRun(const QList<int>& rows);
    void StartNextJob();
    void SettleJobCopies();
    void SetRowOutcome(int row, bool repaired);
    void SetRowStatus(int row, const QString& text, const char* colour, Qt::Alignment align);
    void StyleActionButton(int row, bool repaired);
    void StartPreviewPlayer(const QString& path);
    void OpenAdvancedRepair(const QString& sourcePath);
    // The message box; WARNING for something the user asked for that did not happen.
    void ShowMessage(const QString& text, bool warning = false);
    void StartSiblingAndQuit(const QString& exe);
    void DeleteRecordedCopies(const QList<int>& rows, const QStringList& extra);
    void ExitCleanUp();
    bool IsRowRepaired(int row) const;
    // A row not repaired whose video a sample may still repair (not an empty
    // file, not a file without any video).
    bool AwaitsAdvancedRepair(int row) const;
    // A row not repaired: its status by what the engine found, the Advance
    // Repair button only where a sample can help, the engine's reason on a
    // line below the row.
    void ShowNotRepaired(int row, const char* colour, bool offerAdvancedRepair);
    void ShowRowReason(int row);
    QString NotRepairedStatus(int row) const;
    // A repaired row's status: completed, or repaired in part when its copy
    // lacks a track of the recording.
    QString RepairedStatus(int row) const;
    // The results page's heading: the run under way, or how the last one ended.
    void ShowRunHeading();
    QString RowSourcePath(int row) const;

    ThreadVideoRepair m_repairThread;
    CopyThread m_savingThread;
    QProcess m_player;

    bool m_bVideoListShown = false;
    unsigned m_nNextFileId = 2;
    // The run: the jobs still to start (row indexes, names unique within a
    // job), the job that runs, its rows and how far it came.
    QList<QList<int>> m_pendingJobs;
    QList<int> m_jobRows;
    int m_nJobIndex = -1;
    bool m_bJobReported = false;
    bool m_bAdvancedRun = false;
    enum class RunEnd {
        Completed,
        Stopped,
        SampleFailed // a repair with a sample that repaired none or only some of its videos
    };
    RunEnd m_runEnd = RunEnd::Completed;
    int m_nRunDone = 0, m_nRunTotal = 0;
    QList<int> m_runRows;        // every row of the run (for Stop)
    int m_nListedAtJobStart = 0; // entries of listRepairedFiles before the job
    QStringList m_jobCopies;     // copies the engine wrote in this job, per job entry (empty: none)
    QList<CopyThread::Item> m_saveItems;
    QList<int> m_saveRows; // the row of each item
    bool m_bSavingToSource = false;
    bool m_bSaving = false; // from the start of a save until its end is shown

    QList<QAction*> m_languageActions;
    QList<QAction*> m_languageActions2;
    QMenu* m_pLanguageMenu = nullptr;
    QMenu* m_pLanguageMenu2 = nullptr;
    repair::PopupMenu* m_pMoreToolsMenu = nullptr;
    QAction* m_pRepairPhotoAction = nullptr;
    QAction* m_pRecoverPhotoAction = nullptr;
    QTimer* m_pToolRowTimer = nullptr;
    QTimer* m_pFadeTimer = nullptr;
    float m_fFadeOpacity = 0.0f;
    float m_fToolRowValue = 0.0f;
    const float m_fToolRowStep = 0.05f;
    const int m_nToolRowInterval = 15;
    bool m_bDragging = false;
    QPoint m_pressOffset;
    unsigned m_nRowFolderSerial = 0;
};

// Loads the translations of a language from "<program folder>/VideoTranslation/<CODE>/":
// LANG_<CODE>.qm and, where one exists, Qt's own catalogue of that language.
void InstallLanguage(int code);

} // namespace corvidane
