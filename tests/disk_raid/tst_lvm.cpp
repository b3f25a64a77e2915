// LVM2: the physical volume written by the LVM2 tools (fixture) gives its
// volume group, and the fragmented logical volume reads equal to the ext4
// image copied at its extents; striped segments over two physical volumes
// read back their source; thin volumes map their blocks through their
// pool's B-trees; texts that do not parse, numbers out of range and
// segments that cannot be read are refused with a reason.
#include "recovery/disk/raid/LvmMetadata.h"
#include "tests/disk_raid/RaidTestWriters.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QtTest>

namespace tst_lvm {

using namespace raidtest;

namespace {

using AgTest::ReadAll;

// AG_FIXTURE_DIR is read from the environment at each call. The directory holds pv1.img and
// ext.img, or a file named "unavailable" whose presence makes the slots that need the fixture skip
// instead of fail.
QString FixtureDir() { return QString::fromLocal8Bit(qgetenv("AG_FIXTURE_DIR")) + QStringLiteral("/lvm"); }

// The sizes here are in 512-byte sectors, so extent_size 16 is 8 KiB, stripe_size 4 is 2 KiB, and
// the extents of pv0 begin at byte 4096 and those of pv1 at byte 8192.
// stripedSegmentsReadTheirSource builds its two volumes from these same numbers by hand, so a
// change here must be carried over there. The text also exercises the syntax: comments, a value
// ahead of the group, and several entries on one line.
const char* kStripedText = R"(# a group of two physical volumes
contents = "Text Format Volume Group"
vg2 {
    id = "vg-id"
    seqno = 9
    extent_size = 16   # 8 KiB
    physical_volumes {
        pv0 { id = "AAAA-BBBB" device = "/dev/x" pe_start = 8 pe_count = 40 }
        pv1 { id = "CCCC-DDDD" pe_start = 16 pe_count = 40 }
    }
    logical_volumes {
        lv_str {
            id = "lv-id"
            status = ["READ", "WRITE", "VISIBLE"]
            segment_count = 2
            segment1 { start_extent = 0 extent_count = 4 type = "striped" stripe_count = 2 stripe_size = 4
                       stripes = [ "pv0", 2, "pv1", 0 ] }
            segment2 { start_extent = 4 extent_count = 1 type = "striped" stripe_count = 1
                       stripes = [ "pv1", 10 ] }
        }
        thin1 { id = "t" segment_count = 1 segment1 { start_extent = 0 extent_count = 2 type = "thin" thin_pool = "pool" } }
    }
}
)";

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it supplies the rows for the slot of the same name without the suffix. Three of the tests need
// the fixture directory; the others build their input in memory and run without it.
class TestLvm : public QObject {
    Q_OBJECT
private slots:
    void toolWrittenVolumeReadsItsFileSystem();
    void stripedSegmentsReadTheirSource();
    void refusesBadMetadata_data();
    void refusesBadMetadata();
    void numbersStayInsideTheirRange_data();
    void numbersStayInsideTheirRange();
    void refusesBadLabels();
    void metadataTextWrapsAroundItsRing();
    void thinVolumesMapThroughTheirPool();
};

void TestLvm::toolWrittenVolumeReadsItsFileSystem()
{
    // The text inside the marker file is shown as the reason for skipping.
    if (QFile::exists(FixtureDir() + QStringLiteral("/unavailable")))
        QSKIP(ReadAll(FixtureDir() + QStringLiteral("/unavailable")).constData());
    const QByteArray pvBytes = ReadAll(FixtureDir() + QStringLiteral("/pv1.img"));
    const QByteArray ext = ReadAll(FixtureDir() + QStringLiteral("/ext.img"));
    // The image must be exactly 12 MiB, which is three extents of the 4 MiB checked below, so that
    // it fills the logical volume with no remainder.
    QVERIFY(!pvBytes.isEmpty() && ext.size() == 12 << 20);
    auto pv = std::make_shared<MemoryByteSource>(pvBytes);
    LvmLabel label;
    QString why;
    // The three steps depend on each other: the label gives the place of the metadata area, the
    // area gives the text, and the text gives the group. QVERIFY2 leaves the slot at the first
    // failure, so later steps don't run on unfilled results.
    QVERIFY2(ReadLvmLabel(*pv, &label, &why), qPrintable(why));
    QCOMPARE(label.labelSector, uint64_t(1));
    QCOMPARE(label.metadataAreaOffset, uint64_t(4096));
    QByteArray text;
    QVERIFY2(ReadLvmMetadataText(*pv, label, &text, &why), qPrintable(why));
    LvmVolumeGroup vg;
    QVERIFY2(ParseLvmVolumeGroup(text, &vg, &why), qPrintable(why));
    QCOMPARE(vg.name, QStringLiteral("agvg"));
    // 8192 sectors of 512 bytes are 4 MiB.
    QCOMPARE(vg.extentSectors, uint64_t(8192));
    QCOMPARE(vg.pvs.size(), size_t(1));
    // The identifier in the text and the one in the label must have the same form, because the map
    // passed to OpenLvmLogicalVolume is keyed by the label's and looked up for the volumes named
    // in the text.
    QCOMPARE(vg.pvs[0].uuid, label.pvUuid);
    QCOMPARE(vg.lvs.size(), size_t(2));
    const LvmLogicalVolume& lv = vg.lvs[0];
    QCOMPARE(lv.name, QStringLiteral("lv_ext"));
    QCOMPARE(lv.segments.size(), size_t(2));
    // The second segment begins at physical extent 4. Together with the count of two segments this
    // shows that the volume is really split, so the comparison below has to cross from one segment
    // to the next.
    QCOMPARE(lv.segments[1].stripes[0].firstExtent, uint64_t(4));
    std::map<QByteArray, std::shared_ptr<ByteSource>> pvs{{label.pvUuid, pv}};
    auto source = OpenLvmLogicalVolume(vg, lv, pvs, &why);
    QVERIFY2(source, qPrintable(why));
    QCOMPARE(source->Size(), uint64_t(ext.size()));
    QByteArray got(ext.size(), '\0');
    QCOMPARE(source->ReadAt(0, got.data(), size_t(got.size())), int64_t(ext.size()));
    QVERIFY(got == ext);
    // Without its physical volume the volume is refused.
    QVERIFY(!OpenLvmLogicalVolume(vg, lv, {}, &why));
    // The reason names the volume as the text does, pv0, since an empty map offers no other name
    // for it.
    QVERIFY2(why.contains(QLatin1String("pv0 is missing")), qPrintable(why));
}

void TestLvm::stripedSegmentsReadTheirSource()
{
    LvmVolumeGroup vg;
    QString why;
    QVERIFY2(ParseLvmVolumeGroup(kStripedText, &vg, &why), qPrintable(why));
    QCOMPARE(vg.lvs.size(), size_t(2));
    const LvmLogicalVolume& lv = vg.lvs[0];
    // Four striped extents and one linear extent, 40960 bytes in all.
    QCOMPARE(lv.ExtentCount(), uint64_t(5));
    // Source of 5 extents of 8 KiB: the first 4 striped in 2 KiB stripes,
    // pv0 from its extent 2, pv1 from extent 0; the last on pv1 extent 10.
    const Bytes src = Pattern(5 * 8192, 9);
    // Each image is its pe_start followed by its 40 extents. What the volume does not use stays
    // zero, so a read from a wrong place does not match the pattern.
    Bytes pv0(8 * 512 + 40 * 8192, 0), pv1(16 * 512 + 40 * 8192, 0);
    // The four striped extents hold 16 chunks of 2 KiB, dealt out in turn: even chunks go to pv0,
    // odd ones to pv1. Chunk 5, for example, is odd and the third one on pv1 (5 / 2 = 2), so
    // source byte 10240 lands at 8192 + 2 * 2048 = 12288 of pv1.
    for (size_t k = 0; k < 4 * 8192 / 2048; ++k) {
        Bytes& pv = k % 2 ? pv1 : pv0;
        // pe_start plus the first extent of the stripe: 4096 + 16384 = 20480 on pv0, and 8192 on
        // pv1, whose stripe begins at extent 0.
        const size_t base = k % 2 ? 16 * 512 + 0 * 8192 : 8 * 512 + 2 * 8192;
        std::memcpy(pv.data() + base + (k / 2) * 2048, src.data() + k * 2048, 2048);
    }
    // The linear segment takes source byte 32768 on and puts it at 8192 + 81920 = 90112 of pv1.
    std::memcpy(pv1.data() + 16 * 512 + 10 * 8192, src.data() + 4 * 8192, 8192);
    // The keys are the ids of the text without their dashes; "AAAA-BBBB" is looked up as
    // "AAAABBBB".
    std::map<QByteArray, std::shared_ptr<ByteSource>> pvs{{"AAAABBBB", std::make_shared<MemoryByteSource>(pv0)},
                                                          {"CCCCDDDD", std::make_shared<MemoryByteSource>(pv1)}};
    auto source = OpenLvmLogicalVolume(vg, lv, pvs, &why);
    QVERIFY2(source, qPrintable(why));
    Bytes got(src.size());
    // One read over the whole volume crosses the chunk borders and the change from the striped to
    // the linear segment.
    QCOMPARE(source->ReadAt(0, got.data(), got.size()), int64_t(src.size()));
    QVERIFY(got == src);
    // A thin volume whose pool is not in the group: refused, with the reason.
    QVERIFY(!OpenLvmLogicalVolume(vg, vg.lvs[1], pvs, &why));
    QVERIFY2(why.contains(QLatin1String("its pool pool is not in the group")), qPrintable(why));
}

void TestLvm::refusesBadMetadata_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");
    // A complete section that closes its own braces. Rows that append it to "vg {" fail for their
    // own defect and not for a group without physical volumes.
    const QByteArray pvs = "physical_volumes { pv0 { id = \"A\" pe_start = 8 } } ";
    QTest::newRow("missing brace") << QByteArray("vg { extent_size = 8 ") + pvs << "missing '}'";
    QTest::newRow("stray brace") << QByteArray("}") << "unexpected '}'";
    QTest::newRow("unterminated string") << QByteArray("vg { id = \"abc ") << "unterminated string";
    QTest::newRow("unterminated array") << QByteArray("vg { s = [1, 2 ") << "unterminated array";
    QTest::newRow("no value") << QByteArray("vg { s = }") << "expected a value";
    QTest::newRow("huge number") << QByteArray("vg { s = 99999999999999999999999 }") << "";
    // The replacement gives "a{" a hundred times. None of these sections is closed, so the depth
    // has to be refused on the way down, before the end of the text is reached and a missing brace
    // could be reported.
    QTest::newRow("deep nesting") << QByteArray(100, 'a').replace("a", "a{") << "nested too deeply";
    QTest::newRow("deep arrays") << QByteArray("vg { s = ") + QByteArray(100, '[') << "nested too deeply";
    QTest::newRow("no group") << QByteArray("contents = \"x\"") << "no volume group";
    QTest::newRow("extent size 0") << QByteArray("vg { extent_size = 0 ") + pvs + "}" << "extent size";
    QTest::newRow("negative pe_start")
        << QByteArray("vg { extent_size = 8 physical_volumes { pv0 { pe_start = -5 } } }") << "pe_start";
    QTest::newRow("unknown pv")
        << QByteArray("vg { extent_size = 8 ") + pvs
               + "logical_volumes { l { segment1 { start_extent = 0 extent_count = 1 type = \"striped\" stripes = [\"pv7\", 0] } } } }"
        << "unknown physical volume pv7";
    // The segment has no stripe list either, yet the reason expected is the extent range, so that
    // check has to come before the stripes are looked at.
    QTest::newRow("extent count 0")
        << QByteArray("vg { extent_size = 8 ") + pvs
               + "logical_volumes { l { segment1 { start_extent = 0 extent_count = 0 type = \"striped\" } } } }"
        << "bad extent range";
    // This number still fits a signed 64-bit integer, so the text itself parses. It is the stripe
    // list that must refuse it, before the extent is turned into a position on the volume.
    QTest::newRow("huge extent")
        << QByteArray("vg { extent_size = 8 ") + pvs
               + "logical_volumes { l { segment1 { start_extent = 0 extent_count = 1 stripes = [\"pv0\", 999999999999999999] } } } }"
        << "bad stripe list";
}

void TestLvm::refusesBadMetadata()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);
    LvmVolumeGroup vg;
    QString why;
    QVERIFY(!ParseLvmVolumeGroup(text, &vg, &why));
    // Checking for a part of the message makes sure that a row fails for its own defect and not
    // for some other mistake in its text.
    QVERIFY2(why.contains(reason), qPrintable(why));
}

void TestLvm::numbersStayInsideTheirRange_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("value");
    // The range must hold for numbers with a point as well as for plain ones. This one has 20
    // digits, about 8.2e19, while the largest accepted value is about 9.2e18.
    QTest::newRow("fuzzer's text") << QByteArray("81977777777777777771.") << false << qint64(0);
    QTest::newRow("largest") << QByteArray("9223372036854775807") << true << qint64(9223372036854775807LL);
    QTest::newRow("largest + 1") << QByteArray("9223372036854775808") << false << qint64(0);
    QTest::newRow("largest + 1 with a point") << QByteArray("9223372036854775808.0") << false << qint64(0);
    // The value is written as a subtraction because 9223372036854775808 does not fit long long,
    // and the minus sign is not part of a C++ literal.
    QTest::newRow("smallest") << QByteArray("-9223372036854775808") << true << qint64(-9223372036854775807LL - 1);
    QTest::newRow("smallest - 1 with a point") << QByteArray("-9223372036854775809.0") << false << qint64(0);
    // Fractions are cut off towards zero, not rounded: 12.7 gives 12, -1.5 gives -1 and not -2,
    // and -.5 gives 0.
    QTest::newRow("fraction") << QByteArray("12.7") << true << qint64(12);
    QTest::newRow("negative fraction") << QByteArray("-1.5") << true << qint64(-1);
    QTest::newRow("fraction only") << QByteArray("-.5") << true << qint64(0);
    QTest::newRow("two points") << QByteArray("1.2.3") << false << qint64(0);
    QTest::newRow("point alone") << QByteArray(".") << false << qint64(0);
}

void TestLvm::numbersStayInsideTheirRange()
{
    QFETCH(QByteArray, number);
    QFETCH(bool, accepted);
    QFETCH(qint64, value);
    LvmSection root;
    QString why;
    // ParseLvmText is called directly, since a lone assignment is no volume group and
    // ParseLvmVolumeGroup would refuse it whatever the number.
    const bool parsed = ParseLvmText("M=" + number + "\n", &root, &why);
    QCOMPARE(parsed, accepted);
    if (!accepted) {
        // Two reasons are possible: a number that is too large or too small is out of range, while
        // a malformed one such as a lone point can fail as something else having been expected.
        QVERIFY2(why.contains(QStringLiteral("number out of range")) || why.contains(QStringLiteral("expected")),
                 qPrintable(why));
        return;
    }
    int64_t got = 0;
    QVERIFY(root.Number(QStringLiteral("M"), &got));
    QCOMPARE(qint64(got), value);
}

void TestLvm::refusesBadLabels()
{
    if (QFile::exists(FixtureDir() + QStringLiteral("/unavailable"))) QSKIP("no LVM2 fixture");
    // The first MiB holds the label and the metadata area, which is all that these checks read. It
    // also sets the end of the device for the case of an area that runs past it.
    const QByteArray good = ReadAll(FixtureDir() + QStringLiteral("/pv1.img")).left(1 << 20);
    QVERIFY(!good.isEmpty());
    struct Case {
        const char* name;
        int offset;
        uint64_t value;
        const char* reason;
    };
    // Offsets: the label in sector 1, its first metadata area at 104 and
    // 112 of the label; the area header at 4096 (start 24, size 32, text
    // offset 40, text size 48).
    const Case cases[] = {
        {"label sector number", 512 + 8, 7, "no LVM2 label"},
        {"metadata area past the end", 512 + 104, 1ull << 40, "runs past the end"},
        {"area header start", 4096 + 24, 8192, "does not match the label"},
        {"text too large", 4096 + 48, 1ull << 40, "too large"},
        {"text offset outside", 4096 + 40, 1ull << 40, "outside its area"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps the damage of one case out of the next.
        QByteArray b = good;
        platform::StoreLE64(b.data() + c.offset, c.value);
        MemoryByteSource pv(b);
        LvmLabel label;
        QByteArray text;
        QString why;
        // The && stops at the first function that fails, so the reason is the one given by the
        // step that refused the input. The label cases fail in the first call, the area cases in
        // the second.
        const bool ok = ReadLvmLabel(pv, &label, &why) && ReadLvmMetadataText(pv, label, &text, &why);
        QVERIFY2(!ok, c.name);
        QVERIFY2(why.contains(QLatin1String(c.reason)), qPrintable(QStringLiteral("%1: %2").arg(c.name, why)));
    }
}

void TestLvm::metadataTextWrapsAroundItsRing()
{
    if (QFile::exists(FixtureDir() + QStringLiteral("/unavailable"))) QSKIP("no LVM2 fixture");
    QByteArray pv = ReadAll(FixtureDir() + QStringLiteral("/pv1.img")).left(1 << 20);
    MemoryByteSource original(pv);
    LvmLabel label;
    QByteArray text;
    QString why;
    QVERIFY(ReadLvmLabel(original, &label, &why) && ReadLvmMetadataText(original, label, &text, &why));
    // The newest text written 100 bytes before the end of the area: the
    // rest continues behind the area's 512-byte header.
    const uint64_t area = label.metadataAreaOffset, size = label.metadataAreaSize;
    // The ring is cleared first, so that the old copy of the text cannot satisfy the read by
    // chance.
    std::memset(pv.data() + area + 512, 0, size_t(size - 512));
    std::memcpy(pv.data() + area + size - 100, text.constData(), 100);
    std::memcpy(pv.data() + area + 512, text.constData() + 100, size_t(text.size() - 100));
    // The header must agree with the copies above: the offset leaves 100 bytes up to the end of
    // the area, and the size counts both parts together.
    platform::StoreLE64(pv.data() + area + 40, size - 100);
    platform::StoreLE64(pv.data() + area + 48, uint64_t(text.size()));
    MemoryByteSource wrapped(pv);
    QByteArray again;
    // The label of the original is used again, because the label sector and the place of the area
    // have not changed.
    QVERIFY2(ReadLvmMetadataText(wrapped, label, &again, &why), qPrintable(why));
    QCOMPARE(again, text);
}

// A thin pool written here: metadata volume (superblock, a top-level leaf
// naming device 7, the device's mapping tree of one internal node over two
// leaves) and a data volume of 64 KiB blocks.
void TestLvm::thinVolumesMapThroughTheirPool()
{
    // These repeat the text below in bytes: chunk_size 128 sectors is 65536, and extent_size 2048
    // sectors is 1 MiB.
    const uint64_t block = 65536, extent = 1 << 20;
    const char* text = R"(vg3 { id = "g" extent_size = 2048
  physical_volumes { pv0 { id = "PV-THIN" pe_start = 2048 pe_count = 8 } }
  logical_volumes {
    pool { status = ["READ", "WRITE", "VISIBLE"] segment1 { start_extent = 0 extent_count = 2 type = "thin-pool" metadata = "pool_tmeta" pool = "pool_tdata" chunk_size = 128 } }
    data { status = ["READ", "WRITE", "VISIBLE"] segment1 { start_extent = 0 extent_count = 1 type = "thin" thin_pool = "pool" device_id = 7 } }
    pool_tmeta { status = ["READ", "WRITE"] segment1 { start_extent = 0 extent_count = 1 type = "striped" stripe_count = 1 stripes = ["pv0", 5] } }
    pool_tdata { status = ["READ", "WRITE"] segment1 { start_extent = 0 extent_count = 2 type = "striped" stripe_count = 1 stripes = ["pv0", 0] } }
  } })";
    LvmVolumeGroup vg;
    QString why;
    QVERIFY2(ParseLvmVolumeGroup(text, &vg, &why), qPrintable(why));
    // Visibility comes from the status list; the hidden volumes of the pool lack the VISIBLE flag.
    QVERIFY(!vg.Lv(QStringLiteral("pool_tmeta"))->visible);
    Bytes pv(9 * size_t(extent), 0); // pe_start 1 MiB, then 8 extents
    // Both follow from the stripe lists in the text: pool_tdata starts at extent 0 and pool_tmeta
    // at extent 5, each counted from pe_start at 1 MiB.
    const size_t dataAt = size_t(extent), metaAt = size_t(extent) + 5 * size_t(extent);
    // Writes one B-tree node into a 4096-byte metadata block: a 32-byte header, then the keys,
    // then the 8-byte values. The values start behind room for 126 keys, at 32 + 8 * 126 = 1040,
    // however few entries are in use, so a reader has to go by the node's capacity and not by its
    // count. Flag 1 marks an internal node and flag 2 a leaf.
    auto node = [&](uint64_t nodeBlock, uint32_t flags, std::vector<std::pair<uint64_t, uint64_t>> entries) {
        uint8_t* n = pv.data() + metaAt + nodeBlock * 4096;
        const uint32_t room = 126;
        platform::StoreLE32(n + 4, flags);
        platform::StoreLE32(n + 16, uint32_t(entries.size()));
        platform::StoreLE32(n + 20, room);
        platform::StoreLE32(n + 24, 8);
        for (size_t i = 0; i < entries.size(); ++i) {
            platform::StoreLE64(n + 32 + 8 * i, entries[i].first);
            platform::StoreLE64(n + 32 + 8 * room + 8 * i, entries[i].second);
        }
    };
    // The superblock is metadata block 0. It holds the magic at 32, the block of the top-level
    // leaf at 320, which is node 1 below, and the data block size in sectors at 336, which is the
    // chunk_size of the text.
    platform::StoreLE64(pv.data() + metaAt + 32, 27022010);
    platform::StoreLE64(pv.data() + metaAt + 320, 1);
    platform::StoreLE32(pv.data() + metaAt + 336, 128);
    // Device 3 points to block 9, which is left zero, so taking the wrong device would not find
    // these mappings. The volume's device_id 7 leads to node 2.
    node(1, 2, {{3, 9}, {7, 2}});             // devices 3 and 7
    node(2, 1, {{0, 3}, {2, 4}});             // device 7: blocks 0-1, then 2 on
    // A leaf value holds the data block above its low 24 bits. The second value has a low bit set,
    // so a reader that does not drop those bits gets a wrong block instead of 2.
    node(3, 2, {{0, 5ull << 24}, {1, (2ull << 24) | 1}});
    // A value of 0 is a real mapping to data block 0, not a gap. Block 2 is led here by the
    // internal node but finds 3 as the first key, so it is unmapped. The data volume has two
    // extents, 32 blocks, so block 40 lies outside it.
    node(4, 2, {{3, 0}, {15, 40ull << 24}}); // block 2 never provisioned; 15 past the data volume
    const Bytes src = Pattern(size_t(extent), 11);
    // Thin blocks 0, 1 and 3 are stored at data blocks 5, 2 and 0, out of order on purpose of the
    // mapping above. Source block 2 is stored nowhere, since thin block 2 has to read as zeros.
    std::memcpy(pv.data() + dataAt + 5 * block, src.data(), block);
    std::memcpy(pv.data() + dataAt + 2 * block, src.data() + block, block);
    std::memcpy(pv.data() + dataAt + 0 * block, src.data() + 3 * block, block);
    std::map<QByteArray, std::shared_ptr<ByteSource>> pvs{{"PVTHIN", std::make_shared<MemoryByteSource>(pv)}};
    auto thin = OpenLvmLogicalVolume(vg, *vg.Lv(QStringLiteral("data")), pvs, &why);
    QVERIFY2(thin, qPrintable(why));
    QCOMPARE(thin->Size(), extent);
    Bytes got(4 * block);
    // One read over four blocks covers both leaves, two mapped blocks that are not neighbours, the
    // gap and the mapping to data block 0.
    QCOMPARE(thin->ReadAt(0, got.data(), got.size()), int64_t(got.size()));
    QVERIFY(std::equal(got.begin(), got.begin() + long(2 * block), src.begin()));
    QVERIFY(std::all_of(got.begin() + long(2 * block), got.begin() + long(3 * block), [](uint8_t b) { return b == 0; }));
    QVERIFY(std::equal(got.begin() + long(3 * block), got.end(), src.begin() + long(3 * block)));
    // A mapping past the end of the data volume is an error, not zeros.
    uint8_t tail[16];
    // Block 15 is the last of the 16 blocks in the 1 MiB volume, so the read is within its size
    // and fails because of the mapping alone.
    QCOMPARE(thin->ReadAt(15 * block, tail, sizeof tail), int64_t(-1));
    // Metadata without its magic: refused.
    platform::StoreLE64(pv.data() + metaAt + 32, 1);
    pvs[QByteArray("PVTHIN")] = std::make_shared<MemoryByteSource>(pv);
    // The metadata is checked when the volume is opened, so the failure shows here and not at the
    // first read.
    QVERIFY(!OpenLvmLogicalVolume(vg, *vg.Lv(QStringLiteral("data")), pvs, &why));
    QVERIFY2(why.contains(QLatin1String("no thin-provisioning metadata")), qPrintable(why));
}

} // namespace tst_lvm

// The guiless main uses QCoreApplication, so the tests run without a display. The .moc include
// below is needed because the class with Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_lvm::TestLvm)
#include "tst_lvm.moc"
