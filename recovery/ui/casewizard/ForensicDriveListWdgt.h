#pragma once
// "Create New Case", the first page of the new-case wizard: the volumes and
// the physical disks of the drive list as tiles; one becomes the evidence,
// perhaps narrowed to a segment of sectors ("Select Disk Segment"). The
// choice lives in GlobalApp (pSelectedDrive, the source's extent and the
// segment, always in sectors once the page is left). Tiles keep node numbers
// as text, never node pointers; a click only chooses and never changes the
// drive list. A device change rebuilds the tiles and drops the choice.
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
class QLabel;
class SelectRegionDlg;

class ForensicDriveListWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicDriveListWdgt(QWidget* parent = nullptr);
    ~ForensicDriveListWdgt() override;

    void ResetSelection();
    void ReloadDrives();
    // False (after telling the user) when no evidence is chosen. An open
    // segment dialog is closed first, so the range is in sectors.
    bool CheckSourceSelected();

    void ApplyPalette();
    void ApplyImages();
    void ApplyScrollBarStyle();

    // Seam: where the page's notice goes (title, text); a message box by default.
    using Notifier = std::function<void(const QString& title, const QString& text)>;
    void SetNotifierForTests(Notifier notify) { m_notify = std::move(notify); }

    // Parts for the window, tests and the gallery.
    QList<CustomVolumeButton*> VolumeTiles() const;
    QList<CustomHardDriveButton*> DiskTiles() const;
    CustomAdvancedSettingsButton* SegmentButton() const { return m_pSegmentButton; }
    SelectRegionDlg* SegmentDialog() const { return m_pSegmentDialog; }
    QThreadLoad& RefreshThread() { return m_refreshThread; }
    const QList<DriveInfoWidgetAction*>& DriveInfoActions() const { return m_lstDriveInfoActions; }
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnDriveRefresh();
    void OnButtonItemClicked(const QString& strID);
    void OnAdvanceSettings();
    void DriveInfoMenu(unsigned int n);
    void OnMouseEntered(const QString& strSelectedDriveID);
    void OnMouseLeaved(const QString& strSelectedDriveID);

private slots:
    void OnMousePressed();
    void OnSliderMoved(int);
    void OnDriveRefreshingStart();
    void OnDriveRefreshingEnd();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();
    void SetSegmentButtonSize();
    void LoadVolumeTiles();
    void LoadDiskTiles();
    void ClearChoice();
    void CloseSegmentDialog();
    void SetMarkIcon(QWidget* tile, const char* image);
    void AddDriveInfoMenu(CustomHardDriveButton* tile, uint32_t driveNumber);
    void Notify(const QString& title, const QString& text);

    QLabel* m_pCaseTitleLabel = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QLabel* m_pConnectedDrivesLabel = nullptr;
    QLabel* m_pPhysicalDisksLabel = nullptr;
    CustomListWidget* m_pVolumeList = nullptr;
    CustomListWidget* m_pDiskList = nullptr;
    CustomAdvancedSettingsButton* m_pSegmentButton = nullptr;
    SelectRegionDlg* m_pSegmentDialog = nullptr;
    QPointer<ProgressDlg> m_pRefreshDialog;
    QList<DriveInfoWidgetAction*> m_lstDriveInfoActions; // one per disk tile, rebuilt with them
    Notifier m_notify;
    bool m_refreshing = false;
    QThreadLoad m_refreshThread; // last member: destroyed first, waits for its run
};
