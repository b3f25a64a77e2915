// The NTFS structure parsers over hand-built buffers: fix-up, run lists,
// boot sectors, record walks, index entries and LZNT1 (against a small
// test-side compressor for round trips).
#include "recovery/fs/ntfs/NtfsOnDisk.h"
#include "platform/Endian.h"

#include <QtTest>
#include <cstring>
#include <random>

namespace tst_ntfs_ondisk {

using namespace ntfs;

namespace {

// A 1024-byte record skeleton: "FILE", update-sequence array at 0x30 with
// check value 0x0102, attributes from 0x38.
std::vector<uint8_t> MakeRecord(uint32_t recordBytes = 1024)
{
    // The array needs one word for the check value plus one per 512-byte stride: 1024 / 512 + 1 =
    // 3 words, 0x30 to 0x35, which leaves it clear of the attributes at 0x38.
    std::vector<uint8_t> r(recordBytes, 0);
    std::memcpy(r.data(), "FILE", 4);
    platform::StoreLE16(&r[4], 0x30);
    platform::StoreLE16(&r[6], uint16_t(recordBytes / 512 + 1));
    platform::StoreLE16(&r[20], 0x38);
    platform::StoreLE16(&r[22], kRecordInUse);
    platform::StoreLE32(&r[24], recordBytes);
    platform::StoreLE32(&r[28], recordBytes);
    // An empty record still ends its attribute list properly. AddResident overwrites this mark
    // with the first attribute and writes a new one behind it.
    platform::StoreLE32(&r[0x38], kAttrEnd);
    return r;
}

// Puts the check value at every stride end, keeping the real bytes in the
// array (what a writer does before the record goes to disk).
void Protect(std::vector<uint8_t>& r)
{
    // Call this after the attributes are in place. It saves whatever stands at the stride ends at
    // that moment, so bytes written there later would replace the check value and the stride would
    // read as torn.
    const uint16_t check = 0x0102;
    platform::StoreLE16(&r[0x30], check);
    for (size_t i = 0; (i + 1) * 512 <= r.size(); ++i) {
        // Slot 0 of the array is the check value, so stride i uses slot i + 1. In a 1024-byte
        // record the bytes at 510 go to 0x32 and those at 1022 go to 0x34. The copy has to come
        // before the store below, which overwrites them.
        std::memcpy(&r[0x30 + 2 * (i + 1)], &r[(i + 1) * 512 - 2], 2);
        platform::StoreLE16(&r[(i + 1) * 512 - 2], check);
    }
}

// Appends a resident attribute with the value at offset 24.
uint32_t AddResident(std::vector<uint8_t>& r, uint32_t at, uint32_t type, const std::vector<uint8_t>& value)
{
    // The length covers the 24-byte header and the value, rounded up to a multiple of 8: a 3-byte
    // value gives 24 + 3 + 7 = 34, masked to 32. The buffer is not grown, so the caller must leave
    // room for the attribute and the 4-byte end mark.
    const uint32_t len = (24 + uint32_t(value.size()) + 7) & ~7u;
    platform::StoreLE32(&r[at], type);
    platform::StoreLE32(&r[at + 4], len);
    // Zero marks the attribute as resident, so the value length and value offset below apply.
    r[at + 8] = 0;
    platform::StoreLE32(&r[at + 16], uint32_t(value.size()));
    platform::StoreLE16(&r[at + 20], 24);
    std::memcpy(&r[at + 24], value.data(), value.size());
    platform::StoreLE32(&r[at + len], kAttrEnd);
    // The result is the offset of the new end mark. Passing it as the next call's position chains
    // attributes without a gap.
    return at + len;
}

// Builds a file name value: 66 fixed bytes, then the name in UTF-16. The length at byte 64 counts
// 16-bit units, not bytes, and being one byte it holds at most 255.
std::vector<uint8_t> FileNameValue(uint32_t parent, const QString& name, uint8_t nameSpace)
{
    std::vector<uint8_t> v(66 + 2 * size_t(name.size()), 0);
    // A file reference keeps the record number in the low 48 bits and a sequence number, here 1,
    // in the top 16. A parser that forgets to mask would not return the plain parent number that
    // recordWalk expects.
    platform::StoreLE64(&v[0], parent | (uint64_t(1) << 48));
    v[64] = uint8_t(name.size());
    v[65] = nameSpace;
    for (int i = 0; i < name.size(); ++i)
        platform::StoreLE16(&v[66 + 2 * size_t(i)], name.at(i).unicode());
    return v;
}

// Test-side LZNT1 compressor: greedy longest match inside each 4 KiB chunk.
std::vector<uint8_t> CompressLznt1(const std::vector<uint8_t>& in)
{
    std::vector<uint8_t> out;
    // Each chunk is packed on its own, and matches never reach back across its start, so a decoder
    // can treat every chunk separately.
    for (size_t start = 0; start < in.size(); start += 4096) {
        const size_t end = std::min(in.size(), start + 4096);
        std::vector<uint8_t> body;
        size_t pos = start;
        while (pos < end) {
            // The tag byte is reserved first and its bits are set as the next eight items are
            // chosen. It is remembered by index because push_back may move the body's storage.
            const size_t tagAt = body.size();
            body.push_back(0);
            for (int bit = 0; bit < 8 && pos < end; ++bit) {
                const size_t p = pos - start;
                // The split of the 16-bit token depends on the position in the chunk. Up to
                // position 16 there are 12 length bits and 4 distance bits; at 17 it becomes 11
                // and 5, and at 4095 it is 4 and 12. A decoder must derive the same split from its
                // output position.
                uint32_t shift = 12;
                // At position 0 the start value p - 1 wraps to a huge number; the p > 0 test keeps
                // the loop from running on it.
                for (size_t i = p - 1; p > 0 && i >= 0x10; i >>= 1)
                    --shift;
                const size_t maxLen = (size_t(1) << shift) - 1 + 3;
                const size_t maxBack = size_t(1) << (16 - shift);
                size_t bestLen = 0, bestBack = 0;
                for (size_t back = 1; back <= std::min(p, maxBack); ++back) {
                    size_t l = 0;
                    // A match may run past pos into bytes it produces itself, as long as the
                    // distance is at least 1. That is how a chunk of 4096 equal bytes becomes one
                    // literal and one match of 4095 at distance 1.
                    while (l < maxLen && pos + l < end && in[pos + l] == in[pos + l - back])
                        ++l;
                    // Strictly greater, so among equally long matches the nearest one wins.
                    if (l > bestLen) {
                        bestLen = l;
                        bestBack = back;
                    }
                }
                // A token takes two bytes and stores the length less 3, so shorter matches cannot
                // be expressed and go out as literals with their tag bit left at 0.
                if (bestLen >= 3) {
                    body[tagAt] |= uint8_t(1u << bit);
                    // Distance less 1 goes in the high bits and length less 3 in the low bits.
                    // Distance 1 and length 4095 with shift 12 give 0x0FFC, written low byte
                    // first.
                    const uint16_t token = uint16_t(((bestBack - 1) << shift) | (bestLen - 3));
                    body.push_back(uint8_t(token));
                    body.push_back(uint8_t(token >> 8));
                    pos += bestLen;
                } else {
                    body.push_back(in[pos++]);
                }
            }
        }
        // Literals cost nine bytes for every eight because of the tag byte, so data without
        // matches grows. Storing it raw also keeps the body at 4096 bytes or less, which the
        // 12-bit size field needs.
        if (body.size() >= end - start) {
            // Stored as it is when compression does not pay.
            body.assign(in.begin() + long(start), in.begin() + long(end));
            const uint16_t header = uint16_t(0x3000 | (body.size() - 1));
            out.push_back(uint8_t(header));
            out.push_back(uint8_t(header >> 8));
            out.insert(out.end(), body.begin(), body.end());
            continue;
        }
        // The top bit marks a compressed chunk, and the low 12 bits hold the body size less 1. The
        // 4096 equal bytes pack into a 4-byte body, giving header 0xB003.
        const uint16_t header = uint16_t(0xB000 | (body.size() - 1));
        out.push_back(uint8_t(header));
        out.push_back(uint8_t(header >> 8));
        out.insert(out.end(), body.begin(), body.end());
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row, so the two names must be kept in step.
class TestNtfsOnDisk : public QObject {
    Q_OBJECT
private slots:
    void fixup_data()
    {
        // The stride numbers count from 0. A torn stride cuts the usable size to the strides
        // before it: stride 4 of a 4096-byte record leaves 4 * 512 = 2048. With stride 0 torn
        // nothing is left, so that case is a rejection instead of a clip.
        QTest::addColumn<uint32_t>("recordBytes");
        QTest::addColumn<int>("spoilStride");  // -1 none
        QTest::addColumn<int>("result");
        QTest::addColumn<uint32_t>("usable");
        QTest::newRow("1024 intact") << 1024u << -1 << int(FixupResult::Ok) << 1024u;
        QTest::newRow("4096 intact, every stride restored") << 4096u << -1 << int(FixupResult::Ok) << 4096u;
        QTest::newRow("second stride torn") << 1024u << 1 << int(FixupResult::Clipped) << 512u;
        QTest::newRow("fifth of eight torn") << 4096u << 4 << int(FixupResult::Clipped) << 2048u;
        QTest::newRow("first stride torn") << 1024u << 0 << int(FixupResult::Rejected) << 0u;
    }
    void fixup()
    {
        QFETCH(uint32_t, recordBytes);
        QFETCH(int, spoilStride);
        QFETCH(int, result);
        QFETCH(uint32_t, usable);
        std::vector<uint8_t> r = MakeRecord(recordBytes);
        // Every stride end gets a different value, so a restore from the wrong array slot shows up
        // in the comparison.
        for (size_t i = 0; i < r.size() / 512; ++i)
            platform::StoreLE16(&r[(i + 1) * 512 - 2], uint16_t(0xA000 + i));
        const std::vector<uint8_t> original = r;
        Protect(r);
        // One changed byte is enough to tear a stride: the high byte of the check value goes from
        // 0x01 to 0x54 and no longer matches the array.
        if (spoilStride >= 0)
            r[size_t(spoilStride + 1) * 512 - 1] ^= 0x55;
        // No row expects 99, so the test also proves that ApplyFixup writes the usable size,
        // including 0 on rejection.
        size_t got = 99;
        QCOMPARE(int(ApplyFixup(r.data(), r.size(), &got)), result);
        QCOMPARE(uint32_t(got), usable);
        // Every stride before the torn one holds its real bytes again.
        for (size_t i = 0; i < usable / 512; ++i)
            QCOMPARE(platform::LoadLE16(&r[(i + 1) * 512 - 2]), platform::LoadLE16(&original[(i + 1) * 512 - 2]));
    }

    void fixupRejectsImpossibleArrays_data()
    {
        QTest::addColumn<QByteArray>("signature");
        QTest::addColumn<int>("arrayOffset");
        QTest::addColumn<int>("count");
        // A count of one covers the check value alone and leaves no saved word for any stride.
        QTest::newRow("wrong signature") << QByteArray("BAAD") << 0x30 << 3;
        QTest::newRow("array past the first stride") << QByteArray("FILE") << 0x1F8 << 3;
        QTest::newRow("count of one") << QByteArray("FILE") << 0x30 << 1;
        QTest::newRow("odd offset") << QByteArray("FILE") << 0x31 << 3;
    }
    void fixupRejectsImpossibleArrays()
    {
        QFETCH(QByteArray, signature);
        QFETCH(int, arrayOffset);
        QFETCH(int, count);
        std::vector<uint8_t> r = MakeRecord();
        // The record is made good first and then changed in its header fields only, so the stride
        // ends still carry the check value.
        Protect(r);
        std::memcpy(r.data(), signature.constData(), 4);
        platform::StoreLE16(&r[4], uint16_t(arrayOffset));
        platform::StoreLE16(&r[6], uint16_t(count));
        const std::vector<uint8_t> before = r;
        // Null is allowed for the usable size when the caller does not need it.
        QCOMPARE(ApplyFixup(r.data(), r.size(), nullptr), FixupResult::Rejected);
        // A rejected buffer must come back byte for byte as it was, with no stride already
        // restored.
        QVERIFY(r == before);
        QVERIFY(!ParseMftRecord(r.data(), r.size()).valid);
    }

    void runLists_data()
    {
        // The low half of a run's first byte gives the width of the length field, the high half
        // the width of the offset field. In 21 10 0001 the length is 0x10 = 16 and the two offset
        // bytes read 0x0100 = 256. A limit of 0 means no volume bound.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<quint64>("limit");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("runs"); // "vcn:lcn:len ..."
        QTest::newRow("one run") << QByteArray::fromHex("2110000100") << quint64(0) << true << "0:256:16";
        // Offsets are signed and relative to the previous run: F0 is -16, so the second run starts
        // at 256 - 16 = 240.
        QTest::newRow("backwards second run") << QByteArray::fromHex("21100001" "1108F000") << quint64(0) << true
                                              << "0:256:16 16:240:8";
        // A run without an offset field is sparse and reported with cluster -1. It advances the
        // file position but not the base for the next offset, so the last run starts at 10 + 20 =
        // 30.
        QTest::newRow("sparse middle") << QByteArray::fromHex("11040A" "0110" "110414" "00") << quint64(0) << true
                                       << "0:10:4 4:-1:16 20:30:4";
        QTest::newRow("no terminator") << QByteArray::fromHex("110405") << quint64(0) << false << "0:5:4";
        // A width of 9 cannot fit a 64-bit value. Decoding stops there and keeps the run already
        // read.
        QTest::newRow("length field too wide") << QByteArray::fromHex("110405" "09") << quint64(0) << false << "0:5:4";
        QTest::newRow("zero length") << QByteArray::fromHex("110005" "00") << quint64(0) << false << "";
        QTest::newRow("before cluster 0") << QByteArray::fromHex("110405" "1104F0" "00") << quint64(0) << false << "0:5:4";
        QTest::newRow("past the volume") << QByteArray::fromHex("1104F0" "00") << quint64(100) << false << "";
        // The start, 0x62 = 98, is inside the volume, but 98 + 16 = 114 passes the limit of 100.
        // The end of a run has to be checked as well as its start.
        QTest::newRow("run end past the volume") << QByteArray::fromHex("111062" "00") << quint64(100) << false << "";
        // The first byte promises three offset bytes and the buffer ends before them, so they must
        // not be read.
        QTest::newRow("field cut by the buffer end") << QByteArray::fromHex("3110") << quint64(0) << false << "";
        // Both fields hold 2^63 - 1. Adding them overflows a signed 64-bit value, so a bounds
        // check must not rely on the plain sum.
        QTest::newRow("huge eight-byte fields") << QByteArray::fromHex("88FFFFFFFFFFFFFF7FFFFFFFFFFFFFFF7F00")
                                                << quint64(0) << false << "";
    }
    void runLists()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(quint64, limit);
        QFETCH(bool, complete);
        QFETCH(QString, runs);
        // Starts as the opposite of the expected answer, so the test fails if DecodeRunList leaves
        // the flag unset.
        bool done = !complete;
        const auto got = DecodeRunList(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), 0, limit, &done);
        QStringList text;
        for (const RunEntry& r : got)
            text << QStringLiteral("%1:%2:%3").arg(r.vcn).arg(r.lcn).arg(r.length);
        QCOMPARE(text.join(QLatin1Char(' ')), runs);
        QCOMPARE(done, complete);
    }

    void bootSector_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<uint32_t>("clusterBytes");
        // An offset of -1 leaves the sector as built; the other rows replace the single byte at
        // that offset.
        QTest::newRow("as made") << -1 << 0 << true << 4096u;
        QTest::newRow("64 KiB clusters") << 13 << 128 << true << 65536u;
        // Values from 0x80 up are read as negative powers: 0xF4 is -12, so 2^12 sectors of 512
        // bytes make 2 MiB.
        QTest::newRow("2 MiB clusters (2^12 sectors)") << 13 << 0xF4 << true << (2u << 20);
        QTest::newRow("no sectors per cluster") << 13 << 0 << false << 0u;
        QTest::newRow("three sectors per cluster") << 13 << 3 << false << 0u;
        QTest::newRow("odd sector size") << 11 << 0x2C << false << 0u; // 300
        QTest::newRow("record size byte 0") << 64 << 0 << false << 0u;
        QTest::newRow("wrong OEM id") << 3 << int('X') << false << 0u;
        // Byte 54 is the seventh byte of the MFT cluster number at 48, so 0x7F there makes the
        // number enormous.
        QTest::newRow("MFT past the volume") << 54 << 0x7F << false << 0u;
    }
    void bootSector()
    {
        QFETCH(int, offset);
        QFETCH(int, value);
        QFETCH(bool, accepted);
        QFETCH(uint32_t, clusterBytes);
        uint8_t s[512] = {};
        std::memcpy(s + 3, "NTFS    ", 8);
        platform::StoreLE16(s + 11, 512);
        s[13] = 8;
        // 32767 sectors at 8 per cluster give 4095 whole clusters, so the cluster numbers 4 and
        // 2000 below both lie inside the volume.
        platform::StoreLE64(s + 40, 32767);
        platform::StoreLE64(s + 48, 4);
        platform::StoreLE64(s + 56, 2000);
        s[64] = 0xF6; // 2^10 = 1024-byte records
        s[68] = 0xF4; // 4096-byte index blocks
        if (offset >= 0)
            s[offset] = uint8_t(value);
        // With 4096 sectors per cluster, 32767 sectors would hold only 7 clusters. 2^30 sectors
        // hold 262144.
        if (offset == 13 && value >= 0x80)
            platform::StoreLE64(s + 40, uint64_t(1) << 30); // room for the MFT cluster
        NtfsGeometry g;
        QCOMPARE(ParseBootSector(s, sizeof s, &g), accepted);
        // The geometry is looked at only after success; the test makes no demand on it after a
        // refusal.
        if (accepted) {
            QCOMPARE(g.clusterBytes, clusterBytes);
            QCOMPARE(g.recordBytes, 1024u);
        }
    }

    void recordWalk()
    {
        std::vector<uint8_t> r = MakeRecord();
        // These four attributes end at offset 400, well before the first stride end at 510, so
        // Protect touches none of their values.
        uint32_t at = AddResident(r, 0x38, kAttrStandardInfo, std::vector<uint8_t>(48, 0));
        at = AddResident(r, at, kAttrFileName, FileNameValue(5, QStringLiteral("LONGNA~1.TXT"), kNameDos));
        at = AddResident(r, at, kAttrFileName, FileNameValue(5, QStringLiteral("long name ü.txt"), kNameWin32));
        AddResident(r, at, kAttrData, {'a', 'b', 'c'});
        Protect(r);
        MftRecord rec = ParseMftRecord(r.data(), r.size());
        QVERIFY(rec.valid);
        QCOMPARE(int(rec.attributes.size()), 4);
        const MftAttribute& dos = rec.attributes[1];
        const MftAttribute& longName = rec.attributes[2];
        // The parsed value offset counts from the start of the record, although AddResident stores
        // it relative to the attribute.
        QCOMPARE(ParseFileName(r.data() + dos.valueOffset, dos.valueLength).name, QStringLiteral("LONGNA~1.TXT"));
        const FileNameInfo fn = ParseFileName(r.data() + longName.valueOffset, longName.valueLength);
        QCOMPARE(fn.name, QStringLiteral("long name ü.txt"));
        // The sequence number in the top 16 bits has been removed.
        QCOMPARE(fn.parentRecord, 5u);
        QCOMPARE(rec.Find(kAttrData)->valueLength, 3u);
    }

    void recordWalkStopsAtBrokenAttributes_data()
    {
        // The real length here would be 96. A length of 0 would keep a careless walk on the same
        // attribute forever, and 0x2D = 45 is not a multiple of 8.
        QTest::addColumn<uint32_t>("badLength");
        QTest::newRow("length past the record") << 0x1000u;
        QTest::newRow("zero length") << 0u;
        QTest::newRow("length below a header") << 8u;
        QTest::newRow("unaligned length") << 0x2Du;
    }
    void recordWalkStopsAtBrokenAttributes()
    {
        QFETCH(uint32_t, badLength);
        std::vector<uint8_t> r = MakeRecord();
        uint32_t at = AddResident(r, 0x38, kAttrStandardInfo, std::vector<uint8_t>(48, 0));
        const uint32_t broken = at;
        at = AddResident(r, at, kAttrFileName, FileNameValue(5, QStringLiteral("x"), kNameWin32));
        platform::StoreLE32(&r[broken + 4], badLength);
        Protect(r);
        const MftRecord rec = ParseMftRecord(r.data(), r.size());
        // A broken attribute ends the walk but does not make the record invalid, so the attributes
        // before it stay available for recovery.
        QVERIFY(rec.valid);
        QCOMPARE(int(rec.attributes.size()), 1); // what came before the break
    }

    void residentValueBounds()
    {
        std::vector<uint8_t> r = MakeRecord();
        AddResident(r, 0x38, kAttrData, std::vector<uint8_t>(16, 7));
        // The attribute itself is 40 bytes long and well formed; only its value length is out of
        // range. The attribute must be left out, so that no caller reads past the record through
        // it.
        platform::StoreLE32(&r[0x38 + 16], 0x10000); // value longer than its attribute
        Protect(r);
        QVERIFY(ParseMftRecord(r.data(), r.size()).attributes.empty());
    }

    void fileNameBounds()
    {
        std::vector<uint8_t> v = FileNameValue(5, QStringLiteral("abcdef"), kNameWin32);
        QVERIFY(ParseFileName(v.data(), v.size()).valid);
        // Six characters make 66 + 12 = 78 bytes, so 77 cuts the last character in half.
        QVERIFY(!ParseFileName(v.data(), v.size() - 1).valid); // name runs past the value
        // 60 bytes end before the name length at byte 64, so that field must not be read.
        QVERIFY(!ParseFileName(v.data(), 60).valid);
    }

    void indexEntries()
    {
        // Node header + two entries + the last (keyless) entry.
        std::vector<uint8_t> node(16, 0);
        auto addEntry = [&](uint32_t record, const QString& name) {
            const std::vector<uint8_t> key = FileNameValue(5, name, kNameWin32);
            // For a five-letter name the key is 76 bytes and the entry 16 + 76 rounded up to 96.
            const size_t len = (16 + key.size() + 7) & ~size_t(7);
            std::vector<uint8_t> e(len, 0);
            platform::StoreLE64(&e[0], record);
            platform::StoreLE16(&e[8], uint16_t(len));
            platform::StoreLE16(&e[10], uint16_t(key.size()));
            std::memcpy(&e[16], key.data(), key.size());
            node.insert(node.end(), e.begin(), e.end());
        };
        addEntry(70, QStringLiteral("a.txt"));
        addEntry(71, QStringLiteral("b.txt"));
        std::vector<uint8_t> last(16, 0);
        platform::StoreLE16(&last[8], 16);
        // Flag value 2 marks the last entry. It has no key and must not appear in the result.
        platform::StoreLE16(&last[12], 2);
        node.insert(node.end(), last.begin(), last.end());
        // The header is filled in once all entries are appended, because its total depends on the
        // final size: 16 + 2 * 96 + 16 = 224.
        platform::StoreLE32(&node[0], 16);
        platform::StoreLE32(&node[4], uint32_t(node.size()));
        auto entries = ParseIndexEntries(node.data(), node.size());
        QCOMPARE(int(entries.size()), 2);
        QCOMPARE(entries[1].record, 71u);
        QCOMPARE(entries[1].fileName.name, QStringLiteral("b.txt"));
        // A total size past the buffer is bounded by the buffer.
        platform::StoreLE32(&node[4], 0x7FFFFFFF);
        // Dropping 16 bytes removes the last entry, so the walk must also stop cleanly at the
        // buffer end when no end flag is met.
        QCOMPARE(int(ParseIndexEntries(node.data(), node.size() - 16).size()), 2);
        // An entry length of 0 ends the walk instead of looping.
        platform::StoreLE16(&node[16 + 8], 0);
        // This is the length of the first entry, so nothing comes before the break and the result
        // is empty.
        QVERIFY(ParseIndexEntries(node.data(), node.size()).empty());
    }

    void lznt1RoundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QByteArray text;
        for (int i = 0; text.size() < 20000; ++i)
            text += QByteArray::number(i) + " the quick brown fox jumps over the lazy dog\n";
        QTest::newRow("text over several chunks") << text.left(20000);
        QTest::newRow("one run of a byte") << QByteArray(65536, 'z');
        // A fixed seed gives the same noise on every run, so a failure can be repeated. Such data
        // goes through the stored-chunk path of the compressor.
        std::mt19937 rng(3);
        QByteArray noise(9000, 0);
        for (char& c : noise)
            c = char(rng());
        QTest::newRow("noise") << noise;
        // The second chunk holds only 10 bytes, so the output must end at 4106 and not be padded
        // to a full chunk.
        QTest::newRow("short last chunk") << QByteArray(4096 + 10, 'q');
    }
    void lznt1RoundTrip()
    {
        QFETCH(QByteArray, plain);
        const std::vector<uint8_t> in(plain.begin(), plain.end());
        const std::vector<uint8_t> packed = CompressLznt1(in);
        // The extra 4096 bytes let a decoder that writes too much return a wrong size instead of
        // being stopped by the buffer. The 0xEE fill helps to show bytes that were never written.
        std::vector<uint8_t> out(in.size() + 4096, 0xEE);
        const int64_t n = DecompressLznt1(packed.data(), packed.size(), out.data(), out.size());
        QCOMPARE(n, int64_t(in.size()));
        QVERIFY(std::equal(in.begin(), in.end(), out.begin()));
    }

    void lznt1StoredChunkAndMalformed()
    {
        // A stored (uncompressed) chunk of 4096 bytes.
        std::vector<uint8_t> stored(2 + 4096);
        // The header is 0x3FFF: top bit clear for a stored chunk, size less 1 in the low 12 bits.
        platform::StoreLE16(&stored[0], 0x3000 | 4095);
        for (size_t i = 0; i < 4096; ++i)
            stored[2 + i] = uint8_t(i * 7);
        std::vector<uint8_t> out(4096);
        QCOMPARE(DecompressLznt1(stored.data(), stored.size(), out.data(), out.size()), int64_t(4096));
        QCOMPARE(out[4095], uint8_t(4095 * 7));

        // A back reference before the chunk start.
        const uint8_t before[] = {0x02, 0xB0, 0x01, 0x00, 0x00};
        // Header 0xB002 announces three bytes: a tag with its first bit set and the token 0, which
        // means distance 1 and length 3. At position 0 there is nothing to copy from.
        QCOMPARE(DecompressLznt1(before, sizeof before, out.data(), out.size()), int64_t(-1));
        // A chunk longer than the data.
        const uint8_t cut[] = {0x20, 0xB0, 0x00, 'a'};
        // Header 0xB020 promises 33 bytes, but only two follow.
        QCOMPARE(DecompressLznt1(cut, sizeof cut, out.data(), out.size()), int64_t(-1));
        // Output never passes the buffer: 64 KiB of 'z' into 1000 bytes.
        const std::vector<uint8_t> packed = CompressLznt1(std::vector<uint8_t>(65536, 'z'));
        std::vector<uint8_t> small(1000);
        // A full output buffer is not an error: decoding stops partway through the first chunk's
        // long match and returns the bytes written, unlike the -1 for malformed data.
        QCOMPARE(DecompressLznt1(packed.data(), packed.size(), small.data(), small.size()), int64_t(1000));
    }
};

} // namespace tst_ntfs_ondisk

// Supplies main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_ntfs_ondisk::TestNtfsOnDisk)
#include "tst_ntfs_ondisk.moc"
