#pragma once
// The RAID run dialog: a progress strip while the automatic detection
// (mode 0) or the parameter search (mode 2) works, then the list of probable
// reconstructions with their scores, and the buttons that lead on: the
// partitions of the chosen reconstruction on the RAID partition page ("Show
// Volume List"), the virtual RAID drive alone ("Create Virtual RAID Drive"),
// or the lab service. Mode 1 shows the last run's results again.
//
// The runs and the rebuild of a chosen result read the member disks on a
// worker thread; the dialog stays responsive and "Stop" ends a search at
// once. The drive-list nodes are made on this thread.
#include "recovery/disk/raid/RaidDetection.h"
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class RAIDProcessDialog : public FramelessDialog {
    Q_OBJECT
public:
    enum Mode {
        kDetect = 0,
        kLastResults = 1,
        kSearch = 2
    };

    RAIDProcessDialog(int pageId, int mode, QWidget* parent = nullptr);
    ~RAIDProcessDialog() override;

    // Starts the run of the mode with the last build's choices (RaidUi());
    // returns at once. RunFinished follows when its outcome is shown.
    void StartProcess();
    bool Running() const { return m_running; }
    int Mode() const { return m_mode; }
    bool NoRaidFound() const { return m_noRaidFound; }

    // The outcome of a search as the dialog shows it; withMessages: also the
    // message boxes (the cap's, the no-result one).
    void PresentSearchOutcome(const RaidSearchOutcome& outcome, bool withMessages);
    // The outcome of an automatic detection.
    void PresentDetection(const RaidDetection& detection, bool withMessages);
    // The widgets of a run at work (the gallery shows them without a run).
    void ShowRunningState();

    QGroupBox* groupBox = nullptr;
    QTreeWidget* RAIDTreeWidget = nullptr;
    QGroupBox* ScanningGroupBox = nullptr;
    QLabel* SearchingLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* StopButton = nullptr;
    QLabel* SelectDescLabel = nullptr;
    QPushButton* ShowVolumeListButton = nullptr;
    QPushButton* CreateRAIDButton = nullptr;
    QLabel* LabServiceLabel = nullptr;
    QPushButton* LabButton = nullptr;
    QPushButton* pCloseButton = nullptr;

signals:
    void RunFinished();
    // "Show Volume List" or "Create Virtual RAID Drive" has put the virtual
    // RAID into the drive list (the disk node, when one was made).
    void VolumesListed(DriveNode* disk);

public slots:
    void OnClose();
    void OnStopRaid();
    void OnShowVolumeList();
    void OnCreateRaidDisk();
    void OnLabServices();

protected:
    void RetranslateUi() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Closes the dialog and leaves the RAID read mode; ask: first the
    // question whether to go back to new parameters (fresh results only).
    void Leave(bool ask);
    void BuildForm();
    void InitResultTree();
    void ApplyTheme();
    void StartSearch();
    void StartDetection();
    void ShowLastResults();
    void ShowResults();
    void AddDetectedRow();
    void ShowNoResult(bool withMessage);
    void FinishRun();
    void PollProgress();
    void ListVolumes(bool diskOnly);
    void DecorateRow(class QTreeWidgetItem* row, bool scored);
    // Runs work on the worker thread; then, on this thread, done with its result.
    void RunOnWorker(std::function<RaidDetection()> work, std::function<void(const RaidDetection&)> done);
    void JoinThreads();

    int m_mode = 0;
    bool m_running = false;
    bool m_noRaidFound = false;
    bool m_closeRequested = false;
    uint32_t m_rowId = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<uint64_t> m_tried{0};
    uint64_t m_total = 0;
    std::unique_ptr<RaidSearchJob> m_job;
    std::thread m_waiter;
    std::thread m_worker;
    QTimer m_poll;
    QFrame* CentralFrame = nullptr;
};
