// The virtual-machine image list page (page 13): size texts and image types
// (tables), Add through its file seam (a file listed once, an unknown
// extension that cannot be removed or mounted as a type), Remove, Mount
// (refused without a selection; the image and its type handed on), and the
// folder search on its worker, whose rows equal what `find -iname` finds on
// the four extensions in a tree with hidden folders and a link loop.
#include "recovery/app/GlobalApp.h"
#include "recovery/ui/main/VirtualMachineWindow.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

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
};

QTEST_MAIN(TestVmImageList)
#include "tst_lostvol_vmlist.moc"
