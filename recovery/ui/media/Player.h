#pragma once
// The media pane of the preview window: plays one found video or audio file
// from its temporary copy on Qt Multimedia. It shows the picture, a
// position slider with the elapsed and total time, the controls, a
// full-screen button and the two level views, and turns the media states
// into status texts. Whoever shows a file stops the previous one, calls
// Open and Play. It is the module's pane (recovery/ui/preview/PlayerPane.h).
#include "recovery/ui/preview/PlayerPane.h"

#include <QMediaPlayer>
#include <QUrl>

class HistogramWidget;
class PlayerControls;
class PlaylistModel;
class QAudioProbe;
class QLabel;
class QMediaPlaylist;
class QModelIndex;
class QPushButton;
class QSlider;
class QVideoProbe;
class VideoWidget;

class Player : public PlayerPane {
    Q_OBJECT
public:
    explicit Player(const MediaHost& host, QWidget* parent = nullptr);
    ~Player() override;

    void Open(const QString& path) override { loadMediaFile(path); }
    void Play() override { mediaPlayer->play(); }
    void Pause() override { mediaPlayer->pause(); }
    void Stop() override { mediaPlayer->stop(); }
    QString OpenedFile() const override;
    State PlayState() const override;
    QString TimeText() const override;

    // Replaces the playlist with the one local file path (a ".m3u" file
    // is loaded as a playlist of its entries). Does not start playback.
    void loadMediaFile(const QString& path);

    const QString& StatusText() const { return statusText; }
    const QString& TrackText() const { return trackText; }

    QMediaPlayer* mediaPlayer = nullptr;
    QMediaPlaylist* playlist = nullptr;
    VideoWidget* videoOutput = nullptr;
    QSlider* positionSlider = nullptr;
    QLabel* timeLabel = nullptr;
    QPushButton* fullScreenButton = nullptr;
    HistogramWidget* videoLevels = nullptr;
    HistogramWidget* audioLevels = nullptr;
    QVideoProbe* videoProbe = nullptr;
    QAudioProbe* audioProbe = nullptr;
    PlaylistModel* playlistModel = nullptr;
    PlayerControls* controls = nullptr;
    QString trackText;
    QString statusText;
    qint64 durationSeconds = 0;
    QList<QUrl> urlList;

signals:
    void fullScreenChanged(bool fullScreen);

public slots:
    void durationChanged(qint64 duration);
    void positionChanged(qint64 progress);
    void metaDataChanged();
    void OnFullScreen();
    void previousClicked();
    void seek(int seconds);
    void jump(const QModelIndex& index);
    void playlistPositionChanged(int);
    void statusChanged(QMediaPlayer::MediaStatus status);
    void stateChanged(QMediaPlayer::State state);
    void bufferingProgress(int progress);
    void videoAvailableChanged(bool available);
    void displayErrorMessage();

private:
    void setStatusInfo(const QString& info);
    void clearHistogram();
};
