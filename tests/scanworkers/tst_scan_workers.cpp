// The scan threads drive the FAT, exFAT and NTFS readers over images chosen
// through the drive list, as the result page does: what they find matches
// The Sleuth Kit, their questions reach the user and the answer the reader,
// and stopping or destroying them while a scan is paused or a question is up
// ends the job without hanging.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/ImageDrives.h"
#include "recovery/disk/SourceContainer.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/LowMemoryCheck.h"
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/scanthreads/ScanWorker.h"
#include "tests/scanworkers/SelectedImage.h"
#include "tests/support/LiveFileCounts.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace tst_scan_workers {

namespace {

constexpr int kScanLimitMs = 120000; // generous: sanitizers on a busy machine

QString Fixture(const QString& relative) { return AgTest::FixtureDir() + QLatin1Char('/') + relative; }

enum class Reader { Fat, ExFat, Ntfs };

std::unique_ptr<ScanWorker> MakeWorker(Reader reader)
{
    switch (reader) {
    case Reader::Fat: return std::make_unique<QFileSysThread>();
    case Reader::ExFat: return std::make_unique<QExFatThread>();
    case Reader::Ntfs: return std::make_unique<QNTFSThread>();
    }
    return nullptr;
}

// What a worker signal delivered to this thread, in order (the first
// argument of each emission). Queued, as the result page gets them; a
// signal sent before the wait began counts.
class Seen : public QObject {
public:
    template <typename... Args>
    Seen(ScanWorker* worker, void (ScanWorker::*signal)(Args...))
    {
        connect(worker, signal, this, [this](Args... a) { Add(a...); }, Qt::QueuedConnection);
    }
    bool Wait(int count = 1)
    {
        QDeadlineTimer limit(kScanLimitMs);
        while (values.size() < count && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        return values.size() >= count;
    }
    int count() const { return int(values.size()); }
    QVariantList values;

private:
    void Add() { values << QVariant(); }
    template <typename T, typename... Rest>
    void Add(const T& first, const Rest&...)
    {
        values << QVariant::fromValue(first);
    }
};

bool WaitForEnd(Seen& ends, ScanWorker& worker)
{
    if (!ends.Wait())
        return false;
    if (!worker.wait(kScanLimitMs))
        return false;
    QCoreApplication::processEvents(); // anything queued behind the end
    return true;
}

} // namespace

} // namespace tst_scan_workers
Q_DECLARE_METATYPE(tst_scan_workers::Reader)
namespace tst_scan_workers {

class TestScanWorkers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        AG_REQUIRE_TOOL(QStringLiteral("fls"));
        RegisterSourceContainerOpener(&OpenFaulty);
        gApp.pFatFileSys.Reset(new CDosPartition);
        gApp.pExFatFileSys.Reset(new CexFAT);
        gApp.pNtfsFileSys.Reset(new NTFileSys);
    }
    void init()
    {
        FreeFoundList();
        gApp.bStopScan = 0;
        gApp.bPauseScan = 0;
        gApp.nBadSectorCount = 0;
        gApp.nBadSectorLimit = 2000;
        gApp.bLowMemoryWarning = 0;
        gApp.bLowMemoryAccepted = 0;
        SetMemoryLoadProbe({});
    }
    void cleanupTestCase()
    {
        FreeFoundList();
        gApp.pFatFileSys.Reset();
        gApp.pExFatFileSys.Reset();
        gApp.pNtfsFileSys.Reset();
    }

    // A quick scan on the worker thread lists the live files that the kit
    // lists, sends its progress before its end, and ends completed.
    void quickScanMatchesSleuthKit_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QString>("image");
        QTest::addColumn<bool>("emptyListed");
        QTest::newRow("FAT32") << Reader::Fat << "fat/fat32.img" << false;
        QTest::newRow("exFAT") << Reader::ExFat << "exfat/basic.img" << false;
        QTest::newRow("NTFS") << Reader::Ntfs << "ntfs/ntfs-4k.img" << true;
    }
    void quickScanMatchesSleuthKit()
    {
        QFETCH(Reader, reader);
        QFETCH(QString, image);
        QFETCH(bool, emptyListed);
        const QString path = Fixture(image);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const int expected = AgTest::FlsLiveFiles(path, emptyListed);
        QVERIFY(expected > 0);
        SelectedImage selected(path);
        QVERIFY(selected.node);
        std::unique_ptr<ScanWorker> worker = MakeWorker(reader);
        Seen ends(worker.get(), &ScanWorker::ShowRootChildItems);
        Seen failed(worker.get(), &ScanWorker::OnFailedToScan);
        Seen stopButton(worker.get(), &ScanWorker::OnStopProcess);
        Seen totals(worker.get(), &ScanWorker::HideMacFileSysWidget);
        Seen messages(worker.get(), &ScanWorker::ShowProcessInfo);
        worker->StartScan(false);
        QVERIFY(WaitForEnd(ends, *worker));
                QCOMPARE(failed.count(), 0);
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.values.at(0).toBool(), true);
        QVERIFY(stopButton.count() > 0);
        QCOMPARE(stopButton.values.at(0).toInt(), 1);
        QCOMPARE(totals.count(), 1);
        QCOMPARE(AgTest::FoundLiveFiles(), expected);
        QVERIFY(!gApp.bScanThreadRunning.load());
        // A second job on the same thread and scanner relays each of the
        // scanner's messages once, as the first did.
        const int firstJobMessages = messages.count();
        QVERIFY(firstJobMessages > 0);
        FreeFoundList();
        worker->StartScan(false);
        QVERIFY(ends.Wait(2));
        QVERIFY(worker->wait(kScanLimitMs));
        QCoreApplication::processEvents();
        QCOMPARE(messages.count(), 2 * firstJobMessages);
        QCOMPARE(AgTest::FoundLiveFiles(), expected);
    }

    // An image of a sector range without a partition table at its start,
    // whose FAT32 volume begins 1048 sectors in: the Recover From Image
    // page lists the image as one raw FAT32 volume ("IMG_RAWVolume 1"),
    // and its scan reads the volume's tree as fls -o does, names and
    // folders, not just what carving finds.
    void rawImageVolumeReadsTheFatVolumeInside()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("range.img"));
        QFile volume(Fixture(QStringLiteral("fat/fat32.img")));
        QVERIFY(volume.open(QIODevice::ReadOnly));
        QFile range(path);
        QVERIFY(range.open(QIODevice::WriteOnly));
        QVERIFY(range.write(QByteArray(1048 * 512, '\0')) == 1048 * 512);
        QVERIFY(range.write(volume.readAll()) > 0);
        range.close();
        const int expected = AgTest::FlsLiveFiles(path, false, 1048);
        QVERIFY(expected > 0);
        DriveList list;
        AddImageFileDrive(list, path, 1);
        QVERIFY(list.head && VolumeOf(list.head)->rawVolumeMarker == 16);
        QCOMPARE(Text16(VolumeOf(list.head)->fileSystemName, sizeof VolumeOf(list.head)->fileSystemName),
                 QStringLiteral("FAT32"));
        gApp.pSelectedDrive = list.head;
        for (const bool deep : {false, true}) {
            FreeFoundList();
            QFileSysThread worker;
            Seen ends(&worker, &ScanWorker::ShowRootChildItems);
            worker.StartScan(deep);
            QVERIFY(WaitForEnd(ends, worker));
            QCOMPARE(AgTest::FoundLiveFiles(), expected);
        }
        FreeFoundList();
        gApp.pSelectedDrive = nullptr;
        FreeDriveList(list);
    }

    // A source that cannot be opened: the job says so and still ends.
    void unreadableSourceEndsTheJob()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.img"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        SelectedImage selected(path);
        QNTFSThread worker;
        Seen ends(&worker, &ScanWorker::ShowRootChildItems);
        Seen failed(&worker, &ScanWorker::OnFailedToScan);
        worker.StartScan(false);
        QVERIFY(WaitForEnd(ends, worker));
        QCOMPARE(failed.count(), 1);
        QCOMPARE(ends.count(), 1);
    }

    // Failed reads past the limit raise the bad-sector question; the
    // answer reaches the reader. A stop asked for while the question is up
    // wins over any later answer.
    void badSectorQuestion_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("completed");
        QTest::newRow("continue") << "continue" << true;
        QTest::newRow("stop") << "stop" << false;
        QTest::newRow("stop while asked, then continue") << "stop first" << false;
    }
    void badSectorQuestion()
    {
        QFETCH(QString, how);
        QFETCH(bool, completed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("basic.img.faulty"));
        QVERIFY(QFile::copy(Fixture(QStringLiteral("exfat/basic.img")), path));
        SelectedImage selected(path);
        gApp.nBadSectorLimit = 1;
        QExFatThread worker;
        Seen ends(&worker, &ScanWorker::ShowRootChildItems);
        int asked = 0;
        connect(&worker, &ScanWorker::OnBadSectorAlert, this, [&](quint64 question) {
            ++asked;
            QCOMPARE(worker.PendingQuestion(), question);
            if (how == QLatin1String("stop first")) {
                worker.RequestStop();
                worker.AnswerQuestion(question, ScanWorker::kAnswerContinue);
            } else {
                worker.AnswerQuestion(question, how == QLatin1String("stop") ? ScanWorker::kAnswerStop
                                                                           : ScanWorker::kAnswerContinue);
            }
        });
        worker.StartScan(true);
        QVERIFY(WaitForEnd(ends, worker));
        QCoreApplication::processEvents();
        QCOMPARE(asked, 1); // once per scan: going on does not ask again
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.values.at(0).toBool(), completed);
        QVERIFY(!gApp.bStopScan.load());
    }

    // Memory short during the scan: the question, the notice after going on,
    // and the stop that the answer asks for.
    void lowMemoryQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stop"); // "before": the user stops while the question is up
        QTest::addColumn<bool>("completed");
        QTest::addColumn<int>("notices");
        QTest::newRow("continue") << ScanWorker::kAnswerContinue << "" << true << 1;
        QTest::newRow("abort") << ScanWorker::kAnswerStop << "" << false << 0;
        QTest::newRow("stop, then continue") << ScanWorker::kAnswerContinue << "before" << false << 0;
    }
    void lowMemoryQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QString, stop);
        QFETCH(bool, completed);
        QFETCH(int, notices);
        SelectedImage selected(Fixture(QStringLiteral("ntfs/ntfs-4k.img")));
        gApp.bLowMemoryWarning = 1;
        SetMemoryLoadProbe([] { return 99.0; });
        QNTFSThread worker;
        Seen ends(&worker, &ScanWorker::ShowRootChildItems);
        Seen notice(&worker, &ScanWorker::OnContinueWithLowMemory);
        int asked = 0;
        connect(&worker, &ScanWorker::OnLowMemoryWarningAlert, this, [&](quint64 question) {
            ++asked;
            if (stop == QLatin1String("before"))
                worker.RequestStop();
            worker.AnswerQuestion(question, answer);
        });
        worker.StartScan(false);
        QVERIFY(WaitForEnd(ends, worker));
        QCoreApplication::processEvents();
        QCOMPARE(asked, 1);
        QCOMPARE(notice.count(), notices);
        QCOMPARE(ends.values.at(0).toBool(), completed);
        QVERIFY(!gApp.bStopScan.load());
        QVERIFY(!gApp.bStoppedForLowMemory.load());
    }

    // The user stops the scan just after answering "Continue", before the
    // reader has taken the answer in: the stop stands.
    void continueKeepsAStopMadeMeanwhile()
    {
        gApp.bLowMemoryWarning = 1;
        SetMemoryLoadProbe([] { return 99.0; });
        LowMemoryCheck check;
        check.alert = [](int* answer) {
            *answer = ScanWorker::kAnswerContinue;
            gApp.bStopScan = 1;
        };
        check.Check();
        QVERIFY(gApp.bStopScan.load());
        QVERIFY(gApp.bScanThreadRunning.load());
        gApp.bStopScan = 0;
        gApp.bScanThreadRunning = 0;
    }

    // A paused scan ends on a stop, and on a second start, which runs no
    // second job; the pause byte is cleared by the stop.
    void stopPausedScan_data()
    {
        QTest::addColumn<bool>("secondStart");
        QTest::newRow("stop") << false;
        QTest::newRow("second start") << true;
    }
    void stopPausedScan()
    {
        QFETCH(bool, secondStart);
        SelectedImage selected(Fixture(QStringLiteral("fat/fat32.img")));
        QFileSysThread worker;
        Seen ends(&worker, &ScanWorker::ShowRootChildItems);
        Seen started(&worker, &ScanWorker::OnStopProcess);
        gApp.bPauseScan = 1;
        worker.StartScan(false);
        QVERIFY(started.Wait()); // the job runs and meets the pause
        QVERIFY(worker.JobActive());
        if (secondStart)
            worker.StartScan(true);
        else
            worker.RequestStop();
        QVERIFY(!gApp.bPauseScan.load());
        QVERIFY(WaitForEnd(ends, worker));
        QCoreApplication::processEvents();
        QCOMPARE(ends.count(), 1);
        QCOMPARE(ends.values.at(0).toBool(), false);
        QVERIFY(!worker.JobActive());
        QVERIFY(!gApp.bStopScan.load());
    }

    // Destroying the thread object while its scan is paused or waits on an
    // unanswered question ends the job; nothing hangs or leaks.
    void destroyMidScan_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("paused") << "paused";
        QTest::newRow("question pending") << "question";
        QTest::newRow("running") << "running";
    }
    void destroyMidScan()
    {
        QFETCH(QString, state);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("basic.img.faulty"));
        QVERIFY(QFile::copy(Fixture(QStringLiteral("exfat/basic.img")), path));
        SelectedImage selected(path);
        gApp.nBadSectorLimit = 1;
        auto owner = std::make_unique<QObject>();
        auto* worker = new QExFatThread(nullptr, owner.get());
        Seen started(worker, &ScanWorker::OnStopProcess);
        Seen asked(worker, &ScanWorker::OnBadSectorAlert);
        if (state == QLatin1String("paused"))
            gApp.bPauseScan = 1;
        worker->StartScan(true);
        QVERIFY(started.Wait());
        if (state == QLatin1String("question")) {
            QVERIFY(asked.Wait());
            QVERIFY(worker->PendingQuestion() != 0);
        }
        owner.reset();
        QVERIFY(!gApp.bScanThreadRunning.load());
        QVERIFY(!gApp.bStopScan.load());
        QVERIFY(!gApp.bPauseScan.load());
    }

    // The missing-source hint of the scan-source lookup reaches the relay's
    // connections; after the relay is gone it goes nowhere.
    void scanSourceHint()
    {
        const SavedScanSource saved = [] {
            SavedScanSource s;
            s.sourceKind = 6;
            s.imagePath = QStringLiteral("/nonexistent/disk.img");
            return s;
        }();
        QStringList hints;
        {
            ScanSourceHintRelay relay;
            connect(&relay, &ScanSourceHintRelay::ScanSourceHint, this, [&](const QString& h) { hints << h; });
            ScanSourceRules rules;
            const ScanSourceLookup found = LookForScanSource(saved, DefaultScanSourceEnvironment(), rules);
            QVERIFY(!found.present);
            QCoreApplication::processEvents();
        }
        QCOMPARE(hints.size(), 1);
        QVERIFY(!hints.first().isEmpty());
        LookForScanSource(saved, DefaultScanSourceEnvironment(), ScanSourceRules());
        QCOMPARE(hints.size(), 1);
    }
};

} // namespace tst_scan_workers

QTEST_GUILESS_MAIN(tst_scan_workers::TestScanWorkers)
#include "tst_scan_workers.moc"
