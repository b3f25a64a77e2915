// Pictures for the preview window: decoding through Qt's plugins, libheif
// and LibRaw, scaled to the window, pictures too large to hold refused
// before they are decoded; and the conversion table of temporary copies.
#include "recovery/preview/ImageConversion.h"
#include "recovery/preview/PictureLoader.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_preview_decoders {

namespace {

// A picture with some structure, so that a decode is not trivially equal.
QImage Sample(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, ((x + y) * 255) / (w + h)));
    return img;
}

QString Write(const QString& path, const QImage& img, const char* format)
{
    QImageWriter w(path, format);
    if (qstrcmp(format, "jpg") == 0)
        w.setQuality(95);
    return w.write(img) ? path : QString();
}

uint32_t Crc32(const QByteArray& data)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : data) {
        crc ^= uint8_t(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray Be32(uint32_t v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (24 - 8 * i)) & 0xFF);
    return b;
}

// A PNG that claims width x height pixels (valid signature, header, an
// empty data chunk and the end chunk).
QByteArray PngClaiming(uint32_t width, uint32_t height)
{
    const QByteArray ihdr = QByteArray("IHDR") + Be32(width) + Be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray idat = QByteArray("IDAT") + QByteArray::fromHex("789c030000000001"); // no pixels
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Be32(13) + ihdr + Be32(Crc32(ihdr)) + Be32(8) + idat + Be32(Crc32(idat))
           + Be32(0) + QByteArray("IEND") + Be32(Crc32("IEND"));
}

// A 2 x 1 GIF (Qt reads GIF; it has no GIF writer).
const QByteArray kGif = QByteArray::fromHex(
    "47494638396102000100800000ff000000ff0021f90400000000002c00000000020001000002024c01003b");

// Mean distance of two pictures' pixels (0 to 255).
double Distance(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class TestPreviewDecoders : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Each format Qt's plugins read is decoded to the picture written, at
    // its size when it fits the bound and scaled with its aspect kept when
    // it does not.
    void qtFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("bound");
        QTest::addColumn<QSize>("expected");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("PNG") << "a.png" << QByteArray("png") << QSize(1000, 1000) << QSize(400, 300) << 0.0;
        QTest::newRow("PNG scaled") << "b.png" << QByteArray("png") << QSize(200, 200) << QSize(200, 150) << -1.0;
        QTest::newRow("JPEG") << "c.jpg" << QByteArray("jpg") << QSize() << QSize(400, 300) << 6.0;
        QTest::newRow("JPEG scaled while decoded") << "d.JPG" << QByteArray("jpg") << QSize(100, 100) << QSize(100, 75) << -1.0;
        QTest::newRow("TIFF") << "e.tif" << QByteArray("tiff") << QSize(400, 300) << QSize(400, 300) << 0.0;
        QTest::newRow("WebP") << "f.webp" << QByteArray("webp") << QSize(800, 800) << QSize(400, 300) << 8.0;
        QTest::newRow("BMP named .dat") << "g.dat" << QByteArray("bmp") << QSize(800, 800) << QSize(400, 300) << 0.0;
    }
    void qtFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QSize, bound);
        QFETCH(QSize, expected);
        QFETCH(double, tolerance);
        QVERIFY2(QImageWriter::supportedImageFormats().contains(format), format.constData());
        const QImage original = Sample(400, 300);
        const QString path = Write(m_dir.filePath(name), original, format.constData());
        QVERIFY(!path.isEmpty());
        QString why;
        const QImage img = preview::LoadPreviewPicture(path, bound, &why);
        QVERIFY2(!img.isNull(), qPrintable(why));
        QCOMPARE(img.size(), expected);
        if (tolerance >= 0)
            QVERIFY(Distance(img, original) <= tolerance);
        else
            QVERIFY(Distance(img, original.scaled(expected, Qt::KeepAspectRatio, Qt::SmoothTransformation)) <= 12);
    }

    // HEIF through libheif: the shared photos decode at their size.
    void heif_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Nokia sample") << "heic/nokia-autumn_1440x960.heic" << QSize(1440, 960);
        QTest::newRow("libheif sample") << "heic/libheif-rainbow-451x461.heic" << QSize(451, 461);
    }
    void heif()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QString why;
        const QImage img = preview::LoadPreviewPicture(AgTest::TestDataDir() + QLatin1Char('/') + file, QSize(), &why);
        QVERIFY2(!img.isNull(), qPrintable(why));
        QCOMPARE(img.size(), size);
        const QImage small = preview::LoadPreviewPicture(AgTest::TestDataDir() + QLatin1Char('/') + file, QSize(200, 200), &why);
        QCOMPARE(small.size(), size.scaled(200, 200, Qt::KeepAspectRatio));
        // Not one flat colour: the picture itself came through.
        QVERIFY(img.pixel(size.width() / 4, size.height() / 4) != img.pixel(3 * size.width() / 4, 3 * size.height() / 4)
                || img.pixel(0, 0) != img.pixel(size.width() / 2, size.height() / 2));
    }

    // A camera RAW file shows the preview the camera embedded (a DNG made
    // from a metadata-only sample with a preview put in by exiftool); a RAW
    // without picture data gives a reason, no picture.
    void cameraRaw()
    {
        if (!AgTest::HaveTool(QStringLiteral("exiftool")))
            QFAIL(AgTest::MissingTool(QStringLiteral("exiftool")));
        const QImage original = Sample(320, 240);
        const QString jpg = Write(m_dir.filePath(QStringLiteral("embedded.jpg")), original, "jpg");
        const QString dng = m_dir.filePath(QStringLiteral("camera.dng"));
        const AgTest::ProcessResult r = AgTest::Run(
            QStringLiteral("exiftool"), {QStringLiteral("-q"), QStringLiteral("-PreviewImage<=") + jpg, QStringLiteral("-o"), dng,
                                         AgTest::TestDataDir() + QStringLiteral("/raw/exiftool-DNG.dng")});
        QVERIFY2(r.exitCode == 0 && QFileInfo::exists(dng), r.err.constData());
        QString why;
        const QImage img = preview::LoadPreviewPicture(dng, QSize(), &why);
        QVERIFY2(!img.isNull(), qPrintable(why));
        QCOMPARE(img.size(), original.size());
        QVERIFY(Distance(img, original) <= 6);

        const QImage none = preview::LoadPreviewPicture(AgTest::TestDataDir() + QStringLiteral("/raw/exiftool-Nikon.nef"), QSize(), &why);
        QVERIFY(none.isNull());
        QVERIFY(!why.isEmpty());
    }

    // Pictures that claim more pixels than a preview holds are refused
    // before any pixel memory is taken; damaged and missing files give a
    // reason.
    void refusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("why");
        QTest::newRow("PNG of 100000 x 100000") << PngClaiming(100000, 100000) << "bomb.png" << "picture too large";
        QTest::newRow("PNG of 2^31 x 2") << PngClaiming(0x7FFFFFFF, 2) << "wide.png" << "";
        QTest::newRow("truncated JPEG head") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) << "cut.jpg" << "";
        QTest::newRow("not a picture") << QByteArray(5000, 'x') << "text.jpg" << "";
        QTest::newRow("HEIF brand, no boxes") << QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24) << "x.heic" << "";
        QTest::newRow("RAW name, text inside") << QByteArray(300, 'r') << "x.cr2" << "";
    }
    void refusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, why);
        const QString path = m_dir.filePath(name);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        QString reason;
        QVERIFY(preview::LoadPreviewPicture(path, QSize(640, 480), &reason).isNull());
        QVERIFY(!reason.isEmpty());
        if (!why.isEmpty())
            QCOMPARE(reason, why);
        QVERIFY(preview::LoadPreviewPicture(m_dir.filePath(QStringLiteral("missing.png")), QSize(), &reason).isNull());
        QCOMPARE(reason, QStringLiteral("no such file"));
    }

    // The conversion table: BMP, PNG and TIF into PNG, JPG into JPG, each
    // into a new file beside the input, which is then gone; every other
    // case returns the input unchanged and keeps it (GIF, for which Qt has
    // no writer, "jpeg", "tiff", RAW names, undecodable pictures, folders).
    void conversion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("writeAs"); // empty: the GIF bytes; "junk": not a picture
        QTest::addColumn<QString>("outSuffix");  // empty: not converted
        QTest::newRow("BMP upper case") << "in.BMP" << QByteArray("bmp") << "png";
        QTest::newRow("PNG") << "in.png" << QByteArray("png") << "png";
        QTest::newRow("TIF") << "in.tif" << QByteArray("tiff") << "png";
        QTest::newRow("JPG") << "in.jpg" << QByteArray("jpg") << "jpg";
        QTest::newRow("GIF") << "in.gif" << QByteArray() << "";
        QTest::newRow("jpeg is outside the table") << "in.jpeg" << QByteArray("jpg") << "";
        QTest::newRow("tiff is outside the table") << "in.tiff" << QByteArray("tiff") << "";
        QTest::newRow("RAW name") << "in.nef" << QByteArray("jpg") << "";
        QTest::newRow("PNG that does not decode") << "bad.png" << QByteArray("junk") << "";
    }
    void conversion()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, writeAs);
        QFETCH(QString, outSuffix);
        QTemporaryDir dir;
        const QString input = dir.filePath(name);
        const QImage original = Sample(64, 48);
        if (writeAs.isEmpty() || writeAs == "junk") {
            QFile f(input);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(writeAs.isEmpty() ? kGif : QByteArray(200, 'j'));
        } else {
            QVERIFY(!Write(input, original, writeAs.constData()).isEmpty());
        }
        const QByteArray before = AgTest::Sha256OfFile(input);
        const QString out = preview::ConvertImageFile(input);
        if (outSuffix.isEmpty()) {
            QCOMPARE(out, input);
            QCOMPARE(AgTest::Sha256OfFile(input), before);
            return;
        }
        QVERIFY(out != input);
        QVERIFY(!QFileInfo::exists(input));
        QCOMPARE(QFileInfo(out).absolutePath(), QFileInfo(input).absolutePath());
        QVERIFY(QFileInfo(out).fileName().startsWith(QLatin1String("ConvertedFile")));
        QCOMPARE(QFileInfo(out).suffix(), outSuffix);
        QImageReader reader(out);
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), outSuffix == QLatin1String("png") ? QByteArray("png") : QByteArray("jpeg"));
        QVERIFY(Distance(reader.read(), original) <= (outSuffix == QLatin1String("jpg") ? 10 : 0));
    }

    // Two conversions in one folder never meet; a folder given as input is
    // returned as it is and stays.
    void conversionNamesAndFolders()
    {
        QTemporaryDir dir;
        const QString a = Write(dir.filePath(QStringLiteral("a.png")), Sample(8, 8), "png");
        const QString b = Write(dir.filePath(QStringLiteral("b.png")), Sample(9, 9), "png");
        const QString outA = preview::ConvertImageFile(a);
        const QString outB = preview::ConvertImageFile(b);
        QVERIFY(outA != outB);
        QCOMPARE(QImage(outA).size(), QSize(8, 8));
        QCOMPARE(QImage(outB).size(), QSize(9, 9));
        const QString sub = dir.filePath(QStringLiteral("folder.png"));
        QVERIFY(QDir().mkpath(sub));
        QCOMPARE(preview::ConvertImageFile(sub), sub);
        QVERIFY(QFileInfo(sub).isDir());
    }
};

} // namespace tst_preview_decoders

QTEST_MAIN(tst_preview_decoders::TestPreviewDecoders)
#include "tst_preview_decoders.moc"
