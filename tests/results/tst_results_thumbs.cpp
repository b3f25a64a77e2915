// The thumbnail and column lists of the result page: which records a left
// item lists in each list mode, the progress points of a fill, the entries
// a fill makes, and the thumbnails made off the user-interface thread (the
// photos of a FAT32 image read through the FAT reader equal a decode of the
// files' own bytes; a damaged or oversized picture gives the "no preview"
// picture; a second start for the entries a run covers leaves it going;
// clearing the results, the end of a scan or closing the page during a run
// is clean).
#include "tests/support/TestSupport.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/ByteSource.h"
#include "recovery/fs/fat/CDosPartition.h"
#include "recovery/fs/shared/FoundListIntake.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/QThumbnailThread.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/results/ThumbListRules.h"
#include "recovery/ui/widgets/ResultViews.h"
#include "recovery/ui/widgets/ThemedButtons.h"

#include <QBuffer>
#include <QImageReader>
#include <QProgressBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace tst_results_thumbs {

namespace {

// The tests file their own roots and folders under kFat; kNtfs marks a record that has to count as
// foreign to a FAT folder. Both are narrowed to uint8_t because bFileSystemCode and LeftItem take
// that type.
constexpr uint8_t kFat = uint8_t(FoundFsCode::Fat);
constexpr uint8_t kNtfs = uint8_t(FoundFsCode::Ntfs);

// Zeroes the whole record, so a caller sets just the fields its case depends on; the list flags,
// check code and type folder id start at 0. The memset is valid only while FoundFileRecord stays a
// plain struct without members that need construction.
FoundFileRecord Blank(uint32_t id, uint32_t parent, uint8_t fs)
{
    FoundFileRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.dwOwnId = id;
    rec.dwParentId = parent;
    rec.bFileSystemCode = fs;
    return rec;
}

// Synthetic results through the real intake: a FAT root (id 1), folders
// through the record intake, files through the file adder.
struct Results {
    // The found list is shared by the whole process, so it is emptied before the new root is made.
    // The root has to come first, because the folders and files filed later name it as parent 1.
    Results()
    {
        FreeFoundList();
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
        ResultSink::Instance().SetFolderTreeTop(1);
    }
    // Also runs when a failed check returns early from a test, so the next test does not inherit
    // records. A page declared after the Results object is destroyed before it, while its records
    // still exist.
    ~Results() { FreeFoundList(); }
    // Hands back the record that the sink returns, so a test can change it after filing.
    // fillMakesEntries needs this to set a check code, as one set beforehand would not survive the
    // intake.
    FoundFileRecord* Folder(uint32_t id, uint32_t parent, const QString& name)
    {
        FoundFileRecord rec = Blank(id, parent, kFat);
        rec.bAttributes = kFoundAttrFolder;
        return ResultSink::Instance().InsertFoundRecord(&rec, name);
    }
    // The caller picks the id, and it should differ from the root's 1 and from the other ids of
    // the test: BytesReader looks up a file's bytes by it, and the entries report it through
    // GetFileId.
    FoundFileRecord* File(uint32_t id, uint32_t parent, const QString& name, int64_t size,
                          uint8_t check = kCheckChecked)
    {
        FoundFileRecord rec = Blank(id, parent, kFat);
        rec.bAttributes = kFoundAttrArchive;
        rec.nSize = size;
        rec.bCheckClassic = check;
        return AppendFoundFile(rec, name);
    }
};

// Fills the columns that describe a folder of the left tree as decimal text: 1 the folder id, 7
// its type level, 8 its file system code. The item belongs to no tree, so the caller owns it and
// the tests keep it in a unique_ptr.
QTreeWidgetItem* LeftItem(uint32_t id, uint8_t fs, uint8_t level = 0)
{
    auto* item = new QTreeWidgetItem();
    item->setText(1, QString::number(id));
    item->setText(7, QString::number(level));
    item->setText(8, QString::number(fs));
    return item;
}

// The view globals are set after the page is built and initialised, as the page would otherwise
// put its details view back. Each call therefore leaves bThumbView at 1, and a test of the column
// view has to set it to 0 again before the fill.
std::unique_ptr<ScanResultPageWdgt> MakePage()
{
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->OnInitScanningPage();
    gApp.nResultViewMode = 1;
    gApp.bThumbView = 1; // the page starts in the details view; these tests show icons
    page->resize(1200, 800);
    page->show();
    page->pThumbList->show();
    return page;
}

// Writes to the user's settings store and syncs at once, so a store opened afterwards sees the
// value. Call it before the fill whose thumbnails it should allow or prevent.
void SetThumbPreview(bool on)
{
    auto store = OpenGeneralStore(SettingsStore::User);
    store->setValue(QLatin1String(settingkey::kShowThumbPreview), on);
    store->sync();
}

// Compares the entry's stored file name, not its visible label, and returns the first match or
// null. The pointer belongs to the list, so it must not be used after the list has been emptied.
ImageItem* Entry(ScanResultPageWdgt& page, const QString& name)
{
    for (int i = 0; i < page.pThumbList->count(); ++i)
        if (auto* e = dynamic_cast<ImageItem*>(page.pThumbList->item(i)); e && e->FileName() == name)
            return e;
    return nullptr;
}

// A reader over bytes kept by own id.
ThumbDataReader BytesReader(const QHash<uint32_t, QByteArray>& files, std::atomic<int>* calls = nullptr)
{
    // The hash is captured by value, so the reader does not depend on the caller's temporary. The
    // counter is borrowed, and it is atomic because the reader runs on the thumbnail thread while
    // the test looks at it.
    return [files, calls](const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume) {
        if (calls)
            ++*calls;
        // An id without bytes gives an empty array: consume is then not called and the read still
        // reports success. Otherwise the bytes go out in blocks, 10000 of them as 4096, 4096 and
        // 1808, and a false from consume ends the read with false, so a stop takes effect between
        // blocks.
        const QByteArray bytes = files.value(rec.dwOwnId);
        for (int at = 0; at < bytes.size(); at += 4096)
            if (!consume(bytes.constData() + at, size_t(std::min(4096, bytes.size() - at))))
                return false;
        return true;
    };
}

// A file that cannot be opened gives an empty array, the same as an empty file, so the tests check
// isEmpty() before they build cases on the bytes.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Most tests follow one path: Results files records, MakePage builds a page, and
// ShowRightThumbAndListWidgetItem fills pThumbList for a LeftItem. The fill is finished when that
// call returns, so its entries are compared directly. Thumbnails arrive later from another thread,
// so those tests wait with QTRY checks and hold or count the reads through a reader of their own.
// View mode, theme, scale and the found list are process-wide state that the tests share.
class TestResultsThumbs : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test, and once for each data row, so globals changed by the
    // previous one do not carry over. The preview setting starts off, which keeps the tests of
    // plain fills free of thumbnail runs; the others switch it on themselves.
    void init()
    {
        gApp.bThumbView = 1;
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.0f;
        gApp.nResultViewMode = 1;
        SetThumbPreview(false);
    }

    // ---- Which records a left item lists ----------------------------------------------

    void membership_data()
    {
        // The values of a row must follow this column order. The folder columns describe the
        // selected left item, family the kind of source, and the remaining ones the record, except
        // mode and the expected result.
        QTest::addColumn<uint32_t>("mode");
        QTest::addColumn<uint32_t>("folderId");
        QTest::addColumn<int>("folderLevel");
        QTest::addColumn<int>("folderFs");
        QTest::addColumn<int>("family");
        QTest::addColumn<uint32_t>("parentId");
        QTest::addColumn<int>("recordFs");
        QTest::addColumn<int>("recordLevel");
        QTest::addColumn<uint32_t>("typeFolderId");
        QTest::addColumn<int>("inDeleted");
        QTest::addColumn<int>("inTagged");
        QTest::addColumn<bool>("listed");
        //                              mode folder lvl fs fam parent rfs rlvl type del tag
        QTest::newRow("classic own fs") << 1u << 7u << 0 << 1 << 2 << 7u << 1 << 0 << 0u << 0 << 0 << true;
        // Differs from the row above in the parent alone: a record with parent 0 is not listed,
        // although its file system matches.
        QTest::newRow("classic parent 0") << 1u << 7u << 0 << 1 << 2 << 0u << 1 << 0 << 0u << 0 << 0 << false;
        // The parent matches but the record's file system code 2 is not the folder's 1, which is
        // enough to keep it out.
        QTest::newRow("classic foreign fs") << 1u << 7u << 0 << 1 << 2 << 7u << 2 << 0 << 0u << 0 << 0 << false;
        // Folder 5 with code 2 takes a record of another file system, an exception to the rule
        // above. The next row changes just the id, to 9, and the exception is gone.
        QTest::newRow("ntfs root lists any fs") << 1u << 5u << 0 << 2 << 4 << 5u << 1 << 0 << 0u << 0 << 0 << true;
        QTest::newRow("ntfs other folder") << 1u << 9u << 0 << 2 << 4 << 9u << 1 << 0 << 0u << 0 << 0 << false;
        // In mode 2 the type tree decides instead of the parent. The top, level 0, lists a level 1
        // record even though the record's type folder 3 is not the top's id 1; the next row shows
        // that a level 3 file is not listed there.
        QTest::newRow("file list top: category") << 2u << 1u << 0 << 1 << 2 << 0u << 1 << 1 << 3u << 0 << 0 << true;
        QTest::newRow("file list top: not files") << 2u << 1u << 0 << 1 << 2 << 4u << 1 << 3 << 3u << 0 << 0 << false;
        // Below the top, the record's type folder id has to equal the folder's id: category 3
        // lists the extension record pointing to 3, and extension 4 the file pointing to 4. The
        // record's file system is 2 and the folder's 1, so this mode ignores the difference.
        QTest::newRow("file list category: ext") << 2u << 3u << 1 << 1 << 2 << 0u << 2 << 2 << 3u << 0 << 0 << true;
        QTest::newRow("file list ext: file") << 2u << 4u << 2 << 1 << 2 << 0u << 2 << 3 << 4u << 0 << 0 << true;
        // A type folder id of 0 means the record has no place in the type tree, so it stays out
        // although its level fits.
        QTest::newRow("file list no type id") << 2u << 4u << 2 << 1 << 2 << 9u << 1 << 3 << 0u << 0 << 0 << false;
        QTest::newRow("deleted listed") << 3u << 7u << 0 << 1 << 2 << 7u << 1 << 0 << 0u << 1 << 0 << true;
        // The tag flag is set here and the deleted flag is not, which proves that mode 3 looks at
        // its own flag. The row "tag not listed" is the mirror case for mode 4.
        QTest::newRow("deleted not listed") << 3u << 7u << 0 << 1 << 2 << 7u << 1 << 0 << 0u << 0 << 1 << false;
        QTest::newRow("deleted parent 0") << 3u << 7u << 0 << 1 << 2 << 0u << 1 << 0 << 0u << 1 << 0 << false;
        QTest::newRow("tag listed") << 4u << 7u << 0 << 1 << 2 << 7u << 1 << 0 << 0u << 0 << 1 << true;
        QTest::newRow("tag foreign fs") << 4u << 7u << 0 << 1 << 2 << 7u << 2 << 0 << 0u << 0 << 1 << false;
        QTest::newRow("tag not listed") << 4u << 7u << 0 << 1 << 2 << 7u << 1 << 0 << 0u << 1 << 0 << false;
        // Both flags are set and the parent matches, so the mode number alone must keep the record
        // out, below the valid range here and above it in the next row.
        QTest::newRow("no list mode") << 0u << 7u << 0 << 1 << 2 << 7u << 1 << 0 << 0u << 1 << 1 << false;
        QTest::newRow("unknown list mode") << 5u << 7u << 0 << 1 << 2 << 7u << 1 << 0 << 0u << 1 << 1 << false;
    }
    void membership()
    {
        QFETCH(uint32_t, mode);
        QFETCH(uint32_t, folderId);
        QFETCH(int, folderLevel);
        QFETCH(int, folderFs);
        QFETCH(int, family);
        QFETCH(uint32_t, parentId);
        QFETCH(int, recordFs);
        QFETCH(int, recordLevel);
        QFETCH(uint32_t, typeFolderId);
        QFETCH(int, inDeleted);
        QFETCH(int, inTagged);
        QFETCH(bool, listed);
        FoundFileRecord rec = Blank(40, parentId, uint8_t(recordFs));
        rec.bTypeTreeLevel = uint8_t(recordLevel);
        rec.dwTypeFolderId = typeFolderId;
        rec.bInDeletedList = uint8_t(inDeleted);
        rec.bInTagList = uint8_t(inTagged);
        const ThumbList::ListedFolder folder{folderId, uint8_t(folderLevel), uint8_t(folderFs)};
        // Judged first as a source that is not optical. Rows with a parent and the flag their mode
        // asks for are then judged again as optical: "classic foreign fs" is refused here and
        // accepted there.
        QCOMPARE(ThumbList::IsListed(rec, mode, folder, SourceFamily{uint8_t(family), false}), listed);
        // An optical source matches every folder by the folder-match rule.
        if (mode != 2 && parentId != 0 && ((mode == 1) || (mode == 3 && inDeleted) || (mode == 4 && inTagged)))
            QVERIFY(ThumbList::IsListed(rec, mode, folder, SourceFamily{5, true}));
    }

    // ---- A fill ------------------------------------------------------------------------

    void progressPoints_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<QList<quint32>>("points");
        // The first eleven entries are each reported, then multiples of a step. The rows fit a
        // step of half the largest power of two not above the count: 1000 gives 512, halved to
        // 256, so 256, 512 and 768. The final count is reported just when it is such a multiple,
        // as 1024 is with a step of 512.
        QTest::newRow("1000") << 1000 << QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 256, 512, 768};
        QTest::newRow("300") << 300 << QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 128, 256};
        QTest::newRow("1024") << 1024 << QList<quint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 512, 1024};
    }
    void progressPoints()
    {
        QFETCH(int, records);
        QFETCH(QList<quint32>, points);
        Results results;
        for (int i = 0; i < records; ++i)
            results.File(uint32_t(100 + i), 1, QStringLiteral("f%1.txt").arg(i), 10);
        auto page = MakePage();
        // Attached before the fill, because the signals are emitted while the call below is still
        // running.
        QSignalSpy progress(page.get(), &ScanResultPageWdgt::ThumbFillProgress);
        std::unique_ptr<QTreeWidgetItem> root(LeftItem(1, kFat));
        page->ShowRightThumbAndListWidgetItem(root.get());
        QList<quint32> seen;
        for (const QList<QVariant>& args : progress)
            seen << args.at(0).toUInt();
        QCOMPARE(seen, points);
        QCOMPARE(page->pThumbList->count(), records);
        // A fill has to undo its own busy state on return: a flag left set would make the page
        // look occupied. isHidden() asks for the widget's own state, whatever its parents show.
        QVERIFY(!gApp.bResultPageBusy);
        QVERIFY(page->m_pListingProgress->isHidden());
        QVERIFY(page->m_pListingStopBtn->isHidden());
    }

    void fillMakesEntries_data()
    {
        QTest::addColumn<bool>("thumbView");
        QTest::newRow("thumbnail view") << true;
        QTest::newRow("column view") << false;
    }
    void fillMakesEntries()
    {
        QFETCH(bool, thumbView);
        gApp.bThumbView = thumbView ? 1 : 0;
        Results results;
        // The intake gives a new folder its own check code: set it after.
        FoundFileRecord* photos = results.Folder(2, 1, QStringLiteral("Photos"));
        QVERIFY(photos);
        photos->bCheckClassic = kCheckPartly;
        results.File(10, 1, QStringLiteral("photo.jpeg"), 100, kCheckChecked);
        results.File(11, 1, QStringLiteral("README"), 100, kCheckUnchecked);
        // 300 letters and ".txt" make 304 characters. The entry keeps the first 255, so it has to
        // be looked up by the shortened name and its extension is gone.
        const QString longName = QString(300, QLatin1Char('n')) + QStringLiteral(".txt");
        results.File(12, 1, longName, 100, kCheckChecked);
        // Built by hand since Results files FAT records only. It names the same parent 1, so its
        // file system code is the sole reason it is missing: five records lie under the root and
        // four are listed.
        FoundFileRecord foreign = Blank(13, 1, kNtfs);
        foreign.bAttributes = kFoundAttrArchive;
        AppendFoundFile(foreign, QStringLiteral("other.txt"));
        auto page = MakePage();
        // The page starts in the details view; the case picks its own.
        gApp.bThumbView = thumbView ? 1 : 0;
        std::unique_ptr<QTreeWidgetItem> root(LeftItem(1, kFat));
        page->ShowRightThumbAndListWidgetItem(root.get());

        QCOMPARE(gApp.nCurrentFolderId, uint64_t(1));
        QCOMPARE(page->pThumbList->count(), 4); // the NTFS entry belongs to another folder
        // The icon edge shows that the fill prepared the list for the chosen view. The size hints
        // and the spacing checked below depend on the same flag.
        const int edge = thumbView ? 62 : 16;
        QCOMPARE(page->pThumbList->iconSize(), QSize(edge, edge));
        ImageItem* folder = Entry(*page, QStringLiteral("Photos"));
        ImageItem* photo = Entry(*page, QStringLiteral("photo.jpeg"));
        ImageItem* plain = Entry(*page, QStringLiteral("README"));
        ImageItem* cut = Entry(*page, longName.left(255));
        QVERIFY(folder && photo && plain && cut);
        QCOMPARE(photo->Extension(), QStringLiteral("JPEG"));
        QCOMPARE(plain->Extension(), QString());
        QCOMPARE(folder->Extension(), QString());
        QCOMPARE(int(folder->GetThumbnailState()), 1); // the folder flag
        QCOMPARE(int(photo->GetThumbnailState()), 0);
        QCOMPARE(photo->GetParentId(), 1u);
        QCOMPARE(photo->GetFileId(), 10u);
        // Check codes 1, 2 and 3 become boxes and stored numbers.
        QCOMPARE(photo->checkState(), Qt::Checked);
        // The stored number is not Qt's check state value: checked is stored as 1 and partly
        // checked as 2, while Qt::Checked is 2 and Qt::PartiallyChecked is 1. Casting one to the
        // other would swap the two.
        QCOMPARE(photo->nCheckNumber, 1);
        QCOMPARE(folder->checkState(), Qt::PartiallyChecked);
        QCOMPARE(folder->nCheckNumber, 2);
        QCOMPARE(plain->checkState(), Qt::Unchecked);
        QCOMPARE(plain->nCheckNumber, 0);
        QCOMPARE(photo->sizeHint(), thumbView ? QSize(100, 90) : QSize(300, 22));
        QVERIFY(photo->text().size() < 255 || !thumbView);
        QCOMPARE(page->pThumbList->spacing(), thumbView ? 3 : 0);
        QCOMPARE(photo->foreground().color(), QColor(60, 60, 60));
    }

    void stopEndsFillKeepingEntries()
    {
        Results results;
        // With 600 records the largest power of two is 512 and the step 256, so the fill does
        // report 256, the point at which the stop is pressed. A smaller count could skip that
        // point and the test would stop nothing.
        for (int i = 0; i < 600; ++i)
            results.File(uint32_t(100 + i), 1, QStringLiteral("f%1.txt").arg(i), 10);
        auto page = MakePage();
        // The stop button is pressed while the fill lets the event loop run.
        connect(page.get(), &ScanResultPageWdgt::ThumbFillProgress, page.get(), [&](quint32 kept) {
            // Page and receiver live on one thread, so this runs inside the emit, in the middle of
            // the fill, just as a click handled during the fill would.
            if (kept == 256)
                page->OnItemStop();
        });
        std::unique_ptr<QTreeWidgetItem> root(LeftItem(1, kFat));
        page->ShowRightThumbAndListWidgetItem(root.get());
        QCOMPARE(page->pThumbList->count(), 256); // the record of the press is still listed
        QVERIFY(!gApp.bResultPageBusy);
        QVERIFY(page->m_pListingProgress->isHidden());
    }

    // ---- Thumbnails ------------------------------------------------------------------------

    void noRunWithoutSettingOrInColumnView_data()
    {
        // Each row removes one of the two conditions and keeps the other, so a run that needed
        // just one of them would show up here.
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("thumbView");
        QTest::newRow("setting off") << false << true;
        QTest::newRow("column view") << true << false;
    }
    void noRunWithoutSettingOrInColumnView()
    {
        QFETCH(bool, setting);
        QFETCH(bool, thumbView);
        SetThumbPreview(setting);
        gApp.bThumbView = thumbView ? 1 : 0;
        Results results;
        results.File(10, 1, QStringLiteral("a.jpg"), 100);
        auto page = MakePage();
        // The page starts in the details view; the case picks its own.
        gApp.bThumbView = thumbView ? 1 : 0;
        std::atomic<int> calls{0};
        // The reader has bytes ready for the file, so a run started by mistake would be counted.
        page->SetThumbnailReader(BytesReader({{10, QByteArray(100, 'x')}}, &calls));
        QSignalSpy started(page->ThumbnailThread(), &QThread::started);
        std::unique_ptr<QTreeWidgetItem> root(LeftItem(1, kFat));
        page->ShowRightThumbAndListWidgetItem(root.get());
        QCoreApplication::processEvents(); // the zero-delay timer would run here
        QCOMPARE(started.count(), 0);
        QCOMPARE(calls.load(), 0);
        // Not even the "no preview" picture may be set: without a run the entry keeps its plain
        // icon.
        QVERIFY(!ScanResultPageWdgt::HasThumbnail(page->pThumbList->item(0)));
    }

    void damagedOrOversizedGiveNoPreview()
    {
        SetThumbPreview(true);
        const QByteArray good = FileBytes(AgTest::TestDataDir() + QStringLiteral("/jpeg/Canon_40D.jpg"));
        QVERIFY(!good.isEmpty());
        QByteArray garbled = good;
        // Keeps the two marker bytes, so the data still begins like a JPEG and the failure has to
        // come from decoding. The noise is computed from the index, the same on each run: index 2
        // gives 262, kept as 6.
        for (int i = 2; i < garbled.size(); ++i) // the marker kept, the rest noise
            garbled[i] = char((i * 131) & 0xFF);
        Results results;
        results.File(10, 1, QStringLiteral("good.jpg"), good.size());
        results.File(11, 1, QStringLiteral("cut.jpg"), 200);
        results.File(12, 1, QStringLiteral("noise.jpg"), garbled.size());
        // Only the recorded size exceeds the cap; the reader holds a good picture for id 13. If
        // the size were not checked before reading, a real thumbnail would appear and the read
        // count would be 5.
        results.File(13, 1, QStringLiteral("huge.jpg"), kThumbReadCap + 1);
        // The record promises the full size while the reader delivers half and still reports
        // success, so the shortage must be noticed from the data. "cut.jpg" differs in that its
        // recorded size agrees with its 200 bytes.
        results.File(14, 1, QStringLiteral("short.jpg"), good.size()); // the reader gives less
        auto page = MakePage();
        std::atomic<int> calls{0};
        page->SetThumbnailReader(BytesReader(
            {{10, good}, {11, good.left(200)}, {12, garbled}, {13, good}, {14, good.left(good.size() / 2)}}, &calls));
        std::unique_ptr<QTreeWidgetItem> root(LeftItem(1, kFat));
        page->ShowRightThumbAndListWidgetItem(root.get());
        // HasThumbnail turns true for a failed picture too, so this waits until each entry has its
        // outcome. ThumbnailOf then tells them apart: it is null for "no preview".
        for (const char* name : {"good.jpg", "cut.jpg", "noise.jpg", "huge.jpg", "short.jpg"})
            QTRY_VERIFY_WITH_TIMEOUT(ScanResultPageWdgt::HasThumbnail(Entry(*page, QLatin1String(name))), 30000);
        QVERIFY(!ScanResultPageWdgt::ThumbnailOf(Entry(*page, QStringLiteral("good.jpg"))).isNull());
        for (const char* name : {"cut.jpg", "noise.jpg", "huge.jpg", "short.jpg"})
            QVERIFY2(ScanResultPageWdgt::ThumbnailOf(Entry(*page, QLatin1String(name))).isNull(), name);
        QCOMPARE(calls.load(), 4); // the oversized file is not read at all
    }

    // A start for entries that the running run already covers (a scroll, or
    // the fill's own queued start) leaves that run going: it is not stopped
    // and started again, each file is read once and every picture arrives.
    void startForCoveredEntriesKeepsRun()
    {
        SetThumbPreview(true);
        const QByteArray good = FileBytes(AgTest::TestDataDir() + QStringLiteral("/jpeg/Canon_40D.jpg"));
        QVERIFY(!good.isEmpty());
        Results results;
        results.File(10, 1, QStringLiteral("a.jpg"), good.size());
        results.File(11, 1, QStringLiteral("b.jpg"), good.size());
        auto page = MakePage();
        std::atomic<bool> release{false};
        std::atomic<int> reads{0};
        // Holds the first file until released; a stop ends the read.
        page->SetThumbnailReader([&](const FoundFileRecord&, const std::function<bool(const char*, size_t)>& consume) {
            // Counted on entry, so a count of 1 tells the test that the first file is being held.
            ++reads;
            char none = 0;
            while (!release) {
                // Offering zero bytes adds nothing to the file but lets consume report a stop.
                // Without this poll a stopped run would hang here until released.
                if (!consume(&none, 0))
                    return false;
                std::this_thread::yield();
            }
            return consume(good.constData(), size_t(good.size()));
        });
        // Counts thread starts from before the fill; a run that was stopped and started again
        // would raise it to 2.
        QSignalSpy started(page->ThumbnailThread(), &QThread::started);
        std::unique_ptr<QTreeWidgetItem> root(LeftItem(1, kFat));
        page->ShowRightThumbAndListWidgetItem(root.get());
        // Waits until the first read is under way, so the second start request below really meets
        // a running run.
        QTRY_VERIFY_WITH_TIMEOUT(reads.load() == 1, 30000);
        // The scroll handler asks for a start, and processing events lets a queued one take effect
        // before the count is checked.
        page->OnVerticalSliderChangedThread();
        QCoreApplication::processEvents();
        QCOMPARE(started.count(), 1);
        release = true;
        for (const char* name : {"a.jpg", "b.jpg"}) {
            QTRY_VERIFY_WITH_TIMEOUT(ScanResultPageWdgt::HasThumbnail(Entry(*page, QLatin1String(name))), 30000);
            QVERIFY2(!ScanResultPageWdgt::ThumbnailOf(Entry(*page, QLatin1String(name))).isNull(), name);
        }
        // Two files, two reads. A restart would have read "a.jpg" a second time and made it 3.
        QCOMPARE(reads.load(), 2);
        QCOMPARE(started.count(), 1);
    }

    void photosOfFat32ImageEqualTheirOwnDecode()
    {
        const QString image = AgTest::FixtureDir() + QStringLiteral("/thumbs/fat32.img");
        QVERIFY2(QFile::exists(image), qPrintable(image));
        FreeFoundList();
        auto source = std::make_unique<FileByteSource>();
        QVERIFY(source->Open(image));
        auto* scanner = new CDosPartition;
        // The global holder takes the scanner, and the page's own reader needs it there later to
        // fetch file contents. The scanner reads through source, which therefore has to outlive
        // it.
        gApp.pFatFileSys.Reset(scanner);
        QVERIFY(scanner->InitScanSource(source.get(), 0, 0));
        {
            // The inner block ends the intake before the sink is flushed and the list is walked,
            // so the search for the folder sees the finished results.
            FoundListIntake intake(ScannerCode::Fat, QStringLiteral("THUMBS"));
            scanner->StartQuickScan(intake);
        }
        ResultSink::Instance().Flush();
        // Stays 0 when no folder of that name is found, and the check after the loop turns that
        // into a failure instead of filling from folder 0.
        uint32_t dcim = 0;
        for (FoundFileRecord* rec = FoundListHead(); rec; rec = NextFoundRecord(rec))
            if ((rec->bAttributes & kFoundAttrFolder) && FoundRecordName(*rec) == QStringLiteral("DCIM"))
                dcim = rec->dwOwnId;
        QVERIFY(dcim != 0);

        SetThumbPreview(true);
        auto page = MakePage();
        std::unique_ptr<QTreeWidgetItem> folder(LeftItem(dcim, kFat));
        page->ShowRightThumbAndListWidgetItem(folder.get());
        const QStringList photos{QStringLiteral("Canon_40D.jpg"), QStringLiteral("Nikon_D70.jpg"),
                                 QStringLiteral("exiforg-kodak-dc210.jpg")};
        QCOMPARE(page->pThumbList->count(), photos.size());
        // Taken from the list itself, so the expected picture follows the icon size in use.
        const int edge = page->pThumbList->iconSize().width();
        for (const QString& name : photos) {
            ImageItem* entry = Entry(*page, name);
            QVERIFY2(entry, qPrintable(name));
            QTRY_VERIFY_WITH_TIMEOUT(ScanResultPageWdgt::HasThumbnail(entry), 30000);
            const QImage made = ScanResultPageWdgt::ThumbnailOf(entry);
            QVERIFY2(!made.isNull(), qPrintable(name));
            // The file's own bytes, decoded at the same size on this side.
            QImageReader reader(AgTest::TestDataDir() + QStringLiteral("/jpeg/") + name);
            // Applies the orientation stored in the photo, which would otherwise change size and
            // pixels for a turned picture.
            reader.setAutoTransform(true);
            // The scaling is done by the decoder, as decoding in full and shrinking afterwards can
            // give other pixel values. The proportions are kept: 640 by 480 with an edge of 62
            // gives 62 by 46.
            reader.setScaledSize(reader.size().scaled(edge, edge, Qt::KeepAspectRatio));
            const QImage expected = reader.read();
            QVERIFY(!expected.isNull());
            // Compared before the pixels, so that the sample points taken from one picture also
            // lie inside the other.
            QCOMPARE(made.size(), expected.size());
            for (const QPoint& p : {QPoint(0, 0), QPoint(made.width() / 2, made.height() / 2),
                                    QPoint(made.width() - 1, made.height() - 1), QPoint(made.width() / 3, 1)})
                QCOMPARE(made.pixel(p), expected.pixel(p));
        }
        // The order matters: the page goes first because its thumbnail thread may use the scanner
        // and the records, then the scanner, then the list. The source is released last, when the
        // function returns.
        page.reset();
        gApp.pFatFileSys.Reset();
        FreeFoundList();
    }

    // A run in progress when the results are cleared, and when the page goes.
    void clearAndCloseDuringRun()
    {
        SetThumbPreview(true);
        Results results;
        results.File(10, 1, QStringLiteral("a.jpg"), 1000);
        results.File(11, 1, QStringLiteral("b.jpg"), 1000);
        auto page = MakePage();
        std::atomic<bool> entered{false};
        std::atomic<int> reads{0};
        // A source that stalls: it feeds nothing until the run is stopped.
        page->SetThumbnailReader([&](const FoundFileRecord&, const std::function<bool(const char*, size_t)>& consume) {
            ++reads;
            entered = true;
            char none = 0;
            // Has no way out but a stop, so the run is certain to be in progress when the results
            // are cleared and again when the page is destroyed.
            while (consume(&none, 0))
                std::this_thread::yield();
            return false;
        });
        std::unique_ptr<QTreeWidgetItem> root(LeftItem(1, kFat));
        page->ShowRightThumbAndListWidgetItem(root.get());
        QTRY_VERIFY_WITH_TIMEOUT(entered.load(), 30000);
        page->CleanScanResults();
        QCOMPARE(page->pThumbList->count(), 0);
        // Clearing stops the run before the records go.
        QTRY_VERIFY_WITH_TIMEOUT(!page->ThumbnailThread()->isRunning(), 30000);
        // New results and a new fill replace the stalled run.
        Results again;
        // A fresh Results makes a new root with id 1, so the left item built earlier still names a
        // valid folder.
        again.File(20, 1, QStringLiteral("c.jpg"), 1000);
        // Cleared after the first run has ended, so that the wait below can be satisfied only by
        // the second one.
        entered = false;
        page->ShowRightThumbAndListWidgetItem(root.get());
        QTRY_VERIFY_WITH_TIMEOUT(entered.load(), 30000);
        QCOMPARE(page->pThumbList->count(), 1);
        // The page goes while the new run stalls: its end stops the run.
        page.reset();
        // Read after the page is gone, when no thread can still count. Each run entered its first
        // file and was stopped there, so "b.jpg" was not reached.
        QCOMPARE(reads.load(), 2);
    }

    // A scan whose worker files more records and ends while a thumbnail run
    // stalls on its first file: the end of the scan empties the thumbnail
    // list, so it ends the run first; nothing of the run outlives its
    // entries, and a new fill lists the old and the new records.
    void scanEndDuringRun()
    {
        SetThumbPreview(true);
        Results results;
        results.File(10, 1, QStringLiteral("a.jpg"), 1000);
        results.File(11, 1, QStringLiteral("b.jpg"), 1000);
        auto page = MakePage();
        std::atomic<bool> entered{false};
        // Counts the reads that ended because consume refused, which shows that the run was
        // stopped and its reader left properly.
        std::atomic<int> leftByStop{0};
        page->SetThumbnailReader([&](const FoundFileRecord&, const std::function<bool(const char*, size_t)>& consume) {
            entered = true;
            char none = 0;
            while (consume(&none, 0))
                std::this_thread::yield();
            ++leftByStop;
            return false;
        });
        std::unique_ptr<QTreeWidgetItem> root(LeftItem(1, kFat));
        page->ShowRightThumbAndListWidgetItem(root.get());
        QTRY_VERIFY_WITH_TIMEOUT(entered.load(), 30000);

        bool ended = false;
        // Files the late records from a second thread, as a scan worker does. The flush comes
        // last, so they are in the list by the time finished is handled.
        std::unique_ptr<QThread> scan(QThread::create([] {
            for (uint32_t i = 0; i < 300; ++i) {
                FoundFileRecord rec = Blank(100 + i, 1, kFat);
                rec.bAttributes = kFoundAttrArchive;
                rec.nSize = 10 + i;
                AppendFoundFile(rec, QStringLiteral("late %1.jpg").arg(i));
            }
            ResultSink::Instance().Flush();
        }));
        // The page is the context object, so the handler runs on the page's thread, where widgets
        // may be touched, and not on the worker.
        connect(scan.get(), &QThread::finished, page.get(), [&] {
            page->OnHideMacFileSysWidget(QString());
            ended = true;
        });
        scan->start();
        QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
        // Checked without waiting: the run must already be over when the end of the scan has been
        // handled, since its entries are gone by then.
        QVERIFY(!page->ThumbnailThread()->isRunning());
        QCOMPARE(leftByStop.load(), 1);
        QCOMPARE(page->pThumbList->count(), 0);
        QCOMPARE(page->RecordsShown(), FoundRecordCount());
        // Starts behind the head to skip the root. The late records were filed with check code 0,
        // so finding them checked shows that they went through the same marking as the others.
        for (FoundFileRecord* rec = NextFoundRecord(FoundListHead()); rec; rec = NextFoundRecord(rec))
            QCOMPARE(int(rec->bCheckClassic), int(kCheckChecked));

        // Back in the thumbnail view: every record listed, a new run started.
        gApp.bThumbView = 1;
        entered = false;
        page->pThumbList->show();
        page->ShowRightThumbAndListWidgetItem(root.get());
        // The 2 early files and the 300 late ones; the root is the folder shown and not an entry
        // of it.
        QCOMPARE(page->pThumbList->count(), 302);
        QTRY_VERIFY_WITH_TIMEOUT(entered.load(), 30000);
        page.reset();
        // The second run was stalled on its first file as well, and destroying the page had to
        // stop it, which adds one to the count.
        QCOMPARE(leftByStop.load(), 2);
    }
};

} // namespace tst_results_thumbs

// Supplies main() with the application object that widgets need, then runs the private slots. The
// moc file is included below because the Q_OBJECT class is defined in a source file, not in a
// header.
QTEST_MAIN(tst_results_thumbs::TestResultsThumbs)
#include "tst_results_thumbs.moc"
