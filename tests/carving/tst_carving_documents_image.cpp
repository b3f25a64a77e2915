// The raw carving pass over an image of documents, archives and data files
// (LibreOffice documents, zip archives, SQLite databases, texts, PostScript,
// RAR and ARJ archives, and the documents of the shared test data), run
// through the probe: every file comes out with its own SHA-256 under its
// document kind (the type folder of the carved file), no carved file runs
// past the end of the image, and PhotoRec recovers no complete file that
// this pass misses.
#include "tests/carving/CarvedImageCheck.h"

namespace tst_carving_documents_image {

using namespace CarvedImage;

namespace {
QString Dir() { return AgTest::FixtureDir() + QStringLiteral("/carving-documents-raw"); }
QString ImagePath() { return Dir() + QStringLiteral("/card.img"); }
} // namespace

class TestCarvingDocumentsImage : public QObject {
    Q_OBJECT
private:
    QVector<ManifestEntry> m_manifest;
    QVector<DumpLine> m_carved;
    qint64 m_imageSize = 0;

private slots:
    void initTestCase()
    {
        m_manifest = ReadManifest(Dir());
        QVERIFY(m_manifest.size() > 30);
        m_imageSize = QFileInfo(ImagePath()).size();
        m_carved = RunCarve(ImagePath());
        QVERIFY(!m_carved.isEmpty());
    }

    void everyFileComesOutWhole()
    {
        const QHash<QByteArray, DumpLine> bySha = BySha(m_carved);
        for (const ManifestEntry& e : m_manifest) {
            QVERIFY2(bySha.contains(e.sha), qPrintable(e.name));
            const DumpLine d = bySha.value(e.sha);
            QCOMPARE(d.size, e.length);
            // The document kind names the type folder and the extension.
            QCOMPARE(QFileInfo(d.path).dir().dirName(), e.kind);
            QCOMPARE(QFileInfo(d.path).suffix(), e.kind);
        }
    }


    void nothingRunsPastTheEnd() { CheckNothingRunsPastTheEnd(m_carved, m_imageSize); }

    void photorecFindsNothingMore() { CheckPhotorecFindsNothingMore(ImagePath(), m_manifest, m_carved); }
};

} // namespace tst_carving_documents_image

QTEST_GUILESS_MAIN(tst_carving_documents_image::TestCarvingDocumentsImage)
#include "tst_carving_documents_image.moc"
