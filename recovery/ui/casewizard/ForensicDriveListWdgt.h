#pragma once
// "Create New Case", the first page of the new-case wizard: the volumes and
// the physical disks of the drive list as tiles; one becomes the evidence,
// perhaps narrowed to a segment of sectors ("Select Disk Segment"). The
// choice lives in GlobalApp (pSelectedDrive, the source's extent and the
// segment, always in sectors once the page is left). Tiles keep node numbers
// as text, never node pointers; a click only chooses and never changes the
// drive list. A device change rebuilds the tiles and drops the choice.
#include "recovery/ui/imaging/DriveTilePage.h"

class QLabel;

class ForensicDriveListWdgt : public DriveTilePage {
    Q_OBJECT
public:
    explicit ForensicDriveListWdgt(QWidget* parent = nullptr);

    // False (after telling the user) when no evidence is chosen. An open
    // segment dialog is closed first, so the range is in sectors.
    bool CheckSourceSelected();

    void ApplyPalette();
    void ApplyImages();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();
    void SetSegmentButtonSize();

    QLabel* m_pCaseTitleLabel = nullptr;
    QLabel* m_pDescriptionLabel = nullptr;
    QLabel* m_pConnectedDrivesLabel = nullptr;
    QLabel* m_pPhysicalDisksLabel = nullptr;
};
