#pragma once
// Main-window page 11: runs the lost-partition search on the selected
// source and lists the partitions it finds as rows of a two-level tree (the
// source, then one row per found volume). A click on a found volume makes
// its drive node the selected source, which the action bar then scans like
// any volume.
#include "recovery/scanthreads/ThreadForSearchVolume.h"

#include <QString>
#include <QWidget>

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

    ThreadForSearchVolume& SearchThread() { return m_thread; }
    QTreeWidget* PartitionTree() const { return m_pTree; }
    int nSearchMode = 0;
    uint8_t bImageSource = 0;
    uint16_t wSearchDiskNo = 0;
    uint8_t bySearchDiskKind = 0;
    QString strDiskTitle;
    uint32_t nSavedPartitionCount = 0;
    int nTitleState = 0;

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

signals:
    // The search's progress, for the main window's round gauge.
    void ProgressMaximum(ulong value);
    void ProgressValue(ulong value);
    // A search started (true) or ended (false).
    void SearchRunning(bool running);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void ApplyDeepScanDefault();
    static void RemoveFoundPartitions();
    int CountFoundPartitions() const;
    QString SourceDetail() const;

    ThreadForSearchVolume m_thread;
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
    QLabel* m_pDeepScanLabel = nullptr;
};
