// The partition page over a disk whose partition table is lost (FAT32, NTFS,
// exFAT and ext4), mapped as a disk of the machine: the rows have the start
// sectors `sfdisk -d` gave before the table was lost and the lengths
// `testdisk /list` gave; a picked row scans (the FAT reader on the selected
// node, as the program starts it) to the files `fls -r` lists. The list is
// saved, the program's state dropped and the drive list built again, and
// the file, added on the Resume Recovery page and continued, gives the same
// rows and the same scan. A save that cannot be written leaves the list
// unsaved, so that Back asks again. The rows' icons follow the theme and the
// flow, and a source is titled by its kind.
#include "platform/DeviceRegistry.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/FoundSink.h"
#include "recovery/images/ImageContainers.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/home/ResumeRecoveryWdgt.h"
#include "recovery/ui/main/LostVolumeScanWdgt.h"
#include "recovery/ui/main/VirtualMachineDriveWindow.h"
#include "recovery/disk/DriveByteSource.h"
#include "recovery/fs/apfs/ApfsRegistration.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace tst_lostvol_disk {

namespace {

QString Dir() { return AgTest::FixtureDir() + QStringLiteral("/lostparts4"); }

struct Row {
    QString name, fs, start, size;
    bool operator==(const Row& o) const { return name == o.name && fs == o.fs && start == o.start && size == o.size; }
};

QList<Row> RowsOf(QTreeWidget* tree)
{
    QList<Row> out;
    if (tree->topLevelItemCount() != 1)
        return out;
    QTreeWidgetItem* disk = tree->topLevelItem(0);
    for (int i = 0; i < disk->childCount(); ++i) {
        QTreeWidgetItem* r = disk->child(i);
        out << Row{r->text(kColDisk), r->text(kColFileSystem), r->text(kColStartSector), r->text(kColSize)};
    }
    return out;
}

QList<quint64> SfdiskStarts()
{
    QList<quint64> out;
    QFile f(Dir() + QStringLiteral("/sfdisk.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QRegularExpression re(QStringLiteral("start=\\s*(\\d+)"));
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(line));
        if (m.hasMatch())
            out << m.captured(1).toULongLong();
    }
    return out;
}

// The "Size in sectors" of testdisk's partition lines (" 1 P FAT32 LBA ... 81920 [label]").
QList<quint64> TestdiskLengths()
{
    QList<quint64> out;
    QFile f(Dir() + QStringLiteral("/testdisk.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QRegularExpression re(QStringLiteral("^\\s*\\d+ [P*LE] .*\\s(\\d+)(\\s+\\[.*\\])?\\s*$"));
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(line));
        if (m.hasMatch())
            out << m.captured(1).toULongLong();
    }
    return out;
}

// The regular files fls lists for a partition, without its own entries.
QStringList FlsFiles(int partition)
{
    QStringList out;
    QFile f(Dir() + QStringLiteral("/fls-%1.txt").arg(partition));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (!line.startsWith(QLatin1String("r/r")) || line.contains(QLatin1String("(Volume Label Entry)")))
            continue;
        const QString path = line.section(QLatin1Char('\t'), 1);
        if (!path.startsWith(QLatin1Char('$')))
            out << path;
    }
    out.sort();
    return out;
}

// The files a quick scan of the selected node finds (the FAT reader).
QStringList ScanSelected()
{
    QStringList out;
    CDosPartition reader;
    if (!gApp.pSelectedDrive || !reader.InitScanSource(gApp.pSelectedDrive))
        return out;
    FoundCollector found;
    if (reader.StartQuickScan(found) == 0)
        return out;
    for (const FoundEntry& e : found.Entries())
        if (!e.IsFolder() && !e.IsDeleted())
            out << found.PathOf(e);
    out.sort();
    return out;
}

DriveNode* MappedDisk()
{
    for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
        if (n->kind == uint8_t(DriveNodeKind::FixedDisk) || n->kind == uint8_t(DriveNodeKind::RemovableDisk))
            return n;
    return nullptr;
}

// Answers the next n modals: Yes to a question, OK to the rest.
void Answer(QStringList* seen, int n)
{
    for (int i = 0; i < n; ++i)
        AgTest::AnswerModals([seen](QWidget* w) {
        *seen << w->windowTitle();
        if (auto* box = qobject_cast<ExtendedMessageDlg*>(w)) {
            // The save question: Yes.
            if (box->YesButton) {
                box->YesButton->setChecked(true);
                box->accept();
                return;
            }
        }
        if (auto* d = qobject_cast<QDialog*>(w))
            d->accept();
        });
}

bool RunSearch(LostVolumeScanWdgt& page, bool extensive)
{
    QSignalSpy complete(&page.SearchThread(), &ThreadForSearchVolume::CompleteProcess);
    if (extensive)
        page.OnExtensiveSearchLostVolume();
    else
        page.StartSearch();
    // The completion message is answered inside the wait.
    return AgTest::WaitForThreadEnd(page.SearchThread(), 240000) && complete.size() == 1;
}

} // namespace

class TestLostVolumeDisk : public QObject {
    Q_OBJECT
private slots:
    // The image formats, as the program's start-up registers them.
    void initTestCase()
    {
        RegisterImageContainers();
        apfs::RegisterApfsReader();
    }
    void init()
    {
        gApp.nProductCode = kProductDataRecovery;
        gApp.nThemeCode = 3;
    }
    void cleanup()
    {
        AgTest::ClearModalAnswers();
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
        platform::DeviceRegistry::Instance().ClearImageMapping();
        gApp.bLostVolumeScanSaved = 1;
    }

    void wipedDiskSearchSaveAndResume()
    {
        if (!QFile::exists(Dir() + QStringLiteral("/disk.img")))
            QSKIP("the lost-parts4 fixture was not built");
        const QList<quint64> starts = SfdiskStarts();
        const QList<quint64> lengths = TestdiskLengths();
        QCOMPARE(starts.size(), 4);
        QTemporaryDir tmp;
        const QString saved = tmp.filePath(QStringLiteral("four.lost"));
        QList<Row> searchedRows;
        QStringList searchedScan;
        {
            platform::DeviceRegistry::Instance().MapImageFiles({Dir() + QStringLiteral("/disk.img")});
            LoadDeviceLists();
            DriveNode* disk = MappedDisk();
            QVERIFY(disk);
            gApp.pSelectedDrive = disk;
            QStringList seen;
            Answer(&seen, 2); // the two completion messages
            LostVolumeScanWdgt page;
            page.SetPageId(10);
            page.show();
            QVERIFY(RunSearch(page, false));
            QVERIFY(RunSearch(page, true)); // ext4 comes from the extensive search
            QTreeWidget* tree = page.PartitionTree();
            QCOMPARE(tree->topLevelItemCount(), 1);
            QTreeWidgetItem* source = tree->topLevelItem(0);
            QCOMPARE(source->text(kColRowCode), QStringLiteral("1"));
            QCOMPARE(source->text(kColType), QStringLiteral("Local Disk"));
            QVERIFY(!source->icon(kColDisk).isNull());
            QCOMPARE(source->childCount(), 4);
            const QStringList fs{"FAT32", "NTFS", "exFAT", "EXTx"};
            for (int i = 0; i < 4; ++i) {
                QTreeWidgetItem* row = source->child(i);
                QCOMPARE(row->text(kColFileSystem), fs[i]);
                QCOMPARE(row->text(kColStartSector).toULongLong(), starts[i]);
                QVERIFY(!row->icon(kColDisk).isNull());
                // The row's own node, by the number the row carries.
                page.GetLostVolumeForRecovery(row, 0);
                QVERIFY(gApp.pSelectedDrive);
                // ext4 comes from the extensive search only (kind 3).
                QCOMPARE(int(gApp.pSelectedDrive->kind), i == 3 ? 3 : 2);
                const VolumeRecord* v = VolumeOf(gApp.pSelectedDrive);
                QCOMPARE(uint64_t(v->firstSector), uint64_t(starts[i]));
                // The partition's length, NTFS's last sector (its backup
                // boot sector) included.
                if (lengths.size() == 4)
                    QCOMPARE(uint64_t(v->sectorCount), uint64_t(lengths[i]));
            }
            // Picked, the FAT32 row scans to what fls lists.
            page.GetLostVolumeForRecovery(source->child(0), 0);
            tree->setCurrentItem(source->child(0));
            QVERIFY(page.CheckPartitionSelected());
            QVERIFY(page.CheckScannablePartition());
            searchedScan = ScanSelected();
            QVERIFY(!searchedScan.isEmpty());
            QCOMPARE(searchedScan, FlsFiles(1));
            searchedRows = RowsOf(tree);

            // A full volume: the save fails, the list stays unsaved, and
            // Back asks again (and, answered Yes, saves this time).
            page.SetSaveFileChooser([&saved](const QString& name) {
                return name.contains(QLatin1Char(':')) ? QString() : saved;
            });
            QStringList backSteps;
            page.SetBackStep([&backSteps](bool remove, const QString& step) {
                backSteps << QStringLiteral("%1 %2").arg(remove).arg(step);
            });
            QCOMPARE(int(gApp.bLostVolumeScanSaved), 0);
            {
                struct rlimit old;
                QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
                void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
                struct rlimit small = old;
                small.rlim_cur = 5000;
                QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
                seen.clear();
                Answer(&seen, 2);
                QVERIFY(!page.GoBack());
                setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, previous);
                QVERIFY(seen.size() >= 2); // the question, then why the save failed
                QVERIFY(!QFile::exists(saved));
                QCOMPARE(int(gApp.bLostVolumeScanSaved), 0);
                QVERIFY(backSteps.isEmpty());
            }
            seen.clear();
            Answer(&seen, 2); // the question, then "Scan Saved"
            QVERIFY(page.GoBack());
            QCOMPARE(seen.size(), 2);
            QVERIFY(QFile::exists(saved));
            QCOMPARE(int(gApp.bLostVolumeScanSaved), 1);
            QCOMPARE(backSteps, QStringList{QStringLiteral("1 BackToLostVolumeSearchPage")});
            // Saved once, Back asks nothing more.
            seen.clear();
            QVERIFY(page.GoBack());
            QVERIFY(seen.isEmpty());
        }
        // The file as a reader of its own sees it.
        const AgTest::ProcessResult py = AgTest::Run(
            QStringLiteral("python3"), {AgTest::SourceDir() + QStringLiteral("/tests/lostvol/lostpart_read.py"), saved});
        QCOMPARE(py.exitCode, 0);
        QCOMPARE(py.out.count('\n'), 5); // its header line and four partitions

        // "Restart": nothing of the search is left; the drives are read again.
        FreeDriveNodes(gApp.pDriveListHead);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = nullptr;
        platform::DeviceRegistry::Instance().MapImageFiles({Dir() + QStringLiteral("/disk.img")});
        LoadDeviceLists();
        QVERIFY(MappedDisk());

        LostVolumeScanWdgt page;
        page.SetPageId(4);
        ResumeRecoveryWdgt resume;
        resume.SetFileChooser([&saved] { return saved; });
        resume.SetLostVolumeHandler([&page](const QString& path) { page.LoadLostPartitionScanInfo(path); });
        resume.OnAdd();
        resume.OnContinue();
        QTreeWidget* tree = page.PartitionTree();
        QCOMPARE(RowsOf(tree), searchedRows);
        QTreeWidgetItem* source = tree->topLevelItem(0);
        QVERIFY(source->text(kColId).isEmpty());
        QCOMPARE(source->child(0)->text(kColRowCode), QString());
        QCOMPARE(page.nSearchMode, 6);
        // The restored FAT32 partition scans as before.
        page.GetLostVolumeForRecovery(source->child(0), 0);
        QVERIFY(gApp.pSelectedDrive);
        QCOMPARE(uint64_t(VolumeOf(gApp.pSelectedDrive)->firstSector), uint64_t(starts[0]));
        QCOMPARE(ScanSelected(), searchedScan);
        // The source row of a restored list selects nothing.
        page.GetLostVolumeForRecovery(source, 0);
        QVERIFY(!gApp.pSelectedDrive);

        // Loaded twice, the file replaces its first load.
        int found = 0;
        QVERIFY(page.LoadLostPartitionScanInfo(saved));
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            found += n->kind == uint8_t(DriveNodeKind::LostVolume2) || n->kind == uint8_t(DriveNodeKind::LostVolume3) ? 1 : 0;
        QCOMPARE(found, 4);
        // Every node number is one node's.
        QSet<uint16_t> numbers;
        int nodes = 0;
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next, ++nodes)
            numbers.insert(n->nodeNumber);
        QCOMPARE(numbers.size(), nodes);
    }

    // The virtual machine's disk (the node the virtual-disk pages make) is
    // searched in its image file, titled by its platform, and its
    // partitions are marked as lying on it. A virtual-disk mode left on
    // does not make a real disk a virtual one.
    void virtualDiskSearch()
    {
        const QString vdi = Dir() + QStringLiteral("/disk.vdi");
        if (!QFile::exists(vdi))
            QSKIP("the lost-parts4 fixture was not built");
        DiskRecord* d = NewDiskRecord();
        d->virtualDiskMarker = kVirtualDiskMarker;
        d->sectorSizeFactor = 1;
        SetText16(d->sizeText, sizeof d->sizeText, QStringLiteral("97 MB"));
        DriveNode* vm = NewDriveNode(DriveNodeKind::FixedDisk, 0, d);
        gApp.pDriveListHead = gApp.pDriveListLast = gApp.pSelectedDrive = vm;
        gApp.bVmMode = 1;
        gApp.nVmImageType = 2;
        gApp.strVmImagePath = vdi;
        QStringList seen;
        Answer(&seen, 1);
        LostVolumeScanWdgt page;
        page.SetPageId(14);
        page.show();
        QVERIFY(RunSearch(page, false));
        QTreeWidgetItem* source = page.PartitionTree()->topLevelItem(0);
        QVERIFY(source);
        QCOMPARE(source->text(kColDisk), QStringLiteral("VirtualBox"));
        QCOMPARE(source->text(kColType), QStringLiteral("Virtual Disk"));
        QCOMPARE(source->childCount(), 3);
        const QList<quint64> starts = SfdiskStarts();
        for (int i = 0; i < 3; ++i) {
            QTreeWidgetItem* row = source->child(i);
            QCOMPARE(row->text(kColKind), QStringLiteral("Partition"));
            QCOMPARE(row->text(kColStartSector).toULongLong(), starts[i]);
            page.GetLostVolumeForRecovery(row, 0);
            QVERIFY(IsVirtualDiskNode(gApp.pSelectedDrive));
        }
        QCOMPARE(LostVolumeScanWdgt::SourceRowIcon(3, 14, true, false),
                 QStringLiteral(":/images/Res/Rainbow/img_VMSearchDrive.png"));
        gApp.bVmMode = 0;
        gApp.nVmImageType = 0;
        gApp.strVmImagePath.clear();
    }

    // Page 14 over the same disk, intact, as a VMware disk: the virtual
    // disk and its four partitions are listed (starts as sfdisk gave them),
    // each row selects exactly its node, and the FAT32 partition scans, read
    // from the image file, to what fls lists. Back leaves the virtual-disk
    // mode; an image that is no virtual disk lists nothing and says so.
    void virtualDiskPartitionsPage()
    {
        const QString vmdk = Dir() + QStringLiteral("/intact.vmdk");
        if (!QFile::exists(vmdk))
            QSKIP("the lost-parts4 fixture was not built");
        gApp.nVmImageType = 1;
        VirtualMachineDriveWindow page;
        bool wentBack = false;
        page.SetBackStep([&wentBack] { wentBack = true; });
        page.ResetForNewImage();
        page.SetImagePath(vmdk);
        QVERIFY(page.OpenSelectedImage());
        QTreeWidget* tree = page.PartitionTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* disk = tree->topLevelItem(0);
        QCOMPARE(disk->text(0), QStringLiteral("VMware"));
        QCOMPARE(disk->childCount(), 4);
        const QList<quint64> starts = SfdiskStarts();
        const QStringList fs{"FAT32", "NTFS", "exFAT", "EXTx"};
        for (int i = 0; i < 4; ++i) {
            page.GetVirtualDrive(disk->child(i), 0);
            QVERIFY(gApp.pSelectedDrive);
            QVERIFY(IsVirtualDiskNode(gApp.pSelectedDrive));
            QCOMPARE(uint64_t(VolumeOf(gApp.pSelectedDrive)->firstSector), uint64_t(starts[i]));
            QCOMPARE(Text16(VolumeOf(gApp.pSelectedDrive)->fileSystemName, 64), fs[i]);
        }
        QCOMPARE(int(KindOf(gApp.pSelectedDrive)), int(DriveNodeKind::LinuxVolume));
        page.GetVirtualDrive(disk->child(0), 0);
        QVERIFY(page.CheckPartitionSelected());
        QVERIFY(!page.ListsSelectedDisk());
        QCOMPARE(ScanSelected(), FlsFiles(1));
        // The disk row selects the virtual disk (for the lost-partition search).
        page.GetVirtualDrive(disk, 0);
        QVERIFY(page.ListsSelectedDisk());
        // Every node number is one node's.
        QSet<uint16_t> numbers;
        int nodes = 0;
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next, ++nodes)
            numbers.insert(n->nodeNumber);
        QCOMPARE(numbers.size(), nodes);
        page.OnBackPage();
        QVERIFY(wentBack);
        QCOMPARE(int(gApp.bVmMode), 0);
        QVERIFY(!gApp.pSelectedDrive);

        // A file that is no virtual disk: the invalid-image message, no rows,
        // and the nodes of the image before are gone.
        QTemporaryDir tmp;
        const QString bogus = tmp.filePath(QStringLiteral("bogus.vmdk"));
        QVERIFY(AgTest::WriteAll(bogus, QByteArray(4096, 'x')));
        QStringList seen;
        Answer(&seen, 1);
        gApp.nVmImageType = 1;
        page.SetImagePath(bogus);
        QVERIFY(!page.OpenSelectedImage());
        QCOMPARE(seen.size(), 1);
        QCOMPARE(tree->topLevelItemCount(), 0);
        for (DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            QVERIFY(!IsVirtualDiskNode(n));
        gApp.bVmMode = 0;
        gApp.nVmImageType = 0;
        gApp.strVmImagePath.clear();
    }

    // Page 14 over a dynamic disk holding both pieces of a spanned volume
    // and over a disk with two APFS containers: the spanned volume is one
    // node that reads the volume's bytes (its two pieces joined), each APFS
    // volume a node of its own with its name and container.
    void virtualDiskJoinedAndApfsNodes()
    {
        const QString vm = AgTest::FixtureDir() + QStringLiteral("/vmparts");
        if (!QFile::exists(vm + QStringLiteral("/ldm/joined.vmdk")) || !QFile::exists(vm + QStringLiteral("/apfs/disk.vmdk")))
            QFAIL("the vm-partition-disks fixture lacks its LDM or APFS disks (shared test data, ldmtool, mkapfs)");
        gApp.nVmImageType = 1;
        VirtualMachineDriveWindow page;
        page.ResetForNewImage();
        page.SetImagePath(vm + QStringLiteral("/ldm/joined.vmdk"));
        QVERIFY(page.OpenSelectedImage());
        QTreeWidgetItem* disk = page.PartitionTree()->topLevelItem(0);
        QVERIFY(disk);
        QCOMPARE(disk->childCount(), 1);
        page.GetVirtualDrive(disk->child(0), 0);
        const DriveNode* volume = gApp.pSelectedDrive;
        QVERIFY(volume && IsVirtualDiskNode(volume));
        QVERIFY(VolumeOf(volume)->assembledSourceId != 0);
        QCOMPARE(Text16(VolumeOf(volume)->fileSystemName, 64), QStringLiteral("NTFS"));
        QString error;
        std::unique_ptr<ByteSource> bytes = OpenDriveByteSource(volume, &error);
        QVERIFY2(bytes, qPrintable(error));
        QCOMPARE(bytes->Size(), uint64_t(192512) * 512);
        QCryptographicHash sha(QCryptographicHash::Sha256);
        std::vector<char> buf(1 << 20);
        for (uint64_t at = 0; at < bytes->Size(); at += buf.size()) {
            const size_t n = size_t(std::min<uint64_t>(buf.size(), bytes->Size() - at));
            QVERIFY(bytes->ReadExact(at, buf.data(), n));
            sha.addData(buf.data(), int(n));
        }
        QCOMPARE(sha.result().toHex(), AgTest::ReadAll(vm + QStringLiteral("/ldm/joined.sha256")).trimmed());

        page.ResetForNewImage();
        page.SetImagePath(vm + QStringLiteral("/apfs/disk.vmdk"));
        QVERIFY(page.OpenSelectedImage());
        disk = page.PartitionTree()->topLevelItem(0);
        QVERIFY(disk);
        QCOMPARE(disk->childCount(), 2);
        const QStringList names{QStringLiteral("apfs_test"), QStringLiteral("Ambergleam Photos")};
        QSet<uint32_t> containers;
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(disk->child(i)->text(0), names[i]);
            page.GetVirtualDrive(disk->child(i), 0);
            QVERIFY(gApp.pSelectedDrive);
            QCOMPARE(int(KindOf(gApp.pSelectedDrive)), int(DriveNodeKind::ApfsVolume));
            const VolumeRecord* v = VolumeOf(gApp.pSelectedDrive);
            QCOMPARE(int(v->family), int(VolumeFamily::Apfs));
            QCOMPARE(Text16(v->label, 66), QStringLiteral("APFS Disk"));
            QVERIFY(v->volumeObjectId != 0);
            containers.insert(v->containerOrdinal);
        }
        QCOMPARE(containers.size(), 2);
        page.OnBackPage();
        gApp.nVmImageType = 0;
    }

    void damagedFileLoadsNothingAndSaysWhy()
    {
        QTemporaryDir tmp;
        const QString path = tmp.filePath(QStringLiteral("cut.lost"));
        QVERIFY(AgTest::WriteAll(path, QByteArray(3000, '\0')));
        QStringList seen;
        AgTest::AnswerModals([&seen](QWidget* w) {
            seen << w->metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->accept();
        });
        LostVolumeScanWdgt page;
        QVERIFY(!page.LoadLostPartitionScanInfo(path));
        QTRY_COMPARE(seen.size(), 1); // the reason, shown without waiting
        QCOMPARE(page.PartitionTree()->topLevelItemCount(), 0);
        QVERIFY(!gApp.pDriveListHead);
    }

    void rowIcons_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<uint>("pageId");
        QTest::addColumn<bool>("vm");
        QTest::addColumn<bool>("raid");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("partition");
        const QString res = QStringLiteral(":/images/Res/Rainbow/");
        QTest::newRow("vibrant, search") << 3 << 10u << false << false << res + "img_SearchDrive.png"
                                         << res + "img_LostVolume.png";
        QTest::newRow("vibrant, image") << 3 << 6u << false << false << res + "img_DriveRFI.png"
                                        << res + "img_LostVolumeROI.png";
        QTest::newRow("vibrant, imaging") << 3 << 12u << false << false << res + "img_DriveImageCreate.png"
                                          << res + "img_LostVolumeImaging.png";
        QTest::newRow("vibrant, forensic") << 3 << 22u << false << false << res + "img_ForensicVolume.png"
                                           << res + "img_ForensicLostVolume.png";
        // Virtual disk before RAID before the page id.
        QTest::newRow("vibrant, virtual disk") << 3 << 22u << true << true << res + "img_VMSearchDrive.png"
                                               << res + "img_VMLostVolume.png";
        QTest::newRow("vibrant, RAID") << 3 << 6u << false << true << ":/images/RAID/Rainbow/img_RAIDVolume.png"
                                       << ":/images/RAID/Rainbow/img_RAIDLostVolume.png";
        QTest::newRow("dark, forensic") << 2 << 22u << false << false << ":/images/Res/Dark/img_SearchDrive.png"
                                        << ":/images/Res/Dark/img_LostVolume.png";
        QTest::newRow("light, virtual disk") << 1 << 14u << true << false << ":/images/Res/Light/img_SearchDrive.png"
                                             << ":/images/Res/Light/img_LostVolume.png";
    }
    void rowIcons()
    {
        QFETCH(int, theme);
        QFETCH(uint, pageId);
        QFETCH(bool, vm);
        QFETCH(bool, raid);
        QFETCH(QString, source);
        QFETCH(QString, partition);
        QCOMPARE(LostVolumeScanWdgt::SourceRowIcon(theme, pageId, vm, raid), source);
        QCOMPARE(LostVolumeScanWdgt::PartitionRowIcon(theme, pageId, vm, raid), partition);
        // Every picture is drawn.
        QVERIFY2(!QPixmap(source).isNull(), qPrintable(source));
        QVERIFY2(!QPixmap(partition).isNull(), qPrintable(partition));
        for (bool part : {false, true}) {
            const QString restored = LostVolumeScanWdgt::RestoredRowIcon(theme, part);
            QVERIFY2(!QPixmap(restored).isNull(), qPrintable(restored));
        }
    }

    // The search animation of each theme: thirteen frames, each drawn and
    // each unlike the one before; the frames go round from the first after
    // the thirteenth, and the label keeps the last one shown when the
    // animation ends. Without a theme there are none. The back button's
    // three pictures are drawn for each theme.
    void searchAnimation_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("folder");
        QTest::newRow("light") << 1 << "Light";
        QTest::newRow("dark") << 2 << "Dark";
        QTest::newRow("vibrant") << 3 << "Vibrant";
        QTest::newRow("no theme") << 0 << "";
    }
    void searchAnimation()
    {
        QFETCH(int, theme);
        QFETCH(QString, folder);
        const QStringList frames = LostVolumeScanWdgt::AnimationFrames(theme);
        QCOMPARE(frames.size(), folder.isEmpty() ? 0 : 13);
        QImage previous;
        for (int i = 0; i < frames.size(); ++i) {
            QCOMPARE(frames[i], QStringLiteral(":/images/RecoverAnimation/LostVolume/%1/%2.png").arg(folder).arg(i + 1));
            const QImage image(frames[i]);
            QVERIFY2(!image.isNull(), qPrintable(frames[i]));
            QVERIFY(image != previous);
            previous = image;
        }
        const QString sheet = LostVolumeScanWdgt::BackButtonSheet(theme);
        if (theme) {
            const QString base = QStringLiteral(":/images/Res/%1/img_LostScreenBack")
                                     .arg(theme == 3 ? QStringLiteral("Rainbow") : folder);
            for (const char* state : {"", "Hover", "Pressed"}) {
                const QString picture = base + QLatin1String(state) + QStringLiteral(".png");
                QVERIFY2(sheet.contains(QStringLiteral("url(%1)").arg(picture)), qPrintable(sheet));
                QVERIFY2(!QPixmap(picture).isNull(), qPrintable(picture));
            }
        } else {
            QVERIFY(!sheet.contains(QStringLiteral("url(")));
        }

        const uint8_t before = gApp.nThemeCode;
        gApp.nThemeCode = uint8_t(theme);
        {
            LostVolumeScanWdgt page;
            page.OnImageRotateStart();
            QCOMPARE(page.AnimationFrameCount(), int(frames.size()));
            auto shown = [&page] { return page.AnimationLabel()->pixmap(Qt::ReturnByValue).toImage(); };
            for (int tick = 0; tick < 14; ++tick)
                page.OnSetImageAtIndex();
            if (!frames.isEmpty()) {
                // The fourteenth tick shows the first frame again.
                QCOMPARE(shown(), QImage(frames[0]).convertToFormat(shown().format()));
                for (int tick = 0; tick < 12; ++tick)
                    page.OnSetImageAtIndex();
                QCOMPARE(shown(), QImage(frames[12]).convertToFormat(shown().format()));
            }
            page.OnImageRotateFinish();
            QCOMPARE(page.AnimationFrameCount(), 0);
            page.OnSetImageAtIndex();
            if (!frames.isEmpty())
                QCOMPARE(shown(), QImage(frames[12]).convertToFormat(shown().format()));
            // A search's start shows the label with the frames the
            // animation loaded, its end hides it behind the first frame.
            page.OnImageRotateStart();
            page.OnInitSearchLostVolume(0);
            QCOMPARE(page.AnimationFrameCount(), int(frames.size()));
            QVERIFY(page.AnimationLabel()->isVisibleTo(&page));
            page.OnFinishSearchLostVolume(0);
            QVERIFY(!page.AnimationLabel()->isVisibleTo(&page));
            if (!frames.isEmpty())
                QCOMPARE(shown(), QImage(frames[0]).convertToFormat(shown().format()));
        }
        gApp.nThemeCode = before;
    }

    // The proposed name of a saved search: its date with the day and month
    // named in the interface language (today's, or tomorrow's when the day
    // ends meanwhile).
    void proposedNameInTheInterfaceLanguage()
    {
        const QLocale german(QLocale::German, QLocale::Germany);
        const QDate before = QDate::currentDate();
        LostVolumeScanWdgt page;
        QString name;
        page.SetSaveFileChooser([&name](const QString& proposed) {
            name = proposed;
            return QString(); // cancelled
        });
        gApp.bLangDE = 1;
        const bool saved = page.SaveLostPartitionScanInfo();
        gApp.bLangDE = 0;
        QVERIFY(!saved);
        const QString format = QStringLiteral("(ddd MMM d yyyy ");
        QVERIFY2(name.contains(german.toString(before, format))
                     || name.contains(german.toString(before.addDays(1), format)),
                 qPrintable(name));
        QVERIFY2(!name.contains(QLatin1Char(':')), qPrintable(name));
    }

    void sourceTitles()
    {
        DiskRecord* disk = NewDiskRecord();
        DiskIdentity* id = NewDiskIdentity();
        disk->identity = id;
        DriveNode* fixed = NewDriveNode(DriveNodeKind::FixedDisk, 128, disk);
        DriveNode* raid = NewDriveNode(DriveNodeKind::RaidSetVolume16, 400, NewDiskRecord());
        DriveNode* image = NewDriveNode(DriveNodeKind::RemovableDiskImage, 401, nullptr);
        SetBackingPath(image, QStringLiteral("/data/old/laptop.img"));
        fixed->next = raid;
        raid->next = image;
        gApp.pDriveListHead = fixed;
        gApp.pDriveListLast = image;

        QCOMPARE(LostVolumeScanWdgt::SourceTitle(fixed, -1, false, 0), QStringLiteral("Untitled Disk (000000000000)"));
        SetText8(id->model, sizeof id->model, "WDC WD10");
        SetText8(id->serialNumber, sizeof id->serialNumber, "S123");
        QCOMPARE(LostVolumeScanWdgt::SourceTitle(fixed, -1, false, 0), QStringLiteral("WDC WD10 (S123)"));
        QCOMPARE(LostVolumeScanWdgt::SourceTitle(image, -1, false, 0), QStringLiteral("laptop.img"));
        for (int level : {0, 5, 6})
            QCOMPARE(LostVolumeScanWdgt::SourceTitle(raid, level, false, 0), QStringLiteral("RAID %1").arg(level));
        QVERIFY(LostVolumeScanWdgt::SourceTitle(raid, 1, false, 0).isEmpty());
        // A virtual disk is titled by its platform only when it is the
        // virtual machine's own disk.
        QVERIFY(LostVolumeScanWdgt::SourceTitle(fixed, -1, true, 2).isEmpty());
        disk->virtualDiskMarker = 11;
        const QStringList platforms{"VMware", "VirtualBox", "VirtualPC", "Hyper-V"};
        for (uint32_t t = 1; t <= 4; ++t)
            QCOMPARE(LostVolumeScanWdgt::SourceTitle(fixed, -1, true, t), platforms[int(t) - 1]);
        QVERIFY(LostVolumeScanWdgt::SourceTitle(fixed, -1, true, 5).isEmpty());
    }
};

} // namespace tst_lostvol_disk

QTEST_MAIN(tst_lostvol_disk::TestLostVolumeDisk)
#include "tst_lostvol_disk.moc"
