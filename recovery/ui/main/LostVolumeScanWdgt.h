#pragma once
// Main-window page 11: runs the lost-partition search on the selected
// source and lists the partitions it finds as rows of a two-level tree (the
// source, then one row per found volume). A click on a found volume makes
// its drive node the selected source, which the action bar then scans like
// any volume. The page also rebuilds the list from a saved lost-partition
// file and writes one.
#include "recovery/scanthreads/ThreadForSearchVolume.h"
#include "recovery/ui/results/PageThreads.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class DeepScanSwitch;

// Columns of the partition tree.
enum PartitionTreeColumn : int {
    kColDisk = 0,
    kColId = 1,        // hidden: node number
    kColType = 2,
    kColKind = 3,
    kColSize = 4,
    kColFileSystem = 5,
    kColRowCode = 6,   // hidden: RowCode
    kColStartSector = 7,
};
// Codes of the hidden row-code column.
enum RowCode : unsigned { kRowDisk = 1, kRowPartition = 3, kRowDiskImage = 5, kRowOtherFile = 12 };

class LostVolumeScanWdgt : public QWidget {
    Q_OBJECT
public:
    explicit LostVolumeScanWdgt(QWidget* parent = nullptr);
    ~LostVolumeScanWdgt() override;

    void StartSearch();
    void InitPage();
    bool CheckPartitionSelected();
    bool CheckScannablePartition();
    void SetPageId(uint32_t id) { m_pageId = id; }
    uint32_t GetPageId() const { return m_pageId; }
    void ApplyPageTheme();

    // Reads a saved lost-partition file into the drive list and the tree
    // (the Resume Recovery flow). False, with the reason shown, when the
    // file loads nothing.
    bool LoadLostPartitionScanInfo(const QString& path);
    // Asks for a file name (the chooser below, else a save dialog) and
    // writes the found partitions there; true when the file was written.
    bool SaveLostPartitionScanInfo();
    // Records a written file in the user store's list of saved scans.
    static void AddToSavedScanList(const QString& path);
    // The file-name question of SaveLostPartitionScanInfo, for tests.
    void SetSaveFileChooser(std::function<QString(const QString& defaultName)> chooser)
    {
        m_saveChooser = std::move(chooser);
    }

    // Leaving the page by its back button: asks to save a list that was
    // neither loaded nor saved. True when the page was left.
    bool GoBack();
    // Where the back step goes (the main window's clean-up and the
    // navigation panel's step unless replaced): whether the found drives
    // are removed, and the panel's step.
    void SetBackStep(std::function<void(bool removeDrives, const QString& panelStep)> step)
    {
        m_backStep = std::move(step);
    }
    QPushButton* BackButton() const { return m_pBackButton; }

    // Icons of the tree's rows: the searched source and a found partition,
    // by theme (1 Light, 2 Dark, 3 Vibrant), the page id served and the
    // kind of source (virtual disk, RAID set); restored rows have their own.
    static QString SourceRowIcon(int theme, uint32_t pageId, bool virtualDisk, bool raidSet);
    static QString PartitionRowIcon(int theme, uint32_t pageId, bool virtualDisk, bool raidSet);
    static QString RestoredRowIcon(int theme, bool partition);
    // The title of a searched source (empty when none can be made).
    static QString SourceTitle(const DriveNode* source, int raidLevel, bool virtualDisk, uint32_t vmImageType);
    // The frames of the search animation by theme (1 Light, 2 Dark, 3
    // Vibrant; none without a theme), in showing order.
    static QStringList AnimationFrames(int theme);
    // The back button's sheet: its three pictures by theme.
    static QString BackButtonSheet(int theme);
    // Shows the first frame of the theme's animation, starting nothing.
    void ShowFirstAnimationFrame();
    QLabel* AnimationLabel() const { return m_pAnimationLabel; }
    ThreadScanAnimation& AnimationThread() { return m_animation; }
    int AnimationFrameCount() const { return int(m_frames.size()); }

    ThreadForSearchVolume& SearchThread() { return m_thread; }
    QTreeWidget* PartitionTree() const { return m_pTree; }
    int nSearchMode = 0;
    uint8_t bImageSource = 0;
    uint16_t wSearchDiskNo = 0;
    uint8_t bySearchDiskKind = 0;
    QString strDiskTitle;
    uint32_t nSavedPartitionCount = 0;
    int nTitleState = 0;
    // RAID level of a rebuilt RAID set (kind 16) the RAID pages hand over:
    // 0, 5 or 6 title it; -1 none.
    int nRaidLevel = -1;
    // The list is of the open virtual-machine disk (set by a search of its
    // node or a load of its saved list).
    bool bVirtualSource = false;

public slots:
    void OnInitSearchLostVolume(uchar mode);
    void OnAddSearchDrive(void* pDrive, QString DriveName, ushort wID, uchar DiskNo);
    void OnShowLostTreeWidget();
    void OnProcessInfo(QString text);
    void OnMaxProgressValue(ulong value);
    void OnProgressValue(ulong value);
    void OnFinishSearchLostVolume(uchar mode);
    void ShowLostVolumeFoundCompleted(int advanced);
    void ShowLostVolumeFoundAborted();
    void OnStop();
    void OnExtensiveSearchLostVolume();
    void GetLostVolumeForRecovery(QTreeWidgetItem* item, int column);
    void OnSetSliderImage();
    void OnBackPage();
    void AddDiskForLostDrives(QString name, uchar kind, QString sizeText);
    void AddLostDrives(void* Drive);
    void OnImageRotateStart();
    void OnSetImageAtIndex();
    void OnImageRotateFinish();

signals:
    // The search's progress, for the main window's round gauge.
    void ProgressMaximum(ulong value);
    void ProgressValue(ulong value);
    // A search started (true) or ended (false).
    void SearchRunning(bool running);
    // The back button left the page: remove the found drives or not, then
    // the navigation panel's step.
    void BackRequested(bool removeDrives, QString panelStep);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ApplyDeepScanDefault();
    static void RemoveFoundPartitions();
    int CountFoundPartitions() const;
    QString SourceDetail() const;
    bool VirtualDiskSource() const;
    bool RaidSource() const;
    void SetTypeColumns(QTreeWidgetItem* row, bool partition) const;
    static QString DefaultSaveName();

    ThreadForSearchVolume m_thread;
    ThreadScanAnimation m_animation;
    QList<QPixmap> m_frames;
    int m_frameIndex = 0;
    QLabel* m_pAnimationLabel = nullptr;
    uint32_t m_pageId = 10;
    ulong m_progressMaximum = 100;
    QTreeWidgetItem* pDiskItem = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pSubtitleLabel = nullptr;
    QLabel* m_pSourceCaption = nullptr;
    QLabel* m_pSourceValue = nullptr;
    QLabel* m_pSizeCaption = nullptr;
    QLabel* m_pSizeValue = nullptr;
    QLabel* m_pStatusLabel = nullptr;
    QLabel* m_pFoundLabel = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QWidget* m_pExtensivePanel = nullptr;
    QLabel* m_pExtensiveLabel = nullptr;
    QPushButton* m_pClickHere = nullptr;
    QWidget* m_pDeepScanPanel = nullptr;
    DeepScanSwitch* m_pDeepScanSwitch = nullptr;
    QLabel* m_pDeepScanTrack = nullptr;
    QLabel* m_pExtensiveIcon = nullptr;
    std::function<QString(const QString&)> m_saveChooser;
    std::function<void(bool, const QString&)> m_backStep;
    QPushButton* m_pBackButton = nullptr;
    QLabel* m_pDeepScanLabel = nullptr;
};
