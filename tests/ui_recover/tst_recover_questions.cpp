// The dialogs of a running save: the progress dialog's stop question, the
// file-exists question (proposal, the six answer bytes, the name written to
// the thread), the abort question and the reading-error question; their
// layout tables, keys, themes and German texts.
#include "recovery/app/GlobalApp.h"
#include "recovery/saving/QSavingFilesThread.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/dialogs/TitleLabels.h"
#include "recovery/ui/recover/QAbortSaving.h"
#include "recovery/ui/recover/QFileExistDlg.h"
#include "recovery/ui/recover/QInfoDlg.h"
#include "recovery/ui/recover/QSavingMainWindow.h"
#include "recovery/ui/recover/QSavingProgress.h"
#include "recovery/ui/recover/RecoverGeometry.h"
#include "recovery/ui/recover/SaveNameRule.h"
#include "recovery/ui/recover/SavingSettingsWindow.h"
#include "tests/support/DialogLayoutChecks.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <memory>
#include <string>
#include "tests/support/ProgramResources.h"

namespace tst_recover_questions {

using namespace DialogGeometry;
using AgTest::Scaled;

namespace {

// Builds a dialog from its class name, the same string that a layout table carries in its dialog
// field, so one loop over the tables can open each of them. An unknown name gives null; a new
// table in kAllTables needs a branch here as well, or the table tests have no dialog to look at.
std::unique_ptr<FramelessDialog> MakeDialog(const QString& name)
{
    // Static because the dialogs receive pointers to these and may write through them after this
    // function has returned. Each call shares the same four variables, so a test that cares about
    // an answer builds its dialog itself with locals of its own.
    static QString nameOut;
    static int answer = -1, reply = 0, forAll = 0;
    if (name == QLatin1String("QSavingProgress"))
        return std::make_unique<QSavingProgress>(9, false);
    if (name == QLatin1String("QFileExistDlg"))
        return std::make_unique<QFileExistDlg>(9, &nameOut, QStringLiteral("photo.jpg"), QString());
    if (name == QLatin1String("QAbortSaving"))
        return std::make_unique<QAbortSaving>(9, QStringLiteral("photo.jpg"), &answer);
    if (name == QLatin1String("QInfoDlg"))
        return std::make_unique<QInfoDlg>(9, &reply, &forAll, QStringLiteral("message"));
    if (name == QLatin1String("QSavingMainWindow"))
        return std::make_unique<QSavingMainWindow>(9);
    if (name == QLatin1String("SavingSettingsWindow"))
        return std::make_unique<SavingSettingsWindow>(9);
    return nullptr;
}

// A snapshot of the six answer bytes of the file-exists question. CurrentExistBytes() fills it by
// position, so the member order here and the order of its initializer have to change together.
struct ExistBytes {
    uint8_t skip, skipAll, rename, renameAll, overwrite, overwriteAll;
};

ExistBytes CurrentExistBytes()
{
    return {gApp.bFileExistSkip,      gApp.bFileExistSkipAll,   gApp.bFileExistRename,
            gApp.bFileExistRenameAll, gApp.bFileExistOverwrite, gApp.bFileExistOverwriteAll};
}

// Puts the same value into all six bytes. Starting from 1 as well as from 0 lets a test tell
// "cleared by the dialog" from "was never set".
void SetAllExistBytes(uint8_t value)
{
    gApp.bFileExistSkip = gApp.bFileExistSkipAll = gApp.bFileExistRename = value;
    gApp.bFileExistRenameAll = gApp.bFileExistOverwrite = gApp.bFileExistOverwriteAll = value;
}

// Creates an empty file, or truncates one that is already there; the destructor of QFile closes
// it. False means that the entry could not be made, for example when the name is longer than the
// file system accepts.
bool Touch(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Whether the engine's name rule is in place (it turns "_" into "-").
} // namespace


// Qt Test runs the private slots in their declared order on one object. A slot ending in _data
// fills the table for the slot of the same name, which then runs once per row with init() before
// and cleanup() after it. State that a row leaves in gApp or in the folder would reach the next
// one if init() did not reset it.
class TestRecoverQuestions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void geometryMatchesTable_data();
    void geometryMatchesTable();
    void sizesOfTheLayouts_data();
    void sizesOfTheLayouts();
    void keysOfTheSaveDialogs();

    void stopAsksOnlyWhileSaving_data();
    void stopAsksOnlyWhileSaving();
    void stopQuestionSurvivesTheEndOfTheSave();
    void progressSheetsPerTheme();

    void fileExistProposal_data();
    void fileExistProposal();
    void fileExistNameRule_data();
    void fileExistNameRule();
    void fileExistAnswers_data();
    void fileExistAnswers();
    void renameTakesTheTypedName();
    void renameRefusesNamesThatAreNotFree_data();
    void renameRefusesNamesThatAreNotFree();
    void renameTestsTheFolderAgainAtTheClick();
    void longNamesFitOneFolderEntry_data();
    void longNamesFitOneFolderEntry();

    void abortAnswers_data();
    void abortAnswers();
    void readErrorAnswers_data();
    void readErrorAnswers();
    void readErrorIndicatorFollowsTheScale_data();
    void readErrorIndicatorFollowsTheScale();

    void germanTexts();

private:
    // One folder for the whole run, deleted with the object at the end. init() empties it, so a
    // test may count on finding only the entries it made itself.
    QTemporaryDir m_folder;
};

// Sets the global state the dialogs depend on back to fixed values: scale 1.0, theme 2, English,
// no save running, no stop requested and the answer bytes at 0. Tests rely on these without
// setting them again; a row that expects a byte to be 0 after a refused click, for instance,
// starts from the 0 written here.
void TestRecoverQuestions::init()
{
    InitProgramResources();
    gApp.fScaleFactor = 1.0f;
    gApp.nThemeCode = 2;
    gApp.bSavingRunning = 0;
    gApp.bStopSaving = 0;
    SetLanguage(English);
    SetAllExistBytes(0);
    QVERIFY(m_folder.isValid());
    QDir folder(m_folder.path());
    // QDir::System is needed for links whose target does not exist, which the listing leaves out
    // otherwise; the test of refused names makes such a link. Folders have to go recursively,
    // since QDir::remove() takes files and links only.
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        QVERIFY(QFileInfo(folder.filePath(entry)).isDir() ? QDir(folder.filePath(entry)).removeRecursively()
                                                           : folder.remove(entry));
}

// Runs after a failed row too. The answer handlers capture locals of the test function by
// reference, so one left installed would refer to variables that no longer exist. The language is
// put back because a failed check in germanTexts() returns before its own switch to English.
void TestRecoverQuestions::cleanup()
{
    AgTest::ClearModalAnswers();
    SetLanguage(English);
}

// Every dialog, every language row of its table, three scale factors.
void TestRecoverQuestions::geometryMatchesTable_data()
{
    AgTest::AddLayoutRows(RecoverGeometry::kAllTables);
}

// Checks one language row of one table at one scale. The row has to be selected before the dialog
// is made, as the dialog is then compared as it stands, with no later change of language or scale.
void TestRecoverQuestions::geometryMatchesTable()
{
    QFETCH(const DialogLayout*, table);
    QFETCH(int, row);
    QFETCH(float, scale);
    const LanguageLayout& layout = table->rows[row];
    AgTest::SelectLayoutRow(*table, layout, scale);
    // A failed check inside a helper returns from the helper only. Without this test the function
    // would go on with a language or scale that was not set up. After CheckLayoutRow() nothing
    // follows, so no such test is needed there.
    if (QTest::currentTestFailed())
        return;

    std::unique_ptr<FramelessDialog> dialog = MakeDialog(QLatin1String(table->dialog));
    QVERIFY(dialog);
    // Compares addresses: the dialog must use this very table, not another one with equal numbers.
    QCOMPARE(dialog->GeometryTable(), table);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    AgTest::CheckLayoutRow(*dialog, layout, scale);
}

// Sizes and places written out from the dialogs' descriptions, independent
// of the tables' own numbers.
void TestRecoverQuestions::sizesOfTheLayouts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QRect>("rect");
    // The rows with a factor also fix how halves are treated: a width of 503 and a height of 203
    // give 754.5 and 304.5 at 1.5, and 754 by 304 is expected, so the fraction is dropped. In the
    // same way 426 at 1.25 is 532.5 and the settings window is 532 wide.
    QTest::newRow("destination at 1.5") << "QSavingMainWindow" << int(English) << 1.5f << QSize(754, 304)
                                        << "BrowseButton" << QRect(582, 126, 154, 30);
    QTest::newRow("destination, German link") << "QSavingMainWindow" << int(German) << 1.0f << QSize(503, 203)
                                              << "AdvancedSettingsButton" << QRect(95, 148, 114, 20);
    QTest::newRow("settings at 1.25") << "SavingSettingsWindow" << int(English) << 1.25f << QSize(532, 531)
                                      << "OkButton" << QRect(295, 485, 105, 25);
    QTest::newRow("settings, French deleted-only")
        << "SavingSettingsWindow" << int(French) << 1.0f << QSize(426, 425) << "DeletedOnlyRadioButton"
        << QRect(5, 94, 415, 17);
    QTest::newRow("settings, Hindi description")
        << "SavingSettingsWindow" << int(Hindi) << 1.0f << QSize(426, 425) << "FilterBasisLabel"
        << QRect(16, 1, 355, 74);
    QTest::newRow("settings, Korean list") << "SavingSettingsWindow" << int(Korean) << 1.0f << QSize(426, 425)
                                           << "listWidget" << QRect(16, 126, 263, 95);
    QTest::newRow("file exists, Hindi rename") << "QFileExistDlg" << int(Hindi) << 1.0f << QSize(503, 203)
                                               << "RenameBtn" << QRect(68, 118, 133, 20);
    QTest::newRow("file exists, Hindi overwrite all")
        << "QFileExistDlg" << int(Hindi) << 1.0f << QSize(503, 203) << "OverAllBtn" << QRect(209, 154, 133, 20);
    QTest::newRow("file exists, Hindi skip") << "QFileExistDlg" << int(Hindi) << 1.0f << QSize(503, 203)
                                             << "SkipBtn" << QRect(352, 118, 123, 20);
    QTest::newRow("progress, Hindi second line") << "QSavingProgress" << int(Hindi) << 1.0f << QSize(503, 229)
                                                 << "prgMsg2" << QRect(54, 82, 417, 45);
    QTest::newRow("progress, Dutch second line") << "QSavingProgress" << int(Dutch) << 1.0f << QSize(503, 229)
                                                 << "prgMsg2" << QRect(54, 87, 417, 37);
    QTest::newRow("abort, Japanese message") << "QAbortSaving" << int(Japanese) << 1.0f << QSize(503, 203)
                                             << "labelAbortMsg" << QRect(40, 54, 285, 71);
    QTest::newRow("abort, Chinese buttons") << "QAbortSaving" << int(Chinese) << 1.0f << QSize(503, 203)
                                            << "AbortNowBtn" << QRect(356, 116, 122, 20);
    QTest::newRow("reading error at 1.5") << "QInfoDlg" << int(Spanish) << 1.5f << QSize(712, 309) << "IgnoreBtn"
                                          << QRect(510, 240, 154, 30);
}

// Language and scale are set before MakeDialog(), and the dialog is measured without being shown.
// Size and places must therefore be final when the constructor returns.
void TestRecoverQuestions::sizesOfTheLayouts()
{
    QFETCH(QString, dialog);
    QFETCH(int, language);
    QFETCH(float, scale);
    QFETCH(QSize, size);
    QFETCH(QString, widget);
    QFETCH(QRect, rect);
    SetLanguage(uint16_t(language));
    gApp.fScaleFactor = scale;
    std::unique_ptr<FramelessDialog> box = MakeDialog(dialog);
    QVERIFY(box);
    QCOMPARE(box->size(), size);
    // Found by object name, so the names in the rows are the objectName() of the controls;
    // renaming one there makes this lookup return null.
    auto* w = box->findChild<QWidget*>(widget);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
}

// The keys of the save's dialogs. The progress of a running save closes on
// no key (its Stop asks first). The others answer Escape: the destination
// dialog and its saving options as their Cancel, the file-exists question
// as Skip, the question whether to stop as Continue Saving and a reading
// error as Continue. Return gives the focused or default button where one
// answers at once (the options' OK, Rename, Continue); the destination
// dialog's Save, by Return without a folder, says in a message what is
// missing, and the dialog stays.
void TestRecoverQuestions::keysOfTheSaveDialogs()
{
    // Each pair of dialog and key gets a dialog of its own, since a key that closes it would leave
    // nothing for the next key to act on.
    for (const DialogLayout* table : RecoverGeometry::kAllTables) {
        const QLatin1String name(table->dialog);
        const bool escapeCloses = name != QLatin1String("QSavingProgress");
        const bool returnCloses = name == QLatin1String("SavingSettingsWindow")
                                  || name == QLatin1String("QFileExistDlg") || name == QLatin1String("QAbortSaving")
                                  || name == QLatin1String("QInfoDlg");
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape}) {
            std::unique_ptr<FramelessDialog> dialog = MakeDialog(name);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            QVERIFY2(dialog->windowFlags() & Qt::FramelessWindowHint, table->dialog);
            // The only pairs that bring up a message: Return or Enter in the destination dialog,
            // which has no folder yet. The progress dialog shows none on Escape here, because
            // init() left bSavingRunning at 0.
            const bool tells = name == QLatin1String("QSavingMainWindow")
                               && (key == Qt::Key_Return || key == Qt::Key_Enter);
            int told = 0;
            // The handler must be in place before the key is sent: a modal message keeps control
            // inside keyClick() until something closes it. It counts the messages and closes each
            // one.
            if (tells)
                AgTest::AnswerModals([&told](QWidget* modal) {
                    ++told;
                    modal->close();
                });
            QTest::keyClick(dialog.get(), Qt::Key(key));
            AgTest::ClearModalAnswers();
            // Compared for each pair, so a missing message fails as well as a second one. In the
            // pairs without a handler told stays 0.
            QCOMPARE(told, tells ? 1 : 0);
            // Space is expected to close none of the dialogs. Examples: QAbortSaving with Return
            // gives true, QSavingProgress with Escape gives false, and QSavingMainWindow with
            // Enter gives false although its message was shown.
            const bool closes = key == Qt::Key_Escape ? escapeCloses
                                : key == Qt::Key_Space ? false
                                                       : returnCloses;
            QVERIFY2(dialog->isVisible() != closes, qPrintable(QStringLiteral("%1, key %2").arg(name).arg(key)));
        }
    }
}

// Stop asks only while a save runs, and so does Escape (from Stop or from a
// message line); Yes requests the stop, any other answer (the question's own
// Escape among them) leaves the request byte as it was.
void TestRecoverQuestions::stopAsksOnlyWhileSaving_data()
{
    QTest::addColumn<bool>("hash");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("answer"); // a button's name, "Escape" (the key), or empty (closed)
    QTest::addColumn<int>("stopBefore");
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<QString>("escapeFrom"); // Escape from this control; empty: a click on Stop
    // stopBefore and stopAfter are the values of gApp.bStopSaving around the question. The pair 1
    // and 1 with NoButton shows that No does not take back an earlier Yes; the pair 1 and 1 with
    // YesButton shows that a second Yes changes nothing.
    QTest::newRow("not running: no question") << false << false << QString() << 0 << 0 << QString();
    QTest::newRow("Yes") << false << true << "YesButton" << 0 << 1 << QString();
    QTest::newRow("No") << false << true << "NoButton" << 0 << 0 << QString();
    QTest::newRow("closed without a button") << false << true << QString() << 0 << 0 << QString();
    QTest::newRow("Yes again before the thread reacts") << false << true << "YesButton" << 1 << 1 << QString();
    QTest::newRow("No after an earlier Yes") << false << true << "NoButton" << 1 << 1 << QString();
    QTest::newRow("hash pass, Yes") << true << true << "YesButton" << 0 << 1 << QString();
    QTest::newRow("Escape on Stop, Yes") << false << true << "YesButton" << 0 << 1 << "stopBtn";
    QTest::newRow("Escape in the file line, Escape again") << false << true << "Escape" << 0 << 0 << "prgMsg3";
    QTest::newRow("hash pass, Escape in the task line, No") << true << true << "NoButton" << 0 << 0 << "prgMsg1";
    QTest::newRow("Escape, not running: no question") << false << false << QString() << 0 << 0 << "stopBtn";
}

// Runs one row: sets the two global bytes, opens the progress dialog, triggers the stop by a click
// or by Escape and lets the handler answer the question. What the question showed is copied into
// locals, as it can be examined only while the handler runs.
void TestRecoverQuestions::stopAsksOnlyWhileSaving()
{
    QFETCH(bool, hash);
    QFETCH(bool, running);
    QFETCH(QString, answer);
    QFETCH(int, stopBefore);
    QFETCH(int, stopAfter);
    QFETCH(QString, escapeFrom);
    gApp.bSavingRunning = running ? 1 : 0;
    gApp.bStopSaving = uint8_t(stopBefore);
    QSavingProgress progress(9, hash);
    progress.show();
    QCOMPARE(progress.Title(), hash ? QStringLiteral("Generate the hash") : QStringLiteral("Saving Data"));

    int asked = 0;
    QString title, text;
    bool yesNoOnly = false;
    // Installed for the rows without a running save too; there it must not be called, which the
    // count in asked proves.
    AgTest::AnswerModals([&](QWidget* modal) {
        auto* box = qobject_cast<ExtendedMessageDlg*>(modal);
        // In a lambda QVERIFY returns from the lambda only. The test goes on, but is already
        // marked as failed.
        QVERIFY(box);
        ++asked;
        title = box->Title();
        text = box->textEdit->toPlainText();
        // isVisibleTo() tells whether a button would show once the box itself does, so the result
        // does not depend on how far the box has come on the screen. Yes and No have to be there,
        // Cancel and Proceed must not be.
        yesNoOnly = box->YesButton->isVisibleTo(box) && box->NoButton->isVisibleTo(box) &&
                    !box->CancelButton->isVisibleTo(box) && !box->ProceedButton->isVisibleTo(box);
        if (answer.isEmpty())
            box->reject();
        else if (answer == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton*>(answer)->click();
    });
    if (escapeFrom.isEmpty()) {
        QTest::mouseClick(progress.stopBtn, Qt::LeftButton);
    } else {
        auto* from = progress.findChild<QWidget*>(escapeFrom);
        QVERIFY(from);
        // Focus is moved to the named control first and the key is sent to that control, so the
        // row covers the way of Escape from a child up to the dialog and not just a key given to
        // the dialog directly.
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, Qt::Key_Escape);
    }
    QCOMPARE(asked, running ? 1 : 0);
    QCOMPARE(int(gApp.bStopSaving), stopAfter);
    QVERIFY(progress.isVisible()); // the thread ends the dialog, not the question
    // Without a save there was no question, so title and text are still empty and yesNoOnly is
    // still false; the checks below apply only to a question that was shown.
    if (!running)
        return;
    QVERIFY(yesNoOnly);
    QCOMPARE(title, hash ? QStringLiteral("Abort hash generation") : QStringLiteral("Abort Saving"));
    QVERIFY(text.contains(hash ? QStringLiteral("Hash generation cannot be resumed from the current stage.")
                               : QStringLiteral("Saving cannot be resumed from the current stage.")));
    QVERIFY(text.contains(hash ? QStringLiteral("Do you wish to abort the hash generation?")
                               : QStringLiteral("Do you wish to abort the recovery?")));
}

// The page may delete the progress dialog when the thread ends while the
// question is still open.
void TestRecoverQuestions::stopQuestionSurvivesTheEndOfTheSave()
{
    gApp.bSavingRunning = 1;
    // Made with new, because the handler deletes it while its own OnStopSaving() is still running;
    // an object on the stack would be destroyed a second time at the end of the test.
    auto* progress = new QSavingProgress(9, false);
    QPointer<QSavingProgress> alive(progress);
    progress->show();
    AgTest::AnswerModals([&](QWidget*) {
        gApp.bSavingRunning = 0;
        delete progress; // the end of the save
    });
    // Called directly instead of by a click, which would leave the button's mouse handling running
    // on a deleted button. After the question returns, OnStopSaving() may use its members only if
    // the dialog still exists.
    progress->OnStopSaving();
    // QPointer turns null when its object is destroyed, so this proves that the deletion took
    // place during the question. With no Yes given, the request byte has to stay 0.
    QVERIFY(!alive);
    QCOMPARE(int(gApp.bStopSaving), 0);
}

void TestRecoverQuestions::progressSheetsPerTheme()
{
    // Theme 0 stands for a code the dialog has no sheets for: the frame and the first message line
    // then keep an empty sheet. The code is set before the dialog is made, since the sheets are
    // examined right after construction.
    for (int theme : {0, 1, 2, 3}) {
        gApp.nThemeCode = uint8_t(theme);
        QSavingProgress progress(9, false);
        const bool known = theme != 0;
        QCOMPARE(progress.stopBtn->styleSheet().contains("img_BackPage.png"), known);
        QCOMPARE(progress.m_pBackgroundFrame->styleSheet().isEmpty(), !known);
        QCOMPARE(progress.prgMsg1->styleSheet().isEmpty(), !known);
        // The bars keep their sheet under every theme.
        for (QProgressBar* bar : {progress.prgBarMain, progress.prgBarTemp}) {
            QVERIFY(bar->styleSheet().contains("rgb(61,158,255)"));
            QVERIFY(!bar->isTextVisible());
        }
        // Theme 1 has black text, themes 2 and 3 have white text. For theme 0 no colour is asked
        // for.
        if (known)
            QVERIFY(progress.prgMsg2->styleSheet().contains(theme == 1 ? "#000000" : "#FFFFFF"));
        // Under Vibrant the face is the scan result page's colour.
        QCOMPARE(progress.m_pBackgroundFrame->styleSheet().contains("#596B9F"), theme == 3);
    }
}

// The proposal counts past every entry of the folder that holds its name.
void TestRecoverQuestions::fileExistProposal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<int>("copy");
    // Builds the name a former copy has on disk. It goes through SaveNameRule() like the proposal
    // does, so number 1 and photo.jpg give Copy1-photo.jpg; a file with the plain underscore would
    // not occupy the proposed name.
    const auto copy = [](int n, const char* name) { return SaveNameRule(QStringLiteral("Copy%1_%2").arg(n).arg(name)); };
    QTest::newRow("free at once") << "photo.jpg" << QStringList{"photo.jpg"} << QStringList() << 1;
    QTest::newRow("two copies saved before")
        << "photo.jpg" << QStringList{"photo.jpg", copy(1, "photo.jpg"), copy(2, "photo.jpg")} << QStringList()
        << 3;
    // The first free number is taken: copy 1 is there, copy 2 is not, so the search ends at 2 and
    // the existing copy 3 does not matter.
    QTest::newRow("a gap is not filled later")
        << "photo.jpg" << QStringList{"photo.jpg", copy(1, "photo.jpg"), copy(3, "photo.jpg")} << QStringList()
        << 2;
    QTest::newRow("a folder of the name") << "clip.mov" << QStringList() << QStringList{copy(1, "clip.mov")} << 2;
    // None of the three entries is copy 1 of a.txt: one belongs to b.txt, one is only the bare
    // prefix, one is copy 2. The number therefore stays 1, as whole names are compared and not
    // beginnings.
    QTest::newRow("other names do not count")
        << "a.txt" << QStringList{copy(1, "b.txt"), "Copy1", copy(2, "a.txt")} << QStringList() << 1;
}

// Fills the folder, opens the question and compares the number, the edit field and the string for
// the thread. All three are ready after construction, before any button is used.
void TestRecoverQuestions::fileExistProposal()
{
    QFETCH(QString, name);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(int, copy);
    QDir folder(m_folder.path());
    for (const QString& f : files)
        QVERIFY(Touch(folder.filePath(f)));
    for (const QString& d : folders)
        QVERIFY(folder.mkdir(d));
    const QString expected = SaveNameRule(QStringLiteral("Copy%1_").arg(copy) + name);

    // The process's current directory is somewhere else: only the given folder counts.
    QVERIFY(QDir::current() != folder);
    // A long old value shows that the proposal replaces the whole string and does not just
    // overwrite its beginning.
    QString out = QStringLiteral("left over from an earlier, much longer question");
    QFileExistDlg dialog(9, &out, name, m_folder.path());
    QCOMPARE(dialog.CopyNumber(), copy);
    QCOMPARE(dialog.RenameToValueLabel->text(), expected);
    QCOMPARE(out, expected);
    QCOMPARE(dialog.FileNameValueLabel->FullText(), name);
    QVERIFY(dialog.RenameBtn->isEnabled());
    QCOMPARE(dialog.Title(), QStringLiteral("File Exists"));
}

// Names under the engine's name rule: the shown name stays as the thread gave it.
void TestRecoverQuestions::fileExistNameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("proposal");
    // The folder is empty here, so the number is 1 in each row. The rule is applied to prefix and
    // name together: Copy1_a:b?.jpg has its underscore, colon and question mark each turned into a
    // hyphen, while the dots stay.
    QTest::newRow("plain") << "photo.jpg" << "Copy1-photo.jpg";
    QTest::newRow("colon and question mark") << "a:b?.jpg" << "Copy1-a-b-.jpg";
    QTest::newRow("brackets") << "photo(1).jpg" << "Copy1-photo-1-.jpg";
}

void TestRecoverQuestions::fileExistNameRule()
{
    QFETCH(QString, name);
    QFETCH(QString, proposal);
    QString out;
    QFileExistDlg dialog(9, &out, name, m_folder.path());
    QCOMPARE(dialog.FileNameValueLabel->FullText(), name);
    QCOMPARE(dialog.RenameToValueLabel->text(), proposal);
    QCOMPARE(out, proposal);
}

// Each button sets its own byte and clears the other five, whatever they were.
void TestRecoverQuestions::fileExistAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("byte");
    // The position in this list is the expected byte, so the order has to match the got array in
    // fileExistAnswers(). Six buttons with two starting values make twelve rows.
    const char* buttons[] = {"SkipBtn", "SkipAllBtn", "RenameBtn", "RenAllBtn", "OverBtn", "OverAllBtn"};
    for (int i = 0; i < 6; ++i)
        for (int before : {0, 1})
            QTest::addRow("%s, bytes were %d", buttons[i], before) << QString::fromLatin1(buttons[i]) << before << i;
}

// Clicks one button and looks at the bytes, the name and the folder. Starting from 1 proves that
// the five others are cleared; starting from 0 proves that the button's own byte is set.
void TestRecoverQuestions::fileExistAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, before);
    QFETCH(int, byte);
    QVERIFY(Touch(QDir(m_folder.path()).filePath("photo.jpg")));
    SetAllExistBytes(uint8_t(before));
    QString out;
    QFileExistDlg dialog(9, &out, QStringLiteral("photo.jpg"), m_folder.path());
    const QString proposal = dialog.RenameToValueLabel->text();
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    const ExistBytes bytes = CurrentExistBytes();
    // An array in the order of the buttons makes the check a comparison of indexes: for OverBtn,
    // byte is 4, so got[4] must be 1 and the rest 0.
    const uint8_t got[6] = {bytes.skip, bytes.skipAll, bytes.rename, bytes.renameAll, bytes.overwrite,
                            bytes.overwriteAll};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(int(got[i]), i == byte ? 1 : 0);
    // The name for the thread is the last proposal for every answer.
    QCOMPARE(out, proposal);
    // The dialog only records the answer. The existing file is still there after Overwrite too;
    // replacing it is left to whoever reads the bytes.
    QVERIFY(QFile::exists(QDir(m_folder.path()).filePath("photo.jpg")));
}

void TestRecoverQuestions::renameTakesTheTypedName()
{
    QVERIFY(Touch(QDir(m_folder.path()).filePath("holiday-photo-from-the-beach.jpg")));
    QString out;
    QFileExistDlg dialog(9, &out, QStringLiteral("holiday-photo-from-the-beach.jpg"), m_folder.path());
    dialog.show();
    // Makes sure that the proposal is longer than the five characters typed below; otherwise a
    // left-over tail could not show up in the last comparison.
    QVERIFY(out.size() > 10);
    // With everything selected the first typed character replaces the proposal. The keys go
    // through the edit field as a user's would, so the signals that follow typing are covered as
    // well.
    dialog.RenameToValueLabel->selectAll();
    QTest::keyClicks(dialog.RenameToValueLabel, QStringLiteral("x.jpg"));
    QVERIFY(dialog.RenameBtn->isEnabled());
    QTest::mouseClick(dialog.RenameBtn, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(out, SaveNameRule(QStringLiteral("x.jpg"))); // nothing of the longer proposal stays
    QCOMPARE(int(gApp.bFileExistRename), 1);
    QCOMPARE(int(gApp.bFileExistSkip) + gApp.bFileExistSkipAll + gApp.bFileExistRenameAll +
                 gApp.bFileExistOverwrite + gApp.bFileExistOverwriteAll,
             0);
}

// A name that is empty, not a plain name or already in the folder cannot be
// taken: Rename is disabled and a click (or a call) answers nothing.
void TestRecoverQuestions::renameRefusesNamesThatAreNotFree_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("the existing file") << "photo.jpg";
    QTest::newRow("an existing folder") << "Album";
    // The link's target does not exist, so QFile::exists() would report the name as free. The
    // entry itself is in the folder all the same, and the name has to be refused.
    QTest::newRow("a dangling link") << "gone.jpg";
}

// Each typed name is tried against a folder holding a file, a folder and a link without a target.
// A refusal must leave everything as it was: dialog open, byte 0, and the thread's string still
// the proposal.
void TestRecoverQuestions::renameRefusesNamesThatAreNotFree()
{
    QFETCH(QString, typed);
    QDir folder(m_folder.path());
    QVERIFY(Touch(folder.filePath("photo.jpg")));
    QVERIFY(folder.mkdir("Album"));
    QVERIFY(QFile::link(folder.filePath("nowhere"), folder.filePath("gone.jpg")));
    QString out;
    QFileExistDlg dialog(9, &out, QStringLiteral("photo.jpg"), m_folder.path());
    const QString proposal = out;
    dialog.show();
    dialog.RenameToValueLabel->setText(typed);
    QVERIFY(!dialog.RenameBtn->isEnabled());
    // Called directly because a disabled button ignores mouse clicks. The slot has to refuse by
    // itself and not depend on the state of the button.
    dialog.onRenameBtnClick();
    QVERIFY(dialog.isVisible());
    QCOMPARE(int(gApp.bFileExistRename), 0);
    QCOMPARE(out, proposal);
    // Another name enables it again.
    dialog.RenameToValueLabel->setText(QStringLiteral("photo-2.jpg"));
    QVERIFY(dialog.RenameBtn->isEnabled());
}

// The name is free when it is typed and taken when it is confirmed. The state of the button is
// only as fresh as the last change of the text, so the slot has to look at the folder once more.
void TestRecoverQuestions::renameTestsTheFolderAgainAtTheClick()
{
    QDir folder(m_folder.path());
    QVERIFY(Touch(folder.filePath("photo.jpg")));
    QString out;
    QFileExistDlg dialog(9, &out, QStringLiteral("photo.jpg"), m_folder.path());
    dialog.show();
    dialog.RenameToValueLabel->setText(QStringLiteral("later.jpg"));
    QVERIFY(dialog.RenameBtn->isEnabled());
    // Created under the name the rule makes of the typed text, since that is the entry the answer
    // would refer to.
    QVERIFY(Touch(folder.filePath(SaveNameRule(QStringLiteral("later.jpg"))))); // another file took the name
    dialog.onRenameBtnClick();
    QVERIFY(dialog.isVisible());
    // The refused click also brings the button up to date, without a further change of the text.
    QVERIFY(!dialog.RenameBtn->isEnabled());
    QCOMPARE(int(gApp.bFileExistRename), 0);
    QVERIFY(out != QLatin1String("later.jpg"));
}

// A proposal never exceeds what a folder entry holds, also in bytes.
void TestRecoverQuestions::longNamesFitOneFolderEntry_data()
{
    QTest::addColumn<QString>("name");
    // Each row passes the limit of 255 in its own way, even before the prefix is added. The ASCII
    // name has 304 characters. The umlauts are only 204 characters, but 404 bytes in UTF-8. The
    // emoji take two UTF-16 units and four bytes each, 204 units and 404 bytes, and a cut between
    // the two units would halve one.
    QTest::newRow("300 ASCII letters") << QString(300, QLatin1Char('a')) + QStringLiteral(".jpg");
    QTest::newRow("200 umlauts") << QString(200, QChar(0x00E4)) + QStringLiteral(".jpg");
    const std::u32string emoji(100, U'\U0001F600');
    QTest::newRow("100 emoji") << QString::fromUcs4(emoji.c_str(), int(emoji.size())) + QStringLiteral(".jpg");
}

void TestRecoverQuestions::longNamesFitOneFolderEntry()
{
    QFETCH(QString, name);
    QString out;
    QFileExistDlg dialog(9, &out, name, m_folder.path());
    QVERIFY(!out.isEmpty());
    // Counted in UTF-16 units here and in encoded bytes on the next line. With the umlauts the
    // first check alone would pass although the name is too long for the file system.
    QVERIFY(out.size() <= 255);
    QVERIFY(QFile::encodeName(out).size() <= 255);
    // A high surrogate is the first half of a pair, so one at the very end would be a character
    // cut in two. The access is valid because the string was found not to be empty above.
    QVERIFY(!out.at(out.size() - 1).isHighSurrogate());
    // A file of that name can be made in the folder.
    QVERIFY2(Touch(QDir(m_folder.path()).filePath(out)), qPrintable(out));
}

void TestRecoverQuestions::abortAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("Continue Saving") << "continueSaveBtn" << kAbortContinue;
    QTest::newRow("Save File & Abort") << "saveAbortBtn" << kAbortAfterFile;
    QTest::newRow("Abort Immediately") << "AbortNowBtn" << kAbortNow;
    // Closing writes nothing: the -1 the variable started with must still be there, so the caller
    // can tell "no answer" from the three choices.
    QTest::newRow("closed without a button") << QString() << -1;
}

// Checks the message and captions first and then one answer, which the dialog writes through the
// pointer it was given. The variable therefore has to outlive the dialog, and is declared before
// it.
void TestRecoverQuestions::abortAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, answer);
    int threadAnswer = -1; // as the thread sets it when it starts a file
    // The file name contains markup on purpose. The label must show it letter by letter, which is
    // why its format is expected to be plain text and not detected from the content.
    QAbortSaving dialog(9, QStringLiteral("<b>clip</b>.mov"), &threadAnswer);
    QCOMPARE(dialog.labelAbortMsg->text(),
             QStringLiteral("<b>clip</b>.mov  is not saved completely. Click appropriate button to proceed."));
    QCOMPARE(dialog.labelAbortMsg->textFormat(), Qt::PlainText);
    // In a button text a single ampersand marks the shortcut letter; the doubled one is shown as
    // one ampersand.
    QCOMPARE(dialog.saveAbortBtn->text(), QStringLiteral("Save File && Abort"));
    QCOMPARE(dialog.Title(), QStringLiteral("Abort Saving"));
    dialog.show();
    if (button.isEmpty())
        dialog.close();
    else
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(threadAnswer, answer);
}

void TestRecoverQuestions::readErrorAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("forAllChecked");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("forAll");
    QTest::newRow("Continue") << "ContinueBtn" << false << kReadErrorContinue << 0;
    QTest::newRow("Continue for all") << "ContinueBtn" << true << kReadErrorContinueAll << 1;
    QTest::newRow("Ignore") << "IgnoreBtn" << false << kReadErrorIgnore << 0;
    QTest::newRow("Ignore for all") << "IgnoreBtn" << true << kReadErrorIgnoreAll << 1;
    // The check box is ticked in this row, yet neither value may change: the box counts only
    // together with a button. The two numbers differ, so an exchange of the two pointers would be
    // noticed too.
    QTest::newRow("closed without a button") << QString() << true << 77 << 78;
}

// One answer consists of two values. The button and the check box together choose the reply, for
// example Ignore with the box ticked gives kReadErrorIgnoreAll, and the second value repeats the
// box as 0 or 1.
void TestRecoverQuestions::readErrorAnswers()
{
    QFETCH(QString, button);
    QFETCH(bool, forAllChecked);
    QFETCH(int, reply);
    QFETCH(int, forAll);
    int threadReply = 77, threadForAll = 78; // what the thread put there
    QInfoDlg dialog(9, &threadReply, &threadForAll, QStringLiteral("Some sectors of a.jpg cannot be read."));
    QCOMPARE(dialog.label_Msg->text(), QStringLiteral("Some sectors of a.jpg cannot be read."));
    QCOMPARE(dialog.Title(), QStringLiteral("Reading Error"));
    QVERIFY(!dialog.label->pixmap(Qt::ReturnByValue).isNull());
    dialog.show();
    dialog.CheckForAll->setChecked(forAllChecked);
    if (button.isEmpty())
        dialog.close();
    else
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(threadReply, reply);
    QCOMPARE(threadForAll, forAll);
}

void TestRecoverQuestions::readErrorIndicatorFollowsTheScale_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("size");
    // The indicator is 16 pixels times the factor: 1.25 gives 20, 1.5 gives 24 and 1.75 gives 28,
    // all whole numbers, so no rounding is involved.
    QTest::newRow("1.0") << 1.0f << "16px";
    QTest::newRow("1.25") << 1.25f << "20px";
    QTest::newRow("1.5") << 1.5f << "24px";
    QTest::newRow("1.75") << 1.75f << "28px";
}

void TestRecoverQuestions::readErrorIndicatorFollowsTheScale()
{
    QFETCH(float, scale);
    QFETCH(QString, size);
    gApp.fScaleFactor = scale;
    int reply = 0, forAll = 0;
    QInfoDlg dialog(9, &reply, &forAll, QString());
    // Only the start of the sheet is fixed, more rules may follow. arg() replaces both places of
    // %1, so width and height are expected to be the same.
    QVERIFY(dialog.CheckForAll->styleSheet().startsWith(
        QStringLiteral("QCheckBox::indicator { width: %1; height:%1;}").arg(size)));
}

// The dialogs' texts in German, after a language change as well.
void TestRecoverQuestions::germanTexts()
{
    // Must live as long as it is installed. If a check below fails and returns early, the
    // destructor of QTranslator takes it out of the application.
    QTranslator german;
    QVERIFY(german.load(AgTest::BinDir() + QStringLiteral("/Translation/DE/LANG_DE.qm")));
    SetLanguage(German);
    // Language and translator are both in place before the first dialog is made, because the texts
    // are compared right after construction.
    QVERIFY(QCoreApplication::installTranslator(&german));
    {
        QString out;
        QFileExistDlg exist(9, &out, QStringLiteral("a.jpg"), QString());
        QCOMPARE(exist.RenameBtn->text(), QStringLiteral("Umbenennen"));
        QCOMPARE(exist.OverAllBtn->text(), QStringLiteral("Alle überschreiben"));
        QCOMPARE(exist.m_pTitleText->text(), QStringLiteral("Datei vorhanden"));
        int answer = -1;
        QAbortSaving abort(9, QStringLiteral("a.jpg"), &answer);
        QCOMPARE(abort.AbortNowBtn->text(), QStringLiteral("Sofort abbrechen"));
        QVERIFY(abort.labelAbortMsg->text().startsWith(QStringLiteral("a.jpg  ist nicht vollständig")));
        int reply = 0, forAll = 0;
        QInfoDlg error(9, &reply, &forAll, QString());
        QCOMPARE(error.IgnoreBtn->text(), QStringLiteral("Ignorieren"));
        QSavingProgress progress(9, true);
        QCOMPARE(progress.stopBtn->text(), QStringLiteral("Stopp"));
        QCOMPARE(progress.m_pTitleText->text(), QStringLiteral("Hashwerte erzeugen"));
        QSavingMainWindow destination(9);
        QCOMPARE(destination.StartRecoveryButton->text(), QStringLiteral("Speichern"));
        SavingSettingsWindow settings(9);
        QCOMPARE(settings.IncludeButton->text(), QStringLiteral("Nur diese Dateien"));
        // The list comes from a static function and is translated when it is called, so it needs
        // no settings window.
        QVERIFY(SavingSettingsWindow::FilterTypes().first().startsWith(QStringLiteral("Grafikdateien(*.nef,")));
    }
    // Back to English while a question is open.
    int answer = -1;
    // Made while German is still active, so the English texts expected below can only come from
    // the language change.
    QAbortSaving abort(9, QStringLiteral("a.jpg"), &answer);
    QCoreApplication::removeTranslator(&german);
    SetLanguage(English);
    // Sent by hand once the translator is gone and the language is set, so that the dialog finds
    // both in their new state when it renews its texts. The message must be put together again
    // with the file name it was opened with, not just be translated.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&abort, &change);
    QCOMPARE(abort.AbortNowBtn->text(), QStringLiteral("Abort Immediately"));
    QCOMPARE(abort.labelAbortMsg->text(),
             QStringLiteral("a.jpg  is not saved completely. Click appropriate button to proceed."));
    QCOMPARE(abort.m_pTitleText->text(), QStringLiteral("Abort Saving"));
    // The place of the button is checked after the change as well, against the English layout at
    // scale 1.0.
    QCOMPARE(abort.AbortNowBtn->geometry(), QRect(356, 116, 122, 20));
}

} // namespace tst_recover_questions

// Supplies main() with an application object and runs the slots. The include after it is needed
// because a class with Q_OBJECT is declared in a source file, so its generated code has to be
// compiled together with it.
QTEST_MAIN(tst_recover_questions::TestRecoverQuestions)
#include "tst_recover_questions.moc"
