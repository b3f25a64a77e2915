// The preview entry and the dispatch by file type on the result page, with
// a stand-in copy of the found file's data: the size limits with the
// large-file question, the "do not ask again" setting and the refusal of a
// video still being pieced together; the record found by its file system;
// the state each kind of name ends in; a large picture scaled with its
// aspect kept; temporary files removed; a clear of the results and the end
// of the page while a copy is being read.
#include "tests/support/ResultPageHelpers.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GeneralSettings.h"
#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/dialogs/ProceedCancelDlgs.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QImageWriter>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>

namespace tst_preview_entry {

namespace {

using AgTest::StandInCopier;

// The codes as raw bytes, the form that both the record's file system field and the row's file
// system column carry.
constexpr uint8_t kFat = uint8_t(FoundFsCode::Fat);
constexpr uint8_t kNtfs = uint8_t(FoundFsCode::Ntfs);

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Red rises from left to right and green from top to bottom, so a shifted or cropped picture
// differs from the original. With w = 40 the last column gets red 39 * 255 / 40 = 248. RGB32 is
// the format that later comparisons convert to, because two QImages of different formats compare
// as unequal.
QImage Pattern(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 255) / w, (y * 255) / h, 90));
    return image;
}

// Synthetic results: a FAT root (id 1), files appended under a parent.
struct Results {
    // The list is emptied first, so that records of an earlier case cannot mix with these. The
    // root has to exist before it is made the top of the folder tree.
    Results()
    {
        FreeFoundList();
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
        ResultSink::Instance().SetFolderTreeTop(1);
        gApp.nResultViewMode = 1;
    }
    // Tests declare Results before the page, so on leaving the test the page is destroyed first
    // and the records go after it. The cleanup slot then frees the list again, so freeing an empty
    // list has to be harmless.
    ~Results() { FreeFoundList(); }
    // Adds one record under the given parent. Ids may repeat, which the file system test relies
    // on. A nonzero pieceKey makes the record a fragment of a video, and 0 makes it a whole file.
    FoundFileRecord* File(uint32_t id, uint32_t parent, const QString& name, int64_t size, uint8_t fs = kFat,
                          uint32_t pieceKey = 0)
    {
        FoundFileRecord rec;
        // Fields not set below have to read as zero, since a stray flag could send the file down
        // another road of the dispatch.
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = id;
        rec.dwParentId = parent;
        rec.bFileSystemCode = fs;
        rec.bAttributes = kFoundAttrArchive;
        rec.nSize = size;
        rec.dwVideoPieceKey = pieceKey;
        return AppendFoundFile(rec, name);
    }
};

std::unique_ptr<ScanResultPageWdgt> MakePage()
{
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(1200, 800);
    page->show();
    return page;
}

// Every size case stores its own starting value here, so a box ticked in one row does not carry
// over into the next. The sync writes the value out before the page is made.
void SetAskAgainOff(bool off)
{
    auto store = OpenGeneralStore(SettingsStore::User);
    store->setValue(QLatin1String(settingkey::kFullDonotAskAgain), off);
    store->sync();
}

// Opens the store afresh, so the answer comes from what was stored and not from a page's memory. A
// missing value reads as false.
bool AskAgainOff()
{
    auto store = OpenGeneralStore(SettingsStore::User);
    return store->value(QLatin1String(settingkey::kFullDonotAskAgain)).toBool();
}

// What the user would see, worked out from the widgets' state by PaneOf and not reported by the
// window itself.
enum class Pane { Hidden, Picture, NoPreview, NotSupported };

// The order of the checks matters: window visibility comes first, because the label and the
// buttons keep their state while the window is hidden. isHidden tells of a widget's own state and
// does not depend on its parents being visible.
Pane PaneOf(QPreviewWindow& w)
{
    if (!w.isVisible())
        return Pane::Hidden;
    CustomPreviewLabel* label = w.pPreviewLabel;
    // A pixmap counts as a picture only while the title text is hidden, so one that stays set
    // under a message is not taken for a shown picture.
    if (label->pixmap() && !label->pixmap()->isNull() && label->TitleLabel()->isHidden())
        return Pane::Picture;
    // The two message panes differ by their button: "No Preview" shows the know-more button and
    // "Preview Not Supported" the formats button. A pane with both or neither matches neither
    // check.
    if (!label->TitleLabel()->isHidden() && !w.pKnowMoreButton->isHidden() && w.pFormatsButton->isHidden())
        return Pane::NoPreview;
    if (!label->TitleLabel()->isHidden() && !w.pFormatsButton->isHidden() && w.pKnowMoreButton->isHidden())
        return Pane::NotSupported;
    // Hidden is also the answer for a visible window in no known state, for instance a title with
    // neither button.
    return Pane::Hidden;
}

// A double click on a file's row of the details view.
void DoubleClickFile(ScanResultPageWdgt& page, uint32_t id, uint8_t fs)
{
    // The row belongs to no tree and dies when this function returns, while the copy may still be
    // running. The page therefore has to take what it needs from the row during the call.
    QTreeWidgetItem row;
    row.setText(DetailsRows::kColType, QStringLiteral("    File"));
    row.setText(DetailsRows::kColId, QString::number(id));
    row.setText(DetailsRows::kColFileSystem, QString::number(fs));
    page.OpenFolderContents(&row, 0);
}

// A folder that does not exist also gives an empty list, so a test that made no copy passes the
// same check.
QStringList PreviewTempFiles()
{
    return QDir(preview::PreviewTempFolder()).entryList(QDir::Files);
}

} // namespace

} // namespace tst_preview_entry
// The macro specialises a Qt template and has to stand at global scope, so the namespace is closed
// and reopened around it. Without it Pane could not be the type of a test data column.
Q_DECLARE_METATYPE(tst_preview_entry::Pane)
namespace tst_preview_entry {

// Each slot with a matching _data slot runs once per row, with init before and cleanup after every
// run. The page reads global state in gApp, so the rows stay independent only because these two
// slots reset it.
class TestPreviewEntry : public QObject {
    Q_OBJECT
private slots:
    // These globals outlive a test. A busy flag or a running scan left by a failed row would make
    // the next dispatch refuse for the wrong reason.
    void init()
    {
        gApp.bPreviewBusy = 0;
        gApp.bCheckingItems = 0;
        gApp.bScanThreadRunning = 0;
        gApp.pSelectedDrive = nullptr;
        gApp.bOpticalDriveSelected = 0;
        AgTest::ClearModalAnswers();
    }
    // Runs after a failed row too, where a QVERIFY has left the test before its own tidying up.
    // Answers queued for dialogs that did not open are dropped here, so they cannot answer a later
    // row's dialog.
    void cleanup()
    {
        AgTest::ClearModalAnswers();
        gApp.bScanThreadRunning = 0;
        gApp.pSelectedDrive = nullptr;
        FreeFoundList();
    }

    // The rows stand on both sides of each limit. Up to 26214400 bytes (25 * 1048576) a file is
    // previewed at once, from 26214401 to 104857599 the question comes first, and from 104857600
    // (100 MiB) the file is refused.
    void sizeLimits_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("askOff");
        QTest::addColumn<bool>("scanRunning");
        QTest::addColumn<bool>("fragment");
        QTest::addColumn<QString>("answer"); // to the large-file question
        QTest::addColumn<QStringList>("modals");
        QTest::addColumn<bool>("previewed");
        QTest::addColumn<bool>("askOffAfter");
        // Class names of the dialogs as the meta-object reports them. The modals column lists them
        // in the order in which they have to open.
        const QString q = QStringLiteral("FullVersionDlg");
        const QString small = QStringLiteral("ExtendedSmallMessageDlg");
        const QString medium = QStringLiteral("ExtendedMediumMessageDlg");
        const qint64 mb = 1024 * 1024;
        QTest::newRow("25 MiB at once") << 26214400LL << false << false << false << QStringLiteral("") << QStringList() << true << false;
        QTest::newRow("size 0 at once") << 0LL << false << false << false << QStringLiteral("") << QStringList() << true << false;
        QTest::newRow("one byte more asks, proceed, box clear")
            << 26214401LL << false << false << false << QStringLiteral("proceed") << QStringList{q} << true << false;
        QTest::newRow("one byte more, not asked again") << 26214401LL << true << false << false << QStringLiteral("")
                                                        << QStringList() << true << true;
        // The ticked box is stored only together with proceed, so the setting is expected on
        // afterwards. The next row ticks the same box but cancels, and the setting stays off.
        QTest::newRow("last asked size, proceed, box ticked")
            << 104857599LL << false << false << false << QStringLiteral("tick") << QStringList{q} << true << true;
        QTest::newRow("cancel with the box ticked stores nothing")
            << 104857599LL << false << false << false << QStringLiteral("cancel") << QStringList{q} << false << false;
        QTest::newRow("closed question") << 50 * mb << false << false << false << QStringLiteral("close") << QStringList{q} << false
                                         << false;
        QTest::newRow("100 MiB refused") << 104857600LL << false << false << false << QStringLiteral("") << QStringList{small} << false
                                         << false;
        // The setting silences the question and not the refusal: the size message still appears.
        QTest::newRow("100 MiB refused, not asked") << 104857600LL << true << false << false << QStringLiteral("")
                                                    << QStringList{small} << false << true;
        // 52428800 bytes lie in the asking range, so the question comes first. Proceeding does not
        // get round the fragment check, which then refuses with its own message.
        QTest::newRow("fragmented video while scanning, asked first")
            << 50 * mb << false << true << true << QStringLiteral("proceed") << QStringList{q, medium} << false << false;
        QTest::newRow("fragmented video while scanning, not asked")
            << 50 * mb << true << true << true << QStringLiteral("") << QStringList{medium} << false << true;
        // 209715200 bytes are over the limit too, yet while the scan runs the fragment message is
        // the one shown, and without a question. Once the scan has ended, the next row gets the
        // size message for the same file.
        QTest::newRow("200 MB fragmented while scanning: fragment message")
            << 200 * mb << false << true << true << QStringLiteral("") << QStringList{medium} << false << false;
        QTest::newRow("200 MB fragmented after the scan: size message")
            << 200 * mb << false << false << true << QStringLiteral("") << QStringList{small} << false << false;
        // With no size reason to refuse, this row and the two after it show that a refusal needs
        // both a piece key and a running scan: either one alone lets the preview through.
        QTest::newRow("small fragmented video while scanning") << 1000LL << false << true << true << QStringLiteral("")
                                                              << QStringList{medium} << false << false;
        QTest::newRow("small fragmented video after the scan") << 1000LL << false << false << true << QStringLiteral("")
                                                              << QStringList() << true << false;
        QTest::newRow("scan running, whole file") << 1000LL << false << true << false << QStringLiteral("") << QStringList() << true
                                                 << false;
    }
    void sizeLimits()
    {
        QFETCH(qint64, size);
        QFETCH(bool, askOff);
        QFETCH(bool, scanRunning);
        QFETCH(bool, fragment);
        QFETCH(QString, answer);
        QFETCH(QStringList, modals);
        QFETCH(bool, previewed);
        QFETCH(bool, askOffAfter);

        Results results;
        // The record only claims the size; the copier hands over a small JPEG, so 100 MiB can be
        // tested without the data. The name stays clip.jpg for fragments too, so their refusal
        // rests on the piece key and not on the extension.
        results.File(10, 1, QStringLiteral("clip.jpg"), size, kFat, fragment ? 77 : 0);
        SetAskAgainOff(askOff);
        gApp.bScanThreadRunning = scanRunning ? 1 : 0;
        auto page = MakePage();
        StandInCopier copier;
        copier.files.insert(10, Encoded(Pattern(40, 30), "JPG"));
        page->SetPreviewCopier(copier.Make());
        // Connected before the double click, so a signal sent during the click is counted as well.
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);

        QStringList seen;
        // One answer is queued for each expected dialog. They have to be in place before the
        // double click, because the dialogs open and block inside it.
        for (int i = 0; i < modals.size(); ++i)
            AgTest::AnswerModals([&seen, answer](QWidget* modal) {
                seen << QLatin1String(modal->metaObject()->className());
                if (auto* q = qobject_cast<FullVersionDlg*>(modal)) {
                    // Rejecting stands for closing the question without either button, and has to
                    // count as a refusal.
                    if (answer == QLatin1String("close")) {
                        q->reject();
                        return;
                    }
                    // The box is ticked for "tick" and for "cancel" alike, so the cancel row
                    // proves that a ticked box is stored only on proceed.
                    q->MessageCheck->setChecked(answer != QLatin1String("proceed"));
                    (answer == QLatin1String("cancel") ? q->CancelButton : q->ProceedButton)->click();
                    return;
                }
                modal->close();
            });
        DoubleClickFile(*page, 10, kFat);
        // wait reports only signals that arrive after it starts. If the signal already came during
        // the double click, the count decides.
        if (previewed)
            QVERIFY(shown.wait(30000) || shown.count() == 1);
        QCOMPARE(seen, modals);
        // A refused file must not be read at all, so hiding the result afterwards would not be
        // enough.
        QCOMPARE(copier.calls.load(), previewed ? 1 : 0);
        QCOMPARE(PaneOf(*page->PreviewWindow()), previewed ? Pane::Picture : Pane::Hidden);
        QCOMPARE(AskAgainOff(), askOffAfter);
        if (previewed)
            QCOMPARE(page->PreviewWindow()->Title(), QStringLiteral("clip.jpg"));
    }

    // Two file systems of one disk scan that share own ids under one folder:
    // the record of the item's file system is read, unless the folder is
    // the root of the source's family, where the newest one is taken.
    void recordFoundByFileSystem_data()
    {
        QTest::addColumn<uint32_t>("folder");
        QTest::addColumn<bool>("wholeDisk");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("readFs");
        QTest::newRow("FAT item") << 50u << false << int(kFat) << QStringLiteral("fat.jpg") << int(kFat);
        QTest::newRow("NTFS item") << 50u << false << int(kNtfs) << QStringLiteral("ntfs.jpg") << int(kNtfs);
        QTest::newRow("FAT item, whole disk") << 50u << true << int(kFat) << QStringLiteral("fat.jpg") << int(kFat);
        // Folder 1 is the root itself. The item asks for FAT, but the NTFS record was filed last,
        // so it is the one expected. In folder 50 of the same disk the row above still gets the
        // FAT record.
        QTest::newRow("root of a FAT family: newest") << 1u << true << int(kFat) << QStringLiteral("ntfs.jpg") << int(kNtfs);
    }
    void recordFoundByFileSystem()
    {
        QFETCH(uint32_t, folder);
        QFETCH(bool, wholeDisk);
        QFETCH(int, asked);
        QFETCH(QString, name);
        QFETCH(int, readFs);
        Results results;
        // Both records share id 10 and the folder, so only the file system code and the order of
        // filing can tell them apart.
        results.File(10, folder, QStringLiteral("fat.jpg"), 100, kFat);
        results.File(10, folder, QStringLiteral("ntfs.jpg"), 100, kNtfs); // filed last: newest
        DriveNode* node = nullptr;
        if (wholeDisk) {
            node = NewDriveNode(DriveNodeKind(0), 1, NewDiskRecord());
            gApp.pSelectedDrive = node;
        }
        auto page = MakePage();
        StandInCopier copier;
        copier.files.insert(10, Encoded(Pattern(20, 20), "PNG"));
        page->SetPreviewCopier(copier.Make());
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, uint8_t(asked));
        QVERIFY(shown.wait(30000));
        // The lists hold one entry for each read, so these comparisons also prove that a single
        // copy was made.
        QCOMPARE(copier.names, QStringList{name});
        QCOMPARE(copier.fileSystems, QList<int>{readFs});
        QCOMPARE(page->PreviewWindow()->Title(), name);
        // The page goes first, then the global pointer, then the node, so nothing can reach the
        // drive once it is freed. In rows without a whole disk the node is null and is passed all
        // the same.
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }

    // What each kind of name ends in, with stand-in data: a picture, the
    // "No Preview" pane of a damaged file, the "Preview Not Supported" pane,
    // or nothing for media on a source that allows no media.
    void nameToState_data()
    {
        // The reads column tells when the decision falls: 0 means the name alone settled it, 1
        // means that the data was asked for first.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data"); // empty: the copy fails
        QTest::addColumn<bool>("mediaSource");
        QTest::addColumn<Pane>("pane");
        QTest::addColumn<int>("reads");
        const QByteArray jpeg = Encoded(Pattern(64, 48), "JPG");
        // A run of one repeated byte has no JPEG start marker, so it reaches the decoder and fails
        // there.
        const QByteArray noise(5000, char(0x5A));
        QTest::newRow("jpg") << QStringLiteral("a.jpg") << jpeg << false << Pane::Picture << 1;
        QTest::newRow("PNG upper") << QStringLiteral("B.PNG") << Encoded(Pattern(30, 30), "PNG") << false << Pane::Picture << 1;
        QTest::newRow("bmp") << QStringLiteral("c.bmp") << Encoded(Pattern(30, 30), "BMP") << false << Pane::Picture << 1;
        QTest::newRow("damaged jpg") << QStringLiteral("bad.jpg") << noise << false << Pane::NoPreview << 1;
        // Data that is empty is not registered with the copier, so the read is tried once and
        // fails. The pane is the same as for a damaged picture.
        QTest::newRow("copy fails") << QStringLiteral("gone.jpg") << QByteArray() << false << Pane::NoPreview << 1;
        QTest::newRow("camera RAW with a picture") << QStringLiteral("raw.nef") << jpeg << false << Pane::Picture << 1;
        QTest::newRow("camera RAW undecodable") << QStringLiteral("raw.cr2") << noise << false << Pane::NoPreview << 1;
        QTest::newRow("no dot") << QStringLiteral("README") << jpeg << false << Pane::NotSupported << 0;
        QTest::newRow("trailing dot") << QStringLiteral("photo.") << jpeg << false << Pane::NotSupported << 0;
        // A zip without a media source shows nothing, just like the video below, while zipx is a
        // kind of its own that ends in the message pane.
        QTest::newRow("zip, no media source") << QStringLiteral("a.ZIP") << jpeg << false << Pane::Hidden << 0;
        QTest::newRow("zipx") << QStringLiteral("a.zipx") << jpeg << false << Pane::NotSupported << 0;
        QTest::newRow("pdf, copy fails") << QStringLiteral("m.pdf") << QByteArray() << false << Pane::NoPreview << 1;
        // The data is a good JPEG, but the extension decides and the file is not even read.
        QTest::newRow("webp") << QStringLiteral("w.webp") << jpeg << false << Pane::NotSupported << 0;
        QTest::newRow("video, no media source") << QStringLiteral("v.mp4") << jpeg << false << Pane::Hidden << 0;
        // Media on a source that allows them: the player's preview
        // (tst_preview_media).
    }
    void nameToState()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(bool, mediaSource);
        QFETCH(Pane, pane);
        QFETCH(int, reads);
        Results results;
        results.File(10, 1, name, data.size());
        DriveNode* node = nullptr;
        if (mediaSource) {
            node = NewDriveNode(DriveNodeKind(0), 1, NewDiskRecord());
            gApp.pSelectedDrive = node;
        }
        auto page = MakePage();
        StandInCopier copier;
        if (!data.isEmpty())
            copier.files.insert(10, data);
        page->SetPreviewCopier(copier.Make());
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        // With no read expected, the outcome is already there when the double click returns, so
        // there is no signal to wait for.
        if (reads)
            QVERIFY(shown.wait(30000));
        QCOMPARE(copier.calls.load(), reads);
        QCOMPARE(PaneOf(*page->PreviewWindow()), pane);
        // The busy flag has to be clear on every road, failures included, or the next preview
        // would be refused.
        QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
        // The copy of a picture is gone once it is shown or has failed.
        QCOMPARE(PreviewTempFiles(), QStringList());
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }

    // A picture larger than the pane fits it with its aspect kept; a small
    // one is shown at its own size.
    void pictureScaledToThePane_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide, 3000 x 1000") << QSize(3000, 1000);
        QTest::newRow("tall, 500 x 2000") << QSize(500, 2000);
        QTest::newRow("small, 50 x 40") << QSize(50, 40);
    }
    void pictureScaledToThePane()
    {
        QFETCH(QSize, size);
        Results results;
        // The recorded size of 1 byte is below the asking limit and has no bearing on the picture,
        // whose bytes come from the copier.
        results.File(10, 1, QStringLiteral("p.png"), 1);
        auto page = MakePage();
        StandInCopier copier;
        const QImage original = Pattern(size.width(), size.height());
        copier.files.insert(10, Encoded(original, "PNG"));
        page->SetPreviewCopier(copier.Make());
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        QVERIFY(shown.wait(30000));
        QPreviewWindow& w = *page->PreviewWindow();
        QCOMPARE(PaneOf(w), Pane::Picture);
        // The room is measured and not assumed, because it depends on fonts and style. The branch
        // below follows from it.
        const QSize room = w.pPreviewLabel->size();
        const QSize got = w.pPreviewLabel->pixmap()->size();
        // Guards the checks below: in a pane of a few pixels, rounding alone could break the
        // aspect tolerance.
        QVERIFY2(room.width() > 100 && room.height() > 100, "the pane is laid out");
        if (size.width() <= room.width() && size.height() <= room.height()) {
            QCOMPARE(got, size);
            // PNG loses nothing, so an unscaled picture has to match pixel for pixel.
            QCOMPARE(w.pPreviewLabel->pixmap()->toImage().convertToFormat(QImage::Format_RGB32), original);
        } else {
            // One side has to touch the pane, so a picture scaled down too far fails, and the next
            // check makes sure that the other side does not stick out.
            QVERIFY(got.width() == room.width() || got.height() == room.height());
            QVERIFY(got.width() <= room.width() && got.height() <= room.height());
            // Two per cent leaves room for rounding to whole pixels. For 3000 x 1000 the ratio is
            // 3.0 and the tolerance 0.06, so 600 x 201, with a ratio of about 2.985, would still
            // pass.
            const double want = double(size.width()) / size.height();
            QVERIFY2(qAbs(double(got.width()) / got.height() - want) < want * 0.02,
                     qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
        }
        QCOMPARE(w.pPreviewLabel->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    }

    // Files another preview left (media copies, converted documents) go at
    // the start of the next dispatch, also when that one shows nothing; one
    // already gone is no error.
    void leftFilesGoWithTheNextDispatch()
    {
        Results results;
        results.File(10, 1, QStringLiteral("v.mp4"), 10);
        auto page = MakePage();
        const QString left = preview::PreviewTempPath(QStringLiteral("left.mp4"));
        QFile file(left);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("data");
        file.close();
        // One path exists and the other was never created. Both have to leave the list, so a
        // failed removal must not keep its entry.
        page->lstPreviewTempFiles << left << preview::PreviewTempPath(QStringLiteral("never-made.pdf"));
        DoubleClickFile(*page, 10, kFat); // a video on no source: nothing shown
        // Checked without waiting, since the files have to be gone by the time the double click
        // returns.
        QVERIFY(!QFile::exists(left));
        QVERIFY(page->lstPreviewTempFiles.isEmpty());
    }

    // While a copy is being read: a second dispatch is refused, the window
    // cannot be closed; a clear of the results stops the read before the
    // records go and drops its result; the end of the page waits for it.
    void busyReadRefusesAndStopsCleanly_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("results cleared") << QStringLiteral("clear");
        QTest::newRow("page closed") << QStringLiteral("close");
    }
    void busyReadRefusesAndStopsCleanly()
    {
        QFETCH(QString, end);
        Results results;
        results.File(10, 1, QStringLiteral("slow.jpg"), 10);
        results.File(11, 1, QStringLiteral("other.jpg"), 10);
        auto page = MakePage();
        // Atomics, because the copier sets them on the reading thread while the test looks at them
        // from its own.
        std::atomic<bool> entered{false};
        std::atomic<int> calls{0};
        std::atomic<bool> stoppedSeen{false};
        // A source that feeds nothing until the read is told to stop.
        page->SetPreviewCopier([&](const FoundFileRecord&, const QString&, int64_t, QString*,
                                   const std::atomic<bool>* stop) {
            ++calls;
            entered = true;
            // Loops until the page raises the stop flag, so the read is certainly under way during
            // the checks below. A page that passed no flag would hang here.
            while (!stop || !stop->load())
                std::this_thread::yield();
            // Set after the stop is seen and before returning. Finding it true right after the
            // clear or the page's end shows that the read was told to stop and had noticed it.
            stoppedSeen = true;
            return preview::DataOutcome::Stopped;
        });
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        // The events keep running until the reading thread has entered the copier. Without this
        // the second dispatch might be tried before there is a read to collide with.
        QTRY_VERIFY_WITH_TIMEOUT(entered.load(), 30000);
        QPreviewWindow* w = page->PreviewWindow();
        QVERIFY(gApp.bPreviewBusy.load());
        QVERIFY(w->isVisible());
        QVERIFY(!w->pPreviewLabel->TitleLabel()->isHidden()); // "Loading Preview"
        // A second item while busy: ignored (the page's handlers refuse,
        // and so does the dispatcher itself).
        DoubleClickFile(*page, 11, kFat);
        page->ShowPreviewByFileType(11, 0x20, kFat, QStringLiteral("other.jpg"));
        // The close has to be refused while the read runs, so the window is still visible
        // afterwards and still bears the first file's name.
        w->close();
        QVERIFY(w->isVisible());
        QCOMPARE(calls.load(), 1);
        QCOMPARE(w->Title(), QStringLiteral("slow.jpg"));

        if (end == QLatin1String("clear")) {
            page->CleanScanResults();
            QVERIFY(stoppedSeen.load());
            QVERIFY(!page->PreviewReading());
            QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
            // Gives a result that was queued before the stop the chance to arrive. Without this
            // the count below would be zero even if the page still delivered it.
            QCoreApplication::processEvents();
            QCOMPARE(shown.count(), 0); // the stopped read shows nothing
        } else {
            // The destructor has to wait for the read, as the copier works on local variables of
            // this test by reference.
            page.reset();
            QVERIFY(stoppedSeen.load());
            QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
        }
    }

    // The "ConvertPreview" setting (written by no page) sends a picture
    // through the re-encoding before it loads: a JPEG then shows as its
    // re-encoded copy, otherwise as itself; no copy is left either way.
    void convertPreviewSetting_data()
    {
        QTest::addColumn<QVariant>("setting"); // invalid: absent from the store
        QTest::addColumn<bool>("converted");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("true") << QVariant(true) << true;
        // A setting may come back from the store as text, so the word "true" has to count like the
        // boolean.
        QTest::newRow("text true") << QVariant(QStringLiteral("true")) << true;
    }
    void convertPreviewSetting()
    {
        QFETCH(QVariant, setting);
        QFETCH(bool, converted);
        {
            // The inner scope ends this store before the page is made. The absent row removes the
            // key, so a value left by an earlier run cannot stand in for it.
            auto store = OpenGeneralStore(SettingsStore::User);
            if (setting.isValid())
                store->setValue(QStringLiteral("ConvertPreview"), setting);
            else
                store->remove(QStringLiteral("ConvertPreview"));
            store->sync();
        }
        Results results;
        results.File(10, 1, QStringLiteral("p.jpg"), 1);
        auto page = MakePage();
        StandInCopier copier;
        // At 120 x 90 the picture should fit the pane unscaled, which the pixel comparison below
        // needs.
        const QByteArray original = Encoded(Pattern(120, 90), "JPG");
        copier.files.insert(10, original);
        page->SetPreviewCopier(copier.Make());
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        QVERIFY(shown.wait(30000));
        QCOMPARE(PaneOf(*page->PreviewWindow()), Pane::Picture);
        const QImage got = page->PreviewWindow()->pPreviewLabel->pixmap()->toImage().convertToFormat(QImage::Format_RGB32);
        QImage direct = QImage::fromData(original).convertToFormat(QImage::Format_RGB32);
        // Repeats the re-encoding in memory with the writer's default quality. The later
        // comparison is exact, so a change of quality in the page's own re-encoding would fail the
        // converted rows.
        QByteArray again;
        {
            QBuffer buffer(&again);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpg");
            QVERIFY(writer.write(QImage::fromData(original)));
        }
        const QImage reencoded = QImage::fromData(again).convertToFormat(QImage::Format_RGB32);
        QVERIFY(direct != reencoded); // the two roads are told apart
        QCOMPARE(got, converted ? reencoded : direct);
        QCOMPARE(PreviewTempFiles(), QStringList());
        // The user store outlasts this test, so the key is taken out again for those that follow.
        auto store = OpenGeneralStore(SettingsStore::User);
        store->remove(QStringLiteral("ConvertPreview"));
        store->sync();
    }

    // A found name longer than 255 units reaches the dispatcher cut to 255:
    // here its extension is cut off, so the file is of no kind.
    void longNameCutTo255()
    {
        Results results;
        // The name has 304 units, and its first 255 are all the letter n, so neither the dot nor
        // the extension is left. It then ends like a name without a dot: not supported and not
        // read, although the copier holds a good JPEG.
        const QString name = QString(300, QLatin1Char('n')) + QStringLiteral(".jpg");
        results.File(10, 1, name, 100);
        auto page = MakePage();
        StandInCopier copier;
        copier.files.insert(10, Encoded(Pattern(20, 20), "JPG"));
        page->SetPreviewCopier(copier.Make());
        DoubleClickFile(*page, 10, kFat);
        QCOMPARE(page->PreviewWindow()->Title(), name.left(255));
        QCOMPARE(PaneOf(*page->PreviewWindow()), Pane::NotSupported);
        QCOMPARE(copier.calls.load(), 0);
    }
};

} // namespace tst_preview_entry

// Supplies the application object that the widgets need. The test class is declared in this source
// file, so its moc output has to be included after it.
QTEST_MAIN(tst_preview_entry::TestPreviewEntry)
#include "tst_preview_entry.moc"
