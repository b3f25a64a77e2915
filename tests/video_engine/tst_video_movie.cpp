// The movie box description of ffmpeg-made movies: the codec marks of each
// sample entry, the frame size and time scales, and sample description
// copies of exactly their boxes' sizes.
#include "tests/support/TestSupport.h"
#include "video_repair/engine/MovieDescription.h"

#include <QtTest>

using namespace AgTest;
using video_engine::ByteView;
using video_engine::DescribeMovie;

class TestVideoMovie : public QObject {
    Q_OBJECT
private slots:
    void codecMarks_data();
    void codecMarks();
    void damagedBoxes();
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

QTEST_GUILESS_MAIN(TestVideoMovie)
#include "tst_video_movie.moc"
