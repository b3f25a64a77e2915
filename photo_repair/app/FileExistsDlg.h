#pragma once
// The question asked while saving when a repaired photo's file exists in the
// destination: Overwrite, Rename or Skip, for this file or for all. The
// answers go to the engine's save choices, which the save-name resolution
// reads.
#include "photo_repair/app/RepairDialogs.h"

class QLineEdit;

namespace fennolite {

DialogTable FileExistsTable(const QString& languageCode);

// The sub-folder of the saved tree a file goes to: "Thumbnail Repaired/" for
// a thumbnail ("_[T1]" to "_[T3]" in any case), "HEIC_Repaired/" for a HEIC
// photo (its last suffix), else none.
QString SavedSubFolder(const QString& name);

class AlreadyExistFileDlg : public FennoliteDialog {
    Q_OBJECT
public:
    AlreadyExistFileDlg(float scale, QWidget* parent);
    // Clears the answers and fills the dialog for NAME, which exists in the
    // destination folder DESTINATION (ending in "/"). The proposal is the
    // first "Copy(n)_" name, n counting on from the copy counter, that is
    // free in the file's folder. REPAIREDCOUNT 1 hides the three All buttons.
    void PrepareForFile(const QString& name, const QString& destination, int repairedCount);

    QLineEdit* FileNameText = nullptr;
    QLineEdit* RenameFileText = nullptr;
    QPushButton* OverwriteBtn = nullptr;
    QPushButton* OverwriteAllBtn = nullptr;
    QPushButton* RenameBtn = nullptr;
    QPushButton* RenameAllBtn = nullptr;
    QPushButton* SkipBtn = nullptr;
    QPushButton* SkipAllBtn = nullptr;
    QLabel* label_8 = nullptr;

protected:
    void Retranslate() override;
    void ApplyLanguageGeometry() override;
};

} // namespace fennolite
