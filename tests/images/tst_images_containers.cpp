// Container readers against their raw source: every format reads equal to
// the disk it was made from, across chunk, grain, segment and fragment
// boundaries; damaged containers fail clearly.
#include "recovery/images/AffImage.h"
#include "recovery/images/EwfImage.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/SplitRawImage.h"
#include "recovery/images/VirtualDiskImages.h"
#include "recovery/images/VmdkImage.h"
#include "tests/images/ImageTestWriters.h"
#include "tests/support/FakeSources.h"
#include "tests/support/TestSupport.h"

#include "platform/Endian.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>
#include <zlib.h>

namespace tst_images_containers {

using namespace images;

namespace {

using AgTest::ReadAll;
using AgTest::WriteAll;

QString Fix(const QString& rel) { return AgTest::FixtureDir() + QStringLiteral("/images/") + rel; }

// Reads the whole content in pieces of 'step' bytes starting at 'first', so
// that pieces straddle every kind of boundary.
QByteArray ReadAll(SourceContainer& c, size_t step, uint64_t first = 0)
{
    QByteArray out(int(c.Size()), '\0');
    uint64_t pos = 0;
    if (first) {
        if (c.ReadAt(0, out.data(), size_t(first)) != int64_t(first)) return QByteArray();
        pos = first;
    }
    while (pos < c.Size()) {
        const size_t n = size_t(std::min<uint64_t>(step, c.Size() - pos));
        if (c.ReadAt(pos, out.data() + pos, n) != int64_t(n)) return QByteArray();
        pos += n;
    }
    return out;
}

std::unique_ptr<SourceContainer> OpenAny(const QString& path, QString* error)
{
    bool recognised = false;
    return OpenImageContainer(path, &recognised, error);
}

std::vector<std::unique_ptr<ByteSource>> Mem(const QList<QByteArray>& files)
{
    std::vector<std::unique_ptr<ByteSource>> v;
    int i = 0;
    for (const QByteArray& f : files) v.push_back(std::make_unique<MemoryByteSource>(f, QStringLiteral("seg%1").arg(++i)));
    return v;
}

} // namespace

class TestImageContainers : public QObject {
    Q_OBJECT
    QByteArray m_raw;

private slots:
    void initTestCase()
    {
        m_raw = ReadAll(Fix(QStringLiteral("disk.raw")));
        QVERIFY2(m_raw.size() == 12 << 20, "fixture images-containers missing");
    }

    void readsEqualSource_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::newRow("vmdk monolithicSparse") << "mono-sparse.vmdk" << "VMDK";
        QTest::newRow("vmdk streamOptimized") << "stream.vmdk" << "VMDK";
        QTest::newRow("vmdk monolithicFlat") << "flat/mono-flat.vmdk" << "VMDK";
        QTest::newRow("vmdk twoGbMaxExtentSparse") << "split-sparse/split-sparse.vmdk" << "VMDK";
        QTest::newRow("vmdk twoGbMaxExtentFlat") << "split-flat/split-flat.vmdk" << "VMDK";
        QTest::newRow("vdi") << "disk.vdi" << "VDI";
        QTest::newRow("vhd fixed") << "fixed.vhd" << "VHD fixed";
        QTest::newRow("vhd dynamic") << "dynamic.vhd" << "VHD dynamic";
        QTest::newRow("vhdx") << "disk.vhdx" << "VHDX";
        QTest::newRow("e01 one segment deflate") << "ewf-one/disk.E01" << "E01";
        QTest::newRow("e01 uncompressed") << "ewf-none/disk.E01" << "E01";
        QTest::newRow("e01 three segments, opened at the last") << "ewf-three/disk.E03" << "E01";
        QTest::newRow("s01 smart") << "ewf-smart/disk.s01" << "S01";
        QTest::newRow("e01 16-sector chunks") << "ewf-chunk/disk.E01" << "E01";
        QTest::newRow("aff") << "aff/disk.aff" << "AFF";
        QTest::newRow("aff split, opened at the third file") << "aff/disk.afd/file_002.aff" << "AFF";
        QTest::newRow("dd fragments, opened at the second") << "dd/disk.002" << "split raw";
    }
    void readsEqualSource()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QString err;
        auto c = OpenAny(Fix(file), &err);
        QVERIFY2(c, qPrintable(err));
        QCOMPARE(c->FormatName(), format);
        // VHD sizes are rounded up to a CHS geometry; the rest reads as zeros.
        QVERIFY(c->Size() >= uint64_t(m_raw.size()));
        for (size_t step : {size_t(77777), size_t(512 * 7), size_t(1 << 20) + 512}) {
            const QByteArray got = ReadAll(*c, step, 300);
            QVERIFY2(!got.isEmpty(), qPrintable(c->ErrorString()));
            QVERIFY2(got.left(m_raw.size()) == m_raw, qPrintable(QStringLiteral("step %1").arg(step)));
            QVERIFY(got.mid(m_raw.size()) == QByteArray(got.size() - m_raw.size(), '\0'));
        }
        // A read past the end is cut at the end.
        QByteArray tail(4096, '\x55');
        QCOMPARE(c->ReadAt(c->Size() - 1000, tail.data(), size_t(tail.size())), int64_t(1000));
    }

    // The probe reads the content of every container through the sector
    // reader once the containers are registered.
    void probeReadsContent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("E01 set") << "ewf-three/disk.E02";
        QTest::newRow("S01") << "ewf-smart/disk.s01";
        QTest::newRow("AFF split") << "aff/disk.afd/file_000.aff";
        QTest::newRow("DD fragments") << "dd/disk.001";
        QTest::newRow("VMDK stream") << "stream.vmdk";
        QTest::newRow("VMDK split flat") << "split-flat/split-flat.vmdk";
        QTest::newRow("VDI") << "disk.vdi";
        QTest::newRow("VHD dynamic") << "dynamic.vhd";
        QTest::newRow("VHDX") << "disk.vhdx";
    }
    void probeReadsContent()
    {
        QFETCH(QString, file);
        QVERIFY2(QFileInfo(AgTest::ProbePath()).isExecutable(), "the probe is not built beside the tests");
        // Sectors 10200..10299 cross the 5 MiB fragment boundary (10240).
        const auto r = AgTest::Run(AgTest::ProbePath(), {"read", Fix(file), "10200", "100"});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        QCOMPARE(r.out.size(), 100 * 512);
        QVERIFY(r.out == m_raw.mid(10200 * 512, 100 * 512));
    }

    // Scanners read one source from several threads: the chunk and grain
    // caches are shared and must hand every thread its own bytes.
    void concurrentReads_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("E01 compressed") << "ewf-three/disk.E01";
        QTest::newRow("VMDK stream") << "stream.vmdk";
        QTest::newRow("AFF") << "aff/disk.aff";
    }
    void concurrentReads()
    {
        QFETCH(QString, file);
        QString err;
        auto c = OpenAny(Fix(file), &err);
        QVERIFY2(c, qPrintable(err));
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&, t] {
                uint32_t seed = 12345u + uint32_t(t);
                QByteArray buf(70000, '\0');
                for (int i = 0; i < 150; ++i) {
                    seed = seed * 1103515245u + 12345u;
                    const uint64_t at = (seed >> 4) % (uint64_t(m_raw.size()) - uint64_t(buf.size()));
                    if (c->ReadAt(at, buf.data(), size_t(buf.size())) != buf.size()
                        || buf != m_raw.mid(int(at), buf.size()))
                        ++wrong;
                }
            });
        }
        for (auto& th : threads) th.join();
        QCOMPARE(wrong.load(), 0);
    }

    void ewfHashesMatchContent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("one") << Fix("ewf-one/disk.E01");
        QTest::newRow("three") << Fix("ewf-three/disk.E01");
        QTest::newRow("smart") << Fix("ewf-smart/disk.s01");
        QTest::newRow("public encase6") << AgTest::TestDataDir() + "/image-formats/e01rs-image.E01";
        QTest::newRow("public ntfs") << AgTest::TestDataDir() + "/image-formats/velocidex-test.ntfs.dd.E01";
    }
    void ewfHashesMatchContent()
    {
        QFETCH(QString, file);
        QString err;
        auto img = EwfImage::Open(file, &err);
        QVERIFY2(img, qPrintable(err));
        QCOMPARE(img->Info().md5.size(), 16);
        const QByteArray all = ReadAll(*img, 1 << 20);
        QVERIFY2(!all.isEmpty(), qPrintable(img->ErrorString()));
        QCOMPARE(QCryptographicHash::hash(all, QCryptographicHash::Md5).toHex(), img->Info().md5.toHex());
    }

    void publicImagesEqualPeers_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("raw"); // empty: qemu-img makes it
        const QString d = AgTest::TestDataDir() + "/image-formats/";
        QTest::newRow("tsk E01") << d + "tsk-image.E01" << d + "tsk-image.dd";
        QTest::newRow("dfvfs E01 vs split raw") << d + "dfvfs-ext2.E01" << QString();
        QTest::newRow("dfvfs split E01") << d + "dfvfs-ext2.split.E02" << QString();
        QTest::newRow("dfvfs vhd") << d + "dfvfs-ext2.vhd" << QString();
        QTest::newRow("dfvfs vmdk") << d + "dfvfs-ext2.vmdk" << QString();
        QTest::newRow("tsk vmdk") << d + "tsk-image.vmdk" << QString();
        QTest::newRow("tsk vhd") << d + "tsk-image.vhd" << QString();
    }
    void publicImagesEqualPeers()
    {
        QFETCH(QString, image);
        QFETCH(QString, raw);
        QByteArray want;
        if (!raw.isEmpty()) {
            want = ReadAll(raw);
        } else if (image.contains(QLatin1String("dfvfs-ext2.")) && image.contains(QLatin1String(".E0"))) {
            // The split raw copy of the same volume is the peer.
            QString err;
            auto split = SplitRawImage::Open(AgTest::TestDataDir() + "/image-formats/dfvfs-ext2.splitraw.000", &err);
            QVERIFY(split);
            want = ReadAll(*split, 1 << 20);
        } else {
            AG_REQUIRE_TOOL(QStringLiteral("qemu-img"));
            QTemporaryDir tmp;
            const QString out = tmp.filePath(QStringLiteral("peer.raw"));
            const auto r = AgTest::Run(QStringLiteral("qemu-img"), {"convert", "-O", "raw", image, out});
            QVERIFY2(r.exitCode == 0, r.err.constData());
            want = ReadAll(out);
        }
        QVERIFY(!want.isEmpty());
        QString err;
        auto c = OpenAny(image, &err);
        QVERIFY2(c, qPrintable(err));
        const QByteArray got = ReadAll(*c, 65536 + 512);
        QVERIFY2(!got.isEmpty(), qPrintable(c->ErrorString()));
        QCOMPARE(got.size(), want.size());
        QVERIFY(got == want);
    }

    // A multi-segment set whose files are named apart is joined by the
    // segment numbers in the headers once given one base name.
    void publicTwoSegmentSet()
    {
        QTemporaryDir tmp;
        const QString d = AgTest::TestDataDir() + "/image-formats/";
        QVERIFY(QFile::copy(d + "e01rs-mimage.E01", tmp.filePath("m.E01")));
        QVERIFY(QFile::copy(d + "e01rs-mimage.E02", tmp.filePath("m.E02")));
        QString err;
        auto img = EwfImage::Open(tmp.filePath("m.E01"), &err);
        QVERIFY2(img, qPrintable(err));
        QCOMPARE(img->Info().segmentPaths.size(), 2);
        QCOMPARE(img->Size(), uint64_t(864 * 1024));
        const QByteArray all = ReadAll(*img, 100000);
        QVERIFY2(!all.isEmpty(), qPrintable(img->ErrorString()));
        QVERIFY(QCryptographicHash::hash(all, QCryptographicHash::Md5).toHex().startsWith("5be32cdd"));
    }

    // Damaged EWF sets: the part that is present reads, the rest fails with
    // the byte range named; nothing is reported as read that was not.
    void ewfDamage_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("missing middle segment") << "missing";
        QTest::newRow("truncated segment") << "truncated";
        QTest::newRow("corrupt zlib chunk") << "zlib";
    }
    void ewfDamage()
    {
        QFETCH(QString, damage);
        QTemporaryDir tmp;
        for (const char* n : {"disk.E01", "disk.E02", "disk.E03"})
            QVERIFY(QFile::copy(Fix(QStringLiteral("ewf-three/") + n), tmp.filePath(n)));
        if (damage == "missing") {
            QVERIFY(QFile::remove(tmp.filePath("disk.E02")));
        } else if (damage == "truncated") {
            QFile f(tmp.filePath("disk.E02"));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() / 2));
        } else {
            QByteArray seg = ReadAll(tmp.filePath("disk.E02"));
            for (int i = 2000; i < 2400; ++i) seg[i] = char(seg[i] ^ 0x5A);
            QVERIFY(WriteAll(tmp.filePath("disk.E02"), seg));
        }
        QString err;
        auto img = EwfImage::Open(tmp.filePath("disk.E01"), &err);
        QVERIFY2(img, qPrintable(err));
        if (damage != "zlib") QVERIFY(!img->Warnings().isEmpty());
        // The first megabyte lies in segment 1 and reads.
        QByteArray buf(1 << 20, '\0');
        QCOMPARE(img->ReadAt(0, buf.data(), size_t(buf.size())), int64_t(buf.size()));
        QVERIFY(buf == m_raw.left(buf.size()));
        // Somewhere in the rest a read fails and names its range.
        bool failed = false;
        for (uint64_t pos = 0; pos < img->Size(); pos += 32768) {
            QByteArray c(32768, '\0');
            const int64_t n = img->ReadAt(pos, c.data(), size_t(c.size()));
            if (n < 0) {
                failed = true;
                QVERIFY(img->ErrorString().contains(QStringLiteral("cannot be read")));
            } else {
                QVERIFY2(c == m_raw.mid(int(pos), c.size()), qPrintable(QStringLiteral("wrong bytes at %1").arg(pos)));
            }
        }
        QVERIFY(failed);
    }

    // Files of another set beside an image stay out of it: a SMART set and
    // a single-file E01 of the same base name in one folder.
    void ewfSetsApart()
    {
        QTemporaryDir tmp;
        QVERIFY(QFile::copy(Fix("ewf-one/disk.E01"), tmp.filePath("disk.E01")));
        QVERIFY(QFile::copy(Fix("ewf-three/disk.E02"), tmp.filePath("disk.E02"))); // a stray segment of another set
        QVERIFY(QFile::copy(Fix("ewf-smart/disk.s01"), tmp.filePath("disk.s01")));
        QString err;
        auto e01 = EwfImage::Open(tmp.filePath("disk.E01"), &err);
        QVERIFY2(e01, qPrintable(err));
        QCOMPARE(e01->Info().segmentPaths.size(), 1);
        QVERIFY(ReadAll(*e01, 1 << 20) == m_raw);
        auto s01 = EwfImage::Open(tmp.filePath("disk.s01"), &err);
        QVERIFY2(s01, qPrintable(err));
        QCOMPARE(s01->FormatName(), QStringLiteral("S01"));
        QCOMPARE(s01->Info().segmentPaths.size(), 1);
    }

    // A section whose next offset points back to itself or earlier ends the
    // walk instead of looping.
    void ewfSectionLoopEnds()
    {
        QByteArray seg = ReadAll(Fix("ewf-one/disk.E01"));
        // The first section at 13: point its next offset back at itself.
        platform::StoreLE64(seg.data() + 13 + 16, 13);
        QString err;
        auto img = EwfImage::OpenSources(Mem({seg}), &err);
        // The volume section was never reached.
        QVERIFY(!img);
        QVERIFY(err.contains(QStringLiteral("volume")));
    }

    void ex01ReadsEqualMedia()
    {
        QByteArray media = m_raw.left(40 * 32768 + 4096); // a short last chunk
        media.replace(2 * 32768, 32768, QByteArray(32768, '\0'));
        QByteArray md5;
        const QByteArray file = BuildEx01(media, 64, &md5);
        QString err;
        auto img = EwfImage::OpenSources(Mem({file}), &err);
        QVERIFY2(img, qPrintable(err));
        QCOMPARE(img->FormatName(), QStringLiteral("Ex01"));
        QCOMPARE(img->Size(), uint64_t(media.size()));
        QCOMPARE(img->Info().md5, md5);
        const QByteArray got = ReadAll(*img, 5000);
        QVERIFY2(got == media, qPrintable(img->ErrorString()));
        bool caseSeen = false;
        for (const auto& kv : img->Info().headerValues) caseSeen |= kv.first == "cn" && kv.second == "case42";
        QVERIFY(caseSeen);
    }

    void vmdkDescriptor_data()
    {
        QTest::addColumn<QByteArray>("descriptor");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("errorPart");
        const QByteArray head = "# Disk DescriptorFile\nversion=1\ncreateType=\"twoGbMaxExtentFlat\"\n";
        QTest::newRow("two flat pieces") << head + "RW 8192 FLAT \"p1.bin\" 0\nRW 16384 FLAT \"p2.bin\" 0\n" << true << "";
        QTest::newRow("CR LF line ends, last line unterminated")
            << QByteArray(head + "RW 8192 FLAT \"p1.bin\" 0\r\nRW 16384 FLAT \"p2.bin\" 0").replace("\n", "\r\n") << true << "";
        QTest::newRow("parent folder") << head + "RW 8192 FLAT \"../p1.bin\" 0\n" << false << "image's folder";
        QTest::newRow("absolute path") << head + "RW 8192 FLAT \"/etc/passwd\" 0\n" << false << "image's folder";
        QTest::newRow("missing piece") << head + "RW 8192 FLAT \"p9.bin\" 0\n" << false << "missing";
        QTest::newRow("no extents") << head << false << "no extents";
    }
    void vmdkDescriptor()
    {
        QFETCH(QByteArray, descriptor);
        QFETCH(bool, opens);
        QFETCH(QString, errorPart);
        QTemporaryDir tmp;
        QVERIFY(WriteAll(tmp.filePath("p1.bin"), m_raw.left(8192 * 512)));
        QVERIFY(WriteAll(tmp.filePath("p2.bin"), m_raw.mid(8192 * 512, 16384 * 512)));
        QVERIFY(WriteAll(tmp.filePath("d.vmdk"), descriptor));
        QString err;
        auto img = VmdkImage::Open(tmp.filePath("d.vmdk"), &err);
        QCOMPARE(bool(img), opens);
        if (!opens) {
            QVERIFY2(err.contains(errorPart), qPrintable(err));
            return;
        }
        QCOMPARE(img->Descriptor().createType, QStringLiteral("twoGbMaxExtentFlat"));
        const QByteArray got = ReadAll(*img, 100000);
        QVERIFY(got == m_raw.left(24576 * 512));
    }

    // Header fields that would divide by zero or point past the file end.
    void damagedHeaders_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("vmdk grain size 0") << "mono-sparse.vmdk" << 20 << QByteArray(8, '\0');
        QTest::newRow("vmdk table entries 0") << "mono-sparse.vmdk" << 44 << QByteArray(4, '\0');
        QTest::newRow("vmdk directory past end") << "mono-sparse.vmdk" << 56 << QByteArray("\xff\xff\xff\x0f\0\0\0\0", 8);
        QTest::newRow("vdi block size 0") << "disk.vdi" << 0x178 << QByteArray(4, '\0');
        QTest::newRow("vdi map past end") << "disk.vdi" << 0x154 << QByteArray("\0\0\0\x7f", 4);
        QTest::newRow("vhdx no region table") << "disk.vhdx" << 0x30000 << QByteArray("xxxx", 4);
        QTest::newRow("vhdx region count 0") << "disk.vhdx" << 0x30008 << QByteArray(4, '\0');
    }
    void damagedHeaders()
    {
        QFETCH(QString, file);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QByteArray data = ReadAll(Fix(file));
        data.replace(offset, bytes.size(), bytes);
        QString err;
        std::unique_ptr<SourceContainer> c;
        if (file.endsWith(".vmdk")) {
            FolderFileOpener none(QStringLiteral("/nonexistent"));
            c = VmdkImage::OpenSource(std::make_unique<MemoryByteSource>(data), none, &err);
        } else if (file.endsWith(".vdi")) {
            c = VdiImage::OpenSource(std::make_unique<MemoryByteSource>(data), &err);
        } else {
            c = VhdxImage::OpenSource(std::make_unique<MemoryByteSource>(data), &err);
        }
        QVERIFY(!c);
        QVERIFY(!err.isEmpty());
    }

    // A sparse grain whose table entry points past the file end fails; an
    // unallocated grain reads as zeros.
    void vmdkGrainPastEnd()
    {
        QByteArray data = ReadAll(Fix("mono-sparse.vmdk"));
        const uint64_t gd = platform::LoadLE64(data.constData() + 56);
        const uint32_t gt = platform::LoadLE32(data.constData() + gd * 512);
        // Grain 0 (the MBR) is sent past the file end; grain 15 lies in the
        // zeros before the first partition and is not allocated.
        platform::StoreLE32(data.data() + uint64_t(gt) * 512, 0x7FFFFFF0u);
        const uint32_t g15 = platform::LoadLE32(data.constData() + uint64_t(gt) * 512 + 15 * 4);
        QCOMPARE(g15, 0u); // sectors 1920..2047 are zeros in the source
        FolderFileOpener none(QStringLiteral("/nonexistent"));
        QString err;
        auto img = VmdkImage::OpenSource(std::make_unique<MemoryByteSource>(data, "mono-sparse.vmdk"), none, &err);
        QVERIFY2(img, qPrintable(err));
        QByteArray buf(512, '\x77');
        QCOMPARE(img->ReadAt(0, buf.data(), 512), int64_t(-1));
        QVERIFY(img->ErrorString().contains(QStringLiteral("bytes 0 to 511")));
        QCOMPARE(img->ReadAt(15 * 65536, buf.data(), 512), int64_t(512));
        QVERIFY(buf == QByteArray(512, '\0'));
    }

    // With 4096-byte logical sectors the chunk ratio is 2^23 x 4096 / block
    // size and the content is still addressed in bytes.
    void vhdxWith4KSectors()
    {
        QByteArray data = ReadAll(Fix("disk.vhdx"));
        const uint8_t logicalSize[16] = {0x1D, 0xBF, 0x41, 0x81, 0x6F, 0xA9, 0x09, 0x47,
                                         0xBA, 0x47, 0xF2, 0x33, 0xA8, 0xFA, 0xAB, 0x5F};
        const char* rt = data.constData() + 0x30000;
        uint64_t meta = 0;
        for (uint32_t i = 0; i < platform::LoadLE32(rt + 8); ++i)
            if (uint8_t(rt[16 + 32 * i]) == 0x06) meta = platform::LoadLE64(rt + 16 + 32 * i + 16);
        QVERIFY(meta);
        bool patched = false;
        for (int i = 0; i < platform::LoadLE16(data.constData() + meta + 10); ++i) {
            const char* e = data.constData() + meta + 32 + 32 * i;
            if (std::memcmp(e, logicalSize, 16) == 0) {
                platform::StoreLE32(data.data() + meta + platform::LoadLE32(e + 16), 4096);
                patched = true;
            }
        }
        QVERIFY(patched);
        QString err;
        auto img = VhdxImage::OpenSource(std::make_unique<MemoryByteSource>(data), &err);
        QVERIFY2(img, qPrintable(err));
        QCOMPARE(img->LogicalSectorSize(), 4096u);
        QVERIFY(ReadAll(*img, 100000) == m_raw);
    }

    // A VHDX read over present blocks that follow one another in the file
    // is one read of the file, straight into the caller's buffer; absent
    // blocks read as zeros and end a run. Of the fixture's 12 blocks of
    // 1 MiB, 2, 3 and 9 to 11 hold only zeros and are left out (qemu-img
    // marks them zero); 0 and 1, and 4 to 8, lie in order in the file.
    void vhdxReadsRunsOfBlocksWhole_data()
    {
        QTest::addColumn<qulonglong>("offset");
        QTest::addColumn<qulonglong>("length");
        QTest::addColumn<int>("absent"); // a present block made absent, or -1
        QTest::addColumn<qulonglong>("reads");
        const qulonglong MiB = 1ull << 20;
        QTest::newRow("inside one block") << 4096ull << 65536ull << -1 << 1ull;
        QTest::newRow("blocks 0 and 1, unaligned") << MiB / 2 << MiB << -1 << 1ull;
        QTest::newRow("blocks 4 to 8") << 4 * MiB + 4096 << 5 * MiB - 8192 << -1 << 1ull;
        QTest::newRow("the whole disk") << 0ull << 12 * MiB << -1 << 2ull;
        QTest::newRow("zero blocks only") << 2 * MiB << 2 * MiB << -1 << 0ull;
        QTest::newRow("blocks 4 to 8, block 6 made absent") << 4 * MiB << 5 * MiB << 6 << 2ull;
        QTest::newRow("blocks 0 and 1, block 0 made absent") << MiB / 2 << MiB << 0 << 1ull;
    }
    void vhdxReadsRunsOfBlocksWhole()
    {
        QFETCH(qulonglong, offset);
        QFETCH(qulonglong, length);
        QFETCH(int, absent);
        QFETCH(qulonglong, reads);
        QByteArray data = ReadAll(Fix("disk.vhdx"));
        QByteArray want = m_raw.mid(int(offset), int(length));
        if (absent >= 0) {
            const char* rt = data.constData() + 0x30000;
            uint64_t bat = 0;
            for (uint32_t i = 0; i < platform::LoadLE32(rt + 8); ++i)
                if (uint8_t(rt[16 + 32 * i]) == 0x66) bat = platform::LoadLE64(rt + 16 + 32 * i + 16);
            QVERIFY(bat);
            // Entry `absent` (below the chunk ratio of 4096): state 0.
            platform::StoreLE64(data.data() + bat + 8 * absent, 0);
            const qint64 from = std::max<qint64>(qint64(absent) << 20, qint64(offset));
            const qint64 to = std::min<qint64>(qint64(absent + 1) << 20, qint64(offset + length));
            if (to > from) want.replace(int(from - qint64(offset)), int(to - from), QByteArray(int(to - from), '\0'));
        }
        std::vector<uint8_t> bytes(data.begin(), data.end());
        auto counting = std::make_unique<AgTest::CountingSource>(std::move(bytes));
        AgTest::CountingSource* file = counting.get();
        QString err;
        auto img = VhdxImage::OpenSource(std::move(counting), &err);
        QVERIFY2(img, qPrintable(err));
        QCOMPARE(img->Size(), uint64_t(12) << 20);
        file->reads = 0;
        QByteArray got(int(length), '\x55');
        QCOMPARE(img->ReadAt(offset, got.data(), size_t(length)), int64_t(length));
        QCOMPARE(qulonglong(file->reads), reads);
        QVERIFY(got == want);
    }

    // A run of blocks whose read fails (the file cut short inside block 5,
    // whose payload lies at 11 MiB of the file) fails as a whole, and the
    // error names the block that cannot be read, as read block by block.
    void vhdxRunCutShortNamesItsBlock()
    {
        QByteArray data = ReadAll(Fix("disk.vhdx"));
        QVERIFY(data.size() > (11 << 20) + 4096);
        data.truncate((11 << 20) + 4096);
        QString err;
        auto img = VhdxImage::OpenSource(std::make_unique<MemoryByteSource>(data), &err);
        QVERIFY2(img, qPrintable(err));
        QByteArray got(5 << 20, '\x55');
        QCOMPARE(img->ReadAt(4 << 20, got.data(), size_t(got.size())), int64_t(-1));
        QVERIFY2(img->ErrorString().startsWith(QStringLiteral("bytes 5242880 to 6291455 cannot be read: block 5 ")),
                 qPrintable(img->ErrorString()));
        // Block 4 and the start of block 5 still read.
        QCOMPARE(img->ReadAt(4 << 20, got.data(), (1 << 20) + 4096), int64_t((1 << 20) + 4096));
        QVERIFY(got.left((1 << 20) + 4096) == m_raw.mid(4 << 20, (1 << 20) + 4096));
    }

    // A dynamic VHD whose footer at the end is lost or damaged opens by the
    // copy of the footer at its start; a file that looks like a VHD but has
    // no sound footer is refused with a message, never read as raw bytes.
    void vhdFooterDamage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("cutEnd");       // the last 512 bytes are gone
        QTest::addColumn<int>("damageAt");      // offset of a changed byte (-1 none; from the end when < -1)
        QTest::addColumn<bool>("opens");
        QTest::newRow("dynamic, footer cut off") << "dynamic.vhd" << true << -1 << true;
        QTest::newRow("dynamic, footer cut off, copy damaged") << "dynamic.vhd" << true << 0x30 << false;
        QTest::newRow("dynamic, footer damaged, copy sound") << "dynamic.vhd" << false << -512 + 0x30 << true;
        QTest::newRow("fixed, footer damaged") << "fixed.vhd" << false << -512 + 0x30 << false;
    }
    void vhdFooterDamage()
    {
        QFETCH(QString, file);
        QFETCH(bool, cutEnd);
        QFETCH(int, damageAt);
        QFETCH(bool, opens);
        QByteArray data = ReadAll(Fix(file));
        QVERIFY(data.size() > 1024);
        if (cutEnd) data.chop(512);
        if (damageAt >= 0) data[damageAt] = char(data[damageAt] ^ 0x40);
        else if (damageAt < -1) data[data.size() + damageAt] = char(data[data.size() + damageAt] ^ 0x40);
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("disk.vhd"));
        QVERIFY(WriteAll(path, data));
        RegisterImageContainers();
        QString err;
        auto c = OpenSourceContainer(path, &err);
        if (!opens) {
            // Not the raw bytes of the file: an error that says why.
            QVERIFY2(!c, c ? qPrintable(c->FormatName()) : "");
            QVERIFY2(err.contains(QStringLiteral("VHD")), qPrintable(err));
            return;
        }
        QVERIFY2(c, qPrintable(err));
        QCOMPARE(c->FormatName(), QStringLiteral("VHD dynamic"));
        const QByteArray got = ReadAll(*c, 1 << 20);
        QVERIFY2(!got.isEmpty(), qPrintable(c->ErrorString()));
        QVERIFY(got.left(m_raw.size()) == m_raw);
    }

    // A FIFO given as a source is refused at once with a message that says
    // so, by the container layer, by the image readers' file opener and by
    // the probe reading it through the sector reader (a child, so that an
    // open that waits cannot hang the test).
    void fifoRefused()
    {
        QTemporaryDir tmp;
        AgTest::Fifo fifo(tmp.filePath(QStringLiteral("pipe.vhd")));
        QVERIFY(fifo.Made());
        RegisterImageContainers();
        QString containerError, fileError;
        std::unique_ptr<SourceContainer> c;
        std::unique_ptr<ByteSource> f;
        QVERIFY2(fifo.OpenedWithin([&] {
                     c = OpenSourceContainer(fifo.Path(), &containerError);
                     f = OpenFileByteSource(fifo.Path(), &fileError);
                 }),
                 "the open of a FIFO waited for a writer");
        QVERIFY(!c);
        QVERIFY(!f);
        QVERIFY2(containerError.contains(QStringLiteral("FIFO")), qPrintable(containerError));
        QVERIFY2(fileError.contains(QStringLiteral("FIFO")), qPrintable(fileError));
        QVERIFY2(QFileInfo(AgTest::ProbePath()).isExecutable(), "the probe is not built beside the tests");
        const auto r = AgTest::Run(AgTest::ProbePath(), {"read", fifo.Path(), "0", "1"}, 20000);
        QVERIFY2(!r.timedOut, "the probe waited for a writer");
        QVERIFY(r.exitCode != 0);
        QVERIFY(r.out.isEmpty());
    }

    void differencingVhdRefused()
    {
        QString err;
        auto c = OpenAny(AgTest::TestDataDir() + "/image-formats/image-differential.vhd", &err);
        QVERIFY(!c);
        QVERIFY2(err.contains(QStringLiteral("differencing")), qPrintable(err));
    }

    void splitRawGap()
    {
        QTemporaryDir tmp;
        QVERIFY(QFile::copy(Fix("dd/disk.001"), tmp.filePath("disk.001")));
        QVERIFY(QFile::copy(Fix("dd/disk.003"), tmp.filePath("disk.003")));
        QVERIFY(WriteAll(tmp.filePath("disk.txt"), "notes"));
        QString err;
        auto img = SplitRawImage::Open(tmp.filePath("disk.003"), &err);
        QVERIFY(img);
        QCOMPARE(img->Paths().size(), 1);
        QCOMPARE(img->Size(), uint64_t(5 << 20));
        QVERIFY(!img->Warnings().isEmpty());
    }
};

} // namespace tst_images_containers

QTEST_GUILESS_MAIN(tst_images_containers::TestImageContainers)
#include "tst_images_containers.moc"
