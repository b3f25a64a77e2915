// Gallery page of the media preview: the preview window with the player
// and a short clip (made with ffmpeg in a private folder) played for a
// moment and paused, so that the picture, the position, the time text and
// both level views show.
#include "tests/tools/ambergleam-gallery/GalleryPages.h"

#include "recovery/app/GlobalApp.h"
#include "recovery/ui/media/HistogramWidget.h"
#include "recovery/ui/media/Player.h"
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
#include <QVideoProbe>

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
    Player* player = w->MediaPane();
    player->show();
    w->show();
    const QString clip = Clip();
    if (!clip.isEmpty()) {
        // Frames are counted as they are shown: without a sound device the
        // engine's position runs ahead of the picture.
        int frames = 0;
        QObject::connect(player->videoProbe, &QVideoProbe::videoFrameProbed, player, [&frames] { ++frames; });
        player->loadMediaFile(clip);
        player->mediaPlayer->play();
        RunUntil(
            [player, &frames] {
                return frames >= 24 && !player->audioLevels->bars().isEmpty()
                       && !player->timeLabel->text().startsWith(QLatin1String("00:00"));
            },
            30000);
        QObject::disconnect(player->videoProbe, &QVideoProbe::videoFrameProbed, player, nullptr);
        player->mediaPlayer->pause();
        RunUntil([player] { return player->mediaPlayer->state() == QMediaPlayer::PausedState; }, 10000);
        RunUntil([] { return false; }, 100); // the last frame and histogram settle
    }
    return w;
}

} // namespace

static const GalleryPageList kMediaPages({
    {"preview-player", PlayerPage},
});
