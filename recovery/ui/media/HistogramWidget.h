#pragma once
// The player's two level views: the brightness histogram of the decoded
// video frames (computed by FrameProcessor on a worker thread of the
// widget's own; frames that arrive while it is busy are dropped) and one
// QAudioLevel bar per channel of the decoded audio buffers, with each
// channel's peak level.
#include <QAudioBuffer>
#include <QThread>
#include <QVector>
#include <QVideoFrame>
#include <QWidget>

class FrameProcessor : public QObject {
    Q_OBJECT
public:
    // The histogram of the frame's brightness in `levels` bins, the fullest
    // bin 1.0; all zeros for an empty frame, one that cannot be mapped or a
    // pixel format without an image equivalent. Any thread.
    static QVector<qreal> Histogram(const QVideoFrame& frame, int levels);

public slots:
    void processFrame(QVideoFrame frame, int levels);

signals:
    void histogramReady(QVector<qreal> histogram);
};

// The peak level of each channel of a little-endian PCM buffer, 0.0 to 1.0;
// empty for an invalid buffer or format, big-endian data or another codec.
QVector<qreal> computeChannelLevels(const QAudioBuffer& buffer);

class QAudioLevel : public QWidget {
    Q_OBJECT
public:
    explicit QAudioLevel(QWidget* parent = nullptr);
    void setLevel(qreal level);
    qreal level() const { return levelValue; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal levelValue = 0.0;
};

class HistogramWidget : public QWidget {
    Q_OBJECT
public:
    explicit HistogramWidget(QWidget* parent = nullptr);
    ~HistogramWidget() override;

    const QVector<qreal>& bins() const { return binValues; }
    const QVector<QAudioLevel*>& bars() const { return channelBars; }

public slots:
    void processFrame(QVideoFrame frame);
    void processBuffer(QAudioBuffer buffer);
    void setHistogram(QVector<qreal> histogram);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<qreal> binValues;
    int binCount = 128;
    FrameProcessor worker;
    QThread workerThread;
    bool frameInFlight = false;
    QVector<QAudioLevel*> channelBars;
};
