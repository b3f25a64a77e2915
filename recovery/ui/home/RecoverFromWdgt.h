#pragma once
// The Recover From page: every source the user can scan as a tile, the
// volumes under "Connected Drives" and the physical disks under "Physical
// Disks", with the Deep Scan switch below them. The tiles are rebuilt from
// the global drive list each time the window brings the page up and at the
// end of each drive-list refresh; they keep only id texts (node numbers),
// never node pointers, so a list swapped in by a refresh leaves no tile
// pointing at a freed node. A tile click writes the chosen source into gApp;
// the scan itself is started through the window's scan hand-over
// (SetScanStarter).
#include "recovery/ui/dialogs/ProgressDlg.h"
#include "recovery/ui/widgets/QThreadLoad.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class CustomHardDriveButton;
class CustomListWidget;
class CustomVolumeButton;
class DeepScanSwitch;
class DriveInfoWidgetAction;
class QFrame;
class QGridLayout;
class QLabel;
class QRemovableRecovery;
struct DriveNode;

class RecoverFromWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit RecoverFromWdgt(QWidget* parent = nullptr);
    ~RecoverFromWdgt() override;

    // Rebuilds both tile lists and clears the chosen source.
    void RefreshPage();
    // Theme hooks.
    void SetTextPalette();
    void SetScrollBarStyle();
    void SetSliderLabelPalette();

    // Deep Scan switch.
    void ResetDeepScanSwitch();
    void HideDeepScanSlider();
    void ShowDeepScanSlider();
    // The page entry of the window: on, pictures applied, hidden.
    void EnterPage();

    // The source check before a scan; false (after a message) when nothing
    // is chosen.
    bool CheckSourceSelected();
    // Unlocks the chosen BitLocker volume (key dialog, unlock, file system of
    // the decrypted boot sector); false after a cancel or a failure message.
    bool ValidateBitLockerVolume(QWidget* parent);
    // The check, then the window's scan hand-over; false when refused.
    bool StartScan();
    // What starts the scan of the chosen source (the window's result page).
    void SetScanStarter(std::function<void()> starter) { m_scanStarter = std::move(starter); }
    // Clears the window's chosen scan location (run by the source check).
    void SetLocationClearer(std::function<void()> clear) { m_clearLocation = std::move(clear); }
    // The window's geometry for centring boxes; the page's own when unset.
    void SetCentreProvider(std::function<QRect()> provider) { m_centre = std::move(provider); }

    // The removable-media prompt: offered when the flag is clear and exactly
    // one removable volume tile exists.
    void CheckRemovableMedia();
    void OfferRemovableRecovery();
    // Runs the prompt; exec() unless replaced (tests answer it in place).
    void SetPromptRunner(std::function<void(QRemovableRecovery&)> runner) { m_promptRunner = std::move(runner); }

    // Parts for tests and the gallery.
    CustomListWidget* VolumeList() const { return m_pVolumeList; }
    CustomListWidget* DiskList() const { return m_pDiskList; }
    QList<CustomVolumeButton*> VolumeTiles() const;
    QList<CustomHardDriveButton*> DiskTiles() const;
    DeepScanSwitch* Switch() const { return m_pSlider; }
    QLabel* SwitchTrackLabel() const { return m_pSliderImageLabel; }
    QLabel* SwitchTextLabel() const { return m_pDeepScanLabel; }
    QThreadLoad& RefreshThread() { return m_threadLoad; }
    ProgressDlg* RefreshDialog() const { return m_pRefreshDlg; }
    // The details actions of the disk tiles, one per tile in list order.
    const QList<DriveInfoWidgetAction*>& DriveInfoActions() const { return m_driveInfoActions; }
    uint32_t nRemovableVolumeCount = 0;
    uint32_t nOpticalDriveCount = 0;
    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnDriveRefresh();
    void OnStartScanClicked();
    void OnDrivesFocous();
    // Writes the details of disk node n into its tile's popup, empties every
    // other popup and ends the tile's hover look.
    void DriveInfoMenu(unsigned int n);

private slots:
    void OnSliderMoved(int value);
    void OnDriveRefreshingStart();
    void OnDriveRefreshingEnd();
    void OnMousePressed();
    void OnButtonItemClicked(const QString& strID);
    void OnMouseEntered(const QString& strSelectedDriveID);
    void OnMouseLeaved(const QString& strSelectedDriveID);
    void OnMousePressed(const QString& strSelectedDriveID);
    void OnSetSliderImage();

protected:
    void changeEvent(QEvent* event) override;

private:
    void InitPage();
    void CreateConnectedDrivesSection();
    void CreatePhysicalDisksSection();
    void CreateDeepScanSwitch();
    void CreatePageLayout();
    void ConnectPageSignals();
    void FillVolumeTiles();
    // The optical drives with a medium, after the volumes.
    void FillOpticalTiles(const QFont& nameFont, const QFont& sizeFont, const QSize& cell);
    void FillDiskTiles();
    void ConnectVolumeTile(CustomVolumeButton* tile);
    void ApplyDeepScanLabelSize();
    QRect CentreRect() const;

    QLabel* m_pBackgroundLabel = nullptr;
    QLabel* m_pRecoverFromLabel = nullptr;
    QLabel* m_pPhysicalDisksLabel = nullptr;
    QLabel* m_pConnectedDrivesLabel = nullptr;
    CustomListWidget* m_pDiskList = nullptr;
    CustomListWidget* m_pVolumeList = nullptr;
    QGridLayout* m_pConnectedSection = nullptr;
    QGridLayout* m_pDisksSection = nullptr;
    DeepScanSwitch* m_pSlider = nullptr;
    QLabel* m_pSliderImageLabel = nullptr;
    QLabel* m_pDeepScanLabel = nullptr;
    QFrame* m_pSliderFrame = nullptr;
    QPointer<ProgressDlg> m_pRefreshDlg;
    std::function<void()> m_scanStarter;
    std::function<QRect()> m_centre;
    std::function<void()> m_clearLocation;
    std::function<void(QRemovableRecovery&)> m_promptRunner;
    QList<DriveInfoWidgetAction*> m_driveInfoActions; // rebuilt with the disk tiles
    QThreadLoad m_threadLoad; // last member: destroyed first, waits for the run
};
