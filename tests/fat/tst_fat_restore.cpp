// Resuming saved FAT and exFAT scans from the header record of their
// scan-information file, written here field by field: geometry taken back
// from scans of real images (and files read through it again), the saved
// source looked for by kind (image moved, virtual disk missing, disk
// connected again under another number, disk gone), and damaged records
// refused before anything is taken.
#include "platform/DeviceRegistry.h"
#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/fat/FatScanRestore.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/shared/NtfsRemainsHook.h"
#include "recovery/fs/shared/ScanSourcePresence.h"
#include "tests/fat/FatTestHelpers.h"

#include <QtTest>
#include <cstring>

namespace tst_fat_restore {

using namespace fatfs;
using platform::StoreLE16;
using platform::StoreLE32;
using platform::StoreLE64;

namespace {

// Stands in for the NTFS reader: keeps the cluster size it is asked to use.
uint32_t g_ntfsClusterBytes = 0;
// Delivers nothing to the consumer, so a true result from ReadFoundEntry in fatRoundTrip shows
// that the call came through this hook, not that any bytes were read.
bool KeepNtfsClusterBytes(const NtfsRemainsContext&, uint64_t, uint32_t clusterBytes, const NtfsRemainsConsumer&)
{
    g_ntfsClusterBytes = clusterBytes;
    return true;
}

QString FatFixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/fat/") + name; }
QString ExFatFixture(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/exfat/") + name; }

// The source part of a header record, as the scan-information writer lays
// it out.
struct SavedSource {
    // Kind 5 is taken without looking for a source, which makes it the default for tests about
    // geometry only. The cases below use 0 for a fixed disk, 4 for a removable one and 6 to 9 for
    // image files.
    uint8_t kind = 5;
    QString image;
    // The default for extra equals what Disk() reports, so a test that sets model and serial alone
    // still agrees on the third identity string. The "otherfw" case breaks exactly this agreement.
    QByteArray model, serial, extra = "FW01";
    // What this is held against depends on the kind: the "renumbered" case matches it with the
    // disk's own sizeValue, the removable cases with the low 32 bits of the disk's sector count.
    uint32_t sizeValue = 0;
    // The number the disk had when the scan was saved. Tests expect 130 to stay in place unless a
    // disk is found under another number.
    uint8_t drive = 130;
    uint8_t noCheck = 0;
    // When not zero, the path to look for comes from the environment's virtualDiskPath and not
    // from the image field of the record.
    uint8_t virtualDiskType = 0;
};

// Expects a zeroed record of at least 1189 bytes. The strings are copied without a terminator and
// rely on the zeros already there to end them.
void WriteSource(std::vector<uint8_t>& h, const SavedSource& s)
{
    h[2] = s.drive;
    // Marks the source as an image file. The byte is derived from the kind, so the two cannot
    // disagree in a record built here.
    h[72] = s.kind >= 6 && s.kind <= 10 ? 1 : 0;
    // At most 259 UTF-16 units are stored: 368 + 2 * 259 = 886, which leaves the two bytes before
    // the model at 888 as the terminating zero.
    for (int i = 0; i < s.image.size() && i < 259; ++i)
        StoreLE16(h.data() + 368 + 2 * i, s.image.at(i).unicode());
    // The model field spans 888 to 1015 and the serial field 1016 to 1143, 128 bytes each. Copying
    // at most 127 keeps the last byte of each zero.
    std::memcpy(h.data() + 888, s.model.constData(), size_t(std::min(s.model.size(), 127)));
    std::memcpy(h.data() + 1016, s.serial.constData(), size_t(std::min(s.serial.size(), 127)));
    // Eight bytes at most, from 1144 to 1151. Byte 1152 stays zero and ends the string just before
    // the size value at 1153.
    std::memcpy(h.data() + 1144, s.extra.constData(), size_t(std::min(s.extra.size(), 8)));
    StoreLE32(h.data() + 1153, s.sizeValue);
    h[1157] = s.kind;
    h[1183] = s.noCheck;
    h[1188] = s.virtualDiskType;
}

// FAT geometry fields of the header record.
struct SavedFat {
    // Sector size in units of 512 bytes: 1 means 512, 8 means 4096.
    uint32_t unit = 1;
    uint8_t spc = 4;
    uint8_t fatType = 1;
    // Counted from zero, so 0 is the first FAT copy.
    uint8_t fatCopy = 0;
    uint32_t reserved = 4;
    uint32_t fatSectors = 32;
    uint32_t rootDirSectors = 32;
    // Stays 0 for FAT12 and FAT16, whose root directory is a fixed area counted by rootDirSectors.
    // A FAT32 record needs a real cluster number here.
    uint32_t rootCluster = 0;
    // Number of entries in the used-cluster map, counting the two reserved entries 0 and 1.
    // Records that leave it 0 are accepted too.
    uint32_t mapSize = 0;
    uint64_t volumeStart = 0;
    uint64_t sectors = 32768;
};

// Builds a FAT record field by field at fixed byte offsets rather than through the reader's own
// header struct, so a shifted struct member would show up as a failed restore.
std::vector<uint8_t> FatHeader(const SavedFat& f, const SavedSource& s)
{
    // The zero fill matters: fields not written below must read as 0, and WriteSource needs the
    // zeros as string terminators. The size is larger than either reader asks for.
    std::vector<uint8_t> h(2560, 0);
    StoreLE32(h.data() + 4, f.fatSectors);
    StoreLE32(h.data() + 8, f.rootCluster);
    StoreLE32(h.data() + 12, f.mapSize);
    // From offset 21 on many fields lie at odd addresses, so they are stored bytewise in
    // little-endian order and not through typed pointers.
    StoreLE32(h.data() + 21, f.unit);
    h[26] = f.spc;
    h[27] = f.fatType;
    h[28] = f.fatCopy;
    StoreLE32(h.data() + 29, f.reserved);
    StoreLE32(h.data() + 33, f.rootDirSectors);
    // Cluster size, in sectors, for files left from an older NTFS volume. fatRoundTrip expects it
    // back as ntfsClusterSize and as 8 * 512 = 4096 bytes at the NTFS reader.
    StoreLE16(h.data() + 69, 8);
    StoreLE64(h.data() + 73, f.volumeStart);
    // The last sector is inclusive: start 0 with 32768 sectors gives 32767. With 0 sectors and
    // start 0 the subtraction wraps to the largest 64-bit value, which is what the "no sectors"
    // rows hand to the reader.
    StoreLE64(h.data() + 81, f.volumeStart + f.sectors - 1);
    StoreLE64(h.data() + 89, f.sectors);
    WriteSource(h, s);
    return h;
}

struct SavedExFat {
    // Sector size in units of 512 bytes, like the unit of a FAT record and at the same offset.
    uint32_t factor = 1;
    uint16_t spc = 8;
    uint8_t fatCopy = 0;
    // Signed, unlike the other sector positions, so that a damaged record can carry a negative
    // offset such as -8.
    int32_t fatOffset = 2048;
    uint32_t fatLength = 64;
    // The defaults fit together: the FAT ends at 2048 + 64 = 2112, below the heap at 4096, and the
    // heap ends at 4096 + 3000 * 8 = 28096, inside the 32768 sectors. A damaged row can then
    // change one value and be refused for that value.
    uint32_t heapOffset = 4096;
    uint32_t clusterCount = 3000;
    uint32_t rootCluster = 4;
    uint64_t volumeStart = 0;
    uint64_t sectors = 32768;
};

// Shares the record layout with FatHeader, but several offsets carry another meaning, so a record
// built for one reader must not be handed to the other.
std::vector<uint8_t> ExFatHeader(const SavedExFat& x, const SavedSource& s)
{
    std::vector<uint8_t> h(2560, 0);
    StoreLE32(h.data() + 4, x.fatLength);
    StoreLE32(h.data() + 8, x.rootCluster);
    // An arbitrary marker. This offset holds the map size in a FAT record; the exFAT reader hands
    // it back unchanged as savedValue.
    StoreLE32(h.data() + 12, 0xABCD);
    StoreLE32(h.data() + 16, x.heapOffset);
    StoreLE32(h.data() + 21, x.factor);
    // Not the exFAT cluster size, which is the 16-bit value at 69. This byte comes back as
    // fatRemainsSpc, the cluster size used for remains of an older FAT volume.
    h[26] = 2;
    h[27] = 3;
    h[28] = x.fatCopy;
    StoreLE32(h.data() + 29, uint32_t(x.fatOffset));
    StoreLE16(h.data() + 69, x.spc);
    StoreLE64(h.data() + 73, x.volumeStart);
    StoreLE64(h.data() + 81, x.volumeStart + x.sectors - 1);
    StoreLE64(h.data() + 89, x.sectors);
    StoreLE32(h.data() + 1179, x.clusterCount);
    // The NTFS cluster size has its own field here, because offset 69 holds the exFAT sectors per
    // cluster. Bytes 1210 and 1211 are the last ones the exFAT reader needs.
    StoreLE16(h.data() + 1210, 16);
    WriteSource(h, s);
    return h;
}

// Describes a disk as present now. The sector count and sizeValue are separate on purpose, since
// different kinds of source are compared by different ones. With identity false the disk counts as
// one that gives no details.
ScanSourceDisk Disk(uint8_t number, uint8_t kind, uint32_t sectorBytes, uint64_t sectors, const QByteArray& model,
                    const QByteArray& serial, uint32_t sizeValue, bool identity = true)
{
    ScanSourceDisk d;
    d.driveNumber = number;
    d.kind = kind;
    d.sectorBytes = sectorBytes;
    d.sectorCount = sectors;
    d.hasIdentity = identity;
    d.model = model;
    d.serial = serial;
    d.extra = "FW01";
    d.sizeValue = sizeValue;
    return d;
}

// A failed read gives a nine-byte marker instead of a digest. A real SHA-256 result has 32 bytes,
// so the two can never compare equal.
QByteArray Sha(const std::function<bool(QCryptographicHash&)>& feed)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!feed(hash))
        return "no digest";
    return hash.result();
}

// Live files of a finished scan with their digests as that scan reads them.
template <class Scanner, class Read>
QMap<QString, QByteArray> LiveDigests(const FoundCollector& found, Scanner& scanner, Read read)
{
    // Keyed by path, so that two results compare independently of the order of the entries. The
    // entries come from the finished scan even when another scanner reads them, so a restored
    // scanner needs no scan of its own.
    QMap<QString, QByteArray> out;
    // Folders, deleted files and empty files are left out: only live files with content have bytes
    // that must come back unchanged.
    for (const FoundEntry& e : found.Entries())
        if (!e.IsFolder() && !e.IsDeleted() && e.size > 0)
            out.insert(found.PathOf(e), Sha([&](QCryptographicHash& hash) {
                           return read(scanner, e, [&hash](const char* p, size_t n) {
                               hash.addData(p, int(n));
                               return true;
                           });
                       }));
    return out;
}

const auto kFatRead = [](CDosPartition& s, const FoundEntry& e, const std::function<bool(const char*, size_t)>& f) {
    return s.ReadFoundEntry(e, f);
};
const auto kExFatRead = [](CexFAT& s, const FoundEntry& e, const std::function<bool(const char*, size_t)>& f) {
    return s.ReadFoundEntry(e, f);
};

} // namespace

// Each slot ending in _data fills the rows for the slot of the same name. Some tests change
// process-wide state (the NTFS reader, the mapped images, the hint handler, the found-files
// counter); whatever a test installs must be taken out again before it ends, or later slots would
// run with it.
class TestFatRestore : public QObject {
    Q_OBJECT
private slots:
    // A scan of a real image, saved and taken back: the same geometry, and
    // every live file reads back to the same bytes through the restored
    // scanner (its source reopened from the saved image path).
    void fatRoundTrip_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("FAT12") << "fat12.img";
        QTest::newRow("FAT16") << "fat16.img";
        QTest::newRow("FAT32") << "fat32.img";
    }
    void fatRoundTrip()
    {
        QFETCH(QString, image);
        const QString path = FatFixture(image);
        // Declared before the scanner and so destroyed after it: the scanner gets only a pointer
        // and still reads through it when the digests are taken.
        FileByteSource source;
        QVERIFY(source.Open(path));
        CDosPartition original;
        FoundCollector found;
        QVERIFY(original.InitScanSource(&source, 0, 0));
        QVERIFY(original.StartQuickScan(found) > 0);
        QVERIFY(original.HasUsableFat());
        const FatGeometry& g = original.Geometry();
        // These digests are the reference. They are taken through the original scanner, before any
        // record is built.
        const QMap<QString, QByteArray> want = LiveDigests(found, original, kFatRead);
        QVERIFY(!want.isEmpty());

        SavedFat f;
        f.spc = uint8_t(g.sectorsPerCluster);
        f.fatType = uint8_t(g.kind);
        f.fatCopy = original.FatCopyInUse();
        f.reserved = g.reservedSectors;
        f.fatSectors = g.fatSectors;
        f.rootDirSectors = g.rootDirSectors;
        f.rootCluster = g.rootCluster;
        // Cluster numbers start at 2, so a map indexed by cluster number needs two entries more
        // than there are clusters: 1000 clusters give 1002.
        f.mapSize = g.clusterCount + 2;
        f.sectors = g.totalSectors;
        SavedSource s;
        s.kind = 6;
        s.image = path;
        std::vector<uint8_t> h = FatHeader(f, s);
        // A value other than zero, so that the reset to 0 made by the restore can be told from a
        // counter that was never touched.
        gApp.nFoundFiles.store(7);
        ScanSourceEnvironment env;
        // Only the file test is supplied, because an image source needs neither the disk list nor
        // a device path.
        env.fileExists = [](const QString& p) { return QFileInfo::exists(p); };
        CDosPartition restored;
        const savedscan::RestoreResult taken = restored.RestoreScanInfo(h.data(), h.size(), env);
        QVERIFY2(taken, qPrintable(taken.Error()));
        QCOMPARE(gApp.nFoundFiles.load(), 0u);
        QVERIFY(restored.HasSource());
        const FatGeometry& r = restored.Geometry();
        // Of the values compared here, dataStart and clusterCount are not fields of the record.
        // The restored scanner has to work them out from the saved areas and reach the same result
        // as the scan did.
        QCOMPARE(r.sectorsPerCluster, g.sectorsPerCluster);
        QCOMPARE(r.dataStart, g.dataStart);
        QCOMPARE(r.clusterCount, g.clusterCount);
        QCOMPARE(r.kind, g.kind);
        QCOMPARE(r.rootCluster, g.rootCluster);
        QCOMPARE(restored.FatCopyInUse(), original.FatCopyInUse());
        QCOMPARE(restored.Restored().sourcePath, path);
        QCOMPARE(int(restored.Restored().ntfsClusterSize), 8);
        // The entries found by the original scan are read through the restored scanner, so a wrong
        // data start, cluster size or FAT position would change the bytes.
        QCOMPARE(LiveDigests(found, restored, kFatRead), want);
        // Files of an older NTFS volume are read with the saved cluster size
        // (8 sectors); a disk image is of the disk family, not removable.
        FoundEntry ntfs;
        ntfs.fsCode = FoundFsCode::Ntfs;
        ntfs.size = 100;
        ntfs.location = 64;
        // The reader is installed for the whole process. The result is therefore kept in a
        // variable and checked only after the reader is removed, because a failing QVERIFY returns
        // at once and would leave it in place.
        SetNtfsRemainsReader(&KeepNtfsClusterBytes);
        g_ntfsClusterBytes = 0;
        const bool read = restored.ReadFoundEntry(ntfs, [](const char*, size_t) { return true; });
        SetNtfsRemainsReader(nullptr);
        QVERIFY(read);
        QCOMPARE(g_ntfsClusterBytes, 8u * 512u);
        QCOMPARE(int(restored.DriveSetup().sourceFamily), 2);
        QVERIFY(!restored.DriveSetup().removableSource);
    }

    void exFatRoundTrip()
    {
        const QString path = ExFatFixture(QStringLiteral("basic.img"));
        FileByteSource source;
        QVERIFY(source.Open(path));
        CexFAT original;
        FoundCollector found;
        QVERIFY(original.InitScanSource(&source, 0, 0));
        QVERIFY(original.StartQuickScan(found) > 0);
        QVERIFY(original.HasUsableFat());
        const ExFatGeometry& g = original.Geometry();
        const QMap<QString, QByteArray> want = LiveDigests(found, original, kExFatRead);
        QVERIFY(!want.isEmpty());

        SavedExFat x;
        // The record stores a factor and not bytes: 512 gives 1, 4096 gives 8.
        x.factor = g.bytesPerSector / 512;
        x.spc = uint16_t(g.sectorsPerCluster);
        x.fatOffset = int32_t(g.fatOffset);
        x.fatLength = g.fatLength;
        x.heapOffset = g.clusterHeapOffset;
        x.clusterCount = g.clusterCount;
        x.rootCluster = g.rootCluster;
        x.sectors = g.volumeLength;
        SavedSource s;
        s.kind = 9;
        s.image = path;
        std::vector<uint8_t> h = ExFatHeader(x, s);
        ScanSourceEnvironment env;
        env.fileExists = [](const QString& p) { return QFileInfo::exists(p); };
        CexFAT restored;
        const savedscan::RestoreResult taken = restored.RestoreScanInfo(h.data(), h.size(), env);
        QVERIFY2(taken, qPrintable(taken.Error()));
        QVERIFY(restored.HasSource());
        QVERIFY(restored.HasUsableFat());
        const ExFatGeometry& r = restored.Geometry();
        QCOMPARE(r.clusterHeapOffset, g.clusterHeapOffset);
        QCOMPARE(r.clusterCount, g.clusterCount);
        QCOMPARE(r.sectorsPerCluster, g.sectorsPerCluster);
        QCOMPARE(r.rootCluster, g.rootCluster);
        QCOMPARE(restored.Restored().savedValue, 0xABCDu);
        QCOMPARE(int(restored.Restored().fatRemainsSpc), 2);
        QCOMPARE(int(restored.Restored().ntfsClusterSectors), 16);
        // Saved in sectors and reported in bytes, so the sector factor takes part: with factor 1
        // this is 16 * 512 = 8192.
        QCOMPARE(restored.NtfsClusterBytes(), 16u * x.factor * 512);
        QCOMPARE(LiveDigests(found, restored, kExFatRead), want);
    }

    // The saved source by kind, for both readers; where their rules differ
    // the rows say so.
    void sourceIsLookedFor_data()
    {
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<QString>("kase");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("driveNumber");
        for (bool exfat : {false, true}) {
            const char* r = exfat ? "exFAT " : "FAT ";
            // Starts a row with the exfat column already filled; the caller adds the other four in
            // the order declared above. The prefix keeps the row names of the two passes apart.
            auto row = [&](const char* name) -> QTestData& { return QTest::newRow(qPrintable(QString::fromLatin1(r) + QLatin1String(name))) << exfat; };
            row("source kind 5") << "kind5" << true << "" << 130;
            row("image present") << "image" << true << "" << 130;
            // A missing source makes the restore return false and passes the path or disk name to
            // the hint. An empty hint in a row means that no notice may be given.
            row("image moved") << "moved" << false << "/images/disk.img" << 130;
            // The no-check byte counts before the image test only in the FAT rules.
            row("moved image with the no-check byte") << "movedNoCheck" << !exfat << (exfat ? "/images/disk.img" : "") << 130;
            row("virtual disk missing") << "vdisk" << false << "/vm/disk.vmdk" << 130;
            row("virtual disk present") << "vdiskThere" << true << "" << 130;
            // Saved as 130 and present as 131: the identity decides, and the restore takes over
            // the new number.
            row("fixed disk under another number") << "renumbered" << true << "" << 131;
            // The saved size value is 977 and the disk reports 978. Model and serial alone are not
            // enough.
            row("fixed disk of another size") << "othersize" << false << "Disk Model (SER123)" << 130;
            row("fixed disk with other firmware") << "otherfw" << false << "Disk Model (SER123)" << 130;
            // The hint names the disk as model followed by the serial in brackets. "Untitled Disk"
            // fills in for an empty serial, while an empty model is simply left out, as the next
            // row shows.
            row("disk without serial, gone") << "noserial" << false << "Disk Model (Untitled Disk)" << 130;
            row("disk without model, gone") << "nomodel" << false << "(SER9)" << 130;
            row("removable disk with its identity") << "removable" << true << "" << 133;
            // The saved size holds the low 32 bits of a larger disk's count.
            row("removable disk past 2 TiB") << "removableBig" << true << "" << 136;
            // A removable disk without details: matched by its size (FAT),
            // passed over (exFAT).
            row("removable disk without details") << "removableBare" << !exfat << (exfat ? "(Untitled Disk)" : "") << (exfat ? 130 : 134);
            // Another disk kind matched by its size: exFAT only.
            row("other disk by its size") << "other" << exfat << (exfat ? "" : "(Untitled Disk)") << (exfat ? 135 : 130);
        }
    }
    void sourceIsLookedFor()
    {
        QFETCH(bool, exfat);
        QFETCH(QString, kase);
        QFETCH(bool, result);
        QFETCH(QString, hint);
        QFETCH(int, driveNumber);
        SavedSource s;
        ScanSourceEnvironment env;
        env.fileExists = [](const QString& p) { return p == QLatin1String("/images/present.img") || p == QLatin1String("/vm/there.vhd"); };
        // An unrelated disk is present in every case, so "gone" is tested against a list with a
        // wrong candidate and not against an empty one.
        std::vector<ScanSourceDisk> disks{Disk(128, 0, 512, 1000, "Other", "X", 1000)};
        if (kase == QLatin1String("kind5")) {
            s.kind = 5;
        } else if (kase == QLatin1String("image")) {
            s.kind = 6;
            s.image = QStringLiteral("/images/present.img");
        } else if (kase == QLatin1String("moved")) {
            s.kind = 8;
            s.image = QStringLiteral("/images/disk.img");
        } else if (kase == QLatin1String("movedNoCheck")) {
            s.kind = 8;
            s.image = QStringLiteral("/images/disk.img");
            s.noCheck = 1;
        } else if (kase == QLatin1String("vdisk") || kase == QLatin1String("vdiskThere")) {
            s.kind = 0;
            s.virtualDiskType = 3;
            env.virtualDiskPath = kase == QLatin1String("vdisk") ? QStringLiteral("/vm/disk.vmdk") : QStringLiteral("/vm/there.vhd");
        } else if (kase == QLatin1String("renumbered") || kase == QLatin1String("othersize") || kase == QLatin1String("otherfw")) {
            s.kind = 0;
            s.model = "Disk Model";
            s.serial = "SER123";
            s.sizeValue = 977;
            // The 250000 sectors differ from the saved 977 on purpose: for a fixed disk with an
            // identity the match goes by sizeValue.
            ScanSourceDisk d = Disk(131, 0, 512, 250000, "Disk Model", "SER123", kase == QLatin1String("othersize") ? 978 : 977);
            if (kase == QLatin1String("otherfw"))
                d.extra = "FW02";
            disks.push_back(d);
        } else if (kase == QLatin1String("noserial")) {
            s.kind = 0;
            s.model = "Disk Model";
        } else if (kase == QLatin1String("nomodel")) {
            s.kind = 0;
            s.serial = "SER9";
        } else if (kase == QLatin1String("removable")) {
            s.kind = 4;
            s.model = "Card Reader";
            s.serial = "CR1";
            s.sizeValue = 60000;
            // Same kind, size and model, and listed first, but another serial. Stopping at the
            // first disk of equal size would give 132 and not 133.
            disks.push_back(Disk(132, 4, 512, 60000, "Card Reader", "OTHER", 0));
            disks.push_back(Disk(133, 4, 512, 60000, "Card Reader", "CR1", 0));
        } else if (kase == QLatin1String("removableBig")) {
            s.kind = 4;
            s.model = "Big";
            s.serial = "B1";
            s.sizeValue = 60000;
            // The count is 4294967296 + 60000 sectors. Its low 32 bits are 60000, the value a
            // 32-bit field can hold.
            disks.push_back(Disk(136, 4, 512, (uint64_t(1) << 32) + 60000, "Big", "B1", 0));
        } else if (kase == QLatin1String("removableBare")) {
            s.kind = 4;
            s.sizeValue = 60000;
            disks.push_back(Disk(134, 4, 512, 60000, "", "", 0, false));
        } else if (kase == QLatin1String("other")) {
            s.kind = 0;
            s.sizeValue = 70000;
            // Kind 5 against the saved kind 0, with empty identity strings: only the 70000 sectors
            // agree.
            disks.push_back(Disk(135, 5, 512, 70000, "", "", 0));
        }
        // Set after the cases have filled the list. The lambda refers to the local vector and
        // returns a copy on each call.
        env.listDisks = [&] { return disks; };
        QString told;
        env.notifyMissing = [&](const QString& text) { told = text; };
        std::vector<uint8_t> h = exfat ? ExFatHeader(SavedExFat(), s) : FatHeader(SavedFat(), s);
        if (exfat) {
            CexFAT fs;
            QCOMPARE(bool(fs.RestoreScanInfo(h.data(), h.size(), env)), result);
            QCOMPARE(int(fs.Restored().driveNumber), driveNumber);
            QCOMPARE(fs.Geometry().clusterCount, 3000u); // taken whether the source is there or not
        } else {
            CDosPartition fs;
            QCOMPARE(bool(fs.RestoreScanInfo(h.data(), h.size(), env)), result);
            QCOMPARE(int(fs.Restored().driveNumber), driveNumber);
            QCOMPARE(fs.Geometry().sectorsPerCluster, 4u);
        }
        QCOMPARE(told, hint);
        // The restore writes the number it found back into the caller's record, so the record must
        // be writable and agrees with Restored() afterwards.
        QCOMPARE(int(h[2]), driveNumber);
    }

    // A disk found again under another number with another sector size:
    // the restored scanner reads it through its current number and size.
    void diskFoundAgainIsRead()
    {
        const QString path = FatFixture(QStringLiteral("fat16.img"));
        FileByteSource source;
        QVERIFY(source.Open(path));
        CDosPartition original;
        FoundCollector found;
        QVERIFY(original.InitScanSource(&source, 0, 0));
        QVERIFY(original.StartQuickScan(found) > 0);
        const FatGeometry& g = original.Geometry();
        const QMap<QString, QByteArray> want = LiveDigests(found, original, kFatRead);

        SavedFat f;
        f.spc = uint8_t(g.sectorsPerCluster);
        f.fatType = uint8_t(g.kind);
        f.reserved = g.reservedSectors;
        f.fatSectors = g.fatSectors;
        f.rootDirSectors = g.rootDirSectors;
        f.sectors = g.totalSectors;
        SavedSource s;
        s.kind = 4;
        s.model = "Card";
        s.serial = "C1";
        // Removable disks are matched by the low 32 bits of their sector count, so the size of the
        // image serves as the saved value.
        s.sizeValue = uint32_t(g.totalSectors);
        // Saved under 129, while the only disk offered below is number 140.
        s.drive = 129;
        std::vector<uint8_t> h = FatHeader(f, s);
        ScanSourceEnvironment env;
        env.listDisks = [&] { return std::vector<ScanSourceDisk>{Disk(140, 4, 512, g.totalSectors, "Card", "C1", 0)}; };
        QList<int> asked;
        env.devicePathOfDrive = [&](uint8_t drive) {
            // Every request is noted, and only 140 leads to the image. Asking with the stale 129
            // would give an empty path and also show in the list.
            asked << drive;
            return drive == 140 ? path : QString();
        };
        CDosPartition restored;
        QVERIFY(restored.RestoreScanInfo(h.data(), h.size(), env));
        // Exactly one request, made with the current number: the source is opened after the disk
        // was matched, not before.
        QCOMPARE(asked, QList<int>{140});
        QCOMPARE(int(h[2]), 140);
        QVERIFY(restored.HasSource());
        QCOMPARE(LiveDigests(found, restored, kFatRead), want);

        // The same disk now reporting 4096-byte sectors: its sector unit is
        // taken from the disk as it is now.
        std::vector<uint8_t> h4 = FatHeader(f, s);
        env.listDisks = [&] { return std::vector<ScanSourceDisk>{Disk(140, 4, 4096, g.totalSectors, "Card", "C1", 0)}; };
        CDosPartition resized;
        QVERIFY(resized.RestoreScanInfo(h4.data(), h4.size(), env));
        // The record still says unit 1, that is 512 bytes. The present disk wins, while the
        // sectors per cluster stay as saved. Only the geometry is checked here, no file is read.
        QCOMPARE(resized.Geometry().bytesPerSector, 4096u);
        QCOMPARE(resized.Geometry().sectorsPerCluster, g.sectorsPerCluster);
    }

    // Values that no scan saves: refused before anything is taken (the
    // scanner keeps what an earlier restore gave it), no hint, no renumbering.
    void damagedGeometryRefused_data()
    {
        QTest::addColumn<bool>("exfat");
        QTest::addColumn<QString>("field");
        QTest::addColumn<qint64>("value");
        QTest::newRow("FAT sectors per cluster 3") << false << "spc" << qint64(3);
        QTest::newRow("FAT sectors per cluster 255") << false << "spc" << qint64(255);
        QTest::newRow("FAT sector unit 3") << false << "unit" << qint64(3);
        QTest::newRow("FAT sector unit 16") << false << "unit" << qint64(16);
        QTest::newRow("FAT type 7") << false << "fatType" << qint64(7);
        QTest::newRow("FAT copy 9") << false << "fatCopy" << qint64(9);
        QTest::newRow("FAT no sectors") << false << "sectors" << qint64(0);
        // The value 1 is only a placeholder. The start actually set is 2 to the power of 60, whose
        // byte position at 512 bytes per sector no longer fits in 64 bits.
        QTest::newRow("FAT volume start far out") << false << "volumeStart" << qint64(1);
        QTest::newRow("FAT areas past the volume") << false << "reserved" << qint64(40000);
        // 9000 entries at 4 sectors per cluster would cover about 36000 sectors, more than the
        // 32768 of the volume.
        QTest::newRow("FAT used-cluster map past the volume") << false << "mapSize" << qint64(9000);
        QTest::newRow("FAT copy in use without FAT sectors") << false << "fatSectors" << qint64(0);
        QTest::newRow("exFAT sectors per cluster 0") << true << "spc" << qint64(0);
        QTest::newRow("exFAT sectors per cluster 6") << true << "spc" << qint64(6);
        QTest::newRow("exFAT sector factor 5") << true << "unit" << qint64(5);
        QTest::newRow("exFAT heap past the volume") << true << "heap" << qint64(40000);
        // One cluster too many: 4096 + 3584 * 8 = 32768 fills the volume exactly, 3585 ends at
        // 32776.
        QTest::newRow("exFAT clusters past the volume") << true << "clusters" << qint64(3585);
        QTest::newRow("exFAT no clusters") << true << "clusters" << qint64(0);
        QTest::newRow("exFAT FAT offset negative") << true << "fatOffset" << qint64(-8);
        QTest::newRow("exFAT FAT past the volume") << true << "fatLength" << qint64(40000);
        QTest::newRow("exFAT copy 3") << true << "fatCopy" << qint64(3);
        QTest::newRow("exFAT second FAT copy past the volume") << true << "secondFat" << qint64(20000);
        QTest::newRow("exFAT no sectors") << true << "sectors" << qint64(0);
    }
    void damagedGeometryRefused()
    {
        QFETCH(bool, exfat);
        QFETCH(QString, field);
        QFETCH(qint64, value);
        // A source that would have to be looked for, unlike the default kind 5. If the search ran
        // before the geometry was checked, a match would change the number in the record and a
        // miss would set the hint; both are checked at the end.
        SavedSource s;
        s.kind = 0;
        s.model = "Disk";
        s.serial = "S";
        s.sizeValue = 5;
        ScanSourceEnvironment env;
        QString told;
        env.notifyMissing = [&](const QString& t) { told = t; };
        env.listDisks = [] { return std::vector<ScanSourceDisk>{Disk(150, 4, 512, 5, "Disk", "S", 0)}; };
        SavedFat f;
        SavedExFat x;
        // Applies just the change whose name the row gives. Names shared by both formats set both
        // structures, and only the one for the row's reader is turned into a record.
        auto set = [&](const char* name, auto apply) {
            if (field == QLatin1String(name))
                apply();
        };
        set("spc", [&] { f.spc = uint8_t(value); x.spc = uint16_t(value); });
        set("unit", [&] { f.unit = uint32_t(value); x.factor = uint32_t(value); });
        set("fatType", [&] { f.fatType = uint8_t(value); });
        set("fatCopy", [&] { f.fatCopy = uint8_t(value); x.fatCopy = uint8_t(value); });
        set("sectors", [&] { f.sectors = uint64_t(value); x.sectors = uint64_t(value); });
        set("volumeStart", [&] { f.volumeStart = uint64_t(1) << 60; });
        set("reserved", [&] { f.reserved = uint32_t(value); });
        set("mapSize", [&] { f.mapSize = uint32_t(value); });
        set("fatSectors", [&] { f.fatSectors = uint32_t(value); });
        set("heap", [&] { x.heapOffset = uint32_t(value); });
        set("clusters", [&] { x.clusterCount = uint32_t(value); });
        set("fatOffset", [&] { x.fatOffset = int32_t(value); });
        set("fatLength", [&] { x.fatLength = uint32_t(value); });
        set("secondFat", [&] { x.fatLength = uint32_t(value); x.fatCopy = 1; x.heapOffset = 30000; x.clusterCount = 300; });

        if (exfat) {
            CexFAT fs;
            std::vector<uint8_t> good = ExFatHeader(SavedExFat(), SavedSource());
            // A good restore comes first, so that "nothing taken" can be seen as these values
            // staying in place. An empty environment is enough, as its source is of kind 5.
            QVERIFY(fs.RestoreScanInfo(good.data(), good.size(), ScanSourceEnvironment()));
            std::vector<uint8_t> h = ExFatHeader(x, s);
            const savedscan::RestoreResult r = fs.RestoreScanInfo(h.data(), h.size(), env);
            QVERIFY(!r);
            QVERIFY(!r.Error().isEmpty());
            QCOMPARE(fs.Geometry().clusterCount, 3000u);
            QCOMPARE(fs.Geometry().sectorsPerCluster, 8u);
            QCOMPARE(int(h[2]), 130);
        } else {
            CDosPartition fs;
            std::vector<uint8_t> good = FatHeader(SavedFat(), SavedSource());
            QVERIFY(fs.RestoreScanInfo(good.data(), good.size(), ScanSourceEnvironment()));
            // Noted and not written as a number, because the FAT reader works out the cluster
            // count itself.
            const uint32_t clusters = fs.Geometry().clusterCount;
            std::vector<uint8_t> h = FatHeader(f, s);
            const savedscan::RestoreResult r = fs.RestoreScanInfo(h.data(), h.size(), env);
            QVERIFY(!r);
            QVERIFY(!r.Error().isEmpty());
            QCOMPARE(fs.Geometry().clusterCount, clusters);
            QCOMPARE(fs.Geometry().sectorsPerCluster, 4u);
            QCOMPARE(int(h[2]), 130);
        }
        QVERIFY(told.isEmpty());
    }

    // A scan without a FAT geometry (the whole-source sector scan saves 0
    // sectors per cluster) is taken back without one; a record shorter
    // than its fields is refused by both readers.
    void noGeometryAndShortRecords()
    {
        SavedFat f;
        f.spc = 0;
        f.unit = 8;
        std::vector<uint8_t> h = FatHeader(f, SavedSource());
        CDosPartition fat;
        QVERIFY(fat.RestoreScanInfo(h.data(), h.size(), ScanSourceEnvironment()));
        QCOMPARE(fat.Geometry().sectorsPerCluster, 0u);
        // The sector unit is taken even though there is no FAT geometry: 8 * 512 = 4096.
        QCOMPARE(fat.Geometry().bytesPerSector, 4096u);
        QVERIFY(!fat.HasUsableFat());
        // Without a cluster size there is no chain to follow. The request must end with an empty
        // list and not divide by zero or run on.
        QCOMPARE(fat.GetFileClusterList(2, 10000, true).size(), size_t(0));

        std::vector<uint8_t> full = FatHeader(SavedFat(), SavedSource());
        CDosPartition shortFat;
        // One byte short of the fields. The buffer itself is complete, so only the length passed
        // in can cause the refusal.
        const savedscan::RestoreResult shortOne =
            shortFat.RestoreScanInfo(full.data(), sizeof(FatScanHeader) - 1, ScanSourceEnvironment());
        QVERIFY(!shortOne);
        QVERIFY(!shortOne.Error().isEmpty());
        QCOMPARE(shortFat.Geometry().sectorsPerCluster, 0u);
        // A null record is refused even when the length claims enough bytes.
        QVERIFY(!shortFat.RestoreScanInfo(nullptr, 4096, ScanSourceEnvironment()));

        std::vector<uint8_t> ex = ExFatHeader(SavedExFat(), SavedSource());
        CexFAT shortEx;
        // The exFAT fields reach to byte 1211, further than the FAT ones.
        const savedscan::RestoreResult shortExOne =
            shortEx.RestoreScanInfo(ex.data(), sizeof(FatScanHeader), ScanSourceEnvironment());
        QVERIFY(!shortExOne);
        QVERIFY(!shortExOne.Error().isEmpty());
        // The exact size of the fields is accepted, so the limit is inclusive.
        QVERIFY(shortEx.RestoreScanInfo(ex.data(), sizeof(ExFatScanHeader), ScanSourceEnvironment()));
    }

    // Header records with random geometry bytes: whatever is taken keeps
    // every cluster inside the saved volume.
    void randomGeometryStaysInside()
    {
        // The seed is fixed, so every run makes the same records and a failure can be repeated. It
        // must not be 0, because this shift-and-xor generator would then give only zeros.
        uint32_t x = 0x9E3779B9u;
        auto next = [&] {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            return x;
        };
        int fatTaken = 0, exFatTaken = 0;
        for (int round = 0; round < 3000; ++round) {
            std::vector<uint8_t> h = round % 2 ? ExFatHeader(SavedExFat(), SavedSource()) : FatHeader(SavedFat(), SavedSource());
            // Small values are common in real records: mix them in.
            const int changes = 1 + int(next() % 4);
            for (int k = 0; k < changes; ++k) {
                const uint32_t pick = next() % 100;
                // Picks 0 to 94 reach bytes 2 to 96, from the drive number to the end of the
                // sector count. Picks 95 to 99 reach bytes 1179 to 1182, the exFAT cluster count,
                // which would otherwise never change.
                const size_t off = pick < 95 ? 2 + pick : 1179 + (pick - 95) % 4;
                // About one change in four takes any byte value; the others stay between 0 and 8,
                // where valid cluster sizes and sector units lie. Purely random bytes would rarely
                // be accepted.
                h[off] = uint8_t(next() % 4 == 0 ? next() : next() % 9);
            }
            h[1157] = 5;
            if (round % 2) {
                CexFAT fs;
                if (!fs.RestoreScanInfo(h.data(), h.size(), ScanSourceEnvironment()))
                    continue;
                ++exFatTaken;
                const ExFatGeometry& g = fs.Geometry();
                QVERIFY(g.sectorsPerCluster > 0 && (g.sectorsPerCluster & (g.sectorsPerCluster - 1)) == 0);
                QVERIFY(g.clusterCount > 0);
                // Clusters follow each other in ascending order, so checking the end of the last
                // one covers them all. For the default record cluster 3001 starts at 4096 + 2999 *
                // 8 = 28088 and ends at 28096.
                QVERIFY(fs.ClusterToSector(g.MaxCluster()) + g.sectorsPerCluster <= g.volumeLength);
            } else {
                CDosPartition fs;
                if (!fs.RestoreScanInfo(h.data(), h.size(), ScanSourceEnvironment()))
                    continue;
                ++fatTaken;
                const FatGeometry& g = fs.Geometry();
                // A cluster size of 0 is a valid record without a geometry. It counts as taken but
                // has no clusters to check.
                if (g.sectorsPerCluster == 0)
                    continue;
                QVERIFY((g.sectorsPerCluster & (g.sectorsPerCluster - 1)) == 0 && g.sectorsPerCluster <= 128);
                QVERIFY(g.bytesPerSector >= 512 && g.bytesPerSector <= 4096);
                QVERIFY(fs.ClusterToSector(g.MaxCluster()) + g.sectorsPerCluster <= g.totalSectors);
                // On FAT32 the root directory is an ordinary cluster chain, so its first cluster
                // must be a real one.
                if (g.kind == FatKind::Fat32)
                    QVERIFY(g.rootCluster >= 2 && g.rootCluster <= g.MaxCluster());
            }
        }
        // Both kinds of outcome were met.
        QVERIFY2(fatTaken > 10 && fatTaken < 1500, qPrintable(QString::number(fatTaken)));
        QVERIFY2(exFatTaken > 10 && exFatTaken < 1500, qPrintable(QString::number(exFatTaken)));
    }

    // The default environment: files of the file system, disks of the
    // device registry (images mapped as disks have no details), and the hint
    // through the installed handler.
    void defaultEnvironment()
    {
        const QString path = FatFixture(QStringLiteral("fat12.img"));
        platform::DeviceRegistry::Instance().MapImageFiles({path, FatFixture(QStringLiteral("fat16.img"))});
        const std::vector<ScanSourceDisk> disks = ListPresentDisks();
        QCOMPARE(disks.size(), size_t(2));
        // Mapped images are numbered from 128 in the order given, and sized in sectors of 512
        // bytes.
        QCOMPARE(int(disks[0].driveNumber), 128);
        QCOMPARE(int(disks[1].driveNumber), 129);
        QCOMPARE(disks[0].sectorCount, uint64_t(QFileInfo(path).size() / 512));
        QVERIFY(!disks[0].hasIdentity);
        const ScanSourceEnvironment env = DefaultScanSourceEnvironment();
        QCOMPARE(QFileInfo(env.devicePathOfDrive(129)).canonicalFilePath(),
                 QFileInfo(FatFixture(QStringLiteral("fat16.img"))).canonicalFilePath());
        // One number below the first disk and one beyond the mapped ones: both give an empty path.
        QVERIFY(env.devicePathOfDrive(127).isEmpty());
        QVERIFY(env.devicePathOfDrive(200).isEmpty());
        // The registry is shared by the whole process, so the mapping is dropped before the image
        // files are used directly.
        platform::DeviceRegistry::Instance().ClearImageMapping();

        QString told;
        SetScanSourceHintHandler([&](const QString& t) { told = t; });
        SavedSource s;
        s.kind = 7;
        // Nothing exists under this name, so the default file test fails and the hint must carry
        // exactly this path.
        s.image = path + QStringLiteral(".moved");
        std::vector<uint8_t> h = FatHeader(SavedFat(), s);
        CDosPartition fs;
        QVERIFY(!fs.RestoreScanInfo(h.data(), h.size(), DefaultScanSourceEnvironment()));
        QCOMPARE(told, s.image);
        // The handler refers to the local string, so it has to be removed before this function
        // returns.
        SetScanSourceHintHandler({});

        // The saved image is there: the scanner reads it again.
        s.image = path;
        FileByteSource source;
        QVERIFY(source.Open(path));
        CDosPartition original;
        FoundCollector found;
        QVERIFY(original.InitScanSource(&source, 0, 0));
        QVERIFY(original.StartQuickScan(found) > 0);
        const FatGeometry& g = original.Geometry();
        SavedFat f;
        f.spc = uint8_t(g.sectorsPerCluster);
        f.fatType = uint8_t(g.kind);
        f.reserved = g.reservedSectors;
        f.fatSectors = g.fatSectors;
        f.rootDirSectors = g.rootDirSectors;
        f.sectors = g.totalSectors;
        h = FatHeader(f, s);
        // The same scanner whose restore failed above takes the new record: a missing source does
        // not stop it from being used again.
        QVERIFY(fs.RestoreScanInfo(h.data(), h.size(), DefaultScanSourceEnvironment()));
        QVERIFY(fs.HasSource());
        QCOMPARE(LiveDigests(found, fs, kFatRead), LiveDigests(found, original, kFatRead));
    }
};

} // namespace tst_fat_restore

// Runs without a GUI, so no display is needed. The .moc include after it is required because the
// Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(tst_fat_restore::TestFatRestore)
#include "tst_fat_restore.moc"
