// The partition page over a real search of the wiped-table disk: the source
// row and one row per found volume with its start sector, the completion
// message, a click on a volume selecting its node for the scan, the
// extensive search adding to the list, and a new search starting from an
// empty list.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace tst_lostvol_page {

namespace {
QString Image() { return AgTest::FixtureDir() + QStringLiteral("/lostvol/disk.img"); }
int FoundNodes()
{
    int n = 0;
    for (DriveNode* d = gApp.pDriveListHead; d; d = d->next)
        n += d->kind == uint8_t(DriveNodeKind::LostVolume13) || d->kind == uint8_t(DriveNodeKind::LostVolume14) ? 1 : 0;
    return n;
}
} // namespace

class TestLostVolumePage : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        AgTest::ClearModalAnswers();
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
        gApp.nThemeCode = 0;
    }
    void searchListAndSelect()
    {
        if (!QFile::exists(Image()))
            QSKIP("the lost-volumes fixture was not built");
        DriveNode* source = NewDriveNode(DriveNodeKind::RemovableDiskImage, 400, nullptr);
        SetBackingPath(source, Image());
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = source;

        gApp.nThemeCode = 3;
        LostVolumeScanWdgt page;
        page.show();
        QSignalSpy complete(&page.SearchThread(), &ThreadForSearchVolume::CompleteProcess);
        QStringList messages;
        auto answer = [&messages](QWidget* w) {
            messages << w->metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
        };
        AgTest::AnswerModals(answer);
        QSignalSpy turnStarts(&page.AnimationThread(), &ThreadScanAnimation::ImageRotateStart);
        QSignalSpy turnEnds(&page.AnimationThread(), &ThreadScanAnimation::ImageRotateFinish);
        page.StartSearch();
        // The animation turns while the search runs, and stops after it.
        QCOMPARE(turnStarts.size(), 1);
        QCOMPARE(page.AnimationFrameCount(), 13);
        QVERIFY(complete.wait(120000));
        QVERIFY(page.SearchThread().wait(60000));
        QTRY_COMPARE(messages.size(), 1); // "Search Complete"
        QTRY_COMPARE(turnEnds.size(), 1);
        QCOMPARE(page.AnimationFrameCount(), 0);
        // The list took the animation's place.
        QVERIFY(!page.AnimationLabel()->isVisible());
        QVERIFY(!page.AnimationLabel()->pixmap(Qt::ReturnByValue).isNull());

        QTreeWidget* tree = page.PartitionTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* disk = tree->topLevelItem(0);
        QCOMPARE(disk->text(kColDisk), QStringLiteral("disk.img"));
        QCOMPARE(disk->text(kColRowCode), QStringLiteral("12"));
        QCOMPARE(disk->childCount(), 5);
        const QStringList starts{"2048", "20480", "88064", "225280", "260096"};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(disk->child(i)->text(kColDisk), QStringLiteral("Std Vol %1").arg(i + 1));
            QCOMPARE(disk->child(i)->text(kColStartSector), starts[i]);
            QCOMPARE(disk->child(i)->text(kColRowCode), QStringLiteral("3"));
        }
        QCOMPARE(disk->child(4)->text(kColFileSystem), QStringLiteral("NTFS"));

        // A volume row selects its node; the scan step accepts it.
        tree->setCurrentItem(disk->child(2));
        page.GetLostVolumeForRecovery(disk->child(2), 0);
        QVERIFY(gApp.pSelectedDrive);
        QCOMPARE(int(gApp.pSelectedDrive->kind), int(DriveNodeKind::LostVolume13));
        QCOMPARE(uint64_t(VolumeOf(gApp.pSelectedDrive)->firstSector), uint64_t(88064));
        QVERIFY(page.CheckPartitionSelected());
        QVERIFY(page.CheckScannablePartition());
        // The source row is no partition to scan.
        AgTest::AnswerModals(answer);
        page.GetLostVolumeForRecovery(disk, 0);
        QCOMPARE(gApp.pSelectedDrive, source);
        QVERIFY(!page.CheckScannablePartition());
        QCOMPARE(messages.size(), 2); // "Choose a partition to scan for data."

        // The extensive search adds the ext volume under the same source.
        AgTest::AnswerModals(answer);
        page.OnExtensiveSearchLostVolume();
        QVERIFY(complete.wait(120000));
        QVERIFY(page.SearchThread().wait(60000));
        QTRY_COMPARE(messages.size(), 3);
        QCOMPARE(disk->childCount(), 6);
        QCOMPARE(disk->child(5)->text(kColDisk), QStringLiteral("Std Vol 6"));
        QCOMPARE(disk->child(5)->text(kColFileSystem), QStringLiteral("EXTx"));
        QCOMPARE(FoundNodes(), 6);

        // A new search starts from an empty list of found volumes.
        AgTest::AnswerModals(answer);
        gApp.pSelectedDrive = source;
        page.StartSearch();
        QCOMPARE(FoundNodes(), 0);
        QVERIFY(complete.wait(120000));
        QVERIFY(page.SearchThread().wait(60000));
        QCOMPARE(FoundNodes(), 5);
        QCOMPARE(page.PartitionTree()->topLevelItem(0)->childCount(), 5);
    }
};

} // namespace tst_lostvol_page

QTEST_MAIN(tst_lostvol_page::TestLostVolumePage)
#include "tst_lostvol_page.moc"
