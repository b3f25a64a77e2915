// The search of a folder tree for virtual-machine images, against find:
// the images are what `find -iname` gives for the four extensions (hidden
// folders searched, a symbolic link looping back up the tree not followed,
// a file named like an extension without a dot not taken), the folders
// reached are find's folders and links to folders; a stop ends the walk at
// the next entry; the worker reports through its signals and clears the
// shared bytes at its end.
#include "recovery/app/GlobalApp.h"
#include "recovery/images/VmImageFolderSearch.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace tst_vm_folder_search {

namespace {

QStringList Sorted(QStringList l)
{
    l.sort();
    return l;
}

QStringList Find(const QString& root, const QStringList& expression)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("find"), QStringList{root} + expression);
    QStringList out;
    for (const QByteArray& line : r.out.split('\n'))
        if (!line.isEmpty())
            out << QString::fromUtf8(line);
    return Sorted(out);
}

bool Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    return AgTest::WriteAll(path, "x");
}

// The tree: images in plain, hidden and deep folders in mixed case, names
// that only look like images, a link to an image, and a link to a folder
// that loops back to the root.
void MakeTree(const QString& root)
{
    for (const char* f : {"a/b/disk.VMDK", "a/b/c/d/e/old.vdi", ".hidden/x.vdi", ".hidden/deep/y.Vhd",
                          "c/z.vhdx", "c/.dot.vmdk", "c/not.vhdx.txt", "c/vhd", "c/VMDK", "c/data.iso",
                          "c/vm.vhdx.bak", "empty/.keep"})
        QVERIFY(Touch(root + QLatin1Char('/') + QLatin1String(f)));
    QVERIFY(QFile::link(QStringLiteral("../.."), root + QStringLiteral("/a/b/up")));
    QVERIFY(QFile::link(QStringLiteral("../a/b/disk.VMDK"), root + QStringLiteral("/c/link.vmdk")));
}

} // namespace

class TestVmFolderSearch : public QObject {
    Q_OBJECT

private slots:
    void equalsFind()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        MakeTree(root);
        QStringList images, folders;
        QVERIFY(images::SearchVmImageFolder(
            root, nullptr, [&](const QString& p) { folders << p; }, [&](const QString& p) { images << p; }));
        const QStringList wantImages = Find(root, {QStringLiteral("-mindepth"), QStringLiteral("1"), QStringLiteral("("),
                                                   QStringLiteral("-iname"), QStringLiteral("*.vmdk"), QStringLiteral("-o"),
                                                   QStringLiteral("-iname"), QStringLiteral("*.vdi"), QStringLiteral("-o"),
                                                   QStringLiteral("-iname"), QStringLiteral("*.vhd"), QStringLiteral("-o"),
                                                   QStringLiteral("-iname"), QStringLiteral("*.vhdx"), QStringLiteral(")")});
        QCOMPARE(wantImages.size(), 7);
        QCOMPARE(Sorted(images), wantImages);
        const QStringList wantFolders =
            Find(root, {QStringLiteral("-mindepth"), QStringLiteral("1"), QStringLiteral("("), QStringLiteral("-type"),
                        QStringLiteral("d"), QStringLiteral("-o"), QStringLiteral("-xtype"), QStringLiteral("d"),
                        QStringLiteral(")")});
        QCOMPARE(Sorted(folders), wantFolders);
        QCOMPARE(folders.count(root + QStringLiteral("/a/b/up")), 1);
    }

    void unreadableFolderIsPassedOver()
    {
        QTemporaryDir dir;
        const QString root = dir.path();
        MakeTree(root);
        const QString locked = root + QStringLiteral("/locked");
        QVERIFY(Touch(locked + QStringLiteral("/inside.vmdk")));
        QFile::setPermissions(locked, QFileDevice::Permissions());
        QStringList images;
        const bool done = images::SearchVmImageFolder(root, nullptr, {}, [&](const QString& p) { images << p; });
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QVERIFY(done);
        // The superuser reads the folder anyway; anyone else does not.
        QCOMPARE(images.contains(locked + QStringLiteral("/inside.vmdk")), geteuid() == 0);
        QCOMPARE(images.size(), geteuid() == 0 ? 8 : 7);
    }

    void stopEndsAtTheNextEntry()
    {
        QTemporaryDir dir;
        MakeTree(dir.path());
        std::atomic<uint8_t> stop{0};
        QStringList images;
        int after = 0;
        const bool done = images::SearchVmImageFolder(
            dir.path(), &stop, [&](const QString&) { after += stop.load(); },
            [&](const QString& p) {
                after += stop.load();
                images << p;
                stop = 1;
            });
        QVERIFY(!done);
        QCOMPARE(images.size(), 1);
        QCOMPARE(after, 0);
    }

    void workerReportsAndClears()
    {
        QTemporaryDir dir;
        MakeTree(dir.path());
        for (const bool stopFirst : {false, true}) {
            FindVMThread thread;
            QSignalSpy start(&thread, &FindVMThread::ProcessStart);
            QSignalSpy finish(&thread, &FindVMThread::ProcessFinish);
            QSignalSpy found(&thread, &FindVMThread::FoundVMImagePath);
            gApp.bStopScan = stopFirst ? 1 : 0;
            thread.StartSearch(dir.path());
            QVERIFY(finish.wait(120000));
            QCOMPARE(finish.at(0).at(0).toBool(), stopFirst);
            QCOMPARE(start.size(), stopFirst ? 0 : 1);
            QCOMPARE(found.size(), stopFirst ? 0 : 7);
            thread.wait();
            QCOMPARE(int(gApp.bStopScan.load()), 0);
            QCOMPARE(int(gApp.bScanThreadRunning.load()), 0);
        }
    }
};

} // namespace tst_vm_folder_search

QTEST_GUILESS_MAIN(tst_vm_folder_search::TestVmFolderSearch)
#include "tst_vm_folder_search.moc"
