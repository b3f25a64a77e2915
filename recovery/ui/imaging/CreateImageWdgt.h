#pragma once
// The Create Image page: the physical disks and the volumes of the drive
// list as tiles; exactly one becomes the source of a new image, perhaps
// narrowed to a segment of sectors ("Select Disk Segment"). The tiles keep
// node numbers as text, never node pointers; a click only chooses, it never
// changes the drive list. A device change rebuilds the tiles: the choice is
// dropped as the refresh starts and clicks wait until its end.
#include "recovery/ui/imaging/DriveTilePage.h"

#include <functional>

class QLabel;
struct DriveNode;

class CreateImageWdgt : public DriveTilePage {
    Q_OBJECT
public:
    explicit CreateImageWdgt(QWidget* parent = nullptr);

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

    // Seam: the file chooser (proposed path in, chosen path out; the save
    // dialog by default).
    using Chooser = std::function<QString(const QString& proposedPath)>;
    void SetChooserForTests(Chooser choose) { m_choose = std::move(choose); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateWidgets();
    void Retranslate();

    QLabel* m_pPageTitleLabel = nullptr;
    QLabel* m_pDisksLabel = nullptr;
    QLabel* m_pVolumesLabel = nullptr;
    Chooser m_choose;
};
