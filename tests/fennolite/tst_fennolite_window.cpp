// The photo repair program's start screen, offscreen: its size at each
// scale, photos added through the seam, duplicates, select-all and remove,
// Exit with its question, an accessible name on every control, and the
// start screen's Tab order.
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/RepairDialogs.h"
#include "photo_repair/app/RepairPage.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "repair_common/widgets/Desktop.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace tst_fennolite_window {

using namespace fennolite;

class TestFennoliteWindow : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void addSelectRemove();
    void exitAsks();
    void filterTakesAnyCase();
    void dialogGeometry_data();
    void dialogGeometry();
    void exitQuestionEscapeIsNo();
    void focusShowsOnEveryControl();
    void startScreenTabOrder();
};

void TestFennoliteWindow::sizes_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1.0") << 1.0f << QSize(850, 600);
    QTest::newRow("1.25") << 1.25f << QSize(1062, 750);
    QTest::newRow("1.75") << 1.75f << QSize(1487, 1050);
}

void TestFennoliteWindow::sizes()
{
    QFETCH(float, scale);
    QFETCH(QSize, size);
    BrowseRepairDlg w(scale, QStringLiteral("EN"));
    w.show();
    QCOMPARE(w.size(), size);
    QCOMPARE(w.addFileButton->geometry(),
             QRect(Scale(319, scale), Scale(80, scale), Scale(141, scale), Scale(141, scale)));
    for (QWidget* child : w.findChildren<QWidget*>()) {
        const bool control = qobject_cast<QAbstractButton*>(child) || qobject_cast<QTreeWidget*>(child);
        if (control && child->isVisible())
            QVERIFY2(!child->accessibleName().isEmpty(), qPrintable(child->objectName()));
        // Nothing placed outside the window.
        if (child->isVisible() && child->parentWidget() == w.frame)
            QVERIFY2(QRect(QPoint(0, 0), size).contains(child->geometry()), qPrintable(child->objectName()));
    }
}

void TestFennoliteWindow::addSelectRemove()
{
    QTemporaryDir dir;
    QStringList paths;
    const qint64 sizes[3] = {900, 1000000, 1500000};
    for (int i = 0; i < 3; ++i) {
        paths << dir.filePath(QStringLiteral("IMG_%1.JPG").arg(i));
        QVERIFY(AgTest::WriteAll(paths.back(), QByteArray(int(sizes[i]), 'x')));
    }
    BrowseRepairDlg w(1.0f, QStringLiteral("EN"));
    QStringList notices;
    w.ask = [&notices](const QString& title, const QString& text, bool) {
        notices << title + QLatin1Char('|') + text;
        return false;
    };
    QStringList next = paths;
    w.choosePhotos = [&next](QWidget*) { return next; };
    w.show();
    QVERIFY(w.addFileButton->isVisible());
    QVERIFY(!w.StartRepairFilesBtnN->isVisible());

    w.AddFilesBtnN->click();
    QCOMPARE(w.photoList->topLevelItemCount(), 3);
    QVERIFY(!w.addFileButton->isVisible());
    QVERIFY(w.StartRepairFilesBtnN->isEnabled());
    QCOMPARE(w.checkBox1->checkState(), Qt::Checked);
    const QStringList sizesText = {w.photoList->topLevelItem(0)->text(2), w.photoList->topLevelItem(1)->text(2),
                                   w.photoList->topLevelItem(2)->text(2)};
    QCOMPARE(sizesText, (QStringList{QStringLiteral("1"), QStringLiteral("977"), QStringLiteral("1465")}));
    const QDateTime modified = QFileInfo(paths[0]).lastModified();
    QCOMPARE(w.photoList->topLevelItem(0)->text(7), modified.toString(QStringLiteral("ddd MMM dd yyyy hh:mm:ss")));
    const QDateTime born = QFileInfo(paths[0]).birthTime();
    QCOMPARE(w.photoList->topLevelItem(0)->text(8),
             born.isValid() ? born.toString(QStringLiteral("ddd MMM dd yyyy hh:mm:ss")) : QString());
    QCOMPARE(w.photoList->topLevelItem(2)->text(1), paths[2]);
    QCOMPARE(w.photoList->topLevelItem(2)->toolTip(0), paths[2]); // the whole name and path of a cut name

    // A path already listed is refused with a notice; another case is another file.
    const QString otherCase = dir.filePath(QStringLiteral("img_0.jpg"));
    QVERIFY(AgTest::WriteAll(otherCase, "y"));
    next = QStringList{paths[1], otherCase};
    w.AddFilesBtnN->click();
    QCOMPARE(w.photoList->topLevelItemCount(), 4);
    QCOMPARE(notices, QStringList{QStringLiteral("Already added files|IMG_1.JPG\nFile name already added to list.")});

    // Select-all: one row off makes the box partly checked; a click checks all; another none.
    w.photoList->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    w.OnRepairItemClicked(w.photoList->topLevelItem(0), 0);
    QCOMPARE(w.checkBox1->checkState(), Qt::PartiallyChecked);
    QVERIFY(w.StartRepairFilesBtnN->isEnabled());
    w.checkBox1->click();
    QCOMPARE(w.checkBox1->checkState(), Qt::Checked);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.photoList->topLevelItem(i)->checkState(0), Qt::Checked);
    w.OnSelectAll(Qt::Unchecked);
    QCOMPARE(w.checkBox1->checkState(), Qt::Unchecked);
    QVERIFY(!w.StartRepairFilesBtnN->isEnabled());
    QVERIFY(!w.RemovFileBtnN->isEnabled());

    // Remove takes the checked rows only.
    w.photoList->topLevelItem(1)->setCheckState(0, Qt::Checked);
    w.photoList->topLevelItem(3)->setCheckState(0, Qt::Checked);
    w.OnRepairItemClicked(nullptr, 0);
    w.RemovFileBtnN->click();
    QCOMPARE(w.photoList->topLevelItemCount(), 2);
    QCOMPARE(w.photoList->topLevelItem(0)->text(0), QStringLiteral("IMG_0.JPG"));
    QCOMPARE(w.photoList->topLevelItem(1)->text(0), QStringLiteral("IMG_2.JPG"));
    QCOMPARE(w.checkBox1->checkState(), Qt::Unchecked);
    QVERIFY(!w.RemovFileBtnN->isEnabled());
}

void TestFennoliteWindow::exitAsks()
{
    QTemporaryDir dir;
    BrowseRepairDlg w(1.0f, QStringLiteral("EN"));
    w.workFolder = dir.filePath(QStringLiteral("RepairedFiles"));
    QVERIFY(QDir().mkpath(w.workFolder + QStringLiteral("/Thumbnail Repaired")));
    QVERIFY(AgTest::WriteAll(w.workFolder + QStringLiteral("/a.jpg"), "x"));
    bool answer = false;
    int asked = 0;
    w.ask = [&](const QString&, const QString&, bool question) {
        asked += question ? 1 : 0;
        return answer;
    };
    w.show();
    w.CloseBtn->click();
    QCOMPARE(asked, 1);
    QVERIFY(w.isVisible());
    QVERIFY(QFileInfo::exists(w.workFolder));
    answer = true;
    w.close(); // the window's own close asks too
    QCOMPARE(asked, 2);
    QVERIFY(!w.isVisible());
    QVERIFY(!QFileInfo::exists(w.workFolder));
}

void TestFennoliteWindow::filterTakesAnyCase()
{
    const QString filter = PhotoFileFilter();
    const QStringList patterns = filter.mid(filter.indexOf(QLatin1Char('(')) + 1).chopped(1).split(QLatin1Char(' '));
    QCOMPARE(patterns.size(), 24);
    QCOMPARE(patterns.front(), QString("*.jpg")); // shown as a user reads it
    // The program's dialog lists every letter case of a photo's suffix.
    QTemporaryDir folder;
    const QStringList photos{"IMG.Jpg", "a.JPEG", "b.heic", "c.Cr3", "d.rW2", "e.TIF"};
    for (const QString& name : photos + QStringList{"f.png", "g.txt"})
        QVERIFY(AgTest::WriteAll(folder.filePath(name), "x"));
    QStringList expected = photos;
    expected.sort();
    QCOMPARE(AgTest::FileDialogListing(folder.path(), filter, int(repair::kFileDialogOptions)), expected);
}

void TestFennoliteWindow::dialogGeometry_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("language");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("widget"); // "window" for the size
    QTest::addColumn<QRect>("rect");
    QTest::newRow("exit 1.0") << "exit"
                              << "EN" << 1.0f << "window" << QRect(0, 0, 494, 176);
    QTest::newRow("exit Yes 1.25") << "exit"
                                   << "EN" << 1.25f << "YesBtn" << QRect(361, 175, 110, 31);
    QTest::newRow("message EN") << "message"
                                << "EN" << 1.0f << "window" << QRect(0, 0, 498, 174);
    QTest::newRow("message DU 520 x 184") << "message"
                                          << "DU" << 1.0f << "window" << QRect(0, 0, 520, 184);
    QTest::newRow("message BR at 1.75") << "message"
                                        << "BR" << 1.75f << "window" << QRect(0, 0, 892, 322);
    QTest::newRow("message ES text") << "message"
                                     << "ES" << 1.0f << "repairedLabl" << QRect(110, 30, 349, 110);
    QTest::newRow("message EN text kept inside") << "message"
                                                 << "EN" << 1.0f << "repairedLabl" << QRect(150, 38, 348, 89);
    QTest::newRow("message DU OK") << "message"
                                   << "DU" << 1.0f << "OkBtn" << QRect(395, 145, 100, 26);
}

void TestFennoliteWindow::dialogGeometry()
{
    QFETCH(QString, dialog);
    QFETCH(QString, language);
    QFETCH(float, scale);
    QFETCH(QString, widget);
    QFETCH(QRect, rect);
    std::unique_ptr<QDialog> d;
    if (dialog == QLatin1String("exit"))
        d = std::make_unique<CloseApplicationDlg>(scale, nullptr);
    else
        d = std::make_unique<repairFinishDialog>(scale, language, nullptr);
    if (widget == QLatin1String("window")) {
        QCOMPARE(d->size(), rect.size());
        return;
    }
    QWidget* w = d->findChild<QWidget*>(widget);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
}

void TestFennoliteWindow::exitQuestionEscapeIsNo()
{
    CloseApplicationDlg dlg(1.0f, nullptr);
    AgTest::AnswerModals([](QWidget* w) { static_cast<CloseApplicationDlg*>(w)->YesBtn->click(); });
    QVERIFY(dlg.Ask());
    // An earlier Yes does not answer the next question: Escape is No.
    AgTest::AnswerModals([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    QVERIFY(!dlg.Ask());
    AgTest::AnswerModals([](QWidget* w) { static_cast<CloseApplicationDlg*>(w)->NoBtn->click(); });
    QVERIFY(!dlg.Ask());
    AgTest::ClearModalAnswers();
}

// The control that has the keyboard's focus looks other than without it: the
// boxes and buttons of the start screen, the results screen and the sample
// repair's dialogs, whose pictures and faces the style sheets draw.
void TestFennoliteWindow::focusShowsOnEveryControl()
{
    BrowseRepairDlg w(1.0f, QStringLiteral("EN"));
    QTemporaryDir dir;
    const QString photo = dir.path() + QStringLiteral("/a.jpg");
    QVERIFY(AgTest::WriteAll(photo, QByteArray(100, 'x')));
    w.choosePhotos = [&](QWidget*) { return QStringList{photo}; };
    w.AddFilesProcess(); // the list and its Select All box as a user sees them
    SavingFinishDlg saved(1.0f, QDir::tempPath(), nullptr);
    ReferenceFileDlg sample(1.0f, nullptr);
    AdvancedRepairDlg intro(1.0f, &sample, nullptr);
    sample.refe_CheckBox->setEnabled(true);
    sample.RefRepairBtn->setEnabled(true);
    w.repairPage->checkBox1_2->setEnabled(true);
    w.repairPage->ThumbChkbx->setEnabled(true);
    const QList<QWidget*> controls = {w.checkBox1,           w.AddFilesBtnN,          w.repairPage->checkBox1_2,
                                      w.repairPage->ThumbChkbx, w.repairPage->BackBtn, saved.OkBtn,
                                      saved.ViewSavedFiles,  intro.NextBtn,           intro.cancle,
                                      sample.RefBrowse_Btn,  sample.refe_CheckBox,    sample.RefRepairBtn};
    QStringList bare; // no frame shows
    for (QWidget* c : controls) {
        // The results screen lies over the start screen once it shows.
        w.repairPage->frame2->setVisible(w.repairPage->frame2->isAncestorOf(c));
        QWidget* window = c->window();
        window->show();
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QVERIFY2(c->focusPolicy() & Qt::TabFocus, qPrintable(c->objectName()));
        // The control and a margin around it, where a frame is drawn.
        const auto look = [&] {
            const QRect around = QRect(c->mapTo(window, QPoint(0, 0)), c->size()).adjusted(-3, -3, 3, 3);
            return window->grab(around).toImage();
        };
        window->setFocus();
        const QImage without = look();
        c->setFocus(Qt::TabFocusReason);
        QVERIFY2(c->hasFocus(), qPrintable(c->objectName()));
        if (look() == without)
            bare << c->objectName();
        window->hide();
    }
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char(' '))));
}

// Tab goes round the start screen in reading order: the title's buttons, the
// toolbar (the language button, made after the window's own order, in its
// place after Menu), the list and Add. The Add File picture over the empty
// list is the mouse's: a button inside a tree is not seen by a screen
// reader, so the keyboard never lands on it.
void TestFennoliteWindow::startScreenTabOrder()
{
    BrowseRepairDlg w(1.0f, QStringLiteral("EN"));
    w.show();
    QVERIFY(w.addFileButton->isVisible());
    QStringList ring;
    QWidget* at = w.MinimiseBtn;
    do {
        if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus))
            ring << at->objectName();
        at = at->nextInFocusChain();
    } while (at != w.MinimiseBtn && ring.size() < 40);
    const QStringList expected = {"MinimiseBtn", "CloseBtn",  "MenuBtn",      "LanguageBtn", "AbutBtn",
                                  "HelpBtn",     "UpdateBtn", "MoreToolsBtn", "photoList",   "AddFilesBtnN"};
    QCOMPARE(ring, expected);
}

} // namespace tst_fennolite_window

QTEST_MAIN(tst_fennolite_window::TestFennoliteWindow)
#include "tst_fennolite_window.moc"
