// The search thread: it runs without blocking the UI thread, each found
// volume is in the global drive list (complete, numbered, named) when the
// page hears of it on the UI thread, a second search of the same disk adds
// only what is new, stop ends a search with StopProcess, and a thread
// destroyed while it searches ends cleanly. The found nodes are freed with
// the list (the sanitizer checks that nothing leaks).
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/scanthreads/ThreadForSearchVolume.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QtTest>

namespace tst_lostvol_thread {

namespace {
// A packed field by value (QCOMPARE binds references).
template <typename T> T Copy(T value) { return value; }
QString Image(const char* name) { return AgTest::FixtureDir() + QStringLiteral("/lostvol/") + name; }

DriveNode* ImageNode(const QString& path)
{
    DriveNode* n = NewDriveNode(DriveNodeKind::RemovableDiskImage, 300, nullptr);
    SetBackingPath(n, path);
    return n;
}

int ListLength()
{
    int n = 0;
    for (DriveNode* d = gApp.pDriveListHead; d; d = d->next)
        ++n;
    return n;
}
} // namespace

class TestLostVolumeThread : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!QFile::exists(Image("disk.img")))
            QSKIP("the lost-volumes fixture was not built");
    }
    void cleanup()
    {
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
        gApp.nLostVolumeCount = 0;
    }

    void standardThenAdvanced()
    {
        DriveNode* source = ImageNode(Image("disk.img"));
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = source;
        ThreadForSearchVolume thread;
        QSignalSpy init(&thread, &ThreadForSearchVolume::InitSearchLostVolume);
        QSignalSpy complete(&thread, &ThreadForSearchVolume::CompleteProcess);
        QSignalSpy stopped(&thread, &ThreadForSearchVolume::StopProcess);
        QSignalSpy show(&thread, &ThreadForSearchVolume::ShowLostTreeWidget);
        QStringList names;
        QList<int> diskNumbers;
        bool allListed = true, onUiThread = true;
        connect(&thread, &ThreadForSearchVolume::AddSearchDrive, this,
                [&](void* drive, const QString& name, ushort wId, uchar diskNo) {
                    onUiThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
                    bool listed = false;
                    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
                        listed |= n == drive;
                    allListed &= listed && wId == 1 && Text16(VolumeOf(static_cast<DriveNode*>(drive))->name, 64) == name
                                 && show.size() == 1;
                    names << name;
                    diskNumbers << diskNo;
                });
        QVERIFY(thread.StartSearch(0, 1));
        QVERIFY(!thread.StartSearch(0, 1)); // one search at a time
        QVERIFY(AgTest::WaitForThreadEnd(thread, 180000));
        QCOMPARE(complete.size(), 1);
        QCOMPARE(init.size(), 1);
        QCOMPARE(init.front().front().value<uchar>(), uchar(0));
        QCOMPARE(complete.front().front().toInt(), 0);
        QCOMPARE(stopped.size(), 0);
        QCOMPARE(show.size(), 1);
        QVERIFY(onUiThread);
        QVERIFY(allListed);
        QCOMPARE(names, (QStringList{"Std Vol 1", "Std Vol 2", "Std Vol 3", "Std Vol 4", "Std Vol 5"}));
        QCOMPARE(diskNumbers, (QList<int>{127, 127, 127, 127, 127}));
        QCOMPARE(gApp.nLostVolumeCount, 5u);
        QCOMPARE(int(gApp.bScanThreadRunning.load()), 0);
        QCOMPARE(ListLength(), 6);
        uint16_t number = 300;
        for (DriveNode* n = source->next; n; n = n->next) {
            QCOMPARE(Copy(n->nodeNumber), ++number);
            QCOMPARE(int(n->kind), int(DriveNodeKind::LostVolume13));
            QCOMPARE(int(VolumeOf(n)->driveNumber), 255);
            QCOMPARE(Text16(n->backingPath, sizeof n->backingPath), Image("disk.img"));
        }
        QCOMPARE(Copy(gApp.pDriveListLast->nodeNumber), uint16_t(305));

        // The advanced search of the same disk adds the ext volume only.
        names.clear();
        QVERIFY(thread.StartSearch(1, 1));
        QVERIFY(AgTest::WaitForThreadEnd(thread, 180000));
        QCOMPARE(complete.size(), 2);
        QCOMPARE(complete.back().front().toInt(), 1);
        QCOMPARE(names, QStringList{"Std Vol 6"});
        QCOMPARE(ListLength(), 7);
    }

    // The damaged disk gives a lost FAT volume that carries its directory
    // list (freed with the list), and volumes rebuilt from an MFT.
    void damagedDiskNodesAreFreed()
    {
        DriveNode* source = ImageNode(Image("damaged.img"));
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = source;
        ThreadForSearchVolume thread;
        QSignalSpy complete(&thread, &ThreadForSearchVolume::CompleteProcess);
        QVERIFY(thread.StartSearch(1, 1));
        QVERIFY(AgTest::WaitForThreadEnd(thread, 180000));
        QCOMPARE(complete.size(), 1);
        int withList = 0;
        for (DriveNode* n = source->next; n; n = n->next)
            if (n->kind == uint8_t(DriveNodeKind::LostVolume14) && VolumeOf(n)->valueArray)
                ++withList;
        QVERIFY(withList >= 1);
    }

    void stopEndsWithStopProcess()
    {
        DriveNode* source = ImageNode(Image("apple.img"));
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = source;
        ThreadForSearchVolume thread;
        QSignalSpy finish(&thread, &ThreadForSearchVolume::FinishSearchLostVolume);
        QSignalSpy complete(&thread, &ThreadForSearchVolume::CompleteProcess);
        QSignalSpy stopped(&thread, &ThreadForSearchVolume::StopProcess);
        QVERIFY(thread.StartSearch(1, 1));
        thread.RequestStop();
        QVERIFY(AgTest::WaitForThreadEnd(thread, 180000));
        QCOMPARE(stopped.size(), 1);
        QCOMPARE(finish.size(), 1);
        QCOMPARE(complete.size(), 0);
        QCOMPARE(int(gApp.bScanThreadRunning.load()), 0);
        QCOMPARE(int(gApp.bStopScan.load()), 0);
    }

    // Destroyed while a search runs (and may be waiting to hand a volume
    // over): the destructor ends it without a deadlock.
    void destroyedWhileSearching()
    {
        DriveNode* source = ImageNode(Image("disk.img"));
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = source;
        auto* thread = new ThreadForSearchVolume;
        QVERIFY(thread->StartSearch(1, 1));
        delete thread;
        QCOMPARE(int(gApp.bScanThreadRunning.load()), 0);
    }

    // Small volumes are hidden when asked: none of the size limit or below.
    void hideSmallVolumes()
    {
        QString error;
        lostvol::SearchSetup setup;
        setup.source = SharedFileSource(Image("disk.img"), &error);
        QVERIFY2(setup.source, qPrintable(error));
        setup.sourceIsFile = true;
        setup.hideSmall = true;
        setup.smallLimit = 65536;
        struct Sizes final : lostvol::LostVolumeObserver {
            void VolumeFound(DriveNode* node, const QString&) override
            {
                sizes << quint64(VolumeOf(node)->sectorCount);
                FreeDriveNodes(node);
            }
            QList<quint64> sizes;
        } sizes;
        lostvol::LostVolumeSearch(setup, &sizes, nullptr).SearchAdvanced();
        // The FAT32 volume stays; the others are of the limit or below (an
        // NTFS volume met again through its MFT reaches to the disk's end).
        QVERIFY(sizes.sizes.contains(135168));
        for (quint64 size : sizes.sizes)
            QVERIFY(size > 65536);
    }
};

} // namespace tst_lostvol_thread

QTEST_GUILESS_MAIN(tst_lostvol_thread::TestLostVolumeThread)
#include "tst_lostvol_thread.moc"
