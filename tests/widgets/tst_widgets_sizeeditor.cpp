// The size editor of the file-type tables: what the size field takes, the
// group and row in every report, the unit box's look, and the floating
// panels raised by a press in the editor.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/EditSizeWidget.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/app_ui/OffscreenLeaks.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace tst_widgets_sizeeditor {

namespace {

// Counts the Leave events delivered to one widget. It does not own the widget, and Qt drops the
// filter when the counter is destroyed.
class LeaveCounter : public QObject {
public:
    explicit LeaveCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Leave)
            ++count;
        // False lets the event go on to the widget, so counting does not change how it behaves.
        return false;
    }
};

} // namespace

class TestWidgetsSizeEditor : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The editors are built inside the tests, so they
    // find this theme and scale already set.
    void init()
    {
        gApp.nThemeCode = 2;
        gApp.fScaleFactor = 1.0f;
    }
    void sizeFieldTakes_data();
    void sizeFieldTakes();
    void buttonsReportGroupAndRow_data();
    void buttonsReportGroupAndRow();
    void onlyThePencilAtRest();
    void openedPartsFollowThePencil();
    void unitChoiceEndsHoverAndSelection();
    void pressRaisesFloatingPanels_data();
    void pressRaisesFloatingPanels();
};

void TestWidgetsSizeEditor::sizeFieldTakes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("digits") << "2048" << "2048";
    // A refused character is skipped and typing goes on: "12ab3" loses two letters and keeps the 3
    // after them. In the same way "1.5" becomes "15", not "1".
    QTest::newRow("letters refused") << "12ab3" << "123";
    QTest::newRow("an eighth digit refused") << "12345678" << "1234567";
    // 9,999,999 MB is far above 4 GiB: nothing caps the field at 32-bit byte counts.
    QTest::newRow("largest size") << "9999999" << "9999999";
    QTest::newRow("no sign") << "-5" << "5";
    QTest::newRow("no fraction") << "1.5" << "15";
    QTest::newRow("no spaces") << "4 096" << "4096";
}

void TestWidgetsSizeEditor::sizeFieldTakes()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    EditSizeWidget editor;
    editor.show();
    // The size field is hidden while the editor is at rest, so showing the editor is not enough.
    editor.SizeField()->show();
    QCOMPARE(editor.SizeField()->maxLength(), 7);
    // The mask leaves out the vertical flags, which share the same value.
    QCOMPARE(editor.SizeField()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // Typed key by key because QLineEdit::setText() does not apply a validator, while typing does.
    QTest::keyClicks(editor.SizeField(), typed);
    QCOMPARE(editor.SizeField()->text(), shown);
}

void TestWidgetsSizeEditor::buttonsReportGroupAndRow_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("button");
    // Three buttons with two pairs each give six rows. 127 is the largest value a signed char
    // holds and 65535 the largest ushort, so a narrower type or a sign change on the way would
    // show.
    for (const char* button : {"edit", "apply", "cancel"}) {
        QTest::addRow("group 6, row 12, %s", button) << 6 << 12 << QString::fromLatin1(button);
        QTest::addRow("group 127, row 65535, %s", button) << 127 << 65535 << QString::fromLatin1(button);
    }
}

void TestWidgetsSizeEditor::buttonsReportGroupAndRow()
{
    QFETCH(int, group);
    QFETCH(int, row);
    QFETCH(QString, button);
    EditSizeWidget editor;
    editor.SetGroupAndRow(char(group), ushort(row));
    editor.show();
    // Only the pencil is visible at rest; these two are shown by hand so that they can be clicked
    // without opening the editor.
    for (QWidget* w : {static_cast<QWidget*>(editor.ApplyButton()), static_cast<QWidget*>(editor.CancelButton())})
        w->show();
    // qOverload names the signature with group and row, which settles which signal the spy listens
    // to.
    QSignalSpy edit(&editor, qOverload<char, ushort>(&EditSizeWidget::OnItemClicked));
    QSignalSpy apply(&editor, qOverload<char, ushort>(&EditSizeWidget::OnApplyClicked));
    QSignalSpy cancel(&editor, qOverload<char, ushort>(&EditSizeWidget::OnCancelClicked));
    MyButton* target = button == QLatin1String("edit")    ? editor.m_pEditButton
                       : button == QLatin1String("apply") ? editor.ApplyButton()
                                                          : editor.CancelButton();
    QTest::mouseClick(target, Qt::LeftButton);
    QSignalSpy& fired = button == QLatin1String("edit") ? edit : button == QLatin1String("apply") ? apply : cancel;
    // The sum proves that the click raised no other button's signal; the next line proves that the
    // one raised is the right one.
    QCOMPARE(edit.count() + apply.count() + cancel.count(), 1);
    QCOMPARE(fired.count(), 1);
    // The argument is taken out as a char, the type the signal carries, and widened to int so that
    // it compares and prints as a number.
    QCOMPARE(int(fired.at(0).at(0).value<char>()), group);
    QCOMPARE(int(fired.at(0).at(1).value<ushort>()), row);
}

void TestWidgetsSizeEditor::onlyThePencilAtRest()
{
    EditSizeWidget editor;
    editor.show();
    QVERIFY(editor.m_pEditButton->isVisible());
    // Asking for a part must not make it appear: each one starts hidden even though the editor is
    // on screen.
    for (QWidget* w : {static_cast<QWidget*>(editor.SizeField()), static_cast<QWidget*>(editor.UnitBox()),
                       static_cast<QWidget*>(editor.ApplyButton()), static_cast<QWidget*>(editor.CancelButton())})
        QVERIFY(!w->isVisible());
    QCOMPARE(editor.UnitBox()->count(), 2);
    QCOMPARE(editor.UnitBox()->itemText(0), QStringLiteral("KB"));
    QCOMPARE(editor.UnitBox()->itemText(1), QStringLiteral("MB"));
    QCOMPARE(editor.CancelButton()->toolTip(), QStringLiteral("Cancel"));
    QCOMPARE(editor.ApplyButton()->toolTip(), QStringLiteral("Apply changes"));
}

// The open editor's parts are made on first use: opened, they stand in the
// row's order (in Tab's too), and a press on any button is reported.
void TestWidgetsSizeEditor::openedPartsFollowThePencil()
{
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* editor = new EditSizeWidget(&window);
    // Created before the editor's parts exist. A new widget joins the end of the window's focus
    // chain, so parts made later would come after this field in Tab order unless the editor places
    // them.
    auto* after = new QLineEdit(&window);
    auto* row = new QHBoxLayout(&window);
    row->addWidget(before);
    row->addWidget(editor);
    row->addWidget(after);
    window.show();
    QVERIFY(!editor->OpenPartsMade());
    // Closing an editor that was never opened must not create the parts, so the cost is not paid
    // for rows that stay closed.
    editor->SetOpen(false);
    QVERIFY(!editor->OpenPartsMade());
    QVERIFY(!editor->IsOpen());

    editor->SetOpen(true);
    QVERIFY(editor->IsOpen());
    QVERIFY(!editor->m_pEditButton->isVisible());
    // The expected order, left to right, used for the positions, the focus chain and the hidden
    // check at the end.
    const QList<QWidget*> order{editor->SizeField(), editor->UnitBox(), editor->ApplyButton(), editor->CancelButton()};
    // Starts below 0 so that a first part at x = 0 passes; after that each part must lie strictly
    // right of the one before.
    int x = -1;
    for (QWidget* w : order) {
        QVERIFY(w->isVisible());
        QVERIFY2(w->x() > x, qPrintable(w->accessibleName()));
        x = w->x();
    }
    // Tab from the field before the editor: the editor's own parts in the
    // row's order (the unit box's text part aside), then the field after it.
    QList<QWidget*> chain;
    QWidget* next = before->nextInFocusChain();
    // Stops at the field after the editor, or back at the start if the chain never meets it, so
    // the loop ends either way.
    for (; next != after && next != before; next = next->nextInFocusChain())
        if (next->parentWidget() == editor)
            chain << next;
    QCOMPARE(next, static_cast<QWidget*>(after));
    // The pencil is hidden now but still listed, because nextInFocusChain() also passes through
    // hidden widgets.
    QCOMPARE(chain, QList<QWidget*>{editor->m_pEditButton} + order);

    QSignalSpy pressed(editor, &EditSizeWidget::ButtonPressed);
    QTest::mousePress(editor->ApplyButton(), Qt::LeftButton);
    QTest::mouseRelease(editor->ApplyButton(), Qt::LeftButton);
    QTest::mousePress(editor->CancelButton(), Qt::LeftButton);
    QTest::mouseRelease(editor->CancelButton(), Qt::LeftButton);
    // Two presses and two releases give two reports, so a release adds none.
    QCOMPARE(pressed.count(), 2);

    // Closing hides the parts but keeps them, so the pointers gathered above remain valid for the
    // check below.
    editor->SetOpen(false);
    QVERIFY(editor->m_pEditButton->isVisible());
    for (QWidget* w : order)
        QVERIFY(!w->isVisible());
}

void TestWidgetsSizeEditor::unitChoiceEndsHoverAndSelection()
{
    EditSizeWidget editor;
    editor.show();
    editor.UnitBox()->show();
    QLineEdit* unitText = editor.UnitBox()->lineEdit();
    // A combo box has a line edit only when it is editable; read-only keeps the user from typing a
    // unit.
    QVERIFY(unitText && unitText->isReadOnly());
    // Attached after the box is shown, so only events from here on are counted.
    LeaveCounter leaves(editor.UnitBox());

    // The user picks MB from the list while the mouse is over the box.
    editor.UnitBox()->setAttribute(Qt::WA_UnderMouse, true);
    editor.UnitBox()->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so it
    // is emitted by hand.
    emit editor.UnitBox()->activated(1);
    // Exactly one Leave must reach the box, and the hover flag must be gone with it.
    QCOMPARE(leaves.count, 1);
    QVERIFY(!editor.UnitBox()->underMouse());
    QCOMPARE(editor.UnitBox()->currentText(), QStringLiteral("MB"));

    // Its text never shows selected.
    unitText->selectAll();
    QVERIFY(!unitText->hasSelectedText());
    // Selecting part of the text must be undone as well, not only selecting all of it.
    unitText->setSelection(0, 1);
    QVERIFY(!unitText->hasSelectedText());
}

void TestWidgetsSizeEditor::pressRaisesFloatingPanels_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("raised");
    QTest::newRow("left on the size field") << "size" << int(Qt::LeftButton) << true;
    QTest::newRow("right on the size field") << "size" << int(Qt::RightButton) << true;
    // The one row that raises nothing: left and right presses count, the middle button does not.
    QTest::newRow("middle on the size field") << "size" << int(Qt::MiddleButton) << false;
    QTest::newRow("left on the unit's text") << "unit text" << int(Qt::LeftButton) << true;
    QTest::newRow("right on the unit's text") << "unit text" << int(Qt::RightButton) << true;
    QTest::newRow("left on the unit's arrow") << "unit arrow" << int(Qt::LeftButton) << true;
}

void TestWidgetsSizeEditor::pressRaisesFloatingPanels()
{
    QFETCH(QString, target);
    QFETCH(int, button);
    QFETCH(bool, raised);
    // A floating panel below another window of the same parent: raising it
    // puts it last in the stacking order.
    QWidget desktop;
    auto* panel = new QWidget(&desktop);
    // Created last, so it starts on top. raise() moves a widget to the end of its parent's
    // children, which is how the test reads the stacking order.
    auto* other = new QWidget(&desktop);
    desktop.show();
    // The editor has no link to this parent; it can find the panel only through this global list.
    gApp.lstOpenPopups = {{panel, QPoint()}};
    QCOMPARE(desktop.children().last(), static_cast<QObject*>(other));

    EditSizeWidget editor;
    editor.show();
    editor.SizeField()->show();
    editor.UnitBox()->show();
    // The press goes to the widget under the point, as the mouse's would.
    QWidget* widget = target == QLatin1String("size") ? static_cast<QWidget*>(editor.SizeField())
                                                      : static_cast<QWidget*>(editor.UnitBox());
    // Three pixels from the right edge lies on the box's arrow, and the middle of the box lies on
    // its text.
    QPoint at = target == QLatin1String("unit arrow") ? QPoint(widget->width() - 3, widget->height() / 2)
                                                      : QPoint(widget->width() / 2, widget->height() / 2);
    // If a child covers the point, it becomes the target and the point is converted to its
    // coordinates. For "unit text" that child is the box's line edit.
    if (QWidget* child = widget->childAt(at)) {
        at = child->mapFrom(widget, at);
        widget = child;
    }
    if (target == QLatin1String("unit arrow"))
        QCOMPARE(widget, static_cast<QWidget*>(editor.UnitBox()));
    else if (target == QLatin1String("unit text"))
        QCOMPARE(widget, static_cast<QWidget*>(editor.UnitBox()->lineEdit()));
    QTest::mousePress(widget, Qt::MouseButton(button), Qt::NoModifier, at);
    QTest::mouseRelease(widget, Qt::MouseButton(button), Qt::NoModifier, at);
    // A left press on the box can open its list, which is closed before the result is read.
    editor.UnitBox()->hidePopup();
    // Comparing with the flag covers both outcomes: the panel is last when raised, and not last
    // after a middle press.
    QCOMPARE(desktop.children().last() == static_cast<QObject*>(panel), raised);
    // The panel is destroyed with the local parent on return, so the global list must not keep its
    // pointer.
    gApp.lstOpenPopups.clear();
}

} // namespace tst_widgets_sizeeditor

QTEST_MAIN(tst_widgets_sizeeditor::TestWidgetsSizeEditor)
#include "tst_widgets_sizeeditor.moc"
