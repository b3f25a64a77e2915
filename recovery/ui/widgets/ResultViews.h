#pragma once
// The views of the scan result page and their small relatives: the folder
// tree (MyLeftTreeWidget), the file list (MyRightTreeWidget with
// MyRightTreeWidgetItem rows), the thumbnail view (MyListWidget with
// ImageItem entries), a header with a select-all check box (CustomHeader),
// plain views that report mouse presses (MyTreeWidget, CustomListWidget) and
// the splitter between the result views (MacSplitter).
//
// The result views refuse keys while the page is busy, hand the space key to
// the result page, open the themed right-click menu and sort file rows by
// their hidden columns.
#include <QDateTime>
#include <QHeaderView>
#include <QIcon>
#include <QListWidget>
#include <QPointer>
#include <QSplitter>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QMenu;

// What the result views reach of the scan result page; the page installs it
// when it builds its views (each member may be left empty).
struct ResultPageRelay {
    std::function<void()> leftTreeKeyPress;  // show the current folder's content
    std::function<void()> rightTreeKeyPress; // toggle the current row's check state
    std::function<void()> listWidgetKeyPress; // handle the selected thumbnail
    QPointer<QAction> recoverAction;         // "&Recover..."
    QPointer<QMenu> tagMenu;                 // "Tag/bookmark"
};
void InstallResultPageRelay(const ResultPageRelay& relay);
const ResultPageRelay& CurrentResultPageRelay();

// True while one of the busy bytes that freeze the result views is set.
bool ResultViewsBusy();

// Hidden columns of the file list.
namespace ResultColumns {
constexpr int kName = 0;
constexpr int kType = 1;
constexpr int kOwnId = 2;
constexpr int kParentId = 3;
constexpr int kSize = 4;
constexpr int kModified = 7;
constexpr int kCreated = 8;
constexpr int kCheck = 11;
constexpr int kModifiedSortText = 12;
constexpr int kCreatedSortText = 13;
constexpr int kSizeBytes = 14;
constexpr int kFileSystem = 15;
constexpr int kRowKind = 16;
constexpr int kTag = 17;
} // namespace ResultColumns

class MyLeftTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyLeftTreeWidget(QWidget* parent = nullptr);
signals:
    void MousePressed();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The file list. Besides the keys of a tree, Ctrl+1 to Ctrl+9 sort it by
// the first to ninth column shown, as a click on the column's header does.
class MyRightTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyRightTreeWidget(QWidget* parent = nullptr);
    // The right-click menu for a press at pos (viewport coordinates); null
    // when no selected item lies there.
    std::unique_ptr<QMenu> BuildContextMenu(const QPoint& pos);
signals:
    void MousePressed();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

class MyRightTreeWidgetItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // A row that reads what it does not hold itself (a cell's font, colour,
    // size, alignment) from look, which the rows of one fill share: each row
    // keeps only its own values instead of a copy of the shared ones.
    explicit MyRightTreeWidgetItem(std::shared_ptr<const QTreeWidgetItem> look);

    // What a row shows of its record in the name, tag, type, size,
    // byte-count, id, parent-id, date, check, file-system and kind columns,
    // kept in the row as its numbers and the texts and pictures it shares
    // with other rows: the cells are made when they are read (painted,
    // sorted, asked for) instead of each taking a cell of its own in every
    // row of a large folder. A cell set on the row (setText, setData,
    // setIcon, setCheckState) is shown instead.
    struct RecordCells {
        QString name;    // column 0, and its tool tip when nameTip
        QIcon icon;      // column 0's picture; null: none
        QIcon tagIcon;   // the tag column's picture; null: none
        QString type;      // column 1
        uint64_t size = 0; // bytes; a folder shows "--" and 0
        uint32_t ownId = 0;
        uint32_t parentId = 0; // the id the parent-id column shows
        QString createdText, modifiedText;     // columns 7 and 8
        QDateTime createdValue, modifiedValue; // columns 12 and 13; invalid: none
        QString check;                         // column 11
        // The small values together, so that they share one word of the row.
        uint8_t fileSystem = 0;
        uint8_t kind = 0; // row kind, 1 to 4
        uint8_t checkState = Qt::Unchecked; // column 0's check box, a Qt::CheckState
        bool nameTip = false;
        bool folder = false;
        bool hasCreated = false; // the date columns have a text (and maybe a value)
        bool hasModified = false;
    };
    void SetRecordCells(const RecordCells& cells);

    QVariant data(int column, int role) const override;
    QTreeWidgetItem* clone() const override;
    bool operator<(const QTreeWidgetItem& other) const override;
    // The row order for a sort by column, also for rows not yet in a tree:
    // the size column by the byte count, the two date columns by the
    // date-time values of their data columns (a cell without a valid value
    // first) or, where a row holds a text there, by that text; every other
    // column by its text without case.
    static bool LessInColumn(const QTreeWidgetItem& a, const QTreeWidgetItem& b, int column);

private:
    // The record cell of a column in a role (false for the other columns
    // and roles, or without record cells).
    bool RecordCell(int column, int role, QVariant* value) const;
    // The byte count the size column sorts by.
    static quint64 SortSize(const QTreeWidgetItem& row);

    std::shared_ptr<const QTreeWidgetItem> m_look;
    RecordCells m_cells;
    bool m_hasCells = false;
};

class MyListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit MyListWidget(QWidget* parent = nullptr);
    std::unique_ptr<QMenu> BuildContextMenu(const QPoint& pos);
signals:
    void MousePressed();
protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// One thumbnail of the thumbnail view.
class ImageItem : public QObject, public QListWidgetItem {
    Q_OBJECT
public:
    ImageItem(uint32_t fileSystemCode, uint32_t value1, uint32_t value2, const QString& fileName,
              const QString& extension, uint8_t attributes, uint8_t flags, uint8_t thumbnailState,
              uint32_t parentId, uint32_t fileId, const QIcon& icon, const QString& text,
              QListWidget* view = nullptr, int type = QListWidgetItem::Type);

    uint8_t GetAttributes() const { return m_attributes; }
    uint32_t GetIndex() const { return m_fileSystemCode; }
    uint8_t GetThumbnailState() const { return m_thumbnailState; }
    void SetThumbnailState(uint8_t state) { m_thumbnailState = state; }
    uint32_t GetFileId() const { return m_fileId; }
    uint32_t GetParentId() const { return m_parentId; }
    const QString& FileName() const { return m_fileName; }
    const QString& Extension() const { return m_extension; }
    uint8_t Flags() const { return m_flags; }
    uint32_t Value1() const { return m_value1; }
    uint32_t Value2() const { return m_value2; }

    // The check state last applied to the entry (0 unchecked, 1 checked, 2
    // partly checked); a click whose box differs from it changed the box.
    int nCheckNumber = 0;

private:
    uint8_t m_thumbnailState;
    QString m_text;
    QString m_extension;
    QString m_fileName;
    uint32_t m_value1;
    uint32_t m_value2;
    uint8_t m_flags;
    uint32_t m_parentId;
    uint32_t m_fileId;
    uint32_t m_fileSystemCode;
    uint8_t m_attributes;
};

class CustomHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit CustomHeader(QWidget* parent = nullptr);
    QCheckBox* CheckBox() const { return m_checkBox; }
signals:
    void MousePressed();
protected:
    void mousePressEvent(QMouseEvent* event) override;
private:
    QCheckBox* m_checkBox;
};

class MyTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyTreeWidget(QWidget* parent = nullptr);
signals:
    void MousePressed();
protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class CustomListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit CustomListWidget(QWidget* parent = nullptr);
signals:
    void MousePressed();
protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class MacSplitterHandle : public QSplitterHandle {
    Q_OBJECT
public:
    MacSplitterHandle(Qt::Orientation orientation, QSplitter* parent);
    QSize sizeHint() const override;
protected:
    void paintEvent(QPaintEvent* event) override;
};

class MacSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit MacSplitter(QWidget* parent = nullptr);
protected:
    QSplitterHandle* createHandle() override;
};
