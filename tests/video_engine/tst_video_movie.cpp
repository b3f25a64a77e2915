// The movie box description of ffmpeg-made movies: the codec marks of each
// sample entry, the frame size and time scales, and sample description
// copies of exactly their boxes' sizes.
#include "tests/support/TestSupport.h"
#include "video_repair/engine/MovieDescription.h"

#include <QtTest>

namespace tst_video_movie {

using namespace AgTest;
using video_engine::ByteView;
using video_engine::DescribeMovie;

class TestVideoMovie : public QObject {
    Q_OBJECT
private slots:
    void codecMarks_data();
    void codecMarks();
    void damagedBoxes();
    void timingAndCompositionOffsets_data();
    void timingAndCompositionOffsets();
};

void TestVideoMovie::codecMarks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("marks");
    QTest::addColumn<uint>("width");
    QTest::newRow("avc1 and AAC") << QStringLiteral("mp4-h264.mp4") << QString() << 320u;
    QTest::newRow("jpeg and twos") << QStringLiteral("desc-jpeg-twos.mov") << QStringLiteral("jpeg twos") << 64u;
    QTest::newRow("hvc1 and sowt") << QStringLiteral("desc-hevc-sowt.mov") << QStringLiteral("hevc sowt") << 64u;
    QTest::newRow("ProRes") << QStringLiteral("desc-prores-aac.mov") << QStringLiteral("prores") << 64u;
    QTest::newRow("mp4v in 3GP") << QStringLiteral("desc-mp4v-aac.3gp") << QStringLiteral("mp4v3gp") << 64u;
    QTest::newRow("mp4v in MP4") << QStringLiteral("desc-mp4v-aac.mp4") << QString() << 64u;
}

void TestVideoMovie::codecMarks()
{
    QFETCH(QString, file);
    QFETCH(QString, marks);
    QFETCH(uint, width);
    const QByteArray data = ReadAll(FixtureDir() + QStringLiteral("/video-repair/") + file);
    QVERIFY(!data.isEmpty());
    ByteView view{reinterpret_cast<const unsigned char*>(data.constData()), uint64_t(data.size())};
    const auto d = DescribeMovie(view, file.endsWith(QLatin1String(".3gp")));
    QVERIFY(d.found);
    QStringList got;
    if (d.jpegVideo)
        got << QStringLiteral("jpeg");
    if (d.hevcVideo)
        got << QStringLiteral("hevc");
    if (d.proResVideo)
        got << QStringLiteral("prores");
    if (d.mpeg4Video3gp)
        got << QStringLiteral("mp4v3gp");
    if (d.twosAudio)
        got << QStringLiteral("twos");
    if (d.sowtAudio)
        got << QStringLiteral("sowt");
    if (d.lpcmAudio || d.lpcmHevc)
        got << QStringLiteral("lpcm");
    QCOMPARE(got.join(QLatin1Char(' ')), marks);
    QCOMPARE(d.frameWidth, width);
    QCOMPARE(d.frameHeight, width * 3 / 4);
    QVERIFY(d.hasSound);
    QVERIFY(d.videoTimeScale > 0 && d.soundTimeScale > 0);
    // Each copy is its stsd box, as long as its own size says.
    for (const QByteArray& stsd : {d.videoSampleDescription, d.soundSampleDescription}) {
        QVERIFY(stsd.size() > 16);
        QCOMPARE(stsd.mid(4, 4), QByteArray("stsd"));
        const uint32_t size = uchar(stsd[0]) << 24 | uchar(stsd[1]) << 16 | uchar(stsd[2]) << 8 | uchar(stsd[3]);
        QCOMPARE(uint32_t(stsd.size()), size);
    }
}

// Box sizes of 0, 1, past the parent's end or below a header never read out
// of bounds and never loop.
void TestVideoMovie::damagedBoxes()
{
    const QByteArray good = ReadAll(FixtureDir() + QStringLiteral("/video-repair/desc-jpeg-twos.mov"));
    const int moov = good.indexOf("moov") - 4;
    const int trak = good.indexOf("trak") - 4;
    QVERIFY(moov > 0 && trak > moov);
    const struct {
        int at;
        quint32 size;
        bool found;
    } cases[] = {{moov, 0, true}, {moov, 1, false}, {moov, 7, false}, {moov, 0x7fffffff, false},
                 {trak, 0, true}, {trak, 1, true},  {trak, 3, true},  {trak, 0xffffffff, true}};
    for (const auto& c : cases) {
        QByteArray bad = good;
        for (int i = 0; i < 4; ++i)
            bad[c.at + i] = char(c.size >> (24 - 8 * i));
        ByteView view{reinterpret_cast<const unsigned char*>(bad.constData()), uint64_t(bad.size())};
        QCOMPARE(DescribeMovie(view, false).found, c.found);
    }
}

void TestVideoMovie::timingAndCompositionOffsets_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<uint>("sampleRate");
    QTest::newRow("H.264 with B pictures, AAC") << QStringLiteral("mp4-h264.mp4") << 44100u;
    QTest::newRow("MPEG-4 without B pictures, AAC") << QStringLiteral("desc-mp4v-aac.mp4") << 48000u;
    QTest::newRow("jpeg and twos") << QStringLiteral("desc-jpeg-twos.mov") << 48000u;
}

// The frame duration, the sound entry's word that the movie writer takes as
// its sound sample delta, and the composition offsets, each against ffprobe's
// packet times (pts - dts is the composition offset of a packet).
void TestVideoMovie::timingAndCompositionOffsets()
{
    QFETCH(QString, file);
    QFETCH(uint, sampleRate);
    const QString path = FixtureDir() + QStringLiteral("/video-repair/") + file;
    const QByteArray data = ReadAll(path);
    ByteView view{reinterpret_cast<const unsigned char*>(data.constData()), uint64_t(data.size())};
    const auto d = DescribeMovie(view, false);
    QVERIFY(d.found);
    const ProcessResult p =
        Run(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"), QStringLiteral("v:0"),
             QStringLiteral("-show_entries"), QStringLiteral("stream=time_base:packet=pts,dts,duration"),
             QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    QVERIFY2(p.exitCode == 0, p.err.constData());
    QList<QPair<qint64, qint64>> runs; // (packets, offset) of equal neighbours
    qint64 firstDuration = -1;
    QString timeBase;
    for (const QByteArray& line : p.out.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(',');
        if (f.size() == 1 && f[0].contains('/')) {
            timeBase = QString::fromLatin1(f[0]);
            continue;
        }
        if (f.size() != 3)
            continue;
        const qint64 offset = f[0].toLongLong() - f[1].toLongLong();
        if (firstDuration < 0)
            firstDuration = f[2].toLongLong();
        if (!runs.isEmpty() && runs.last().second == offset)
            ++runs.last().first;
        else
            runs.append({1, offset});
    }
    QVERIFY(!runs.isEmpty());
    QCOMPARE(timeBase, QStringLiteral("1/%1").arg(d.videoTimeScale));
    QCOMPARE(qint64(d.videoSampleDelta), firstDuration);
    QCOMPARE(d.soundSampleDelta, sampleRate); // packet size 0, then the rate's integer part
    QCOMPARE(d.compositionOffsets, runs.size() > 1);
    if (runs.size() > 1) {
        QCOMPARE(qint64(d.cttsOffset1), runs[0].second);
        QCOMPARE(qint64(d.cttsOffset2), runs[1].second);
        const qint64 third = runs[1].first == 2 ? runs[1].second : runs[1].first == 1 ? runs[2].second : 0;
        QCOMPARE(qint64(d.cttsOffset3), third);
    } else {
        QCOMPARE(d.cttsOffset1 + d.cttsOffset2 + d.cttsOffset3, uint64_t(0));
    }
}

} // namespace tst_video_movie

QTEST_GUILESS_MAIN(tst_video_movie::TestVideoMovie)
#include "tst_video_movie.moc"
