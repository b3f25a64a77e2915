/*
 * Builds the media pane and ties Qt's media engine to its widgets. The constructor creates the
 * engine, playlist, widgets and probes and connects them; from then on signals drive the pane.
 * Widgets ask the engine for a change, and the engine's reports come back through the slots, which
 * update the slider, time label, title and cursor. The engine counts in milliseconds, the slider
 * and label in whole seconds. The metadata and status slots share trackText and statusText and
 * rebuild the window title from both. Open fills the playlist, so it has to come before Play.
 */
#include "recovery/ui/media/Player.h"

#include "recovery/ui/media/HistogramWidget.h"
#include "recovery/ui/media/PlaybinDecoders.h"
#include "recovery/ui/media/PlayerControls.h"
#include "recovery/ui/media/PlayerTables.h"
#include "recovery/ui/media/PlaylistModel.h"
#include "recovery/ui/media/VideoWidget.h"

#include <QApplication>
#include <QAudioProbe>
#include <QBoxLayout>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMediaMetaData>
#include <QMediaPlaylist>
#include <QPushButton>
#include <QSlider>
#include <QVideoProbe>

namespace {
Q_LOGGING_CATEGORY(lcPlayer, "ambergleam.player")
}

Player::Player(const MediaHost& host, QWidget* parent) : PlayerPane(parent)
{
    const int theme = host.theme;

    // 1-2: the engine and its playlist.
    mediaPlayer = new QMediaPlayer(this);
    // The engine has set GStreamer up by now: the decoders of its pipeline
    // are set up as they are plugged.
    playbin_decoders::Watch();
    // Qt wants the audio role set before any media is given to the engine.
    mediaPlayer->setAudioRole(QAudio::VideoRole);
    qCDebug(lcPlayer) << "Supported audio roles:";
    for (QAudio::Role role : mediaPlayer->supportedAudioRoles())
        qCDebug(lcPlayer) << "    " << role;
    // Made without a parent: attachPlaylist below hands it to the model, whose destructor deletes
    // it. Giving it a second owner would risk a double delete.
    playlist = new QMediaPlaylist;
    mediaPlayer->setPlaylist(playlist);

    // 3: the engine's signals.
    connect(mediaPlayer, &QMediaPlayer::durationChanged, this, &Player::durationChanged);
    connect(mediaPlayer, &QMediaPlayer::positionChanged, this, &Player::positionChanged);
    connect(mediaPlayer, QOverload<>::of(&QMediaObject::metaDataChanged), this, &Player::metaDataChanged);
    connect(mediaPlayer, &QMediaPlayer::mediaStatusChanged, this, &Player::statusChanged);
    connect(mediaPlayer, &QMediaPlayer::bufferStatusChanged, this, &Player::bufferingProgress);
    connect(mediaPlayer, &QMediaPlayer::videoAvailableChanged, this, &Player::videoAvailableChanged);
    connect(mediaPlayer, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            &Player::displayErrorMessage);
    connect(mediaPlayer, &QMediaPlayer::stateChanged, this, &Player::stateChanged);
    connect(playlist, &QMediaPlaylist::currentIndexChanged, this, &Player::playlistPositionChanged);

    // 4: the video output and the model that owns the playlist.
    videoOutput = new VideoWidget(this);
    mediaPlayer->setVideoOutput(videoOutput);
    playlistModel = new PlaylistModel(this);
    playlistModel->attachPlaylist(playlist);

    // 5-7: the position slider and the time.
    positionSlider = host.newSeekSlider ? host.newSeekSlider(this) : new QSlider(this);
    // A QSlider built from a parent alone is vertical, so the orientation is set here for the
    // fallback slider too.
    positionSlider->setOrientation(Qt::Horizontal);
    // One slider step is one second. The range follows the real length later, in durationChanged.
    positionSlider->setRange(0, int(mediaPlayer->duration() / 1000));
    positionSlider->setAccessibleName(tr("Position"));
    const QString sliderSheet = PlayerTables::SliderSheet(theme, host.scale, "img_VideoSlider");
    if (!sliderSheet.isEmpty())
        positionSlider->setStyleSheet(sliderSheet);
    timeLabel = new QLabel(this);
    {
        // White text for themes 2 and 3, dark grey for 1, black for other codes. All three colour
        // groups get it, so the time keeps its colour when the window is inactive or the label
        // disabled.
        const int grey = theme == 3 || theme == 2 ? 255 : theme == 1 ? 80 : 0;
        QPalette palette = timeLabel->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, QPalette::WindowText, QBrush(QColor(grey, grey, grey)));
        timeLabel->setPalette(palette);
    }
    timeLabel->setAttribute(Qt::WA_TranslucentBackground);
    // sliderMoved comes from the user dragging the handle, not from setValue, so playback moving
    // the slider does not seek.
    connect(positionSlider, &QSlider::sliderMoved, this, &Player::seek);
    // The program's slider jumps to a click (by name: its class is the
    // program's, not linked here).
    if (positionSlider->metaObject()->indexOfSignal("emitClicked(int)") >= 0)
        connect(positionSlider, SIGNAL(emitClicked(int)), this, SLOT(seek(int)));

    // 8-9: the level views and the probes that feed them.
    videoLevels = new HistogramWidget(this);
    audioLevels = new HistogramWidget(this);
    auto* levels = new QHBoxLayout;
    // Spare width is shared 1 to 2 between the video and audio levels.
    levels->addWidget(videoLevels, 1);
    levels->addWidget(audioLevels, 2);
    videoProbe = new QVideoProbe(this);
    connect(videoProbe, &QVideoProbe::videoFrameProbed, videoLevels, &HistogramWidget::processFrame);
    videoProbe->setSource(mediaPlayer);
    audioProbe = new QAudioProbe(this);
    connect(audioProbe, &QAudioProbe::audioBufferProbed, audioLevels, &HistogramWidget::processBuffer);
    audioProbe->setSource(mediaPlayer);

    // 10: the controls.
    controls = new PlayerControls(theme, host.scale, this);
    // The controls take the engine's values before changeVolume is connected, so this first
    // setVolume moves the slider without writing a rounded volume back to the engine.
    controls->setState(mediaPlayer->state());
    controls->setVolume(mediaPlayer->volume());
    controls->setMuted(mediaPlayer->isMuted());
    connect(controls, &PlayerControls::play, mediaPlayer, &QMediaPlayer::play);
    connect(controls, &PlayerControls::pause, mediaPlayer, &QMediaPlayer::pause);
    connect(controls, &PlayerControls::stop, mediaPlayer, &QMediaPlayer::stop);
    // Stop also asks the picture area to repaint, besides stopping the engine.
    connect(controls, &PlayerControls::stop, videoOutput, QOverload<>::of(&QWidget::update));
    connect(controls, &PlayerControls::changeVolume, mediaPlayer, &QMediaPlayer::setVolume);
    connect(controls, &PlayerControls::changeMuting, mediaPlayer, &QMediaPlayer::setMuted);
    // The controls show a new state only when the engine reports it. The circle of volume request
    // and report ends once neither side sees a changed value.
    connect(mediaPlayer, &QMediaPlayer::stateChanged, controls, &PlayerControls::setState);
    connect(mediaPlayer, &QMediaPlayer::volumeChanged, controls, &PlayerControls::setVolume);
    connect(mediaPlayer, &QMediaPlayer::mutedChanged, controls, &PlayerControls::setMuted);

    // 11: full screen.
    fullScreenButton = new QPushButton(tr(""), this);
    fullScreenButton->setToolTip(tr("Click here for full screen preview."));
    fullScreenButton->setAccessibleName(tr("Full screen"));
    // Same formula as the buttons in PlayerControls, so the row lines up. Fractions are cut: a
    // scale of 1.25 gives 30 by 21.
    fullScreenButton->setFixedSize(int(24 * host.scale), int(17 * host.scale));
    fullScreenButton->setStyleSheet(PlayerTables::FullScreenButtonSheet(theme));
    connect(fullScreenButton, SIGNAL(clicked()), this, SLOT(OnFullScreen()));

    // 12: the layout.
    auto* videoGrid = new QGridLayout;
    videoGrid->addWidget(videoOutput, 0, 0);
    videoGrid->setColumnStretch(0, 1);
    videoGrid->setRowStretch(0, 1);
    videoGrid->setContentsMargins(2, 0, 2, 0);
    auto* controlGrid = new QGridLayout;
    controlGrid->addWidget(controls, 0, 0);
    controlGrid->addWidget(fullScreenButton, 0, 1);
    controlGrid->addLayout(levels, 0, 2);
    // Only the column of the level views stretches; the controls and the button keep their width.
    controlGrid->setColumnStretch(2, 1);
    controlGrid->setContentsMargins(2, 0, 2, 0);
    controlGrid->setSpacing(5);
    auto* sliderBox = new QHBoxLayout;
    sliderBox->addWidget(positionSlider);
    sliderBox->addWidget(timeLabel);
    sliderBox->setContentsMargins(2, 0, 2, 0);
    auto* box = new QVBoxLayout(this);
    box->addLayout(videoGrid);
    box->addLayout(sliderBox);
    box->addLayout(controlGrid);
    box->setSpacing(2);
    box->setContentsMargins(0, 0, 0, 0);

    // 13: without a multimedia service nothing can be played.
    if (!mediaPlayer->isAvailable()) {
        controls->setEnabled(false);
        fullScreenButton->setEnabled(false);
    }

    // Runs last because it reads the engine and sets the window title; it changes nothing while no
    // metadata is available.
    metaDataChanged();
}

Player::~Player()
{
    // Stopping here, in the destructor body, means that signals sent by the stop still find this
    // object's slots and child widgets alive. QObject deletes the children only afterwards.
    mediaPlayer->stop();
}

QString Player::OpenedFile() const
{
    // The path given to loadMediaFile, not the entry being played: for a ".m3u" it is the playlist
    // file itself. Empty before the first load.
    return urlList.isEmpty() ? QString() : urlList.first().toLocalFile();
}

PlayerPane::State Player::PlayState() const
{
    // There is no default label, so a compiler can warn if the enum gains a value; Stopped leaves
    // the switch for the return below.
    switch (mediaPlayer->state()) {
    case QMediaPlayer::PlayingState:
        return State::Playing;
    case QMediaPlayer::PausedState:
        return State::Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return State::Stopped;
}

QString Player::TimeText() const
{
    return timeLabel->text();
}

void Player::loadMediaFile(const QString& path)
{
    urlList.clear();
    urlList.append(QUrl::fromLocalFile(path));
    // The old entries go first, so the playlist holds only what this call adds.
    playlist->clear();
    for (const QUrl& url : qAsConst(urlList)) {
        const QFileInfo info(url.toLocalFile());
        // The suffix test ignores case, so "LIST.M3U" counts. A ".m3u" that does not exist is
        // added as an ordinary medium instead of being loaded.
        if (url.isLocalFile() && info.exists() && info.suffix().compare(QLatin1String("m3u"), Qt::CaseInsensitive) == 0)
            playlist->load(url);
        else
            playlist->addMedia(url);
    }
}

void Player::durationChanged(qint64 duration)
{
    // Whole seconds, rounded down: 125900 ms gives 125. The label picks the new total up at the
    // next positionChanged.
    durationSeconds = duration / 1000;
    positionSlider->setMaximum(int(durationSeconds));
}

void Player::positionChanged(qint64 progress)
{
    // With its signals blocked, the slider can follow playback without its listeners taking the
    // move for a user's. The former blocking state is put back at the end, so a call nested inside
    // seek does not unblock too early.
    const bool blocked = positionSlider->blockSignals(true);
    // While the user holds the handle it stays under the pointer, but the label goes on showing
    // the playing position. For example, 61500 ms of a 125 s file gives slider value 61 and "01:01
    // / 02:05".
    const qint64 seconds = progress / 1000;
    if (!positionSlider->isSliderDown())
        positionSlider->setValue(int(seconds));
    timeLabel->setText(PlayerTables::TimeText(seconds, durationSeconds));
    positionSlider->blockSignals(blocked);
}

void Player::metaDataChanged()
{
    const bool blocked = positionSlider->blockSignals(true);
    if (mediaPlayer->isMetaDataAvailable()) {
        // A missing value reads as an empty string, leaving its side of the dash blank.
        trackText = QStringLiteral("%1 - %2")
                        .arg(mediaPlayer->metaData(QMediaMetaData::AlbumArtist).toString(),
                             mediaPlayer->metaData(QMediaMetaData::Title).toString());
        setWindowTitle(PlayerTables::WindowTitle(trackText, statusText));
    }
    positionSlider->blockSignals(blocked);
}

void Player::OnFullScreen()
{
    videoOutput->setFullScreen(!isFullScreen());
}

void Player::previousClicked()
{
    // More than five seconds in, this restarts the current entry; at 5000 ms or less it goes to
    // the one before.
    if (mediaPlayer->position() > 5000)
        mediaPlayer->setPosition(0);
    else
        playlist->previous();
}

void Player::seek(int seconds)
{
    const bool blocked = positionSlider->blockSignals(true);
    // Widened to 64 bits before multiplying: as an int the product would overflow beyond 2147483
    // seconds. Setting the position may report back at once through positionChanged, hence the
    // blocked slider.
    mediaPlayer->setPosition(qint64(seconds) * 1000);
    positionSlider->blockSignals(blocked);
}

void Player::jump(const QModelIndex& index)
{
    if (index.isValid()) {
        // The row serves directly as the playlist position because the model has one row per
        // entry, in playlist order.
        playlist->setCurrentIndex(index.row());
        mediaPlayer->play();
    }
}

void Player::playlistPositionChanged(int)
{
    // The levels of the entry just left would otherwise stay on view until new data arrives.
    clearHistogram();
}

void Player::statusChanged(QMediaPlayer::MediaStatus status)
{
    // The cursor is busy in these three waiting states; any other status restores the normal one,
    // so it cannot stay busy after a failure or the end.
    if (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::BufferingMedia
        || status == QMediaPlayer::StalledMedia)
        setCursor(QCursor(Qt::BusyCursor));
    else
        unsetCursor();

    switch (status) {
    case QMediaPlayer::NoMedia:
        // A media that failed leaves the playlist at its end: the error
        // stays shown rather than being wiped by the empty state.
        if (mediaPlayer->error() != QMediaPlayer::NoError) {
            // Here and under InvalidMedia, the text is read from the engine's current error.
            displayErrorMessage();
            break;
        }
        setStatusInfo(QString());
        break;
    case QMediaPlayer::UnknownMediaStatus:
    case QMediaPlayer::LoadedMedia:
        setStatusInfo(QString());
        break;
    case QMediaPlayer::LoadingMedia:
        setStatusInfo(tr("Wait while preparing preview…"));
        break;
    case QMediaPlayer::StalledMedia:
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        setStatusInfo(tr("Wait while preparing to preview file %1%").arg(mediaPlayer->bufferStatus()));
        break;
    case QMediaPlayer::EndOfMedia:
        // The end leaves the status text alone and only calls for attention, which has no effect
        // if the window is already active.
        QApplication::alert(this);
        break;
    case QMediaPlayer::InvalidMedia:
        displayErrorMessage();
        break;
    }
}

void Player::stateChanged(QMediaPlayer::State state)
{
    if (state == QMediaPlayer::StoppedState)
        clearHistogram();
}

void Player::bufferingProgress(int progress)
{
    // The signal carries only a percentage, so the media status decides the wording.
    if (mediaPlayer->mediaStatus() == QMediaPlayer::StalledMedia)
        setStatusInfo(tr("Stalled %1%").arg(progress));
    else
        setStatusInfo(tr("Buffering %1%").arg(progress));
}

void Player::videoAvailableChanged(bool) {}

void Player::displayErrorMessage()
{
    // Takes no argument, so it can serve the error signal as well as direct calls from
    // statusChanged.
    setStatusInfo(mediaPlayer->errorString());
}

void Player::setStatusInfo(const QString& info)
{
    // Every status text passes through here to keep the title in step: track "A - B" with "Stalled
    // 40%" gives "A - B | Stalled 40%", and an empty text brings back the track alone.
    statusText = info;
    setWindowTitle(PlayerTables::WindowTitle(trackText, statusText));
}

void Player::clearHistogram()
{
    // An empty frame and an empty buffer stand for no data. Queued calls run from the event loop,
    // after calls already posted to the same widget, so an earlier waiting frame cannot refill a
    // view just cleared. The slots are found by name at run time: renaming one still compiles, but
    // the call then fails.
    QMetaObject::invokeMethod(videoLevels, "processFrame", Qt::QueuedConnection, Q_ARG(QVideoFrame, QVideoFrame()));
    QMetaObject::invokeMethod(audioLevels, "processBuffer", Qt::QueuedConnection, Q_ARG(QAudioBuffer, QAudioBuffer()));
}

#include "moc_Player.cpp"
