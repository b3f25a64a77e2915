#pragma once
// The RAID build dialog: which disks are members of the set, in which
// order, which member is missing, where each member's RAID area starts, and
// whether the stripe parameters are found automatically or chosen by hand
// from lists. While the member order changes the dialog shows the parity
// rotation map of the first choices. "Build RAID" checks the choices and
// hands them to the run dialog (automatic detection, or the search over
// every combination of the ticked values).
//
// The disks offered are the physical disks of the global drive list (kinds
// 0 and 4); they are only ever read.
#include "recovery/disk/raid/RaidSearch.h"
#include "recovery/ui/dialogs/FramelessDialog.h"

#include <QItemDelegate>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class RAIDProcessDialog;

// Column 4 of the order list is the only cell that can be edited; it takes
// a start sector (decimal digits, at most 19: no sign, no negative value).
class EditorDelegate : public QItemDelegate {
    Q_OBJECT
public:
    using QItemDelegate::QItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class RAIDBuildDialog : public FramelessDialog {
    Q_OBJECT
public:
    RAIDBuildDialog(int pageId, QWidget* parent = nullptr);
    ~RAIDBuildDialog() override;

    // The map's heading, labels, combo boxes and lists in the theme's colours.
    void ApplyFrameStyles();
    void ApplyLabelPalette();

    // The choices as the build step reads them; false with the reason in
    // *why (the message the user is shown) when they are refused. *mode is
    // 0 (automatic detection of the given parameters) or 2 (search).
    bool CollectChoices(RaidSearchChoices* choices, RaidCandidate* given, int* mode, QString* why) const;
    // The member order text of the rows ("2-M-0"; RAID 6: "M1-3-M2-4").
    QString OrderText() const;

    int Level() const { return m_level; }
    bool ManualMode() const { return m_manual; }
    // The run dialog the last successful build opened (null before).
    RAIDProcessDialog* ProcessDialog() const { return m_process; }

    QPushButton* RAIDZeroButton = nullptr;
    QPushButton* RAIDFiveButton = nullptr;
    QPushButton* RAIDSixButton = nullptr;
    QPushButton* BuildRaidButton = nullptr;
    QTreeWidget* SourceDiskTreeWidget = nullptr;
    QTreeWidget* DiskOrderDiskTreeWidget = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* UpButton = nullptr;
    QPushButton* DownButton = nullptr;
    QTableWidget* MapTableWidget = nullptr;
    QRadioButton* DefaultRadioButton = nullptr;
    QRadioButton* ManuallyRadioButton = nullptr;
    QFrame* RaidParameterFrame = nullptr;
    QTreeWidget* SectorTreeWidget = nullptr;
    QLineEdit* SectorLineEdit = nullptr;
    QPushButton* AddSectorButton = nullptr;
    QTreeWidget* StripBlockSizeTreeWidget = nullptr;
    QTreeWidget* ParityOrderTreeWidget = nullptr;
    QComboBox* SelectParityRepComboxBox = nullptr;
    QComboBox* Raid6ComboBox = nullptr;
    QPushButton* CloseButton = nullptr;

public slots:
    void OnAddDrive();
    void OnRemoveDrive();
    void OnUpDisk();
    void OnDownDisk();
    void OnRAIDZeroClicked();
    void OnRAIDFiveClicked();
    void OnRAIDSixClicked();
    void OnDefaultRAIDWidget();
    void OnManuallyRAIDWidget();
    void OnAddSector();
    void OnBuildRaid();
    void OnClose();
    // Rebuilds the map of the current first choices.
    void UpdateParityOrderMap();

protected:
    void RetranslateUi() override;
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    QLabel* MakeLabel(QWidget* parent, const char* name, int points, bool wrap);
    void BuildParameterPanel();
    void InitDiskLists();
    void InitDefaultParameters();
    void FillSourceDiskList();
    void SetLevel(int level);
    void ToggleSection(int section, bool open);
    void CloseSections();
    void FillMap(const std::vector<LayoutRow>& map, bool placeholder);
    QTreeWidgetItem* MakeDiskRow(const QStringList& columns, bool orderRow) const;
    void ApplyTheme();
    void SwapOrderRows(int a, int b);
    static QString ThemeFolder();

    int m_level = 5;
    bool m_manual = false;
    RAIDProcessDialog* m_process = nullptr;
    QFrame* m_strips[5] = {};
    QPushButton* m_expand[5] = {};
    QLabel* m_stripTitles[5] = {};
    QFrame* m_sections[5] = {};
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* DefaultLabel = nullptr;
    QLabel* ManuallyLabel = nullptr;
    QLabel* AddSectorDesclabel = nullptr;
    QLabel* AddSectorDetailsLabel = nullptr;
    QLabel* BlockSizeDescLabel = nullptr;
    QLabel* ParityOrderLabel = nullptr;
    QFrame* CentralFrame = nullptr;
    QFrame* BoundryFrame = nullptr;
};
