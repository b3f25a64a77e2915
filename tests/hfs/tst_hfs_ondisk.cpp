// HFS B-tree node and record decoders on hand-made nodes: what a node may
// claim and still be read, and records whose keys or data reach past them.
#include "recovery/fs/shared/HfsOnDisk.h"

#include <QtTest>
#include <functional>
#include <vector>

namespace tst_hfs_ondisk {

using namespace hfs;

namespace {

void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v)
{
    b[at] = uint8_t(v >> 8);
    b[at + 1] = uint8_t(v);
}

// A leaf node of size bytes with records of the given lengths laid out
// from offset 14.
std::vector<uint8_t> Leaf(size_t size, const std::vector<uint16_t>& lengths)
{
    std::vector<uint8_t> n(size);
    n[8] = 0xFF;
    n[9] = 1;
    Put16(n, 10, uint16_t(lengths.size()));
    size_t off = 14;
    for (size_t i = 0; i < lengths.size(); ++i) {
        Put16(n, size - 2 * (i + 1), uint16_t(off));
        off += lengths[i];
    }
    Put16(n, size - 2 * (lengths.size() + 1), uint16_t(off));
    return n;
}

void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    Put16(b, at, uint16_t(v >> 16));
    Put16(b, at + 2, uint16_t(v));
}

// An extents-overflow leaf of 4096 bytes with two records of file 40 (data
// fork), the first continuing at block 8 with extents (100, 2) and (200, 3).
std::vector<uint8_t> ExtentsLeaf()
{
    std::vector<uint8_t> n = Leaf(4096, {76, 76});
    for (size_t r = 0; r < 2; ++r) {
        const size_t at = 14 + 76 * r;
        Put16(n, at, 10);
        Put32(n, at + 4, 40);
        Put32(n, at + 8, uint32_t(8 + 16 * r));
    }
    Put32(n, 14 + 12, 100);
    Put32(n, 14 + 16, 2);
    Put32(n, 14 + 20, 200);
    Put32(n, 14 + 24, 3);
    return n;
}

using Edit = std::function<void(std::vector<uint8_t>&)>;

} // namespace

} // namespace tst_hfs_ondisk
Q_DECLARE_METATYPE(tst_hfs_ondisk::Edit)
namespace tst_hfs_ondisk {
} // namespace tst_hfs_ondisk
Q_DECLARE_METATYPE(hfs::NodeVerdict)
namespace tst_hfs_ondisk {
} // namespace tst_hfs_ondisk
Q_DECLARE_METATYPE(hfs::RecordVerdict)
namespace tst_hfs_ondisk {

class TestHfsOnDisk : public QObject {
    Q_OBJECT
private slots:
    void nodes_data();
    void nodes();
    void catalogRecords_data();
    void catalogRecords();
    void extentsLeafNodes_data();
    void extentsLeafNodes();
    void extentsLeafOrder();
};

void TestHfsOnDisk::nodes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<hfs::NodeVerdict>("verdict");
    QTest::addColumn<int>("records");
    const Edit none = [](std::vector<uint8_t>&) {};
    QTest::newRow("sound leaf") << 512 << none << NodeVerdict::Ok << 3;
    QTest::newRow("node size not a power of two") << 3000 << none << NodeVerdict::BadSize << 0;
    QTest::newRow("node size above 32 KiB") << 65536 << none << NodeVerdict::BadSize << 0;
    QTest::newRow("more records than fit") << 512 << Edit([](std::vector<uint8_t>& n) { Put16(n, 10, 200); }) << NodeVerdict::BadDescriptor << 0;
    QTest::newRow("unknown kind") << 512 << Edit([](std::vector<uint8_t>& n) { n[8] = 7; }) << NodeVerdict::BadDescriptor << 0;
    QTest::newRow("offset inside the descriptor") << 512 << Edit([](std::vector<uint8_t>& n) { Put16(n, 510, 4); }) << NodeVerdict::BadOffsets << 0;
    QTest::newRow("offset past the node") << 512 << Edit([](std::vector<uint8_t>& n) { Put16(n, 508, 0xFFF0); }) << NodeVerdict::BadOffsets << 0;
    QTest::newRow("offsets out of order") << 512 << Edit([](std::vector<uint8_t>& n) { Put16(n, 506, 20); }) << NodeVerdict::BadOffsets << 0;
    QTest::newRow("offset into the offset table") << 512 << Edit([](std::vector<uint8_t>& n) { Put16(n, 506, 506); }) << NodeVerdict::BadOffsets << 0;
    // A free-space offset that makes no sense: the last record runs to the
    // offset table.
    QTest::newRow("bad free-space offset") << 512 << Edit([](std::vector<uint8_t>& n) { Put16(n, 504, 2); }) << NodeVerdict::Ok << 3;
}

void TestHfsOnDisk::nodes()
{
    QFETCH(int, size);
    QFETCH(Edit, edit);
    QFETCH(hfs::NodeVerdict, verdict);
    QFETCH(int, records);
    std::vector<uint8_t> n = Leaf(size_t(size), {40, 60, 30});
    edit(n);
    NodeView view;
    QCOMPARE(ParseNode(n.data(), n.size(), &view), verdict);
    QCOMPARE(int(view.records.size()), records);
    const size_t tableStart = n.size() - 2 * (view.records.size() + 1);
    for (const RecordSpan& r : view.records)
        QVERIFY(r.offset >= 14 && size_t(r.offset) + r.length <= tableStart);
}

void TestHfsOnDisk::catalogRecords_data()
{
    QTest::addColumn<bool>("classic");
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<hfs::RecordVerdict>("verdict");
    QTest::addColumn<QString>("name");
    // HFS+: key length, parent, name length, UTF-16 name, then the data.
    QByteArray plusKey = QByteArray::fromHex("000c" "00000002" "0003" "0061" "0062" "0063");
    QByteArray file(248, '\0');
    file[1] = 2;
    file[11] = 0x20; // file id 0x20
    QTest::newRow("HFS+ file") << false << (plusKey + file) << RecordVerdict::Ok << QStringLiteral("abc");
    QTest::newRow("HFS+ file cut short") << false << (plusKey + file.left(200)) << RecordVerdict::DataPastEnd << QString();
    QByteArray longName = QByteArray::fromHex("000c" "00000002" "0009" "0061");
    QTest::newRow("HFS+ name longer than its key") << false << (longName + file) << RecordVerdict::KeyPastEnd << QString();
    QByteArray hugeKey = QByteArray::fromHex("7000" "00000002" "0000");
    QTest::newRow("HFS+ key longer than the record") << false << (hugeKey + file) << RecordVerdict::KeyPastEnd << QString();
    QByteArray thread = QByteArray::fromHex("0006" "00000010" "0000" "0003" "0000" "00000002" "0000");
    QTest::newRow("HFS+ thread") << false << thread << RecordVerdict::Thread << QString();
    QByteArray badType = QByteArray::fromHex("0006" "00000010" "0000" "0009") + QByteArray(300, '\0');
    QTest::newRow("HFS+ unknown type") << false << badType << RecordVerdict::BadType << QString();
    // Classic HFS: key length byte, reserved, parent, name length, name;
    // data from the next even offset.
    QByteArray classicKey = QByteArray::fromHex("0a" "00" "00000002" "03") + QByteArray("abc") + QByteArray(2, '\0');
    QByteArray cfile(102, '\0');
    cfile[0] = 2;
    QTest::newRow("classic file") << true << (classicKey + cfile) << RecordVerdict::Ok << QStringLiteral("abc");
    QTest::newRow("classic name past its key") << true << (QByteArray::fromHex("0a" "00" "00000002" "1e") + QByteArray(40, 'a') + cfile)
                                               << RecordVerdict::KeyPastEnd << QString();
    QTest::newRow("classic file cut short") << true << (classicKey + cfile.left(60)) << RecordVerdict::DataPastEnd << QString();
}

void TestHfsOnDisk::catalogRecords()
{
    QFETCH(bool, classic);
    QFETCH(QByteArray, record);
    QFETCH(hfs::RecordVerdict, verdict);
    QFETCH(QString, name);
    CatalogRecord r;
    QCOMPARE(DecodeCatalogRecord(reinterpret_cast<const uint8_t*>(record.constData()), size_t(record.size()), classic, &r), verdict);
    if (verdict != RecordVerdict::Ok)
        return;
    const QString got = classic ? QString::fromLatin1(r.classicName.data(), int(r.classicName.size()))
                                : QString::fromUtf16(r.name.data(), int(r.name.size()));
    QCOMPARE(got, name);
    QCOMPARE(r.parentId, 2u);
    QCOMPARE(int(r.type), int(kCatalogFile));
}


void TestHfsOnDisk::extentsLeafNodes_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("taken");
    QTest::newRow("two records") << Edit([](std::vector<uint8_t>&) {}) << true;
    QTest::newRow("an index node") << Edit([](std::vector<uint8_t>& n) { n[8] = 0; }) << false;
    QTest::newRow("reserved word set") << Edit([](std::vector<uint8_t>& n) { n[13] = 1; }) << false;
    QTest::newRow("key length 12") << Edit([](std::vector<uint8_t>& n) { Put16(n, 14 + 76, 12); }) << false;
    QTest::newRow("a record of 78 bytes") << Edit([](std::vector<uint8_t>& n) { Put16(n, 4096 - 4, 14 + 78); }) << false;
    QTest::newRow("an odd offset") << Edit([](std::vector<uint8_t>& n) { Put16(n, 4096 - 6, 14 + 153); }) << false;
    // More records than 76-byte records and their offsets can fill (the
    // bound must not wrap for a large count).
    QTest::newRow("count 53") << Edit([](std::vector<uint8_t>& n) { Put16(n, 10, 53); }) << false;
    QTest::newRow("count 0xFFFF") << Edit([](std::vector<uint8_t>& n) { Put16(n, 10, 0xFFFF); }) << false;
    QTest::newRow("an extent past the volume") << Edit([](std::vector<uint8_t>& n) { Put32(n, 14 + 20, 998); }) << false;
    QTest::newRow("a count that wraps") << Edit([](std::vector<uint8_t>& n) { Put32(n, 14 + 24, 0xFFFFFFF0); }) << false;
}

void TestHfsOnDisk::extentsLeafNodes()
{
    QFETCH(Edit, edit);
    QFETCH(bool, taken);
    std::vector<uint8_t> n = ExtentsLeaf();
    Put32(n, 0, 7); // forward link
    Put32(n, 4, 5); // back link
    edit(n);
    uint32_t back = 0, forward = 0;
    std::vector<ExtentRecord> records;
    QCOMPARE(IsExtentsLeafNode(n.data(), n.size(), 1000, &back, &forward, &records), taken);
    if (!taken)
        return;
    QCOMPARE(back, 5u);
    QCOMPARE(forward, 7u);
    QCOMPARE(int(records.size()), 2);
    QCOMPARE(records[0].fileId, 40u);
    QCOMPARE(records[0].startBlock, 8u);
    QCOMPARE(records[0].extents[1].start, 200u);
    QCOMPARE(records[0].extents[1].count, 3u);
    QCOMPARE(records[1].startBlock, 24u);
}

void TestHfsOnDisk::extentsLeafOrder()
{
    // Nodes of 8 sectors of a tree whose first node lies at sector 1000:
    // node n at 1000 + 8n. The chain 1 -> 4 -> 2 is found out of list
    // order; node 9 (linked from nowhere) and a node whose link points at
    // an earlier one follow in list order, so a cycle ends the chain.
    auto node = [](uint32_t number, uint32_t back, uint32_t forward) {
        HfsExtentsLeafNode n;
        n.firstSector = 1000 + 8 * uint64_t(number);
        n.sectorCount = 8;
        n.backLink = back;
        n.forwardLink = forward;
        return n;
    };
    std::vector<HfsExtentsLeafNode> list{node(2, 4, 1), node(9, 3, 0), node(4, 1, 2), node(1, 0, 4)};
    SortExtentsLeafList(list);
    QCOMPARE(list.front().firstSector, 1008u);
    OrderExtentsLeafChain(list, 1000);
    QList<uint64_t> numbers;
    for (const HfsExtentsLeafNode& n : list)
        numbers << (n.firstSector - 1000) / 8;
    QCOMPARE(numbers, QList<uint64_t>({1, 4, 2, 9}));
    // The last node's link back to node 1 (a cycle) did not restart the chain.
    QCOMPARE(list.back().order, 4u);
}

} // namespace tst_hfs_ondisk

QTEST_GUILESS_MAIN(tst_hfs_ondisk::TestHfsOnDisk)
#include "tst_hfs_ondisk.moc"
