#pragma once
// The General settings page of the main window: application scaling by the
// system DPI, thumbnail previews, the large-file question, skipping bad
// blocks while imaging, the automatic update check, the interface language,
// the theme and (data-recovery product only) hiding small partitions in the
// lost-partition search. Every change of a control saves all options; the
// page reloads them from the stores each time it is shown.
#include <QMainWindow>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;

class GeneralWdgt : public QMainWindow {
    Q_OBJECT
public:
    explicit GeneralWdgt(QWidget* parent = nullptr);

    // Fills the controls from the stores, writing the defaults of the keys
    // that are missing; the main window calls it before it shows the page.
    void LoadSettings();
    // Writes every option (and publishes the small-partition threshold).
    // When a store cannot be written the user is told that the change lasts
    // only until the program closes; returns whether both stores were saved.
    bool SaveSettings();
    // Starts the update check once after the main window is first shown,
    // when the user wants it and a network is usable. Returns whether it did.
    bool RunAutoUpdateCheck();
    // Switches the program to the language of a combo row (0 English ...
    // 10 Hindi) and selects that row; any other index switches nothing.
    void SwitchLanguage(int index);

    // Theme steps (also run when the program's theme changes).
    void SetTextPalette();
    void SetComboBoxStyle();
    void SetSeparatorImages();
    // Places the option area's widgets for the language and UI scale factor.
    void ApplyLanguageGeometry();

    // The update checker that RunAutoUpdateCheck creates (hidden) with the
    // page as parent; constructing it runs the check. None installed: the
    // check only decides.
    using UpdateCheckerFactory = QObject* (*)(QWidget* parent);
    static void SetUpdateCheckerFactory(UpdateCheckerFactory factory);

    // The form.
    QFrame* frame = nullptr;
    QCheckBox* DPICheckBox = nullptr;
    QLabel* DPILabel = nullptr;
    QCheckBox* ThumbPreviewCheckBox = nullptr;
    QLabel* ThumbPreviewLabel = nullptr;
    QCheckBox* ThumbConvertCheckBox = nullptr;
    QLabel* ThumbConvertLabel = nullptr;
    QCheckBox* FullVersionCheckBox = nullptr;
    QCheckBox* SkipBadSectorsCheckBox = nullptr;
    QCheckBox* SoftwareUpdateCheckBox = nullptr;
    QLabel* LanguagesLabel = nullptr;
    QComboBox* LanguagesComboBox = nullptr;
    QLabel* ProductThemeLabel = nullptr;
    QComboBox* ProductThemeComboBox = nullptr;
    QCheckBox* HidePartitionCheckBox = nullptr;
    QComboBox* PartitionHideComboBox = nullptr;
    QLabel* HidePartitionLabel = nullptr;
    QLabel* Line1 = nullptr;
    QLabel* Line2 = nullptr;
    QLabel* Line3 = nullptr;
    QLabel* Line4 = nullptr;
    QLabel* Line5 = nullptr;
    QLabel* Line6 = nullptr;

    QLabel* m_pTitleLabel = nullptr;
    // Shown by the main window only while it is maximized.
    QLabel* m_pSpacerLabel = nullptr;
    QLabel* m_pCentralLabel = nullptr;

public slots:
    void OnCurrentIndexChanged(int index);
    void OnCurrentLanguagesChanged(int index);
    void OnPartitionHideChanged(int index);
    void OnClicked(bool bFlag);
    void OnSkipBadSectorsChange(bool bFlag);
    void OnThumbPreviewChange(bool bFlag);
    void OnThumbConvertChange(bool bFlag);
    void OnFullVersionChange(bool bFlag);
    void OnHidePartitionsChange(bool bFlag);
    void OnButtonPressed();
    void OnPartitionHideComboSelectionChanged();
    void OnLanguagesComboSelectionChanged();
    void OnProductThemeComboSelectionChanged();
    void OnClickedResizeAppforDPI(bool bFlag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetupForm();
    void RetranslateForm();
    void NameComboFields();
    void InitSettings();
    void BuildLayout();
    void SetupCombo(QComboBox* combo, const char* selectionSlot);
    void FillSizeCombo();
    // The theme and language names in the interface language (the rows keep
    // their order, which is what the settings store).
    void TranslateNameCombos();
    // Matches the stored size text against the seven; on a match selects it
    // and publishes its threshold.
    void ShowStoredSize();
    QList<QCheckBox*> CheckBoxes() const;
    QList<QComboBox*> ComboBoxes() const;
    QList<QLabel*> Separators() const;
    QList<QLabel*> Descriptions() const;
    // Above 0 while the page itself sets its boxes to the stored values: a
    // box's change is the user's (a click, a key, or assistive technology's
    // toggle, which clicks nothing) only when it is 0.
    int m_settingBoxes = 0;
};
