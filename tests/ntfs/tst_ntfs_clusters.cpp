// The deep scan's cluster work: the cluster-size vote over MFT records
// found anywhere on a volume, and the walk over the clusters that $Bitmap
// marks unused (every cluster when $Bitmap is gone) that finds MFT records,
// directory clusters of an older FAT volume and files to carve, with its
// bad-sector alert and the end steps that run after a stop. Images are
// copies of the mkntfs fixture edited in memory.
#include "recovery/disk/ByteSource.h"
#include "tests/support/FileTypesForTests.h"
#include "recovery/fs/ntfs/NTFileSys.h"
#include "recovery/fs/ntfs/NtfsOnDisk.h"
#include "platform/Endian.h"
#include "tests/support/TestSupport.h"
#include "NtfsRecordWriter.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/carving/FileTypeDatabase.h"
#include "recovery/carving/VideoFragments.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/FoundListDump.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/fs/shared/LowMemoryCheck.h"

#include <QFile>
#include <QtTest>
#include <cstring>
#include <functional>

namespace tst_ntfs_clusters {

using ntfs::NtfsGeometry;

namespace {

constexpr uint64_t kBlock = 8u << 20;

QString Img(const QString& name) { return AgTest::FixtureDir() + QStringLiteral("/ntfs/") + name; }

bool LoadTypeDatabase() { return AgTest::LoadBuiltFileTypes(true); }

// A 1024-byte record for the vote. Kinds: 'F' a file whose allocated size
// is its run total times spc sectors; 'N' the same with a size that is
// three times the run total (no cluster size); 'D' a folder, 'R' a file
// with resident data, 'L' a file with an attribute list (both otherwise as
// 'F').
std::vector<uint8_t> VoteRecord(char kind, uint32_t spc, uint32_t number)
{
    std::vector<uint8_t> r(1024, 0);
    uint8_t* p = r.data();
    std::memcpy(p, "FILE", 4);
    platform::StoreLE16(p + 4, 0x30);
    platform::StoreLE16(p + 6, 3);
    platform::StoreLE16(p + 16, 1);
    platform::StoreLE16(p + 18, 1);
    platform::StoreLE16(p + 20, 0x38);
    platform::StoreLE16(p + 22, kind == 'D' ? 3 : 1);
    platform::StoreLE32(p + 28, 1024);
    platform::StoreLE32(p + 44, number);
    uint32_t off = 0x38;
    if (kind == 'L') {
        platform::StoreLE32(p + off, ntfs::kAttrAttributeList);
        platform::StoreLE32(p + off + 4, 24);
        platform::StoreLE16(p + off + 20, 24);
        off += 24;
    }
    const uint64_t clusters = 5;
    if (kind == 'R') {
        platform::StoreLE32(p + off, ntfs::kAttrData);
        platform::StoreLE32(p + off + 4, 32);
        platform::StoreLE32(p + off + 16, 8);
        platform::StoreLE16(p + off + 20, 24);
        off += 32;
    } else {
        const uint64_t allocated = kind == 'N' ? clusters * 512 * 3 : clusters * 512 * spc;
        platform::StoreLE32(p + off, ntfs::kAttrData);
        platform::StoreLE32(p + off + 4, 72);
        p[off + 8] = 1;
        platform::StoreLE64(p + off + 24, clusters - 1);
        platform::StoreLE16(p + off + 32, 64);
        platform::StoreLE64(p + off + 40, allocated);
        platform::StoreLE64(p + off + 48, allocated - 100);
        platform::StoreLE64(p + off + 56, allocated - 100);
        const uint8_t run[] = {0x11, uint8_t(clusters), 0x20, 0x00};
        std::memcpy(p + off + 64, run, sizeof run);
        off += 72;
    }
    platform::StoreLE32(p + off, 0xFFFFFFFF);
    platform::StoreLE32(p + 24, off + 8);
    // Update sequence: check value 1, both strides end with it.
    platform::StoreLE16(p + 0x30, 1);
    platform::StoreLE16(p + 510, 1);
    platform::StoreLE16(p + 1022, 1);
    return r;
}

// A copy of the 4 KiB-cluster fixture with helpers for its allocation map.
struct Image {
    std::vector<uint8_t> bytes;
    NtfsGeometry geo;
    uint64_t bitmapAt = 0;    // byte offset of $Bitmap's data (one run)
    uint64_t bitmapBytes = 0;

    bool Load()
    {
        QFile f(Img(QStringLiteral("ntfs-4k.img")));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray all = f.readAll();
        bytes.assign(all.begin(), all.end());
        if (!ntfs::ParseBootSector(bytes.data(), bytes.size(), &geo))
            return false;
        std::vector<uint8_t> rec(RecordBytes(6), RecordBytes(6) + geo.recordBytes);
        const ntfs::MftRecord r = ntfs::ParseMftRecord(rec.data(), rec.size());
        const ntfs::MftAttribute* data = r.Find(ntfs::kAttrData);
        if (!data || !data->nonResident)
            return false;
        const auto runs = ntfs::DecodeRunList(rec.data() + data->runListOffset, data->runListLength, 0, 0);
        if (runs.size() != 1)
            return false;
        bitmapAt = uint64_t(runs[0].lcn) * geo.clusterBytes;
        bitmapBytes = uint64_t(data->dataSize);
        return bitmapBytes * 8 >= Clusters();
    }
    uint64_t Clusters() const { return bytes.size() / geo.clusterBytes; }
    uint8_t* RecordBytes(uint32_t n) { return bytes.data() + geo.mftCluster * geo.clusterBytes + uint64_t(n) * geo.recordBytes; }
    uint8_t* Cluster(uint64_t c) { return bytes.data() + c * geo.clusterBytes; }
    bool Used(uint64_t c) const { return (bytes[bitmapAt + c / 8] >> (c % 8)) & 1; }
    void SetUsed(uint64_t c, bool used)
    {
        uint8_t& b = bytes[bitmapAt + c / 8];
        b = used ? uint8_t(b | (1u << (c % 8))) : uint8_t(b & ~(1u << (c % 8)));
    }
    // The highest run of n unused clusters inside [first, end).
    uint64_t FreeRun(uint64_t first, uint64_t end, uint64_t n) const
    {
        for (uint64_t c = end - n; c >= first && c > 0; --c) {
            bool free = true;
            for (uint64_t i = 0; i < n && free; ++i)
                free = !Used(c + i);
            if (free)
                return c;
        }
        return 0;
    }
    // The first in-use user file records (fixed up) and their numbers.
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> FileRecords(size_t want)
    {
        std::vector<std::pair<uint32_t, std::vector<uint8_t>>> out;
        for (uint32_t n = 16; n < 1024 && out.size() < want; ++n) {
            std::vector<uint8_t> rec(RecordBytes(n), RecordBytes(n) + geo.recordBytes);
            const ntfs::MftRecord r = ntfs::ParseMftRecord(rec.data(), rec.size());
            const ntfs::MftAttribute* name = r.Find(ntfs::kAttrFileName);
            if (!r.valid || !r.InUse() || r.IsFolder() || r.baseReference != 0 || !name || name->nonResident)
                continue;
            // Files of the volume's own (below $Extend) are not listed.
            const ntfs::FileNameInfo fn = ntfs::ParseFileName(rec.data() + name->valueOffset, name->valueLength);
            if (fn.valid && !fn.name.startsWith(QLatin1Char('$')))
                out.emplace_back(n, rec);
        }
        return out;
    }
};

// The image as a scan source that can record the reads of the cluster scan
// and fail or react to reads.
class WatchedSource : public ByteSource {
public:
    // paddedSize: the source goes on with zeros up to that size.
    explicit WatchedSource(std::vector<uint8_t> bytes, uint64_t paddedSize = 0)
        : m_inner(std::move(bytes)), m_size(std::max<uint64_t>(paddedSize, m_inner.Size())) {}
    int64_t ReadAt(uint64_t offset, void* buffer, size_t len) override
    {
        if (recording)
            reads.emplace_back(offset, len);
        if (onRead)
            onRead(offset, len);
        // A failed read leaves the buffer as it was, as some devices do.
        if ((fail && fail(offset, len)) || offset > m_size || len > m_size - offset)
            return -1;
        const uint64_t inner = m_inner.Size();
        const size_t head = offset < inner ? size_t(std::min<uint64_t>(len, inner - offset)) : 0;
        std::memset(static_cast<uint8_t*>(buffer) + head, 0, len - head);
        if (head && m_inner.ReadAt(offset, buffer, head) != int64_t(head))
            return -1;
        return int64_t(len);
    }
    uint64_t Size() const override { return m_size; }
    QString Name() const override { return QStringLiteral("watched"); }

    bool recording = false;
    std::vector<std::pair<uint64_t, size_t>> reads;
    std::function<bool(uint64_t, size_t)> fail;
    std::function<void(uint64_t, size_t)> onRead;

private:
    MemoryByteSource m_inner;
    uint64_t m_size;
};

// Writes two FAT directory clusters (4 KiB, the second a subfolder of the
// first) at NTFS clusters a and b of the image.
void PutFatDirectories(Image& img, uint64_t a, uint64_t b)
{
    auto entry = [](uint8_t* e, const char* name11, uint32_t cluster) {
        std::memcpy(e, name11, 11);
        e[11] = 0x10;
        platform::StoreLE16(e + 20, uint16_t(cluster >> 16));
        platform::StoreLE16(e + 26, uint16_t(cluster));
    };
    uint8_t* x = img.Cluster(a);
    uint8_t* y = img.Cluster(b);
    std::memset(x, 0, img.geo.clusterBytes);
    std::memset(y, 0, img.geo.clusterBytes);
    entry(x, ".          ", 10);
    entry(x + 32, "..         ", 0);
    entry(x + 64, "SUB        ", 11);
    entry(y, ".          ", 11);
    entry(y + 32, "..         ", 10);
}

QByteArray Sha256Of(NTFileSys& fs, uint32_t id)
{
    QByteArray digest;
    if (!fs.ComputeFileHash(id, QCryptographicHash::Sha256, &digest))
        return QByteArray("read failed");
    return digest.toHex();
}

struct Carved {
    uint32_t id;
    uint64_t cluster;
};

// Deep scan into the program's found list; the carved files it filed.
std::vector<Carved> DeepScanIntoFoundList(NTFileSys& fs, QStringList* paths = nullptr)
{
    FreeFoundList();
    {
        FoundListIntake intake(ScannerCode::Ntfs, QStringLiteral("ntfs"));
        fs.StartDeepScan(intake);
        ResultSink::Instance().Flush();
    }
    std::vector<Carved> carved;
    for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec)) {
        if (paths)
            *paths << FoundRecordPath(*rec);
        if (!(rec->bAttributes & 0x10) && (rec->bFlags & kFoundBySignature))
            carved.push_back({rec->dwOwnId, rec->qwFirstUnit});
    }
    return carved;
}

QByteArray JpegBytes()
{
    QFile f(Img(QStringLiteral("carved.jpg")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

uint32_t Crc32(const QByteArray& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (char ch : bytes) {
        crc ^= uint8_t(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG: header, one data chunk and the end chunk.
QByteArray TinyPng()
{
    auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray c(4, '\0');
        platform::StoreBE32(reinterpret_cast<uint8_t*>(c.data()), uint32_t(data.size()));
        const QByteArray body = QByteArray(type, 4) + data;
        QByteArray crc(4, '\0');
        platform::StoreBE32(reinterpret_cast<uint8_t*>(crc.data()), Crc32(body));
        return c + body + crc;
    };
    QByteArray ihdr(13, '\0');
    platform::StoreBE32(reinterpret_cast<uint8_t*>(ihdr.data()), 1);
    platform::StoreBE32(reinterpret_cast<uint8_t*>(ihdr.data()) + 4, 1);
    ihdr[8] = 8;
    ihdr[9] = 0;
    const QByteArray idat = QByteArray::fromHex("789c6260000000000200010000ffff");
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", ihdr) + chunk("IDAT", idat)
           + chunk("IEND", QByteArray());
}

// Rewrites a record in its on-disk form into the form of NTFS 3.0: the
// update-sequence array at byte 42 and no record number in the header.
void ToVersion30Record(uint8_t* rec, uint32_t rb)
{
    const uint16_t arrayOffset = platform::LoadLE16(rec + 4);
    const uint16_t count = platform::LoadLE16(rec + 6);
    QVERIFY(arrayOffset == 0x30 && count == rb / 512 + 1 && platform::LoadLE16(rec + 20) >= 0x38);
    ntfstest::UndoFixup(rec, rb);
    std::memset(rec + 0x2A, 0, 0x38 - 0x2A);
    platform::StoreLE16(rec + 4, 0x2A);
    const uint16_t check = 0x0C0D;
    platform::StoreLE16(rec + 0x2A, check);
    for (uint16_t i = 1; i < count; ++i) {
        uint8_t* tail = rec + size_t(i) * 512 - 2;
        std::memcpy(rec + 0x2A + 2 * i, tail, 2);
        platform::StoreLE16(tail, check);
    }
}

// The record number of the in-use record of that name (0: none).
uint32_t RecordNamed(Image& img, const QString& name, bool folder)
{
    for (uint32_t n = 16; n < 1024; ++n) {
        std::vector<uint8_t> rec(img.RecordBytes(n), img.RecordBytes(n) + img.geo.recordBytes);
        const ntfs::MftRecord r = ntfs::ParseMftRecord(rec.data(), rec.size());
        const ntfs::MftAttribute* fn = r.Find(ntfs::kAttrFileName);
        if (!r.valid || !r.InUse() || r.IsFolder() != folder || !fn || fn->nonResident)
            continue;
        if (ntfs::ParseFileName(rec.data() + fn->valueOffset, fn->valueLength).name == name)
            return n;
    }
    return 0;
}

// A found file's data as the scanner reads it ("unreadable" when it cannot).
QByteArray DataOf(NTFileSys& fs, uint32_t id)
{
    QByteArray out;
    bool complete = false;
    if (!fs.ReadFileData(id, [&](const char* p, size_t n) { out.append(p, int(n)); return true; }, &complete)
        || !complete)
        return QByteArray("unreadable");
    return out;
}

// The entries of a listing by path (several when a path is listed twice).
QMultiHash<QString, uint32_t> IdsByPath(const FoundCollector& found)
{
    QMultiHash<QString, uint32_t> ids;
    for (const FoundEntry& e : found.Entries())
        ids.insert(found.PathOf(e), e.ownId);
    return ids;
}

// A file's data read through the live $MFT of the untouched fixture.
QByteArray PristineData(const QString& path)
{
    FileByteSource source;
    if (!source.Open(Img(QStringLiteral("ntfs-4k.img"))))
        return QByteArray("no fixture");
    NTFileSys fs;
    fs.InitScanSource(&source, 0, 0);
    FoundCollector found;
    fs.StartQuickScan(found);
    const auto ids = IdsByPath(found);
    return ids.count(path) == 1 ? DataOf(fs, ids.value(path)) : QByteArray("not listed");
}

void ResetScanState()
{
    gApp.bStopScan = 0;
    gApp.bPauseScan = 0;
    gApp.bScanAborted = 0;
    gApp.bStoppedForLowMemory = 0;
    gApp.bLowMemoryAccepted = 0;
    gApp.nBadSectorCount = 0;
    gApp.nBadSectorLimit = 2000;
}

} // namespace

class TestNtfsClusters : public QObject {
    Q_OBJECT
private slots:
    void init() { ResetScanState(); }
    void cleanup()
    {
        ResetScanState();
        FreeFoundList();
    }

    void clusterSizeVote_data()
    {
        // Layout: tokens of <kind><sectors per cluster>*<count> placed one
        // after another from sector 64; "@n" moves on to sector n.
        QTest::addColumn<int>("volumeMiB");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("expected");
        QTest::newRow("129 votes decide before the rest is read") << 4 << "F8*129 F16*200" << 8;
        QTest::newRow("past a quarter the block in hand decides") << 20 << "F8*3 @20000 F4*2" << 8;
        QTest::newRow("equal votes give the smaller size") << 20 << "F4*2 F8*2" << 4;
        QTest::newRow("undecided at the end: the last vote") << 4 << "F8*5 F2*1" << 2;
        QTest::newRow("folders, resident data, attribute lists do not vote") << 4 << "D8*5 R8*5 L8*5" << 0;
        QTest::newRow("a size of no cluster size leaves the last vote") << 4 << "F8*1 N8*3" << 8;
        QTest::newRow("records in the first sectors are not read") << 4 << "@2 F4*1 @64 F1*1" << 1;
        QTest::newRow("nothing to vote") << 4 << "" << 0;
    }
    void clusterSizeVote()
    {
        QFETCH(int, volumeMiB);
        QFETCH(QString, layout);
        QFETCH(int, expected);
        std::vector<uint8_t> vol(size_t(volumeMiB) << 20, 0);
        uint64_t sector = 64;
        uint32_t number = 16;
        for (const QString& token : layout.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token.startsWith(QLatin1Char('@'))) {
                sector = token.mid(1).toULongLong();
                continue;
            }
            const char kind = token.at(0).toLatin1();
            const QStringList parts = token.mid(1).split(QLatin1Char('*'));
            const uint32_t spc = parts.value(0).toUInt();
            const int count = parts.value(1, QStringLiteral("1")).toInt();
            for (int i = 0; i < count; ++i, sector += 2) {
                QVERIFY(sector * 512 + 1024 <= vol.size());
                const auto rec = VoteRecord(kind, spc, number++);
                std::memcpy(vol.data() + sector * 512, rec.data(), rec.size());
            }
        }
        MemoryByteSource source(std::move(vol));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        QStringList texts;
        connect(&fs, &NTFileSys::ProcessInfo, [&](const QString& t) { texts << t; });
        // The page's stop button is off while the search runs, and its
        // phase message opens and closes around it.
        QStringList page;
        connect(&fs, &NTFileSys::StopProcess, [&](int on) { page << QStringLiteral("stop %1").arg(on); });
        connect(&fs, &NTFileSys::PhaseMsgStart, [&](unsigned int p) { page << QStringLiteral("start %1").arg(p); });
        connect(&fs, &NTFileSys::PhaseMsgEnd, [&] { page << QStringLiteral("end"); });
        QCOMPARE(int(fs.SearchCriticalInformation(32)), expected);
        QVERIFY(texts.contains(QStringLiteral("Searching Critical Information")));
        QVERIFY(!texts.filter(QStringLiteral("Reading Sector 32 of ")).isEmpty());
        QCOMPARE(page, (QStringList{"stop 0", "start 1", "stop 1", "end"}));
        QVERIFY(texts.last().isEmpty());
    }

    void voteGivesClusterSizeWithoutBootSectors_data()
    {
        QTest::addColumn<bool>("recordZeroLeft");
        QTest::newRow("record 0 left in $MFTMirr: no vote needed") << true;
        QTest::newRow("record 0 gone everywhere: the records vote") << false;
    }
    void voteGivesClusterSizeWithoutBootSectors()
    {
        // Both boot sectors are gone. The copy of $MFT's first record tells
        // where $MFT starts and so the cluster size; without it the records'
        // allocated sizes do.
        QFETCH(bool, recordZeroLeft);
        Image img;
        QVERIFY(img.Load());
        const uint32_t cb = img.geo.clusterBytes;
        std::memset(img.bytes.data(), 0, 512);
        std::memset(img.bytes.data() + img.bytes.size() - 512, 0, 512);
        std::memset(img.RecordBytes(0), 0, img.geo.recordBytes);
        if (!recordZeroLeft)
            std::memset(img.bytes.data() + img.geo.mftMirrCluster * cb, 0, img.geo.recordBytes);
        MemoryByteSource source(std::move(img.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        QStringList texts;
        connect(&fs, &NTFileSys::ProcessInfo, [&](const QString& t) { texts << t; });
        FoundCollector found;
        fs.StartDeepScan(found);
        QCOMPARE(texts.contains(QStringLiteral("Searching Critical Information")), !recordZeroLeft);
        QCOMPARE(uint32_t(fs.VotedSectorsPerCluster()) * 512, recordZeroLeft ? 0u : cb);
        QCOMPARE(fs.Geometry().clusterBytes, cb);
        bool listed = false;
        for (const FoundEntry& e : found.Entries())
            listed = listed || found.PathOf(e) == QLatin1String("Docs/Sub/Long File Name Numbers.txt");
        QVERIFY(listed);
    }

    void bitmapWalkReadsAndCarvesOnlyUnusedClusters_data()
    {
        QTest::addColumn<bool>("bitmapReadable");
        QTest::newRow("walk along $Bitmap") << true;
        QTest::newRow("$Bitmap gone: every cluster") << false;
    }
    void bitmapWalkReadsAndCarvesOnlyUnusedClusters()
    {
        // The first block's clusters are all marked used; a JPEG lies in
        // unused clusters of the second block, another one in clusters that
        // the map marks used although no record names them.
        QFETCH(bool, bitmapReadable);
        QVERIFY2(LoadTypeDatabase(), AgTest::FileTypesMissing());
        const QByteArray jpeg = JpegBytes();
        QVERIFY(!jpeg.isEmpty());
        Image img;
        QVERIFY(img.Load());
        const uint64_t cb = img.geo.clusterBytes;
        const uint64_t blockClusters = kBlock / cb;
        QCOMPARE(img.Clusters(), 2 * blockClusters);
        const uint64_t n = (uint64_t(jpeg.size()) + cb - 1) / cb;
        const uint64_t freeJpeg = img.FreeRun(blockClusters, img.Clusters() - 1, n);
        const uint64_t usedJpeg = img.FreeRun(blockClusters, freeJpeg, n);
        QVERIFY(usedJpeg > blockClusters);
        std::memcpy(img.Cluster(freeJpeg), jpeg.constData(), size_t(jpeg.size()));
        std::memcpy(img.Cluster(usedJpeg), jpeg.constData(), size_t(jpeg.size()));
        for (uint64_t i = 0; i < n; ++i)
            img.SetUsed(usedJpeg + i, true);
        std::memset(img.bytes.data() + img.bitmapAt, 0xFF, size_t(blockClusters / 8));
        if (!bitmapReadable)
            std::memset(img.RecordBytes(6), 0, img.geo.recordBytes);
        WatchedSource source(std::move(img.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        QStringList texts;
        connect(&fs, &NTFileSys::ProcessInfo, [&](const QString& t) { texts << t; });
        connect(&fs, &NTFileSys::PhaseStarted, [&](const QString& t, int) {
            source.recording = t == QLatin1String("Phase 3 of 5");
        });
        const std::vector<Carved> carved = DeepScanIntoFoundList(fs);

        QCOMPARE(fs.Stats().bitmapUsed, bitmapReadable);
        QVERIFY(texts.contains(QStringLiteral("Reading Cluster 0 of %1").arg(source.Size() / 512)));
        // Block reads of the cluster scan: only the second block along the
        // map; the first too without it (its clusters hold the metadata
        // files that the found records name, but not all of them).
        std::vector<uint64_t> blockReads;
        for (const auto& r : source.reads)
            if (r.second >= (1u << 20))
                blockReads.push_back(r.first);
        if (bitmapReadable)
            QCOMPARE(blockReads, (std::vector<uint64_t>{kBlock}));
        else
            QCOMPARE(blockReads, (std::vector<uint64_t>{0, kBlock}));
        QCOMPARE(fs.Stats().blocksRead, uint32_t(blockReads.size()));

        // The JPEG in unused clusters is carved and reads back byte for
        // byte; the one in used clusters only when the map is gone.
        std::vector<uint64_t> at;
        for (const Carved& c : carved) {
            at.push_back(c.cluster);
            QCOMPARE(Sha256Of(fs, c.id), QCryptographicHash::hash(jpeg, QCryptographicHash::Sha256).toHex());
        }
        std::sort(at.begin(), at.end());
        if (bitmapReadable)
            QCOMPARE(at, (std::vector<uint64_t>{freeJpeg}));
        else
            QCOMPARE(at, (std::vector<uint64_t>{usedJpeg, freeJpeg}));
        QCOMPARE(fs.Stats().carvedFiles, uint32_t(at.size()));
    }

    void unusedClustersYieldRecordsAndFatDirectories()
    {
        // An unused cluster holds records in its first and third slots (the
        // second is empty, the fourth a damaged record); two unused clusters
        // hold FAT directories.
        QVERIFY2(LoadTypeDatabase(), AgTest::FileTypesMissing());
        Image img;
        QVERIFY(img.Load());
        const uint32_t rb = img.geo.recordBytes;
        QCOMPARE(img.geo.clusterBytes, 4 * rb);
        const auto files = img.FileRecords(2);
        QCOMPARE(files.size(), size_t(2));
        const uint64_t c = img.FreeRun(img.Clusters() / 2, img.Clusters() - 1, 3);
        QVERIFY(c > 0);
        uint8_t* cluster = img.Cluster(c);
        std::memset(cluster, 0, img.geo.clusterBytes);
        const uint32_t numbers[2] = {9000, 9001};
        for (int i = 0; i < 2; ++i) {
            std::vector<uint8_t> rec = files[size_t(i)].second;
            platform::StoreLE32(rec.data() + 44, numbers[i]);
            platform::StoreLE16(rec.data() + 22, 0); // a deleted file
            ntfstest::UndoFixup(rec.data(), rb);
            std::memcpy(cluster + size_t(i) * 2 * rb, rec.data(), rb);
        }
        std::memcpy(cluster + 3 * rb, "FILE0\0\3\0", 8); // signature, nothing behind it
        PutFatDirectories(img, c + 1, c + 2);
        MemoryByteSource source(std::move(img.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        QStringList paths;
        QStringList phases;
        QList<int> colours;
        connect(&fs, &NTFileSys::PhaseStarted, [&](const QString& t, int colour) {
            phases << t;
            colours << colour;
        });
        DeepScanIntoFoundList(fs, &paths);

        // FAT folders were met: phase 4 files them before the tree.
        QCOMPARE(phases, (QStringList{"Phase 1 of 5", "Phase 2 of 5", "Phase 3 of 5", "Phase 4 of 5", "Phase 5 of 5"}));
        QCOMPARE(colours, (QList<int>{3, 6, 1, 5, 2}));
        QVERIFY(fs.Stats().bitmapUsed);
        QCOMPARE(fs.Stats().clusterRecords, 2u);
        auto listed = [](uint32_t id) -> const FoundFileRecord* {
            for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
                if (rec->dwOwnId == id && !(rec->bFlags & kFoundBySignature))
                    return rec;
            return nullptr;
        };
        for (int i = 0; i < 2; ++i) {
            const uint32_t copyId = fs.EntryIdOfRecord(numbers[i]);
            const uint32_t originalId = fs.EntryIdOfRecord(files[size_t(i)].first);
            const FoundFileRecord* copy = listed(copyId);
            const FoundFileRecord* original = listed(originalId);
            QVERIFY(copy && original);
            QVERIFY(copy->bFlags & 0x01); // deleted
            QVERIFY(!(original->bFlags & 0x01));
            QCOMPARE(copy->nSize, original->nSize);
            QCOMPARE(Sha256Of(fs, copyId), Sha256Of(fs, originalId));
        }
        // The directory sectors are candidates of the FAT remains search
        // (which voted their cluster size) and nothing was carved from them.
        QCOMPARE(fs.FatDirCandidateCount(), size_t(2));
        QCOMPARE(fs.FatDirClusterSize(), 8u);
        QVERIFY(!paths.filter(QStringLiteral("FAT Folders/")).isEmpty());
        QCOMPARE(fs.Stats().carvedFiles, 0u);
    }

    void olderRecordsSharingLiveNumbersAreListed_data()
    {
        QTest::addColumn<bool>("wipeHead");
        QTest::newRow("live $MFT located") << false;
        QTest::newRow("records sought sector by sector") << true;
    }
    void olderRecordsSharingLiveNumbersAreListed()
    {
        // The clusters of an older $MFT lie unused: its file records carry
        // the numbers of live files and a live folder, one of its folders
        // the number of a live file. Every file record is listed with its
        // own data; a folder number stays the live folder's.
        QFETCH(bool, wipeHead);
        Image img;
        QVERIFY(img.Load());
        const uint32_t rb = img.geo.recordBytes;
        const uint64_t cb = img.geo.clusterBytes;
        QCOMPARE(cb, uint64_t(4 * rb));
        const uint32_t tiny = RecordNamed(img, QStringLiteral("tiny.txt"), false);
        const uint32_t numbers = RecordNamed(img, QStringLiteral("Long File Name Numbers.txt"), false);
        const uint32_t docs = RecordNamed(img, QStringLiteral("Docs"), true);
        QVERIFY(tiny && numbers && docs);
        const uint64_t c = img.FreeRun(img.Clusters() / 2, img.Clusters() - 1, 3);
        QVERIFY(c > 0);
        QByteArray oldRun(3000, '\0');
        for (int i = 0; i < oldRun.size(); ++i)
            oldRun[i] = char('a' + i % 23);
        std::memcpy(img.Cluster(c + 2), oldRun.constData(), size_t(oldRun.size()));
        auto oldRecord = [](uint32_t number, const QString& name, uint32_t parent, bool folder) {
            ntfstest::RecordFields r;
            r.number = number;
            r.inUse = false;
            r.folder = folder;
            r.names = {{name, parent}};
            return r;
        };
        std::vector<ntfstest::RecordFields> old;
        old.push_back(oldRecord(tiny, QStringLiteral("old tiny.txt"), 5, false));
        old.back().resident = "data of the older tiny file";
        old.push_back(oldRecord(numbers, QStringLiteral("old numbers.bin"), 5, false));
        old.back().lcn = c + 2;
        old.back().clusters = 1;
        old.back().dataSize = oldRun.size();
        old.push_back(oldRecord(numbers, QStringLiteral("Old Folder"), 5, true));
        old.push_back(oldRecord(9100, QStringLiteral("inside.txt"), numbers, false));
        old.back().resident = "inside the older folder";
        old.push_back(oldRecord(docs, QStringLiteral("Old Docs"), 5, true));
        for (size_t i = 0; i < old.size(); ++i) {
            const std::vector<uint8_t> rec = ntfstest::WriteRecord(old[i]);
            // The fifth record starts the next cluster.
            std::memcpy(img.Cluster(c) + i * rb, rec.data(), rb);
        }
        if (wipeHead) {
            std::memset(img.bytes.data(), 0, 512);
            std::memset(img.RecordBytes(0), 0, 16 * rb);
        }
        MemoryByteSource source(std::move(img.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartDeepScan(found);
        const auto ids = IdsByPath(found);
        // Each listed once (the sweep and the cluster scan meet the same
        // records), each reading its own data.
        const QString tinyPath = QStringLiteral("Docs/tiny.txt");
        const QString numbersPath = QStringLiteral("Docs/Sub/Long File Name Numbers.txt");
        for (const QString& path : {tinyPath, numbersPath, QStringLiteral("old tiny.txt"),
                                    QStringLiteral("old numbers.bin"), QStringLiteral("Old Folder/inside.txt")})
            QVERIFY2(ids.count(path) == 1, qPrintable(path));
        QCOMPARE(DataOf(fs, ids.value(tinyPath)), QByteArray("tiny resident file\n"));
        QCOMPARE(DataOf(fs, ids.value(numbersPath)), PristineData(numbersPath));
        QCOMPARE(DataOf(fs, ids.value(QStringLiteral("old tiny.txt"))), QByteArray("data of the older tiny file"));
        QCOMPARE(DataOf(fs, ids.value(QStringLiteral("old numbers.bin"))), oldRun);
        QCOMPARE(DataOf(fs, ids.value(QStringLiteral("Old Folder/inside.txt"))), QByteArray("inside the older folder"));
        // The live folder keeps its number: the older one is not listed
        // and the live one's files stay below it.
        for (auto it = ids.constBegin(); it != ids.constEnd(); ++it)
            QVERIFY2(!it.key().startsWith(QLatin1String("Old Docs")), qPrintable(it.key()));
        // The first record met keeps standing for its number.
        QCOMPARE(fs.EntryIdOfRecord(tiny), ids.value(tinyPath));
        QVERIFY(ids.value(QStringLiteral("old tiny.txt")) != ids.value(tinyPath));
    }

    void olderMetadataRecordClaimsNoClusters()
    {
        // An older volume's $Boot record lies in an unused cluster, its run
        // over a cluster that now holds a PNG: metadata records are never
        // listed, and an older copy's runs do not keep the PNG from being
        // carved.
        QVERIFY2(LoadTypeDatabase(), AgTest::FileTypesMissing());
        Image img;
        QVERIFY(img.Load());
        const QByteArray png = TinyPng();
        const uint64_t c = img.FreeRun(img.Clusters() / 2, img.Clusters() - 1, 2);
        QVERIFY(c > 0);
        std::memcpy(img.Cluster(c + 1), png.constData(), size_t(png.size()));
        ntfstest::RecordFields r;
        r.number = 7;
        r.names = {{QStringLiteral("$Boot"), 5}};
        r.lcn = c + 1;
        r.clusters = 1;
        r.dataSize = png.size();
        const std::vector<uint8_t> rec = ntfstest::WriteRecord(r);
        std::memcpy(img.Cluster(c), rec.data(), rec.size());
        MemoryByteSource source(std::move(img.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        QStringList paths;
        const std::vector<Carved> carved = DeepScanIntoFoundList(fs, &paths);
        QCOMPARE(carved.size(), size_t(1));
        QCOMPARE(carved.front().cluster, c + 1);
        QCOMPARE(Sha256Of(fs, carved.front().id), QCryptographicHash::hash(png, QCryptographicHash::Sha256).toHex());
        QVERIFY(paths.filter(QStringLiteral("$Boot")).isEmpty());
    }

    void recordsWithoutNumberAreNumberedByPlace_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("boot sector kept, $MFT's first record gone") << "record0";
        QTest::newRow("both boot sectors gone") << "boot";
        QTest::newRow("live $MFT, a record in an unused cluster") << "free";
    }
    void recordsWithoutNumberAreNumberedByPlace()
    {
        // Records of NTFS 3.0 keep no number in their header: the deep
        // scan numbers them by their place from the start of $MFT, so
        // that the folders link up as on the volume.
        QFETCH(QString, damage);
        Image img;
        QVERIFY(img.Load());
        const uint32_t rb = img.geo.recordBytes;
        const uint64_t mftSlots = 1024;
        if (damage != QLatin1String("free")) {
            for (uint64_t n = 0; n < mftSlots; ++n) {
                uint8_t* rec = img.RecordBytes(uint32_t(n));
                if (std::memcmp(rec, "FILE", 4) == 0)
                    ToVersion30Record(rec, rb);
            }
            if (damage == QLatin1String("record0")) {
                std::memset(img.RecordBytes(0), 0, rb);
                std::memset(img.Cluster(img.geo.mftMirrCluster), 0, rb);
            } else {
                std::memset(img.bytes.data(), 0, 512);
                std::memset(img.bytes.data() + img.bytes.size() - 512, 0, 512);
            }
        } else {
            const uint64_t c = img.FreeRun(img.Clusters() / 2, img.Clusters() - 1, 1);
            QVERIFY(c > 0);
            ntfstest::RecordFields r;
            r.number = 0;
            r.inUse = false;
            r.names = {{QStringLiteral("numbered by place.txt"), 5}};
            r.resident = "an NTFS 3.0 record";
            std::vector<uint8_t> rec = ntfstest::WriteRecord(r);
            ToVersion30Record(rec.data(), rb);
            std::memcpy(img.Cluster(c), rec.data(), rb);
        }
        MemoryByteSource source(std::move(img.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartDeepScan(found);
        const auto ids = IdsByPath(found);
        if (damage == QLatin1String("free")) {
            QCOMPARE(ids.count(QStringLiteral("numbered by place.txt")), 1);
            QCOMPARE(DataOf(fs, ids.value(QStringLiteral("numbered by place.txt"))), QByteArray("an NTFS 3.0 record"));
            QCOMPARE(fs.Stats().clusterRecords, 1u);
            return;
        }
        const QString path = QStringLiteral("Docs/Sub/Long File Name Numbers.txt");
        QVERIFY(fs.GeometryKnown());
        QCOMPARE(fs.Geometry().clusterBytes, 4096u);
        QCOMPARE(ids.count(path), 1);
        QCOMPARE(ids.count(QStringLiteral("Docs/tiny.txt")), 1);
        QCOMPARE(DataOf(fs, ids.value(path)), PristineData(path));
        QVERIFY(!ids.contains(QStringLiteral("Lost Folders")));
    }

    void failedBlockReadIsExaminedAsZeros()
    {
        // FAT directories in the first block; the same clusters of the
        // second block are unused, and the second block cannot be read: it
        // is examined as zeros, never as what the first block left behind.
        Image img;
        QVERIFY(img.Load());
        const uint64_t blockClusters = kBlock / img.geo.clusterBytes;
        uint64_t c = blockClusters - 2;
        auto usable = [&](uint64_t x) { return !img.Used(x) && !img.Used(x + blockClusters); };
        while (c > blockClusters / 2 && !(usable(c) && usable(c + 1)))
            --c;
        QVERIFY(c > blockClusters / 2);
        PutFatDirectories(img, c, c + 1);
        WatchedSource source(std::move(img.bytes));
        source.fail = [](uint64_t offset, size_t len) { return offset >= kBlock && len >= (1u << 20); };
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        FoundCollector found;
        fs.StartDeepScan(found);
        QCOMPARE(fs.Stats().blockReadErrors, 1u);
        QCOMPARE(fs.Stats().blocksRead, 2u);
        QCOMPARE(fs.FatDirCandidateCount(), size_t(2));
        QVERIFY(gApp.nBadSectorCount.load() >= kBlock / 512);
    }

    void badSectorAlert_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("alerts");
        QTest::addColumn<bool>("stops");
        QTest::newRow("stop") << 1 << 1 << true;
        QTest::newRow("go on, not asked again") << 2 << 1 << false;
        QTest::newRow("no answer: asked again") << 0 << 2 << false;
    }
    void badSectorAlert()
    {
        // The volume runs on past the file system (zeros) and $Bitmap is
        // gone, so every cluster of 131 blocks is walked; block 10 cannot be
        // read. The walk looks at the count every 64 blocks: at block 64 it
        // is past the limit.
        QFETCH(int, answer);
        QFETCH(int, alerts);
        QFETCH(bool, stops);
        Image img;
        QVERIFY(img.Load());
        std::memset(img.RecordBytes(6), 0, img.geo.recordBytes);
        const uint64_t blocks = 131;
        WatchedSource source(std::move(img.bytes), blocks * kBlock);
        source.fail = [](uint64_t offset, size_t len) { return offset == 10 * kBlock && len >= (1u << 20); };
        gApp.bScanThreadRunning = 1;
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        int asked = 0;
        QStringList reading;
        QString phase;
        connect(&fs, &NTFileSys::PhaseStarted, [&](const QString& t, int) { phase = t; });
        connect(&fs, &NTFileSys::ProcessInfo, [&](const QString& t) {
            if (t.startsWith(QLatin1String("Reading Cluster ")))
                reading << t;
        });
        connect(&fs, &NTFileSys::BadSectorAlert, [&](int* a) {
            ++asked;
            QCOMPARE(phase, QStringLiteral("Phase 3 of 5"));
            *a = answer;
        });
        FoundCollector found;
        fs.StartDeepScan(found);
        QVERIFY(!fs.Stats().bitmapUsed);
        QCOMPARE(asked, alerts);
        QCOMPARE(fs.Stats().blockReadErrors, 1u);
        const QString total = QString::number(blocks * kBlock / 512);
        QStringList expected{QStringLiteral("Reading Cluster 0 of ") + total,
                             QStringLiteral("Reading Cluster %1 of ").arg(64 * kBlock / 512) + total};
        if (!stops)
            expected << QStringLiteral("Reading Cluster %1 of ").arg(128 * kBlock / 512) + total;
        QCOMPARE(reading, expected);
        QCOMPARE(fs.StoppedWithResults(), stops);
        QCOMPARE(int(gApp.bScanAborted.load()), stops ? 1 : 0);
        QCOMPARE(int(gApp.bScanThreadRunning.load()), stops ? 0 : 1);
        // What the metadata pass found is listed in every case.
        bool listed = false;
        for (const FoundEntry& e : found.Entries())
            listed = listed || found.PathOf(e) == QLatin1String("Docs/Sub/Long File Name Numbers.txt");
        QVERIFY(listed);
    }

    void carvedFileOfKnownExtentIsSkipped()
    {
        // A JPEG whose comment segment holds a whole PNG at the start of the
        // JPEG's second cluster: the JPEG's extent is known, so the walk goes
        // on behind it and the PNG inside it is not carved on its own.
        QVERIFY2(LoadTypeDatabase(), AgTest::FileTypesMissing());
        const QByteArray plain = JpegBytes();
        Image img;
        QVERIFY(img.Load());
        const int cb = int(img.geo.clusterBytes);
        const QByteArray png = TinyPng();
        QByteArray comment = QByteArray(cb - 6, 'x') + png + QByteArray(64, 'y');
        QByteArray segment = QByteArray::fromHex("fffe") + QByteArray(2, '\0') + comment;
        platform::StoreBE16(reinterpret_cast<uint8_t*>(segment.data()) + 2, uint16_t(comment.size() + 2));
        const QByteArray jpeg = plain.left(2) + segment + plain.mid(2);
        QCOMPARE(jpeg.mid(cb, png.size()), png);
        const uint64_t n = (uint64_t(jpeg.size()) + cb - 1) / uint64_t(cb);
        const uint64_t f = img.FreeRun(img.Clusters() / 2, img.Clusters() - 1, n);
        QVERIFY(f > 0);
        std::memcpy(img.Cluster(f), jpeg.constData(), size_t(jpeg.size()));
        // The PNG alone in another unused cluster is carved.
        const uint64_t alone = img.FreeRun(img.Clusters() / 2, f, 1);
        QVERIFY(alone > 0);
        std::memcpy(img.Cluster(alone), png.constData(), size_t(png.size()));
        MemoryByteSource source(std::move(img.bytes));
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        QStringList paths;
        const std::vector<Carved> carved = DeepScanIntoFoundList(fs, &paths);
        std::vector<uint64_t> at;
        for (const Carved& c : carved)
            at.push_back(c.cluster);
        std::sort(at.begin(), at.end());
        QCOMPARE(at, (std::vector<uint64_t>{alone, f}));
        for (const Carved& c : carved)
            QCOMPARE(Sha256Of(fs, c.id), QCryptographicHash::hash(c.cluster == f ? jpeg : png, QCryptographicHash::Sha256).toHex());
    }

    void removableSourceJoinsMoviePieces_data()
    {
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("stop");
        QTest::newRow("removable source") << true << false;
        QTest::newRow("removable source, stopped") << true << true;
        QTest::newRow("fixed source") << false << false;
    }
    void removableSourceJoinsMoviePieces()
    {
        // A movie whose index comes first lies in two pieces in unused
        // clusters of the first block. On a removable source the carved
        // header piece is joined with its data piece (also after a stop in
        // the second block) and reads back as the whole movie.
        QFETCH(bool, removable);
        QFETCH(bool, stop);
        QVERIFY2(LoadTypeDatabase(), AgTest::FileTypesMissing());
        QFile media(AgTest::FixtureDir() + QStringLiteral("/carving-media/split1.mp4"));
        QVERIFY(media.open(QIODevice::ReadOnly));
        const QByteArray movie = media.readAll();
        const int cut = movie.indexOf("mdat") - 4;
        QVERIFY(cut > 0);
        Image img;
        QVERIFY(img.Load());
        const uint64_t cb = img.geo.clusterBytes;
        const uint64_t blockClusters = kBlock / cb;
        const uint64_t headClusters = (uint64_t(cut) + cb - 1) / cb;
        const uint64_t dataClusters = (uint64_t(movie.size() - cut) + cb - 1) / cb;
        const uint64_t data = img.FreeRun(blockClusters / 2, blockClusters, dataClusters);
        const uint64_t head = img.FreeRun(blockClusters / 2, data - 4, headClusters);
        QVERIFY(head > 0 && data > head);
        std::memcpy(img.Cluster(head), movie.constData(), size_t(cut));
        std::memcpy(img.Cluster(data), movie.constData() + cut, size_t(movie.size() - cut));
        WatchedSource source(std::move(img.bytes));
        bool inPhase3 = false;
        source.onRead = [&](uint64_t offset, size_t len) {
            if (stop && inPhase3 && offset >= kBlock && len >= (1u << 20))
                gApp.bStopScan = 1;
        };
        NTFileSys fs;
        fs.SetRemovableMedia(removable, 4);
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        connect(&fs, &NTFileSys::PhaseStarted, [&](const QString& t, int) { inPhase3 = t == QLatin1String("Phase 3 of 5"); });
        const std::vector<Carved> carved = DeepScanIntoFoundList(fs);
        QCOMPARE(fs.StoppedWithResults(), stop);
        const Carved* found = nullptr;
        for (const Carved& c : carved)
            if (c.cluster == head)
                found = &c;
        QVERIFY(found);
        const FoundFileRecord* rec = nullptr;
        for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
            if (r->dwOwnId == found->id && (r->bFlags & kFoundBySignature))
                rec = r;
        QVERIFY(rec);
        if (removable) {
            QCOMPARE(rec->nSize, qint64(movie.size()));
            QCOMPARE(Sha256Of(fs, found->id), QCryptographicHash::hash(movie, QCryptographicHash::Sha256).toHex());
        } else {
            QCOMPARE(rec->nSize, qint64(cut));
            QCOMPARE(Sha256Of(fs, found->id), QCryptographicHash::hash(movie.left(cut), QCryptographicHash::Sha256).toHex());
        }
        FreeAllVideoPieces();
    }

    void stopDuringClusterScanStillRunsEndSteps_data()
    {
        QTest::addColumn<bool>("lowMemory");
        QTest::newRow("the user stops") << false;
        QTest::newRow("low memory, the user stops") << true;
    }
    void stopDuringClusterScanStillRunsEndSteps()
    {
        // FAT directories in the first block; the scan is stopped later in
        // the walk. After a stop the FAT vote still runs on what was met and
        // the files found so far are listed; after a stop for low memory
        // neither happens. The low-memory question comes every 64 blocks,
        // so that walk covers every cluster of a volume that runs on past
        // the file system.
        QFETCH(bool, lowMemory);
        Image img;
        QVERIFY(img.Load());
        const uint64_t blockClusters = kBlock / img.geo.clusterBytes;
        const uint64_t c = img.FreeRun(blockClusters / 2, blockClusters, 2);
        QVERIFY(c > 0);
        QVERIFY(img.FreeRun(blockClusters, img.Clusters(), 1) > 0);
        PutFatDirectories(img, c, c + 1);
        if (lowMemory)
            std::memset(img.RecordBytes(6), 0, img.geo.recordBytes);
        WatchedSource source(std::move(img.bytes), lowMemory ? 70 * kBlock : 0);
        bool inPhase3 = false;
        bool late = false;
        source.onRead = [&](uint64_t offset, size_t len) {
            if (!inPhase3 || len < (1u << 20))
                return;
            if (lowMemory && offset >= 10 * kBlock)
                late = true;
            if (!lowMemory && offset >= kBlock)
                gApp.bStopScan = 1;
        };
        gApp.bLowMemoryWarning = lowMemory ? 1 : 0;
        SetMemoryLoadProbe([&] { return late ? 99.0 : 10.0; });
        NTFileSys fs;
        QVERIFY(fs.InitScanSource(&source, 0, 0));
        QStringList phases;
        connect(&fs, &NTFileSys::PhaseStarted, [&](const QString& t, int) {
            phases << t;
            inPhase3 = t == QLatin1String("Phase 3 of 5");
        });
        int asked = 0;
        connect(&fs, &NTFileSys::LowMemoryWarningAlert, [&](int* answer) {
            ++asked;
            *answer = 1;
        });
        FoundCollector found;
        const size_t filed = fs.StartDeepScan(found);
        SetMemoryLoadProbe({});
        gApp.bLowMemoryWarning = 0;
        // A stopped scan lists what it found (phase 5) without searching
        // the FAT folders (phase 4); a stop for low memory lists nothing.
        QCOMPARE(phases, lowMemory ? (QStringList{"Phase 1 of 5", "Phase 2 of 5", "Phase 3 of 5"})
                                   : (QStringList{"Phase 1 of 5", "Phase 2 of 5", "Phase 3 of 5", "Phase 5 of 5"}));
        QCOMPARE(asked, lowMemory ? 1 : 0);
        QCOMPARE(fs.FatDirCandidateCount(), size_t(2));
        QCOMPARE(fs.FatDirClusterSize(), lowMemory ? 2u : 8u); // 2: not voted
        QCOMPARE(int(gApp.bStoppedForLowMemory.load()), lowMemory ? 1 : 0);
        QCOMPARE(fs.StoppedWithResults(), !lowMemory);
        QCOMPARE(int(gApp.bScanAborted.load()), lowMemory ? 0 : 1);
        bool listed = false;
        for (const FoundEntry& e : found.Entries())
            listed = listed || found.PathOf(e) == QLatin1String("Docs/Sub/Long File Name Numbers.txt");
        QCOMPARE(listed, !lowMemory);
        QCOMPARE(filed > 0, !lowMemory);
    }
};

} // namespace tst_ntfs_clusters

QTEST_GUILESS_MAIN(tst_ntfs_clusters::TestNtfsClusters)
#include "tst_ntfs_clusters.moc"
