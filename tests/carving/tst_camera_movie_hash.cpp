// Hashing of carved camera movies: header atoms plus the media-data atom
// found from the header's values, the fallback to the record's own run, reads
// that fail or are stopped, and the start block taken from an NTFS file record.
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/shared/ByteSourceCarveReader.h"
#include "recovery/fs/shared/CameraMovieHash.h"

#include <QtTest>
#include <cstring>

namespace tst_camera_movie_hash {

using platform::StoreBE32;
using platform::StoreLE16;
using platform::StoreLE32;
using platform::StoreLE64;

namespace {

using Ranges = QVector<QPair<qint64, qint64>>; // (byte offset, length) pieces of the digest's input

// The step in which the media data is searched, 8 sectors of 512 bytes. Every offset in these
// images that the finder must hit is a multiple of it.
constexpr qint64 kPage = 4096;

// Where the movie finder's value of the media page lies in the header.
int ValueOffset(int kind)
{
    // The default serves kinds 6, 7 and 8, and also kind 9, for which the value is written
    // although the routine must not use it. Kind 5 is the one whose value lies beyond the first
    // 4096 bytes.
    switch (kind) {
    case 1: return 1886;
    case 2:
    case 3: return 1862;
    case 4: return 3576;
    case 5: return 4542;
    default: return 1910;
    }
}

// Fills the image from a fixed seed, so a failure repeats exactly. With noise instead of zeros, a
// range that is shifted or cut short changes the digest. The top byte is taken because the low
// bits of such a generator repeat after short periods.
QByteArray NoiseImage(qint64 bytes)
{
    QByteArray img(int(bytes), '\0');
    uint32_t x = 0x2545F491u;
    for (int i = 0; i < img.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        img[i] = char(x >> 24);
    }
    return img;
}

// A movie laid out in an image: the header at start, the media-data atom
// pagesBack + extraBack pages before it (the header's values point
// pagesBack pages back), the atom after the media data of trailerType.
struct Movie {
    int kind = 1;
    qint64 start = 0;
    // Size of the moov atom. With the 24-byte ftyp atom before it, the header takes h + 24 bytes.
    uint32_t h = 0;
    // Distance the header's value states; a negative number puts the media data after the start.
    int pagesBack = 0;
    // Pages the atom lies further back than the value says, which the finder has to bridge by
    // stepping back.
    int extraBack = 0;
    // Size of the whole mdat atom, including its 8 bytes of size and type.
    int32_t mediaSize = 0;
    QByteArray trailerType = "skip";
    uint32_t trailerSize = 0;

    // With start at 65536, pagesBack 6 and extraBack 4 the atom is at 65536 - 10 * 4096 = 24576.
    qint64 Media() const { return start - qint64(pagesBack + extraBack) * kPage; }

    QByteArray Build(qint64 imageBytes) const
    {
        QByteArray img = NoiseImage(imageBytes);
        auto* d = reinterpret_cast<uint8_t*>(img.data());
        StoreBE32(d + Media(), uint32_t(mediaSize));
        std::memcpy(d + Media() + 4, "mdat", 4);
        // With size 0 the trailer would land on the mdat atom itself and overwrite its size and
        // type.
        if (mediaSize > 0) {
            StoreBE32(d + Media() + mediaSize, trailerSize);
            std::memcpy(d + Media() + mediaSize + 4, trailerType.constData(), 4);
        }
        StoreBE32(d + start, 24);
        std::memcpy(d + start + 4, "ftyp", 4);
        StoreBE32(d + start + 24, h);
        std::memcpy(d + start + 28, "moov", 4);
        // The page number is that of h plus the distance: h = 5000 is page 1, six pages back give
        // 7, so m is 7 * 4096 + 0x5A7 = 30119. The low 12 bits are filler that must not influence
        // the result. A negative distance works through unsigned wrap-around as long as the sum
        // does not fall below 0: h = 13000 is page 3, and -3 gives 0.
        const uint32_t m = (((h >> 12) + uint32_t(pagesBack)) << 12) | 0x5A7u;
        // This value is little-endian, unlike the big-endian atom sizes around it.
        StoreLE32(d + start + ValueOffset(kind), m);
        return img;
    }
};

// Makes a record that UseCameraMovieHash accepts as far as the record itself decides: found by
// signature, with bit 0x40 set for a kind code that is present.
FoundFileRecord CarvedMovie(int kind, int64_t size)
{
    FoundFileRecord rec{};
    rec.bFlags = kFoundBySignature;
    rec.bReaderFlags = 0x40;
    rec.bReaderDetail = uint8_t(kind);
    rec.nSize = size;
    return rec;
}

// Builds the expected digest independently of the tested routine, by joining the pieces in order
// and hashing them at once. Without pieces, or with pieces of length 0, it is the digest of no
// input.
QByteArray Sha256Of(const QByteArray& img, const Ranges& pieces)
{
    QByteArray fed;
    for (const auto& piece : pieces) {
        QByteArray part = img.mid(int(piece.first), int(piece.second));
        part.append(QByteArray(int(piece.second - part.size()), '\0')); // zeros past the source's end
        fed += part;
    }
    return QCryptographicHash::hash(fed, QCryptographicHash::Sha256);
}

QByteArray HashMovie(const QByteArray& img, const FoundFileRecord& rec, uint32_t unit, qint64 start,
                     const CameraMovieReadFn& read = {})
{
    ByteSourceCarveReader memory(img);
    CameraMovieSource source = CameraMovieSourceOf(memory, 0, unit);
    // An empty function keeps the reader of the memory source; interruptedReading passes its own
    // to make a read fail or to stop the scan.
    if (read)
        source.read = read;
    FileHash hash(QCryptographicHash::Sha256);
    // The start is given in blocks of the unit: byte 65536 is block 128 with unit 1 and block 16
    // with unit 8.
    const bool ok = HashCameraMovieFile(rec, source, uint64_t(start) / (unit * 512u), hash);
    // This text can never equal a 32-byte digest, so a refusal shows up as a readable mismatch,
    // distinct from a digest of no input.
    if (!ok)
        return QByteArray("routine returned false");
    return hash.Result();
}

// A small NTFS file record whose unnamed data attribute's first run starts
// at cluster kLcn. The run's cluster field spans the end of the first
// 512-byte stride, so it is only right once the fix-up is applied. A named
// data stream with another cluster comes first.
constexpr uint64_t kLcn = 0x00123456789AULL;

// Every value but NoFault spoils one thing in an otherwise valid record, so a refusal can be
// traced to that one cause.
enum RecordFault { NoFault, TornStride, NoUnnamedData, ResidentData, SparseFirstRun, AttributePastEnd,
                   ZeroLengthAttribute, NegativeCluster, BadSignature };

// The attributes follow each other without gaps: 0x38 + 0x60 = 0x98, + 0x50 = 0xE8, + 0xD0 =
// 0x1B8, + 0x50 = 0x208, where the end marker stands. Changing one length moves everything behind
// it, including the run that has to cross the stride's end.
QByteArray NtfsRecord(RecordFault fault)
{
    QByteArray rec(1024, '\0');
    auto* r = reinterpret_cast<uint8_t*>(rec.data());
    std::memcpy(r, "FILE", 4);
    StoreLE16(r + 4, 0x30); // update-sequence array
    // Three entries: the check value and one saved word for each of the two 512-byte strides. They
    // end at 0x36, before the first attribute.
    StoreLE16(r + 6, 3);
    StoreLE16(r + 0x14, 0x38); // first attribute
    StoreLE32(r + 0x18, 0x210);
    StoreLE32(r + 0x1C, 1024);
    // $STANDARD_INFORMATION, resident
    StoreLE32(r + 0x38, 0x10);
    StoreLE32(r + 0x3C, 0x60);
    // named data stream, non-resident, at cluster 999
    StoreLE32(r + 0x98, 0x80);
    StoreLE32(r + 0x9C, fault == AttributePastEnd ? 0x4000 : 0x50);
    r[0x98 + 8] = 1;
    r[0x98 + 9] = 2;
    StoreLE16(r + 0x98 + 0x0A, 0x40);
    StoreLE16(r + 0x98 + 0x20, 0x48);
    // Run header 0x21: one byte of length and two bytes of cluster, here 16 clusters from 999.
    r[0x98 + 0x48] = 0x21;
    r[0x98 + 0x49] = 0x10;
    StoreLE16(r + 0x98 + 0x4A, 999);
    // $FILE_NAME filler
    StoreLE32(r + 0xE8, 0x30);
    // Length 0 would keep a walk over the attributes on the same spot, so the reader has to give
    // up here.
    StoreLE32(r + 0xEC, fault == ZeroLengthAttribute ? 0 : 0xD0);
    // unnamed data, non-resident
    uint8_t* a = r + 0x1B8;
    StoreLE32(a, 0x80);
    StoreLE32(a + 4, 0x50);
    a[8] = fault == ResidentData ? 0 : 1;
    a[9] = fault == NoUnnamedData ? 1 : 0;
    // The last cluster number of the stream, 31, agrees with the run length of 0x20 clusters
    // below.
    StoreLE64(a + 0x18, 0x1F);
    StoreLE16(a + 0x20, 0x40);
    // 0x61 announces one length byte and six cluster bytes. 0x01 has no cluster bytes, which is
    // how NTFS marks a hole, so there is no start block to return.
    a[0x40] = fault == SparseFirstRun ? 0x01 : 0x61;
    a[0x41] = 0x20;
    uint64_t lcn = kLcn;
    // Sets the top bit of the six-byte field. Run offsets are signed, so the first run would start
    // before the volume.
    if (fault == NegativeCluster)
        lcn |= 0x800000000000ULL;
    // The six bytes lie at 0x1FA to 0x1FF, so the last two, 0x12 and 0x00, are replaced by the
    // check value. A reader that skipped the fix-up would see 0x07 in place of 0x12.
    for (int i = 0; i < 6; ++i)
        a[0x42 + i] = uint8_t(lcn >> (8 * i));
    StoreLE32(r + 0x208, 0xFFFFFFFFu);
    // Fix-up: keep the strides' last two bytes in the array, stamp the check value.
    const uint16_t check = 0x0007;
    // Has to come after all fields are written, because it saves the words at 510 and 1022 as they
    // are then and puts the check value over them.
    StoreLE16(r + 0x30, check);
    for (int i = 1; i <= 2; ++i) {
        std::memcpy(r + 0x30 + 2 * i, r + i * 512 - 2, 2);
        StoreLE16(r + i * 512 - 2, check);
    }
    // The second stride now ends in 8 while the array says 7, as after a write that was only
    // partly carried out.
    if (fault == TornStride)
        StoreLE16(r + 1022, 0x0008);
    if (fault == BadSignature)
        std::memcpy(r, "BAAD", 4);
    return rec;
}

} // namespace

} // namespace tst_camera_movie_hash
// The macro must stand at global scope and ahead of the first use of Ranges as a test column, so
// the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(tst_camera_movie_hash::Ranges)
namespace tst_camera_movie_hash {

class TestCameraMovieHash : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row. Rows that set the stop byte leave it set, and the next row's
    // reading would otherwise end early.
    void init() { gApp.bStopScan = 0; }
    void cleanup() { gApp.bStopScan = 0; }

    void hashesHeaderAndMedia_data();
    void hashesHeaderAndMedia();
    void fallsBackToOwnRun_data();
    void fallsBackToOwnRun();
    void interruptedReading_data();
    void interruptedReading();
    void startBlockFromNtfsRecord_data();
    void startBlockFromNtfsRecord();
    void selectsCameraMovies_data();
    void selectsCameraMovies();
};

void TestCameraMovieHash::hashesHeaderAndMedia_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("unit");
    QTest::addColumn<uint>("h");
    QTest::addColumn<int>("pagesBack");
    QTest::addColumn<int>("extraBack");
    QTest::addColumn<int>("mediaSize");
    QTest::addColumn<QByteArray>("trailer");
    QTest::addColumn<uint>("trailerSize");

    const int media = 3 * 4096 + 100;
    // Feeds 12388 bytes of media data plus the 40 of the skip atom; the next row, with another
    // atom type, feeds the 12388 alone.
    QTest::newRow("skip atom after the media data") << 1 << 1u << 5000u << 6 << 0 << media << QByteArray("skip") << 40u;
    QTest::newRow("other atom after the media data") << 1 << 1u << 5000u << 6 << 0 << media << QByteArray("free") << 40u;
    // The tries go to the stated page and then one page back each time, so four extra pages are
    // reached on the fifth. Five extra pages are a row of fallsBackToOwnRun.
    QTest::newRow("media data found on the fifth try") << 2 << 1u << 5000u << 6 << 4 << media << QByteArray("skip") << 24u;
    QTest::newRow("media data shorter than a page") << 4 << 1u << 3000u << 3 << 1 << 1000 << QByteArray("skip") << 16u;
    QTest::newRow("value in the second header page") << 5 << 1u << 9000u << 5 << 0 << media << QByteArray("skip") << 40u;
    // The media data is 8188 bytes long, so the next atom has its size in the last 4 bytes of one
    // page and its type in the following page.
    QTest::newRow("atom header across a page end") << 7 << 1u << 5000u << 6 << 0 << 4096 + 4092 << QByteArray("skip") << 64u;
    // The media atom begins 12288 bytes after the start, inside the 13024 bytes of the header, so
    // the shared bytes enter the digest twice.
    QTest::newRow("media data ahead of the start") << 3 << 1u << 13000u << -3 << 0 << media << QByteArray("skip") << 40u;
    QTest::newRow("unit 2") << 6 << 2u << 5000u << 6 << 2 << media << QByteArray("skip") << 40u;
    // One block is a whole page here, so two extra pages are two blocks; stepping 8 blocks would
    // go back 32 KiB at a time.
    QTest::newRow("unit 8 steps by pages, not by 8 blocks") << 8 << 8u << 5000u << 3 << 2 << media << QByteArray("skip") << 40u;
}

void TestCameraMovieHash::hashesHeaderAndMedia()
{
    QFETCH(int, kind);
    QFETCH(uint, unit);
    QFETCH(uint, h);
    QFETCH(int, pagesBack);
    QFETCH(int, extraBack);
    QFETCH(int, mediaSize);
    QFETCH(QByteArray, trailer);
    QFETCH(uint, trailerSize);

    Movie movie;
    movie.kind = kind;
    movie.start = 16 * kPage;
    movie.h = h;
    movie.pagesBack = pagesBack;
    movie.extraBack = extraBack;
    movie.mediaSize = mediaSize;
    movie.trailerType = trailer;
    movie.trailerSize = trailerSize;
    const QByteArray img = movie.Build(40 * kPage);

    const qint64 mediaFed = mediaSize + (trailer == "skip" ? qint64(trailerSize) : 0);
    // For h = 5000 the first piece is 5024 bytes. The order counts: header first, then media data,
    // although the media data mostly lies earlier in the image.
    const Ranges expected{{movie.start, qint64(h) + 24}, {movie.Media(), mediaFed}};
    // The record's size is not what is hashed when the media data is found.
    QCOMPARE(HashMovie(img, CarvedMovie(kind, 7777), unit, movie.start).toHex(), Sha256Of(img, expected).toHex());
}

void TestCameraMovieHash::fallsBackToOwnRun_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pagesBack");
    QTest::addColumn<int>("extraBack");
    QTest::addColumn<int>("mediaSize");
    QTest::addColumn<qint64>("recordSize");
    QTest::addColumn<qint64>("fedBytes");

    const qint64 start = 16 * kPage;
    const qint64 toEnd = 24 * kPage; // from the start to the image's end
    QTest::newRow("media data six pages back") << 1 << 6 << 5 << 5000 << qint64(10000) << qint64(10000);
    QTest::newRow("media data of size 0") << 2 << 6 << 0 << 0 << qint64(3 * 4096) << qint64(3 * 4096);
    QTest::newRow("media data before the source") << 4 << int(start / kPage) + 1 << 0 << 5000 << qint64(5000) << qint64(5000);
    QTest::newRow("kind code without a header value") << 9 << 6 << 0 << 5000 << qint64(100) << qint64(100);
    // Feeding nothing is still a success: the routine returns true and the result is the digest of
    // no input.
    QTest::newRow("size 0 feeds nothing") << 1 << 6 << 5 << 5000 << qint64(0) << qint64(0);
    QTest::newRow("negative size feeds nothing") << 1 << 6 << 5 << 5000 << qint64(-5) << qint64(0);
    // A size past 2 GiB is read as such, up to where the source ends.
    QTest::newRow("size above 2 GiB") << 1 << 6 << 5 << 5000 << (qint64(3) << 30) << toEnd;
}

void TestCameraMovieHash::fallsBackToOwnRun()
{
    QFETCH(int, kind);
    QFETCH(int, pagesBack);
    QFETCH(int, extraBack);
    QFETCH(int, mediaSize);
    QFETCH(qint64, recordSize);
    QFETCH(qint64, fedBytes);

    Movie movie;
    movie.kind = kind;
    movie.start = 16 * kPage;
    movie.h = 5000;
    movie.pagesBack = pagesBack;
    movie.extraBack = extraBack;
    movie.mediaSize = mediaSize;
    movie.trailerSize = 40;
    // Seventeen pages back from page 16 is one page before the image, where Build cannot write.
    // extraBack becomes -1, which puts the atom at byte 0 while the header's value still points
    // before the source.
    if (movie.Media() < 0)
        movie.extraBack = int(movie.start / kPage) - pagesBack; // the atom itself sits at the image's start
    const QByteArray img = movie.Build(40 * kPage);

    const Ranges expected{{movie.start, fedBytes}};
    QCOMPARE(HashMovie(img, CarvedMovie(kind, recordSize), 1, movie.start).toHex(), Sha256Of(img, expected).toHex());
}

void TestCameraMovieHash::interruptedReading_data()
{
    QTest::addColumn<bool>("mediaFound");
    QTest::addColumn<bool>("stop");       // true: the read at the address sets the stop byte; false: it fails
    QTest::addColumn<qint64>("at");       // relative to the start (header, fallback) or the media data
    QTest::addColumn<bool>("atMedia");
    QTest::addColumn<Ranges>("expected"); // relative: (0, n) header or own run, (-1, n) media data

    // Header 9,024 bytes, media data 3 pages + 100 and a 40-byte skip atom.
    const qint64 header = 9024, media = 3 * 4096 + 140;
    // Nothing at all is fed, neither the media data nor the record's own run, and the routine
    // still returns true.
    QTest::newRow("first header page unreadable") << true << false << qint64(0) << false << Ranges{};
    // A failure later in the header only ends the header part; the media data follows in full.
    QTest::newRow("second header page unreadable")
        << true << false << kPage << false << Ranges{{0, 4096}, {-1, media}};
    QTest::newRow("third media page unreadable")
        << true << false << 2 * kPage << true << Ranges{{0, header}, {-1, 2 * 4096}};
    // The page during whose read the byte is set still counts, so two pages are fed. A failing
    // read drops its page.
    QTest::newRow("stop byte during the second media page")
        << true << true << kPage << true << Ranges{{0, header}, {-1, 2 * 4096}};
    QTest::newRow("own run unreadable in its second page") << false << false << kPage << false << Ranges{{0, 4096}};
    QTest::newRow("stop byte during the own run's second page")
        << false << true << kPage << false << Ranges{{0, 2 * 4096}};
}

void TestCameraMovieHash::interruptedReading()
{
    QFETCH(bool, mediaFound);
    QFETCH(bool, stop);
    QFETCH(qint64, at);
    QFETCH(bool, atMedia);
    QFETCH(Ranges, expected);

    Movie movie;
    movie.kind = 1;
    movie.start = 16 * kPage;
    movie.h = 9000;
    movie.pagesBack = 6;
    movie.extraBack = mediaFound ? 0 : 5;
    movie.mediaSize = 3 * 4096 + 100;
    movie.trailerSize = 40;
    const QByteArray img = movie.Build(40 * kPage);
    const qint64 trap = (atMedia ? movie.Media() : movie.start) + at;

    ByteSourceCarveReader memory(img);
    const CameraMovieReadFn read = [&](uint64_t block, void* buffer, uint32_t bytes) {
        const qint64 from = qint64(block) * 512;
        // Acts on whichever read covers the trapped byte, so the test doesn't depend on the exact
        // start of that read. The factor 512 above holds because this test uses unit 1.
        if (trap >= from && trap < from + bytes) {
            if (!stop)
                return false;
            gApp.bStopScan = 1;
        }
        return memory.ReadUnits(0, 1, block, buffer, bytes);
    };
    // Turns the row's relative pieces into image offsets; -1 only marks the media data and is not
    // added to anything.
    Ranges absolute;
    for (const auto& piece : expected)
        absolute.append({piece.first < 0 ? movie.Media() : movie.start + piece.first, piece.second});
    QCOMPARE(HashMovie(img, CarvedMovie(1, 2 * 4096 + 10), 1, movie.start, read).toHex(),
             Sha256Of(img, absolute).toHex());
}

void TestCameraMovieHash::startBlockFromNtfsRecord_data()
{
    QTest::addColumn<uint>("unit");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("fault");
    QTest::addColumn<bool>("found");

    QTest::newRow("record at index 0") << 1u << 0 << int(NoFault) << true;
    QTest::newRow("record at index 2 of a 4 KiB read") << 8u << 2 << int(NoFault) << true;
    // The image does hold a valid record at this index, but 1024 bytes in, beyond the single block
    // read. With unit 8 the read covers 4096 bytes, so index 2 at 2048 is within reach.
    QTest::newRow("index past the bytes read") << 1u << 1 << int(NoFault) << false;
    QTest::newRow("index past the bytes read, unit 2") << 2u << 1 << int(NoFault) << false;
    QTest::newRow("torn stride") << 1u << 0 << int(TornStride) << false;
    QTest::newRow("bad signature") << 1u << 0 << int(BadSignature) << false;
    QTest::newRow("only a named data stream") << 1u << 0 << int(NoUnnamedData) << false;
    QTest::newRow("resident data") << 1u << 0 << int(ResidentData) << false;
    QTest::newRow("sparse first run") << 1u << 0 << int(SparseFirstRun) << false;
    QTest::newRow("attribute past the record") << 1u << 0 << int(AttributePastEnd) << false;
    QTest::newRow("zero-length attribute") << 1u << 0 << int(ZeroLengthAttribute) << false;
    QTest::newRow("negative cluster") << 1u << 0 << int(NegativeCluster) << false;
}

void TestCameraMovieHash::startBlockFromNtfsRecord()
{
    QFETCH(uint, unit);
    QFETCH(int, index);
    QFETCH(int, fault);
    QFETCH(bool, found);

    const uint64_t volumeStart = 64, location = 10, clusterBlocks = 8;
    QByteArray img = NoiseImage(qint64(volumeStart + location + 16) * unit * 512);
    const QByteArray record = NtfsRecord(RecordFault(fault));
    // With unit 1 the location is byte (64 + 10) * 512 = 37888, and each index adds 1024. The
    // record replaces as many bytes as it has, so the image keeps its length.
    img.replace(int((volumeStart + location) * unit * 512 + uint64_t(index) * 1024), record.size(), record);

    ByteSourceCarveReader memory(img);
    const CameraMovieSource source = CameraMovieSourceOf(memory, 0, unit);
    FoundFileRecord rec = CarvedMovie(1, 1000);
    rec.bFileSystemCode = uint8_t(FoundFsCode::Ntfs);
    rec.qwFirstUnit = location;
    rec.bMftRecordIndex = uint8_t(index);
    uint64_t block = 0xDEAD;
    QCOMPARE(CameraMovieBlockFromNtfsRecordAt(source, rec, clusterBlocks, volumeStart, &block), found);
    // 8 * 0x123456789A + 64 is 625499948304, which needs 64-bit arithmetic. The block lies far
    // outside the image, so it can only be computed, not read.
    if (found)
        QCOMPARE(block, clusterBlocks * kLcn + volumeStart);
}

void TestCameraMovieHash::selectsCameraMovies_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("readerFlags");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("removable");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("used");

    // Each refused row below changes a single value of this one. Accepted kinds run from 1 to 8,
    // and families 1 and 5 are just outside the accepted ones.
    QTest::newRow("camera movie on a card") << int(kFoundBySignature) << 0x40 << 1 << true << 2 << true;
    QTest::newRow("kind 8, family 4") << int(kFoundBySignature) << 0xC0 << 8 << true << 4 << true;
    QTest::newRow("kind 9") << int(kFoundBySignature) << 0x40 << 9 << true << 2 << false;
    QTest::newRow("kind 0") << int(kFoundBySignature) << 0x40 << 0 << true << 2 << false;
    QTest::newRow("kind not present") << int(kFoundBySignature) << 0x80 << 1 << true << 2 << false;
    QTest::newRow("not found by signature") << int(kFoundDeleted) << 0x40 << 1 << true << 2 << false;
    QTest::newRow("fixed volume") << int(kFoundBySignature) << 0x40 << 1 << false << 2 << false;
    QTest::newRow("family 1") << int(kFoundBySignature) << 0x40 << 1 << true << 1 << false;
    QTest::newRow("family 5") << int(kFoundBySignature) << 0x40 << 1 << true << 5 << false;
}

void TestCameraMovieHash::selectsCameraMovies()
{
    QFETCH(int, flags);
    QFETCH(int, readerFlags);
    QFETCH(int, kind);
    QFETCH(bool, removable);
    QFETCH(int, family);
    QFETCH(bool, used);

    FoundFileRecord rec{};
    rec.bFlags = uint8_t(flags);
    rec.bReaderFlags = uint8_t(readerFlags);
    rec.bReaderDetail = uint8_t(kind);
    QCOMPARE(UseCameraMovieHash(rec, removable, family), used);
}

} // namespace tst_camera_movie_hash

QTEST_GUILESS_MAIN(tst_camera_movie_hash::TestCameraMovieHash)
#include "tst_camera_movie_hash.moc"
