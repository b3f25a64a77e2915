// The HFS+, HFSX and classic HFS scanner on real and written volumes: the
// listing and every file's bytes against The Sleuth Kit (HFS+) or the files
// copied in (classic HFS), deleted catalog nodes in the quick and the deep
// scan, the alternate header, extents-overflow files, and damaged B-trees
// that are skipped with a count.
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeRecord.h"
#include "recovery/disk/ByteOrder.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/hfs/MacFileSys.h"
#include "recovery/fs/shared/FoundSink.h"
#include "tests/support/FakeSources.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <functional>

namespace tst_hfs_scan {

namespace {

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/hfs/") + name; }

// A file that can't be opened gives an empty vector, the same as an empty file. Tests that would
// otherwise patch or scan nothing check for that first.
std::vector<uint8_t> ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    return std::vector<uint8_t>(b.begin(), b.end());
}

// The sidecar "<image>.json" holds the byte offsets and expected entries of a written image. A
// missing or unparsable file gives an empty object, and a lookup in it yields 0, an empty string
// or an empty array instead of an error.
QJsonObject Layout(const QString& image)
{
    QFile f(Img(image) + QStringLiteral(".json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// What the peer does not list of a written volume: the private folder of
// hard links.
QStringList LeaveOut(const QString& image)
{
    QStringList out;
    // The names are compared with the first part of a path in Scan, so each must be a top-level
    // name as the scanner spells it.
    for (const QJsonValue v : Layout(image).value(QStringLiteral("leaveOut")).toArray())
        out << v.toString();
    return out;
}

// Sorted because Scan sorts its rows too, so neither the order in the file nor the order of
// discovery matters. A missing file gives an empty list, which listingMatchesPeers rejects before
// comparing.
QStringList ExpectedRows(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList rows = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    rows.sort();
    return rows;
}

// The outcome of one scan as plain text, so that whole listings can be compared at once. ownIds
// takes in live and deleted entries alike, and of two entries with the same path the later one
// keeps the place.
struct ScanResult {
    QStringList live;    // path<TAB>size<TAB>sha256 (folders: path/<TAB>0<TAB>)
    QStringList deleted; // the same for entries marked deleted
    QHash<QString, uint32_t> ownIds;
    QStringList incomplete; // files read only in part
};

// Runs one scan and then reads each listed file back through the same reader, because the ids in
// the entries are the ones that this reader gave out. A row therefore checks the path, the size
// from the catalog and the actual bytes together.
ScanResult Scan(MacFileSys& fs, bool deep, const QStringList& leaveOut = {})
{
    FoundCollector sink;
    if (deep)
        fs.StartDeepScan(sink);
    else
        fs.StartQuickScan(sink);
    ScanResult r;
    for (const FoundEntry& e : sink.Entries()) {
        const QString path = sink.PathOf(e);
        // Dropping by the first path part removes a left-out folder together with what lies below
        // it.
        if (leaveOut.contains(path.section(QLatin1Char('/'), 0, 0)))
            continue;
        QString row;
        if (e.IsFolder()) {
            row = path + QStringLiteral("/\t0\t");
        } else {
            QCryptographicHash h(QCryptographicHash::Sha256);
            bool complete = false;
            // The bytes go straight into the hash as they arrive, so a large file is not held in
            // memory.
            const bool read = fs.ReadFileData(e.ownId, [&h](const char* p, size_t n) {
                h.addData(p, int(n));
                return true;
            }, &complete);
            // A file read in part still gets its row, hashed over the bytes that did arrive. Tests
            // of damaged volumes look it up in incomplete, since its hash is not the expected one.
            if (!read || !complete)
                r.incomplete << path;
            row = QStringLiteral("%1\t%2\t%3").arg(path).arg(e.size).arg(QString::fromLatin1(h.result().toHex()));
        }
        (e.IsDeleted() ? r.deleted : r.live) << row;
        r.ownIds.insert(path, e.ownId);
    }
    r.live.sort();
    r.deleted.sort();
    return r;
}

// The byte offset and length of the Apple_HFS partition of an Apple
// partition map.
bool ApmHfsPartition(const std::vector<uint8_t>& img, uint64_t* start, uint64_t* length)
{
    // Without the "ER" mark of a driver descriptor in block 0 there is no map. start and length
    // then stay as the caller set them.
    if (img.size() < 4096 || img[0] != 'E' || img[1] != 'R')
        return false;
    const uint32_t block = BigEndian16(img.data() + 2);
    // Entry 0 would be the driver descriptor itself, so the map begins at block 1. The second
    // condition keeps the whole entry inside the image before it is looked at, and 64 bounds the
    // walk on a map that has no end.
    for (uint32_t i = 1; i < 64 && (i + 1) * uint64_t(block) <= img.size(); ++i) {
        const uint8_t* e = img.data() + i * uint64_t(block);
        if (e[0] != 'P' || e[1] != 'M')
            break;
        // Ten bytes take in the terminating zero of the nine letters, so a longer type that merely
        // begins with "Apple_HFS" does not match. Start and length are stored in blocks of the
        // map's own size, hence the multiplication.
        if (std::memcmp(e + 48, "Apple_HFS", 10) == 0) {
            *start = uint64_t(BigEndian32(e + 8)) * block;
            *length = uint64_t(BigEndian32(e + 12)) * block;
            return true;
        }
    }
    return false;
}

// HFS structures are big-endian, so the high byte goes first. The offset is not checked against
// the vector, so callers must pass one inside the image.
void Put16(std::vector<uint8_t>& b, uint64_t at, uint16_t v)
{
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}
// The shifts run 24, 16, 8, 0: 0xFFFFFF00 is written as FF FF FF 00.
void Put32(std::vector<uint8_t>& b, uint64_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (24 - 8 * i));
}

// Byte offset of a catalog node, looked up by its number written as text. A number that the layout
// does not list gives 0, the start of the image. JSON numbers are doubles, which hold offsets of
// this size exactly.
uint64_t NodeAt(const QJsonObject& layout, int node)
{
    return uint64_t(layout.value(QStringLiteral("catalogNodes")).toObject().value(QString::number(node)).toDouble());
}

// The first of count free allocation blocks in a row that hold only zeros
// (0: none).
uint64_t FreeZeroBlocks(const std::vector<uint8_t>& b, const QJsonObject& layout, uint32_t count)
{
    const uint32_t block = uint32_t(layout.value(QStringLiteral("block")).toInt());
    const uint64_t bitmap = uint64_t(layout.value(QStringLiteral("allocationFile")).toDouble());
    const uint64_t blocks = b.size() / block;
    uint32_t run = 0;
    // Block 0 is never tried, which leaves 0 free to mean "none", and the last block is left out
    // as well.
    for (uint64_t n = 1; n + 1 < blocks; ++n) {
        // The bitmap counts from the highest bit of each byte: block 10 is byte 1, mask 0x80 >> 2
        // = 0x20.
        const bool used = b[bitmap + n / 8] & (0x80 >> (n % 8));
        const bool zero = std::all_of(b.begin() + n * block, b.begin() + (n + 1) * block, [](uint8_t v) { return v == 0; });
        // A used block or one with any data starts the count again, so a hit is unbroken. With
        // count 3 and the run ending at block 12, the result is 12 + 1 - 3 = 10. Callers rely on
        // the zeros: they write just the bytes that they need.
        run = (!used && zero) ? run + 1 : 0;
        if (run == count)
            return n + 1 - count;
    }
    return 0;
}

using Damage = std::function<void(std::vector<uint8_t>& img, const QJsonObject& layout)>;
using Check = std::function<void(MacFileSys& fs, const ScanResult& r)>;

} // namespace

} // namespace tst_hfs_scan
// Lets a std::function travel through a test table's column and QFETCH. The macro specialises a Qt
// template and has to stand at global scope, which is why the namespace is closed before it and
// opened again after it.
Q_DECLARE_METATYPE(tst_hfs_scan::Damage)
namespace tst_hfs_scan {
} // namespace tst_hfs_scan
Q_DECLARE_METATYPE(tst_hfs_scan::Check)
namespace tst_hfs_scan {

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row
// of that table. Each test builds its own source and reader, so a damaged image in one row does
// not reach the next.
class TestHfsScan : public QObject {
    Q_OBJECT
private slots:
    void listingMatchesPeers_data();
    void listingMatchesPeers();
    void deletedNodes_data();
    void deletedNodes();
    void overflowExtents_data();
    void overflowExtents();
    void foundExtentsLeaves_data();
    void foundExtentsLeaves();
    void damagedStructures_data();
    void damagedStructures();
    void notAVolume();
    void chosenCategories();
    void smallFilesComeFromFewSourceReads();
    void catalogNodesComeInRuns();
};

void TestHfsScan::listingMatchesPeers_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("leaveOut");
    // The value that VolumeFamily must give: 7 for the HFS+ and HFSX rows, 8 for classic HFS. A
    // volume without a usable header gives 0, as the "both headers gone" row below expects.
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("alternate");
    const QStringList none;
    QTest::newRow("written HFS+") << Img("basic.img") << Img("basic.expected") << LeaveOut(QStringLiteral("basic.img")) << 7 << false;
    QTest::newRow("index node over several leaves") << Img("many.img") << Img("many.expected") << LeaveOut(QStringLiteral("many.img")) << 7 << false;
    QTest::newRow("primary header zeroed") << Img("zero-primary.img") << Img("zero-primary.expected") << LeaveOut(QStringLiteral("zero-primary.img")) << 7 << true;
    QTest::newRow("HFSX, 512-byte blocks") << Img("hfsx-512.img") << Img("hfsx-512.expected") << LeaveOut(QStringLiteral("hfsx-512.img")) << 7 << false;
    QTest::newRow("xorriso HFS+ in an Apple partition map") << Img("xorriso.iso") << Img("xorriso.expected") << none << 7 << false;
    QTest::newRow("classic HFS") << Img("classic.img") << Img("classic.expected") << none << 8 << false;
    QTest::newRow("classic HFS, fragmented file") << Img("classic-frag.img") << Img("classic-frag.expected") << none << 8 << false;
    // The Mac's private folders of hard links are left out by the peer.
    QTest::newRow("HFS+ made on a Mac") << AgTest::TestDataDir() + QStringLiteral("/fs/dfvfs-hfsplus.raw") << Img("dfvfs.expected")
                                        << QStringList{QStringLiteral("16"), QStringLiteral(".HFS+ Private Directory Data%0D")} << 7
                                        << false;
}

void TestHfsScan::listingMatchesPeers()
{
    QFETCH(QString, image);
    QFETCH(QString, expected);
    QFETCH(QStringList, leaveOut);
    QFETCH(int, family);
    QFETCH(bool, alternate);
    // A missing image skips the row, but an image without its expected listing fails it, so that
    // an empty list can't pass for a match.
    if (!QFile::exists(image))
        QSKIP("image not present");
    const std::vector<uint8_t> bytes = ReadAll(image);
    uint64_t start = 0, length = 0;
    // The result is not needed: an image without a partition map leaves both at 0, which is what
    // the other tests pass for an image that is the volume itself.
    ApmHfsPartition(bytes, &start, &length);
    MemoryByteSource source(bytes);
    const QStringList want = ExpectedRows(expected);
    QVERIFY(!want.isEmpty());
    // Quick and deep scan must give the same live files, so the deep search may neither lose nor
    // double one. A new reader for each round keeps what the first scan gathered out of the
    // second.
    for (bool deep : {false, true}) {
        MacFileSys fs;
        QVERIFY(fs.InitScanSource(&source, start, length));
        const ScanResult r = Scan(fs, deep, leaveOut);
        QCOMPARE(int(fs.VolumeFamily()), family);
        QCOMPARE(fs.UsedAlternateHeader(), alternate);
        // Deleted entries are left out of this comparison; deletedNodes checks those.
        QCOMPARE(r.live, want);
        QVERIFY2(r.incomplete.isEmpty(), qPrintable(r.incomplete.join(QLatin1Char(' '))));
        // On a sound volume the tolerance for damage must not set in at all, so the three counters
        // are summed and held to zero.
        QCOMPARE(fs.Stats().nodesSkipped + fs.Stats().recordsSkipped + fs.Stats().cyclesCut, 0u);
    }
}

void TestHfsScan::deletedNodes_data()
{
    QTest::addColumn<bool>("deep");
    QTest::addColumn<bool>("lostBlockInUse");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("quick: unlinked catalog node") << false << false << QStringList{QStringLiteral("gone.txt")};
    QTest::newRow("deep: also a node in free blocks") << true << false
                                                       << QStringList{QStringLiteral("gone.txt"), QStringLiteral("lost.txt")};
    // The same node in blocks the bitmap gives to a file is that file's data.
    QTest::newRow("deep: blocks in use are not searched") << true << true << QStringList{QStringLiteral("gone.txt")};
}

void TestHfsScan::deletedNodes()
{
    QFETCH(bool, deep);
    QFETCH(bool, lostBlockInUse);
    QFETCH(QStringList, found);
    const QJsonObject layout = Layout(QStringLiteral("basic.img"));
    std::vector<uint8_t> bytes = ReadAll(Img("basic.img"));
    // Sets the bitmap bit of the block in which the lost node begins. For block 19 that is byte 2,
    // mask 0x80 >> 3 = 0x10. The node itself stays intact, so the bitmap alone decides whether the
    // deep scan lists lost.txt.
    if (lostBlockInUse) {
        const uint32_t block = uint32_t(layout.value(QStringLiteral("block")).toInt());
        const uint64_t first = uint64_t(layout.value(QStringLiteral("lostNode")).toDouble()) / block;
        const uint64_t bitmap = uint64_t(layout.value(QStringLiteral("allocationFile")).toDouble());
        bytes[bitmap + first / 8] |= uint8_t(0x80 >> (first % 8));
    }
    QStringList want;
    for (const QJsonValue v : layout.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject e = v.toObject();
        if (e.value(QStringLiteral("deleted")).toBool() && found.contains(e.value(QStringLiteral("path")).toString()))
            want << QStringLiteral("%1\t%2\t%3").arg(e.value(QStringLiteral("path")).toString())
                        .arg(e.value(QStringLiteral("size")).toInt()).arg(e.value(QStringLiteral("sha256")).toString());
    }
    want.sort();
    // Guards the table: a name in found that the layout does not mark as deleted would otherwise
    // just shorten the expected list.
    QCOMPARE(want.size(), found.size());
    MemoryByteSource source(bytes);
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    const ScanResult r = Scan(fs, deep, LeaveOut(QStringLiteral("basic.img")));
    QCOMPARE(r.deleted, want);
    // Finding deleted nodes, or marking a block as used, must not change the live listing.
    QCOMPARE(r.live, ExpectedRows(Img("basic.expected")));
}

void TestHfsScan::overflowExtents_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("path");
    // The number of extents that a catalog record holds by itself: eight in HFS+ and HFSX, three
    // in classic HFS. A file with more than that must have taken the rest from the extents
    // overflow file.
    QTest::addColumn<int>("moreThan");
    QTest::newRow("HFS+: twelve extents") << QStringLiteral("basic.img") << QStringLiteral("frag.bin") << 8;
    QTest::newRow("HFSX, 512-byte blocks") << QStringLiteral("hfsx-512.img") << QStringLiteral("frag.bin") << 8;
    QTest::newRow("classic HFS: past three extents") << QStringLiteral("classic-frag.img") << QStringLiteral("big3.bin") << 3;
}

void TestHfsScan::overflowExtents()
{
    QFETCH(QString, image);
    QFETCH(QString, path);
    QFETCH(int, moreThan);
    MemoryByteSource source(ReadAll(Img(image)));
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    const ScanResult r = Scan(fs, false);
    QVERIFY(r.ownIds.contains(path));
    bool whole = false;
    // whole is a separate check from the count: a list can be longer than the catalog record's
    // share and still stop short of the file's end.
    const std::vector<hfs::Extent> extents = fs.ForkExtents(r.ownIds.value(path), 0, &whole);
    QVERIFY(whole);
    QVERIFY2(int(extents.size()) > moreThan, qPrintable(QString::number(extents.size())));
    // The bytes themselves are checked against the peer in listingMatchesPeers.
    QVERIFY(!r.incomplete.contains(path));
}

void TestHfsScan::foundExtentsLeaves_data()
{
    // A deleted file of eleven extents (deleted-frag.img): its catalog
    // record and its extents record past the eighth extent lie in leaf
    // nodes in free blocks. The deep scan lists it and reads it whole.
    QTest::addColumn<Damage>("change");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("nodes"); // extents leaf nodes found
    QTest::addColumn<bool>("journal"); // the last of them a journal's copy
    // The row functions capture this by value because they run later, in foundExtentsLeaves, when
    // this function has long returned.
    auto nodeAt = [](const QJsonObject& l) {
        return uint64_t(l.value(QStringLiteral("goneFrag")).toObject().value(QStringLiteral("extentsNode")).toDouble());
    };
    QTest::newRow("extents node in free blocks") << Damage([](std::vector<uint8_t>&, const QJsonObject&) {})
                                                 << QStringLiteral("gone-frag.bin") << true << 1 << false;
    // The file's catalog record survives, so the deep scan still lists the file, but with the
    // extents past the eighth lost it can be read only in part.
    QTest::newRow("extents node gone") << Damage([nodeAt](std::vector<uint8_t>& b, const QJsonObject& l) {
        std::fill(b.begin() + nodeAt(l), b.begin() + nodeAt(l) + 4096, 0);
    }) << QStringLiteral("gone-frag.bin") << false << 0 << false;
    // The node survives only inside a journal whose header stands in free
    // blocks (the volume names no journal).
    QTest::newRow("extents node in a journal") << Damage([nodeAt](std::vector<uint8_t>& b, const QJsonObject& l) {
        // Three blocks give room for the header in the first and the node in the second. The
        // factor 4096 is this image's block size.
        const uint64_t first = FreeZeroBlocks(b, l, 3) * 4096;
        QVERIFY(first);
        const uint8_t header[8] = {'x', 'L', 'N', 'J', 'x', 'V', '4', 0x12};
        std::copy(header, header + 8, b.begin() + first);
        // The size field starts at byte 24 of the header, low byte first, so 0x40 in its second
        // byte is 0x4000 = 16,384. Its other bytes are already zero, because FreeZeroBlocks
        // returned blocks of zeros.
        b[first + 24 + 1] = 0x40; // 16 KiB, little-endian
        // The copy has to come before the wipe below, or zeros would be copied. It lands one block
        // past the header, inside the 16 KiB that the journal claims.
        std::copy(b.begin() + nodeAt(l), b.begin() + nodeAt(l) + 4096, b.begin() + first + 4096);
        std::fill(b.begin() + nodeAt(l), b.begin() + nodeAt(l) + 4096, 0);
    }) << QStringLiteral("gone-frag.bin") << true << 1 << true;
    // A live file whose records the extents tree lost: a copy of the tree's
    // old leaf in free blocks completes it.
    QTest::newRow("live file, tree leaf lost") << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) {
        const uint64_t leaf = uint64_t(l.value(QStringLiteral("extentsLeaf")).toDouble());
        // Two nodes are expected in this row: the deleted file's own extents node, which this
        // change leaves alone, and the copy made here.
        const uint64_t copy = FreeZeroBlocks(b, l, 1) * 4096;
        QVERIFY(copy);
        std::copy(b.begin() + leaf, b.begin() + leaf + 4096, b.begin() + copy);
        std::fill(b.begin() + leaf, b.begin() + leaf + 4096, 0);
    }) << QStringLiteral("frag.bin") << true << 2 << false;
    // The extents tree's header no longer links its leaf (depth, root, leaf
    // records, first and last leaf zero): the leaf is an unlinked node of
    // the extents file itself, searched too.
    QTest::newRow("live file, tree leaf unlinked") << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) {
        const uint64_t header = uint64_t(l.value(QStringLiteral("extentsHeader")).toDouble());
        // Bytes 0 to 13 are the node descriptor, and the five zeroed fields take the next 18 (2 +
        // 4 + 4 + 4 + 4). The range stops at 32, where the node size begins, so the tree can still
        // be divided into nodes.
        std::fill(b.begin() + header + 14, b.begin() + header + 32, 0);
    }) << QStringLiteral("frag.bin") << true << 2 << false;
}

void TestHfsScan::foundExtentsLeaves()
{
    QFETCH(Damage, change);
    QFETCH(QString, path);
    QFETCH(bool, whole);
    QFETCH(int, nodes);
    QFETCH(bool, journal);
    const QJsonObject layout = Layout(QStringLiteral("deleted-frag.img"));
    std::vector<uint8_t> img = ReadAll(Img(QStringLiteral("deleted-frag.img")));
    QVERIFY(!img.empty() && layout.value(QStringLiteral("goneFrag")).isObject());
    change(img, layout);
    // A QVERIFY that fails inside change returns from that function only, so the failure has to be
    // asked for here before the test goes on with a half-changed image.
    if (QTest::currentTestFailed())
        return;
    QString want;
    for (const QJsonValue v : layout.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject e = v.toObject();
        if (e.value(QStringLiteral("path")).toString() == path)
            want = QStringLiteral("%1\t%2\t%3").arg(path).arg(e.value(QStringLiteral("size")).toInt()).arg(e.value(QStringLiteral("sha256")).toString());
    }
    QVERIFY(!want.isEmpty());
    // The quick scan gets a source and a reader of its own, so that it can't profit from leaves
    // that the deep scan has found.
    MemoryByteSource quickSource(img);
    MacFileSys quick;
    QVERIFY(quick.InitScanSource(&quickSource, 0, 0));
    const ScanResult q = Scan(quick, false);
    MemoryByteSource source(img);
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    const ScanResult r = Scan(fs, true, LeaveOut(QStringLiteral("deleted-frag.img")));
    QCOMPARE(int(fs.Stats().extentsNodes), nodes);
    QCOMPARE(int(fs.FoundExtentsLeaves().size()), nodes);
    // The journal's copies come after the nodes of free blocks.
    if (nodes)
        QCOMPARE(fs.FoundExtentsLeaves().back().inJournal, journal);
    // frag.bin is the live file of these rows and gone-frag.bin the deleted one, so the path tells
    // which list must hold the row.
    const QStringList& rows = path == QLatin1String("frag.bin") ? r.live : r.deleted;
    if (whole) {
        QVERIFY2(rows.contains(want), qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY(!r.incomplete.contains(path));
    } else {
        QVERIFY(r.incomplete.contains(path));
    }
    // Without the deep search the extents stay short (the deleted file is
    // not listed at all).
    if (path == QLatin1String("frag.bin"))
        QVERIFY(q.incomplete.contains(path));
    else
        QVERIFY(!q.ownIds.contains(path));
}

void TestHfsScan::damagedStructures_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<Check>("check");
    // Shared by the rows that damage the overflow records: frag.bin must come up short, while
    // hello.txt keeps its listing and its bytes.
    const auto fragIncomplete = [](MacFileSys&, const ScanResult& r) {
        QVERIFY(r.incomplete.contains(QStringLiteral("frag.bin")));
        QVERIFY(r.live.contains(QStringLiteral("hello.txt\t12\ta948904f2f0f479b8f8197694b30184b0d2ed1c1cd2a1ec0fb85d299a192a447")));
    };
    // The first four bytes of a node are its forward link, so writing 1 into node 1 makes the
    // chain of leaves return to where it is. The walk has to end, and the listing must still be
    // complete.
    QTest::newRow("catalog leaf linked to itself")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) { Put32(b, NodeAt(l, 1), 1); })
        << Check([](MacFileSys& fs, const ScanResult& r) {
               QVERIFY(fs.Stats().cyclesCut >= 1);
               QCOMPARE(r.live, ExpectedRows(Img("basic.expected")));
           });
    QTest::newRow("extents leaf linked to itself")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) {
               // The same loop in the other tree. frag.bin needs records from this leaf, so the
               // full listing with its hashes shows that they were still used.
               Put32(b, uint64_t(l.value(QStringLiteral("extentsLeaf")).toDouble()), 1);
           })
        << Check([](MacFileSys& fs, const ScanResult& r) {
               QVERIFY(fs.Stats().cyclesCut >= 1);
               QCOMPARE(r.live, ExpectedRows(Img("basic.expected")));
           });
    QTest::newRow("record offset past the node")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) {
               const uint64_t node = NodeAt(l, 1);
               const uint32_t size = uint32_t(l.value(QStringLiteral("nodeSize")).toInt());
               // Record offsets stand at the end of the node and run backwards, two bytes each: in
               // a 4,096-byte node record 0 has its offset at 4094 and record 1 at 4092. 0xFFF0 is
               // 65,520, far outside the node.
               Put16(b, node + size - 4, 0xFFF0); // record 1
           })
        << Check([](MacFileSys& fs, const ScanResult& r) {
               // Such a node is dropped and counted. Files may be missing from the listing then,
               // but those that are listed must read in full.
               QVERIFY(fs.Stats().nodesSkipped >= 1);
               QVERIFY(r.incomplete.isEmpty());
           });
    QTest::newRow("key longer than its record")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) {
               const uint64_t node = NodeAt(l, 1);
               const uint32_t size = uint32_t(l.value(QStringLiteral("nodeSize")).toInt());
               const uint16_t rec0 = BigEndian16(b.data() + node + size - 2);
               // A record begins with its key length. The bad length costs the record, which is
               // counted in recordsSkipped and not in nodesSkipped as above.
               Put16(b, node + rec0, 4000);
           })
        << Check([](MacFileSys& fs, const ScanResult& r) {
               QVERIFY(fs.Stats().recordsSkipped >= 1);
               QVERIFY(r.live.contains(QStringLiteral("hello.txt\t12\ta948904f2f0f479b8f8197694b30184b0d2ed1c1cd2a1ec0fb85d299a192a447")));
           });
    // Node 0 is the header node, and its node size stands at byte 32. With 3000 there the reader
    // has to work out the size by other means, and must arrive at 4096 to find deep.txt two
    // folders down.
    QTest::newRow("catalog node size not a power of two: estimated")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) { Put16(b, NodeAt(l, 0) + 32, 3000); })
        << Check([](MacFileSys& fs, const ScanResult& r) {
               QCOMPARE(fs.Catalog().nodeSize, 4096u);
               QVERIFY(r.live.contains(QStringLiteral("Docs/Sub/deep.txt\t12\tda81937d4f93a5a66ab373527413914cbaff9955c01e61404e142939343263b9")));
           });
    QTest::newRow("overflow extent past the volume")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) {
               // Past the 14-byte node descriptor and the 12-byte key (length included) come
               // extents of 8 bytes each, so this is the start block of the first record's second
               // extent. The first extent stays valid.
               Put32(b, uint64_t(l.value(QStringLiteral("extentsLeaf")).toDouble()) + 14 + 12 + 8, 0xFFFFFF00u);
           })
        << Check([fragIncomplete](MacFileSys& fs, const ScanResult& r) {
               fragIncomplete(fs, r);
               QVERIFY(fs.Stats().extentsPastVolume >= 1);
           });
    QTest::newRow("overflow record gone")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) {
               // The record count is at byte 10 of the node descriptor. The leaf stays linked and
               // well formed but holds nothing, so the overflow extents are missing without any
               // structural error.
               Put16(b, uint64_t(l.value(QStringLiteral("extentsLeaf")).toDouble()) + 10, 0); // no records
           })
        << Check(fragIncomplete);
    // A record whose file id is a live file's, with another size: a second
    // version with an id of its own.
    QTest::newRow("unlinked record of a live id: another version")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject& l) {
               const uint64_t node = NodeAt(l, l.value(QStringLiteral("staleNode")).toInt());
               const uint16_t rec0 = BigEndian16(b.data() + node + uint32_t(l.value(QStringLiteral("nodeSize")).toInt()) - 2);
               const uint16_t keyLen = BigEndian16(b.data() + node + rec0);
               // The record data follows the two length bytes and the key, and a file record keeps
               // its id at byte 8 of that data.
               Put32(b, node + rec0 + 2 + keyLen + 8, 16); // hello.txt's id
           })
        << Check([](MacFileSys& fs, const ScanResult& r) {
               QCOMPARE(fs.Stats().versions, 1u);
               // The live file keeps id 16, and the older version gets an id from the top of the
               // 32-bit range. Reading by that id must give the 22 bytes of gone.txt, not those of
               // hello.txt.
               QCOMPARE(r.ownIds.value(QStringLiteral("gone.txt")), 0xFFFFFFFFu);
               QCOMPARE(r.ownIds.value(QStringLiteral("hello.txt")), 16u);
               QVERIFY(r.deleted.contains(QStringLiteral("gone.txt\t22\t30a92ad805201268c3bd2b04f9da1998d208314be72a8e7145e7f4ad145417fa")));
           });
    QTest::newRow("both headers gone: deep search finds the leaf nodes")
        << Damage([](std::vector<uint8_t>& b, const QJsonObject&) {
               // The primary header lies 1,024 bytes from the start of the volume and the
               // alternate 1,024 bytes before its end, 512 bytes each. Both have to go, since with
               // just the primary one zeroed the alternate is used.
               std::fill(b.begin() + 1024, b.begin() + 1536, 0);
               std::fill(b.end() - 1024, b.end() - 512, 0);
           })
        << Check([](MacFileSys& fs, const ScanResult& r) {
               QCOMPARE(int(fs.VolumeFamily()), 0);
               // damagedStructures asks for a quick scan, so these nodes show that a volume
               // without headers is searched deeply even then.
               QVERIFY(fs.Stats().deepNodes >= 2);
               bool named = false;
               // Name and size are enough here: the folders above the file, and whether it counts
               // as live or deleted, are left open.
               for (const QString& row : r.live + r.deleted)
                   named = named || row.contains(QStringLiteral("deep.txt\t12\t"));
               QVERIFY(named);
           });
}

void TestHfsScan::damagedStructures()
{
    QFETCH(Damage, damage);
    QFETCH(Check, check);
    std::vector<uint8_t> bytes = ReadAll(Img("basic.img"));
    QVERIFY(!bytes.empty());
    damage(bytes, Layout(QStringLiteral("basic.img")));
    MemoryByteSource source(bytes);
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    const ScanResult r = Scan(fs, false, LeaveOut(QStringLiteral("basic.img")));
    check(fs, r);
}

void TestHfsScan::notAVolume()
{
    // Neither header nor nodes: nothing listed, nothing read.
    std::vector<uint8_t> bytes(1 << 20);
    // i * 7 alone repeats every 256 bytes and would make all sectors alike; i >> 9 adds the sector
    // number, so neighbouring sectors differ.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7 + (i >> 9));
    MemoryByteSource source(bytes);
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    // Taking the source succeeds even for noise. It is the opening of the volume that tells that
    // there is none.
    QVERIFY(!fs.OpenVolume());
    const ScanResult r = Scan(fs, false);
    QVERIFY(r.live.isEmpty());
    QVERIFY(r.deleted.isEmpty());
    QVERIFY(!fs.ReadFileData(16, [](const char*, size_t) { return true; }, nullptr));
}

void TestHfsScan::chosenCategories()
{
    // Only ".txt" files chosen: those and the folders above them are
    // listed, nothing else.
    gApp.bScanCategory[0] = 0;
    gApp.bScanCategory[5] = 1;
    // The list of chosen extensions has this one node, which lives on the stack, so the global
    // pointers to it are valid just while this function runs.
    SelectedExtensionNode txt{};
    // Given in capitals although the files end in ".txt": the match must not depend on case.
    std::strcpy(txt.szExtension, "TXT");
    gApp.pSelectedExtensions = gApp.pSelectedExtensionsLast = &txt;
    MemoryByteSource source(ReadAll(Img("basic.img")));
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    const ScanResult r = Scan(fs, false);
    // Cleared ahead of the comparison, because a failing QCOMPARE returns at once and would leave
    // the globals pointing at a dead local.
    gApp.pSelectedExtensions = gApp.pSelectedExtensionsLast = nullptr;
    gApp.bScanCategory[5] = 0;
    QStringList paths;
    // Live and deleted rows are joined, since the choice applies to gone.txt as well, and cut at
    // the first tab to leave the path.
    for (const QString& row : r.live + r.deleted)
        paths << row.section(QLatin1Char('\t'), 0, 0);
    paths.sort();
    QCOMPARE(paths, (QStringList{QStringLiteral("Docs/"), QStringLiteral("Docs/Sub/"), QStringLiteral("Docs/Sub/deep.txt"),
                                 QStringLiteral("Docs/link2.txt"), QStringLiteral("Docs/readme.txt"), QStringLiteral("empty.txt"),
                                 QStringLiteral("gone.txt"), QStringLiteral("hardlink.txt"), QStringLiteral("hello.txt")}));
}

// The 60 small files of one folder read one after another, as the hashing
// and the saving read them: each gets its own bytes, and the source is read
// a few times in all (runs of file data read ahead), not once a file.
void TestHfsScan::smallFilesComeFromFewSourceReads()
{
    std::vector<uint8_t> bytes = ReadAll(Img("many.img"));
    QVERIFY(!bytes.empty());
    AgTest::CountingSource source(std::move(bytes));
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    FoundCollector sink;
    QVERIFY(fs.StartQuickScan(sink) > 0);
    // Taken after the scan, so that the reads for the listing don't count against the files.
    const uint64_t readsBefore = source.reads;
    int files = 0;
    for (const FoundEntry& e : sink.Entries()) {
        const QString path = sink.PathOf(e);
        if (!path.startsWith(QLatin1String("Many/file")))
            continue;
        // "Many/file" has nine characters, so the two digits start at index 9: "Many/file07.txt"
        // gives 7.
        const int number = path.mid(9, 2).toInt();
        QByteArray got;
        bool complete = false;
        QVERIFY(fs.ReadFileData(e.ownId, [&got](const char* p, size_t n) {
            got.append(p, int(n));
            return true;
        }, &complete));
        QVERIFY(complete);
        // Each file repeats its own line number + 1 times: number 7 has 18 bytes eight times over,
        // 144 in all. Content and length both differ from file to file, so bytes handed out from a
        // neighbour in the read-ahead would show.
        QCOMPARE(got, QByteArray("content of file ").append(QByteArray::number(number)).append('\n').repeated(number + 1));
        ++files;
    }
    // Without this count the loop could match no path and the test would still pass.
    QCOMPARE(files, 60);
    const uint64_t reads = source.reads - readsBefore;
    QVERIFY2(reads <= 8, qPrintable(QStringLiteral("%1 reads for 60 files").arg(reads)));
}

// The catalog's nodes come from the volume in runs: the listing takes fewer
// reads than the nodes it reads. A bad sector in one leaf loses no more
// than that leaf (the nodes read with it are read again one by one), and
// its failed read is counted.
void TestHfsScan::catalogNodesComeInRuns()
{
    const std::vector<uint8_t> bytes = ReadAll(Img("many.img"));
    const QJsonObject layout = Layout(QStringLiteral("many.img"));
    QVERIFY(!bytes.empty() && !layout.isEmpty());
    auto paths = [](const FoundCollector& sink) {
        QStringList out;
        for (const FoundEntry& e : sink.Entries())
            out << sink.PathOf(e);
        return out;
    };
    // The listing of the undamaged image, kept as the measure for the scan with the bad sector
    // below.
    QStringList clean;
    {
        AgTest::CountingSource source(bytes);
        MacFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector sink;
        QVERIFY(fs.StartQuickScan(sink) > 0);
        // All reads since the source was made are counted, those for the volume header too, and
        // still there must be at least two nodes to a read.
        QVERIFY2(source.reads * 2 <= fs.Stats().nodesRead,
                 qPrintable(QStringLiteral("%1 reads for %2 nodes").arg(source.reads).arg(fs.Stats().nodesRead)));
        QCOMPARE(fs.Stats().readErrors, 0u);
        clean = paths(sink);
    }
    QVERIFY(clean.contains(QStringLiteral("Many/file59.txt")));
    const uint64_t leaf = NodeAt(layout, 3);
    // The leaf's bytes from the undamaged image. They tell below which names may go missing.
    const QByteArray node(reinterpret_cast<const char*>(bytes.data() + leaf), layout.value(QStringLiteral("nodeSize")).toInt());
    // One 512-byte sector inside the leaf fails, its second, so a read of several nodes that
    // touches the leaf fails with it.
    AgTest::BadRangeSource source(bytes, leaf + 512, leaf + 1024);
    MacFileSys fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    FoundCollector sink;
    QVERIFY(fs.StartQuickScan(sink) > 0);
    const QStringList listed = paths(sink);
    int inBadLeaf = 0;
    for (const QString& path : clean) {
        const QString name = path.section(QLatin1Char('/'), -1);
        QByteArray utf16;
        // HFS+ stores names as big-endian UTF-16, so "f" becomes 00 66. In this form a name can be
        // searched for in the raw node.
        for (const QChar c : name)
            utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        // A name that occurs in the bad leaf may be lost, and is just counted. Any other path must
        // still be listed, including those from nodes that shared the failed read.
        if (node.contains(utf16))
            ++inBadLeaf;
        else
            QVERIFY2(listed.contains(path), qPrintable(path));
    }
    // These two make sure that the test had something to test: the leaf did hold listed names, and
    // the bad sector did cost some of them.
    QVERIFY(inBadLeaf > 0);
    QVERIFY(listed.size() < clean.size());
    QVERIFY(fs.Stats().readErrors >= 1);
}

} // namespace tst_hfs_scan

// Runs the slots under a QCoreApplication, without a GUI. The class name is qualified because the
// macro stands outside the namespace, and the .moc file is included below because a Q_OBJECT class
// is defined in this source file.
QTEST_GUILESS_MAIN(tst_hfs_scan::TestHfsScan)
#include "tst_hfs_scan.moc"
