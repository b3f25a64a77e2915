// The scan-information file: byte layout of the header and second block,
// the found-record stream, the round trip scan -> save -> reset -> load on
// FAT32, exFAT and NTFS images (quick and deep), damaged files, and the
// thread's save and load jobs.
#include "tests/scaninfo/ScanInfoTestFiles.h"
#include "tests/support/TestSupport.h"

#include "platform/Endian.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/fat/CexFAT.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/scanthreads/ScanInfoFile.h"
#include "recovery/scanthreads/ScanInfoReader.h"
#include "recovery/scanthreads/ThreadForSavingScanInfo.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <cstring>
#include <memory>
#include <mutex>

namespace tst_scaninfo {

using namespace scaninfo;
using platform::LoadLE16;
using platform::LoadLE32;
using platform::LoadLE64;
using scaninfotest::Fixture;
using scaninfotest::ReadAll;
using scaninfotest::TreeDigests;
using scaninfotest::WriteAll;

namespace {

// Builds the environment the loads run with: a source is found if its path exists as a file, and
// the disk list is empty. With no disks to offer, a load cannot match a disk of the machine the
// tests run on. A test that wants to hear of a missing source sets notifyMissing on the result
// itself.
ScanSourceEnvironment FilesOnly()
{
    ScanSourceEnvironment env;
    env.fileExists = [](const QString& p) { return QFileInfo::exists(p); };
    env.listDisks = [] { return std::vector<ScanSourceDisk>(); };
    return env;
}

// One scanned image: the scanner that produced the found list, its source,
// and a drive list of one file-backed volume node that names the image.
struct ScannedImage {
    // The scanners are declared after the source they read through, so they are destroyed before
    // it. Keep that order when adding members, or a scanner's destructor could meet a closed
    // source.
    QString path;
    WriterKind kind = WriterKind::None;
    FileByteSource source;
    std::unique_ptr<CDosPartition> fat;
    std::unique_ptr<CexFAT> exfat;
    std::unique_ptr<NTFileSys> ntfs;
    DriveList drives;
    // Points into drives and stays null until Scan() has run a scanner. It is not owned here:
    // after the list is moved into the program's state, the pointer is still good for as long as
    // that list lives.
    DriveNode* node = nullptr;

    // Frees whatever list is still held. Tests that hand the list over with std::move rely on the
    // move leaving this one empty, since FreeDriveList runs on it here as well.
    ~ScannedImage() { FreeDriveList(drives); }

    // Opens the image, runs the scanner for the kind over it and then builds the one-node drive
    // list that Input() hands to the writer. It returns false when the image does not open, the
    // scanner refuses the source, the kind has no scanner here, or the scan files nothing.
    bool Scan(const QString& image, WriterKind k, bool deep)
    {
        path = image;
        kind = k;
        if (!source.Open(image))
            return false;
        // The found list belongs to the whole program, not to this object. Without this, the
        // records of a scan made before would stay in the list and be saved with the new ones.
        FreeFoundList();
        size_t filed = 0;
        switch (k) {
        case WriterKind::Fat: {
            fat = std::make_unique<CDosPartition>();
            if (!fat->InitScanSource(&source, 0, 0))
                return false;
            // The intake lives in the braces of its case, so it is gone by the time the sink is
            // flushed below.
            FoundListIntake intake(ScannerCode::Fat, QStringLiteral("FAT32"));
            filed = deep ? fat->StartDeepScan(intake) : fat->StartQuickScan(intake);
            break;
        }
        case WriterKind::ExFat: {
            exfat = std::make_unique<CexFAT>();
            if (!exfat->InitScanSource(&source, 0, 0))
                return false;
            FoundListIntake intake(ScannerCode::ExFat, QStringLiteral("exFAT"));
            filed = deep ? exfat->StartDeepScan(intake) : exfat->StartQuickScan(intake);
            break;
        }
        case WriterKind::Ntfs: {
            ntfs = std::make_unique<NTFileSys>();
            if (!ntfs->InitScanSource(&source, 0, 0))
                return false;
            FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("NTFS"));
            filed = deep ? ntfs->StartDeepScan(intake) : ntfs->StartQuickScan(intake);
            break;
        }
        default:
            return false;
        }
        // Flushed before the list is read: StoredRecords() walks it and Input() takes the byte and
        // entry counts from gApp, and both must see the finished scan.
        ResultSink::Instance().Flush();
        VolumeRecord* v = NewVolumeRecord();
        node = NewDriveNode(DriveNodeKind::ForensicVolume, 300, v);
        AppendDriveNode(drives, node);
        SetBackingPath(node, image);
        // The record's family takes the number of the writer kind, which is the same for the three
        // kinds accepted above (FAT 2, NTFS 4 and so on are what writerKindOfTheSource expects
        // too).
        v->family = uint8_t(k);
        v->sectorSizeFactor = 1;
        // Counted in 512-byte sectors to fit the factor of 1 set above; a partial sector at the
        // end is dropped. An image of 1,000,000 bytes gives 1,953 sectors.
        v->sectorCount = source.Size() / 512;
        SetText16(v->label, sizeof v->label, QStringLiteral("Evidence"));
        // An image that is read without finding anything counts as a failed scan, so that a test
        // cannot pass on an empty list.
        return filed > 0;
    }

    // Describes this scan to the writer. The result borrows the drive list and the scanner, so it
    // must not outlive this object, and the counts are those of the moment of the call: a later
    // scan or load makes them stale.
    ScanInfoSaveInput Input() const
    {
        ScanInfoSaveInput in;
        in.kind = kind;
        in.driveList = drives.head;
        in.selected = node;
        in.sourcePath = path;
        in.sourceIsFile = true;
        // Of the three scanner pointers just the one Scan() created is set, and the others stay
        // null. failedSaveLeavesNoFile uses this to ask for a kind whose scanner is missing.
        in.fat = fat.get();
        in.exfat = exfat.get();
        in.ntfs = ntfs.get();
        in.foundBytes = gApp.nFoundBytes.load();
        in.entryCount = gApp.nFoundEntries.load();
        return in;
    }
};

// What a record keeps across a save and a load.
struct RecordView {
    QString name;
    uint32_t ownId, parentId;
    int64_t size;
    uint64_t firstUnit;
    uint8_t attributes, flags, fsCode, checkClassic;
    // Modified time, low and high half, then created time, low and high half; StoredRecords()
    // fills them in this order.
    uint32_t times[4];
    uint8_t tag; // colour tag or bookmark
    bool operator==(const RecordView& o) const
    {
        // Compares member by member. memcmp is used for the array of times alone, as the struct as
        // a whole has padding and a QString whose bytes differ between equal names.
        return name == o.name && ownId == o.ownId && parentId == o.parentId && size == o.size && firstUnit == o.firstUnit
            && attributes == o.attributes && flags == o.flags && fsCode == o.fsCode && checkClassic == o.checkClassic
            && std::memcmp(times, o.times, sizeof times) == 0 && tag == o.tag;
    }
};

// Text for a failed comparison. The first unit, the flags, the file-system code and the times take
// part in operator== but are not printed, so two texts that look the same mean the records differ
// in one of those.
QString Describe(const RecordView& r)
{
    return QStringLiteral("%1 id %2 parent %3 size %4 attr %5 check %6 tag %7")
        .arg(r.name).arg(r.ownId).arg(r.parentId).arg(r.size).arg(r.attributes).arg(r.checkClassic).arg(r.tag);
}

// Takes the records in list order and leaves out those the writer does not store, such as the
// folders of the type view. The result can therefore be compared index by index with the list a
// load builds, and its size with the writer's count.
QVector<RecordView> StoredRecords()
{
    QVector<RecordView> out;
    for (const FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r)) {
        if (!IsStoredFoundRecord(*r))
            continue;
        // An aggregate filled by position: the values must follow the order in which RecordView
        // declares its members, and several neighbours have the same type, so the compiler would
        // not notice a swap.
        RecordView v{FoundRecordName(*r), r->dwOwnId, r->dwParentId, r->nSize, r->qwFirstUnit, r->bAttributes, r->bFlags,
                     r->bFileSystemCode, r->bCheckClassic, {r->dwModifiedLow, r->dwModifiedHigh, r->dwCreatedLow, r->dwCreatedHigh},
                     r->bTagNumber};
        out.append(v);
    }
    return out;
}

// The user's choice before the save: every third record checked, and files
// tagged with the seven colours and the bookmark in turn.
void CheckEveryThird()
{
    // The records are changed directly in the program's list, so the list's mutex is held for the
    // whole walk.
    std::lock_guard<std::mutex> lock(gApp.mtxFoundList);
    int i = 0;
    uint8_t tag = 0;
    for (FoundFileRecord* r = gApp.pFoundRoot; r; r = r->pNext) {
        // i is raised here, after the comparison, so the records at positions 1, 4, 7 and so on
        // are checked.
        if (i++ % 3 == 1)
            r->bCheckClassic = kCheckChecked;
        // i already counts this record, so an even i means an odd position. If the list held files
        // alone, position 1 would get tag 1, position 3 tag 2 and position 5 tag 3; after tag 8
        // the next is 1 again. The wrap of the 8-bit counter at 256 does not disturb this, as 256
        // is a multiple of 8. Folders use up no tag.
        if (!(r->bAttributes & kFoundAttrFolder) && i % 2 == 0)
            r->bTagNumber = uint8_t(tag++ % 8 + 1);
    }
}

// Reads one file through the scanner given and hashes the bytes as they arrive, so no file is held
// in memory. fat is used when it is set; otherwise exfat must not be null.
QByteArray FileDigest(CDosPartition* fat, CexFAT* exfat, const FoundFileRecord& rec)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    auto consume = [&h](const char* p, size_t n) {
        h.addData(p, int(n));
        // Returning true asks the reader to go on with the next piece.
        return true;
    };
    const bool ok = fat ? fat->ReadFoundEntry(FoundListIntake::FromRecord(rec), consume)
                        : exfat->ReadFoundEntry(FoundListIntake::FromRecord(rec), consume);
    // A failed read gives a ten-byte text, which can never equal a 32-byte SHA-256 result, so it
    // cannot be mistaken for the digest of a file that was read.
    return ok ? h.result() : QByteArray("unreadable");
}

// Puts the program back to what it is before a scan or load: no records, no scanner, no source and
// an empty drive list. Tests call it to play a restart, and init() runs it so that no test sees
// what the one before it left in gApp.
void ResetProgramState()
{
    FreeFoundList();
    gApp.pFatFileSys.Reset();
    gApp.pExFatFileSys.Reset();
    gApp.pNtfsFileSys.Reset();
    gApp.pLinuxFileSys.Reset();
    gApp.pMacFileSys.Reset();
    gApp.pApfsFileSys.Reset();
    gApp.pBtrfsFileSys.Reset();
    // Released after the scanners, because a loaded scanner reads through this source and must not
    // be left pointing at one that is gone.
    ReleaseLoadedScanSource();
    InstallDriveList(DriveList());
}

} // namespace

// The tests share the global state in gApp and the found list, so they depend on init() between
// them and cannot run side by side in one process. Functions ending in _data supply the rows of
// the test of the same name.
class TestScanInfo : public QObject {
    Q_OBJECT

private slots:
    // Runs before every row, not just every test function. The stop byte is cleared as well, since
    // one left set by a test that failed half-way could end the next job early.
    void init() { ResetProgramState(); gApp.bStopScan = 0; }
    void cleanupTestCase() { ResetProgramState(); }

    void headerFieldsAtTheirOffsets_data();
    void headerFieldsAtTheirOffsets();
    void sourceBlockAndDriveRecords();
    void foundRecordEntries_data();
    void foundRecordEntries();
    void roundTrip_data();
    void roundTrip();
    void damagedFilesAreRefusedWhole_data();
    void damagedFilesAreRefusedWhole();
    void hostileCountsAreBounded_data();
    void hostileCountsAreBounded();
    void missingSourceLoadsNothing_data();
    void missingSourceLoadsNothing();
    void randomlyDamagedFilesLoadOrFailCleanly();
    void failedSaveLeavesNoFile();
    void threadSavesAndLoads();
    void secondStartStopsTheRunningJobOnly();
    void threadLoadOfMissingFileStillEnds();
    void probeSavesAndLoadsAScan_data();
    void probeSavesAndLoadsAScan();
    void writerKindOfTheSource_data();
    void writerKindOfTheSource();
    void fileSystemPartsAreBoundedAndSourcesLookedFor_data();
    void fileSystemPartsAreBoundedAndSourcesLookedFor();
};

// The two products write their version number to different places, and each leaves zero where the
// other writes it: versionAt and zeroAt are swapped between the rows.
void TestScanInfo::headerFieldsAtTheirOffsets_data()
{
    QTest::addColumn<uint8_t>("product");
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<int>("versionAt");
    QTest::addColumn<int>("zeroAt");
    QTest::newRow("data recovery") << uint8_t(16) << QByteArray(kScanInfoTitleData) << 1350 << 1354;
    QTest::newRow("photo recovery") << uint8_t(32) << QByteArray(kScanInfoTitlePhoto) << 1354 << 1350;
}

// Builds the header in memory and checks it byte by byte at fixed offsets instead of through the
// struct's members. A member that moves would agree with itself, but not with the offsets that
// files already written use.
void TestScanInfo::headerFieldsAtTheirOffsets()
{
    QFETCH(uint8_t, product);
    QFETCH(QByteArray, title);
    QFETCH(int, versionAt);
    QFETCH(int, zeroAt);
    ScannedImage img;
    QVERIFY(img.Scan(Fixture(QStringLiteral("fat/fat32.img")), WriterKind::Fat, false));
    ScanInfoSaveInput in = img.Input();
    in.productCode = product;
    in.sectorUnit = 1;
    // Not zero, so that the start sector, the last sector and the sector count have three
    // different values and a mix-up between them shows.
    in.volumeStartSector = 2048;
    ScanInfoHeader h;
    QString error;
    QVERIFY2(BuildHeader(in, &h, &error), qPrintable(error));
    const auto* b = reinterpret_cast<const uint8_t*>(&h);
    const fatfs::FatGeometry& g = img.fat->Geometry();

    QCOMPARE(b[0], uint8_t(2));
    QCOMPARE(b[1], uint8_t(1));
    QCOMPARE(LoadLE32(b + 4), g.fatSectors);
    QCOMPARE(LoadLE32(b + 8), g.rootCluster);
    QCOMPARE(LoadLE32(b + 21), 1u);
    QCOMPARE(b[26], uint8_t(g.sectorsPerCluster));
    QCOMPARE(b[27], uint8_t(2)); // FAT32
    QCOMPARE(LoadLE32(b + 29), g.reservedSectors);
    QCOMPARE(b[72], uint8_t(1));
    QCOMPARE(LoadLE64(b + 73), uint64_t(2048));
    QCOMPARE(LoadLE64(b + 89), g.totalSectors);
    // The last sector counts itself, hence the minus one: a volume of 1,000 sectors that starts at
    // sector 2048 ends at 3047.
    QCOMPARE(LoadLE64(b + 81), uint64_t(2048) + g.totalSectors - 1);
    QCOMPARE(LoadLE64(b + 97), gApp.nFoundBytes.load());
    QCOMPARE(LoadLE32(b + 105), gApp.nFoundEntries.load());
    // The number of drive records that follow in the file: Scan() made a list of one node.
    QCOMPARE(LoadLE16(b + 109), uint16_t(1));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(b + 111)), title);
    QCOMPARE(title.size(), 45);
    // The title field is 128 bytes, from 111 to 239. The title takes 45 and its terminator one, so
    // the rest, from byte 157 on, must be zero rather than left-over memory.
    QVERIFY(std::all_of(b + 111 + 46, b + 239, [](uint8_t c) { return c == 0; }));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(b + 239)), QByteArray(kScanInfoMakerText));
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(b + 368)), img.path);
    QCOMPARE(b[1157], uint8_t(DriveNodeKind::ForensicVolume));
    QCOMPARE(b[1183], uint8_t(1)); // a volume image is file-backed
    QCOMPARE(LoadLE32(b + versionAt), 12302u);
    QCOMPARE(LoadLE32(b + zeroAt), 0u);
    QCOMPARE(b[1358], uint8_t(11));
    // The ranges without a field must be zero too, so that nothing of the process's memory gets
    // into a saved file.
    QVERIFY(std::all_of(b + 2033, b + 2560, [](uint8_t c) { return c == 0; }));
    QVERIFY(std::all_of(b + 1359, b + 2033, [](uint8_t c) { return c == 0; }));

    // The FAT reader takes exactly these values back.
    fatfs::RestoredFatScan back;
    // Closes the circle without a file: what BuildHeader wrote must give the reader the same
    // geometry, start sector and path.
    QVERIFY(fatfs::ReadFatScanHeader(b, sizeof h, &back));
    QCOMPARE(back.fatSectors, g.fatSectors);
    QCOMPARE(back.sectorCount, g.totalSectors);
    QCOMPARE(back.volumeStart, uint64_t(2048));
    QCOMPARE(back.sourcePath, img.path);
}

// Uses a drive list made by hand, as no image offers a disk with an identity and a BitLocker
// volume together. It checks the second block first, then the whole file at its offsets, then what
// the parser makes of it.
void TestScanInfo::sourceBlockAndDriveRecords()
{
    // A volume C:\ labelled "Local Disk" on a fixed disk with an identity,
    // flagged BitLocker with unlock data in its record.
    DriveList list;
    DiskRecord* disk = NewDiskRecord();
    // The volume below carries the same number. That is how the writer finds the disk holding the
    // volume and takes its identity into the header.
    disk->driveNumber = 128;
    disk->identity = NewDiskIdentity();
    SetText8(disk->identity->model, sizeof disk->identity->model, "WDC WD10");
    SetText8(disk->identity->serialNumber, sizeof disk->identity->serialNumber, "SER123");
    SetText8(disk->identity->firmwareRevision, 9, "01.01A01");
    disk->identity->addressableSectors = 0x1234567;
    AppendDriveNode(list, NewDriveNode(DriveNodeKind::FixedDisk, 1, disk));
    VolumeRecord* vol = NewVolumeRecord();
    SetText16(vol->name, sizeof vol->name, QStringLiteral("C:\\"));
    SetText16(vol->label, sizeof vol->label, QStringLiteral("Local Disk"));
    vol->driveNumber = 128;
    vol->family = uint8_t(VolumeFamily::Ntfs);
    vol->bitLockerFlag = 1;
    // Fills the unlock data with a pattern that is easy to see, so any byte of it that reaches the
    // file breaks the checks for zero further down.
    std::memset(vol->bitLockerContext, 0xAB, sizeof vol->bitLockerContext);
    // The three offsets count from the start of the volume record, while the array starts at byte
    // 557 of it, hence the subtraction. The pointers are set to null because the fill would have
    // made them wild addresses for any code that follows or frees them.
    std::memset(vol->bitLockerContext + (kBitLockerMetadataPtrOffset - 557), 0, 8);
    std::memset(vol->bitLockerContext + (kBitLockerKeyPtrOffset - 557), 0, 8);
    std::memset(vol->bitLockerContext + (kBitLockerTweakKeyPtrOffset - 557), 0, 8);
    // This byte lies within the range just filled, so it has to be set after the memset; before
    // it, it would end up as 0xAB.
    reinterpret_cast<uint8_t*>(vol)[693] = 1;
    DriveNode* volNode = NewDriveNode(DriveNodeKind::Volume, 257, vol);
    AppendDriveNode(list, volNode);

    ScanInfoSaveInput in;
    in.kind = WriterKind::Ntfs;
    in.driveList = list.head;
    in.selected = volNode;
    ScanInfoSourceBlock block;
    // The time is passed in as text, which lets the test compare it with a fixed string instead of
    // the clock.
    BuildSourceBlock(in, QStringLiteral("2026-1-5 Mon 07:08:09"), &block);
    const auto* b = reinterpret_cast<const uint8_t*>(&block);
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(b)), QStringLiteral("2026-1-5 Mon 07:08:09"));
    // The shown name is the label followed by the volume's name in brackets without its backslash.
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(b + 64)), QStringLiteral("Local Disk (C:)"));
    QCOMPARE(b[584], uint8_t(11));
    QCOMPARE(b[622], uint8_t(1));
    QCOMPARE(b[623], uint8_t(1));

    // Saved and parsed back: the identity fields of the header come from the
    // disk that holds the volume; no unlock data and no pointer in the file.
    QTemporaryDir dir;
    // A scanner that never scanned. It is needed because a save without the scanner of its kind is
    // refused, and being empty it adds no file-system part, so the drive records start right at
    // byte 3584.
    NTFileSys nt;
    in.ntfs = &nt;
    const QString path = dir.filePath(QStringLiteral("bl.dat"));
    QCOMPARE(int(WriteScanInfoFile(in, path).outcome), int(SaveOutcome::Saved));
    const QByteArray file = ReadAll(path);
    const auto* f = reinterpret_cast<const uint8_t*>(file.constData());
    QCOMPARE(f[2], uint8_t(128));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(f + 888)), QByteArray("WDC WD10"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(f + 1016)), QByteArray("SER123"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(f + 1144)), QByteArray("01.01A01"));
    QCOMPARE(LoadLE32(f + 1153), 0x1234567u);
    const size_t drives = 3584; // no NTFS part: the scanner holds no run list
    // The list starts with the disk: its node (968 bytes), its record (297) and its identity
    // (292). Then comes the volume's node (968), so the volume's record starts at 3584 + 2525 =
    // 6109.
    const size_t volumeAt = drives + 968 + 297 + 292 + 968;
    // The flag at byte 556 is kept, while the unlock data right behind it, bytes 557 to 708, must
    // be zero.
    QCOMPARE(f[volumeAt + 556], uint8_t(1));
    QVERIFY(std::all_of(f + volumeAt + 557, f + volumeAt + 709, [](uint8_t c) { return c == 0; }));
    // The volume record is 709 bytes long. After the list, at 6109 + 709 = 6818, the selected
    // drive is written a second time as a node and record of its own.
    const size_t selectedAt = volumeAt + 709;
    QVERIFY(std::all_of(f + selectedAt, f + selectedAt + 8, [](uint8_t c) { return c == 0; }));
    QVERIFY(std::all_of(f + selectedAt + 968 + 557, f + selectedAt + 968 + 709, [](uint8_t c) { return c == 0; }));
    // 6818 + 968 + 709 makes 8,495 bytes. init() has emptied the found list, so any byte more
    // would be one the layout does not account for.
    QCOMPARE(size_t(file.size()), selectedAt + 968 + 709); // empty found list: nothing after the source

    ParsedScanInfo parsed;
    QString error;
    QVERIFY2(ParseScanInfo(f, size_t(file.size()), &parsed, &error), qPrintable(error));
    // Exactly two nodes: the copy of the selected drive must not turn up as a third one in the
    // list.
    QVERIFY(parsed.drives.head && parsed.drives.head->next && !parsed.drives.head->next->next);
    const DiskRecord* back = DiskOf(parsed.drives.head);
    QVERIFY(back->identity);
    QCOMPARE(Text8(back->identity->model, sizeof back->identity->model), QByteArray("WDC WD10"));
    QCOMPARE(parsed.selected->kind, uint8_t(DriveNodeKind::Volume));
    // The selected drive is a node of its own beside the list and is not linked into it.
    QVERIFY(parsed.selected->next == nullptr);
    // The flag comes back although the unlock data does not, so the program still knows that the
    // volume is encrypted.
    QCOMPARE(VolumeOf(parsed.selected)->bitLockerFlag, uint8_t(1));
    FreeDriveList(list);
}

// extraBytes is what follows the name in the file: nothing, 16 bytes, or for HFS+ files a longer
// block. Each row changes the attribute, type folder, file-system code, flags or fragment mode
// that decides this.
void TestScanInfo::foundRecordEntries_data()
{
    QTest::addColumn<uint8_t>("attributes");
    QTest::addColumn<uint32_t>("typeParent");
    QTest::addColumn<uint8_t>("fsCode");
    QTest::addColumn<uint8_t>("flags");
    QTest::addColumn<uint8_t>("fragmentMode");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("extraBytes");
    // Every file is stored, whatever its attribute bits; folders only when
    // they belong to the folder tree.
    QTest::newRow("folder of the folder tree") << uint8_t(0x10) << 0u << uint8_t(1) << uint8_t(0) << uint8_t(0) << true << 0;
    // Differs from the row above in the type folder's number alone, and that is what keeps it out
    // of the file.
    QTest::newRow("folder of the type view") << uint8_t(0x10) << 77u << uint8_t(1) << uint8_t(0) << uint8_t(0) << false << 0;
    QTest::newRow("FAT file without archive bit") << uint8_t(0x01) << 0u << uint8_t(1) << uint8_t(0) << uint8_t(0) << true << 16;
    QTest::newRow("NTFS file") << uint8_t(0x20) << 0u << uint8_t(2) << uint8_t(0) << uint8_t(0) << true << 16;
    // A type folder's number keeps a folder out but not a file. The next two rows show what gives
    // an exFAT file its 16 bytes: being deleted or having fragments.
    QTest::newRow("live exFAT file") << uint8_t(0x20) << 12u << uint8_t(3) << uint8_t(0) << uint8_t(0) << true << 0;
    QTest::newRow("deleted exFAT file") << uint8_t(0x20) << 0u << uint8_t(3) << uint8_t(1) << uint8_t(0) << true << 16;
    QTest::newRow("exFAT file with fragments") << uint8_t(0x20) << 0u << uint8_t(3) << uint8_t(0) << uint8_t(8) << true << 16;
    QTest::newRow("HFS+ file") << uint8_t(0x20) << 0u << uint8_t(5) << uint8_t(0) << uint8_t(0) << true << 168;
    // 168 bytes as for the live file and 16 more for being deleted, which makes 184.
    QTest::newRow("deleted HFS+ file") << uint8_t(0x20) << 0u << uint8_t(5) << uint8_t(1) << uint8_t(0) << true << 184;
    // The folder attribute wins: deleted and with fragment mode 8, it still gets neither of the
    // extra blocks.
    QTest::newRow("HFS+ folder") << uint8_t(0x10) << 0u << uint8_t(5) << uint8_t(1) << uint8_t(8) << true << 0;
}

// Writes one entry to memory and checks its form: the length byte, the 128-byte record, the UTF-16
// name and the extra bytes. IsStoredFoundRecord is asked separately, as WriteFoundRecordEntry
// writes the entry even for a record that a save would skip.
void TestScanInfo::foundRecordEntries()
{
    QFETCH(uint8_t, attributes);
    QFETCH(uint32_t, typeParent);
    QFETCH(uint8_t, fsCode);
    QFETCH(uint8_t, flags);
    QFETCH(uint8_t, fragmentMode);
    QFETCH(bool, stored);
    QFETCH(int, extraBytes);
    FoundFileRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.bAttributes = attributes;
    rec.dwTypeFolderId = typeParent;
    rec.bFileSystemCode = fsCode;
    rec.bFlags = flags;
    rec.bFragmentMode = fragmentMode;
    rec.dwOwnId = 42;
    // Sixteen different, non-zero bytes, so that a block which is shifted, cut or zeroed cannot
    // pass for the right one.
    uint8_t fragments[16];
    for (int i = 0; i < 16; ++i)
        fragments[i] = uint8_t(i + 1);
    rec.pFragments = fragmentMode == 8 ? fragments : nullptr;
    QCOMPARE(IsStoredFoundRecord(rec), stored);

    // The length has to fit in one byte, so 255 is the most a name can have. The character is
    // outside ASCII to show that two bytes are written for each.
    const QString name = QString(300, QChar(0x00E9)); // cut at 255 characters
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    QVERIFY(WriteFoundRecordEntry(buf, rec, name));
    const QByteArray out = buf.data();
    // For the FAT file row this is 1 + 128 + 510 + 16 = 655 bytes; for a live HFS+ file it is 807.
    QCOMPARE(out.size(), 1 + 128 + 2 * 255 + extraBytes);
    QCOMPARE(uint8_t(out[0]), uint8_t(255));
    const auto* p = reinterpret_cast<const uint8_t*>(out.constData());
    QCOMPARE(LoadLE32(p + 1 + 36), 42u);
    // No pointer reaches the file, but the fragment block does.
    for (size_t off : {0, 8, 40, 48, 112, 120})
        QCOMPARE(LoadLE64(p + 1 + off), uint64_t(0));
    // The name starts right after the record, at byte 129 of the entry, low byte first.
    QCOMPARE(LoadLE16(p + 1 + 128), uint16_t(0x00E9));
    if (fragmentMode == 8 && !(attributes & kFoundAttrFolder))
        QCOMPARE(QByteArray(out.constData() + out.size() - 16, 16), QByteArray(reinterpret_cast<const char*>(fragments), 16));
}

void TestScanInfo::roundTrip_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("deep");
    QTest::newRow("FAT32 quick") << QStringLiteral("fat/fat32.img") << int(WriterKind::Fat) << false;
    QTest::newRow("FAT32 deep") << QStringLiteral("fat/fat32.img") << int(WriterKind::Fat) << true;
    QTest::newRow("FAT32 deep, boot sectors gone") << QStringLiteral("fat/deep32.img") << int(WriterKind::Fat) << true;
    QTest::newRow("exFAT quick") << QStringLiteral("exfat/basic.img") << int(WriterKind::ExFat) << false;
    QTest::newRow("exFAT deep") << QStringLiteral("exfat/basic.img") << int(WriterKind::ExFat) << true;
    QTest::newRow("NTFS quick") << QStringLiteral("ntfs/ntfs-4k.img") << int(WriterKind::Ntfs) << false;
    QTest::newRow("NTFS deep") << QStringLiteral("ntfs/ntfs-4k.img") << int(WriterKind::Ntfs) << true;
}

// The main check of the format: scan, save, forget everything, load, and compare the records, the
// totals and the bytes of some files with what they were before.
void TestScanInfo::roundTrip()
{
    QFETCH(QString, image);
    QFETCH(int, kind);
    QFETCH(bool, deep);
    // Held by pointer so that the scan can be destroyed in the middle of the test, before the
    // load.
    auto img = std::make_unique<ScannedImage>();
    QVERIFY2(img->Scan(Fixture(image), WriterKind(kind), deep), qPrintable(image));
    // Done before the records are copied, so that the user's checks and tags are part of what the
    // load has to bring back.
    CheckEveryThird();
    const QVector<RecordView> before = StoredRecords();
    QVERIFY(before.size() > 3);
    // Makes sure something is tagged; otherwise the comparison of tags would pass with zeros on
    // both sides.
    QVERIFY(std::any_of(before.cbegin(), before.cend(), [](const RecordView& v) { return v.tag != 0; }));
    const uint32_t files = gApp.nFoundFiles.load();
    const uint64_t bytes = gApp.nFoundBytes.load();
    // The data of the first files, as the scanner that found them reads it.
    QVector<QByteArray> digests;
    // FileDigest knows the FAT and exFAT readers alone. For NTFS the digests stay empty, and the
    // end of the test just asks whether the reader was restored.
    if (img->fat || img->exfat)
        for (const FoundFileRecord* r = FoundListHead(); r && digests.size() < 8; r = NextFoundRecord(r))
            if (!(r->bAttributes & kFoundAttrFolder))
                digests.append(FileDigest(img->fat.get(), img->exfat.get(), *r));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scan.dat"));
    const SaveResult saved = WriteScanInfoFile(img->Input(), path);
    QCOMPARE(int(saved.outcome), int(SaveOutcome::Saved));
    // The writer's own count must agree with the number of records that IsStoredFoundRecord lets
    // through.
    QCOMPARE(int(saved.recordsWritten), before.size());
    img.reset(); // the program restarts: nothing of the scan is left
    ResetProgramState();

    ScanInfoLoadOptions options;
    options.env = FilesOnly();
    const ScanInfoLoadResult loaded = ReadScanInfoFile(path, options);
    QVERIFY2(loaded.loaded, qPrintable(loaded.error));
    // Compared by index below, so the load must also keep the order of the records.
    const QVector<RecordView> after = StoredRecords();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(after[i] == before[i], qPrintable(Describe(after[i]) + QStringLiteral(" <> ") + Describe(before[i])));
    QCOMPARE(gApp.nFoundFiles.load(), files);
    QCOMPARE(gApp.nFoundBytes.load(), bytes);
    QVERIFY(gApp.pSelectedDrive);
    // The drive selected after the load names the image again, since that is the source the files
    // are read from.
    QCOMPARE(Text16(gApp.pSelectedDrive->backingPath, sizeof gApp.pSelectedDrive->backingPath), Fixture(image));

    // The loaded scan reads the same bytes as the scan did.
    QVector<QByteArray> again;
    if (!digests.isEmpty()) {
        CDosPartition* fat = gApp.pFatFileSys.get();
        CexFAT* exfat = gApp.pExFatFileSys.get();
        QVERIFY(fat || exfat);
        // Walks in the same order and with the same limit of eight files as before the save, so
        // equal lists mean that each file still reads the same through the restored scanner.
        for (const FoundFileRecord* r = FoundListHead(); r && again.size() < 8; r = NextFoundRecord(r))
            if (!(r->bAttributes & kFoundAttrFolder))
                again.append(FileDigest(fat, exfat, *r));
        QCOMPARE(again, digests);
    } else {
        QVERIFY(gApp.pNtfsFileSys.get());
    }
}

// The rows cut the file within one part after another, in the order the parts are read: header,
// second block, FAT copy, found records. The error has to name the part that is incomplete.
void TestScanInfo::damagedFilesAreRefusedWhole_data()
{
    QTest::addColumn<int>("cut");     // bytes kept; negative: from the end
    QTest::addColumn<QString>("why"); // part of the error text
    QTest::newRow("empty") << 0 << QStringLiteral("not a scan information file");
    QTest::newRow("inside the header") << 1000 << QStringLiteral("not a scan information file");
    QTest::newRow("inside the second block") << 3000 << QStringLiteral("not a scan information file");
    // 3584 bytes of header and second block, then 700 bytes of the FAT copy, which is longer than
    // that in this image.
    QTest::newRow("inside the FAT copy") << 3584 + 700 << QStringLiteral("FAT copy");
    QTest::newRow("inside the last name") << -1 << QStringLiteral("ends inside a found record");
    QTest::newRow("inside the last record") << -60 << QStringLiteral("ends inside a found record");
}

void TestScanInfo::damagedFilesAreRefusedWhole()
{
    QFETCH(int, cut);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QByteArray good;
    {
        // A scope of its own closes this scan once its file has been read into memory, before
        // another image is scanned for the list on show.
        ScannedImage img;
        QVERIFY(img.Scan(Fixture(QStringLiteral("fat/fat12.img")), WriterKind::Fat, false));
        const QString path = dir.filePath(QStringLiteral("good.dat"));
        QCOMPARE(int(WriteScanInfoFile(img.Input(), path).outcome), int(SaveOutcome::Saved));
        good = ReadAll(path);
    }
    // A scan is on show: a damaged file must leave it as it is.
    FreeFoundList();
    // A different image from the one that was saved, so that records loaded by mistake would
    // differ from those on show.
    ScannedImage shown;
    QVERIFY(shown.Scan(Fixture(QStringLiteral("fat/fat16.img")), WriterKind::Fat, false));
    const FoundFileRecord* head = FoundListHead();
    const uint32_t count = FoundRecordCount();

    // With a negative cut the bytes are taken off the end: -60 on a file of 10,000 bytes keeps
    // 9,940.
    const QByteArray bad = good.left(cut >= 0 ? cut : good.size() + cut);
    const QString path = dir.filePath(QStringLiteral("bad.dat"));
    QVERIFY(WriteAll(path, bad));
    ScanInfoLoadOptions options;
    options.env = FilesOnly();
    const ScanInfoLoadResult r = ReadScanInfoFile(path, options);
    QVERIFY(!r.loaded);
    QVERIFY2(r.error.contains(why), qPrintable(r.error));
    // The same head pointer, not just the same count: a list that was freed and rebuilt would fail
    // here.
    QCOMPARE(FoundListHead(), head);
    QCOMPARE(FoundRecordCount(), count);
}

// Each row overwrites one field with a value that no file of this size can back up. The parser has
// to refuse it for the reason given, before it reserves memory or moves its position by it.
void TestScanInfo::hostileCountsAreBounded_data()
{
    QTest::addColumn<int>("offset"); // into the file
    QTest::addColumn<int>("width");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<QString>("why");
    QTest::newRow("folder records") << 61 << 4 << quint64(0xFFFFFFFF) << QStringLiteral("folder records");
    QTest::newRow("movie joins") << 1198 << 4 << quint64(0x7FFFFFFF) << QStringLiteral("folder records");
    QTest::newRow("FAT length") << 4 << 4 << quint64(0xFFFFFFFF) << QStringLiteral("FAT copy");
    QTest::newRow("sector unit") << 21 << 4 << quint64(0x80000000) << QStringLiteral("sector size");
    QTest::newRow("drive records") << 109 << 2 << quint64(0xFFFF) << QStringLiteral("drive records");
    QTest::newRow("volume position") << 73 << 8 << quint64(~0ull) << QStringLiteral("volume position");
    // The addition binds tighter than the shifts around it, so the offset is 4882: byte 330 of the
    // volume record, which follows its 968-byte node at the start of the drive records.
    QTest::newRow("value array of a volume") << 3584 + 968 + 330 << 4 << quint64(0x40000000) << QStringLiteral("drive records");
    QTest::newRow("writer kind of no reader") << 0 << 1 << quint64(8) << QStringLiteral("not supported yet");
    QTest::newRow("lost-partition file") << 1358 << 1 << quint64(12) << QStringLiteral("not a scan information file");
}

void TestScanInfo::hostileCountsAreBounded()
{
    QFETCH(int, offset);
    QFETCH(int, width);
    QFETCH(quint64, value);
    QFETCH(QString, why);
    // A FAT12 scan saved without its FAT copy, so that the drive records
    // follow the second block directly.
    QByteArray file;
    {
        ScannedImage img;
        QVERIFY(img.Scan(Fixture(QStringLiteral("fat/fat12.img")), WriterKind::Fat, false));
        // Built again from the same input just to learn how long the FAT copy in the file is.
        ScanInfoHeader h;
        QString error;
        QVERIFY(BuildHeader(img.Input(), &h, &error));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("x.dat"));
        QCOMPARE(int(WriteScanInfoFile(img.Input(), path).outcome), int(SaveOutcome::Saved));
        file = ReadAll(path);
        const auto* hb = reinterpret_cast<const uint8_t*>(&h);
        // A 2 in byte 28 means that no FAT copy follows. Otherwise its length is the sectors per
        // FAT times 512: 9 sectors would make 4,608 bytes to cut out from byte 3584 on.
        const uint32_t fatBytes = hb[28] != 2 ? LoadLE32(hb + 4) * 512 : 0;
        file.remove(3584, int(fatBytes));
        file[28] = char(2); // no FAT copy
    }
    QVERIFY(file.size() > 4096);
    // The length field counts just when a copy is announced, so for this row byte 28 is set back;
    // with a 2 there the huge length would go unnoticed.
    if (offset == 4)
        file[28] = char(0); // a FAT copy of that length is said to follow
    // Writes the value low byte first, as the file stores its numbers: a width of 2 at offset 109
    // changes bytes 109 and 110.
    for (int i = 0; i < width; ++i)
        file[offset + i] = char(uint8_t(value >> (8 * i)));
    ParsedScanInfo parsed;
    QString error;
    QVERIFY(!ParseScanInfo(reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size()), &parsed, &error));
    QVERIFY2(error.contains(why), qPrintable(error));
}

void TestScanInfo::missingSourceLoadsNothing_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("kind");
    QTest::newRow("FAT") << QStringLiteral("fat/fat12.img") << int(WriterKind::Fat);
    QTest::newRow("exFAT") << QStringLiteral("exfat/basic.img") << int(WriterKind::ExFat);
    QTest::newRow("NTFS") << QStringLiteral("ntfs/ntfs-512.img") << int(WriterKind::Ntfs);
}

// The scan file is whole, but the image it names is gone. The load has to say so, give the path,
// and leave the list and counts on show as they are.
void TestScanInfo::missingSourceLoadsNothing()
{
    QFETCH(QString, image);
    QFETCH(int, kind);
    QTemporaryDir dir;
    // A copy is scanned so that the test can delete the source without touching the fixture.
    const QString copy = dir.filePath(QStringLiteral("card.img"));
    QVERIFY(QFile::copy(Fixture(image), copy));
    const QString path = dir.filePath(QStringLiteral("card.dat"));
    {
        // The scope ends the scan, and with it the open source, before the copy is removed.
        ScannedImage img;
        QVERIFY(img.Scan(copy, WriterKind(kind), false));
        QCOMPARE(int(WriteScanInfoFile(img.Input(), path).outcome), int(SaveOutcome::Saved));
    }
    QVERIFY(QFile::remove(copy)); // the card is not attached
    ScannedImage shown;
    QVERIFY(shown.Scan(Fixture(QStringLiteral("fat/fat16.img")), WriterKind::Fat, false));
    const uint32_t count = FoundRecordCount();
    const uint32_t files = gApp.nFoundFiles.load();
    QString told;
    ScanInfoLoadOptions options;
    options.env = FilesOnly();
    options.env.notifyMissing = [&told](const QString& hint) { told = hint; };
    const ScanInfoLoadResult r = ReadScanInfoFile(path, options);
    QVERIFY(!r.loaded);
    // This flag tells a source that is not attached from a damaged file; both set an error text.
    QVERIFY(r.sourceUnavailable);
    QVERIFY2(r.error.contains(copy), qPrintable(r.error));
    QCOMPARE(told, copy);
    QCOMPARE(FoundRecordCount(), count);
    QCOMPARE(gApp.nFoundFiles.load(), files);
    // The scanner for the saved kind must not be left behind by a load that did not succeed.
    QVERIFY(!gApp.pExFatFileSys.get() && !gApp.pNtfsFileSys.get());
}

// Damages a good file 3,000 times and demands one of three results: the parser refuses it with a
// reason, the load refuses it with a reason, or it loads into a list that is consistent. The
// number sequence is fixed, so a failure comes back on the next run.
void TestScanInfo::randomlyDamagedFilesLoadOrFailCleanly()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed.dat"));
    {
        ScannedImage img;
        QVERIFY(img.Scan(Fixture(QStringLiteral("fat/fat12.img")), WriterKind::Fat, false));
        QCOMPARE(int(WriteScanInfoFile(img.Input(), path).outcome), int(SaveOutcome::Saved));
    }
    const QByteArray seed = ReadAll(path);
    // Any value but zero will do as a start: shifts and exclusive-ors turn zero into zero again,
    // and every damaged file would then be changed in the same place.
    uint64_t state = 0x2545F4914F6CDD1Dull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    ScanInfoLoadOptions options;
    options.env = FilesOnly();
    int loadedCount = 0;
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        QByteArray bad = seed;
        const int flips = 1 + int(next() % 8);
        for (int k = 0; k < flips; ++k) {
            // Half of the damage in the first 4 KiB (header, second block).
            const int span = (next() & 1) ? std::min(4096, bad.size()) : bad.size();
            bad[int(next() % uint64_t(span))] = char(next());
        }
        // About one file in six is cut as well. The + 1 lets the length go from 0, an empty file,
        // up to the full size, which cuts nothing.
        if (next() % 6 == 0)
            bad.truncate(int(next() % uint64_t(bad.size() + 1)));
        ParsedScanInfo parsed;
        QString error;
        if (!ParseScanInfo(reinterpret_cast<const uint8_t*>(bad.constData()), size_t(bad.size()), &parsed, &error)) {
            QVERIFY(!error.isEmpty());
            ++refused;
            continue;
        }
        // The state is not reset between rounds, so each load also has to replace or leave alone
        // what the last successful one put there.
        const ScanInfoLoadResult r = LoadScanInfo(parsed, options);
        if (r.loaded) {
            ++loadedCount;
            QVERIFY(gApp.pSelectedDrive);
            // The rebuilt list is whole: every record is reachable in order.
            uint32_t walked = 0;
            for (const FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
                ++walked;
            // A link lost or doubled while the list was built would make the walk differ from the
            // count.
            QCOMPARE(walked, FoundRecordCount());
        } else {
            QVERIFY(!r.error.isEmpty());
        }
    }
    // Both outcomes are met: flips in names and times load, others refuse.
    QVERIFY(loadedCount > 0);
    QVERIFY(refused > 0);
}

// Goes through the ways a save can fail (no folder, no writer, no scanner, a stop, a full volume).
// In each, no new file may appear and a file already under the name must stay as it was.
void TestScanInfo::failedSaveLeavesNoFile()
{
    ScannedImage img;
    QVERIFY(img.Scan(Fixture(QStringLiteral("fat/fat12.img")), WriterKind::Fat, false));
    // A place that cannot be written: the save fails with its reason.
    QTemporaryDir dir;
    const QString nowhere = dir.filePath(QStringLiteral("gone/scan.dat"));
    const SaveResult r = WriteScanInfoFile(img.Input(), nowhere);
    QCOMPARE(int(r.outcome), int(SaveOutcome::Failed));
    QVERIFY(r.error.contains(QStringLiteral("Invalid Handle")));
    QVERIFY(!QFileInfo::exists(nowhere));

    // A kind without a writer is refused before anything is created.
    const QString path = dir.filePath(QStringLiteral("scan.dat"));
    ScanInfoSaveInput other = img.Input();
    other.kind = WriterKind(8);
    const SaveResult refused = WriteScanInfoFile(other, path);
    QCOMPARE(int(refused.outcome), int(SaveOutcome::Failed));
    QVERIFY(refused.error.contains(QStringLiteral("not supported yet")));
    QVERIFY(!QFileInfo::exists(path));
    // So is a kind whose scanner is not there.
    ScanInfoSaveInput cloud = img.Input();
    // Input() sets no cloud image scanner, nor an ext scanner for the case below, so these kinds
    // are known but have nothing to save.
    cloud.kind = WriterKind::CloudImage;
    QCOMPARE(int(WriteScanInfoFile(cloud, path).outcome), int(SaveOutcome::Failed));
    QVERIFY(!QFileInfo::exists(path));
    ScanInfoSaveInput ext = img.Input();
    ext.kind = WriterKind::Ext;
    const SaveResult noScanner = WriteScanInfoFile(ext, path);
    QCOMPARE(int(noScanner.outcome), int(SaveOutcome::Failed));
    QVERIFY(noScanner.error.contains(QStringLiteral("no scan to save")));
    QVERIFY(!QFileInfo::exists(path));

    // A stop between records leaves an older file under the name untouched.
    QVERIFY(WriteAll(path, QByteArray("older scan")));
    ScanInfoSaveInput in = img.Input();
    in.stopRequested = [] { return true; };
    QCOMPARE(int(WriteScanInfoFile(in, path).outcome), int(SaveOutcome::Stopped));
    QCOMPARE(ReadAll(path), QByteArray("older scan"));

    // A volume that fills up part-way (the process may write no more than
    // 5000 bytes per file): the save fails and the older file stays whole.
    struct rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process when a write goes past the limit. Ignored, it lets
    // the write fail with an error that the writer can report.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Lowers the soft limit alone. The hard limit stays, without which the process could not raise
    // it again. 5,000 bytes lie past the 3,584 of header and second block, so the save has begun
    // writing when it fails.
    small.rlim_cur = 5000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveResult full = WriteScanInfoFile(img.Input(), path);
    // The limit holds for the whole process, and a failed QCOMPARE leaves the function at once.
    // Limit and signal handler are therefore restored before the result is looked at.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    QCOMPARE(int(full.outcome), int(SaveOutcome::Failed));
    QVERIFY(!full.error.isEmpty());
    QCOMPARE(ReadAll(path), QByteArray("older scan"));
    // Hidden files are listed too, so a temporary file left by one of the failed saves would show
    // up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("scan.dat")});
}

// Runs a save and then a load through the thread class as the program does: state taken from gApp,
// results told by signals, and the same thread object used for both jobs.
void TestScanInfo::threadSavesAndLoads()
{
    // The program's state after a scan of a volume image.
    auto img = std::make_unique<ScannedImage>();
    QVERIFY(img->Scan(Fixture(QStringLiteral("exfat/basic.img")), WriterKind::ExFat, false));
    const QVector<RecordView> before = StoredRecords();
    // From here on the program owns the drive list, and after the next lines the scanner as well.
    // img keeps the open source that the scanner reads, so it has to stay alive while the scanner
    // does.
    InstallDriveList(std::move(img->drives));
    gApp.pSelectedDrive = img->node;
    gApp.pExFatFileSys.Reset(img->exfat.release());
    gApp.nProductCode = kProductDataRecovery;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("thread.dat"));
    ThreadForSavingScanInfo thread;
    thread.SetSourceEnvironment(FilesOnly());
    QSignalSpy complete(&thread, &ThreadForSavingScanInfo::CompleteProcess);
    QSignalSpy status(&thread, &ThreadForSavingScanInfo::ScanFileStatus);
    // The last argument comes back as the argument of CompleteProcess, which is what the check for
    // 3 below is about.
    QVERIFY(thread.Start(path, ThreadForSavingScanInfo::kModeSave, 3));
    QVERIFY(AgTest::WaitForThreadEnd(thread, 60000)); // the spies are read after the job
    QCOMPARE(complete.size(), 1);
    QCOMPARE(complete.at(0).at(0).toUInt(), 3u);
    QVERIFY(thread.ScanInfoSaved());
    // ScanFileStatus carries the text of an error, so a save that went well sends none.
    QVERIFY(status.isEmpty());

    // Load it back after the state is gone.
    ResetProgramState();
    // After the reset and not before it: the reset destroys the scanner, which still reads through
    // the source in img. In roundTrip the order does not matter, as img owns its scanner there.
    img.reset();
    QSignalSpy expanded(&thread, &ThreadForSavingScanInfo::SetExpandedTree);
    QSignalSpy shown(&thread, &ThreadForSavingScanInfo::ShowRootChildItems);
    // The volume is not encrypted and the key is made up. What matters is that the load works with
    // a key given and that the key is dropped when the job ends.
    QVERIFY(thread.StartBitLockerLoad(path, ThreadForSavingScanInfo::kModeLoad, QStringLiteral("123456-654321"), 0, 0));
    QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(expanded.size(), 1);
    QCOMPARE(shown.at(0).at(0).toBool(), true);
    QVERIFY2(thread.ScanInfoLoaded(), qPrintable(status.isEmpty() ? QString() : status.at(0).at(0).toString()));
    QVERIFY(!thread.ScanInfoLoadFailed());
    QVERIFY(!thread.HoldsKey()); // the key is not kept after the job
    QCOMPARE(StoredRecords().size(), before.size());
    QCOMPARE(gApp.bStopScan.load(), uint8_t(0));
    QCOMPARE(gApp.bScanThreadRunning.load(), uint8_t(0));
}

// A start while a job runs must be refused at once. It also stops the running job, and that stop
// must not carry over to the job after it.
void TestScanInfo::secondStartStopsTheRunningJobOnly()
{
    auto img = std::make_unique<ScannedImage>();
    QVERIFY(img->Scan(Fixture(QStringLiteral("fat/fat12.img")), WriterKind::Fat, false));
    InstallDriveList(std::move(img->drives));
    gApp.pSelectedDrive = img->node;
    gApp.pFatFileSys.Reset(img->fat.release());
    gApp.nProductCode = kProductDataRecovery;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stopped.dat"));
    ThreadForSavingScanInfo thread;
    // The running save is held at its start until the second start is made.
    QSemaphore started, proceed;
    // The direct connection runs the lambda in the job's own thread, so waiting in it holds the
    // job. A queued one would run in the test's thread and hold nothing. The waits end after a
    // minute, so a mistake fails the test instead of hanging it.
    const QMetaObject::Connection hold = connect(&thread, &ThreadForSavingScanInfo::SaveScanMaxProgressValue, &thread,
            [&](ulong) {
                started.release();
                proceed.tryAcquire(1, 60000);
            },
            Qt::DirectConnection);
    QSignalSpy aborted(&thread, &ThreadForSavingScanInfo::AbortProcess);
    QSignalSpy complete(&thread, &ThreadForSavingScanInfo::CompleteProcess);
    QVERIFY(thread.Start(path, ThreadForSavingScanInfo::kModeSave, 1));
    // Waits until the job has reached the signal; before that, the second start might come too
    // early to meet a running job.
    QVERIFY(started.tryAcquire(1, 60000));
    QElapsedTimer t;
    t.start();
    QVERIFY(!thread.Start(dir.filePath(QStringLiteral("other.dat")), ThreadForSavingScanInfo::kModeSave, 0));
    QVERIFY(t.elapsed() < 5000); // refused at once, not after the job
    proceed.release();
    QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
    QCOMPARE(aborted.size(), 1);
    // The abort carries the 1 of the first start, not the 0 of the refused one.
    QCOMPARE(aborted.at(0).at(0).toUInt(), 1u);
    QVERIFY(complete.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("other.dat"))));
    // The stop byte is not left set: the next job runs to its end.
    QCOMPARE(gApp.bStopScan.load(), uint8_t(0));
    // Without this the next job would wait in the lambda for a release that nobody gives any more.
    disconnect(hold);
    QVERIFY(thread.Start(path, ThreadForSavingScanInfo::kModeSave, 1));
    QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
    QCOMPARE(complete.size(), 1);
    QVERIFY(QFileInfo::exists(path));
}

// A load that finds no file still has to send its closing signals once each, next to the error
// text, and clear the running byte, so that a window waiting for them does not wait for ever.
void TestScanInfo::threadLoadOfMissingFileStillEnds()
{
    ThreadForSavingScanInfo thread;
    QSignalSpy status(&thread, &ThreadForSavingScanInfo::ScanFileStatus);
    QSignalSpy summary(&thread, &ThreadForSavingScanInfo::HideMacFileSysWidget);
    QSignalSpy expanded(&thread, &ThreadForSavingScanInfo::SetExpandedTree);
    QSignalSpy shown(&thread, &ThreadForSavingScanInfo::ShowRootChildItems);
    QVERIFY(thread.Start(QStringLiteral("/nonexistent/scan.dat"), ThreadForSavingScanInfo::kModeLoad, 0));
    QVERIFY(AgTest::WaitForThreadEnd(thread, 60000));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(status.size(), 1);
    QVERIFY(status.at(0).at(0).toString().contains(QStringLiteral("Error in Scan File")));
    QCOMPARE(summary.size(), 1);
    QCOMPARE(expanded.size(), 1);
    QVERIFY(thread.ScanInfoLoadFailed());
    QCOMPARE(gApp.bScanThreadRunning.load(), uint8_t(0));
}

// deep holds the option for the probe, empty for a quick scan. An empty kitFiles skips the
// comparison with the Sleuth Kit and leaves the one between the loaded scan and a direct scan.
void TestScanInfo::probeSavesAndLoadsAScan_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("deep");
    // Files that the Sleuth Kit recovers too: the loaded scan's copies must
    // equal its copies (paths below the scan's root folder).
    QTest::addColumn<QStringList>("kitFiles");
    const QStringList fat{QStringLiteral("DOCS/fragmented file.bin"), QStringLiteral("DOCS/SUB/Long File Name Numbers.txt")};
    const QStringList ntfs{QStringLiteral("hello.txt"), QStringLiteral("Docs/tiny.txt"),
                           QStringLiteral("Docs/fragmented file.bin"), QStringLiteral("Comp/c.txt"),
                           QStringLiteral("sparse.bin")};
    QTest::newRow("FAT32") << QStringLiteral("fat/fat32.img") << QString() << fat;
    QTest::newRow("FAT32 deep") << QStringLiteral("fat/fat32.img") << QStringLiteral("--deep") << fat;
    QTest::newRow("exFAT") << QStringLiteral("exfat/basic.img") << QString() << QStringList{QStringLiteral("readme.txt"), QStringLiteral("chained.bin")};
    QTest::newRow("exFAT deep") << QStringLiteral("exfat/basic.img") << QStringLiteral("--deep") << QStringList();
    // The NTFS reader finds the records of the saved entries again on the
    // volume: quick scans by their numbers, deep scans through $MFT.
    QTest::newRow("NTFS") << QStringLiteral("ntfs/ntfs-4k.img") << QString() << ntfs;
    QTest::newRow("NTFS deep") << QStringLiteral("ntfs/ntfs-4k.img") << QStringLiteral("--deep") << ntfs;
    QTest::newRow("NTFS 512-byte clusters deep") << QStringLiteral("ntfs/ntfs-512.img") << QStringLiteral("--deep") << ntfs;
    // The readers whose fixtures their own tests check against icat: the
    // loaded scan must save what a scan of the image saves. HFS+ files are
    // read through the forks their entries carry and the extents-overflow
    // tree read again; ext files through the inodes found again; Btrfs and
    // APFS files through the extents of the file-system part.
    QTest::newRow("HFS+, fragmented file") << QStringLiteral("hfs/basic.img") << QString() << QStringList();
    QTest::newRow("HFS+ deep") << QStringLiteral("hfs/basic.img") << QStringLiteral("--deep") << QStringList();
    QTest::newRow("HFSX, 512-byte blocks") << QStringLiteral("hfs/hfsx-512.img") << QString() << QStringList();
    QTest::newRow("ext4, 64-bit") << QStringLiteral("ext/ext4-4k.img") << QString() << QStringList();
    QTest::newRow("ext4, inline data") << QStringLiteral("ext/ext4-1k-inline.img") << QString() << QStringList();
    QTest::newRow("ext2, block maps, deep") << QStringLiteral("ext/ext2-1k.img") << QStringLiteral("--deep") << QStringList();
    // A file of a lost folder whose inode a name met before in the walk
    // had already taken: the loaded scan names it as the deep scan did.
    QTest::newRow("ext2, lost folder, deep") << QStringLiteral("ext/ext2-lost.img") << QStringLiteral("--deep") << QStringList();
    QTest::newRow("Btrfs DUP") << QStringLiteral("btrfs/dup.img") << QString() << QStringList();
    QTest::newRow("Btrfs mixed, deep") << QStringLiteral("btrfs/mixed.img") << QStringLiteral("--deep") << QStringList();
    QTest::newRow("APFS") << QStringLiteral("testdata/fs/dfvfs-apfs.raw") << QString() << QStringList();
}

namespace {
// The N of the probe's "saved N" line; -1 when there is none.
int SavedCount(const QByteArray& out)
{
    // With (?m) the anchors match at each line, so "loaded 40", then "saved 12" on the next line
    // gives 12, while "# saved 12 records" does not match.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(?m)^saved (\\d+)$")).match(QString::fromUtf8(out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

// Runs scan, load and direct recovery as separate processes, so nothing but the saved file and the
// image can pass from the scan to the load.
void TestScanInfo::probeSavesAndLoadsAScan()
{
    QFETCH(QString, image);
    QFETCH(QString, deep);
    QFETCH(QStringList, kitFiles);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("probe.dat"));
    QStringList args{QStringLiteral("scan"), Fixture(image), QStringLiteral("--save-scan=") + file};
    if (!deep.isEmpty())
        args << deep;
    const AgTest::ProcessResult scan = AgTest::Run(AgTest::ProbePath(), args);
    QVERIFY2(scan.exitCode == 0, scan.err.constData());
    const QRegularExpression savedLine(QStringLiteral("# saved (\\d+) records"));
    const QRegularExpressionMatch saved = savedLine.match(QString::fromUtf8(scan.err));
    QVERIFY2(saved.hasMatch(), scan.err.constData());

    const AgTest::ProcessResult load = AgTest::Run(
        AgTest::ProbePath(), {QStringLiteral("recover"), QStringLiteral("--from-scan=") + file, dir.filePath(QStringLiteral("out"))});
    // The line break belongs to the text searched for: without it, "loaded 12" would also be found
    // in "loaded 120".
    QVERIFY2(load.out.contains("loaded " + saved.captured(1).toUtf8() + "\n"), (load.out + load.err).constData());
    // Every file of the loaded scan was read whole.
    QVERIFY2(!load.err.contains("incomplete"), load.err.constData());

    // The files saved from the loaded scan equal those saved right after a
    // scan of the image, byte for byte.
    QStringList direct{QStringLiteral("recover"), Fixture(image), dir.filePath(QStringLiteral("direct"))};
    if (!deep.isEmpty())
        direct << deep;
    const AgTest::ProcessResult directRun = AgTest::Run(AgTest::ProbePath(), direct);
    QVERIFY(directRun.started);
    const QMap<QString, QByteArray> expected = TreeDigests(dir.filePath(QStringLiteral("direct")));
    if (expected.isEmpty())
        QSKIP("the saving engine of this build saves no files yet");
    const QMap<QString, QByteArray> fromScan = TreeDigests(dir.filePath(QStringLiteral("out")));
    // Compares paths and digests together, so a missing, extra, renamed or changed file fails.
    QCOMPARE(fromScan, expected);
    // The count the save gives is the number of files it wrote, after a
    // scan and after a load alike.
    QCOMPARE(SavedCount(directRun.out), expected.size());
    QCOMPARE(SavedCount(load.out), fromScan.size());

    // ... and equal what the Sleuth Kit reads out of the image.
    if (!kitFiles.isEmpty()) {
        if (QStandardPaths::findExecutable(QStringLiteral("tsk_recover")).isEmpty())
            QSKIP("tsk_recover is not installed");
        const QString kit = dir.filePath(QStringLiteral("kit"));
        QVERIFY(QDir().mkpath(kit));
        // With -e the tool writes out allocated and deleted files alike.
        QCOMPARE(AgTest::Run(QStringLiteral("tsk_recover"), {QStringLiteral("-e"), Fixture(image), kit}).exitCode, 0);
        const QMap<QString, QByteArray> kitDigests = TreeDigests(kit);
        for (const QString& path : kitFiles) {
            QVERIFY2(kitDigests.contains(path), qPrintable(path));
            // The probe puts the files below a folder for the scan's root, which the kit does not:
            // "DOCS/a.bin" there is "#Root/DOCS/a.bin" here.
            const QString ours = QStringLiteral("#Root/") + path;
            QVERIFY2(fromScan.contains(ours), qPrintable(ours));
            QCOMPARE(fromScan.value(ours), kitDigests.value(path));
        }
    }

    // A damaged file is refused with its reason and saves nothing.
    QByteArray bad = ReadAll(file);
    bad.truncate(bad.size() - 3);
    QVERIFY(WriteAll(file, bad));
    const AgTest::ProcessResult refused = AgTest::Run(
        AgTest::ProbePath(), {QStringLiteral("recover"), QStringLiteral("--from-scan=") + file, dir.filePath(QStringLiteral("out2"))});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("damaged"), refused.err.constData());
    QVERIFY(!refused.out.contains("saved"));
}

// Each row gives a drive node and the writer and sector unit that must be chosen for it; a kind of
// 0 stands for a refusal.
void TestScanInfo::writerKindOfTheSource_data()
{
    QTest::addColumn<int>("nodeKind");
    QTest::addColumn<int>("family");  // of a volume's record
    QTest::addColumn<int>("subCode");
    QTest::addColumn<int>("factor");  // the record's sector-size unit
    QTest::addColumn<int>("kind");    // the writer kind; 0: refused
    QTest::addColumn<int>("unit");
    QTest::newRow("FAT volume") << 1 << 2 << 2 << 1 << 2 << 1;
    // The family says NTFS, but the sub-code for RAW comes first and leads to the FAT writer.
    QTest::newRow("RAW volume") << 1 << 4 << int(VolumeSubCode::Raw) << 1 << 2 << 1;
    QTest::newRow("NTFS volume, 4K sectors") << 1 << 4 << 7 << 8 << 4 << 8;
    QTest::newRow("ext volume") << 24 << 6 << 0 << 1 << 6 << 1;
    QTest::newRow("HFS+ volume") << 25 << 7 << 0 << 1 << 7 << 1;
    QTest::newRow("classic HFS volume: the HFS+ writer") << 25 << 8 << 0 << 1 << 7 << 1;
    QTest::newRow("APFS volume") << 26 << 9 << 0 << 1 << 9 << 1;
    // A factor of 0 in the record must come out as a unit of 1.
    QTest::newRow("Btrfs volume, unit 0") << 24 << 10 << 0 << 0 << 10 << 1;
    QTest::newRow("whole disk") << 0 << 0 << 0 << 8 << 2 << 8;
    QTest::newRow("optical image: no writer") << 8 << 0 << 0 << 1 << 0 << 0;
}

void TestScanInfo::writerKindOfTheSource()
{
    QFETCH(int, nodeKind);
    QFETCH(int, family);
    QFETCH(int, subCode);
    QFETCH(int, factor);
    QFETCH(int, kind);
    QFETCH(int, unit);
    DriveList list;
    const auto k = DriveNodeKind(nodeKind);
    void* record = nullptr;
    // The node's kind decides which record it must carry: a volume record for volumes, otherwise a
    // disk record. Kind 8 is given none, as it is to be refused anyway.
    if (IsVolumeSource(uint8_t(nodeKind))) {
        VolumeRecord* v = NewVolumeRecord();
        v->family = uint8_t(family);
        v->fileSystemSubCode = uint8_t(subCode);
        v->sectorSizeFactor = uint32_t(factor);
        record = v;
    } else if (nodeKind != 8) {
        DiskRecord* d = NewDiskRecord();
        d->sectorSizeFactor = uint32_t(factor);
        record = d;
    }
    DriveNode* node = NewDriveNode(k, 1, record);
    AppendDriveNode(list, node);
    WriterKind got = WriterKind::None;
    uint32_t gotUnit = 0;
    const bool taken = ThreadForSavingScanInfo::WriterKindOf(node, 32, &got, &gotUnit);
    QCOMPARE(taken, kind != 0);
    // When the source is refused, the two outputs are not looked at.
    if (taken) {
        QCOMPARE(int(got), kind);
        QCOMPARE(int(gotUnit), unit);
    }
    FreeDriveList(list);
}

// Each file system keeps the record count of its part at its own place in the header, and countAt
// is where the test overwrites it.
void TestScanInfo::fileSystemPartsAreBoundedAndSourcesLookedFor_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("countAt"); // header offset of the part's record count
    QTest::addColumn<int>("kind");
    QTest::newRow("ext") << QStringLiteral("ext/ext2-1k.img") << 1222 << int(WriterKind::Ext);
    QTest::newRow("HFS+") << QStringLiteral("hfs/basic.img") << 1334 << int(WriterKind::HfsPlus);
    QTest::newRow("Btrfs") << QStringLiteral("btrfs/mixed.img") << 1162 << int(WriterKind::Btrfs);
    QTest::newRow("APFS") << QStringLiteral("testdata/fs/dfvfs-apfs.raw") << 1158 << int(WriterKind::Apfs);
}

// For the four file systems with a part of their own in the file, checks a good load first, then
// aimed damage, then random damage, and last a source that is gone. The state is reset in between,
// so each check starts empty.
void TestScanInfo::fileSystemPartsAreBoundedAndSourcesLookedFor()
{
    QFETCH(QString, image);
    QFETCH(int, countAt);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("card.img"));
    QVERIFY(QFile::copy(Fixture(image), copy));
    const QString file = dir.filePath(QStringLiteral("card.dat"));
    const AgTest::ProcessResult scan =
        AgTest::Run(AgTest::ProbePath(), {QStringLiteral("scan"), copy, QStringLiteral("--save-scan=") + file});
    QVERIFY2(scan.exitCode == 0, scan.err.constData());
    const QByteArray good = ReadAll(file);
    // The first byte of the file is the writer kind. It also proves that the probe recognised the
    // file system the row is meant to test.
    QCOMPARE(int(uint8_t(good.at(0))), kind);

    ScanInfoLoadOptions options;
    options.env = FilesOnly();
    const ScanInfoLoadResult loaded = ReadScanInfoFile(file, options);
    QVERIFY2(loaded.loaded, qPrintable(loaded.error));
    QVERIFY(loaded.filed > 1);
    QVERIFY(gApp.pLinuxFileSys || gApp.pMacFileSys || gApp.pApfsFileSys || gApp.pBtrfsFileSys);
    ResetProgramState();

    // Answers just whether the bytes parse; what was parsed is dropped on return, so these checks
    // touch nothing of the program's state.
    auto parses = [](const QByteArray& bytes, QString* error) {
        ParsedScanInfo parsed;
        return ParseScanInfo(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), &parsed, error);
    };
    // A count that the file cannot hold, and a part cut short.
    QByteArray bad = good;
    // Sets all four bytes of the count, which makes it 4,294,967,295 records.
    for (int i = 0; i < 4; ++i)
        bad[countAt + i] = char(0xFF);
    QString error;
    QVERIFY(!parses(bad, &error));
    QVERIFY2(error.contains(QStringLiteral("file-system part")), qPrintable(error));
    QVERIFY(!parses(good.left(3584 + 9), &error));
    if (WriterKind(kind) == WriterKind::Btrfs) {
        // An inline length past its record (the first file's first extent):
        // the load refuses the part instead of reading past it.
        bad = good;
        const auto* raw = reinterpret_cast<const uint8_t*>(good.constData());
        // Walks the records of the Btrfs part to the first with at least six pairs. A record is 8
        // bytes, with its number of pairs at byte 4, and then 16 bytes for each pair: one with two
        // pairs is 40 bytes long.
        int at = 3584;
        for (uint32_t r = 0; r < LoadLE32(raw + 1162) && LoadLE32(raw + at + 4) < 6; ++r)
            at += 8 + 16 * int(LoadLE32(raw + at + 4));
        // Makes sure that the walk ended on such a record and did not run out of records, before
        // bytes are changed there.
        QVERIFY(at + 8 + 6 * 16 <= good.size() && LoadLE64(raw + at + 8) != 0);
        // The second half of the sixth pair: 8 + 5 * 16 + 8 puts it at byte 96 of the record, and
        // its eight bytes end with the record's sixth pair at 104.
        for (int i = 0; i < 8; ++i)
            bad[at + 8 + 5 * 16 + 8 + i] = char(0xFF);
        ParsedScanInfo parsed;
        // Parsing still succeeds, because the changed value moves no record boundary. It is the
        // load that has to look at the length and refuse it.
        QVERIFY(ParseScanInfo(reinterpret_cast<const uint8_t*>(bad.constData()), size_t(bad.size()), &parsed, &error));
        const ScanInfoLoadResult r = LoadScanInfo(parsed, options);
        QVERIFY(!r.loaded);
        QVERIFY2(r.error.contains(QStringLiteral("damaged")), qPrintable(r.error));
        ResetProgramState();
    }

    // Random damage: every file loads or is refused with a reason.
    uint64_t state = 0x9E3779B97F4A7C15ull ^ uint64_t(kind);
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 300; ++i) {
        bad = good;
        const int flips = 1 + int(next() % 6);
        for (int k = 0; k < flips; ++k) {
            // Most of the damage in the header and the file-system part.
            const int span = (next() % 4) ? std::min(8192, bad.size()) : bad.size();
            bad[int(next() % uint64_t(span))] = char(next());
        }
        ParsedScanInfo parsed;
        if (!ParseScanInfo(reinterpret_cast<const uint8_t*>(bad.constData()), size_t(bad.size()), &parsed, &error)) {
            QVERIFY(!error.isEmpty());
            continue;
        }
        const ScanInfoLoadResult r = LoadScanInfo(parsed, options);
        QVERIFY(r.loaded || !r.error.isEmpty());
        // Frees what a successful load built, so that every round starts from an empty program.
        ResetProgramState();
    }

    // The card is not attached: nothing loads and the user is told its path.
    QVERIFY(QFile::remove(copy));
    QString told;
    options.env.notifyMissing = [&told](const QString& hint) { told = hint; };
    // The file on disk is still the good one, as the damage above was done in memory. The missing
    // image is thus the one reason for the load to fail.
    const ScanInfoLoadResult missing = ReadScanInfoFile(file, options);
    QVERIFY(!missing.loaded);
    QVERIFY(missing.sourceUnavailable);
    QCOMPARE(told, copy);
    QVERIFY(!FoundListHead());
}

} // namespace tst_scaninfo

// Starts the tests with a core application and no window system, which is enough for the signals
// and threads used here.
QTEST_GUILESS_MAIN(tst_scaninfo::TestScanInfo)
#include "tst_scaninfo.moc"
