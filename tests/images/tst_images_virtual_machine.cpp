// Virtual-machine disks through the calling order the virtual-disk pages
// use: open by type, then ReadSectors equals the raw disk. Split pieces
// found by name, VHD kinds, and the partition lists of VHDX disks.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/images/DynamicDiskIO.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/images/VirtualMachineRecovery.h"
#include "tests/support/TestSupport.h"

#include "platform/Endian.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace tst_images_virtual_machine {

namespace {

using AgTest::ReadAll;
using AgTest::WriteAll;

QString Fix(const QString& rel) { return AgTest::FixtureDir() + QStringLiteral("/images/") + rel; }

// The pages' calling order: returns whether the image was accepted.
bool OpenAsPage(uint32_t type, const QString& path)
{
    gApp.nVmImageType = type;
    gApp.strVmImagePath = path;
    gApp.lstVmdkExtents.clear();
    gApp.bVmdkSizeInBytes = 0;
    gApp.bVmdkSingleSparseFile = 0;
    VirtualMachineRecovery vm;
    switch (type) {
    case 1:
        if (vm.OpenSparseVmdk(path)) {
            gApp.nVmdkReadMode = 1;
            return vm.ParseVmdkDescriptor(path) && !gApp.lstVmdkExtents.isEmpty();
        }
        gApp.nVmdkReadMode = 0;
        return vm.OpenVmdk(path) && !gApp.lstVmdkExtents.isEmpty();
    case 2: return vm.OpenVdi(path) != 0;
    case 3: return vm.OpenVhd(path) != 0;
    case 4: return vm.OpenVhdx(path);
    }
    return false;
}

QByteArray ReadThroughThrowAwayReaders(qint64 bytes)
{
    QByteArray out(int(bytes), '\0');
    const uint32_t piece = 300 * 512 + 100; // not a multiple of 512: the last sector is cut
    for (qint64 pos = 0; pos < bytes;) {
        const uint32_t n = uint32_t(std::min<qint64>(piece, bytes - pos));
        VirtualMachineRecovery reader; // a reader per request, as the sector reader makes them
        if (!reader.ReadSectors(pos / 512, out.data() + pos, n)) return QByteArray();
        pos += 512 * 300;
    }
    return out;
}

} // namespace

class TestVirtualMachineRecovery : public QObject {
    Q_OBJECT
    QByteArray m_raw;

private slots:
    void initTestCase()
    {
        RegisterImageContainers();
        m_raw = ReadAll(Fix("disk.raw"));
        QVERIFY2(m_raw.size() == 12 << 20, "fixture images-containers missing");
    }
    void cleanup()
    {
        gApp.bVmMode = 0;
        gApp.nVmImageType = 0;
        VirtualMachineRecovery::CloseSharedReader();
    }

    void readsEqualRaw_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("createType");
        QTest::newRow("monolithicSparse") << 1u << "mono-sparse.vmdk" << "monolithicSparse";
        QTest::newRow("streamOptimized") << 1u << "stream.vmdk" << "streamOptimized";
        QTest::newRow("monolithicFlat descriptor") << 1u << "flat/mono-flat.vmdk" << "monolithicFlat";
        QTest::newRow("flat extent chosen alone") << 1u << "flat/mono-flat-flat.vmdk" << "monolithicFlat";
        QTest::newRow("twoGbMaxExtentSparse") << 1u << "split-sparse/split-sparse.vmdk" << "twoGbMaxExtentSparse";
        QTest::newRow("sparse piece chosen alone") << 1u << "split-sparse/split-sparse-s001.vmdk" << "twoGbMaxExtentSparse";
        QTest::newRow("twoGbMaxExtentFlat") << 1u << "split-flat/split-flat.vmdk" << "twoGbMaxExtentFlat";
        QTest::newRow("flat piece chosen alone") << 1u << "split-flat/split-flat-f001.vmdk" << "twoGbMaxExtentFlat";
        QTest::newRow("VDI") << 2u << "disk.vdi" << "";
        QTest::newRow("VHD fixed") << 3u << "fixed.vhd" << "";
        QTest::newRow("VHD dynamic") << 3u << "dynamic.vhd" << "";
        QTest::newRow("VHDX") << 4u << "disk.vhdx" << "";
    }
    void readsEqualRaw()
    {
        QFETCH(uint, type);
        QFETCH(QString, file);
        QFETCH(QString, createType);
        QVERIFY(OpenAsPage(type, Fix(file)));
        if (type == 1) QCOMPARE(gApp.strVmdkCreateType, createType);
        if (type == 2) QCOMPARE(gApp.nVdiType, 1u); // dynamic
        if (type == 3) QCOMPARE(gApp.nVhdType, file.startsWith("fixed") ? 2u : 3u);
        gApp.bVmMode = 1;
        const QByteArray got = ReadThroughThrowAwayReaders(m_raw.size());
        QVERIFY(got == m_raw);
        // The sector reader's route reaches the same disk.
        QByteArray s(4096, '\0');
        QVERIFY(SectorRoutes().readVirtualMachine);
        QVERIFY(SectorRoutes().readVirtualMachine(2047, s.data(), uint32_t(s.size())));
        QVERIFY(s == m_raw.mid(2047 * 512, s.size()));
    }

    // Pieces of a split flat image are found by their numbers in the
    // image's folder; a missing piece keeps its place and fails when read.
    void splitFlatPieces()
    {
        QTemporaryDir tmp;
        const int piece = 4 << 20;
        for (int i = 0; i < 3; ++i)
            QVERIFY(WriteAll(tmp.filePath(QStringLiteral("vm-f00%1.vmdk").arg(i + 1)), m_raw.mid(i * piece, piece)));
        QVERIFY(WriteAll(tmp.filePath("vm-f477.vmdk"), QByteArray(512, 'x'))); // beyond the last number
        QVERIFY(OpenAsPage(1, tmp.filePath("vm-f002.vmdk")));
        QCOMPARE(gApp.lstVmdkExtents.size(), 3);
        QCOMPARE(ReadThroughThrowAwayReaders(m_raw.size()), m_raw);
        QVERIFY(QFile::remove(tmp.filePath("vm-f002.vmdk")));
        QVERIFY(OpenAsPage(1, tmp.filePath("vm-f001.vmdk")));
        QCOMPARE(gApp.lstVmdkExtents.size(), 3);
        VirtualMachineRecovery reader;
        QByteArray s(512, '\0');
        QVERIFY(reader.ReadSectors(0, s.data(), 512));
        QVERIFY(!reader.ReadSectors(piece / 512, s.data(), 512));
    }

    void descriptorWithCrLf()
    {
        QTemporaryDir tmp;
        QVERIFY(WriteAll(tmp.filePath("d-flat.bin"), m_raw));
        QVERIFY(WriteAll(tmp.filePath("d.vmdk"), "# Disk DescriptorFile\r\nversion=1\r\ncreateType=\"monolithicFlat\"\r\n"
                                                  "RW 24576 FLAT \"d-flat.bin\" 0\r\n"));
        QVERIFY(OpenAsPage(1, tmp.filePath("d.vmdk")));
        QCOMPARE(gApp.strVmdkCreateType, QStringLiteral("monolithicFlat"));
        QCOMPARE(ReadThroughThrowAwayReaders(m_raw.size()), m_raw);
    }

    void rejected_data()
    {
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("VDI of another header version") << 2u << QByteArray(512, '\0');
        QTest::newRow("VHD without footer") << 3u << QByteArray(4096, '\x01');
        QTest::newRow("VMDK of nothing known") << 1u << QByteArray(4096, '\x01');
    }
    void rejected()
    {
        QFETCH(uint, type);
        QFETCH(QByteArray, content);
        QTemporaryDir tmp;
        QVERIFY(WriteAll(tmp.filePath("x.img"), content));
        QVERIFY(!OpenAsPage(type, tmp.filePath("x.img")));
    }

    void vhdxInvalidFlagResets()
    {
        QTemporaryDir tmp;
        QVERIFY(WriteAll(tmp.filePath("x.vhdx"), QByteArray(4096, '\0')));
        VirtualMachineRecovery vm;
        QVERIFY(!vm.OpenVhdx(tmp.filePath("x.vhdx")));
        QCOMPARE(gApp.bVhdxInvalid, 1u);
        QVERIFY(vm.OpenVhdx(Fix("disk.vhdx")));
        QCOMPARE(gApp.bVhdxInvalid, 0u);
    }

    // The GPT of a virtual disk: its basic-data partition by name, with the
    // kind its boot sector gives.
    void gptPartitionsOfVirtualDisk()
    {
        QVERIFY(OpenAsPage(4, Fix("gpt-parts.vhdx")));
        gApp.bVmMode = 1;
        FreeVirtualPartitionList();
        {
            DynamicDiskIO io;
            io.ReadGptPartitions(1);
        }
        QVERIFY(gApp.pVirtualPartitionHead);
        QCOMPARE(gApp.pVirtualPartitionHead, gApp.pVirtualPartitionTail);
        const VirtualPartitionNode n = *gApp.pVirtualPartitionHead;
        QCOMPARE(n.startSector, uint64_t(2048));
        QCOMPARE(n.sectorCount, uint64_t(2048));
        QCOMPARE(n.kind, 12u); // "MSDOS" boot sector
        FreeVirtualPartitionList();
    }

    // A Windows dynamic disk (public LDM sample) inside a virtual disk: the
    // private header, the database at the disk end and its simple volume.
    void dynamicDiskSimpleVolume()
    {
        AG_REQUIRE_TOOL(QStringLiteral("tar"));
        QTemporaryDir tmp;
        const auto r = AgTest::Run("tar", {"-xSJf", AgTest::TestDataDir() + "/volumes/ldm-2003r2.tar.xz", "-C", tmp.path(),
                                           "ldm-2003r2-simple-1.img"});
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // A flat VMDK over the raw dynamic disk.
        QVERIFY(WriteAll(tmp.filePath("dyn.vmdk"), "# Disk DescriptorFile\ncreateType=\"monolithicFlat\"\n"
                                                    "RW 102400 FLAT \"ldm-2003r2-simple-1.img\" 0\n"));
        QVERIFY(OpenAsPage(1, tmp.filePath("dyn.vmdk")));
        gApp.bVmMode = 1;
        FreeVirtualPartitionList();
        DynamicDiskIO io;
        QCOMPARE(io.ReadPrivateHeader(6), 1);
        QCOMPARE(io.dataAreaStart, uint64_t(63));
        QCOMPARE(io.databaseStart, uint64_t(100352));
        io.FindVmdb(102400 - 2048);
        QCOMPARE(io.bVmdbFound, 1u);
        QCOMPARE(io.vblkStart, uint64_t(100370));
        io.ReadLdmDatabase();
        QVERIFY(!io.disks.empty());
        QVERIFY(!io.partitions.empty());
        QVERIFY(!io.components.empty());
        // The database lists the volumes of the whole disk group; RAID-5 ones
        // are not taken and only the one volume on this disk is listed.
        QVERIFY(io.volumes.size() > 1);
        QVERIFY(!io.diskGuid.isEmpty());
        io.BuildPartitionList();
        QVERIFY(gApp.pVirtualPartitionHead);
        QCOMPARE(gApp.pVirtualPartitionHead, gApp.pVirtualPartitionTail);
        const VirtualPartitionNode n = *gApp.pVirtualPartitionHead;
        QCOMPARE(n.kind, 7u);
        QVERIFY(std::memcmp(n.firstSector + 3, "NTFS", 4) == 0);
        QVERIFY(n.startSector >= io.dataAreaStart);
        QVERIFY(n.startSector + n.sectorCount <= 102400);
        // The volume's boot sector gives its own size (the last sector holds
        // the backup boot sector).
        QCOMPARE(uint64_t(platform::LoadLE64(n.firstSector + 0x28)) + 1, n.sectorCount);
        FreeVirtualPartitionList();
    }

    // VBLK fields are read inside their 128-byte block: a length that runs
    // past it rejects the record.
    void vblkFieldsStayInBlock_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("disk record") << 0x34 << 5 << true;
        QTest::newRow("name past the block") << 0x34 << 200 << false;
        QTest::newRow("partition with fields past the block") << 0x33 << 90 << false;
    }
    void vblkFieldsStayInBlock()
    {
        QFETCH(int, type);
        QFETCH(int, nameLength);
        QFETCH(bool, accepted);
        uint8_t b[128] = {};
        std::memcpy(b, "VBLK", 4);
        b[0x13] = uint8_t(type);
        b[0x18] = 1;
        b[0x19] = 7;
        b[0x1A] = uint8_t(nameLength);
        std::memcpy(b + 0x1B, "Disk1", 5);
        DynamicDiskIO io;
        QCOMPARE(io.ParseVblk(b), accepted);
        if (accepted) QCOMPARE(io.disks.front().diskNumber, 1u);
    }

    void vhdxPartitions()
    {
        // MBR disk written without boot code: the signature alone counts.
        VirtualMachineRecovery vm;
        QVERIFY(vm.OpenVhdx(Fix("mbr-parts.vhdx")));
        QCOMPARE(gApp.bVhdxGpt, 0u);
        QCOMPARE(vm.lstVhdxMbrPartitions.size(), 1);
        const VhdxMbrPartition p = vm.lstVhdxMbrPartitions.front();
        QCOMPARE(p.entry[4], uint8_t(0x07));
        QCOMPARE(platform::LoadLE32(p.entry + 8), 2048u);
        QCOMPARE(p.fileSystemKind, uint8_t(kVhdxNtfs));
        // GPT disk: the basic-data partition with its kind; the MBR list is emptied.
        QVERIFY(vm.OpenVhdx(Fix("gpt-parts.vhdx")));
        QCOMPARE(gApp.bVhdxGpt, 1u);
        QVERIFY(vm.lstVhdxMbrPartitions.isEmpty());
        QCOMPARE(vm.lstVhdxGptPartitions.size(), 1);
        const VhdxGptPartition g = vm.lstVhdxGptPartitions.front();
        QCOMPARE(g.firstLba, uint64_t(2048));
        QCOMPARE(g.lastLba, uint64_t(4095));
        QCOMPARE(g.fileSystemKind, uint8_t(kVhdxFat32));
    }
};

} // namespace tst_images_virtual_machine

QTEST_GUILESS_MAIN(tst_images_virtual_machine::TestVirtualMachineRecovery)
#include "tst_images_virtual_machine.moc"
