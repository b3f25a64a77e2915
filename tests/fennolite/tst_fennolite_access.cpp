// The results screen as assistive technology meets it, offscreen, with the
// real engine: the accessibility tree walked from the main window reaches
// every row, each output's Preview and each failed photo's Advance Repair,
// and their Press actions preview and open the sample repair; the Languages
// menu's entries switch the language. What each row says once the pass is
// over (repaired, not repaired and why, not a photo, empty), which rows keep
// a box and which are offered a sample; a sample repair that fails says so.
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/Languages.h"
#include "photo_repair/app/MenusToolbar.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/RepairDialogs.h"
#include "photo_repair/app/RepairPage.h"
#include "photo_repair/app/RepairRun.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "tests/support/AccessWalk.h"
#include "tests/support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tst_fennolite_access {

using namespace fennolite;

namespace {

QString Fixture(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/photo-jpeg/") + name;
}

// The JPEG without its quantization tables: the engine cannot guess them,
// a sample can give them.
QByteArray WithoutQuantizationTables(const QByteArray& d)
{
    QByteArray out = d;
    int p = 2;
    QVector<QPair<int, int>> tables;
    while (p + 4 <= d.size() && uchar(d[p]) == 0xFF && uchar(d[p + 1]) != 0xDA) {
        const int len = (uchar(d[p + 2]) << 8) | uchar(d[p + 3]);
        if (uchar(d[p + 1]) == 0xDB)
            tables.append({p, len + 2});
        p += len + 2;
    }
    for (int i = tables.size() - 1; i >= 0; --i)
        out.remove(tables[i].first, tables[i].second);
    return out;
}

QByteArray Noise(int size)
{
    QByteArray bytes(size, 0);
    quint32 x = 2463534242u;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return bytes;
}

QAccessibleInterface* Named(QAccessibleInterface* root, QAccessible::Role role, const QString& name)
{
    return AgTest::NamedAccessible(root, role, name);
}

// The row of the repair list whose name starts with the photo's name.
QAccessibleInterface* RowOf(QAccessibleInterface* list, const QString& photo)
{
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->text(QAccessible::Name).startsWith(photo + QStringLiteral(", ")))
            return list->child(i);
    return nullptr;
}

// The names of the row's children of ROLE.
QStringList ChildNames(QAccessibleInterface* row, QAccessible::Role role)
{
    QStringList names;
    for (int i = 0; i < row->childCount(); ++i)
        if (row->child(i)->role() == role)
            names << row->child(i)->text(QAccessible::Name);
    return names;
}

bool Press(QAccessibleInterface* iface, const QString& action)
{
    return AgTest::DoAccessibleAction(iface, action);
}

// A main window with photos added, the work folder a temporary one and the
// completion box recorded instead of shown.
struct Session {
    std::unique_ptr<BrowseRepairDlg> window;
    QTemporaryDir work;
    QStringList messages;
    QList<bool> failureLooks;
    RepairRun* run = nullptr;

    explicit Session(const QStringList& photos)
    {
        window = std::make_unique<BrowseRepairDlg>(1.0f, QStringLiteral("EN"));
        window->ask = [](const QString&, const QString&, bool) { return false; };
        run = window->repairRun;
        run->SetWorkFolder(work.path() + QStringLiteral("/RepairedFiles"));
        run->showMessage = [this](const QString& title, const QString& text, bool failure) {
            messages << title + QLatin1Char('|') + text;
            failureLooks << failure;
        };
        window->choosePhotos = [photos](QWidget*) { return photos; };
        window->show();
        window->AddFilesProcess();
    }
    bool Repair()
    {
        QSignalSpy shown(run, &RepairRun::passShown);
        window->StartRepairFilesBtnN->click();
        if (shown.count() == 0 && !shown.wait(300000))
            return false;
        // The pass is shown before its thread has wound down, and until it
        // has Save stays off and a sample repair is refused.
        return QTest::qWaitFor([this] { return !run->PassRunning(); }, 300000);
    }
    QAccessibleInterface* Root() const { return QAccessible::queryAccessibleInterface(window.get()); }
    QAccessibleInterface* List() const { return Named(Root(), QAccessible::Tree, QStringLiteral("Repaired photos")); }
    QTreeWidgetItem* Item(const QString& photo) const
    {
        QTreeWidget* list = window->repairPage->repairList;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(kColName) == photo)
                return list->topLevelItem(i);
        return nullptr;
    }
    QWidget* Link(const QString& photo) const
    {
        return window->repairPage->repairList->itemWidget(Item(photo), kColType);
    }
};

} // namespace

class TestFennoliteAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QByteArray std = AgTest::ReadAll(Fixture(QStringLiteral("std.jpg")));
        QVERIFY(!std.isEmpty());
        QVERIFY(AgTest::WriteAll(m_photos.filePath("intact.jpg"), std));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("nodqt.jpg"), WithoutQuantizationTables(std)));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("notes.jpg"), "Shopping list: bread, milk, eggs.\n"));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("empty.jpg"), QByteArray()));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("noise.jpg"), Noise(64 * 1024)));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("noise.CR2"), Noise(4096)));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("cut.jpg"), std.left(std.size() * 6 / 10)));
        for (const char* name :
             {"intact.jpg", "nodqt.jpg", "notes.jpg", "empty.jpg", "noise.jpg", "noise.CR2", "cut.jpg"})
            m_all << m_photos.filePath(QString::fromLatin1(name));
    }

    void init()
    {
        AgTest::ClearModalAnswers();
        LanguageSwitcher::Instance()->programFolder = AgTest::BinDir();
        LanguageSwitcher::Instance()->Switch(0);
    }

    // What every row says after the pass, which rows keep a box, which are
    // offered a sample, and how assistive technology reads them.
    void rowsSayWhatHappened()
    {
        Session s(m_all);
        QVERIFY(s.Repair());
        QAccessibleInterface* list = s.List();
        QVERIFY(list);
        QCOMPARE(list->childCount(), m_all.size());
        struct Case {
            const char* photo;
            int status;
            const char* says; // the row's type column, or (under its link) the link's tool tip
            bool link;        // Advance Repair offered
        };
        const Case cases[] = {
            // Given back as it was: no repair is claimed.
            {"intact.jpg", kRowRepaired, "Not changed: no damage was found in the photo's structure or data", false},
            {"nodqt.jpg", kRowInvalid, "Not repaired: ", true},
            {"notes.jpg", kRowNotPhoto, "Not a photo", false},
            {"empty.jpg", kRowEmpty, "Empty file", false},
            {"noise.jpg", kRowNotPhoto, "Not a photo", false},
            {"noise.CR2", kRowNoOutput, "Not repaired: no embedded JPEG preview found", false},
            // What is there is kept; the row says how much is not.
            {"cut.jpg", kRowRepaired, "Repaired: the lower ", false},
        };
        for (const Case& c : cases) {
            const QString photo = QString::fromLatin1(c.photo);
            QTreeWidgetItem* item = s.Item(photo);
            QVERIFY2(item, c.photo);
            QCOMPARE(item->text(kColStatus).toInt(), c.status);
            // No row of a photo keeps a box: what can be saved is below it.
            QVERIFY2(!item->data(kColName, Qt::CheckStateRole).isValid(), c.photo);
            QWidget* link = s.Link(photo);
            const bool offered = !link->isHidden() && !static_cast<QPushButton*>(link)->text().isEmpty();
            QCOMPARE(offered, c.link);
            const QString says = c.link ? link->toolTip() : item->text(kColType);
            QVERIFY2(says.startsWith(QString::fromLatin1(c.says)), qPrintable(photo + ": " + says));
            if (says.startsWith(QLatin1String("Repaired: "))) {
                const int lost = item->data(kColName, kReasonRole).toInt();
                QVERIFY2(lost >= 30 && lost <= 50, qPrintable(says));
                QCOMPARE(says, QStringLiteral("Repaired: the lower %1 % is lost").arg(lost));
            }
            if (says.startsWith(QLatin1String("Not repaired: "))) {
                QVERIFY2(says.size() > 14 && says.contains(item->data(kColName, kReasonRole).toString()),
                         qPrintable(says));
                // A reason too long for its column is cut at its end: what
                // the row shows still begins with what happened.
                if (!c.link) {
                    QTreeWidget* tree = item->treeWidget();
                    const QString shown = QFontMetrics(tree->font())
                                              .elidedText(says, tree->textElideMode(), tree->columnWidth(kColType) - 8);
                    QVERIFY2(shown.startsWith(QLatin1String("Not repaired")), qPrintable(shown));
                }
            }
            // Read as one row: its name and what happened, the link a button of it.
            QAccessibleInterface* row = RowOf(list, photo);
            QVERIFY2(row, c.photo);
            QCOMPARE(row->role(), QAccessible::TreeItem);
            QCOMPARE(row->text(QAccessible::Name), photo + QStringLiteral(", ") + says);
            QCOMPARE(row->state().checkable, false);
            QCOMPARE(ChildNames(row, QAccessible::Button),
                     c.link ? QStringList{QStringLiteral("Advance Repair")} : QStringList());
        }
        // The repaired photo's output keeps its box and can be previewed.
        QAccessibleInterface* output = RowOf(RowOf(list, "intact.jpg"), "intact.jpg");
        QVERIFY(output);
        QCOMPARE(output->text(QAccessible::Name), QStringLiteral("intact.jpg, Repaired, 240x320"));
        QVERIFY(output->state().checkable && output->state().checked);
        QCOMPARE(ChildNames(output, QAccessible::Button), QStringList{QStringLiteral("Preview")});
        QCOMPARE(s.messages.size(), 1);
        QVERIFY(s.messages[0].startsWith("Repair Complete|Repair process completed."));
    }

    // Preview, the output's box and Advance Repair through their actions.
    void pressesThroughTheActions()
    {
        Session s({m_photos.filePath("intact.jpg"), m_photos.filePath("nodqt.jpg")});
        QVERIFY(s.Repair());
        QAccessibleInterface* list = s.List();
        QAccessibleInterface* output = RowOf(RowOf(list, "intact.jpg"), "intact.jpg");
        QVERIFY(output);

        // Preview: the photo at its own size in the preview area.
        QGraphicsView* view = s.window->repairPage->graphicsView;
        QVERIFY(!view->isVisible());
        QVERIFY(Press(Named(output, QAccessible::Button, "Preview"), QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(view->isVisible() && view->scene());
        QSize shown;
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* p = dynamic_cast<QGraphicsPixmapItem*>(item))
                shown = p->pixmap().size();
        QCOMPARE(shown, QSize(320, 240));

        // Toggle unticks the output as a click on its box does: nothing is
        // left to save.
        QVERIFY(s.window->repairPage->SaveRepairBtn->isEnabled());
        QVERIFY(Press(output, QAccessibleActionInterface::toggleAction()));
        QVERIFY(!output->state().checked);
        QCOMPARE(s.Item("intact.jpg")->child(0)->checkState(kColName), Qt::Unchecked);
        QVERIFY(!s.window->repairPage->SaveRepairBtn->isEnabled());

        // Advance Repair: the introduction of the sample repair opens.
        QString introduction;
        s.run->runSampleDialogs = [&introduction](AdvancedRepairDlg* intro) { introduction = intro->label->text(); };
        QAccessibleInterface* link = Named(RowOf(list, "nodqt.jpg"), QAccessible::Button, "Advance Repair");
        QVERIFY(link);
        QVERIFY(Press(link, QAccessibleActionInterface::pressAction()));
        QTRY_VERIFY(!introduction.isEmpty());
        QVERIFY2(introduction.contains("severely damaged JPEG"), qPrintable(introduction));
    }

    // The language menu's entries are below the Language button, named in
    // the language in use; Press switches. The results screen's button
    // cannot be opened, and assistive technology finds no entries below it.
    void languageMenuEntries()
    {
        Session s({m_photos.filePath("intact.jpg")});
        auto named = [](const QString& n) { return n == QLatin1String("Language"); };
        QAccessibleInterface* button = AgTest::FindAccessible(s.Root(), QAccessible::ButtonMenu, named);
        QVERIFY(button);
        QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        QAccessibleInterface* german = Named(button, QAccessible::MenuItem, "German");
        QVERIFY(german);
        QVERIFY(Named(button, QAccessible::MenuItem, "Hindi"));
        QVERIFY(Press(german, QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(g_photoRepair.nLanguageType, 1);
        QTRY_COMPARE(s.window->repairPage->SaveRepairBtn->text(), QStringLiteral("Reparierte Dateien speichern"));
        // The entries now read in German, and the current one is checked.
        QAccessibleInterface* english = Named(button, QAccessible::MenuItem, "Englisch");
        QVERIFY(english);
        QVERIFY(Named(button, QAccessible::MenuItem, "Deutsch")->state().checked);
        QVERIFY(Press(english, QAccessibleActionInterface::pressAction()));
        QTRY_COMPARE(g_photoRepair.nLanguageType, 0);

        QVERIFY(s.Repair());
        QAccessibleInterface* second = QAccessible::queryAccessibleInterface(s.window->repairPage->LanguageBtn_2);
        QVERIFY(!s.window->repairPage->LanguageBtn_2->isEnabled());
        QCOMPARE(second->childCount(), 0);
        QVERIFY(second->actionInterface()->actionNames().isEmpty());
    }

    // The More Tools entries are below their button, each with its Press
    // action.
    void moreToolsEntries()
    {
        Session s({m_photos.filePath("intact.jpg")});
        auto named = [](const QString& n) { return n == QLatin1String("More Tools"); };
        QAccessibleInterface* button = AgTest::FindAccessible(s.Root(), QAccessible::ButtonMenu, named);
        QVERIFY(button);
        for (const char* text : {"Recover Photo", "Repair Video"}) {
            QAccessibleInterface* entry = Named(button, QAccessible::MenuItem, QString::fromLatin1(text));
            QVERIFY2(entry, text);
            QVERIFY(entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
    }

    // A sample that repairs nothing: the end says so, with the photo's
    // reason, never "Repair process completed."; the row keeps its link.
    void failedSampleRepairIsNoCompletion()
    {
        Session s({m_photos.filePath("nodqt.jpg")});
        QVERIFY(s.Repair());
        s.run->runSampleDialogs = [](AdvancedRepairDlg*) {};
        auto* link = static_cast<repair::CustomButton*>(s.Link("nodqt.jpg"));
        s.run->OnClickAddReference(link->ID);
        QSignalSpy shown(s.run, &RepairRun::passShown);
        s.run->ReferenceRepairProcess(m_photos.filePath("notes.jpg"), false, false);
        QVERIFY(shown.count() > 0 || shown.wait(300000));
        QTRY_VERIFY(!s.run->PassRunning());
        QCOMPARE(s.messages.size(), 2);
        QVERIFY2(s.messages[1].startsWith("Repair Failed|Repair with the sample failed.\n\nnodqt.jpg: "),
                 qPrintable(s.messages[1]));
        QCOMPARE(s.failureLooks, (QList<bool>{false, true}));
        QCOMPARE(s.window->repairPage->label->text(), QStringLiteral("Repair with the sample failed."));
        QCOMPARE(s.Item("nodqt.jpg")->text(kColStatus).toInt(), int(kRowSampleTried));
        QVERIFY(!link->isHidden() && link->isEnabled());
        QVERIFY(link->toolTip().startsWith("Not repaired: "));
        // A language change keeps the end as it was.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(s.window.get(), &change);
        QCOMPARE(s.window->repairPage->label->text(), QStringLiteral("Repair with the sample failed."));
    }

    // The results by keys: Tab reaches the list, Down moves to the output
    // and shows its preview (its row's Preview is the focused row's
    // button), Return on a row is its click; Save's folder chooser and the
    // sample's chooser open at the $HOME the program was started with.
    void resultsByKeys()
    {
        Session s({m_photos.filePath("intact.jpg"), m_photos.filePath("notes.jpg")});
        QVERIFY(s.Repair());
        QApplication::setActiveWindow(s.window.get());
        QTreeWidget* list = s.window->repairPage->repairList;
        for (int i = 0; i < 40 && QApplication::focusWidget() != list; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : s.window.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        QGraphicsView* view = s.window->repairPage->graphicsView;
        QTreeWidgetItem* output = s.Item("intact.jpg")->child(0);
        list->setCurrentItem(s.Item("intact.jpg"));
        QVERIFY(!view->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem(), output);
        QTRY_VERIFY(view->isVisible() && view->scene() && !view->scene()->items().isEmpty());
        QAccessibleInterface* preview =
            Named(RowOf(RowOf(s.List(), "intact.jpg"), "intact.jpg"), QAccessible::Button, QStringLiteral("Preview"));
        QVERIFY(preview);
        QVERIFY(preview->state().focusable && preview->state().focused);
        // Away to a row that has no preview, then Return back on the output.
        QTest::keyClick(list, Qt::Key_Down);
        QVERIFY(!view->isVisible());
        list->setCurrentItem(output);
        view->hide();
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(view->isVisible());

        // Save by keys: the chooser, at $HOME.
        QString openedAt;
        AgTest::AnswerModals([&openedAt](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            if (!chooser) {
                modal->close();
                return;
            }
            openedAt = chooser->directory().absolutePath();
            chooser->reject();
        });
        s.window->repairPage->SaveRepairBtn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.window->repairPage->SaveRepairBtn, Qt::Key_Space);
        QCOMPARE(openedAt, QDir(qEnvironmentVariable("HOME")).absolutePath());
        QVERIFY(!QApplication::activeModalWidget());

        // The sample's chooser (Browse by keys) opens there too.
        ReferenceFileDlg sample(1.0f, nullptr);
        sample.Reset(QStringLiteral("JPG"));
        sample.show();
        QApplication::setActiveWindow(&sample);
        openedAt.clear();
        AgTest::AnswerModals([&openedAt](QWidget* modal) {
            if (auto* chooser = qobject_cast<QFileDialog*>(modal))
                openedAt = chooser->directory().absolutePath();
            modal->close();
        });
        sample.RefBrowse_Btn->setFocus(Qt::TabFocusReason);
        QTest::keyClick(sample.RefBrowse_Btn, Qt::Key_Space);
        QCOMPARE(openedAt, QDir(qEnvironmentVariable("HOME")).absolutePath());
    }

private:
    QTemporaryDir m_photos;
    QStringList m_all;
};

} // namespace tst_fennolite_access

QTEST_MAIN(tst_fennolite_access::TestFennoliteAccess)
#include "tst_fennolite_access.moc"
