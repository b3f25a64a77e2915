// The hash pages inside the main window: Create Hash chosen from the
// navigation, the action bar's forward step refused with an empty list and
// taken with a file, the window's slide to the result page starting the run
// on that list, the bar's Save mode at the end, the close question of the
// result page, Back (with Yes) returning to Create Hash with the list kept
// and the results cleared, and the settings page loaded when it is chosen.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/forensic/ForensicCalculateHashWdgt.h"
#include "recovery/ui/forensic/ForensicHashResultWdgt.h"
#include "recovery/ui/forensic/ForensicHashSettingsWdgt.h"
#include "recovery/ui/forensic/HashSaveConfirmDlg.h"
#include "recovery/ui/home/CustomScanWidget.h"
#include "recovery/ui/home/NavigationHost.h"
#include "recovery/ui/main/MainWindow.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ShellTables.h"
#include "recovery/ui/theme/StyleSheets.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>
#include "tests/support/ProgramResources.h"

namespace tst_forensic_window {

class TestForensicWindow : public QObject {
    Q_OBJECT

private slots:
    void hashThroughTheWindow()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("evidence.bin"));
        QVERIFY(AgTest::WriteAll(file, QByteArray(70000, 'e')));
        InitProgramResources();
        PageTheme::InitStyleSheetTable(gApp);
        gApp.nThemeCode = 3;
        gApp.fScaleFactor = 1.0f;
        gApp.nProductCode = kProductDataRecovery;

        MainWindow::SetFitToScreenEnabled(false);
        MainWindow::SetAnimationDuration(0);
        MainWindow window;
        window.show();
        window.SetupFloatingPanels();
        window.FinishTransitions();
        // The settings page built at start holds the stored choice.
        QCOMPARE(gApp.lstHashAlgorithms, (QList<int>{2, 5}));
        QVERIFY(window.Navigate("SelectForensicCalculateHashPage"));
        window.FinishTransitions();
        auto* calc = window.Page(ShellTables::kForensicCalculateHash)->findChild<ForensicCalculateHashWdgt*>();
        auto* result = window.Page(ShellTables::kForensicHashResult)->findChild<ForensicHashResultWdgt*>();
        QVERIFY(calc && result);
        QVERIFY(calc->isVisible());
        QCOMPARE(window.ActionBar()->ActionId(), 22u);

        // Forward with nothing chosen stays, without a message.
        QVERIFY(!PageChecks::Run("ForensicCalculateHashWdgt::HasSelectedPaths"));
        window.ActionBar()->SetItemClicked(22);
        window.FinishTransitions();
        QVERIFY(calc->isVisible());

        calc->AddPath(file);
        QVERIFY(PageChecks::Run("ForensicCalculateHashWdgt::HasSelectedPaths"));
        QList<QString> notices;
        result->SetNotifierForTests([&notices](const QString&, const QString& h, const QString&) { notices << h; });
        QList<int> answers;
        result->SetAskerForTests([&answers](const QString&, const QString&, const QString&) {
            return answers.isEmpty() ? -1 : answers.takeFirst();
        });
        QSignalSpy running(result, &ForensicHashResultWdgt::HashingRunning);
        window.ActionBar()->SetItemClicked(22);
        window.FinishTransitions();
        while (running.isEmpty() || running.last().first().toBool())
            QVERIFY(running.wait(600000));
        QVERIFY(result->isVisible());
        QCOMPARE(result->ResultTree()->topLevelItemCount(), 1);
        QCOMPARE(result->ResultTree()->topLevelItem(0)->text(4).toLatin1(), AgTest::Sha256OfFile(file).toUpper());
        QCOMPARE(window.ActionBar()->ActionId(), 23u);
        QCOMPARE(notices.last(), QStringLiteral("Process Complete"));

        // The bar's Save opens the options dialog of the page.
        int dialogs = 0;
        result->SetSaveDialogForTests([&dialogs](HashSaveConfirmDlg&) {
            ++dialogs;
            return 0;
        });
        window.ActionBar()->SetItemClicked(23);
        QCOMPARE(dialogs, 1);

        // Close answered No: the window stays, the records too.
        answers = {0};
        window.close();
        QVERIFY(window.isVisible());
        QCOMPARE(result->RecordCount(), 1);

        // Back with Yes: Create Hash again with its list, the results gone.
        answers = {1};
        QVERIFY(QMetaObject::invokeMethod(result, "OnBackPage"));
        window.FinishTransitions();
        QVERIFY(calc->isVisible());
        QCOMPARE(calc->GetSelectedPaths(), QStringList{file});
        QCOMPARE(result->RecordCount(), 0);
        QCOMPARE(result->ResultTree()->topLevelItemCount(), 0);

        // The settings page is loaded each time it is chosen.
        QVERIFY(window.Navigate("SelectForensicHashSettingsPage"));
        window.FinishTransitions();
        ShellPage* settings = window.Page(ShellTables::kForensicHashSettings);
        QVERIFY(settings->findChild<ForensicHashSettingsWdgt*>());
        QVERIFY(settings->StepsRun().contains(QStringLiteral("LoadSettings")));
        // Coming in from the navigation empties the Create Hash list.
        QVERIFY(window.Navigate("SelectForensicCalculateHashPage"));
        window.FinishTransitions();
        QVERIFY(calc->GetSelectedPaths().isEmpty());
    }
};

} // namespace tst_forensic_window

QTEST_MAIN(tst_forensic_window::TestForensicWindow)
#include "tst_forensic_window.moc"
