// The results screen end to end, offscreen, with the real engine: a pass
// over an intact, a header-damaged and an unrepairable JPEG and a HEIC
// photo; Stop in the middle; the failed row repaired with a sample through
// its link and the two sample dialogs; previews with their aspect ratio;
// saving into a temporary folder (the tree, a second save, every answer of
// the file-exists question, a full disk); two photos of one name; Back and
// Exit answered with Escape.
#include "photo_repair/app/BackApplicationDlg.h"
#include "photo_repair/app/BrowseRepairDlg.h"
#include "photo_repair/app/FileExistsDlg.h"
#include "photo_repair/app/FolderExist.h"
#include "photo_repair/app/MessageDialogs.h"
#include "photo_repair/app/PhotoPreview.h"
#include "photo_repair/app/PhotoRepairState.h"
#include "photo_repair/app/RepairDialogs.h"
#include "photo_repair/app/RepairPage.h"
#include "photo_repair/app/RepairRun.h"
#include "photo_repair/app/SaveRepaired.h"
#include "photo_repair/engine/SaveFile.h"
#include "photo_repair/heif/JpgRepair.h"
#include "platform/BlockIo.h"
#include "repair_common/widgets/RepairWidgets.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace tst_fennolite_repair {

using namespace fennolite;

namespace {

QString Fixture(const QString& name)
{
    return AgTest::FixtureDir() + QStringLiteral("/photo-jpeg/") + name;
}

// The header segments of a JPEG before its first scan: offset and size.
QVector<QPair<int, int>> Segments(const QByteArray& d)
{
    QVector<QPair<int, int>> segs;
    int p = 2;
    while (p + 4 <= d.size() && uchar(d[p]) == 0xFF) {
        const int marker = uchar(d[p + 1]);
        const int len = (uchar(d[p + 2]) << 8) | uchar(d[p + 3]);
        segs.append({p, len + 2});
        if (marker == 0xDA)
            break;
        p += len + 2;
    }
    return segs;
}

// Lost Huffman tables are taken to be the standard ones; lost quantization
// tables are not guessed: a repair needs a sample then.
QByteArray WithoutQuantizationTables(const QByteArray& d)
{
    QByteArray out = d;
    const auto segs = Segments(d);
    for (int i = segs.size() - 1; i >= 0; --i)
        if (uchar(d[segs[i].first + 1]) == 0xDB)
            out.remove(segs[i].first, segs[i].second);
    return out;
}

QByteArray WithHeaderZeroed(const QByteArray& d)
{
    QByteArray out = d;
    const auto segs = Segments(d);
    const int end = segs.isEmpty() ? 2 : segs[0].first + segs[0].second;
    for (int i = 0; i < end; ++i)
        out[i] = 0;
    return out;
}

QByteArray WithItemLocationsZeroed(QByteArray d)
{
    const int at = d.indexOf("iloc");
    const int size = (uchar(d[at - 4]) << 24) | (uchar(d[at - 3]) << 16) | (uchar(d[at - 2]) << 8) | uchar(d[at - 1]);
    std::fill(d.begin() + at + 12, d.begin() + at - 4 + size, '\0');
    return d;
}

// Relative paths of every file below ROOT, sorted.
QStringList Tree(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A main window with its photos added, the work folder a temporary one and
// the completion box recorded instead of shown.
struct Session {
    std::unique_ptr<BrowseRepairDlg> window;
    QTemporaryDir work;
    QStringList messages;
    QList<bool> failureLooks; // per message: shown with the warning picture
    QStringList progress;
    QStringList saved; // folders the saving-complete box offered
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
        run->showSaved = [this](const QString& folder) { saved << folder; };
        QObject::connect(
            &run->Thread(), &QRepairThread::ShowProgressLabel, window.get(),
            [this](const QString& p, const QString& percent) { progress << p + QLatin1Char('|') + percent; });
        window->choosePhotos = [photos](QWidget*) { return photos; };
        window->show();
        window->AddFilesProcess();
    }
    bool Repair()
    {
        QSignalSpy shown(run, &RepairRun::passShown);
        window->StartRepairFilesBtnN->click();
        return (shown.count() > 0 || shown.wait(300000)) && PassEnded();
    }
    // The pass is shown before its thread has wound down, and until it has
    // Save stays off and a sample repair is refused.
    bool PassEnded() const { return QTest::qWaitFor([this] { return !run->PassRunning(); }, 300000); }
    QTreeWidget* List() const { return window->repairPage->repairList; }
    QTreeWidgetItem* Row(int i) const { return List()->topLevelItem(i); }
    int Status(int i) const { return Row(i)->text(kColStatus).toInt(); }
    repair::CustomButton* Button(int i) const
    {
        return static_cast<repair::CustomButton*>(List()->itemWidget(Row(i), kColType));
    }
};

} // namespace

class TestFennoliteRepair : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo::exists(Fixture(QStringLiteral("std.jpg"))));
        const QByteArray std = AgTest::ReadAll(Fixture(QStringLiteral("std.jpg")));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("intact.jpg"), std));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("header.jpg"), WithHeaderZeroed(std)));
        QVERIFY(AgTest::WriteAll(m_photos.filePath("nodqt.jpg"), WithoutQuantizationTables(std)));
        const QByteArray phone =
            AgTest::ReadAll(AgTest::TestDataDir() + QStringLiteral("/heic/exifsamples-IMG_5195.HEIC"));
        QVERIFY(!phone.isEmpty());
        QVERIFY(AgTest::WriteAll(m_photos.filePath("phone.HEIC"), WithItemLocationsZeroed(phone)));
        m_four = QStringList{m_photos.filePath("intact.jpg"), m_photos.filePath("header.jpg"),
                             m_photos.filePath("nodqt.jpg"), m_photos.filePath("phone.HEIC")};
    }

    void init() { AgTest::ClearModalAnswers(); }

    // A row clicked after the pass is shown but before its thread has ended
    // (Save refused then, a pass still running) leaves Save enabled once the
    // thread ends.
    void saveEnabledWhenThreadEndsAfterAClick()
    {
        Session s({m_photos.filePath("intact.jpg")});
        QSemaphore gate;
        // Holds the thread just after it reports the end, while the window
        // takes the report.
        QObject::connect(
            &s.run->Thread(), &QRepairThread::PassFinished, s.run, [&gate] { gate.acquire(); },
            Qt::DirectConnection);
        QSignalSpy shown(s.run, &RepairRun::passShown);
        s.window->StartRepairFilesBtnN->click();
        QVERIFY(shown.count() > 0 || shown.wait(300000));
        QVERIFY(s.run->Thread().isRunning());
        s.run->OnItemClicked(s.Row(0)->child(0), 0);
        QVERIFY(!s.window->repairPage->SaveRepairBtn->isEnabled());
        gate.release();
        QVERIFY(s.run->Thread().wait(300000));
        QTRY_VERIFY(s.window->repairPage->SaveRepairBtn->isEnabled());
    }

    // Statuses, progress texts, the row buttons, the failed row's sample
    // repair through its dialogs, previews and the saved tree.
    void endToEnd()
    {
        Session s(m_four);
        QVERIFY(s.Repair());
        QCOMPARE(s.List()->topLevelItemCount(), 4);
        QCOMPARE(s.Status(0), int(kRowRepaired));
        QCOMPARE(s.Status(1), int(kRowRepaired));
        QCOMPARE(s.Status(2), int(kRowInvalid));
        QCOMPARE(s.Status(3), int(kRowRepaired));
        QCOMPARE(s.progress, (QStringList{"Repairing file 1 of 4|25 %", "Repairing file 2 of 4|50 %",
                                          "Repairing file 3 of 4|75 %", "Repairing file 4 of 4|100 %"}));
        QCOMPARE(s.messages.size(), 1);
        QVERIFY(s.messages[0].startsWith("Repair Complete|Repair process completed."));
        QCOMPARE(s.failureLooks, QList<bool>{false});
        // The failed row offers the sample repair; the others show nothing.
        QVERIFY(s.Button(2)->isVisible() && s.Button(2)->isEnabled());
        QCOMPARE(s.Button(2)->text(), QString("Advance Repair"));
        for (int i : {0, 1, 3})
            QVERIFY(!s.Button(i)->isVisible());
        QVERIFY(s.window->repairPage->SaveRepairBtn->isVisible());
        QVERIFY(s.window->repairPage->SaveRepairBtn->isEnabled());
        QVERIFY(!s.window->repairPage->StopRepairProcessBtn->isVisible());
        QVERIFY(s.window->repairPage->BackBtn->isEnabled());
        for (int i = 0; i < s.List()->topLevelItemCount(); ++i)
            QVERIFY(!s.Button(i)->accessibleName().isEmpty());

        // The link, the introduction, Next, Browse and Repair.
        ReferenceFileDlg* sample = s.run->SampleDialog();
        const QString sampleFile = Fixture(QStringLiteral("std-rot180.jpg"));
        sample->chooseSample = [sampleFile](QWidget*, const QString& filter) {
            return filter.contains("*.JPG") ? sampleFile : QString();
        };
        QString introText;
        AgTest::AnswerModals([&introText](QWidget* w) {
            auto* intro = qobject_cast<AdvancedRepairDlg*>(w);
            introText = intro->label->text();
            QTimer::singleShot(0, intro->NextBtn, &QPushButton::click);
        });
        bool repairEnabled = false;
        AgTest::AnswerModals([&repairEnabled](QWidget* w) {
            auto* dlg = qobject_cast<ReferenceFileDlg*>(w);
            dlg->RefBrowse_Btn->click();
            repairEnabled = dlg->RefRepairBtn->isEnabled();
            dlg->RefRepairBtn->click();
        });
        QSignalSpy shown(s.run, &RepairRun::passShown);
        s.Button(2)->MousePressed(s.Button(2)->ID);
        QVERIFY(shown.count() > 0 || shown.wait(300000));
        QVERIFY(s.PassEnded());
        QVERIFY(introText.contains("severely damaged JPEG"));
        QVERIFY(repairEnabled);
        QCOMPARE(s.Status(2), int(kRowRepaired));
        QVERIFY(!s.Button(2)->isVisible());
        QCOMPARE(s.Row(2)->childCount(), 1);
        QCOMPARE(s.Row(2)->child(0)->text(kColType), QString("Repaired"));

        // Previews: a small photo at its own size, the HEIC fitted into
        // 420 x 310 with its aspect ratio, never stretched.
        auto previewOf = [&s](QTreeWidgetItem* output) {
            s.run->OnItemClicked(output, 0);
            QGraphicsView* view = s.window->repairPage->graphicsView;
            if (!view->isVisible() || !view->scene())
                return QSize();
            for (QGraphicsItem* item : view->scene()->items())
                if (auto* p = dynamic_cast<QGraphicsPixmapItem*>(item))
                    return view->transform().isIdentity() ? p->pixmap().size() : QSize(-1, -1);
            return QSize();
        };
        QCOMPARE(previewOf(s.Row(0)->child(0)), QSize(320, 240));
        const QStringList heicSize = s.Row(3)->child(0)->text(kColResolution).split('x'); // height x width
        QCOMPARE(heicSize.size(), 2);
        const QSize heicPixels(heicSize[1].toInt(), heicSize[0].toInt());
        QVERIFY(heicPixels.width() > 420);
        QCOMPARE(previewOf(s.Row(3)->child(0)), heicPixels.scaled(420, 310, Qt::KeepAspectRatio));
        QVERIFY(!s.window->repairPage->Preview_Label->isVisible());
        s.run->OnItemClicked(s.Row(1), 0); // a photo's own row: the placeholder
        QVERIFY(s.window->repairPage->Preview_Label->isVisible());
        QVERIFY(!s.window->repairPage->graphicsView->isVisible());

        // Saving: the tree of the work folder under RepairedFiles/.
        QTemporaryDir dest;
        s.run->chooseFolder = [&dest](QWidget*) { return dest.path(); };
        QStringList savedFolders;
        s.run->showSaved = [&savedFolders](const QString& f) { savedFolders << f; };
        QStringList asked;
        s.run->askFolderExists = [&asked, &dest](const QString& parent, const QString& name, QString* renameTo) {
            asked << (parent == dest.path() ? QString() : parent) + name + QLatin1Char('|') + *renameTo;
            return FolderAnswer::Rename;
        };
        QVERIFY(s.run->HasUnsavedResults());
        s.run->SaveImage();
        const QString work = s.run->WorkFolder();
        const QStringList workTree = Tree(work);
        QCOMPARE(Tree(dest.path() + "/RepairedFiles"), workTree);
        QVERIFY(workTree.contains("HEIC_Repaired/phone.heic"));
        QVERIFY(workTree.contains("intact.jpg") && workTree.contains("header.jpg") && workTree.contains("nodqt.jpg"));
        QVERIFY(QFileInfo(dest.path() + "/RepairedFiles/Thumbnail Repaired").isDir());
        for (const QString& f : workTree)
            QCOMPARE(AgTest::Sha256OfFile(dest.path() + "/RepairedFiles/" + f), AgTest::Sha256OfFile(work + "/" + f));
        QCOMPARE(savedFolders, QStringList(dest.path() + "/RepairedFiles"));
        QVERIFY(asked.isEmpty());
        QVERIFY(!s.run->HasUnsavedResults());
        QVERIFY(!s.window->repairPage->SaveRepairBtn->isEnabled()); // every row was taken

        // A second save proposes Copy(1)_RepairedFiles; Rename saves below it.
        s.run->OnSaveCheckBoxbtnClicked(true);
        s.run->SaveImage();
        QCOMPARE(asked, QStringList("RepairedFiles|Copy(1)_RepairedFiles"));
        QCOMPARE(Tree(dest.path() + "/Copy(1)_RepairedFiles/RepairedFiles"), workTree);
        QCOMPARE(savedFolders.last(), dest.path() + "/Copy(1)_RepairedFiles");
        // The proposal passes over a name that is taken.
        QVERIFY(QDir(dest.path()).mkdir("Copy(2)_RepairedFiles"));
        QCOMPARE(ProposeCopyName(dest.path(), "RepairedFiles"), QString("Copy(3)_RepairedFiles"));
        QCOMPARE(Tree(m_photos.path()).size(), 4); // sources untouched
    }

    // Stop while the second photo is repaired: it and every later row read
    // 1 and "Aborted"; the first keeps its result.
    void stopDuringSecond()
    {
        Session s(m_four);
        QRepairThread& thread = s.run->Thread();
        connect(
            &thread, &QRepairThread::ShowProgressLabel, &thread,
            [&thread](const QString& progress, const QString&) {
                if (progress.contains("2 of 4"))
                    thread.RequestStop();
            },
            Qt::DirectConnection);
        QSignalSpy aborted(&thread, &QRepairThread::AbortProcess);
        QVERIFY(s.Repair());
        QVERIFY(aborted.count() > 0 || aborted.wait(60000));
        // The spy hears the end in the pass's thread; the window takes it
        // from its event loop (its last step clears the stop request).
        QTRY_COMPARE(EngineState().nAbortRequested.load(), 0);
        QCOMPARE(s.Status(0), int(kRowRepaired));
        for (int i = 1; i < 4; ++i) {
            QCOMPARE(s.Status(i), int(kRowNotProcessed));
            QCOMPARE(s.Button(i)->text(), QString("Aborted"));
            QVERIFY(s.Button(i)->isVisible() && !s.Button(i)->isEnabled());
        }
        QCOMPARE(s.messages.size(), 1); // the end box still comes, and says the pass stopped
        QVERIFY2(s.messages[0].startsWith("Repair Stopped|Repair process stopped."), qPrintable(s.messages[0]));
        QCOMPARE(s.window->repairPage->label->text(), QString("Repair process stopped."));
        // A language change keeps the stop (it once turned into "completed").
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(s.window.get(), &change);
        QCOMPARE(s.window->repairPage->label->text(), QString("Repair process stopped."));
        // The question said what Stop does: the repaired photo is kept.
        QVERIFY(s.run->StopDialog()->ui.label_6->text().contains("already repaired are kept"));
        QVERIFY(s.window->repairPage->BackBtn->isEnabled());
        QCOMPARE(EngineState().nAbortRequested.load(), 0);
    }

    // Two photos named IMG_0001.JPG from two folders: two rows, two
    // outputs, two previews, two saved files.
    void sameNameTwoFolders()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("card1") && QDir(dir.path()).mkpath("card2"));
        const QString a = dir.filePath("card1/IMG_0001.JPG"), b = dir.filePath("card2/IMG_0001.JPG");
        QVERIFY(AgTest::WriteAll(a, AgTest::ReadAll(Fixture("std.jpg"))));
        QVERIFY(AgTest::WriteAll(b, AgTest::ReadAll(Fixture("gray.jpg"))));
        Session s({a, b});
        QVERIFY(s.Repair());
        QCOMPARE(s.Status(0), int(kRowRepaired));
        QCOMPARE(s.Status(1), int(kRowRepaired));
        const QString outA = s.Row(0)->child(0)->data(kColName, kOutputPathRole).toString();
        const QString outB = s.Row(1)->child(0)->data(kColName, kOutputPathRole).toString();
        QVERIFY(outA != outB);
        s.run->OnItemClicked(s.Row(0)->child(0), 0);
        QVERIFY(s.window->repairPage->graphicsView->isVisible());
        s.run->OnItemClicked(s.Row(1)->child(0), 0);
        QVERIFY(s.window->repairPage->graphicsView->isVisible());
        QTemporaryDir dest;
        s.run->chooseFolder = [&dest](QWidget*) { return dest.path(); };
        s.run->showSaved = [](const QString&) {};
        s.run->SaveImage();
        const QString saved = dest.path() + "/RepairedFiles/";
        QCOMPARE(AgTest::ReadAll(saved + s.Row(0)->child(0)->text(0)), AgTest::ReadAll(outA));
        QCOMPARE(AgTest::ReadAll(saved + s.Row(1)->child(0)->text(0)), AgTest::ReadAll(outB));
        QVERIFY(s.Row(0)->child(0)->text(0) != s.Row(1)->child(0)->text(0));
        // Saved again: the folder question's Rename makes a new folder, the
        // first one untouched.
        const QStringList first = Tree(dest.path());
        s.run->OnSaveCheckBoxbtnClicked(true);
        AgTest::AnswerModals([](QWidget* w) { w->findChild<QPushButton*>("RenameBtn")->click(); });
        s.run->SaveImage();
        QStringList both = first;
        for (const QString& f : Tree(dest.path() + "/RepairedFiles"))
            both << "Copy(1)_RepairedFiles/RepairedFiles/" + f;
        both.sort();
        QCOMPARE(Tree(dest.path()), both);
    }

    // A HEIC photo of which only the slices are left fails; its link counts
    // the slices (on a worker) for the introduction, and a sample of the
    // same camera repairs it.
    void heicSampleRepair()
    {
        QTemporaryDir dir;
        const QByteArray phone =
            AgTest::ReadAll(AgTest::TestDataDir() + QStringLiteral("/heic/exifsamples-IMG_5195.HEIC"));
        const QString damaged = dir.filePath("IMG_5195.HEIC");
        QVERIFY(AgTest::WriteAll(damaged, phone.mid(phone.indexOf(QByteArray::fromHex("2801af")) - 4)));
        Session s({damaged});
        QVERIFY(s.Repair());
        QCOMPARE(s.Status(0), int(kRowInvalid));
        const uint32_t slices = jpg_repair().CountHeicSlices(damaged);
        QCOMPARE(slices, 42u); // an iPhone 11 layout without a name of its own
        const QString layout = CaptureLayoutLabel(slices);
        const QString expected =
            QCoreApplication::translate("fennolite::BrowseRepairDlg",
                                        "Advance Repair\n\nUse this option to repair severely damaged HEIC image. "
                                        "\nClick Next to add a ' sample HEIC image")
            + " " + layout + " '";
        ReferenceFileDlg* sample = s.run->SampleDialog();
        const QString sampleFile = AgTest::TestDataDir() + QStringLiteral("/heic/exifsamples-IMG_5195.HEIC");
        QString offered;
        sample->chooseSample = [&](QWidget*, const QString& filter) {
            offered = filter;
            return sampleFile;
        };
        bool counted = false;
        AgTest::AnswerModals([&](QWidget* w) {
            auto* intro = qobject_cast<AdvancedRepairDlg*>(w);
            QTRY_VERIFY_WITH_TIMEOUT(intro->label->text().startsWith(expected), 60000);
            counted = true;
            QTimer::singleShot(0, intro->NextBtn, &QPushButton::click);
        });
        bool boxHidden = false;
        AgTest::AnswerModals([&](QWidget* w) {
            auto* dlg = qobject_cast<ReferenceFileDlg*>(w);
            boxHidden = !dlg->refe_CheckBox->isVisible();
            dlg->RefBrowse_Btn->click();
            dlg->RefRepairBtn->click();
        });
        QSignalSpy shown(s.run, &RepairRun::passShown);
        s.Button(0)->MousePressed(s.Button(0)->ID);
        QVERIFY(shown.count() > 0 || shown.wait(300000));
        QVERIFY(s.PassEnded());
        QVERIFY(counted);
        QVERIFY(boxHidden);
        QCOMPARE(offered, QString("Images (*.HEIC *.HEIF *.heic *.heif)"));
        QCOMPARE(s.Status(0), int(kRowRepaired));
        QCOMPARE(s.Row(0)->childCount(), 1);
        QVERIFY(HeicDecodes(s.Row(0)->child(0)->data(kColName, kOutputPathRole).toString()));
        QCOMPARE(sample->heicMode, true);
    }

    // The preview's size and type rules: small pictures keep their size,
    // large ones are fitted with their ratio, HEIC is the last suffix.
    void previewRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<float>("scale");
        QTest::addColumn<bool>("heic");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("small") << "a.jpg" << QSize(300, 200) << 1.0f << false << QSize(300, 200);
        QTest::newRow("large") << "a.jpg" << QSize(800, 600) << 1.0f << false << QSize(413, 310);
        QTest::newRow("tall") << "a.jpg" << QSize(600, 1200) << 1.0f << false << QSize(155, 310);
        QTest::newRow("large at 1.25") << "a.jpg" << QSize(800, 600) << 1.25f << false << QSize(516, 387);
        QTest::newRow("small HEIC is fitted") << "a.b.heic" << QSize(210, 100) << 1.0f << true << QSize(420, 200);
        QTest::newRow("HEIF") << "x.HEIF" << QSize(4000, 3000) << 1.0f << true << QSize(413, 310);
        QTest::newRow("a JPEG named heic first") << "a.heic.jpg" << QSize(100, 100) << 1.0f << false << QSize(100, 100);
    }

    void previewRules()
    {
        QFETCH(QString, name);
        QFETCH(QSize, image);
        QFETCH(float, scale);
        QFETCH(bool, heic);
        QFETCH(QSize, drawn);
        QCOMPARE(IsHeicName(name), heic);
        QCOMPARE(PreviewDrawSize(image, heic, scale), drawn);
    }

    // "Show Thumbnail" unticked hides a photo's thumbnails, not the photo;
    // Escape on the main window neither closes nor hides it.
    void thumbnailsAndEscape()
    {
        QTemporaryDir dir;
        const QString exif = dir.filePath("exif.jpg");
        QVERIFY(AgTest::WriteAll(exif, AgTest::ReadAll(Fixture("exif.jpg"))));
        Session s({exif});
        QVERIFY(s.Repair());
        QTreeWidgetItem* row = s.Row(0);
        QCOMPARE(row->childCount(), 2);
        QCOMPARE(row->child(1)->text(kColType), QString("Thumbnail"));
        QVERIFY(row->child(1)->text(kColName).contains("_[T1]"));
        s.window->repairPage->ThumbChkbx->click(); // unticks
        QVERIFY(!row->child(0)->isHidden());
        QVERIFY(row->child(1)->isHidden());
        // A hidden thumbnail is not saved.
        QTemporaryDir dest;
        s.run->chooseFolder = [&dest](QWidget*) { return dest.path(); };
        s.run->SaveImage();
        QCOMPARE(Tree(dest.path()), QStringList("RepairedFiles/exif.jpg"));
        s.window->repairPage->ThumbChkbx->click();
        QVERIFY(!row->child(1)->isHidden());

        QTest::keyClick(s.window.get(), Qt::Key_Escape);
        QVERIFY(s.window->isVisible());
        QVERIFY(s.window->repairPage->frame2->isVisible());
    }

    void captureLayoutLabels_data()
    {
        QTest::addColumn<uint>("slices");
        QTest::addColumn<QString>("label");
        QTest::newRow("48") << 48u << "standard";
        QTest::newRow("40") << 40u << "nine_ratio_Sixteen";
        QTest::newRow("41") << 41u << "Nine_Ratio_Sixteen";
        QTest::newRow("61") << 61u << "Nine_Ratio_Sixteen";
        QTest::newRow("6") << 6u << "standard_selfie";
        QTest::newRow("433") << 433u << "High_MP_Camera";
        QTest::newRow("42") << 42u << "";
        QTest::newRow("55") << 55u << "";
        QTest::newRow("0") << 0u << "";
    }

    void captureLayoutLabels()
    {
        QFETCH(uint, slices);
        QFETCH(QString, label);
        QCOMPARE(CaptureLayoutLabel(slices), label);
    }

    // A press on a link while a pass runs is refused: no question, no wait.
    void linkRefusedDuringPass()
    {
        Session s(m_four);
        QRepairThread& thread = s.run->Thread();
        bool refused = false;
        connect(&thread, &QRepairThread::ShowProgressLabel, s.run, [&](const QString& progress, const QString&) {
            if (!progress.contains("1 of 4") || refused)
                return;
            QVERIFY(s.run->PassRunning());
            int dialogs = 0;
            s.run->runSampleDialogs = [&dialogs](AdvancedRepairDlg*) { ++dialogs; };
            s.run->OnClickAddReference(s.Button(2)->ID);
            refused = dialogs == 0;
        });
        QVERIFY(s.Repair());
        QVERIFY(refused);
    }

    // Every answer of the file-exists question against a destination that
    // already holds two of the three files, through the real dialog.
    void fileExistsAnswers_data()
    {
        QTest::addColumn<QStringList>("buttons");  // per question, the button pressed ("" for Escape)
        QTest::addColumn<QStringList>("tree");     // the files below RepairedFiles afterwards
        QTest::addColumn<QStringList>("replaced"); // the old files that now hold the repaired photo
        QTest::addColumn<bool>("failed");          // a failure was reported
        const QStringList old = {"HEIC_Repaired/phone.heic", "Thumbnail Repaired/", "intact.jpg"};
        QTest::newRow("overwrite, skip") << QStringList{"OverwriteBtn", "SkipBtn"}
                                         << QStringList{"HEIC_Repaired/phone.heic", "header.jpg", "intact.jpg"}
                                         << QStringList{"intact.jpg"} << false;
        QTest::newRow("skip, overwrite") << QStringList{"SkipBtn", "OverwriteBtn"}
                                         << QStringList{"HEIC_Repaired/phone.heic", "header.jpg", "intact.jpg"}
                                         << QStringList{"HEIC_Repaired/phone.heic"} << false;
        QTest::newRow("rename, rename") << QStringList{"RenameBtn", "RenameBtn"}
                                        << QStringList{"Copy(1)_intact.jpg", "HEIC_Repaired/Copy(2)_phone.heic",
                                                       "HEIC_Repaired/phone.heic", "header.jpg", "intact.jpg"}
                                        << QStringList{} << false;
        QTest::newRow("overwrite all") << QStringList{"OverwriteAllBtn"}
                                       << QStringList{"HEIC_Repaired/phone.heic", "header.jpg", "intact.jpg"}
                                       << QStringList{"intact.jpg", "HEIC_Repaired/phone.heic"} << false;
        // Numbers keep rising from the proposal the question showed.
        QTest::newRow("rename all") << QStringList{"RenameAllBtn"}
                                    << QStringList{"Copy(2)_intact.jpg", "HEIC_Repaired/Copy(3)_phone.heic",
                                                   "HEIC_Repaired/phone.heic", "header.jpg", "intact.jpg"}
                                    << QStringList{} << false;
        QTest::newRow("skip all") << QStringList{"SkipAllBtn"}
                                  << QStringList{"HEIC_Repaired/phone.heic", "header.jpg", "intact.jpg"}
                                  << QStringList{} << false;
        QTest::newRow("escape keeps the old file and reports it")
            << QStringList{"", ""} << QStringList{"HEIC_Repaired/phone.heic", "header.jpg", "intact.jpg"}
            << QStringList{} << true;
    }

    void fileExistsAnswers()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, tree);
        QFETCH(QStringList, replaced);
        QFETCH(bool, failed);
        Session& s = Repaired();
        QTemporaryDir dest;
        const QString root = dest.path() + "/RepairedFiles/";
        QVERIFY(QDir().mkpath(root + "HEIC_Repaired"));
        QVERIFY(AgTest::WriteAll(root + "intact.jpg", "old intact"));
        QVERIFY(AgTest::WriteAll(root + "HEIC_Repaired/phone.heic", "old phone"));
        s.run->OnSaveCheckBoxbtnClicked(false);
        for (int i : {0, 1, 3})
            s.Row(i)->child(0)->setCheckState(0, Qt::Checked);
        s.run->chooseFolder = [&dest](QWidget*) { return dest.path(); };
        s.run->askFolderExists = [](const QString&, const QString&, QString*) { return FolderAnswer::Overwrite; };
        s.messages.clear();
        for (const QString& button : buttons)
            AgTest::AnswerModals([button](QWidget* w) {
                auto* dlg = qobject_cast<AlreadyExistFileDlg*>(w);
                QVERIFY(dlg);
                if (button.isEmpty())
                    QTest::keyClick(dlg, Qt::Key_Escape);
                else
                    dlg->findChild<QPushButton*>(button)->click();
            });
        PassState().nCopyCounter = 0;
        s.run->SaveImage();
        AgTest::ClearModalAnswers();
        QStringList files = Tree(root);
        QCOMPARE(files, tree);
        const QString work = s.run->WorkFolder();
        for (const QString& f : files) {
            const QString source =
                work + "/"
                + (f.contains("phone") ? "HEIC_Repaired/phone.heic"
                                       : QFileInfo(f).fileName().remove(QRegularExpression("^Copy\\(\\d+\\)_")));
            const bool fresh = !(f == "intact.jpg" || f == "HEIC_Repaired/phone.heic") || replaced.contains(f);
            QVERIFY2((AgTest::ReadAll(root + f) == AgTest::ReadAll(source)) == fresh, qPrintable(f));
        }
        QCOMPARE(!s.messages.isEmpty(), failed);
    }

    // A save into a folder that holds RepairedFiles already asks the
    // folder-exists question; each answer gives its tree: Rename a new
    // Copy(1)_ folder (Copy(2)_ is taken), Overwrite the old folder (its
    // clashing file asked about), Cancel and Escape nothing.
    void folderExistsAnswers_data()
    {
        QTest::addColumn<QString>("button"); // empty: Escape
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("offered"); // the folder the saving-complete box opens
        QTest::newRow("Rename") << "RenameBtn"
                                << QStringList{"Copy(1)_RepairedFiles/RepairedFiles/intact.jpg",
                                               "Copy(2)_RepairedFiles/x", "RepairedFiles/intact.jpg"}
                                << "Copy(1)_RepairedFiles";
        QTest::newRow("Overwrite") << "OverwriteBtn"
                                   << QStringList{"Copy(2)_RepairedFiles/x", "RepairedFiles/intact.jpg"}
                                   << "RepairedFiles";
        QTest::newRow("Cancel") << "CancelBtn" << QStringList{"Copy(2)_RepairedFiles/x", "RepairedFiles/intact.jpg"}
                                << "";
        QTest::newRow("Escape is Cancel")
            << "" << QStringList{"Copy(2)_RepairedFiles/x", "RepairedFiles/intact.jpg"} << "";
    }

    void folderExistsAnswers()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, tree);
        QFETCH(QString, offered);
        if (!m_intact) {
            m_intact = std::make_unique<Session>(QStringList{m_photos.filePath("intact.jpg")});
            QVERIFY(m_intact->Repair());
        }
        Session& s = *m_intact;
        QTemporaryDir dest;
        // The old folder holds an older intact.jpg; a later number is taken.
        QVERIFY(QDir(dest.path()).mkpath("RepairedFiles") && QDir(dest.path()).mkpath("Copy(2)_RepairedFiles"));
        QVERIFY(AgTest::WriteAll(dest.path() + "/RepairedFiles/intact.jpg", "old intact"));
        QVERIFY(AgTest::WriteAll(dest.path() + "/Copy(2)_RepairedFiles/x", "x"));
        s.run->OnSaveCheckBoxbtnClicked(true);
        s.run->chooseFolder = [&dest](QWidget*) { return dest.path(); };
        s.saved.clear();
        s.messages.clear();
        QString shownName, shownProposal;
        AgTest::AnswerModals([&](QWidget* w) {
            auto* dlg = qobject_cast<FolderExist*>(w);
            QVERIFY(dlg);
            shownName = dlg->FolderNameTxt->text();
            shownProposal = dlg->RenameToText->text();
            if (button.isEmpty())
                QTest::keyClick(dlg, Qt::Key_Escape);
            else
                dlg->findChild<QPushButton*>(button)->click();
        });
        // Overwrite asks about the clashing file too: replaced by this answer.
        AgTest::AnswerModals([](QWidget* w) {
            auto* dlg = qobject_cast<AlreadyExistFileDlg*>(w);
            QVERIFY(dlg);
            dlg->OverwriteBtn->click();
        });
        s.run->SaveImage();
        AgTest::ClearModalAnswers();
        QCOMPARE(shownName, QString("RepairedFiles"));
        QCOMPARE(shownProposal, QString("Copy(1)_RepairedFiles"));
        QCOMPARE(g_photoRepair.strSaveParentFolder, dest.path());
        QCOMPARE(Tree(dest.path()), tree);
        const QString fresh = AgTest::Sha256OfFile(s.run->WorkFolder() + "/intact.jpg");
        if (button == "OverwriteBtn")
            QCOMPARE(AgTest::Sha256OfFile(dest.path() + "/RepairedFiles/intact.jpg"), fresh);
        else
            QCOMPARE(AgTest::ReadAll(dest.path() + "/RepairedFiles/intact.jpg"), QByteArray("old intact"));
        if (button == "RenameBtn")
            QCOMPARE(AgTest::Sha256OfFile(dest.path() + "/Copy(1)_RepairedFiles/RepairedFiles/intact.jpg"), fresh);
        QCOMPARE(s.saved, offered.isEmpty() ? QStringList() : QStringList(dest.path() + "/" + offered));
        QVERIFY(s.messages.isEmpty());
    }

    // Closing the window during a pass asks to stop it and waits for its
    // end before the window's own question.
    void closeDuringPass()
    {
        Session s(m_four);
        int stopQuestions = 0, exitQuestions = 0;
        s.run->confirmStop = [&stopQuestions] {
            ++stopQuestions;
            return true;
        };
        s.window->ask = [&exitQuestions](const QString&, const QString&, bool) {
            ++exitQuestions;
            return false; // stay
        };
        bool threadEnded = false;
        connect(&s.run->Thread(), &QRepairThread::ShowProgressLabel, s.run,
                [&](const QString& progress, const QString&) {
                    if (!progress.contains("1 of 4") || stopQuestions)
                        return;
                    s.window->close();
                    threadEnded = s.run->Thread().isFinished();
                });
        QVERIFY(s.Repair());
        QCOMPARE(stopQuestions, 1);
        QCOMPARE(exitQuestions, 1);
        QVERIFY(threadEnded);
        QVERIFY(s.window->isVisible());
    }

    // The question's proposal names a free file, numbers rising from the
    // copy counter; a pass with one output has no All buttons.
    void fileExistsProposal()
    {
        QTemporaryDir dest;
        const QString root = dest.path() + "/";
        QVERIFY(QDir().mkpath(root + "Thumbnail Repaired"));
        for (const char* f : {"a.jpg", "Copy(1)_a.jpg", "Thumbnail Repaired/a_[t2].jpg"})
            QVERIFY(AgTest::WriteAll(root + f, "x"));
        PassState().nCopyCounter = 0;
        AlreadyExistFileDlg dlg(1.0f, nullptr);
        dlg.PrepareForFile("a.jpg", root, 3);
        QCOMPARE(dlg.FileNameText->text(), QString("a.jpg"));
        QCOMPARE(dlg.RenameFileText->text(), QString("Copy(2)_a.jpg"));
        QVERIFY(!dlg.OverwriteAllBtn->isHidden());
        dlg.PrepareForFile("a_[t2].jpg", root, 1); // a thumbnail, looked for in its own folder
        QCOMPARE(dlg.RenameFileText->text(), QString("Copy(3)_a_[t2].jpg"));
        QVERIFY(dlg.OverwriteAllBtn->isHidden() && dlg.RenameAllBtn->isHidden() && dlg.SkipAllBtn->isHidden());
        dlg.PrepareForFile("b.jpg", root, 2); // no clash: the name itself
        QCOMPARE(dlg.RenameFileText->text(), QString("b.jpg"));
        QCOMPARE(SavedSubFolder("x_[T3].JPG"), QString("Thumbnail Repaired/"));
        QCOMPARE(SavedSubFolder("x.b.HEIC"), QString("HEIC_Repaired/"));
        QCOMPARE(SavedSubFolder("x.heic.jpg"), QString());
    }

    // A destination that is full: the copy fails, the failure is reported,
    // the existing file stays whole and nothing is left behind.
    void fullDestination()
    {
        Session& s = Repaired();
        QTemporaryDir dest;
        const QString root = dest.path() + "/RepairedFiles/";
        QVERIFY(QDir().mkpath(root + "HEIC_Repaired"));
        QVERIFY(AgTest::WriteAll(root + "intact.jpg", "old intact"));
        s.run->OnSaveCheckBoxbtnClicked(false);
        s.Row(0)->child(0)->setCheckState(0, Qt::Checked);
        s.run->chooseFolder = [&dest](QWidget*) { return dest.path(); };
        s.run->askFolderExists = [](const QString&, const QString&, QString*) { return FolderAnswer::Overwrite; };
        QStringList saved;
        s.run->showSaved = [&saved](const QString& f) { saved << f; };
        s.messages.clear();
        s.failureLooks.clear();
        AgTest::AnswerModals([](QWidget* w) { w->findChild<QPushButton*>("OverwriteBtn")->click(); });
        platform::WritableFile::SetWriteLimitForTests(100);
        s.run->SaveImage();
        platform::WritableFile::SetWriteLimitForTests(-1);
        QCOMPARE(s.messages.size(), 1);
        QVERIFY2(s.messages[0].contains("intact.jpg") && s.messages[0].contains("full"), qPrintable(s.messages[0]));
        QCOMPARE(s.failureLooks, QList<bool>{true}); // the failure look, not the completion mark
        QVERIFY(saved.isEmpty());
        QCOMPARE(AgTest::ReadAll(root + "intact.jpg"), QByteArray("old intact"));
        QCOMPARE(Tree(root), QStringList("intact.jpg"));
        QCOMPARE(s.Row(0)->child(0)->checkState(0), Qt::Checked); // not counted: still to be saved
    }

    // Escape on Back and on Exit changes nothing.
    void escapeChangesNothing()
    {
        Session& s = Repaired();
        const int rows = s.List()->topLevelItemCount();
        s.run->confirmBack = [&s] {
            AgTest::AnswerModals([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
            return s.run->BackDialog()->Ask();
        };
        // An earlier Yes of the same dialog does not stand for the next question.
        AgTest::AnswerModals([](QWidget* w) { w->findChild<QPushButton*>("YesBtn")->click(); });
        QVERIFY(s.run->BackDialog()->Ask());
        s.window->repairPage->BackBtn->click();
        QVERIFY(s.window->repairPage->frame2->isVisible());
        QCOMPARE(s.List()->topLevelItemCount(), rows);
        s.window->ask = [](const QString&, const QString&, bool) {
            CloseApplicationDlg dlg(1.0f, nullptr);
            AgTest::AnswerModals([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
            return dlg.Ask();
        };
        s.window->repairPage->CloseBtn_2->click();
        QVERIFY(s.window->isVisible());
        QVERIFY(QFileInfo(s.run->WorkFolder()).isDir());
        // Yes on Back: the start screen with its photo list as it was.
        s.run->confirmBack = [] { return true; };
        s.window->repairPage->BackBtn->click();
        QVERIFY(!s.window->repairPage->frame2->isVisible());
        QVERIFY(s.window->frame->isVisible());
        QCOMPARE(s.window->photoList->topLevelItemCount(), 4);
        m_repaired.reset();
    }

private:
    // One repaired session shared by the saving cases.
    Session& Repaired()
    {
        if (!m_repaired) {
            m_repaired = std::make_unique<Session>(m_four);
            m_repaired->Repair();
        }
        return *m_repaired;
    }

    QTemporaryDir m_photos;
    QStringList m_four;
    std::unique_ptr<Session> m_repaired;
    std::unique_ptr<Session> m_intact; // one repaired photo
};

} // namespace tst_fennolite_repair

QTEST_MAIN(tst_fennolite_repair::TestFennoliteRepair)
#include "tst_fennolite_repair.moc"
