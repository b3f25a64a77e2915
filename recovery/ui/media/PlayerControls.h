#pragma once
// The player's strip of play/pause, stop and mute buttons with a volume
// slider. It mirrors the player's state and asks for changes by signal.
#include <QMediaPlayer>
#include <QWidget>

class QSlider;
class QToolButton;

class PlayerControls : public QWidget {
    Q_OBJECT
public:
    // theme and scale as in MediaHost.
    PlayerControls(int theme, double scale, QWidget* parent = nullptr);

    QMediaPlayer::State state() const { return playerState; }
    bool isMuted() const { return playerMuted; }
    // The linear volume (0 to 100) the slider stands for.
    int volume() const;

    int theme = 0;
    QMediaPlayer::State playerState = QMediaPlayer::StoppedState;
    bool playerMuted = false;
    QToolButton* playButton = nullptr;
    QToolButton* stopButton = nullptr;
    QToolButton* muteButton = nullptr;
    QSlider* volumeSlider = nullptr;

signals:
    void play();
    void pause();
    void stop();
    void changeVolume(int volume);
    void changeMuting(bool muting);

public slots:
    void setState(QMediaPlayer::State state);
    void setVolume(int volume);
    void setMuted(bool muted);

private slots:
    void playClicked();
    void muteClicked();
    void onVolumeSliderValueChanged();
};
