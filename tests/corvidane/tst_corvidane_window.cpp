// The video repair program's window driven offscreen with the real engine:
// a run over damaged videos, the advanced repair with a sample, the preview
// through an outside player, saving into a folder and beside the sources,
// Stop, Back and the exit, the language switch, More Tools and the tool row,
// and the shipped catalogues of the ten languages besides English.
#include "platform/Settings.h"
#include "repair_common/widgets/RepairGlobals.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"
#include "video_repair/app/CorvidaneState.h"
#include "video_repair/app/VideoRepairWindow.h"
#include "video_repair/app/WindowParts.h"
#include "video_repair/engine/EngineState.h"
#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/RefusalReasons.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <QtEndian>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <deque>
#include <memory>

namespace tst_corvidane_window {

using namespace corvidane;

namespace {

QString Fixture(const char* name)
{
    return AgTest::FixtureDir() + QStringLiteral("/video-repair/") + QString::fromLatin1(name);
}

QString CopyTo(const QString& from, const QString& dir, const QString& name)
{
    QDir().mkpath(dir);
    const QString to = dir + QLatin1Char('/') + name;
    QFile::remove(to);
    return QFile::copy(from, to) ? to : QString();
}

QString RandomFile(const QString& dir, const QString& name, int size)
{
    QDir().mkpath(dir);
    QByteArray bytes(size, 0);
    quint32 x = 2463534242u;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    const QString path = dir + QLatin1Char('/') + name;
    AgTest::WriteAll(path, bytes);
    return path;
}

// Marks every text it is asked for: a text that stays unmarked after a
// language change was not set again.
class MarkerTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString s = QString::fromUtf8(source);
        return s.trimmed().isEmpty() ? s : QStringLiteral("\u00bb") + s;
    }
};

// A window whose dialogs are answered by the test.
struct Harness {
    VideoRepairWindow w;
    QStringList shown; // object names and texts of the dialogs run
    std::deque<Answer> answers;
    std::function<void(QDialog*)> onDialog;
    QStringList chosen;

    Harness()
    {
        w.chooseVideos = [this](QWidget*) { return chosen; };
        w.runDialog = [this](QDialog* d) {
            QString text;
            if (auto* info = qobject_cast<InfoMessageDlg*>(d))
                text = info->label_2->text();
            if (auto* fin = qobject_cast<repairFinishDialog*>(d))
                text = fin->repairedLabl->text();
            shown << d->objectName() + QStringLiteral(": ") + text;
            if (onDialog)
                onDialog(d);
            return 0;
        };
        w.ask = [this](QuestionDialog* d) {
            shown << d->objectName();
            if (answers.empty())
                return Answer::Dismissed;
            const Answer a = answers.front();
            answers.pop_front();
            return a;
        };
        w.openUrl = [](const QUrl&) { return true; };
    }
    QTreeWidgetItem* Row(int i) const { return w.m_pRepairList->topLevelItem(i); }
    QString Status(int i) const { return Row(i)->text(8); }
    // The line below a row that was not repaired, empty when there is none.
    QString Reason(int i) const { return Row(i)->childCount() ? Row(i)->child(0)->text(0) : QString(); }
    bool RunEnded() { return !w.RepairThread().isRunning() && w.m_pRepairList->isEnabled(); }
    bool Saw(const QString& what) const
    {
        for (const QString& s : shown)
            if (s.contains(what))
                return true;
        return false;
    }
};

QStringList FilesBelow(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

} // namespace

class TestCorvidaneWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void addingFiles();
    void addDialogInTheLanguage_data();
    void addDialogInTheLanguage();
    void addAndRemoveTakeTheirClicksAfterAnAdd_data();
    void addAndRemoveTakeTheirClicksAfterAnAdd();
    void headerCaptionsFitInTheRowsFont_data();
    void headerCaptionsFitInTheRowsFont();
    void keyboardReachesAndPressesTheButtons();
    void runRepairsAndSettlesRows();
    void everyRowSaysWhatHappened();
    void repairedRowWithoutItsCopySaysWhy();
    void advancedRepairThatFailsSaysWhy();
    void moovLessMp4AwaitsActionThenRepairsWithReference_data();
    void moovLessMp4AwaitsActionThenRepairsWithReference();
    void previewStartsThePlayerWithTheCopy();
    void savingSameNamesIntoAFolderAndBesideTheSources();
    void backByKeysAfterAFailedSave();
    void helpWithoutABrowserShowsTheWholeAddress();
    void listedDatesFollowTheLanguage();
    void stopDeletesOnlyThisRunsCopies();
    void stopDuringTheRebuildKeepsTheAdvancedRepair();
    void escapeOnExitAndBackDeletesNothing();
    void languageSwitchRewordsAndWritesThreeKeys();
    void moreToolsStartsTheSiblingAndQuits();
    void toolRowFollowsItsSteps();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString Dir(const QString& sub = QString()) const { return m_dir->path() + QLatin1Char('/') + sub; }
};

void TestCorvidaneWindow::init()
{
    video_engine::ResetEngineState();
    g_lstKeptCopies.clear();
    g_strSettingsRoot = QString::fromLatin1(kSettingsRoot);
    g_strProgramFolder = AgTest::BinDir();
    g_fDpiScale = 1.0f;
    {
        auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
        settings->setValue(QStringLiteral("LanguageType"), 0);
        settings->remove(QStringLiteral("PlayerProgram"));
        platform::SyncSettings(*settings);
    }
    SetLanguageFlags(0);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// Tab reaches each button of a page in reading order and Return or Space
// presses it; a dialog's Tab order holds only what is named.
void TestCorvidaneWindow::keyboardReachesAndPressesTheButtons()
{
    Harness h;
    h.w.show();
    QApplication::setActiveWindow(&h.w);
    QVERIFY(QTest::qWaitForWindowActive(&h.w));
    // The widgets Tab reaches from where the focus is, once round.
    const auto tabRound = [](QWidget* window) {
        QList<QWidget*> seen;
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || seen.contains(now))
                break;
            seen << now;
        }
        return seen;
    };
    const auto tabTo = [](QWidget* window, QWidget* target) {
        for (int i = 0; i < 60 && QApplication::focusWidget() != target; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };
    QList<QWidget*> seen = tabRound(&h.w);
    QVERIFY(seen.contains(h.w.pushButton) && seen.contains(h.w.add_filebtn) && seen.contains(h.w.closeBtn));
    QVERIFY(seen.indexOf(h.w.closeBtn) < seen.indexOf(h.w.AbutBtn_1));

    const QString a = RandomFile(Dir(QStringLiteral("in")), QStringLiteral("a.mp4"), 4000);
    const QString b = CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("in")), QStringLiteral("b.avi"));
    h.chosen = QStringList{a};
    QVERIFY(tabTo(&h.w, h.w.pushButton));
    QTest::keyClick(h.w.pushButton, Qt::Key_Return); // "Add Videos"
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 1);
    seen = tabRound(&h.w);
    for (QWidget* w : {static_cast<QWidget*>(h.w.SelectAllBtn), static_cast<QWidget*>(h.w.AddFileBtn),
                       static_cast<QWidget*>(h.w.RemoveBtn), static_cast<QWidget*>(h.w.RepairBtn)})
        QVERIFY2(seen.contains(w), qPrintable(w->objectName()));
    QVERIFY(seen.indexOf(h.w.AddFileBtn) < seen.indexOf(h.w.RemoveBtn)
            && seen.indexOf(h.w.RemoveBtn) < seen.indexOf(h.w.RepairBtn));
    h.chosen = QStringList{b};
    QVERIFY(tabTo(&h.w, h.w.AddFileBtn));
    QTest::keyClick(h.w.AddFileBtn, Qt::Key_Space);
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 2);
    // The list is a stop of Tab; Space unticks the current row alone, and
    // the Select All box tells of it.
    QVERIFY(tabTo(&h.w, h.w.m_pVideoList));
    QTest::keyClick(h.w.m_pVideoList, Qt::Key_Home);
    QTest::keyClick(h.w.m_pVideoList, Qt::Key_Down);
    QCOMPARE(h.w.m_pVideoList->currentItem(), h.w.m_pVideoList->topLevelItem(1));
    QTest::keyClick(h.w.m_pVideoList, Qt::Key_Space);
    QCOMPARE(h.w.m_pVideoList->topLevelItem(1)->checkState(0), Qt::Unchecked);
    QCOMPARE(h.w.m_pVideoList->topLevelItem(0)->checkState(0), Qt::Checked);
    QCOMPARE(h.w.SelectAllBtn->checkState(), Qt::PartiallyChecked);
    QVERIFY(tabTo(&h.w, h.w.RemoveBtn));
    QTest::keyClick(h.w.RemoveBtn, Qt::Key_Return);
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 1);
    QCOMPARE(h.w.m_pVideoList->topLevelItem(0)->text(0), QStringLiteral("b.avi"));
    h.w.OnCheckBoxbtnClicked(true);
    QVERIFY(tabTo(&h.w, h.w.RepairBtn));
    QTest::keyClick(h.w.RepairBtn, Qt::Key_Return);
    QVERIFY(h.w.frame_2->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")) && h.RunEnded(), 120000);

    seen = tabRound(&h.w);
    for (QWidget* w : {h.w.saveBtn, h.w.BackBtn, h.w.AbutBtn_2, h.w.HelpBtn_2, h.w.closeBtn_2})
        QVERIFY2(seen.contains(w), qPrintable(w->objectName()));
    h.shown.clear();
    QVERIFY(tabTo(&h.w, h.w.saveBtn));
    QTest::keyClick(h.w.saveBtn, Qt::Key_Return);
    QVERIFY(h.Saw(QStringLiteral("SaveDlg")));
    // Each dialog's buttons are stops of its Tab order, and all its stops
    // are named controls (a read-only path field is none).
    AdvancedRepairDlg intro(nullptr, b);
    const QList<QDialog*> dialogs = {h.w.m_pSaveDlg, h.w.m_pReferenceFileDlg, h.w.m_pCloseDlg, h.w.m_pBackConfirmDlg,
                                     h.w.m_pStopDlg, h.w.m_pRepairFinishDlg,  h.w.m_pInfoDlg,  &intro};
    for (QDialog* d : dialogs) {
        QList<QWidget*> stops;
        for (QWidget* w = d->nextInFocusChain(); w != d; w = w->nextInFocusChain())
            if (w->isVisibleTo(d) && (w->focusPolicy() & Qt::TabFocus)) {
                QVERIFY2(qobject_cast<QAbstractButton*>(w) && !w->accessibleName().isEmpty(),
                         qPrintable(d->objectName() + QLatin1Char(' ') + w->metaObject()->className()));
                stops << w;
            }
        for (QPushButton* button : d->findChildren<QPushButton*>())
            if (button->isVisibleTo(d))
                QVERIFY2(stops.contains(button), qPrintable(d->objectName() + QLatin1Char(' ') + button->text()));
    }
    h.answers = {Answer::Yes};
    QVERIFY(tabTo(&h.w, h.w.BackBtn));
    QTest::keyClick(h.w.BackBtn, Qt::Key_Space);
    QVERIFY(h.w.AddFile_frame->isVisible());
    QVERIFY(h.w.RepairBtn->isVisible());
}

void TestCorvidaneWindow::addingFiles()
{
    Harness h;
    const QString a = RandomFile(Dir(QStringLiteral("in")), QStringLiteral("a.Mov"), 4000);
    const QString b = RandomFile(Dir(QStringLiteral("in")), QStringLiteral("b.MP4"), 4000);
    const QString text = RandomFile(Dir(QStringLiteral("in")), QStringLiteral("notes.txt"), 10);
    QDir().mkpath(Dir(QStringLiteral("in/folder.mp4")));
    h.chosen = QStringList{a, text, Dir(QStringLiteral("in/folder.mp4")), b};
    h.w.OnAddMOVFile();
    // Suffixes in any case; no text file, no folder.
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 2);
    QCOMPARE(h.w.m_pVideoList->topLevelItem(0)->text(0), QStringLiteral("a.Mov"));
    QVERIFY(h.w.RepairBtn->isEnabled());
    QCOMPARE(h.w.SelectAllBtn->checkState(), Qt::Checked);
    // The same files again: one message per duplicate, no new row.
    h.shown.clear();
    h.chosen = QStringList{a, b};
    h.w.OnAddMOVFile();
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 2);
    QCOMPARE(h.shown.size(), 2);
    QVERIFY(h.Saw(QStringLiteral("Files already added to list will be skipped.")));
    // One of two unchecked: partly; both: Repair and Remove off.
    h.w.m_pVideoList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    h.w.OnItemClicked(nullptr, 0);
    QCOMPARE(h.w.SelectAllBtn->checkState(), Qt::PartiallyChecked);
    h.w.m_pVideoList->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    h.w.OnItemClicked(nullptr, 0);
    QCOMPARE(h.w.SelectAllBtn->checkState(), Qt::Unchecked);
    QVERIFY(!h.w.RepairBtn->isEnabled() && !h.w.RemoveBtn->isEnabled());
    // "Select All" ticked through its accessible Toggle action ticks every
    // row; clicked while some are ticked it ticks all, clicked again none.
    const auto ticked = [&] {
        int n = 0;
        for (int i = 0; i < h.w.m_pVideoList->topLevelItemCount(); ++i)
            n += h.w.m_pVideoList->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
        return n;
    };
    h.w.SelectAllBtn->toggle();
    QCOMPARE(ticked(), 2);
    QVERIFY(h.w.RepairBtn->isEnabled());
    h.w.m_pVideoList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    h.w.OnItemClicked(nullptr, 0);
    QCOMPARE(h.w.SelectAllBtn->checkState(), Qt::PartiallyChecked);
    h.w.SelectAllBtn->click();
    QCOMPARE(ticked(), 2);
    QCOMPARE(h.w.SelectAllBtn->checkState(), Qt::Checked);
    h.w.SelectAllBtn->click();
    QCOMPARE(ticked(), 0);
    QVERIFY(!h.w.RepairBtn->isEnabled() && !h.w.RemoveBtn->isEnabled());
    // A cancelled dialog changes nothing.
    h.chosen.clear();
    h.w.OnAddMOVFile();
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 2);
}

// Once the list is shown, the small Add and Remove buttons below it take
// the clicks at their centres: a real click reaches the widget that
// childAt names there.
void TestCorvidaneWindow::addAndRemoveTakeTheirClicksAfterAnAdd_data()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("1.0") << 1.0f;
    QTest::newRow("1.25") << 1.25f;
    QTest::newRow("1.75") << 1.75f;
}

void TestCorvidaneWindow::addAndRemoveTakeTheirClicksAfterAnAdd()
{
    QFETCH(float, scale);
    g_fDpiScale = scale;
    Harness h;
    int asked = 0;
    h.w.chooseVideos = [&](QWidget*) {
        ++asked;
        return h.chosen;
    };
    h.chosen = QStringList{RandomFile(Dir(QStringLiteral("in")), QStringLiteral("a.mp4"), 4000)};
    h.w.show();
    h.w.OnAddMOVFile();
    QCoreApplication::processEvents();
    const auto clickCentre = [&](QPushButton* button) {
        const QPoint centre = button->mapTo(&h.w, button->rect().center());
        QWidget* hit = h.w.childAt(centre);
        QVERIFY2(hit == button, qPrintable(button->objectName() + QStringLiteral(": the click reaches ")
                                           + (hit ? hit->objectName() : QStringLiteral("nothing"))));
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&h.w, centre));
    };
    // Add: the file dialog opens and its file joins the list.
    h.chosen = QStringList{RandomFile(Dir(QStringLiteral("in")), QStringLiteral("b.mp4"), 4000)};
    clickCentre(h.w.AddFileBtn);
    QCOMPARE(asked, 2);
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 2);
    // Remove: the checked rows go.
    h.w.m_pVideoList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    h.w.OnItemClicked(nullptr, 0);
    clickCentre(h.w.RemoveBtn);
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 1);
    QCOMPARE(h.w.m_pVideoList->topLevelItem(0)->text(0), QStringLiteral("a.mp4"));
    // The list's place, scaled as the rest of the window.
    const auto s = [scale](int v) { return repair::Scaled(v, scale); };
    QCOMPARE(h.w.m_pVideoList->geometry(), QRect(s(22), s(200), s(805), s(245)));
}

// Add Videos by Space on its button in a language other than English: Qt's
// dialog lists the dates in the language's short form and says nothing in
// English, its file filter included (Qt's catalogue, or ours for Hindi).
void TestCorvidaneWindow::addDialogInTheLanguage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("date");
    QTest::newRow("Hindi") << 10 << "*_HI.ts" << "31/12/2026 22:17";
    QTest::newRow("Korean") << 7 << "*_KO.ts" << QString::fromUtf8("2026. 12. 31. 22:17");
}

void TestCorvidaneWindow::addDialogInTheLanguage()
{
    QFETCH(int, code);
    QFETCH(QString, files);
    QFETCH(QString, date);
    VideoRepairWindow w;
    w.LoadLanguage(code);
    const auto english = qScopeGuard([&w] { w.LoadLanguage(English); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("a.mp4"));
    QVERIFY(AgTest::WriteDatedFile(clip, 1000, QDateTime(QDate(2026, 12, 31), QTime(22, 17, 41))));
    const QSet<QString> sources = AgTest::EnglishSourcesOf({files}) + AgTest::QtDialogTextsTranslatedNow();
    QStringList seen;
    AgTest::AnswerModals([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            const QStringList row = AgTest::FileDialogRow(dialog, clip);
            seen << (row.size() == 4 ? row[3] : QStringLiteral("no row"));
            seen << AgTest::EnglishLeft(dialog, sources);
        }
        modal->close();
    });
    w.show();
    w.add_filebtn->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.add_filebtn, Qt::Key_Space);
    QCOMPARE(seen, QStringList{date});
}

// The captions of both lists are drawn in the font of their rows, each
// caption fits its column and the columns fit the list, in every shipped
// language.
void TestCorvidaneWindow::headerCaptionsFitInTheRowsFont_data()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code <= 10; ++code)
        QTest::newRow(qPrintable(repair::LanguageCodeOfType(code))) << code;
}

void TestCorvidaneWindow::headerCaptionsFitInTheRowsFont()
{
    QFETCH(int, code);
    Harness h;
    h.w.LoadLanguage(code);
    const auto english = qScopeGuard([&h] { h.w.LoadLanguage(English); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // A file without video and a damaged video: the second is offered the
    // advanced repair, the longer of the two action links.
    QByteArray recording = AgTest::ReadAll(Fixture("mp4-h264.mp4"));
    recording.truncate(recording.lastIndexOf("moov") - 4);
    QDir().mkpath(Dir(QStringLiteral("in")));
    QVERIFY(AgTest::WriteAll(Dir(QStringLiteral("in/cut.mp4")), recording));
    h.chosen = QStringList{RandomFile(Dir(QStringLiteral("in")), QStringLiteral("a.mp4"), 4000),
                           Dir(QStringLiteral("in/cut.mp4"))};
    h.w.show();
    h.w.OnAddMOVFile();
    const auto check = [&](QTreeWidget* list) {
        QCoreApplication::processEvents();
        QHeaderView* header = list->header();
        // The rows' font: the items' own, else the list's.
        QTreeWidgetItem* first = list->topLevelItem(0);
        const QFont rows = first->data(0, Qt::FontRole).isValid() ? first->font(0) : list->font();
        // The captions are painted on the header's viewport in its font;
        // their room is measured in the header's font.
        const auto describe = [](const QFont& f) {
            const QFontInfo i(f);
            return i.family() + QStringLiteral(" %1pt weight %2").arg(i.pointSize()).arg(i.weight());
        };
        for (QWidget* painted : {static_cast<QWidget*>(header), header->viewport()})
            QVERIFY2(describe(painted->font()) == describe(rows),
                     qPrintable(list->objectName() + QStringLiteral(": captions in ") + describe(painted->font())
                                + QStringLiteral(", rows in ") + describe(rows)));
        // The section's own margins of the list's style sheet (1 px a side)
        // and the style's margins around a caption.
        const int margins = 2 + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetrics metrics(header->viewport()->font());
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString caption = list->headerItem()->text(i);
            const int needed = metrics.horizontalAdvance(caption) + margins;
            QVERIFY2(header->sectionSize(i) >= needed, qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                                      .arg(list->objectName(), caption)
                                                                      .arg(needed)
                                                                      .arg(header->sectionSize(i))));
        }
        // The columns fit the list: no column, and no action, out of sight.
        QVERIFY2(
            header->length() <= list->viewport()->width(),
            qPrintable(
                list->objectName()
                + QStringLiteral(": %1 px of columns in %2 px").arg(header->length()).arg(list->viewport()->width())));
        for (QPushButton* action : list->viewport()->findChildren<QPushButton*>()) {
            if (!action->isVisibleTo(list))
                continue;
            const QRect shown = QRect(action->mapTo(list->viewport(), QPoint(0, 0)), action->size())
                                    .intersected(list->viewport()->rect());
            QVERIFY2(action->fontMetrics().horizontalAdvance(action->text()) <= shown.width(),
                     qPrintable(action->text() + QStringLiteral(" is cut off")));
        }
    };
    check(h.w.m_pVideoList);
    if (QTest::currentTestFailed())
        return;
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    check(h.w.m_pRepairList);
}

void TestCorvidaneWindow::runRepairsAndSettlesRows()
{
    Harness h;
    const QString avi = CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("in")), QStringLiteral("trip.avi"));
    const QString loud =
        CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("in")), QStringLiteral("LOUD.AVI"));
    const QString junk = RandomFile(Dir(QStringLiteral("in")), QStringLiteral("junk.mp4"), 200000);
    // A recording cut before its movie box: a damaged video.
    QByteArray recording = AgTest::ReadAll(Fixture("mp4-h264.mp4"));
    recording.truncate(recording.lastIndexOf("moov") - 4);
    const QString cut = Dir(QStringLiteral("in")) + QStringLiteral("/cut.mp4");
    QVERIFY(AgTest::WriteAll(cut, recording));
    QVERIFY(!avi.isEmpty() && !loud.isEmpty());
    const QByteArray before = AgTest::Sha256OfFile(avi) + AgTest::Sha256OfFile(junk);
    h.chosen = QStringList{avi, junk, loud, cut};
    h.w.OnAddMOVFile();
    h.w.OnRepairMOVFiles();
    QVERIFY(h.w.frame_2->isVisibleTo(&h.w) && !h.w.AddFile_frame->isVisibleTo(&h.w));
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QCOMPARE(h.Status(0), QStringLiteral("Completed"));
    QCOMPARE(h.Status(1), QStringLiteral("Not a video"));
    QCOMPARE(h.Status(2), QStringLiteral("Completed"));
    QCOMPARE(h.Status(3), QStringLiteral("Awaiting Action"));
    QCOMPARE(h.Row(1)->checkState(0), Qt::Unchecked);
    // The engine's reason stays with the row.
    QVERIFY2(h.Row(1)->toolTip(8).contains(QLatin1String("not a video")), qPrintable(h.Row(1)->toolTip(8)));
    QVERIFY2(h.Row(3)->toolTip(8).contains(QLatin1String("needs a reference video")), qPrintable(h.Row(3)->toolTip(8)));
    QCOMPARE(qobject_cast<QPushButton*>(h.w.m_lstRowRecords[3].pActionButton)->text(),
             QStringLiteral("Advance Repair"));
    QVERIFY(!h.w.m_lstRowRecords[1].pActionButton->isVisibleTo(&h.w));
    QCOMPARE(qobject_cast<QPushButton*>(h.w.m_lstRowRecords[0].pActionButton)->text(), QStringLiteral("Preview"));
    // Each repaired row has its own copy, beside no source.
    const QStringList copies = h.w.RecordedCopies();
    QCOMPARE(copies.size(), 2);
    for (const QString& c : copies) {
        QVERIFY2(QFileInfo(c).size() > 0, qPrintable(c));
        QVERIFY(!c.startsWith(Dir()));
    }
    QVERIFY(!QFileInfo::exists(Dir(QStringLiteral("in/Repaired"))));
    QCOMPARE(AgTest::Sha256OfFile(avi) + AgTest::Sha256OfFile(junk), before);
    QVERIFY(h.w.saveBtn->isEnabled());
    // Checking an awaiting row is refused with the message: advanced repair
    // for a damaged video, none for a file that holds no video.
    h.Row(3)->setCheckState(0, Qt::Checked);
    h.w.OnRepairItemClicked(h.Row(3), 0);
    QCOMPARE(h.Row(3)->checkState(0), Qt::Unchecked);
    QVERIFY(h.Saw(QStringLiteral("severely damaged")));
    h.shown.clear();
    h.Row(1)->setCheckState(0, Qt::Checked);
    h.w.OnRepairItemClicked(h.Row(1), 0);
    QCOMPARE(h.Row(1)->checkState(0), Qt::Unchecked);
    QVERIFY(h.Saw(QStringLiteral("It is not a valid video file.")));
    QVERIFY(!h.Saw(QStringLiteral("severely damaged")));
    // A copy gone from disk: Select All leaves its row unchecked.
    QFile::remove(copies.first());
    h.w.OnSelectAllClicked(true);
    QCOMPARE(h.Row(0)->checkState(0), Qt::Unchecked);
    QCOMPARE(h.Row(2)->checkState(0), Qt::Checked);
}

// Each row of a run says what became of its file: repaired; not repaired
// with the engine's reason, offered the advanced repair where a sample can
// help; not a video or empty, with no advanced repair offered. No row
// without a copy stays ticked.
void TestCorvidaneWindow::everyRowSaysWhatHappened()
{
    struct Case {
        QString name;
        QString status;
        const char* reason; // in the line below the row, empty: no line
        bool ticked;
        QString action; // the visible action button's text, empty: none
    };
    const QString in = Dir(QStringLiteral("in"));
    QDir().mkpath(in);
    QByteArray recording = AgTest::ReadAll(Fixture("mp4-h264.mp4"));
    recording.truncate(recording.lastIndexOf("moov") - 4);
    QVERIFY(AgTest::WriteAll(in + QStringLiteral("/cut.mp4"), recording));
    QVERIFY(
        AgTest::WriteAll(in + QStringLiteral("/notes.mp4"), QByteArray("Shopping list: milk, eggs.\n").repeated(40)));
    RandomFile(in, QStringLiteral("noise.avi"), 60000);
    QVERIFY(AgTest::WriteAll(in + QStringLiteral("/empty.mp4"), QByteArray()));
    QVERIFY(!CopyTo(Fixture("avi-mjpeg-noindex.avi"), in, QStringLiteral("trip.avi")).isEmpty());
    const Case cases[] = {
        {QStringLiteral("trip.avi"), QStringLiteral("Completed"), "", true, QStringLiteral("Preview")},
        {QStringLiteral("cut.mp4"), QStringLiteral("Awaiting Action"),
         "Not repaired: the movie box is missing; needs a reference video", false, QStringLiteral("Advance Repair")},
        {QStringLiteral("notes.mp4"), QStringLiteral("Not a video"),
         "Not repaired: the file is not a video: no box of an MP4 or QuickTime file was found", false, QString()},
        {QStringLiteral("noise.avi"), QStringLiteral("Not a video"),
         "Not repaired: the file is not a video: nothing in it belongs to an AVI file", false, QString()},
        {QStringLiteral("empty.mp4"), QStringLiteral("Empty file"), "Not repaired: the file is empty", false,
         QString()},
        // Deleted after it was added: no sample can bring it back.
        {QStringLiteral("gone.mp4"), QStringLiteral("File missing"), "Not repaired: the file does not exist", false,
         QString()},
    };
    QVERIFY(AgTest::WriteAll(in + QStringLiteral("/gone.mp4"), recording));
    Harness h;
    for (const Case& c : cases)
        h.chosen << in + QLatin1Char('/') + c.name;
    h.w.OnAddMOVFile();
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), int(std::size(cases)));
    QVERIFY(QFile::remove(in + QStringLiteral("/gone.mp4")));
    h.w.show();
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    const auto check = [&](const char* when) {
        for (int i = 0; i < int(std::size(cases)); ++i) {
            const Case& c = cases[i];
            const QString row = c.name + QStringLiteral(" ") + QLatin1String(when) + QStringLiteral(": ");
            QCOMPARE(h.Row(i)->text(0), c.name);
            QVERIFY2(h.Status(i) == c.status, qPrintable(row + h.Status(i)));
            const QString line = h.Reason(i);
            QVERIFY2(line == QLatin1String(c.reason), qPrintable(row + line));
            QVERIFY2((h.Row(i)->checkState(0) == Qt::Checked) == c.ticked, qPrintable(row + QStringLiteral("ticked")));
            auto* button = qobject_cast<QPushButton*>(h.w.m_lstRowRecords[i].pActionButton);
            const QString action = button->isVisibleTo(&h.w) ? button->text() : QString();
            QVERIFY2(action == c.action, qPrintable(row + action));
        }
    };
    check("after the run");
    // Only the damaged video is worth a sample: the exit asks about it.
    h.answers = {Answer::Dismissed};
    QVERIFY(!h.w.close());
    QVERIFY(h.Saw(QStringLiteral("CloseDlg")));
    QVERIFY(h.w.m_pCloseDlg->label_2->text().contains(QLatin1String("advance repair")));
    // A file without a video is told so when ticked, and its row never
    // leads to the advanced repair.
    const struct {
        int row;
        const char* message;
    } refusals[] = {
        {2, "It is not a valid video file."},
        {3, "It is not a valid video file."},
        {4, "The file is empty, so there is no video to repair."},
        {5, "The video is no longer where it was added from, so there is nothing to repair."},
    };
    for (const auto& r : refusals) {
        h.shown.clear();
        h.Row(r.row)->setCheckState(0, Qt::Checked);
        h.w.OnRepairItemClicked(h.Row(r.row), 0);
        QCOMPARE(h.Row(r.row)->checkState(0), Qt::Unchecked);
        QVERIFY2(h.Saw(QLatin1String(r.message)), qPrintable(h.shown.join(QLatin1Char('|'))));
        QVERIFY(!h.Saw(QStringLiteral("severely damaged")));
        h.w.OnClickPreviewBtn(unsigned(r.row));
        QVERIFY2(!h.Saw(QStringLiteral("AdvancedRepair")), qPrintable(h.shown.join(QLatin1Char('|'))));
    }
    // The words stay with the rows in another language.
    h.w.LoadLanguage(German);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    h.w.LoadLanguage(English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    check("after a language change");
}

// A video the engine reported repaired whose copy then came out empty (the
// work folder's disk full, say): the row says it failed and why, unticked.
void TestCorvidaneWindow::repairedRowWithoutItsCopySaysWhy()
{
    Harness h;
    h.chosen = QStringList{CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("in")), QStringLiteral("a.avi"))};
    h.w.OnAddMOVFile();
    // On the repair thread, as the row is reported: the copy is emptied.
    connect(
        &h.w.RepairThread(), &ThreadVideoRepair::WriteAVIFileStatus, &h.w.RepairThread(),
        [](bool, const QString& name) {
            QFile copy(strWorkRoot + QStringLiteral("/Repaired/") + name);
            copy.resize(0);
        },
        Qt::DirectConnection);
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QCOMPARE(h.Status(0), QStringLiteral("Failed"));
    QCOMPARE(h.Reason(0), QStringLiteral("Not repaired: the repaired copy is missing or empty"));
    QCOMPARE(h.Row(0)->checkState(0), Qt::Unchecked);
    QVERIFY(!h.w.m_lstRowRecords[0].pActionButton->isVisibleTo(&h.w));
}

// Recordings whose media data hold nothing like the sample's video: the
// advanced repair fails, and says so with the engine's reason, in the
// closing message and on the row, which awaits another sample; a repair of
// several videos with the sample tells how many failed.
void TestCorvidaneWindow::advancedRepairThatFailsSaysWhy()
{
    Harness h;
    QByteArray noise = AgTest::ReadAll(RandomFile(Dir(QStringLiteral("in")), QStringLiteral("noise"), 300000));
    const QByteArray ftyp = QByteArray::fromHex("00000014") + "ftypisom" + QByteArray::fromHex("00000200") + "isom";
    QByteArray mdat = QByteArray::fromHex("00000000") + "mdat" + noise;
    qToBigEndian<quint32>(quint32(mdat.size()), mdat.data());
    const QString damaged = Dir(QStringLiteral("in/party.mp4"));
    QVERIFY(AgTest::WriteAll(damaged, ftyp + mdat));
    const QString other = Dir(QStringLiteral("in/dinner.mp4"));
    QVERIFY(AgTest::WriteAll(other, ftyp + mdat));
    const QString sample = Fixture("mp4-h264.mp4");
    QVERIFY(QFileInfo::exists(sample));
    h.chosen = QStringList{damaged, other};
    h.w.OnAddMOVFile();
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QCOMPARE(h.Status(0), QStringLiteral("Awaiting Action"));
    QCOMPARE(h.Reason(0), QStringLiteral("Not repaired: the movie box is missing; needs a reference video"));
    h.shown.clear();
    // Advance Repair -> Next -> Browse the sample -> Repair.
    h.onDialog = [&](QDialog* d) {
        if (auto* intro = qobject_cast<AdvancedRepairDlg*>(d)) {
            intro->OnclickedNextDialog();
        } else if (auto* ref = qobject_cast<ReferenceFileDlg*>(d)) {
            QVERIFY(!ref->RefRepairBtn->isEnabled() && !ref->refe_CheckBox->isEnabled());
            ref->chooseReference = [&](QWidget*) { return sample; };
            ref->OnBrowseRefrenceFile();
            QCOMPARE(ref->RefPath_Edit->toPlainText(), sample);
            ref->RefRepairBtn->click();
        }
    };
    h.w.OnClickPreviewBtn(0);
    QVERIFY(bReferenceMode);
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QCOMPARE(strReferenceFile, sample);
    const char* const reason = "no H.264 video like the reference video's was found in the damaged file";
    QVERIFY2(h.Saw(QStringLiteral("repairFinishDialog: The repair failed: ") + QLatin1String(reason)),
             qPrintable(h.shown.join(QLatin1Char('|'))));
    QVERIFY(!h.Saw(QStringLiteral("completed")));
    QCOMPARE(h.w.stringLabl->text(), QStringLiteral("Advance Repair Failed"));
    QCOMPARE(h.Status(0), QStringLiteral("Awaiting Action"));
    QCOMPARE(h.Reason(0), QStringLiteral("Not repaired: ") + QLatin1String(reason));
    auto* button = qobject_cast<QPushButton*>(h.w.m_lstRowRecords[0].pActionButton);
    QVERIFY(button->isVisibleTo(&h.w) && button->text() == QStringLiteral("Advance Repair"));
    QVERIFY(h.w.RecordedCopies().isEmpty());
    QCOMPARE(h.Status(1), QStringLiteral("Awaiting Action"));

    // Both videos with the sample ("apply to all files of same format"):
    // the message tells how many failed.
    h.shown.clear();
    h.onDialog = [&](QDialog* d) {
        if (auto* intro = qobject_cast<AdvancedRepairDlg*>(d)) {
            intro->OnclickedNextDialog();
        } else if (auto* ref = qobject_cast<ReferenceFileDlg*>(d)) {
            ref->chooseReference = [&](QWidget*) { return sample; };
            ref->OnBrowseRefrenceFile();
            ref->refe_CheckBox->toggle(); // as its accessible Toggle action ticks it
            ref->RefRepairBtn->click();
        }
    };
    h.w.OnClickPreviewBtn(0);
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QVERIFY2(h.Saw(QStringLiteral("repairFinishDialog: The repair failed for 2 of 2 videos.")),
             qPrintable(h.shown.join(QLatin1Char('|'))));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(h.Reason(i), QStringLiteral("Not repaired: ") + QLatin1String(reason));
    // The next advanced repair, unticked, is of its own video only.
    h.shown.clear();
    h.onDialog = [&](QDialog* d) {
        if (auto* intro = qobject_cast<AdvancedRepairDlg*>(d)) {
            intro->OnclickedNextDialog();
        } else if (auto* ref = qobject_cast<ReferenceFileDlg*>(d)) {
            QVERIFY(!ref->refe_CheckBox->isChecked());
            ref->chooseReference = [&](QWidget*) { return sample; };
            ref->OnBrowseRefrenceFile();
            ref->RefRepairBtn->click();
        }
    };
    h.w.OnClickPreviewBtn(1);
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QVERIFY2(h.Saw(QStringLiteral("repairFinishDialog: The repair failed: ") + QLatin1String(reason)),
             qPrintable(h.shown.join(QLatin1Char('|'))));
}

void TestCorvidaneWindow::moovLessMp4AwaitsActionThenRepairsWithReference_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("line"); // the line below the row
    QTest::addColumn<int>("streams");
    QTest::newRow("H.264 + AAC") << "avc-aac" << "Completed" << "" << 2;
    // Sound the rebuild does not carry: the pictures are saved, and the
    // row says what the copy lacks.
    QTest::newRow("H.264 + AC-3") << "avc-ac3" << "Partly repaired"
                                  << "Repaired without its sound: AC-3 sound is not rebuilt" << 1;
}

// The MP4 with its movie box cut out: nothing says how its samples are laid
// out, so a run without a sample must leave it for the advanced repair; the
// retry through the advanced-repair dialogs with a sample recorded with the
// same settings rebuilds it.
void TestCorvidaneWindow::moovLessMp4AwaitsActionThenRepairsWithReference()
{
    QFETCH(QString, recording);
    QFETCH(QString, status);
    QFETCH(QString, line);
    QFETCH(int, streams);
    const QString rebuild = AgTest::FixtureDir() + QStringLiteral("/video-mp4-rebuild/");
    const QString sample = rebuild + recording + QStringLiteral("-ref.mp4");
    const QByteArray cut = AgTest::ReadAll(rebuild + recording + QStringLiteral("-nomoov.mp4"));
    QVERIFY(!cut.contains("moov") && cut.contains("mdat") && QFileInfo::exists(sample));
    const QString path = Dir(QStringLiteral("in/no-index.mp4"));
    QDir().mkpath(Dir(QStringLiteral("in")));
    QVERIFY(AgTest::WriteAll(path, cut));
    Harness h;
    h.chosen = QStringList{path};
    h.w.OnAddMOVFile();
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QCOMPARE(h.Status(0), QStringLiteral("Awaiting Action"));
    QVERIFY(h.w.RecordedCopies().isEmpty());

    h.shown.clear();
    h.onDialog = [&](QDialog* d) {
        if (auto* intro = qobject_cast<AdvancedRepairDlg*>(d)) {
            intro->OnclickedNextDialog();
        } else if (auto* ref = qobject_cast<ReferenceFileDlg*>(d)) {
            ref->chooseReference = [&](QWidget*) { return sample; };
            ref->OnBrowseRefrenceFile();
            ref->RefRepairBtn->click();
        }
    };
    h.w.OnClickPreviewBtn(0);
    QVERIFY(bReferenceMode);
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QTRY_VERIFY_WITH_TIMEOUT(h.RunEnded(), 60000);
    QCOMPARE(h.Status(0), status);
    QVERIFY(h.Saw(QStringLiteral("repairFinishDialog: Repair process completed.")));
    QCOMPARE(h.Reason(0), line); // no reason any more; what a copy lacks
    const QStringList copies = h.w.RecordedCopies();
    QCOMPARE(copies.size(), 1);
    // The copy is a movie ffprobe reads, with the sample's streams that were rebuilt.
    const AgTest::ProcessResult probe =
        AgTest::Run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type"),
                                                QStringLiteral("-of"), QStringLiteral("csv=p=0"), copies.first()});
    QVERIFY2(probe.exitCode == 0 && probe.err.isEmpty(), probe.err.constData());
    QCOMPARE(probe.out.trimmed().split('\n').size(), streams);
    QCOMPARE(AgTest::ReadAll(path), cut);
}

void TestCorvidaneWindow::previewStartsThePlayerWithTheCopy()
{
    Harness h;
    const QString record = Dir(QStringLiteral("player-args.txt"));
    const QString player = Dir(QStringLiteral("stub-player"));
    AgTest::WriteAll(player,
                     QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n").arg(record).toUtf8());
    QFile::setPermissions(player, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    {
        auto settings = platform::OpenRegistryKey(g_strSettingsRoot);
        settings->setValue(QStringLiteral("PlayerProgram"), player);
        platform::SyncSettings(*settings);
    }
    // A name that a player would read as a switch.
    const QString avi = CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("in")), QStringLiteral("-fs.avi"));
    h.chosen = QStringList{avi};
    h.w.OnAddMOVFile();
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QCOMPARE(h.Status(0), QStringLiteral("Completed"));
    h.w.OnClickPreviewBtn(0);
    QVERIFY(h.w.Player().waitForFinished(60000));
    const QStringList args = QString::fromUtf8(AgTest::ReadAll(record)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(args, QStringList({QStringLiteral("--"), h.w.RecordedCopies().first()}));
    QVERIFY(args.last().endsWith(QStringLiteral("/-fs.avi")));
}

void TestCorvidaneWindow::savingSameNamesIntoAFolderAndBesideTheSources()
{
    Harness h;
    const QString one =
        CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("cam1")), QStringLiteral("clip.avi"));
    const QString two =
        CopyTo(Fixture("avi-mpeg4-noindex.avi"), Dir(QStringLiteral("cam2")), QStringLiteral("clip.avi"));
    QVERIFY(!one.isEmpty() && !two.isEmpty());
    h.chosen = QStringList{one, two};
    h.w.OnAddMOVFile();
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QCOMPARE(h.Status(0), QStringLiteral("Completed"));
    QCOMPARE(h.Status(1), QStringLiteral("Completed"));
    const QStringList copies = h.w.RecordedCopies();
    QCOMPARE(copies.size(), 2);
    QVERIFY(AgTest::Sha256OfFile(copies[0]) != AgTest::Sha256OfFile(copies[1]));
    // The Path column shows the videos added, never the private copies.
    QCOMPARE(h.Row(0)->text(1), one);
    QCOMPARE(h.Row(1)->text(1), two);

    // Into a folder: both, the second under a free name, byte for byte.
    const QString out = Dir(QStringLiteral("out"));
    QDir().mkpath(out);
    h.onDialog = [&](QDialog* d) {
        if (auto* save = qobject_cast<SaveDlgClass*>(d)) {
            // Browse serves the custom location only, and looks disabled until it is chosen.
            QVERIFY(!save->LocBrowse_Btn->isEnabled());
            const QImage disabled = save->LocBrowse_Btn->grab().toImage();
            save->customLoc->toggle(); // as its accessible Toggle action changes it
            QVERIFY(save->LocBrowse_Btn->isEnabled());
            QVERIFY(save->LocBrowse_Btn->grab().toImage() != disabled);
            QVERIFY(!save->Save->isEnabled());
            save->chooseFolder = [&](QWidget*) { return out; };
            save->OnBrowseBtn();
            save->OnSaveFiles();
        }
    };
    h.w.OnClickedSaveButton();
    // While the copies are made, the exit is refused (it would delete what
    // the save reads) and no question is asked.
    h.answers = {Answer::Yes};
    QVERIFY(!h.w.close());
    QVERIFY(h.Saw(QStringLiteral("being saved")));
    QCOMPARE(h.answers.size(), size_t(1));
    h.answers.clear();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("Repaired files saved successfully.")), 120000);
    QCOMPARE(AgTest::Sha256OfFile(out + QStringLiteral("/clip.avi")), AgTest::Sha256OfFile(copies[0]));
    QCOMPARE(AgTest::Sha256OfFile(out + QStringLiteral("/Copy(2)_clip.avi")), AgTest::Sha256OfFile(copies[1]));

    // Again into the same folder: nothing is overwritten, a third name is
    // taken. Both rows ticked again by the accessible Toggle action of "Select All".
    h.shown.clear();
    QCOMPARE(h.w.Select_All->checkState(), Qt::Unchecked);
    h.w.Select_All->toggle();
    QCOMPARE(h.Row(0)->checkState(0), Qt::Checked);
    QCOMPARE(h.Row(1)->checkState(0), Qt::Checked);
    const QByteArray first = AgTest::Sha256OfFile(out + QStringLiteral("/clip.avi"));
    h.w.OnClickedSaveButton();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("Repaired files saved successfully.")), 120000);
    QCOMPARE(AgTest::Sha256OfFile(out + QStringLiteral("/clip.avi")), first);
    QVERIFY(QFileInfo::exists(out + QStringLiteral("/Copy(3)_clip.avi")));

    // A folder that cannot be written (gone after it was chosen, a file in
    // its place; read-only rights would not stop root): reported, never
    // "saved successfully".
    h.shown.clear();
    h.w.OnSelectAllClicked(true);
    const QString locked = Dir(QStringLiteral("locked"));
    AgTest::WriteAll(locked, "a file, not a folder");
    h.onDialog = [&](QDialog* d) {
        if (auto* save = qobject_cast<SaveDlgClass*>(d)) {
            save->customLoc->setChecked(true);
            save->OnChnageLocOfRepairedFiles();
            save->chooseFolder = [&](QWidget*) { return locked; };
            save->OnBrowseBtn();
            save->OnSaveFiles();
        }
    };
    h.w.OnClickedSaveButton();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("could not be saved")), 120000);
    QVERIFY(!h.Saw(QStringLiteral("saved successfully")));
    // It looks as a failure, says why, and leaves the rows ticked and Save
    // enabled for another folder.
    QVERIFY(h.w.m_pInfoDlg->IsWarning());
    QVERIFY2(h.Saw(QStringLiteral("clip.avi: ") + QString::fromLocal8Bit(strerror(ENOTDIR))),
             qPrintable(h.shown.join(QLatin1Char('|'))));
    QCOMPARE(h.Row(0)->checkState(0), Qt::Checked);
    QCOMPARE(h.Row(1)->checkState(0), Qt::Checked);
    QVERIFY(h.w.saveBtn->isEnabled());

    // Beside the sources: "<source folder>/Repaired/clip.avi" in each.
    h.shown.clear();
    h.w.OnSelectAllClicked(true);
    h.onDialog = [&](QDialog* d) {
        if (auto* save = qobject_cast<SaveDlgClass*>(d))
            save->OnSaveFiles(); // the source location is chosen on opening
    };
    h.w.OnClickedSaveButton();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("Repaired files saved successfully.")), 120000);
    const QString kept1 = Dir(QStringLiteral("cam1/Repaired/clip.avi"));
    const QString kept2 = Dir(QStringLiteral("cam2/Repaired/clip.avi"));
    QCOMPARE(AgTest::Sha256OfFile(kept1), AgTest::Sha256OfFile(copies[0]));
    QCOMPARE(AgTest::Sha256OfFile(kept2), AgTest::Sha256OfFile(copies[1]));

    // Back (Yes) drops the private copies, never the saved ones.
    h.answers = {Answer::Yes};
    h.w.OnBackBtnClicked();
    QVERIFY(h.w.AddFile_frame->isVisibleTo(&h.w));
    QVERIFY(!QFileInfo::exists(copies[0]) && !QFileInfo::exists(copies[1]));
    QVERIFY(QFileInfo::exists(kept1) && QFileInfo::exists(kept2));
    QVERIFY(QFileInfo::exists(out + QStringLiteral("/clip.avi")));
    QCOMPARE(h.w.m_pVideoList->topLevelItemCount(), 2); // the file list stays
}

// The real questions and messages, answered by keys: Back and Yes after a
// run, then after a run whose save fails (the destination is not a
// folder; its message closed by Return), Yes by Return and by Space: the
// start page comes back each time.
void TestCorvidaneWindow::backByKeysAfterAFailedSave()
{
    Harness h;
    h.w.runDialog = [](QDialog* d) { return d->exec(); };
    h.w.ask = [](QuestionDialog* d) { return d->Ask(); };
    h.w.show();
    QApplication::setActiveWindow(&h.w);
    const QString one =
        CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("cam1")), QStringLiteral("clip.avi"));
    QVERIFY(!one.isEmpty());
    const QString locked = Dir(QStringLiteral("locked"));
    AgTest::WriteAll(locked, "a file, not a folder");
    h.chosen = QStringList{one};
    h.w.OnAddMOVFile();
    // Presses KEY on the button of the modal window named BUTTON (its
    // object name), as the keyboard reaches it.
    auto press = [](const char* button, Qt::Key key) {
        AgTest::AnswerModals([button, key](QWidget* modal) {
            auto* b = modal->findChild<QPushButton*>(QString::fromLatin1(button));
            if (!b) {
                modal->close();
                return;
            }
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, key);
        });
    };
    // A first run left by Back without a save, then two whose save fails.
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Return, Qt::Key_Space};
    for (int round = 0; round < 3; ++round) {
        const Qt::Key key = keys[round];
        bool closed = false;
        AgTest::AnswerModals([&closed](QWidget* modal) {
            // The end of the run's message.
            closed = true;
            QTest::keyClick(modal, Qt::Key_Return);
            if (modal->isVisible())
                modal->close();
        });
        h.w.OnRepairMOVFiles();
        QTRY_VERIFY_WITH_TIMEOUT(closed && h.RunEnded(), 240000);
        QCOMPARE(h.Status(0), QStringLiteral("Completed"));
        // Save into the file: it fails and says so.
        if (round > 0) {
            AgTest::AnswerModals([&locked](QWidget* modal) {
                auto* save = qobject_cast<SaveDlgClass*>(modal);
                if (!save) {
                    modal->close();
                    return;
                }
                save->customLoc->setChecked(true);
                save->chooseFolder = [&locked](QWidget*) { return locked; };
                save->OnBrowseBtn();
                save->Save->setFocus(Qt::TabFocusReason);
                QTest::keyClick(save->Save, Qt::Key_Return);
            });
            bool warned = false;
            AgTest::AnswerModals([&warned](QWidget* modal) {
                auto* info = qobject_cast<InfoMessageDlg*>(modal);
                warned = info && info->label_2->text().contains(QLatin1String("could not be saved"));
                QTest::keyClick(modal, Qt::Key_Return);
                if (modal->isVisible())
                    modal->close();
            });
            h.w.saveBtn->setFocus(Qt::TabFocusReason);
            QTest::keyClick(h.w.saveBtn, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(warned && !h.w.m_pInfoDlg->isVisible() && h.w.BackBtn->isEnabled(), 120000);
        }
        // Back, and Yes by KEY.
        press("YesBtn", key);
        h.w.BackBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(h.w.BackBtn, Qt::Key_Return);
        QTRY_VERIFY2(h.w.AddFile_frame->isVisibleTo(&h.w), round == 0 ? "after a run" : "after a failed save");
        QVERIFY(!h.w.frame_2->isVisibleTo(&h.w));
        AgTest::ClearModalAnswers();
    }
}

// Help by keys where no program opens its page: the message names the page's
// address, every line of it inside the message's dialog, above its OK.
void TestCorvidaneWindow::helpWithoutABrowserShowsTheWholeAddress()
{
    Harness h;
    h.w.openUrl = [](const QUrl&) { return false; };
    h.w.show();
    QApplication::setActiveWindow(&h.w);
    h.w.HelpBtn_1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(h.w.HelpBtn_1, Qt::Key_Return);
    QVERIFY(h.Saw(QStringLiteral("Open it by hand")));
    InfoMessageDlg* box = h.w.m_pInfoDlg;
    QLabel* text = box->label_2;
    QVERIFY2(text->text().contains(QLatin1String("https://")), qPrintable(text->text()));
    const int needed = text->heightForWidth(text->width());
    QVERIFY2(needed <= text->height(), qPrintable(QStringLiteral("%1 of %2 pixels").arg(text->height()).arg(needed)));
    const QRect shown(text->mapTo(box, QPoint(0, 0)), text->size());
    QVERIFY(QRect(QPoint(0, 0), box->size()).contains(shown));
    QVERIFY(box->OkBtn->mapTo(box, QPoint(0, 0)).y() >= shown.bottom());
}

// A video listed before the language changes: its dates follow into the
// new language's form, and back.
void TestCorvidaneWindow::listedDatesFollowTheLanguage()
{
    Harness h;
    h.chosen = QStringList{RandomFile(Dir(QStringLiteral("in")), QStringLiteral("a.mp4"), 4000)};
    h.w.OnAddMOVFile();
    QTreeWidgetItem* row = h.w.m_pVideoList->topLevelItem(0);
    QVERIFY(row);
    const QDateTime modified = QFileInfo(h.chosen.first()).lastModified();
    const auto english = qScopeGuard([&h] { h.w.LoadLanguage(English); });
    h.w.LoadLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(row->text(7), modified.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    h.w.LoadLanguage(English);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(row->text(7), modified.toString(QStringLiteral("ddd MMM dd yyyy hh:mm:ss")));
}

void TestCorvidaneWindow::stopDeletesOnlyThisRunsCopies()
{
    Harness h;
    // A copy an earlier run kept beside the sources.
    const QString keptDir = Dir(QStringLiteral("in/Repaired"));
    QDir().mkpath(keptDir);
    const QString kept = keptDir + QStringLiteral("/v0.avi");
    AgTest::WriteAll(kept, "kept by the user");
    g_lstKeptCopies << kept;
    QStringList videos;
    for (int i = 0; i < 4; ++i)
        videos << CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("in")), QStringLiteral("v%1.avi").arg(i));
    h.chosen = videos;
    h.w.OnAddMOVFile();
    const QString cache =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Corvidane");
    const QStringList cacheBefore = FilesBelow(cache);
    // The engine waits at its first outcome until the window has taken the
    // user's Stop, so that the moment is the same on every run.
    // (The window's answer is connected first: a slot connected after the
    // waiting one would only be posted once the wait is over.)
    QSemaphore stopped;
    bool asked = false;
    bool goesOnAfterNo = false;
    connect(&h.w.RepairThread(), &ThreadVideoRepair::WriteAVIFileStatus, &h.w, [&](bool, const QString&) {
        if (asked)
            return;
        asked = true;
        h.answers = {Answer::No};
        h.w.OnStop(); // No: the run goes on
        goesOnAfterNo = !bStopProcess;
        h.answers = {Answer::Yes};
        h.w.OnStop();
        stopped.release();
    });
    bool first = true;
    connect(
        &h.w.RepairThread(), &ThreadVideoRepair::WriteAVIFileStatus, &h.w.RepairThread(),
        [&](bool, const QString&) {
            if (first) {
                first = false;
                stopped.tryAcquire(1, 120000);
            }
        },
        Qt::DirectConnection);
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.RunEnded() && asked, 240000);
    QVERIFY(goesOnAfterNo);
    QVERIFY(!h.Saw(QStringLiteral("repairFinishDialog")));
    // The row repaired before the stop stays repaired, with its copy; the
    // others are aborted.
    QCOMPARE(h.Status(0), QStringLiteral("Completed"));
    for (int i = 1; i < 4; ++i)
        QCOMPARE(h.Status(i), QStringLiteral("Aborted"));
    QCOMPARE(h.w.stringLabl->text(), QStringLiteral("Repair Process Stopped"));
    const QStringList copies = h.w.RecordedCopies();
    QCOMPARE(copies.size(), 1);
    QVERIFY(QFileInfo(copies.first()).size() > 0);
    QVERIFY(qobject_cast<QPushButton*>(h.w.m_lstRowRecords[0].pActionButton)->isVisibleTo(&h.w));
    QVERIFY(h.w.saveBtn->isEnabled());
    // Nothing else of the run is left in the private folders; the kept copy stays.
    for (const QString& f : FilesBelow(cache))
        QVERIFY2(!f.endsWith(QStringLiteral(".avi")) || cacheBefore.contains(f) || copies.contains(f), qPrintable(f));
    QCOMPARE(AgTest::ReadAll(kept), QByteArray("kept by the user"));
    QCOMPARE(FilesBelow(keptDir), QStringList{kept});

    // Back and Repair again: the aborted videos are repaired.
    h.answers = {Answer::Yes};
    h.w.OnBackBtnClicked();
    QVERIFY(h.w.AddFile_frame->isVisibleTo(&h.w));
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(h.Status(i), QStringLiteral("Completed"));
}

// A stop during the advanced repair of a moov-less MP4, once the rebuild
// wrote its work file: the video awaits the advanced repair again (its
// button says so), nothing of the stopped rebuild is left in the private
// folders, and the advanced repair run again rebuilds it.
void TestCorvidaneWindow::stopDuringTheRebuildKeepsTheAdvancedRepair()
{
    const QString rebuild = AgTest::FixtureDir() + QStringLiteral("/video-mp4-rebuild/");
    const QString sample = rebuild + QStringLiteral("avc-aac-ref.mp4");
    const QString path =
        CopyTo(rebuild + QStringLiteral("avc-aac-nomoov.mp4"), Dir(QStringLiteral("in")), QStringLiteral("long.mp4"));
    QVERIFY(!path.isEmpty());
    Harness h;
    h.chosen = QStringList{path};
    h.w.OnAddMOVFile();
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QCOMPARE(h.Status(0), QStringLiteral("Awaiting Action"));
    const QString cache =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Corvidane");
    const QStringList cacheBefore = FilesBelow(cache);

    // The engine waits after the rebuild's work file until the window took
    // the user's Stop (the window's answer is connected first).
    QSemaphore stopped;
    bool rebuilding = false;
    bool asked = false;
    connect(&h.w.RepairThread(), &ThreadVideoRepair::setProgressvalue, &h.w, [&](unsigned long value) {
        if (asked || !bReferenceMode || value < 60)
            return;
        asked = true;
        h.answers = {Answer::Yes};
        h.w.OnStop();
        stopped.release();
    });
    connect(
        &h.w.RepairThread(), &ThreadVideoRepair::SetProgressBarRange, &h.w.RepairThread(),
        [&](unsigned long range) { rebuilding = range == 100; }, Qt::DirectConnection);
    bool first = true;
    connect(
        &h.w.RepairThread(), &ThreadVideoRepair::setProgressvalue, &h.w.RepairThread(),
        [&](unsigned long value) {
            if (first && rebuilding && value >= 60) {
                first = false;
                stopped.tryAcquire(1, 120000);
            }
        },
        Qt::DirectConnection);
    const auto advancedRepair = [&] {
        h.shown.clear();
        h.onDialog = [&](QDialog* d) {
            if (auto* intro = qobject_cast<AdvancedRepairDlg*>(d)) {
                intro->OnclickedNextDialog();
            } else if (auto* ref = qobject_cast<ReferenceFileDlg*>(d)) {
                ref->chooseReference = [&](QWidget*) { return sample; };
                ref->OnBrowseRefrenceFile();
                ref->RefRepairBtn->click();
            }
        };
        h.w.OnClickPreviewBtn(0);
    };
    advancedRepair();
    QTRY_VERIFY_WITH_TIMEOUT(h.RunEnded() && asked, 240000);
    QVERIFY(!first);
    QVERIFY(!h.Saw(QStringLiteral("repairFinishDialog")));
    QCOMPARE(h.Status(0), QStringLiteral("Awaiting Action"));
    auto* button = qobject_cast<QPushButton*>(h.w.m_lstRowRecords[0].pActionButton);
    QCOMPARE(button->text(), QStringLiteral("Advance Repair"));
    QVERIFY(button->isVisibleTo(&h.w) && button->isEnabled());
    QVERIFY(h.w.RecordedCopies().isEmpty());
    for (const QString& f : FilesBelow(cache))
        QVERIFY2(cacheBefore.contains(f), qPrintable(f));

    advancedRepair();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    QTRY_VERIFY_WITH_TIMEOUT(h.RunEnded(), 60000);
    QCOMPARE(h.Status(0), QStringLiteral("Completed"));
    QCOMPARE(h.w.RecordedCopies().size(), 1);
}

void TestCorvidaneWindow::escapeOnExitAndBackDeletesNothing()
{
    Harness h;
    const QString avi = CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("in")), QStringLiteral("a.avi"));
    // A recording cut before its movie box: it awaits the advanced repair.
    QByteArray recording = AgTest::ReadAll(Fixture("mp4-h264.mp4"));
    recording.truncate(recording.lastIndexOf("moov") - 4);
    const QString junk = Dir(QStringLiteral("in/b.mov"));
    QVERIFY(AgTest::WriteAll(junk, recording));
    h.chosen = QStringList{avi, junk};
    h.w.OnAddMOVFile();
    h.w.show();
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    const QStringList copies = h.w.RecordedCopies();
    QCOMPARE(copies.size(), 1);
    // Escape on the exit question (the advanced-repair one: a row awaits).
    h.answers = {Answer::Dismissed};
    QVERIFY(!h.w.close());
    QVERIFY(QFileInfo::exists(copies.first()));
    // Escape on Back, twice (a stale answer must not count).
    h.answers = {Answer::Dismissed};
    h.w.OnBackBtnClicked();
    QVERIFY(h.w.frame_2->isVisibleTo(&h.w));
    QVERIFY(QFileInfo::exists(copies.first()));
    // Yes to "run the advanced repair first?" keeps the window.
    h.answers = {Answer::Yes};
    QVERIFY(!h.w.close());
    QVERIFY(QFileInfo::exists(copies.first()));
    // No: the program ends and its private copies go.
    h.answers = {Answer::No};
    QVERIFY(h.w.close());
    QVERIFY(!QFileInfo::exists(copies.first()));
    QVERIFY(QFileInfo::exists(avi) && QFileInfo::exists(junk));
}

void TestCorvidaneWindow::languageSwitchRewordsAndWritesThreeKeys()
{
    Harness h;
    MarkerTranslator marker;
    h.w.installTranslators = [&](int) {
        QCoreApplication::removeTranslator(&marker);
        QCoreApplication::installTranslator(&marker);
    };
    const QString avi = CopyTo(Fixture("avi-mjpeg-noindex.avi"), Dir(QStringLiteral("in")), QStringLiteral("a.avi"));
    const QString junk = RandomFile(Dir(QStringLiteral("in")), QStringLiteral("b.mp4"), 50000);
    h.chosen = QStringList{avi, junk};
    h.w.OnAddMOVFile();
    h.w.OnRepairMOVFiles();
    QTRY_VERIFY_WITH_TIMEOUT(h.Saw(QStringLiteral("repairFinishDialog")), 240000);
    // As though the copy lacked the sample's sound and subtitles, in the
    // engine's own words.
    video_engine::MovieDescription sample, rebuilt;
    sample.tracks = {{"vide", {}, false}, {"soun", {}, false}, {"text", {}, false}};
    rebuilt.tracks = {{"vide", {}, false}};
    h.w.m_lstRowRecords[0].strMissing = video_engine::TracksNotRebuilt(sample, rebuilt);
    h.w.LoadLanguage(German);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString m = QStringLiteral("\u00bb");
    // Every text the window sets, on both pages, and every row status.
    for (QWidget* page : {static_cast<QWidget*>(h.w.AddFile_frame), static_cast<QWidget*>(h.w.frame_2)}) {
        for (QLabel* l : page->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || l == h.w.PercentLabl || l == h.w.FileNameLabl)
                continue;
            QVERIFY2(l->text().startsWith(m), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        }
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
            if (!b->text().isEmpty())
                QVERIFY2(b->text().startsWith(m), qPrintable(b->objectName() + QStringLiteral(": ") + b->text()));
            if (!b->toolTip().isEmpty())
                QVERIFY2(b->toolTip().startsWith(m), qPrintable(b->objectName()));
        }
    }
    QCOMPARE(h.Status(0), m + QStringLiteral("Partly repaired"));
    QCOMPARE(h.Status(1), m + QStringLiteral("Not a video"));
    // What the copy lacks is reworded phrase by phrase, the parts it names too.
    const QStringList lacks = h.Reason(0).split(QStringLiteral("; "));
    QCOMPARE(lacks.size(), 2);
    QVERIFY2(lacks[0].startsWith(m + QStringLiteral("Repaired without ") + m + m + QStringLiteral("its sound and ") + m
                                 + QStringLiteral("its subtitles: ") + m),
             qPrintable(h.Reason(0)));
    QVERIFY2(lacks[1].startsWith(m + QStringLiteral("a subtitle track (")), qPrintable(h.Reason(0)));
    // The engine's reason is reworded too, phrase by phrase.
    QVERIFY2(h.Reason(1).startsWith(m + QStringLiteral("Not repaired: ") + m
                                    + QStringLiteral("the file is not a video: ") + m),
             qPrintable(h.Reason(1)));
    QVERIFY2(h.Row(1)->toolTip(8).startsWith(m + QStringLiteral("the file is not a video: ") + m),
             qPrintable(h.Row(1)->toolTip(8)));
    QVERIFY(h.w.m_pRepairList->headerItem()->text(8).startsWith(m));
    QVERIFY(h.w.m_pVideoList->headerItem()->text(0).startsWith(m));
    QVERIFY(h.w.m_pStopDlg->label_6->text().startsWith(m));
    QVERIFY(h.w.m_pCloseDlg->label_2->text().startsWith(m));
    QVERIFY(h.w.m_pSaveDlg->defaultLoc->text().startsWith(m));
    // The German table: the wider Add button.
    QCOMPARE(h.w.pushButton->width(), 130);
    QCOMPARE(h.w.saveBtn->geometry(), QRect(620, 545, 210, 32));
    QVERIFY(g_bGerman && !g_bEnglish);
    QVERIFY(h.w.LanguageActions()[German]->isChecked());
    QVERIFY(!h.w.LanguageActions()[English]->isChecked());
    // LanguageType in the three programs' settings files.
    for (const char* key : {kSettingsRoot, kAmbergleamRoot, kFennoliteRoot}) {
        const QString ini = platform::RegistryKeyToIniPath(QString::fromLatin1(key));
        QVERIFY2(QFileInfo::exists(ini), qPrintable(ini));
        QSettings file(ini, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("LanguageType")).toInt(), int(German));
    }
    QCoreApplication::removeTranslator(&marker);
}

void TestCorvidaneWindow::moreToolsStartsTheSiblingAndQuits()
{
    Harness h;
    g_strProgramFolder = Dir(QStringLiteral("programs"));
    QDir().mkpath(g_strProgramFolder);
    bool quit = false;
    h.w.quit = [&] { quit = true; };
    // Missing: said so, the program stays.
    h.w.RepairPhotoAction()->trigger();
    QVERIFY(!quit);
    QVERIFY(h.Saw(QStringLiteral("could not be started")));
    // A stub beside the program, found by its absolute path (not the current folder).
    const QString marker = Dir(QStringLiteral("started.txt"));
    const QString stub = g_strProgramFolder + QStringLiteral("/Fennolite");
    AgTest::WriteAll(stub, QStringLiteral("#!/bin/sh\npwd > '%1'\n").arg(marker).toUtf8());
    QFile::setPermissions(stub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir::setCurrent(Dir());
    h.w.RepairPhotoAction()->trigger();
    QVERIFY(quit);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(marker).size() > 0, 60000);
    QCOMPARE(QString::fromUtf8(AgTest::ReadAll(marker)).trimmed(), QFileInfo(g_strProgramFolder).canonicalFilePath());
}

void TestCorvidaneWindow::toolRowFollowsItsSteps()
{
    Harness h;
    h.w.show();
    QWidget* const row[8] = {h.w.SeperateLbl_1, h.w.LangBtn_1,     h.w.SeperateLbl_3, h.w.AbutBtn_1,
                             h.w.HelpBtn_1,     h.w.SeperateLbl_4, h.w.UpdateBtn_1,   h.w.SeperateLbl_5};
    for (QWidget* w : row)
        w->hide();
    {
        const QSignalBlocker folded(h.w.MenuBtn_1);
        h.w.MenuBtn_1->setChecked(false);
    }
    const auto visibleAt = [&](bool on) {
        // As its accessible Toggle action changes it: the row follows.
        h.w.MenuBtn_1->toggle();
        QList<int> steps;
        if (h.w.MenuBtn_1->isChecked() != on)
            return steps;
        for (int i = 0; i < 8; ++i)
            steps << 0;
        for (int step = 1; step <= 22; ++step) {
            h.w.OnToolBarTimerSlot();
            for (int i = 0; i < 8; ++i)
                if (!steps[i] && row[i]->isVisible() == on)
                    steps[i] = step;
        }
        return steps;
    };
    // Unfolding shows one widget every second step, 30 ms apart.
    QCOMPARE(visibleAt(true), QList<int>({2, 4, 6, 8, 10, 12, 14, 16}));
    QVERIFY(h.w.LangBtn_1->isEnabled());
    // Folding hides them in the reverse order.
    QCOMPARE(visibleAt(false), QList<int>({20, 18, 16, 14, 12, 10, 8, 6}));
}

// Each shipped catalogue, loaded the way the language menu loads it, words
// the hidden save-location row, the window's buttons and lists and the two
// dialogs' fields, and carries the error texts the window can show.
void TestCorvidaneWindow::textsInEveryLanguage_data()
{
    QTest::addColumn<int>("code");
    for (int code = 1; code <= 10; ++code)
        QTest::newRow(qPrintable(repair::LanguageCodeOfType(code))) << code;
}

void TestCorvidaneWindow::textsInEveryLanguage()
{
    QFETCH(int, code);
    const QString lang = repair::LanguageCodeOfType(code);
    QTranslator catalogue;
    const QString qm = AgTest::BinDir() + QStringLiteral("/VideoTranslation/%1/LANG_%1.qm").arg(lang);
    QVERIFY2(catalogue.load(qm), qPrintable(qm));
    const char* const context = "corvidane::VideoRepairWindow";
    auto translated = [&](const char* ctx, const char* text) {
        const QString t = catalogue.translate(ctx, text);
        return t.isEmpty() || t == QLatin1String(text) ? QStringLiteral("(%1 untranslated)").arg(QLatin1String(text))
                                                       : t;
    };
    Harness h;
    h.w.LoadLanguage(code);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(h.w.ChnageLoc_Btn->text(), translated(context, "Click here"));
    QCOMPARE(h.w.chnageLoc_Labl->text(), translated(context, "To change location"));
    QCOMPARE(h.w.maximaBtn->toolTip(), translated(context, "Maximize"));
    QCOMPARE(h.w.m_pRepairList->accessibleName(), translated(context, "Repair results"));
    QCOMPARE(h.w.m_pSaveDlg->RefPath_Edit->accessibleName(),
             translated("corvidane::SaveDlgClass", "Destination folder"));
    QCOMPARE(h.w.m_pReferenceFileDlg->RefPath_Edit->accessibleName(),
             translated("corvidane::ReferenceFileDlg", "Sample video"));
    // The Select All boxes show their whole caption (box and words).
    for (const QCheckBox* box : {h.w.SelectAllBtn, h.w.Select_All}) {
        QCOMPARE(box->text(), translated(context, "Select All"));
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(QStringLiteral("%1: needs %2, has %3")
                                                                         .arg(box->text())
                                                                         .arg(box->sizeHint().width())
                                                                         .arg(box->width())));
    }
    const char* const messages[] = {
        "Repaired files will be saved at the source file location.",
        "The program could not be started: %1",
        "This process will stop after processing the current file.",
        "Do you want to stop the process?",
        "No video player was found. Install mpv or ffplay to preview repaired videos.",
        "The video player could not be started: %1",
        "No repaired file was selected, so nothing was saved.",
        "These repaired files could not be saved: %1",
        "Application Running! \nPlease halt the current process to Exit.",
        "Please wait while the repaired files are being saved.",
        "File missing",
        "The video is no longer where it was added from, so there is nothing to repair.",
        "Empty file",
        "Not a video",
        "Not repaired: %1",
        "Partly repaired",
        "The repair failed: %1",
        "The repair failed for %1 of %2 videos.\nCheck 'Status' column to see why.",
        "Repair Process Stopped",
        "The 'Status' column shows what became of each video. Click on the 'Save Repaired Files' to save the videos "
        "repaired before the stop.",
        "Advance Repair Failed",
        "The sample video did not help: the reason is given below each video that was not repaired. A sample "
        "recorded with the same camera and settings may help.",
    };
    for (const char* m : messages) {
        const QString t = translated(context, m);
        QVERIFY2(!t.endsWith(QLatin1String(" untranslated)")), qPrintable(lang + QStringLiteral(": ") + t));
        QCOMPARE(t.contains(QLatin1String("%1")), QByteArray(m).contains("%1"));
    }
    // The warning picture's name and the reasons of a failed save.
    const std::pair<const char*, const char*> others[] = {
        {"corvidane::InfoMessageDlg", "Warning"},
        {"corvidane::CopyThread", "a file of that name exists and was kept"},
        {"corvidane::CopyThread", "the repaired copy cannot be read"},
        {"corvidane::CopyThread", "the destination is full"},
        {"corvidane::CopyThread", "the copy failed"},
    };
    for (const auto& [ctx, m] : others) {
        const QString t = translated(ctx, m);
        QVERIFY2(!t.endsWith(QLatin1String(" untranslated)")), qPrintable(lang + QStringLiteral(": ") + t));
    }
    // The engine's reasons as a row shows them: phrase by phrase, with the
    // figures, the system's words and the phrases they hold; words of no
    // phrase stay as the engine wrote them.
    const char* const reasons = "corvidane::Reasons";
    const QString notAVideo = translated(reasons, "the file is not a video: %1");
    const QString readAt = translated(reasons, "the file cannot be read at byte %1: %2");
    const std::pair<QString, QString> rows[] = {
        {video_engine::EmptyFileReason(), translated(reasons, "the file is empty")},
        {video_engine::NotAVideoReason(QStringLiteral("nothing in it belongs to a video")),
         QString(notAVideo).replace(QLatin1String("%1"), translated(reasons, "nothing in it belongs to a video"))},
        {QStringLiteral("the movie box is missing; needs a reference video"),
         translated(reasons, "the movie box is missing") + QStringLiteral("; ")
             + translated(reasons, "needs a reference video")},
        {QStringLiteral("the file cannot be read at byte 4096: Input/output error"),
         QString(readAt)
             .replace(QLatin1String("%1"), QLatin1String("4096"))
             .replace(QLatin1String("%2"), QLatin1String("Input/output error"))},
        {QStringLiteral("none of the recording's sound decodes; needs a reference video"),
         translated(reasons, "none of the recording's sound decodes") + QStringLiteral("; ")
             + translated(reasons, "needs a reference video")},
        {QStringLiteral("box 'moov' at 8 is too short"), translated(reasons, "box '%1' at %2 is too short")
                                                             .replace(QLatin1String("%1"), QLatin1String("moov"))
                                                             .replace(QLatin1String("%2"), QLatin1String("8"))},
        {QStringLiteral("Input/output error"), QStringLiteral("Input/output error")},
    };
    for (const auto& [reason, shown] : rows) {
        QVERIFY2(!shown.contains(QLatin1String(" untranslated)")), qPrintable(lang + QStringLiteral(": ") + shown));
        QCOMPARE(TranslatedReason(reason), shown);
    }
    // Reasons and shortfalls as the engine words them, with the phrases they
    // are made of: each phrase has its translation, and none of its English
    // words (those around its figures and names) is left in the row.
    video_engine::MovieDescription sample, rebuilt;
    sample.tracks = {{"vide", {}, false}, {"soun", {}, false}, {"soun", {}, false},
                     {"tmcd", {}, false}, {"meta", {}, false}, {"vide", {}, false}};
    rebuilt.tracks = {{"vide", {}, false}};
    const std::pair<QString, QStringList> engineRows[] = {
        {video_engine::TracksNotRebuilt(sample, rebuilt),
         {"Repaired without %1: %2", "%1 and %2", "its sound", "its second sound track", "its time code",
          "its metadata", "its video track %1", "%1 sound is not rebuilt",
          "the %1 sound of sound track %2 is not rebuilt", "a time code track is not rebuilt",
          "a metadata track (%1) is not rebuilt", "a further video track is not rebuilt"}},
        {QStringLiteral("Repaired without its subtitles: their samples all lay in wiped bytes; Repaired, but its first "
                        "120 pictures decode with 3 errors"),
         {"Repaired without %1: %2", "its subtitles", "their samples all lay in wiped bytes",
          "Repaired, but its first %1 pictures decode with %2 errors"}},
        {QStringLiteral("Repaired without its sound: its PCM sound does not fit the sample video's sound track (3.2 s "
                        "of sound by the sample's format beside 6.4 s of pictures: other sound tracks or channels)"),
         {"Repaired without %1: %2", "its sound",
          "its PCM sound does not fit the sample video's sound track (%1: other sound tracks or channels)",
          "%1 s of sound by the sample's format beside %2 s of pictures"}},
        {QStringLiteral("Repaired without its sound: what is kept of it (one AAC frame) is the encoder's delay before "
                        "its first sound, which plays nothing"),
         {"Repaired without %1: %2", "its sound",
          "what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing",
          "one AAC frame"}},
        {QStringLiteral("Repaired without its sound: what is kept of it (2 AAC frames) is the encoder's delay before "
                        "its first sound, which plays nothing"),
         {"what is kept of it (%1) is the encoder's delay before its first sound, which plays nothing",
          "%1 AAC frames"}},
        {QStringLiteral("Repaired, but its first run of 19 pictures is one short of its camera's chunks: the picture "
                        "after them (about 0.76 s) was taken for sound and is lost, and pictures after it may be shown "
                        "at other times"),
         {"Repaired, but its first run of %1 pictures is one short of its camera's chunks: the picture after them "
          "(about %2 s) was taken for sound and is lost, and pictures after it may be shown at other times"}},
        {QStringLiteral("the rebuilt movie box is not sound: box 'stsz' holds 12 bytes for 40 entries"),
         {"the rebuilt movie box is not sound: %1", "box '%1' holds %2 bytes for %3 entries"}},
        {QStringLiteral("its sample tables do not agree: the vide track's chunk 3 (4096 bytes at 900000) lies outside "
                        "the media data; the tables were lost and the streams' kinds cannot be read; needs a reference "
                        "video"),
         {"its sample tables do not agree: %1", "the %1 track's chunk %2 (%3 bytes at %4) lies outside the media data",
          "the tables were lost and the streams' kinds cannot be read", "needs a reference video"}},
        {QStringLiteral("the sample video cannot be used: the reference video's NAL length fields are not 4 bytes "
                        "long; ffmpeg failed: Invalid data found when processing input"),
         {"the sample video cannot be used: %1", "the reference video's NAL length fields are not 4 bytes long",
          "ffmpeg failed: %1"}},
        {QStringLiteral("the movie box was copied, but none of the recording's video decodes: its media data is "
                        "damaged; needs a reference video"),
         {"the movie box was copied, but none of the recording's video decodes: its media data is damaged",
          "needs a reference video"}},
        {QStringLiteral("Repaired, but after the wiped stretch at byte 524288 its pictures are left out up to the next "
                        "IDR picture: its groups of pictures are open (I pictures that are no IDR picture)"),
         {"Repaired, but after the wiped stretch at byte %1 its pictures are left out up to the next IDR picture: its "
          "groups of pictures are open (I pictures that are no IDR picture)"}},
        // What the check of the times finds.
        {QStringLiteral("Repaired, but 38 of its 120 pictures are lost, from 1.67 s to 3.00 s; Repaired, but 51 of its "
                        "120 pictures are lost, in 2 stretches from 1.64 s to 3.35 s; Repaired, but 3 of its pictures "
                        "are shown at other times than in the recording, the first at 2.40 s"),
         {"Repaired, but %1 of its %2 pictures are lost, from %3 s to %4 s",
          "Repaired, but %1 of its %2 pictures are lost, in %3 stretches from %4 s to %5 s",
          "Repaired, but %1 of its pictures are shown at other times than in the recording, the first at %2 s"}},
        {QStringLiteral("Repaired, but about 58 pictures were lost in wiped stretches from 2.92 s on (the time they "
                        "took is estimated); Repaired, but its sound plays 0.07 s early against its pictures from "
                        "5.60 s on; Repaired, but its sound plays 0.30 s late against its pictures from 1.00 s on"),
         {"Repaired, but about %1 pictures were lost in wiped stretches from %2 s on (the time they took is estimated)",
          "Repaired, but its sound plays %1 s early against its pictures from %2 s on",
          "Repaired, but its sound plays %1 s late against its pictures from %2 s on"}},
        {QStringLiteral("Repaired, but the end of its sound lay in wiped bytes (zeros) from 3.60 s for about 0.13 s: "
                        "it plays as silence there, and the sound after it at a time estimated from its pictures"),
         {"Repaired, but the end of its sound lay in wiped bytes (zeros) from %1 s for about %2 s: it plays as silence "
          "there, and the sound after it at a time estimated from its pictures"}},
        {QStringLiteral("Repaired, but its sound from 1.60 s for about 0.80 s was lost with a wiped stretch: it plays "
                        "as silence there, and the sound after it in step with its pictures"),
         {"Repaired, but its sound from %1 s for about %2 s was lost with a wiped stretch: it plays as silence there, "
          "and the sound after it in step with its pictures"}},
        {QStringLiteral("Repaired, but its sound from 0.00 s to 1.09 s was lost in a wiped stretch (the time it took is "
                        "estimated from how its camera stored it)"),
         {"Repaired, but its sound from 0.00 s to %1 s was lost in a wiped stretch (the time it took is estimated from "
          "how its camera stored it)"}},
        {QStringLiteral("Repaired, but its sound lay in wiped bytes (zeros) up to 3.87 s, from 2.40 s or later: it "
                        "plays as silence from 2.40 s to 3.87 s; Repaired, but its sound lay in wiped bytes (zeros) "
                        "from 1.21 s, up to 2.00 s or earlier: it plays as silence from 1.21 s to 2.00 s"),
         {"Repaired, but its sound lay in wiped bytes (zeros) up to %1 s, from %2 s or later: it plays as silence from "
          "%2 s to %1 s",
          "Repaired, but its sound lay in wiped bytes (zeros) from %1 s, up to %2 s or earlier: it plays as silence "
          "from %1 s to %2 s"}},
        {QStringLiteral("Repaired, but the last 3 bytes of its media data, the start of a picture or of a sound frame "
                        "that the cut went through, were left out"),
         {"Repaired, but the last %1 bytes of its media data, the start of a picture or of a sound frame that the cut "
          "went through, were left out"}},
        {QStringLiteral("Repaired, but from 5.23 s on the time of each picture is estimated (its pictures come at a "
                        "varying rate)"),
         {"Repaired, but from %1 s on the time of each picture is estimated (its pictures come at a varying rate)"}},
    };
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const auto& [reason, phrases] : engineRows) {
        const QString shown = TranslatedReason(reason);
        for (const QString& phrase : phrases) {
            const QString t = translated(reasons, phrase.toUtf8().constData());
            QVERIFY2(!t.endsWith(QLatin1String(" untranslated)")), qPrintable(lang + QStringLiteral(": ") + t));
            for (const QString& words : phrase.split(placeholder))
                QVERIFY2(words.trimmed().size() < 6 || !shown.contains(words),
                         qPrintable(lang + QStringLiteral(": \"") + words + QStringLiteral("\" in ") + shown));
        }
    }
    h.w.LoadLanguage(0);
}

} // namespace tst_corvidane_window

QTEST_MAIN(tst_corvidane_window::TestCorvidaneWindow)
#include "tst_corvidane_window.moc"
