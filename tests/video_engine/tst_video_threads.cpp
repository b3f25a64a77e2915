// The repair and saving threads and the dispatcher: stop before and during a
// job, a start call while a job runs, the routing by suffix, where the work
// folder lies and what the log holds, and the saving job's copies.
#include "platform/Settings.h"
#include "tests/support/TestSupport.h"
#include "video_repair/engine/EngineSettings.h"
#include "video_repair/engine/EngineState.h"
#include "video_repair/engine/StringCipher.h"
#include "video_repair/engine/ThreadVideoRepair.h"
#include "video_repair/engine/containers/Transcoder.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

namespace tst_video_threads {

using namespace AgTest;

namespace {
QString Avi()
{
    return FixtureDir() + QStringLiteral("/video-repair/avi-mjpeg-noindex.avi");
}
} // namespace

class TestVideoThreads : public QObject {
    Q_OBJECT
private slots:
    void init() { video_engine::ResetEngineState(); }
    void stopBeforeJob();
    void stopDuringJobThenNextJobRuns();
    void stopDuringTheRebuildLeavesNothing_data();
    void stopDuringTheRebuildLeavesNothing();
    void startWhileRunningNeitherBlocksNorStops();
    void destroyedWhileRunning();
    void routingBySuffix_data();
    void routingBySuffix();
    void workFolderAndLog();
    void savingCopiesAndSkipsExisting();
    void datWithoutFfmpegIsNotRepaired();
    void muxFlagRaisedWhileFfmpegRuns();
    void ffmpegEndsOnAStop();
    void rowProgress_data();
    void rowProgress();
};

void TestVideoThreads::stopBeforeJob()
{
    ThreadVideoRepair t;
    QSignalSpy aborted(&t, &ThreadVideoRepair::ProcessAborted);
    QSignalSpy finished(&t, &ThreadVideoRepair::RepairFinish);
    QSignalSpy rows(&t, &ThreadVideoRepair::WriteProcessingStatus);
    bStopProcess = true;
    QVERIFY(t.StartRepair({Avi()}, false));
    QVERIFY(WaitForThreadEnd(t, 60000));
    QCOMPARE(aborted.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(rows.count(), 0);
    QVERIFY(listRepairedFiles.isEmpty());
    QVERIFY(!bStopProcess && !bRepairRunning);
}

void TestVideoThreads::stopDuringJobThenNextJobRuns()
{
    ThreadVideoRepair t;
    QSignalSpy aborted(&t, &ThreadVideoRepair::ProcessAborted);
    QSignalSpy finished(&t, &ThreadVideoRepair::RepairFinish);
    QSignalSpy rows(&t, &ThreadVideoRepair::WriteProcessingStatus);
    // The stop comes while the first row is reported, from the repair thread
    // itself, so that the moment is the same on every run.
    bool stopOnce = true;
    connect(
        &t, &ThreadVideoRepair::WriteAVIFileStatus, &t,
        [&](bool, const QString&) {
            if (stopOnce)
                bStopProcess = true;
            stopOnce = false;
        },
        Qt::DirectConnection);
    QStringList many;
    for (int i = 0; i < 10; ++i)
        many << Avi();
    QVERIFY(t.StartRepair(many, false));
    QVERIFY(WaitForThreadEnd(t, 120000));
    QCOMPARE(aborted.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(rows.count(), 1);
    QVERIFY(!bStopProcess && !bRepairRunning);

    QVERIFY(t.StartRepair({Avi()}, false));
    QVERIFY(WaitForThreadEnd(t, 60000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(aborted.count(), 1);
    QVERIFY(!bStopProcess && !bRepairRunning);
    // The new job emptied its work folder: only its own output is listed.
    QCOMPARE(listRepairedFiles.size(), 1);
    QVERIFY(QFileInfo::exists(listRepairedFiles.first()));
}

void TestVideoThreads::stopDuringTheRebuildLeavesNothing_data()
{
    QTest::addColumn<unsigned>("stopAt");
    // The rebuild's progress after its stages: the sample learnt, the units
    // found, the movie planned (before it is written).
    QTest::newRow("sample learnt") << 5u;
    QTest::newRow("units found") << 40u;
    QTest::newRow("movie planned") << 60u;
}

// A stop during the rebuild guided by a sample ends the job without a row
// status, and what the stopped row wrote (its output, its work files, its
// log) is gone from the work folder; the same video is then rebuilt by the
// next job. The stop is raised from the repair thread at a fixed stage.
void TestVideoThreads::stopDuringTheRebuildLeavesNothing()
{
    QFETCH(unsigned, stopAt);
    const QString rebuild = FixtureDir() + QStringLiteral("/video-mp4-rebuild/");
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("clip.mp4"));
    QVERIFY(QFile::copy(rebuild + QStringLiteral("avc-aac-nomoov.mp4"), in));
    strReferenceFile = rebuild + QStringLiteral("avc-aac-ref.mp4");
    bReferenceMode = true;
    // The advanced repair keeps the work folder: each case starts it empty.
    const QString work = ThreadVideoRepair::WorkRootFor(QString()) + QStringLiteral("/Repaired");
    QDir(work).removeRecursively();
    ThreadVideoRepair t;
    QSignalSpy aborted(&t, &ThreadVideoRepair::ProcessAborted);
    QSignalSpy status(&t, &ThreadVideoRepair::WriteStatus);
    bool rebuilding = false;
    bool stopOnce = true;
    connect(
        &t, &ThreadVideoRepair::SetProgressBarRange, &t, [&](unsigned long range) { rebuilding = range == 100; },
        Qt::DirectConnection);
    connect(
        &t, &ThreadVideoRepair::setProgressvalue, &t,
        [&](unsigned long value) {
            if (rebuilding && stopOnce && value >= stopAt) {
                stopOnce = false;
                bStopProcess = true;
            }
        },
        Qt::DirectConnection);
    QVERIFY(t.StartRepair({in}, true));
    QVERIFY(WaitForThreadEnd(t, 120000));
    QVERIFY(!stopOnce);
    QCOMPARE(aborted.count(), 1);
    QCOMPARE(status.count(), 0);
    QVERIFY(listRepairedFiles.isEmpty());
    QCOMPARE(QDir(work).entryList(QDir::Files | QDir::Hidden), QStringList());

    QVERIFY(t.StartRepair({in}, true));
    QVERIFY(WaitForThreadEnd(t, 120000));
    QCOMPARE(status.count(), 1);
    QVERIFY(status.at(0).at(0).toBool());
    QCOMPARE(listRepairedFiles, QStringList{work + QStringLiteral("/clip.mp4")});
    QVERIFY(QFileInfo(listRepairedFiles.first()).size() > 0);
}

void TestVideoThreads::startWhileRunningNeitherBlocksNorStops()
{
    ThreadVideoRepair t;
    QSignalSpy finished(&t, &ThreadVideoRepair::RepairFinish);
    bool secondStarted = true;
    bool stopSeen = true;
    bool runningSeen = false;
    // Called on the repair thread while its job holds the mutex: a start
    // call that waited for the mutex would never return.
    connect(
        &t, &ThreadVideoRepair::WriteProcessingStatus, &t,
        [&](const QString&) {
            runningSeen = bRepairRunning;
            secondStarted = t.StartRepair({Avi()}, false);
            stopSeen = bStopProcess;
        },
        Qt::DirectConnection);
    QVERIFY(t.StartRepair({Avi()}, false));
    QVERIFY(WaitForThreadEnd(t, 60000));
    QVERIFY(runningSeen);
    QVERIFY(!secondStarted);
    QVERIFY(!stopSeen);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(listRepairedFiles.size(), 1);
}

// The destructor asks the job to stop and waits for it: the flags are clear
// afterwards and the next thread object runs its job.
void TestVideoThreads::destroyedWhileRunning()
{
    {
        ThreadVideoRepair t;
        QStringList many;
        for (int i = 0; i < 50; ++i)
            many << Avi();
        QVERIFY(t.StartRepair(many, false));
    }
    QVERIFY(!bStopProcess && !bRepairRunning);
    ThreadVideoRepair next;
    QSignalSpy finished(&next, &ThreadVideoRepair::RepairFinish);
    QVERIFY(next.StartRepair({Avi()}, false));
    QVERIFY(WaitForThreadEnd(next, 60000));
    QCOMPARE(finished.count(), 1);
}

void TestVideoThreads::routingBySuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("container");
    using C = ThreadVideoRepair::Container;
    const struct {
        const char* name;
        C container;
    } rows[] = {
        {"a.avi", C::Avi},           {"a.Avi", C::Avi},       {"a.DivX", C::Avi},      {"a.flv", C::Flv},
        {"a.Dat", C::Dat},           {"a.WMV", C::Asf},       {"a.asf", C::Asf},       {"a.mTs", C::Mts},       {"a.TS", C::Mts},
        {"a.MkV", C::Mkv},           {"a.WebM", C::Mkv},      {"a.Mpg", C::MpegPs},    {"a.MPEG", C::MpegPs},
        {"a.mp4", C::Mp4Family},     {"a.MOV", C::Mp4Family}, {"a.3gp", C::Mp4Family}, {"noext", C::Mp4Family},
        {"a.avi.mp4", C::Mp4Family}, {"a.mp4.avi", C::Avi},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << int(r.container);
}

void TestVideoThreads::routingBySuffix()
{
    QFETCH(QString, name);
    QFETCH(int, container);
    QCOMPARE(int(ThreadVideoRepair::ContainerOf(name)), container);
}

void TestVideoThreads::workFolderAndLog()
{
    // The damaged file's own folder gets nothing: the work folder is the user's.
    QTemporaryDir card;
    const QString damaged = card.path() + QStringLiteral("/clip.AVI");
    QVERIFY(QFile::copy(Avi(), damaged));
    ThreadVideoRepair t;
    QSignalSpy status(&t, &ThreadVideoRepair::WriteAVIFileStatus);
    QVERIFY(t.StartRepair({damaged}, false));
    QVERIFY(WaitForThreadEnd(t, 60000));
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), true);
    QCOMPARE(QDir(card.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("clip.AVI")});
    // In the user's cache, in a folder of this process's own.
    const QString cache =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Corvidane");
    const QString work = ThreadVideoRepair::WorkRootFor(QString());
    QCOMPARE(QFileInfo(work).absolutePath(), cache);
    QVERIFY2(QFileInfo(work).fileName().startsWith(QLatin1String("job-")), qPrintable(work));
    for (const QString& folder : {cache, work})
        QCOMPARE(QFile(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
    QCOMPARE(listRepairedFiles, QStringList{work + QStringLiteral("/Repaired/clip.AVI")});
    QCOMPARE(Sha256OfFile(damaged), Sha256OfFile(Avi()));

    // The log: one obfuscated "offset size" line per media chunk, the first
    // one the chunk right after "movi".
    const QByteArray log = ReadAll(work + QStringLiteral("/Repaired/logFile.txt"));
    const QList<QByteArray> lines = log.split('\n');
    QVERIFY(lines.size() > 100);
    video_engine::StringCipher cipher(video_engine::WorkFileKey());
    const QString first = cipher.DecryptToString(QString::fromLatin1(lines[0].trimmed()));
    const QByteArray avi = ReadAll(Avi());
    const int chunk = avi.indexOf("movi") + 4;
    const uint32_t size = uchar(avi[chunk + 4]) | uchar(avi[chunk + 5]) << 8 | uchar(avi[chunk + 6]) << 16
                          | uint32_t(uchar(avi[chunk + 7])) << 24;
    QCOMPARE(first, QStringLiteral("%1 %2\r\n").arg(chunk).arg(size));

    // A chosen folder that exists holds the work folder.
    QTemporaryDir chosen;
    strDestinationFolder = chosen.path();
    QVERIFY(t.StartRepair({damaged}, false));
    QVERIFY(WaitForThreadEnd(t, 60000));
    QVERIFY(QFileInfo::exists(chosen.path() + QStringLiteral("/Repaired/clip.AVI")));
    QCOMPARE(ThreadVideoRepair::WorkRootFor(chosen.path() + QStringLiteral("/gone")), work);
}

void TestVideoThreads::savingCopiesAndSkipsExisting()
{
    QTemporaryDir from;
    QTemporaryDir to;
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        const QString f = from.path() + QStringLiteral("/f%1.mkv").arg(i);
        QVERIFY(WriteAll(f, QByteArray(1000 + 7919 * i, char('a' + i))));
        files << f;
    }
    QVERIFY(WriteAll(to.path() + QStringLiteral("/f1.mkv"), "theirs"));
    ThreadFileSaving saving;
    QSignalSpy progress(&saving, &ThreadFileSaving::ProgressValue);
    QSignalSpy done(&saving, &ThreadFileSaving::ProgressFinish);
    // Nothing goes to the user's terminal on the way.
    static std::atomic<int> debugMessages{0};
    debugMessages = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtDebugMsg)
                ++debugMessages;
        });
    const bool started = saving.StartSaving(files, to.path());
    const bool ended = WaitForThreadEnd(saving, 60000);
    qInstallMessageHandler(previous);
    QVERIFY(started);
    QVERIFY(ended);
    QCOMPARE(debugMessages.load(), 0);
    QCOMPARE(done.count(), 1);
    QCOMPARE(progress.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(progress.at(i).at(0).toUInt(), unsigned(i));
    QCOMPARE(ReadAll(to.path() + QStringLiteral("/f0.mkv")), ReadAll(files[0]));
    QCOMPARE(ReadAll(to.path() + QStringLiteral("/f1.mkv")), QByteArray("theirs"));
    QCOMPARE(ReadAll(to.path() + QStringLiteral("/f2.mkv")), ReadAll(files[2]));
}

// The ffmpeg setting names a program that is not there: the row fails with
// the reason and nothing is listed as repaired.
void TestVideoThreads::datWithoutFfmpegIsNotRepaired()
{
    {
        auto settings = platform::OpenRegistryKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\Corvidane\\Engine"));
        settings->setValue(QStringLiteral("FfmpegProgram"), QStringLiteral("/nonexistent/ffmpeg"));
        QVERIFY(platform::SyncSettings(*settings));
    }
    QTemporaryDir dir;
    const QString dat = dir.path() + QStringLiteral("/AVSEQ01.DAT");
    QVERIFY(QFile::copy(FixtureDir() + QStringLiteral("/video-repair/ps-mpeg2.mpg"), dat));
    ThreadVideoRepair t;
    QSignalSpy status(&t, &ThreadVideoRepair::WriteStatus);
    QSignalSpy reason(&t, &ThreadVideoRepair::RepairFailureReason);
    QVERIFY(t.StartRepair({dat}, false));
    QVERIFY(WaitForThreadEnd(t, 60000));
    {
        auto settings = platform::OpenRegistryKey(QStringLiteral("HKEY_CURRENT_USER\\Software\\Corvidane\\Engine"));
        settings->remove(QStringLiteral("FfmpegProgram"));
        platform::SyncSettings(*settings);
    }
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QCOMPARE(reason.count(), 1);
    QVERIFY2(reason.at(0).at(1).toString().contains(QLatin1String("ffmpeg was not found")),
             qPrintable(reason.at(0).at(1).toString()));
    QVERIFY(listRepairedFiles.isEmpty());
    QVERIFY(!bDatConverted);
}

// While ffmpeg runs the file it works on is finished before a stop takes
// effect, and the window's stop question says so by this flag: up from the
// start of each ffmpeg step to its end. The "ffmpeg" here waits until the
// test lets it end.
void TestVideoThreads::muxFlagRaisedWhileFfmpegRuns()
{
    QTemporaryDir dir;
    const QString started = dir.filePath(QStringLiteral("started"));
    const QString go = dir.filePath(QStringLiteral("go"));
    const QString program = dir.filePath(QStringLiteral("ffmpeg"));
    QVERIFY(WriteAll(program, QStringLiteral("#!/bin/sh\n: > '%1'\nwhile [ ! -e '%2' ]; do sleep 0.01; done\nexit 1\n")
                                  .arg(started, go)
                                  .toUtf8()));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString saved = strFfmpegProgram;
    strFfmpegProgram = program;
    QVERIFY(!bMuxInProgress);
    video_engine::FfmpegResult result;
    std::thread step([&] { result = video_engine::RunFfmpeg({QStringLiteral("-version")}, dir.filePath("out"), 60000); });
    // The step ends on every way out of this test.
    bool released = false;
    const auto release = [&] {
        if (released)
            return;
        released = true;
        WriteAll(go, QByteArray());
        step.join();
        strFfmpegProgram = saved;
    };
    const auto guard = qScopeGuard(release);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(started), 60000);
    QVERIFY(bMuxInProgress);
    release();
    QVERIFY(!result.ok);
    QVERIFY(!bMuxInProgress);
}

// A step given the stop flag is ended as soon as the flag is raised, its
// output deleted, and the stop question keeps its plain words. The "ffmpeg"
// here writes its output and then waits until the test lets it end.
void TestVideoThreads::ffmpegEndsOnAStop()
{
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out"));
    const QString go = dir.filePath(QStringLiteral("go"));
    const QString program = dir.filePath(QStringLiteral("ffmpeg"));
    QVERIFY(WriteAll(program, QStringLiteral("#!/bin/sh\necho part > '%1'\nwhile [ ! -e '%2' ]; do sleep 0.01; done\n")
                                  .arg(output, go)
                                  .toUtf8()));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString saved = strFfmpegProgram;
    strFfmpegProgram = program;
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    video_engine::FfmpegResult result;
    std::thread step([&] {
        result = video_engine::RunFfmpeg({QStringLiteral("-version")}, output, 600000, &stop);
        done = true;
    });
    const auto guard = qScopeGuard([&] {
        WriteAll(go, QByteArray());
        step.join();
        strFfmpegProgram = saved;
    });
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(output), 60000);
    QVERIFY(!bMuxInProgress);
    stop = true;
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
    QVERIFY(!result.ok);
    QCOMPARE(result.reason, QStringLiteral("stopped"));
    QVERIFY(!QFile::exists(output));
    QVERIFY(!bMuxInProgress);
}

void TestVideoThreads::rowProgress_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("repaired");
    const struct {
        const char* file;
        bool repaired;
    } rows[] = {
        {"avi-mjpeg-noindex.avi", true}, {"asf-wmv2-cut.wmv", true},   {"mts-h264-zero.mts", true},
        {"mkv-h264-noindex.mkv", true},  {"flv-flv1-cut.flv", true},   {"ps-mpeg2-cut.mpg", true},
        {"mp4-h264.mp4", true},          {"asf-wmv2-zero.wmv", false},
    };
    for (const auto& r : rows)
        QTest::newRow(r.file) << QString::fromLatin1(r.file) << r.repaired;
}

// Each row's bar gets its range before its first value; the values never go
// back and never pass the range, and a repaired row ends with a full bar.
void TestVideoThreads::rowProgress()
{
    QFETCH(QString, file);
    QFETCH(bool, repaired);
    ThreadVideoRepair t;
    QList<QPair<char, qulonglong>> events; // 'r' range, 'v' value; filled on the repair thread
    connect(
        &t, &ThreadVideoRepair::SetProgressBarRange, &t,
        [&](unsigned long r) {
            events.append({'r', r});
        },
        Qt::DirectConnection);
    connect(
        &t, &ThreadVideoRepair::setProgressvalue, &t,
        [&](unsigned long v) {
            events.append({'v', v});
        },
        Qt::DirectConnection);
    QSignalSpy status(&t, &ThreadVideoRepair::WriteStatus);
    QSignalSpy aviStatus(&t, &ThreadVideoRepair::WriteAVIFileStatus);
    QVERIFY(t.StartRepair({FixtureDir() + QStringLiteral("/video-repair/") + file}, false));
    QVERIFY(WaitForThreadEnd(t, 120000));
    QCOMPARE(status.count() + aviStatus.count(), 1);
    const bool ok = status.count() ? status.at(0).at(0).toBool() : aviStatus.at(0).at(0).toBool();
    QCOMPARE(ok, repaired);
    QVERIFY(events.size() >= 2);
    QCOMPARE(events.first().first, 'r');
    const qulonglong range = events.first().second;
    QVERIFY(range > 0);
    qulonglong last = 0;
    for (int i = 1; i < events.size(); ++i) {
        QCOMPARE(events[i].first, 'v');
        QVERIFY2(events[i].second >= last && events[i].second <= range, qPrintable(QString::number(i)));
        last = events[i].second;
    }
    if (repaired)
        QCOMPARE(last, range);
    // A few hundred values at most, not one per byte.
    QVERIFY(events.size() <= int(range) + 2);
}

} // namespace tst_video_threads

QTEST_GUILESS_MAIN(tst_video_threads::TestVideoThreads)
#include "tst_video_threads.moc"
