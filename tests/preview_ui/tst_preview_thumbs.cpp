// The thumbnails of the result page's thumbnail view, counted at the
// reader: only the entries in sight are read, a scroll reads only what came
// into sight, files that are not pictures are never read, and a file above
// the preview's 100 MiB limit (a carved 2 GB "JPG") is not read at all.
#include "tests/support/TestSupport.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/results/QThumbnailThread.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/ResultViews.h"

#include <QBuffer>
#include <QScrollBar>
#include <QSignalSpy>
#include <thread>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>

namespace tst_preview_thumbs {

namespace {

constexpr uint8_t kFat = uint8_t(FoundFsCode::Fat);

QByteArray SmallJpeg()
{
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

struct Results {
    // Starts from an empty list with a root whose folder id is 1, the parent that File() gives its
    // records. The destructor also runs when a failed check leaves the test early. Tests declare
    // this object before the page, so the records outlive the page.
    Results()
    {
        FreeFoundList();
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
        ResultSink::Instance().SetFolderTreeTop(1);
    }
    ~Results() { FreeFoundList(); }
    // Only a record is made and no data stands behind it, so a size of 2 GB costs nothing. The
    // tests tell entries apart by id, so ids must not repeat.
    void File(uint32_t id, const QString& name, int64_t size)
    {
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = id;
        rec.dwParentId = 1;
        rec.bFileSystemCode = kFat;
        rec.bAttributes = kFoundAttrArchive;
        rec.nSize = size;
        AppendFoundFile(rec, name);
    }
};

// Feeds a small JPEG followed by zeros up to the record's size, and
// remembers which own ids it was asked for.
struct CountingReader {
    QByteArray jpeg = SmallJpeg();
    std::mutex mutex;
    // A multiset keeps repeated reads visible. After reads of 10, 10 and 11, Ids() gives {10, 11}
    // while Count() gives 3. The mutex is needed because reads arrive from the thumbnail thread
    // while the test looks at the numbers.
    std::multiset<uint32_t> reads;

    std::function<bool(const FoundFileRecord&, const std::function<bool(const char*, size_t)>&)> Make()
    {
        return [this](const FoundFileRecord& rec, const std::function<bool(const char*, size_t)>& consume) {
            const uint32_t id = rec.dwOwnId;
            const int64_t size = rec.nSize;
            {
                std::lock_guard<std::mutex> lock(mutex);
                // Noted before any data is fed, so a read that the consumer breaks off counts too.
                reads.insert(id);
            }
            // A record smaller than the JPEG gets just the first part of it. When consume returns
            // false, the read ends there and reports failure.
            if (!consume(jpeg.constData(), size_t(std::min<int64_t>(jpeg.size(), size))))
                return false;
            static const QByteArray zeros(1 << 20, '\0');
            // Zeros go out in blocks of 1 MiB, the last one cut to what is left. With a JPEG of
            // 700 bytes, a record of 2000 gets 700 bytes and then 1300 zeros. A record no larger
            // than the JPEG skips the loop.
            for (int64_t left = size - jpeg.size(); left > 0; left -= zeros.size())
                if (!consume(zeros.constData(), size_t(std::min<int64_t>(zeros.size(), left))))
                    return false;
            return true;
        };
    }
    std::set<uint32_t> Ids()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::set<uint32_t>(reads.begin(), reads.end());
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return reads.size();
    }
};

void SetThumbPreview(bool on)
{
    auto store = OpenGeneralStore(SettingsStore::User);
    store->setValue(QLatin1String(settingkey::kShowThumbPreview), on);
    // Writes the value out at once instead of when the store object goes.
    store->sync();
}

std::unique_ptr<ScanResultPageWdgt> MakePage()
{
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->OnInitScanningPage();
    // Set after OnInitScanningPage(), so that whatever it does to these fields can't override the
    // thumbnail view.
    gApp.nResultViewMode = 1;
    gApp.bThumbView = 1;
    // The size is fixed because it decides how many entries are in sight. The page must also be
    // shown, or the list has no real layout to measure.
    page->resize(1200, 800);
    page->show();
    page->pThumbList->show();
    return page;
}

QTreeWidgetItem* RootItem()
{
    auto* item = new QTreeWidgetItem();
    // Column 1 holds the id 1, the parent of the records made by Results::File(), and column 8
    // their file system code. The caller owns the item.
    item->setText(1, QStringLiteral("1"));
    item->setText(7, QStringLiteral("0"));
    item->setText(8, QString::number(kFat));
    return item;
}

// Own ids of the picture entries whose rectangle reaches into the view.
std::set<uint32_t> InSight(ScanResultPageWdgt& page)
{
    std::set<uint32_t> ids;
    // visualItemRect() is in viewport coordinates and moves with scrolling, so the viewport's own
    // rectangle is the right one to compare with. An entry that is only partly visible counts as
    // in sight.
    const QRect sight = page.pThumbList->viewport()->rect();
    for (int i = 0; i < page.pThumbList->count(); ++i) {
        auto* entry = dynamic_cast<ImageItem*>(page.pThumbList->item(i));
        if (entry && entry->Extension().compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0
            && page.pThumbList->visualItemRect(entry).intersects(sight))
            ids.insert(entry->GetFileId());
    }
    return ids;
}

bool AllMade(ScanResultPageWdgt& page, const std::set<uint32_t>& ids)
{
    // Ids that have no entry in the list are passed over, and an empty set gives true. Callers
    // therefore check beforehand that there is something to wait for.
    for (int i = 0; i < page.pThumbList->count(); ++i) {
        auto* entry = dynamic_cast<ImageItem*>(page.pThumbList->item(i));
        if (entry && ids.count(entry->GetFileId()) && !ScanResultPageWdgt::HasThumbnail(entry))
            return false;
    }
    return true;
}

} // namespace

class TestPreviewThumbs : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Global fields that would otherwise carry over from the test before. The setting is
        // stored before the test builds its page.
        gApp.bThumbView = 1;
        gApp.nThemeCode = 1;
        gApp.fScaleFactor = 1.0f;
        gApp.nResultViewMode = 1;
        gApp.bPreviewBusy = 0;
        SetThumbPreview(true);
    }
    void cleanup() { SetThumbPreview(false); }

    void onlyPicturesInSightAreRead()
    {
        Results results;
        // 400 photos with a text file after every fourth.
        uint32_t id = 10;
        // Ids run on through both kinds of file: photo 0 is 10, its note 11, photos 1 to 3 are 12
        // to 14, and photo 4 is 15. That makes 500 records in all.
        for (int i = 0; i < 400; ++i) {
            results.File(id++, QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0')), 2000);
            if (i % 4 == 0)
                results.File(id++, QStringLiteral("note_%1.txt").arg(i), 100);
        }
        auto page = MakePage();
        CountingReader reader;
        page->SetThumbnailReader(reader.Make());
        std::unique_ptr<QTreeWidgetItem> root(RootItem());
        page->ShowRightThumbAndListWidgetItem(root.get());
        // More than the 400 photos, so text files are listed too and the check that none was read
        // means something.
        QVERIFY(page->pThumbList->count() > 400);

        const std::set<uint32_t> first = InSight(*page);
        QVERIFY(!first.empty());
        QVERIFY2(first.size() < 200, "the view shows only part of the list");
        QTRY_VERIFY_WITH_TIMEOUT(AllMade(*page, first), 30000);
        // Equality works both ways: nothing in sight was left out, and nothing out of sight was
        // read.
        QCOMPARE(reader.Ids(), first);
        QCOMPARE(reader.Count(), first.size()); // each once

        // One step down: only what came into sight is read.
        QScrollBar* bar = page->pThumbList->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->value() + bar->singleStep() * 3);
        const std::set<uint32_t> second = InSight(*page);
        // Entries that stay in sight must not be read again, so the expected reads are the union.
        // If first is {10, 12, 13} and second {13, 14, 15}, the reader should have seen five ids,
        // and Count() must be 5 as well.
        std::set<uint32_t> expected = first;
        expected.insert(second.begin(), second.end());
        // Makes sure the scroll brought a new picture into sight; otherwise the checks below would
        // pass without any new read.
        QVERIFY(expected.size() > first.size());
        QTRY_VERIFY_WITH_TIMEOUT(AllMade(*page, second), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(reader.Ids(), expected, 30000);
        QCOMPARE(reader.Count(), expected.size());
        // Looks at the names in the records, independently of the extension that InSight() takes
        // from the entries.
        for (uint32_t read : reader.Ids()) // no text file was read
            QVERIFY(!FoundRecordName(*RecordsWithId(read).first()).endsWith(QLatin1String(".txt")));
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        // 100 * 1024 * 1024 = 104857600, so the first two rows sit on either side of the limit.
        // The third, 2 to the power of 31, is one more than a signed 32-bit number can hold and
        // would turn negative if the size were narrowed to one.
        QTest::newRow("100 MiB is read") << qint64(104857600) << true;
        QTest::newRow("one byte more is not") << qint64(104857601) << false;
        QTest::newRow("2 GB carved JPG is not") << qint64(2147483648LL) << false;
    }
    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        Results results;
        results.File(10, QStringLiteral("big.jpg"), size);
        auto page = MakePage();
        CountingReader reader;
        page->SetThumbnailReader(reader.Make());
        std::unique_ptr<QTreeWidgetItem> root(RootItem());
        page->ShowRightThumbAndListWidgetItem(root.get());
        // HasThumbnail() becomes true for a file that is not read as well, which lets one wait
        // serve all rows. What tells them apart is the read count and whether the image is null.
        QTRY_VERIFY_WITH_TIMEOUT(ScanResultPageWdgt::HasThumbnail(page->pThumbList->item(0)), 60000);
        QCOMPARE(reader.Count(), size_t(read ? 1 : 0));
        QCOMPARE(ScanResultPageWdgt::ThumbnailOf(page->pThumbList->item(0)).isNull(), !read);
    }

    // A preview's read has the source to itself: no thumbnail run starts
    // while it reads, and the run comes once it has ended.
    void previewReadHoldsThumbnailsBack()
    {
        Results results;
        for (uint32_t id = 10; id < 13; ++id)
            results.File(id, QStringLiteral("P%1.jpg").arg(id), 2000);
        auto page = MakePage();
        CountingReader reader;
        page->SetThumbnailReader(reader.Make());
        // Atomic because the copier below polls it from another thread while the test sets it.
        std::atomic<bool> release{false};
        const QByteArray jpeg = SmallJpeg();
        page->SetPreviewCopier([&](const FoundFileRecord&, const QString& name, int64_t, QString* path,
                                   const std::atomic<bool>* stop) {
            // Holds the preview's read open until the test releases it. The stop flag is watched
            // too, so the page can break off the wait; the pointer may be null.
            while (!release && !(stop && *stop))
                std::this_thread::yield();
            *path = preview::PreviewTempPath(name);
            QFile out(*path);
            if (!out.open(QIODevice::WriteOnly))
                return preview::DataOutcome::Unreadable;
            // A real JPEG is written, so the preview has a picture to show once it is released.
            out.write(jpeg);
            return preview::DataOutcome::Complete;
        });
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        QTreeWidgetItem row;
        row.setText(DetailsRows::kColType, QStringLiteral("File"));
        row.setText(DetailsRows::kColId, QStringLiteral("10"));
        row.setText(DetailsRows::kColFileSystem, QString::number(kFat));
        page->OpenFolderContents(&row, 0);
        // Certain at this point, because the copier can't finish before release is set.
        QVERIFY(page->PreviewReading());

        std::unique_ptr<QTreeWidgetItem> root(RootItem());
        page->ShowRightThumbAndListWidgetItem(root.get());
        // The entries are listed while the preview reads; it is just the reading of thumbnails
        // that waits.
        QCOMPARE(page->pThumbList->count(), 3);
        QCoreApplication::processEvents(); // the run's zero-delay start comes here
        QVERIFY(!page->ThumbnailThread()->isRunning());
        // The thread check alone would miss a run that had already ended; the count would show it.
        QCOMPARE(reader.Count(), size_t(0));

        release = true;
        QVERIFY(shown.wait(30000));
        // The list is not shown again after the release, so the run that was held back has to
        // start by itself.
        QTRY_VERIFY_WITH_TIMEOUT(AllMade(*page, {10, 11, 12}), 30000);
        QCOMPARE(reader.Count(), size_t(3));
    }
};

} // namespace tst_preview_thumbs

QTEST_MAIN(tst_preview_thumbs::TestPreviewThumbs)
#include "tst_preview_thumbs.moc"
