// Cloud (logical) images: archives written by the test-side writer
// (CloudImageWriter.h: stored and LZ4 chunks, single and fragmented streams,
// ZIP64) and the public AFF4-L image of the shared test data (its file
// against the text that comes with it, and the MD5 its metadata states).
// The streams must be listed with the folder ids of the listing, read back
// byte for byte, and damaged or lying archives refused or read around
// without reading past what the archive holds.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/cloud/CloudFileSys.h"
#include "recovery/fs/cloud/CloudZip.h"
#include "recovery/fs/cloud/ForensicCloudParser.h"
#include "recovery/fs/shared/FoundSink.h"
#include "tests/cloud/CloudImageWriter.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace tst_cloud_image {

using namespace cloudtest;

namespace {

// The QFile is closed when it goes out of scope, so the bytes are on disk before the returned path
// reaches a parser or the probe. WriteOnly truncates, so a name written twice in m_dir keeps only
// the later bytes; tests therefore use distinct names.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// Gathers what CloudFileSys' reader feeds its callback into one array. The callback's third
// argument is ignored, so zeros standing in for unreadable chunks arrive like real bytes, and only
// complete tells the two cases apart.
QByteArray ReadStream(const QString& path, const CloudStreamRecord& s, bool* complete)
{
    QByteArray out;
    ReadCloudStream(path, s, [&out](const char* p, size_t n, bool) {
        out.append(p, int(n));
        return true;
    }, complete);
    return out;
}

// Returns the first stream with exactly this name, or null. The pointer aims into the list itself,
// so it holds only while that list lives unchanged, and callers check it with QVERIFY before use
// because a failed check returns from the test.
const CloudStreamRecord* ByName(const CloudStreamList& list, const QString& name)
{
    for (const CloudStreamRecord& s : list)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Packs a whole text as one bare LZ4 block, with no chunking and no index, unlike MakeBevy. A
// buffer of LZ4_compressBound bytes always has room for the result, and the resize then cuts it to
// the length the compressor returned.
QByteArray Lz4(const QByteArray& text)
{
    QByteArray packed(LZ4_compressBound(text.size()), '\0');
    packed.resize(LZ4_compress_default(text.constData(), packed.data(), text.size(), packed.size()));
    return packed;
}

// Makes the payload of a ZIP method 8 member. The window bits are negative because ZIP wants raw
// deflate, without the zlib header and checksum that 15 would add.
QByteArray RawDeflate(const QByteArray& in)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // With deflateBound bytes of room a single deflate call with Z_FINISH can take all the input
    // and end the stream, so no output loop is needed.
    QByteArray out(int(deflateBound(&z, uLong(in.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(int(z.total_out));
    deflateEnd(&z);
    return out;
}

// Global because Qt takes the message handler as a plain function pointer, which cannot carry
// state. A test that uses it has to clear it first.
QStringList g_messages;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) { g_messages << text; }

} // namespace

// QtTest runs initTestCase once before the other slots, and each slot ending in _data just before
// the test it supplies with rows. The tests share the contents built there and compare against
// them, so none may change them.
class TestCloudImage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void streamsListedAndRead_data();
    void streamsListedAndRead();
    void listingIdsByDepth();
    void driveNodeOnlyWithStreams();
    void containerRefused_data();
    void containerRefused();
    void damagedChunksStandAsZeros_data();
    void damagedChunksStandAsZeros();
    void lyingCentralDirectory_data();
    void lyingCentralDirectory();
    void publicLogicalImage();
    void wholeMembers();
    void detailsAndCredential();
    void probeSavesStreamsInsideTheDestination();

private:
    // One temporary directory for all tests, deleted together with the test object.
    QTemporaryDir m_dir;
    // Expected contents; m_y0 and m_y1 are the two bevies of one stream, so their concatenation is
    // what a reader must give back.
    QByteArray m_x, m_y0, m_y1, m_z, m_photo;
    std::vector<Stream> m_streams;
};

void TestCloudImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 42768 bytes, so two chunks: the noise fills chunk 0 exactly and is stored plain, and the
    // 10000 bytes of text become an LZ4 chunk. damagedChunksStandAsZeros counts on this layout for
    // its byte positions.
    m_x = NoiseBytes(32768, 1) + TextBytes(10000, "x-text ");
    m_y0 = TextBytes(65536, "y-first "); // a bevy before the last holds whole chunks
    // A single short chunk of noise. MakeBevy stores only whole chunks plain, so this one is
    // written as an LZ4 block even if that comes out longer than 5000 bytes.
    m_y1 = NoiseBytes(5000, 2);
    m_z = TextBytes(100, "zed ");
    // 70000 = 2 x 32768 + 4464, which gives two plain chunks followed by a short LZ4 block.
    m_photo = NoiseBytes(70000, 3);
    // Covers a stream in a folder, a fragmented one two folders deep, one without a folder, and
    // one whose folder name is percent-encoded.
    m_streams = {
        {"A\\x.jpg", {m_x}, false},
        {"A\\B\\y.png", {m_y0, m_y1}, true},
        {"z.txt", {m_z}, false},
        {"A%20B\\photo.jpg", {m_photo}, false},
    };
}

// Both rows expect the same result. With ZIP64 the classic fields hold only 0xFFFF and 0xFFFFFFFF
// markers, so member offsets must come from the extra fields and the directory offset from the
// ZIP64 end record.
void TestCloudImage::streamsListedAndRead_data()
{
    QTest::addColumn<bool>("zip64");
    QTest::newRow("ZIP") << false;
    QTest::newRow("ZIP64") << true;
}

void TestCloudImage::streamsListedAndRead()
{
    QFETCH(bool, zip64);
    std::vector<Member> members = StreamMembers(m_streams);
    // This and the next three members are no streams: the list must still hold exactly the four of
    // m_streams.
    members.push_back({"A\\x.jpg\\map", "mapdata"});
    // Has to come after the stream members, since containerRefused expects an archive that begins
    // with this member to list nothing.
    members.push_back({"container.description", "aff4://test-container"});
    members.push_back({"version.txt", "major=1\nminor=2\ntool=writer"});
    members.push_back({"information.turtle", "@prefix"});
    ZipOptions o;
    o.zip64 = zip64;
    // These 37 bytes follow the end record, which thus starts 22 + 37 = 59 bytes before the end of
    // the file, and the parser has to find it there.
    o.comment = "aff4://container-named-in-the-comment";
    const QString path = WriteFile(m_dir, zip64 ? "streams64.aff4" : "streams.aff4", WriteZip(members, o));
    ForensicCloudParser parser;
    parser.BuildStreamLists(path);
    const auto list = parser.Streams();
    QCOMPARE(int(list->size()), 4);
    struct Want {
        const char* name;
        QByteArray content;
        bool fragmented;
        int segments;
    };
    // Names are expected with "%20" decoded to a space and without the "data" folder of the
    // fragmented stream, while the backslashes stay.
    const Want wants[] = {
        {"A\\x.jpg", m_x, false, 1},
        {"A\\B\\y.png", m_y0 + m_y1, true, 2},
        {"z.txt", m_z, false, 1},
        {"A B\\photo.jpg", m_photo, false, 1},
    };
    for (const Want& w : wants) {
        const CloudStreamRecord* s = ByName(*list, QString::fromLatin1(w.name));
        QVERIFY2(s, w.name);
        QCOMPARE(s->fragmented, uint8_t(w.fragmented));
        QCOMPARE(int(s->segments.size()), w.segments);
        // The size is the stream's own, not whole chunks.
        QCOMPARE(s->size, uint64_t(w.content.size()));
        // Starts false, so the check below passes only if the reader itself reports a complete
        // read.
        bool complete = false;
        QCOMPARE(ReadStream(path, *s, &complete), w.content);
        QVERIFY(complete);
    }
    // The first bevy of y.png holds one stored chunk and one LZ4 chunk.
    const CloudStreamRecord* y = ByName(*list, QStringLiteral("A\\B\\y.png"));
    // 65536 bytes make two chunks, and each has a 12-byte index entry however it is packed: 2 x 12
    // = 24.
    QCOMPARE(y->segments[0].indexLength, 24u);
    QCOMPARE(y->segments[1].bevyNumber, 1u);
}

void TestCloudImage::listingIdsByDepth()
{
    // Folders are numbered by depth from 3, files after them in stream
    // order; a file without a folder lies below the root.
    const QString path = WriteFile(m_dir, "ids.aff4",
                                   WriteZip(StreamMembers({{"A\\x.jpg", {m_z}, false},
                                                           {"A\\B\\y.png", {m_z}, false},
                                                           {"z.txt", {m_z}, false}})));
    ForensicCloudParser parser;
    parser.BuildStreamLists(path);
    CloudFileSys fs;
    fs.SetSource(path, kCloudImageType);
    FoundCollector sink;
    fs.BuildCloudTree(sink, parser.Streams());
    // Maps each listed path to its own id and its parent's id. Looking up a path that was not
    // listed yields 0 and 0, which fails the comparisons below instead of passing unnoticed.
    std::map<QString, std::pair<uint32_t, uint32_t>> ids;
    for (const FoundEntry& e : sink.Entries())
        ids[sink.PathOf(e)] = {e.ownId, e.parentId};
    QCOMPARE(ids[QStringLiteral("A")], std::make_pair(3u, kScanRootId));
    QCOMPARE(ids[QStringLiteral("A/B")], std::make_pair(4u, 3u));
    QCOMPARE(ids[QStringLiteral("A/x.jpg")].second, 3u);
    QCOMPARE(ids[QStringLiteral("A/B/y.png")].second, 4u);
    QCOMPARE(ids[QStringLiteral("z.txt")].second, kScanRootId);
    // File ids follow the folders in stream order.
    QCOMPARE(ids[QStringLiteral("A/x.jpg")].first, 5u);
    // Folders A and A/B take 3 and 4, so the three files get 5, 6 and 7 in the order their streams
    // were written.
    QCOMPARE(ids[QStringLiteral("A/B/y.png")].first, 6u);
    QCOMPARE(ids[QStringLiteral("z.txt")].first, 7u);
    // The stream records carry the ids their files got (the root is 2).
    for (const CloudStreamRecord& s : *parser.Streams()) {
        QVERIFY(s.ownId >= 3);
        QVERIFY(s.parentId == 2 || s.parentId >= 3);
    }
}

// The drive list is global: the test expects it empty at the start and must leave it empty. One
// parser is used for both images, so the second SetImage and ParseCloudImage also have to replace
// the state of the first.
void TestCloudImage::driveNodeOnlyWithStreams()
{
    const QString good = WriteFile(m_dir, "node.aff4", WriteZip(StreamMembers({{"f.txt", {m_z}, false}})));
    const QString empty = WriteFile(m_dir, "node-empty.aff4", QByteArray());
    ForensicCloudParser parser;
    parser.SetImage(kCloudImageType, empty);
    parser.ParseCloudImage();
    parser.AddCloudDriveNode();
    // An image without streams must add no node.
    QVERIFY(!gApp.pDriveListHead);
    parser.SetImage(kCloudImageType, good);
    parser.ParseCloudImage();
    parser.AddCloudDriveNode();
    parser.AddCloudDriveNode(); // a second call replaces the node
    QVERIFY(gApp.pDriveListHead);
    // Head and last being the same node shows that the second call did not append another one.
    QCOMPARE(gApp.pDriveListHead, gApp.pDriveListLast);
    const DriveNode* n = gApp.pDriveListHead;
    QCOMPARE(KindOf(n), DriveNodeKind::ForensicVolume);
    // The cast relies on the kind checked just above, since record is read here as a VolumeRecord.
    const auto* v = static_cast<const VolumeRecord*>(n->record);
    QCOMPARE(v->family, uint8_t(VolumeFamily::LogicalImage));
    QCOMPARE(v->logicalImageType, uint8_t(8));
    QCOMPARE(QString::fromUtf16(v->fileSystemName), QStringLiteral("Cloud"));
    // pathLength counts bytes, while fromUtf16 wants UTF-16 units of two bytes, hence the
    // division.
    QCOMPARE(QString::fromUtf16(n->backingPath, int(n->pathLength / 2)), good);
    FreeDriveNodes(gApp.pDriveListHead);
    // Both ends are reset because the nodes they pointed to have just been freed.
    gApp.pDriveListHead = gApp.pDriveListLast = nullptr;
}

// Every row must yield an empty list, whether the archive is broken or well formed but not
// accepted as a cloud image.
void TestCloudImage::containerRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const std::vector<Member> streams = StreamMembers({{"f.txt", {m_z}, false}});
    std::vector<Member> descFirst = streams;
    descFirst.insert(descFirst.begin(), Member{"container.description", "aff4://x"});
    ZipOptions comment;
    comment.comment = "a comment";
    const QByteArray good = WriteZip(streams);
    QTest::newRow("description first") << WriteZip(descFirst);
    // An end record whose comment length does not match the bytes after it.
    QByteArray badComment = WriteZip(streams, comment);
    // The end record states a comment of 9 bytes, but now 10 follow it.
    badComment.append("x");
    QTest::newRow("comment length lies") << badComment;
    QTest::newRow("empty file") << QByteArray();
    // Without a comment the end record is the last 22 bytes, so cutting 5 leaves 17 of them.
    QTest::newRow("end record cut") << good.left(good.size() - 5);
    QTest::newRow("not an archive") << NoiseBytes(4096, 9);
    // A plain archive of files that names itself no container.
    QTest::newRow("plain zip") << WriteZip({{"readme.txt", "hello"}});
}

void TestCloudImage::containerRefused()
{
    QFETCH(QByteArray, bytes);
    const QString path = WriteFile(m_dir, QStringLiteral("refused-%1.aff4").arg(QTest::currentDataTag()), bytes);
    ForensicCloudParser parser;
    parser.BuildStreamLists(path);
    // Refusal shows as an empty list, not as a null one, so callers can use Streams() without a
    // check after a failed build.
    QVERIFY(parser.Streams()->empty());
}

// The damage number picks the case in the test's switch; badChunk is the chunk that must read as
// zeros, or -1 when nothing can be read.
void TestCloudImage::damagedChunksStandAsZeros_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<int>("badChunk");
    QTest::newRow("stored length past 32768") << 0 << 0;
    QTest::newRow("LZ4 block damaged") << 1 << 1;
    QTest::newRow("chunk offset past its member") << 2 << 1;
    QTest::newRow("index member missing") << 3 << -1;
}

void TestCloudImage::damagedChunksStandAsZeros()
{
    QFETCH(int, damage);
    QFETCH(int, badChunk);
    Bevy b = MakeBevy(m_x); // chunk 0 stored (noise), chunk 1 LZ4
    // An index entry is an 8-byte offset and a 4-byte length, little-endian: entry 0 takes bytes 0
    // to 11 and entry 1 bytes 12 to 23.
    auto* idx = reinterpret_cast<uint8_t*>(b.index.data());
    switch (damage) {
    // Bytes 8 and 9 are the low half of chunk 0's length. They turn 0x8000 (32768) into 0x9C41,
    // more than a chunk can hold.
    case 0: idx[8] = 0x41; idx[9] = 0x9C; break; // 40001 bytes
    // Chunk 1 begins at 32768 in the data member because chunk 0 was stored whole, so this
    // overwrites the start of its LZ4 block.
    case 1: for (int k = 0; k < 4; ++k) b.data[32768 + k] = char(0xFF); break; // literals past the block
    // The third byte of chunk 1's offset turns 0x8000 into 0x108000, or 1081344, far beyond a data
    // member of less than 43000 bytes.
    case 2: idx[12 + 2] = 0x10; break;         // offset + 1 MiB
    default: break;
    }
    std::vector<Member> members = {{"f.bin\\00000000", b.data}};
    if (damage != 3)
        members.push_back({"f.bin\\00000000.index", b.index});
    const QString path = WriteFile(m_dir, QStringLiteral("damaged-%1.aff4").arg(damage), WriteZip(members));
    ForensicCloudParser parser;
    parser.BuildStreamLists(path);
    QCOMPARE(int(parser.Streams()->size()), 1);
    const CloudStreamRecord& s = parser.Streams()->front();
    // Starts true here, so the reader has to clear it when it meets the damaged chunk.
    bool complete = true;
    const QByteArray got = ReadStream(path, s, &complete);
    if (badChunk < 0) {
        // Without an index there is nothing to read: size 0, nothing fed.
        QCOMPARE(s.size, uint64_t(0));
        QVERIFY(got.isEmpty());
        return;
    }
    QVERIFY(!complete);
    // Damage must not shorten the stream: what is read matches the listed size, so the chunks
    // after a bad one keep their positions.
    QCOMPARE(uint64_t(got.size()), s.size);
    for (int c = 0; c * 32768 < got.size(); ++c) {
        const QByteArray part = got.mid(c * 32768, 32768);
        // Only the damaged chunk may be zeros; its neighbour must still match the original.
        if (c == badChunk)
            QCOMPARE(part, QByteArray(part.size(), '\0'));
        else
            QCOMPARE(part, m_x.mid(c * 32768, part.size()));
    }
}

void TestCloudImage::lyingCentralDirectory_data()
{
    QTest::addColumn<int>("lie");
    QTest::newRow("directory offset past the file") << 0;
    QTest::newRow("name length past the directory") << 1;
    QTest::newRow("local header offset past the file") << 2;
    QTest::newRow("ZIP64 locator points nowhere") << 3;
    QTest::newRow("stored size larger than the file") << 4;
}

// Each case overwrites one field of a valid archive at its fixed position in the ZIP format. No
// comment is set, so the end record is exactly the last 22 bytes, and positions can be counted
// back from the end.
void TestCloudImage::lyingCentralDirectory()
{
    QFETCH(int, lie);
    const std::vector<Member> members = StreamMembers({{"f.txt", {m_z}, false}, {"g.txt", {m_y0}, false}});
    ZipOptions o;
    // Only case 3 needs the ZIP64 records, as it changes their locator.
    o.zip64 = lie == 3;
    QByteArray zip = WriteZip(members, o);
    // The first central header belongs to the data member of f.txt, the first stream, so cases 1,
    // 2 and 4 leave g.txt's own entries untouched.
    const int cd = zip.indexOf(QByteArray("\x50\x4b\x01\x02", 4));
    auto put32 = [&zip](int at, uint32_t v) { for (int i = 0; i < 4; ++i) zip[at + i] = char(v >> (8 * i)); };
    switch (lie) {
    // The directory offset is at byte 16 of the end record, and 22 - 16 = 6 bytes from the end.
    case 0: put32(zip.size() - 6, uint32_t(zip.size() + 100)); break;
    // Bytes 28 and 29 hold the name length. It becomes 0x7FFF (32767), much more than this small
    // directory, and with it the place of the next entry is lost too.
    case 1: zip[cd + 28] = char(0xFF); zip[cd + 29] = char(0x7F); break;
    // Byte 42 of a central header is the offset of the member's local header.
    case 2: put32(cd + 42, 0x7FFFFFF0u); break;
    // The 20-byte locator sits right before the end record, with the ZIP64 record's offset at byte
    // 8: 22 + 20 - 8 = 34 bytes from the end. Only the low half is changed, as the high half is
    // already zero.
    case 3: put32(zip.size() - 22 - 12, 0x7FFFFFF0u); break;
    // Byte 20 is the stored size; the size after unpacking, at byte 24, stays true.
    case 4: put32(cd + 20, 0x7FFFFFF0u); break;
    default: break;
    }
    const QString path = WriteFile(m_dir, QStringLiteral("lying-%1.aff4").arg(lie), zip);
    ForensicCloudParser parser;
    parser.BuildStreamLists(path);
    // Whatever is listed reads within the file and never yields more
    // than the stream's size.
    for (const CloudStreamRecord& s : *parser.Streams()) {
        bool complete = false;
        const QByteArray got = ReadStream(path, s, &complete);
        QVERIFY(uint64_t(got.size()) <= s.size);
    }
    // These lies spoil the directory as a whole, so no stream may be listed, not even g.txt.
    if (lie == 0 || lie == 1 || lie == 3)
        QVERIFY(parser.Streams()->empty());
    if (lie == 2 || lie == 4) {
        // The first stream's data member is dropped or unreadable; g.txt
        // still reads whole.
        const CloudStreamRecord* g = ByName(*parser.Streams(), QStringLiteral("g.txt"));
        QVERIFY(g);
        bool complete = false;
        QCOMPARE(ReadStream(path, *g, &complete), m_y0);
        QVERIFY(complete);
    }
}

// Checks the parser against an image that CloudImageWriter did not make, so a misreading of the
// format shared by writer and parser would show here.
void TestCloudImage::publicLogicalImage()
{
    const QString image = AgTest::TestDataDir() + QStringLiteral("/image-formats/aff4l-dream.aff4");
    QFile text(AgTest::TestDataDir() + QStringLiteral("/image-formats/aff4l-dream.txt"));
    QVERIFY(text.open(QIODevice::ReadOnly));
    const QByteArray expected = text.readAll();
    ForensicCloudParser parser;
    parser.BuildStreamLists(image);
    QCOMPARE(int(parser.Streams()->size()), 1);
    const CloudStreamRecord& s = parser.Streams()->front();
    QCOMPARE(s.name, QStringLiteral("test_images\\AFF4-L\\dream.txt"));
    QCOMPARE(s.size, uint64_t(8688));
    bool complete = false;
    const QByteArray got = ReadStream(image, s, &complete);
    QVERIFY(complete);
    QCOMPARE(got, expected);
    // The hashes the image's metadata states for the file.
    QCOMPARE(QCryptographicHash::hash(got, QCryptographicHash::Md5).toHex(), QByteArray("75d83773f8d431a3ca91bfb8859e486d"));
    QCOMPARE(QCryptographicHash::hash(got, QCryptographicHash::Sha1).toHex(),
             QByteArray("9ae1b46bead70c322eef7ac8bc36a8ea2055595c"));
    parser.ReadCloudImageDetails(image);
    QCOMPARE(parser.mapImageDetails.value(QStringLiteral("UUID")), QStringLiteral("aff4://5aea2dd0-32b4-4c61-a9db-677654be6f83"));
    // The value keeps the line break that ends it, so it is not trimmed.
    QCOMPARE(parser.mapImageDetails.value(QStringLiteral("av")), QStringLiteral("pyaff4\n"));
    // Listed below its folders, read by the file system as by the parser.
    CloudFileSys fs;
    fs.SetSource(image, kCloudImageType);
    FoundCollector sink;
    fs.BuildCloudTree(sink, parser.Streams());
    QStringList paths;
    for (const FoundEntry& e : sink.Entries())
        paths << sink.PathOf(e);
    // Each folder has to be listed before what lies in it. Paths here use slashes, while the
    // stream name above has backslashes.
    QCOMPARE(paths, QStringList() << QStringLiteral("test_images") << QStringLiteral("test_images/AFF4-L")
                                  << QStringLiteral("test_images/AFF4-L/dream.txt"));
}

void TestCloudImage::wholeMembers()
{
    // Files kept whole, one member each, in a container that names itself:
    // stored, deflated (over several read pieces), deflated and cut short,
    // and in a compression this reader does not have.
    const QByteArray big = TextBytes(3 << 20, "whole ") + NoiseBytes(100000, 5);
    const QByteArray packed = RawDeflate(big);
    // The uncompressed size is given wherever the stored bytes differ in length from the content;
    // left at 0, WriteZip would write the stored size. The last two members describe the container
    // and must not be listed.
    std::vector<Member> members = {
        {"/docs/stored.bin", m_photo},
        {"/docs/big.txt", packed, 8, uint64_t(big.size())},
        {"/docs/cut.txt", packed.left(packed.size() / 2), 8, uint64_t(big.size())},
        {"/docs/other.bz2", "BZh9", 12, 1000},
        {"container.description", "aff4://whole"},
        {"information.turtle", "@prefix"},
    };
    ZipOptions o;
    o.comment = "aff4://whole";
    const QString path = WriteFile(m_dir, "whole.aff4", WriteZip(members, o));
    ForensicCloudParser parser;
    parser.BuildStreamLists(path);
    QCOMPARE(int(parser.Streams()->size()), 4);
    struct Want {
        const char* name;
        bool complete;
        QByteArray head; // the bytes that must come first
        qint64 size;
    };
    // The leading slash is dropped and the others become backslashes. For cut.txt only the first 1
    // MiB is compared, which relies on half of the packed bytes unpacking to at least that much;
    // other.bz2 must give 1000 zeros, its stated size.
    const Want wants[] = {
        {"docs\\stored.bin", true, m_photo, m_photo.size()},
        {"docs\\big.txt", true, big, big.size()},
        {"docs\\cut.txt", false, big.left(1 << 20), big.size()},
        {"docs\\other.bz2", false, QByteArray(1000, '\0'), 1000},
    };
    for (const Want& w : wants) {
        const CloudStreamRecord* s = ByName(*parser.Streams(), QString::fromLatin1(w.name));
        QVERIFY2(s, w.name);
        QCOMPARE(qint64(s->size), w.size);
        // Starts as the opposite of what is expected, so a reader that never sets it fails in
        // either case.
        bool complete = !w.complete;
        const QByteArray got = ReadStream(path, *s, &complete);
        QCOMPARE(complete, w.complete);
        // A file that cannot be read whole keeps its size (zeros stand in).
        QCOMPARE(qint64(got.size()), w.size);
        QVERIFY2(got.startsWith(w.head), w.name);
    }
}

// Fills an image with details that compete with each other, to fix which one wins, and checks that
// the credential ends up in the map but in no message.
void TestCloudImage::detailsAndCredential()
{
    const QByteArray secret = "tok-3141592653";
    // The Username outside a Hit must be ignored, and the second Hit must not replace what the
    // first one gave, so "alice" is expected.
    const QByteArray xml = "<Export><User><Fragment name=\"Username\">outside</Fragment></User>"
                           "<Hit><Fragment name=\"Username\">alice</Fragment>"
                           "<Fragment name=\"TokenOrPassword\">" + secret + "</Fragment></Hit>"
                           "<Hit><Fragment name=\"Username\">bob</Fragment></Hit></Export>";
    // Together with m2 this fixes two rules: a later manifest replaces ImageId ("second"), while
    // values from the entries keep the first one found, so Platform stays P1 and DataSource stays
    // Drive. VersionCode remains 7, as m2 has none.
    const QByteArray m1 = "{\"ImageId\":\"first\",\"VersionCode\":\"7\",\"Entries\":[{\"DataSource\":\"Drive\"},"
                          "{\"Platform\":\"P1\",\"DataSource\":\"Mail\",\"StartTime\":\"2024\"}]}";
    const QByteArray m2 = "[{\"ImageId\":\"second\",\"Entries\":[{\"Platform\":\"P2\"}]}]";
    std::vector<Member> members = StreamMembers({{"f.txt", {m_z}, false}});
    // The length of 19 is given because the text holds a zero byte after 14 characters, where a
    // plain C string would end. The UUID must stop there as well.
    members.push_back({"container.description", QByteArray("aff4://details\0tail", 19)});
    // With two equals signs, the expected value is what follows the last one.
    members.push_back({"version.txt", "a=b=c"});
    // The document members are bare LZ4 blocks without an index member, so they have to be
    // readable without one.
    members.push_back({"Cloud\\Accounts%20Information\\Export.xml\\00000000", Lz4(xml)});
    members.push_back({"Cloud\\one\\manifest.json\\00000000", Lz4(m1)});
    members.push_back({"Cloud\\two\\manifest.json\\00000000", Lz4(m2)});
    const QString path = WriteFile(m_dir, "details.aff4", WriteZip(members));
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    ForensicCloudParser parser;
    parser.ReadCloudImageDetails(path);
    parser.BuildStreamLists(path);
    // The old handler goes back before the first check, because a failing check returns at once
    // and would leave Capture installed for the later tests.
    qInstallMessageHandler(previous);
    const auto& map = parser.mapImageDetails;
    QCOMPARE(map.value(QStringLiteral("UUID")), QStringLiteral("aff4://details"));
    QCOMPARE(map.value(QStringLiteral("av")), QStringLiteral("c"));
    QCOMPARE(map.value(QStringLiteral("Username")), QStringLiteral("alice"));
    QCOMPARE(map.value(QStringLiteral("TokenOrPassword")), QString::fromLatin1(secret));
    QCOMPARE(map.value(QStringLiteral("ImageId")), QStringLiteral("second"));
    QCOMPARE(map.value(QStringLiteral("VersionCode")), QStringLiteral("7"));
    QCOMPARE(map.value(QStringLiteral("Platform")), QStringLiteral("P1"));
    QCOMPARE(map.value(QStringLiteral("DataSource")), QStringLiteral("Drive"));
    QCOMPARE(map.value(QStringLiteral("StartTime")), QStringLiteral("2024"));
    for (const QString& m : g_messages)
        QVERIFY2(!m.contains(QLatin1String(secret)), "the credential reached a trace");
    // The document members of the details are streams of the image too.
    QVERIFY(ByName(*parser.Streams(), QStringLiteral("Cloud\\one\\manifest.json")));
}

void TestCloudImage::probeSavesStreamsInsideTheDestination()
{
    const QString image = WriteFile(m_dir, "probe.aff4",
                                    WriteZip(StreamMembers({{"A\\x.jpg", {m_x}, false},
                                                            {"A\\B\\y.png", {m_y0, m_y1}, true},
                                                            {"..\\up.txt", {m_z}, false}})));
    const AgTest::ProcessResult scan = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), image});
    QCOMPARE(scan.exitCode, 0);
    const QByteArray xHash = QCryptographicHash::hash(m_x, QCryptographicHash::Sha256).toHex();
    QVERIFY2(scan.out.contains(xHash), scan.out.constData());
    QTemporaryDir dest;
    // The destination is a folder inside dest, and the search below covers all of dest, so a file
    // that landed one level too high would be found.
    const QString out = dest.filePath(QStringLiteral("out"));
    const AgTest::ProcessResult rec = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), image, out});
    QVERIFY2(rec.exitCode == 0, rec.err.constData());
    std::map<QByteArray, QString> saved; // sha256 -> path below dest
    QDirIterator it(dest.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        // The slash is part of the prefix so that a sibling whose name merely begins with "out"
        // does not pass.
        QVERIFY2(p.startsWith(out + QLatin1Char('/')), qPrintable(p));
        // Files are looked up by hash because the test leaves open which name the climbing stream
        // is given.
        saved[AgTest::Sha256OfFile(p)] = p;
    }
    QVERIFY(saved.count(xHash));
    QVERIFY(saved.at(xHash).endsWith(QLatin1String("/A/x.jpg")));
    QVERIFY(saved.count(AgTest::Sha256(m_y0 + m_y1)));
    QVERIFY(saved.count(AgTest::Sha256(m_z)));
}

} // namespace tst_cloud_image

// Supplies main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_cloud_image::TestCloudImage)
#include "tst_cloud_image.moc"
