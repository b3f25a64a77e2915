// Damaged ffmpeg-made videos repaired through corvidane-probe: ffprobe reads
// every repair without an error, and every frame that ffmpeg decodes from it
// is the original's frame of the same stream and time; a cut copy keeps as
// many frames as ffmpeg itself decodes from it. The small stubs of the
// shared test data are repaired or refused, and bad inputs are refused with
// a reason.
#include "tests/support/TestSupport.h"
#include "video_repair/engine/containers/AsfRepair.h"
#include "video_repair/engine/containers/AviRepair.h"
#include "video_repair/engine/containers/FlvRepair.h"
#include "video_repair/engine/containers/MkvRepair.h"
#include "video_repair/engine/containers/MpegPsRepair.h"
#include "video_repair/engine/RefusalReasons.h"
#include "video_repair/engine/containers/MtsRepair.h"
#include "video_repair/engine/ThreadVideoRepair.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSysInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include "tests/video_engine/VideoTestBytes.h"

#include <sys/resource.h>

namespace tst_video_repair {

using namespace AgTest;

namespace {

using videotest::Be32;
using videotest::PutBe32;

QString Fixtures()
{
    return FixtureDir() + QStringLiteral("/video-repair");
}

QString Probe()
{
    return BinaryDir() + QStringLiteral("/tests/bin/corvidane-probe");
}

// Runs ffmpeg or ffprobe on a file. A file of the fixture stays as it is for
// the whole run, and several rows ask the same of it: its answers are kept.
ProcessResult RunOn(const QString& file, const QString& program, const QStringList& args)
{
    return RunKeptUnder(Fixtures(), file, program, args);
}

// ffprobe's complaints about a file and how long the file plays, from one
// run: asked for the duration, ffprobe reads the file as it does when asked
// nothing (the same exit code and errors), and prints the duration alone.
ProcessResult ProbeDuration(const QString& file)
{
    return RunOn(file, QStringLiteral("ffprobe"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                  QStringLiteral("format=duration"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), file});
}

// (media type, pts) -> frame hash, from framemd5 text; streams are named by
// their media type, since a repair may put them in another order.
// *types gets each stream index's media type.
QHash<QPair<QString, qint64>, QByteArray> ParseFrames(const QByteArray& text, QHash<QString, int>* perType,
                                                      QHash<int, QString>* types = nullptr)
{
    QHash<int, QString> local;
    QHash<int, QString>& type = types ? *types : local;
    QHash<QPair<QString, qint64>, QByteArray> frames;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("#media_type ")) {
            const QList<QByteArray> f = line.mid(12).split(':');
            if (f.size() == 2)
                type.insert(f[0].toInt(), QString::fromLatin1(f[1].trimmed()));
            continue;
        }
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> f = line.split(',');
        if (f.size() < 6)
            continue;
        const QString t = type.value(f[0].trimmed().toInt(), QStringLiteral("?"));
        frames.insert({t, f[2].trimmed().toLongLong()}, f[5].trimmed());
        if (perType)
            (*perType)[t]++;
    }
    return frames;
}

struct Repair {
    int exitCode = -1;
    QString output;
    QByteArray err;
};

Repair RunProbe(const QString& in, const QString& outDir, const QString& reference = QString(),
              const QStringList& options = QStringList())
{
    QStringList args{QStringLiteral("repair"), in, outDir};
    if (!reference.isEmpty())
        args << QStringLiteral("--reference") << reference;
    args << options;
    const ProcessResult p = Run(Probe(), args, 300000);
    Repair r;
    r.exitCode = p.timedOut ? -2 : p.exitCode;
    r.err = p.err;
    for (const QByteArray& line : p.out.split('\n'))
        if (line.startsWith("repaired\t"))
            r.output = QString::fromUtf8(line.mid(9));
    return r;
}

} // namespace

class TestVideoRepair : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void damagedFixtures_data();
    void damagedFixtures();
    void intactMp4IsRemuxedWithMovieBoxFirst();
    void largeRecordingTakesTheMemoryOfAWindow();
    void movieBoxOverZeroedMediaIsNoRepair_data();
    void movieBoxOverZeroedMediaIsNoRepair();
    void ownMovieBoxBehindABoxThatClaimsTheRest_data();
    void ownMovieBoxBehindABoxThatClaimsTheRest();
    void mtsTablesFromTheStreams_data();
    void mtsTablesFromTheStreams();
    void readInWindows_data();
    void readInWindows();
    void windowPastTheEndIsNotReadAgain();
    void windowsReadAheadHoldTheFilesBytes_data();
    void windowsReadAheadHoldTheFilesBytes();
    void ffmpegConversions();
    void datIsNotReadWhole();
    void sharedStubs();
    void badInputs();
    void onlyFilesWithoutVideoAreNotVideos_data();
    void onlyFilesWithoutVideoAreNotVideos();
    void mkvTrackListInsideInfoIsNotTaken();
    void aviHeaderHoldsNoMovieList_data();
    void aviHeaderHoldsNoMovieList();
    void mkvDurationIsHowLongTheFramesPlay_data();
    void mkvDurationOfOneFrame_data();
    void mkvDurationOfOneFrame();
    void mkvDurationIsHowLongTheFramesPlay();
    void repairWhoseVideoDecodesNothingIsRefused_data();
    void repairWhoseVideoDecodesNothingIsRefused();
    void samplesOfOtherSettingsAreRefused_data();
    void samplesOfOtherSettingsAreRefused();
    void repairsThatKeepNoMediaAreRefused_data();
    void repairsThatKeepNoMediaAreRefused();
    void mtsStreamTypeOfAUnitsStart_data();
    void mtsStreamTypeOfAUnitsStart();
    void repairsSideBySideWorkInFoldersOfTheirOwn();
};

void TestVideoRepair::initTestCase()
{
    for (const char* tool : {"ffmpeg", "ffprobe"})
        if (!HaveTool(QString::fromLatin1(tool)))
            QFAIL(MissingTool(QString::fromLatin1(tool)).constData());
    QVERIFY2(QFileInfo::exists(Fixtures() + QStringLiteral("/.done")), "the video-repair fixture did not run");
}

void TestVideoRepair::damagedFixtures_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("damage"); // "", "-noindex", "-zero", "-cut", ...
    QTest::addColumn<bool>("withReference");
    QTest::addColumn<bool>("repairable");
    const struct {
        const char* name;
        bool index;      // a copy without its index was made
        bool headerOnly; // the zeroed header is all the repair needs: the media data describes itself
    } originals[] = {
        {"avi-mpeg4.avi", true, false},  {"avi-mjpeg.avi", true, false}, {"mkv-h264.mkv", true, false},
        {"webm-vp8.webm", true, false},  {"asf-wmv2.wmv", true, false},  {"ps-mpeg2.mpg", false, true},
        {"mts-h264.mts", false, true},   {"flv-flv1.flv", false, true},  {"rec-milk.mkv", true, false},
        {"rec-thanks.mkv", true, false}, {"flv-h264.flv", false, true},  {"ts-h264.ts", false, true},
    };
    for (const auto& row : originals) {
        const char* o = row.name;
        const QString name = QString::fromLatin1(o);
        QTest::addRow("%s intact", o) << name << QString() << false << true;
        if (row.index)
            QTest::addRow("%s index removed", o) << name << QStringLiteral("-noindex") << false << true;
        // Without the stream headers nothing says how to read the media data.
        QTest::addRow("%s header zeroed", o) << name << QStringLiteral("-zero") << false << row.headerOnly;
        QTest::addRow("%s header zeroed, sample", o) << name << QStringLiteral("-zero") << true << true;
        // A sample whose header is whole (Matroska: the walk for clusters
        // starts in the damaged file's own header bytes).
        QTest::addRow("%s intact, sample", o) << name << QString() << true << true;
        QTest::addRow("%s cut at 60%%", o) << name << QStringLiteral("-cut") << false << true;
    }
    // Cut at the end of a packet inside a picture: the picture is left out
    // (nothing in the packets says how long it was).
    QTest::newRow("ts-h264.ts cut at a packet's end inside a picture")
        << QStringLiteral("ts-h264.ts") << QStringLiteral("-cutpacket") << false << true;
    QTest::newRow("flv-h264.flv no decoder set-up")
        << QStringLiteral("flv-h264.flv") << QStringLiteral("-nosetup") << false << false;
    QTest::newRow("flv-h264.flv no decoder set-up, sample")
        << QStringLiteral("flv-h264.flv") << QStringLiteral("-nosetup") << true << true;
    // The objects of a damaged Header Object make a new one.
    QTest::newRow("asf-wmv2.wmv header object zeroed")
        << QStringLiteral("asf-wmv2.wmv") << QStringLiteral("-headobj") << false << true;
    // Parameter sets lost: a sample lends its own, in front of the first picture.
    QTest::newRow("mts-h264.mts no parameter sets")
        << QStringLiteral("mts-h264.mts") << QStringLiteral("-noparams") << false << false;
    QTest::newRow("mts-h264.mts no parameter sets, sample")
        << QStringLiteral("mts-h264.mts") << QStringLiteral("-noparams") << true << true;
    // A camcorder's stream zeroed into its second group of pictures: the
    // pictures before the next parameter sets cannot be decoded and are
    // left out, the rest decodes without an error.
    QTest::newRow("mts-gop.mts head zeroed") << QStringLiteral("mts-gop.mts") << QStringLiteral("-head") << false
                                             << true;
    QTest::newRow("ps-mpeg2.mpg no sequence header")
        << QStringLiteral("ps-mpeg2.mpg") << QStringLiteral("-noseq") << false << false;
    QTest::newRow("ps-mpeg2.mpg no sequence header, sample")
        << QStringLiteral("ps-mpeg2.mpg") << QStringLiteral("-noseq") << true << true;
}

void TestVideoRepair::damagedFixtures()
{
    QFETCH(QString, original);
    QFETCH(QString, damage);
    QFETCH(bool, withReference);
    QFETCH(bool, repairable);
    const QFileInfo info(Fixtures() + QLatin1Char('/') + original);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString damaged = base + damage + QLatin1Char('.') + info.suffix();
    const QString reference = withReference ? base + QStringLiteral("-ref.") + info.suffix() : QString();
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Repair r = RunProbe(damaged, out.path() + QStringLiteral("/saved"), reference);
    // Nothing of the job stays in the user's cache, repaired or not.
    const QString work =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Corvidane");
    QCOMPARE(QDir(work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    if (!repairable) {
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("needs a reference video"), r.err.constData());
        QVERIFY(QDir(out.path() + QStringLiteral("/saved")).entryList(QDir::Files).isEmpty());
        return;
    }
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY(QFileInfo::exists(r.output));
    // The repair keeps the damaged file's name; the damaged file is untouched.
    QCOMPARE(QFileInfo(r.output).fileName(), QFileInfo(damaged).fileName());

    const ProcessResult probe = ProbeDuration(r.output);
    QVERIFY2(probe.exitCode == 0 && probe.err.isEmpty(), probe.err.constData());
    // A copy whose head was zeroed starts later: its frames are matched by
    // the stream's own time stamps, not by the time since the start.
    const bool ownTimes = damage == QLatin1String("-head");
    const auto frames = [&](const QString& file) {
        QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")};
        if (ownTimes)
            args << QStringLiteral("-copyts");
        args << QStringLiteral("-i") << file << QStringLiteral("-map") << QStringLiteral("0") << QStringLiteral("-f")
             << QStringLiteral("framemd5") << QStringLiteral("-");
        return Run(QStringLiteral("ffmpeg"), args);
    };
    const ProcessResult decoded = frames(r.output);
    QVERIFY2(decoded.exitCode == 0 && decoded.err.isEmpty(), decoded.err.constData());

    QHash<QString, int> originalCounts;
    QHash<QString, int> repairedCounts;
    QHash<int, QString> originalTypes;
    const auto expected = ParseFrames(ownTimes ? frames(info.filePath()).out : ReadAll(base + QStringLiteral(".framemd5")),
                                      &originalCounts, &originalTypes);
    const auto got = ParseFrames(decoded.out, &repairedCounts);
    QVERIFY(!got.isEmpty());
    // A cut copy's last frame of each stream may be one that the decoder
    // completes without its successor (the overlap of a lapped audio
    // transform): its data did not survive whole.
    // So may the first frame of a copy whose head was zeroed, decoded
    // without its predecessor; and its AC-3 sound differs throughout, in
    // the dither noise that follows from every frame decoded before.
    QHash<QString, qint64> lastPts, firstPts;
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        lastPts[it.key().first] = std::max(lastPts.value(it.key().first, -1), it.key().second);
        firstPts[it.key().first] = std::min(firstPts.value(it.key().first, it.key().second), it.key().second);
    }
    for (auto it = got.cbegin(); it != got.cend(); ++it) {
        if (damage.startsWith(QLatin1String("-cut")) && it.key().second == lastPts.value(it.key().first))
            continue;
        if (ownTimes && (it.key().second == firstPts.value(it.key().first) || it.key().first != QLatin1String("video")))
            continue;
        const QByteArray want = expected.value(it.key());
        QVERIFY2(
            want == it.value(),
            qPrintable(
                QStringLiteral("%1 frame at %2 differs from the original").arg(it.key().first).arg(it.key().second)));
    }
    // Frames kept: all of them, or for a cut copy as many as ffmpeg decodes
    // from the cut copy itself, less the frames it makes of a last picture
    // cut in two and of the two B pictures that depend on it (which the
    // repair leaves out).
    // A copy with its head zeroed keeps as many as ffmpeg decodes from the
    // packets after the zeros.
    QHash<QString, int> survived = originalCounts;
    if (damage.startsWith(QLatin1String("-cut")) || damage == QLatin1String("-head")) {
        QString peerInput = damaged;
        if (damage == QLatin1String("-head")) {
            const QByteArray bytes = ReadAll(damaged);
            int first = 0;
            while (first < bytes.size() && bytes[first] == '\0')
                ++first;
            peerInput = out.path() + QStringLiteral("/after-the-zeros.") + info.suffix();
            QVERIFY(WriteAll(peerInput, bytes.mid(first / 192 * 192)));
        }
        const ProcessResult raw =
            Run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                           QStringLiteral("-i"), peerInput, QStringLiteral("-map"), QStringLiteral("0"),
                                           QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-")});
        survived.clear();
        ParseFrames(raw.out, &survived);
        for (auto it = survived.begin(); damage.startsWith(QLatin1String("-cut")) && it != survived.end(); ++it)
            it.value() -= 3;
        QVERIFY(!survived.isEmpty());
    }
    for (auto it = survived.cbegin(); it != survived.cend(); ++it) {
        QVERIFY2(repairedCounts.value(it.key()) >= it.value(), qPrintable(QStringLiteral("%1: %2 frames, %3 expected")
                                                                              .arg(it.key())
                                                                              .arg(repairedCounts.value(it.key()))
                                                                              .arg(it.value())));
    }
    // A Matroska or WebM repair says how long it plays: as long as the
    // original (to a frame), or for a cut copy no longer.
    if (info.suffix() == QLatin1String("mkv") || info.suffix() == QLatin1String("webm")) {
        const auto seconds = [](const ProcessResult& probed) {
            bool ok = false;
            const double d = QString::fromUtf8(probed.out).trimmed().toDouble(&ok);
            return ok ? d : -1.0;
        };
        const double got = seconds(probe), want = seconds(ProbeDuration(info.filePath()));
        QVERIFY2(got > 0, "the repaired file has no duration");
        if (damage.startsWith(QLatin1String("-cut")))
            QVERIFY2(got <= want + 0.05, qPrintable(QStringLiteral("%1 s, the original %2 s").arg(got).arg(want)));
        else
            QVERIFY2(qAbs(got - want) <= 0.05, qPrintable(QStringLiteral("%1 s, the original %2 s").arg(got).arg(want)));
    }
}

// The movie box intact over media data that was zeroed: ffmpeg copies it
// without a word into a file that plays nothing. That is no repair: the row
// says why and nothing is saved.
void TestVideoRepair::movieBoxOverZeroedMediaIsNoRepair_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("zeroed");  // "" (the whole media data) or the stream whose packets are zeroed
    QTest::addColumn<QString>("missing"); // the kind of stream named
    QTest::newRow("H.264 and AAC in MP4") << QStringLiteral("mp4-h264.mp4") << QString() << QStringLiteral("video");
    QTest::newRow("Motion JPEG and PCM in MOV")
        << QStringLiteral("desc-jpeg-twos.mov") << QString() << QStringLiteral("video");
    // The sound plays, the pictures are gone: a copy of the sound alone is
    // no repair of the recording.
    QTest::newRow("H.264 and AAC in MP4, the pictures zeroed")
        << QStringLiteral("mp4-h264.mp4") << QStringLiteral("v") << QStringLiteral("video");
}

void TestVideoRepair::movieBoxOverZeroedMediaIsNoRepair()
{
    QFETCH(QString, original);
    QFETCH(QString, zeroed);
    QFETCH(QString, missing);
    QByteArray bytes = ReadAll(Fixtures() + QLatin1Char('/') + original);
    if (zeroed.isEmpty()) {
        const int mdat = bytes.indexOf("mdat") - 4;
        QVERIFY(mdat >= 0);
        const int size = int(Be32(bytes, mdat));
        QVERIFY(size > 8 && mdat + size <= bytes.size());
        bytes.replace(mdat + 8, size - 8, QByteArray(size - 8, '\0'));
    } else {
        // The packets of that stream, where ffprobe finds them.
        const ProcessResult p =
            Run(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), zeroed,
                 QStringLiteral("-show_entries"), QStringLiteral("packet=pos,size"), QStringLiteral("-of"),
                 QStringLiteral("csv=p=0"), Fixtures() + QLatin1Char('/') + original});
        int packets = 0;
        for (const QByteArray& line : p.out.split('\n')) {
            const QList<QByteArray> f = line.trimmed().split(',');
            if (f.size() != 2)
                continue;
            const int size = f[0].toInt(), pos = f[1].toInt();
            QVERIFY(pos > 0 && size > 0 && pos + size <= bytes.size());
            bytes.replace(pos, size, QByteArray(size, '\0'));
            ++packets;
        }
        QVERIFY(packets > 10);
    }
    QTemporaryDir dir;
    const QString damaged = dir.path() + QLatin1Char('/') + original;
    QVERIFY(WriteAll(damaged, bytes));
    const Repair r = RunProbe(damaged, dir.path() + QStringLiteral("/saved"));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(("none of the recording's " + missing + " decodes").toUtf8()), r.err.constData());
    QVERIFY(QDir(dir.path() + QStringLiteral("/saved")).entryList(QDir::Files).isEmpty());
}

// The media data box's size field zeroed (it then runs to the end of the
// file) or too large: the movie box after it is found and the file repaired
// without a sample, every frame as the original's. With no movie box behind
// it the file still needs a sample.
void TestVideoRepair::ownMovieBoxBehindABoxThatClaimsTheRest_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<quint32>("size"); // written into the media data box's size field
    QTest::addColumn<bool>("movieBox"); // the movie box left in place
    QTest::addColumn<QByteArray>("after"); // bytes that follow the movie box
    for (const char* f : {"mp4-h264.mp4", "desc-jpeg-twos.mov", "desc-mp4v-aac.3gp"}) {
        QTest::addRow("%s, size 0", f) << QString::fromLatin1(f) << 0u << true << QByteArray();
        QTest::addRow("%s, size past the end", f) << QString::fromLatin1(f) << 0xFFFFFFF0u << true << QByteArray();
    }
    // The movie box is not the file's last box: padding of a camera, a box of
    // its own, the rest of a carved cluster.
    QByteArray noise(5000, '\0');
    QRandomGenerator random(18);
    for (char& c : noise)
        c = char(random.bounded(256));
    QByteArray freeBox(16, '\0');
    PutBe32(freeBox, 0, 16);
    freeBox.replace(4, 4, "free");
    const QPair<const char*, QByteArray> trailers[] = {
        {"zeros", QByteArray(4096, '\0')}, {"a free box", freeBox}, {"random bytes", noise}};
    for (const auto& a : trailers) {
        QTest::addRow("mp4-h264.mp4, size 0, %s after the movie box", a.first)
            << QStringLiteral("mp4-h264.mp4") << 0u << true << a.second;
        QTest::addRow("desc-jpeg-twos.mov, size past the end, %s after the movie box", a.first)
            << QStringLiteral("desc-jpeg-twos.mov") << 0xFFFFFFF0u << true << a.second;
    }
    QTest::newRow("mp4-h264.mp4, size 0, no movie box")
        << QStringLiteral("mp4-h264.mp4") << 0u << false << QByteArray();
}

void TestVideoRepair::ownMovieBoxBehindABoxThatClaimsTheRest()
{
    QFETCH(QString, original);
    QFETCH(quint32, size);
    QFETCH(bool, movieBox);
    QFETCH(QByteArray, after);
    const QString path = Fixtures() + QLatin1Char('/') + original;
    QByteArray bytes = ReadAll(path);
    // The top-level boxes: the media data box's size field is changed.
    int p = 0, mdat = -1, moov = -1;
    while (p + 8 <= bytes.size()) {
        const quint32 n = Be32(bytes, p);
        if (bytes.mid(p + 4, 4) == "mdat")
            mdat = p;
        if (bytes.mid(p + 4, 4) == "moov")
            moov = p;
        if (n < 8)
            break;
        p += int(n);
    }
    QVERIFY(mdat >= 0 && moov > mdat);
    if (!movieBox)
        bytes.truncate(moov);
    bytes += after;
    PutBe32(bytes, mdat, size);
    QTemporaryDir dir;
    const QString damaged = dir.path() + QLatin1Char('/') + original;
    QVERIFY(WriteAll(damaged, bytes));
    const Repair r = RunProbe(damaged, dir.path() + QStringLiteral("/saved"));
    if (!movieBox) {
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("needs a reference video"), r.err.constData());
        return;
    }
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QCOMPARE(ReadAll(damaged), bytes);
    const auto frames = [](const QString& file) {
        return RunOn(file, QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                      file, QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-f"),
                      QStringLiteral("framemd5"), QStringLiteral("-")});
    };
    const ProcessResult got = frames(r.output);
    QVERIFY2(got.exitCode == 0 && got.err.isEmpty(), got.err.constData());
    QCOMPARE(ParseFrames(got.out, nullptr), ParseFrames(frames(path).out, nullptr));
    // The sound packets as the original holds them.
    const auto sound = [](const QString& file) {
        return RunOn(file, QStringLiteral("ffmpeg"),
                     {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                      file, QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-c"), QStringLiteral("copy"),
                      QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-")})
            .out;
    };
    QHash<QString, int> packets;
    QCOMPARE(ParseFrames(sound(r.output), &packets), ParseFrames(sound(path), nullptr));
    QVERIFY(packets.value(QStringLiteral("audio")) > 0);
}

void TestVideoRepair::intactMp4IsRemuxedWithMovieBoxFirst()
{
    QTemporaryDir out;
    const QString in = Fixtures() + QStringLiteral("/mp4-h264.mp4");
    const Repair r = RunProbe(in, out.path());
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QByteArray data = ReadAll(r.output);
    const int moov = data.indexOf("moov");
    const int mdat = data.indexOf("mdat");
    QVERIFY(moov > 0 && mdat > 0);
    QVERIFY2(moov < mdat, "the movie box should come before the media data");
    const ProcessResult decoded =
        Run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                       QStringLiteral("-i"), r.output, QStringLiteral("-map"), QStringLiteral("0"),
                                       QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-")});
    QCOMPARE(ParseFrames(decoded.out, nullptr),
             ParseFrames(ReadAll(Fixtures() + QStringLiteral("/mp4-h264.framemd5")), nullptr));

    // Without its movie box the file needs a sample video.
    QTemporaryDir cut;
    const QString noMoov = cut.path() + QStringLiteral("/clip.MP4");
    QByteArray bytes = ReadAll(in);
    bytes.truncate(bytes.indexOf("moov") > bytes.indexOf("mdat") ? bytes.indexOf("moov") - 4 : bytes.size());
    QVERIFY(WriteAll(noMoov, bytes));
    const Repair n = RunProbe(noMoov, cut.path() + QStringLiteral("/saved"));
    QCOMPARE(n.exitCode, 1);
    QVERIFY2(n.err.contains("needs a reference video"), n.err.constData());
}

// A recording far larger than its media (the intact MP4 followed by a free
// box of 1 GiB, a hole on disk) is read in windows: the probe's peak memory,
// its ffmpeg's included, stays far below the file's size, and the repair is
// the same file as that of the MP4 alone.
void TestVideoRepair::largeRecordingTakesTheMemoryOfAWindow()
{
    QTemporaryDir out;
    const QString in = Fixtures() + QStringLiteral("/mp4-h264.mp4");
    const QString large = out.filePath(QStringLiteral("large.mp4"));
    QVERIFY(QFile::copy(in, large));
    const qint64 freeBox = qint64(1) << 30;
    {
        QFile f(large);
        QVERIFY(f.open(QIODevice::ReadWrite | QIODevice::Append));
        QByteArray head(8, '\0');
        PutBe32(head, 0, quint32(freeBox));
        head.replace(4, 4, "free");
        QVERIFY(f.write(head) == 8);
        QVERIFY(f.resize(QFileInfo(in).size() + freeBox));
    }
    const Repair small = RunProbe(in, out.filePath(QStringLiteral("small")));
    QVERIFY2(small.exitCode == 0, small.err.constData());
    struct rusage before {};
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &before), 0);
    QVERIFY2(before.ru_maxrss < 256 * 1024, "an earlier child took too much memory for the measure");
    const Repair r = RunProbe(large, out.filePath(QStringLiteral("large")));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    struct rusage after {};
    QCOMPARE(getrusage(RUSAGE_CHILDREN, &after), 0);
    QVERIFY2(after.ru_maxrss < 256 * 1024, qPrintable(QStringLiteral("peak memory %1 KiB for a file of %2 KiB")
                                                          .arg(after.ru_maxrss)
                                                          .arg(QFileInfo(large).size() / 1024)));
    QCOMPARE(ReadAll(r.output), ReadAll(small.output));
}

void TestVideoRepair::mtsTablesFromTheStreams_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("codecs");
    QTest::addColumn<bool>("shortUnitFirst");
    QTest::newRow("H.264 and AC-3") << QStringLiteral("mts-h264.mts") << QStringLiteral("ac3,h264") << false;
    QTest::newRow("H.264 and AAC") << QStringLiteral("mts-aac.mts") << QStringLiteral("aac,h264") << false;
    QTest::newRow("H.264 and AC-3, 188-byte packets")
        << QStringLiteral("ts-h264.ts") << QStringLiteral("ac3,h264") << false;
    // Before the first unit of the AAC sound, a unit that lacks bytes and
    // begins as AC-3: the repair leaves it out, and the sound's type is read
    // from the units it keeps.
    QTest::newRow("H.264 and AAC, a unit that lacks bytes reads as AC-3")
        << QStringLiteral("mts-aac.mts") << QStringLiteral("aac,h264") << true;
}

// Every table packet zeroed: the new program map declares each stream as
// its data reads, and the repair's own repair is the same file.
void TestVideoRepair::mtsTablesFromTheStreams()
{
    QFETCH(QString, file);
    QFETCH(QString, codecs);
    QFETCH(bool, shortUnitFirst);
    QByteArray ts = ReadAll(Fixtures() + QLatin1Char('/') + file);
    // A camcorder's packets, or bare ones without the arrival time.
    const int size = file.endsWith(QLatin1String(".ts")) ? 188 : 192;
    const int lead = size - 188;
    QVERIFY(ts.size() > size * 10 && uchar(ts[lead]) == 0x47 && uchar(ts[size + lead]) == 0x47);
    const auto pid = [&](int p) { return (uchar(ts[p + lead + 1]) & 0x1f) << 8 | uchar(ts[p + lead + 2]); };
    const int pat = size * [&] {
        for (int i = 0; i * size < ts.size(); ++i)
            if (pid(i * size) == 0)
                return i;
        return 0;
    }();
    const int pmtPid = (uchar(ts[pat + lead + 4 + 1 + 10]) & 0x1f) << 8 | uchar(ts[pat + lead + 4 + 1 + 11]);
    int zeroed = 0;
    for (int p = 0; p + size <= ts.size(); p += size) {
        const int id = pid(p);
        if (id == 0 || id == pmtPid || id == 0x11 || id == 0x1f) {
            ts.replace(p + lead, 188, QByteArray(188, '\0'));
            ++zeroed;
        }
    }
    QVERIFY(zeroed >= 2);
    if (shortUnitFirst) {
        // The first unit start of the sound (the PID of the ADTS frames).
        const auto payload = [&](int p) {
            return p + lead + 4 + ((uchar(ts[p + lead + 3]) & 0x20) ? 1 + uchar(ts[p + lead + 4]) : 0);
        };
        int p = 0;
        while (p + size <= ts.size()
               && !((uchar(ts[p + lead + 1]) & 0x40) && ts.mid(payload(p), 4) == QByteArray("\0\0\1\xc0", 4)))
            p += size;
        QVERIFY(p + size <= ts.size());
        // A unit of 2,000 bytes in one packet, before it in the count.
        QByteArray unit = ts.mid(p, lead + 4) + QByteArray::fromHex("000001c007d08000000b77");
        unit[lead + 3] = char((uchar(ts[p + lead + 3]) & 0xc0) | 0x10 | ((uchar(ts[p + lead + 3]) - 1) & 0x0f));
        unit.append(QByteArray(size - unit.size(), char(0xff)));
        ts.insert(p, unit);
    }
    QTemporaryDir dir;
    const QString damaged = dir.path() + QStringLiteral("/tables.") + QFileInfo(file).suffix().toUpper();
    QVERIFY(WriteAll(damaged, ts));
    const Repair r = RunProbe(damaged, dir.path() + QStringLiteral("/saved"));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const ProcessResult probe =
        Run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), r.output});
    QVERIFY2(probe.err.isEmpty(), probe.err.constData());
    QStringList found = QString::fromUtf8(probe.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    found.removeDuplicates(); // listed once per program and once per stream
    found.sort();
    QCOMPARE(found.join(QLatin1Char(',')), codecs);

    // The new tables come again after every seven unit starts of the
    // streams, so a piece from the middle of the repair is readable too.
    // They are packets of the file's own form.
    const QByteArray out = ReadAll(r.output);
    QVERIFY(out.size() % size == 0);
    int tables = 0, since = 0, most = 0;
    for (int p = 0; p < out.size(); p += size) {
        QCOMPARE(uchar(out[p + lead]), uchar(0x47));
        const int id = (uchar(out[p + lead + 1]) & 0x1f) << 8 | uchar(out[p + lead + 2]);
        if (id == 0) {
            ++tables;
            since = 0;
        } else if (uchar(out[p + lead + 1]) & 0x40) {
            const int at =
                p + lead + 4 + ((uchar(out[p + lead + 3]) & 0x20) ? 1 + uchar(out[p + lead + 4]) : 0);
            if (at + 3 <= p + size && out.mid(at, 3) == QByteArray("\0\0\1", 3))
                most = std::max(most, ++since); // a unit of audio or video begins
        }
    }
    QVERIFY2(tables > 10, qPrintable(QString::number(tables)));
    QVERIFY2(most <= 7, qPrintable(QString::number(most)));
    const QString middle = dir.path() + QStringLiteral("/middle.") + QFileInfo(file).suffix();
    QVERIFY(WriteAll(middle, out.mid(out.size() / size / 2 * size + size * 3)));
    const ProcessResult part =
        Run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), middle});
    found = QString::fromUtf8(part.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    found.removeDuplicates();
    found.sort();
    QCOMPARE(found.join(QLatin1Char(',')), codecs);
    const Repair again = RunProbe(r.output, dir.path() + QStringLiteral("/again"));
    QVERIFY2(again.exitCode == 0, again.err.constData());
    QCOMPARE(ReadAll(again.output), out);
}

void TestVideoRepair::readInWindows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sample");
    const char* const files[] = {
        "mts-h264.mts",     "mts-h264-zero.mts",    "mts-h264-cut.mts",  "mts-aac-zero.mts",      "asf-wmv2.wmv",
        "asf-wmv2-cut.wmv", "asf-wmv2-headobj.wmv", "flv-flv1.flv",      "flv-flv1-zero.flv",     "flv-h264-cut.flv",
        "ps-mpeg2.mpg",     "ps-mpeg2-cut.mpg",     "ps-mpeg2-zero.mpg", "avi-mpeg4-noindex.avi", "avi-mjpeg-cut.avi",
        "mkv-h264.mkv",     "mkv-h264-noindex.mkv", "mkv-h264-cut.mkv",  "webm-vp8-cut.webm",     "rec-thanks.mkv",
        "rec-milk-cut.mkv", "ts-h264-zero.ts",      "ts-h264-cut.ts",
    };
    for (const char* f : files)
        QTest::newRow(f) << QString::fromLatin1(f) << QString();
    const char* const withSample[][2] = {
        {"mts-h264-zero.mts", "mts-h264-ref.mts"},    {"asf-wmv2-zero.wmv", "asf-wmv2-ref.wmv"},
        {"flv-h264-nosetup.flv", "flv-h264-ref.flv"}, {"ps-mpeg2-noseq.mpg", "ps-mpeg2-ref.mpg"},
        {"avi-mpeg4-zero.avi", "avi-mpeg4-ref.avi"},  {"mkv-h264-zero.mkv", "mkv-h264-ref.mkv"},
        {"webm-vp8-zero.webm", "webm-vp8-ref.webm"},  {"rec-thanks.mkv", "rec-thanks-ref.mkv"},
    };
    for (const auto& c : withSample)
        QTest::addRow("%s, sample", c[0]) << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
}

// An AVI, transport stream, ASF, FLV or MPEG program stream file too large
// for the memory, and every Matroska or WebM file, is read in windows: the
// repair writes the same bytes and lists the same pieces as from memory,
// whatever the window's size (Matroska: from 4 KiB, far smaller than a
// cluster); a file that is shorter than the reader was told fails cleanly.
void TestVideoRepair::readInWindows()
{
    QFETCH(QString, file);
    QFETCH(QString, sample);
    using namespace video_engine;
    const bool mts = file.endsWith(QLatin1String(".mts")) || file.endsWith(QLatin1String(".ts"));
    const bool flv = file.endsWith(QLatin1String(".flv"));
    const bool ps = file.endsWith(QLatin1String(".mpg"));
    const bool avi = file.endsWith(QLatin1String(".avi"));
    const bool webm = file.endsWith(QLatin1String(".webm"));
    const bool mkv = webm || file.endsWith(QLatin1String(".mkv"));
    const QString path = Fixtures() + QLatin1Char('/') + file;
    const QByteArray data = ReadAll(path);
    const QByteArray refData = sample.isEmpty() ? QByteArray() : ReadAll(Fixtures() + QLatin1Char('/') + sample);
    const ByteView view{reinterpret_cast<const unsigned char*>(data.constData()), uint64_t(data.size())};
    const ByteView ref{reinterpret_cast<const unsigned char*>(refData.constData()), uint64_t(refData.size())};
    const ByteView* reference = sample.isEmpty() ? nullptr : &ref;
    const auto repair = [&](WindowedSource& source, QIODevice& out) {
        return mts   ? RepairMtsFrom(source, reference, out, nullptr)
               : flv ? RepairFlvFrom(source, reference, out, nullptr)
               : ps  ? RepairMpegPsFrom(source, reference, out, nullptr)
               : avi ? RepairAviFrom(source, reference, out, nullptr)
               : mkv ? RepairMkvFrom(source, reference, webm, out, nullptr)
                     : RepairAsfFrom(source, reference, out, nullptr);
    };
    QBuffer whole;
    whole.open(QIODevice::WriteOnly);
    const RepairOutcome a = mts   ? RepairMts(view, reference, whole, nullptr)
                            : flv ? RepairFlv(view, reference, whole, nullptr)
                            : ps  ? RepairMpegPs(view, reference, whole, nullptr)
                            : avi ? RepairAvi(view, reference, whole, nullptr)
                            : mkv ? RepairMkv(view, reference, webm, whole, nullptr)
                                  : RepairAsf(view, reference, whole, nullptr);
    QVERIFY2(a.repaired, qPrintable(a.reason));
    // A window holds the largest packet or tag of these files.
    for (uint64_t window : {uint64_t(ps || avi ? 2 * 65545
                                     : flv     ? 65536
                                               : 4096),
                            uint64_t(100003), uint64_t(1) << 20}) {
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        FileWindowSource source(in, uint64_t(in.size()), window);
        QBuffer windowed;
        windowed.open(QIODevice::WriteOnly);
        const RepairOutcome b = repair(source, windowed);
        QVERIFY2(b.repaired, qPrintable(b.reason));
        QCOMPARE(windowed.data(), whole.data());
        QCOMPARE(b.pieces.size(), a.pieces.size());
    }
    // Told a size larger than the file holds: the reads come up short.
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    FileWindowSource longer(in, uint64_t(in.size()) + 100000, 8192);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const RepairOutcome c = repair(longer, out);
    QVERIFY(!c.repaired);
    QCOMPARE(c.reason, QStringLiteral("the file cannot be read"));
}

namespace {

// A device in memory that counts the reads asked of it.
class CountingBuffer : public QBuffer {
public:
    using QBuffer::QBuffer;
    int reads = 0;

protected:
    qint64 readData(char* data, qint64 len) override
    {
        ++reads;
        return QBuffer::readData(data, len);
    }
};

} // namespace

// A walk near the end asks for bytes past it at each step: the window read
// last stays, and nothing is read for what lies past the end. (Each such
// ask read the window again, a large window's worth at every step.)
void TestVideoRepair::windowPastTheEndIsNotReadAgain()
{
    QByteArray bytes(100000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    CountingBuffer in;
    in.setData(bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    video_engine::FileWindowSource source(in, uint64_t(bytes.size()), 16384);
    const video_engine::ByteView tail = source.window(uint64_t(bytes.size()) - 10, 10);
    QCOMPARE(tail.size, uint64_t(10));
    QCOMPARE(int(tail.data[9]), int(uchar(bytes[bytes.size() - 1])));
    const int afterFirst = in.reads;
    QVERIFY(afterFirst > 0);
    for (uint64_t back = 9; back > 0; --back) {
        const video_engine::ByteView past = source.window(uint64_t(bytes.size()) - back, 10);
        QCOMPARE(past.size, uint64_t(0));
    }
    QCOMPARE(source.window(uint64_t(bytes.size()) + 1, 1).size, uint64_t(0));
    QCOMPARE(in.reads, afterFirst);
    // The window read last is still the one held.
    const video_engine::ByteView again = source.window(uint64_t(bytes.size()) - 10, 10);
    QCOMPARE(again.size, uint64_t(10));
    QCOMPARE(in.reads, afterFirst);
}

// The reads a walk asks of a file, with the next window read ahead and
// without: every view holds the file's bytes where they are, or is empty
// where the file (or the size told) ends first, whichever window the read
// ahead holds when the walk jumps, looks back or reads whole windows.
void TestVideoRepair::windowsReadAheadHoldTheFilesBytes_data()
{
    const qint64 n = (1 << 20) + 123, w = 65536;
    QTest::addColumn<QList<qint64>>("reads"); // offset, length, offset, length, ...
    QTest::addColumn<qint64>("told");         // the size the source is told (the file is n bytes)
    QList<qint64> steps;
    for (qint64 p = 0; p < n; p += 1000)
        steps << p << 16;
    QTest::newRow("forward in small steps") << steps << n;
    QList<qint64> back;
    for (qint64 p = 3000; p < n; p += 5000)
        back << p << 100 << p - 3000 << 100;
    QTest::newRow("forward, looking back at each step") << back << n;
    QTest::newRow("jumps past the window read ahead")
        << QList<qint64>{0, 10, 300000, 4096, 310000, 100, 700000, 1, 100, 100} << n;
    QTest::newRow("the end, then the start again")
        << QList<qint64>{n - 100, 100, 0, 50, w - w / 16, 8192, 2 * w, 10} << n;
    QList<qint64> whole;
    for (qint64 p = 0; p + w <= n; p += w - 7)
        whole << p << w;
    QTest::newRow("whole windows") << whole << n;
    QTest::newRow("past the end") << QList<qint64>{n - w, 10, n - 10, 20, n, 1, n - 1, 1} << n;
    QList<qint64> shortFile;
    for (qint64 p = n - 5 * w; p < n + 50000; p += 4000)
        shortFile << p << 64;
    QTest::newRow("told more than the file holds") << shortFile << n + 100000;
}

void TestVideoRepair::windowsReadAheadHoldTheFilesBytes()
{
    QFETCH(QList<qint64>, reads);
    QFETCH(qint64, told);
    const qint64 n = (1 << 20) + 123, w = 65536;
    QByteArray bytes(int(n), '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131 + i / 65521) & 0xff);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("recording.mp4"));
    QVERIFY(WriteAll(path, bytes));
    for (const bool ahead : {false, true}) {
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        video_engine::FileWindowSource source(in, uint64_t(told), uint64_t(w));
        source.SetReadAhead(ahead);
        for (int i = 0; i + 1 < reads.size(); i += 2) {
            const qint64 p = reads[i], len = reads[i + 1];
            const video_engine::ByteView v = source.window(uint64_t(p), uint64_t(len));
            const bool there = p + len <= std::min(n, told) && len <= w;
            QVERIFY2(v.size == (there ? uint64_t(len) : 0),
                     qPrintable(QStringLiteral("%1 bytes at %2, read ahead %3").arg(len).arg(p).arg(ahead)));
            if (there)
                QVERIFY(std::memcmp(v.data, bytes.constData() + p, size_t(len)) == 0);
            if (i == reads.size() / 4 * 2)
                QCOMPARE(source.prefix(100), bytes.left(100)); // whichever window is held
        }
    }
}

namespace {

// Adds shift to every chunk offset of the boxes in [from, end).
void ShiftChunkOffsets(QByteArray& d, int from, int end, quint32 shift)
{
    for (int p = from; p + 8 <= end;) {
        const int size = int(Be32(d, p));
        const QByteArray type = d.mid(p + 4, 4);
        if (size < 8 || size > end - p)
            return;
        if (type == "moov" || type == "trak" || type == "mdia" || type == "minf" || type == "stbl")
            ShiftChunkOffsets(d, p + 8, p + size, shift);
        if (type == "stco") {
            for (quint32 i = 0, n = Be32(d, p + 12); i < n; ++i)
                PutBe32(d, p + 16 + 4 * int(i), Be32(d, p + 16 + 4 * int(i)) + shift);
        }
        if (type == "co64") {
            for (quint32 i = 0, n = Be32(d, p + 12); i < n; ++i)
                PutBe32(d, p + 20 + 8 * int(i), Be32(d, p + 20 + 8 * int(i)) + shift); // low words: small files
        }
        p += size;
    }
}

// An IMKH camera file: the four bytes "IMKH", then the boxes of an MP4
// file, whose chunk offsets count from the start of the file.
QByteArray ImkhFileOf(QByteArray mp4)
{
    ShiftChunkOffsets(mp4, 0, mp4.size(), 4);
    return QByteArray("IMKH") + mp4;
}

// The frame hashes of each media type in decoding order.
QHash<QString, QByteArrayList> FrameSequences(const QByteArray& framemd5)
{
    QHash<int, QString> types;
    ParseFrames(framemd5, nullptr, &types);
    QHash<QString, QByteArrayList> seq;
    for (const QByteArray& line : framemd5.split('\n')) {
        const QList<QByteArray> f = line.split(',');
        if (line.startsWith('#') || f.size() < 6)
            continue;
        seq[types.value(f[0].trimmed().toInt())].append(f[5].trimmed());
    }
    return seq;
}

} // namespace

// No tool here writes video CD tracks: an MPEG program stream stands in. The
// IMKH camera file is written here from an ffmpeg-made MP4.
void TestVideoRepair::ffmpegConversions()
{
    QTemporaryDir dir;
    const QByteArray ps = ReadAll(Fixtures() + QStringLiteral("/ps-mpeg2.mpg"));
    const QString dat = dir.path() + QStringLiteral("/AVSEQ01.DAT");
    QVERIFY(WriteAll(dat, ps));
    const QString mp4 = Fixtures() + QStringLiteral("/mp4-h264.mp4");
    const QString imkh = dir.path() + QStringLiteral("/cam.mp4");
    QVERIFY(WriteAll(imkh, ImkhFileOf(ReadAll(mp4))));
    struct Case {
        QString in;
        QString outName;
        QString format;
        QString original; // whose frames the output holds
    };
    const Case cases[] = {
        {dat, QStringLiteral("AVSEQ01.mov"), QStringLiteral("mov,mp4,m4a,3gp,3g2,mj2"), QString()},
        {imkh, QStringLiteral("cam.mp4"), QStringLiteral("matroska,webm"), mp4},
    };
    for (const Case& c : cases) {
        const QString saved = dir.path() + QStringLiteral("/saved-") + c.outName;
        const Repair r = RunProbe(c.in, saved);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(QFileInfo(r.output).fileName(), c.outName);
        const ProcessResult probe =
            Run(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format=format_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"), r.output});
        QCOMPARE(QString::fromUtf8(probe.out).trimmed().remove(QLatin1Char('"')), c.format);
        if (c.original.isEmpty())
            continue;
        const auto frames = [](const QString& file) {
            return FrameSequences(RunOn(file, QStringLiteral("ffmpeg"),
                                        {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                         QStringLiteral("-i"), file, QStringLiteral("-map"), QStringLiteral("0"),
                                         QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-")})
                                      .out);
        };
        const auto want = frames(c.original);
        const auto got = frames(r.output);
        QCOMPARE(got.value(QStringLiteral("video")), want.value(QStringLiteral("video")));
        // The original's edit list hides the encoder's priming frame, which
        // the copy without it decodes first.
        const QByteArrayList sound = got.value(QStringLiteral("audio"));
        const QByteArrayList wantSound = want.value(QStringLiteral("audio"));
        QVERIFY(!wantSound.isEmpty() && sound.size() >= wantSound.size() && sound.size() <= wantSound.size() + 1);
        QCOMPARE(sound.mid(sound.size() - wantSound.size()), wantSound);
    }
}

// A DAT file is converted by ffmpeg from its path and never read whole into
// memory: with the probe refusing to read more than 4 KiB whole, it converts
// to the same pictures as without. A sample is still read whole, and is
// refused under that limit (the limit holds).
void TestVideoRepair::datIsNotReadWhole()
{
    QTemporaryDir dir;
    const QString dat = dir.path() + QStringLiteral("/AVSEQ01.DAT");
    QVERIFY(WriteAll(dat, ReadAll(Fixtures() + QStringLiteral("/ps-mpeg2.mpg"))));
    const QStringList limit{QStringLiteral("--whole-read-bytes=4096")};
    const auto frames = [](const QString& file) {
        return FrameSequences(Run(QStringLiteral("ffmpeg"),
                                  {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                   QStringLiteral("-i"), file, QStringLiteral("-map"), QStringLiteral("0:v"),
                                   QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-")})
                                  .out)
            .value(QStringLiteral("video"));
    };
    const struct {
        const char* name;
        QString in, sample;
        bool readWhole;
    } cases[] = {
        {"dat", dat, QString(), false},
        {"mts with a sample", Fixtures() + QStringLiteral("/mts-h264-zero.mts"),
         Fixtures() + QStringLiteral("/mts-h264-ref.mts"), true},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        const Repair whole = RunProbe(c.in, dir.path() + QStringLiteral("/whole-") + name, c.sample);
        QVERIFY2(whole.exitCode == 0, (name.toUtf8() + ": " + whole.err).constData());
        const Repair limited = RunProbe(c.in, dir.path() + QStringLiteral("/limited-") + name, c.sample, limit);
        if (c.readWhole) {
            QVERIFY2(limited.exitCode == 1 && limited.err.contains("too large for the memory available"),
                     (name.toUtf8() + ": " + limited.err).constData());
            continue;
        }
        QVERIFY2(limited.exitCode == 0, (name.toUtf8() + ": " + limited.err).constData());
        const QByteArrayList want = frames(whole.output);
        QVERIFY(!want.isEmpty());
        QCOMPARE(frames(limited.output), want);
    }
}

void TestVideoRepair::sharedStubs()
{
    const QDir dir(TestDataDir() + QStringLiteral("/video"));
    const QStringList stubs = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY(!stubs.isEmpty());
    for (const QString& name : stubs) {
        if (name.endsWith(QLatin1String(".md")))
            continue;
        QTemporaryDir out;
        const Repair r = RunProbe(dir.filePath(name), out.path());
        QVERIFY2(r.exitCode == 0 || r.exitCode == 1,
                 qPrintable(name + QStringLiteral(": ") + QString::fromUtf8(r.err)));
        if (r.exitCode == 1) {
            QVERIFY2(r.err.contains("not repaired: ") && !r.err.contains("unknown"), qPrintable(name));
            QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
            continue;
        }
        // A claimed repair must be readable.
        const ProcessResult probe =
            Run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), r.output});
        QVERIFY2(probe.exitCode == 0 && probe.err.isEmpty(),
                 qPrintable(name + QStringLiteral(": ") + QString::fromUtf8(probe.err)));
    }
}

void TestVideoRepair::badInputs()
{
    QTemporaryDir dir;
    const QString empty = dir.path() + QStringLiteral("/empty.avi");
    QVERIFY(WriteAll(empty, QByteArray()));
    const QString folder = dir.path() + QStringLiteral("/folder.mkv");
    QVERIFY(QDir().mkpath(folder));
    Fifo fifo(dir.path() + QStringLiteral("/pipe.avi"));
    QVERIFY(fifo.Made());
    // Sizes that point past the end: an AVI chunk and a Matroska cluster.
    QByteArray avi = ReadAll(Fixtures() + QStringLiteral("/avi-mjpeg.avi"));
    const int firstChunk = avi.indexOf("movi") + 4;
    for (int i = 0; i < 4; ++i)
        avi[firstChunk + 4 + i] = char(0xff);
    const QString longAvi = dir.path() + QStringLiteral("/past-end.avi");
    QVERIFY(WriteAll(longAvi, avi.left(firstChunk + 64)));
    QByteArray mkv = ReadAll(Fixtures() + QStringLiteral("/mkv-h264.mkv"));
    const int cluster = mkv.indexOf(QByteArray::fromHex("1f43b675"));
    mkv.replace(cluster + 4, 8, QByteArray::fromHex("01ffffffffffff00"));
    const QString longMkv = dir.path() + QStringLiteral("/past-end.mkv");
    QVERIFY(WriteAll(longMkv, mkv.left(cluster + 40)));
    // Files that hold no video: no sample can change that, and the reason says so.
    const QString emptyMp4 = dir.path() + QStringLiteral("/empty.mp4");
    QVERIFY(WriteAll(emptyMp4, QByteArray()));
    const QString text = dir.path() + QStringLiteral("/notes.mp4");
    QVERIFY(WriteAll(text, QByteArray("Shopping list: milk, bread, two lemons.\n").repeated(40)));
    QByteArray noise(20000, '\0');
    QRandomGenerator random(7);
    for (char& c : noise)
        c = char(random.bounded(256));
    const QString randomAvi = dir.path() + QStringLiteral("/noise.avi");
    QVERIFY(WriteAll(randomAvi, noise));
    // The same noise under the other names a repair is chosen by.
    QStringList randomOthers;
    for (const char* suffix : {"mts", "flv", "mpg", "mkv", "wmv"}) {
        randomOthers << dir.path() + QStringLiteral("/noise.") + QLatin1String(suffix);
        QVERIFY(WriteAll(randomOthers.last(), noise));
    }
    // A well-formed MP4 whose movie box holds a movie header and no track.
    QByteArray mvhd(108, '\0');
    PutBe32(mvhd, 0, 108);
    mvhd.replace(4, 4, "mvhd");
    PutBe32(mvhd, 20, 1000);    // time scale
    PutBe32(mvhd, 28, 0x10000); // rate
    mvhd[32] = 1;               // volume
    PutBe32(mvhd, 44, 0x10000); // the unity matrix
    PutBe32(mvhd, 60, 0x10000);
    PutBe32(mvhd, 76, 0x40000000);
    PutBe32(mvhd, 104, 2); // next track id
    QByteArray noTracks = QByteArray::fromHex("00000018") + "ftypisom" + QByteArray::fromHex("00000200") + "isomiso2";
    QByteArray moovHead(8, '\0');
    PutBe32(moovHead, 0, 8 + 108);
    moovHead.replace(4, 4, "moov");
    noTracks += moovHead + mvhd;
    const QString trackless = dir.path() + QStringLiteral("/no-tracks.mp4");
    QVERIFY(WriteAll(trackless, noTracks));

    struct Case {
        QString path;
        int exitCode;
        const char* reason;
    };
    const Case cases[] = {
        {empty, 1, "the file is empty"},           {folder, 1, "is a folder"},
        {fifo.Path(), 1, "not a regular file"},    {dir.path() + QStringLiteral("/missing.avi"), 2, "cannot read"},
        {longAvi, 1, "no video frames"},           {longMkv, 1, "no clusters"},
        {emptyMp4, 1, "the file is empty"},        {text, 1, "the file is not a video"},
        {randomAvi, 1, "the file is not a video"}, {trackless, 1, "the file is not a video"},
        {randomOthers[0], 1, "the file is not a video"}, {randomOthers[1], 1, "the file is not a video"},
        {randomOthers[2], 1, "the file is not a video"}, {randomOthers[3], 1, "the file is not a video"},
        {randomOthers[4], 1, "the file is not a video"},
        // Headers zeroed: still damaged videos, which a sample can repair.
        {Fixtures() + QStringLiteral("/mkv-h264-zero.mkv"), 1, "the track list did not survive; needs a reference video"},
        {Fixtures() + QStringLiteral("/asf-wmv2-zero.wmv"), 1, "the ASF header did not survive; needs a reference video"},
    };
    for (const Case& c : cases) {
        const QString saved = dir.path() + QStringLiteral("/saved");
        const Repair r = RunProbe(c.path, saved);
        QVERIFY2(r.exitCode == c.exitCode, qPrintable(c.path + QStringLiteral(": ") + QString::fromUtf8(r.err)));
        QVERIFY2(r.err.contains(c.reason), qPrintable(c.path + QStringLiteral(": ") + QString::fromUtf8(r.err)));
        QVERIFY(QDir(saved).entryList(QDir::Files).isEmpty());
    }
    // Usage errors.
    QCOMPARE(Run(Probe(), {QStringLiteral("repair"), empty}).exitCode, 2);
    QCOMPARE(Run(Probe(), {QStringLiteral("mend"), empty, dir.path()}).exitCode, 2);
}

// Random bytes and a text under every name the program takes are no video,
// whatever the container the name stands for, and the window offers them no
// advanced repair; a recording of that container whose head is zeroed is
// repaired or stays a damaged video that a sample may help.
void TestVideoRepair::onlyFilesWithoutVideoAreNotVideos_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("kind");
    // The recording of the fixture made in the container each name stands for.
    const QHash<QString, QString> recordings{
        {QStringLiteral("m4v"), QStringLiteral("mp4")},  {QStringLiteral("f4v"), QStringLiteral("mp4")},
        {QStringLiteral("voc"), QStringLiteral("mp4")},  {QStringLiteral("3g2"), QStringLiteral("3gp")},
        {QStringLiteral("divx"), QStringLiteral("avi")}, {QStringLiteral("mpeg"), QStringLiteral("mpg")},
    };
    for (const char* s : {"mov", "mp4", "m4v", "3gp", "3g2", "mts", "ts", "f4v", "asf", "wmv", "avi", "divx", "flv",
                          "mpg", "mpeg", "mkv", "webm", "dat", "voc"}) {
        const QString suffix = QString::fromLatin1(s);
        for (const char* kind : {"random", "text", "damaged"})
            QTest::newRow(qPrintable(suffix + QLatin1Char('-') + QLatin1String(kind)))
                << suffix
                << (qstrcmp(kind, "damaged") ? QString::fromLatin1(kind) : recordings.value(suffix, suffix));
    }
}

void TestVideoRepair::onlyFilesWithoutVideoAreNotVideos()
{
    QFETCH(QString, suffix);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.path() + QStringLiteral("/input.") + suffix;
    if (kind == QLatin1String("random")) {
        QByteArray noise(256 * 1024, '\0');
        QRandomGenerator random(11);
        for (char& c : noise)
            c = char(random.bounded(256));
        QVERIFY(WriteAll(in, noise));
    } else if (kind == QLatin1String("text")) {
        QVERIFY(WriteAll(in, QByteArray("Shopping list: milk, bread, two lemons.\tDone\n").repeated(400)));
    } else {
        const QString recording = Fixtures() + QStringLiteral("/real-%1.%1").arg(kind);
        QVERIFY2(QFileInfo::exists(recording), qPrintable(recording));
        QVERIFY(QFile::copy(recording, in));
    }
    const QString saved = dir.path() + QStringLiteral("/saved");
    const Repair r = RunProbe(in, saved);
    const QString err = QString::fromUtf8(r.err).trimmed();
    const QString reason = err.section(QStringLiteral("not repaired: "), 1);
    if (kind == QLatin1String("random") || kind == QLatin1String("text")) {
        QVERIFY2(r.exitCode == 1, qPrintable(err));
        QVERIFY2(video_engine::RefusalKindOf(reason) == video_engine::RefusalKind::NotAVideo, qPrintable(err));
        QVERIFY(QDir(saved).entryList(QDir::Files).isEmpty());
    } else {
        QVERIFY2(r.exitCode == 0 || r.exitCode == 1, qPrintable(err));
        if (r.exitCode == 1)
            QVERIFY2(video_engine::RefusalKindOf(reason) == video_engine::RefusalKind::DamagedVideo, qPrintable(err));
    }
}

namespace {

QByteArray EbmlElement(const QByteArray& id, const QByteArray& data)
{
    QByteArray size(8, '\0');
    size[0] = char(0x01);
    quint64 n = quint64(data.size());
    for (int i = 7; i >= 1; --i, n >>= 8)
        size[i] = char(n & 0xff);
    return id + size + data;
}

// A 192-byte transport packet of a PID, with a unit start or not and an
// adaptation field of stuffing of the given length (-1: none), its payload
// filled up with 0xff.
QByteArray TsPacketOf(int pid, bool unitStart, int field, const QByteArray& payload)
{
    QByteArray p = QByteArray::fromHex("00000000");
    p.append(char(0x47));
    p.append(char((unitStart ? 0x40 : 0) | (pid >> 8)));
    p.append(char(pid & 0xff));
    p.append(char(field >= 0 ? 0x30 : 0x10));
    if (field >= 0) {
        p.append(char(field));
        if (field > 0)
            p.append('\0' + QByteArray(field - 1, char(0xff)));
    }
    p.append(payload);
    p.append(QByteArray(192 - p.size(), char(0xff)));
    return p;
}

QByteArray TsPacket(int pid, const QByteArray& payload)
{
    return TsPacketOf(pid, true, -1, payload);
}

// A program stream pack header and a video packet of the given payload.
QByteArray PsPackAndVideo(const QByteArray& es)
{
    QByteArray b = QByteArray::fromHex("000001ba440004000401018a3ff8");
    const int length = 3 + es.size();
    b += QByteArray::fromHex("000001e0");
    b.append(char(length >> 8));
    b.append(char(length & 0xff));
    b += QByteArray::fromHex("800000") + es;
    return b;
}

video_engine::RepairOutcome RepairBytes(const QString& kind, const QByteArray& bytes, QByteArray* written)
{
    const video_engine::ByteView v{reinterpret_cast<const unsigned char*>(bytes.constData()), uint64_t(bytes.size())};
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const video_engine::RepairOutcome r = kind == QLatin1String("ps")
                                              ? video_engine::RepairMpegPs(v, nullptr, out, nullptr)
                                              : video_engine::RepairMts(v, nullptr, out, nullptr);
    *written = out.data();
    return r;
}

} // namespace

// An Info whose title holds a copy of the track list: the search takes the
// track list after the Info, so that the cluster walk of the repaired file
// starts where its own clusters do.
void TestVideoRepair::mkvTrackListInsideInfoIsNotTaken()
{
    const QByteArray tracks = EbmlElement(QByteArray::fromHex("1654ae6b"),
                                          EbmlElement(QByteArray::fromHex("ae"), QByteArray::fromHex("d78101")));
    const QByteArray info = EbmlElement(QByteArray::fromHex("1549a966"),
                                        EbmlElement(QByteArray::fromHex("2ad7b1"), QByteArray::fromHex("0f4240"))
                                            + EbmlElement(QByteArray::fromHex("7ba9"), tracks));
    const QByteArray cluster =
        EbmlElement(QByteArray::fromHex("1f43b675"),
                    EbmlElement(QByteArray::fromHex("e7"), QByteArray(1, '\0'))
                        + EbmlElement(QByteArray::fromHex("a3"), QByteArray::fromHex("8100000080aabbcc")));
    const QByteArray file = EbmlElement(QByteArray::fromHex("18538067"), info + tracks + cluster);
    const video_engine::ByteView v{reinterpret_cast<const unsigned char*>(file.constData()), uint64_t(file.size())};
    const video_engine::MkvHeaders h = video_engine::FindMkvHeaders(v);
    QCOMPARE(h.tracks, tracks);
    QCOMPARE(h.tracksEnd, uint64_t(file.indexOf(cluster)));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const video_engine::RepairOutcome r = video_engine::RepairMkv(v, nullptr, false, out, nullptr);
    QVERIFY2(r.repaired, qPrintable(r.reason));
    QCOMPARE(r.pieces.size(), 1);
    QVERIFY(out.data().endsWith(cluster));
}

namespace {

QByteArray RiffChunk(const char* id, const QByteArray& data)
{
    QByteArray c(id, 4);
    c.resize(8);
    qToLittleEndian<quint32>(quint32(data.size()), c.data() + 4);
    c += data;
    if (data.size() & 1)
        c.append('\0');
    return c;
}

QByteArray RiffList(const char* type, const QByteArray& data)
{
    return RiffChunk("LIST", QByteArray(type, 4) + data);
}

} // namespace

void TestVideoRepair::aviHeaderHoldsNoMovieList_data()
{
    QTest::addColumn<QString>("damage");
    // The stream format's size runs over the movie list and its chunks (its
    // list's size ends it): the repair copied it whole into its header, and
    // the walk of the repair's own repair started in that copy.
    QTest::newRow("stream format over the movie list") << QStringLiteral("format");
    // A copy of the movie list's head lies in a JUNK chunk of the header
    // list: the walk started in it and took its chunk too.
    QTest::newRow("movie list copied into the header") << QStringLiteral("junk");
    // The header list's size runs to the end of the file, the video stream
    // header holds the bytes of a list that covers the movie list's head,
    // and the last picture holds a copy of that head after it: the walk of
    // the repair's own repair started in the copy.
    QTest::newRow("stream header list over the movie list") << QStringLiteral("header");
}

// The first three pictures of the MJPEG fixture with its video stream's
// header in a new file, damaged as the row says: the repair holds the three
// chunks, and its own repair is the same file.
void TestVideoRepair::aviHeaderHoldsNoMovieList()
{
    QFETCH(QString, damage);
    const QByteArray original = ReadAll(Fixtures() + QStringLiteral("/avi-mjpeg.avi"));
    const int strh = original.indexOf("strh"), strf = original.indexOf("strf");
    QVERIFY(strh > 0 && strf > strh);
    const QByteArray format = original.mid(strf + 8, int(qFromLittleEndian<quint32>(original.constData() + strf + 4)));
    QByteArray chunks, first;
    for (int p = original.indexOf("movi") + 4, n = 0; n < 3 && p + 8 <= original.size();) {
        const int size = int(qFromLittleEndian<quint32>(original.constData() + p + 4));
        const QByteArray chunk = original.mid(p, 8 + size + (size & 1));
        if (chunk.startsWith("00dc")) {
            chunks += chunk;
            first = first.isEmpty() ? chunk : first;
            ++n;
        }
        p += chunk.size();
    }
    QVERIFY(!first.isEmpty());
    const QByteArray avih = original.mid(original.indexOf("avih"), 64);
    QByteArray header = original.mid(strh + 8, 56);
    const QByteArray copy = RiffList("movi", RiffChunk("00dc", QByteArray(4, 'x')));
    if (damage == QLatin1String("header")) {
        header.replace(48, 4, "LIST"); // over the frame rectangle
        chunks.replace(chunks.size() - 2 * copy.size(), copy.size(), copy);
    }
    QByteArray strl = RiffList("strl", RiffChunk("strh", header) + RiffChunk("strf", format));
    const QByteArray junk = damage == QLatin1String("junk")     ? RiffChunk("JUNK", RiffList("movi", first))
                            : damage == QLatin1String("header") ? QByteArray()
                                                                : RiffChunk("JUNK", QByteArray(64, '\0'));
    QByteArray body = QByteArray("AVI ") + RiffList("hdrl", avih + strl + junk) + RiffList("movi", chunks);
    if (damage == QLatin1String("header")) {
        // Without the JUNK chunk the repair's header lies where the damaged
        // file's does: the stream header's list ends at the copy.
        const int list = body.indexOf("LIST", body.indexOf("strh")), at = body.lastIndexOf(copy);
        qToLittleEndian<quint32>(quint32(at - (list + 8)), body.data() + list + 4);
        const int hdrl = body.indexOf("hdrl");
        qToLittleEndian<quint32>(quint32(body.size() - hdrl), body.data() + hdrl - 4);
    }
    if (damage == QLatin1String("format")) {
        // The size reaches past the last chunk, onto zeros.
        const int at = body.indexOf("strf") + 4;
        body += QByteArray(8, '\0');
        qToLittleEndian<quint32>(quint32((body.size() - 4 - (at + 4)) & ~1), body.data() + at);
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString damaged = dir.path() + QStringLiteral("/three.avi");
    QVERIFY(WriteAll(damaged, RiffChunk("RIFF", body)));
    const Repair r = RunProbe(damaged, dir.path() + QStringLiteral("/first"));
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const QByteArray repaired = ReadAll(r.output);
    // Its header holds the stream format as long as the original's, and one
    // movie list.
    const int at = repaired.indexOf("strf");
    QCOMPARE(int(qFromLittleEndian<quint32>(repaired.constData() + at + 4)), format.size());
    QCOMPARE(repaired.count("movi"), 1 + chunks.count("movi"));
    const ProcessResult packets =
        Run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-count_packets"), QStringLiteral("-show_entries"), QStringLiteral("stream=nb_read_packets"),
             QStringLiteral("-of"), QStringLiteral("csv=p=0"), r.output});
    QVERIFY2(packets.err.isEmpty(), packets.err.constData());
    QCOMPARE(packets.out.trimmed(), QByteArray("3"));
    const Repair again = RunProbe(r.output, dir.path() + QStringLiteral("/second"));
    QVERIFY2(again.exitCode == 0, again.err.constData());
    QCOMPARE(ReadAll(again.output), repaired);
}

void TestVideoRepair::mkvDurationIsHowLongTheFramesPlay_data()
{
    QTest::addColumn<QString>("file");    // in the fixture folder, or with "shared:" in the shared test data
    QTest::addColumn<QString>("sample");  // in the fixture folder
    QTest::addColumn<bool>("framesTell"); // ffprobe tells every frame's length
    // Webcam recordings with B pictures (stored out of time order), one
    // starting at 33 ms.
    QTest::newRow("recording") << QStringLiteral("rec-thanks.mkv") << QString() << true;
    QTest::newRow("recording starting late") << QStringLiteral("rec-milk.mkv") << QString() << true;
    QTest::newRow("recording cut") << QStringLiteral("rec-thanks-cut.mkv") << QString() << true;
    QTest::newRow("recording, itself as sample")
        << QStringLiteral("rec-thanks.mkv") << QStringLiteral("rec-thanks.mkv") << true;
    // Sound that starts before the first cluster's time.
    QTest::newRow("H.264 and AAC") << QStringLiteral("mkv-h264.mkv") << QString() << true;
    QTest::newRow("H.264 and AAC cut") << QStringLiteral("mkv-h264-cut.mkv") << QString() << true;
    QTest::newRow("H.264 and AAC header zeroed, sample")
        << QStringLiteral("mkv-h264-zero.mkv") << QStringLiteral("mkv-h264-ref.mkv") << true;
    QTest::newRow("VP8 and Vorbis cut") << QStringLiteral("webm-vp8-cut.webm") << QString() << true;
    // One frame, no default duration: its length is the file's own.
    QTest::newRow("one VP8 frame") << QStringLiteral("shared:small-webm.webm") << QString() << false;
}

// A Matroska repair's Duration is how long its frames play: ffprobe's first
// time and the duration end where the last frame does (to 10 ms: a Vorbis
// packet's length is known only to its decoder), or, where no frame tells
// its length, the duration is the original's.
void TestVideoRepair::mkvDurationIsHowLongTheFramesPlay()
{
    QFETCH(QString, file);
    QFETCH(QString, sample);
    QFETCH(bool, framesTell);
    const QString in = file.startsWith(QLatin1String("shared:"))
                           ? TestDataDir() + QStringLiteral("/video/") + file.mid(7)
                           : Fixtures() + QLatin1Char('/') + file;
    QTemporaryDir out;
    const Repair r = RunProbe(in, out.path() + QStringLiteral("/saved"),
                              sample.isEmpty() ? QString() : Fixtures() + QLatin1Char('/') + sample);
    QVERIFY2(r.exitCode == 0, r.err.constData());
    const auto probe = [](const QString& f, const QString& entries) {
        return QString::fromUtf8(Run(QStringLiteral("ffprobe"),
                                     {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                      entries, QStringLiteral("-of"), QStringLiteral("csv=p=0"), f})
                                     .out)
            .trimmed();
    };
    const QStringList format = probe(r.output, QStringLiteral("format=start_time,duration")).split(QLatin1Char(','));
    QCOMPARE(format.size(), 2);
    bool ok = false;
    const double duration = format[1].toDouble(&ok);
    QVERIFY2(ok && duration > 0, qPrintable(QStringLiteral("duration ") + format[1]));
    if (!framesTell) {
        QCOMPARE(duration, probe(in, QStringLiteral("format=duration")).toDouble());
        return;
    }
    double end = 0;
    const QStringList packets =
        probe(r.output, QStringLiteral("packet=pts_time,duration_time")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(!packets.isEmpty());
    for (const QString& line : packets) {
        const QStringList f = line.split(QLatin1Char(','));
        QVERIFY2(f.size() == 2 && f[1] != QLatin1String("N/A"), qPrintable(line));
        end = std::max(end, f[0].toDouble() + f[1].toDouble());
    }
    const double start = format[0].toDouble();
    QVERIFY2(qAbs(start + duration - end) <= 0.010,
             qPrintable(
                 QStringLiteral("from %1 s for %2 s; the last frame ends at %3 s").arg(start).arg(duration).arg(end)));
}

void TestVideoRepair::mkvDurationOfOneFrame_data()
{
    QTest::addColumn<QByteArray>("trackExtra"); // children of the track entry after its number
    QTest::addColumn<QByteArray>("infoExtra");  // children of the Info after its time scale
    QTest::addColumn<bool>("group");            // the frame in a block group with a BlockDuration of 25
    QTest::addColumn<double>("duration");       // written, in milliseconds
    const QByteArray defaultDuration = EbmlElement(QByteArray::fromHex("23e383"), QByteArray::fromHex("02625a00"));
    const QByteArray ownDuration = EbmlElement(QByteArray::fromHex("4489"), QByteArray::fromHex("408f400000000000"));
    QTest::newRow("the block's own duration") << defaultDuration << ownDuration << true << 25.0;
    QTest::newRow("the track's default duration (40 ms)") << defaultDuration << ownDuration << false << 40.0;
    QTest::newRow("the file's own Duration (1 s)") << QByteArray() << ownDuration << false << 1000.0;
    QTest::newRow("nothing tells: 10 ms a cluster") << QByteArray() << QByteArray() << false << 10.0;
}

// One frame in one cluster at time 0: its length comes from the block,
// else its track, else the file's own Duration; some Duration is always
// written.
void TestVideoRepair::mkvDurationOfOneFrame()
{
    QFETCH(QByteArray, trackExtra);
    QFETCH(QByteArray, infoExtra);
    QFETCH(bool, group);
    QFETCH(double, duration);
    const QByteArray info =
        EbmlElement(QByteArray::fromHex("1549a966"),
                    EbmlElement(QByteArray::fromHex("2ad7b1"), QByteArray::fromHex("0f4240")) + infoExtra);
    const QByteArray tracks =
        EbmlElement(QByteArray::fromHex("1654ae6b"),
                    EbmlElement(QByteArray::fromHex("ae"),
                                EbmlElement(QByteArray::fromHex("d7"), QByteArray::fromHex("01")) + trackExtra));
    const QByteArray frame = QByteArray::fromHex("8100000080aabbcc");
    const QByteArray block =
        group ? EbmlElement(QByteArray::fromHex("a0"), EbmlElement(QByteArray::fromHex("a1"), frame)
                                                           + EbmlElement(QByteArray::fromHex("9b"), QByteArray(1, 25)))
              : EbmlElement(QByteArray::fromHex("a3"), frame);
    const QByteArray cluster = EbmlElement(QByteArray::fromHex("1f43b675"),
                                           EbmlElement(QByteArray::fromHex("e7"), QByteArray(1, '\0')) + block);
    const QByteArray file = EbmlElement(QByteArray::fromHex("18538067"), info + tracks + cluster);
    const video_engine::ByteView v{reinterpret_cast<const unsigned char*>(file.constData()), uint64_t(file.size())};
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const video_engine::RepairOutcome r = video_engine::RepairMkv(v, nullptr, false, out, nullptr);
    QVERIFY2(r.repaired, qPrintable(r.reason));
    const QByteArray field = QByteArray::fromHex("44890100000000000008");
    const int at = out.data().indexOf(field);
    QVERIFY(at > 0 && out.data().indexOf(field, at + 1) < 0);
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = bits << 8 | uchar(out.data()[at + field.size() + i]);
    double written = 0;
    std::memcpy(&written, &bits, sizeof(written));
    QCOMPARE(written, duration);
}

// A recording whose only key picture was zeroed, its decoder set-up with
// it: without a sample nothing says how to decode it; with one, the
// sample's set-up is lent, but the pictures left all hang on the lost one
// and none decodes (in FLV, ffmpeg then cannot even tell the picture size).
// None is called repaired, nothing is saved.
void TestVideoRepair::repairWhoseVideoDecodesNothingIsRefused_data()
{
    QTest::addColumn<QString>("name"); // of the fixture, "-nokey" and a sample "-ref"
    QTest::addColumn<bool>("withSample");
    QTest::addColumn<QString>("reason");
    QTest::newRow("mts") << QStringLiteral("mts-h264.mts") << false
                         << QStringLiteral("its parameter sets) was lost; needs a reference video");
    QTest::newRow("mts, sample") << QStringLiteral("mts-h264.mts") << true
                                 << QStringLiteral("none of the recording's video decodes, even with the sample");
    QTest::newRow("flv") << QStringLiteral("flv-h264.flv") << false
                         << QStringLiteral("decoder set-up of the streams was lost; needs a reference video");
    QTest::newRow("flv, sample") << QStringLiteral("flv-h264.flv") << true
                                 << QStringLiteral("none of the recording's video decodes, even with the sample");
}

void TestVideoRepair::repairWhoseVideoDecodesNothingIsRefused()
{
    QFETCH(QString, name);
    QFETCH(bool, withSample);
    QFETCH(QString, reason);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QFileInfo info(Fixtures() + QLatin1Char('/') + name);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const Repair r = RunProbe(base + QStringLiteral("-nokey.") + info.suffix(), out.path() + QStringLiteral("/saved"),
                              withSample ? base + QStringLiteral("-ref.") + info.suffix() : QString());
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(QString::fromUtf8(r.err).contains(reason), r.err.constData());
    QVERIFY(QDir(out.path() + QStringLiteral("/saved")).entryList(QDir::Files).isEmpty());
}

// A recording that lost its decoder set-up, repaired with a sample made
// with other coding tools: its pictures read with the sample's set-up
// decode with errors throughout. That is refused with the reason, not
// saved as repaired; the same recordings with a sample of their own
// settings are repaired (the rows of damagedFixtures).
void TestVideoRepair::samplesOfOtherSettingsAreRefused_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("sample");
    QTest::newRow("mkv, header zeroed") << QStringLiteral("mkv-h264-zero.mkv") << QStringLiteral("mkv-h264-other.mkv");
    QTest::newRow("mts, no parameter sets")
        << QStringLiteral("mts-h264-noparams.mts") << QStringLiteral("mts-h264-other.mts");
    QTest::newRow("flv, no decoder set-up")
        << QStringLiteral("flv-h264-nosetup.flv") << QStringLiteral("flv-h264-other.flv");
}

void TestVideoRepair::samplesOfOtherSettingsAreRefused()
{
    QFETCH(QString, damaged);
    QFETCH(QString, sample);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const Repair r = RunProbe(Fixtures() + QLatin1Char('/') + damaged, out.path() + QStringLiteral("/saved"),
                              Fixtures() + QLatin1Char('/') + sample);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains("its pictures do not fit the sample's settings (other camera or settings)"),
             r.err.constData());
    QVERIFY(QDir(out.path() + QStringLiteral("/saved")).entryList(QDir::Files).isEmpty());
}

void TestVideoRepair::repairsThatKeepNoMediaAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: repaired, and its repair repairs again
    const QByteArray seq = QByteArray::fromHex("000001b3140010ff00000000");
    const QByteArray picture = QByteArray::fromHex("0000010000080000aabbccdd");
    // A program stream cut inside its last packet: the picture that the cut
    // took part of is dropped from the packet where it begins.
    const QByteArray cut = QByteArray::fromHex("000001ba440004000401018a3ff8000001e01000800000");
    QTest::newRow("ps picture then sequence header, cut")
        << QStringLiteral("ps") << PsPackAndVideo(picture + seq) + cut << QStringLiteral("no complete picture");
    QTest::newRow("ps sequence header then pictures, cut")
        << QStringLiteral("ps") << PsPackAndVideo(seq + picture) + PsPackAndVideo(picture) + cut << QString();
    // Packets of the PID that the association table names for the program
    // map, before the table, are no stream even where they read as one.
    const QByteArray pat = QByteArray::fromHex("0000b00d0001c100000001e10000000000");
    const QByteArray pmt = QByteArray::fromHex("0002b0120001c10000e101f00002e101f00000000000");
    const QByteArray pes = QByteArray::fromHex("000001e0000080000000") + seq;
    QTest::newRow("mts media on the program map pid")
        << QStringLiteral("mts") << TsPacket(0x100, pes) + TsPacket(0, pat) + TsPacket(0x100, pmt)
        << QStringLiteral("no transport packets of audio or video");
    QTest::newRow("mts media on its own pid")
        << QStringLiteral("mts") << TsPacket(0x101, pes) + TsPacket(0, pat) + TsPacket(0x100, pmt) << QString();
    // H.264 units that show their stream type late. The video is kept from
    // the unit that holds its parameter sets, whose first packet hides the
    // type: a long adaptation field leaves 43 bytes of payload, in which the
    // start code of the sequence parameter set begins; or the PES header
    // runs on into the next packet. Before it a unit whose access unit
    // delimiter shows the type, which the repair leaves out (its picture
    // cannot be decoded); after it another. A repair that learnt the type
    // only from the one unit that showed it first began its output with the
    // hiding unit, and its repair then missed the parameter sets behind it;
    // a recording that begins with the hiding unit met the same at once.
    const QByteArray pesHeader = QByteArray::fromHex("000001e00000800000");
    const QByteArray delimited = pesHeader + QByteArray::fromHex("0000000109f0000001419a2233");
    const QByteArray sets = QByteArray::fromHex("6742000af841a20000000168ce3880000001658884aabbcc");
    const QByteArray longField = TsPacketOf(0x101, true, 140, QByteArray::fromHex("000001e000008000") + char(30)
                                                                    + QByteArray(30, char(0xff))
                                                                    + QByteArray::fromHex("00000001"))
                                 + TsPacketOf(0x101, false, -1, sets);
    QByteArray header = QByteArray::fromHex("000001e000008000") + char(200) + QByteArray(200, char(0xff));
    const QByteArray longHeader = TsPacketOf(0x101, true, -1, header.left(184))
                                  + TsPacketOf(0x101, false, -1, header.mid(184) + QByteArray::fromHex("00000001") + sets);
    const QByteArray before = TsPacket(0x101, delimited), after = TsPacket(0x101, delimited);
    QTest::newRow("mts type behind a long adaptation field")
        << QStringLiteral("mts") << before + longField + after << QString();
    QTest::newRow("mts type behind a long PES header") << QStringLiteral("mts") << before + longHeader + after
                                                        << QString();
    QTest::newRow("mts recording that begins with a unit hiding its type")
        << QStringLiteral("mts") << longField + after << QString();
    // The unit with the parameter sets begins with a start code that reads
    // as an MPEG-2 picture's, and the stream's own tables (which the repair
    // keeps) do not tell: the type is the one of the parameter sets.
    QTest::newRow("mts parameter sets behind a start code of another kind")
        << QStringLiteral("mts")
        << TsPacket(0, pat) + TsPacket(0x100, pmt) + before
               + TsPacket(0x101, pesHeader + QByteArray::fromHex("00000100aa00000001") + sets) + after
        << QString();
    // A program map whose check sum is wrong (the one above has none): the
    // stream's type comes from its data. Its first unit reads as MPEG audio and lacks bytes; the next
    // holds an H.264 delimiter and a slice. The type is the one of the units
    // kept (the first of which the repair's own repair reads): H.264 without
    // its parameter sets, which is no repair.
    QTest::newRow("mts type of the units kept")
        << QStringLiteral("mts")
        << TsPacket(0, pat) + TsPacket(0x100, pmt) + TsPacket(0x101, QByteArray::fromHex("0000010e01f4800000ffff"))
               + TsPacket(0x101, pesHeader + QByteArray::fromHex("0000000109f0000001219a2233"))
        << QStringLiteral("parameter sets) was lost");
    // The first unit's delimiter reads as H.264 (its slice's start code as
    // no HEVC parameter set), but the video is kept from the unit with the
    // H.264 parameter sets, whose sound stream id and leading zeros show no
    // type; the unit after it holds an MPEG-2 sequence header. The output
    // begins with the parameter sets, and its repair reads the stream as
    // MPEG-2 from the first unit that shows a type: so must the repair
    // itself, keeping the video from that unit.
    const QByteArray slice = TsPacket(0x101, pesHeader + QByteArray::fromHex("0000000109f0000001219a2233"));
    QTest::newRow("mts type shown first by a unit before the parameter sets")
        << QStringLiteral("mts")
        << TsPacket(0, pat) + TsPacket(0x100, pmt) + slice
               + TsPacket(0x101, QByteArray::fromHex("000001c00000800000") + QByteArray::fromHex("00000001") + sets)
               + TsPacket(0x101, pesHeader + seq + picture) + slice
        << QString();
    // A unit that lacks bytes but holds a whole ADTS frame, in whose bytes
    // lies the start code of an H.264 delimiter, and nothing else types its
    // stream. Cut to its frame it was whole in the output, whose repair read
    // the stream as video without parameter sets. Such a unit is left out.
    const auto adts = [](const QByteArray& payload) {
        const int length = 7 + payload.size();
        QByteArray f = QByteArray::fromHex("fff15080");
        f.append(char(length >> 3));
        f.append(char((length & 7) << 5 | 0x1f));
        f.append(char(0xfc));
        return f + payload;
    };
    const QByteArray cutVideoUnit =
        QByteArray::fromHex("000001e00200800000") + adts(QByteArray::fromHex("0000000109f0aa"));
    const QByteArray sound = QByteArray::fromHex("000001c00000800000") + adts(QByteArray::fromHex("aabbcc"));
    QTest::newRow("mts sound frames of a unit that reads as video")
        << QStringLiteral("mts")
        << TsPacket(0, pat) + TsPacket(0x100, pmt) + TsPacket(0x101, cutVideoUnit) + TsPacket(0x102, sound)
        << QString();
    // Video units of no declared length whose last packet is all payload
    // read as cut off when they end the file; here they end the units that
    // the repair keeps, a unit after them lacking bytes (its PES header gives
    // more). Kept, they ended the output, whose repair left them out: the
    // repair leaves them out itself; where that is every unit of the stream
    // (one of them held its parameter sets), nothing is kept.
    const QByteArray slices = TsPacket(0x101, pesHeader + QByteArray::fromHex("0000000121e02233"))
                              + TsPacketOf(0x101, false, -1, QByteArray::fromHex("aabbccdd"));
    const QByteArray lacking = TsPacket(0x101, QByteArray::fromHex("000001e003e88000000000000109f0"));
    QTest::newRow("mts pictures that read as cut off once the unit after them is left out")
        << QStringLiteral("mts")
        << TsPacket(0, pat) + TsPacket(0x100, pmt) + TsPacket(0x101, pesHeader + QByteArray::fromHex("00000001") + sets)
               + slices + slices + lacking
        << QString();
    // Before them a unit whose delimiter gives the type: the stream is
    // video, and the units kept hold no parameter set (the sound alone is no
    // repair of it).
    QTest::newRow("mts parameter sets in a unit that reads as cut off once the unit after it is left out")
        << QStringLiteral("mts")
        << TsPacket(0, pat) + TsPacket(0x100, pmt) + TsPacket(0x101, pesHeader + QByteArray::fromHex("0000000109f0"))
               + TsPacket(0x101, pesHeader + QByteArray::fromHex("00000001") + sets)
               + TsPacketOf(0x101, false, -1, QByteArray::fromHex("aabbccdd")) + lacking + TsPacket(0x102, sound)
        << QStringLiteral("parameter sets) was lost");
    // The first unit's delimiter shows H.264, the next unit (of a sound
    // stream id, which shows no type) holds its parameter sets, the next
    // shows MPEG-2 (a picture); the MPEG-2 sequence header comes in a sound
    // id's unit too, and the unit after it shows H.264 again. Kept from
    // either type's parameter sets, the output read as the other type,
    // whose sets it lacked. Such a stream is left out, the sound beside it
    // kept.
    const QByteArray soundId = QByteArray::fromHex("000001c00000800000");
    QTest::newRow("mts stream whose type does not settle")
        << QStringLiteral("mts")
        << TsPacket(0, pat) + TsPacket(0x100, pmt) + TsPacket(0x101, pesHeader + QByteArray::fromHex("0000000109f0"))
               + TsPacket(0x101, soundId + QByteArray::fromHex("00000001") + sets)
               + TsPacket(0x101, pesHeader + QByteArray::fromHex("00000100aa"))
               + TsPacket(0x101, soundId + seq + picture)
               + TsPacket(0x101, pesHeader + QByteArray::fromHex("0000000109f0")) + TsPacket(0x102, sound)
        << QString();
    // A repair that keeps two packets (the association table and a unit):
    // its output's first packet has one packet after it to confirm it.
    const QByteArray twoKept =
        TsPacket(0, pat) + TsPacket(0x101, pesHeader + QByteArray::fromHex("00000001") + sets) + lacking;
    QTest::newRow("mts repair that keeps two packets") << QStringLiteral("mts") << twoKept << QString();
    QByteArray bare; // the same in 188-byte packets
    for (int i = 0; i < twoKept.size(); i += 192)
        bare += twoKept.mid(i + 4, 188);
    QTest::newRow("ts repair that keeps two packets") << QStringLiteral("mts") << bare << QString();
    // The stream's one unit holds fewer bytes than its header gives (and no
    // whole sound frame), and a packet before it marks a unit start without
    // a PES header: nothing of the stream is kept, and tables alone are no
    // repair.
    QTest::newRow("mts whose only unit lacks bytes")
        << QStringLiteral("mts")
        << TsPacket(0, pat) + TsPacket(0x100, pmt) + TsPacket(0x101, QByteArray::fromHex("aabbcc"))
               + TsPacket(0x101, QByteArray::fromHex("000001c003e8800000aabbcc"))
        << QStringLiteral("no whole unit of audio or video");
}

void TestVideoRepair::repairsThatKeepNoMediaAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QByteArray written;
    const video_engine::RepairOutcome r = RepairBytes(kind, bytes, &written);
    if (!reason.isEmpty()) {
        QVERIFY(!r.repaired);
        QVERIFY2(r.reason.contains(reason), qPrintable(r.reason));
        return;
    }
    QVERIFY2(r.repaired, qPrintable(r.reason));
    QByteArray again;
    const video_engine::RepairOutcome r2 = RepairBytes(kind, written, &again);
    QVERIFY2(r2.repaired, qPrintable(r2.reason));
    // Neighbouring transport packets are one piece: their bytes are compared.
    const auto measure = [&](const video_engine::RepairOutcome& o) {
        uint64_t m = 0;
        for (const video_engine::FoundPiece& p : o.pieces)
            m += kind == QLatin1String("ps") ? 1 : p.length;
        return m;
    };
    QVERIFY(measure(r) > 0);
    QVERIFY(measure(r2) >= measure(r));
}

void TestVideoRepair::mtsStreamTypeOfAUnitsStart_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<int>("type");
    const QByteArray video = QByteArray::fromHex("000001e00000800000");
    QTest::newRow("H.264 delimiter") << video + QByteArray::fromHex("0000000109f0") << 0x1B;
    // The start code's next byte is the last of the bytes given.
    QTest::newRow("H.264 delimiter, its type the last byte") << video + QByteArray::fromHex("00000109") << 0x1B;
    QTest::newRow("H.264 parameter set, its type the last byte") << video + QByteArray::fromHex("00000167") << 0x1B;
    QTest::newRow("HEVC delimiter") << video + QByteArray::fromHex("000001460150") << 0x24;
    QTest::newRow("MPEG-2 sequence header") << video + QByteArray::fromHex("000001b3") << 0x02;
    QTest::newRow("a start code cut before its type") << video + QByteArray::fromHex("000001") << 0;
    // A PES header longer than the bytes given hides the data.
    QTest::newRow("header past the bytes")
        << QByteArray::fromHex("000001e000008000c8") + QByteArray(100, char(0xff)) << 0;
    const QByteArray sound = QByteArray::fromHex("000001c00000800000");
    QTest::newRow("AC-3") << sound + QByteArray::fromHex("0b77") << 0x81;
    QTest::newRow("AAC in ADTS") << sound + QByteArray::fromHex("fff1") << 0x0F;
    QTest::newRow("MPEG-1 audio") << sound + QByteArray::fromHex("fffb") << 0x03;
    QTest::newRow("no PES start") << QByteArray::fromHex("0000020b77000000000000") << 0;
}

// The stream type that a unit's first bytes show, wherever its start code
// lies in them.
void TestVideoRepair::mtsStreamTypeOfAUnitsStart()
{
    QFETCH(QByteArray, unit);
    QFETCH(int, type);
    QCOMPARE(int(video_engine::StreamTypeOfPayload(unit)), type);
}

// Repairs that run side by side: each works in a folder of its own, so that
// a job that empties its work folder as it starts takes nothing of another
// running program's, and every output that a probe names is there and
// plays. Folders that programs which ended left behind go when a program
// makes its own.
void TestVideoRepair::repairsSideBySideWorkInFoldersOfTheirOwn()
{
    const QString cache =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Corvidane");
    // This program's work folder, with the output of a job of its own.
    const auto removeOwn = qScopeGuard([] { ThreadVideoRepair::RemoveOwnWorkRoot(); });
    const QString own = ThreadVideoRepair::WorkRootFor(QString());
    QVERIFY(QDir().mkpath(own + QStringLiteral("/Repaired")));
    QVERIFY(WriteAll(own + QStringLiteral("/Repaired/clip.mts"), "an output not yet saved"));
    // Left by programs that ended: one whose lock names a process that is
    // gone, one without a lock.
    for (const char* name : {"job-1-ended", "job-2-unlocked"}) {
        const QString folder = cache + QLatin1Char('/') + QLatin1String(name) + QStringLiteral("/Repaired");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteAll(folder + QStringLiteral("/old.mts"), "x"));
    }
    QVERIFY(WriteAll(cache + QStringLiteral("/job-1-ended.lock"),
                     QByteArray::number(std::numeric_limits<int>::max()) + "\nCorvidane\n"
                         + QSysInfo::machineHostName().toUtf8() + "\n"));

    const QStringList inputs{QStringLiteral("mts-h264-zero.mts"), QStringLiteral("ts-h264-cut.ts"),
                             QStringLiteral("avi-mjpeg-noindex.avi"), QStringLiteral("flv-h264.flv"),
                             QStringLiteral("mp4-h264.mp4"), QStringLiteral("mp4-h264.mp4")};
    QTemporaryDir out;
    QVector<QProcess*> probes;
    for (int i = 0; i < inputs.size(); ++i) {
        auto* p = new QProcess(this);
        p->start(Probe(), {QStringLiteral("repair"), Fixtures() + QLatin1Char('/') + inputs[i],
                           out.path() + QStringLiteral("/%1").arg(i)});
        probes << p;
    }
    for (int i = 0; i < probes.size(); ++i) {
        QProcess* p = probes[i];
        QVERIFY(p->waitForFinished(300000));
        const QByteArray said = p->readAllStandardOutput(), err = p->readAllStandardError();
        QVERIFY2(p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0,
                 qPrintable(inputs[i] + QStringLiteral(": ") + QString::fromUtf8(err)));
        const QString output = QString::fromUtf8(said.trimmed()).section(QLatin1Char('\t'), 1);
        QCOMPARE(output, out.path() + QStringLiteral("/%1/").arg(i) + inputs[i]);
        QVERIFY2(QFileInfo(output).size() > 0, qPrintable(output));
        const ProcessResult decoded =
            Run(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                           QStringLiteral("-i"), output, QStringLiteral("-f"), QStringLiteral("null"),
                                           QStringLiteral("-")});
        QVERIFY2(decoded.exitCode == 0 && decoded.err.isEmpty(), decoded.err.constData());
        delete p;
    }
    QCOMPARE(ReadAll(own + QStringLiteral("/Repaired/clip.mts")), QByteArray("an output not yet saved"));
    // The probes' folders went with them, those of ended programs too.
    QCOMPARE(QDir(cache).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{QFileInfo(own).fileName(), QFileInfo(own).fileName() + QStringLiteral(".lock")}));
}

} // namespace tst_video_repair

QTEST_GUILESS_MAIN(tst_video_repair::TestVideoRepair)
#include "tst_video_repair.moc"
