// The video and audio preview through the result page, with a stand-in
// copy of the found file's data: which names reach the player and which
// end in "No Preview" (the ".dat" video CD header, a failed copy), the
// media copy kept until the next preview and the player stopped then, the
// record of the item's file system, the camera-movie road on a removable
// card, and a clear of the results while a copy is read. A real clip
// plays and its duration reaches the time text; without the media module
// the preview says why nothing plays.
#include "tests/support/ResultPageHelpers.h"
#include "tests/support/TestSupport.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/disk/DriveRecords.h"
#include "recovery/preview/MediaNames.h"
#include "recovery/preview/PreviewTemp.h"
#include "recovery/foundlist/FoundList.h"
#include "recovery/foundlist/ResultSink.h"
#include "recovery/ui/preview/PlayerPane.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/results/DetailsRowText.h"
#include "recovery/ui/results/ScanResultPageWdgt.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QFontMetrics>
#include <QtTest>

#include <climits>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

namespace tst_preview_media {

namespace {

using AgTest::ReadAll;

using AgTest::StandInCopier;

const bool kQuietAudio = [] {
    if (qEnvironmentVariableIsEmpty("QT_GSTREAMER_PLAYBIN_AUDIOSINK"))
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    return true;
}();

constexpr uint8_t kFat = uint8_t(FoundFsCode::Fat);
constexpr uint8_t kNtfs = uint8_t(FoundFsCode::Ntfs);

QByteArray ClipBytes(const QString& name)
{
    return ReadAll(AgTest::FixtureDir() + QStringLiteral("/media/") + name);
}

struct Results {
    Results()
    {
        FreeFoundList();
        ResultSink::Instance().CreateRootItem(ScannerCode::Fat, QStringLiteral("CARD"));
        ResultSink::Instance().SetFolderTreeTop(1);
        gApp.nResultViewMode = 1;
    }
    ~Results() { FreeFoundList(); }
    FoundFileRecord* File(uint32_t id, const QString& name, int64_t size, uint8_t fs = kFat, bool camera = false)
    {
        FoundFileRecord rec;
        std::memset(&rec, 0, sizeof rec);
        rec.dwOwnId = id;
        rec.dwParentId = 1;
        rec.bFileSystemCode = fs;
        rec.bAttributes = kFoundAttrArchive;
        rec.nSize = size;
        if (camera) {
            rec.bFlags = kFoundBySignature;
            rec.bReaderFlags = 0x40;
            rec.bReaderDetail = 1;
        }
        return AppendFoundFile(rec, name);
    }
};

// A volume of the given family as the selected source.
// A result page as the program shows it.
std::unique_ptr<ScanResultPageWdgt> ShownPage()
{
    auto page = std::make_unique<ScanResultPageWdgt>();
    page->resize(1200, 800);
    page->show();
    return page;
}

DriveNode* SelectVolume(uint8_t family, const QString& driveType)
{
    VolumeRecord* volume = NewVolumeRecord();
    volume->family = family;
    SetText16(volume->driveTypeText, sizeof volume->driveTypeText, driveType);
    DriveNode* node = NewDriveNode(DriveNodeKind(1), 1, volume);
    gApp.pSelectedDrive = node;
    return node;
}

void DoubleClickFile(ScanResultPageWdgt& page, uint32_t id, uint8_t fs)
{
    QTreeWidgetItem row;
    row.setText(DetailsRows::kColType, QStringLiteral("    File"));
    row.setText(DetailsRows::kColId, QString::number(id));
    row.setText(DetailsRows::kColFileSystem, QString::number(fs));
    page.OpenFolderContents(&row, 0);
}

enum class Pane { Hidden, Player, NoPreview };

Pane PaneOf(QPreviewWindow& w)
{
    if (!w.isVisible())
        return Pane::Hidden;
    if (w.pPlayer && !w.pPlayer->isHidden())
        return Pane::Player;
    if (!w.pPreviewLabel->TitleLabel()->isHidden() && !w.pKnowMoreButton->isHidden())
        return Pane::NoPreview;
    return Pane::Hidden;
}

QByteArray VideoCdHead(const char* form)
{
    QByteArray head("RIFF\x10\0\0\0", 8);
    head += form;
    head += QByteArray(600, '\x01');
    return head;
}

} // namespace

} // namespace tst_preview_media
Q_DECLARE_METATYPE(tst_preview_media::Pane)
namespace tst_preview_media {
} // namespace tst_preview_media
Q_DECLARE_METATYPE(preview::MediaKind)
namespace tst_preview_media {

class TestPreviewMedia : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(kQuietAudio);
        gApp.bPreviewBusy = 0;
        gApp.bCheckingItems = 0;
        gApp.bScanThreadRunning = 0;
        gApp.pSelectedDrive = nullptr;
        gApp.bOpticalDriveSelected = 0;
    }
    void cleanup()
    {
        gApp.pSelectedDrive = nullptr;
        FreeFoundList();
    }

    void mediaKindOfName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<preview::MediaKind>("kind");
        using K = preview::MediaKind;
        QTest::newRow("mp4") << "a.mp4" << K::Video;
        QTest::newRow("upper MKV") << "A.MKV" << K::Video;
        QTest::newRow("mpe is video first") << "x.mpe" << K::Video;
        QTest::newRow("ts") << "rec.ts" << K::Video;
        QTest::newRow("3gpp of the dispatcher's list") << "p.3gpp" << K::Video;
        QTest::newRow("mp3") << "s.Mp3" << K::Audio;
        QTest::newRow("m3u list") << "l.m3u" << K::Audio;
        QTest::newRow("flac") << "f.flac" << K::Audio;
        QTest::newRow("backup of a video") << "a.mp4.bak" << K::None;
        QTest::newRow("no dot") << "mp4" << K::None;
        QTest::newRow("picture") << "a.jpg" << K::None;
    }
    void mediaKindOfName()
    {
        QFETCH(QString, name);
        QFETCH(preview::MediaKind, kind);
        QCOMPARE(preview::MediaKindOfName(name), kind);
    }

    // A media module that is missing or lacks the pane's entry point: the
    // preview says the player is not available and gives the loader's
    // reason; the copy is still removed with the next preview, and the
    // real module opens on a later preview.
    void playerModuleMissing_data()
    {
        QTest::addColumn<QByteArray>("module");
        QTest::addColumn<QString>("reason");
        // First of the tests that play: a module opened once the media
        // framework's threads run makes the leak check lose sight of what
        // those threads hold.
        QTest::newRow("module without the entry") << QByteArray("test_module") << "libag_test_module.so has no ag_media_pane";
        QTest::newRow("no such module") << QByteArray("no_such_media") << "libag_no_such_media.so was not found";
    }
    void playerModuleMissing()
    {
        QFETCH(QByteArray, module);
        QFETCH(QString, reason);
        Results results;
        results.File(10, QStringLiteral("tone.wav"), 10);
        DriveNode* node = SelectVolume(2, QStringLiteral("FIXED"));
        auto page = ShownPage();
        StandInCopier copier;
        copier.files.insert(10, ClipBytes(QStringLiteral("tone3.wav")));
        page->SetPreviewCopier(copier.Make());
        QPreviewWindow& w = *page->PreviewWindow();
        w.mediaModule = module.constData();
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        QVERIFY(shown.wait(30000));
        QVERIFY(w.isVisible());
        QCOMPARE(w.pPlayer, nullptr);
        QVERIFY2(w.mediaPaneError.contains(reason), qPrintable(w.mediaPaneError));
        CustomPreviewLabel* label = w.pPreviewLabel;
        QVERIFY(!label->TitleLabel()->isHidden());
        QCOMPARE(label->TitleLabel()->text(), QStringLiteral("Player Not Available"));
        // The reason shows from its start, cut with an ellipsis where its
        // folders would overflow the text's box; the tool tip holds it whole.
        const QString text = label->TextLabel()->text();
        const QString full = QStringLiteral("The media player could not be opened: ") + w.mediaPaneError;
        QVERIFY2(text == full || (text.endsWith(QChar(0x2026)) && full.startsWith(text.chopped(1))), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        const QFontMetrics metrics(label->TextLabel()->font());
        QVERIFY(metrics.boundingRect(QRect(0, 0, label->TextLabel()->width(), INT_MAX), Qt::TextWordWrap, text).height()
                <= label->TextLabel()->height());
        QCOMPARE(label->TextLabel()->toolTip(), w.mediaPaneError);
        QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
        QCOMPARE(page->lstPreviewTempFiles.size(), 1);
        const QString copy = page->lstPreviewTempFiles.first();

        w.mediaModule = media::kModule;
        DoubleClickFile(*page, 10, kFat);
        QVERIFY(shown.wait(30000));
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(PaneOf(w), Pane::Player);
        QVERIFY(w.mediaPaneError.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(w.pPlayer->PlayState(), PlayerPane::State::Playing, 30000);
        page->RemovePreviewTempFiles();
        QCOMPARE(QDir(preview::PreviewTempFolder()).entryList(QDir::Files), QStringList());
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }

    void handOver_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data"); // empty: the copy fails
        QTest::addColumn<bool>("mediaSource");
        QTest::addColumn<Pane>("pane");
        QTest::addColumn<int>("reads");
        const QByteArray wav = ClipBytes(QStringLiteral("tone3.wav"));
        QTest::newRow("wav") << "tone.wav" << wav << true << Pane::Player << 1;
        QTest::newRow("video on a whole disk") << "v.mp4" << wav << true << Pane::Player << 1;
        QTest::newRow("3gpp") << "p.3gpp" << wav << true << Pane::Player << 1;
        QTest::newRow("video CD .DAT") << "AVSEQ01.DAT" << VideoCdHead("CDXA") << true << Pane::Player << 2;
        QTest::newRow(".dat of another form") << "x.dat" << VideoCdHead("WAVE") << true << Pane::NoPreview << 1;
        QTest::newRow(".dat shorter than 12 bytes") << "y.dat" << QByteArray("RIFF\0\0\0\0CD", 10) << true
                                                    << Pane::NoPreview << 1;
        QTest::newRow("copy fails") << "gone.mp4" << QByteArray() << true << Pane::NoPreview << 1;
        QTest::newRow("no source allows media") << "v.mp4" << wav << false << Pane::Hidden << 0;
    }
    void handOver()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(bool, mediaSource);
        QFETCH(Pane, pane);
        QFETCH(int, reads);
        Results results;
        results.File(10, name, data.size());
        DriveNode* node = nullptr;
        if (QByteArray(QTest::currentDataTag()).contains("whole disk"))
            gApp.pSelectedDrive = node = NewDriveNode(DriveNodeKind(0), 1, NewDiskRecord());
        else if (mediaSource)
            node = SelectVolume(2, QStringLiteral("FIXED"));
        auto page = ShownPage();
        StandInCopier copier;
        if (!data.isEmpty())
            copier.files.insert(10, data);
        page->SetPreviewCopier(copier.Make());
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        if (reads)
            QVERIFY(shown.wait(30000));
        QCOMPARE(copier.calls.load(), reads);
        QPreviewWindow& w = *page->PreviewWindow();
        QCOMPARE(PaneOf(w), pane);
        QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
        // The media engine (and the framework it loads) is made only for a
        // file that plays.
        QCOMPARE(w.pPlayer != nullptr, pane == Pane::Player);
        if (pane == Pane::Player) {
            QCOMPARE(page->lstPreviewTempFiles.size(), 1);
            const QString copy = page->lstPreviewTempFiles.first();
            QCOMPARE(ReadAll(copy), data);
            QCOMPARE(w.pPlayer->OpenedFile(), copy);
            QCOMPARE(w.Title(), name);
            page->RemovePreviewTempFiles();
            QVERIFY(!QFile::exists(copy));
        } else {
            QVERIFY(page->lstPreviewTempFiles.isEmpty());
            // Nothing is left behind by a refused or failed media read.
            QCOMPARE(QDir(preview::PreviewTempFolder()).entryList(QDir::Files), QStringList());
        }
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }

    // A real clip plays from its copy with its duration in the time text;
    // the next preview stops it, hides it and deletes the copy.
    void clipPlaysUntilTheNextPreview()
    {
        const QByteArray clip = ClipBytes(QStringLiteral("clip5.mp4"));
        QVERIFY(!clip.isEmpty());
        Results results;
        results.File(10, QStringLiteral("MOV_0001.mp4"), clip.size());
        results.File(11, QStringLiteral("next.zzz"), 10);
        DriveNode* node = SelectVolume(4, QStringLiteral("FIXED"));
        auto page = ShownPage();
        StandInCopier copier;
        copier.files.insert(10, clip);
        page->SetPreviewCopier(copier.Make());
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        QVERIFY(shown.wait(30000));
        PlayerPane* player = page->PreviewWindow()->pPlayer;
        QCOMPARE(PaneOf(*page->PreviewWindow()), Pane::Player);
        QTRY_VERIFY_WITH_TIMEOUT(player->TimeText().endsWith(QLatin1String(" / 00:05")), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(player->PlayState(), PlayerPane::State::Playing, 30000);
        const QString copy = page->lstPreviewTempFiles.value(0);
        QVERIFY(QFile::exists(copy));

        DoubleClickFile(*page, 11, kFat); // of no kind: "Preview Not Supported"
        QCOMPARE(player->PlayState(), PlayerPane::State::Stopped);
        QVERIFY(player->isHidden());
        QVERIFY(!QFile::exists(copy));
        QVERIFY(page->lstPreviewTempFiles.isEmpty());
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }

    // Two file systems share an own id: the item's own record is read.
    void recordOfTheItemsFileSystem()
    {
        Results results;
        results.File(10, QStringLiteral("a.wav"), 10, kFat);
        results.File(10, QStringLiteral("a.wav"), 10, kNtfs);
        DriveNode* node = SelectVolume(2, QStringLiteral("FIXED"));
        auto page = std::make_unique<ScanResultPageWdgt>();
        StandInCopier copier;
        copier.files.insert(10, ClipBytes(QStringLiteral("tone3.wav")));
        page->SetPreviewCopier(copier.Make());
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        for (uint8_t fs : {kFat, kNtfs}) {
            page->PreviewMediaFile(10, QStringLiteral("ignored"), fs);
            QVERIFY(shown.wait(30000));
        }
        QCOMPARE(copier.fileSystems, (QList<int>{kFat, kNtfs}));
        page->PreviewMediaFile(10, QStringLiteral("a.wav"), uint8_t(FoundFsCode::ExFat)); // no such record
        QVERIFY(!page->MediaReading());
        QCOMPARE(copier.calls.load(), 2);
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }

    // A recognised camera movie goes to the rebuild on a removable volume
    // only (whatever its name); elsewhere it is copied as it lies. The
    // stand-in source has no card, so the rebuild ends in "No Preview".
    void cameraMovieRoad_data()
    {
        QTest::addColumn<QString>("driveType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("copies");
        QTest::addColumn<Pane>("pane");
        QTest::newRow("removable: rebuilt") << "REMOVABLE" << "MOV_0001.MP4" << 0 << Pane::NoPreview;
        QTest::newRow("removable, lower case") << "Removable" << "MOV_0001.MP4" << 0 << Pane::NoPreview;
        QTest::newRow("fixed: copied") << "FIXED" << "MOV_0001.wav" << 1 << Pane::Player;
    }
    void cameraMovieRoad()
    {
        QFETCH(QString, driveType);
        QFETCH(QString, name);
        QFETCH(int, copies);
        QFETCH(Pane, pane);
        Results results;
        results.File(10, name, 100, kFat, true);
        DriveNode* node = SelectVolume(2, driveType);
        auto page = ShownPage();
        StandInCopier copier;
        copier.files.insert(10, ClipBytes(QStringLiteral("tone3.wav")));
        page->SetPreviewCopier(copier.Make());
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        QVERIFY(shown.wait(30000));
        QCOMPARE(copier.calls.load(), copies);
        QCOMPARE(PaneOf(*page->PreviewWindow()), pane);
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }

    // A clear of the results while a media copy is read stops it before
    // the records go; nothing is played and the busy flag is clear.
    void clearWhileReading()
    {
        Results results;
        results.File(10, QStringLiteral("slow.mp4"), 10);
        DriveNode* node = SelectVolume(2, QStringLiteral("FIXED"));
        auto page = std::make_unique<ScanResultPageWdgt>();
        page->show();
        std::atomic<bool> entered{false};
        std::atomic<bool> stoppedSeen{false};
        page->SetPreviewCopier([&](const FoundFileRecord&, const QString&, int64_t, QString*,
                                   const std::atomic<bool>* stop) {
            entered = true;
            while (!stop || !stop->load())
                std::this_thread::yield();
            stoppedSeen = true;
            return preview::DataOutcome::Stopped;
        });
        QSignalSpy shown(page.get(), &ScanResultPageWdgt::PreviewShown);
        DoubleClickFile(*page, 10, kFat);
        QTRY_VERIFY_WITH_TIMEOUT(entered.load(), 30000);
        QVERIFY(gApp.bPreviewBusy.load());
        QVERIFY(page->MediaReading());
        page->CleanScanResults();
        QVERIFY(stoppedSeen.load());
        QVERIFY(!page->MediaReading());
        QCOMPARE(gApp.bPreviewBusy.load(), uint8_t(0));
        QCoreApplication::processEvents();
        QCOMPARE(shown.count(), 0);
        QCOMPARE(page->PreviewWindow()->pPlayer, nullptr); // nothing was played
        page.reset();
        gApp.pSelectedDrive = nullptr;
        FreeDriveNodes(node);
    }
};

} // namespace tst_preview_media

QTEST_MAIN(tst_preview_media::TestPreviewMedia)
#include "tst_preview_media.moc"
