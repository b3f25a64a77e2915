// Size finders of video containers and HEIC photos, run through the
// signature dispatch with the built file-type database: ffmpeg-made files,
// the public samples of the shared test data and small files written here
// (where no tool writes the format) placed in a pseudo-random source are
// recognised by the right type and measured to their exact length, with the
// names and dates their headers give (exiftool and ffprobe as oracles).
// Damaged structures (cut files, zero sizes, sizes that overflow, loops)
// end the walks without running past the source.
#include "CarvingDispatchUtil.h"

#include "recovery/carving/FileTypeRecord.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/fs/shared/CarveFinderTable.h"
#include "tests/support/FileTypesForTests.h"
#include "platform/Endian.h"

#include <QDateTime>
#include <QProcess>

namespace tst_carving_video {

using namespace CarveTest;
using platform::StoreBE16;
using platform::StoreBE32;
using platform::StoreLE16;
using platform::StoreLE32;

namespace {

constexpr int kHitUnit = kCarveHitUnit;

QByteArray Sample(const QString& name)
{
    QFile f(AgTest::FixtureDir() + QStringLiteral("/carving-video/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray SharedSample(const QString& path)
{
    QFile f(AgTest::TestDataDir() + QLatin1Char('/') + path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}


uint64_t ShiftedDate(const QString& text)
{
    const QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return RawFileSys::FileTimeFromParts(t.date().year(), t.date().month(), t.date().day(), t.time().hour(),
                                         t.time().minute(), t.time().second())
           + kCarvedDateShift;
}

struct Source {
    QByteArray image;
    ByteSourceCarveReader reader;
    RawFileSys fs;
    explicit Source(const QByteArray& bytes) : image(bytes), reader(image)
    {
        fs.SetSectorReader(&reader);
        fs.SetSectorGeometry(1);
        gApp.strRawFoundName.clear();
    }
};

QByteArray Embed(const QByteArray& file, int tailBytes = 8192) { return EmbedAtHitUnit(file, tailBytes, 21); }



// A peer tool's answer (one value per line), or a null list when it cannot run.
QStringList Tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return QStringList();
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
}

// --- Small writers of formats no tool here writes ----------------------------

QByteArray Swf(uint32_t length)
{
    QByteArray f("FWS\x0A", 4);
    f.append(QByteArray(64 - f.size(), '\0'));
    StoreLE32(f.data() + 4, length);
    return f;
}

// A "V6" camera file of `length` bytes recorded at the given time.
QByteArray V6(uint32_t length, int year, int month, int day, int hour, int minute, int millis)
{
    QByteArray f(int(length), '\x5A');
    f[0] = 'V';
    f[1] = '6';
    StoreBE32(f.data() + 2, length - 2);
    StoreBE16(f.data() + 6, uint16_t(year));
    f[8] = char(month);
    f[9] = char(day);
    f[10] = char(hour);
    f[11] = char(minute);
    StoreBE16(f.data() + 12, uint16_t(millis));
    StoreBE16(f.data() + 218, 0x1234);
    StoreBE16(f.data() + 230, 0x1234);
    return f;
}

// A Sofdec stream: `packs` packs of 2,048 bytes, the first marked, then an
// end-code pack.
QByteArray Sofdec(int packs)
{
    QByteArray f;
    for (int i = 0; i < packs; ++i) {
        QByteArray p(2048, '\0');
        const char head[] = {0, 0, 1, char(0xBA), 0x21, 0, 1, 0, 1, char(0x80), 0, 1};
        std::memcpy(p.data(), head, sizeof head);
        p[14] = 1; // a system header follows at 12
        p[15] = char(0xBB);
        if (i == 0)
            std::memcpy(p.data() + 32, "SofdecStream", 12);
        for (int k = 64; k < 2048; ++k)
            p[k] = char(0x40 + (k + i) % 50);
        f += p;
    }
    QByteArray end(2048, '\0');
    end[2] = 1;
    end[3] = char(0xB9);
    return f + end;
}

// A Blu-ray style transport stream: `packets` packets of 192 bytes whose
// arrival time stamps rise by `step` (modulo the 30-bit clock), the second
// carrying the "HDMV" registration.
QByteArray M2ts(int packets, uint32_t firstStamp = 1000, uint32_t step = 300)
{
    QByteArray f;
    for (int i = 0; i < packets; ++i) {
        QByteArray p(192, char(0xFF));
        StoreBE32(p.data(), (firstStamp + uint32_t(i) * step) & 0x3FFFFFFFu);
        p[4] = 0x47;
        p[5] = i == 0 ? 0x40 : 0x01;
        p[6] = i == 0 ? 0x00 : 0x00;
        p[7] = 0x10;
        if (i == 1)
            std::memcpy(p.data() + 215 - 192, "HDMV", 4);
        f += p;
    }
    return f;
}

// The checksum of a table section of a transport stream.
uint32_t SectionChecksum(const QByteArray& s)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : s) {
        crc ^= uint32_t(uint8_t(ch)) << 24;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// A packet of 192 bytes: its stamp, the transport header of `pid` (a
// payload start when `start`) and the payload, padded with 0xFF.
QByteArray TsPacket(uint32_t stamp, uint16_t pid, bool start, const QByteArray& payload)
{
    QByteArray p(8, '\0');
    StoreBE32(p.data(), stamp);
    p[4] = 0x47;
    p[5] = char((start ? 0x40 : 0) | (pid >> 8));
    p[6] = char(pid & 0xFF);
    p[7] = 0x10;
    p += payload;
    p.append(QByteArray(192 - p.size(), char(0xFF)));
    return p;
}

// A section of table `tableId` with its body and checksum, behind a zero
// pointer field.
QByteArray TsSection(uint8_t tableId, const QByteArray& body)
{
    QByteArray s(8, '\0');
    s[0] = char(tableId);
    StoreBE16(s.data() + 1, uint16_t(0xB000 | (body.size() + 9)));
    StoreBE16(s.data() + 3, 1);
    s[5] = char(0xC1);
    s += body;
    QByteArray crc(4, '\0');
    StoreBE32(crc.data(), SectionChecksum(s));
    return QByteArray(1, '\0') + s + crc;
}

// A camera's short clip of seven packets: the association table (map on
// 0x100), the map table (clock 0x1001, video 0x1011, audio 0x1100), a clock
// packet, three video packets and the first packet of its audio stream.
// `announceAudio` false leaves the audio stream out of the map table.
QByteArray CameraClip(bool announceAudio = true)
{
    auto pid = [](uint16_t v) {
        QByteArray b(2, '\0');
        StoreBE16(b.data(), uint16_t(0xE000 | v));
        return b;
    };
    const QByteArray noInfo("\xF0\x00", 2);
    QByteArray map = pid(0x1001) + noInfo + QByteArray(1, '\x1B') + pid(0x1011) + noInfo;
    if (announceAudio)
        map += QByteArray(1, char(0x81)) + pid(0x1100) + noInfo;
    QByteArray f;
    uint32_t stamp = 0x00A00000;
    f += TsPacket(stamp, 0x0000, true, TsSection(0x00, QByteArray("\x00\x01", 2) + pid(0x0100)));
    f += TsPacket(stamp += 5000, 0x0100, true, TsSection(0x02, map));
    f += TsPacket(stamp += 5000, 0x1001, false, QByteArray(20, '\x11'));
    for (int i = 0; i < 3; ++i)
        f += TsPacket(stamp += 5000, 0x1011, i == 0, QByteArray(150, char(0x21 + i)));
    f += TsPacket(stamp += 5000, 0x1100, true, QByteArray("\0\0\1\xBD", 4) + QByteArray(100, '\x33'));
    return f;
}

// A RealMedia file whose stream properties carry a "Creation Date".
QByteArray RealMediaWithDate(const QByteArray& date)
{
    auto chunk = [](const char* id, QByteArray body) {
        QByteArray c(id, 4);
        c.append(QByteArray(8 - c.size(), '\0'));
        StoreBE32(c.data() + 4, uint32_t(8 + body.size()));
        return c + body;
    };
    QByteArray rmf(10, '\0');
    StoreBE32(rmf.data() + 6, 4); // header count
    QByteArray prop(42, '\0');
    StoreBE32(prop.data() + 22, 3725000); // duration in ms (at chunk + 30)
    QByteArray mdpr(40, '\0');
    mdpr += char(13);
    mdpr += QByteArray("Creation Date");
    mdpr += QByteArray("\0\0\0\2", 4);
    QByteArray len(2, '\0');
    StoreBE16(len.data(), uint16_t(date.size()));
    mdpr += len + date;
    QByteArray data(100, '\x33');
    QByteArray indx(12, '\0');
    StoreBE32(indx.data() + 2, 2); // two entries (count at chunk + 10)
    indx += QByteArray(28, '\x44');
    QByteArray f = chunk(".RMF", rmf) + chunk("PROP", prop) + chunk("MDPR", mdpr) + chunk("DATA", data);
    QByteArray ix = chunk("INDX", indx);
    StoreBE32(ix.data() + 4, 20 + 28);
    return f + ix;
}

// An AVI of an "hdrl" list, a "movi" list and an index, with the frame size
// of its main header.
QByteArray Avi(uint32_t width, uint32_t height, const QByteArray& tail = QByteArray())
{
    QByteArray hdrl("LIST\0\0\0\0hdrlavih\x38\0\0\0", 20);
    hdrl += QByteArray(56, '\0');
    StoreLE32(hdrl.data() + 4, uint32_t(hdrl.size() - 8));
    StoreLE32(hdrl.data() + 20 + 32, width);  // file offset 64
    StoreLE32(hdrl.data() + 20 + 36, height); // file offset 68
    QByteArray movi("LIST\0\0\0\0movi00dc\x10\0\0\0", 20);
    movi += QByteArray(16, '\x11');
    StoreLE32(movi.data() + 4, uint32_t(movi.size() - 8));
    QByteArray idx("idx1\x10\0\0\0", 8);
    idx += QByteArray(16, '\x22');
    QByteArray f("RIFF\0\0\0\0AVI ", 12);
    f += hdrl + movi + idx;
    StoreLE32(f.data() + 4, uint32_t(f.size() - 8));
    return f + tail;
}

// An ASF header of a properties object (file size), a codec list of `codecs`
// entries and a title, then a data object.
QByteArray Asf(uint32_t codecs, uint64_t propertiesSize, uint32_t dataSize)
{
    const uint8_t header[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
    const uint8_t props[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                               0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    const uint8_t codec[16] = {0x40, 0x52, 0xD1, 0x86, 0x1D, 0x31, 0xD0, 0x11,
                               0xA3, 0xA4, 0x00, 0xA0, 0xC9, 0x03, 0x48, 0xF6};
    const uint8_t data[16] = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                              0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
    QByteArray p(reinterpret_cast<const char*>(props), 16);
    p.append(QByteArray(104 - p.size(), '\0'));
    StoreLE32(p.data() + 16, 104);
    StoreLE32(p.data() + 40, uint32_t(propertiesSize));
    StoreLE32(p.data() + 44, uint32_t(propertiesSize >> 32));
    QByteArray c(reinterpret_cast<const char*>(codec), 16);
    c.append(QByteArray(44 - c.size(), '\0'));
    StoreLE32(c.data() + 16, 44);
    StoreLE32(c.data() + 40, codecs);
    QByteArray h(reinterpret_cast<const char*>(header), 16);
    h.append(QByteArray(30 - h.size(), '\0'));
    QByteArray body = p + c;
    StoreLE32(h.data() + 16, uint32_t(30 + body.size()));
    QByteArray d(reinterpret_cast<const char*>(data), 16);
    d.append(QByteArray(int(dataSize) - d.size(), '\0'));
    StoreLE32(d.data() + 16, dataSize);
    for (int i = 50; i < d.size(); ++i)
        d[i] = char(0x5A);
    return h + body + d;
}

// An FLV of tags with the given data sizes, each followed by its size field.
QByteArray Flv(const QList<uint32_t>& sizes, bool fieldsRight = true)
{
    QByteArray f("FLV\x01\x05\0\0\0\x09\0\0\0\0", 13);
    for (uint32_t s : sizes) {
        QByteArray tag(11, '\0');
        tag[0] = 9;
        tag[1] = char(s >> 16);
        tag[2] = char(s >> 8);
        tag[3] = char(s);
        tag += QByteArray(int(s), '\x17');
        QByteArray field(4, '\0');
        StoreBE32(field.data(), fieldsRight ? uint32_t(11 + s) : 7u);
        f += tag + field;
    }
    return f;
}

// A Matroska file: EBML header, Segment with an 8-byte size, an Info element
// with a title and a duration, and filler up to the Segment's size.
QByteArray Matroska(uint32_t segmentData)
{
    QByteArray ebml("\x1A\x45\xDF\xA3\x93\x42\x82\x88matroska\x42\x87\x81\x01\x42\x85\x81\x01", 24);
    QByteArray seg("\x18\x53\x80\x67\x01\0\0\0\0\0\0\0", 12);
    StoreBE32(seg.data() + 8, segmentData);
    QByteArray info("\x15\x49\xA9\x66\xA1", 5);
    info += QByteArray("\x7B\xA9\x83" "Abc", 6);
    info += QByteArray("CamLog 2021-03-04\0\0\0", 20);
    info += QByteArray("\x44\x89\x84\x46\x1C\x40\x00", 7);
    QByteArray body = info;
    QByteArray voidEl("\xEC\x01\0\0\0\0\0\0\0", 9);
    const uint32_t fill = segmentData - uint32_t(body.size()) - 9;
    StoreBE32(voidEl.data() + 5, fill);
    body += voidEl + QByteArray(int(fill), '\x66');
    return ebml + seg + body;
}

// An MXF of KLV packets with the given length forms (BER lead byte) and
// value sizes.
QByteArray Mxf(const QList<QPair<uint8_t, uint32_t>>& packets)
{
    QByteArray f;
    bool first = true;
    for (const auto& pk : packets) {
        QByteArray key("\x06\x0E\x2B\x34\x02\x05\x01\x01\x0D\x01\x02\x01\x01\x02\x04\x00", 16);
        if (!first)
            key[4] = 0x01;
        first = false;
        QByteArray len;
        const uint8_t form = pk.first;
        if (form < 0x80) {
            len.append(char(pk.second));
        } else {
            const int n = form & 0x7F;
            len.append(char(form));
            for (int i = n - 1; i >= 0; --i)
                len.append(char(i < 4 ? (pk.second >> (8 * i)) & 0xFF : 0));
        }
        f += key + len + QByteArray(int(pk.second), '\x3C');
    }
    return f;
}

// MPEG-2 program stream: `packs` packs of a pack header and two packets.
QByteArray ProgramStream(int packs, uint64_t firstClock = 0, uint64_t clockStep = 0)
{
    QByteArray f;
    for (int i = 0; i < packs; ++i) {
        QByteArray pack("\0\0\1\xBA\x44\0\4\0\4\1\1\x89\xC3\xF8", 14);
        // The pack's clock reference, 90 kHz ticks in its marker-bit layout.
        const uint64_t scr = firstClock + uint64_t(i) * clockStep;
        pack[4] = char(0x44 | ((scr >> 27) & 0x38) | ((scr >> 28) & 3));
        pack[5] = char(scr >> 20);
        pack[6] = char(0x04 | ((scr >> 12) & 0xF8) | ((scr >> 13) & 3));
        pack[7] = char(scr >> 5);
        pack[8] = char(0x04 | ((scr << 3) & 0xF8));
        for (uint8_t id : {uint8_t(0xE0), uint8_t(0xC0)}) {
            QByteArray pes("\0\0\1", 3);
            pes.append(char(id));
            pes.append(QByteArray(2, '\0'));
            StoreBE16(pes.data() + 4, 100);
            pes += QByteArray(100, '\x77');
            pack += pes;
        }
        f += pack;
    }
    return f;
}

// An MPEG-1 video stream of `sequences` sequences, each closed by its end code.
QByteArray MpegVideo(int sequences)
{
    QByteArray f;
    for (int i = 0; i < sequences; ++i) {
        QByteArray s("\0\0\1\xB3\x04\0\x30\x13\xFF\xFF\xE0\x18\0\0\1\xB8\0\x08\0\x40", 20);
        s += QByteArray("\0\0\1\0", 4) + QByteArray(300, '\x55');
        s += QByteArray("\0\0\1\xB7", 4);
        f += s;
    }
    return f;
}

// An mdat-first HEIC: "ftyp", "mdat", "meta", an embedded movie ("mpvd"
// holding "ftyp", "mdat" and "moov") and a "sefd" trailer.
QByteArray MdatFirstHeic()
{
    auto box = [](const char* type, const QByteArray& body) {
        QByteArray b(8, '\0');
        StoreBE32(b.data(), uint32_t(8 + body.size()));
        std::memcpy(b.data() + 4, type, 4);
        return b + body;
    };
    QByteArray ftyp = box("ftyp", QByteArray("heic\0\0\0\0mif1heic", 16));
    QByteArray movie = box("ftyp", QByteArray("isom\0\0\0\0isom", 12)) + box("mdat", QByteArray(3000, '\x21'))
                       + box("moov", QByteArray(200, '\x22'));
    QByteArray mpvd(8, '\0');
    StoreBE32(mpvd.data(), uint32_t(8 + movie.size()));
    std::memcpy(mpvd.data() + 4, "mpvd", 4);
    return ftyp + box("mdat", QByteArray(5000, '\x23')) + box("meta", QByteArray(4, '\0') + QByteArray(300, '\x24'))
           + mpvd + movie + box("sefd", QByteArray(100, '\x25'));
}

} // namespace

class TestCarvingVideo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing()); }
    void init() { gApp.bStopScan = 0; }
    void cleanupTestCase() { FreeFileTypeLists(); }

    // Every type of these formats is measured by its finder, never by the
    // type's maximum size, with the extra arguments of its finder.
    void finderTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("finder");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("skip");
        const struct { int id; CarveFinder finder; int variant; bool skip; } rows[] = {
            {36, CarveFinder::Asf, 1, false}, {47, CarveFinder::Avi, 0, false}, {48, CarveFinder::Asf, 0, false},
            {61, CarveFinder::Mxf, 0, true}, {62, CarveFinder::Matroska, 0, false}, {63, CarveFinder::M2ts, 0, true},
            {66, CarveFinder::RawType66, 0, false}, {67, CarveFinder::MpegPs, 0, true},
            {68, CarveFinder::MpegVideo, 0, true}, {69, CarveFinder::MpegVideo, 0, true},
            {82, CarveFinder::Swf, 0, false}, {84, CarveFinder::Flv, 0, false}, {241, CarveFinder::Sofdec, 0, true},
            {251, CarveFinder::Heic, 0, false}, {252, CarveFinder::Sofdec, 0, true},
            {253, CarveFinder::MpegPs, 0, true}, {254, CarveFinder::MpegPs, 0, true},
            {255, CarveFinder::MpegPs, 0, true}, {271, CarveFinder::M2ts, 0, true},
        };
        for (const auto& r : rows)
            QTest::newRow(qPrintable(QString::number(r.id))) << r.id << int(r.finder) << r.variant << r.skip;
    }
    void finderTable()
    {
        QFETCH(int, id);
        QFETCH(int, finder);
        QFETCH(int, variant);
        QFETCH(bool, skip);
        const CarveFinderEntry e = CarveFinderForType(uint16_t(id));
        QCOMPARE(int(e.finder), finder);
        QCOMPARE(int(e.variant), variant);
        QCOMPARE(e.skipFlag, skip);
    }

    // A DivX or Xvid movie matches both the AVI and the DivX type: the DivX
    // type measures it; an AVI of another codec stays an AVI.
    void divxBeforeAvi()
    {
        const QByteArray xvid = Sample(QStringLiteral("xvid.avi"));
        QVERIFY(!xvid.isEmpty());
        SignatureCarver carver(CarvingReader::Fat);
        QByteArray sector = xvid.left(512);
        QVERIFY(carver.MatchSignatures(reinterpret_cast<const uint8_t*>(sector.constData()), 512));
        QCOMPARE(carver.mapSignatureCandidates.values(), (QList<uint16_t>{47, 64}));
        QCOMPARE(Dispatch(Embed(xvid), kHitUnit).label, QStringLiteral("DIVX"));
        QByteArray other = xvid;
        other.replace(112, 4, "H264");
        const DispatchResult r = Dispatch(Embed(other), kHitUnit);
        QVERIFY(r.hit);
        QCOMPARE(r.label, QStringLiteral("AVI"));
        QCOMPARE(Val(r.rec.nSize), qint64(other.size()));
    }

    // Every ffmpeg sample comes out whole under the right type, named from
    // its headers; the names and sizes agree with what ffprobe reads.
    void ffmpegFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("skip");
        QTest::newRow("avi, mjpeg and pcm") << "movie.avi" << "AVI" << "48x64-4" << false;
        QTest::newRow("avi, xvid: the divx type") << "xvid.avi" << "DIVX" << "" << false;
        QTest::newRow("asf, one stream") << "voice.wma" << "WMA" << "Voice-4" << false;
        QTest::newRow("asf, two streams") << "movie.wmv" << "WMV" << "Clip-4" << false;
        QTest::newRow("flv") << "movie.flv" << "FLV" << "" << false;
        QTest::newRow("mpeg-2 program stream") << "movie.vob" << "MPEG" << "" << true;
        QTest::newRow("mpeg-1 system stream") << "movie.mpg" << "MPEG" << "" << true;
        QTest::newRow("mpeg-1 video") << "movie.m1v" << "MPEG" << "" << false;
        QTest::newRow("matroska") << "movie.mkv" << "MKV" << "" << false;
        QTest::newRow("webm") << "movie.webm" << "MKV" << "" << false;
        QTest::newRow("mxf") << "movie.mxf" << "MXF" << "" << true;
        QTest::newRow("swf") << "movie.swf" << "SWF" << "" << false;
        // 192-byte packets whose stamps jump about, no registration at the
        // second packet: measured by its packets alone.
        QTest::newRow("m2ts") << "movie.m2ts" << "MTS" << "" << true;
    }
    void ffmpegFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(bool, skip);
        const QByteArray data = Sample(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file));
        const DispatchResult r = Dispatch(Embed(data), kHitUnit);
        QVERIFY(r.hit);
        QCOMPARE(r.label, label);
        QCOMPARE(Val(r.rec.nSize), qint64(data.size()));
        if (!name.isEmpty() || !file.endsWith(QLatin1String(".mkv")))
            QCOMPARE(r.name, name);
        QCOMPARE(r.skip, uint8_t(skip ? 1 : 0));
    }

    // The names read from the files agree with ffprobe: the AVI frame size
    // and the ASF titles.
    void namesAgreeWithFfprobe()
    {
        const QStringList size = Tool(QStringLiteral("ffprobe"),
                                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                       QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                       QStringLiteral("stream=width,height"), QStringLiteral("-of"),
                                       QStringLiteral("csv=p=0"),
                                       AgTest::FixtureDir() + QStringLiteral("/carving-video/movie.avi")});
        QVERIFY2(!size.isEmpty(), "ffprobe did not run");
        const QStringList wh = size.first().split(QLatin1Char(','));
        QCOMPARE(wh.size(), 2);
        QCOMPARE(Dispatch(Embed(Sample(QStringLiteral("movie.avi"))), kHitUnit).name,
                 QStringLiteral("%1x%2-4").arg(wh.at(1), wh.at(0)));
        for (const char* f : {"voice.wma", "movie.wmv"}) {
            const QStringList title = Tool(QStringLiteral("ffprobe"),
                                           {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                            QStringLiteral("format_tags=title"), QStringLiteral("-of"),
                                            QStringLiteral("csv=p=0"),
                                            AgTest::FixtureDir() + QStringLiteral("/carving-video/") + QLatin1String(f)});
            QVERIFY(!title.isEmpty());
            QCOMPARE(Dispatch(Embed(Sample(QLatin1String(f))), kHitUnit).name, title.first() + QStringLiteral("-4"));
        }
    }

    // The public samples of the shared test data. The metadata stubs keep
    // their headers but not their data: their declared lengths run past the
    // source, so on a large volume they are cut where the source ends.
    void sharedVideoFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("stub");
        QTest::newRow("exiftool wmv stub") << "video/exiftool-ASF.wmv" << "WMV" << true;
        QTest::newRow("exiftool flv") << "video/exiftool-Flash.flv" << "FLV" << false;
        QTest::newRow("small flv") << "video/small-FlashVideo.flv" << "FLV" << false;
        QTest::newRow("exiftool mkv stub") << "video/exiftool-Matroska.mkv" << "MKV" << true;
        QTest::newRow("webcam mkv 1") << "video/intel-asl-milk.mkv" << "MKV" << false;
        QTest::newRow("webcam mkv 2") << "video/intel-asl-thanks.mkv" << "MKV" << false;
        QTest::newRow("small webm") << "video/small-webm.webm" << "MKV" << false;
    }
    void sharedVideoFiles()
    {
        QFETCH(QString, file);
        QFETCH(QString, label);
        QFETCH(bool, stub);
        const QByteArray data = SharedSample(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file));
        const QByteArray image = Embed(data);
        const DispatchResult r = Dispatch(image, kHitUnit, CarvingReader::Fat, stub ? (uint64_t(1) << 31) : 0);
        QVERIFY(r.hit);
        QCOMPARE(r.label, label);
        QCOMPARE(Val(r.rec.nSize), qint64(stub ? image.size() - kHitUnit * 512 : data.size()));
        if (stub) // on the source's own volume the claim is too large: no file
            QVERIFY(!Dispatch(image, kHitUnit).hit);
    }

    // HEIC photos: whole, named by the make and model of their Exif item and
    // dated by its DateTime, as exiftool reads them.
    void heicFiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"athameem-iphone13-991825f7.HEIC", "exifsamples-IMG_5195.HEIC",
                              "exifsamples-samplefilehub.heif", "libheif-example.heic", "libheif-rainbow-451x461.heic",
                              "nokia-autumn_1440x960.heic", "nokia-cheers_1440x960.heic", "nokia-crowd_1440x960.heic",
                              "nokia-ski_jump_1440x960.heic"})
            QTest::newRow(f) << QStringLiteral("heic/") + QLatin1String(f);
        QTest::newRow("exiftool heic") << QStringLiteral("video/exiftool-QuickTime.heic");
    }
    void heicFiles()
    {
        QFETCH(QString, file);
        const QByteArray data = SharedSample(file);
        QVERIFY2(!data.isEmpty(), qPrintable(file));
        const DispatchResult r = Dispatch(Embed(data), kHitUnit);
        QVERIFY(r.hit);
        QCOMPARE(r.label, QStringLiteral("HEIC"));
        QCOMPARE(Val(r.rec.nSize), qint64(data.size()));
        const QStringList tags = Tool(QStringLiteral("exiftool"),
                                      {QStringLiteral("-s3"), QStringLiteral("-f"), QStringLiteral("-IFD0:Make"),
                                       QStringLiteral("-IFD0:Model"), QStringLiteral("-IFD0:ModifyDate"),
                                       QStringLiteral("-d"), QStringLiteral("%Y-%m-%d %H:%M:%S"),
                                       AgTest::TestDataDir() + QLatin1Char('/') + file});
        QVERIFY2(tags.size() >= 3, "exiftool did not run");
        QString expected;
        if (tags.at(0) != QLatin1String("-"))
            expected = tags.at(0);
        if (tags.at(1) != QLatin1String("-"))
            expected = expected.isEmpty() ? tags.at(1) : expected + QLatin1Char(' ') + tags.at(1);
        QCOMPARE(r.name, expected.isEmpty() ? QString() : expected + QStringLiteral("-4"));
        if (tags.at(2) != QLatin1String("-"))
            QCOMPARE(Val(r.rec.ftDate), ShiftedDate(tags.at(2)));
        else
            QCOMPARE(Val(r.rec.ftDate), uint64_t(0));
    }

    // Files written here for the formats and cases no tool makes.
    void writtenFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("name");
        const QByteArray avi = Avi(1920, 1080);
        QTest::newRow("avi: lists and index, trailing chunk not counted")
            << Avi(1920, 1080, QByteArray("zzzz\x10\0\0\0", 8)) << "AVI" << qint64(avi.size()) << "1080x1920-4";
        QTest::newRow("avi: width 10,000 gives no size") << Avi(10000, 1080) << "AVI" << qint64(avi.size()) << "";
        const QByteArray asf1 = Asf(1, 0, 400);
        QTest::newRow("asf: one codec is audio") << asf1 << "WMA" << qint64(asf1.size()) << "";
        const QByteArray asf2 = Asf(2, 0, 400);
        QTest::newRow("asf: two codecs are video") << asf2 << "WMV" << qint64(asf2.size()) << "";
        QTest::newRow("asf: properties size larger than header and data")
            << Asf(2, 2000, 400) << "WMV" << qint64(2000) << "";
        const QByteArray flv = Flv({70000, 300});
        QTest::newRow("flv: big video tag") << flv << "FLV" << qint64(flv.size()) << "";
        QTest::newRow("swf: exactly 1 GiB") << Swf(1073741824u) << "SWF" << qint64(1073741824) << "";
        QTest::newRow("v6") << V6(4000, 2021, 3, 4, 5, 6, 7000) << "VID" << qint64(4000) << "2021-03-0405-06-7-4";
        QTest::newRow("sofdec: 100 packs and an end pack") << Sofdec(100) << "SFD" << qint64(101 * 2048) << "";
        QTest::newRow("m2ts: rising time stamps") << M2ts(1000) << "MTS" << qint64(1000 * 192) << "";
        QTest::newRow("m2ts: the 30-bit clock wraps") << M2ts(1000, 0x3FFFFFFFu - 1000 * 27000, 54000) << "MTS"
                                                      << qint64(1000 * 192) << "";
        QTest::newRow("m2ts: stamps that jump about") << M2ts(300, 5, 0x1A3F2C81u) << "MTS" << qint64(300 * 192)
                                                      << "";
        QByteArray tsTail = M2ts(40);
        // In step and on the clock, but of a new stream whose next packet
        // is not in step.
        QByteArray stray(192, char(0x5A));
        StoreBE32(stray.data(), 1000 + 40 * 300);
        stray[4] = 0x47;
        stray[5] = 0x0A;
        tsTail += stray;
        QTest::newRow("m2ts: a lone packet of a new stream after the end") << tsTail << "MTS" << qint64(40 * 192)
                                                                          << "";
        // The last packet of a short clip opens a stream its map table
        // announces: it belongs to the clip.
        QTest::newRow("m2ts: short clip ending with its audio stream's first packet") << CameraClip() << "MTS"
                                                                                     << qint64(7 * 192) << "";
        QTest::newRow("m2ts: short clip ending with an unannounced stream") << CameraClip(false) << "MTS"
                                                                           << qint64(6 * 192) << "";
        const QByteArray ps = ProgramStream(3);
        QTest::newRow("mpeg-2 program stream, three packs") << ps << "MPEG" << qint64(ps.size()) << "";
        // Without a program end code, a stream whose clock starts again
        // behind it is another file.
        const QByteArray rising = ProgramStream(4, 900000, 3600);
        QTest::newRow("mpeg-2 program stream, another one right behind")
            << rising + ProgramStream(3, 0, 3600) << "MPEG" << qint64(rising.size()) << "";
        const QByteArray es = MpegVideo(2);
        QTest::newRow("mpeg-1 video, two sequences") << es << "MPEG" << qint64(es.size()) << "";
        QTest::newRow("matroska, 8-byte segment size") << Matroska(0x100000) << "MKV" << qint64(36 + 0x100000)
                                                       << "CamLog 2021-03-04";
        const QByteArray mxf = Mxf({{0x83, 100}, {0x83, 5000}, {0x87, 70000}, {0x84, 300}, {0x10, 16}});
        QTest::newRow("mxf: four length forms") << mxf << "MXF" << qint64(mxf.size()) << "";
        const QByteArray heic = MdatFirstHeic();
        QTest::newRow("heic, mdat first with embedded movie") << heic << "HEIC" << qint64(heic.size()) << "";
        const QByteArray rm = RealMediaWithDate("2021-03-04 05:06:07");
        QTest::newRow("realmedia creation date") << rm << "RM" << qint64(rm.size())
                                                 << "01-02-05-Mar 04, 2021 05-06 AM-4";
    }
    void writtenFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, label);
        QFETCH(qint64, length);
        QFETCH(QString, name);
        const QByteArray image = Embed(file);
        ByteSourceCarveReader source(image);
        RawFileSys fs;
        fs.SetSectorReader(&source);
        SignatureCarver carver(CarvingReader::Fat);
        carver.pRawFileSys = &fs;
        carver.qwVolumeSectors = (uint64_t(1) << 40) / 512; // a large volume: no cut at the volume size
        RawFoundFileRecord rec{};
        CarvedFragments frag{};
        rec.pFragments = &frag;
        char16_t text[kFileTypeLabelChars] = {};
        uint8_t skip = 0;
        QByteArray sector = image.mid(kHitUnit * 512, 512);
        QVERIFY(carver.DetectFileBySignature(reinterpret_cast<const uint8_t*>(sector.constData()), 512, text, &rec,
                                             kHitUnit, 0, &skip));
        QCOMPARE(LabelText(text), label);
        // Cut where the source ends.
        QCOMPARE(Val(rec.nSize), std::min<qint64>(length, image.size() - kHitUnit * 512));
        QCOMPARE(gApp.strRawFoundName, name);
    }

    // Finder answers the dispatch does not show: the SWF limit, the V6 and
    // RealMedia dates, the Opus date of the FFmpeg encoder, the codec count
    // deciding between the two ASF types, and the Sofdec mark.
    void finderDetails()
    {
        {
            Source s(Embed(Swf(1073741825u)));
            Hit hit;
            hit.frag.dwLength0 = 5;
            QCOMPARE(s.fs.FindEndOfSwf(&hit.rec, 0, kHitUnit), uint8_t(0));
            QCOMPARE(Val(hit.rec.nSize), qint64(0));
            QCOMPARE(Val(hit.frag.dwLength0), 0u);
        }
        {
            Source s(Embed(V6(4000, 2021, 3, 4, 5, 6, 7000)));
            Hit hit;
            QCOMPARE(s.fs.FindEndOfRawType66(&hit.rec, 0, kHitUnit), uint8_t(1));
            QCOMPARE(Val(hit.rec.ftDate), ShiftedDate(QStringLiteral("2021-03-04 05:06:07")));
        }
        {
            Source s(Embed(RealMediaWithDate("2021-03-04 05:06:07")));
            Hit hit;
            QCOMPARE(s.fs.FindEndOfRealMedia(&hit.rec, 0, kHitUnit), uint8_t(1));
            QCOMPARE(Val(hit.rec.ftDate), ShiftedDate(QStringLiteral("2021-03-04 05:06:07")));
        }
        {
            const QByteArray opus = Sample(QStringLiteral("dated.opus"));
            QVERIFY(!opus.isEmpty());
            Source s(Embed(opus));
            Hit hit;
            QCOMPARE(s.fs.FindEndOfOpus(&hit.rec, 0, kHitUnit, &hit.skip), uint8_t(1));
            QCOMPARE(Val(hit.rec.nSize), qint64(opus.size()));
            QCOMPARE(gApp.strRawFoundName, QStringLiteral("2021-03-04 05-06-07-4"));
            QCOMPARE(Val(hit.rec.ftDate), ShiftedDate(QStringLiteral("2021-03-04 05:06:07")));
        }
        for (uint32_t codecs : {1u, 2u, 0u}) {
            Source s(Embed(Asf(codecs, 0, 400)));
            Hit audio, video;
            QCOMPARE(s.fs.FindEndOfAsf(&audio.rec, 0, kHitUnit, 1), uint8_t(codecs == 1 ? 1 : 0));
            QCOMPARE(s.fs.FindEndOfAsf(&video.rec, 0, kHitUnit, 0), uint8_t(codecs == 1 ? 0 : 1));
        }
        {
            // An MPEG-1 system stream marked as a Sofdec stream is left to
            // the Sofdec finder.
            Source s(Embed(Sofdec(3)));
            Hit hit;
            hit.skip = 1;
            QCOMPARE(s.fs.FindEndOfMpegVideo(&hit.rec, 0, kHitUnit, &hit.skip), uint8_t(0));
            QCOMPARE(hit.skip, uint8_t(0));
            Hit sofdec;
            QCOMPARE(s.fs.FindEndOfSofdec(&sofdec.rec, 0, kHitUnit, &sofdec.skip), uint8_t(1));
            QCOMPARE(Val(sofdec.rec.nSize), qint64(4 * 2048));
        }
        {
            // A transport stream whose time stamps go back: a new recording.
            QByteArray ts = M2ts(10);
            QByteArray next = M2ts(5, 10);
            Source s(Embed(ts + next.mid(192)));
            Hit hit;
            QCOMPARE(s.fs.FindEndOfM2ts(&hit.rec, 0, kHitUnit, &hit.skip), uint8_t(1));
            QCOMPARE(Val(hit.rec.nSize), qint64(10 * 192));
            QCOMPARE(hit.skip, uint8_t(1));
        }
    }

    // Finder of a damaged file, chosen by its first bytes.
    static uint8_t RunFinder(Source& s, const QByteArray& file, Hit* hit)
    {
        const QByteArray h = file.left(16);
        if (h.startsWith("RIFF"))
            return s.fs.FindEndOfAvi(&hit->rec, 0, kHitUnit);
        if (h.startsWith("\x30\x26\xB2\x75"))
            return s.fs.FindEndOfAsf(&hit->rec, 0, kHitUnit, 0) | s.fs.FindEndOfAsf(&hit->rec, 0, kHitUnit, 1);
        if (h.startsWith("FLV"))
            return s.fs.FindEndOfFlv(&hit->rec, 0, kHitUnit);
        if (h.startsWith("FWS"))
            return s.fs.FindEndOfSwf(&hit->rec, 0, kHitUnit);
        if (h.startsWith(QByteArray("\0\0\1\xBA", 4)))
            return s.fs.FindEndOfMpegPs(&hit->rec, 0, kHitUnit, &hit->skip);
        if (h.startsWith(QByteArray("\0\0\1\xB3", 4)))
            return s.fs.FindEndOfMpegVideo(&hit->rec, 0, kHitUnit, &hit->skip);
        if (h.startsWith("\x1A\x45\xDF\xA3"))
            return s.fs.FindEndOfMatroska(&hit->rec, 0, kHitUnit);
        if (h.startsWith("\x06\x0E\x2B\x34"))
            return s.fs.FindEndOfMxf(&hit->rec, 0, kHitUnit, &hit->skip);
        if (h.mid(4, 4) == "ftyp")
            return s.fs.FindEndOfHeic(&hit->rec, 0, kHitUnit);
        return s.fs.FindEndOfM2ts(&hit->rec, 0, kHitUnit, &hit->skip);
    }

    // Files cut in half at the end of the source: the walks end there and
    // claim no more than the whole file; through the dispatch no carved
    // length runs past the source.
    void cutFiles_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* f : {"movie.avi", "voice.wma", "movie.wmv", "movie.flv", "movie.vob", "movie.mpg", "movie.m1v",
                              "movie.mkv", "movie.webm", "movie.mxf", "movie.swf"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void cutFiles()
    {
        QFETCH(QString, file);
        const QByteArray whole = Sample(file);
        QVERIFY(!whole.isEmpty());
        const QByteArray cut = whole.left(whole.size() / 2);
        const QByteArray image = RandomBytes(kHitUnit * 512, 31) + cut;
        Source s(image);
        Hit hit;
        if (RunFinder(s, cut, &hit))
            QVERIFY(Val(hit.rec.nSize) <= qint64(whole.size()));
        const DispatchResult r = Dispatch(image, kHitUnit);
        if (r.hit)
            QVERIFY(Val(r.rec.nSize) <= qint64(cut.size()));
    }

    // Damaged structures, each with the exact answer of its finder (-1:
    // rejected). Sizes of zero still move the walks on; sizes that overflow
    // end them; lengths that a header claims beyond the source are left to
    // the dispatch, which cuts them at the source's end.
    void damagedStructures_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("length");
        QByteArray junkLoop = Avi(64, 48);
        junkLoop.chop(24);
        junkLoop += QByteArray("JUNK\0\0\0\0", 8).repeated(2000);
        QTest::newRow("avi: zero-length chunks") << junkLoop << qint64(junkLoop.size());
        QByteArray aviHuge = Avi(64, 48);
        StoreLE32(aviHuge.data() + 16, 0xFFFFFFFFu);
        QTest::newRow("avi: chunk size at its maximum") << aviHuge << qint64(12 + 8 + 0x100000000ll);
        QByteArray mxfHuge = Mxf({{0x83, 100}});
        mxfHuge += QByteArray("\x06\x0E\x2B\x34\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C"
                              "\x88\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 25);
        QTest::newRow("mxf: 8-byte length that overflows") << mxfHuge << qint64(120);
        const QByteArray mxfZero = Mxf({{0x83, 100}, {0x83, 0}, {0x83, 0}, {0x83, 0}});
        QTest::newRow("mxf: empty packets") << mxfZero << qint64(mxfZero.size());
        QTest::newRow("mxf: unknown length form") << Mxf({{0x80, 100}}) << qint64(-1);
        QByteArray mkvHuge = Matroska(4096);
        mkvHuge[28] = char(0x01);
        for (int i = 29; i < 36; ++i)
            mkvHuge[i] = char(0xFE);
        QTest::newRow("matroska: segment size past the source") << mkvHuge << qint64(36 + 0xFEFEFEFEFEFEFEll);
        QByteArray mkvUnknown = Matroska(4096);
        for (int i = 29; i < 36; ++i)
            mkvUnknown[i] = char(0xFF);
        QTest::newRow("matroska: segment of unknown size") << mkvUnknown << qint64(mkvUnknown.size());
        QByteArray mkvMoved = Matroska(4096);
        mkvMoved[4] = char(0x94); // the header claims one byte more: no Segment there
        QTest::newRow("matroska: no segment after the header") << mkvMoved << qint64(-1);
        QByteArray heicZero = MdatFirstHeic();
        StoreBE32(heicZero.data() + 24 + 5008, 0); // "meta" of size 0
        QTest::newRow("heic: box of size 0 ends the walk") << heicZero << qint64(24 + 5008);
        QByteArray heicLarge = MdatFirstHeic();
        StoreBE32(heicLarge.data() + 24, 1); // "mdat" with a 64-bit size
        QTest::newRow("heic: 64-bit size beyond the source") << heicLarge << qint64(24 + 0x2323232323232323ll);
        QByteArray heicLoop = MdatFirstHeic();
        const int mpvd = 24 + 5008 + 312;
        std::memcpy(heicLoop.data() + mpvd + 12, "mpvd", 4); // a movie mark in the movie
        QTest::newRow("heic: nested movie marks") << heicLoop << qint64(mpvd + 16);
        QTest::newRow("flv: size fields that do not match") << Flv({100, 100, 100}, false) << qint64(13);
        QByteArray flvHuge = Flv({100});
        flvHuge[14] = char(0xFF);
        flvHuge[15] = char(0xFF);
        flvHuge[16] = char(0xFF);
        QTest::newRow("flv: tag running past the source") << flvHuge << qint64(flvHuge.size());
        // Bytes behind the file that begin like a long video tag, but not
        // of stream zero: the file ends with its last size field.
        const QByteArray flvAlone = Flv({100});
        QTest::newRow("flv: a tag's type and a long size behind the file")
            << flvAlone + QByteArray("\x09\xFF\xFF\xFF\0\0\0\0\x5A\x11\x07", 11) + QByteArray(300, '\x3C')
            << qint64(flvAlone.size());
        QByteArray packs = ProgramStream(1);
        const int onePack = packs.size();
        for (int i = 0; i < 2000; ++i)
            packs += QByteArray("\0\0\1\xBA\x44\0\4\0\4\1\1\x89\xC3\xF8", 14);
        QTest::newRow("mpeg ps: pack headers after one pack") << packs << qint64(packs.size());
        QTest::newRow("mpeg ps: pack headers only") << packs.mid(onePack) << qint64(-1);
        const QByteArray ts = M2ts(50);
        QTest::newRow("m2ts: ends with the source") << ts << qint64(ts.size());
        QByteArray tsPlain = M2ts(50);
        std::memcpy(tsPlain.data() + 215, "ABCD", 4);
        QTest::newRow("m2ts: no Blu-ray registration") << tsPlain << qint64(tsPlain.size());
        QByteArray tsOut = M2ts(50);
        tsOut[3 * 192 + 4] = 0x48;
        QTest::newRow("m2ts: fourth packet out of step") << tsOut << qint64(-1);
        QTest::newRow("m2ts: three packets") << M2ts(3) << qint64(-1);
    }
    void damagedStructures()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, length);
        const QByteArray image = RandomBytes(kHitUnit * 512, 31) + file; // the file ends the source
        Source s(image);
        Hit hit;
        const uint8_t r = RunFinder(s, file, &hit);
        QCOMPARE(r, uint8_t(length < 0 ? 0 : 1));
        if (length >= 0)
            QCOMPARE(Val(hit.rec.nSize), length);
        const DispatchResult d = Dispatch(image, kHitUnit);
        if (d.hit)
            QVERIFY(Val(d.rec.nSize) <= qint64(file.size()));
    }
};

} // namespace tst_carving_video

QTEST_GUILESS_MAIN(tst_carving_video::TestCarvingVideo)
#include "tst_carving_video.moc"
