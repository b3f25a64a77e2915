#pragma once
// The two main-window pages of the RAID flow: the RAID home page (15), from
// which the action bar opens the build dialog, and the page of the rebuilt
// set (16): the virtual RAID disk and its partitions, the source the action
// bar's "Scan" uses, "Reconstruct RAID" and "Load Reconstructed RAID".
#include <QMainWindow>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class RAIDMainPageWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit RAIDMainPageWdgt(QWidget* parent = nullptr);

    void ApplyTheme();
    void ApplyLabelSizes();

    QLabel* m_pPictureLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QLabel* m_pSpacerLabel = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    QLabel* m_pBackgroundLabel = nullptr;
};

// Hidden columns of the partition tree.
enum RaidTreeColumn : int {
    kRaidColName = 0,
    kRaidColId = 1,
    kRaidColDiskNo = 6,
    kRaidColRowCode = 7
};

class RAIDRecovery : public QMainWindow {
    Q_OBJECT
public:
    explicit RAIDRecovery(QWidget* parent = nullptr);

    // Refills the tree when a virtual RAID was listed since the last fill;
    // shows "Load Reconstructed RAID" while results exist.
    void RefreshPartitionList();
    void ApplyButtonStyle();
    void ApplyRoundButtonStyle();
    void ApplyTreeStyle();
    void ApplyButtonSizes();

    QTreeWidget* PartitionTree() const { return m_pTree; }
    QPushButton* ReconstructButton() const { return m_pReconstructButton; }
    QPushButton* LoadButton() const { return m_pLoadButton; }
    QPushButton* BackButton() const { return m_pBackButton; }
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void GetDiskForRAIDRecovery(QTreeWidgetItem* pItem, int nCol);
    void OnReconstructRAID();
    void OnLoadConstructedRAID();
    void OnBackPage();

protected:
    void changeEvent(QEvent* event) override;

private:
    void FillPartitionTree();
    void Retranslate();
    QTreeWidgetItem* AddGroup(const QString& text, int code);

    QLabel* m_pHeadingLabel = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QPushButton* m_pBackButton = nullptr;
    QTreeWidget* m_pTree = nullptr;
    QPushButton* m_pReconstructButton = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    QLabel* m_pBackgroundLabel = nullptr;
};
