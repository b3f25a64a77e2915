// Leaving the result page and the program: Back and Close with their
// questions, the exit, the in-lab offer setting, and the help link.
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "recovery/ui/results/ResultPageTables.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "tests/support/KeyWalk.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>
#include <QtTest>
#include <cstring>
#include "tests/support/ProgramResources.h"

namespace tst_results_shell {

using namespace ResultPageTables;

namespace {

void FileOneResult()
{
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("Card"));
    FoundFileRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.dwOwnId = 77;
    rec.dwParentId = root->dwOwnId;
    rec.nSize = 10;
    AppendFoundFile(rec, QStringLiteral("a.jpg"));
}

// Answers the next question with a button ("Yes", "No", "Cancel") or closes
// it (""), and remembers the title its title strip shows and the text of
// its default button, which must also hold the focus (empty when none).
void Answer(const QString& button, QString* title, QString* preferred = nullptr)
{
    AgTest::AnswerModals([button, title, preferred](QWidget* modal) {
        auto* frameless = qobject_cast<FramelessDialog*>(modal);
        if (title)
            *title = frameless && frameless->m_pTitleText ? frameless->m_pTitleText->text() : QString();
        auto* box = qobject_cast<ExtendedMessageDlg*>(modal);
        if (box && preferred)
            for (QPushButton* b : {box->YesButton, box->NoButton, box->CancelButton})
                if (b->isVisible() && b->isDefault() && box->focusWidget() == b)
                    *preferred = b->text();
        if (!box || button.isEmpty()) {
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        QPushButton* b = button == QLatin1String("Yes")  ? box->YesButton
                         : button == QLatin1String("No") ? box->NoButton
                                                         : box->CancelButton;
        QVERIFY(b->isVisible());
        b->click();
    });
}

} // namespace

class TestResultsShell : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitProgramResources(); }
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 1;
        gApp.bScanThreadRunning = 0;
        gApp.bOpticalDriveSelected = 0;
        gApp.strProductKey.clear();
        FreeFoundList();
    }
    void cleanup()
    {
        AgTest::ClearModalAnswers();
        gApp.bScanThreadRunning = 0;
        FreeFoundList();
    }

    void helpLink_data();
    void helpLink();
    void back_data();
    void back();
    void toolBarByKeys();
    void readingOrder();
    void listTabKeepsFocus_data();
    void listTabKeepsFocus();
    void sortKeysShown_data();
    void sortKeysShown();
    void backByKeys_data();
    void backByKeys();
    void close_data();
    void close();
};

void TestResultsShell::helpLink_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("path");
    QTest::newRow("English, results") << int(
        kEnglish) << false << "/help/veltran-zudev-ororudod-12-windows-standard-en-previewing-scan-results.html";
    QTest::newRow("German, scanning")
        << int(kGerman) << true
        << "/help/veltran-zudev-ororudod-12-windows-standard-de-recovering-data-from-existing-volume.html";
    QTest::newRow("Japanese") << int(kJapanese) << false
                              << "/help/veltran-zudev-ororudod-12-windows-standard-jp-previewing-scan-results.html";
    QTest::newRow("Dutch") << int(kDutch) << false
                           << "/help/veltran-zudev-ororudod-12-windows-standard-nl-previewing-scan-results.html";
    QTest::newRow("Brazilian")
        << int(kBrazilian) << true
        << "/help/veltran-zudev-ororudod-12-windows-standard-pt-recovering-data-from-existing-volume.html";
}

void TestResultsShell::helpLink()
{
    QFETCH(int, language);
    QFETCH(bool, running);
    QFETCH(QString, path);
    const QUrl link(HelpLink(Language(language), running));
    QCOMPARE(link.scheme(), QStringLiteral("https"));
    QCOMPARE(link.path(), path);

    // The Help button opens it for the interface language and the scan state.
    gApp.bLangDE = language == kGerman;
    gApp.bLangJA = language == kJapanese;
    gApp.bLangDU = language == kDutch;
    gApp.bLangBR = language == kBrazilian;
    gApp.bScanThreadRunning = running;
    ScanResultPageWdgt page;
    QUrl opened;
    page.SetUrlOpener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    page.m_pHelpBtn->click();
    QCOMPARE(opened, link);
    gApp.bLangDE = gApp.bLangJA = gApp.bLangDU = gApp.bLangBR = 0;
}

void TestResultsShell::back_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("optical");
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("answer");    // to the question, "" closes it
    QTest::addColumn<QString>("title");     // of the dialog shown, "" none
    QTest::addColumn<bool>("leaves");       // OnGoBack emitted
    QTest::addColumn<int>("saveMode");      // SaveScanInfo argument, -1 none
    QTest::addColumn<QString>("preferred"); // the question's default button
    QTest::newRow("scan running") << true << false << true << ""
                                  << "Back" << false << -1 << "";
    QTest::newRow("no results") << false << false << false << ""
                                << "" << true << -1 << "";
    QTest::newRow("unsaved, Yes") << false << false << true << "Yes"
                                  << "Save Scan" << false << 1 << "Yes";
    QTest::newRow("unsaved, No") << false << false << true << "No"
                                 << "Save Scan" << true << -1 << "Yes";
    QTest::newRow("unsaved, Cancel") << false << false << true << "Cancel"
                                     << "Save Scan" << false << -1 << "Yes";
    QTest::newRow("unsaved, closed") << false << false << true << ""
                                     << "Save Scan" << false << -1 << "Yes";
    // Leaving loses the disc's results: No is the default.
    QTest::newRow("optical, Yes") << false << true << true << "Yes"
                                  << "Back" << true << -1 << "No";
    QTest::newRow("optical, No") << false << true << true << "No"
                                 << "Back" << false << -1 << "No";
}

void TestResultsShell::back()
{
    QFETCH(bool, running);
    QFETCH(bool, optical);
    QFETCH(bool, results);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(bool, leaves);
    QFETCH(int, saveMode);
    QFETCH(QString, preferred);
    if (results)
        FileOneResult();
    gApp.bOpticalDriveSelected = optical;
    ScanResultPageWdgt page;
    // The save that a Yes starts asks for a file: cancelled here.
    page.SetSaveFileChooser([](const QString&) { return QString(); });
    page.show();
    gApp.bScanThreadRunning = running;
    QSignalSpy back(&page, &ScanResultPageWdgt::OnGoBack);
    QSignalSpy save(&page, &ScanResultPageWdgt::SaveScanInfo);
    QString shown;
    QString shownDefault;
    if (!title.isEmpty())
        Answer(answer, &shown, &shownDefault);
    page.m_pBackBtn->click();
    QCOMPARE(shown, title);
    QCOMPARE(shownDefault, preferred);
    QCOMPARE(back.count(), leaves ? 1 : 0);
    QCOMPARE(page.isVisible(), !leaves);
    QCOMPARE(save.count(), saveMode < 0 ? 0 : 1);
    if (saveMode >= 0)
        QCOMPARE(save.at(0).at(0).toUInt(), uint(saveMode));
    // Leaving drops the results; staying keeps them.
    QCOMPARE(FoundRecordCount() > 0, results && !leaves);
}

// The result page by the keyboard: Tab reaches the tool bar's buttons and
// the list tabs.
void TestResultsShell::toolBarByKeys()
{
    FileOneResult();
    ScanResultPageWdgt page;
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.m_pMoreOptionsBtn->setFocus(Qt::TabFocusReason);
    QCOMPARE(AgTest::StopNames(AgTest::TabRing()),
             QStringList({"Go back", "Change the item view type", "Help", "Contents", "More Options"}));
}

// A page whose scan has ended, as the keyboard finds it: results in the
// folder tree and the file list, the list tabs and the status row's link.
void ShowFinished(ScanResultPageWdgt& page)
{
    page.resize(1100, 620);
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.OnInitScanningPage();
    FileOneResult();
    page.OnRecordsAdded(0, FoundRecordCount());
    // The scan's summary closed, and any question later (the empty Deleted
    // List's deep-scan offer) answered No.
    AgTest::AnswerModals([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    page.ShowRootChild(true);
    page.OnHideMacFileSysWidget(QString());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &page && w->isVisible())
            w->close(); // the summary of the scan
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
}

// Tab walks the finished page in reading order: the tool bar from left to
// right, the list tabs over the lists, the list shown, the file list, then
// the status row's link at the bottom.
void TestResultsShell::readingOrder()
{
    ScanResultPageWdgt page;
    ShowFinished(page);
    page.m_pMoreOptionsBtn->setFocus(Qt::TabFocusReason);
    const QList<QWidget*> ring = AgTest::TabRing();
    QCOMPARE(AgTest::StopNames(ring),
             QStringList({"Go back", "Change the item view type", "Close Find", "Search", "Find", "Help",
                          "Classic List", "File List", "Deleted List", "Classic List", "Contents", "Click here",
                          "More Options"}));
    QCOMPARE(ring.at(6), page.m_listButtons[0]);
    QCOMPARE(ring.at(9), page.pFolderTree);
    QCOMPARE(ring.at(11), page.m_pDeepScanLink);
    QCOMPARE(AgTest::BacktabRetraces(ring), QString());
}

// Space on a list tab shows its list and leaves the focus on the tab: the
// next Tab goes on from it into the list shown.
void TestResultsShell::listTabKeepsFocus_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("list");
    QTest::newRow("File List") << 1 << "File List";
    QTest::newRow("Deleted List") << 2 << "Deleted List";
    QTest::newRow("Classic List after File List") << 0 << "Classic List";
}

void TestResultsShell::listTabKeepsFocus()
{
    QFETCH(int, tab);
    QFETCH(QString, list);
    ScanResultPageWdgt page;
    ShowFinished(page);
    if (tab == 0) {
        page.m_listButtons[1]->setFocus(Qt::TabFocusReason);
        AgTest::PressKey(Qt::Key_Space);
        QTRY_COMPARE(gApp.nResultViewMode, 2u);
    }
    QPushButton* button = page.m_listButtons[size_t(tab)];
    button->setFocus(Qt::TabFocusReason);
    AgTest::PressKey(Qt::Key_Space);
    QTRY_COMPARE(gApp.nResultViewMode, uint32_t(tab + 1));
    QTRY_VERIFY(!gApp.bResultPageBusy && !gApp.bCheckingItems);
    QCOMPARE(QApplication::focusWidget(), button);
    QVERIFY(button->isChecked());
    AgTest::PressKey(Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    QVERIFY(next);
    // Past the tabs that follow it, into the list it shows.
    while (next && qobject_cast<MyOverrideButton*>(next)) {
        AgTest::PressKey(Qt::Key_Tab);
        next = QApplication::focusWidget();
    }
    QCOMPARE(AgTest::StopName(next), list);
    QVERIFY(next->isVisible());
}

// The keys that sort the file list are read with it by a screen reader and
// shown over its column headers, in the interface language.
void TestResultsShell::sortKeysShown_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QString() << "Ctrl+1 to Ctrl+9 sort the list by its first to ninth column.";
    QTest::newRow("German") << "DE"
                            << "Strg+1 bis Strg+9 sortieren die Liste nach ihrer ersten bis neunten Spalte.";
}

void TestResultsShell::sortKeysShown()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, text);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(catalogue)));
        QCoreApplication::installTranslator(&translator);
    }
    ScanResultPageWdgt page;
    QCoreApplication::removeTranslator(&translator);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.pRightTree);
    QVERIFY(list);
    QCOMPARE(list->text(QAccessible::Description), text);
    QCOMPARE(page.pRightTree->header()->toolTip(), text);
}

// Escape and Alt+Left go back from the lists as Go back does.
void TestResultsShell::backByKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("onHelp");
    QTest::newRow("Escape in the file list") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+Left in the file list") << int(Qt::Key_Left) << int(Qt::AltModifier) << false;
    QTest::newRow("Escape on Help") << int(Qt::Key_Escape) << int(Qt::NoModifier) << true;
}

void TestResultsShell::backByKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, onHelp);
    ScanResultPageWdgt page;
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QSignalSpy back(&page, &ScanResultPageWdgt::OnGoBack);
    QWidget* list = onHelp ? static_cast<QWidget*>(page.m_pHelpBtn) : static_cast<QWidget*>(page.pRightTree);
    list->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), list);
    AgTest::PressKey(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(back.count(), 1);
    QVERIFY(!page.isVisible());
}

void TestResultsShell::close_data()
{
    QTest::addColumn<int>("exitState");
    QTest::addColumn<bool>("results");
    QTest::addColumn<QString>("offerSetting"); // "" missing
    QTest::addColumn<bool>("offerEnds");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("exits");
    QTest::addColumn<QString>("preferred");
    QTest::newRow("exit pending after a save") << 2 << true << "" << false << ""
                                               << "" << true << "";
    QTest::newRow("no results, Yes") << 0 << false << "" << false << "Yes"
                                     << "Exit" << true << "Yes";
    QTest::newRow("no results, No") << 0 << false << "" << false << "No"
                                    << "Exit" << false << "Yes";
    QTest::newRow("unsaved, Yes saves first") << 0 << true << "" << false << "Yes"
                                              << "Save Scan" << false << "Yes";
    QTest::newRow("unsaved, No") << 0 << true << "" << false << "No"
                                 << "Save Scan" << true << "Yes";
    QTest::newRow("offer kept open") << 0 << false << "true" << false << "Yes"
                                     << "Exit" << false << "Yes";
    QTest::newRow("offer closed") << 0 << false << "true" << true << "Yes"
                                  << "Exit" << true << "Yes";
    QTest::newRow("offer switched off") << 0 << false << "false" << false << "Yes"
                                        << "Exit" << true << "Yes";
}

void TestResultsShell::close()
{
    QFETCH(int, exitState);
    QFETCH(bool, results);
    QFETCH(QString, offerSetting);
    QFETCH(bool, offerEnds);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(bool, exits);
    QFETCH(QString, preferred);
    // The switch lives in the product store, as the main window reads it.
    gApp.strProductKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Results Shell Test Product");
    {
        auto product = platform::OpenRegistryKey(gApp.strProductKey);
        product->clear();
        if (!offerSetting.isEmpty())
            product->setValue(QStringLiteral("LabConsultationForData"), offerSetting == QLatin1String("true"));
        product->sync();
    }
    if (results)
        FileOneResult();
    ScanResultPageWdgt page;
    // The save that a Yes starts asks for a file: cancelled here.
    page.SetSaveFileChooser([](const QString&) { return QString(); });
    page.show();
    page.SetExitSaveState(uint32_t(exitState));
    page.SetProgramExit([] {});
    bool offered = false;
    page.SetLabOffer([&offered, offerEnds] {
        offered = true;
        return offerEnds;
    });
    QSignalSpy exiting(&page, &ScanResultPageWdgt::ApplicationExiting);
    QSignalSpy save(&page, &ScanResultPageWdgt::SaveScanInfo);
    QString shown;
    QString shownDefault;
    if (!title.isEmpty())
        Answer(answer, &shown, &shownDefault);
    page.OnClose();
    QCOMPARE(shown, title);
    QCOMPARE(shownDefault, preferred);
    QCOMPARE(exiting.count(), exits ? 1 : 0);
    QCOMPARE(offered, offerSetting == QLatin1String("true"));
    if (title == QLatin1String("Save Scan") && answer == QLatin1String("Yes")) {
        QCOMPARE(page.ExitSaveState(), 1u);
        QCOMPARE(save.count(), 1);
        QCOMPARE(save.at(0).at(0).toUInt(), 0u);
    }
}

} // namespace tst_results_shell

QTEST_MAIN(tst_results_shell::TestResultsShell)
#include "tst_results_shell.moc"
