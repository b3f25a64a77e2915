// The MP4/MOV rebuild from the log: ADTS headers against ffmpeg's own, the
// box-tree checker on ffmpeg's movies and on damaged copies, the movie box
// writer's tables, the unit index walk on a small buffer, the whole chain
// (index, log, rebuild) on moov-less H.264 + PCM recordings with ffprobe and
// framemd5 as oracles, and the track-length check.
#include "tests/support/TestSupport.h"
#include "video_repair/engine/EngineState.h"
#include "video_repair/engine/MovieDescription.h"
#include "video_repair/engine/mp4/AdtsHeader.h"
#include "video_repair/engine/mp4/BoxTreeCheck.h"
#include "video_repair/engine/mp4/LogRebuild.h"
#include "video_repair/engine/mp4/MovieWriter.h"
#include "video_repair/engine/mp4/TrackLengthCheck.h"
#include "video_repair/engine/mp4/UnitIndex.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include "tests/video_engine/VideoTestBytes.h"

namespace tst_video_rebuild {

using namespace AgTest;
using namespace video_engine;

namespace {

QString Rebuild(const QString& name)
{
    return FixtureDir() + QStringLiteral("/video-rebuild/") + name;
}

ByteView ViewOf(const QByteArray& b)
{
    return ByteView{reinterpret_cast<const unsigned char*>(b.constData()), uint64_t(b.size())};
}

using videotest::Be32;
using videotest::PutBe32;

QByteArray Ffmpeg(const QStringList& args)
{
    QStringList all{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")};
    const ProcessResult p = Run(QStringLiteral("ffmpeg"), all + args, 120000);
    return p.exitCode == 0 ? p.out : QByteArray();
}

// The frame hashes of a framemd5 text, in order.
QByteArrayList Hashes(const QByteArray& framemd5)
{
    QByteArrayList out;
    for (const QByteArray& line : framemd5.split('\n')) {
        const QList<QByteArray> f = line.split(',');
        if (!line.startsWith('#') && f.size() >= 6)
            out.append(f[5].trimmed());
    }
    return out;
}

// The three bytes after the length field of every NAL unit of the sample's
// video packets (ffprobe gives where each packet lies).
QSet<QByteArray> StartGroupsOf(const QString& movie)
{
    QSet<QByteArray> groups;
    const QByteArray data = ReadAll(movie);
    const ProcessResult p =
        Run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-show_entries"), QStringLiteral("packet=pos,size"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), movie});
    for (const QByteArray& line : p.out.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() != 2)
            continue;
        qint64 q = f[1].toLongLong(); // ffprobe writes the size before the position
        const qint64 end = q + f[0].toLongLong();
        while (q >= 0 && q + 7 <= end && end <= data.size()) {
            groups.insert(data.mid(int(q) + 4, 3));
            q += 4 + qint64(Be32(data, int(q)));
        }
    }
    return groups;
}

} // namespace

class TestVideoRebuild : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void adtsHeaders_data();
    void adtsHeaders();
    void adtsHeadersMatchFfmpeg_data();
    void adtsHeadersMatchFfmpeg();
    void boxTreeOfFfmpegMovies_data();
    void boxTreeOfFfmpegMovies();
    void boxTreeFaults_data();
    void boxTreeFaults();
    void movieTables();
    void compositionOffsets_data();
    void compositionOffsets();
    void unitIndexWalk();
    void unitIndexLines();
    void rebuildFromTheLog_data();
    void rebuildFromTheLog();
    void rebuildFailures();
    void rebuildWithAacSound();
    void trackLengthRatio_data();
    void trackLengthRatio();
    void trackLengthRemux_data();
    void trackLengthRemux();
};

void TestVideoRebuild::initTestCase()
{
    for (const char* tool : {"ffmpeg", "ffprobe"})
        if (!HaveTool(QString::fromLatin1(tool)))
            QFAIL(MissingTool(QString::fromLatin1(tool)).constData());
    QVERIFY2(QFileInfo::exists(Rebuild(QStringLiteral(".done"))), "the video-rebuild fixture did not run");
    strFfmpegProgram = QStringLiteral("/usr/bin/ffmpeg");
}

void TestVideoRebuild::adtsHeaders_data()
{
    QTest::addColumn<uint>("length");
    QTest::addColumn<uint>("rate");
    QTest::addColumn<uint>("channels");
    QTest::addColumn<QByteArray>("header"); // hex; empty when refused
    QTest::newRow("empty frame, 48 kHz") << 0u << 48000u << 2u << QByteArray("fff14c8000fffc");
    QTest::newRow("longest frame, 44.1 kHz") << 8184u << 44100u << 2u << QByteArray("fff15083fffffc");
    QTest::newRow("rate 0 counts as 48 kHz") << 0u << 0u << 2u << QByteArray("fff14c8000fffc");
    QTest::newRow("rate 1000 counts as 48 kHz") << 0u << 1000u << 2u << QByteArray("fff14c8000fffc");
    QTest::newRow("7350 Hz, mono") << 100u << 7350u << 1u << QByteArray("fff170400d7ffc");
    QTest::newRow("frame too long for 13 bits") << 8185u << 44100u << 2u << QByteArray();
    QTest::newRow("rate outside the table") << 10u << 44000u << 2u << QByteArray();
    QTest::newRow("no channels") << 10u << 44100u << 0u << QByteArray();
}

void TestVideoRebuild::adtsHeaders()
{
    QFETCH(uint, length);
    QFETCH(uint, rate);
    QFETCH(uint, channels);
    QFETCH(QByteArray, header);
    const AdtsHeader h = BuildAdtsHeader(length, rate, channels);
    QCOMPARE(h.ok, !header.isEmpty());
    if (h.ok)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(h.bytes.data()), 7).toHex(), header);
}

void TestVideoRebuild::adtsHeadersMatchFfmpeg_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<uint>("rate");
    QTest::addColumn<uint>("channels");
    QTest::newRow("stereo 44.1 kHz") << QStringLiteral("stereo-44100.aac") << 44100u << 2u;
    QTest::newRow("mono 48 kHz") << QStringLiteral("mono-48000.aac") << 48000u << 1u;
}

// Every frame of ffmpeg's ADTS stream gets from us the header ffmpeg wrote.
void TestVideoRebuild::adtsHeadersMatchFfmpeg()
{
    QFETCH(QString, file);
    QFETCH(uint, rate);
    QFETCH(uint, channels);
    const QByteArray adts = ReadAll(Rebuild(file));
    QVERIFY(adts.size() > 100);
    int frames = 0;
    for (int p = 0; p + 7 <= adts.size(); ++frames) {
        const int length = (uchar(adts[p + 3]) & 3) << 11 | uchar(adts[p + 4]) << 3 | uchar(adts[p + 5]) >> 5;
        QVERIFY(length > 7 && p + length <= adts.size());
        const AdtsHeader h = BuildAdtsHeader(uint32_t(length - 7), rate, channels);
        QVERIFY(h.ok);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(h.bytes.data()), 7).toHex(), adts.mid(p, 7).toHex());
        p += length;
    }
    QVERIFY(frames > 50);
}

void TestVideoRebuild::boxTreeOfFfmpegMovies_data()
{
    QTest::addColumn<QString>("file");
    for (const char* f :
         {"video-rebuild/h264-sowt.mov", "video-rebuild/h264-twos.mov", "video-rebuild/long-video.mov",
          "video-repair/mp4-h264.mp4", "video-repair/desc-jpeg-twos.mov", "video-repair/desc-hevc-sowt.mov",
          "video-repair/desc-prores-aac.mov", "video-repair/desc-mp4v-aac.3gp"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

// ffmpeg's movies are sound, and their sample counts are ffprobe's.
void TestVideoRebuild::boxTreeOfFfmpegMovies()
{
    QFETCH(QString, file);
    const QString path = FixtureDir() + QLatin1Char('/') + file;
    const QByteArray data = ReadAll(path);
    QVERIFY(!data.isEmpty());
    const BoxTreeReport r = CheckMovieBoxTree(ViewOf(data));
    QVERIFY2(r.ok(), qPrintable(r.faults.join(QLatin1Char('\n'))));
    QCOMPARE(r.tracks.size(), 2);
    const ProcessResult p =
        Run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-show_entries"), QStringLiteral("stream=nb_frames"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), path});
    QCOMPARE(r.tracks[0].handler, QByteArray("vide"));
    QCOMPARE(r.tracks[0].samples, p.out.trimmed().toULongLong());
}

void TestVideoRebuild::boxTreeFaults_data()
{
    QTest::addColumn<QByteArray>("box"); // the box to damage, by its type
    QTest::addColumn<int>("at");         // the 32-bit field to change, counted from the type
    QTest::addColumn<qint64>("delta");   // added to it
    QTest::addColumn<bool>("set");       // or, when set, the field becomes delta
    QTest::addColumn<QString>("fault");  // a part of the fault named
    const auto row = [](const char* name, const char* box, int at, qint64 delta, const char* fault, bool set = false) {
        QTest::newRow(name) << QByteArray(box) << at << delta << set << QString::fromLatin1(fault);
    };
    row("stsc maps one sample more", "stsc", 16, 1, "chunks hold");
    row("stsz lists one sample less", "stsz", 12, -1, "size table");
    row("stts covers one sample more", "stts", 12, 1, "time-to-sample");
    row("chunk offset past the media data", "stco", 12, 100000000, "outside the media data");
    row("box larger than its parent", "stbl", -4, 1000000, "does not fit");
    row("box size 0 inside a box", "stts", -4, -24, "does not fit");
    row("box size 1 without room", "smhd", -4, -15, "fit");
    row("time scale 0", "mdhd", 16, -12800, "time scale of 0");
    // Four billion samples in each of the 73 chunks the video track's second
    // entry covers: named at once, the chunk walk bounded by the samples the
    // size table lists (walking every claimed one took hours).
    row("stsc claims 0xFFFFFFFF samples per chunk", "stsc", 28, 0xFFFFFFFF, "chunks hold", true);
}

void TestVideoRebuild::boxTreeFaults()
{
    QFETCH(QByteArray, box);
    QFETCH(int, at);
    QFETCH(qint64, delta);
    QFETCH(bool, set);
    QFETCH(QString, fault);
    QByteArray data = ReadAll(FixtureDir() + QStringLiteral("/video-repair/mp4-h264.mp4"));
    const int type = data.indexOf(box);
    QVERIFY(type > 4);
    PutBe32(data, type + at, quint32(set ? delta : qint64(Be32(data, type + at)) + delta));
    const BoxTreeReport r = CheckMovieBoxTree(ViewOf(data));
    QVERIFY(!r.ok());
    QVERIFY2(r.faults.join(QLatin1Char('\n')).contains(fault), qPrintable(r.faults.join(QLatin1Char('\n'))));
}

// The runs V3 S2 V3 S2 V2 with AAC sound: three video chunks mapping all
// eight video samples (where the last run would get no entry of its own,
// the movie would map more samples than it holds), two sound chunks of two
// samples, and durations that agree.
void TestVideoRebuild::movieTables()
{
    const QByteArray ref = ReadAll(FixtureDir() + QStringLiteral("/video-repair/mp4-h264.mp4"));
    MovieDescription d = DescribeMovie(ViewOf(ref), false);
    QVERIFY(d.found && d.compositionOffsets);
    d.frameWidth = 1920;
    d.frameHeight = 1080;
    QVector<RebuiltSample> samples;
    const int runs[] = {3, -2, 3, -2, 2};
    uint64_t media = 0;
    for (int run : runs)
        for (int i = 0; i < std::abs(run); ++i) {
            samples.append({run < 0, uint32_t(100 + samples.size())});
            media += samples.last().size;
        }
    const MovieBoxResult m = WriteMovieBox(samples, 48, d);
    QVERIFY2(!m.moov.isEmpty(), qPrintable(m.reason));
    QCOMPARE(m.videoSamples, uint64_t(8));
    QCOMPARE(m.soundSamples, uint64_t(4));
    const BoxTreeReport r = CheckMovieBox(ViewOf(m.moov), 48, 48 + media);
    QVERIFY2(r.ok(), qPrintable(r.faults.join(QLatin1Char('\n'))));
    QCOMPARE(r.tracks.size(), 2);
    QCOMPARE(r.tracks[0].chunks, uint64_t(3));
    QCOMPARE(r.tracks[1].chunks, uint64_t(2));
    QCOMPARE(r.tracks[0].duration, uint64_t(8) * d.videoSampleDelta);
    QCOMPARE(r.tracks[1].duration, uint64_t(4) * d.soundFrameDuration);
    // The frame size as 16.16 numbers, the last words of the video tkhd.
    const int tkhd = m.moov.indexOf("tkhd");
    QCOMPARE(Be32(m.moov, tkhd + 80), quint32(0x07800000));
    QCOMPARE(Be32(m.moov, tkhd + 84), quint32(0x04380000));
    // The first chunk starts at the media data, the sound chunks after the
    // video samples before them.
    const int co64 = m.moov.indexOf("co64");
    QCOMPARE(Be32(m.moov, co64 + 16), quint32(48));
    const int soundCo64 = m.moov.indexOf("co64", co64 + 4);
    QCOMPARE(Be32(m.moov, soundCo64 + 16), quint32(48 + 100 + 101 + 102));

    // PCM sound: every line a chunk, every 4-byte frame a sample.
    const QByteArray sowt = ReadAll(Rebuild(QStringLiteral("h264-sowt-ref.mov")));
    const MovieDescription p = DescribeMovie(ViewOf(sowt), false);
    QVERIFY(p.sowtAudio);
    QCOMPARE(PcmFrameBytes(p.soundSampleDescription), uint32_t(4));
    QVector<RebuiltSample> pcm{{false, 500}, {true, 4096}, {true, 4098}, {false, 400}, {true, 4096}};
    const MovieBoxResult mp = WriteMovieBox(pcm, 32, p);
    QVERIFY2(!mp.moov.isEmpty(), qPrintable(mp.reason));
    QCOMPARE(mp.soundSamples, uint64_t(3 * 1024)); // the 2 bytes past the last whole frame are no sample
    const BoxTreeReport rp = CheckMovieBox(ViewOf(mp.moov), 32, 32 + 500 + 4096 + 4098 + 400 + 4096);
    QVERIFY2(rp.ok(), qPrintable(rp.faults.join(QLatin1Char('\n'))));
    QCOMPARE(rp.tracks[1].chunks, uint64_t(3));
    QCOMPARE(rp.tracks[1].duration, uint64_t(3 * 1024));

    // PCM whose description gives no frame size cannot be tabled.
    MovieDescription noFrame = p;
    noFrame.soundSampleDescription = noFrame.soundSampleDescription.left(20);
    QVERIFY(WriteMovieBox(pcm, 32, noFrame).moov.isEmpty());
    // Nothing to time the video by.
    MovieDescription none = d;
    none.videoTimeScale = 0;
    QVERIFY(WriteMovieBox(samples, 48, none).moov.isEmpty());
    QVERIFY(WriteMovieBox({{true, 10}}, 48, d).moov.isEmpty());
}

void TestVideoRebuild::compositionOffsets_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("samples");
    QTest::addColumn<QString>("offsets");
    QTest::newRow("first offset set, 4 samples") << 1024u << 4u << QStringLiteral("1024 2560 1024 1024");
    QTest::newRow("first offset set, 6 samples") << 1024u << 6u << QStringLiteral("1024 2560 1024 1024 2560 1024");
    QTest::newRow("first offset 0, 4 samples") << 0u << 4u << QStringLiteral("0 2560 1024 2560");
    QTest::newRow("one sample") << 0u << 1u << QStringLiteral("0");
}

// Exactly one offset per sample, never a whole group past the count.
void TestVideoRebuild::compositionOffsets()
{
    QFETCH(uint, first);
    QFETCH(uint, samples);
    QFETCH(QString, offsets);
    MovieDescription d;
    d.compositionOffsets = true;
    d.cttsOffset1 = first;
    d.cttsOffset2 = 2560;
    d.cttsOffset3 = 1024;
    QStringList got;
    for (uint32_t o : CompositionOffsets(d, samples))
        got << QString::number(o);
    QCOMPARE(got.join(QLatin1Char(' ')), offsets);
}

// A small file: a box to step over, three units, sound, a unit of length 0
// (no unit: sound goes on), a unit, zeros, a unit that runs past the end.
void TestVideoRebuild::unitIndexWalk()
{
    QByteArray f;
    const auto unit = [&](char header, int payload) {
        const int at = f.size();
        QByteArray u(4, '\0');
        PutBe32(u, 0, quint32(payload + 1));
        u.append(header);
        u.append(QByteArray(payload, char(0x9a)));
        u[5] = char(0x88); // start group: header, 0x88, 0x9a
        f += u;
        return at;
    };
    f += QByteArray::fromHex("00000010") + "free" + QByteArray(8, 'x');
    f += QByteArray::fromHex("00000000") + "mdat";
    const int u1 = unit(0x65, 40), u2 = unit(0x41, 20), u3 = unit(0x41, 30);
    const int sound = f.size();
    f += QByteArray(150, char(0x55));
    f += QByteArray::fromHex("000000004188") + QByteArray(20, char(0x55)); // length 0 before a known group
    const int u4 = unit(0x41, 25);
    const int zero = f.size();
    f += QByteArray(20, '\0');
    const int u5 = unit(0x41, 10);
    f += QByteArray::fromHex("00ffffff4188"); // a length past the end
    QSet<QByteArray> groups{QByteArray::fromHex("65889a"), QByteArray::fromHex("41889a")};
    const QVector<UnitIndexEntry> got = IndexVideoUnits(ViewOf(f), groups, nullptr);
    using E = UnitIndexEntry;
    const QVector<UnitIndexEntry> want{
        {E::Video, uint64_t(u1), 45}, {E::Video, uint64_t(u2), 25},
        {E::Video, uint64_t(u3), 35}, {E::Sound, uint64_t(sound), uint64_t(u4 - sound)},
        {E::Video, uint64_t(u4), 30}, {E::Zero, uint64_t(zero), 20},
        {E::Video, uint64_t(u5), 15},
    };
    QCOMPARE(got.size(), want.size());
    for (int i = 0; i < want.size(); ++i)
        QVERIFY2(got[i] == want[i], qPrintable(QStringLiteral("%1: %2, %3 expected")
                                                   .arg(i)
                                                   .arg(UnitIndexLineText(got[i]), UnitIndexLineText(want[i]))));
    // Sound of 96 bytes or less between two runs is no sound line.
    QByteArray g = f.left(sound) + QByteArray(96, char(0x55)) + f.mid(u4, zero - u4);
    const QVector<UnitIndexEntry> small = IndexVideoUnits(ViewOf(g), groups, nullptr);
    QCOMPARE(small.size(), 4);
    QVERIFY(small[3].kind == E::Video);
    // Nothing known, or nothing at all: no lines and no hang.
    QVERIFY(IndexVideoUnits(ViewOf(f), {QByteArray("abc")}, nullptr).isEmpty());
    QVERIFY(IndexVideoUnits(ViewOf(QByteArray(5000, '\0')), groups, nullptr).isEmpty());
}

void TestVideoRebuild::unitIndexLines()
{
    using E = UnitIndexEntry;
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/logFile.txt");
    QFile file(log);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("FrameWidth = 320\r\nFrameHeight = 240\r\n");
    const QVector<UnitIndexEntry> entries{
        {E::Video, 48, 1200}, {E::Zero, 1248, 20}, {E::Sound, 1268, 4096}, {E::Video, 5364, 4000000000ull}};
    QVERIFY(WriteUnitIndexLines(file, 0x1234, entries));
    file.write("garbage line\r\n");
    file.close();
    QCOMPARE(UnitIndexLineText(entries[2]), QStringLiteral("AAC(soun) at = 1268 Size = 4096"));
    // Read back: the sample lines in order, zero and stream lines passed over.
    const QVector<UnitIndexEntry> back = ReadUnitIndexLog(log, 0x1234);
    QCOMPARE(back.size(), 3);
    QVERIFY(back[0] == entries[0] && back[1] == entries[2] && back[2] == entries[3]);
    QVERIFY(ReadUnitIndexLog(log, 0x9999).isEmpty()); // another key reads nothing
    UnitIndexEntry e;
    for (const char* bad : {"AVC(Vide) at = x Size = 5", "AVC(Vide) at = 5", "MP3(soun) at = 1 Size = 2", ""})
        QVERIFY2(!ParseUnitIndexLine(QString::fromLatin1(bad), &e), bad);
}

void TestVideoRebuild::rebuildFromTheLog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("damage");
    for (const char* sound : {"sowt", "twos"})
        for (const char* damage : {"-nomoov", "-half"})
            QTest::addRow("%s%s", sound, damage)
                << QStringLiteral("h264-%1").arg(QLatin1String(sound)) << QString::fromLatin1(damage);
}

// The chain without ffmpeg: units indexed into the log, the movie rebuilt
// from it with the sample's description. ffprobe reads it without a word,
// its pictures are the original's from the first on, and its sound is a
// stretch of the original's sound.
void TestVideoRebuild::rebuildFromTheLog()
{
    QFETCH(QString, name);
    QFETCH(QString, damage);
    const QString reference = Rebuild(name + QStringLiteral("-ref.mov"));
    const QString damagedPath = Rebuild(name + damage + QStringLiteral(".mov"));
    const QByteArray damaged = ReadAll(damagedPath);
    const QByteArray ref = ReadAll(reference);
    const MovieDescription d = DescribeMovie(ViewOf(ref), false);
    QVERIFY(d.found);
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/logFile.txt");
    {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QVector<UnitIndexEntry> entries = IndexVideoUnits(ViewOf(damaged), StartGroupsOf(reference), nullptr);
        QVERIFY(entries.size() > 20);
        QVERIFY(WriteUnitIndexLines(file, 77, entries));
    }
    const QString out = dir.path() + QStringLiteral("/") + QFileInfo(damagedPath).fileName();
    const LogRebuildResult r = RebuildFromLog(log, 77, ViewOf(damaged), d, out, nullptr);
    QVERIFY2(r.ok, qPrintable(r.reason));
    const QByteArray rebuilt = ReadAll(out);
    const BoxTreeReport check = CheckMovieBoxTree(ViewOf(rebuilt));
    QVERIFY2(check.ok(), qPrintable(check.faults.join(QLatin1Char('\n'))));
    const int ftyp = int(Be32(damaged, 0));
    QVERIFY(ftyp > 8 && ftyp < 50);
    QCOMPARE(rebuilt.left(ftyp), damaged.left(ftyp)); // the damaged file's own file-type box
    QCOMPARE(rebuilt.mid(ftyp, 8), QByteArray("\0\0\0\1mdat", 8));

    const ProcessResult probe = Run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), out});
    QVERIFY2(probe.exitCode == 0 && probe.err.isEmpty(), probe.err.constData());
    const QByteArrayList want = Hashes(ReadAll(Rebuild(name + QStringLiteral(".video.framemd5"))));
    const QByteArrayList got = Hashes(Ffmpeg({QStringLiteral("-i"), out, QStringLiteral("-map"), QStringLiteral("0:v"),
                                              QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-")}));
    QVERIFY(!got.isEmpty());
    QCOMPARE(got, want.mid(0, got.size()));
    // Every picture whose data lies wholly in the kept part.
    const ProcessResult packets =
        Run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-show_entries"), QStringLiteral("packet=pos,size"), QStringLiteral("-of"),
             QStringLiteral("csv=p=0"), Rebuild(name + QStringLiteral(".mov"))});
    int kept = 0;
    for (const QByteArray& line : packets.out.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() == 2 && f[1].toLongLong() + f[0].toLongLong() <= damaged.size())
            ++kept;
    }
    QVERIFY(kept > 10);
    QCOMPARE(got.size(), kept);
    const QByteArray pcm = Ffmpeg({QStringLiteral("-i"), out, QStringLiteral("-map"), QStringLiteral("0:a"),
                                   QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
    const QByteArray wantPcm = ReadAll(Rebuild(name + QStringLiteral(".pcm")));
    QVERIFY(!pcm.isEmpty());
    QVERIFY2(wantPcm.indexOf(pcm) >= 0, "the sound is not the original's");
    const double share = double(pcm.size()) / double(wantPcm.size());
    QVERIFY2(share >= (damage == QLatin1String("-nomoov") ? 0.9 : 0.4), qPrintable(QString::number(share)));
}

void TestVideoRebuild::rebuildFailures()
{
    QTemporaryDir dir;
    const QByteArray damaged = ReadAll(Rebuild(QStringLiteral("h264-sowt-nomoov.mov")));
    const MovieDescription d = DescribeMovie(ViewOf(ReadAll(Rebuild(QStringLiteral("h264-sowt-ref.mov")))), false);
    const QString out = dir.path() + QStringLiteral("/out.mov");
    // No log, and a log without video lines.
    LogRebuildResult r = RebuildFromLog(dir.path() + QStringLiteral("/none.txt"), 1, ViewOf(damaged), d, out, nullptr);
    QVERIFY(!r.ok && r.reason.contains(QLatin1String("log")));
    const QString log = dir.path() + QStringLiteral("/log.txt");
    {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only samples outside the file: left out, nothing to rebuild.
        QVERIFY(WriteUnitIndexLines(
            file, 1, {{UnitIndexEntry::Video, uint64_t(damaged.size()) - 10, 11}, {UnitIndexEntry::Sound, 100, 4096}}));
    }
    r = RebuildFromLog(log, 1, ViewOf(damaged), d, out, nullptr);
    QVERIFY(!r.ok && r.reason.contains(QLatin1String("no video samples")));
    // A stop leaves no output.
    {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(WriteUnitIndexLines(
            file, 1,
            IndexVideoUnits(ViewOf(damaged), StartGroupsOf(Rebuild(QStringLiteral("h264-sowt-ref.mov"))), nullptr)));
    }
    std::atomic<bool> stop{true};
    r = RebuildFromLog(log, 1, ViewOf(damaged), d, out, &stop);
    QVERIFY(!r.ok);
    QVERIFY(!QFileInfo::exists(out));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1); // the log alone
}

// The log of an H.264 + AAC movie (B pictures, composition offsets) made
// from ffprobe's packet positions, rebuilt with the movie's own
// description: a reader finds every packet of both tracks, byte for byte
// and in order, where the tables say.
void TestVideoRebuild::rebuildWithAacSound()
{
    const QString original = FixtureDir() + QStringLiteral("/video-repair/mp4-h264.mp4");
    const QByteArray data = ReadAll(original);
    const MovieDescription d = DescribeMovie(ViewOf(data), false);
    QVERIFY(d.found && d.compositionOffsets && d.soundFrameDuration == 1024);
    const ProcessResult p =
        Run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                        QStringLiteral("packet=stream_index,size,pos"), QStringLiteral("-of"),
                                        QStringLiteral("csv=p=0"), original});
    QVector<UnitIndexEntry> entries;
    for (const QByteArray& line : p.out.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() >= 3 && !f[2].isEmpty()) // a packet with side data ends in a comma
            entries.append({f[0].toInt() == 0 ? UnitIndexEntry::Video : UnitIndexEntry::Sound, f[2].toULongLong(),
                            f[1].toULongLong()});
    }
    // In file order, as a walk of the media data lists them.
    std::sort(entries.begin(), entries.end(),
              [](const UnitIndexEntry& a, const UnitIndexEntry& b) { return a.offset < b.offset; });
    QVERIFY(entries.size() > 100);
    QTemporaryDir dir;
    const QString log = dir.path() + QStringLiteral("/logFile.txt");
    {
        QFile file(log);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(WriteUnitIndexLines(file, 5, entries));
    }
    const QString out = dir.path() + QStringLiteral("/clip.mp4");
    const LogRebuildResult r = RebuildFromLog(log, 5, ViewOf(data), d, out, nullptr);
    QVERIFY2(r.ok, qPrintable(r.reason));
    const BoxTreeReport check = CheckMovieBoxTree(ViewOf(ReadAll(out)));
    QVERIFY2(check.ok(), qPrintable(check.faults.join(QLatin1Char('\n'))));
    const ProcessResult probe = Run(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), out});
    QVERIFY2(probe.exitCode == 0 && probe.err.isEmpty(), probe.err.constData());
    // The packets as the demuxer gives them (their times aside: the sample's
    // first composition offsets only approximate this encoder's pattern).
    for (const char* stream : {"v:0", "a:0"}) {
        const auto packets = [&](const QString& file) {
            const ProcessResult h =
                Run(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                     QString::fromLatin1(stream), QStringLiteral("-show_data_hash"), QStringLiteral("md5"),
                     QStringLiteral("-show_entries"), QStringLiteral("packet=data_hash"), QStringLiteral("-of"),
                     QStringLiteral("csv=p=0"), file});
            QByteArrayList hashes; // side-data lines (the priming frame's skip) aside
            for (const QByteArray& line : h.out.split('\n'))
                if (line.contains("MD5:"))
                    hashes.append(line.mid(line.indexOf("MD5:")).trimmed());
            return hashes;
        };
        const QByteArrayList want = packets(original);
        QVERIFY(want.size() > 50);
        QCOMPARE(packets(out), want);
    }
}

void TestVideoRebuild::trackLengthRatio_data()
{
    QTest::addColumn<uint>("video"); // milliseconds
    QTest::addColumn<uint>("sound");
    QTest::addColumn<uint>("ratio");
    QTest::addColumn<bool>("retime");
    QTest::newRow("10 s and 4 s") << 10000u << 4000u << 3u << true;
    QTest::newRow("3 s and 2 s") << 3000u << 2000u << 2u << true;
    QTest::newRow("5 s and 4 s") << 5000u << 4000u << 1u << false;
    QTest::newRow("equal") << 6000u << 6000u << 1u << false;
    // A recording cut inside its last sound: the pictures a little longer.
    QTest::newRow("2.04 s and 1.92 s") << 2040u << 1920u << 1u << false;
    // The sound is the longer: halving the video would only widen the gap.
    QTest::newRow("9 s and 20 s") << 9000u << 20000u << 2u << false;
    QTest::newRow("no video length") << 0u << 3000u << 1u << false;
    QTest::newRow("no sound length") << 3000u << 0u << 1u << false;
}

void TestVideoRebuild::trackLengthRatio()
{
    QFETCH(uint, video);
    QFETCH(uint, sound);
    QFETCH(uint, ratio);
    QFETCH(bool, retime);
    QCOMPARE(TrackLengthRatio(video, sound), uint64_t(ratio));
    TrackDurations t;
    t.video = t.sound = true;
    t.videoMs = video;
    t.soundMs = sound;
    QCOMPARE(NeedsVideoRetiming(t), retime);
}

void TestVideoRebuild::trackLengthRemux_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("retimed");
    QTest::newRow("video twice the sound") << QStringLiteral("long-video.mov") << true;
    QTest::newRow("as long as its sound") << QStringLiteral("even.mov") << false;
}

// The re-timed file replaces the rebuilt one with its video at half the
// length and its sound untouched; no work file stays behind.
void TestVideoRebuild::trackLengthRemux()
{
    QFETCH(QString, file);
    QFETCH(bool, retimed);
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/') + file;
    QVERIFY(QFile::copy(Rebuild(file), path));
    const QByteArray before = ReadAll(path);
    const TrackDurations t = ProbeTrackDurations(ViewOf(before));
    QVERIFY(t.video && t.sound);
    const RetimeResult r = CheckTrackLengthsAndRemux(path, dir.path(), nullptr);
    QVERIFY2(r.ok && r.reason.isEmpty(), qPrintable(r.reason));
    QCOMPARE(r.retimed, retimed);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{file});
    const QByteArray after = ReadAll(path);
    if (!retimed) {
        QCOMPARE(after, before);
        return;
    }
    const BoxTreeReport check = CheckMovieBoxTree(ViewOf(after));
    QVERIFY2(check.ok(), qPrintable(check.faults.join(QLatin1Char('\n'))));
    const TrackDurations n = ProbeTrackDurations(ViewOf(after));
    QVERIFY2(std::abs(int64_t(n.videoMs) - int64_t(t.videoMs / 2)) <= 100,
             qPrintable(QStringLiteral("%1 ms of video, %2 ms before").arg(n.videoMs).arg(t.videoMs)));
    QCOMPARE(n.soundMs, t.soundMs);
    const auto pcm = [](const QString& f) {
        return Ffmpeg({QStringLiteral("-i"), f, QStringLiteral("-map"), QStringLiteral("0:a"), QStringLiteral("-f"),
                       QStringLiteral("s16le"), QStringLiteral("-")});
    };
    QCOMPARE(pcm(path), pcm(Rebuild(file)));
}

} // namespace tst_video_rebuild

QTEST_GUILESS_MAIN(tst_video_rebuild::TestVideoRebuild)
#include "tst_video_rebuild.moc"
