// The details rows of the result page: date cells per source family (TZ
// pinned to UTC), the source family of the chosen source, the row format of
// the four fills over records filed through the real found list, sorting by
// size and date, "Stop showing items" in a long fill, hash cells, the item
// icons (made without touching the file system), the header layouts and the
// deep-scan switch signals from a worker thread.
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/fs/shared/FoundFileHashes.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/dialogs/DeepScanNotices.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QFileIconProvider>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>
#include <ctime>
#include <thread>
#include "tests/support/ProgramResources.h"
#include "tests/support/FixedLocale.h"

namespace tst_results_rows {

using namespace DetailsRows;

namespace {

// Zeroing the whole record first means every stamp, flag, check mark and list field a test doesn't
// set reads as 0, so a record without dates needs no extra code. Attributes 0x20 give a file row
// and 0x10 a folder row; size and attributes have defaults because many tests care only for id,
// parent and file-system code.
FoundFileRecord Record(uint32_t id, uint32_t parent, uint8_t fs, int64_t size = 0, uint8_t attributes = 0x20)
{
    FoundFileRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.dwOwnId = id;
    rec.dwParentId = parent;
    rec.bFileSystemCode = fs;
    rec.nSize = size;
    rec.bAttributes = attributes;
    return rec;
}

// A volume node of the drive list with a family byte and a sub-code.
struct SelectedSource {
    DriveNode node{};
    VolumeRecord volume{};
    // The node points at the volume held in the same object, and gApp.pSelectedDrive points at the
    // node, so an instance must stay where it was built: a copy's node would still point at the
    // volume of the first one. The tests declare it before the page, so the page is destroyed
    // while the selection is still set.
    SelectedSource(uint8_t kind, uint8_t family, uint8_t subCode = 2)
    {
        node.kind = kind;
        node.record = &volume;
        volume.family = family;
        volume.fileSystemSubCode = subCode;
        gApp.pSelectedDrive = &node;
    }
    // Clears the global selection unconditionally, so two of these must not overlap in one scope;
    // the first to go would leave the other unselected.
    ~SelectedSource() { gApp.pSelectedDrive = nullptr; }
};

// Reads the rows from top to bottom, so comparing its result with a list checks the order of the
// rows as well as their texts. Where order doesn't matter the tests use Ids instead.
QStringList Column(const QTreeWidget& tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        texts << tree.topLevelItem(i)->text(column);
    return texts;
}

// Takes the sink's announcements of the records filed so far, as the page
// would have before the user picks a folder.
void Settle()
{
    // Flush has to come before processEvents, which can deliver only what is already posted. Tests
    // that file records call this before a fill, so that late announcements don't arrive while the
    // rows are being checked.
    ResultSink::Instance().Flush();
    QCoreApplication::processEvents();
}

// The own ids of the rows, in no order.
QSet<QString> Ids(const QTreeWidget& tree)
{
    // Column 2 holds the record's own id as text. The list gets a name because begin and end must
    // come from the same container; two calls to Column would give iterators into two different
    // temporaries.
    const QStringList ids = Column(tree, 2);
    return QSet<QString>(ids.begin(), ids.end());
}

// Finds the row whatever place the sort gave it, and returns null when no row has the id, which
// the tests use to prove that a record was left out. The item belongs to the tree, and a new fill
// replaces the rows, so look it up again after each fill.
QTreeWidgetItem* RowWithId(const QTreeWidget& tree, uint32_t id)
{
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        if (tree.topLevelItem(i)->text(2).toUInt() == id)
            return tree.topLevelItem(i);
    }
    return nullptr;
}

// A left item by the trees' column conventions: 1 id, 6 list, 7 level, 8 fs code.
QTreeWidgetItem* LeftItem(QTreeWidget* tree, uint32_t id, uint8_t fs, const QString& list = QString(),
                          int level = -1)
{
    // Constructing the item with the tree appends it as a top-level item and hands it over to the
    // tree, so callers don't delete it. The page's fills read the id and file-system code back
    // from these text cells.
    auto* item = new QTreeWidgetItem(tree);
    item->setText(0, QStringLiteral("item %1").arg(id));
    item->setText(1, QString::number(id));
    item->setText(6, list);
    // With the default level of -1 column 7 stays empty, as for items of the folder tree; only the
    // type tree's items in leftClickShowsItsRows pass 1 or 2.
    if (level >= 0)
        item->setText(7, QString::number(level));
    item->setText(8, QString::number(fs));
    return item;
}

} // namespace

// Qt Test runs each private slot as a test, calling its _data slot first where there is one, and
// init and cleanup around every data row. The tests share the global gApp and the one found list,
// so a test may rely only on what init sets and on what it files itself.
class TestResultsRows : public QObject {
    Q_OBJECT
public:
    // Dates are shown in local time with the system's month names: the test
    // pins both before the application starts.
    static void initMain() { PinTimeZoneAndLocale(); }

private slots:
    void initTestCase()
    {
        InitProgramResources();
    }
    // Puts the globals back before each test and each data row. A failed QCOMPARE or QVERIFY
    // returns from the test function at once, so resets written at the end of a test may not run;
    // this is where the next test gets its known start. View mode 1 is the one the folder fills
    // run in, and theme 1 is the light one.
    void init()
    {
        gApp.fScaleFactor = 1.0f;
        gApp.nThemeCode = 1;
        gApp.bLangJA = gApp.bLangKO = 0;
        gApp.bThumbView = 0;
        gApp.nResultViewMode = 1;
        gApp.bResultPageBusy = 0;
        gApp.bClearingResults = 0;
        gApp.bScanThreadRunning = 0;
        gApp.bOpticalDriveSelected = 0;
        gApp.pSelectedDrive = nullptr;
        gApp.lstHashAlgorithms.clear();
        gApp.nCurrentFolderId = 0;
        FreeFoundList();
        ScanResultPageWdgt::ClearItemIconCache();
    }
    void cleanup()
    {
        // Runs after a failed test too, so the records of the last test don't outlive it.
        FreeFoundList();
    }

    void dateCells_data();
    void dateCells();
    void datesInTheInterfaceLanguage_data();
    void datesInTheInterfaceLanguage();
    void sourceFamily_data();
    void sourceFamily();
    void rowFormat();
    void folderFillShowsItsOwnEntries();
    void rootFillAfterTheFirstMatch();
    void deletedAndFileListFills();
    void sortBySizeAndDate_data();
    void sortBySizeAndDate();
    void recordCellsAndCellsSetLater();
    void tiedRowsKeepTheOrderMade();
    void stopShowingItems();
    void hashCells();
    void iconChoice_data();
    void iconChoice();
    void iconsCreateNoFile();
    void iconsByTypeWithoutDesktopTheme();
    void headerLayouts_data();
    void headerLayouts();
    void deepScanSwitchFromWorker();
    void leftClickShowsItsRows();
};

// ---- Date cells ----------------------------------------------------------------------

void TestResultsRows::dateCells_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("flags");
    // A non-zero base says that the entry is a structure of another file system, which changes how
    // the stamps are read. With 0xFFFFFE the slots hold DOS words in an NTFS source but a FILETIME
    // in a FAT, exFAT or ext source; 77 in an exFAT source gives DOS words again.
    QTest::addColumn<quint64>("foreignBase");
    QTest::addColumn<int>("readerFlags");
    QTest::addColumn<QVector<uint>>("stamps"); // created low, high, modified low, high
    // Chooses between the two DateFill modes. Only the Deleted List row for optical sources sets
    // it; the other rows use DateFill::Always.
    QTest::addColumn<bool>("whenPresent");
    // Becomes ctx.scannerCurrent. It matters for family 5: the same stamps give dates when it is
    // true and leave both cells alone when it is false.
    QTest::addColumn<bool>("scanner");
    QTest::addColumn<QString>("created");  // "-" : the fill leaves the cell
    QTest::addColumn<QString>("modified");
    QTest::addColumn<bool>("createdValue"); // a valid date-time in column 12

    // DOS packing, date: (2021 - 1980) * 512 + 3 * 32 + 15 = 20992 + 96 + 15 = 21103. Time: 10 *
    // 2048 + 30 * 32 + 20 / 2 = 20480 + 960 + 10 = 21450, as seconds are kept in steps of two. In
    // the stamps the time is the low word and the date the high one.
    const uint dosDate = 21103, dosTime = 21450; // 2021-03-15 10:30:20
    // The two halves of a 64-bit count of 100 ns steps since 1601: 30785590 * 2^32 + 1761935360 =
    // 132223104000000000, which is 13222310400 seconds.
    const uint ftLow = 1761935360u, ftHigh = 30785590u; // 2020-01-01 00:00:00 UTC
    // DOS date and time in one number, date in the upper 16 bits: 1323614077 = 20196 * 65536 +
    // 49021. 20196 is 39 * 512 + 7 * 32 + 4, so 4 July 2019; 49021 is 23 * 2048 + 59 * 32 + 29, so
    // 23:59:58.
    const uint exfatPacked = 1323614077u; // 2019-07-04 23:59:58
    const uint unix2021 = 1609459200u;   // 2021-01-01 00:00:00 UTC
    // 1609459200 + 2082844800, the seconds between the starts of 1904 and 1970.
    const uint hfs2021 = 3692304000u;    // the same instant, seconds since 1904
    const QString mar15 = "Mar 15, 2021 10:30 AM", jan2020 = "Jan 01, 2020 12:00 AM",
                  jan2021 = "Jan 01, 2021 12:00 AM";

    QTest::newRow("FAT: DOS words") << 2 << 0 << quint64(0) << 0 << QVector<uint>{dosTime, dosDate, dosTime, dosDate}
                                    << false  << false << mar15 << mar15 << true;
    // A FAT slot of zeros is left unwritten, shown here as "-", whereas the NTFS, exFAT, ext and
    // HFS rows below expect the cell to be written as empty text. The two outcomes are kept apart
    // on purpose in the table.
    QTest::newRow("FAT: empty slot leaves its cells") << 2 << 0 << quint64(0) << 0
                                                      << QVector<uint>{0, 0, dosTime, dosDate} << false
                                                      << false << "-" << mar15 << false;
    QTest::newRow("FAT: NTFS structure in the volume") << 2 << 0 << quint64(0xFFFFFE) << 0
                                                       << QVector<uint>{ftLow, ftHigh, ftLow, ftHigh} << false
                                                        << false << jan2020 << jan2020 << true;
    // A record found by signature takes both cells from the creation slot. Here that slot is zero,
    // so both cells are empty although the modification slot holds a valid FILETIME.
    QTest::newRow("signature: no time") << 4 << int(kFoundBySignature) << quint64(0) << 0
                                        << QVector<uint>{0, 0, ftLow, ftHigh} << false  << false << ""
                                        << "" << false;
    // The same rule with a filled slot: the creation FILETIME appears in both cells. Family 6
    // would otherwise read seconds since 1970, so the signature flag decides before the family
    // does.
    QTest::newRow("signature: creation slot for both") << 6 << int(kFoundBySignature) << quint64(0) << 0
                                                       << QVector<uint>{ftLow, ftHigh, 0, 0} << false
                                                       << false << jan2020 << jan2020 << true;
    // The packed stamp sits in the high word of each pair and the low word stays 0. The text stops
    // at the minute, so 23:59:58 reads 11:59 PM and isn't rounded up to the next day.
    QTest::newRow("exFAT: packed stamp in the second half") << 3 << 0 << quint64(0) << 0
                                                            << QVector<uint>{0, exfatPacked, 0, exfatPacked} << false
                                                             << false << "Jul 04, 2019 11:59 PM"
                                                            << "Jul 04, 2019 11:59 PM" << true;
    QTest::newRow("exFAT: foreign FAT entry") << 3 << 0 << quint64(77) << 0
                                              << QVector<uint>{dosTime, dosDate, dosTime, dosDate} << false
                                              << false << mar15 << mar15 << true;
    QTest::newRow("NTFS: FILETIME") << 4 << 0 << quint64(0) << 0 << QVector<uint>{ftLow, ftHigh, ftLow, ftHigh}
                                    << false  << false << jan2020 << jan2020 << true;
    QTest::newRow("NTFS: FAT entry found in the volume") << 4 << 0 << quint64(0xFFFFFE) << 0
                                                         << QVector<uint>{dosTime, dosDate, dosTime, dosDate}
                                                         << false  << false << mar15 << mar15 << true;
    // A zero time is no time, whatever its form (FILETIME, DOS words, packed
    // exFAT stamp, seconds since 1904 or 1970): an empty cell, no value.
    QTest::newRow("NTFS: zero FILETIME (Lost Folders)") << 4 << 0 << quint64(0) << 0 << QVector<uint>{0, 0, 0, 0}
                                                        << false  << false << "" << "" << false;
    QTest::newRow("NTFS: zero creation, FILETIME modification") << 4 << 0 << quint64(0) << 0
                                                                << QVector<uint>{0, 0, ftLow, ftHigh} << false
                                                                 << false << "" << jan2020 << false;
    QTest::newRow("NTFS: zero FAT words of a FAT entry") << 4 << 0 << quint64(0xFFFFFE) << 0
                                                         << QVector<uint>{0, 0, 0, 0} << false  << false
                                                         << "" << "" << false;
    QTest::newRow("exFAT: zero packed stamp") << 3 << 0 << quint64(0) << 0 << QVector<uint>{0, 0, 0, 0} << false
                                               << false << "" << "" << false;
    QTest::newRow("exFAT: zero FILETIME of an NTFS structure") << 3 << 0 << quint64(0xFFFFFE) << 0
                                                               << QVector<uint>{0, 0, 0, 0} << false
                                                               << false << "" << "" << false;
    QTest::newRow("ext: zero creation, Unix modification") << 6 << 0 << quint64(0) << 0
                                                           << QVector<uint>{0, 0, unix2021, 0} << false
                                                           << false << "" << jan2021 << false;
    QTest::newRow("ext: zero FILETIME of an NTFS structure") << 6 << 0 << quint64(0xFFFFFE) << 0
                                                             << QVector<uint>{0, 0, 0, 0} << false
                                                             << false << "" << "" << false;
    QTest::newRow("HFS+: seconds since 1904") << 7 << 0 << quint64(0) << 0
                                              << QVector<uint>{hfs2021, 0, hfs2021, 0} << false  << false
                                              << jan2021 << jan2021 << true;
    QTest::newRow("HFS+: zero time") << 7 << 0 << quint64(0) << 0 << QVector<uint>{0, 0, 0, 0} << false
                                     << false << "" << "" << false;
    QTest::newRow("HFS: zero creation") << 8 << 0 << quint64(0) << 0 << QVector<uint>{0, 0, hfs2021, 0} << false
                                         << false << "" << jan2021 << false;
    // 0x7FFFFFFFFFFFFFFF steps of 100 ns would fall tens of thousands of years ahead. Such a time
    // must give an empty cell with no value, just like zero, and not a wrapped or cut year.
    QTest::newRow("NTFS: FILETIME past year 9999") << 4 << 0 << quint64(0) << 0
                                                   << QVector<uint>{0xFFFFFFFFu, 0x7FFFFFFFu, 0, 0} << false
                                                    << false << "" << "" << false;
    QTest::newRow("APFS: seconds since 1970") << 9 << 0 << quint64(0) << 0
                                                       << QVector<uint>{unix2021, 0, unix2021, 0} << false
                                                       << false << jan2021 << jan2021 << true;
    // Btrfs behaves like FAT here and leaves the cell for a zero time, while the filled
    // modification slot is still shown as seconds since 1970.
    QTest::newRow("Btrfs: zero time leaves the cells") << 10 << 0 << quint64(0) << 0
                                                       << QVector<uint>{0, 0, unix2021, 0} << false
                                                       << false << "-" << jan2021 << false;
    // The stamps are non-zero to prove that family 11 ignores them altogether: neither cell is
    // written.
    QTest::newRow("cloud image: no dates") << 11 << 0 << quint64(0) << 0
                                           << QVector<uint>{unix2021, 0, unix2021, 0} << false  << false
                                           << "-" << "-" << false;
    // Optical entries carry one time, in the modification slot, as decimal digits: 15032021 is day
    // 15, month 03, year 2021, and 103020 is 10:30:20. It fills both cells although the creation
    // slot is zero.
    QTest::newRow("optical: decimal date and time") << 5 << 0 << quint64(0) << 0
                                                    << QVector<uint>{0, 0, 15032021, 103020} << false
                                                    << true << mar15 << mar15 << true;
    // Reader flags of 5 switch the same slot from decimal digits to seconds since 1904, taken from
    // the low word; the high word isn't needed.
    QTest::newRow("optical: HFS disc time") << 5 << 0 << quint64(0) << 5 << QVector<uint>{0, 0, hfs2021, 0} << false
                                             << true << jan2021 << jan2021 << true;
    QTest::newRow("optical: zero HFS disc time") << 5 << 0 << quint64(0) << 5 << QVector<uint>{0, 0, 0, 0} << false
                                                  << true << "" << "" << false;
    QTest::newRow("optical: zero decimal date and time") << 5 << 0 << quint64(0) << 0 << QVector<uint>{0, 0, 0, 0}
                                                         << false  << true << "" << "" << false;
    // With DateFill::WhenPresent the creation cell is left alone, and a time number of 0 next to a
    // real date counts as midnight, hence 12:00 AM and not an empty cell.
    QTest::newRow("optical, Deleted List: no time number") << 5 << 0 << quint64(0) << 0
                                                           << QVector<uint>{0, 0, 15032021, 0} << true
                                                           << true << "-" << "Mar 15, 2021 12:00 AM" << false;
    QTest::newRow("optical without a scanner: left empty") << 5 << 0 << quint64(0) << 0
                                                           << QVector<uint>{0, 0, 15032021, 103020} << false
                                                            << false << "-" << "-" << false;
}

void TestResultsRows::dateCells()
{
    QFETCH(int, family);
    QFETCH(int, flags);
    QFETCH(quint64, foreignBase);
    QFETCH(int, readerFlags);
    QFETCH(QVector<uint>, stamps);
    QFETCH(bool, whenPresent);
    QFETCH(bool, scanner);
    QFETCH(QString, created);
    QFETCH(QString, modified);
    QFETCH(bool, createdValue);

    // The file-system code stays 1 in every row, so the differences between rows come from the
    // source family, the flags, the foreign base and the reader flags alone.
    FoundFileRecord rec = Record(10, 1, 1);
    rec.bFlags = uint8_t(flags);
    rec.qwForeignBase = foreignBase;
    rec.bReaderFlags = uint8_t(readerFlags);
    rec.dwCreatedLow = stamps[0];
    rec.dwCreatedHigh = stamps[1];
    rec.dwModifiedLow = stamps[2];
    rec.dwModifiedHigh = stamps[3];
    DateContext ctx;
    ctx.family = uint8_t(family);
    ctx.scannerCurrent = scanner;
    ctx.fill = whenPresent ? DateFill::WhenPresent : DateFill::Always;
    const DateCells cells = RowDateCells(rec, ctx);

    // A cell the fill doesn't write and one it writes as empty text would look alike if only the
    // text were compared. Mapping an unset cell to "-" keeps them apart.
    QCOMPARE(cells.setCreated ? cells.createdText : QStringLiteral("-"), created);
    QCOMPARE(cells.setModified ? cells.modifiedText : QStringLiteral("-"), modified);
    // A null QVariant turns into an invalid QDateTime, so this one check covers both an unwritten
    // cell and an empty one.
    QCOMPARE(cells.createdValue.toDateTime().isValid(), createdValue);
    // An empty cell carries no value (a null one sorts before every date).
    QVERIFY(cells.createdText.isEmpty() == cells.createdValue.isNull());
    QVERIFY(cells.modifiedText.isEmpty() == cells.modifiedValue.isNull());
    // The data value is the shown time itself, as a local date-time.
    if (createdValue)
        QCOMPARE(DateText(cells.createdValue.toDateTime()), cells.createdText);
}

// ---- Source family -------------------------------------------------------------------

void TestResultsRows::sourceFamily_data()
{
    QTest::addColumn<int>("kind"); // -1: no source
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("subCode");
    QTest::addColumn<bool>("optical");
    QTest::addColumn<int>("expected");
    QTest::newRow("no source") << -1 << 0 << 0 << false << 0;
    QTest::newRow("optical drive") << 5 << 0 << 0 << true << 5;
    QTest::newRow("NTFS volume") << 1 << 4 << 7 << false << 4;
    // Family 4 with sub-code 7 gives 4, but with sub-code 4 it gives 2: the sub-code has to be
    // looked at before the family byte is believed. Whole disks, which have no family of their
    // own, end at the same 2 in the rows below.
    QTest::newRow("RAW volume") << 1 << 4 << 4 << false << 2;
    QTest::newRow("APFS volume") << 26 << 9 << 16 << false << 9;
    QTest::newRow("lost ext volume") << 13 << 6 << 131 << false << 6;
    QTest::newRow("fixed disk") << 0 << 0 << 0 << false << 2;
    QTest::newRow("image of a removable disk") << 9 << 0 << 0 << false << 2;
    // An image of an optical disc isn't treated like the optical drive: without the optical flag
    // it gets family 0, the same as no source at all.
    QTest::newRow("optical disc image") << 8 << 0 << 0 << false << 0;
}

void TestResultsRows::sourceFamily()
{
    QFETCH(int, kind);
    QFETCH(int, family);
    QFETCH(int, subCode);
    QFETCH(bool, optical);
    QFETCH(int, expected);
    // Held outside the if so that the selection lasts until the checks are done. For kind -1
    // nothing is created, and pSelectedDrive keeps the null that init gave it.
    std::unique_ptr<SelectedSource> source;
    if (kind >= 0)
        source = std::make_unique<SelectedSource>(uint8_t(kind), uint8_t(family), uint8_t(subCode));
    gApp.bOpticalDriveSelected = optical ? 1 : 0;
    const SourceFamily f = CurrentSourceFamily();
    QCOMPARE(int(f.code), expected);
    QCOMPARE(f.optical, optical);
    gApp.bOpticalDriveSelected = 0;
}

// ---- Fills ---------------------------------------------------------------------------

// The dates of the lists follow the interface language: in English its
// month names and AM/PM, in any other language its own short order of day,
// month and year with a 24-hour time.
void TestResultsRows::datesInTheInterfaceLanguage_data()
{
    // The number is an index into the bytes array of datesInTheInterfaceLanguage, so the order of
    // that array and the numbers here must change together: 0 is bLangDE, 1 bLangFR, 4 bLangJA, 6
    // bLangKO, 9 bLangHI.
    QTest::addColumn<int>("language"); // index of the language byte, -1 English
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << -1 << "Dec 31, 2026 03:21 PM";
    QTest::newRow("French") << 1 << "31/12/2026 15:21";
    QTest::newRow("Korean") << 6 << "2026. 12. 31. 15:21";
    QTest::newRow("Japanese") << 4 << "2026/12/31 15:21";
    QTest::newRow("German") << 0 << "31.12.2026 15:21";
    QTest::newRow("Hindi") << 9 << "31/12/2026 15:21";
}

void TestResultsRows::datesInTheInterfaceLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    uint8_t* bytes[] = {&gApp.bLangDE, &gApp.bLangFR, &gApp.bLangIT, &gApp.bLangES, &gApp.bLangJA,
                        &gApp.bLangCN, &gApp.bLangKO, &gApp.bLangDU, &gApp.bLangBR, &gApp.bLangHI};
    // With every byte at 0 the interface is English, which is what the -1 row tests; otherwise
    // exactly one byte is set below.
    for (uint8_t* b : bytes)
        *b = 0;
    if (language >= 0)
        *bytes[language] = 1;
    // The text is kept in a variable and the language bytes are cleared before the comparison,
    // because a failing QCOMPARE returns at once and would leave a foreign language set for the
    // tests that follow.
    const QString shown = DateText(QDateTime(QDate(2026, 12, 31), QTime(15, 21)));
    for (uint8_t* b : bytes)
        *b = 0;
    QCOMPARE(shown, text);
}

void TestResultsRows::rowFormat()
{
    SelectedSource fat(1, 2);
    ScanResultPageWdgt page;
    // The root record must exist before the entries are filed under it. In a FAT source its own id
    // is 1, which is why the records below name parent 1 and the left item carries id 1; in an
    // NTFS source it is 5.
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
    QVERIFY(root);
    ResultSink::Instance().SetFolderTreeTop(root->dwOwnId);

    FoundFileRecord folder = Record(20, 1, 1, 0, 0x10);
    folder.dwModifiedLow = 21450;
    folder.dwModifiedHigh = 21103;
    QVERIFY(ResultSink::Instance().InsertFoundRecord(&folder, QStringLiteral("DCIM")));
    FoundFileRecord file = Record(21, 1, 1, 3 * 1024 * 1024);
    file.bCheckClassic = kCheckChecked;
    file.dwCreatedLow = 21450;
    file.dwCreatedHigh = 21103;
    AppendFoundFile(file, QStringLiteral("IMG_0001.JPG"));
    // The four kinds of row come from two bits of data: folder or file by the attributes, live or
    // deleted by kFoundDeleted. Each record also gets a different check mark where possible, so
    // that a fixed value in the fill would show up.
    FoundFileRecord deleted = Record(22, 1, 1, 100);
    deleted.bFlags = kFoundDeleted;
    deleted.bCheckClassic = kCheckPartly;
    AppendFoundFile(deleted, QStringLiteral("gone.txt"));
    FoundFileRecord deletedFolder = Record(23, 1, 1, 0, 0x10);
    deletedFolder.bFlags = kFoundDeleted;
    deletedFolder.bCheckClassic = kCheckUnchecked;
    AppendFoundFile(deletedFolder, QStringLiteral("OLD"));
    // 300 letters and ".txt" make 304 characters; the row keeps the first 255, so the extension is
    // cut away too.
    FoundFileRecord longName = Record(24, 1, 1, 5);
    AppendFoundFile(longName, QString(300, QLatin1Char('n')) + QStringLiteral(".txt"));
    // Listed under the root but without a parent: never shown in a folder.
    FoundFileRecord orphan = Record(25, 0, 1, 5);
    // The parent id is 0, so the record is entered under folder 1 by hand. The fill meets it in
    // that folder's list and must still drop it, because its own parent isn't the folder shown.
    FoundFileRecord* stored = AppendFoundFile(orphan, QStringLiteral("orphan.bin"), false);
    ListRecordUnderFolder(stored, 1);

    QTreeWidgetItem* left = LeftItem(page.pFolderTree, 1, 1);
    Settle();
    page.ShowRightTreeWidgetItems(left);
    QCOMPARE(gApp.nCurrentFolderId, quint64(1));
    // Five of the six records are expected: ids 20 to 24, without 25.
    QCOMPARE(page.pRightTree->topLevelItemCount(), 5);
    QVERIFY(!RowWithId(*page.pRightTree, 25));

    // One row per kind of entry. In column 16 the kind is 1 for a folder, 2 for a file, 3 for a
    // deleted folder and 4 for a deleted file, and column 14 holds the plain byte count behind the
    // formatted size in column 4.
    struct Expect {
        uint32_t id;
        const char* type;
        int kind;
        QString size;
        const char* bytes;
        const char* check;
        Qt::CheckState state;
        const char* picture; // fixed picture, or null for the desktop's
    };
    // The texts carry spaces as padding: three before the type, four after the size, which is
    // right-aligned. Comparisons with these cells must include them. A folder shows dashes but
    // still has 0 in the byte column, so it has a number to be sorted by.
    const Expect table[] = {
        {20, "   Folder", 1, "--    ", "0", "0", Qt::Unchecked, ":/images/Resources/img_Folder.png"},
        {21, "   File", 2, gApp.FormatSize(3 * 1024 * 1024) + "    ", "3145728", "1", Qt::Checked, nullptr},
        {22, "   Deleted File", 4, gApp.FormatSize(100) + "    ", "100", "2", Qt::PartiallyChecked,
         ":/images/Resources/img_FileInfoDeleted.png"},
        {23, "   Deleted Folder", 3, "--    ", "0", "0", Qt::Unchecked, ":/images/Resources/img_FolderDeleted.png"},
    };
    for (const Expect& e : table) {
        const QTreeWidgetItem* row = RowWithId(*page.pRightTree, e.id);
        QVERIFY2(row, qPrintable(QString::number(e.id)));
        QCOMPARE(row->text(1), QString::fromLatin1(e.type));
        QCOMPARE(row->text(16), QString::number(e.kind));
        QCOMPARE(row->text(4), e.size);
        QCOMPARE(row->text(14), QString::fromLatin1(e.bytes));
        QCOMPARE(row->text(3), QStringLiteral("1"));
        QCOMPARE(row->text(15), QStringLiteral("1"));
        // The check mark is kept twice: as a digit in column 11 (0 off, 1 on, 2 partly) and as the
        // state of the box in column 0. Both have to agree with the record.
        QCOMPARE(row->text(11), QString::fromLatin1(e.check));
        QCOMPARE(row->checkState(0), e.state);
        QCOMPARE(row->toolTip(0), row->text(0));
        QCOMPARE(row->font(0).family(), QStringLiteral("Roboto"));
        QCOMPARE(row->textAlignment(4), int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(row->foreground(0).color(), QColor(37, 38, 38));
        QCOMPARE(row->foreground(4).color(), QColor(108, 108, 108));
        QVERIFY(row->flags() & Qt::ItemIsUserCheckable);
        QVERIFY(!(row->flags() & Qt::ItemIsEditable));
        QVERIFY(!row->icon(0).isNull());
        if (e.picture) {
            // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and
            // compared as images.
            const QImage expected = QIcon(QLatin1String(e.picture)).pixmap(16).toImage();
            QCOMPARE(row->icon(0).pixmap(16).toImage(), expected);
        }
    }
    // Dates: the folder's modification, the file's creation, both DOS words.
    QCOMPARE(RowWithId(*page.pRightTree, 20)->text(8), QStringLiteral("Mar 15, 2021 10:30 AM"));
    // The folder's creation words are zero, so this FAT fill writes nothing into the column and
    // the text is empty.
    QCOMPARE(RowWithId(*page.pRightTree, 20)->text(7), QString());
    // The hidden column 12 holds the full date-time with its 20 seconds, which the text in column
    // 7 doesn't show.
    QCOMPARE(RowWithId(*page.pRightTree, 21)->data(12, Qt::DisplayRole).toDateTime(),
             QDateTime(QDate(2021, 3, 15), QTime(10, 30, 20)));
    // A long name is cut to 255 characters.
    QCOMPARE(RowWithId(*page.pRightTree, 24)->text(0).size(), 255);
    // The closing step hides the data columns.
    for (int c : {2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15})
        QVERIFY2(page.pRightTree->isColumnHidden(c), qPrintable(QString::number(c)));
    QVERIFY(!page.pRightTree->isColumnHidden(0));
    // A fill has to end with the busy flag down and sorting on again. With the flag left up, later
    // clicks on the left trees would be undone, as leftClickShowsItsRows shows.
    QVERIFY(!gApp.bResultPageBusy);
    QVERIFY(page.pRightTree->isSortingEnabled());
}

void TestResultsRows::folderFillShowsItsOwnEntries()
{
    // Below the root, the folder-match rule takes only entries of the
    // folder's own file system; at the family's root every entry matches.
    SelectedSource ntfs(1, 4, 7);
    ScanResultPageWdgt page;
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Ntfs, QStringLiteral("C:"));
    QVERIFY(root);
    QCOMPARE(root->dwOwnId, 5u);
    // Two pairs, each with one NTFS entry (code 2) and one FAT entry (code 1): 40 and 41 under the
    // root 5, 42 and 43 under folder 30. Folder 30 has no record of its own; the left item's id is
    // enough for the fill.
    AppendFoundFile(Record(40, 5, 2, 1), QStringLiteral("ntfs.txt"));
    AppendFoundFile(Record(41, 5, 1, 1), QStringLiteral("fat.txt"));
    AppendFoundFile(Record(42, 30, 2, 1), QStringLiteral("inner-ntfs.txt"));
    AppendFoundFile(Record(43, 30, 1, 1), QStringLiteral("inner-fat.txt"));

    Settle();
    page.ShowRightTreeWidgetItems(LeftItem(page.pFolderTree, 5, 2));
    // The FAT entry 41 is listed too, because at the root of the NTFS family any file-system code
    // is accepted.
    QCOMPARE(Ids(*page.pRightTree), (QSet<QString>{"40", "41"}));
    page.ShowRightTreeWidgetItems(LeftItem(page.pFolderTree, 30, 2));
    // The same left-hand code 2, but below the root: 43 with code 1 drops out.
    QCOMPARE(Column(*page.pRightTree, 2), QStringList{"42"});
    QCOMPARE(gApp.nCurrentFolderId, quint64(30));
}

void TestResultsRows::rootFillAfterTheFirstMatch()
{
    // No source chosen: family 0, so records match by file-system code only.
    ScanResultPageWdgt page;
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
    QVERIFY(root);
    // Newest first: 53 (fs 2, before any match: hidden), 52 (fs 1: the
    // first match), 51 (a type-tree folder: no row), 50 (fs 2: shown).
    AppendFoundFile(Record(50, 1, 2, 1), QStringLiteral("a"));
    // The record has the right parent and the right file-system code, so its type-tree level is
    // the only reason for it to get no row.
    FoundFileRecord typeFolder = Record(51, 1, 1, 0, 0x10);
    typeFolder.bTypeTreeLevel = 2;
    AppendFoundFile(typeFolder, QStringLiteral("JPG"));
    AppendFoundFile(Record(52, 1, 1, 1), QStringLiteral("b"));
    AppendFoundFile(Record(53, 1, 2, 1), QStringLiteral("c"));
    LeftItem(page.pFolderTree, 1, 1);
    // The box is cleared first so that the check after the fill proves that showing rows ticks it;
    // the second half of the test does the same to prove that an empty fill doesn't.
    page.pRightHeader->CheckBox()->setChecked(false);

    Settle();
    // Takes no item: the page finds the folder to show in its own folder tree, which is why the
    // item is put there and its return value isn't used.
    page.DisplayRootChildItems();
    QCOMPARE(Ids(*page.pRightTree), (QSet<QString>{"50", "52"}));
    QVERIFY(page.pRightHeader->CheckBox()->isChecked());
    QCOMPARE(gApp.nCurrentFolderId, quint64(1));

    // An empty folder: no rows, and the header box is left as it is.
    page.pFolderTree->clear();
    LeftItem(page.pFolderTree, 777, 1);
    page.pRightHeader->CheckBox()->setChecked(false);
    page.DisplayRootChildItems();
    QCOMPARE(page.pRightTree->topLevelItemCount(), 0);
    QVERIFY(!page.pRightHeader->CheckBox()->isChecked());
}

void TestResultsRows::deletedAndFileListFills()
{
    SelectedSource fat(1, 2);
    ScanResultPageWdgt page;
    FoundFileRecord* root = ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
    QVERIFY(root);
    // The check marks for the Deleted List and for the folder view are set to opposite values, so
    // a checked row proves that this fill reads bCheckDeleted and not bCheckClassic.
    FoundFileRecord listed = Record(60, 30, 1, 10);
    listed.bFlags = kFoundDeleted;
    listed.bInDeletedList = 1;
    listed.bCheckDeleted = kCheckChecked;
    listed.bCheckClassic = kCheckUnchecked;
    listed.dwModifiedLow = 21450;
    listed.dwModifiedHigh = 21103;
    AppendFoundFile(listed, QStringLiteral("gone.jpg"));
    AppendFoundFile(Record(61, 30, 1, 10), QStringLiteral("live.jpg")); // not in the Deleted List
    // Differs from the listed record only in id and file-system code. The fill is asked for folder
    // 30 with code 1, so it has to leave this one out.
    FoundFileRecord otherFs = listed;
    otherFs.dwOwnId = 62;
    otherFs.bFileSystemCode = 2;
    AppendFoundFile(otherFs, QStringLiteral("other.jpg"));

    LeftItem(page.pDeletedTree, 30, 1, QStringLiteral("3"));
    // The fill works only while the Deleted List is the current mode, and the folder must also
    // have an item in the deleted tree that carries list number 3. The calls further down break
    // one condition at a time and expect the old rows to be gone.
    gApp.nResultViewMode = 3;
    Settle();
    page.ShowFilteredListItems(30, 1);
    QCOMPARE(Column(*page.pRightTree, 2), QStringList{"60"});
    const QTreeWidgetItem* row = page.pRightTree->topLevelItem(0);
    QCOMPARE(row->text(11), QStringLiteral("1"));
    QCOMPARE(row->checkState(0), Qt::Checked);
    QCOMPARE(row->text(1), QStringLiteral("   Deleted File"));
    QCOMPARE(row->text(8), QStringLiteral("Mar 15, 2021 10:30 AM"));
    QCOMPARE(gApp.nCurrentFolderId, quint64(0)); // this fill leaves it
    // An id that no item of the Deleted List carries, or another list mode.
    page.ShowFilteredListItems(31, 1);
    QCOMPARE(page.pRightTree->topLevelItemCount(), 0);
    gApp.nResultViewMode = 1;
    page.ShowFilteredListItems(30, 1);
    QCOMPARE(page.pRightTree->topLevelItemCount(), 0);

    // The File List: files of one extension folder, its own columns.
    const uint32_t jpg = 0x7FFFF5A8u + 3;
    // Again one check field is set apart from the rest: bCheckFileList is partly checked while the
    // others are 0, so 2 in column 11 can only come from it.
    FoundFileRecord a = Record(70, 30, 1, 10);
    a.dwTypeFolderId = jpg;
    a.bCheckFileList = kCheckPartly;
    FoundFileRecord b = a;
    b.dwOwnId = 71;
    b.bFlags = kFoundDeleted;
    b.bCheckFileList = kCheckUnchecked;
    // Entered under the extension folder like the two files, yet expected to be missing: the File
    // List shows files only.
    FoundFileRecord folder = Record(72, 30, 1, 0, 0x10);
    folder.dwTypeFolderId = jpg;
    {
        // The records are entered by the addresses that AppendFoundFile returns. Passing the local
        // a, b or folder would put pointers to this scope's variables into the type folder's list.
        FoundFileRecord* sa = AppendFoundFile(a, QStringLiteral("a.jpg"));
        FoundFileRecord* sb = AppendFoundFile(b, QStringLiteral("b.jpg"));
        FoundFileRecord* sf = AppendFoundFile(folder, QStringLiteral("f.jpg"));
        for (FoundFileRecord* r : {sa, sb, sf})
            EnterTypeFolderRecord(r, jpg);
    }
    gApp.nResultViewMode = 2;
    Settle();
    page.ShowFileListItems(jpg, 1);
    QCOMPARE(Ids(*page.pRightTree), (QSet<QString>{"70", "71"}));
    const QTreeWidgetItem* fa = RowWithId(*page.pRightTree, 70);
    const QTreeWidgetItem* fb = RowWithId(*page.pRightTree, 71);
    // Here the type texts have no leading spaces, unlike those of the folder fill and the Deleted
    // List.
    QCOMPARE(fa->text(1), QStringLiteral("File"));
    QCOMPARE(fb->text(1), QStringLiteral("Deleted File"));
    // Column 3 holds the id of the folder the fill lists: the extension folder here, the parent
    // folder in a folder fill.
    QCOMPARE(fa->text(3), QString::number(jpg));
    QCOMPARE(fa->text(11), QStringLiteral("2"));
    QCOMPARE(fa->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(fb->text(11), QStringLiteral("0"));
}

void TestResultsRows::sortBySizeAndDate_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("names");
    // Rows (size, created, modified): big 5 GiB 2021 2019, small 10 B 2019
    // 2021, empty 0 B without dates, DIR a folder 2020 2020.
    QTest::newRow("size ascending") << 4 << int(Qt::AscendingOrder)
                                    << QStringList{"DIR", "empty", "small", "big"};
    // DIR and empty both count 0 bytes, so their order comes from the tie rule, not from the size.
    // DIR was filed last and its row is made first, so it stands before empty in both directions;
    // reversing the ascending list would be wrong.
    QTest::newRow("size descending") << 4 << int(Qt::DescendingOrder)
                                     << QStringList{"big", "small", "DIR", "empty"};
    // A row without a date has a null value, which comes before every date: first when ascending,
    // last when descending.
    QTest::newRow("created ascending") << 7 << int(Qt::AscendingOrder)
                                       << QStringList{"empty", "small", "DIR", "big"};
    QTest::newRow("modified descending") << 8 << int(Qt::DescendingOrder)
                                         << QStringList{"small", "DIR", "big", "empty"};
    // DIR stands between big and empty, so names are compared without regard to case; by character
    // code the capitals would come first.
    QTest::newRow("name ascending") << 0 << int(Qt::AscendingOrder)
                                    << QStringList{"big", "DIR", "empty", "small"};
}

void TestResultsRows::sortBySizeAndDate()
{
    QFETCH(int, column);
    QFETCH(int, order);
    QFETCH(QStringList, names);
    SelectedSource fat(1, 2);
    ScanResultPageWdgt page;
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD")));
    struct Row {
        const char* name;
        int64_t size;
        uint8_t attributes;
        uint16_t created; // years; 0: no date
        uint16_t modified;
    };
    const Row rows[] = {{"big", 5ll << 30, 0x20, 2021, 2019}, {"small", 10, 0x20, 2019, 2021},
                        {"empty", 0, 0x20, 0, 0}, {"DIR", 0, 0x10, 2020, 2020}};
    // Packs 1 January of the year as a DOS date, for example 2021: 41 * 512 + 32 + 1 = 21025. The
    // time words stay 0, which is midnight, and year 0 gives 0, no date.
    auto dosDate = [](uint16_t year) { return year ? uint32_t((year - 1980) << 9 | 1 << 5 | 1) : 0u; };
    uint32_t id = 100;
    for (const Row& r : rows) {
        FoundFileRecord rec = Record(id++, 1, 1, r.size, r.attributes);
        rec.dwCreatedHigh = dosDate(r.created);
        rec.dwModifiedHigh = dosDate(r.modified);
        AppendFoundFile(rec, QString::fromLatin1(r.name));
    }
    // The sort is chosen before the fill, so the rows are put in place as they are made and the
    // first comparison tests that placement.
    page.pRightTree->sortByColumn(column, Qt::SortOrder(order));
    Settle();
    page.ShowRightTreeWidgetItems(LeftItem(page.pFolderTree, 1, 1));
    QCOMPARE(Column(*page.pRightTree, 0), names);
    // Re-sorting by the header gives the same order as the fill's placement.
    page.pRightTree->sortByColumn(0, Qt::AscendingOrder);
    // The sort by name in between breaks up the order of the fill. It also leaves DIR before
    // empty, so the tie at 0 bytes comes out the same as before.
    page.pRightTree->sortByColumn(column, Qt::SortOrder(order));
    QCOMPARE(Column(*page.pRightTree, 0), names);
}

void TestResultsRows::recordCellsAndCellsSetLater()
{
    // A row keeps its record's numbers and makes the cells when they are
    // read: the view's model, a copy of the row and a sort see the same
    // texts, and a cell set on the row later is what they all see instead.
    SelectedSource fat(1, 2);
    ScanResultPageWdgt page;
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD")));
    // Given a size, a date, a check mark and a tag, so that every kind of made-up cell has
    // something to show; record 32 has neither date nor tag, to show the empty side.
    FoundFileRecord big = Record(31, 1, 1, 7000);
    big.dwModifiedLow = 21450;
    big.dwModifiedHigh = 21103;
    big.bCheckClassic = kCheckChecked;
    big.bTagNumber = 3;
    AppendFoundFile(big, QStringLiteral("big.bin"));
    AppendFoundFile(Record(32, 1, 1, 90), QStringLiteral("small.bin"));
    AppendFoundFile(Record(33, 1, 1, 0, 0x10), QStringLiteral("DIR"));
    page.pRightTree->sortByColumn(4, Qt::AscendingOrder);
    Settle();
    page.ShowRightTreeWidgetItems(LeftItem(page.pFolderTree, 1, 1));
    QCOMPARE(Column(*page.pRightTree, 0), (QStringList{"DIR", "small.bin", "big.bin"}));

    QTreeWidget& tree = *page.pRightTree;
    QTreeWidgetItem* row = RowWithId(tree, 31);
    QVERIFY(row);
    struct Cell {
        int column;
        QVariant shown;
    };
    const QDateTime modified(QDate(2021, 3, 15), QTime(10, 30, 20));
    const QList<Cell> cells = {
        {0, QStringLiteral("big.bin")},
        {1, QStringLiteral("   File")},
        {2, QStringLiteral("31")},
        {3, QStringLiteral("1")},
        {4, gApp.FormatSize(7000) + QStringLiteral("    ")},
        {8, QStringLiteral("Mar 15, 2021 10:30 AM")},
        {11, QStringLiteral("1")},
        {13, modified},
        {14, QStringLiteral("7000")},
        {15, QStringLiteral("1")},
        {16, QStringLiteral("2")},
    };
    // Cloned before the test reads any cell of the row, so the copy has to bring the record's
    // numbers along and make its own texts from them. It belongs to no tree, hence the unique_ptr.
    const std::unique_ptr<QTreeWidgetItem> copy(row->clone());
    for (const Cell& c : cells) {
        const QString where = QStringLiteral("column %1").arg(c.column);
        QCOMPARE(row->data(c.column, Qt::DisplayRole), c.shown);
        // The view reads through the model and the program through the item. Both ways, and the
        // copy, must give the same value, or the screen and the code would disagree about a row.
        QVERIFY2(tree.model()->index(tree.indexOfTopLevelItem(row), c.column).data() == c.shown, qPrintable(where));
        QVERIFY2(copy->data(c.column, Qt::DisplayRole) == c.shown, qPrintable(where));
    }
    // The name's tool tip and check box, the file's and the tag's pictures.
    const QModelIndex nameIndex = tree.model()->index(tree.indexOfTopLevelItem(row), 0);
    // These indexes are good only while the rows keep their places. They are last used before the
    // two sorts at the end of the test.
    const QModelIndex tagIndex = nameIndex.siblingAtColumn(kColTag);
    const QImage tagPicture = ScanResultPageWdgt::GetTagIcon(3).pixmap(16).toImage();
    for (const QTreeWidgetItem* r : {row, copy.get()}) {
        QCOMPARE(r->toolTip(0), QStringLiteral("big.bin"));
        QCOMPARE(r->checkState(0), Qt::Checked);
        QVERIFY(!r->icon(0).isNull());
        QCOMPARE(r->icon(kColTag).pixmap(16).toImage(), tagPicture);
    }
    QCOMPARE(nameIndex.data(Qt::ToolTipRole).toString(), QStringLiteral("big.bin"));
    QCOMPARE(nameIndex.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!nameIndex.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(tagIndex.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(), tagPicture);
    QVERIFY(RowWithId(tree, 32)->icon(kColTag).isNull());
    // A record without a date has no date cells; a folder shows no size.
    const QTreeWidgetItem* dir = RowWithId(tree, 33);
    // Without a date the value is an invalid QVariant, not an empty string or some first date;
    // this is what places such rows before every date when sorted.
    QVERIFY(!RowWithId(tree, 32)->data(13, Qt::DisplayRole).isValid());
    QCOMPARE(dir->text(4), QStringLiteral("--    "));
    QCOMPARE(dir->text(14), QStringLiteral("0"));

    // Cells set later: the check after a click, a byte count read again, a
    // new name, the tag taken away.
    QVERIFY(tree.model()->setData(nameIndex, int(Qt::Unchecked), Qt::CheckStateRole));
    // The state was written through the model, as a click in the view does, and is read back from
    // the item, so it must replace the state made from the record.
    QCOMPARE(row->checkState(0), Qt::Unchecked);
    row->setText(0, QStringLiteral("renamed.bin"));
    QCOMPARE(nameIndex.data().toString(), QStringLiteral("renamed.bin"));
    // An empty icon counts as a value that was set. It has to hide the tag picture, although the
    // record still has tag number 3.
    row->setIcon(kColTag, QIcon());
    QVERIFY(row->icon(kColTag).isNull());
    // Changed cells go along into a copy made later; the copy must not fall back to the record's
    // check mark.
    QCOMPARE(std::unique_ptr<QTreeWidgetItem>(row->clone())->checkState(0), Qt::Unchecked);
    row->setText(11, QStringLiteral("0"));
    // Column 14 is the number behind the size. From here on it says 1, while the record itself
    // still holds 7000.
    row->setText(14, QStringLiteral("1"));
    row->setData(13, Qt::DisplayRole, QDateTime(QDate(2000, 1, 2), QTime(3, 4)));
    QCOMPARE(row->text(11), QStringLiteral("0"));
    QCOMPARE(tree.model()->index(tree.indexOfTopLevelItem(row), 14).data().toString(), QStringLiteral("1"));
    QCOMPARE(row->data(13, Qt::DisplayRole).toDateTime(), QDateTime(QDate(2000, 1, 2), QTime(3, 4)));
    QCOMPARE(std::unique_ptr<QTreeWidgetItem>(row->clone())->text(14), QStringLiteral("1"));
    tree.sortByColumn(0, Qt::AscendingOrder);
    // Sorting by size follows the cell set above: 0 for DIR, 1 for renamed.bin, 90 for small.bin.
    // With the record's 7000 the renamed row would come last. The sort by name before it changes
    // the sort column, so this sort is really done again.
    tree.sortByColumn(4, Qt::AscendingOrder);
    QCOMPARE(Column(tree, 0), (QStringList{"DIR", "renamed.bin", "small.bin"}));
}

void TestResultsRows::tiedRowsKeepTheOrderMade()
{
    // A large fill joins its rows in several merges: rows of one size stay
    // in the order they were made (the folder's records, newest first),
    // which the tree's own sort keeps afterwards.
    SelectedSource fat(1, 2);
    ScanResultPageWdgt page;
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD")));
    constexpr int kRows = 3000;
    // Gives the sizes 1, 3, 5, 2, 4 for i = 0 to 4 and then repeats, so 3000 files fall into five
    // groups of 600 with equal size, spread evenly over the whole fill.
    auto sizeOf = [](int i) { return int64_t(i * 7 % 5 + 1); };
    QVector<int> made; // newest first
    for (int i = 0; i < kRows; ++i) {
        AppendFoundFile(Record(uint32_t(1000 + i), 1, 1, sizeOf(i)), QStringLiteral("f%1.dat").arg(i));
        made.prepend(i);
    }
    // Builds the expected order on its own: made is newest first, and a stable sort keeps that
    // within each size. The list starts with f2995.dat, then f2990.dat, the newest files of size
    // 1. A plain std::sort could mix equal sizes and make the expectation wrong.
    std::stable_sort(made.begin(), made.end(), [&](int a, int b) { return sizeOf(a) < sizeOf(b); });
    QStringList expected;
    for (int i : made)
        expected << QStringLiteral("f%1.dat").arg(i);
    page.pRightTree->sortByColumn(4, Qt::AscendingOrder);
    Settle();
    page.ShowRightTreeWidgetItems(LeftItem(page.pFolderTree, 1, 1));
    QCOMPARE(Column(*page.pRightTree, 0), expected);
}

void TestResultsRows::stopShowingItems()
{
    SelectedSource fat(1, 2);
    ScanResultPageWdgt page;
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD")));
    const uint32_t n = 5000;
    for (uint32_t i = 0; i < n; ++i)
        AppendFoundFile(Record(1000 + i, 1, 1, i), QStringLiteral("f%1.dat").arg(i));

    // The user presses the button when the bar shows 1024: the walk ends
    // before the next record, with the rows made so far.
    QList<int> points;
    // Both start with the value that makes the test fail if the progress bar never reports: the
    // listing must be seen at least once, and a single misplaced row spoils the order.
    bool listingShown = false;
    bool sortedMeanwhile = true;
    const QMetaObject::Connection watch =
        connect(page.m_pListingProgress, &QProgressBar::valueChanged, &page, [&](int value) {
            points << value;
            // The page itself isn't shown in this test, so isVisible would be false throughout;
            // isVisibleTo asks whether the bar would be seen if the page were.
            listingShown = page.m_pListingProgress->isVisibleTo(&page);
            // Rows stand in their sorted place while the fill goes on.
            const QTreeWidget& tree = *page.pRightTree;
            for (int i = 1; i < tree.topLevelItemCount(); ++i) {
                // True would mean that a row is smaller than the one above it. Equal neighbours
                // are fine.
                if (MyRightTreeWidgetItem::LessInColumn(*tree.topLevelItem(i), *tree.topLevelItem(i - 1), 0))
                    sortedMeanwhile = false;
            }
            if (value == 1024)
                page.OnItemStop();
        });
    Settle();
    page.ShowRightTreeWidgetItems(LeftItem(page.pFolderTree, 1, 1));
    // The slot writes to local variables and stops at 1024, so it has to go before the next fill,
    // which is expected to run to its end.
    disconnect(watch);
    // The bar counts from 0: the value 1024 is reported with the 1025th record, whose row still
    // counts.
    QCOMPARE(page.pRightTree->topLevelItemCount(), 1025);
    // The bar moves for each of the first records up to 10 and then only at multiples of 512, so a
    // long fill doesn't spend its time on repainting.
    QCOMPARE(points, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 512, 1024}));
    QVERIFY(listingShown);
    QVERIFY(sortedMeanwhile);
    QVERIFY(!page.m_pListingProgress->isVisibleTo(&page));
    QVERIFY(!page.m_pListingStopBtn->isVisibleTo(&page));
    QVERIFY(!gApp.bResultPageBusy);

    // The next fill starts afresh and shows every record.
    page.ShowRightTreeWidgetItems(page.pFolderTree->topLevelItem(0));
    // The stop request must not outlast the fill it was meant for.
    QCOMPARE(page.pRightTree->topLevelItemCount(), int(n));

    // The results being cleared stop a fill as well.
    gApp.bClearingResults = 1;
    page.ShowRightTreeWidgetItems(page.pFolderTree->topLevelItem(0));
    // The flag is up before the fill begins, so not one row is made, and the 5000 of the fill
    // before are gone.
    QCOMPARE(page.pRightTree->topLevelItemCount(), 0);
    gApp.bClearingResults = 0;
}

void TestResultsRows::hashCells()
{
    SelectedSource fat(1, 2);
    ScanResultPageWdgt page;
    page.pRightTree->setColumnCount(20); // the header of the two hash columns
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD")));
    AppendFoundFile(Record(80, 1, 1, 1), QStringLiteral("hashed.txt"));
    AppendFoundFile(Record(81, 1, 1, 1), QStringLiteral("plain.txt"));
    // Three algorithms are chosen but the header has room for two hash columns, 18 and 19, so the
    // third must be left out and must not widen the rows.
    gApp.lstHashAlgorithms = {2, 5, 3};

    char md5[] = "D41D8CD98F00B204E9800998ECF8427E";
    char sha[] = "E3B0C442";
    char stale[] = "0000";
    // The entries form a linked list, so they are built from the tail: first is algorithm 2 and
    // points to second, algorithm 5.
    FoundHashEntry second{nullptr, 5, sha};
    FoundHashEntry first{&second, 2, md5};
    FoundHashEntry other{nullptr, 2, stale};
    // Same id on another parent: not this row's digests.
    FoundHashRecord wrongParent{nullptr, 99, 80, 0x20, 1, &other};
    FoundHashRecord right{nullptr, 1, 80, 0x20, 1, &first};
    // Both records are filed under the own id 80, so finding an entry by id isn't enough: the
    // parent must be 1 as well, or the row would show the stale digest.
    gApp.hashFoundHashOfId.insert(80, &right);
    gApp.hashFoundHashOfId.insert(80, &wrongParent);

    Settle();
    page.ShowRightTreeWidgetItems(LeftItem(page.pFolderTree, 1, 1));
    // The store holds pointers to this function's local records, so it is emptied before the first
    // check that could return early. The cells read below must therefore have taken their texts
    // during the fill.
    gApp.hashFoundHashOfId.clear();
    const QTreeWidgetItem* hashed = RowWithId(*page.pRightTree, 80);
    const QTreeWidgetItem* plain = RowWithId(*page.pRightTree, 81);
    QVERIFY(hashed && plain);
    QCOMPARE(hashed->text(18), QString::fromLatin1(md5));
    QCOMPARE(hashed->toolTip(18), QString::fromLatin1(md5));
    QCOMPARE(hashed->text(19), QString::fromLatin1(sha));
    QCOMPARE(plain->text(18), QStringLiteral("    --"));
    QCOMPARE(plain->text(19), QStringLiteral("    --"));
    // No cell beyond the header's columns.
    QCOMPARE(plain->columnCount(), 20);
    // With hash columns the folder fill takes their layout.
    QCOMPARE(page.pRightHeader->sectionSize(0), 155);
    // 155 for the name and 80 for the first hash column are the widths of the layout with tags at
    // scale 1.0; the plain layout would give the name 300.
    QCOMPARE(page.pRightHeader->sectionSize(18), 80);

    // Each column shows the digest of its own algorithm, whatever order the
    // store keeps them in (a file hashed under an earlier choice first); a
    // file a hash run could not read reads "unreadable", never a digest.
    AppendFoundFile(Record(82, 1, 1, 1), QStringLiteral("reordered.txt"));
    AppendFoundFile(Record(83, 1, 1, 1), QStringLiteral("unreadable.txt"));
    char sha1[] = "DA39A3EE";
    FoundHashEntry laterMd5{nullptr, 2, md5};
    // Here algorithm 3 comes before 2 in the list, while the columns are chosen as 2, then 3.
    // Filling the columns in list order would swap the digests.
    FoundHashEntry firstSha1{&laterMd5, 3, sha1};
    FoundHashRecord reordered{nullptr, 1, 82, 0x20, 1, &firstSha1};
    // This file does have an MD5 entry, so the unreadable mark has to win over a digest that is
    // present.
    FoundHashEntry partial{nullptr, 2, md5};
    FoundHashRecord unreadable{nullptr, 1, 83, 0x20, 1, &partial};
    gApp.hashFoundHashOfId.insert(82, &reordered);
    gApp.hashFoundHashOfId.insert(83, &unreadable);
    gApp.lstHashAlgorithms = {2, 3};
    // The set of unreadable files holds record addresses, so the stored record is looked up in the
    // found list; a local record with the same id would not match.
    const FoundFileRecord* failed = nullptr;
    for (FoundFileRecord* r = FoundListHead(); r; r = NextFoundRecord(r))
        if (r->dwOwnId == 83)
            failed = r;
    QVERIFY(failed);
    page.SavingThread()->setUnreadableHashes.insert(failed);
    // Arranged before OnHashProcessFinish, because a modal window opened there would hold up the
    // test until somebody closed it.
    AgTest::AnswerModals([](QWidget* modal) { modal->close(); });
    page.OnHashProcessFinish(false);
    // The set is emptied before the next fill, yet the row must still read "unreadable": finishing
    // the hash run has to carry the mark over to where the fill finds it.
    page.SavingThread()->setUnreadableHashes.clear();
    Settle();
    page.ShowRightTreeWidgetItems(LeftItem(page.pFolderTree, 1, 1));
    gApp.hashFoundHashOfId.clear();
    const QTreeWidgetItem* swapped = RowWithId(*page.pRightTree, 82);
    const QTreeWidgetItem* lost = RowWithId(*page.pRightTree, 83);
    QVERIFY(swapped && lost);
    QCOMPARE(swapped->text(18), QString::fromLatin1(md5));
    QCOMPARE(swapped->text(19), QString::fromLatin1(sha1));
    QCOMPARE(lost->text(18), QStringLiteral("unreadable"));
    QCOMPARE(lost->text(19), QStringLiteral("unreadable"));
    gApp.lstHashAlgorithms.clear();
}

// ---- Icons -----------------------------------------------------------------------------

void TestResultsRows::iconChoice_data()
{
    // The key is "1" followed by everything from the first dot of the name, in its own case, so
    // "IMG_0001.JPG" gives "1.JPG". It is empty wherever the picture doesn't depend on the
    // extension.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("key");
    // The folder attribute is looked at before the name, so the dot doesn't make ".2019" an
    // extension.
    QTest::newRow("folder with a dot") << "Photos.2019" << 0x10 << 0 << int(IconSource::Folder) << "";
    QTest::newRow("deleted folder") << "OLD" << 0x10 << 1 << int(IconSource::DeletedFolder) << "";
    // The deleted flag wins over the extension: the file gets the fixed picture and no key.
    QTest::newRow("deleted file") << "a.txt" << 0x20 << 1 << int(IconSource::DeletedFile) << "";
    QTest::newRow("no dot") << "README" << 0x20 << 0 << int(IconSource::File) << "";
    QTest::newRow("upper case extension") << "IMG_0001.JPG" << 0x20 << 0 << int(IconSource::ForExtension)
                                          << "1.JPG";
    QTest::newRow("lower case extension") << "IMG_0002.jpg" << 0x20 << 0 << int(IconSource::ForExtension)
                                          << "1.jpg";
    QTest::newRow("everything after the first dot") << "archive.tar.gz" << 0x20 << 0
                                                    << int(IconSource::ForExtension) << "1.tar.gz";
    QTest::newRow("trailing dot") << "name." << 0x20 << 0 << int(IconSource::ForExtension) << "1.";
    // Attributes 0x40 and 0x80 both mark audio tracks here; whether the name has a dot decides
    // between the fixed picture and one by extension.
    QTest::newRow("audio track") << "Track 01" << 0x40 << 0 << int(IconSource::AudioTrack) << "";
    QTest::newRow("audio track with extension") << "Track 01.wav" << 0x80 << 0
                                                << int(IconSource::AudioWithExtension) << "1.wav";
    // Slashes and dots after the first dot simply become part of the key. iconsCreateNoFile checks
    // that such a key isn't used as a path.
    QTest::newRow("a path in the name") << "x./../../victim" << 0x20 << 0 << int(IconSource::ForExtension)
                                        << "1./../../victim";
}

void TestResultsRows::iconChoice()
{
    QFETCH(QString, name);
    QFETCH(int, attributes);
    QFETCH(int, flags);
    QFETCH(int, source);
    QFETCH(QString, key);
    const IconChoice choice = ChooseItemIcon(name, uint8_t(attributes), uint8_t(flags));
    QCOMPARE(int(choice.source), source);
    QCOMPARE(choice.key, key);
}

void TestResultsRows::iconsCreateNoFile()
{
    // Icons are chosen by name alone: nothing appears in the temporary
    // folder or the working folder, whatever the names hold.
    ScanResultPageWdgt page;
    QTemporaryDir base;
    QVERIFY(base.isValid());
    // Two levels deep so that names with ".." still end inside the base folder, where the search
    // finds them. From tmp/a/b, "1./../../victim" would lead to tmp/a/victim and
    // "1./../../../victim2" to tmp/victim2.
    QDir(base.path()).mkpath(QStringLiteral("tmp/a/b"));
    QDir(base.path()).mkpath(QStringLiteral("cwd/a/b"));
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QString oldCwd = QDir::currentPath();
    qputenv("TMPDIR", QFile::encodeName(base.path() + QStringLiteral("/tmp/a/b")));
    QDir::setCurrent(base.path() + QStringLiteral("/cwd/a/b"));
    // Proves that the temporary folder really is the one being watched; otherwise an empty result
    // would prove nothing.
    QCOMPARE(QDir::tempPath(), base.path() + QStringLiteral("/tmp/a/b"));

    const struct {
        const char* name;
        uint8_t attributes;
        uint8_t flags;
    } entries[] = {{"IMG_0001.JPG", 0x20, 0}, {"IMG_0002.jpg", 0x20, 0}, {"archive.tar.gz", 0x20, 0},
                   {"x./../../victim", 0x20, 0}, {"y./../../../victim2", 0x20, 0}, {"Track 02.cda", 0x40, 0},
                   {"Track 03", 0x40, 0}, {"README", 0x20, 0}, {"Photos.2019", 0x10, 0}, {"a.txt", 0x20, 1}};
    for (const auto& e : entries) {
        const QIcon icon = page.GetItemIcon(QString::fromLatin1(e.name), e.attributes, e.flags);
        QVERIFY2(!icon.isNull(), e.name);
    }
    // The working folder and TMPDIR go back before the search and its checks, so a failure there
    // doesn't leave later tests in a folder that QTemporaryDir is about to remove.
    QDir::setCurrent(oldCwd);
    qputenv("TMPDIR", oldTmp);

    QStringList made;
    // Hidden entries are included, as a file could start with a dot. The loop skips the four
    // folders the test made itself; whatever remains was created by the icon code.
    QDirIterator it(base.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String("/a")) && !path.endsWith(QLatin1String("/b"))
            && !path.endsWith(QLatin1String("/tmp")) && !path.endsWith(QLatin1String("/cwd")))
            made << path;
    }
    QCOMPARE(made, QStringList());

    // One desktop look-up per key, as written; a cleared cache asks again.
    QVERIFY(page.IsIconCached(QStringLiteral("1.JPG")));
    // "1.JPG" and "1.jpg" are two entries of the cache, as the keys keep their case; "1.gz" is
    // none, because the key starts at the first dot.
    QVERIFY(page.IsIconCached(QStringLiteral("1.jpg")));
    QVERIFY(page.IsIconCached(QStringLiteral("1.tar.gz")));
    QVERIFY(page.IsIconCached(QStringLiteral("1.cda")));
    QVERIFY(!page.IsIconCached(QStringLiteral("1.gz")));
    ScanResultPageWdgt::ClearItemIconCache();
    QVERIFY(!page.IsIconCached(QStringLiteral("1.JPG")));

    // The fixed pictures: list size, and the thumbnail form in that view.
    const QIcon small = page.GetItemIcon(QStringLiteral("README"), 0x20, 0);
    gApp.bThumbView = 1;
    const QIcon thumb = page.GetItemIcon(QStringLiteral("README"), 0x20, 0);
    const QIcon audio = page.GetItemIcon(QStringLiteral("Track 03"), 0x40, 0);
    gApp.bThumbView = 0;
    // A pixmap of an icon isn't scaled above the size it has, so asking for 256 tells the true
    // size: 32 for the list, 128 for the thumbnails.
    QCOMPARE(small.pixmap(256).size(), QSize(32, 32));
    QCOMPARE(thumb.pixmap(256).size(), QSize(128, 128));
    QVERIFY(!audio.isNull());
}

// Where the desktop has no icon theme (or none with a picture of the type),
// a found file still shows a picture of its type: the program's own picture
// of the type's category, in the list and the thumbnail size; never the
// blank generic page.
void TestResultsRows::iconsByTypeWithoutDesktopTheme()
{
    // The icon theme is set for the whole application, so the search paths and the name are saved
    // here and put back at the end.
    const QStringList searchPaths = QIcon::themeSearchPaths();
    const QString themeName = QIcon::themeName();
    QTemporaryDir noThemes;
    QIcon::setThemeSearchPaths({noThemes.path()});
    QIcon::setThemeName(QStringLiteral("none"));
    // Must come after the theme is switched off: an icon cached with the desktop's theme would be
    // returned in place of the program's picture.
    ScanResultPageWdgt::ClearItemIconCache();
    ScanResultPageWdgt page;
    // The last case has an extension with no category and gets the program's own plain file
    // picture, which still has to differ from the platform's generic one.
    const struct {
        const char* name;
        const char* picture; // below :/images/Resources/
    } cases[] = {{"IMG_0001.JPG", "img_TypePhotos"},     {"clip.mp4", "img_TypeVideo"},
                 {"song.mp3", "img_TypeAudio"},          {"report.docx", "img_TypeDocument"},
                 {"notes.txt", "img_TypeText"},          {"backup.zip", "img_TypeArchive"},
                 {"calendar.ics", "img_TypeApplication"}, {"data.qqq", "img_File"}};
    const QImage generic =
        QFileIconProvider().icon(QFileIconProvider::File).pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QByteArray> distinct;
    for (const auto& c : cases) {
        const QIcon icon = page.GetItemIcon(QString::fromLatin1(c.name), 0x20, 0);
        // Comparing QImages takes their format into account, so all of them are brought to ARGB32
        // first and only the pixels can differ.
        const QImage got = icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage want =
            QImage(QStringLiteral(":/images/Resources/%1.png").arg(QLatin1String(c.picture))).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!want.isNull(), c.picture);
        QVERIFY2(got == want, c.name);
        QVERIFY2(got != generic, c.name);
        // The bytes are copied, so they outlive the image. Eight different entries at the end
        // prove that no two categories share a picture.
        distinct.insert(QByteArray(reinterpret_cast<const char*>(got.constBits()), int(got.sizeInBytes())));
        // The thumbnail size comes from the large drawing.
        QCOMPARE(icon.pixmap(256).size(), QSize(128, 128));
    }
    QCOMPARE(distinct.size(), int(std::size(cases)));
    ScanResultPageWdgt::ClearItemIconCache();
    QIcon::setThemeSearchPaths(searchPaths);
    QIcon::setThemeName(themeName);
}

// ---- Header --------------------------------------------------------------------------

void TestResultsRows::headerLayouts_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Light 1.0") << 1 << 1.0f << QColor(60, 60, 60);
    QTest::newRow("Dark 1.5") << 2 << 1.5f << QColor(255, 255, 255);
    QTest::newRow("Vibrant 1.25") << 3 << 1.25f << QColor(255, 255, 255);
}

void TestResultsRows::headerLayouts()
{
    QFETCH(int, theme);
    QFETCH(float, scale);
    QFETCH(QColor, colour);
    gApp.nThemeCode = uint8_t(theme);
    gApp.fScaleFactor = scale;
    ScanResultPageWdgt page;
    page.pRightTree->setColumnCount(20);
    QHeaderView* header = page.pRightHeader;
    // The visible columns, in the same order as the two width tables below; the three arrays are
    // read with one index.
    const int columns[] = {0, 1, 4, 7, 8, 17};
    const int plain[] = {300, 80, 80, 130, 110, 15};
    const int tags[] = {155, 80, 80, 90, 90, 15};

    // The name and tag columns take the layout's widths; the type, size and
    // date columns at least theirs, and enough for their longest texts.
    const QFontMetrics rowFont(QFont(QStringLiteral("Roboto"), 10));
    const int longestDate = rowFont.horizontalAdvance(QStringLiteral("Sep 28, 2000 11:59 PM"));
    const int longestType = rowFont.horizontalAdvance(QStringLiteral("   Deleted Folder"));
    // A failing check inside the lambda returns from the lambda only. The test is still reported
    // as failed, but the code after the call goes on.
    auto checkLayout = [&](const int* units) {
        for (int i = 0; i < 6; ++i) {
            const int c = columns[i];
            // The product is cut, not rounded: 155 at scale 1.25 is 193.75 and gives 193. The page
            // must cut in the same way for the name column, which is compared exactly.
            const int layout = int(float(units[i]) * scale);
            if (c == 0)
                QCOMPARE(header->sectionSize(c), layout);
            else if (c == 17)
                // At least the layout's width, and the tag-list picture whole.
                QVERIFY(header->sectionSize(c) >= std::max(layout, header->style()->pixelMetric(
                                                                        QStyle::PM_SmallIconSize, nullptr, header)));
            else
                QVERIFY2(header->sectionSize(c) >= layout, qPrintable(QString::number(c)));
        }
        QVERIFY(header->sectionSize(7) > longestDate);
        QVERIFY(header->sectionSize(8) > longestDate);
        QVERIFY(header->sectionSize(1) > longestType);
    };
    page.InitSectionSizesForView();
    checkLayout(plain);
    // Called on the same header after the plain layout, so the name column has to shrink from 300
    // to 155 units; widths left over from the first layout would be found here.
    page.InitSectionSizesForTags();
    checkLayout(tags);
    QCOMPARE(header->sectionSize(18), int(80 * scale));

    page.InitHeaderFont();
    // The header texts are styled item by item, including the hidden column 14 and the hash
    // columns 18 and 19, so every column up to 19 needs its colour.
    const QTreeWidgetItem* item = page.pRightTree->headerItem();
    for (int c : {0, 7, 14, 17, 18, 19})
        QCOMPARE(item->foreground(c).color(), colour);
    QCOMPARE(item->font(3).family(), QStringLiteral("Roboto"));
    QCOMPARE(item->textAlignment(17), int(Qt::AlignCenter));
    QCOMPARE(item->textAlignment(19), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(page.pRightTree->columnCount(), 20); // styling adds no column
}

// ---- Deep-scan switch and the current left item ----------------------------------------

void TestResultsRows::deepScanSwitchFromWorker()
{
    ScanResultPageWdgt page;
    // The spies are connected before the thread starts, so no signal can be missed.
    QSignalSpy opened(&page, &ScanResultPageWdgt::ShowSwitchToDeepScanMode);
    QSignalSpy closed(&page, &ScanResultPageWdgt::ShowSwitchToDeepScanModeClose);
    std::thread worker([&page] {
        page.SwitchToDeepScanMode(true);
        page.SwitchToDeepScanModeClose();
    });
    // Joining first makes sure both calls are over before the counts are read. The counts don't
    // depend on this thread's event loop, unlike the popup further down.
    worker.join();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toBool(), true);
    QCOMPARE(closed.count(), 1);
    // The popup is shown on this thread once the queued signal arrives.
    SwitchToDeepScanDialog* popup = nullptr;
    // The condition is tried again and again with events handled in between, which is what
    // delivers the queued signal; it gives up after 20 seconds. The label text is part of the
    // condition, so a popup that isn't filled in yet counts as not there.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* d = qobject_cast<SwitchToDeepScanDialog*>(w))
                    popup = d;
            }
            return popup && popup->DetailsLabel->text() == QStringLiteral("Switching to deep scan...");
        }(),
        20000);
}

void TestResultsRows::leftClickShowsItsRows()
{
    SelectedSource fat(1, 2);
    ScanResultPageWdgt page;
    QVERIFY(ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD")));
    AppendFoundFile(Record(90, 1, 1, 1), QStringLiteral("one.txt"));
    // This record hangs on two places: the folder with id 1 and an extension folder, so it is
    // expected in the folder fill and again in the type fill.
    FoundFileRecord typed = Record(91, 1, 1, 1);
    typed.dwTypeFolderId = 0x7FFFF5A8u + 9;
    EnterTypeFolderRecord(AppendFoundFile(typed, QStringLiteral("two.txt")), typed.dwTypeFolderId);

    Settle();
    page.OnRightTreeWidgetItemShow(LeftItem(page.pFolderTree, 1, 1), 0);
    QCOMPARE(Ids(*page.pRightTree), (QSet<QString>{"90", "91"}));

    // A category lists its extension folders.
    gApp.hashTypeViewIdsByCategory.insert(0x800F3B09u, typed.dwTypeFolderId);
    // List 2 with level 1 is a category, whose rows are its extension folders, found through
    // hashTypeViewIdsByCategory; level 2 is an extension folder, whose rows are files. The same
    // slot picks the fill from these two cells.
    QTreeWidgetItem* category = LeftItem(page.pTypeTree, 0x800F3B09u, 1, QStringLiteral("2"), 1);
    page.OnRightTreeWidgetItemShow(category, 0);
    QCOMPARE(Column(*page.pRightTree, 2), QStringList{QString::number(typed.dwTypeFolderId)});
    // The level 2 fill below works without the category table, as the files come from the
    // extension folder itself.
    gApp.hashTypeViewIdsByCategory.clear();
    page.OnRightTreeWidgetItemShow(LeftItem(page.pTypeTree, typed.dwTypeFolderId, 1, QStringLiteral("2"), 2), 0);
    QCOMPARE(Column(*page.pRightTree, 2), QStringList{"91"});
    QCOMPARE(page.pRightTree->topLevelItem(0)->text(3), QString::number(typed.dwTypeFolderId));

    // While a fill runs, a click is undone.
    gApp.bResultPageBusy = 1;
    page.OnRightTreeWidgetItemShow(page.pFolderTree->topLevelItem(0), 0);
    // The one row of the extension folder is still there; had the click gone through, the folder
    // would show two.
    QCOMPARE(page.pRightTree->topLevelItemCount(), 1);
    gApp.bResultPageBusy = 0;
}

} // namespace tst_results_rows

// Creates the QApplication that the widgets need and calls initMain before it. The moc file has to
// be included below because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(tst_results_rows::TestResultsRows)
#include "tst_results_rows.moc"
