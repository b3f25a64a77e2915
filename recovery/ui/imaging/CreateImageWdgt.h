#pragma once
// The Create Image page: the physical disks and the volumes of the drive
// list as tiles; exactly one becomes the source of a new image, perhaps
// narrowed to a segment of sectors ("Select Disk Segment"). The tiles keep
// node numbers as text, never node pointers; a click only chooses, it never
// changes the drive list. A device change rebuilds the tiles: the choice is
// dropped as the refresh starts and clicks wait until its end.
#include "recovery/ui/widgets/QThreadLoad.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class CustomAdvancedSettingsButton;
class CustomHardDriveButton;
class CustomListWidget;
class CustomVolumeButton;
class DriveInfoWidgetAction;
class ProgressDlg;
class QGridLayout;
class QLabel;
class SelectRegionDlg;
struct DriveNode;

class CreateImageWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit CreateImageWdgt(QWidget* parent = nullptr);
    ~CreateImageWdgt() override;

    void ResetSelection();
    void ReloadDrives();
    // False (after telling the user) when no source is chosen.
    bool CheckSourceSelected();
    // Where the new image goes: the proposed name in the chooser, ".img"
    // appended, the length and the destination checked (a refusal is told);
    // empty when cancelled or refused.
    QString GetImageSavePath();
    // The destination check of a finished path; false after its message.
    bool CheckImageDestination(const QString& path, const DriveNode* source, uint64_t sectors);

    void ApplyPalette();
    void ApplyImages();
    void ApplyScrollBarStyle();

    // Seams: the file chooser (proposed path in, chosen path out; the save
    // dialog by default) and the notices (title, text; message boxes).
    using Chooser = std::function<QString(const QString& proposedPath)>;
    using Notifier = std::function<void(const QString& title, const QString& text)>;
    void SetChooserForTests(Chooser choose) { m_choose = std::move(choose); }
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    // Parts for tests and the gallery.
    QList<CustomVolumeButton*> VolumeTiles() const;
    QList<CustomHardDriveButton*> DiskTiles() const;
    CustomAdvancedSettingsButton* SegmentButton() const { return m_pAdvancedButton; }
    SelectRegionDlg* SegmentDialog() const { return m_pSegmentDlg; }
    QThreadLoad& RefreshThread() { return m_threadLoad; }
    bool Refreshing() const { return m_refreshing; }
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnDriveRefresh();
    void OnButtonItemClicked(const QString& strID);
    void OnAdvanceSettings();
    // Writes the details of disk node n into its tile's popup.
    void DriveInfoMenu(unsigned int n);

    // Hover feedback of a tile: the check mark's hover picture and the
    // SMART tool tip; the plain mark again when the mouse leaves.
    void OnMouseEntered(const QString& strSelectedDriveID);
    void OnMouseLeaved(const QString& strSelectedDriveID);

private slots:
    void OnMousePressed();
    void OnSliderMoved(int);
    void OnDriveRefreshingStart();
    void OnDriveRefreshingEnd();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();
    void FillVolumeTiles();
    void FillDiskTiles();
    void ClearChoice();
    void SetMarkIcon(QWidget* tile, const char* image);
    void AddDriveInfoMenu(CustomHardDriveButton* tile, uint32_t driveNumber);
    void Notify(const QString& title, const QString& text);

    SelectRegionDlg* m_pSegmentDlg = nullptr;
    QLabel* m_pPageTitleLabel = nullptr;
    QLabel* m_pDisksLabel = nullptr;
    QLabel* m_pVolumesLabel = nullptr;
    CustomListWidget* m_pDiskList = nullptr;
    CustomListWidget* m_pVolumeList = nullptr;
    CustomAdvancedSettingsButton* m_pAdvancedButton = nullptr;
    QPointer<ProgressDlg> m_pRefreshDlg;
    Chooser m_choose;
    Notifier m_notify;
    QList<DriveInfoWidgetAction*> m_lstInfoActions; // one per disk tile, rebuilt with them
    bool m_refreshing = false;
    QThreadLoad m_threadLoad; // last member: destroyed first, waits for the run
};
