// What assistive technology is told of the program's push buttons and what
// their actions do: a dialog's answer buttons (which keep the answer in their
// check state) are push buttons that answer when pressed; a tile is a push
// button named by its labels, with its choice as the checked state, whose
// Press action chooses it as a click does; the tick on a tile is a check box
// named after the tile; a navigation option's Press action changes the page.
// The preview window and the pictures it shows are named after the file.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/dialogs/AccessibleControls.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/OptionButtons.h"
#include "recovery/ui/home/CustomRecoveryOptionWidget.h"
#include "recovery/ui/home/WhatToRecoverWdgt.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/PreviewLabel.h"
#include "recovery/ui/widgets/SourceTiles.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QAccessible>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include "tests/support/ProgramResources.h"

namespace tst_a11y_controls {

namespace {

QAccessibleInterface* Of(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

QStringList Actions(QWidget* w)
{
    return Of(w)->actionInterface()->actionNames();
}

// Runs an action as assistive technology does, then the event loop's turn
// that carries it out.
void Act(QWidget* w, const QString& action)
{
    QVERIFY2(Actions(w).contains(action), qPrintable(Actions(w).join(QLatin1Char(','))));
    Of(w)->actionInterface()->doAction(action);
    QCoreApplication::processEvents();
}

} // namespace

class TestAccessibleControls : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitProgramResources();
        InstallAccessibleControls();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 2;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductZudevOrorudod;
    }

    // The answer buttons of the message box: push buttons without check
    // states, named by their texts; pressing one ends the box with it
    // checked, which is how its caller reads the answer.
    void answerButtons_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("Proceed") << 0;
        QTest::newRow("Yes") << 1;
        QTest::newRow("No") << 2;
        QTest::newRow("Cancel") << 3;
    }
    void answerButtons()
    {
        QFETCH(int, which);
        ExtendedMessageDlg box(0, kMessageIconQuestion);
        QPushButton* buttons[] = {box.ProceedButton, box.YesButton, box.NoButton, box.CancelButton};
        box.ProceedButton->setText(QStringLiteral("&Recover"));
        box.show();
        for (QPushButton* b : buttons) {
            QCOMPARE(Of(b)->role(), QAccessible::Button);
            QVERIFY(!Of(b)->state().checkable);
            QVERIFY(!Of(b)->text(QAccessible::Name).isEmpty());
        }
        QCOMPARE(Of(box.ProceedButton)->text(QAccessible::Name), QStringLiteral("Recover"));
        Act(buttons[which], QAccessibleActionInterface::pressAction());
        QCOMPARE(box.result(), int(QDialog::Accepted));
        for (QPushButton* b : buttons)
            QCOMPARE(b->isChecked(), b == buttons[which]);
    }

    // A menu button's menu, while it shows, is the button's child, with its
    // items named; Return on the button opens it, Down and Return in it
    // trigger an item.
    void menuOfAMenuButton()
    {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("More Options"), &window);
        auto* menu = new QMenu(&window);
        QAction* save = menu->addAction(QStringLiteral("Save Scan"));
        QAction* about = menu->addAction(QStringLiteral("About"));
        button->setMenu(menu);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto menuChild = [button, menu]() -> QAccessibleInterface* {
            QAccessibleInterface* access = Of(button);
            for (int i = 0; i < access->childCount(); ++i)
                if (QAccessibleInterface* child = access->child(i); child && child->object() == menu) {
                    if (access->indexOfChild(child) != i)
                        return nullptr;
                    return child;
                }
            return nullptr;
        };
        QVERIFY(!menuChild());
        QSignalSpy triggered(about, &QAction::triggered);
        bool seen = false;
        QTimer::singleShot(0, menu, [&] {
            QTRY_VERIFY(menu->isVisible());
            QAccessibleInterface* shown = menuChild();
            QVERIFY(shown && shown->role() == QAccessible::PopupMenu);
            QStringList names;
            for (int i = 0; i < shown->childCount(); ++i)
                names << shown->child(i)->text(QAccessible::Name);
            QCOMPARE(names, QStringList({"Save Scan", "About"}));
            seen = true;
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space); // the menu runs until an item is chosen
        QVERIFY(seen);
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!menu->isVisible());
        QVERIFY(!menuChild());
        Q_UNUSED(save);
    }

    // The Save dialog's buttons are push buttons, its link too.
    void saveDialogButtons()
    {
        QSavingMainWindow dialog(9);
        for (QPushButton* b : {dialog.StartRecoveryButton, dialog.CloseButton, dialog.AdvancedSettingsButton}) {
            QCOMPARE(Of(b)->role(), QAccessible::Button);
            QVERIFY(!Of(b)->state().checkable);
        }
    }

    // A What To Recover tile and its tick, acted on as assistive technology
    // does: the page's choice follows as it follows a click.
    void tileAndTick()
    {
        WhatToRecoverWdgt page;
        page.show();
        CustomWhatToRecoverButton* tile = page.m_pAudioButton;
        const QString caption = tile->m_pTextLabel->text();
        QVERIFY(!caption.isEmpty());
        QCOMPARE(Of(tile)->role(), QAccessible::Button);
        QCOMPARE(Of(tile)->text(QAccessible::Name), caption);
        QVERIFY(Of(tile)->state().checkable);
        QVERIFY(Of(tile)->state().checked);
        QCOMPARE(gApp.bDataTypeChoice[4], uint8_t(1));

        Act(tile, QAccessibleActionInterface::pressAction());
        QCOMPARE(gApp.bDataTypeChoice[4], uint8_t(0));
        QVERIFY(!Of(tile)->state().checked);
        QVERIFY(!tile->m_pCheckButton->isChecked());

        MyButton* tick = tile->m_pCheckButton;
        QCOMPARE(Of(tick)->role(), QAccessible::CheckBox);
        QCOMPARE(Of(tick)->text(QAccessible::Name), QStringLiteral("Select ") + caption);
        Act(tick, QAccessibleActionInterface::toggleAction());
        QCOMPARE(gApp.bDataTypeChoice[4], uint8_t(1));
        QVERIFY(tile->isChecked());
        QVERIFY(Of(tick)->state().checked);
    }

    void previewNamedAfterTheFile()
    {
        QPreviewWindow window;
        QVERIFY(!Of(&window)->text(QAccessible::Name).isEmpty());
        window.SetTitle(QStringLiteral("IMG_0412.JPG"));
        QVERIFY(Of(&window)->text(QAccessible::Name).contains(QLatin1String("IMG_0412.JPG")));
        QPixmap picture(8, 8);
        picture.fill(Qt::darkBlue);
        window.pPreviewLabel->setPixmap(picture);
        QCOMPARE(Of(window.pPreviewLabel)->role(), QAccessible::Graphic);
        QCOMPARE(Of(window.pPreviewLabel)->text(QAccessible::Name), QStringLiteral("IMG_0412.JPG"));
        QCOMPARE(Of(window.pPdfImageLabel)->text(QAccessible::Name), QStringLiteral("IMG_0412.JPG"));
    }

    // A navigation option pressed by assistive technology opens its page,
    // as a click does.
    void navigationOptionChangesThePage()
    {
        gApp.nThemeCode = 3;
        MainWindow window;
        window.show();
        window.SetupFloatingPanels();
        window.FinishTransitions();
        QVERIFY(window.Navigate("SelectWhatToRecoverPage"));
        window.FinishTransitions();
        gApp.bPageSwitching = 0;
        QCOMPARE(window.CurrentPageId(), 1u);

        CustomOptionButton* option = window.NavigationPanel()->Option(NavTables::kRecoverFrom);
        QCOMPARE(Of(option)->role(), QAccessible::Button);
        Act(option, QAccessibleActionInterface::pressAction());
        window.FinishTransitions();
        QCOMPARE(window.CurrentPageId(), 2u);
        QVERIFY(option->isChecked());
        QVERIFY(Of(option)->state().checked);
        gApp.nThemeCode = 2;
    }
};

} // namespace tst_a11y_controls

QTEST_MAIN(tst_a11y_controls::TestAccessibleControls)
#include "tst_a11y_controls.moc"
