// HEIC repair on the shared phone photos damaged in known ways: the repaired
// file decodes (heif-convert) to exactly the pixels of the undamaged photo.
// Other layouts and bad inputs are refused with a reason.
#include "photo_repair/heif/JpgRepair.h"
#include "photo_repair/jpeg/RepairEngineState.h"
#include "tests/photo_heif/HeifTestUtil.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <libheif/heif.h>

namespace tst_photo_heif {

namespace {

const char kIphone13[] = "athameem-iphone13-991825f7.HEIC"; // meta-first, 48 tiles, iinf at 99
const char kIphone11[] = "exifsamples-IMG_5195.HEIC";       // meta-first, 42 tiles, iinf at 100

// A photo of the shared test data, or (a path) a fixture.
QString Shared(const QString& name)
{
    return name.contains(QLatin1Char('/')) ? name : AgTest::TestDataDir() + "/heic/" + name;
}

// The iPhone 13 photo with an HDR gain map of 12 tiles and its XMP item.
QString OtherScalingLists(bool mild = false)
{
    return AgTest::FixtureDir()
           + (mild ? "/photo-heif/iphone13-scaling-mild.heic" : "/photo-heif/iphone13-scaling.heic");
}

QString GainMapGrid()
{
    return AgTest::FixtureDir() + "/photo-heif/iphone13-gainmap.heic";
}

uint32_t Be32(const QByteArray& b, int at)
{
    return (uint32_t(uchar(b[at])) << 24) | (uint32_t(uchar(b[at + 1])) << 16) | (uint32_t(uchar(b[at + 2])) << 8)
           | uchar(b[at + 3]);
}

// A picture of a HEIF file decoded as RGB, its width and height in front;
// empty when it does not decode. HANDLE is released.
QByteArray DecodedHandle(heif_image_handle* handle)
{
    heif_image* image = nullptr;
    QByteArray pixels;
    if (handle
        && heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code
               == heif_error_Ok) {
        const int w = heif_image_get_width(image, heif_channel_interleaved);
        const int h = heif_image_get_height(image, heif_channel_interleaved);
        int stride = 0;
        const uint8_t* plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
        pixels = QByteArray::number(w) + "x" + QByteArray::number(h) + ":";
        for (int y = 0; plane && y < h; ++y)
            pixels += QByteArray(reinterpret_cast<const char*>(plane + y * stride), 3 * w);
    }
    heif_image_release(image);
    heif_image_handle_release(handle);
    return pixels;
}

// The thumbnails (or, with AUXILIARY, the auxiliary pictures: each its type
// and the count of the metadata items that describe it in front) of a HEIF
// file's primary picture, each decoded; empty when there is none or one
// fails to decode.
QByteArrayList DecodedThumbnails(const QString& path, bool auxiliary = false)
{
    QByteArrayList thumbnails;
    heif_context* context = heif_context_alloc();
    heif_image_handle* primary = nullptr;
    if (heif_context_read_from_file(context, QFile::encodeName(path).constData(), nullptr).code == heif_error_Ok
        && heif_context_get_primary_image_handle(context, &primary).code == heif_error_Ok) {
        const int count = auxiliary ? heif_image_handle_get_number_of_auxiliary_images(primary, 0)
                                    : heif_image_handle_get_number_of_thumbnails(primary);
        QVector<heif_item_id> ids(count);
        if (auxiliary)
            heif_image_handle_get_list_of_auxiliary_image_IDs(primary, 0, ids.data(), count);
        else
            heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
        for (const heif_item_id id : ids) {
            heif_image_handle* handle = nullptr;
            QByteArray pixels;
            if (!auxiliary && heif_image_handle_get_thumbnail(primary, id, &handle).code == heif_error_Ok) {
                pixels = DecodedHandle(handle);
            } else if (auxiliary
                       && heif_image_handle_get_auxiliary_image_handle(primary, id, &handle).code == heif_error_Ok) {
                const char* type = nullptr;
                if (heif_image_handle_get_auxiliary_type(handle, &type).code == heif_error_Ok && type)
                    pixels = QByteArray(type) + " "
                             + QByteArray::number(heif_image_handle_get_number_of_metadata_blocks(handle, "mime"))
                             + " ";
                heif_image_handle_free_auxiliary_types(handle, &type);
                const QByteArray picture = DecodedHandle(handle);
                pixels = picture.isEmpty() ? QByteArray() : pixels + picture;
            }
            thumbnails << pixels;
            if (pixels.isEmpty())
                thumbnails.clear();
            if (pixels.isEmpty())
                break;
        }
        heif_image_handle_release(primary);
    }
    heif_context_free(context);
    return thumbnails;
}

// The decoded planes of a HEIF file (heif-convert to y4m), cached per file.
QByteArray DecodedPixels(const QString& path, QString* error)
{
    static QHash<QString, QByteArray> cache;
    const QByteArray key = AgTest::Sha256OfFile(path);
    if (cache.contains(key))
        return cache.value(key);
    QTemporaryDir dir;
    const QString out = dir.path() + "/decoded.y4m";
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("heif-convert"), {path, out}, 300000);
    if (r.exitCode != 0) {
        *error = QString::fromUtf8(r.out + r.err);
        return {};
    }
    const QByteArray pixels = AgTest::ReadAll(out);
    cache.insert(key, pixels);
    return pixels;
}

QString MakeCopy(const QString& folder, const QString& name, const std::function<void(QByteArray&)>& damage)
{
    QByteArray data = AgTest::ReadAll(Shared(name));
    damage(data);
    const QString path = folder + "/" + QFileInfo(name).fileName();
    AgTest::WriteAll(path, data);
    return path;
}

// Zeroes the item locations (their entries, not the box header).
void ZeroIloc(QByteArray& d)
{
    const int at = d.indexOf("iloc");
    const int size = int(Be32(d, at - 4));
    for (int i = at + 12; i < at - 4 + size; ++i)
        d[i] = 0;
}

// Turns a photo's picture by its irot property (quarter turns anticlockwise)
// and sets the orientation its EXIF data records to match (1 upright, 8 and
// 6 turned by a quarter, 3 by half).
void Turn(QByteArray& d, int angle)
{
    const int irot = d.indexOf("irot");
    d[irot + 4] = char(angle);
    static const int kExif[] = {1, 8, 3, 6};
    int tiff = d.indexOf(QByteArray("Exif\0\0MM\0*", 10)) + 6;
    if (tiff < 6)
        tiff = d.indexOf(QByteArray("Exif\0\0II*\0", 10)) + 6;
    QVERIFY(tiff >= 6);
    const bool be = d[tiff] == 'M';
    auto u16 = [&](int at) {
        return be ? (uchar(d[at]) << 8) | uchar(d[at + 1]) : uchar(d[at]) | (uchar(d[at + 1]) << 8);
    };
    const int ifd = tiff + int(be ? Be32(d, tiff + 4) : qFromLittleEndian<quint32>(d.constData() + tiff + 4));
    for (int e = 0; e < u16(ifd); ++e) {
        const int entry = ifd + 2 + 12 * e;
        if (u16(entry) == 0x0112) {
            d[entry + 8] = char(be ? 0 : kExif[angle]);
            d[entry + 9] = char(be ? kExif[angle] : 0);
        }
    }
}

void ResetState()
{
    EngineState().nAbortRequested = 0;
    EngineState().lstOutputFiles.clear();
    HeicState().pHeicInFile.reset();
    HeicState().pHeicOutFile.reset();
}

} // namespace

class TstPhotoHeif : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const char* tool : {"heif-convert", "heif-info"})
            if (!AgTest::HaveTool(QString::fromLatin1(tool)))
                QFAIL(AgTest::MissingTool(QString::fromLatin1(tool)));
    }
    void init()
    {
        ResetState();
        QVERIFY(m_out.isValid());
        EngineState().strOutputFolder = m_out.path();
    }

    // The normal repair of damaged phone photos.
    void repair_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("slices");
        QTest::newRow("iPhone 13, item locations zeroed") << kIphone13 << 0 << 48;
        QTest::newRow("iPhone 11, item locations zeroed") << kIphone11 << 0 << 42;
        QTest::newRow("iPhone 11, brands and item locations zeroed") << kIphone11 << 1 << 42;
        QTest::newRow("iPhone 13, meta box size beyond the file") << kIphone13 << 2 << 48;
        QTest::newRow("iPhone 13, item-location size beyond the file") << kIphone13 << 3 << 48;
    }
    void repair()
    {
        QFETCH(QString, name);
        QFETCH(int, damage);
        QFETCH(int, slices);
        QTemporaryDir in;
        const QString damaged = MakeCopy(in.path(), name, [&](QByteArray& d) {
            ZeroIloc(d);
            if (damage == 1)
                std::fill(d.begin() + 8, d.begin() + int(Be32(d, 0)), '\0'); // every brand of ftyp
            if (damage == 3) {
                const int iloc = d.indexOf("iloc");
                d[iloc - 4] = char(0x7F);
            }
            if (damage == 2) {
                const int meta = d.indexOf("meta");
                d[meta - 4] = char(0x7F); // the meta size runs past the end
            }
        });
        QString error;
        jpg_repair job;
        QCOMPARE(job.CountHeicSlices(damaged), uint32_t(slices));
        if (damage == 2) {
            // A meta box that runs past the end is not one of the known layouts.
            QCOMPARE(job.CheckHeicFile(damaged), 0);
            QVERIFY(!HeicState().strResultText.isEmpty());
            return;
        }
        QCOMPARE(job.CheckHeicFile(damaged), 1);
        const QString output = RepairHeicFile(job, damaged);
        QVERIFY2(job.WriteHeicSliceData(output), qPrintable(HeicState().strResultText));
        QCOMPARE(EngineState().lstOutputFiles, QStringList{QFileInfo(damaged).completeBaseName() + ".heic"});
        QCOMPARE(output, m_out.path() + "/HEIC_Repaired/" + QFileInfo(damaged).completeBaseName() + ".heic");
        int w = 0, h = 0;
        QString reason;
        QVERIFY2(HeicDecodes(output, &w, &h, &reason), qPrintable(reason));
        const QByteArray repaired = DecodedPixels(output, &error);
        QVERIFY2(!repaired.isEmpty(), qPrintable(error));
        const QByteArray original = DecodedPixels(Shared(name), &error);
        QVERIFY2(!original.isEmpty(), qPrintable(error));
        QVERIFY(repaired == original);
        QVERIFY(!HeicDecodes(damaged)); // the damage was real
    }

    // The photo's other items come along: its EXIF and XMP data, its
    // thumbnail and an HDR gain map of tiles with the XMP that describes it,
    // as heif-info and libheif list them for the undamaged photo (with the
    // item locations lost, the EXIF and XMP data found by their content; the
    // packet's closing zero byte is not part of the content; the thumbnail's
    // coded data in front of the first tile, the gain map's tiles behind the
    // photo's last one), the thumbnail and the gain map with their pixels.
    void otherItemsKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("locationsLost");
        QTest::newRow("iPhone 13") << kIphone13 << false;
        QTest::newRow("iPhone 11") << kIphone11 << false;
        QTest::newRow("iPhone 13, item locations zeroed") << kIphone13 << true;
        QTest::newRow("iPhone 11, item locations zeroed") << kIphone11 << true;
        QTest::newRow("iPhone 13, gain map of tiles") << GainMapGrid() << false;
        QTest::newRow("iPhone 13, gain map of tiles, item locations zeroed") << GainMapGrid() << true;
    }
    void otherItemsKept()
    {
        QFETCH(QString, name);
        QFETCH(bool, locationsLost);
        QTemporaryDir in;
        const QString damaged = MakeCopy(in.path(), name, [&](QByteArray& d) {
            if (locationsLost)
                ZeroIloc(d);
        });
        jpg_repair job;
        QCOMPARE(job.CheckHeicFile(damaged), 1);
        const QString output = RepairHeicFile(job, damaged);
        QVERIFY2(job.WriteHeicSliceData(output), qPrintable(HeicState().strResultText));
        // "thumbnail: WxH" and "Exif: N bytes" / "XMP: N bytes" of the primary picture.
        auto items = [](const QString& path) {
            const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("heif-info"), {path});
            QStringList lines;
            for (const QByteArray& line : r.out.split('\n')) {
                const QByteArray t = line.trimmed();
                if (t.startsWith("thumbnail:") || t.startsWith("Exif:") || t.startsWith("XMP:"))
                    lines << QString::fromUtf8(t);
            }
            return lines;
        };
        const QStringList original = items(Shared(name)), repaired = items(output);
        QVERIFY(original.filter(QStringLiteral("Exif:")).size() == 1);
        QCOMPARE(repaired.filter(QStringLiteral("thumbnail:")), original.filter(QStringLiteral("thumbnail:")));
        QCOMPARE(DecodedThumbnails(output), DecodedThumbnails(Shared(name)));
        // Auxiliary pictures (an HDR gain map), with their type, the XMP
        // that describes them and their pixels.
        const QByteArrayList auxiliary = DecodedThumbnails(Shared(name), true);
        QCOMPARE(DecodedThumbnails(output, true), auxiliary);
        QVERIFY(!name.contains(QLatin1Char('/'))
                || auxiliary.value(0).startsWith("urn:com:apple:photo:2020:aux:hdrgainmap 1 2016x1512:"));
        if (!locationsLost) {
            QCOMPARE(repaired, original);
            return;
        }
        QCOMPARE(repaired.filter(QStringLiteral("Exif:")), original.filter(QStringLiteral("Exif:")));
        for (const QString& xmp : original.filter(QStringLiteral("XMP:"))) {
            const int bytes = xmp.section(QLatin1Char(' '), 1, 1).toInt();
            QCOMPARE(repaired.filter(QStringLiteral("XMP:")),
                     QStringList(QStringLiteral("XMP: %1 bytes").arg(bytes - 1)));
        }
    }

    // The header is gone: the sample repair with a photo of the same camera
    // layout (here the undamaged photo itself) brings back the pixels.
    void sampleRepair_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("iPhone 13, everything before the slices zeroed") << kIphone13 << false;
        QTest::newRow("iPhone 11, only the slices left") << kIphone11 << true;
    }
    void sampleRepair()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        QTemporaryDir in;
        const QByteArray whole = AgTest::ReadAll(Shared(name));
        int first = whole.indexOf(QByteArray::fromHex("2801af")) - 4;
        for (const char* p : {"2801aee0", "2601afb0", "2601afe0"}) {
            const int at = whole.indexOf(QByteArray::fromHex(p));
            if (at >= 4 && at - 4 < first)
                first = at - 4;
        }
        const QString damaged = MakeCopy(in.path(), name, [&](QByteArray& d) {
            if (cut)
                d = d.mid(first);
            else
                std::fill(d.begin(), d.begin() + first, '\0');
        });
        jpg_repair job;
        QCOMPARE(job.CheckHeicFile(damaged), 0); // the normal repair refuses it
        HeicState().pHeicInFile.reset();
        QVERIFY(job.CountHeicSlices(damaged) > 0);
        const QString output = RepairHeicWithSample(job, damaged, Shared(name));
        QCOMPARE(QFileInfo(output).fileName(), QFileInfo(damaged).fileName());
        QVERIFY2(job.WriteHeicSliceData(output), qPrintable(HeicState().strResultText));
        QString error;
        const QByteArray repaired = DecodedPixels(output, &error);
        QVERIFY2(!repaired.isEmpty(), qPrintable(error));
        // The photo's rotation went with its header and EXIF data: the
        // picture comes back as it was stored.
        const QString upright = MakeCopy(in.path(), name, [](QByteArray& d) { Turn(d, 0); });
        QVERIFY(repaired == DecodedPixels(upright, &error));
    }

    // A photo of the phone whose meta box is zeroed, repaired with a photo of
    // the same phone held another way as sample: the repaired photo takes the
    // orientation that its own EXIF data (in the media data) records, not the
    // sample's, and the tiles decode to the photo's own pixels.
    void sampleRotationNotApplied_data()
    {
        QTest::addColumn<int>("photoAngle");  // the damaged photo's quarter turns before the damage
        QTest::addColumn<int>("sampleAngle"); // the sample's
        QTest::newRow("landscape photo, portrait sample") << 0 << 3;
        QTest::newRow("portrait photo, landscape sample") << 3 << 0;
    }
    void sampleRotationNotApplied()
    {
        QFETCH(int, photoAngle);
        QFETCH(int, sampleAngle);
        QTemporaryDir in;
        QDir().mkpath(in.path() + "/photo");
        QDir().mkpath(in.path() + "/sample");
        const QString photo = MakeCopy(in.path() + "/photo", kIphone13, [&](QByteArray& d) { Turn(d, photoAngle); });
        const QString sample = MakeCopy(in.path() + "/sample", kIphone13, [&](QByteArray& d) { Turn(d, sampleAngle); });
        const QSize size = photoAngle % 2 ? QSize(3024, 4032) : QSize(4032, 3024);
        const QString damaged = in.path() + "/IMG_0001.HEIC";
        QByteArray d = AgTest::ReadAll(photo);
        const int meta = d.indexOf("meta") - 4;
        std::fill(d.begin() + meta, d.begin() + meta + int(Be32(d, meta)), '\0');
        QVERIFY(AgTest::WriteAll(damaged, d));

        jpg_repair job;
        QCOMPARE(job.CountHeicSlices(damaged), 48u);
        const QString output = RepairHeicWithSample(job, damaged, sample);
        QVERIFY2(job.WriteHeicSliceData(output), qPrintable(HeicState().strResultText));
        int w = 0, h = 0;
        QString reason;
        QVERIFY2(HeicDecodes(output, &w, &h, &reason), qPrintable(reason));
        QCOMPARE(QSize(w, h), size);
        QString error;
        const QByteArray repaired = DecodedPixels(output, &error);
        QVERIFY2(!repaired.isEmpty(), qPrintable(error));
        QVERIFY(repaired == DecodedPixels(photo, &error));
    }

    // The parameter sets of a file against its slices: every shared file
    // and fixture decodes with its own sets, the iPhone photo whose sets
    // carry other scaling lists than its slices were coded with does not.
    void ownParameterSets_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("blocky");
        for (const char* name : {kIphone13, kIphone11, "nokia-autumn_1440x960.heic", "nokia-cheers_1440x960.heic",
                                 "nokia-crowd_1440x960.heic", "nokia-ski_jump_1440x960.heic", "libheif-example.heic",
                                 "libheif-rainbow-451x461.heic", "exifsamples-samplefilehub.heif"})
            QTest::newRow(name) << Shared(name) << false;
        QTest::newRow("iPhone 13 with an HDR gain map") << GainMapGrid() << false;
        QTest::newRow("iPhone 13 with other scaling lists") << OtherScalingLists() << true;
        QTest::newRow("iPhone 13 with scaling lists close to its own") << OtherScalingLists(true) << true;
    }
    void ownParameterSets()
    {
        QFETCH(QString, path);
        QFETCH(bool, blocky);
        QCOMPARE(HeicDecodesBlocky(path), blocky);
    }

    // A photo of the phone whose meta box is zeroed, repaired with a sample
    // of the same phone: with the phone's own settings it is plainly
    // repaired; with a sample whose scaling lists are not the photo's, every
    // tile decodes blocky and the status says the settings may be the
    // sample's. A sample coded at another initial QP makes noise of every
    // tile (the slices' QP and their entropy coding start from it): it is
    // refused as one that does not fit the photo, and nothing is written.
    void sampleSettings_data()
    {
        QTest::addColumn<QString>("photo");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<bool>("named");
        QTest::addColumn<bool>("fits");
        QTest::newRow("iPhone 13, sample of the phone") << Shared(kIphone13) << Shared(kIphone13) << false << true;
        QTest::newRow("iPhone 11, sample of the phone") << Shared(kIphone11) << Shared(kIphone11) << false << true;
        QTest::newRow("iPhone 13, sample with other scaling lists")
            << Shared(kIphone13) << OtherScalingLists() << true << true;
        QTest::newRow("iPhone 13, sample with scaling lists close to the photo's")
            << Shared(kIphone13) << OtherScalingLists(true) << true << true;
        QTest::newRow("iPhone 13, sample coded at another QP")
            << Shared(kIphone13) << AgTest::FixtureDir() + "/photo-heif/iphone13-qp.heic" << false << false;
    }
    void sampleSettings()
    {
        QFETCH(QString, photo);
        QFETCH(QString, sample);
        QFETCH(bool, named);
        QFETCH(bool, fits);
        QTemporaryDir in;
        const QString damaged = in.path() + "/IMG_0002.HEIC";
        QByteArray d = AgTest::ReadAll(photo);
        const int meta = d.indexOf("meta") - 4;
        std::fill(d.begin() + meta, d.begin() + meta + int(Be32(d, meta)), '\0');
        QVERIFY(AgTest::WriteAll(damaged, d));
        jpg_repair job;
        QVERIFY(job.CountHeicSlices(damaged) > 0);
        const QString output = RepairHeicWithSample(job, damaged, sample);
        if (!fits) {
            QVERIFY(!job.WriteHeicSliceData(output));
            QVERIFY2(HeicState().strResultText.startsWith("the sample does not fit this photo: "),
                     qPrintable(HeicState().strResultText));
            QVERIFY(!QFileInfo::exists(output));
            return;
        }
        QVERIFY2(job.WriteHeicSliceData(output), qPrintable(HeicState().strResultText));
        QVERIFY(HeicDecodes(output));
        const QString settings = QStringLiteral("its picture may be decoded with the sample's settings, not its own");
        QCOMPARE(HeicState().strLeftOut.contains(settings), named);
        if (!named)
            QVERIFY2(HeicState().strLeftOut.isEmpty(), qPrintable(HeicState().strLeftOut));
    }

    // A sample of another capture layout writes nothing and lists nothing.
    void sampleOfAnotherLayout()
    {
        QTemporaryDir in;
        const QString damaged =
            MakeCopy(in.path(), kIphone13, [](QByteArray& d) { std::fill(d.begin(), d.begin() + 3000, '\0'); });
        jpg_repair job;
        QCOMPARE(job.CountHeicSlices(damaged), 48u);
        const QString output = RepairHeicWithSample(job, damaged, Shared(kIphone11));
        QVERIFY(!job.WriteHeicSliceData(output));
        QVERIFY(!QFileInfo::exists(output));
        QVERIFY(EngineState().lstOutputFiles.isEmpty());
        QVERIFY(!HeicState().strResultText.isEmpty());
    }

    // Files of other encoders and bad inputs: refused with a reason, nothing written.
    void refused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("Nokia HEIC") << Shared("nokia-autumn_1440x960.heic");
        QTest::newRow("libheif example") << Shared("libheif-example.heic");
        QTest::newRow("libheif odd size") << Shared("libheif-rainbow-451x461.heic");
        QTest::newRow("small HEIF") << Shared("exifsamples-samplefilehub.heif");
        QTest::newRow("empty") << "empty";
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("slice with a length just below 2^32") << "wrap";
        QTest::newRow("boxes past the end") << "boxes";
    }
    void refused()
    {
        QFETCH(QString, path);
        QTemporaryDir in;
        if (path == "empty") {
            path = in.path() + "/empty.heic";
            AgTest::WriteAll(path, QByteArray());
        } else if (path == "missing") {
            path = in.path() + "/missing.heic";
        } else if (path == "folder") {
            path = in.path();
        } else if (path == "wrap") {
            path = in.path() + "/wrap.heic";
            AgTest::WriteAll(path, QByteArray(16, 'x') + QByteArray::fromHex("fffffffc2801af84") + QByteArray(64, 'y')
                                       + QByteArray::fromHex("000000042601afb0"));
        } else if (path == "boxes") {
            path = in.path() + "/boxes.heic";
            QByteArray d = AgTest::ReadAll(Shared(kIphone13)).left(30000);
            const int iref = d.indexOf("iref");
            d[iref - 4] = char(0x7F); // iref reaches past the file and the meta box
            AgTest::WriteAll(path, d);
        }
        jpg_repair job;
        const uint32_t count = job.CountHeicSlices(path);
        QVERIFY(count < 2);
        QCOMPARE(job.CheckHeicFile(path), 0);
        QVERIFY(!HeicState().strResultText.isEmpty());
        QVERIFY(!HeicState().pHeicInFile);
        const QString output = RepairHeicFile(job, path);
        QVERIFY(!job.WriteHeicSliceData(output));
        QVERIFY(!QFileInfo::exists(output));
        QVERIFY(EngineState().lstOutputFiles.isEmpty());
    }

    // The check of each picture's tiles: every undamaged HEIF file of the
    // test data passes whole; damaged coded data in tiles that still decode
    // names the picture and its tiles (the gain map's tiles are items 53 to
    // 64, the photo's 1 to 48).
    void damagedTiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVector<int>>("tiles");
        QTest::addColumn<int>("damage");
        QTest::addColumn<QString>("words");
        const int none = -1, middle = int(HeifTest::TileDamage::ChangeMiddle),
                  half = int(HeifTest::TileDamage::ZeroHalf), longUnit = int(HeifTest::TileDamage::LongUnit);
        const QStringList shared =
            QDir(AgTest::TestDataDir() + "/heic").entryList({"*.heic", "*.HEIC", "*.heif"}, QDir::Files, QDir::Name);
        QVERIFY(shared.size() >= 9);
        for (const QString& name : shared)
            QTest::newRow(qPrintable(name + ", undamaged")) << Shared(name) << QVector<int>() << none << QString();
        QTest::newRow("gain map grid, undamaged") << GainMapGrid() << QVector<int>() << none << QString();
        QTest::newRow("a gain map tile changed mid-tile")
            << GainMapGrid() << QVector<int>{56} << middle << "its HDR gain map is damaged (tile 4 of 12)";
        QTest::newRow("two gain map tiles half zeroed")
            << GainMapGrid() << QVector<int>{54, 61} << half << "its HDR gain map is damaged (tiles 2, 9 of 12)";
        QTest::newRow("a photo tile and a gain map tile changed")
            << GainMapGrid() << QVector<int>{5, 64} << middle
            << "its picture is damaged (tile 5 of 48); its HDR gain map is damaged (tile 12 of 12)";
        QTest::newRow("a gain map tile's unit reaching past it")
            << GainMapGrid() << QVector<int>{53} << longUnit << "its HDR gain map is damaged (tile 1 of 12)";
        QTest::newRow("the last photo tile half zeroed")
            << Shared(kIphone13) << QVector<int>{48} << half << "its picture is damaged (tile 48 of 48)";
    }
    void damagedTiles()
    {
        QFETCH(QString, path);
        QFETCH(QVector<int>, tiles);
        QFETCH(int, damage);
        QFETCH(QString, words);
        if (damage >= 0) {
            const QByteArray original = AgTest::ReadAll(path);
            const QByteArray damaged = HeifTest::DamageTiles(original, tiles, HeifTest::TileDamage(damage));
            QVERIFY(damaged != original);
            path = m_out.path() + "/damaged.heic";
            QVERIFY(AgTest::WriteAll(path, damaged));
        }
        QCOMPARE(HeicDamagedPictures(path), words);
    }

    void fifo()
    {
        QTemporaryDir in;
        AgTest::Fifo fifo(in.path() + "/pipe.heic");
        QVERIFY(fifo.Made());
        jpg_repair job;
        QVERIFY(fifo.OpenedWithin([&] {
            QCOMPARE(job.CountHeicSlices(fifo.Path()), 0u);
            QCOMPARE(job.CheckHeicFile(fifo.Path()), 0);
        }));
    }

    // Slice counts, capture-layout flags and labels.
    void layouts_data()
    {
        QTest::addColumn<uint32_t>("count");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("flags");
        QTest::newRow("48") << 48u << "standard" << 1;
        QTest::newRow("36: two flags") << 36u << "square_Iphone_OR_selfieThreeRatioFour_Android" << 2;
        QTest::newRow("25: two flags") << 25u << "square_selfieIphone_OR_FullPhotoAndroid" << 2;
        QTest::newRow("42: a flag, no label") << 42u << "" << 1;
        QTest::newRow("55: a flag, no label") << 55u << "" << 1;
        QTest::newRow("433") << 433u << "High_MP_Camera" << 1;
        QTest::newRow("500: none") << 500u << "" << 0;
    }
    void layouts()
    {
        QFETCH(uint32_t, count);
        QFETCH(QString, label);
        QFETCH(int, flags);
        ClearHeicLayoutFlags();
        QCOMPARE(SetHeicLayoutFlags(count), flags > 0);
        const HeicRepairState& st = HeicState();
        const int set = st.nLayout48 + st.nLayout40_42 + st.nLayout28 + st.nLayout6_35_55 + st.nLayout36 + st.nLayout25
                        + st.nLayout31_36 + st.nLayout25_33_51 + st.nLayout37_50 + st.nLayout41_61 + st.nLayout26
                        + st.nLayout29 + st.nLayout22 + st.nLayout267_433 + st.nLayout49_71 + st.nLayout43;
        QCOMPARE(set, flags);
        QCOMPARE(HeicLayoutLabel(count), label);
    }

private:
    QTemporaryDir m_out;
};

} // namespace tst_photo_heif

QTEST_MAIN(tst_photo_heif::TstPhotoHeif)
#include "tst_photo_heif.moc"
