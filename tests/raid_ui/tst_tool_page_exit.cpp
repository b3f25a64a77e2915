// The close prompts of the four tool pages (11, 13, 14, 16) through the
// pages the main window makes: the close question (or the partition list's
// save question while found partitions are unsaved), the lab-consultation
// offer by "LabConsultation" missing, true or false with its check box, and
// whether the exit operation ran. One table: page x switch x answer x check
// box x how the offer was left.
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/LabConsultDlgs.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/ShellPage.h"
#include "recovery/ui/main/ToolPageExit.h"
#include "recovery/ui/main/VirtualMachineWindow.h"
#include "tests/raid_ui/ModalAnswers.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include "tests/support/ProgramResources.h"

namespace tst_tool_page_exit {

namespace {
// The pages and Store() have to work on the same key, so initTestCase() puts this one into gApp.
// init() wipes the whole key before each row, so it must stay a key that nothing but this test
// uses.
const QString kProductKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\Tool Page Exit Test");

// Each call opens the key anew. prompts() writes through one object and reads the result through
// another, so it sees what was stored and not what its own object remembers.
std::unique_ptr<QSettings> Store()
{
    return platform::OpenRegistryKey(kProductKey);
}

// The partition list's drive list: one found partition.
void AddFoundPartition()
{
    // The three numbers agree with each other: sectors 2048 to 4095 inclusive are 4095 - 2048 + 1
    // = 2048 sectors.
    VolumeRecord* v = NewVolumeRecord();
    v->sectorCount = 2048;
    v->firstSector = 2048;
    v->lastSector = 4095;
    DriveNode* n = NewDriveNode(DriveNodeKind::LostVolume2, 0, v);
    // This overwrites the list instead of appending, so the list has to be empty beforehand;
    // cleanup() leaves it that way after each row. Head and last are the same node because there
    // is just one.
    gApp.pDriveListHead = gApp.pDriveListLast = n;
}
} // namespace

// Qt Test runs init() and cleanup() around every data row, not just once per test function, so
// rows can change gApp and the stored settings without affecting each other.
class TestToolPageExit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void prompts_data();
    void prompts();
    void scanRunningAsksNothing();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();
};

void TestToolPageExit::initTestCase()
{
    InitProgramResources();
    gApp.strProductKey = kProductKey;
    gApp.nProductCode = kProductDataRecovery;
    gApp.nThemeCode = 1;
}

void TestToolPageExit::init()
{
    // An empty key is what makes "missing" rows true: prompts() writes no LabConsultation for them
    // and relies on nothing being left from the row before.
    Store()->clear();
    // gApp outlives the rows, so the flags are put back here. This also covers a test that
    // returned early from a failed check before resetting them itself.
    gApp.bScanThreadRunning.store(0);
    gApp.bLostVolumeScanSaved = 1;
    gApp.bPartnerBuild = 0;
}

void TestToolPageExit::cleanup()
{
    // The operation set by a test holds references to that test's local variables, which are gone
    // by now. It has to be replaced before anything could call it again.
    ToolPageExit::SetExitOperation({});
    FreeDriveNodes(gApp.pDriveListHead);
    // All three pointers are cleared, since the selected drive may be one of the nodes just freed.
    gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
}

// The loop gives 9 rows for each of the four pages: 4 with the switch missing or false, 1 for "no"
// with it true, and 4 for check box x way of leaving. With the 5 unsaved and 2 empty rows that
// makes 43.
void TestToolPageExit::prompts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");     // 11: "unsaved" found partitions, "saved"; 13: "rows", "empty"
    QTest::addColumn<QString>("stored");   // "LabConsultation": "missing", "true", "false"
    QTest::addColumn<QString>("answer");   // the question: "yes", "no", "cancel"; 11 unsaved: "yes-fails"
    QTest::addColumn<bool>("ticked");      // the offer's check box
    QTest::addColumn<bool>("byClose");     // the offer left with Close, else closed by the window system
    QTest::addColumn<QString>("question"); // the question's text: "close", "save", "none"
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("exits");
    const struct {
        int page;
        const char* list;
    } pages[] = {{11, "saved"}, {13, "rows"}, {14, ""}, {16, ""}};
    for (const auto& p : pages) {
        // Missing and false both mean no offer, so the check box and Close columns have no effect
        // in these rows.
        for (const char* stored : {"missing", "false"}) {
            QTest::addRow("%d %s: yes exits", p.page, stored)
                << p.page << p.list << stored << "yes" << false << true << "close" << false << true;
            QTest::addRow("%d %s: no stays", p.page, stored)
                << p.page << p.list << stored << "no" << false << true << "close" << false << false;
        }
        // "No" ends the exit before the offer is reached, even though the switch is on.
        QTest::addRow("%d true: no stays, no offer", p.page) << p.page << p.list << "true"
                                                             << "no" << false << true << "close" << false << false;
        // Whether the program exits follows byClose alone: an offer closed by the window system
        // keeps it open, ticked or not.
        for (bool ticked : {false, true})
            for (bool byClose : {true, false})
                QTest::addRow("%d true: yes, %s, %s", p.page, ticked ? "ticked" : "not ticked",
                              byClose ? "Close" : "system close")
                    << p.page << p.list << "true"
                    << "yes" << ticked << byClose << "close" << true << byClose;
    }
    // The partition list with found partitions neither loaded nor saved.
    QTest::newRow("11 unsaved: yes saves and exits") << 11 << "unsaved"
                                                     << "missing"
                                                     << "yes" << false << true << "save" << false << true;
    // The switch is true here so that the absent offer means something: a save that fails stops
    // the exit before the offer.
    QTest::newRow("11 unsaved: a failed save stays") << 11 << "unsaved"
                                                     << "true"
                                                     << "yes-fails" << false << true << "save" << false << false;
    // "No" to the save question declines the save, not the exit, unlike "no" to the close
    // question.
    QTest::newRow("11 unsaved: no exits unsaved") << 11 << "unsaved"
                                                  << "missing"
                                                  << "no" << false << true << "save" << false << true;
    QTest::newRow("11 unsaved: no, then the offer") << 11 << "unsaved"
                                                    << "true"
                                                    << "no" << true << true << "save" << true << true;
    QTest::newRow("11 unsaved: cancel stays") << 11 << "unsaved"
                                              << "true"
                                              << "cancel" << false << true << "save" << false << false;
    // The image list without rows asks nothing.
    QTest::newRow("13 empty: exits at once") << 13 << "empty"
                                             << "missing"
                                             << "" << false << true << "none" << false << true;
    // The offer does not depend on a question having been asked first.
    QTest::newRow("13 empty: the offer") << 13 << "empty"
                                         << "true"
                                         << "" << false << true << "none" << true << true;
}

void TestToolPageExit::prompts()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(QString, stored);
    QFETCH(QString, answer);
    QFETCH(bool, ticked);
    QFETCH(bool, byClose);
    QFETCH(QString, question);
    QFETCH(bool, offered);
    QFETCH(bool, exits);
    {
        // The block ends the life of this settings object before the page is made, and the sync
        // confirms that the values were written.
        auto s = Store();
        if (stored != QLatin1String("missing"))
            s->setValue(QStringLiteral("LabConsultation"), stored == QLatin1String("true"));
        s->setValue(QStringLiteral("EN/LabConsultationNo"), QStringLiteral("0800 1234"));
        QVERIFY(platform::SyncSettings(*s));
    }
    // The page is deleted when the function returns, which is before cleanup() frees the drive
    // nodes it may refer to.
    std::unique_ptr<ShellPage> shell(CreateShellPage(uint32_t(page), nullptr));
    QVERIFY(shell);
    shell->show();
    QTemporaryDir dir;
    if (page == 11) {
        AddFoundPartition();
        // The list holds the same partition in both cases, so the flag alone decides between the
        // close question and the save question.
        gApp.bLostVolumeScanSaved = list == QLatin1String("saved") ? 1 : 0;
        auto* lost = shell->findChild<LostVolumeScanWdgt*>();
        QVERIFY(lost);
        // The failing path lies in folders that were never created, so the file cannot be opened
        // for writing. The lambda copies the path because the widget keeps it.
        const QString target = answer == QLatin1String("yes-fails") ? dir.filePath(QStringLiteral("no/such/dir/x.lps"))
                                                                    : dir.filePath(QStringLiteral("found.lps"));
        lost->SetSaveFileChooser([target](const QString&) { return target; });
    } else if (page == 13 && list == QLatin1String("rows")) {
        auto* vm = shell->findChild<VirtualMachineWindow*>();
        QVERIFY(vm && vm->ImageList());
        new QTreeWidgetItem(vm->ImageList(), QStringList{QStringLiteral("disk.vmdk")});
    }
    bool exited = false;
    QWidget* exitedPage = nullptr;
    // This takes the place of the real exit, so the test process goes on and can check whether,
    // and with which page, it was called.
    ToolPageExit::SetExitOperation([&](QWidget* p) {
        exited = true;
        exitedPage = p;
    });
    QString askedText;
    bool offerShown = false;
    // The handler has to exist before ConfirmExit() is called, because a modal dialog blocks that
    // call until something answers it.
    ModalAnswers answers([&](QWidget* modal) {
        if (auto* offer = qobject_cast<LabConsultDlg*>(modal)) {
            offerShown = true;
            // The box is set for both ways of leaving, so a tick followed by a system close can be
            // shown to change nothing.
            offer->checkBox->setChecked(ticked);
            if (byClose)
                offer->CloseButton->click();
            else
                offer->close(); // as the window system closes it
            return true;
        }
        auto* box = qobject_cast<ExtendedMessageDlg*>(modal);
        if (!box) { // the save's own message (saved, or why not)
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            return true;
        }
        askedText = box->textEdit->toPlainText();
        // The title replaces the text, so a wrong one fails the text checks below and appears in
        // their message.
        if (box->Title() != QLatin1String("Exit"))
            askedText = QStringLiteral("wrong title: ") + box->Title();
        // "yes" and "yes-fails" click the same button; they differ only in the path the file
        // chooser returns.
        if (answer.startsWith(QLatin1String("yes")))
            box->YesButton->click();
        else if (answer == QLatin1String("no"))
            box->NoButton->click();
        else
            box->CancelButton->click();
        return true;
    });

    // The window's close ignores the event whatever happens; the page's
    // answer tells it so.
    QVERIFY(!shell->ConfirmExit());

    if (question == QLatin1String("close"))
        QVERIFY2(askedText.contains(QStringLiteral("Do you want to close Veltran Data Recovery ?")),
                 qPrintable(askedText));
    else if (question == QLatin1String("save"))
        QVERIFY2(
            askedText.contains(QStringLiteral("Save Scan Information for Lost Partitions?"))
                && askedText.contains(QStringLiteral("Click Yes if you wish to resume recovery at a later stage.")),
            qPrintable(askedText));
    else
        QVERIFY(askedText.isEmpty());
    QCOMPARE(offerShown, offered);
    QCOMPARE(exited, exits);
    // isAncestorOf() is false for the widget itself, so the operation must receive a page inside
    // the shell and not the shell.
    if (exited)
        QVERIFY(exitedPage && shell->isAncestorOf(exitedPage));
    const QVariant after = Store()->value(QStringLiteral("LabConsultation"));
    // Only Close stores the choice. Ticked and Close turns true into false; ticked and a system
    // close leaves true. A missing value must stay missing, so asking may not write a default.
    if (offered && byClose)
        QCOMPARE(after.toBool(), !ticked); // ticked: the offer is switched off
    else if (stored == QLatin1String("missing"))
        QVERIFY(!after.isValid());
    else
        QCOMPARE(after.toBool(), stored == QLatin1String("true"));
    if (page == 11 && question == QLatin1String("save")) {
        // Saved only by Yes, and only a written file marks the list saved.
        const bool written = QFile::exists(dir.filePath(QStringLiteral("found.lps")));
        // For "yes-fails" found.lps is absent too, and the saved flag must still be 0.
        QCOMPARE(written, answer == QLatin1String("yes"));
        QCOMPARE(bool(gApp.bLostVolumeScanSaved), written);
    }
}

void TestToolPageExit::scanRunningAsksNothing()
{
    // While a scan, search or save thread works nothing is asked and the
    // program stays open, on every page.
    gApp.bScanThreadRunning.store(1);
    for (int page : {11, 13, 14, 16}) {
        std::unique_ptr<ShellPage> shell(CreateShellPage(uint32_t(page), nullptr));
        bool exited = false;
        // The captured flag belongs to this pass of the loop, so each pass sets a new operation
        // before asking.
        ToolPageExit::SetExitOperation([&](QWidget*) { exited = true; });
        bool asked = false;
        ModalAnswers answers([&](QWidget* modal) {
            asked = true;
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            return true;
        });
        // ConfirmExit() returns false after a successful exit as well, so the two flags below
        // carry the real result.
        QVERIFY(!shell->ConfirmExit());
        QVERIFY2(!asked && !exited, qPrintable(QString::number(page)));
    }
    gApp.bScanThreadRunning.store(0);
}

void TestToolPageExit::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* l : AgTest::kShippedLanguages)
        QTest::newRow(l) << QString::fromLatin1(l);
}

// The exit prompts of each tool page are asked in the chosen language.
void TestToolPageExit::textsInEveryLanguage()
{
    QFETCH(QString, language);
    const AgTest::LanguageCatalogue catalogue(language);
    QVERIFY2(catalogue.Loaded(), qPrintable(catalogue.Path()));
    const char* close = "Do you want to close Veltran Data Recovery ?";
    // Failures are collected instead of stopping at the first, so one run names every text and
    // context that is wrong for the language.
    QStringList failed = AgTest::TextsNotInLanguage(catalogue, {
        {nullptr, "RAIDRecovery", "Exit"},
        {nullptr, "VirtualMachineWindow", "Exit"},
        {nullptr, "VirtualMachineDriveWindow", "Exit"},
        {nullptr, "LostVolumeScanWdgt", "Save Scan Information for Lost Partitions?"},
        {nullptr, "LostVolumeScanWdgt", "Click Yes if you wish to resume recovery at a later stage."},
    });
    for (const char* context : {"RAIDRecovery", "VirtualMachineWindow", "VirtualMachineDriveWindow", "LostVolumeScanWdgt"}) {
        const QString asked = ToolPageExit::CloseQuestion(context);
        // Comparing with the catalogue alone could pass if both sides fell back to English, so the
        // English text itself counts as a failure.
        if (asked == QLatin1String(close) || asked != catalogue.Translate(context, close))
            failed << QLatin1String(context) + QStringLiteral(": close question asked as ") + asked;
    }
    QVERIFY2(failed.isEmpty(), qPrintable(language + QLatin1Char(' ') + failed.join(QLatin1Char('\n'))));
}

} // namespace tst_tool_page_exit

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// here, after the definition.
QTEST_MAIN(tst_tool_page_exit::TestToolPageExit)
#include "tst_tool_page_exit.moc"
