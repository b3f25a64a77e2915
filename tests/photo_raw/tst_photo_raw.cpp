// The preview extractors on the shared camera RAW stubs (exiftool's own
// extraction is the oracle) and on small synthetic files that show the walks,
// the fallback scans, the names and the refusals.
#include "photo_repair/raw/PreviewExtract.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

namespace tst_photo_raw {

namespace {

// The pixel pattern depends only on the size and the seed, so a call with the same arguments gives
// the same picture, while other sizes or seeds give bytes that the tests can tell apart when they
// compare whole files.
QByteArray MakeJpeg(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 31) & 255, (y * 5 + seed) & 255, (x ^ y) & 255));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return data;
}

// The same image as a camera stores its previews: no APP0, the tables first.
QByteArray Bare(const QByteArray& jpeg)
{
    // Bytes 2 and 3 hold the first marker after the SOI. Anything but APP0 leaves the JPEG as it
    // is.
    if (jpeg.mid(2, 2) != QByteArray("\xFF\xE0"))
        return jpeg;
    // The segment length is big-endian and counts its own two bytes but not the marker. With a
    // length of 16 the segment covers bytes 2 to 19, so the result is the two SOI bytes followed
    // by everything from byte 20, which is 4 + length.
    const int length = (uchar(jpeg[4]) << 8) | uchar(jpeg[5]);
    return jpeg.left(2) + jpeg.mid(4 + length);
}

// Writes in place and grows the array only when the field would not fit. Bytes that a resize adds
// below the field are not set to zero, so callers that need zeros start from a filled array.
void Put16(QByteArray& b, int off, uint16_t v, bool be)
{
    if (b.size() < off + 2)
        b.resize(off + 2);
    b[off] = char(be ? v >> 8 : v);
    b[off + 1] = char(be ? v : v >> 8);
}
void Put32(QByteArray& b, int off, uint32_t v, bool be)
{
    if (b.size() < off + 4)
        b.resize(off + 4);
    // Big-endian shifts by 24, 16, 8 and 0, little-endian by 0, 8, 16 and 24; the cast to char
    // keeps the low byte of each result.
    for (int i = 0; i < 4; ++i)
        b[off + i] = char(be ? v >> (24 - 8 * i) : v >> (8 * i));
}

// One 12-byte TIFF directory entry in file order. The value field holds the value itself when it
// fits in four bytes, otherwise the file offset of the data, as for the image resources in
// tiffPhotoshopThumbnail.
struct Entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value;
};

// Writes a directory at OFF; returns the offset of its next-directory field.
int PutIfd(QByteArray& b, int off, const QVector<Entry>& entries, bool be)
{
    Put16(b, off, uint16_t(entries.size()), be);
    for (int i = 0; i < entries.size(); ++i) {
        const int e = off + 2 + 12 * i;
        Put16(b, e, entries[i].tag, be);
        Put16(b, e + 2, entries[i].type, be);
        Put32(b, e + 4, entries[i].count, be);
        // The value is written as a full 32-bit number. In little-endian files a SHORT then lands
        // in the first two bytes, where TIFF expects it; a big-endian directory with SHORT values
        // would need them shifted up by 16. The callers here all use little-endian.
        Put32(b, e + 8, entries[i].value, be);
    }
    const int next = off + 2 + 12 * entries.size();
    // A next offset of 0 ends the chain. A caller that wants a further directory overwrites it
    // through the returned offset: three entries at 8 put the field at 8 + 2 + 36 = 46.
    Put32(b, next, 0, be);
    return next;
}

// The eight header bytes are the byte order mark, the number 42 and the offset of the first
// directory. That offset is fixed at 8, so callers must place IFD0 there.
QByteArray TiffHeader(bool be)
{
    QByteArray b;
    if (be)
        b = QByteArray::fromHex("4d4d002a00000008");
    else
        b = QByteArray::fromHex("49492a0008000000");
    return b;
}

// A TIFF-structured RAW: IFD0 with a preview pair (PREVIEW), IFD1 with a
// thumbnail pair (THUMB); LENGTH0 overrides the stated preview length.
QByteArray TwoIfdRaw(const QByteArray& preview, const QByteArray& thumb, int64_t length0 = -1)
{
    QByteArray b = TiffHeader(false);
    b.resize(256);
    const int previewAt = 256;
    const int thumbAt = previewAt + preview.size();
    // A negative LENGTH0 means the true size. Only the stated length changes; the preview bytes
    // are still written whole, so the thumbnail stays where IFD1 says it is.
    const uint32_t len0 = length0 < 0 ? uint32_t(preview.size()) : uint32_t(length0);
    const int next = PutIfd(b, 8, {{256, 4, 1, 64}, {513, 4, 1, uint32_t(previewAt)}, {514, 4, 1, len0}}, false);
    // Links IFD0 to IFD1. IFD0 ends at byte 50 and IFD1 runs from 100 to 130, so neither touches
    // the other or the image data at 256.
    Put32(b, next, 100, false);
    PutIfd(b, 100, {{513, 4, 1, uint32_t(thumbAt)}, {514, 4, 1, uint32_t(thumb.size())}}, false);
    b.resize(256);
    return b + preview + thumb + QByteArray(64, '\0');
}

// Runs one extractor and returns the names it reported, relative to FOLDER. The target points to
// the local list, which lives until the call returns. A null abort pointer means that the run has
// no stop flag.
QStringList Extract(PreviewExtractor extractor, const QString& path, const QString& folder,
                    const std::atomic<int>* abort = nullptr)
{
    QStringList outputs;
    PreviewTarget target;
    target.outputFolder = folder;
    target.outputs = &outputs;
    target.abort = abort;
    extractor(target, path);
    return outputs;
}

// With -b exiftool prints the raw bytes of the tag, so the result can be compared with an
// extracted file directly. A tag that the file lacks gives no JPEG data, which is why callers test
// for the SOI bytes before they count a result.
QByteArray Exiftool(const QString& tag, const QString& path)
{
    const AgTest::ProcessResult r = AgTest::Run(QStringLiteral("exiftool"), {"-b", "-" + tag, path});
    return r.out;
}

} // namespace

// Qt Test runs each private slot as a test, except initTestCase, which comes first, and the slots
// ending in _data, which fill the rows for the test of the same name. The test then runs once per
// row, and QFETCH must name the columns with the same types.
class TstPhotoRaw : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the remaining tests, so none of them runs against an
        // absent oracle and compares with empty output.
        if (!AgTest::HaveTool(QStringLiteral("exiftool")))
            QFAIL(AgTest::MissingTool(QStringLiteral("exiftool")));
    }

    // Every shared stub: each output equals one of exiftool's previews that
    // is a JPEG, and each such preview of exiftool's is written. The stubs'
    // other previews are placeholder texts: no output for them.
    void sharedStubs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("expected");
        QTest::newRow("cr2") << "exiftool-CanonRaw.cr2" << 0;
        QTest::newRow("crw") << "exiftool-CanonRaw.crw" << 0;
        QTest::newRow("dng") << "exiftool-DNG.dng" << 0;
        QTest::newRow("raw") << "exiftool-KyoceraRaw.raw" << 0;
        QTest::newRow("mrw") << "exiftool-Minolta.mrw" << 0;
        QTest::newRow("nef") << "exiftool-Nikon.nef" << 0;
        QTest::newRow("rw2 JpgFromRaw") << "exiftool-Panasonic.rw2" << 1;
    }
    void sharedStubs()
    {
        QFETCH(QString, file);
        QFETCH(int, expected);
        const QString path = AgTest::TestDataDir() + "/raw/" + file;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QList<QByteArray> oracle;
        for (const char* tag : {"PreviewImage", "JpgFromRaw", "ThumbnailImage", "OtherImage"}) {
            const QByteArray data = Exiftool(tag, path);
            if (data.startsWith("\xFF\xD8"))
                oracle << data;
        }
        // Checks the oracle before the extractor. Without this, a stub or an exiftool that gave a
        // different number of JPEGs would shift the meaning of the checks below.
        QCOMPARE(oracle.size(), expected);
        QTemporaryDir out;
        const QStringList outputs =
            Extract(PreviewExtractorForSuffix(QFileInfo(path).suffix().toUpper()), path, out.path());
        QCOMPARE(outputs.size(), expected);
        for (const QString& name : outputs)
            QVERIFY2(oracle.contains(AgTest::ReadAll(out.path() + "/" + name)), qPrintable(name));
        // Counts the files on disk as well as the reported names, so a file written without being
        // reported also fails the test.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), expected);
    }

    // Synthetic files: names, order and exact bytes.
    void synthetic_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QByteArray>>("contents");
        QTest::addColumn<bool>("oracle"); // exiftool extracts the same previews
        // Three sizes and three seeds keep the images distinct, so a swapped or misnumbered output
        // fails the byte comparison.
        const QByteArray big = Bare(MakeJpeg(64, 48, 1));
        const QByteArray small = Bare(MakeJpeg(16, 12, 2));
        const QByteArray third = Bare(MakeJpeg(24, 24, 3));

        QTest::newRow("ARW: IFD0 preview and IFD1 thumbnail")
            << "ARW" << TwoIfdRaw(big, small) << QStringList{"cam_1.jpg", "cam_2.jpg"} << QList<QByteArray>{big, small}
            << true;
        // The stated length is 1048576 bytes, far more than the file holds. The thumbnail keeps
        // the number 2 although no first output exists: the number belongs to the slot, not to the
        // count of files written.
        QTest::newRow("ARW: preview stated past the end of the file, thumbnail kept")
            << "ARW" << TwoIfdRaw(big, small, 1 << 20) << QStringList{"cam_2.jpg"} << QList<QByteArray>{small} << true;
        QTest::newRow("SR2: 513 without 514 gives no length") << "SR2" <<
            [&] {
                QByteArray b = TwoIfdRaw(big, small);
                // Entries start at 8 + 2 and take 12 bytes each, so 8 + 2 + 24 = 34 is the tag
                // field of the third entry. The offset in tag 513 stays valid but has no length
                // beside it.
                Put16(b, 8 + 2 + 24, 515, false); // the 514 entry of IFD0 becomes another tag
                return b;
            }() << QStringList{"cam_2.jpg"} << QList<QByteArray>{small}
                                                              << true;
        QTest::newRow("ARW: IFD0 count 77 is not walked, the multi scan finds both") << "ARW" << [&] {
            QByteArray b = TwoIfdRaw(big, small);
            // Offset 8 is the entry count of IFD0. The images and their positions stay as they
            // were, so only the scan over the bytes can still find them.
            Put16(b, 8, 77, false);
            return b;
        }() << QStringList{"cam_1.jpg", "cam_2.jpg"} << QList<QByteArray>{big, small} << false;
        // The second image is left out here, unlike in the row above, where the file has just two
        // and both are written. The number in the name again follows the output, so the third
        // image becomes cam_2.
        QTest::newRow("ARW without structure: multi scan takes the first and the third image")
            << "ARW" << QByteArray(40, 'x') + big + QByteArray(8, 'y') + small + third + QByteArray(16, '\0')
            << QStringList{"cam_1.jpg", "cam_2.jpg"} << QList<QByteArray>{big, third} << false;
        QTest::newRow("PEF outputs are .jpeg") << "PEF" << QByteArray(8, 'z') + big + QByteArray(16, '\0')
                                               << QStringList{"cam_1.jpeg"} << QList<QByteArray>{big} << false;
        // The file holds the image from its D8 byte on, while the expected content is the whole
        // JPEG. The output is therefore one byte longer than the run it was copied from.
        QTest::newRow("MRW fallback writes the missing leading FF")
            << "MRW" << QByteArray(8, 'z') + big.mid(1) + QByteArray(16, '\0') << QStringList{"cam_1.jpg"}
            << QList<QByteArray>{big} << false;
        QTest::newRow("garbage: nothing")
            << "NEF" << QByteArray(4096, 'q') << QStringList{} << QList<QByteArray>{} << false;
    }
    void synthetic()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(QList<QByteArray>, contents);
        QFETCH(bool, oracle);
        QTemporaryDir dir;
        const QString path = dir.path() + "/cam." + suffix.toLower();
        QVERIFY(AgTest::WriteAll(path, file));
        // This folder does not exist yet, so the rows with expected files also need the extractor
        // to create it.
        const QString out = dir.path() + "/out";
        const QStringList outputs = Extract(PreviewExtractorForSuffix(suffix), path, out);
        // The lists are compared in order and before the contents are read. A mismatch returns
        // from the test at once, so the loop below only reads names that were really reported.
        QCOMPARE(outputs, names);
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(AgTest::ReadAll(out + "/" + names[i]), contents[i]);
        QCOMPARE(AgTest::ReadAll(path), file); // the source is never written
        if (oracle) {
            QList<QByteArray> extracted;
            for (const char* tag : {"PreviewImage", "ThumbnailImage", "JpgFromRaw"}) {
                const QByteArray data = Exiftool(tag, path);
                if (data.startsWith("\xFF\xD8"))
                    extracted << data;
            }
            // Equal counts plus the lookup below show that both sides found the same previews. The
            // order is left open, because exiftool is asked tag by tag and its tags need not
            // follow the output numbers.
            QCOMPARE(extracted.size(), contents.size());
            for (const QByteArray& c : contents)
                QVERIFY(extracted.contains(c));
        }
    }

    // A TIFF with a Photoshop thumbnail (image resource 1036): the output is
    // exiftool's PhotoshopThumbnail byte for byte.
    void tiffPhotoshopThumbnail()
    {
        const QByteArray thumb = MakeJpeg(40, 30, 4);
        // An image resource is the signature 8BIM, the id 0x040C (1036), an empty name padded to
        // two bytes, the data size and the data. Its numbers are big-endian even inside this
        // little-endian TIFF.
        QByteArray resource = QByteArray("8BIM") + QByteArray::fromHex("040c0000");
        // The thumbnail data opens with a 28-byte header and the JPEG follows directly, so an
        // extractor has to skip these bytes. The row length of 120 is 40 pixels of three bytes.
        QByteArray data(28, '\0');
        Put32(data, 0, 1, true);         // format: JPEG
        Put32(data, 4, 40, true);        // width
        Put32(data, 8, 30, true);        // height
        Put32(data, 12, 120, true);      // row bytes
        Put32(data, 16, 120 * 30, true); // total size
        Put32(data, 20, uint32_t(thumb.size()), true);
        Put16(data, 24, 24, true);
        Put16(data, 26, 1, true);
        data += thumb;
        QByteArray size;
        Put32(size, 0, uint32_t(data.size()), true);
        resource += size + data;
        // Resource data is padded to an even length. The pad byte is not part of the size field,
        // which was written before it, but it does count in the length of tag 34377.
        if (resource.size() % 2)
            resource += '\0';
        QByteArray b = TiffHeader(false);
        // Ten entries from offset 8 end with the next field at 130 to 133, so both the one-byte
        // strip at 190 and the resources at 200 lie clear of the directory. Adding entries must
        // keep it below 190.
        const int resAt = 200;
        PutIfd(b, 8,
               {{256, 3, 1, 1},
                {257, 3, 1, 1},
                {258, 3, 1, 8},
                {259, 3, 1, 1},
                {262, 3, 1, 1},
                {273, 4, 1, 190},
                {277, 3, 1, 1},
                {278, 3, 1, 1},
                {279, 4, 1, 1},
                {34377, 7, uint32_t(resource.size()), uint32_t(resAt)}},
               false);
        b.resize(resAt);
        b += resource;
        QTemporaryDir dir;
        const QString path = dir.path() + "/scan.tif";
        QVERIFY(AgTest::WriteAll(path, b));
        const QByteArray oracle = Exiftool(QStringLiteral("PhotoshopThumbnail"), path);
        // Shows first that exiftool reads the built file as intended; the extractor is then held
        // to the same bytes.
        QCOMPARE(oracle, thumb);
        const QStringList outputs = Extract(ExtractTiffPreview, path, dir.path() + "/out");
        QCOMPARE(outputs, QStringList{"scan_1.jpg"});
        QCOMPARE(AgTest::ReadAll(dir.path() + "/out/scan_1.jpg"), oracle);
    }

    // CR3 boxes: THMB after the CMT boxes, PRVW in the top-level uuid and the
    // full-size JPEG of the first track; a CMT box of size 0 ends the search.
    void cr3Boxes_data()
    {
        QTest::addColumn<bool>("zeroCmt");
        QTest::newRow("camera layout") << false;
        QTest::newRow("CMT3 of size 0") << true;
    }
    void cr3Boxes()
    {
        QFETCH(bool, zeroCmt);
        const QByteArray full = MakeJpeg(96, 64, 5);
        const QByteArray prvw = MakeJpeg(48, 32, 6);
        const QByteArray thmb = MakeJpeg(16, 16, 7);
        // The size field counts the eight bytes of size and type as well as the body: a body of 8
        // bytes gives a box of size 16. Nested calls build inner boxes first, so each outer size
        // already includes them.
        auto box = [](const char* type, const QByteArray& body) {
            QByteArray b;
            Put32(b, 0, uint32_t(body.size() + 8), true);
            return b + QByteArray(type, 4) + body;
        };
        const QByteArray ftyp = box("ftyp", QByteArray("crx ") + QByteArray(4, '\0') + "crx isom");
        // The thumbnail's width, height and length sit at body offsets 4, 6 and 8, and the JPEG
        // starts at body offset 16.
        QByteArray thmbBody(16, '\0');
        Put16(thmbBody, 4, 16, true);
        Put16(thmbBody, 6, 16, true);
        Put32(thmbBody, 8, uint32_t(thmb.size()), true);
        thmbBody += thmb;
        QByteArray cmt3 = box("CMT3", QByteArray(8, '\0'));
        // Only the size field changes; the box still takes 16 bytes, so the sizes of the enclosing
        // boxes remain right. A walk that steps by the stated size would stay on this box for
        // ever, hence the need to stop there, before THMB.
        if (zeroCmt)
            Put32(cmt3, 0, 0, true);
        const QByteArray canonUuid =
            box("uuid", QByteArray(16, '\x85') + box("CNCV", "CanonCR3_001/00.09.00/00.00.00")
                            + box("CMT1", QByteArray(8, '\0')) + box("CMT2", QByteArray(8, '\0')) + cmt3
                            + box("CMT4", QByteArray(8, '\0')) + box("THMB", thmbBody));
        const QByteArray mvhd = box("mvhd", QByteArray(100, '\0'));
        // The first track: stsz and co64; the offsets are patched below.
        QByteArray stsz(12, '\0');
        // The sample size follows four bytes of version and flags. It gives the length of the
        // full-size JPEG, while co64 gives its position.
        Put32(stsz, 4, uint32_t(full.size()), true);
        QByteArray co64(16, '\0');
        Put32(co64, 4, 1, true);
        const QByteArray trak = box("trak", box("CRAW", QByteArray(32, '\0')) + box("stsz", stsz) + box("co64", co64));
        QByteArray moov = box("moov", canonUuid + mvhd + trak);
        QByteArray prvwBody(12, '\0');
        Put16(prvwBody, 6, 48, true);
        Put16(prvwBody, 8, 32, true);
        Put32(prvwBody, 12, uint32_t(prvw.size()), true);
        prvwBody = QByteArray(4, '\0') + prvwBody.mid(0, 12);
        QByteArray prvwBox = box("PRVW", prvwBody.mid(0, 8) + QByteArray(4, '\0') + prvwBody.mid(12) + prvw);
        const QByteArray uuid = box("uuid", QByteArray(16, '\xEA') + QByteArray(8, '\0') + prvwBox);
        QByteArray file = ftyp + moov + uuid;
        // The offset of the mdat box is known only once all boxes before it are joined, so co64 is
        // patched afterwards. Patching in place keeps every box size and offset as it is.
        const int mdatAt = file.size();
        file += box("mdat", full + QByteArray(32, '\0'));
        // co64's first chunk offset: the full-size JPEG inside mdat.
        const int co64At = file.indexOf("co64");
        // Counted from the type name: 4 bytes of type, 4 of version and flags, 4 of entry count,
        // then a 64-bit offset. Its high half at +12 stays zero and the low half is at +16. The
        // added 8 skips the mdat header.
        Put32(file, co64At + 16, uint32_t(mdatAt + 8), true);
        // PRVW's JPEG length at T + 16.
        const int prvwAt = file.indexOf("PRVW");
        // From the type name on, the body starts at +4, the length is at +16 and the JPEG follows
        // at +20, which the next check confirms.
        Put32(file, prvwAt + 16, uint32_t(prvw.size()), true);
        QCOMPARE(file.mid(prvwAt + 20, 2), QByteArray("\xFF\xD8"));
        QCOMPARE(file.mid(4, 4), QByteArray("ftyp"));
        // The ftyp box takes 24 bytes, the moov header 8, the uuid header and its identifier 24
        // and the CNCV header 8, so the signature starts at 64. A change to any box before it
        // moves this position.
        QCOMPARE(file.mid(64, 8), QByteArray("CanonCR3"));

        QTemporaryDir dir;
        const QString path = dir.path() + "/IMG_0001.CR3";
        QVERIFY(AgTest::WriteAll(path, file));
        const QStringList outputs = Extract(ExtractCr3Preview, path, dir.path() + "/out");
        if (zeroCmt) {
            // Without THMB the other two keep their numbers: 1 is the full-size image, 2 the PRVW
            // image and 3 the thumbnail.
            QCOMPARE(outputs, (QStringList{"IMG_0001_1.jpg", "IMG_0001_2.jpg"}));
        } else {
            QCOMPARE(outputs, (QStringList{"IMG_0001_1.jpg", "IMG_0001_2.jpg", "IMG_0001_3.jpg"}));
            QCOMPARE(AgTest::ReadAll(dir.path() + "/out/IMG_0001_3.jpg"), thmb);
        }
        QCOMPARE(AgTest::ReadAll(dir.path() + "/out/IMG_0001_1.jpg"), full);
        QCOMPARE(AgTest::ReadAll(dir.path() + "/out/IMG_0001_2.jpg"), prvw);
    }

    // Without the CanonCR3 signature: the fallback scan names the first,
    // second and third image "_3", "_2", "_1".
    void cr3Fallback()
    {
        const QByteArray a = MakeJpeg(8, 8, 8), b = MakeJpeg(12, 8, 9), c = MakeJpeg(16, 8, 10);
        QTemporaryDir dir;
        // The two dots show that the output stem ends at the first one: x_1.jpg, not x.y_1.jpg.
        const QString path = dir.path() + "/x.y.CR3";
        QVERIFY(AgTest::WriteAll(path, QByteArray(16, 'm') + a + b + c + QByteArray(8, '\0')));
        const QStringList outputs = Extract(ExtractCr3Preview, path, dir.path() + "/out");
        QCOMPARE(outputs, (QStringList{"x_1.jpg", "x_2.jpg", "x_3.jpg"}));
        // The numbers run against the file order, so the last image in the file gets 1 and the
        // first gets 3.
        QCOMPARE(AgTest::ReadAll(dir.path() + "/out/x_1.jpg"), c);
        QCOMPARE(AgTest::ReadAll(dir.path() + "/out/x_3.jpg"), a);
    }

    // Bad inputs for every extractor: no output, no hang, nothing read out of
    // bounds (the sanitizers watch); a set stop flag ends the scans at once.
    void badInputs()
    {
        QTemporaryDir dir;
        const QString empty = dir.path() + "/empty.nef";
        QVERIFY(AgTest::WriteAll(empty, QByteArray()));
        const QString tiny = dir.path() + "/tiny.nef";
        // A big-endian header whose directory at 8 claims 65535 entries, while the file ends right
        // after the count.
        QVERIFY(AgTest::WriteAll(tiny, QByteArray::fromHex("4d4d002a00000008ffff")));
        const QString truncated = dir.path() + "/cut.nef";
        // The cut at 120 leaves IFD0 whole, ends IFD1 in the middle of its second entry and
        // removes both images, so the stated offsets from 256 on point past the end.
        QVERIFY(AgTest::WriteAll(truncated, TwoIfdRaw(MakeJpeg(32, 32, 1), MakeJpeg(8, 8, 2)).left(120)));
        // Opening a pipe for reading normally waits for a writer, so an extractor that opened it
        // like a plain file could hang here.
        AgTest::Fifo fifo(dir.path() + "/pipe.nef");
        QVERIFY(fifo.Made());
        // The same suffixes are listed again in denseMarkers; a newly supported one belongs in
        // both lists. The extractor is chosen from this list and not from the file name, so each
        // one gets all the .nef files.
        const QStringList suffixes = {"ARW", "BAY", "CR2", "CR3", "CRW", "DNG", "ERF", "MRW", "NEF", "NRW",
                                      "ORF", "PEF", "RAF", "RAW", "RW2", "SR2", "SRF", "SRW", "TIF"};
        for (const QString& suffix : suffixes) {
            PreviewExtractor extractor = PreviewExtractorForSuffix(suffix);
            QVERIFY2(extractor, qPrintable(suffix));
            for (const QString& path : {empty, tiny, truncated, dir.path() + "/missing.nef", dir.path()})
                QVERIFY2(Extract(extractor, path, dir.path() + "/out").isEmpty(), qPrintable(suffix + " " + path));
            QVERIFY(fifo.OpenedWithin([&] { Extract(extractor, fifo.Path(), dir.path() + "/out"); }));
            // The flag is set before the call, so the extractor meets it on its first look. The
            // file does contain images, so an empty result is not just due to an input with
            // nothing in it.
            const std::atomic<int> stop{1};
            const QString threeImages = dir.path() + "/three.arw";
            QVERIFY(AgTest::WriteAll(threeImages, QByteArray(9, 'a') + Bare(MakeJpeg(8, 8, 1)) + Bare(MakeJpeg(8, 8, 2))
                                                      + Bare(MakeJpeg(8, 8, 3)) + QByteArray(9, '\0')));
            QVERIFY(Extract(extractor, threeImages, dir.path() + "/out", &stop).isEmpty());
        }
        // An extractor may create the folder before it finds nothing to write, so an empty folder
        // is accepted as well as none.
        QVERIFY(!QFileInfo::exists(dir.path() + "/out") || QDir(dir.path() + "/out").isEmpty());
    }

    // Files dense with markers (every second byte pair an SOI or an EOI, and
    // a TIFF image resource in front): every extractor reads them in one
    // pass instead of once per marker, so this ends within the test's limit.
    void denseMarkers()
    {
        // A little-endian TIFF with one entry: tag 0x8649 (34377), type 7, count 0, offset 26. The
        // header takes 8 bytes, the count 2, the entry 12 and the next field 4, so offset 26 is
        // exactly where the 8BIM signature begins.
        QByteArray dense = QByteArray::fromHex("49492a0008000000"
                                               "0100"
                                               "4986"
                                               "0700"
                                               "00000000"
                                               "1a000000"
                                               "00000000")
                           + QByteArray("8BIM\x04\x0c\0\0", 8);
        QByteArray run;
        // Gives 4 MiB in groups of one EOI and two SOIs, about 699,000 SOIs in all. Reading on to
        // the end of the file from each of them would take over a million million byte steps.
        for (int i = 0; i < (1 << 20); ++i)
            run += (i % 3 == 0) ? QByteArray("\xFF\xD9\x00\x00", 4) : QByteArray("\xFF\xD8\xFF\xE1", 4);
        dense += run;
        QTemporaryDir dir;
        const QString path = dir.path() + "/dense.raw";
        QVERIFY(AgTest::WriteAll(path, dense));
        for (const char* suffix : {"ARW", "BAY", "CR2", "CR3", "CRW", "DNG", "ERF", "MRW", "NEF", "NRW", "ORF", "PEF",
                                   "RAF", "RAW", "RW2", "SR2", "SRF", "SRW", "TIF"}) {
            const QStringList outputs =
                Extract(PreviewExtractorForSuffix(QString::fromLatin1(suffix)), path, dir.path() + "/out");
            // Which images come out of such data is left open; the test only asks that a reported
            // file exists and is not empty.
            for (const QString& name : outputs)
                QVERIFY(QFileInfo(dir.path() + "/out/" + name).size() > 0);
        }
    }
};

} // namespace tst_photo_raw

// The class with Q_OBJECT is defined in this source file, so the code that moc generates for it
// has to be included here, after the definition.
QTEST_MAIN(tst_photo_raw::TstPhotoRaw)
#include "tst_photo_raw.moc"
