#pragma once
// The question the save flow asks when the folder it is about to make exists
// already: save into a new folder "Copy(n)_<name>", into the existing one,
// or not at all. The dialog records the answer in g_photoRepair and closes;
// the save flow acts on it.
#include "photo_repair/app/FennoliteLayout.h"

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace fennolite {

// The dialog's rectangles in a language (EN, IT, CN and KO keep the form's).
constexpr int kFolderExistWidth = 500;
constexpr int kFolderExistHeight = 212;
using FolderExistGeometry = std::array<GeoRow, 12>;
FolderExistGeometry FolderExistGeometryFor(const QString& languageCode);

class FolderExist : public QDialog {
    Q_OBJECT
public:
    // Reads the save parent folder and the save folder name of g_photoRepair
    // and clears the answer flags.
    FolderExist(float scale, const QString& languageCode, QWidget* parent = nullptr);

    void RenameProc();
    void OverWriteProc();
    void CancelProc();

    QFrame* frame = nullptr;
    QLabel* lower_barlabel = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_8 = nullptr;
    QLineEdit* FolderNameTxt = nullptr;
    QLineEdit* RenameToText = nullptr;
    QPushButton* RenameBtn = nullptr;
    QPushButton* OverwriteBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Closing by Escape or the window system answers Cancel: with no answer
    // the save flow would write into the existing folder.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void RetranslateUi();
    void ApplyGeometry();

    float m_scale;
    QString m_languageCode;
};

} // namespace fennolite
