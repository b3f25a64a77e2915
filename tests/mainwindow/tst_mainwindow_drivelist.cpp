// The drive-list clean-ups: which kinds each one drops, the head and the last
// node afterwards, a selected node that goes, and the extra block of kind 3
// (freed with its node: the leak checker would report it otherwise).
#include "recovery/disk/DriveRecords.h"
#include "recovery/ui/main/DriveListCleanup.h"

#include <QtTest>
#include <cstdlib>
#include <vector>

namespace tst_mainwindow_drivelist {

namespace {

struct NodeRow {
    uint8_t kind;
    uint8_t marker; // virtual-disk marker of the record
};

DriveList Build(const std::vector<NodeRow>& rows)
{
    DriveList list;
    uint16_t number = 1;
    for (const NodeRow& s : rows) {
        void* record = nullptr;
        if (IsDiskKind(s.kind)) {
            DiskRecord* disk = NewDiskRecord();
            disk->virtualDiskMarker = s.marker;
            record = disk;
        } else if (s.kind != 8) {
            VolumeRecord* volume = NewVolumeRecord();
            volume->virtualDiskMarker = s.marker;
            if (s.kind == 3)
                volume->valueArray = static_cast<uint32_t*>(calloc(16, sizeof(uint32_t)));
            record = volume;
        }
        AppendDriveNode(list, NewDriveNode(static_cast<DriveNodeKind>(s.kind), number++, record));
    }
    return list;
}

QString Kinds(const DriveNode* head)
{
    QStringList kinds;
    for (const DriveNode* n = head; n; n = n->next)
        kinds << QString::number(n->kind);
    return kinds.join(QLatin1Char(','));
}

} // namespace

} // namespace tst_mainwindow_drivelist
Q_DECLARE_METATYPE(DriveCleanup)
namespace tst_mainwindow_drivelist {

class TestDriveListCleanup : public QObject {
    Q_OBJECT
private slots:
    void removal_data()
    {
        QTest::addColumn<DriveCleanup>("which");
        QTest::addColumn<QString>("kept");
        // The list: disk, volume, lost 2, lost 3, disk image 6, volume image 7,
        // optical image 8, removable image 9, image volume 10, lost 13, lost 14,
        // a virtual disk (0, marker 11), its volume (1, marker 10), a virtual
        // Linux volume (24, marker 10), a removable disk 4.
        QTest::newRow("image-file drives") << DriveCleanup::ImageFileDrives << "0,1,2,3,6,7,8,9,10,0,1,24,4";
        QTest::newRow("image and virtual drives") << DriveCleanup::ImageAndVirtualDrives << "0,1,6,7,8,9,10,0,1,24,4";
        QTest::newRow("added drives") << DriveCleanup::AddedDrives << "0,1,8,0,1,24,4";
        QTest::newRow("drives found in images") << DriveCleanup::DrivesFoundInImages << "0,1,6,7,8,9,10,4";
    }
    void removal()
    {
        QFETCH(DriveCleanup, which);
        QFETCH(QString, kept);
        DriveList list = Build({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {13, 0},
                                {14, 0}, {0, 11}, {1, 10}, {24, 10}, {4, 0}});
        RemoveDriveNodes(which, list.head, list.last, nullptr);
        QCOMPARE(Kinds(list.head), kept);
        QVERIFY(list.last && !list.last->next);
        FreeDriveList(list);
    }

    void headAndEnd()
    {
        // The head goes: the next kept node becomes the head; a selected node
        // that goes is cleared; a node appended afterwards follows the last kept.
        DriveList list = Build({{6, 0}, {0, 0}, {3, 0}});
        DriveNode* selected = list.head;
        QCOMPARE(RemoveDriveNodes(DriveCleanup::AddedDrives, list.head, list.last, &selected), size_t(2));
        QCOMPARE(Kinds(list.head), QStringLiteral("0"));
        QCOMPARE(list.last, list.head);
        QVERIFY(!selected);
        AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, 9, NewVolumeRecord()));
        QCOMPARE(Kinds(list.head), QStringLiteral("0,1"));
        FreeDriveList(list);

        // Only removable kinds: the list ends empty; an empty list is accepted.
        DriveList gone = Build({{13, 0}, {2, 0}, {3, 0}});
        QCOMPARE(RemoveDriveNodes(DriveCleanup::ImageAndVirtualDrives, gone.head, gone.last, nullptr), size_t(3));
        QVERIFY(!gone.head && !gone.last);
        QCOMPARE(RemoveDriveNodes(DriveCleanup::AddedDrives, gone.head, gone.last, nullptr), size_t(0));
    }
};

} // namespace tst_mainwindow_drivelist

QTEST_MAIN(tst_mainwindow_drivelist::TestDriveListCleanup)
#include "tst_mainwindow_drivelist.moc"
