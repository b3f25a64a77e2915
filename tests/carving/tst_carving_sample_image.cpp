// The raw carving pass over a card image of samples, run through the probe:
// every complete file comes out with its own SHA-256, the samples whose data
// their publisher left out (stubs) are found at their sectors, no carved
// file runs past the end of the image, and PhotoRec recovers no complete
// file that this pass misses. Built once per image:
// - tst_carving_finders_image: pictures, audio and camera raw files (the
//   size-finder samples and the raw and audio files of the shared test
//   data), fixture carving-finders-raw;
// - tst_carving_video_image: video containers (ffmpeg-made, written here and
//   the public samples of the shared test data) and HEIC photos, fixture
//   carving-video-raw;
// - tst_carving_neighbours_image: every complete sample of the carving
//   fixtures and the shared test data laid end to end, each at the sector
//   behind the one before (among them a Vorbis recording cut before its last
//   page with a phone's HEIC behind it, and a camera's seven-packet clip):
//   a file measured past its end swallows its neighbour, fixture
//   carving-neighbours.
// CARVED_IMAGE_DIR names the fixture, CARVED_IMAGE_MIN_FILES the least
// number of samples its manifest must list.
#include "tests/carving/CarvedImageCheck.h"

namespace tst_carving_sample_image {

using namespace CarvedImage;

namespace {
QString Dir() { return AgTest::FixtureDir() + QStringLiteral("/" CARVED_IMAGE_DIR); }
QString ImagePath() { return Dir() + QStringLiteral("/card.img"); }
} // namespace

class TestCarvingSampleImage : public QObject {
    Q_OBJECT
private:
    QVector<ManifestEntry> m_manifest;
    QVector<DumpLine> m_carved;
    qint64 m_imageSize = 0;

private slots:
    void initTestCase()
    {
        m_manifest = ReadManifest(Dir());
        QVERIFY(m_manifest.size() > CARVED_IMAGE_MIN_FILES);
        m_imageSize = QFileInfo(ImagePath()).size();
        m_carved = RunCarve(ImagePath());
        QVERIFY(!m_carved.isEmpty());
    }

    // One row per complete file: carved from its own sector with its own
    // bytes.
    void completeFilesComeOutWhole_data()
    {
        QTest::addColumn<qint64>("sector");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QByteArray>("sha");
        for (const ManifestEntry& e : m_manifest)
            if (e.kind == QLatin1String("whole"))
                QTest::newRow(qPrintable(e.name)) << e.offset / 512 << e.length << e.sha;
    }
    void completeFilesComeOutWhole()
    {
        QFETCH(qint64, sector);
        QFETCH(qint64, length);
        QFETCH(QByteArray, sha);
        QVector<DumpLine> atSector;
        for (const DumpLine& d : m_carved)
            if (d.sector == sector)
                atSector.append(d);
        QString found;
        for (const DumpLine& d : atSector) {
            if (d.sha == sha) {
                QCOMPARE(d.size, length);
                return;
            }
            found += QStringLiteral(" %1 (%2 bytes)").arg(d.path).arg(d.size);
        }
        QFAIL(qPrintable(QStringLiteral("not carved whole from sector %1; found there:%2")
                             .arg(sector)
                             .arg(found.isEmpty() ? QStringLiteral(" nothing") : found)));
    }

    void stubsFoundAtTheirSectors() { CheckStubsAtTheirSectors(m_manifest, m_carved); }

    void nothingRunsPastTheEnd() { CheckNothingRunsPastTheEnd(m_carved, m_imageSize); }

    void photorecFindsNothingMore() { CheckPhotorecFindsNothingMore(ImagePath(), m_manifest, m_carved); }
};

} // namespace tst_carving_sample_image

QTEST_GUILESS_MAIN(tst_carving_sample_image::TestCarvingSampleImage)
#include "tst_carving_sample_image.moc"
