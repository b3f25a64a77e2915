/*
 * Shows the engine's state on three buttons and a slider and turns clicks into requests. Clicks
 * and slider moves emit signals; the public slots take the engine's answers, store them and swap
 * the pictures. A click never changes playerState or playerMuted itself, so the buttons cannot run
 * ahead of the engine. The slider works on a logarithmic scale, while the signals carry linear
 * volume.
 */
#include "recovery/ui/media/PlayerControls.h"

#include "recovery/ui/media/PlayerTables.h"

#include <QAudio>
#include <QBoxLayout>
#include <QSlider>
#include <QToolButton>

PlayerControls::PlayerControls(int themeCode, double scale, QWidget* parent) : QWidget(parent), theme(themeCode)
{
    const QSize buttonSize(int(24 * scale), int(17 * scale));

    playButton = new QToolButton(this);
    playButton->setFixedSize(buttonSize);
    playButton->setStyleSheet(PlayerTables::ToolButtonSheet(theme, "img_Play"));
    playButton->setAccessibleName(tr("Play"));
    connect(playButton, &QAbstractButton::clicked, this, &PlayerControls::playClicked);

    stopButton = new QToolButton(this);
    stopButton->setFixedSize(buttonSize);
    // Matches playerState, which starts as Stopped: setState returns early for an unchanged state
    // and so would not disable the button at the start.
    stopButton->setEnabled(false);
    stopButton->setStyleSheet(PlayerTables::ToolButtonSheet(theme, "img_VideoStop", true));
    stopButton->setAccessibleName(tr("Stop"));
    // Signal to signal: the click is passed on as a request.
    connect(stopButton, &QAbstractButton::clicked, this, &PlayerControls::stop);

    muteButton = new QToolButton(this);
    muteButton->setFixedSize(buttonSize);
    muteButton->setStyleSheet(PlayerTables::ToolButtonSheet(theme, "img_Volume"));
    muteButton->setAccessibleName(tr("Mute"));
    connect(muteButton, &QAbstractButton::clicked, this, &PlayerControls::muteClicked);

    volumeSlider = new QSlider(Qt::Horizontal, this);
    volumeSlider->setRange(0, 100);
    volumeSlider->setFixedWidth(int(50 * scale));
    const QString sheet = PlayerTables::SliderSheet(theme, scale, "img_SoundSlider");
    if (!sheet.isEmpty())
        volumeSlider->setStyleSheet(sheet);
    volumeSlider->setAccessibleName(tr("Volume"));
    connect(volumeSlider, &QSlider::valueChanged, this, &PlayerControls::onVolumeSliderValueChanged);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(playButton);
    layout->addWidget(stopButton);
    layout->addWidget(muteButton);
    layout->addWidget(volumeSlider);
}

int PlayerControls::volume() const
{
    // Inverse of setVolume: slider 90 is about 0.5 on the linear scale and gives 50.
    return qRound(QAudio::convertVolume(volumeSlider->value() / 100.0, QAudio::LogarithmicVolumeScale,
                                        QAudio::LinearVolumeScale)
                  * 100);
}

void PlayerControls::setState(QMediaPlayer::State state)
{
    // An unchanged state skips the restyling.
    if (state == playerState)
        return;
    playerState = state;
    switch (state) {
    case QMediaPlayer::StoppedState:
        stopButton->setEnabled(false);
        playButton->setStyleSheet(PlayerTables::ToolButtonSheet(theme, "img_Play"));
        break;
    case QMediaPlayer::PlayingState:
        stopButton->setEnabled(true);
        playButton->setStyleSheet(PlayerTables::ToolButtonSheet(theme, "img_Pause"));
        break;
    // Paused shows the play picture, as Stopped does, but keeps Stop enabled since there is still
    // playback to end.
    case QMediaPlayer::PausedState:
        stopButton->setEnabled(true);
        playButton->setStyleSheet(PlayerTables::ToolButtonSheet(theme, "img_Play"));
        break;
    }
}

void PlayerControls::setVolume(int volume)
{
    // A linear volume of 50 puts the slider at 90. If that moves the slider, valueChanged emits
    // changeVolume in turn; an unchanged value emits nothing, which ends the exchange.
    volumeSlider->setValue(qRound(QAudio::convertVolume(volume / 100.0, QAudio::LinearVolumeScale,
                                                        QAudio::LogarithmicVolumeScale)
                                  * 100));
}

void PlayerControls::setMuted(bool muted)
{
    if (muted == playerMuted)
        return;
    playerMuted = muted;
    muteButton->setStyleSheet(PlayerTables::ToolButtonSheet(theme, muted ? "img_VolumeMute" : "img_Volume"));
}

void PlayerControls::playClicked()
{
    // The same button plays or pauses, depending on the last state reported by the engine.
    switch (playerState) {
    case QMediaPlayer::StoppedState:
    case QMediaPlayer::PausedState:
        emit play();
        break;
    case QMediaPlayer::PlayingState:
        emit pause();
        break;
    }
}

void PlayerControls::muteClicked()
{
    // Asks for the opposite of the last reported value; the picture changes when setMuted is
    // called with the result.
    emit changeMuting(!playerMuted);
}

void PlayerControls::onVolumeSliderValueChanged()
{
    // Runs for user moves and for setVolume alike, since valueChanged does not tell them apart.
    emit changeVolume(volume());
}

#include "moc_PlayerControls.cpp"
