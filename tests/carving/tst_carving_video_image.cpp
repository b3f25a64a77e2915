// The raw carving pass over an image of video containers (ffmpeg-made,
// written here and the public samples of the shared test data) and HEIC
// photos, run through the probe: every complete file comes out with its own
// SHA-256, the metadata stubs are found at their sectors, no carved file
// runs past the end of the image, and PhotoRec recovers no complete file
// that this pass misses.
#include "tests/carving/CarvedImageCheck.h"

using namespace CarvedImage;

namespace {
QString Dir() { return AgTest::FixtureDir() + QStringLiteral("/carving-video-raw"); }
QString ImagePath() { return Dir() + QStringLiteral("/card.img"); }
} // namespace

class TestCarvingVideoImage : public QObject {
    Q_OBJECT
private:
    QVector<ManifestEntry> m_manifest;
    QVector<DumpLine> m_carved;
    qint64 m_imageSize = 0;

private slots:
    void initTestCase()
    {
        m_manifest = ReadManifest(Dir());
        QVERIFY(m_manifest.size() > 25);
        m_imageSize = QFileInfo(ImagePath()).size();
        m_carved = RunCarve(ImagePath());
        QVERIFY(!m_carved.isEmpty());
    }

    void completeFilesComeOutWhole()
    {
        const QHash<QByteArray, DumpLine> bySha = BySha(m_carved);
        for (const ManifestEntry& e : m_manifest) {
            if (e.kind != QLatin1String("whole"))
                continue;
            QVERIFY2(bySha.contains(e.sha), qPrintable(e.name));
            QCOMPARE(bySha.value(e.sha).size, e.length);
        }
    }

    void stubsFoundAtTheirSectors() { CheckStubsAtTheirSectors(m_manifest, m_carved); }

    void nothingRunsPastTheEnd() { CheckNothingRunsPastTheEnd(m_carved, m_imageSize); }

    void photorecFindsNothingMore() { CheckPhotorecFindsNothingMore(ImagePath(), m_manifest, m_carved); }
};

QTEST_GUILESS_MAIN(TestCarvingVideoImage)
#include "tst_carving_video_image.moc"
