#pragma once
// The Recover From Image page: the images this program made (the user
// store's created-image list) and those the user adds, a disk image with
// the volumes found inside it as child rows. A clicked row becomes the scan
// source: the image's one node in the drive list, or the node of the volume
// inside it. Add and Remove change the tree only, never the stored list.
#include <QMainWindow>
#include <QStringList>
#include <functional>

class CustomHeader;
class ImageDeepScanFrame;
class MyButton;
class MyTreeWidget;
class QLabel;
class QTreeWidgetItem;

class RecoveryFromImage : public QMainWindow {
    Q_OBJECT
public:
    explicit RecoveryFromImage(QWidget* parent = nullptr);
    ~RecoveryFromImage() override;

    // Tree columns (1, 3, 4 and 5 hidden; 8 and 9 beyond the header).
    enum Column {
        kName = 0,
        kStart = 1,
        kDate = 2,
        kKind = 3,
        kPath = 4,
        kFileSystem = 5,
        kSize = 6,
        kFolderOrFsCode = 7,
        kApfsObject = 8,
        kApfsIndex = 9,
    };
    // Row kinds of column 3.
    static constexpr int kVolumeImageRow = 8;
    static constexpr int kDiskImageRow = 9;
    static constexpr int kVolumeRow = 10;

    void ReloadImageList();
    bool HasImages() const;
    // The check of Scan: true when the list holds an image; else says so
    // (there is nothing to scan until one is added).
    bool CheckImageListed();
    bool ValidateBitLockerVolume();
    // The Deep Scan switch: off, its pictures, hidden.
    void InitDeepScanSwitch();
    void OnSetSliderImage();
    void HideSliderImage();

    // The image check of a clicked image row: the image becomes the drive
    // list's one image node and the selected source. False when refused.
    bool ValidateImageFile(const QString& path);
    // The node of the volume at start (and, for an APFS volume, of that
    // object and index) inside the image becomes the selected source.
    void SelectVolumeInImage(const QString& path, int64_t startSector, uint32_t fsCode, uint32_t apfsObject,
                             uint32_t apfsIndex);
    void SetImageSectorRange();
    static uint32_t GetImageSectorUnit(const QString& path);

    void ApplyTreeStyle();
    void ApplyButtonStyle();
    void ApplyPalette();

    // Seams: the file chooser of Add (a path or empty; the open dialog by
    // default) and the notices (message boxes by default).
    using Chooser = std::function<QString()>;
    using Notifier = std::function<void(const QString& title, const QString& text)>;
    void SetChooserForTests(Chooser choose) { m_choose = std::move(choose); }
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    MyTreeWidget* ImageTree() const { return m_pImageTree; }
    MyButton* AddButton() const { return m_pAddButton; }
    MyButton* RemoveButton() const { return m_pRemoveButton; }
    ImageDeepScanFrame* DeepScanFrame() const { return m_pDeepScanFrame; }
    const QString& SelectedImagePath() const { return m_strImagePath; }
    int SelectedRowKind() const { return m_nRowKind; }
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnAdd();
    void OnRemove();
    void OnImageClicked(QTreeWidgetItem* item, int column);

private slots:
    void OnMousePressed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();
    void LoadImageList();
    // A top-level row for an image whose tail was read; null when the file
    // is no image of this product of a listed kind.
    QTreeWidgetItem* AddImageRow(const QString& path);
    void AddVolumeRows(QTreeWidgetItem* imageRow, const QString& path);
    void ResetAndHideSwitch();
    void ResetAndShowSwitch();
    void Notify(const QString& title, const QString& text);

    QLabel* m_pHeadingLabel = nullptr;
    QLabel* m_pInfoLabel = nullptr;
    MyTreeWidget* m_pImageTree = nullptr;
    CustomHeader* m_pImageHeader = nullptr;
    MyButton* m_pAddButton = nullptr;
    MyButton* m_pRemoveButton = nullptr;
    ImageDeepScanFrame* m_pDeepScanFrame = nullptr;
    QStringList m_lstImagePaths;
    QString m_strImagePath;
    int m_nRowKind = 0;
    Chooser m_choose;
    Notifier m_notify;
};
