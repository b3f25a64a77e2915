// The result views: rows sorted by their hidden columns (sizes over 4 GiB by
// their full value, dates by their sort texts, names without case), keys
// refused while the page is busy, the space key relayed to the result page,
// Left and Right in the detailed list, the right-click menu's content, the
// thumbnail item, the header's check box and the splitter handle.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/PopupMenus.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QAction>
#include <QCheckBox>
#include <tuple>
#include <QMenu>
#include <QSignalSpy>
#include "tests/app_ui/OffscreenLeaks.h"

#include <QtTest>

namespace tst_widgets_result_views {

namespace {

MyRightTreeWidgetItem* AddRow(QTreeWidget& tree, const QString& name, quint64 size, const QString& modifiedKey,
                              int kind = 2)
{
    auto* item = new MyRightTreeWidgetItem(&tree);
    item->setText(0, name);
    item->setText(ResultColumns::kSize, QStringLiteral("%1 GB").arg(size >> 30));
    item->setText(ResultColumns::kSizeBytes, QString::number(size));
    item->setText(ResultColumns::kModified, QStringLiteral("shown date"));
    item->setText(ResultColumns::kModifiedSortText, modifiedKey);
    item->setText(ResultColumns::kRowKind, QString::number(kind));
    return item;
}

QStringList Names(const QTreeWidget& tree)
{
    QStringList names;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        names << tree.topLevelItem(i)->text(0);
    return names;
}

enum Busy { None, Saving, ScanThread, ResultPage, Preview, Checking };

void SetBusy(Busy busy, uint8_t value)
{
    switch (busy) {
    case Saving: gApp.bSavingFiles = value; break;
    case ScanThread: gApp.bScanThreadRunning = value; break;
    case ResultPage: gApp.bResultPageBusy = value; break;
    case Preview: gApp.bPreviewBusy = value; break;
    case Checking: gApp.bCheckingItems = value; break;
    case None: break;
    }
}

} // namespace

class TestResultViews : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sortRows_data();
    void sortRows();
    void keysWhileBusy_data();
    void keysWhileBusy();
    void arrowsInDetailedList_data();
    void arrowsInDetailedList();
    void contextMenuContent_data();
    void contextMenuContent();
    void thumbnailItem();
    void headerAndMousePresses();
    void headerSortsByKeys();
    void splitterHandles();

private:
    int m_relayed[3] = {0, 0, 0};
    QAction* m_recover = nullptr;
    QMenu* m_tags = nullptr;
};

void TestResultViews::init()
{
    m_relayed[0] = m_relayed[1] = m_relayed[2] = 0;
    m_recover = new QAction(QStringLiteral("&Recover..."), this);
    m_tags = new QMenu(QStringLiteral("Tag/bookmark"));
    ResultPageRelay relay;
    relay.leftTreeKeyPress = [this] { ++m_relayed[0]; };
    relay.rightTreeKeyPress = [this] { ++m_relayed[1]; };
    relay.listWidgetKeyPress = [this] { ++m_relayed[2]; };
    relay.recoverAction = m_recover;
    relay.tagMenu = m_tags;
    InstallResultPageRelay(relay);
    gApp.nThemeCode = 2;
    gApp.bTreeListView = 0;
}

void TestResultViews::cleanup()
{
    InstallResultPageRelay(ResultPageRelay());
    delete m_recover;
    delete m_tags;
    for (Busy b : {Saving, ScanThread, ResultPage, Preview, Checking})
        SetBusy(b, 0);
}

void TestResultViews::sortRows_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("ascending");
    // Rows: alpha.jpg 5 GiB modified 2021, Bravo.jpg 3 GiB modified 2023,
    // charlie.jpg 4 GiB + 1 modified 2019, delta.jpg 0 bytes modified 2022.
    QTest::newRow("size: 64-bit values") << ResultColumns::kSize
                                         << QStringList{"delta.jpg", "Bravo.jpg", "charlie.jpg", "alpha.jpg"};
    QTest::newRow("name: without case") << 0 << QStringList{"alpha.jpg", "Bravo.jpg", "charlie.jpg", "delta.jpg"};
    QTest::newRow("modified: by the sort text")
        << ResultColumns::kModified << QStringList{"charlie.jpg", "alpha.jpg", "delta.jpg", "Bravo.jpg"};
}

void TestResultViews::sortRows()
{
    QFETCH(int, column);
    QFETCH(QStringList, ascending);
    MyRightTreeWidget tree;
    tree.setColumnCount(17);
    AddRow(tree, "alpha.jpg", 5ull << 30, "20210101");
    AddRow(tree, "Bravo.jpg", 3ull << 30, "20230101");
    AddRow(tree, "charlie.jpg", (4ull << 30) + 1, "20190101");
    AddRow(tree, "delta.jpg", 0, "20220101");
    tree.sortItems(column, Qt::AscendingOrder);
    QCOMPARE(Names(tree), ascending);
    tree.sortItems(column, Qt::DescendingOrder);
    std::reverse(ascending.begin(), ascending.end());
    QCOMPARE(Names(tree), ascending);
}

void TestResultViews::keysWhileBusy_data()
{
    QTest::addColumn<int>("busy");
    QTest::addColumn<bool>("refused");
    QTest::newRow("idle") << int(None) << false;
    QTest::newRow("saving files") << int(Saving) << true;
    QTest::newRow("scan thread") << int(ScanThread) << true;
    QTest::newRow("filling the list") << int(ResultPage) << true;
    QTest::newRow("reading a preview") << int(Preview) << true;
    QTest::newRow("spreading checks") << int(Checking) << true;
}

void TestResultViews::keysWhileBusy()
{
    QFETCH(int, busy);
    QFETCH(bool, refused);
    SetBusy(Busy(busy), 1);

    MyLeftTreeWidget left;
    MyRightTreeWidget right;
    right.setColumnCount(17);
    MyListWidget list;
    QTreeWidgetItem* folder = new QTreeWidgetItem(&left, QStringList{"folder"});
    left.setCurrentItem(folder);
    AddRow(right, "a.jpg", 1, "1");
    AddRow(right, "b.jpg", 2, "2");
    right.setCurrentItem(right.topLevelItem(0));
    list.addItem(QStringLiteral("a.jpg"));
    list.addItem(QStringLiteral("b.jpg"));
    list.setCurrentRow(0);

    QWidget* views[] = {&left, &right, &list};
    for (int i = 0; i < 3; ++i) {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(views[i], &space);
        QCOMPARE(m_relayed[i], refused ? 0 : 1);
        if (refused)
            QVERIFY(!space.isAccepted());
    }
    // Moving keys are refused too: the current row stays.
    QTest::keyClick(&right, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(right.currentItem(), refused ? right.topLevelItem(0) : right.topLevelItem(1));
    QCOMPARE(list.currentRow(), refused ? 0 : 1);
}

void TestResultViews::arrowsInDetailedList_data()
{
    QTest::addColumn<bool>("detailed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("detailed, Right moves down") << true << int(Qt::Key_Right) << 1 << 2;
    QTest::newRow("detailed, Left moves up") << true << int(Qt::Key_Left) << 1 << 0;
    QTest::newRow("detailed, Right on the last row stays") << true << int(Qt::Key_Right) << 2 << 2;
    QTest::newRow("detailed, Left on the first row stays") << true << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("column view, Right stays") << false << int(Qt::Key_Right) << 1 << 1;
    QTest::newRow("column view, Left stays") << false << int(Qt::Key_Left) << 1 << 1;
}

void TestResultViews::arrowsInDetailedList()
{
    QFETCH(bool, detailed);
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    gApp.bTreeListView = detailed ? 1 : 0;
    MyRightTreeWidget right;
    right.setColumnCount(17);
    for (const char* name : {"a", "b", "c"})
        AddRow(right, name, 1, "1");
    right.setCurrentItem(right.topLevelItem(from));
    QTest::keyClick(&right, Qt::Key(key));
    QCOMPARE(right.indexOfTopLevelItem(right.currentItem()), to);
}

void TestResultViews::contextMenuContent_data()
{
    QTest::addColumn<int>("view"); // 0 file list, 1 thumbnails
    QTest::addColumn<int>("kindOrAttributes");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QStringList>("entries"); // empty: no menu
    const QStringList recoverOnly{"&Recover..."}, withTags{"&Recover...", "Tag/bookmark"};
    QTest::newRow("list, selected file row kind 2") << 0 << 2 << true << withTags;
    QTest::newRow("list, selected file row kind 4") << 0 << 4 << true << withTags;
    QTest::newRow("list, selected folder row") << 0 << 1 << true << recoverOnly;
    QTest::newRow("list, unselected file row") << 0 << 2 << false << QStringList();
    QTest::newRow("thumbnails, selected file") << 1 << 0x20 << true << withTags;
    QTest::newRow("thumbnails, selected folder") << 1 << 0x10 << true << recoverOnly;
    QTest::newRow("thumbnails, unselected file") << 1 << 0x20 << false << QStringList();
}

void TestResultViews::contextMenuContent()
{
    QFETCH(int, view);
    QFETCH(int, kindOrAttributes);
    QFETCH(bool, selected);
    QFETCH(QStringList, entries);
    std::unique_ptr<QMenu> menu;
    if (view == 0) {
        MyRightTreeWidget right;
        right.setColumnCount(17);
        right.resize(400, 300);
        QTreeWidgetItem* row = AddRow(right, "a", 1, "1", kindOrAttributes);
        row->setSelected(selected);
        menu = right.BuildContextMenu(right.visualItemRect(row).center());
        QCOMPARE(right.BuildContextMenu(QPoint(10, 290)) == nullptr, true); // nothing under the mouse
        if (menu)
            menu->setParent(nullptr);
    } else {
        MyListWidget list;
        list.resize(400, 300);
        auto* item = new ImageItem(1, 0, 0, "a.jpg", "JPG", uint8_t(kindOrAttributes), 0, 0, 5, 6, QIcon(), "a.jpg",
                                   &list);
        item->setSelected(selected);
        menu = list.BuildContextMenu(list.visualItemRect(item).center());
        if (menu)
            menu->setParent(nullptr);
    }
    QCOMPARE(menu != nullptr, !entries.isEmpty());
    if (!menu)
        return;
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    QCOMPARE(texts, entries);
    QCOMPARE(menu->styleSheet(), ResultMenuSheet(2, false));
    QCOMPARE(menu->font().family(), QStringLiteral("Roboto"));
    QCOMPARE(menu->font().pointSize(), 10);
    if (entries.size() > 1)
        QCOMPARE(m_tags->styleSheet(), ResultMenuSheet(2, true));
}

void TestResultViews::thumbnailItem()
{
    MyListWidget list;
    ImageItem item(3, 11, 12, "photo.jpeg", "JPEG", 0x20, 0x01, 0, 40, 41, QIcon(), "photo.jpeg", &list);
    QCOMPARE(int(item.GetThumbnailState()), 0);
    QCOMPARE(item.font().pointSize(), 10);
    QCOMPARE(item.GetIndex(), 3u);
    QCOMPARE(int(item.GetAttributes()), 0x20);
    QCOMPARE(item.GetParentId(), 40u);
    QCOMPARE(item.GetFileId(), 41u);
    QCOMPARE(item.text(), QStringLiteral("photo.jpeg"));
    QCOMPARE(item.Extension(), QStringLiteral("JPEG"));
    QCOMPARE(item.listWidget(), &list);
    list.takeItem(0); // owned by this test
}

void TestResultViews::headerAndMousePresses()
{
    MyTreeWidget tree;
    CustomHeader* header = new CustomHeader(&tree);
    tree.setHeader(header);
    tree.setColumnCount(2);
    tree.resize(300, 200);
    QCheckBox* box = header->CheckBox();
    QVERIFY(box && box->parent() == header);
    QCOMPARE(box->focusPolicy(), Qt::NoFocus);
    QCOMPARE(box->pos(), QPoint(8, 5));
    QVERIFY(box->isHidden());

    QSignalSpy headerPressed(header, &CustomHeader::MousePressed);
    QSignalSpy treePressed(&tree, &MyTreeWidget::MousePressed);
    new QTreeWidgetItem(&tree, QStringList{"row"});
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(tree.topLevelItem(0)).center());
    QCOMPARE(headerPressed.count(), 1);
    QCOMPARE(treePressed.count(), 1);
    // The press was handled first: the row is current when the signal arrives.
    QCOMPARE(tree.currentItem(), tree.topLevelItem(0));
}

// The file list sorted by the keyboard: Ctrl+N sorts by the N-th column
// shown (a hidden one passed over) as a click on its header does, again the
// other way; the header reports the click.
void TestResultViews::headerSortsByKeys()
{
    MyRightTreeWidget tree;
    auto* header = new CustomHeader(&tree);
    tree.setHeader(header);
    tree.setColumnCount(4);
    tree.setHeaderLabels({"Name", "Hidden", "Size", "Type"});
    tree.setColumnHidden(1, true);
    for (const auto& [name, size, type] :
         {std::tuple<const char*, const char*, const char*>{"b", "2", "y"}, {"a", "3", "x"}, {"c", "1", "z"}})
        new QTreeWidgetItem(&tree, QStringList{name, QString(), size, type});
    tree.setSortingEnabled(true);
    tree.sortByColumn(0, Qt::AscendingOrder);
    tree.show();
    tree.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&tree));
    tree.setFocus(Qt::TabFocusReason);
    auto names = [&tree] {
        QStringList texts;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            texts << tree.topLevelItem(i)->text(0);
        return texts;
    };
    QSignalSpy clicked(header, &QHeaderView::sectionClicked);
    QCOMPARE(names(), QStringList({"a", "b", "c"}));
    QTest::keyClick(&tree, Qt::Key_2, Qt::ControlModifier); // Size: the hidden column passed over
    QCOMPARE(names(), QStringList({"c", "b", "a"}));
    QCOMPARE(header->sortIndicatorSection(), 2);
    QTest::keyClick(&tree, Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(names(), QStringList({"a", "b", "c"}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QTest::keyClick(&tree, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(names(), QStringList({"a", "b", "c"})); // types x, y, z
    QTest::keyClick(&tree, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(names(), QStringList({"a", "b", "c"}));
    QCOMPARE(header->sortIndicatorSection(), 0);
    QTest::keyClick(&tree, Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(names(), QStringList({"c", "b", "a"}));
    QTest::keyClick(&tree, Qt::Key_9, Qt::ControlModifier); // no ninth column: nothing changes
    QCOMPARE(names(), QStringList({"c", "b", "a"}));
    QCOMPARE(clicked.count(), 5);
    QCOMPARE(clicked.at(0).at(0).toInt(), 2);
}

void TestResultViews::splitterHandles()
{
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        MacSplitter splitter;
        splitter.setOrientation(orientation);
        splitter.addWidget(new QWidget);
        splitter.addWidget(new QWidget);
        auto* handle = qobject_cast<MacSplitterHandle*>(splitter.handle(1));
        QVERIFY(handle);
        QCOMPARE(handle->orientation(), orientation);
        const QSize base = handle->QSplitterHandle::sizeHint();
        if (orientation == Qt::Horizontal)
            QCOMPARE(handle->sizeHint(), QSize(1, base.height()));
        else
            QCOMPARE(handle->sizeHint(), QSize(base.width(), base.height() + 3));
        // The vertical splitter's handle: light line on top, the theme's grey
        // between, a grey line at the bottom.
        if (orientation == Qt::Vertical) {
            gApp.nThemeCode = 2;
            splitter.resize(40, 100);
            splitter.show();
            QVERIFY(QTest::qWaitForWindowExposed(&splitter));
            const QImage image = handle->grab().toImage();
            QVERIFY(image.height() >= 3);
            const int last = image.height() - 1;
            QCOMPARE(image.pixelColor(20, 0), QColor(Qt::lightGray));
            for (int y = 1; y < last; ++y)
                QCOMPARE(image.pixelColor(20, y), QColor(44, 44, 44));
            QCOMPARE(image.pixelColor(20, last), QColor(Qt::gray));
        }
    }
}

} // namespace tst_widgets_result_views

QTEST_MAIN(tst_widgets_result_views::TestResultViews)
#include "tst_widgets_result_views.moc"
