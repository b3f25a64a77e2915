#pragma once
// The "Select File Type" tab of the raw file-format page: one collapsible
// table per file-type group of the running product (photo build: Photo,
// Audio, Video; data build: Photo with Audio and Video, Document, Archive,
// Application, Text). A tick in a table or on a group header changes the
// selected flags in GlobalApp::pFileTypeList and rebuilds the working list
// and the signature lookup the next deep scan carves with; a size editor
// stores a new maximum size and a remove cell takes a user-added type out of
// the file-type database (both rewrite the database, FileTypeEditor.h).
#include <QIcon>
#include <QWidget>
#include <array>
#include <cstdint>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class MyButton;
struct FileTypeRecord;

// The remove cell of a user-added type's row.
class RemoveWidget : public QWidget {
    Q_OBJECT
public:
    explicit RemoveWidget(QWidget* parent = nullptr);

    void SetGroupAndTypeId(char groupCode, ushort typeId);
    MyButton* m_pRemoveButton = nullptr;

signals:
    void OnRemoveClicked(char groupCode, ushort typeId);

public slots:
    void OnRemoveClicked();

private:
    char m_nGroupCode = 0;
    ushort m_nTypeId = 0;
};

class SelectFileTypeWidget : public QWidget {
    Q_OBJECT
public:
    explicit SelectFileTypeWidget(QWidget* parent = nullptr);

    // The group's table (null where the product has none): Photo, Audio,
    // Video, Document, Archive, Application, Text (FileTypePageTables::Group).
    QTableWidget* Table(int group) const { return m_groups[size_t(group)].table; }
    QCheckBox* GroupCheckBox(int group) const { return m_groups[size_t(group)].check; }
    QPushButton* GroupButton(int group) const { return m_groups[size_t(group)].button; }
    // The table of a group code for the running product, or -1.
    static int GroupOfCode(int groupCode);
    int PageHeight() const { return m_nPageHeight; }
    int TableHeight() const { return m_nTableHeight; }
    int CollapsedHeight() const;

    void RebuildSelectedTypeList();
    void CloseSizeEditors();
    void UpdateGroupCheckBoxes();
    void ResetGroups();
    // Refills the tables after a type was added and opens its group.
    void ShowGroupOfNewType(unsigned char groupCode);

    static bool IsExactSizeType(int typeId);
    static QString SizeText(uint16_t typeId, uint32_t maxSizeKB);
    static QIcon TypeIcon(uint16_t typeId);
    // The resource of a type's picture.
    static QString TypeIconPath(uint16_t typeId);

    // Theme functions.
    void SetGroupCheckBoxStyle();
    void SetGroupButtonStyle();
    void SetGroupHeaderStyle();
    void SetTextPalette();
    void SetTableStyle();

    // The refusal of the last size edit or removal (empty after a success).
    QString LastMessage() const { return m_strLastMessage; }

signals:
    void EditHeaderListSize(unsigned long size, char groupId, int nRow);

public slots:
    void ItemClicked(char groupId, ushort typeId);
    void CancelClicked(char groupId, ushort typeId);
    void ApplyClicked(char groupId, ushort typeId);
    void RemoveClicked(char groupId, ushort wIndex);
    void OnRaiseWidget();
    void AppendSizeInHeader(unsigned long fileSize, char groupId, int nRow);
    void OnCellPressed(int row, int col);
    void OnItemPressed(QTableWidgetItem* pItem);
    void OnPhotoButtonClicked() { ExpandClicked(0); }
    void OnArchiveButtonClicked() { ExpandClicked(4); }
    void OnDocumentButtonClicked() { ExpandClicked(3); }
    void OnApplicationButtonClicked() { ExpandClicked(5); }
    void OnTextButtonClicked() { ExpandClicked(6); }
    void OnSliderMoved(int);
    void OnAudioButtonClicked() { ExpandClicked(1); }
    void OnVideoButtonClicked() { ExpandClicked(2); }
    void OnPhotoChecked(bool checked) { GroupChecked(0, checked); }
    void OnDocumentChecked(bool checked) { GroupChecked(3, checked); }
    void OnArchiveChecked(bool checked) { GroupChecked(4, checked); }
    void OnApplicationChecked(bool checked) { GroupChecked(5, checked); }
    void OnTextChecked(bool checked) { GroupChecked(6, checked); }
    void OnAudioChecked(bool checked) { GroupChecked(1, checked); }
    void OnVideoChecked(bool checked) { GroupChecked(2, checked); }
    void PhotoUpdateHeaderList(int row, int column) { CellClicked(0, row, column); }
    void DocumentUpdateHeaderList(int row, int column) { CellClicked(3, row, column); }
    void ArchiveUpdateHeaderList(int row, int column) { CellClicked(4, row, column); }
    void ApplicationUpdateHeaderList(int row, int column) { CellClicked(5, row, column); }
    void TextUpdateHeaderList(int row, int column) { CellClicked(6, row, column); }
    void AudioUpdateHeaderList(int row, int column) { CellClicked(1, row, column); }
    void VideoUpdateHeaderList(int row, int column) { CellClicked(2, row, column); }
    void OnPhotoItemSelectionChanged(QTableWidgetItem* item) { RowSelected(0, item); }
    void OnDocumentItemSelectionChanged(QTableWidgetItem* item) { RowSelected(3, item); }
    void OnArchiveItemSelectionChanged(QTableWidgetItem* item) { RowSelected(4, item); }
    void OnApplicationItemSelectionChanged(QTableWidgetItem* item) { RowSelected(5, item); }
    void OnTextItemSelectionChanged(QTableWidgetItem* item) { RowSelected(6, item); }
    void OnAudioItemSelectionChanged(QTableWidgetItem* item) { RowSelected(1, item); }
    void OnVideoItemSelectionChanged(QTableWidgetItem* item) { RowSelected(2, item); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct GroupWidgets {
        QFrame* frame = nullptr;
        QLabel* title = nullptr;
        QPushButton* button = nullptr;
        QCheckBox* check = nullptr;
        QLabel* picture = nullptr;
        QTableWidget* table = nullptr;
        int m_nSelectedTypeId = 0;
        int m_nSelectedRow = 0;
    };

    void BuildForm();
    void ApplyScaledGeometry();
    void BuildGroupLayout();
    void SetupTables();
    void SetGroupTitles();
    void SetGroupTitleTexts();
    void FillTable(int group);
    void AppendRow(int group, const FileTypeRecord& rec);
    bool GroupHasCode(int group, int groupCode) const;
    int FindRow(int group, int typeId) const;
    void CloseEditorOfRow(int group, int row);
    void UpdateGroupCheckBox(int group);
    void ResizeToGroups(bool withTable);
    void ExpandClicked(int group);
    void OpenGroup(int group);
    void GroupChecked(int group, bool checked);
    void CellClicked(int group, int row, int column);
    void RowSelected(int group, QTableWidgetItem* item);
    // A tick changed by the keyboard (Space on the focused row's box).
    void TickChanged(int group, QTableWidgetItem* item);
    void Refuse(const QString& title, const QString& message);
    // Scrolls the row of a control in a row's cell (a pencil, an open
    // editor's part, a remove button) into view.
    void ShowRowOfControl(QWidget* control);
    const int* ProductGroups(int* count) const;

    std::array<GroupWidgets, 7> m_groups;
    QFrame* m_pInformationFrame = nullptr;
    QLabel* m_pInformationLabel = nullptr;
    const FileTypeRecord* m_pEditedRecord = nullptr;
    int m_nPageWidth = 0;
    int m_nPageHeight = 0;
    int m_nTableHeight = 0;
    QString m_strLastMessage;
};
