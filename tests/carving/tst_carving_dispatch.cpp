// Signature dispatch of the shared reader routines on a small type set:
// candidates, the data-type filter, the finder table, user-added types,
// the size check, labels, movie-piece recording and Raw Data folders.
#include "CarvingTestUtil.h"

#include "platform/Endian.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/carving/SignatureLookup.h"
#include "recovery/fs/shared/CarveFinderTable.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/fs/shared/RawDataCarving.h"
#include "recovery/fs/shared/SignatureDispatch.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/support/FakeSources.h"

namespace tst_carving_dispatch {

using namespace CarveTest;

namespace {

// One row of a test's type set. maxKb counts units of 1024 bytes, and offset is the place of the
// signature within the sector. LoadTypes turns the rows into the linked records the carver works
// with.
struct TestFileType {
    uint16_t id;
    uint8_t group;
    uint32_t maxKb;
    uint32_t offset;
    QByteArray signature;
    const char* extension;
};

// Replaces the global type list. The lookup goes before the records it was built from and is built
// again once the new list is complete, so it never describes a half-linked list. An empty vector
// leaves no types at all.
void LoadTypes(const QVector<TestFileType>& types)
{
    FreeSignatureLookup(gApp);
    for (FileTypeRecord* r = gApp.pProductFileTypes; r;) {
        // The successor is fetched before the record is freed, as it cannot be read afterwards.
        FileTypeRecord* next = r->pNext;
        free(r);
        r = next;
    }
    gApp.pProductFileTypes = gApp.pProductFileTypesLast = nullptr;
    for (const TestFileType& s : types) {
        // The zeroed memory ends the list, because pNext stays null until another record is
        // appended. The records are released with free(), so they must come from the same
        // allocator.
        auto* r = static_cast<FileTypeRecord*>(calloc(1, sizeof(FileTypeRecord)));
        r->wTypeId = s.id;
        r->bGroup = s.group;
        r->dwMaxSizeKB = s.maxKb;
        r->dwSignatureOffset = s.offset;
        r->bSignatureLength = uint8_t(s.signature.size());
        // The length is stored apart because a signature may hold zero bytes, as the OGG one does.
        // It has to fit into bySignature.
        std::memcpy(r->bySignature, s.signature.constData(), size_t(s.signature.size()));
        // An extension as long as the field is stored without a terminator, so readers must stop
        // at the field's size. A shorter one is padded with zeros.
        std::strncpy(r->szExtension, s.extension, sizeof(r->szExtension));
        r->bSelected = 1;
        // Appends at the tail, so the list keeps the order of the rows; the first record becomes
        // the head as well.
        r->pPrev = gApp.pProductFileTypesLast;
        if (gApp.pProductFileTypesLast)
            gApp.pProductFileTypesLast->pNext = r;
        else
            gApp.pProductFileTypes = r;
        gApp.pProductFileTypesLast = r;
    }
    BuildSignatureLookup(gApp);
}

// Stops at the terminator or at the end of the array, so a label that fills the array completely
// is read without running past it.
QString LabelText(const char16_t* label)
{
    int n = 0;
    while (n < kFileTypeLabelChars && label[n])
        ++n;
    return QString::fromUtf16(label, n);
}

// The third byte is the 0xFF that opens the next marker. Two of the base types share this
// signature, so one JPEG sector has more than one candidate.
const QByteArray kJpegSig("\xFF\xD8\xFF", 3);

// An Ogg page of one logical stream with its checksum.
QByteArray OggPage(uint8_t flags, uint32_t sequence, const QByteArray& body)
{
    QByteArray lacing;
    // Splits the body length into values of at most 255; the first value below 255 ends it. A body
    // of 1000 gives 255, 255, 255, 235, and an exact multiple of 255 gets a closing 0. The number
    // of values has to fit into one byte.
    for (int left = body.size(); ; left -= 255) {
        lacing.append(char(qMin(left, 255)));
        if (left < 255)
            break;
    }
    QByteArray page("OggS", 4);
    page.append(char(0)).append(char(flags)).append(QByteArray(8, '\0'));
    // Holds the stream number, the page number and the checksum. The checksum stays zero here,
    // because it is computed over the page with its own field cleared.
    QByteArray numbers(12, '\0');
    platform::StoreLE32(numbers.data(), 0x5EED);
    platform::StoreLE32(numbers.data() + 4, sequence);
    page += numbers;
    page.append(char(lacing.size())).append(lacing).append(body);
    uint32_t crc = 0;
    // A CRC-32 taken from the highest bit down, starting at 0 and without a final inversion. The
    // more common reflected variant would give a value that Ogg readers reject.
    for (char ch : page) {
        crc ^= uint32_t(uint8_t(ch)) << 24;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    // The checksum follows 22 bytes: four of signature, one of version, one of flags, eight of
    // position, four of stream number and four of page number.
    platform::StoreLE32(page.data() + 22, crc);
    return page;
}

// Type 12 stands behind type 40 on purpose of no order: the list need not be sorted by id for the
// candidates to come out ascending.
QVector<TestFileType> BaseTypes()
{
    return {
        {14, 6, 51200, 0, kJpegSig, "JPEG, JPG"},
        {250, 6, 51200, 0, kJpegSig, "JPEG, JPG"},
        {52, 3, 2097152, 4, QByteArray("mdat"), "MOV"},
        {38, 5, 8, 0, QByteArray("RIFX"), "WAV"},           // audio, measured by its maximum size
        {83, 2, 100, 0, QByteArray("NOPE"), "XXX"},         // never a hit
        {300, 8, 4, 0, QByteArray("USR!"), "USR"},          // user-added
        {301, 8, 0, 0, QByteArray("USR0"), "US0"},          // user-added, maximum size below one sector
        {40, 2, 2, 0, QByteArray("ABC"), "THREE"},          // start table, no finder of its own
        {12, 2, 2, 4, QByteArray("WXYZ"), "FOUR"},          // offset-4 table
    };
}

// Ties an image, its reader, the finders and the carver together. The carver and rawFs hold
// pointers to members of the same object, so a Fixture must stay where it was built and not be
// copied.
struct Fixture {
    QByteArray image;
    ByteSourceCarveReader source;
    RawFileSys rawFs;
    SignatureCarver carver{CarvingReader::Fat};
    explicit Fixture(const QByteArray& bytes, CarvingReader reader = CarvingReader::Fat) : image(bytes), source(bytes), carver(reader)
    {
        rawFs.SetSectorReader(&source);
        carver.pRawFileSys = &rawFs;
        // The volume is exactly as long as the image in whole sectors; the size check measures
        // hits against this number.
        carver.qwVolumeSectors = uint64_t(image.size()) / 512;
    }
    // Hands over one sector, as a scan would, while the finders read on through the source from
    // the sector number. The sector must lie inside the image. Several tests pass null for the
    // label or the skip mark.
    bool Detect(uint64_t sector, RawFoundFileRecord* rec, char16_t* label, uint8_t* skip, uint8_t fragmentSwitch = 1)
    {
        const auto* buf = reinterpret_cast<const uint8_t*>(image.constData()) + sector * 512;
        return carver.DetectFileBySignature(buf, 512, label, rec, sector, fragmentSwitch, skip);
    }
};

} // namespace

class TestCarvingDispatch : public QObject {
    Q_OBJECT
private slots:
    // Runs before every row of every test. Types, chosen categories, the stop flag and the
    // recorded movie pieces are global, so without this a row would see what the one before it
    // left behind.
    void init()
    {
        LoadTypes(BaseTypes());
        gApp.bScanCategory.fill(0);
        gApp.bStopScan = 0;
        FreeAllVideoPieces();
    }
    // Loading an empty set frees the records and the list of the last test.
    void cleanupTestCase()
    {
        LoadTypes({});
        FreeAllVideoPieces();
    }

    // One finder can serve several types and is told apart by the variant: the MP4 finder gets 0
    // for type 49, 1 for type 33 and 10 for type 268. The last two columns are flags of the table
    // entry, not results of a scan.
    void finderTable_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("finder");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<bool>("removable");
        QTest::newRow("14 jpeg") << 14 << int(CarveFinder::Jpeg) << 0 << true << false;
        QTest::newRow("19 png") << 19 << int(CarveFinder::Png) << 0 << false << false;
        QTest::newRow("49 mp4") << 49 << int(CarveFinder::Mp4) << 0 << false << true;
        QTest::newRow("33 m4a") << 33 << int(CarveFinder::Mp4) << 1 << false << false;
        QTest::newRow("268 iso media") << 268 << int(CarveFinder::Mp4) << 10 << false << false;
        QTest::newRow("126 mov") << 126 << int(CarveFinder::Mov) << 0 << true << true;
        QTest::newRow("269 camera mov") << 269 << int(CarveFinder::Mov) << 1 << true << false;
        // A type can have a signature and still no finder; typeWithoutFinderNeverHits shows what
        // this means for a scan.
        QTest::newRow("83 none") << 83 << int(CarveFinder::None) << 0 << false << false;
        QTest::newRow("20 user size") << 20 << int(CarveFinder::UserTypeSize) << 0 << false << false;
        QTest::newRow("235 user size") << 235 << int(CarveFinder::UserTypeSize) << 0 << false << false;
        QTest::newRow("17 bitmap") << 17 << int(CarveFinder::Bmp) << 0 << false << false;
        QTest::newRow("45 mp3 keeps its skip mark") << 45 << int(CarveFinder::Mp3) << 0 << true << false;
        QTest::newRow("8 kodak raw, its variant") << 8 << int(CarveFinder::KodakRaw) << 3 << false << false;
        QTest::newRow("27 panasonic raw, skip mark") << 27 << int(CarveFinder::Rw2) << 0 << true << false;
        QTest::newRow("47 avi") << 47 << int(CarveFinder::Avi) << 0 << false << false;
        QTest::newRow("272 user-added") << 272 << int(CarveFinder::UserTypeSize) << 0 << false << false;
    }
    void finderTable()
    {
        QFETCH(int, id);
        QFETCH(int, finder);
        QFETCH(int, variant);
        QFETCH(bool, skip);
        QFETCH(bool, removable);
        const CarveFinderEntry e = CarveFinderForType(uint16_t(id));
        QCOMPARE(int(e.finder), finder);
        QCOMPARE(int(e.variant), variant);
        QCOMPARE(e.skipFlag, skip);
        QCOMPARE(e.removable, removable);
    }

    // Both signatures fit into one sector: "ABC" at byte 0 belongs to type 40 and "WXYZ" at byte 4
    // to type 12. The lower id comes first although its signature lies further back. Matching
    // alone needs neither a source nor finders.
    void candidatesInAscendingOrder()
    {
        QByteArray sector(512, '\0');
        sector.replace(0, 3, "ABC");
        sector.replace(4, 4, "WXYZ");
        SignatureCarver carver(CarvingReader::Fat);
        QVERIFY(carver.MatchSignatures(reinterpret_cast<const uint8_t*>(sector.constData()), 512));
        QCOMPARE(carver.mapSignatureCandidates.values(), (QList<uint16_t>{12, 40}));
    }

    void realJpegHit()
    {
        const QByteArray jpeg = MediaFile(QStringLiteral("photo1.jpg"));
        QVERIFY(!jpeg.isEmpty());
        // The photo starts at sector 2 and is followed by random bytes, so its size has to come
        // from its own end and not from the end of the image.
        QByteArray image = RandomBytes(2 * 512, 1) + jpeg + RandomBytes(4096, 2);
        Fixture f(image);
        RawFoundFileRecord rec{};
        CarvedFragments frag{};
        // This hit brings its own fragment record; other tests leave pFragments null.
        rec.pFragments = &frag;
        char16_t label[kFileTypeLabelChars] = {};
        uint8_t skip = 0;
        QVERIFY(f.Detect(2, &rec, label, &skip));
        QCOMPARE(Val(rec.nSize), qint64(jpeg.size()));
        // Only the first name of the type's "JPEG, JPG" goes into the label.
        QCOMPARE(LabelText(label), QStringLiteral("JPEG"));
        QCOMPARE(skip, uint8_t(1));
        QCOMPARE(f.carver.nLastHitCategory, uint8_t(1));
    }

    // Which candidates reach a finder, by the data types chosen.
    void dataTypeFilter_data()
    {
        // The sector tested is an audio file in all rows, so a row hits if audio is chosen or if
        // nothing is.
        QTest::addColumn<int>("photos");
        QTest::addColumn<int>("videos");
        QTest::addColumn<int>("audio");
        QTest::addColumn<bool>("hit");
        QTest::newRow("nothing chosen: all pass") << 0 << 0 << 0 << true;
        QTest::newRow("audio chosen") << 0 << 0 << 1 << true;
        QTest::newRow("photos only") << 1 << 0 << 0 << false;
        QTest::newRow("videos only") << 0 << 1 << 0 << false;
    }
    void dataTypeFilter()
    {
        QFETCH(int, photos);
        QFETCH(int, videos);
        QFETCH(int, audio);
        QFETCH(bool, hit);
        // Categories 5, 6 and 7 stand for photos, videos and audio here.
        gApp.bScanCategory[5] = uint8_t(photos);
        gApp.bScanCategory[6] = uint8_t(videos);
        gApp.bScanCategory[7] = uint8_t(audio);
        // The image has 64 sectors so that the 8 KiB measured from sector 1 fit into the volume;
        // otherwise the size check could refuse the hit and hide what the filter did.
        QByteArray image = RandomBytes(64 * 512, 3);
        image.replace(512, 4, "RIFX");
        Fixture f(image);
        RawFoundFileRecord rec{};
        char16_t label[kFileTypeLabelChars] = {};
        QCOMPARE(f.Detect(1, &rec, label, nullptr), hit);
        if (hit) {
            // The size is the type's maximum of 8 KB, as nothing in the random bytes is taken for
            // the file's end.
            QCOMPARE(Val(rec.nSize), qint64(8 * 1024));
            QCOMPARE(LabelText(label), QStringLiteral("WAV"));
            QCOMPARE(f.carver.nLastHitCategory, uint8_t(2));
        }
    }

    // The signature of type 83 matches at sector 0, but the finder table has no finder for it. Its
    // maximum size of 100 KB is not used as a substitute.
    void typeWithoutFinderNeverHits()
    {
        QByteArray image = RandomBytes(8 * 512, 4);
        image.replace(0, 4, "NOPE");
        Fixture f(image);
        RawFoundFileRecord rec{};
        QVERIFY(!f.Detect(0, &rec, nullptr, nullptr));
    }

    // User-added types are measured by reading on to the next recognised
    // file or to their maximum size.
    void userTypeForwardSearch_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("nextFileAt"); // sector of the next recognised file, -1 none
        QTest::addColumn<int>("reader");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("skip");
        // The size is the distance to the next recognised start: sectors 0 to 2 belong to the
        // file, which makes 1536 bytes.
        QTest::newRow("next file at sector 3") << QByteArray("USR!") << 3 << int(CarvingReader::Fat) << qint64(3 * 512)
                                               << true;
        QTest::newRow("next file right behind") << QByteArray("USR!") << 1 << int(CarvingReader::Fat)
                                                << qint64(512) << true;
        // The maximum of 4 KB is 8 sectors, reached with no other file in between.
        QTest::newRow("maximum size reached") << QByteArray("USR!") << -1 << int(CarvingReader::Fat)
                                              << qint64(4096) << true;
        // A maximum of 0 KB still yields one sector, the one that holds the signature.
        QTest::newRow("maximum below one sector") << QByteArray("USR0") << -1 << int(CarvingReader::Fat)
                                                  << qint64(512) << true;
        // The file at sector 3 is passed over by this reader: the size stays at the full 4 KB and
        // the skip mark stays clear.
        QTest::newRow("APFS: maximum size, no mark") << QByteArray("USR!") << 3 << int(CarvingReader::Apfs)
                                                     << qint64(4096) << false;
    }
    void userTypeForwardSearch()
    {
        QFETCH(QByteArray, start);
        QFETCH(int, nextFileAt);
        QFETCH(int, reader);
        QFETCH(qint64, size);
        QFETCH(bool, skip);
        // The uniform filler matches no signature of the base types, so only the "ABC" placed
        // below can end the search early.
        QByteArray image(64 * 512, '\x33');
        image.replace(0, 4, start);
        // Sector 0 holds the file under test, so a next file can only stand behind it. "ABC" is
        // the signature of type 40.
        if (nextFileAt > 0)
            image.replace(nextFileAt * 512, 3, "ABC");
        Fixture f(image, CarvingReader(reader));
        RawFoundFileRecord rec{};
        uint8_t mark = 0;
        char16_t label[kFileTypeLabelChars] = {};
        QVERIFY(f.Detect(0, &rec, label, &mark));
        QCOMPARE(Val(rec.nSize), size);
        QCOMPARE(mark, uint8_t(skip ? 1 : 0));
    }

    void sizeCheckByReader_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<bool>("hit");
        // The type measures 8192 bytes but the volume has 8 sectors, 4096 bytes, so this reader
        // drops the hit.
        QTest::newRow("FAT: larger than the volume") << int(CarvingReader::Fat) << false;
        QTest::newRow("HFS+: larger than the volume") << int(CarvingReader::HfsPlus) << false;
        // This reader does not hold the size against the volume; the hit stays and its length is
        // cut to the 4096 bytes there are.
        QTest::newRow("Btrfs: at least one byte") << int(CarvingReader::Btrfs) << true;
    }
    void sizeCheckByReader()
    {
        QFETCH(int, reader);
        QFETCH(bool, hit);
        // "WAV" is measured by its maximum size, 8 KiB; the volume has 4 KiB.
        QByteArray image = RandomBytes(8 * 512, 5);
        image.replace(0, 4, "RIFX");
        Fixture f(image, CarvingReader(reader));
        RawFoundFileRecord rec{};
        QCOMPARE(f.Detect(0, &rec, nullptr, nullptr), hit);
        // A kept length never runs past the end of the source.
        if (hit)
            QCOMPARE(Val(rec.nSize), qint64(image.size()));
    }

    // Without types the lookup is empty. An "mdat" sector on a removable source, with the fragment
    // switch at its default of 1, then gives neither a hit nor a movie piece.
    void noTypesNoMatch()
    {
        LoadTypes({});
        QByteArray image = RandomBytes(4 * 512, 6);
        image.replace(4, 4, "mdat");
        Fixture f(image);
        f.carver.bRemovableSource = 1;
        RawFoundFileRecord rec{};
        QVERIFY(!f.Detect(0, &rec, nullptr, nullptr));
        QVERIFY(!gApp.lstVideoDataPieces.first);
    }

    // Movie pieces are recorded from sectors no finder took, on removable
    // sources and with the fragment switch only.
    void pieceRecording_data()
    {
        QTest::addColumn<bool>("removable");
        QTest::addColumn<int>("fragmentSwitch");
        QTest::addColumn<int>("reader");
        QTest::addColumn<bool>("recorded");
        // The only row that meets all conditions; each of the others changes one of them.
        QTest::newRow("removable, switch 1") << true << 1 << int(CarvingReader::Fat) << true;
        QTest::newRow("switch 0") << true << 0 << int(CarvingReader::Fat) << false;
        QTest::newRow("fixed disk") << false << 1 << int(CarvingReader::Fat) << false;
        QTest::newRow("HFS+ never records") << true << 1 << int(CarvingReader::HfsPlus) << false;
    }
    void pieceRecording()
    {
        QFETCH(bool, removable);
        QFETCH(int, fragmentSwitch);
        QFETCH(int, reader);
        QFETCH(bool, recorded);
        QByteArray image = RandomBytes(8 * 512, 7);
        QByteArray head(8, '\0');
        // The size of 3000 bytes lies within the 4096 of the image, so the piece is not one that
        // claims more than the source has.
        platform::StoreBE32(head.data(), 3000);
        std::memcpy(head.data() + 4, "mdat", 4);
        image.replace(0, 8, head);
        Fixture f(image, CarvingReader(reader));
        f.carver.bRemovableSource = removable ? 1 : 0;
        RawFoundFileRecord rec{};
        // Recording is no hit: the call returns false in every row, and the difference shows only
        // in the global list, which init() has emptied.
        QVERIFY(!f.Detect(0, &rec, nullptr, nullptr, uint8_t(fragmentSwitch)));
        QCOMPARE(gApp.lstVideoDataPieces.first != nullptr, recorded);
    }

    void labels_data()
    {
        QTest::addColumn<QByteArray>("extension");
        // The marks are indexes into gApp.carvedDocKind, which tells the kinds of document apart
        // that share one type.
        QTest::addColumn<QVector<int>>("marks");
        QTest::addColumn<int>("reader");
        QTest::addColumn<QString>("label");
        const int fat = int(CarvingReader::Fat);
        QTest::newRow("JPEG") << QByteArray("JPEG, JPG") << QVector<int>{} << fat << "JPEG";
        QTest::newRow("MPEG") << QByteArray("MPEG, MPG") << QVector<int>{} << fat << "MPEG";
        QTest::newRow("TIFF") << QByteArray("TIFF, TIF") << QVector<int>{} << fat << "TIFF";
        QTest::newRow("plain") << QByteArray("PNG") << QVector<int>{} << fat << "PNG";
        QTest::newRow("iWork without marks") << QByteArray("iWork") << QVector<int>{} << fat << "";
        QTest::newRow("iWork numbers") << QByteArray("iWork") << QVector<int>{15} << fat << "Numbers";
        // Mark 7 selects the OOXML names and mark 6 the binary ones. With both the word mark 0 and
        // the presentation mark 1 set, the presentation wins.
        QTest::newRow("Office OOXML, word and presentation") << QByteArray("Office") << QVector<int>{7, 0, 1} << fat
                                                             << "PPTX";
        QTest::newRow("Office binary spreadsheet") << QByteArray("Office") << QVector<int>{6, 2} << fat << "XLS";
        // Mark 0 names the kind of document but not its format, and the label stays empty rather
        // than being guessed.
        QTest::newRow("Office without format mark") << QByteArray("Office") << QVector<int>{0} << fat << "";
        QTest::newRow("OpenDocument spreadsheet") << QByteArray("ODT") << QVector<int>{20, 23} << fat << "ODS";
        // The same two marks give "ODS" with the FAT reader; this one keeps the type's own
        // extension.
        QTest::newRow("OpenDocument on HFS+") << QByteArray("ODT") << QVector<int>{20, 23}
                                              << int(CarvingReader::HfsPlus) << "ODT";
        QTest::newRow("16 characters, no terminator") << QByteArray("ABCDEFGHIJKLMNOP") << QVector<int>{} << fat
                                                      << "ABCDEFGHIJKLMNOP";
    }
    void labels()
    {
        QFETCH(QByteArray, extension);
        QFETCH(QVector<int>, marks);
        QFETCH(int, reader);
        QFETCH(QString, label);
        // init() does not touch these marks, so they are cleared before and after each row.
        gApp.carvedDocKind.fill(0);
        for (int m : marks)
            gApp.carvedDocKind[size_t(m)] = 1;
        // The field has no room for a terminator behind 16 characters; the last row fills it
        // completely, and WriteLabel must stop at its end.
        char ext[16] = {};
        std::memcpy(ext, extension.constData(), size_t(qMin(16, extension.size())));
        char16_t out[kFileTypeLabelChars];
        std::fill(std::begin(out), std::end(out), u'x'); // the label is ended, not zero-filled by the caller
        SignatureCarver(CarvingReader(reader)).WriteLabel(ext, out);
        QCOMPARE(LabelText(out), label);
        gApp.carvedDocKind.fill(0);
    }

    // Type folders hold 2,500 files; the next one is numbered.
    void rawDataOverflowFolders()
    {
        FreeFoundList();
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("card"));
        ResultSink::Instance().SetFolderTreeTop(1);
        // The filer draws record ids from this counter, starting behind the root's 1.
        uint32_t nextId = 2;
        RawDataFiler filer(FoundFsCode::Fat, 1, &nextId);
        RawDataHit hit;
        hit.label = QStringLiteral("JPEG");
        hit.size = 1000;
        // 5001 files fill two folders of 2500 and leave one for the third.
        for (int i = 0; i < 5001; ++i) {
            hit.location = uint64_t(100 + i);
            QVERIFY(filer.AddRawDataFolder(hit));
        }
        // A hit with a name of its own keeps it. It is filed by its label like the others and so
        // becomes the second file in "JPEG2".
        hit.fileName = QStringLiteral("Cam-One-7.JPEG");
        // An entry in the second fragment slot makes the filer attach a fragment record and set
        // the mode checked below.
        hit.fragments[1] = 500;
        FoundFileRecord* named = filer.AddRawDataFolder(hit);
        QVERIFY(named);
        QCOMPARE(FoundRecordName(*named), QStringLiteral("Cam-One-7.JPEG"));
        QCOMPARE(int(named->bFragmentMode), 8);
        QVERIFY(named->pFragments);
        QMap<QString, int> counts;
        QString firstName;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if (!(r->bAttributes & kFoundAttrFolder))
                continue;
            // Counts the direct children of each folder, so "Raw Data" counts its three type
            // folders and not the files in them.
            counts[FoundRecordName(*r)] = RecordsInFolder(r->dwOwnId).size();
        }
        QCOMPARE(counts.value(QStringLiteral("JPEG")), 2500);
        QCOMPARE(counts.value(QStringLiteral("JPEG1")), 2500);
        QCOMPARE(counts.value(QStringLiteral("JPEG2")), 2);
        QCOMPARE(counts.value(QStringLiteral("Raw Data")), 3);
        // The ids run in the order of creation: 2 is "Raw Data", 3 is "JPEG" and 4 the first file.
        // Having no name, it is called by its location and label, "100.JPEG".
        const QVector<FoundFileRecord*> first = RecordsWithId(4);
        QVERIFY(!first.isEmpty());
        QCOMPARE(FoundRecordName(*first.first()), QStringLiteral("100.JPEG"));
        QCOMPARE(int(first.first()->bFlags & kFoundBySignature), int(kFoundBySignature));
        FreeFoundList();
    }
    // Digests of carved files while they are filed, compared with Python's
    // hashlib; Keccak differs from SHA-3 by its padding only.
    void hashesOfCarvedFiles()
    {
        const QByteArray jpeg = MediaFile(QStringLiteral("photo3.jpg"));
        const QByteArray png = MediaFile(QStringLiteral("image2.png"));
        QVERIFY(!jpeg.isEmpty() && !png.isEmpty());
        // With only these two types loaded, no other signature can add to the number of files
        // found.
        LoadTypes({{14, 6, 51200, 0, kJpegSig, "JPEG, JPG"},
                   {19, 6, 51200, 0, QByteArray("\x89PNG\r\n\x1a\n", 8), "PNG"}});
        QByteArray image(64 * 512, '\0');
        Place(image, 4 * 512, jpeg);
        Place(image, 20 * 512, png);
        ByteSourceCarveReader source(image);
        FreeFoundList();
        FreeFoundHashes();
        // Code 2 is MD5, 5 is SHA-256, 10 is SHA3-256 and 13 a Keccak digest of 256 bits.
        gApp.lstHashAlgorithms = {2, 5, 10, 13};
        RawSourceCarveOptions options;
        options.reader = &source;
        // The switch is global and is set for this pass alone, so that later tests carve without
        // hashing.
        gApp.bHashDuringScanning = 1;
        const RawSourceCarveResult result = CarveRawSource(options);
        gApp.bHashDuringScanning = 0;
        QCOMPARE(result.filesFound, 2u);
        int checked = 0;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if (!(r->bFlags & kFoundBySignature) || (r->bAttributes & kFoundAttrFolder))
                continue;
            // The first unit tells which original was placed there: the photo at 4, the picture at
            // 20.
            const QByteArray data = r->qwFirstUnit == 4 ? jpeg : png;
            // The original goes to the script as its standard input, so the digests expected come
            // from the placed bytes and not from what the carver read.
            const auto py = AgTest::Run(QStringLiteral("python3"),
                                        {QStringLiteral("-c"),
                                         QStringLiteral("import hashlib,sys; d=sys.stdin.buffer.read(); "
                                                        "print(hashlib.md5(d).hexdigest().upper(), "
                                                        "hashlib.sha256(d).hexdigest().upper(), "
                                                        "hashlib.sha3_256(d).hexdigest().upper())")},
                                        30000, data);
            QCOMPARE(py.exitCode, 0);
            const QList<QByteArray> expected = py.out.trimmed().split(' ');
            QCOMPARE(expected.size(), 3);
            QCOMPARE(FoundFileDigest(*r, 2), expected[0]);
            QCOMPARE(FoundFileDigest(*r, 5), expected[1]);
            QCOMPARE(FoundFileDigest(*r, 10), expected[2]);
            // The script has no Keccak to compare with. The test asks for 64 hex digits and a
            // value unlike SHA3-256, which a mix-up of the two paddings would make equal.
            const QByteArray keccak = FoundFileDigest(*r, 13);
            QCOMPARE(keccak.size(), 64);
            QVERIFY(keccak != expected[2]);
            ++checked;
        }
        // Without this count the test would also pass if the loop had skipped every record.
        QCOMPARE(checked, 2);
        // Data that cannot be read gives no digest, not the digest of nothing.
        FoundFileRecord outside{};
        // A record made by hand: from unit 60 its 4096 bytes would reach to unit 68, but the image
        // ends at 64.
        outside.dwOwnId = 999;
        outside.bFlags = kFoundBySignature;
        outside.qwFirstUnit = 60;
        outside.nSize = 4096;
        ComputeFileHashes(outside, 0, [&](const FoundFileRecord& rec, FileHash& hash) {
            return HashCarvedFileData(source, 0, 1, rec, hash);
        });
        QVERIFY(FoundFileDigest(outside, 5).isEmpty());
        gApp.lstHashAlgorithms.clear();
        FreeFoundHashes();
        FreeFoundList();
    }

    // The pass reads the card once: the finders' reads ahead and the hashing
    // of what they find come from the blocks the pass reads, and the digests
    // are those of the placed originals, whether a file lies inside one
    // block or across many.
    void carvedFilesHashedFromOneRead_data()
    {
        QTest::addColumn<int>("factor");     // sector size / 512
        QTest::addColumn<int>("blockBytes"); // the pass's read size
        // 4 KiB that cannot be read: 0 none, 1 the card's last, 2 the gap
        // right behind the first photo.
        QTest::addColumn<int>("bad");
        // One block of 1 MiB holds all the files, as they are kept within the first MiB of the
        // card.
        QTest::newRow("blocks larger than the files") << 1 << (1 << 20) << 0;
        QTest::newRow("files across many blocks") << 1 << 16384 << 0;
        QTest::newRow("a block of one unit") << 1 << 512 << 0;
        // A unit is 4096 bytes here, so a block has 8 units and the first file starts at unit 1
        // instead of 8.
        QTest::newRow("4 KiB sectors, files across blocks") << 8 << 32768 << 0;
        // Each file holds more of a block than may wait for the hashing:
        // the pass hashes the files after the first itself, in order.
        QTest::newRow("blocks larger than may wait") << 1 << (16 << 20) << 0;
        // A block that fails: the files in it are measured and hashed by
        // reads of their own.
        QTest::newRow("the files' block cannot be read") << 1 << (2 << 20) << 1;
        QTest::newRow("the last block cannot be read") << 1 << 16384 << 1;
        // The photo is whole although its end search meets the bad sectors.
        QTest::newRow("unreadable behind a photo, its block fails") << 1 << (2 << 20) << 2;
        QTest::newRow("unreadable behind a photo, blocks read") << 1 << 16384 << 2;
    }
    void carvedFilesHashedFromOneRead()
    {
        QFETCH(int, factor);
        QFETCH(int, blockBytes);
        QFETCH(int, bad);
        const QStringList names = {QStringLiteral("photo1.jpg"), QStringLiteral("image1.png"),
                                   QStringLiteral("photo2.jpg"), QStringLiteral("photo3.jpg")};
        QList<QByteArray> originals;
        for (const QString& n : names)
            originals.append(MediaFile(n));
        for (const QByteArray& f : originals)
            QVERIFY(!f.isEmpty());
        QVERIFY(originals[1].size() > 300000); // spans blocks of every size above
        LoadTypes({{14, 6, 51200, 0, kJpegSig, "JPEG, JPG"},
                   {19, 6, 51200, 0, QByteArray("\x89PNG\r\n\x1a\n", 8), "PNG"}});
        // Files on 4 KiB boundaries with gaps, in a card of 2 MiB (its end
        // beyond the reach of the finders' reads).
        QByteArray image(2 << 20, '\0');
        // Found records name their first unit, so this map leads from a record back to the
        // original it must equal.
        QMap<uint64_t, int> placedAt; // first unit -> original
        qint64 at = 4096;
        for (int i = 0; i < originals.size(); ++i) {
            Place(image, at, originals[i]);
            // Files start on 4 KiB boundaries, so the division leaves no remainder with either
            // factor.
            placedAt.insert(uint64_t(at / (512 * factor)), i);
            // Moves to a later 4 KiB boundary and leaves at least one whole free 4 KiB sector. A
            // file of 5000 bytes at 4096 ends at 9096; its last sector ends at 12288, and the next
            // file starts at 16384.
            at = (at + originals[i].size() + 2 * 4096) / 4096 * 4096;
        }
        // Placing a file past the end could have lengthened the image, which would move the bad
        // range and the read limit.
        QCOMPARE(image.size(), 2 << 20);
        QVERIFY(at < (1 << 20) - 4096);
        AgTest::BadRangeSource damaged(image);
        // The last 4 KiB fall into the files' own block when blocks are 2 MiB, but into an empty
        // block when they are 16 KiB. The two rows differ in this alone.
        if (bad == 1)
            damaged.AddBadRange(uint64_t(image.size() - 4096), uint64_t(image.size()));
        // The 4 KiB behind the first photo lie in the gap before the next file.
        const uint64_t behindPhoto = uint64_t(4096 + originals[0].size() + 4095) / 4096 * 4096;
        // The bad sector must end before the second file starts; otherwise it would damage a file
        // the test expects to be whole.
        QVERIFY(behindPhoto + 4096 <= placedAt.keys().at(1) * 512 * uint64_t(factor));
        if (bad == 2)
            damaged.AddBadRange(behindPhoto, behindPhoto + 4096);
        // The counter sits between the reader and the card, so it sees the reads of the pass, the
        // finders and the hashing alike.
        AgTest::CountingSource counted(damaged);
        ByteSourceCarveReader source(&counted);
        FreeFoundList();
        FreeFoundHashes();
        gApp.lstHashAlgorithms = {5, 2};
        RawSourceCarveOptions options;
        options.reader = &source;
        options.sectorFactor = uint32_t(factor);
        options.blockBytes = uint32_t(blockBytes);
        gApp.bHashDuringScanning = 1;
        const RawSourceCarveResult result = CarveRawSource(options);
        gApp.bHashDuringScanning = 0;
        QCOMPARE(int(result.filesFound), originals.size());
        // Reading everything once adds up to the card's size at most, so a file read again for its
        // digest would show here. Rows with bad sectors are left out, because failed blocks are
        // read again in smaller pieces.
        QVERIFY2(bad != 0 || counted.bytes <= uint64_t(image.size()),
                 qPrintable(QStringLiteral("%1 bytes read of a card of %2").arg(counted.bytes).arg(image.size())));
        // Collects distinct originals: the number of hits alone would not tell four files from one
        // found twice and another missed.
        QSet<int> seen;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
            if (!(r->bFlags & kFoundBySignature) || (r->bAttributes & kFoundAttrFolder))
                continue;
            QVERIFY2(placedAt.contains(r->qwFirstUnit), qPrintable(QString::number(r->qwFirstUnit)));
            const int i = placedAt.value(r->qwFirstUnit);
            QCOMPARE(r->nSize, qint64(originals[i].size()));
            // The expected digests are taken from the originals in memory, in upper-case hex like
            // the stored ones.
            QCOMPARE(FoundFileDigest(*r, 5),
                     QCryptographicHash::hash(originals[i], QCryptographicHash::Sha256).toHex().toUpper());
            QCOMPARE(FoundFileDigest(*r, 2),
                     QCryptographicHash::hash(originals[i], QCryptographicHash::Md5).toHex().toUpper());
            seen.insert(i);
        }
        QCOMPARE(seen.size(), originals.size());
        gApp.lstHashAlgorithms.clear();
        FreeFoundHashes();
        FreeFoundList();
    }

    // A file whose end its finder does not find (a photo cut in its scan
    // data, a recording torn inside a page) does not cover the sectors it
    // would run over: the picture in the next sector is carved whole.
    void fileBehindAnUnendedRun_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<qint64>("firstSize"); // -1: any
        const QByteArray jpeg = MediaFile(QStringLiteral("photo3.jpg"));
        // The scan marker must lie before byte 500 and the file must go on past it, so that the
        // cut at 500 falls into the scan data.
        QVERIFY(jpeg.size() > 600 && jpeg.indexOf("\xFF\xDA") < 500);
        QTest::newRow("photo cut in its scan data") << jpeg.left(500) << qint64(-1);
        // The first page carries the flag 0x02 that opens a stream; the type's signature includes
        // it, so later pages with flag 0 do not count as new files.
        QByteArray ogg = OggPage(0x02, 0, QByteArray("\x01vorbis", 7) + QByteArray(23, '\x01'));
        ogg += OggPage(0x00, 1, QByteArray(1000, '\x21'));
        // The two whole pages have 58 and 1031 bytes, so the size expected is 1089. The 400 bytes
        // of the torn third page must not be counted.
        const qint64 whole = ogg.size();
        ogg += OggPage(0x00, 2, QByteArray(3000, '\x22')).left(400);
        QTest::newRow("recording torn inside a page") << ogg << whole;
    }
    void fileBehindAnUnendedRun()
    {
        QFETCH(QByteArray, first);
        QFETCH(qint64, firstSize);
        const QByteArray png = MediaFile(QStringLiteral("image2.png"));
        // A JPEG end marker inside the picture could serve as the end of the cut photo and change
        // what is being tested.
        QVERIFY(!png.isEmpty() && png.indexOf("\xFF\xD9") < 0);
        LoadTypes({{14, 6, 51200, 0, kJpegSig, "JPEG, JPG"},
                   {19, 6, 51200, 0, QByteArray("\x89PNG\r\n\x1a\n", 8), "PNG"},
                   {35, 5, 1048576, 0, QByteArray("OggS\0\x02", 6), "OGG"}});
        QByteArray image(64 * 512, '\0');
        Place(image, 4 * 512, first);
        // The picture goes into the first sector the cut file leaves free: a photo of 500 bytes
        // puts it at unit 5, the recording of 1489 bytes at unit 7.
        const int pngUnit = 4 + (first.size() + 511) / 512;
        Place(image, pngUnit * 512, png);
        ByteSourceCarveReader source(image);
        FreeFoundList();
        RawSourceCarveOptions options;
        options.reader = &source;
        const RawSourceCarveResult result = CarveRawSource(options);
        QCOMPARE(result.filesFound, 2u);
        QMap<uint64_t, qint64> sizes;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if ((r->bFlags & kFoundBySignature) && !(r->bAttributes & kFoundAttrFolder))
                sizes.insert(r->qwFirstUnit, r->nSize);
        // A missing picture gives -1 here, which equals no real size, so a lost file and a wrongly
        // measured one both fail.
        QCOMPARE(sizes.value(uint64_t(pngUnit), -1), qint64(png.size()));
        QVERIFY(sizes.contains(4));
        // The cut photo has no defined end, so it need only be found; the recording must end
        // behind its last whole page.
        if (firstSize >= 0)
            QCOMPARE(sizes.value(4), firstSize);
        FreeFoundList();
    }

    // A block of the whole-source pass that cannot be read is read again
    // unit by unit: only the unreadable units are lost and counted, and a
    // photo beside them in the same block is still carved.
    void failedBlockReadByUnits_data()
    {
        // The end is exclusive, so equal values mean that every unit can be read, and badTo -
        // badFrom is the number of units lost.
        QTest::addColumn<int>("badFrom"); // units [badFrom, badTo) cannot be read
        QTest::addColumn<int>("badTo");
        QTest::addColumn<int>("files");
        // Blocks of 32 units; the photo lies at unit 100, the picture at 130
        // (the finders read forward only, so no bad unit lies in their way).
        QTest::newRow("nothing unreadable") << 0 << 0 << 2;
        // Units 97 and 98 share the block of units 96 to 127 with the photo at 100, which is found
        // only if that block is read again in units.
        QTest::newRow("units before the photo, same block") << 97 << 99 << 2;
        // The signature is lost with this unit, so only the picture remains.
        QTest::newRow("the photo's first unit") << 100 << 101 << 1;
        // Units 60 to 65 lie on both sides of the block border at 64, so two blocks fail, yet only
        // six units may be counted.
        QTest::newRow("across two blocks") << 60 << 66 << 2;
        // Three blocks fail as a whole and the fourth loses its units 96 to 98, just short of the
        // photo.
        QTest::newRow("whole blocks and more") << 0 << 99 << 2;
    }
    void failedBlockReadByUnits()
    {
        QFETCH(int, badFrom);
        QFETCH(int, badTo);
        QFETCH(int, files);
        const QByteArray jpeg = MediaFile(QStringLiteral("photo3.jpg"));
        const QByteArray png = MediaFile(QStringLiteral("image2.png"));
        // Both files must be shorter than four units, so the photo ends before unit 104 and stays
        // clear of the picture at 130.
        QVERIFY(!jpeg.isEmpty() && jpeg.size() < 4 * 512 && !png.isEmpty() && png.size() < 4 * 512);
        LoadTypes(
            {{14, 6, 51200, 0, kJpegSig, "JPEG, JPG"}, {19, 6, 51200, 0, QByteArray("\x89PNG\r\n\x1a\n", 8), "PNG"}});
        QByteArray image(160 * 512, '\0');
        Place(image, 100 * 512, jpeg);
        Place(image, 130 * 512, png);
        AgTest::BadRangeSource bad(std::vector<uint8_t>(image.begin(), image.end()), uint64_t(badFrom) * 512,
                                   uint64_t(badTo) * 512);
        ByteSourceCarveReader source(&bad);
        FreeFoundList();
        // The counter is global and adds up over passes, so it starts from zero for each row.
        gApp.nBadSectorCount = 0;
        RawSourceCarveOptions options;
        options.reader = &source;
        options.blockBytes = 32 * 512; // five blocks
        const RawSourceCarveResult result = CarveRawSource(options);
        QCOMPARE(int(result.filesFound), files);
        // Units that were read on the second try must not be counted: a count by blocks would give
        // 64 in the row with six bad units.
        QCOMPARE(int(gApp.nBadSectorCount.load()), badTo - badFrom);
        gApp.nBadSectorCount = 0;
        FreeFoundList();
    }

    void hashCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("algorithm");
        QTest::newRow("1 MD4") << 1 << int(QCryptographicHash::Md4);
        QTest::newRow("9 SHA3-384") << 9 << int(QCryptographicHash::Sha3_384);
        QTest::newRow("10 SHA3-256") << 10 << int(QCryptographicHash::Sha3_256);
        QTest::newRow("15 Keccak-512") << 15 << int(QCryptographicHash::Keccak_512);
        // An algorithm of -1 marks a code that must be refused; 0 and 16 lie just outside the
        // codes tested as known.
        QTest::newRow("0 none") << 0 << -1;
        QTest::newRow("16 none") << 16 << -1;
    }
    void hashCodes()
    {
        QFETCH(int, code);
        QFETCH(int, algorithm);
        // Left unset on purpose of the contract: it is read only when the function reports the
        // code as known.
        QCryptographicHash::Algorithm a;
        const bool known = HashAlgorithmOfCode(code, &a);
        QCOMPARE(known, algorithm >= 0);
        if (known)
            QCOMPARE(int(a), algorithm);
    }
};

} // namespace tst_carving_dispatch

// Runs the tests with a core application, so no display is needed.
QTEST_GUILESS_MAIN(tst_carving_dispatch::TestCarvingDispatch)
#include "tst_carving_dispatch.moc"
