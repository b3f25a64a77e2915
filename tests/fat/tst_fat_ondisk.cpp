// FAT on-disk structures as pure functions: boot sector tests, FAT entry
// decoding, directory entries with long names and deleted entries, and the
// escaping of names read from disk.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/PartitionWalk.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/FatOnDisk.h"
#include "recovery/fs/fat/FatRegistration.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/SafeNames.h"

#include "platform/Endian.h"

#include "tests/support/FakeSources.h"
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <vector>

namespace tst_fat_ondisk {

using namespace fatfs;
using platform::StoreLE16;
using platform::StoreLE32;

} // namespace tst_fat_ondisk
// Qt Test needs the enum as a metatype before it can be a column type or be fetched. The macro
// specialises a Qt template, which has to happen at global scope, so the test namespace is closed
// before it and reopened after.
Q_DECLARE_METATYPE(fatfs::BootVerdict)
namespace tst_fat_ondisk {

namespace {

// The defaults describe a consistent FAT16 volume: 4 reserved sectors, two FATs of 32 and 32 root
// sectors (512 entries of 32 bytes) put the data area at sector 100. That leaves (32768 - 100) / 4
// = 8167 clusters, inside the FAT16 range of 4085 to 65524. Rejection rows change one field of it,
// so changing a default moves many rows.
struct Bpb {
    uint16_t bps = 512;
    uint8_t spc = 4;
    uint16_t reserved = 4;
    uint8_t fats = 2;
    uint16_t rootEntries = 512;
    uint16_t total16 = 0;
    uint16_t fat16 = 32;
    uint32_t total32 = 32768;
    uint32_t fat32 = 0;
    uint32_t rootCluster = 0;
};

// Fields are stored little-endian at their fixed BPB offsets. Those at 36 and 44 have this meaning
// in FAT32 only; with the default zeros they leave a FAT16 sector undisturbed.
QByteArray MakeBoot(const Bpb& b)
{
    QByteArray s(512, 0);
    auto* p = reinterpret_cast<uint8_t*>(s.data());
    p[0] = 0xEB;
    p[1] = 0x3C;
    p[2] = 0x90;
    StoreLE16(p + 11, b.bps);
    p[13] = b.spc;
    StoreLE16(p + 14, b.reserved);
    p[16] = b.fats;
    StoreLE16(p + 17, b.rootEntries);
    StoreLE16(p + 19, b.total16);
    p[21] = 0xF8;
    StoreLE16(p + 22, b.fat16);
    StoreLE32(p + 32, b.total32);
    StoreLE32(p + 36, b.fat32);
    StoreLE32(p + 44, b.rootCluster);
    // The closing signature. Together with the jump at byte 0 it is missing from the all-zero
    // sector that the table expects to be NotFat.
    p[510] = 0x55;
    p[511] = 0xAA;
    return s;
}

// With no root entries and a zero 16-bit FAT size, the FAT size comes from the 32-bit field. The
// data area starts at 32 + 2 * 537 = 1106, leaving 68526 one-sector clusters, above the 65525
// where FAT32 begins. A smaller total could drop it into the FAT16 range.
Bpb Fat32Bpb()
{
    Bpb b;
    b.spc = 1;
    b.reserved = 32;
    b.rootEntries = 0;
    b.fat16 = 0;
    b.total32 = 69632;
    b.fat32 = 537;
    b.rootCluster = 2;
    return b;
}

// A 32-byte short entry.
QByteArray Short(const char* name11, uint8_t attr, uint32_t cluster, uint32_t size, uint16_t date = 0x5A21)
{
    QByteArray e(32, 0);
    auto* p = reinterpret_cast<uint8_t*>(e.data());
    // Copies exactly 11 bytes with no terminator, so the caller must pass the name already padded
    // with blanks: 8 characters of base, 3 of extension, no dot.
    memcpy(p, name11, 11);
    p[11] = attr;
    // The cluster number is split: the high word goes to offset 20, the low word to offset 26. On
    // FAT16 only the low word counts.
    StoreLE16(p + 20, uint16_t(cluster >> 16));
    StoreLE16(p + 22, 0x6000);
    StoreLE16(p + 24, date);
    StoreLE16(p + 26, uint16_t(cluster));
    StoreLE32(p + 28, size);
    return e;
}

// Long-name parts for a name, in on-disk order (last part first).
QByteArray LongParts(const QString& name, const QByteArray& shortEntry, bool deleted = false)
{
    // The checksum ties the parts to their short entry, so the short entry must be built first. It
    // covers the 11 name bytes as passed in, including a 0xE5 already in first place.
    const uint8_t sum = FatShortNameChecksum(reinterpret_cast<const uint8_t*>(shortEntry.constData()));
    std::vector<char16_t> units(name.utf16(), name.utf16() + name.size());
    // The terminator is added even when the name fills its parts exactly, and 0xFFFF pads the
    // rest. A name of 26 characters gives 27 units, padded to 39, hence 3 parts.
    units.push_back(0);
    while (units.size() % 13)
        units.push_back(0xFFFF);
    const int parts = int(units.size() / 13);
    // The 13 UTF-16 units sit in runs of 5, 6 and 2, stepping around the attribute, type and
    // checksum bytes at 11 to 13 and the cluster word at 26.
    static const int kOffsets[13] = {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};
    QByteArray out;
    for (int k = parts; k >= 1; --k) {
        QByteArray e(32, 0);
        auto* p = reinterpret_cast<uint8_t*>(e.data());
        // The last part comes first on disk and carries the 0x40 flag: three parts are numbered
        // 0x43, 2, 1. Deletion overwrites this byte with 0xE5, so the order number is lost and
        // only position is left to order the parts.
        p[0] = deleted ? 0xE5 : uint8_t(k | (k == parts ? 0x40 : 0));
        p[11] = 0x0F;
        p[13] = sum;
        for (int c = 0; c < 13; ++c)
            StoreLE16(p + kOffsets[c], units[size_t((k - 1) * 13 + c)]);
        out += e;
    }
    return out;
}

// The cluster limit of 1000 and the size limit of 1 GiB apply to every buffer parsed here, so
// entries meant to be accepted must stay below both.
std::vector<FatDirItem> Parse(const QByteArray& buf, FatDirStats* st = nullptr, FatKind kind = FatKind::Fat32)
{
    FatDirOptions opt;
    opt.kind = kind;
    opt.maxCluster = 1000;
    opt.maxFileSize = 1u << 30;
    return ParseFatDirectory(reinterpret_cast<const uint8_t*>(buf.constData()), size_t(buf.size()), opt, st);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot whose name ends in _data fills the table for
// the slot of the same name. A failed QCOMPARE or QVERIFY returns from the current function at
// once, so later statements are skipped.
class TestFatOnDisk : public QObject {
    Q_OBJECT
private slots:
    void bootSectorVerdicts_data()
    {
        QTest::addColumn<QByteArray>("sector");
        QTest::addColumn<fatfs::BootVerdict>("verdict");
        QTest::addColumn<int>("kind");
        Bpb fat16;
        QTest::newRow("FAT16") << MakeBoot(fat16) << BootVerdict::Plausible << int(FatKind::Fat16);
        // Moves the sector count to the 16-bit field. The data area starts at 1 + 2 * 3 + 32 = 39,
        // which leaves 4057 one-sector clusters, just below the FAT16 minimum of 4085.
        Bpb fat12 = fat16;
        fat12.total32 = 0;
        fat12.total16 = 4096;
        fat12.fat16 = 3;
        fat12.spc = 1;
        fat12.reserved = 1;
        QTest::newRow("FAT12") << MakeBoot(fat12) << BootVerdict::Plausible << int(FatKind::Fat12);
        QTest::newRow("FAT32") << MakeBoot(Fat32Bpb()) << BootVerdict::Plausible << int(FatKind::Fat32);
        Bpb b = fat16;
        b.spc = 128;
        // The volume must grow with the cluster size: 32768 sectors would hold only about 255 such
        // clusters, a FAT12 count. With 4194304 sectors there are 32763, still FAT16.
        b.total32 = 1 << 22;
        b.fat16 = 256;
        QTest::newRow("128 sectors per cluster") << MakeBoot(b) << BootVerdict::Plausible << int(FatKind::Fat16);
        for (int spc : {0, 3, 255}) {
            b = fat16;
            b.spc = uint8_t(spc);
            QTest::addRow("%d sectors per cluster", spc) << MakeBoot(b) << BootVerdict::BadClusterSize << 0;
        }
        b = fat16;
        b.bps = 300;
        QTest::newRow("sector size 300") << MakeBoot(b) << BootVerdict::BadSectorSize << 0;
        b = fat16;
        b.fats = 0;
        QTest::newRow("no FATs") << MakeBoot(b) << BootVerdict::BadFatCount << 0;
        b = fat16;
        b.reserved = 0;
        QTest::newRow("no reserved sectors") << MakeBoot(b) << BootVerdict::BadReserved << 0;
        b = fat16;
        // The 32-bit FAT size is zero as well, so no FAT size is given anywhere.
        b.fat16 = 0;
        QTest::newRow("FAT of 0 sectors") << MakeBoot(b) << BootVerdict::BadFatSize << 0;
        b = fat16;
        b.fat16 = 4000;
        QTest::newRow("FAT a tenth of the volume") << MakeBoot(b) << BootVerdict::BadFatSize << 0;
        // Clusters are numbered from 2, so 0 and 1 name no data, and 0x0FFFFFFF is an end mark far
        // above the last cluster.
        for (uint32_t root : {0u, 1u, 0x0FFFFFFFu}) {
            Bpb r = Fat32Bpb();
            r.rootCluster = root;
            QTest::addRow("FAT32 root cluster %u", root) << MakeBoot(r) << BootVerdict::BadRootCluster << 0;
        }
        b = fat16;
        b.total32 = 0;
        QTest::newRow("no sectors") << MakeBoot(b) << BootVerdict::BadTotalSectors << 0;
        b = fat16;
        // The data area starts at sector 100, so a volume of 100 sectors ends before its first
        // cluster.
        b.total32 = 100;
        QTest::newRow("data area beyond the volume") << MakeBoot(b) << BootVerdict::BadTotalSectors << 0;
        QTest::newRow("zeroed sector") << QByteArray(512, 0) << BootVerdict::NotFat << 0;
    }

    void bootSectorVerdicts()
    {
        QFETCH(QByteArray, sector);
        QFETCH(fatfs::BootVerdict, verdict);
        QFETCH(int, kind);
        FatGeometry g;
        QCOMPARE(ParseFatBootSector(reinterpret_cast<const uint8_t*>(sector.constData()), size_t(sector.size()), 0, &g), verdict);
        // The geometry is examined only for an accepted sector; the kind of 0 in the rejection
        // rows is a filler that is not compared.
        if (verdict == BootVerdict::Plausible) {
            QCOMPARE(int(g.kind), kind);
            QCOMPARE(g.dataStart, uint64_t(g.reservedSectors) + uint64_t(g.numberOfFats) * g.fatSectors + g.rootDirSectors);
            // The last cluster has to end inside the volume. For the default FAT16 sector, cluster
            // 8168 starts at 100 + 8166 * 4 = 32764 and ends exactly at 32768.
            QVERIFY(g.ClusterToSector(g.MaxCluster()) + g.sectorsPerCluster <= g.totalSectors);
        }
    }

    void oneFatCopyPlacesTheDataArea()
    {
        // A volume with one FAT copy: the data area follows that copy directly.
        Bpb b;
        b.fats = 1;
        FatGeometry g;
        const QByteArray s = MakeBoot(b);
        QCOMPARE(ParseFatBootSector(reinterpret_cast<const uint8_t*>(s.constData()), 512, 0, &g), BootVerdict::Plausible);
        QCOMPARE(g.dataStart, uint64_t(4 + 32 + 32));
    }

    void boundedByTheContainer()
    {
        // A boot sector claiming more sectors than the image holds: the
        // clusters counted stop at the end of the image.
        Bpb b;
        b.total32 = 1u << 30;
        // A FAT of 256 sectors has 65536 entries, enough for far more than the 16384 sectors of
        // the 8 MiB container. The container size therefore has to be what limits the cluster
        // count.
        b.fat16 = 256;
        FatGeometry g;
        const QByteArray s = MakeBoot(b);
        QCOMPARE(ParseFatBootSector(reinterpret_cast<const uint8_t*>(s.constData()), 512, 8u << 20, &g), BootVerdict::Plausible);
        QVERIFY(g.ClusterToSector(g.MaxCluster()) + g.sectorsPerCluster <= (8u << 20) / 512);
    }

    void fatEntries_data()
    {
        QTest::addColumn<QByteArray>("fat");
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint32_t>("index");
        QTest::addColumn<uint32_t>("value");
        // FAT12: entry 2 in the low 12 bits of bytes 3-4, entry 3 in the high 12 bits of bytes 4-5.
        const QByteArray f12 = QByteArray::fromHex("F8FFFF034000FF0F");
        // Entry 2 starts at byte 2 + 2 / 2 = 3: bytes 03 40 read as 0x4003, and the low 12 bits
        // are 0x003. Entry 3 starts at byte 4: 0x0040 shifted right by 4 is 0x004.
        QTest::newRow("FAT12 even") << f12 << int(FatKind::Fat12) << 2u << 0x003u;
        QTest::newRow("FAT12 odd") << f12 << int(FatKind::Fat12) << 3u << 0x004u;
        QTest::newRow("FAT12 end") << f12 << int(FatKind::Fat12) << 4u << 0xFFFu;
        // Entry 5 would need byte 8, past the table: no read beyond it.
        QTest::newRow("FAT12 past the end") << f12 << int(FatKind::Fat12) << 5u << 0xFFFFFFFFu;
        QTest::newRow("FAT16") << QByteArray::fromHex("F8FFFFFF0300F8FF") << int(FatKind::Fat16) << 2u << 0x0003u;
        // A FAT32 entry has 28 significant bits: the stored 0xF0000003 must come back as 3.
        QTest::newRow("FAT32 upper bits ignored") << QByteArray::fromHex("F8FFFF0FFFFFFFFF030000F0") << int(FatKind::Fat32) << 2u << 0x00000003u;
        QTest::newRow("FAT32 past the end") << QByteArray::fromHex("F8FFFF0F") << int(FatKind::Fat32) << 1u << 0xFFFFFFFFu;
    }

    void fatEntries()
    {
        QFETCH(QByteArray, fat);
        QFETCH(int, kind);
        QFETCH(uint32_t, index);
        QFETCH(uint32_t, value);
        QCOMPARE(FatEntry(reinterpret_cast<const uint8_t*>(fat.constData()), size_t(fat.size()), FatKind(kind), index), value);
    }

    void badFatEntriesAreCounted()
    {
        // Clusters 2..9 of a volume of 8 clusters: one points past the last cluster.
        QByteArray fat(2 * 12, 0);
        auto* p = reinterpret_cast<uint8_t*>(fat.data());
        StoreLE16(p, 0xFFF8);
        StoreLE16(p + 2, 0xFFFF);
        StoreLE16(p + 4, 3);      // 2 -> 3
        StoreLE16(p + 6, 0xFFFF); // 3 end
        StoreLE16(p + 8, 0xFFF7); // 4 bad cluster: not an error
        StoreLE16(p + 10, 500);   // 5 -> outside
        // The last argument is the highest valid cluster, not a count. Entries 6 to 9 are zero,
        // meaning free, so 500 is the single value counted.
        QCOMPARE(CountBadFatEntries(p, size_t(fat.size()), FatKind::Fat16, 9), 1u);
        QVERIFY(FatHasMediaSignature(p, 3));
    }

    void directoryEntries()
    {
        const QByteArray hello = Short("HELLO   TXT", 0x20, 5, 100);
        const QByteArray longShort = Short("LONGFI~1TXT", 0x20, 6, 200);
        const QByteArray folder = Short("PHOTOS     ", 0x10, 7, 4096);
        QByteArray deletedShort = Short("\xE5OO     TXT", 0x20, 8, 300);
        // The literal is split because E is a hex digit: in one piece, the escape would swallow
        // the letters after 0xE5.
        QByteArray deletedLong = Short("\xE5" "ELETE~1JPG", 0x20, 9, 400);
        const QByteArray slash = Short("A/B     TXT", 0x20, 10, 10);
        const QByteArray empty = Short("EMPTY   TXT", 0x20, 0, 0);
        const QByteArray label = Short("VOLUMELABEL", 0x08, 0, 0);
        const QByteArray garbage = Short("GARBAGE BIN", 0xC0, 11, 10);
        const QByteArray dot = Short(".          ", 0x10, 7, 0);

        QByteArray dir = dot + hello + LongParts(QStringLiteral("Long File Name Numbers.txt"), longShort) + longShort + folder
                         + deletedShort + LongParts(QStringLiteral("deleted photo.jpg"), deletedLong, true) + deletedLong
                         + slash + empty + label + garbage;
        // A zero first byte marks the end of the directory.
        dir += QByteArray(32, 0);
        dir += Short("AFTEREND TXT", 0x20, 12, 1); // after the end mark: not read
        FatDirStats st;
        const auto items = Parse(dir, &st);
        QStringList names;
        for (const auto& it : items)
            names << it.name;
        // Five kinds of result show here: the dot entry and the label vanish, a lost first
        // character becomes X, a slash inside a name becomes a dash, and the empty file and the
        // entry with attribute 0xC0 are only counted.
        QCOMPARE(names, (QStringList{"HELLO.TXT", "Long File Name Numbers.txt", "PHOTOS", "XOO.TXT", "deleted photo.jpg", "A-B.TXT"}));
        QVERIFY(!items[0].deleted && items[3].deleted && items[4].deleted);
        QCOMPARE(items[2].size, 0u); // a folder's size is 0
        QCOMPARE(items[1].firstCluster, 6u);
        QCOMPARE(st.emptyFiles, 1u);
        QCOMPARE(st.skipped, 1u);
        QVERIFY(st.endSeen);
    }

    void longNameAcrossClusterBoundary()
    {
        // A directory read as one buffer of its clusters: parts at the end of
        // the first cluster join the short entry at the start of the second.
        const QByteArray shortEntry = Short("ACROSS~1TXT", 0x20, 20, 50);
        const QByteArray parts = LongParts(QStringLiteral("a name across two clusters.txt"), shortEntry);
        // The name needs 3 parts, 96 bytes, so 13 filler entries take the other 416 and the short
        // entry lands at byte 512. The fillers must not stay zero, or the first would end the
        // directory.
        QByteArray cluster1(512 - parts.size(), 0);
        for (int i = 0; i < cluster1.size(); i += 32)
            cluster1.replace(i, 32, Short("FILLER  BIN", 0x20, 30 + uint32_t(i / 32), 1));
        const QByteArray dir = cluster1 + parts + shortEntry + QByteArray(512 - 32, 0);
        const auto items = Parse(dir);
        QVERIFY(!items.empty());
        QCOMPARE(items.back().name, QStringLiteral("a name across two clusters.txt"));
    }

    void longNameRules_data()
    {
        QTest::addColumn<QByteArray>("dir");
        QTest::addColumn<QString>("expected"); // empty: the entry is dropped
        const QByteArray s = Short("SHORTN~1TXT", 0x20, 5, 10);
        QByteArray badSum = LongParts(QStringLiteral("orphan part.txt"), s);
        // Only the part stored first is damaged; the other still matches. A set that is not wholly
        // valid must not yield a partial long name.
        badSum[13] = char(badSum[13] ^ 0x55);
        QTest::newRow("checksum mismatch keeps the short name") << (badSum + s) << "SHORTN~1.TXT";
        // 270 characters and a terminator need 21 parts, one above the 20 that a name of 255
        // takes. The short entry is then dropped too, instead of appearing under its short name.
        QTest::newRow("21 parts drop the entry") << (LongParts(QString(270, QLatin1Char('n')), s) + s) << "";
        QTest::newRow("255 characters") << (LongParts(QString(255, QLatin1Char('m')), s) + s) << QString(255, QLatin1Char('m'));
        QByteArray lower = Short("README  TXT", 0x20, 5, 10);
        lower[12] = 0x18; // base and extension stored in lower case
        QTest::newRow("case flags") << lower << "readme.txt";
    }

    void longNameRules()
    {
        QFETCH(QByteArray, dir);
        QFETCH(QString, expected);
        const auto items = Parse(dir);
        if (expected.isEmpty()) {
            QVERIFY(items.empty());
        } else {
            QCOMPARE(int(items.size()), 1);
            QCOMPARE(items[0].name, expected);
        }
    }

    void fat16IgnoresTheHighClusterWord()
    {
        // The high word is 5 and the low word 7. Were both used, the cluster would be 0x50007,
        // beyond the limit of 1000 set in Parse.
        QByteArray e = Short("FILE    BIN", 0x20, 0x00050007, 10);
        const auto items = Parse(e, nullptr, FatKind::Fat16);
        QCOMPARE(int(items.size()), 1);
        QCOMPARE(items[0].firstCluster, 7u);
    }

    void dotPairSectors()
    {
        // A cluster above 0xFFFF makes the check cover both halves of the split number.
        QByteArray s = Short(".          ", 0x10, 0x12345, 0) + Short("..         ", 0x10, 0, 0) + QByteArray(448, 0);
        QVERIFY(IsDotPairSector(reinterpret_cast<const uint8_t*>(s.constData()), 512));
        QCOMPARE(DotEntryCluster(reinterpret_cast<const uint8_t*>(s.constData())), 0x12345u);
        // Turns the second name from two dots into one dot and a blank, which breaks the pair.
        s[32 + 1] = ' ';
        QVERIFY(!IsDotPairSector(reinterpret_cast<const uint8_t*>(s.constData()), 512));
    }

    void geometryVote()
    {
        // Directory clusters at sectors 1000 + (c - 2) * 8, one record far off.
        std::vector<CDosPartition::DirectoryPairRecord> records;
        // Two records fix the line: clusters 3 and 10 lie at sectors 1008 and 1064, so 56 / 7 = 8
        // sectors per cluster, and 1008 - (3 - 2) * 8 = 1000 is the start. The far record must not
        // sway the result, and a single record gives no slope.
        for (uint32_t c : {3u, 10u, 11u, 40u, 90u})
            records.push_back({1000 + (c - 2) * 8, c, 0});
        records.push_back({777777, 5, 0});
        uint64_t start = 0;
        uint32_t spc = 0;
        QVERIFY(CDosPartition::VoteDataStart(records, 1, &start, &spc));
        QCOMPARE(start, uint64_t(1000));
        QCOMPARE(spc, 8u);
        std::vector<CDosPartition::DirectoryPairRecord> one{{1000, 3, 0}};
        QVERIFY(!CDosPartition::VoteDataStart(one, 1, &start, &spc));
        // Ratios that are no power of two up to 128 give nothing.
        std::vector<CDosPartition::DirectoryPairRecord> odd{{1000, 3, 0}, {1003, 4, 0}};
        QVERIFY(!CDosPartition::VoteDataStart(odd, 1, &start, &spc));
    }

    void namesAreEscaped_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("safe");
        QTest::newRow("plain") << "IMG_0001.JPG" << "IMG_0001.JPG";
        QTest::newRow("dot dot") << ".." << "%2E%2E";
        QTest::newRow("dot") << "." << "%2E";
        // The dots stay as they are, since without separators the name no longer means a parent
        // folder; only a name that is wholly "." or ".." has its dots escaped.
        QTest::newRow("slash") << "../etc/passwd" << "..%2Fetc%2Fpasswd";
        QTest::newRow("backslash") << "a\\b" << "a%5Cb";
        QTest::newRow("control") << QString::fromUtf16(u"a\x01\x1F" "b") << "a%01%1Fb";
        // The escape character is itself escaped, so a percent sign from the disk cannot be
        // mistaken for an escape.
        QTest::newRow("percent") << "100%" << "100%25";
        QTest::newRow("unpaired high surrogate") << QString(QChar(0xD800)) + "x" << "%uD800x";
        QTest::newRow("unpaired low surrogate") << QString(QChar(0xDC00)) << "%uDC00";
        QTest::newRow("pair kept") << QString::fromUtf16(u"\U0001F600") << QString::fromUtf16(u"\U0001F600");
        QTest::newRow("non-ASCII kept") << "Ünïcödé 日本" << "Ünïcödé 日本";
    }

    // The drive list reads a boot sector with few reserved sectors as FAT32
    // when the program's FAT scanner holds a volume above 4 GiB; the FAT
    // reader lends that size at registration.
    void driveListKindFollowsTheScannerVolume_data()
    {
        QTest::addColumn<bool>("scanner");
        QTest::addColumn<uint64_t>("volumeBytes");
        QTest::addColumn<int>("type");
        QTest::newRow("no FAT scanner") << false << uint64_t(0) << 1;
        QTest::newRow("1 GiB volume") << true << (uint64_t(1) << 30) << 1;
        QTest::newRow("4 GiB volume") << true << (uint64_t(4) << 30) << 1;
        // The limit is exclusive: exactly 4 GiB still gives type 1, one sector more gives type 2.
        QTest::newRow("4 GiB and a sector") << true << ((uint64_t(4) << 30) + 512) << 2;
        QTest::newRow("64 GiB volume") << true << (uint64_t(64) << 30) << 2;
    }
    void driveListKindFollowsTheScannerVolume()
    {
        QFETCH(bool, scanner);
        QFETCH(uint64_t, volumeBytes);
        QFETCH(int, type);
        RegisterFatReader();
        RegisterFatReader(); // a second call changes nothing
        QVERIFY(pfnFatScannerVolumeBytes != nullptr);
        AgTest::SparseSource source(volumeBytes); // zeros
        if (scanner) {
            gApp.pFatFileSys.Reset(new CDosPartition);
            QVERIFY(gApp.pFatFileSys->InitScanSource(&source, 0, 0));
        }
        // The sector states no total sector count, so the volume size can only come from the
        // scanner through the registered function.
        QByteArray bs(512, '\0');
        bs[13] = 4;                                                      // sectors per cluster
        StoreLE16(reinterpret_cast<uint8_t*>(bs.data()) + 14, 4);        // reserved sectors
        StoreLE16(reinterpret_cast<uint8_t*>(bs.data()) + 17, 512);      // root entries
        StoreLE16(reinterpret_cast<uint8_t*>(bs.data()) + 22, 200);      // sectors per FAT
        FatBootGeometry g;
        GetFatGeometry(reinterpret_cast<const uint8_t*>(bs.constData()), &g);
        // The scanner is released before the comparison, because a failed QCOMPARE would return
        // with the global still holding a scanner set up on the local source. It also lets the
        // next row start without one.
        gApp.pFatFileSys.Reset();
        QCOMPARE(int(g.fatType), type);
    }

    void namesAreEscaped()
    {
        QFETCH(QString, raw);
        QFETCH(QString, safe);
        const QString got = SafeNameFromUtf16(reinterpret_cast<const char16_t*>(raw.utf16()), size_t(raw.size()));
        QCOMPARE(got, safe);
        QVERIFY(IsSafeName(got));
        // Checks the essential properties directly, so the test does not rest on IsSafeName alone.
        QVERIFY(!got.contains(QLatin1Char('/')) && got != QLatin1String("..") && got != QLatin1String("."));
    }
};

} // namespace tst_fat_ondisk

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_fat_ondisk::TestFatOnDisk)
#include "tst_fat_ondisk.moc"
