// The photo repair program's folder-exists question and its own update
// dialogs, offscreen: the Copy(n)_ proposal against what the chosen folder
// holds, the answers, the per-language and per-scale layout and pictures.
#include "photo_repair/app/BackApplicationDlg.h"
#include "photo_repair/app/FolderExist.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/PhotoUpdateDownload.h"
#include "photo_repair/app/PhotoUpdateOffer.h"
#include "photo_repair/app/RepairDialogs.h"
#include "photo_repair/app/StopDlg.h"
#include "photo_repair/engine/SaveFile.h"
#include "repair_common/widgets/Desktop.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

namespace tst_fennolite_dialogs {

using namespace fennolite;

// Drives real dialog objects through their public widgets and compares text, geometry, pictures
// and answers with literal expectations. Qt Test runs the private slots in declared order; a slot
// ending in _data fills a table, and the slot of the same name then runs once per row. Values pass
// between test and dialog through the global g_photoRepair: a test sets it before building
// FolderExist and reads the answer back afterwards. Questions that block in Ask() are answered by
// a handler installed with AgTest::AnswerModals beforehand. The tests also swap the global
// g_openForUser and share one temporary folder, m_dir.
class TestFennoliteDialogs : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, since later tests load pictures from the :/images paths and
    // would find null images otherwise.
    void initTestCase() { InitPictures(); }
    void proposal_data();
    void proposal();
    void answers_data();
    void answers();
    void folderExistLayout_data();
    void folderExistLayout();
    void updateDialogs_data();
    void updateDialogs();
    void dragStrip();
    void confirmations_data();
    void confirmations();
    void messagePictures_data();
    void messagePictures();
    void savedFolderOpensOrTells();
    void longFailureScrolls();

private:
    // Shared by the tests and removed with the object. Nothing here creates a RepairedFiles or
    // Copy(n)_ entry in it, which is why the Rename answer can expect number 1.
    QTemporaryDir m_dir;
};

// Folders and files are separate columns because either kind occupies a name. The last row fixes
// the rule that the lowest free number wins: with only Copy(2)_ present the proposal is Copy(1)_,
// not Copy(3)_.
void TestFennoliteDialogs::proposal_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("first copy") << QStringList{"RepairedFiles"} << QStringList{} << "Copy(1)_RepairedFiles";
    QTest::newRow("copy 1 taken") << QStringList{"RepairedFiles", "Copy(1)_RepairedFiles"} << QStringList{}
                                  << "Copy(2)_RepairedFiles";
    QTest::newRow("a file takes the name too") << QStringList{"RepairedFiles", "Copy(1)_RepairedFiles"}
                                               << QStringList{"Copy(2)_RepairedFiles"} << "Copy(3)_RepairedFiles";
    QTest::newRow("a gap is used") << QStringList{"RepairedFiles", "Copy(2)_RepairedFiles"} << QStringList{}
                                   << "Copy(1)_RepairedFiles";
}

// Builds the row's entries in a fresh parent folder, then asks for the name in three ways:
// directly, with a running counter, and through the dialog's own text fields.
void TestFennoliteDialogs::proposal()
{
    QFETCH(QStringList, folders);
    QFETCH(QStringList, files);
    QFETCH(QString, proposal);
    QTemporaryDir parent;
    for (const QString& f : folders)
        QVERIFY(QDir(parent.path()).mkdir(f));
    // Opening for writing is enough to create an empty file; the QFile closes it at the end of the
    // pass.
    for (const QString& f : files) {
        QFile file(parent.filePath(f));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(ProposeCopyName(parent.path(), QStringLiteral("RepairedFiles")), proposal);
    // The file-exists question counts on from its counter and keeps the number.
    uint32_t counter = 1;
    // With the counter at 1 the search starts after it, so it never returns Copy(1)_ even if that
    // is free. In the gap row the plain call gives 1, while this one must pass over the taken 2
    // and reach at least 3. The counter is written back and has to match the number in the name.
    const QString next = ProposeCopyName(parent.path(), QStringLiteral("RepairedFiles"), &counter);
    QVERIFY(next.startsWith(QStringLiteral("Copy(%1)_").arg(counter)));
    QVERIFY(counter >= 2 && !QFileInfo::exists(parent.filePath(next)));

    // The dialog shows the same, also when the repair's work folder is gone.
    for (const QString& work : {m_dir.path(), m_dir.filePath(QStringLiteral("gone"))}) {
        // The parent and folder name must be set before the dialog is built, because its texts are
        // checked straight after construction. The work folder changes between the passes while
        // the expected proposal stays the same, so it must have no influence on the result.
        g_photoRepair.strSaveParentFolder = parent.path();
        g_photoRepair.strSaveFolderName = QStringLiteral("RepairedFiles");
        g_photoRepair.strRepairWorkFolder = work;
        FolderExist dlg(1.0f, QStringLiteral("EN"));
        QCOMPARE(dlg.FolderNameTxt->text(), QStringLiteral("RepairedFiles"));
        QCOMPARE(dlg.RenameToText->text(), proposal);
    }
    // A dangling link holds a name as well.
    QVERIFY(QFile::link(parent.filePath(QStringLiteral("nowhere")), parent.filePath(proposal)));
    QVERIFY(ProposeCopyName(parent.path(), QStringLiteral("RepairedFiles")) != proposal);
}

// The three int columns are the flags expected in g_photoRepair afterwards; exactly one is 1 in
// each row. Only Rename changes the folder name, the other answers leave RepairedFiles as it was.
void TestFennoliteDialogs::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<int>("rename");
    QTest::addColumn<int>("overwrite");
    QTest::newRow("Rename") << "rename"
                            << "Copy(1)_RepairedFiles" << 0 << 1 << 0;
    QTest::newRow("Overwrite") << "overwrite"
                               << "RepairedFiles" << 0 << 0 << 1;
    QTest::newRow("Cancel") << "cancel"
                            << "RepairedFiles" << 1 << 0 << 0;
    QTest::newRow("Escape is Cancel") << "escape"
                                      << "RepairedFiles" << 1 << 0 << 0;
}

// Uses show() and direct clicks instead of a modal loop, so the flags can be read as soon as the
// click or key press returns.
void TestFennoliteDialogs::answers()
{
    QFETCH(QString, answer);
    QFETCH(QString, name);
    QFETCH(int, cancelled);
    QFETCH(int, rename);
    QFETCH(int, overwrite);
    g_photoRepair.strSaveParentFolder = m_dir.path();
    g_photoRepair.strSaveFolderName = QStringLiteral("RepairedFiles");
    // An earlier run's answers are cleared by the dialog.
    g_photoRepair.nFolderDialogCancelled = g_photoRepair.nFolderRenameChosen = g_photoRepair.nOverwriteChosen = 1;
    FolderExist dlg(1.0f, QStringLiteral("EN"));
    QCOMPARE(g_photoRepair.nFolderDialogCancelled + g_photoRepair.nFolderRenameChosen + g_photoRepair.nOverwriteChosen,
             0);
    // The dialog has to be visible first, otherwise the later check that it is no longer visible
    // would pass without any answer having closed it.
    dlg.show();
    if (answer == QLatin1String("rename"))
        dlg.RenameBtn->click();
    else if (answer == QLatin1String("overwrite"))
        dlg.OverwriteBtn->click();
    else if (answer == QLatin1String("cancel"))
        dlg.CancelBtn->click();
    else
        QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(g_photoRepair.strSaveFolderName, name);
    QCOMPARE(g_photoRepair.nFolderDialogCancelled, cancelled);
    QCOMPARE(g_photoRepair.nFolderRenameChosen, rename);
    QCOMPARE(g_photoRepair.nOverwriteChosen, overwrite);
}

// Sizes are the 1.0 layout multiplied by the scale with the fraction dropped: at 1.75 the English
// field's width 295 gives 516.25, so 516, and its height 25 gives 43.75, so 43. Languages move and
// widen the label in front of the field; Japanese also shifts the field, from x 156 to 166.
void TestFennoliteDialogs::folderExistLayout_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("label_4");
    QTest::addColumn<QRect>("RenameToText");
    QTest::addColumn<QString>("icon"); // in label_3's sheet; "" : none
    QTest::newRow("EN 1.0") << 1.0f << "EN" << QSize(500, 212) << QRect(40, 80, 81, 20) << QRect(156, 80, 295, 25)
                            << "96-DPI/24.png";
    QTest::newRow("JA 1.0") << 1.0f << "JA" << QSize(500, 212) << QRect(20, 80, 142, 20) << QRect(166, 80, 295, 25)
                            << "96-DPI/24.png";
    QTest::newRow("DE 1.0") << 1.0f << "DE" << QSize(500, 212) << QRect(20, 80, 115, 20) << QRect(156, 80, 295, 25)
                            << "96-DPI/24.png";
    QTest::newRow("ES 1.25") << 1.25f << "ES" << QSize(625, 265) << QRect(25, 100, 143, 25) << QRect(207, 100, 368, 31)
                             << "120-DPI/24.png";
    QTest::newRow("EN 1.75") << 1.75f << "EN" << QSize(875, 371) << QRect(70, 140, 141, 35) << QRect(273, 140, 516, 43)
                             << "144-DPI/24.png";
    // 1.1 has no picture folder of its own, so the layout still scales (212 becomes 233) but the
    // icon's sheet stays empty.
    QTest::newRow("EN 1.1: no icon") << 1.1f << "EN" << QSize(550, 233) << QRect(44, 88, 89, 22)
                                     << QRect(171, 88, 324, 27) << "";
}

void TestFennoliteDialogs::folderExistLayout()
{
    QFETCH(float, scale);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(QRect, label_4);
    QFETCH(QRect, RenameToText);
    QFETCH(QString, icon);
    FolderExist dlg(scale, language);
    QCOMPARE(dlg.size(), size);
    QCOMPARE(dlg.label_4->geometry(), label_4);
    QCOMPARE(dlg.RenameToText->geometry(), RenameToText);
    if (icon.isEmpty())
        QVERIFY(dlg.label_3->styleSheet().isEmpty());
    else
        QVERIFY2(dlg.label_3->styleSheet().contains(icon), qPrintable(dlg.label_3->styleSheet()));
    // Buttons and input fields need an accessible name for screen readers; the object name is
    // printed to tell which one lacks it.
    for (QWidget* w : dlg.findChildren<QWidget*>())
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
}

// The offer and the download dialog differ by one pixel in height at 1.0, 366 and 367, and both
// round down when scaled: at 1.25 they are 457 (from 457.5) and 458 (from 458.75). Italian has a
// wider Cancel button that starts further left.
void TestFennoliteDialogs::updateDialogs_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("offerSize");
    QTest::addColumn<QSize>("downloadSize");
    QTest::addColumn<QRect>("cancel");
    QTest::addColumn<QString>("picture");
    QTest::newRow("EN 1.0") << 1.0f << "EN" << QSize(491, 366) << QSize(491, 367) << QRect(276, 315, 91, 31)
                            << ":/images/96-DPI/img_SoftwareUpdate.png";
    QTest::newRow("EN 1.25") << 1.25f << "EN" << QSize(613, 457) << QSize(613, 458) << QRect(345, 393, 113, 38)
                             << ":/images/120-DPI/img_SoftwareUpdate.png";
    QTest::newRow("IT 1.0") << 1.0f << "IT" << QSize(491, 366) << QSize(491, 367) << QRect(265, 315, 100, 31)
                            << ":/images/96-DPI/img_SoftwareUpdate.png";
    // Here a scale without its own picture falls back to the unscaled one in :/images, unlike the
    // folder question, which then shows none.
    QTest::newRow("EN 1.1: the form's picture") << 1.1f << "EN" << QSize(540, 402) << QSize(540, 403)
                                                << QRect(303, 346, 100, 34) << ":/images/img_SoftwareUpdate.png";
}

// Neither dialog is shown; sizes, texts and button states are read straight from the built
// objects.
void TestFennoliteDialogs::updateDialogs()
{
    QFETCH(float, scale);
    QFETCH(QString, language);
    QFETCH(QSize, offerSize);
    QFETCH(QSize, downloadSize);
    QFETCH(QRect, cancel);
    QFETCH(QString, picture);
    QCOMPARE(UpdatePicture(scale), picture);
    // QImage comparison also looks at the pixel format, and a pixmap may come back in another one
    // than the file's, so both sides are converted to ARGB32.
    const QImage expected = QImage(picture).convertToFormat(QImage::Format_ARGB32);
    // A missing resource gives a null image, and two null images compare equal; without this check
    // the picture comparisons below could pass with no picture at all.
    QVERIFY(!expected.isNull());

    update::UpdateFindings found;
    found.minorFound = true;
    found.minorVersion = QStringLiteral("8.0.1.0");
    fennolite::QShowUpdate offer(found, scale, language);
    QCOMPARE(offer.size(), offerSize);
    QCOMPARE(offer.CancelButton->geometry(), cancel);
    QCOMPARE(offer.windowTitle(), QStringLiteral("Veltran Fennolite "));
    QVERIFY(offer.textEdit->toPlainText().contains(QLatin1String("8.0.1.0")));
    QCOMPARE(offer.label_2->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32), expected);
    QVERIFY(offer.UpdateButton->isEnabled());

    fennolite::QDownloadApp download(scale, language);
    QCOMPARE(download.size(), downloadSize);
    QCOMPARE(download.label->pixmap()->toImage().convertToFormat(QImage::Format_ARGB32), expected);
    // isHidden() is used because isVisible() is false for any child of a window that was not
    // shown, whatever its own state.
    QVERIFY(download.RestartLabel->isHidden());
    QVERIFY(download.OkButton->isHidden());
    QVERIFY(!download.CancelButton->isHidden());
    download.OnStarted();
    // 3 MiB of 10 MiB. The rate depends on the time elapsed since the start, so only its unit is
    // checked, and the bar only for having moved.
    download.OnProgress(3 * 1048576, 10 * 1048576);
    QVERIFY(download.ExeDownLoadProgressBar->value() > 0);
    QVERIFY(download.TransferRateLabel->text().contains(QLatin1String("KB/sec")));
    QSignalSpy cancelled(&download, &repair::QDownloadApp::cancelRequested);
    download.CancelButton->click();
    QCOMPARE(cancelled.size(), 1);
    // The casts give the list a single element type; two different dialog pointers would not
    // deduce one.
    for (QWidget* dlg : {static_cast<QWidget*>(&offer), static_cast<QWidget*>(&download)})
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
}

// The strip's height follows the scale: y 31 is already outside at 1.0, while 36 is still inside
// at 1.25 and 37 is not. The indexed geometry entries below pin values that differ by language,
// such as height 45 in French against 40 in Italian.
void TestFennoliteDialogs::dragStrip()
{
    QVERIFY(InUpdateDragStrip(QPoint(450, 10), 1.0f));
    QVERIFY(!InUpdateDragStrip(QPoint(10, 31), 1.0f));
    QVERIFY(InUpdateDragStrip(QPoint(10, 36), 1.25f));
    QVERIFY(!InUpdateDragStrip(QPoint(10, 37), 1.25f));
    QCOMPARE(UpdateDownloadGeometryFor(QStringLiteral("FR"))[3].h, 45);
    QCOMPARE(UpdateDownloadGeometryFor(QStringLiteral("IT"))[3].h, 40);
    QCOMPARE(UpdateOfferGeometryFor(QStringLiteral("BR"))[4].w, 205);
}

// Three dialogs by three answers make nine rows. Escape has to count as No in each, so that
// dismissing a question never confirms it.
void TestFennoliteDialogs::confirmations_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    for (const char* d : {"exit", "back", "stop"}) {
        QTest::addRow("%s Yes", d) << d << "yes" << true;
        QTest::addRow("%s No", d) << d << "no" << false;
        QTest::addRow("%s Escape", d) << d << "escape" << false;
    }
}

// Reduces the three dialog classes, which have no common type used here, to two button pointers
// and an ask function, so that one set of checks serves them all.
void TestFennoliteDialogs::confirmations()
{
    QFETCH(QString, dialog);
    QFETCH(QString, answer);
    QFETCH(bool, yes);
    // Declared outside the branches because the buttons and the lambda, which captures by
    // reference, go on using the chosen dialog until the end of the function.
    std::unique_ptr<CloseApplicationDlg> exitDlg;
    std::unique_ptr<BackApplicationDlg> backDlg;
    std::unique_ptr<StopDlg> stopDlg;
    QPushButton* yesBtn = nullptr;
    QPushButton* noBtn = nullptr;
    std::function<bool()> ask;
    if (dialog == QLatin1String("exit")) {
        exitDlg = std::make_unique<CloseApplicationDlg>(1.0f, nullptr);
        yesBtn = exitDlg->YesBtn, noBtn = exitDlg->NoBtn, ask = [&] { return exitDlg->Ask(); };
    } else if (dialog == QLatin1String("back")) {
        backDlg = std::make_unique<BackApplicationDlg>(1.0f, nullptr);
        yesBtn = backDlg->ui.YesBtn, noBtn = backDlg->ui.NoBtn, ask = [&] { return backDlg->Ask(); };
    } else {
        stopDlg = std::make_unique<StopDlg>(1.0f, QStringLiteral("EN"), nullptr);
        // In this dialog OkBtn_2 is the Yes button and OkBtn the No button; the text checks below
        // catch the two being swapped.
        yesBtn = stopDlg->ui.OkBtn_2, noBtn = stopDlg->ui.OkBtn, ask = [&] { return stopDlg->Ask(); };
    }
    QCOMPARE(yesBtn->text(), QStringLiteral("Yes"));
    QCOMPARE(noBtn->text(), QStringLiteral("No"));
    // Both buttons are on top where they are drawn (not under the band).
    QWidget* dlg = yesBtn->window();
    // childAt() passes over hidden widgets, so the dialog must be shown for the check. It returns
    // the topmost child at a point, here each button's centre; a widget lying over the button
    // would be returned instead and would also take the clicks.
    dlg->show();
    for (QPushButton* b : {yesBtn, noBtn})
        QCOMPARE(dlg->childAt(b->mapTo(dlg, b->rect().center())), b);
    dlg->hide();
    // Set before ask(), which does not return until the question is answered.
    AgTest::AnswerModals([&](QWidget* w) {
        if (answer == QLatin1String("yes"))
            yesBtn->click();
        else if (answer == QLatin1String("no"))
            noBtn->click();
        else
            QTest::keyClick(w, Qt::Key_Escape);
    });
    QCOMPARE(ask(), yes);
    AgTest::ClearModalAnswers();
}

// The folder column is matched inside style sheets and also builds the resource path, so it must
// be the exact directory name under :/images.
void TestFennoliteDialogs::messagePictures_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<QString>("folder"); // "" : no picture sheets
    QTest::newRow("1.0") << 1.0f << "96-DPI";
    QTest::newRow("1.25") << 1.25f << "120-DPI";
    QTest::newRow("1.75") << 1.75f << "144-DPI";
    QTest::newRow("1.1: none") << 1.1f << "";
}

void TestFennoliteDialogs::messagePictures()
{
    QFETCH(float, scale);
    QFETCH(QString, folder);
    CloseApplicationDlg exitDlg(scale, nullptr);
    repairFinishDialog box(scale, QStringLiteral("EN"), nullptr);
    // German is chosen for the height check at the end; the two dialogs above do not need it.
    StopDlg stopDlg(scale, QStringLiteral("DE"), nullptr);
    if (folder.isEmpty()) {
        QVERIFY(exitDlg.YesBtn->styleSheet().isEmpty());
        // Without a picture the label may return a null pointer or an empty pixmap; either is
        // accepted.
        QVERIFY(!box.ui.label_2->pixmap() || box.ui.label_2->pixmap()->isNull());
        // The remaining checks build paths from the folder name and dereference the pixmap, so
        // they apply only to scales that have pictures.
        return;
    }
    QVERIFY(exitDlg.YesBtn->styleSheet().contains(folder + QStringLiteral("/Yes.png")));
    QVERIFY(exitDlg.ui.label_5->styleSheet().contains(folder + QStringLiteral("/Help.png")));
    QVERIFY(exitDlg.ui.label_3->styleSheet().contains(folder + QStringLiteral("/16.png")));
    QVERIFY(stopDlg.ui.OkBtn->styleSheet().contains(folder + QStringLiteral("/No_select.png")));
    // The file's image is converted to the pixmap's own format first, since images of different
    // formats do not compare equal.
    QCOMPARE(box.ui.label_2->pixmap()->toImage(), QImage(QStringLiteral(":/images/%1/Mark.png").arg(folder))
                                                      .convertToFormat(box.ui.label_2->pixmap()->toImage().format()));
    box.UseInformationIcon();
    QCOMPARE(box.ui.label_2->pixmap()->size(), QImage(QStringLiteral(":/images/%1/info.png").arg(folder)).size());
    // German gives the stop question more height.
    QCOMPARE(stopDlg.ui.label_2->height(), Scale(55, scale));
}

// A failure whose list is longer than the message's room: the warning
// picture, and the whole text in a scrolling box in the label's place.
void TestFennoliteDialogs::longFailureScrolls()
{
    for (float scale : {1.0f, 1.25f, 1.75f}) {
        repairFinishDialog box(scale, QStringLiteral("EN"), nullptr);
        // A short message comes first and must stay in the plain label. The same box then gets the
        // long one, so the switch to the scrolling box is tested on a dialog already in use.
        box.ShowMessage(QStringLiteral("Saving"), QStringLiteral("1 of 1 image(s) could not be saved:\nA.JPG: full"));
        box.UseFailureIcon();
        QVERIFY(!box.ui.label_2->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!box.repairedLabl->isHidden());
        QStringList lines{QStringLiteral("12 of 12 image(s) could not be saved:")};
        // Twelve file lines plus the heading make 13 lines, more than the label's area holds at
        // the tested scales.
        for (int i = 0; i < 12; ++i)
            lines << QStringLiteral("IMG_%1 with a long name.JPG: the folder is read-only (permission denied)").arg(i);
        box.ShowMessage(QStringLiteral("Saving"), lines.join('\n'));
        // The window is exposed before anything is measured, so that geometry and scroll range
        // come from a finished layout.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.repairedLabl->isHidden());
        QVERIFY(box.longMessage && !box.longMessage->isHidden());
        QCOMPARE(box.longMessage->toPlainText(), lines.join('\n'));
        QCOMPARE(box.longMessage->geometry(), box.repairedLabl->geometry());
        QVERIFY(QRect(QPoint(), box.size()).contains(box.longMessage->geometry()));
        QVERIFY(box.longMessage->verticalScrollBar()->maximum() > 0); // it scrolls: nothing is cut away
        // QRect::bottom() is top + height - 1, so strictly less means no shared row: a box at top
        // 10 with height 20 ends at 29 and may meet a button starting at 30.
        QVERIFY(box.longMessage->geometry().bottom() < box.OkBtn->geometry().top());
    }
}

// "Click here" after a save opens the destination folder; where no program
// opens folders, a message gives its path.
void TestFennoliteDialogs::savedFolderOpensOrTells()
{
    SavingFinishDlg saved(1.0f, m_dir.path(), nullptr);
    QList<QUrl> opened;
    bool opens = true;
    const auto keep = repair::g_openForUser;
    // Stands in for the system's folder opener: it records the address and returns whatever opens
    // holds at that moment. As the capture is by reference, setting opens to false below makes the
    // next click fail without a new handler.
    repair::g_openForUser = [&](const QUrl& url) {
        opened << url;
        return opens;
    };
    QStringList shown;
    // Gathers the label texts of a message that comes up, then closes it with Escape so that the
    // click that raised it can return.
    AgTest::AnswerModals([&shown](QWidget* w) {
        for (QLabel* l : w->findChildren<QLabel*>())
            shown << l->text();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    saved.ViewSavedFiles->click();
    // One click asks for exactly one address, the destination folder as a local file URL, and a
    // successful open shows no message.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(m_dir.path())});
    QVERIFY(shown.isEmpty());
    opens = false;
    saved.ViewSavedFiles->click();
    // The real opener and the modal handling are put back before the final check, so a failure
    // there does not leave the replacements in place.
    repair::g_openForUser = keep;
    AgTest::ClearModalAnswers();
    QVERIFY2(shown.join('\n').contains(m_dir.path()), qPrintable(shown.join(" | ")));
}


} // namespace tst_fennolite_dialogs

// Generates main() with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(tst_fennolite_dialogs::TestFennoliteDialogs)
#include "tst_fennolite_dialogs.moc"
