#pragma once
// The results screen at work: the checked photos copied into the repair
// list, the repair thread started and its reports shown row by row, Stop,
// the completion box and the stopped state; the repair of a failed row with
// a sample file; the preview of an output; saving; Back to the start screen.
//
// Rows are found by their id (column 5), never by their file name: two
// photos named IMG_0001.JPG from two folders stay two rows.
#include "photo_repair/app/SaveRepaired.h"
#include "photo_repair/engine/RepairThread.h"

#include <QObject>
#include <QPointer>
#include <QList>
#include <QThread>
#include <QString>
#include <QVector>

#include <functional>

class QTreeWidgetItem;

namespace repair {
class CustomButton;
}

namespace fennolite {

class BrowseRepairDlg;
class RepairPage;
class BackApplicationDlg;
class StopDlg;
class ReferenceFileDlg;
class AdvancedRepairDlg;

// The sample-repair introduction of a damaged HEIC file, in the language in
// use, naming its capture layout (CaptureLayoutLabel).
QString HeicIntroduction(const QString& layout);

// Columns of the repair list.
enum RepairColumn {
    kColName = 0,
    kColType = 1,
    kColPath = 2,
    kColResolution = 3,
    kColStatus = 4,
    kColId = 5,
    kColTop = 6
};
// The role of column 0 that holds an output row's file in the work folder.
constexpr int kOutputPathRole = Qt::UserRole + 1;
// The role of column 0 set on an output row once it was saved.
constexpr int kSavedRole = Qt::UserRole + 2;
// The role of column 0 of a photo's row: the engine's reason of its last
// status (why it was not repaired).
constexpr int kReasonRole = Qt::UserRole + 3;

// What a photo's row says of its status: repaired, not repaired and why,
// not a photo, empty; nothing before the pass reaches it.
QString RowOutcomeText(int status, const QString& reason);

struct RowButton {
    unsigned id = 0;
    QString name;
    repair::CustomButton* button = nullptr;
};

class RepairRun : public QObject {
    Q_OBJECT
public:
    RepairRun(BrowseRepairDlg* window, RepairPage* page);
    ~RepairRun() override;

    // Seams; each defaults to the program's own dialog.
    std::function<bool()> confirmStop; // the Stop question; true for Yes
    std::function<bool()> confirmBack; // the Back question; true for Yes
    // The message box; failure: with the warning picture (something asked
    // for did not happen), else with the completion mark.
    std::function<void(const QString& title, const QString& text, bool failure)> showMessage;
    std::function<QString(QWidget*)> chooseFolder; // "Select Folder"; empty when cancelled
    // Asked when the save's folder exists; by default the folder-exists
    // question (FolderExist): Rename (*renameTo takes its name), Overwrite,
    // or Cancel for any other way of closing it.
    std::function<FolderAnswer(const QString& parent, const QString& name, QString* renameTo)> askFolderExists;
    std::function<void(const QString& name, const QString& destination)> askFileExists;
    std::function<void(const QString& savedFolder)> showSaved; // the saving-complete box
    // The introduction and the sample dialog of a failed row; by default
    // they run modally and their Repair starts the sample pass.
    std::function<void(AdvancedRepairDlg* intro)> runSampleDialogs;

    // The work folder of the passes (the engine's private one by default).
    void SetWorkFolder(const QString& folder);
    QString WorkFolder() const;
    QRepairThread& Thread() { return m_thread; }
    const QVector<RowButton>& RowButtons() const { return m_rowButtons; }
    bool PassRunning() const;
    // True while outputs of a pass exist that were not saved.
    bool HasUnsavedResults() const;
    // The label text of the introduction, once the slice count is known.
    QString lastIntroductionText;
    // Layout counts still running on their workers (waited for on destruction).
    QList<QPointer<QThread>> m_layoutWorkers;

    // The start screen's Repair: the checked photos become the repair list.
    void OnSaveWindow();
    // The row's "Advance Repair" link; refused while a pass runs.
    void OnClickAddReference(unsigned id);
    // The sample dialog's Repair: a pass with the chosen sample.
    void ReferenceRepairProcess(const QString& samplePath, bool heic, bool forAllFailed);
    void StopProcess();
    void OnItemClicked(QTreeWidgetItem* item, int column);
    // The preview of an output row, else the placeholder.
    void ShowPreviewOf(QTreeWidgetItem* item);
    void OnSaveCheckBoxbtnClicked(bool checked);
    void OnThumbnailHideChkBox(bool checked);
    void OnClickedBackBtn();
    void SaveImage();

    ReferenceFileDlg* SampleDialog() const { return m_sampleDialog; }
    StopDlg* StopDialog() const { return m_stopDialog; }
    BackApplicationDlg* BackDialog() const { return m_backDialog; }

signals:
    // The pass ended and its final state is shown.
    void passShown();

private:
    void RepairFilesProcess();
    void StartPass();
    void DisplaySavedItems();
    void OnShowProgresslabel(const QString& progress, const QString& percent);
    void OnRowStatus(int row, int status, const QString& reason);
    void OnOutputAdded(const RepairOutput& output);
    void OnsetCustomButton(int row);
    void OnPassFinished(const QVector<RepairRow>& rows);
    void OnCompletionMsgBox();
    void SwitchToOriginalState();
    void OnAbortProcess();
    void RetranslateState();
    // The photo row's outcome in its type column, or (under its link) in
    // the link's tool tip and the text assistive technology reads.
    void ShowOutcome(QTreeWidgetItem* item);
    // The status line at the end of a pass: completed, stopped, or the
    // sample repair failed.
    QString EndLabel() const;

    QTreeWidgetItem* ItemOfRow(int passRow) const;
    QTreeWidgetItem* ItemOfId(unsigned id) const;
    RowButton* ButtonOfId(unsigned id);
    void SetLinkLook(repair::CustomButton* b, bool running);
    void SetStoppedLook(repair::CustomButton* b);
    void ShowPlaceholder(bool heic);
    void UpdateSaveButton();
    QVector<RepairRow> CurrentRows() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    BrowseRepairDlg* m_window;
    RepairPage* m_page;
    QRepairThread m_thread;
    BackApplicationDlg* m_backDialog = nullptr;
    StopDlg* m_stopDialog = nullptr;
    ReferenceFileDlg* m_sampleDialog = nullptr;
    QVector<RowButton> m_rowButtons;
    QVector<unsigned> m_passIds; // the ids of the rows handed to the pass, in its order
    unsigned m_nextButtonId = 10000;
    int m_repairRowCount = 0;
    bool m_hasFinishedRows = false;
    bool m_samplePass = false;
    bool m_passDone = true;
    QVector<unsigned> m_sampleIds; // the rows the last sample pass tried
    bool m_endStopped = false;     // the last pass ended by a stop
    int m_sampleTotal = 0;         // rows the last sample pass tried, and
    int m_sampleFailed = 0;        // those of them it did not repair
    int m_progress = 0;
    QString m_workFolder;
};

} // namespace fennolite
