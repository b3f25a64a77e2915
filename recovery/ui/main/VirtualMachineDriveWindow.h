#pragma once
// Main-window page 14: the partitions of one virtual-machine disk (VMDK,
// VDI, VHD, VHDX). The page opens the image read-only, lists the virtual
// disk and its partitions (MBR with its extended chain, GPT, dynamic-disk
// volumes, Linux and APFS partitions) as drive-list nodes marked as lying
// on the virtual disk, and shows them as a tree: the disk row, one child row
// per partition. A click selects the row's node for the scan; the disk row
// leads to the lost-partition search of the virtual disk.
#include <QMainWindow>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class VirtualMachineDriveWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit VirtualMachineDriveWindow(QWidget* parent = nullptr);
    ~VirtualMachineDriveWindow() override;

    // The image page 13 hands over, and its type (1 VMDK, 2 VDI, 3 VHD, 4 VHDX).
    void SetImagePath(const QString& path) { strImagePath = path; }
    void ResetForNewImage();
    void SetPageId(int id) { nPageId = id; }
    // Opens the image and lists it; false (with a message) when it is no
    // readable virtual disk.
    bool OpenSelectedImage();
    bool CheckPartitionSelected();
    // Whether the selected node is the listed virtual disk.
    bool ListsSelectedDisk() const;
    void ClearSelection();
    void ApplyBackButtonText();
    void ApplyButtonStyle();
    void ApplyPalette();
    void ApplyTreeStyle();

    QTreeWidget* PartitionTree() const { return m_pTree; }
    // Where Back goes (the navigation panel's step unless replaced).
    void SetBackStep(std::function<void()> step) { m_backStep = std::move(step); }

    QString strImagePath;
    QString strDiskKind;
    uint64_t nDiskBytes = 0;
    int nPageId = 0;
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnMousePressed();
    void GetVirtualDrive(QTreeWidgetItem* pItem, int nCol);
    void OnBackPage();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void Retranslate();
    void ShowDiskSummary();
    void ShowMessage(const QString& title, const QString& text);

    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pSubtitleLabel = nullptr;
    QPushButton* m_pBackButton = nullptr;
    QTreeWidget* m_pTree = nullptr;
    std::function<void()> m_backStep;
};
