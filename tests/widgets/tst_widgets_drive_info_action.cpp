// The disk details action: the frame and read-only text box it builds, sized
// by its compact flag and the UI scale, styled by theme, and the members that
// follow the widget built last (the one a menu shows).
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/widgets/DriveInfoWidgetAction.h"

#include <QFrame>
#include <QGridLayout>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

namespace tst_widgets_drive_info_action {

// Checks DriveInfoWidgetAction and DriveInfoTextBoxSheet without a visible window. Each
// table-driven test has a _data slot that fills rows, and Qt Test runs the matching slot once per
// row. One pair covers the built widget tree and the other the sheet text; the last test puts the
// action in a real menu to see which widget its members track. The tests share gApp, so the scale
// and theme set there outlive a single row.
class TestWidgetsDriveInfoAction : public QObject {
    Q_OBJECT

private slots:
    // QFETCH looks columns up by name and type, so both must match in createWidget(). At scale 1
    // the box is 294 wide and 120 high, or 90 high when compact is not zero.
    void createWidget_data()
    {
        QTest::addColumn<int>("compact");
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("theme");
        QTest::addColumn<QSize>("size");
        QTest::newRow("full, scale 1, Light") << 0 << 1.0f << 1 << QSize(294, 120);
        QTest::newRow("compact, scale 1, Dark") << 1 << 1.0f << 2 << QSize(294, 90);
        QTest::newRow("any other flag is compact") << 7 << 1.0f << 3 << QSize(294, 90);
        // 294 * 1.25 is 367.5, and the expected width of 367 shows that the fraction is dropped,
        // not rounded.
        QTest::newRow("full, scale 1.25 truncated") << 0 << 1.25f << 3 << QSize(367, 150);
        QTest::newRow("compact, scale 1.5") << 1 << 1.5f << 1 << QSize(441, 135);
        QTest::newRow("unknown theme") << 0 << 1.0f << 0 << QSize(294, 120);
    }
    void createWidget()
    {
        QFETCH(int, compact);
        QFETCH(float, scale);
        QFETCH(int, theme);
        QFETCH(QSize, size);
        gApp.fScaleFactor = scale;
        gApp.nThemeCode = theme;
        QWidget parent;
        // Declared after its parent, so it is destroyed first and the parent never deletes a stack
        // object.
        DriveInfoWidgetAction action(uint32_t(compact), &parent);
        QWidget* built = action.createWidget(&parent);
        // Reset before the first check, because a failing QCOMPARE returns at once and would leave
        // the scale set for membersFollowTheMenusWidget(), which sets only the theme.
        gApp.fScaleFactor = 1.0f;
        QCOMPARE(built, static_cast<QWidget*>(action.pContainer.data()));
        QCOMPARE(built->parentWidget(), &parent);
        QVERIFY(built->testAttribute(Qt::WA_TranslucentBackground));
        QTextEdit* box = action.pTextBox;
        QVERIFY(box);
        QCOMPARE(box->parentWidget(), built);
        // Equal minimum and maximum sizes mean that the box is fixed and a layout cannot stretch
        // it.
        QCOMPARE(box->minimumSize(), size);
        QCOMPARE(box->maximumSize(), size);
        QVERIFY(box->isReadOnly());
        // This shows only that the sheet was applied; textBoxSheet() checks its content.
        QCOMPARE(box->styleSheet(), DriveInfoTextBoxSheet(theme));
        auto* grid = qobject_cast<QGridLayout*>(built->layout());
        QVERIFY(grid);
        QCOMPARE(grid->count(), 1);
        QCOMPARE(grid->itemAtPosition(0, 0)->widget(), static_cast<QWidget*>(box));
        QCOMPARE(grid->contentsMargins(), QMargins());
        QCOMPARE(grid->spacing(), 0);
    }

    // The text box sheet by theme: handle colours, the Vibrant track, the
    // box's own rule; nothing for an unknown theme.
    void textBoxSheet_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("handle");
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("clearTrack");
        QTest::addColumn<QString>("box");
        const QString flat = "QTextEdit{ border:0px solid #829DB0;border-radius: 4px;color:#000000}";
        QTest::newRow("Light") << 1 << "#8E8E8E" << "#AEAEAE" << false
                               << "QTextEdit{ border:1px solid #829DB0;border-radius: 1px;color:#000000}";
        QTest::newRow("Dark") << 2 << "#76777A" << "#8F9197" << false << flat;
        QTest::newRow("Vibrant") << 3 << "#BEBEBE" << "#E8E8E8" << true << flat;
        QTest::newRow("unknown 0") << 0 << "" << "" << false << "";
        QTest::newRow("unknown 4") << 4 << "" << "" << false << "";
    }
    void textBoxSheet()
    {
        QFETCH(int, theme);
        QFETCH(QString, handle);
        QFETCH(QString, active);
        QFETCH(bool, clearTrack);
        QFETCH(QString, box);
        const QString sheet = DriveInfoTextBoxSheet(theme);
        // An empty box column marks a theme without a sheet, so the handle colours are not looked
        // at.
        if (box.isEmpty()) {
            QVERIFY(sheet.isEmpty());
            return;
        }
        QVERIFY2(sheet.endsWith(box), qPrintable(sheet));
        for (const char* o : {"vertical", "horizontal"}) {
            const QString bar = QLatin1String(o);
            // A bar's thickness is the width of a vertical bar but the height of a horizontal one.
            const QString across = bar == QLatin1String("vertical") ? "width" : "height";
            // The fragment stops before the closing brace, since Vibrant adds a background there.
            QVERIFY(sheet.contains("QScrollBar:" + bar + "{border: 0px;" + across + ": 12px;margin: 0px;"));
            QVERIFY(sheet.contains("QScrollBar::handle:" + bar + "{background-color: " + handle
                                   + ";border-radius: 4px;margin: 2px;" + across + ": 8px;"));
            QVERIFY(sheet.contains("QScrollBar::handle:" + bar + ":hover,QScrollBar::handle:" + bar
                                   + ":pressed{background-color: " + active + ";" + across + ": 4px;}"));
            // No arrow buttons.
            QVERIFY(sheet.contains("QScrollBar::add-line:" + bar + ",QScrollBar::sub-line:" + bar));
        }
        // The fragment names no orientation, so one match satisfies Vibrant, while for the other
        // themes neither bar may have it.
        QCOMPARE(sheet.contains(QLatin1String("12px;margin: 0px;background: transparent;}")), clearTrack);
    }

    // A menu builds the action's widget once more; the members then point at
    // the menu's copy, and go null once the menu has gone.
    void membersFollowTheMenusWidget()
    {
        gApp.nThemeCode = 1;
        QWidget page;
        auto* action = new DriveInfoWidgetAction(0, &page);
        // The action now owns the first widget and keeps it alive, so the second cannot reuse its
        // address and the pointer comparison below is sound.
        action->setDefaultWidget(action->createWidget(&page));
        QWidget* first = action->pContainer;
        auto* menu = new QMenu(&page);
        // QMenu asks the action for a widget as soon as it is added, so the menu need not be
        // shown. The default widget would serve only if createWidget() returned null.
        menu->addAction(action);
        QVERIFY(action->pContainer && action->pContainer != first);
        QCOMPARE(action->pContainer->parentWidget(), static_cast<QWidget*>(menu));
        QCOMPARE(action->pTextBox->parentWidget(), static_cast<QWidget*>(action->pContainer.data()));
        // The action belongs to page and survives; the menu's copy dies with its parent. The
        // members must become null, not fall back to the first widget, which still exists.
        delete menu;
        QVERIFY(action->pContainer.isNull());
        QVERIFY(action->pTextBox.isNull());
    }
};

} // namespace tst_widgets_drive_info_action

// Widgets need the QApplication that this macro creates.
QTEST_MAIN(tst_widgets_drive_info_action::TestWidgetsDriveInfoAction)
#include "tst_widgets_drive_info_action.moc"
