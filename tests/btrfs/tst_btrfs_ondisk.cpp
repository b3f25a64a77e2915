// Btrfs structures and the reading of file data, on volumes written by the
// test: the superblock checks, the chunk map, the three compressions, leaves
// with damaged items, and a small volume whose files use every form of data
// (inline and regular compressed extents, extent offsets, holes,
// preallocated ranges, extents out of order, extents that map nowhere).
#include "tests/btrfs/BtrfsTestVolume.h"

#include "recovery/disk/ByteSource.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/btrfs/BtrfsOnDisk.h"

#include <QtTest>
#include <random>

namespace tst_btrfs_ondisk {

using namespace btrfstest;

namespace {

std::vector<uint8_t> Text(size_t n, uint32_t seed)
{
    std::mt19937 r(seed);
    std::vector<uint8_t> v(n);
    const char* words[] = {"alpha ", "beta ", "gamma ", "delta\n", "epsilon "};
    size_t i = 0;
    while (i < n) {
        const char* w = words[r() % 5];
        for (; *w && i < n; ++w)
            v[i++] = uint8_t(*w);
    }
    return v;
}

std::vector<uint8_t> Random(size_t n, uint32_t seed)
{
    std::mt19937 r(seed);
    std::vector<uint8_t> v(n);
    for (auto& b : v)
        b = uint8_t(r());
    return v;
}

std::vector<uint8_t> Slice(const std::vector<uint8_t>& v, size_t at, size_t n)
{
    return std::vector<uint8_t>(v.begin() + at, v.begin() + at + n);
}

struct Collected {
    std::vector<uint8_t> data;
    bool ok = false;
    bool complete = false;
};

Collected ReadAll(BTRFS& fs, uint32_t id)
{
    Collected c;
    c.ok = fs.ReadFileData(id, [&](const char* p, size_t n) {
        c.data.insert(c.data.end(), p, p + n);
        return true;
    }, &c.complete);
    return c;
}

const FoundEntry* ByName(const FoundCollector& c, const QString& name)
{
    for (const FoundEntry& e : c.Entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace

class TestBtrfsOnDisk : public QObject {
    Q_OBJECT
private slots:
    void superblockChecks_data();
    void superblockChecks();
    void chunkMap();
    void decompression_data();
    void decompression();
    void leafWithDamagedItems();
    void fileDataForms();
    void hostileVolumes_data();
    void hostileVolumes();
    void deepScanFindsOlderLeaves();
    void subvolumesListedBySelection_data();
    void subvolumesListedBySelection();
};

void TestBtrfsOnDisk::superblockChecks_data()
{
    QTest::addColumn<int>("field");   // byte offset to change, -1 none
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("verdict");
    QTest::newRow("valid") << -1 << quint64(0) << 0 << int(btrfs::SuperblockVerdict::Valid);
    QTest::newRow("bad magic") << 0x40 << quint64(0x4D5F53665248425Full + 1) << 8 << int(btrfs::SuperblockVerdict::BadMagic);
    QTest::newRow("copy of another place") << 0x30 << quint64(0x4000000) << 8 << int(btrfs::SuperblockVerdict::WrongPlace);
    QTest::newRow("node size 0") << 0x94 << quint64(0) << 4 << int(btrfs::SuperblockVerdict::BadNodeSize);
    QTest::newRow("node size not a power of two") << 0x94 << quint64(12288) << 4 << int(btrfs::SuperblockVerdict::BadNodeSize);
    QTest::newRow("node size above 64 KiB") << 0x94 << quint64(131072) << 4 << int(btrfs::SuperblockVerdict::BadNodeSize);
    QTest::newRow("sector size 512") << 0x90 << quint64(512) << 4 << int(btrfs::SuperblockVerdict::BadSectorSize);
    QTest::newRow("chunk array past its room") << 0xA0 << quint64(2049) << 4 << int(btrfs::SuperblockVerdict::BadChunkArray);
}

void TestBtrfsOnDisk::superblockChecks()
{
    QFETCH(int, field);
    QFETCH(quint64, value);
    QFETCH(int, width);
    QFETCH(int, verdict);
    std::vector<uint8_t> v = Volume({});
    uint8_t* s = v.data() + 0x10000;
    if (field >= 0)
        for (int i = 0; i < width; ++i)
            s[field + i] = uint8_t(value >> (8 * i));
    btrfs::Superblock sb;
    QCOMPARE(int(btrfs::ParseSuperblock(s, 4096, 0x10000, &sb)), verdict);
    if (verdict == int(btrfs::SuperblockVerdict::Valid)) {
        QCOMPARE(sb.nodeSize, kNodeSize);
        QCOMPARE(sb.rootTree, kRootTreeLeaf);
        QCOMPARE(btrfs::ParseSysChunkArray(sb.sysChunkArray.data(), sb.sysChunkArray.size()).size(), size_t(1));
    }
    // Fewer bytes than a superblock are never read as one.
    QCOMPARE(int(btrfs::ParseSuperblock(s, 4095, 0x10000, &sb)), int(btrfs::SuperblockVerdict::BadMagic));
}

void TestBtrfsOnDisk::chunkMap()
{
    auto chunk = [](uint64_t logical, uint64_t length, uint64_t type, std::vector<btrfs::ChunkStripe> stripes) {
        btrfs::ChunkItem c;
        c.logical = logical;
        c.length = length;
        c.type = type;
        c.stripes = std::move(stripes);
        return c;
    };
    btrfs::ChunkMap m;
    m.Reset(1, 100u << 20);
    // Single, DUP (both copies kept), a stripe of another device dropped.
    QVERIFY(m.Add(chunk(10u << 20, 1u << 20, btrfs::kChunkData, {{1, 20u << 20}})));
    QVERIFY(m.Add(chunk(30u << 20, 1u << 20, btrfs::kChunkMetadata | btrfs::kChunkDup, {{1, 40u << 20}, {1, 50u << 20}})));
    QVERIFY(m.Add(chunk(60u << 20, 1u << 20, btrfs::kChunkData | btrfs::kChunkRaid1, {{2, 0}, {1, 70u << 20}})));
    // Refused: outside the device, overlapping, striped over devices, on
    // another device only, empty.
    QVERIFY(!m.Add(chunk(80u << 20, 1u << 20, btrfs::kChunkData, {{1, 100u << 20}})));
    QVERIFY(!m.Add(chunk(81u << 20, 2u << 20, btrfs::kChunkData, {{1, (100u << 20) - (1u << 20)}})));
    QVERIFY(!m.Add(chunk((10u << 20) + 4096, 1u << 20, btrfs::kChunkData, {{1, 0}})));
    QVERIFY(!m.Add(chunk(90u << 20, 1u << 20, btrfs::kChunkData | btrfs::kChunkRaid0, {{1, 0}, {1, 1u << 20}})));
    QVERIFY(!m.Add(chunk(92u << 20, 1u << 20, btrfs::kChunkData, {{3, 0}})));
    QVERIFY(!m.Add(chunk(94u << 20, 0, btrfs::kChunkData, {{1, 0}})));
    QCOMPARE(m.Refused(), 6u);
    QCOMPARE(m.ChunkCount(), size_t(3));
    // The same chunk again (system array and chunk tree) is no refusal.
    QVERIFY(m.Add(chunk(10u << 20, 1u << 20, btrfs::kChunkData, {{1, 20u << 20}})));
    QCOMPARE(m.Refused(), 6u);

    struct Case {
        uint64_t logical, len;
        std::vector<uint64_t> copies;
    };
    const Case cases[] = {
        {(10u << 20) + 100, 10, {(20u << 20) + 100}},
        {(11u << 20) - 10, 10, {(21u << 20) - 10}},
        {(11u << 20) - 10, 11, {}},               // runs past the chunk
        {(10u << 20) - 1, 1, {}},                 // just below a chunk: not mapped
        {0, 1, {}},
        {(30u << 20) + 4096, 16384, {(40u << 20) + 4096, (50u << 20) + 4096}},
        {(60u << 20), 8, {70u << 20}},
        {~uint64_t(0) - 4, 8, {}},
    };
    for (const Case& c : cases)
        QCOMPARE(m.Map(c.logical, c.len), c.copies);
}

void TestBtrfsOnDisk::decompression_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("size");
    QTest::newRow("zlib, text") << int(btrfs::kCompressZlib) << 20000;
    QTest::newRow("zlib, one byte") << int(btrfs::kCompressZlib) << 1;
    QTest::newRow("lzo, text of several segments") << int(btrfs::kCompressLzo) << 30000;
    QTest::newRow("lzo, one segment") << int(btrfs::kCompressLzo) << 100;
    QTest::newRow("zstd, text") << int(btrfs::kCompressZstd) << 40000;
    QTest::newRow("zstd, 128 KiB") << int(btrfs::kCompressZstd) << 131072;
}

void TestBtrfsOnDisk::decompression()
{
    QFETCH(int, compression);
    QFETCH(int, size);
    const std::vector<uint8_t> plain = Text(size_t(size), uint32_t(size));
    const std::vector<uint8_t> packed = compression == btrfs::kCompressZlib ? ZlibCompress(plain)
                                        : compression == btrfs::kCompressLzo ? LzoCompress(plain)
                                                                             : ZstdCompress(plain);
    std::vector<uint8_t> out;
    QVERIFY(btrfs::Decompress(uint8_t(compression), packed.data(), packed.size(), plain.size(), &out));
    QCOMPARE(out, plain);
    // A smaller limit is kept.
    QVERIFY(btrfs::Decompress(uint8_t(compression), packed.data(), packed.size(), plain.size() / 2, &out));
    QCOMPARE(out.size(), plain.size() / 2);
    // Cut data and garbage fail without reading past the buffer.
    std::vector<uint8_t> cut(packed.begin(), packed.begin() + std::max<size_t>(1, packed.size() / 2));
    // What comes out of cut data is the start of the text, never more.
    btrfs::Decompress(uint8_t(compression), cut.data(), cut.size(), plain.size(), &out);
    QVERIFY(out.size() <= plain.size());
    QVERIFY(std::equal(out.begin(), out.end(), plain.begin()));
    std::vector<uint8_t> junk = Random(packed.size(), 3);
    if (compression == btrfs::kCompressLzo)
        Put32(junk.data(), uint32_t(junk.size()));
    btrfs::Decompress(uint8_t(compression), junk.data(), junk.size(), plain.size(), &out);
    QVERIFY(out.size() <= plain.size());
}

void TestBtrfsOnDisk::leafWithDamagedItems()
{
    std::vector<uint8_t> leaf = Leaf(kFsTreeLeaf, 5,
                                     {{257, 1, 0, InodeData(5, 0100644)},
                                      {257, 108, 0, InlineExtent({'a', 'b', 'c', 'd', 'e'}, 5, 0)},
                                      {258, 1, 0, InodeData(9, 0100644)}});
    // Item 1's data offset leaves the node; item 2's size does too.
    Put32(leaf.data() + 0x65 + 25 * 1 + 17, kNodeSize);
    Put32(leaf.data() + 0x65 + 25 * 2 + 21, kNodeSize);
    uint32_t bad = 0;
    const std::vector<btrfs::LeafItem> items = btrfs::ParseLeafItems(leaf.data(), leaf.size(), &bad);
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(bad, 2u);
    // An item count far above what the node holds is held to the node.
    Put32(leaf.data() + 0x60, 0xFFFFFFFF);
    bad = 0;
    QVERIFY(btrfs::ParseLeafItems(leaf.data(), leaf.size(), &bad).size() <= (kNodeSize - 0x65) / 25);
    QVERIFY(bad > 0);
    // Directory items: an entry running past its item ends the list; names
    // above 255 bytes are refused.
    std::vector<uint8_t> two = DirEntryData(257, 1, "first");
    const std::vector<uint8_t> second = DirEntryData(258, 1, "second");
    two.insert(two.end(), second.begin(), second.end());
    QCOMPARE(btrfs::ParseDirEntries(two.data(), two.size()).size(), size_t(2));
    QCOMPARE(btrfs::ParseDirEntries(two.data(), two.size() - 1).size(), size_t(1));
    const std::vector<uint8_t> longName = DirEntryData(259, 1, QByteArray(256, 'x'));
    QCOMPARE(btrfs::ParseDirEntries(longName.data(), longName.size()).size(), size_t(0));
    const std::vector<uint8_t> okName = DirEntryData(259, 1, QByteArray(255, 'x'));
    QCOMPARE(btrfs::ParseDirEntries(okName.data(), okName.size()).size(), size_t(1));
}

void TestBtrfsOnDisk::fileDataForms()
{
    const std::vector<uint8_t> inlineText = Text(1500, 1);
    const std::vector<uint8_t> zstdText = Text(20000, 2);
    const std::vector<uint8_t> lzoText = Text(10000, 3);
    const std::vector<uint8_t> disk16k = Random(16384, 4);
    const std::vector<uint8_t> first4k = Random(4096, 5);
    const std::vector<uint8_t> parts = Random(12288, 6);
    const std::vector<uint8_t> zlibText = Text(8192, 7);
    const std::vector<uint8_t> zstdPacked = ZstdCompress(zstdText);
    const std::vector<uint8_t> lzoPacked = LzoCompress(lzoText);
    const std::vector<uint8_t> zlibPacked = ZlibCompress(zlibText);

    const uint64_t aZstd = kDataArea, aLzo = kDataArea + 0x10000, aOff = kDataArea + 0x20000,
                   aHole = kDataArea + 0x30000, aParts = kDataArea + 0x40000, aZlib = kDataArea + 0x50000;
    auto file = [](std::vector<Item>& items, uint64_t ino, const char* name, uint64_t size) {
        items.push_back({256, 96, ino, DirEntryData(ino, 1, name)});
        items.push_back({ino, 1, 0, InodeData(size, 0100644)});
    };
    std::vector<Item> items{{256, 1, 0, InodeData(0, 040755)}};
    file(items, 257, "inline_zlib.txt", inlineText.size());
    items.push_back({257, 108, 0, InlineExtent(ZlibCompress(inlineText), inlineText.size(), btrfs::kCompressZlib)});
    file(items, 258, "zstd.txt", zstdText.size());
    items.push_back({258, 108, 0, RegularExtent(aZstd, 4096 * ((zstdPacked.size() + 4095) / 4096), 0, 20480, 20480, btrfs::kCompressZstd)});
    file(items, 259, "lzo.txt", lzoText.size());
    items.push_back({259, 108, 0, RegularExtent(aLzo, 4096 * ((lzoPacked.size() + 4095) / 4096), 0, 12288, 12288, btrfs::kCompressLzo)});
    // The file uses bytes 4096..12287 of a 16 KiB extent.
    file(items, 260, "offset.bin", 8192);
    items.push_back({260, 108, 0, RegularExtent(aOff, 16384, 4096, 8192, 16384, 0)});
    // 4 KiB of data, a hole, 4 KiB preallocated, a hole to 20000 bytes.
    file(items, 261, "holes.bin", 20000);
    items.push_back({261, 108, 0, RegularExtent(aHole, 4096, 0, 4096, 4096, 0)});
    items.push_back({261, 108, 12288, RegularExtent(aHole + 4096, 4096, 0, 4096, 4096, 0, 2)});
    // Extents met out of order.
    file(items, 262, "order.bin", 12288);
    items.push_back({262, 108, 8192, RegularExtent(aParts + 8192, 4096, 0, 4096, 4096, 0)});
    items.push_back({262, 108, 0, RegularExtent(aParts, 4096, 0, 4096, 4096, 0)});
    items.push_back({262, 108, 4096, RegularExtent(aParts + 4096, 4096, 0, 4096, 4096, 0)});
    // A compressed extent of which the file uses bytes 1000..3999.
    file(items, 263, "zlib_part.txt", 3000);
    items.push_back({263, 108, 0, RegularExtent(aZlib, 4096, 1000, 3000, zlibText.size(), btrfs::kCompressZlib)});
    // An extent that no chunk maps.
    file(items, 264, "nowhere.bin", 4096);
    items.push_back({264, 108, 0, RegularExtent(0x7000000000ull, 4096, 0, 4096, 4096, 0)});
    // A hard link to the zstd file.
    items.push_back({256, 96, 300, DirEntryData(258, 1, "zstd_link.txt")});

    std::vector<uint8_t> v = Volume(items);
    PutData(v, aZstd, zstdPacked);
    PutData(v, aLzo, lzoPacked);
    PutData(v, aOff, disk16k);
    PutData(v, aHole, first4k);
    PutData(v, aHole + 4096, Random(4096, 8)); // stale bytes under the preallocated range
    PutData(v, aParts, parts);
    PutData(v, aZlib, zlibPacked);
    MemoryByteSource source(std::move(v));
    BTRFS fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    FoundCollector found;
    QVERIFY(fs.StartQuickScan(found) > 0);
    QVERIFY(!fs.DeepScanRan());

    std::vector<uint8_t> holes(20000, 0);
    std::copy(first4k.begin(), first4k.end(), holes.begin());
    struct Expect {
        const char* name;
        std::vector<uint8_t> data;
        bool complete;
    };
    const Expect expects[] = {
        {"inline_zlib.txt", inlineText, true},
        {"zstd.txt", zstdText, true},
        {"zstd_link.txt", zstdText, true},
        {"lzo.txt", lzoText, true},
        {"offset.bin", Slice(disk16k, 4096, 8192), true},
        {"holes.bin", holes, true},
        {"order.bin", parts, true},
        {"zlib_part.txt", Slice(zlibText, 1000, 3000), true},
        {"nowhere.bin", std::vector<uint8_t>(4096, 0), false},
    };
    for (const Expect& x : expects) {
        const FoundEntry* e = ByName(found, QString::fromLatin1(x.name));
        QVERIFY2(e, x.name);
        QCOMPARE(e->parentId, kScanRootId);
        QCOMPARE(uint64_t(e->size), uint64_t(x.data.size()));
        const Collected c = ReadAll(fs, e->ownId);
        QVERIFY2(c.ok, x.name);
        QVERIFY2(c.data == x.data, x.name);
        QVERIFY2(c.complete == x.complete, x.name);
    }
    // Folders and unknown ids have no data.
    QVERIFY(!ReadAll(fs, 0).ok);
    QVERIFY(!ReadAll(fs, 999999).ok);
}

void TestBtrfsOnDisk::hostileVolumes_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("system chunk outside the device") << "chunk-outside";
    QTest::newRow("root tree pointing at itself") << "root-loop";
    QTest::newRow("tree leaf with another file system's id") << "foreign-leaf";
    QTest::newRow("superblock gone") << "no-superblock";
    QTest::newRow("leaf item count beyond the node") << "item-count";
    QTest::newRow("inode size far beyond the volume") << "absurd-size";
    QTest::newRow("folder whose own entry is gone") << "orphan-folder";
}

void TestBtrfsOnDisk::hostileVolumes()
{
    QFETCH(QString, damage);
    const std::vector<uint8_t> data = Random(5000, 9);
    std::vector<Item> items{{256, 1, 0, InodeData(0, 040755)},
                            {256, 96, 257, DirEntryData(257, 1, "file.bin")},
                            {257, 1, 0, InodeData(data.size(), 0100644)},
                            {257, 108, 0, RegularExtent(kDataArea, 8192, 0, 8192, 8192, 0)}};
    if (damage == "absurd-size")
        items[2].data = InodeData(uint64_t(1) << 62, 0100644);
    if (damage == "orphan-folder") {
        // Folder 300 holds a file; nothing names folder 300 itself.
        items.push_back({300, 96, 5, DirEntryData(301, 1, "inner.bin")});
        items.push_back({301, 1, 0, InodeData(10, 0100644)});
        items.push_back({301, 108, 0, InlineExtent({'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}, 10, 0)});
    }
    std::vector<uint8_t> v = Volume(items, damage == "chunk-outside" ? kVolumeBytes : kChunkStart);
    PutData(v, kDataArea, data);
    if (damage == "root-loop") {
        // The root tree's root becomes an internal node whose child is itself.
        uint8_t* n = v.data() + kRootTreeLeaf;
        n[0x64] = 1;
        Put32(n + 0x60, 1);
        PutKey(n + 0x65, 5, 132, 0);
        Put64(n + 0x65 + 17, kRootTreeLeaf);
    } else if (damage == "foreign-leaf") {
        v[kFsTreeLeaf + 0x20] ^= 0xFF;
    } else if (damage == "no-superblock") {
        std::fill(v.begin() + 0x10000, v.begin() + 0x11000, 0);
    } else if (damage == "item-count") {
        Put32(v.data() + kFsTreeLeaf + 0x60, 100000);
    }
    MemoryByteSource source(std::move(v));
    BTRFS fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0));
    FoundCollector found;
    fs.StartQuickScan(found);
    const btrfs::BtrfsScanStats& st = fs.Stats();
    const FoundEntry* file = ByName(found, "file.bin");
    if (damage == "chunk-outside") {
        // Refused with a count (in the system array and in the chunk tree's
        // leaf); the quick scan reads nothing and goes deep, where the tree's
        // leaf is found but its data cannot be mapped.
        QVERIFY(st.chunksRefused >= 1);
        QVERIFY(fs.DeepScanRan());
        QVERIFY(file);
        QVERIFY(!ReadAll(fs, file->ownId).complete);
    } else if (damage == "root-loop") {
        QVERIFY(st.loopsCut + st.nodesRejected >= 1);
        QVERIFY(fs.DeepScanRan());
        QVERIFY(file); // the deep scan still meets the tree's leaf
    } else if (damage == "foreign-leaf") {
        QVERIFY(st.nodesRejected >= 1);
        QVERIFY(fs.DeepScanRan());
        QVERIFY(!file);
    } else if (damage == "no-superblock") {
        QVERIFY(!st.superblockValid);
        QVERIFY(fs.DeepScanRan());
        // Listed from the leaf; the leaves' own id and node size let the
        // chunk tree's leaf map its data.
        QVERIFY(file);
        const Collected c = ReadAll(fs, file->ownId);
        QVERIFY(c.complete);
        QVERIFY(c.data == data);
    } else if (damage == "item-count") {
        QVERIFY(fs.DeepScanRan()); // the count fails the leaf test too
        QVERIFY(!file);
    }
    if (damage == "absurd-size") {
        // Cut to the end of its data: no endless stream of zeros.
        QVERIFY(!fs.DeepScanRan());
        QVERIFY(file);
        QCOMPARE(file->size, qint64(8192));
        QCOMPARE(st.sizesClamped, 1u);
        const Collected c = ReadAll(fs, file->ownId);
        QVERIFY(c.complete);
        QCOMPARE(c.data.size(), size_t(8192));
        QVERIFY(std::equal(data.begin(), data.end(), c.data.begin()));
    } else if (damage == "orphan-folder") {
        QVERIFY(!fs.DeepScanRan());
        const FoundEntry* inner = ByName(found, "inner.bin");
        QVERIFY(inner);
        QCOMPARE(found.PathOf(*inner), QStringLiteral("Lost Folders/Folder 300/inner.bin"));
        const Collected c = ReadAll(fs, inner->ownId);
        QVERIFY(c.complete);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(c.data.data()), int(c.data.size())), QByteArray("0123456789"));
        QVERIFY(file);
        QCOMPARE(found.PathOf(*file), QStringLiteral("file.bin"));
    }
    if (file && damage == "root-loop") {
        const Collected c = ReadAll(fs, file->ownId);
        QVERIFY(c.complete);
        QVERIFY(c.data == data);
    }
}

void TestBtrfsOnDisk::deepScanFindsOlderLeaves()
{
    const std::vector<uint8_t> data = Random(5000, 10);
    std::vector<Item> items{{256, 1, 0, InodeData(0, 040755)},
                            {256, 96, 257, DirEntryData(257, 1, "file.bin")},
                            {257, 1, 0, InodeData(data.size(), 0100644)},
                            {257, 108, 0, RegularExtent(kDataArea, 8192, 0, 8192, 8192, 0)}};
    std::vector<uint8_t> v = Volume(items);
    PutData(v, kDataArea, data);
    // A leaf of an older generation that no tree points at any more: a
    // file removed since, and an older state of the live file.
    const std::vector<uint8_t> old = Leaf(kChunkStart + 5 * kNodeSize, 5,
                                          {{256, 96, 257, DirEntryData(257, 1, "file.bin")},
                                           {256, 96, 400, DirEntryData(400, 1, "gone.txt")},
                                           {257, 1, 0, InodeData(3, 0100644)},
                                           {400, 1, 0, InodeData(8, 0100644)},
                                           {400, 108, 0, InlineExtent({'r', 'e', 'm', 'o', 'v', 'e', 'd', '!'}, 8, 0)}},
                                          3);
    PutData(v, kChunkStart + 5 * kNodeSize, old);
    MemoryByteSource source(std::move(v));

    struct Case {
        bool deep;
        bool goneListed;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        BTRFS fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        c.deep ? fs.StartDeepScan(found) : fs.StartQuickScan(found);
        const FoundEntry* live = ByName(found, "file.bin");
        QVERIFY(live);
        QVERIFY(!live->IsDeleted());
        QCOMPARE(live->size, qint64(data.size())); // the newer inode wins
        const Collected l = ReadAll(fs, live->ownId);
        QVERIFY(l.complete && l.data == data);
        const FoundEntry* gone = ByName(found, "gone.txt");
        QCOMPARE(gone != nullptr, c.goneListed);
        if (gone) {
            QVERIFY(gone->IsDeleted());
            const Collected g = ReadAll(fs, gone->ownId);
            QVERIFY(g.complete);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(g.data.data()), int(g.data.size())), QByteArray("removed!"));
        }
    }
}

// A volume with the top subvolume and a second one (a snapshot): the top's
// tree names the second through a directory entry to its root item. The
// drive list's root address chooses the tree listed; the top's entry for
// the second subvolume is counted and not walked; a root address that no
// root item names lists nothing in its place from another tree and goes
// deep, taking only the leaves of the tree its node names.
void TestBtrfsOnDisk::subvolumesListedBySelection_data()
{
    QTest::addColumn<int>("select"); // 0 top, 1 the snapshot, 2 the snapshot with its root item gone
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("absent");
    QTest::addColumn<bool>("deep");
    QTest::newRow("top subvolume") << 0 << "top.txt" << "snap.txt" << false;
    QTest::newRow("snapshot by its root address") << 1 << "snap.txt" << "top.txt" << false;
    QTest::newRow("snapshot whose root item is gone") << 2 << "snap.txt" << "top.txt" << true;
}

void TestBtrfsOnDisk::subvolumesListedBySelection()
{
    QFETCH(int, select);
    QFETCH(QString, listed);
    QFETCH(QString, absent);
    QFETCH(bool, deep);
    const uint64_t subLeaf = kChunkStart + 3 * kNodeSize;
    const QByteArray topText("data of the top subvolume\n"), snapText("data of the snapshot\n");
    auto inlineFile = [](std::vector<Item>& items, const char* name, const QByteArray& text) {
        items.push_back({256, 96, 2, DirEntryData(257, 1, name)});
        items.push_back({257, 1, 0, InodeData(uint64_t(text.size()), 0100644)});
        items.push_back({257, 108, 0, InlineExtent(std::vector<uint8_t>(text.begin(), text.end()), uint64_t(text.size()), 0)});
    };
    std::vector<Item> top{{256, 1, 0, InodeData(0, 040755)}};
    // The top directory's entry for the second subvolume: its location is
    // the subvolume's root item.
    std::vector<uint8_t> toSub = DirEntryData(256, 2, "snapshot");
    PutKey(toSub.data(), 256, 132, UINT64_MAX);
    top.push_back({256, 96, 3, toSub});
    inlineFile(top, "top.txt", topText);
    std::vector<Item> sub{{256, 1, 0, InodeData(0, 040755)}};
    inlineFile(sub, "snap.txt", snapText);

    std::vector<uint8_t> v = Volume(top);
    std::vector<uint8_t> rootTop(239, 0), rootSub(239, 0);
    Put64(rootTop.data() + 168, 256);
    Put64(rootTop.data() + 176, kFsTreeLeaf);
    Put64(rootSub.data() + 168, 256);
    Put64(rootSub.data() + 176, subLeaf);
    std::vector<Item> roots{{5, 132, 0, rootTop}};
    if (select != 2)
        roots.push_back({256, 132, 0, rootSub});
    PutData(v, kRootTreeLeaf, Leaf(kRootTreeLeaf, 1, roots));
    PutData(v, subLeaf, Leaf(subLeaf, 256, sub));
    MemoryByteSource source(std::move(v));
    BTRFS fs;
    QVERIFY(fs.InitScanSource(&source, 0, 0, select == 0 ? 0 : subLeaf));
    FoundCollector found;
    QVERIFY(fs.StartQuickScan(found) > 0);
    QCOMPARE(fs.DeepScanRan(), deep);
    QCOMPARE(fs.ListedTree(), uint64_t(select == 0 ? 5 : 256));
    QVERIFY(!ByName(found, absent));
    const FoundEntry* e = ByName(found, listed);
    QVERIFY(e);
    const Collected c = ReadAll(fs, e->ownId);
    QVERIFY(c.ok && c.complete);
    const QByteArray& text = listed == QLatin1String("top.txt") ? topText : snapText;
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(c.data.data()), int(c.data.size())), text);
    QCOMPARE(fs.Stats().subvolumeEntries, select == 0 ? 1u : 0u);
    QCOMPARE(fs.Stats().subvolumeRootsMissing, select == 2 ? 1u : 0u);
    // The folder entry of the second subvolume is never a folder of the top.
    QVERIFY(!ByName(found, QStringLiteral("snapshot")));
}

} // namespace tst_btrfs_ondisk

QTEST_GUILESS_MAIN(tst_btrfs_ondisk::TestBtrfsOnDisk)
#include "tst_btrfs_ondisk.moc"
