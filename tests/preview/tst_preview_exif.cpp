// The EXIF reader: the JPEG and HEIF photos of the shared test images
// against exiftool -n on every field the reader fills, and hand-made blocks
// for the rules of the walk (byte orders, GPS signs, damaged lengths and
// offsets, counts that would wrap in 32 bits).
#include "recovery/carving/ExifReader.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <cmath>
#include <functional>

namespace tst_preview_exif {

using exif::ExifInfo;

namespace {

// ---- a small writer of EXIF blocks ------------------------------------------

struct Entry {
    // The members stand in the order that the brace initialisers below rely on. count is in units
    // of format, not in bytes, and nothing checks it against value, so a test can declare a count
    // that its bytes do not back.
    uint16_t tag;
    uint16_t format;
    uint32_t count;
    QByteArray value; // in the block's byte order; > 4 bytes go behind the directory
    // When set, value is ignored and field goes into the entry verbatim, which is how offsets and
    // counts that point nowhere are made.
    bool rawField = false;
    uint32_t field = 0; // the value field as it stands when rawField
};

// Builds directories in one byte order. Entry values are turned into bytes as soon as an entry is
// made and are copied unchanged later, so intel must be set before the first entry is built and
// stay the same until Block() returns.
struct Writer {
    bool intel = true;
    QByteArray U16(uint16_t v) const
    {
        // 0x1234 becomes 34 12 for Intel order and 12 34 for Motorola order.
        QByteArray b(2, 0);
        b[intel ? 0 : 1] = char(v & 0xFF);
        b[intel ? 1 : 0] = char(v >> 8);
        return b;
    }
    QByteArray U32(uint32_t v) const
    {
        QByteArray b(4, 0);
        // i counts from the lowest byte, which lands at index 0 in Intel order and at index 3 in
        // Motorola order.
        for (int i = 0; i < 4; ++i)
            b[intel ? i : 3 - i] = char((v >> (8 * i)) & 0xFF);
        return b;
    }
    QByteArray Rational(uint32_t n, uint32_t d) const { return U32(n) + U32(d); }
    Entry Ascii(uint16_t tag, const QByteArray& text, bool nul = true) const
    {
        // The NUL is part of the count: "S" has count 2 and fits into the value field, "Maker" has
        // count 6 and goes behind the directory.
        const QByteArray v = nul ? text + '\0' : text;
        return {tag, 2, uint32_t(v.size()), v};
    }
    // The two bytes are padded behind, not in front, by Directory(), so the value sits at the
    // start of the 4-byte field in both byte orders.
    Entry Short(uint16_t tag, uint16_t v) const { return {tag, 3, 1, U16(v)}; }
    Entry Long(uint16_t tag, uint32_t v) const { return {tag, 4, 1, U32(v)}; }
    Entry Rat(uint16_t tag, uint32_t n, uint32_t d) const { return {tag, 5, 1, Rational(n, d)}; }
    // For entries whose count or offset is to be wrong on purpose; no value bytes are written for
    // them.
    Entry Raw(uint16_t tag, uint16_t format, uint32_t count, uint32_t field) const
    {
        return {tag, format, count, QByteArray(), true, field};
    }

    // A directory at TIFF offset `at`: count, entries, next link 0, then
    // the long values. Offsets of sub-directories are filled by the caller.
    QByteArray Directory(uint32_t at, const QVector<Entry>& entries) const
    {
        QByteArray dir = U16(uint16_t(entries.size()));
        QByteArray tail;
        // Long values start behind the count (2 bytes), the entries (12 each) and the next link
        // (4). One entry at offset 8 gives 8 + 2 + 12 + 4 = 26.
        const uint32_t tailAt = at + 2 + 12 * uint32_t(entries.size()) + 4;
        for (const Entry& e : entries) {
            dir += U16(e.tag) + U16(e.format) + U32(e.count);
            if (e.rawField) {
                dir += U32(e.field);
            } else if (e.value.size() <= 4) {
                dir += e.value + QByteArray(4 - e.value.size(), 0);
            } else {
                // The offset is taken before the value is appended, so it names the value's first
                // byte. It counts from the TIFF header, not from the "Exif" signature 6 bytes
                // earlier.
                dir += U32(tailAt + uint32_t(tail.size()));
                tail += e.value;
                // Keeps the next value on an even offset. The padding byte is not part of the
                // entry's count.
                if (tail.size() % 2)
                    tail += '\0';
            }
        }
        dir += U32(0);
        return dir + tail;
    }

    // "Exif" 00 00, TIFF header, IFD0 (with pointers to the EXIF and GPS
    // directories when they are given).
    QByteArray Block(QVector<Entry> ifd0, const QVector<Entry>& exif = {}, const QVector<Entry>& gps = {}) const
    {
        // Sizes first, to place the sub-directories behind IFD0.
        auto size = [this](uint32_t at, const QVector<Entry>& e) { return uint32_t(Directory(at, e).size()); };
        // Each sub-directory that is present costs IFD0 one more entry, a pointer.
        const int extra = (exif.isEmpty() ? 0 : 1) + (gps.isEmpty() ? 0 : 1);
        // The probe has as many entries as the final IFD0. The dummy pointers hold 0, but a LONG
        // stays inside its entry whatever its value, so the measured size is also the final one.
        QVector<Entry> probe = ifd0;
        for (int i = 0; i < extra; ++i)
            probe << Long(0xFFFF, 0);
        const uint32_t ifd0At = 8;
        // With one short text and a GPS directory, IFD0 takes 2 + 2 * 12 + 4 = 30 bytes, and the
        // next directory starts at 8 + 30 = 38.
        const uint32_t exifAt = ifd0At + size(ifd0At, probe);
        // Without an EXIF directory the GPS directory takes its place directly behind IFD0. The
        // directories must be appended below in this same order, or the pointers miss them.
        const uint32_t gpsAt = exifAt + (exif.isEmpty() ? 0 : size(exifAt, exif));
        // The pointers go behind the caller's entries, so the tags of IFD0 need not be in
        // ascending order.
        if (!exif.isEmpty())
            ifd0 << Long(0x8769, exifAt);
        if (!gps.isEmpty())
            ifd0 << Long(0x8825, gpsAt);
        // Order mark, magic and IFD0 offset make 2 + 2 + 4 = 8 bytes, which is why ifd0At is 8.
        QByteArray tiff = (intel ? QByteArray("II") : QByteArray("MM")) + U16(42) + U32(ifd0At);
        tiff += Directory(ifd0At, ifd0);
        if (!exif.isEmpty())
            tiff += Directory(exifAt, exif);
        if (!gps.isEmpty())
            tiff += Directory(gpsAt, gps);
        // The explicit length keeps the two NULs, at which a plain literal would end.
        return QByteArray("Exif\0\0", 6) + tiff;
    }
};

// A JPEG around a block: SOI, APP1 with the block, a tiny rest, EOI.
QByteArray JpegWith(const QByteArray& block, int lengthField = -1)
{
    // A segment length counts its own two bytes but not the FF E1 marker, hence + 2. A lengthField
    // of 0 or more is written instead, without a check against the real size.
    const int len = lengthField >= 0 ? lengthField : block.size() + 2;
    QByteArray seg("\xFF\xE1", 2);
    seg.append(char(len >> 8)).append(char(len & 0xFF));
    return QByteArray("\xFF\xD8", 2) + seg + block + QByteArray("\xFF\xDA\x00\x02\x11\x22\xFF\xD9", 8);
}

int ParseJpeg(const QByteArray& bytes, ExifInfo* info)
{
    exif::ClearExifInfo(info);
    return exif::ParseExifFromImage(info, reinterpret_cast<const uint8_t*>(bytes.constData()),
                                       uint32_t(bytes.size()), QStringLiteral("JPEG"));
}

// Feeds the block directly to the segment parser, with no image around it. Clearing first lets a
// test reuse one ExifInfo without values of an earlier block showing through.
int ParseBlock(const QByteArray& block, ExifInfo* info)
{
    exif::ClearExifInfo(info);
    return exif::ParseExifSegment(info, reinterpret_cast<const uint8_t*>(block.constData()), uint32_t(block.size()));
}

// A box of an ISO base media file.
QByteArray Box(const char* type, const QByteArray& body)
{
    QByteArray b(4, 0);
    // The size covers the 4 size bytes and the 4 type bytes as well as the body. It is big-endian
    // whatever byte order the EXIF block inside uses.
    const uint32_t size = uint32_t(body.size() + 8);
    for (int i = 0; i < 4; ++i)
        b[i] = char((size >> (24 - 8 * i)) & 0xFF);
    return b + QByteArray(type, 4) + body;
}

QByteArray Be32(uint32_t v)
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (24 - 8 * i)) & 0xFF);
    return b;
}

QByteArray Be16(uint16_t v) { return QByteArray(1, char(v >> 8)) + QByteArray(1, char(v & 0xFF)); }

// A minimal HEIF file whose "Exif" item (id 2) holds block; the major brand
// as given. No FF D9 pair anywhere.
QByteArray HeifWith(const QByteArray& block, const char* brand)
{
    // Major brand, minor version 0, then the compatible brands mif1 and heic. These stay the same
    // whatever brand is passed in.
    const QByteArray ftyp = Box("ftyp", QByteArray(brand, 4) + Be32(0) + QByteArray("mif1heic", 8));
    // The leading number tells how many bytes to skip behind it to reach the TIFF header; here
    // they are the 6 bytes of the signature.
    const QByteArray item = Be32(6) + block; // TIFF header 6 bytes into the block
    // Version 2 entries: item id, protection index 0, item type and an empty name. Item 1 is an
    // image item, so the reader has to choose by type and cannot just take the first one.
    const QByteArray infe1 = Box("infe", QByteArray("\x02\0\0\0", 4) + Be16(1) + Be16(0) + QByteArray("hvc1", 4) + '\0');
    const QByteArray infe2 = Box("infe", QByteArray("\x02\0\0\0", 4) + Be16(2) + Be16(0) + QByteArray("Exif", 4) + '\0');
    const QByteArray iinf = Box("iinf", QByteArray(4, 0) + Be16(2) + infe1 + infe2);
    // iloc version 0: offset and length 4 bytes, no base offset; item 2 gets
    // one extent whose offset is patched once the layout is known.
    auto iloc = [&](uint32_t offset) {
        // 0x44 declares 4-byte offsets and lengths, 0x00 no base offset. Then follow one item, its
        // id 2, data reference 0, one extent, and that extent's offset and length.
        return Box("iloc", QByteArray(4, 0) + QByteArray("\x44\x00", 2) + Be16(1) + Be16(2) + Be16(0) + Be16(1)
                               + Be32(offset) + Be32(uint32_t(item.size())));
    };
    auto meta = [&](uint32_t offset) { return Box("meta", QByteArray(4, 0) + iinf + iloc(offset)); };
    // The offset field has a fixed width, so the meta box built with offset 0 is as long as the
    // final one and can be used for measuring.
    const int head = ftyp.size() + meta(0).size();
    const QByteArray mdat = Box("mdat", item);
    // + 8 steps over the header of mdat to the item itself. mdat comes last, so cutting bytes off
    // the file cuts into the item.
    return ftyp + meta(uint32_t(head + 8)) + mdat;
}

// ---- exiftool as the reference ----------------------------------------------

QJsonObject ExifTool(const QString& path)
{
    // -n gives plain numbers instead of readable text, -j gives JSON and -G1 puts the group before
    // each name, which makes the keys look like those in Fields().
    const AgTest::ProcessResult r = AgTest::Run(
        QStringLiteral("exiftool"), {QStringLiteral("-n"), QStringLiteral("-j"), QStringLiteral("-G1"),
                                     QStringLiteral("-IFD0:all"), QStringLiteral("-ExifIFD:all"), QStringLiteral("-GPS:all"), path});
    // The JSON is an array with one object for each file. Output that does not parse as an array
    // yields an empty object, which looks to the caller like a file without EXIF fields.
    const QJsonArray all = QJsonDocument::fromJson(r.out).array();
    return all.isEmpty() ? QJsonObject() : all.first().toObject();
}

QString RightTrimmed(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// The tolerance is relative to b, the reference, above 1 and absolute below it: 0.004 for a width
// of 4000, 0.000001 for an exposure time of 0.004.
bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }

// One row of the comparison: the key in exiftool's JSON, a function that brings our value into
// exiftool's form, and the kind, which selects text or numeric comparison and the value expected
// when exiftool lists nothing.
struct Field {
    const char* key;
    std::function<QVariant(const ExifInfo&)> ours;
    enum Kind { Text, Number } kind;
};

QVector<Field> Fields()
{
    using F = Field;
    // Some values are converted before they can be compared. The signed GPS values lose their
    // sign, because the references are compared in rows of their own. The three flash members are
    // packed back into the tag's bits: fired 1, return 0 and mode 3 give 1 | 0 | 24 = 25.
    return {
        {"IFD0:ImageDescription", [](const ExifInfo& i) { return QVariant(i.strImageDescription); }, F::Text},
        {"IFD0:Make", [](const ExifInfo& i) { return QVariant(i.strMake); }, F::Text},
        {"IFD0:Model", [](const ExifInfo& i) { return QVariant(i.strModel); }, F::Text},
        {"IFD0:Orientation", [](const ExifInfo& i) { return QVariant(i.wOrientation); }, F::Number},
        {"IFD0:BitsPerSample", [](const ExifInfo& i) { return QVariant(i.wBitsPerSample); }, F::Number},
        {"IFD0:Software", [](const ExifInfo& i) { return QVariant(i.strSoftware); }, F::Text},
        {"IFD0:ModifyDate", [](const ExifInfo& i) { return QVariant(i.strDateTime); }, F::Text},
        {"IFD0:Copyright", [](const ExifInfo& i) { return QVariant(i.strCopyright); }, F::Text},
        {"ExifIFD:DateTimeOriginal", [](const ExifInfo& i) { return QVariant(i.strDateTimeOriginal); }, F::Text},
        {"ExifIFD:CreateDate", [](const ExifInfo& i) { return QVariant(i.strDateTimeDigitized); }, F::Text},
        {"ExifIFD:SubSecTimeOriginal", [](const ExifInfo& i) { return QVariant(i.strSubSecTimeOriginal); }, F::Text},
        {"ExifIFD:ExposureTime", [](const ExifInfo& i) { return QVariant(i.dExposureTime); }, F::Number},
        {"ExifIFD:FNumber", [](const ExifInfo& i) { return QVariant(i.dFNumber); }, F::Number},
        {"ExifIFD:ExposureProgram", [](const ExifInfo& i) { return QVariant(i.wExposureProgram); }, F::Number},
        {"ExifIFD:ISO", [](const ExifInfo& i) { return QVariant(i.wIsoSpeed); }, F::Number},
        // exiftool gives the shutter speed value as the time it stands for.
        {"ExifIFD:ShutterSpeedValue", [](const ExifInfo& i) { return QVariant(std::pow(2.0, -i.dShutterSpeedValue)); }, F::Number},
        {"ExifIFD:ExposureCompensation", [](const ExifInfo& i) { return QVariant(i.dExposureBias); }, F::Number},
        {"ExifIFD:SubjectDistance", [](const ExifInfo& i) { return QVariant(i.dSubjectDistance); }, F::Number},
        {"ExifIFD:FocalLength", [](const ExifInfo& i) { return QVariant(i.dFocalLength); }, F::Number},
        {"ExifIFD:FocalLengthIn35mmFormat", [](const ExifInfo& i) { return QVariant(i.wFocalLength35mm); }, F::Number},
        {"ExifIFD:Flash", [](const ExifInfo& i) { return QVariant(i.bFlashFired | (i.wFlashReturn << 1) | (i.wFlashMode << 3)); }, F::Number},
        {"ExifIFD:MeteringMode", [](const ExifInfo& i) { return QVariant(i.wMeteringMode); }, F::Number},
        {"ExifIFD:ExifImageWidth", [](const ExifInfo& i) { return QVariant(i.dwImageWidth); }, F::Number},
        {"ExifIFD:ExifImageHeight", [](const ExifInfo& i) { return QVariant(i.dwImageHeight); }, F::Number},
        {"ExifIFD:FocalPlaneXResolution", [](const ExifInfo& i) { return QVariant(i.dFocalPlaneXResolution); }, F::Number},
        {"ExifIFD:FocalPlaneYResolution", [](const ExifInfo& i) { return QVariant(i.dFocalPlaneYResolution); }, F::Number},
        {"ExifIFD:FocalPlaneResolutionUnit", [](const ExifInfo& i) { return QVariant(i.wFocalPlaneResolutionUnit); }, F::Number},
        {"ExifIFD:LensMake", [](const ExifInfo& i) { return QVariant(i.strLensMake); }, F::Text},
        {"ExifIFD:LensModel", [](const ExifInfo& i) { return QVariant(i.strLensModel); }, F::Text},
        {"GPS:GPSLatitude", [](const ExifInfo& i) { return QVariant(std::fabs(i.dLatitude)); }, F::Number},
        {"GPS:GPSLongitude", [](const ExifInfo& i) { return QVariant(std::fabs(i.dLongitude)); }, F::Number},
        {"GPS:GPSLatitudeRef", [](const ExifInfo& i) { return QVariant(QByteArray(1, i.cLatRef)); }, F::Text},
        {"GPS:GPSLongitudeRef", [](const ExifInfo& i) { return QVariant(QByteArray(1, i.cLonRef)); }, F::Text},
        {"GPS:GPSAltitude", [](const ExifInfo& i) { return QVariant(std::fabs(i.dAltitude)); }, F::Number},
        {"GPS:GPSAltitudeRef", [](const ExifInfo& i) { return QVariant(i.bAltitudeRef); }, F::Number},
        {"GPS:GPSDOP", [](const ExifInfo& i) { return QVariant(i.dGpsDop); }, F::Number},
    };
}

} // namespace

// Qt Test calls a slot once for each row that the slot of the same name with _data has added, so
// the columns there must match the QFETCH names and types.
class TestPreviewExif : public QObject {
    Q_OBJECT
private slots:
    // Every field the reader fills equals exiftool's value (-n), for every
    // JPEG and HEIF photo of the shared test images; a field exiftool does
    // not list is left cleared.
    void photosEqualExifTool_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        for (const QString& folder : {QStringLiteral("jpeg"), QStringLiteral("heic")}) {
            const QDir dir(AgTest::TestDataDir() + QLatin1Char('/') + folder);
            for (const QString& name : dir.entryList(QDir::Files)) {
                // Notes kept beside the photos are not images and would otherwise become rows.
                if (name.endsWith(QLatin1String(".md")))
                    continue;
                const QString lower = name.toLower();
                // Only names ending in .jpg, in upper or lower case, are passed as JPEG. Every
                // other name, .jpeg included, is passed as HEIC, so a new sample needs a fitting
                // name.
                const QString type = lower.endsWith(QLatin1String(".jpg")) ? QStringLiteral("JPEG") : QStringLiteral("HEIC");
                // The folder is part of the row name, so equal file names in both folders stay
                // apart in the output.
                QTest::newRow(qPrintable(folder + QLatin1Char('/') + name)) << dir.filePath(name) << type;
            }
        }
    }
    void photosEqualExifTool()
    {
        QFETCH(QString, path);
        QFETCH(QString, type);
        // A missing exiftool fails the test instead of skipping it, so a run without the reference
        // cannot pass unnoticed.
        if (!AgTest::HaveTool(QStringLiteral("exiftool")))
            QFAIL(AgTest::MissingTool(QStringLiteral("exiftool")));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const QJsonObject ref = ExifTool(path);
        ExifInfo info;
        exif::ClearExifInfo(&info);
        const int code = exif::ParseExifFromImage(&info, reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                     uint32_t(bytes.size()), type);
        // Any one of these three fields counts as proof that exiftool found EXIF data.
        const bool refHasExif = ref.contains(QStringLiteral("IFD0:Make")) || ref.contains(QStringLiteral("IFD0:Orientation"))
                                || ref.contains(QStringLiteral("ExifIFD:DateTimeOriginal"));
        // An error code is accepted only when exiftool finds none of those fields either. There is
        // nothing to compare then, so the row ends here.
        if (code != exif::kExifOk) {
            QVERIFY2(!refHasExif, qPrintable(QStringLiteral("code %1 for a file exiftool reads").arg(code)));
            return;
        }
        QVERIFY2(refHasExif || ref.keys().size() <= 1, "EXIF read where exiftool sees none");
        for (const Field& field : Fields()) {
            const QString key = QLatin1String(field.key);
            const QVariant ours = field.ours(info);
            const QJsonValue theirs = ref.value(key);
            // Fields that exiftool does not list must still hold their cleared value, which
            // depends on the field. A cleared shutter speed would come out of its conversion as
            // 2^0 = 1, so the member itself is checked. The latitude and longitude references
            // clear to '?', while GPSAltitudeRef is a number and clears to 0; the GPS:GPSL prefix
            // keeps it out of that branch.
            if (theirs.isUndefined()) {
                if (key == QLatin1String("ExifIFD:ShutterSpeedValue"))
                    QVERIFY2(info.dShutterSpeedValue == 0, field.key);
                else if (key.endsWith(QLatin1String("Ref")) && key.startsWith(QLatin1String("GPS:GPSL")))
                    QVERIFY2(ours.toByteArray() == "?", field.key);
                else if (field.kind == Field::Text)
                    QVERIFY2(ours.toByteArray().isEmpty(), field.key);
                else
                    QVERIFY2(ours.toDouble() == 0, field.key);
                continue;
            }
            // A text made of digits, such as a sub-second value, can arrive as a JSON number.
            // QJsonValue::toString() would give an empty string for it, so the value goes through
            // QVariant. Our bytes are read as Latin-1, one character for each byte.
            if (field.kind == Field::Text) {
                // exiftool drops the trailing blanks of some texts (Make,
                // Model, Copyright) and keeps those of others.
                QCOMPARE(RightTrimmed(QString::fromLatin1(ours.toByteArray())), RightTrimmed(theirs.toVariant().toString()));
            } else if (key == QLatin1String("ExifIFD:ShutterSpeedValue") && theirs.toDouble() == 0) {
                continue; // exiftool gives 0 for values it does not take as APEX
            } else {
                QVERIFY2(Near(ours.toDouble(), theirs.toDouble()),
                         qPrintable(QStringLiteral("%1: %2, exiftool %3").arg(key).arg(ours.toDouble(), 0, 'g', 12).arg(theirs.toDouble(), 0, 'g', 12)));
            }
        }
    }

    // Result codes of whole files and blocks.
    void resultCodes_data()
    {
        // In these rows 1982 stands for bytes not accepted as an image of the given type, 1983 for
        // an image in which no EXIF block is found, 1984 for a bad byte order mark and 1985 for
        // damaged lengths or offsets.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code");
        Writer w;
        // "Maker" with its NUL takes 6 bytes, so the rows that succeed also follow an offset to a
        // value behind the directory.
        const QByteArray block = w.Block({w.Ascii(0x010F, "Maker")});
        QTest::newRow("plain JPEG") << JpegWith(block) << "JPEG" << 0;
        // The end mark must be found even though it is not at the very end of the data. The row
        // also covers the short type name JPG.
        QTest::newRow("bytes after the last end mark") << JpegWith(block) + QByteArray(300, '\x55') << "JPG" << 0;
        QTest::newRow("no start mark") << QByteArray("\x00\xD8", 2) + JpegWith(block).mid(2) << "JPEG" << 1982;
        QTest::newRow("no end mark") << JpegWith(block).chopped(2) << "JPEG" << 1982;
        QTest::newRow("three bytes") << QByteArray("\xFF\xD8\xFF", 3) << "JPEG" << 1982;
        QTest::newRow("no APP1") << QByteArray("\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 8) << "JPEG" << 1983;
        // 15 less the two length bytes leaves 13, one short of the 14 bytes that the signature and
        // TIFF header need.
        QTest::newRow("APP1 length 15") << JpegWith(block, 15) << "JPEG" << 1985;
        QTest::newRow("APP1 length past the end") << JpegWith(block, 0xFFF0) << "JPEG" << 1985;
        // The length 0x20 is 2 + 30 and so fits the XMP segment exactly. An intact EXIF segment
        // follows it, and 1983 shows that the reader does not go on to a second APP1.
        QTest::newRow("first APP1 is XMP") << QByteArray("\xFF\xD8", 2) + QByteArray("\xFF\xE1\x00\x20", 4)
                                               + QByteArray("http://ns.adobe.com/xap/1.0/\0\0", 30) + JpegWith(block).mid(2)
                                           << "JPEG" << 1983;
        QByteArray im = block;
        // The signature fills bytes 0 to 5, so the order mark is at 6 and 7, the magic at 8 and 9,
        // and the IFD0 offset at 10 to 13. The edits below use the same positions.
        im[7] = 'M';
        QTest::newRow("byte order IM") << JpegWith(im) << "JPEG" << 1984;
        QByteArray magic = block;
        magic[8] = 43;
        QTest::newRow("TIFF magic 43") << JpegWith(magic) << "JPEG" << 1985;
        QByteArray farIfd = block;
        // The offset bytes 08 00 00 00 become F0 00 00 7F, in Intel order 0x7F0000F0.
        farIfd[10] = char(0xF0);
        farIfd[13] = char(0x7F);
        QTest::newRow("IFD0 past the end") << JpegWith(farIfd) << "JPEG" << 1985;
        // 0xFFFFFFFF + 6 is 5 in 32 bits, which would look like a position inside the block.
        QByteArray wrapIfd = block;
        for (int i = 10; i < 14; ++i)
            wrapIfd[i] = char(0xFF); // + 6 wraps in 32 bits
        QTest::newRow("IFD0 offset that wraps") << JpegWith(wrapIfd) << "JPEG" << 1985;
        // The same bytes pass as JPEG in the first row, so the type alone causes the code.
        QTest::newRow("TIFF type is not read") << JpegWith(block) << "TIFF" << 1982;
        QTest::newRow("HEIC without an end mark") << HeifWith(block, "heic") << "HEIC" << 0;
        QTest::newRow("HEIF of brand mif1") << HeifWith(block, "mif1") << "HEIF" << 0;
        // The compatible brands have to go as well as the major one, since either could mark the
        // file as HEIF. The replacement is equally long and leaves box sizes and offsets valid.
        QTest::newRow("HEIF of another brand") << HeifWith(block, "isom").replace("mif1heic", "isomiso2") << "HEIF" << 1982;
        // This changes the item type and also the signature inside the block. Both words have 4
        // letters, so the layout stays intact.
        QTest::newRow("HEIF without Exif item") << HeifWith(block, "heic").replace("Exif", "mime") << "HEIC" << 1983;
        QByteArray cut = HeifWith(block, "heic");
        // The extent in iloc now reaches 10 bytes past the end of the file. The item counts as not
        // found, hence 1983 and not 1985.
        QTest::newRow("HEIF item cut short") << cut.left(cut.size() - 10) << "HEIC" << 1983;
    }
    void resultCodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QFETCH(int, code);
        ExifInfo info;
        exif::ClearExifInfo(&info);
        QCOMPARE(exif::ParseExifFromImage(&info, reinterpret_cast<const uint8_t*>(bytes.constData()),
                                             uint32_t(bytes.size()), type),
                 code);
        // A success code alone would not show that the right block was reached; the maker text
        // does.
        if (code == 0)
            QCOMPARE(info.strMake, QByteArray("Maker"));
    }

    // The fields of hand-made blocks in both byte orders: texts with and
    // without their NUL, flash bits, zero denominators, lens values, image
    // size as SHORT or LONG, signed APEX values.
    void fieldsOfBlocks_data()
    {
        QTest::addColumn<bool>("intel");
        QTest::newRow("II") << true;
        QTest::newRow("MM") << false;
    }
    void fieldsOfBlocks()
    {
        QFETCH(bool, intel);
        Writer w;
        // Has to come before the entries below, whose bytes are fixed when they are made.
        w.intel = intel;
        // Shortest and longest focal length, then the smallest f-number at each of them: 18, 55,
        // 3.5 and 5.6.
        Entry lens{0xA432, 5, 4, w.Rational(18, 1) + w.Rational(55, 1) + w.Rational(35, 10) + w.Rational(56, 10)};
        // Format 10 is a signed rational. The numerator is stored as 0xFFFFFFFE; read as unsigned
        // it would give about 1.4 billion instead of -2/3.
        Entry bias{0x9204, 10, 1, w.Rational(uint32_t(-2), 3)};
        // "Model" has no NUL in its count of 5, so the reader must keep the fifth byte. 0xABCD has
        // two different bytes and would show a swapped byte order. The subject distance 5/0 must
        // end as 0, not as infinity.
        const QByteArray block = w.Block(
            {w.Ascii(0x010F, "Canon"), w.Ascii(0x0110, "Model", false), w.Short(0x0112, 6), w.Ascii(0x0132, "2020:01:02 03:04:05")},
            {w.Rat(0x829A, 1, 250), w.Rat(0x829D, 28, 10), w.Short(0x8827, 400), w.Short(0x9209, 0x19), w.Rat(0x9206, 5, 0),
             w.Short(0xA002, 4000), w.Long(0xA003, 3000), lens, bias, w.Ascii(0xA434, "EF-S 18-55mm"),
             w.Short(0x8822, 0xABCD) /* stays: a SHORT */, w.Long(0x9207, 3) /* a LONG: not the SHORT asked for */});
        ExifInfo i;
        QCOMPARE(ParseBlock(block, &i), 0);
        QCOMPARE(i.bByteOrderIntel, uint8_t(intel ? 1 : 0));
        QCOMPARE(i.strMake, QByteArray("Canon"));
        QCOMPARE(i.strModel, QByteArray("Model"));
        QCOMPARE(i.wOrientation, uint16_t(6));
        QCOMPARE(i.strDateTime, QByteArray("2020:01:02 03:04:05"));
        QCOMPARE(i.dExposureTime, 1.0 / 250);
        QCOMPARE(i.dFNumber, 2.8);
        QCOMPARE(i.wIsoSpeed, uint16_t(400));
        // 0x19 is binary 11001: bit 0 gives fired 1, bits 1 and 2 give return 0, bits 3 and 4 give
        // mode 3.
        QCOMPARE(i.bFlashFired, uint8_t(1));
        QCOMPARE(i.wFlashReturn, uint16_t(0));
        QCOMPARE(i.wFlashMode, uint16_t(3));
        // With an expected value of 0.0, QCOMPARE's fuzzy comparison of doubles accepts nothing
        // but zero.
        QCOMPARE(i.dSubjectDistance, 0.0);
        QCOMPARE(i.dwImageWidth, 4000u);
        QCOMPARE(i.dwImageHeight, 3000u);
        QCOMPARE(i.dLensMinFocalLength, 18.0);
        QCOMPARE(i.dLensMaxFocalLength, 55.0);
        QCOMPARE(i.dLensMinFNumberAtMinFocal, 3.5);
        QCOMPARE(i.dLensMinFNumberAtMaxFocal, 5.6);
        QCOMPARE(i.dExposureBias, -2.0 / 3);
        QCOMPARE(i.strLensModel, QByteArray("EF-S 18-55mm"));
        QCOMPARE(i.wExposureProgram, uint16_t(0xABCD));
        // The II row is the telling one: the first two bytes of the LONG are 03 00 there and would
        // read as 3. In the MM row they are zero anyway.
        QCOMPARE(i.wMeteringMode, uint16_t(0));
        // The block has no GPS directory, so both references keep their cleared value.
        QCOMPARE(i.cLatRef, '?');
        QCOMPARE(i.cLonRef, '?');
    }

    // GPS: the sign comes from the reference whichever comes first; values
    // whose rationals lie outside the block are ignored.
    void gpsSigns_data()
    {
        QTest::addColumn<bool>("refFirst");
        QTest::newRow("reference first") << true;
        QTest::newRow("reference last") << false;
    }
    void gpsSigns()
    {
        QFETCH(bool, refFirst);
        Writer w;
        const Entry latRef = w.Ascii(1, "S");
        // Degrees, minutes and seconds: 52 + 30/60 + 0/3600 = 52.5, negative because of the
        // reference S.
        const Entry lat{2, 5, 3, w.Rational(52, 1) + w.Rational(30, 1) + w.Rational(0, 1)};
        const Entry lonRef = w.Ascii(3, "W");
        const Entry lon{4, 5, 3, w.Rational(13, 1) + w.Rational(15, 1) + w.Rational(36, 1)};
        // Format 1 is BYTE; the value 1 means below sea level and turns 120/2 = 60 into -60.
        const Entry altRef{5, 1, 1, QByteArray(1, 1)};
        const Entry alt = w.Rat(6, 120, 2);
        const Entry dop = w.Rat(11, 5, 2);
        // Both lists hold the same entries. In the second the tags run 2, 1, 4, 3, 6, 5, 11, so a
        // sign applied only when the value is read would be lost.
        const QVector<Entry> gps = refFirst ? QVector<Entry>{latRef, lat, lonRef, lon, altRef, alt, dop}
                                            : QVector<Entry>{lat, latRef, lon, lonRef, alt, altRef, dop};
        ExifInfo i;
        QCOMPARE(ParseBlock(w.Block({w.Ascii(0x010F, "X")}, {}, gps), &i), 0);
        QCOMPARE(i.dLatitude, -52.5);
        QCOMPARE(i.dLongitude, -(13 + 15 / 60.0 + 36 / 3600.0));
        QCOMPARE(i.dAltitude, -60.0);
        QCOMPARE(i.dGpsDop, 2.5);
        QCOMPARE(i.cLatRef, 'S');
        QCOMPARE(i.cLonRef, 'W');
        // The parts keep their plain value; only the combined latitude carries the sign.
        QCOMPARE(i.dLatMinutes, 30.0);
    }

    // Damaged directories: what was read before the damage stays, nothing
    // is read outside the block (the sanitizers watch), counts that wrap in
    // 32 bits make an entry invalid instead of passing the bounds test.
    void damagedDirectories()
    {
        Writer w;
        ExifInfo i;
        // An EXIF pointer past the end: ignored, IFD0 fields returned.
        QByteArray block = w.Block({w.Ascii(0x010F, "Nikon"), w.Long(0x8769, 0x7FFFFFF0)});
        QCOMPARE(ParseBlock(block, &i), 0);
        QCOMPARE(i.strMake, QByteArray("Nikon"));
        // A GPS directory whose entries run past the end: 1985, IFD0 kept.
        block = w.Block({w.Ascii(0x010F, "Nikon")}, {}, {w.Ascii(1, "N")});
        // The GPS directory is the last 18 bytes: count 2, entry 12, link 4. Without 8 of them the
        // count still says one entry, but only 8 of its 12 bytes are left.
        block.chop(8);
        QCOMPARE(ParseBlock(block, &i), 1985);
        QCOMPARE(i.strMake, QByteArray("Nikon"));
        // Counts whose size wraps in 32 bits (0x20000000 x 8 = 0,
        // 0x80000000 x 2 = 0): the entries are invalid.
        block = w.Block({w.Raw(0x010F, 2, 0xFFFFFFFF, 8), w.Ascii(0x0110, "Model")},
                        {w.Raw(0x829A, 5, 0x20000000, 8), w.Raw(0x8827, 3, 0x80000000, 8), w.Raw(0xA432, 5, 0x20000000, 0)});
        // The maker's count wraps through its offset instead: 8 + 0xFFFFFFFF is 7 in 32 bits.
        QCOMPARE(ParseBlock(block, &i), 0);
        QCOMPARE(i.strMake, QByteArray());
        // The entry behind the invalid one is still read, so one bad entry does not end the walk.
        QCOMPARE(i.strModel, QByteArray("Model"));
        QCOMPARE(i.dExposureTime, 0.0);
        QCOMPARE(i.wIsoSpeed, uint16_t(0));
        // A GPS latitude whose rationals lie past the end: ignored.
        block = w.Block({w.Ascii(0x010F, "X")}, {}, {w.Raw(2, 5, 3, 0xFFFFFFF0), w.Ascii(1, "S")});
        // 0xFFFFFFF0 plus the 24 bytes of three rationals wraps to 8, so the bounds test must not
        // be fooled by the sum. The reference that follows is still taken.
        QCOMPARE(ParseBlock(block, &i), 0);
        QCOMPARE(i.dLatitude, 0.0);
        QCOMPARE(i.cLatRef, 'S');
        // An ASCII entry of count 0 gives an empty text; a block of 13 bytes is damaged.
        QCOMPARE(ParseBlock(w.Block({w.Raw(0x010F, 2, 0, 0)}), &i), 0);
        QCOMPARE(i.strMake, QByteArray());
        // The signature and TIFF header need 6 + 8 = 14 bytes; here the last byte of the IFD0
        // offset is missing.
        QCOMPARE(ParseBlock(QByteArray("Exif\0\0II*\0\x08\0\0", 13), &i), 1985);
        QCOMPARE(ParseBlock(QByteArray("Exif\0", 5), &i), 1983);
        // The TIFF part is a complete header with an empty directory, so only the wrong fourth
        // letter of the signature leads to 1983.
        QCOMPARE(ParseBlock(QByteArray("Exig\0\0II*\0\x08\0\0\0\0\0", 16), &i), 1983);
    }
};

} // namespace tst_preview_exif

// Creates a QCoreApplication, so the test runs without a display. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_preview_exif::TestPreviewExif)
#include "tst_preview_exif.moc"
