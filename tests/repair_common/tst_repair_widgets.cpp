// The small widgets and helpers that both repair programs share.
#include "repair_common/widgets/FileRows.h"
#include "repair_common/widgets/RepairAccess.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"

#include <QAccessible>
#include <QFileIconProvider>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

namespace tst_repair_widgets {

using namespace repair;

class TestRepairWidgets : public QObject {
    Q_OBJECT
private slots:
    void titleStrip_data();
    void titleStrip();
    void stepDownScale_data();
    void stepDownScale();
    void centring();
    void buttonReportsEveryPress();
    void focusFrameShowsOnABlueButton();
    void treeSpaceTicksTheCurrentRow();
    void treeFollowsTheFocusToARowsButton();
    void rowsForAssistiveTechnology();
    void menuBelowItsButton();
    void fileNamesKeepTheirEnds_data();
    void fileNamesKeepTheirEnds();
    void popupPlacement();
    void runSilent();
    void fileRowColumns();
};

void TestRepairWidgets::titleStrip_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("strip");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    QTest::newRow("1.0 last pixel") << 1.0f << 602 << QPoint(601, 29) << true;
    QTest::newRow("1.0 right of it") << 1.0f << 602 << QPoint(602, 0) << false;
    QTest::newRow("1.0 below it") << 1.0f << 602 << QPoint(0, 30) << false;
    QTest::newRow("1.25 is 752 x 37") << 1.25f << 602 << QPoint(751, 36) << true;
    QTest::newRow("1.25 x 752") << 1.25f << 602 << QPoint(752, 0) << false;
    QTest::newRow("1.25 y 37") << 1.25f << 602 << QPoint(0, 37) << false;
    QTest::newRow("photo strip 800") << 1.0f << 800 << QPoint(799, 0) << true;
    QTest::newRow("negative") << 1.0f << 602 << QPoint(-1, 5) << false;
}

void TestRepairWidgets::titleStrip()
{
    QFETCH(float, scale);
    QFETCH(int, strip);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    QCOMPARE(IsInTitleBar(point, strip, scale), inside);
}

void TestRepairWidgets::stepDownScale_data()
{
    QTest::addColumn<float>("in");
    QTest::addColumn<float>("out");
    QTest::newRow("1.3") << 1.3f << 1.25f;
    QTest::newRow("1.5") << 1.5f << 1.25f;
    QTest::newRow("2.0") << 2.0f << 1.75f;
    QTest::newRow("5.0") << 5.0f << 4.75f;
    QTest::newRow("1.25") << 1.25f << 1.0f;
    QTest::newRow("1.0") << 1.0f << 0.0f;
    QTest::newRow("0") << 0.0f << 1.0f;
    QTest::newRow("5.01") << 5.01f << 0.0f;
    QTest::newRow("0.5") << 0.5f << 0.0f;
    QTest::newRow("nan") << std::nanf("") << 0.0f;
}

void TestRepairWidgets::stepDownScale()
{
    QFETCH(float, in);
    QFETCH(float, out);
    QCOMPARE(StepDownScale(in), out);
}

void TestRepairWidgets::centring()
{
    QWidget w;
    w.resize(103, 40);
    CenterWidgetInRect(&w, QRect(0, 0, 100, 100));
    QCOMPARE(w.pos(), QPoint(-1, 30)); // -3 / 2 truncates toward zero
    w.resize(50, 50);
    CenterWidgetInRect(&w, QRect(10, 20, 300, 200));
    QCOMPARE(w.pos(), QPoint(135, 95));
}

void TestRepairWidgets::buttonReportsEveryPress()
{
    CustomButton b;
    b.ID = 7;
    QVERIFY(b.isFlat());
    QSignalSpy pressed(&b, &CustomButton::MousePressed);
    QSignalSpy clicked(&b, &QPushButton::clicked);
    QTest::mousePress(&b, Qt::RightButton);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).toUInt(), 7u);
    QTest::mousePress(&b, Qt::LeftButton);
    QCOMPARE(pressed.size(), 2);
    QCOMPARE(clicked.size(), 0); // clicked comes with the release
    QTest::mouseRelease(&b, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(pressed.size(), 2); // the press was reported already
    // A click without the mouse (assistive technology, the keyboard) is a press.
    b.click();
    QCOMPARE(pressed.size(), 3);
    b.show();
    b.setFocus();
    QTest::keyClick(&b, Qt::Key_Space);
    QCOMPARE(pressed.size(), 4);
    // A press whose handler took the mouse away (a dialog it opened) leaves
    // no release behind: the next click still counts.
    const QMetaObject::Connection dialog = connect(&b, &CustomButton::MousePressed, &b, [&b] { b.setDown(false); });
    QTest::mousePress(&b, Qt::LeftButton);
    QCOMPARE(pressed.size(), 5);
    disconnect(dialog);
    b.click();
    QCOMPARE(pressed.size(), 6);
}

// The focused button's frame, drawn over the button's own face: its blue
// edge, and a white line inside that shows where the button is blue too (the
// repair programs' Repair, Save and Next buttons).
void TestRepairWidgets::focusFrameShowsOnABlueButton()
{
    QWidget window;
    window.resize(200, 100);
    auto* other = new QPushButton(QStringLiteral("Back"), &window);
    other->setGeometry(10, 10, 80, 30);
    auto* button = new QPushButton(QStringLiteral("Repair"), &window);
    button->setGeometry(100, 10, 80, 30);
    button->setStyleSheet(QStringLiteral("QPushButton{background:#0B6FC4;color:white;border:none;}"));
    window.setStyleSheet(FocusSheet());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    const QImage before = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    const QImage after = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after.pixelColor(40, 1), QColor(0x0B, 0x6F, 0xC4));
    QCOMPARE(after.pixelColor(40, 2), QColor(Qt::white));
    QCOMPARE(after.pixelColor(2, 15), QColor(Qt::white));
    QCOMPARE(after.pixelColor(77, 15), QColor(Qt::white));
    QCOMPARE(after.pixelColor(40, 27), QColor(Qt::white));
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QColor a = before.pixelColor(x, y), b = after.pixelColor(x, y);
            changed +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) >= 192
                    ? 1
                    : 0;
        }
    QVERIFY2(changed >= after.width() + after.height(), qPrintable(QString::number(changed)));
}

void TestRepairWidgets::treeSpaceTicksTheCurrentRow()
{
    MyTreeWidget tree;
    tree.setColumnCount(1);
    auto* a = new QTreeWidgetItem(&tree, {QStringLiteral("a")});
    auto* b = new QTreeWidgetItem(&tree, {QStringLiteral("b")});
    a->setCheckState(0, Qt::Unchecked);
    QList<QTreeWidgetItem*> told;
    connect(&tree, &QTreeWidget::itemClicked, &tree, [&](QTreeWidgetItem* item, int) { told << item; });
    tree.setCurrentItem(a);
    tree.show();
    // Space ticks and unticks the current row's box, as a click on it does,
    // and the list tells of it as of that click.
    QTest::keyClick(&tree, Qt::Key_Space);
    QCOMPARE(a->checkState(0), Qt::Checked);
    QTest::keyClick(&tree, Qt::Key_Space);
    QCOMPARE(a->checkState(0), Qt::Unchecked);
    QCOMPARE(told, (QList<QTreeWidgetItem*>{a, a}));
    QCOMPARE(tree.currentItem(), a);
    // A row without a box: Space is the parent's, nothing changes.
    QTest::keyClick(&tree, Qt::Key_Down);
    QCOMPARE(tree.currentItem(), b);
    QTest::keyClick(&tree, Qt::Key_Space);
    QVERIFY(!b->data(0, Qt::CheckStateRole).isValid());
    QCOMPARE(told.size(), 2);
    // A disabled row keeps its tick.
    tree.setCurrentItem(a);
    a->setDisabled(true);
    QTest::keyClick(&tree, Qt::Key_Space);
    QCOMPARE(a->checkState(0), Qt::Unchecked);
}

// Tab to a button on a row out of sight: the list scrolls to that row.
void TestRepairWidgets::treeFollowsTheFocusToARowsButton()
{
    QWidget window;
    window.resize(300, 200);
    auto* tree = new MyTreeWidget(&window);
    tree->setGeometry(0, 0, 300, 160);
    tree->setColumnCount(2);
    QList<QPushButton*> buttons;
    for (int i = 0; i < 30; ++i) {
        auto* row = new QTreeWidgetItem(tree, {QStringLiteral("video %1").arg(i)});
        auto* button = new QPushButton(QStringLiteral("Advance Repair"));
        button->setFocusPolicy(Qt::TabFocus);
        tree->setItemWidget(row, 1, button);
        buttons << button;
    }
    auto* after = new QPushButton(QStringLiteral("Save"), &window);
    after->setGeometry(0, 170, 80, 25);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto inSight = [&](QWidget* w) {
        const QRect r(w->mapTo(tree->viewport(), QPoint(0, 0)), w->size());
        return tree->viewport()->rect().contains(r);
    };
    QVERIFY(!inSight(buttons.last()));
    buttons[28]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(buttons[28], Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), buttons.last());
    QVERIFY(inSight(buttons.last()));
    QCOMPARE(tree->RowHolding(buttons.last()), tree->topLevelItem(29));
    QTest::keyClick(buttons.last(), Qt::Key_Backtab);
    buttons.first()->setFocus(Qt::BacktabFocusReason);
    QVERIFY(inSight(buttons.first()));
    QCOMPARE(tree->RowHolding(after), nullptr);
}

// A list's rows as assistive technology sees them: named by their visible
// texts, a button set on a row and a row's press below it, output rows
// below their row; Toggle and Press act as clicks do; rows that leave the
// list take their interfaces with them.
void TestRepairWidgets::rowsForAssistiveTechnology()
{
    MyTreeWidget tree;
    tree.setColumnCount(3);
    tree.setColumnHidden(2, true);
    auto* photo = new QTreeWidgetItem(&tree, {QStringLiteral("a.jpg"), QString(), QStringLiteral("/hidden/a.jpg")});
    photo->setData(1, Qt::AccessibleTextRole, QStringLiteral("Not repaired: lost tables"));
    auto* output = new QTreeWidgetItem(photo, {QStringLiteral("a_[T1].jpg"), QStringLiteral("Thumbnail")});
    output->setCheckState(0, Qt::Checked);
    output->setData(0, kRowPressNameRole, QStringLiteral("Preview"));
    auto* plain = new QTreeWidgetItem(&tree, {QStringLiteral("b.jpg"), QStringLiteral("Repaired")});
    auto* link = new CustomButton;
    link->setText(QStringLiteral("Advance &Repair"));
    link->ID = 3;
    tree.setItemWidget(photo, 1, link);
    // A row's button that gave up its text (the view shows again every
    // widget it holds when it lays them out).
    auto* gone = new CustomButton;
    tree.setItemWidget(plain, 1, gone);
    gone->hide();
    tree.expandAll();
    tree.show();

    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&tree);
    QCOMPARE(list->role(), QAccessible::Tree);
    QCOMPARE(list->childCount(), 2);
    QAccessibleInterface* row = list->child(0);
    QCOMPARE(row->role(), QAccessible::TreeItem);
    QCOMPARE(row->text(QAccessible::Name), QStringLiteral("a.jpg, Not repaired: lost tables"));
    QCOMPARE(row->parent(), list);
    QCOMPARE(list->indexOfChild(row), 0);
    QCOMPARE(row->childCount(), 2);
    QAccessibleInterface* button = row->child(0);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Advance Repair"));
    QCOMPARE(button->parent(), row);
    QAccessibleInterface* out = row->child(1);
    QCOMPARE(out->text(QAccessible::Name), QStringLiteral("a_[T1].jpg, Thumbnail"));
    QCOMPARE(out->parent(), row);
    QVERIFY(out->state().checkable && out->state().checked);
    QCOMPARE(out->childCount(), 1);
    QCOMPARE(out->child(0)->text(QAccessible::Name), QStringLiteral("Preview"));
    QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("b.jpg, Repaired"));
    QCOMPARE(list->child(1)->childCount(), 0); // the empty button is not read

    // Press on the link: one press reported, from the event loop.
    QSignalSpy pressed(link, &CustomButton::MousePressed);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(pressed.size(), 0);
    QTRY_COMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).toUInt(), 3u);
    // Toggle: the box flips and the list tells of a click on it; Press on
    // the output's Preview clicks the row.
    QSignalSpy clicked(&tree, &QTreeWidget::itemClicked);
    out->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(output->checkState(0), Qt::Unchecked);
    QCOMPARE(clicked.size(), 1);
    out->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(clicked.size(), 2);
    QCOMPARE(tree.currentItem(), output);
    // A disabled list acts on nothing.
    tree.setEnabled(false);
    QVERIFY(out->actionInterface()->actionNames().isEmpty());
    tree.setEnabled(true);

    // Rows that leave: their interfaces go, the others stay.
    const QAccessible::Id outId = QAccessible::uniqueId(out);
    const QAccessible::Id plainId = QAccessible::uniqueId(list->child(1));
    const QAccessible::Id rowId = QAccessible::uniqueId(row);
    delete output;
    QVERIFY(!QAccessible::accessibleInterface(outId));
    QVERIFY(QAccessible::accessibleInterface(rowId));
    QCOMPARE(row->childCount(), 1);
    tree.clear();
    QVERIFY(!QAccessible::accessibleInterface(rowId) && !QAccessible::accessibleInterface(plainId));
    QCOMPARE(list->childCount(), 0);
}

// A menu button's entries below it while it can be opened; Press on an
// entry chooses it.
void TestRepairWidgets::menuBelowItsButton()
{
    QWidget window;
    auto* button = new QPushButton(&window);
    button->setAccessibleName(QStringLiteral("Language"));
    auto* menu = new QMenu(&window);
    QAction* german = menu->addAction(QStringLiteral("German"));
    button->setMenu(menu);
    ExposeButtonMenu(button);
    window.show();
    QSignalSpy chosen(german, &QAction::triggered);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(access->role(), QAccessible::ButtonMenu);
    QCOMPARE(access->childCount(), 1);
    QAccessibleInterface* entries = access->child(0);
    QCOMPARE(entries->object(), static_cast<QObject*>(menu));
    QCOMPARE(entries->child(0)->text(QAccessible::Name), QStringLiteral("German"));
    entries->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(chosen.size(), 1);
    button->setEnabled(false);
    QCOMPARE(access->childCount(), 0);
    QVERIFY(!access->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

void TestRepairWidgets::fileNamesKeepTheirEnds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("ends");
    QTest::newRow("fits") << "IMG_0001.JPG" << 400 << "IMG_0001.JPG";
    QTest::newRow("HEIC keeps its suffix") << "athameem-iphone13-991825f7__cut50.HEIC" << 150 << ".HEIC";
    QTest::newRow("long suffix") << "clip-from-the-camera-of-the-day.webm" << 120 << ".webm";
    QTest::newRow("thumbnail keeps its mark") << "holiday-at-the-sea-good_[T1].jpg" << 120 << "_[T1].jpg";
    QTest::newRow("second thumbnail") << "IMG_2041 damaged tables_[T2].JPG" << 130 << "_[T2].JPG";
    QTest::newRow("brackets inside the stem") << "party_[2024]-in-the-garden-of-the-house.jpg" << 120 << "\u2026.jpg";
    QTest::newRow("no suffix: cut at the end") << "a-very-long-name-without-any-dot-in-it" << 100 << "\u2026";
    QTest::newRow("dot file") << ".a-hidden-file-with-a-long-name" << 100 << "\u2026";
}

void TestRepairWidgets::fileNamesKeepTheirEnds()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(QString, ends);
    const QFontMetrics metrics(QFont(QStringLiteral("Roboto"), 10));
    const QString cut = ElideFileName(metrics, name, width);
    QVERIFY2(cut.endsWith(ends), qPrintable(cut));
    QVERIFY2(metrics.horizontalAdvance(cut) <= width, qPrintable(cut));
    QCOMPARE(cut == name, metrics.horizontalAdvance(name) <= width);
    if (cut != name) {
        QVERIFY(cut.contains(QChar(0x2026)));
        QVERIFY2(name.startsWith(cut.left(cut.indexOf(QChar(0x2026)))), qPrintable(cut)); // the start is kept
    }
}

void TestRepairWidgets::popupPlacement()
{
    QWidget main;
    main.setGeometry(100, 50, 850, 600);
    QPushButton button;
    g_fWindowScale = 1.25f;
    g_pMainWindow = &main;
    PopupMenu right(&button, true);
    right.addAction(QStringLiteral("Repair Video"));
    PopupMenu left(&button, false);
    QCOMPARE(left.PlacedAt(QPoint(40, 100)), QPoint(40, 115));
    QCOMPARE(right.PlacedAt(QPoint(40, 100)), QPoint(40, 100)); // main window hidden: Qt's place
    main.show();
    const int x = int(float(100 + main.width()) - (18.0f * 1.25f + float(right.sizeHint().width())));
    QCOMPARE(right.PlacedAt(QPoint(40, 100)), QPoint(x, 115));
    g_pMainWindow = nullptr;
    g_fWindowScale = 1.0f;
}

void TestRepairWidgets::runSilent()
{
    QVERIFY(RunSilent(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")}, 60000));
    QVERIFY(!RunSilent(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")}, 60000));
    // The arguments reach the program as they are: no shell reads them.
    QVERIFY(RunSilent(QStringLiteral("/bin/test"), {QStringLiteral("a;b"), QStringLiteral("="), QStringLiteral("a;b")},
                      60000));
    QVERIFY(!RunSilent(QStringLiteral("/nonexistent/program"), {}, 60000));
}

// Both programs read a file's row by its columns (the path for the
// already-listed check and the repair, the size in bytes, the dates): each
// lands where the other code looks for it; a time the file system does not
// keep leaves its column empty.
void TestRepairWidgets::fileRowColumns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("clip one.mp4"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(QByteArray(3000, 'v')), qint64(3000));
        QVERIFY(f.flush());
        QVERIFY(f.setFileTime(QDateTime(QDate(2024, 2, 9), QTime(15, 4, 5)), QFileDevice::FileModificationTime));
    }
    QTreeWidget list;
    list.setColumnCount(9);
    const QFileIconProvider icons;
    const QFileInfo info(path);
    QTreeWidgetItem* row = AddFileRow(&list, info, path, QStringLiteral("2.93"), QDateTime(), 7, icons);
    QCOMPARE(list.topLevelItemCount(), 1);
    QCOMPARE(list.topLevelItem(0), row);
    const QStringList expected = {QStringLiteral("clip one.mp4"),
                                  path,
                                  QStringLiteral("2.93"),
                                  QStringLiteral("7"),
                                  QStringLiteral("1"),
                                  QStringLiteral("3000"),
                                  path,
                                  QStringLiteral("Fri Feb 09 2024 15:04:05"),
                                  QString()};
    for (int c = 0; c < expected.size(); ++c)
        QCOMPARE(row->text(c), expected[c]);
    QCOMPARE(row->toolTip(0), path);
    QCOMPARE(row->checkState(0), Qt::Checked);
    QCOMPARE(row->textAlignment(2), int(Qt::AlignRight | Qt::AlignVCenter));
    QVERIFY(!row->icon(0).isNull());
    QCOMPARE(DateText(QDateTime(QDate(2026, 12, 29), QTime(6, 20))), QStringLiteral("Tue Dec 29 2026 06:20:00"));
    // In another language the list's dates are in its own order and in
    // digits, with no English month or day name.
    const QDateTime evening(QDate(2026, 12, 3), QTime(15, 21, 7));
    const std::pair<const char*, const char*> languages[] = {
        {"DE", "03.12.2026 15:21"}, {"JA", "2026/12/03 15:21"}, {"KO", "2026. 12. 3. 15:21"}};
    for (const auto& [code, expected] : languages) {
        UseLanguageLocale(QString::fromLatin1(code));
        QCOMPARE(DateText(evening), QString::fromUtf8(expected));
    }
    UseLanguageLocale(QStringLiteral("EN"));
    QCOMPARE(DateText(evening), QStringLiteral("Thu Dec 03 2026 15:21:07"));
}

} // namespace tst_repair_widgets

QTEST_MAIN(tst_repair_widgets::TestRepairWidgets)
#include "tst_repair_widgets.moc"
