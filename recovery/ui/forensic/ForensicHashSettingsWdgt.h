#pragma once
// The Forensic Settings page (page 17): the two hash algorithms (applied
// only with exactly two chosen), when hashes are made (while scanning or
// while saving, never both), how they are saved (logs beside the files, an
// HTML list in "#Root" or a chosen folder), the seven tag names and two
// report options. Option clicks write the stores and GlobalApp at once; the
// algorithm choice is written by Apply; tag names by Save Changes and Reset.
// Keys lie at the top level of the user store; "EvidenceOnSaving" in the
// product store (the user's copy of the product key).
#include "recovery/forensic/HashCatalogue.h"
#include "recovery/ui/forensic/ForensicPageParts.h"

#include <QMainWindow>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSettings;

class ForensicHashSettingsWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit ForensicHashSettingsWdgt(QWidget* parent = nullptr);

    // Fills every control from the stores and rewrites GlobalApp's members.
    void LoadSettings();
    void ApplyPalette();
    void ApplyImages();
    void ApplyCheckBoxStyle();
    void ApplyGeometry();

    // The defaults of a first start (every missing key).
    static void WriteDefaultSettings();
    // The applied choice's flags, in flag order.
    const std::array<uint8_t, forensic::kHashAlgorithmCount>& ChosenFlags() const { return m_chosen; }
    // True when the boxes on screen differ from the applied choice.
    bool IsAlgorithmChoiceChanged() const;

    // Tests answer the messages and the folder chooser.
    void SetNotifierForTests(forensicui::Notifier notify) { m_notify = std::move(notify); }
    void SetFolderChooserForTests(forensicui::PathChooser choose) { m_chooseFolder = std::move(choose); }

    // The algorithm box of a catalogue id (1-15).
    QCheckBox* AlgorithmBox(int id) const;
    QCheckBox* ScanningProgressHashCheckBox = nullptr;
    QCheckBox* SavingHashCheckBox = nullptr;
    QCheckBox* SystemFilesHashCheckBox = nullptr;
    QCheckBox* SaveHashInLogCheckBox = nullptr;
    QCheckBox* ExportHashCheckBox = nullptr;
    QCheckBox* PreviewInReportCheckBox = nullptr;
    QCheckBox* EvidenceInReportCheckBox = nullptr;
    QRadioButton* DefaultRadioButton = nullptr;
    QRadioButton* CustomRadioButton = nullptr;
    QLineEdit* PathLineEdit = nullptr;
    QPushButton* SelectPathButton = nullptr;
    QPushButton* SaveChangesButton = nullptr;
    QPushButton* TagSaveButton = nullptr;
    QPushButton* TagResetButton = nullptr;
    std::array<QLineEdit*, 7> TagLineEdits{};
    std::array<QPushButton*, 4> ExpandButtons{}; // generate, save hash, tagging, report
    std::array<QFrame*, 4> SectionFrames{};
    QFrame* TopFrame = nullptr;
    QLabel* TitleLabel = nullptr;
    QLabel* MaximizedSpacerLabel = nullptr;

public slots:
    void SystemFilesHashClicked(bool);
    void HashOnScanningClicked(bool);
    void HashOnSavingClicked(bool);
    void OnAlgorithmClicked(bool);
    void SaveHashInLogCheckBoxClicked(bool);
    void ExportHashCheckBoxClicked(bool);
    void OnSaveHashExpand();
    void OnTagExpand();
    void OnTagReset();
    void OnTagSave();
    void OnGenerateHashExpand();
    void OnSaveChangesAlgorithm();
    void OnSelectPathForExportHTML();
    void OnDefaultLocationClicked();
    void OnCustomLocationClicked();
    void PreviewInReportCheckBoxClicked(bool);
    void EvidenceInReportCheckBoxClicked(bool);
    void OnReportExpand();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void ConnectSignals();
    void Retranslate();
    void SaveOptions();
    void SaveAlgorithmChoice();
    void ShowApply(bool show);
    void OpenSection(int index);
    void Notify(const QString& title, const QString& heading, const QString& body);
    static QString DefaultTagName(int tag);

    std::array<QCheckBox*, forensic::kHashAlgorithmCount> m_algorithmBoxes{}; // by catalogue row
    std::array<uint8_t, forensic::kHashAlgorithmCount> m_chosen{};
    std::array<QLabel*, 7> m_tagIcons{};
    std::array<QLabel*, 5> m_separators{};
    std::array<QLabel*, 4> m_sectionTitles{};
    QList<QLabel*> m_descriptions;
    QLabel* m_pSelectHashAlgoLabel = nullptr;
    QLabel* m_pTaggingDescLabel = nullptr;
    QLabel* m_pBackground = nullptr;
    QFrame* m_pFrame = nullptr;
    forensicui::Notifier m_notify;
    forensicui::PathChooser m_chooseFolder;
};
