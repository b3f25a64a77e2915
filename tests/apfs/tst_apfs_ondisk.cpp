// The APFS decoders on hand-made buffers: names and lengths that run past
// their record, table entries outside their node, superblock geometry, the
// compression forms a compressed file's attribute and resource fork hold.
#include "recovery/fs/apfs/ApfsOnDisk.h"
#include "recovery/fs/apfs/Lzvn.h"
#include "tests/apfs/LzfseSample.h"

#include <QCryptographicHash>
#include <QtTest>
#include <zlib.h>

#include <cstring>
#include <vector>

namespace tst_apfs_ondisk {

using namespace apfs;

namespace {

// The three Put helpers write little-endian one byte at a time, so the buffers come out the same
// on any host and at any alignment. They index without a bounds check, so the caller must size the
// buffer first. Put16(b, 0, 0x81A4) stores A4 81.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) { b[at] = uint8_t(v); b[at + 1] = uint8_t(v >> 8); }
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i)); }
void Put64(std::vector<uint8_t>& b, size_t at, uint64_t v) { for (int i = 0; i < 8; ++i) b[at + i] = uint8_t(v >> (8 * i)); }

// Builds a zeroed key whose first eight bytes carry the record kind in the top four bits and the
// object id in the low 60. Kind 3 with id 16 gives 0x3000000000000010. The total must be at least
// 8, and the caller fills whatever follows the header.
std::vector<uint8_t> KeyHeader(uint8_t kind, uint64_t oid, size_t total)
{
    std::vector<uint8_t> k(total, 0);
    Put64(k, 0, (uint64_t(kind) << 60) | oid);
    return k;
}

QByteArray Zlib(const QByteArray& in)
{
    // compressBound gives the worst-case size, so the output buffer is large enough before
    // compressing. compress then overwrites n with the bytes really produced, and the resize drops
    // the unused tail, which would otherwise pass for payload.
    uLongf n = compressBound(uLong(in.size()));
    QByteArray out(int(n), 0);
    compress(reinterpret_cast<Bytef*>(out.data()), &n, reinterpret_cast<const Bytef*>(in.constData()), uLong(in.size()));
    out.resize(int(n));
    return out;
}

// Puts a 16-byte header before the payload: four signature bytes, the method at 4, the
// uncompressed size at 8. The size is taken as given and not derived from the payload, which lets
// a row state a size its data cannot supply.
QByteArray CompressionAttribute(uint32_t type, uint64_t size, const QByteArray& payload)
{
    std::vector<uint8_t> h(16, 0);
    std::memcpy(h.data(), "fpmc", 4);
    Put32(h, 4, type);
    Put64(h, 8, size);
    return QByteArray(reinterpret_cast<const char*>(h.data()), 16) + payload;
}

// A leaf node of the file-system tree with variable-size entries: each
// (key, value) pair placed as the system places them.
std::vector<uint8_t> LeafNode(const std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>>& records,
                              uint16_t flags = 2 | 1)
{
    // Keys grow upwards from the end of the table and values grow downwards from the end of the
    // node, so a value's offset is stored as its distance back from valueEnd. With two records of
    // an 8-byte key and a 92-byte value, the table is 16 bytes, keys start at 72 and valueEnd is
    // 4056. The values then lie at 3964 (offset 92) and 3872 (offset 184).
    std::vector<uint8_t> n(4096, 0);
    Put32(n, 24, kTypeBtreeNode);
    Put32(n, 28, kSubtypeFsTree);
    Put16(n, 32, flags);
    Put16(n, 34, 0);
    Put32(n, 36, uint32_t(records.size()));
    const uint16_t tocLen = uint16_t(records.size() * 8);
    Put16(n, 40, 0);
    Put16(n, 42, tocLen);
    const size_t keyStart = 56 + tocLen;
    // Flag bit 1 marks a root node, which keeps 40 bytes of tree information at its end. Values
    // are measured back from before that area, not from the end of the node.
    const size_t valueEnd = 4096 - ((flags & 1) ? 40 : 0);
    size_t k = 0, v = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        std::memcpy(n.data() + keyStart + k, r.first.data(), r.first.size());
        // v grows before the copy because the offset names the value's start, counted backwards.
        // For keys it is the other way round: k grows only after its entry is written.
        v += r.second.size();
        std::memcpy(n.data() + valueEnd - v, r.second.data(), r.second.size());
        Put16(n, 56 + 8 * i, uint16_t(k));
        Put16(n, 56 + 8 * i + 2, uint16_t(r.first.size()));
        Put16(n, 56 + 8 * i + 4, uint16_t(v));
        Put16(n, 56 + 8 * i + 6, uint16_t(r.second.size()));
        k += r.first.size();
    }
    return n;
}

} // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data supplies.
// QFETCH looks columns up by name and type, so a renamed or retyped column has to change in both
// slots. Every row builds its own buffers, so the tests share no state.
class TestApfsOnDisk : public QObject {
    Q_OBJECT
private slots:
    void checksum();
    void containerSuperblock_data();
    void containerSuperblock();
    void nodeEntries_data();
    void nodeEntries();
    void dirRecordNames_data();
    void dirRecordNames();
    void inodeFields_data();
    void inodeFields();
    void xattrAndExtent();
    void inlineCompression_data();
    void inlineCompression();
    void resourceFork_data();
    void resourceFork();
    void roles();
    void lzvn_data();
    void lzvn();
    void lzvnBlockTable_data();
    void lzvnBlockTable();
    void lzfseStreams_data();
    void lzfseStreams();
};

void TestApfsOnDisk::checksum()
{
    // The fill starts at byte 8 because the first eight bytes hold the checksum itself. They are
    // still zero when the sum is computed and stored.
    std::vector<uint8_t> b(4096);
    for (size_t i = 8; i < b.size(); ++i)
        b[i] = uint8_t(i * 7 + 3);
    Put64(b, 0, ObjectChecksum(b.data(), b.size()));
    QVERIFY(ChecksumValid(b.data(), b.size()));
    // A single changed bit in the body is enough to make the stored sum wrong.
    b[1000] ^= 1;
    QVERIFY(!ChecksumValid(b.data(), b.size()));
    QVERIFY(!ChecksumValid(b.data(), 16)); // shorter than a header
}

void TestApfsOnDisk::containerSuperblock_data()
{
    QTest::addColumn<uint32_t>("blockSize");
    QTest::addColumn<uint32_t>("maxVolumes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("volumes");
    QTest::newRow("4 KiB, one volume") << 4096u << 100u << true << 1;
    // The buffer stays 4096 bytes in every row, so this one also shows that a superblock is read
    // from less than one of its own blocks.
    QTest::newRow("64 KiB") << 65536u << 100u << true << 1;
    // 5000 lies between the two limits, so only the power-of-two rule can refuse it.
    QTest::newRow("not a power of two") << 5000u << 100u << false << 0;
    QTest::newRow("below 4 KiB") << 2048u << 100u << false << 0;
    QTest::newRow("above 64 KiB") << 131072u << 100u << false << 0;
    // An absurd volume count does not refuse the superblock. It is held to the 100 slots of the
    // table, and the one filled slot still yields one volume.
    QTest::newRow("volume count past the table") << 4096u << 0xFFFFFFFFu << true << 1;
}

void TestApfsOnDisk::containerSuperblock()
{
    QFETCH(uint32_t, blockSize);
    QFETCH(uint32_t, maxVolumes);
    QFETCH(bool, accepted);
    QFETCH(int, volumes);
    std::vector<uint8_t> b(4096, 0);
    std::memcpy(b.data() + 32, "NXSB", 4);
    Put32(b, 36, blockSize);
    Put64(b, 40, 1000);
    Put32(b, 180, maxVolumes);
    // Only the first slot of the volume table is filled. The zero slots after it must not be
    // reported as volumes.
    Put64(b, 184, 1026);
    ContainerSuperblock sb;
    QCOMPARE(ParseContainerSuperblock(b.data(), b.size(), &sb), accepted);
    if (accepted) {
        QCOMPARE(int(sb.volumeOids.size()), volumes);
        QVERIFY(sb.maxFileSystems <= 100);
    }
    // One wrong letter in the signature must refuse the buffer, including in the rows whose
    // geometry was accepted just before.
    std::memcpy(b.data() + 32, "NXSC", 4);
    QVERIFY(!ParseContainerSuperblock(b.data(), b.size(), &sb));
}

void TestApfsOnDisk::nodeEntries_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("outside");
    QTest::newRow("intact") << 0 << true << 2 << 0;
    // The 16-byte table holds two 8-byte entries. The other 98 of the claimed 100 are counted as
    // outside and not read.
    QTest::newRow("key count beyond the table") << 1 << true << 2 << 98;
    QTest::newRow("value offset before the node") << 2 << true << 1 << 1;
    QTest::newRow("key running into the values") << 3 << true << 1 << 1;
    // The last two rows refuse the whole node, because its header contradicts itself or its table
    // cannot fit. In the rows before them only the bad entries are dropped and the rest of the
    // node stays usable.
    QTest::newRow("leaf flag on an index level") << 4 << false << 0 << 0;
    QTest::newRow("table longer than the node") << 5 << false << 0 << 0;
}

void TestApfsOnDisk::nodeEntries()
{
    QFETCH(int, damage);
    QFETCH(bool, parsed);
    QFETCH(int, entries);
    QFETCH(int, outside);
    auto key = KeyHeader(3, 16, 8);
    std::vector<uint8_t> val(92, 0);
    std::vector<uint8_t> n = LeafNode({{key, val}, {key, val}});
    switch (damage) {
    case 1: Put32(n, 36, 100); break;
    // This is the second entry's value offset. Values are counted back from 4056, so 5000 would
    // start before the node's first byte.
    case 2: Put16(n, 56 + 8 + 4, 5000); break;
    // This is the second entry's key offset, counted from the end of the table at 72. The key
    // would start at 4072, past the 4056 where the value area ends.
    case 3: Put16(n, 56 + 8, 4000); break;
    case 4: Put16(n, 34, 1); break;
    case 5: Put16(n, 42, 0xFFF0); break;
    default: break;
    }
    BtreeNode node;
    QCOMPARE(ParseBtreeNode(n.data(), n.size(), &node), parsed);
    if (!parsed)
        return;
    QCOMPARE(int(node.entries.size()), entries);
    QCOMPARE(int(node.entriesOutside), outside);
    for (const NodeEntry& e : node.entries) {
        // The decoded offsets count from the start of the node, whatever base the table used. The
        // bound is 4056 because the node is a root and its last 40 bytes belong to neither keys
        // nor values.
        QVERIFY(e.keyOffset + e.keyLength <= 4096 - 40);
        QVERIFY(e.valueOffset + e.valueLength <= 4096 - 40);
    }
    QVERIFY(!ParseBtreeNode(n.data(), 2048, &node)); // smaller than any node
}

void TestApfsOnDisk::dirRecordNames_data()
{
    // Lengths are passed to QByteArray explicitly so that the terminating zero is part of the
    // name. The stored length counts it too, while the decoded name must not contain it.
    QTest::addColumn<QByteArray>("name");  // with its terminating zero
    QTest::addColumn<int>("lengthField");  // as stored (-1: the name's length)
    QTest::addColumn<bool>("hashed");
    QTest::addColumn<QString>("expected"); // empty: refused
    QTest::newRow("hashed key") << QByteArray("a_file", 7) << -1 << true << QStringLiteral("a_file");
    QTest::newRow("plain key") << QByteArray("old", 4) << -1 << false << QStringLiteral("old");
    QTest::newRow("UTF-8") << QByteArray("M\xc3\xbcnchen.txt", 13) << -1 << true << QStringLiteral("M\u00fcnchen.txt");
    // 200 fits the ten-bit length field but runs past the four name bytes in the key, so the
    // record is refused and the name is not shortened to fit.
    QTest::newRow("length longer than the key") << QByteArray("abc", 4) << 200 << true << QString();
    QTest::newRow("length zero") << QByteArray("abc", 4) << 0 << true << QString();
    QTest::newRow("only a terminator") << QByteArray("\0", 1) << -1 << true << QString();
}

void TestApfsOnDisk::dirRecordNames()
{
    QFETCH(QByteArray, name);
    QFETCH(int, lengthField);
    QFETCH(bool, hashed);
    QFETCH(QString, expected);
    // After the 8-byte header a hashed key has a 4-byte field and a plain key a 2-byte length, so
    // the name starts at 12 or at 10.
    const size_t head = hashed ? 12 : 10;
    auto key = KeyHeader(9, 2, head + size_t(name.size()));
    const uint32_t len = lengthField < 0 ? uint32_t(name.size()) : uint32_t(lengthField);
    // The hashed form packs the length into the low ten bits and a hash above them. The non-zero
    // filler 0x12345 makes the test fail if the decoder does not mask the length.
    if (hashed)
        Put32(key, 8, len | (0x12345u << 10));
    else
        Put16(key, 8, uint16_t(len));
    std::memcpy(key.data() + head, name.constData(), size_t(name.size()));
    std::vector<uint8_t> val(18, 0);
    Put64(val, 0, 17);
    // 8 is the directory entry type of a regular file.
    Put16(val, 16, 8);
    DirRecord r;
    const bool ok = ParseDirRecord(key.data(), key.size(), val.data(), val.size(), &r);
    // An empty expected name stands for refusal, which works because no accepted record here has
    // an empty name.
    QCOMPARE(ok, !expected.isEmpty());
    if (ok) {
        QCOMPARE(r.name, expected);
        QCOMPARE(r.parentId, uint64_t(2));
        QCOMPARE(r.fileId, uint64_t(17));
        QCOMPARE(int(r.type), 8);
    }
}

void TestApfsOnDisk::inodeFields_data()
{
    QTest::addColumn<bool>("streamFirst");
    QTest::addColumn<int>("cut");         // bytes taken off the value's end
    QTest::addColumn<QString>("name");
    QTest::addColumn<qulonglong>("size");
    QTest::newRow("name then data stream") << false << 0 << QStringLiteral("passwords.txt") << 116ull;
    QTest::newRow("data stream then name") << true << 0 << QStringLiteral("passwords.txt") << 116ull;
    // The value is 160 bytes long. Cutting 30 leaves 130, so the name at 104 to 120 survives while
    // the stream at 120 to 160 is incomplete and must be ignored.
    QTest::newRow("data stream cut off") << false << 30 << QStringLiteral("passwords.txt") << 0ull;
    // Cutting 60 leaves 100 bytes, so the field data from 104 on and the second descriptor are
    // both gone. The inode is still accepted on its fixed part, with no name and size 0.
    QTest::newRow("both cut off") << true << 60 << QString() << 0ull;
}

void TestApfsOnDisk::inodeFields()
{
    QFETCH(bool, streamFirst);
    QFETCH(int, cut);
    QFETCH(QString, name);
    QFETCH(qulonglong, size);
    const QByteArray n("passwords.txt", 14); // 14 bytes, padded to 16
    // The value is a 92-byte fixed part, a 4-byte field header, two 4-byte descriptors from 96,
    // then the field data from 104: a 14-byte name padded to 16 and a 40-byte data stream.
    std::vector<uint8_t> val(96 + 8 + 16 + 40, 0);
    Put64(val, 0, 2);
    Put64(val, 8, 18);
    // 0x81A4 is octal 100644, a regular file, which is why IsFolder must be false below.
    Put16(val, 80, 0x81A4);
    Put16(val, 92, 2);
    // Field data lies in the order of the descriptors, and each item is rounded up to eight bytes.
    // With the name first, the stream starts at 104 + 16 and not at 104 + 14.
    const size_t nameAt = streamFirst ? 104 + 40 : 104;
    const size_t streamAt = streamFirst ? 104 : 104 + 16;
    val[96 + 0] = streamFirst ? 8 : 4;
    Put16(val, 96 + 2, streamFirst ? 40 : 14);
    val[96 + 4] = streamFirst ? 4 : 8;
    Put16(val, 96 + 6, streamFirst ? 14 : 40);
    std::memcpy(val.data() + nameAt, n.constData(), 14);
    Put64(val, streamAt, 116);
    Put64(val, streamAt + 8, 4096);
    // The cut comes after all the writes, since the unchecked Put helpers need the full buffer.
    val.resize(val.size() - size_t(cut));
    auto key = KeyHeader(3, 18, 8);
    InodeRecord r;
    QVERIFY(ParseInode(key.data(), key.size(), val.data(), val.size(), &r));
    QCOMPARE(r.name, name);
    QCOMPARE(qulonglong(r.dataSize), size);
    QCOMPARE(r.hasDataStream, size != 0);
    QVERIFY(!r.IsFolder());
    // A value shorter than the fixed part is refused.
    QVERIFY(!ParseInode(key.data(), key.size(), val.data(), 80, &r));
}

void TestApfsOnDisk::xattrAndExtent()
{
    // An embedded attribute, one kept in a stream, and one whose data
    // length runs past its value.
    const QByteArray name("com.apple.decmpfs", 18);
    // The key is the 8-byte header, a 2-byte name length, then the name with its zero: 17
    // characters and 18 bytes.
    auto key = KeyHeader(4, 30, 10 + size_t(name.size()));
    Put16(key, 8, uint16_t(name.size()));
    std::memcpy(key.data() + 10, name.constData(), size_t(name.size()));
    std::vector<uint8_t> val(4 + 20, 0);
    // The flag 2 marks data embedded in the value and 1 marks data kept in a stream. The length at
    // 2 counts the bytes after the 4-byte value header, here 20 of 24.
    Put16(val, 0, 2);
    Put16(val, 2, 20);
    XattrRecord x;
    QVERIFY(ParseXattr(key.data(), key.size(), val.data(), val.size(), &x));
    QVERIFY(x.embedded);
    QCOMPARE(x.name, QStringLiteral("com.apple.decmpfs"));
    QCOMPARE(x.data.size(), 20);
    // Switching the flag makes the same bytes read as a stream id at 4 and a size at 12. The
    // length of 20 still covers both.
    Put16(val, 0, 1);
    Put64(val, 4, 77);
    Put64(val, 12, 5000);
    QVERIFY(ParseXattr(key.data(), key.size(), val.data(), val.size(), &x));
    QCOMPARE(x.streamId, uint64_t(77));
    QCOMPARE(x.streamSize, uint64_t(5000));
    // 400 bytes are claimed where 20 follow, so the record is refused although the stream id and
    // size are within reach.
    Put16(val, 2, 400);
    QVERIFY(!ParseXattr(key.data(), key.size(), val.data(), val.size(), &x));

    // File extent: the flag bits above the length are not part of it.
    auto ek = KeyHeader(8, 18, 16);
    Put64(ek, 8, 8192);
    std::vector<uint8_t> ev(24, 0);
    // The length takes the low 56 bits and the flags the top byte. Without a mask, 12288 would
    // decode as an enormous length.
    Put64(ev, 0, (uint64_t(0x20) << 56) | 12288);
    Put64(ev, 8, 500);
    FileExtentRecord f;
    QVERIFY(ParseFileExtent(ek.data(), ek.size(), ev.data(), ev.size(), &f));
    QCOMPARE(f.logical, uint64_t(8192));
    QCOMPARE(f.length, uint64_t(12288));
    QCOMPARE(f.physical, uint64_t(500));
    // A key of eight bytes has a valid header but no logical offset.
    QVERIFY(!ParseFileExtent(ek.data(), 8, ev.data(), ev.size(), &f));
}

void TestApfsOnDisk::inlineCompression_data()
{
    const QByteArray text = QByteArray("The quick brown fox jumps over the lazy dog. ").repeated(40);
    QTest::addColumn<QByteArray>("attribute");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("zlib") << CompressionAttribute(3, quint64(text.size()), Zlib(text)) << true << text;
    // In a zlib attribute, a leading 0xFF says that the rest is stored as is. LZVN attributes use
    // 0x06 for this, a byte that would otherwise end the stream at once.
    QTest::newRow("stored after a marker") << CompressionAttribute(3, 5, QByteArray("\xff" "hello", 6)) << true << QByteArray("hello");
    QTest::newRow("stored") << CompressionAttribute(9, 5, QByteArray("hello")) << true << QByteArray("hello");
    QTest::newRow("zlib cut short") << CompressionAttribute(3, quint64(text.size()), Zlib(text).left(20)) << false << QByteArray();
    // A stated size that the data cannot fill is an error. The decoder does not pad or return a
    // short result.
    QTest::newRow("size larger than the data") << CompressionAttribute(9, 500, QByteArray("hello")) << false << QByteArray();
    // The literal is split after \x02 because a hex escape takes every hex digit that follows, and
    // 'a' and 'b' are hex digits.
    QTest::newRow("LZVN") << CompressionAttribute(7, 6, QByteArray("\x88\x02" "ab\x06", 5)) << true << QByteArray("ababab");
    QTest::newRow("LZVN stored after a marker") << CompressionAttribute(7, 5, QByteArray("\x06" "hello", 6)) << true << QByteArray("hello");
    QTest::newRow("LZVN shorter than its size") << CompressionAttribute(7, 9, QByteArray("\x88\x02" "ab\x06", 5)) << false << QByteArray();
    // A whole LZVN block without an end block: signature, output size 6, payload size 5, then the
    // five payload bytes. The row that joins it to a stored block expects 6 + 2 = 8 bytes.
    const QByteArray vn("bvxn\x06\0\0\0\x05\0\0\0\x88\x02" "ab\x06", 17);
    QTest::newRow("LZFSE, stored block") << CompressionAttribute(11, 5, QByteArray("bvx-\x05\0\0\0" "hellobvx$", 17)) << true
                                         << QByteArray("hello");
    QTest::newRow("LZFSE, LZVN block then stored block")
        << CompressionAttribute(11, 8, vn + QByteArray("bvx-\x02\0\0\0" "cdbvx$", 14)) << true << QByteArray("abababcd");
    // Both the block and the attribute promise 7 bytes, while the payload ends after 6.
    QTest::newRow("LZFSE, LZVN block giving less than it says") << CompressionAttribute(11, 7, QByteArray("bvxn\x07\0\0\0\x05\0\0\0\x88\x02" "ab\x06" "bvx$", 21))
                                                          << false << QByteArray();
    // These 16 bytes are too few for the header of such a block. Sound entropy-coded blocks are
    // tested in lzfseStreams.
    QTest::newRow("LZFSE, entropy-coded block") << CompressionAttribute(11, 5, QByteArray("bvx2\x05\0\0\0\0\0\0\0" "bvx$", 16)) << false
                                                << QByteArray();
    QTest::newRow("LZFSE without its end block") << CompressionAttribute(11, 5, QByteArray("bvx-\x05\0\0\0" "hello", 13)) << false
                                                 << QByteArray();
    // The block claims 65535 stored bytes and five follow.
    QTest::newRow("LZFSE stored block past its data") << CompressionAttribute(11, 5, QByteArray("bvx-\xff\xff\0\0" "hello", 13)) << false
                                                      << QByteArray();
    // The payload would be readable as stored data, so it is the method number alone that makes
    // this fail.
    QTest::newRow("other method") << CompressionAttribute(10, 5, QByteArray("hello")) << false << QByteArray();
    QTest::newRow("no header") << QByteArray("fpm") << false << QByteArray();
}

void TestApfsOnDisk::inlineCompression()
{
    QFETCH(QByteArray, attribute);
    QFETCH(bool, decoded);
    QFETCH(QByteArray, expected);
    QByteArray out;
    // A failed decode may leave bytes in the output, so its content is not compared then. It is
    // only held to 1 MiB, so that bad input cannot make it grow without limit.
    QCOMPARE(DecodeInlineCompressed(attribute, &out), decoded);
    if (decoded)
        QCOMPARE(out, expected);
    else
        QVERIFY(out.size() <= 1 << 20);
}

void TestApfsOnDisk::resourceFork_data()
{
    QTest::addColumn<uint32_t>("count");
    QTest::addColumn<uint32_t>("chunkLength");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("two chunks") << 2u << 10u << true;
    // A table of 0x10000000 entries at eight bytes each would take 2 GiB. The count has to be
    // checked against the fork before anything is sized from it.
    QTest::newRow("count past the fork") << 0x10000000u << 10u << false;
    QTest::newRow("chunk past the fork") << 2u << 0xFFFFFF00u << false;
}

void TestApfsOnDisk::resourceFork()
{
    QFETCH(uint32_t, count);
    QFETCH(uint32_t, chunkLength);
    QFETCH(bool, accepted);
    // The 300 bytes are a 0x100-byte header, a 4-byte length, a 4-byte chunk count, two 8-byte
    // entries and 20 bytes of chunk data.
    std::vector<uint8_t> fork(0x100 + 4 + 4 + 16 + 20, 0);
    // The fork's header is big-endian while the chunk table is little-endian, so this offset
    // cannot be written with Put32.
    fork[2] = 0x01; // data at 0x100 (big-endian)
    const size_t table = 0x104;
    Put32(fork, table, count);
    // Offset 20 is the count plus two entries, 4 + 16, which is just past the table when counted
    // from the table's start. Both entries name the same place, as the test only needs them to be
    // in range.
    Put32(fork, table + 4, 20);
    Put32(fork, table + 8, chunkLength);
    Put32(fork, table + 12, 20);
    Put32(fork, table + 16, 10);
    std::vector<std::pair<uint32_t, uint32_t>> chunks;
    QCOMPARE(ParseResourceForkTable(fork.data(), fork.size(), &chunks), accepted);
    if (accepted) {
        QCOMPARE(int(chunks.size()), int(count));
        // The sum is made in 64 bits because it can wrap in 32: 280 + 0xFFFFFF00 would become 24
        // and look as if it fitted.
        for (const auto& c : chunks)
            QVERIFY(uint64_t(c.first) + c.second <= fork.size());
    }
    // A stored chunk and a zlib chunk, each held to the limit given.
    QByteArray out;
    const uint8_t stored[] = {0xFF, 'a', 'b', 'c', 'd'};
    // The marker byte is not output, and the limit of 3 cuts the four stored bytes. Reaching the
    // limit counts as success.
    QVERIFY(DecodeResourceChunk(stored, sizeof stored, 3, &out));
    QCOMPARE(out, QByteArray("abc"));
    // 100000 bytes are compressed but only 65536 are allowed out. The chunk still decodes, with
    // its output stopped at the limit.
    const QByteArray z = Zlib(QByteArray(100000, 'x'));
    QVERIFY(DecodeResourceChunk(reinterpret_cast<const uint8_t*>(z.constData()), size_t(z.size()), 65536, &out));
    QCOMPARE(out.size(), 65536);
}

void TestApfsOnDisk::roles()
{
    QCOMPARE(NormaliseRole(64), uint16_t(64));
    QCOMPARE(NormaliseRole(1), uint16_t(1));
    // 5 sets two bits at once and names no single role, so it becomes 0, which has no name.
    QCOMPARE(NormaliseRole(5), uint16_t(0));
    QCOMPARE(NormaliseRole(0xFFFF), uint16_t(0));
    QCOMPARE(RoleName(64), QStringLiteral("Data"));
    QCOMPARE(RoleName(0), QString());
}

void TestApfsOnDisk::lzvn_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("maxOut");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("expected");
    // The enum values travel as int, so the data columns need no metatype registration for
    // LzvnResult.
    const int end = int(LzvnResult::End), full = int(LzvnResult::Full);
    // 0x88 is 10 001 000 in bits: two literals, a match length of 1 + 3 = 4, and the high bits of
    // the distance. The next byte gives the low part, 2. The distance comes before the literals in
    // the stream.
    const QByteArray abab("\x88\x02" "ab", 4); // "ab", then 4 bytes from 2 back
    QTest::newRow("few literals") << QByteArray("\xe5" "hello\x06", 7) << 100 << end << QByteArray("hello");
    // The longer form stores the count less 16, so the byte 4 means 20 literals.
    QTest::newRow("many literals") << QByteArray("\xe0\x04" "abcdefghijklmnopqrst\x06", 23) << 100 << end
                                   << QByteArray("abcdefghijklmnopqrst");
    QTest::newRow("small distance") << abab + '\x06' << 100 << end << QByteArray("ababab");
    // 'x', then 3 bytes from 2 back again.
    QTest::newRow("previous distance with a literal") << abab + QByteArray("\x46" "x\x06", 3) << 100 << end
                                                      << QByteArray("abababxbxb");
    // 3 and then 17 more bytes from 2 back.
    QTest::newRow("matches at the previous distance") << abab + QByteArray("\xf3\xf0\x01\x06", 4) << 100 << end
                                                      << QByteArray("ab").repeated(13);
    // After three literals, the bytes a0 0e 00 hold a distance of 3 and a match length of 2 + 3 =
    // 5. The match is longer than its distance, so it must be copied byte by byte to repeat what
    // it has just written.
    QTest::newRow("medium distance") << QByteArray("\xe3" "xyz\xa0\x0e\x00\x06", 8) << 100 << end << QByteArray("xyzxyzxy");
    // The opcode 0x47 brings one literal, a match length of 3 and a 16-bit distance. The literal
    // 'm' is output before the match, so going 3 back reaches the 'k'.
    QTest::newRow("large distance") << QByteArray("\xe2" "kl\x47\x03\x00" "m\x06", 8) << 100 << end << QByteArray("klmklm");
    QTest::newRow("no-operation opcodes") << QByteArray("\x0e\x16\xe1" "q\x06", 5) << 100 << end << QByteArray("q");
    // The output stops at its limit, inside a match.
    QTest::newRow("output limit") << abab + QByteArray("\xf3\xf0\x01\x06", 4) << 10 << full << QByteArray("ababababab");
    // Two bytes have been written when the match asks for one 5 back.
    QTest::newRow("distance before the start") << QByteArray("\x88\x05" "ab\x06", 5) << 100 << int(LzvnResult::BadMatch)
                                               << QByteArray();
    QTest::newRow("distance 0") << QByteArray("\xe1" "a\x08\x00\x06", 5) << 100 << int(LzvnResult::BadMatch) << QByteArray();
    QTest::newRow("previous distance before any match") << QByteArray("\xe1" "a\xf3\x06", 4) << 100
                                                        << int(LzvnResult::BadMatch) << QByteArray();
    QTest::newRow("undefined opcode") << QByteArray("\xe1" "a\x72\x06", 4) << 100 << int(LzvnResult::BadOpcode) << QByteArray();
    QTest::newRow("undefined opcode 0x1e") << QByteArray("\x1e\x06", 2) << 100 << int(LzvnResult::BadOpcode) << QByteArray();
    QTest::newRow("cut inside literals") << QByteArray("\xe5" "he", 3) << 100 << int(LzvnResult::Truncated) << QByteArray();
    QTest::newRow("cut inside an opcode") << QByteArray("\xe1" "a\xa0\x0e", 4) << 100 << int(LzvnResult::Truncated)
                                          << QByteArray();
    // Running out of input is an error even between opcodes. Only the end opcode or a full output
    // finishes a stream properly.
    QTest::newRow("no end") << QByteArray("\xe1" "a", 2) << 100 << int(LzvnResult::Truncated) << QByteArray();
}

void TestApfsOnDisk::lzvn()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, maxOut);
    QFETCH(int, result);
    QFETCH(QByteArray, expected);
    QByteArray out;
    QCOMPARE(int(LzvnDecode(reinterpret_cast<const uint8_t*>(stream.constData()), size_t(stream.size()), size_t(maxOut), &out)),
             result);
    // The limit holds for failed streams too. Their bytes are not compared, since the expected
    // column is only a placeholder in those rows.
    QVERIFY(out.size() <= maxOut);
    if (result == int(LzvnResult::End) || result == int(LzvnResult::Full))
        QCOMPARE(out, expected);
}

void TestApfsOnDisk::lzvnBlockTable_data()
{
    QTest::addColumn<QByteArray>("fork");
    // -1 means that the table must be refused.
    QTest::addColumn<int>("blocks");
    const auto le = [](std::initializer_list<uint32_t> v) {
        QByteArray b;
        for (uint32_t x : v)
            for (int i = 0; i < 4; ++i)
                b += char(x >> (8 * i));
        return b;
    };
    // The table holds offsets from the start of the fork, and the first one doubles as the table's
    // length: 12 bytes are three offsets. Each block runs to the next offset, so three offsets
    // give two blocks, 12 to 15 and 15 to 20.
    QTest::newRow("two blocks") << le({12, 15, 20}) + QByteArray(8, 'z') << 2;
    // A block from 15 to 13 would have a negative length, which would turn into a huge one in
    // unsigned arithmetic.
    QTest::newRow("offsets going back") << le({12, 15, 13}) + QByteArray(8, 'z') << -1;
    QTest::newRow("block past the fork") << le({12, 15, 90}) + QByteArray(8, 'z') << -1;
    QTest::newRow("table past the fork") << le({4000, 15}) << -1;
    // 10 is not a multiple of four, so the first offset cannot be the length of a table of 32-bit
    // values.
    QTest::newRow("table length not whole offsets") << le({10, 15, 20}) << -1;
}

void TestApfsOnDisk::lzvnBlockTable()
{
    QFETCH(QByteArray, fork);
    QFETCH(int, blocks);
    std::vector<std::pair<uint32_t, uint32_t>> out;
    QCOMPARE(ParseLzvnBlockTable(reinterpret_cast<const uint8_t*>(fork.constData()), size_t(fork.size()), &out), blocks >= 0);
    if (blocks >= 0) {
        QCOMPARE(int(out.size()), blocks);
        for (const auto& b : out)
            QVERIFY(uint64_t(b.first) + b.second <= uint64_t(fork.size()));
    }
}


void TestApfsOnDisk::lzfseStreams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<int>("want");
    QTest::addColumn<QByteArray>("sha256"); // empty: the stream must be refused
    QTest::addColumn<bool>("damaged");      // refused, or other bytes than the sound stream's
    // Both samples are complete streams that finish with a 4-byte end block. The row that joins
    // them drops the first one's end block, since decoding would otherwise stop there.
    const QByteArray lzvn = QByteArray::fromHex(kLzvnStream);
    const QByteArray entropy = QByteArray::fromHex(kEntropyStream);
    const QByteArray abc = QCryptographicHash::hash(QByteArray("abc").repeated(100), QCryptographicHash::Sha256).toHex();
    QTest::newRow("LZVN block") << lzvn << 300 << abc << false;
    QTest::newRow("entropy-coded block") << entropy << 14047 << QByteArray(kEntropySha) << false;
    // Two blocks in one stream: the second's bytes follow the first's
    // (the sum of the two outputs above).
    QTest::newRow("LZVN block, then entropy-coded block")
        << lzvn.left(lzvn.size() - 4) + entropy << 300 + 14047
        << QByteArray("8d2f9c0b0f66c304369b894781cf876061adfbeacd907c59ffd1d58e0aebf6a3") << false;
    // The end block is put back after the cut, so the refusal must come from the 36 missing bytes
    // of the block and not from a missing end.
    QTest::newRow("entropy block cut short") << entropy.left(entropy.size() - 40) + QByteArray("bvx$") << 14047 << QByteArray() << false;
    // Output beyond the wanted size refuses the stream. This differs from DecodeResourceChunk,
    // which stops at its limit and succeeds.
    QTest::newRow("more bytes than wanted") << entropy << 14000 << QByteArray() << false;
    // A first literal-count state past the 64 states of its table.
    QByteArray badState = entropy;
    badState[28] = char(0xFF);
    QTest::newRow("state out of range") << badState << 14047 << QByteArray() << false;
    // The header's tables reach past the block.
    QByteArray longHeader = entropy;
    longHeader[26] = char(0x7F);
    QTest::newRow("header longer than the block") << longHeader << 14047 << QByteArray() << false;
    QByteArray flipped = entropy;
    flipped[entropy.size() - 60] = char(flipped[entropy.size() - 60] ^ 0x5A);
    QTest::newRow("damaged match stream") << flipped << 14047 << QByteArray(kEntropySha) << true;
    // A version-1 block (16-bit frequency tables) written here: each table
    // gives all its states to one symbol, so no bit is read: four literals
    // 'a', one triple of 4 literals, a match of 3 at distance 1.
    QByteArray v1(770, 0);
    auto put32 = [&v1](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            v1[at + i] = char(v >> (8 * i));
    };
    auto put16 = [&v1](int at, uint16_t v) {
        v1[at] = char(v);
        v1[at + 1] = char(v >> 8);
    };
    // Written little-endian, this gives the bytes "bvx1".
    put32(0, 0x31787662);
    // The raw size must agree with the triple: 4 literals and a match of 3 make 7 bytes of output.
    put32(4, 7);      // raw bytes
    put32(8, 14);     // payload bytes
    put32(12, 4);     // literals
    put32(16, 1);     // triples
    put32(20, 7);     // literal payload
    put32(24, 7);     // triple payload
    // An entry's place in its table is its symbol, and the frequencies of a table must add up to
    // its number of states: 64, 64, 256 and 1024.
    put16(50 + 2 * 4, 64);          // literal count 4
    put16(90 + 2 * 3, 64);          // match length 3
    put16(130 + 2 * 1, 256);        // distance 1
    put16(258 + 2 * 'a', 1024);     // the literal 'a'
    // The 14 zero bytes are the two 7-byte payloads that the header announces.
    v1 += QByteArray(14, 0) + QByteArray("bvx$");
    QTest::newRow("version-1 block") << v1 << 7
                                     << QCryptographicHash::hash("aaaaaaa", QCryptographicHash::Sha256).toHex() << false;
}

void TestApfsOnDisk::lzfseStreams()
{
    QFETCH(QByteArray, stream);
    QFETCH(int, want);
    QFETCH(QByteArray, sha256);
    QFETCH(bool, damaged);
    QByteArray out;
    const bool ok = DecodeLzfseBlock(reinterpret_cast<const uint8_t*>(stream.constData()), size_t(stream.size()),
                                     size_t(want), &out);
    QVERIFY(out.size() <= want);
    // Damaged rows carry the sound stream's hash, so they must leave before the check below, which
    // takes a non-empty hash to mean success.
    if (damaged) {
        // A flipped bit may still decode to the right length: then the
        // bytes differ.
        QVERIFY(!ok || QCryptographicHash::hash(out, QCryptographicHash::Sha256).toHex() != sha256);
        return;
    }
    QCOMPARE(ok, !sha256.isEmpty());
    if (ok) {
        QCOMPARE(out.size(), want);
        QCOMPARE(QCryptographicHash::hash(out, QCryptographicHash::Sha256).toHex(), sha256);
    }
}

} // namespace tst_apfs_ondisk

// Builds a main with a QCoreApplication, so the test runs without a display. The include after it
// is needed because a Q_OBJECT class declared in a .cpp has its moc code compiled in the same
// file.
QTEST_GUILESS_MAIN(tst_apfs_ondisk::TestApfsOnDisk)
#include "tst_apfs_ondisk.moc"
