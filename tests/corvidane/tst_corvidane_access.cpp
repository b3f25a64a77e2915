// The video repair program's window as assistive technology meets it,
// offscreen, with the real engine: the accessibility tree walked from the
// main window reaches each result row, the Preview of a repaired video and
// the Advance Repair of one that awaits a sample, and their Press actions
// start the player and open the advanced repair; the Languages menu's
// entries are below its button and switch the language.
#include "platform/Settings.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "tests/support/AccessWalk.h"
#include "tests/support/TestSupport.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/VideoDialogs.h"
#include "video_repair/app/VideoRepairWindow.h"
#include "video_repair/engine/EngineState.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace tst_corvidane_access {

using namespace corvidane;

namespace {

QAccessibleInterface* Named(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    return AgTest::NamedAccessible(root, role, name);
}

// Used where the full name is not fixed: a result row's name goes on after the file name with its
// state and path.
QAccessibleInterface* Starting(QAccessibleInterface* root, QAccessible::Role role, const QString& start)
{
    return AgTest::AccessibleStarting(root, role, start);
}

bool Press(QAccessibleInterface* iface, const QString& action)
{
    return AgTest::DoAccessibleAction(iface, action);
}

} // namespace

// Each test builds its own VideoRepairWindow and looks its controls up through the accessibility
// tree, then compares what it finds with the window's own members.
class TestCorvidaneAccess : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, because engine state, kept copies, settings and language flags are
    // shared by the whole process and would carry over from one test to the next.
    void init()
    {
        video_engine::ResetEngineState();
        g_lstKeptCopies.clear();
        g_strSettingsRoot = QString::fromLatin1(kSettingsRoot);
        g_strProgramFolder = AgTest::BinDir();
        g_fDpiScale = 1.0f;
        auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
        // The stored language and the flags set below must agree, since the tests look controls up
        // by their English names. Removing PlayerProgram keeps the stub player of one test out of
        // the others.
        settings->setValue(QStringLiteral("LanguageType"), 0);
        settings->remove(QStringLiteral("PlayerProgram"));
        platform::SyncSettings(*settings);
        SetLanguageFlags(0);
    }

    // A repaired video's Preview starts the player with its copy; the row
    // that awaits a sample offers Advance Repair, which opens its
    // introduction. Both found from the main window by name.
    void rowControlsThroughTheirActions()
    {
        // Declared before the window, so the folder with the videos and the stub player is removed
        // after the window is gone.
        QTemporaryDir dir;
        const QString record = dir.filePath("player-args.txt");
        const QString player = dir.filePath("stub-player");
        // The stub writes each argument it receives on a line of its own into the record file,
        // which lets the test compare the player's exact command line.
        AgTest::WriteAll(
            player, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n").arg(record).toUtf8());
        // Without the execute permission the script could not be started as a program.
        QFile::setPermissions(player, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        {
            auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
            settings->setValue(QStringLiteral("PlayerProgram"), player);
            platform::SyncSettings(*settings);
        }
        const QString avi = dir.filePath("clip.avi");
        QVERIFY(QFile::copy(AgTest::FixtureDir() + QStringLiteral("/video-repair/avi-mjpeg-noindex.avi"), avi));
        const QString cut = dir.filePath("no-index.mp4");
        QVERIFY(AgTest::WriteAll(
            cut, AgTest::ReadAll(AgTest::FixtureDir() + QStringLiteral("/video-mp4-rebuild/avc-aac-nomoov.mp4"))));

        VideoRepairWindow w;
        QStringList dialogs;
        // These hooks stand in for the file chooser, the dialogs, the questions and the browser,
        // so nothing waits for a user. Dialogs are not run: their object names are noted and 0 is
        // returned at once.
        w.chooseVideos = [&](QWidget*) { return QStringList{avi, cut}; };
        w.runDialog = [&](QDialog* d) {
            dialogs << d->objectName();
            return 0;
        };
        w.ask = [](QuestionDialog*) { return Answer::Dismissed; };
        w.openUrl = [](const QUrl&) { return true; };
        w.show();
        w.OnAddMOVFile();
        w.OnRepairMOVFiles();
        // The repair runs on its own thread, so the finish dialog is awaited while events are
        // processed. It may be noted before the thread has ended, hence the second wait for an
        // idle thread and an enabled list.
        QTRY_VERIFY_WITH_TIMEOUT(dialogs.contains(QStringLiteral("repairFinishDialog")), 240000);
        QTRY_VERIFY_WITH_TIMEOUT(!w.RepairThread().isRunning() && w.m_pRepairList->isEnabled(), 60000);

        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&w);
        QAccessibleInterface* list = Named(root, QAccessible::Tree, QStringLiteral("Repair results"));
        QVERIFY(list);
        QCOMPARE(list->childCount(), 2);
        // The comma and space after the file name make sure the whole name matches, not just the
        // beginning of a longer one.
        QAccessibleInterface* repaired = Starting(list, QAccessible::TreeItem, QStringLiteral("clip.avi, "));
        QAccessibleInterface* waiting = Starting(list, QAccessible::TreeItem, QStringLiteral("no-index.mp4, "));
        QVERIFY(repaired && waiting);
        QVERIFY2(repaired->text(QAccessible::Name).contains(QStringLiteral("Completed")),
                 qPrintable(repaired->text(QAccessible::Name)));
        // The row names the video added, never its private copy.
        QVERIFY2(repaired->text(QAccessible::Name).contains(avi)
                     && !repaired->text(QAccessible::Name).contains(VideoRepairWindow::RowCopyRoot()),
                 qPrintable(repaired->text(QAccessible::Name)));
        QVERIFY2(waiting->text(QAccessible::Name).contains(QStringLiteral("Awaiting Action")),
                 qPrintable(waiting->text(QAccessible::Name)));

        // The search starts at the row, not at the window, so a button of the other row cannot be
        // found by mistake.
        QAccessibleInterface* preview = Starting(repaired, QAccessible::Button, QStringLiteral("Preview"));
        QVERIFY(preview);
        QCOMPARE(preview->parent(), repaired);
        QVERIFY(!Starting(waiting, QAccessible::Button, QStringLiteral("Preview")));
        QVERIFY(Press(preview, QAccessibleActionInterface::pressAction()));
        // The stub can end before its running state is ever seen, so its record file also counts
        // as proof of a start.
        QTRY_VERIFY(w.Player().state() != QProcess::NotRunning || QFileInfo::exists(record));
        QVERIFY(w.Player().waitForFinished(60000));
        // The output ends with a newline, which would leave an empty last part: "--\npath\n"
        // splits into three parts, and skipping empty ones leaves the two arguments.
        const QStringList args =
            QString::fromUtf8(AgTest::ReadAll(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The player gets the recorded copy, not the video that was added. The "--" before it is
        // the usual end of options, so a path starting with a dash is not read as one.
        QCOMPARE(args, QStringList({QStringLiteral("--"), w.RecordedCopies().first()}));

        // The results page's Languages button cannot be opened: no entries below it.
        QAccessibleInterface* second = QAccessible::queryAccessibleInterface(w.LangBtn_2);
        QVERIFY(!w.LangBtn_2->isEnabled());
        QCOMPARE(second->childCount(), 0);

        QAccessibleInterface* advance = Starting(waiting, QAccessible::Button, QStringLiteral("Advance Repair"));
        QVERIFY(advance);
        // Drops the finish dialog noted earlier, so the comparison below proves that the press
        // opened exactly one dialog, the introduction.
        dialogs.clear();
        QVERIFY(Press(advance, QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(dialogs, QStringList{QStringLiteral("AdvancedRepair")});
    }

    // The Languages button's entries, below it; German switches the window.
    void languageMenuEntries()
    {
        VideoRepairWindow w;
        w.show();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&w);
        QAccessibleInterface* button = Named(root, QAccessible::ButtonMenu, QStringLiteral("Languages"));
        QVERIFY(button);
        // The window has two Languages buttons, LangBtn_1 and LangBtn_2; this pins down which of
        // them the search by name has reached.
        QCOMPARE(button->object(), static_cast<QObject*>(w.LangBtn_1));
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        QAccessibleInterface* german = Named(button, QAccessible::MenuItem, QStringLiteral("German"));
        QVERIFY(german);
        QVERIFY(Named(button, QAccessible::MenuItem, QStringLiteral("English"))->state().checked);
        QVERIFY(Press(german, QAccessibleActionInterface::pressAction()));
        QVERIFY(g_bGerman);
        // The flag is expected at once, but the button text is polled, which leaves room for a
        // change that arrives through the event loop.
        QTRY_COMPARE(w.RepairBtn->text(), QStringLiteral("Reparieren"));
        // The entry is found as "Deutsch" now, because the menu's own texts change with the
        // language. Entries are therefore looked up again after a switch, while "English" keeps
        // its name in both.
        QVERIFY(Named(button, QAccessible::MenuItem, QStringLiteral("Deutsch"))->state().checked);
        QVERIFY(Press(Named(button, QAccessible::MenuItem, QStringLiteral("English")),
                      QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(w.RepairBtn->text(), QStringLiteral("Repair"));
    }

    // The More Tools entries are below their button too, each with its
    // Press action.
    void moreToolsEntries()
    {
        VideoRepairWindow w;
        w.show();
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&w);
        QAccessibleInterface* button = Named(root, QAccessible::ButtonMenu, QStringLiteral("More Tools"));
        QVERIFY(button);
        QCOMPARE(button->object(), static_cast<QObject*>(w.MoreToolsBtn));
        const QList<QAction*> actions = w.MoreToolsBtn->menu()->actions();
        int entries = 0;
        for (QAction* a : actions) {
            // Separators are actions of the menu too, but they are no entries to press and are not
            // counted.
            if (a->isSeparator())
                continue;
            ++entries;
            QAccessibleInterface* entry = Named(button, QAccessible::MenuItem, a->text());
            QVERIFY2(entry, qPrintable(a->text()));
            QVERIFY(entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // Guards the loop itself: with an empty menu it would check nothing and still pass.
        QCOMPARE(entries, 2);
    }
};

} // namespace tst_corvidane_access

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(tst_corvidane_access::TestCorvidaneAccess)
#include "tst_corvidane_access.moc"
