// The drive-list refresh thread: the order of its signals, the list swapped
// in on this thread with the routing bytes cleared, a run that does not start
// twice, a destruction that ends the pause, and an old list that a reader
// holds staying alive and unchanged until the reader lets go.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveListHold.h"
#include "recovery/ui/widgets/QThreadLoad.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include "tests/app_ui/OffscreenLeaks.h"

#include <QtTest>
#include <atomic>

namespace tst_widgets_drive_refresh {

namespace {

std::atomic<int> g_contextsFreed{0};

// A list of one disk and one volume; the volume's BitLocker flag makes its
// release observable (the context releaser runs when the node is freed).
DriveList MakeOldList()
{
    DriveList list;
    DiskRecord* disk = NewDiskRecord();
    disk->driveNumber = 130;
    disk->sectorCount = 2048;
    SetText16(disk->sizeText, sizeof disk->sizeText, QStringLiteral("1 MB"));
    AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, 2, disk));
    VolumeRecord* volume = NewVolumeRecord();
    SetText16(volume->label, sizeof volume->label, QStringLiteral("OLD-LABEL"));
    volume->driveNumber = 130;
    volume->firstSector = 63;
    volume->sectorCount = 1985;
    volume->bitLockerFlag = 1;
    AppendDriveNode(list, NewDriveNode(DriveNodeKind::Volume, 257, volume));
    return list;
}

// Every byte of every node and record of a chain.
QByteArray Snapshot(const DriveNode* head)
{
    QByteArray bytes;
    for (const DriveNode* n = head; n; n = n->next) {
        bytes.append(reinterpret_cast<const char*>(n), sizeof *n);
        if (IsDiskKind(n->kind))
            bytes.append(reinterpret_cast<const char*>(n->record), sizeof(DiskRecord));
        else
            bytes.append(reinterpret_cast<const char*>(n->record), sizeof(VolumeRecord));
    }
    return bytes;
}

} // namespace

class TestDriveRefresh : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void signalsInOrderAndListSwapped();
    void startWhileRunningIsOneRun();
    void heldOldListSurvivesRefresh_data();
    void heldOldListSurvivesRefresh();
    void destroyedDuringPauseEndsIt();

private:
    QTemporaryDir m_dir;
};

void TestDriveRefresh::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // One small image file stands for the machine's disks.
    QFile image(m_dir.filePath(QStringLiteral("disk.img")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    QVERIFY(image.resize(1 << 20));
    image.close();
    platform::DeviceRegistry::Instance().MapImageFiles({image.fileName()});
    pfnFreeBitLockerContext = [](uint8_t*) { ++g_contextsFreed; };
}

void TestDriveRefresh::cleanupTestCase()
{
    gApp.FreeDriveLists();
    pfnFreeBitLockerContext = nullptr;
    platform::DeviceRegistry::Instance().ClearImageMapping();
}

void TestDriveRefresh::init()
{
    InstallDriveList(MakeOldList());
    g_contextsFreed = 0;
}

void TestDriveRefresh::signalsInOrderAndListSwapped()
{
    DriveNode* oldHead = gApp.pDriveListHead;
    gApp.bRaidMode = 1;
    gApp.bVmMode = 1;
    gApp.bBitLockerMode = 1;
    gApp.bSourceIsFile = 1; // an image file had been chosen

    QThreadLoad thread;
    thread.nStartDelayMs = 0;
    thread.loadOptions.smart = false;
    QStringList order;
    bool listSwappedAtRefreshing = true;
    connect(&thread, &QThreadLoad::OnRefreshing, this, [&] {
        order << QStringLiteral("refreshing");
        listSwappedAtRefreshing = gApp.pDriveListHead != oldHead;
    }, Qt::QueuedConnection);
    connect(&thread, &QThreadLoad::OnLoading, this, [&] {
        order << QStringLiteral("loading");
        QCOMPARE(QThread::currentThread(), thread.thread());
    });
    QSignalSpy loading(&thread, &QThreadLoad::OnLoading);
    thread.start();
    QVERIFY(loading.wait(30000));

    QCOMPARE(order, QStringList({QStringLiteral("refreshing"), QStringLiteral("loading")}));
    QVERIFY(!listSwappedAtRefreshing);
    // The new list: the mapped image as disk 0; the old list was freed.
    QVERIFY(gApp.pDriveListHead && gApp.pDriveListHead != oldHead);
    QCOMPARE(int(KindOf(gApp.pDriveListHead) == DriveNodeKind::FixedDisk
                 || KindOf(gApp.pDriveListHead) == DriveNodeKind::RemovableDisk), 1);
    QCOMPARE(int(DiskOf(gApp.pDriveListHead)->driveNumber), 128);
    QCOMPARE(g_contextsFreed.load(), 1);
    QCOMPARE(int(gApp.bRaidMode), 0);
    QCOMPARE(int(gApp.bVmMode), 0);
    QCOMPARE(int(gApp.bBitLockerMode), 0);
    QCOMPARE(int(gApp.bSourceIsFile), 0);
}

void TestDriveRefresh::startWhileRunningIsOneRun()
{
    QThreadLoad thread;
    thread.nStartDelayMs = 0;
    thread.loadOptions.smart = false;
    QSignalSpy refreshing(&thread, &QThreadLoad::OnRefreshing);
    QSignalSpy loading(&thread, &QThreadLoad::OnLoading);
    thread.mutex.lock(); // the run waits for it, so it is surely under way
    thread.start();
    QTRY_VERIFY(thread.isRunning());
    thread.start();
    thread.start();
    thread.mutex.unlock();
    QVERIFY(thread.wait(30000));
    QTRY_COMPARE(loading.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(refreshing.count(), 1);
    QCOMPARE(loading.count(), 1);
}

void TestDriveRefresh::heldOldListSurvivesRefresh_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("held by a reader") << true;
    QTest::newRow("not held") << false;
}

void TestDriveRefresh::heldOldListSurvivesRefresh()
{
    QFETCH(bool, held);
    DriveNode* oldHead = gApp.pDriveListHead;
    DriveNode* oldVolume = oldHead->next;
    gApp.pSelectedDrive = oldVolume; // the source a scan or preview reads
    std::unique_ptr<DriveListHold> hold;
    if (held)
        hold.reset(new DriveListHold);
    const QByteArray before = Snapshot(gApp.pDriveListHead);

    QThreadLoad thread;
    thread.nStartDelayMs = 0;
    thread.loadOptions.smart = false;
    QSignalSpy loading(&thread, &QThreadLoad::OnLoading);
    thread.start();
    QVERIFY(loading.wait(30000));
    QVERIFY(gApp.pDriveListHead != oldHead);
    QVERIFY(gApp.pSelectedDrive == nullptr);

    if (!held) {
        QCOMPARE(g_contextsFreed.load(), 1);
        QCOMPARE(HeldDriveListsPending(), 0);
        return;
    }
    // The reader's list is alive (ASan would report a read of freed memory)
    // and not a byte of it changed.
    QCOMPARE(g_contextsFreed.load(), 0);
    QCOMPARE(HeldDriveListsPending(), 1);
    QCOMPARE(hold->Head(), oldHead);
    QCOMPARE(hold->SelectedDrive(), oldVolume);
    QCOMPARE(Snapshot(hold->Head()), before);
    QCOMPARE(Text16(VolumeOf(hold->SelectedDrive())->label, sizeof(VolumeRecord::label)),
             QStringLiteral("OLD-LABEL"));

    // A second refresh while the first old list is still held keeps it too.
    DriveListHold holdOnSecond;
    QVERIFY(holdOnSecond.Head() == gApp.pDriveListHead);
    // The list arrives while the first run may still be ending; a start
    // before it has ended would be taken as part of that run.
    QVERIFY(thread.wait(30000));
    thread.start();
    QVERIFY(loading.wait(30000));
    QCOMPARE(HeldDriveListsPending(), 2);
    QCOMPARE(Snapshot(hold->Head()), before);

    // A copy handed to a worker keeps the list after the first goes.
    DriveListHold copy = *hold;
    hold.reset();
    QCOMPARE(g_contextsFreed.load(), 0);
    QCOMPARE(Snapshot(copy.Head()), before);
    copy = DriveListHold(); // lets go of the first list: freed now
    QCOMPARE(g_contextsFreed.load(), 1);
    QCOMPARE(HeldDriveListsPending(), 1);
}

void TestDriveRefresh::destroyedDuringPauseEndsIt()
{
    DriveNode* oldHead = gApp.pDriveListHead;
    QElapsedTimer timer;
    {
        QThreadLoad thread;
        thread.nStartDelayMs = 600000;
        thread.loadOptions.smart = false;
        bool refreshing = false; // told on this thread: a spy would note it on the worker's
        connect(&thread, &QThreadLoad::OnRefreshing, this, [&refreshing] { refreshing = true; },
                Qt::QueuedConnection);
        thread.start();
        QTRY_VERIFY(refreshing);
        timer.start();
    }
    // Far less than the pause; the list was not rebuilt.
    QVERIFY(timer.elapsed() < 60000);
    QCOMPARE(gApp.pDriveListHead, oldHead);
}

} // namespace tst_widgets_drive_refresh

QTEST_MAIN(tst_widgets_drive_refresh::TestDriveRefresh)
#include "tst_widgets_drive_refresh.moc"
