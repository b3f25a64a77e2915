// The ext structure parsers on built buffers: superblock checks (the
// numbers that are divided or multiplied by are refused when absurd),
// directory blocks (live and deleted entries, records that cannot be
// right), inline data taken from the inode's attribute area, classic block
// maps with holes and indirect blocks, and extent trees that loop or
// overrun their node.
#include "recovery/fs/ext/ExtIdMap.h"
#include "recovery/fs/ext/ExtOnDisk.h"
#include "platform/Endian.h"

#include <QtTest>
#include <map>

namespace tst_ext_ondisk {

using namespace extfs;
using platform::StoreLE16;
using platform::StoreLE32;

namespace {

// A superblock of an 8 MiB volume with 1 KiB blocks.
std::vector<uint8_t> GoodSuper()
{
    // Every byte not set below stays zero. The numbers have to agree: 8192 blocks from block 1 on
    // fill one group of 8192, and one group of 2048 inodes gives the 2048 inodes in all. Changing
    // one of them alone can turn the Valid rows into Implausible.
    std::vector<uint8_t> sb(1024);
    StoreLE32(&sb[0x00], 2048);     // inodes
    StoreLE32(&sb[0x04], 8192);     // blocks
    StoreLE32(&sb[0x14], 1);        // first data block
    StoreLE32(&sb[0x18], 0);        // 1 KiB
    StoreLE32(&sb[0x20], 8192);     // blocks per group
    StoreLE32(&sb[0x28], 2048);     // inodes per group
    StoreLE16(&sb[0x38], 0xEF53);
    StoreLE32(&sb[0x4C], 1);
    StoreLE16(&sb[0x58], 256);
    return sb;
}

// Writes inode, record length, name length, type and then the name without a terminator. The
// record length is stored as given and not checked against the name or the block, so a test can
// write a record that lies. The caller must leave 8 + n bytes free at off.
void PutEntry(std::vector<uint8_t>& b, size_t off, uint32_t ino, uint16_t rec, const char* name, uint8_t type)
{
    const size_t n = strlen(name);
    StoreLE32(&b[off], ino);
    StoreLE16(&b[off + 4], rec);
    b[off + 6] = uint8_t(n);
    b[off + 7] = type;
    memcpy(&b[off + 8], name, n);
}

// Filled by hand rather than parsed, for the walkers that take a Superblock directly. blocksCount
// is the limit the tests run into: 4096 here, so block 999999 lies outside it.
Superblock SmallVolume(uint32_t blockSize = 1024)
{
    Superblock sb;
    sb.blockSize = blockSize;
    sb.blocksCount = 4096;
    sb.blocksPerGroup = 8192;
    sb.inodesPerGroup = 256;
    sb.inodesCount = 256;
    return sb;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot named like another plus _data supplies its
// rows. QFETCH finds a column by its name and type, so both must be kept the same in the two
// slots.
class TestExtOnDisk : public QObject {
    Q_OBJECT
private slots:
    void superblockChecks_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("verdict");
        // Width 0 matches neither store in the test, so the superblock goes to the parser
        // unchanged.
        QTest::newRow("valid") << 0 << 0 << qint64(0) << int(SuperVerdict::Valid);
        QTest::newRow("no magic") << 0x38 << 2 << qint64(0) << int(SuperVerdict::NoMagic);
        // The field is a shift count on 1024: 1024 << 7 is 128 KiB.
        QTest::newRow("block size 128 KiB") << 0x18 << 4 << qint64(7) << int(SuperVerdict::Implausible);
        // Used as a shift count this value would be undefined behaviour in C++, so the parser has
        // to refuse it before it computes a block size. It does not fit an int either, which is
        // why the value column is qint64.
        QTest::newRow("log block size garbage") << 0x18 << 4 << qint64(0xFFFFFFF0) << int(SuperVerdict::Implausible);
        QTest::newRow("blocks per group 0") << 0x20 << 4 << qint64(0) << int(SuperVerdict::Implausible);
        QTest::newRow("inodes per group 0") << 0x28 << 4 << qint64(0) << int(SuperVerdict::Implausible);
        QTest::newRow("inode size 100") << 0x58 << 2 << qint64(100) << int(SuperVerdict::Implausible);
        // An inode may be as large as the block: 1024 is accepted here, so the upper limit must
        // not be set below the block size.
        QTest::newRow("inode size 1024 on 1 KiB blocks") << 0x58 << 2 << qint64(1024) << int(SuperVerdict::Valid);
        QTest::newRow("blocks count 0") << 0x04 << 4 << qint64(0) << int(SuperVerdict::Implausible);
        QTest::newRow("blocks far past the volume") << 0x04 << 4 << qint64(0x7FFFFFFF) << int(SuperVerdict::Implausible);
        QTest::newRow("inode count not the groups'") << 0x00 << 4 << qint64(99999) << int(SuperVerdict::Implausible);
        QTest::newRow("first data block 5") << 0x14 << 4 << qint64(5) << int(SuperVerdict::Implausible);
    }
    void superblockChecks()
    {
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(qint64, value);
        QFETCH(int, verdict);
        std::vector<uint8_t> raw = GoodSuper();
        if (width == 2)
            StoreLE16(&raw[size_t(offset)], uint16_t(value));
        else if (width == 4)
            StoreLE32(&raw[size_t(offset)], uint32_t(value));
        Superblock sb;
        QString why;
        // 8u << 20 is 8388608 bytes, exactly the 8192 blocks of 1024 bytes that the unchanged
        // superblock claims.
        QCOMPARE(int(ParseSuperblock(raw.data(), raw.size(), 8u << 20, &sb, &why)), verdict);
        if (verdict == int(SuperVerdict::Valid)) {
            QCOMPARE(sb.blockSize, 1024u);
            QCOMPARE(sb.GroupCount(), 1u);
        }
    }

    // A volume cut short (a partial copy of a failing disk) is read as far
    // as it goes: a 16 MiB volume of two groups is valid in what is left of
    // it, down to the end of its group table.
    void truncatedVolume_data()
    {
        QTest::addColumn<qint64>("volumeBytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("whole") << qint64(16) * 1024 * 1024 << true;
        // Group 1 starts at block 8193, byte 8389632, so this cut falls inside the second group.
        // The next row ends inside the first, and the volume must still count as having two.
        QTest::newRow("cut to 8.36 MiB") << qint64(8766000) << true;
        QTest::newRow("cut to a third") << qint64(6000000) << true;
        QTest::newRow("cut to 1 MiB") << qint64(1) * 1024 * 1024 << true;
        // With 1 KiB blocks the superblock is in block 1 and the group table starts at block 2.
        // Two descriptors of 32 bytes end at 2048 + 64 = 2112, the shortest length accepted; 2111
        // is refused.
        QTest::newRow("cut at the end of the group table") << qint64(2 * 1024 + 2 * 32) << true;
        QTest::newRow("cut inside the group table") << qint64(2 * 1024 + 2 * 32 - 1) << false;
    }
    void truncatedVolume()
    {
        QFETCH(qint64, volumeBytes);
        QFETCH(bool, valid);
        std::vector<uint8_t> raw = GoodSuper();
        // Both counts change together, since the inode count is checked against the groups: 16383
        // blocks after the first data block round up to two groups, and 2 * 2048 is 4096.
        StoreLE32(&raw[0x00], 4096);  // inodes of two groups
        StoreLE32(&raw[0x04], 16384); // blocks: 16 MiB
        Superblock sb;
        QString why;
        QCOMPARE(ParseSuperblock(raw.data(), raw.size(), uint64_t(volumeBytes), &sb, &why) == SuperVerdict::Valid, valid);
        if (valid) {
            // The block count stays what the superblock says and is not lowered to what is left of
            // the volume.
            QCOMPARE(sb.blocksCount, uint64_t(16384));
            QCOMPARE(sb.GroupCount(), 2u);
        } else {
            // The reason is checked as well, so a refusal on some other ground does not pass for
            // this one.
            QVERIFY2(why.contains(QLatin1String("group table")), qPrintable(why));
        }
    }

    void descriptorSize64Bit_data()
    {
        QTest::addColumn<int>("descSize");
        QTest::addColumn<bool>("valid");
        QTest::newRow("64") << 64 << true;
        QTest::newRow("48, not a power of two") << 48 << false;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("2048, past the block") << 2048 << false;
    }
    void descriptorSize64Bit()
    {
        QFETCH(int, descSize);
        QFETCH(bool, valid);
        std::vector<uint8_t> raw = GoodSuper();
        // The descriptor size counts only with this flag. GoodSuper leaves both at zero and is
        // valid, while the row with size 0 is refused once the flag is set.
        StoreLE32(&raw[0x60], kIncompat64Bit);
        StoreLE16(&raw[0xFE], uint16_t(descSize));
        Superblock sb;
        QCOMPARE(ParseSuperblock(raw.data(), raw.size(), 8u << 20, &sb) == SuperVerdict::Valid, valid);
        if (valid) {
            // High halves of the locations are taken from 64-byte descriptors.
            std::vector<uint8_t> gd(64);
            StoreLE32(&gd[0x08], 5);
            StoreLE32(&gd[0x28], 1);
            // The low half 5 and the high half 1 join to 0x100000005. sb has to come from the
            // parse above, since it tells that the descriptors are 64 bytes long.
            QCOMPARE(ParseGroupDesc(gd.data(), sb).inodeTable, (uint64_t(1) << 32) | 5);
        }
    }

    void directoryBlocks_data()
    {
        // layout picks the branch that builds the block, and dxnode is the one that falls to the
        // last else. The live and deleted names are compared in the order the parser returns them.
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("live");
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<int>("bad");
        QTest::newRow("entries and a deleted one in the slack")
            << "slack" << QStringList{"a.txt", "c.txt"} << QStringList{"b.txt"} << 0;
        QTest::newRow("record length 0 ends the block") << "reclen0" << QStringList{"a.txt"} << QStringList{} << 1;
        QTest::newRow("record past the block") << "past" << QStringList{"a.txt"} << QStringList{} << 1;
        QTest::newRow("name longer than its record") << "longname" << QStringList{} << QStringList{} << 1;
        // Unlike a bad record length, a bad inode number does not end the block: the length is
        // still good, so the parser steps over the record and finds c.txt.
        QTest::newRow("inode beyond the inode count") << "bigino" << QStringList{"c.txt"} << QStringList{} << 1;
        QTest::newRow("index node of a hashed directory") << "dxnode" << QStringList{} << QStringList{} << 0;
        QTest::newRow("removed first entry keeps its name") << "firstgone" << QStringList{"c.txt"} << QStringList{"a.txt"} << 0;
    }
    void directoryBlocks()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, live);
        QFETCH(QStringList, deleted);
        QFETCH(int, bad);
        std::vector<uint8_t> b(1024);
        if (layout == QLatin1String("slack")) {
            // a.txt's record was widened over the removed b.txt.
            PutEntry(b, 0, 12, 32, "a.txt", 1);
            // a.txt needs 8 + 5 bytes, rounded up to 16, so the slack of its 32-byte record begins
            // at 16. Only a search of that slack finds b.txt, as the chain of lengths goes from 0
            // straight to 32.
            PutEntry(b, 16, 13, 16, "b.txt", 1);
            PutEntry(b, 32, 14, 992, "c.txt", 1);
        } else if (layout == QLatin1String("reclen0")) {
            PutEntry(b, 0, 12, 16, "a.txt", 1);
            PutEntry(b, 16, 14, 0, "c.txt", 1);
        } else if (layout == QLatin1String("past")) {
            PutEntry(b, 0, 12, 16, "a.txt", 1);
            PutEntry(b, 16, 14, 2000, "c.txt", 1);
        } else if (layout == QLatin1String("longname")) {
            // The name takes 8 + 15 = 23 bytes and runs over the end of its 12-byte record.
            PutEntry(b, 0, 12, 12, "a-long-name.txt", 1);
        } else if (layout == QLatin1String("bigino")) {
            PutEntry(b, 0, 99999, 16, "a.txt", 1);
            PutEntry(b, 16, 14, 1008, "c.txt", 1);
        } else if (layout == QLatin1String("firstgone")) {
            // Inode 0 marks the entry as unused, but its name is still there, so it is reported as
            // deleted and not counted as bad.
            PutEntry(b, 0, 0, 16, "a.txt", 1);
            PutEntry(b, 16, 14, 1008, "c.txt", 1);
        } else {
            // One empty record covers the whole block. The bytes from 16 on could be taken for a
            // deleted entry of inode 13 by a search of the slack, so the node must be recognised
            // before that; neither a name nor a bad record may come of it.
            StoreLE16(&b[4], 1024);
            StoreLE16(&b[8], 0xF0);   // index entries behind the empty record
            StoreLE32(&b[16], 13);
            memcpy(&b[20], "abcdefgh", 8);
        }
        DirParseStats st;
        QStringList gotLive, gotDeleted;
        for (const DirEntry& e : ParseDirBlock(b.data(), b.size(), 256, true, &st))
            (e.deleted ? gotDeleted : gotLive) << e.name;
        QCOMPARE(gotLive, live);
        QCOMPARE(gotDeleted, deleted);
        QCOMPARE(int(st.badRecords), bad);
    }

    void inlineDataFromTheAttributeArea()
    {
        // A 256-byte inode with 80 bytes of inline data: 60 in the block
        // area, 20 in the "system.data" attribute.
        std::vector<uint8_t> raw(256);
        StoreLE16(&raw[0], 0x81A4);
        StoreLE32(&raw[4], 80);
        StoreLE16(&raw[0x1A], 1);
        StoreLE32(&raw[0x20], kInodeInlineDataFlag);
        for (int i = 0; i < 60; ++i)
            raw[0x28 + i] = uint8_t('A' + i % 26);
        // The attribute area begins after the 128-byte base inode and this extra part: 128 + 32 =
        // 160, where the magic goes.
        StoreLE16(&raw[0x80], 32);                 // extra size
        StoreLE32(&raw[160], 0xEA020000u);         // attribute area magic
        raw[164] = 4;                              // name length
        raw[165] = 7;                              // system.
        // Offsets count from the first entry, just behind the 4-byte magic: 164 + 40 = 204, so the
        // 20 bytes end at 224, inside the inode.
        StoreLE16(&raw[166], 40);                  // value offset from 164
        StoreLE32(&raw[172], 20);                  // value size
        memcpy(&raw[180], "data", 4);
        for (int i = 0; i < 20; ++i)
            raw[164 + 40 + i] = uint8_t('a' + i);
        Inode in;
        QVERIFY(ParseInode(raw.data(), raw.size(), &in));
        QVERIFY(in.HasInlineData());
        QCOMPARE(in.size, uint64_t(80));
        // inlineTail holds only the attribute's part; the first 60 bytes are not repeated in it.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(in.inlineTail.data()), int(in.inlineTail.size())),
                 QByteArray("abcdefghijklmnopqrst"));
        // A value that claims to run past the inode is not taken.
        StoreLE32(&raw[172], 200);
        // 204 + 200 is past byte 256. The inode itself still parses, and because the same Inode is
        // used again, the tail of the first parse must be gone.
        QVERIFY(ParseInode(raw.data(), raw.size(), &in));
        QVERIFY(in.inlineTail.empty());
    }

    void blockMapWithHolesAndIndirectBlocks()
    {
        const Superblock sb = SmallVolume();
        std::map<uint64_t, std::vector<uint8_t>> disk;
        // Direct blocks 100..111 with a hole at logical 3; single indirect at
        // 200 naming 300, 0 (hole), 302.
        uint8_t area[60] = {};
        for (int i = 0; i < 12; ++i)
            StoreLE32(area + 4 * i, i == 3 ? 0 : 100 + i);
        StoreLE32(area + 48, 200);
        disk[200].assign(1024, 0);
        StoreLE32(&disk[200][0], 300);
        // Byte 8 is the third pointer of the indirect block, so it maps logical 12 + 2 = 14. The
        // pointers left at zero are holes.
        StoreLE32(&disk[200][8], 302);
        const BlockReader read = [&](uint64_t b, uint8_t* buf) {
            auto it = disk.find(b);
            if (it == disk.end())
                return false;
            memcpy(buf, it->second.data(), 1024);
            return true;
        };
        MapStats ms;
        const std::vector<Extent> map = WalkBlockMap(area, 15, sb, read, &ms);
        QCOMPARE(ms.damaged, 0u);
        // Holes split the map, and so does a jump on the disk: logical 11 is at 111 and 12 at 300,
        // so the indirect block starts an extent of its own.
        QCOMPARE(map.size(), size_t(4));
        QCOMPARE(map[0].logical, uint64_t(0));
        QCOMPARE(map[0].count, 3u);
        QCOMPARE(map[1].logical, uint64_t(4));
        QCOMPARE(map[1].physical, uint64_t(104));
        QCOMPARE(map[1].count, 8u);
        QCOMPARE(map[2].logical, uint64_t(12));
        QCOMPARE(map[2].physical, uint64_t(300));
        QCOMPARE(map[3].logical, uint64_t(14));
        QCOMPARE(map[3].physical, uint64_t(302));
        // A pointer past the volume ends the map and is counted.
        StoreLE32(&disk[200][8], 999999);
        const std::vector<Extent> cut = WalkBlockMap(area, 15, sb, read, &ms);
        QCOMPARE(ms.damaged, 1u);
        QCOMPARE(cut.back().physical, uint64_t(300));
    }

    void extentTreesThatLoopOrOverrun_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("extents");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("two levels, read once each") << "good" << 2 << false;
        QTest::newRow("a node naming itself") << "self" << 0 << true;
        QTest::newRow("entry count past the root") << "overrun" << 0 << true;
        QTest::newRow("child of the wrong depth") << "depth" << 0 << true;
        QTest::newRow("extent past the volume") << "pastvolume" << 1 << true;
    }
    void extentTreesThatLoopOrOverrun()
    {
        QFETCH(QString, shape);
        QFETCH(int, extents);
        QFETCH(bool, damaged);
        const Superblock sb = SmallVolume();
        std::map<uint64_t, std::vector<uint8_t>> disk;
        auto header = [](uint8_t* p, uint16_t entries, uint16_t max, uint16_t depth) {
            StoreLE16(p, 0xF30A);
            StoreLE16(p + 2, entries);
            StoreLE16(p + 4, max);
            StoreLE16(p + 6, depth);
        };
        auto leaf = [](uint8_t* e, uint32_t logical, uint16_t len, uint32_t start) {
            StoreLE32(e, logical);
            StoreLE16(e + 4, len);
            StoreLE32(e + 8, start);
        };
        uint8_t root[60] = {};
        // The root has 60 bytes: a 12-byte header and room for four 12-byte entries. A 1024-byte
        // node has room for 84. This default root has one child, block 50, which some shapes below
        // replace.
        header(root, 1, 4, 1);
        StoreLE32(root + 12 + 4, 50);
        disk[50].assign(1024, 0);
        uint8_t* node = disk[50].data();
        if (shape == QLatin1String("good")) {
            header(node, 2, 84, 0);
            leaf(node + 12, 0, 4, 600);
            leaf(node + 24, 10, 2, 700);
        } else if (shape == QLatin1String("self")) {
            // The depths 2 and 1 fit together, so the first visit to block 50 looks right and the
            // loop shows only when the node leads back to itself.
            header(root, 1, 4, 2);
            header(node, 1, 84, 1);
            StoreLE32(node + 12 + 4, 50);
        } else if (shape == QLatin1String("overrun")) {
            // Nine entries would take 12 + 9 * 12 = 120 bytes, twice the root, so the count must
            // be refused before an entry is read.
            header(root, 9, 4, 0);
        } else if (shape == QLatin1String("depth")) {
            header(node, 1, 84, 3);
        } else {
            header(root, 2, 4, 0);
            leaf(root + 12, 0, 4, 600);
            // 4090 + 100 is 4190, past the 4096 blocks. The extent before it is kept, so the map
            // has one entry and is marked damaged.
            leaf(root + 24, 4, 100, 4090);
        }
        const BlockReader read = [&](uint64_t b, uint8_t* buf) {
            auto it = disk.find(b);
            if (it == disk.end())
                return false;
            memcpy(buf, it->second.data(), 1024);
            return true;
        };
        MapStats ms;
        const std::vector<Extent> map = WalkExtentTree(root, sb, read, &ms);
        QCOMPARE(int(map.size()), extents);
        QCOMPARE(ms.damaged != 0, damaged);
        if (shape == QLatin1String("good")) {
            QCOMPARE(map[1].logical, uint64_t(10));
            QCOMPARE(map[1].physical, uint64_t(700));
        }
    }

    void directoryFirstBlock()
    {
        std::vector<uint8_t> b(1024);
        PutEntry(b, 0, 15, 12, ".", 2);
        PutEntry(b, 12, 2, 1012, "..", 2);
        uint32_t self = 0, parent = 0;
        QVERIFY(LooksLikeDirFirstBlock(b.data(), b.size(), &self, &parent));
        QCOMPARE(self, 15u);
        QCOMPARE(parent, 2u);
        StoreLE16(&b[12 + 4], 2000); // ".." past the block
        QVERIFY(!LooksLikeDirFirstBlock(b.data(), b.size()));
    }

    // The table of own ids to inodes keeps what a map keeps, through its
    // growth: id 0, ids whose places collide, ids mapped to inode 0 (known,
    // no data) beside ids never entered, a value set again, a copy.
    void idInodeMapKeepsWhatAMapKeeps_data()
    {
        QTest::addColumn<uint32_t>("first");
        QTest::addColumn<uint32_t>("step");
        QTest::addColumn<int>("count");
        QTest::newRow("dense from 0") << 0u << 1u << 5000;
        QTest::newRow("inode numbers") << 11u << 1u << 100000;
        QTest::newRow("colliding places") << 5u << 4096u << 3000;
        // The last id is 19593 above the first, 407 short of the largest 32-bit value, so the ids
        // do not wrap.
        QTest::newRow("near the top") << 0xFFFFFFFFu - 20000u << 7u << 2800;
    }
    void idInodeMapKeepsWhatAMapKeeps()
    {
        QFETCH(uint32_t, first);
        QFETCH(uint32_t, step);
        QFETCH(int, count);
        IdInodeMap table;
        std::map<uint32_t, uint32_t> reference;
        for (int i = 0; i < count; ++i) {
            const uint32_t id = first + uint32_t(i) * step;
            // Every third id maps to 0, which must stay distinct from an id that was never
            // entered.
            const uint32_t inode = i % 3 ? id ^ 0x5A5A5A5Au : 0;
            table.insert(id, inode);
            reference[id] = inode;
        }
        // Some of these replace an inode 0, as at i = 15, which goes from 0 to 16. The size check
        // below shows that setting an id again adds no second entry.
        for (int i = 0; i < count; i += 5) { // set again
            const uint32_t id = first + uint32_t(i) * step;
            table.insert(id, uint32_t(i) + 1);
            reference[id] = uint32_t(i) + 1;
        }
        const IdInodeMap copy = table;
        QCOMPARE(table.size(), reference.size());
        for (const auto& [id, inode] : reference) {
            QVERIFY(copy.contains(id));
            // The fallback 99 tells the cases apart: a known id with inode 0 must give 0, and only
            // an unknown id gives 99.
            QCOMPARE(copy.value(id, 99), inode);
        }
        std::map<uint32_t, uint32_t> listed;
        // emplace reports false for an id seen before, so an entry visited twice fails here, and
        // one left out fails the comparison after it.
        copy.forEach([&](uint32_t id, uint32_t inode) { QVERIFY(listed.emplace(id, inode).second); });
        QVERIFY(listed == reference);
        // Ids between those entered are not in the table.
        for (int i = 0; i + 1 < count && step > 1; i += 97) {
            const uint32_t id = first + uint32_t(i) * step + 1;
            QVERIFY(!copy.contains(id));
            QCOMPARE(copy.value(id, 99), 99u);
        }
        // For first = 0 the subtraction wraps to the largest id, so that row is let through by the
        // second condition.
        QVERIFY(!copy.contains(first - 1) || first == 0);
        table.clear();
        QCOMPARE(table.size(), size_t(0));
        QVERIFY(!table.contains(first));
        QCOMPARE(table.value(first, 7), 7u);
    }
};

} // namespace tst_ext_ondisk

QTEST_GUILESS_MAIN(tst_ext_ondisk::TestExtOnDisk)
#include "tst_ext_ondisk.moc"
