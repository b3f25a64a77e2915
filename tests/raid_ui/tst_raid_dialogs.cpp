// The RAID build and run dialogs and the RAID partition page over member
// images striped here (RAID 5 of three members) from the shared source
// disk, mapped as disks: the build dialog's map and refusals, the search on
// its worker ranking the true parameters first, "Show Volume List" handing
// the virtual disk's partitions to page 16, Stop ending a big search, and
// the no-result texts with and without the lab offer. The members are only
// read.
#include "platform/DeviceRegistry.h"
#include "platform/Settings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DeviceLoad.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/disk/SectorReader.h"
#include "recovery/ui/dialogs/ExtendedMessageDlg.h"
#include "recovery/ui/raid/RAIDBuildDialog.h"
#include "recovery/ui/raid/RAIDPages.h"
#include "recovery/ui/raid/RAIDProcessDialog.h"
#include "recovery/ui/raid/RaidUiState.h"
#include "tests/raid_ui/ModalAnswers.h"
#include "tests/support/LanguageTexts.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>
#include <random>
#include "tests/support/ProgramResources.h"

namespace tst_raid_dialogs {

namespace {
const QString kProductKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Veltran Data Recovery\\RAID Dialog Test");
constexpr int kRunWaitMs = 600000; // generous: a busy two-core machine under the sanitizers

std::unique_ptr<QSettings> Store()
{
    return platform::OpenRegistryKey(kProductKey);
}

// RAID 5 members of a source: for stripe row r the parity member and the
// data members in block order, by the parity order (1 LS, 2 LA, 3 RS, 4 RA).
std::vector<QByteArray> StripeRaid5(const QByteArray& src, int n, int order, uint32_t blockKb)
{
    const size_t block = size_t(blockKb) * 1024;
    const uint64_t rows = uint64_t(src.size()) / (block * size_t(n - 1));
    std::vector<QByteArray> out(size_t(n), QByteArray(int(rows * block), '\0'));
    for (uint64_t r = 0; r < rows; ++r) {
        const int k = int(r % uint64_t(n));
        const bool left = order <= 2, sync = order == 1 || order == 3;
        const int p = left ? n - 1 - k : k;
        std::vector<int> data;
        for (int j = 0; j < n; ++j) {
            const int m = sync ? (p + 1 + j) % n : j;
            if (m != p)
                data.push_back(m);
        }
        const size_t at = size_t(r * block);
        char* parity = out[size_t(p)].data() + at;
        for (int j = 0; j < n - 1; ++j) {
            const char* from = src.constData() + (r * uint64_t(n - 1) + uint64_t(j)) * block;
            std::memcpy(out[size_t(data[size_t(j)])].data() + at, from, block);
            for (size_t i = 0; i < block; ++i)
                parity[i] = char(parity[i] ^ from[i]);
        }
    }
    return out;
}

QByteArray Sha(const QByteArray& b)
{
    return QCryptographicHash::hash(b, QCryptographicHash::Sha256);
}

// Answers the program's message boxes: a question box with Yes (or No),
// any other message box with its close; the texts seen are kept.
struct ModalLog {
    explicit ModalLog(bool yes)
        : answers([this, yes](QWidget* modal) {
              auto* box = qobject_cast<MessageBoxBase*>(modal);
              if (!box)
                  return false;
              texts << box->textEdit->toPlainText();
              if (auto* question = qobject_cast<ExtendedMessageDlg*>(box))
                  (yes ? question->YesButton : question->NoButton)->click();
              else
                  box->reject();
              return true;
          })
    {}
    QStringList texts;
    ModalAnswers answers;
};

QTreeWidgetItem* RowNamed(QTreeWidget* tree, const QString& name)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name)
            return tree->topLevelItem(i);
    return nullptr;
}

void Check(QTreeWidget* list, const QStringList& entries)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setCheckState(0, entries.contains(list->topLevelItem(i)->text(0)) ? Qt::Checked
                                                                                                 : Qt::Unchecked);
}
} // namespace

} // namespace tst_raid_dialogs
Q_DECLARE_METATYPE(DriveNode*)
namespace tst_raid_dialogs {

class TestRaidDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void buildDialogMapAndOrder();
    void buildRefusals_data();
    void buildRefusals();
    void searchFindsTheSetAndListsIt();
    void stopEndsABigSearch();
    void noResultTexts_data();
    void noResultTexts();
    void capIsTold();
    void keysOfTheRunDialog_data();
    void keysOfTheRunDialog();
    void textsInEveryLanguage_data();
    void textsInEveryLanguage();

private:
    void MapMembers(const QStringList& paths);
    QByteArray m_source;
    QList<QPair<uint64_t, uint64_t>> m_mmls;
    QTemporaryDir m_dir;
};

void TestRaidDialogs::initTestCase()
{
    InitProgramResources();
    qRegisterMetaType<DriveNode*>();
    gApp.strProductKey = kProductKey;
    gApp.nProductCode = kProductDataRecovery;
    gApp.nThemeCode = 2;
    QFile f(AgTest::FixtureDir() + QStringLiteral("/raid-source/source.img"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    m_source = f.readAll();
    QFile mmls(AgTest::FixtureDir() + QStringLiteral("/raid-source/mmls.txt"));
    QVERIFY(mmls.open(QIODevice::ReadOnly));
    for (const QByteArray& line : mmls.readAll().split('\n')) {
        const QList<QByteArray> cols = line.simplified().split(' ');
        if (cols.size() >= 5 && cols[1].contains(':'))
            m_mmls.append({cols[2].toULongLong(), cols[4].toULongLong()});
    }
    QCOMPARE(m_mmls.size(), 3);
    QVERIFY(m_dir.isValid());
    // The drive list is rebuilt from the mapped images, without SMART.
    SetRaidDriveListBuilder([] {
        DeviceLoadOptions options;
        options.smart = false;
        InstallDeviceLists(BuildDeviceLists(options));
    });
}

void TestRaidDialogs::init()
{
    Store()->clear();
    RaidUi().results.clear();
    RaidUi().partitions.clear();
    RaidUi().resultsAvailable = RaidUi().driveListed = false;
}

void TestRaidDialogs::cleanup()
{
    gApp.bRaidMode = 0;
    gApp.pSelectedDrive = nullptr;
    InstallDeviceLists(DriveList());
    platform::DeviceRegistry::Instance().ClearImageMapping();
    ResetSectorReaderCache();
}

void TestRaidDialogs::cleanupTestCase()
{
    SetRaidDriveListBuilder({});
}

void TestRaidDialogs::MapMembers(const QStringList& paths)
{
    auto& registry = platform::DeviceRegistry::Instance();
    registry.MapImageFiles(paths);
    registry.Refresh();
    ResetSectorReaderCache();
    DeviceLoadOptions options;
    options.smart = false;
    InstallDeviceLists(BuildDeviceLists(options));
}

void TestRaidDialogs::buildDialogMapAndOrder()
{
    // Four small disks; RAID 5 of disks 2, 0, 3 and 1 shows the worked
    // Left Synchronous map in member columns, and the missing member's
    // column heads "Missing".
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        const QString p = m_dir.filePath(QStringLiteral("small%1.img").arg(i));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1 << 20, char(i + 1)));
        paths << p;
    }
    MapMembers(paths);
    RAIDBuildDialog dialog(1);
    QCOMPARE(dialog.SourceDiskTreeWidget->topLevelItemCount(), 5); // one missing row, four disks
    for (const char* name : {"Disk 2", "Disk 0", "Disk 3", "Disk 1"}) {
        QTreeWidgetItem* row = RowNamed(dialog.SourceDiskTreeWidget, QLatin1String(name));
        QVERIFY2(row, name);
        dialog.SourceDiskTreeWidget->clearSelection();
        row->setSelected(true);
        dialog.OnAddDrive();
    }
    QCOMPARE(dialog.OrderText(), QStringLiteral("2-0-3-1"));
    QTableWidget* map = dialog.MapTableWidget;
    QCOMPARE(map->columnCount(), 4);
    QStringList rows;
    for (int r = 0; r < map->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << map->item(r, c)->text();
        rows << cells.join(QLatin1Char(' '));
    }
    QCOMPARE(rows.join(QStringLiteral(" / ")), QStringLiteral("1 2 3 P / 5 6 P 4 / 9 P 7 8 / P 10 11 12"));
    QCOMPARE(map->horizontalHeaderItem(0)->text(), QStringLiteral("Disk 2"));
    // Down then up restores the order, start sectors included.
    {
        QTreeWidgetItem* first = dialog.DiskOrderDiskTreeWidget->topLevelItem(0);
        first->setText(4, QStringLiteral("63"));
        dialog.DiskOrderDiskTreeWidget->clearSelection();
        first->setSelected(true);
        dialog.OnDownDisk();
        QCOMPARE(dialog.OrderText(), QStringLiteral("0-2-3-1"));
        QCOMPARE(dialog.DiskOrderDiskTreeWidget->topLevelItem(1)->text(4), QStringLiteral("63"));
        dialog.OnUpDisk();
        QCOMPARE(dialog.OrderText(), QStringLiteral("2-0-3-1"));
        QCOMPARE(dialog.DiskOrderDiskTreeWidget->topLevelItem(0)->text(4), QStringLiteral("63"));
    }
    // The member's own start sector reaches the choices.
    RaidSearchChoices c;
    RaidCandidate k;
    int mode = -1;
    QString why;
    QVERIFY2(dialog.CollectChoices(&c, &k, &mode, &why), qPrintable(why));
    QCOMPARE(mode, 0);
    QCOMPARE(c.members.size(), size_t(4));
    QCOMPARE(uint64_t(c.members[0].startSector), 63ull);
    QCOMPARE(k.order, (std::vector<uint32_t>{2, 0, 3, 1}));
    // A missing member replaces disk 1: its column heads "Missing"; a new
    // level empties the order list and offers every disk again.
    QTreeWidgetItem* last = dialog.DiskOrderDiskTreeWidget->topLevelItem(3);
    dialog.DiskOrderDiskTreeWidget->clearSelection();
    last->setSelected(true);
    dialog.OnRemoveDrive();
    QTreeWidgetItem* missing = RowNamed(dialog.SourceDiskTreeWidget, QStringLiteral("Missing or Corrupt"));
    QVERIFY(missing);
    dialog.SourceDiskTreeWidget->clearSelection();
    missing->setSelected(true);
    dialog.OnAddDrive();
    QCOMPARE(dialog.OrderText(), QStringLiteral("2-0-3-M"));
    QCOMPARE(map->horizontalHeaderItem(3)->text(), QStringLiteral("Missing"));
    dialog.OnRAIDZeroClicked();
    QCOMPARE(dialog.DiskOrderDiskTreeWidget->topLevelItemCount(), 0);
    QCOMPARE(dialog.SourceDiskTreeWidget->topLevelItemCount(), 4); // RAID 0 offers no missing row
    QCOMPARE(map->rowCount(), 0);
}

void TestRaidDialogs::buildRefusals_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QStringList>("blocks");
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<QStringList>("starts");
    QTest::addColumn<QString>("message");
    const QStringList b{QStringLiteral("64 KB")}, o{QStringLiteral("Left Synchronous (backward dynamic)")},
        s{QStringLiteral("0")};
    QTest::newRow("RAID 0 of one") << 0 << 1 << false << b << o << s << "Select at least 2 disks to Build RAID.";
    QTest::newRow("RAID 5 of two") << 5 << 2 << false << b << o << s << "Select at least 3 disks to Build RAID.";
    QTest::newRow("RAID 6 of three") << 6 << 3 << false << b << o << s << "Select at least 4 disks to Build RAID.";
    QTest::newRow("no block size, nothing ticked")
        << 5 << 3 << true << QStringList() << QStringList() << QStringList() << "Select at least one block size.";
    QTest::newRow("no parity order") << 5 << 3 << true << b << QStringList() << s
                                     << "Select at least one parity order.";
    QTest::newRow("no start sector") << 5 << 3 << true << b << o << QStringList() << "Select at least one sector size.";
}

void TestRaidDialogs::buildRefusals()
{
    QFETCH(int, level);
    QFETCH(int, members);
    QFETCH(bool, manual);
    QFETCH(QStringList, blocks);
    QFETCH(QStringList, orders);
    QFETCH(QStringList, starts);
    QFETCH(QString, message);
    QStringList paths;
    for (int i = 0; i < 4; ++i) {
        const QString p = m_dir.filePath(QStringLiteral("refuse%1.img").arg(i));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1 << 20, char(0x40 + i)));
        paths << p;
    }
    MapMembers(paths);
    RAIDBuildDialog dialog(1);
    (level == 0 ? dialog.RAIDZeroButton : level == 5 ? dialog.RAIDFiveButton : dialog.RAIDSixButton)->click();
    for (int i = 0; i < members; ++i) {
        QTreeWidgetItem* row = RowNamed(dialog.SourceDiskTreeWidget, QStringLiteral("Disk %1").arg(i));
        QVERIFY(row);
        dialog.SourceDiskTreeWidget->clearSelection();
        row->setSelected(true);
        dialog.OnAddDrive();
    }
    if (manual)
        dialog.ManuallyRadioButton->click();
    Check(dialog.StripBlockSizeTreeWidget, blocks);
    Check(dialog.ParityOrderTreeWidget, orders);
    Check(dialog.SectorTreeWidget, starts);
    ModalLog log(false);
    dialog.BuildRaidButton->click();
    QCOMPARE(log.texts.size(), 1);
    QVERIFY2(log.texts.first().contains(message), qPrintable(log.texts.first()));
    QVERIFY(!dialog.ProcessDialog()); // nothing runs
}

void TestRaidDialogs::searchFindsTheSetAndListsIt()
{
    // RAID 5 of three members, Right Asynchronous, 64 KB blocks, entered in
    // reverse so that the true order is not the first one tried.
    const std::vector<QByteArray> members = StripeRaid5(m_source, 3, 4, 64);
    QStringList paths;
    std::vector<QByteArray> before;
    for (int m = 0; m < 3; ++m) {
        const QString p = m_dir.filePath(QStringLiteral("member%1.img").arg(m));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(members[size_t(m)]), qint64(members[size_t(m)].size()));
        paths << p;
        before.push_back(Sha(members[size_t(m)]));
    }
    MapMembers(paths);
    auto* build = new RAIDBuildDialog(1);
    build->setAttribute(Qt::WA_DeleteOnClose);
    for (const char* name : {"Disk 2", "Disk 1", "Disk 0"}) {
        QTreeWidgetItem* row = RowNamed(build->SourceDiskTreeWidget, QLatin1String(name));
        QVERIFY2(row, name);
        build->SourceDiskTreeWidget->clearSelection();
        row->setSelected(true);
        build->OnAddDrive();
    }
    build->ManuallyRadioButton->click();
    Check(build->StripBlockSizeTreeWidget,
          {QStringLiteral("16 KB"), QStringLiteral("32 KB"), QStringLiteral("64 KB"), QStringLiteral("128 KB")});
    Check(build->ParityOrderTreeWidget,
          {QStringLiteral("Left Synchronous (backward dynamic)"), QStringLiteral("Left Asynchronous (backward)"),
           QStringLiteral("Right Synchronous (forward dynamic)"), QStringLiteral("Right Asynchronous (forward)")});
    Check(build->SectorTreeWidget, {QStringLiteral("0")});
    QPointer<RAIDBuildDialog> guard(build);
    build->BuildRaidButton->click();
    QVERIFY(guard); // hidden, not deleted: it was not closed
    QPointer<RAIDProcessDialog> run = build->ProcessDialog();
    QVERIFY(run);
    QVERIFY(!build->isVisible());
    QCOMPARE(run->Mode(), int(RAIDProcessDialog::kSearch));
    QSignalSpy finished(run.data(), &RAIDProcessDialog::RunFinished);
    // The search works on its worker: the dialog is up and answers while
    // it runs (its close button is off until the end).
    if (run->Running())
        QVERIFY(!run->pCloseButton->isEnabled());
    QVERIFY(finished.count() > 0 || finished.wait(kRunWaitMs));
    QVERIFY(!run->NoRaidFound());
    QTreeWidget* results = run->RAIDTreeWidget;
    QVERIFY(results->topLevelItemCount() >= 1);
    QTreeWidgetItem* top = results->topLevelItem(0);
    QCOMPARE(top->text(2), QStringLiteral("100%"));
    QVERIFY2(top->text(0).endsWith(QStringLiteral("HDD Order: 0-1-2")), qPrintable(top->text(0)));
    QVERIFY(top->text(0).startsWith(QStringLiteral("3 Partitions found")));
    QCOMPARE(top->text(3), QStringLiteral("0"));
    QCOMPARE(top->text(4), QStringLiteral("Right Asynchronous"));
    QCOMPARE(top->text(5), QStringLiteral("64"));
    QVERIFY(run->ShowVolumeListButton->isVisible());
    // The hint names the button as it reads.
    QVERIFY2(run->SelectDescLabel->text().contains(run->ShowVolumeListButton->text()),
             qPrintable(run->SelectDescLabel->text()));
    QVERIFY(RaidUi().resultsAvailable);

    // Show Volume List: the chosen result rebuilt on the worker, its
    // partitions handed on, the dialog hidden and page 16 told.
    int pageSteps = 0;
    RaidUi().showRecoveryPage = [&] { ++pageSteps; };
    QSignalSpy listed(run.data(), &RAIDProcessDialog::VolumesListed);
    results->clearSelection();
    top->setSelected(true);
    run->ShowVolumeListButton->click();
    QVERIFY(listed.count() > 0 || listed.wait(kRunWaitMs));
    RaidUi().showRecoveryPage = nullptr;
    QCOMPARE(pageSteps, 1);
    QVERIFY(!run->isVisible());
    QList<QPair<uint64_t, uint64_t>> got;
    for (const RaidPartitionEntry& p : RaidUi().partitions)
        got.append({p.startSector, p.length});
    QCOMPARE(got, m_mmls);
    auto* disk = listed.first().first().value<DriveNode*>();

    // Page 16 lists the partitions the dialog got; the nodes when the drive
    // list has them.
    RAIDRecovery page;
    page.RefreshPartitionList();
    QTreeWidget* tree = page.PartitionTree();
    QTreeWidgetItem* parts = nullptr;
    QTreeWidgetItem* disks = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(kRaidColRowCode) == QLatin1String("2"))
            parts = tree->topLevelItem(i);
        if (tree->topLevelItem(i)->text(kRaidColRowCode) == QLatin1String("1"))
            disks = tree->topLevelItem(i);
    }
    QVERIFY(disks && parts);
    QCOMPARE(disks->childCount(), 1);
    QCOMPARE(disks->child(0)->text(0), QStringLiteral("RAID 5"));
    QCOMPARE(disks->child(0)->text(kRaidColRowCode), QStringLiteral("4"));
    QCOMPARE(parts->childCount(), m_mmls.size());
    const QStringList fileSystems{QStringLiteral("FAT32"), QStringLiteral("NTFS"), QStringLiteral("exFAT")};
    for (int i = 0; i < parts->childCount(); ++i) {
        QCOMPARE(parts->child(i)->text(0), QStringLiteral("Raid-Vol %1").arg(i));
        QCOMPARE(parts->child(i)->text(5), fileSystems[i]);
    }
    QVERIFY(!RaidUi().driveListed); // the page has refilled; a second refresh keeps its rows
    if (disk) {
        // The drive list's nodes: the virtual disk and a volume per partition,
        // and a click on a partition row selects its node.
        int volumes = 0;
        for (const DriveNode* n = gApp.pDriveListHead; n; n = n->next)
            volumes += n->kind == 17 ? 1 : 0;
        QCOMPARE(volumes, m_mmls.size());
        page.GetDiskForRAIDRecovery(parts->child(1), 0);
        QVERIFY(gApp.pSelectedDrive && gApp.pSelectedDrive->kind == 17);
        page.GetDiskForRAIDRecovery(disks->child(0), 0);
        QVERIFY(gApp.pSelectedDrive == disk);
    } else {
        page.GetDiskForRAIDRecovery(parts->child(0), 0);
        QVERIFY(!gApp.pSelectedDrive);
    }
    page.GetDiskForRAIDRecovery(parts, 0); // a group row clears the selection
    QVERIFY(!gApp.pSelectedDrive);

    // "Load Reconstructed RAID" shows the last results again (mode 1); its
    // close keeps the RAID read mode.
    QVERIFY(!page.LoadButton()->isHidden());
    page.LoadButton()->click();
    RAIDProcessDialog* again = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<RAIDProcessDialog*>(w);
            d && d != run && d->Mode() == RAIDProcessDialog::kLastResults)
            again = d;
    QVERIFY(again);
    QCOMPARE(again->RAIDTreeWidget->topLevelItemCount(), results->topLevelItemCount());
    QCOMPARE(again->RAIDTreeWidget->topLevelItem(0)->text(2), QStringLiteral("100%"));
    QVERIFY(again->ShowVolumeListButton->isVisible());
    QPointer<RAIDProcessDialog> againGuard(again);
    const uint8_t raidMode = gApp.bRaidMode;
    again->pCloseButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!againGuard); // closed and deleted
    QCOMPARE(gApp.bRaidMode, raidMode);
    delete run.data();
    delete guard.data();
    gApp.bRaidMode = 0;
    // The members were only read.
    for (int m = 0; m < 3; ++m) {
        QFile f(paths[m]);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(Sha(f.readAll()), before[size_t(m)]);
    }
}

void TestRaidDialogs::stopEndsABigSearch()
{
    // Eight readable members of noise and every default ticked: far more
    // candidates than the cap. Stop, confirmed, ends the run early.
    QStringList paths;
    std::mt19937 rng(7);
    for (int i = 0; i < 8; ++i) {
        QByteArray noise(1 << 20, '\0');
        for (char& ch : noise)
            ch = char(rng());
        const QString p = m_dir.filePath(QStringLiteral("noise%1.img").arg(i));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(noise);
        paths << p;
    }
    MapMembers(paths);
    RaidSearchChoices c;
    c.level = 5;
    for (uint32_t i = 0; i < 8; ++i)
        c.members.push_back({i, 0, 2048});
    c.blockSizesKb = DefaultRaidBlockSizesKb();
    c.searchStartSectors = true;
    c.startSectors = DefaultRaidStartSectors();
    c.parityOrders = DefaultRaidParityOrders();
    QVERIFY(RaidCandidateCount(c) > kRaidCandidateCap);
    RaidUi().choices = c;
    RAIDProcessDialog run(1, RAIDProcessDialog::kSearch);
    QSignalSpy finished(&run, &RAIDProcessDialog::RunFinished);
    run.show();
    run.StartProcess();
    QVERIFY(run.Running());
    QVERIFY(run.StopButton->isVisible());
    ModalLog log(true); // "Abort Process": Yes; then the no-result message
    run.StopButton->click();
    QVERIFY(finished.count() > 0 || finished.wait(kRunWaitMs));
    QVERIFY(!log.texts.isEmpty());
    QVERIFY(log.texts.first().contains(QStringLiteral("Do you wish to abort the scanning process?")));
    QVERIFY2(run.SelectDescLabel->text().contains(QStringLiteral("stopped")), qPrintable(run.SelectDescLabel->text()));
    QVERIFY(!run.Running());
    QVERIFY(run.pCloseButton->isEnabled());
    QVERIFY(!run.StopButton->isVisible());
}

void TestRaidDialogs::noResultTexts_data()
{
    QTest::addColumn<QString>("run");  // "search", "detect-empty" (a RAID without partitions), "detect-refused"
    QTest::addColumn<QString>("hide"); // HideLabServicesForRAID: "missing", "true", "false"
    for (const char* run : {"search", "detect-empty", "detect-refused"})
        for (const char* hide : {"missing", "true", "false"})
            QTest::addRow("%s, hide %s", run, hide) << run << hide;
}

void TestRaidDialogs::noResultTexts()
{
    QFETCH(QString, run);
    QFETCH(QString, hide);
    if (hide != QLatin1String("missing")) {
        auto s = Store();
        s->setValue(QStringLiteral("HideLabServicesForRAID"), hide == QLatin1String("true"));
        QVERIFY(platform::SyncSettings(*s));
    }
    // Three empty members: no candidate shows a file system, and the given
    // parameters make a RAID without partitions; a block size of 0 is
    // refused.
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QString p = m_dir.filePath(QStringLiteral("none%1.img").arg(i));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1 << 20, '\0'));
        paths << p;
    }
    MapMembers(paths);
    RaidSearchChoices c;
    c.level = 5;
    for (uint32_t i = 0; i < 3; ++i)
        c.members.push_back({i, 0, 2048});
    c.blockSizesKb = {4, 64};
    c.parityOrders = {1};
    RaidUi().choices = c;
    RaidUi().given.order = {0, 1, 2};
    RaidUi().given.blockKb = run == QLatin1String("detect-refused") ? 0 : 64;
    RaidUi().given.parityOrder = 1;
    const bool search = run == QLatin1String("search");
    RAIDProcessDialog dialog(1, search ? RAIDProcessDialog::kSearch : RAIDProcessDialog::kDetect);
    QSignalSpy finished(&dialog, &RAIDProcessDialog::RunFinished);
    dialog.show();
    ModalLog log(false);
    dialog.StartProcess();
    QVERIFY(finished.count() > 0 || finished.wait(kRunWaitMs));
    const bool empty = run == QLatin1String("detect-empty");
    QCOMPARE(dialog.NoRaidFound(), !empty);
    if (empty) {
        // A RAID but no partition: the virtual drive can still be made; no message box.
        QCOMPARE(
            dialog.SelectDescLabel->text(),
            QStringLiteral("No RAID Partitions found. Create virtual RAID hard drive to search for lost partitions."));
        QVERIFY(dialog.CreateRAIDButton->isVisible());
        QVERIFY(log.texts.isEmpty());
    } else {
        QCOMPARE(dialog.SelectDescLabel->text(), QStringLiteral("No RAID Partitions found based on given parameters."));
        QVERIFY(!dialog.CreateRAIDButton->isVisible());
        QCOMPARE(log.texts.size(), 1);
        QVERIFY2(log.texts.first().contains(QStringLiteral("No RAID Partitions found based on given parameters.\n"
                                                           "Try again by providing different set of parameters.")),
                 qPrintable(log.texts.first()));
    }
    const bool offer = hide != QLatin1String("true");
    QCOMPARE(dialog.LabButton->isVisible(), offer);
    QCOMPARE(dialog.LabServiceLabel->isVisible(), offer);
    if (offer)
        QCOMPARE(dialog.LabServiceLabel->text(),
                 QStringLiteral("It is recommended to avail 'Lab Services' for data recovery from your RAID."));
    QCOMPARE(dialog.ScanningGroupBox->title(), QStringLiteral("Important Information"));
    QVERIFY(!dialog.ShowVolumeListButton->isVisible());
    QCOMPARE(dialog.RAIDTreeWidget->topLevelItemCount(), 0);
    QVERIFY(dialog.pCloseButton->isEnabled());
    if (empty) {
        // "Create Virtual RAID Drive": the virtual disk alone is listed and
        // the partition page comes next, where its lost partitions are
        // searched.
        int pageSteps = 0;
        RaidUi().showRecoveryPage = [&] { ++pageSteps; };
        QSignalSpy listed(&dialog, &RAIDProcessDialog::VolumesListed);
        dialog.CreateRAIDButton->click();
        RaidUi().showRecoveryPage = nullptr;
        QCOMPARE(listed.count(), 1);
        auto* disk = listed.first().first().value<DriveNode*>();
        QVERIFY(disk && disk->kind == uint8_t(DriveNodeKind::RaidSetVolume16));
        QCOMPARE(pageSteps, 1);
        QVERIFY(!dialog.isVisible());
    }
}

void TestRaidDialogs::capIsTold()
{
    // A search the cap ends tells how many candidates were not tried before
    // its outcome is shown.
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        const QString p = m_dir.filePath(QStringLiteral("cap%1.img").arg(i));
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1 << 20, '\0'));
        paths << p;
    }
    MapMembers(paths);
    RaidSearchChoices c;
    c.level = 5;
    for (uint32_t i = 0; i < 3; ++i)
        c.members.push_back({i, 0, 2048});
    c.blockSizesKb = DefaultRaidBlockSizesKb();
    c.parityOrders = DefaultRaidParityOrders();
    c.candidateCap = 20;
    const uint64_t total = RaidCandidateCount(c);
    QCOMPARE(total, 6ull * 13 * 4);
    RaidUi().choices = c;
    RAIDProcessDialog dialog(1, RAIDProcessDialog::kSearch);
    QSignalSpy finished(&dialog, &RAIDProcessDialog::RunFinished);
    dialog.show();
    ModalLog log(false);
    dialog.StartProcess();
    QVERIFY(finished.count() > 0 || finished.wait(kRunWaitMs));
    QCOMPARE(log.texts.size(), 2); // the cap's message, then the no-result one
    QVERIFY2(log.texts[0].contains(QStringLiteral("20")) && log.texts[0].contains(QString::number(total - 20)),
             qPrintable(log.texts[0]));
    QVERIFY(log.texts[1].contains(QStringLiteral("No RAID Partitions found based on given parameters.")));
    QVERIFY(dialog.SelectDescLabel->text().contains(QString::number(total - 20)));
}

// The run dialog by the keyboard in each of its states. While a run works
// Escape is Stop: it asks first, and the question's own Escape (No) keeps
// the run. Escape leaves the results at once (they can be loaded again from
// the RAID page); a pointer's Close asks first. With no RAID found Return
// from the list presses Close, its one way on.
void TestRaidDialogs::keysOfTheRunDialog_data()
{
    QTest::addColumn<QString>("state");   // "running", "results", "none"
    QTest::addColumn<QString>("control"); // what has the focus
    QTest::addColumn<int>("key");         // 0: a click on Close
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("closes");
    QTest::newRow("running, Escape in the list") << "running"
                                                 << "RAIDTreeWidget" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("running, Escape on Stop") << "running"
                                             << "StopButton" << int(Qt::Key_Escape) << true << false;
    QTest::newRow("results, Escape in the list") << "results"
                                                 << "RAIDTreeWidget" << int(Qt::Key_Escape) << false << true;
    QTest::newRow("results, Escape on Show Volume List")
        << "results"
        << "ShowVolumeListButton" << int(Qt::Key_Escape) << false << true;
    QTest::newRow("results, Escape on Close") << "results"
                                              << "CloseButton" << int(Qt::Key_Escape) << false << true;
    QTest::newRow("results, a click on Close") << "results"
                                               << "RAIDTreeWidget" << 0 << true << false;
    QTest::newRow("none, Return in the list") << "none"
                                              << "RAIDTreeWidget" << int(Qt::Key_Return) << false << true;
    QTest::newRow("none, Escape in the list") << "none"
                                              << "RAIDTreeWidget" << int(Qt::Key_Escape) << false << true;
}

void TestRaidDialogs::keysOfTheRunDialog()
{
    QFETCH(QString, state);
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, asks);
    QFETCH(bool, closes);
    RaidUi().choices = RaidSearchChoices();
    RaidUi().choices.level = 5;
    RAIDProcessDialog dialog(1, RAIDProcessDialog::kSearch);
    if (state == QLatin1String("running")) {
        dialog.ShowRunningState();
    } else {
        RaidSearchOutcome out;
        if (state == QLatin1String("results")) {
            RaidSearchResult r;
            r.partitionCount = 2;
            r.order = {0, 1, 2};
            r.blockKb = 64;
            r.parityOrder = 1;
            r.score = 100;
            out.results = {r, r};
        }
        dialog.PresentSearchOutcome(out, false);
    }
    gApp.bRaidMode = 1;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    QTRY_VERIFY(dialog.isActiveWindow());
    auto* at = dialog.findChild<QWidget*>(control);
    QVERIFY(at && at->isVisible());
    at->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), at);
    // A question is answered by its own Escape.
    QStringList asked;
    ModalAnswers answers([&](QWidget* modal) {
        auto* box = qobject_cast<ExtendedMessageDlg*>(modal);
        if (!box)
            return false;
        asked << box->textEdit->toPlainText();
        QTest::keyClick(box, Qt::Key_Escape);
        return true;
    });
    if (key)
        QTest::keyClick(at, Qt::Key(key));
    else
        dialog.pCloseButton->click();
    QCOMPARE(asked.size(), asks ? 1 : 0);
    if (asks)
        QVERIFY2(asked.first().contains(state == QLatin1String("running")
                                            ? QStringLiteral("Do you wish to abort the scanning process?")
                                            : QStringLiteral("Do you want to go back to reconstruct RAID again")),
                 qPrintable(asked.first()));
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(int(gApp.bRaidMode), closes ? 0 : 1); // leaving ends the RAID read mode
    if (state == QLatin1String("running"))
        QVERIFY(dialog.StopButton->isVisible()); // No: the run goes on
}

void TestRaidDialogs::textsInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char* l : AgTest::kShippedLanguages)
        QTest::newRow(l) << QString::fromLatin1(l);
}

// Each RAID page and dialog shows its texts in the chosen language.
void TestRaidDialogs::textsInEveryLanguage()
{
    QFETCH(QString, language);
    const AgTest::LanguageCatalogue catalogue(language);
    QVERIFY2(catalogue.Loaded(), qPrintable(catalogue.Path()));
    RAIDMainPageWdgt main;
    RAIDRecovery partitions;
    RAIDBuildDialog build(1);
    RAIDProcessDialog run(1, RAIDProcessDialog::kSearch);
    const QStringList failed = AgTest::TextsNotInLanguage(catalogue, {
        {&main, "RAIDMainPageWdgt", "RAID Recovery"},
        {&partitions, "RAIDRecovery", "Select Partition"},
        {&partitions, "RAIDRecovery", "Load Reconstructed RAID"},
        {&build, "RAIDBuildDialog", "Build RAID"},
        {&build, "RAIDBuildDialog", "Auto determine RAID parameters"},
        {&build, "RAIDBuildDialog", "Manually select RAID parameters"},
        {&run, "RAIDProcessDialog", "Stop"},
        {&run, "RAIDProcessDialog", "Show Volume List"},
        {nullptr, "RAIDBuildDialog", "Select at least 2 disks to Build RAID."},
        {nullptr, "RAIDProcessDialog", "No RAID Partitions found based on given parameters."},
        // The engine's texts the dialogs show: parity names in the results, refusals.
        {nullptr, "RaidSearch", "Left Asynchronous"},
        {nullptr, "RaidSearch", "The search was stopped after %1 of %2 candidates."},
        {nullptr, "RaidDetection", "The dynamic-disk database is incomplete."},
    });
    QCOMPARE(RaidParityOrderName(kRaidRightSynchronous), QCoreApplication::translate("RaidSearch", "Right Synchronous"));
    QVERIFY2(failed.isEmpty(), qPrintable(language + QLatin1Char(' ') + failed.join(QLatin1Char('\n'))));
}

} // namespace tst_raid_dialogs

QTEST_MAIN(tst_raid_dialogs::TestRaidDialogs)
#include "tst_raid_dialogs.moc"
