#pragma once
// The results screen's dialogs: the saving-complete box and the two steps of
// the repair with a sample file (the introduction and the sample dialog); the
// Back and Stop questions are BackApplicationDlg and StopDlg. Each is laid
// out from its own per-language table and re-translates itself on a
// language change.
#include "photo_repair/app/FennoliteLayout.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/PhotoRepairState.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace fennolite {

struct DialogTable {
    int width = 0, height = 0;
    std::vector<GeoRow> rows;
};
DialogTable SavingFinishTable(const QString& languageCode);
DialogTable AdvancedRepairTable(const QString& languageCode);
DialogTable ReferenceFileTable(const QString& languageCode);

// The capture layout a HEIC file's slice count stands for ("standard" for
// 48 ...); empty for any count without a name.
QString CaptureLayoutLabel(uint32_t slices);

// The results screen's dialogs on the frameless dialogs' common part: the
// table applied at the window scale (rows kept inside the window), the
// shared look, the drag by the title strip, and on a language change the
// texts set again and the table of the new language.
class FennoliteDialog : public FramelessMessageBase {
    Q_OBJECT
protected:
    FennoliteDialog(float scale, int stripWidth, QWidget* parent);
    void ApplyTable(const DialogTable& table);
    virtual void Retranslate() = 0;
    virtual void ApplyLanguageGeometry() = 0;
    void changeEvent(QEvent* event) override;
    QLabel* AddLabel(const char* name);
    QPushButton* AddButton(const char* name, bool green);
    // The look of the other dialogs: the light frame ("frame"), the program
    // icon at ICON, the white title strip (label_8) and the white band BAND
    // behind the buttons.
    void UseChrome(const char* icon, const char* band);
};

// "Image(s) saved successfully." with a link that opens the saved folder.
class SavingFinishDlg : public FennoliteDialog {
    Q_OBJECT
public:
    SavingFinishDlg(float scale, const QString& path, QWidget* parent);
    QString Path() const { return m_path; }
    void ShowDestPath(); // opens the saved folder in the file manager
    QPushButton* OkBtn = nullptr;
    QPushButton* ViewSavedFiles = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_8 = nullptr;

protected:
    void Retranslate() override;
    void ApplyLanguageGeometry() override;

private:
    QString m_path;
};

class ReferenceFileDlg;

// The introduction of the repair with a sample file; Next hands over to the
// sample dialog.
class AdvancedRepairDlg : public FennoliteDialog {
    Q_OBJECT
public:
    AdvancedRepairDlg(float scale, ReferenceFileDlg* sampleDialog, QWidget* parent);
    QLabel* label = nullptr; // the introduction text
    QLabel* label_8 = nullptr;
    QPushButton* NextBtn = nullptr;
    QPushButton* cancle = nullptr;
    // The suffix of the damaged file, for the sample dialog's prompt.
    QString suffix;
    // Set when Next was pressed (the sample dialog then ran).
    bool nextPressed = false;

protected:
    void Retranslate() override;
    void ApplyLanguageGeometry() override;

private:
    void OnclickedNextDialog();
    ReferenceFileDlg* m_sample;
};

// The sample dialog: Browse for a healthy photo of the same camera, the
// "Apply to all JPEG of same format." box, Repair and Cancel.
class ReferenceFileDlg : public FennoliteDialog {
    Q_OBJECT
public:
    ReferenceFileDlg(float scale, QWidget* parent);
    // Empties the path, unticks and disables the box, disables Repair; the
    // prompt and the box follow the damaged file's type.
    void Reset(const QString& suffix);
    void OnBrowseRefrenceFile();
    // Where Browse takes the sample from (the file dialog by default).
    std::function<QString(QWidget*, const QString& filter)> chooseSample;

    QString samplePath;
    bool jpegMode = false, heicMode = false;
    QLabel* label = nullptr; // the prompt
    QLabel* label_2 = nullptr;
    QLabel* label_8 = nullptr;
    QTextEdit* RefPath_Edit = nullptr;
    QCheckBox* refe_CheckBox = nullptr;
    QPushButton* RefBrowse_Btn = nullptr;
    QPushButton* RefRepairBtn = nullptr;
    QPushButton* cancle = nullptr;

protected:
    void Retranslate() override;
    void ApplyLanguageGeometry() override;

private:
    QString m_suffix;
};

} // namespace fennolite
