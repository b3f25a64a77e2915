#pragma once
// Main-window page 13, Virtual Machine Recovery: a list of virtual-machine
// disk images (VMDK, VDI, VHD, VHDX) gathered one at a time through a file
// dialog or in bulk by a folder search on a worker thread, and the hand-over
// of the selected image to the virtual disk partitions page (page 14). The
// list lives as long as the program.
#include "recovery/images/VmImageFolderSearch.h"
#include "recovery/ui/widgets/SourceTiles.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class VirtualMachineWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit VirtualMachineWindow(QWidget* parent = nullptr);
    ~VirtualMachineWindow() override;

    // Columns of the image list.
    enum Column { kName = 0, kType = 1, kSize = 2, kPath = 3, kTypeText = 4, kLocation = 5 };

    // The size text of a byte count ("1.5 GB", "4.76 MB", "0.5 KB"; cut after
    // two decimals, not rounded).
    static QString FormatSizeText(int64_t bytes);
    // The image type of a file name by its extension (1 VMDK, 2 VDI, 3 VHD,
    // 4 VHDX), 0 for any other.
    static uint32_t ImageTypeOf(const QString& path);
    bool IsImageListed(const QString& path) const;
    // The action bar's Mount: hands the selected image to page 14 (the
    // receiver below); false, with a message, when no row is selected.
    bool MountSelectedImage();

    void ApplyPalette();
    void ApplyButtonStyle();
    void ApplyTreeStyle();
    void ApplyItemIcons();
    void ApplyImages();
    void ApplyFindButtonSize();
    // The sheet of the Add or Remove button ("Add", "Remove") in a theme:
    // its picture and its hover picture.
    static QString PictureButtonSheet(int theme, const char* name);

    QTreeWidget* ImageList() const { return m_pList; }
    FindVMThread& SearchThread() { return m_thread; }
    QPushButton* RemoveButton() const { return m_pRemoveButton; }
    QPushButton* AddButton() const { return m_pAddButton; }
    QPushButton* FindButton() const { return m_pFindButton; }
    // Test seams: how Add asks for a file (the file dialog unless replaced)
    // and the search for a folder (the Find Image dialog unless replaced; a
    // null answer is a cancel); where a mounted image goes.
    void SetFileChooser(std::function<QString()> chooser) { m_fileChooser = std::move(chooser); }
    void SetFolderChooser(std::function<QString()> chooser) { m_folderChooser = std::move(chooser); }
    void SetMountReceiver(std::function<void(const QString& path)> receiver) { m_mount = std::move(receiver); }

    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnRemove();
    void OnAdd();
    void OnStop();
    void OnProcessStart();
    void OnProcessFinish(bool bStop);
    void OnSearchPath(QString folder);
    void OnVMImageFound(QString path);
    void OnFindVirtualImages();
    void OnMousePressed();
    void OnImageClicked(QTreeWidgetItem* item, int column);

signals:
    // A search started (true) or ended (false), for the action bar.
    void SearchRunning(bool running);

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();
    QTreeWidgetItem* AddImageRow(const QString& path);
    QString ItemIcon() const;

    FindVMThread m_thread;
    int m_nFoundCount = 0;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QLabel* m_pFolderLabel = nullptr;
    QLabel* m_pProgressLabel = nullptr;
    QTreeWidget* m_pList = nullptr;
    QPushButton* m_pAddButton = nullptr;
    QPushButton* m_pRemoveButton = nullptr;
    CustomVMFindButton* m_pFindButton = nullptr;
    std::function<QString()> m_fileChooser;
    std::function<QString()> m_folderChooser;
    std::function<void(const QString&)> m_mount;
};
