#pragma once
// The page that picks a disk or a volume to copy (Create Image, the first
// page of the new-case wizard): the volumes and the physical disks of the
// drive list as tiles; one becomes the source, perhaps narrowed to a segment
// of sectors ("Select Disk Segment"). The choice lives in GlobalApp
// (pSelectedDrive, the source's extent and the segment, always in sectors
// once the segment dialog is closed). Tiles keep node numbers as text, never
// node pointers; a click only chooses and never changes the drive list. A
// device change rebuilds the tiles: the choice is dropped as the refresh
// starts and clicks wait until its end. Each page lays the parts out, words
// them and colours them.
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

class DriveTilePage : public QMainWindow {
    Q_OBJECT
public:
    ~DriveTilePage() override;

    void ResetSelection();
    void ReloadDrives();
    void ApplyScrollBarStyle();

    // Seam: where the page's notices go (title, text); a message box by default.
    using Notifier = std::function<void(const QString& title, const QString& text)>;
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    // Parts for the window, tests and the gallery.
    QList<CustomVolumeButton*> VolumeTiles() const;
    QList<CustomHardDriveButton*> DiskTiles() const;
    CustomAdvancedSettingsButton* SegmentButton() const { return m_pSegmentButton; }
    SelectRegionDlg* SegmentDialog() const { return m_pSegmentDialog; }
    QThreadLoad& RefreshThread() { return m_refreshThread; }
    bool Refreshing() const { return m_refreshing; }
    const QList<DriveInfoWidgetAction*>& DriveInfoActions() const { return m_lstDriveInfoActions; }
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnDriveRefresh();
    void OnButtonItemClicked(const QString& strID);
    void OnAdvanceSettings();
    // Writes the details of disk node n into its tile's popup.
    void DriveInfoMenu(unsigned int n);
    // Hover feedback of a tile: the check mark's hover picture and the
    // SMART tool tip; the mark at rest again when the mouse leaves.
    void OnMouseEntered(const QString& strSelectedDriveID);
    void OnMouseLeaved(const QString& strSelectedDriveID);

private slots:
    void OnMousePressed();
    void OnSliderMoved(int);
    void OnDriveRefreshingStart();
    void OnDriveRefreshingEnd();

protected:
    // The page's class name is the translation context of its texts; its
    // scroll bars take page sheet scrollSheet.
    DriveTilePage(const char* objectName, int scrollSheet, QWidget* parent);

    // The content in the page's frame (see PageFrame); the grids lose their
    // margins and spacing.
    void SetContent(QGridLayout* content, std::initializer_list<QGridLayout*> grids);
    // A label of the page's texts: its object name, height and font size.
    QLabel* NewLabel(const char* name, int height, int points);
    // True when a source is chosen; else false after telling the user. An
    // open segment dialog is closed first, so the range is in sectors.
    bool CheckChosen(const QString& refusal);
    void FillTiles();
    void Notify(const QString& title, const QString& text);
    void hideEvent(QHideEvent* event) override;

    CustomListWidget* m_pVolumeList = nullptr;
    CustomListWidget* m_pDiskList = nullptr;
    CustomAdvancedSettingsButton* m_pSegmentButton = nullptr;

private:
    QString Tr(const char* text) const;
    void ClearChoice();
    void CloseSegmentDialog();
    void AddDriveInfoMenu(CustomHardDriveButton* tile, uint32_t driveNumber);

    const int m_scrollSheet;
    SelectRegionDlg* m_pSegmentDialog = nullptr;
    QPointer<ProgressDlg> m_pRefreshDialog;
    QList<DriveInfoWidgetAction*> m_lstDriveInfoActions; // one per disk tile, rebuilt with them
    Notifier m_notify;
    bool m_refreshing = false;
    QThreadLoad m_refreshThread; // last member: destroyed first, waits for its run
};
