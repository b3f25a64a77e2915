#pragma once
// Main-window page 10, the first step of the lost-partition search: one tile
// per physical disk of the drive list (fixed and removable disks share one
// list), the disk's identity and SMART state in a hover tip and an info
// popup, and a refresh of the tiles when devices come and go. The disk the
// user checks becomes gApp.pSelectedDrive; the partition page searches it.
// Selection works under the data-recovery product (code 16) only.
#include "recovery/ui/widgets/QThreadLoad.h"

#include <QList>
#include <QMainWindow>
#include <functional>

class CustomHardDriveButton;
class CustomListWidget;
class DriveInfoWidgetAction;
class ProgressDlg;
class QLabel;
class QPushButton;

class LostVolumeSearchWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit LostVolumeSearchWdgt(QWidget* parent = nullptr);
    ~LostVolumeSearchWdgt() override;

    void RefreshDiskList() { LoadDiskList(); }
    // Rebuilds every tile from the drive list.
    void LoadDiskList();
    // The action bar's search step: false (with a message) without a disk.
    bool CheckSourceSelected(QWidget* parent);
    // Drops the selection (the way back from the partition page).
    void ClearSelection();
    void SetBackButtonText();
    void ApplyButtonStyle();
    void ApplyPalette();
    void ApplyScrollBarStyle();

    QList<CustomHardDriveButton*> DiskTiles() const;
    QThreadLoad& RefreshThread() { return m_threadLoad; }
    CustomListWidget* DiskList() const { return m_pDiskList; }
    // Where the back button goes (the navigation panel's step unless replaced).
    void SetBackStep(std::function<void()> step) { m_backStep = std::move(step); }

    QLabel* m_pSpacerLabel = nullptr;

public slots:
    void OnMousePressed();
    void OnBackPage();
    void OnButtonItemClicked(QString strID);
    void OnMouseEntered(QString strSelectedDriveID);
    void OnMouseLeaved(QString strSelectedDriveID);
    void OnMousePressed(QString strSelectedDriveID);
    void DriveInfoMenu(uint number);
    void OnDriveRefreshingStart();
    void OnDriveRefreshingEnd();
    void OnSliderMoved(int);
    void OnDriveRefresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetupPage();
    void Retranslate();
    void SetMark(CustomHardDriveButton* tile, const char* image);
    void ElideTitles();

    QThreadLoad m_threadLoad;
    QList<DriveInfoWidgetAction*> m_driveInfoActions;
    ProgressDlg* m_pRefreshDlg = nullptr;
    QPushButton* m_pBackButton = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pDisksLabel = nullptr;
    CustomListWidget* m_pDiskList = nullptr;
    std::function<void()> m_backStep;
};
