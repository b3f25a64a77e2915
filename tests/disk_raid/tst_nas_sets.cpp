// Sets the drive list builds beyond one array per disk: a RAID-10 array
// (its members also read by mdadm --examine), an array that holds a
// partition table (its partitions are the volumes), an array made of two
// arrays, and a Btrfs volume on an array whose subvolumes are listed as
// volumes of their own (the subvolume added to a mkfs.btrfs image by a
// test-side leaf writer, checked with btrfs inspect-internal).
#include "platform/DeviceRegistry.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/raid/NasVolumes.h"
#include "recovery/fs/btrfs/BTRFS.h"
#include "recovery/fs/btrfs/BtrfsNasLister.h"
#include "tests/disk_raid/NasDiskWriters.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace tst_nas_sets {

using namespace raidtest;

namespace {

// An empty result stands for a file that can't be opened as well as for an empty one; initTestCase
// turns it into a skip of the whole class.
Bytes ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    return Bytes(b.begin(), b.end());
}

// Members of a set striped from src, each with a 1.2 superblock (whole
// disks), written as disk images.
QStringList WriteMembers(const QString& dir, const QString& stem, const Bytes& src, const Shape& shape,
                         const QByteArray& uuid, std::vector<Bytes>* images = nullptr)
{
    // The resize pads with zeros up to the capacity of the shape, and would cut src if shape.rows
    // were too few. Callers therefore work out the rows from the content before they call.
    Bytes padded = src;
    padded.resize(SourceBytes(shape), 0);
    const std::vector<Bytes> data = Stripe(padded, shape);
    QStringList out;
    for (int i = 0; i < shape.members; ++i) {
        SuperblockInfo info;
        info.uuid = uuid;
        info.level = shape.level;
        info.layout = shape.layout;
        // A mirror has no stripes, so its superblock gets chunk size 0, although shape.chunk still
        // sets the row size used for striping.
        info.chunkBytes = shape.level == 1 ? 0 : uint32_t(shape.chunk);
        info.raidDisks = shape.members;
        info.role = i;
        Bytes m = MemberImage(data[size_t(i)], info);
        // Rounds the image up to whole 4096-byte blocks: 10000 bytes give (10000 + 4095) / 4096 =
        // 3 blocks, so 12288 bytes.
        m.resize((m.size() + 4095) / 4096 * 4096, 0);
        const QString path = QDir(dir).filePath(QStringLiteral("%1%2.img").arg(stem).arg(i));
        // One failed write gives an empty list, not a shorter one, so a test can't mistake the
        // failure for a set with a missing member.
        if (!WriteDisk(path, m.size(), {{0, m}})) return {};
        if (images) images->push_back(m);
        out << path;
    }
    return out;
}

// Rows needed to hold the bytes, rounded up: 100000 bytes at 131072 per row give 1 row, 131073
// bytes give 2. perRow counts content only, without copies.
size_t RowsFor(size_t bytes, const Shape& s, size_t perRow)
{
    Q_UNUSED(s);
    return (bytes + perRow - 1) / perRow;
}

// The pointers in sets borrow nodes owned by list, so they are valid only until DropList frees it.
// They keep the order of the list, and the tests index them by it.
struct Listed {
    DriveList list;
    std::vector<const DriveNode*> sets; // nodes read from assembled sources
};

// Maps the images in place of real disks, then builds the list from them. The sector cache is
// reset after the mapping changes, since sectors cached from an earlier set of images would
// otherwise answer for the new ones. Each call needs a DropList before the next one.
Listed BuildList(const QStringList& disks)
{
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(disks);
    registry.Refresh();
    ResetSectorReaderCache();
    DeviceLoadOptions options;
    options.smart = false;
    Listed l;
    l.list = BuildDeviceLists(options);
    // The order of the conditions matters: a node without a record or with a disk record must be
    // ruled out before VolumeOf reads the record as a volume's. A nonzero assembledSourceId marks
    // a volume read from an assembled set, which leaves out volumes found directly on a member.
    for (const DriveNode* n = l.list.head; n; n = n->next)
        if (n->record && !IsDiskKind(n->kind) && VolumeOf(n)->assembledSourceId) l.sets.push_back(n);
    return l;
}

// Frees the nodes first, after which the pointers in l.sets must not be used, then maps an empty
// list of images so that the next test starts without this one's disks.
void DropList(Listed& l)
{
    FreeDriveList(l.list);
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles({});
    registry.Refresh();
    ResetSectorReaderCache();
}

// Reads the first len bytes through the source the program itself opens for the node. A failed
// open or a short read gives an empty result, which can't equal the non-empty content the tests
// compare with.
Bytes NodeBytes(const DriveNode* n, size_t len)
{
    QString why;
    std::unique_ptr<ByteSource> s = OpenDriveByteSource(n, &why);
    Bytes b(len);
    if (!s || !s->ReadExact(0, b.data(), b.size())) return {};
    return b;
}

// ---- Btrfs leaf writer (test side) ------------------------------------------
uint32_t Crc32c(const uint8_t* p, size_t n)
{
    // CRC-32C, the default Btrfs checksum, in its bit-reflected form: the register starts as all
    // ones and is inverted at the end.
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is applied without a branch: c = 2 becomes 1, c = 1 becomes 0x82F63B78.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0x82F63B78u & (0u - (c & 1)));
    }
    return ~c;
}

// One leaf entry taken out of its node: the three key fields and an own copy of the data, so it
// outlives the wiping of the node in RewriteLeaf.
struct Item {
    uint64_t objectId;
    uint8_t type;
    uint64_t offset;
    Bytes data;
};

// Btrfs key order: object id, then type, then offset. The entries added below thus sort as (5,
// 156, 256), (256, 132, 0), (256, 144, 5). The data plays no part.
bool KeyLess(const Item& a, const Item& b)
{
    return std::tie(a.objectId, a.type, a.offset) < std::tie(b.objectId, b.type, b.offset);
}

// Rewrites a leaf with its items and `extra`, sorted by key, data packed
// from the end, checksum renewed.
bool RewriteLeaf(uint8_t* node, size_t nodeSize, const std::vector<Item>& extra)
{
    // A node starts with a 101-byte header holding the item count at 0x60 and the level at 0x64.
    // Level 0 is a leaf; higher levels hold child pointers in another layout, so they are refused
    // before anything is changed.
    const uint32_t count = platform::LoadLE32(node + 0x60);
    if (node[0x64] != 0 || 101 + size_t(count) * 25 > nodeSize) return false;
    std::vector<Item> items;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* h = node + 101 + 25 * i;
        // An item header is 25 bytes: a 17-byte key (8 + 1 + 8), then data offset and size of 4
        // bytes each. The offset counts from the end of the node header, hence the 101 added
        // wherever data is addressed.
        const uint32_t off = platform::LoadLE32(h + 17), size = platform::LoadLE32(h + 21);
        if (101 + size_t(off) + size > nodeSize) return false;
        items.push_back({platform::LoadLE64(h), h[8], platform::LoadLE64(h + 9), Bytes(node + 101 + off, node + 101 + off + size)});
    }
    items.insert(items.end(), extra.begin(), extra.end());
    // Readers search a leaf by key, so the new items can't just be appended. With equal keys the
    // stable sort keeps the leaf's own item ahead of the added one.
    std::stable_sort(items.begin(), items.end(), KeyLess);
    // dataEnd, like the stored offsets, counts from byte 101. In a 4096-byte node it starts at
    // 3995; a first item of 239 bytes moves it to 3756, the offset written into that item's
    // header. Headers grow upwards while data grows downwards.
    size_t dataEnd = nodeSize - 101;
    std::fill(node + 101, node + nodeSize, 0);
    for (size_t i = 0; i < items.size(); ++i) {
        uint8_t* h = node + 101 + 25 * i;
        dataEnd -= items[i].data.size();
        if (101 + 25 * (i + 1) > 101 + dataEnd) return false;
        platform::StoreLE64(h, items[i].objectId);
        h[8] = items[i].type;
        platform::StoreLE64(h + 9, items[i].offset);
        platform::StoreLE32(h + 17, uint32_t(dataEnd));
        platform::StoreLE32(h + 21, uint32_t(items[i].data.size()));
        std::memcpy(node + 101 + dataEnd, items[i].data.data(), items[i].data.size());
    }
    platform::StoreLE32(node + 0x60, uint32_t(items.size()));
    // The checksum field takes the first 32 bytes and the CRC covers everything after it. This
    // must come last, since a later change, even to the item count, would make the checksum wrong.
    // CRC-32C fills 4 bytes and the rest stay zero.
    std::memset(node, 0, 32);
    platform::StoreLE32(node, Crc32c(node + 32, nodeSize - 32));
    return true;
}

// Data of a root reference: folder id, sequence number, name length, then the name without a
// terminator. For "share" that is 18 + 5 = 23 bytes, with 5 stored at offset 16. The forward and
// the back reference carry the same data; only their keys differ.
Bytes RootRefData(uint64_t dirId, const QByteArray& name)
{
    Bytes d(18 + size_t(name.size()), 0);
    platform::StoreLE64(d.data(), dirId);
    platform::StoreLE64(d.data() + 8, 3);
    platform::StoreLE16(d.data() + 16, uint16_t(name.size()));
    std::memcpy(d.data() + 18, name.constData(), size_t(name.size()));
    return d;
}

} // namespace

// The tests share one temporary folder, so each gives its member images a stem of its own. The
// image mapping and the sector cache are shared by the whole process, which is why each list is
// dropped before the next is built.
class TestNasSets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void raid10Set();
    void partitionsInsideAnArray();
    void bootSectorIsNoPartitionTable();
    void arrayOfArrays();
    void btrfsSubvolumesOnAnArray();

private:
    // The ext4 image, read once and used as expected content; tests that need padding work on a
    // copy.
    Bytes m_ext;
    QTemporaryDir m_dir;
};

void TestNasSets::initTestCase()
{
    // Both registrations come before any list is built, as the tests expect nodes for assembled
    // sets and for Btrfs subvolumes.
    RegisterNasDriveList();
    btrfs::RegisterNasSubvolumeLister();
    QVERIFY(m_dir.isValid());
    m_ext = ReadFile(AgTest::FixtureDir() + QStringLiteral("/lvm/ext.img"));
    // A skip in initTestCase skips every test of the class, including those that don't use the
    // ext4 image.
    if (m_ext.empty()) QSKIP("no ext4 fixture");
}

void TestNasSets::raid10Set()
{
    const Shape shape{10, 0x102, 3, 65536, 0};
    Shape s = shape;
    // A row of three 64 KiB chunks holds two copies of everything, so 98304 bytes of content. The
    // row count is made even because an odd one would end in half a chunk: 7 rows become 8, which
    // hold 8 x 3 / 2 = 12 chunks.
    s.rows = (RowsFor(m_ext.size(), s, 65536 * 3 / 2) + 1) / 2 * 2; // chunks = rows x 3 / 2
    std::vector<Bytes> images;
    QStringList disks = WriteMembers(m_dir.path(), QStringLiteral("r10-"), m_ext, s, "raid10-test-uuid", &images);
    QCOMPARE(disks.size(), 3);
    const QString mdadm = QStandardPaths::findExecutable(QStringLiteral("mdadm"), {"/usr/sbin", "/sbin", "/usr/bin"});
    // mdadm is an outside check of the superblocks written here; without it the rest of the test
    // still runs.
    if (!mdadm.isEmpty()) {
        QProcess p;
        p.start(mdadm, {QStringLiteral("--examine"), disks[1]});
        QVERIFY(p.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        QVERIFY2(out.contains(QLatin1String("raid10")) && out.contains(QLatin1String("near=2")), qPrintable(out));
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Device Role : Active device 1"))), qPrintable(out));
    }
    // Whole, then with each member gone (every chunk keeps a copy).
    for (int gone = -1; gone < 3; ++gone) {
        QStringList use = disks;
        // The first pass has gone = -1 and uses all the disks.
        if (gone >= 0) use.removeAt(gone);
        Listed l = BuildList(use);
        QVERIFY2(l.sets.size() == 1, qPrintable(LastAssemblyRefusals().join(QLatin1Char('\n'))));
        QCOMPARE(Text16(VolumeOf(l.sets[0])->fileSystemName, sizeof VolumeRecord::fileSystemName), QStringLiteral("EXTx"));
        // Comparing the whole content catches misplaced chunks that the file system name, taken
        // from a small part of the volume, would not show.
        QVERIFY2(NodeBytes(l.sets[0], m_ext.size()) == m_ext, qPrintable(QStringLiteral("member %1 gone").arg(gone)));
        DropList(l);
    }
    // Two members gone: some chunk has no copy left; the set is refused with its reason.
    Listed l = BuildList({disks[0]});
    // In the near layout the two copies of a chunk sit on neighbouring members: chunk 0 on disks 0
    // and 1, chunk 1 on 2 and 0, chunk 2 on 1 and 2. With disk 0 alone, chunk 2 is lost.
    QVERIFY(l.sets.empty());
    QVERIFY2(LastAssemblyRefusals().join(QLatin1Char('\n')).contains(QLatin1String("no copy")),
             qPrintable(LastAssemblyRefusals().join(QLatin1Char('\n'))));
    DropList(l);
}

void TestNasSets::partitionsInsideAnArray()
{
    // A mirror whose content is a disk: an MBR with the ext volume in its
    // first partition and an empty second one.
    const uint32_t extSectors = uint32_t((m_ext.size() + 511) / 512);
    // 2048 sectors before the first partition, the ext volume, then 4096 more, of which the second
    // partition takes 2048.
    Bytes content(size_t(2048 + extSectors + 4096) * 512, 0);
    const Bytes mbr = Mbr({{0, 0x83, 2048, extSectors}, {1, 0x83, 2048 + extSectors, 2048}});
    std::copy(mbr.begin(), mbr.end(), content.begin());
    std::copy(m_ext.begin(), m_ext.end(), content.begin() + 2048 * 512);
    // The division drops a last incomplete 4096-byte row. It can only cut into the 2048 unused
    // sectors after the second partition, so both partitions stay whole.
    const Shape s{1, 0, 2, 4096, content.size() / 4096};
    const QStringList disks = WriteMembers(m_dir.path(), QStringLiteral("part-"), content, s, "partitioned-set!");
    Listed l = BuildList(disks);
    // Two nodes means one for each partition and none for the array as a volume of its own.
    QCOMPARE(int(l.sets.size()), 2);
    const VolumeRecord* v = VolumeOf(l.sets[0]);
    QCOMPARE(Text16(v->fileSystemName, sizeof v->fileSystemName), QStringLiteral("EXTx"));
    // The empty partition must be listed too, though it has no file system to recognise.
    QVERIFY(Text16(VolumeOf(l.sets[1])->name, sizeof VolumeRecord::name).endsWith(QLatin1String("p2")));
    QCOMPARE(uint64_t(v->sectorCount), uint64_t(extSectors));
    QVERIFY(NodeBytes(l.sets[0], m_ext.size()) == m_ext);
    DropList(l);
}

void TestNasSets::bootSectorIsNoPartitionTable()
{
    // A FAT boot sector ends in 55 AA like a partition table; its boot
    // code must not be read as partitions.
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.fat"), {"/usr/sbin", "/sbin", "/usr/bin"});
    if (mkfs.isEmpty()) QSKIP("mkfs.fat is not installed");
    const QString img = m_dir.filePath(QStringLiteral("fat.img"));
    {
        // The inner block closes the file before mkfs.fat opens it. 4 MiB at one 512-byte sector
        // per cluster gives about 8000 clusters, within the range of FAT16, which starts at 4085.
        QFile f(img);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(4 << 20));
    }
    QProcess p;
    p.start(mkfs, {QStringLiteral("-F"), QStringLiteral("16"), QStringLiteral("-s"), QStringLiteral("1"), QStringLiteral("-n"),
                   QStringLiteral("NASFAT"), img});
    QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    const Bytes fat = ReadFile(img);
    // Confirms the premise: without the signature the image would not look like a partition table
    // and the test would prove nothing.
    QCOMPARE(fat[510], uint8_t(0x55));
    const Shape s{1, 0, 2, 4096, fat.size() / 4096};
    Listed l = BuildList(WriteMembers(m_dir.path(), QStringLiteral("fat-"), fat, s, "fat-mirror-set!!"));
    // One node covering the whole array; partitions read out of the boot code would change the
    // count or the content compared below.
    QCOMPARE(int(l.sets.size()), 1);
    QCOMPARE(Text16(VolumeOf(l.sets[0])->fileSystemName, sizeof VolumeRecord::fileSystemName), QStringLiteral("FAT16"));
    QVERIFY(NodeBytes(l.sets[0], fat.size()) == fat);
    DropList(l);
}

void TestNasSets::arrayOfArrays()
{
    // RAID 0 of two mirrors, each mirror of two disks.
    const Shape outer{0, 0, 2, 65536, RowsFor(m_ext.size(), Shape{}, 2 * 65536)};
    Bytes padded = m_ext;
    padded.resize(SourceBytes(outer), 0);
    const std::vector<Bytes> outerData = Stripe(padded, outer);
    QStringList disks;
    for (int i = 0; i < 2; ++i) {
        SuperblockInfo info;
        // The set uuid groups the members. The outer set and the two mirrors each have a different
        // one, so four disks with the same shape are not taken for one set. Each name is 16
        // characters, the size of the md field.
        info.uuid = "outer-stripe-set";
        info.level = 0;
        info.chunkBytes = 65536;
        info.raidDisks = 2;
        info.role = i;
        // The outer member, with its superblock, becomes the content of a mirror. The outer set
        // can therefore be found only after the mirrors have been assembled.
        const Bytes outerMember = MemberImage(outerData[size_t(i)], info);
        const Shape inner{1, 0, 2, 4096, outerMember.size() / 4096};
        disks += WriteMembers(m_dir.path(), QStringLiteral("mirror%1-").arg(i), outerMember, inner,
                              i ? QByteArray("inner-mirror-two") : QByteArray("inner-mirror-one"));
    }
    QCOMPARE(disks.size(), 4);
    // The step of 3 gives two passes: gone = -1 with all disks, and gone = 2 without the first
    // disk of the second mirror.
    for (int gone = -1; gone < 4; gone += 3) {
        QStringList use = disks;
        if (gone >= 0) use.removeAt(gone); // one disk of each mirror may go
        Listed l = BuildList(use);
        QVERIFY2(l.sets.size() == 1, qPrintable(LastAssemblyRefusals().join(QLatin1Char('\n'))));
        QCOMPARE(Text16(VolumeOf(l.sets[0])->fileSystemName, sizeof VolumeRecord::fileSystemName), QStringLiteral("EXTx"));
        QVERIFY(NodeBytes(l.sets[0], m_ext.size()) == m_ext);
        DropList(l);
    }
    // Both disks of one mirror gone: the outer set misses a member and is refused.
    Listed l = BuildList({disks[0], disks[1]});
    // The first mirror is complete, but RAID 0 has no redundancy to replace its other member, so
    // not even a partial volume may be listed.
    QVERIFY(l.sets.empty());
    QVERIFY(!LastAssemblyRefusals().isEmpty());
    DropList(l);
}

void TestNasSets::btrfsSubvolumesOnAnArray()
{
    const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.btrfs"), {"/usr/sbin", "/sbin", "/usr/bin"});
    if (mkfs.isEmpty()) QSKIP("mkfs.btrfs is not installed");
    const QString root = m_dir.filePath(QStringLiteral("btrfs-src"));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/photos")));
    {
        QFile f(root + QStringLiteral("/photos/note.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a file on the subvolume's tree\n");
    }
    const QString img = m_dir.filePath(QStringLiteral("vol.btrfs"));
    {
        QFile f(img);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(16 << 20));
    }
    QProcess p;
    // --rootdir fills the volume from the folder, so no mount and no root rights are needed.
    p.start(mkfs, {QStringLiteral("-q"), QStringLiteral("-M"), QStringLiteral("-L"), QStringLiteral("NASVOL"),
                   QStringLiteral("--rootdir"), root, img});
    QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
    Bytes vol = ReadFile(img);
    // The subvolume "share" (id 256, below the top folder), its tree root
    // taken from the top subvolume's root item: a root item (short form, to
    // fit the 4 KiB leaf of a mixed volume) and both references, added to
    // the root tree's leaf (each copy of it).
    {
        auto mem = std::make_shared<MemoryByteSource>(vol);
        BTRFS fs;
        QVERIFY(fs.InitScanSource(mem.get(), 0, vol.size()));
        QVERIFY(fs.ReadSuperblockAndChunks());
        const uint64_t rootTree = fs.Super().rootTree;
        const uint32_t nodeSize = fs.Super().nodeSize;
        // The root tree's address is a logical one; the chunk map turns it into byte offsets in
        // the image, one for each stored copy. All copies are rewritten, so it doesn't matter
        // which one a reader picks.
        const std::vector<uint64_t> copies = fs.Chunks().Map(rootTree, nodeSize);
        QVERIFY(!copies.empty());
        for (uint64_t at : copies) {
            uint8_t* node = vol.data() + at;
            QCOMPARE(int(node[0x64]), 0); // a leaf
            Bytes fsRootItem;
            const uint32_t count = platform::LoadLE32(node + 0x60);
            for (uint32_t i = 0; i < count; ++i) {
                const uint8_t* h = node + 101 + 25 * i;
                // Key (5, 132) is the root item of the top-level file tree. Its data is copied, so
                // the subvolume points at the same tree root and shows the same files without a
                // second tree being written.
                if (platform::LoadLE64(h) == 5 && h[8] == 132)
                    fsRootItem.assign(node + 101 + platform::LoadLE32(h + 17), node + 101 + platform::LoadLE32(h + 17) + platform::LoadLE32(h + 21));
            }
            QVERIFY(fsRootItem.size() >= 239);
            fsRootItem.resize(239); // the short form of a root item, as older kernels wrote it
            // The parent's reference has the key (5, 156, 256) and the way back (256, 144, 5): the
            // same two ids, swapped around the type.
            QVERIFY(RewriteLeaf(node, nodeSize,
                                {{256, 132, 0, fsRootItem}, {5, 156, 256, RootRefData(256, "share")},
                                 {256, 144, 5, RootRefData(256, "share")}}));
        }
        // Puts the changed bytes back into the file for the btrfs tool; the array below is striped
        // from the same buffer.
        QVERIFY(WriteDisk(img, vol.size(), {{0, vol}}));
    }
    // The real tool reads the leaf as written.
    const QString btrfsTool = QStandardPaths::findExecutable(QStringLiteral("btrfs"), {"/usr/bin", "/bin", "/usr/sbin"});
    if (!btrfsTool.isEmpty()) {
        QProcess d;
        d.start(btrfsTool, {QStringLiteral("inspect-internal"), QStringLiteral("dump-tree"), QStringLiteral("-t"), QStringLiteral("root"), img});
        QVERIFY(d.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(d.readAllStandardOutput());
        QVERIFY2(out.contains(QLatin1String("ROOT_REF 256")) && out.contains(QLatin1String("ROOT_BACKREF 5")) && out.contains(QLatin1String("share")), qPrintable(out));
    }
    const Shape s{1, 0, 2, 4096, vol.size() / 4096};
    const QStringList disks = WriteMembers(m_dir.path(), QStringLiteral("btrfs-"), vol, s, "btrfs-mirror-set");
    Listed l = BuildList(disks);
    // The volume itself comes first, its subvolume second.
    QVERIFY2(l.sets.size() == 2, qPrintable(QString::number(l.sets.size())));
    QCOMPARE(KindOf(l.sets[0]), DriveNodeKind::LinuxVolume);
    QCOMPARE(Text16(VolumeOf(l.sets[0])->fileSystemName, sizeof VolumeRecord::fileSystemName), QStringLiteral("BTRFS"));
    const DriveNode* sub = l.sets[1];
    QCOMPARE(KindOf(sub), DriveNodeKind::BtrfsNasVolume);
    QCOMPARE(Text16(VolumeOf(sub)->name, sizeof VolumeRecord::name), QStringLiteral("share"));
    // The subvolume's record names its tree's root, which the scanner lists.
    {
        // A second reader works on the plain image, without the array or the drive list, and
        // supplies the root node the listed record must carry.
        auto mem = std::make_shared<MemoryByteSource>(vol);
        BTRFS fs;
        QVERIFY(fs.InitScanSource(mem.get(), 0, vol.size()));
        const std::vector<BTRFS::SubvolumeInfo> subs = fs.ListSubvolumes();
        // The top-level tree is not counted as a subvolume, so only the added one is returned.
        QCOMPARE(int(subs.size()), 1);
        QCOMPARE(subs[0].id, uint64_t(256));
        QCOMPARE(subs[0].parentId, uint64_t(5));
        QCOMPARE(uint64_t(VolumeOf(sub)->btrfsVolumeKey), subs[0].rootNode);
    }
    // The subvolume's node opens the bytes of the whole volume from its start, not a range of its
    // own; what sets it apart is btrfsVolumeKey.
    QVERIFY(NodeBytes(sub, 1 << 20) == Bytes(vol.begin(), vol.begin() + (1 << 20)));
    DropList(l);
}

} // namespace tst_nas_sets

// The guiless main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_nas_sets::TestNasSets)
#include "tst_nas_sets.moc"
