// The APFS reader on the public dfvfs image (its listing and file data
// against The Sleuth Kit's), on containers made by mkapfs (volume names,
// the drive list's container volumes) and on damaged copies: checkpoints
// that point nowhere, object-map and tree loops, an encrypted volume, cut
// images and extents outside the container.
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/disk/VolumeEnum.h"
#include "recovery/fs/apfs/APFSVol.h"
#include "recovery/fs/apfs/ApfsContainer.h"
#include "recovery/fs/apfs/ApfsRegistration.h"
#include "recovery/fs/apfs/QAPFS.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "tests/support/FakeSources.h"
#include "tests/support/FileTypesForTests.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>

namespace tst_apfs_scan {

using namespace apfs;

namespace {

// Path below the test data folder. The tests that edit this image use a block size of 4096 as a
// literal, while those on mkapfs containers ask the container for its block size.
const char* const kImage = "fs/dfvfs-apfs.raw";

// What `fls -r -p -l -P apfs -B 107` and `icat` give for the image (folders
// with the size 0 and no digest).
struct Expected {
    const char* path;
    int64_t size;
    // Hex digest of the whole content. An empty string marks a folder, which the tests use to pick
    // out files with *x.sha256; an empty file still carries the digest of zero bytes, so it counts
    // as a file.
    const char* sha256;
};
// The order matters: tests take a_directory/a_file as kListing[5] and passwords.txt as
// kListing[9]. Of the ten rows two are folders, which leaves eight files to save, six of them with
// data; the literals 8 and 6 in later tests come from here.
const Expected kListing[] = {
    {".fseventsd", 0, ""},
    {".fseventsd/000000001714941a", 164, "5be616427d4b664e6b3e93f1b8ac6fb1df72c09c9e54551590082fd5d6878d87"},
    {".fseventsd/000000001714941b", 72, "f0e46637ed3f06116c086e12a08725bb150b90deb757951d9b0ce11d06c204da"},
    {".fseventsd/fseventsd-uuid", 36, "7aae48e2eb21a9a2dcbf82448bd3df97da64747d815e101e8c5fd02a098d97a6"},
    {"a_directory", 0, ""},
    {"a_directory/a_file", 53, "4a49638d0e1055fd9e4c17fef7fdf4d6ccf892b6d9c2f64164203c4bfb0ec92d"},
    {"a_directory/a_resourcefork", 0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"a_directory/another_file", 22, "c7fbc0e821c0871805a99584c6a384533909f68a6bbe9a2a687d28d9f3b10c16"},
    {"a_link", 0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"passwords.txt", 116, "02a25701ee40c17085be14a913581e5b5e9174893aa3fa7f47a72e9fc16cd740"},
};

// These writers store little-endian, as APFS does: 0x1234 becomes the bytes 34 12. They check no
// bounds, so the caller must keep the whole value inside the vector.
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) { b[at] = uint8_t(v); b[at + 1] = uint8_t(v >> 8); }
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i)); }
void Put64(std::vector<uint8_t>& b, size_t at, uint64_t v) { for (int i = 0; i < 8; ++i) b[at + i] = uint8_t(v >> (8 * i)); }

// Recomputes the checksum held in the first 8 bytes of a 4096-byte block. It has to be the last
// step after an edit, since any later change to the block makes the stored sum stale again.
void Reseal(std::vector<uint8_t>& img, uint64_t block)
{
    Put64(img, block * 4096, ObjectChecksum(img.data() + block * 4096, 4096));
}

struct Listing {
    // Keyed by path, so two entries with one path fold into the later one and entries.size()
    // counts distinct paths.
    std::map<QString, std::pair<int64_t, QByteArray>> entries; // path -> size, digest
    std::map<QString, bool> deleted;
    size_t filed = 0;
};

// Runs one scan from opening to hashing each file. A source that does not open gives an empty
// Listing, and only the optional opened flag tells that apart from a scan that found nothing. The
// files are read through fs after the scan, so fs still holds its results and counters for the
// caller.
Listing Scan(QAPFS& fs, MemoryByteSource& src, bool deep, bool* opened = nullptr)
{
    Listing out;
    fs.InitMembers();
    const bool ok = fs.InitScanSource(&src, 0, 0);
    if (opened)
        *opened = ok;
    if (!ok)
        return out;
    FoundCollector sink;
    out.filed = deep ? fs.StartDeepScan(sink) : fs.StartQuickScan(sink);
    for (const FoundEntry& e : sink.Entries()) {
        QByteArray digest;
        if (!e.IsFolder()) {
            QCryptographicHash h(QCryptographicHash::Sha256);
            bool complete = false;
            const bool read = fs.ReadFileData(e.ownId, [&](const char* p, size_t n) {
                h.addData(p, int(n));
                return true;
            }, &complete);
            // The word "incomplete" can never equal a hex digest, so a file that is read only in
            // part fails the caller's comparison instead of passing with a partial hash.
            digest = read && complete ? h.result().toHex() : QByteArray("incomplete");
            // For an empty file the result flags are not looked at: with nothing fed, the hash is
            // the digest of zero bytes, which is what the expected table holds for a_link and
            // a_resourcefork.
            if (e.size == 0)
                digest = h.result().toHex();
        }
        out.entries[sink.PathOf(e)] = {e.size, digest};
        out.deleted[sink.PathOf(e)] = e.IsDeleted();
    }
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared, after initTestCase, and feeds each test
// the rows of the slot with the same name plus _data. MakeCompressed is kept out of the slots so
// that it is not run as a test.
class TestApfsScan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void listingEqualsSleuthKit_data();
    void listingEqualsSleuthKit();
    void containerVolumes_data();
    void containerVolumes();
    void driveListListsContainerVolumes();
    void damagedStructures_data();
    void damagedStructures();
    void extentsOutsideTheContainer();
    void deepScanFindsRemovedRecord();
    void compressedFileIsDecompressed_data();
    void compressedFileIsDecompressed();
    void loadedScanReadsCompressedFiles_data();
    void loadedScanReadsCompressedFiles();
    void encryptedVolumeRefused();
    void probeRecoverSavesEveryFile();
    void blockZeroDamaged_data();
    void blockZeroDamaged();
    void recoverWithoutBlockZero();
    void carvesFreeBlocksOfTheSpaceManager();
    void fusionSets_data();
    void fusionSets();
    void damagedSpaceManager_data();
    void damagedSpaceManager();

private:
    // passwords.txt of the shared image made a compressed file (method 3
    // zlib, 7 LZVN, both in the compression attribute).
    void MakeCompressed(int method, std::vector<uint8_t>* img, QByteArray* text);
    // Filled once by initTestCase and only read afterwards. Each test that damages the image works
    // on its own copy, so the tests do not depend on their order.
    std::vector<uint8_t> m_image;
    APFSVol m_vol;
};

// A failed check here makes Qt Test skip the remaining tests, so they can use m_image and m_vol
// without testing them again.
void TestApfsScan::initTestCase()
{
    QFile f(QDir(AgTest::TestDataDir()).filePath(QLatin1String(kImage)));
    QVERIFY2(f.open(QIODevice::ReadOnly), "the shared test image dfvfs-apfs.raw is missing");
    const QByteArray b = f.readAll();
    m_image.assign(b.begin(), b.end());
    // This source ends with the function, so later tests use m_vol only for the volume records it
    // has already gathered.
    MemoryByteSource src(m_image);
    QVERIFY(m_vol.ReadContainerVolumes(&src, 0));
    // Exactly one volume is required because later tests take Volumes().front() as the volume to
    // damage.
    QCOMPARE(int(m_vol.Volumes().size()), 1);
}

void TestApfsScan::listingEqualsSleuthKit_data()
{
    QTest::addColumn<bool>("deep");
    QTest::newRow("quick scan") << false;
    QTest::newRow("deep scan") << true;
}

void TestApfsScan::listingEqualsSleuthKit()
{
    QFETCH(bool, deep);
    MemoryByteSource src(m_image);
    QAPFS fs;
    const Listing l = Scan(fs, src, deep);
    // Equal counts together with the lookup of each expected path prove that the two sets are the
    // same, so an extra entry fails the test as surely as a missing one.
    QCOMPARE(l.entries.size(), std::size(kListing));
    for (const Expected& x : kListing) {
        const QString path = QString::fromUtf8(x.path);
        auto it = l.entries.find(path);
        QVERIFY2(it != l.entries.end(), qPrintable(path));
        QCOMPARE(it->second.first, x.size);
        QCOMPARE(it->second.second, QByteArray(x.sha256));
        QVERIFY(!l.deleted.at(path));
    }
    // The loop and checkpoint guards must stay silent on an undamaged image; otherwise the counts
    // that the damage tests look for would prove nothing.
    QCOMPARE(fs.Stats().read.loopsCut, 0u);
    QCOMPARE(fs.Stats().read.checkpointsSkipped, 0u);
    if (deep)
        QVERIFY(fs.Stats().leafNodesFound >= 1);
}

void TestApfsScan::containerVolumes_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<qulonglong>("start");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<qulonglong>("superblock"); // 0: not compared
    QTest::newRow("public image") << QDir(AgTest::TestDataDir()).filePath(QLatin1String(kImage)) << 0ull
                                  << QStringLiteral("apfs_test") << 0 << 107ull;
    QTest::newRow("mkapfs container") << AgTest::FixtureDir() + QStringLiteral("/apfs/container.img") << 0ull
                                      << QStringLiteral("Ambergleam Photos") << 0 << 0ull;
    // 1048576 is sector 2048 times 512 bytes, the same container that the drive-list test names by
    // its sector.
    QTest::newRow("mkapfs container in a partition") << AgTest::FixtureDir() + QStringLiteral("/apfs/gpt.img")
                                                     << 1048576ull << QStringLiteral("Second Volume") << 0 << 0ull;
}

void TestApfsScan::containerVolumes()
{
    QFETCH(QString, image);
    QFETCH(qulonglong, start);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(qulonglong, superblock);
    QString why;
    std::shared_ptr<ByteSource> file = SharedFileSource(image, &why);
    QVERIFY2(file, qPrintable(why));
    // The window moves the container to offset 0, so one call with offset 0 serves both a bare
    // container and one inside a partition.
    ByteWindow src(file, start, 0);
    APFSVol vol;
    QVERIFY(vol.ReadContainerVolumes(&src, 0));
    QCOMPARE(int(vol.Volumes().size()), 1);
    const ApfsVolumeRecord& v = vol.Volumes().front();
    QCOMPARE(v.name, name);
    QCOMPARE(int(v.role), role);
    QVERIFY(!v.encrypted);
    QCOMPARE(v.index, 0u);
    if (superblock)
        QCOMPARE(qulonglong(v.superblockBlock), superblock);
    // A non-zero tree id shows that the volume superblock was really read; the record that only
    // marks a Fusion second tier has 0 here.
    QVERIFY(v.rootTreeId != 0);
}

void TestApfsScan::driveListListsContainerVolumes()
{
    // The registration and the null check come before the first call through pfnListApfsContainer,
    // since calling a null function pointer would crash the test program.
    RegisterApfsReader();
    QVERIFY(pfnListApfsContainer != nullptr);
    const QString image = AgTest::FixtureDir() + QStringLiteral("/apfs/gpt.img");
    std::vector<ApfsVolumeInfo> vols;
    uint32_t ordinal = 0;
    // The third argument is the container's first sector, here 2048. The call below with sector 0
    // must fail, as the image begins with its partition table there.
    QVERIFY(pfnListApfsContainer(1, 0, 2048, image, &vols, &ordinal));
    QCOMPARE(int(vols.size()), 1);
    QCOMPARE(vols.front().name, QStringLiteral("Second Volume"));
    QVERIFY(ordinal >= 1);
    // No container at the disk's first sector.
    QVERIFY(!pfnListApfsContainer(1, 0, 0, image, &vols, &ordinal));

    // The image's partition map gives a drive-list node per volume.
    GetVol getVol;
    DriveList list;
    QCOMPARE(getVol.ReadImageApplePartitionMap(list, 1, image), 1u);
    int named = 0;
    for (DriveNode* n = list.head; n; n = n->next) {
        const auto* v = static_cast<const VolumeRecord*>(n->record);
        if (v && Text16(v->name, sizeof v->name) == QLatin1String("Second Volume")) {
            ++named;
            QCOMPARE(v->family, uint8_t(VolumeFamily::Apfs));
            uint64_t first = 0;
            // The field is copied out byte by byte, so the read does not depend on how firstSector
            // is aligned within the record.
            std::memcpy(&first, reinterpret_cast<const char*>(v) + offsetof(VolumeRecord, firstSector), sizeof first);
            QCOMPARE(first, uint64_t(2048));
        }
    }
    // Freed before the count is compared, because a failing QCOMPARE returns from the function at
    // once.
    FreeDriveList(list);
    QCOMPARE(named, 1);
}

void TestApfsScan::damagedStructures_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("listed");       // the full listing is still found
    // An empty name means that no counter is checked: for the cut images the test only asks that
    // the scan ends and lists nothing beyond the known number of entries.
    QTest::addColumn<QString>("counter");   // the count that must grow
    QTest::newRow("newest checkpoint points nowhere") << 0 << true << QStringLiteral("checkpoints");
    QTest::newRow("object map points at itself") << 1 << false << QStringLiteral("loops");
    QTest::newRow("tree root points at itself") << 2 << false << QStringLiteral("loops");
    QTest::newRow("cut after 64 KiB") << 3 << false << QString();
    QTest::newRow("cut after the volume superblock") << 4 << false << QString();
    QTest::newRow("tree root unreadable") << 5 << false << QStringLiteral("nodes");
}

// The undamaged image is opened first to learn where the object map and the tree root lie; then
// one structure in the copy is changed and the copy is scanned. The edited blocks are resealed in
// cases 0 to 2, so that the reader meets the bad pointer and not just a bad checksum.
void TestApfsScan::damagedStructures()
{
    QFETCH(int, damage);
    QFETCH(bool, listed);
    QFETCH(QString, counter);
    std::vector<uint8_t> img = m_image;
    const ApfsVolumeRecord& vol = m_vol.Volumes().front();
    MemoryByteSource probe(m_image);
    Container c(&probe, 0, 0);
    QVERIFY(c.Open());
    ObjectMap map;
    QVERIFY(c.LoadObjectMap(vol.objectMapBlock, c.CheckpointXid(), &map));
    // The object map block keeps the address of its B-tree root at offset 48, and this address is
    // a plain block number.
    const uint64_t omapRoot = Le64(img.data() + vol.objectMapBlock * 4096 + 48);
    // The volume names its file-system tree by a virtual id, so the block to damage is known only
    // after a lookup in the object map.
    const uint64_t treeRoot = map.value(vol.rootTreeId).paddr;
    QVERIFY(treeRoot != 0);
    switch (damage) {
    case 0: {
        // A newer superblock in the descriptor area whose object map lies
        // outside the container.
        const ContainerSuperblock& sb = c.Superblock();
        // Finds the superblock with the highest transaction id in the descriptor area. Block 0 is
        // no use here, as it may hold an older copy than the checkpoint area does.
        uint64_t newest = 0, newestXid = 0;
        for (uint32_t i = 0; i < sb.descBlocks; ++i) {
            const uint8_t* b = img.data() + (sb.descBase + i) * 4096;
            if (std::memcmp(b + 32, "NXSB", 4) == 0 && Le64(b + 16) >= newestXid) {
                newest = sb.descBase + i;
                newestXid = Le64(b + 16);
            }
        }
        QVERIFY(newest);
        // The descriptor area is a ring, so the copy goes into the slot after the newest and wraps
        // at the end. With 8 blocks and the newest at index 7, (7 + 1) % 8 gives index 0.
        const uint64_t slot = sb.descBase + ((newest - sb.descBase + 1) % sb.descBlocks);
        std::memcpy(img.data() + slot * 4096, img.data() + newest * 4096, 4096);
        // A transaction id 100 higher makes the planted superblock the first choice. The reader
        // has to give it up and fall back to the real one for the full listing to appear.
        Put64(img, slot * 4096 + 16, newestXid + 100);
        // Offset 160 holds the object map's block. At 4096 bytes a block this number points about
        // 16 TiB in, far past the end of the image.
        Put64(img, slot * 4096 + 160, 0xFFFFFFF0ull);
        Reseal(img, slot);
        break;
    }
    case 1: {
        // The object map's root: an index node whose one child is itself.
        const size_t at = omapRoot * 4096;
        // Flag 1 marks a root and 4 marks entries of fixed size; the leaf flag 2 is left clear, so
        // with level 1 the node is read as an index node.
        Put16(img, at + 32, 1 | 4);
        Put16(img, at + 34, 1);
        Put32(img, at + 36, 1);
        Put16(img, at + 40, 0);
        // The table of contents takes 4 bytes, since an entry of fixed size holds just two 16-bit
        // offsets, one for the key and one for the value.
        Put16(img, at + 42, 4);
        Put16(img, at + 56, 0);
        Put16(img, at + 58, 8);
        // Value offsets count back from the 40-byte footer of a root node. Offset 8 therefore puts
        // the child pointer at 4096 - 40 - 8 = 4048.
        Put64(img, at + 4096 - 40 - 8, omapRoot);
        Reseal(img, omapRoot);
        break;
    }
    case 2: {
        // The file-system tree's root: an index node naming its own id.
        const size_t at = treeRoot * 4096;
        // Only the root flag is set this time, so the entries are of variable size: each takes 8
        // bytes and gives a length beside each offset, which is why the table length becomes 8.
        Put16(img, at + 32, 1);
        Put16(img, at + 34, 1);
        Put32(img, at + 36, 1);
        Put16(img, at + 40, 0);
        Put16(img, at + 42, 8);
        Put16(img, at + 56, 0);
        Put16(img, at + 58, 8);
        Put16(img, at + 60, 8);
        Put16(img, at + 62, 8);
        // The child is named by virtual id and not by block. The object map resolves that id to
        // this same block, so the loop closes only after the lookup.
        Put64(img, at + 4096 - 40 - 8, vol.rootTreeId);
        Reseal(img, treeRoot);
        break;
    }
    case 3:
        // 65536 bytes leave 16 blocks, while the volume superblock is block 107, so the checkpoint
        // area may survive but the volume does not.
        img.resize(65536);
        break;
    case 4:
        // Keeps blocks 0 to 107, which makes the volume superblock the last block that can still
        // be read.
        img.resize((vol.superblockBlock + 1) * 4096);
        break;
    case 5:
        // The block is not resealed on purpose: the fill leaves no valid node or checksum, so the
        // reader must skip it and count it.
        std::memset(img.data() + treeRoot * 4096, 0xA5, 4096);
        break;
    default:
        break;
    }
    MemoryByteSource src(img);
    QAPFS fs;
    bool opened = false;
    const Listing l = Scan(fs, src, false, &opened);
    if (listed) {
        QCOMPARE(l.entries.size(), std::size(kListing));
        QCOMPARE(l.entries.at(QStringLiteral("passwords.txt")).second, QByteArray(kListing[9].sha256));
    } else {
        // How much survives is left open for these cases. The bound only makes sure that damage
        // does not add entries.
        QVERIFY(l.entries.size() <= std::size(kListing));
    }
    const ReadStats& st = fs.Stats().read;
    // Exactly one, because only the planted superblock is bad; a higher count would mean that good
    // checkpoints were passed over as well.
    if (counter == QLatin1String("checkpoints"))
        QCOMPARE(st.checkpointsSkipped, 1u);
    else if (counter == QLatin1String("loops"))
        QVERIFY(st.loopsCut >= 1);
    else if (counter == QLatin1String("nodes"))
        QVERIFY(st.nodesSkipped >= 1);
    Q_UNUSED(opened);
}

void TestApfsScan::extentsOutsideTheContainer()
{
    // Every file extent moved past the container's end: the files keep
    // their size, are fed as zeros and are reported incomplete.
    std::vector<uint8_t> img = m_image;
    // Walks all blocks of the image instead of following the tree, so leaves that the current tree
    // no longer uses are changed too and cannot supply a good extent.
    for (size_t block = 0; block < img.size() / 4096; ++block) {
        uint8_t* b = img.data() + block * 4096;
        BtreeNode n;
        if (!ParseBtreeNode(b, 4096, &n) || !n.IsLeaf() || n.hdr.subtype != kSubtypeFsTree)
            continue;
        for (const NodeEntry& e : n.entries) {
            RecordKind kind;
            uint64_t oid;
            // kind and oid are set by ParseRecordKey, so they are looked at only after it
            // succeeds. In the extent's value the physical block number follows the 8-byte length
            // field, hence the + 8.
            if (ParseRecordKey(b + e.keyOffset, e.keyLength, &kind, &oid) && kind == RecordKind::FileExtent)
                Put64(img, block * 4096 + e.valueOffset + 8, 0x7FFFFFFFull);
        }
        Reseal(img, block);
    }
    MemoryByteSource src(img);
    QAPFS fs;
    fs.InitMembers();
    QVERIFY(fs.InitScanSource(&src, 0, 0));
    FoundCollector sink;
    fs.StartQuickScan(sink);
    int checked = 0;
    for (const FoundEntry& e : sink.Entries()) {
        if (e.IsFolder() || e.size == 0)
            continue;
        uint64_t fed = 0;
        // Both start as true, so that a single non-zero byte clears zeros, and complete has to be
        // cleared by the reader itself for the test to pass.
        bool zeros = true, complete = true;
        QVERIFY(fs.ReadFileData(e.ownId, [&](const char* p, size_t n) {
            fed += n;
            for (size_t i = 0; i < n; ++i)
                zeros = zeros && p[i] == 0;
            return true;
        }, &complete));
        QCOMPARE(fed, uint64_t(e.size));
        QVERIFY(zeros);
        QVERIFY(!complete);
        ++checked;
    }
    // The six files with data in the expected list. Without this count the test would pass even if
    // the scan listed nothing.
    QCOMPARE(checked, 6);
}

void TestApfsScan::deepScanFindsRemovedRecord()
{
    // An older copy of the tree's leaf lies in free space; the current leaf
    // no longer names passwords.txt. The quick scan does not list it, the
    // deep scan lists it as deleted, with its data.
    std::vector<uint8_t> img = m_image;
    const size_t blocks = img.size() / 4096;
    uint64_t leaf = 0, spare = 0;
    for (size_t b = 0; b < blocks; ++b) {
        const uint8_t* p = img.data() + b * 4096;
        BtreeNode n;
        // The name is searched for in the raw bytes, 13 being its length without the closing zero.
        // The loop does not stop at a hit, so the last matching block is taken.
        if (ParseBtreeNode(p, 4096, &n) && n.IsLeaf() && n.hdr.subtype == kSubtypeFsTree
            && std::search(p, p + 4096, "passwords.txt", "passwords.txt" + 13) != p + 4096)
            leaf = b;
    }
    // Searches from the end of the image for a block of zeros. Block 0 is left out, so spare == 0
    // can mean that none was found.
    for (size_t b = blocks - 1; b > 0 && !spare; --b)
        if (std::all_of(img.begin() + long(b * 4096), img.begin() + long((b + 1) * 4096), [](uint8_t v) { return v == 0; }))
            spare = b;
    QVERIFY(leaf && spare);
    // The copy must be taken before the entry is removed below, since it is the only place where
    // the directory record stays reachable.
    std::memcpy(img.data() + spare * 4096, img.data() + leaf * 4096, 4096);
    // A transaction id one lower makes the copy older than the leaf in use, so the current leaf
    // keeps precedence for the files that both of them name.
    Put64(img, spare * 4096 + 16, Le64(img.data() + leaf * 4096 + 16) - 1);
    Reseal(img, spare);
    BtreeNode n;
    QVERIFY(ParseBtreeNode(img.data() + leaf * 4096, 4096, &n));
    const uint32_t count = Le32(img.data() + leaf * 4096 + 36);
    bool removed = false;
    for (uint32_t i = 0; i < count && !removed; ++i) {
        // Table entries begin at offset 56 and take 8 bytes each, in the same order as n.entries,
        // so index i addresses both.
        const size_t toc = leaf * 4096 + 56 + 8 * i;
        const NodeEntry& e = n.entries[i];
        DirRecord d;
        if (!ParseDirRecord(img.data() + leaf * 4096 + e.keyOffset, e.keyLength, img.data() + leaf * 4096 + e.valueOffset,
                            e.valueLength, &d) || d.name != QLatin1String("passwords.txt"))
            continue;
        // Closes the gap in the table: with 30 entries and i = 10, the 19 entries behind it move
        // down by 8 bytes each. The record's key and value bytes stay in the node, and only the
        // reference to them goes.
        std::memmove(img.data() + toc, img.data() + toc + 8, 8 * (count - i - 1));
        Put32(img, leaf * 4096 + 36, count - 1);
        removed = true;
    }
    QVERIFY(removed);
    Reseal(img, leaf);
    MemoryByteSource src(img);
    QAPFS quick;
    const Listing q = Scan(quick, src, false);
    QCOMPARE(q.entries.size(), std::size(kListing) - 1);
    QVERIFY(!q.entries.count(QStringLiteral("passwords.txt")));
    QAPFS deep;
    const Listing d = Scan(deep, src, true);
    QCOMPARE(d.entries.size(), std::size(kListing));
    QVERIFY(d.deleted.at(QStringLiteral("passwords.txt")));
    QCOMPARE(d.entries.at(QStringLiteral("passwords.txt")).second, QByteArray(kListing[9].sha256));
    QVERIFY(!d.deleted.at(QStringLiteral("a_directory/a_file")));
    // The count includes the planted copy, which shows that the deep scan reached the leaf in free
    // space.
    QCOMPARE(deep.Stats().leafNodesFound, 3u);
}

void TestApfsScan::compressedFileIsDecompressed_data()
{
    QTest::addColumn<int>("method");
    QTest::newRow("zlib") << 3;
    QTest::newRow("LZVN") << 7;
}

// A failed QVERIFY in here only returns from this helper, so callers must test
// QTest::currentTestFailed() before they use the output. Both outputs are filled only on success,
// in the last two lines.
void TestApfsScan::MakeCompressed(int method, std::vector<uint8_t>* out, QByteArray* textOut)
{
    // passwords.txt made a compressed file: the compressed flag on its inode
    // and a compression attribute holding zlib or LZVN data, added to its
    // leaf.
    QByteArray text;
    QByteArray packed;
    if (method == 3) {
        for (int i = 0; i < 60; ++i)
            text += "line " + QByteArray::number(i) + " of a compressed file\n";
        // compress() needs a buffer for the worst case and then reports the length it used; the
        // second resize cuts the unused tail, which would otherwise count as attribute data.
        uLongf packedLen = compressBound(uLong(text.size()));
        packed.resize(int(packedLen));
        compress(reinterpret_cast<Bytef*>(packed.data()), &packedLen, reinterpret_cast<const Bytef*>(text.constData()), uLong(text.size()));
        packed.resize(int(packedLen));
    } else {
        // A test-side LZVN writer for a repeated line: the line as
        // literals, then 10 bytes from one line back, then the rest in
        // matches of up to 271 bytes at that distance.
        const QByteArray line("a line of a compressed file\n");
        text = line.repeated(60);
        // The line has 28 bytes. The long literal opcode E0 is followed by the length less 16,
        // here 12, and then by the literals themselves.
        packed += char(0xE0) + QByteArray(1, char(line.size() - 16)) + line;
        // 0x38 encodes a match of 10 bytes with no literals, and the next byte is the distance,
        // 28. This opcode must come first, because the F0 matches below carry no distance and
        // reuse the last one.
        packed += char(0x38) + QByteArray(1, char(line.size()));
        // Of 60 * 28 = 1680 bytes, 28 literals and 10 matched bytes are done, so 1642 remain: six
        // matches of 271 make 1626, and a last one covers 16.
        for (int left = text.size() - line.size() - 10; left > 0;) {
            const int n = std::min(271, left);
            // From 16 bytes up the length less 16 goes into a second byte, so 271 is written as F0
            // FF and 16 as F0 00. Shorter matches fit into the low four bits of the opcode.
            packed += n >= 16 ? char(0xF0) + QByteArray(1, char(n - 16)) : QByteArray(1, char(0xF0 | n));
            left -= n;
        }
        // The end-of-stream opcode is 8 bytes long, 06 and seven zeros, and a decoder expects all
        // of them.
        packed += QByteArray("\x06\0\0\0\0\0\0\0", 8);
    }
    std::vector<uint8_t> img = m_image;
    const size_t blocks = img.size() / 4096;
    size_t leaf = 0;
    uint64_t oid = 0;
    for (size_t b = 0; b < blocks && !leaf; ++b) {
        uint8_t* p = img.data() + b * 4096;
        BtreeNode n;
        if (!ParseBtreeNode(p, 4096, &n) || !n.IsLeaf() || n.hdr.subtype != kSubtypeFsTree)
            continue;
        for (const NodeEntry& e : n.entries) {
            InodeRecord ino;
            if (ParseInode(p + e.keyOffset, e.keyLength, p + e.valueOffset, e.valueLength, &ino)
                && ino.name == QLatin1String("passwords.txt")) {
                // Offset 68 of the inode value holds the BSD flags, and 0x20 is UF_COMPRESSED.
                // Without this bit the attribute added below would be an ordinary one, and the
                // file would be read from its extents.
                p[e.valueOffset + 68] |= 0x20;
                oid = ino.oid;
                leaf = b;
            }
        }
    }
    QVERIFY(leaf && oid);
    uint8_t* p = img.data() + leaf * 4096;
    BtreeNode n;
    QVERIFY(ParseBtreeNode(p, 4096, &n));
    const uint32_t count = Le32(p + 36);
    // The new entry has to fit into the space set aside for the table. Past that space it would
    // overwrite the first key.
    QVERIFY(Le16(p + 42) >= (count + 1) * 8);
    // 17 characters and the closing zero, since the name length stored in an APFS attribute key
    // counts that zero.
    const QByteArray name("com.apple.decmpfs", 18);
    std::vector<uint8_t> key(10 + size_t(name.size()));
    // A record key packs the record type into the top four bits, 4 being an extended attribute,
    // and the file's id into the lower 60. For id 0x12 this gives 0x4000000000000012.
    Put64(key, 0, (uint64_t(4) << 60) | oid);
    Put16(key, 8, uint16_t(name.size()));
    std::memcpy(key.data() + 10, name.constData(), size_t(name.size()));
    std::vector<uint8_t> val(4 + 16 + size_t(packed.size()));
    // Flag 2 says that the attribute's data is embedded in the record. The length that follows
    // covers the 16-byte compression header and the packed bytes: magic at 4, method at 8,
    // unpacked size at 12, data from 20.
    Put16(val, 0, 2);
    Put16(val, 2, uint16_t(16 + packed.size()));
    std::memcpy(val.data() + 4, "fpmc", 4);
    Put32(val, 8, uint32_t(method));
    Put64(val, 12, uint64_t(text.size()));
    std::memcpy(val.data() + 20, packed.constData(), size_t(packed.size()));
    // Keys are addressed forwards from the end of the table space, values backwards from the
    // node's footer, and the free room lies between them.
    const size_t keyStart = 56 + Le16(p + 40) + Le16(p + 42);
    const size_t valueEnd = 4096 - 40;
    size_t keyEnd = 0, valueLow = 0;
    // Finds the end of the highest key and the largest backward offset of a value, which belongs
    // to the value at the lowest address. The new key goes right after the one and the new value
    // right below the other.
    for (uint32_t i = 0; i < count; ++i) {
        keyEnd = std::max<size_t>(keyEnd, Le16(p + 56 + 8 * i) + Le16(p + 58 + 8 * i));
        valueLow = std::max<size_t>(valueLow, Le16(p + 60 + 8 * i));
    }
    const size_t vOff = valueLow + val.size();
    // vOff < valueEnd is tested first because the subtraction after it is unsigned: a larger vOff
    // would wrap to a huge number and make the room look sufficient.
    QVERIFY2(vOff < valueEnd && keyStart + keyEnd + key.size() < valueEnd - vOff, "no room in the leaf");
    std::memcpy(p + keyStart + keyEnd, key.data(), key.size());
    std::memcpy(p + valueEnd - vOff, val.data(), val.size());
    const size_t toc = 56 + Le16(p + 40) + 8 * count;
    Put16(img, leaf * 4096 + toc, uint16_t(keyEnd));
    Put16(img, leaf * 4096 + toc + 2, uint16_t(key.size()));
    // The offset names the start of the value, counted back from the footer. With valueLow 1000
    // and a value of 100 bytes it is 1100, so the value lies at 4056 - 1100 = 2956.
    Put16(img, leaf * 4096 + toc + 4, uint16_t(vOff));
    Put16(img, leaf * 4096 + toc + 6, uint16_t(val.size()));
    Put32(img, leaf * 4096 + 36, count + 1);
    Reseal(img, leaf);
    *out = std::move(img);
    *textOut = text;
}

void TestApfsScan::compressedFileIsDecompressed()
{
    QFETCH(int, method);
    std::vector<uint8_t> img;
    QByteArray text;
    MakeCompressed(method, &img, &text);
    if (QTest::currentTestFailed())
        return;
    MemoryByteSource src(img);
    QAPFS fs;
    const Listing l = Scan(fs, src, false);
    // The listed size has to be the unpacked one from the compression header, as neither the
    // packed length nor the old size of 116 bytes matches the text.
    QCOMPARE(l.entries.at(QStringLiteral("passwords.txt")).first, int64_t(text.size()));
    QCOMPARE(l.entries.at(QStringLiteral("passwords.txt")).second, AgTest::Sha256(text));
    // An untouched neighbour from the same volume still reads correctly, so the edit of the leaf
    // did not disturb other records.
    QCOMPARE(l.entries.at(QStringLiteral("a_directory/a_file")).second, QByteArray(kListing[5].sha256));
    QCOMPARE(fs.Stats().unreadableFiles, 0u);
}

void TestApfsScan::loadedScanReadsCompressedFiles_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("deep");
    QTest::newRow("zlib, quick scan") << 3 << false;
    QTest::newRow("LZVN, deep scan") << 7 << true;
}

void TestApfsScan::loadedScanReadsCompressedFiles()
{
    // A saved scan keeps no extents of a compressed file; loaded again, the
    // file is read and saved decompressed, as right after the scan.
    QFETCH(int, method);
    QFETCH(bool, deep);
    std::vector<uint8_t> img;
    QByteArray text;
    MakeCompressed(method, &img, &text);
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("compressed.raw"));
    QFile f(image);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(reinterpret_cast<const char*>(img.data()), qint64(img.size())), qint64(img.size()));
    // Closed before the probe starts, so that buffered bytes are on disk when the other process
    // reads the image.
    f.close();
    const QString saved = dir.filePath(QStringLiteral("scan.dat"));
    QStringList scan{QStringLiteral("scan"), image, QStringLiteral("--save-scan=") + saved};
    if (deep)
        scan << QStringLiteral("--deep");
    const AgTest::ProcessResult s = AgTest::Run(AgTest::ProbePath(), scan);
    QVERIFY2(s.exitCode == 0, s.err.constData());
    // The image is not named again on this command line; the saved scan is the only input, so
    // everything needed to find and unpack the file has to come through it.
    const AgTest::ProcessResult r = AgTest::Run(
        AgTest::ProbePath(), {QStringLiteral("recover"), QStringLiteral("--from-scan=") + saved, dir.filePath(QStringLiteral("out"))});
    QVERIFY2(r.exitCode == 0, (r.out + r.err).constData());
    QVERIFY2(!r.err.contains("incomplete"), r.err.constData());
    QByteArray found;
    QDirIterator it(dir.filePath(QStringLiteral("out")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The leading slash makes this match the whole file name. If no such file was saved, found
        // stays empty and the comparison below fails.
        if (path.endsWith(QLatin1String("/passwords.txt")))
            found = AgTest::Sha256OfFile(path);
    }
    QCOMPARE(found, AgTest::Sha256(text));
}

void TestApfsScan::encryptedVolumeRefused()
{
    std::vector<uint8_t> img = m_image;
    const uint64_t apsb = m_vol.Volumes().front().superblockBlock;
    // Bit 0 of the volume flags at offset 264 means "unencrypted", so clearing it is enough to
    // make the volume count as encrypted. The data itself stays plain, so a listing could only
    // come from a missing refusal.
    img[apsb * 4096 + 264] &= uint8_t(~1u);
    Reseal(img, apsb);
    MemoryByteSource src(img);
    APFSVol vol;
    QVERIFY(vol.ReadContainerVolumes(&src, 0));
    QVERIFY(vol.Volumes().front().encrypted);
    QAPFS fs;
    fs.InitMembers();
    // A password is set to show that the refusal does not depend on one being absent.
    fs.SetPassword(QStringLiteral("secret"));
    QVERIFY(!fs.InitScanSource(&src, 0, 0));
    QVERIFY(fs.LastError().contains(QLatin1String("encrypted")));
    FoundCollector sink;
    // A scan started after a refused open has to end with nothing filed, and not work on a
    // half-opened volume.
    QCOMPARE(fs.StartQuickScan(sink), size_t(0));
    QVERIFY(sink.Entries().empty());
}

void TestApfsScan::probeRecoverSavesEveryFile()
{
    QTemporaryDir dest;
    QVERIFY(dest.isValid());
    const QString image = QDir(AgTest::TestDataDir()).filePath(QLatin1String(kImage));
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), image, dest.path()});
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY(r.out.contains("saved 8"));
    QStringList want, got;
    for (const Expected& x : kListing)
        if (*x.sha256)
            want << QString::fromLatin1(x.sha256);
    // QDir::Hidden is needed because the three files of .fseventsd lie in a folder whose name
    // starts with a dot, which the iterator would otherwise pass over on Unix.
    QDirIterator it(dest.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        got << QString::fromLatin1(AgTest::Sha256OfFile(it.next()));
    // The walk over the folder has no fixed order, so both lists are sorted. Lists are used and
    // not sets because the two empty files share one digest, and both must be there.
    want.sort();
    got.sort();
    QCOMPARE(got, want);
}

// Block 0 of the container zeroed, or its block size broken with its magic
// kept: the quick scan ("ambergleam-probe scan") takes the newest valid
// superblock of the checkpoint area and lists the whole volume as The Sleuth
// Kit reads the undamaged image. With every copy gone too, the scan fails
// with its reason, and not as a found list that could not be written.
void TestApfsScan::blockZeroDamaged_data()
{
    QTest::addColumn<int>("damage");
    QTest::newRow("block 0 zeroed") << 0;
    QTest::newRow("block 0's block size broken") << 1;
    QTest::newRow("block 0 broken, no checkpoint copy") << 2;
}

void TestApfsScan::blockZeroDamaged()
{
    QFETCH(int, damage);
    std::vector<uint8_t> img = m_image;
    if (damage == 0)
        std::fill(img.begin(), img.begin() + 4096, 0);
    else
        Put32(img, 36, 0x1234);
    // Starts behind block 0, whose size field is already broken at this point, and wipes each
    // further block that carries the superblock magic at offset 32.
    if (damage == 2)
        for (size_t at = 4096; at + 4096 <= img.size(); at += 4096)
            if (std::memcmp(img.data() + at + 32, "NXSB", 4) == 0)
                std::fill(img.begin() + long(at), img.begin() + long(at) + 4096, 0);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("damaged.raw"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(reinterpret_cast<const char*>(img.data()), qint64(img.size())), qint64(img.size()));
    f.close();
    const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), path});
    if (damage == 2) {
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("no APFS container superblock"), r.err.constData());
        QVERIFY2(!r.err.contains("found list could not be written"), r.err.constData());
        return;
    }
    QVERIFY2(r.exitCode == 0, r.err.constData());
    QVERIFY2(r.err.contains("# volume 0 at 0: APFS\n"), r.err.constData());
    QStringList want, got;
    for (const Expected& x : kListing)
        want << QStringLiteral("%1\t%2\t%3").arg(QLatin1String(x.path)).arg(x.size).arg(QLatin1String(x.sha256));
    for (const QByteArray& line : r.out.split('\n')) {
        const QList<QByteArray> c = line.split('\t');
        // File rows have five tab-separated columns, with the path, size and digest in columns 1,
        // 2 and 4. The check on the first column drops the row headed "volume".
        if (c.size() == 5 && c[0] != "volume")
            got << QStringLiteral("%1\t%2\t%3").arg(QString::fromUtf8(c[1]), QString::fromUtf8(c[2]), QString::fromUtf8(c[4]));
    }
    want.sort();
    got.sort();
    QCOMPARE(got, want);
}

// "recover" (a quick scan on the APFS scan thread) of a disk whose APFS
// partition lost its block 0, and of a bare container (no partition table)
// that lost it, saves every file as The Sleuth Kit reads the undamaged
// image: the drive list takes the bare container by a valid superblock of
// its checkpoint area. Random bytes of the same size, with or without the
// container magic planted where a copy would lie, show no APFS volume; nor
// does the bare container once its first sector holds a partition table's
// signature (a table written over an old container is walked, not passed by).
void TestApfsScan::recoverWithoutBlockZero()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Gives back a null string on failure instead of checking here, because QVERIFY returns
    // without a value and cannot stand in a lambda that returns a QString. The file is closed when
    // the lambda ends, before the probe opens it.
    auto write = [&](const QString& name, const std::vector<uint8_t>& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) != qint64(bytes.size()))
            return QString();
        return path;
    };
    QStringList want;
    for (const Expected& x : kListing)
        if (*x.sha256)
            want << QString::fromLatin1(x.sha256);
    want.sort();

    std::vector<uint8_t> bare = m_image;
    std::fill(bare.begin(), bare.begin() + 4096, 0);
    const QString barePath = write(QStringLiteral("bare.raw"), bare);
    QVERIFY(!barePath.isEmpty());
    const QString sources[] = {AgTest::FixtureDir() + QStringLiteral("/apfs/noblock0.img"), barePath};
    for (const QString& image : sources) {
        // A destination of its own for each image, so the files saved from the first cannot make
        // up for files missing from the second.
        const QString dest = dir.filePath(QStringLiteral("out-") + QFileInfo(image).baseName());
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), image, dest});
        QVERIFY2(r.exitCode == 0, (image + QLatin1Char(' ') + QString::fromUtf8(r.err)).toUtf8().constData());
        QVERIFY2(r.out.contains("saved 8\n"), r.out.constData());
        QStringList got;
        QDirIterator it(dest, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            got << QString::fromLatin1(AgTest::Sha256OfFile(it.next()));
        got.sort();
        QCOMPARE(got, want);
    }

    // The same generator gives the same bytes on any machine.
    std::mt19937 gen(20261229);
    std::vector<uint8_t> noise(m_image.size());
    for (uint8_t& b : noise)
        b = uint8_t(gen());
    std::vector<uint8_t> planted = noise;
    std::copy(m_image.begin() + 2 * 4096, m_image.begin() + 3 * 4096, planted.begin() + 2 * 4096);
    // One flipped bit is enough: the magic is still in place, so a check of the magic alone would
    // accept the block, and only the checksum tells it apart from a real copy.
    planted[2 * 4096 + 100] ^= 1; // the copy's checksum no longer holds
    std::vector<uint8_t> tabled = bare;
    tabled[510] = 0x55;
    tabled[511] = 0xAA;
    for (const auto& c : {std::make_pair(QStringLiteral("noise.raw"), &noise), std::make_pair(QStringLiteral("planted.raw"), &planted),
                          std::make_pair(QStringLiteral("tabled.raw"), &tabled)}) {
        const QString path = write(c.first, *c.second);
        QVERIFY(!path.isEmpty());
        const AgTest::ProcessResult d = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("drives"), path});
        QVERIFY2(d.exitCode == 0, d.err.constData());
        // The image itself must still be listed. Otherwise the absence of an APFS line below could
        // just mean that the drive was not shown at all.
        QVERIFY2(d.out.contains(path.toUtf8()), d.out.constData());
        QVERIFY2(!d.out.contains("\tAPFS"), d.out.constData());
        const AgTest::ProcessResult r = AgTest::Run(AgTest::ProbePath(), {QStringLiteral("recover"), path, path + QStringLiteral(".out")});
        QVERIFY2(r.exitCode != 0, r.out.constData());
    }
}

void TestApfsScan::carvesFreeBlocksOfTheSpaceManager()
{
    // The mkapfs container's free space as its space manager tells it; a
    // photo written into a free block is carved and read back, the same
    // photo in a block of the checkpoint area (in use) is not.
    QVERIFY2(AgTest::LoadBuiltFileTypes(), AgTest::FileTypesMissing());
    QString why;
    std::shared_ptr<ByteSource> file = SharedFileSource(AgTest::FixtureDir() + QStringLiteral("/apfs/container.img"), &why);
    QVERIFY2(file, qPrintable(why));
    Container c(file.get(), 0, 0);
    QVERIFY(c.Open());
    uint64_t stated = 0;
    const std::vector<std::pair<uint64_t, uint64_t>> runs = c.ReadFreeExtents(&stated);
    QVERIFY(!runs.empty());
    uint64_t total = 0, previousEnd = 0;
    for (const auto& r : runs) {
        // Each run is half-open, from first up to but not including second. Runs must be
        // non-empty, in rising order and free of overlap, though one may begin where the last one
        // ended.
        QVERIFY(r.first >= previousEnd && r.first < r.second && r.second <= c.BlockCount());
        total += r.second - r.first;
        previousEnd = r.second;
    }
    QCOMPARE(total, stated);
    const uint32_t bs = c.BlockSize();
    QFile jf(AgTest::TestDataDir() + QStringLiteral("/jpeg/Canon_40D.jpg"));
    QVERIFY(jf.open(QIODevice::ReadOnly));
    const QByteArray jpeg = jf.readAll();
    // One block into the last run, so the photo does not sit on the run's edge. The next check
    // makes sure that all of its blocks fit before the run ends.
    const uint64_t freeBlock = runs.back().first + 1;
    QVERIFY(freeBlock + uint64_t(jpeg.size()) / bs + 1 < runs.back().second);
    // The last block of the checkpoint descriptor area: in use, and blank
    // in a fresh container.
    const uint64_t usedBlock = c.Superblock().descBase + c.Superblock().descBlocks - 1;
    std::vector<uint8_t> blank;
    // The block must be blank, so that the photo planted there overwrites no checkpoint data that
    // the container needs in order to open.
    QVERIFY(c.ReadBlock(usedBlock, blank));
    QVERIFY(std::all_of(blank.begin(), blank.end(), [](uint8_t b) { return b == 0; }));
    for (const auto& r : runs)
        QVERIFY(usedBlock < r.first || usedBlock >= r.second);

    AgTest::SparseSource src(file);
    src.Put(freeBlock * bs, jpeg);
    // Cut to one block, as the rest of the photo would run over whatever follows the descriptor
    // area.
    src.Put(usedBlock * bs, jpeg.left(int(bs)));
    // The found list is shared by the whole process, so it is emptied before the scan and again at
    // the end; records left in it would change the count of carved files.
    FreeFoundList();
    QAPFS fs;
    QVERIFY(fs.InitScanSource(&src, 0, 0));
    FoundListIntake intake(ScannerCode::Apfs, QStringLiteral("APFS"));
    fs.StartDeepScan(intake);
    // The results go through a shared sink, so it is flushed before the list is walked.
    ResultSink::Instance().Flush();
    QCOMPARE(fs.Stats().spaceManagerFree, stated);
    QCOMPARE(fs.Stats().freeBlocks, stated);
    QCOMPARE(fs.Stats().carvedFiles, 1u);
    int carved = 0;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        // Skips folders, by attribute bit 0x10, and files known from the file system's own
        // records, which leaves the ones found by signature.
        if ((rec->bAttributes & 0x10) || !(rec->bFlags & kFoundBySignature))
            continue;
        ++carved;
        // The record counts in 512-byte sectors: with blocks of 4096 bytes, block 100 would be
        // sector 800.
        QCOMPARE(rec->qwFirstUnit, freeBlock * bs / 512);
        QCOMPARE(rec->nSize, qint64(jpeg.size()));
        QVERIFY(fs.KnowsFile(rec->dwOwnId));
        QByteArray data;
        bool complete = false;
        QVERIFY(fs.ReadFileData(rec->dwOwnId, [&data](const char* p, size_t n) {
            data.append(p, int(n));
            return true;
        }, &complete));
        QVERIFY(complete);
        QVERIFY(data == jpeg);
    }
    QCOMPARE(carved, 1);
    FreeFoundList();
}

void TestApfsScan::fusionSets_data()
{
    QTest::addColumn<int>("lastUuidByte");
    // Bit 0 of the set's UUID tells the device: clear on the main device,
    // set on the second tier.
    QTest::newRow("main device") << 0x10;
    QTest::newRow("second tier") << 0x11;
}

void TestApfsScan::fusionSets()
{
    QFETCH(int, lastUuidByte);
    // Every container superblock of the public image made a member of a
    // Fusion set.
    std::vector<uint8_t> img = m_image;
    const uint8_t uuid[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, uint8_t(lastUuidByte)};
    int superblocks = 0;
    for (size_t block = 0; block < img.size() / 4096; ++block) {
        uint8_t* b = img.data() + block * 4096;
        ObjectHeader h;
        ParseObjectHeader(b, 4096, &h);
        // The object type and the magic must both fit, so a data block that happens to contain the
        // four letters is not changed.
        if (h.Kind() != kTypeContainerSuperblock || std::memcmp(b + 32, "NXSB", 4) != 0)
            continue;
        std::memcpy(b + 1280, uuid, 16);
        Reseal(img, block);
        ++superblocks;
    }
    // Block 0 and at least one copy in the checkpoint area. All of them get the UUID, so the
    // result does not depend on which superblock the reader picks.
    QVERIFY(superblocks >= 2);
    MemoryByteSource src(img);
    APFSVol vol;
    QVERIFY(vol.ReadContainerVolumes(&src, 0));
    QCOMPARE(int(vol.Volumes().size()), 1);
    const ApfsVolumeRecord& v = vol.Volumes().front();
    QVERIFY(v.fusion);
    QVERIFY(std::memcmp(v.fusionUuid, uuid, 16) == 0);
    // The file-system structures are the same in both rows; only the UUID bit decides whether they
    // are read or the record stays a bare marker.
    if (lastUuidByte & 1) {
        // Only the marker: no name, no trees.
        QCOMPARE(int(v.fusionDevice), 2);
        QVERIFY(v.name.isEmpty());
        QCOMPARE(v.rootTreeId, 0ull);
        QCOMPARE(v.blockSize, 4096u);
        return;
    }
    QCOMPARE(int(v.fusionDevice), 1);
    QCOMPARE(v.name, QStringLiteral("apfs_test"));
    // The main device's files read as before.
    QAPFS fs;
    const Listing l = Scan(fs, src, false);
    QCOMPARE(l.entries.at(QStringLiteral("a_directory/a_file")).second, QByteArray(kListing[5].sha256));
}

void TestApfsScan::damagedSpaceManager_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<bool>("someFree"); // free runs still found
    QTest::newRow("chunk-info count past its block") << 0 << true;
    QTest::newRow("address array past the block") << 1 << false;
    QTest::newRow("chunk-info address naming the space manager") << 2 << false;
    QTest::newRow("chunk of more blocks than a bitmap holds") << 3 << true;
    QTest::newRow("bitmap block past the container") << 4 << false;
}

void TestApfsScan::damagedSpaceManager()
{
    QFETCH(int, damage);
    QFETCH(bool, someFree);
    QString why;
    std::shared_ptr<ByteSource> file = SharedFileSource(AgTest::FixtureDir() + QStringLiteral("/apfs/container.img"), &why);
    QVERIFY2(file, qPrintable(why));
    Container c(file.get(), 0, 0);
    QVERIFY(c.Open());
    const uint32_t bs = c.BlockSize();
    // The space manager through this checkpoint's map, as the reader finds it.
    uint64_t manager = 0;
    std::vector<uint8_t> block;
    // Checkpoint maps of older transactions may still lie in the area, so only a map with the
    // current transaction id counts. Its entries take 40 bytes from offset 40, so a 4096-byte
    // block holds at most 101, and the bound keeps the reads inside the block whatever the count
    // says.
    for (uint32_t i = 0; i < c.Superblock().descBlocks && !manager; ++i) {
        QVERIFY(c.ReadBlock(c.Superblock().descBase + i, block));
        ObjectHeader h;
        ParseObjectHeader(block.data(), block.size(), &h);
        if (h.Kind() == 0x000C && h.xid == c.CheckpointXid())
            for (uint32_t k = 0; k < Le32(block.data() + 36) && 40 + (k + 1) * 40 <= bs; ++k)
                if (Le64(block.data() + 40 + k * 40 + 24) == c.Superblock().spacemanOid)
                    manager = Le64(block.data() + 40 + k * 40 + 32);
    }
    QVERIFY(manager != 0);
    std::vector<uint8_t> sm;
    QVERIFY(c.ReadBlock(manager, sm));
    // The edits below rely on this: with no level in between, the array at arrayAt holds the
    // addresses of the chunk-info blocks themselves.
    QCOMPARE(Le32(sm.data() + 68), 0u); // chunk-info blocks listed directly
    const uint32_t arrayAt = Le32(sm.data() + 80);
    const uint64_t info = Le64(sm.data() + arrayAt);
    std::vector<uint8_t> cib;
    QVERIFY(c.ReadBlock(info, cib));
    switch (damage) {
    case 0:
        // The addresses that fit into the block are still good, so free runs are expected even
        // though the count is far too large.
        Put32(sm, 64, 0xFFFFFFFFu);
        break;
    case 1:
        Put32(sm, 80, 0xFFFFFF00u);
        break;
    case 2:
        for (uint32_t k = 0; k < Le32(sm.data() + 64); ++k)
            Put64(sm, arrayAt + 8 * k, manager);
        break;
    case 3:
        // A 4096-byte bitmap covers 4096 * 8 = 32768 blocks. The chunk claims over four thousand
        // million, so the reader has to stop at the bitmap's end and at the container's.
        for (uint32_t k = 0; k < Le32(cib.data() + 36); ++k)
            Put32(cib, 40 + 32 * k + 16, 0xFFFFFFFFu);
        break;
    case 4:
        for (uint32_t k = 0; k < Le32(cib.data() + 36); ++k)
            Put64(cib, 40 + 32 * k + 24, 0x7FFFFFFFFFFFull);
        break;
    }
    // The changed blocks are laid over the fixture file in memory, so the file on disk stays as it
    // is for other tests. Both blocks are put back in every row, although only one of them
    // differs.
    AgTest::SparseSource src(file);
    src.Put(manager * bs, QByteArray(reinterpret_cast<const char*>(sm.data()), int(sm.size())));
    src.Put(info * bs, QByteArray(reinterpret_cast<const char*>(cib.data()), int(cib.size())));
    Container damaged(&src, 0, 0);
    QVERIFY(damaged.Open());
    const std::vector<std::pair<uint64_t, uint64_t>> runs = damaged.ReadFreeExtents();
    QCOMPARE(!runs.empty(), someFree);
    uint64_t previousEnd = 0;
    // Whatever the damage, the runs have to keep the same order and bounds as on a sound
    // container, since the deep scan reads the blocks they name.
    for (const auto& r : runs) {
        QVERIFY(r.first >= previousEnd && r.first < r.second && r.second <= damaged.BlockCount());
        previousEnd = r.second;
    }
    // The deep scan goes on over whatever was found.
    QAPFS fs;
    QVERIFY(fs.InitScanSource(&src, 0, 0));
    FoundCollector sink;
    fs.StartDeepScan(sink);
    // The scan's count has to equal the sum of the runs read directly, which is 0 in the rows
    // where no run is found.
    QCOMPARE(fs.Stats().freeBlocks, [&runs] {
        uint64_t n = 0;
        for (const auto& r : runs)
            n += r.second - r.first;
        return n;
    }());
}

} // namespace tst_apfs_scan

// Starts the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(tst_apfs_scan::TestApfsScan)
#include "tst_apfs_scan.moc"
