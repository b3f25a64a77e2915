// The virtual-machine image list page (page 13): size texts and image types
// (tables), Add through its file seam (a file listed once, an unknown
// extension that cannot be removed or mounted as a type), Remove, Mount
// (refused without a selection; the image and its type handed on), and the
// folder search on its worker, whose rows equal what `find -iname` finds on
// the four extensions in a tree with hidden folders and a link loop; the
// Find Image dialog (the folder it picks starts the search, Cancel starts
// none, a cancelled pick disables Find, its layout by language) and the
// pictures of the Add and Remove buttons.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/FindInfoDialog.h"
#include "recovery/ui/main/VirtualMachineWindow.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

namespace tst_lostvol_vmlist {

namespace {

QStringList ListedPaths(VirtualMachineWindow& page)
{
    QStringList out;
    for (int i = 0; i < page.ImageList()->topLevelItemCount(); ++i)
        out << page.ImageList()->topLevelItem(i)->text(VirtualMachineWindow::kLocation);
    out.sort();
    return out;
}

void Touch(const QString& path, int bytes = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray(bytes, 'v'));
}

} // namespace

class TestVmImageList : public QObject {
    Q_OBJECT
private slots:
    void init() { gApp.nThemeCode = 3; }
    void cleanup() { AgTest::ClearModalAnswers(); }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.5 GiB") << qint64(1610612736) << "1.5 GB";
        QTest::newRow("exactly 1 GiB") << qint64(1073741824) << "1 GB";
        QTest::newRow("MB cut, not rounded") << qint64(5000000) << "4.76 MB";
        QTest::newRow("one below 1 MiB") << qint64(1048575) << "1023.99 KB";
        QTest::newRow("half a KiB") << qint64(512) << "0.5 KB";
        QTest::newRow("one byte") << qint64(1) << "0.00 KB";
        QTest::newRow("nothing") << qint64(0) << "0 KB";
    }
    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(VirtualMachineWindow::FormatSizeText(bytes), text);
    }

    void imageTypes()
    {
        const struct {
            const char* name;
            uint32_t type;
        } cases[] = {{"/a/b/disk.vmdk", 1}, {"/a/DISK.VDI", 2}, {"x.Vhd", 3}, {"/vm/w.vhdx", 4},
                     {"/vm/w.vhdx.bak", 0}, {"/vm/vmdk", 0},     {"/vm/a.img", 0}};
        for (const auto& c : cases)
            QCOMPARE(VirtualMachineWindow::ImageTypeOf(QString::fromLatin1(c.name)), c.type);
    }

    void addRemoveAndMount()
    {
        QTemporaryDir dir;
        const QString vdi = dir.filePath(QStringLiteral("Win10.vdi"));
        const QString other = dir.filePath(QStringLiteral("notes.txt"));
        Touch(vdi, 5000000);
        Touch(other, 10);
        VirtualMachineWindow page;
        QString next;
        page.SetFileChooser([&next] { return next; });
        QStringList mounted;
        page.SetMountReceiver([&mounted](const QString& p) { mounted << p; });

        // Mount with nothing selected asks for an image.
        QStringList seen;
        AgTest::AnswerModals([&seen](QWidget* w) {
            seen << w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
        });
        QVERIFY(!page.MountSelectedImage());
        QCOMPARE(seen.size(), 1);
        QVERIFY(mounted.isEmpty());

        next = vdi;
        page.OnAdd();
        page.OnAdd(); // listed once
        QCOMPARE(page.ImageList()->topLevelItemCount(), 1);
        QTreeWidgetItem* row = page.ImageList()->topLevelItem(0);
        QCOMPARE(row->text(VirtualMachineWindow::kName), QStringLiteral("Win10.vdi"));
        QCOMPARE(row->text(VirtualMachineWindow::kTypeText), QStringLiteral("   VirtualBox (VDI)"));
        QCOMPARE(row->text(VirtualMachineWindow::kSize), QStringLiteral("   4.76 MB "));
        QVERIFY(page.RemoveButton()->isEnabled());

        // A file of no known kind: listed, but Remove stays off for it.
        next = other;
        page.OnAdd();
        QCOMPARE(page.ImageList()->topLevelItemCount(), 2);
        QVERIFY(!page.RemoveButton()->isEnabled());
        QVERIFY(page.ImageList()->topLevelItem(1)->text(VirtualMachineWindow::kType).isEmpty());

        // Mount hands the selected image and its type on.
        gApp.nVmImageType = 0;
        page.ImageList()->clearSelection();
        row->setSelected(true);
        QVERIFY(page.MountSelectedImage());
        QCOMPARE(mounted, QStringList{vdi});
        QCOMPARE(gApp.nVmImageType, 2u);
        // An unknown kind leaves the type as it was.
        page.ImageList()->clearSelection();
        page.ImageList()->topLevelItem(1)->setSelected(true);
        QVERIFY(page.MountSelectedImage());
        QCOMPARE(gApp.nVmImageType, 2u);

        // Removing the last rows disables Remove.
        page.OnRemove();
        page.ImageList()->topLevelItem(0)->setSelected(true);
        page.OnRemove();
        QCOMPARE(page.ImageList()->topLevelItemCount(), 0);
        QVERIFY(!page.RemoveButton()->isEnabled());
        gApp.nVmImageType = 0;
    }

    void folderSearchEqualsFind()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        Touch(root + QStringLiteral("/a.vmdk"));
        Touch(root + QStringLiteral("/Machines/Win/Win.VDI"));
        Touch(root + QStringLiteral("/.hidden/old.vhd"));
        Touch(root + QStringLiteral("/deep/er/still/x.VhDx"));
        Touch(root + QStringLiteral("/deep/readme.txt"));
        Touch(root + QStringLiteral("/deep/vmdk"));
        QVERIFY(QFile::link(root, root + QStringLiteral("/deep/loop"))); // a link back up the tree
        VirtualMachineWindow page;
        page.show();
        page.SetFolderChooser([&root] { return QStringLiteral("  ") + root + QStringLiteral(" "); });
        QSignalSpy finished(&page.SearchThread(), &FindVMThread::ProcessFinish);
        page.OnFindVirtualImages();
        QVERIFY(AgTest::WaitForThreadEnd(page.SearchThread(), 60000));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);

        const AgTest::ProcessResult r = AgTest::Run(
            QStringLiteral("find"), {root, QStringLiteral("("), QStringLiteral("-iname"), QStringLiteral("*.vmdk"),
                                     QStringLiteral("-o"), QStringLiteral("-iname"), QStringLiteral("*.vdi"),
                                     QStringLiteral("-o"), QStringLiteral("-iname"), QStringLiteral("*.vhd"),
                                     QStringLiteral("-o"), QStringLiteral("-iname"), QStringLiteral("*.vhdx"),
                                     QStringLiteral(")"), QStringLiteral("-type"), QStringLiteral("f")});
        QCOMPARE(r.exitCode, 0);
        QStringList expected = QString::fromUtf8(r.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        expected.sort();
        QCOMPARE(expected.size(), 4);
        QCOMPARE(ListedPaths(page), expected);
        // Only the first image found is selected; Remove is off at the end;
        // the buttons are back.
        QCOMPARE(page.ImageList()->selectedItems().size(), 1);
        QVERIFY(!page.RemoveButton()->isEnabled());
        QVERIFY(page.AddButton()->isEnabled() && page.FindButton()->isEnabled());

        // A second search finds only listed files: nothing added, no message.
        page.OnFindVirtualImages();
        QVERIFY(AgTest::WaitForThreadEnd(page.SearchThread(), 60000));
        QTRY_COMPARE(finished.size(), 2);
        QCOMPARE(ListedPaths(page), expected);
    }

    void emptyFolderAndNothingFound()
    {
        QTemporaryDir dir;
        VirtualMachineWindow page;
        page.show();
        QStringList seen;
        auto answer = [&seen](QWidget* w) {
            seen << w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
        };
        // Blanks only: asks for a path, searches nothing.
        page.SetFolderChooser([] { return QStringLiteral("   "); });
        AgTest::AnswerModals(answer);
        page.OnFindVirtualImages();
        QCOMPARE(seen.size(), 1);
        QVERIFY(!page.SearchThread().isRunning());
        // A folder without images, the list empty: "No VM Image Found".
        const QString path = dir.path();
        page.SetFolderChooser([&path] { return path; });
        QSignalSpy finished(&page.SearchThread(), &FindVMThread::ProcessFinish);
        AgTest::AnswerModals(answer);
        page.OnFindVirtualImages();
        QVERIFY(AgTest::WaitForThreadEnd(page.SearchThread(), 60000));
        QTRY_COMPARE(seen.size(), 2);
        QCOMPARE(page.ImageList()->topLevelItemCount(), 0);
    }

    // Through the Find Image dialog: Select Folder fills the field and
    // enables Find; Find searches that folder, Cancel searches nothing.
    void findDialogStartsTheSearch_data()
    {
        QTest::addColumn<bool>("find");
        QTest::newRow("Find") << true;
        QTest::newRow("Cancel") << false;
    }
    void findDialogStartsTheSearch()
    {
        QFETCH(bool, find);
        QTemporaryDir dir;
        const QString root = dir.path();
        Touch(root + QStringLiteral("/one.vmdk"));
        VirtualMachineWindow page;
        page.show();
        bool sawDialog = false;
        AgTest::AnswerModals([&](QWidget* w) {
            auto* d = qobject_cast<FindInfoDialog*>(w);
            if (!d) {
                if (auto* other = qobject_cast<QDialog*>(w))
                    other->accept();
                return;
            }
            sawDialog = true;
            QVERIFY(!d->FindButton->isEnabled());
            d->SetFolderPicker([&root] { return root; });
            d->BrowseButton->click();
            QCOMPARE(d->PathLineEdit->text(), root);
            QVERIFY(d->FindButton->isEnabled());
            (find ? d->FindButton : d->CancelButton)->click();
        });
        QSignalSpy finished(&page.SearchThread(), &FindVMThread::ProcessFinish);
        page.OnFindVirtualImages();
        QVERIFY(sawDialog);
        if (find) {
            QVERIFY(AgTest::WaitForThreadEnd(page.SearchThread(), 60000));
            QTRY_COMPARE(finished.size(), 1);
            QCOMPARE(ListedPaths(page), QStringList{root + QStringLiteral("/one.vmdk")});
        } else {
            QVERIFY(!page.SearchThread().isRunning());
            QCOMPARE(finished.size(), 0);
            QCOMPARE(page.ImageList()->topLevelItemCount(), 0);
        }
    }

    // The dialog alone: a cancelled second pick disables Find and keeps the
    // folder shown; a language change empties the field and lays the
    // dialog out for the language (wider Browse and Cancel in German).
    void findDialogPicks()
    {
        FindInfoDialog dialog(0);
        QString answer = QStringLiteral("/srv/vm");
        dialog.SetFolderPicker([&answer] { return answer; });
        QVERIFY(!dialog.FindButton->isEnabled());
        QCOMPARE(dialog.size(), QSize(ScaledPixels(503), ScaledPixels(203)));
        dialog.OnBrowse();
        QVERIFY(dialog.FindButton->isEnabled());
        QCOMPARE(dialog.PathLineEdit->text(), QStringLiteral("/srv/vm"));
        answer.clear();
        dialog.OnBrowse();
        QVERIFY(!dialog.FindButton->isEnabled());
        QCOMPARE(dialog.PathLineEdit->text(), QStringLiteral("/srv/vm"));
        QCOMPARE(dialog.BrowseButton->width(), ScaledPixels(103));

        gApp.bLangDE = 1;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&dialog, &change);
        gApp.bLangDE = 0;
        QVERIFY(dialog.PathLineEdit->text().isEmpty());
        QCOMPARE(dialog.BrowseButton->width(), ScaledPixels(118));
        QCOMPARE(dialog.CancelButton->geometry(),
                 QRect(ScaledPixels(378), ScaledPixels(148), ScaledPixels(118), ScaledPixels(20)));
        QCOMPARE(dialog.FindButton->x(), ScaledPixels(266));
        // Find kept its state (disabled); the find picture is drawn.
        QVERIFY(!dialog.FindButton->isEnabled());
        QVERIFY(!dialog.ImageLabel->pixmap(Qt::ReturnByValue).isNull());
    }

    // The Add and Remove pictures of each theme: the plain ones under Light,
    // the page's own under Dark and Vibrant; each one drawn.
    void pictureButtons_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("base");
        QTest::newRow("light") << 1 << ":/images/Res/Light/img_%1%2.png";
        QTest::newRow("dark") << 2 << ":/images/Res/Dark/img_%1%2_VM.png";
        QTest::newRow("vibrant") << 3 << ":/images/Res/Rainbow/img_%1%2_VM.png";
    }
    void pictureButtons()
    {
        QFETCH(int, theme);
        QFETCH(QString, base);
        for (const char* name : {"Add", "Remove"}) {
            const QString sheet = VirtualMachineWindow::PictureButtonSheet(theme, name);
            for (const char* state : {"", "Hover"}) {
                const QString picture = base.arg(QLatin1String(name), QLatin1String(state));
                QVERIFY2(sheet.contains(QStringLiteral("url(%1)").arg(picture)), qPrintable(sheet));
                QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
            }
        }
        gApp.nThemeCode = uint8_t(theme);
        VirtualMachineWindow page;
        QVERIFY(page.AddButton()->text().isEmpty());
        QVERIFY(!page.AddButton()->accessibleName().isEmpty());
        auto* find = qobject_cast<CustomVMFindButton*>(page.FindButton());
        QVERIFY(find);
        QVERIFY(!find->m_pImageLabel->pixmap(Qt::ReturnByValue).isNull());
        QCOMPARE(find->size(), QSize(ScaledPixels(200), ScaledPixels(30)));
    }

    // Every language the program ships carries the titles and main texts
    // of the lost-partition, virtual-machine and NAS pages.
    void pageTextsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* l : {"DE", "FR", "ES", "IT", "DU", "BR", "JA", "CN", "KO", "HI"})
            QTest::newRow(l) << QString::fromLatin1(l);
    }
    void pageTextsInEveryLanguage()
    {
        QFETCH(QString, language);
        QTranslator translator;
        const QString qm = AgTest::BinDir() + QStringLiteral("/Translation/%1/LANG_%1.qm").arg(language);
        QVERIFY2(translator.load(qm), qPrintable(qm));
        const struct {
            const char* context;
            const char* text;
        } texts[] = {
            {"LostVolumeSearchWdgt", "Select Disk"},
            {"LostVolumeScanWdgt", "Searching Partitions"},
            {"LostVolumeScanWdgt", "Select Partition"},
            {"LostVolumeScanWdgt", "Extensive Partition Search"},
            {"VirtualMachineWindow", "Virtual Machine Recovery"},
            {"VirtualMachineWindow", "Find VM Image"},
            {"FindInfoDialog", "Select Folder to find Virtual Machine Image file."},
            {"VirtualMachineDriveWindow", "Select partition to scan and recover files."},
            {"VirtualMachineDriveWindow", "Corrupt Virtual Machine image."},
            {"OnlineNASRecoveryWdgt", "Recover NAS Online"},
        };
        for (const auto& t : texts) {
            const QString translated = translator.translate(t.context, t.text);
            QVERIFY2(!translated.isEmpty() && translated != QLatin1String(t.text),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(t.context), QLatin1String(t.text))));
        }
    }
};

} // namespace tst_lostvol_vmlist

QTEST_MAIN(tst_lostvol_vmlist::TestVmImageList)
#include "tst_lostvol_vmlist.moc"
