// QuickTime and ISO media size finders, the chunk check, the header-piece
// recorders, the loose-piece recording and the joining of split movies.
#include "CarvingTestUtil.h"

#include "platform/Endian.h"

namespace tst_carving_movies {

using namespace CarveTest;

namespace {

// Tests how QuickTime and MP4 movies are sized, recorded in pieces and joined again. The helpers
// build atoms from the inside out, and the tests place these or real media files at chosen units
// of an image that RawFileSys reads through a ByteSourceCarveReader. A finder walks the atoms for
// the movie's length; when one half lies elsewhere it leaves a header piece, RecordVideoFragment
// lists loose mdat and moov atoms, and a join pairs the two. The pieces, the found name and the
// byte count live in gApp, so init clears the pieces and the name before each test.
QByteArray Atom(const char* type, const QByteArray& body)
{
    QByteArray a(4, '\0');
    // The big-endian length counts the 8 header bytes too: a body of 100 bytes gives 108.
    platform::StoreBE32(a.data(), uint32_t(body.size() + 8));
    return a + QByteArray(type, 4) + body;
}

QByteArray Ftyp(const char* major, const char* c1, const char* c2 = "isom", const char* c3 = "iso2")
{
    // After the major brand come four bytes of minor version and three compatible brands, so the
    // atom is 8 + 4 + 4 + 12 = 28 bytes long.
    return Atom("ftyp", QByteArray(major, 4) + QByteArray("\0\0\2\0", 4) + QByteArray(c1, 4) + QByteArray(c2, 4)
                            + QByteArray(c3, 4));
}

QByteArray Mvhd(uint32_t timescale, uint32_t duration)
{
    QByteArray b(100, '\0');
    // In a version 0 mvhd the time scale lies at body offset 12 and the duration at 16, after the
    // version word and two 32-bit dates.
    platform::StoreBE32(b.data() + 12, timescale);
    platform::StoreBE32(b.data() + 16, duration);
    return Atom("mvhd", b);
}

QByteArray Stco(const QVector<uint32_t>& offsets)
{
    QByteArray b(8, '\0');
    // The first four bytes stay zero for version and flags, and the entry count follows. Two
    // offsets make an atom of 8 + 8 + 2 * 4 = 24 bytes.
    platform::StoreBE32(b.data() + 4, uint32_t(offsets.size()));
    for (uint32_t c : offsets) {
        QByteArray e(4, '\0');
        platform::StoreBE32(e.data(), c);
        b += e;
    }
    return Atom("stco", b);
}

QByteArray Co64(const QVector<uint64_t>& offsets)
{
    QByteArray b(8, '\0');
    // Same layout as Stco but with 8-byte entries, so two offsets make 32 bytes.
    platform::StoreBE32(b.data() + 4, uint32_t(offsets.size()));
    for (uint64_t c : offsets) {
        QByteArray e(8, '\0');
        platform::StoreBE64(e.data(), c);
        b += e;
    }
    return Atom("co64", b);
}

QByteArray Moov(const QByteArray& table, const QByteArray& extra = QByteArray())
{
    // 125000 ticks at 1000 per second give 125 seconds. The extra atoms sit directly in moov ahead
    // of trak, while table is the content of stbl and may be several tables in a row.
    return Atom("moov", Mvhd(1000, 125000) + extra
                            + Atom("trak", Atom("mdia", Atom("minf", Atom("stbl", table)))));
}

// Movie bytes of a found movie, assembled as the saving engine does from the
// hit and the joined header piece.
QByteArray AssembleJoined(const QByteArray& image, uint32_t U, int64_t start, const VideoHeaderPiece* h)
{
    // Positions are in units and are multiplied by U, while lengths are already bytes. The index
    // comes from the hit itself and the media data from the unit that the join stored.
    if (h->bKind == kVideoIndexFirstJoined)
        return image.mid(int(start * U), int(h->dwHeaderLength))
               + image.mid(int(h->qwDataPosition * U), int(h->dwMdatSize));
    // Here header and media data lie together at the hit, so one read covers both, and only the
    // moov is fetched from elsewhere.
    if (h->bKind == kVideoDataFirst)
        return image.mid(int(start * U), int(h->dwHeaderLength + h->dwMdatSize))
               + image.mid(int(h->qwMoovBlock * U), int(h->dwMoovLength));
    // A piece that was not joined gives no bytes, so the hash comparison in the caller fails.
    return QByteArray();
}

// Passed through the data tables as an int. The two finders take different arguments, so the tests
// branch on this value.
enum Finder { Mov, Mp4 };

} // namespace

class TestCarvingMovies : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        gApp.strRawFoundName.clear();
        gApp.bStopScan = 0;
        // Earlier pieces could be paired by a later join, and joinIndexFirstWithData expects its
        // own header piece to be number 1.
        FreeAllVideoPieces();
    }
    void cleanupTestCase() { FreeAllVideoPieces(); }

    void realMovies_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("finder");
        QTest::addColumn<int>("variant");
        QTest::addColumn<uint>("factor");
        QTest::addColumn<bool>("removable");
        // Eight movie and variant pairs, each with units of 512 and 4096 bytes and with both
        // values of the removable flag, give 32 rows.
        const struct { const char* f; Finder k; int v; } movies[] = {
            {"movie1.mp4", Mp4, 0}, {"movie2.mp4", Mp4, 0}, {"movie5.mp4", Mp4, 0}, {"movie1.mp4", Mp4, 10},
            {"movie4.3gp", Mp4, 3}, {"movie4.3gp", Mp4, 10}, {"movie3.mov", Mov, 0}, {"movie3.mov", Mov, 1},
        };
        for (const auto& m : movies)
            for (uint factor : {1u, 8u})
                for (bool removable : {false, true})
                    QTest::addRow("%s v%d unit %u%s", m.f, m.v, factor * 512, removable ? " removable" : "")
                        << m.f << int(m.k) << m.v << factor << removable;
    }
    void realMovies()
    {
        QFETCH(QString, file);
        QFETCH(int, finder);
        QFETCH(int, variant);
        QFETCH(uint, factor);
        QFETCH(bool, removable);
        const QByteArray data = MediaFile(file);
        QVERIFY(!data.isEmpty());
        const int U = int(512 * factor);
        // Random bytes before and after the movie: the finder has to stop by the atom lengths, as
        // the image goes on for two more units.
        QByteArray image = RandomBytes(3 * U + data.size() + 2 * U, 3);
        Place(image, 3 * U, data);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorGeometry(factor);
        fs.SetSectorReader(&src);
        Hit hit;
        // A non-zero start value shows that the MOV finder really writes 0 here.
        hit.skip = 7;
        const uint8_t ok = finder == Mov ? fs.FindEndOfMov(&hit.rec, 0, 3, uint8_t(variant), removable, &hit.skip)
                                         : fs.FindEndOfMp4(&hit.rec, 0, 3, uint8_t(variant), removable);
        QCOMPARE(ok, uint8_t(1));
        QCOMPARE(Val(hit.rec.nSize), qint64(data.size()));
        // A complete movie needs no partner, so no header piece number is set.
        QCOMPARE(Val(hit.rec.dwVideoPiece), 0u);
        if (finder == Mov) {
            QCOMPARE(hit.skip, uint8_t(0));
            // Without a title the name is made of the duration and the start unit, here 3.
            QCOMPARE(gApp.strRawFoundName, QStringLiteral("2 sec-3"));
        }
    }

    void brandClasses_data()
    {
        QTest::addColumn<QByteArray>("ftyp");
        QTest::addColumn<QString>("variants"); // the variants that accept it
        QTest::newRow("mp4 + isom") << Ftyp("mp42", "isom") << "0 10";
        QTest::newRow("isom + mp4") << Ftyp("isom", "mp41") << "2 10";
        QTest::newRow("isom + isom") << Ftyp("isom", "isom") << "0 10";
        QTest::newRow("M4A") << Ftyp("M4A ", "M4A ") << "1 10";
        QTest::newRow("M4V") << Ftyp("M4V ", "M4V ") << "2 10";
        QTest::newRow("3gp4") << Ftyp("3gp4", "3gp4") << "3 10";
        QTest::newRow("3g2") << Ftyp("3g2a", "3g2a", "3g2a") << "10";
        QTest::newRow("M4B") << Ftyp("M4B ", "M4B ") << "10";
        QTest::newRow("f4v") << Ftyp("f4v ", "f4v ", "f4v ", "f4v ") << "10";
        QTest::newRow("qt refused") << Ftyp("qt  ", "isom") << "";
        QTest::newRow("crx refused") << Ftyp("crx ", "isom") << "";
        QTest::newRow("unknown brand") << Ftyp("abcd", "efgh", "ijkl", "mnop") << "";
    }
    void brandClasses()
    {
        QFETCH(QByteArray, ftyp);
        QFETCH(QString, variants);
        const QByteArray mdat = Atom("mdat", QByteArray(100, '\0'));
        // The one chunk offset is the first payload byte of mdat: 28 bytes of ftyp plus an 8-byte
        // header give 36.
        const QByteArray file = ftyp + mdat + Moov(Stco({uint32_t(ftyp.size() + 8)}));
        QByteArray image = file + RandomBytes(1024, 4);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        // Whole list items are compared later, so a row with just "10" does not accept variant 1
        // or 0, and an empty text means that every variant must refuse.
        const QStringList accept = variants.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (int v : {0, 1, 2, 3, 10}) {
            // A new hit for each variant, so that a size left by an accepted one cannot carry
            // over.
            Hit hit;
            const uint8_t ok = fs.FindEndOfMp4(&hit.rec, 0, 0, uint8_t(v), 0);
            QCOMPARE(ok, uint8_t(accept.contains(QString::number(v)) ? 1 : 0));
            if (ok)
                QCOMPARE(Val(hit.rec.nSize), qint64(file.size()));
        }
    }

    // Damaged or unusual atom chains.
    void atomChains_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("finder");
        QTest::addColumn<int>("variant");
        QTest::addColumn<qint64>("size"); // 0: rejected
        const QByteArray mp4 = Ftyp("isom", "isom");
        const QByteArray qt = Ftyp("qt  ", "qt  ");
        QTest::newRow("ftyp then unknown atom") << mp4 + Atom("zzzz", QByteArray(40, 'z')) << int(Mp4) << 0
                                                << qint64(0);
        QByteArray big(16, '\0');
        // A 32-bit length of 1 says that the real length follows the type as a 64-bit number,
        // counted from the start of the atom.
        platform::StoreBE32(big.data(), 1);
        std::memcpy(big.data() + 4, "mdat", 4);
        platform::StoreBE64(big.data() + 8, 5000000000ull);
        // The expected size is 28 + 5000000000 bytes, far more than the test image holds, so the
        // declared length is taken without reading to its end.
        QTest::newRow("MP4 64-bit mdat") << mp4 + big << int(Mp4) << 0 << qint64(mp4.size() + 5000000000LL);
        QTest::newRow("MOV 64-bit mdat") << qt + Moov(Stco({1})) + big << int(Mov) << 0
                                         << qint64(qt.size() + Moov(Stco({1})).size() + 5000000000LL);
        QByteArray zero = Atom("free", QByteArray(8, '\0'));
        platform::StoreBE32(zero.data(), 0);
        // The chain ends at the atom of length 0, which is not counted: 28 bytes of ftyp and 28 of
        // mdat give 56.
        QTest::newRow("atom of size 0") << mp4 + Atom("mdat", QByteArray(20, '\0')) + zero << int(Mp4) << 0
                                        << qint64(mp4.size() + 28);
        QByteArray tiny = Atom("free", QByteArray());
        platform::StoreBE32(tiny.data(), 3);
        // A length of 3 cannot even cover the 8-byte header, so the movie ends before this atom at
        // 28 + 16 = 44 bytes.
        QTest::newRow("atom shorter than its header") << mp4 + Atom("moov", QByteArray(8, '\0')) + tiny << int(Mp4)
                                                      << 0 << qint64(mp4.size() + 16);
        // An index without an mdat is refused here, with the removable flag off;
        // cameraModelFromCnda covers a case where it is accepted.
        QTest::newRow("MOV without data") << qt + Moov(Stco({1})) << int(Mov) << 0 << qint64(0);
        // There is no moov at all, yet free together with mdat is enough: 28 + 16 + 38 = 82 bytes.
        QTest::newRow("MOV free counts as index") << qt + Atom("free", QByteArray(8, '\0'))
                                                         + Atom("mdat", QByteArray(30, '\0'))
                                                  << int(Mov) << 0 << qint64(qt.size() + 16 + 38);
        // One sample entry of 0x20 = 32 bytes, counting its own length, the four type bytes and 24
        // zeros.
        const QByteArray stsd = Atom("stsd", QByteArray(8, '\0') + QByteArray("\0\0\0\x20", 4) + "brxq"
                                                 + QByteArray(24, '\0'));
        const QByteArray codec = qt + Atom("mdat", QByteArray(30, '\0')) + Moov(Stco({1}), stsd);
        QTest::newRow("refused codec, variant 0") << codec << int(Mov) << 0 << qint64(0);
        // The very same bytes are accepted in full by variant 1, so the codec check depends on the
        // variant.
        QTest::newRow("refused codec, variant 1") << codec << int(Mov) << 1 << qint64(codec.size());
        QByteArray hugeIndex = qt + Atom("mdat", QByteArray(8, '\0'));
        QByteArray mh(8, '\0');
        // This is 1 GiB less 512 bytes and is still accepted; one byte more is refused in the next
        // row. Only the 8-byte header exists in the image, so the limit is tested on the declared
        // length.
        platform::StoreBE32(mh.data(), 1073741312u);
        std::memcpy(mh.data() + 4, "moov", 4);
        QTest::newRow("index just under 1 GiB") << hugeIndex + mh << int(Mov) << 0
                                                << qint64(hugeIndex.size() + 1073741312LL);
        platform::StoreBE32(mh.data(), 1073741313u);
        QTest::newRow("index of 1 GiB") << hugeIndex + mh << int(Mov) << 0 << qint64(0);
    }
    void atomChains()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, finder);
        QFETCH(int, variant);
        QFETCH(qint64, size);
        // The file starts at sector 1, the start passed to both finders, so an offset wrongly
        // taken from the image start would hit zeros.
        QByteArray image = QByteArray(512, '\0') + file + RandomBytes(700, 8);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        const uint8_t ok = finder == Mov ? fs.FindEndOfMov(&hit.rec, 0, 1, uint8_t(variant), 0, &hit.skip)
                                         : fs.FindEndOfMp4(&hit.rec, 0, 1, uint8_t(variant), 0);
        QCOMPARE(ok, uint8_t(size > 0 ? 1 : 0));
        // A rejected hit has no size worth checking; the return value alone decides those rows.
        if (size > 0)
            QCOMPARE(Val(hit.rec.nSize), size);
    }

    void movieTitleAndDuration()
    {
        const QByteArray qt = Ftyp("qt  ", "qt  ");
        // The text atom starts with a 16-bit length of 5 and a 16-bit language code, then the five
        // letters, 9 bytes in all.
        const QByteArray udta = Atom("udta", Atom("\xA9nam", QByteArray("\0\x05\0\0Beach", 9)));
        const QByteArray file = qt + Atom("mdat", QByteArray(30, '\0')) + Moov(Stco({1}), udta);
        QByteArray image = file + RandomBytes(700, 8);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(fs.FindEndOfMov(&hit.rec, 0, 0, 0, 0, &hit.skip), uint8_t(1));
        // Title, then 125000 / 1000 = 125 seconds, then start unit 0, joined by hyphens.
        QCOMPARE(gApp.strRawFoundName, QStringLiteral("Beach-125 sec-0"));
    }

    void cameraModelFromCnda_data()
    {
        QTest::addColumn<QByteArray>("model");
        QTest::addColumn<int>("code");
        QTest::newRow("650D") << QByteArray("Canon EOS 650D\0", 15) << 6;
        QTest::newRow("60D") << QByteArray("Canon EOS 60D\0", 14) << 1;
        // Starts with the text of a known model but goes on, so it must count as unknown: the
        // whole name has to match.
        QTest::newRow("longer text") << QByteArray("Canon EOS 650D Mark II\0", 23) << 0;
    }
    void cameraModelFromCnda()
    {
        QFETCH(QByteArray, model);
        QFETCH(int, code);
        // Exif JPEG in a CNDA atom: TIFF header, IFD0 with Model.
        QByteArray tiff("II*\0\x08\0\0\0", 8);
        QByteArray ifd(2, '\0');
        platform::StoreLE16(ifd.data(), 1);
        QByteArray entry(12, '\0');
        // Tag 272 is Model and type 2 is ASCII text, whose count includes the closing zero.
        platform::StoreLE16(entry.data(), 272);
        platform::StoreLE16(entry.data() + 2, 2);
        platform::StoreLE32(entry.data() + 4, uint32_t(model.size()));
        // Offset of the text from the start of the TIFF header: 8 for the header, 2 for the entry
        // count, 12 for the entry and 4 for the next-IFD link make 26.
        platform::StoreLE32(entry.data() + 8, 26);
        tiff += ifd + entry + QByteArray(4, '\0') + model + QByteArray(40, '\0');
        const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE1\x00\x00Exif\0\0", 12) + tiff;
        const QByteArray cnda = Atom("CNDA", jpeg);
        // No data atom, removable source: only a recognised model accepts it.
        const QByteArray file = Ftyp("qt  ", "qt  ") + Moov(Stco({1}), cnda);
        QByteArray image = file + RandomBytes(700, 8);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        // The last flag marks the source as removable, the setting under which a movie without a
        // data atom can be accepted.
        const uint8_t ok = fs.FindEndOfMov(&hit.rec, 0, 0, 0, 1, &hit.skip);
        QCOMPARE(Val(hit.rec.bCameraModel), uint8_t(code));
        QCOMPARE(bool(hit.rec.bMovieFlags & kMovieModelKnown), code != 0);
        // For the unknown model just the code and the flag are checked, not the finder's return
        // value.
        if (code != 0) {
            QCOMPARE(ok, uint8_t(1));
            QCOMPARE(Val(hit.rec.nSize), qint64(file.size()));
        }
    }

    void recordLoosePieces()
    {
        RawFileSys fs;
        QByteArray image = RandomBytes(8 * 512, 12);
        // Unit 1: "mdat" at 4 with a 64-bit length; unit 2: "mdat" type at 500.
        QByteArray m1(16, '\0');
        platform::StoreBE32(m1.data(), 1);
        std::memcpy(m1.data() + 4, "mdat", 4);
        // More than 32 bits on purpose: the piece keeps the low half, so 0x100000123 is expected
        // back as 0x123.
        platform::StoreBE64(m1.data() + 8, 0x100000123ull);
        Place(image, 512, m1);
        QByteArray m2(8, '\0');
        platform::StoreBE32(m2.data(), 7000);
        std::memcpy(m2.data() + 4, "mdat", 4);
        // The length field is at byte 496 of the sector and the type at 500, so the search has to
        // go beyond the start of the sector.
        Place(image, 2 * 512 + 496, m2);
        // Unit 3: a "moov" whose first table is co64, a second stco table after it.
        const QByteArray moov = Moov(Co64({0x123456789ull, 77}) + Stco({5, 6}));
        Place(image, 3 * 512, moov);
        // Unit 5: a "moov" whose first leaf has length 0.
        QByteArray empty = Atom("moov", QByteArray(8, '\0') + "mvhd" + QByteArray(20, '\0'));
        Place(image, 5 * 512, empty);
        ByteSourceCarveReader src(image);
        fs.SetSectorReader(&src);
        // Fed in rising unit order, which is also the order the checks below expect in both lists.
        for (int unit : {1, 2, 3, 5})
            fs.RecordVideoFragment(reinterpret_cast<const uint8_t*>(image.constData()) + unit * 512, 512, 0,
                                   uint64_t(unit));
        VideoDataPiece* d = gApp.lstVideoDataPieces.first;
        // Exactly two data pieces: the moov sectors must not add any here, and the mdat sectors
        // add none to the moov list.
        QVERIFY(d && d->pNext && !d->pNext->pNext);
        QCOMPARE(Val(d->qwUnit), 1ull);
        QCOMPARE(Val(d->dwBoxLength), 0x123u);
        QCOMPARE(Val(d->dwTypeOffset), 4u);
        QCOMPARE(Val(d->bKind), uint8_t(1));
        d = d->pNext;
        QCOMPARE(Val(d->qwUnit), 2ull);
        QCOMPARE(Val(d->dwBoxLength), 7000u);
        QCOMPARE(Val(d->dwTypeOffset), 500u);
        QCOMPARE(Val(d->bKind), uint8_t(4));
        VideoMoovPiece* m = gApp.lstVideoMoovPieces.first;
        QVERIFY(m && m->pNext && !m->pNext->pNext);
        QCOMPARE(Val(m->qwUnit), 3ull);
        QCOMPARE(Val(m->dwBoxLength), uint32_t(moov.size()));
        // Two offsets, not four: the first table, co64, is used and the stco after it is left
        // alone.
        QCOMPARE(CountChunkOffsets(m->pChunkOffsets), 2u);
        QCOMPARE(Val(m->pChunkOffsets->qwOffset), 0x123456789ull);
        // The moov is recorded even though the zero length stops the search for a table, so it has
        // no chunk list.
        QCOMPARE(Val(m->pNext->pChunkOffsets), static_cast<ChunkOffsetNode*>(nullptr));
    }

    // An index-first movie stored in two pieces: the finder records a header
    // piece, the data piece is recorded from its sector, the join pairs
    // them and the movie assembles to the original bytes.
    void joinIndexFirstWithData()
    {
        const QByteArray movie = MediaFile(QStringLiteral("split1.mp4"));
        QVERIFY(!movie.isEmpty());
        // indexOf finds the type, and the atom starts 4 bytes earlier at its length. If the type
        // is not found, -1 becomes -5 and the next check fails.
        const int cut = movie.indexOf("mdat") - 4;
        QVERIFY(cut > 0);
        QByteArray image = RandomBytes(200 * 512, 21);
        Place(image, 10 * 512, movie.left(cut));
        Place(image, 120 * 512, movie.mid(cut));
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        // The removable flag is on, so the index alone is accepted, with the size of the first
        // part and a header piece that waits for its data.
        QCOMPARE(fs.FindEndOfMp4(&hit.rec, 0, 10, 0, 1), uint8_t(1));
        QCOMPARE(Val(hit.rec.nSize), qint64(cut));
        QCOMPARE(Val(hit.rec.dwVideoPiece), 1u);
        QCOMPARE(gApp.strRawFoundName, QStringLiteral("10"));
        VideoHeaderPiece* h = gApp.hashVideoHeaderByIndex.value(1);
        QVERIFY(h);
        QCOMPARE(Val(h->bKind), uint8_t(kVideoIndexFirst));
        QVERIFY(h->pChunkList);
        fs.RecordVideoFragment(reinterpret_cast<const uint8_t*>(image.constData()) + 120 * 512, 512, 0, 120);
        int64_t joined = -1;
        // The join reports the full length through this callback; returning false says that no
        // found entry belongs to that piece number.
        fs.updateJoinedEntry = [&](uint32_t piece, int64_t length) {
            if (piece != 1)
                return false;
            joined = length;
            return true;
        };
        const uint64_t before = gApp.nFoundBytes;
        fs.JoinVideoFragmentsWithData(0);
        QCOMPARE(joined, qint64(movie.size()));
        // The join adds just the length of the data part to the found bytes, not the whole movie.
        QCOMPARE(gApp.nFoundBytes - before, uint64_t(movie.size() - cut));
        QCOMPARE(Val(h->bKind), uint8_t(kVideoIndexFirstJoined));
        QCOMPARE(Val(h->qwDataPosition), 120ull);
        QVERIFY(gApp.lstVideoDataPieces.first->bUsed);
        // The chunk list serves the matching and is gone once the pair is made.
        QCOMPARE(Val(h->pChunkList), static_cast<ChunkOffsetNode*>(nullptr));
        QCOMPARE(AgTest::Sha256(AssembleJoined(image, 512, 10, h)), AgTest::Sha256(movie));
    }

    // A data-first movie whose index lies elsewhere.
    void joinDataFirstWithMoov()
    {
        const QByteArray movie = MediaFile(QStringLiteral("movie1.mp4"));
        // The same movie is accepted whole and without a header piece in realMovies; cut before
        // its moov it has to leave one.
        const int cut = movie.indexOf("moov") - 4;
        QVERIFY(cut > 0);
        QByteArray image = RandomBytes(200 * 512, 22);
        Place(image, 20 * 512, movie.left(cut));
        Place(image, 150 * 512, movie.mid(cut));
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        QCOMPARE(fs.FindEndOfMp4(&hit.rec, 0, 20, 0, 1), uint8_t(1));
        // The size at this stage is the part up to the cut; the moov at unit 150 is added by the
        // join.
        QCOMPARE(Val(hit.rec.nSize), qint64(cut));
        VideoHeaderPiece* h = gApp.hashVideoHeaderByIndex.value(Val(hit.rec.dwVideoPiece));
        QVERIFY(h);
        QCOMPARE(Val(h->bKind), uint8_t(kVideoDataFirst));
        fs.RecordVideoFragment(reinterpret_cast<const uint8_t*>(image.constData()) + 150 * 512, 512, 0, 150);
        int64_t joined = -1;
        fs.updateJoinedEntry = [&](uint32_t, int64_t length) { joined = length; return true; };
        fs.JoinVideoFragmentsWithMoov(0);
        QCOMPARE(joined, qint64(movie.size()));
        QCOMPARE(Val(h->qwMoovBlock), 150ull);
        QCOMPARE(AgTest::Sha256(AssembleJoined(image, 512, 20, h)), AgTest::Sha256(movie));
    }

    // How many chunk tests a data piece must pass: with N offsets, the
    // first N/4 + 1 are tested and N/2/2 (below 20) or N/2/5 hits pair.
    void joinThresholds_data()
    {
        QTest::addColumn<int>("offsets");
        QTest::addColumn<int>("goodChunks"); // leading offsets that point at chunk-like data
        QTest::addColumn<bool>("paired");
        // 10 / 4 + 1 = 3 offsets are tested and 10 / 2 / 2 = 2 must hit, so one good chunk is too
        // few.
        QTest::newRow("10 offsets, 1 hit") << 10 << 1 << false;
        QTest::newRow("10 offsets, 2 hits") << 10 << 2 << true;
        // Integer division gives a required count of 0 here, and still the piece must stay
        // unpaired.
        QTest::newRow("1 offset never pairs") << 1 << 1 << false;
        // 60 / 4 + 1 = 16 offsets are tested and 60 / 2 / 5 = 6 must hit, so five is just below
        // the limit.
        QTest::newRow("60 offsets, 5 hits") << 60 << 5 << false;
        QTest::newRow("60 offsets, 6 hits") << 60 << 6 << true;
    }
    void joinThresholds()
    {
        QFETCH(int, offsets);
        QFETCH(int, goodChunks);
        QFETCH(bool, paired);
        const uint32_t headerLength = 1000;
        QVector<uint32_t> table;
        for (int k = 0; k < offsets; ++k)
            table.append(headerLength + 8 + uint32_t(k) * 64);
        const QByteArray head = Ftyp("isom", "isom") + Moov(Stco(table));
        // A free atom pads the header to exactly 1000 bytes, since the offsets above were computed
        // from that length.
        QByteArray header = head + Atom("free", QByteArray(int(headerLength - head.size() - 8), '\0'));
        QCOMPARE(header.size(), int(headerLength));
        QByteArray image(300 * 512, '\xAA');
        Place(image, 0, header);
        // The 0xAA filler does not look like a chunk, so only the places patched below can count
        // as hits.
        QByteArray data(offsets * 64 + 64, '\xAA');
        platform::StoreBE32(data.data(), uint32_t(data.size()));
        std::memcpy(data.data() + 4, "mdat", 4);
        for (int k = 0; k < goodChunks; ++k) {
            // Offset 1008 + 64 * k less the 1000 header bytes gives this position inside the data
            // piece.
            const int at = 8 + k * 64;
            data[at] = 0;
            data[at + 1] = 0;
            data[at + 2] = 0;
            // A big-endian length of 16; the next length field would start 4 + 16 = 20 bytes on,
            // and its first byte is made zero as well.
            data[at + 3] = 16;
            data[at + 16 + 4] = 0;
        }
        Place(image, 100 * 512, data);
        ByteSourceCarveReader src(image);
        RawFileSys fs;
        fs.SetSectorReader(&src);
        Hit hit;
        // The atom walk is called directly here, with no other finder step before it; the join
        // depends on the header piece it leaves.
        QCOMPARE(fs.WalkMp4Atoms(&hit.rec, 0, 0), uint8_t(1));
        fs.RecordVideoFragment(reinterpret_cast<const uint8_t*>(image.constData()) + 100 * 512, 512, 0, 100);
        // Accepts every pairing, so the outcome depends on the hit count alone.
        fs.updateJoinedEntry = [](uint32_t, int64_t) { return true; };
        fs.JoinVideoFragmentsWithData(0);
        QCOMPARE(bool(gApp.lstVideoDataPieces.first->bUsed), paired);
    }
};

} // namespace tst_carving_movies

QTEST_GUILESS_MAIN(tst_carving_movies::TestCarvingMovies)
#include "tst_carving_movies.moc"
