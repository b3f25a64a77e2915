// Gallery page of the media preview: the preview window with the player
// and a short clip (made with ffmpeg in a private folder) played for a
// moment and paused, so that the picture, the position, the time text and
// both level views show.
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/preview/PlayerPane.h"
#include "recovery/ui/preview/PreviewWindowTables.h"
#include "recovery/ui/preview/QPreviewWindow.h"
#include "recovery/ui/widgets/PreviewLabel.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A 6-second test picture with a tone, made once per run; empty when
// ffmpeg is missing.
QString Clip()
{
    static QTemporaryDir dir;
    static QString made;
    if (!made.isEmpty() || !dir.isValid())
        return made;
    const QString path = dir.filePath(QStringLiteral("clip.mp4"));
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc2=duration=6:size=640x360:rate=15"), QStringLiteral("-f"),
                  QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:duration=6,aformat=channel_layouts=stereo"),
                  QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest"),
                  QStringLiteral("-threads"), QStringLiteral("1"), path});
    if (ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0 && QFile::exists(path))
        made = path;
    return made;
}

// Runs the event loop until done() holds or limitMs have passed.
template <typename Done>
void RunUntil(Done done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > limitMs)
            loop.quit();
    });
    tick.start(20);
    loop.exec();
}

// Counts the paints of a widget: each frame the video output shows is one.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The pane's parts are the module's classes: found by their names.
QWidget* ChildOfClass(QWidget* pane, const char* className)
{
    for (QWidget* child : pane->findChildren<QWidget*>())
        if (child->inherits(className))
            return child;
    return nullptr;
}

std::unique_ptr<QWidget> PlayerPage(const GalleryContext&)
{
    if (qEnvironmentVariableIsEmpty("QT_GSTREAMER_PLAYBIN_AUDIOSINK"))
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    auto w = std::make_unique<QPreviewWindow>(nullptr);
    const QString title = QStringLiteral("MOV_0042_harbour_evening.mp4");
    w->SetTitle(title);
    w->PlaceOnRect(QRect(0, 0, w->width(), w->height()));
    w->pTitleLabel->setText(
        PreviewWindowTables::FittedTitle(title, QFontMetrics(w->pTitleLabel->font()), w->pTitleLabel->width()));
    CustomPreviewLabel* label = w->pPreviewLabel;
    for (QWidget* part : std::initializer_list<QWidget*>{label->PictureLabel(), label->TitleLabel(),
                                                         label->TextLabel(), label})
        part->hide();
    PlayerPane* player = w->MediaPane();
    if (!player)
        qFatal("the media player is not available: %s", qPrintable(w->mediaPaneError));
    player->show();
    w->show();
    const QString clip = Clip();
    if (!clip.isEmpty()) {
        // Frames are counted as they are shown: without a sound device the
        // engine's position runs ahead of the picture.
        PaintCounter frames;
        QWidget* video = ChildOfClass(player, "QVideoWidget");
        player->Open(clip);
        player->Play();
        if (video)
            video->installEventFilter(&frames);
        RunUntil(
            [player, &frames] {
                return frames.paints >= 24 && ChildOfClass(player, "QAudioLevel")
                       && !player->TimeText().startsWith(QLatin1String("00:00"));
            },
            30000);
        if (video)
            video->removeEventFilter(&frames);
        player->Pause();
        RunUntil([player] { return player->PlayState() == PlayerPane::State::Paused; }, 10000);
        RunUntil([] { return false; }, 100); // the last frame and histogram settle
    }
    return w;
}

} // namespace

static const GalleryPageList kMediaPages({
    {"preview-player", PlayerPage},
});
