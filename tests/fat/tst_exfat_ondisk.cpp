// exFAT on-disk structures as pure functions: boot sector tests (no division
// by a field from the disk), boot region checksum, entry sets with their
// checksums, deleted sets and names.
#include "recovery/fs/fat/ExFatOnDisk.h"
#include "recovery/fs/shared/SafeNames.h"

#include "platform/Endian.h"

#include <QtTest>

namespace tst_exfat_ondisk {

using namespace fatfs;
using platform::StoreLE16;
using platform::StoreLE32;
using platform::StoreLE64;

} // namespace tst_exfat_ondisk
// QTest columns and QFETCH carry the verdict in a QVariant, which needs this registration. The
// macro specialises a template in the global namespace, so the surrounding namespace is closed
// before it and reopened after.
Q_DECLARE_METATYPE(fatfs::ExFatBootVerdict)
namespace tst_exfat_ondisk {

namespace {

// The defaults form a consistent volume from which each test row departs. The FAT takes sectors
// 128 to 143, and the heap starts at 256 and needs 2000 * 8 = 16000 sectors, ending at 16256,
// within 16384. The FAT holds 16 * 512 / 4 = 2048 entries, enough for the 2002 needed. Changing
// one default can break several of these relations at once.
struct Boot {
    uint64_t volumeLength = 16384;
    uint32_t fatOffset = 128;
    uint32_t fatLength = 16;
    uint32_t heapOffset = 256;
    uint32_t clusterCount = 2000;
    uint32_t rootCluster = 4;
    // Both sizes are powers of two stored as exponents: 1 << 9 gives 512-byte sectors and 1 << 3
    // gives 8 sectors, so 4096 bytes per cluster.
    uint8_t bpsShift = 9;
    uint8_t spcShift = 3;
    uint8_t fats = 1;
};

// Writes the fields at their on-disk offsets in little-endian order and leaves the rest zero. The
// buffer stays 512 bytes whatever bpsShift says.
QByteArray MakeBoot(const Boot& b)
{
    QByteArray s(512, 0);
    auto* p = reinterpret_cast<uint8_t*>(s.data());
    memcpy(p + 3, "EXFAT   ", 8);
    StoreLE64(p + 72, b.volumeLength);
    StoreLE32(p + 80, b.fatOffset);
    StoreLE32(p + 84, b.fatLength);
    StoreLE32(p + 88, b.heapOffset);
    StoreLE32(p + 92, b.clusterCount);
    StoreLE32(p + 96, b.rootCluster);
    p[108] = b.bpsShift;
    p[109] = b.spcShift;
    p[110] = b.fats;
    p[510] = 0x55;
    p[511] = 0xAA;
    return s;
}

// One entry set: file, stream extension, name entries.
QByteArray MakeSet(const QString& name, uint16_t attributes, uint32_t cluster, uint64_t length, uint8_t flags, bool deleted = false)
{
    // Rounds up to whole name entries of 15 UTF-16 units: 15 characters give 29 / 15 = 1, and 16
    // give 30 / 15 = 2.
    const int names = (name.size() + 14) / 15;
    QByteArray set(32 * (2 + names), 0);
    auto* p = reinterpret_cast<uint8_t*>(set.data());
    p[0] = 0x85;
    // The count covers the entries after the first one: the stream extension plus the names, so 2
    // for a name of 8 characters.
    p[1] = uint8_t(1 + names);
    StoreLE16(p + 4, attributes);
    StoreLE32(p + 12, 0x58A50000u);
    p[32] = 0xC0;
    p[33] = flags;
    // The length is a single byte, so a name must not exceed 255 UTF-16 units.
    p[35] = uint8_t(name.size());
    StoreLE64(p + 40, length);
    StoreLE32(p + 52, cluster);
    StoreLE64(p + 56, length);
    for (int k = 0; k < names; ++k) {
        p[64 + 32 * k] = 0xC1;
        for (int c = 0; c < 15 && k * 15 + c < name.size(); ++c)
            StoreLE16(p + 64 + 32 * k + 2 + 2 * c, name.at(k * 15 + c).unicode());
    }
    // The checksum has to come after every other field is filled in, and before the deleted
    // marking below. Deletion clears the top bit of each type byte (0x85 becomes 0x05, 0xC0
    // becomes 0x40) but keeps the stored sum, which therefore still describes the in-use types.
    StoreLE16(p + 2, ExFatSetChecksum(p, size_t(2 + names)));
    if (deleted)
        for (int k = 0; k < set.size(); k += 32)
            p[k] &= 0x7F;
    return set;
}

// Parses with a fixed cluster limit of 5000, so test sets must start at or below it to be
// accepted. Statistics are optional.
std::vector<ExFatDirItem> Parse(const QByteArray& buf, ExFatDirStats* st = nullptr)
{
    ExFatDirOptions opt;
    opt.maxCluster = 5000;
    return ParseExFatDirectory(reinterpret_cast<const uint8_t*>(buf.constData()), size_t(buf.size()), opt, st);
}

} // namespace

class TestExFatOnDisk : public QObject {
    Q_OBJECT
private slots:
    void bootSectorVerdicts_data()
    {
        QTest::addColumn<QByteArray>("sector");
        QTest::addColumn<fatfs::ExFatBootVerdict>("verdict");
        Boot ok;
        QTest::newRow("plausible") << MakeBoot(ok) << ExFatBootVerdict::Plausible;
        Boot b = ok;
        b.fatOffset = 0;
        QTest::newRow("FAT offset 0") << MakeBoot(b) << ExFatBootVerdict::BadFatRegion;
        b = ok;
        b.clusterCount = 0;
        QTest::newRow("cluster count 0") << MakeBoot(b) << ExFatBootVerdict::BadHeap;
        b = ok;
        b.fatLength = 0;
        QTest::newRow("FAT length 0") << MakeBoot(b) << ExFatBootVerdict::BadFatRegion;
        b = ok;
        b.volumeLength = 0;
        QTest::newRow("volume length 0") << MakeBoot(b) << ExFatBootVerdict::BadFatRegion;
        b = ok;
        b.spcShift = 17; // 64 MiB clusters: above the 32 MiB exFAT allows
        QTest::newRow("cluster over 32 MiB") << MakeBoot(b) << ExFatBootVerdict::BadShifts;
        b = ok;
        b.spcShift = 14; // 8 MiB clusters are legal
        // The volume has to grow along with the clusters: 2000 clusters of 16384 sectors would not
        // fit in the default 16384 sectors.
        b.volumeLength = 256 + (uint64_t(2000) << 14);
        QTest::newRow("8 MiB clusters") << MakeBoot(b) << ExFatBootVerdict::Plausible;
        b = ok;
        b.bpsShift = 8;
        QTest::newRow("256-byte sectors") << MakeBoot(b) << ExFatBootVerdict::BadShifts;
        b = ok;
        b.heapOffset = 130;
        QTest::newRow("heap inside the FAT") << MakeBoot(b) << ExFatBootVerdict::BadHeap;
        b = ok;
        // 100000 clusters need about 400000 bytes of FAT, while 16 sectors hold 8192. The heap
        // would overrun the volume too, so this row also fixes which verdict wins.
        b.clusterCount = 100000;
        QTest::newRow("FAT too short for the clusters") << MakeBoot(b) << ExFatBootVerdict::BadFatRegion;
        b = ok;
        b.rootCluster = 1;
        QTest::newRow("root cluster 1") << MakeBoot(b) << ExFatBootVerdict::BadRoot;
        b = ok;
        // Cluster numbers start at 2, so 2000 clusters run from 2 to 2001 and 2002 is the first
        // one outside.
        b.rootCluster = 2002;
        QTest::newRow("root past the heap") << MakeBoot(b) << ExFatBootVerdict::BadRoot;
        b = ok;
        b.rootCluster = 2001;
        QTest::newRow("root at the last cluster") << MakeBoot(b) << ExFatBootVerdict::Plausible;
        QTest::newRow("not exFAT") << QByteArray(512, 0) << ExFatBootVerdict::NotExFat;
    }

    // Runs once for each row of the data function above.
    void bootSectorVerdicts()
    {
        QFETCH(QByteArray, sector);
        QFETCH(fatfs::ExFatBootVerdict, verdict);
        ExFatGeometry g;
        QCOMPARE(ParseExFatBootSector(reinterpret_cast<const uint8_t*>(sector.constData()), 512, &g), verdict);
    }

    void clustersBeyondTwoTebibytes()
    {
        // Heap offset just below sector 2^32: cluster arithmetic must not wrap.
        ExFatGeometry g;
        g.clusterHeapOffset = 0xFFFFFF00u;
        g.sectorsPerCluster = 8;
        g.clusterCount = 4096;
        // Cluster 100 is the 99th in the heap, hence 98 * 8 = 784 sectors past its start. The sum
        // is 0x100000210; in 32 bits it would wrap to 0x210. The cast keeps the expected value
        // itself in 64 bits.
        QCOMPARE(g.ClusterToSector(100), uint64_t(0xFFFFFF00u) + 98 * 8);
        QVERIFY(g.ClusterToSector(100) > 0xFFFFFFFFull);
    }

    void bootRegionChecksum()
    {
        // The sum covers the first 11 sectors, and the twelfth is filled with copies of that
        // 32-bit value. It is computed before the copies are written.
        QByteArray region(512 * 12, 0);
        region.replace(0, 512, MakeBoot(Boot()));
        auto* p = reinterpret_cast<uint8_t*>(region.data());
        const uint32_t sum = ExFatBootChecksum(p, 512);
        for (int i = 0; i < 512; i += 4)
            StoreLE32(p + 11 * 512 + i, sum);
        QVERIFY(ExFatBootRegionValid(p, size_t(region.size()), 512));
        // The volume flags and percent-in-use bytes are left out of the sum.
        p[106] = 0x02;
        p[112] = 50;
        QVERIFY(ExFatBootRegionValid(p, size_t(region.size()), 512));
        // A single flipped bit in a byte that is summed must be enough to fail the region.
        p[200] ^= 1;
        QVERIFY(!ExFatBootRegionValid(p, size_t(region.size()), 512));
    }

    // Builds one directory in which good sets alternate with ones to be dropped, so the parser
    // must also find its place again after each rejected set. Items are expected in disk order.
    void entrySets()
    {
        QByteArray dir;
        // Flag bit 0x02 means the data is contiguous and has no FAT chain; 0x03 sets it and 0x01
        // in the next set does not.
        dir += MakeSet(QStringLiteral("fifteen_chars.x"), 0x20, 10, 5000, 0x03);       // one name entry
        dir += MakeSet(QStringLiteral("sixteen_chars.xy"), 0x20, 12, 5000, 0x01);      // two name entries, FAT chain
        dir += MakeSet(QStringLiteral("Folder"), 0x10, 20, 4096, 0x03);
        dir += MakeSet(QStringLiteral("gone.jpg"), 0x20, 30, 700, 0x03, true);
        QByteArray corrupt = MakeSet(QStringLiteral("corrupt.txt"), 0x20, 40, 10, 0x03);
        // Names start at byte 66 with two bytes per character, so byte 70 is the third character.
        corrupt[70] = 'X';                                                            // name changed after the checksum
        dir += corrupt;
        // Slashes in a name from the disk must come back escaped, so that it cannot act as a path.
        dir += MakeSet(QStringLiteral("../../etc"), 0x20, 41, 10, 0x03);
        dir += MakeSet(QStringLiteral("far.bin"), 0x20, 999999, 10, 0x03);            // cluster outside the heap
        QByteArray vendor(32, 0);
        vendor[0] = char(0xE0);
        dir += vendor;
        // A zero type byte ends the directory, so the set that follows must not be reported.
        dir += QByteArray(32, 0);
        dir += MakeSet(QStringLiteral("after end.txt"), 0x20, 50, 10, 0x03);
        ExFatDirStats st;
        const auto items = Parse(dir, &st);
        QStringList names;
        for (const auto& it : items)
            names << it.name;
        QCOMPARE(names, (QStringList{"fifteen_chars.x", "sixteen_chars.xy", "Folder", "gone.jpg", "..%2F..%2Fetc"}));
        QVERIFY(items[0].NoFatChain());
        QVERIFY(!items[1].NoFatChain());
        QVERIFY(items[2].IsFolder());
        QVERIFY(items[3].deleted && !items[0].deleted);
        QCOMPARE(items[1].validLength, uint64_t(5000));
        // Only the altered set counts as bad. The deleted one must not, although its type bytes no
        // longer match those that were summed.
        QCOMPARE(st.badChecksums, 1u);
        QVERIFY(st.skipped >= 2);
        QVERIFY(st.endSeen);
    }

    void truncatedSetsAreBounded()
    {
        // A set whose secondary count runs past the buffer, and counts of 0,
        // 1 and 255: never read beyond the buffer, never accepted.
        for (int count : {0, 1, 19, 255}) {
            // An intact set for this name has a count of 2 and takes 96 bytes. A count of 19 would
            // claim 20 * 32 = 640 bytes, and the cut to 40 bytes ends inside the stream extension.
            QByteArray set = MakeSet(QStringLiteral("name.txt"), 0x20, 10, 100, 0x03);
            set[1] = char(count);
            QVERIFY(Parse(set).empty());
            QVERIFY(Parse(set.left(40)).empty());
        }
        QVERIFY(!LooksLikeExFatDirectory(reinterpret_cast<const uint8_t*>("\x85"), 1));
    }

    // The deep scan's lost-directory test looks only at the type byte of
    // each 32-byte slot.
    void lostDirectoryClusterTest_data()
    {
        QTest::addColumn<QByteArray>("types"); // one type byte per slot
        QTest::addColumn<bool>("directory");
        // The explicit length is needed because the literals contain zero bytes, at which a plain
        // C string would end.
        QTest::newRow("file set then empty") << QByteArray("\x85\xC0\xC1\x00\x00\x00\x00\x00", 8) << true;
        QTest::newRow("deleted set") << QByteArray("\x05\x40\x41\x41\x00\x00\x00\x00", 8) << true;
        QTest::newRow("continuation: name entries first") << QByteArray("\xC1\xC1\x85\xC0\xC1\x00\x00\x00", 8) << true;
        QTest::newRow("empty slot first") << QByteArray("\x00\x00\x85\xC0\xC1\x00\x00\x00", 8) << true;
        QTest::newRow("root entries and a set") << QByteArray("\x83\x81\x82\x85\xC0\xC1\x00\x00", 8) << true;
        QTest::newRow("all empty") << QByteArray(8, '\0') << false;
        // File entries alone, in use or deleted, are not enough without a stream extension beside
        // them.
        QTest::newRow("only file entries") << QByteArray("\x85\x85\x05\x00\x00\x00\x00\x00", 8) << false;
        QTest::newRow("unknown type among entries") << QByteArray("\x85\xC0\xC1\x20\x00\x00\x00\x00", 8) << false;
        QTest::newRow("FAT directory entry") << QByteArray("\x2E\x2E\x41\x00\x00\x00\x00\x00", 8) << false;
    }
    void lostDirectoryClusterTest()
    {
        QFETCH(QByteArray, types);
        QFETCH(bool, directory);
        QByteArray cluster(types.size() * 32, '\x5A'); // other bytes do not matter
        for (int i = 0; i < types.size(); ++i)
            cluster[i * 32] = types[i];
        QCOMPARE(LooksLikeExFatDirectory(reinterpret_cast<const uint8_t*>(cluster.constData()), size_t(cluster.size())), directory);
        // A slot cut short at the end is not looked at.
        cluster.append("\x20", 1);
        // The extra byte is 0x20, the type that turns a row false when it heads a full slot, so
        // the rows expecting true show that the partial slot is ignored.
        QCOMPARE(LooksLikeExFatDirectory(reinterpret_cast<const uint8_t*>(cluster.constData()), size_t(cluster.size())), directory);
    }

    void nameHashUsesTheUpcaseTable()
    {
        const char16_t lower[] = u"abc";
        const char16_t upper[] = u"ABC";
        // No table is passed here, yet both spellings must hash alike, so folding of ASCII letters
        // has to work without one. The count of 3 leaves out the terminator.
        QCOMPARE(ExFatNameHash(lower, 3, nullptr, 0), ExFatNameHash(upper, 3, nullptr, 0));
    }
};

} // namespace tst_exfat_ondisk

// The tests need no GUI, so this main runs without a display. The moc file is included because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_exfat_ondisk::TestExFatOnDisk)
#include "tst_exfat_ondisk.moc"
