#pragma once
// The "More Options" dialog of the save destination dialog: three tabbed
// pages that edit the saving options of GlobalApp for the next save.
//  - Compression: "Create Zip File" and the archive kind (bCreateZip,
//    bZipSingleFile).
//  - Recovery: with or without deleted entries, or deleted ones only
//    (nRecoveryOption 0, 1, 2).
//  - Add Filter: a list of extensions (pSaveFilterList) that the save is
//    limited to or leaves out (bSaveExtensionsExclude 0 or 1).
//
// The opener builds it, loads it (LoadZipOptions, LoadRecoveryOption,
// LoadFilterState), centres and shows it; it is application-modal. Only OK
// writes the options; Cancel leaves them as they were; Remove Filter deletes
// the saved filter alone. OK with an empty filter list removes the filter,
// so that no file is left out of a save by a filter the user no longer sees.
// The options are not stored: every start of the program begins with the
// defaults. No key closes the dialog.
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class SavingSettingsWindow : public FramelessDialog {
    Q_OBJECT
public:
    explicit SavingSettingsWindow(int pageId, QWidget* parent = nullptr);

    // The type groups of the filter combo for the product, translated.
    static QStringList FilterTypes();

    void LoadZipOptions();
    void LoadRecoveryOption();
    // The saved filter into the working list, its mode and the buttons.
    void LoadFilterState();

    const QStringList& FilterEntries() const { return m_lstFilterEntries; }

    QPushButton* CompressionTabButton = nullptr;
    QPushButton* RecoveryTabButton = nullptr;
    QPushButton* AddFilterTabButton = nullptr;
    QFrame* CompressionFrame = nullptr;
    QCheckBox* CreateZipCheckBox = nullptr;
    QRadioButton* ZipIndividualRadioButton = nullptr;
    QRadioButton* ZipSingleRadionButton = nullptr;
    QFrame* RecoveryFrame = nullptr;
    QRadioButton* ExcludeDeletedRadioButton = nullptr;
    QRadioButton* IncludeDeletedRadioButton = nullptr;
    QRadioButton* DeletedOnlyRadioButton = nullptr;
    QFrame* AddFilterFrame = nullptr;
    QLabel* FilterBasisLabel = nullptr;
    QComboBox* AddFilterComboBox = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QListWidget* listWidget = nullptr;
    QRadioButton* IncludeButton = nullptr;
    QRadioButton* ExcludeButton = nullptr;
    QPushButton* RemoveFileFilterButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;

public slots:
    void OnCompressionTabClicked();
    void OnRecoveryTabClicked();
    void OnAddFilterTabClicked();
    void OnCreatedZipCheck(int state);
    // Adds the entries of the combo's text that the list does not hold yet.
    void AddFilterFileToList();
    // Takes the current entry out of the working list.
    void RemoveFilterFileFromList();
    void SetCmbToolTip(const QString& text);
    // Deletes the saved filter and closes.
    void OnRemoveFilterAdded();
    // Writes the options and the filter and closes.
    void OnOk();
    // Closes without writing anything.
    void OnFilterCancel();

protected:
    void RetranslateUi() override;

private:
    void BuildForm();
    void InitControls();
    void ApplyThemeSheets();
    void ShowPage(QPushButton* tab, QFrame* page);
    void SetZipRadios(bool compressing, bool singleFile);
    void SetFilterControls(bool haveEntries);
    void FillTypeCombo();
    void ShowFirstType();

    QStringList m_lstFilterTypes;
    QStringList m_lstFilterEntries;
    uint32_t m_nLoadedFilterCount = 0;
};
